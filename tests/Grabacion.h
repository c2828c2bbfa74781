// The record of a press made by an engine of the test's own, from the engine's reports alone:
// what the step window is given, without the main window.
#pragma once

#include "ui/Grabadora.h"

using Grabacion = TGrabadora;

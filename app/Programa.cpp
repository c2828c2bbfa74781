/*
 * Builds the application and main form, then sets the desktop id.
 */
#include "Programa.h"

Programa::Programa(const char* programPath) : app_(programPath), aula_(app_, motor_) {
    app_.setDesktopId(CRUCE_APP_ID);
}

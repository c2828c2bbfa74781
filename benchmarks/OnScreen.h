// The window benchmarks' start: Qt's offscreen platform on a screen of a given size, the one
// application, then every benchmark the command line asks for.
#pragma once

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QtGlobal>

#include "window/Window.h"

// Runs the benchmarks with the application, which `app` names meanwhile, on the screen the
// file describes.
inline int runOnScreen(int argc, char** argv, const char* screenFile, win::Application*& app) {
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + screenFile);
    win::Application application(argv[0]);
    app = &application;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    app = nullptr;
    return 0;
}

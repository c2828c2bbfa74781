// Shared by the two start-up probes: once the first window has been shown and painted, print
// "shown RSS_KB" on standard output and quit the loop, so that the process ends as a user's
// quit ends it, every window and object destroyed.
#pragma once

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <fstream>
#include <string>

inline long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
        status.ignore(4096, '\n');
    }
    return -1;
}

// Armed before the loop starts: runs once the loop has shown and painted the window.
inline void reportWhenShown() {
    QTimer::singleShot(0, [] {
        QApplication::processEvents();
        std::printf("shown %ld\n", residentKilobytes());
        std::fflush(stdout);
        QApplication::quit();
    });
}

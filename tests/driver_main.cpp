// One application object for the whole test program, as in the real one.
#include <gtest/gtest.h>

#include "window/Window.h"

win::Application* app = nullptr;

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    win::Application application(argv[0]);
    app = &application;
    return RUN_ALL_TESTS();
}

// One application object for the whole test program, as in the real one.
#include <gtest/gtest.h>

#include "QtDriver.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    win::Application app(argv[0]);
    testApp = &app;
    return RUN_ALL_TESTS();
}

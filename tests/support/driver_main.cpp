// One application object for the whole test program, as in the real one.
#include <gtest/gtest.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "window/Window.h"

win::Application* app = nullptr;

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    win::Application application(argv[0]);
    app = &application;
    const int result = RUN_ALL_TESTS();
#ifdef __EMSCRIPTEN__
    // A page's runtime stays after a main that has waited for the page: the test page ends
    // here, and says with what.
    emscripten_force_exit(result);
#endif
    return result;
}

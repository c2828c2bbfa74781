// Start-up: with a display, the program; without one, a sentence that says what is missing.
#include <cstdio>

#include "Programa.h"
#include "window/Window.h"

int main(int /*argc*/, char* argv[]) {
    if (const auto missing = win::Application::missingDisplay()) {
        std::fprintf(stderr, "%s\n", missing->c_str());
        return 1;
    }
    Programa programa(argv[0]);
    return programa.run();
}

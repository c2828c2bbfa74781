// How long the default error box takes to show a very long message, from the call to the box
// on the screen with its whole text, under Wine or on Windows. Usage: error_box_bench [N]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "window/Driver.h"
#include "window/Window.h"

int main(int argc, char** argv) {
    const int repetitions = argc > 1 ? std::atoi(argv[1]) : 5;
    win::Application app(argv[0]);
    for (const std::size_t length : {std::size_t{60}, std::size_t{200000}}) {
        const std::string message(length, 'x');
        double worst = 0, total = 0;
        for (int i = 0; i < repetitions; ++i) {
            const auto start = std::chrono::steady_clock::now();
            double shown = -1;
            win::driver::post(app, [&] {
                if (win::driver::shownErrorText(app) == message + ".") {
                    shown = std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
                                .count();
                }
                win::driver::dismissErrorBox(app);
            });
            app.showError(message);
            if (shown < 0) {
                std::fprintf(stderr, "the box did not show the whole message\n");
                return 1;
            }
            worst = std::max(worst, shown);
            total += shown;
        }
        std::printf("error box, %zu characters: mean %.3f s, worst %.3f s over %d\n", length,
                    total / repetitions, worst, repetitions);
    }
    return 0;
}

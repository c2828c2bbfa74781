// Start-up: the application, the main window, and the message loop until it closes.
#include <cstdio>

#include "engine/Motor.h"
#include "ui/Ventana_ppal.h"
#include "window/Window.h"

int main(int /*argc*/, char* argv[]) {
    if (const auto missing = win::Application::missingDisplay()) {
        std::fprintf(stderr, "%s\n", missing->c_str());
        return 1;
    }
    TMotor motor;  // the engine's one state, alive until the program ends
    win::Application app(argv[0]);
    app.createForm<TVentana_ppal>(motor);
    return app.run();
}

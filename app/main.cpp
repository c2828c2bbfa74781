// Start-up: the application, the main window, and the message loop until it closes.
#include <cstdio>

#include "engine/Motor.h"
#include "ui/AcercaDe.h"
#include "ui/Ventana_ppal.h"
#include "window/Window.h"

int main(int /*argc*/, char* argv[]) {
    if (const auto missing = win::Application::missingDisplay()) {
        std::fprintf(stderr, "%s\n", missing->c_str());
        return 1;
    }
    TMotor motor;  // the engine's one state, alive until the program ends
    win::Application app(argv[0]);
    auto& ventana = app.createForm<TVentana_ppal>(motor);  // the first form is the main one
    ventana.setAboutBox(&app.createForm<TAboutBox>());     // created hidden
    return app.run();
}

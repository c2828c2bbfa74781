// Renders the main window after the first press of "Correr" to a PNG, for the README.
// Usage: screenshot FILE.png [ABOUT.png]  (run on the offscreen platform); the second picture
// is the About box.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <cstdio>

#include "QtDriver.h"
#include "engine/Motor.h"
#include "ui/AcercaDe.h"
#include "ui/Ventana_ppal.h"

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s FILE.png [ABOUT.png]\n", argv[0]);
        return 2;
    }
    TMotor motor;
    win::Application app("cruce");
    TVentana_ppal ventana(app, motor);
    showAndWait(ventana);
    QWidget* window = topLevel("Ventana_ppal");
    clickAsPerson(child(window, "Todo_boton"));
    QApplication::processEvents();
    if (!window->grab().save(QString::fromLocal8Bit(argv[1]))) {
        return 1;
    }
    if (argc == 3) {
        TAboutBox about(app);
        about.show();
        QApplication::processEvents();
        if (!topLevel("AboutBox")->grab().save(QString::fromLocal8Bit(argv[2]))) {
            return 1;
        }
    }
    return 0;
}

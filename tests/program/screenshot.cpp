// Renders the main window after the first press of "Correr" to a PNG, for docs/.
// Usage: screenshot FILE.png [ABOUT.png [ZOOMED.png DETAIL.png [WHEEL.png SITE.png
// [GENERATIONS.png [QUESTION.png FEEDBACK.png]]]]] (run on the offscreen platform): the About
// box, the main window at 150 %, the detail of that first press, the step window at its first
// throw on the wheel and at the site, "Generaciones" at generation 8 of 30 made with Pro Mut
// 0.05, and "Práctica" at the first exercise's first throw, asked and answered wrong.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <cstdio>

#include "GenerationsPicture.h"
#include "PracticePicture.h"
#include "QtDriver.h"
#include "engine/Motor.h"
#include "ui/ventanas/Aula.h"
#include "ui/ventanas/VentanaAyuda.h"
#include "ui/ventanas/VentanaDetalle.h"
#include "ui/ventanas/VentanaGeneraciones.h"
#include "ui/ventanas/VentanaPasos.h"
#include "ui/ventanas/VentanaPractica.h"
#include "ui/ventanas/VentanasDeClase.h"

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3 && argc != 5 && argc != 7 && argc != 8 && argc != 10) {
        std::fprintf(stderr,
                     "usage: %s FILE.png [ABOUT.png [ZOOMED.png DETAIL.png [WHEEL.png SITE.png "
                     "[GENERATIONS.png [QUESTION.png FEEDBACK.png]]]]]\n",
                     argv[0]);
        return 2;
    }
    TMotor motor;
    win::Application app("cruce");
    TAula aula(app, motor);
    aula.CrearVentanasDeClase();
    TVentana_ppal& ventana = aula.ventana();
    TVentanaPasos& pasos = *aula.de<TVentanaPasos>();
    TVentanaGeneraciones& generaciones = *aula.de<TVentanaGeneraciones>();
    TVentanaPractica& practica = *aula.de<TVentanaPractica>();
    steps::showAndWait(ventana);
    QWidget* window = topLevel("Ventana_ppal");
    win::driver::clickWithMouse(ventana, ventana.Todo_boton);
    QApplication::processEvents();
    if (!window->grab().save(QString::fromLocal8Bit(argv[1]))) {
        return 1;
    }
    if (argc >= 3) {
        TAboutBox& about = aula.acercaDe();
        about.show();
        QApplication::processEvents();
        if (!topLevel("AboutBox")->grab().save(QString::fromLocal8Bit(argv[2]))) {
            return 1;
        }
        about.close();
    }
    if (argc >= 5) {
        ventana.zoomIn();
        ventana.zoomIn();
        QApplication::processEvents();
        if (!window->grab().save(QString::fromLocal8Bit(argv[3]))) {
            return 1;
        }
        ventana.zoomReset();
        aula.Abrir(TVentanaDetalle::kNombre);
        QApplication::processEvents();
        if (!topLevel("VentanaDetalle")->grab().save(QString::fromLocal8Bit(argv[4]))) {
            return 1;
        }
    }
    if (argc >= 7) {
        aula.Abrir(TVentanaPasos::kNombre);
        for (const auto& [etapa, file] : {std::pair{3, argv[5]}, std::pair{6, argv[6]}}) {
            while (pasos.etapa() < etapa) {
                pasos.SiguienteClick();
            }
            QApplication::processEvents();
            if (!topLevel("VentanaPasos")->grab().save(QString::fromLocal8Bit(file))) {
                return 1;
            }
        }
        pasos.close();
    }
    if (argc >= 8) {
        aula.Abrir(TVentanaGeneraciones::kNombre);
        showGenerationEightOfThirty(generaciones);
        QApplication::processEvents();
        if (!topLevel("VentanaGeneraciones")->grab().save(QString::fromLocal8Bit(argv[7]))) {
            return 1;
        }
        generaciones.close();
    }
    if (argc == 10) {
        showFirstThrowQuestion(practica);
        QApplication::processEvents();
        QWidget* shown = topLevel("VentanaPractica");
        if (!shown->grab().save(QString::fromLocal8Bit(argv[8]))) {
            return 1;
        }
        answerFirstThrowWrong(practica);
        QApplication::processEvents();
        if (!shown->grab().save(QString::fromLocal8Bit(argv[9]))) {
            return 1;
        }
    }
    return 0;
}

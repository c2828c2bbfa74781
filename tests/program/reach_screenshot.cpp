// Renders "Generaciones" at a zoom on the screen the offscreen platform is given, as a class
// sees it on a projector or a student on a phone: its top, where the window scrolls, for
// docs/. Usage: reach_screenshot ZOOM FILE.png
#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

#include "GenerationsPicture.h"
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
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ZOOM FILE.png\n", argv[0]);
        return 2;
    }
    const int zoom = std::atoi(argv[1]);
    TMotor motor;
    win::Application app("cruce");
    TAula aula(app, motor);
    aula.CrearVentanasDeClase();
    steps::showAndWait(aula.ventana());
    aula.Correr();
    aula.Abrir(TVentanaGeneraciones::kNombre);
    TVentanaGeneraciones& generaciones = *aula.de<TVentanaGeneraciones>();
    showGenerationEightOfThirty(generaciones);
    while (generaciones.zoom() < zoom) {
        const int before = generaciones.zoom();
        generaciones.zoomIn();
        if (generaciones.zoom() == before) {
            std::fprintf(stderr, "the screen shows no more than %d %%\n", before);
            return 1;
        }
    }
    generaciones.Gen_cruce.setFocus();  // its top in view
    QApplication::processEvents();
    return topLevel("VentanaGeneraciones")->grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}

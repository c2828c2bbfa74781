/*
 * Runs a press's steps on a borrowed engine while listening as its display, so that what the
 * mating step reports lands in nueva_. Once the press finishes, that record is swapped with
 * ultima_, the one callers read. The site and the children are also passed on to pantalla_ when
 * there is one.
 */
#include "Grabadora.h"

#include <utility>

TGrabadora::TGrabadora(TMotor& motor, IVistaCruce* pantalla) : motor_(motor), pantalla_(pantalla) {
    motor_.MostrarEn(this);
    // Both records get the room, since swapping makes each the working one in turn.
    for (TPulsacion* p : {&ultima_, &nueva_}) {
        p->selecciones.reserve(2);
        p->mutaciones.reserve(2 * kMaxCad);
    }
}

// The engine may outlive the recorder: it must not keep a display that has gone.
TGrabadora::~TGrabadora() {
    motor_.MostrarEn(nullptr);
}

const TPulsacion& TGrabadora::Pulsar(Entrada entrada, const Pasos& pasos) {
    motor_.ProbCruce = entrada.cruce.motor;
    motor_.ProbMut = entrada.mutacion.motor;
    motor_.InitPob(entrada.textoNoInd, entrada.textoTamCad);
    if (pasos.cambiarPoblacion) {
        pasos.cambiarPoblacion(motor_);
    }
    // Read once the population is settled and before Generacion draws: TEvolucion starts its
    // matings from this state.
    const std::uint32_t semillaTrasPoblacion = motor_.Azar.Semilla;
    motor_.Score();
    motor_.Estadistica();
    if (pasos.listar) {
        pasos.listar();
    }

    // The callbacks append, and a failed press may have left entries behind, so these are emptied
    // before Generacion.
    nueva_.selecciones.clear();
    nueva_.mutaciones.clear();
    nueva_.azarSitio.reset();
    nueva_.textoCruce = std::move(entrada.textoCruce);
    nueva_.textoMut = std::move(entrada.textoMut);
    nueva_.exactaCruce = entrada.cruce.exacta;
    nueva_.exactaMut = entrada.mutacion.exacta;
    nueva_.semillaTrasPoblacion = semillaTrasPoblacion;
    motor_.Generacion();

    // The press is done: its record takes what the engine worked out, and is the latest.
    nueva_.numero = ultima_.numero + 1;
    nueva_.TomarDelMotor(motor_);
    // Swapped last, so a throw earlier leaves ultima_ alone; the reference returned will show the
    // next press once that is done.
    std::swap(ultima_, nueva_);
    return ultima_;
}

void TGrabadora::MostrarSeleccion(double azar, double objetivo, int individuo) {
    nueva_.selecciones.push_back({azar, objetivo, individuo});
}

void TGrabadora::MostrarMutacion(int hijo, int bit, const TTirada& tirada) {
    nueva_.mutaciones.push_back({hijo, bit, tirada});
}

void TGrabadora::MostrarSitio() {
    if (pantalla_ != nullptr) {
        pantalla_->MostrarSitio();
    }
}

void TGrabadora::MostrarPadresEHijos(int padre1, int padre2, const TIndividuo& hijo1,
                                     const TIndividuo& hijo2) {
    nueva_.PonerPadresEHijos(padre1, padre2, hijo1, hijo2);
    if (pantalla_ != nullptr) {
        pantalla_->MostrarPadresEHijos(padre1, padre2, hijo1, hijo2);
    }
}

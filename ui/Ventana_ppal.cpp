#include "Ventana_ppal.h"

#include <array>

#include "convert/NumberText.h"
#include "ui/Resultados.h"
#include "ui/VentanaDetalle.h"
#include "ui/VentanaGeneraciones.h"
#include "ui/VentanaPasos.h"
#include "ui/VentanaPractica.h"

namespace {

using win::Key;

// One entry of the context menu. The action is a pointer to a member, so the table can be constant
// and is bound to a window only in the constructor.
struct Orden {
    std::string_view texto;
    win::Shortcut atajo;
    void (TVentana_ppal::*accion)();
};

constexpr std::array kMenu{
    Orden{"Ampliar", {Key::Plus, true}, &TVentana_ppal::AmpliarClick},
    Orden{"Reducir", {Key::Minus, true}, &TVentana_ppal::ReducirClick},
    Orden{"Tamaño normal", {Key::Zero, true}, &TVentana_ppal::Tamano_normalClick},
    Orden{"Detalle de la pulsación", {Key::F2}, &TVentana_ppal::DetalleClick},
    Orden{"Paso a paso", {Key::F3}, &TVentana_ppal::PasosClick},
    Orden{"Generaciones", {Key::F4}, &TVentana_ppal::GeneracionesClick},
    Orden{"Práctica", {Key::F5}, &TVentana_ppal::PracticaClick},
    Orden{"Copiar resultados", {Key::C, true, true}, &TVentana_ppal::CopiarClick},
    Orden{"Ayuda", {Key::F1}, &TVentana_ppal::AyudaClick},
};

}  // namespace

TVentana_ppal::TVentana_ppal(win::Application& app, TMotor& motor)
    : Form(app, kVentana_ppalLayout), motor_(motor) {
    motor_.MostrarEn(this);
    setOnActivate([this] { FormActivate(); });
    Salir.setOnClick([this] { SalirClick(); });
    Todo_boton.setOnClick([this] { Todo_botonClick(); });
    Acerca_De.setOnClick([this] { Acerca_DeClick(); });
    std::vector<win::Command> menu;
    for (const Orden& orden : kMenu) {
        // The member pointer is copied into the closure, so the command does not depend on the
        // loop variable after the loop ends.
        menu.push_back(
            {orden.texto, orden.atajo, [this, accion = orden.accion] { (this->*accion)(); }});
    }
    setContextMenu(std::move(menu));
    // Room for two selections and for a mutation throw on each bit of two children. Clearing a
    // vector keeps its capacity, so within these sizes the engine's reports add to the record
    // without allocating.
    ultima_.selecciones.reserve(2);
    ultima_.mutaciones.reserve(2 * kMaxCad);
}

// The engine outlives the window in the tests: it must not keep a display that has gone.
TVentana_ppal::~TVentana_ppal() {
    motor_.MostrarEn(nullptr);
}

void TVentana_ppal::SalirClick() {
    close();
}

void TVentana_ppal::Todo_botonClick() {
    const char32_t separador = application().decimalSeparator();
    // The texts are held in locals and moved into the record only further down, so an exception
    // during parsing or setup leaves the last press's record whole.
    std::string textoCruce = Pro_cruce.text(), textoMut = Pro_mut.text();
    motor_.ProbCruce = conv::textToReal(textoCruce, separador);
    motor_.ProbMut = conv::textToReal(textoMut, separador);
    motor_.InitPob(No_ind.text(), Tam_cad.text());
    // Taken before Generacion makes its own draws, so the record keeps the source's state at the
    // point between making the population and crossing it.
    const std::uint32_t semillaTrasPoblacion = motor_.Azar.Semilla;
    motor_.Score();
    motor_.Estadistica();

    // MostrarFila appends to what the field holds, so each row has to start again from a single
    // blank or the bits of the last press would stay in front.
    Pad_1.setText(" ");
    Pad_2.setText(" ");
    // Memo1 is also built by appending, bit by bit, and needs its lines emptied first. The ten
    // lines match the 10 individuals the layout puts in No_ind.
    for (win::Memo* memo : {&Memo1, &Memo2, &Memo3}) {
        for (int linea = 0; linea <= 9; ++linea) {
            memo->setLine(linea, "");
        }
    }
    for (int k = 1; k <= motor_.NumInd; ++k) {
        const TIndividuo& individuo = motor_.Poblacion[k];
        Memo2.setLine(k - 1, conv::intToText(k) + "- " + real(individuo.Fitness));
        for (int j = 1; j <= motor_.LongCad; ++j) {
            Memo1.setLine(k - 1, Memo1.line(k - 1) + (individuo.Cromosoma[j] != 0 ? "1" : "0"));
        }
    }
    Memo3.setLine(0, "Máximo = " + real(motor_.Maximo));
    Memo3.setLine(1, "Promedio = " + conv::realToFixedText(motor_.Promedio, separador));
    Memo3.setLine(2, "Mínimo = " + real(motor_.Minimo));
    Memo3.setLine(3, "Suma Fitness = " + real(motor_.SumaFitness));

    // Nothing can fail from here on: the latest press's record takes this one's draws.
    ultima_.selecciones.clear();
    ultima_.mutaciones.clear();
    // Emptied so that a press that reports no draw for the site does not keep the one before it.
    ultima_.azarSitio.reset();
    ultima_.textoCruce = std::move(textoCruce);
    ultima_.textoMut = std::move(textoMut);
    ultima_.semillaTrasPoblacion = semillaTrasPoblacion;
    // Has to come after the clearing, because its reports are added to the record, and before
    // RegistrarPulsacion, which reads what it worked out.
    motor_.Generacion();
    RegistrarPulsacion();
}

// The press is done: its record takes what it worked out, and the detail window follows it.
void TVentana_ppal::RegistrarPulsacion() {
    // The first press becomes number 1, leaving 0 to mean that there has been none.
    ++ultima_.numero;
    ultima_.tomarDelMotor(motor_);
    // Hidden windows are skipped; they are handed the latest press when they are opened.
    if (detalle_ != nullptr && detalle_->isVisible()) {
        detalle_->Mostrar(ultima_);
    }
    if (pasos_ != nullptr && pasos_->isVisible()) {
        pasos_->Mostrar(ultima_);
    }
    if (generaciones_ != nullptr && generaciones_->isVisible()) {
        generaciones_->Mostrar(ultima_);
    }
}

void TVentana_ppal::FormActivate() {
    const char32_t separador = application().decimalSeparator();
    if (separador == U'.') {
        Pro_cruce.setText("0.6");
        Pro_mut.setText("0.0");
    }
    if (separador == U',') {
        Pro_cruce.setText("0,6");
        Pro_mut.setText("0,0");
    }
}

void TVentana_ppal::Acerca_DeClick() {
    if (aboutBox_ != nullptr) {
        aboutBox_->showModal();
    }
}

void TVentana_ppal::AmpliarClick() {
    zoomIn();
}

void TVentana_ppal::ReducirClick() {
    zoomOut();
}

void TVentana_ppal::Tamano_normalClick() {
    zoomReset();
}

// Until this is called the pointer is null and DetalleClick does nothing.
void TVentana_ppal::setDetalle(TVentanaDetalle* detalle) {
    detalle_ = detalle;
}

void TVentana_ppal::DetalleClick() {
    if (detalle_ != nullptr) {
        // Filled before it is shown, so it does not appear with an older press. A window already
        // showing is filled again too.
        detalle_->Mostrar(ultima_);
        if (!detalle_->isVisible()) {
            detalle_->show();
        }
    }
}

// Opened at the first stage of the latest press; already open, it stays where it is.
void TVentana_ppal::PasosClick() {
    if (pasos_ != nullptr && !pasos_->isVisible()) {
        pasos_->Abrir(ultima_);
    }
}

// At generation 0 of the latest press, unless it already shows that press; already open, it
// stays where it is.
void TVentana_ppal::GeneracionesClick() {
    if (generaciones_ != nullptr && !generaciones_->isVisible()) {
        generaciones_->Abrir(ultima_);
    }
}

// At the exercise it was left at, or the first; already open, it stays where it is. Its
// exercises come from a source of its own: the presses here are not touched.
void TVentana_ppal::PracticaClick() {
    if (practica_ != nullptr && !practica_->isVisible()) {
        practica_->Abrir();
    }
}

void TVentana_ppal::CopiarClick() {
    // Before the first press the record is numbered 0, and what is copied is the sentence that
    // says so.
    application().copyToClipboard(TextoResultados(ultima_, application().decimalSeparator()));
}

void TVentana_ppal::AyudaClick() {
    if (ayuda_ != nullptr && !ayuda_->isVisible()) {
        ayuda_->show();
    }
}

void TVentana_ppal::MostrarSeleccion(double azar, double objetivo, int individuo) {
    // Kept in the order the engine reports them, so the position in the list tells the first
    // selection from the second.
    ultima_.selecciones.push_back({azar, objetivo, individuo});
}

void TVentana_ppal::MostrarTiradaCruce(const TTirada& tirada) {
    ultima_.tiradaCruce = tirada;
}

void TVentana_ppal::MostrarAzarSitio(std::uint32_t azar) {
    ultima_.azarSitio = azar;
}

void TVentana_ppal::MostrarMutacion(int hijo, int bit, const TTirada& tirada) {
    ultima_.mutaciones.push_back({hijo, bit, tirada});
}

void TVentana_ppal::MostrarSitio() {
    // The site is read from the engine and not passed in, so SitioCruce must be set before this is
    // called.
    Pcruce1.setText(conv::intToText(motor_.SitioCruce));
}

void TVentana_ppal::MostrarPadresEHijos(int padre1, int padre2, const TIndividuo& hijo1,
                                        const TIndividuo& hijo2) {
    ultima_.ponerPadresEHijos(padre1, padre2, hijo1, hijo2);
    P1.setText(conv::intToText(padre1));
    P2.setText(conv::intToText(padre2));
    // The parents' bits come from the engine's population, which must still hold them at this
    // moment.
    MostrarFila(Pad_1, motor_.Poblacion[padre1]);
    MostrarFila(Pad_2, motor_.Poblacion[padre2]);
    // Red stands for parent 1 and blue for parent 2 in both children, so the second child takes
    // the colours in reverse. With the site at 2, child 1 has two red bits and then blue ones,
    // child 2 two blue and then red.
    MostrarHijo('1', hijo1, win::kRed, win::kBlue);
    MostrarHijo('2', hijo2, win::kBlue, win::kRed);
}

void TVentana_ppal::MostrarFila(win::Edit& fila, const TIndividuo& padre) {
    for (int j = 1; j <= motor_.LongCad; ++j) {
        fila.setText(fila.text() + (padre.Cromosoma[j] != 0 ? "  1" : "  0"));
    }
}

// Bits up to the cross site wear the colour of the parent they came from first, the rest the
// other parent's colour.
void TVentana_ppal::MostrarHijo(char hijo, const TIndividuo& individuo, win::Color primero,
                                win::Color resto) {
    for (int j = 1; j <= motor_.LongCad; ++j) {
        // The child's digit and the bit's number make the label's name: child 1, bit 3 is
        // "Hijo13", as in the layout.
        const std::string nombre = std::string("Hijo") + hijo + conv::intToText(j);
        auto* etiqueta = dynamic_cast<win::Label*>(findComponent(nombre));
        if (etiqueta == nullptr) {
            continue;  // no label for a bit beyond the sixth
        }
        const win::Color color = j <= motor_.SitioCruce ? primero : resto;
        etiqueta->setFontColor(color);
        etiqueta->setCaption(individuo.Cromosoma[j] != 0 ? "1" : "0");
        // Says in words what the colour shows, for a user who cannot see it. It is derived from
        // the colour itself, so the two cannot disagree.
        etiqueta->setAccessibleDescription(etiqueta->caption() + (color == win::kRed
                                                                      ? ", en rojo, del padre 1"
                                                                      : ", en azul, del padre 2"));
    }
}

std::string TVentana_ppal::real(double valor) const {
    return conv::realToText(valor, application().decimalSeparator());
}

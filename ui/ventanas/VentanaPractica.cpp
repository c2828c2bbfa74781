#include "VentanaPractica.h"

#include <array>

#include "convert/NumberText.h"
#include "ui/modelo/Lectura.h"
#include "ui/modelo/Texto.h"
#include "ui/ventanas/Filas.h"
#include "ui/ventanas/IconoPrograma.h"
#include "ui/ventanas/MenuDeVentana.h"
#include "ui/vistas/Pasos.h"

namespace {

using win::ControlKind;

constexpr int kXColumna = 496;  // the question's column, right of the picture
constexpr int kAnchoColumna = 300;
constexpr win::Font kGrande{.points = 12};

constexpr win::ControlLayout respuesta() {
    win::ControlLayout row =
        caja("Respuesta", kXColumna, 160, kAnchoColumna, 26, "", 0, "Respuesta");
    row.font = kGrande;
    return row;
}

// A label of the question's column, its text wrapped over the lines it needs.
constexpr win::ControlLayout envuelta(std::string_view name, int top, int height, win::Font font) {
    win::ControlLayout row = etiqueta(name, kXColumna, top, kAnchoColumna, height, "", font);
    row.wordWrap = true;
    return row;
}

// Where the window does not fit the screen, its compact arrangement moves these blocks, each as
// one, in this order: the probabilities, "Otro", the question's number, the question, the
// answer and its buttons, the correction with the score below it (room for the correction to
// grow), the picture and "Cerrar": the question, the answer and the verdict together.
enum Bloque : int {
    kProbabilidades = 1,
    kOtro,
    kPaso,
    kPregunta,
    kRespuesta,
    kCorreccion,
    kDibujo,
    kCerrar
};

constexpr win::ControlLayout comprobar() {
    win::ControlLayout row = boton("Comprobar", kXColumna, 194, 92, "Comprobar", 1);
    row.isDefault = true;
    return row;
}

constexpr std::array kControls{
    en(kProbabilidades, etiqueta("Etiqueta_cruce", 8, 12, 50, 13, "Pro Cruce")),
    en(kProbabilidades, decimal(caja("Prac_cruce", 62, 8, 56, 21, "", 4, "Pro Cruce"))),
    en(kProbabilidades, etiqueta("Etiqueta_mut", 130, 12, 40, 13, "Pro Mut")),
    en(kProbabilidades, decimal(caja("Prac_mut", 174, 8, 56, 21, "", 5, "Pro Mut"))),
    en(kOtro, boton("Otro", 242, 6, 100, "Otro ejercicio", 6)),
    en(kPaso, etiqueta("Paso", 356, 8, 300, 20, "", kGrande)),
    en(kCorreccion, etiqueta("Puntos", kXColumna, 420, 200, 20, "", kGrande)),
    en(kDibujo, estrechable(lienzo("Dibujo", 8, 36, kTamDibujo, "Dibujo de la pregunta"),
                            kAnchoMinimoEtapa)),
    en(kPregunta, envuelta("Pregunta", 36, 118, kGrande)),
    en(kRespuesta, respuesta()),
    en(kRespuesta, comprobar()),
    en(kRespuesta, boton("Solucion", kXColumna + 98, 194, 110, "Ver la solución", 2)),
    en(kRespuesta, boton("Siguiente", kXColumna + 214, 194, 86, "Siguiente »", 3)),
    en(kCorreccion, envuelta("Correccion", 228, 80, kGrande)),
    en(kCerrar, boton("Cerrar", 716, 416, 80, "Cerrar", 7, true)),
};

}  // namespace

constinit const win::FormLayout kVentanaPracticaLayout{.name = TVentanaPractica::kNombre,
                                                       .caption = "Práctica",
                                                       .border = win::BorderStyle::Sizeable,
                                                       .clientSize = {804, 449},
                                                       .controls = kControls,
                                                       .icon = kIconoPrograma,
                                                       .outsideRecord = true,
                                                       .sharesZoom = true};

TVentanaPractica::TVentanaPractica(win::Application& app, IOrdenes& ordenes)
    : TVentanaDeClase(app, kVentanaPracticaLayout) {
    Otro.setOnClick([this] { OtroClick(); });
    Comprobar.setOnClick([this] { ComprobarClick(); });
    Solucion.setOnClick([this] { SolucionClick(); });
    Siguiente.setOnClick([this] { SiguienteClick(); });
    Cerrar.setOnClick([this] { CerrarClick(); });
    Dibujo.setOnPress([this](win::PointF, const std::string& region) { DibujoPress(region); });
    Respuesta.setOnChange([this] { RespuestaChange(); });
    setOnCanvasWidths([this] { Mostrar(); });
    setContextMenu(MenuDeVentana(*this,
                                 {{"Otro ejercicio", teclaOtro(), [this] { OtroClick(); }},
                                  {"Ver la solución", {}, [this] { SolucionClick(); }}},
                                 ordenes));
    // Mutation has something to ask at these.
    const char32_t sep = application().decimalSeparator();
    Prac_cruce.setText(conv::realToText(0.6, sep));
    Prac_mut.setText(conv::realToText(0.1, sep));
    Mostrar();
}

win::Shortcut TVentanaPractica::teclaOtro() const {
    const win::Shortcut n{win::Key::N, true};
    return application().platformKeeps(n) ? win::Shortcut{win::Key::O, true} : n;
}

void TVentanaPractica::Abrir(const TPulsacion&) {
    if (!practica_.empezada()) {
        OtroClick();
    }
    show();
    Respuesta.setFocus();
}

// The boxes are read as the main window reads its own; one that does not convert leaves the
// exercise and the practice's source as they were.
void TVentanaPractica::OtroClick() {
    const char32_t sep = application().decimalSeparator();
    const TProbabilidad cruce = LeerProCruce(Prac_cruce.text(), sep);
    const TProbabilidad mutacion = LeerProMut(Prac_mut.text(), sep);
    practica_.Nuevo(cruce.motor, mutacion.motor, sep);
    Respuesta.setText("");
    Mostrar();
    Respuesta.setFocus();
}

void TVentanaPractica::Mostrar() {
    const bool hay = practica_.empezada();
    for (win::Button* boton : {&Comprobar, &Solucion, &Siguiente}) {
        boton->setEnabled(hay);
    }
    if (!hay) {
        Paso.setCaption("");
        Pregunta.setCaption("Pulse «Otro ejercicio» para empezar.");
        Correccion.setCaption("");
        Puntos.setCaption("");
        return;
    }
    const TPregunta& q = practica_.pregunta();
    const TPulsacion& p = practica_.pulsacion();
    const char32_t sep = application().decimalSeparator();
    Paso.setCaption(unir({"Ejercicio ", conv::intToText(practica_.ejercicio()), " · Pregunta ",
                          conv::intToText(practica_.actual() + 1), " de ",
                          conv::intToText(static_cast<int>(practica_.preguntas().size()))}));
    Pregunta.setCaption(q.enunciado);
    std::string correccion = practica_.correccion();
    if (practica_.terminada()) {
        correccion = unir({correccion, "\n\n", practica_.resumen()});
    }
    Correccion.setCaption(correccion);
    Puntos.setCaption(practica_.puntos());
    Solucion.setEnabled(!practica_.respondida());
    Siguiente.setEnabled(practica_.respondida() && !practica_.terminada());
    if (practica_.respondida()) {
        TEtapa etapa = Etapa(p, q.etapa, sep, Dibujo.width());
        Dibujo.setAccessibleDescription(etapa.frase);
        Dibujo.setDrawing(std::move(etapa.dibujo));
    } else {
        Dibujo.setAccessibleDescription(q.enunciado);
        Dibujo.setDrawing(
            DibujoSinRespuesta(p, q.etapa, sep, q.individuo, practica_.borrador(), Dibujo.width()));
    }
}

// Enter checks the answer; on a question already answered it goes on to the next.
void TVentanaPractica::ComprobarClick() {
    if (!practica_.empezada()) {
        return;
    }
    if (practica_.respondida()) {
        SiguienteClick();
        return;
    }
    if (!practica_.Responder(Respuesta.text())) {
        const TPulsacion& p = practica_.pulsacion();
        Correccion.setCaption(unir(
            {"No se cuenta: ", ComoSeResponde(practica_.pregunta().forma, p.NumInd, p.LongCad)}));
        Correccion.bringIntoView();
        return;
    }
    Mostrar();
    Correccion.bringIntoView();
}

void TVentanaPractica::SolucionClick() {
    practica_.Solucion();
    Mostrar();
    Correccion.bringIntoView();
}

void TVentanaPractica::SiguienteClick() {
    if (practica_.Siguiente()) {
        Respuesta.setText("");
        Mostrar();
        Pregunta.bringIntoView();
        Respuesta.setFocus();
    }
}

void TVentanaPractica::CerrarClick() {
    close();
}

// A slice or a gap is chosen as its number typed would be, and marked; a bit toggles in the
// draft, which the box then holds whole. Comprobar or Enter checks.
void TVentanaPractica::DibujoPress(const std::string& region) {
    const auto pulsado = practica_.Pulsar(region);
    if (!pulsado) {
        return;
    }
    Respuesta.setText(pulsado->texto);
    Mostrar();
}

// What the student types marks the slice or gap it names in the picture.
void TVentanaPractica::RespuestaChange() {
    practica_.Escrito(Respuesta.text());
    Mostrar();
}

#include "VentanaPasos.h"

#include <algorithm>
#include <array>

#include "convert/NumberText.h"
#include "ui/modelo/Texto.h"
#include "ui/ventanas/Filas.h"
#include "ui/ventanas/IconoPrograma.h"
#include "ui/ventanas/MenuDeVentana.h"
#include "ui/ventanas/TeclasDePaso.h"

namespace {

using win::ControlKind;

constexpr win::Font kLetraGrande{.points = 12};

// The buttons' row, under the sentence.
constexpr int kYBotones = 406, kAnchoBoton = 80;

// The blocks of the compact arrangement, in their reading order: the counter and the buttons
// that step (in two blocks, which a phone's width holds), the sentence, then the picture it
// speaks of, so that a step keeps the buttons and its sentence in view where the picture runs
// below.
enum Bloque : int { kBotones = 1, kReproduccion, kExplicacion, kDibujo };

constexpr std::array kControls{
    en(kDibujo,
       estrechable(lienzo("Dibujo", 8, 8, kTamDibujo, "Dibujo del paso"), kAnchoMinimoEtapa)),
    en(kExplicacion, win::ControlLayout{.kind = ControlKind::Label,
                                        .name = "Explicacion",
                                        .left = 8,
                                        .top = 306,
                                        .width = 480,
                                        .height = 92,
                                        .font = kLetraGrande,
                                        .wordWrap = true,
                                        .narrowest = kAnchoMinimoEtapa}),
    en(kBotones, etiqueta("Paso", 8, 411, 120, 16, "Paso 1 de 10", win::Font{.points = 10})),
    en(kBotones, boton("Anterior", 150, kYBotones, kAnchoBoton, "« Anterior", 0)),
    en(kBotones, boton("Siguiente", 236, kYBotones, kAnchoBoton, "Siguiente »", 1)),
    en(kReproduccion, boton("Reproducir", 322, kYBotones, kAnchoBoton, "Reproducir", 2)),
    en(kReproduccion, boton("Cerrar", 408, kYBotones, kAnchoBoton, "Cerrar", 3, true)),
};

}  // namespace

constinit const win::FormLayout kVentanaPasosLayout{.name = TVentanaPasos::kNombre,
                                                    .caption = "Paso a paso",
                                                    .border = win::BorderStyle::Sizeable,
                                                    .clientSize = {496, 439},
                                                    .controls = kControls,
                                                    .icon = kIconoPrograma,
                                                    .outsideRecord = true,
                                                    .sharesZoom = true};

TVentanaPasos::TVentanaPasos(win::Application& app, IOrdenes& ordenes)
    : TVentanaDeClase(app, kVentanaPasosLayout),
      reproductor_(*this, Reproducir, kIntervalo, [this] { return Avanzar(); }) {
    Anterior.setOnClick([this] { AnteriorClick(); });
    Siguiente.setOnClick([this] { SiguienteClick(); });
    Reproducir.setOnClick([this] { ReproducirClick(); });
    Cerrar.setOnClick([this] { CerrarClick(); });
    setShortcuts(TeclasDePaso(*this));
    setContextMenu(MenuDeVentana(
        *this, {{"Copiar dibujo", {win::Key::C, true}, [this] { CopiarClick(); }}}, ordenes));
    // However it closes (its button, Escape, the title bar's close box), playback ends.
    setOnClose([this] { reproductor_.Parar(); });
    setOnCanvasWidths([this] { IrA(etapa_); });
    Mostrar(TPulsacion{});
}

void TVentanaPasos::Mostrar(const TPulsacion& pulsacion) {
    // Stopped before the press is replaced, so that playback of the former one does not carry on
    // into the new.
    reproductor_.Parar();
    pulsacion_ = pulsacion;
    const bool hay = pulsacion_.numero != 0;
    for (win::Button* boton : {&Anterior, &Siguiente, &Reproducir}) {
        boton->setEnabled(hay);
    }
    IrA(1);
}

// Siguiente is disabled when there is no press, so the focus then goes to Cerrar.
void TVentanaPasos::Abrir(const TPulsacion& pulsacion) {
    Mostrar(pulsacion);
    show();
    (pulsacion_.numero != 0 ? Siguiente : Cerrar).setFocus();
}

void TVentanaPasos::IrA(int etapa) {
    etapa_ = std::clamp(etapa, 1, kNumEtapas);
    TEtapa e = Etapa(pulsacion_, etapa_, application().decimalSeparator(), Dibujo.width());
    Explicacion.setCaption(e.frase);
    Dibujo.setAccessibleDescription(e.titulo);
    Dibujo.setDrawing(std::move(e.dibujo));
    Paso.setCaption(pulsacion_.numero == 0 ? ""
                                           : unir({"Paso ", conv::intToText(etapa_), " de ",
                                                   conv::intToText(kNumEtapas)}));
}

// At stage 1 nothing happens: without that test IrA would clamp 0 back to 1 and the player would
// still be told of a move.
void TVentanaPasos::AnteriorClick() {
    if (pulsacion_.numero != 0 && etapa_ > 1) {
        Mover(etapa_ - 1);
    }
}

void TVentanaPasos::SiguienteClick() {
    if (pulsacion_.numero != 0 && etapa_ < kNumEtapas) {
        Mover(etapa_ + 1);
    }
}

void TVentanaPasos::PrimeroClick() {
    if (pulsacion_.numero != 0) {
        Mover(1);
    }
}

void TVentanaPasos::UltimoClick() {
    if (pulsacion_.numero != 0) {
        Mover(kNumEtapas);
    }
}

// A step by hand while playing: playback goes on from the new stage, a whole interval later,
// and ends at once at the last one.
void TVentanaPasos::Mover(int etapa) {
    IrA(etapa);
    Explicacion.bringIntoView();  // the new sentence, where the window scrolls
    reproductor_.Movido(etapa_ < kNumEtapas);
}

// Plays from where it stands, or from the first stage when it stands at the last; pauses
// while it plays.
void TVentanaPasos::ReproducirClick() {
    if (pulsacion_.numero == 0) {
        return;
    }
    if (reproductor_.reproduciendo()) {
        reproductor_.Parar();
        return;
    }
    if (etapa_ == kNumEtapas) {
        // IrA and not Mover: playback has not begun, and Empezar follows.
        IrA(1);
    }
    reproductor_.Empezar();
}

bool TVentanaPasos::Avanzar() {
    if (etapa_ >= kNumEtapas) {
        return false;
    }
    IrA(etapa_ + 1);
    Explicacion.bringIntoView();
    return etapa_ < kNumEtapas;
}

void TVentanaPasos::CopiarClick() {
    Dibujo.copyToClipboard();
}

void TVentanaPasos::CerrarClick() {
    close();
}

/*
 * Steps, plays, restarts and copies a run of generations held in evolucion_, and draws the one
 * generacion_ points at. Moves by button or key read the boxes first, so a refused text, thrown as
 * an exception, stops the move before the run changes. They then go through IrA, which bounds the
 * generation, rewrites the heading, brings filas_ up to date and has Dibujar make the pictures.
 * Avanzar is the single step shared by Siguiente and playback, and its answer tells reproductor_
 * whether more generations are ahead. The handlers that run while the person types catch the same
 * exceptions and wait.
 */
#include "VentanaGeneraciones.h"

#include <algorithm>
#include <array>

#include "base/Error.h"
#include "convert/NumberText.h"
#include "ui/modelo/Lectura.h"
#include "ui/modelo/Poblacion.h"
#include "ui/modelo/Respuestas.h"
#include "ui/modelo/Texto.h"
#include "ui/ventanas/Filas.h"
#include "ui/ventanas/IconoPrograma.h"
#include "ui/ventanas/MenuDeVentana.h"
#include "ui/ventanas/TeclasDePaso.h"
#include "ui/vistas/Generaciones.h"

namespace {

using win::ControlKind;

constexpr int kYPoblacion = 36;
constexpr int kYTabla = 64;
// Each top is the one above plus its height and a gap of 8, so a taller table pushes down the
// plots, the boxes, the buttons and, through kYBotones, the window's own height.
constexpr int kYGrafico = kYTabla + kTamTabla.height + 8;
constexpr int kYEsquemas = kYGrafico + kTamGrafico.height + 8;
constexpr int kYTablaEsquemas = kYEsquemas + 26;
constexpr int kYGraficoEsquemas = kYTablaEsquemas + kTamEsquemas.height + 8;
constexpr int kYBotones = kYGraficoEsquemas + kTamGraficoEsquemas.height + 8;
// Before any press there is no chromosome to measure a schema by: the main window's length.
constexpr int kLongitudAntesDePulsar = 6;

// The blocks of the compact arrangement, in their reading order: the figures asked and the
// buttons that move through the generations first (in two blocks, which a phone's width holds),
// then the generation's table beside the schemata's (their boxes above them) where the width holds
// both, then the matings and the plots.
enum Bloque : int {
    kProbabilidades = 1,
    kNumero,
    kGeneracion,
    kPoblacion,
    kLibro,
    kMovimiento,
    kReproduccion,
    kCopias,
    kCerrar,
    kTabla,
    kEsquemas,
    kCruces,
    kGrafico,
    kGraficoEsquemas
};

// Across a wide window the pictures start a row of their own under the boxes and buttons, the
// generation's table beside the schemata's.
constexpr std::array kFilasNuevas{static_cast<int>(kTabla)};

// The class binds its members to these controls by name, so a name changed here must change in the
// header's field() calls too.
constexpr std::array kControls{
    en(kProbabilidades, etiqueta("Label1", 8, 12, 50, 13, "Pro Cruce")),
    en(kProbabilidades, decimal(caja("Gen_cruce", 62, 8, 56, 21, "", 0, "Pro Cruce"))),
    en(kProbabilidades, etiqueta("Label2", 130, 12, 40, 13, "Pro Mut")),
    en(kProbabilidades, decimal(caja("Gen_mut", 174, 8, 56, 21, "", 1, "Pro Mut"))),
    en(kNumero, etiqueta("Label3", 242, 12, 69, 13, "Generaciones")),
    en(kNumero, entero(caja("Gen_num", 314, 8, 48, 21, "50", 2, "Generaciones"))),
    en(kGeneracion, etiqueta("Generacion", 384, 9, 280, 20, "", win::Font{.points = 12})),
    en(kPoblacion, etiqueta("Label7", 8, kYPoblacion + 4, 56, 13, "Población")),
    en(kPoblacion,
       intro("Reiniciar", caja("Gen_pob", 66, kYPoblacion, 236, 21, "", 3, "Población"))),
    en(kLibro, boton("Libro", 310, kYPoblacion - 2, 150, "Ejemplo del libro", 4)),
    en(kTabla,
       estrechable(lienzo("Tabla", 8, kYTabla, kTamTabla, "Tabla de la generación"), kAnchoMinimo)),
    en(kCruces, estrechable(lienzo("Cruces", 416, kYTabla, kTamCruces, "Cruces de la generación"),
                            kAnchoMinimo)),
    en(kGrafico,
       estrechable(lienzo("Grafico", 8, kYGrafico, kTamGrafico, "Gráfico de la evolución"),
                   kAnchoMinimo)),
    // The three boxes after one label, in a row a phone's width holds.
    en(kEsquemas, etiqueta("Label4", 8, kYEsquemas + 4, 58, 13, "Esquemas")),
    en(kEsquemas, caja("Esq_1", 68, kYEsquemas, 64, 21, "1*****", 5, "Esquema 1")),
    en(kEsquemas, caja("Esq_2", 138, kYEsquemas, 64, 21, "*10***", 6, "Esquema 2")),
    en(kEsquemas, caja("Esq_3", 208, kYEsquemas, 64, 21, "1****0", 7, "Esquema 3")),
    en(kEsquemas, estrechable(lienzo("Esquemas", 8, kYTablaEsquemas, kTamEsquemas,
                                     "Esquemas de la generación"),
                              kAnchoMinimo)),
    en(kGraficoEsquemas, estrechable(lienzo("GraficoEsquemas", 8, kYGraficoEsquemas,
                                            kTamGraficoEsquemas, "Gráfico de los esquemas"),
                                     kAnchoMinimo)),
    en(kMovimiento, boton("Anterior", 8, kYBotones, 84, "« Anterior", 8)),
    en(kMovimiento, boton("Siguiente", 98, kYBotones, 84, "Siguiente »", 9)),
    en(kMovimiento, boton("Final", 188, kYBotones, 70, "Final »|", 10)),
    en(kReproduccion, boton("Reproducir", 264, kYBotones, 84, "Reproducir", 11)),
    en(kReproduccion, boton("Reiniciar", 354, kYBotones, 84, "Reiniciar", 12)),
    en(kCopias, boton("Copiar", 444, kYBotones, 84, "Copiar", 13)),
    en(kCopias, boton("Copiar_grafico", 534, kYBotones, 100, "Copiar gráfico", 14)),
    en(kCerrar, boton("Cerrar", 704, kYBotones, 80, "Cerrar", 15, true)),
};

}  // namespace

constinit const win::FormLayout kVentanaGeneracionesLayout{.name = TVentanaGeneraciones::kNombre,
                                                           .caption = "Generaciones",
                                                           .border = win::BorderStyle::Sizeable,
                                                           .clientSize = {792, kYBotones + 33},
                                                           .controls = kControls,
                                                           .icon = kIconoPrograma,
                                                           .outsideRecord = true,
                                                           .sharesZoom = true,
                                                           .rowStarts = kFilasNuevas};

// reproductor_ is declared last in the class, so the Reproducir reference it takes is already
// bound when it is built.
TVentanaGeneraciones::TVentanaGeneraciones(win::Application& app, IOrdenes& ordenes)
    : TVentanaDeClase(app, kVentanaGeneracionesLayout),
      reproductor_(*this, Reproducir, kIntervalo, [this] { return Avanzar(); }) {
    Anterior.setOnClick([this] { AnteriorClick(); });
    Siguiente.setOnClick([this] { SiguienteClick(); });
    Final.setOnClick([this] { UltimoClick(); });
    for (win::Edit* caja : {&Esq_1, &Esq_2, &Esq_3}) {
        caja->setOnChange([this] { EsquemaCambiado(); });
    }
    Esquemas.setOnPress([this](win::PointF, const std::string& region) { EsquemasPress(region); });
    // The layout's own schemata are six characters long, as is the length they are read against
    // here. Mostrar does not read these boxes, so without this line the schemata's table would
    // start with no rows.
    filas_.Tomar(LeerEsquemas(kLongitudAntesDePulsar));
    Gen_cruce.setOnChange([this] { ProbabilidadCambiada(); });
    Gen_mut.setOnChange([this] { ProbabilidadCambiada(); });
    Reproducir.setOnClick([this] { ReproducirClick(); });
    Reiniciar.setOnClick([this] { ReiniciarClick(); });
    Libro.setOnClick([this] { LibroClick(); });
    Copiar.setOnClick([this] { CopiarClick(); });
    Copiar_grafico.setOnClick([this] { Copiar_graficoClick(); });
    Cerrar.setOnClick([this] { CerrarClick(); });
    setShortcuts(TeclasDePaso(*this));
    setContextMenu(MenuDeVentana(*this,
                                 {{"Copiar", {win::Key::C, true}, [this] { CopiarClick(); }},
                                  {"Copiar gráfico", {}, [this] { Copiar_graficoClick(); }},
                                  {"Ejemplo del libro", {}, [this] { LibroClick(); }}},
                                 ordenes));
    // However the window closes, playback ends with it, so no generation is made behind a closed
    // window.
    setOnClose([this] { reproductor_.Parar(); });
    // A new width changes the drawings but not what they say, so the spoken descriptions stay as
    // they are.
    setOnCanvasWidths([this] { Dibujar(false); });
    // Before any press, the main window's own probabilities, for a population typed in.
    const char32_t sep = application().decimalSeparator();
    Gen_cruce.setText(conv::realToText(0.6, sep));
    Gen_mut.setText(conv::realToText(0.0, sep));
    Mostrar(TPulsacion{});
}

// Playback stops before the run is replaced, so no step of the old run lands on the new one. A
// press numbered 0 stands for none yet: the boxes keep their texts and the buttons are disabled.
void TVentanaGeneraciones::Mostrar(const TPulsacion& pulsacion) {
    reproductor_.Parar();
    pulsacion_ = pulsacion;
    evolucion_.Empezar(pulsacion);
    if (pulsacion.numero != 0) {
        Gen_cruce.setText(pulsacion.textoCruce);
        Gen_mut.setText(pulsacion.textoMut);
        Gen_pob.setText("");
    }
    HabilitarBotones();
    IrA(0);
}

void TVentanaGeneraciones::HabilitarBotones() {
    const bool hay = evolucion_.empezada();
    for (win::Button* boton :
         {&Anterior, &Siguiente, &Final, &Reproducir, &Copiar, &Copiar_grafico}) {
        boton->setEnabled(hay);
    }
}

void TVentanaGeneraciones::Abrir(const TPulsacion& pulsacion) {
    // Only a press with another number starts over; opening the window again on the same press
    // keeps the generations made and the one on screen.
    if (pulsacion.numero != pulsacion_.numero) {
        Mostrar(pulsacion);
    }
    show();
    (evolucion_.empezada() ? Siguiente : Cerrar).setFocus();
}

void TVentanaGeneraciones::IrA(int generacion) {
    // The size becomes an int before 1 is taken away, so an empty run gives -1, raised to 0, and
    // not a huge unsigned number. With four generations the last is 3, and a request for 7 shows
    // 3.
    const int ultima = std::max(0, static_cast<int>(evolucion_.generaciones().size()) - 1);
    generacion_ = std::clamp(generacion, 0, ultima);
    Generacion.setCaption(evolucion_.empezada() ? Encabezado(evolucion_, generacion_, objetivo_)
                                                : "");
    // The rows are updated before drawing, because two of the pictures are made from filas_.
    filas_.Actualizar(evolucion_);
    Dibujar(true);
}

void TVentanaGeneraciones::Dibujar(bool conPalabras) {
    const char32_t sep = application().decimalSeparator();
    const std::vector<TEsquema>& esquemas = filas_.esquemas();
    // Rows count from 1 and the vector from 0: row 2 marks esquemas[1]. Row 0, or one past the
    // end, marks nothing.
    const TEsquema* marcado =
        esquemaElegido_ >= 1 && esquemaElegido_ <= static_cast<int>(esquemas.size())
            ? &esquemas[static_cast<std::size_t>(esquemaElegido_ - 1)]
            : nullptr;
    // The braces form an initializer list, so the five pairs must have one type, and all the views
    // are built before the first canvas changes. Its elements are const; taking each pair by value
    // gives a copy whose drawing can be moved out below.
    for (auto [lienzo, vista] :
         {std::pair{&Tabla, TablaGeneracion(evolucion_, generacion_, sep, marcado, Tabla.width())},
          std::pair{&Esquemas, EsquemasGeneracion(evolucion_, generacion_, filas_, esquemaElegido_,
                                                  sep, Esquemas.width())},
          std::pair{&GraficoEsquemas, GraficoDeEsquemas(evolucion_, generacion_, objetivo_, filas_,
                                                        sep, GraficoEsquemas.width(), conPalabras)},
          std::pair{&Cruces, CrucesGeneracion(evolucion_, generacion_, sep, Cruces.width())},
          std::pair{&Grafico, GraficoGeneraciones(evolucion_, generacion_, objetivo_, sep,
                                                  Grafico.width())}}) {
        if (conPalabras) {
            lienzo->setAccessibleDescription(vista.texto);
        }
        lienzo->setDrawing(std::move(vista.dibujo));
    }
}

// Empty boxes leave no gap: with Esq_2 empty, the schema of Esq_3 becomes row 2. Row numbers
// therefore follow the filled boxes, not the boxes' names. A refused text throws out of the loop,
// and the list read so far is dropped.
std::vector<TEsquema> TVentanaGeneraciones::LeerEsquemas(int longCad) const {
    std::vector<TEsquema> leidos;
    for (const win::Edit* caja : {&Esq_1, &Esq_2, &Esq_3}) {
        if (auto h = LeerEsquema(caja->text(), longCad)) {
            leidos.push_back(std::move(*h));
        }
    }
    return leidos;
}

int TVentanaGeneraciones::LongitudDeEsquemas() const {
    return evolucion_.empezada() ? evolucion_.LongCad() : kLongitudAntesDePulsar;
}

void TVentanaGeneraciones::TomarEsquemas(std::vector<TEsquema> leidos) {
    // A different count means a box was filled or emptied, so the chosen number could now point at
    // another schema. With the same count the choice stays, even if a schema's text was edited.
    if (leidos.size() != filas_.esquemas().size()) {
        esquemaElegido_ = 0;
    }
    filas_.Tomar(std::move(leidos));
}

void TVentanaGeneraciones::LeerCajasDeEsquemas() {
    // The reading finishes before anything is stored, so an exception leaves both the rows and the
    // chosen one untouched.
    TomarEsquemas(LeerEsquemas(LongitudDeEsquemas()));
}

// While the person types, a schema that does not read yet leaves the table as it is.
void TVentanaGeneraciones::EsquemaCambiado() {
    try {
        LeerCajasDeEsquemas();
    } catch (const base::Error&) {
        return;
    }
    // Same generation, drawn again: IrA also recomputes the rows for the schemata just taken.
    IrA(generacion_);
}

// A row chosen marks its schema's instances in the generation's table; chosen again, it stops.
void TVentanaGeneraciones::EsquemasPress(const std::string& region) {
    if (!region.starts_with(kRegionEsquema)) {
        return;
    }
    // What follows the prefix is the row's number, bounded by the rows there are now.
    const std::optional<int> fila =
        NumeroEntre(std::string_view(region).substr(kRegionEsquema.size()), 1,
                    static_cast<int>(filas_.esquemas().size()));
    if (fila) {
        // With row 2 chosen, pressing 2 again gives 0, which marks none, while pressing 3 moves
        // the mark to 3.
        esquemaElegido_ = esquemaElegido_ == *fila ? 0 : *fila;
        IrA(generacion_);
    }
}

int TVentanaGeneraciones::Objetivo() {
    // A refused text throws before the assignment, so the earlier number stays in force.
    objetivo_ = LeerGeneraciones(Gen_num.text());
    // With generation 30 on screen and 20 typed, the window goes back to 20. Generations 21 to 30
    // stay in the run and are shown again, not remade, if the number rises later.
    if (generacion_ > objetivo_) {
        IrA(objetivo_);
    }
    return objetivo_;
}

TVentanaGeneraciones::Probabilidades TVentanaGeneraciones::LeerProbabilidades() const {
    const char32_t sep = application().decimalSeparator();
    // The braces evaluate left to right, so when both texts are wrong it is Pro Cruce's message
    // that comes out.
    return {LeerProCruce(Gen_cruce.text(), sep), LeerProMut(Gen_mut.text(), sep)};
}

void TVentanaGeneraciones::Calcular() {
    // Read anew for each generation, so a probability changed during playback counts from the next
    // one made. A refused text throws before the run grows.
    const auto [cruce, mutacion] = LeerProbabilidades();
    evolucion_.Siguiente(cruce, mutacion);
}

// While the person types, a text that does not read yet leaves the matings as they are: the
// message waits for the next move that reads it.
void TVentanaGeneraciones::ProbabilidadCambiada() {
    if (!evolucion_.empezada()) {
        return;
    }
    Probabilidades leidas;
    try {
        leidas = LeerProbabilidades();
    } catch (const base::Error&) {
        return;
    }
    evolucion_.Proponer(leidas.cruce, leidas.mutacion);
    IrA(generacion_);
}

void TVentanaGeneraciones::AnteriorClick() {
    // Read before the test, so a refused schema is reported even at generation 0, where there is
    // nothing to go back to.
    LeerCajasDeEsquemas();
    if (evolucion_.empezada() && generacion_ > 0) {
        Mover(generacion_ - 1);
    }
}

// To the next generation: made from the boxes when it is the last one, up to the number to
// reach.
void TVentanaGeneraciones::SiguienteClick() {
    if (evolucion_.empezada()) {
        reproductor_.Movido(Avanzar());
    }
}

// A move by hand while playing: playback goes on from there, a whole interval later, and ends
// at the number to reach.
void TVentanaGeneraciones::Mover(int generacion) {
    IrA(generacion);
    // Compared after IrA, which may have bounded the generation, and against the number last read,
    // not the text now in the box.
    reproductor_.Movido(generacion_ < objetivo_);
}

// Takes one step in one of three ways. With 50 to reach and generations 0 to 3 made, a step from 1
// just shows 2, a step from 3 makes 4 and shows it, and a step from 50 only refreshes the heading.
bool TVentanaGeneraciones::Avanzar() {
    LeerCajasDeEsquemas();
    // This may itself move the window back, so generacion_ is compared only afterwards.
    const int objetivo = Objetivo();
    const int ultima = static_cast<int>(evolucion_.generaciones().size()) - 1;
    if (generacion_ >= objetivo) {
        IrA(generacion_);  // the number to reach, perhaps changed, in its caption
    } else if (generacion_ < ultima) {
        IrA(generacion_ + 1);
    } else {
        Calcular();
        // IrA bounds by the generations that exist, so it must follow Calcular; before it, the
        // window would stay on the old last one.
        IrA(ultima + 1);
    }
    return generacion_ < objetivo_;
}

void TVentanaGeneraciones::PrimeroClick() {
    LeerCajasDeEsquemas();
    if (evolucion_.empezada()) {
        Mover(0);
    }
}

// Every generation up to the number to reach, made at once; the last of them shown.
void TVentanaGeneraciones::UltimoClick() {
    if (!evolucion_.empezada()) {
        return;
    }
    LeerCajasDeEsquemas();
    const int objetivo = Objetivo();
    // Stopped only once the boxes have been read, so a refused schema or number leaves playback
    // running.
    reproductor_.Parar();
    // With generations 0 to 3 made and 50 to reach, this makes 47. When the run already goes
    // further, none is made and the one at the number is shown.
    while (static_cast<int>(evolucion_.generaciones().size()) - 1 < objetivo) {
        Calcular();
    }
    IrA(objetivo);
}

// Plays from where it stands, or from generation 0 at the number to reach; pauses while it
// plays.
void TVentanaGeneraciones::ReproducirClick() {
    if (!evolucion_.empezada()) {
        return;
    }
    // Pausing comes before any box is read, so a text that does not read cannot keep playback from
    // being stopped.
    if (reproductor_.reproduciendo()) {
        reproductor_.Parar();
        return;
    }
    LeerCajasDeEsquemas();
    // With 30 on screen and 20 in the box, Objetivo first goes back to 20, which then counts as
    // the end, and playback starts from 0.
    if (generacion_ >= Objetivo()) {
        IrA(0);
    }
    reproductor_.Empezar();
}

// Every box is read before anything changes: the population, the probabilities, then the
// schemata against the length of the chromosomes to start from.
void TVentanaGeneraciones::ReiniciarClick() {
    const std::optional<TPoblacionPropia> propia = LeerPoblacion(Gen_pob.text());
    // Neither a typed population nor a press: there is nothing to start from.
    if (!propia && pulsacion_.numero == 0) {
        return;
    }
    const auto [cruce, mutacion] = LeerProbabilidades();
    std::vector<TEsquema> esquemas = LeerEsquemas(propia ? propia->LongCad : pulsacion_.LongCad);
    // The readings above may throw; from here on the state changes, so any new check belongs above
    // this line.
    reproductor_.Parar();
    if (propia) {
        evolucion_.Empezar(*propia, cruce, mutacion);
    } else {
        // A run of a typed population is replaced by the press's before restarting, since the
        // population's box is now empty.
        if (evolucion_.propia()) {
            evolucion_.Empezar(pulsacion_);
        }
        evolucion_.Reiniciar(cruce, mutacion);
    }
    // The new schemata go in before IrA, which computes their rows for the new run.
    TomarEsquemas(std::move(esquemas));
    // A typed population can start a run before any press, so the buttons may need enabling here.
    HabilitarBotones();
    IrA(0);
}

void TVentanaGeneraciones::LibroClick() {
    const std::string sep = conv::utf8(application().decimalSeparator());
    // The example's numbers are written with a point; where the separator is a comma, 0.5 would
    // become 0,5, the form the boxes are read in.
    const auto enLocal = [&](std::string_view numero) {
        std::string t(numero);
        if (const auto punto = t.find('.'); punto != std::string::npos) {
            t.replace(punto, 1, sep);
        }
        return t;
    };
    Gen_pob.setText(kEjemploDelLibro.poblacion);
    Gen_cruce.setText(enLocal(kEjemploDelLibro.cruce));
    Gen_mut.setText(enLocal(kEjemploDelLibro.mutacion));
    Esq_1.setText(kEjemploDelLibro.esquemas[0]);
    Esq_2.setText(kEjemploDelLibro.esquemas[1]);
    Esq_3.setText(kEjemploDelLibro.esquemas[2]);
    // All the boxes are filled by now, as the restart takes the population, probabilities and
    // schemata from them.
    ReiniciarClick();
}

void TVentanaGeneraciones::CopiarClick() {
    LeerCajasDeEsquemas();
    // Brings the rows and the pictures up to the boxes just read, so the copied text and the
    // window agree.
    IrA(generacion_);
    application().copyToClipboard(TextoGeneraciones(evolucion_, generacion_, objetivo_,
                                                    application().decimalSeparator(), filas_));
}

void TVentanaGeneraciones::Copiar_graficoClick() {
    Grafico.copyToClipboard();
}

void TVentanaGeneraciones::CerrarClick() {
    close();
}

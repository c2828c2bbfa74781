// The ten stages, each built from the record of the press on the drawing vocabulary
// (Lienzo), the rows of bits (FilaDeBits) and the wheel (Ruleta).
#include "Pasos.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "convert/NumberText.h"
#include "ui/modelo/Frases.h"
#include "ui/modelo/Texto.h"
#include "ui/vistas/FilaDeBits.h"
#include "ui/vistas/Resultados.h"

namespace {

using conv::intToText;
using win::Align;
using win::PointF;

// The column of texts right of the wheel in the roulette and throw stages.
constexpr double kXColumna = 300;
// The tables of individuals: the first row's height and the distance between two rows.
constexpr double kAltoFila = 22;
// Behind the row of the individual chosen in the wheel's table.
constexpr win::Color kFondoElegido = win::Color::rgb(255, 236, 153);
// The largest spacing of a row of bits where a stage shows two rows, and four.
constexpr double kSeparacionDosFilas = 48;
constexpr double kSeparacionCuatroFilas = 34;
constexpr double kSeparacionResultado = 40;
// A narrow picture: its texts this far from its edges, its rows of bits across it this far
// from them, and half a finger's width, the least a gap between bits is chosen by each side.
constexpr double kMargen = 10;
constexpr double kBorde = 6;
constexpr double kMedioDedo = 12;
// Where a narrow picture names its parents, above their rows, a line each.
constexpr double kYLeyenda1 = 42, kYLeyenda2 = 64;

// Whether the parents crossed, told by the record holding an integer draw for the cut. elSitio
// reads *azarSitio only on the branch where this is true, so the test must stay tied to that
// optional.
bool cruzan(const TPulsacion& p) {
    return p.azarSitio.has_value();
}

// A picture that wide, as tall as designed or as its layout needs if taller.
win::Size tamano(int ancho, double alto) {
    return {ancho, std::max(kTamDibujo.height, static_cast<int>(std::ceil(alto)))};
}

bool estrecho(int ancho) {
    return ancho < kTamDibujo.width;
}

// Rows of bits across a narrow picture, as far apart as it allows up to that spacing.
FilaDeBits filaEstrecha(int longCad, double separacionMaxima, int ancho) {
    return FilaDeBits(longCad, separacionMaxima, kBorde, ancho - 2 * kBorde);
}

// The lines a text takes across a narrow picture at that size.
std::vector<std::string> lineas(std::string_view t, double tam, int ancho) {
    return Partir(t, ancho - 2 * kMargen, tam);
}

// The distance from one line of a text to the next, at its size.
double interlinea(double tam) {
    return std::round(tam * 1.4);
}

// A text's lines one under the other, the first at en.
void parrafo(Lienzo& l, PointF en, const std::vector<std::string>& renglones, double tam,
             win::Color color, Align al = Align::Left, bool negrita = false) {
    for (const std::string& r : renglones) {
        l.texto(en, r, tam, color, al, negrita);
        en.y += interlinea(tam);
    }
}

TEtapa sinPulsacion(int ancho) {
    Lienzo l("Paso a paso", tamano(ancho, 0));
    if (estrecho(ancho)) {
        const std::vector<std::string> t = lineas(kSinPulsacion, 18, ancho);
        parrafo(l, {ancho / 2.0, 145 - interlinea(18) * (t.size() - 1.0) / 2}, t, 18, kGris,
                Align::Center);
    } else {
        l.texto({kTamDibujo.width / 2.0, 145}, kSinPulsacion, 18, kGris, Align::Center);
    }
    return {
        "Paso a paso",
        unir({kSinPulsacion, " Pulse «Correr» en la ventana principal y sus pasos se verán aquí."}),
        std::move(l).dibujo()};
}

// With oculto, that individual's fitness and bar and the sum stand unknown: "?". Narrow, the
// bars are shorter: the columns before them fit the narrowest picture.
TEtapa poblacion(const TPulsacion& p, char32_t sep, int oculto, int ancho) {
    // The table's columns: number, sample, chromosome, fitness, and the bar after it.
    constexpr double kXNumero = 30, kXMuestra = 42, kXCromosoma = 58, kXFitness = 205;
    constexpr double kXBarra = 215, kYPrimera = 57;
    const double derecha = ancho - 10.0, kAnchoBarra = derecha - kXBarra;
    Lienzo l("La población", tamano(ancho, 0));
    double maximo = 0.0;
    for (int i = 1; i <= p.NumInd; ++i) {
        maximo = std::max(maximo, static_cast<double>(p.Poblacion[i].Fitness));
    }
    l.texto({kXNumero + 6, kYPrimera - 23}, "Ind.", 12, kGris, Align::Right);
    l.texto({kXCromosoma, kYPrimera - 23}, "Cromosoma", 12, kGris);
    l.texto({kXFitness, kYPrimera - 23}, "Fitness", 12, kGris, Align::Right);
    for (int i = 1; i <= p.NumInd; ++i) {
        const double y = kYPrimera + (i - 1) * kAltoFila;
        const double f = p.Poblacion[i].Fitness;
        l.texto({kXNumero, y}, intToText(i), 14, kTinta, Align::Right, true);
        l.muestra({kXMuestra, y}, i);
        l.texto({kXCromosoma, y}, cromosoma(p.Poblacion[i], p.LongCad), 14, kTinta);
        l.texto({kXFitness, y}, i == oculto ? "?" : real(f, sep), 14, kTinta, Align::Right,
                i == oculto);
        if (maximo > 0.0 && f > 0.0 && i != oculto) {
            l.caja({kXBarra, y - 7}, {kXBarra + kAnchoBarra * f / maximo, y + 7},
                   ColorIndividuo(i));
        }
    }
    const std::string suma = real(p.SumaFitness, sep);
    l.texto({derecha, 280}, unir({"Suma Fitness = ", oculto != 0 ? "?" : suma}), 14, kTinta,
            Align::Right, true);
    return {"La población",
            unir({"La población: ", intToText(p.NumInd),
                  " individuos al azar, cada uno con un cromosoma de ", intToText(p.LongCad),
                  " bits. Su fitness es el cuadrado de su valor, y su barra es tan larga como "
                  "él. Suma Fitness = ",
                  suma, "."}),
            std::move(l).dibujo()};
}

// Why an individual of fitness 0 is never chosen; the first one only by a draw of exactly 0,
// whose target, 0, its slice of no width still holds.
std::string sinTramo(const std::vector<int>& individuos) {
    // An empty list gives an empty string, so laRuleta can append the result without testing it.
    if (individuos.empty()) {
        return {};
    }
    // Both forms begin with a space because they are appended to a finished sentence.
    std::string frase =
        individuos.size() == 1
            ? unir({" El individuo ", lista(individuos),
                    " tiene fitness 0: no tiene tramo, así que ningún tiro lo elige."})
            : unir({" Los individuos ", lista(individuos),
                    " tienen fitness 0: no tienen tramo, así que ningún tiro los elige."});
    // Only the front is looked at, so individual 1 is noticed only if it comes first in the list.
    if (individuos.front() == 1) {
        frase += " Solo un azar de exactamente 0 se queda en el individuo 1.";
    }
    return frase;
}

// Asked about a throw (borrador given), each row of the table is a target a finger's width
// tall for its individual, as its slice is, however thin the slice: the one chosen is marked
// in both. Narrow, the table stands under the wheel, both in the middle.
TEtapa laRuleta(const TPulsacion& p, char32_t sep, const TBorrador* borrador, int ancho) {
    constexpr double kAltoFilaRuleta = 24, kXFila = 294, kXFinFila = kTamDibujo.width - 4.0;
    const bool bajo = estrecho(ancho);
    const PointF centro = bajo ? PointF{ancho / 2.0, kCentroRuleta.y} : kCentroRuleta;
    // The table's columns, moved as one.
    const double dx = bajo ? (ancho - (kXFinFila - kXFila)) / 2 - kXFila : 0.0;
    const double kXMuestra = 308 + dx, kXNumero = 342 + dx, kXParte = 470 + dx;
    const double kYPrimera = bajo ? centro.y + kRadioRuleta + 46 : 47;
    const double ultima = kYPrimera + (p.NumInd - 1) * kAltoFilaRuleta;
    Lienzo l("La ruleta", tamano(ancho, bajo ? ultima + kAltoFilaRuleta / 2 + 10 : 0));
    const int elegido = borrador != nullptr ? borrador->elegido : 0;
    DibujarRuleta(l, p, p.SumaFitness > 0.0f ? elegido : 0, centro);
    l.texto({kXNumero, kYPrimera - 21}, "Ind.", 12, kGris, Align::Right);
    l.texto({kXParte, kYPrimera - 21}, "Parte", 12, kGris, Align::Right);
    for (int i = 1; i <= p.NumInd; ++i) {
        const double y = kYPrimera + (i - 1) * kAltoFilaRuleta;
        const double parte =
            p.SumaFitness > 0.0f ? 100.0 * p.Poblacion[i].Fitness / p.SumaFitness : 0.0;
        if (i == elegido) {
            l.caja({kXFila + dx, y - kAltoFilaRuleta / 2 + 1},
                   {kXFinFila + dx, y + kAltoFilaRuleta / 2 - 1}, kFondoElegido, kTinta, 2.0);
        }
        l.muestra({kXMuestra, y}, i);
        l.texto({kXNumero, y}, intToText(i), 14, kTinta, Align::Right, true);
        l.texto({kXParte, y}, unir({real(parte, sep, 1), " %"}), 14, kTinta, Align::Right);
        if (borrador != nullptr) {
            l.region(NombreDeTramo(i),
                     win::Shape::rectangle({kXFila + dx, y - kAltoFilaRuleta / 2},
                                           {kXFinFila + dx, y + kAltoFilaRuleta / 2}, {}));
        }
    }
    if (!(p.SumaFitness > 0.0f)) {
        return {"La ruleta",
                "La ruleta: Suma Fitness es 0, así que no hay tramos: cada tiro se queda en el "
                "individuo 1.",
                std::move(l).dibujo()};
    }
    std::string frase = unir(
        {"La ruleta: cada individuo ocupa un tramo tan ancho como su parte de Suma Fitness (",
         real(p.SumaFitness, sep), "), empezando arriba y en el sentido de las agujas del reloj."});
    frase += sinTramo(SinTramo(p));
    if (const std::vector<int> estrechos = TramosEstrechos(p); estrechos.size() == 1) {
        frase += unir({" El tramo del individuo ", lista(estrechos),
                       " es demasiado estrecho para llevar su número."});
    } else if (!estrechos.empty()) {
        frase += unir({" Los tramos de los individuos ", lista(estrechos),
                       " son demasiado estrechos para llevar su número."});
    }
    return {"La ruleta", frase, std::move(l).dibujo()};
}

// The column beside the wheel of a throw: its number, its draw, what the draw comes to, and the
// individual it chose, with its sample. Narrow, under the wheel, in the middle, a line broken
// where it runs longer than the picture is wide.
class ColumnaDelTiro {
  public:
    ColumnaDelTiro(int cual, const std::string& azar, const std::string& cuenta, bool cuentaDecide,
                   int individuo, int ancho, PointF centro)
        : tiro_(unir({"Tiro ", intToText(cual)})),
          individuo_(individuo),
          textoIndividuo_(unir({"individuo ", intToText(individuo)})),
          cuentaDecide_(cuentaDecide) {
        if (!estrecho(ancho)) {
            x_ = kXColumna;
            azar_ = {{azar}, 95};
            cuenta_ = {{cuenta}, 125};
            return;
        }
        azar_.lineas = lineas(azar, 16, ancho);
        cuenta_.lineas = lineas(cuenta, 16, ancho);
        double anchoColumna =
            std::max(AnchoDeTexto(tiro_, 18), 22 + AnchoDeTexto(textoIndividuo_, 18));
        for (const Bloque* b : {&azar_, &cuenta_}) {
            for (const std::string& linea : b->lineas) {
                anchoColumna = std::max(anchoColumna, AnchoDeTexto(linea, 16));
            }
        }
        x_ = std::max(kMargen, (ancho - anchoColumna) / 2);
        yTiro_ = centro.y + kRadioRuleta + 1 + kLargoPuntero + 20;
        azar_.y = yTiro_ + 35;
        cuenta_.y = azar_.y + interlinea(16) * (azar_.lineas.size() - 1.0) + 30;
        yIndividuo_ = cuenta_.y + interlinea(16) * (cuenta_.lineas.size() - 1.0) + 40;
    }

    // The foot of a narrow picture that holds it.
    double alto() const { return yIndividuo_ + 25; }

    void dibujar(Lienzo& l) const {
        l.texto({x_, yTiro_}, tiro_, 18, kTinta, Align::Left, true);
        parrafo(l, {x_, azar_.y}, azar_.lineas, 16, kTinta);
        parrafo(l, {x_, cuenta_.y}, cuenta_.lineas, 16, cuentaDecide_ ? kTinta : kGris);
        l.muestra({x_ + 8, yIndividuo_}, individuo_);
        l.texto({x_ + 22, yIndividuo_}, textoIndividuo_, 18, kTinta, Align::Left, true);
    }

  private:
    struct Bloque {
        std::vector<std::string> lineas;
        double y = 0;
    };
    std::string tiro_;
    int individuo_;
    std::string textoIndividuo_;
    bool cuentaDecide_;
    double x_ = 0, yTiro_ = 60, yIndividuo_ = 165;
    Bloque azar_, cuenta_;
};

TEtapa tiro(const TPulsacion& p, int cual, char32_t sep, int ancho) {
    const std::string_view titulo = cual == 1 ? "Primer tiro" : "Segundo tiro";
    const TSeleccion sel =
        cual <= static_cast<int>(p.selecciones.size()) ? p.selecciones[cual - 1] : TSeleccion{};
    const bool hayRuleta = p.SumaFitness > 0.0f;
    const PointF centro = estrecho(ancho) ? PointF{ancho / 2.0, kCentroRuleta.y} : kCentroRuleta;
    const std::string suma = real(p.SumaFitness, sep);
    const std::string individuo = intToText(sel.individuo);
    const std::string padre = unir({"el padre ", intToText(cual), " es el individuo ", individuo});
    if (!hayRuleta) {
        // Selection still takes its draw, but with no slices it decides nothing.
        const ColumnaDelTiro columna(cual, unir({"azar = ", real(sel.azar, sep)}), "no decide nada",
                                     false, sel.individuo, ancho, centro);
        Lienzo l(titulo, tamano(ancho, estrecho(ancho) ? columna.alto() : 0));
        DibujarRuleta(l, p, 0, centro);
        l.texto(centro, "sin tramos", 16, kGris, Align::Center, true);
        columna.dibujar(l);
        return {std::string(titulo),
                unir({titulo, ": Suma Fitness es 0, así que no hay tramos: el azar ",
                      real(sel.azar, sep), " no decide nada y el tiro se queda en el individuo ",
                      individuo, ": ", padre, "."}),
                std::move(l).dibujo()};
    }
    const Tramo tramo = TramoElegido(p, sel.individuo);
    const int d = DecimalesDelObjetivo(sel.objetivo, tramo);
    const std::string objetivo = real(sel.objetivo, sep, d);
    // The draw with the digits its product needs to add up as written, or the product marked.
    const TFactor azar = factor(sel.azar, p.SumaFitness, sel.objetivo, d, sep);
    const ColumnaDelTiro columna(cual, unir({"azar = ", azar.texto}),
                                 unir({"× ", suma, azar.igual, objetivo}), true, sel.individuo,
                                 ancho, centro);
    Lienzo l(titulo, tamano(ancho, estrecho(ancho) ? columna.alto() : 0));
    DibujarRuleta(l, p, sel.individuo, centro);
    DibujarPuntero(l, 360.0 * sel.azar, centro);
    columna.dibujar(l);
    const std::string extremos = Extremos(tramo, sep, d);
    return {std::string(titulo),
            unir({titulo, ": azar ", azar.texto, " × Suma Fitness ", suma, azar.igual, objetivo,
                  ", que cae en el tramo del individuo ", individuo, " (", extremos, "): ", padre,
                  "."}),
            std::move(l).dibujo()};
}

// Unanswered, the scale and Pro Cruce alone: neither the draw's place nor the decision.
// Narrow, the scale is shorter, each side's name only where it fits in its side, and the
// labels over and under it kept inside the picture.
TEtapa seCruzan(const TPulsacion& p, char32_t sep, bool respondida, int ancho) {
    // The scale from 0 to 1, across the picture.
    constexpr double kArriba = 138, kAbajo = 162;
    const bool corta = estrecho(ancho);
    const double kX0 = corta ? 20 : 40, kAnchoEscala = ancho - 2 * kX0;
    Lienzo l("¿Se cruzan?", tamano(ancho, 0));
    const auto x = [&](double v) { return kX0 + kAnchoEscala * std::clamp(v, 0.0, 1.0); };
    const auto dentro = [&](double en, const std::string& t) {
        return corta ? DentroDe(en, AnchoDeTexto(t, 14), ancho) : en;
    };
    const auto cabe = [&](double desde, double hasta, std::string_view t) {
        return x(hasta) - x(desde) >= AnchoDeTexto(t, 13) + 8;
    };
    const double pc = p.ProbCruce;
    const TTirada& t = p.tiradaCruce;
    const int d = t.conAzar ? decimalesParaDistinguir(t.azar, pc) : kDecimales;
    const std::string proCruce = real(pc, sep, d);
    const double medio = (kArriba + kAbajo) / 2;
    l.caja({x(0), kArriba}, {x(pc), kAbajo}, kVerdeClaro);
    l.caja({x(pc), kArriba}, {x(1), kAbajo}, kGrisClaro);
    l.caja({x(0), kArriba}, {x(1), kAbajo}, std::nullopt, kGris);
    if (corta ? cabe(0, pc, "se cruzan") : pc > 0.15) {
        l.texto({(x(0) + x(pc)) / 2, medio}, "se cruzan", 13, kTinta, Align::Center);
    }
    if (corta ? cabe(pc, 1, "no se cruzan") : pc < 0.85) {
        l.texto({(x(pc) + x(1)) / 2, medio}, "no se cruzan", 13, kTinta, Align::Center);
    }
    l.texto({x(0) - 6, medio}, "0", 14, kTinta, Align::Right);
    l.texto({x(1) + 6, medio}, "1", 14, kTinta);
    l.linea({x(pc), kArriba - 16}, {x(pc), kAbajo + 8}, kTinta, 2.0);
    const std::string rotuloPc = unir({"Pro Cruce ", proCruce});
    l.texto({dentro(x(pc), rotuloPc), kArriba - 28}, rotuloPc, 14, kTinta, Align::Center, true);
    std::string decision;
    if (!respondida) {
        return {"¿Se cruzan?", "", std::move(l).dibujo()};
    }
    if (t.conAzar) {
        const double xa = x(t.azar);
        const std::string azar = real(t.azar, sep, d);
        const std::string rotuloAzar = unir({"azar ", azar});
        l.poligono({{xa, kAbajo + 2}, {xa - 9, kAbajo + 20}, {xa + 9, kAbajo + 20}}, kTinta);
        l.texto({dentro(xa, rotuloAzar), kAbajo + 34}, rotuloAzar, 14, kTinta, Align::Center, true);
        decision = unir({"azar ", azar, t.acierto ? " ≤ " : " > ", "Pro Cruce ", proCruce, ": ",
                         t.acierto ? "se cruzan." : "no se cruzan."});
    } else {
        decision = unir({"Pro Cruce es ", proCruce, ": se cruzan sin tirar azar."});
    }
    l.texto({ancho / 2.0, 245}, t.acierto ? "Se cruzan" : "No se cruzan", 22, kTinta, Align::Center,
            true);
    return {"¿Se cruzan?",
            unir({"¿Se cruzan? Se cruzan si el azar no pasa de Pro Cruce: ", decision}),
            std::move(l).dibujo()};
}

// Both parents' rows: named left of each as designed; narrow, named in two lines at the top.
void DibujarPadres(Lienzo& l, const TPulsacion& p, double y1, double y2, const FilaDeBits& fila,
                   bool corta) {
    if (corta) {
        LeyendaDePadre(l, p, 1, {kMargen + 6, kYLeyenda1});
        LeyendaDePadre(l, p, 2, {kMargen + 6, kYLeyenda2});
        DibujarBitsDePadre(l, p, 1, y1, fila);
        DibujarBitsDePadre(l, p, 2, y2, fila);
    } else {
        DibujarPadre(l, p, 1, y1, fila);
        DibujarPadre(l, p, 2, y2, fila);
    }
}

// Unanswered, the parents without the cut, each gap between their bits a region. Narrow, the
// parents are named above their rows, which run across the picture.
TEtapa elSitio(const TPulsacion& p, bool respondida, int elegido, int ancho) {
    const bool corta = estrecho(ancho);
    // The parents' rows, and the cut from above the first to under the second.
    const double kYPadre1 = corta ? 136 : 100, kYPadre2 = kYPadre1 + 80;
    const double arriba = kYPadre1 - 38, abajo = kYPadre2 + 35;
    const std::string cuenta =
        cruzan(p) ? unir({"azar entero ", intToText(static_cast<std::int32_t>(*p.azarSitio)),
                          " + 1 = sitio ", intToText(p.SitioCruce)})
                  : "sin cruce, no hay corte";
    const PointF kCuenta = corta ? PointF{ancho / 2.0, abajo + 35} : PointF{310, 250};
    const std::vector<std::string> renglones =
        corta ? lineas(cuenta, 15, ancho) : std::vector<std::string>{cuenta};
    Lienzo l("El sitio",
             tamano(ancho, corta ? kCuenta.y + interlinea(15) * (renglones.size() - 1.0) + 20 : 0));
    const FilaDeBits fila = corta ? filaEstrecha(p.LongCad, kSeparacionDosFilas, ancho)
                                  : FilaDeBits(p.LongCad, kSeparacionDosFilas);
    DibujarPadres(l, p, kYPadre1, kYPadre2, fila, corta);
    if (!respondida) {
        if (elegido >= 1 && elegido <= UltimoSitio(p.LongCad)) {  // chosen, not yet checked
            const double x = fila.xCorte(elegido);
            const std::string pregunta = unir({"¿tras el bit ", intToText(elegido), "?"});
            l.linea({x, arriba}, {x, abajo}, kTinta, 3.0);
            l.texto({corta ? DentroDe(x, AnchoDeTexto(pregunta, 13), ancho) : x, arriba - 9},
                    pregunta, 13, kTinta, Align::Center, true);
        }
        RegionesDeCorte(l, p.LongCad, fila, arriba, abajo, corta ? kMedioDedo : 0);
        return {"El sitio", "", std::move(l).dibujo()};
    }
    DibujarCorte(l, p, fila, arriba, abajo, corta ? std::optional<double>(ancho) : std::nullopt);
    parrafo(l, kCuenta, renglones, 15, kTinta, Align::Center, true);
    std::string frase;
    if (cruzan(p)) {
        const std::string azar = intToText(static_cast<std::int32_t>(*p.azarSitio));
        frase = unir({"El sitio: azar entero ", azar, " (de 0 a ",
                      intToText(std::max(0, p.LongCad - 3)), ") + 1 = ", intToText(p.SitioCruce),
                      ": el corte cae después del bit ", intToText(p.SitioCruce),
                      ". Padre 1 en rojo y en cuadrados, padre 2 en azul y en círculos."});
    } else {
        frase =
            "El sitio: como no se cruzan, no hay corte: los hijos copian a sus padres, el "
            "hijo 1 al padre 1 y el hijo 2 al padre 2.";
    }
    return {"El sitio", frase, std::move(l).dibujo()};
}

// Unanswered, the children as the student writes them, in no parent's mark. Narrow, every
// row runs across the picture: the parents are named above theirs, each child above its own,
// and the cut through the children is drawn across each child's row alone, clear of the names.
TEtapa losHijos(const TPulsacion& p, const TBorrador* borrador, int ancho) {
    const bool corta = estrecho(ancho);
    const double kYPadre1 = corta ? 122 : 60, kYPadre2 = kYPadre1 + 52;
    const double kYHijo1 = corta ? kYPadre2 + 66 : 190, kYHijo2 = kYHijo1 + (corta ? 62 : 52);
    Lienzo l("Los hijos", tamano(ancho, corta ? kYHijo2 + 34 : 0));
    const FilaDeBits fila = corta ? filaEstrecha(p.LongCad, kSeparacionCuatroFilas, ancho)
                                  : FilaDeBits(p.LongCad, kSeparacionCuatroFilas);
    // A child's name: left of its row as designed, narrow above it.
    const auto nombre = [&](double y) {
        return corta ? std::optional<PointF>(PointF{kMargen, y - 28}) : std::nullopt;
    };
    const std::optional<double> dentro = corta ? std::optional<double>(ancho) : std::nullopt;
    DibujarPadres(l, p, kYPadre1, kYPadre2, fila, corta);
    if (borrador != nullptr) {
        DibujarBorrador(l, 1, borrador->hijo1, p.LongCad, kYHijo1, fila, nombre(kYHijo1));
        DibujarBorrador(l, 2, borrador->hijo2, p.LongCad, kYHijo2, fila, nombre(kYHijo2));
        DibujarCorte(l, p, fila, kYPadre1 - 24, kYPadre2 + 22, dentro);
        return {"Los hijos", "", std::move(l).dibujo()};
    }
    DibujarHijo(l, p, 1, kYHijo1, fila, false, nombre(kYHijo1));
    DibujarHijo(l, p, 2, kYHijo2, fila, false, nombre(kYHijo2));
    if (!corta) {
        DibujarCorte(l, p, fila, kYPadre1 - 24, kYHijo2 + 22);
    } else if (cruzan(p)) {
        DibujarCorte(l, p, fila, kYPadre1 - 24, kYPadre2 + 22, dentro);
        const double x = fila.xCorte(p.SitioCruce);
        for (const double y : {kYHijo1, kYHijo2}) {
            l.linea({x, y - 22}, {x, y + 22}, kTinta, 3.0);
        }
    }
    std::string frase;
    if (cruzan(p)) {
        const int s = p.SitioCruce;
        frase = unir({"Los hijos: el hijo 1 toma ", bits(1, s), " del padre 1 y ",
                      bits(s + 1, p.LongCad),
                      " del padre 2; el hijo 2, al revés. Cada bit "
                      "lleva el color y la forma del padre del que viene."});
    } else {
        frase =
            "Los hijos: sin cruce, el hijo 1 es una copia del padre 1 y el hijo 2 una copia "
            "del padre 2.";
    }
    return {"Los hijos", frase, std::move(l).dibujo()};
}

// Unanswered, the bits before and their draws, each bit a region, those the student marks to
// change ringed; neither the bits after nor the changes. Narrow, each row is named above it
// and runs across the picture, Pro Mut beside the draws' name, and the changes staggered like
// the draws where the bits stand too close for them.
TEtapa mutacion(const TPulsacion& p, int hijo, char32_t sep, const TBorrador* borrador, int ancho) {
    const bool corta = estrecho(ancho);
    // The three rows: the bits before, their draws, the bits after; the changes under them;
    // and where each row's name stands, beside it or above it.
    const double kYAntes = corta ? 76 : 70, kYAzar = corta ? 134 : 122, kYAzarBajo = kYAzar + 18,
                 kYDespues = corta ? 210 : 190, kYCambio = kYDespues + 42;
    const double kXNombre = corta ? kMargen : 10;
    const double subida = corta ? 34 : 0;
    const double kYNombreAzar = corta ? kYAzar - 22 : kYAzar;
    const PointF kProMut = corta ? PointF{ancho - kMargen, kYNombreAzar} : PointF{470, 270};
    constexpr double kLadoBit = 0.7;
    const std::string titulo = unir({"Mutación del hijo ", intToText(hijo)});
    const FilaDeBits fila = corta ? filaEstrecha(p.LongCad, kSeparacionDosFilas, ancho)
                                  : FilaDeBits(p.LongCad, kSeparacionDosFilas);
    const bool cambiosAlternos = corta && fila.separacion() < AnchoDeTexto("1→0", 14) + 8;
    Lienzo l(titulo, tamano(ancho, corta ? kYCambio + (cambiosAlternos ? 18 : 0) + 18 : 0));
    // A text under a bit, kept inside a narrow picture.
    const auto bajoElBit = [&](double x, const std::string& t, double tam) {
        return corta ? DentroDe(x, AnchoDeTexto(t, tam), ancho) : x;
    };
    const double pm = p.ProbMut;
    std::vector<const TMutacion*> suyas;
    int d = kDecimales;  // Pro Mut with as many decimals as tell it from every draw
    for (const TMutacion& m : p.mutaciones) {
        if (m.hijo == hijo && m.bit >= 1 && m.bit <= p.LongCad) {
            suyas.push_back(&m);
            if (m.tirada.conAzar) {
                d = std::max(d, decimalesParaDistinguir(m.tirada.azar, pm));
            }
        }
    }
    const std::string proMut = real(pm, sep, d);
    l.texto({kXNombre, kYAntes - subida}, "antes", 14, kGris);
    l.texto({kXNombre, kYNombreAzar}, "azar", 14, kGris);
    l.texto({kXNombre, kYDespues - subida}, "después", 14, kGris);
    std::vector<int> cambian;
    bool conAzar = true;
    for (const TMutacion* m : suyas) {
        const int k = m->bit;
        const double x = fila.x(k);
        const int de = p.padreDelBit(hijo, k);
        const bool antes = BitAntesDeMutar(p, hijo, k);
        const bool despues = p.hijo(hijo).Cromosoma[k] != 0;
        const TTirada& t = m->tirada;
        const bool marcado = borrador != nullptr &&
                             std::find(borrador->cambian.begin(), borrador->cambian.end(), k) !=
                                 borrador->cambian.end();
        l.bit({x, kYAntes}, fila.separacion() * kLadoBit, antes, de, marcado);
        // Staggered where the draws stand too close to sit side by side.
        const double y = fila.separacion() >= 44 || k % 2 == 1 ? kYAzar : kYAzarBajo;
        const std::string azar =
            t.conAzar ? real(t.azar, sep, decimalesParaDistinguir(t.azar, pm)) : "—";
        if (borrador != nullptr) {
            l.texto({bajoElBit(x, azar, 12), y}, azar, 12, kTinta, Align::Center);
            continue;
        }
        l.texto({bajoElBit(x, azar, 12), y}, azar, 12, t.acierto ? kTinta : kGris, Align::Center,
                t.acierto);
        l.bit({x, kYDespues}, fila.separacion() * kLadoBit, despues, de, t.acierto);
        if (t.acierto) {
            cambian.push_back(k);
            const std::string cambio = unir({antes ? "1" : "0", "→", despues ? "1" : "0"});
            l.texto({bajoElBit(x, cambio, 14),
                     cambiosAlternos && k % 2 == 0 ? kYCambio + 18 : kYCambio},
                    cambio, 14, kTinta, Align::Center, true);
        }
        conAzar = conAzar && t.conAzar;
    }
    l.texto(kProMut, unir({"Pro Mut ", proMut}), 14, kTinta, Align::Right, true);
    if (borrador != nullptr) {
        RegionesDeBits(l, p.LongCad, kYAntes, fila);
        return {titulo, "", std::move(l).dibujo()};
    }
    std::string resultado = cambian.empty() ? "ningún bit cambia."
                            : cambian.size() == 1
                                ? unir({"cambia el bit ", lista(cambian), "."})
                                : unir({"cambian los bits ", lista(cambian), "."});
    std::string frase = conAzar ? unir({titulo, ": cada bit cambia si su azar no pasa de Pro Mut ",
                                        proMut, "; ", resultado})
                                : unir({titulo, ": Pro Mut es ", proMut,
                                        ", así que todos los bits cambian sin "
                                        "tirar azar."});
    return {titulo, frase, std::move(l).dibujo()};
}

// Narrow, each child is named above its row, which runs across the picture, and the legend
// stands in the middle.
TEtapa resultado(const TPulsacion& p, int ancho) {
    const bool corta = estrecho(ancho);
    const double kYHijo1 = corta ? 80 : 95, kYHijo2 = corta ? 182 : 185,
                 kYLeyenda = corta ? 252 : 265;
    // The legend's two marks.
    const double kXLeyenda1 = corta ? ancho / 2.0 - 110 : 160, kXLeyenda2 = kXLeyenda1 + 130;
    Lienzo l("Resultado", tamano(ancho, 0));
    const FilaDeBits fila = corta ? filaEstrecha(p.LongCad, kSeparacionResultado, ancho)
                                  : FilaDeBits(p.LongCad, kSeparacionResultado);
    for (int hijo = 1; hijo <= 2; ++hijo) {
        const double y = hijo == 1 ? kYHijo1 : kYHijo2;
        l.texto(corta ? PointF{kMargen, y - 36} : PointF{32, y}, unir({"Hijo ", intToText(hijo)}),
                16, kTinta, Align::Left, true);
        for (int k = 1; k <= p.LongCad; ++k) {
            const int de = p.padreDelBit(hijo, k);
            const double x = fila.x(k);
            l.texto({x, y}, p.hijo(hijo).Cromosoma[k] != 0 ? "1" : "0", 30,
                    de == 1 ? kRojoPadre1 : kAzulPadre2, Align::Center, true);
            l.marcaPadre({x, y + 30}, de);
        }
    }
    l.marcaPadre({kXLeyenda1, kYLeyenda}, 1);
    l.texto({kXLeyenda1 + 12, kYLeyenda}, "del padre 1", 13, kTinta);
    l.marcaPadre({kXLeyenda2, kYLeyenda}, 2);
    l.texto({kXLeyenda2 + 12, kYLeyenda}, "del padre 2", 13, kTinta);
    return {"Resultado",
            unir({"Resultado: hijo 1 = ", cromosoma(p.hijo1, p.LongCad),
                  " e hijo 2 = ", cromosoma(p.hijo2, p.LongCad),
                  ", como los muestra la ventana principal: en "
                  "rojo los bits del padre 1 (individuo ",
                  intToText(p.padre1), ") y en azul los del padre 2 (individuo ",
                  intToText(p.padre2), ")."}),
            std::move(l).dibujo()};
}

// The width a stage is drawn for: the designed one at most, kAnchoMinimoEtapa at least.
int anchoDeEtapa(int ancho) {
    return std::clamp(ancho, kAnchoMinimoEtapa, kTamDibujo.width);
}

}  // namespace

win::Drawing DibujoSinRespuesta(const TPulsacion& p, int numero, char32_t sep, int individuo,
                                const TBorrador& borrador, int ancho) {
    ancho = anchoDeEtapa(ancho);
    if (p.numero == 0) {
        return sinPulsacion(ancho).dibujo;
    }
    switch (numero) {
        case 1:
            return poblacion(p, sep, individuo, ancho).dibujo;
        case 3:
        case 4:
            return laRuleta(p, sep, &borrador, ancho).dibujo;
        case 5:
            return seCruzan(p, sep, false, ancho).dibujo;
        case 6:
            return elSitio(p, false, borrador.elegido, ancho).dibujo;
        case 7:
            return losHijos(p, &borrador, ancho).dibujo;
        case 8:
        case 9:
            return mutacion(p, numero - 7, sep, &borrador, ancho).dibujo;
        default:
            return Etapa(p, numero, sep, ancho).dibujo;
    }
}

TEtapa Etapa(const TPulsacion& p, int numero, char32_t sep, int ancho) {
    ancho = anchoDeEtapa(ancho);
    if (p.numero == 0) {
        return sinPulsacion(ancho);
    }
    switch (numero) {
        case 1:
            return poblacion(p, sep, 0, ancho);
        case 2:
            return laRuleta(p, sep, nullptr, ancho);
        case 3:
            return tiro(p, 1, sep, ancho);
        case 4:
            return tiro(p, 2, sep, ancho);
        case 5:
            return seCruzan(p, sep, true, ancho);
        case 6:
            return elSitio(p, true, 0, ancho);
        case 7:
            return losHijos(p, nullptr, ancho);
        case 8:
            return mutacion(p, 1, sep, nullptr, ancho);
        case 9:
            return mutacion(p, 2, sep, nullptr, ancho);
        default:
            return resultado(p, ancho);
    }
}

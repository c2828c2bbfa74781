/*
 * Turns the record of one press into ten illustrated stages, each a title, a Spanish sentence and
 * a drawing. Etapa picks a builder by number; the builder places marks on a Lienzo, words the
 * sentence from the same figures and hands over the finished shapes. The wheel stages rest on the
 * running fitness sums, which become angles in AnguloRuleta. The chromosome stages share pasoBits
 * and xBit, so that bits, cut and captions line up in the same columns. The record is only read,
 * so the stages can be built in any order. Individuals, bits, parents and children are counted
 * from 1.
 */
#include "Pasos.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "convert/NumberText.h"
#include "ui/Resultados.h"
#include "ui/Texto.h"

namespace {

using conv::intToText;
using win::Align;
using win::Color;
using win::PointF;
using win::Shape;

constexpr Color kTinta = Color::rgb(34, 34, 34);
constexpr Color kGris = Color::rgb(110, 110, 110);
constexpr Color kFondoRojo = Color::rgb(253, 226, 226);
constexpr Color kFondoAzul = Color::rgb(222, 230, 252);
constexpr Color kVerdeClaro = Color::rgb(205, 235, 197);
constexpr Color kGrisClaro = Color::rgb(224, 224, 224);
constexpr Color kMarca = Color::rgb(255, 214, 0);

// Ten colours apart from each other and from the parents' red and blue.
constexpr std::array<Color, 10> kColores{Color::rgb(242, 142, 43),  Color::rgb(89, 161, 79),
                                         Color::rgb(237, 201, 72),  Color::rgb(176, 122, 161),
                                         Color::rgb(118, 183, 178), Color::rgb(255, 157, 167),
                                         Color::rgb(156, 117, 95),  Color::rgb(186, 176, 172),
                                         Color::rgb(73, 152, 148),  Color::rgb(211, 114, 149)};

constexpr int kDecimales = 4;

// What the stages draw on: the shapes, and the few kinds of mark they are made of.
class Lienzo {
  public:
    explicit Lienzo(std::string_view titulo) {
        texto({10, 14}, titulo, 15, kTinta, Align::Left, true);
    }

    void texto(PointF en, std::string_view t, double tam, Color color, Align al = Align::Left,
               bool negrita = false) {
        formas_.push_back(Shape::label(en, t, tam, color, al, negrita));
    }
    void caja(PointF a, PointF b, std::optional<Color> relleno, std::optional<Color> borde = {},
              double ancho = 1.0) {
        formas_.push_back(Shape::rectangle(a, b, relleno, borde, ancho));
    }
    void linea(PointF a, PointF b, Color color, double ancho = 1.0) {
        formas_.push_back(Shape::line(a, b, color, ancho));
    }
    void poligono(std::vector<PointF> esquinas, Color relleno) {
        formas_.push_back(Shape::polygon(std::move(esquinas), relleno));
    }
    // Takes degrees clockwise from the top, as AnguloRuleta and Tramo give them, and fixes the
    // centre and radius so that the slices always form one wheel.
    void sector(double inicio, double ancho, Color relleno, std::optional<Color> borde,
                double grosor) {
        formas_.push_back(
            Shape::sector(kCentroRuleta, kRadioRuleta, inicio, ancho, relleno, borde, grosor));
    }
    void circulo(PointF centro, double radio, std::optional<Color> relleno,
                 std::optional<Color> borde = {}, double ancho = 1.0) {
        formas_.push_back(Shape::circle(centro, radio, relleno, borde, ancho));
    }

    // A bit in the mark of the parent it comes from: parent 1's a red square, parent 2's a
    // blue circle, so that it reads without colour too; marked, a thick yellow ring.
    void bit(PointF centro, double lado, bool valor, int padre, bool marcado = false) {
        // The yellow disc goes down first, and the parent's mark covers all but its rim. With 8
        // bits on the mutation stage the side is 28, so m is 14 and the disc's radius 21, just
        // beyond the square's corners at 19.8.
        const double m = lado / 2;
        const Color color = padre == 1 ? kRojoPadre1 : kAzulPadre2;
        if (marcado) {
            circulo(centro, m + 7, kMarca);
        }
        marcaPadre(centro, padre, m);
        texto(centro, valor ? "1" : "0", lado * 0.6, color, Align::Center, true);
    }
    // The parent's mark alone, small for a legend: a square for parent 1, a circle for 2.
    void marcaPadre(PointF centro, int padre, double medio = 6) {
        const Color color = padre == 1 ? kRojoPadre1 : kAzulPadre2;
        if (padre == 1) {
            caja({centro.x - medio, centro.y - medio}, {centro.x + medio, centro.y + medio},
                 kFondoRojo, color, 2.0);
        } else {
            circulo(centro, medio, kFondoAzul, color, 2.0);
        }
    }
    void muestra(PointF centro, int individuo) {
        caja({centro.x - 7, centro.y - 7}, {centro.x + 7, centro.y + 7}, ColorIndividuo(individuo),
             kGris);
    }

    // Moves the shapes out, leaving the canvas spent; hence it can be called only on an rvalue,
    // and the builders call it last.
    win::Drawing dibujo() && {
        return {.size = kTamDibujo, .background = win::kWhite, .shapes = std::move(formas_)};
    }

  private:
    // In drawing order: a later shape covers an earlier one, so backgrounds must be added before
    // the text that stands on them.
    std::vector<Shape> formas_;
};

// Returns a reference into the record, valid as long as the record is. Any value of cual other
// than 1 means parent 2.
const TIndividuo& padre(const TPulsacion& p, int cual) {
    return p.Poblacion[cual == 1 ? p.padre1 : p.padre2];
}

// A recorded site draw is the sign of a crossover. Code that dereferences azarSitio or shows
// SitioCruce as a cut asks this first.
bool cruzan(const TPulsacion& p) {
    return p.azarSitio.has_value();
}

// A child's bit before mutation: its parent's.
bool bitAntes(const TPulsacion& p, int hijo, int k) {
    // Crossing does not move bits along the chromosome, so the child's bit k is bit k of whichever
    // parent padreDelBit names.
    return padre(p, p.padreDelBit(hijo, k)).Cromosoma[k] != 0;
}

// "el bit 5", "los bits 5 y 6", "los bits 1 a 4".
std::string bits(int desde, int hasta) {
    if (desde == hasta) {
        return unir({"el bit ", intToText(desde)});
    }
    return unir(
        {"los bits ", intToText(desde), hasta == desde + 1 ? " y " : " a ", intToText(hasta)});
}

// "4", "4 y 8", "4, 8, 9 y 10".
std::string lista(const std::vector<int>& numeros) {
    std::string s;
    for (std::size_t i = 0; i < numeros.size(); ++i) {
        // The last number is joined with "y" and those between with a comma; the first gets
        // nothing before it, so a single number stands alone and an empty list gives empty text.
        s += i == 0 ? "" : i + 1 == numeros.size() ? " y " : ", ";
        s += intToText(numeros[i]);
    }
    return s;
}

// The horizontal step between two bits of a row, and the first bit's centre.
double pasoBits(const TPulsacion& p, double maximo) {
    // The row has 320 units to share: 10 bits stand 32 apart, while 5 bits would stand 64 apart
    // and are held to the given maximum. A length of zero counts as one, which avoids the division
    // by zero.
    return std::min(maximo, 320.0 / std::max(1, p.LongCad));
}

// Centres the row in the 320 units that begin at x = 150, so its middle is at 310 for any length.
// With 6 bits and a step of 40, 80 units are left over and 40 go before the row: bit 1 is at 150 +
// 20 + 40 = 210 and bit 6 at 410.
double xBit(const TPulsacion& p, double paso, int k) {
    return 150.0 + paso * (k - 0.5) + (320.0 - paso * p.LongCad) / 2;
}

// The step is passed in, not worked out here, because the rows of a stage and its cut must use the
// same one. The marks take 0.8 of it, which leaves a gap between bits.
void filaDePadre(Lienzo& l, const TPulsacion& p, int cual, double y, double paso) {
    l.marcaPadre({20, y - 8}, cual);
    l.texto({32, y - 8}, unir({"Padre ", intToText(cual)}), 15, kTinta, Align::Left, true);
    l.muestra({38, y + 12}, cual == 1 ? p.padre1 : p.padre2);
    l.texto({50, y + 12}, unir({"individuo ", intToText(cual == 1 ? p.padre1 : p.padre2)}), 13,
            kGris);
    for (int k = 1; k <= p.LongCad; ++k) {
        l.bit({xBit(p, paso, k), y}, paso * 0.8, padre(p, cual).Cromosoma[k] != 0, cual);
    }
}

// Shows either the child's final bits or, with mutado false, those it inherited. The mark tells
// the parent of origin in both cases, so a mutation would change the digit and not the colour.
void filaDeHijo(Lienzo& l, const TPulsacion& p, int hijo, double y, double paso, bool mutado) {
    l.texto({32, y}, unir({"Hijo ", intToText(hijo)}), 15, kTinta, Align::Left, true);
    for (int k = 1; k <= p.LongCad; ++k) {
        const bool valor = mutado ? p.hijo(hijo).Cromosoma[k] != 0 : bitAntes(p, hijo, k);
        l.bit({xBit(p, paso, k), y}, paso * 0.8, valor, p.padreDelBit(hijo, k));
    }
}

// The cut after the site's bit, across the rows from top to bottom.
void corte(Lienzo& l, const TPulsacion& p, double paso, double arriba, double abajo) {
    if (!cruzan(p)) {
        return;
    }
    // Half a step past the centre of the site's bit is the middle of the gap before the next one.
    // With 6 bits, a step of 40 and site 3, that is 290 + 20 = 310.
    const double x = xBit(p, paso, p.SitioCruce) + paso / 2;
    l.linea({x, arriba}, {x, abajo}, kTinta, 3.0);
    l.texto({x, arriba - 9}, unir({"corte tras el bit ", intToText(p.SitioCruce)}), 13, kTinta,
            Align::Center, true);
}

// Where each slice starts and ends, as fitness sums.
std::vector<double> sumas(const TPulsacion& p) {
    // The leading zero gives NumInd + 1 entries, so individual i runs from s[i - 1] to s[i].
    // Fitnesses 4, 1 and 9 give 0, 4, 5, 14.
    std::vector<double> s{0.0};
    for (int i = 1; i <= p.NumInd; ++i) {
        s.push_back(s.back() + static_cast<double>(p.Poblacion[i].Fitness));
    }
    return s;
}

double radianes(double grados) {
    return grados * std::numbers::pi / 180.0;
}

// A point on the wheel by degrees clockwise from the top. Since y grows downwards the cosine is
// subtracted: 0 degrees is straight up and 90 is to the right.
PointF enRueda(double angulo, double radio) {
    return {kCentroRuleta.x + radio * std::sin(radianes(angulo)),
            kCentroRuleta.y - radio * std::cos(radianes(angulo))};
}

// Used both to draw the numbers and to judge whether they fit, so the two cannot disagree.
constexpr double kTamNumero = 14.0;

// An individual's slice of the wheel, in degrees.
struct Tramo {
    int individuo;
    double inicio, ancho;

    // Whether its number fits inside it, on the arc where the numbers stand.
    bool cabeNumero() const {
        // The length of the slice's arc at 0.7 of the radius, which is where numeroDelTramo puts
        // the number.
        const double arco = kRadioRuleta * 0.7 * radianes(ancho);
        // A digit is taken to be 0.6 of the font size wide, 8.4 units here. With the margin of 1.6
        // below, one digit needs an arc of 13.44 and two digits 26.88.
        const double numero = 0.6 * kTamNumero * (individuo >= 10 ? 2 : 1);
        return arco >= numero * 1.6;
    }
};

std::vector<Tramo> tramos(const TPulsacion& p) {
    const std::vector<double> s = sumas(p);
    std::vector<Tramo> t;
    for (int i = 1; i <= p.NumInd; ++i) {
        // Both edges come from the running sums, so each slice begins exactly where the one before
        // it ends. An individual with fitness 0 still gets an entry, of width 0, which keeps
        // individual i at position i - 1.
        const double inicio = AnguloRuleta(p, s[i - 1]);
        t.push_back({i, inicio, AnguloRuleta(p, s[i]) - inicio});
    }
    return t;
}

// Uses the same test as the drawing, so the sentence names exactly the individuals whose number is
// missing from the wheel.
std::vector<int> tramosEstrechos(const TPulsacion& p) {
    std::vector<int> estrechos;
    for (const Tramo& t : tramos(p)) {
        if (!t.cabeNumero()) {
            estrechos.push_back(t.individuo);
        }
    }
    return estrechos;
}

// The slice, outlined; its number, where it fits.
void dibujarTramo(Lienzo& l, const Tramo& t, Color borde, double grosor) {
    l.sector(t.inicio, t.ancho, ColorIndividuo(t.individuo), borde, grosor);
}

void numeroDelTramo(Lienzo& l, const Tramo& t) {
    if (t.cabeNumero()) {
        l.texto(enRueda(t.inicio + t.ancho / 2, kRadioRuleta * 0.7), intToText(t.individuo),
                kTamNumero, kTinta, Align::Center, true);
    }
}

// The wheel: the slices, then their numbers over them; the chosen individual's slice, if any,
// drawn again on top, outlined thick.
void ruleta(Lienzo& l, const TPulsacion& p, int elegido) {
    // Without a positive sum there are no slices to divide the wheel into, so a plain grey disc
    // stands in for them. Written as a negation, the test also catches a sum that is not a number.
    if (!(p.SumaFitness > 0.0f)) {
        l.circulo(kCentroRuleta, kRadioRuleta, kGrisClaro, kGris);
        return;
    }
    const std::vector<Tramo> t = tramos(p);
    for (const Tramo& cada : t) {
        dibujarTramo(l, cada, win::kWhite, 1.0);
    }
    // A second pass, because a slice drawn after a number could cover part of it.
    for (const Tramo& cada : t) {
        numeroDelTramo(l, cada);
    }
    // Zero means nobody is chosen. Drawing the slice again hides its number, which therefore has
    // to be drawn again too.
    if (elegido >= 1 && elegido <= static_cast<int>(t.size())) {
        dibujarTramo(l, t[elegido - 1], kTinta, 3.0);
        numeroDelTramo(l, t[elegido - 1]);
    }
}

TEtapa sinPulsacion() {
    Lienzo l("Paso a paso");
    l.texto({240, 145}, kSinPulsacion, 18, kGris, Align::Center);
    return {
        "Paso a paso",
        unir({kSinPulsacion, " Pulse «Correr» en la ventana principal y sus pasos se verán aquí."}),
        std::move(l).dibujo()};
}

TEtapa poblacion(const TPulsacion& p, char32_t sep) {
    Lienzo l("La población");
    double maximo = 0.0;
    for (int i = 1; i <= p.NumInd; ++i) {
        maximo = std::max(maximo, static_cast<double>(p.Poblacion[i].Fitness));
    }
    l.texto({36, 34}, "Ind.", 12, kGris, Align::Right);
    l.texto({58, 34}, "Cromosoma", 12, kGris);
    l.texto({205, 34}, "Fitness", 12, kGris, Align::Right);
    for (int i = 1; i <= p.NumInd; ++i) {
        // Rows stand 22 apart, so ten of them end at y = 255, clear of the sum at 280.
        const double y = 57.0 + (i - 1) * 22.0;
        const double f = p.Poblacion[i].Fitness;
        l.texto({30, y}, intToText(i), 14, kTinta, Align::Right, true);
        l.muestra({42, y}, i);
        l.texto({58, y}, cromosoma(p.Poblacion[i], p.LongCad), 14, kTinta);
        l.texto({205, y}, conv::realToRoundedText(f, kDecimales, sep), 14, kTinta, Align::Right);
        // The greatest fitness gets the full 255 units and the others their proportion: 25 against
        // a maximum of 100 gives 63.75. A maximum of zero draws no bars and is never divided by.
        if (maximo > 0.0 && f > 0.0) {
            l.caja({215, y - 7}, {215 + 255 * f / maximo, y + 7}, ColorIndividuo(i));
        }
    }
    const std::string suma = conv::realToRoundedText(p.SumaFitness, kDecimales, sep);
    l.texto({470, 280}, unir({"Suma Fitness = ", suma}), 14, kTinta, Align::Right, true);
    return {"La población",
            unir({"La población: ", intToText(p.NumInd),
                  " individuos al azar, cada uno con un cromosoma de ", intToText(p.LongCad),
                  " bits. Su fitness es el cuadrado de su valor, y su barra es tan larga como "
                  "él. Suma Fitness = ",
                  suma, "."}),
            std::move(l).dibujo()};
}

TEtapa laRuleta(const TPulsacion& p, char32_t sep) {
    Lienzo l("La ruleta");
    ruleta(l, p, 0);
    l.texto({342, 34}, "Ind.", 12, kGris, Align::Right);
    l.texto({470, 34}, "Parte", 12, kGris, Align::Right);
    for (int i = 1; i <= p.NumInd; ++i) {
        const double y = 55.0 + (i - 1) * 22.0;
        // The share in percent, by the same sum that sets the slices' angles: fitness 5 out of 20
        // is 25 % here and 90 degrees on the wheel. With no positive sum everybody shows 0.
        const double parte =
            p.SumaFitness > 0.0f ? 100.0 * p.Poblacion[i].Fitness / p.SumaFitness : 0.0;
        l.muestra({308, y}, i);
        l.texto({342, y}, intToText(i), 14, kTinta, Align::Right, true);
        l.texto({470, y}, unir({conv::realToRoundedText(parte, 1, sep), " %"}), 14, kTinta,
                Align::Right);
    }
    const std::string suma = conv::realToRoundedText(p.SumaFitness, kDecimales, sep);
    std::string frase =
        unir({"La ruleta: cada individuo ocupa un tramo tan ancho como su parte de Suma Fitness (",
              suma, "), empezando arriba y en el sentido de las agujas del reloj."});
    // Replaces the whole sentence instead of adding to it, since it speaks of slices that are not
    // there. It also keeps the note on narrow slices out, as every slice would then have width 0.
    if (!(p.SumaFitness > 0.0f)) {
        frase =
            "La ruleta: Suma Fitness es 0, así que no hay tramos: cada tiro se queda en el "
            "individuo 1.";
    } else if (const std::vector<int> estrechos = tramosEstrechos(p); estrechos.size() == 1) {
        frase += unir({" El tramo del individuo ", lista(estrechos),
                       " es demasiado estrecho para llevar su número."});
    } else if (!estrechos.empty()) {
        // The list made in the condition above is still in scope here, and at this point holds two
        // or more individuals.
        frase += unir({" Los tramos de los individuos ", lista(estrechos),
                       " son demasiado estrechos para llevar su número."});
    }
    return {"La ruleta", frase, std::move(l).dibujo()};
}

TEtapa tiro(const TPulsacion& p, int cual, char32_t sep) {
    const std::string_view titulo = cual == 1 ? "Primer tiro" : "Segundo tiro";
    Lienzo l(titulo);
    // A record with fewer selections than asked for gives a default one instead of a read past the
    // end.
    const TSeleccion sel =
        cual <= static_cast<int>(p.selecciones.size()) ? p.selecciones[cual - 1] : TSeleccion{};
    ruleta(l, p, p.SumaFitness > 0.0f ? sel.individuo : 0);
    // The draw is a fraction of a full turn, so 0.25 points at 90 degrees. The target is that same
    // fraction of the fitness sum, which is why the pointer and the chosen slice agree.
    const double angulo = 360.0 * sel.azar;
    const double a = radianes(angulo);
    const PointF punta = enRueda(angulo, kRadioRuleta + 1);
    const PointF base = enRueda(angulo, kRadioRuleta + 22);
    // Perpendicular to the radius, so the base of the pointer lies across it, 18 units wide, at
    // whatever angle; the tip stays one unit outside the rim.
    const PointF lado{9 * std::cos(a), 9 * std::sin(a)};
    l.poligono({punta, {base.x + lado.x, base.y + lado.y}, {base.x - lado.x, base.y - lado.y}},
               kTinta);
    const auto real = [sep](double v) { return conv::realToRoundedText(v, kDecimales, sep); };
    const std::string suma = real(p.SumaFitness);
    l.texto({300, 60}, unir({"Tiro ", intToText(cual)}), 18, kTinta, Align::Left, true);
    l.texto({300, 95}, unir({"azar = ", real(sel.azar)}), 16, kTinta);
    l.texto({300, 125}, unir({"× ", suma, " = ", real(sel.objetivo)}), 16, kTinta);
    l.muestra({308, 165}, sel.individuo);
    l.texto({322, 165}, unir({"individuo ", intToText(sel.individuo)}), 18, kTinta, Align::Left,
            true);
    const std::vector<double> s = sumas(p);
    // Keeps both lookups in the sums within range when there is at least one individual, even if
    // the recorded one lies outside 1 to NumInd.
    const int i = std::clamp(sel.individuo, 1, std::max(1, p.NumInd));
    return {
        std::string(titulo),
        unir({titulo, ": azar ", real(sel.azar), " × Suma Fitness ", suma, " = ",
              real(sel.objetivo), ", que cae en el tramo del individuo ", intToText(sel.individuo),
              " (de ", real(s[i - 1]), " a ", real(s[i]), "): el padre ", intToText(cual),
              " es el individuo ", intToText(sel.individuo), "."}),
        std::move(l).dibujo()};
}

TEtapa seCruzan(const TPulsacion& p, char32_t sep) {
    Lienzo l("¿Se cruzan?");
    // Places a probability on the bar from 40 to 440: 0.6 falls at 280. Values outside 0 to 1 stop
    // at the ends, so the drawing stays within the bar while the text keeps the real figure.
    const auto x = [](double v) { return 40.0 + 400.0 * std::clamp(v, 0.0, 1.0); };
    const double pc = p.ProbCruce;
    const auto real = [sep](double v) { return conv::realToRoundedText(v, kDecimales, sep); };
    const std::string proCruce = real(pc);
    l.caja({x(0), 138}, {x(pc), 162}, kVerdeClaro);
    l.caja({x(pc), 138}, {x(1), 162}, kGrisClaro);
    l.caja({x(0), 138}, {x(1), 162}, std::nullopt, kGris);
    // Each half is labelled only where it has room; 0.15 of the bar is 60 units.
    if (pc > 0.15) {
        l.texto({(x(0) + x(pc)) / 2, 150}, "se cruzan", 13, kTinta, Align::Center);
    }
    if (pc < 0.85) {
        l.texto({(x(pc) + x(1)) / 2, 150}, "no se cruzan", 13, kTinta, Align::Center);
    }
    l.texto({x(0) - 6, 150}, "0", 14, kTinta, Align::Right);
    l.texto({x(1) + 6, 150}, "1", 14, kTinta);
    l.linea({x(pc), 122}, {x(pc), 170}, kTinta, 2.0);
    l.texto({x(pc), 110}, unir({"Pro Cruce ", proCruce}), 14, kTinta, Align::Center, true);
    const TTirada& t = p.tiradaCruce;
    std::string decision;
    // A decision made without a draw has no pointer to show. With one, a draw of 0.3 against 0.6
    // puts the pointer at 160, inside the green part that ends at 280.
    if (t.conAzar) {
        const double xa = x(t.azar);
        l.poligono({{xa, 164}, {xa - 9, 182}, {xa + 9, 182}}, kTinta);
        l.texto({xa, 196}, unir({"azar ", real(t.azar)}), 14, kTinta, Align::Center, true);
        // The sign follows the recorded outcome instead of comparing the figures again, so it
        // agrees with the decision even when both round to the same four decimals.
        decision = unir({"azar ", real(t.azar), t.acierto ? " ≤ " : " > ", "Pro Cruce ", proCruce,
                         ": ", t.acierto ? "se cruzan." : "no se cruzan."});
    } else {
        decision = unir({"Pro Cruce es ", proCruce, ": se cruzan sin tirar azar."});
    }
    l.texto({240, 245}, t.acierto ? "Se cruzan" : "No se cruzan", 22, kTinta, Align::Center, true);
    return {"¿Se cruzan?",
            unir({"¿Se cruzan? Se cruzan si el azar no pasa de Pro Cruce: ", decision}),
            std::move(l).dibujo()};
}

TEtapa elSitio(const TPulsacion& p) {
    Lienzo l("El sitio");
    const double paso = pasoBits(p, 48);
    filaDePadre(l, p, 1, 100, paso);
    filaDePadre(l, p, 2, 180, paso);
    corte(l, p, paso, 62, 215);
    std::string frase;
    if (cruzan(p)) {
        // The optional may be read here because cruzan has just found it set.
        const std::string azar = intToText(static_cast<std::int32_t>(*p.azarSitio));
        l.texto({310, 250}, unir({"azar entero ", azar, " + 1 = sitio ", intToText(p.SitioCruce)}),
                15, kTinta, Align::Center, true);
        // For 10 bits the sentence gives draws from 0 to 7, and so sites from 1 to 8. The lower
        // limit of 0 keeps a chromosome of fewer than 3 bits from showing a negative range.
        frase = unir({"El sitio: azar entero ", azar, " (de 0 a ",
                      intToText(std::max(0, p.LongCad - 3)), ") + 1 = ", intToText(p.SitioCruce),
                      ": el corte cae después del bit ", intToText(p.SitioCruce),
                      ". Padre 1 en rojo y en cuadrados, padre 2 en azul y en círculos."});
    } else {
        l.texto({310, 250}, "sin cruce, no hay corte", 15, kTinta, Align::Center, true);
        frase =
            "El sitio: como no se cruzan, no hay corte: los hijos copian a sus padres, el "
            "hijo 1 al padre 1 y el hijo 2 al padre 2.";
    }
    return {"El sitio", frase, std::move(l).dibujo()};
}

TEtapa losHijos(const TPulsacion& p) {
    Lienzo l("Los hijos");
    const double paso = pasoBits(p, 40);
    // Four rows share this drawing, so the step is held to 34. The rows and the cut must all get
    // the same value, or the line would miss the gap between bits.
    filaDePadre(l, p, 1, 60, std::min(paso, 34.0));
    filaDePadre(l, p, 2, 112, std::min(paso, 34.0));
    // The children are shown as inherited, before mutation, which has its own stages later.
    filaDeHijo(l, p, 1, 190, std::min(paso, 34.0), false);
    filaDeHijo(l, p, 2, 242, std::min(paso, 34.0), false);
    corte(l, p, std::min(paso, 34.0), 36, 264);
    std::string frase;
    if (cruzan(p)) {
        const int s = p.SitioCruce;
        // With 10 bits and site 4, child 1 takes "los bits 1 a 4" from parent 1 and "los bits 5 a
        // 10" from parent 2. At site 1 the first part reads "el bit 1".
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

TEtapa mutacion(const TPulsacion& p, int hijo, char32_t sep) {
    const std::string titulo = unir({"Mutación del hijo ", intToText(hijo)});
    Lienzo l(titulo);
    const double paso = pasoBits(p, 48);
    const auto real = [sep](double v) { return conv::realToRoundedText(v, kDecimales, sep); };
    const std::string proMut = real(p.ProbMut);
    l.texto({10, 70}, "antes", 14, kGris);
    l.texto({10, 122}, "azar", 14, kGris);
    l.texto({10, 190}, "después", 14, kGris);
    std::vector<int> cambian;
    bool conAzar = true;
    for (const TMutacion& m : p.mutaciones) {
        // The record holds both children's mutations in one list, so the other child's are passed
        // over, as are bit numbers that would index outside the chromosome in use.
        if (m.hijo != hijo || m.bit < 1 || m.bit > p.LongCad) {
            continue;
        }
        const int k = m.bit;
        const double x = xBit(p, paso, k);
        const int de = p.padreDelBit(hijo, k);
        const bool antes = bitAntes(p, hijo, k);
        // The final bit comes from the recorded child and the earlier one from its parent, so the
        // two rows are read from different places and not worked out from each other.
        const bool despues = p.hijo(hijo).Cromosoma[k] != 0;
        l.bit({x, 70}, paso * 0.7, antes, de);
        // Staggered where the draws stand too close to sit side by side.
        const double y = paso >= 44 || k % 2 == 1 ? 122.0 : 140.0;
        // A dash stands for a bit decided without a draw. From 8 bits on the step is 40 or less,
        // so the draws of even bits sit 18 units lower than those of odd ones.
        l.texto({x, y}, m.tirada.conAzar ? real(m.tirada.azar) : "—", 12,
                m.tirada.acierto ? kTinta : kGris, Align::Center, m.tirada.acierto);
        l.bit({x, 190}, paso * 0.7, despues, de, m.tirada.acierto);
        if (m.tirada.acierto) {
            cambian.push_back(k);
            l.texto({x, 232}, unir({antes ? "1" : "0", "→", despues ? "1" : "0"}), 14, kTinta,
                    Align::Center, true);
        }
        // Stays true only while each of this child's bits had a draw; one without is enough to
        // choose the sentence that says they all change.
        conAzar = conAzar && m.tirada.conAzar;
    }
    l.texto({470, 270}, unir({"Pro Mut ", proMut}), 14, kTinta, Align::Right, true);
    // Three wordings, for no bit, one bit and several, because the Spanish verb and noun change
    // with the number.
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

// Shows the bits after mutation, yet coloured by the parent they came from, so a mutated bit may
// differ from that parent's. The mark beneath each digit repeats the parent as a shape.
TEtapa resultado(const TPulsacion& p) {
    Lienzo l("Resultado");
    const double paso = pasoBits(p, 40);
    for (int hijo = 1; hijo <= 2; ++hijo) {
        const double y = hijo == 1 ? 95.0 : 185.0;
        l.texto({32, y}, unir({"Hijo ", intToText(hijo)}), 16, kTinta, Align::Left, true);
        for (int k = 1; k <= p.LongCad; ++k) {
            const int de = p.padreDelBit(hijo, k);
            const double x = xBit(p, paso, k);
            l.texto({x, y}, p.hijo(hijo).Cromosoma[k] != 0 ? "1" : "0", 30,
                    de == 1 ? kRojoPadre1 : kAzulPadre2, Align::Center, true);
            l.marcaPadre({x, y + 30}, de);
        }
    }
    l.marcaPadre({160, 265}, 1);
    l.texto({172, 265}, "del padre 1", 13, kTinta);
    l.marcaPadre({290, 265}, 2);
    l.texto({302, 265}, "del padre 2", 13, kTinta);
    return {"Resultado",
            unir({"Resultado: hijo 1 = ", cromosoma(p.hijo1, p.LongCad),
                  " e hijo 2 = ", cromosoma(p.hijo2, p.LongCad),
                  ", como los muestra la ventana principal: en "
                  "rojo los bits del padre 1 (individuo ",
                  intToText(p.padre1), ") y en azul los del padre 2 (individuo ",
                  intToText(p.padre2), ")."}),
            std::move(l).dibujo()};
}

}  // namespace

win::Color ColorIndividuo(int individuo) {
    // Numbers outside 1 to 10 take the nearest end of the table, so 0 gets the first colour and 12
    // shares the tenth.
    return kColores[static_cast<std::size_t>(std::clamp(individuo, 1, 10) - 1)];
}

// Converts a running fitness sum into degrees: 5 out of a total of 20 is 90. Without a positive
// total everything stands at 0, which avoids dividing by zero.
double AnguloRuleta(const TPulsacion& p, double suma) {
    return p.SumaFitness > 0.0f ? 360.0 * suma / static_cast<double>(p.SumaFitness) : 0.0;
}

TEtapa Etapa(const TPulsacion& p, int numero, char32_t sep) {
    // This is the number of the press, not of the stage. TGrabadora counts presses from 1, so 0
    // marks a record that no press has filled, and no stage may read it.
    if (p.numero == 0) {
        return sinPulsacion();
    }
    switch (numero) {
        case 1:
            return poblacion(p, sep);
        case 2:
            return laRuleta(p, sep);
        case 3:
            return tiro(p, 1, sep);
        case 4:
            return tiro(p, 2, sep);
        case 5:
            return seCruzan(p, sep);
        case 6:
            return elSitio(p);
        case 7:
            return losHijos(p);
        case 8:
            return mutacion(p, 1, sep);
        case 9:
            return mutacion(p, 2, sep);
        // Stage 10, and also where any number outside 1 to 9 ends up.
        default:
            return resultado(p);
    }
}

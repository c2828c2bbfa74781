// The ten stages, each built from the record of the press on the drawing vocabulary
// (Lienzo), the rows of bits (FilaDeBits) and the wheel (Ruleta).
#include "Pasos.h"

#include <algorithm>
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

bool cruzan(const TPulsacion& p) {
    return p.azarSitio.has_value();
}

TEtapa sinPulsacion() {
    Lienzo l("Paso a paso");
    l.texto({kTamDibujo.width / 2.0, 145}, kSinPulsacion, 18, kGris, Align::Center);
    return {
        "Paso a paso",
        unir({kSinPulsacion, " Pulse «Correr» en la ventana principal y sus pasos se verán aquí."}),
        std::move(l).dibujo()};
}

// With oculto, that individual's fitness and bar and the sum stand unknown: "?".
TEtapa poblacion(const TPulsacion& p, char32_t sep, int oculto = 0) {
    // The table's columns: number, sample, chromosome, fitness, and the bar after it.
    constexpr double kXNumero = 30, kXMuestra = 42, kXCromosoma = 58, kXFitness = 205;
    constexpr double kXBarra = 215, kAnchoBarra = 255, kYPrimera = 57;
    Lienzo l("La población");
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
    l.texto({470, 280}, unir({"Suma Fitness = ", oculto != 0 ? "?" : suma}), 14, kTinta,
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
    if (individuos.empty()) {
        return {};
    }
    std::string frase =
        individuos.size() == 1
            ? unir({" El individuo ", lista(individuos),
                    " tiene fitness 0: no tiene tramo, así que ningún tiro lo elige."})
            : unir({" Los individuos ", lista(individuos),
                    " tienen fitness 0: no tienen tramo, así que ningún tiro los elige."});
    if (individuos.front() == 1) {
        frase += " Solo un azar de exactamente 0 se queda en el individuo 1.";
    }
    return frase;
}

// Asked about a throw (borrador given), each row of the table is a target a finger's width
// tall for its individual, as its slice is, however thin the slice: the one chosen is marked
// in both.
TEtapa laRuleta(const TPulsacion& p, char32_t sep, const TBorrador* borrador = nullptr) {
    constexpr double kXMuestra = 308, kXNumero = 342, kXParte = 470, kYPrimera = 47;
    constexpr double kAltoFilaRuleta = 24, kXFila = 294;
    Lienzo l("La ruleta");
    const int elegido = borrador != nullptr ? borrador->elegido : 0;
    DibujarRuleta(l, p, p.SumaFitness > 0.0f ? elegido : 0);
    l.texto({kXNumero, kYPrimera - 21}, "Ind.", 12, kGris, Align::Right);
    l.texto({kXParte, kYPrimera - 21}, "Parte", 12, kGris, Align::Right);
    for (int i = 1; i <= p.NumInd; ++i) {
        const double y = kYPrimera + (i - 1) * kAltoFilaRuleta;
        const double parte =
            p.SumaFitness > 0.0f ? 100.0 * p.Poblacion[i].Fitness / p.SumaFitness : 0.0;
        if (i == elegido) {
            l.caja({kXFila, y - kAltoFilaRuleta / 2 + 1},
                   {kTamDibujo.width - 4.0, y + kAltoFilaRuleta / 2 - 1}, kFondoElegido, kTinta,
                   2.0);
        }
        l.muestra({kXMuestra, y}, i);
        l.texto({kXNumero, y}, intToText(i), 14, kTinta, Align::Right, true);
        l.texto({kXParte, y}, unir({real(parte, sep, 1), " %"}), 14, kTinta, Align::Right);
        if (borrador != nullptr) {
            l.region(NombreDeTramo(i),
                     win::Shape::rectangle({kXFila, y - kAltoFilaRuleta / 2},
                                           {kTamDibujo.width - 4.0, y + kAltoFilaRuleta / 2}, {}));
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

TEtapa tiro(const TPulsacion& p, int cual, char32_t sep) {
    const std::string_view titulo = cual == 1 ? "Primer tiro" : "Segundo tiro";
    Lienzo l(titulo);
    const TSeleccion sel =
        cual <= static_cast<int>(p.selecciones.size()) ? p.selecciones[cual - 1] : TSeleccion{};
    const bool hayRuleta = p.SumaFitness > 0.0f;
    DibujarRuleta(l, p, hayRuleta ? sel.individuo : 0);
    const std::string suma = real(p.SumaFitness, sep);
    const std::string individuo = intToText(sel.individuo);
    const std::string padre = unir({"el padre ", intToText(cual), " es el individuo ", individuo});
    if (!hayRuleta) {
        // Selection still takes its draw, but with no slices it decides nothing.
        l.texto(kCentroRuleta, "sin tramos", 16, kGris, Align::Center, true);
        l.texto({kXColumna, 60}, unir({"Tiro ", intToText(cual)}), 18, kTinta, Align::Left, true);
        l.texto({kXColumna, 95}, unir({"azar = ", real(sel.azar, sep)}), 16, kTinta);
        l.texto({kXColumna, 125}, "no decide nada", 16, kGris);
        l.muestra({kXColumna + 8, 165}, sel.individuo);
        l.texto({kXColumna + 22, 165}, unir({"individuo ", individuo}), 18, kTinta, Align::Left,
                true);
        return {std::string(titulo),
                unir({titulo, ": Suma Fitness es 0, así que no hay tramos: el azar ",
                      real(sel.azar, sep), " no decide nada y el tiro se queda en el individuo ",
                      individuo, ": ", padre, "."}),
                std::move(l).dibujo()};
    }
    DibujarPuntero(l, 360.0 * sel.azar);
    const Tramo tramo = TramoElegido(p, sel.individuo);
    const int d = DecimalesDelObjetivo(sel.objetivo, tramo);
    const std::string objetivo = real(sel.objetivo, sep, d);
    // The draw with the digits its product needs to add up as written, or the product marked.
    const TFactor azar = factor(sel.azar, p.SumaFitness, sel.objetivo, d, sep);
    l.texto({kXColumna, 60}, unir({"Tiro ", intToText(cual)}), 18, kTinta, Align::Left, true);
    l.texto({kXColumna, 95}, unir({"azar = ", azar.texto}), 16, kTinta);
    l.texto({kXColumna, 125}, unir({"× ", suma, azar.igual, objetivo}), 16, kTinta);
    l.muestra({kXColumna + 8, 165}, sel.individuo);
    l.texto({kXColumna + 22, 165}, unir({"individuo ", individuo}), 18, kTinta, Align::Left, true);
    const std::string extremos = Extremos(tramo, sep, d);
    return {std::string(titulo),
            unir({titulo, ": azar ", azar.texto, " × Suma Fitness ", suma, azar.igual, objetivo,
                  ", que cae en el tramo del individuo ", individuo, " (", extremos, "): ", padre,
                  "."}),
            std::move(l).dibujo()};
}

// Unanswered, the scale and Pro Cruce alone: neither the draw's place nor the decision.
TEtapa seCruzan(const TPulsacion& p, char32_t sep, bool respondida = true) {
    // The scale from 0 to 1, across the picture.
    constexpr double kX0 = 40, kAnchoEscala = 400, kArriba = 138, kAbajo = 162;
    Lienzo l("¿Se cruzan?");
    const auto x = [](double v) { return kX0 + kAnchoEscala * std::clamp(v, 0.0, 1.0); };
    const double pc = p.ProbCruce;
    const TTirada& t = p.tiradaCruce;
    const int d = t.conAzar ? decimalesParaDistinguir(t.azar, pc) : kDecimales;
    const std::string proCruce = real(pc, sep, d);
    const double medio = (kArriba + kAbajo) / 2;
    l.caja({x(0), kArriba}, {x(pc), kAbajo}, kVerdeClaro);
    l.caja({x(pc), kArriba}, {x(1), kAbajo}, kGrisClaro);
    l.caja({x(0), kArriba}, {x(1), kAbajo}, std::nullopt, kGris);
    if (pc > 0.15) {
        l.texto({(x(0) + x(pc)) / 2, medio}, "se cruzan", 13, kTinta, Align::Center);
    }
    if (pc < 0.85) {
        l.texto({(x(pc) + x(1)) / 2, medio}, "no se cruzan", 13, kTinta, Align::Center);
    }
    l.texto({x(0) - 6, medio}, "0", 14, kTinta, Align::Right);
    l.texto({x(1) + 6, medio}, "1", 14, kTinta);
    l.linea({x(pc), kArriba - 16}, {x(pc), kAbajo + 8}, kTinta, 2.0);
    l.texto({x(pc), kArriba - 28}, unir({"Pro Cruce ", proCruce}), 14, kTinta, Align::Center, true);
    std::string decision;
    if (!respondida) {
        return {"¿Se cruzan?", "", std::move(l).dibujo()};
    }
    if (t.conAzar) {
        const double xa = x(t.azar);
        const std::string azar = real(t.azar, sep, d);
        l.poligono({{xa, kAbajo + 2}, {xa - 9, kAbajo + 20}, {xa + 9, kAbajo + 20}}, kTinta);
        l.texto({xa, kAbajo + 34}, unir({"azar ", azar}), 14, kTinta, Align::Center, true);
        decision = unir({"azar ", azar, t.acierto ? " ≤ " : " > ", "Pro Cruce ", proCruce, ": ",
                         t.acierto ? "se cruzan." : "no se cruzan."});
    } else {
        decision = unir({"Pro Cruce es ", proCruce, ": se cruzan sin tirar azar."});
    }
    l.texto({kTamDibujo.width / 2.0, 245}, t.acierto ? "Se cruzan" : "No se cruzan", 22, kTinta,
            Align::Center, true);
    return {"¿Se cruzan?",
            unir({"¿Se cruzan? Se cruzan si el azar no pasa de Pro Cruce: ", decision}),
            std::move(l).dibujo()};
}

// Unanswered, the parents without the cut, each gap between their bits a region.
TEtapa elSitio(const TPulsacion& p, bool respondida = true, int elegido = 0) {
    constexpr double kYPadre1 = 100, kYPadre2 = 180;
    constexpr PointF kCuenta{310, 250};
    Lienzo l("El sitio");
    const FilaDeBits fila(p.LongCad, kSeparacionDosFilas);
    DibujarPadre(l, p, 1, kYPadre1, fila);
    DibujarPadre(l, p, 2, kYPadre2, fila);
    if (!respondida) {
        if (elegido >= 1 && elegido <= UltimoSitio(p.LongCad)) {  // chosen, not yet checked
            const double x = fila.xCorte(elegido);
            l.linea({x, kYPadre1 - 38}, {x, kYPadre2 + 35}, kTinta, 3.0);
            l.texto({x, kYPadre1 - 47}, unir({"¿tras el bit ", intToText(elegido), "?"}), 13,
                    kTinta, Align::Center, true);
        }
        RegionesDeCorte(l, p.LongCad, fila, kYPadre1 - 38, kYPadre2 + 35);
        return {"El sitio", "", std::move(l).dibujo()};
    }
    DibujarCorte(l, p, fila, kYPadre1 - 38, kYPadre2 + 35);
    std::string frase;
    if (cruzan(p)) {
        const std::string azar = intToText(static_cast<std::int32_t>(*p.azarSitio));
        l.texto(kCuenta, unir({"azar entero ", azar, " + 1 = sitio ", intToText(p.SitioCruce)}), 15,
                kTinta, Align::Center, true);
        frase = unir({"El sitio: azar entero ", azar, " (de 0 a ",
                      intToText(std::max(0, p.LongCad - 3)), ") + 1 = ", intToText(p.SitioCruce),
                      ": el corte cae después del bit ", intToText(p.SitioCruce),
                      ". Padre 1 en rojo y en cuadrados, padre 2 en azul y en círculos."});
    } else {
        l.texto(kCuenta, "sin cruce, no hay corte", 15, kTinta, Align::Center, true);
        frase =
            "El sitio: como no se cruzan, no hay corte: los hijos copian a sus padres, el "
            "hijo 1 al padre 1 y el hijo 2 al padre 2.";
    }
    return {"El sitio", frase, std::move(l).dibujo()};
}

// Unanswered, the children as the student writes them, in no parent's mark.
TEtapa losHijos(const TPulsacion& p, const TBorrador* borrador = nullptr) {
    constexpr double kYPadre1 = 60, kYPadre2 = 112, kYHijo1 = 190, kYHijo2 = 242;
    Lienzo l("Los hijos");
    const FilaDeBits fila(p.LongCad, kSeparacionCuatroFilas);
    DibujarPadre(l, p, 1, kYPadre1, fila);
    DibujarPadre(l, p, 2, kYPadre2, fila);
    if (borrador != nullptr) {
        DibujarBorrador(l, 1, borrador->hijo1, p.LongCad, kYHijo1, fila);
        DibujarBorrador(l, 2, borrador->hijo2, p.LongCad, kYHijo2, fila);
        DibujarCorte(l, p, fila, kYPadre1 - 24, kYPadre2 + 22);
        return {"Los hijos", "", std::move(l).dibujo()};
    }
    DibujarHijo(l, p, 1, kYHijo1, fila, false);
    DibujarHijo(l, p, 2, kYHijo2, fila, false);
    DibujarCorte(l, p, fila, kYPadre1 - 24, kYHijo2 + 22);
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
// change ringed; neither the bits after nor the changes.
TEtapa mutacion(const TPulsacion& p, int hijo, char32_t sep, const TBorrador* borrador = nullptr) {
    // The three rows: the bits before, their draws, the bits after; the changes under them.
    constexpr double kYAntes = 70, kYAzar = 122, kYAzarBajo = 140, kYDespues = 190, kYCambio = 232;
    constexpr double kLadoBit = 0.7;
    const std::string titulo = unir({"Mutación del hijo ", intToText(hijo)});
    Lienzo l(titulo);
    const FilaDeBits fila(p.LongCad, kSeparacionDosFilas);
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
    l.texto({10, kYAntes}, "antes", 14, kGris);
    l.texto({10, kYAzar}, "azar", 14, kGris);
    l.texto({10, kYDespues}, "después", 14, kGris);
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
        if (borrador != nullptr) {
            l.texto({x, y},
                    t.conAzar ? real(t.azar, sep, decimalesParaDistinguir(t.azar, pm)) : "—", 12,
                    kTinta, Align::Center);
            continue;
        }
        l.texto({x, y}, t.conAzar ? real(t.azar, sep, decimalesParaDistinguir(t.azar, pm)) : "—",
                12, t.acierto ? kTinta : kGris, Align::Center, t.acierto);
        l.bit({x, kYDespues}, fila.separacion() * kLadoBit, despues, de, t.acierto);
        if (t.acierto) {
            cambian.push_back(k);
            l.texto({x, kYCambio}, unir({antes ? "1" : "0", "→", despues ? "1" : "0"}), 14, kTinta,
                    Align::Center, true);
        }
        conAzar = conAzar && t.conAzar;
    }
    l.texto({470, 270}, unir({"Pro Mut ", proMut}), 14, kTinta, Align::Right, true);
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

TEtapa resultado(const TPulsacion& p) {
    constexpr double kYHijo1 = 95, kYHijo2 = 185, kYLeyenda = 265;
    Lienzo l("Resultado");
    const FilaDeBits fila(p.LongCad, kSeparacionResultado);
    for (int hijo = 1; hijo <= 2; ++hijo) {
        const double y = hijo == 1 ? kYHijo1 : kYHijo2;
        l.texto({32, y}, unir({"Hijo ", intToText(hijo)}), 16, kTinta, Align::Left, true);
        for (int k = 1; k <= p.LongCad; ++k) {
            const int de = p.padreDelBit(hijo, k);
            const double x = fila.x(k);
            l.texto({x, y}, p.hijo(hijo).Cromosoma[k] != 0 ? "1" : "0", 30,
                    de == 1 ? kRojoPadre1 : kAzulPadre2, Align::Center, true);
            l.marcaPadre({x, y + 30}, de);
        }
    }
    l.marcaPadre({160, kYLeyenda}, 1);
    l.texto({172, kYLeyenda}, "del padre 1", 13, kTinta);
    l.marcaPadre({290, kYLeyenda}, 2);
    l.texto({302, kYLeyenda}, "del padre 2", 13, kTinta);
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

win::Drawing DibujoSinRespuesta(const TPulsacion& p, int numero, char32_t sep, int individuo,
                                const TBorrador& borrador) {
    if (p.numero == 0) {
        return sinPulsacion().dibujo;
    }
    switch (numero) {
        case 1:
            return poblacion(p, sep, individuo).dibujo;
        case 3:
        case 4:
            return laRuleta(p, sep, &borrador).dibujo;
        case 5:
            return seCruzan(p, sep, false).dibujo;
        case 6:
            return elSitio(p, false, borrador.elegido).dibujo;
        case 7:
            return losHijos(p, &borrador).dibujo;
        case 8:
        case 9:
            return mutacion(p, numero - 7, sep, &borrador).dibujo;
        default:
            return Etapa(p, numero, sep).dibujo;
    }
}

TEtapa Etapa(const TPulsacion& p, int numero, char32_t sep) {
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
        default:
            return resultado(p);
    }
}

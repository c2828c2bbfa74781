/*
 * Draws the matings of one generation as a picture and, in the same pass, words them as a text;
 * both go back in one TVista. The canvas takes its size when it is built, so the closing line is
 * broken into lines first and the height worked out from them and the number of matings. Small
 * lambdas then write the children, which the loop places under their parents. Parents come from
 * the generation asked for, while the totals at the foot come from what hechaPor gives.
 */
#include "ui/vistas/Generaciones.h"

#include <algorithm>
#include <vector>

#include "convert/NumberText.h"
#include "ui/modelo/Frases.h"
#include "ui/modelo/Texto.h"
#include "ui/vistas/GeneracionesComun.h"

using conv::intToText;
using win::Align;
using namespace generaciones;

TVista CrucesGeneracion(const TEvolucion& e, int g, char32_t sep, int anchoDibujo) {
    // Must come before the indexing below, which has no bounds check of its own.
    if (!hay(e, g)) {
        return sinPulsacion({anchoDibujo, kTamCruces.height}, "Los cruces");
    }
    const TGeneracion& gen = e.generaciones()[static_cast<std::size_t>(g)];
    const TGeneracion& hecha = e.hechaPor(g);
    const int n = e.NumInd();
    const int largo = e.LongCad();
    // Narrower than designed: the probabilities under the title, every line a row lower, the
    // cut on a line of its own under the parents, the children one under the other.
    const bool estrecho = anchoDibujo < kTamCruces.width;
    const double bajada = estrecho ? 16 : 0;
    const double corteAparte = estrecho ? 15 : 0;
    const int cruces = static_cast<int>(gen.cruces.size());
    const std::string nueva =
        unir({"Hijos: suma ", real(hecha.SumaFitness, sep), ", promedio ",
              real(PromedioExacto(hecha, n), sep), ", máximo ", real(hecha.Maximo, sep)});
    // The drawn form of the same totals: on a narrow picture three pieces joined by commas as the
    // width allows. The text at the end still uses the unbroken sentence.
    const std::vector<std::string> lineasNueva =
        estrecho ? PartirEnPiezas({unir({"Hijos: suma ", real(hecha.SumaFitness, sep)}),
                                   unir({"promedio ", real(PromedioExacto(hecha, n), sep)}),
                                   unir({"máximo ", real(hecha.Maximo, sep)})},
                                  ", ", anchoDibujo - 16.0, 12)
                 : std::vector<std::string>{nueva};
    // Height beyond the first foot line: one line adds 0, three add 30.
    const int pie = 15 * static_cast<int>(lineasNueva.size() - 1);
    // Five matings on a narrow picture need 16 + 32 + 5 × 62 + 22 = 380, plus pie; the designed
    // height stays the least.
    const int alto =
        estrecho ? std::max(kTamCruces.height,
                            static_cast<int>(bajada + 32 + cruces * (47 + corteAparte) + 22) + pie)
                 : kTamCruces.height;
    Lienzo l(unir({"Cruces de la generación ", intToText(g)}), {anchoDibujo, alto});
    const std::string probabilidades =
        unir({"Pro Cruce ", conv::singleToExactText(gen.ProbCruce.motor, sep), " · Pro Mut ",
              conv::singleToExactText(gen.ProbMut.motor, sep)});
    if (estrecho) {
        l.texto({10, 31}, probabilidades, 12, kGris);
    } else {
        l.texto({kTamCruces.width - 8.0, 14}, probabilidades, 12, kGris, Align::Right);
    }
    std::string texto =
        unir({"Cruces de la generación ", intToText(g), ", con ", probabilidades, ". "});
    const auto cadena = [&](int i) { return cromosomaDe(e, gen.Poblacion[i]); };
    // A child's bits, each in the colour of the parent it comes from, a mutated one marked.
    const auto hijo = [&](double x, double y, const TIndividuo& h, int primero, int sitio,
                          const std::array<bool, kMaxCad + 1>& mutado) {
        for (int k = 1; k <= largo; ++k) {
            // 3 - primero swaps 1 and 2. With primero 1 and a cut after bit 3, bits 1 to 3 take
            // parent 1's colour and the rest parent 2's.
            const int padre = k <= sitio ? primero : 3 - primero;
            l.bitEnTexto({x + (k - 1) * 11.0, y}, 14, h.Cromosoma[k] != 0, padre,
                         mutado[static_cast<std::size_t>(k)]);
        }
        l.texto({x + largo * 11.0 - 1, y}, unir({"x ", intToText(h.X), "; ", real(h.Fitness, sep)}),
                12, kTinta);
    };
    const auto mutados = [&](const std::array<bool, kMaxCad + 1>& mutado) {
        std::vector<int> bits;
        for (int k = 1; k <= largo; ++k) {
            if (mutado[static_cast<std::size_t>(k)]) {
                bits.push_back(k);
            }
        }
        return bits.empty() ? std::string("ninguno") : lista(bits);
    };
    const auto enPalabras = [&](const TIndividuo& h) {
        return unir(
            {cromosomaDe(e, h), " (x ", intToText(h.X), ", fitness ", real(h.Fitness, sep), ")"});
    };
    // Two children side by side under their parents while they fit, else one under the other.
    const double hijoAncho = largo * 11.0 + 89;
    // Six bits make a child 155 wide, so two side by side need 34 + 310 + 8 = 352.
    const bool juntos = !estrecho && 34 + 2 * hijoAncho + 8 <= anchoDibujo;
    for (std::size_t m = 0; m < gen.cruces.size(); ++m) {
        const TCruceGeneracion& c = gen.cruces[m];
        // The third mating on a narrow picture, m = 2, starts at 16 + 32 + 2 × 62 = 172. The step
        // must match the one used for the height above.
        const double y = bajada + (juntos ? 38 + static_cast<double>(m) * 46
                                          : 32 + static_cast<double>(m) * (47 + corteAparte));
        const std::string numero = intToText(static_cast<std::int32_t>(m + 1));
        const std::string corte =
            c.cruzan ? unir({"corte tras el bit ", intToText(c.sitio)}) : "sin cruce";
        const std::string pareja = unir({intToText(c.padre1), " (", cadena(c.padre1), ") × ",
                                         intToText(c.padre2), " (", cadena(c.padre2), ")"});
        const std::string padres = unir({pareja, ", ", corte});
        l.texto({8, y}, unir({numero, "."}), 13, kTinta, Align::Left, true);
        if (estrecho) {
            l.texto({28, y}, pareja, 13, kTinta);
            l.texto({28, y + corteAparte}, corte, 12, kTinta);
        } else {
            l.texto({28, y}, padres, 13, kTinta);
        }
        // Without a crossing the cut falls after the last bit, so the whole child keeps its first
        // parent's colour.
        const int sitio = c.cruzan ? c.sitio : largo;
        const double yHijos = y + corteAparte;
        hijo(34, yHijos + (juntos ? 20 : 16), c.hijo1, 1, sitio, c.mutado1);
        if (juntos) {
            hijo(196, yHijos + 20, c.hijo2, 2, sitio, c.mutado2);
        } else {
            hijo(34, yHijos + 32, c.hijo2, 2, sitio, c.mutado2);
        }
        texto += unir({"Cruce ", numero, ": padres ", padres, "; hijos ", enPalabras(c.hijo1),
                       ", mutados ", mutados(c.mutado1), ", y ", enPalabras(c.hijo2), ", mutados ",
                       mutados(c.mutado2), ". "});
    }
    for (std::size_t k = 0; k < lineasNueva.size(); ++k) {
        // Counts back from the bottom: three lines stand at 40, 25 and 10 above it, a single one
        // at 10.
        l.texto({8, alto - 10.0 - pie + 15.0 * static_cast<double>(k)}, lineasNueva[k], 12, kTinta);
    }
    texto += unir({nueva, "."});
    // Moving from the canvas ends its use, so nothing may be drawn after this.
    return {std::move(l).dibujo(), texto};
}

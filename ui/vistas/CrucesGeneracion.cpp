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

TVista CrucesGeneracion(const TEvolucion& e, int g, char32_t sep) {
    if (!hay(e, g)) {
        return sinPulsacion(kTamCruces, "Los cruces");
    }
    const TGeneracion& gen = e.generaciones()[static_cast<std::size_t>(g)];
    const TGeneracion& hecha = e.hechaPor(g);
    const int n = e.NumInd();
    const int largo = e.LongCad();
    Lienzo l(unir({"Cruces de la generación ", intToText(g)}), kTamCruces);
    const std::string probabilidades =
        unir({"Pro Cruce ", conv::singleToExactText(gen.ProbCruce.motor, sep), " · Pro Mut ",
              conv::singleToExactText(gen.ProbMut.motor, sep)});
    l.texto({kTamCruces.width - 8.0, 14}, probabilidades, 12, kGris, Align::Right);
    std::string texto =
        unir({"Cruces de la generación ", intToText(g), ", con ", probabilidades, ". "});
    const auto cadena = [&](int i) { return cromosomaDe(e, gen.Poblacion[i]); };
    // A child's bits, each in the colour of the parent it comes from, a mutated one marked.
    const auto hijo = [&](double x, double y, const TIndividuo& h, int primero, int sitio,
                          const std::array<bool, kMaxCad + 1>& mutado) {
        for (int k = 1; k <= largo; ++k) {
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
    const bool juntos = 34 + 2 * hijoAncho + 8 <= kTamCruces.width;
    for (std::size_t m = 0; m < gen.cruces.size(); ++m) {
        const TCruceGeneracion& c = gen.cruces[m];
        const double y =
            juntos ? 38 + static_cast<double>(m) * 46 : 32 + static_cast<double>(m) * 47;
        const std::string numero = intToText(static_cast<std::int32_t>(m + 1));
        const std::string corte =
            c.cruzan ? unir({"corte tras el bit ", intToText(c.sitio)}) : "sin cruce";
        const std::string padres =
            unir({intToText(c.padre1), " (", cadena(c.padre1), ") × ", intToText(c.padre2), " (",
                  cadena(c.padre2), "), ", corte});
        l.texto({8, y}, unir({numero, "."}), 13, kTinta, Align::Left, true);
        l.texto({28, y}, padres, 13, kTinta);
        const int sitio = c.cruzan ? c.sitio : largo;
        hijo(34, y + (juntos ? 20 : 16), c.hijo1, 1, sitio, c.mutado1);
        if (juntos) {
            hijo(196, y + 20, c.hijo2, 2, sitio, c.mutado2);
        } else {
            hijo(34, y + 32, c.hijo2, 2, sitio, c.mutado2);
        }
        texto += unir({"Cruce ", numero, ": padres ", padres, "; hijos ", enPalabras(c.hijo1),
                       ", mutados ", mutados(c.mutado1), ", y ", enPalabras(c.hijo2), ", mutados ",
                       mutados(c.mutado2), ". "});
    }
    const std::string nueva =
        unir({"Hijos: suma ", real(hecha.SumaFitness, sep), ", promedio ",
              real(PromedioExacto(hecha, n), sep), ", máximo ", real(hecha.Maximo, sep)});
    l.texto({8, kTamCruces.height - 10.0}, nueva, 12, kTinta);
    texto += unir({nueva, "."});
    return {std::move(l).dibujo(), texto};
}

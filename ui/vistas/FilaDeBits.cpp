/*
 * Places the bits of a chromosome along a row and draws the rows that use them: parents, children,
 * a child being written, and the cut. FilaDeBits turns a position counted from 1 into a horizontal
 * centre, and the drawing functions share one such row so that their bits line up. The region
 * functions lay named areas over the same positions, independent of what is drawn there. Names,
 * marks and samples have fixed places to the left unless a caller gives another.
 */
#include "FilaDeBits.h"

#include <algorithm>

#include "convert/NumberText.h"
#include "engine/Motor.h"
#include "ui/modelo/Texto.h"

using conv::intToText;
using win::Align;

namespace {

// The rows' names and marks, left of the band.
constexpr double kXMarca = 20;
constexpr double kXNombre = 32;
constexpr double kXMuestra = 38;
constexpr double kXIndividuo = 50;
// A bit's side, against the spacing.
constexpr double kLadoBit = 0.8;

}  // namespace

// The spacing is the smaller of the wanted one and what fits: ten bits in a band of 320 get at
// most 32. The floor of 1 avoids dividing by zero for an empty row.
FilaDeBits::FilaDeBits(int longitud, double separacionMaxima, double inicio, double ancho)
    : longitud_(longitud),
      inicio_(inicio),
      ancho_(ancho),
      separacion_(std::min(separacionMaxima, ancho / std::max(1, longitud))) {}

double FilaDeBits::x(int bit) const {
    // Half the leftover band goes on each side. Four bits 40 apart in the band from 150, 320 wide,
    // leave 160, so bit 1 stands at 150 + 20 + 80 = 250 and bit 4 at 370, even about the middle at
    // 310.
    return inicio_ + separacion_ * (bit - 0.5) + (ancho_ - separacion_ * longitud_) / 2;
}

double FilaDeBits::xCorte(int sitio) const {
    // Half a spacing past the bit's centre, midway to the next bit.
    return x(sitio) + separacion_ / 2;
}

void DibujarPadre(Lienzo& l, const TPulsacion& p, int cual, double y, const FilaDeBits& fila) {
    const int individuo = cual == 1 ? p.padre1 : p.padre2;
    l.marcaPadre({kXMarca, y - 8}, cual);
    l.texto({kXNombre, y - 8}, unir({"Padre ", intToText(cual)}), 15, kTinta, Align::Left, true);
    l.muestra({kXMuestra, y + 12}, individuo);
    l.texto({kXIndividuo, y + 12}, unir({"individuo ", intToText(individuo)}), 13, kGris);
    DibujarBitsDePadre(l, p, cual, y, fila);
}

void DibujarBitsDePadre(Lienzo& l, const TPulsacion& p, int cual, double y,
                        const FilaDeBits& fila) {
    // Chromosome positions run from 1 to LongCad.
    for (int k = 1; k <= p.LongCad; ++k) {
        l.bit({fila.x(k), y}, fila.separacion() * kLadoBit, Padre(p, cual).Cromosoma[k] != 0, cual);
    }
}

void LeyendaDePadre(Lienzo& l, const TPulsacion& p, int cual, win::PointF en) {
    // The mark, the name, then the individual's sample and number, which the designed row has
    // in two lines.
    const int individuo = cual == 1 ? p.padre1 : p.padre2;
    const std::string nombre = unir({"Padre ", intToText(cual)});
    // The name is measured, since its width depends on the font; 14 separates it from the sample.
    const double xMuestra = en.x + (kXNombre - kXMarca) + AnchoDeTexto(nombre, 15) + 14;
    l.marcaPadre(en, cual);
    l.texto({en.x + (kXNombre - kXMarca), en.y}, nombre, 15, kTinta, Align::Left, true);
    l.muestra({xMuestra, en.y}, individuo);
    l.texto({xMuestra + (kXIndividuo - kXMuestra), en.y},
            unir({"individuo ", intToText(individuo)}), 13, kGris);
}

void DibujarHijo(Lienzo& l, const TPulsacion& p, int hijo, double y, const FilaDeBits& fila,
                 bool mutado, std::optional<win::PointF> nombre) {
    l.texto(nombre.value_or(win::PointF{kXNombre, y}), unir({"Hijo ", intToText(hijo)}), 15, kTinta,
            Align::Left, true);
    for (int k = 1; k <= p.LongCad; ++k) {
        // The value depends on the stage, but the colour comes from padreDelBit in both cases, so
        // a flipped bit keeps its parent's colour.
        const bool valor = mutado ? p.hijo(hijo).Cromosoma[k] != 0 : BitAntesDeMutar(p, hijo, k);
        l.bit({fila.x(k), y}, fila.separacion() * kLadoBit, valor, p.padreDelBit(hijo, k));
    }
}

void DibujarBorrador(Lienzo& l, int hijo, const TIndividuo& bits, int longCad, double y,
                     const FilaDeBits& fila, std::optional<win::PointF> nombre) {
    l.texto(nombre.value_or(win::PointF{kXNombre, y}), unir({"Hijo ", intToText(hijo)}), 15, kTinta,
            Align::Left, true);
    // Half the drawn side, which is 0.8 of the spacing: with bits 40 apart the box is 32 wide.
    const double medio = fila.separacion() * kLadoBit / 2;
    for (int k = 1; k <= longCad; ++k) {
        const double x = fila.x(k);
        l.caja({x - medio, y - medio}, {x + medio, y + medio}, win::kWhite, kGris, 1.5);
        l.texto({x, y}, bits.Cromosoma[k] != 0 ? "1" : "0", medio * 1.3, kTinta, Align::Center,
                true);
        // The region takes the full spacing, so neighbouring ones meet and the gaps between boxes
        // respond too.
        const double mitad = fila.separacion() / 2;
        l.region(NombreBitDeHijo(hijo, k),
                 win::Shape::rectangle({x - mitad, y - mitad}, {x + mitad, y + mitad}, {}));
    }
}

void RegionesDeCorte(Lienzo& l, int longCad, const FilaDeBits& fila, double arriba, double abajo,
                     double medioMinimo) {
    // A quarter of the spacing each side of the gap: the bits' middles stay no one's.
    const double cuarto = std::max(fila.separacion() / 4, medioMinimo);
    for (int s = 1; s <= UltimoSitio(longCad); ++s) {
        // The limit is UltimoSitio, as a cut needs a gap after its bit.
        const double x = fila.xCorte(s);
        l.region(NombreDeCorte(s),
                 win::Shape::rectangle({x - cuarto, arriba}, {x + cuarto, abajo}, {}));
    }
}

void RegionesDeBits(Lienzo& l, int longCad, double y, const FilaDeBits& fila) {
    const double mitad = fila.separacion() / 2;
    for (int k = 1; k <= longCad; ++k) {
        const double x = fila.x(k);
        l.region(NombreDeBit(k),
                 win::Shape::rectangle({x - mitad, y - mitad}, {x + mitad, y + mitad}, {}));
    }
}

void DibujarCorte(Lienzo& l, const TPulsacion& p, const FilaDeBits& fila, double arriba,
                  double abajo, std::optional<double> anchoDibujo) {
    // No site was drawn for this press, so there is no cut to show.
    if (!p.azarSitio) {
        return;
    }
    const double x = fila.xCorte(p.SitioCruce);
    const std::string texto = unir({"corte tras el bit ", intToText(p.SitioCruce)});
    l.linea({x, arriba}, {x, abajo}, kTinta, 3.0);
    // Given a picture width, the label is shifted to stay inside; the line itself stays at the
    // cut.
    l.texto({anchoDibujo ? DentroDe(x, AnchoDeTexto(texto, 13), *anchoDibujo) : x, arriba - 9},
            texto, 13, kTinta, Align::Center, true);
}

// The rows of bits the stages draw: where each bit of a row stands, and the parents' and
// children's rows of a press with the cut between them.
#pragma once

#include <optional>
#include <string>

#include "ui/modelo/Pulsacion.h"
#include "ui/modelo/Regiones.h"
#include "ui/vistas/Lienzo.h"

// A row of a chromosome's bits, centred in the band the rows share, its bits as far apart as
// the band allows up to a largest spacing.
class FilaDeBits {
  public:
    // In the designed band unless another is given: across a narrow picture, from its edge.
    FilaDeBits(int longitud, double separacionMaxima, double inicio = kInicio,
               double ancho = kAncho);

    double separacion() const { return separacion_; }
    double x(int bit) const;         // the bit's centre
    double xCorte(int sitio) const;  // the gap after the site's bit

    // The band, across the picture right of the rows' names.
    static constexpr double kInicio = 150.0;
    static constexpr double kAncho = 320.0;

  private:
    int longitud_;
    double inicio_;
    double ancho_;
    double separacion_;
};

// A parent's row at height y, with its name, mark and individual left of the band; its bits
// alone, for a picture that names its parents elsewhere; its name, mark and individual on one
// line from en, for a picture too narrow to have them beside the row.
void DibujarPadre(Lienzo& l, const TPulsacion& p, int cual, double y, const FilaDeBits& fila);
void DibujarBitsDePadre(Lienzo& l, const TPulsacion& p, int cual, double y, const FilaDeBits& fila);
void LeyendaDePadre(Lienzo& l, const TPulsacion& p, int cual, win::PointF en);
// A child's row, before or after its mutation; its name left of the band, or at nombre.
void DibujarHijo(Lienzo& l, const TPulsacion& p, int hijo, double y, const FilaDeBits& fila,
                 bool mutado, std::optional<win::PointF> nombre = std::nullopt);
// A child's row as the student writes it: each bit in no parent's mark, each a region "hijo
// h bit k" that a press on it toggles; its name left of the band, or at nombre.
void DibujarBorrador(Lienzo& l, int hijo, const TIndividuo& bits, int longCad, double y,
                     const FilaDeBits& fila, std::optional<win::PointF> nombre = std::nullopt);
// Each gap after a bit that a cut may fall after, of rows from arriba to abajo, a region
// "corte s" after bit s, at least twice medioMinimo wide: a finger's width where bits stand
// close.
void RegionesDeCorte(Lienzo& l, int longCad, const FilaDeBits& fila, double arriba, double abajo,
                     double medioMinimo = 0);
// Each bit of a row at height y, a region "bit k".
void RegionesDeBits(Lienzo& l, int longCad, double y, const FilaDeBits& fila);
// The cut after the site's bit from arriba to abajo, when they cross, and its label above it;
// within a picture that wide where one is given.
void DibujarCorte(Lienzo& l, const TPulsacion& p, const FilaDeBits& fila, double arriba,
                  double abajo, std::optional<double> anchoDibujo = std::nullopt);

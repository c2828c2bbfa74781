// "Generaciones": a window beside the main one that carries the latest press's population on,
// or one typed in, generation after generation, with its own probabilities and its own random
// source: the generation's table, its matings, the plot of every generation made, and the
// schema theorem worked by hand.
#pragma once

#include "ui/modelo/Esquemas.h"
#include "ui/modelo/Evolucion.h"
#include "ui/modelo/Pulsacion.h"
#include "ui/ventanas/Ordenes.h"
#include "ui/ventanas/Reproductor.h"
#include "ui/ventanas/VentanaDeClase.h"
#include "window/Window.h"

class TVentanaGeneraciones : public TVentanaDeClase {
  public:
    static constexpr std::string_view kNombre = "VentanaGeneraciones";

    TVentanaGeneraciones(win::Application& app, IOrdenes& ordenes);

    win::Edit& Gen_cruce = field<win::Edit>("Gen_cruce");
    win::Edit& Gen_mut = field<win::Edit>("Gen_mut");
    win::Edit& Gen_num = field<win::Edit>("Gen_num");
    win::Label& Generacion = field<win::Label>("Generacion");
    win::Edit& Gen_pob = field<win::Edit>("Gen_pob");
    win::Button& Libro = field<win::Button>("Libro");
    win::Canvas& Tabla = field<win::Canvas>("Tabla");
    win::Canvas& Cruces = field<win::Canvas>("Cruces");
    win::Canvas& Grafico = field<win::Canvas>("Grafico");
    win::Edit& Esq_1 = field<win::Edit>("Esq_1");
    win::Edit& Esq_2 = field<win::Edit>("Esq_2");
    win::Edit& Esq_3 = field<win::Edit>("Esq_3");
    win::Canvas& Esquemas = field<win::Canvas>("Esquemas");
    win::Canvas& GraficoEsquemas = field<win::Canvas>("GraficoEsquemas");
    win::Button& Anterior = field<win::Button>("Anterior");
    win::Button& Siguiente = field<win::Button>("Siguiente");
    win::Button& Final = field<win::Button>("Final");
    win::Button& Reproducir = field<win::Button>("Reproducir");
    win::Button& Reiniciar = field<win::Button>("Reiniciar");
    win::Button& Copiar = field<win::Button>("Copiar");
    win::Button& Copiar_grafico = field<win::Button>("Copiar_grafico");
    win::Button& Cerrar = field<win::Button>("Cerrar");

    void AnteriorClick();
    void SiguienteClick();
    void ReproducirClick();
    // Generation 0 again: of the population typed in, or of the press while none is.
    void ReiniciarClick();
    // The textbook's example in the boxes, and the window started from it.
    void LibroClick();
    void CopiarClick();
    void Copiar_graficoClick();
    void CerrarClick();
    // The keys of the window.
    void PrimeroClick();
    void UltimoClick();

    // Takes the press: generation 0 of its population, its probabilities in the boxes, the
    // population typed in forgotten.
    void Mostrar(const TPulsacion& pulsacion);
    void Pulsada(const TPulsacion& pulsacion) override { Mostrar(pulsacion); }
    // Shows the window, "Siguiente" focused; at generation 0 of the press if it is a new one.
    void Abrir(const TPulsacion& pulsacion) override;
    int generacion() const { return generacion_; }
    const TEvolucion& evolucion() const { return evolucion_; }

    // How long each generation shows while playing.
    static constexpr int kIntervalo = 500;

  private:
    // A box of the probabilities changed by the person: the last generation's matings drawn
    // again with them, where both read.
    void ProbabilidadCambiada();
    void IrA(int generacion);
    // The five pictures of the generation on screen, each for its canvas's width; with their
    // words for a screen reader, or without where only the widths changed.
    void Dibujar(bool conPalabras);
    // The schemata in the boxes for chromosomes of that length, the empty ones left out; a box
    // of another form refused with its message, and nothing changed.
    std::vector<TEsquema> LeerEsquemas(int longCad) const;
    int LongitudDeEsquemas() const;
    void TomarEsquemas(std::vector<TEsquema> leidos);
    // The buttons that move, play and copy, enabled while there is a run.
    void HabilitarBotones();
    // The boxes read before a move or a copy: refused, the move or the copy does not happen.
    void LeerCajasDeEsquemas();
    void EsquemaCambiado();
    void EsquemasPress(const std::string& region);
    void Mover(int generacion);
    // Pro Cruce and Pro Mut from their boxes; a text that does not read refused with its
    // message.
    struct Probabilidades {
        TProbabilidad cruce;
        TProbabilidad mutacion;
    };
    Probabilidades LeerProbabilidades() const;
    // The generation after the last one, read from the boxes as a press reads its own.
    void Calcular();
    // The number of generations to reach, from its box; refused outside 1 to 1000. A number
    // below the generation on screen takes the window back to it.
    int Objetivo();
    // One generation on, as Siguiente takes it; whether the number to reach is still ahead.
    bool Avanzar();

    TEvolucion evolucion_;
    TFilasEsquemas filas_;    // of the schemata as last read
    int esquemaElegido_ = 0;  // the row whose instances the table marks, from 1
    TPulsacion pulsacion_;    // the latest press taken
    int generacion_ = 0;
    int objetivo_ = 50;
    TReproductor reproductor_;
};

extern const win::FormLayout kVentanaGeneracionesLayout;

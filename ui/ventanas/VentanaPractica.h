// "Práctica": a window beside the main one where the student makes a press by hand, one
// decision at a time, on the step window's pictures; each answer is checked at once, and the
// exercises come from a random source of the window's own.
#pragma once

#include "ui/modelo/Practica.h"
#include "ui/ventanas/Ordenes.h"
#include "ui/ventanas/VentanaDeClase.h"
#include "window/Window.h"

class TVentanaPractica : public TVentanaDeClase {
  public:
    static constexpr std::string_view kNombre = "VentanaPractica";

    TVentanaPractica(win::Application& app, IOrdenes& ordenes);

    win::Edit& Prac_cruce = field<win::Edit>("Prac_cruce");
    win::Edit& Prac_mut = field<win::Edit>("Prac_mut");
    win::Button& Otro = field<win::Button>("Otro");
    win::Label& Paso = field<win::Label>("Paso");
    win::Canvas& Dibujo = field<win::Canvas>("Dibujo");
    win::Label& Pregunta = field<win::Label>("Pregunta");
    win::Edit& Respuesta = field<win::Edit>("Respuesta");
    win::Button& Comprobar = field<win::Button>("Comprobar");
    win::Button& Solucion = field<win::Button>("Solucion");
    win::Button& Siguiente = field<win::Button>("Siguiente");
    win::Label& Correccion = field<win::Label>("Correccion");
    win::Label& Puntos = field<win::Label>("Puntos");
    win::Button& Cerrar = field<win::Button>("Cerrar");

    void OtroClick();
    void ComprobarClick();
    void SolucionClick();
    void SiguienteClick();
    void CerrarClick();
    void DibujoPress(const std::string& region);
    void RespuestaChange();

    // Shows the window, the answer box focused; the first exercise made when none is.
    void Abrir(const TPulsacion& ultima) override;
    const TPractica& practica() const { return practica_; }
    // The keys of the next exercise: Ctrl+N, or Ctrl+O where the platform keeps Ctrl+N.
    win::Shortcut teclaOtro() const;

  private:
    void Mostrar();

    TPractica practica_;
};

extern const win::FormLayout kVentanaPracticaLayout;

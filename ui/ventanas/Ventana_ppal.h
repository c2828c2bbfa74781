// The main window: the parameters, the population listings and the crossover display, with
// the handlers of its buttons and of its activation. The other windows are the program's: it
// reaches them through the program's commands.
#pragma once

#include <string>

#include "engine/Motor.h"
#include "engine/VistaCruce.h"
#include "ui/modelo/Grabadora.h"
#include "ui/modelo/Pulsacion.h"
#include "ui/ventanas/Ordenes.h"
#include "window/Window.h"

class TVentana_ppal : public win::Form, private IVistaCruce {
  public:
    static constexpr std::string_view kNombre = "Ventana_ppal";

    TVentana_ppal(win::Application& app, TMotor& motor, IOrdenes& ordenes);

    win::Edit& No_ind = field<win::Edit>("No_ind");
    win::Edit& Tam_cad = field<win::Edit>("Tam_cad");
    win::Button& Salir = field<win::Button>("Salir");
    win::Label& Label1 = field<win::Label>("Label1");
    win::Label& Label2 = field<win::Label>("Label2");
    win::Memo& Memo1 = field<win::Memo>("Memo1");
    win::Memo& Memo2 = field<win::Memo>("Memo2");
    win::Label& Label3 = field<win::Label>("Label3");
    win::Label& Label4 = field<win::Label>("Label4");
    win::Button& Todo_boton = field<win::Button>("Todo_boton");
    win::Memo& Memo3 = field<win::Memo>("Memo3");
    win::Edit& Pro_cruce = field<win::Edit>("Pro_cruce");
    win::Edit& Pro_mut = field<win::Edit>("Pro_mut");
    win::Edit& Max_gen = field<win::Edit>("Max_gen");
    win::Label& Label5 = field<win::Label>("Label5");
    win::Label& Label6 = field<win::Label>("Label6");
    win::Label& Label7 = field<win::Label>("Label7");
    win::Edit& Pcruce1 = field<win::Edit>("Pcruce1");
    win::Edit& Pad_1 = field<win::Edit>("Pad_1");
    win::Edit& Pad_2 = field<win::Edit>("Pad_2");
    win::Edit& P1 = field<win::Edit>("P1");
    win::Edit& P2 = field<win::Edit>("P2");
    win::Label& Label8 = field<win::Label>("Label8");
    win::Label& Label9 = field<win::Label>("Label9");
    win::Label& Label10 = field<win::Label>("Label10");
    win::Label& Label11 = field<win::Label>("Label11");
    win::Label& Label12 = field<win::Label>("Label12");
    win::Label& Label13 = field<win::Label>("Label13");
    win::Label& Label14 = field<win::Label>("Label14");
    win::Label& Label15 = field<win::Label>("Label15");
    win::Label& Label16 = field<win::Label>("Label16");
    win::Label& Label17 = field<win::Label>("Label17");
    win::Label& Label18 = field<win::Label>("Label18");
    win::Label& Label19 = field<win::Label>("Label19");
    win::Label& Label20 = field<win::Label>("Label20");
    win::Label& Hijo11 = field<win::Label>("Hijo11");
    win::Label& Hijo12 = field<win::Label>("Hijo12");
    win::Label& Hijo13 = field<win::Label>("Hijo13");
    win::Label& Hijo14 = field<win::Label>("Hijo14");
    win::Label& Hijo15 = field<win::Label>("Hijo15");
    win::Label& Hijo16 = field<win::Label>("Hijo16");
    win::Label& Hijo21 = field<win::Label>("Hijo21");
    win::Label& Hijo22 = field<win::Label>("Hijo22");
    win::Label& Hijo23 = field<win::Label>("Hijo23");
    win::Label& Hijo24 = field<win::Label>("Hijo24");
    win::Label& Hijo25 = field<win::Label>("Hijo25");
    win::Label& Hijo26 = field<win::Label>("Hijo26");
    win::Button& Acerca_De = field<win::Button>("Acerca_De");

    void SalirClick();
    void Todo_botonClick();
    void FormActivate();
    void Acerca_DeClick();

    // The context menu's own command; the others are the program's.
    void CopiarClick();

    // The latest press, as the engine reported it.
    const TPulsacion& ultimaPulsacion() const { return grabadora_.ultima(); }

  private:
    // The crossover display, written by the mating step while it runs.
    void MostrarSitio() override;
    void MostrarPadresEHijos(int padre1, int padre2, const TIndividuo& hijo1,
                             const TIndividuo& hijo2) override;
    void MostrarFila(win::Edit& fila, const TIndividuo& padre);
    void MostrarHijo(char hijo, const TIndividuo& individuo, win::Color primero, win::Color resto);
    std::string real(double valor) const;

    void ListarPoblacion();

    TMotor& motor_;
    IOrdenes& ordenes_;
    TGrabadora grabadora_;  // records each press; the display is told as the engine tells it
};

// The window's designed layout.
extern const win::FormLayout kVentana_ppalLayout;

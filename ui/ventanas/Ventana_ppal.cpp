#include "Ventana_ppal.h"

#include "convert/NumberText.h"
#include "ui/ventanas/MenuDeVentana.h"
#include "ui/vistas/Resultados.h"

// The recorder gets this window as its IVistaCruce, so the engine's crossover reports land in
// MostrarSitio and MostrarPadresEHijos. The menu is built in display order: zoom, the program's
// commands, copying, and help last.
TVentana_ppal::TVentana_ppal(win::Application& app, TMotor& motor, IOrdenes& ordenes)
    : Form(app, kVentana_ppalLayout), motor_(motor), ordenes_(ordenes), grabadora_(motor, this) {
    setOnActivate([this] { FormActivate(); });
    Salir.setOnClick([this] { SalirClick(); });
    Todo_boton.setOnClick([this] { Todo_botonClick(); });
    Acerca_De.setOnClick([this] { Acerca_DeClick(); });
    std::vector<win::Command> menu = MenuDeZoom(*this);
    for (win::Command& comando : ComandosDelPrograma(ordenes_, kNombre)) {
        menu.push_back(std::move(comando));
    }
    menu.push_back({"Copiar resultados", {win::Key::C, true, true}, [this] { CopiarClick(); }});
    menu.push_back(ComandoDeAyuda(ordenes_));
    setContextMenu(std::move(menu));
}

void TVentana_ppal::SalirClick() {
    close();
}

void TVentana_ppal::Todo_botonClick() {
    const char32_t separador = application().decimalSeparator();
    // Left non-const so both can be moved into the record below. Braced initialisers run in order,
    // so the exact readings are taken from the texts before the moves empty them.
    std::string textoCruce = Pro_cruce.text(), textoMut = Pro_mut.text();
    // Each box into the engine as it is read: a mutation text that fails leaves the new
    // crossover probability in place.
    motor_.ProbCruce = conv::textToReal(textoCruce, separador);
    motor_.ProbMut = conv::textToReal(textoMut, separador);
    const std::string textoNoInd = No_ind.text(), textoTamCad = Tam_cad.text();
    // The same texts read exactly too, for the windows that work the theorem out by hand.
    const TPulsacion& pulsacion =
        grabadora_.Pulsar({.cruce = {motor_.ProbCruce, ProbabilidadTecleada(textoCruce, separador)},
                           .mutacion = {motor_.ProbMut, ProbabilidadTecleada(textoMut, separador)},
                           .textoCruce = std::move(textoCruce),
                           .textoMut = std::move(textoMut),
                           .textoNoInd = textoNoInd,
                           .textoTamCad = textoTamCad},
                          {.listar = [this] { ListarPoblacion(); }});
    // Sent only once Pulsar has returned, so the other windows hear of a press whose listing and
    // crossover are done.
    ordenes_.Pulsada(pulsacion);
}

// Once the population is scored and summarised, before the mating step.
void TVentana_ppal::ListarPoblacion() {
    const char32_t separador = application().decimalSeparator();
    Pad_1.setText(" ");
    Pad_2.setText(" ");
    for (win::Memo* memo : {&Memo1, &Memo2, &Memo3}) {
        for (int linea = 0; linea <= 9; ++linea) {
            memo->setLine(linea, "");
        }
    }
    for (int k = 1; k <= motor_.NumInd; ++k) {
        const TIndividuo& individuo = motor_.Poblacion[k];
        Memo2.setLine(k - 1, conv::intToText(k) + "- " + real(individuo.Fitness));
        for (int j = 1; j <= motor_.LongCad; ++j) {
            Memo1.setLine(k - 1, Memo1.line(k - 1) + (individuo.Cromosoma[j] != 0 ? "1" : "0"));
        }
    }
    Memo3.setLine(0, "Máximo = " + real(motor_.Maximo));
    Memo3.setLine(1, "Promedio = " + conv::realToFixedText(motor_.Promedio, separador));
    Memo3.setLine(2, "Mínimo = " + real(motor_.Minimo));
    Memo3.setLine(3, "Suma Fitness = " + real(motor_.SumaFitness));
}

// Replaces whatever the two boxes held with 0.6 and 0.0, written with the separator that
// textToReal will be given. Under any other separator the boxes keep their text.
void TVentana_ppal::FormActivate() {
    const char32_t separador = application().decimalSeparator();
    if (separador == U'.') {
        Pro_cruce.setText("0.6");
        Pro_mut.setText("0.0");
    }
    if (separador == U',') {
        Pro_cruce.setText("0,6");
        Pro_mut.setText("0,0");
    }
}

void TVentana_ppal::Acerca_DeClick() {
    ordenes_.MostrarAcercaDe();
}

// Built from the recorded press rather than from the controls, so edits made to the boxes since
// then do not show in the copy.
void TVentana_ppal::CopiarClick() {
    application().copyToClipboard(
        TextoResultados(ultimaPulsacion(), application().decimalSeparator()));
}

void TVentana_ppal::MostrarSitio() {
    Pcruce1.setText(conv::intToText(motor_.SitioCruce));
}

// The parents arrive as positions in the engine's population, the children as the individuals
// themselves. The colours are swapped for the second child, which starts with parent 2's bits.
void TVentana_ppal::MostrarPadresEHijos(int padre1, int padre2, const TIndividuo& hijo1,
                                        const TIndividuo& hijo2) {
    P1.setText(conv::intToText(padre1));
    P2.setText(conv::intToText(padre2));
    MostrarFila(Pad_1, motor_.Poblacion[padre1]);
    MostrarFila(Pad_2, motor_.Poblacion[padre2]);
    MostrarHijo('1', hijo1, win::kRed, win::kBlue);
    MostrarHijo('2', hijo2, win::kBlue, win::kRed);
}

// Appends to the row's text, three characters a bit: bits 1, 0 after the single blank left by
// ListarPoblacion read "   1  0".
void TVentana_ppal::MostrarFila(win::Edit& fila, const TIndividuo& padre) {
    for (int j = 1; j <= motor_.LongCad; ++j) {
        fila.setText(fila.text() + (padre.Cromosoma[j] != 0 ? "  1" : "  0"));
    }
}

// Bits up to the cross site wear the colour of the parent they came from first, the rest the
// other parent's colour.
void TVentana_ppal::MostrarHijo(char hijo, const TIndividuo& individuo, win::Color primero,
                                win::Color resto) {
    for (int j = 1; j <= motor_.LongCad; ++j) {
        // Labels are found by name, child digit then bit number: bit 3 of child 1 is Hijo13.
        const std::string nombre = std::string("Hijo") + hijo + conv::intToText(j);
        auto* etiqueta = dynamic_cast<win::Label*>(findComponent(nombre));
        if (etiqueta == nullptr) {
            continue;  // no label for a bit beyond the sixth
        }
        // With the site at 4, bits 1 to 4 take the first colour and 5 and 6 the other.
        const win::Color color = j <= motor_.SitioCruce ? primero : resto;
        etiqueta->setFontColor(color);
        etiqueta->setCaption(individuo.Cromosoma[j] != 0 ? "1" : "0");
        etiqueta->setAccessibleDescription(etiqueta->caption() + (color == win::kRed
                                                                      ? ", en rojo, del padre 1"
                                                                      : ", en azul, del padre 2"));
    }
}

std::string TVentana_ppal::real(double valor) const {
    return conv::realToText(valor, application().decimalSeparator());
}

// A fresh engine and the program's windows for each test, built by their owner as at start-up,
// driven through the window library's own API and its driver only: the tests that use it
// build for every back end.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DriverSteps.h"
#include "Reference.h"
#include "engine/Motor.h"
#include "ui/ventanas/Aula.h"
#include "ui/ventanas/VentanaAyuda.h"
#include "ui/ventanas/VentanaDetalle.h"
#include "ui/ventanas/VentanaGeneraciones.h"
#include "ui/ventanas/VentanaPasos.h"
#include "ui/ventanas/VentanaPractica.h"
#include "ui/ventanas/VentanasDeClase.h"
#include "window/Driver.h"
#include "window/Window.h"

namespace driver = win::driver;

// The one application of the test program (see driver_main.cpp).
extern win::Application* app;

class DriverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        aula = std::make_unique<TAula>(*app, motor);
        aula->CrearVentanasDeClase();
        ventana = &aula->ventana();
        aboutBox = &aula->acercaDe();
        detalle = aula->de<TVentanaDetalle>();
        ayuda = aula->de<TVentanaAyuda>();
        pasos = aula->de<TVentanaPasos>();
        generaciones = aula->de<TVentanaGeneraciones>();
        practica = aula->de<TVentanaPractica>();
        ventana->show();
        driver::processMessages(*app);
    }
    void TearDown() override { aula.reset(); }

    // The text a control shows: an edit box's or memo's text, a label's or button's caption.
    std::string text(const std::string& name) const {
        win::Control* control = ventana->findComponent(name);
        if (auto* edit = dynamic_cast<win::Edit*>(control)) {
            return edit->text();
        }
        if (auto* memo = dynamic_cast<win::Memo*>(control)) {
            return memo->text();
        }
        if (auto* label = dynamic_cast<win::Label*>(control)) {
            return label->caption();
        }
        if (auto* button = dynamic_cast<win::Button*>(control)) {
            return button->caption();
        }
        return {};
    }

    // Replaces a probability's whole text, as pasting over it does.
    void type(const std::string& name, const std::string& newText) {
        dynamic_cast<win::Edit&>(*ventana->findComponent(name)).setText(newText);
    }

    void press() { ventana->Todo_boton.click(); }

    // Runs the action; if an error box shows meanwhile, its text, and it is dismissed.
    std::optional<std::string> catchErrorBox(const std::function<void()>& action) {
        return steps::catchErrorBox(*app, action);
    }

    // What the last press left in the memos and the crossover display.
    Shown shown() const {
        Shown s{text("Memo1"),
                text("Memo2"),
                text("Memo3"),
                text("Pcruce1"),
                text("P1"),
                text("P2"),
                text("Pad_1"),
                text("Pad_2"),
                "",
                "",
                "",
                ""};
        for (int child = 1; child <= 2; ++child) {
            for (int bit = 1; bit <= 6; ++bit) {
                const std::string name = "Hijo" + std::to_string(child) + std::to_string(bit);
                auto* label = dynamic_cast<win::Label*>(ventana->findComponent(name));
                const win::Color c = label->fontColor();
                (child == 1 ? s.child1 : s.child2) += label->caption();
                (child == 1 ? s.colour1 : s.colour2) += c == win::kRed    ? 'R'
                                                        : c == win::kBlue ? 'B'
                                                                          : '?';
            }
        }
        return s;
    }

    // Everything a press writes or reads, the bit labels' colour roles included.
    std::vector<std::string> display() const {
        std::vector<std::string> all;
        for (const char* name : {"Memo1", "Memo2", "Memo3", "Pcruce1", "P1", "P2", "Pad_1", "Pad_2",
                                 "Pro_cruce", "Pro_mut"}) {
            all.push_back(text(name));
        }
        for (const auto& control : ventana->controls()) {
            if (control->name().rfind("Hijo", 0) == 0) {
                auto& label = static_cast<win::Label&>(*control);
                const win::Color c = label.fontColor();
                all.push_back(control->name() + "=" + label.caption() + "/" +
                              std::to_string(c.red()) + "," + std::to_string(c.blue()) + "," +
                              std::to_string(static_cast<int>(c.role())));
            }
        }
        return all;
    }

    char32_t separator() const { return app->decimalSeparator(); }

    TMotor motor;
    std::unique_ptr<TAula> aula;
    TVentana_ppal* ventana = nullptr;
    TAboutBox* aboutBox = nullptr;
    TVentanaDetalle* detalle = nullptr;
    TVentanaAyuda* ayuda = nullptr;
    TVentanaPasos* pasos = nullptr;
    TVentanaGeneraciones* generaciones = nullptr;
    TVentanaPractica* practica = nullptr;
};

// A fresh engine and main window for each test, as after start-up, driven through the window
// library's own API only: the tests that use it build for every back end.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Motor.h"
#include "ui/AcercaDe.h"
#include "ui/Ventana_ppal.h"
#include "window/Window.h"

// The one application of the test program (see driver_main.cpp).
extern win::Application* app;

class DriverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ventana = std::make_unique<TVentana_ppal>(*app, motor);
        aboutBox = std::make_unique<TAboutBox>(*app);
        ventana->setAboutBox(aboutBox.get());
        ventana->show();
        app->processMessages();
    }
    void TearDown() override {
        aboutBox.reset();
        ventana.reset();
    }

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
        std::optional<std::string> seen;
        app->post([&] {
            seen = app->shownErrorText();
            app->dismissErrorBox();
        });
        action();
        app->processMessages();  // the posted look runs now if no box came
        return seen;
    }

    // Everything a press writes, with the bit labels' captions and colours.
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

    TMotor motor;
    std::unique_ptr<TVentana_ppal> ventana;
    std::unique_ptr<TAboutBox> aboutBox;
};

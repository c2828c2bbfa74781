// A fresh engine and main window for each test, built by the program's owner of the windows,
// shown and active as after start-up.
#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "QtDriver.h"
#include "engine/Motor.h"
#include "ui/ventanas/Aula.h"
#include "ui/ventanas/VentanaAyuda.h"
#include "ui/ventanas/VentanaDetalle.h"
#include "ui/ventanas/VentanaGeneraciones.h"
#include "ui/ventanas/VentanaPasos.h"
#include "ui/ventanas/VentanaPractica.h"
#include "ui/ventanas/VentanasDeClase.h"

class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // As at start-up, the main window; and the About box, hidden, made at once.
        aula = std::make_unique<TAula>(*testApp, motor);
        ventana = &aula->ventana();
        aboutBox = &aula->acercaDe();
        steps::showAndWait(*ventana);
        window = topLevel("Ventana_ppal");
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override { aula.reset(); }

    QWidget* widget(const char* name) const { return child(window, name); }
    std::string text(const char* name) const { return textOf(widget(name)); }

    // Types into a probability box as a person would: select all, then the new text.
    void type(const char* name, const std::string& newText) {
        auto* edit = child<QLineEdit>(window, name);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, QString::fromStdString(newText));
    }

    void press() { win::driver::clickWithMouse(*ventana, ventana->Todo_boton); }

    TMotor motor;
    std::unique_ptr<TAula> aula;
    TVentana_ppal* ventana = nullptr;
    TAboutBox* aboutBox = nullptr;
    QWidget* window = nullptr;
};

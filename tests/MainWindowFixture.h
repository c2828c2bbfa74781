// A fresh engine and main window for each test, shown and active as after start-up.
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
#include "ui/AcercaDe.h"
#include "ui/Ventana_ppal.h"

class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // As at start-up: the main window, then the About box, hidden.
        ventana = std::make_unique<TVentana_ppal>(*testApp, motor);
        aboutBox = std::make_unique<TAboutBox>(*testApp);
        ventana->setAboutBox(aboutBox.get());
        steps::showAndWait(*ventana);
        window = topLevel("Ventana_ppal");
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        aboutBox.reset();
        ventana.reset();
    }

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
    std::unique_ptr<TVentana_ppal> ventana;
    std::unique_ptr<TAboutBox> aboutBox;
    QWidget* window = nullptr;
};

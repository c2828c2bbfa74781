// Finds and reads the Qt back end's widgets by object name; the steps every back end shares
// are in DriverSteps.h.
#pragma once

#include <QApplication>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

#include "DriverSteps.h"
#include "window/Window.h"

inline win::Application* testApp = nullptr;

// The top-level widget of that object name, or nullptr.
QWidget* topLevel(const char* name);

template <typename T = QWidget>
T* child(QWidget* window, const char* name) {
    return window->findChild<T*>(QString::fromLatin1(name));
}

// What an error box showed.
struct ErrorBoxSeen {
    std::string caption;
    std::string text;
    bool fitsOnScreen = false;
    bool stopIcon = false;
    int buttons = 0;
    std::string okCaption;  // without its mnemonic
    int fontPixels = 0;     // its message's face
    std::string owner;      // the name of the window it is transient for
};

// Runs the action; if an error box opens meanwhile, how it looks, and it is dismissed with OK.
std::optional<ErrorBoxSeen> lookAtErrorBox(const std::function<void()>& action);

// Text of a widget that shows one: line edit, label, plain text edit or button.
std::string textOf(QWidget* widget);

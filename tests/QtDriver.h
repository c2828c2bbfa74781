// Drives windows through Qt the way a person would: by object name, with Qt Test's events.
#pragma once

#include <QApplication>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "window/Window.h"

inline win::Application* testApp = nullptr;

// The top-level widget of that object name, or nullptr.
QWidget* topLevel(const char* name);

template <typename T = QWidget>
T* child(QWidget* window, const char* name) {
    return window->findChild<T*>(QString::fromLatin1(name));
}

// Shows the form, waits until it is active and lets the pending events run.
void showAndWait(win::Form& form);

// A left click delivered through the window system, as a person's is: a window that a modal
// one blocks does not get it.
void clickAsPerson(QWidget* widget);

// Runs the action once the top-level window of that name shows as the modal one; the timer
// that waits for it lives as long as the returned object.
std::unique_ptr<QObject> whenModal(const char* name, std::function<void(QWidget*)> action);

// What an error box showed.
struct ErrorBoxSeen {
    std::string caption;
    std::string text;
    bool fitsOnScreen = false;
    bool stopIcon = false;
    int buttons = 0;
    std::string okCaption;  // without its mnemonic
};

// Runs the action; if an error box opens meanwhile, it is read and dismissed with OK.
std::optional<ErrorBoxSeen> catchErrorBox(const std::function<void()>& action);

// Text of a widget that shows one: line edit, label, plain text edit or button.
std::string textOf(QWidget* widget);

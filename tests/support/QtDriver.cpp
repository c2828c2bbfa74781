/*
 * Looks up top-level widgets, reads the text they show, and records how an error box looks while
 * an action runs. The box is read through textOf and child from inside a callback given to
 * steps::catchErrorBox, which works on testApp, so testApp must be set first. What was seen is
 * copied into plain values, so the result does not depend on the box afterwards.
 */
#include "QtDriver.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

QWidget* topLevel(const char* name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String(name)) {
            return widget;
        }
    }
    return nullptr;
}

std::string textOf(QWidget* widget) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        return edit->text().toStdString();
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return label->text().toStdString();
    }
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
        return memo->toPlainText().toStdString();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        return button->text().toStdString();
    }
    // A widget of another kind, or a null one, fails each cast and gives an empty string.
    return {};
}

std::optional<ErrorBoxSeen> lookAtErrorBox(const std::function<void()>& action) {
    std::optional<ErrorBoxSeen> seen;
    steps::catchErrorBox(*testApp, action, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Another modal widget, or none, leaves the result empty.
        if (box == nullptr || box->objectName() != QLatin1String("ErrorBox")) {
            return;
        }
        ErrorBoxSeen s;
        s.caption = box->windowTitle().toStdString();
        s.text = textOf(child(box, "Message"));
        s.fitsOnScreen = box->screen()->availableGeometry().contains(box->frameGeometry());
        s.stopIcon =
            child<QLabel>(box, "Icon") != nullptr && !child<QLabel>(box, "Icon")->pixmap().isNull();
        s.buttons = static_cast<int>(box->findChildren<QPushButton*>().size());
        auto* ok = box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        // The ampersand that marks the mnemonic goes: "&OK" reads as "OK".
        s.okCaption = ok->text().remove('&').toStdString();
        s.fontPixels = QFontInfo(child(box, "Message")->font()).pixelSize();
        const QWindow* parent = box->windowHandle()->transientParent();
        for (const QWidget* top : QApplication::topLevelWidgets()) {
            // The transient parent is a bare window, so its widget is found by comparing handles.
            // Without the null check, a box with no parent would match top-level widgets that have
            // no handle yet.
            if (parent != nullptr && top->windowHandle() == parent) {
                s.owner = top->objectName().toStdString();
            }
        }
        seen = s;
    });
    return seen;
}

/*
 * Finds Qt widgets by object name, reads their text and sends them mouse events, so that a test
 * meets a window as a person does. A call that opens a modal window does not return until that
 * window closes, so whenModal and catchErrorBox start a polling timer beforehand and do their work
 * from inside the modal window's event loop.
 */
#include "QtDriver.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

QWidget* topLevel(const char* name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String(name)) {
            return widget;
        }
    }
    return nullptr;
}

void showAndWait(win::Form& form) {
    form.show();
    QWidget* window = topLevel(form.name().c_str());
    (void)QTest::qWaitForWindowActive(window);
    QApplication::processEvents();
}

void clickAsPerson(QWidget* widget) {
    QWidget* window = widget->window();
    // The window handle expects a position in window coordinates, so the widget's centre is mapped
    // first.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      widget->mapTo(window, widget->rect().center()));
}

std::string textOf(QWidget* widget) {
    // A null widget fails every cast and reads as empty text.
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
    return {};
}

std::unique_ptr<QObject> whenModal(const char* name, std::function<void(QWidget*)> action) {
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(5);
    QTimer* t = timer.get();
    const QString wanted = QString::fromLatin1(name);
    QObject::connect(t, &QTimer::timeout, [t, wanted, action = std::move(action)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->objectName() == wanted && modal->isVisible()) {
            // Stopped before the action, which may run an event loop itself; a further tick would
            // then start the action a second time.
            t->stop();
            action(modal);
        }
    });
    t->start();
    return timer;
}

std::optional<ErrorBoxSeen> catchErrorBox(const std::function<void()>& action) {
    std::optional<ErrorBoxSeen> seen;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // No modal window yet, or a different one: the next tick looks again.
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
        s.okCaption = ok->text().remove('&').toStdString();
        // Kept before the click that closes the box. The timer goes on, so if several boxes come
        // in turn, the last one read is returned.
        seen = s;
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    timer.start();
    action();
    timer.stop();
    return seen;
}

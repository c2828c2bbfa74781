// Preloaded into an installed or unpacked cruce on the offscreen platform: once the main window
// shows, presses "Correr" as a click would, checks what the window lists, and ends the program
// with status 0 when it is right, 3 when it is not. The program itself is not changed.
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace {

QWidget* mainWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("Ventana_ppal") && widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
}

void pressOnce() {
    QTimer::singleShot(200, [] {
        QWidget* window = mainWindow();
        auto* correr = window != nullptr ? window->findChild<QPushButton*>("Todo_boton") : nullptr;
        if (correr == nullptr) {
            std::fprintf(stderr, "press_once: no main window with a Correr button\n");
            QCoreApplication::exit(3);
            return;
        }
        correr->click();
        const QString listed = window->findChild<QPlainTextEdit*>("Memo1")->toPlainText();
        const bool right =
            listed.split('\n').size() == 12 && listed.section('\n', 0, 0).size() == 6;
        std::printf("press_once: Memo1 after one press:\n%s", qPrintable(listed));
        QCoreApplication::exit(right ? 0 : 3);
    });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(pressOnce)

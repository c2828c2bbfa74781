// The least a Qt Widgets program with the same window can do: one window holding 48 controls
// of the same kinds (32 labels, 10 line edits, 3 plain text edits, 3 push buttons) and nothing
// else, in the same font, shown, reporting when it shows.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include "StartupReport.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    QApplication::setFont(font);
    QWidget window;
    window.resize(482, 443);
    for (int i = 0; i < 32; ++i) {
        (new QLabel(QStringLiteral("Etiqueta %1").arg(i), &window))->move(8 * i, 10);
    }
    for (int i = 0; i < 10; ++i) {
        (new QLineEdit(QStringLiteral("0"), &window))->setGeometry(40 * i, 60, 35, 21);
    }
    for (int i = 0; i < 3; ++i) {
        auto* memo = new QPlainTextEdit(QStringLiteral("\n\n\n\n\n\n\n\n\n\n\n"), &window);
        memo->setGeometry(100 * i, 100, 86, 142);
        memo->setReadOnly(true);
    }
    for (int i = 0; i < 3; ++i) {
        (new QPushButton(QStringLiteral("Botón"), &window))->setGeometry(100 * i, 393, 75, 25);
    }
    window.show();
    reportWhenShown();
    return app.exec();
}

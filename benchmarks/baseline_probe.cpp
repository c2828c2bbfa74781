// The least a Qt Widgets program with the same window can do: one window holding 48 controls
// of the same kinds (32 labels, 10 line edits, 3 plain text edits, 3 push buttons) in the same
// face at the same three sizes, and nothing else, shown, reporting when it shows.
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
        auto* label = new QLabel(QStringLiteral("Etiqueta %1").arg(i), &window);
        label->move(8 * i, 10);
        QFont sized = font;
        sized.setPixelSize(i < 8 ? 11 : i < 19 ? 13 : 16);  // as many of each size as designed
        label->setFont(sized);
    }
    for (int i = 0; i < 10; ++i) {
        auto* edit = new QLineEdit(QStringLiteral("0"), &window);
        edit->setGeometry(40 * i, 60, 35, 21);
        if (i >= 8) {  // the two parent rows
            QFont sized = font;
            sized.setPixelSize(16);
            edit->setFont(sized);
        }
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

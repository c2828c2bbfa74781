// The default error box: the stop icon, the message and one OK button, captioned with the
// application's title. A message too long for the screen wraps anywhere and scrolls.
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

#include "window/qt/Platform.h"

namespace win {

namespace native {

// Measures text and the primary screen, and shows an error box that blocks until the user
// dismisses it. The box lives on the stack and owns its widgets, so they all go when the call
// returns. Zoom is a percentage applied to both the font and the icon. The fits flag chooses
// between a plain label and a scrolling text area of bounded size.
int textWidth(App&, std::string_view text) {
    return QFontMetrics(QApplication::font()).horizontalAdvance(toQt(text));
}

int screenWidth(const App&) {
    return QGuiApplication::primaryScreen()->availableGeometry().width();
}

void showErrorBox(App& app, const std::string& caption, const std::string& message, bool fits,
                  int zoom, const Form* of) {
    // A hidden form cannot carry the box, so the active window stands in for it, and the main
    // form's window when none is active. A null owner leaves the box without a parent.
    QWidget* owner =
        of != nullptr && of->isVisible() ? widgetOf(*of) : QApplication::activeWindow();
    if (owner == nullptr && app.application->mainForm() != nullptr) {
        owner = widgetOf(*app.application->mainForm());
    }
    QDialog box(owner);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.setWindowTitle(toQt(caption));
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
    QFont font = QApplication::font();
    // A QFont is sized in pixels or in points, and the size not in use reads -1, so the one set is
    // scaled. At zoom 150, 13 pixels become 13 * 150 / 100 = 19; the floor of 1 is there because
    // Qt refuses a pixel size of 0.
    if (font.pixelSize() > 0) {
        font.setPixelSize(std::max(1, font.pixelSize() * zoom / 100));
    } else {
        font.setPointSizeF(font.pointSizeF() * zoom / 100);
    }
    box.setFont(font);

    auto* icon = new QLabel(&box);
    icon->setObjectName(QStringLiteral("Icon"));
    const int iconSize =
        box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box) * zoom / 100;
    icon->setPixmap(box.style()
                        ->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, &box)
                        .pixmap(iconSize, iconSize));
    icon->setAlignment(Qt::AlignTop);

    const QString text = toQt(message);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const int maxWidth = screen.width() / 2;
    const QFontMetrics metrics(box.font());
    QWidget* shown = nullptr;
    if (fits) {
        auto* label = new QLabel(text, &box);
        // Without this the label would guess the format and could read a message holding tags as
        // rich text.
        label->setTextFormat(Qt::PlainText);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        shown = label;
    } else {
        auto* area = new QPlainTextEdit(text, &box);
        area->setReadOnly(true);
        area->setFrameShape(QFrame::NoFrame);
        area->setWordWrapMode(QTextOption::WrapAnywhere);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QPalette palette = area->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        area->setPalette(palette);
        // An estimate of the wrapped lines. With maxWidth 960, a text 2400 wide with 3 line breaks
        // counts 2 + 3 + 1 = 6; one spare line is then added, and half the screen's height caps
        // the result.
        const int lines = metrics.horizontalAdvance(text) / maxWidth + text.count('\n') + 1;
        area->setFixedSize(maxWidth,
                           std::min(screen.height() / 2, (lines + 1) * metrics.lineSpacing()));
        shown = area;
    }
    shown->setObjectName(QStringLiteral("Message"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    buttons->setCenterButtons(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);

    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addSpacing(8);
    row->addWidget(shown, 1);
    auto* column = new QVBoxLayout(&box);
    column->addLayout(row);
    column->addWidget(buttons);
    // The dialog takes its size from the layout, so the user cannot resize it.
    column->setSizeConstraint(QLayout::SetFixedSize);
    box.exec();
}

}  // namespace native

}  // namespace win

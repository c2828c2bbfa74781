// The controls' widgets on Qt: labels, line edits, plain text edits for memos, push buttons, a
// bevelled panel, a picture and a canvas.
#include <qdrawutil.h>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyleOption>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>
#include <limits>

#include "window/qt/Platform.h"

namespace win {
namespace {

// A panel with an outer and an inner bevel, one pixel each.
class PanelWidget : public QWidget {
  public:
    using QWidget::QWidget;
    Bevel outer = Bevel::None;
    Bevel inner = Bevel::None;

  protected:
    // The outer bevel is drawn first, and only a bevel that is drawn moves the edge in: at 100 by
    // 40, the outer goes round the full rectangle and the inner round 98 by 38 at (1, 1). With no
    // outer bevel the inner one stands at the widget's edge.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QRect edge = rect();
        for (Bevel bevel : {outer, inner}) {
            if (bevel != Bevel::None) {
                qDrawShadePanel(&painter, edge, palette(), bevel == Bevel::Lowered, 1);
                edge.adjust(1, 1, -1, -1);
            }
        }
    }
};

// A text's colour where the control is enabled; disabled, the style's grey shows it so.
void setEnabledColor(QPalette& palette, QPalette::ColorRole role, const QColor& color) {
    // The disabled group is left out on purpose: given the same colour, a disabled control would
    // look like an enabled one.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, role, color);
    }
}

// A drawing, already at the scale it shows at.
class CanvasWidget : public QWidget {
  public:
    // Its drawing covers it, background first: the window need not paint beneath it.
    CanvasWidget(Control& control, QWidget* parent) : QWidget(parent), control_(control) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    // Replaced as a whole by native::setDrawing, which also asks for the repaint; assigning it
    // alone shows nothing new.
    Drawing drawing;

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        // The region carries the rectangles setDrawing marked as changed, and whatever else Qt
        // wants painted. The text cache lives as long as the widget, so it serves one paint after
        // another.
        paint(painter, drawing, texts_, &event->region());
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) {
            // The point is in the canvas's own pixels, from its top-left corner and at the scale
            // it shows at; nothing here takes it back to the designed size.
            const QPoint at = event->position().toPoint();
            report::canvasPressed(control_, {at.x(), at.y()});
        }
    }

  private:
    Control& control_;
    TextCache texts_;
};

// A label whose caption wraps, laid out once for its text, font and width, and painted from
// that layout as QLabel paints a plain text (which lays it out again for every measure and
// every paint): a practice's feedback shows at once.
class WrappedLabel : public QLabel {
  public:
    using QLabel::QLabel;
    // Measured from the same layout that paintEvent draws, so the height reported and the lines
    // shown agree. The height is rounded up so that the last line is not cut.
    int heightForWidth(int width) const override {
        return text().isEmpty() ? QLabel::heightForWidth(width)
                                : static_cast<int>(std::ceil(laidOut(width).height));
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        if (text().isEmpty()) {
            return;
        }
        QStyleOption option;
        option.initFrom(this);
        QPainter painter(this);
        // The option's palette stands at the widget's current colour group, so a disabled label is
        // painted in the disabled colour, which setEnabledColor leaves to the style.
        painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
        painter.setClipRect(rect(), Qt::IntersectClip);
        const Layout& laid = laidOut(width());
        for (int i = 0; i < laid.layout.lineCount(); ++i) {
            laid.layout.lineAt(i).draw(&painter, QPointF(0, 0));
        }
    }

  private:
    // The last layout made, with the text, font and width it was made for as its key. One entry is
    // kept: measuring at another width replaces it, and the next paint lays the text out again.
    struct Layout {
        QString text;
        QFont font;
        int width = -1;
        QTextLayout layout;
        double height = 0.0;
    };
    // Its lines one below the other, each on a whole pixel, the font's leading between them.
    const Layout& laidOut(int width) const {
        Layout& l = layout_;
        // A new font size from native::place changes font(), so a zoom step makes the layout stale
        // without any explicit reset.
        if (l.width == width && l.text == text() && l.font == font()) {
            return l;
        }
        l.text = text();
        l.font = font();
        l.width = width;
        QString shown = l.text;
        // QTextLayout breaks lines at the line separator, not at a newline. The key keeps the
        // caption as it was given, or the comparison above would fail for each caption with a line
        // break.
        shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
        l.layout.setText(shown);
        l.layout.setFont(l.font);
        // Without this, Qt drops most of its layout data at endLayout and works it out again when
        // the lines are drawn.
        l.layout.setCacheEnabled(true);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        option.setTextDirection(Qt::LeftToRight);
        l.layout.setTextOption(option);
        const QFontMetricsF metrics(l.font);
        const double leading = metrics.leading();
        double height = -leading;
        l.layout.beginLayout();
        for (QTextLine line = l.layout.createLine(); line.isValid(); line = l.layout.createLine()) {
            line.setLineWidth(std::max(0, width));
            height = std::ceil(height + leading);
            line.setPosition(QPointF(0, height));
            height += line.height();
        }
        l.layout.endLayout();
        l.height = height;
        return l;
    }
    // Mutable because heightForWidth is const and still fills it. The reference laidOut returns
    // points here, so a call with another width changes what it refers to.
    mutable Layout layout_;
};

// Builds the bare widget for the row's kind; createWidget then gives it name, font and colours.
// The parent owns the widget, while the signal handlers and the canvas hold the control by
// reference, so the control must outlive them.
QWidget* makeWidget(Control& control, QWidget* parent) {
    const ControlLayout& row = state::layoutOf(control);
    switch (row.kind) {
        case ControlKind::Label: {
            auto* label = row.wordWrap ? new WrappedLabel(parent) : new QLabel(parent);
            // A QLabel left to itself guesses the format, and a caption holding something like
            // "<b>" would be read as markup.
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setWordWrap(row.wordWrap);
            return label;
        }
        case ControlKind::Edit: {
            auto* edit = new QLineEdit(parent);
            // QLineEdit otherwise cuts its text at 32767 characters.
            edit->setMaxLength(std::numeric_limits<int>::max());
            edit->setReadOnly(row.readOnly);
            edit->setFrame(row.border);
            // textEdited comes from the user's edits only, so a text given by native::setText is
            // not reported back as an edit.
            QObject::connect(edit, &QLineEdit::textEdited,
                             [&control](const QString&) { report::edited(control); });
            return edit;
        }
        case ControlKind::Memo: {
            auto* memo = new QPlainTextEdit(parent);
            memo->setReadOnly(row.readOnly);
            // Set after setReadOnly, which chooses interaction flags of its own; a read-only memo
            // thus keeps selection by keyboard as well as by mouse.
            memo->setTextInteractionFlags(row.readOnly ? Qt::TextSelectableByMouse |
                                                             Qt::TextSelectableByKeyboard
                                                       : Qt::TextEditorInteraction);
            memo->setTabChangesFocus(true);
            memo->setUndoRedoEnabled(false);
            memo->setLineWrapMode(row.wordWrap ? QPlainTextEdit::WidgetWidth
                                               : QPlainTextEdit::NoWrap);
            const Qt::ScrollBarPolicy bars =
                row.scrollBars ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
            // A wrapping memo fits its lines to its width, so it has no horizontal bar even where
            // the row asks for scroll bars.
            memo->setHorizontalScrollBarPolicy(row.wordWrap ? Qt::ScrollBarAlwaysOff : bars);
            memo->setVerticalScrollBarPolicy(bars);
            memo->setFrameShape(row.border ? QFrame::StyledPanel : QFrame::NoFrame);
            memo->document()->setDocumentMargin(1);
            return memo;
        }
        case ControlKind::Button: {
            auto* button = new QPushButton(parent);
            button->setAutoDefault(false);
            button->setDefault(row.isDefault);
            // native::click goes through this signal too, so a press made by the program and one
            // made by the user take the same path.
            QObject::connect(button, &QPushButton::clicked,
                             [&control] { report::clicked(control); });
            return button;
        }
        case ControlKind::Panel: {
            auto* panel = new PanelWidget(parent);
            panel->outer = row.bevelOuter;
            panel->inner = row.bevelInner;
            // paintEvent draws only the bevels; the inside is filled by Qt from the palette's
            // Window colour, which createWidget sets from the row's background.
            panel->setAutoFillBackground(true);
            return panel;
        }
        case ControlKind::Picture: {
            auto* picture = new QLabel(parent);
            picture->setScaledContents(row.stretch);
            picture->setPixmap(state::nativeOf(control.form().application()).picture(row.picture));
            return picture;
        }
        case ControlKind::Canvas: {
            auto* canvas = new CanvasWidget(control, parent);
            canvas->setAttribute(Qt::WA_OpaquePaintEvent);
            return canvas;
        }
    }
    return nullptr;
}

}  // namespace

QWidget* widgetOf(const Control& control) {
    return state::nativeOf(control).widget;
}

namespace native {

// The widget itself belongs to its parent widget, which deletes it.
void Delete::operator()(Widget* widget) const {
    delete widget;
}

Own<Widget> createWidget(Control& control, Window& window, Widget* parent) {
    const ControlLayout& row = state::layoutOf(control);
    const Font font = state::fontOf(control);
    QWidget* made = makeWidget(control, parent != nullptr ? parent->widget : window.content);
    made->setObjectName(toQt(row.name));
    made->setFont(toQt(font));
    QPalette palette = made->palette();
    // The colour is resolved against the widget's own palette before that is changed, so a system
    // colour takes the value the toolkit gave it.
    const QColor text = toQt(font.color, palette);
    // Labels draw their text with the first role, edits and memos with the second, buttons with
    // the third; setting all three spares a case for each kind.
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        setEnabledColor(palette, role, text);
    }
    if (row.background) {
        // Base is the ground of edits and memos, Window that of a filled panel.
        palette.setColor(QPalette::Base, toQt(*row.background, palette));
        palette.setColor(QPalette::Window, toQt(*row.background, palette));
    }
    made->setPalette(palette);
    made->setFocusPolicy(Qt::NoFocus);  // until it is made a tab stop
    if (const std::string_view spoken = state::accessibleNameOf(control); !spoken.empty()) {
        made->setAccessibleName(toQt(spoken));
    }
    // The metrics are taken from the designed font and kept, so measureLine gives the same answer
    // at each zoom, whatever font place has set since.
    Own<Widget> widget(new Widget{&control, made, QFontMetrics(toQt(font))});
    return widget;
}

// A label that holds a picture is passed over, as setText would make QLabel drop its pixmap.
// Panels and canvases have no text and ignore the call.
void setText(Widget& widget, std::string_view text) {
    QWidget* w = widget.widget;
    if (auto* label = qobject_cast<QLabel*>(w); label != nullptr && label->pixmap().isNull()) {
        label->setText(toQt(text));
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setText(toQt(text));
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        memo->setPlainText(toQt(text));
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
        button->setText(toQt(text));
    }
}

std::string text(const Widget& widget) {
    QWidget* w = widget.widget;
    if (auto* label = qobject_cast<QLabel*>(w)) {
        return fromQt(label->text());
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        return fromQt(edit->text());
    }
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        return fromQt(memo->toPlainText());
    }
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        return fromQt(button->text());
    }
    return {};
}

// Only the role that labels draw with is changed; the text of edits, memos and buttons keeps its
// colour.
void setFontColor(Widget& widget, Color color) {
    QPalette palette = widget.widget->palette();
    setEnabledColor(palette, QPalette::WindowText, toQt(color, palette));
    widget.widget->setPalette(palette);
}

void setAccessibleDescription(Widget& widget, std::string_view description) {
    widget.widget->setAccessibleDescription(toQt(description));
}

void setEnabled(Widget& widget, bool enabled) {
    widget.widget->setEnabled(enabled);
}

void setDrawing(Widget& widget, Drawing drawing, const std::vector<Rect>& changed) {
    // CanvasWidget declares no Q_OBJECT, so qobject_cast cannot tell it from its base; hence the
    // dynamic_cast.
    if (auto* canvas = dynamic_cast<CanvasWidget*>(widget.widget)) {
        canvas->drawing = std::move(drawing);
        // An empty list means that the whole canvas is repainted, not that nothing changed.
        if (changed.empty()) {
            canvas->update();
            return;
        }
        QRegion region;
        for (const Rect& r : changed) {
            region += QRect(r.left, r.top, r.width, r.height);
        }
        canvas->update(region);
    }
}

Size measureLine(const Widget& widget, std::string_view text) {
    return {widget.designed.horizontalAdvance(toQt(text)), widget.designed.height()};
}

// Measures at a given pixel size without touching the widget's font. The size is held to at least
// 1, since Qt refuses a pixel size of zero or less.
Size measureLineAt(const Widget& widget, std::string_view text, int fontPixels) {
    QFont font = widget.widget->font();
    font.setPixelSize(std::max(1, fontPixels));
    const QFontMetrics metrics(font);
    return {metrics.horizontalAdvance(toQt(text)), metrics.height()};
}

// Uses the font the widget has now, so after a change of scale the answer holds only once place
// has set the new font. Qt's default for a widget whose height does not depend on its width is -1.
int wrappedHeight(const Widget& widget, int width) {
    return widget.widget->heightForWidth(width);
}

void resize(Widget& widget, Size size) {
    widget.widget->resize(size.width, size.height);
}

void place(Widget& widget, Rect rect, int fontPixels) {
    QWidget& w = *widget.widget;
    // Setting a font makes Qt lay the text out again, so a mere move or resize skips it.
    if (w.font().pixelSize() != fontPixels) {
        QFont font = w.font();
        font.setPixelSize(fontPixels);
        w.setFont(font);
    }
    w.setGeometry(rect.left, rect.top, rect.width, rect.height);
    // A memo's tab stops stand where Qt puts them at the designed size, and scale with its font.
    if (auto* memo = qobject_cast<QPlainTextEdit*>(&w)) {
        constexpr double kDesignedTabStop = 80.0;
        // With a designed height of 11 pixels and a font now at 22, the tab stop is 80 * 22 / 11 =
        // 160. The floating-point constant comes first, so no integer division rounds the ratio.
        memo->setTabStopDistance(kDesignedTabStop * fontPixels /
                                 pixelHeight(state::fontOf(*widget.control).points));
    }
}

Point position(const Widget& widget) {
    return {widget.widget->x(), widget.widget->y()};
}

Size size(const Widget& widget) {
    return {widget.widget->width(), widget.widget->height()};
}

bool hasFocus(const Widget& widget) {
    return widget.widget->hasFocus();
}

// Unlike hasFocus, this also holds while the window is inactive: it asks which widget has the
// focus within its window.
bool isFocusOfItsWindow(const Widget& widget) {
    return widget.widget->window()->focusWidget() == widget.widget;
}

void focus(Widget& widget) {
    // With this reason a line edit does not select its whole text, as it does when reached by Tab.
    widget.widget->setFocus(Qt::OtherFocusReason);
}

void bringIntoView(Widget& widget) {
    // Outside a scroll area there is nothing to do; inside one, 8 pixels are kept between the
    // widget and the view's edges where there is room.
    if (QScrollArea* scroll = scrollAreaOf(widget.widget)) {
        scroll->ensureWidgetVisible(widget.widget, 8, 8);
    }
}

void click(Widget& widget) {
    if (auto* button = qobject_cast<QPushButton*>(widget.widget)) {
        // Qt does nothing here for a disabled button, so its handler does not run.
        button->click();
    }
}

}  // namespace native

}  // namespace win

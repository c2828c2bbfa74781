#include <qdrawutil.h>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <limits>

#include "Backend.h"
#include "window/Common.h"
#include "window/Window.h"

namespace win {
namespace {

QWidget* parentWidget(Form& form, const ControlLayout& layout) {
    if (!layout.parent.empty()) {
        for (const auto& control : form.controls()) {
            if (control->name() == layout.parent) {
                return control->impl().widget;
            }
        }
    }
    return form.impl().widget.get();
}

// Gives a freshly made widget its name, place, font and colours from its layout row.
template <typename W>
W* place(Control& control, const ControlLayout& layout, W* widget) {
    Control::Impl& impl = control.impl();
    impl.widget = widget;
    impl.font = layout.font.value_or(control.form().impl().layout.font);
    widget->setObjectName(toQt(layout.name));
    widget->setGeometry(layout.left, layout.top, layout.width, layout.height);
    widget->setFont(toQt(impl.font));
    QPalette palette = widget->palette();
    const QColor text = toQt(impl.font.color, palette);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::ButtonText, text);
    if (layout.background) {
        palette.setColor(QPalette::Base, toQt(*layout.background, palette));
        palette.setColor(QPalette::Window, toQt(*layout.background, palette));
    }
    widget->setPalette(palette);
    widget->setFocusPolicy(layout.tabOrder >= 0 ? Qt::StrongFocus : Qt::NoFocus);
    if (!layout.accessibleName.empty()) {
        widget->setAccessibleName(toQt(layout.accessibleName));
    }
    return widget;
}

// A panel with an outer and an inner bevel, one pixel each.
class PanelWidget : public QWidget {
  public:
    using QWidget::QWidget;
    Bevel outer = Bevel::None;
    Bevel inner = Bevel::None;

  protected:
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

QLabel& labelOf(const Control& control) {
    return *static_cast<QLabel*>(control.impl().widget);
}

QLineEdit& editOf(const Control& control) {
    return *static_cast<QLineEdit*>(control.impl().widget);
}

// A label's size follows its caption; an empty caption measures as one space. A word-wrapped
// label keeps its designed width and grows downwards, except that one designed to hold a
// single line keeps to one line: the substitute face runs a little wider than the designed.
void autoSize(QLabel& label, const Control::Impl& impl) {
    const QFontMetrics metrics(label.font());
    if (impl.wordWrap && impl.designed.height >= 2 * metrics.height()) {
        label.resize(impl.designed.width, label.heightForWidth(impl.designed.width));
        return;
    }
    const QString text = label.text().isEmpty() ? QStringLiteral(" ") : label.text();
    label.resize(metrics.horizontalAdvance(text), metrics.height());
}

}  // namespace

Control::Control(Form& form, const ControlLayout& layout) : impl_(std::make_unique<Impl>()) {
    impl_->form = &form;
    impl_->name = std::string(layout.name);
    impl_->kind = layout.kind;
    impl_->designed = {layout.width, layout.height};
    impl_->wordWrap = layout.wordWrap;
}

Control::~Control() {
    auto& pending = impl_->form->application().impl().pending;
    pending.erase(std::remove(pending.begin(), pending.end(), impl_.get()), pending.end());
}

Point Control::position() const {
    return {impl_->widget->x(), impl_->widget->y()};
}
Size Control::size() const {
    return {impl_->widget->width(), impl_->widget->height()};
}
bool Control::hasFocus() const {
    return impl_->widget->hasFocus();
}
void Control::setFocus() {
    impl_->widget->setFocus(Qt::OtherFocusReason);
}
void Control::setAccessibleDescription(std::string_view description) {
    impl_->widget->setAccessibleDescription(toQt(description));
}

Label::Label(Form& form, const ControlLayout& layout) : Control(form, layout) {
    auto* label = place(*this, layout, new QLabel(parentWidget(form, layout)));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(layout.wordWrap);
    label->setText(toQt(layout.text));
    autoSize(*label, impl());
}

std::string Label::caption() const {
    return fromQt(labelOf(*this).text());
}

void Label::setCaption(std::string_view caption) {
    QLabel& label = labelOf(*this);
    label.setText(toQt(caption));
    autoSize(label, impl());
}

void Label::setFontColor(Color color) {
    QLabel& label = labelOf(*this);
    impl().font.color = color;
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, toQt(color, palette));
    label.setPalette(palette);
}

Edit::Edit(Form& form, const ControlLayout& layout) : Control(form, layout) {
    auto* edit = place(*this, layout, new QLineEdit(parentWidget(form, layout)));
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setReadOnly(layout.readOnly);
    edit->setFrame(layout.border);
    edit->setText(toQt(layout.text));
}

std::string Edit::text() const {
    return impl().pending ? impl().text : fromQt(editOf(*this).text());
}

void Edit::setText(std::string_view text) {
    impl().text = std::string(text);
    form().application().impl().changed(impl());
}

// Lines split at line breaks; a final break ends the last line rather than opening another.
Memo::Memo(Form& form, const ControlLayout& layout) : Control(form, layout) {
    auto* memo = place(*this, layout, new QPlainTextEdit(parentWidget(form, layout)));
    memo->setReadOnly(layout.readOnly);
    memo->setTextInteractionFlags(layout.readOnly
                                      ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                      : Qt::TextEditorInteraction);
    memo->setTabChangesFocus(true);
    memo->setUndoRedoEnabled(false);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setFrameShape(layout.border ? QFrame::StyledPanel : QFrame::NoFrame);
    memo->document()->setDocumentMargin(1);
    impl().lines = common::splitLines(layout.text);
    impl().apply();
}

void Memo::setLine(int index, std::string_view text) {
    if (index < 0 || index >= lineCount()) {
        return;
    }
    impl().lines[index] = std::string(text);
    form().application().impl().changed(impl());
}

void Control::Impl::apply() {
    if (kind == ControlKind::Edit) {
        static_cast<QLineEdit*>(widget)->setText(toQt(text));
    } else if (kind == ControlKind::Memo) {
        static_cast<QPlainTextEdit*>(widget)->setPlainText(toQt(common::joinLines(lines, "\n")));
    }
}

Button::Button(Form& form, const ControlLayout& layout) : Control(form, layout) {
    auto* button = place(*this, layout, new QPushButton(parentWidget(form, layout)));
    button->setText(toQt(layout.text));
    button->setAutoDefault(false);
    button->setDefault(layout.isDefault);
    const int result = layout.modalResult;
    QObject::connect(button, &QPushButton::clicked, [this, result] {
        Form& owner = this->form();
        if (impl().onClick) {
            owner.application().handle(impl().onClick);
        }
        if (result != 0) {
            owner.impl().modalResult = result;
            owner.close();
        }
    });
}

std::string Button::caption() const {
    return fromQt(static_cast<QPushButton*>(impl().widget)->text());
}

void Button::click() {
    static_cast<QPushButton*>(impl().widget)->click();
}

Panel::Panel(Form& form, const ControlLayout& layout) : Control(form, layout) {
    auto* panel = place(*this, layout, new PanelWidget(parentWidget(form, layout)));
    panel->outer = layout.bevelOuter;
    panel->inner = layout.bevelInner;
    panel->setAutoFillBackground(true);
    panel->setFocusPolicy(Qt::NoFocus);  // a panel holds controls; it takes no focus itself
}

Picture::Picture(Form& form, const ControlLayout& layout) : Control(form, layout) {
    auto* label = place(*this, layout, new QLabel(parentWidget(form, layout)));
    label->setScaledContents(layout.stretch);
    label->setPixmap(form.application().impl().picture(layout.picture));
}

}  // namespace win

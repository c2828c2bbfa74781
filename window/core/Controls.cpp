// The controls: what each holds, how a label sizes itself, a memo's lines, and the edits that
// wait for the end of a handler.
#include <algorithm>

#include "window/Window.h"
#include "window/core/Native.h"
#include "window/core/Repaint.h"
#include "window/core/Scale.h"
#include "window/core/State.h"
#include "window/core/Text.h"

namespace win {

// A label's size follows its caption; an empty caption measures as one space. A word-wrapped
// label keeps its designed width and height and grows downwards where its caption needs more,
// except that one designed to hold a single line keeps to one line: the substitute face runs a
// little wider than the designed.
// At a zoom the label takes its size at 100 % scaled, as every other control does.
void Control::Impl::sizeLabel() {
    Control::Impl& label = *this;
    const int scale = label.form->impl().scale();
    const std::string_view caption = label.text.empty() ? " " : std::string_view(label.text);
    // A label wrapped over several lines needs only the height of one: its caption is not
    // measured whole.
    if (label.row.wordWrap &&
        label.row.height >= 2 * native::measureLine(*label.native, " ").height) {
        const int width = rules::scaled(label.allotted, scale);
        const int height = std::max(rules::scaled(label.row.height, scale),
                                    native::wrappedHeight(*label.native, width));
        label.designedSize = {label.allotted, height * 10000 / scale};
        label.oneLine = false;
        native::resize(*label.native, {width, height});
    } else {
        const Size line = native::measureLine(*label.native, caption);
        label.designedSize = line;
        label.oneLine = true;
        native::resize(*label.native,
                       {label.lineWidthAt(scale), rules::scaled(line.height, scale)});
    }
}

bool Control::Impl::narrows() const {
    return row.narrowest > 0 && (row.kind == ControlKind::Canvas || row.kind == ControlKind::Memo ||
                                 (row.kind == ControlKind::Label && row.wordWrap));
}

int Control::Impl::lineWidthAt(int scale) const {
    const int width = rules::scaled(designedSize.width, scale);
    if (scale == 10000) {
        return width;
    }
    const std::string_view caption = text.empty() ? " " : std::string_view(text);
    const int face = rules::scaledFont(pixelHeight(font.points), scale);
    return std::max(width, native::measureLineAt(*native, caption, face).width);
}

namespace {

Application::Impl& appOf(const Control::Impl& control) {
    return control.form->application().impl();
}

}  // namespace

void Control::Impl::apply() {
    unsigned what = pending;
    pending = 0;
    if (what & kColor) {
        native::setFontColor(*native, font.color);
    }
    if (what & kText) {
        native::setText(*native, row.kind == ControlKind::Memo ? rules::joinLines(lines) : text);
        if (row.kind == ControlKind::Label) {
            const int before = designedSize.height;
            sizeLabel();
            // Narrowed, a caption that wraps to another height moves the blocks under it.
            if (narrowed() && designedSize.height != before && !form->impl().fitting) {
                what |= kArrange;
            }
        }
    }
    if (what & kDescription) {
        native::setAccessibleDescription(*native, accessibleDescription);
    }
    if (what & kEnabled) {
        native::setEnabled(*native, enabled);
    }
    if (what & kArrange) {
        Form::Impl& f = form->impl();
        if (f.fit()) {
            f.layOut(false, true);  // grown with its content, where it stands
        } else {
            f.place(*this);
        }
    }
    if ((what & kDrawing) && (staleEverywhere || !stale.empty())) {
        giveDrawing();  // unless placing it gave it already
    }
    if (what & kInView) {
        native::bringIntoView(*native);
    }
}

void Control::Impl::giveDrawing() {
    native::setDrawing(
        *native, shownDrawing(),
        staleEverywhere ? std::vector<Rect>{} : rules::scaled(stale, form->impl().scale()));
    stale.clear();
    staleEverywhere = false;
}

Control::Control(Form& form, const ControlLayout& layout) : impl_(std::make_unique<Impl>()) {
    impl_->form = &form;
    impl_->row = layout;
    impl_->name = std::string(layout.name);
    impl_->font = layout.font.value_or(form.impl().layout.font);
    impl_->designedSize = {layout.width, layout.height};
    impl_->allotted = layout.width;
    if (layout.kind == ControlKind::Memo) {
        impl_->lines = rules::splitLines(layout.text);
    } else {
        impl_->text = std::string(layout.text);
    }
    impl_->pending = Impl::kText;  // given to the widget once it exists
}

Control::~Control() {
    std::erase(appOf(*impl_).pending, impl_.get());
}

const std::string& Control::name() const {
    return impl_->name;
}

ControlKind Control::kind() const {
    return impl_->row.kind;
}

Form& Control::form() const {
    return *impl_->form;
}

Point Control::position() const {
    return native::position(*impl_->native);
}

Size Control::size() const {
    return native::size(*impl_->native);
}

bool Control::hasFocus() const {
    return native::hasFocus(*impl_->native);
}

void Control::setFocus() {
    native::focus(*impl_->native);
}

void Control::bringIntoView() {
    impl_->form->impl().app->impl().changed(*impl_, Impl::kInView);
}

bool Control::isEnabled() const {
    return impl_->enabled;
}

// What already shows, or waits to, is not given to the widget again: a wrapped label laid out
// anew, or a screen reader told twice, for nothing.
void Control::setEnabled(bool enabled) {
    if (impl_->enabled == enabled) {
        return;
    }
    impl_->enabled = enabled;
    appOf(*impl_).changed(*impl_, Impl::kEnabled);
}

void Control::setAccessibleDescription(std::string_view description) {
    if (impl_->accessibleDescription == description) {
        return;
    }
    impl_->accessibleDescription = std::string(description);
    appOf(*impl_).changed(*impl_, Impl::kDescription);
}

Label::Label(Form& form, const ControlLayout& layout) : Control(form, layout) {}

std::string Label::caption() const {
    return impl().text;
}

void Label::setCaption(std::string_view caption) {
    if (impl().text == caption) {
        return;
    }
    impl().text = std::string(caption);
    appOf(impl()).changed(impl(), Impl::kText);
}

Color Label::fontColor() const {
    return impl().font.color;
}

void Label::setFontColor(Color color) {
    impl().font.color = color;
    appOf(impl()).changed(impl(), Impl::kColor);
}

Edit::Edit(Form& form, const ControlLayout& layout) : Control(form, layout) {}

// The person may have typed since the program last wrote it: the widget holds the text, unless
// the program's own edit still waits for it.
std::string Edit::text() const {
    return (impl().pending & Impl::kText) != 0 ? impl().text : native::text(*impl().native);
}

void Edit::setText(std::string_view text) {
    impl().text = std::string(text);
    appOf(impl()).changed(impl(), Impl::kText);
}

void Edit::setOnChange(std::function<void()> handler) {
    impl().onChange = std::move(handler);
}

Memo::Memo(Form& form, const ControlLayout& layout) : Control(form, layout) {}

int Memo::lineCount() const {
    return static_cast<int>(impl().lines.size());
}

std::string Memo::line(int index) const {
    return index >= 0 && index < lineCount() ? impl().lines[index] : std::string();
}

void Memo::setLine(int index, std::string_view text) {
    if (index < 0 || index >= lineCount()) {
        return;
    }
    impl().lines[index] = std::string(text);
    appOf(impl()).changed(impl(), Impl::kText);
}

std::string Memo::text() const {
    return rules::joinLines(impl().lines);
}

void Memo::setText(std::string_view text) {
    impl().lines = rules::splitLines(text);
    appOf(impl()).changed(impl(), Impl::kText);
}

Button::Button(Form& form, const ControlLayout& layout) : Control(form, layout) {}

std::string Button::caption() const {
    return impl().text;
}

void Button::setCaption(std::string_view caption) {
    if (impl().text == caption) {
        return;
    }
    impl().text = std::string(caption);
    appOf(impl()).changed(impl(), Impl::kText);
}

void Button::setOnClick(std::function<void()> handler) {
    impl().onClick = std::move(handler);
}

void Button::click() {
    native::click(*impl().native);
}

Panel::Panel(Form& form, const ControlLayout& layout) : Control(form, layout) {}

Picture::Picture(Form& form, const ControlLayout& layout) : Control(form, layout) {}

}  // namespace win

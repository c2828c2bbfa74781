// Shortcuts and context menus: the zoom keys every form answers, the commands a form offers,
// and which control keeps a menu of its own.
#include "window/core/Commands.h"
#include "window/Window.h"
#include "window/core/Native.h"
#include "window/core/Scale.h"
#include "window/core/State.h"

namespace win {
namespace {

// As a Spanish keyboard's keys are called in a menu.
std::string keyName(Key key) {
    const int k = static_cast<int>(key);
    if (key >= Key::Zero && key <= Key::Nine) {
        return std::string(1, static_cast<char>('0' + k - static_cast<int>(Key::Zero)));
    }
    if (key >= Key::A && key <= Key::Z) {
        return std::string(1, static_cast<char>('A' + k - static_cast<int>(Key::A)));
    }
    if (key >= Key::F1 && key <= Key::F12) {
        // Appended, not added to a literal: GCC 12 warns falsely of an overlapping copy there.
        std::string name = "F";
        name += std::to_string(k - static_cast<int>(Key::F1) + 1);
        return name;
    }
    switch (key) {
        case Key::Plus:
            return "+";
        case Key::Minus:
            return "-";
        case Key::Menu:
            return "Menú";
        case Key::Left:
            return "Izquierda";
        case Key::Right:
            return "Derecha";
        case Key::Up:
            return "Arriba";
        case Key::Down:
            return "Abajo";
        case Key::PageUp:
            return "RePág";
        case Key::PageDown:
            return "AvPág";
        case Key::Home:
            return "Inicio";
        case Key::End:
            return "Fin";
        case Key::Enter:
            return "Intro";
        case Key::Escape:
            return "Esc";
        case Key::Tab:
            return "Tab";
        case Key::Space:
            return "Espacio";
        case Key::Backspace:
            return "Retroceso";
        case Key::Delete:
            return "Supr";
        default:
            return "";
    }
}

// Edit boxes and memos show the platform's own edit menu.
bool hasMenuOfItsOwn(const Control* control) {
    return control != nullptr &&
           (control->kind() == ControlKind::Edit || control->kind() == ControlKind::Memo);
}

// Enter, Escape, Tab and Space press the default, cancel or focused button and walk the tab
// order, on every back end alike: no command takes them.
bool keepsItsRole(Shortcut key) {
    return key.key == Key::Enter || key.key == Key::Escape || key.key == Key::Tab ||
           key.key == Key::Space;
}

// A key that moves in a box's text or types into it (an arrow, Home, End, a letter, a digit,
// Space, Backspace, Delete, without Ctrl): a box that has the focus keeps it for its text.
bool editsText(const Control* focused, Shortcut key) {
    if (!hasMenuOfItsOwn(focused) || key.ctrl) {
        return false;
    }
    switch (key.key) {
        case Key::None:
        case Key::Menu:
        case Key::PageUp:
        case Key::PageDown:
        case Key::Enter:
        case Key::Escape:
        case Key::Tab:
            return false;
        default:
            return key.key < Key::F1 || key.key > Key::F12;
    }
}

}  // namespace

std::string shortcutText(Shortcut shortcut) {
    return std::string(shortcut.ctrl ? "Ctrl+" : "") + (shortcut.shift ? "Mayús+" : "") +
           keyName(shortcut.key);
}

void Form::setContextMenu(std::vector<Command> commands) {
    impl_->contextMenu = std::move(commands);
}

void Form::setShortcuts(std::vector<Command> commands) {
    impl_->shortcuts = std::move(commands);
}

namespace report {

namespace {

// What a key runs on the form, or nothing: a command of its context menu or its shortcuts, a
// zoom key, or the menu key where the focused control has no menu of its own.
std::function<void()> actionFor(Form& form, Shortcut key) {
    if (keepsItsRole(key) || editsText(form.impl().focusedControl(), key)) {
        return {};
    }
    // In a window that scrolls, the page keys turn its pages, as in any document, unless a
    // list with the focus turns its own.
    const Control* focused = form.impl().focusedControl();
    const rules::Arrangement& shown = form.impl().arrangement;
    const bool scrollsDown = shown.shown != Size{} &&
                             rules::scaled(shown.client.height, shown.scale) > shown.shown.height;
    if ((key == Shortcut{Key::PageDown} || key == Shortcut{Key::PageUp}) && scrollsDown &&
        (focused == nullptr || focused->impl().row.kind != ControlKind::Memo)) {
        return [&form, down = key.key == Key::PageDown] {
            native::scrollByPage(*form.impl().native, down ? 1 : -1);
        };
    }
    for (const auto* commands : {&form.impl().contextMenu, &form.impl().shortcuts}) {
        for (const Command& command : *commands) {
            if (command.shortcut.key != Key::None && rules::matches(command.shortcut, key)) {
                return [&form, run = command.run] { form.application().handle(form, run); };
            }
        }
    }
    if (key.ctrl && (key.key == Key::Plus || key.key == Key::Minus || key.key == Key::Zero)) {
        return [&form, key] {
            form.application().handle(form, [&form, key] {
                key.key == Key::Plus    ? form.zoomIn()
                : key.key == Key::Minus ? form.zoomOut()
                                        : form.zoomReset();
            });
        };
    }
    const bool menuKey = key == Shortcut{Key::Menu} || key == Shortcut{Key::F10, false, true};
    if (menuKey && !hasMenuOfItsOwn(form.impl().focusedControl()) &&
        !form.impl().contextMenu.empty()) {
        return [&form] { contextMenu(form, std::nullopt); };
    }
    return {};
}

}  // namespace

bool keyPressed(Form& form, Shortcut key) {
    const std::function<void()> action = actionFor(form, key);  // it may replace the menu
    if (action) {
        action();
    }
    return static_cast<bool>(action);
}

bool takesKey(Form& form, Shortcut key) {
    return static_cast<bool>(actionFor(form, key));
}

bool hasContextMenu(const Form& form) {
    return !form.impl().contextMenu.empty();
}

bool contextMenu(Form& form, std::optional<Point> at) {
    const std::vector<Command>& commands = form.impl().contextMenu;
    if (commands.empty()) {
        return false;
    }
    std::vector<std::string> entries;
    for (const Command& command : commands) {
        const std::string shortcut = shortcutText(command.shortcut);
        entries.push_back(std::string(command.text) + (shortcut.empty() ? "" : "\t" + shortcut));
    }
    const int chosen = native::showMenu(*form.impl().native, entries, at);
    if (chosen >= 0 && chosen < static_cast<int>(commands.size())) {
        const std::function<void()> run = commands[chosen].run;
        form.application().handle(form, run);
    }
    return true;
}

}  // namespace report

}  // namespace win

namespace win::rules {

bool matches(Shortcut shortcut, Shortcut pressed) {
    const bool zoomKey =
        shortcut.key == Key::Plus || shortcut.key == Key::Minus || shortcut.key == Key::Zero;
    return shortcut.key == pressed.key && shortcut.ctrl == pressed.ctrl &&
           (zoomKey || shortcut.shift == pressed.shift);
}

}  // namespace win::rules

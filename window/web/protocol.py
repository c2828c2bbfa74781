#!/usr/bin/python3
"""The numbers the page's script and the C++ side exchange, defined here once.

Writes them for both sides: a C++ header, which also checks the numbers against the window
library's own enumerations at compile time, and the script that starts the page's runtime,
which holds them in the object every other part of the runtime extends.

Usage: protocol.py HEADER SCRIPT
"""
import sys

# What the page's listeners put into the queue, in the order of their numbers from 1, with
# what each carries after its number.
EVENTS = [
    ("Focus", "focus entered a form: its handle"),
    ("Click", "a button pressed: its handle"),
    ("Key", "a shortcut's key: the form, the key, Ctrl, Shift"),
    ("Enter", "the form"),
    ("Escape", "the form"),
    ("Close", "the close box: the form"),
    ("Menu", "a context menu asked for: the form, whether by the mouse, x, y"),
    ("Chosen", "an entry of the menu on the page, or -1"),
    ("Dismissed", "the error box's button: the box's depth, 1 the outermost"),
    ("Tick", "a timer: its handle, the number of its start"),
    ("Posted", "an action posted by the driver: its number"),
    ("Locale", "the browser's language changed"),
    ("Copied", "a copy's outcome came: text (0) or image (1), taken"),
    ("Pressed", "a canvas clicked or tapped: its handle, x, y from its corner in the page's pixels"),
    ("View", "the browser's window turned or changed its size"),
    ("Edited", "an edit box's text changed by the person: its handle"),
]

# The window library's keys (win::Key, in its order from None), each with the names the
# browser gives it; the first is the one the driver sends.
KEYS = [
    ("None", []),
    ("Plus", ["+", "="]),
    ("Minus", ["-"]),
    ("Zero", ["0"]),
    ("One", ["1"]),
    ("Two", ["2"]),
    ("Three", ["3"]),
    ("Four", ["4"]),
    ("Five", ["5"]),
    ("Six", ["6"]),
    ("Seven", ["7"]),
    ("Eight", ["8"]),
    ("Nine", ["9"]),
    ("A", ["a"]),
    ("B", ["b"]),
    ("C", ["c"]),
    ("D", ["d"]),
    ("E", ["e"]),
    ("F", ["f"]),
    ("G", ["g"]),
    ("H", ["h"]),
    ("I", ["i"]),
    ("J", ["j"]),
    ("K", ["k"]),
    ("L", ["l"]),
    ("M", ["m"]),
    ("N", ["n"]),
    ("O", ["o"]),
    ("P", ["p"]),
    ("Q", ["q"]),
    ("R", ["r"]),
    ("S", ["s"]),
    ("T", ["t"]),
    ("U", ["u"]),
    ("V", ["v"]),
    ("W", ["w"]),
    ("X", ["x"]),
    ("Y", ["y"]),
    ("Z", ["z"]),
    ("F1", ["F1"]),
    ("F2", ["F2"]),
    ("F3", ["F3"]),
    ("F4", ["F4"]),
    ("F5", ["F5"]),
    ("F6", ["F6"]),
    ("F7", ["F7"]),
    ("F8", ["F8"]),
    ("F9", ["F9"]),
    ("F10", ["F10"]),
    ("F11", ["F11"]),
    ("F12", ["F12"]),
    ("Menu", ["ContextMenu"]),
    ("Left", ["ArrowLeft"]),
    ("Right", ["ArrowRight"]),
    ("Up", ["ArrowUp"]),
    ("Down", ["ArrowDown"]),
    ("PageUp", ["PageUp"]),
    ("PageDown", ["PageDown"]),
    ("Home", ["Home"]),
    ("End", ["End"]),
    ("Enter", ["Enter"]),
    ("Escape", ["Escape"]),
    ("Tab", ["Tab"]),
    ("Space", [" "]),
    ("Backspace", ["Backspace"]),
    ("Delete", ["Delete"]),
]

# The kinds of control (win::ControlKind, in its order), and of shape (win::Shape::Kind).
CONTROL_KINDS = ["Label", "Edit", "Memo", "Button", "Panel", "Picture", "Canvas"]
SHAPE_KINDS = ["Rectangle", "Line", "Polygon", "Sector", "Circle", "Text", "Polyline"]

# A shape as the painter reads it: its kind, its number of points and the points' x and y in
# turn, then these fields in this order; its text goes apart, by the index in the last field.
SHAPE_FIELDS = ["radius", "start", "sweep", "fill", "outline", "lineWidth", "textSize", "bold",
                "align", "text"]

# Colours: r, g and b packed into one number, or one of these.
COLORS = [
    ("None", 0x1000000, "no colour at all"),
    ("WindowText", -1, "the system's window text colour"),
    ("ButtonFace", -2, "the system's button face colour"),
    ("Window", -3, "the system's window colour"),
]


def lower_first(name):
    return name[0].lower() + name[1:]


def header():
    out = ["// Written by window/web/protocol.py from its tables: the numbers the page's script and",
           "// the C++ side exchange. Edit the tables there, not this file.",
           "#pragma once", "", "#include <array>", "", '#include "window/Window.h"', "",
           "namespace win::protocol {", "",
           "enum class Event : int {", "    None = 0,"]
    for number, (name, what) in enumerate(EVENTS, 1):
        out.append(f"    {name} = {number},  // {what}")
    out += ["};", ""]
    out.append(f"inline constexpr std::array<const char*, {len(KEYS)}> kKeyNames{{")
    out += [f'    "{names[0] if names else ""}",' for _, names in KEYS]
    out += ["};", ""]
    out.append("enum ShapeField : int {")
    out += [f"    k{f[0].upper() + f[1:]}," for f in SHAPE_FIELDS]
    out += ["    kShapeFields", "};", ""]
    for name, value, what in COLORS:
        out.append(f"inline constexpr int kColor{name} = {value};  // {what}")
    out.append("")
    for number, (name, _) in enumerate(KEYS):
        out.append(f"static_assert(static_cast<int>(Key::{name}) == {number});")
    for number, name in enumerate(CONTROL_KINDS):
        out.append(f"static_assert(static_cast<int>(ControlKind::{name}) == {number});")
    for number, name in enumerate(SHAPE_KINDS):
        out.append(f"static_assert(static_cast<int>(Shape::Kind::{name}) == {number});")
    out += ["", "}  // namespace win::protocol", ""]
    return "\n".join(out)


def script():
    def table(pairs):
        return "{" + ", ".join(f"{key}: {value}" for key, value in pairs) + "}"
    keys = [(f"'{n}'", number) for number, (_, names) in enumerate(KEYS) for n in names]
    lines = [
        "// Written by window/web/protocol.py from its tables: the numbers the page's script and",
        "// the C++ side exchange. The page's runtime starts here; each of its parts extends",
        "// this object.",
        "var cruce = {",
        "    EVENT: " + table((lower_first(n), i) for i, (n, _) in enumerate(EVENTS, 1)) + ",",
        "    KEYS: " + table(keys) + ",",
        "    KIND: " + table((lower_first(n), i) for i, n in enumerate(CONTROL_KINDS)) + ",",
        "    SHAPE: " + table((lower_first(n), i) for i, n in enumerate(SHAPE_KINDS)) + ",",
        "    FIELD: " + table(list((f, i) for i, f in enumerate(SHAPE_FIELDS)) +
                          [("count", len(SHAPE_FIELDS))]) + ",",
        "    COLOR: " + table((lower_first(n), v) for n, v, _ in COLORS),
        "};",
        "",
    ]
    return "\n".join(lines)


def write(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return  # unchanged: nothing that depends on it builds again
    except FileNotFoundError:
        pass
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    write(sys.argv[1], header())
    write(sys.argv[2], script())


if __name__ == "__main__":
    main()

/*
 * Lays out the About box as a constant table of controls and builds the form from it. The names in
 * the rows tie the two halves together: the class's members fetch their controls by those same
 * strings, so a row renamed here has to be renamed in the header too. The panel's row stands
 * before the rows that name it as their parent, and the table's order is the order of creation.
 */
#include "AboutBox.h"

#include <array>

#include "ui/ventanas/Filas.h"
#include "ui/ventanas/IconoPrograma.h"

namespace {

using win::ControlKind;
using win::ControlLayout;

// Label1, at top 10, and ProductName, at top 25, share it because they read as one title over two
// lines.
constexpr win::Font kTitle{10, win::kBlue};

// A label inside the panel.
constexpr ControlLayout label(std::string_view name, int left, int top, int width, int height,
                              std::string_view caption, std::optional<win::Font> font = {},
                              bool wordWrap = false) {
    // etiqueta sets neither a parent nor wrapping, so both are filled in on the row it returns.
    ControlLayout row = etiqueta(name, left, top, width, height, caption, font);
    row.parent = "Panel1";
    row.wordWrap = wordWrap;
    return row;
}

// In creation order; places inside the panel are relative to it.
constexpr std::array kControls{
    ControlLayout{.kind = ControlKind::Panel,
                  .name = "Panel1",
                  .left = 11,
                  .top = 8,
                  .width = 264,
                  .height = 164,
                  .tabOrder = 0,
                  .bevelInner = win::Bevel::Raised,
                  .bevelOuter = win::Bevel::Lowered},
    ControlLayout{.kind = ControlKind::Picture,
                  .name = "ProgramIcon",
                  .left = 14,
                  .top = 14,
                  .width = 38,
                  .height = 35,
                  .parent = "Panel1",
                  .stretch = true,
                  .picture = kIconoPrograma,
                  .accessibleName = "Icono del programa"},
    label("ProductName", 112, 25, 117, 16, "Algoritmo Genético ", kTitle),
    label("Version", 85, 49, 59, 13, "Version beta"),
    label("Copyright", 185, 49, 71, 13, "© 2026 cruce"),
    label("Comments", 51, 113, 161, 13, "Esta demostración es de libre uso.", {}, true),
    label("Label1", 85, 10, 172, 16, "Visualización del cruce en un", kTitle),
    label("Label2", 66, 77, 131, 13, "Autor: equipo de cruce"),
    label("Label3", 46, 92, 173, 13, "Dudas: pregunte en su clase"),
    label("Label4", 27, 135, 199, 13, "Cada arranque repite la misma serie.", {}, true),
    ControlLayout{.kind = ControlKind::Button,
                  .name = "OKButton",
                  .left = 105,
                  .top = 180,
                  .width = 75,
                  .height = 25,
                  .text = "OK",
                  .tabOrder = 1,
                  .isDefault = true,
                  .modalResult = 1},
};

}  // namespace

// constinit has the layout ready before any code runs, so its table and icon must be constants
// too. The client size has to hold the outermost controls: the panel ends at 11 + 264 = 275 of 285
// across, the button at 180 + 25 = 205 of 212 down.
constinit const win::FormLayout kAboutBoxLayout{
    .name = "AboutBox",
    .caption = "Acerca De",
    .border = win::BorderStyle::Dialog,
    .clientSize = {285, 212},
    .controls = kControls,
    .icon = kIconoPrograma,
};

TAboutBox::TAboutBox(win::Application& app) : Form(app, kAboutBoxLayout) {}

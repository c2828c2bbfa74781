// What the classroom reaches beside the designed window: the detail of a press, the results
// on the clipboard, the context menu and its keys, the help window, the zoom.
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "Areas.h"
#include "Copiado.h"
#include "DriverFixture.h"
#include "Secuencia.h"
#include "convert/NumberText.h"

namespace {

using win::Key;
using win::Shortcut;

constexpr Shortcut kDetalle{Key::F2};
constexpr Shortcut kCopiar{Key::C, true, true};
constexpr Shortcut kAyuda{Key::F1};
constexpr Shortcut kAmpliar{Key::Plus, true};
constexpr Shortcut kReducir{Key::Minus, true};
constexpr Shortcut kNormal{Key::Zero, true};

class Classroom : public DriverTest {
  protected:
    std::string detail() const { return detalle->Texto.text(); }
    std::string decimal(const char* whole, const char* fraction) const {
        return std::string(whole) + conv::utf8(separator()) + fraction;
    }
};

TEST_F(Classroom, TheDetailOfTheFirstPressAfterLaunch) {
    driver::pressShortcut(*ventana, kDetalle);
    driver::processMessages(*app);
    ASSERT_TRUE(detalle->isVisible());
    EXPECT_EQ(detail(), "Aún no se ha pulsado «Correr».\n");
    press();
    driver::processMessages(*app);
    const std::string sep = conv::utf8(separator());
    const auto real = [&](const char* whole, const char* fraction) {
        return std::string(whole) + sep + fraction;
    };
    const std::vector<std::string> expected = {
        "Pulsación 1 desde el arranque.",
        "",
        "Ruleta: cada individuo ocupa el tramo entre dos sumas de fitness; un tiro cae en el "
        "primer tramo cuya suma final lo alcanza.",
        "Individuo\tCromosoma\tFitness\tTramo",
        "1\t110110\t2916\tde 0 a 2916",
        "2\t111111\t3969\tde 2916 a 6885",
        "3\t101101\t2025\tde 6885 a 8910",
        "4\t010001\t289\tde 8910 a 9199",
        "5\t111101\t3721\tde 9199 a 12920",
        "6\t110100\t2704\tde 12920 a 15624",
        "7\t100111\t1521\tde 15624 a 17145",
        "8\t010100\t400\tde 17145 a 17545",
        "9\t000100\t16\tde 17545 a 17561",
        "10\t000101\t25\tde 17561 a 17586",
        "Suma Fitness = 17586",
        "",
        "Selección 1: azar " + real("0", "08589035016484559") +
            " × Suma Fitness = " + real("1510", "4676979989745") + ": individuo 1.",
        "Selección 2: azar " + real("0", "7723217480815947") +
            " × Suma Fitness = " + real("13582", "050261762924") + ": individuo 6.",
        "",
        "Cruce: azar " + real("0", "4952781170140952") + " ≤ Pro Cruce " + real("0", "6") +
            ": se cruzan.",
        "Sitio: azar entero 3 (de 0 a 3) + 1 = sitio 4.",
        "",
        "Mutación, bit a bit:",
    };
    const std::vector<std::string> shown = lines(detail());
    ASSERT_GE(shown.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(shown[i], expected[i]) << "line " << i + 1;
    }
    // Twelve tosses against a probability of 0, none of which changes a bit.
    for (std::size_t i = 0; i < 12; ++i) {
        const std::string& toss = shown[expected.size() + i];
        const std::string who =
            "Hijo " + std::to_string(i % 2 + 1) + ", bit " + std::to_string(i / 2 + 1) + ": azar ";
        EXPECT_EQ(toss.rfind(who, 0), 0u) << toss;
        EXPECT_NE(toss.find(" > Pro Mut 0: se conserva."), std::string::npos) << toss;
    }
    const std::vector<std::string> tail(shown.begin() + static_cast<long>(expected.size()) + 12,
                                        shown.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"", "Padres: 1 y 6.",
                                              "Hijos, entre corchetes los bits que cambió la "
                                              "mutación:",
                                              "Hijo 1: 1 1 0 1 0 0", "Hijo 2: 1 1 0 1 1 0"}));
}

// Every draw of the press, taken again from a random source of the test's own, and every
// changed bit, seen against what the children would be without mutation.
TEST_F(Classroom, TheDetailOfAPressWithMutationsLaysOpenEveryDraw) {
    type("Pro_mut", decimal("0", "75"));
    driver::pressShortcut(*ventana, kDetalle);
    press();
    driver::processMessages(*app);
    const std::vector<std::string> shown = lines(detail());
    const auto exact = [&](double v) { return conv::realToExactText(v, separator()); };

    Secuencia azar;
    azar.saltar(60);  // the population's bits
    std::vector<std::string> expected;
    const int padres[2] = {1, 6};
    for (int s = 0; s < 2; ++s) {
        const double draw = azar.real();
        expected.push_back("Selección " + std::to_string(s + 1) + ": azar " + exact(draw) +
                           " × Suma Fitness = " + exact(draw * 17586.0) + ": individuo " +
                           std::to_string(padres[s]) + ".");
    }
    const double cross = azar.real();
    ASSERT_LE(cross, 0.6);
    const std::uint32_t site = azar.entero(4) + 1;
    EXPECT_EQ(text("Pcruce1"), std::to_string(site));
    expected.push_back("");
    expected.push_back("Cruce: azar " + exact(cross) + " ≤ Pro Cruce " + decimal("0", "6") +
                       ": se cruzan.");
    expected.push_back("Sitio: azar entero " + std::to_string(site - 1) +
                       " (de 0 a 3) + 1 = sitio " + std::to_string(site) + ".");
    expected.push_back("");
    expected.push_back("Mutación, bit a bit:");
    bool changed[3][7] = {};
    for (int bit = 1; bit <= 6; ++bit) {
        for (int child = 1; child <= 2; ++child) {
            const double draw = azar.real();
            changed[child][bit] = draw <= 0.75;
            expected.push_back("Hijo " + std::to_string(child) + ", bit " + std::to_string(bit) +
                               ": azar " + exact(draw) + (draw <= 0.75 ? " ≤ " : " > ") +
                               "Pro Mut " + decimal("0", "75") + ": " +
                               (draw <= 0.75 ? "cambia." : "se conserva."));
        }
    }
    const auto first = std::find(shown.begin(), shown.end(), expected.front());
    ASSERT_NE(first, shown.end());
    const std::vector<std::string> part(first, first + static_cast<long>(expected.size()));
    EXPECT_EQ(part, expected);

    // The children's lines mark exactly the bits that differ from the crossing alone.
    const std::string p1 = "110110", p2 = "110100";  // individuals 1 and 6
    for (int child = 1; child <= 2; ++child) {
        std::string marked;
        for (int bit = 1; bit <= 6; ++bit) {
            const std::string& own = (child == 1) == (bit <= static_cast<int>(site)) ? p1 : p2;
            const std::string label = "Hijo" + std::to_string(child) + std::to_string(bit);
            const std::string shownBit = text(label);
            EXPECT_EQ(shownBit != std::string(1, own[bit - 1]), changed[child][bit]) << label;
            marked +=
                (bit > 1 ? " " : "") + (changed[child][bit] ? "[" + shownBit + "]" : shownBit);
        }
        EXPECT_NE(
            std::find(shown.begin(), shown.end(), "Hijo " + std::to_string(child) + ": " + marked),
            shown.end());
    }
}

// A toss the rules decide without a draw says so.
TEST_F(Classroom, ACertainTossTakesNoDraw) {
    type("Pro_cruce", "1");
    type("Pro_mut", "1");
    driver::pressShortcut(*ventana, kDetalle);
    press();
    driver::processMessages(*app);
    const std::vector<std::string> shown = lines(detail());
    EXPECT_NE(
        std::find(shown.begin(), shown.end(), "Cruce: Pro Cruce 1 es 1, sin azar: se cruzan."),
        shown.end());
    EXPECT_EQ(
        std::count(shown.begin(), shown.end(), "Hijo 1, bit 3: Pro Mut 1 es 1, sin azar: cambia."),
        1);
}

// The detail window takes no draw and no part in the focus record: the presses show what they
// show with it closed, and the main window's own activation does not run again.
TEST_F(Classroom, TheDetailWindowOpenChangesNoPress) {
    Reference reference;
    press();
    EXPECT_EQ(shown(), reference.press(0.6f, 0.0f, separator()));
    type("Pro_cruce", decimal("0", "9"));
    driver::pressShortcut(*ventana, kDetalle);
    driver::processMessages(*app);
    ASSERT_TRUE(detalle->isVisible());
    EXPECT_EQ(app->focusedForm(), ventana);
    driver::clickWithMouse(*detalle, detalle->Texto);
    driver::clickWithMouse(*ventana, ventana->Pro_mut);
    driver::activateLate(*detalle);
    driver::activateLate(*ventana);
    EXPECT_EQ(app->focusedForm(), ventana);
    EXPECT_EQ(text("Pro_cruce"), decimal("0", "9")) << "the activation ran again";
    for (int i = 2; i <= 3; ++i) {
        press();
        EXPECT_EQ(shown(), reference.press(0.9f, 0.0f, separator())) << "press " << i;
        EXPECT_EQ(lines(detail()).front(),
                  "Pulsación " + std::to_string(i) + " desde el arranque.");
    }
    EXPECT_EQ(motor.Azar.Semilla, reference.motor.Azar.Semilla);
    detalle->Cerrar.click();
    driver::processMessages(*app);
    EXPECT_FALSE(detalle->isVisible());
}

// The reals of the detail take the locale's separator, the digits staying the same.
TEST_F(Classroom, TheDetailsRealsInTheLocale) {
    driver::pressShortcut(*ventana, kDetalle);
    press();
    driver::processMessages(*app);
    const std::vector<std::string> shown = lines(detail());
    for (const std::string& line :
         {"Selección 1: azar " + decimal("0", "08589035016484559") +
              " × Suma Fitness = " + decimal("1510", "4676979989745") + ": individuo 1.",
          "Cruce: azar " + decimal("0", "4952781170140952") + " ≤ Pro Cruce " + decimal("0", "6") +
              ": se cruzan.",
          "Hijo 1, bit 1: azar " + decimal("0", "5099662991706282") +
              " > Pro Mut 0: se conserva."}) {
        EXPECT_NE(std::find(shown.begin(), shown.end(), line), shown.end()) << line;
    }
}

std::string copiedFirstPress(const std::string& sep) {
    return "Pulsación\t1\n"
           "Individuo\tCromosoma\tValor\tFitness\n"
           "1\t1 1 0 1 1 0\t54\t2916\n"
           "2\t1 1 1 1 1 1\t63\t3969\n"
           "3\t1 0 1 1 0 1\t45\t2025\n"
           "4\t0 1 0 0 0 1\t17\t289\n"
           "5\t1 1 1 1 0 1\t61\t3721\n"
           "6\t1 1 0 1 0 0\t52\t2704\n"
           "7\t1 0 0 1 1 1\t39\t1521\n"
           "8\t0 1 0 1 0 0\t20\t400\n"
           "9\t0 0 0 1 0 0\t4\t16\n"
           "10\t0 0 0 1 0 1\t5\t25\n"
           "Máximo\t3969\n"
           "Promedio\t1758" +
           sep +
           "6000\n"
           "Mínimo\t16\n"
           "Suma Fitness\t17586\n"
           "Sitio de cruce\t4\n"
           "Padre 1\t1\t1 1 0 1 1 0\n"
           "Padre 2\t6\t1 1 0 1 0 0\n"
           "Bit\t1\t2\t3\t4\t5\t6\n"
           "Hijo 1\t1\t1\t0\t1\t0\t0\n"
           "Del padre\t1\t1\t1\t1\t2\t2\n"
           "Hijo 2\t1\t1\t0\t1\t1\t0\n"
           "Del padre\t2\t2\t2\t2\t1\t1\n";
}

TEST_F(Classroom, CopiedResultsOfTheFirstPressInTheLocale) {
    press();
    driver::pressShortcut(*ventana, kCopiar);
    EXPECT_EQ(driver::clipboardText(*app), copiedFirstPress(conv::utf8(separator())));
}

// A classroom window's entry in the menus, from its row: "Generaciones\tF4".
std::string entryOf(const TFilaDeVentana& row) {
    return std::string(row.titulo) + "\t" + shortcutText(row.atajo);
}

// The classroom windows' entries in every menu, but the help's, which ends each.
std::vector<std::string> classroomEntries() {
    std::vector<std::string> entries;
    for (const TFilaDeVentana& row : VentanasDeClase()) {
        if (row.nombre != kVentanaAyuda) {
            entries.push_back(entryOf(row));
        }
    }
    return entries;
}

const std::vector<std::string> kMenuEntries = [] {
    std::vector<std::string> entries{"Ampliar\tCtrl++", "Reducir\tCtrl+-", "Tamaño normal\tCtrl+0",
                                     "Correr\tF9"};
    for (const std::string& entry : classroomEntries()) {
        entries.push_back(entry);
    }
    entries.push_back("Copiar resultados\tCtrl+Mayús+C");
    entries.push_back(entryOf(*FilaDeVentana(kVentanaAyuda)));
    return entries;
}();

// Opens the context menu with the action and chooses the entry; what the menu showed.
std::optional<std::vector<std::string>> choose(int entry, const std::function<void()>& open) {
    std::optional<std::vector<std::string>> seen;
    driver::post(*app, [&] {
        seen = driver::shownMenu(*app);
        driver::chooseMenuEntry(*app, entry);
    });
    open();
    driver::processMessages(*app);
    return seen;
}

TEST_F(Classroom, TheContextMenuRunsEachCommand) {
    press();
    // A right click on the background, on a label and on a button; Shift and F10 and the
    // menu key where the focus is on a button.
    EXPECT_EQ(choose(4, [&] { driver::rightClick(*ventana, nullptr); }), kMenuEntries);
    EXPECT_TRUE(detalle->isVisible());
    EXPECT_EQ(lines(detail()).front(), "Pulsación 1 desde el arranque.");

    EXPECT_EQ(choose(5, [&] { driver::rightClick(*ventana, &ventana->Label2); }), kMenuEntries);
    EXPECT_TRUE(pasos->isVisible());
    EXPECT_EQ(pasos->etapa(), 1);

    EXPECT_EQ(choose(6, [&] { driver::rightClick(*ventana, &ventana->Label5); }), kMenuEntries);
    EXPECT_TRUE(generaciones->isVisible());
    EXPECT_EQ(generaciones->generacion(), 0);

    EXPECT_EQ(choose(7, [&] { driver::rightClick(*ventana, &ventana->Label4); }), kMenuEntries);
    EXPECT_TRUE(practica->isVisible());
    EXPECT_EQ(practica->Paso.caption(), "Ejercicio 1 · Pregunta 1 de 8");

    const int last = static_cast<int>(kMenuEntries.size()) - 1;
    EXPECT_EQ(choose(last - 1, [&] { driver::rightClick(*ventana, &ventana->Label3); }),
              kMenuEntries);
    EXPECT_EQ(driver::clipboardText(*app), copiedFirstPress(conv::utf8(separator())));

    EXPECT_EQ(choose(last, [&] { driver::rightClick(*ventana, &ventana->Todo_boton); }),
              kMenuEntries);
    EXPECT_TRUE(ayuda->isVisible());
    for (const TFilaDeVentana& row : VentanasDeClase()) {
        const std::string line = shortcutText(row.atajo) + ": " + std::string(row.ayuda) + "\n";
        EXPECT_NE(ayuda->Texto.text().find(line), std::string::npos) << line;
    }
    EXPECT_NE(ayuda->Texto.text().find("P: reproduce los pasos"), std::string::npos);

    ventana->Todo_boton.setFocus();
    EXPECT_EQ(choose(0,
                     [&] {
                         driver::pressShortcut(*ventana, {Key::F10, false, true});
                     }),
              kMenuEntries);
    const int grown = ventana->zoom();
    EXPECT_GT(grown, 100);
    EXPECT_EQ(choose(1, [&] { driver::pressShortcut(*ventana, {Key::Menu}); }), kMenuEntries);
    EXPECT_LT(ventana->zoom(), grown);
    ventana->zoomIn();
    EXPECT_EQ(choose(2, [&] { driver::rightClick(*ventana, nullptr); }), kMenuEntries);
    EXPECT_EQ(ventana->zoom(), 100);

    // The boxes and memos keep their own menus.
    for (const win::Control* box : {static_cast<win::Control*>(&ventana->Pro_cruce),
                                    static_cast<win::Control*>(&ventana->Memo1)}) {
        EXPECT_EQ(choose(-1, [&] { driver::rightClick(*ventana, box); }), std::nullopt)
            << box->name();
    }
    ventana->Pro_mut.setFocus();
    EXPECT_EQ(choose(-1,
                     [&] {
                         driver::pressShortcut(*ventana, {Key::F10, false, true});
                     }),
              std::nullopt);

    // Dismissed, it runs nothing.
    const std::string before = driver::clipboardText(*app);
    EXPECT_EQ(choose(-1, [&] { driver::rightClick(*ventana, nullptr); }), kMenuEntries);
    EXPECT_EQ(driver::clipboardText(*app), before);
    EXPECT_EQ(aula->ultima().numero, 1);

    // "Correr" presses the button.
    EXPECT_EQ(choose(3, [&] { driver::rightClick(*ventana, nullptr); }), kMenuEntries);
    EXPECT_EQ(aula->ultima().numero, 2);
}

// Every window beside the main one has a menu of its own, for those without its keys: its
// zoom, what it copies, "Correr" and the other windows, the help, and closing it; each entry
// does what it says.
TEST_F(Classroom, EveryOtherWindowHasAMenuOfItsOwn) {
    press();
    const std::vector<std::string> zoom = {"Ampliar\tCtrl++", "Reducir\tCtrl+-",
                                           "Tamaño normal\tCtrl+0"};
    // Its own commands, "Correr" and the other windows by their captions and keys, the main one
    // too, the help, closing it.
    const auto with = [&](std::vector<std::string> own, const std::string& itself) {
        std::vector<std::string> all = zoom;
        all.insert(all.end(), own.begin(), own.end());
        std::vector<std::string> program{"Correr\tF9", "Visualización del Cruce"};
        for (const std::string& entry : classroomEntries()) {
            program.push_back(entry);
        }
        program.push_back(entryOf(*FilaDeVentana(kVentanaAyuda)));
        for (const std::string& entry : program) {
            if (entry != itself) {
                all.push_back(entry);
            }
        }
        all.push_back("Cerrar");
        return all;
    };
    const std::string otro = shortcutText(practica->teclaOtro());
    const struct {
        win::Form* form;
        std::vector<std::string> entries;
    } windows[] = {
        {pasos, with({"Copiar dibujo\tCtrl+C"}, "Paso a paso\tF3")},
        {generaciones,
         with({"Copiar\tCtrl+C", "Copiar gráfico", "Ejemplo del libro"}, "Generaciones\tF4")},
        {practica, with({"Otro ejercicio\t" + otro, "Ver la solución"}, "Práctica\tF5")},
        {detalle, with({}, "Detalle de la pulsación\tF2")},
        {ayuda, with({}, "Ayuda\tF1")},
    };
    aula->Abrir(TVentanaPasos::kNombre);
    aula->Abrir(TVentanaGeneraciones::kNombre);
    aula->Abrir(TVentanaPractica::kNombre);
    aula->Abrir(TVentanaDetalle::kNombre);
    driver::processMessages(*app);
    for (const auto& w : windows) {
        SCOPED_TRACE(w.form->name());
        if (w.form == ayuda) {
            aula->Abrir(TVentanaAyuda::kNombre);
            driver::processMessages(*app);
        }
        ASSERT_TRUE(w.form->isVisible());
        w.form->zoomIn();  // as far as the screen holds
        const int larger = w.form->zoom();
        w.form->zoomReset();
        EXPECT_EQ(choose(0, [&] { driver::rightClick(*w.form, nullptr); }), w.entries);
        EXPECT_EQ(w.form->zoom(), larger);
        choose(2, [&] { driver::rightClick(*w.form, nullptr); });
        EXPECT_EQ(w.form->zoom(), 100);
        if (w.form != ayuda) {
            ayuda->close();
            choose(static_cast<int>(w.entries.size()) - 2,
                   [&] { driver::rightClick(*w.form, nullptr); });
            EXPECT_TRUE(ayuda->isVisible()) << "Ayuda opens the help";
        }
        choose(static_cast<int>(w.entries.size()) - 1,
               [&] { driver::rightClick(*w.form, nullptr); });
        EXPECT_FALSE(w.form->isVisible()) << "Cerrar closes it";
    }
}

// Escape closes the text windows, the focus on their text or on their button, as "Cerrar"
// does; the main window's focus record and typed probability stay as they were.
TEST_F(Classroom, EscapeClosesTheDetailAndHelpWindows) {
    type("Pro_cruce", decimal("0", "9"));
    for (TVentanaDeTexto* window :
         {static_cast<TVentanaDeTexto*>(detalle), static_cast<TVentanaDeTexto*>(ayuda)}) {
        for (win::Control* focused : {static_cast<win::Control*>(&window->Texto),
                                      static_cast<win::Control*>(&window->Cerrar)}) {
            SCOPED_TRACE(window->name() + " " + focused->name());
            steps::showAndWait(*window);
            focused->setFocus();
            driver::processMessages(*app);
            driver::pressKey(*window, driver::Key::Escape);
            driver::processMessages(*app);
            EXPECT_FALSE(window->isVisible());
        }
    }
    EXPECT_EQ(app->focusedForm(), ventana);
    EXPECT_EQ(ventana->Pro_cruce.text(), decimal("0", "9"));
}

TEST_F(Classroom, EachShortcutRunsItsCommand) {
    driver::pressShortcut(*ventana, kCopiar);
    EXPECT_EQ(driver::clipboardText(*app), "Aún no se ha pulsado «Correr».\n");
    driver::pressShortcut(*ventana, kAyuda);
    driver::processMessages(*app);
    EXPECT_TRUE(ayuda->isVisible());
    EXPECT_EQ(app->focusedForm(), ventana);
    driver::pressShortcut(*ventana, kAmpliar);
    EXPECT_EQ(ventana->zoom(), 125);
    driver::pressShortcut(*ventana, kReducir);
    EXPECT_EQ(ventana->zoom(), 100);
    driver::pressShortcut(*ventana, kAmpliar);
    driver::pressShortcut(*ventana, kNormal);
    EXPECT_EQ(ventana->zoom(), 100);
    // The zoom keys work in every window, the detail window's too.
    driver::pressShortcut(*ventana, kDetalle);
    driver::processMessages(*app);
    driver::pressShortcut(*detalle, kAmpliar);
    EXPECT_EQ(detalle->zoom(), 125);
    EXPECT_EQ(ventana->zoom(), 100);
}

// Where every control stands, how large it and its font are, and the client area's size.
struct Layout {
    std::vector<win::Rect> controls;
    std::vector<int> fonts;
    std::vector<bool> lines;  // a single-line label's, which may widen to hold its caption
    win::Size client;
};

Layout layoutOf(const win::Form& form) {
    Layout layout;
    for (const auto& control : form.controls()) {
        const win::Point at = control->position();
        const win::Size size = control->size();
        layout.controls.push_back({at.left, at.top, size.width, size.height});
        layout.fonts.push_back(driver::fontPixels(*control));
        layout.lines.push_back(dynamic_cast<const win::Label*>(control.get()) != nullptr &&
                               control->size().height < 2 * driver::fontPixels(*control));
    }
    const win::Rect client = driver::clientRect(form);
    layout.client = {client.width, client.height};
    return layout;
}

int scaled(int length, int percent) {
    return (length * percent + 50) / 100;
}

// Within a pixel of rounding.
// Control i's width at the zoom, within the pixels given. A single-line label holds its caption
// at the scaled face, whose hinted advances may run a few per cent wider or narrower than at
// the scale it started at (itself widened where it is not 100 %).
bool widthAsScaled(const Layout& designed, const Layout& now, std::size_t i, int percent,
                   int pixels) {
    const int expected = scaled(designed.controls[i].width, percent), width = now.controls[i].width;
    return std::abs(expected - width) <= pixels + (designed.lines[i] ? expected / 20 : 0);
}

void expectScaled(const Layout& designed, const Layout& now, int percent) {
    const auto near = [&](int base, int value) {
        return std::abs(scaled(base, percent) - value) <= 1;
    };
    for (std::size_t i = 0; i < designed.controls.size(); ++i) {
        const win::Rect& d = designed.controls[i];
        const win::Rect& n = now.controls[i];
        EXPECT_TRUE(near(d.left, n.left) && near(d.top, n.top) &&
                    widthAsScaled(designed, now, i, percent, 1) && near(d.height, n.height))
            << "control " << i << " at " << percent << "%: " << n.left << "," << n.top << " "
            << n.width << "x" << n.height;
        EXPECT_TRUE(near(designed.fonts[i], now.fonts[i]))
            << "font of control " << i << " at " << percent << "%: " << now.fonts[i];
    }
    EXPECT_TRUE(near(designed.client.width, now.client.width) &&
                near(designed.client.height, now.client.height))
        << percent << "%: " << now.client.width << "x" << now.client.height;
}

using areas::inside;

void expectZoomSteps(win::Form& form) {
    SCOPED_TRACE(form.name());
    // A window that opened smaller than designed, to leave the main window's buttons free on
    // a small screen, has no designed layout to compare its steps with: its steps are checked
    // on the screen, and its return exactly.
    const bool opensAsDesigned = driver::showsAsDesigned(form);
    const Layout designed = layoutOf(form);
    // A window beside the main one keeps to the part of the screen it opened in, or, where a
    // step would scroll sideways there, to the one it then takes.
    const win::Rect work = driver::keptArea(form);
    const win::Rect window = driver::windowRect(form), client = driver::clientRect(form);
    const int frameWidth = window.width - client.width, frameHeight = window.height - client.height;
    for (std::size_t i = 1; i < win::kZoomSteps.size(); ++i) {
        const int step = win::kZoomSteps[i];
        const win::Rect before = driver::clientRect(form);
        form.zoomIn();
        driver::processMessages(*app);
        const bool fits = scaled(designed.client.width, step) + frameWidth <= work.width &&
                          scaled(designed.client.height, step) + frameHeight <= work.height;
        if (!fits) {
            if (form.zoom() == win::kZoomSteps[i - 1]) {
                // The nearest step the screen shows, and the title bar says which.
                if (const auto spoken = driver::spokenOf(form)) {
                    EXPECT_EQ(spoken->name, form.caption() + " — Ampliación: " +
                                                std::to_string(form.zoom()) + " %");
                }
                break;
            }
            // Its blocks at the step, arranged and scrolling where they do not fit: every
            // control and its text at the step's size, the window on the screen.
            ASSERT_EQ(form.zoom(), step);
            const Layout now = layoutOf(form);
            const int across = driver::clientRect(form).width;
            for (std::size_t c = 0; opensAsDesigned && c < designed.controls.size(); ++c) {
                // Within two pixels: the designed sizes measured are rounded at the density.
                // A picture, a text or a sentence may be drawn for the narrower width there is.
                const win::ControlKind kind = form.controls()[c]->kind();
                const bool narrowed =
                    kind != win::ControlKind::Button && kind != win::ControlKind::Edit &&
                    now.controls[c].width < scaled(designed.controls[c].width, step) &&
                    now.controls[c].width <= across;
                EXPECT_TRUE(widthAsScaled(designed, now, c, step, 2) || narrowed)
                    << c << ": " << now.controls[c].width << " in " << across;
                // Narrowed, a picture or a sentence may take more lines.
                EXPECT_TRUE(std::abs(scaled(designed.controls[c].height, step) -
                                     now.controls[c].height) <= 2 ||
                            (narrowed &&
                             now.controls[c].height > scaled(designed.controls[c].height, step)))
                    << c << ": " << now.controls[c].height;
                // An edit box may take a smaller face to keep its text whole (Windows).
                EXPECT_LE(now.fonts[c], scaled(designed.fonts[c], step) + 1) << c;
                EXPECT_GE(now.fonts[c] * 10, scaled(designed.fonts[c], step) * 8) << c;
            }
            const win::Rect kept = driver::keptArea(form);
            EXPECT_TRUE(steps::waitUntil(
                *app, [&] { return inside(driver::windowRect(form), kept); },
                std::chrono::seconds(2)))
                << step << ": " << driver::windowRect(form).left << ","
                << driver::windowRect(form).top << " " << driver::windowRect(form).width << "x"
                << driver::windowRect(form).height << " in " << kept.width << "x" << kept.height;
            // The main window's lists keep their designed columns; every other window is
            // arranged for the width it has.
            if (&form != app->mainForm()) {
                EXPECT_LE(driver::contentSize(form).width, driver::clientRect(form).width)
                    << step << ": it scrolls sideways";
            }
            continue;
        }
        ASSERT_EQ(form.zoom(), step);
        if (opensAsDesigned) {
            expectScaled(designed, layoutOf(form), step);
        }
        // A window manager may place the resized window a moment later: it settles inside.
        EXPECT_TRUE(steps::waitUntil(
            *app, [&] { return inside(driver::windowRect(form), work); }, std::chrono::seconds(2)))
            << step;
        const win::Rect after = driver::clientRect(form);
        const int centreX = before.left + before.width / 2,
                  centreY = before.top + before.height / 2;
        // The main window's own rule; a desktop may place other windows as it likes.
        if (&form == app->mainForm() &&
            inside(
                {centreX - after.width / 2 - frameWidth, centreY - after.height / 2 - frameHeight,
                 after.width + 2 * frameWidth, after.height + 2 * frameHeight},
                work)) {
            EXPECT_LE(std::abs(after.left + after.width / 2 - centreX), 1) << step;
            EXPECT_LE(std::abs(after.top + after.height / 2 - centreY), 1) << step;
        }
    }
    form.zoomOut();
    form.zoomReset();
    driver::processMessages(*app);
    EXPECT_EQ(form.zoom(), 100);
    const Layout back = layoutOf(form);
    EXPECT_EQ(back.controls, designed.controls);
    EXPECT_EQ(back.fonts, designed.fonts);
    EXPECT_EQ(back.client, designed.client);
}

TEST_F(Classroom, ZoomScalesEveryWindowAndComesBackExactly) {
    press();
    expectZoomSteps(*ventana);
    aboutBox->show();  // beside the main window, for the test
    driver::processMessages(*app);
    expectZoomSteps(*aboutBox);
    aboutBox->close();
    // Each opened beside the main window alone, where the screen gives it the most room.
    for (win::Form* form : {static_cast<win::Form*>(detalle), static_cast<win::Form*>(ayuda)}) {
        aula->Abrir(form->name());
        driver::processMessages(*app);
        expectZoomSteps(*form);
        form->close();
        driver::processMessages(*app);
    }
}

// A move to a monitor of another density lays every window out again at that density, and a
// move back gives the designed layout exactly.
// The parents' rows are the tightest boxes: six bits of 16-pixel text, spaced, 109 pixels
// wide. Every bit shows whole at every step the screen holds, at any density, each control in
// an outline face that the zoom can scale.
TEST_F(Classroom, ZoomKeepsEveryBitOfTheParentsRowsInView) {
    press();
    for (const auto& control : ventana->controls()) {
        EXPECT_TRUE(driver::drawnInAScalableFace(*control)) << control->name();
    }
    const std::string rows[] = {"110110", "110100"};  // individuals 1 and 6
    for (const int step : win::kZoomSteps) {
        if (step > 100) {
            ventana->zoomIn();
            driver::processMessages(*app);
            if (ventana->zoom() != step) {
                break;  // the screen holds no more
            }
        }
        for (int i = 0; i < 2; ++i) {
            win::Edit& row = i == 0 ? ventana->Pad_1 : ventana->Pad_2;
            const std::optional<std::string> inView = driver::charactersInView(row);
            if (!inView) {
                GTEST_SKIP() << "the toolkit tells no character's place";
            }
            std::string bits = *inView;
            std::erase(bits, ' ');
            EXPECT_EQ(bits, rows[i]) << row.name() << " at " << step << " %";
        }
    }
    ventana->zoomReset();
}

// Another program holding the clipboard makes the copy fail: the person is told, and a later
// copy works.
TEST_F(Classroom, ACopyThatTheClipboardRefusesIsReported) {
    press();
    if (!driver::holdClipboard(*app, true)) {
        GTEST_SKIP() << "the toolkit's clipboard cannot be held";
    }
    const auto box = catchErrorBox([&] { driver::pressShortcut(*ventana, kCopiar); });
    driver::holdClipboard(*app, false);
    EXPECT_EQ(box, "No se pudo poner el texto en el portapapeles.");
    driver::pressShortcut(*ventana, kCopiar);
    EXPECT_EQ(driver::clipboardText(*app).rfind("Pulsación\t1\n", 0), 0u);
}

TEST_F(Classroom, AMoveToAMonitorOfAnotherDensityScalesTheWindow) {
    press();
    const Layout designed = layoutOf(*ventana);
    const int base = 96 * driver::deviceScale(*ventana) / 100;
    const std::optional<win::Rect> suggested = driver::moveToDensity(*ventana, base * 3 / 2);
    if (!suggested) {
        GTEST_SKIP() << "the toolkit scales by the density itself";
    }
    EXPECT_EQ(driver::deviceScale(*ventana), 150 * base / 96);
    expectScaled(designed, layoutOf(*ventana), 150);
    // Where the system put it, as during a drag: no jump back to a centre.
    const win::Rect now = driver::windowRect(*ventana);
    EXPECT_EQ((win::Point{now.left, now.top}), (win::Point{suggested->left, suggested->top}));
    const std::optional<win::Rect> suggestedBack = driver::moveToDensity(*ventana, base);
    ASSERT_TRUE(suggestedBack);
    EXPECT_EQ(driver::windowRect(*ventana).left, suggestedBack->left);
    const Layout back = layoutOf(*ventana);
    EXPECT_EQ(back.controls, designed.controls);
    EXPECT_EQ(back.fonts, designed.fonts);
    EXPECT_EQ(back.client, designed.client);
}

// At a density the back end scales by itself (a Windows monitor of 144 pixels per inch), the
// designed layout shows at 150 %; skipped where the density is the designed one.
TEST_F(Classroom, HighDensityShowsTheDesignedLayoutScaled) {
    const int scale = driver::deviceScale(*ventana);
    if (const char* expected = std::getenv("CRUCE_EXPECT_SCALE")) {
        ASSERT_EQ(scale, std::atoi(expected)) << "the run asked for this density";
    }
    if (scale == 100) {
        GTEST_SKIP() << "the screen has the designed density";
    }
    for (std::size_t i = 0; i < kVentana_ppalLayout.controls.size(); ++i) {
        const win::ControlLayout& row = kVentana_ppalLayout.controls[i];
        const win::Control& control = *ventana->controls()[i];
        SCOPED_TRACE(std::string(row.name));
        EXPECT_LE(std::abs(control.position().left - scaled(row.left, scale)), 1);
        EXPECT_LE(std::abs(control.position().top - scaled(row.top, scale)), 1);
        if (row.kind != win::ControlKind::Label) {  // a label's size follows its caption
            EXPECT_LE(std::abs(control.size().width - scaled(row.width, scale)), 1);
            EXPECT_LE(std::abs(control.size().height - scaled(row.height, scale)), 1);
        }
        const int points = row.font ? row.font->points : kVentana_ppalLayout.font.points;
        EXPECT_LE(std::abs(driver::fontPixels(control) - scaled(win::pixelHeight(points), scale)),
                  1);
    }
}

}  // namespace

// What a screen reader finds in the windows, asked through the platform's own accessibility
// interface: every control by the name a person reads beside it, the children's bits with what
// their colour says, and every window by its caption.
#include <map>
#include <string>

#include "DriverFixture.h"

namespace {

// Walks the window's own list of controls rather than the table, so a control added later is
// checked too. The press comes first because the bits' descriptions at the end depend on its
// result.
TEST_F(DriverTest, EveryControlHasTheNameOfItsCaption) {
    press();
    const std::map<std::string, std::string> spoken = {
        {"No_ind", "Número de individuos"},
        {"Tam_cad", "Tamaño cadena"},
        {"Pro_cruce", "Pro Cruce"},
        {"Pro_mut", "Pro Mut"},
        {"Max_gen", "Generaciones"},
        {"Memo1", "Cromosomas"},
        {"Memo2", "Fitness"},
        {"Memo3", "Estadística"},
        {"Pcruce1", "Posición de cruce"},
        {"P1", "Posición de padre 1"},
        {"P2", "Posición de padre 2"},
        {"Pad_1", "Padre 1"},
        {"Pad_2", "Padre 2"},
        {"Todo_boton", "Correr"},
        {"Salir", "Salir"},
        {"Acerca_De", "Acerca De"},
    };
    for (const auto& control : ventana->controls()) {
        const std::string& name = control->name();
        SCOPED_TRACE(name);
        const std::optional<driver::Spoken> found = driver::spokenOf(*control);
        ASSERT_TRUE(found.has_value());
        std::string expected;
        // The name's digits give child and bit: "Hijo15" must be spoken as "Hijo 1, bit 5".
        if (name.rfind("Hijo", 0) == 0) {
            expected = "Hijo " + name.substr(4, 1) + ", bit " + name.substr(5, 1);
        } else if (name.rfind("Label", 0) == 0) {
            expected = static_cast<win::Label&>(*control).caption();
        } else {
            // at() throws for a name missing from the table, so a new control that is neither a
            // bit nor a label fails here until its spoken name is added.
            expected = spoken.at(name);
        }
        EXPECT_EQ(found->name, expected);
    }
    // The first press: child 1 is 1 1 0 1 in red, then 0 0 in blue.
    EXPECT_EQ(driver::spokenOf(ventana->Hijo11)->description, "1, en rojo, del padre 1");
    // The crossover site is 4, so bit 5 is the first that child 1 takes from the other parent;
    // child 2 has the colours the other way round, blue up to the site.
    EXPECT_EQ(driver::spokenOf(ventana->Hijo15)->description, "0, en azul, del padre 2");
    EXPECT_EQ(driver::spokenOf(ventana->Hijo21)->description, "1, en azul, del padre 2");
    EXPECT_EQ(driver::spokenOf(*ventana)->name, "Visualización del Cruce");
    EXPECT_EQ(driver::spokenOf(*aboutBox)->name, "Acerca De");
    EXPECT_EQ(driver::spokenOf(aboutBox->ProgramIcon)->name, "Icono del programa");
}

// The press must come before the step label is read: without one its caption is empty, not "Paso 1
// de 10".
TEST_F(DriverTest, TheStepWindowsControlsAreNamedAndItsPictureSaysItsStage) {
    press();
    driver::pressShortcut(*ventana, {win::Key::F3});
    driver::processMessages(*app);
    ASSERT_TRUE(pasos->isVisible());
    EXPECT_EQ(driver::spokenOf(*pasos)->name, "Paso a paso");
    // The picture's name stays fixed while its description carries the stage, which is why the End
    // key below changes only what the description says.
    EXPECT_EQ(driver::spokenOf(pasos->Dibujo), (driver::Spoken{"Dibujo del paso", "La población"}));
    for (const win::Button* button :
         {&pasos->Anterior, &pasos->Siguiente, &pasos->Reproducir, &pasos->Cerrar}) {
        EXPECT_EQ(driver::spokenOf(*button)->name, button->caption());
    }
    EXPECT_EQ(driver::spokenOf(pasos->Paso)->name, "Paso 1 de 10");
    driver::pressShortcut(*pasos, {win::Key::End});
    driver::processMessages(*app);
    EXPECT_EQ(driver::spokenOf(pasos->Dibujo)->description, "Resultado");
}

}  // namespace

// What a screen reader finds in the main window: every control, by the name a person reads.
#include <QAccessible>
#include <QAccessibleInterface>

#include <map>

#include "MainWindowFixture.h"

namespace {

// Every accessible object below the window, by its object name: its name and description.
void walk(QAccessibleInterface* node,
          std::map<std::string, std::pair<std::string, std::string>>& found) {
    // Goes depth first. Objects that share a name share one entry, and the one visited last wins.
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* childNode = node->child(i);
        if (childNode == nullptr) {
            continue;
        }
        if (QObject* object = childNode->object(); object != nullptr) {
            found[object->objectName().toStdString()] = {
                childNode->text(QAccessible::Name).toStdString(),
                childNode->text(QAccessible::Description).toStdString()};
        }
        walk(childNode, found);
    }
}

TEST_F(MainWindowTest, EveryControlHasTheNameOfItsCaption) {
    // The descriptions checked at the end tell of child bits, which exist once a press has made
    // them.
    press();
    std::map<std::string, std::pair<std::string, std::string>> found;
    walk(QAccessible::queryAccessibleInterface(window), found);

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
    // Starts from the window's own list of controls, not from what the walk found, so a control
    // absent from the accessible tree fails here.
    for (const auto& control : ventana->controls()) {
        const std::string& name = control->name();
        SCOPED_TRACE(name);
        ASSERT_EQ(found.count(name), 1u);
        std::string expected;
        if (name.rfind("Hijo", 0) == 0) {
            // The two digits after Hijo are the child and the bit: Hijo15 must be read as "Hijo 1,
            // bit 5".
            expected = "Hijo " + name.substr(4, 1) + ", bit " + name.substr(5, 1);
        } else if (name.rfind("Label", 0) == 0) {
            expected = static_cast<win::Label&>(*control).caption();
        } else {
            // A control without an entry in the table makes at() throw, so a new control needs its
            // spoken name added there.
            expected = spoken.at(name);
        }
        EXPECT_EQ(found[name].first, expected);
    }
    // The first press: child 1 is 1 1 0 1 in red, then 0 0 in blue.
    EXPECT_EQ(found["Hijo11"].second, "1, en rojo, del padre 1");
    // The site is 4, so bits 5 and 6 of child 1 come from parent 2.
    EXPECT_EQ(found["Hijo15"].second, "0, en azul, del padre 2");
    // Child 2 is built the other way round: it begins with parent 2's bits, in blue.
    EXPECT_EQ(found["Hijo21"].second, "1, en azul, del padre 2");
}

}  // namespace

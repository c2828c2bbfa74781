/*
 * Composes the help as one long string and shows it in a text window. A fixed opening comes first,
 * then a line for each row of the table of classroom windows, then a fixed remainder. The
 * constructor does this once, and opening the window later only shows it. A row added to the table
 * therefore brings its own key line, while what the fixed parts say of keys, limits and formulas
 * is written by hand and has to be changed along with the code it describes.
 */
#include "VentanaAyuda.h"

#include <array>
#include <string>

#include "ui/ventanas/IconoPrograma.h"
#include "ui/ventanas/MenuDeVentana.h"
#include "ui/ventanas/VentanasDeClase.h"

namespace {

// The compiler joins neighbouring literals with nothing between them, so each piece carries its
// own trailing space, and a line ends only where \n is written. "Teclas:\n" has to stay last,
// because the rows' key lines are appended straight after it.
constexpr std::string_view kAntesDeLasVentanas =
    "Cada pulsación de «Correr» crea una población de cromosomas al azar, puntúa cada uno con "
    "el cuadrado de su valor y muestra la población, su fitness y sus estadísticas. Después "
    "elige dos padres por ruleta, los cruza en el sitio de cruce y muta sus bits: los hijos "
    "muestran en rojo y en azul de qué padre viene cada bit.\n"
    "La serie de azar empieza igual en cada arranque: las mismas pulsaciones dan los mismos "
    "resultados.\n"
    "\n"
    "Teclas:\n";

// After the classroom windows' keys, each its row's line.
constexpr std::string_view kTrasLasVentanas =
    "F9: pulsa «Correr», como un clic en el botón de la ventana principal.\n"
    "Estas teclas sirven desde cualquier ventana, y el menú de cada ventana tiene «Correr» y "
    "las demás ventanas, la principal también: elegir una que ya está abierta la trae delante, "
    "donde estaba.\n"
    "Ctrl+Mayús+C: Copiar resultados, para pegarlos en una hoja de cálculo. En un navegador "
    "que guarda esta tecla para sí (Chromium abre con ella sus herramientas), «Copiar "
    "resultados» sigue en el menú de la ventana.\n"
    "Ctrl++: Ampliar la ventana.\n"
    "Ctrl+-: Reducir la ventana.\n"
    "Ctrl+0: Tamaño normal.\n"
    "Menú o Mayús+F10: el menú de la ventana.\n"
    "Sin estas teclas (en una tableta, un teléfono o un Chromebook), cada ventana tiene su "
    "menú con estas órdenes: un clic derecho en la ventana lo abre, y en el navegador también "
    "el botón ☰ de su barra de título o mantener el dedo sobre la ventana. Arrastrar el dedo "
    "por un dibujo desplaza la ventana y nunca cambia de paso ni de generación: eso lo hacen "
    "los botones y las teclas. Donde una ventana no cabe en la pantalla (un teléfono, o un "
    "proyector con la ventana ampliada), pone sus partes una debajo de otra sin que su letra "
    "baje de 12 píxeles, y lo que no cabe se desplaza dentro de ella: con la rueda o la barra, "
    "y en el navegador también con un dedo. Cada ventana se amplía hasta el 200 % en una "
    "pantalla de 1366 × 768; si la "
    "pantalla no da para más, la barra de título dice la ampliación que queda, como "
    "«Generaciones — Ampliación: 200 %». En el navegador, pulsar la barra de título de una "
    "ventana la trae delante.\n"
    "Tab y Mayús+Tab: de un control al siguiente o al anterior.\n"
    "AvPág y RePág: en una ventana que no cabe entera, la desplazan una página; donde cabe, "
    "en Paso a paso y Generaciones, hacen lo que las flechas.\n"
    "Espacio: pulsa el botón que tiene el foco.\n"
    "Esc: cierra la ventana que está delante, si no es la principal.\n"
    "\n"
    "En Paso a paso:\n"
    "Flecha derecha: el paso siguiente.\n"
    "Flecha izquierda: el paso anterior.\n"
    "Inicio y Fin: el primer paso y el último.\n"
    "P: reproduce los pasos uno tras otro, o los detiene.\n"
    "Ctrl+C: copia el dibujo como imagen.\n"
    "\n"
    "En Generaciones:\n"
    "Flecha derecha: la generación siguiente; en la última, la calcula.\n"
    "Flecha izquierda: la generación anterior.\n"
    "Inicio: la generación 0. Fin o el botón Final: calcula todas hasta «Generaciones» y "
    "muestra la última.\n"
    "Los cruces de la generación en pantalla se ven ya: son los que hacen la siguiente. En la "
    "última, cambiar Pro Cruce o Pro Mut los sortea de nuevo, desde el mismo punto de la serie.\n"
    "P: reproduce las generaciones, dos por segundo, o las detiene.\n"
    "Ctrl+C: copia qué pulsación y generación es, la generación con su suma, promedio y "
    "máximo, sus cruces con los bits mutados y la historia, para una hoja de cálculo.\n"
    "En las casillas, las flechas, Inicio y Fin mueven el cursor del texto.\n"
    "Población: de 2 a 10 cadenas de 0 y 1 separadas por espacios, en número par, todas de la "
    "misma longitud, de 3 a 10 bits; Reiniciar o Intro en la casilla empieza desde ellas, con "
    "una serie de azar propia, sin tocar la de «Correr». Vacía, la de la última pulsación; una "
    "pulsación nueva la vacía.\n"
    "Ejemplo del libro: el ejemplo resuelto a mano del libro clásico del algoritmo genético "
    "simple: las cadenas 01101 11000 01000 10011, Pro Cruce 1, Pro Mut 0,001 y los esquemas "
    "1****, *10** y 1***0. La generación 0 es la tabla del libro; los cruces salen aquí de "
    "sortear, y cortan tras los bits 1 a 3, no 1 a 4.\n"
    "Esquema 1 a 3: plantillas de tantos símbolos 0, 1 o * como bits, como 1*****. La tabla "
    "Esquemas da, para la generación en pantalla, su orden o(H) (los símbolos fijos), su "
    "longitud δ(H) (del primero al último fijo), sus cortes c(H) (los sitios de cruce que caen "
    "dentro de él), sus instancias y su fitness medio, lo esperado tras la selección, los "
    "puestos que ocupan en los cruces, lo que el teorema espera como mínimo tras cruce y "
    "mutación, max(0, esperado tras selección × (1 − Pro Cruce × c(H)/(l − 2) − o(H) × "
    "Pro Mut)), y las instancias entre los hijos; debajo, esa cuenta hecha con las cifras de la "
    "fila elegida. Es l − 2 y no l − 1 como en el libro porque este cruce corta tras los bits "
    "1 a l − 2, nunca tras el penúltimo. Pulsar una fila la elige y marca sus bits en la tabla "
    "de la generación; el gráfico de abajo sigue las instancias de cada esquema.\n"
    "\n"
    "En Práctica:\n"
    "Intro: comprueba la respuesta; ya comprobada, pasa a la pregunta siguiente.\n"
    "Ctrl+N: otro ejercicio (Ctrl+O en un navegador, que guarda Ctrl+N para abrir una "
    "ventana suya).\n"
    "En el dibujo, pulsar un tramo de la ruleta o su fila de la tabla elige ese individuo, "
    "pulsar el hueco entre dos bits elige allí el corte y pulsar un bit de un hijo lo cambia; "
    "Comprobar o Intro lo comprueba.\n"
    "Con una probabilidad de 1 o más, la respuesta es segura: la ventana lo dice y no lo "
    "pregunta.\n"
    "Los ejercicios salen de una serie de azar propia, la misma en cada arranque: el "
    "ejercicio 3 es el mismo en todas las clases.\n";

// std::array takes its element type and count from what textoYCerrar returns. It is constexpr
// because the constinit layout below is initialized from it.
constexpr std::array kControls = textoYCerrar(404, 280, "Ayuda", true);

// Each row becomes its key, a colon, its ayuda and a line break: if shortcutText gives "F2" and
// ayuda is "abre los pasos", the line is "F2: abre los pasos". ayuda therefore needs no line break
// of its own.
std::string TextoDeAyuda() {
    std::string texto(kAntesDeLasVentanas);
    // The help's own row is listed here too, unlike in ComandosDelPrograma, which skips it. The
    // lines follow the table's order.
    for (const TFilaDeVentana& fila : VentanasDeClase()) {
        // The menus' commands take their shortcut from this same field, so a key changed in the
        // table changes in both places.
        texto += win::shortcutText(fila.atajo);
        texto += ": ";
        texto += fila.ayuda;
        texto += "\n";
    }
    // F9 is written in this fixed part because "Correr" is no classroom window and has no row to
    // supply its line.
    texto += kTrasLasVentanas;
    return texto;
}

}  // namespace

// kNombre has to agree with two other places. MenuDeVentana compares the window's name with
// kVentanaAyuda to keep the help out of its own menu, and TAula::de() looks the row up by kNombre,
// which ends in a logic_error where no row has it.
constinit const win::FormLayout kVentanaAyudaLayout =
    ventanaDeTexto(TVentanaAyuda::kNombre, "Ayuda", {420, 329}, kControls, kIconoPrograma);

TVentanaAyuda::TVentanaAyuda(win::Application& app, IOrdenes& ordenes)
    : TVentanaDeTexto(app, kVentanaAyudaLayout) {
    // Texto comes from the base class, so it already exists when this body runs. The table does
    // not change the text afterwards: it is read here and not again.
    Texto.setText(TextoDeAyuda());
    // The empty list means the help adds no commands of its own, so its menu holds the zoom,
    // "Correr", the main window, the other classroom windows and "Cerrar". Those commands keep a
    // reference to ordenes, which must outlive this window.
    setContextMenu(MenuDeVentana(*this, {}, ordenes));
}

// The press is ignored because the help says the same whatever was drawn. TAula calls this only
// while the window is not visible; one already showing is brought to the front instead.
void TVentanaAyuda::Abrir(const TPulsacion&) {
    show();
}

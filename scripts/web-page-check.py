#!/usr/bin/env python3
"""Opens the page as a person would, from file:// in headless Chromium with the network cut
off, and uses it with the browser's own (trusted) keys and clicks: the main window shows, one
press of "Correr" shows the first press after launch, "Acerca De" opens the About box and
Enter closes it, an invalid probability shows the error box, "Salir" ends the program and the
page says so. At 100 % and at every zoom step each control stands where the program put it,
every text fits inside its box and the window is as wide as the step says. F3 opens the step
window beside the main one, its ten stages walk by with their pictures painted, it plays and
stops at the last stage, its picture goes onto the clipboard or the refusal is reported, and
"Correr" stays within the mouse's reach. F4 opens "Generaciones", which makes 30 generations
with Pro Mut 0.05 at End and walks them with the keys.

Usage: web-page-check.py PAGE [PICTURE [GENERATIONS]]   (PNGs of the main window after the first
press, and of "Generaciones" at generation 8 of 30)
"""
import math
import sys
import time

from browser import Browser, file_url

FIRST_PRESS_CHROMOSOMES = ["110110", "111111", "101101", "010001", "111101", "110100",
                           "100111", "010100", "000100", "000101"]

# Each control's box as the page lays it out, against the place the program gave it, and
# whether its text fits inside: an input's or a button's by what it would scroll, a label's by
# its text's width and its line's height.
LAYOUT = """
const problems = [];
for (const el of document.querySelectorAll('.cruce-form:not([style*="display: none"]) .cruce-control')) {
  const parent = el.parentElement.getBoundingClientRect(), box = el.getBoundingClientRect();
  const want = ['left', 'top', 'width', 'height'].map(k => parseFloat(el.style[k]));
  const got = [box.left - parent.left - el.parentElement.clientLeft,
               box.top - parent.top - el.parentElement.clientTop, box.width, box.height];
  if (want.some((w, i) => Math.abs(w - got[i]) > 1)) problems.push(el.id + ' at ' + got + ', not ' + want);
  if (el.tagName === 'INPUT' || el.tagName === 'BUTTON') {
    if (el.scrollWidth > el.clientWidth) problems.push(el.id + ': "' + (el.value || el.textContent) + '" cut');
  } else if (el.classList.contains('cruce-label') && el.textContent.trim()) {
    const range = document.createRange();
    range.selectNodeContents(el);
    const text = range.getBoundingClientRect();
    const line = parseFloat(el.style.lineHeight);
    if (text.width > box.width + 1 || line * el.getClientRects().length > box.height + 1)
      problems.push(el.id + ': "' + el.textContent + '" ' + text.width + 'x' + text.height +
                    ' in ' + box.width + 'x' + box.height);
  }
}
return problems;
"""


# The share of a canvas's pixels that are not its white background.
PAINTED = """
const c = document.getElementById(arguments[0]);
cruce.paintPending(c);  // one scrolled out of view is painted a moment later
const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
let inked = 0;
for (let i = 0; i < d.length; i += 4) if (d[i] < 250 || d[i + 1] < 250 || d[i + 2] < 250) ++inked;
return inked / (d.length / 4);
"""

# A window's box on the page, frame included.
BOX = """
const r = document.getElementById(arguments[0]).getBoundingClientRect();
return [r.left, r.top, r.right, r.bottom];
"""

# The ids that stand more than once in the page, and the controls without a data-name.
UNIQUE_IDS = """
const seen = new Map();
for (const el of document.querySelectorAll('[id]')) seen.set(el.id, (seen.get(el.id) || 0) + 1);
const repeated = [...seen].filter(([, n]) => n > 1).map(([id]) => id);
for (const el of document.querySelectorAll('.cruce-control:not([data-name])')) repeated.push('unnamed ' + el.id);
return repeated;
"""

ZOOM_STEPS = [100, 125, 150, 175, 200, 250, 300]


def overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def caption(browser, name):
    return browser.run(f"return document.getElementById('{name}').textContent;")


def steps_window(browser):
    """The step window after the first press, as a person walks it with the keys."""
    browser.press("F3")
    browser.wait_for("return document.getElementById('VentanaPasos').style.display !== 'none';")
    check(not overlap(browser.run(BOX, "VentanaPasos"), browser.run(BOX, "Ventana_ppal")),
          "F3 opens the step window beside the main window")
    for stage in range(1, 11):
        browser.wait_for(f"return document.getElementById('VentanaPasos-Paso').textContent === 'Paso {stage} de 10';")
        inked = browser.run(PAINTED, "VentanaPasos-Dibujo")
        check(inked > 0.01, f"stage {stage}: its picture painted ({inked:.0%} inked)")
        if stage < 10:
            browser.press("ArrowRight")
    browser.press("p")
    browser.wait_for("return document.getElementById('VentanaPasos-Reproducir').textContent === 'Pausa';")
    browser.wait_for("return document.getElementById('VentanaPasos-Paso').textContent === 'Paso 2 de 10';", 10)
    check(True, "P plays from the first stage, a stage at a time")
    browser.press("End")
    browser.wait_for("return document.getElementById('VentanaPasos-Reproducir').textContent === 'Reproducir';", 1)
    check(caption(browser, "VentanaPasos-Paso") == "Paso 10 de 10", "End goes to the last stage and ends playback")

    browser.press("Control", "c")
    refused = None
    for _ in range(40):  # the browser answers a copy later
        refused = browser.run("const m = document.getElementById('ErrorBoxMessage');"
                              "return m && m.textContent;")
        if refused:
            break
        time.sleep(0.05)
    if refused:
        check(refused == "No se pudo poner la imagen en el portapapeles.",
              "the picture's copy refused, and the refusal reported: " + refused)
        browser.press("Enter")
        browser.wait_for("return document.getElementById('ErrorBox') === null;")
    else:
        check(True, "Ctrl+C puts the picture on the clipboard")

    browser.click("#Todo_boton")  # refused by the driver if something covers it
    browser.wait_for("return document.getElementById('VentanaPasos-Paso').textContent === 'Paso 1 de 10';")
    check(browser.run("return document.getElementById('Memo1').value.split('\\n')[0];")
          != FIRST_PRESS_CHROMOSOMES[0], "Correr within reach: a second press starts it again")
    browser.click("#VentanaPasos-Cerrar")
    browser.wait_for("return document.getElementById('VentanaPasos').style.display === 'none';")


def generations_window(browser, picture):
    """Generaciones after the first press: End makes every generation, the keys walk them."""
    browser.click("#Todo_boton")  # the focus back in the main window, and a press to start from
    browser.press("F4")
    browser.wait_for("return document.getElementById('VentanaGeneraciones').style.display !== 'none';")
    check(caption(browser, "VentanaGeneraciones-Generacion").endswith(", generación 0 de 50"),
          "F4 opens Generaciones at generation 0")
    browser.type_into("#VentanaGeneraciones-Gen_mut", "0.05")
    browser.type_into("#VentanaGeneraciones-Gen_num", "30")
    browser.click("#VentanaGeneraciones-Siguiente")
    browser.wait_for("return document.getElementById('VentanaGeneraciones-Generacion').textContent.endsWith(', generación 1 de 30');")
    browser.press("End")
    browser.wait_for("return document.getElementById('VentanaGeneraciones-Generacion').textContent.endsWith(', generación 30 de 30');")
    check(True, "End makes every generation up to 30")
    browser.press("Home")
    for _ in range(8):
        browser.press("ArrowRight")
    browser.wait_for("return document.getElementById('VentanaGeneraciones-Generacion').textContent.endsWith(', generación 8 de 30');")
    for name in ("Tabla", "Cruces", "Grafico"):
        inked = browser.run(PAINTED, "VentanaGeneraciones-" + name)
        check(inked > 0.01, f"generation 8: {name} painted ({inked:.0%} inked)")
    if picture:
        had = browser.run("const f = document.activeElement; f.blur(); return f;")
        browser.screenshot(picture, "#VentanaGeneraciones")  # no focus ring in the picture
        browser.run("arguments[0].focus();", had)
    # The textbook's example, by its button: its boxes filled, its figures in the schemata's
    # table as a screen reader reads it.
    browser.click("#VentanaGeneraciones-Libro")
    browser.wait_for("return document.getElementById('VentanaGeneraciones-Generacion').textContent"
                     " === 'Población propia, generación 0 de 30';")
    check(browser.run("return document.getElementById('VentanaGeneraciones-Gen_pob').value;")
          == "01101 11000 01000 10011", "Ejemplo del libro fills the population")
    schemata = browser.run("return document.getElementById('VentanaGeneraciones-Esquemas')"
                           ".getAttribute('aria-description');") or ""
    for figure in ("cortes 1 de 3", "3.2034", "2.188", "1.9692", "3.2002", "1.4543"):
        check(figure in schemata, f"the book's schemata read {figure}")
    browser.press("Escape")
    browser.wait_for("return document.getElementById('VentanaGeneraciones').style.display === 'none';")
    check(True, "Escape closes it")


def practice_window(browser, question_picture, feedback_picture):
    """Práctica: F5 opens the first exercise; a typed answer is checked; a tap on the wheel
    chooses, and Enter checks it."""
    def caption(browser, name):
        return browser.run(f"return document.getElementById('VentanaPractica-{name}').textContent;")

    browser.click("#Todo_boton")
    browser.press("F5")
    browser.wait_for("return document.getElementById('VentanaPractica').style.display !== 'none';")
    check(caption(browser, "Paso") == "Ejercicio 1 · Pregunta 1 de 8",
          "F5 opens Práctica at its first question")
    browser.type_into("#VentanaPractica-Respuesta", "2916")
    browser.press("Enter")
    browser.wait_for("return document.getElementById('VentanaPractica-Correccion').textContent.startsWith('Correcto');")
    check(True, "the fitness typed and checked with Enter")
    browser.press("Enter")
    browser.wait_for("return document.getElementById('VentanaPractica-Paso').textContent === "
                     "'Ejercicio 1 · Pregunta 2 de 8';")
    if question_picture:
        had = browser.run("const f = document.activeElement; f.blur(); return f;")
        browser.screenshot(question_picture, "#VentanaPractica")
        browser.run("arguments[0].focus();", had)
    # The slice of individual 6, a finger's tap at the middle of its angle: it chooses; Enter
    # checks it, and as the first throw falls on individual 1, it is corrected.
    scale = browser.run("const c = document.querySelector('#VentanaPractica canvas');"
                        "return c.getBoundingClientRect().width / 480;")
    angle = math.radians(292)  # the middle of individual 6's slice, clockwise from the top
    x, y = 150 + 60 * math.sin(angle), 150 - 60 * math.cos(angle)
    browser.click_at("#VentanaPractica canvas", x * scale, y * scale, pointer="touch")
    browser.wait_for("return document.getElementById('VentanaPractica-Respuesta').value === '6';")
    check(caption(browser, "Correccion") == "", "a tap on a slice chooses it without checking")
    browser.press("Enter")
    correction = browser.wait_for("const t = document.getElementById('VentanaPractica-Correccion').textContent;"
                                  "return t.startsWith('No') && t;")
    check(correction.startswith("No: la respuesta es «1».") and
          browser.run("return document.getElementById('VentanaPractica-Respuesta').value;") == "6",
          "Enter checks the chosen slice: " + correction)
    if feedback_picture:
        had = browser.run("const f = document.activeElement; f.blur(); return f;")
        browser.screenshot(feedback_picture, "#VentanaPractica")
        browser.run("arguments[0].focus();", had)
    browser.press("Control", "o")
    browser.wait_for("return document.getElementById('VentanaPractica-Paso').textContent === "
                     "'Ejercicio 2 · Pregunta 1 de 8';")
    check("individuo 2" in caption(browser, "Pregunta"), "Ctrl+O gives the second exercise")
    browser.press("Escape")
    browser.wait_for("return document.getElementById('VentanaPractica').style.display === 'none';")
    check(True, "Escape closes it")


def check(condition, what):
    if not condition:
        raise AssertionError(what)
    print("ok:", what, flush=True)


def main():
    page = sys.argv[1]
    picture = sys.argv[2] if len(sys.argv) > 2 else None
    generations_picture = sys.argv[3] if len(sys.argv) > 3 else None
    browser = Browser(language="en-US", width=1800, height=1700)
    try:
        browser.offline()
        browser.open(file_url(page))
        browser.wait_for("const f = document.getElementById('Ventana_ppal');"
                         "return f && f.style.display !== 'none' &&"
                         " document.getElementById('Pro_cruce').value === '0.6';")
        check(True, "the main window shows, its probabilities written")
        check(browser.run("return document.activeElement.id;") == "No_ind",
              "the focus is on the first box")
        repeated = browser.run(UNIQUE_IDS)
        check(repeated == [], "every id in the page unique, every control named in data-name"
              + ("" if not repeated else ": " + ", ".join(repeated)))

        browser.click("#Todo_boton")
        browser.wait_for("return document.getElementById('Memo1').value.length > 0;")
        memo = browser.run("return document.getElementById('Memo1').value;").split("\n")
        check(memo[:10] == FIRST_PRESS_CHROMOSOMES, "one press shows the first press after launch")
        rows = browser.run("return ['Pad_1', 'Pad_2', 'Pcruce1'].map(n => "
                           "[document.getElementById(n).value, document.getElementById(n).style.color]);")
        check(rows[0] == ["   1  1  0  1  1  0", "rgb(255, 0, 0)"] and rows[1][1] == "rgb(0, 0, 255)"
              and rows[2][0] == "4", "parent 1 in red, parent 2 in blue, the site 4")
        if picture:
            had = browser.run("const f = document.activeElement; f.blur(); return f.id;")
            browser.screenshot(picture, "#Ventana_ppal")  # no focus ring in the picture
            browser.run(f"document.getElementById('{had}').focus();")

        client = "return document.querySelector('#Ventana_ppal .cruce-client').offsetWidth;"
        designed = browser.run(client)
        for step in ZOOM_STEPS:
            problems = browser.run(LAYOUT)
            width = browser.run(client)
            check(problems == [], f"every control in place and every text in its box at {step} %"
                  + ("" if not problems else ": " + "; ".join(problems)))
            check(abs(width - designed * step / 100) <= 1,
                  f"{width} wide at {step} %, {designed} at 100 %")
            browser.press("Control", "+")
        browser.press("Control", "0")

        steps_window(browser)
        generations_window(browser, generations_picture)
        practice_window(browser, *(sys.argv[4:6] if len(sys.argv) > 5 else (None, None)))

        browser.click("#Acerca_De")
        browser.wait_for("return document.getElementById('AboutBox').style.display !== 'none';")
        check(browser.run("return document.getElementById('Ventana_ppal').inert;"),
              "the About box shows, modal over the main window")
        browser.press("Enter")
        browser.wait_for("return document.getElementById('AboutBox').style.display === 'none';")
        check(True, "Enter closes it")

        browser.type_into("#Pro_cruce", "abc")
        browser.click("#Todo_boton")
        message = browser.wait_for("const m = document.getElementById('ErrorBoxMessage');"
                                   "return m && m.textContent;")
        check(message == "'abc' is not a valid floating point value.",
              "an invalid probability shows the error box: " + message)
        check(browser.run("return document.getElementById('ErrorBox').getAttribute('role');")
              == "alertdialog", "an alert dialog")
        browser.press("Enter")
        browser.wait_for("return document.getElementById('ErrorBox') === null;")
        check(True, "Enter dismisses it")

        browser.click("#Salir")
        ended = browser.wait_for("const e = document.getElementById('Ended'); return e && e.textContent;")
        check(browser.run("return document.getElementById('Ventana_ppal') === null;"),
              "Salir ends the program and the page says so: " + ended)

        requests = browser.run("return performance.getEntriesByType('resource')"
                               ".map(e => e.name).filter(n => !n.startsWith('data:'));")
        check(requests == [], "no network request at all")
    finally:
        browser.close()
    print("web: the page works from file:// without a network")
    return 0


if __name__ == "__main__":
    sys.exit(main())

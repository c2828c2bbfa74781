#!/usr/bin/python3
"""The page as a student at home has it: a tablet upright, a phone upright and sideways, in
headless Chromium with touch emulation and mobile metrics, input by touch only.

On each: after load the main window and its three buttons show whole, with no panning, and
where the designed window does not fit, its compact arrangement has its lists and bits in text
at least 12 pixels high on the screen; a tap on "Correr" shows the first press after launch; a swipe right and a pull down
leave the page where it was, the press still on the screen; the menu button of each window's
title bar opens that window's menu, whose "Cerrar" closes it; a long press on a read-only list
opens the window's menu, not the browser's (held still, as Safari sends it with no menu event;
injected touches do not start Chromium's own long-press timer); the step window shows whole, its picture and
its buttons together, and so does every other window as it opens; a drag across the step picture moves no stage; a window dragged to an edge
comes back into view when the screen turns, and the main window is arranged for the turned
screen, whole and with its press; the title bar's buttons
and the menu's rows are at least 24 pixels each way; the probability boxes ask for a decimal
keypad. On a phone each window's text is at least 12 pixels high and its boxes and buttons at
least 24 pixels each way; "Generaciones" scrolls by one finger where it is taller than the screen, each
window's menu names the other windows, and a tap outside an open menu closes it and presses
nothing.

Usage: web-touch-check.py PAGE.html [FOLDER]
With a folder, it writes there the phone's screen after the first press, upright and sideways
(phone-upright-web.png, phone-sideways-web.png).
"""
import sys
import time

from browser import Browser, file_url

FIRST_CHROMOSOME = "110110"

DEVICES = [("tablet", 800, 1280), ("phone upright", 390, 844), ("phone sideways", 844, 390),
           ("small phone upright", 360, 640)]
# Where the main window's compact arrangement, at the scale its text and targets need, is taller
# than the screen: it scrolls there, and its own checks are the other phones'.
MAIN_WINDOW_SCROLLS = {"small phone upright"}

# An element's box in what shows of the page (the visual viewport, where touches land), and
# whether it shows whole there.
BOX = """
const b = document.querySelector(arguments[0]).getBoundingClientRect();
const v = window.visualViewport;
const r = {left: b.left - v.offsetLeft, top: b.top - v.offsetTop, width: b.width, height: b.height};
return [r.left, r.top, r.width, r.height,
        r.left >= -0.5 && r.top >= -0.5 && r.left + r.width <= v.width + 0.5 &&
        r.top + r.height <= v.height + 0.5];
"""


def check(condition, what):
    if not condition:
        raise AssertionError(what)
    print("ok:", what, flush=True)


def touch(browser, kind, points):
    browser.cdp("Input.dispatchTouchEvent",
                {"type": kind, "touchPoints": [{"x": x, "y": y} for x, y in points]})


def tap(browser, css):
    left, top, width, height, _ = browser.run(BOX, css)
    x, y = left + width / 2, top + height / 2
    touch(browser, "touchStart", [(x, y)])
    touch(browser, "touchEnd", [])
    return x, y


def drag(browser, start, end, steps=12):
    """A finger drawn from start to end, held still there a moment before it lifts: no fling
    is left for the next tap to stop."""
    touch(browser, "touchStart", [start])
    for i in range(1, steps + 1):
        touch(browser, "touchMove", [(start[0] + (end[0] - start[0]) * i / steps,
                                       start[1] + (end[1] - start[1]) * i / steps)])
        time.sleep(0.01)
    time.sleep(0.15)
    touch(browser, "touchMove", [end])
    touch(browser, "touchEnd", [])


def shown(browser, name):
    return browser.run(f"const f = document.getElementById('{name}');"
                       "return !!f && f.style.display !== 'none';")


def whole(browser, css):
    return browser.run(BOX, css)[4]


# The text of the lists and the bits on the screen, in pixels: its size times the pinch's.
TEXT_SIZES = """
const s = window.visualViewport.scale;
return ['Memo1', 'Memo2', 'Memo3', 'Hijo11', 'Pad_1'].map(
    n => parseFloat(getComputedStyle(document.getElementById(n)).fontSize) * s);
"""


def check_main_window(browser, label, width, height):
    """The main window whole on the screen with its buttons, no panning; legible where it takes
    its compact arrangement."""
    check(all(whole(browser, css) for css in ["#Ventana_ppal", "#Todo_boton", "#Salir", "#Acerca_De"]),
          f"{label}: the main window and its three buttons show whole")
    check(browser.run("const r = document.documentElement;"
                      "return r.scrollWidth <= r.clientWidth + 1 && r.scrollHeight <= r.clientHeight + 1;"),
          f"{label}: the page needs no panning")
    designed = width >= 490 and height >= 470 + 26
    sizes = browser.run(TEXT_SIZES)
    if not designed:
        check(min(sizes) >= 12, f"{label}: the compact arrangement's lists and bits at {min(sizes)} px or more")
    else:
        bits = browser.run("const e = document.getElementById('Hijo11'), c = e.parentElement;"
                           "return [e.offsetLeft, e.offsetTop];")
        check(bits == [240, 330], f"{label}: the designed window where it fits, its bits where designed")


# A window's smallest text and smallest box or button on the screen, in pixels: their sizes
# times the pinch's.
SMALLEST = """
const s = window.visualViewport.scale, f = document.getElementById(arguments[0]);
const texts = [...f.querySelectorAll('.cruce-client .cruce-control')]
    .filter(e => (e.value || e.textContent).trim() !== '')
    .map(e => parseFloat(getComputedStyle(e).fontSize) * s);
const targets = [...f.querySelectorAll('.cruce-client button, .cruce-client input, .cruce-client textarea')]
    .map(e => Math.min(e.offsetWidth, e.offsetHeight) * s);
return [Math.min(...texts), Math.min(...targets)];
"""


def menu_entries(browser):
    return browser.wait_for("const m = document.getElementById('ContextMenu');"
                            "return m && [...m.querySelectorAll('.cruce-menu-item')]"
                            ".map(i => i.firstChild.textContent);")


def choose(browser, caption):
    index = menu_entries(browser).index(caption)
    tap(browser, f"#ContextMenu .cruce-menu-item:nth-child({index + 1})")
    browser.wait_for("return document.getElementById('ContextMenu') === null;")


def device(page, label, width, height, pictures):
    browser = Browser(language="es-ES", width=1000, height=1400)
    try:
        browser.offline()
        browser.cdp("Emulation.setDeviceMetricsOverride",
                    {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": True})
        browser.cdp("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        browser.open("data:text/html,<p>antes</p>")  # a page to go back to
        browser.open(file_url(page))
        browser.wait_for("const f = document.getElementById('Ventana_ppal');"
                         "return f && f.style.display !== 'none' && document.fonts.status === 'loaded';")
        browser.run("window.cruceMark = 1;")
        check(browser.run("return document.getElementById('Pro_cruce').inputMode;") == "decimal",
              f"{label}: the probability boxes ask for a decimal keypad")

        if label not in MAIN_WINDOW_SCROLLS:
            check_main_window(browser, label, width, height)
        browser.run("document.getElementById('Todo_boton').scrollIntoView({block: 'nearest', inline: 'nearest'});")
        tap(browser, "#Todo_boton")
        browser.wait_for("return document.getElementById('Memo1').value.length > 0;")
        first = browser.run("return document.getElementById('Memo1').value.split('\\n')[0];")
        check(first == FIRST_CHROMOSOME, f"{label}: a tap on Correr shows the first press after launch")
        if pictures and label.startswith("phone"):
            browser.screenshot(f"{pictures}/{label.replace(' ', '-')}-web.png")

        # A swipe right across the page and the main window, a pull down from the top.
        browser.run("window.scrollTo(0, 0);")
        drag(browser, (5, height * 0.5), (width * 0.8, height * 0.5))
        drag(browser, (width * 0.5, 5), (width * 0.5, height * 0.7))
        time.sleep(0.5)
        still = browser.run("return window.cruceMark === 1 && location.protocol === 'file:' &&"
                            " document.getElementById('Memo1').value.split('\\n')[0];")
        check(still == FIRST_CHROMOSOME, f"{label}: a swipe right and a pull down leave the page and its press")
        check(browser.run("return getComputedStyle(document.documentElement).overscrollBehaviorX;") == "none",
              f"{label}: the page takes no overscroll gesture")

        # A long press on a read-only list opens the window's menu: a touch held still, as
        # Safari gives it with no menu event (the page's own timer; injected touches do not
        # start the browser's).
        browser.run("document.getElementById('Memo1').scrollIntoView({block: 'nearest', inline: 'nearest'});")
        left, top, w, h, _ = browser.run(BOX, "#Memo1")
        touch(browser, "touchStart", [(left + w / 2, top + h / 2)])
        time.sleep(1.0)
        touch(browser, "touchEnd", [])
        check("Copiar resultados" in menu_entries(browser),
              f"{label}: a long press on a read-only list opens the window's menu")
        browser.press("Escape")
        browser.wait_for("return document.getElementById('ContextMenu') === null;")
        # On a box that can be edited, the browser's own long press: no menu of the program's.
        left, top, w, h, _ = browser.run(BOX, "#Pro_cruce")
        touch(browser, "touchStart", [(left + w / 2, top + h / 2)])
        time.sleep(1.0)
        touch(browser, "touchEnd", [])
        time.sleep(0.2)
        check(browser.run("return document.getElementById('ContextMenu') === null;"),
              f"{label}: a long press on a probability box leaves it the browser's own")

        # The title bar's targets and the menu button of the main window.
        sizes = browser.run("return [...document.querySelectorAll('#Ventana_ppal .cruce-title button')]"
                            ".filter(b => !b.hidden).map(b => [b.offsetWidth, b.offsetHeight]);")
        check(sizes and all(w >= 24 and h >= 24 for w, h in sizes),
              f"{label}: the title bar's buttons are at least 24 x 24: {sizes}")
        # Apart by at least 8 px, the close box (the last) farthest from the others.
        lefts = browser.run("return [...document.querySelectorAll('#Ventana_ppal .cruce-title button')]"
                            ".filter(b => !b.hidden).map(b => { const r = b.getBoundingClientRect();"
                            " return [r.left, r.right]; });")
        gaps = [b[0] - a[1] for a, b in zip(lefts, lefts[1:])]
        check(gaps and min(gaps) >= 8 and gaps[-1] == max(gaps) and (len(gaps) == 1 or gaps[-1] > min(gaps[:-1])),
              f"{label}: the title bar's buttons stand 8 px apart or more, the close box farthest: {gaps}")
        browser.run("window.scrollTo(0, 0);")
        tap(browser, "#Ventana_ppal .cruce-menu-button")
        entries = menu_entries(browser)
        rows = browser.run("return [...document.querySelectorAll('#ContextMenu .cruce-menu-item')]"
                           ".map(i => i.offsetHeight);")
        check("Paso a paso" in entries and min(rows) >= 24,
              f"{label}: the main window's menu button opens its menu, rows {min(rows)} high")
        # A tap outside the open menu, on Correr: the menu closes and nothing is pressed.
        memo = browser.run("return document.getElementById('Memo1').value;")
        tap(browser, "#Todo_boton")
        browser.wait_for("return document.getElementById('ContextMenu') === null;")
        time.sleep(0.3)
        check(browser.run("return document.getElementById('Memo1').value;") == memo,
              f"{label}: a tap outside the open menu closes it and presses nothing")
        tap(browser, "#Ventana_ppal .cruce-menu-button")
        menu_entries(browser)
        choose(browser, "Paso a paso")
        browser.wait_for("return document.getElementById('VentanaPasos').style.display !== 'none';")
        check(True, f"{label}: its entry opens the step window")
        check(whole(browser, "#VentanaPasos"), f"{label}: the step window shows whole, its picture and buttons together")

        # A drag left across the picture: no stage moves; a tap on "Siguiente" does.
        browser.run("document.getElementById('VentanaPasos-Dibujo').scrollIntoView({block: 'nearest', inline: 'nearest'});")
        left, top, w, h, _ = browser.run(BOX, "#VentanaPasos-Dibujo")
        # Across the part of it the window shows: a picture wider than the window scrolls.
        c_left, c_top, c_w, c_h, _ = browser.run(BOX, "#VentanaPasos .cruce-client")
        right = min(left + w, c_left + c_w)
        left = max(left, c_left)
        w = right - left
        drag(browser, (left + w * 0.75, top + h / 2), (left + w * 0.15, top + h / 2), steps=6)
        time.sleep(0.3)
        check(browser.run("return document.getElementById('VentanaPasos-Paso').textContent;") == 'Paso 1 de 10',
              f"{label}: a drag left across the step picture moves no stage")
        # The button where the person sees it: the drag may have scrolled the window away.
        browser.run("document.getElementById('VentanaPasos-Siguiente').scrollIntoView({block: 'nearest', inline: 'nearest'});")
        tap(browser, "#VentanaPasos-Siguiente")
        browser.wait_for("return document.getElementById('VentanaPasos-Paso').textContent === 'Paso 2 de 10';", 5)
        check(True, f"{label}: a tap on Siguiente moves to the next stage")

        # Each other window's own menu button, its "Cerrar".
        for name, entry in [("VentanaPasos", None), ("VentanaGeneraciones", "Generaciones"),
                            ("VentanaPractica", "Práctica"), ("VentanaDetalle", "Detalle de la pulsación")]:
            if entry:
                browser.run("window.scrollTo(0, 0);")
                tap(browser, "#Ventana_ppal .cruce-menu-button")
                choose(browser, entry)
                browser.wait_for(f"return document.getElementById('{name}').style.display !== 'none';")
            box = browser.run(BOX, f"#{name}")
            check(box[4], f"{label}: {name} shows whole: {[round(v) for v in box[:4]]}")
            across = browser.run(f"const c = document.querySelector('#{name} .cruce-client');"
                                 "return [c.scrollWidth, c.clientWidth];")
            check(across[0] <= across[1] + 1,
                  f"{label}: {name} needs no sideways scrolling: {across[0]} across {across[1]}")
            if name == "VentanaGeneraciones" and browser.run(
                    "const c = document.querySelector('#VentanaGeneraciones .cruce-client');"
                    "return c.scrollHeight > c.clientHeight + 1;"):
                cl, ct, cw, ch, _ = browser.run(BOX, "#VentanaGeneraciones .cruce-client")
                drag(browser, (cl + cw / 2, ct + ch * 0.75), (cl + cw / 2, ct + ch * 0.25))
                check(browser.wait_for("return document.querySelector("
                                       "'#VentanaGeneraciones .cruce-client').scrollTop > 0;", 5),
                      f"{label}: one finger drawn up scrolls {name}")
            if "phone" in label:  # a tablet shows the designed windows
                text, target = browser.run(SMALLEST, name)
                check(text >= 12 and target >= 24,
                      f"{label}: {name}'s smallest text {text:.1f} px, its smallest box or button {target:.0f} px")
            if name == "VentanaPractica":
                # The window dragged down until its answer box is near the foot of the screen,
                # the box tapped, then the keyboard takes the lower 40 % of the screen (as a
                # browser that shrinks the page for it): the box comes above it.
                browser.run("document.getElementById('VentanaPractica-Respuesta').scrollIntoView({block: 'nearest', inline: 'nearest'});")
                browser.run("const w = document.getElementById('VentanaPractica');"
                            "const r = document.getElementById('VentanaPractica-Respuesta').getBoundingClientRect();"
                            "w.style.top = ((parseInt(w.style.top, 10) || 0) + Math.max(0, 0.9 * innerHeight - r.bottom)) + 'px';")
                tap(browser, "#VentanaPractica-Respuesta")
                keyboard_top = int(height * 0.6)
                browser.cdp("Emulation.setDeviceMetricsOverride",
                            {"width": width, "height": keyboard_top, "deviceScaleFactor": 1, "mobile": True})
                time.sleep(0.5)
                box = browser.run(BOX, "#VentanaPractica-Respuesta")
                check(browser.run("return document.activeElement.id;") == "VentanaPractica-Respuesta"
                      and box[1] >= 0 and box[1] + box[3] <= keyboard_top,
                      f"{label}: the answer box stays above the keyboard: {[round(v) for v in box[:4]]} above {keyboard_top}")
                browser.cdp("Emulation.setDeviceMetricsOverride",
                            {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": True})
                time.sleep(0.3)
            browser.run(f"document.querySelector('#{name} .cruce-title').scrollIntoView({{block: 'nearest', inline: 'nearest'}});")
            tap(browser, f"#{name} .cruce-menu-button")
            entries = menu_entries(browser)
            others = {"Visualización del Cruce", "Paso a paso", "Generaciones", "Práctica",
                      "Detalle de la pulsación"} - {entry or "Paso a paso"}
            check(entries[:3] == ["Ampliar", "Reducir", "Tamaño normal"] and entries[-1] == "Cerrar"
                  and others <= set(entries),
                  f"{label}: {name}'s menu button opens its menu, the other windows in it: {', '.join(entries)}")
            choose(browser, "Cerrar")
            browser.wait_for(f"return document.getElementById('{name}').style.display === 'none';")
            check(True, f"{label}: its Cerrar closes it")

        # The step window dragged by its title bar towards the far corner, then the screen turns.
        browser.run("window.scrollTo(0, 0);")
        tap(browser, "#Ventana_ppal .cruce-menu-button")
        choose(browser, "Paso a paso")
        browser.wait_for("return document.getElementById('VentanaPasos').style.display !== 'none';")
        left, top, w, h, _ = browser.run(BOX, "#VentanaPasos .cruce-caption")
        drag(browser, (left + 10, top + h / 2), (width - 30, height - 20))
        bar = browser.run(BOX, "#VentanaPasos .cruce-title")
        check(bar[0] < width - 24 and bar[1] < height - 12,
              f"{label}: a window dragged to the corner keeps its title bar within reach")
        browser.cdp("Emulation.setDeviceMetricsOverride",
                    {"width": height, "height": width, "deviceScaleFactor": 1, "mobile": True})
        time.sleep(0.3)
        # Where it stands on the turned screen, in the screen's pixels.
        r = browser.run("const b = document.getElementById('VentanaPasos').getBoundingClientRect();"
                        "const v = window.visualViewport, s = v.scale;"
                        "return [(b.left - v.offsetLeft) * s, (b.top - v.offsetTop) * s, b.width * s, b.height * s];")
        turned = (height, width)
        inside_x = r[0] >= -2 and (r[0] + r[2] <= turned[0] + 2 or r[0] <= 2)
        inside_y = r[1] >= -2 and (r[1] + r[3] <= turned[1] + 2 or r[1] <= 2)
        check(inside_x and inside_y,
              f"{label}: turned, the step window is back on the screen: {[round(v) for v in r]} in {turned}")
        tap(browser, "#VentanaPasos .cruce-menu-button")
        choose(browser, "Cerrar")
        browser.wait_for("return document.getElementById('VentanaPasos').style.display === 'none';")
        if label not in MAIN_WINDOW_SCROLLS:
            check_main_window(browser, f"{label}, turned", height, width)
        check(browser.run("return document.getElementById('Memo1').value.split('\\n')[0];") == FIRST_CHROMOSOME,
              f"{label}, turned: the press still shows")

        # The error box's button takes a finger too.
        browser.run("const m = document.getElementById('Pro_mut'); m.value = '?';"
                    "m.dispatchEvent(new Event('input', {bubbles: true}));")
        browser.run("document.getElementById('Todo_boton').scrollIntoView({block: 'nearest', inline: 'nearest'});")
        tap(browser, "#Todo_boton")
        browser.wait_for("return document.getElementById('ErrorBoxButton') !== null;")
        size = browser.run("const b = document.getElementById('ErrorBoxButton'); return [b.offsetWidth, b.offsetHeight];")
        check(size[0] >= 24 and size[1] >= 24, f"{label}: the error box's button is at least 24 x 24: {size}")
        tap(browser, "#ErrorBoxButton")
        browser.wait_for("return document.getElementById('ErrorBoxButton') === null;")
    finally:
        browser.close()


def main():
    page = sys.argv[1]
    pictures = sys.argv[2] if len(sys.argv) > 2 else None
    for label, width, height in DEVICES:
        device(page, label, width, height, pictures)
    print("web: the page works by touch on a tablet and a phone")
    return 0


if __name__ == "__main__":
    sys.exit(main())

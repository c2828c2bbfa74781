#!/usr/bin/env python3
"""The page in headless Chromium beside its floors: start-up to the main window shown against
a plain static HTML page with the same elements, face and sizes; a press of "Correr" against
setting the same final texts and colours once each straight on the DOM. And on a phone, with
"Generaciones" open at 200 % at generation 1000: a turn of the phone, to the window arranged again and painted,
and one screen of it scrolled, each to the page's layout worked out.

Usage: web_bench.py PAGE [LOADS [PREVIOUS]]: with PREVIOUS, an earlier build of the page,
its start-up is taken in turn with the other two, against the same floor.
"""
import os
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "scripts"))
from browser import Browser, file_url  # noqa: E402

# Marks the moment the page has its main window on the screen: the fonts loaded, the elements
# laid out and the next frame painted.
SHOWN = ("requestAnimationFrame(function () { setTimeout(function () {"
         " performance.mark('cruce-shown'); }, 0); });")

# The main window's state as the page shows it: each control's text and colour.
STATE = """
return Array.from(document.querySelectorAll('#Ventana_ppal .cruce-control')).map(el =>
  [el.id, 'value' in el && el.tagName !== 'BUTTON' ? el.value : el.textContent, el.style.color]);
"""

# A press and its floor, in alternate rounds of 100 in the same page, so that both meet the
# machine in the same state. A message to the page itself comes back as a task of its own,
# after everything the press started in the page's microtasks, without a timer's clamping.
TIMED = """
const states = arguments[0], done = arguments[arguments.length - 1];
const elements = states[0].map(([id]) => document.getElementById(id));
const button = document.getElementById('Todo_boton');
const press = (i) => button.click();
const floor = (i) => {
  const state = states[i % 2];
  elements.forEach((el, n) => {
    const [, text, color] = state[n];
    if ('value' in el && el.tagName !== 'BUTTON') el.value = text; else el.textContent = text;
    el.style.color = color;
  });
};
const channel = new MessageChannel();
let resolve = null;
channel.port1.onmessage = () => resolve();
const settle = () => new Promise(r => { resolve = r; channel.port2.postMessage(0); });
const time = async (act) => {
  const start = performance.now();
  for (let i = 0; i < 100; ++i) {
    act(i);
    await settle();
    document.body.offsetHeight;  // styles and layout worked out, as before a paint
  }
  return (performance.now() - start) * 10;  // microseconds an action
};
(async () => {
  const presses = [], floors = [];
  for (let round = 0; round < 21; ++round) {
    presses.push(await time(press));
    floors.push(await time(floor));
  }
  done([presses, floors]);
})();
"""


# From the page's event of that kind (the view's, for a turn; a key's, for a zoom step) to the
# window arranged again (its client area, or the extent of what scrolls in it, set anew) and the
# page's styles and layout worked out, as before a paint: its time in window.cruceTurn. The
# program may lay the window out inside the event's handler, before any other listener hears
# of it.
REARRANGED = """
const client = %s;
const size = () => client.style.width + 'x' + client.style.height + ' ' + client.style.left +
                   'x' + client.style.top;
const before = size();
window.cruceTurn = null;
let start = null;
const push = cruce.push;
cruce.push = function (event) {
  if (event[0] === cruce.EVENT.%s && start === null) start = performance.now();
  return push.apply(this, arguments);
};
const observer = new MutationObserver(() => {
  if (start === null || size() === before) return;
  observer.disconnect();
  cruce.push = push;
  document.body.offsetHeight;
  window.cruceTurn = performance.now() - start;
});
observer.observe(client, {attributes: true, attributeFilter: ['style']});
"""
TURN = REARRANGED % ("document.querySelector('#VentanaGeneraciones .cruce-client')", "view")
ZOOM_STEP = REARRANGED % ("document.getElementById('VentanaGeneraciones').cruceExtent", "key")

# One screen of "Generaciones" scrolled down and back by script, each to its scroll events
# handled and the page's styles and layout worked out: the median, in microseconds.
SCROLL = """
const done = arguments[arguments.length - 1];
const client = document.querySelector('#VentanaGeneraciones .cruce-client');
const channel = new MessageChannel();
let resolve = null;
channel.port1.onmessage = () => resolve();
const settle = () => new Promise(r => { resolve = r; channel.port2.postMessage(0); });
(async () => {
  const times = [];
  for (let i = 0; i < 41; ++i) {
    const start = performance.now();
    client.scrollTop = i % 2 === 0 ? client.clientHeight : 0;
    await settle();
    document.body.offsetHeight;
    times.push((performance.now() - start) * 1000);
  }
  times.sort((a, b) => a - b);
  done([times[times.length >> 1], client.scrollHeight > client.clientHeight]);
})();
"""


def phone(page, turns=21):
    """On a phone held upright, "Generaciones" open at 200 % after a press, at generation 1000
    after End: the median of the
    turns, alternately sideways and back; and of one screen scrolled."""
    browser = Browser(language="es-ES", width=1000, height=1400)
    upright, sideways = {"width": 390, "height": 844}, {"width": 844, "height": 390}
    try:
        browser._call("POST", browser.session + "/timeouts", {"script": 600000})
        browser.cdp("Emulation.setDeviceMetricsOverride",
                    dict(upright, deviceScaleFactor=1, mobile=True))
        browser.open(file_url(page))
        browser.wait_for("const f = document.getElementById('Ventana_ppal');"
                         "return f && f.style.display !== 'none' && document.fonts.status === 'loaded';")
        browser.click("#Todo_boton")
        browser.press("F4")
        browser.wait_for("return document.getElementById('VentanaGeneraciones').style.display !== 'none';")
        for _ in range(4):
            browser.press("Control", "=")
        zoomed = browser.wait_for(
            "return document.getElementById('VentanaGeneraciones-Cerrar').offsetHeight >= 48;", 10)
        # At generation 1000, reached by End: the window holds its largest history.
        browser.type_into("#VentanaGeneraciones-Gen_num", "1000")
        browser.click("#VentanaGeneraciones-Final")
        zoomed = zoomed and browser.wait_for(
            "return document.getElementById('VentanaGeneraciones-Generacion').textContent"
            ".endsWith('generación 1000 de 1000');", 60)
        times = []
        for turn in range(turns):
            browser.run(TURN)
            browser.cdp("Emulation.setDeviceMetricsOverride",
                        dict(sideways if turn % 2 == 0 else upright, deviceScaleFactor=1, mobile=True))
            times.append(browser.wait_for("return window.cruceTurn;", 10) * 1000)
        scroll, scrolls = run_async(browser, SCROLL)
        # Zoom steps, Ctrl − and Ctrl + in turn, at generation 1000.
        steps = []
        for step in range(turns):
            browser.run(ZOOM_STEP)
            browser.press("Control", "-" if step % 2 == 0 else "=")
            steps.append(browser.wait_for("return window.cruceTurn;", 10) * 1000)
    finally:
        browser.close()
    return statistics.median(times), zoomed and scrolls, scroll, statistics.median(steps)


def run_async(browser, script, *args):
    return browser._call("POST", browser.session + "/execute/async",
                         {"script": script, "args": list(args)})


def shown_after_blank(browser, url):
    """One load from a blank tab, as a double click or a link opens the page: the time from
    the navigation's start to the main window shown, so that neither page pays for tearing
    the other down."""
    browser.open("about:blank")
    browser.open(url)
    return browser.wait_for(
        "const m = performance.getEntriesByName('cruce-shown');"
        "return m.length > 0 && document.getElementById('Todo_boton') !== null && m[0].startTime;")


def startup(browser, page_urls, floor_url, loads):
    """The pages' loads taken in turn, so that a slower spell of the machine falls on each of
    them alike, with the floor loaded after each: a page loaded just after another page with
    the same code starts several milliseconds sooner than after a page without it, its scripts
    already compiled, which no first visit has. The median of each page's loads, and the
    floor's."""
    times = [[] for _ in page_urls]
    floor_times = []
    for _ in range(loads):
        for url, page_times in zip(page_urls, times):
            page_times.append(shown_after_blank(browser, url))
            floor_times.append(shown_after_blank(browser, floor_url))
    return [statistics.median(page_times) for page_times in times], statistics.median(floor_times)


def main():
    page = os.path.abspath(sys.argv[1])
    loads = int(sys.argv[2]) if len(sys.argv) > 2 else 21
    previous = os.path.abspath(sys.argv[3]) if len(sys.argv) > 3 else None
    browser = Browser(language="en-US", width=1280, height=1024)
    try:
        browser._call("POST", browser.session + "/timeouts", {"script": 600000})
        # The floor: the page's own elements and face as they stand once shown, without its
        # program, in a static page that marks when it is shown the same way.
        browser.open(file_url(page))
        # The classroom windows are made when first opened: the main window is all there is.
        browser.wait_for("return performance.getEntriesByName('cruce-shown').length > 0"
                         " && document.getElementById('Ventana_ppal') !== null;")
        static = browser.run(
            "const copy = document.documentElement.cloneNode(true);"
            "copy.querySelectorAll('script').forEach(s => s.remove());"
            "return '<!doctype html>' + copy.outerHTML;")
        static = static.replace("</body>", "<script>document.fonts.ready.then(function () {"
                                + SHOWN + "});</script></body>")
        elements = browser.run("return document.querySelectorAll('#Ventana_ppal .cruce-control').length;")
        with tempfile.NamedTemporaryFile("w", suffix=".html", delete=False) as f:
            f.write(static)
        pages = [file_url(page)] + ([file_url(previous)] if previous else [])
        try:
            (program, *earlier), floor = startup(browser, pages, file_url(f.name), loads)
        finally:
            os.unlink(f.name)

        shown_after_blank(browser, file_url(page))
        states = []
        for _ in range(2):
            browser.click("#Todo_boton")
            states.append(browser.run(STATE))
        presses, floors = run_async(browser, TIMED, states)
        press, set_once = statistics.median(presses), statistics.median(floors)
    finally:
        browser.close()
    print(f"start-up to the main window shown: {program:.1f} ms; a static page with the same "
          f"{elements} elements and face: {floor:.1f} ms; ratio {program / floor:.2f} (target 1.5)")
    if earlier:
        print(f"the previous page, in turn with both: {earlier[0]:.1f} ms; ratio "
              f"{earlier[0] / floor:.2f}")
    turn, zoomed, scroll, zoom_step = phone(page)
    # The page's clock counts tenths of a millisecond from file://.
    scrolled = f"{scroll:.0f} us" if scroll >= 100 else "under 100 us (the clock's grain)"
    print(f"on a phone, Generaciones at 200 % at generation 1000{'' if zoomed else ' (NOT REACHED)'}: a turn, to the "
          f"window arranged again and the page laid out: {turn:.0f} us (median of 21); one "
          f"screen scrolled, to the page laid out: {scrolled} (median of 41); a zoom step, Ctrl − "
          f"and Ctrl + in turn, to the window arranged again and the page laid out: "
          f"{zoom_step:.0f} us (median of 21) (targets 16 ms)")
    print(f"a press of Correr: {press:.0f} us (medians of 21 rounds of 100); the same final texts and colours set once each on "
          f"the DOM: {set_once:.0f} us; ratio {press / set_once:.2f} (target 1.3)")
    return 0


if __name__ == "__main__":
    sys.exit(main())

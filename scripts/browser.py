"""A headless Chromium driven through Debian's chromedriver, with Python's standard library
alone: open a page, run script in it, send real input, take a picture.

Input sent through WebDriver's actions is the browser's own, trusted, as a person's is.
"""
import base64
import contextlib
import json
import os
import shutil
import socket
import subprocess
import tempfile
import time
import urllib.request

# As the machine's closed network wants it: no background connections, no sync, no updates.
CHROMIUM_FLAGS = [
    "--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--disable-default-apps", "--hide-scrollbars", "--force-device-scale-factor=1",
    "--disable-dev-shm-usage",  # a small /dev/shm in a virtual machine is not enough for it
]

KEYS = {"Enter": "\ue007", "Escape": "\ue00c", "Tab": "\ue004", "Control": "\ue009",
        "Shift": "\ue008", "F1": "\ue031", "F2": "\ue032", "F3": "\ue033", "F4": "\ue034", "F5": "\ue035",
        "ArrowRight": "\ue014", "Home": "\ue011", "End": "\ue010"}


def chromium():
    """The browser: the one the CHROMIUM setting names, else the first chromium on PATH."""
    found = os.environ.get("CHROMIUM") or shutil.which("chromium") or shutil.which("chromium-browser")
    if not found:
        raise SystemExit("no chromium on PATH; name one with CHROMIUM=/path/to/chromium")
    return found


def _free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Browser:
    def __init__(self, language="en-US", width=1024, height=768):
        self.port = _free_port()
        self.profile = tempfile.mkdtemp(prefix="cruce-chromium-")
        self.driver = subprocess.Popen(
            ["chromedriver", f"--port={self.port}"], stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        self.base = f"http://127.0.0.1:{self.port}"
        for _ in range(100):
            try:
                self._call("GET", "/status")
                break
            except OSError:
                time.sleep(0.1)
        flags = CHROMIUM_FLAGS + [f"--user-data-dir={self.profile}", f"--lang={language}",
                                  f"--window-size={width},{height}"]
        # Chromium starts as root only without its sandbox; any other user keeps it.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            flags.append("--no-sandbox")
        answer = self._call("POST", "/session", {"capabilities": {"alwaysMatch": {
            "browserName": "chrome",
            "goog:chromeOptions": {"binary": chromium(), "args": flags,
                                   "prefs": {"intl.accept_languages": language}}}}})
        self.session = f"/session/{answer['sessionId']}"
        self.cdp("Browser.grantPermissions",
                 {"permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})

    def _call(self, method, path, body=None):
        data = json.dumps(body).encode() if body is not None else None
        request = urllib.request.Request(self.base + path, data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=600) as response:
                return json.loads(response.read() or b"{}").get("value")
        except urllib.error.HTTPError as error:
            raise RuntimeError(f"{method} {path}: {error.read().decode(errors='replace')}")

    def cdp(self, command, params=None):
        return self._call("POST", self.session + "/goog/cdp/execute",
                          {"cmd": command, "params": params or {}})

    def offline(self):
        """Cuts the page off from every network, local servers included."""
        self.cdp("Network.enable")
        self.cdp("Network.emulateNetworkConditions",
                 {"offline": True, "latency": 0, "downloadThroughput": -1,
                  "uploadThroughput": -1})

    def open(self, url):
        self._call("POST", self.session + "/url", {"url": url})

    def run(self, script, *args):
        return self._call("POST", self.session + "/execute/sync",
                          {"script": script, "args": list(args)})

    def wait_for(self, script, timeout=30.0, *args):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            value = self.run(script, *args)
            if value:
                return value
            time.sleep(0.05)
        raise TimeoutError(script)

    def element(self, css):
        found = self._call("POST", self.session + "/element", {"using": "css selector",
                                                                 "value": css})
        return next(iter(found.values()))

    def click(self, css):
        self._call("POST", self.session + f"/element/{self.element(css)}/click", {})

    def click_at(self, css, x, y, pointer="mouse"):
        """A press at a point from the element's top-left corner, by the mouse or a finger."""
        box = self.run("const r = document.querySelector(arguments[0]).getBoundingClientRect();"
                       "return [r.width, r.height];", css)
        origin = {"element-6066-11e4-a52e-4f735466cecf": self.element(css)}
        moves = [{"type": "pointerMove", "duration": 0, "origin": origin,
                  "x": int(x - box[0] / 2), "y": int(y - box[1] / 2)},
                 {"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}]
        self._call("POST", self.session + "/actions", {"actions": [
            {"type": "pointer", "id": pointer, "parameters": {"pointerType": pointer},
             "actions": moves}]})
        self._call("DELETE", self.session + "/actions")

    def type_into(self, css, text):
        element = self.element(css)
        self._call("POST", self.session + f"/element/{element}/clear", {})
        self._call("POST", self.session + f"/element/{element}/value", {"text": text})

    def press(self, *keys):
        """Keys pressed together, as the keyboard gives them, to the focused element."""
        codes = [KEYS.get(k, k) for k in keys]
        actions = [{"type": "keyDown", "value": c} for c in codes] + \
                  [{"type": "keyUp", "value": c} for c in reversed(codes)]
        self._call("POST", self.session + "/actions", {"actions": [
            {"type": "key", "id": "keyboard", "actions": actions}]})
        self._call("DELETE", self.session + "/actions")

    def screenshot(self, path, css=None):
        """The page, or one element of it, as a PNG."""
        where = self.session + (f"/element/{self.element(css)}" if css else "") + "/screenshot"
        with open(path, "wb") as f:
            f.write(base64.b64decode(self._call("GET", where)))

    def close(self):
        with contextlib.suppress(Exception):
            self._call("DELETE", self.session)
        self.driver.terminate()
        self.driver.wait()
        shutil.rmtree(self.profile, ignore_errors=True)


def file_url(path, query=""):
    return "file://" + os.path.abspath(path) + (("?" + query) if query else "")

#!/usr/bin/env python3
"""Runs the browser build's test pages in headless Chromium, each from file://, and reports
what GoogleTest wrote there. Exits non-zero when any test fails.

Usage: web-tests.py BUILD_DIR
The runs are the table's (tests/runs.json) that the page takes: a run with a point as the
decimal separator in English, one with a comma in Spanish. The pages that hold the window library
also note the functions on the stack wherever they may wait for the page's events: none may be
one that the window library's list (window/web/asyncify-remove.json) or the program's
(app/web/asyncify-remove.json) tells Asyncify never waits.
"""
import json
import os
import re
import sys
import time
import urllib.parse

from browser import Browser, file_url
from runs import runs

LIMIT_SECONDS = int(os.environ.get("CRUCE_WEB_TEST_SECONDS", "600"))
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
NEVER_WAITS = (os.path.join(ROOT, "window", "web", "asyncify-remove.json"),
               os.path.join(ROOT, "app", "web", "asyncify-remove.json"))


def never_waits():
    """The list's names as Asyncify reads them: whole names, * for any run of characters."""
    patterns = []
    for names in NEVER_WAITS:
        with open(names, encoding="utf-8") as f:
            patterns += json.load(f)
    return [(p, re.compile("".join(".*" if c == "*" else re.escape(c) for c in p) + r"\Z"))
            for p in patterns]


def check_waits(page, names):
    """Whether every function that was on the stack at a wait is one Asyncify instruments."""
    if not any(name.startswith("win::runUntil") for name in names):
        print(f"{page}: no loop was noted by function name (built without --profiling-funcs?)")
        return False
    rules = never_waits()
    wrong = sorted({(name, p) for name in names for p, rule in rules if rule.match(name)})
    for name, p in wrong:
        print(f"{page}: waited with {name} on the stack, which the list leaves as it is ({p})")
    return not wrong


def run_page(page, language, arguments=(), waits=False):
    print(f"== {page} ({language}) {' '.join(arguments)}", flush=True)
    browser = Browser(language=language)
    try:
        if waits:
            browser.cdp("Page.addScriptToEvaluateOnNewDocument",
                        {"source": "window.cruceNoteWaits = true;"})
        query = "&".join(urllib.parse.quote(a) for a in arguments)
        browser.open(file_url(page, query))
        separator = browser.run("return new Intl.NumberFormat(navigator.language).format(1.5)[1];")
        expected = "," if language.startswith("es") else "."
        if separator != expected:
            print(f"{page}: the browser's language {language} gives {separator!r}, not {expected!r}")
            return 1
        end = time.monotonic() + LIMIT_SECONDS
        while True:
            lines, code = browser.run(
                "return typeof Module === 'undefined' ? [[], undefined]"
                " : [Module.lines.splice(0), Module.exitCode];")
            for line in lines:
                print(line, flush=True)
            if code is not None:
                if waits and not check_waits(page, browser.run("return cruce.waitedIn();")):
                    return 1
                return code
            if time.monotonic() > end:
                print(f"{page}: no end within {LIMIT_SECONDS} s")
                return 1
            time.sleep(0.1)
    finally:
        browser.close()


def main():
    tests = sys.argv[1] + "/tests"
    status = 0
    for row in runs("web"):
        page = f"{tests}/{row['suite']}.html"
        language = "es-ES" if row.get("separator") == "comma" else "en-US"
        arguments = (f"--gtest_filter={row['filter']}",) if "filter" in row else ()
        if run_page(page, language, arguments, row.get("waits", False)) != 0:
            status = 1
    if status == 0:
        print("web: all tests passed in Chromium")
    return status


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Runs the browser build's test pages in headless Chromium, each from file://, and reports
what GoogleTest wrote there. Exits non-zero when any test fails.

Usage: web-tests.py BUILD_DIR
Every test runs with English, whose decimal separator is a point; those whose names end in
"Locale" again with Spanish, whose separator is a comma.
"""
import os
import sys
import time
import urllib.parse

from browser import Browser, file_url

LIMIT_SECONDS = int(os.environ.get("CRUCE_WEB_TEST_SECONDS", "600"))


def run_page(page, language, arguments=()):
    print(f"== {page} ({language}) {' '.join(arguments)}", flush=True)
    browser = Browser(language=language)
    try:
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
    for page, language, arguments in (
            (f"{tests}/convert_test.html", "en-US", ()),
            (f"{tests}/window_test.html", "en-US", ()),
            (f"{tests}/behaviour_test.html", "en-US", ()),
            (f"{tests}/behaviour_test.html", "es-ES", ("--gtest_filter=*Locale",))):
        if run_page(page, language, arguments) != 0:
            status = 1
    if status == 0:
        print("web: all tests passed in Chromium")
    return status


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""Writes the page: the shell with the program inside it, its code compressed.

The WebAssembly goes in gzip-compressed and base64-encoded, a third of its size, for the
loader at the top of the page to decompress and compile while the browser reads the rest;
the script that runs it goes in with its few non-ASCII characters written as escapes. A page
all in ASCII is read several times faster: a single character beyond Latin-1 makes the browser
hold the whole document, and the script, in two bytes a character.

Usage: page.py SHELL SCRIPT CODE OUT
"""
import base64
import gzip
import sys


def ascii_script(text):
    """The script with every character beyond ASCII as a JavaScript escape (in pairs of UTF-16
    units), which means the same in its strings, regular expressions and names."""
    def escape(c):
        units = c.encode("utf-16-be")
        return "".join("\\u%02x%02x" % (units[i], units[i + 1]) for i in range(0, len(units), 2))
    return "".join(c if ord(c) < 128 else escape(c) for c in text)


def main():
    shell, script, code, out = sys.argv[1:5]
    with open(code, "rb") as f:
        packed = base64.b64encode(gzip.compress(f.read(), 9, mtime=0)).decode("ascii")
    with open(script, encoding="utf-8") as f:
        glue = f.read()
    with open(shell, encoding="utf-8") as f:
        page = f.read()
    if "</script" in glue:
        sys.exit(f"{script} holds </script>, which would end its element early")
    page = page.replace("@CODE@", packed, 1)
    page = page.replace("{{{ SCRIPT }}}", "<script>\n" + ascii_script(glue) + "</script>", 1)
    if not page.isascii():
        sys.exit(f"{shell} holds characters beyond ASCII: write them as escapes or entities")
    with open(out, "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    main()

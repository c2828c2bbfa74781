#!/usr/bin/python3
"""Writes the page: the shell with the program inside it, its code compressed.

The WebAssembly goes in gzip-compressed and base64-encoded, a third of its size, for the
loader at the top of the page to decompress and compile while the browser reads the rest;
the script that runs it goes in as it is.

Usage: page.py SHELL SCRIPT CODE OUT
"""
import base64
import gzip
import sys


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
    page = page.replace("{{{ SCRIPT }}}", "<script>\n" + glue + "</script>", 1)
    with open(out, "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    main()

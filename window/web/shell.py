#!/usr/bin/python3
"""Writes the page's shell: the template with the carried face and the icon inside it.

The face is Liberation Sans, regular and bold, cut down to the characters the program writes
(Latin-1, the dashes, quotes and arrows, the comparison signs) and packed as WOFF2, so that the
page measures and shows its text as designed on every device without loading anything.

Usage: shell.py TEMPLATE FACE_FOLDER ICON OUT
"""
import base64
import io
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

CHARACTERS = "U+0020-007E,U+00A0-00FF,U+2010-2027,U+20AC,U+2190-2193,U+2212,U+2264-2265"


def face(path):
    font = TTFont(path)
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["kern", "liga"]
    options.name_IDs = [0, 1, 2, 13, 14]  # the licence's notice goes with the face
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=subset.parse_unicodes(CHARACTERS))
    subsetter.subset(font)
    out = io.BytesIO()
    font.flavor = "woff2"
    font.save(out)
    return base64.b64encode(out.getvalue()).decode("ascii")


def main():
    template, folder, icon, out = sys.argv[1:5]
    rules = []
    for weight, name in (("normal", "Regular"), ("bold", "Bold")):
        data = face(f"{folder}/LiberationSans-{name}.ttf")
        rules.append(
            '@font-face{font-family:"Cruce Sans";font-weight:%s;font-style:normal;'
            'src:url(data:font/woff2;base64,%s) format("woff2");}' % (weight, data))
    with open(icon, "rb") as f:
        icon_data = base64.b64encode(f.read()).decode("ascii")
    with open(template, encoding="utf-8") as f:
        page = f.read()
    page = page.replace("/*@FACE@*/", "\n".join(rules))
    page = page.replace("@ICON@", "data:image/x-icon;base64," + icon_data)
    with open(out, "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    main()

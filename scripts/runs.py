#!/usr/bin/env python3
"""The runs of tests/runs.json on one back end, one a line: its name, suite, GoogleTest filter
(or -), decimal separator (point or comma) and density in pixels per inch (or -), separated by
tabs. For scripts/windows-tests.sh; scripts/web-tests.py reads the table itself.

Usage: runs.py BACK_END
"""
import json
import os
import sys

TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "runs.json")


def runs(back_end):
    """The table's rows that run on the back end, in the table's order."""
    with open(TABLE, encoding="utf-8") as f:
        return [row for row in json.load(f)["runs"] if back_end in row["on"]]


def main():
    for row in runs(sys.argv[1]):
        print("\t".join([row["name"], row["suite"], row.get("filter", "-"),
                         row.get("separator", "point"), str(row.get("density", "-"))]))
    return 0


if __name__ == "__main__":
    sys.exit(main())

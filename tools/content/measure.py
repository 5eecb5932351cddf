#!/usr/bin/env python3
"""Print every line of the given content files with its length in Unicode code points.

Usage: tools/content/measure.py assets/content/instructions.txt [more files...]
Each output row is: file, zero-based line number, length, and the line's beginning.
Tabs are shown as "→" so that the paragraph separators of a line can be seen.
"""
import sys


def measure(path):
    with open(path, encoding="utf-8", newline="") as handle:
        text = handle.read()
    if not text.endswith("\n"):
        print(f"{path}: no final newline")
    elif text.endswith("\n\n"):
        print(f"{path}: more than one final newline")
    if "\r" in text:
        print(f"{path}: carriage return found")
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    for number, line in enumerate(lines):
        shown = line.replace("\t", "→")
        print(f"{path}:{number:3d} {len(line):4d}  {shown[:70]}")


def main(paths):
    if not paths:
        print(__doc__.strip())
        return 2
    for path in paths:
        measure(path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

#!/usr/bin/env python3
"""Copies a Tahoma font file of Debian's fonts-wine, mended for Turkish text.

- Its embedded bitmaps (9 to 16 pixels, the sizes the windows use) draw the bold face as
  thin as the regular one; without them every size is drawn from the outlines.
- It asks for its typographic line metrics (ascent 1566 of 2048), below the accents of its
  capitals (up to 1876): top-aligned labels cut the dot of İ and lines run into each other.
  Without that flag lines are measured by the ascent of 2049, as Windows measures Tahoma.
- It draws İ as a plain bar but gives it the advance of its serifed I, which leaves a gap
  after every İ ("İ kindi"); İ gets an advance of left bearing + outline + the same bearing.
"""
import sys

from fontTools.ttLib import TTFont


def main(source: str, target: str) -> None:
    font = TTFont(source)
    for table in ("EBDT", "EBLC", "EBSC", "BDF "):
        if table in font:
            del font[table]
    use_typo_metrics = 1 << 7
    font["OS/2"].fsSelection &= ~use_typo_metrics
    name = font.getBestCmap()[0x130]
    glyph = font["glyf"][name]
    glyph.recalcBounds(font["glyf"])
    _, lsb = font["hmtx"][name]
    font["hmtx"][name] = (glyph.xMax + lsb, lsb)
    font.save(target)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])

#!/usr/bin/env python3
"""Copies a Tahoma font file, giving the capital dotted I (U+0130) the side bearings of its own
outline.

The Tahoma of Debian's fonts-wine draws İ as a plain bar but gives it the advance of its
serifed I, which leaves a gap after every İ ("İ kindi"). Turkish text is full of İ, so the
bundled copy gets an advance of left bearing + outline + the same bearing on the right.
"""
import sys

from fontTools.ttLib import TTFont


def main(source: str, target: str) -> None:
    font = TTFont(source)
    name = font.getBestCmap()[0x130]
    glyph = font["glyf"][name]
    glyph.recalcBounds(font["glyf"])
    _, lsb = font["hmtx"][name]
    font["hmtx"][name] = (glyph.xMax + lsb, lsb)
    font.save(target)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])

#!/usr/bin/python3
"""Turns a BDF bitmap font into a TrueType font whose outlines are the
font's pixels, so it draws crisp at its pixel size and at whole multiples.

usage: bdf2ttf.py FONT.bdf OUT.ttf FAMILY [--ranges HEX-HEX,...]

One font pixel is 128 units and the em is the BDF's PIXEL_SIZE, so the
point size equal to PIXEL_SIZE shows one font pixel as one screen pixel.
Needs Debian's python3-fonttools.
"""
import argparse
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

UNIT = 128


def parse_ranges(text):
    out = []
    for part in text.split(","):
        lo, _, hi = part.partition("-")
        out.append((int(lo, 16), int(hi or lo, 16)))
    return out


def read_bdf(path):
    props, glyphs = {}, {}
    with open(path, encoding="latin-1") as f:
        lines = iter(f.read().splitlines())
    glyph = None
    for line in lines:
        words = line.split()
        if not words:
            continue
        key = words[0]
        if glyph is None:
            if key in ("PIXEL_SIZE", "FONT_ASCENT", "FONT_DESCENT"):
                props[key] = int(words[1])
            elif key == "STARTCHAR":
                glyph = {"rows": []}
            continue
        if key == "ENCODING":
            glyph["code"] = int(words[1])
        elif key == "DWIDTH":
            glyph["advance"] = int(words[1])
        elif key == "BBX":
            glyph["bbx"] = tuple(int(w) for w in words[1:5])
        elif key == "BITMAP":
            width = glyph["bbx"][0]
            for _ in range(glyph["bbx"][1]):
                bits = int(next(lines).strip() or "0", 16)
                nbits = ((width + 7) // 8) * 8
                glyph["rows"].append([(bits >> (nbits - 1 - x)) & 1 for x in range(width)])
        elif key == "ENDCHAR":
            if glyph.get("code", -1) >= 0:
                glyphs[glyph["code"]] = glyph
            glyph = None
    return props, glyphs


def outline(glyph):
    """Each horizontal run of set pixels becomes one clockwise rectangle."""
    pen = TTGlyphPen(None)
    w, h, xoff, yoff = glyph["bbx"]
    for r, row in enumerate(glyph["rows"]):
        top = (yoff + h - r) * UNIT
        bottom = top - UNIT
        x = 0
        while x < w:
            if not row[x]:
                x += 1
                continue
            start = x
            while x < w and row[x]:
                x += 1
            left, right = (xoff + start) * UNIT, (xoff + x) * UNIT
            pen.moveTo((left, bottom))
            pen.lineTo((left, top))
            pen.lineTo((right, top))
            pen.lineTo((right, bottom))
            pen.closePath()
    return pen.glyph()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("bdf")
    ap.add_argument("out")
    ap.add_argument("family")
    ap.add_argument("--ranges", default="20-7E")
    args = ap.parse_args()
    props, glyphs = read_bdf(args.bdf)
    ranges = parse_ranges(args.ranges)
    codes = sorted(c for c in glyphs if any(lo <= c <= hi for lo, hi in ranges))
    if not codes:
        sys.exit("no glyph in the given ranges")
    ascent, descent = props["FONT_ASCENT"] * UNIT, props["FONT_DESCENT"] * UNIT
    names = [".notdef"] + ["uni%04X" % c for c in codes]
    notdef = {"bbx": (0, 0, 0, 0), "rows": [], "advance": glyphs[codes[0]]["advance"]}
    shapes = {".notdef": outline(notdef)}
    metrics = {".notdef": (notdef["advance"] * UNIT, 0)}
    for c in codes:
        g = glyphs[c]
        shapes["uni%04X" % c] = outline(g)
        metrics["uni%04X" % c] = (g["advance"] * UNIT, g["bbx"][2] * UNIT)

    fb = FontBuilder(props["PIXEL_SIZE"] * UNIT, isTTF=True)
    fb.setupGlyphOrder(names)
    fb.setupCharacterMap({c: "uni%04X" % c for c in codes})
    fb.setupGlyf(shapes)
    fb.setupHorizontalMetrics(metrics)
    fb.setupHorizontalHeader(ascent=ascent, descent=-descent)
    fb.setupNameTable({"familyName": args.family, "styleName": "Regular"})
    fb.setupOS2(sTypoAscender=ascent, sTypoDescender=-descent, sTypoLineGap=0,
                usWinAscent=ascent, usWinDescent=descent)
    fb.setupPost()
    # Fixed dates, so every run writes the same bytes.
    fb.font["head"].created = fb.font["head"].modified = 0x7C259DC0
    fb.font.recalcTimestamp = False
    fb.save(args.out)


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Writes frontend/style/00-symbols.css: a one-glyph web font for U+24D8 (circled small i), drawn here.

Many Linux desktops have no font with that character, and the info button showed an empty box there.
Needs Debian's python3-fonttools and python3-brotli; run it again only to change the glyph.
"""
import base64
import io
import math
import pathlib

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

UPM = 1000
CENTRE = (500, 330)


def circle(pen, cx, cy, r, clockwise):
    # Eight off-curve points on the circumscribed octagon give a quadratic circle within 0.2 %.
    k = r / math.cos(math.pi / 8)
    angles = [i * math.pi / 4 + math.pi / 8 for i in range(8)]
    if clockwise:
        angles.reverse()
    points = [(round(cx + k * math.cos(a)), round(cy + k * math.sin(a))) for a in angles]
    pen.qCurveTo(*points, None)
    pen.closePath()


def rectangle(pen, x0, y0, x1, y1):
    pen.moveTo((x0, y0))
    pen.lineTo((x0, y1))
    pen.lineTo((x1, y1))
    pen.lineTo((x1, y0))
    pen.closePath()


def circled_i():
    pen = TTGlyphPen(None)
    cx, cy = CENTRE
    circle(pen, cx, cy, 430, clockwise=True)
    circle(pen, cx, cy, 362, clockwise=False)
    rectangle(pen, 455, 90, 545, 440)
    circle(pen, cx, 555, 58, clockwise=True)
    return pen.glyph()


def empty():
    return TTGlyphPen(None).glyph()


def build():
    fb = FontBuilder(UPM, isTTF=True)
    fb.setupGlyphOrder([".notdef", "circledi"])
    fb.setupCharacterMap({0x24D8: "circledi"})
    fb.setupGlyf({".notdef": empty(), "circledi": circled_i()})
    fb.setupHorizontalMetrics({".notdef": (1000, 0), "circledi": (1000, 70)})
    fb.setupHorizontalHeader(ascent=800, descent=-200)
    fb.setupNameTable({"familyName": "Velkor Symbols", "styleName": "Regular"})
    fb.setupOS2(sTypoAscender=800, sTypoDescender=-200, usWinAscent=800, usWinDescent=200)
    fb.setupPost()
    fb.font.flavor = "woff2"
    out = io.BytesIO()
    fb.save(out)
    return out.getvalue()


def main():
    data = base64.b64encode(build()).decode("ascii")
    css = (
        "/* One glyph, U+24D8, drawn for this app: many desktops have no font with it. */\n"
        "@font-face {\n"
        '  font-family: "Velkor Symbols";\n'
        f'  src: url("data:font/woff2;base64,{data}") format("woff2");\n'
        "  unicode-range: U+24D8;\n"
        "}\n"
    )
    target = pathlib.Path(__file__).resolve().parents[2] / "frontend/style/00-symbols.css"
    target.write_text(css)
    print(f"{target}: {len(css)} bytes")


if __name__ == "__main__":
    main()

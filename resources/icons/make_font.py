"""Builds the icon font from the glyph table: make_font.py TABLE SOURCE_FONT OUTPUT_FONT."""

import logging
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

FAMILY = "kw-icons"

# A glyph's cell is one em square with the picture in its middle, so centring the text centres the picture.
EM = 2048
ASCENT = EM * 7 // 8
DESCENT = EM - ASCENT

# The source pictures keep a margin inside their grid of 24. This takes most of it away, so that a picture is about
# as large as the font's height says.
ZOOM = 9 / 8

# The year 2000 in the font format's own epoch. A fixed date makes every build give the same bytes.
DATE = 3029529600


def read_table(path):
    """The picture names by code point."""
    pictures = {}
    with open(path, encoding="utf-8") as table:
        for number, line in enumerate(table, 1):
            if line.startswith("#") or not line.strip():
                continue
            code, _name, picture = line.split()
            code_point = int(code[2:], 16) if code.startswith("U+") else ord(code)
            if code_point in pictures:
                sys.exit(f"{path}:{number}: the code point {code} is taken")
            pictures[code_point] = picture
    return pictures


def copy_outline(source, picture):
    """The picture's outline, zoomed about the middle of its cell but not beyond its edges."""
    outlines = source["glyf"]
    if picture not in outlines:
        sys.exit(f"There is no icon named {picture}")
    source_em = source["head"].unitsPerEm
    source_middle = source["hhea"].ascent - source_em / 2
    points = outlines[picture].getCoordinates(outlines)[0]
    reach = max(max(abs(x - source_em / 2), abs(y - source_middle)) for x, y in points)
    scale = min(ZOOM * EM / source_em, EM / 2 / reach)
    dx = EM / 2 - scale * source_em / 2
    dy = ASCENT - EM / 2 - scale * source_middle
    pen = TTGlyphPen(None)
    outlines[picture].draw(TransformPen(pen, (scale, 0, 0, scale, dx, dy)), outlines)
    return pen.glyph()


def build_font(pictures, source):
    glyphs = {".notdef": TTGlyphPen(None).glyph()}
    glyphs.update((picture, copy_outline(source, picture)) for picture in sorted(set(pictures.values())))

    builder = FontBuilder(EM)
    builder.updateHead(created=DATE, modified=DATE)
    builder.setupGlyphOrder(list(glyphs))
    builder.setupCharacterMap(pictures)
    builder.setupGlyf(glyphs)
    builder.setupHorizontalMetrics({name: (EM, glyph.xMin) for name, glyph in glyphs.items()})
    builder.setupHorizontalHeader(ascent=ASCENT, descent=-DESCENT)
    builder.setupNameTable({"familyName": FAMILY, "styleName": "Regular", "fullName": FAMILY, "psName": FAMILY})
    builder.setupOS2(sTypoAscender=ASCENT, sTypoDescender=-DESCENT, sTypoLineGap=0, usWinAscent=ASCENT,
                     usWinDescent=DESCENT, ulCodePageRange1=1, fsType=0)
    builder.setupPost(keepGlyphNames=False)
    builder.font.recalcTimestamp = False
    return builder.font


def main(table, source, output):
    # The source font has harmless padding that fontTools would warn about on every build.
    logging.getLogger("fontTools").setLevel(logging.ERROR)
    build_font(read_table(table), TTFont(source)).save(output)


if __name__ == "__main__":
    main(*sys.argv[1:])

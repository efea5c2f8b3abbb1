#!/usr/bin/env python3
"""Writes the generated .pxa files of assets/art from the drawings in tools/pixelart/gen_*.py.

    make_art.py              every sheet
    make_art.py terrain      only some sheets

Then look at them: tools/pixelart/pxa.py preview assets/art/*.pxa -o build/art
"""
import importlib
import os
import sys

sys.dont_write_bytecode = True

import pxa  # noqa: E402
from draw import SheetWriter  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "art"))

SHEETS = [
    ("terrain", "Furrow terrain tiles"),
    ("items", "Furrow inventory icons"),
    ("player", "Furrow farmer animations"),
    ("crops", "Furrow crops and tilled ground"),
    ("trees", "Furrow trees and fruit trees"),
    ("objects", "Furrow rocks, fish traps, equipment, furniture and buildings"),
    ("market", "Furrow market sellers and wares"),
    ("fx", "Furrow effects and markers"),
    ("ui", "Furrow interface pieces"),
    ("font", "Furrow pixel font"),
]


def main(names):
    sys.path.insert(0, HERE)
    for sheet, title in SHEETS:
        if names and sheet not in names:
            continue
        module = importlib.import_module("gen_" + sheet)
        writer = SheetWriter(title, "gen_%s.py" % sheet)
        module.build(writer)
        path = os.path.join(ART, sheet + ".pxa")
        writer.write(path)
        print("wrote %s (%d sprites)" % (os.path.relpath(path), len(writer.names)))
        if sheet == "terrain":
            write_tileset(path, module.ORDER)
    write_sprite_list()


def write_sprite_list():
    """Rewrites the complete list of sprite names at the end of assets/art/README.md."""
    readme = os.path.join(ART, "README.md")
    with open(readme, encoding="utf-8") as f:
        text = f.read()
    begin, end = "<!-- sprites:begin -->", "<!-- sprites:end -->"
    if begin not in text or end not in text:
        return
    lines = []
    for name in sorted(os.listdir(ART)):
        if not name.endswith(".pxa"):
            continue
        sheet = pxa.load(os.path.join(ART, name))
        if not sheet.pictures:
            continue
        lines.append("")
        lines.append("`%s` (%d sprites):" % (name, len(sheet.pictures)))
        lines.append("")
        groups = {}
        for p in sheet.pictures:
            head, _, tail = p.name.rpartition("/")
            groups.setdefault(head, []).append(tail)
        for head, tails in groups.items():
            lines.append("- `%s/%s`" % (head, tails[0] if len(tails) == 1 else "{" + ",".join(tails) + "}"))
    body = text[:text.index(begin) + len(begin)] + "\n".join(lines) + "\n" + text[text.index(end):]
    with open(readme, "w", encoding="utf-8") as f:
        f.write(body)
    print("wrote %s" % os.path.relpath(readme))


def write_tileset(path, order):
    """The Tiled tileset image: the summer ground tiles in their fixed order, 8 per row."""
    out = os.path.normpath(os.path.join(ART, "..", "maps", "terrain.png"))
    pxa.tileset(pxa.load(path), ["tile/" + n for n in order], out, columns=8)
    print("wrote %s" % os.path.relpath(out))


if __name__ == "__main__":
    main(sys.argv[1:])

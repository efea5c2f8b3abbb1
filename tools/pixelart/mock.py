#!/usr/bin/env python3
"""Mock-ups for judging the art together: every tile repeated 3x3, and a small farm scene.

    mock.py repeat -o build/art/repeat.png
    mock.py farm -o build/art/farm.png [--winter] [--scale 3]
"""
import argparse
import sys
sys.dont_write_bytecode = True
import fnmatch
import os
import sys

import pxa

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "art"))


def load_all():
    sprites = {}
    for name in sorted(os.listdir(ART)):
        if name.endswith(".pxa"):
            sheet = pxa.load(os.path.join(ART, name))
            for p in sheet.pictures:
                sprites[p.name] = (p, sheet.pixels(p))
    return sprites


def repeat(sprites, out, scale, match="tile/*"):
    tiles = [n for n in sprites if fnmatch.fnmatchcase(n, match) and "#" not in n]
    cols = 8
    cell = 16 * 3 + 4
    img = pxa.Image(cols * cell, ((len(tiles) + cols - 1) // cols) * cell, (236, 226, 206, 255))
    for k, n in enumerate(tiles):
        x0, y0 = (k % cols) * cell, (k // cols) * cell
        for j in range(3):
            for i in range(3):
                img.blit(sprites[n][1], x0 + i * 16, y0 + j * 16)
    big = scale_image(img, scale)
    big.save(out)


def scale_image(img, s):
    big = pxa.Image(img.w * s, img.h * s)
    for y in range(img.h):
        for x in range(img.w):
            c = img.px[y * img.w + x]
            for dy in range(s):
                row = (y * s + dy) * big.w
                for dx in range(s):
                    big.px[row + x * s + dx] = c
    return big


# A small farm: one character per cell.
FARM = """
FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF
FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF
FFFggg''gggggggggggggg"ggggFFF
FFg"gggggrrrrrggggggggggggggFF
Fggggggggrrrrrgggf''gggg^^^gFF
Fg,,gggggwwwwwgggggggggg^^^ggF
Fg,,gggggwwwwwggggggg"ggg'gggF
Fggggggggwwdwwgggggggggggggggg
Fggffffggg=ppggggggggggggggggg
Fgggggggggpppppppppppppppggggg
Fg"gsssssssspgsssssssssgpggggg
Fggggsssssssspgsssssssssgpgggb
Fgggsssssssspgsssssssssgpggbbb
Fggggsssssssspgsssssssssgpggbb
Fgg"ggggggggpgggggggggggpgggnn
Fggggg#######pppppppppppppgnWWW
Fgggg'ggggggggggggggggggggnWWW
FFgggggggggggg"gggggggggggnWWW
FFFFgggggggggggggggggggggggnWW
FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF
"""
FARM_KEYS = {
    "F": "forest", "g": "grass", "'": "grass_flowers", '"': "grass_dark", "r": "roof", "w": "wall_wood",
    "d": "wall_wood", "p": "path", "s": "soil", "f": "fence", "#": "fence", "^": "cliff_top", ",": "flowerbed",
    "b": "bush", "n": "shore_w", "W": "water", "=": "paving",
}
# Objects: (sprite, cell x, cell y) with the sprite's pivot at the bottom centre of the cell.
FARM_OBJECTS = [
    ("object/house", 11, 7), ("object/well", 15, 6), ("object/sellingcrate", 7, 7),
    ("tree/oak/5", 3, 4), ("tree/pine/5", 22, 3), ("tree/birch/4", 26, 10), ("fruittree/apple/blossom", 19, 4),
    ("tree/maple/5", 27, 6), ("tree/willow/5", 24, 17), ("fruittree/peach/plain", 2, 13),
    ("rock/stone/normal", 21, 6), ("rock/copper/hard", 22, 7),
    ("crop/Tomato/ripe", 5, 10), ("crop/Tomato/2", 6, 10), ("crop/Corn/ripe", 7, 10), ("crop/Corn/3", 8, 10),
    ("crop/Pumpkin/ripe", 9, 11), ("crop/Cabbage/1", 10, 11), ("crop/Carrot/ripe", 5, 12), ("crop/Potato/0", 6, 12),
    ("crop/Strawberry/ripe", 15, 10), ("crop/Strawberry/picked", 16, 10), ("crop/Cauliflower/ripe", 17, 11),
    ("crop/Chilli/dead", 18, 12), ("object/torch_on", 13, 9), ("object/storagebox", 26, 13),
    ("object/cauldron_busy", 25, 14), ("object/barrel_done", 27, 14), ("object/signpost", 14, 15),
    ("player/walk/south/1", 13, 12), ("object/fishsign", 26, 16),
]
FARM_GROUND = [("ground/tilled_watered", x, 10) for x in range(5, 11)] + \
    [("ground/tilled", x, 11) for x in range(9, 13)] + [("ground/tilled_fertilised", x, 12) for x in range(5, 8)] + \
    [("ground/tilled_watered_fertilised", x, 10) for x in range(15, 19)]


def farm(sprites, out, scale, winter):
    rows = [r for r in FARM.strip("\n").split("\n")]
    W, H = len(rows[0]) * 16, len(rows) * 16
    img = pxa.Image(W, H, (0, 0, 0, 255))
    suffix = "@winter" if winter else ""

    def sprite(name):
        for n in (name + suffix, name):
            if n in sprites:
                return sprites[n]
        if winter and name.startswith("tree/"):
            w = name.rsplit("/", 1)[0] + "/winter"
            if w in sprites:
                return sprites[w]
        return None

    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            s = sprite("tile/" + FARM_KEYS.get(ch, "grass"))
            if s:
                img.blit(s[1], x * 16, y * 16)
    for name, cx, cy in FARM_GROUND:
        s = sprite(name)
        if s:
            img.blit(s[1], cx * 16, cy * 16)
    for name, cx, cy in sorted(FARM_OBJECTS, key=lambda o: o[2]):
        if winter and name.startswith("fruittree/"):
            name = name.rsplit("/", 1)[0] + "/winter"
        s = sprite(name)
        if not s:
            continue
        p, pix = s
        px = cx * 16 + 8 - p.pivot[0]
        py = (cy + 1) * 16 - (p.height - p.pivot[1])
        img.blit(pix, int(px), int(py))
    scale_image(img, scale).save(out)


def field(sprites, out, scale):
    """Every crop in every stage on tilled ground, one crop per row."""
    crops = sorted({n.split("/")[1] for n in sprites if n.startswith("crop/")})
    stages = ["0", "1", "2", "3", "ripe", "picked", "dead"]
    img = pxa.Image(len(stages) * 16 + 32, len(crops) * 16 + 32, (0, 0, 0, 255))
    for y in range(len(crops) + 2):
        for x in range(len(stages) + 2):
            img.blit(sprites["tile/soil"][1], x * 16, y * 16)
    for j, crop in enumerate(crops):
        for i, stage in enumerate(stages):
            cx, cy = 16 + i * 16, 16 + j * 16
            img.blit(sprites["ground/tilled_watered" if i % 2 else "ground/tilled"][1], cx, cy)
    for j, crop in enumerate(crops):
        for i, stage in enumerate(stages):
            p, pix = sprites["crop/%s/%s" % (crop, stage)]
            cx, cy = 16 + i * 16 + 8, 16 + j * 16 + 8
            img.blit(pix, int(cx - p.pivot[0]), int(cy - (p.height - p.pivot[1])))
    scale_image(img, scale).save(out)


def main(argv):
    ap = argparse.ArgumentParser()
    ap.add_argument("what", choices=["repeat", "farm", "field"])
    ap.add_argument("-o", "--out", required=True)
    ap.add_argument("--scale", type=int, default=3)
    ap.add_argument("--winter", action="store_true")
    ap.add_argument("--match", default="tile/*")
    a = ap.parse_args(argv)
    sprites = load_all()
    if a.what == "repeat":
        repeat(sprites, a.out, a.scale, a.match)
    elif a.what == "field":
        field(sprites, a.out, a.scale)
    else:
        farm(sprites, a.out, a.scale, a.winter)
    print("wrote", a.out)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

"""Terrain tiles: 16x16, opaque, seamless where they repeat; winter looks as palette swaps."""
from draw import Canvas, art, rng, scatter

S = 16

TUFT = art("""
l.l
G.G
""")
TUFT2 = art("""
.l.
lGl
G.G
""")


def grass(seed=1, base="g", dark="G", light="l", tufts=7, specks=10):
    r = rng(seed)
    c = Canvas(S, S, base)
    scatter(c, r, specks, [dark, light, dark])
    for k in range(tufts):
        t = TUFT2 if k % 3 == 0 else TUFT
        x, y = r.randrange(S), r.randrange(S)
        for j in range(t.h):
            for i in range(t.w):
                ch = t.get(i, j)
                if ch != ".":
                    c.wset(x + i, y + j, {"G": dark, "l": light}.get(ch, ch))
    return c


def grass_tile():
    c = grass(11)
    c.wset(3, 12, "y")
    c.wset(12, 3, "y")
    return c


def grass_flowers():
    c = grass(12, tufts=5)
    flower = art("""
    .w.
    wYw
    .w.
    """)
    red = art("""
    .r.
    rpr
    .G.
    """)
    for f, x, y in ((flower, 2, 2), (red, 10, 5), (flower, 6, 11), (red, 13, 12), (flower, 12, 0)):
        c.wblit(f, x, y)
    c.wset(4, 7, "Y")
    c.wset(1, 14, "v")
    return c


def grass_dark():
    """Long, shaded grass: the same green as grass underneath, so the two sit side by side."""
    r = rng(13)
    c = Canvas(S, S, "g")
    scatter(c, r, 30, ["G", "G", "F"])
    blade = art("""
    l.l.
    GlG.
    FGF.
    """)
    for _ in range(14):
        c.wblit(blade, r.randrange(S), r.randrange(S))
    return c


def dirt(seed, base, dark, light, extra, pebbles=4, specks=18):
    r = rng(seed)
    c = Canvas(S, S, base)
    scatter(c, r, specks, [dark, dark, light])
    for _ in range(pebbles):
        x, y = r.randrange(S), r.randrange(S)
        c.wset(x, y, extra)
        c.wset(x + 1, y, extra)
        c.wset(x, y + 1, dark)
        c.wset(x + 1, y + 1, dark)
    return c


def path():
    c = dirt(21, "t", "n", "s", "s", pebbles=3, specks=20)
    return c


def sand():
    r = rng(22)
    c = Canvas(S, S, "s")
    scatter(c, r, 16, ["t", "t", "w"])
    for x, y in ((3, 4), (11, 10)):
        c.wset(x, y, "t")
        c.wset(x + 1, y, "t")
        c.wset(x + 2, y - 1, "t")
    return c


def soil():
    r = rng(23)
    c = Canvas(S, S, "n")
    scatter(c, r, 22, ["b", "b", "t"])
    for _ in range(3):
        x, y = r.randrange(S), r.randrange(S)
        c.wset(x, y, "t")
        c.wset(x + 1, y + 1, "b")
    return c


def gravel():
    r = rng(24)
    c = Canvas(S, S, "m")
    scatter(c, r, 14, ["K"])
    placed = []
    for _ in range(40):
        x, y = r.randrange(S), r.randrange(S)
        if any(abs(((x - a + 8) % S) - 8) < 3 and abs(((y - b + 8) % S) - 8) < 3 for a, b in placed):
            continue
        placed.append((x, y))
        c.wset(x, y, "i")
        c.wset(x + 1, y, "e")
        c.wset(x, y + 1, "e")
        c.wset(x + 1, y + 1, "e")
        c.wset(x + 2, y + 1, "K")
        c.wset(x + 1, y + 2, "K")
    return c


def paving():
    c = Canvas(S, S, "e")
    # Staggered slabs of 8x8 (two rows per tile, the lower row offset by half a slab).
    for row in range(2):
        y0 = row * 8
        off = 0 if row == 0 else 4
        for col in range(-1, 2):
            x0 = col * 8 + off
            for x in range(x0, x0 + 8):
                c.wset(x, y0 + 7, "m")
            for y in range(y0, y0 + 8):
                c.wset(x0 + 7, y, "m")
            for x in range(x0, x0 + 7):
                c.wset(x, y0, "i")
            for y in range(y0, y0 + 7):
                c.wset(x0, y, "i")
            c.wset(x0 + 6, y0 + 6, "m")
    c.set(3, 3, "m")
    c.set(10, 12, "m")
    c.set(11, 12, "K")
    c.set(13, 3, "w")
    return c


def floor_wood():
    c = Canvas(S, S, "n")
    for band in range(4):
        y0 = band * 4
        c.hline(0, 15, y0, "t")
        c.hline(0, 15, y0 + 3, "b")
        cut = (band * 5 + 3) % S
        c.vline(cut, y0, y0 + 3, "b")
        c.set(cut + 1, y0 + 1, "t")
        c.set((cut + 8) % S, y0 + 2, "d")
    for x, y in ((2, 1), (9, 6), (13, 10), (5, 13)):
        c.set(x, y, "b")
    return c


def rug():
    c = Canvas(S, S, "r")
    for y in range(S):
        for x in range(S):
            dx, dy = abs(x - 7.5), abs(y - 7.5)
            d = dx + dy
            if 6.5 <= d < 7.5:
                c.set(x, y, "O")
            elif d < 2.5:
                c.set(x, y, "Y" if d < 1.5 else "O")
            elif 4.0 <= d < 5.0:
                c.set(x, y, "R")
    c.hline(0, 15, 0, "R")
    c.hline(0, 15, 15, "R")
    for x in range(0, S, 2):
        c.set(x, 1, "p")
        c.set(x + 1, 14, "p")
    return c


def water(frame=0):
    c = Canvas(S, S, "B")
    # Ripples shimmer in place: each grows and shrinks with its own phase, so the four frames loop.
    waves = [(1, 2, 4, 0), (9, 5, 3, 1), (4, 9, 4, 2), (12, 12, 3, 3), (14, 1, 2, 2), (7, 14, 3, 1)]
    for x, y, n, phase in waves:
        step = (frame + phase) % 4
        grow = (0, 1, 2, 1)[step]
        x0 = x - grow // 2
        for i in range(n + grow):
            c.wset(x0 + i, y, "c")
        if grow:
            c.wset(x0 + 1, y - 1, "c")
        if step == 2:
            c.wset(x0 + n + grow - 1, y + 1, "N")
    for k, (sx, sy) in enumerate([(6, 3), (14, 8), (2, 12), (10, 10)]):
        if (frame + k) % 4 == 0:
            c.wset(sx, sy, "C")
    return c


def shore(side):
    """Water with the bank along one side: `side` is where the land is."""
    c = water(0)
    grass_c = grass(31 + "nsew".index(side), tufts=3)
    depth = 5
    for y in range(S):
        for x in range(S):
            # distance into the tile from the land side
            d = {"n": y, "s": S - 1 - y, "w": x, "e": S - 1 - x}[side]
            along = {"n": x, "s": x, "w": y, "e": y}[side]
            wob = (along * 7 // 5 + along // 3) % 2
            if d < depth - 2 + wob:
                c.set(x, y, grass_c.get(x, y))
            elif d < depth + wob:
                c.set(x, y, "s" if d < depth - 1 + wob else "t")
            elif d == depth + wob:
                c.set(x, y, "C" if along % 5 != 2 else "c")
            elif d == depth + 1 + wob:
                c.set(x, y, "c" if along % 3 == 0 else "B")
    return c


def pier():
    c = Canvas(S, S, "n")
    for band in range(4):
        y0 = band * 4
        c.hline(0, 15, y0, "t")
        c.hline(0, 15, y0 + 3, "d")
        c.set(1, y0 + 1, "b")
        c.set(14, y0 + 1, "b")
        c.set(1 + band % 2, y0 + 2, "s") if band % 2 else None
    for x, y in ((6, 2), (10, 5), (4, 9), (12, 13)):
        c.set(x, y, "b")
    return c


def facets(seeds, size=S, stretch=(1.0, 1.0), wrap=True):
    """Which seed each pixel is nearest to: chunky rock facets (wrapped for tiles)."""
    owner = [[0] * size for _ in range(size)]
    for y in range(size):
        for x in range(size):
            best, who = None, 0
            for k, (sx, sy) in enumerate(seeds):
                dx, dy = abs(x - sx), abs(y - sy)
                if wrap:
                    dx, dy = min(dx, size - dx), min(dy, size - dy)
                d = (dx * stretch[0]) ** 2 + (dy * stretch[1]) ** 2
                if best is None or d < best:
                    best, who = d, k
            owner[y][x] = who
    return owner


def cliff(snow=False):
    """A rock face of tall facets, lit on their upper left edges, shadowed on the lower right."""
    c = Canvas(S, S, "m")
    seeds = [(3, 2), (11, 1), (14, 9), (6, 10), (1, 12)]
    owner = facets(seeds, stretch=(1.0, 0.7))
    for y in range(S):
        for x in range(S):
            me = owner[y][x]
            right, down = owner[y][(x + 1) % S], owner[(y + 1) % S][x]
            left, up = owner[y][(x - 1) % S], owner[(y - 1) % S][x]
            if right != me or down != me:
                ch = "k" if (right != me and down != me) else "K"
            elif up != me:
                ch = "x" if snow else "e"
            elif left != me:
                ch = "e"
            else:
                ch = "m"
            if snow and ch == "e" and up != me:
                ch = "x"
            c.set(x, y, ch)
    for x, y in ((3, 4), (10, 2), (12, 10), (6, 12), (1, 7)):
        if c.get(x, y) == "m":
            c.set(x, y, "e")
    return c


def cliff_top():
    c = grass(42, tufts=4)
    # The lip of the cliff along the south edge.
    for x in range(S):
        wob = 1 if (x * 3) % 7 < 3 else 0
        c.set(x, 11 + wob, "G")
        c.set(x, 12 + wob, "i")
        for y in range(13 + wob, S):
            c.set(x, y, "e" if y == 13 + wob else "m")
    c.set(4, 15, "K")
    c.set(11, 15, "K")
    return c


def forest():
    c = Canvas(S, S, "F")
    blobs = [(0, 0, 6), (8, 3, 6), (3, 9, 6), (12, 11, 6), (16, 0, 6), (0, 16, 6), (16, 16, 6), (8, 16, 5),
             (-2, 8, 5), (14, 7, 5)]
    for cx, cy, rad in blobs:
        for y in range(-rad, rad + 1):
            for x in range(-rad, rad + 1):
                d = (x * x + y * y) / (rad * rad)
                if d > 1:
                    continue
                v = (-x - y) / rad * 0.6 + (1 - d) * 0.8
                ch = "F" if d > 0.82 else ("G" if v < 0.45 else ("g" if v < 0.95 else "l"))
                c.wset(cx + x, cy + y, ch)
    return c


def bush():
    c = grass(51, tufts=3)
    b = Canvas(S, S)
    b.shade(8, 8.5, 6.5, 5.8, "FGgl", bias=0.05)
    b.set(5, 5, "y")
    b.set(9, 6, "r")
    b.set(6, 9, "r")
    b.set(11, 9, "r")
    b.outline()
    # Soft shadow under it.
    for x in range(3, 14):
        c.set(x, 14, "G")
    c.blit(b, 0, 0)
    return c


def fence():
    c = grass(61, tufts=4)
    for y in (5, 9):
        c.hline(0, 15, y, "t")
        c.hline(0, 15, y + 1, "n")
        c.hline(0, 15, y + 2, "b")
    for px in (2, 10):
        c.rect(px, 2, 3, 11, "n")
        c.vline(px, 2, 12, "t")
        c.vline(px + 3, 3, 12, "d")
        c.vline(px - 1, 3, 12, "d")
        c.hline(px, px + 2, 1, "d")
        c.set(px + 1, 2, "t")
        c.hline(px - 1, px + 3, 13, "G")
    return c


def wall_wood():
    c = Canvas(S, S, "n")
    for x0 in range(0, S, 4):
        c.vline(x0, 0, 15, "t")
        c.vline(x0 + 3, 0, 15, "b")
        c.set(x0 + 1, (x0 * 3) % S, "b")
        c.set(x0 + 2, (x0 * 5 + 7) % S, "t")
    c.hline(0, 15, 15, "d")
    c.hline(0, 15, 7, "b")
    return c


def roof():
    """Rows of small shingles, staggered by half a shingle, lit on their upper left."""
    shingle = ["pprr", "prrr", "rrrR", "RRRR"]
    c = Canvas(S, S, "r")
    for y in range(S):
        off = 0 if (y // 4) % 2 == 0 else 2
        for x in range(S):
            c.set(x, y, shingle[y % 4][(x + off) % 4])
    return c


def roof_winter():
    """Snow lies on the roof; the lower lips of the shingle rows show through."""
    c = roof()
    for y in range(S):
        off = 0 if (y // 4) % 2 == 0 else 2
        for x in range(S):
            if y % 4 in (0, 1):
                c.set(x, y, "w" if y % 4 == 0 else ("x" if (x + off) % 4 else "z"))
            elif y % 4 == 2:
                c.set(x, y, "z" if (x + off) % 4 in (0, 1) else c.get(x, y))
    return c


def flowerbed():
    c = soil()
    bloom = {"r": ("R", "r", "p"), "Y": ("u", "Y", "A"), "v": ("P", "v", "w"), "w": ("e", "i", "w")}
    clumps = [(2, 1, "r"), (9, 2, "Y"), (5, 6, "v"), (12, 7, "r"), (1, 10, "w"), (8, 11, "Y"), (13, 13, "v")]
    for x, y, col in clumps:
        dark, mid, light = bloom[col]
        for dx, dy, ch in ((0, 2, "G"), (1, 2, "g"), (2, 2, "G"), (1, 3, "G"), (-1, 2, "g"), (3, 2, "g")):
            c.wset(x + dx, y + dy, ch)
        c.wset(x, y, mid)
        c.wset(x + 1, y, light)
        c.wset(x + 2, y, mid)
        c.wset(x, y + 1, dark)
        c.wset(x + 1, y + 1, mid)
        c.wset(x + 2, y + 1, dark)
        c.wset(x + 1, y - 1, mid)
    return c


def snowy(c, seed, count=7):
    """A winter ground tile that is not green underneath: small drifts of snow."""
    r = rng(seed)
    c = c.copy()
    for _ in range(count):
        x, y = r.randrange(S), r.randrange(S)
        n = r.choice((3, 4, 5))
        for i in range(n):
            c.wset(x + i, y, "x" if i in (0, n - 1) else "w")
        for i in range(1, n - 1):
            c.wset(x + i, y + 1, "z")
    return c


def grass_winter(seed=81, flowers=False):
    c = grass(seed, base="x", dark="z", light="w", tufts=5, specks=8)
    if flowers:
        for x, y in ((3, 3), (11, 6), (6, 12)):
            c.wset(x, y, "Z")
            c.wset(x + 1, y, "z")
    return c


def cliff_winter():
    return cliff(snow=True)


def cliff_top_winter():
    c = cliff_top()
    c.replace({"F": "Z", "G": "z", "g": "x", "l": "w", "y": "w"})
    for x in range(S):
        for y in range(S):
            if c.get(x, y) == "i":
                c.set(x, y, "w")
    return c


def water_winter():
    """Frozen water: pale ice with a few cracks and a shine at the top left."""
    c = Canvas(S, S, "z")
    r = rng(91)
    scatter(c, r, 10, ["x", "Z"])
    c.line(1, 4, 5, 6, "Z")
    c.line(5, 6, 7, 10, "Z")
    c.line(10, 1, 13, 3, "Z")
    c.line(9, 12, 14, 13, "Z")
    c.line(2, 13, 3, 14, "w")
    c.line(11, 6, 13, 8, "w")
    c.set(6, 2, "w")
    c.set(7, 2, "w")
    return c


def shore_winter(side):
    c = shore(side)
    ice = water_winter()
    land = grass_winter(95)
    for y in range(S):
        for x in range(S):
            ch = c.get(x, y)
            if ch in "BNc":
                c.set(x, y, ice.get(x, y))
            elif ch == "C":
                c.set(x, y, "w")
            elif ch in "FGgly":
                c.set(x, y, land.get(x, y))
    return c


ORDER = ["grass", "grass_flowers", "grass_dark", "path", "paving", "sand", "soil", "floor_wood", "rug",
         "gravel", "water", "shore_n", "shore_s", "shore_e", "shore_w", "pier", "cliff", "cliff_top", "forest",
         "bush", "fence", "wall_wood", "roof", "flowerbed"]
INDOOR = {"floor_wood", "rug"}


def build(w):
    tiles = {
        "grass": grass_tile(), "grass_flowers": grass_flowers(), "grass_dark": grass_dark(), "path": path(),
        "paving": paving(), "sand": sand(), "soil": soil(), "floor_wood": floor_wood(), "rug": rug(),
        "gravel": gravel(), "water": water(0), "shore_n": shore("n"), "shore_s": shore("s"),
        "shore_e": shore("e"), "shore_w": shore("w"), "pier": pier(), "cliff": cliff(),
        "cliff_top": cliff_top(), "forest": forest(), "bush": bush(), "fence": fence(),
        "wall_wood": wall_wood(), "roof": roof(), "flowerbed": flowerbed(),
    }
    w.comment("Ground tiles, in the order of the Tiled tileset assets/maps/terrain.png (8 per row).")
    for name in ORDER:
        w.sprite("tile/" + name, tiles[name])
    w.comment("Water ripples: four frames; tile/water is frame 0.")
    for f in range(4):
        w.sprite("tile/water#%d" % f, water(f)) if f else w.variant("tile/water#0", "tile/water")

    w.comment("Winter: the greens turn to snow; tiles without grass get their own snowy drawing.")
    custom = {
        "path": snowy(tiles["path"], 71, 5), "paving": snowy(tiles["paving"], 72, 4),
        "sand": snowy(tiles["sand"], 73, 5),
        "soil": snowy(tiles["soil"], 74), "gravel": snowy(tiles["gravel"], 75), "pier": snowy(tiles["pier"], 76),
        "cliff": cliff_winter(), "cliff_top": cliff_top_winter(), "water": water_winter(),
        "roof": roof_winter(), "flowerbed": snowy(tiles["soil"], 78, 6), "grass": grass_winter(), "grass_flowers": grass_winter(82, flowers=True),
        "shore_n": shore_winter("n"), "shore_s": shore_winter("s"), "shore_e": shore_winter("e"),
        "shore_w": shore_winter("w"),
    }
    for name in ORDER:
        if name in INDOOR:
            continue
        if name in custom:
            w.sprite("tile/%s@winter" % name, custom[name])
        else:
            w.variant("tile/%s@winter" % name, "tile/" + name, swap="winter")

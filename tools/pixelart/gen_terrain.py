"""Terrain tiles: 16x16, opaque, seamless where they repeat; winter looks as palette swaps."""
import math

from draw import Canvas, art, bevel, m_rect, rng, scatter
from terrain_rules import CLIFF_PAIR, FOREST_PAIR, PAIRS, WATER_PAIR, \
    HOUSE_WALLS, PLAIN, WALL_ENDS, join_tiles, parse_code, plain_looks, tileset, wall_tiles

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


def path(seed=21):
    c = dirt(seed, "t", "n", "s", "s", pebbles=3, specks=20)
    return c


def sand(seed=22):
    r = rng(seed)
    c = Canvas(S, S, "s")
    scatter(c, r, 16, ["t", "t", "w"])
    for x, y in ((3, 4), (11, 10)):
        c.wset(x, y, "t")
        c.wset(x + 1, y, "t")
        c.wset(x + 2, y - 1, "t")
    return c


def soil(seed=23):
    r = rng(seed)
    c = Canvas(S, S, "n")
    scatter(c, r, 22, ["b", "b", "t"])
    for _ in range(3):
        x, y = r.randrange(S), r.randrange(S)
        c.wset(x, y, "t")
        c.wset(x + 1, y + 1, "b")
    return c


def gravel(seed=24):
    r = rng(seed)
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
        c.set((cut + 8) % S, y0 + 2, "b")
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


def face(seed=0, code="S"):
    """A south-facing rock wall, one cell tall: the plateau's grass hangs over its top edge, tall
    facets lit on their left, darker toward the foot, where it stands on the quarry floor in its own
    shadow. `code` tells which sides end the wall (E, W) or have no plateau above it (N)."""
    sides, _ = parse_code(code)
    r = rng(300 + seed)
    floor = gravel()
    seeds = [(r.uniform(0, 16), r.uniform(0, 16)) for _ in range(5)]
    owner = facets(seeds, stretch=(1.0, 0.35))
    base = profile(400 + seed, 1.2)
    lip = [1 + int(noise(x, seed, 7) * 2.4) for x in range(S)]
    ends = {s: profile(500 + seed + k, 1.0) for k, s in enumerate("EW")}
    c = Canvas(S, S)
    top = 4 if "N" in sides else 0
    plateau = cliff_top()

    def wall(x, y):
        x, y = min(S - 1, max(0, x)), min(S - 1, max(0, y))  # off the tile a side continues
        if y > 12 + base[x]:
            return False
        if "W" in sides and x + 0.5 < 3 + ends["W"][y]:
            return False
        if "E" in sides and 16 - (x + 0.5) < 3 + ends["E"][y]:
            return False
        return True

    for y in range(S):
        for x in range(S):
            if not wall(x, y):
                c.set(x, y, floor.get(x, y))
                continue
            me = owner[y][x]
            right, down = owner[y][(x + 1) % S], owner[(y + 1) % S][x]
            left = owner[y][(x - 1) % S]
            if right != me:
                ch = "K"
            elif left != me:
                ch = "i"
            elif down != me:
                ch = "m"
            else:
                ch = "e"
            if y > 8 + base[x] and ch == "e" and (x + y) % 2 == 0:
                ch = "m"  # the foot of the wall lies in its own shade
            if y > 10 + base[x] and ch in "ei":
                ch = "m"
            c.set(x, y, ch)
    for y in range(S):
        for x in range(S):
            if not wall(x, y):
                continue
            if y < top:
                c.set(x, y, plateau.get(x, y) if y < top - 1 else "i")
            elif y < top + lip[x]:
                c.set(x, y, "G" if y == top + lip[x] - 1 else "g")  # grass hanging over the edge
            elif y == top + lip[x]:
                c.set(x, y, "i" if c.get(x, y) != "K" else "e")   # the lit rim under the grass
            if not wall(x - 1, y) and y >= top:
                c.set(x, y, "e")   # the west end catches the light
            if not wall(x + 1, y) and y >= top:
                c.set(x, y, "k")
            if not wall(x, y + 1) and y >= top:
                c.set(x, y, "k")   # the foot
    # Shade on the floor below the foot and east of the east end.
    for y in range(S):
        for x in range(S):
            if wall(x, y):
                continue
            if (y > 0 and wall(x, y - 1)) or (x > 0 and wall(x - 1, y)) or \
                    (y > 1 and wall(x, y - 2) and x % 2 == y % 2):
                c.set(x, y, SHADE["gravel"].get(c.get(x, y), c.get(x, y)))
    return c


def tall_wall(seed, ends):
    """A rock wall two cells tall (16x32): grass hanging over its top, long facets lit on their
    left that darken toward the foot, the foot in its own shade on the quarry floor. `ends` holds
    the sides where the wall stops."""
    r = rng(600 + seed)
    H = 2 * S
    floor = Canvas(S, H)
    floor.blit(gravel(), 0, 0)
    floor.blit(gravel(), 0, S)
    # Facets: tall, irregular blocks of rock (nearest of a few points, wrapped left to right).
    points = [(r.uniform(0, S), r.uniform(0, H)) for _ in range(9)]
    owner = [[0] * S for _ in range(H)]
    for y in range(H):
        for x in range(S):
            best = None
            for k, (px, py) in enumerate(points):
                dx = abs(x + 0.5 - px)
                dx = min(dx, S - dx)
                d = dx * dx + ((y + 0.5 - py) * 0.42) ** 2
                if best is None or d < best:
                    best, owner[y][x] = d, k
    base = profile(700 + seed, 1.5)
    lip = [1 + int(noise(x, seed, 9) * 2.6) for x in range(S)]
    edge = {s: profile(800 + seed + k, 1.0) for k, s in enumerate("EW")}

    def wall(x, y):
        x, y = min(S - 1, max(0, x)), min(H - 1, max(0, y))
        if y > H - 3 + base[x]:
            return False
        if "W" in ends and x + 0.5 < 3 + edge["W"][y % S]:
            return False
        if "E" in ends and S - (x + 0.5) < 3 + edge["E"][y % S]:
            return False
        return True

    c = Canvas(S, H)
    for y in range(H):
        for x in range(S):
            if not wall(x, y):
                ch = floor.get(x, y)
                near = wall(x, y - 1) or wall(x - 1, y) or (wall(x, y - 2) and (x + y) % 2 == 0)
                c.set(x, y, SHADE["gravel"].get(ch, ch) if near else ch)
                continue
            me = owner[y][x]
            if owner[y][(x + 1) % S] != me or not wall(x + 1, y):
                ch = "K"
            elif owner[y][(x - 1) % S] != me or not wall(x - 1, y):
                ch = "i" if y < S else "e"
            elif y + 1 < H and owner[y + 1][x] != me:
                ch = "K"
            elif y > 0 and owner[y - 1][x] != me:
                ch = "i" if y < S else "e"
            else:
                # light falls from above: pale near the top, darker toward the foot
                t = y / H + (BAYER_4[y % 4][x % 4] - 0.5) * 0.25
                ch = "e" if t < 0.5 else "m" if t < 0.85 else "K"
            if not wall(x, y + 1):
                ch = "k"  # the foot
            c.set(x, y, ch)
    for x in range(S):
        for y in range(lip[x] + 1):
            if wall(x, y):
                c.set(x, y, "i" if y == lip[x] else ("G" if y == lip[x] - 1 else "g"))
    return c


BAYER_4 = [[(v + 0.5) / 16.0 for v in row] for row in ((0, 8, 2, 10), (12, 4, 14, 6), (3, 11, 1, 9), (15, 7, 13, 5))]


def tall_wall_half(name):
    """One cell of a two-cell wall, from its name (cliff_wall_E, cliff_foot_2...)."""
    part, _, rest = name.partition("_")[2].partition("_")
    ends = rest if rest and not rest.isdigit() else ""
    variant = int(rest) if rest.isdigit() else 1
    whole = tall_wall(variant, set(ends))
    return whole.crop(0, 0 if part == "wall" else S, S, S)


def cliff(snow=False):
    """The middle of a rock wall; the map uses its joined looks (cliff_gravel_*)."""
    c = face(0)
    if snow:
        c.replace({"F": "Z", "G": "z", "g": "x", "l": "w", "y": "w"})
    return c


def cliff_top(seed=0):
    """The grassy top of the quarry's high ground: rough grass with stones breaking through (more
    drawings, seed > 0, place them elsewhere)."""
    c = grass(42 + seed, base="g", dark="G", light="g", tufts=6, specks=18)
    r = rng(43 + seed)
    scatter(c, r, 10, ["F", "G"])
    for _ in range(1 if seed == 0 else 2):
        x, y = r.randrange(2, S - 5), r.randrange(2, S - 5)
        w, h = r.choice(((3, 2), (4, 3), (2, 2)))
        stone = bevel(Canvas(S, S), m_rect(x, y, w, h), "m", "e", "i")
        stone.outline({"i": "K", "e": "K", "m": "K"})
        c.blit(stone, 0, 0)
        c.hline(x, x + w, y + h + 1, "G")  # its shadow on the grass
    c.wset(4, 11, "e")
    c.wset(12, 4, "m")
    return c


def forest(seed=0):
    """Dense crowns. Other drawings (seed > 0) add a few smaller crowns well inside the tile, so their
    edges still meet every other drawing's."""
    c = Canvas(S, S, "F")
    blobs = [(0, 0, 6), (8, 3, 6), (3, 9, 6), (12, 11, 6), (16, 0, 6), (0, 16, 6), (16, 16, 6), (8, 16, 5),
             (-2, 8, 5), (14, 7, 5)]
    r = rng(seed)
    for _ in range(2 if seed else 0):
        rad = r.choice((3, 4))
        blobs.append((r.randrange(rad + 1, S - rad - 1), r.randrange(rad + 1, S - rad - 1), rad))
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


def house_planks(c, y0, y1):
    """The back wall of the house's room: upright boards of darker timber than the floor, a seam
    between each, knots here and there."""
    for x in range(S):
        board = x % 4
        for y in range(y0, y1 + 1):
            c.set(x, y, "d" if board == 3 else ("n" if board == 0 else "b"))
    for x, y in ((1, 5), (6, 11), (10, 3), (13, 9)):
        if y0 <= y <= y1:
            c.set(x, y, "d")


def house_wall():
    """The upper cell of the back wall: a ceiling beam along the top, the boards below it."""
    c = Canvas(S, S, "b")
    house_planks(c, 4, 15)
    c.hline(0, 15, 0, "k")
    c.hline(0, 15, 1, "b")
    c.hline(0, 15, 2, "d")
    c.hline(0, 15, 3, "k")
    for x in (3, 11):
        c.set(x, 1, "n")
    return c


def house_skirting():
    """The foot of the back wall: the boards end on a rail and a skirting board along the floor."""
    c = Canvas(S, S, "b")
    house_planks(c, 0, 10)
    c.hline(0, 15, 11, "d")
    c.hline(0, 15, 12, "t")
    c.hline(0, 15, 13, "n")
    c.hline(0, 15, 14, "b")
    c.hline(0, 15, 15, "d")
    for x in (5, 13):
        c.set(x, 13, "b")
    return c


def house_beam():
    """The top of a side or front wall seen from above: dark squared timber with its grain."""
    c = Canvas(S, S, "d")
    r = rng(61)
    for y in range(S):
        for x in range(S):
            if r.random() < 0.10:
                c.set(x, y, "b")
            elif r.random() < 0.06:
                c.set(x, y, "k")
    for y in (3, 11):
        c.hline(0, 15, y, "k")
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


# ---- joins: where a lower terrain meets an upper one (see terrain_rules.py) --------------------

def noise(x, y, salt):
    """A fixed value in [0, 1) per pixel and salt, so every drawing comes out the same."""
    h = (x * 374761393 + y * 668265263 + salt * 2147483647) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFF) / 65536.0


def profile(seed, amp):
    """How far a join's line wanders along a 16-pixel side: smooth, and 0 at both ends so the
    line meets the neighbouring tile's."""
    r = rng(seed)
    knots = [0.0, r.uniform(-amp, amp), r.uniform(-amp, amp), r.uniform(-amp, amp), 0.0]
    out = []
    for i in range(S):
        t = (i + 0.5) / S * 4 - 0.5
        k = max(0, min(3, int(math.floor(t))))
        f = max(0.0, min(1.0, t - k))
        f = f * f * (3 - 2 * f)
        out.append(knots[k] * (1 - f) + knots[k + 1] * f)
    out[0] = out[S - 1] = 0.0
    return out


def smooth_max(a, b, k=3.0):
    h = max(k - abs(a - b), 0.0) / k
    return max(a, b) + h * h * k / 4.0


def reach(code, depth, seed, amp, round_off=3.0):
    """Which pixels of a lower cell the upper terrain covers for a blob code: a band of about
    `depth` pixels along each upper side, rounded where two sides meet, and a quarter disc in each
    upper corner."""
    sides, corners = parse_code(code)
    prof = {s: profile(seed * 8 + k, amp) for k, s in enumerate(SIDE_ORDER) if s in sides}
    grid = [[False] * S for _ in range(S)]
    for y in range(S):
        for x in range(S):
            px, py = x + 0.5, y + 0.5
            best = None
            terms = []
            if "N" in sides:
                terms.append(depth + prof["N"][x] - py)
            if "S" in sides:
                terms.append(depth + prof["S"][x] - (S - py))
            if "W" in sides:
                terms.append(depth + prof["W"][y] - px)
            if "E" in sides:
                terms.append(depth + prof["E"][y] - (S - px))
            for c in corners:
                cx = S if c[1] == "e" else 0
                cy = 0 if c[0] == "n" else S
                terms.append(depth + 0.5 - math.hypot(px - cx, py - cy))
            for t in terms:
                best = t if best is None else smooth_max(best, t, round_off)
            grid[y][x] = best is not None and best > 0
    return grid


SIDE_ORDER = "NESW"

# What a colour turns into in the shade of a raised edge, per terrain.
SHADE = {
    "path": {"s": "t", "t": "n", "n": "b", "b": "d"},
    "sand": {"w": "s", "s": "t", "t": "n", "n": "b"},
    "soil": {"t": "n", "n": "b", "b": "d"},
    "paving": {"w": "i", "i": "e", "e": "m", "m": "K"},
    "gravel": {"i": "e", "e": "m", "m": "K", "K": "k"},
    "grass": {"y": "l", "l": "g", "g": "G", "G": "F"},
}

# How each pair is drawn: the band's depth and wander, the upper terrain's rim colours (facing the
# light, facing away), whether the upper edge casts a shade on the lower ground.
JOIN_STYLE = {
    ("path", "grass"): dict(depth=3, amp=1.3, lit="l", dark="G", shade=True, tufts=0.35),
    ("soil", "grass"): dict(depth=3, amp=1.0, lit="l", dark="G", shade=True, tufts=0.3),
    ("sand", "grass"): dict(depth=3, amp=1.8, lit="l", dark="G", shade=True, tufts=0.35),
    ("paving", "grass"): dict(depth=3, amp=0.8, lit="l", dark="G", shade=True, tufts=0.25),
    ("path", "sand"): dict(depth=3, amp=1.5, lit=None, dark="t", shade=False, tufts=0.0),
    ("sand", "gravel"): dict(depth=3, amp=1.4, lit="e", dark="K", shade=False, tufts=0.0),
    ("path", "gravel"): dict(depth=3, amp=1.2, lit="e", dark="K", shade=True, tufts=0.0),
}

GROUND_LOOK = {}

WINTER_SWAP = {"F": "Z", "G": "z", "g": "x", "l": "w", "y": "w"}  # the palette's swapset winter
ICE_SWAP = {"N": "Z", "B": "z", "c": "x", "C": "w"}  # open water and its foam, frozen


def summer_look(terrain):
    """The plain drawing of a terrain, the same one its cells without joins show."""
    if ("summer", terrain) not in GROUND_LOOK:
        GROUND_LOOK[("summer", terrain)] = {
            "grass": grass_tile, "path": path, "sand": sand, "soil": soil, "paving": paving,
            "gravel": gravel, "water": lambda: water(0), "forest": forest, "cliff_top": cliff_top,
        }[terrain]()
    return GROUND_LOOK[("summer", terrain)]


def winter_plain(terrain, c, seed):
    """The winter look of a plain ground drawing: drifts on bare ground, snow for greens."""
    if terrain == "cliff_top":
        c = c.copy()
        c.replace({"F": "Z", "G": "z", "g": "x", "l": "w", "y": "w", "i": "w"})
        return c
    if terrain == "forest":
        return c.copy().replace(WINTER_SWAP)
    return snowy(c, seed, 5)


def winter_look(terrain):
    """The winter drawing of a terrain's plain cells (the same as its tile's winter look)."""
    if ("winter", terrain) not in GROUND_LOOK:
        drawers = {
            "grass": grass_winter, "path": lambda: snowy(path(), 71, 5), "sand": lambda: snowy(sand(), 73, 5),
            "soil": lambda: snowy(soil(), 74), "paving": lambda: snowy(paving(), 72, 4),
            "gravel": lambda: snowy(gravel(), 75), "water": water_winter, "cliff_top": cliff_top_winter,
        }
        if terrain in drawers:
            GROUND_LOOK[("winter", terrain)] = drawers[terrain]()
        else:
            c = summer_look(terrain).copy()
            c.replace(WINTER_SWAP)
            GROUND_LOOK[("winter", terrain)] = c
    return GROUND_LOOK[("winter", terrain)]


def neighbours4(grid, x, y):
    """The four neighbours of a pixel of a coverage grid; off the tile a side continues as it is."""
    def at(i, j):
        return grid[min(S - 1, max(0, j))][min(S - 1, max(0, i))]
    return {"N": at(x, y - 1), "S": at(x, y + 1), "W": at(x - 1, y), "E": at(x + 1, y)}


def ground_join(pair, code, variant, look):
    lower, upper = pair
    style = JOIN_STYLE[pair]
    seed = hash_code(pair, code, variant)
    cover = reach(code, style["depth"], seed, style["amp"], round_off=5.0)
    # A few blades or pebbles of the upper terrain stray one pixel over the line.
    if style["tufts"]:
        for y in range(1, S - 1):
            for x in range(1, S - 1):
                n = neighbours4(cover, x, y)
                if not cover[y][x] and (n["N"] or n["W"] or n["E"] or n["S"]) and \
                        noise(x, y, seed) < style["tufts"]:
                    cover[y][x] = "tuft"
    low, up = look(lower), look(upper)
    c = Canvas(S, S)
    for y in range(S):
        for x in range(S):
            over = cover[y][x]
            n = neighbours4(cover, x, y)
            if over:
                ch = up.get(x, y)
                if not n["S"] or not n["E"]:
                    ch = style["dark"] or ch
                elif (not n["N"] or not n["W"]) and style["lit"]:
                    ch = style["lit"]
                if over == "tuft":
                    ch = style["lit"] or ch
            else:
                ch = low.get(x, y)
                if style["shade"] and (n["N"] or n["W"]):
                    ch = SHADE[lower].get(ch, ch)
            c.set(x, y, ch)
    return c


def water_join(code, variant, look):
    """Open water with its sand bank along the sides that touch land: wet sand, then a line of foam
    and a broken ripple."""
    seed = hash_code(WATER_PAIR, code, variant)
    cover = reach(code, 4, seed, 2.0, round_off=7.0)
    dist = distance_from(cover)
    bank, wet = look("sand"), look("water")
    c = Canvas(S, S)
    for y in range(S):
        for x in range(S):
            d = dist[y][x]
            if d == 0:
                n = neighbours4(cover, x, y)
                ch = "t" if not all(n.values()) else bank.get(x, y)
            elif d == 1:
                ch = "C" if noise(x, y, seed) < 0.8 else "c"
            elif d == 2:
                ch = "c" if noise(x, y, seed + 1) < 0.5 else "B"
            elif d == 3 and noise(x, y, seed + 2) < 0.25:
                ch = "c"
            else:
                ch = wet.get(x, y)
            c.set(x, y, ch)
    return c


def distance_from(cover):
    """Steps (four-way) from each pixel to the nearest covered one; 0 on covered pixels."""
    far = 99
    dist = [[0 if cover[y][x] else far for x in range(S)] for y in range(S)]
    for _ in range(4):
        for y in range(S):
            for x in range(S):
                if dist[y][x]:
                    best = min(dist[j][i] for i, j in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1))
                               if 0 <= i < S and 0 <= j < S)
                    dist[y][x] = min(dist[y][x], best + 1)
    return dist


def forest_join(code, variant, look):
    """The edge of the dense wood: round crowns against the grass, which lies in their shade."""
    seed = hash_code(FOREST_PAIR, code, variant)
    cover = reach(code, 4, seed, 2.2)
    canopy, ground = look("forest"), look("grass")
    c = Canvas(S, S)
    for y in range(S):
        for x in range(S):
            n = neighbours4(cover, x, y)
            if cover[y][x]:
                ch = ground.get(x, y)
                if not n["N"] or not n["W"]:
                    ch = "G"  # shade under the crowns
                    if y > 0 and not cover[y - 1][x] and noise(x, y, seed) < 0.5:
                        ch = "F"
            else:
                ch = canopy.get(x, y)
                if n["S"] or n["E"]:
                    ch = "F"  # the crowns' outline
                elif n["N"] or n["W"]:
                    ch = "l" if ch in "gl" else "g"
            c.set(x, y, ch)
    return c


def cliff_join(code, variant, look):
    """High ground over the quarry floor. Where the floor lies to the south the cell is a rock wall
    (`face`); elsewhere the grassy top ends in a stone lip that drops to the floor."""
    seed = hash_code(CLIFF_PAIR, code, variant)
    sides, _ = parse_code(code)
    if "S" in sides:
        return face(seed, code)
    cover = reach(code, 3, seed, 1.2)
    top, floor = look("cliff_top"), look("gravel")
    inward = distance_from(cover)  # on the top: steps to its edge
    outward = distance_from([[not v for v in row] for row in cover])  # on the floor: steps to the top
    c = Canvas(S, S)
    for y in range(S):
        for x in range(S):
            n = neighbours4(cover, x, y)
            if cover[y][x]:
                ch = floor.get(x, y)
                d = outward[y][x]
                if d <= 2 or (d == 3 and (x + y) % 2 == 0):
                    ch = SHADE["gravel"].get(ch, ch)  # the drop's shade
                if d == 1:
                    ch = "K"
            else:
                d = inward[y][x]
                ch = top.get(x, y)
                lit = n["N"] or n["W"]
                rim = 4 + (noise(x // 2, y // 2, seed + 2) < 0.5)  # how far the bare stone reaches in
                if d == 1:
                    ch = "i" if lit else "m"  # the stone lip, lit where it faces the light
                elif d < rim:
                    ch = "e" if noise(x, y, seed) < 0.7 else ("i" if lit else "m")
                elif d == rim:
                    ch = "G" if noise(x, y, seed + 1) < 0.6 else "m"  # grass roots over the stone
            c.set(x, y, ch)
    return c


def hash_code(pair, code, variant):
    h = 17
    for ch in "%s/%s/%s/%d" % (pair[0], pair[1], code, variant):
        h = (h * 131 + ord(ch)) % 1000003
    return h


def join_drawing(pair, name, winter=False):
    """The drawing of one join tile of a pair, from its name: made from the two terrains' plain
    drawings of the season, so a join meets its plain neighbours in winter as in summer. The rims
    and shades a join adds in summer colours turn to snow and ice like the rest."""
    lower, upper = pair
    rest = name[len(lower) + len(upper) + 2:]
    code, _, v = rest.partition("_")
    variant = int(v) if v else 1
    look = winter_look if winter else summer_look
    if pair == WATER_PAIR:
        c = water_join(code, variant, look)
    elif pair == FOREST_PAIR:
        c = forest_join(code, variant, look)
    elif pair == CLIFF_PAIR:
        c = cliff_join(code, variant, look)
    else:
        c = ground_join(pair, code, variant, look)
    if winter:
        c.replace(WINTER_SWAP)
        if pair == WATER_PAIR:
            c.replace(ICE_SWAP)
    return c


JOINS = [(pair, name) for pair in PAIRS for name in join_tiles(pair)]
ORDER = tileset()  # the Tiled tileset's order: PLAIN, then JOINS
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
    for name in PLAIN:
        w.sprite("tile/" + name, tiles[name])
    w.comment("Joins: a lower terrain's cell with the upper terrain reaching in (tools/pixelart/terrain_rules.py).\n"
              "Their winter looks come after the plain tiles' winter looks.")
    for pair, name in JOINS:
        w.sprite("tile/" + name, join_drawing(pair, name))
    w.comment("More drawings of plain ground, so wide floors do not repeat.")
    drawers = {"gravel": gravel, "soil": soil, "path": path, "sand": sand, "forest": forest,
               "cliff_top": cliff_top}
    for name in plain_looks():
        terrain, _, k = name.rpartition("_")
        w.sprite("tile/" + name, drawers[terrain](100 + 7 * int(k) + len(terrain)))
    w.comment("Two-cell rock walls: the upper half over the foot.")
    for name in wall_tiles():
        w.sprite("tile/" + name, tall_wall_half(name))
    w.comment("The farm house's inside walls.")
    for name, draw in zip(HOUSE_WALLS, (house_wall, house_skirting, house_beam)):
        w.sprite("tile/" + name, draw())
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
    for name in PLAIN:
        if name in INDOOR:
            continue
        if name in custom:
            w.sprite("tile/%s@winter" % name, custom[name])
        else:
            w.variant("tile/%s@winter" % name, "tile/" + name, swap="winter")
    w.comment("The joins in winter, drawn from the winter looks of their two terrains.")
    for pair, name in JOINS:
        w.sprite("tile/%s@winter" % name, join_drawing(pair, name, winter=True))
    w.comment("The other drawings of plain ground and the rock walls in winter.")
    for name in plain_looks():
        terrain, _, k = name.rpartition("_")
        w.sprite("tile/%s@winter" % name, winter_plain(terrain, drawers[terrain](100 + 7 * int(k) + len(terrain)),
                                                        200 + 7 * int(k) + len(terrain)))
    for name in wall_tiles():
        w.variant("tile/%s@winter" % name, "tile/" + name, swap="winter")

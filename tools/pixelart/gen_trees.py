"""Trees (oak, pine, birch, maple, willow) in six growth stages with winter looks and a stump, and
fruit trees (apple, mango, orange, peach) plain, in fruit and in winter.

Every frame is 32x48 with the pivot at the foot of the trunk (16,4). A full tree is also given as
its two parts, trunk and crown, which line up when drawn at the same place."""
import math

from draw import Canvas, m_ellipse, m_poly, paint, rng

W, H = 32, 48
PIVOT = (16, 4)
GROUND = 44  # the row of the trunk's foot

KINDS = {
    "oak": {"bark": ("d", "b", "n"), "leaves": "FGgly", "shape": "round"},
    "pine": {"bark": ("d", "b", "n"), "leaves": "FGgl", "shape": "cone"},
    "birch": {"bark": ("e", "i", "w"), "leaves": "Ggly", "shape": "oval"},
    # Summer maples are a deep green (the seasons are summer, monsoon and winter: no autumn reds).
    "maple": {"bark": ("d", "b", "n"), "leaves": "FGgl", "shape": "round"},
    "willow": {"bark": ("d", "b", "n"), "leaves": "FGgl", "shape": "weeping"},
}
# Per stage: trunk height, trunk width, crown radius.
STAGES = [(2, 1, 0), (5, 1, 2.5), (8, 2, 4.5), (11, 2, 7), (14, 3, 10), (18, 4, 13.5)]
# How much trunk shows under the crown, per stage.
VISIBLE = [1, 3, 4, 5, 6, 7]


def canvas():
    return Canvas(W, H)


def shadow(c, rx):
    for (x, y) in m_ellipse(16, GROUND + 0.5, rx, 1.6):
        if c.get(x, y) == ".":
            c.set(x, y, ";")


def trunk(c, kind, height, width, roots=True):
    dark, mid, light = KINDS[kind]["bark"]
    x0 = 16 - width // 2 - (width % 2)
    top = GROUND - height
    for y in range(top, GROUND + 1):
        for i in range(width):
            ch = light if i == 0 else (dark if i == width - 1 and width > 1 else mid)
            c.set(x0 + i, y, ch)
    if roots and width >= 2:
        c.set(x0 - 1, GROUND, mid)
        c.set(x0 + width, GROUND, dark)
        if width >= 3:
            c.set(x0 - 2, GROUND, dark)
            c.set(x0 + width + 1, GROUND, dark)
            c.set(x0 - 1, GROUND - 1, light)
    if kind == "birch":
        r = rng(height)
        for y in range(top + 1, GROUND, 3):
            c.set(x0 + r.randrange(max(1, width)), y, "k")
            if width > 2:
                c.set(x0 + r.randrange(width), y + 1, "K")
    elif width >= 3:
        for y in range(top + 2, GROUND - 1, 4):
            c.set(x0 + 1, y, dark)
    return top


def branches(c, kind, x, y, length, angle, depth, ch, r):
    """A little recursive branch skeleton, for winter trees and inside crowns."""
    if depth == 0 or length < 1.5:
        return
    a = math.radians(angle)
    x1, y1 = x + math.cos(a) * length, y - math.sin(a) * length
    c.line(round(x), round(y), round(x1), round(y1), ch)
    spread = 28 + r.randrange(0, 14)
    branches(c, kind, x1, y1, length * 0.72, angle + spread, depth - 1, ch, r)
    branches(c, kind, x1, y1, length * 0.72, angle - spread, depth - 1, ch, r)


def clusters(radius, cy, shape, seed):
    """Centres and radii of the leaf clumps that make up a crown."""
    r = rng(seed)
    out = []
    if shape == "cone":
        return out
    n = 7 if radius > 6 else (4 if radius > 3 else 1)
    if n == 1:
        return [(16, cy, radius)]
    sx = 1.0 if shape != "oval" else 0.72
    for k in range(n):
        ang = 2 * math.pi * k / n + 0.4
        d = radius * 0.5
        out.append((16 + math.cos(ang) * d * sx, cy + math.sin(ang) * d * 0.85, radius * 0.55 + r.random() * 0.8))
    out.sort(key=lambda p: p[1])
    out.insert(0, (16, cy, radius * 0.8))
    return out


def crown(c, kind, radius, cy, seed=1, fruit=None, blossom=None):
    leaves = KINDS[kind]["leaves"]
    shape = KINDS[kind]["shape"]
    layer = Canvas(W, H)
    if shape == "cone":
        cone(layer, radius, cy, leaves)
    else:
        for (x, y, rr) in reversed(clusters(radius, cy, shape, seed)):
            pass
        blobs = clusters(radius, cy, shape, seed)
        # back clumps first (lower on screen), the lit top clumps last
        for (x, y, rr) in sorted(blobs, key=lambda p: -p[1]):
            layer.shade(x, y, rr, rr * 0.92, leaves, bias=-0.05)
        if shape == "weeping":
            weep(layer, radius, cy, leaves)
    texture(layer, leaves, seed)
    layer.outline()
    if fruit:
        dots(layer, radius, cy, fruit, seed)
    if blossom:
        dots(layer, radius, cy, blossom, seed + 7, count=10)
    c.blit(layer, 0, 0)


def cone(layer, radius, cy, leaves):
    tiers = 4 if radius > 6 else (3 if radius > 3 else 2)
    height = radius * 2.6
    top = cy - height * 0.55
    for k in range(tiers):
        t = (k + 1) / tiers
        w = radius * (0.45 + 0.6 * t)
        y_top = top + height * (k / tiers) * 0.85
        y_bot = top + height * t
        mask = m_poly([(16, y_top - 1), (16 + w, y_bot), (16 - w, y_bot)])
        for (x, y) in mask:
            rel = (x + 0.5 - 16) / max(w, 1)
            v = -rel * 0.6 + (1 - (y - y_top) / max(1, y_bot - y_top)) * 0.5
            idx = 1 if v < 0.05 else (2 if v < 0.45 else 3)
            if y >= y_bot - 1:
                idx = 1
            layer.set(x, y, leaves[min(idx, len(leaves) - 1)])


def weep(layer, radius, cy, leaves):
    for k in range(-int(radius), int(radius) + 1, 2):
        x = 16 + k
        start = None
        for y in range(H):
            if layer.get(x, y) != ".":
                start = y
        if start is None:
            continue
        length = int(radius * 0.9 - abs(k) * 0.3)
        for y in range(start, min(GROUND - 1, start + length)):
            layer.set(x, y, leaves[2] if (y + k) % 3 else leaves[1])


def texture(layer, leaves, seed):
    """Small leaf marks so crowns do not look like smooth balls."""
    r = rng(seed + 100)
    dark, light = leaves[1], leaves[-1]
    for y in range(H):
        for x in range(W):
            ch = layer.get(x, y)
            if ch == ".":
                continue
            v = r.random()
            if ch == leaves[2] and v < 0.12:
                layer.set(x, y, dark)
            elif ch == leaves[2] and v > 0.93 and layer.get(x - 1, y - 1) != ".":
                layer.set(x, y, leaves[3] if len(leaves) > 3 else light)


def dots(layer, radius, cy, colours, seed, count=7):
    r = rng(seed)
    placed = 0
    for _ in range(200):
        if placed >= count:
            break
        x = int(16 + (r.random() * 2 - 1) * radius * 0.8)
        y = int(cy + (r.random() * 2 - 1) * radius * 0.7)
        if layer.get(x, y) in ".;" or layer.get(x + 1, y + 1) in ".;" or layer.get(x - 1, y) in ".":
            continue
        a, b, d = colours
        layer.set(x, y, b)
        layer.set(x + 1, y, a)
        layer.set(x, y + 1, a)
        layer.set(x + 1, y + 1, d)
        placed += 1


def snow_on(layer):
    """Snow sits on every upward-facing edge."""
    out = layer.copy()
    for y in range(1, H):
        for x in range(W):
            if layer.get(x, y) not in ".;" and layer.get(x, y - 1) in ".;":
                out.set(x, y, "w")
                if layer.get(x, y + 1) not in ".;" and (x + y) % 2:
                    out.set(x, y + 1, "x")
    return out


# ---- whole trees -----------------------------------------------------------------------------------

def crown_centre(stage, height):
    radius = STAGES[stage][2]
    return GROUND - VISIBLE[stage] - radius * 0.85


def tree(kind, stage, part="all", winter=False):
    height, width, radius = STAGES[stage]
    c = canvas()
    if part in ("all", "trunk"):
        shadow(c, max(3, radius * 0.7 if stage >= 2 else 3))
        trunk(c, kind, height, width)
    if stage == 0:
        sapling(c, kind, winter)
        return c
    if part in ("all", "crown"):
        cy = crown_centre(stage, height)
        layer = Canvas(W, H)
        crown(layer, kind, radius, cy, seed=stage * 7 + len(kind))
        if winter:
            layer.replace(WINTER_LEAVES.get(kind, WINTER))
        c.blit(layer, 0, 0)
    return c


def sapling(c, kind, winter):
    leaves = KINDS[kind]["leaves"]
    c.line(16, GROUND, 16, GROUND - 4, "b")
    for x, y, k in ((14, GROUND - 4, 2), (15, GROUND - 5, 3), (17, GROUND - 5, 2), (18, GROUND - 6, 3),
                    (16, GROUND - 6, 3)):
        c.set(x, y, "x" if winter else leaves[min(k, len(leaves) - 1)])
    c.outline()


def bare(c, kind, stage, height, radius):
    dark, mid, light = KINDS[kind]["bark"]
    layer = Canvas(W, H)
    r = rng(stage + len(kind))
    top = GROUND - height
    depth = 2 if stage < 3 else (3 if stage < 5 else 4)
    branches(layer, kind, 16, top + 1, radius * 0.75 + 1, 90, depth, mid if kind != "birch" else "i", r)
    if kind == "willow":
        for x in range(16 - int(radius * 0.8), 16 + int(radius * 0.8), 3):
            for y in range(H):
                if layer.get(x, y) != ".":
                    layer.line(x, y, x, min(GROUND - 2, y + int(radius * 0.8)), mid)
                    break
    layer.outline(colour=dark if kind != "birch" else "m")
    c.blit(snow_on(layer), 0, 0)


def stump(kind):
    c = canvas()
    shadow(c, 5)
    dark, mid, light = KINDS[kind]["bark"]
    for y in range(GROUND - 4, GROUND + 1):
        for x in range(13, 19):
            c.set(x, y, light if x == 13 else (dark if x == 18 else mid))
    c.set(12, GROUND, mid)
    c.set(19, GROUND, dark)
    c.set(11, GROUND, dark)
    for x in range(13, 19):
        c.set(x, GROUND - 5, "t" if x < 17 else "n")
    c.set(15, GROUND - 5, "s")
    c.set(16, GROUND - 5, "n")
    c.outline()
    return c


# ---- fruit trees -----------------------------------------------------------------------------------

FRUIT = {
    "apple": ("r", "p", "R"),
    "mango": ("Y", "A", "o"),
    "orange": ("o", "O", "q"),
    "peach": ("p", "w", "r"),
}


def fruit_tree(kind, look):
    c = canvas()
    height, width, radius = 11, 3, 10.5
    shadow(c, 8)
    trunk(c, "oak", height, width)
    cy = GROUND - 6 - radius * 0.85
    layer = Canvas(W, H)
    crown(layer, "oak", radius, cy, seed=len(kind) + 3)
    if look in ("winter", "winter_blossom"):
        layer.replace(WINTER)
    if look in ("blossom", "winter_blossom"):
        dots(layer, radius, cy, FRUIT[kind], len(kind) + 3, count=8)
    c.blit(layer, 0, 0)
    return c


# Snow covers the lit leaves; the shaded undersides stay dark green.
WINTER = {"G": "z", "g": "x", "l": "w", "y": "w"}
WINTER_LEAVES = {"birch": {"G": "F", "g": "z", "l": "x", "y": "w"}}


def build(w):
    for kind in KINDS:
        w.comment("%s: stages 0 (seedling) to 5 (grown), winter looks, stump, and the grown tree's parts" % kind)
        for stage in range(6):
            w.sprite("tree/%s/%d" % (kind, stage), tree(kind, stage), pivot=PIVOT)
        for stage in range(6):
            w.sprite("tree/%s/%d@winter" % (kind, stage), tree(kind, stage, winter=True), pivot=PIVOT)
        w.variant("tree/%s/winter" % kind, "tree/%s/5@winter" % kind)
        w.sprite("tree/%s/stump" % kind, stump(kind), pivot=PIVOT)
        w.sprite("tree/%s/trunk" % kind, tree(kind, 5, part="trunk"), pivot=PIVOT)
        w.sprite("tree/%s/crown" % kind, tree(kind, 5, part="crown"), pivot=PIVOT)
        w.sprite("tree/%s/crown@winter" % kind, tree(kind, 5, part="crown", winter=True), pivot=PIVOT)
    for kind in FRUIT:
        w.comment("%s tree" % kind)
        for look in ("plain", "blossom", "winter", "winter_blossom"):
            w.sprite("fruittree/%s/%s" % (kind, look), fruit_tree(kind, look), pivot=PIVOT)

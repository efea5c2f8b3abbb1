"""Inventory icons, 16x16: tools (tiers by palette swap), seeds, crops, fruit, fish, ores, baits,
placeables and crafted goods."""
from draw import (Canvas, art, bevel, facet_edges, facets, m_curve, m_ellipse, m_line, m_poly, m_rect, paint,
                  rng)

S = 16


def icon():
    return Canvas(S, S)


def finish(c):
    return c.outline()


# ---- tools: heads in the stone greys K m e i, handles in browns --------------------------------

def handle(c, x0, y0, x1, y1):
    bevel(c, m_line(x0, y0, x1, y1, 2), "b", "n", "t")


def axe():
    c = icon()
    handle(c, 3, 13, 10, 4)
    head = m_poly([(7, 2), (11, 0.5), (14.5, 3), (15, 8), (12, 9.5), (10, 6)])
    bevel(c, head, "K", "m", "e", "i")
    c.set(13, 3, "i")
    c.set(14, 5, "i")
    c.set(14, 6, "i")
    return finish(c)


def pick():
    c = icon()
    handle(c, 2, 13, 9, 5)
    head = m_curve([(1, 5), (7, -1), (14, 6)], thick=2)
    bevel(c, head, "K", "m", "e", "i")
    c.set(9, 3, "K")
    c.set(10, 4, "K")
    return finish(c)


def hoe():
    c = icon()
    handle(c, 5, 4, 13, 14)
    blade = m_poly([(0.5, 3), (7, 1), (8, 4), (1.5, 7)])
    bevel(c, blade, "K", "m", "e", "i")
    c.set(6, 3, "K")
    c.set(6, 4, "m")
    c.line(2, 6, 7, 4, "i")
    return finish(c)


def can():
    c = icon()
    body = m_poly([(2, 7), (11, 7), (11.5, 14), (1.5, 14)])
    bevel(c, body, "K", "m", "e", "i")
    spout = m_line(10, 11, 14, 5, 2)
    bevel(c, spout, "K", "m", "e")
    bevel(c, m_rect(13, 3, 3, 2), "K", "e", "i")
    grip = m_curve([(3, 7), (3, 2), (9, 2), (9, 7)], thick=1)
    paint(c, grip, "K")
    c.hline(2, 10, 9, "K")
    c.hline(2, 10, 8, "i")
    return finish(c)


def rod():
    c = icon()
    paint(c, m_line(2, 14, 13, 2, 1), "m")
    paint(c, m_line(3, 14, 13, 3, 1), "K")
    bevel(c, m_line(1, 13, 4, 10, 2), "b", "n", "t")
    bevel(c, m_ellipse(6.5, 10.5, 1.6, 1.6), "K", "e", "i")
    c.set(13, 2, "i")
    c = finish(c)
    # The line and the float stay the same in every tier, so they are drawn after the outline.
    for x, y in ((14, 2), (14, 3), (15, 4), (15, 5), (15, 6), (15, 7), (15, 8), (14, 9), (14, 10)):
        c.set(x, y, "w")
    c.set(14, 11, "r")
    c.set(13, 11, "r")
    c.set(14, 12, "w")
    c.set(13, 12, "s")
    return c


TOOLS = [("Axe", axe), ("Can", can), ("Pick", pick), ("Hoe", hoe), ("Rod", rod)]
TIERS = [("Copper", "copper"), ("Silver", "silver"), ("Gold", "gold")]


def build_tools(w):
    w.comment("Tools are drawn once in stone greys; every other tier is a palette swap.")
    for name, fn in TOOLS:
        w.sprite("item/Stone" + name, fn())
    w.variant("item/WoddenHoe", "item/StoneHoe", swap="wooden")
    w.variant("item/WoddenCan", "item/StoneCan", swap="wooden")
    for tier, swap in TIERS:
        for name, _ in TOOLS:
            w.variant("item/%s%s" % (tier, name), "item/Stone" + name, swap=swap)


# ---- crops and fruit ---------------------------------------------------------------------------

def leaf(c, x, y, flip=False):
    pts = [(x, y), (x + 1, y), (x + 2, y - 1)] if not flip else [(x, y), (x - 1, y), (x - 2, y - 1)]
    c.set(*pts[0], "G")
    c.set(*pts[1], "g")
    c.set(*pts[2], "l")


def tomato():
    c = icon()
    c.shade(8, 9.5, 6, 5.5, "Rrp", dither=False)
    c.set(5, 6, "w")
    c.set(6, 6, "p")
    c.set(5, 7, "p")
    for x, y in ((6, 4), (7, 5), (8, 4), (9, 5), (10, 4), (8, 3), (8, 2)):
        c.set(x, y, "g" if y > 3 else "G")
    c.set(7, 4, "l")
    return finish(c)


def corn():
    c = icon()
    c.shade(9, 7, 3.2, 6.2, "uYA", dither=False)
    for y in range(1, 14):
        for x in range(5, 13):
            if c.get(x, y) == "Y" and (x + y) % 2 == 0:
                c.set(x, y, "u" if x > 9 else "Y")
            elif c.get(x, y) == "A" and (x + y) % 2 == 0:
                c.set(x, y, "Y")
    bevel(c, m_poly([(3, 15), (4, 8), (8, 11), (9, 15)]), "G", "g", "l")
    bevel(c, m_poly([(9, 15), (13, 7), (14, 8), (12, 15)]), "G", "g", "l")
    c.line(5, 13, 6, 10, "G")
    c.set(10, 0, "t")
    c.set(11, 0, "n")
    return finish(c)


def potato():
    c = icon()
    c.shade(8, 9, 6.5, 4.8, "bnts", dither=False, hi=2)
    for x, y in ((5, 8), (9, 7), (11, 10), (7, 11)):
        c.set(x, y, "b")
    c.set(5, 7, "s")
    return finish(c)


def strawberry():
    c = icon()
    body = m_poly([(2.5, 6), (13.5, 6), (12, 11), (8, 15), (4, 11)])
    for (x, y) in body:
        c.set(x, y, "r")
    c.shade(8, 8, 5.5, 4, "Rrp", dither=False, mask=lambda x, y: (x, y) in body)
    for x, y in ((5, 7), (8, 7), (11, 7), (6, 9), (10, 9), (8, 10), (4, 8), (7, 12), (9, 12), (12, 9), (8, 14)):
        if (x, y) in body:
            c.set(x, y, "A" if x < 8 else "Y")
    for x, y in ((4, 5), (6, 5), (10, 5), (12, 5)):
        c.set(x, y, "G")
    for x, y in ((5, 4), (7, 4), (9, 4), (11, 4), (8, 5)):
        c.set(x, y, "g")
    c.set(8, 3, "g")
    c.set(8, 2, "G")
    c.set(6, 4, "l")
    return finish(c)


def rice():
    c = icon()
    tops = [(2, 4), (4, 1), (8, 0), (11, 2), (14, 5)]
    for k, (x, y) in enumerate(tops):
        c.line(7, 11, x, y, "t" if k % 2 else "u")
    for x in (5, 7, 9):
        c.line(7, 11, x, 15, "u")
    for k, (x, y) in enumerate(tops):
        for j in range(3):
            gx = round(7 + (x - 7) * (0.62 + 0.16 * j))
            gy = round(11 + (y - 11) * (0.62 + 0.16 * j))
            side = 1 if x >= 7 else -1
            c.set(gx + side, gy + 1, "Y" if j % 2 else "A")
            c.set(gx, gy, "Y")
    c.hline(6, 8, 10, "b")
    c.hline(6, 8, 11, "d")
    c.set(6, 10, "n")
    return finish(c)


def chilli():
    c = icon()
    body = m_curve([(11, 4), (10, 11), (3, 14)], thick=3)
    bevel(c, body, "R", "r", "p")
    c.set(12, 3, "G")
    c.set(12, 2, "g")
    c.set(13, 1, "G")
    c.set(11, 3, "g")
    c.set(13, 3, "G")
    return finish(c)


def cucumber():
    c = icon()
    body = m_line(3, 12, 11, 4, 4)
    bevel(c, body, "G", "g", "l")
    for x, y in ((5, 11), (8, 8), (10, 6), (7, 11), (11, 8), (4, 13)):
        if (x, y) in body:
            c.set(x, y, "y")
    c.set(14, 4, "b")
    c.set(15, 3, "b")
    return finish(c)


def pumpkin():
    c = icon()
    c.shade(8, 9.5, 7, 5.5, "qoO", dither=False)
    for x in (5, 8, 11):
        for y in range(5, 15):
            if c.get(x, y) not in ".":
                c.set(x, y, "q")
    c.set(4, 7, "O")
    c.set(6, 6, "A")
    c.rect(7, 2, 2, 3, "b")
    c.set(7, 2, "n")
    c.set(9, 3, "g")
    c.set(10, 2, "G")
    return finish(c)


def cabbage():
    c = icon()
    c.shade(8, 9, 6.5, 5.8, "Ggly", dither=False)
    for pts in (((8, 4), (6, 8), (7, 13)), ((8, 4), (10, 8), (10, 13)), ((3, 8), (5, 10), (7, 14)),
                ((13, 8), (12, 11), (10, 14))):
        for (x, y) in m_curve(list(pts), 1, 12):
            if c.get(x, y) != ".":
                c.set(x, y, "G")
    c.set(6, 5, "y")
    c.set(7, 5, "y")
    return finish(c)


def carrot():
    c = icon()
    body = m_poly([(6, 5), (11, 6.5), (3, 15)])
    bevel(c, body, "q", "o", "O")
    for x, y in ((7, 8), (6, 10), (5, 12)):
        if (x, y) in body:
            c.set(x, y, "q")
    for x0, y0, x1, y1 in ((9, 5, 10, 1), (9, 5, 13, 2), (10, 6, 14, 5)):
        c.line(x0, y0, x1, y1, "g")
    c.set(10, 1, "l")
    c.set(13, 2, "l")
    c.set(14, 5, "G")
    return finish(c)


def garlic():
    c = icon()
    c.shade(8, 10, 5.8, 4.8, "eiw", dither=False)
    bevel(c, m_poly([(7, 2), (9, 2), (10, 6), (6, 6)]), "e", "i", "w")
    for (x, y) in m_curve([(8, 7), (6, 10), (6, 14)], 1, 10):
        c.set(x, y, "e")
    for (x, y) in m_curve([(9, 7), (11, 10), (11, 14)], 1, 10):
        c.set(x, y, "e")
    for x, y in ((5, 12), (7, 13), (9, 13), (12, 12), (10, 14)):
        c.set(x, y, "v")
    c.set(5, 8, "w")
    for x in (6, 8, 10):
        c.set(x, 15, "t")
    return finish(c)


def cauliflower():
    c = icon()
    bevel(c, m_poly([(1, 9), (5, 13), (8, 15), (11, 13), (15, 9), (13, 14), (8, 15.5), (3, 14)]), "G", "g", "l")
    c.shade(8, 8, 6, 5, "eiw", dither=False)
    for x, y in ((5, 6), (8, 5), (11, 7), (6, 10), (9, 9), (12, 10), (4, 9)):
        if c.get(x, y) != ".":
            c.set(x, y, "e")
    for x, y in ((4, 12), (12, 12), (8, 13)):
        c.set(x, y, "g")
    return finish(c)


def fruit(body, stem=True, leaf_right=True):
    c = icon()
    body(c)
    if stem:
        c.set(8, 3, "b")
        c.set(8, 2, "b")
        c.set(9, 1, "n")
    if leaf_right:
        for x, y, ch in ((9, 3, "G"), (10, 2, "g"), (11, 2, "l"), (12, 1, "g"), (10, 3, "g")):
            c.set(x, y, ch)
    return finish(c)


def apple():
    def body(c):
        c.shade(8, 9.5, 6.2, 5.8, "Rrp", dither=False)
        c.set(7, 4, "R")
        c.set(8, 4, "R")
        c.set(5, 7, "w")
    return fruit(body)


def mango():
    def body(c):
        shape = m_poly([(4, 5), (9, 3.5), (13, 6), (14, 11), (11, 14.5), (5, 14), (2.5, 10)])
        c.shade(8, 9, 6.5, 6, "uYA", dither=False, mask=lambda x, y: (x, y) in shape)
        for x, y in ((10, 12), (11, 11), (12, 9), (11, 13), (12, 12), (13, 10), (9, 13)):
            c.set(x, y, "o")
        c.set(12, 11, "r")
        c.set(5, 7, "w")
    return fruit(body)


def orange():
    def body(c):
        c.shade(8, 9.5, 6.2, 5.8, "qoO", dither=False)
        for x, y in ((6, 9), (10, 8), (8, 12), (11, 11), (5, 12)):
            c.set(x, y, "q" if c.get(x, y) == "o" else "o")
        c.set(5, 7, "A")
    return fruit(body)


def peach():
    def body(c):
        c.shade(8, 9.5, 6.2, 5.8, "rpO", dither=False)
        for (x, y) in m_curve([(8, 4), (6, 9), (8, 15)], 1, 12):
            c.set(x, y, "r")
        c.set(5, 7, "A")
        c.set(11, 7, "O")
        c.set(12, 9, "O")
    return fruit(body)


CROPS = [("Tomato", tomato), ("Corn", corn), ("Potato", potato), ("Strawberry", strawberry), ("Rice", rice),
         ("Chilli", chilli), ("Cucumber", cucumber), ("Pumpkin", pumpkin), ("Cabbage", cabbage),
         ("Carrot", carrot), ("Garlic", garlic), ("Cauliflower", cauliflower)]
FRUITS = [("Apple", apple), ("Mango", mango), ("Orange", orange), ("Peach", peach)]


# ---- seed packets: a paper packet with a small picture of the crop ------------------------------

EMBLEMS = {
    "Tomato": ("..G..", ".rgr.", "rprrr", "rrrrR", ".rRR."),
    "Corn": (".GYY.", "GYAYG", "gYYYG", "gYuYG", ".ggG."),
    "Potato": (".....", ".ntn.", "ntsnb", "nnbnb", ".bbb."),
    "Strawberry": ("gGgGg", "rrprr", "rArrR", ".rrR.", "..R.."),
    "Rice": ("Y.Y.Y", "uYuYu", ".ttt.", ".btb.", ".ttt."),
    "Chilli": ("...gG", "...r.", "..rr.", ".rrR.", "rR..."),
    "Cucumber": ("...gG", "..ggG", ".glG.", "glgG.", "gG..."),
    "Pumpkin": ("..b..", ".oOo.", "oOoOo", "ooqoq", ".qqq."),
    "Cabbage": (".ggg.", "glygg", "gygGg", "ggGgG", ".GGG."),
    "Carrot": ("..gl.", ".oOg.", ".oo..", ".oq..", "o...."),
    "Garlic": ("..i..", ".iwi.", "iwivi", "ieiie", ".ttt."),
    "Cauliflower": (".iwi.", "iwiwi", "eiiie", "gGgGg", ".gGg."),
}
BAND = {"Tomato": "r", "Corn": "Y", "Potato": "n", "Strawberry": "p", "Rice": "A", "Chilli": "R",
        "Cucumber": "g", "Pumpkin": "o", "Cabbage": "l", "Carrot": "O", "Garlic": "v", "Cauliflower": "c"}


def packet(crop):
    c = icon()
    bevel(c, m_rect(3, 3, 10, 12), "t", "s", "w")
    band = BAND[crop]
    dark = {"r": "R", "Y": "u", "n": "b", "p": "r", "A": "Y", "R": "R", "g": "G", "o": "q", "l": "g",
            "O": "o", "v": "P", "c": "B"}[band]
    c.hline(3, 12, 3, band)
    c.hline(3, 12, 4, dark)
    for x in range(3, 13):
        c.set(x, 2, "s" if x % 2 == 0 else ".")
    emblem = art("\n".join(EMBLEMS[crop]))
    c.blit(emblem, 5, 7)
    c.hline(4, 11, 13, "t")
    c.set(12, 6, "t")
    c = finish(c)
    return c


def fertilizer():
    c = icon()
    bevel(c, m_poly([(3, 5), (13, 5), (14.5, 15), (1.5, 15)]), "b", "n", "t")
    bevel(c, m_poly([(4, 1.5), (12, 1.5), (11, 5), (5, 5)]), "b", "n", "t")
    c.hline(4, 11, 5, "d")
    c.hline(4, 11, 6, "b")
    for x, y, ch in ((8, 12, "G"), (8, 11, "G"), (8, 10, "g"), (7, 9, "g"), (6, 8, "l"), (9, 9, "g"),
                     (10, 8, "l"), (11, 8, "g"), (5, 9, "g")):
        c.set(x, y, ch)
    c.hline(5, 11, 13, "b")
    return finish(c)


# ---- fish: one body drawn with different colours, shapes and markings -----------------------------

def fish(back, mid, belly, fin, length=5.8, height=3.0, pattern=None, marks="", cx=9.0, cy=8.5):
    c = icon()
    tail_x = cx - length
    tail = m_poly([(tail_x + 1.5, cy), (tail_x - 2.5, cy - 3.6), (tail_x - 1.2, cy), (tail_x - 2.5, cy + 3.6)])
    bevel(c, tail, fin, fin, fin)
    dorsal = m_poly([(cx - 2.5, cy - height + 0.6), (cx - 0.5, cy - height - 2), (cx + 1.5, cy - height + 0.6)])
    paint(c, dorsal, fin)
    body = m_ellipse(cx, cy, length, height)
    for (x, y) in body:
        rel = (y + 0.5 - cy) / height
        c.set(x, y, back if rel < -0.3 else (mid if rel < 0.4 else belly))
    for (x, y) in body:
        if (x, y - 1) not in body and x < cx + 2:
            c.set(x, y, mid)
    if pattern:
        pattern(c, body, cx, cy, length, height)
    head = int(cx + length - 3.5)
    for y in range(int(cy - height + 1), int(cy + height)):
        if (head, y) in body:
            c.set(head, y, back if y < cy else mid)
    ex, ey = int(cx + length - 2), int(cy - 1)
    c.set(ex, ey, "k")
    c.set(ex - 1, ey, "w")
    c.set(int(cx - 1), int(cy + height - 0.5), fin)
    c = finish(c)
    for x, y, ch in marks:
        c.set(x, y, ch)
    return c


def bars(colour):
    def draw(c, body, cx, cy, length, height):
        for x in range(int(cx - length + 2), int(cx + length - 3), 2):
            for y in range(int(cy - height), int(cy + 1)):
                if (x, y) in body:
                    c.set(x, y, colour)
    return draw


def spots(colour, every=3, seed=5):
    def draw(c, body, cx, cy, length, height):
        r = rng(seed)
        for (x, y) in sorted(body):
            if r.random() < 1.0 / every and (x - 1, y) in body and (x + 1, y) in body and x < cx + length - 3:
                c.set(x, y, colour)
    return draw


def stripe(colour):
    def draw(c, body, cx, cy, length, height):
        for (x, y) in body:
            if y == int(cy) and x < cx + length - 3:
                c.set(x, y, colour)
    return draw


def patches(a, b):
    def draw(c, body, cx, cy, length, height):
        for (x, y) in body:
            if ((x - 4) ** 2 + (y - 6) ** 2 < 6) or ((x - 10) ** 2 + (y - 8) ** 2 < 4):
                c.set(x, y, a)
            elif (x - 12) ** 2 + (y - 6) ** 2 < 3:
                c.set(x, y, b)
    return draw


def scales(colour):
    def draw(c, body, cx, cy, length, height):
        for (x, y) in body:
            if (x + y * 2) % 4 == 0 and (x, y - 1) in body and x < cx + length - 3:
                c.set(x, y, colour)
    return draw


def eel():
    c = icon()
    body = m_curve([(0, 13), (6, 2), (8, 16), (15, 4)], thick=3, steps=80)
    bevel(c, body, "F", "G", "g")
    for (x, y) in body:
        if (x, y + 1) not in body and (x + 1, y + 1) not in body:
            c.set(x, y, "y")
    c = finish(c)
    c.set(14, 4, "w")
    c.set(15, 4, "k")
    return c


def swordfish():
    c = fish("N", "B", "i", "N", length=5.0, height=3.0, cx=7.5, cy=9.0)
    c.hline(12, 15, 8, "e")
    c.set(12, 9, "K")
    c.line(5, 5, 6, 2, "N")
    c.line(6, 5, 7, 3, "B")
    return c


def catfish():
    c = fish("K", "m", "e", "K", length=6.0, height=3.0)
    for x, y in ((15, 10), (14, 11), (13, 12), (15, 7)):
        c.set(x, y, "K")
    return c


FISH = [
    ("Sardine", lambda: fish("B", "c", "i", "c", length=5.0, height=2.2)),
    ("Carp", lambda: fish("b", "n", "t", "o", length=5.8, height=3.4, pattern=scales("b"))),
    ("Perch", lambda: fish("G", "l", "A", "o", length=5.5, height=3.2, pattern=bars("G"))),
    ("Catfish", catfish),
    ("Salmon", lambda: fish("m", "p", "w", "r", length=6.0, height=3.0, pattern=spots("K", 6, 3))),
    ("Trout", lambda: fish("G", "g", "i", "G", length=6.0, height=2.8, pattern=lambda *a: (stripe("p")(*a), spots("F", 5, 8)(*a)))),
    ("Tuna", lambda: fish("N", "B", "i", "Y", length=6.4, height=3.6)),
    ("Pike", lambda: fish("G", "g", "y", "G", length=7.0, height=2.3, pattern=spots("y", 4, 11), cx=8.5)),
    ("Swordfish", swordfish),
    ("Eel", eel),
    ("Koi", lambda: fish("w", "i", "w", "i", length=5.8, height=3.2, pattern=patches("o", "r"))),
    ("GoldenFish", lambda: fish("u", "Y", "A", "O", length=5.8, height=3.2, pattern=scales("A"),
                                marks=((3, 3, "w"), (14, 3, "A"), (2, 13, "A")))),
]


# ---- ores, wood, baits ----------------------------------------------------------------------------

CHUNK = [(2, 11), (3, 6), (7, 3), (11, 3.5), (14, 7), (14.5, 12), (10, 14.5), (4, 14.5)]
CHUNK_SEEDS = [(5, 6), (10, 6), (12, 11), (6, 12), (8, 9)]


def chunk(ramp, nuggets=(), edge="K", light=None):
    c = icon()
    shape = m_poly(CHUNK)
    c.shade(8, 8.5, 7, 6.5, ramp, dither=False, mask=lambda x, y: (x, y) in shape)
    facet_edges(c, shape, facets(CHUNK_SEEDS, S, S), edge, light)
    for x, y, a, b, d in nuggets:
        c.set(x, y, b)
        c.set(x + 1, y, a)
        c.set(x, y + 1, a)
        c.set(x + 1, y + 1, d)
    return finish(c)


def nuggets(a, b, d):
    return [(4, 8, a, b, d), (9, 5, a, b, d), (10, 10, a, b, d), (6, 12, a, b, d)]


def wood():
    c = icon()
    for y0 in (9, 4):
        x0 = 1 if y0 == 9 else 3
        bevel(c, m_rect(x0, y0, 10, 5), "d", "b", "n")
        for x in range(x0 + 1, x0 + 9, 3):
            c.set(x, y0 + 2, "d")
            c.set(x + 1, y0 + 3, "d")
        end = m_ellipse(x0 + 10.5, y0 + 2.5, 2.5, 2.6)
        bevel(c, end, "n", "t", "s")
        c.set(x0 + 10, y0 + 2, "n")
        c.set(x0 + 11, y0 + 2, "n")
    return finish(c)


def worm_bait():
    c = icon()
    c.shade(8, 12, 7, 4, "dbn", dither=False)
    for pts in (((3, 12), (4, 6), (7, 8)), ((9, 11), (9, 4), (12, 6)), ((6, 14), (8, 9), (11, 12))):
        for (x, y) in m_curve(list(pts), 1, 16):
            c.set(x, y, "p")
    c.set(7, 8, "r")
    c.set(12, 6, "r")
    c.set(4, 6, "w")
    c.set(9, 4, "w")
    return finish(c)


def tin(content):
    c = icon()
    bevel(c, m_rect(2, 7, 12, 7), "K", "m", "e", "i")
    c.hline(2, 13, 9, "K")
    c.hline(2, 13, 10, "i")
    top = m_ellipse(8, 7, 6, 2.5)
    paint(c, top, "e")
    inner = m_ellipse(8, 7.2, 5, 1.7)
    content(c, inner)
    return finish(c)


def maggots(c, inner):
    paint(c, inner, "t")
    for x, y in ((4, 6), (7, 5), (10, 6), (6, 7), (9, 7), (12, 7), (8, 4)):
        c.set(x, y, "w")
        c.set(x + 1, y, "s")


def paste(c, inner):
    paint(c, inner, "t")
    bevel(c, m_ellipse(8, 5.5, 4, 2.5), "t", "s", "w")
    c.set(10, 4, "n")


# ---- placeables and crafted goods ----------------------------------------------------------------

def torch_item():
    c = icon()
    bevel(c, m_line(6, 15, 9, 6, 2), "b", "n", "t")
    bevel(c, m_rect(8, 5, 3, 3), "d", "b", "n")
    flame = m_poly([(7.5, 5), (12.5, 5), (12, 2), (10, -0.5), (8, 2)])
    paint(c, flame, "r")
    paint(c, m_poly([(8.5, 5), (11.5, 5), (11, 2.5), (10, 1), (9, 2.5)]), "o")
    paint(c, m_poly([(9.5, 5), (10.5, 5), (10.5, 3), (10, 2.2), (9.5, 3)]), "Y")
    c.set(10, 4, "A")
    return finish(c)


def chest(c, x0=1, y0=4, w=14, h=11):
    bevel(c, m_rect(x0, y0, w, 4), "b", "n", "t")
    bevel(c, m_rect(x0, y0 + 4, w, h - 4), "b", "n", "t")
    c.hline(x0, x0 + w - 1, y0 + 4, "d")
    for x in (x0 + 2, x0 + w - 3):
        c.vline(x, y0, y0 + h - 1, "m")
        c.vline(x + 1, y0, y0 + h - 1, "K")
    mid = x0 + w // 2
    c.rect(mid - 1, y0 + 3, 2, 3, "Y")
    c.set(mid - 1, y0 + 3, "A")
    c.set(mid, y0 + 5, "u")
    return c


def storage_box():
    return finish(chest(icon()))


def cauldron(c=None, brew="l", brew_light="y", fire=False, ox=0, oy=0):
    c = c or icon()
    c.shade(8 + ox, 9.5 + oy, 6.5, 5, "kKm", dither=False)
    for x, y in ((3, 14), (12, 14)):
        c.set(x + ox, y + oy, "K")
        c.set(x + ox, y + 1 + oy, "k")
    paint(c, m_ellipse(8 + ox, 5.5 + oy, 6.5, 2), "e")
    paint(c, m_ellipse(8 + ox, 5.7 + oy, 5.3, 1.3), brew)
    c.set(6 + ox, 5 + oy, brew_light)
    c.set(9 + ox, 6 + oy, brew_light)
    c.hline(3 + ox, 12 + ox, 7 + oy, "K")
    c.set(4 + ox, 9 + oy, "e")
    return c


def cauldron_item():
    return finish(cauldron())


def barrel(c=None, ox=0, oy=0):
    c = c or icon()
    body = m_poly([(3.5 + ox, 1 + oy), (12.5 + ox, 1 + oy), (14 + ox, 8 + oy), (12.5 + ox, 15 + oy),
                   (3.5 + ox, 15 + oy), (2 + ox, 8 + oy)])
    bevel(c, body, "b", "n", "t")
    for x in (5, 8, 11):
        for y in range(0, 16):
            if (x + ox, y + oy) in body:
                c.set(x + ox, y + oy, "b")
    for y in (3, 12):
        for x in range(0, 16):
            if (x + ox, y + oy) in body:
                c.set(x + ox, y + oy, "K" if x > 8 else "m")
    paint(c, m_ellipse(8 + ox, 1.5 + oy, 4.5, 1.1), "t")
    c.set(7 + ox, 9 + oy, "e")
    c.set(8 + ox, 9 + oy, "m")
    c.set(8 + ox, 10 + oy, "K")
    return c


def barrel_item():
    return finish(barrel())


def fish_trap(c=None, ox=0, oy=0, catch=None):
    c = c or icon()
    shape = m_poly([(2 + ox, 15 + oy), (2 + ox, 8 + oy), (4 + ox, 4 + oy), (8 + ox, 2.5 + oy), (12 + ox, 4 + oy),
                    (14 + ox, 8 + oy), (14 + ox, 15 + oy)])
    for (x, y) in shape:
        c.set(x, y, "n" if (x - ox + y - oy) % 3 else "t")
    for (x, y) in shape:
        if (x - ox - (y - oy)) % 3 == 0:
            c.set(x, y, "b")
    if catch:
        catch(c)
    # the funnel mouth: a dark oval ringed by a lighter rim of wicker
    paint(c, m_ellipse(8 + ox, 10 + oy, 3.2, 2.2), "t")
    paint(c, m_ellipse(8 + ox, 10.3 + oy, 2.4, 1.5), "d")
    c.hline(2 + ox, 13 + ox, 13 + oy, "b")
    c.hline(2 + ox, 13 + ox, 7 + oy, "t")
    return c


def fish_trap_item():
    return finish(fish_trap())


def potion():
    c = icon()
    body = m_ellipse(8, 10.5, 5.5, 4.8)
    paint(c, body, "C")
    for (x, y) in body:
        if y >= 8:
            c.set(x, y, "g" if y > 12 or x > 10 else "l")
    c.hline(4, 12, 8, "y")
    bevel(c, m_rect(6, 3, 4, 3), "e", "i", "w")
    bevel(c, m_rect(6, 1, 4, 2), "b", "n", "t")
    c.set(5, 9, "w")
    c.set(5, 10, "w")
    c.set(6, 7, "w")
    return finish(c)


def bowl(surface, light, dark, extras=()):
    c = icon()
    bevel(c, m_poly([(1, 8), (15, 8), (13, 13), (10, 15), (6, 15), (3, 13)]), "b", "n", "t")
    c.hline(2, 13, 8, "t")
    paint(c, m_ellipse(8, 8, 6.5, 1.8), surface)
    c.set(5, 8, light)
    c.set(6, 7, light)
    c.set(11, 8, dark)
    for x, y, ch in extras:
        c.set(x, y, ch)
    c = finish(c)
    for x, y in ((5, 4), (6, 3), (5, 2), (9, 5), (10, 4), (9, 3), (10, 2)):
        c.set(x, y, "i")
    return c


def bottle(liquid, light, dark, label, label_mark, glass="C", neck=True):
    c = icon()
    body = m_poly([(4, 6), (6, 4.5), (10, 4.5), (12, 6), (12, 15), (4, 15)])
    paint(c, body, glass)
    for (x, y) in body:
        if y >= 7:
            c.set(x, y, liquid if x < 10 else dark)
    for y in range(7, 15):
        c.set(5, y, light)
    bevel(c, m_rect(7, 1, 2, 4), "e", "i", "w")
    c.rect(7, 0, 2, 1, "n")
    bevel(c, m_rect(5, 9, 6, 4), "e", "i", "w")
    c.rect(7, 10, 2, 2, label_mark)
    c.set(7, 10, label)
    return finish(c)


def wine(label):
    c = icon()
    body = m_poly([(4.5, 7), (6, 5), (10, 5), (11.5, 7), (11.5, 15), (4.5, 15)])
    bevel(c, body, "F", "G", "g")
    bevel(c, m_rect(7, 0, 2, 6), "F", "G", "g")
    c.rect(7, 0, 2, 1, "R")
    bevel(c, m_rect(5, 9, 6, 4), "t", "s", "w")
    c.rect(7, 10, 2, 2, label)
    c.set(5, 7, "l")
    return finish(c)


def rice_wine():
    c = icon()
    c.shade(8, 10.5, 5.5, 4.8, "eiw", dither=False)
    bevel(c, m_rect(6, 2, 4, 5), "e", "i", "w")
    c.hline(6, 9, 5, "b")
    c.set(10, 6, "n")
    c.set(11, 7, "n")
    for (x, y) in m_curve([(4, 10), (8, 13), (12, 10)], 1, 12):
        c.set(x, y, "B")
    c.set(8, 10, "c")
    c.rect(7, 1, 2, 1, "r")
    return finish(c)


def jam():
    c = icon()
    bevel(c, m_rect(3, 6, 10, 9), "R", "r", "p")
    c.set(4, 8, "w")
    c.set(4, 9, "w")
    bevel(c, m_rect(3, 5, 10, 1), "e", "i", "w")
    cloth = m_poly([(2, 5), (14, 5), (12.5, 1.5), (3.5, 1.5)])
    for (x, y) in cloth:
        c.set(x, y, "w" if (x // 2 + y // 2) % 2 else "r")
    c.hline(3, 12, 5, "n")
    bevel(c, m_rect(5, 9, 6, 4), "t", "s", "w")
    c.set(7, 10, "r")
    c.set(8, 11, "R")
    return finish(c)


PRODUCTS = [
    ("TomatoSoup", lambda: bowl("r", "p", "R")),
    ("VegetableStew", lambda: bowl("n", "t", "b", ((5, 8, "o"), (8, 7, "g"), (10, 8, "s"), (7, 9, "O")))),
    ("PumpkinSoup", lambda: bowl("o", "O", "q", ((8, 7, "g"),))),
    ("FishStew", lambda: bowl("s", "w", "t", ((8, 7, "c"), (9, 6, "c"), (10, 5, "B"), (6, 8, "o")))),
    ("AppleJuice", lambda: bottle("Y", "A", "u", "p", "r")),
    ("MangoJuice", lambda: bottle("O", "A", "o", "A", "Y")),
    ("OrangeJuice", lambda: bottle("o", "O", "q", "O", "o")),
    ("PeachWine", lambda: wine("p")),
    ("RiceWine", rice_wine),
    ("BerryJam", jam),
]


def build(w):
    build_tools(w)
    w.comment("Crops as harvested, and tree fruit.")
    for name, fn in CROPS + FRUITS:
        w.sprite("item/" + name, fn())
    w.comment("Seed packets: the band colour and the small picture tell the crop.")
    for name, _ in CROPS:
        w.sprite("item/%sSeeds" % name, packet(name))
    w.sprite("item/Fertilizer", fertilizer())
    w.comment("Fish.")
    for name, fn in FISH:
        w.sprite("item/" + name, fn())
    w.comment("Ores, wood and baits.")
    w.sprite("item/Stone", chunk("Kmei"))
    w.sprite("item/Coal", chunk("kKm", nuggets=[(5, 7, "m", "e", "K"), (10, 10, "m", "e", "K")], edge="k"))
    w.sprite("item/CopperOre", chunk("Kme", nuggets=nuggets("o", "O", "q")))
    w.sprite("item/SilverOre", chunk("Kme", nuggets=nuggets("w", "w", "Z")))
    w.sprite("item/GoldOre", chunk("Kme", nuggets=nuggets("Y", "A", "u")))
    w.sprite("item/Wood", wood())
    w.sprite("item/WormBait", worm_bait())
    w.sprite("item/MaggotBait", tin(maggots))
    w.sprite("item/PasteBait", tin(paste))
    w.comment("Things to place, and the energy potion.")
    w.sprite("item/Torch", torch_item())
    w.sprite("item/StorageBox", storage_box())
    w.sprite("item/Cauldron", cauldron_item())
    w.sprite("item/BrewingBarrel", barrel_item())
    w.sprite("item/FishTrap", fish_trap_item())
    w.sprite("item/EnergyPotion", potion())
    w.comment("Cauldron and barrel products.")
    for name, fn in PRODUCTS:
        w.sprite("item/" + name, fn())

"""The market's people and wares: the three sellers as they stand behind their counters, the bags of
the bag table and the table itself, laid with a cloth.

A seller is drawn from the waist up with the pivot at the bottom middle; the stall's counter hides the
lower rows, so the seller reads as standing behind it. A bag lies on the table: its picture stands on twelve clear rows, so the bag, placed a little in front
of the table to draw over it, shows on the table top."""
from draw import Canvas, bevel, m_ellipse, m_poly, m_rect, paint

# Each seller: (headwear, shirt, apron or vest) as ramps dark, mid, light.
SELLERS = {
    "herbalist": {"hat": ("G", "g", "l"), "shirt": ("e", "i", "w"), "apron": ("G", "g", "l"), "hair": "n"},
    "smith": {"hat": None, "shirt": ("K", "m", "e"), "apron": ("d", "b", "n"), "hair": "d"},
    "trader": {"hat": ("b", "n", "t"), "shirt": ("e", "i", "w"), "apron": ("N", "B", "c"), "hair": "b"},
}

BAGS = {"blue": ("N", "B", "c"), "green": ("G", "g", "l"), "purple": ("k", "P", "v")}


def seller(kind):
    look = SELLERS[kind]
    c = Canvas(16, 20)
    shirt, apron = look["shirt"], look["apron"]
    # body: shoulders and arms, with the apron or vest down the front
    bevel(c, m_poly([(2, 20), (2, 14), (4, 11), (12, 11), (14, 14), (14, 20)]), *shirt)
    bevel(c, m_rect(5, 13, 6, 7), *apron)
    c.vline(4, 14, 19, shirt[0])
    c.vline(11, 14, 19, shirt[0])
    c.rect(7, 10, 3, 1, "H")  # neck
    # head
    bevel(c, m_ellipse(8, 6.5, 3.6, 3.6), "H", "h", "h")
    c.vline(4, 4, 8, look["hair"])
    c.vline(12, 4, 8, look["hair"])
    c.set(6, 6, "k")
    c.set(10, 6, "k")
    c.set(5, 8, "p")
    c.set(11, 8, "p")
    c.hline(7, 9, 9, "H")
    if kind == "herbalist":  # a headscarf with its knot at the side
        bevel(c, m_poly([(4, 5), (5, 2), (11, 2), (12, 5)]), *look["hat"])
        paint(c, m_rect(12, 4, 2, 2), look["hat"][1])
    elif kind == "smith":  # short hair, a beard and a sooty cheek
        c.hline(5, 11, 2, look["hair"])
        c.hline(4, 12, 3, look["hair"])
        paint(c, m_poly([(5, 8), (11, 8), (10, 11), (6, 11)]), "b")
        c.set(8, 9, "h")
        c.set(5, 7, "m")
    else:  # a wide brimmed hat with a red band
        bevel(c, m_rect(5, 0, 7, 3), *look["hat"])
        c.hline(5, 11, 2, "r")
        bevel(c, m_rect(2, 3, 13, 2), *look["hat"])
    c.outline()
    return c


def bag(colours):
    c = Canvas(12, 12)
    dark, mid, light = colours
    bevel(c, m_poly([(1, 10), (1, 7), (3, 4), (9, 4), (11, 7), (11, 10)]), dark, mid, light)
    bevel(c, m_rect(4, 1, 4, 3), dark, mid, light)
    c.hline(3, 8, 4, "u")  # the cord
    c.set(6, 5, "Y")
    c.outline()
    lifted = Canvas(12, 24)
    lifted.blit(c, 0, 0)
    return lifted


def bagtable():
    c = Canvas(32, 24)
    # the cloth hangs over the front of the table top
    bevel(c, m_rect(1, 4, 30, 9), "R", "r", "p")
    for x in range(2, 30, 3):
        c.set(x, 12, "R")
    for x in range(4, 29, 8):
        c.vline(x, 6, 11, "R")
    for x in (3, 27):
        bevel(c, m_rect(x, 13, 2, 8), "d", "b", "n")
    c.outline()
    return c


def build(w):
    w.comment("The sellers behind their counters, from the waist up.")
    for kind in SELLERS:
        w.sprite("market/seller_" + kind, seller(kind), pivot="bottom")
    w.comment("The bag table with its cloth, and the bags it offers.")
    w.sprite("market/bagtable", bagtable(), pivot=(16, 8))
    for name, colours in BAGS.items():
        w.sprite("market/bag_" + name, bag(colours), pivot="bottom")

"""Things standing in the world: rocks, fish traps, placed equipment, furniture, the well, the selling
crate, signs, the market stalls and the farm house.

Pivots: an object standing on cells has its pivot at the centre of its bottom cell row, (w/2, 8),
so placing it at a cell centre puts its foot on that cell; one-cell flat things are centred."""
from draw import Canvas, art, bevel, facet_edges, facets, m_ellipse, m_poly, m_rect, paint, rng
import gen_items as items

STAND = "stand"  # pivot (w/2, 8)


# ---- rocks -------------------------------------------------------------------------------------------

ORES = {
    "stone": None,
    "copper": ("o", "O", "q"),
    "silver": ("i", "w", "e"),
    "gold": ("Y", "A", "u"),
}


def rock(grade, hard=False, look=0):
    c = Canvas(16, 16)
    r = rng(look * 13 + len(grade) + (50 if hard else 0))
    if hard:
        shape = m_poly([(0.5, 14), (1, 8), (3, 4), (7, 1.5), (11, 2), (14.5, 5), (15.5, 10), (15, 15), (1, 15.5)])
        ramp = "kKme"
        seeds = [(4, 5), (9, 4), (13, 8), (5, 11), (10, 12), (2, 9)]
    else:
        shape = m_poly([(1.5, 14), (2, 9), (4.5, 5.5 + look), (8, 4 + look % 2), (12, 5), (14.5, 9), (14.5, 14),
                        (8, 15.5)])
        ramp = "Kmei"
        seeds = [(5, 7 + look), (10, 6), (12, 11), (5, 12), (8, 10 - look)]
    for (x, y) in m_ellipse(8, 14.5, 7.5, 1.6):
        c.set(x, y, ";")
    c.shade(8, 9, 8, 7, ramp, dither=False, mask=lambda x, y: (x, y) in shape)
    facet_edges(c, shape, facets(seeds, 16, 16), "k" if hard else "K", "e" if not hard else "m")
    ore = ORES[grade]
    if ore:
        a, b, d = ore
        spots = [(4, 8), (9, 6), (11, 11), (6, 12)] if not hard else [(3, 7), (8, 4), (12, 7), (6, 11), (10, 12)]
        for (x, y) in spots[: 3 if not hard else 5]:
            x += r.randrange(-1, 2)
            c.set(x, y, b)
            c.set(x + 1, y, a)
            c.set(x, y + 1, a)
            c.set(x + 1, y + 1, d)
            if hard:
                c.set(x + 2, y + 1, a)
    if hard:
        c.line(5, 5, 7, 9, "k")
        c.line(7, 9, 6, 12, "k")
    c.outline()
    return c


def rubble(grade):
    c = Canvas(16, 16)
    for (x, y) in m_ellipse(8, 13.5, 6.5, 1.4):
        c.set(x, y, ";")
    for x, y, rr in ((5, 11, 2.2), (10, 12, 1.8), (8, 9, 1.5), (12, 9.5, 1.2), (3.5, 13, 1.2)):
        c.shade(x, y, rr, rr * 0.85, "Kmei", dither=False)
    ore = ORES[grade]
    if ore:
        c.set(8, 9, ore[1])
        c.set(5, 11, ore[0])
    c.outline()
    return c


# ---- fish traps: the trap sits in the water at a spot on the pier -----------------------------------

def trap(state):
    c = Canvas(16, 16)
    ring = m_ellipse(8, 12, 7, 2.6)
    paint(c, ring, "c")
    paint(c, m_ellipse(8, 12, 5.5, 1.6), "B")
    items.fish_trap(c, 1, -2)
    c = c.crop(0, 0, 16, 16)
    if state.startswith("baited"):
        # the bait in the funnel's mouth, each its own shape, and a float in its colour beside the trap
        bait, float_top = {
            "baited": (((8, 8, "p"), (9, 8, "p"), (10, 8, "r")), "w"),
            "baited_worm": (((7, 9, "p"), (8, 8, "p"), (9, 9, "p"), (10, 8, "p"), (11, 7, "r")), "r"),
            "baited_maggot": (((7, 8, "w"), (8, 9, "s"), (9, 8, "w"), (10, 9, "s"), (11, 8, "w")), "w"),
            "baited_paste": (((8, 8, "t"), (9, 8, "s"), (10, 8, "t"), (8, 9, "n"), (9, 9, "t"), (10, 9, "n")), "O"),
        }[state]
        for x, y, ch in bait:
            c.set(x, y, ch)
        c.set(14, 12, "r")
        c.set(14, 11, float_top)
    if state == "full":
        # a fish caught in the funnel: its head in the mouth, its tail flicking out over the rim
        for x, y, ch in ((6, 8, "i"), (7, 8, "w"), (8, 8, "i"), (9, 8, "e"), (10, 7, "e"), (10, 9, "e"),
                         (11, 6, "i"), (11, 10, "i"), (6, 7, "e"), (7, 7, "i")):
            c.set(x, y, ch)
        c.set(6, 8, "k")  # its eye
        for x, y in ((1, 7), (14, 6), (2, 5), (15, 8), (0, 9)):
            c.set(x, y, "C")
    c.outline()
    if state == "full":
        for x, y in ((13, 2), (3, 1)):
            c.set(x, y, "C")  # splashes of the struggling catch
    return c


def trap_spot():
    """Where a trap can go, shown while the player is on the pier: a faint ring on the water."""
    c = Canvas(16, 16)
    for (x, y) in m_ellipse(8, 10, 6.5, 3):
        if (x, y) not in m_ellipse(8, 10, 5.5, 2.1):
            c.set(x, y, "C" if (x + y) % 2 else ".")
    return c


# ---- placed equipment ------------------------------------------------------------------------------

def torch(lit):
    c = Canvas(16, 24)
    bevel(c, m_rect(7, 9, 2, 13), "b", "n", "t")
    bevel(c, m_rect(6, 7, 4, 3), "d", "b", "n")
    c.hline(6, 9, 9, "d")
    for (x, y) in m_ellipse(8, 22, 3, 1):
        c.set(x, y, ";")
    if lit:
        paint(c, m_poly([(5, 7), (11, 7), (10.5, 3), (8.5, -0.5), (6.5, 2), (5.5, 4)]), "r")
        paint(c, m_poly([(6, 7), (10, 7), (9.5, 4), (8.5, 1.5), (7, 4)]), "o")
        paint(c, m_poly([(7, 7), (9, 7), (9, 5), (8.3, 3), (7.5, 5)]), "Y")
        c.set(8, 6, "A")
    else:
        c.set(7, 6, "d")
        c.set(8, 6, "K")
        c.set(8, 5, "m")
    c.outline()
    if lit:
        c.set(11, 1, "O")
        c.set(4, 2, "Y")
    return c


def torch_flame(frame):
    """The flame alone, drawn over the unlit torch while it burns: four frames swaying left and right."""
    c = Canvas(16, 24)
    sway = (0, 0.6, 0, -0.6)[frame]
    tip = (-0.5, 0.3, 0.8, 0.2)[frame]
    paint(c, m_poly([(5, 7), (11, 7), (10.5, 3), (8.5 + sway, tip), (6.5, 2), (5.5, 4)]), "r")
    paint(c, m_poly([(6, 7), (10, 7), (9.5, 4), (8.5 + sway, 1.5 + tip), (7, 4)]), "o")
    paint(c, m_poly([(7, 7), (9, 7), (9, 5), (8.3 + sway / 2, 3 + tip), (7.5, 5)]), "Y")
    c.set(8, 6, "A")
    c.outline()
    sparks = ((11, 1), (4, 2), (10, 0), (5, 1))
    c.set(*sparks[frame], "O")
    c.set(*sparks[(frame + 2) % 4], "Y")
    return c


def storagebox():
    c = Canvas(16, 16)
    for (x, y) in m_ellipse(8, 14.5, 7.5, 1.5):
        c.set(x, y, ";")
    items.chest(c, 1, 2, 14, 12)
    c.outline()
    return c


def cauldron(state, frame=0):
    """Idle (empty and cold), busy (a green brew on a fire, bubbles rising) or done (a violet brew
    with a sparkle). The busy and done frames are its working and finished animations."""
    c = Canvas(16, 24)
    for (x, y) in m_ellipse(8, 22, 7, 1.5):
        c.set(x, y, ";")
    brew = {"idle": ("K", "m"), "busy": ("l", "y"), "done": ("v", "w")}[state]
    items.cauldron(c, brew[0], brew[1], ox=0, oy=7)
    if state == "busy":
        # the fire under the pot flickers: its flames trade places from frame to frame
        flames = ("r", "o", "Y", "o")
        for i, x in enumerate(range(5, 11)):
            c.set(x, 22 if (i + frame) % 2 == 0 else 21, flames[(i + frame) % 4])
    c.outline()
    if state == "busy":
        # bubbles rise from the brew, each two pixels a frame, and burst at the top
        for x, y0 in ((6, 9), (9, 7), (7, 4), (10, 3)):
            y = y0 - 2 * frame
            if y >= 1:
                c.set(x, y, "y")
    if state == "done":
        for x, y in ((4, 8), (12, 6), (8, 3)):
            c.set(x, y, "w")
        sparkle(c, 8, 3, big=frame == 0)
    return c


def sparkle(c, x, y, big):
    """A twinkle over finished work: a cross, or its bright heart alone."""
    c.set(x, y - 1, "A")
    if big:
        for dx, dy in ((-1, 0), (1, 0), (0, 1), (0, -2), (-2, 0), (2, 0)):
            c.set(x + dx, y - 1 + dy, "A")
    c.set(x, y - 1, "w" if big else "A")


def barrel(state, frame=0):
    """Idle, busy (fermenting: bubbles rise from the bung and a drop gathers at the tap) or done
    (a sparkle over the lid). The busy and done frames are its working and finished animations."""
    c = Canvas(16, 24)
    for (x, y) in m_ellipse(8, 22.5, 7, 1.5):
        c.set(x, y, ";")
    items.barrel(c, ox=0, oy=7)
    c.outline()
    if state == "busy":
        for x, y0 in ((6, 5), (9, 3), (7, 1)):
            y = y0 - frame
            if y >= 0:
                c.set(x, y, "i")
        c.set(8, 18 + frame // 2, "C")
    if state == "done":
        sparkle(c, 8, 3, big=frame == 0)
        c.set(8, 2, "Y")
        c.set(4, 4, "w")
        c.set(12, 3, "w")
    return c


# ---- furniture and farm things -----------------------------------------------------------------------

def bed():
    c = Canvas(16, 32)
    bevel(c, m_rect(0, 1, 16, 30), "d", "b", "n")
    bevel(c, m_rect(1, 3, 14, 6), "e", "i", "w")
    for y in range(10, 29):
        for x in range(1, 15):
            patch = ((x - 1) // 4 + (y - 10) // 4) % 2
            c.set(x, y, "r" if patch else "p")
    c.hline(1, 14, 10, "w")
    c.hline(1, 14, 11, "i")
    c.vline(14, 12, 28, "R")
    c.hline(1, 14, 28, "R")
    c.hline(0, 15, 0, "t")
    c.rect(0, 29, 2, 3, "b")
    c.rect(14, 29, 2, 3, "d")
    c.outline()
    return c


def table():
    c = Canvas(32, 24)
    bevel(c, m_rect(1, 4, 30, 10), "b", "n", "t")
    c.hline(1, 30, 13, "d")
    c.hline(1, 30, 12, "b")
    for x in (3, 27):
        bevel(c, m_rect(x, 14, 2, 7), "d", "b", "n")
    for x in range(4, 29, 6):
        c.set(x, 8, "b")
    # a jug and a plate on the table
    bevel(c, m_ellipse(10, 8, 3.5, 1.6), "e", "i", "w")
    c.set(10, 8, "r")
    c.set(11, 8, "r")
    bevel(c, m_rect(20, 3, 4, 6), "B", "c", "C")
    c.set(24, 5, "B")
    c.outline()
    return c


def well():
    c = Canvas(32, 32)
    wall = m_rect(5, 16, 22, 12)
    for (x, y) in wall:
        row = (y - 16) // 3
        brick = ((x - 5 + (2 if row % 2 else 0)) // 4) % 2
        c.set(x, y, "m" if brick else "e")
        if (y - 16) % 3 == 2:
            c.set(x, y, "K")
        elif (x - 5 + (2 if row % 2 else 0)) % 4 == 3:
            c.set(x, y, "K")
    paint(c, m_ellipse(16, 16, 11, 3), "i")
    paint(c, m_ellipse(16, 16.3, 9, 2), "N")
    c.set(13, 16, "B")
    c.set(14, 16, "c")
    for x in (6, 25):
        bevel(c, m_rect(x, 4, 2, 13), "d", "b", "n")
    roof = m_poly([(2, 7), (16, 0), (30, 7), (28, 8.5), (4, 8.5)])
    for (x, y) in roof:
        c.set(x, y, "r" if (x + y) % 4 else "R")
    c.hline(3, 28, 8, "R")
    c.line(4, 7, 16, 1, "p")
    c.hline(8, 23, 10, "n")
    c.line(16, 10, 16, 14, "e")
    bevel(c, m_rect(15, 13, 3, 3), "b", "n", "t")
    c.outline()
    return c


def sellingcrate():
    c = Canvas(16, 20)
    # produce peeking out of the top
    for x, y, rr, ramp in ((5, 6, 2.2, "Rrp"), (9, 5.5, 2, "qoO"), (12, 7, 1.8, "Ggl")):
        c.shade(x, y, rr, rr, ramp, dither=False)
    bevel(c, m_rect(1, 7, 14, 11), "b", "n", "t")
    for y in (10, 14):
        c.hline(1, 14, y, "b")
    c.vline(2, 7, 17, "t")
    c.vline(13, 7, 17, "b")
    c.hline(1, 14, 7, "t")
    # a coin sign on the front
    c.shade(8, 12.5, 2.3, 2.3, "uYA", dither=False)
    c.set(8, 12, "u")
    c.outline()
    return c


def sign(board):
    c = Canvas(16, 24)
    bevel(c, m_rect(7, 9, 2, 13), "b", "n", "t")
    board(c)
    c.outline()
    return c


def fishsign():
    def board(c):
        bevel(c, m_rect(1, 3, 14, 8), "b", "n", "t")
        fish = art("""
        ....cc..
        c.cccCc.
        ccccccBc
        c.cBBB..
        """)
        c.blit(fish, 4, 5)
        c.set(10, 6, "k")
    return sign(board)


def signpost():
    def board(c):
        bevel(c, m_poly([(1, 3), (12, 3), (15, 6.5), (12, 10), (1, 10)]), "b", "n", "t")
        c.hline(3, 10, 6, "b")
        c.hline(3, 8, 8, "b")
    return sign(board)


# The look of each place on the signposts at the farm's gates: a fir of the forest, a rock of the
# quarry with a pick leaning on it, a striped awning of the market.
PLACE_ICONS = {
    "forest": """
    ...G...
    ..GgG..
    ..Ggl..
    .GggGl.
    .GgglG.
    GgggggG
    ...k...
    """,
    "quarry": """
    .....u.
    ..mme.u
    .mmeei.
    mKmmeed
    KKmmme.
    .KKKK..
    .......
    """,
    "market": """
    rwrwrwr
    rwrwrwr
    RRRRRRR
    .n...n.
    .nYrcn.
    tttttt.
    .......
    """,
}


def place_signpost(place, way):
    """A signpost whose board points `way` ("east", "west"; "south" gets a square board with an arrow
    down) and carries the look of the place it leads to."""
    def board(c):
        shapes = {
            "east": [(1, 2), (12, 2), (15, 6.5), (12, 11), (1, 11)],
            "west": [(15, 2), (4, 2), (1, 6.5), (4, 11), (15, 11)],
            "south": [(1, 2), (15, 2), (15, 11), (1, 11)],
        }
        bevel(c, m_poly(shapes[way]), "b", "n", "t")
        icon = art(PLACE_ICONS[place])
        c.blit(icon, {"east": 3, "west": 6, "south": 2}[way], 3)
        if way == "south":
            c.vline(11, 3, 6, "d")
            for i in range(3):
                c.hline(9 + i, 13 - i, 7 + i, "d")
    return sign(board)


def exit_arrow(way):
    """The chevrons of an exit with no door, turned to point the way out; bright, so the way out reads
    on any ground."""
    down = teleport().replace({"1": "w", "2": "d"})
    if way == "south":
        return down
    east = Canvas(16, 16)
    for y in range(16):
        for x in range(16):
            east.set(y, x, down.get(x, y))
    return east if way == "east" else east.mirror()


def door():
    c = Canvas(16, 16)
    bevel(c, m_rect(1, 0, 14, 16), "d", "b", "n")
    for x in (4, 8, 12):
        c.vline(x, 1, 15, "d")
    c.hline(1, 14, 0, "t")
    c.set(11, 8, "Y")
    c.set(11, 9, "u")
    c.outline(colour="k")
    return c


def teleport():
    """A soft chevron on the ground pointing the way on."""
    c = Canvas(16, 16)
    for k, y0 in enumerate((3, 8)):
        for i in range(6):
            c.set(2 + i, y0 + i // 2 + 0, "1")
            c.set(13 - i, y0 + i // 2 + 0, "1")
        for i in range(5):
            c.set(3 + i, y0 + (i + 1) // 2 + 1, "2")
            c.set(12 - i, y0 + (i + 1) // 2 + 1, "2")
    return c


# ---- market stalls -----------------------------------------------------------------------------------

STALLS = {
    "herbalist": ("G", "g", "w"),
    "smith": ("K", "m", "O"),
    "trader": ("B", "c", "w"),
}


def stall(kind):
    c = Canvas(48, 48)
    dark, mid, stripe = STALLS[kind]
    for x in (3, 43):
        bevel(c, m_rect(x, 12, 2, 32), "d", "b", "n")
    # counter
    bevel(c, m_rect(1, 30, 46, 14), "b", "n", "t")
    for y in (34, 39):
        c.hline(2, 45, y, "b")
    c.hline(1, 46, 30, "t")
    c.hline(1, 46, 31, "s")
    # awning with stripes and a scalloped edge
    awning = m_poly([(0, 14), (4, 3), (44, 3), (48, 14)])
    for (x, y) in awning:
        c.set(x, y, mid if (x // 4) % 2 else stripe)
    for x in range(0, 48):
        c.set(x, 14, dark if (x // 4) % 2 else mid)
        if x % 4 in (1, 2):
            c.set(x, 15, dark if (x // 4) % 2 else mid)
    c.hline(4, 43, 3, stripe)
    goods(c, kind)
    c.outline()
    return c


def goods(c, kind):
    if kind == "herbalist":
        for x, ramp in ((8, "Ggl"), (15, "Ggly"), (33, "Ggl")):
            c.shade(x, 27, 3, 2.5, ramp, dither=False)
        for x in (20, 25):
            bevel(c, m_rect(x, 24, 3, 6), "P", "v", "w")
            c.rect(x, 23, 3, 1, "n")
        bevel(c, m_rect(38, 25, 6, 5), "t", "s", "w")
        c.set(40, 27, "r")
    elif kind == "smith":
        anvil = m_poly([(17, 23), (31, 23), (29, 26), (26, 26), (27, 30), (21, 30), (22, 26), (19, 26)])
        bevel(c, anvil, "k", "K", "m", "e")
        c.line(6, 29, 11, 22, "n")
        bevel(c, m_rect(10, 20, 4, 3), "K", "m", "e")
        c.line(36, 29, 41, 21, "n")
        paint(c, m_poly([(39, 21), (43, 20), (44, 24), (41, 24)]), "e")
    else:
        for x, y in ((6, 22), (14, 24)):
            bevel(c, m_rect(x, y, 7, 30 - y), "b", "n", "t")
            c.hline(x, x + 6, y + 2, "b")
        for x, ramp in ((26, "Rrp"), (31, "qoO"), (36, "uYA")):
            c.shade(x, 27.5, 2.3, 2.3, ramp, dither=False)
        c.line(41, 29, 43, 22, "n")
        c.set(44, 21, "Y")
        c.set(43, 20, "r")


def bagtable():
    c = table()
    for x, y, ramp in ((5, 4, ("b", "n", "t")), (13, 3, ("G", "g", "l")), (22, 2, ("B", "c", "C"))):
        bevel(c, m_poly([(x, y + 6), (x + 1, y + 1), (x + 6, y + 1), (x + 7, y + 6)]), *ramp)
        c.hline(x + 2, x + 5, y, ramp[0])
        c.set(x + 3, y + 3, "Y")
    c.outline()
    return c


# ---- the farm house front ----------------------------------------------------------------------------

def house():
    """Five cells wide and four high: a wooden cottage with a red roof and the door in the middle."""
    c = Canvas(80, 64)
    for (x, y) in m_ellipse(40, 62.5, 38, 2.2):
        c.set(x, y, ";")
    # walls
    for y in range(26, 62):
        for x in range(4, 76):
            board = (x - 4) % 6
            c.set(x, y, "t" if board == 0 else ("b" if board == 5 else "n"))
    c.hline(4, 75, 61, "d")
    c.hline(4, 75, 60, "b")
    for x in (4, 75):
        c.vline(x, 26, 61, "b")
    # roof: shingles, lit on the left, with a ridge and an overhang
    roof = m_poly([(0, 28), (12, 2), (68, 2), (80, 28)])
    for (x, y) in roof:
        row = (y - 2) // 4
        off = 0 if row % 2 == 0 else 3
        edge = (y - 2) % 4 == 3 or (x + off) % 6 == 0
        c.set(x, y, "R" if edge else ("p" if x < 30 and (y - 2) % 4 == 0 else "r"))
    c.hline(12, 67, 2, "p")
    c.hline(11, 68, 1, "R")
    c.hline(0, 79, 28, "R")
    c.hline(1, 78, 29, "d")
    # chimney
    bevel(c, m_rect(56, 0, 6, 8), "K", "m", "e")
    c.hline(55, 62, 0, "K")
    # windows either side
    for wx in (12, 56):
        bevel(c, m_rect(wx, 36, 12, 10), "d", "b", "n")
        bevel(c, m_rect(wx + 1, 37, 10, 8), "B", "c", "C")
        c.vline(wx + 6, 37, 44, "n")
        c.hline(wx + 1, wx + 10, 40, "n")
        c.set(wx + 2, 38, "w")
        c.hline(wx - 1, wx + 12, 46, "t")
        c.hline(wx - 1, wx + 12, 47, "b")
        # flower box
        for i, col in enumerate("rYprYvrYprYv"[:12]):
            c.set(wx + i, 48, "g" if i % 2 else col)
        c.hline(wx, wx + 11, 49, "b")
    # door in the bottom middle cell (x 32..47, y 48..63)
    bevel(c, m_rect(33, 44, 14, 18), "d", "b", "n")
    c.hline(32, 47, 43, "t")
    c.vline(32, 43, 61, "t")
    c.vline(47, 43, 61, "b")
    for x in (37, 42):
        c.vline(x, 45, 61, "d")
    c.set(44, 53, "Y")
    c.set(44, 54, "u")
    c.rect(34, 62, 12, 2, "m")
    c.hline(34, 45, 62, "e")
    c.outline()
    return c


def snowed(c, roof_rows):
    """Winter: snow on every upward-facing edge within the given rows (the roof)."""
    out = c.copy()
    for y in range(roof_rows[0], roof_rows[1]):
        for x in range(c.w):
            here, above = c.get(x, y), c.get(x, y - 1)
            if here not in ".;" and (above in ".;" or (above in "Rk" and here in "rpR")):
                out.set(x, y, "w")
                if c.get(x, y + 1) not in ".;":
                    out.set(x, y + 1, "x")
    return out


def build(w):
    w.comment("Soft see-through colours of this sheet.")
    w.raw("color 1 #f7f3e6b0  soft white")
    w.raw("color 2 #24142c50  soft shadow")
    w.comment("Rocks: four grades, each normal (three looks), hard, and broken rubble.")
    for grade in ORES:
        w.sprite("rock/%s/normal" % grade, rock(grade))
        w.sprite("rock/%s/normal#1" % grade, rock(grade, look=1))
        w.sprite("rock/%s/normal#2" % grade, rock(grade, look=2).mirror())
        w.sprite("rock/%s/hard" % grade, rock(grade, hard=True))
        w.sprite("rock/%s/broken" % grade, rubble(grade))
    w.comment("Fish traps at the pier: spot (free, shown while on the pier), empty (no bait), baited, full.")
    w.sprite("fishtrap/spot", trap_spot())
    for state in ("empty", "baited", "baited_paste", "baited_maggot", "baited_worm", "full"):
        w.sprite("fishtrap/" + state, trap(state))
    w.comment("Placed equipment.")
    w.sprite("object/torch_off", torch(False), pivot=(8, 8))
    w.sprite("object/torch_on", torch(True), pivot=(8, 8))
    w.sprite("object/storagebox", storagebox())
    for state in ("idle", "busy", "done"):
        w.sprite("object/cauldron_" + state, cauldron(state), pivot=(8, 8))
    for state in ("idle", "busy", "done"):
        w.sprite("object/barrel_" + state, barrel(state), pivot=(8, 8))
    w.comment("Their animations (assets/animations/equipment.json): free, working and done, and the\n"
              "torch's flame, drawn over the unlit torch while it burns.")
    for kind, draw in (("cauldron", cauldron), ("barrel", barrel)):
        for state, frames in (("idle", 1), ("busy", 4), ("done", 2)):
            for frame in range(frames):
                w.sprite("object/%s_%s/%d" % (kind, state, frame), draw(state, frame), pivot=(8, 8))
    for frame in range(4):
        # drawn one pixel nearer the viewer than its torch, so it sorts over it: the pivot makes up for it
        w.sprite("object/torch_flame/%d" % frame, torch_flame(frame), pivot=(8, 7))
    w.comment("Furniture and farm things.")
    w.sprite("object/bed", bed(), pivot=(8, 8))
    w.sprite("object/table", table(), pivot=(16, 8))
    w.sprite("object/well", well(), pivot=(16, 8))
    w.sprite("object/sellingcrate", sellingcrate(), pivot=(8, 8))
    w.sprite("object/fishsign", fishsign(), pivot=(8, 8))
    w.sprite("object/signpost", signpost(), pivot=(8, 8))
    w.sprite("object/door", door())
    w.sprite("object/teleport", teleport())
    w.comment("The farm's gates: signposts with the look of the place beyond, arrows on the ground.")
    for place, way in (("forest", "east"), ("quarry", "west"), ("market", "south")):
        w.sprite("object/signpost_" + place, place_signpost(place, way), pivot=(8, 8))
    for way in ("east", "west", "south"):
        w.sprite("object/exit_" + way, exit_arrow(way))
    w.comment("The market.")
    for kind in STALLS:
        w.sprite("object/stall_" + kind, stall(kind), pivot=(24, 8))
    w.sprite("object/bagtable", bagtable(), pivot=(16, 8))
    w.comment("The farm house front: 5x4 cells, the pivot is the centre of the door cell.")
    w.sprite("object/house", house(), pivot=(40, 8))
    w.comment("Winter looks of the buildings: snow on the roofs.")
    w.sprite("object/house@winter", snowed(house(), (0, 30)), pivot=(40, 8))
    w.sprite("object/well@winter", snowed(well(), (0, 9)), pivot=(16, 8))
    for kind in STALLS:
        w.sprite("object/stall_%s@winter" % kind, snowed(stall(kind), (0, 16)), pivot=(24, 8))

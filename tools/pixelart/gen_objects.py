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


# ---- the farm house's room ---------------------------------------------------------------------------
# The back wall is two cells tall (the tiles house_wall and house_skirting); what hangs on it is drawn
# on a canvas of the wall's full height, 32 pixels, standing on the skirting cell like furniture.

WALL_H = 32
ROOM_FLOOR = (14, 9)  # the room's floor in cells, inside its walls (tools/make_level.py, build_house)


def floor_shadow(c, mask):
    """The soft shadow a thing casts on the floor, only where the thing itself is not."""
    for (x, y) in mask:
        if c.get(x, y) == ".":
            c.set(x, y, ";")


def bed():
    """Head against the wall: turned posts, a carved headboard, a plump pillow, the patchwork quilt
    the sleeping farmer lies under, a folded sheet and a footboard."""
    c = Canvas(16, 32)
    bevel(c, m_rect(0, 4, 16, 25), "d", "b", "n")
    bevel(c, m_rect(1, 1, 14, 7), "d", "b", "n")
    c.hline(3, 12, 3, "d")
    c.hline(3, 12, 4, "t")
    for x in (0, 14):
        bevel(c, m_rect(x, 0, 2, 9), "d", "n", "t")
    bevel(c, m_rect(2, 7, 12, 5), "e", "i", "w")
    c.set(7, 9, "i")
    c.set(8, 9, "e")
    for y in range(12, 28):
        for x in range(1, 15):
            patch = ((x - 1) // 4 + (y - 14) // 4) % 2
            c.set(x, y, "r" if patch else "p")
    c.hline(1, 14, 12, "w")
    c.hline(1, 14, 13, "i")
    for y in range(14, 28, 4):
        c.hline(1, 14, y, "R" if y > 14 else "p")
    c.vline(14, 13, 27, "R")
    c.vline(1, 14, 27, "p")
    bevel(c, m_rect(0, 27, 16, 4), "d", "b", "n")
    c.outline()
    floor_shadow(c, m_rect(2, 31, 14, 1))
    return c


def nightstand():
    """A little bedside table with a drawer, a candle in its holder and a book."""
    c = Canvas(16, 24)
    bevel(c, m_rect(2, 10, 12, 11), "d", "b", "n")
    bevel(c, m_rect(1, 8, 14, 3), "b", "n", "t")
    bevel(c, m_rect(4, 13, 8, 4), "d", "b", "n")
    c.set(8, 15, "Y")
    for x in (3, 12):
        c.vline(x, 21, 22, "d")
    # the candle: a wax stick in a brass holder, its flame
    paint(c, m_rect(4, 7, 5, 1), "u")
    bevel(c, m_rect(5, 3, 3, 4), "i", "w", "w")
    c.set(6, 1, "Y")
    c.set(6, 2, "O")
    c.set(5, 2, "A")
    # a book lying on the top
    bevel(c, m_rect(10, 6, 4, 2), "R", "r", "p")
    c.outline()
    c.set(6, 0, "A")
    floor_shadow(c, m_rect(3, 23, 13, 1) | m_rect(15, 12, 1, 11))
    return c


def plate(c, x, y, rim="w", middle="c"):
    c.hline(x, x + 3, y, rim)
    c.hline(x, x + 3, y + 3, "i")
    c.vline(x, y, y + 3, rim)
    c.vline(x + 3, y, y + 3, "e")
    c.rect(x + 1, y + 1, 2, 2, middle)


def dresser():
    """Two cells wide against the back wall: a rack of plates and cups over a counter, drawers and
    doors below."""
    c = Canvas(32, 40)
    # the rack: back boards, two shelves, plates leaning on them, cups
    bevel(c, m_rect(2, 0, 28, 17), "d", "b", "n")
    paint(c, m_rect(4, 2, 24, 13), "d")
    for y in (8, 14):
        c.hline(3, 28, y, "t")
        c.hline(3, 28, y + 1, "n")
    for x in (5, 10, 15):
        plate(c, x, 3, middle="c" if x != 10 else "r")
    for x, col in ((21, "Y"), (24, "B")):
        bevel(c, m_rect(x, 5, 3, 3), "q" if col == "Y" else "N", col, "w")
    for x, ramp in ((5, ("G", "g", "l")), (9, ("q", "o", "O")), (13, ("P", "v", "v"))):
        bevel(c, m_rect(x, 10, 3, 4), *ramp)  # jars of jam and pickles
        c.hline(x, x + 2, 10, "s")
    for x in (19, 23):
        plate(c, x, 10, middle="B")
    # the counter and the cupboard under it
    bevel(c, m_rect(0, 17, 32, 3), "b", "n", "t")
    bevel(c, m_rect(1, 20, 30, 17), "d", "b", "n")
    for x0 in (3, 17):
        bevel(c, m_rect(x0, 22, 12, 4), "d", "b", "n")
        c.set(x0 + 6, 24, "Y")
        bevel(c, m_rect(x0, 27, 12, 8), "d", "b", "n")
        c.rect(x0 + 2, 29, 8, 4, "b")
        c.set(x0 + (10 if x0 == 3 else 1), 31, "Y")
    for x in (2, 28):
        c.vline(x, 37, 38, "d")
        c.vline(x + 1, 37, 38, "d")
    c.outline()
    floor_shadow(c, m_rect(3, 39, 29, 1) | m_rect(31, 21, 1, 18))
    return c


def hearth():
    """Two cells wide against the back wall: a fieldstone chimney breast with a wooden mantel, a fire
    of logs in the opening, a kettle hanging over it and the hearth stone in front."""
    c = Canvas(32, 48)
    stones = m_rect(5, 0, 22, 21) | m_rect(1, 21, 30, 24)
    r = rng(313)
    for (x, y) in stones:
        c.set(x, y, "m")
    # courses of stones: mortar lines, each stone lit on its top left
    for y in range(0, 45):
        row = y // 4
        for x in range(0, 32):
            if (x, y) not in stones:
                continue
            off = (row * 3) % 6
            if y % 4 == 3 or (x + off) % 6 == 5:
                c.set(x, y, "K")
            elif y % 4 == 0 or (x + off) % 6 == 0:
                c.set(x, y, "e")
            elif r.random() < 0.12:
                c.set(x, y, "i" if r.random() < 0.3 else "e")
    # the mantel with a candle stick and a jar on it
    bevel(c, m_rect(0, 19, 32, 3), "d", "n", "t")
    c.hline(0, 31, 22, "d")
    bevel(c, m_rect(8, 14, 2, 5), "i", "w", "w")
    c.set(8, 13, "O")
    c.set(8, 12, "Y")
    bevel(c, m_rect(20, 15, 4, 4), "q", "o", "O")
    c.hline(20, 23, 15, "s")
    # the opening: soot, the fire on its logs, a kettle on its hook
    opening = m_rect(7, 28, 18, 15) - {(7, 28), (8, 28), (23, 28), (24, 28), (7, 29), (24, 29)}
    paint(c, opening, "k")
    paint(c, m_rect(9, 30, 14, 12), "K")
    paint(c, m_rect(10, 32, 12, 10), "k")
    for (x, y) in m_ellipse(16, 39, 6.5, 4.5):
        if (x, y) in opening:
            c.set(x, y, "r")
    for (x, y) in m_ellipse(16, 39.5, 4.5, 3.5):
        c.set(x, y, "o")
    for (x, y) in m_ellipse(16, 40.5, 2.5, 2.2):
        c.set(x, y, "Y")
    c.set(16, 40, "A")
    c.set(15, 41, "A")
    for (x, y), ch in (((12, 34), "o"), ((19, 33), "r"), ((14, 33), "Y"), ((18, 35), "O")):
        c.set(x, y, ch)
    c.hline(10, 21, 42, "b")
    c.hline(11, 20, 41, "n")
    c.line(11, 42, 21, 40, "b")
    c.vline(16, 30, 31, "m")
    bevel(c, m_rect(13, 31, 6, 4), "k", "K", "m")
    c.set(19, 32, "K")
    # the hearth stone
    bevel(c, m_rect(0, 43, 32, 4), "K", "m", "e")
    c.outline()
    floor_shadow(c, m_rect(2, 47, 30, 1))
    return c


def woodbasket():
    """Split logs for the fire in a wicker basket."""
    c = Canvas(16, 16)
    for i, (x, y) in enumerate(((3, 2), (7, 1), (10, 3), (5, 4))):
        bevel(c, m_rect(x, y, 3, 6), "d", "b", "n")
        c.set(x + 1, y, "t")
        c.set(x + 1, y + 1, "s" if i % 2 else "t")
    bevel(c, m_rect(1, 7, 14, 7), "q", "u", "O")
    for y in (9, 11):
        for x in range(2, 14):
            c.set(x, y, "q" if (x + y) % 3 == 0 else "u")
    c.hline(1, 14, 7, "s")
    c.outline()
    floor_shadow(c, m_rect(3, 15, 13, 1) | m_rect(15, 9, 1, 6))
    return c


def houseplant():
    """A leafy plant in a clay pot."""
    c = Canvas(16, 24)
    for (x, y), rx, ry in (((8, 9), 5.5, 5), ((4.5, 12), 3.5, 3), ((11.5, 11.5), 3.5, 3.2), ((8, 5), 3.5, 3.5)):
        c.shade(x, y, rx, ry, "Ggly", lo=0, hi=3)
    for x, y in ((6, 7), (10, 9), (8, 3), (4, 11)):
        c.set(x, y, "y")
    bevel(c, m_rect(4, 15, 8, 7), "q", "o", "O")
    c.hline(3, 12, 15, "O")
    c.hline(3, 12, 16, "q")
    c.outline()
    floor_shadow(c, m_rect(5, 23, 9, 1) | m_rect(13, 17, 1, 6))
    return c


def chair():
    """A wooden chair seen from its side, facing east: its back on the left."""
    c = Canvas(16, 24)
    bevel(c, m_rect(2, 3, 3, 17), "d", "b", "n")
    for y in (6, 10):
        c.hline(3, 3, y, "d")
    bevel(c, m_rect(2, 12, 11, 3), "b", "n", "t")
    for x in (3, 11):
        bevel(c, m_rect(x, 15, 2, 7), "d", "b", "n")
    c.hline(4, 11, 18, "b")
    c.outline()
    floor_shadow(c, m_rect(4, 23, 11, 1))
    return c


def armchair():
    """A padded armchair seen from behind, turned to the fire: its high back, the arms, short legs."""
    c = Canvas(16, 24)
    bevel(c, m_rect(0, 9, 16, 9), "d", "b", "n")
    bevel(c, m_rect(2, 2, 12, 16), "R", "r", "p")
    for y in range(5, 17, 4):
        c.set(5, y, "R")
        c.set(10, y + 2, "R")
    c.hline(3, 12, 2, "p")
    bevel(c, m_rect(0, 8, 3, 10), "d", "b", "n")
    bevel(c, m_rect(13, 8, 3, 10), "d", "b", "n")
    for x in (1, 13):
        c.vline(x, 18, 20, "d")
        c.vline(x + 1, 18, 20, "d")
    c.outline()
    floor_shadow(c, m_rect(2, 21, 14, 2))
    return c


def hearthrug():
    """A round braided rug before the fire."""
    c = Canvas(32, 20)
    for (x, y) in m_ellipse(16, 10, 16, 10):
        ring = ((x + 0.5 - 16) / 16) ** 2 + ((y + 0.5 - 10) / 10) ** 2
        band = int(ring * 6)
        c.set(x, y, "CcCBcN"[band % 6] if (x + y) % 3 else "wCwcBB"[band % 6])
    return c


def sacks():
    """Two sacks of flour and grain, tied at the neck."""
    c = Canvas(16, 16)
    for cx, cy, rx, ry in ((5, 9.5, 4.5, 5), (11, 10.5, 4, 4.5)):
        c.shade(cx, cy, rx, ry, "bnts", lo=1, hi=3)
    for x, y in ((5, 4), (11, 5)):
        c.set(x, y, "b")
        c.set(x - 1, y - 1, "t")
        c.set(x + 1, y - 1, "t")
    c.set(5, 10, "O")
    c.set(4, 9, "O")
    c.outline()
    floor_shadow(c, m_rect(3, 15, 13, 1))
    return c


def wardrobe():
    """A tall clothes cupboard with two doors, a drawer at the foot and a hat box on top."""
    c = Canvas(16, 40)
    bevel(c, m_rect(1, 8, 14, 29), "d", "b", "n")
    c.hline(0, 15, 8, "t")
    c.hline(0, 15, 9, "n")
    for x0 in (2, 8):
        bevel(c, m_rect(x0, 11, 6, 17), "d", "b", "n")
        c.rect(x0 + 1, 13, 4, 13, "b")
        c.set(x0 + (5 if x0 == 2 else 0), 20, "Y")
    bevel(c, m_rect(2, 29, 12, 6), "d", "b", "n")
    c.set(8, 31, "Y")
    for x in (2, 12):
        c.vline(x, 37, 38, "d")
        c.vline(x + 1, 37, 38, "d")
    bevel(c, m_rect(4, 3, 8, 5), "P", "v", "v")
    c.hline(4, 11, 5, "Y")
    c.outline()
    floor_shadow(c, m_rect(3, 39, 13, 1) | m_rect(15, 11, 1, 28))
    return c


def window():
    """A window in the back wall: the sky outside, a cross of glazing bars, curtains tied back and
    a sill with a pot of flowers."""
    c = Canvas(16, WALL_H)
    bevel(c, m_rect(1, 5, 14, 17), "d", "n", "t")
    bevel(c, m_rect(3, 7, 10, 13), "C", "c", "C")
    for y in range(7, 20):
        for x in range(3, 13):
            if y > 15:
                c.set(x, y, "g" if (x * 3 + y) % 5 else "l")  # the meadow beyond
            elif (x - y) % 7 == 0 and y < 12:
                c.set(x, y, "C")
    c.set(4, 8, "w")
    c.set(5, 9, "w")
    c.vline(8, 7, 19, "t")
    c.hline(3, 12, 13, "t")
    for x0, step in ((1, 1), (14, -1)):
        for i, y in enumerate(range(4, 22)):
            reach = 2 if 11 <= y <= 13 else 3
            for k in range(reach):
                c.set(x0 + step * k, y, "r" if k < reach - 1 else "R")
        c.set(x0 + step, 12, "Y")
    c.hline(0, 15, 3, "u")
    bevel(c, m_rect(0, 22, 16, 2), "b", "n", "t")
    for x, col in ((6, "p"), (8, "Y"), (10, "p")):
        c.set(x, 20, col)
        c.set(x, 21, "G")
    c.outline()
    return c


def wallclock():
    """A pendulum clock hanging on the wall."""
    c = Canvas(16, WALL_H)
    bevel(c, m_rect(4, 5, 8, 18), "d", "b", "n")
    c.hline(3, 12, 4, "n")
    c.shade(8, 9, 3.5, 3.5, "iw", dither=False)
    c.set(8, 9, "k")
    c.vline(8, 7, 8, "k")
    c.set(9, 10, "k")
    paint(c, m_rect(6, 14, 4, 7), "d")
    c.vline(8, 14, 18, "u")
    c.shade(8, 19, 1.6, 1.6, "uYA", dither=False)
    c.outline()
    return c


def painting():
    """A framed picture of the hills, hung over the bed."""
    c = Canvas(16, WALL_H)
    bevel(c, m_rect(1, 4, 14, 11), "q", "u", "Y")
    paint(c, m_rect(3, 6, 10, 7), "C")
    for x in range(3, 13):
        top = 9 + int(1.5 * abs(((x - 3) % 6) - 3) / 3)
        for y in range(top, 13):
            c.set(x, y, "g" if y < 11 else "G")
    c.set(11, 7, "Y")
    c.set(5, 10, "l")
    c.outline()
    return c


def wallshelf():
    """Two cells of shelf on brackets: books, a jar of flour, a folded cloth, a little pot."""
    c = Canvas(32, WALL_H)
    bevel(c, m_rect(1, 15, 30, 2), "b", "n", "t")
    for x in (4, 26):
        bevel(c, m_rect(x, 17, 2, 3), "d", "b", "n")
    for i, (col, h) in enumerate((("R", 8), ("B", 9), ("G", 7), ("u", 8))):
        x = 3 + i * 2
        ramp = {"R": ("R", "r", "p"), "B": ("N", "B", "c"), "G": ("F", "G", "g"), "u": ("q", "u", "Y")}[col]
        bevel(c, m_rect(x, 15 - h, 2, h), *ramp)
    bevel(c, m_rect(13, 9, 5, 6), "e", "i", "w")
    c.hline(13, 17, 9, "t")
    c.hline(13, 17, 8, "b")
    bevel(c, m_rect(20, 12, 5, 3), "R", "r", "p")
    c.hline(20, 24, 13, "w")
    c.shade(28, 12.5, 2.5, 2.5, "qoO", dither=False)
    c.hline(27, 29, 10, "q")
    c.outline()
    return c


def rug():
    """A woven rug for the middle of the floor: a red field of diamonds in a border, fringed ends."""
    w, h = 64, 40
    c = Canvas(w, h)
    for y in range(2, h - 2):
        for x in range(w):
            edge = min(x, w - 1 - x, y - 2, h - 3 - y)
            if edge < 1:
                ch = "R"
            elif edge < 3:
                ch = "O" if (x + y) % 4 else "Y"
            elif edge < 4:
                ch = "R"
            else:
                dx, dy = abs((x - 4) % 14 - 7), abs((y - 6) % 14 - 7)
                d = dx + dy
                ch = "Y" if d < 2 else ("O" if d < 3 else ("R" if 4 <= d < 5 else ("p" if d == 7 else "r")))
            c.set(x, y, ch)
    for x in range(1, w - 1, 2):
        c.set(x, 0, "s")
        c.set(x, 1, "s")
        c.set(x, h - 1, "s")
        c.set(x, h - 2, "s")
    return c


def doormat():
    """A coarse mat inside the door."""
    c = Canvas(16, 12)
    bevel(c, m_rect(1, 2, 14, 8), "q", "u", "O")
    for y in range(3, 9):
        for x in range(2, 14):
            if (x + y) % 2 == 0:
                c.set(x, y, "q")
    c.outline()
    return c


def room_shade(w, h):
    """The shadows of the back wall and the west wall on the floor (light comes from the top left),
    over the floor of a room of w by h cells."""
    c = Canvas(w * 16, h * 16)
    for x in range(w * 16):
        for y in range(4):
            c.set(x, y, "2" if y < 3 else ";" if x % 2 else ".")
    for y in range(h * 16):
        for x in range(3):
            c.set(x, y, "2")
    return c


def window_light():
    """The patch of daylight a window throws on the floor below it, slanting away from the light."""
    c = Canvas(24, 32)
    for y in range(30):
        x0 = 2 + y // 3
        for x in range(x0, x0 + 11):
            c.set(x, y, "3")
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
    w.raw("color 3 #fff2a340  soft sunlight")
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
    w.comment("The farm house's room: its bed and furniture stand on their cells; what hangs on the back\n"
              "wall is drawn the wall's height (two cells) and stands on its lower cell; the rug, the mat, the\n"
              "patches of window light and the walls' shadow lie on the floor.")
    w.sprite("object/bed", bed(), pivot=(8, 8))
    for name, draw in (("nightstand", nightstand), ("houseplant", houseplant), ("armchair", armchair), ("window", window), ("wallclock", wallclock), ("painting", painting)):
        w.sprite("object/" + name, draw(), pivot=(8, 8))
    # the chairs stand beside the table, whose top reaches half a cell past its own cell on each side
    w.sprite("object/chair_east", chair(), pivot=(13, 8))
    w.variant("object/chair_west", "object/chair_east", mirror=True)
    w.sprite("object/woodbasket", woodbasket())
    w.sprite("object/sacks", sacks())
    w.sprite("object/wardrobe", wardrobe(), pivot=(8, 8))
    w.sprite("object/hearthrug", hearthrug(), pivot=(8, 10))  # between two cells, from the western one
    for name, draw in (("dresser", dresser), ("hearth", hearth), ("wallshelf", wallshelf)):
        w.sprite("object/" + name, draw(), pivot=(8, 8))  # two cells: stands on the western one
    w.sprite("object/rug", rug())
    w.sprite("object/doormat", doormat())
    w.sprite("object/window_light", window_light(), pivot=(7, 24))  # from the floor cell under the window
    w.sprite("object/room_shade", room_shade(*ROOM_FLOOR), pivot=(8, ROOM_FLOOR[1] * 16 - 8))  # from the first cell
    w.comment("The farm house front: 5x4 cells, the pivot is the centre of the door cell.")
    w.sprite("object/house", house(), pivot=(40, 8))
    w.comment("Winter looks of the buildings: snow on the roofs.")
    w.sprite("object/house@winter", snowed(house(), (0, 30)), pivot=(40, 8))
    w.sprite("object/well@winter", snowed(well(), (0, 9)), pivot=(16, 8))
    for kind in STALLS:
        w.sprite("object/stall_%s@winter" % kind, snowed(stall(kind), (0, 16)), pivot=(24, 8))

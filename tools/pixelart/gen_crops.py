"""Crops on tilled ground: stages 0-3, ripe, picked (waiting to bear again) and dead, plus the four
looks of tilled ground. Crop frames are 16x24 with the pivot 8 px above the bottom, so the lower 16
rows cover the cell and tall crops grow above it."""
import math

from draw import Canvas, art, bevel, m_ellipse, m_poly, paint, rng

W, H = 16, 24
PIVOT = (8, 8)
BASE = 19  # the row where stems leave the soil


def canvas():
    return Canvas(W, H)


def leaf(c, x, y, angle, length, width=1.6, ramp=("G", "g", "l")):
    """A leaf from (x, y) toward `angle` degrees (0 = right, 90 = up)."""
    a = math.radians(angle)
    dx, dy = math.cos(a), -math.sin(a)
    px, py = -dy, dx
    tip = (x + dx * length, y + dy * length)
    mid = (x + dx * length * 0.5, y + dy * length * 0.5)
    pts = [(x, y), (mid[0] + px * width, mid[1] + py * width), tip, (mid[0] - px * width, mid[1] - py * width)]
    mask = m_poly(pts)
    bevel(c, mask, *ramp)
    return mask


def stem(c, x0, y0, x1, y1, ch="G"):
    c.line(x0, y0, x1, y1, ch)


def mound(c):
    bevel(c, m_ellipse(8, BASE + 0.5, 3.5, 1.6), "b", "n", "t")


def sprout(c, size=1, ramp=("G", "g", "l")):
    """Stage 0/1: a seedling of two (and then four) leaves."""
    if size == 0:
        mound(c)
        stem(c, 8, BASE, 8, BASE - 2)
        leaf(c, 8, BASE - 2, 150, 2.5, 1.0, ramp)
        leaf(c, 8, BASE - 2, 30, 2.5, 1.0, ramp)
        return
    stem(c, 8, BASE, 8, BASE - 4)
    leaf(c, 8, BASE - 1, 160, 3.5, 1.3, ramp)
    leaf(c, 8, BASE - 1, 20, 3.5, 1.3, ramp)
    leaf(c, 8, BASE - 4, 120, 3, 1.2, ramp)
    leaf(c, 8, BASE - 4, 60, 3, 1.2, ramp)


def bush(c, height, spread, leaves=6, seed=1, ramp=("G", "g", "l")):
    """A leafy plant: a stem with leaves alternating left and right."""
    r = rng(seed)
    stem(c, 8, BASE, 8, BASE - height)
    for k in range(leaves):
        y = BASE - 1 - k * height / leaves
        side = 1 if k % 2 else -1
        ang = 90 - side * (55 + r.randrange(-10, 15))
        leaf(c, 8, y, ang, spread * (1.0 - 0.35 * k / leaves) + 1, 1.5, ramp)
    leaf(c, 8, BASE - height, 90, 2.5, 1.2, ramp)


def berries(c, spots, light, mid, dark):
    for x, y in spots:
        c.set(x, y, mid)
        c.set(x + 1, y, dark)
        c.set(x, y + 1, dark)
        c.set(x + 1, y + 1, dark)
        c.set(x, y, light)


def fruit_ball(c, x, y, r, ramp):
    c.shade(x, y, r, r, ramp, dither=False)


def finish(c):
    c.outline()
    return c


def wither(c):
    """The dead look: the same plant dried out."""
    table = {"G": "b", "g": "n", "l": "t", "y": "t", "F": "d"}
    for k in "rpRoOqYAuvPwie":
        table[k] = "b"
    out = c.copy()
    out.replace(table)
    # Droop: shift the upper half of the picture down by one pixel.
    drooped = Canvas(W, H)
    for y in range(H):
        for x in range(W):
            src = y - 1 if y < BASE - 2 else y
            if 0 <= src < H:
                drooped.set(x, y, out.get(x, src))
    return drooped


# ---- the crops -----------------------------------------------------------------------------------

def tomato(stage, state=None):
    c = canvas()
    if stage < 2:
        sprout(c, stage)
        return c
    h = (0, 0, 7, 10, 11)[stage]
    if stage >= 3:
        c.line(11, BASE + 1, 11, BASE - h - 1, "n")
        c.set(11, BASE - h - 1, "t")
    bush(c, h, (0, 0, 3.5, 4.5, 5)[stage], leaves=(0, 0, 4, 6, 7)[stage], seed=3)
    if stage == 3:
        berries(c, [(5, 12), (10, 14)], "l", "g", "G")
        c.set(9, 10, "Y")
        c.set(6, 15, "Y")
    if stage == 4 and state == "ripe":
        for x, y in ((4, 11), (10, 12), (6, 15), (11, 16)):
            fruit_ball(c, x + 0.5, y + 0.5, 1.8, "Rrp")
    if stage == 4 and state == "picked":
        c.set(9, 10, "Y")
        c.set(5, 14, "Y")
        berries(c, [(10, 14)], "l", "g", "G")
    return c


def corn(stage, state=None):
    c = canvas()
    if stage < 2:
        sprout(c, stage)
        return c
    h = (0, 0, 8, 13, 16)[stage]
    stem(c, 8, BASE, 8, BASE - h, "g")
    stem(c, 9, BASE, 9, BASE - h + 1, "G")
    for k in range(h // 3):
        y = BASE - 2 - k * 3
        side = 1 if k % 2 else -1
        leaf(c, 8.5, y, 90 - side * 60, 5 - k * 0.4, 1.1)
    if stage == 4:
        c.set(8, BASE - h - 1, "t")
        c.set(7, BASE - h - 2, "t")
        c.set(9, BASE - h - 2, "u")
        if state == "ripe":
            cob = m_ellipse(11, BASE - 8, 1.6, 3)
            paint(c, cob, "Y")
            c.set(11, BASE - 10, "A")
            c.set(11, BASE - 8, "A")
            leaf(c, 10, BASE - 5, 80, 4, 1, ("G", "g", "l"))
            c.set(12, BASE - 11, "t")
    return c


def potato(stage, state=None):
    c = canvas()
    if stage < 2:
        sprout(c, stage)
        return c
    bush(c, (0, 0, 5, 7, 8)[stage], (0, 0, 4, 5, 5.5)[stage], leaves=(0, 0, 4, 6, 7)[stage], seed=7)
    if stage >= 3:
        for x, y in ((6, BASE - 7), (10, BASE - 6)):
            c.set(x, y, "w")
            c.set(x + 1, y, "v")
    if stage == 4 and state == "ripe":
        for x, y in ((3, BASE), (11, BASE - 1)):
            bevel(c, m_ellipse(x + 1.5, y + 0.5, 1.8, 1.3), "b", "n", "t")
    return c


def strawberry(stage, state=None):
    c = canvas()
    if stage < 2:
        sprout(c, stage)
        return c
    n = (0, 0, 3, 5, 6)[stage]
    for k in range(n):
        ang = 180 * (k + 0.5) / n
        leaf(c, 8, BASE, ang, (0, 0, 4, 5, 6)[stage], 1.8)
    if stage == 3 or state == "picked":
        for x, y in ((5, BASE - 3), (11, BASE - 2)):
            c.set(x, y, "w")
            c.set(x + 1, y, "Y")
    if state == "ripe":
        for x, y in ((4, BASE - 2), (10, BASE - 4), (7, BASE - 1), (12, BASE)):
            c.set(x, y, "r")
            c.set(x + 1, y, "R")
            c.set(x, y + 1, "R")
            c.set(x, y - 1, "p")
    return c


def rice(stage, state=None):
    c = canvas()
    ramp = ("G", "g", "l")
    if stage == 0:
        mound(c)
    blades = (2, 3, 5, 7, 8)[stage]
    h = (3, 5, 8, 11, 12)[stage]
    for k in range(blades):
        x = 8 + (k - blades / 2) * 1.2
        lean = (k - blades / 2) * 0.6
        top_x = x + lean * (h / 4)
        colour = "g" if k % 2 else "G"
        if state == "ripe" or (stage == 4 and state is None):
            colour = "u" if k % 2 else "t"
        c.line(round(x), BASE, round(top_x), BASE - h + abs(k - blades / 2), colour)
        if stage >= 3 and k % 2 == 0:
            c.set(round(top_x) + 1, BASE - h + abs(k - blades / 2) + 1, "l" if state != "ripe" else "Y")
    if state == "ripe":
        for k in range(0, blades, 1):
            x = round(8 + (k - blades / 2) * 1.2 + (k - blades / 2) * 0.6 * 3)
            y = BASE - h + abs(k - blades / 2)
            c.set(x, y, "Y")
            c.set(x + 1, y + 1, "A")
            c.set(x + 1, y + 2, "Y")
    return c


def chilli(stage, state=None):
    c = canvas()
    if stage < 2:
        sprout(c, stage)
        return c
    bush(c, (0, 0, 6, 9, 10)[stage], (0, 0, 4, 4.5, 5)[stage], leaves=(0, 0, 4, 6, 7)[stage], seed=11)
    pods = [(5, BASE - 6), (10, BASE - 8), (7, BASE - 3), (11, BASE - 4)]
    if stage == 3:
        for x, y in pods[:2]:
            c.set(x, y, "w")
    if state == "ripe":
        for x, y in pods:
            c.set(x, y - 1, "G")
            c.set(x, y, "p")
            c.set(x + 1, y, "r")
            c.set(x, y + 1, "r")
            c.set(x + 1, y + 1, "R")
            c.set(x, y + 2, "r")
            c.set(x + 1, y + 3, "R")
    if state == "picked":
        for x, y in pods[1:3]:
            c.set(x, y, "w")
        c.set(5, BASE - 6, "l")
    return c


def cucumber(stage, state=None):
    c = canvas()
    if stage < 2:
        sprout(c, stage)
        return c
    # A vine up a little cane.
    h = (0, 0, 8, 12, 13)[stage]
    c.line(8, BASE + 1, 8, BASE - h - 1, "n")
    for k in range(h // 2):
        y = BASE - 1 - k * 2
        side = 1 if k % 2 else -1
        leaf(c, 8, y, 90 - side * 70, 3.5, 1.6)
    if stage == 3:
        c.set(10, BASE - 8, "Y")
        c.set(5, BASE - 5, "Y")
    if state == "ripe":
        for x, y in ((4, BASE - 8), (10, BASE - 5), (11, BASE - 12)):
            for j in range(-1, 6):
                c.set(x - 1, y + j, "F")
                c.set(x + 2, y + j, "F")
            c.hline(x, x + 1, y - 1, "F")
            c.hline(x, x + 1, y + 5, "F")
            for j in range(5):
                c.set(x, y + j, "l" if j < 3 else "g")
                c.set(x + 1, y + j, "g" if j < 3 else "G")
            c.set(x, y + 1, "y")
        c.set(7, BASE - 3, "Y")
    if state == "picked":
        c.set(10, BASE - 8, "Y")
        c.set(5, BASE - 5, "Y")
        c.set(11, BASE - 11, "Y")
    return c


def pumpkin(stage, state=None):
    c = canvas()
    if stage < 2:
        sprout(c, stage)
        return c
    n = (0, 0, 4, 6, 6)[stage]
    for k in range(n):
        ang = 180 * (k + 0.5) / n
        leaf(c, 8, BASE - 1, ang, (0, 0, 4, 5.5, 6)[stage], 2.2)
    if stage == 3:
        c.shade(10.5, BASE - 0.5, 2.2, 1.8, "Ggl", dither=False)
        c.set(6, BASE - 6, "Y")
    if state == "ripe":
        c.shade(8, BASE - 1.5, 5.5, 4, "qoO", dither=False)
        for x in (6, 8, 10):
            for y in range(BASE - 5, BASE + 3):
                if c.get(x, y) in "oOq":
                    c.set(x, y, "q")
        c.set(5, BASE - 3, "A")
        c.rect(8, BASE - 6, 1, 2, "b")
    if state == "picked":
        c.set(6, BASE - 6, "Y")
    return c


def cabbage(stage, state=None):
    """A rosette of broad leaves that closes into a round head; picked, the head is cut off and the
    outer leaves splay round a pale stump with new leaves curling up in the middle."""
    c = canvas()
    if stage < 2:
        sprout(c, stage, ("G", "g", "y"))
        return c
    n = (0, 0, 5, 7, 7)[stage]
    reach = (0, 0, 4, 5.5, 6.5)[stage]
    for k in range(n):
        ang = 10 + 160 * k / (n - 1)
        lift = math.sin(math.radians(ang))  # leaves at the sides lie flatter than those behind
        leaf(c, 8, BASE, ang, reach * (0.75 + 0.25 * lift), 2.6, ("G", "g", "l"))
    if state == "picked":
        bevel(c, m_ellipse(8, BASE - 1, 2.2, 1.3), "u", "y", "A")
        c.set(8, BASE - 1, "l")
        leaf(c, 7, BASE - 2, 110, 3, 1.2, ("G", "g", "l"))
        leaf(c, 9, BASE - 2, 70, 3, 1.2, ("G", "g", "l"))
        return c
    if stage >= 3:
        size = 2.6 if stage == 3 else 4.0
        head = m_ellipse(8, BASE - size, size + 0.6, size)
        bevel(c, head, "g", "l", "y")
        if stage == 4:
            # The head's overlapping leaves.
            c.line(8, BASE - 7, 5, BASE - 3, "g")
            c.line(9, BASE - 7, 12, BASE - 3, "g")
            c.line(8, BASE - 5, 8, BASE - 1, "l")
            c.set(6, BASE - 6, "A")
    return c


def carrot(stage, state=None):
    c = canvas()
    if stage < 2:
        sprout(c, stage)
        return c
    n = (0, 0, 4, 6, 7)[stage]
    h = (0, 0, 5, 7, 8)[stage]
    for k in range(n):
        ang = 40 + 100 * k / max(1, n - 1)
        a = math.radians(ang)
        x1, y1 = 8 + math.cos(a) * h * 0.7, BASE - 1 - math.sin(a) * h
        c.line(8, BASE - 1, round(x1), round(y1), "g" if k % 2 else "G")
        c.set(round(x1), round(y1), "l")
    if state == "ripe" or stage == 3:
        top = m_ellipse(8, BASE + 0.5, 2.3, 1.3)
        bevel(c, top, "q", "o", "O")
    return c


def garlic(stage, state=None):
    c = canvas()
    if stage < 2:
        sprout(c, stage)
        return c
    h = (0, 0, 6, 9, 10)[stage]
    for k, lean in enumerate((-3, -1, 1, 3)):
        c.line(8, BASE - 1, 8 + lean, BASE - h + abs(lean), "g" if k % 2 else "G")
        c.set(8 + lean, BASE - h + abs(lean), "l")
    if state == "ripe" or stage == 3:
        bevel(c, m_ellipse(8, BASE, 2.8 if state == "ripe" else 2, 1.8), "e", "i", "w")
        c.set(8, BASE - 1, "v")
    return c


def cauliflower(stage, state=None):
    c = canvas()
    if stage < 2:
        sprout(c, stage, ("G", "g", "y"))
        return c
    n = (0, 0, 4, 6, 7)[stage]
    for k in range(n):
        ang = 180 * (k + 0.5) / n
        leaf(c, 8, BASE, ang, (0, 0, 4.5, 5.5, 6.5)[stage], 2.3, ("G", "g", "l"))
    if stage >= 3:
        size = 2 if stage == 3 else 3.6
        c.shade(8, BASE - size, size + 0.5, size, "eiw", dither=False)
        if stage == 4:
            for x, y in ((6, BASE - 5), (9, BASE - 6), (10, BASE - 3), (7, BASE - 2)):
                c.set(x, y, "e")
    return c


# Crops that can bear again have their own picked look; the others show the plant without its crop.
REGROWING = {"Tomato", "Corn", "Strawberry", "Chilli", "Cucumber", "Pumpkin", "Cabbage"}

CROPS = [("Tomato", tomato), ("Corn", corn), ("Potato", potato), ("Strawberry", strawberry), ("Rice", rice),
         ("Chilli", chilli), ("Cucumber", cucumber), ("Pumpkin", pumpkin), ("Cabbage", cabbage),
         ("Carrot", carrot), ("Garlic", garlic), ("Cauliflower", cauliflower)]


# ---- tilled ground -------------------------------------------------------------------------------

def tilled(watered=False, fertilised=False):
    """Hoed soil: broken ridges lit on top, dark furrows, clods. Wet soil is a whole step darker, its
    furrows nearly black, with glints of standing water on the ridges; fertiliser is pale granules
    scattered over the ridges (darkened and glistening too when wet)."""
    if watered:
        light, top, mid, low, deep = "n", "b", "d", "d", "k"
    else:
        light, top, mid, low, deep = "t", "n", "b", "d", "d"
    r = rng(5)
    c = Canvas(16, 16, mid)
    for y in range(16):
        row = y % 4
        for x in range(16):
            v = r.random()
            if row == 0:
                ch = top if v < 0.88 else light
            elif row == 1:
                ch = mid if v < 0.92 else top
            elif row == 2:
                ch = mid if v < 0.8 else low
            else:
                ch = low if v < 0.85 else deep
            if watered and row == 3:
                ch = deep if v < 0.6 else low  # water soaks into the furrows first
            c.set(x, y, ch)
    for _ in range(3):
        x, y = r.randrange(16), r.randrange(4) * 4 + 1
        c.set(x, y, light)
        c.set(x + 1, y, top)
        c.set(x, y + 1, low)
    if fertilised:
        granule, shade = ("e", "K") if watered else ("i", "m")
        for x, y in ((2, 1), (6, 5), (11, 1), (14, 5), (4, 9), (9, 13), (13, 9), (7, 0), (1, 13), (10, 8),
                     (5, 12), (12, 13)):
            c.set(x, y, granule)
            c.set(x + 1, y, granule if (x + y) % 3 else shade)
            c.set(x, y + 1, shade)
    if watered:
        # Glints of the sky on wet ridges, and a small puddle shine in a furrow.
        for x, y in ((3, 0), (10, 4), (13, 0), (6, 8), (1, 4), (12, 12), (8, 12)):
            c.set(x, y, "C")
            c.set(x + 1, y, "c")
        for x in (4, 5, 6):
            c.set(x, 11, "B")
        c.set(5, 11, "c")
        for x in (10, 11):
            c.set(x, 7, "B")
    for x, y in ((0, 0), (15, 0), (0, 15), (15, 15)):
        c.set(x, y, ".")
    return c


def watering(frame):
    """The watering can's splash on a cell: a stream of drops falls, hits the soil in a crown of
    spray, spreads as a ring and leaves a dark wet patch that fades into the ground."""
    c = Canvas(16, 16)
    if frame == 0:
        for x, y in ((7, 2), (8, 5), (7, 8), (9, 9), (8, 11)):
            c.set(x, y, "C")
            c.set(x, y + 1, "c")
        return c
    patch = m_ellipse(8, 12, 2 + frame * 1.4, 0.9 + frame * 0.6)
    paint(c, patch, "B" if frame < 3 else "N")
    ring = m_ellipse(8, 12, 2.6 + frame * 1.5, 1.2 + frame * 0.65)
    for (x, y) in ring:
        if (x, y) not in patch:
            c.set(x, y, "c" if frame < 3 else "B")
    if frame < 3:
        spray = [[(8, 7), (6, 8), (10, 8), (5, 10), (11, 10), (8, 9)],
                 [(4, 7), (12, 7), (6, 5), (10, 5), (8, 4), (3, 10), (13, 10)]][frame - 1]
        for (x, y) in spray:
            c.set(x, y, "C")
            c.set(x, y + 1, "c")
    else:
        for x, y in ((5, 12), (10, 11)):
            c.set(x, y, "c")
    return c


def build(w):
    w.comment("Tilled ground, laid over the soil.")
    w.sprite("ground/tilled", tilled())
    w.sprite("ground/tilled_watered", tilled(watered=True))
    w.sprite("ground/tilled_fertilised", tilled(fertilised=True))
    w.sprite("ground/tilled_watered_fertilised", tilled(watered=True, fertilised=True))
    w.comment("The watering splash, four frames: drops, spray, ring, wet patch.")
    for f in range(4):
        w.sprite("ground/watering/%d" % f, watering(f))
    for name, fn in CROPS:
        w.comment(name)
        for stage in range(4):
            w.sprite("crop/%s/%d" % (name, stage), finish(fn(stage)), pivot=PIVOT)
        w.sprite("crop/%s/ripe" % name, finish(fn(4, "ripe")), pivot=PIVOT)
        picked = fn(4, "picked") if name in REGROWING else fn(3)
        w.sprite("crop/%s/picked" % name, finish(picked), pivot=PIVOT)
        w.sprite("crop/%s/dead" % name, finish(wither(fn(3))), pivot=PIVOT)

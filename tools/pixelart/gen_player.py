"""The farmer: a puppet of head, torso, arms and legs drawn in three directions (west mirrors east),
posed frame by frame for idle, walk, till, sow, water, harvest and sleep.

Frames are 32x32 with the feet on the pivot (16,4), so tools can reach past the body; the figure
itself is about 12x20 pixels.
"""
from draw import Canvas, art

W, H = 32, 32
OX, OY = 8, 7  # where the 16-wide part drawings sit in the frame
PIVOT = (16, 4)

HEAD = {
    "south": """
......ssst......
.....sssstt.....
.....rrrrRR.....
..ssssssttttnn..
...nnnnnnnnnn...
....bhhhhhhb....
....bhkhhkhb....
....bphhhhpb....
.....hhhhhH.....
""",
    "north": """
......ssst......
.....sssstt.....
.....rrrrRR.....
..ssssssttttnn..
...nnnnnnnnnn...
....bbbbbbbd....
....bnbbbbbd....
....dbbbbbdd....
.....hhhhhH.....
""",
    "east": """
.....ssst.......
....sssstt......
....rrrrRR......
..sssssstttttn..
...nnnnnnnnnn...
....bbbhhhh.....
....bbbhhkh.....
....dbhhhhhh....
.....bhhhhH.....
""",
}
HEAD_SLEEP = """
....bhhhhhhb....
....bhHhhHhb....
....bphhhhpb....
.....hhhhhH.....
"""

TORSO = {
    "south": """
....oOBooBoq....
....OoBBBBoq....
....oBBcBBBq....
....qBBBBBBq....
....BBBBBBBN....
....BBBBBBBN....
""",
    "north": """
....oOBooBoq....
....OoBooBoq....
....ooBBBBoq....
....qBBBBBBq....
....BBBBBBBN....
....BBBBBBBN....
""",
    "east": """
.....oOoooq.....
.....OoooBq.....
.....ooBBBq.....
.....qBBBBq.....
.....BBBBBN.....
.....BBBBBN.....
""",
}

LEGS = {
    ("south", "stand"): """
....BBBNBBBN....
....BBN..BBN....
....dbd..dbd....
....ddd..ddd....
""",
    ("south", "left"): """
....BBBNBBBN....
....BBN..dbd....
....dbd..ddd....
....ddd.........
""",
    ("east", "stand"): """
......BBBN......
......BBBN......
......dbbbd.....
......ddddd.....
""",
    ("east", "stride"): """
.....BBBBBN.....
....BBN..BBN....
...dbd....dbbd..
...ddd....dddd..
""",
    ("east", "step"): """
......BBBBN.....
......BBNBN.....
.....dbddbbd....
.....dddddddd...
""",
    ("south", "kneel"): """
...BBBBBBBBBN...
..dbbN....Bdbd..
""",
    ("east", "kneel"): """
.....BBBBBBBBN..
....dbbN..ddBN..
""",
}
LEGS[("north", "stand")] = LEGS[("south", "stand")]
LEGS[("north", "left")] = LEGS[("south", "left")]
LEGS[("north", "kneel")] = LEGS[("south", "kneel")]

SHIRT = ("O", "o", "q")  # light, mid, dark


class Frame:
    def __init__(self):
        self.c = Canvas(W, H)
        self.behind = Canvas(W, H)  # tools drawn behind the body
        self.front = Canvas(W, H)   # tools and effects in front, drawn after the outline

    def part(self, text, x, y):
        self.c.blit(art_keep(text), OX + x, OY + y)

    def arm(self, x0, y0, x1, y1, near=True, hand=True, behind=False, side=False):
        """An arm from the shoulder to the hand, in part coordinates (16-wide drawings). A side
        view arm lies over the body, so it gets a dark edge behind it to stand out."""
        light, mid, dark = SHIRT
        c = self.behind if behind else self.c
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        points = []
        for k in range(n + 1):
            x = round(x0 + (x1 - x0) * k / n)
            y = round(y0 + (y1 - y0) * k / n)
            points.append((x, y))
        if side:
            for (x, y) in points[1:]:
                if (x - 1, y) not in points:
                    c.set(OX + x - 1, OY + y, "k")
            c.set(OX + x1 + 1, OY + y1, "k") if (x1 + 1, y1) not in points else None
        for k, (x, y) in enumerate(points):
            c.set(OX + x, OY + y, light if (k == 0 or side) and near else (mid if near else dark))
        if hand:
            c.set(OX + x1, OY + y1, "h")

    def done(self, shadow=True):
        for y in range(H):
            for x in range(W):
                if self.behind.get(x, y) != "." and self.c.get(x, y) == ".":
                    self.c.set(x, y, self.behind.get(x, y))
        self.c.outline(colour="k")
        for y in range(H):
            for x in range(W):
                if self.front.get(x, y) != ".":
                    self.c.set(x, y, self.front.get(x, y))
        if shadow:
            for x in range(11, 21):
                for y in (OY + 21, OY + 22):
                    edge = (x in (11, 20)) and y == OY + 22
                    if self.c.get(x, y) == "." and not edge:
                        self.c.set(x, y, ";")
        return self.c


def art_keep(text):
    return art(text)


# ---- tools held in the animations (drawn in plain grey and wood) ---------------------------------

def hoe(canvas, hx, hy, tx, ty, blade):
    """A hoe: handle from the hands (hx,hy) to the top (tx,ty), blade pixels around the top."""
    canvas.line(OX + hx, OY + hy, OX + tx, OY + ty, "n")
    for (x, y, ch) in blade:
        canvas.set(OX + tx + x, OY + ty + y, ch)


def can(canvas, x, y, tilt=0):
    body = art("""
    .KKK.
    KeiiK
    KmeeKK
    KmmmK.
    .KKK..
    """)
    canvas.blit(body, OX + x, OY + y)
    if tilt == 0:
        canvas.line(OX + x + 5, OY + y + 2, OX + x + 7, OY + y, "K")
    else:
        canvas.line(OX + x + 5, OY + y + 2, OX + x + 7, OY + y + 3, "K")


def stream(canvas, points):
    for k, (x, y) in enumerate(points):
        canvas.set(OX + x, OY + y, "C" if k % 2 else "c")


# ---- poses -----------------------------------------------------------------------------------------

def idle(d, f):
    fr = Frame()
    dy = 1 if f == 1 else 0
    legs = LEGS[(d, "stand")]
    fr.part(legs, 0, 17)
    fr.part(TORSO[d], 0, 11 + dy)
    fr.part(HEAD[d], 0, 2 + dy)
    arms_down(fr, d, dy)
    return fr.done()


def arms_down(fr, d, dy=0, swing=0):
    if d == "east":
        fr.arm(7, 12 + dy, 7 + swing, 15 + dy, side=True)
    else:
        fr.arm(3, 12 + dy, 3, 15 + dy - swing, near=True)
        fr.arm(12, 12 + dy, 12, 15 + dy + swing if swing < 0 else 15 + dy - (-swing), near=False)


def walk(d, f):
    fr = Frame()
    if d == "east":
        legs = LEGS[("east", "stride" if f in (0, 2) else "step")]
        dy = 1 if f in (0, 2) else 0
        part = legs if f != 2 else legs
        fr.part(part, 0, 17)
        fr.part(TORSO[d], 0, 11 + dy)
        fr.part(HEAD[d], 0, 2 + dy)
        swing = (1, 0, -1, 0)[f]
        fr.arm(7, 12 + dy, 7 + swing, 15 + dy, side=True)
    else:
        legs = LEGS[(d, "left")] if f in (0, 2) else LEGS[(d, "stand")]
        legs_canvas = art(legs)
        if f == 2:
            legs_canvas = legs_canvas.mirror()
            legs_canvas.replace({})
        dy = 0 if f in (1, 3) else 1
        fr.c.blit(legs_canvas, OX, OY + 17)
        fr.part(TORSO[d], 0, 11 + dy)
        fr.part(HEAD[d], 0, 2 + dy)
        up = (1, 0, -1, 0)[f]
        fr.arm(3, 12 + dy, 3, 15 + dy - max(up, 0))
        fr.arm(12, 12 + dy, 12, 15 + dy - max(-up, 0), near=False)
    return fr.done()


def clods(canvas, x, y, mirror=False):
    """Soil thrown up by the blade around (x, y): crumbs light enough to show over the soil."""
    for dx, dy, ch in [(-2, -1, "t"), (1, -2, "s"), (2, 0, "n"), (-1, -3, "s"), (3, -2, "t"), (-3, 0, "n")]:
        canvas.set(OX + x + (-dx if mirror else dx), OY + y + dy, ch)


def till(d, f):
    """Raise, swing, impact and follow-through: the hoe, axe and pick all use this swing. The
    fourth frame is the impact held, with soil thrown up where the blade went in."""
    fr = Frame()
    hold = f == 3
    f = min(f, 2)
    lean = (0, 1, 2)[f]
    if d == "east":
        fr.part(LEGS[("east", "stride")], 0, 17)
        fr.part(TORSO[d], 0, 11 + (1 if f == 2 else 0))
        fr.part(HEAD[d], lean // 2, 2 + (1 if f == 2 else 0))
        dy = 1 if f == 2 else 0
        if f == 0:
            hoe(fr.behind, 6, 10, 1, 1, [(-1, 0, "e"), (-2, 1, "m"), (-2, 2, "K"), (0, -1, "i")])
            fr.arm(7, 12, 6, 10, side=True)
        elif f == 1:
            # Over the head and coming down in front: the hands high before the face.
            hoe(fr.behind, 10, 9, 15, 3, [(1, 0, "e"), (1, 1, "m"), (1, 2, "K"), (0, -1, "i")])
            fr.arm(7, 12, 10, 10)
        else:
            hoe(fr.front, 10, 14 + dy, 17, 17, [(0, 1, "e"), (0, 2, "m"), (1, 3, "K"), (1, 1, "m")])
            fr.arm(7, 12 + dy, 10, 14 + dy, side=True)
            if hold:
                clods(fr.front, 18, 19)
    elif d == "south":
        fr.part(LEGS[("south", "stand")], 0, 17)
        dy = (0, 0, 1)[f]
        fr.part(TORSO[d], 0, 11 + dy)
        fr.part(HEAD[d], 0, 2 + dy)
        if f == 0:
            hoe(fr.behind, 8, 0, 8, -5, [(-1, 0, "e"), (1, 0, "m"), (-1, -1, "i"), (1, -1, "K"), (0, -1, "e")])
            fr.arm(3, 12, 7, 1, behind=True)
            fr.arm(12, 12, 8, 1, near=False, behind=True)
        elif f == 1:
            hoe(fr.front, 8, 12, 8, 9, [(-1, 0, "e"), (1, 0, "m"), (0, -1, "e")])
            fr.arm(3, 12, 7, 12)
            fr.arm(12, 12, 9, 12, near=False)
        else:
            hoe(fr.front, 8, 15, 8, 22, [(-1, 0, "e"), (1, 0, "m"), (-1, 1, "m"), (1, 1, "K"), (0, 1, "K")])
            fr.arm(3, 13, 7, 15)
            fr.arm(12, 13, 9, 15, near=False)
            if hold:
                clods(fr.front, 8, 23)
    else:
        fr.part(LEGS[("north", "stand")], 0, 17)
        dy = (0, 0, 1)[f]
        fr.part(TORSO[d], 0, 11 + dy)
        fr.part(HEAD[d], 0, 2 + dy)
        if f < 2:
            top = (0, -2)[f]
            hoe(fr.behind, 8, top, 8, top - 5, [(-1, 0, "e"), (1, 0, "m"), (0, -1, "e"), (-1, -1, "i"),
                                               (1, -1, "K")])
            fr.arm(3, 12, 7, top + 1, behind=True)
            fr.arm(12, 12, 8, top + 1, near=False, behind=True)
        else:
            hoe(fr.behind, 8, 4, 8, -1, [(-1, 0, "e"), (1, 0, "m"), (0, -1, "m"), (-1, -1, "e"), (1, -1, "K")])
            fr.arm(3, 12 + dy, 5, 9 + dy, behind=True)
            fr.arm(12, 12 + dy, 10, 9 + dy, near=False, behind=True)
            if hold:
                clods(fr.front, 8, 0)
    return fr.done()


def kneel_body(fr, d, dy=4, lean=0):
    fr.part(LEGS[(d, "kneel")], 0, 19)
    fr.part(TORSO[d], lean, 11 + dy - 1)
    fr.part(HEAD[d], lean, 2 + dy - 1)


def sow(d, f):
    """Kneel with a pinch of seed, reach out, scatter, and the seeds lie in the soil as the hand
    comes back."""
    fr = Frame()
    dy = 4
    kneel_body(fr, d, dy)
    if f == 3:
        return sown(fr, d, dy)
    seeds = [[], [(0, 0)], [(0, 0), (-1, 2), (1, 3)]][f]
    if d == "east":
        hand = [(8, 16), (11, 15), (12, 16)][f]
        fr.arm(7, 12 + dy - 1, *hand, side=True)
        for sx, sy in seeds:
            fr.front.set(OX + hand[0] + 2 + sx, OY + hand[1] + 2 + sy, "t")
    elif d == "south":
        hand = [(4, 17), (6, 18), (7, 19)][f]
        fr.arm(3, 12 + dy - 1, *hand)
        fr.arm(12, 12 + dy - 1, 12, 15 + dy - 1, near=False)
        fr.c.set(OX + 12, OY + 15 + dy, "n")
        for sx, sy in seeds:
            fr.front.set(OX + hand[0] + 1 + sx, OY + hand[1] + 2 + sy, "t")
    else:
        hand = [(3, 14), (4, 12), (5, 11)][f]
        fr.arm(3, 12 + dy - 1, *hand)
        fr.arm(12, 12 + dy - 1, 12, 15 + dy - 1, near=False)
        for sx, sy in seeds:
            fr.front.set(OX + 6 + sx, OY + 7 - sy, "t")
    return fr.done()


def sown(fr, d, dy):
    ground = {"east": [(13, 21), (15, 22), (17, 21)], "south": [(6, 22), (8, 23), (10, 22)],
              "north": [(6, 5), (8, 4), (10, 5)]}[d]
    if d == "east":
        fr.arm(7, 12 + dy - 1, 9, 16, side=True)
    else:
        fr.arm(3, 12 + dy - 1, 4, 16)
        fr.arm(12, 12 + dy - 1, 12, 15 + dy - 1, near=False)
    for x, y in ground:
        fr.front.set(OX + x, OY + y, "b")
        fr.front.set(OX + x + 1, OY + y, "t")
    return fr.done()


def water(d, f):
    """Lift the can, tip it, pour, and the last drops splash on the ground as it tips back."""
    fr = Frame()
    last = f == 3
    f = (0, 1, 2, 1)[f]
    tilt = (0, 1, 1)[f]
    if d == "east":
        fr.part(LEGS[("east", "stand")], 0, 17)
        fr.part(TORSO[d], 0, 11)
        fr.part(HEAD[d], 0, 2)
        can(fr.front, 9, 12 + tilt, tilt)
        fr.arm(7, 12, 9, 13 + tilt, side=True)
        if f >= 1 and not last:
            stream(fr.front, [(16, 15), (17, 16), (17, 17), (18, 18)][: 2 + f])
        if f == 2 or last:
            stream(fr.front, [(16, 19), (19, 19), (18, 20)])
        if last:
            stream(fr.front, [(15, 20), (20, 20), (17, 21)])
    elif d == "south":
        fr.part(LEGS[("south", "stand")], 0, 17)
        fr.part(TORSO[d], 0, 11)
        fr.part(HEAD[d], 0, 2)
        can(fr.front, 6, 14 + tilt, tilt)
        fr.arm(3, 12, 5, 15 + tilt)
        fr.arm(12, 12, 11, 15, near=False)
        if f >= 1 and not last:
            stream(fr.front, [(13, 17), (13, 18), (14, 19), (13, 20)][: 2 + f])
        if f == 2 or last:
            stream(fr.front, [(12, 21), (15, 21), (14, 22)])
        if last:
            stream(fr.front, [(11, 22), (16, 22), (13, 23)])
    else:
        fr.part(LEGS[("north", "stand")], 0, 17)
        can(fr.behind, 9, 6 + tilt, tilt)
        if f >= 1 and not last:
            stream(fr.behind, [(16, 6), (16, 5), (17, 4), (16, 3)][: 2 + f])
        if last:
            stream(fr.behind, [(15, 2), (18, 2), (16, 1)])
        fr.part(TORSO[d], 0, 11)
        fr.part(HEAD[d], 0, 2)
        fr.arm(12, 12, 13, 10, near=False)
        fr.arm(3, 12, 3, 15)
    return fr.done()


def harvest(d, f):
    """Bend, kneel and grab, pull it up, and stand holding it at the chest."""
    fr = Frame()
    if f == 3:
        return harvested(fr, d)
    dy = (2, 4, 1)[f]
    if f == 1:
        kneel_body(fr, d, dy)
    else:
        fr.part(LEGS[(d, "stand")], 0, 17)
        fr.part(TORSO[d], 0, 11 + dy)
        fr.part(HEAD[d], 0, 2 + dy)
    top = 12 + dy - (1 if f == 1 else 0)
    if d == "east":
        hand = [(10, 17), (11, 19), (9, 11)][f]
        fr.arm(7, top, *hand, side=True)
    elif d == "south":
        hands = [((5, 18), (10, 18)), ((6, 20), (9, 20)), ((6, 14), (9, 14))][f]
        fr.arm(3, top, *hands[0])
        fr.arm(12, top, *hands[1], near=False)
    else:
        hands = [((4, 16), (11, 16)), ((4, 18), (11, 18)), ((5, 13), (10, 13))][f]
        fr.arm(3, top, *hands[0], behind=f != 2)
        fr.arm(12, top, *hands[1], near=False, behind=f != 2)
    return fr.done()


def harvested(fr, d):
    fr.part(LEGS[(d, "stand")], 0, 17)
    fr.part(TORSO[d], 0, 11)
    fr.part(HEAD[d], 0, 2)
    if d == "east":
        fr.arm(7, 12, 9, 13, side=True)
    elif d == "south":
        fr.arm(3, 12, 6, 14)
        fr.arm(12, 12, 9, 14, near=False)
    else:
        fr.arm(3, 12, 5, 12, behind=True)
        fr.arm(12, 12, 10, 12, near=False, behind=True)
    return fr.done()


def sleep(f):
    """Asleep on the back, seen from above: head on a pillow, a patchwork quilt up to the chin.
    The second frame breathes and lets a "z" rise."""
    c = Canvas(W, H)
    bevel_rect(c, 9, 6, 14, 7, "e", "i", "w")
    head = art("""
    ..bbbbbb..
    .bbhhhhbb.
    bbhhhhhhbb
    bhHHhhHHhb
    bphhhhhhpb
    .bhhhhhhb.
    ..hhhhhh..
    """)
    c.blit(head, 11, 7)
    top = 14 - f
    for y in range(top, 28):
        for x in range(9, 23):
            patch = ((x - 9) // 4 + (y - top) // 4) % 2
            c.set(x, y, "r" if patch else "p")
    for y in range(top, 28):
        c.set(22, y, "R")
    for x in range(9, 23):
        c.set(x, 27, "R")
    c.hline(9, 22, top, "w")
    c.hline(9, 22, top + 1, "i")
    c.set(10, top + 2, "h")
    c.set(21, top + 2, "h")
    c.outline(colour="k")
    if f:
        z = art("""
        wwww
        ..w.
        .w..
        wwww
        """)
        c.blit(z, 24, 1)
        c.set(23, 6, "w")
    return c


def bevel_rect(c, x, y, w, h, dark, mid, light):
    c.rect(x, y, w, h, mid)
    c.hline(x, x + w - 1, y, light)
    c.vline(x, y, y + h - 1, light)
    c.hline(x, x + w - 1, y + h - 1, dark)
    c.vline(x + w - 1, y, y + h - 1, dark)


ACTIONS = [("idle", 2, idle), ("walk", 4, walk), ("till", 4, till), ("sow", 4, sow), ("water", 4, water),
           ("harvest", 4, harvest)]
DIRS = ["south", "east", "north"]


def build(w):
    w.comment("The farmer. Frames are 32x32, feet on the pivot; west is east mirrored.")
    for action, frames, fn in ACTIONS:
        for d in DIRS:
            for f in range(frames):
                w.sprite("player/%s/%s/%d" % (action, d, f), fn(d, f), pivot=PIVOT)
        for f in range(frames):
            w.variant("player/%s/west/%d" % (action, f), "player/%s/east/%d" % (action, f), mirror=True)
    w.comment("Asleep: the same picture for every direction.")
    for f in range(2):
        w.sprite("player/sleep/south/%d" % f, sleep(f), pivot=PIVOT)
        for d in ("east", "north", "west"):
            w.variant("player/sleep/%s/%d" % (d, f), "player/sleep/south/%d" % f)

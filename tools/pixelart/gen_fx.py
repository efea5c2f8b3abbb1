"""Effects and markers: the move target, the ripple of a tap, the tool area, the watering splash,
the pick-up cloud, rain, snow, the soft glow of point lights and the shadows under things that
stand on the ground. Markers are white with an ink edge so the game can tint them and they still
read on sand, grass and soil alike."""
import math

from draw import Canvas, art, m_ellipse, paint

# Glow levels: white with growing alpha, '0' faintest.
GLOW = "0123456789abcdef"


def marker_cursor():
    """Four corner brackets around the target cell, lit on the top left, edged in ink; 18x18 so the
    edge fits round a whole cell."""
    c = Canvas(18, 18)
    for x0, y0, dx, dy in ((1, 1, 1, 1), (16, 1, -1, 1), (1, 16, 1, -1), (16, 16, -1, -1)):
        lit = "w" if dy > 0 else "i"
        for i in range(5):
            c.set(x0 + dx * i, y0, lit)
            c.set(x0, y0 + dy * i, "w" if dx > 0 else "i")
        for i in range(1, 3):
            c.set(x0 + dx * i, y0 + dy, "i")
            c.set(x0 + dx, y0 + dy * i, "i")
    c.outline(colour="k")
    return c


def marker_arrow():
    """A chunky arrow pointing down at the target, lit on its left, edged in ink; its tip is the
    pivot. It bounces in the game."""
    c = art("""
    ....wwwi....
    ....wwii....
    ....wwii....
    .wwwwwiiiii.
    ..wwwwiiii..
    ...wwwiii...
    ....wwii....
    .....wi.....
    """)
    out = Canvas(c.w + 2, c.h + 2)
    out.blit(c, 1, 1)
    return out.outline(colour="k")


def tap_ripple(frame):
    """The ring that spreads on the ground where a tap lands, fading as it grows."""
    c = Canvas(26, 14)
    rx = 3.5 + frame * 2.8
    ring = m_ellipse(13, 7, rx, rx * 0.5)
    inner = m_ellipse(13, 7, rx - 1.2, (rx - 1.2) * 0.5)
    strength = "fb74"[frame]
    for (x, y) in ring:
        if (x, y) not in inner:
            c.set(x, y, strength)
    return c


def shadow(w, h):
    """A soft shadow: a see-through core with a fainter rim, a little heavier at the back right,
    away from the light."""
    c = Canvas(w, h)
    cx, cy = w / 2, h / 2
    rim = m_ellipse(cx, cy, w / 2, h / 2)
    core = m_ellipse(cx + 0.5, cy, w / 2 - 1.5, h / 2 - 1)
    paint(c, rim, ":")
    paint(c, core, ";")
    return c


# The shadows' sizes, by what stands on them: people and posts, boxes, the well and tables, trees,
# and the wide stalls.
SHADOWS = {"small": (14, 5), "box": (20, 6), "medium": (30, 8), "large": (28, 9), "wide": (50, 10)}


def tool_area():
    """The tilling marker: a dashed white square on the worked cell."""
    c = Canvas(16, 16)
    for i in range(16):
        on = (i // 2) % 2 == 0
        for (x, y) in ((i, 0), (i, 15), (0, i), (15, i)):
            c.set(x, y, "w" if on else "5")
    for i in range(1, 15):
        for (x, y) in ((i, 1), (i, 14), (1, i), (14, i)):
            c.set(x, y, "3")
    return c


def splash(frame):
    c = Canvas(16, 16)
    r = 2 + frame * 1.6
    ring = m_ellipse(8, 11, r + 1, (r + 1) * 0.45)
    inner = m_ellipse(8, 11, r, r * 0.45)
    for (x, y) in ring:
        if (x, y) not in inner:
            c.set(x, y, "C" if frame < 3 else "c")
    drops = [[(8, 6), (6, 7), (10, 7)], [(5, 5), (11, 5), (8, 3)], [(4, 7), (12, 7), (7, 4), (9, 4)],
             [(3, 9), (13, 9)]][frame]
    for (x, y) in drops:
        c.set(x, y, "C")
        c.set(x, y + 1, "c")
    return c


def pickup_cloud():
    """The bubble that shows a picked-up item and its count; room for a 16x16 icon on the left."""
    c = Canvas(32, 24)
    body = m_ellipse(16, 14, 14, 7.5)
    puffs = [m_ellipse(9, 10, 6, 5.5), m_ellipse(17, 8, 7, 6), m_ellipse(25, 11, 5, 4.5)]
    shape = set(body)
    for p in puffs:
        shape |= p
    paint(c, shape, "w")
    for (x, y) in shape:
        if (x, y + 2) not in shape or (x + 2, y + 1) not in shape:
            c.set(x, y, "i")
    for (x, y) in shape:
        if (x, y - 1) not in shape and x < 20:
            c.set(x, y, "w")
    c.outline(colour="K")
    return c


def raindrop():
    c = art("""
    ...C
    ..c.
    ..c.
    .c..
    .c..
    B...
    """)
    return c


def snowflake():
    return art("""
    x.x.x
    .xwx.
    xwwwx
    .xwx.
    x.x.x
    """)


def sleep_marks():
    """Three letters z rising to the upper right over a sleeper, small to large, white on ink."""
    c = art("""
    ............wwwww.
    ...............w..
    ..............w...
    .......wwww..w....
    .........w..wwwww.
    ........w.........
    .......wwww.......
    ..................
    .www..............
    ..w...............
    .www..............
    """)
    c.outline(colour="K")
    return c


def glow():
    c = Canvas(64, 64)
    for y in range(64):
        for x in range(64):
            d = math.hypot(x + 0.5 - 32, y + 0.5 - 32) / 32
            if d >= 1:
                continue
            a = (1 - d) ** 1.8
            idx = int(a * len(GLOW))
            if idx > 0:
                c.set(x, y, GLOW[min(idx, len(GLOW) - 1)])
    return c


def build(w):
    w.comment("See-through whites for markers and the glow: '0' (faint) to 'f' (strong).")
    for k, ch in enumerate(GLOW):
        w.raw("color %s #ffffff%02x" % (ch, int(255 * (k + 1) / len(GLOW))))
    w.comment("Markers, drawn white so they can be tinted.")
    w.sprite("fx/marker_cursor", marker_cursor())
    w.sprite("fx/marker_arrow", marker_arrow(), pivot="bottom")
    w.comment("The ripple where a tap lands, four frames.")
    for f in range(4):
        w.sprite("fx/tap_ripple/%d" % f, tap_ripple(f))
    w.sprite("fx/tool_area", tool_area())
    w.comment("Watering splash, four frames.")
    for f in range(4):
        w.sprite("fx/water_splash#%d" % f, splash(f))
    w.sprite("fx/pickup_cloud", pickup_cloud())
    w.sprite("fx/raindrop", raindrop())
    w.sprite("fx/snowflake", snowflake())
    w.sprite("fx/sleep", sleep_marks(), pivot="bottom")
    w.comment("Soft radial light for point lights: 64x64, white, alpha falling off from the centre.")
    w.sprite("fx/glow", glow())
    w.comment("Shadows under things that stand on the ground, drawn on the ground's layer.")
    w.raw("color : #24142c2e  faint shadow, the soft rim")
    for name, (sw, sh) in SHADOWS.items():
        w.sprite("fx/shadow/%s" % name, shadow(sw, sh))

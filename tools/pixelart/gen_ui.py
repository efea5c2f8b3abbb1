"""Interface pieces, drawn crisp at 1x for the UI to scale by whole numbers. Panels and buttons are
9-slice friendly: their border widths are listed in assets/art/README.md."""
from draw import Canvas, art, bevel, m_ellipse, m_poly, m_rect, paint


def framed(w, h, border, outline, light, face, dark, inner=None, inner_light=None, inner_dark=None):
    """A bevelled frame `border` pixels wide around an optional recessed inner area."""
    c = Canvas(w, h)
    c.rect(0, 0, w, h, face)
    c.hline(1, w - 2, 1, light)
    c.vline(1, 1, h - 2, light)
    c.hline(1, w - 2, h - 2, dark)
    c.vline(w - 2, 1, h - 2, dark)
    if inner:
        x0, y0, x1, y1 = border, border, w - border - 1, h - border - 1
        c.rect(x0, y0, x1 - x0 + 1, y1 - y0 + 1, inner)
        c.hline(x0, x1, y0, inner_dark or dark)
        c.vline(x0, y0, y1, inner_dark or dark)
        c.hline(x0, x1, y1, inner_light or light)
        c.vline(x1, y0, y1, inner_light or light)
    for x in range(w):
        c.set(x, 0, outline)
        c.set(x, h - 1, outline)
    for y in range(h):
        c.set(0, y, outline)
        c.set(w - 1, y, outline)
    for x, y in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1)):
        c.set(x, y, ".")
    return c


def slot(selected=False):
    if selected:
        return framed(24, 24, 3, "u", "A", "Y", "u", inner="s", inner_light="w", inner_dark="t")
    return framed(24, 24, 3, "d", "t", "n", "b", inner="t", inner_light="s", inner_dark="n")


def small_slot(selected=False):
    """The sidebar's slot: 20 px, so a 16 px icon fills its recess and the slot is 60 UI units."""
    if selected:
        return framed(20, 20, 2, "u", "A", "Y", "u", inner="s", inner_light="w", inner_dark="t")
    return framed(20, 20, 2, "d", "t", "n", "b", inner="t", inner_light="s", inner_dark="n")


def empty():
    """An empty slot's icon: only a soft shadow along its top and left, so the recess looks deeper."""
    c = Canvas(16, 16)
    c.hline(0, 15, 0, ";")
    c.vline(0, 1, 15, ";")
    return c


def trash():
    """Delete: a bin with its lid lifted."""
    return art("""
    ......kkkk......
    .....k....k.....
    ..kkkkkkkkkkkk..
    ..keeeeeeeeeek..
    ..kkkkkkkkkkkk..
    ...kiiwiiwiik...
    ...kieiieiiek...
    ...kieiieiiek...
    ...kieiieiiek...
    ...kieiieiiek...
    ...kieiieiiek...
    ...kieiieiiek...
    ...kmeimeimek...
    ...kmmmmmmmmk...
    ....kkkkkkkk....
    """)


def arrange():
    """Arrange: three bars from short to long, and an arrow pointing down the way they grow."""
    c = Canvas(16, 16)
    for y, w in ((1, 2), (6, 4), (11, 6)):
        bevel(c, m_rect(1, y, w, 4), "b", "t", "s")
    c.rect(11, 1, 2, 8, "Y")
    c.vline(11, 1, 8, "A")
    for y, x0, x1 in ((9, 8, 15), (10, 9, 14), (11, 10, 13), (12, 11, 12)):
        c.hline(x0, x1, y, "Y")
    c.outline(colour="k")
    return c


def selector():
    c = Canvas(28, 28)
    for x0, y0, dx, dy in ((0, 0, 1, 1), (27, 0, -1, 1), (0, 27, 1, -1), (27, 27, -1, -1)):
        for i in range(7):
            for t in range(2):
                c.set(x0 + dx * i, y0 + dy * t, "Y" if t else "A")
                c.set(x0 + dx * t, y0 + dy * i, "Y" if t else "A")
    c.outline(colour="k")
    return c


def lock():
    c = Canvas(12, 14)
    shackle = m_ellipse(6, 5, 4, 4.5)
    inner = m_ellipse(6, 5, 2.2, 3)
    for (x, y) in shackle:
        if (x, y) not in inner and y < 7:
            c.set(x, y, "e")
    bevel(c, m_rect(1, 6, 10, 7), "u", "Y", "A")
    for (x, y) in ((5, 8), (6, 8), (5, 9), (6, 9), (5, 10), (6, 10)):
        c.set(x, y, "k")
    c.set(4, 8, "u")
    c.set(7, 8, "u")
    c.outline(colour="k")
    return c


def button(pressed=False):
    if pressed:
        c = framed(32, 16, 4, "d", "b", "b", "d")
        c.hline(1, 30, 1, "d")
        return c
    return framed(32, 16, 4, "d", "t", "n", "b")


def panel():
    c = framed(48, 48, 8, "d", "t", "n", "b", inner="s", inner_light="w", inner_dark="t")
    # wood grain and corner studs on the frame
    for y in (3, 44):
        for x in range(4, 44, 5):
            c.set(x, y, "b")
    for x, y in ((3, 3), (44, 3), (3, 44), (44, 44)):
        c.set(x, y, "Y")
        c.set(x + 1, y + 1, "u")
    return c


def bag(size):
    c = Canvas(24, 24)
    if size == 10:
        body = m_ellipse(12, 15, 7, 6.5)
        bevel(c, body, "b", "n", "t")
        bevel(c, m_poly([(8, 10), (16, 10), (15, 6), (9, 6)]), "b", "n", "t")
        c.hline(8, 15, 10, "d")
        c.set(12, 11, "Y")
    elif size == 20:
        bevel(c, m_rect(3, 8, 18, 13), "d", "b", "n")
        bevel(c, m_rect(3, 8, 18, 6), "d", "n", "t")
        c.line(4, 8, 10, 2, "b")
        c.line(20, 8, 14, 2, "b")
        c.hline(10, 14, 2, "b")
        c.rect(11, 12, 2, 3, "Y")
    elif size == 30:
        bevel(c, m_rect(4, 6, 16, 16), "G", "g", "l")
        bevel(c, m_rect(4, 6, 16, 6), "G", "l", "y")
        bevel(c, m_rect(7, 14, 10, 6), "G", "g", "l")
        c.line(8, 6, 10, 2, "b")
        c.line(16, 6, 14, 2, "b")
        c.hline(10, 14, 2, "b")
        c.rect(11, 10, 2, 2, "Y")
    else:
        bevel(c, m_rect(2, 5, 20, 18), "N", "B", "c")
        bevel(c, m_rect(2, 5, 20, 7), "N", "c", "C")
        bevel(c, m_rect(5, 14, 14, 7), "N", "B", "c")
        c.line(7, 5, 9, 1, "b")
        c.line(17, 5, 15, 1, "b")
        c.hline(9, 15, 1, "b")
        for x in (7, 16):
            c.rect(x, 10, 2, 3, "Y")
            c.set(x, 10, "A")
        c.rect(11, 16, 2, 2, "Y")
    c.outline()
    return c


def energy_frame():
    c = framed(64, 12, 3, "k", "t", "n", "b", inner="d", inner_light="b", inner_dark="k")
    c.rect(3, 3, 9, 6, "n")
    bolt = art("""
    ..Y.
    .YY.
    YYYA
    .AY.
    .Y..
    """)
    c.blit(bolt, 5, 3)
    c.vline(12, 3, 8, "k")
    return c


def energy_fill():
    """The bar's filling, exactly the frame's well (x 13..59, y 3..8): the UI shows a share of its width,
    so the share drawn is the share of energy left."""
    c = Canvas(47, 6)
    for x in range(47):
        c.set(x, 0, "y")
        for y in (1, 2, 3):
            c.set(x, y, "l")
        c.set(x, 4, "g")
        c.set(x, 5, "G")
    return c


def charge_bar(fill):
    c = Canvas(16, 4)
    if fill:
        c.hline(1, 14, 1, "C")
        c.hline(1, 14, 2, "c")
    else:
        c.rect(0, 0, 16, 4, "k")
        c.hline(1, 14, 1, "K")
        c.hline(1, 14, 2, "K")
    return c


def coin():
    c = Canvas(12, 12)
    c.shade(6, 6, 5.5, 5.5, "uYA", dither=False)
    paint(c, m_ellipse(6, 6, 3.2, 3.2), "Y")
    c.vline(6, 4, 8, "u")
    c.set(5, 4, "A")
    c.set(3, 3, "w")
    c.outline(colour="q")
    return c


def clock():
    c = Canvas(24, 24)
    bevel(c, m_ellipse(12, 12, 11, 11), "b", "n", "t")
    paint(c, m_ellipse(12, 12, 8.5, 8.5), "w")
    for (x, y) in ((12, 5), (19, 12), (12, 19), (5, 12)):
        c.set(x, y, "K")
    for (x, y) in ((16, 7), (17, 16), (7, 17), (7, 7)):
        c.set(x, y, "e")
    c.vline(12, 7, 12, "k")
    c.hline(12, 16, 12, "r")
    c.set(12, 12, "k")
    c.outline(colour="k")
    return c


def zoom():
    c = Canvas(16, 16)
    ring = m_ellipse(6.5, 6.5, 5.5, 5.5)
    glass = m_ellipse(6.5, 6.5, 3.8, 3.8)
    for (x, y) in ring:
        c.set(x, y, "m" if (x, y) not in glass else "C")
    c.set(4, 4, "w")
    c.set(5, 4, "w")
    c.set(4, 5, "w")
    bevel(c, m_poly([(10, 11), (11, 10), (15, 14), (14, 15)]), "b", "n", "t")
    c.outline(colour="k")
    return c


def close():
    c = Canvas(16, 16)
    c.shade(8, 8, 7.5, 7.5, "Rrp", dither=False)
    for i in range(5):
        for (x, y) in ((5 + i, 5 + i), (10 - i, 5 + i)):
            c.set(x, y, "w")
            c.set(x + 1, y, "w")
    c.outline(colour="k")
    return c


def music_note(on=True):
    """The music switch: two beamed notes, golden while the music plays, grey and struck through
    in red while it is off."""
    c = Canvas(16, 16)
    body, shadow, light = ("Y", "u", "A") if on else ("e", "m", "i")
    c.rect(7, 2, 8, 2, body)
    c.hline(7, 14, 2, light)
    c.vline(7, 2, 11, body)
    c.vline(14, 2, 9, body)
    for cx, cy in ((5, 11.5), (12, 9.5)):
        bevel(c, m_ellipse(cx, cy, 2.6, 2.0), shadow, body, light)
    c.outline(colour="k")
    if not on:
        for i in range(13):
            x, y = 1 + i, 14 - i
            c.set(x, y, "r")
            c.set(x + 1, y, "R")
    return c


def build(w):
    w.comment("Inventory slots and the selection frame (laid over a slot, 2 px larger each side).")
    w.sprite("ui/slot", slot())
    w.sprite("ui/slot_selected", slot(True))
    w.sprite("ui/selector", selector())
    w.sprite("ui/lock", lock())
    w.comment("The sidebar's smaller slots (20 px: 60 UI units at the HUD's 3 units a pixel).")
    w.sprite("ui/slot_small", small_slot())
    w.sprite("ui/slot_small_selected", small_slot(True))
    w.comment("An empty slot's icon, the size of an item icon: a soft shadow inside the recess.")
    w.sprite("ui/empty", empty())
    w.comment("9-slice pieces: button border 4 px, panel border 8 px.")
    w.sprite("ui/button", button())
    w.sprite("ui/button_pressed", button(True))
    w.sprite("ui/panel", panel())
    w.comment("Bag pictures by size.")
    for size in (10, 20, 30, 40):
        w.sprite("ui/bag%d" % size, bag(size))
    w.comment("Energy bar: the 47x6 fill lies in the frame's well at (13, 3) and fills left to right.")
    w.sprite("ui/energy_frame", energy_frame())
    w.sprite("ui/energy_fill", energy_fill())
    w.comment("Watering-can charge bar under a slot: frame and fill, 16x4, fill left to right.")
    w.sprite("ui/charge_frame", charge_bar(False))
    w.sprite("ui/charge_fill", charge_bar(True))
    w.comment("Icons.")
    w.sprite("ui/coin", coin())
    w.sprite("ui/clock", clock())
    w.sprite("ui/zoom", zoom())
    w.sprite("ui/close", close())
    w.sprite("ui/trash", trash())
    w.sprite("ui/arrange", arrange())
    w.comment("The menu's music switch: [0] on, [1] off.")
    w.sprite("ui/music_on", music_note(True))
    w.sprite("ui/music_off", music_note(False))

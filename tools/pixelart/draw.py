"""Small drawing kit for the art generators: a character canvas in palette letters, shapes shaded
with light from the top left, automatic one-pixel darker outlines, and a writer for .pxa files.

Everything works on palette characters (see assets/art/palette.pxa), never on RGB, so the output
stays editable text and tier or winter looks remain palette swaps.
"""
import math
import random

T = "."  # transparent

# Ramps from dark to light.
RAMPS = {
    "grey": "kKmeiw",
    "stone": "Kmei",
    "green": "FGgly",
    "brown": "dbnts",
    "blue": "NBcC",
    "red": "Rrp",
    "orange": "qoOA",
    "gold": "uYAw",
    "purple": "Pv",
    "skin": "Hh",
    "snow": "Zzxw",
}

# The outline a colour gets: the darkest colour of its ramp, ink for the darkest ones.
OUTLINE = {}
for _ramp in ("Kmeiw", "FGgly", "dbnts", "NBcC", "Rrp", "qoO", "uYA", "Pv", "Hh", "Zzx"):
    for _c in _ramp[1:]:
        OUTLINE[_c] = _ramp[0]
for _c in "kKFdNRquPHZ":
    OUTLINE[_c] = "k"
OUTLINE["w"] = "e"
OUTLINE["A"] = "u"
OUTLINE["H"] = "b"
OUTLINE["h"] = "H"
OUTLINE["x"] = "z"
OUTLINE["z"] = "Z"
OUTLINE["Z"] = "B"

# 4x4 ordered dither thresholds, 0..1.
BAYER = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]
BAYER = [[(v + 0.5) / 16.0 for v in row] for row in BAYER]

LIGHT = (-0.55, -0.65, 0.52)  # toward the viewer's top left


def art(text):
    """A canvas from ASCII art: rows of palette characters, ' ' or '.' transparent."""
    lines = [l for l in text.split("\n")]
    while lines and not lines[0].strip():
        lines.pop(0)
    while lines and not lines[-1].strip():
        lines.pop()
    indent = min((len(l) - len(l.lstrip()) for l in lines if l.strip()), default=0)
    lines = [l[indent:].rstrip() for l in lines]
    w = max(len(l) for l in lines)
    c = Canvas(w, len(lines))
    for y, l in enumerate(lines):
        for x, ch in enumerate(l):
            if ch not in " .":
                c.set(x, y, ch)
    return c


class Canvas:
    def __init__(self, w, h, fill=T):
        self.w, self.h = w, h
        self.px = [[fill] * w for _ in range(h)]

    def copy(self):
        c = Canvas(self.w, self.h)
        c.px = [row[:] for row in self.px]
        return c

    def get(self, x, y, default=T):
        if 0 <= x < self.w and 0 <= y < self.h:
            return self.px[y][x]
        return default

    def set(self, x, y, c):
        x, y = int(x), int(y)
        if 0 <= x < self.w and 0 <= y < self.h and c is not None:
            self.px[y][x] = c

    def wset(self, x, y, c):
        """Set with wrap-around, for seamless tiles."""
        self.px[int(y) % self.h][int(x) % self.w] = c

    def rect(self, x, y, w, h, c):
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                self.set(xx, yy, c)

    def hline(self, x0, x1, y, c):
        for x in range(min(x0, x1), max(x0, x1) + 1):
            self.set(x, y, c)

    def vline(self, x, y0, y1, c):
        for y in range(min(y0, y1), max(y0, y1) + 1):
            self.set(x, y, c)

    def line(self, x0, y0, x1, y1, c):
        n = int(max(abs(x1 - x0), abs(y1 - y0), 1))
        for k in range(n + 1):
            self.set(round(x0 + (x1 - x0) * k / n), round(y0 + (y1 - y0) * k / n), c)

    def ellipse(self, cx, cy, rx, ry, c):
        for y in range(self.h):
            for x in range(self.w):
                if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1.0:
                    self.set(x, y, c)

    def shade(self, cx, cy, rx, ry, ramp, bias=0.0, dither=True, mask=None, light=LIGHT, lo=0, hi=None):
        """Fills an ellipse lit as a dome from the top left with colours of the ramp (dark to light)."""
        ramp = RAMPS.get(ramp, ramp)
        hi = len(ramp) - 1 if hi is None else hi
        for y in range(self.h):
            for x in range(self.w):
                nx, ny = (x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry
                d = nx * nx + ny * ny
                if d > 1.0 or (mask and not mask(x, y)):
                    continue
                nz = math.sqrt(max(0.0, 1 - d))
                v = nx * light[0] + ny * light[1] + nz * light[2]
                v = (v + 0.35) / 1.25 + bias
                level = v * (hi - lo + 1)
                if dither:
                    level += BAYER[y % 4][x % 4] - 0.5
                idx = int(math.floor(level)) + lo
                self.set(x, y, ramp[max(lo, min(hi, idx))])

    def blit(self, other, x, y, keep=None):
        for j in range(other.h):
            for i in range(other.w):
                c = other.px[j][i]
                if c != T and (keep is None or c in keep):
                    self.set(x + i, y + j, c)

    def wblit(self, other, x, y):
        for j in range(other.h):
            for i in range(other.w):
                if other.px[j][i] != T:
                    self.wset(x + i, y + j, other.px[j][i])

    def outline(self, mapping=None, diagonal=False, colour=None, ignore=""):
        """Puts a one-pixel outline on every transparent pixel touching the picture."""
        mapping = OUTLINE if mapping is None else mapping
        out = self.copy()
        steps = [(1, 0), (-1, 0), (0, 1), (0, -1)]
        if diagonal:
            steps += [(1, 1), (-1, 1), (1, -1), (-1, -1)]
        for y in range(self.h):
            for x in range(self.w):
                if self.px[y][x] != T:
                    continue
                best = None
                for dx, dy in steps:
                    c = self.get(x + dx, y + dy)
                    if c != T and c not in ignore:
                        o = colour or mapping.get(c, "k")
                        if best is None or _darkness(o) < _darkness(best):
                            best = o
                if best:
                    out.px[y][x] = best
        self.px = out.px
        return self

    def replace(self, table):
        for row in self.px:
            for i, c in enumerate(row):
                row[i] = table.get(c, c)
        return self

    def mirror(self):
        c = self.copy()
        c.px = [row[::-1] for row in c.px]
        return c

    def flip(self):
        c = self.copy()
        c.px = c.px[::-1]
        return c

    def shifted(self, dx, dy):
        c = Canvas(self.w, self.h)
        c.blit(self, dx, dy)
        return c

    def crop(self, x, y, w, h):
        c = Canvas(w, h)
        for j in range(h):
            for i in range(w):
                c.px[j][i] = self.get(x + i, y + j)
        return c

    def rows(self):
        return ["".join(r) for r in self.px]

    def count(self, chars=None):
        return sum(1 for r in self.px for c in r if (c != T if chars is None else c in chars))


_DARK_ORDER = "kNFdRKPqBuHbGZmogrnvcleziOtYhpsACAxwy"


def _darkness(c):
    i = _DARK_ORDER.find(c)
    return i if i >= 0 else 99


def scatter(canvas, rng, count, chars, area=None, wrap=True):
    x0, y0, x1, y1 = area or (0, 0, canvas.w, canvas.h)
    for _ in range(count):
        x, y = rng.randrange(x0, x1), rng.randrange(y0, y1)
        c = rng.choice(chars)
        if wrap:
            canvas.wset(x, y, c)
        else:
            canvas.set(x, y, c)


class SheetWriter:
    """Collects sprites and variant lines and writes one .pxa file."""

    def __init__(self, title, generator):
        self.lines = ["# " + title,
                      "# Generated by tools/pixelart/%s from its drawings; run tools/pixelart/make_art.py" % generator,
                      "# after editing that script (or edit here and stop regenerating this file).",
                      "include palette.pxa", ""]
        self.names = []

    def comment(self, text):
        self.lines.append("")
        for t in text.split("\n"):
            self.lines.append("# " + t)

    def raw(self, line):
        self.lines.append(line)

    def sprite(self, name, canvas, pivot=None):
        head = "sprite %s %dx%d" % (name, canvas.w, canvas.h)
        if pivot == "bottom":
            head += " pivot bottom"
        elif pivot is not None:
            head += " pivot %s,%s" % (_num(pivot[0]), _num(pivot[1]))
        self.lines.append(head)
        self.lines.extend(canvas.rows())
        self.names.append(name)

    def variant(self, name, source, swap=None, mirror=False, flip=False, pivot=None):
        line = "variant %s from %s" % (name, source)
        if mirror:
            line += " mirror"
        if flip:
            line += " flip"
        if swap:
            line += " swap " + swap
        if pivot is not None:
            line += " pivot %s,%s" % (_num(pivot[0]), _num(pivot[1]))
        self.lines.append(line)
        self.names.append(name)

    def write(self, path):
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(self.lines).rstrip("\n") + "\n")


def _num(v):
    return str(int(v)) if float(v).is_integer() else str(v)


def rng(seed):
    return random.Random(seed)


# ---- masks: sets of (x, y) pixels, painted with a bevel (light top-left, dark bottom-right) ----

def m_rect(x, y, w, h):
    return {(i, j) for i in range(x, x + w) for j in range(y, y + h)}


def m_ellipse(cx, cy, rx, ry):
    out = set()
    for j in range(int(cy - ry) - 1, int(cy + ry) + 2):
        for i in range(int(cx - rx) - 1, int(cx + rx) + 2):
            if ((i + 0.5 - cx) / rx) ** 2 + ((j + 0.5 - cy) / ry) ** 2 <= 1.0:
                out.add((i, j))
    return out


def m_poly(points):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    out = set()
    for j in range(int(min(ys)) - 1, int(max(ys)) + 2):
        for i in range(int(min(xs)) - 1, int(max(xs)) + 2):
            if _inside(i + 0.5, j + 0.5, points):
                out.add((i, j))
    return out


def _inside(x, y, pts):
    inside = False
    n = len(pts)
    for k in range(n):
        x0, y0 = pts[k]
        x1, y1 = pts[(k + 1) % n]
        if (y0 > y) != (y1 > y):
            xi = x0 + (y - y0) * (x1 - x0) / (y1 - y0)
            if x < xi:
                inside = not inside
    return inside


def m_line(x0, y0, x1, y1, thick=1):
    out = set()
    n = int(max(abs(x1 - x0), abs(y1 - y0), 1))
    for k in range(n + 1):
        x = round(x0 + (x1 - x0) * k / n)
        y = round(y0 + (y1 - y0) * k / n)
        for a in range(thick):
            for b in range(thick):
                out.add((x + a, y + b))
    return out


def m_curve(points, thick=1, steps=40):
    """A thick quadratic/cubic Bezier through control points."""
    out = set()
    pts = points
    for k in range(steps + 1):
        t = k / steps
        p = pts[:]
        while len(p) > 1:
            p = [(p[i][0] * (1 - t) + p[i + 1][0] * t, p[i][1] * (1 - t) + p[i + 1][1] * t) for i in range(len(p) - 1)]
        x, y = p[0]
        for a in range(thick):
            for b in range(thick):
                out.add((round(x) + a, round(y) + b))
    return out


def bevel(canvas, mask, dark, mid, light, high=None, shadow=None):
    """Paints a mask as a flat shape lit from the top left: lit upper/left rim, dark lower/right rim."""
    high = high or light
    for (x, y) in mask:
        up, left = (x, y - 1) in mask, (x - 1, y) in mask
        down, right = (x, y + 1) in mask, (x + 1, y) in mask
        if not up and not left:
            ch = high
        elif not up or not left:
            ch = light
        elif not down or not right:
            ch = dark if (not down and not right) or shadow is None else shadow
        else:
            ch = mid
        canvas.set(x, y, ch)
    return canvas


def paint(canvas, mask, ch):
    for (x, y) in mask:
        canvas.set(x, y, ch)
    return canvas


def facets(seeds, w, h, stretch=(1.0, 1.0), wrap=False):
    """Which seed each pixel is nearest to: chunky rock facets."""
    owner = [[0] * w for _ in range(h)]
    for y in range(h):
        for x in range(w):
            best, who = None, 0
            for k, (sx, sy) in enumerate(seeds):
                dx, dy = abs(x - sx), abs(y - sy)
                if wrap:
                    dx, dy = min(dx, w - dx), min(dy, h - dy)
                d = (dx * stretch[0]) ** 2 + (dy * stretch[1]) ** 2
                if best is None or d < best:
                    best, who = d, k
            owner[y][x] = who
    return owner


def facet_edges(canvas, mask, owner, dark, light):
    """Marks the borders between facets inside a mask: dark below/right, light above/left."""
    for (x, y) in mask:
        me = owner[y][x] if 0 <= y < len(owner) and 0 <= x < len(owner[0]) else None
        if me is None:
            continue
        def o(i, j):
            if (i, j) not in mask or not (0 <= j < len(owner) and 0 <= i < len(owner[0])):
                return me
            return owner[j][i]
        if o(x + 1, y) != me or o(x, y + 1) != me:
            canvas.set(x, y, dark)
        elif (o(x - 1, y) != me or o(x, y - 1) != me) and light:
            canvas.set(x, y, light)

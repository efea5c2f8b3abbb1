#!/usr/bin/env python3
"""Reads Furrow's text pixel art (.pxa, see assets/art/README.md) and writes PNG pictures of it.

    pxa.py preview assets/art/*.pxa -o build/art      one contact sheet per file, 4x, with names
    pxa.py tileset assets/art/terrain.pxa -o assets/maps/terrain.png --names grass,path,... --columns 8
    pxa.py check assets/art                           parse every file, print problems

Standard library only; the reader follows the same rules as src/content/PixelArtLoader.cpp.
"""
import argparse
import fnmatch
import os
import re
import struct
import sys
import zlib

TRANSPARENT = "."
MAX_INCLUDE_DEPTH = 8


class PxaError(Exception):
    pass


class Picture:
    def __init__(self, name, width, height, pivot, rows, line):
        self.name, self.width, self.height = name, width, height
        self.pivot, self.rows, self.line = pivot, rows, line


class Sheet:
    def __init__(self, path):
        self.path = path
        self.palette = {}
        self.own = set()
        self.swapsets = {}
        self.pictures = []
        self.by_name = {}

    def pixels(self, picture):
        """Rows of (r, g, b, a) tuples."""
        out = []
        for row in picture.rows:
            line = []
            for c in row:
                v = self.palette.get(c, 0) if c != TRANSPARENT else 0
                line.append(((v >> 24) & 255, (v >> 16) & 255, (v >> 8) & 255, v & 255))
            out.append(line)
        return out


def _is_pair(word):
    return len(word) == 3 and word[1] == ">"


def _is_palette_char(c):
    return " " < c < "\x7f" and c not in "#."


def _pivot(text, w, h):
    if text == "center":
        return (w / 2, h / 2)
    if text == "bottom":
        return (w / 2, 0.0)
    parts = text.split(",")
    if len(parts) != 2:
        return None
    try:
        return (float(parts[0]), float(parts[1]))
    except ValueError:
        return None


class _Parser:
    def __init__(self, path, sheet, depth):
        self.path, self.sheet, self.depth = path, sheet, depth

    def fail(self, line, message):
        raise PxaError("%s:%d: %s" % (self.path, line, message))

    def parse(self, text):
        self.lines = text.split("\n")
        self.next = 0
        while self.next < len(self.lines):
            line = self.next + 1
            stripped = self.lines[self.next].strip(" \t\r")
            self.next += 1
            if not stripped or stripped.startswith("#"):
                continue
            self.directive(line, stripped.split())

    def directive(self, line, words):
        what = words[0]
        if what == "include":
            return self.include(line, words)
        if what == "color":
            return self.colour(line, words)
        if what == "swapset":
            return self.swapset(line, words)
        if what in ("sprite", "variant"):
            if self.depth > 0:
                self.fail(line, "an included file may hold only colours and swap sets")
            return self.sprite(line, words) if what == "sprite" else self.variant(line, words)
        self.fail(line, "unknown line '%s' (expected include, color, swapset, sprite or variant)" % what)

    def include(self, line, words):
        if len(words) != 2:
            self.fail(line, "include needs one file name")
        if self.depth + 1 > MAX_INCLUDE_DEPTH:
            self.fail(line, "includes nest too deep (is a file including itself?)")
        path = os.path.join(os.path.dirname(self.path) or ".", words[1])
        try:
            with open(path, encoding="utf-8") as f:
                text = f.read()
        except OSError:
            self.fail(line, "cannot read the included file " + path)
        inner = Sheet(path)
        _Parser(path, inner, self.depth + 1).parse(text)
        for c, v in inner.palette.items():
            if c not in self.sheet.own:
                self.sheet.palette[c] = v
        self.sheet.swapsets.update(inner.swapsets)

    def colour(self, line, words):
        if len(words) < 3 or len(words[1]) != 1:
            self.fail(line, "expected: color <char> #RRGGBB[AA] [name]")
        c = words[1]
        if not _is_palette_char(c):
            self.fail(line, "'%s' cannot be a palette character" % c)
        if not re.fullmatch(r"#([0-9a-fA-F]{6}|[0-9a-fA-F]{8})", words[2]):
            self.fail(line, "bad colour '%s' (expected #RRGGBB or #RRGGBBAA)" % words[2])
        if c in self.sheet.own:
            self.fail(line, "palette character '%s' is defined twice" % c)
        v = int(words[2][1:], 16)
        self.sheet.own.add(c)
        self.sheet.palette[c] = (v << 8) | 0xFF if len(words[2]) == 7 else v

    def swapset(self, line, words):
        if len(words) < 3 or _is_pair(words[1]):
            self.fail(line, "expected: swapset <name> a>b [c>d ...]")
        swaps = []
        for w in words[2:]:
            self.add_swap(line, w, swaps)
        self.sheet.swapsets[words[1]] = swaps

    def add_swap(self, line, word, swaps):
        if _is_pair(word):
            if word[2] != TRANSPARENT and word[2] not in self.sheet.palette and self.depth == 0:
                self.fail(line, "swap target '%s' is not in the palette" % word[2])
            swaps.append((word[0], word[2]))
        elif word in self.sheet.swapsets:
            swaps.extend(self.sheet.swapsets[word])
        else:
            self.fail(line, "unknown swap '%s' (expected a>b or a swap set name)" % word)

    def sprite(self, line, words):
        usage = "expected: sprite <name> <width>x<height> [pivot X,Y]"
        if len(words) < 3 or not re.fullmatch(r"\d+x\d+", words[2]):
            self.fail(line, usage)
        w, h = (int(v) for v in words[2].split("x"))
        if not (0 < w <= 4096 and 0 < h <= 4096):
            self.fail(line, usage)
        pivot = (w / 2, h / 2)
        if len(words) == 5 and words[3] == "pivot":
            pivot = _pivot(words[4], w, h)
            if pivot is None:
                self.fail(line, "bad pivot '%s' (expected X,Y in pixels, center or bottom)" % words[4])
        elif len(words) != 3:
            self.fail(line, usage)
        rows = []
        for r in range(h):
            if self.next >= len(self.lines):
                self.fail(line, "sprite %s needs %d rows but the file ends after %d" % (words[1], h, r))
            row_line = self.next + 1
            row = self.lines[self.next].strip(" \t\r")
            self.next += 1
            if len(row) != w:
                self.fail(row_line, "row %d of sprite %s is %d pixels wide, expected %d"
                          % (r + 1, words[1], len(row), w))
            for i, c in enumerate(row):
                if c != TRANSPARENT and c not in self.sheet.palette:
                    self.fail(row_line, "unknown palette character '%s' in sprite %s (column %d)"
                              % (c, words[1], i + 1))
            rows.append(row)
        self.add(line, Picture(words[1], w, h, pivot, rows, line))

    def add(self, line, picture):
        if picture.name in self.sheet.by_name:
            self.fail(line, "sprite %s is defined twice" % picture.name)
        self.sheet.by_name[picture.name] = picture
        self.sheet.pictures.append(picture)

    def variant(self, line, words):
        if len(words) < 4 or words[2] != "from":
            self.fail(line, "expected: variant <name> from <sprite> [mirror] [flip] [swap a>b ...] [pivot X,Y]")
        mirror = flip = in_swap = False
        swaps, pivot = [], None
        i = 4
        while i < len(words):
            w = words[i]
            if w in ("mirror", "flip", "swap", "pivot"):
                in_swap = False
            if w == "mirror":
                mirror = True
            elif w == "flip":
                flip = True
            elif w == "swap":
                in_swap = True
            elif w == "pivot":
                if i + 1 >= len(words):
                    self.fail(line, "pivot needs X,Y")
                i += 1
                pivot = words[i]
            elif not in_swap:
                self.fail(line, "unexpected '%s' in variant (expected mirror, flip, swap or pivot)" % w)
            else:
                self.add_swap(line, w, swaps)
            i += 1
        name, source = words[1], words[3]
        if name.count("*") != source.count("*"):
            self.fail(line, "the new name and the source need the same number of '*'")
        if "*" not in source:
            if source not in self.sheet.by_name:
                self.fail(line, "variant of unknown sprite " + source)
            self.make(line, self.sheet.by_name[source], name, swaps, mirror, flip, pivot)
            return
        regex = re.compile("^" + "(.*?)".join(re.escape(p) for p in source.split("*")) + "$")
        made = 0
        for p in list(self.sheet.pictures):
            m = regex.match(p.name)
            if not m:
                continue
            new = name
            for run in m.groups():
                new = new.replace("*", run, 1)
            self.make(line, p, new, swaps, mirror, flip, pivot)
            made += 1
        if made == 0:
            self.fail(line, "the pattern %s matches no sprite above this line" % source)

    def make(self, line, src, name, swaps, mirror, flip, pivot_text):
        table = dict(swaps)
        rows = ["".join(table.get(c, c) for c in row) for row in src.rows]
        px, py = src.pivot
        if mirror:
            rows = [r[::-1] for r in rows]
            px = src.width - px
        if flip:
            rows = rows[::-1]
            py = src.height - py
        if pivot_text is not None:
            pv = _pivot(pivot_text, src.width, src.height)
            if pv is None:
                self.fail(line, "bad pivot '%s' (expected X,Y in pixels, center or bottom)" % pivot_text)
            px, py = pv
        self.add(line, Picture(name, src.width, src.height, (px, py), rows, line))


def load(path):
    """Parses one .pxa file into a Sheet; raises PxaError naming file and line."""
    try:
        with open(path, encoding="utf-8") as f:
            text = f.read()
    except OSError:
        raise PxaError(path + ": cannot read the file")
    sheet = Sheet(path)
    _Parser(path, sheet, 0).parse(text)
    return sheet


# ---- PNG ------------------------------------------------------------------------------------------

class Image:
    def __init__(self, w, h, fill=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.px = [list(fill) for _ in range(w * h)]

    def put(self, x, y, rgba):
        if 0 <= x < self.w and 0 <= y < self.h and rgba[3] > 0:
            d = self.px[y * self.w + x]
            a = rgba[3] / 255.0
            if a >= 1 or d[3] == 0:
                self.px[y * self.w + x] = list(rgba) if d[3] == 0 or a >= 1 else self._over(d, rgba, a)
            else:
                self.px[y * self.w + x] = self._over(d, rgba, a)

    @staticmethod
    def _over(d, s, a):
        return [int(s[0] * a + d[0] * (1 - a)), int(s[1] * a + d[1] * (1 - a)),
                int(s[2] * a + d[2] * (1 - a)), max(d[3], s[3])]

    def rect(self, x, y, w, h, rgba):
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                self.put(xx, yy, rgba)

    def blit(self, pixels, x, y, scale=1):
        for j, row in enumerate(pixels):
            for i, c in enumerate(row):
                if c[3]:
                    for dy in range(scale):
                        for dx in range(scale):
                            self.put(x + i * scale + dx, y + j * scale + dy, c)

    def save(self, path):
        raw = bytearray()
        for y in range(self.h):
            raw.append(0)
            for x in range(self.w):
                raw.extend(bytes(self.px[y * self.w + x]))

        def chunk(kind, data):
            c = struct.pack(">I", len(data)) + kind + data
            return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

        png = b"\x89PNG\r\n\x1a\n"
        png += chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
        png += chunk(b"IEND", b"")
        os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
        with open(path, "wb") as f:
            f.write(png)


# A 3x5 font for the labels of the contact sheets.
_FONT = {
    "a": "111101111101101", "b": "110101110101110", "c": "111100100100111", "d": "110101101101110",
    "e": "111100110100111", "f": "111100110100100", "g": "111100101101111", "h": "101101111101101",
    "i": "111010010010111", "j": "001001001101111", "k": "101101110101101", "l": "100100100100111",
    "m": "101111111101101", "n": "110101101101101", "o": "111101101101111", "p": "111101111100100",
    "q": "111101101111001", "r": "110101110101101", "s": "111100111001111", "t": "111010010010010",
    "u": "101101101101111", "v": "101101101101010", "w": "101101111111101", "x": "101101010101101",
    "y": "101101111010010", "z": "111001010100111", "0": "111101101101111", "1": "010110010010111",
    "2": "111001111100111", "3": "111001111001111", "4": "101101111001001", "5": "111100111001111",
    "6": "111100111101111", "7": "111001001010010", "8": "111101111101111", "9": "111101111001111",
    "/": "001001010100100", "_": "000000000000111", "#": "101111101111101", "@": "111101111100111",
    "-": "000000111000000", ".": "000000000000010",
}


def draw_text(img, x, y, text, rgba=(40, 30, 36, 255), scale=1):
    for ch in text.lower():
        bits = _FONT.get(ch)
        if bits:
            for j in range(5):
                for i in range(3):
                    if bits[j * 3 + i] == "1":
                        img.rect(x + i * scale, y + j * scale, scale, scale, rgba)
        x += 4 * scale


def preview(sheet, out, scale=4, labels=True, max_width=1600):
    """A contact sheet of every sprite of the sheet, scaled, on a checkerboard, with its name.
    Sprites flow left to right in file order; each row is as tall as its tallest sprite."""
    pics = sheet.pictures
    if not pics:
        return None
    label_h = 8 if labels else 0
    cells, rows, row, x = [], [], [], 0
    for p in pics:
        w = max(p.width * scale, min(len(p.name) * 4 + 2, 160) if labels else 0) + 8
        if row and x + w > max_width:
            rows.append(row)
            row, x = [], 0
        row.append((p, w))
        x += w
    rows.append(row)
    width = max(sum(w for _, w in r) for r in rows)
    heights = [max(p.height * scale for p, _ in r) + label_h + 8 for r in rows]
    img = Image(width, sum(heights), (236, 226, 206, 255))
    y = 0
    for r, h in zip(rows, heights):
        x = 0
        for p, w in r:
            ox, oy = x + (w - p.width * scale) // 2, y + 4
            for j in range(p.height):
                for i in range(p.width):
                    light = ((i * scale // 8) + (j * scale // 8)) % 2 == 0
                    img.rect(ox + i * scale, oy + j * scale, scale, scale,
                             (150, 160, 150, 255) if light else (130, 140, 130, 255))
            img.blit(sheet.pixels(p), ox, oy, scale)
            if labels:
                draw_text(img, x + 3, y + h - label_h - 1, p.name[-(w // 4 - 1):])
            x += w
        y += h
    img.save(out)
    return img


def tileset(sheet, names, out, columns=8):
    """The named 16x16 tiles in order, `columns` per row, no spacing: a Tiled tileset image."""
    size = 16
    rows = (len(names) + columns - 1) // columns
    img = Image(columns * size, rows * size)
    for k, name in enumerate(names):
        p = sheet.by_name.get(name)
        if p is None:
            raise PxaError("%s: no sprite %s for the tileset" % (sheet.path, name))
        if (p.width, p.height) != (size, size):
            raise PxaError("%s:%d: %s is not 16x16" % (sheet.path, p.line, name))
        img.blit(sheet.pixels(p), (k % columns) * size, (k // columns) * size)
    img.save(out)


def _files(paths):
    for path in paths:
        if os.path.isdir(path):
            for name in sorted(os.listdir(path)):
                if name.endswith(".pxa"):
                    yield os.path.join(path, name)
        else:
            yield path


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = ap.add_subparsers(dest="command", required=True)
    p = sub.add_parser("preview")
    p.add_argument("files", nargs="+")
    p.add_argument("-o", "--out", default="build/art")
    p.add_argument("--scale", type=int, default=4)
    p.add_argument("--match", default="*", help="only sprites whose name matches this pattern")
    t = sub.add_parser("tileset")
    t.add_argument("file")
    t.add_argument("-o", "--out", required=True)
    t.add_argument("--names", required=True, help="comma-separated tile names, without 'tile/'")
    t.add_argument("--columns", type=int, default=8)
    c = sub.add_parser("check")
    c.add_argument("files", nargs="+")
    args = ap.parse_args(argv)
    failed = False
    try:
        if args.command == "tileset":
            names = ["tile/" + n for n in args.names.split(",")]
            tileset(load(args.file), names, args.out, args.columns)
            print("wrote", args.out)
            return 0
        for path in _files(args.files):
            try:
                sheet = load(path)
            except PxaError as e:
                print(e, file=sys.stderr)
                failed = True
                continue
            if args.command == "check":
                print("%s: %d sprites" % (path, len(sheet.pictures)))
                continue
            sheet.pictures = [q for q in sheet.pictures if fnmatch.fnmatchcase(q.name, args.match)]
            out = os.path.join(args.out, os.path.splitext(os.path.basename(path))[0] + ".png")
            if preview(sheet, out, args.scale):
                print("wrote", out)
    except PxaError as e:
        print(e, file=sys.stderr)
        return 1
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

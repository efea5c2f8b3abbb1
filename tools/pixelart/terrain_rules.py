"""How terrains join: the tile a cell gets from its own terrain and its eight neighbours.

Shared by the tile drawings (gen_terrain.py draws every tile named here) and the map generator
(tools/make_level.py paints base terrains and asks `ground_tile` and friends for the joined tiles).

Where two terrains meet, the one that lies lower (path under grass, water under its sand bank)
carries the join: its cell shows the upper terrain reaching in along the sides and corners it
shares with upper cells, and the upper cell stays whole. A join is named by a blob code: the sides
with an upper neighbour in capitals (N, E, S, W) and then the corners whose diagonal neighbour is
upper while both sides beside it are not, in lower case (ne, se, sw, nw): "NE", "Sne", "" (no
join). That gives 47 looks for each pair of terrains. A few long straight sides come in three
drawings so long edges do not repeat.

Rows grow downwards, as in Tiled.
"""

OFFSETS = {"N": (0, -1), "E": (1, 0), "S": (0, 1), "W": (-1, 0),
           "ne": (1, -1), "se": (1, 1), "sw": (-1, 1), "nw": (-1, -1)}
SIDES = "NESW"
CORNERS = ("ne", "se", "sw", "nw")

# Ground terrains from the one that lies on top where two meet to the one it overlaps.
GROUND_ORDER = ["grass", "gravel", "sand", "path", "paving", "soil"]
# Painted tiles that are looks of one ground terrain.
GROUND_OF = {"grass_flowers": "grass", "grass_dark": "grass"}

# (lower, upper): every pair of terrains that is drawn joined. The others meet with a straight edge.
GROUND_PAIRS = [("path", "grass"), ("soil", "grass"), ("sand", "grass"), ("paving", "grass"),
                ("path", "sand"), ("sand", "gravel"), ("path", "gravel")]
WATER_PAIR = ("water", "sand")    # the pond's own bank, drawn in the water cells
FOREST_PAIR = ("forest", "grass")  # the edge of the dense wood
CLIFF_PAIR = ("cliff", "gravel")   # high rock over the quarry floor
PAIRS = GROUND_PAIRS + [WATER_PAIR, FOREST_PAIR, CLIFF_PAIR]

# The tiles of the Tiled tileset (assets/maps/terrain.png), in tile id order, start with the plain
# ground tiles; their ids never change. `tileset()` adds every join of every pair after them.
PLAIN = ["grass", "grass_flowers", "grass_dark", "path", "paving", "sand", "soil", "floor_wood",
         "rug", "gravel", "water", "shore_n", "shore_s", "shore_e", "shore_w", "pier",
         "cliff", "cliff_top", "forest", "bush", "fence", "wall_wood", "roof", "flowerbed"]

# Plain ground drawn more than once, so wide floors and fields do not repeat: `gravel`, `gravel_2`...
PLAIN_LOOKS = {"gravel": 3, "soil": 2, "path": 2, "sand": 2, "forest": 3, "cliff_top": 3}

# A rock wall under high ground that goes on behind it is two cells tall: the upper half
# (`cliff_wall`) in the cell above the foot (`cliff_foot`). Their names end in the sides where the
# wall stops (E, W, EW); the middle of a wall comes in three drawings.
WALL_ENDS = ["", "E", "W", "EW"]

# Codes drawn three times, as `<name>`, `<name>_2` and `<name>_3`.
VARIED = ("N", "E", "S", "W")
VARIANTS = 3


def blob_code(other):
    """The join of a cell, from `other(direction)`: whether the neighbour that way is upper."""
    sides = [s for s in SIDES if other(s)]
    corners = [c for c in CORNERS if c[0].upper() not in sides and c[1].upper() not in sides and other(c)]
    return "".join(sides) + "".join(corners)


def codes():
    """All 47 blob codes, the no-join code "" first, in a fixed order."""
    out = []
    for side_bits in range(16):
        sides = [s for k, s in enumerate(SIDES) if side_bits >> k & 1]
        free = [c for c in CORNERS if c[0].upper() not in sides and c[1].upper() not in sides]
        for corner_bits in range(1 << len(free)):
            out.append("".join(sides) + "".join(c for k, c in enumerate(free) if corner_bits >> k & 1))
    return out


def parse_code(code):
    """The sides and corners of a code: "NEsw" -> ({"N", "E"}, {"sw"})."""
    sides = {ch for ch in code if ch.isupper()}
    rest = "".join(ch for ch in code if ch.islower())
    return sides, {rest[i:i + 2] for i in range(0, len(rest), 2)}


def interior(lower):
    """The tile of a lower terrain's cell with no join."""
    return "cliff_top" if lower == "cliff" else lower


def joined_name(lower, upper, code, variant=1):
    if not code:
        return interior(lower)
    name = "%s_%s_%s" % (lower, upper, code)
    return name if variant == 1 else "%s_%d" % (name, variant)


def join_tiles(pair):
    """Every tile of a pair, in tileset order (the no-join tile is the terrain's own and not listed)."""
    lower, upper = pair
    out = []
    for code in codes()[1:]:
        out.append(joined_name(lower, upper, code))
        if code in VARIED:
            out.extend(joined_name(lower, upper, code, v) for v in range(2, VARIANTS + 1))
    return out


def plain_looks():
    """The extra drawings of plain ground: gravel_2, gravel_3, soil_2..."""
    return ["%s_%d" % (t, k) for t, n in PLAIN_LOOKS.items() for k in range(2, n + 1)]


def wall_tiles():
    out = []
    for part in ("cliff_wall", "cliff_foot"):
        for ends in WALL_ENDS:
            out.append(part + ("_" + ends if ends else ""))
            if not ends:
                out.extend("%s_%d" % (part, v) for v in range(2, VARIANTS + 1))
    return out


# The farm house's inside walls, after everything else so no other tile's id moves: the back wall
# is two cells tall (`house_wall` over `house_skirting`, its foot with the skirting board), the side
# and front walls are seen from above as the dark tops of their beams (`house_beam`).
HOUSE_WALLS = ["house_wall", "house_skirting", "house_beam"]


def tileset():
    """Every tile name of the tileset, in tile id order."""
    return PLAIN + [name for pair in PAIRS for name in join_tiles(pair)] + plain_looks() + wall_tiles() \
        + HOUSE_WALLS


def pick_variant(code, chance):
    """Which drawing of a code a cell gets, from a fixed per-cell number in [0, 1)."""
    return 1 + int(chance * VARIANTS) if code in VARIED else 1


def ground_tile(here, around, chance=0.0):
    """The ground tile of a cell painted `here`, `around` giving each direction's painted tile (or
    None off the map). A cell next to two upper terrains joins the one beside it most often and
    meets the other with a straight edge."""
    mine = GROUND_OF.get(here, here)
    if mine not in GROUND_ORDER:
        return here
    rank = GROUND_ORDER.index(mine)
    counts = {}
    for direction, tile in around.items():
        t = GROUND_OF.get(tile, tile)
        if t in GROUND_ORDER and GROUND_ORDER.index(t) < rank and (mine, t) in GROUND_PAIRS:
            counts[t] = counts.get(t, 0) + 1
    if not counts:
        return plain_look(here, chance)
    upper = min(counts, key=lambda t: (-counts[t], GROUND_ORDER.index(t)))
    code = blob_code(lambda d: GROUND_OF.get(around.get(d), around.get(d)) == upper)
    return joined_name(mine, upper, code, pick_variant(code, chance))


def layer_tile(pair, same, chance=0.0):
    """The tile of a cell of a whole-layer terrain (water, forest, cliff), `same(direction)` telling
    whether that neighbour is of the same terrain."""
    code = blob_code(lambda d: not same(d))
    if not code:
        return plain_look(interior(pair[0]), chance)
    return joined_name(pair[0], pair[1], code, pick_variant(code, chance))


def plain_look(tile, chance):
    """One of the drawings of a plain tile ("gravel", "gravel_2"...), from a fixed per-cell number."""
    k = int(chance * PLAIN_LOOKS.get(tile, 1))
    return tile if k == 0 else "%s_%d" % (tile, k + 1)


def base_of(tile):
    """The terrain a tile shows in its middle: "path_grass_NE" -> "path", "gravel_2" -> "gravel"."""
    for lower, upper in PAIRS:
        if tile.startswith(lower + "_" + upper + "_"):
            return lower
    if tile.startswith(("cliff_wall", "cliff_foot")) or tile == "cliff_top":
        return "cliff"
    head, _, tail = tile.rpartition("_")
    if tail.isdigit() and head in PLAIN_LOOKS:
        return base_of(head)
    return GROUND_OF.get(tile, tile)


def cliff_tiles(cells, high, chance):
    """The tiles of the high ground: `cells` lists the high cells, `high(x, y)` tells whether a cell
    is high (beyond the map counts as high), `chance(x, y)` is a fixed number in [0, 1) per cell.
    Answers {(x, y): tile}. Where the floor lies south the cell is a wall; when the high ground goes
    on for at least one more cell behind the wall's cell, the wall is two cells tall."""
    out = {}
    for x, y in cells:
        out[(x, y)] = layer_tile(CLIFF_PAIR, lambda d: high(x + OFFSETS[d][0], y + OFFSETS[d][1]),
                                 chance(x, y))
    for x, y in cells:
        foot = out[(x, y)]
        sides, _ = parse_code(foot[len("cliff_gravel_"):].partition("_")[0]) if foot.startswith(
            "cliff_gravel_") else (set(), set())
        if "S" not in sides or "N" in sides or not high(x, y - 2):
            continue
        above = out.get((x, y - 1))
        above_sides, _ = parse_code(above[len("cliff_gravel_"):].partition("_")[0]) if above.startswith(
            "cliff_gravel_") else (set(), set())
        if above_sides & {"N", "S"}:
            continue
        out[(x, y - 1)] = wall_name("cliff_wall", {"E", "W"} & above_sides, chance(x, y))
        out[(x, y)] = wall_name("cliff_foot", {"E", "W"} & sides, chance(x, y))
    return out


def wall_name(part, ends, chance):
    ends = "".join(s for s in "EW" if s in ends)
    if ends:
        return part + "_" + ends
    k = int(chance * VARIANTS)
    return part if k == 0 else "%s_%d" % (part, k + 1)


def wang_labels(code):
    """Tiled's mixed wang id of a join: 8 entries (top, top-right, right, bottom-right, bottom,
    bottom-left, left, top-left), True where the upper terrain is."""
    sides, corners = parse_code(code)
    n, e, s, w = ("N" in sides), ("E" in sides), ("S" in sides), ("W" in sides)
    return [n, n or e or "ne" in corners, e, s or e or "se" in corners,
            s, s or w or "sw" in corners, w, n or w or "nw" in corners]

#!/usr/bin/env python3
"""Builds Furrow's level map, assets/maps/level.tmj, as a Tiled JSON map.

The map is written from code so it can be rebuilt, reviewed and changed in one place:

    python3 tools/make_level.py                 # writes assets/maps/level.tmj (+ markers.png)
    python3 tools/make_level.py --preview P.png # draws the map with its tiles (and marker dots), nothing else
    python3 tools/make_level.py --blocked P.png # a colour preview, blocked cells darkened
    python3 tools/make_level.py --check         # only checks the layout, writes nothing

Every region is laid out in its own local cells (column, row from its top-left corner) and then
placed on the shared map. Standard library only.
"""

import argparse
import json
import os
import struct
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools", "pixelart"))
sys.dont_write_bytecode = True
import terrain_rules  # noqa: E402  (beside the art scripts: the tiles and the rule that joins them)
MAP_PATH = os.path.join(ROOT, "assets", "maps", "level.tmj")
MARKERS_PNG = os.path.join(ROOT, "assets", "maps", "markers.png")

CELL = 16
MAP_W, MAP_H = 80, 60

# The terrain tileset, in tile id order; the artist draws tile/<name> into terrain.png in this order.
# The map is painted with the plain tiles; `join_terrain` then picks the joined tile of each cell.
TERRAIN = terrain_rules.tileset()
TERRAIN_COLUMNS = 8
TERRAIN_FIRSTGID = 1
MARKERS_FIRSTGID = TERRAIN_FIRSTGID + len(TERRAIN)
BLOCK_GID = MARKERS_FIRSTGID  # the single "block" tile of the markers tileset

# Which drawn layer each tile belongs on.
LAYER_OF = {
    "water": "Water", "shore_n": "Water", "shore_s": "Water", "shore_e": "Water",
    "shore_w": "Water", "pier": "Water",
    "cliff": "Mountains", "cliff_top": "Mountains",
    "forest": "Forest", "bush": "Forest", "fence": "Forest", "wall_wood": "Forest", "roof": "Forest",
    "house_wall": "Forest", "house_skirting": "Forest", "house_beam": "Forest",
}
DRAWN_LAYERS = ["Ground", "Water", "Mountains", "Forest"]
MARKER_LAYERS = ["Walkable", "NPCWalkable", "NonFarmable"]

# Tiles nobody may walk on. Everything on the Water, Mountains and Forest layers blocks except the pier.
BLOCKING = {"water", "shore_n", "shore_s", "shore_e", "shore_w", "cliff", "cliff_top", "forest",
            "bush", "fence", "wall_wood", "roof", "flowerbed", "house_wall", "house_skirting", "house_beam"}

# Markers that stand on a cell the character walks onto; all others are reached from a neighbour.
WALK_ON = {"PlayerStart", "Bed", "TutorialSpot", "HouseFront", "TreePlace", "FarmTreePlace",
           "FruitTreePlace", "RockPlace"}
# Scenery objects that block their own cell on the walkable map.
SOLID_MARKERS = {"Well", "SellingCrate", "FishSign", "Stall", "BagTable", "Table", "Signpost", "Furniture",
                 "Hearth", "Nightstand"}
# Markers the player acts on; their cells stay farmable so the approach tests accept them.
# Places where a tree or a rock may stand; each blocks its cell while something grows there.
STANDING_PLACES = {"TreePlace", "FarmTreePlace", "FruitTreePlace", "RockPlace"}
INTERACTIVE = {"TreePlace", "FarmTreePlace", "FruitTreePlace", "RockPlace", "FishTrapPlace", "Well", "SellingCrate",
               "FishSign", "Stall", "BagTable"}


# The forest's trees are the map's own, grown, their kinds taking turns along the list of places so
# neighbours differ (the index of a kind in the game's tree kinds, TreeScript.treeType). The farm's
# trees and the quarry's rocks are the game's: their places are markers in layers of their own, whose
# group objects are the parents the game places them under (FarmTreePlaces, QuarryPlaces).
TREE_KINDS = ["oak", "pine", "birch", "maple", "willow"]
PLACE_LAYERS = {"FarmTreePlace": "FarmTreePlaces", "RockPlace": "QuarryPlaces"}
# The order of objects in their layers: the game builds them in this order.
OBJECT_ORDER = {"Areas": ["CameraBounds", "FarmArea", "HouseArea", "PierArea", "ForestArea"],
                "Teleports": ["Teleport", "Arrival", "TeleportParent"]}


def look_of(marker_type, index, props):
    """The properties that set what a place shows: its sprite, read into the SpriteRenderer of the
    place's template (assets/scenes/mapobjects.json). `index` is the place's position among all markers."""
    sprite = {
        "FruitTreePlace": lambda: "fruittree/%s/plain" % props["kind"],
        "Stall": lambda: "object/stall_%s" % props["seller"],
        "Signpost": lambda: "object/signpost_%s" % props["to"],
        "Furniture": lambda: "object/" + props["look"],
    }.get(marker_type)
    if marker_type == "HouseDecor":  # hung on the wall or lying on the floor, under everything standing
        return {"SpriteRenderer.sprite": "object/" + props["look"], "SpriteRenderer.sortingOrder": props["layer"]}
    if marker_type == "TreePlace":
        return {"TreeScript.treeType": index % len(TREE_KINDS)}
    if marker_type == "Stall":  # snowed over in winter, as the house and the well are
        return {"SpriteRenderer.sprite": sprite(), "PropsSpriteScript.winterSprite": sprite() + "@winter"}
    return {"SpriteRenderer.sprite": sprite()} if sprite else {}


def noise(x, y, salt):
    """A fixed pseudo-random value in [0, 1) per cell, the same on every machine and Python."""
    h = (x * 374761393 + y * 668265263 + salt * 2147483647) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFF) / 65536.0


class Region:
    """One place of the map in its own local cells; `put` and friends write into the shared map."""

    def __init__(self, level, name, x, y, w, h):
        self.level, self.name, self.x, self.y, self.w, self.h = level, name, x, y, w, h

    def cells(self):
        for r in range(self.h):
            for c in range(self.w):
                yield c, r

    def put(self, c, r, tile):
        assert 0 <= c < self.w and 0 <= r < self.h, (self.name, c, r)
        self.level.put(self.x + c, self.y + r, tile)

    def rect(self, c0, r0, c1, r1, tile):
        """Fills columns c0..c1 and rows r0..r1, both ends included."""
        for r in range(r0, r1 + 1):
            for c in range(c0, c1 + 1):
                self.put(c, r, tile)

    def tile(self, c, r, layer="Ground"):
        return self.level.layers[layer][self.y + r][self.x + c]

    def has(self, c, r, tile):
        layer = LAYER_OF.get(tile, "Ground")
        return self.level.layers[layer][self.y + r][self.x + c] == tile

    def clear(self, c, r, layer):
        self.level.layers[layer][self.y + r][self.x + c] = None

    def marker(self, marker_type, c, r, name="", **props):
        layer = PLACE_LAYERS.get(marker_type, "Markers")
        look = look_of(marker_type, len(self.level.objects[layer]), props)
        self.level.point(layer, marker_type, name, self.x + c, self.y + r, dict(props, **look))
        if marker_type in SOLID_MARKERS:
            self.block(c, r)
        if marker_type in INTERACTIVE:
            self.farmable(c, r)
        if marker_type in STANDING_PLACES:
            self.level.places.add((self.x + c, self.y + r))

    def place(self, marker_type, c, r, name, start, **props):
        """Adds a tree or rock place only if everything stays reachable from `start` with all
        places taken; answers whether it was added."""
        if not self.stays_connected((c, r), start):
            return False
        self.marker(marker_type, c, r, name, **props)
        return True

    def stays_connected(self, cell, start):
        level = self.level
        inside = [(x, y) for y in range(self.y, self.y + self.h) for x in range(self.x, self.x + self.w)]
        blocked = {p for p in inside if level.is_blocked(*p)} | level.places
        blocked.add((self.x + cell[0], self.y + cell[1]))
        if (self.x + cell[0], self.y + cell[1]) in level.blocked or level.is_blocked(self.x + cell[0], self.y + cell[1]):
            return False
        seen = flood((self.x + start[0], self.y + start[1]), blocked)
        return all(p in seen or p in blocked for p in inside)

    def teleport(self, name, c, r, place_name, target, arrow=None):
        """A teleport on the cell, leading to the arrival `target`; `arrow` ("east", "west", "south")
        draws the way on over an exit that has no door of its own."""
        self.level.teleport(name, self.x + c, self.y + r, place_name, target, arrow)

    def arrival(self, name, c, r):
        self.level.point("Teleports", "Arrival", name, self.x + c, self.y + r, {})

    def block(self, c, r):
        self.level.blocked.add((self.x + c, self.y + r))

    def farmable(self, c, r):
        self.level.farmable.add((self.x + c, self.y + r))


class Level:
    def __init__(self):
        self.layers = {n: [[None] * MAP_W for _ in range(MAP_H)] for n in DRAWN_LAYERS}
        self.objects = {"Markers": [], "Areas": [], "Teleports": [], "FarmTreePlaces": [], "QuarryPlaces": []}
        self.blocked = set()       # extra blocked cells (scenery objects)
        self.npc_blocked = set()   # extra cells only other walkers avoid
        self.farmable = set()      # cells where the farm may be worked
        self.places = set()        # cells of tree and rock places
        self.regions = []
        self.next_id = 1

    def markers(self):
        """Every marker, of the Markers layer and of the place layers."""
        return self.objects["Markers"] + self.objects["FarmTreePlaces"] + self.objects["QuarryPlaces"]

    def put(self, x, y, tile):
        assert tile in TERRAIN, tile
        layer = LAYER_OF.get(tile, "Ground")
        self.layers[layer][y][x] = tile

    def region(self, name, x, y, w, h):
        reg = Region(self, name, x, y, w, h)
        self.regions.append(reg)
        self.area("CameraBounds", name, reg, placeName=name)
        return reg

    def new_id(self):
        self.next_id += 1
        return self.next_id - 1

    def point(self, layer, kind, name, x, y, props):
        self.objects[layer].append({
            "id": self.new_id(), "name": name, "type": kind,
            "x": x * CELL + CELL / 2, "y": y * CELL + CELL / 2, "width": 0, "height": 0,
            "rotation": 0, "visible": True, "point": True, "properties": props_json(props)})

    def teleport(self, name, x, y, place_name, target, arrow=None):
        props = {"TeleportPoint.placeName": place_name, "TeleportPoint.destination": "Teleports/" + target}
        if arrow:
            props["SpriteRenderer.sprite"] = "object/exit_" + arrow
        self.objects["Teleports"].append({
            "id": self.new_id(), "name": name, "type": "Teleport",
            "x": x * CELL, "y": y * CELL, "width": CELL, "height": CELL, "rotation": 0, "visible": True,
            "properties": props_json(props)})

    def pair(self, one, other):
        """The two teleports of a way between places, each leading to the other's place; the pair
        stands on the first one's cell."""
        first = next(o for o in self.objects["Teleports"] if o["name"] == one)
        self.point("Teleports", "TeleportParent", one + "Pair", int(first["x"] // CELL), int(first["y"] // CELL),
                   {"TeleportParent.teleportPoint_1": "Teleports/" + one,
                    "TeleportParent.teleportPoint_2": "Teleports/" + other})

    def area(self, kind, name, reg, c0=0, r0=0, w=None, h=None, **props):
        """A rectangle-shaped polygon over cells of a region (the whole region by default)."""
        w = reg.w if w is None else w
        h = reg.h if h is None else h
        pw, ph = w * CELL, h * CELL
        self.objects["Areas"].append({
            "id": self.new_id(), "name": name, "type": kind,
            "x": (reg.x + c0) * CELL, "y": (reg.y + r0) * CELL, "width": 0, "height": 0,
            "rotation": 0, "visible": True,
            "polygon": [{"x": 0, "y": 0}, {"x": pw, "y": 0}, {"x": pw, "y": ph}, {"x": 0, "y": ph}],
            "properties": props_json(props)})

    # --- derived marker layers -------------------------------------------------------------

    def top_tile(self, x, y):
        for layer in reversed(DRAWN_LAYERS):
            if self.layers[layer][y][x]:
                return self.layers[layer][y][x]
        return None

    def is_blocked(self, x, y):
        if (x, y) in self.blocked:
            return True
        if self.layers["Ground"][y][x] is None:
            return True  # outside every region
        return any(self.layers[l][y][x] in BLOCKING for l in DRAWN_LAYERS)

    def marker_layers(self):
        walk, npc, nonfarm = [], [], []
        for y in range(MAP_H):
            for x in range(MAP_W):
                b = self.is_blocked(x, y)
                walk.append(BLOCK_GID if b else 0)
                npc.append(BLOCK_GID if b or (x, y) in self.npc_blocked else 0)
                nonfarm.append(0 if (x, y) in self.farmable else BLOCK_GID)
        return {"Walkable": walk, "NPCWalkable": npc, "NonFarmable": nonfarm}


def props_json(props):
    out = []
    for name in sorted(props):
        v = props[name]
        kind = "bool" if isinstance(v, bool) else "int" if isinstance(v, int) else \
            "float" if isinstance(v, float) else "string"
        out.append({"name": name, "type": kind, "value": v})
    return out


# ------------------------------------------------------------------------------------------------
# Shared painting helpers

def scatter_grass(reg, c0, r0, c1, r1, salt, flowers=0.06, dark=0.12):
    """Grass with a sprinkling of flowers and darker tufts so open ground does not look flat."""
    for r in range(r0, r1 + 1):
        for c in range(c0, c1 + 1):
            n = noise(reg.x + c, reg.y + r, salt)
            tile = "grass_flowers" if n < flowers else "grass_dark" if n < flowers + dark else "grass"
            reg.put(c, r, tile)


def forest_ring(reg, salt, thick=1, ragged=2, keep=()):
    """Dense trees on the region's edge, `thick` cells always and up to `ragged` more by chance."""
    for c, r in reg.cells():
        d = min(c, r, reg.w - 1 - c, reg.h - 1 - r)
        if (c, r) in keep:
            continue
        if d < thick or (d < thick + ragged and noise(reg.x + c, reg.y + r, salt) < 0.45 / (d - thick + 1)):
            reg.put(c, r, "forest")


def open_cells(reg, cells):
    """Removes blocking top tiles so a path can run through a forest ring or a wall."""
    for c, r in cells:
        for layer in ("Forest", "Mountains", "Water"):
            reg.clear(c, r, layer)


def path_line(reg, c0, r0, c1, r1, tile="path"):
    """A straight path (horizontal or vertical) that also clears whatever stood on its cells."""
    cells = [(c, r) for c in range(min(c0, c1), max(c0, c1) + 1) for r in range(min(r0, r1), max(r0, r1) + 1)]
    open_cells(reg, cells)
    for c, r in cells:
        reg.put(c, r, tile)
    return cells


def seal_pockets(reg, start, tile):
    """Fills open cells that cannot be reached from `start` (a ragged edge may enclose a few)."""
    level = reg.level
    blocked = {(x, y) for y in range(reg.y, reg.y + reg.h) for x in range(reg.x, reg.x + reg.w)
               if level.is_blocked(x, y)}
    seen = flood((reg.x + start[0], reg.y + start[1]), blocked)
    for c, r in reg.cells():
        if (reg.x + c, reg.y + r) not in blocked and (reg.x + c, reg.y + r) not in seen:
            reg.put(c, r, tile)


def pond(reg, centre, radii, keep, salt, within):
    """An irregular pool on a sandy beach: the water is a wobbly ellipse that holds every cell of
    `keep`; the beach rings it one or two cells wide. `within` (c0, r0, c1, r1) bounds both. Cells
    under the forest stay wooded. Answers the water cells."""
    c0, r0, c1, r1 = within
    water = set()
    for r in range(r0, r1 + 1):
        for c in range(c0, c1 + 1):
            d = ((c - centre[0]) / radii[0]) ** 2 + ((r - centre[1]) / radii[1]) ** 2
            if d + 0.45 * (noise(reg.x + c, reg.y + r, salt) - 0.5) < 1 or (c, r) in keep:
                water.add((c, r))
    for c, r in list(water):
        if reg.tile(c, r, "Forest"):
            water.discard((c, r))
    # The beach: every cell beside the water, and out to a wider, smoother ellipse.
    beach = set()
    for c, r in water:
        for dc in (-1, 0, 1):
            for dr in (-1, 0, 1):
                beach.add((c + dc, r + dr))
    for r in range(r0 - 1, r1 + 2):
        for c in range(c0 - 1, c1 + 2):
            d = ((c - centre[0]) / (radii[0] + 1.7)) ** 2 + ((r - centre[1]) / (radii[1] + 1.7)) ** 2
            if d + 0.2 * (noise(reg.x + c // 2, reg.y + r // 2, salt + 1) - 0.5) < 1:
                beach.add((c, r))
    beach = {p for p in beach - water if c0 - 1 <= p[0] <= c1 + 1 and r0 - 1 <= p[1] <= r1 + 1}
    for c, r in beach | water:
        if not reg.tile(c, r, "Forest"):
            reg.put(c, r, "sand")
    for c, r in water:
        reg.put(c, r, "water")
    return water


# ------------------------------------------------------------------------------------------------
# Regions. Local coordinates: (column, row) from the region's top-left cell.

def build_farm(level):
    farm = level.region("Farm", 2, 2, 36, 26)
    scatter_grass(farm, 0, 0, 35, 25, salt=1, flowers=0.05, dark=0.06)
    forest_ring(farm, salt=2, thick=1, ragged=1)
    farm.rect(0, 0, 35, 1, "forest")  # a denser wood behind the house

    # House front on the north side, in a fenced yard with flower beds: the house picture (five cells
    # wide, four high, the wood behind its roof) stands on the door cell, which is the way in; the
    # other cells under it are solid.
    door = (17, 4)
    farm.rect(12, 2, 22, 6, "grass")
    for c in range(15, 20):
        for r in range(1, 5):
            if (c, r) != door:
                farm.block(c, r)
    farm.put(*door, "path")
    for c, r in ((13, 5), (14, 5), (20, 5), (21, 5), (12, 3), (22, 3)):
        farm.put(c, r, "flowerbed")
    for r in range(2, 7):
        farm.put(11, r, "fence")
        farm.put(23, r, "fence")
    path_line(farm, 17, 5, 17, 7)
    farm.marker("HouseFront", *door, name="HouseDoor")
    farm.teleport("FarmToHouse", *door, "House", "HouseFromFarm")
    farm.arrival("FarmFromHouse", 17, 6)
    farm.marker("Well", 15, 6, name="Well")
    farm.marker("SellingCrate", 19, 6, name="SellingCrate")

    # Lanes round the field: north lane from the west edge to the forest gate, sides and south lane.
    path_line(farm, 1, 7, 35, 7)
    path_line(farm, 2, 7, 2, 23)
    path_line(farm, 2, 23, 23, 23)
    path_line(farm, 23, 7, 23, 23)
    path_line(farm, 0, 14, 2, 14)      # west gate, to the quarry
    path_line(farm, 12, 23, 12, 25)    # south gate, to the market

    # The field of soil in the middle.
    farm.rect(5, 9, 21, 20, "soil")

    # Pond at the south-east on its own beach, a pier of six trap spots and the fish sign; the traps
    # stand in open water on either side of the pier, which a short path joins to the east lane.
    traps = {(c, r) for c in range(26, 33) for r in range(17, 22)}
    pond(farm, (29.6, 18.8), (4.2, 5.4), traps, salt=6, within=(26, 14, 33, 23))
    pier = [(c, 19) for c in range(26, 32)]
    path_line(farm, 24, 19, 25, 19)
    for c, r in pier:
        farm.put(c, r, "path")  # under the planks, so the path runs on into the pier
    for c, r in pier:
        farm.put(c, r, "pier")
    on_pier = {"FishTrapScript.pParent": "Areas/PierArea"}  # the free spots show while the player is on it
    for i, c in enumerate((27, 29, 31)):
        farm.marker("FishTrapPlace", c, 18, name="FishTrap%d" % (2 * i + 1), **on_pier)
        farm.marker("FishTrapPlace", c, 20, name="FishTrap%d" % (2 * i + 2), **on_pier)
    farm.marker("FishSign", 25, 18, name="FishSign")
    level.area("PierArea", "PierArea", farm, 25, 18, 8, 3)

    # Fences and flowers along the south lane and the east lane, bushes here and there.
    for c in range(3, 24):
        if c not in (11, 12, 13) and noise(farm.x + c, farm.y + 24, 5) < 0.8:
            farm.put(c, 24, "fence")
    for c, r in ((34, 9), (34, 12), (33, 10)):
        farm.put(c, r, "bush")
    for c in (5, 8, 26, 29, 32):
        farm.put(c, 6, "flowerbed")
    farm.put(3, 5, "bush")
    farm.put(9, 5, "bush")
    seal_pockets(farm, (17, 7), "bush")

    # Farm-tree places round the field's edges (they share one place list with the forest's).
    trees = [(4, 9), (4, 12), (4, 16), (4, 20), (7, 8), (11, 8), (15, 8), (20, 8),
             (22, 10), (22, 14), (22, 18), (6, 22), (10, 22), (15, 22), (19, 22),
             (27, 9), (31, 10), (29, 12), (26, 11), (32, 8)]
    for i, (c, r) in enumerate(trees):
        assert farm.place("FarmTreePlace", c, r, "FarmTree%02d" % (i + 1), (17, 7)), (c, r)

    # The days and gifts of the tutorial spots are in assets/data/tutorial.json, by the spot's name.
    farm.marker("TutorialSpot", 13, 8, name="FarmTutorial")

    # Gates to the other places: the forest to the east, the quarry to the west, the market south.
    farm.teleport("FarmToForest", 35, 7, "Forest", "ForestFromFarm", arrow="east")
    farm.arrival("FarmFromForest", 33, 7)
    farm.teleport("FarmToQuarry", 0, 14, "Quarry", "QuarryFromFarm", arrow="west")
    farm.arrival("FarmFromQuarry", 2, 14)
    farm.teleport("FarmToMarket", 12, 25, "Market", "MarketFromFarm", arrow="south")
    farm.arrival("FarmFromMarket", 12, 23)
    # Beside each gate a signpost with the look of the place it leads to.
    farm.marker("Signpost", 34, 6, name="SignToForest", to="forest")
    farm.marker("Signpost", 1, 13, name="SignToQuarry", to="quarry")
    farm.marker("Signpost", 11, 24, name="SignToMarket", to="market")

    level.area("FarmArea", "FarmArea", farm)

    # Farm work happens on grass and soil; paths, the house yard and the pond stay as they are.
    house_yard = {(c, r) for c in range(11, 24) for r in range(0, 7)}
    for c, r in farm.cells():
        g = farm.tile(c, r)
        if g in ("grass", "grass_flowers", "grass_dark", "soil") and (c, r) not in house_yard \
                and not farm.tile(c, r, "Forest") and (farm.x + c, farm.y + r) not in level.blocked:
            farm.farmable(c, r)
    for c in range(5, 22):
        for r in range(9, 21):
            level.npc_blocked.add((farm.x + c, farm.y + r))  # other walkers keep off the crops
    return farm


def build_house(level):
    """The room inside the farm house: a back wall two cells tall (the wall's boards over its skirting),
    side and front walls seen from above, the door in the middle of the front wall. The bed stands
    against the middle of the back wall, clear of the HUD's corners at every screen shape, and the day
    starts beside it, on the side towards the room's middle, with a clear walk down to the door.
    `furnish_house` adds the rest."""
    house = level.region("House", 58, 31, HOUSE_SIZE[0], HOUSE_SIZE[1])
    right, bottom = house.w - 1, house.h - 1
    house.rect(0, 0, right, bottom, "floor_wood")
    house.rect(1, 0, right - 1, 0, "house_wall")
    house.rect(1, 1, right - 1, 1, "house_skirting")
    house.rect(0, 0, 0, bottom, "house_beam")
    house.rect(right, 0, right, bottom, "house_beam")
    house.rect(0, bottom, right, bottom, "house_beam")
    open_cells(house, [HOUSE_DOOR])
    house.marker("Bed", *HOUSE_BED, name="Bed", **{"BedScript.sleepConfirmation": "HUD/SleepConfirmation"})
    # The day starts beside the bed, on its west side: on an upright phone the camera centres on the
    # farmer, which keeps the bed off the inventory strip down the screen's east edge.
    house.marker("PlayerStart", HOUSE_BED[0] - 1, HOUSE_BED[1], name="PlayerStart")
    house.marker("Table", *HOUSE_TABLE, name="Table")
    house.teleport("HouseToFarm", *HOUSE_DOOR, "Farm", "FarmFromHouse", arrow="south")
    house.arrival("HouseFromFarm", HOUSE_DOOR[0], HOUSE_DOOR[1] - 2)
    level.area("HouseArea", "HouseArea", house)
    return house


HOUSE_SIZE = (16, 12)  # walls included; the art's room shade covers the floor inside them (gen_objects.py)
HOUSE_DOOR = (8, 11)
# The HUD's panels fill the screen's top corners and its east edge, so the bed the farmer taps to sleep
# stands in the middle of the back wall, straight up from the door.
HOUSE_BED = (8, 2)
HOUSE_TABLE = (4, 7)  # west of the walk from the bed to the door
# What hangs on the back wall: its look and the column; it stands on the wall's lower cell. The picture
# hangs over the bed.
HOUSE_WALL_DECOR = [("wallshelf", 4), ("window", 5), ("painting", HOUSE_BED[0]), ("wallclock", 10), ("window", 11)]
# Furniture standing on the floor: its look, its cell and the cells it covers besides.
HOUSE_FURNITURE = [
    ("houseplant", (1, 2), ()), ("dresser", (2, 2), ((3, 2),)), ("woodbasket", (14, 2), ()),
    ("chair_east", (HOUSE_TABLE[0] - 1, HOUSE_TABLE[1]), ()), ("chair_west", (HOUSE_TABLE[0] + 1, HOUSE_TABLE[1]), ()),
    ("wardrobe", (1, 5), ()), ("armchair", (12, 5), ()), ("sacks", (14, 6), ()), ("houseplant", (1, 10), ()), ("woodbasket", (14, 10), ()),
]
# The order of things lying on the floor or hung on the wall, in the Ground sorting layer: over the
# drawn map layers (0 to 30), under the shadows of standing things (50).
DECOR_ORDER = {"rug": 32, "doormat": 33, "wall": 40, "shade": 44, "light": 46}


def furnish_house(level, house):
    """The room's furniture and what hangs on its walls. Added after every other object, so the ids of
    the others stay as they were."""
    house.marker("Nightstand", HOUSE_BED[0] + 1, HOUSE_BED[1], name="Nightstand")
    house.marker("Hearth", 12, 2, name="Hearth")
    house.block(13, 2)
    for look, c in HOUSE_WALL_DECOR:
        house.marker("HouseDecor", c, 1, name="Wall_" + look, look=look, layer=DECOR_ORDER["wall"])
        if look == "window":
            house.marker("HouseDecor", c, 2, name="Sunlight", look="window_light", layer=DECOR_ORDER["light"])
    for look, cell, more in HOUSE_FURNITURE:
        house.marker("Furniture", *cell, name=look[0].upper() + look[1:], look=look)
        for extra in more:
            house.block(*extra)
    house.marker("HouseDecor", *HOUSE_TABLE, name="Rug", look="rug", layer=DECOR_ORDER["rug"])
    house.marker("HouseDecor", 12, 4, name="Hearthrug", look="hearthrug", layer=DECOR_ORDER["rug"])
    house.marker("HouseDecor", HOUSE_DOOR[0], HOUSE_DOOR[1] - 1, name="Doormat", look="doormat",
                 layer=DECOR_ORDER["doormat"])
    house.marker("HouseDecor", 1, 2, name="RoomShade", look="room_shade", layer=DECOR_ORDER["shade"])


def build_forest(level):
    forest = level.region("Forest", 41, 2, 28, 20)
    scatter_grass(forest, 0, 0, 27, 19, salt=11, flowers=0.04, dark=0.2)
    forest_ring(forest, salt=12, thick=2, ragged=2)

    # A path from the farm gate in the west, forking north-east and south-east, and a clearing.
    path_line(forest, 0, 10, 14, 10)
    path_line(forest, 14, 4, 14, 15)
    path_line(forest, 14, 4, 23, 4)
    path_line(forest, 14, 15, 22, 15)
    for c in range(17, 23):
        for r in range(8, 13):
            forest.put(c, r, "grass_flowers" if noise(c, r, 13) < 0.3 else "grass")
    path_line(forest, 15, 10, 17, 10)
    for c, r in [(6, 6), (9, 13), (20, 17), (24, 9), (5, 12), (11, 7), (19, 2)]:
        if not forest.tile(c, r, "Forest") and forest.tile(c, r) != "path":
            forest.put(c, r, "bush")
    seal_pockets(forest, (0, 10), "forest")

    fruit = [((18, 8), "apple"), ((22, 8), "mango"), ((18, 12), "orange"), ((22, 12), "peach")]
    for (c, r), kind in fruit:
        # The tree's kind picks its entry of assets/data/fruittrees.json (season, band, fruit, looks).
        assert forest.place("FruitTreePlace", c, r, "FruitTree_" + kind, (0, 10), kind=kind,
                            **{"FruitTreesScript.fruitTreeName": kind})

    # Tree places on a loose lattice of open grass, kept off the paths and the clearing.
    n = 0
    for r in range(3, 18, 2):
        for c in range(3, 26, 3):
            cc = c + (1 if (r // 2) % 2 else 0)
            if cc > 25 or forest.tile(cc, r, "Forest") or (16 <= cc <= 23 and 7 <= r <= 13):
                continue
            near = [(cc + dc, r + dr) for dc, dr in ((0, 0), (1, 0), (-1, 0), (0, 1), (0, -1))]
            if any(forest.tile(c2, r2) == "path" for c2, r2 in near):
                continue
            if not any(not level.is_blocked(forest.x + c2, forest.y + r2) for c2, r2 in near[1:]):
                continue
            if forest.place("TreePlace", cc, r, "ForestTree%02d" % (n + 1), (0, 10)):
                n += 1

    forest.teleport("ForestToFarm", 0, 10, "Farm", "FarmFromForest", arrow="west")
    forest.arrival("ForestFromFarm", 2, 10)
    return forest


def add_ambience_areas(level, forest):
    """Areas whose sound is heard near them (their templates carry it): birds over the whole forest.
    Added last, so the ids of every other object stay as they were."""
    level.area("ForestArea", "ForestArea", forest)


def build_quarry(level):
    quarry = level.region("Quarry", 2, 31, 24, 18)
    quarry.rect(0, 0, 23, 17, "gravel")
    # High ground all round the floor, deepest at the back; where the floor lies south of it, its
    # edge is a rock wall (the joins draw it). Its depth changes every few cells, so the walls step.
    for c, r in quarry.cells():
        back = 3 + (noise(quarry.x + c // 3, quarry.y, 21) < 0.5)
        west = 2 + (noise(quarry.x, quarry.y + r // 3, 23) < 0.45)
        east = 2 + (noise(quarry.x + 1, quarry.y + r // 3, 24) < 0.45)
        south = 1 + (noise(quarry.x + c // 2, quarry.y + 1, 25) < 0.5 and (c < 4 or c > 19))
        if r < back or c < west or c >= quarry.w - east or r >= quarry.h - south:
            quarry.put(c, r, "cliff_top")

    # Entrance from the farm through the east wall, a path to the tutorial spot.
    path_line(quarry, 16, 12, 23, 12)
    for c, r in [(5, 15), (6, 15), (12, 4), (13, 5), (9, 9)]:
        quarry.put(c, r, "sand")
    quarry.marker("TutorialSpot", 18, 12, name="QuarryTutorial")
    quarry.teleport("QuarryToFarm", 23, 12, "Farm", "FarmFromQuarry", arrow="east")
    quarry.arrival("QuarryFromFarm", 19, 12)  # clear of the HUD strip along the screen's east edge

    # Rock places scattered over the floor by chance, none touching another (diagonals included), so
    # the rocks of a day lie about like loose boulders and never wall off any part of the quarry; each
    # place is kept only if everything stays reachable with all of them taken.
    n = 0
    taken = set()
    for r in range(3, 17):
        for c in range(2, 22):
            if quarry.tile(c, r, "Mountains") or noise(quarry.x + c, quarry.y + r, 22) > 0.42:
                continue
            if c >= 15 and 11 <= r <= 13:
                continue  # keep the entrance open
            if any((c + dc, r + dr) in taken for dc in (-1, 0, 1) for dr in (-1, 0, 1)):
                continue
            if quarry.place("RockPlace", c, r, "Rock%02d" % (n + 1), (23, 12)):
                taken.add((c, r))
                n += 1
    return quarry


def build_market(level):
    market = level.region("Market", 29, 31, 26, 16)
    market.rect(0, 0, 25, 15, "paving")
    # Back buildings on the north, fences on the sides and the south, flower beds at the corners.
    market.rect(0, 0, 25, 0, "roof")
    market.rect(0, 1, 25, 1, "wall_wood")
    for r in range(2, 16):
        market.put(0, r, "fence")
        market.put(25, r, "fence")
    market.rect(0, 15, 25, 15, "fence")
    for c, r in [(1, 2), (2, 2), (1, 3), (24, 2), (23, 2), (24, 3), (1, 14), (2, 14), (24, 14), (23, 14)]:
        market.put(c, r, "flowerbed")
    market.rect(9, 8, 16, 8, "flowerbed")
    for c in (9, 16):
        market.put(c, 8, "grass")  # a tuft of lawn round each shrub
        market.put(c, 8, "bush")
    for c0 in (4, 19):  # two little lawns with a shrub each
        market.rect(c0, 10, c0 + 2, 12, "grass")
        market.put(c0 + 1, 11, "bush")

    # Three stalls: an awning over a counter; the seller stands behind the counter's middle. They
    # stand a row off the back wall and the herbalist's east of the west lawn, so that seen from the
    # south gate none of them lies under the HUD's corners (time and calendar, gold).
    for seller, c0 in (("herbalist", 7), ("smith", 11), ("trader", 19)):
        market.rect(c0, 4, c0 + 2, 4, "roof")
        market.rect(c0, 5, c0 + 2, 5, "wall_wood")
        market.marker("Stall", c0 + 1, 5, name="Stall_" + seller, seller=seller)

    # The bag table in the middle of the square, south of the flower bed.
    market.marker("BagTable", 12, 10, name="BagTable")
    market.block(13, 10)

    gate = (13, 15)
    open_cells(market, [gate])
    market.put(*gate, "paving")
    market.teleport("MarketToFarm", *gate, "Farm", "FarmFromMarket", arrow="south")
    market.arrival("MarketFromFarm", 13, 13)
    return market


def build():
    level = Level()
    build_farm(level)
    house = build_house(level)
    forest = build_forest(level)
    build_quarry(level)
    build_market(level)
    for way in ("House", "Forest", "Quarry", "Market"):
        level.pair("FarmTo" + way, way + "ToFarm")
    add_ambience_areas(level, forest)
    furnish_house(level, house)
    return level


# ------------------------------------------------------------------------------------------------
# Joined terrain: the map is painted with plain tiles; each cell then gets the tile that joins it to
# its neighbours (tools/pixelart/terrain_rules.py). The walkable and farmable maps are made from the
# painted tiles, so joins never change where one may walk or farm.

WATERS = {"water", "pier", "shore_n", "shore_s", "shore_e", "shore_w"}  # the pier stands in the pond
HIGH_GROUND = {"cliff", "cliff_top"}


def join_terrain(level):
    """The drawn layers with every cell's joined tile, as new rows (the painted layers stay)."""
    out = {name: [row[:] for row in level.layers[name]] for name in DRAWN_LAYERS}
    ground = level.layers["Ground"]

    def painted(layer, x, y):
        return level.layers[layer][y][x] if 0 <= x < MAP_W and 0 <= y < MAP_H else None

    def off_map(x, y):
        """Beyond the places: walls and woods go on there, so nothing joins toward it."""
        return painted("Ground", x, y) is None

    for y in range(MAP_H):
        for x in range(MAP_W):
            chance = noise(x, y, 97)
            near = {d: (x + dx, y + dy) for d, (dx, dy) in terrain_rules.OFFSETS.items()}
            if ground[y][x]:
                around = {d: painted("Ground", *p) for d, p in near.items()}
                out["Ground"][y][x] = terrain_rules.ground_tile(ground[y][x], around, chance)
            water = level.layers["Water"][y][x]
            if water == "water":
                out["Water"][y][x] = terrain_rules.layer_tile(
                    terrain_rules.WATER_PAIR, lambda d: painted("Water", *near[d]) in WATERS, chance)
            if level.layers["Forest"][y][x] == "forest":
                out["Forest"][y][x] = terrain_rules.layer_tile(
                    terrain_rules.FOREST_PAIR,
                    lambda d: painted("Forest", *near[d]) == "forest" or off_map(*near[d]), chance)
    high = {(x, y) for y in range(MAP_H) for x in range(MAP_W) if level.layers["Mountains"][y][x] in HIGH_GROUND}
    walls = terrain_rules.cliff_tiles(
        high, lambda x, y: (x, y) in high or off_map(x, y), lambda x, y: noise(x, y, 97))
    for (x, y), tile in walls.items():
        out["Mountains"][y][x] = tile
    return out


# ------------------------------------------------------------------------------------------------
# Checks: every region is connected and everything in it can be reached from its teleports.

def object_cell(obj):
    return int(obj["x"] // CELL), int(obj["y"] // CELL)


def region_of(level, x, y):
    for reg in level.regions:
        if reg.x <= x < reg.x + reg.w and reg.y <= y < reg.y + reg.h:
            return reg
    return None


def check(level):
    problems = []
    blocked = {(x, y) for y in range(MAP_H) for x in range(MAP_W) if level.is_blocked(x, y)}
    # Trees, rocks and fruit trees block their cells once they stand; the layout must work with all of them.
    with_places = set(blocked)
    for obj in level.markers():
        if obj["type"] in STANDING_PLACES:
            with_places.add(object_cell(obj))
    for reg in level.regions:
        tps = [o for o in level.objects["Teleports"] if o["type"] == "Teleport"
               and region_of(level, *object_cell(o)) is reg]
        if not tps:
            problems.append("%s has no teleport" % reg.name)
            continue
        seen = flood(object_cell(tps[0]), with_places)
        open_cells_ = {(x, y) for x in range(reg.x, reg.x + reg.w) for y in range(reg.y, reg.y + reg.h)
                       if (x, y) not in blocked}
        lost = open_cells_ - seen - with_places
        if lost:
            problems.append("%s: %d open cells cut off, e.g. %s" % (reg.name, len(lost), sorted(lost)[:3]))
        for obj in level.markers() + level.objects["Teleports"]:
            x, y = object_cell(obj)
            if region_of(level, x, y) is not reg:
                continue
            near = [(x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)]
            if obj["type"] in WALK_ON or obj["type"] in ("Teleport", "Arrival"):
                ok = (x, y) in seen or ((x, y) not in blocked and any(n in seen for n in near))
                if (x, y) in blocked:
                    ok = False
            else:
                ok = any(n in seen for n in near)
            if not ok:
                problems.append("%s: %s %s at (%d, %d) cannot be reached" % (reg.name, obj["type"], obj["name"], x, y))
    return problems + check_teleports(level)


def prop(obj, name):
    return next((p["value"] for p in obj["properties"] if p["name"] == name), None)


def check_teleports(level):
    """Every teleport leads to an arrival in the place it names, off every teleport's cell (so an arrival
    never sends the player on), and belongs to one pair whose two ends lead into each other's places."""
    problems = []
    objects = level.objects["Teleports"]
    by_path = {"Teleports/" + o["name"]: o for o in objects}
    teleports = [o for o in objects if o["type"] == "Teleport"]
    teleport_cells = {object_cell(o) for o in teleports}

    def place_of(obj):
        reg = region_of(level, *object_cell(obj))
        return reg.name if reg else None

    def arrival_of(tp):
        arrival = by_path.get(prop(tp, "TeleportPoint.destination") or "")
        return arrival if arrival and arrival["type"] == "Arrival" else None

    for tp in teleports:
        arrival = arrival_of(tp)
        if not arrival:
            problems.append("teleport %s: no arrival at %s" % (tp["name"], prop(tp, "TeleportPoint.destination")))
            continue
        if place_of(arrival) != prop(tp, "TeleportPoint.placeName") or place_of(arrival) == place_of(tp):
            problems.append("teleport %s: leads to %s in %s, but shows %s" % (
                tp["name"], arrival["name"], place_of(arrival), prop(tp, "TeleportPoint.placeName")))
        if object_cell(arrival) in teleport_cells:
            problems.append("teleport %s: its arrival %s stands on a teleport" % (tp["name"], arrival["name"]))
    paired = []
    for pair in (o for o in objects if o["type"] == "TeleportParent"):
        ends = [by_path.get(prop(pair, "TeleportParent.teleportPoint_%d" % i) or "") for i in (1, 2)]
        if not all(e and e["type"] == "Teleport" for e in ends):
            problems.append("pair %s: an end is not a teleport" % pair["name"])
            continue
        paired += [e["name"] for e in ends]
        for here, there in (ends, ends[::-1]):
            arrival = arrival_of(here)
            if arrival and place_of(arrival) != place_of(there):
                problems.append("pair %s: %s does not lead to %s's place" % (pair["name"], here["name"], there["name"]))
    for tp in teleports:
        if paired.count(tp["name"]) != 1:
            problems.append("teleport %s belongs to %d pairs, not one" % (tp["name"], paired.count(tp["name"])))
    return problems


def flood(start, blocked):
    seen, todo = {start}, [start]
    while todo:
        x, y = todo.pop()
        for n in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
            if 0 <= n[0] < MAP_W and 0 <= n[1] < MAP_H and n not in seen and n not in blocked:
                seen.add(n)
                todo.append(n)
    return seen


# ------------------------------------------------------------------------------------------------
# Output

def terrain_tileset():
    return {
        "firstgid": TERRAIN_FIRSTGID, "name": "terrain", "tilewidth": CELL, "tileheight": CELL,
        "tilecount": len(TERRAIN), "columns": TERRAIN_COLUMNS, "image": "terrain.png",
        "imagewidth": TERRAIN_COLUMNS * CELL,
        "imageheight": (len(TERRAIN) + TERRAIN_COLUMNS - 1) // TERRAIN_COLUMNS * CELL,
        "margin": 0, "spacing": 0,
        "tiles": [{"id": i, "type": name} for i, name in enumerate(TERRAIN)],
        "wangsets": wang_sets(),
    }


# Tiled's terrain sets (a "mixed" wang set per layer: sides and corners), so the terrain brush
# paints with the same joins. Colours are the editor's only.
WANG_COLOURS = {"grass": "#4e9a3f", "gravel": "#6b6673", "sand": "#efd49c", "path": "#d39a5c",
                "paving": "#9d97a1", "soil": "#6e4230", "water": "#2c5b9e", "forest": "#1f3b2d",
                "cliff": "#423c4a"}
WANG_SETS = [("Ground", terrain_rules.GROUND_ORDER, terrain_rules.GROUND_PAIRS),
             ("Water", ["water", "sand"], [terrain_rules.WATER_PAIR]),
             ("Forest", ["forest", "grass"], [terrain_rules.FOREST_PAIR]),
             ("Cliff", ["cliff", "gravel"], [terrain_rules.CLIFF_PAIR])]


def wang_sets():
    out = []
    for name, terrains, pairs in WANG_SETS:
        colour = {t: i + 1 for i, t in enumerate(terrains)}
        tiles = [(TERRAIN_ID[tile], [colour[terrain_rules.base_of(tile)]] * 8)
                 for tile in terrain_rules.PLAIN + terrain_rules.plain_looks()
                 if terrain_rules.base_of(tile) in colour and tile != "cliff"]
        for lower, upper in pairs:
            for tile in terrain_rules.join_tiles((lower, upper)):
                code = tile[len(lower) + len(upper) + 2:].partition("_")[0]
                labels = terrain_rules.wang_labels(code)
                if all(labels):
                    continue  # a lone cell of the lower terrain: Tiled would take it for the upper one
                tiles.append((TERRAIN_ID[tile], [colour[upper] if up else colour[lower] for up in labels]))
        out.append({
            "name": name, "type": "mixed", "tile": -1,
            "colors": [{"name": t, "color": WANG_COLOURS[t], "probability": 1,
                        "tile": TERRAIN_ID[terrain_rules.interior(t)]} for t in terrains],
            "wangtiles": [{"tileid": i, "wangid": w} for i, w in sorted(tiles)]})
    return out


def markers_tileset():
    return {
        "firstgid": MARKERS_FIRSTGID, "name": "markers", "tilewidth": CELL, "tileheight": CELL,
        "tilecount": 1, "columns": 1, "image": "markers.png", "imagewidth": CELL, "imageheight": CELL,
        "margin": 0, "spacing": 0, "tiles": [{"id": 0, "type": "block"}],
    }


TERRAIN_ID = {name: i for i, name in enumerate(TERRAIN)}


def gid_of(tile):
    return TERRAIN_FIRSTGID + TERRAIN_ID[tile] if tile else 0


def to_json(level):
    layers, next_layer = [], 1

    def add(layer):
        nonlocal next_layer
        layer["id"] = next_layer
        next_layer += 1
        layers.append(layer)

    joined = join_terrain(level)
    for name in DRAWN_LAYERS:
        data = [gid_of(t) for row in joined[name] for t in row]
        add(tile_layer(name, data, True))
    for name, data in level.marker_layers().items():
        add(tile_layer(name, data, False))
    for name in ("Areas", "Teleports", "Markers", "FarmTreePlaces", "QuarryPlaces"):
        order = OBJECT_ORDER.get(name)
        objects = sorted(level.objects[name], key=lambda o: order.index(o["type"])) if order else level.objects[name]
        add({"name": name, "type": "objectgroup", "draworder": "topdown",
             "objects": objects, "opacity": 1, "visible": True, "x": 0, "y": 0})
    # Tiled writes "id" first; keep the key order it uses so a save from the editor diffs cleanly.
    layers = [dict([("id", l.pop("id"))] + list(l.items())) for l in layers]
    return {
        "compressionlevel": -1, "height": MAP_H, "infinite": False, "layers": layers,
        "nextlayerid": next_layer, "nextobjectid": level.next_id, "orientation": "orthogonal",
        "renderorder": "right-down", "tiledversion": "1.10.2", "tileheight": CELL,
        "tilesets": [terrain_tileset(), markers_tileset()], "tilewidth": CELL, "type": "map",
        "version": "1.10", "width": MAP_W,
    }


def tile_layer(name, data, visible):
    return {"name": name, "type": "tilelayer", "width": MAP_W, "height": MAP_H, "data": data,
            "opacity": 1, "visible": visible, "x": 0, "y": 0}


def dump(doc):
    """JSON with one map row per line in the tile data, so diffs of the map stay readable."""
    rows = {}
    for i, layer in enumerate(doc["layers"]):
        if layer["type"] == "tilelayer":
            key = "@@DATA%d@@" % i
            rows[key] = layer["data"]
            layer["data"] = key
    text = json.dumps(doc, indent=1)
    for key, data in rows.items():
        lines = [", ".join(str(v) for v in data[r * MAP_W:(r + 1) * MAP_W]) for r in range(MAP_H)]
        text = text.replace('"%s"' % key, "[\n" + ",\n".join(lines) + "]")
    return text + "\n"


# --- PNG (preview and the marker tile) -------------------------------------------------------------

COLOURS = {
    None: (12, 12, 18), "grass": (106, 170, 74), "grass_flowers": (140, 186, 90),
    "grass_dark": (78, 140, 60), "path": (196, 166, 112), "paving": (168, 164, 156), "sand": (226, 206, 150),
    "soil": (122, 84, 52), "floor_wood": (164, 118, 72), "rug": (170, 60, 60), "gravel": (136, 130, 120),
    "water": (58, 110, 196), "shore_n": (90, 150, 210), "shore_s": (80, 136, 204), "shore_e": (84, 142, 206),
    "shore_w": (84, 142, 206), "pier": (140, 96, 56), "cliff": (98, 88, 80), "cliff_top": (128, 118, 104),
    "forest": (34, 84, 40), "bush": (56, 116, 50), "fence": (176, 140, 96), "wall_wood": (120, 80, 46),
    "roof": (150, 56, 44), "flowerbed": (210, 110, 160), "house_wall": (92, 58, 38),
    "house_skirting": (104, 66, 42), "house_beam": (56, 34, 28),
}
OBJECT_COLOURS = {
    "TreePlace": (20, 50, 20), "FarmTreePlace": (60, 120, 40), "FruitTreePlace": (240, 140, 30), "RockPlace": (60, 60, 60),
    "FishTrapPlace": (250, 250, 250), "TutorialSpot": (250, 240, 60), "PlayerStart": (255, 0, 255),
    "Bed": (90, 160, 255), "Well": (40, 200, 230), "SellingCrate": (230, 200, 40), "FishSign": (255, 255, 255),
    "Stall": (250, 220, 90), "BagTable": (170, 90, 240), "HouseFront": (255, 255, 255), "Table": (90, 50, 20),
    "Teleport": (255, 30, 30), "Arrival": (255, 150, 150), "Signpost": (250, 250, 160),
    "Furniture": (140, 90, 50), "Hearth": (230, 120, 40), "Nightstand": (140, 90, 50), "HouseDecor": (200, 170, 120),
}


def png(path, width, height, pixels):
    """Writes an RGBA image; pixels is a flat list of (r, g, b, a) rows, top row first."""
    raw = b"".join(b"\0" + b"".join(struct.pack("4B", *pixels[y * width + x]) for x in range(width))
                   for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def preview_tiles(level, path, area=None, scale=1):
    """The drawn layers with the real tiles at one pixel per art pixel, markers as small dots.
    `area` is (column, row, width, height) of the map to draw, the whole map by default."""
    import pxa  # the art scripts' reader, beside terrain_rules
    sheet = pxa.load(os.path.join(ROOT, "assets", "art", "terrain.pxa"))
    pictures = {p.name: sheet.pixels(p) for p in sheet.pictures}
    x0, y0, w, h = area or (0, 0, MAP_W, MAP_H)
    img = pxa.Image(w * CELL * scale, h * CELL * scale, (12, 12, 18, 255))
    joined = join_terrain(level)
    for layer in DRAWN_LAYERS:
        for y in range(y0, y0 + h):
            for x in range(x0, x0 + w):
                tile = joined[layer][y][x]
                if tile:
                    img.blit(pictures["tile/" + tile], (x - x0) * CELL * scale, (y - y0) * CELL * scale, scale)
    for obj in level.markers() + level.objects["Teleports"]:
        x, y = object_cell(obj)
        if x0 <= x < x0 + w and y0 <= y < y0 + h:
            img.rect(((x - x0) * CELL + 6) * scale, ((y - y0) * CELL + 6) * scale, 4 * scale, 4 * scale,
                     OBJECT_COLOURS.get(obj["type"], (255, 255, 255)) + (255,))
    img.save(path)


def preview(level, path, scale=8, show_blocked=False):
    w, h = MAP_W * scale, MAP_H * scale
    px = [(0, 0, 0, 255)] * (w * h)

    def fill(x0, y0, x1, y1, rgb):
        for y in range(max(0, y0), min(h, y1)):
            for x in range(max(0, x0), min(w, x1)):
                px[y * w + x] = rgb + (255,)

    for y in range(MAP_H):
        for x in range(MAP_W):
            rgb = COLOURS[level.top_tile(x, y)]
            if show_blocked and level.is_blocked(x, y):
                rgb = tuple(v // 3 for v in rgb)
            fill(x * scale, y * scale, (x + 1) * scale, (y + 1) * scale, rgb)
            if level.layers["Ground"][y][x] and scale >= 6:  # faint cell grid
                fill(x * scale, y * scale, (x + 1) * scale, y * scale + 1,
                     tuple(max(0, v - 18) for v in rgb))
    for obj in level.markers() + level.objects["Teleports"]:
        x, y = object_cell(obj)
        rgb = OBJECT_COLOURS.get(obj["type"], (255, 255, 255))
        m = scale // 4
        if obj["type"] == "Teleport":
            fill(x * scale, y * scale, (x + 1) * scale, (y + 1) * scale, rgb)
        else:
            fill(x * scale + m, y * scale + m, (x + 1) * scale - m, (y + 1) * scale - m, rgb)
    png(path, w, h, px)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--preview", help="draw the map with its tiles into this PNG instead of writing the map")
    ap.add_argument("--area", help="with --preview, only the cells COLUMN,ROW,WIDTH,HEIGHT")
    ap.add_argument("--scale", type=int, default=1, help="with --preview, screen pixels per art pixel")
    ap.add_argument("--blocked", help="draw a preview with blocked cells darkened instead of writing the map")
    ap.add_argument("--check", action="store_true", help="check the layout only")
    args = ap.parse_args()

    level = build()
    problems = check(level)
    for p in problems:
        print("problem:", p, file=sys.stderr)
    if args.preview:
        area = tuple(int(v) for v in args.area.split(",")) if args.area else None
        preview_tiles(level, args.preview, area, args.scale)
    if args.blocked:
        preview(level, args.blocked, show_blocked=True)
    if problems:
        return 1
    # A preview is for looking: the map file is written only when nothing else was asked for.
    if args.check or args.preview or args.blocked:
        return 0
    with open(MAP_PATH, "w") as f:
        f.write(dump(to_json(level)))
    block = [(200, 40, 40, 160)] * (CELL * CELL)
    png(MARKERS_PNG, CELL, CELL, block)
    counts = {}
    for obj in level.markers():
        counts[obj["type"]] = counts.get(obj["type"], 0) + 1
    print("wrote", os.path.relpath(MAP_PATH, ROOT), dict(sorted(counts.items())))
    return 0


if __name__ == "__main__":
    sys.exit(main())

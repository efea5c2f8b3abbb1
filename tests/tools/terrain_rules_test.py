"""The rule that joins terrains (tools/pixelart/terrain_rules.py) and the map it makes.

    python3 tests/tools/terrain_rules_test.py      (CTest runs it as tools_terrain_rules)
"""
import os
import sys
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(ROOT, "tools", "pixelart"))
sys.path.insert(0, os.path.join(ROOT, "tools"))

import terrain_rules as rules  # noqa: E402


def around(picture):
    """The eight neighbours of the middle cell of a 3x3 picture, one letter per cell."""
    keys = {"g": "grass", "f": "grass_flowers", "p": "path", "s": "sand", "o": "soil", "r": "gravel",
            "b": "flowerbed", ".": None}
    rows = picture.split()
    return keys[rows[1][1]], {d: keys[rows[1 + dy][1 + dx]] for d, (dx, dy) in rules.OFFSETS.items()}


class BlobCode(unittest.TestCase):
    def test_sides_and_the_corners_they_leave_free(self):
        cases = [
            ("ppp ppp ppp", ""),       # no grass near: the plain tile
            ("ggg ppp ppp", "N"),      # grass along the north: its corners belong to that side
            ("gpp ppp ppp", "nw"),     # only the diagonal: an inner corner
            ("gpg ppp ppp", "nenw"),
            ("ggg gpp gpp", "NW"),     # an outer corner
            ("ppg gpp ppp", "Wne"),    # a side and the corner across from it
            ("gpg ppp gpg", "nesesw" + "nw"),
            ("ggg gpg ggg", "NESW"),   # a lone path cell keeps a small patch of path
            ("pgp ppp pgp", "NS"),     # a path crossing between two lawns
        ]
        for picture, code in cases:
            with self.subTest(picture):
                _, near = around(picture)
                self.assertEqual(rules.blob_code(lambda d: near[d] == "grass"), code)

    def test_there_are_47_codes_each_once(self):
        codes = rules.codes()
        self.assertEqual(len(codes), 47)
        self.assertEqual(len(set(codes)), 47)
        self.assertEqual(codes[0], "")
        for code in codes:
            sides, corners = rules.parse_code(code)
            for c in corners:
                self.assertFalse({c[0].upper(), c[1].upper()} & sides, code)


class GroundTile(unittest.TestCase):
    def test_the_lower_terrain_carries_the_join(self):
        cases = [
            ("ggg ppp ppp", "path_grass_N"),
            ("ppp pgp ppp", "grass"),             # the upper cell stays whole
            ("fff fpp fpp", "path_grass_NW"),     # flowered grass is grass
            ("ggg ooo ooo", "soil_grass_N"),      # the field's edge
            ("ppp sss sss", "sand"),              # path lies under sand, so sand stays whole
            ("sss ppp ppp", "path_sand_N"),
            ("rrr rsr rrr", "sand_gravel_NESW"),  # a sandy patch on the quarry floor
            ("ggg ppp sss", "path_grass_N"),      # two upper terrains: the commoner side wins...
            ("ggs gps sss", "path_sand_ES"),      # ...here the sand, on five of the eight
            ("bbb ppp ppp", "path"),              # flower beds join nothing
            ("... ppp ...", "path"),              # off the map is no terrain
        ]
        for picture, tile in cases:
            with self.subTest(picture):
                here, near = around(picture)
                self.assertEqual(rules.ground_tile(here, near), tile)
                self.assertIn(tile, rules.tileset())

    def test_long_straight_sides_vary_by_cell(self):
        here, near = around("ggg ppp ppp")
        looks = {rules.ground_tile(here, near, chance) for chance in (0.0, 0.4, 0.9)}
        self.assertEqual(looks, {"path_grass_N", "path_grass_N_2", "path_grass_N_3"})
        here, near = around("ggg gpp gpp")
        self.assertEqual(rules.ground_tile(here, near, 0.9), "path_grass_NW")

    def test_every_join_names_its_terrain(self):
        for lower, upper in rules.PAIRS:
            for tile in rules.join_tiles((lower, upper)):
                self.assertEqual(rules.base_of(tile), lower, tile)
        self.assertEqual(rules.base_of("grass_dark"), "grass")
        self.assertEqual(rules.base_of("cliff_top"), "cliff")


class PlainLooks(unittest.TestCase):
    def test_wide_ground_takes_turns_among_its_drawings(self):
        here, near = around("rrr rrr rrr")
        looks = {rules.ground_tile(here, near, chance) for chance in (0.0, 0.5, 0.9)}
        self.assertEqual(looks, {"gravel", "gravel_2", "gravel_3"})
        for look in looks:
            self.assertEqual(rules.base_of(look), "gravel")
        here, near = around("ggg ggg ggg")
        self.assertEqual(rules.ground_tile(here, near, 0.9), "grass")  # grass varies as painted


def cliff_picture(picture, beyond_is_high):
    """The high cells ('H') of a picture, and whether a cell is high (off the picture: as told)."""
    rows = picture.split()
    cells = {(x, y) for y, row in enumerate(rows) for x, ch in enumerate(row) if ch == "H"}

    def high(x, y):
        if 0 <= y < len(rows) and 0 <= x < len(rows[0]):
            return (x, y) in cells
        return beyond_is_high(x, y)
    return cells, high


class CliffTiles(unittest.TestCase):
    def test_walls_face_the_floor_and_stand_two_cells_tall_where_there_is_room(self):
        cases = [
            # high ground going on behind: a top, then a two-cell wall
            ("HHH HHH HHH ...", lambda x, y: y < 0 or x < 0 or x > 2,
             {(1, 0): "cliff_top", (1, 1): "cliff_wall", (1, 2): "cliff_foot"}),
            # a wall one cell back from open ground behind: one-cell wall under a lip
            ("HHH HHH ...", lambda x, y: x < 0 or x > 2,
             {(1, 0): "cliff_gravel_N", (1, 1): "cliff_gravel_S"}),
            # the wall stops on its east side, where the floor comes round
            ("HHH. HHH. HHH. ....", lambda x, y: y < 0 or x < 0,
             {(2, 0): "cliff_gravel_E", (2, 1): "cliff_wall_E", (2, 2): "cliff_foot_E",
              (1, 2): "cliff_foot"}),
            # a lone high cell: its top with a lip all round, and it is a wall to the south
            ("... .H. ...", lambda x, y: False, {(1, 1): "cliff_gravel_NESW"}),
        ]
        for picture, beyond, expected in cases:
            with self.subTest(picture):
                cells, high = cliff_picture(picture, beyond)
                tiles = rules.cliff_tiles(cells, high, lambda x, y: 0.0)
                self.assertEqual(set(tiles), cells)
                for cell, tile in expected.items():
                    self.assertEqual(tiles[cell], tile, cell)
                for tile in tiles.values():
                    self.assertIn(tile, rules.tileset())
                    self.assertEqual(rules.base_of(tile), "cliff")


class WangLabels(unittest.TestCase):
    def test_sides_and_corners_match_the_neighbours(self):
        # top, top-right, right, bottom-right, bottom, bottom-left, left, top-left
        cases = [
            ("N", [1, 1, 0, 0, 0, 0, 0, 1]),
            ("ne", [0, 1, 0, 0, 0, 0, 0, 0]),
            ("NW", [1, 1, 0, 0, 0, 1, 1, 1]),
            ("Ssw", [0, 0, 0, 1, 1, 1, 0, 0]),
            ("Snw", [0, 0, 0, 1, 1, 1, 0, 1]),
        ]
        for code, labels in cases:
            with self.subTest(code):
                self.assertEqual([int(v) for v in rules.wang_labels(code)], labels)


class TheLevel(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        import make_level
        cls.make_level = make_level
        cls.level = make_level.build()
        cls.joined = make_level.join_terrain(cls.level)

    def test_the_layout_checks_pass(self):
        self.assertEqual(self.make_level.check(self.level), [])

    def test_every_drawn_tile_is_in_the_tileset(self):
        names = set(rules.tileset())
        for layer, rows in self.joined.items():
            for row in rows:
                for tile in row:
                    if tile:
                        self.assertIn(tile, names, layer)

    def test_joins_never_change_the_painted_terrain(self):
        for layer, rows in self.joined.items():
            for y, row in enumerate(rows):
                for x, tile in enumerate(row):
                    painted = self.level.layers[layer][y][x]
                    if tile != painted:
                        self.assertEqual(rules.base_of(tile), rules.base_of(painted), (layer, x, y))

    def test_the_pond_shore_is_not_a_rectangle(self):
        # The pond's bank turns often: many different joins of water and sand.
        looks = {t for row in self.joined["Water"] for t in row if t and t.startswith("water_sand_")}
        self.assertGreaterEqual(len(looks), 12)


if __name__ == "__main__":
    unittest.main()

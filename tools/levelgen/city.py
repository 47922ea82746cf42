"""The city map's content, written by levelgen.py (`--city` writes or checks only these files):
the scene data/Scenes/City.json, its models under data/Resources/Models/City, the four site icon
templates data/Resources/City/City{Mission,StoryMission,Bonus,Special}Icon.json and the picture
templates MissionPreviews/* and BriefingPortraits/* that name the sprites of the dialog sheets.

The city is a small model town seen from above at a slant: a grid of streets, blocks of low
buildings, parks, a harbour basin on its west side, and the shop, the equipment store and the
casino in the middle. The city camera keeps a fixed height of 5.7 units over the ground and moves
over the rectangle x -4.4..6.1, z -5.5..1.2, so everything a player is meant to see lies within
reach of that view: the slots where offers stand are open squares at the centres of blocks, so
no building hides an icon lying on the ground.

Engine frame: +y up, +x east (screen right), +z north (screen up from the camera). One unit is one
unit of the camera's constants; a block is 3.2 units across, a street 0.8.
"""

import json
import math
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "guiscenes"))
import guiscenes as gs  # noqa: E402  (the shared builders of the engine-UI objects)

MODEL_DIR = "Resources/Models/City"

# ----- Layout -----------------------------------------------------------------------------------

STREET = 0.8   # street width
PITCH = 4.0    # street to street
BLOCK = PITCH - STREET
STREETS_X = [-12 + PITCH * i for i in range(8)]   # streets running north-south, at these x
STREETS_Z = [0 + PITCH * i for i in range(7)]     # streets running east-west, at these z
WATER_EDGE = -12.4  # the harbour basin lies west of this x
GROUND = (-34.0, 36.0, -14.0, 48.0)  # x0, x1, z0, z1 of the ground plane, out to the horizon

# The city camera: its height and area (world units) are the camera component's constants; the
# slant makes the screen centre's ray meet the ground 9.3 units ahead, the distance at which the
# camera component finds the point under the screen centre.
CAMERA_HEIGHT = 5.7
CAMERA_AREA = (-4.4, 6.1, -5.5, 1.2)
CAMERA_CENTRE_DISTANCE = 9.3
CAMERA_PITCH = math.degrees(math.asin(CAMERA_HEIGHT / CAMERA_CENTRE_DISTANCE))  # about 37.8 degrees
CAMERA_FOV = 50  # degrees, vertical
UI_LAYER = 5

# Block centres: column x and row z (the street grid's cells).
COLUMNS = [x + PITCH / 2 for x in STREETS_X[:-1]]  # -10 .. 14
ROWS = [z + PITCH / 2 for z in STREETS_Z[:-1]]     # 2 .. 22

# The slots: uid, type, name, first story id, block centre. Open squares at block centres; the
# named one is the harbour quay, two open with chapter 2, the helicopter's two are helipads.
SLOTS = [
    (1, "Normal", "", 1, (-2, 6)),
    (2, "Normal", "", 1, (6, 6)),
    (3, "Normal", "", 1, (2, 10)),
    (4, "Normal", "", 1, (-6, 6)),
    (5, "Normal", "", 1, (10, 10)),
    (6, "Normal", "", 2, (-2, 14)),
    (7, "Normal", "", 2, (6, 14)),
    (8, "Normal", "harbour", 1, (-10, 10)),
    (9, "ChopperMission", "", 1, (10, 18)),
    (10, "ChopperMission", "", 1, (-6, 18)),
]
HARBOUR = "harbour"

# The special buildings: object name, block centre, the building's model, its old mark, the
# CitySpecialIcon field that names that mark.
SPECIALS = [
    ("Shop", (2, 6), "CityShop", "MarkShop", "IconShop"),
    ("Equip", (-2, 10), "CityEquip", "MarkEquip", "IconEquip"),
    ("CasinoBuilding", (6, 10), "CityCasino", "MarkCasino", "IconCasino"),  # "Casino" is the own GUI's casino pivot
]
PARKS = [(-6, 14), (2, 18), (14, 6), (-10, 22), (10, 2)]
FIRES = [("Fire1", (0.0, 0.15, 16.0)), ("Fire2", (-8.0, 0.15, 2.0)), ("Fire3", (12.0, 0.15, 14.0))]


def block_kind(centre):
    for _, _, _, _, at in SLOTS:
        if tuple(at) == tuple(centre):
            return "square"
    for _, at, _, _, _ in SPECIALS:
        if tuple(at) == tuple(centre):
            return "special"
    if tuple(centre) in [tuple(p) for p in PARKS]:
        return "park"
    if centre[0] < WATER_EDGE + 2.5 and centre[1] < 20:
        return "quay"
    return "houses"


# ----- Colours ----------------------------------------------------------------------------------


def palette(lg):
    c = {}
    for name, value in {
        "grass": "#5f7d46", "grass_dark": "#4c6a38", "asphalt": "#3f4147", "lane": "#c9c3a8",
        "pavement": "#8a867e", "square": "#a39a88", "square_tile": "#958c7a", "water": "#2f5f7f",
        "water_light": "#4a7f9f", "quay": "#7b7062", "wood": "#7a5532", "tree": "#3f6b2f",
        "tree_light": "#578a3c", "trunk": "#5a3d22", "roof_red": "#9a4a38", "roof_grey": "#5c6068",
        "roof_dark": "#3e4148", "wall_cream": "#cdbf9f", "wall_brick": "#9c5b45", "wall_grey": "#8d9096",
        "wall_blue": "#687f95", "wall_white": "#d9d6cf", "window": "#2b3644", "window_lit": "#d8c26e",
        "car_red": "#a3312a", "car_blue": "#2f5793", "car_wreck": "#4d4640", "black": "#1d1d20",
        "shop_wall": "#e0b84a", "shop_awning": "#c0392b", "shop_sign": "#f4f1e8",
        "equip_wall": "#55613f", "equip_roof": "#3b452b", "equip_sign": "#d9d2b0", "crate": "#8f6a3c",
        "casino_wall": "#5b2a6e", "casino_roof": "#3d1b4b", "casino_gold": "#e8b93a", "casino_light": "#ffe680",
        "helipad": "#4b4f57", "helipad_mark": "#e8e4d6", "fire_black": "#262120",
        "plate_dark": "#1f2630", "plate_story": "#e6a52a", "plate_mission": "#4a90d9", "plate_money": "#49a84c",
        "star": "#ffd23f", "star_edge": "#7a5a10", "mark": "#f2f0ea", "bonus": "#e8443a", "bonus_band": "#ffd23f",
        "pin": "#ff00ff",
    }.items():
        c[name] = lg.rgb(value)
    return c


# ----- Mesh helpers -----------------------------------------------------------------------------


def engine_mesh(lg, build):
    """A mesh authored in engine space (x east), turned into glTF space for writing: the importer
    mirrors glTF's x, so x is negated here and each triangle's winding turned back."""
    m = lg.Mesh()
    build(m)
    out = lg.Mesh()
    out.positions = [(-p[0], p[1], p[2]) for p in m.positions]
    out.normals = [(-n[0], n[1], n[2]) for n in m.normals]
    out.colours = list(m.colours)
    for i in range(0, len(m.indices), 3):
        a, b, c = m.indices[i:i + 3]
        out.indices += [a, c, b]
    return out


def flat(m, points, y, colour, up=True):
    """A flat convex polygon at height y, given as (x, z) points, facing up (or down)."""
    normal = (0, 1 if up else -1, 0)
    base = len(m.positions)
    for x, z in points:
        m.positions.append((x, y, z))
        m.normals.append(normal)
        m.colours.append(colour)
    # A fan, wound counter-clockwise seen from the normal's side (right-handed cross).
    for i in range(1, len(points) - 1):
        tri = [base, base + i, base + i + 1]
        a, b, c = (m.positions[k] for k in tri)
        cross_y = (b[2] - a[2]) * (c[0] - a[0]) - (b[0] - a[0]) * (c[2] - a[2])
        if (cross_y > 0) != up:
            tri = [tri[0], tri[2], tri[1]]
        m.indices += tri


def disc_points(cx, cz, r, sides=20, phase=0.0):
    return [(cx + r * math.cos(phase + 2 * math.pi * i / sides), cz + r * math.sin(phase + 2 * math.pi * i / sides))
            for i in range(sides)]


def star_points(cx, cz, r_out, r_in):
    pts = []
    for i in range(10):
        r = r_out if i % 2 == 0 else r_in
        a = math.pi / 2 + i * math.pi / 5  # the first point toward +z, the screen's up
        pts.append((cx + r * math.cos(a), cz + r * math.sin(a)))
    return pts


def star(m, cx, cz, r, y, colour, edge):
    """A five-pointed star as five triangles around a pentagon (a star is not convex)."""
    pts = star_points(cx, cz, r, r * 0.45)
    inner = [pts[i] for i in range(1, 10, 2)]
    flat(m, disc_points(cx, cz, r * 1.12, 20), y - 0.004, edge)
    flat(m, inner, y, colour)
    for i in range(0, 10, 2):
        flat(m, [pts[i - 1], pts[i], pts[(i + 1) % 10]], y, colour)


def house(m, c, x, z, w, d, h, wall, roof, lit_seed=0):
    """A low-poly house: walls with a band of windows on the sides the camera sees, a flat roof
    with a parapet and a roof box."""
    m.box((x, h / 2, z), (w, h, d), wall, faces="xXzZ")
    m.box((x, h + 0.02, z), (w + 0.04, 0.04, d + 0.04), roof)
    m.box((x + w * 0.18, h + 0.09, z + d * 0.12), (w * 0.3, 0.1, d * 0.3), c["roof_dark"])
    floors = max(1, int(h / 0.32))
    for f in range(floors):
        y = 0.12 + f * (h - 0.1) / floors + 0.08
        cols = max(1, int(w / 0.28))
        for k in range(cols):
            wx = x - w / 2 + (k + 0.5) * w / cols
            lit = (f * 3 + k * 7 + lit_seed) % 6 == 0
            m.box((wx, y, z - d / 2 - 0.005), (w / cols * 0.5, 0.1, 0.01), c["window_lit"] if lit else c["window"],
                  faces="z")
        rows = max(1, int(d / 0.28))
        for k in range(rows):
            wz = z - d / 2 + (k + 0.5) * d / rows
            for sx in (-1, 1):
                m.box((x + sx * (w / 2 + 0.005), y, wz), (0.01, 0.1, d / rows * 0.5), c["window"], faces="xX")


def tree(m, c, x, z, s=1.0):
    m.prism((x, 0.09 * s, z), 0.04 * s, 0.18 * s, 5, c["trunk"])
    m.prism((x, 0.3 * s, z), 0.2 * s, 0.26 * s, 6, c["tree"], cap_colour=c["tree_light"])
    m.prism((x, 0.48 * s, z), 0.12 * s, 0.14 * s, 6, c["tree_light"])


def car(m, c, x, z, along_x, colour):
    l, w = (0.42, 0.2) if along_x else (0.2, 0.42)
    m.box((x, 0.06, z), (l, 0.08, w), colour)
    m.box((x, 0.13, z), (l * 0.55 if along_x else w * 0.9, 0.07, w * 0.9 if along_x else l * 0.55), colour)


# ----- Models -----------------------------------------------------------------------------------


def model_ground(lg, c):
    def build(m):
        x0, x1, z0, z1 = GROUND
        flat(m, [(x0, z0), (x1, z0), (x1, z1), (x0, z1)], -0.01, c["grass_dark"])
        # The harbour basin and its quay edge.
        flat(m, [(x0, z0), (WATER_EDGE, z0), (WATER_EDGE, 20.4), (x0, 20.4)], 0.0, c["water"])
        for i in range(6):
            z = 1.0 + i * 3.3
            flat(m, [(WATER_EDGE - 3.0 + (i % 2), z), (WATER_EDGE - 1.2 + (i % 2), z), (WATER_EDGE - 1.2 + (i % 2), z + 0.06),
                     (WATER_EDGE - 3.0 + (i % 2), z + 0.06)], 0.002, c["water_light"])
        # Streets with pavements and a centre line; the ground between them is the blocks'.
        sx0, sx1 = STREETS_X[0] - STREET / 2, STREETS_X[-1] + STREET / 2
        sz0, sz1 = STREETS_Z[0] - STREET / 2, STREETS_Z[-1] + STREET / 2
        for x in STREETS_X:
            flat(m, [(x - STREET / 2, sz0), (x + STREET / 2, sz0), (x + STREET / 2, sz1), (x - STREET / 2, sz1)], 0.01,
                 c["asphalt"])
            z = sz0 + 0.3
            while z < sz1 - 0.3:
                flat(m, [(x - 0.015, z), (x + 0.015, z), (x + 0.015, z + 0.22), (x - 0.015, z + 0.22)], 0.013, c["lane"])
                z += 0.5
        for z in STREETS_Z:
            flat(m, [(sx0, z - STREET / 2), (sx1, z - STREET / 2), (sx1, z + STREET / 2), (sx0, z + STREET / 2)], 0.011,
                 c["asphalt"])
            x = sx0 + 0.3
            while x < sx1 - 0.3:
                flat(m, [(x, z - 0.015), (x + 0.22, z - 0.015), (x + 0.22, z + 0.015), (x, z + 0.015)], 0.014, c["lane"])
                x += 0.5
        # Roads out of the town to the horizon, east and north.
        flat(m, [(sx1, 10 - STREET / 2), (GROUND[1], 10 - STREET / 2), (GROUND[1], 10 + STREET / 2), (sx1, 10 + STREET / 2)],
             0.01, c["asphalt"])
        flat(m, [(4 - STREET / 2, sz1), (4 + STREET / 2, sz1), (4 + STREET / 2, GROUND[3]), (4 - STREET / 2, GROUND[3])],
             0.01, c["asphalt"])
        # Each block's ground: pavement round it, then its kind's surface.
        for bx in COLUMNS:
            for bz in ROWS:
                kind = block_kind((bx, bz))
                h = BLOCK / 2
                m.box((bx, 0.02, bz), (BLOCK, 0.04, BLOCK), c["pavement"], faces="YxXzZ")
                inner = h - 0.12
                surface = {"square": c["square"], "special": c["square"], "park": c["grass"], "quay": c["quay"],
                           "houses": c["grass_dark"]}[kind]
                flat(m, [(bx - inner, bz - inner), (bx + inner, bz - inner), (bx + inner, bz + inner), (bx - inner, bz + inner)],
                     0.041, surface)
                if kind == "square":
                    # Paving rings round the square's centre, where the icon lies.
                    flat(m, disc_points(bx, bz, 0.95, 24), 0.043, c["square_tile"])
                    flat(m, disc_points(bx, bz, 0.8, 24), 0.045, c["square"])
        # Helipads on the helicopter's two squares.
        for uid, kind, _, _, (hx, hz) in SLOTS:
            if kind != "ChopperMission":
                continue
            flat(m, disc_points(hx, hz, 0.9, 24), 0.047, c["helipad"])
            for px, pz, pw, pd in ((-0.22, 0, 0.08, 0.6), (0.22, 0, 0.08, 0.6), (0, 0, 0.44, 0.08)):
                flat(m, [(hx + px - pw / 2, hz + pz - pd / 2), (hx + px + pw / 2, hz + pz - pd / 2),
                         (hx + px + pw / 2, hz + pz + pd / 2), (hx + px - pw / 2, hz + pz + pd / 2)], 0.05, c["helipad_mark"])
        # Piers into the basin from the quay.
        for z in (4.0, 8.0, 13.0):
            m.box((WATER_EDGE - 1.0, 0.03, z), (2.0, 0.05, 0.4), c["wood"])
    return engine_mesh(lg, build)


def model_town(lg, c):
    """Every ordinary building, tree, car and bench of the town in one mesh (one draw)."""
    walls = [c["wall_cream"], c["wall_brick"], c["wall_grey"], c["wall_blue"], c["wall_white"]]
    roofs = [c["roof_red"], c["roof_grey"], c["roof_dark"], c["roof_red"], c["roof_grey"]]

    def build(m):
        k = 0
        for bx in COLUMNS:
            for bz in ROWS:
                kind = block_kind((bx, bz))
                if kind == "houses":
                    # Two to four buildings round a yard; heights from 0.35 to 1.3, taller to the north
                    # (away from the camera) so the streets stay in view.
                    n = 2 + (k % 3)
                    spots = [(-0.75, -0.75), (0.75, 0.75), (0.75, -0.75), (-0.75, 0.75)][:n]
                    for i, (ox, oz) in enumerate(spots):
                        w = 1.1 + 0.25 * ((k + i) % 3)
                        d = 1.0 + 0.2 * ((k * 2 + i) % 3)
                        h = 0.35 + 0.18 * ((k + 2 * i) % 4) + 0.02 * bz
                        house(m, c, bx + ox, bz + oz, min(w, 1.45), min(d, 1.45), h, walls[(k + i) % 5],
                              roofs[(k + i) % 5], k + i)
                    for i, (ox, oz) in enumerate([(-0.75, 0.75), (0.75, -0.75)][: 4 - n if n < 4 else 0]):
                        tree(m, c, bx + ox, bz + oz, 1.0)
                elif kind == "park":
                    for i in range(7):
                        a = i * 2.4 + k
                        tree(m, c, bx + 1.0 * math.cos(a), bz + 1.0 * math.sin(a), 0.8 + 0.1 * (i % 3))
                    m.box((bx, 0.06, bz), (0.5, 0.04, 0.12), c["wood"])  # a bench
                elif kind == "quay":
                    for i in range(3):
                        m.box((bx + 0.6, 0.2, bz - 0.9 + i * 0.9), (0.7, 0.32, 0.6), c["wall_grey"])  # sheds
                        m.box((bx + 0.6, 0.38, bz - 0.9 + i * 0.9), (0.74, 0.04, 0.64), c["roof_grey"])
                    for i in range(4):
                        m.box((bx - 0.8, 0.1, bz - 1.2 + i * 0.8), (0.35, 0.18, 0.25), c["crate"])
                elif kind == "square":
                    for sx in (-1, 1):
                        for sz in (-1, 1):
                            tree(m, c, bx + sx * 1.25, bz + sz * 1.25, 0.7)
                k += 1
        # Parked cars and wrecks along the streets.
        for i, (x, z, along_x, paint) in enumerate([
                (-4.2, 7.0, False, "car_red"), (0.2, 11.5, False, "car_blue"), (3.0, 3.8, True, "car_wreck"),
                (7.5, 8.2, True, "car_red"), (-7.0, 12.2, True, "car_blue"), (8.2, 15.0, False, "car_wreck"),
                (-0.3, 16.2, True, "car_wreck"), (11.5, 3.8, True, "car_blue"), (-8.2, 2.5, False, "car_wreck")]):
            car(m, c, x, z, along_x, c[paint])
        # Trees out of town, toward the horizon.
        for i in range(40):
            x = -6 + (i * 7.3) % 40
            z = 26 + (i * 3.7) % 18
            tree(m, c, x, z, 1.2)
    return engine_mesh(lg, build)


def model_shop(lg, c):
    def build(m):
        house(m, c, 0, 0.2, 2.0, 1.6, 0.8, c["shop_wall"], c["roof_red"], 1)
        m.box((0, 0.3, -0.62), (1.6, 0.4, 0.02), c["window_lit"], faces="z")     # the shop window
        m.box((0, 0.56, -0.8), (2.0, 0.04, 0.36), c["shop_awning"])                # the awning
        for i in range(5):
            m.box((-0.8 + i * 0.4, 0.585, -0.8), (0.2, 0.012, 0.36), c["shop_sign"], faces="Y")
        m.box((0, 0.98, -0.35), (1.4, 0.3, 0.06), c["shop_sign"])                  # the sign board
        m.box((0, 0.98, -0.385), (1.2, 0.2, 0.01), c["shop_awning"], faces="z")
    return engine_mesh(lg, build)


def model_equip(lg, c):
    def build(m):
        house(m, c, 0, 0.1, 2.2, 1.8, 0.7, c["equip_wall"], c["equip_roof"], 2)
        m.box((0, 0.25, -0.81), (0.8, 0.5, 0.02), c["black"], faces="z")            # the hangar door
        for i in range(4):
            m.box((-0.9 + i * 0.25, 0.1, -1.2), (0.2, 0.18, 0.2), c["crate"])      # ammunition crates
        m.box((0.8, 0.08, -1.2), (0.5, 0.14, 0.3), c["equip_wall"])                # sand bags
        m.box((0, 0.86, -0.1), (1.2, 0.26, 0.06), c["equip_sign"])
    return engine_mesh(lg, build)


def model_casino(lg, c):
    def build(m):
        house(m, c, 0, 0.2, 2.2, 1.7, 1.0, c["casino_wall"], c["casino_roof"], 3)
        m.box((0, 0.3, -0.67), (0.7, 0.5, 0.02), c["casino_gold"], faces="z")       # the doors
        for i in range(9):
            m.box((-1.0 + i * 0.25, 0.95, -0.66), (0.08, 0.08, 0.02), c["casino_light"], faces="z")
        m.prism((0, 1.35, 0.2), 0.45, 0.12, 12, c["casino_gold"])                    # the roof's drum
        m.box((0, 1.18, -0.4), (1.6, 0.34, 0.08), c["casino_gold"])                 # the marquee
        m.box((0, 1.18, -0.445), (1.4, 0.22, 0.01), c["casino_roof"], faces="z")
    return engine_mesh(lg, build)


def model_mark(lg, c, kind):
    """The buildings' old 3D marks, hidden by the label that names the building."""
    def build(m):
        if kind == "shop":
            m.prism((0, 0, 0), 0.22, 0.05, 16, c["casino_gold"], axis="x")
        elif kind == "equip":
            m.box((0, 0, 0), (0.35, 0.35, 0.05), c["equip_sign"])
        else:
            m.box((0, 0, 0), (0.3, 0.3, 0.3), c["shop_sign"])
    return engine_mesh(lg, build)


def model_fire_base(lg, c):
    def build(m):
        flat(m, disc_points(0, 0, 0.35, 10), 0.005, c["fire_black"])
        car(m, c, 0, 0, True, c["car_wreck"])
    return engine_mesh(lg, build)


# The site icons lie on the ground facing up: the site manager turns each icon 270 degrees about x,
# so a part's mesh is authored here as it lies in the world (x right, z up the screen, y up) and
# turned back into the icon's own frame: own = (x, -z, y).
ICON_RADIUS = 0.55  # world units, before ICON_GROWTH
ICON_GROWTH = 1.35   # the parts are drawn at this size over their numbers below


def icon_mesh(lg, build):
    def turned(m):
        inner = lg.Mesh()
        build(inner)
        g = ICON_GROWTH
        m.positions = [(p[0] * g, -p[2] * g, p[1]) for p in inner.positions]
        m.normals = [(n[0], -n[2], n[1]) for n in inner.normals]
        m.colours = inner.colours
        m.indices = inner.indices
    return engine_mesh(lg, turned)


def model_icon_plate(lg, c, rim):
    def build(m):
        flat(m, disc_points(0, 0, ICON_RADIUS, 28), 0.0, c[rim])
        flat(m, disc_points(0, 0, ICON_RADIUS - 0.07, 28), 0.004, c["plate_dark"])
        # A pointer toward the camera, so the icon reads as a pin on the map.
        flat(m, [(-0.16, -ICON_RADIUS + 0.03), (0.16, -ICON_RADIUS + 0.03), (0, -ICON_RADIUS - 0.22)], 0.0, c[rim])
    return icon_mesh(lg, build)


def model_icon_stars(lg, c, count):
    def build(m):
        for i in range(count):
            x = (i - (count - 1) / 2) * 0.2
            star(m, x, -0.3, 0.09, 0.012, c["star"], c["star_edge"])
    return icon_mesh(lg, build)


def model_icon_mark(lg, c, kind):
    """The mark of a mission type, white on the plate: a skull, a stopwatch, a shield, a crate."""
    w = c["mark"]

    def build(m):
        y, dark = 0.01, c["plate_dark"]
        if kind == "kill":
            flat(m, disc_points(0, 0.1, 0.2, 20), y, w)
            flat(m, [(-0.12, -0.02), (0.12, -0.02), (0.1, -0.16), (-0.1, -0.16)], y, w)
            for sx in (-1, 1):
                flat(m, disc_points(sx * 0.08, 0.08, 0.055, 12), y + 0.002, dark)
            flat(m, [(-0.025, -0.02), (0.025, -0.02), (0, 0.03)], y + 0.002, dark)
            for tx in (-0.05, 0.0, 0.05):
                flat(m, [(tx - 0.012, -0.16), (tx + 0.012, -0.16), (tx + 0.012, -0.09), (tx - 0.012, -0.09)], y + 0.002, dark)
        elif kind == "time":
            flat(m, disc_points(0, 0.0, 0.22, 24), y, w)
            flat(m, disc_points(0, 0.0, 0.17, 24), y + 0.002, dark)
            flat(m, [(-0.04, 0.2), (0.04, 0.2), (0.04, 0.28), (-0.04, 0.28)], y, w)
            flat(m, [(-0.015, 0.0), (0.015, 0.0), (0.015, 0.13), (-0.015, 0.13)], y + 0.004, w)
            flat(m, [(0.0, -0.015), (0.1, -0.015), (0.1, 0.015), (0.0, 0.015)], y + 0.004, w)
        elif kind == "protect":
            flat(m, [(-0.18, 0.2), (0.0, 0.26), (0.18, 0.2), (0.18, 0.02), (0.0, -0.22), (-0.18, 0.02)], y, w)
            flat(m, [(-0.12, 0.16), (0.0, 0.2), (0.12, 0.16), (0.12, 0.03), (0.0, -0.14), (-0.12, 0.03)], y + 0.002,
                 c["plate_mission"])
        else:  # carry
            flat(m, [(-0.18, -0.16), (0.18, -0.16), (0.18, 0.16), (-0.18, 0.16)], y, w)
            flat(m, [(-0.13, -0.11), (0.13, -0.11), (0.13, 0.11), (-0.13, 0.11)], y + 0.002, c["crate"])
            flat(m, [(-0.02, -0.11), (0.02, -0.11), (0.02, 0.11), (-0.02, 0.11)], y + 0.004, w)
            flat(m, [(-0.06, 0.2), (0.06, 0.2), (0.0, 0.3)], y, w)
    return icon_mesh(lg, build)


def model_icon_bonus(lg, c):
    """The bonus mark: a small red gift box with a gold band, at the plate's upper right."""
    def build(m):
        x, z, s, y = 0.36, 0.36, 0.14, 0.016
        flat(m, disc_points(x, z, s * 1.35, 18), y - 0.004, c["mark"])
        flat(m, [(x - s, z - s), (x + s, z - s), (x + s, z + s * 0.7), (x - s, z + s * 0.7)], y, c["bonus"])
        flat(m, [(x - 0.025, z - s), (x + 0.025, z - s), (x + 0.025, z + s * 0.7), (x - 0.025, z + s * 0.7)], y + 0.002,
             c["bonus_band"])
        flat(m, [(x - s, z + 0.2 * s), (x + s, z + 0.2 * s), (x + s, z + 0.45 * s), (x - s, z + 0.45 * s)], y + 0.002,
             c["bonus_band"])
        flat(m, disc_points(x - 0.05, z + s, 0.05, 10), y + 0.004, c["bonus_band"])
        flat(m, disc_points(x + 0.05, z + s, 0.05, 10), y + 0.004, c["bonus_band"])
    return icon_mesh(lg, build)


def model_icon_dollar(lg, c):
    def build(m):
        flat(m, disc_points(0, 0, 0.22, 20), 0.01, c["star"])
        flat(m, disc_points(0, 0, 0.16, 20), 0.012, c["star_edge"])
        flat(m, [(-0.03, -0.13), (0.03, -0.13), (0.03, 0.13), (-0.03, 0.13)], 0.014, c["star"])
    return icon_mesh(lg, build)


def model_icon_pin(lg, c):
    """A marker that helps place the icon by hand; hidden when the icon starts."""
    def build(m):
        m.prism((0, 0.4, 0), 0.03, 0.8, 6, c["pin"])
    return icon_mesh(lg, build)


def model_helicopter(lg, c):
    """The supply helicopter that lands on a helipad: an olive body with a glazed nose, skids, a tail
    boom with its rotor, and the main rotor's two blades (nose toward -z, the camera)."""
    olive, dark, glass = lg.rgb("#5d6b3a"), lg.rgb("#3a4326"), lg.rgb("#8fb3c9")

    def build(m):
        m.box((0, 0.28, 0), (0.42, 0.34, 0.8), olive)                     # the cabin
        m.box((0, 0.3, -0.43), (0.36, 0.26, 0.1), glass)                  # the nose glazing
        m.box((0, 0.5, 0.05), (0.24, 0.1, 0.36), dark)                    # the engine housing
        m.box((0, 0.36, 0.75), (0.1, 0.1, 0.8), olive)                    # the tail boom
        m.box((0, 0.48, 1.12), (0.04, 0.26, 0.14), olive)                 # the fin
        m.box((0.06, 0.48, 1.14), (0.02, 0.3, 0.04), dark)                # the tail rotor
        for sx in (-1, 1):
            m.box((sx * 0.22, 0.04, 0), (0.04, 0.04, 0.8), dark)          # the skids
            m.box((sx * 0.2, 0.1, -0.2), (0.03, 0.12, 0.03), dark)
            m.box((sx * 0.2, 0.1, 0.2), (0.03, 0.12, 0.03), dark)
        m.prism((0, 0.58, 0.05), 0.04, 0.06, 6, dark)                     # the mast
        m.box((0, 0.62, 0.05), (1.6, 0.015, 0.07), dark)                  # the main rotor's blades
        m.box((0, 0.62, 0.05), (0.07, 0.015, 1.6), dark)
        m.box((0.215, 0.3, -0.05), (0.01, 0.12, 0.3), lg.rgb("#e8e4d6"), faces="X")  # a white band
        m.box((-0.215, 0.3, -0.05), (0.01, 0.12, 0.3), lg.rgb("#e8e4d6"), faces="x")
    return engine_mesh(lg, build)


def city_models(lg):
    c = palette(lg)
    made = {
        "Ground": model_ground(lg, c),
        "Town": model_town(lg, c),
        "CityShop": model_shop(lg, c),
        "CityEquip": model_equip(lg, c),
        "CityCasino": model_casino(lg, c),
        "MarkShop": model_mark(lg, c, "shop"),
        "MarkEquip": model_mark(lg, c, "equip"),
        "MarkCasino": model_mark(lg, c, "casino"),
        "FireWreck": model_fire_base(lg, c),
        "Helicopter": model_helicopter(lg, c),
        "IconPlateStory": model_icon_plate(lg, c, "plate_story"),
        "IconPlateMission": model_icon_plate(lg, c, "plate_mission"),
        "IconPlateMoney": model_icon_plate(lg, c, "plate_money"),
        "IconPlateSpecial": model_icon_plate(lg, c, "shop_sign"),
        "IconMarkKill": model_icon_mark(lg, c, "kill"),
        "IconMarkTime": model_icon_mark(lg, c, "time"),
        "IconMarkProtect": model_icon_mark(lg, c, "protect"),
        "IconMarkCarry": model_icon_mark(lg, c, "carry"),
        "IconBonus": model_icon_bonus(lg, c),
        "IconDollar": model_icon_dollar(lg, c),
        "IconPin": model_icon_pin(lg, c),
    }
    for n in (1, 2, 3):
        made["IconStars%d" % n] = model_icon_stars(lg, c, n)
    made.update(casino_models(lg, c))
    return made


# ----- Scene objects ----------------------------------------------------------------------------


def num(v):
    v = round(float(v), 3)
    return int(v) if v == int(v) else v


def node(name, position=None, components=None, children=None, model=None, rotation=None, scale=None, active=None,
         layer=None, tag=None):
    o = {"name": name}
    if active is not None:
        o["active"] = active
    if layer is not None:
        o["layer"] = layer
    if tag is not None:
        o["tag"] = tag
    if position is not None and any(position):
        o["position"] = [num(v) for v in position]
    if rotation is not None:
        o["rotation"] = {"euler": [num(v) for v in rotation]}
    if scale is not None:
        o["scale"] = [num(v) for v in scale]
    if model is not None:
        o["model"] = {"resource": "Models/City/" + model}
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


comp = gs.comp
ref = gs.ref
resource = gs.resource

# The city controller's seven interface sounds, in the order of its sounds enumeration.
GUI_SOUNDS = [("guiNumberLoop", "NumberLoop"), ("guiShowItem", "ShowItem"), ("guiResultStar", "ResultStar"),
              ("guiZoomIn", "ZoomIn"), ("guiZoomOut", "ZoomOut"), ("guiReward", "Reward"), ("guiPromoted", "Promoted")]


def city_object():
    slots = []
    for uid, kind, name, since, (x, z) in SLOTS:
        fields = {"m_Type": kind, "m_UID": uid}
        if since != 1:
            fields["m_EnableSinceStoryId"] = since
        if name:
            fields["m_SlotName"] = name
        slots.append(node("Slot%02d" % uid, (x, 0.06, z), [comp("CitySiteSlot", **fields)]))
    manager = {field: resource("Sounds/Gui/" + clip) for field, clip in GUI_SOUNDS}
    manager["m_CityCameraObject"] = ref("CityCamera")
    manager["m_CasinoCameraObject"] = ref("Casino_Camera_Helper/CasinoCamera")
    return node("City", components=[
        comp("CityManager", **manager),
        comp("CityInput"),
        comp("CityCamera"),
        comp("Casino"),
        comp("AudioSource", m_SpatialBlend=0),
        comp("AudioSource", m_SpatialBlend=0),
    ], children=slots)


def cameras():
    x = (CAMERA_AREA[0] + CAMERA_AREA[1]) / 2
    z = (CAMERA_AREA[2] + CAMERA_AREA[3]) / 2
    everything_but_ui = 0xFFFFFFFF & ~(1 << UI_LAYER)  # the canvases' meshes lie in the world too
    city = node("CityCamera", (x, CAMERA_HEIGHT, z), [
        comp("Camera", m_FieldOfView=CAMERA_FOV, m_NearClipPlane=0.3, m_FarClipPlane=80, m_ClearFlags="SolidColor",
             m_BackgroundColor=[0.62, 0.72, 0.8, 1], m_CullingMask=everything_but_ui),
        comp("AudioListener"),
    ], rotation=(num(CAMERA_PITCH), 0, 0), tag="MainCamera")
    # The casino's camera looks at the slot machine from close by; the controller switches to it
    # while the casino's screens are open.
    casino = casino_camera(everything_but_ui)
    return [city, casino]


def fire(name, position):
    flame = comp("ParticleSystem", m_Duration=1.0, m_Loop=True, m_StartLifetime={"min": 0.5, "max": 0.9},
                 m_StartSpeed={"min": 0.25, "max": 0.5}, m_StartSize={"min": 0.12, "max": 0.26},
                 m_StartColor=[1.0, 0.55, 0.15, 0.9], m_GravityModifier=-0.05, m_MaxParticles=40, m_EmissionRate=30,
                 m_SimulationSpace="World", m_PlayOnAwake=True, m_Shape="Cone", m_ShapeRadius=0.12, m_ConeAngle=12,
                 m_ColorOverLifetime={"keys": [{"time": 0, "color": [1, 0.9, 0.5, 1]}, {"time": 0.5, "color": [1, 0.35, 0.05, 0.8]},
                                               {"time": 1, "color": [0.2, 0.15, 0.12, 0]}]},
                 m_SizeOverLifetime={"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0.3}]},
                 m_RandomSeed=700 + len(name), m_AutoRandomSeed=False, m_Material=resource("Effects/ParticleAdditive"))
    smoke = comp("ParticleSystem", m_Duration=2.0, m_Loop=True, m_StartLifetime={"min": 1.6, "max": 2.4},
                 m_StartSpeed={"min": 0.3, "max": 0.5}, m_StartSize={"min": 0.2, "max": 0.35},
                 m_StartColor=[0.2, 0.19, 0.18, 0.55], m_GravityModifier=-0.02, m_MaxParticles=40, m_EmissionRate=12,
                 m_SimulationSpace="World", m_PlayOnAwake=True, m_Shape="Cone", m_ShapeRadius=0.1, m_ConeAngle=18,
                 m_ColorOverLifetime={"keys": [{"time": 0, "color": [1, 1, 1, 0.8]}, {"time": 1, "color": [1, 1, 1, 0]}]},
                 m_SizeOverLifetime={"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 3}]},
                 m_RandomSeed=800 + len(name), m_AutoRandomSeed=False, m_Material=resource("Effects/ParticleAlpha"))
    up = (-90, 0, 0)  # the cones open upwards
    return node(name, position, children=[
        node("Wreck", model="FireWreck"),
        node("Flames", (0, 0.12, 0), [flame], rotation=up),
        node("Smoke", (0, 0.4, 0), [smoke], rotation=up),
    ])


def geometry():
    buildings = []
    for name, (x, z), model, mark, _field in SPECIALS:
        buildings.append(node(name, (x, 0.04, z), model=model, children=[
            node("ioc", (0, 1.15, 0)),  # where the building's label stands
            node(mark, (0, 1.25, 0), model=mark),
        ]))
    fires = [fire(n, p) for n, p in FIRES]
    return node("Geometry", children=[node("Ground", model="Ground"), node("Town", model="Town"),
                                      node("Specials", children=buildings), node("Fires", children=fires)])


def special_icons():
    """The special buildings' CitySpecialIcon components, on the buildings in the geometry."""
    for name, _at, _model, mark, field in SPECIALS:
        path = "Geometry/Specials/" + name
        fields = {"ioc": ref(path + "/ioc"), field: ref(path + "/" + mark)}
        yield name, comp("CitySpecialIcon", **fields)


def music():
    return node("Music", components=[
        comp("AudioSource", m_Loop=True, m_SpatialBlend=0),
        comp("MusicManager", defaultEvent={"m_Name": "default", "m_Clip": resource("Sounds/Music/City"), "m_FadeOutTime": 0.5,
                                           "m_FadeInTime": 1, "m_Volume": 0.5},
             musicEvents=[{"m_Name": "win_menu", "m_Clip": resource("Sounds/Music/MissionSuccess"), "m_FadeOutTime": 0.3,
                           "m_FadeInTime": 0, "m_Volume": 0.7},
                          {"m_Name": "lost_menu", "m_Clip": resource("Sounds/Music/MissionFailed"), "m_FadeOutTime": 0.3,
                           "m_FadeInTime": 0, "m_Volume": 0.7}]),
    ])


# ----- The city canvas (engine UI) --------------------------------------------------------------

CANVAS = (1280, 720)
CANVAS_PATH = "CityCanvas"
TEXT_COLOUR = [1, 0.96, 0.86, 1]
PANEL_COLOUR = [0.08, 0.11, 0.16, 0.86]
BUTTON_COLOUR = [0.3, 0.5, 0.72, 1]

# Texts of the city canvas, by id (data/Resources/Texts/Texts_CityMap.*).
TEXT_SHOP, TEXT_EQUIP, TEXT_CASINO, TEXT_STORY_MISSION, TEXT_MISSION = 4010001, 4010002, 4010003, 4010004, 4010005
TEXT_OK, TEXT_CANCEL, TEXT_QUIT, TEXT_QUIT_QUESTION = 1020000, 1020010, 1020020, 1020030  # the main text file's


def rect(position=(0, 0), size=(100, 100), anchor=None, pivot=None, stretch=False):
    c = gs.rect(position, size, anchor, stretch)
    if pivot is not None:
        c["fields"]["pivot"] = [num(v) for v in pivot]
    return c


def text(content, size, align="MiddleCenter", colour=TEXT_COLOUR, **more):
    fields = {"text": content, "fontSize": size, "alignment": align, "color": colour, "raycastTarget": False}
    fields.update(more)
    return comp("Text", **fields)


def panel(sheet, name, position, size, anchor=None, colour=PANEL_COLOUR, children=None, active=None, sprite="DialogPanel"):
    # The panel's sprite has its own colours and is opaque; without it the plain colour shows.
    img = gs.image(sheet, sprite, color=None if sheet.sprite(sprite) else colour, fallback=colour, raycast=True)
    if sheet.sprite(sprite):
        img["fields"]["type"] = "Sliced"
    return gs.ui(name, [rect(position, size, anchor), img], children, active)


def button(sheet, path, name, position, size, label, anchor=None, sprite="CityButton", colour=BUTTON_COLOUR,
           label_size=26):
    img = gs.image(sheet, sprite, color=None if sheet.sprite(sprite) else colour, fallback=colour, raycast=True)
    children = [gs.ui("Label", [rect(stretch=True), text("", label_size), comp("LanguageText", TextID=label)])] if label else None
    return gs.ui(name, [rect(position, size, anchor), img, comp("Button", targetGraphic=ref(path + "/" + name, "Image"))],
                 children)


# ----- The city's bars: the top status bar and the bottom bar ----------------------------------

BAR_TEXT_SIZE = 24
RANK_BAR_COLOUR = [1, 0.78, 0.22, 1]
RANK_BAR_BACK = [0.02, 0.03, 0.05, 0.8]


def bar_value(sheet, name, sprite, x, text_width, fallback):
    """A mark and its number beside it (left-aligned), on the top bar."""
    return [gs.ui(name + "Icon", [rect((x, 0), (40, 40)), gs.image(sheet, sprite, fallback=fallback)]),
            gs.ui(name, [rect((x + 26 + text_width / 2, 0), (text_width, 40)),
                         text("0", BAR_TEXT_SIZE, align="MiddleLeft", wrap=False, overflow="Truncate")])]


def rank_bar(sheet, x, width):
    """The progress towards the next rank: a dark track and its filled part (fill amount)."""
    fill = gs.image(sheet, "White", color=RANK_BAR_COLOUR, fallback=RANK_BAR_COLOUR)
    fill["fields"].update({"type": "Filled", "fillMethod": "Horizontal", "fillOrigin": 0, "fillAmount": 0})
    return gs.ui("RankBar", [rect((x, 0), (width, 16)), gs.image(sheet, "White", color=RANK_BAR_BACK,
                                                                     fallback=RANK_BAR_BACK)],
                 [gs.ui("FullBar", [rect((0, 0), (width - 4, 12)), fill])])


def status_bar(sheet):
    path = CANVAS_PATH + "/StatusBar"
    bar = [
        gs.ui("Plate", [rect((0, 0), (CANVAS[0], 64), anchor=(0.5, 0.5)),
                        gs.image(sheet, "White", color=[0.06, 0.08, 0.12, 0.72], fallback=[0.06, 0.08, 0.12, 0.72])]),
        gs.ui("Title", [rect((75, 0), (230, 56)), text("KORVANTH", 30)]),
        button(sheet, path, "BackButton", (-CANVAS[0] / 2 + 56, 0), (84, 52), 0, sprite="ButtonBack"),
        button(sheet, path, "OptionButton", (CANVAS[0] / 2 - 56, 0), (84, 52), 0, sprite="ButtonOptions"),
    ]
    bar += bar_value(sheet, "Gold", "BarGold", -500, 120, [1, 0.8, 0.2, 1])
    bar += bar_value(sheet, "Money", "BarMoney", -335, 130, [0.3, 0.65, 0.35, 1])
    bar += bar_value(sheet, "Chips", "BarChips", -160, 90, [0.8, 0.15, 0.2, 1])
    bar += [
        gs.ui("RankIcon", [rect((222, 0), (40, 40)), gs.image(sheet, "BarRank", fallback=[0.8, 0.8, 0.9, 1])]),
        gs.ui("LevelText", [rect((288, 0), (80, 40)), text("Lv.1", BAR_TEXT_SIZE, align="MiddleLeft", wrap=False,
                                                             overflow="Truncate")]),
        rank_bar(sheet, 396, 120),
        gs.ui("RankProgress", [rect((494, 0), (64, 40)), text("0%", 20, align="MiddleLeft", wrap=False,
                                                                overflow="Truncate")]),
    ]
    return gs.ui("StatusBar", [rect((0, -32), (CANVAS[0], 64), anchor=(0.5, 1)),
                               comp("StatusBar", GoldText=ref(path + "/Gold", "Text"),
                                    MoneyText=ref(path + "/Money", "Text"), ChipsText=ref(path + "/Chips", "Text"),
                                    LevelText=ref(path + "/LevelText", "Text"),
                                    RankProgress=ref(path + "/RankProgress", "Text"),
                                    fullBar=ref(path + "/RankBar/FullBar", "Image"),
                                    OptionButton=ref(path + "/OptionButton", "Button"),
                                    BackButton=ref(path + "/BackButton", "Button"))], bar)


def main_bottom(sheet):
    # Settings at the left end; casino, loadout and shop at the right. A button whose screen the
    # city lacks hides itself when the bar starts.
    path = CANVAS_PATH + "/MainBottom"
    right = CANVAS[0] / 2
    return gs.ui("MainBottom", [rect((0, 30), (CANVAS[0], 60), anchor=(0.5, 0)),
                                gs.image(sheet, "White", color=[0.06, 0.08, 0.12, 0.6], fallback=[0.06, 0.08, 0.12, 0.6]),
                                comp("MainBottom", settingsBtn=ref(path + "/SettingsButton", "Button"),
                                     casinoBtn=ref(path + "/CasinoButton", "Button"),
                                     shopBtn=ref(path + "/ShopButton", "Button"),
                                     equipBtn=ref(path + "/EquipButton", "Button"))],
                 [button(sheet, path, "SettingsButton", (-right + 50, 0), (60, 52), 0, sprite="ButtonOptions"),
                  button(sheet, path, "CasinoButton", (right - 590, 0), (200, 50), TEXT_CASINO, label_size=24),
                  button(sheet, path, "EquipButton", (right - 360, 0), (200, 50), TEXT_EQUIP, label_size=24),
                  button(sheet, path, "ShopButton", (right - 130, 0), (220, 50), TEXT_SHOP, label_size=24)])


def city_objective():
    return gs.ui("CityObjective", [rect((0, 30), (1000, 44), anchor=(0.5, 0)),
                                   text("", 24, wrap=False, overflow="Truncate")])


def exit_dialog(sheet):
    path = CANVAS_PATH + "/ExitDialog"
    children = [
        gs.ui("Shade", [rect(stretch=True), gs.image(sheet, "White", color=[0, 0, 0, 0.55], fallback=[0, 0, 0, 0.55],
                                                      raycast=True)]),
        panel(sheet, "Panel", (0, 0), (620, 300)),
        gs.ui("Caption", [rect((0, 90), (560, 56)), text("", 36), comp("LanguageText", TextID=TEXT_QUIT)]),
        gs.ui("Text", [rect((0, 10), (560, 90)), text("", 26), comp("LanguageText", TextID=TEXT_QUIT_QUESTION)]),
        button(sheet, path, "OkButton", (-140, -95), (220, 64), TEXT_OK),
        button(sheet, path, "CancelButton", (140, -95), (220, 64), TEXT_CANCEL),
    ]
    return gs.ui("ExitDialog", [rect(stretch=True), comp("ExitDialog", OkButton=ref(path + "/OkButton", "Button"),
                                                          CancelButton=ref(path + "/CancelButton", "Button"))],
                 children, active=False)


def dialog_background(sheet, name):
    return gs.ui(name, [rect(stretch=True), gs.image(sheet, "White", color=[0, 0, 0, 0.6], fallback=[0, 0, 0, 0.6],
                                                     raycast=True)], active=False)


def label_plate(sheet, colour):
    plate = gs.image(sheet, "LabelPlate", color=colour, fallback=colour, raycast=True)
    if sheet.sprite("LabelPlate"):
        plate["fields"]["type"] = "Sliced"
    return plate


def special_icon_template(sheet):
    """The label of a special building: a plate with its caption; each building copies it under its
    parent, names the building and moves it over the building's screen point."""
    path = CANVAS_PATH + "/SpecialIcons/CitySpecialIcon"
    return gs.ui("CitySpecialIcon", [rect((0, 0), (200, 52), anchor=(0, 0), pivot=(0.5, 0)),
                                     label_plate(sheet, [1, 0.84, 0.42, 1]),
                                     comp("Button", targetGraphic=ref(path, "Image")),
                                     comp("EUISpecialIcon", Caption=ref(path + "/Caption", "Text"), bg=ref(path, "Image"))],
                 [gs.ui("Caption", [rect(stretch=True), text("", 28, colour=[0.12, 0.1, 0.08, 1])])], active=False)


# ----- The shop screen (engine UI) --------------------------------------------------------------
# Three tabs (guns, items, character upgrades), each a panel with its information column and its
# tile strip, and the buy, upgrade and missing-funds dialogs inside the screen.

TEXT_SHOP_GUNS, TEXT_SHOP_ITEMS, TEXT_SHOP_CHARACTER = 4010200, 4010201, 4010202
TEXT_SHOP_BUY, TEXT_SHOP_UPGRADE, TEXT_SHOP_EQUIP = 4010203, 4010204, 4010205
TEXT_SHOP_LOCKED, TEXT_SHOP_MAXED, TEXT_SHOP_OWNED, TEXT_SHOP_EQUIPPED = 4010206, 4010207, 4010208, 4010209
TEXT_SHOP_STATS = (4010210, 4010211, 4010212, 4010213)  # damage, accuracy, clip, range
TEXT_SHOP_UNLIMITED, TEXT_SHOP_NEW = 4010214, 4010215
TEXT_FREE_GOLD = 2300120     # "Free Gold": the rewarded-video button's caption
SHOP_PATH = CANVAS_PATH + "/Shop"
SHOP_TILE = (200, 150)       # a strip tile; the selection window is as wide, so slots are 200 apart
SHOP_STRIP_Y = -262          # the strip's centre, canvas units from the screen's centre
GOLD_COLOUR = [1, 0.8, 0.25, 1]
MONEY_COLOUR = [0.45, 0.85, 0.4, 1]
BAR_BACK = [0.16, 0.2, 0.26, 1]
BAR_FILL = [0.95, 0.62, 0.2, 1]


def shop_text(name, position, size, font, content="", align="MiddleCenter", colour=TEXT_COLOUR, text_id=None,
              active=None):
    comps = [rect(position, size), text(content, font, align=align, colour=colour, wrap=False, overflow="Truncate")]
    if text_id:
        comps.append(comp("LanguageText", TextID=text_id))
    return gs.ui(name, comps, active=active)


def shop_mark(sheet, name, position, size, colour, active=None, children=None):
    return gs.ui(name, [rect(position, size), gs.image(sheet, "White", color=colour, fallback=colour)], children, active)


def shop_currency(sheet, position):
    """The gold and money marks and the price, in the price group."""
    return [shop_mark(sheet, "GoldIcon", (position[0] - 70, position[1]), (32, 32), GOLD_COLOUR),
            shop_mark(sheet, "MoneyIcon", (position[0] - 70, position[1]), (32, 32), MONEY_COLOUR),
            shop_text("PriceVal", (position[0] + 20, position[1]), (140, 40), 30, align="MiddleLeft")]


def shop_tab_button(sheet, name, x, label):
    path = SHOP_PATH + "/Header/" + name
    grey = gs.ui("grey", [rect((0, -26), (240, 6)), gs.image(sheet, "White", color=[1, 0.78, 0.3, 1],
                                                              fallback=[1, 0.78, 0.3, 1])])
    b = button(sheet, SHOP_PATH + "/Header", name, (x, 0), (250, 56), label)
    b["children"].append(grey)
    assert b["components"][2]["fields"]["targetGraphic"] == ref(path, "Image")
    return b


def shop_tile(sheet, path, gun):
    """The strip's tile template (tile 0): picture, name and the marks."""
    p = path + "/Viewport/Content/Tile"
    picture = (170, 70) if gun else (80, 80)
    children = [
        gs.ui("Frame", [rect(stretch=True), gs.image(sheet, "White", color=[0.13, 0.17, 0.23, 0.95],
                                                      fallback=[0.13, 0.17, 0.23, 0.95])]),
        gs.ui("ItemImage", [rect((0, 14), picture), dict(gs.image(sheet, None, fallback=[1, 1, 1, 1]))]),
        shop_text("ItemText", (0, -52), (190, 30), 20),
        shop_mark(sheet, "GoldIcon", (82, 58), (20, 20), GOLD_COLOUR, active=False),
        shop_text("Equiped", (-40, 58), (110, 24), 16, colour=[0.5, 0.9, 1, 1], text_id=TEXT_SHOP_EQUIPPED, active=False),
        shop_text("Owned", (-40, 58), (110, 24), 16, colour=[0.6, 1, 0.6, 1], text_id=TEXT_SHOP_OWNED, active=False),
        gs.ui("NewIcon", [rect((70, 30), (52, 22)), gs.image(sheet, "White", color=[0.85, 0.2, 0.2, 1],
                                                               fallback=[0.85, 0.2, 0.2, 1])],
              [shop_text("Label", (0, 0), (52, 22), 14, text_id=TEXT_SHOP_NEW)], active=False),
        gs.ui("UpgradeLevel", [rect((-78, 30), (36, 24))], [shop_text("Level", (0, 0), (36, 24), 18)], active=False),
        gs.ui("RankBadge", [rect((-70, 42), (48, 34)), gs.image(sheet, "White", color=[0, 0, 0, 0.7],
                                                               fallback=[0, 0, 0, 0.7])],
              [shop_text("RequestRank", (0, 0), (48, 34), 22, colour=GOLD_COLOUR)], active=False),
        shop_text("AddCount", (70, -30), (60, 24), 18, align="MiddleRight", active=False),
    ]
    tile = gs.ui("Tile", [rect((0, 0), SHOP_TILE, pivot=(0, 0.5)),
                          comp("EUIScrollItem", NewIcon=ref(p + "/NewIcon"), GoldIcon=ref(p + "/GoldIcon", "Image"),
                               Equiped=ref(p + "/Equiped", "Text"), Owned=ref(p + "/Owned", "Text"),
                               ItemImage=ref(p + "/ItemImage", "Image"), ItemText=ref(p + "/ItemText", "Text"),
                               UpgradeLevel=ref(p + "/UpgradeLevel"),
                               RequestRank=ref(p + "/RankBadge/RequestRank", "Text"),
                               AddCount=ref(p + "/AddCount", "Text"))], children)
    # The tile's picture keeps its sprite's proportions.
    tile["children"][1]["components"][1]["fields"]["preserveAspect"] = True
    return tile


def shop_strip(sheet, panel_path, name, gun):
    """A tab's strip: a scroll view across the screen's foot, its selection window at the centre."""
    path = panel_path + "/" + name
    window_left = -SHOP_TILE[0] / 2
    viewport = gs.ui("Viewport", [rect(stretch=True), comp("RectMask2D")], [
        gs.ui("Selection", [rect((window_left, 0), (SHOP_TILE[0], SHOP_TILE[1] + 10), pivot=(0, 0.5)),
                            gs.image(sheet, "White", color=[1, 0.78, 0.3, 0.25], fallback=[1, 0.78, 0.3, 0.25]),
                            comp("ScrollSelection", Viewport=ref(path + "/Viewport"))]),
        gs.ui("Content", [rect((window_left, 0), (SHOP_TILE[0] * 20, SHOP_TILE[1]), pivot=(0, 0.5)),
                          comp("HorizontalLayoutGroup", childAlignment="MiddleLeft")], [shop_tile(sheet, path, gun)]),
    ])
    return gs.ui(name, [rect((0, SHOP_STRIP_Y), (CANVAS[0], SHOP_TILE[1] + 24)),
                        gs.image(sheet, "White", color=[0.04, 0.06, 0.09, 0.9], fallback=[0.04, 0.06, 0.09, 0.9],
                                 raycast=True),
                        comp("ScrollRect", content=ref(path + "/Viewport/Content", "RectTransform"),
                             viewport=ref(path + "/Viewport", "RectTransform"), horizontal=True, vertical=False,
                             movementType="Unrestricted", inertia=True),
                        comp("EUIScroller", ScrollerContent=ref(path + "/Viewport/Content"),
                             ItemOriginal=ref(path + "/Viewport/Content/Tile", "EUIScrollItem"))], [viewport])


def shop_bar(sheet, path, name, y):
    bar = path + "/" + name
    return gs.ui(name, [rect((210, y), (300, 16)), gs.image(sheet, "White", color=BAR_BACK, fallback=BAR_BACK),
                        comp("Slider", interactable=False, fillRect=ref(bar + "/Fill", "RectTransform"))],
                 [gs.ui("Fill", [comp("RectTransform", anchorMin=[0, 0], anchorMax=[0, 1], sizeDelta=[0, 0]),
                                 gs.image(sheet, "White", color=BAR_FILL, fallback=BAR_FILL)])])


def shop_panel(sheet, kind):
    """The panel of a tab: kind "Guns", "Items" or "Character"."""
    gun = kind == "Guns"
    path = SHOP_PATH + "/" + kind + "Content"
    info = path + "/" + kind + "Info"
    strip_name = {"Guns": "GunsScroller", "Items": "ItemsScoller", "Character": "CharacterScoller"}[kind]
    buttons_y = -130
    children = [
        gs.ui("ItemImage", [rect((-300, 60), (420, 150) if gun else (180, 180)),
                            dict(gs.image(sheet, None, fallback=[1, 1, 1, 1]))]),
        shop_text("ItemName", (-300, 175), (460, 48), 36),
        shop_mark(sheet, "OwnedIcon", (-80, 175), (28, 28), [0.6, 1, 0.6, 1], active=False),
        shop_mark(sheet, "RequestFlag", (-520, 175), (28, 28), [0.85, 0.2, 0.2, 1], active=False),
        gs.ui("RankBadge", [rect((-300, 60), (120, 64)), gs.image(sheet, "White", color=[0, 0, 0, 0.7],
                                                                   fallback=[0, 0, 0, 0.7])],
              [shop_text("RequestRank", (0, 0), (120, 64), 40, colour=GOLD_COLOUR)], active=False),
        gs.ui("PriceGroup", [rect((-300, -60), (300, 48))], shop_currency(sheet, (0, 0))),
        shop_text("ItemInfo", (250, -80) if gun else (250, 60), (600, 80), 20, align="UpperLeft"),
        button(sheet, info, "EquipBtn", (-420, buttons_y), (200, 60), TEXT_SHOP_EQUIP),
        button(sheet, info, "BuyBtn", (-180, buttons_y), (220, 60), TEXT_SHOP_BUY),
        button(sheet, info, "UpgradeBtn", (-180, buttons_y), (220, 60), TEXT_SHOP_UPGRADE),
        button(sheet, info, "LockedBtn", (-180, buttons_y), (220, 60), TEXT_SHOP_LOCKED),
        button(sheet, info, "MaxedBtn", (-180, buttons_y), (220, 60), TEXT_SHOP_MAXED),
        button(sheet, info, "CloseBtn", (560, 175), (80, 56), 0),
    ]
    for b in children[-5:]:
        b["active"] = False
    fields = dict(ItemName=ref(info + "/ItemName", "Text"), ItemImage=ref(info + "/ItemImage", "Image"),
                  OwnedIcon=ref(info + "/OwnedIcon", "Image"), RequestRank=ref(info + "/RankBadge/RequestRank", "Text"),
                  RequestFlag=ref(info + "/RequestFlag", "Image"), PriceVal=ref(info + "/PriceGroup/PriceVal", "Text"),
                  GoldIcon=ref(info + "/PriceGroup/GoldIcon", "Image"),
                  MoneyIcon=ref(info + "/PriceGroup/MoneyIcon", "Image"), ItemInfo=ref(info + "/ItemInfo", "Text"),
                  EquipBtn=ref(info + "/EquipBtn", "Button"), CloseBtn=ref(info + "/CloseBtn", "Button"),
                  BuyBtn=ref(info + "/BuyBtn", "Button"), UpgradeBtn=ref(info + "/UpgradeBtn", "Button"),
                  LockedBtn=ref(info + "/LockedBtn", "Button"), MaxedBtn=ref(info + "/MaxedBtn", "Button"))
    if gun:
        children += [shop_text("GunName", (250, 175), (500, 44), 30, align="MiddleLeft"),
                     gs.ui("UpgradeLevel", [rect((-480, 60), (80, 40))], [shop_text("Level", (0, 0), (80, 40), 26,
                                                                                     colour=GOLD_COLOUR)], active=False)]
        for i, (stat, field) in enumerate(zip(("Damage", "Accuracy", "Clip", "Range"),
                                              ("DamageVal", "AccurayVal", "ClipVal", "RangeVal"))):
            y = 120 - 40 * i
            children += [shop_text(stat + "Label", (-20, y), (150, 32), 22, align="MiddleLeft",
                                   text_id=TEXT_SHOP_STATS[i]),
                         shop_bar(sheet, info, stat + "Bar", y),
                         shop_text(field, (420, y), (90, 32), 22, align="MiddleRight")]
        fields.update(GunName=ref(info + "/GunName", "Text"), UpgradeLevel=ref(info + "/UpgradeLevel"),
                      DamageVal=ref(info + "/DamageVal", "Text"), AccurayVal=ref(info + "/AccurayVal", "Text"),
                      ClipVal=ref(info + "/ClipVal", "Text"), RangeVal=ref(info + "/RangeVal", "Text"),
                      slidercanshu=[ref(info + "/%sBar" % s, "Slider") for s in ("Damage", "Accuracy", "Clip", "Range")],
                      weaponScroller=ref(path + "/" + strip_name, "EUIScroller"))
        component = "GunsContent"
    else:
        children += [shop_text("OwnedCount", (-160, 175), (100, 40), 26, align="MiddleRight"),
                     shop_text("InfiniteUse", (-300, -20), (300, 30), 20, colour=[0.6, 1, 0.6, 1],
                               text_id=TEXT_SHOP_UNLIMITED, active=False),
                     button(sheet, info, "OwnedBtn", (-180, buttons_y), (220, 60), TEXT_SHOP_OWNED)]
        children[-1]["active"] = False
        fields.update(OwnedCount=ref(info + "/OwnedCount", "Text"), InfiniteUse=ref(info + "/InfiniteUse"),
                      OwnedBtn=ref(info + "/OwnedBtn", "Button"),
                      itemScroller=ref(path + "/" + strip_name, "EUIScroller"))
        component = "ItemsContent" if kind == "Items" else "CharacterContent"
    return gs.ui(kind + "Content", [rect(stretch=True), comp(component, **fields)],
                 [gs.ui(kind + "Info", [rect((0, 0), (CANVAS[0], 420))], children),
                  shop_strip(sheet, path, strip_name, gun)], active=None if gun else False)


def shop_dialog_frame(sheet, name, size, children, component, active=False):
    return gs.ui(name, [rect(stretch=True), component], [
        gs.ui("Shade", [rect(stretch=True), gs.image(sheet, "White", color=[0, 0, 0, 0.5], fallback=[0, 0, 0, 0.5],
                                                      raycast=True)]),
        panel(sheet, "Panel", (0, 40), size)] + children, active=active)


def shop_dialogs(sheet):
    buy = SHOP_PATH + "/ItemsBuyDialog"
    up = SHOP_PATH + "/WeaponsUpgradeDialog"
    funds = SHOP_PATH + "/FundsNotEnoughDialog"
    buy_dialog = shop_dialog_frame(sheet, "ItemsBuyDialog", (640, 380), [
        shop_text("Caption", (0, 180), (580, 50), 32),
        gs.ui("ItemImg", [rect((0, 80), (300, 110)), dict(gs.image(sheet, None, fallback=[1, 1, 1, 1]))]),
        gs.ui("PriceGroup", [rect((0, -10), (300, 48))], shop_currency(sheet, (0, 0))),
        button(sheet, buy, "AcceptBtn", (-140, -90), (220, 64), TEXT_SHOP_BUY),
        button(sheet, buy, "CloseBtn", (140, -90), (220, 64), TEXT_CANCEL),
    ], comp("ItemsBuyDialog", Caption=ref(buy + "/Caption", "Text"), CloseBtn=ref(buy + "/CloseBtn", "Button"),
            AcceptBtn=ref(buy + "/AcceptBtn", "Button"), ItemImg=ref(buy + "/ItemImg", "Image"),
            GoldIcon=ref(buy + "/PriceGroup/GoldIcon", "Image"), MoneyIcon=ref(buy + "/PriceGroup/MoneyIcon", "Image"),
            PriceVal=ref(buy + "/PriceGroup/PriceVal", "Text")))
    rows = []
    for i, (stat, field) in enumerate(zip(("Damage", "Accuracy", "Clip", "Range"),
                                          ("Damage", "Accuracy", "Clip", "Range"))):
        y = 110 - 36 * i
        rows += [shop_text(stat + "Label", (-60, y), (180, 32), 22, align="MiddleLeft", text_id=TEXT_SHOP_STATS[i]),
                 shop_text("Old" + field, (90, y), (80, 32), 22, align="MiddleRight"),
                 shop_text("New" + field, (200, y), (80, 32), 22, align="MiddleRight", colour=MONEY_COLOUR)]
    up_dialog = shop_dialog_frame(sheet, "WeaponsUpgradeDialog", (760, 420), [
        shop_text("Caption", (0, 200), (700, 50), 30),
        gs.ui("ItemImage", [rect((-220, 80), (280, 100)), dict(gs.image(sheet, None, fallback=[1, 1, 1, 1]))]),
        shop_text("UpgradeLevel", (-220, 10), (120, 36), 26, colour=GOLD_COLOUR),
        gs.ui("RequestRank", [rect((-220, 80), (100, 60)), gs.image(sheet, "White", color=[0, 0, 0, 0.7],
                                                                     fallback=[0, 0, 0, 0.7])], active=False),
        gs.ui("LockIcon", [rect((-220, 80), (100, 60))], [shop_text("Rank", (0, 0), (100, 60), 34, colour=GOLD_COLOUR)],
              active=False),
        shop_mark(sheet, "GoldItem", (-10, -40), (32, 32), GOLD_COLOUR),
        shop_mark(sheet, "MoneyIcon", (-10, -40), (32, 32), MONEY_COLOUR),
        shop_text("PriceVal", (80, -40), (140, 40), 30, align="MiddleLeft"),
        button(sheet, up, "AcceptBtn", (-140, -110), (220, 64), TEXT_SHOP_UPGRADE),
        button(sheet, up, "CloseBtn", (140, -110), (220, 64), TEXT_CANCEL),
    ] + rows, comp("WeaponsUpgradeDialog", Caption=ref(up + "/Caption", "Text"), CloseBtn=ref(up + "/CloseBtn", "Button"),
                   AcceptBtn=ref(up + "/AcceptBtn", "Button"), ItemImage=ref(up + "/ItemImage", "Image"),
                   RequestRank=ref(up + "/RequestRank"), LockIcon=ref(up + "/LockIcon"),
                   UpgradeLevel=ref(up + "/UpgradeLevel", "Text"), PriceVal=ref(up + "/PriceVal", "Text"),
                   GoldItem=ref(up + "/GoldItem"), MoneyIcon=ref(up + "/MoneyIcon"),
                   **{n + s: ref(up + "/" + n + s, "Text") for n in ("Old", "New")
                      for s in ("Damage", "Accuracy", "Clip", "Range")}))
    funds_dialog = shop_dialog_frame(sheet, "FundsNotEnoughDialog", (640, 320), [
        shop_text("Caption", (0, 150), (580, 50), 28),
        gs.ui("ItemImg", [rect((0, 60), (260, 100)), dict(gs.image(sheet, None, fallback=[1, 1, 1, 1]))]),
        button(sheet, funds, "CloseBtn", (0, -60), (220, 64), TEXT_OK),
    ], comp("FundsNotEnoughDialog", Caption=ref(funds + "/Caption", "Text"), CloseBtn=ref(funds + "/CloseBtn", "Button"),
            ItemImg=ref(funds + "/ItemImg", "Image")))
    return [buy_dialog, up_dialog, funds_dialog]


# The city's rewarded-video button (EUIManager's AdButton), in the shop's header right of the tabs:
# a watched video pays money and gold; it hides with the header while a dialog is open.
AD_BUTTON_PATH = SHOP_PATH + "/Header/AdButton"


def shop_ad_button(sheet):
    return button(sheet, SHOP_PATH + "/Header", "AdButton", (488, 0), (120, 52), TEXT_FREE_GOLD, colour=GOLD_COLOUR,
                  label_size=20)


def shop_screen(sheet):
    header = gs.ui("Header", [rect((0, 250), (CANVAS[0], 64))], [
        gs.ui("Band", [rect(stretch=True), gs.image(sheet, "White", color=[0.05, 0.07, 0.1, 0.9],
                                                     fallback=[0.05, 0.07, 0.1, 0.9])]),
        shop_tab_button(sheet, "GunsBtn", -300, TEXT_SHOP_GUNS),
        shop_tab_button(sheet, "ItemsBtn", 0, TEXT_SHOP_ITEMS),
        shop_tab_button(sheet, "CharacterBtn", 300, TEXT_SHOP_CHARACTER),
        shop_ad_button(sheet),
    ])
    children = [
        gs.ui("MidBg", [rect((0, -40), (CANVAS[0], 640)), gs.image(sheet, "White", color=[0.07, 0.09, 0.13, 1],
                                                                    fallback=[0.07, 0.09, 0.13, 1], raycast=True)]),
        shop_panel(sheet, "Guns"), shop_panel(sheet, "Items"), shop_panel(sheet, "Character"),
        header,
        button(sheet, SHOP_PATH, "CloseBtn", (590, 250), (80, 56), 0, sprite="ButtonBack"),
        button(sheet, SHOP_PATH, "back_btn", (-590, 250), (80, 56), 0, sprite="ButtonBack"),
    ] + shop_dialogs(sheet)
    s = SHOP_PATH
    return gs.ui("Shop", [rect(stretch=True), comp(
        "Shop", MidBg=ref(s + "/MidBg", "Image"), Header=ref(s + "/Header"),
        GunsBtn=ref(s + "/Header/GunsBtn", "Button"), ItemsBtn=ref(s + "/Header/ItemsBtn", "Button"),
        CharacterBtn=ref(s + "/Header/CharacterBtn", "Button"), CloseBtn=ref(s + "/CloseBtn", "Button"),
        back_btn=ref(s + "/back_btn", "Button"),
        GunsContent=ref(s + "/GunsContent", "GunsContent"), ItemsContent=ref(s + "/ItemsContent", "ItemsContent"),
        CharacterContent=ref(s + "/CharacterContent", "CharacterContent"),
        GunsInfo=ref(s + "/GunsContent/GunsInfo"), ItemsInfo=ref(s + "/ItemsContent/ItemsInfo"),
        CharacterInfo=ref(s + "/CharacterContent/CharacterInfo"),
        GunsScroller=ref(s + "/GunsContent/GunsScroller", "EUIScroller"),
        ItemsScoller=ref(s + "/ItemsContent/ItemsScoller", "EUIScroller"),
        CharacterScoller=ref(s + "/CharacterContent/CharacterScoller", "EUIScroller"),
        ItemsBuyDialog=ref(s + "/ItemsBuyDialog", "ItemsBuyDialog"),
        FundsNotEnoughDialog=ref(s + "/FundsNotEnoughDialog", "FundsNotEnoughDialog"),
        WeaponsUpgradeDialog=ref(s + "/WeaponsUpgradeDialog", "WeaponsUpgradeDialog"))], children, active=False)


# ----- The debriefing (engine UI) ---------------------------------------------------------------
# The mission result dialog over dialog background 2: the caption and the mission's text, a row of
# five stars (each with its effect), the favourite weapon and gadget, the mission's figures in two
# columns (the mission's own on the left, the money it paid on the right), the experience and the
# total money, and the close button. Its sound player plays the star clip.

RESULT_PATH = CANVAS_PATH + "/MissionResultDialog"
RESULT_STARS = 5
RESULT_STAR_SIZE = 72   # canvas units
RESULT_STAR_PITCH = 86  # canvas units between star centres
RESULT_ROW = 40         # canvas units between the lines of figures
# Labels of the debriefing, by id (Texts_CityMap.*): favourite weapon and gadget, mission time,
# kills, accuracy, health lost, money not found, mission reward, head shots, removed limbs,
# disintegrations, money found, experience, total money.
TEXT_RESULT_WEAPON, TEXT_RESULT_ITEM = 4010300, 4010301
TEXT_RESULT_LEFT = (4010302, 4010303, 4010304, 4010305, 4010306)
TEXT_RESULT_RIGHT = (4010307, 4010308, 4010309, 4010310, 4010311)
TEXT_RESULT_EXPERIENCE, TEXT_RESULT_TOTAL = 4010312, 4010313
RESULT_LABEL_COLOUR = [0.72, 0.78, 0.86, 1]


def result_text(name, position, size, font, align="MiddleCenter", colour=TEXT_COLOUR, text_id=None):
    components = [rect(position, size), text("", font, align=align, colour=colour)]
    if text_id is not None:
        components.append(comp("LanguageText", TextID=text_id))
    return gs.ui(name, components)


def result_star(index):
    x = (index - (RESULT_STARS - 1) / 2) * RESULT_STAR_PITCH
    burst = comp("ParticleSystem", m_Duration=0.4, m_Loop=False, m_PlayOnAwake=False,
                 m_StartLifetime={"min": 0.35, "max": 0.6}, m_StartSpeed={"min": 60, "max": 140},
                 m_StartSize={"min": 6, "max": 14}, m_StartColor=[1, 0.86, 0.35, 1], m_MaxParticles=24,
                 m_EmissionRate=0, m_Bursts=[{"time": 0, "count": 18}], m_Shape="Sphere", m_ShapeRadius=8,
                 m_ColorOverLifetime={"keys": [{"time": 0, "color": [1, 1, 0.8, 1]}, {"time": 1, "color": [1, 0.6, 0.1, 0]}]},
                 m_RandomSeed=900 + index, m_AutoRandomSeed=False, m_Material=resource("Effects/ParticleAdditive"))
    return gs.ui("Star%d" % (index + 1), [
        rect((x, 0), (RESULT_STAR_SIZE, RESULT_STAR_SIZE)),
        comp("Image", sprite="images/starhalf", raycastTarget=False),
    ], [gs.ui("Effect", [rect((0, 0), (10, 10)), burst])])


def mission_result_dialog(sheet):
    path = RESULT_PATH
    left_x, left_val_x = -175, -5        # label and value of the mission's figures
    right_x, count_x, money_x = 205, 350, 440  # label, count and money of the paid figures
    top = 60
    left_fields = ("MissionTimeVal", "KilledZombiesVal", "FireAccuracyVal", "HealthLostVal", "MoneyNotFoundVal")
    right_rows = [("MissionReward", None, "MissionRewardVal"), ("HeadShots", "HeadsShotsVal", "HeadshotsMoney"),
                  ("RemovedLimbs", "RemovedLimbsVal", "RemovedLimbsMoney"),
                  ("Disintegrations", "DisintegrationsVal", "DisintegraionsMoney"), ("MoneyFound", None, "MoneyFoundVal")]
    figures = []
    for i, (field, label) in enumerate(zip(left_fields, TEXT_RESULT_LEFT)):
        y = top - RESULT_ROW * i
        figures += [result_text(field[:-3] + "Label", (left_x, y), (240, 36), 22, "MiddleLeft", RESULT_LABEL_COLOUR, label),
                    result_text(field, (left_val_x, y), (100, 36), 24, "MiddleRight")]
    for i, ((name, count, money), label) in enumerate(zip(right_rows, TEXT_RESULT_RIGHT)):
        y = top - RESULT_ROW * i
        figures.append(result_text(name + "Label", (right_x, y), (230, 36), 22, "MiddleLeft", RESULT_LABEL_COLOUR,
                                   label))
        if count:
            figures.append(result_text(count, (count_x, y), (60, 36), 24, "MiddleRight"))
        figures.append(result_text(money, (money_x, y), (100, 36), 24, "MiddleRight", MONEY_COLOUR))
    totals_y = top - RESULT_ROW * 5 - 22
    children = [
        panel(sheet, "Panel", (0, -20), (1060, 600)),
        result_text("Caption", (0, 240), (900, 56), 40, colour=GOLD_COLOUR),
        result_text("Description", (0, 188), (940, 52), 22),
        gs.ui("Stars", [rect((0, 122), (RESULT_STAR_PITCH * RESULT_STARS, RESULT_STAR_SIZE))],
              [result_star(i) for i in range(RESULT_STARS)]),
        result_text("WeaponLabel", (-410, top), (230, 32), 20, colour=RESULT_LABEL_COLOUR, text_id=TEXT_RESULT_WEAPON),
        gs.ui("WeaponImage", [rect((-410, top - 44), (192, 64)), gs.image(sheet, None, fallback=[1, 1, 1, 1])]),
        result_text("ItemLabel", (-410, top - 104), (230, 32), 20, colour=RESULT_LABEL_COLOUR, text_id=TEXT_RESULT_ITEM),
        gs.ui("ItemImage", [rect((-410, top - 150), (64, 64)), gs.image(sheet, None, fallback=[1, 1, 1, 1])]),
    ] + figures + [
        result_text("ExperienceLabel", (-250, totals_y), (220, 44), 26, "MiddleRight", RESULT_LABEL_COLOUR,
                    TEXT_RESULT_EXPERIENCE),
        result_text("ExperienceVal", (-50, totals_y), (160, 44), 30, "MiddleLeft", GOLD_COLOUR),
        result_text("MoneyLabel", (180, totals_y), (220, 44), 26, "MiddleRight", RESULT_LABEL_COLOUR, TEXT_RESULT_TOTAL),
        result_text("MoneyVal", (380, totals_y), (160, 44), 30, "MiddleLeft", MONEY_COLOUR),
        button(sheet, path, "CloseButton", (0, -272), (240, 64), TEXT_OK),
    ]
    fields = {f: ref(path + "/" + f, "Text") for f in ("Caption", "Description") + left_fields}
    for _, count, money in right_rows:
        for f in (count, money):
            if f:
                fields[f] = ref(path + "/" + f, "Text")
    fields.update(ExperienceVal=ref(path + "/ExperienceVal", "Text"), MoneyVal=ref(path + "/MoneyVal", "Text"),
                  CloseButton=ref(path + "/CloseButton", "Button"),
                  Stars=[ref(path + "/Stars/Star%d" % (i + 1), "Image") for i in range(RESULT_STARS)],
                  StarsEffect=[ref(path + "/Stars/Star%d/Effect" % (i + 1), "ParticleSystem") for i in range(RESULT_STARS)],
                  starSound=resource("Sounds/Gui/ResultStar"),
                  WeaponImage=ref(path + "/WeaponImage", "Image"), ItemImage=ref(path + "/ItemImage", "Image"))
    return gs.ui("MissionResultDialog", [rect(stretch=True), comp("MissionResultDialog", **fields),
                                         comp("AudioSource", m_SpatialBlend=0, m_PlayOnAwake=False)],
                 children, active=False)
# ----- The mission start dialog (engine UI) -----------------------------------------------------
# The briefing of a tapped offer: the caption with the day, the preview with the special reward's
# marker, the difficulty, the objective and description, the recommended weapon with its buy button
# or its owned/equipped mark, and the close, equip and accept buttons; the accept cover lies over
# the accept button (raycast on, so it takes the tap) while nothing is equipped. The dialog fills
# every text and picture itself from its offer.

TEXT_BRIEFING_START, TEXT_BRIEFING_WEAPON = 4010470, 4010471
BRIEFING_PATH = CANVAS_PATH + "/MissionStartDialog"
BRIEFING_PANEL = (980, 580)
BRIEFING_LIGHT = [0.72, 0.78, 0.86, 1]


def briefing_text(name, position, size, font, align="MiddleLeft", colour=TEXT_COLOUR, wrap=False, text_id=None):
    comps = [rect(position, size), text("", font, align=align, colour=colour, wrap=wrap, overflow="Truncate")]
    if text_id:
        comps.append(comp("LanguageText", TextID=text_id))
    return gs.ui(name, comps)


def mission_start_dialog(sheet):
    p = BRIEFING_PATH
    frame = gs.ui("Frame", [rect((-230, 95), (424, 244)), gs.image(sheet, "White", color=[0.02, 0.03, 0.05, 1],
                                                                   fallback=[0.02, 0.03, 0.05, 1])])
    mark = gs.ui("EquipedOrOwned", [rect((-110, -190), (220, 44)), label_plate(sheet, [0.2, 0.45, 0.25, 0.95])],
                 [gs.ui("Text", [rect(stretch=True), text("", 22, wrap=False, overflow="Truncate")])], active=False)
    cover = gs.ui("AcceptMask", [rect((360, -235), (230, 64)),
                                 gs.image(sheet, "White", color=[0.05, 0.06, 0.08, 0.75], fallback=[0.05, 0.06, 0.08, 0.75],
                                          raycast=True)], active=False)
    children = [
        panel(sheet, "Panel", (0, 0), BRIEFING_PANEL),
        briefing_text("Caption", (-40, 245), (840, 56), 34),
        button(sheet, p, "CloseBtn", (435, 245), (84, 56), 0, sprite="ButtonBack"),
        frame,
        gs.ui("PrevImg", [rect((-230, 95), (416, 236)), dict(gs.image(sheet, None, fallback=[1, 1, 1, 1]))]),
        gs.ui_image(sheet, "ExtraReward", "MarkBonus", (-50, 190), (56, 56), fallback=[0.9, 0.25, 0.2, 1], active=False),
        briefing_text("Difficulty", (-230, -52), (424, 40), 26, align="MiddleCenter"),
        briefing_text("Objective", (230, 175), (440, 96), 26, align="UpperLeft", colour=[1, 0.84, 0.42, 1], wrap=True),
        briefing_text("Content", (230, 15), (440, 250), 22, align="UpperLeft", colour=BRIEFING_LIGHT, wrap=True),
        briefing_text("WeaponCaption", (-230, -92), (424, 32), 20, align="MiddleCenter", colour=BRIEFING_LIGHT,
                      text_id=TEXT_BRIEFING_WEAPON),
        gs.ui("weaponImage", [rect((-350, -170), (200, 80)), dict(gs.image(sheet, None, fallback=[1, 1, 1, 1]))]),
        briefing_text("weaponName", (-110, -140), (220, 40), 24),
        button(sheet, p, "BuyButton", (-110, -190), (180, 48), TEXT_SHOP_BUY, label_size=22),
        mark,
        button(sheet, p, "EquipBtn", (120, -235), (230, 64), TEXT_SHOP_EQUIP),
        button(sheet, p, "AcceptBtn", (360, -235), (230, 64), TEXT_BRIEFING_START),
        cover,
    ]
    return gs.ui("MissionStartDialog", [rect(stretch=True), comp(
        "MissionStartDialog", Difficulty=ref(p + "/Difficulty", "Text"), PrevImg=ref(p + "/PrevImg", "Image"),
        ExtraReward=ref(p + "/ExtraReward"), weaponName=ref(p + "/weaponName", "Text"),
        weaponImage=ref(p + "/weaponImage", "Image"), EquipedOrOwned=ref(p + "/EquipedOrOwned"),
        BuyButton=ref(p + "/BuyButton", "Button"), Caption=ref(p + "/Caption", "Text"),
        CloseBtn=ref(p + "/CloseBtn", "Button"), Content=ref(p + "/Content", "Text"),
        Objective=ref(p + "/Objective", "Text"), EquipBtn=ref(p + "/EquipBtn", "Button"),
        AcceptBtn=ref(p + "/AcceptBtn", "Button"), AcceptMask=ref(p + "/AcceptMask"))], children, active=False)
# ----- The story notices (engine UI) ------------------------------------------------------------
# The chapter briefing and debriefing (portrait, caption, page text with its counter, previous,
# next and close buttons) over dialog background 1, and the full-screen notices of the chain: the
# objective completed, the promotion (its line and the new-goods mark) and the special reward
# (amount, name, picture). Each notice is one button over the screen: a tap anywhere goes on.

STORY_PATH = CANVAS_PATH + "/StoryChapter"
OBJECTIVE_PATH = CANVAS_PATH + "/ObjectiveCompletedDialog"
PROMOTION_PATH = CANVAS_PATH + "/PromotionDialog"
SPECIAL_REWARD_PATH = CANVAS_PATH + "/SpecialRewardDialog"
STORY_PORTRAIT = (256, 320)  # canvas units, the portrait sprites' aspect
# Texts of the notices, by id (Texts_CityMap.*): objective completed, its line, tap to continue,
# promoted, new goods in the shop, special reward.
TEXT_OBJECTIVE_DONE, TEXT_OBJECTIVE_LINE, TEXT_TAP_ON = 4010500, 4010501, 4010502
TEXT_PROMOTED, TEXT_NEW_GOODS, TEXT_SPECIAL_REWARD = 4010503, 4010504, 4010505


def page_button(sheet, path, name, position, arrow):
    made = button(sheet, path, name, position, (120, 52), 0)
    made["children"] = [gs.ui("Arrow", [rect(stretch=True), text(arrow, 34)])]
    return made


def story_chapter_dialog(sheet):
    p = STORY_PATH
    children = [
        panel(sheet, "Panel", (0, 0), (1000, 560)),
        gs.ui("Frame", [rect((-310, 20), (STORY_PORTRAIT[0] + 12, STORY_PORTRAIT[1] + 12)),
                        gs.image(sheet, "White", color=[0.02, 0.03, 0.05, 1], fallback=[0.02, 0.03, 0.05, 1])]),
        gs.ui("PrevImage", [rect((-310, 20), STORY_PORTRAIT), gs.image(sheet, None, fallback=[1, 1, 1, 1])]),
        briefing_text("Caption", (0, 235), (900, 56), 36, align="MiddleCenter", colour=GOLD_COLOUR),
        briefing_text("Content", (150, 20), (600, 330), 26, align="UpperLeft", colour=BRIEFING_LIGHT, wrap=True),
        briefing_text("PageText", (150, -180), (300, 40), 22, align="MiddleCenter"),
        page_button(sheet, p, "PrevButton", (-40, -180), "<"),
        page_button(sheet, p, "NextButton", (340, -180), ">"),
        button(sheet, p, "CloseButton", (0, -240), (240, 60), TEXT_OK),
    ]
    fields = dict(PrevImage=ref(p + "/PrevImage", "Image"), PageText=ref(p + "/PageText", "Text"),
                  PrevButton=ref(p + "/PrevButton", "Button"), NextButton=ref(p + "/NextButton", "Button"),
                  CloseButton=ref(p + "/CloseButton", "Button"), Caption=ref(p + "/Caption", "Text"),
                  Content=ref(p + "/Content", "Text"))
    return gs.ui("StoryChapter", [rect(stretch=True), comp("StoryChapter", **fields)], children, active=False)


def notice(sheet, name, component, children, fields):
    """A full-screen notice: a shade that takes the tap, the panel and what it shows."""
    path = CANVAS_PATH + "/" + name
    shade = gs.ui("FullScreenButton", [rect(stretch=True), gs.image(sheet, "White", color=[0, 0, 0, 0.55],
                                                                     fallback=[0, 0, 0, 0.55], raycast=True),
                                       comp("Button", targetGraphic=ref(path + "/FullScreenButton", "Image"))])
    tap = briefing_text("TapOn", (0, -150), (600, 36), 20, align="MiddleCenter", colour=BRIEFING_LIGHT,
                        text_id=TEXT_TAP_ON)
    fields = dict(fields, FullScreenButton=ref(path + "/FullScreenButton", "Button"))
    return gs.ui(name, [rect(stretch=True), comp(component, **fields)],
                 [shade, panel(sheet, "Panel", (0, 0), (720, 380))] + children + [tap], active=False)


def objective_completed_dialog(sheet):
    return notice(sheet, "ObjectiveCompletedDialog", "ObjectiveCompletedDialog", [
        briefing_text("Caption", (0, 110), (660, 60), 40, align="MiddleCenter", colour=GOLD_COLOUR,
                      text_id=TEXT_OBJECTIVE_DONE),
        briefing_text("Text", (0, 10), (640, 120), 26, align="MiddleCenter", wrap=True, text_id=TEXT_OBJECTIVE_LINE),
    ], {})


def promotion_dialog(sheet):
    p = PROMOTION_PATH
    goods = gs.ui("NewGoodsInShop", [rect((0, -70), (420, 48)), label_plate(sheet, [0.2, 0.45, 0.25, 0.95])],
                  [briefing_text("Text", (0, 0), (400, 44), 22, align="MiddleCenter", text_id=TEXT_NEW_GOODS)],
                  active=False)
    return notice(sheet, "PromotionDialog", "PromotionDialog", [
        briefing_text("Caption", (0, 120), (660, 60), 40, align="MiddleCenter", colour=GOLD_COLOUR,
                      text_id=TEXT_PROMOTED),
        gs.ui_image(sheet, "RankMark", "MarkStory", (0, 45), (72, 72), fallback=[1, 0.75, 0.2, 1]),
        briefing_text("Info", (0, -15), (660, 50), 30, align="MiddleCenter"),
        goods,
    ], dict(Info=ref(p + "/Info", "Text"), NewGoodsInShop=ref(p + "/NewGoodsInShop")))


def special_reward_dialog(sheet):
    p = SPECIAL_REWARD_PATH
    return notice(sheet, "SpecialRewardDialog", "SpecialRewardDialog", [
        briefing_text("Caption", (0, 130), (660, 60), 40, align="MiddleCenter", colour=GOLD_COLOUR,
                      text_id=TEXT_SPECIAL_REWARD),
        gs.ui("ItemImage", [rect((-150, 20), (128, 128)), gs.image(sheet, None, fallback=[1, 1, 1, 1])]),
        briefing_text("Amount", (40, 45), (220, 56), 40, align="MiddleLeft", colour=MONEY_COLOUR),
        briefing_text("ItemName", (40, -10), (300, 44), 28, align="MiddleLeft"),
    ], dict(ItemName=ref(p + "/ItemName", "Text"), ItemImage=ref(p + "/ItemImage", "Image"),
            Amount=ref(p + "/Amount", "Text")))


DAILY_REWARD_PATH = CANVAS_PATH + "/DailyRewardDialog"
TEXT_DAILY_REWARD = 4010506
# The daily reward's three pictures (item sprites), named by the template "DailyReward/DailyReward":
# the gold of the bonus mission, the arena's threefold mark and the casino chips.
DAILY_REWARD_PICTURES = ("Fund_Gold099", "Item_BoosterXP", "Fund_Money99")


def daily_reward_dialog(sheet):
    p = DAILY_REWARD_PATH
    children = [briefing_text("Caption", (0, 130), (660, 60), 40, align="MiddleCenter", colour=GOLD_COLOUR,
                              text_id=TEXT_DAILY_REWARD)]
    fields = {}
    for i, (image, value) in enumerate((("GoldImage", "GoldValue"), ("ArenaImage", "AreaValue"),
                                        ("ChipsImage", "ChipsValue"))):
        x = -220 + 220 * i
        children += [gs.ui(image, [rect((x, 20), (112, 112)), gs.image(sheet, None, fallback=[1, 1, 1, 1])]),
                     briefing_text(value, (x, -70), (200, 48), 34, align="MiddleCenter", colour=MONEY_COLOUR)]
        fields[image] = ref(p + "/" + image, "Image")
        fields[value] = ref(p + "/" + value, "Text")
    return notice(sheet, "DailyRewardDialog", "DailyRewardDialog", children, fields)


def daily_reward_template():
    """The own-GUI template of the daily reward: its widgets "Reward1".."Reward3" name the pictures."""
    return {"name": "DailyReward", "children": [
        {"name": "Reward%d" % (i + 1), "components": [{"type": "GUIBase_Widget", "fields": {"ImageName": name}}]}
        for i, name in enumerate(DAILY_REWARD_PICTURES)]}


def story_notices(sheet):
    return [story_chapter_dialog(sheet), objective_completed_dialog(sheet), promotion_dialog(sheet),
            special_reward_dialog(sheet), daily_reward_dialog(sheet)]


def story_notice_fields():
    return dict(StoryChapter=ref(STORY_PATH, "StoryChapter"),
                ObjectiveCompletedDialog=ref(OBJECTIVE_PATH, "ObjectiveCompletedDialog"),
                PromotionDialog=ref(PROMOTION_PATH, "PromotionDialog"),
                SpecialRewardDialog=ref(SPECIAL_REWARD_PATH, "SpecialRewardDialog"),
                DailyRewardDialog=ref(DAILY_REWARD_PATH, "DailyRewardDialog"))

# ----- The loadout screen (engine UI) -----------------------------------------------------------
# Four weapon slots and four item slots over the strips of owned weapons and owned items (one shown
# at a time, the one of the selected slot's kind), the four upgrade tiles, the equip or unequip
# button, the shop button and two close buttons.

TEXT_EQUIP_EQUIP, TEXT_EQUIP_UNEQUIP = 2050001, 2050002
TEXT_EQUIP_LINES = {"HEALTH": 2050024, "AMMO": 2050025, "RADAR": 2050026, "AUTOHEAL": 2200110}  # tile captions
TEXT_EMPTY_SLOT = 210000
EQUIP_PATH = CANVAS_PATH + "/Equip"
EQUIP_CONTENT = EQUIP_PATH + "/EquipContent"
EQUIP_SLOT = (250, 104)
EQUIP_SLOT_XS = (-450, -150, 150, 450)
EQUIP_WEAPON_Y, EQUIP_ITEM_Y, EQUIP_TILE_Y = 150, 30, -96
HIGHLIGHT_COLOUR = [1, 0.78, 0.3, 1]


def equip_slot(sheet, kind, i):
    """Weapon or item slot i: frame, picture, name, empty and lock marks, highlight, item count."""
    name = "%sSlot%d" % (kind, i)
    path = EQUIP_CONTENT + "/" + name
    gun = kind == "Weapon"
    children = [
        gs.ui("Highlight", [rect((0, 0), (EQUIP_SLOT[0] + 12, EQUIP_SLOT[1] + 12)),
                            gs.image(sheet, "White", color=HIGHLIGHT_COLOUR, fallback=HIGHLIGHT_COLOUR)], active=False),
        gs.ui("Frame", [rect(stretch=True), gs.image(sheet, "White", color=[0.13, 0.17, 0.23, 1],
                                                      fallback=[0.13, 0.17, 0.23, 1])]),
        shop_text("Number", (-108, 36), (30, 26), 18, content=str(i + 1), colour=[0.6, 0.66, 0.74, 1]),
        gs.ui("ItemImage", [rect((0, 10), (200, 64) if gun else (70, 70)),
                            dict(gs.image(sheet, None, fallback=[1, 1, 1, 1]))], active=False),
        shop_text("ItemText", (0, -38), (236, 26), 20, active=False),
        gs.ui("Empty", [rect(stretch=True)], [shop_text("Label", (0, 0), (200, 36), 24, colour=[0.6, 0.66, 0.74, 1],
                                                        text_id=TEXT_EMPTY_SLOT)], active=False),
        gs.ui("LockIcon", [rect(stretch=True), gs.image(sheet, "White", color=[0.02, 0.03, 0.05, 0.85],
                                                         fallback=[0.02, 0.03, 0.05, 0.85])],
              [shop_mark(sheet, "Shackle", (0, 18), (34, 26), [0.55, 0.58, 0.62, 1]),
               shop_mark(sheet, "Body", (0, -4), (50, 36), [0.75, 0.62, 0.3, 1]),
               shop_text("Label", (0, -38), (200, 26), 18, colour=[0.75, 0.78, 0.82, 1], text_id=TEXT_SHOP_LOCKED)],
              active=False),
    ]
    # The picture keeps its sprite's proportions.
    children[3]["components"][1]["fields"]["preserveAspect"] = True
    fields = dict(ItemImage=ref(path + "/ItemImage", "Image"), ItemText=ref(path + "/ItemText", "Text"),
                  Empty=ref(path + "/Empty"), LockIcon=ref(path + "/LockIcon"), Highlight=ref(path + "/Highlight"))
    if not gun:
        children.append(shop_text("OwnedCount", (96, 36), (60, 26), 20, align="MiddleRight", active=False))
        fields["ownedCount"] = ref(path + "/OwnedCount", "Text")
    y = EQUIP_WEAPON_Y if gun else EQUIP_ITEM_Y
    return gs.ui(name, [rect((EQUIP_SLOT_XS[i], y), EQUIP_SLOT),
                        gs.image(sheet, "White", color=[0, 0, 0, 0], fallback=[0, 0, 0, 0], raycast=True),
                        comp("Button", targetGraphic=ref(path + "/Frame", "Image")),
                        comp("EquipSlot", **fields)], children)


def equip_tile(sheet, kind, x):
    """An upgrade tile: the line's caption, its figure, its level and the complete mark."""
    name = kind.capitalize() + "Tile"
    path = EQUIP_CONTENT + "/" + name
    children = [
        shop_text("Caption", (0, 22), (190, 26), 18, colour=[0.75, 0.8, 0.88, 1], text_id=TEXT_EQUIP_LINES[kind]),
        shop_text("Value", (-20, -10), (140, 34), 28, colour=GOLD_COLOUR),
        shop_text("Level", (62, -10), (70, 26), 18, align="MiddleRight"),
        gs.ui("Max", [rect((0, -34), (110, 20)), gs.image(sheet, "White", color=[0.3, 0.62, 0.35, 1],
                                                           fallback=[0.3, 0.62, 0.35, 1])],
              [shop_text("Label", (0, 0), (110, 20), 14, text_id=TEXT_SHOP_MAXED)], active=False),
    ]
    return gs.ui(name, [rect((x, EQUIP_TILE_Y), (200, 90)),
                        gs.image(sheet, "White", color=[0.16, 0.2, 0.27, 1], fallback=[0.16, 0.2, 0.27, 1],
                                 raycast=True),
                        comp("Button", targetGraphic=ref(path, "Image")),
                        comp("EquipItem", value=ref(path + "/Value", "Text"), item=kind,
                             level=ref(path + "/Level", "Text"), max=ref(path + "/Max"))], children)


def equip_screen(sheet):
    c = EQUIP_CONTENT
    header = gs.ui("Header", [rect((0, 250), (CANVAS[0], 64))], [
        gs.ui("Band", [rect(stretch=True), gs.image(sheet, "White", color=[0.05, 0.07, 0.1, 0.9],
                                                     fallback=[0.05, 0.07, 0.1, 0.9])]),
        gs.ui("Title", [rect((0, 0), (520, 56)), text("", 34), comp("LanguageText", TextID=TEXT_EQUIP)]),
    ])
    slots = [equip_slot(sheet, kind, i) for kind in ("Weapon", "Item") for i in range(4)]
    tiles = [equip_tile(sheet, kind, x) for kind, x in zip(("AMMO", "HEALTH", "RADAR", "AUTOHEAL"),
                                                            (-520, -305, -90, 125))]
    weapon_strip = shop_strip(sheet, c, "weaponScroller", True)
    item_strip = shop_strip(sheet, c, "itemScroller", False)
    item_strip["active"] = False
    content = gs.ui("EquipContent", [rect(stretch=True), comp(
        "EquipContent",
        weaponSlots=[ref(c + "/WeaponSlot%d" % i, "EquipSlot") for i in range(4)],
        itemSlots=[ref(c + "/ItemSlot%d" % i, "EquipSlot") for i in range(4)],
        ShopBtn=ref(c + "/ShopBtn", "Button"), EquipBtn=ref(c + "/EquipBtn", "Button"),
        UnEquipBtn=ref(c + "/UnEquipBtn", "Button"), CloseBtn=ref(c + "/CloseBtn", "Button"),
        weaponScroller=ref(c + "/weaponScroller", "EUIScroller"), itemScroller=ref(c + "/itemScroller", "EUIScroller"))],
        slots + tiles + [
            button(sheet, c, "EquipBtn", (365, EQUIP_TILE_Y), (200, 64), TEXT_EQUIP_EQUIP),
            button(sheet, c, "UnEquipBtn", (365, EQUIP_TILE_Y), (200, 64), TEXT_EQUIP_UNEQUIP),
            button(sheet, c, "ShopBtn", (560, EQUIP_TILE_Y), (150, 64), TEXT_SHOP),
            button(sheet, c, "CloseBtn", (-590, 250), (80, 56), 0, sprite="ButtonBack"),
            weapon_strip, item_strip])
    content["children"][len(slots) + len(tiles) + 1]["active"] = False  # the unequip button
    children = [
        gs.ui("MidBg", [rect((0, -40), (CANVAS[0], 640)), gs.image(sheet, "White", color=[0.07, 0.09, 0.13, 1],
                                                                    fallback=[0.07, 0.09, 0.13, 1], raycast=True)]),
        header,
        content,
        button(sheet, EQUIP_PATH, "CloseBtn", (590, 250), (80, 56), 0, sprite="ButtonBack"),
    ]
    return gs.ui("Equip", [rect(stretch=True), comp("Equip", CloseBtn=ref(EQUIP_PATH + "/CloseBtn", "Button"),
                                                    EquipContent=ref(c, "EquipContent"))], children, active=False)


def options_panel():
    """The city's options panel (the shared one in its city form, with the account menu's button),
    over every other view of the canvas; the settings buttons of the bars open it."""
    return [gs.main_option_view("MainOption", CANVAS_PATH + "/MainOption")]


def city_canvas(sheet):
    children = [
        gs.ui("SiteIcons", [rect(stretch=True)], [story_icon_template(sheet)]),
        gs.ui("SpecialIcons", [rect(stretch=True)], [special_icon_template(sheet)]),
        city_objective(),
        main_bottom(sheet),
        status_bar(sheet),
        dialog_background(sheet, "DialogBg1"),
        dialog_background(sheet, "DialogBg2"),
        shop_screen(sheet),
        mission_result_dialog(sheet),
        mission_start_dialog(sheet),
        equip_screen(sheet),
        casino_screen(sheet),
    ] + story_notices(sheet) + [
        exit_dialog(sheet),
    ] + options_panel()
    fires = [ref("Geometry/Fires/%s/%s" % (n, part), "ParticleSystem") for n, _ in FIRES for part in ("Flames", "Smoke")]
    manager = comp("EUIManager",
                   statusBar=ref(CANVAS_PATH + "/StatusBar", "StatusBar"),
                   mainBottom=ref(CANVAS_PATH + "/MainBottom", "MainBottom"),
                   DialogBg1=ref(CANVAS_PATH + "/DialogBg1"),
                   DialogBg2=ref(CANVAS_PATH + "/DialogBg2"),
                   ExitDialog=ref(CANVAS_PATH + "/ExitDialog", "ExitDialog"),
                   MissionResultDialog=ref(RESULT_PATH, "MissionResultDialog"),
                   shop=ref(SHOP_PATH, "Shop"),
                   AdButton=ref(AD_BUTTON_PATH, "Button"),
                   MissionStartDialog=ref(BRIEFING_PATH, "MissionStartDialog"),
                   equip=ref(EQUIP_PATH, "Equip"),
                   casino=ref(CASINO_PATH, "EUICasino"),
                   CityObjective=ref(CANVAS_PATH + "/CityObjective", "Text"),
                   CityCanvasRect=ref(CANVAS_PATH, "RectTransform"),
                   CitySpecialIcon=ref(CANVAS_PATH + "/SpecialIcons/CitySpecialIcon"),
                   CityStoryMissionIcon=ref(CANVAS_PATH + "/SiteIcons/CityStoryMissionIcon"),
                   mainOption=ref(CANVAS_PATH + "/MainOption"),
                   effectFire=fires, **story_notice_fields())
    return gs.ui(CANVAS_PATH, [
        rect(),
        comp("Canvas", renderMode="ScreenSpaceOverlay", referenceResolution=list(CANVAS), matchWidthOrHeight=0.5,
             sortingOrder=0),
        manager,
        comp("ScreenManager"),
    ], children)


# The offers' screen icon: a plate with the offer's mark, its caption and the bonus mark, floating
# over its site (its pivot lies below it, at the site's screen point). Each site copies it under its
# parent, the container "SiteIcons" of the city canvas.
def story_icon_template(sheet):
    path = CANVAS_PATH + "/SiteIcons/CityStoryMissionIcon"

    def mark_image(name, sprite, fallback):
        return gs.ui(name, [rect((-90, 0), (44, 44)), gs.image(sheet, sprite, fallback=fallback)], active=False)

    children = [
        gs.ui("Caption", [rect((22, 0), (168, 36)), text("", 22, align="MiddleLeft", wrap=False, overflow="Truncate")]),
        mark_image("StoryMark", "MarkStory", [1, 0.75, 0.2, 1]),
        mark_image("MissionMark", "MarkMission", [0.35, 0.65, 1, 1]),
        gs.ui("Bonus", [rect((108, 18), (34, 34)), gs.image(sheet, "MarkBonus", fallback=[0.9, 0.25, 0.2, 1])],
              active=False),
    ]
    plate = gs.image(sheet, "LabelPlate", color=[0.1, 0.13, 0.18, 0.85], fallback=[0.1, 0.13, 0.18, 0.85], raycast=True)
    if sheet.sprite("LabelPlate"):
        plate["fields"]["type"] = "Sliced"
    return gs.ui("CityStoryMissionIcon", [
        rect((0, 0), (230, 44), anchor=(0, 0), pivot=(0.5, -1.1)),
        plate,
        comp("Button", targetGraphic=ref(path, "Image")),
        comp("EUIStoryMissionIcon", storyMissionIcon=ref(path + "/StoryMark"), missionIcon=ref(path + "/MissionMark"),
             bonus=ref(path + "/Bonus"), Caption=ref(path + "/Caption", "Text"), bg=ref(path, "Image")),
    ], children, active=False)


def event_system():
    return node("EventSystem", components=[comp("EventSystem")])


def scene(sheet):
    geo = geometry()
    # The special buildings carry their label components.
    specials = {n: c for n, c in special_icons()}
    for b in geo["children"][2]["children"]:
        b.setdefault("components", []).append(specials[b["name"]])
    game = node("Game", components=[comp("Game", loadingScreens={"ForCity": ["LoadingCity"], "ForMission": ["LoadingMission"]})],
                tag="GameController")
    # The UI root and the sprites first: the special buildings and the site icons copy their screen
    # templates from the UI root when they are created.
    return {"objects": [game, event_system(), node("EUISpriteManager", components=[comp("EUISpriteManager")]),
                        city_canvas(sheet)] + cameras() + [city_object(), geo, slot_machine(), music()] + gs.city_gui()}


SCENE_HEADER = """\
The first level: the main menu and the city map. Its Game copy makes the scene playable on its own;
after start-up the run-wide Game already exists and the copy destroys itself.
"City" carries the city controller, the touch input, the camera mover, the casino and two audio
sources (looping and interface sounds, one-shot rewards); its direct children are the slots where
sites stand: eight for missions ("Slot01".."Slot08", uid 1..8; "Slot08" is the named "harbour"
quay, "Slot06" and "Slot07" open with chapter 2) and two helipads for the helicopter ("Slot09",
"Slot10"). "CityCamera" (tagged MainCamera) looks down on the town from 5.7 units; "CasinoCamera"
looks at the casino and is off until the casino opens. "Geometry" holds the ground with the
streets and the harbour, the town, the shop, equipment store and casino buildings (each with a
CitySpecialIcon, the point "ioc" its label follows and its old mark) and the fires.
"CityCanvas" is the engine-UI root (EUIManager, ScreenManager): status bar, bottom bar, objective
line, dialog backgrounds, the exit dialog and the templates of the offers' screen icons
("SiteIcons/CityStoryMissionIcon") and of the special buildings' labels ("SpecialIcons/..."),
the mission start dialog ("MissionStartDialog") and the debriefing ("MissionResultDialog").
"GuiManager", "FontManager" and the platform "CityGui" are the city's own GUI: the pivot
"CityScreens" with the hidden layouts of the city's dialog set and the status bar's layout, and
the hidden loadout screen of the own-GUI menu host ("EquipMenu", the tile strip's "ShopMenu" and
"Scroll_Pivot", "ShopPopups"), with its owned list "EquipSelection".
Written by tools/levelgen/levelgen.py; edit the generator, not this file."""


# ----- Icon templates ---------------------------------------------------------------------------

# The 3D icon's collider: a flat box over the plate, in the icon's own frame (lying flat after the
# site manager's turn).
def tap_collider():
    return comp("BoxCollider", m_Size=[num(1.2 * ICON_GROWTH), num(1.4 * ICON_GROWTH), 0.12],
                m_Center=[0, num(0.1 * ICON_GROWTH), 0.06])


def part(name, model, active=None):
    return node(name, model=model, active=active)


def offer_icon(name, icon_type, plate):
    """An offer's 3D icon: the plate, the three star rows, the four type marks, the bonus mark and
    the placing pin, named as the site icon shows and hides them."""
    children = [part("Plate", plate)]
    children += [part("star_%d" % n, "IconStars%d" % n) for n in (1, 2, 3)]
    children += [part("icon%d" % (t + 1), m) for t, m in
                 enumerate(("IconMarkKill", "IconMarkTime", "IconMarkProtect", "IconMarkCarry"))]
    children.append(part("bonus", "IconBonus"))
    children.append(part("Pin", "IconPin"))
    components = [comp("CitySiteIcon", indicatorIndex=-1)]
    if icon_type is not None:
        components.append(comp("CityStoryMissionIcon", IconType=icon_type, bg=ref(name + "/Plate"),
                               OldObjects=[ref(name + "/Pin")]))
    components.append(tap_collider())
    return node(name, components=components, children=children)


def bonus_icon():
    name = "CityBonusIcon"
    return node(name, components=[comp("CitySiteIcon", indicatorIndex=-1), tap_collider()],
                children=[part("Plate", "IconPlateMoney"), part("iconDollar", "IconDollar")])


def special_site_icon():
    name = "CitySpecialIcon"
    marks = [("iconShop", "IconDollar"), ("iconEquip", "IconMarkProtect"), ("iconCasino", "IconStars1"),
             ("iconHideout", "IconMarkCarry"), ("iconBank", "IconDollar"), ("iconPost", "IconMarkTime")]
    return node(name, components=[comp("CitySiteIcon", indicatorIndex=-1), tap_collider()],
                children=[part("Plate", "IconPlateSpecial")] + [part(n, m) for n, m in marks])


TEMPLATE_HEADER = """\
A site icon of the city map, placed by the site manager on a slot and turned 270 degrees about x so
that it lies on the ground facing up. Its parts are named as the site icon shows and hides them:
"star_1".."star_3" the difficulty, "icon1".."icon4" the mission type (kill, time, protect, carry),
"bonus" the special reward's mark; "Plate" stays; "Pin" helps placing by hand and hides at start.
Written by tools/levelgen/levelgen.py; edit the generator, not this file."""


def templates():
    return {
        "CityMissionIcon": offer_icon("CityMissionIcon", "MISSION_ICON", "IconPlateMission"),
        "CityStoryMissionIcon": offer_icon("CityStoryMissionIcon", "STORY_MISSION_ICON", "IconPlateStory"),
        "CityBonusIcon": bonus_icon(),
        "CitySpecialIcon": special_site_icon(),
    }


# ----- Picture templates ------------------------------------------------------------------------


def picture_template(name):
    """A picture the dialogs name: a GUI widget whose image name is the sprite's."""
    return {"name": name, "components": [{"type": "GUIBase_Widget", "fields": {"ImageName": name}}]}


# ----- The casino: the slot machine, its camera and its screens ---------------------------------
# "slot_machine" stands in front of the casino's doors, facing the street (-z), where the casino's
# camera looks at it. Its reels' cells ("slot_machine_SYMBOLS/A_01".."C_03", the "_02" row the pay
# line, "_01" at the top) are quads on the 3 x 3 symbol atlas "City/Casino/SlotSymbols": the
# repeating texture shows a third of itself per cell, and the machine picks a symbol by the
# texture's offset. The blur strips "X_BLUR_A".."X_BLUR_C" lie over the reels while they turn; the
# reels' clip shakes them and folds them away when the final line stands (0.62 s). The win lights
# "slot_machine_blikacka" blink two sets of bulbs in turn. "Casino_Camera_Helper" holds the casino's
# camera at its pose; the camera's clip, played at the first spin of a visit, pushes it a little
# closer to the reels.

CASINO_DIR = "City/Casino"
SLOT_SYMBOLS_MATERIAL = CASINO_DIR + "/SlotCells"        # on the texture CASINO_DIR + "/SlotSymbols"
SLOT_BLUR_MATERIAL = CASINO_DIR + "/SlotBlurStrip"     # on the texture CASINO_DIR + "/SlotBlur"
SLOT_REELS_CLIP = CASINO_DIR + "/SlotReels"
SLOT_LIGHTS_CLIP = CASINO_DIR + "/SlotLights"
CASINO_CAMERA_CLIP = CASINO_DIR + "/CasinoCameraPush"
SLOT_FRONT_GAP = 0.55        # metres from the casino's doors to the machine's front
SLOT_CELL = 0.17             # metres, a symbol cell's side
SLOT_REEL_STEP = 0.19        # metres between reels and between a reel's cells
SLOT_REELS_HEIGHT = 0.86     # metres, the pay line's height above the ground
SLOT_CABINET = (0.74, 1.3, 0.4)  # metres: width, height, depth
SLOT_ATLAS_THIRD = 0.333     # the atlas share of one cell, as the machine's offsets assume
SLOT_FINAL_LINE = 0.62       # seconds: the machine sets its final line then (0.12 s + 0.5 s)
SLOT_REELS_LENGTH = 1.2      # seconds of the reels' clip (the lights start at its end)
SLOT_LIGHTS_PERIOD = 0.3     # seconds: one blink of both bulb sets
CASINO_CAMERA_BACK = 1.9     # metres from the camera to the machine's front
CASINO_CAMERA_PUSH = 0.25    # metres the camera's clip moves it closer


def casino_machine_place():
    x, z = SPECIALS[2][1]
    front = z + 0.2 - 0.85 - SLOT_FRONT_GAP  # the building's front wall, less the gap
    return x, front + SLOT_CABINET[2] / 2


def model_slot_machine(lg, c):
    """The cabinet: a purple body with gold trim, a dark window for the reels, a marquee with a
    light band on top, a coin tray and the lever at its right side."""
    w, h, d = SLOT_CABINET
    purple, dark, gold = c["casino_wall"], lg.rgb("#140b18"), c["casino_gold"]

    def build(m):
        m.box((0, h / 2, 0), (w, h, d), purple)
        m.box((0, SLOT_REELS_HEIGHT, -d / 2 - 0.004), (3 * SLOT_REEL_STEP + 0.06, 3 * SLOT_REEL_STEP + 0.06, 0.008), gold,
              faces="z")
        m.box((0, SLOT_REELS_HEIGHT, -d / 2 - 0.009), (3 * SLOT_REEL_STEP + 0.02, 3 * SLOT_REEL_STEP + 0.02, 0.002), dark,
              faces="z")
        m.box((0, h + 0.09, 0.02), (w + 0.04, 0.18, d - 0.04), gold)                 # the marquee
        m.box((0, h + 0.09, -d / 2 + 0.009), (w - 0.06, 0.1, 0.004), c["casino_light"], faces="z")
        m.box((0, 0.42, -d / 2 - 0.05), (w - 0.14, 0.06, 0.12), gold)                # the coin tray
        m.box((0, 0.12, -d / 2 - 0.002), (w - 0.02, 0.2, 0.004), c["casino_roof"], faces="z")
        m.box((w / 2 + 0.03, 0.9, 0), (0.04, 0.1, 0.08), gold)                       # the lever's hub
        m.box((w / 2 + 0.05, 1.08, 0), (0.025, 0.34, 0.025), lg.rgb("#c9d3dc"))      # its arm
        m.prism((w / 2 + 0.05, 1.27, 0), 0.045, 0.09, 10, lg.rgb("#d3202e"))         # its knob
    return engine_mesh(lg, build)


def model_slot_lights(lg, c, phase):
    """One of the two bulb sets framing the reels' window: every other bulb of the frame."""
    half = 1.5 * SLOT_REEL_STEP + 0.07
    bulbs = []
    steps = 6
    for i in range(steps + 1):
        t = -half + 2 * half * i / steps
        bulbs += [(t, half), (t, -half)]
        if 0 < i < steps:
            bulbs += [(half, t), (-half, t)]
    mine = [b for k, b in enumerate(sorted(bulbs)) if k % 2 == phase]

    def build(m):
        for x, y in mine:
            m.box((x, y, 0), (0.035, 0.035, 0.02), c["casino_light"] if phase == 0 else lg.rgb("#ff8a3d"))
    return engine_mesh(lg, build)


def casino_models(lg, c):
    return {"SlotMachine": model_slot_machine(lg, c), "SlotLightsA": model_slot_lights(lg, c, 0),
            "SlotLightsB": model_slot_lights(lg, c, 1)}


def slot_quad(name, position, size, material, active=None):
    return node(name, position, [
        comp("PrimitiveMesh", m_Shape="Quad", m_Size=[num(size[0]), num(size[1]), 0], m_Color=[1, 1, 1, 1]),
        comp("MeshRenderer", m_Materials=[resource(material)]),
    ], active=active)


def slot_machine():
    x, z = casino_machine_place()
    front = -SLOT_CABINET[2] / 2
    cells = []
    for reel, letter in enumerate("ABC"):
        rx = (reel - 1) * SLOT_REEL_STEP
        for index in range(3):
            cells.append(slot_quad("%s_0%d" % (letter, index + 1), (rx, (1 - index) * SLOT_REEL_STEP, front - 0.012),
                                   (SLOT_CELL, SLOT_CELL), SLOT_SYMBOLS_MATERIAL))
        cells.append(slot_quad("X_BLUR_" + letter, (rx, 0, front - 0.016), (SLOT_CELL, 3 * SLOT_REEL_STEP),
                               SLOT_BLUR_MATERIAL, active=False))
    reels = node("slot_machine_SYMBOLS", (0, SLOT_REELS_HEIGHT, 0), [
        comp("Animation", m_Animation=resource(SLOT_REELS_CLIP), m_PlayAutomatically=False),
    ], cells)
    lights = node("slot_machine_blikacka", (0, SLOT_REELS_HEIGHT, front - 0.014), [
        comp("Animation", m_Animation=resource(SLOT_LIGHTS_CLIP), m_PlayAutomatically=False),
    ], [node("LightsA", model="SlotLightsA"), node("LightsB", model="SlotLightsB")])
    return node("slot_machine", (x, 0.04, z), [
        comp("AudioSource", m_SpatialBlend=0),
        comp("CasinoSlotMachine", m_SpinWin=resource("Sounds/City/SlotWin"), m_SpinLost=resource("Sounds/City/SlotLose")),
    ], [node("Cabinet", model="SlotMachine"), reels, lights])


def casino_camera(everything_but_ui):
    x, z = casino_machine_place()
    front = z - SLOT_CABINET[2] / 2
    camera = node("CasinoCamera", components=[
        comp("Camera", m_FieldOfView=45, m_NearClipPlane=0.05, m_FarClipPlane=60, m_ClearFlags="SolidColor",
             m_BackgroundColor=[0.12, 0.06, 0.16, 1], m_CullingMask=everything_but_ui, m_Depth=1),
        comp("Animation", m_Animation=resource(CASINO_CAMERA_CLIP), m_PlayAutomatically=False),
    ])
    camera["components"][0]["enabled"] = False
    return node("Casino_Camera_Helper", (x, SLOT_REELS_HEIGHT + 0.12, front - CASINO_CAMERA_BACK), children=[camera],
                rotation=(3, 0, 0))


def casino_clips():
    """The reels' clip, the win lights' blink and the camera's push."""
    shake = []
    t = 0.0
    while t < SLOT_FINAL_LINE:
        shake.append(t)
        t = round(t + 0.04, 3)
    blur = []
    for reel, letter in enumerate("ABC"):
        rx = num((reel - 1) * SLOT_REEL_STEP)
        z = num(-SLOT_CABINET[2] / 2 - 0.016)
        positions = [[num(k), rx, num(0.02 * (1 if (i + reel) % 2 else -1)), z] for i, k in enumerate(shake)]
        positions.append([SLOT_FINAL_LINE, rx, 0, z])
        scales = [[0, 1, 1, 1], [num(SLOT_FINAL_LINE - 0.01), 1, 1, 1], [SLOT_FINAL_LINE, 0, 0, 0],
                  [SLOT_REELS_LENGTH, 0, 0, 0]]
        blur.append({"path": "X_BLUR_" + letter, "position": positions, "scale": scales})
    reels = {"length": SLOT_REELS_LENGTH, "wrapMode": "ClampForever", "curves": blur}
    half = SLOT_LIGHTS_PERIOD / 2
    on, off = [1, 1, 1], [0, 0, 0]
    lights = {"length": SLOT_LIGHTS_PERIOD, "wrapMode": "Loop", "curves": [
        {"path": "LightsA", "scale": [[0] + on, [num(half - 0.01)] + on, [num(half)] + off,
                                      [num(SLOT_LIGHTS_PERIOD - 0.01)] + off, [SLOT_LIGHTS_PERIOD] + on]},
        {"path": "LightsB", "scale": [[0] + off, [num(half - 0.01)] + off, [num(half)] + on,
                                      [num(SLOT_LIGHTS_PERIOD - 0.01)] + on, [SLOT_LIGHTS_PERIOD] + off]},
    ]}
    camera = {"length": 1.0, "wrapMode": "ClampForever", "curves": [
        {"path": "", "position": [[0, 0, 0, 0], [1.0, 0, -0.02, CASINO_CAMERA_PUSH]]}]}
    return {SLOT_REELS_CLIP: reels, SLOT_LIGHTS_CLIP: lights, CASINO_CAMERA_CLIP: camera}


def casino_materials():
    third = [SLOT_ATLAS_THIRD, SLOT_ATLAS_THIRD]
    return {
        SLOT_SYMBOLS_MATERIAL: {"shader": "Unlit/Texture", "name": "SlotSymbols",
                                "properties": {"_MainTex": {"texture": CASINO_DIR + "/SlotSymbols", "scale": third}}},
        SLOT_BLUR_MATERIAL: {"shader": "Unlit/Texture", "name": "SlotBlur",
                             "properties": {"_MainTex": CASINO_DIR + "/SlotBlur"}},
    }


# The casino's engine-UI screen: the jackpot panel at the left, the out-of-chips note, the buy panel
# and the spin button (with its grey twin) at the right, the close and settings buttons at the
# bottom; the prize dialog covers it all while it is shown. The reels stay free in the middle.
CASINO_PATH = CANVAS_PATH + "/CasinoUI"  # not "Casino": that is the own GUI's casino pivot
CASINO_PANEL = CASINO_PATH + "/PlayAndWin"
CASINO_REWARD_PATH = CASINO_PATH + "/RewardDialog"
(TEXT_CASINO_SPIN, TEXT_CASINO_OFFER, TEXT_CASINO_BUY, TEXT_CASINO_OUT, TEXT_CASINO_JACKPOT, TEXT_CASINO_CLOSE,
 TEXT_CASINO_WON) = range(1010150, 1010157)
CASINO_GREY = [0.42, 0.44, 0.48, 1]
CASINO_COLUMN_X = 450  # canvas units: the right column's centre


def casino_tinted_button(sheet, path, name, position, size, label, colour, label_size):
    img = gs.image(sheet, "CityButton", color=colour, fallback=colour, raycast=True)
    if sheet.sprite("CityButton"):
        img["fields"]["type"] = "Sliced"
    children = [gs.ui("Label", [rect(stretch=True), text("", label_size), comp("LanguageText", TextID=label)])]
    return gs.ui(name, [rect(position, size), img, comp("Button", targetGraphic=ref(path + "/" + name, "Image"))],
                 children)


def casino_screen(sheet):
    p = CASINO_PANEL
    jackpot = panel(sheet, "JackpotPanel", (-440, 10), (320, 340), children=[
        briefing_text("Caption", (0, 130), (300, 50), 34, align="MiddleCenter", colour=GOLD_COLOUR,
                      text_id=TEXT_CASINO_JACKPOT),
        gs.ui("ItemImg", [rect((0, 30), (128, 128)), gs.image(sheet, None, fallback=[1, 1, 1, 1])]),
        briefing_text("ItemCount", (0, -75), (300, 60), 48, align="MiddleCenter", colour=GOLD_COLOUR),
        briefing_text("ItemName", (0, -125), (300, 40), 28, align="MiddleCenter"),
    ])
    buy_path = p + "/BuyChips"
    buy = panel(sheet, "BuyChips", (CASINO_COLUMN_X, 60), (320, 190), active=False, children=[
        gs.ui_image(sheet, "ChipIcon", None, (-110, 35), (64, 64), fallback=[0.83, 0.13, 0.18, 1]),
        briefing_text("Offer", (35, 35), (220, 80), 24, align="MiddleLeft", wrap=True, text_id=TEXT_CASINO_OFFER),
        button(sheet, buy_path, "BuyButton", (0, -45), (220, 60), TEXT_CASINO_BUY, label_size=28),
    ])
    out = gs.ui("OutOfChips", [rect((CASINO_COLUMN_X, 205), (320, 52)), label_plate(sheet, [0.55, 0.1, 0.12, 0.92])],
                [briefing_text("Text", (0, 0), (300, 48), 26, align="MiddleCenter", text_id=TEXT_CASINO_OUT)],
                active=False)
    children = [
        jackpot, out, buy,
        button(sheet, p, "SpinButton", (CASINO_COLUMN_X, -150), (280, 100), TEXT_CASINO_SPIN, label_size=44),
        casino_tinted_button(sheet, p, "DisSpinButton", (CASINO_COLUMN_X, -150), (280, 100), TEXT_CASINO_SPIN,
                             CASINO_GREY, 44),
        button(sheet, p, "CloseButton", (-500, -300), (220, 64), TEXT_CASINO_CLOSE, label_size=28),
        button(sheet, p, "SettingsButton", (CANVAS[0] / 2 - 56, -300), (72, 64), 0, sprite="ButtonOptions"),
    ]
    children[4]["active"] = False  # the grey twin shows only while spinning is not possible
    play = gs.ui("PlayAndWin", [rect(stretch=True)], children, active=False)
    fields = dict(PlayAndWin=ref(p), ItemImg=ref(p + "/JackpotPanel/ItemImg", "Image"),
                  ItemName=ref(p + "/JackpotPanel/ItemName", "Text"), ItemCount=ref(p + "/JackpotPanel/ItemCount", "Text"),
                  SpinButton=ref(p + "/SpinButton", "Button"), DisSpinButton=ref(p + "/DisSpinButton", "Button"),
                  BuyChips=ref(buy_path), BuyButton=ref(buy_path + "/BuyButton", "Button"),
                  OutOfChips=ref(p + "/OutOfChips"), CloseButton=ref(p + "/CloseButton", "Button"),
                  SettingsButton=ref(p + "/SettingsButton", "Button"),
                  RewardDialog=ref(CASINO_REWARD_PATH, "CasinoRewardDialog"))
    return gs.ui("CasinoUI", [rect(stretch=True), comp("EUICasino", **fields)], [play, casino_reward_dialog(sheet)])


def casino_reward_dialog(sheet):
    """The prize: its picture, "+amount" and name on a panel; a shade over the whole screen takes the
    tap that closes it."""
    p = CASINO_REWARD_PATH
    shade = gs.ui("FullScreenButton", [rect(stretch=True), gs.image(sheet, "White", color=[0, 0, 0, 0.55],
                                                                     fallback=[0, 0, 0, 0.55], raycast=True),
                                       comp("Button", targetGraphic=ref(p + "/FullScreenButton", "Image"))])
    children = [
        shade,
        panel(sheet, "Panel", (0, 0), (640, 360)),
        briefing_text("Caption", (0, 120), (600, 60), 40, align="MiddleCenter", colour=GOLD_COLOUR,
                      text_id=TEXT_CASINO_WON),
        gs.ui("ItemImage", [rect((-150, 10), (128, 128)), gs.image(sheet, None, fallback=[1, 1, 1, 1])]),
        briefing_text("Amount", (60, 35), (260, 60), 44, align="MiddleLeft", colour=MONEY_COLOUR),
        briefing_text("ItemNmae", (60, -20), (300, 44), 28, align="MiddleLeft"),
        briefing_text("TapOn", (0, -135), (600, 36), 20, align="MiddleCenter", colour=BRIEFING_LIGHT,
                      text_id=TEXT_TAP_ON),
    ]
    fields = dict(ItemImage=ref(p + "/ItemImage", "Image"), ItemNmae=ref(p + "/ItemNmae", "Text"),
                  Amount=ref(p + "/Amount", "Text"), FullScreenButton=ref(p + "/FullScreenButton", "Button"))
    return gs.ui("RewardDialog", [rect(stretch=True), comp("CasinoRewardDialog", **fields)], children, active=False)


def casino_files():
    """The casino's materials, clips and the chips prize's picture template."""
    files = {}
    for path, value in casino_materials().items():
        files["Resources/%s.material.json" % path] = (json.dumps(value) + "\n").encode()
    for path, value in casino_clips().items():
        files["Resources/%s.anim.json" % path] = (json.dumps(value, indent=1) + "\n").encode()
    files["Resources/Items/GuiCasinoChip.json"] = json_text(
        "The casino's chips prize: its picture, the item sprite GuiCasinoChip on images/items2_shop.\n"
        "Written by tools/levelgen/levelgen.py; edit the generator, not this file.", picture_template("GuiCasinoChip"))
    return files


# ----- Output -----------------------------------------------------------------------------------


def json_text(header, value):
    lines = ["// " + line if line else "//" for line in header.split("\n")]
    return ("\n".join(lines) + "\n" + json.dumps(value, indent=1) + "\n").encode()


def outputs(lg, data_dir, previews, portraits):
    files = {}
    for name, mesh in sorted(city_models(lg).items()):
        files["%s/%s.glb" % (MODEL_DIR, name)] = lg.glb(name, mesh)
    sheet = gs.Sheet(data_dir, gs.SHEET)
    files["Scenes/City.json"] = gs.scene_text(SCENE_HEADER, scene(sheet))
    for name, value in templates().items():
        files["Resources/City/%s.json" % name] = json_text(TEMPLATE_HEADER, value)
    files["Resources/City/Helicopter.json"] = json_text(
        "The supply helicopter the city places on a free helipad when its visit is due.\n"
        "Written by tools/levelgen/levelgen.py; edit the generator, not this file.",
        node("Helicopter", model="Helicopter"))
    for name in previews:
        files["Resources/MissionPreviews/%s.json" % name] = json_text(
            "A level preview of the mission start dialog; the sprite of that name is on images/nahledy.\n"
            "Written by tools/levelgen/levelgen.py; edit the generator, not this file.", picture_template(name))
    files["Resources/DailyReward/DailyReward.json"] = json_text(
        "The daily reward's pictures: the widgets Reward1 to Reward3 name the item sprites of the gold, the\n"
        "arena and the chips rewards.\n"
        "Written by tools/levelgen/levelgen.py; edit the generator, not this file.", daily_reward_template())
    files.update(casino_files())
    for name in portraits:
        files["Resources/BriefingPortraits/%s.json" % name] = json_text(
            "A portrait of the story dialogs; the sprite of that name is on images/t_dialogportraits.\n"
            "Written by tools/levelgen/levelgen.py; edit the generator, not this file.", picture_template(name))
    return files

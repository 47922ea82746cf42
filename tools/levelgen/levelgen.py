#!/usr/bin/env python3
"""Writes the grey-box level "underpass": the scene data/Scenes/underpass.json and the models of its
props under data/Resources/Models/Level (binary glTF 2.0, flat-shaded, vertex-coloured); and the
city's mission tables, the template data/Resources/City/CityGameplayData.json (`--city` writes or
checks only the city's files).

The level is a street running along +z: the road between two pavements, building fronts on both
sides, a road bridge on pillars that the street passes under, side alleys closed by cars and
barricades, and crates. The player starts at the south end facing north; zombies come from the
street ahead and from behind the bridge.

The output depends only on this file and on the effect templates it copies into the scene
(data/Resources/Effects/*.json, data/Resources/SpawnSettings/KillZombies.json): no clock, no random
source, every float rounded. `--check` compares with the committed files and writes nothing
(exit 1 when a file differs).
"""

import argparse
import json
import math
import pathlib
import re
import struct
import sys

import city  # the city map's scene, models and templates (tools/levelgen/city.py)
import ulicka  # the alley "ulicka_01" (tools/levelgen/ulicka.py)
import mall  # the level "mall" (tools/levelgen/mall.py)

ROOT = pathlib.Path(__file__).resolve().parents[2]
MODEL_DIR = "Resources/Models/Level"

# The blasts of the player's gadgets (grenades and their bomblets, the sentry gun, the mine, the
# mini mortar's shells, the cutters): every mission pools them, or a gadget used there would find
# no blast of its kind.
GADGET_BLASTS = [
    ("Items/Explosions/Grenade", 2), ("Items/Explosions/GrenadeSmall", 4), ("Items/Explosions/Turret", 1),
    ("Items/Explosions/Mine", 1), ("Items/Explosions/MortarShell", 3), ("Items/Explosions/Cutter", 1),
]


def q(value):
    """Rounded to a multiple of 2^-16, so the bytes never depend on the platform's float noise."""
    return round(value * 65536.0) / 65536.0


def r(value):
    """Scene numbers: rounded to millimetres, integers written as integers."""
    v = round(value, 3)
    return int(v) if v == int(v) else v


# ----- Models ---------------------------------------------------------------------------------


class Mesh:
    """Triangles with per-face vertices (flat shading) and vertex colours, in glTF space (metres,
    +y up, the front is +z). Quads are given in any order around their face; the winding is made
    counter-clockwise seen from the side `normal` points to."""

    def __init__(self):
        self.positions = []
        self.normals = []
        self.colours = []
        self.indices = []

    def quad(self, corners, normal, colour):
        a, b, c, d = corners
        cross = _cross(_sub(b, a), _sub(c, a))
        if _dot(cross, normal) < 0:
            a, b, c, d = d, c, b, a
        base = len(self.positions)
        for p in (a, b, c, d):
            self.positions.append(p)
            self.normals.append(normal)
            self.colours.append(colour)
        self.indices += [base, base + 1, base + 2, base, base + 2, base + 3]

    def box(self, centre, size, colour, faces="xXyYzZ", side_colour=None):
        """An axis-aligned box; `faces` lists the faces drawn (x: -x, X: +x, ...)."""
        cx, cy, cz = centre
        hx, hy, hz = size[0] / 2, size[1] / 2, size[2] / 2
        side = side_colour or colour
        x0, x1, y0, y1, z0, z1 = cx - hx, cx + hx, cy - hy, cy + hy, cz - hz, cz + hz
        if "x" in faces:
            self.quad([(x0, y0, z0), (x0, y0, z1), (x0, y1, z1), (x0, y1, z0)], (-1, 0, 0), side)
        if "X" in faces:
            self.quad([(x1, y0, z0), (x1, y1, z0), (x1, y1, z1), (x1, y0, z1)], (1, 0, 0), side)
        if "y" in faces:
            self.quad([(x0, y0, z0), (x1, y0, z0), (x1, y0, z1), (x0, y0, z1)], (0, -1, 0), side)
        if "Y" in faces:
            self.quad([(x0, y1, z0), (x0, y1, z1), (x1, y1, z1), (x1, y1, z0)], (0, 1, 0), colour)
        if "z" in faces:
            self.quad([(x0, y0, z0), (x0, y1, z0), (x1, y1, z0), (x1, y0, z0)], (0, 0, -1), side)
        if "Z" in faces:
            self.quad([(x0, y0, z1), (x1, y0, z1), (x1, y1, z1), (x0, y1, z1)], (0, 0, 1), side)

    def prism(self, centre, radius, height, sides, colour, axis="y", cap_colour=None):
        """A regular prism of `sides` faces around `axis` ("y" upright, "x" lying across)."""
        cx, cy, cz = centre

        def point(angle, h):
            u, v = radius * math.cos(angle), radius * math.sin(angle)
            if axis == "y":
                return (cx + u, cy + h, cz + v)
            return (cx + h, cy + u, cz + v)

        def outward(angle):
            u, v = math.cos(angle), math.sin(angle)
            return (u, 0, v) if axis == "y" else (0, u, v)

        half = height / 2
        step = 2 * math.pi / sides
        for i in range(sides):
            a0, a1 = i * step, (i + 1) * step
            mid = (a0 + a1) / 2
            self.quad([point(a0, -half), point(a1, -half), point(a1, half), point(a0, half)], outward(mid), colour)
        cap = cap_colour or colour
        for sign in (-1, 1):
            normal = (0, sign, 0) if axis == "y" else (sign, 0, 0)
            centre_point = (cx, cy + sign * half, cz) if axis == "y" else (cx + sign * half, cy, cz)
            for i in range(sides):
                a0, a1 = i * step, (i + 1) * step
                tri = [centre_point, point(a0, sign * half), point(a1, sign * half)]
                if _dot(_cross(_sub(tri[1], tri[0]), _sub(tri[2], tri[0])), normal) < 0:
                    tri = [tri[0], tri[2], tri[1]]
                base = len(self.positions)
                for p in tri:
                    self.positions.append(p)
                    self.normals.append(normal)
                    self.colours.append(cap)
                self.indices += [base, base + 1, base + 2]

    def bounds(self):
        lo = [min(p[i] for p in self.positions) for i in range(3)]
        hi = [max(p[i] for p in self.positions) for i in range(3)]
        return lo, hi


def _sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def _cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def _dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def rgb(hex_colour):
    """'#rrggbb' as RGBA floats, taken as they stand (the renderer draws in gamma space)."""
    h = hex_colour.lstrip("#")
    return tuple(q(int(h[i:i + 2], 16) / 255.0) for i in (0, 2, 4)) + (1.0,)


def glb(name, mesh):
    """The mesh as a binary glTF file of one node."""
    count = len(mesh.positions)
    pos = b"".join(struct.pack("<3f", *(q(c) for c in p)) for p in mesh.positions)
    nrm = b"".join(struct.pack("<3f", *(q(c) for c in n)) for n in mesh.normals)
    col = b"".join(struct.pack("<4f", *c) for c in mesh.colours)
    idx = b"".join(struct.pack("<I", i) for i in mesh.indices)
    views, binary = [], b""
    for data, target in ((pos, 34962), (nrm, 34962), (col, 34962), (idx, 34963)):
        views.append({"buffer": 0, "byteLength": len(data), "byteOffset": len(binary), "target": target})
        binary += data + b"\0" * ((4 - len(data) % 4) % 4)
    lo, hi = mesh.bounds()
    doc = {
        "accessors": [
            {"bufferView": 0, "componentType": 5126, "count": count, "type": "VEC3",
             "min": [q(v) for v in lo], "max": [q(v) for v in hi]},
            {"bufferView": 1, "componentType": 5126, "count": count, "type": "VEC3"},
            {"bufferView": 2, "componentType": 5126, "count": count, "type": "VEC4"},
            {"bufferView": 3, "componentType": 5125, "count": len(mesh.indices), "type": "SCALAR"},
        ],
        "asset": {"generator": "korvanth_levelgen", "version": "2.0"},
        "bufferViews": views,
        "buffers": [{"byteLength": len(binary)}],
        "materials": [{"name": name, "pbrMetallicRoughness": {
            "baseColorFactor": [1.0, 1.0, 1.0, 1.0], "metallicFactor": 0.0, "roughnessFactor": 0.9}}],
        "meshes": [{"name": name, "primitives": [{
            "attributes": {"COLOR_0": 2, "NORMAL": 1, "POSITION": 0}, "indices": 3, "material": 0}]}],
        "nodes": [{"mesh": 0, "name": name}],
        "scene": 0,
        "scenes": [{"nodes": [0]}],
    }
    text = json.dumps(doc, sort_keys=True, separators=(",", ":")).encode()
    text += b" " * ((4 - len(text) % 4) % 4)
    total = 12 + 8 + len(text) + 8 + len(binary)
    return (struct.pack("<III", 0x46546C67, 2, total) + struct.pack("<II", len(text), 0x4E4F534A) + text +
            struct.pack("<II", len(binary), 0x004E4942) + binary)


ASPHALT = rgb("#3b3d42")
ASPHALT_PATCH = rgb("#34363a")
LANE = rgb("#d8d2b8")
KERB = rgb("#9a9a94")
PAVING = rgb("#7d7a74")
CONCRETE = rgb("#8f8c86")
CONCRETE_DARK = rgb("#6e6b66")
WINDOW = rgb("#2a3340")
WINDOW_LIT = rgb("#c9b46a")
RUST = rgb("#7a4a2e")
TYRE = rgb("#1c1c1e")
GLASS = rgb("#3c4f5e")
WOOD = rgb("#8a6239")
WOOD_DARK = rgb("#5e4024")
STRIPE_RED = rgb("#b3261e")
STRIPE_WHITE = rgb("#e6e3dc")
LAMP_POLE = rgb("#4a4d52")
LAMP_LIGHT = rgb("#fff1b8")

# Street frame (engine space, metres): the road along z between x = -ROAD and +ROAD, pavements out
# to +-WALK, building fronts from there.
ROAD = 5.0
WALK = 8.0
KERB_HEIGHT = 0.15
STREET_START = -10.0
STREET_END = 70.0
BRIDGE_Z = (30.0, 40.0)  # the bridge deck's south and north edges
BRIDGE_UNDER = 5.0       # clearance under the deck
DECK = 1.0               # deck thickness
ALLEYS = ((16.0, 20.0), (50.0, 54.0))  # side alleys (south and north edges) on both sides
ALLEY_DEPTH = 6.0                      # from the building line to the building closing the alley


def model_street():
    """The road with its lane markings and the two pavements with kerbs, STREET_START..STREET_END."""
    m = Mesh()
    length = STREET_END - STREET_START
    mid = (STREET_START + STREET_END) / 2
    m.box((0, -0.05, mid), (2 * ROAD, 0.1, length), ASPHALT, faces="Y")
    # Patched asphalt, so the road does not read as one flat sheet.
    for i, z in enumerate(range(int(STREET_START) + 6, int(STREET_END) - 4, 13)):
        x = -2.2 if i % 2 else 1.8
        m.box((x, 0.002, z + 0.5), (2.4, 0.004, 3.0 + (i % 3)), ASPHALT_PATCH, faces="Y")
    # Centre line dashes and edge lines.
    z = STREET_START + 1.0
    while z < STREET_END - 2.0:
        m.box((0, 0.006, z + 1.5), (0.18, 0.004, 3.0), LANE, faces="Y")
        z += 6.0
    for x in (-ROAD + 0.35, ROAD - 0.35):
        m.box((x, 0.006, mid), (0.14, 0.004, length), LANE, faces="Y")
    # A zebra crossing before the bridge.
    for i in range(7):
        m.box((-ROAD + 0.9 + i * 1.4, 0.006, 26.5), (0.7, 0.004, 3.0), LANE, faces="Y")
    # Pavements: a kerb strip and paving slabs.
    for sign in (-1, 1):
        m.box((sign * (ROAD + 0.15), KERB_HEIGHT / 2, mid), (0.3, KERB_HEIGHT, length), KERB, faces="YxX")
        m.box((sign * (ROAD + 0.3 + (WALK - ROAD - 0.3) / 2), KERB_HEIGHT / 2, mid),
              (WALK - ROAD - 0.3, KERB_HEIGHT, length), PAVING, faces="Y")
        # Slab joints across the pavement every 2 m.
        z = STREET_START + 2.0
        while z < STREET_END:
            m.box((sign * (ROAD + 0.3 + (WALK - ROAD - 0.3) / 2), KERB_HEIGHT + 0.003, z),
                  (WALK - ROAD - 0.3, 0.004, 0.06), CONCRETE_DARK, faces="Y")
            z += 2.0
    # The alleys' paving, level with the pavements.
    for sign in (-1, 1):
        for south, north in ALLEYS:
            m.box((sign * (WALK + ALLEY_DEPTH / 2), KERB_HEIGHT / 2, (south + north) / 2),
                  (ALLEY_DEPTH, KERB_HEIGHT, north - south), CONCRETE_DARK, faces="Y")
    return m


def model_building(width, height, depth, wall, floors, shop=False):
    """A building front: a box of `width` along z, facing +x (the street), with rows of windows, a
    cornice and, for a shop, a lit shop window and an awning."""
    m = Mesh()
    m.box((0, height / 2, 0), (depth, height, width), wall)
    m.box((depth / 2 + 0.15, height + 0.15, 0), (0.5, 0.3, width + 0.2), CONCRETE_DARK)  # cornice
    m.box((0, height + 0.25, 0), (depth, 0.5, width), CONCRETE_DARK, faces="YzZx")          # parapet
    if shop:
        m.box((depth / 2 + 0.02, 1.5, 0), (0.05, 2.2, width * 0.7), WINDOW_LIT, faces="X")
        m.box((depth / 2 + 0.7, 2.9, 0), (1.4, 0.12, width * 0.8), STRIPE_RED)
    floor_height = (height - 0.8) / floors
    columns = max(2, int(width / 3.0))
    for f in range(1 if shop else 0, floors):  # a shop's ground floor is its window
        y = 0.8 + f * floor_height + floor_height * 0.55
        for c in range(columns):
            zc = -width / 2 + (c + 0.5) * width / columns
            lit = (f * 7 + c * 3 + int(width)) % 5 == 0
            m.box((depth / 2 + 0.02, y, zc), (0.05, floor_height * 0.5, width / columns * 0.55),
                  WINDOW_LIT if lit else WINDOW, faces="X")
            m.box((depth / 2 + 0.08, y - floor_height * 0.27, zc), (0.16, 0.08, width / columns * 0.65),
                  CONCRETE, faces="XYy")
    if not shop:
        m.box((depth / 2 + 0.03, 1.1, width * 0.25), (0.06, 2.2, 1.2), WOOD_DARK, faces="X")  # door
    return m


def model_deck():
    """The road bridge: a deck across the street from wall to wall, with parapets and a beam edge."""
    m = Mesh()
    span = 2 * (WALK + 4.0)
    width = BRIDGE_Z[1] - BRIDGE_Z[0]
    m.box((0, DECK / 2, 0), (span, DECK, width), CONCRETE, side_colour=CONCRETE_DARK)
    for sign in (-1, 1):
        m.box((0, DECK + 0.5, sign * (width / 2 - 0.2)), (span, 1.0, 0.4), CONCRETE)
        m.box((0, -0.25, sign * (width / 2 - 0.4)), (span, 0.5, 0.8), CONCRETE_DARK)  # edge beams
        # Rust streaks down the beams' faces.
        for i in range(6):
            m.box((-span / 2 + 2.5 + i * 3.7, -0.2, sign * (width / 2 + 0.01)), (0.3, 0.6, 0.02), RUST,
                  faces="zZ")
    return m


def model_pillar():
    """A bridge pillar: an octagonal column on a footing, under a cap beam."""
    m = Mesh()
    m.box((0, 0.2, 0), (1.4, 0.4, 1.4), CONCRETE_DARK)
    m.prism((0, BRIDGE_UNDER / 2, 0), 0.45, BRIDGE_UNDER - 0.4, 8, CONCRETE)
    m.box((0, BRIDGE_UNDER - 0.25, 0), (1.2, 0.5, 1.6), CONCRETE_DARK)
    return m


def model_abutment():
    """The bridge's end wall between two buildings, under the deck."""
    m = Mesh()
    width = BRIDGE_Z[1] - BRIDGE_Z[0]
    m.box((0, BRIDGE_UNDER / 2, 0), (4.0, BRIDGE_UNDER, width), CONCRETE_DARK)
    for i in range(4):
        m.box((2.01, 1.2 + i * 1.0, 0), (0.02, 0.08, width), CONCRETE, faces="X")
    return m


def model_car(body):
    """A saloon car facing +z: body, cabin with windows, lights and four wheels."""
    m = Mesh()
    m.box((0, 0.55, 0), (1.8, 0.6, 4.2), body)
    m.box((0, 1.15, -0.2), (1.6, 0.6, 2.2), body)
    m.box((0, 1.15, 0.92), (1.5, 0.5, 0.02), GLASS, faces="Z")
    m.box((0, 1.15, -1.32), (1.5, 0.5, 0.02), GLASS, faces="z")
    for sign in (-1, 1):
        m.box((sign * 0.81, 1.15, -0.2), (0.02, 0.45, 2.0), GLASS, faces="xX")
        m.box((sign * 0.6, 0.65, 2.11), (0.4, 0.15, 0.02), LAMP_LIGHT, faces="Z")
        m.box((sign * 0.6, 0.65, -2.11), (0.4, 0.15, 0.02), STRIPE_RED, faces="z")
        for z in (-1.35, 1.35):
            m.prism((sign * 0.8, 0.35, z), 0.35, 0.3, 8, TYRE, axis="x", cap_colour=LAMP_POLE)
    return m


def model_barricade_concrete():
    """A concrete road barrier with a red and white band, 3 m long along x."""
    m = Mesh()
    m.box((0, 0.2, 0), (3.0, 0.4, 0.7), CONCRETE)
    m.box((0, 0.65, 0), (3.0, 0.5, 0.35), CONCRETE)
    for i in range(6):
        m.box((-1.25 + i * 0.5, 0.7, 0), (0.5, 0.2, 0.37), STRIPE_RED if i % 2 == 0 else STRIPE_WHITE,
              faces="zZ")
    return m


def model_barricade_wood():
    """A wooden trestle barricade with a striped plank, 2.5 m long along x."""
    m = Mesh()
    for sign in (-1, 1):
        m.box((sign * 1.1, 0.55, 0), (0.12, 1.1, 0.8), WOOD_DARK)
    for i in range(5):
        m.box((-1.0 + i * 0.5, 0.9, 0), (0.5, 0.3, 0.1), STRIPE_RED if i % 2 == 0 else STRIPE_WHITE)
    m.box((0, 0.4, 0), (2.4, 0.2, 0.1), WOOD)
    return m


def model_crate():
    """A 1 m wooden crate with a darker frame."""
    m = Mesh()
    m.box((0, 0.5, 0), (1.0, 1.0, 1.0), WOOD)
    for y in (0.06, 0.94):
        m.box((0, y, 0), (1.04, 0.12, 1.04), WOOD_DARK)
    for x in (-0.46, 0.46):
        for z in (-0.46, 0.46):
            m.box((x, 0.5, z), (0.12, 1.0, 0.12), WOOD_DARK)
    return m


def model_lamp():
    """A street lamp: a pole with an arm reaching over the road (+x) and a lit head."""
    m = Mesh()
    m.prism((0, 0.2, 0), 0.18, 0.4, 6, LAMP_POLE)
    m.prism((0, 3.0, 0), 0.08, 6.0, 6, LAMP_POLE)
    m.box((0.7, 5.95, 0), (1.4, 0.1, 0.1), LAMP_POLE)
    m.box((1.35, 5.8, 0), (0.5, 0.2, 0.3), LAMP_POLE)
    m.box((1.35, 5.69, 0), (0.4, 0.02, 0.22), LAMP_LIGHT, faces="y")
    return m


BUILDINGS = {
    "BuildingBrick": (12.0, 10.0, rgb("#8c4a3a"), 3, False),
    "BuildingGrey": (12.0, 13.5, rgb("#7f838a"), 4, False),
    "BuildingShop": (12.0, 7.0, rgb("#b59a74"), 2, True),
    "BuildingBlue": (10.0, 9.0, rgb("#5b6c7d"), 3, False),
}
BUILDING_DEPTH = 4.0


def models():
    made = {
        "Street": model_street(),
        "UnderpassDeck": model_deck(),
        "UnderpassPillar": model_pillar(),
        "UnderpassAbutment": model_abutment(),
        "CarRed": model_car(rgb("#9c2b23")),
        "CarBlue": model_car(rgb("#2d4f86")),
        "CarWreck": model_car(rgb("#5a5048")),
        "BarricadeConcrete": model_barricade_concrete(),
        "BarricadeWood": model_barricade_wood(),
        "Crate": model_crate(),
        "StreetLamp": model_lamp(),
    }
    for name, (width, height, colour, floors, shop) in BUILDINGS.items():
        made[name] = model_building(width, height, BUILDING_DEPTH, colour, floors, shop)
    return made


# ----- Scene ----------------------------------------------------------------------------------


def load_template(path):
    """A template file of data/Resources without its comments."""
    text = (ROOT / "data" / path).read_text()
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    text = "\n".join(line for line in text.splitlines() if not line.lstrip().startswith("//"))
    return json.loads(text)


def obj(name, position=None, components=None, children=None, **extra):
    o = {"name": name}
    for key in ("active", "layer", "tag"):
        if key in extra:
            o[key] = extra[key]
    if position is not None:
        o["position"] = [r(v) for v in position]
    if extra.get("yaw"):
        o["rotation"] = {"euler": [0, r(extra["yaw"]), 0]}
    if "model" in extra:
        o["model"] = {"resource": "Models/Level/" + extra["model"]}
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def box_collider(size, centre=(0, 0, 0), trigger=False, material=None):
    """A box collider; `material` names the physics material of its surface (shots into it show and
    sound that surface's impacts), none for trigger volumes."""
    fields = {"m_Size": [r(v) for v in size]}
    if any(centre):
        fields["m_Center"] = [r(v) for v in centre]
    if trigger:
        fields["m_IsTrigger"] = True
    if material:
        fields["m_Material"] = {"resource": "PhysicMaterials/" + material}
    return {"type": "BoxCollider", "fields": fields}


def nav_source(size, centre=(0, 0, 0), walkable=True):
    fields = {"m_Size": [r(v) for v in size]}
    if any(centre):
        fields["m_Center"] = [r(v) for v in centre]
    if not walkable:
        fields["m_Area"] = 1  # "Not Walkable": cuts the floor under and around the prop
    return {"type": "NavMeshSurfaceSource", "fields": fields}


# The surface each prop's model is made of.
MODEL_MATERIALS = {"CarRed": "Metal", "CarBlue": "Metal", "CarWreck": "Metal", "StreetLamp": "Metal",
                   "BarricadeWood": "Wood", "Crate": "Wood"}


def solid(name, model, position, size, centre, layer="Default", yaw=0, walkable=False):
    """A prop that blocks: its model, a box collider of the model's surface (concrete unless listed)
    and the same box cut out of the navigation mesh."""
    material = MODEL_MATERIALS.get(model, "Concrete")
    return obj(name, position, [box_collider(size, centre, material=material), nav_source(size, centre, walkable)],
               layer=layer, model=model, yaw=yaw)


def model_box(mesh):
    """The model's bounding box in engine space (the importer mirrors glTF's x)."""
    lo, hi = mesh.bounds()
    lo, hi = [-hi[0], lo[1], lo[2]], [-lo[0], hi[1], hi[2]]
    size = [hi[i] - lo[i] for i in range(3)]
    centre = [(hi[i] + lo[i]) / 2 for i in range(3)]
    return size, centre


def geometry(meshes):
    children = []
    length = STREET_END - STREET_START
    mid = (STREET_START + STREET_END) / 2
    # The ground: road and pavements as floor, so zombies walk and the player stands on them.
    floor = [obj("Road", (0, -0.5, mid), [box_collider((2 * ROAD, 1.0, length), material="Concrete"), nav_source((2 * ROAD, 1.0, length))],
                 layer="Floor")]
    for side, sign in (("West", -1), ("East", 1)):
        floor.append(obj("Pavement" + side, (sign * (ROAD + WALK) / 2, KERB_HEIGHT - 0.5, mid),
                         [box_collider((WALK - ROAD, 1.0, length), material="Concrete"), nav_source((WALK - ROAD, 1.0, length))],
                         layer="Floor"))
        for i, (south, north) in enumerate(ALLEYS):
            floor.append(obj("Alley%s%d" % (side, i + 1),
                             (sign * (WALK + ALLEY_DEPTH / 2), KERB_HEIGHT - 0.5, (south + north) / 2),
                             [box_collider((ALLEY_DEPTH, 1.0, north - south), material="Concrete"),
                              nav_source((ALLEY_DEPTH, 1.0, north - south))], layer="Floor"))
    children.append(obj("Ground", children=floor))
    children.append(obj("StreetSurface", (0, 0, 0), model="Street"))

    # Building fronts along both sides, leaving the alleys and the bridge's ends open: each stretch
    # between two openings holds buildings of about 11 m, stretched along the street to fill it.
    order = ["BuildingBrick", "BuildingGrey", "BuildingShop", "BuildingBlue"]
    blocks = []
    openings = sorted(list(ALLEYS) + [BRIDGE_Z])
    for side, sign in (("West", -1), ("East", 1)):
        k = 0 if sign < 0 else 2
        south = STREET_START
        for opening_south, opening_north in openings + [(STREET_END, STREET_END)]:
            stretch = opening_south - south
            count = max(1, int(round(stretch / 11.0)))
            for i in range(count):
                name = order[k % len(order)]
                width = stretch / count
                size, centre = model_box(meshes[name])
                block = solid("%s%02d" % (side, len(blocks) + 1), name,
                              (sign * (WALK + BUILDING_DEPTH / 2), 0, south + (i + 0.5) * width),
                              size, centre, yaw=180 if sign < 0 else 0)  # the front towards the street
                block["scale"] = [1, 1, r(width / BUILDINGS[name][0])]
                blocks.append(block)
                k += 1
            south = opening_north
    # Buildings closing the alleys and the street's two ends, their fronts towards the street.
    def closing(name, model, position, yaw, width):
        size, centre = model_box(meshes[model])
        block = solid(name, model, position, size, centre, yaw=yaw)
        block["scale"] = [1, 1, r(width / BUILDINGS[model][0])]
        return block

    for side, sign in (("West", -1), ("East", 1)):
        for i, (south, north) in enumerate(ALLEYS):
            blocks.append(closing("AlleyBack%s%d" % (side, i + 1), "BuildingBlue",
                                  (sign * (WALK + ALLEY_DEPTH + BUILDING_DEPTH / 2), 0, (south + north) / 2),
                                  180 if sign < 0 else 0, north - south + 2.0))
    blocks.append(closing("SouthEnd", "BuildingGrey", (0, 0, STREET_START - BUILDING_DEPTH / 2), 90, 2 * WALK))
    blocks.append(closing("NorthEnd", "BuildingBrick", (0, 0, STREET_END + BUILDING_DEPTH / 2), -90, 2 * WALK))
    children.append(obj("Buildings", children=blocks))

    # The underpass: the deck over the street, its abutments between the buildings and the pillars.
    bridge = []
    size, centre = model_box(meshes["UnderpassDeck"])
    bridge.append(solid("Deck", "UnderpassDeck", (0, BRIDGE_UNDER, sum(BRIDGE_Z) / 2), size, centre))
    size, centre = model_box(meshes["UnderpassAbutment"])
    for side, sign in (("West", -1), ("East", 1)):
        bridge.append(solid("Abutment" + side, "UnderpassAbutment", (sign * (WALK + 2.0), 0, sum(BRIDGE_Z) / 2),
                            size, centre))
    size, centre = model_box(meshes["UnderpassPillar"])
    for side, sign in (("West", -1), ("East", 1)):
        for i, z in enumerate((BRIDGE_Z[0] + 1.5, BRIDGE_Z[1] - 1.5)):
            bridge.append(solid("Pillar%s%d" % (side, i + 1), "UnderpassPillar", (sign * 6.6, KERB_HEIGHT, z),
                                size, centre))
    children.append(obj("Underpass", children=bridge))

    # Cars and barricades: the alleys are closed, the street is narrowed in places.
    props = []

    def place(name, model, position, yaw=0, layer="Default"):
        size, centre = model_box(meshes[model])
        props.append(solid(name, model, position, size, centre, layer=layer, yaw=yaw))

    place("CarAlleyWest1", "CarRed", (-(WALK + 1.2), KERB_HEIGHT, 18.0), yaw=2, layer="Metal")
    place("BarricadeAlleyWest1", "BarricadeWood", (-(WALK + 4.5), KERB_HEIGHT, 18.0), yaw=90)
    place("BarricadeAlleyEast1", "BarricadeConcrete", (WALK + 1.2, KERB_HEIGHT, 17.2), yaw=90)
    place("BarricadeAlleyEast1b", "BarricadeConcrete", (WALK + 1.2, KERB_HEIGHT, 19.0), yaw=90)
    place("CarAlleyEast2", "CarWreck", (WALK + 1.2, KERB_HEIGHT, 52.0), yaw=-4, layer="Metal")
    place("CarAlleyWest2", "CarBlue", (-(WALK + 1.2), KERB_HEIGHT, 52.0), yaw=178, layer="Metal")
    place("BarricadeAlleyWest2", "BarricadeWood", (-(WALK + 4.8), KERB_HEIGHT, 52.0), yaw=90)
    place("CarParked1", "CarBlue", (-3.6, 0, 9.0), yaw=2, layer="Metal")
    place("CarParked2", "CarWreck", (3.5, 0, 14.0), yaw=-12, layer="Metal")
    place("CarParked3", "CarRed", (-3.4, 0, 60.0), yaw=175, layer="Metal")
    place("CarParked4", "CarBlue", (3.7, 0, 42.5), yaw=184, layer="Metal")
    place("BarricadeSouth1", "BarricadeConcrete", (-3.0, 0, -6.5))
    place("BarricadeSouth2", "BarricadeConcrete", (0.2, 0, -6.8), yaw=8)
    place("BarricadeSouth3", "BarricadeConcrete", (3.4, 0, -6.4), yaw=-4)
    place("BarricadeNorth1", "BarricadeWood", (-2.8, 0, 66.5))
    place("BarricadeNorth2", "BarricadeConcrete", (0.4, 0, 66.8), yaw=-6)
    place("CarNorth", "CarWreck", (3.5, 0, 64.5), yaw=70, layer="Metal")
    place("BarricadeUnderpass", "BarricadeWood", (-2.4, 0, 33.5), yaw=25)
    for i, (x, z, yaw) in enumerate(((-6.8, 6.0, 0), (-6.9, 7.1, 20), (6.7, 12.0, 10), (6.6, 27.5, 0),
                                     (-1.5, 11.5, 35), (6.8, 43.0, 15), (-6.7, 57.0, 0), (-6.6, 58.1, 40))):
        place("Crate%d" % (i + 1), "Crate", (x, KERB_HEIGHT if abs(x) > ROAD else 0, z), yaw=yaw)
    children.append(obj("Props", children=props))

    # Street lamps on both pavements.
    lamps = []
    for i, z in enumerate((2.0, 13.0, 25.0, 45.0, 58.0)):
        for side, sign in (("West", -1), ("East", 1)):
            lamps.append(obj("Lamp%s%d" % (side, i + 1), (sign * (ROAD + 0.7), KERB_HEIGHT, z),
                             [box_collider((0.3, 6.0, 0.3), (0, 3.0, 0), material="Metal"),
                              nav_source((0.3, 6.0, 0.3), (0, 3.0, 0), walkable=False)],
                             model="StreetLamp", yaw=180 if sign < 0 else 0))  # the arm over the road
    children.append(obj("Lamps", children=lamps))
    return obj("Geometry", children=children)


PLAYER_SPAWN = (0.0, 0.0, 2.0)
FRONT_MARKERS = [(-3.0, 20.0), (2.5, 22.0), (0.0, 25.0), (-2.0, 27.0), (3.0, 26.0), (-6.5, 23.0), (6.5, 21.0)]
BEHIND_MARKERS = [(-2.5, 44.0), (2.0, 46.0), (0.0, 50.0), (-3.0, 53.0), (3.0, 55.0), (-6.5, 48.0), (6.5, 50.0)]


def markers(points):
    made = []
    for i, (x, z) in enumerate(points):
        y = KERB_HEIGHT if abs(x) > ROAD else 0.0
        made.append(obj("Point%d" % (i + 1), (x, y, z),
                        [{"type": "SpawnPointEnemy", "fields": {"m_CheckVisibility": False}}], yaw=180))
    return made


# The level script: the player's first steps start the kill goal and the spawning; the goal's
# success ends the mission.
KILLS = 8  # zombies to kill, and the spawn limit the objective gives the flow support
ZONE = "Level/_GameZone"
ROOT_PATH = ZONE + "/KillZombies"
VARIANT_PATH = ROOT_PATH + "/GamePlay1"
START_TRIGGER_PATH = ZONE + "/StartTrigger"


def gameplay():
    settings = load_template("Resources/SpawnSettings/KillZombies.json")
    components = [c for c in settings["components"] if c["type"] == "SpawnSettings"]
    components.append({"type": "GameFlowObjective", "fields": {
        "m_Objective": "KillAllZombies", "m_KilledZombies": KILLS, "m_KilledZombiesRandomAdd": 0,
        "m_SpawnExactNumberOfZombies": True, "m_CounterState": "Show", "m_ObjectiveText": 0}})
    variant = obj("GamePlay1", components=components)
    return obj("KillZombies", components=[{"type": "GameFlowSupport", "fields": {"MissionType": "KillZombies"}}],
               children=[variant])


def action(path, component, method, delay=0.0, param=None):
    entry = {"m_Target": {"ref": path}, "m_TargetComponent": {"ref": path, "component": component},
             "m_TargetAction": method}
    if param is not None:
        entry["m_1stParam"] = {"m_Type": "String", "m_Value_String": param}
    if delay:
        entry["m_Delay"] = delay
    return entry


def wiring():
    """The dispatcher's table: who raises what, and which actions follow."""
    return {"m_GameLogicInteractions": [
        {"m_InObject": {"ref": START_TRIGGER_PATH}, "m_Events": [
            {"m_InComponent": {"ref": START_TRIGGER_PATH, "component": "Trigger"}, "m_Event": "On Enter", "m_Actions": [
                # The objective first: it hands its kill count to the flow support as the spawn limit.
                action(VARIANT_PATH, "GameFlowObjective", "Activate"),
                action(ROOT_PATH, "GameFlowSupport", "StartSpawning", 0.1, "normal")]}]},
        {"m_InObject": {"ref": VARIANT_PATH}, "m_Events": [
            {"m_InComponent": {"ref": VARIANT_PATH, "component": "GameFlowObjective"}, "m_Event": "Success",
             "m_Actions": [action(ROOT_PATH, "GameFlowSupport", "EndMissionSuccess", 0.5)]}]},
    ]}


def zone():
    length = STREET_END - STREET_START
    mid = (STREET_START + STREET_END) / 2
    children = [
        obj("PlayerSpawn", PLAYER_SPAWN, [{"type": "SpawnPointPlayer"}]),
        # Around the player's start, so the player is in it from the first frame.
        obj("StartTrigger", (PLAYER_SPAWN[0], 1.5, PLAYER_SPAWN[2]), [
            box_collider((2 * ROAD, 3.0, 6.0), trigger=True),
            {"type": "Trigger", "fields": {"m_Data": [{"m_Name": "On Enter", "m_MaxTriggerCount": 1}]}}],
            layer="Ignore Raycast"),
        obj("SpawnZoneFront", components=[{"type": "SpawnZone"}], children=markers(FRONT_MARKERS)),
        obj("SpawnZoneBehind", components=[{"type": "SpawnZone"}], children=markers(BEHIND_MARKERS)),
        obj("PickupZone", (0, 1.5, mid), [box_collider((2 * WALK, 3.0, length)),
                                         {"type": "PickupAutoCollectZone", "fields": {"m_ActivateWithGZ": False}}],
            layer="Ignore Raycast"),
        obj("Initializer", components=[{"type": "GameFlowInitializer", "fields": {
            "SpawnZones": [{"Zone": {"ref": "Level/_GameZone/SpawnZoneFront", "component": "SpawnZone"}},
                           {"Zone": {"ref": "Level/_GameZone/SpawnZoneBehind", "component": "SpawnZone"}}],
            "PickupZones": [{"Zone": {"ref": "Level/_GameZone/PickupZone", "component": "PickupAutoCollectZone"},
                             "Enabled": False}]}}]),
        gameplay(),
    ]
    # The zone's box is a trigger volume like the others: shots, sight and explosions pass it.
    return obj("_GameZone", (0, 0, 0), [
        {"type": "NESController", "fields": wiring()},
        box_collider((2 * WALK, 8.0, length), (0, 4.0, mid), trigger=True),
        {"type": "GameZone"},
    ], children, layer="Ignore Raycast")


def template_components(path):
    return load_template(path)["components"]


def scene(meshes):
    impacts = lambda *names: [{"resource": "Sounds/Impacts/" + n} for n in names]
    managers = obj("Managers", components=[
        {"type": "GameBlackboard", "fields": {"_GameEvents": {"_Names": ["RESET"], "_States": ["False"]}}},
        {"type": "TimeManager"},
        {"type": "MissionBlackBoard"},
        {"type": "WeaponManager"},
        {"type": "PickupManager"},
        {"type": "CamExplosionFXMgr"},
    ], children=[
        obj("Projectiles", components=[{"type": "AudioSource"}, {"type": "ProjectileManager", "fields": {
            "ProjectileSounds": {"DefaultHits": impacts("Concrete1", "Concrete2"), "MetalHits": impacts("Metal1", "Metal2"),
                                 "BloodHits": impacts("Body1", "Body2"), "WaterHits": impacts("Water1", "Water2")},
            "GrenadeSounds": {"DefaultHits": impacts("Default1", "Default2"), "MetalHits": impacts("Metal1", "Metal2"),
                              "BloodHits": impacts("Body1", "Body2"), "WaterHits": impacts("Water1", "Water2")}}}]),
        obj("SurfaceMaterials", components=template_components("Resources/Effects/SurfaceMaterials.json")),
        obj("CombatEffects", components=template_components("Resources/Effects/CombatEffects.json")),
        obj("BloodFX", components=template_components("Resources/Effects/BloodFX.json")),
        obj("Music", components=[{"type": "AudioSource", "fields": {"m_Loop": True, "m_SpatialBlend": 0}},
                                 {"type": "MusicManager", "fields": {"defaultEvent": {
                                     "m_Name": "default", "m_Clip": {"resource": "Sounds/Music/Underpass"},
                                     "m_FadeOutTime": 0, "m_FadeInTime": 1, "m_Volume": 0.6}}}]),
    ])
    camera = obj("MainCamera", (0, 1.7, 2.0), [
        {"type": "Camera", "fields": {"m_FieldOfView": 60, "m_NearClipPlane": 0.1, "m_FarClipPlane": 200,
                                      "m_ClearFlags": "SolidColor", "m_BackgroundColor": [0.55, 0.6, 0.66, 1]}},
        {"type": "AudioListener"},
        {"type": "AudioListenerBehaviour"},
        {"type": "GameCamera", "fields": {"CameraWorld": {"ref": "MainCamera", "component": "Camera"},
                                          "CameraFPV": {"ref": "MainCamera/WeaponCamera", "component": "Camera"}}},
    ], [obj("WeaponCamera", active=False, components=[
        {"type": "Camera", "fields": {"m_FieldOfView": 50, "m_NearClipPlane": 0.05, "m_FarClipPlane": 10,
                                      "m_ClearFlags": "Depth", "m_Depth": 1}}])], tag="MainCamera")
    mission = obj("Mission", components=[
        {"type": "AudioSource"},
        {"type": "Mission", "fields": {
            "GameZones": [{"ref": "Level/_GameZone", "component": "GameZone"}],
            "m_MissionSuccessSound": {"resource": "Sounds/Music/MissionSuccess"},
            "m_MissionFailedSound": {"resource": "Sounds/Music/MissionFailed"},
            "ExplosionCache": {"Definition": [
                {"m_Prefab": {"resource": "Weapons/Explosions/VomitRed"}, "m_InitialCacheSize": 3},
                {"m_Prefab": {"resource": "Weapons/Explosions/VomitGreen"}, "m_InitialCacheSize": 3}] + [
                {"m_Prefab": {"resource": blast}, "m_InitialCacheSize": size} for blast, size in GADGET_BLASTS]}}},
    ])
    level = obj("Level", children=[zone(), mission])
    return {"objects": [managers, camera, level, geometry(meshes)]}


HEADER = ("// The grey-box level \"underpass\": a street with pavements and building fronts, passing under a\n"
          "// road bridge; alleys closed by cars and barricades; the kill-zombies variant \"GamePlay1\".\n"
          "// Written by tools/levelgen/levelgen.py; edit the generator, not this file.\n")


def level_outputs(meshes):
    files = {}
    for name, mesh in sorted(meshes.items()):
        files["%s/%s.glb" % (MODEL_DIR, name)] = glb(name, mesh)
    files["Scenes/underpass.json"] = (HEADER + json.dumps(scene(meshes), indent=1) + "\n").encode()
    return files


# ----- The arena "underpass_arena" ---------------------------------------------------------------
# The same street, played as an arena: endless waves of 25 zombies from the spawn zone ahead, led by
# an ArenaDirector whose object the level script switches on when the player takes the first steps,
# then opening the spawn zones (the city sets the arena gameplay before it loads the level). Two
# spawn settings, used in turn: slow walkers first, then a faster mix. Two buy stations stand on the pavements near the start: a
# health station on the left and an ammunition station on the right, each in its own trigger zone.
ARENA_ZONE = "Level/_GameZone"
ARENA_PATH = ARENA_ZONE + "/Arena"
ARENA_SETTINGS = [
    {"probability": ["VeryHigh", "High", "None", "None", "None", "None", "None", "None", "None"]},
    {"probability": ["High", "High", "Medium", "None", "Low", "None", "None", "None", "None"]},
]
STATION_ZONE = (3.0, 3.0, 3.0)  # metres: the trigger box about a station
STATIONS = [  # name, type, position, price in money bags, cooldown in waves
    ("HealthStation", "RestoreHealth", (-4.0, KERB_HEIGHT, 6.0), 2, 1),
    ("AmmoStation", "RefillAmmo", (4.0, KERB_HEIGHT, 6.0), 2, 1),
]


def buy_station(name, kind, position, bags, waves):
    return obj(name, position, [
        box_collider(STATION_ZONE, (0, 1.5, 0), trigger=True),
        {"type": "IngameBuy", "fields": {"m_Type": kind, "m_BaseCostInMoneyBags": bags,
                                         "m_WavesToEnableFirstTime": 0, "m_ColldownWaves": waves,
                                         "m_Enabled": True}},
    ], [obj("Crate", (0, 0, 0), model="Crate")], layer="Ignore Raycast")


def arena_wiring():
    return {"m_GameLogicInteractions": [
        {"m_InObject": {"ref": START_TRIGGER_PATH}, "m_Events": [
            {"m_InComponent": {"ref": START_TRIGGER_PATH, "component": "Trigger"}, "m_Event": "On Enter", "m_Actions": [
                # The director first (it makes the spawn manager), then the spawn zone ahead opens to
                # it: the waves come down the street from beyond the bridge.
                dict(action(ARENA_PATH, "NesSceneObjectUtils", "Enable"),
                     m_1stParam={"m_Type": "Bool", "m_Value_Bool": True}),
                action(ARENA_ZONE + "/SpawnZoneFront", "SpawnZone", "Enable", 0.1)]}]},
    ]}


def arena_zone():
    made = zone()
    made["components"][0] = {"type": "NESController", "fields": arena_wiring()}
    children = [c for c in made["children"] if c["name"] != "KillZombies"]
    children.append(obj("Arena", components=[
        {"type": "NesSceneObjectUtils"},
        {"type": "SpawnSettings", "fields": {"useBoss": False, "settings": ARENA_SETTINGS}},
        {"type": "ArenaDirector"},
    ], active=False))
    children += [buy_station(*station) for station in STATIONS]
    made["children"] = children
    return made


def arena_scene(meshes):
    made = scene(meshes)
    for o in made["objects"]:
        if o["name"] == "Level":
            o["children"] = [arena_zone() if c["name"] == "_GameZone" else c for c in o["children"]]
    return made


ARENA_HEADER = ("// The grey-box arena \"underpass_arena\": the underpass street played as endless waves led by an\n"
                "// ArenaDirector (two spawn settings), with a health and an ammunition buy station near the start.\n"
                "// Written by tools/levelgen/levelgen.py; edit the generator, not this file.\n")


def arena_outputs(meshes):
    return {"Scenes/underpass_arena.json": (ARENA_HEADER + json.dumps(arena_scene(meshes), indent=1) + "\n").encode()}


# ----- The city ---------------------------------------------------------------------------------
# The city's files: the mission tables here; the scene, its models, the site icon templates and the
# picture templates in city.py.

# The shipped levels: scene name, the scene's objects, and the first story chapter from which
# templates without a level list may use the level.
# The alley plays its own variant ("GamePlay1_kill"), not the street's "GamePlay1" that the open
# templates (those without a level list) play, and the mall plays another mission type (time
# defence): both are listed from a chapter past the last, so only the templates that name them
# (OWN_LEVEL_TEMPLATES) send the player there.
PAST_THE_LAST_CHAPTER = 6
SHIPPED_LEVELS = [("underpass", scene, 1),
                  (ulicka.SCENE, lambda meshes: ulicka.scene(sys.modules[__name__], ulicka_meshes(meshes)),
                   PAST_THE_LAST_CHAPTER),
                  (mall.SCENE, lambda meshes: mall.scene(sys.modules[__name__], meshes), PAST_THE_LAST_CHAPTER)]
# Generated missions (story bound "None") on a level's own variant: level, chapters. The mall's time
# defence takes the generated texts of its mission type (Texts_CityMap.*, 1052000 on).
OWN_LEVEL_TEMPLATES = [(ulicka.SCENE, (2, 3, 5)), (mall.SCENE, (3, 5))]


def ulicka_meshes(meshes):
    """The street's models with the alley's own."""
    every = dict(meshes)
    every.update(ulicka.models(sys.modules[__name__]))
    return every


# The first part of a level's preview names, where it is not the level's name capitalised.
PREVIEW_NAMES = {ulicka.SCENE: "Ulicka"}

# Preview pictures per level (names only; the pictures are drawn by the atlas generator).
PREVIEWS_PER_LEVEL = 2

# Text ids of the templates and chapters; the texts are in data/Resources/Texts/Texts_CityMap.*
# (4010001-4010005 are the site icons' labels and captions).
OWN_TEXTS = {"m_Caption": 4010101, "m_Objective": 4010102, "m_Description": 4010103,
             "m_Success": 4010104, "m_Fail": 4010105}
CHAPTER_TEXT_BASE = 4011000  # + 10 x chapter: caption; + 1 the page; + 2 the objective; + 3 the debriefing
# Further briefing pages of a chapter (after + 1): + 4, + 5, ...
CHAPTER_EXTRA_PAGES = {1: 2}
# The portrait of each chapter's pages (a sprite of images/t_dialogportraits) and of its debriefing.
CHAPTER_PORTRAITS = {1: ("Commander", "Commander"), 2: ("Scout", "Scout"), 3: ("Doctor", "Commander"), 5: ("Commander", "")}


def mission_variants(objects):
    """(mission type, subtype) of every flow-support object of a level: the object's type and the
    names of its children, the variants the level activates by subtype."""
    found = []

    def walk(node):
        for component in node.get("components", []):
            if component["type"] == "GameFlowSupport":
                kind = component.get("fields", {}).get("MissionType", "KillZombies")
                for child in node.get("children", []):
                    found.append((kind, child["name"]))
        for child in node.get("children", []):
            walk(child)

    for node in objects["objects"]:
        walk(node)
    return found


def city_levels(meshes):
    """The level table and the variants each shipped level plays."""
    table, variants = [], {}
    for name, make, since in SHIPPED_LEVELS:
        previews = ["%s%d" % (PREVIEW_NAMES.get(name, name.capitalize()), i + 1) for i in range(PREVIEWS_PER_LEVEL)]
        table.append({"level": name, "sinceStoryId": since, "preview": previews})
        variants[name] = mission_variants(make(meshes))
    return table, variants


def city_gameplay_data(meshes):
    levels, variants = city_levels(meshes)
    level = levels[0]["level"]
    kind, subtype = variants[level][0]
    missions = []

    def mission(story_id, bound, unique=False, named=True, texts=None, difficulty="Normal", bonus="None", slot=""):
        record = {"storyId": story_id, "missionType": kind, "missionSubtype": subtype,
                  "storyBound": bound, "unique": unique, "levels": [level] if named else [],
                  "texts": texts or [], "difficulty": difficulty, "specialBonus": bonus,
                  "m_UID": len(missions) + 1}
        if slot:
            record["specialSlot"] = slot
        missions.append(record)

    # Chapters 1 to 3: three story missions each, offered once; generated missions of the chapter;
    # a Dependent mission once the story missions are done while the chapter waits for a rank.
    chapter_story = {1: ("Easy", "Normal", "Normal"), 2: ("Normal", "Normal", "Hard"), 3: ("Normal", "Hard", "Hard")}
    chapter_bonus = {1: "SecondMission", 2: "Bunker", 3: "Scientist"}
    for chapter, difficulties in chapter_story.items():
        for i, difficulty in enumerate(difficulties):
            # The second story mission of chapter 2 asks for the harbour's quay.
            mission(chapter, "Story", unique=True, difficulty=difficulty,
                    texts=[OWN_TEXTS] if chapter == 1 and i == 0 else None,
                    bonus=chapter_bonus[chapter] if i == len(difficulties) - 1 else "None",
                    slot=city.HARBOUR if chapter == 2 and i == 1 else "")
        mission(chapter, "None", named=False)
        mission(chapter, "Dependent")
    # Chapter 5, the last, is endless: generated missions only.
    mission(5, "None", named=False)
    mission(5, "None")
    # The bonus mission after the daily reward, from chapter 2 on.
    mission(2, "DailyReward", bonus="DailyRewardMission")
    # Generated missions on the levels that play their own variant.
    for own, chapters in OWN_LEVEL_TEMPLATES:
        own_kind, own_subtype = variants[own][0]
        for chapter in chapters:
            missions.append({"storyId": chapter, "missionType": own_kind, "missionSubtype": own_subtype,
                             "storyBound": "None", "unique": False, "levels": [own], "texts": [],
                             "difficulty": "Normal", "specialBonus": "None", "m_UID": len(missions) + 1})

    chapters = []
    for chapter, required, rank in ((1, 3, 2), (2, 3, 4), (3, 3, 6), (5, 0, 0)):
        base = CHAPTER_TEXT_BASE + 10 * chapter
        story_picture, debrief_picture = CHAPTER_PORTRAITS[chapter]
        record = {"id": chapter, "storyCaption": base, "storyPages": [base + 1] + [base + 4 + i for i in range(CHAPTER_EXTRA_PAGES.get(chapter, 0))], "storyPicture": story_picture,
                  "objectiveText": base + 2 if required else 0, "missionsRequired": required,
                  "rankToProgress": rank, "m_UID": len(chapters) + 1}
        if required:  # the endless chapter is never debriefed
            record["debriefPages"] = [base + 3]
            record["debriefPicture"] = debrief_picture
        chapters.append(record)

    return {"name": "CityGameplayData", "components": [
        {"type": "MissionFlowData", "fields": {"m_Data": missions, "m_UIDGenerator": len(missions) + 1}},
        {"type": "MissionGraphicData", "fields": {"m_Data": levels}},
        {"type": "StoryFlowData", "fields": {"m_Data": chapters, "m_UIDGenerator": len(chapters) + 1}},
    ]}


CITY_HEADER = ("// The city's mission tables: the mission templates, the levels with their preview pictures and\n"
               "// the story chapters (1, 2, 3 and the endless 5). Every template plays a variant of a shipped\n"
               "// level; the texts they name are in Texts/Texts_CityMap.*.\n"
               "// Written by tools/levelgen/levelgen.py; edit the generator, not this file.\n")


def city_outputs(meshes, data_dir):
    data = city_gameplay_data(meshes)
    files = {"Resources/City/CityGameplayData.json": (CITY_HEADER + json.dumps(data, indent=1) + "\n").encode()}
    tables = {c["type"]: c["fields"]["m_Data"] for c in data["components"]}
    previews = sorted({p for level in tables["MissionGraphicData"] for p in level["preview"]})
    portraits = sorted({story[k] for story in tables["StoryFlowData"] for k in ("storyPicture", "debriefPicture")
                        if story.get(k)})
    files.update(city.outputs(sys.modules[__name__], data_dir, previews, portraits))
    return files


def outputs(data_dir, city_only=False):
    meshes = models()
    files = {} if city_only else level_outputs(meshes)
    if not city_only:
        files.update(arena_outputs(meshes))
        files.update(ulicka.outputs(sys.modules[__name__], meshes))
        files.update(mall.outputs(sys.modules[__name__], meshes))
    files.update(city_outputs(meshes, data_dir))
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true", help="compare with the files under --out, write nothing")
    parser.add_argument("--out", default=str(ROOT / "data"), help="the data folder (default: the repository's)")
    parser.add_argument("--city", action="store_true", help="only the city's files")
    args = parser.parse_args()
    out = pathlib.Path(args.out)
    differing = []
    for path, data in outputs(out, args.city).items():
        target = out / path
        if args.check:
            if not target.exists() or target.read_bytes() != data:
                differing.append(path)
        else:
            target.parent.mkdir(parents=True, exist_ok=True)
            if not target.exists() or target.read_bytes() != data:
                target.write_bytes(data)
    if differing:
        for path in differing:
            print("levelgen: %s differs from what the generator writes" % path, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

"""The grey-box level "mall": a two-storey shopping hall held out against zombies for 90 seconds.

Engine frame: +y up, the hall runs along +z from the south entrance (z = 0) to the north wall
(z = HALL_END), x from -HALL_HALF to +HALL_HALF. A gallery runs along both long walls at the upper
storey (its floor GALLERY_Y up), carried by a row of pillars on each side; shop fronts line both
storeys. Ceiling lamps hang over the middle aisle, each with a glow point; one more lamp hangs low
behind the kiosk's back wall at the north end, where the wall hides its glow from the aisle. Water
leaks from a cracked pipe in the ceiling into the fountain in the middle of the hall: standing in the
fountain's splash puts water drops on the screen. A broken electrical cabinet on the east wall
throws sparks (lightning), a neon sign pulses over a shop, and red barrels stand about, waiting for
a shot. The player starts at the south end facing north; zombies come out of the shops and from
behind the kiosk.

The mission: root "TimeDefense", variant "GamePlay2_def": a timer of 90 s, started with the spawning
when the player takes the first steps; its success ends the mission.

Written by tools/levelgen/levelgen.py (which calls `outputs` here); the output depends only on this
file, levelgen.py and the templates they copy.
"""

import json

MODEL_DIR = "Resources/Models/Mall"
SCENE = "mall"

HALL_HALF = 10.0     # metres, half the hall's width
HALL_END = 44.0      # metres, the north wall's inner face
HALL_HEIGHT = 8.0    # metres, floor to ceiling
WALL = 0.4           # metres, wall thickness
GALLERY_Y = 4.0      # metres, the upper storey's floor
GALLERY_DEPTH = 3.0  # metres, from the wall to the balustrade
SLAB = 0.3           # metres, the gallery floor's thickness
PILLAR_X = HALL_HALF - GALLERY_DEPTH - 0.3
PILLAR_ZS = (6.0, 14.0, 22.0, 30.0, 38.0)
SHOP_WIDTH = 6.0     # metres, one shop front
SHOP_HEIGHT = 3.4    # metres
SHOP_ZS = (4.0, 12.0, 20.0, 28.0, 36.0)  # shop front centres on both walls, both storeys
FOUNTAIN = (0.0, 0.0, 18.0)
FOUNTAIN_RADIUS = 1.8
LAMP_ZS = (6.0, 16.0, 26.0, 36.0)  # ceiling lamps over the aisle
LAMP_Y = 7.2
KIOSK_Z = 33.0       # the kiosk's back wall (south face), across the aisle's north end
KIOSK_HALF = 3.5     # metres, half its width
KIOSK_HEIGHT = 3.2   # metres
HIDDEN_LAMP = (0.0, 2.4, 36.2)  # behind the kiosk's back wall (outside it), lower than its top
CABINET = (HALL_HALF - 0.35, 0.0, 9.0)
NEON = (-(HALL_HALF - 0.15), 3.75, 20.0)
BARRELS = ((-5.5, 10.0), (5.0, 24.5), (-2.8, 30.0))
PLAYER_SPAWN = (0.0, 0.0, 3.0)
SHOP_MARKERS = [(-7.6, 12.0), (7.6, 20.0), (-7.6, 28.0), (7.6, 36.0), (-7.6, 36.0), (7.6, 12.0)]
BACK_MARKERS = [(-2.0, 39.0), (2.0, 40.0), (0.0, 42.0), (-5.0, 41.0), (5.0, 41.0)]
TIMER_SECONDS = 90

ZONE = "Level/_GameZone"
ROOT_PATH = ZONE + "/TimeDefense"
VARIANT_PATH = ROOT_PATH + "/GamePlay2_def"
START_TRIGGER_PATH = ZONE + "/StartTrigger"


def colours(lg):
    c = lg.rgb
    return {
        "tile": c("#c9c3b6"), "tile_dark": c("#a8a196"), "wall": c("#d9d4c7"), "wall_low": c("#8d867a"),
        "ceiling": c("#b8b4ac"), "slab": c("#9b968d"), "rail": c("#4f565e"), "glass": c("#4b6a7c"),
        "frame": c("#3b3f44"), "pillar": c("#bdb7aa"), "pillar_foot": c("#6f6a62"), "lamp": c("#50545a"),
        "light": c("#fff4c4"), "stone": c("#8a8f94"), "water": c("#3f7fa6"), "pipe": c("#6b5a4a"),
        "stain": c("#5c5548"), "cabinet": c("#6d7a6a"), "cabinet_dark": c("#1e2220"), "wire": c("#b08b2a"),
        "neon": c("#ff3fa8"), "neon_back": c("#2a1b2a"), "barrel": c("#a3271d"), "barrel_band": c("#d9c04a"),
        "kiosk": c("#7a5a3c"), "kiosk_top": c("#5a412b"),
        "signs": [c("#b33a2e"), c("#2f7f7a"), c("#d1a33a"), c("#4a5fa8"), c("#6f9a3a")],
    }


# ----- Models -----------------------------------------------------------------------------------


def model_floor(lg, k):
    """The hall's floor, tiles of 2 m in two shades, top at y = 0."""
    m = lg.Mesh()
    tile = 2.0
    nx, nz = int(2 * HALL_HALF / tile), int(HALL_END / tile)
    for i in range(nx):
        for j in range(nz):
            x0, z0 = -HALL_HALF + i * tile, j * tile
            colour = k["tile"] if (i + j) % 2 == 0 else k["tile_dark"]
            m.quad([(x0, 0, z0), (x0 + tile, 0, z0), (x0 + tile, 0, z0 + tile), (x0, 0, z0 + tile)], (0, 1, 0), colour)
    return m


def model_shell(lg, k):
    """Walls and ceiling, seen from inside: a darker band low on the walls, the entrance's glass doors."""
    m = lg.Mesh()
    h, e, H = HALL_HALF, HALL_END, HALL_HEIGHT
    for sign in (-1, 1):  # the long walls
        x = sign * (h + WALL / 2)
        m.box((x, H / 2, e / 2), (WALL, H, e + 2 * WALL), k["wall"])
        m.box((x - sign * (WALL / 2 + 0.01), 0.4, e / 2), (0.02, 0.8, e), k["wall_low"])
    m.box((0, H / 2, e + WALL / 2), (2 * h + 2 * WALL, H, WALL), k["wall"])  # north
    # South: the entrance, glass doors between two wall pieces and a lintel.
    m.box((-(h + 3.0) / 2 - 0.0, H / 2, -WALL / 2), (h - 3.0 + WALL, H, WALL), k["wall"])
    m.box(((h + 3.0) / 2, H / 2, -WALL / 2), (h - 3.0 + WALL, H, WALL), k["wall"])
    m.box((0, (3.0 + H) / 2, -WALL / 2), (6.0, H - 3.0, WALL), k["wall"])
    m.box((0, 1.5, -WALL / 2), (6.0, 3.0, 0.06), k["glass"])
    for x in (-3.0, 0.0, 3.0):
        m.box((x, 1.5, -WALL / 2), (0.12, 3.0, 0.12), k["frame"])
    m.box((0, H + 0.15, e / 2), (2 * h + 2 * WALL, 0.3, e + 2 * WALL), k["ceiling"])
    return m


def model_gallery(lg, k):
    """The upper storey along one long wall (the west one; the east one is turned): its floor slab,
    the balustrade along its edge, and a strip of glass in the rail. Model x is engine -x (the importer
    mirrors it), so the west side is built at +x."""
    m = lg.Mesh()
    x_edge = HALL_HALF - GALLERY_DEPTH
    m.box(((HALL_HALF - GALLERY_DEPTH / 2), GALLERY_Y - SLAB / 2, HALL_END / 2), (GALLERY_DEPTH, SLAB, HALL_END), k["slab"])
    m.box((x_edge, GALLERY_Y + 1.0, HALL_END / 2), (0.08, 0.08, HALL_END), k["rail"])
    m.box((x_edge, GALLERY_Y + 0.5, HALL_END / 2), (0.04, 0.9, HALL_END), k["glass"])
    for i in range(int(HALL_END / 2) + 1):
        m.box((x_edge, GALLERY_Y + 0.5, i * 2.0), (0.06, 1.0, 0.06), k["rail"])
    return m


def model_shop_front(lg, k, sign_colour):
    """A shop front of SHOP_WIDTH in the x-y plane facing +z: frame, two windows, a dark doorway and the
    sign band above."""
    m = lg.Mesh()
    w, hgt = SHOP_WIDTH, SHOP_HEIGHT
    m.box((0, hgt - 0.35, 0), (w, 0.7, 0.2), sign_colour)
    m.box((0, hgt - 0.35, 0.11), (w * 0.6, 0.3, 0.02), k["light"], faces="Z")
    for x in (-w / 2 + 0.1, w / 2 - 0.1, -0.8, 0.8):
        m.box((x, (hgt - 0.7) / 2, 0), (0.2, hgt - 0.7, 0.2), k["frame"])
    for x in (-(w / 4 + 0.45), w / 4 + 0.45):
        m.box((x, 1.35, -0.02), (w / 2 - 1.1, 2.3, 0.05), k["glass"])
        m.box((x, 0.1, 0), (w / 2 - 1.1, 0.2, 0.2), k["frame"])
    m.box((0, 1.35, -0.1), (1.4, 2.7, 0.02), k["frame"], faces="Z")  # the doorway's darkness
    return m


def model_pillar(lg, k):
    m = lg.Mesh()
    m.box((0, HALL_HEIGHT / 2, 0), (0.6, HALL_HEIGHT, 0.6), k["pillar"])
    m.box((0, 0.3, 0), (0.75, 0.6, 0.75), k["pillar_foot"])
    m.box((0, GALLERY_Y - 0.2, 0), (0.8, 0.4, 0.8), k["pillar_foot"])
    return m


def model_ceiling_lamp(lg, k):
    """A lamp hanging 0.8 m from the ceiling on two rods: a housing with a lit underside. Origin at the
    light."""
    m = lg.Mesh()
    m.box((0, 0.08, 0), (1.4, 0.16, 0.5), k["lamp"], faces="xXYzZ")
    m.box((0, 0.0, 0), (1.3, 0.01, 0.42), k["light"], faces="y")
    for x in (-0.5, 0.5):
        m.box((x, 0.5, 0), (0.03, 0.8, 0.03), k["lamp"])
    return m


def model_low_lamp(lg, k):
    """The lamp behind the kiosk: a shade on a stand, the light at the origin."""
    m = lg.Mesh()
    m.prism((0, -HIDDEN_LAMP[1] / 2, 0), 0.05, HIDDEN_LAMP[1], 6, k["lamp"])
    m.prism((0, 0.1, 0), 0.3, 0.25, 8, k["lamp"])
    m.box((0, -0.03, 0), (0.4, 0.02, 0.4), k["light"], faces="y")
    return m


def model_kiosk(lg, k):
    """A kiosk across the aisle's north end: its back wall (the south face at z = 0) and a counter
    behind it."""
    m = lg.Mesh()
    m.box((0, KIOSK_HEIGHT / 2, 0.15), (2 * KIOSK_HALF, KIOSK_HEIGHT, 0.3), k["kiosk"])
    m.box((0, KIOSK_HEIGHT + 0.05, 0.15), (2 * KIOSK_HALF + 0.2, 0.1, 0.5), k["kiosk_top"])
    m.box((0, 0.55, 1.6), (2 * KIOSK_HALF - 1.0, 1.1, 0.6), k["kiosk_top"])
    return m


def model_fountain(lg, k):
    """A round basin of FOUNTAIN_RADIUS with water in it and a pedestal in the middle."""
    m = lg.Mesh()
    m.prism((0, 0.25, 0), FOUNTAIN_RADIUS, 0.5, 12, k["stone"])
    m.prism((0, 0.42, 0), FOUNTAIN_RADIUS - 0.2, 0.02, 12, k["water"])
    m.prism((0, 0.8, 0), 0.25, 1.6, 8, k["stone"])
    m.prism((0, 1.65, 0), 0.6, 0.1, 10, k["stone"])
    return m


def model_leak(lg, k):
    """The cracked pipe under the ceiling over the fountain and the damp stain around the crack."""
    m = lg.Mesh()
    m.prism((0, 0, 0), 0.12, 2 * HALL_HALF, 8, k["pipe"], axis="x")
    m.box((0, 0.13, 0), (2.4, 0.01, 2.4), k["stain"], faces="y")
    m.box((0, -0.2, 0), (0.05, 0.25, 0.05), k["water"])
    return m


def model_cabinet(lg, k):
    """A broken electrical cabinet against a wall, its open front towards engine -x (model +x, which the
    importer mirrors): the door hangs open, the dark inside shows its wires."""
    m = lg.Mesh()
    m.box((0, 0.95, 0), (0.5, 1.9, 1.2), k["cabinet"], faces="xyYzZ")
    m.box((0.24, 0.95, 0), (0.02, 1.7, 1.0), k["cabinet_dark"], faces="X")
    m.box((0.55, 0.95, 0.75), (0.6, 1.8, 0.04), k["cabinet"])  # the door, swung open
    for i, y in enumerate((0.5, 0.9, 1.3)):
        m.box((0.26, y, -0.2 + 0.2 * i), (0.02, 0.04, 0.6), k["wire"])
    return m


def model_neon(lg, k):
    """A neon sign on a wall facing engine +x (model -x): a dark board with bright tubes."""
    m = lg.Mesh()
    m.box((0, 0, 0), (0.1, 0.8, 2.6), k["neon_back"])
    for z in (-0.9, -0.3, 0.3, 0.9):
        m.box((-0.07, 0, z), (0.04, 0.5, 0.08), k["neon"])
    m.box((-0.07, 0.28, 0), (0.04, 0.06, 2.2), k["neon"])
    m.box((-0.07, -0.28, 0), (0.04, 0.06, 2.2), k["neon"])
    return m


def model_barrel(lg, k):
    m = lg.Mesh()
    m.prism((0, 0.45, 0), 0.3, 0.9, 10, k["barrel"])
    for y in (0.2, 0.7):
        m.prism((0, y, 0), 0.31, 0.06, 10, k["barrel_band"])
    return m


def model_barrel_debris(lg, k):
    m = lg.Mesh()
    m.box((0.1, 0.05, 0.0), (0.4, 0.1, 0.3), k["barrel"])
    m.box((-0.25, 0.04, 0.2), (0.3, 0.08, 0.2), k["barrel"])
    m.box((0.0, 0.03, -0.3), (0.25, 0.06, 0.25), k["barrel_band"])
    return m


def mall_models(lg):
    k = colours(lg)
    made = {
        "MallFloor": model_floor(lg, k),
        "MallShell": model_shell(lg, k),
        "MallGallery": model_gallery(lg, k),
        "MallPillar": model_pillar(lg, k),
        "MallCeilingLamp": model_ceiling_lamp(lg, k),
        "MallLowLamp": model_low_lamp(lg, k),
        "MallKiosk": model_kiosk(lg, k),
        "MallFountain": model_fountain(lg, k),
        "MallLeak": model_leak(lg, k),
        "MallCabinet": model_cabinet(lg, k),
        "MallNeonSign": model_neon(lg, k),
        "MallBarrel": model_barrel(lg, k),
        "MallBarrelDebris": model_barrel_debris(lg, k),
    }
    for i, colour in enumerate(k["signs"]):
        made["MallShopFront%d" % (i + 1)] = model_shop_front(lg, k, colour)
    return made


# ----- Scene ------------------------------------------------------------------------------------


def model_ref(name):
    return {"resource": "Models/Mall/" + name}


def mobj(lg, name, position, model=None, components=None, children=None, yaw=0, **extra):
    o = lg.obj(name, position, components, children, yaw=yaw, **extra)
    if model:
        o["model"] = model_ref(model)
    return o


def msolid(lg, name, model, position, size, centre, material="Concrete", layer="Default", yaw=0, walkable=False):
    return mobj(lg, name, position, model, [lg.box_collider(size, centre, material=material),
                                            lg.nav_source(size, centre, walkable)], yaw=yaw, layer=layer)


def geometry(lg):
    h, e, H = HALL_HALF, HALL_END, HALL_HEIGHT
    children = []
    children.append(mobj(lg, "Floor", (0, 0, 0), "MallFloor", [
        lg.box_collider((2 * h, 1.0, e), (0, -0.5, e / 2), material="Concrete"),
        lg.nav_source((2 * h, 1.0, e), (0, -0.5, e / 2))], layer="Floor"))
    # The walls block and cut the navigation mesh; the ceiling only blocks.
    shell = [lg.box_collider((WALL, H, e + 2 * WALL), (-(h + WALL / 2), H / 2, e / 2), material="Concrete"),
             lg.box_collider((WALL, H, e + 2 * WALL), (h + WALL / 2, H / 2, e / 2), material="Concrete"),
             lg.box_collider((2 * h + 2 * WALL, H, WALL), (0, H / 2, e + WALL / 2), material="Concrete"),
             lg.box_collider((2 * h + 2 * WALL, H, WALL), (0, H / 2, -WALL / 2), material="Concrete"),
             lg.box_collider((2 * h + 2 * WALL, 0.3, e + 2 * WALL), (0, H + 0.15, e / 2), material="Concrete")]
    children.append(mobj(lg, "Shell", (0, 0, 0), "MallShell", shell))
    # The galleries: their slabs and balustrades block shots and sight.
    galleries = []
    # The model is the west gallery; the east one is the same turned about the hall's middle, so both
    # keep the west one's collider in their own frame.
    local = (-(h - GALLERY_DEPTH / 2), GALLERY_Y - SLAB / 2 + 0.55, e / 2)
    for side, position, yaw in (("West", (0, 0, 0), 0), ("East", (0, 0, e), 180)):
        galleries.append(mobj(lg, "Gallery" + side, position, "MallGallery", [
            lg.box_collider((GALLERY_DEPTH, SLAB + 1.1, e), local, material="Concrete")], yaw=yaw))
    children.append(lg.obj("Galleries", children=galleries))

    pillars = []
    for side, sign in (("West", -1), ("East", 1)):
        for i, z in enumerate(PILLAR_ZS):
            pillars.append(msolid(lg, "Pillar%s%d" % (side, i + 1), "MallPillar", (sign * PILLAR_X, 0, z),
                                  (0.75, H, 0.75), (0, H / 2, 0)))
    children.append(lg.obj("Pillars", children=pillars))

    shops = []
    n = 0
    for storey, y in (("Ground", 0.0), ("Upper", GALLERY_Y)):
        for side, sign in (("West", -1), ("East", 1)):
            for i, z in enumerate(SHOP_ZS):
                model = "MallShopFront%d" % (n % 5 + 1)
                n += 1
                # The front faces +z in its model; turned to face the aisle.
                shops.append(mobj(lg, "Shop%s%s%d" % (storey, side, i + 1), (sign * (h - 0.1), y, z), model,
                                  yaw=90 if sign < 0 else -90))
    children.append(lg.obj("ShopFronts", children=shops))

    lamps = []
    for i, z in enumerate(LAMP_ZS):
        # Each lamp's light falls forward and down towards the entrance: it glows for a player
        # coming up the aisle.
        lamps.append(mobj(lg, "CeilingLamp%d" % (i + 1), (0, LAMP_Y, z), "MallCeilingLamp",
                          children=[glow(lg, "Glow", (0, -0.05, 0), 2.0, facing=(45, 180, 0))]))
    # Seen from the aisle, the kiosk's back wall stands between the camera and this one. Its light faces
    # the aisle, so only the wall keeps it from glowing there.
    lamps.append(mobj(lg, "LampBehindKiosk", HIDDEN_LAMP, "MallLowLamp",
                      children=[glow(lg, "Glow", (0, -0.05, 0), 1.5, cone=150, facing=(0, 180, 0))]))
    children.append(lg.obj("Lamps", children=lamps))

    children.append(msolid(lg, "Kiosk", "MallKiosk", (0, 0, KIOSK_Z), (2 * KIOSK_HALF + 0.2, KIOSK_HEIGHT, 2.2),
                           (0, KIOSK_HEIGHT / 2, 1.1), material="Wood"))

    fx, fy, fz = FOUNTAIN
    children.append(mobj(lg, "Fountain", FOUNTAIN, "MallFountain", [
        lg.box_collider((2 * FOUNTAIN_RADIUS, 0.5, 2 * FOUNTAIN_RADIUS), (0, 0.25, 0), material="Concrete"),
        lg.nav_source((2 * FOUNTAIN_RADIUS, 0.5, 2 * FOUNTAIN_RADIUS), (0, 0.25, 0), walkable=False)], children=[
        # The water: shots into it splash.
        lg.obj("Water", (0, 0.42, 0), [lg.box_collider((2 * FOUNTAIN_RADIUS - 0.4, 0.1, 2 * FOUNTAIN_RADIUS - 0.4),
                                                       trigger=True), {"type": "FluidSurface"}], layer="Ignore Raycast"),
    ]))
    children.append(mobj(lg, "Leak", (fx, H - 0.25, fz), "MallLeak"))
    # Where the leak splashes: the fountain's rim and around it, the player's head height.
    children.append(lg.obj("LeakSplash", (fx, 1.5, fz), [
        lg.box_collider((2 * FOUNTAIN_RADIUS + 2.0, 3.0, 2 * FOUNTAIN_RADIUS + 2.0), trigger=True),
        {"type": "TriggerWaterDrops", "fields": {"m_NumDropsPerSecond": 10}}], layer="Ignore Raycast"))

    children.append(mobj(lg, "BrokenCabinet", CABINET, "MallCabinet", [
        lg.box_collider((0.5, 1.9, 1.2), (0, 0.95, 0), material="Metal"),
        lg.nav_source((0.5, 1.9, 1.2), (0, 0.95, 0), walkable=False)], children=[
        # Sparks across the open front, up and down between the cabinet's top and bottom.
        lg.obj("Sparks", (-0.3, 1.0, 0), [{"type": "LightningFX", "fields": {
            "m_Extents": [0.3, 1.3, 0.9], "m_EmitPlaneX": False, "m_EmitPlaneY": True,
            "m_EmitParallelLines": False, "m_MaxLines": 6, "m_LinesWidth": 0.05,
            "m_Amplitude": [0.05, 0.01], "m_DurationOnOff": [0.2, 0.5]}}])], layer="Metal"))

    children.append(mobj(lg, "NeonSign", NEON, "MallNeonSign", [
        # A small pulse about its own size; the default amplitude of 2 would turn it inside out.
        {"type": "ScaleAnimationOnObject", "fields": {"ScalePeek": [0.0, 0.06, 0.03], "Speed": 1.5}}]))
    return lg.obj("Geometry", children=children)


def barrels(lg):
    made = []
    for i, (x, z) in enumerate(BARRELS):
        name = "Barrel%d" % (i + 1)
        path = "Level/_GameZone/Barrels/" + name
        made.append(lg.obj(name, (x, 0, z), [
            lg.box_collider((0.6, 0.9, 0.6), (0, 0.45, 0), material="Metal"),
            lg.nav_source((0.6, 0.9, 0.6), (0, 0.45, 0), walkable=False),
            {"type": "ExplodableObject", "fields": {
                "m_HitPoints": 40, "m_Explosion": {"resource": "Weapons/Explosions/Barrel"},
                "m_ExplosionOrigin": {"ref": path + "/Origin"},
                "m_HideObjects": [{"ref": path + "/Intact"}], "m_ShowObjects": [{"ref": path + "/Debris"}]}},
            {"type": "HitZone"},
        ], [mobj(lg, "Intact", (0, 0, 0), "MallBarrel"), mobj(lg, "Debris", (0, 0, 0), "MallBarrelDebris", active=False),
            lg.obj("Origin", (0, 0.5, 0))], layer="Metal"))
    return lg.obj("Barrels", children=made)


def markers(lg, points):
    return [lg.obj("Point%d" % (i + 1), (x, 0.0, z),
                   [{"type": "SpawnPointEnemy", "fields": {"m_CheckVisibility": False}}], yaw=180)
            for i, (x, z) in enumerate(points)]


def gameplay(lg):
    settings = lg.load_template("Resources/SpawnSettings/KillZombies.json")
    components = [c for c in settings["components"] if c["type"] == "SpawnSettings"]
    components.append({"type": "GameFlowObjective", "fields": {
        "m_Objective": "Timer", "m_TimerSeconds": TIMER_SECONDS, "m_CounterState": "Show", "m_ObjectiveText": 0}})
    variant = lg.obj("GamePlay2_def", components=components)
    return lg.obj("TimeDefense", components=[{"type": "GameFlowSupport", "fields": {"MissionType": "TimeDefense"}}],
                  children=[variant])


def wiring(lg):
    return {"m_GameLogicInteractions": [
        {"m_InObject": {"ref": START_TRIGGER_PATH}, "m_Events": [
            {"m_InComponent": {"ref": START_TRIGGER_PATH, "component": "Trigger"}, "m_Event": "On Enter", "m_Actions": [
                lg.action(VARIANT_PATH, "GameFlowObjective", "Activate"),
                lg.action(ROOT_PATH, "GameFlowSupport", "StartSpawning", 0.1, "normal")]}]},
        {"m_InObject": {"ref": VARIANT_PATH}, "m_Events": [
            {"m_InComponent": {"ref": VARIANT_PATH, "component": "GameFlowObjective"}, "m_Event": "Success",
             "m_Actions": [lg.action(ROOT_PATH, "GameFlowSupport", "EndMissionSuccess", 0.5)]}]},
    ]}


def zone(lg):
    h, e = HALL_HALF, HALL_END
    children = [
        lg.obj("PlayerSpawn", PLAYER_SPAWN, [{"type": "SpawnPointPlayer"}]),
        lg.obj("StartTrigger", (PLAYER_SPAWN[0], 1.5, PLAYER_SPAWN[2]), [
            lg.box_collider((6.0, 3.0, 4.0), trigger=True),
            {"type": "Trigger", "fields": {"m_Data": [{"m_Name": "On Enter", "m_MaxTriggerCount": 1}]}}],
            layer="Ignore Raycast"),
        lg.obj("SpawnZoneShops", components=[{"type": "SpawnZone"}], children=markers(lg, SHOP_MARKERS)),
        lg.obj("SpawnZoneBack", components=[{"type": "SpawnZone"}], children=markers(lg, BACK_MARKERS)),
        lg.obj("PickupZone", (0, 1.5, e / 2), [lg.box_collider((2 * h, 3.0, e)),
                                              {"type": "PickupAutoCollectZone", "fields": {"m_ActivateWithGZ": False}}],
               layer="Ignore Raycast"),
        lg.obj("Initializer", components=[{"type": "GameFlowInitializer", "fields": {
            "SpawnZones": [{"Zone": {"ref": ZONE + "/SpawnZoneShops", "component": "SpawnZone"}},
                           {"Zone": {"ref": ZONE + "/SpawnZoneBack", "component": "SpawnZone"}}],
            "PickupZones": [{"Zone": {"ref": ZONE + "/PickupZone", "component": "PickupAutoCollectZone"},
                             "Enabled": False}]}}]),
        barrels(lg),
        gameplay(lg),
    ]
    return lg.obj("_GameZone", (0, 0, 0), [
        {"type": "NESController", "fields": wiring(lg)},
        lg.box_collider((2 * h, HALL_HEIGHT, e), (0, HALL_HEIGHT / 2, e / 2), trigger=True),
        {"type": "GameZone"},
    ], children, layer="Ignore Raycast")


# The mall's colour grade: a touch warmer and less saturated than the plain image, with a little more
# contrast (the lamps' yellow light on pale stone).
MALL_GRADE = {"Brightness": 1.04, "Contrast": 1.1, "Saturation": 0.82, "R_offs": 0.02, "G_offs": 0.005,
              "B_offs": -0.02}


def camera_passes():
    """The main camera's screen passes: the refraction of the drops on the screen (on while drops live)
    with the droplet simulation and its manager; the slow-time and explosion waves (each on while a
    wave lives); the lamps' glows and flash-bangs with their manager (on while a glow shows or a
    flash-bang lives); the level's colour grade (always on); the upscaler, off."""
    return [
        {"type": "WaterDroplets"},
        {"type": "QVRefractionEffects", "enabled": False, "fields": {
            "shader": "QUORVEL/PostFX/Refraction",
            "m_WaterScreenRefractionMat": {"resource": "Effects/WaterScreenRefraction"},
            "m_ScreenDropsSimMeshFilter": {"ref": "MainCamera/ScreenDrops", "component": "MeshFilter"}}},
        {"type": "WaterDropletsMgr"},
    ] + camera_light_and_wave_passes()


def camera_light_and_wave_passes():
    return [
        {"type": "QVSlowTimeFX", "enabled": False},
        {"type": "QVExplosionPostFX", "enabled": False},
        # The facing fade of the default (exponent 80) shows a lamp only to a camera looking straight
        # into its light; the mall's lamps are seen from the aisle at a slant.
        {"type": "QVScreenSpaceVertexGridFX", "enabled": False, "fields": {"m_DirFadeoutStrength": 2}},
        {"type": "ScreenSpaceLightFXMgr"},
        {"type": "QVColorCorrectionEffect", "fields": dict(MALL_GRADE, shader="QUORVEL/PostFX/ColorCorrection")},
        {"type": "CameraUpscaling", "fields": {"m_EnableUpscaling": False, "m_ReduceScreenSizeByPercent": 10,
                                               "m_MinRTSize": 64}},
    ]


def glow(lg, name, position, radius, cone=150, facing=(90, 0, 0)):
    """A lamp's glow point, facing down unless `facing` (Euler angles, degrees) turns it; `cone` is the
    full angle, degrees, in which it is seen (wide: a lamp lights the aisle far ahead)."""
    o = lg.obj(name, position, [{"type": "ScreenSpaceGlowEmitter", "fields": {
        "m_Color": [1.0, 0.93, 0.74, 1.0], "m_Intensity": 1.0, "m_Radius": radius, "m_MaxVisDist": 40,
        "m_ConeAngle": cone}}])
    o["rotation"] = {"euler": list(facing)}
    return o


def scene(lg, meshes):
    """The mall's scene objects: the underpass's managers, camera and mission with the mall's level and
    geometry, and the floor blood's sprite batch beside the other effect managers."""
    made = lg.scene(meshes)
    objects = []
    for o in made["objects"]:
        if o["name"] == "Managers":
            o["children"].append(lg.obj("SpriteEffects", components=[
                {"type": "SpriteManager", "fields": {"m_Materials": [{"resource": "Effects/FloorBlood"}],
                                                     "m_CastShadows": False, "m_ReceiveShadows": False}},
                {"type": "SpriteEffectsManager"}]))
            objects.append(o)
        elif o["name"] == "MainCamera":
            o["position"] = [lg.r(v) for v in (PLAYER_SPAWN[0], 1.7, PLAYER_SPAWN[2])]
            camera = o["components"][0]["fields"]
            camera["m_FarClipPlane"] = 80
            camera["m_BackgroundColor"] = [0.2, 0.2, 0.22, 1]
            o["components"] += camera_passes()
            # The drops' mesh holder is in the data, so the refraction pass can name it.
            o["children"].append(lg.obj("ScreenDrops", components=[
                {"type": "MeshFilter"}, {"type": "MeshRenderer", "enabled": False}, {"type": "ScreenDrops"}]))
            objects.append(o)
        elif o["name"] == "Level":
            o["children"] = [zone(lg) if c["name"] == "_GameZone" else c for c in o["children"]]
            for c in o["children"]:
                if c["name"] == "Mission":  # the barrels' blasts join the pool
                    c["components"][1]["fields"]["ExplosionCache"]["Definition"].append(
                        {"m_Prefab": {"resource": "Weapons/Explosions/Barrel"}, "m_InitialCacheSize": 2})
            objects.append(o)
    objects.append(geometry(lg))
    made["objects"] = objects
    return made


HEADER = ("// The grey-box level \"mall\": a two-storey shopping hall with shop fronts, pillars, ceiling lamps, a\n"
          "// fountain under a leak, a broken cabinet throwing sparks, a neon sign and barrels; the time-defence\n"
          "// variant \"GamePlay2_def\" (hold out 90 s).\n"
          "// Written by tools/levelgen/levelgen.py; edit the generator, not this file.\n")


def outputs(lg, meshes):
    files = {}
    for name, mesh in sorted(mall_models(lg).items()):
        files["%s/%s.glb" % (MODEL_DIR, name)] = lg.glb(name, mesh)
    files["Scenes/%s.json" % SCENE] = (HEADER + json.dumps(scene(lg, meshes), indent=1) + "\n").encode()
    return files

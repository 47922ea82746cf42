"""The grey-box level "ulicka_01": a narrow lit alley between brick and plaster houses. Two side
yards open onto it, each closed by a wooden barricade that zombies break look by look (intact,
split, broken) and the player mends from the alley; a padlocked iron gate closes the alley's far
end, opened from a terminal on the wall; crates, barrels that blow into fading debris, a shop sign
that bends, a lamp that goes out when shot and a sparking puddle stand about.

Used by levelgen.py, which writes the files (the scene data/Scenes/ulicka_01.json, the alley's
models under data/Resources/Models/Level, the clips under data/Resources/Level/Ulicka and the
debris material). Engine frame: +y up, the alley runs along +z, metres; the player starts at
(0, 0, 2) facing +z.
"""

import json

SCENE = "ulicka_01"
CLIP_DIR = "Level/Ulicka"           # under data/Resources: the gate's, padlock's and crate's clips
DEBRIS_MATERIAL = "Level/BarrelDebris"  # under data/Resources, a .material.json
DEBRIS_SHADER = "Level/DebrisFade"      # data/Shaders/Level/DebrisFade.{glsl,shader.json}
BARREL_BLAST = "Weapons/Explosions/Barrel"  # a hand-written template beside the zombies' vomit bursts
PROP_MATERIAL = "Level/PropLit"         # under data/Resources: lit vertex colours, for the crates
LIFE_BAR_MATERIAL = "Level/LifeBar"     # under data/Resources: the sliding bar of shader "Gadgets/Bar"
LIFE_BAR_SIZE = (1.6, 0.12)             # metres: the barricades' life bars, wide and thin
LIFE_BAR_LIFT = 0.35                    # metres above a barricade's top

HALF = 3.0             # the alley's half width
SOUTH, NORTH = -4.0, 38.0
YARD_Z = (13.0, 19.0)  # the side yards' south and north edges
YARD_DEPTH = 6.0       # from the alley's wall line to the building behind
GATE_Z = 30.0
HOUSE_DEPTH = 4.0
BARRICADE_HEIGHT = 1.2  # metres: chest-high, so the player shoots over it at the zombies behind
PLAYER_SPAWN = (0.0, 0.0, 2.0)
KILLS = 12             # zombies to kill, and the spawn limit the objective gives the flow support

ZONE = "Level/_GameZone"
ROOT_PATH = ZONE + "/KillZombies"
VARIANT_PATH = ROOT_PATH + "/GamePlay1_kill"
START_TRIGGER_PATH = ZONE + "/StartTrigger"
GATE_PATH = ZONE + "/Gate"
PADLOCK_PATH = GATE_PATH + "/Padlock"
CONSOLE_PATH = GATE_PATH + "/GateConsole"
PASSAGE_PATH = ZONE + "/YardsPassage"
TERMINAL_CAPTION, TERMINAL_MESSAGE = 3080001, 3080002  # Texts/Texts.*: the gate terminal's screen
TERMINAL_PAN = 2.4    # seconds: the device's own camera clip
GATE_SHOW = 3.0       # seconds: the gate cutscene's camera clip
CUT_FADE = 0.3        # seconds: the fades around each cutscene

PLASTER = (0.72, 0.66, 0.55)


def models(lg):
    """The alley's own models (levelgen's Mesh), by name."""
    M, rgb = lg.Mesh, lg.rgb
    wood, dark, nail = lg.WOOD, lg.WOOD_DARK, rgb("#3a3a3a")
    iron, rust = rgb("#2f3236"), lg.RUST
    made = {}

    def planks(m, boards, broken=()):
        """Planks across the opening (along x), nailed to two posts; `broken` lists planks that are
        gone (None) or split short (a (left, right) pair of kept ends, metres from the middle)."""
        for sign in (-1, 1):
            m.box((sign * 1.9, BARRICADE_HEIGHT / 2, 0), (0.16, BARRICADE_HEIGHT, 0.16), dark)
        for i in range(boards):
            y = 0.2 + i * 0.27
            shade = wood if i % 2 == 0 else rgb("#7a5530")
            cut = broken[i] if i < len(broken) else (2.0, 2.0)
            if cut is None:
                continue
            left, right = cut
            if left > 0:
                m.box((-2.0 + left / 2, y, 0.1), (left, 0.22, 0.05), shade)
            if right > 0:
                m.box((2.0 - right / 2, y, 0.1), (right, 0.22, 0.05), shade)
            if left >= 2.0 and right >= 2.0:
                m.box((0, y, 0.1), (0.1, 0.22, 0.05), shade)  # the joint in the middle
            for x in (-1.9, 1.9):
                m.box((x, y, 0.13), (0.04, 0.04, 0.02), nail)

    intact = M()
    planks(intact, 4)
    intact.box((0, BARRICADE_HEIGHT / 2, 0.16), (0.2, BARRICADE_HEIGHT, 0.05), dark)  # the upright brace in the middle
    made["UlickaBarricadeIntact"] = intact

    split = M()
    planks(split, 4, broken=[(2.0, 2.0), (1.2, 0.6), None, (0.9, 2.0)])
    split.box((-0.3, 0.05, 0.5), (0.9, 0.06, 0.2), wood)  # a plank lying in front
    made["UlickaBarricadeSplit"] = split

    broken = M()
    planks(broken, 4, broken=[(0.5, 0.3), None, None, (0.4, 0.0)])
    for i, (x, z) in enumerate(((-0.8, 0.6), (0.4, 0.9), (1.1, 0.4), (-0.2, -0.6))):
        broken.box((x, 0.04 + 0.05 * i, z), (1.3 - 0.2 * i, 0.06, 0.2), wood if i % 2 else rgb("#7a5530"))
    made["UlickaBarricadeBroken"] = broken

    # The gate: two stone posts with a lintel (static) and one iron leaf hinged at its west edge.
    frame = M()
    for sign in (-1, 1):
        frame.box((sign * (HALF - 0.2), 1.6, 0), (0.4, 3.2, 0.5), lg.CONCRETE_DARK)
    frame.box((0, 3.35, 0), (2 * HALF, 0.3, 0.5), lg.CONCRETE_DARK)
    made["UlickaGateFrame"] = frame
    # From the hinge (x = 0) out to the engine's +x, 5.2 m: the importer mirrors glTF's x, so the
    # mesh is made along -x.
    leaf = M()
    width = 2 * HALF - 0.8
    for y in (0.25, 1.4, 2.6):
        leaf.box((-width / 2, y, 0), (width, 0.12, 0.08), iron)
    for i in range(12):
        leaf.box((-(0.2 + i * (width - 0.4) / 11), 1.45, 0), (0.06, 2.7, 0.06), iron if i % 3 else rust)
    made["UlickaGateLeaf"] = leaf

    # The padlock: a brass body and its shackle (a child node the clips turn).
    lock = M()
    lock.box((0, 0, 0), (0.22, 0.26, 0.1), rgb("#b08d2c"))
    lock.box((0, -0.02, 0.051), (0.04, 0.08, 0.005), rgb("#222222"), faces="Z")
    made["UlickaPadlock"] = lock
    shackle = M()
    for sign in (-1, 1):
        shackle.box((sign * 0.07, 0.1, 0), (0.04, 0.2, 0.04), rgb("#b9b9b9"))
    shackle.box((0, 0.2, 0), (0.18, 0.04, 0.04), rgb("#b9b9b9"))
    made["UlickaPadlockShackle"] = shackle

    # A barrel: red steel with two hoops and a hazard band.
    barrel = M()
    barrel.prism((0, 0.45, 0), 0.3, 0.9, 10, rgb("#a02a1c"), cap_colour=rgb("#6e1d14"))
    for y in (0.2, 0.7):
        barrel.prism((0, y, 0), 0.31, 0.05, 10, rgb("#4a1510"))
    barrel.prism((0, 0.45, 0), 0.305, 0.12, 10, rgb("#e2b21c"))
    made["UlickaBarrel"] = barrel

    # The shop sign over a door: whole, then bent and hanging by one chain.
    sign_whole = M()
    sign_whole.box((0, 0, 0), (1.6, 0.5, 0.06), rgb("#1f5d8c"))
    for i in range(5):
        sign_whole.box((-0.6 + i * 0.3, 0, 0.035), (0.18, 0.26, 0.01), rgb("#f0e6c8"), faces="Z")
    sign_whole.box((0, 0.45, 0), (1.4, 0.04, 0.04), nail)
    made["UlickaSignWhole"] = sign_whole
    sign_bent = M()
    sign_bent.box((0.5, -0.35, 0), (0.5, 0.9, 0.06), rgb("#1f5d8c"))
    sign_bent.box((-0.15, -0.1, 0), (0.8, 0.5, 0.06), rgb("#174a70"))
    sign_bent.box((0, 0.45, 0), (1.4, 0.04, 0.04), nail)
    made["UlickaSignBent"] = sign_bent

    # A wall lamp: a bracket and a glass head, lit and dark.
    for name, glow in (("UlickaLampLit", lg.LAMP_LIGHT), ("UlickaLampDark", rgb("#4b4b44"))):
        lamp = M()
        lamp.box((0, 0, 0.3), (0.06, 0.06, 0.6), lg.LAMP_POLE)
        lamp.box((0, -0.15, 0.55), (0.3, 0.3, 0.3), glow)
        lamp.box((0, 0.02, 0.55), (0.36, 0.06, 0.36), lg.LAMP_POLE)
        made[name] = lamp

    # The puddle under a torn cable, and the terminal on the wall.
    puddle = M()
    puddle.box((0, 0.005, 0), (1.8, 0.01, 1.4), rgb("#23303a"), faces="Y")
    puddle.box((0.5, 0.012, 0.2), (0.8, 0.004, 0.5), rgb("#33495a"), faces="Y")
    puddle.box((-0.6, 0.2, -0.5), (0.05, 0.4, 0.05), nail)
    made["UlickaPuddle"] = puddle
    terminal = M()
    terminal.box((0, 1.2, 0), (0.7, 0.9, 0.25), rgb("#50565c"))
    terminal.box((0, 1.3, 0.126), (0.5, 0.35, 0.01), rgb("#3fbf6a"), faces="Z")
    for i in range(3):
        terminal.box((-0.15 + i * 0.15, 0.95, 0.126), (0.08, 0.06, 0.01), rgb("#c9b46a"), faces="Z")
    made["UlickaTerminal"] = terminal
    return made


def clip_files():
    """The clips (engine clip files): the gate swings its leaf 100 degrees open; the padlock's
    shackle snaps shut, wobbles while locked and springs open; a crate shot to pieces tips over."""
    import math

    def yaw(t, degrees):
        half = math.radians(degrees) / 2
        return [t, 0, round(math.sin(half), 6), 0, round(math.cos(half), 6)]

    def pitch(t, degrees):
        half = math.radians(degrees) / 2
        return [t, round(math.sin(half), 6), 0, 0, round(math.cos(half), 6)]

    clips = {
        "GateOpen": {"length": 2.0, "wrapMode": "Once", "curves": [
            {"path": "Leaf", "rotation": [yaw(0, 0), yaw(2.0, -100)]}]},
        "PadlockOn": {"length": 0.4, "wrapMode": "Once", "curves": [
            {"path": "Shackle", "position": [[0, 0, 0.22, 0], [0.4, 0, 0.13, 0]]}]},
        "PadlockLoop": {"length": 2.0, "wrapMode": "Loop", "curves": [
            {"path": "", "rotation": [pitch(0, 0), pitch(1.0, 6), pitch(2.0, 0)]}]},
        "PadlockOff": {"length": 0.8, "wrapMode": "Once", "curves": [
            {"path": "Shackle", "position": [[0, 0, 0.13, 0], [0.3, 0, 0.24, 0], [0.8, 0, 0.24, 0]]},
            {"path": "", "position": [[0, 0, 0, 0], [0.3, 0, 0, 0], [0.8, 0, -0.6, 0.1]]}]},
        "CrateBreak": {"length": 0.6, "wrapMode": "Once", "curves": [
            {"path": "Crate", "rotation": [pitch(0, 0), pitch(0.6, 80)],
             "position": [[0, 0, 0, 0], [0.6, 0, 0, 0.4]]}]},
    }
    return {"Resources/%s/%s.anim.json" % (CLIP_DIR, name): (json.dumps(doc, indent=1) + "\n").encode()
            for name, doc in clips.items()}


def material_files():
    debris = {"shader": DEBRIS_SHADER, "name": "BarrelDebris", "properties": {"_Color": [1, 1, 1, 1], "_Alpha": 1.0}}
    prop = {"shader": "Mannequin/Lit", "name": "PropLit", "properties": {"_Color": [1, 1, 1, 1]}}
    life_bar = {"shader": "Gadgets/Bar", "name": "LifeBar", "properties": {"_Color": [0.2, 0.85, 0.25, 1]}}
    return {"Resources/%s.material.json" % DEBRIS_MATERIAL: (json.dumps(debris) + "\n").encode(),
            "Resources/%s.material.json" % PROP_MATERIAL: (json.dumps(prop) + "\n").encode(),
            "Resources/%s.material.json" % LIFE_BAR_MATERIAL: (json.dumps(life_bar) + "\n").encode()}


def clip(name):
    return {"resource": "%s/%s" % (CLIP_DIR, name)}


def sound(path):
    return {"resource": "Sounds/" + path}


# ----- Geometry -------------------------------------------------------------------------------


def geometry(lg, meshes):
    obj, solid, box_collider, nav_source = lg.obj, lg.solid, lg.box_collider, lg.nav_source
    length = NORTH - SOUTH
    mid = (SOUTH + NORTH) / 2
    ground = [obj("Alley", (0, -0.5, mid), [box_collider((2 * HALF, 1.0, length), material="Concrete"),
                                           nav_source((2 * HALF, 1.0, length))], layer="Floor")]
    for side, sign in (("West", -1), ("East", 1)):
        ground.append(obj("Yard" + side, (sign * (HALF + YARD_DEPTH / 2), -0.5, sum(YARD_Z) / 2),
                          [box_collider((YARD_DEPTH, 1.0, YARD_Z[1] - YARD_Z[0]), material="Concrete"),
                           nav_source((YARD_DEPTH, 1.0, YARD_Z[1] - YARD_Z[0]))], layer="Floor"))
    # Under the gate the mesh is cut: only the gate's link crosses it, and only while it is open.
    ground.append(obj("GateSill", (0, 0, GATE_Z), [nav_source((2 * HALF, 0.4, 1.2), (0, 0.2, 0), walkable=False)]))
    children = [obj("Ground", children=ground), obj("AlleySurface", (0, 0, 0), model="UlickaCobbles")]

    houses = []

    def house(name, model, position, yaw, along):
        size, centre = lg.model_box(meshes[model])
        block = solid(name, model, position, size, centre, yaw=yaw)
        block["scale"] = [1, 1, lg.r(along / lg.BUILDINGS[model][0])]
        houses.append(block)

    rows = {"West": ["BuildingBrick", "BuildingShop", "BuildingGrey"], "East": ["BuildingBlue", "BuildingBrick", "BuildingGrey"]}
    for side, sign in (("West", -1), ("East", 1)):
        x = sign * (HALF + HOUSE_DEPTH / 2)
        stretches = [(SOUTH, YARD_Z[0]), (YARD_Z[1], NORTH)]
        for i, (south, north) in enumerate(stretches):
            house("%s%d" % (side, i + 1), rows[side][i], (x, 0, (south + north) / 2), 180 if sign < 0 else 0, north - south)
        house("YardBack" + side, rows[side][2], (sign * (HALF + YARD_DEPTH + HOUSE_DEPTH / 2), 0, sum(YARD_Z) / 2),
              180 if sign < 0 else 0, YARD_Z[1] - YARD_Z[0] + 2.0)
    house("SouthEnd", "BuildingGrey", (0, 0, SOUTH - HOUSE_DEPTH / 2), 90, 2 * (HALF + HOUSE_DEPTH))
    house("NorthEnd", "BuildingBrick", (0, 0, NORTH + HOUSE_DEPTH / 2), -90, 2 * (HALF + HOUSE_DEPTH))
    children.append(obj("Houses", children=houses))

    children.append(obj("GateFrame", (0, 0, GATE_Z), [box_collider((0.4, 3.2, 0.5), (-(HALF - 0.2), 1.6, 0), material="Concrete"),
                                                     box_collider((0.4, 3.2, 0.5), (HALF - 0.2, 1.6, 0), material="Concrete")],
                        model="UlickaGateFrame"))
    return obj("Geometry", children=children)


def cobbles(lg):
    """The alley's cobbles, the yards' packed earth and a gutter down the middle."""
    m = lg.Mesh()
    stone, stone2, earth = lg.rgb("#5d5a55"), lg.rgb("#514e4a"), lg.rgb("#5a4a38")
    z = SOUTH
    row = 0
    while z < NORTH:
        x = -HALF + (0.25 if row % 2 else 0)
        m.box((0, -0.002, z + 0.5), (2 * HALF, 0.004, 1.0), stone2, faces="Y")
        while x < HALF - 0.05:
            w = min(0.5, HALF - x)
            m.box((x + w / 2, 0.004, z + 0.5), (w - 0.06, 0.004, 0.44), stone if (row + int(x * 2)) % 3 else stone2, faces="Y")
            x += 0.5
        z += 0.5
        row += 1
    m.box((0, 0.008, (SOUTH + NORTH) / 2), (0.3, 0.004, NORTH - SOUTH), lg.rgb("#3f3d3a"), faces="Y")
    for sign in (-1, 1):
        m.box((sign * (HALF + YARD_DEPTH / 2), 0.0, sum(YARD_Z) / 2), (YARD_DEPTH, 0.004, YARD_Z[1] - YARD_Z[0]), earth, faces="Y")
    return m


# ----- Level objects ----------------------------------------------------------------------------


def barricade(lg, name, side):
    """A wooden barricade across a yard's opening: three looks, four attack points on the yard's
    side and the repair volume on the alley's side. Its root stands on the wall line; +x local
    points into the alley."""
    obj, box_collider = lg.obj, lg.box_collider
    sign = -1 if side == "West" else 1
    yaw = 90 if sign < 0 else -90  # local +z (the planks' front) towards the alley
    span = YARD_Z[1] - YARD_Z[0]

    def look(look_name, model, blocks):
        comps = []
        if blocks:
            comps = [box_collider((0.4, BARRICADE_HEIGHT, span - 0.4), (0, BARRICADE_HEIGHT / 2, 0), material="Wood"),
                     {"type": "NavMeshObstacle", "fields": {"m_Size": [0.6, BARRICADE_HEIGHT, lg.r(span - 0.2)],
                                                            "m_Center": [0, BARRICADE_HEIGHT / 2, 0],
                                                            "m_Carving": True}}]
        return obj(look_name, (0, 0, 0), comps, [obj("Model", yaw=yaw, model=model)], active=False)

    looks = [look("Intact", "UlickaBarricadeIntact", True), look("Split", "UlickaBarricadeSplit", True),
             look("Broken", "UlickaBarricadeBroken", False)]
    path = "%s/%s" % (ZONE, name)
    # Attack points stand in the yard, facing the barricade.
    points = [obj("AttackPoint%d" % i, (sign * 0.9, 0, dz), [{"type": "AttackPoint"}], yaw=yaw)
              for i, dz in enumerate((-1.8, -0.6, 0.6, 1.8))]
    repair = obj("Repair", (lg.r(-sign * 1.4), 1.0, 0), [box_collider((2.0, 2.0, span - 1.0), trigger=True),
                                                          {"type": "RepairDestructibleObject"}], layer="Ignore Raycast")
    versions = [
        {"m_Object": {"ref": path + "/Intact"}, "m_Health": 100, "m_Sfx": sound("Level/PlankSplit1")},
        {"m_Object": {"ref": path + "/Split"}, "m_Health": 100, "m_Sfx": sound("Level/PlankSplit2")},
        {"m_Object": {"ref": path + "/Broken"}, "m_Health": 0},
    ]
    return obj(name, (sign * HALF, 0, sum(YARD_Z) / 2), [
        {"type": "AudioSource"},
        {"type": "DestructibleObject", "fields": {
            "m_IsImportantObject": True, "m_TotalHits": 7, "m_Versions": versions,
            "m_SoundSetup": {"HitSounds": [sound("Impacts/Wood1"), sound("Impacts/Wood2")]}}},
    ], looks + points + [repair, life_bar(lg, yaw)])


def life_bar(lg, yaw):
    """A barricade's life bar above its planks, facing the alley: the share of its health left, as
    a green strip that slides to the dark as it is hit."""
    # The quad faces its local -z; the planks face +z towards the alley, so it turns half a turn more.
    return lg.obj("LifeBar", (0, BARRICADE_HEIGHT + LIFE_BAR_LIFT, 0), [
        {"type": "PrimitiveMesh", "fields": {"m_Shape": "Quad", "m_Size": [LIFE_BAR_SIZE[0], LIFE_BAR_SIZE[1], 0],
                                             "m_Color": [1, 1, 1, 1]}},
        {"type": "MeshRenderer", "fields": {"m_Materials": [{"resource": LIFE_BAR_MATERIAL}]}},
        # Full at value 1 (the strip's full half across the quad), empty at 0 (its empty half).
        {"type": "MappingChange", "fields": {"Value": 1, "Tiling1": [0.5, 1], "Offset1": [0, 0],
                                             "Tiling2": [0.5, 1], "Offset2": [0.5, 0],
                                             "TextureColor": [0.2, 0.85, 0.25, 1]}},
    ], yaw=yaw + 180, layer="Ignore Raycast")


def gate(lg):
    """The iron gate at the alley's far end: a Door whose one clip swings the leaf open (and back,
    played backwards), with the link the zombies path through while it is open; a padlock on it
    whose collision box blocks the way while it is locked."""
    obj, box_collider = lg.obj, lg.box_collider
    leaf = obj("Leaf", (-(HALF - 0.4), 0, 0), [box_collider((2 * HALF - 0.8, 2.9, 0.15), (HALF - 0.4, 1.45, 0), material="Metal")],
               model="UlickaGateLeaf")
    ends = [obj("LinkSouth", (0, 0, -1.4)), obj("LinkNorth", (0, 0, 1.4))]
    padlock = obj("Padlock", (0.3, 1.2, -0.1), [
        {"type": "Animation"},
        {"type": "AudioSource"},
        {"type": "PadLock", "fields": {"Collision": {"ref": GATE_PATH + "/LockBlock"},
                                       "AnimON": clip("PadlockOn"), "AnimOFF": clip("PadlockOff"), "AnimLoop": clip("PadlockLoop"),
                                       "SoundOn": sound("Level/PadlockShut"), "SoundOff": sound("Level/PadlockOpen"),
                                       "State": "E_OFF", "HideWhenUnlock": True}},
    ], [obj("Shackle", (0, 0.13, 0), model="UlickaPadlockShackle")], model="UlickaPadlock")
    block = obj("LockBlock", (0, 1.5, 0), [box_collider((2 * HALF, 3.0, 0.3), material="Metal")], active=False)
    # The gate's cutscene: the camera looks at the gate from the alley and pushes in; the console's
    # cue clip (an actor) calls its "Init" once the cutscene is over, so the terminal's screen comes
    # up on the HUD; its "Done" opens the way (see wiring()).
    cutscene = obj("GateCutscene", components=[{"type": "PlayCutsceneOnEvent", "fields": {
        "CutsceneCamera": {"ref": ZONE + "/GateCamera"}, "CameraAnim": clip("GateShow"),
        "FadeInTime": CUT_FADE, "FadeOutTime": CUT_FADE,
        "Actors": [{"AnimatedSceneObject": {"ref": CONSOLE_PATH}, "Animation": clip("ConsoleCue")}],
        "OnGameEvents": [{"Name": "GateTerminalUsed", "State": "True"}],
        "sendEvents": {"GameEvents": [{"Name": "GateCutsceneDone", "State": "True"}]}}}])
    console = obj("GateConsole", components=[
        {"type": "Animation", "fields": {"m_PlayAutomatically": False}},
        {"type": "Console", "fields": {"m_Caption": TERMINAL_CAPTION, "m_Message": TERMINAL_MESSAGE}}])
    return obj("Gate", (0, 0, GATE_Z), [
        {"type": "Animation", "fields": {"m_PlayAutomatically": False}},
        {"type": "AudioSource"},
        {"type": "OffMeshLink", "fields": {"m_Start": {"ref": GATE_PATH + "/LinkSouth", "component": "Transform"},
                                           "m_End": {"ref": GATE_PATH + "/LinkNorth", "component": "Transform"},
                                           "m_BiDirectional": True}},
        {"type": "Door", "fields": {"m_InitState": "Close", "m_OpenAnim": clip("GateOpen"), "m_CloseAnim": clip("GateOpen"),
                                    "m_OpenSound": sound("Level/GateSwing"), "m_CloseSound": sound("Level/GateSwing")}},
    ], [leaf, block, padlock, cutscene, console] + ends)


def terminal(lg):
    """The terminal on the east wall: a device whose use plays its own short cutscene (the camera
    pans along the alley towards the gate) and then posts "GateTerminalUsed", which starts the
    gate's cutscene."""
    obj, box_collider = lg.obj, lg.box_collider
    x, z = HALF - 0.15, 24.0
    path = ZONE + "/Terminal"
    camera = obj("TerminalCamera", (0, 0, 0), [
        {"type": "Camera", "fields": {"m_FieldOfView": 55, "m_NearClipPlane": 0.1, "m_FarClipPlane": 120,
                                      "m_ClearFlags": "SolidColor", "m_BackgroundColor": [0.3, 0.34, 0.4, 1]}},
        {"type": "Animation"}], active=False)
    return obj("Terminal", (x, 0, z), [
        {"type": "InteractionObjectCutscene", "fields": {
            "Icon": {"ref": path + "/Icon"}, "EntryTransform": {"ref": path + "/Entry", "component": "Transform"},
            "CutsceneCamera": {"ref": ZONE + "/TerminalCamera"}, "CameraAnim": clip("TerminalPan"),
            "FadeInTime": CUT_FADE, "FadeOutTime": CUT_FADE, "DisableAfterUse": True,
            # Posted once the device's own cutscene is over, so the gate's starts after it.
            "GameEvents": [{"Name": "GateTerminalUsed", "State": "True", "Delay": TERMINAL_PAN + 2 * CUT_FADE + 0.2}]}},
    ], [
        obj("Model", (0, 0, 0), yaw=-90, model="UlickaTerminal"),
        obj("Entry", (-1.0, 0, 0), yaw=90),
        obj("Icon", (-0.3, 1.9, 0), [{"type": "SphereCollider", "fields": {"m_Radius": 0.4, "m_IsTrigger": True}}],
            layer="Ignore Raycast"),
    ]), camera, obj("GateCamera", (0, 0, 0), [
        {"type": "Camera", "fields": {"m_FieldOfView": 50, "m_NearClipPlane": 0.1, "m_FarClipPlane": 120,
                                      "m_ClearFlags": "SolidColor", "m_BackgroundColor": [0.3, 0.34, 0.4, 1]}},
        {"type": "Animation"}], active=False)


def props(lg):
    """Crates that break, barrels that blow, the sign, the lamp and the sparking puddle."""
    obj, box_collider = lg.obj, lg.box_collider
    made = []
    for i, (x, z, yaw) in enumerate(((-2.3, 7.0, 10), (2.2, 10.5, -15), (-2.2, 21.5, 30))):
        made.append(obj("Crate%d" % (i + 1), (x, 0.5, z), [
            {"type": "PrimitiveMesh", "fields": {"m_Shape": "Cube", "m_Size": [1, 1, 1], "m_Color": [0.54, 0.38, 0.22, 1]}},
            {"type": "MeshRenderer", "fields": {"m_Materials": [{"resource": PROP_MATERIAL}]}},
            box_collider((1.0, 1.0, 1.0), material="Wood"),
            {"type": "AudioSource"},
            {"type": "DestroyObject", "fields": {"Health": 30, "Sound": {"ref": "%s/Props/Crate%d" % (ZONE, i + 1),
                                                                      "component": "AudioSource"}}},
        ], yaw=yaw))
    made.append(obj("CrateStack", (2.3, 0, 27.5), [
        {"type": "Animation"},
        {"type": "AudioSource"},
        {"type": "HitObject", "fields": {"Health": 20, "AnimBreak": clip("CrateBreak"),
                                         "Sounds": [{"Audio": {"ref": ZONE + "/Props/CrateStack", "component": "AudioSource"},
                                                     "Delay": 0, "Life": 1}]}},
        box_collider((1.0, 1.0, 1.0), (0, 0.5, 0), material="Wood"),
    ], [obj("Crate", (0, 0, 0), model="Crate")], yaw=5))

    for i, (x, z) in enumerate(((-2.4, 12.0), (2.4, 19.8))):
        path = "%s/Props/Barrel%d" % (ZONE, i + 1)
        debris = []
        # Four pieces of the shell, each flying off along its forward axis: out into the alley, away
        # from the wall the barrel stands against.
        away = 1 if x < 0 else -1
        for k, (dx, dy, dz, yaw) in enumerate(((0, 0.7, 0.1, 20), (0.15, 0.45, 0, 80), (0, 0.3, -0.1, 140),
                                               (-0.1, 0.5, 0, -20))):
            debris.append(obj("Debris%d" % k, (away * dx, dy, dz), [
                {"type": "PrimitiveMesh", "fields": {"m_Shape": "Cube", "m_Size": [0.55, 0.4, 0.1], "m_Color": [0.63, 0.17, 0.11, 1]}},
                {"type": "MeshRenderer", "fields": {"m_Materials": [{"resource": DEBRIS_MATERIAL}]}},
                box_collider((0.55, 0.4, 0.1), material="Metal"),
                {"type": "Rigidbody", "fields": {"m_Mass": 4}},
                {"type": "AudioSource"},
                {"type": "ExplodableObjectPart", "fields": {"m_ImpulseMin": 3, "m_ImpulseMax": 6, "m_HitSoundLimit": 3,
                                                            "m_HitSounds": [sound("Impacts/Metal1"), sound("Impacts/Metal2")]}},
            ], active=False, yaw=away * yaw))
        intact = obj("Intact", (0, 0, 0), [box_collider((0.6, 0.9, 0.6), (0, 0.45, 0), material="Metal"),
                                           {"type": "HitZone", "fields": {"DamageModifier": 1}}], model="UlickaBarrel")
        made.append(obj("Barrel%d" % (i + 1), (x, 0, z), [
            {"type": "ExplodableObject", "fields": {
                "m_HitPoints": 40, "m_Explosion": {"resource": BARREL_BLAST}, "m_ExplosionDamage": -1.5,
                "m_HideObjects": [{"ref": path + "/Intact"}],
                "m_ShowObjects": [{"ref": "%s/Debris%d" % (path, k)} for k in range(len(debris))]}},
        ], [intact] + debris))

    sign_path = ZONE + "/Props/ShopSign"
    made.append(obj("ShopSign", (-(HALF - 0.1), 3.2, 4.5), [
        {"type": "AudioSource"},
        box_collider((0.1, 0.6, 1.6), material="Metal"),
        {"type": "HitZone"},
        {"type": "DamageVersions", "fields": {"Versions": [
            {"Alternatives": [{"ref": sign_path + "/Whole"}], "MaxHealth": 25, "Audio": sound("Impacts/Metal1")},
            {"Alternatives": [{"ref": sign_path + "/Bent"}], "MaxHealth": 0}]}},
    ], [obj("Whole", yaw=90, model="UlickaSignWhole", active=False),
        obj("Bent", yaw=90, model="UlickaSignBent", active=False)]))

    lamp_path = ZONE + "/Props/WallLamp"
    made.append(obj("WallLamp", (HALF, 3.4, 15.0), [
        box_collider((0.4, 0.4, 0.4), (-0.55, -0.15, 0), material="Metal"),
        {"type": "DamageSwitch", "fields": {
            "MaxHealth": 10, "SwitchDelay": 1, "DefaultState": "On",
            "SetGameEventsOff": [{"Name": "AlleyLampOn", "State": "False"}],
            "SetGameEventsOn": [{"Name": "AlleyLampOn", "State": "True"}],
            "Icon": {"ref": lamp_path + "/Lit"}}},
    ], [obj("Lit", yaw=-90, model="UlickaLampLit"), obj("Dark", yaw=-90, model="UlickaLampDark")]))

    made.append(obj("Puddle", (0.8, 0, 13.0), [
        {"type": "AudioSource"},
        {"type": "ObjectDamage", "fields": {"Damage": 5, "NextDamageDelay": 1, "Size": [1.8, 1.0, 1.4],
                                            "OnGameEvents": [{"Name": "AlleyLampOn", "State": "True"}],
                                            "SoundHit": [sound("Level/Sparks1"), sound("Level/Sparks2")]}},
    ], model="UlickaPuddle"))
    return obj("Props", children=made)


def markers(lg, points):
    made = []
    for i, (x, z, yaw) in enumerate(points):
        made.append(lg.obj("Point%d" % (i + 1), (x, 0, z),
                           [{"type": "SpawnPointEnemy", "fields": {"m_CheckVisibility": False}}], yaw=yaw))
    return made


def gameplay(lg):
    settings = lg.load_template("Resources/SpawnSettings/KillZombies.json")
    components = [c for c in settings["components"] if c["type"] == "SpawnSettings"]
    components.append({"type": "GameFlowObjective", "fields": {
        "m_Objective": "KillAllZombies", "m_KilledZombies": KILLS, "m_KilledZombiesRandomAdd": 0,
        "m_SpawnExactNumberOfZombies": True, "m_CounterState": "Show", "m_ObjectiveText": 0}})
    return lg.obj("KillZombies", components=[{"type": "GameFlowSupport", "fields": {"MissionType": "KillZombies"}}],
                  children=[lg.obj("GamePlay1_kill", components=components)])


def wiring(lg):
    action = lg.action
    return {"m_GameLogicInteractions": [
        {"m_InObject": {"ref": START_TRIGGER_PATH}, "m_Events": [
            {"m_InComponent": {"ref": START_TRIGGER_PATH, "component": "Trigger"}, "m_Event": "On Enter", "m_Actions": [
                action(VARIANT_PATH, "GameFlowObjective", "Activate"),
                action(ROOT_PATH, "GameFlowSupport", "StartSpawning", 0.1, "normal"),
                action(PADLOCK_PATH, "PadLock", "Lock")]}]},
        # Walking north past the yards offers the terminal.
        {"m_InObject": {"ref": PASSAGE_PATH}, "m_Events": [
            {"m_InComponent": {"ref": PASSAGE_PATH, "component": "TriggerTwoSided"}, "m_Event": "On Exit [G]",
             "m_Actions": [action(ZONE + "/Terminal", "InteractionObjectCutscene", "Enable")]}]},
        # The terminal's screen closed: the padlock springs open, then the gate swings and the zombies
        # in the court behind it come through; the yards stop sending more.
        {"m_InObject": {"ref": CONSOLE_PATH}, "m_Events": [
            {"m_InComponent": {"ref": CONSOLE_PATH, "component": "Console"}, "m_Event": "Done", "m_Actions": [
                action(PADLOCK_PATH, "PadLock", "Unlock"),
                action(GATE_PATH, "Door", "Open", 1.6),
                action(ZONE + "/SpawnZoneYards", "SpawnZone", "Disable", 1.6),
                action(ZONE + "/SpawnZoneCourt", "SpawnZone", "Enable", 1.6)]}]},
        {"m_InObject": {"ref": VARIANT_PATH}, "m_Events": [
            {"m_InComponent": {"ref": VARIANT_PATH, "component": "GameFlowObjective"}, "m_Event": "Success",
             "m_Actions": [action(ROOT_PATH, "GameFlowSupport", "EndMissionSuccess", 0.5)]}]},
    ]}


YARD_MARKERS = [(-7.5, 14.5, 90), (-8.0, 16.0, 90), (-7.5, 17.5, 90), (-6.5, 16.0, 90)]
COURT_MARKERS = [(-1.5, 34.5, 180), (1.5, 35.5, 180), (0.0, 36.5, 180), (-2.0, 36.8, 180), (2.0, 33.5, 180)]


def zone(lg):
    obj, box_collider = lg.obj, lg.box_collider
    length = NORTH - SOUTH
    mid = (SOUTH + NORTH) / 2
    yards = YARD_MARKERS + [(-x, z, -yaw) for x, z, yaw in YARD_MARKERS]
    children = [
        obj("PlayerSpawn", PLAYER_SPAWN, [{"type": "SpawnPointPlayer"}]),
        obj("StartTrigger", (PLAYER_SPAWN[0], 1.5, PLAYER_SPAWN[2]), [
            box_collider((2 * HALF, 3.0, 5.0), trigger=True),
            {"type": "Trigger", "fields": {"m_Data": [{"m_Name": "On Enter", "m_MaxTriggerCount": 1}]}}],
            layer="Ignore Raycast"),
        obj("SpawnZoneYards", components=[{"type": "SpawnZone"}], children=markers(lg, yards)),
        obj("SpawnZoneCourt", components=[{"type": "SpawnZone"}], children=markers(lg, COURT_MARKERS)),
        obj("PickupZone", (0, 1.5, mid), [box_collider((2 * HALF, 3.0, length)),
                                         {"type": "PickupAutoCollectZone", "fields": {"m_ActivateWithGZ": False}}],
            layer="Ignore Raycast"),
        obj("Initializer", components=[{"type": "GameFlowInitializer", "fields": {
            "SpawnZones": [{"Zone": {"ref": ZONE + "/SpawnZoneYards", "component": "SpawnZone"}, "Enabled": True},
                           {"Zone": {"ref": ZONE + "/SpawnZoneCourt", "component": "SpawnZone"}, "Enabled": False}],
            "PickupZones": [{"Zone": {"ref": ZONE + "/PickupZone", "component": "PickupAutoCollectZone"},
                             "Enabled": False}]}}]),
        # Across the alley north of the yards; its front (green) side faces the gate.
        obj("YardsPassage", (0, 1.5, YARD_Z[1] + 1.5), [box_collider((2 * HALF, 3.0, 1.0), trigger=True),
                                                         {"type": "TriggerTwoSided"}], layer="Ignore Raycast"),
        barricade(lg, "BarricadeWest", "West"),
        barricade(lg, "BarricadeEast", "East"),
        gate(lg),
        *terminal(lg),
        props(lg),
        gameplay(lg),
    ]
    return obj("_GameZone", (0, 0, 0), [
        {"type": "NESController", "fields": wiring(lg)},
        box_collider((2 * (HALF + YARD_DEPTH), 8.0, length), (0, 4.0, mid), trigger=True),
        {"type": "GameZone"},
    ], children, layer="Ignore Raycast")


def scene(lg, meshes):
    made = lg.scene(meshes)
    for o in made["objects"]:
        if o["name"] == "Level":
            o["children"] = [zone(lg) if c["name"] == "_GameZone" else c for c in o["children"]]
    made["objects"] = [geometry(lg, meshes) if o["name"] == "Geometry" else o for o in made["objects"]]
    for o in made["objects"]:
        for child in o.get("children", []):
            if child["name"] == "Mission":
                cache = child["components"][1]["fields"]["ExplosionCache"]["Definition"]
                cache.append({"m_Prefab": {"resource": BARREL_BLAST}, "m_InitialCacheSize": 2})
    blackboard = made["objects"][0]["components"][0]["fields"]["_GameEvents"]
    blackboard["_Names"] = blackboard["_Names"] + ["GateTerminalUsed", "GateCutsceneDone", "AlleyLampOn"]
    blackboard["_States"] = blackboard["_States"] + ["False", "False", "True"]
    return made


HEADER = ("// The grey-box level \"ulicka_01\": a lit alley with two side yards behind wooden barricades, a\n"
          "// padlocked gate opened from a terminal, and props that break, blow, bend, switch and spark; the\n"
          "// kill-zombies variant \"GamePlay1_kill\". Written by tools/levelgen/levelgen.py; edit the\n"
          "// generator, not this file.\n")


def camera_clip():
    """The terminal's cutscene: from above the terminal the camera pans up the alley to the gate."""
    import math

    def rot(yaw_deg, pitch_deg):
        y, p = math.radians(yaw_deg) / 2, math.radians(pitch_deg) / 2
        # yaw about y then pitch about x: q = qy * qx
        cy, sy, cp, sp = math.cos(y), math.sin(y), math.cos(p), math.sin(p)
        return [round(cy * sp, 6), round(sy * cp, 6), round(-sy * sp, 6), round(cy * cp, 6)]

    doc = {"length": TERMINAL_PAN, "wrapMode": "Once", "curves": [{"path": "", "position": [
        [0, 1.0, 3.2, 19.0], [TERMINAL_PAN, 0.0, 2.6, 24.5]], "rotation": [[0] + rot(-10, 20), [TERMINAL_PAN] + rot(0, 8)]}]}
    return {"Resources/%s/TerminalPan.anim.json" % CLIP_DIR: (json.dumps(doc, indent=1) + "\n").encode()}


def gate_clips():
    """The gate's cutscene: from the alley the camera pushes in on the gate and its padlock; the
    console's cue calls "Init" just after the cutscene is over (it runs from the first fade's end:
    half a fade, the camera clip, half a fade, then a moment)."""
    import math

    def rot(yaw_deg, pitch_deg):
        y, p = math.radians(yaw_deg) / 2, math.radians(pitch_deg) / 2
        cy, sy, cp, sp = math.cos(y), math.sin(y), math.cos(p), math.sin(p)
        return [round(cy * sp, 6), round(sy * cp, 6), round(-sy * sp, 6), round(cy * cp, 6)]

    show = {"length": GATE_SHOW, "wrapMode": "Once", "curves": [{"path": "", "position": [
        [0, -1.5, 2.4, GATE_Z - 8.0], [GATE_SHOW, 0.2, 1.6, GATE_Z - 3.0]],
        "rotation": [[0] + rot(8, 8), [GATE_SHOW] + rot(0, 2)]}]}
    cue_at = CUT_FADE / 2 + GATE_SHOW + CUT_FADE / 2 + 0.3
    cue = {"length": round(cue_at + 0.1, 3), "wrapMode": "Once", "events": [{"time": round(cue_at, 3), "function": "Init"}]}
    return {"Resources/%s/GateShow.anim.json" % CLIP_DIR: (json.dumps(show, indent=1) + "\n").encode(),
            "Resources/%s/ConsoleCue.anim.json" % CLIP_DIR: (json.dumps(cue, indent=1) + "\n").encode()}


def outputs(lg, meshes):
    own = models(lg)
    own["UlickaCobbles"] = cobbles(lg)
    every = dict(meshes)
    every.update(own)
    files = {}
    for name, mesh in sorted(own.items()):
        files["%s/%s.glb" % (lg.MODEL_DIR, name)] = lg.glb(name, mesh)
    files.update(clip_files())
    files.update(camera_clip())
    files.update(gate_clips())
    files.update(material_files())
    files["Scenes/%s.json" % SCENE] = (HEADER + json.dumps(scene(lg, every), indent=1) + "\n").encode()
    return files

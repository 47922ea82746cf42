#!/usr/bin/env python3
"""Writes the GUI scenes: data/Scenes/Gui_16_9.json, the mission's GUI scene that the mission loads
additively (the GUI manager, the fonts, the own-GUI platform with its pivots, layouts and widgets,
and the HUD: its hub and the canvas of its views on the engine's UI layer), and
tests/data/mission/Scenes/Gui_16_9.json and tests/data/flags/Scenes/Gui_16_9.json, the least such
scene for the mission and level flags tests,
data/Scenes/DemoMenu.json, the demo level menu over the underpass, with its camera's fly-through
clips (data/Resources/DemoMenu/*.anim.json), and the loading scenes LoadingCity and LoadingMission
with their hint.

One function per screen or HUD controller returns its objects; the small builders below make scene
objects, components, own-GUI widgets and engine-UI elements, so a new screen is a new function and
one line in its scene's list. Sprites of the engine-UI views come from the sheet "images/gui_game";
a sprite the sheet does not hold yet is left out (the image shows its colour), so the scene always
loads cleanly.

The output depends only on this file and on the sheet's sprite names: no clock, no random source.
`--check` compares with the committed files and writes nothing (exit 1 when a file differs).
"""

import argparse
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]

# ----- Builders: scene objects and components ---------------------------------------------------


def num(value):
    """Scene numbers: rounded to 1/1000000 (atlas fractions of 1/512 stay exact), integers written as
    integers."""
    v = round(float(value), 6)
    return int(v) if v == int(v) else v


def vec(values):
    return [num(v) for v in values]


def obj(name, components=None, children=None, position=None, scale=None, layer=None, active=None):
    o = {"name": name}
    if active is not None:
        o["active"] = active
    if layer is not None:
        o["layer"] = layer
    if position is not None:
        o["position"] = vec(position)
    if scale is not None:
        o["scale"] = vec(scale)
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def comp(type_name, **fields):
    c = {"type": type_name}
    if fields:
        c["fields"] = fields
    return c


def resource(path):
    return {"resource": path}


def ref(path, component=None):
    r = {"ref": path}
    if component:
        r["component"] = component
    return r


# ----- Builders: the own GUI --------------------------------------------------------------------

MENU_ATLAS = "Gui/MenuAtlas"  # 512 x 512 (tools/guiatlas/README.md)
FONT = "Fonts/Default"
FONT_NAME = "NewFont"


def atlas_cell(x, y, w, h, size=512):
    """Texture position and size of an atlas cell given in pixels from the top-left corner."""
    return vec((x / size, y / size)), vec((w / size, h / size))


WHITE_CELL = atlas_cell(448, 64, 16, 16)


def animation():
    return comp("Animation", m_PlayAutomatically=False)


def pivot(name, children):
    return obj(name, [animation(), comp("GUIBase_Pivot")], children)


def layout(name, layer, widgets):
    return obj(name, [animation(), comp("GUIBase_Layout", m_LayoutLayer=layer)], widgets)


def widget(name, position, width, height, layer, behaviours=(), children=None, material=MENU_ATLAS,
           cell=None, shown=True, scale=None):
    """An own-GUI widget: position in design pixels (y down), size in design units, widget layer
    0..9; `cell` is (m_InTexPos, m_InTexSize); `shown` False keeps it hidden when its layout shows."""
    fields = {"m_Material": resource(material), "m_Width": width, "m_Height": height, "m_GuiWidgetLayer": layer}
    if cell is not None:
        fields["m_InTexPos"], fields["m_InTexSize"] = cell
    if not shown:
        fields["m_VisibleOnLayoutShow"] = False
    return obj(name, [comp("GUIBase_Widget", **fields)] + list(behaviours), children, position=position, scale=scale)


def label_widget(name, position, layer, shown=True, scale=None, **label):
    fields = {"m_FontName": FONT_NAME, "m_AnchorPoint": "MiddleCenter", "m_Alignment": "Center"}
    fields.update(label)
    return widget(name, position, 1, 1, layer, [comp("GUIBase_Label", **fields)], material=FONT, shown=shown,
                  scale=scale)


def hidden_sprite(name, position, width, height, layer=1, children=None):
    """A widget the player does not see: it carries a position, a size and a colour for a HUD
    controller, which draws the view of the engine's UI layer instead."""
    return widget(name, position, width, height, layer, [comp("GUIBase_Sprite")], children, cell=WHITE_CELL,
                  shown=False)


# ----- Builders: the engine's UI layer ----------------------------------------------------------

UI_LAYER = 5  # "UI"
SHEET = "images/gui_game"


class Sheet:
    """The sprite names of a sheet under data/Resources, read once."""

    def __init__(self, data_dir, path):
        self.path = path
        self.names = set()
        file = pathlib.Path(data_dir) / "Resources" / (path + ".sheet.json")
        if file.exists():
            self.names = {s.get("name") for s in json.loads(file.read_text()).get("sprites", [])}

    def sprite(self, name):
        return self.path + "#" + name if name in self.names else None


def rect(position=(0, 0), size=(100, 100), anchor=None, stretch=False):
    """A RectTransform: `position` is the anchored position in canvas units (y up); `anchor` one
    point as fractions of the parent; `stretch` fills the parent."""
    if stretch:
        return comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])
    fields = {}
    if anchor is not None:
        fields["anchorMin"] = vec(anchor)
        fields["anchorMax"] = vec(anchor)
    fields["anchoredPosition"] = vec(position)
    fields["sizeDelta"] = vec(size)
    return comp("RectTransform", **fields)


def image(sheet, sprite, color=None, fallback=(1, 1, 1, 1), raycast=False):
    """An Image of the sheet's sprite; without the sprite the fallback colour shows what it is."""
    fields = {}
    reference = sheet.sprite(sprite) if sprite else None
    if reference:
        fields["sprite"] = reference
    shown = color if color is not None else (None if reference else fallback)
    if shown is not None and tuple(shown) != (1, 1, 1, 1):
        fields["color"] = vec(shown)
    fields["raycastTarget"] = raycast
    return comp("Image", **fields)


def ui(name, components, children=None, active=None):
    return obj(name, components, children, layer=UI_LAYER, active=active)


def ui_image(sheet, name, sprite, position, size, anchor=None, color=None, fallback=(1, 1, 1, 1), children=None,
             active=None):
    return ui(name, [rect(position, size, anchor), image(sheet, sprite, color, fallback)], children, active)


# ----- The stock popups of the own GUI ----------------------------------------------------------

BUTTON_IDLE = atlas_cell(0, 0, 256, 64)
BUTTON_DOWN = atlas_cell(256, 0, 256, 64)
BUTTON_DISABLED = atlas_cell(0, 64, 256, 64)
PANEL = atlas_cell(0, 128, 384, 224)
CONTEST_DISC = atlas_cell(0, 384, 96, 96)
POPUP_LAYOUT_LAYER = 8


def popup_button(path, name, x, text_id):
    layout_path = path.rsplit("/", 1)[0]
    label = name.replace("_Button", "_Label")
    return widget(name, (x, 372, 0), 200, 50, 1, [comp(
        "GUIBase_Button",
        buttonDownSprite=ref(layout_path + "/ButtonDown_Look", "GUIBase_Sprite"),
        disabledSprite=ref(layout_path + "/ButtonDisabled_Look", "GUIBase_Sprite"),
        idleLabel=ref(path + "/" + label, "GUIBase_Widget"),
        autoColorLabels=True)], cell=BUTTON_IDLE, children=[
        label_widget(label, (0, 0, 0), 3, m_TextID=text_id, scale=(0.8, 0.8, 1))])


def popup(pivot_name, layout_name, caption_id, text, buttons, platform_name="Gui_16_9"):
    """A stock popup: panel, caption, text and buttons whose pressed and disabled looks are the
    layout's two hidden look sprites. `buttons` lists (name, x, text id)."""
    path = "%s/%s/%s" % (platform_name, pivot_name, layout_name)
    widgets = [
        widget("Panel", (480, 270, 0), 576, 336, 0, cell=PANEL),
        widget("ButtonDown_Look", (480, 270, 0), 200, 50, 0, [comp("GUIBase_Sprite")], cell=BUTTON_DOWN, shown=False),
        widget("ButtonDisabled_Look", (480, 270, 0), 200, 50, 0, [comp("GUIBase_Sprite")], cell=BUTTON_DISABLED,
               shown=False),
        label_widget("Caption_Label", (480, 154, 0), 2, m_TextID=caption_id),
        text,
    ]
    widgets += [popup_button(path + "/" + name, name, x, text_id) for name, x, text_id in buttons]
    return pivot(pivot_name, [layout(layout_name, POPUP_LAYOUT_LAYER, widgets)])


def exit_confirm():
    return popup("ExitConfirm", "ExitConfirm_Layout", 1020020,
                 label_widget("Text_Label", (480, 260, 0), 2, m_TextID=1020030, scale=(0.75, 0.75, 1)),
                 [("OK_Button", 340, 1020000), ("Cancel_Button", 620, 1020010)])


def ok_dialog():
    return popup("OkDialog", "OkDialog_Layout", 1020040,
                 label_widget("Text_Label", (480, 260, 0), 2, m_TextID=0, scale=(0.75, 0.75, 1)),
                 [("OK_Button", 480, 1020000)])


def confirm_dialog(platform_name="Gui_16_9"):
    text = widget("Text_Label", (480, 260, 0), 500, 120, 2, [comp(
        "GUIBase_TextArea", m_TextID=0, m_FontName=FONT_NAME, m_Alignment="Center", m_TextScale=[0.75, 0.75])],
        material=FONT)
    return popup("Confirm_Dialog", "Confirm_Layout", 1020040, text,
                 [("OK_Button", 340, 1020000), ("Cancel_Button", 620, 1020010)], platform_name)


# ----- The HUD: own-GUI widgets of "HUD_Layout" (pivot "MainHUD") --------------------------------
# The platform's design resolution is 960 x 540; the HUD's canvas is 1280 x 720 units, so one design
# pixel is 4/3 canvas units and both layers put a control at the same place of a 16:9 screen.

DESIGN = (960, 540)
CANVAS = (1280, 720)
DESIGN_TO_CANVAS = CANVAS[0] / DESIGN[0]
HUD_LAYOUT_LAYER = 1


def canvas_pos(design):
    """A design position (pixels, y down from the top-left corner) as a canvas position about the
    canvas centre (y up)."""
    x, y = design[0], design[1]
    return ((x - DESIGN[0] / 2) * DESIGN_TO_CANVAS, (DESIGN[1] / 2 - y) * DESIGN_TO_CANVAS)


def canvas_size(design):
    return (design[0] * DESIGN_TO_CANVAS, design[1] * DESIGN_TO_CANVAS)


# Crosshair: arms and centre about the screen centre, hit marks at the four diagonals.
CROSSHAIR_CENTRE = (480, 270)
CROSSHAIR_ARM = (18, 5)  # design units, a horizontal arm; the vertical arms are turned
CROSSHAIR_DOT = (5, 5)
CROSSHAIR_ARM_OFFSET = 15  # design pixels from the centre before the weapon's spread
HIT_MARK = (12, 12)
HIT_MARK_OFFSET = 14
CROSSHAIR_ARMS = [  # own-GUI name, view field, sprite, offset (design, y down), size
    ("CrosshairLeft", "CrosshairArmLeft", (-1, 0), CROSSHAIR_ARM),
    ("CrosshairRight", "CrosshairArmRight", (1, 0), CROSSHAIR_ARM),
    ("CrosshairUp", "CrosshairArmUp", (0, -1), CROSSHAIR_ARM[::-1]),
    ("CrosshairDown", "CrosshairArmDown", (0, 1), CROSSHAIR_ARM[::-1]),
]
HIT_MARKS = [  # own-GUI name, sprite, diagonal (design, y down)
    ("HitLeftUp", "HitMarkTL", (-1, -1)),
    ("HitRightUp", "HitMarkTR", (1, -1)),
    ("HitLeftDown", "HitMarkBL", (-1, 1)),
    ("HitRightDown", "HitMarkBR", (1, 1)),
]

# Radar: a disc in the top-left corner.
RADAR_CENTRE = (92, 96)
RADAR_FACE = 164  # design units; the usable rim is 22 units inside the face on each side
RADAR_CENTRE_MARK = 16
RADAR_PULSE = 150
RADAR_BLIP = 10
RADAR_MARK = 16
RADAR_BLIPS = 9
RADAR_SPECIAL = [  # own-GUI name, sprite, in the order of the radar's five slots
    ("CarryObjectSource", "RadarCarrySource"),
    ("CarryObjectTarget", "RadarCarryTarget"),
    ("RadarTarget", "RadarTarget"),
    ("ProtectObject1", "RadarProtect"),
    ("ProtectObject2", "RadarProtect"),
]
ZOMBIES_BEHIND = (120, 26)
ZOMBIES_BEHIND_Y = 196  # design pixels below the top edge
RADAR_CAPTION_Y = 186


def offset(centre, direction, distance):
    return (centre[0] + direction[0] * distance, centre[1] + direction[1] * distance, 0)


def hud_crosshair_widgets():
    """The parent "Crosshair" at the screen centre; its children are placed relative to it."""
    children = [hidden_sprite("CrosshairCenter", (0, 0, 0), *CROSSHAIR_DOT)]
    for name, _sprite, direction, size in CROSSHAIR_ARMS:
        children.append(hidden_sprite(name, offset((0, 0), direction, CROSSHAIR_ARM_OFFSET), *size))
    for name, _sprite, direction in HIT_MARKS:
        children.append(hidden_sprite(name, offset((0, 0), direction, HIT_MARK_OFFSET), *HIT_MARK, layer=2))
    return [widget("Crosshair", (*CROSSHAIR_CENTRE, 0), 1, 1, 0, cell=WHITE_CELL, shown=False, children=children)]


def hud_radar_widgets():
    """The face "Radar" in the top-left corner; its children are placed relative to it."""
    at = (*RADAR_CENTRE, 0)
    centre = (0, 0, 0)
    children = [
        hidden_sprite("Pulse", centre, RADAR_PULSE, RADAR_PULSE, layer=1),
        hidden_sprite("Center", centre, RADAR_CENTRE_MARK, RADAR_CENTRE_MARK, layer=3),
        label_widget("Text", (0, RADAR_CAPTION_Y - RADAR_CENTRE[1], 0), 4, shown=False, scale=(0.6, 0.6, 1),
                     m_TextID=0),
    ]
    children += [hidden_sprite("Enemy%d" % (i + 1), centre, RADAR_BLIP, RADAR_BLIP, layer=2)
                 for i in range(RADAR_BLIPS)]
    children += [hidden_sprite(name, centre, RADAR_MARK, RADAR_MARK, layer=3) for name, _ in RADAR_SPECIAL]
    behind_at = (RADAR_CENTRE[0], ZOMBIES_BEHIND_Y, 0)
    return [
        hidden_sprite("Radar", at, RADAR_FACE, RADAR_FACE, layer=0, children=children),
        hidden_sprite("RadarLow", at, RADAR_FACE, RADAR_FACE, layer=0),
        hidden_sprite("ZombiesBehindBck", behind_at, *ZOMBIES_BEHIND, layer=4),
        hidden_sprite("ZombiesBehind", behind_at, *ZOMBIES_BEHIND, layer=5),
    ]


def hidden_button(name, position, size, layer=2):
    """An own-GUI button the player does not see: it carries the control's home position."""
    return widget(name, (*position, 0), *size, layer, [comp("GUIBase_Button")], cell=WHITE_CELL, shown=False)


def unseen_widget(name, position, width, height, layer=1, children=None):
    """A widget its controller shows on the own GUI, drawn fully faded: the player sees its view on
    the engine's UI layer instead."""
    return widget(name, (*position, 0), width, height, layer, [comp("GUIBase_Sprite")], children, cell=WHITE_CELL)


def hud_move_control_widgets():
    # The base's laid-out position is the fixed stick's home.
    position, size = DPAD
    return [hidden_sprite("Dpad", (*position, 0), *size, layer=1),
            hidden_sprite("Dpadjoy", (*position, 0), *DPAD_JOY, layer=2)]


def hud_actions_widgets():
    by_name = {b[0]: b for b in BUTTONS}
    widgets = [hidden_button(name, by_name[name][2], by_name[name][3]) for name in
               ("FireButton", "ReloadButton", "AimButton")]
    # The use button shares the fire button's place (in the use mode the fire button uses).
    widgets.append(hidden_button("UseButton", by_name["FireButton"][2], by_name["FireButton"][3]))
    return widgets


def hud_pause_widgets():
    by_name = {b[0]: b for b in BUTTONS}
    return [hidden_button("PauseButton", by_name["PauseButton"][2], by_name["PauseButton"][3])]


def hud_indicators_widgets():
    segments = []
    for i in range(HEALTH_SEGMENTS):
        at = (*segment_pos(i), 0)
        segments.append(hidden_sprite("Health%d" % i, at, *HEALTH_SEGMENT, layer=1))
        segments.append(hidden_sprite("HealthFull%d" % i, at, *HEALTH_SEGMENT, layer=2))
    counter_label = label_widget("CounterText", (*COUNTER_TEXT, 0), 3, shown=False, m_TextID=0)
    money_label = label_widget("MoneyText", (MONEY[0] + 40, MONEY[1], 0), 3, m_TextID=0)
    money_label["components"][0]["fields"]["m_FadeAlpha"] = 0
    money = unseen_widget("Money", MONEY, 28, 28, children=[money_label])
    money["components"][0]["fields"]["m_FadeAlpha"] = 0
    carry = unseen_widget("CarryObject", CARRY_ICON, 32, 32)
    carry["components"][0]["fields"]["m_FadeAlpha"] = 0
    widgets = [
        hidden_sprite("Health", (480, HEALTH_Y, 0), 1, 1, layer=0, children=segments),
        label_widget("HealthText", (480, HEALTH_Y, 0), 3, shown=False, m_TextID=0),
        hidden_sprite("CriticalIndicator", (480, 270, 0), *DESIGN, layer=0),
        hidden_sprite("Counter", (*COUNTER, 0), 1, 1, layer=1, children=[counter_label]),
        hidden_sprite("Repair", (*REPAIR_ICON, 0), 32, 32, layer=2),
        carry,
        money,
    ]
    for name in ("KillAllZombies", "TimeDefense", "ProtectObjects", "CarryObjects"):
        widgets.append(hidden_sprite(name, (*MISSION_ICON, 0), 28, 28, layer=2))
    for i, position in enumerate(SHIELDS):
        widgets.append(hidden_sprite("Shield%d" % (i + 1), (*position, 0), 28, 28, layer=2))
        widgets.append(label_widget("Shield%dText" % (i + 1), (position[0] + 40, position[1], 0), 3, shown=False,
                                    m_TextID=0))
    return widgets


# ----- The HUD: tutorial hints and the arena score ---------------------------------------------
# The arena score is drawn on the own GUI only: the panel "Arena" at the top centre with its label
# "Score" (shown in arena play). The hints "Tutorial1".."Tutorial4" are looked up but never shown;
# the player sees the overlays of the engine's UI layer (Hud.Tutorials), rings about the move pad,
# the fire button, the aim button and the reload button.

ARENA_PANEL = (480, 62)  # design pixels, the panel's centre: below the health segments
ARENA_PANEL_SIZE = (150, 40)
ARENA_PANEL_CELL = atlas_cell(0, 128, 384, 224)
TUTORIAL_RING_COLOUR = (1.0, 0.85, 0.2, 0.9)


def hud_arena_widgets():
    score = label_widget("Score", (0, 0, 0), 4, m_Text="0")
    return [widget("Arena", (*ARENA_PANEL, 0), *ARENA_PANEL_SIZE, 3, [comp("GUIBase_Sprite")], cell=ARENA_PANEL_CELL,
                   shown=False, children=[score])]


def tutorial_targets():
    """The controls the four hints point at: (design centre, design size), by hint."""
    by_name = {b[0]: b for b in BUTTONS}
    targets = [DPAD]
    for name in ("FireButton", "AimButton", "ReloadButton"):
        targets.append((by_name[name][2], by_name[name][3]))
    return targets


def hud_tutorial_widgets():
    return [hidden_sprite("Tutorial%d" % (i + 1), (*position, 0), *size, layer=4)
            for i, (position, size) in enumerate(tutorial_targets())]


def tutorial_views(sheet):
    views = []
    for i, (position, size) in enumerate(tutorial_targets()):
        ring = (size[0] * 1.4, size[1] * 1.4)
        views.append(ui_image(sheet, "Tutorial%d" % (i + 1), "RadarPulse", canvas_pos(position), canvas_size(ring),
                              color=TUTORIAL_RING_COLOUR, active=False))
    return views


# ----- The weapon selector (HudWeaponSelector, view WeaponSelector) ------------------------------
# The held weapon's panel at the top right below the money, its four slots in a row under it (design
# pixels, y down). The own-GUI buttons carry the positions and stay hidden.
WEAPON_PANEL = (836, 96)
WEAPON_PANEL_SIZE = (176, 56)
WEAPON_PICTURE = (72, 40)
WEAPON_SLOT_SIZE = (42, 32)
WEAPON_SLOT_STEP = 46
WEAPON_SLOT_Y = 150
WEAPON_SLOTS = 4


def weapon_slot_pos(i):
    return (WEAPON_PANEL[0] - WEAPON_SLOT_STEP * (WEAPON_SLOTS - 1) / 2 + WEAPON_SLOT_STEP * i, WEAPON_SLOT_Y)


def hud_weapon_selector_widgets():
    picture_at = (-WEAPON_PANEL_SIZE[0] / 2 + WEAPON_PICTURE[0] / 2 + 4, 0, 0)
    panel = widget("Weapon", (*WEAPON_PANEL, 0), *WEAPON_PANEL_SIZE, 2, [comp("GUIBase_Button")], cell=WHITE_CELL,
                   shown=False, children=[
                       hidden_sprite("Weapon_Image", picture_at, *WEAPON_PICTURE, layer=3),
                       label_widget("Weapon_Ammo", (40, 10, 0), 4, shown=False, m_TextID=0),
                       label_widget("Weapon_Text", (40, -14, 0), 4, shown=False, scale=(0.6, 0.6, 1), m_TextID=0),
                   ])
    slots = []
    for i in range(WEAPON_SLOTS):
        slots.append(widget("Weapon%d" % (i + 1), (*weapon_slot_pos(i), 0), *WEAPON_SLOT_SIZE, 2,
                            [comp("GUIBase_Button")], cell=WHITE_CELL, shown=False, children=[
                                hidden_sprite("Background", (0, 0, 0), *WEAPON_SLOT_SIZE, layer=2),
                                hidden_sprite("Weapon_Image", (0, 0, 0), *WEAPON_SLOT_SIZE, layer=3),
                            ]))
    return [panel] + slots


def weapon_selector_view(sheet):
    path = HUD_PATH + "/WeaponSelector"
    panel_size = canvas_size(WEAPON_PANEL_SIZE)
    picture = canvas_size(WEAPON_PICTURE)
    picture_x = -panel_size[0] / 2 + picture[0] / 2 + 6
    text_x = picture_x + picture[0] / 2 + canvas_size((52, 0))[0]
    panel = ui("WeaponInfo", [rect(canvas_pos(WEAPON_PANEL), panel_size),
                              image(sheet, "IconBg", color=(0.05, 0.07, 0.1, 0.7))], [
        ui_image(sheet, "WeaponImage", "Weapon_Colt1911", (picture_x, 0), picture, fallback=(0.7, 0.7, 0.7, 1)),
        ui_text("BulletCount", (text_x, canvas_size((0, 9))[1]), canvas_size((96, 30)), 30, alignment="MiddleCenter"),
        ui_text("WeaponName", (text_x, -canvas_size((0, 15))[1]), canvas_size((96, 20)), 16,
                alignment="MiddleCenter", text=""),
    ])
    slot_size = canvas_size(WEAPON_SLOT_SIZE)
    slots = []
    for i in range(WEAPON_SLOTS):
        slot_path = path + "/Slot%d" % (i + 1)
        slots.append(ui("Slot%d" % (i + 1), [
            rect(canvas_pos(weapon_slot_pos(i)), slot_size),
            image(sheet, "IconBg", color=(0.05, 0.07, 0.1, 0.6), raycast=True),
            comp("Button", targetGraphic=ref(slot_path, "Image")),
        ], [
            ui_image(sheet, "Selected", None, (0, 0), (slot_size[0] + 6, slot_size[1] + 6),
                     fallback=(1, 0.8, 0.2, 0.45), active=i == 0),
            ui_image(sheet, "Image", "Weapon_Colt1911", (0, 0), slot_size, fallback=(0.7, 0.7, 0.7, 1)),
        ], active=False))
    fields = {
        "WeaponInfo": ref(path + "/WeaponInfo"),
        "WeaponName": ref(path + "/WeaponInfo/WeaponName", "Text"),
        "BulletCount": ref(path + "/WeaponInfo/BulletCount", "Text"),
        "WeaponImage": ref(path + "/WeaponInfo/WeaponImage", "Image"),
        "WeaponSelections": [ref(path + "/Slot%d/Selected" % (i + 1)) for i in range(WEAPON_SLOTS)],
        "WeaponSlotImages": [ref(path + "/Slot%d/Image" % (i + 1), "Image") for i in range(WEAPON_SLOTS)],
    }
    return ui("WeaponSelector", [rect(stretch=True), comp("WeaponSelector", **fields)], [panel] + slots)


# ----- The gadget buttons (HudGadgets, view EUIGadgets) -----------------------------------------
# Five own-GUI buttons in a row along the bottom edge between the move pad and the aim button, where
# the layout editor's gadget dummies stand; the view shows the first four.
# Multiples of 3, so that they land on whole pixels on a 1280 x 720 screen.
GADGET_BUTTONS = [(642, 501), (582, 501), (522, 501), (462, 501), (402, 501)]
GADGET_SIZE = (56, 56)
GADGET_ITEMS = 4


def hud_gadget_widgets():
    return [widget("Gadget%d" % (i + 1), (*at, 0), *GADGET_SIZE, 2, [comp("GUIBase_Button")], cell=WHITE_CELL,
                   shown=False, children=[
                       hidden_sprite("Gadget_Image", (0, 0, 0), *GADGET_SIZE, layer=3),
                       label_widget("Gadget_Text", (18, 18, 0), 4, shown=False, scale=(0.6, 0.6, 1), m_TextID=0),
                   ]) for i, at in enumerate(GADGET_BUTTONS)]


def gadgets_view(sheet):
    path = HUD_PATH + "/Gadgets"
    size = canvas_size(GADGET_SIZE)
    count_at = (size[0] / 2 - canvas_size((12, 0))[0], -size[1] / 2 + canvas_size((0, 10))[1])
    items = []
    for i in range(GADGET_ITEMS):
        item_path = path + "/Gadget%d" % (i + 1)
        items.append(ui("Gadget%d" % (i + 1), [
            rect(canvas_pos(GADGET_BUTTONS[i]), size),
            image(sheet, "IconBg", color=(0.05, 0.07, 0.1, 0.6), raycast=True),
            comp("Button", targetGraphic=ref(item_path, "Image")),
            comp("GadgetItem", GadgetImg=ref(item_path + "/GadgetImg", "Image"), Count=ref(item_path + "/Count", "Text")),
        ], [
            ui_image(sheet, "GadgetImg", "Item_GrenadeFrag", (0, 0), (size[0] - 8, size[1] - 8),
                     fallback=(0.6, 0.8, 0.6, 1)),
            ui_text("Count", count_at, canvas_size((30, 20)), 20, alignment="MiddleCenter"),
        ], active=False))
    fields = {"GadgetItems": [ref(path + "/Gadget%d" % (i + 1), "GadgetItem") for i in range(GADGET_ITEMS)]}
    return ui("Gadgets", [rect(stretch=True), comp("EUIGadgets", **fields)], items)


# The buy panel of the level's buy stations: its own layout "IngameBuy" of "MainHUD", which the
# player sees (it has no view on the engine's UI layer), over the right half of the screen above the
# fire button. Positions below "Parent" are offsets from the panel's centre (design pixels, y down).
INGAME_BUY_LAYER = 3
INGAME_BUY_CENTRE = (680, 222)
INGAME_BUY_SIZE = (330, 192)
INGAME_BUY_CAPTION = 2030025  # "Buy", the shop's word
INGAME_BUY_ICON_CELL = 64  # the picture's size, as a shop icon's cell


def ingame_buy_layout():
    path = "Gui_16_9/MainHUD/IngameBuy"
    children = [
        widget("Item_Picture", (-112, -34, 0), 72, 72, 1, material="Gui/ShopIcons",
               cell=atlas_cell(448, 448, INGAME_BUY_ICON_CELL, INGAME_BUY_ICON_CELL)),
        label_widget("Item_Description", (40, -58, 0), 2, scale=(0.62, 0.62, 1), m_TextID=0),
        label_widget("Item_Cost", (40, -22, 0), 2, scale=(1.2, 1.2, 1), m_Text="0 $"),
        label_widget("Inventory_Money", (40, 12, 0), 2, scale=(0.55, 0.55, 1), m_TextID=0),
        label_widget("Item_NotEnoughMoney", (-112, 22, 0), 2, shown=False, scale=(0.5, 0.5, 1), m_TextID=0),
        widget("Button_Ok", (40, 60, 0), 180, 44, 1, [comp(
            "GUIBase_Button",
            buttonDownSprite=ref(path + "/ButtonDown_Look", "GUIBase_Sprite"),
            disabledSprite=ref(path + "/ButtonDisabled_Look", "GUIBase_Sprite"))], cell=BUTTON_IDLE, children=[
            label_widget("Button_Caption", (0, 0, 0), 3, scale=(0.75, 0.75, 1), m_TextID=INGAME_BUY_CAPTION)]),
    ]
    widgets = [
        widget("ButtonDown_Look", (*INGAME_BUY_CENTRE, 0), 180, 44, 0, [comp("GUIBase_Sprite")], cell=BUTTON_DOWN,
               shown=False),
        widget("ButtonDisabled_Look", (*INGAME_BUY_CENTRE, 0), 180, 44, 0, [comp("GUIBase_Sprite")],
               cell=BUTTON_DISABLED, shown=False),
        widget("Parent", (*INGAME_BUY_CENTRE, 0), *INGAME_BUY_SIZE, 0, [comp("GUIBase_Sprite")], cell=PANEL,
               children=children),
    ]
    return layout("IngameBuy", INGAME_BUY_LAYER, widgets)


# The pictures of the buy stations: templates "IngameBuy/<name>" whose widget the panel's picture
# copies; each names a cell of the shop icons (the article that the station's offer is).
INGAME_BUY_ICONS = [  # template, shop icon cell index (items from Bandage, then the upgrades)
    ("RestoreHealthIcon", 1),   # MedKit
    ("RefillAmmoIcon", 19 + 9),  # the Ammo1 upgrade
    ("UnlockAreaIcon", 19 + 13),  # the UnlockAll upgrade
    ("DamageBoosterIcon", 14),  # BoosterDamage
    ("SpeedBoosterIcon", 13),   # BoosterSpeed
    ("BigHeadsIcon", 16),       # BigHeads
]
INGAME_BUY_ICONS_HEADER = """\
A picture of the in-level buy panel: a hidden own-GUI widget on the shop icon sheet, whose
material and cell the panel's "Item_Picture" takes over.
Written by tools/guiscenes/guiscenes.py; edit the generator, not this file."""


def ingame_buy_icon(name, index):
    cell = atlas_cell((index % 8) * INGAME_BUY_ICON_CELL, (index // 8) * INGAME_BUY_ICON_CELL, INGAME_BUY_ICON_CELL,
                      INGAME_BUY_ICON_CELL)
    return widget(name, None, INGAME_BUY_ICON_CELL, INGAME_BUY_ICON_CELL, 1, material="Gui/ShopIcons", cell=cell,
                  shown=False)


def ingame_buy_outputs():
    return {"Resources/IngameBuy/%s.json" % name: prefab_text(INGAME_BUY_ICONS_HEADER, ingame_buy_icon(name, index))
            for name, index in INGAME_BUY_ICONS}


# The grab contest's buttons: the own-GUI layout "Contest" of "MainHUD" holds the five hidden buttons
# with their three sprites each, which carry the positions; the player sees the five ContestButton
# views (a disc, its pulsing ring, a check and a cross mark), placed over the zombie by HudContest.
CONTEST_LAYER = 2
CONTEST_BUTTON = (72, 72)  # design units


def contest_layout():
    buttons = []
    for k in range(1, 6):
        sprites = [hidden_sprite("Indicator%d%s" % (k, suffix), (0, 0, 0), *CONTEST_BUTTON, layer=2)
                   for suffix in ("", "Success", "Fail")]
        buttons.append(widget("ContestButton%d" % k, (480, 270, 0), *CONTEST_BUTTON, 1, [comp("GUIBase_Button")],
                              cell=CONTEST_DISC, shown=False, children=sprites))
    return layout("Contest", CONTEST_LAYER, buttons)


def contest_views(sheet):
    path = HUD_PATH + "/ContestButtons"
    size = canvas_size(CONTEST_BUTTON)
    views = []
    for k in range(1, 6):
        here = path + "/ContestButton%d" % k
        marks = [
            ui_image(sheet, "Indicator", "ContestRing", (0, 0), size, fallback=(1, 1, 1, 1)),
            ui_image(sheet, "IndicatorSuccess", "ContestSuccess", (0, 0), size, fallback=(0.2, 0.8, 0.2, 1),
                     active=False),
            ui_image(sheet, "IndicatorFail", "ContestFail", (0, 0), size, fallback=(0.8, 0.1, 0.1, 1), active=False),
        ]
        views.append(ui("ContestButton%d" % k, [
            rect((0, 0), size),
            image(sheet, "ContestButton", fallback=(0.9, 0.92, 0.95, 0.9), raycast=True),
            comp("ContestButton", Indicator=ref(here + "/Indicator", "Image"),
                 IndicatorSuccess=ref(here + "/IndicatorSuccess", "Image"),
                 IndicatorFail=ref(here + "/IndicatorFail", "Image")),
        ], marks, active=False))
    return ui("ContestButtons", [rect(stretch=True)], views)


# ----- The messages (HudMessages, view Message) and the combat info (HudCombatInfo, view CombatInfo)
# The pivot "Messages": the console's four rows below the crosshair (red labels, newest on top), the
# objectives' labels above it and the layout "Effects". The objective line and the small objective
# reminder are drawn by the view Message, their labels hidden; the console rows and the second
# objective (green) are own-GUI labels the player sees. The combat info's own-GUI widgets sit under
# "CombatInfo" in "HUD_Layout": the body-part icons and the hit counter hidden (the view CombatInfo
# draws them right of the crosshair), the rank notice "NotifyInfo" and the achievement notice
# "Achievements" shown by the HUD when they pop up.

MESSAGE_TEXTS = {  # text ids of the messages and the combat info (data/Resources/Texts/Texts.*)
    "new_goods": 3000480,
    "rank": 1010250, "rank_suffix": 1010251,
}
OBJECTIVE_Y = 196  # design pixels: the objective line, above the crosshair
OBJECTIVE_SMALL_Y = 140  # the small objective, below the indicators
OBJECTIVE2_Y = 226
CONSOLE_X = 480
CONSOLE_Y = 352  # the newest row; the older ones below it
CONSOLE_STEP = 22
CONSOLE_SCALE = 0.55
OBJECTIVE_BACKGROUND = (520, 40)
MESSAGE_LAYOUT_LAYER = 3


def messages_pivot():
    rows = [label_widget("Row%d" % (i + 1), (CONSOLE_X, CONSOLE_Y + CONSOLE_STEP * i, 0), 4, shown=False,
                         scale=(CONSOLE_SCALE, CONSOLE_SCALE, 1), m_TextID=0) for i in range(4)]
    objectives = [
        widget("Background", (480, OBJECTIVE_Y, 0), *OBJECTIVE_BACKGROUND, 1, [comp("GUIBase_Sprite")],
               cell=WHITE_CELL, shown=False),
        label_widget("Text", (480, OBJECTIVE_Y, 0), 4, shown=False, scale=(0.8, 0.8, 1), m_TextID=0),
        label_widget("Text2", (480, OBJECTIVE2_Y, 0), 4, shown=False, scale=(0.7, 0.7, 1), m_TextID=0),
        label_widget("SmallText", (480, OBJECTIVE_SMALL_Y, 0), 4, shown=False, scale=(0.55, 0.55, 1), m_TextID=0),
    ]
    return pivot("Messages", [layout("Console", MESSAGE_LAYOUT_LAYER, rows),
                              layout("Objectives", MESSAGE_LAYOUT_LAYER, objectives),
                              layout("Effects", MESSAGE_LAYOUT_LAYER, [])])


OBJECTIVE_COLOUR = (1, 1, 1, 1)
OBJECTIVE_SMALL_COLOUR = (1, 0.95, 0.8, 1)


def message_view():
    path = HUD_PATH + "/Message"

    def line(name, y, font_size, size, colour):
        return ui(name, [rect(canvas_pos((480, y)), canvas_size(size)),
                         comp("Text", text="", fontSize=font_size, alignment="MiddleCenter", wrap=True,
                              color=vec(colour[:3] + (0,)), raycastTarget=False)], active=False)

    return ui("Message", [rect(stretch=True), comp("Message", Objective=ref(path + "/Objective", "Text"),
                                                   ObjectiveSmall=ref(path + "/ObjectiveSmall", "Text"))], [
        line("Objective", OBJECTIVE_Y, 30, (700, 44), OBJECTIVE_COLOUR),
        line("ObjectiveSmall", OBJECTIVE_SMALL_Y, 20, (600, 30), OBJECTIVE_SMALL_COLOUR),
    ])


COMBAT_ICON = (620, 264)  # design pixels: the body-part icons, right of the crosshair
COMBAT_ICON_SIZE = (40, 40)
HITS = (604, 302)  # the hit counter's picture, its number beside it
HITS_SIZE = (26, 26)
HITS_DIGIT = (18, 26)
HITS_DIGITS = 3
RANK_NOTICE = (480, 150)
ACHIEVEMENT_NOTICE = (480, 246)
COMBAT_PARTS = ["Arm", "Leg", "Head", "Body"]  # each drawn by the sheet's sprite "Combat<part>"


def hud_combat_info_widgets():
    at = COMBAT_ICON
    children = [hidden_sprite(name, (at[0] - 480, at[1] - 270, 0), *COMBAT_ICON_SIZE, layer=5) for name in COMBAT_PARTS]
    children.append(hidden_sprite("Hits", (HITS[0] - 480, HITS[1] - 270, 0), *HITS_SIZE, layer=5))
    children.append(widget("HitsNumber", (HITS[0] - 480 + 56, HITS[1] - 270, 0), HITS_DIGIT[0] * HITS_DIGITS,
                           HITS_DIGIT[1], 5, [comp("GUIBase_Number", numberDigits=HITS_DIGITS)], cell=WHITE_CELL,
                           shown=False))
    notice = widget("NotifyInfo", (RANK_NOTICE[0] - 480, RANK_NOTICE[1] - 270, 0), 360, 64, 5,
                    [comp("GUIBase_Sprite"), comp("AudioSource", m_Clip=resource("Sounds/Gui/Promoted"),
                                                  m_PlayOnAwake=False)], cell=PANEL, shown=False,
                    children=[label_widget("RankText", (0, -10, 0), 6, scale=(0.8, 0.8, 1),
                                           m_TextID=MESSAGE_TEXTS["rank"]),
                              label_widget("NewGoodsInShop", (0, 16, 0), 6, scale=(0.5, 0.5, 1),
                                           m_TextID=MESSAGE_TEXTS["new_goods"])])
    achievement = widget("Achievements", (ACHIEVEMENT_NOTICE[0] - 480, ACHIEVEMENT_NOTICE[1] - 270, 0), 360, 44, 5,
                         [comp("GUIBase_Sprite"), comp("AudioSource", m_Clip=resource("Sounds/Gui/Reward"),
                                                       m_PlayOnAwake=False)], cell=PANEL, shown=False,
                         children=[label_widget("AchievementsText", (0, 0, 0), 6, scale=(0.6, 0.6, 1), m_TextID=0)])
    children += [notice, achievement]
    return [widget("CombatInfo", (480, 270, 0), 1, 1, 0, cell=WHITE_CELL, shown=False, children=children)]


def combat_info_view(sheet):
    """Pictures only: the pop-ups scale them, and a scaled text would be drawn anew at every size."""
    path = HUD_PATH + "/CombatInfo"
    size = canvas_size(COMBAT_ICON_SIZE)
    icons = [ui_image(sheet, name, "Combat" + name, canvas_pos(COMBAT_ICON), size, fallback=(0.6, 0.05, 0.05, 0.9),
                      active=False) for name in COMBAT_PARTS]
    hits = ui_image(sheet, "Hits", "CombatHits", canvas_pos(HITS), canvas_size(HITS_SIZE), active=False)
    digit = canvas_size(HITS_DIGIT)
    number_at = canvas_pos((HITS[0] + HITS_SIZE[0] / 2 + HITS_DIGIT[0] * HITS_DIGITS / 2 + 4, HITS[1]))
    digits = [ui_image(sheet, "Digit%d" % (i + 1), "Digit0", (digit[0] * (i - (HITS_DIGITS - 1) / 2), 0), digit,
                       active=False) for i in range(HITS_DIGITS)]
    number = ui("HitsNumber", [rect(number_at, (digit[0] * HITS_DIGITS, digit[1]))], digits, active=False)
    fields = {name: ref(path + "/" + name, "Image") for name in COMBAT_PARTS}
    fields["Hits"] = ref(path + "/Hits", "Image")
    fields["HitsNumber"] = ref(path + "/HitsNumber")
    fields["num"] = [ref(path + "/HitsNumber/Digit%d" % (i + 1), "Image") for i in range(HITS_DIGITS)]
    return ui("CombatInfo", [rect(stretch=True), comp("CombatInfo", **fields)], icons + [hits, number])


def main_hud():
    widgets = (hud_crosshair_widgets() + hud_radar_widgets() + hud_move_control_widgets() + hud_actions_widgets()
               + hud_pause_widgets() + hud_indicators_widgets() + hud_weapon_selector_widgets()
               + hud_gadget_widgets())
    widgets += hud_arena_widgets() + hud_tutorial_widgets()
    widgets += hud_combat_info_widgets()
    layouts = [layout("HUD_Layout", HUD_LAYOUT_LAYER, widgets)]
    layouts.append(ingame_buy_layout())
    layouts.append(contest_layout())
    return pivot("MainHUD", layouts)


# ----- The HUD: views on the engine's UI layer (the canvas "Hud") --------------------------------

HUD_PATH = "Hud/Views"
CROSSHAIR_COLOUR = (1, 1, 1, 1)
RADAR_FACE_FALLBACK = (0.1, 0.16, 0.12, 0.75)
BLIP_FALLBACK = (0.5, 0, 0, 1)


def crosshair_view(sheet):
    path = HUD_PATH + "/Crosshair"
    images = [ui_image(sheet, "CrosshairCenter", "CrosshairCenter", (0, 0), canvas_size(CROSSHAIR_DOT))]
    for name, sprite, direction, size in CROSSHAIR_ARMS:
        d = CROSSHAIR_ARM_OFFSET * DESIGN_TO_CANVAS
        images.append(ui_image(sheet, name, sprite, (direction[0] * d, -direction[1] * d), canvas_size(size)))
    for name, sprite, direction in HIT_MARKS:
        d = HIT_MARK_OFFSET * DESIGN_TO_CANVAS
        images.append(ui_image(sheet, name, sprite, (direction[0] * d, -direction[1] * d), canvas_size(HIT_MARK),
                               active=False))
    fields = {name: ref(path + "/" + name, "Image") for name in
              ["CrosshairCenter"] + [a[0] for a in CROSSHAIR_ARMS] + [h[0] for h in HIT_MARKS]}
    return ui("Crosshair", [rect(canvas_pos(CROSSHAIR_CENTRE), (0, 0)), comp("Crosshair", **fields)], images)


def radar_view(sheet):
    path = HUD_PATH + "/Radar"
    size = canvas_size((RADAR_FACE, RADAR_FACE))
    face = ui_image(sheet, "Face", "RadarFace", (0, 0), size, fallback=RADAR_FACE_FALLBACK)
    pulse = ui_image(sheet, "Pulse", "RadarPulse", (0, 0), canvas_size((RADAR_PULSE, RADAR_PULSE)),
                     fallback=(0.4, 1, 0.5, 0.5), active=False)
    blips = [ui_image(sheet, "Enemy%d" % (i + 1), "RadarBlip", (0, 0), canvas_size((RADAR_BLIP, RADAR_BLIP)),
                      fallback=BLIP_FALLBACK, active=False) for i in range(RADAR_BLIPS)]
    marks = [ui_image(sheet, "Special%d" % (i + 1), sprite, (0, 0), canvas_size((RADAR_MARK, RADAR_MARK)),
                      fallback=(1, 0.85, 0.2, 1), active=False) for i, (_, sprite) in enumerate(RADAR_SPECIAL)]
    centre = ui_image(sheet, "Center", "RadarCenter", (0, 0), canvas_size((RADAR_CENTRE_MARK, RADAR_CENTRE_MARK)))
    behind_y = (RADAR_CENTRE[1] - ZOMBIES_BEHIND_Y) * DESIGN_TO_CANVAS
    # The backing of the behind warning carries the short-range face picture, which the radar takes
    # over without the radar upgrade.
    backing = ui_image(sheet, "ZombiesBehindBck", "RadarFaceLow", (0, behind_y), canvas_size(ZOMBIES_BEHIND),
                       fallback=(0.1, 0.16, 0.12, 0.75), active=False)
    behind = ui_image(sheet, "ZombiesBehind", "ZombiesBehind", (0, behind_y), canvas_size(ZOMBIES_BEHIND),
                      fallback=(1, 0.2, 0.1, 1), active=False)
    fields = {
        "bg": ref(path + "/Face", "Image"),
        "Pulse": ref(path + "/Pulse", "Image"),
        "enemies": [ref(path + "/Enemy%d" % (i + 1), "Image") for i in range(RADAR_BLIPS)],
        "specialObjects": [ref(path + "/Special%d" % (i + 1), "Image") for i in range(len(RADAR_SPECIAL))],
        "ZombiesBehind": ref(path + "/ZombiesBehind", "Image"),
        "ZombiesBehindBck": ref(path + "/ZombiesBehindBck", "Image"),
    }
    return ui("Radar", [rect(canvas_pos(RADAR_CENTRE), size), comp("Radar", **fields)],
              [face, pulse] + blips + marks + [centre, backing, behind])


# The indicators (design pixels, y down): eight health segments across the top, the objective's
# icon and counter below them, the two protected objects' shields and the repair icon below that,
# the mission's money at the top right beside the pause button, the carry icon left of the counter.
HEALTH_SEGMENTS = 8
HEALTH_SEGMENT = (30, 14)
HEALTH_SEGMENT_STEP = 34
HEALTH_Y = 22
COUNTER = (480, 52)
MISSION_ICON = (452, 52)
COUNTER_TEXT = (492, 52)
CARRY_ICON = (404, 52)
SHIELDS = [(420, 86), (520, 86)]
REPAIR_ICON = (480, 118)
MONEY = (790, 34)
TEXT_COLOUR = (1, 0.95, 0.8, 1)


def segment_pos(i):
    return (480 + (i - (HEALTH_SEGMENTS - 1) / 2) * HEALTH_SEGMENT_STEP, HEALTH_Y)


def ui_text(name, position, size, font_size, alignment="MiddleLeft", text="0"):
    return ui(name, [rect(position, size), comp("Text", text=text, fontSize=font_size, alignment=alignment,
                                                color=vec(TEXT_COLOUR), raycastTarget=False)])


def indicators_view(sheet):
    """The health, money and objective indicators, driven by HudIndicators."""
    path = HUD_PATH + "/Indicators"
    slots = []
    for i in range(HEALTH_SEGMENTS):
        size = canvas_size(HEALTH_SEGMENT)
        slots.append(ui("Segment%d" % i, [rect(canvas_pos(segment_pos(i)), size)], [
            ui_image(sheet, "bg", "HealthSegmentEmpty", (0, 0), size, fallback=(0.2, 0.05, 0.05, 0.7)),
            ui_image(sheet, "full", "HealthSegment", (0, 0), size, fallback=(0.85, 0.1, 0.1, 1)),
        ], active=i < 3))
    critical = ui("HealthCritical", [rect(stretch=True), image(sheet, "HealthCritical", fallback=(0.8, 0, 0, 0.4))],
                  active=False)
    icon = canvas_size((28, 28))
    mission_icons = [ui_image(sheet, name, sprite, canvas_pos(MISSION_ICON), icon, active=False) for name, sprite in
                     (("KillAllZombies", "MissionIconKill"), ("TimeDefense", "MissionIconTime"),
                      ("ProtectObjects", "MissionIconProtect"), ("CarryObjects", "MissionIconCarry"))]
    counter = ui("CounterGroup", [rect(stretch=True)],
                 mission_icons + [ui_text("counter", canvas_pos((COUNTER_TEXT[0] + 40, COUNTER_TEXT[1])),
                                          canvas_size((80, 30)), 26)], active=False)
    money = ui("MoneyGroup", [rect(canvas_pos(MONEY), canvas_size((28, 28)))], [
        ui_image(sheet, "MoneyIcon", "MoneyIcon", (0, 0), icon, fallback=(1, 0.8, 0.2, 1)),
        ui_text("Money", (canvas_size((28, 0))[0] + 70, 0), canvas_size((110, 30)), 26),
    ])
    shields = []
    for i, position in enumerate(SHIELDS):
        shields.append(ui("Shield%d" % (i + 1), [rect(canvas_pos(position), icon)], [
            ui_image(sheet, "Icon", "ShieldIcon", (0, 0), icon, fallback=(0.3, 0.6, 1, 1)),
            ui_text("Text", (canvas_size((28, 0))[0] + 40, 0), canvas_size((80, 30)), 24),
        ], active=False))
    repair = ui_image(sheet, "Repair", "RepairIcon", canvas_pos(REPAIR_ICON), canvas_size((32, 32)),
                      fallback=(0.4, 1, 0.4, 1), active=False)
    carry = ui_image(sheet, "CarryObject", "CarryIcon", canvas_pos(CARRY_ICON), canvas_size((32, 32)),
                     fallback=(1, 0.6, 0.2, 1), active=False)
    fields = {
        "full": [ref(path + "/Segment%d/full" % i, "Image") for i in range(HEALTH_SEGMENTS)],
        "bg": [ref(path + "/Segment%d/bg" % i, "Image") for i in range(HEALTH_SEGMENTS)],
        "Money": ref(path + "/MoneyGroup/Money", "Text"),
        "HealthCritical": ref(path + "/HealthCritical", "Image"),
        "KillAllZombies": ref(path + "/CounterGroup/KillAllZombies", "Image"),
        "TimeDefense": ref(path + "/CounterGroup/TimeDefense", "Image"),
        "ProtectObjects": ref(path + "/CounterGroup/ProtectObjects", "Image"),
        "CarryObjects": ref(path + "/CounterGroup/CarryObjects", "Image"),
        "counter": ref(path + "/CounterGroup/counter", "Text"),
        "Shield1": ref(path + "/Shield1"),
        "Shield2": ref(path + "/Shield2"),
        "Repair": ref(path + "/Repair", "Image"),
        "CarryObject": ref(path + "/CarryObject", "Image"),
    }
    return ui("Indicators", [rect(stretch=True), comp("Indicators", **fields)],
              [critical] + slots + [counter, money] + shields + [repair, carry])


# The move pad and the buttons: design position and size.
DPAD = ((118, 424), (150, 150))
DPAD_JOY = (64, 64)
BUTTONS = [  # object, sprite, design position, design size
    ("FireButton", "ButtonFire", (862, 424), (112, 112)),
    ("AimButton", "ButtonAim", (752, 470), (72, 72)),
    ("ReloadButton", "ButtonReload", (890, 316), (64, 64)),
    ("PauseButton", "ButtonPause", (918, 40), (52, 52)),
]


def dpad_view(sheet):
    position, size = DPAD
    joy = ui_image(sheet, "DpadJoy", "DpadJoy", (0, 0), canvas_size(DPAD_JOY), fallback=(0.85, 0.85, 0.85, 0.8))
    return ui_image(sheet, "Dpad", "Dpad", canvas_pos(position), canvas_size(size), fallback=(0.5, 0.5, 0.5, 0.45),
                    children=[joy])


def button_view(sheet, name, sprite, position, size):
    path = HUD_PATH + "/" + name
    return ui(name, [rect(canvas_pos(position), canvas_size(size)),
                     image(sheet, sprite, fallback=(0.75, 0.75, 0.75, 0.6), raycast=True),
                     comp("Button", targetGraphic=ref(path, "Image"))])


def mission_result_view():
    return ui("MissionResult", [rect((0, 140), (900, 80)),
                                comp("Text", text="", fontSize=44, alignment="MiddleCenter", raycastTarget=False)],
              active=False)


def hud_views(sheet):
    """The Hud root's children, in drawing order, and the Hud component that holds them."""
    views = [crosshair_view(sheet), radar_view(sheet), indicators_view(sheet), dpad_view(sheet)]
    views.append(weapon_selector_view(sheet))
    views.append(gadgets_view(sheet))
    views += [message_view(), combat_info_view(sheet)]
    views += [button_view(sheet, *b) for b in BUTTONS]
    views.append(mission_result_view())
    views += tutorial_views(sheet)
    views.append(contest_views(sheet))
    hud = comp("Hud",
               Dpad=ref(HUD_PATH + "/Dpad"),
               FireButton=ref(HUD_PATH + "/FireButton", "Button"),
               AimButton=ref(HUD_PATH + "/AimButton", "Button"),
               ReloadButton=ref(HUD_PATH + "/ReloadButton", "Button"),
               PauseButton=ref(HUD_PATH + "/PauseButton", "Button"),
               MissionResult=ref(HUD_PATH + "/MissionResult", "Text"),
               Crosshair=ref(HUD_PATH + "/Crosshair", "Crosshair"),
               Radar=ref(HUD_PATH + "/Radar", "Radar"),
               Indicators=ref(HUD_PATH + "/Indicators", "Indicators"),
               ReviveDialog=ref(MENUS_PATH + "/ReviveDialog", "ReviveDialog"),
               Computer=ref("Hud/Computer", "EUIComputer"),
               Tutorials=[ref(HUD_PATH + "/Tutorial%d" % (i + 1)) for i in range(4)],
               WeaponSelector=ref(HUD_PATH + "/WeaponSelector", "WeaponSelector"),
               ContestButtons=[ref(HUD_PATH + "/ContestButtons/ContestButton%d" % k, "ContestButton")
                               for k in range(1, 6)],
               Message=ref(HUD_PATH + "/Message", "Message"),
               CombatInfo=ref(HUD_PATH + "/CombatInfo", "CombatInfo"))
    return hud, views


def hud(sheet):
    """The HUD's object: the hub and the in-mission menu, and the canvas of the HUD's views. The
    views' root is a child of the canvas, so the canvas centre is the mirror line between the own
    GUI's y-down positions and the canvas's y-up ones."""
    hud_component, views = hud_views(sheet)
    root = ui("Views", [rect(stretch=True), hud_component], views)
    return obj("Hud", [
        comp("GuiHUD"), comp("GuiIngameMenu"), comp("GuiHelpMenu"),
        rect(),
        comp("Canvas", renderMode="ScreenSpaceOverlay", referenceResolution=list(CANVAS), matchWidthOrHeight=0.5),
    ], [root, ingame_menus_view()] + options_views(), layer=UI_LAYER)


# ----- The in-mission menus: pause menu, help, revive offer, result -------------------------------
# Own-GUI pivots that the menus' controllers look up by name (hidden: the player sees the views on
# the engine's UI layer below), and the first help, an own-GUI page the player does see.

MENU_TEXTS = {  # text ids of the in-mission menus (data/Resources/Texts/Texts.*)
    "success": 3000010, "paused": 3000011, "resume": 3000012, "options": 3000013, "help": 3000014,
    "leave": 3000015, "help_caption": 3000016, "back": 3000017, "loading": 3000018,
    "failure": 3000020, "revive_caption": 3000021, "revive_text": 3000022, "revive_ok": 3000023,
    "revive_cancel": 3000024, "arena": 3000025, "arena_score": 3000026,
}
HELP_PAGE = 3000030  # the help page's text (a text area: one text with line breaks)
HELP_PAGE_PAD = 3000031  # the same page for the phone with the slide-out game pad


def ingame_menu_pivot():
    """The own-GUI pause layout: its buttons carry the actions for GUI data that shows it."""
    buttons = [hidden_button(name, (480, 170 + 70 * i), (260, 56)) for i, name in
               enumerate(("ResumeButton", "OptButton", "HelpButton", "ExitButton"))]
    return pivot("IngameMenu", [layout("Menu_Layout", 6, buttons)])


def loading_pivot():
    return pivot("Loading", [layout("Loading_Layout", 9, [
        label_widget("Loading_Label", (480, 270, 0), 2, m_TextID=MENU_TEXTS["loading"])])])


def help_text(text_id):
    return widget("Text_Label", (480, 276, 0), 520, 150, 2, [comp(
        "GUIBase_TextArea", m_TextID=text_id, m_FontName=FONT_NAME, m_Alignment="Left", m_TextScale=[0.52, 0.52])],
        material=FONT)


def help_layout(pivot_name, layout_name, text_id):
    return popup(pivot_name, layout_name, MENU_TEXTS["help_caption"], help_text(text_id),
                 [("Back_Button", 480, MENU_TEXTS["back"])])["children"][0]


def main_help():
    """The pause menu's own-GUI help page, one layout per kind of device."""
    return pivot("MainHelp", [help_layout("MainHelp", "01Buttons_Layout", HELP_PAGE),
                              help_layout("MainHelp", "Xperia_Layout", HELP_PAGE_PAD)])


def main_help_first():
    """The first help of a mission: shown over the paused mission, its back button returns to play."""
    return pivot("MainHelpFirst", [help_layout("MainHelpFirst", "01Buttons_Layout", HELP_PAGE)])


def mission_result_pivot():
    """The own-GUI part of the result, kept hidden: the HUD's result line is what shows."""
    return pivot("MissionResult", [layout("Result", 7, [
        widget("Background2", (480, 200, 0), 600, 90, 0, [comp("GUIBase_Sprite")], cell=WHITE_CELL, shown=False),
        label_widget("Text", (480, 180, 0), 2, m_TextID=0),
        label_widget("Text2", (480, 222, 0), 2, shown=False, scale=(0.7, 0.7, 1), m_TextID=0),
    ])])


MENUS_PATH = "Hud/Menus"
DIM_COLOUR = (0, 0, 0, 0.55)
MENU_PANEL_COLOUR = (0.09, 0.11, 0.1, 1)  # opaque: a panel over the pause menu hides it
MENU_BUTTON_COLOUR = (0.42, 0.14, 0.1, 1)
MENU_BUTTON_SIZE = (440, 76)  # canvas units
TITLE_COLOUR = (1, 0.85, 0.45, 1)


def ui_label(name, position, size, font_size, text_id, colour=TEXT_COLOUR, alignment="MiddleCenter"):
    """A text of the engine's UI layer filled from the text database."""
    return ui(name, [rect(position, size), comp("Text", text="", fontSize=font_size, alignment=alignment, wrap=True,
                                                color=vec(colour), raycastTarget=False),
                     comp("LanguageText", TextID=text_id)])


def menu_button(path, name, position, text_id, size=MENU_BUTTON_SIZE):
    here = path + "/" + name
    return ui(name, [rect(position, size), image(None, None, color=MENU_BUTTON_COLOUR, raycast=True),
                     comp("Button", targetGraphic=ref(here, "Image"), pressedColor=[0.7, 0.7, 0.7, 1])],
              [ui_label("Label", (0, 0), size, 34, text_id)])


def dimmed_panel(name, components, size, children, active=False):
    """A view over the whole canvas: the dimmed screen, then a panel of `size` at its centre."""
    panel = ui("Panel", [rect((0, 0), size), image(None, None, color=MENU_PANEL_COLOUR)], children)
    return ui(name, [rect(stretch=True), image(None, None, color=DIM_COLOUR, raycast=True)] + components, [panel],
              active=active)


def pause_menu_view():
    path = MENUS_PATH + "/Menu/Panel"
    names = (("ResumeButton", "resume"), ("OptionsButton", "options"), ("HelpButton", "help"),
             ("ExitButton", "leave"))
    buttons = [menu_button(path, name, (0, 110 - 100 * i), MENU_TEXTS[key]) for i, (name, key) in enumerate(names)]
    fields = {name: ref(path + "/" + name, "Button") for name, _ in names}
    return dimmed_panel("Menu", [comp("EUIIngameMenu", **fields)], (560, 560),
                        [ui_label("Title", (0, 220), (520, 70), 46, MENU_TEXTS["paused"], TITLE_COLOUR)] + buttons)


def help_view():
    path = MENUS_PATH + "/Help/Panel"
    return dimmed_panel("Help", [comp("HelpPanel", BackButton=ref(path + "/BackButton", "Button"))], (900, 600), [
        ui_label("Title", (0, 245), (860, 70), 44, MENU_TEXTS["help_caption"], TITLE_COLOUR),
        ui_label("Text", (0, 20), (820, 360), 28, HELP_PAGE, alignment="UpperLeft"),
        menu_button(path, "BackButton", (0, -230), MENU_TEXTS["back"], (300, 70)),
    ])


def revive_view():
    path = MENUS_PATH + "/ReviveDialog/Panel"
    return dimmed_panel("ReviveDialog", [comp("ReviveDialog", okBtn=ref(path + "/OkButton", "Button"),
                                              cancelBtn=ref(path + "/CancelButton", "Button"))], (760, 420), [
        ui_label("Title", (0, 150), (720, 70), 46, MENU_TEXTS["revive_caption"], TITLE_COLOUR),
        ui_label("Text", (0, 40), (680, 130), 30, MENU_TEXTS["revive_text"]),
        menu_button(path, "OkButton", (-180, -130), MENU_TEXTS["revive_ok"], (320, 76)),
        menu_button(path, "CancelButton", (180, -130), MENU_TEXTS["revive_cancel"], (320, 76)),
    ])


def ingame_menus_view():
    """The in-mission menus on the HUD's canvas, over the HUD's views: the root EUIIngame with the
    pause menu, the help panel and the revive offer, all hidden until opened."""
    root = comp("EUIIngame", Menu=ref(MENUS_PATH + "/Menu", "EUIIngameMenu"),
                MainOptions=ref("Hud/MainOption", "MainOption"), Help=ref(MENUS_PATH + "/Help", "HelpPanel"))
    return ui("Menus", [rect(stretch=True), root], [pause_menu_view(), help_view(), revive_view()])


def ingame_menu_pivots():
    return [ingame_menu_pivot(), loading_pivot(), main_help(), main_help_first(), mission_result_pivot()]


# ----- The options screens and the control layout editor ----------------------------------------
# The own-GUI options screen "MainOpt" (GuiOptionsMenu) and the layout editor "Customize"
# (GuiCustomizeControls) under the platform; the engine-UI options panel "MainOption" and the
# terminal message "Computer" on the HUD's canvas. Texts 2010001..2010024 are the options' texts.

OPTIONS_LAYOUT_LAYER = 6
CUSTOMIZE_LAYOUT_LAYER = 7
SLIDER_TRACK = atlas_cell(256, 64, 128, 16)
SLIDER_BAR = atlas_cell(256, 80, 128, 16)
OPTIONS_ROW_X = 300  # design pixels: captions left, values right
OPTIONS_VALUE_X = 620
OPTIONS_ROW_Y = (150, 210, 270, 330)  # design pixels: the rows below the panel's title band
VALUE_BACKING = (0.08, 0.1, 0.14, 0.85)  # the tint of an enum's or a switch's backing cell


def options_button(path, name, position, text, size=(200, 50), shown=True):
    """A plain own-GUI button with a label (a text id, or a string shown as it is); `path` is its
    parent's scene path."""
    label = name + "_Label"
    shown_text = {"m_TextID": text} if isinstance(text, int) else {"m_Text": text}
    return widget(name, (*position, 0), *size, 2, [comp("GUIBase_Button", idleLabel=ref(path + "/" + name + "/" + label,
                                                                                           "GUIBase_Widget"))],
                  cell=BUTTON_IDLE, shown=shown, children=[
                      label_widget(label, (0, 0, 0), 3, shown=shown, scale=(0.7, 0.7, 1), **shown_text)])


def options_caption(name, y, text_id, x=OPTIONS_ROW_X):
    return label_widget(name, (x, y, 0), 2, m_TextID=text_id, scale=(0.7, 0.7, 1))


def options_slider(path, name, y, bottom=0, top=1):
    """A slider whose value is the option itself, from `bottom` to `top`."""
    bar = name + "_Bar"
    return widget(name, (OPTIONS_VALUE_X, y, 0), 256, 24, 2, [comp("GUIBase_Slider", m_MinValue=bottom, m_MaxValue=top,
                                                                   m_BarSprite=ref(path + "/" + name + "/" + bar,
                                                                                   "GUIBase_Sprite"))],
                  cell=SLIDER_TRACK, children=[widget(bar, (0, 0, 0), 256, 24, 3, [comp("GUIBase_Sprite")],
                                                      cell=SLIDER_BAR, shown=False)])


def options_switch(path, name, y):
    """A switch of two child buttons: "Off" (value 0) and "On" (value 1)."""
    me = path + "/" + name
    buttons = []
    for i, (child, text_id) in enumerate((("Off", 2010009), ("On", 2010008))):
        buttons.append(widget(child, (0, 0, 0), 160, 44, 3, [comp(
            "GUIBase_Button", m_ParentWidget=ref(me, "GUIBase_Switch"), m_ValueChangedInParent=1 - i)],
            cell=BUTTON_IDLE, shown=False, children=[
                label_widget(child + "_Label", (0, 0, 0), 4, shown=False, m_TextID=text_id, scale=(0.6, 0.6, 1))]))
    switch = widget(name, (OPTIONS_VALUE_X, y, 0), 160, 44, 2, [comp(
        "GUIBase_Switch", m_Buttons=[ref(me + "/Off", "GUIBase_Button"), ref(me + "/On", "GUIBase_Button")])],
        cell=WHITE_CELL, children=buttons)
    switch["components"][0]["fields"]["m_Color"] = vec(VALUE_BACKING)
    return switch


def options_enum(path, name, y, text_ids):
    """An enum: one label per value, "Prev" and "Next" buttons that step it."""
    me = path + "/" + name
    values = [label_widget("Value%d" % i, (0, 0, 0), 3, shown=False, m_TextID=t, scale=(0.6, 0.6, 1))
              for i, t in enumerate(text_ids)]
    steps = [widget(child, (dx, 0, 0), 44, 44, 3, [comp("GUIBase_Button", m_ParentWidget=ref(me, "GUIBase_Enum"),
                                                        m_ValueChangedInParent=v)], cell=BUTTON_IDLE)
             for child, dx, v in (("Prev", -130, -1), ("Next", 130, 1))]
    enum = widget(name, (OPTIONS_VALUE_X, y, 0), 200, 44, 2, [comp(
        "GUIBase_Enum", m_EnumWidgets=[ref(me + "/Value%d" % i, "GUIBase_Widget") for i in range(len(text_ids))])],
        cell=WHITE_CELL, children=values + steps)
    enum["components"][0]["fields"]["m_Color"] = vec(VALUE_BACKING)
    return enum


def main_opt():
    """The own-GUI options screen: the buttons' layout shown with the pivot, page 0 (controls) and
    page 1 (sound and graphics; its graphics group is the pivot "GraphicDetails_Pivot")."""
    base = "Gui_16_9/MainOpt/"
    buttons_path = base + "01Buttons_Layout"
    buttons = [widget("Panel", (480, 270, 0), 860, 500, 0, cell=PANEL)]
    buttons += [options_button(buttons_path, name, (x, 490), text_id, size=(160, 44))
                for name, x, text_id in (("Prev_Button", 160, "<"),
                                         ("Reset_Button", 380, 2010018), ("Next_Button", 580, ">"),
                                         ("Back_Button", 800, 2010019))]
    controls_path = base + "00Controls_Layout"
    y = OPTIONS_ROW_Y
    controls = [
        options_caption("Caption", 60, 2010001, x=480),
        options_caption("Sensitivity_Caption", y[0], 2010005),
        options_slider(controls_path, "Sensitivity_Slider", y[0], bottom=1, top=10),
        options_caption("InvertY_Caption", y[1], 2010006), options_switch(controls_path, "InvertY_Switch", y[1]),
        options_caption("Lefthanded_Caption", y[2], 2010007),
        options_switch(controls_path, "Lefthanded_Switch", y[2]),
        options_caption("ControlScheme_Caption", y[3], 2010002),
        options_enum(controls_path, "ControlScheme_Enum", y[3], (2010003, 2010004)),
        options_button(controls_path, "CustomiseButton", (220, 410), 2010011, size=(240, 50)),
        options_button(controls_path, "GamepadButton", (480, 410), 2010012, size=(240, 50)),
        options_button(controls_path, "Help_Button", (740, 410), 2010010, size=(240, 50)),
    ]
    sounds_path = base + "00Sounds_Layout"
    graphics = obj("GraphicDetails_Pivot", [animation(), comp("GUIBase_Pivot")], [
        options_caption("GraphDetails_Caption", OPTIONS_ROW_Y[2], 2010016),
        options_enum(sounds_path + "/GraphicDetails_Pivot", "GraphDetails_Enum", OPTIONS_ROW_Y[2],
                     (2010022, 2010023, 2010024, 2010024)),
        options_button(sounds_path + "/GraphicDetails_Pivot", "DetectGraphic_Button",
                       (OPTIONS_VALUE_X, OPTIONS_ROW_Y[3]), 2010017),
    ])
    sounds = [
        options_caption("Caption", 60, 2010013, x=480),
        options_caption("Music_Caption", OPTIONS_ROW_Y[0], 2010014),
        options_slider(sounds_path, "Music_Slider", OPTIONS_ROW_Y[0]),
        options_caption("MusicOn_Caption", OPTIONS_ROW_Y[1], 2010015),
        options_switch(sounds_path, "MusicOn_Switch", OPTIONS_ROW_Y[1]),
        graphics,
    ]
    return pivot("MainOpt", [layout("01Buttons_Layout", OPTIONS_LAYOUT_LAYER, buttons),
                             layout("00Controls_Layout", OPTIONS_LAYOUT_LAYER + 1, controls),
                             layout("00Sounds_Layout", OPTIONS_LAYOUT_LAYER + 1, sounds)])


CUSTOMIZE_DUMMIES = [  # dummy, the HUD control it stands for (its design place), design size, tint
    ("FireDummy", (862, 424), (112, 112), (1, 0.35, 0.25, 0.85)),
    ("ReloadDummy", (890, 316), (64, 64), (0.35, 0.8, 1, 0.85)),
    ("AimDummy", (752, 470), (72, 72), (1, 0.85, 0.3, 0.85)),
    ("DpadMoveDummy", (118, 424), (150, 150), (0.7, 0.7, 0.7, 0.75)),
    ("GadgetDummy1", (640, 500), (56, 56), (0.5, 1, 0.5, 0.85)),
    ("GadgetDummy2", (580, 500), (56, 56), (0.5, 1, 0.5, 0.85)),
    ("GadgetDummy3", (520, 500), (56, 56), (0.5, 1, 0.5, 0.85)),
    ("GadgetDummy4", (460, 500), (56, 56), (0.5, 1, 0.5, 0.85)),
]


def customize():
    """The control layout editor: a hint, the reset and confirm buttons and one tinted disc per
    movable control, which the editor places at the control's position."""
    path = "Gui_16_9/Customize/Customize_Layout"
    widgets = [label_widget("Hint_Label", (480, 150, 0), 2, m_TextID=2010020, scale=(0.7, 0.7, 1)),
               options_button(path, "ResetButton", (380, 220), 2010021),
               options_button(path, "BackButton", (600, 220), 2010019)]
    for name, position, size, tint in CUSTOMIZE_DUMMIES:
        dummy = widget(name, (*position, 0), *size, 4, [comp("GUIBase_Sprite")], cell=CONTEST_DISC)
        dummy["components"][0]["fields"]["m_Color"] = vec(tint)
        widgets.append(dummy)
    return pivot("Customize", [layout("Customize_Layout", CUSTOMIZE_LAYOUT_LAYER, widgets)])


def options_pivots():
    return [main_opt(), customize()]


def options_components():
    """The object of the two own-GUI option screens' controllers."""
    return obj("OptionsMenus", [comp("GuiOptionsMenu"), comp("GuiCustomizeControls")])


OPTION_PANEL = (1000, 620)  # canvas units
OPTION_TEXT = (1, 0.95, 0.85, 1)
OPTION_BUTTON = (0.2, 0.32, 0.45, 0.95)


def option_text(name, position, size, font_size, text_id=0, alignment="MiddleCenter", active=None):
    components = [rect(position, size), comp("Text", text="", fontSize=font_size, alignment=alignment,
                                              color=vec(OPTION_TEXT), raycastTarget=False)]
    if text_id:
        components.append(comp("LanguageText", TextID=text_id))
    return ui(name, components, active=active)


def option_button(path, name, position, size, text_id=0, caption=None, font_size=26):
    """An engine-UI button: a tinted image and its text (a database text, or `caption` as it is)."""
    me = path + "/" + name
    text = option_text("Text", (0, 0), size, font_size, text_id)
    if caption is not None:
        text["components"][1]["fields"]["text"] = caption
    return ui(name, [rect(position, size), comp("Image", color=vec(OPTION_BUTTON), raycastTarget=True),
                     comp("Button", targetGraphic=ref(me, "Image"))], [text])


def option_row(path, name, y, caption_id, value):
    """A row of the panel: its caption on the left, its value and the row's "-" and "+" buttons."""
    me = path + "/" + name
    return ui(name, [rect((0, y), (900, 60))], [
        option_text("Caption", (-250, 0), (400, 56), 28, caption_id, alignment="MiddleLeft"),
        value,
        option_button(me, name + "-", (70, 0), (56, 56), caption="-", font_size=34),
        option_button(me, name + "+", (370, 0), (56, 56), caption="+", font_size=34),
    ])


def option_slider(path, name, position):
    me = path + "/" + name
    return ui(name, [rect(position, (240, 24)), comp("Image", color=[0.1, 0.1, 0.12, 0.9], raycastTarget=True),
                     comp("Slider", minValue=0, maxValue=1, value=0, fillRect=ref(me + "/Fill", "RectTransform"),
                          handleRect=ref(me + "/Handle", "RectTransform"))], [
        ui("Fill", [comp("RectTransform", anchorMin=[0, 0], anchorMax=[0, 1], sizeDelta=[0, 0]),
                    comp("Image", color=[0.35, 0.75, 1, 1])]),
        ui("Handle", [comp("RectTransform", anchorMin=[0, 0.5], anchorMax=[0, 0.5], sizeDelta=[20, 36]),
                      comp("Image", color=[1, 1, 1, 1])]),
    ])


def option_toggle_row(path, name, y, caption_id, button):
    me = path + "/" + name
    return ui(name, [rect((0, y), (900, 60))], [
        option_text("Caption", (-250, 0), (400, 56), 28, caption_id, alignment="MiddleLeft"),
        option_button(me, button, (220, 0), (240, 56)),
    ])


def main_option_view(option_type, path="Hud/MainOption"):
    """The options panel on the engine's UI layer (MainOption), inactive until an opener activates
    it: page "Index1" (scheme, sensitivity, invert, left hand, help, layout editor and, in the city,
    the account menu's button) and page "index2" (volume, music, graphics, detection), the caption,
    previous, next, reset and close. `path` is where the panel stands in its scene."""
    city = option_type == "MainOption"
    panel_path = path + "/Panel"
    p1 = panel_path + "/Index1"
    p2 = panel_path + "/index2"
    scheme_row = option_row(p1, "SchemeRow", 170, 2010002, ui("Value", [rect((220, 0), (240, 56))], [
        option_text("ControlSchemeVal", (0, 0), (240, 56), 28)]))
    sensitivity_row = option_row(p1, "SensitivityRow", 90, 2010005, ui("Bar", [rect((220, 0), (240, 56))], [
        option_slider(p1 + "/SensitivityRow/Bar", "AimSensitivitySlider", (0, 0))]))
    page1 = ui("Index1", [rect(stretch=True)], [
        scheme_row, sensitivity_row,
        option_toggle_row(p1, "InvertRow", 10, 2010006, "InvertVerticalBtn"),
        option_toggle_row(p1, "LeftHandRow", -70, 2010007, "LeftHandAimBtn"),
        option_button(p1, "HelpButton", (-160, -160), (280, 56), 2010010),
        option_button(p1, "CustomizeLayoutButton", (160, -160), (280, 56), 2010011),
    ] + ([option_button(p1, "AccountButton", (160, -160), (280, 56), ACCOUNT_TEXTS["Account"])] if city else []))
    volume_row = ui("VolumeRow", [rect((0, 170), (900, 60))], [
        option_text("Caption", (-250, 0), (400, 56), 28, 2010014, alignment="MiddleLeft"),
        option_slider(p2 + "/VolumeRow", "MusicVolumeSlider", (220, 0)),
        option_button(p2 + "/VolumeRow", "Volume-", (70, 0), (56, 56), caption="-", font_size=34),
        option_button(p2 + "/VolumeRow", "Volume+", (370, 0), (56, 56), caption="+", font_size=34),
    ])
    graphics_row = option_row(p2, "GraphicsRow", 10, 2010016, ui("Value", [rect((220, 0), (240, 56))], [
        option_text("GraphicDetailsText", (0, 0), (240, 56), 28)]))
    page2 = ui("index2", [rect(stretch=True)], [
        volume_row,
        option_toggle_row(p2, "MusicRow", 90, 2010015, "EnableMusicBtn"),
        graphics_row,
        option_button(p2, "DetectGraphicButton", (220, -70), (240, 56), 2010017),
    ], active=False)
    backing = comp("Image", color=[0.08, 0.1, 0.13, 0.94], raycastTarget=True)
    panel = ui("Panel", [rect((0, 0), OPTION_PANEL), backing], [
        option_text("Caption", (0, 260), (700, 64), 38),
        page1, page2,
        option_button(panel_path, "Prev", (-380, -260), (120, 56), caption="<", font_size=34),
        option_button(panel_path, "Next", (380, -260), (120, 56), caption=">", font_size=34),
        option_button(panel_path, "Reset", (-130, -260), (220, 56), 2010018),
        option_button(panel_path, "Close", (130, -260), (220, 56), 2010019),
    ])
    fields = {
        "optionType": option_type,
        "Caption": ref(panel_path + "/Caption", "Text"),
        "closeBtn": ref(panel_path + "/Close", "Button"),
        "Index1": ref(p1),
        "ControlSchemeVal": ref(p1 + "/SchemeRow/Value/ControlSchemeVal", "Text"),
        "AimSensitivitySlider": ref(p1 + "/SensitivityRow/Bar/AimSensitivitySlider", "Slider"),
        "InvertVerticalBtn": ref(p1 + "/InvertRow/InvertVerticalBtn", "Button"),
        "LeftHandAimBtn": ref(p1 + "/LeftHandRow/LeftHandAimBtn", "Button"),
        "HelpButton": ref(p1 + "/HelpButton", "Button"),
        "CustomizeLayoutButton": ref(p1 + "/CustomizeLayoutButton", "Button"),
        "index2": ref(p2),
        "MusicVolumeSlider": ref(p2 + "/VolumeRow/MusicVolumeSlider", "Slider"),
        "EnableMusicBtn": ref(p2 + "/MusicRow/EnableMusicBtn", "Button"),
        "GraphicDetailsText": ref(p2 + "/GraphicsRow/Value/GraphicDetailsText", "Text"),
        "DetectGraphicButton": ref(p2 + "/DetectGraphicButton", "Button"),
        "prevBtn": ref(panel_path + "/Prev", "Button"),
        "nextBtn": ref(panel_path + "/Next", "Button"),
        "resetBtn": ref(panel_path + "/Reset", "Button"),
    }
    if city:
        fields["AccountButton"] = ref(p1 + "/AccountButton", "Button")
    # Its dimmed backdrop takes the touches meant for the game beneath.
    return ui("MainOption", [rect(stretch=True), comp("Image", color=[0, 0, 0, 0.55], raycastTarget=True),
                             comp("MainOption", **fields)], [panel], active=False)


def computer_view():
    """The terminal message: a caption and a description in a box, closed by a press anywhere (the
    full-screen button, drawn clear)."""
    path = "Hud/Computer"
    message = ui("Message", [rect((0, 0), (900, 420)), comp("Image", color=[0.05, 0.12, 0.08, 0.92])], [
        option_text("Caption", (0, 160), (840, 60), 36),
        ui("Description", [rect((0, -30), (840, 300)), comp("Text", text="", fontSize=28, alignment="UpperLeft",
                                                             wrap=True, color=[0.6, 1, 0.7, 1], raycastTarget=False)]),
    ], active=False)
    button = ui("FullScreenButton", [rect(stretch=True), comp("Image", color=[0, 0, 0, 0], raycastTarget=True),
                                     comp("Button", targetGraphic=ref(path + "/FullScreenButton", "Image"))],
                active=False)
    return ui("Computer", [rect(stretch=True), comp("EUIComputer", Message=ref(path + "/Message"),
                                                    Caption=ref(path + "/Message/Caption", "Text"),
                                                    Description=ref(path + "/Message/Description", "Text"),
                                                    FullScreenButton=ref(path + "/FullScreenButton", "Button"))],
              [message, button])


def options_views():
    """The HUD canvas's children of the options: the in-mission options panel and the terminal."""
    return [main_option_view("IngameOption"), computer_view()]


# ----- The scene "Gui_16_9" ---------------------------------------------------------------------


def gui_manager():
    return obj("GuiManager", [
        comp("QVGuiManager", UILayer=67108864, DrawDepth=10, m_FadeDepth=10, m_FadeOnStart=False, m_FadeDuration=1),
        comp("AudioSource")])


def language_manager():
    return obj("LanguageAndFontManager", [comp("LanguageAndFontManager", language="English")])


FONTS = [("Default", "Fonts/Default"), ("Japanese", "Fonts/Default_jpn"), ("Korean", "Fonts/Default_kor"),
         ("Chinese", "Fonts/Default_chi")]


def font_manager():
    def font(name):
        return ref("FontManager/" + name, "GUIBase_FontEx")

    fonts = [{"m_FontName": FONT_NAME, "m_Default": font("Default"), "m_German": font("Default"),
              "m_French": font("Default"), "m_Italian": font("Default"), "m_Japanese": font("Japanese"),
              "m_Chinese": font("Chinese"), "m_Korean": font("Korean")}]
    children = [obj(name, [comp("GUIBase_FontEx", m_Material=resource(path),
                                m_FontDescriptionFile=resource(path + ".fnt"))]) for name, path in FONTS]
    return obj("FontManager", [comp("QVFontManager", m_DefaultFont=font("Default"), m_Fonts=fonts)], children)


def event_system():
    return obj("EventSystem", [comp("EventSystem")])


def sprite_manager():
    """The sprites of the engine-UI screens and of the HUD by name."""
    return obj("EUISpriteManager", [comp("EUISpriteManager")])


# ----- The subtitles (GuiSubtitlesRenderer) -------------------------------------------------------
# The level's voiced lines show on the own-GUI layout "Subtitles_Layout" of the pivot "Subtitles": a
# dark plate along the bottom edge above the gadget buttons and its label, which the renderer of the
# object "SubtitlesRenderer" (with the voice's sound source) fills line by line.

SUBTITLES_Y = 452  # design pixels: above the gadget buttons, below the console
SUBTITLES_PLATE = (520, 34)
SUBTITLES_LAYOUT_LAYER = 4
SUBTITLES_PATH = "Gui_16_9/Subtitles/Subtitles_Layout"


def subtitles_pivot():
    plate = widget("Background", (480, SUBTITLES_Y, 0), *SUBTITLES_PLATE, 0, [comp("GUIBase_Sprite")], cell=WHITE_CELL)
    plate["components"][0]["fields"]["m_Color"] = [0, 0, 0, 1]
    plate["components"][0]["fields"]["m_FadeAlpha"] = 0.55
    text = label_widget("Subtitles_Label", (480, SUBTITLES_Y, 0), 2, scale=(0.55, 0.55, 1), m_TextID=0)
    return pivot("Subtitles", [layout("Subtitles_Layout", SUBTITLES_LAYOUT_LAYER, [plate, text])])


def subtitles_renderer():
    return obj("SubtitlesRenderer", [
        comp("AudioSource", m_PlayOnAwake=False),
        comp("GuiSubtitlesRenderer", m_Background=ref(SUBTITLES_PATH, "GUIBase_Layout"))])


def platform(name, width, height, pivots):
    return obj(name, [comp("GUIBase_Platform", m_Width=width, m_Height=height)], pivots, layer="Gui")


GUI_16_9_HEADER = """\
The in-mission GUI scene, loaded additively by the mission. It holds the GUI manager (UI camera
on layer 26 "Gui", the full-screen fade), the language and the fonts of the own GUI, the platform
"Gui_16_9" whose design resolution is 960 x 540 pixels, the pointer event system of the engine's
UI layer, the sprite manager of the engine-UI sprites, and the HUD with the in-mission menu
("Hud"). The mission starts once this platform
reports itself initialised. The HUD and menu pivots go under the platform; so do the stock popups
(the exit question "ExitConfirm", the message box "OkDialog" and the OK/Cancel confirmation
"Confirm_Dialog"), each a pivot with one layout on layout layer 8 drawing from the menu atlas
"Gui/MenuAtlas": a panel, a caption, a text and buttons whose pressed and disabled looks are the
layout's two hidden look sprites.
The pivot "MainHUD" holds the HUD's own-GUI widgets in the layout "HUD_Layout", hidden: they carry
the positions, sizes and colours that the HUD's controllers compute; its layout "Contest" holds the
grab contest's hidden buttons "ContestButton1" .. "ContestButton5" (the player sees their views
under "Hud/Views/ContestButtons"), and its layout "IngameBuy" the buy panel of the level's buy
stations, which the player sees. The player sees the views on
the canvas of "Hud" (1280 x 720 units): crosshair, radar, indicators, move pad and the fire, aim,
reload and pause buttons, drawn from the sprite sheet "images/gui_game". Under "CombatInfo" in
"HUD_Layout" the combat info's widgets: the hidden body-part icons and hit counter (the view
"CombatInfo" draws them) and the rank and achievement notices, which the HUD shows.
The pivot "Messages" holds the console rows "Row1".."Row4" (layout "Console"), the objectives'
labels "Text", "Text2" and "SmallText" with their background (layout "Objectives") and the layout
"Effects"; the objective line and the small objective are drawn by the view "Message".
The pivot "Subtitles" holds the subtitles' plate and label ("Subtitles_Layout"), which the
renderer of "SubtitlesRenderer" shows while a level's voiced sequence plays.
The in-mission menus: the own-GUI pivots "IngameMenu" ("Menu_Layout" with the pause buttons),
"Loading", "MainHelp" (help pages "01Buttons_Layout" and "Xperia_Layout"), "MainHelpFirst" (the
first help, shown over the paused mission) and "MissionResult" ("Result"), hidden but the first
help; the views on the canvas "Hud" under "Menus" (EUIIngame): the pause menu, the help panel and
the revive offer, each hidden until opened, over the HUD's views.
The options: the own-GUI options screen "MainOpt" (layouts "01Buttons_Layout", "00Controls_Layout"
and "00Sounds_Layout", whose graphics group is the pivot "GraphicDetails_Pivot") and the control
layout editor "Customize" (its layout "Customize_Layout": "ResetButton", "BackButton" and eight
dummies), driven by "OptionsMenus"; on the HUD's canvas the options panel "MainOption" (in-mission
mode, inactive until opened, over the pause menu) and the terminal message "Computer".
Written by tools/guiscenes/guiscenes.py; edit the generator, not this file."""


def gui_16_9(sheet):
    pivots = [exit_confirm(), ok_dialog(), confirm_dialog(), main_hud()] + ingame_menu_pivots()
    pivots.append(messages_pivot())
    pivots.append(subtitles_pivot())
    pivots += options_pivots()
    return {"objects": [gui_manager(), language_manager(), font_manager(), platform("Gui_16_9", 960, 540, pivots),
                        event_system(), sprite_manager(), hud(sheet), options_components(),
                        subtitles_renderer()]}


# ----- The city's own GUI: the pivot "CityScreens" ----------------------------------------------
# The city scene carries its own GUI manager, fonts and platform "CityGui" (960 x 540) with the
# pivot "CityScreens": the nine layouts of the city's dialog set and the status bar's layout, all
# hidden. The player sees the city's dialogs and bars on the city canvas; these layouts carry what
# the dialog set and the status bar look up by name (tools/levelgen/city.py puts them in the scene).

CITY_GUI_PLATFORM = "CityGui"
CITY_SCREENS_PIVOT = "CityScreens"
CITY_DIALOG_LAYER = 6


def city_text_area(name, position, width, height, layer=2):
    return widget(name, position, width, height, layer, [comp(
        "GUIBase_TextArea", m_TextID=0, m_FontName=FONT_NAME, m_Alignment="Center", m_TextScale=[0.7, 0.7])],
        material=FONT)


def city_dialog_layout(name, widgets):
    """A hidden dialog layout: its panel, then the widgets the dialog set takes by name."""
    return layout(name, CITY_DIALOG_LAYER, [widget("Panel", (480, 270, 0), 576, 336, 0, cell=PANEL)] + widgets)


def city_button(name, position):
    return widget(name, position, 200, 50, 1, [comp("GUIBase_Button")], cell=BUTTON_IDLE)


def city_money_rows(names):
    return [label_widget(n, (560, 150 + 30 * i, 0), 2, m_Text="0", scale=(0.6, 0.6, 1)) for i, n in enumerate(names)]


def city_status_bar_layout():
    """The status bar's own-GUI layout: gold, money, chips, the rank and its progress, each a plate
    holding its label, and the progress bar's full and empty sprites."""
    plates = []
    for i, n in enumerate(("Gold", "$", "Chips", "LevelText", "ProgressText")):
        plates.append(widget(n, (120 + 170 * i, 24, 0), 150, 36, 1, [comp("GUIBase_Sprite")], cell=WHITE_CELL,
                             children=[label_widget("Label", (0, 0, 0), 2, m_Text="0", scale=(0.6, 0.6, 1))]))
    plates.append(widget("EmptyBar", (480, 56, 0), 300, 12, 1, [comp("GUIBase_Sprite")], cell=WHITE_CELL))
    plates.append(widget("FullBar", (480, 56, 0), 300, 12, 2, [comp("GUIBase_Sprite")], cell=WHITE_CELL))
    return layout("StatusBar", CITY_DIALOG_LAYER - 1, plates)


def city_hud_layout():
    """The city HUD's own-GUI layout "CityHud": the ten site indicator buttons, the hideout, shop and
    equip buttons, and the objective and notification lines (each a widget holding its background
    sprite and its label). The buttons stay hidden when the layout shows; the city draws its HUD on
    the engine's UI layer."""
    widgets = [widget("Indicator%d" % (i + 1), (60 + 84 * i, 500, 0), 64, 64, 3, [comp("GUIBase_Button")],
                      cell=CONTEST_DISC, shown=False) for i in range(10)]
    widgets += [widget(n, (900, 150 + 70 * i, 0), 96, 56, 3, [comp("GUIBase_Button")], cell=BUTTON_IDLE, shown=False)
                for i, n in enumerate(("Hideout", "Shop", "Equip"))]
    for name, y in (("Objective", 90), ("Notification", 130)):
        widgets.append(widget(name, (480, y, 0), 1, 1, 1, [], children=[
            widget(name + "Bck", (0, 0, 0), 300, 32, 1, [comp("GUIBase_Sprite")], cell=WHITE_CELL, shown=False),
            label_widget(name + "Text", (0, 0, 0), 2, shown=False, m_Text="", scale=(0.6, 0.6, 1))]))
    return layout("CityHud", CITY_DIALOG_LAYER - 2, widgets)


def city_screens_pivot():
    story = [label_widget("Caption", (480, 130, 0), 2, scale=(0.8, 0.8, 1)),
             city_text_area("Description", (480, 260, 0), 520, 200),
             label_widget("PageText", (480, 380, 0), 2, scale=(0.6, 0.6, 1)),
             city_button("ButtonPrev", (300, 410, 0)), city_button("ButtonNext", (660, 410, 0))]
    start = [label_widget("Caption", (480, 130, 0), 2, scale=(0.8, 0.8, 1)),
             city_text_area("Description", (480, 270, 0), 520, 160),
             label_widget("Objective", (480, 190, 0), 2, scale=(0.7, 0.7, 1))]
    result = city_money_rows(("MissionBonusMoney", "HeadShotsMoney", "RemovedLimbsMoney", "DesintegrationsMoney",
                              "MoneyFoundMoney", "MissionEarnedValue", "ProfitTotalMoney"))
    layouts = [
        city_dialog_layout("StoryChapter", story),
        city_dialog_layout("StoryEvent", [city_text_area("Description", (480, 270, 0), 520, 200)]),
        city_dialog_layout("DailyReward", []),
        city_dialog_layout("SiteInfo", [city_text_area("Description", (480, 270, 0), 520, 200)]),
        city_dialog_layout("MissionStart", start),
        city_dialog_layout("MissionResult", result),
        city_dialog_layout("Promoted", []),
        city_dialog_layout("ObjectiveCompleted", []),
        city_dialog_layout("SpecialReward", []),
        city_status_bar_layout(),
        city_hud_layout(),
        bank_layout(),
    ]
    return pivot(CITY_SCREENS_PIVOT, layouts)


# The bank "Bank" of the pivot "CityScreens": the close and banner buttons and one button per
# social-network page, each with its caption labels "Button_Caption" and "Button_CaptionDisabled"
# (a page that was rewarded says so on both). "BankScreen" carries the screen with the pages' ids.

BANK_LAYOUT = CITY_GUI_PLATFORM + "/" + CITY_SCREENS_PIVOT + "/Bank"
BANK_PAGES = [  # (button, caption, y in design pixels)
    ("ButtonTwitter", "Twitter: KORVANTH games", 190),
    ("ButtonFBQVG", "Facebook: KORVANTH games", 250),
    ("ButtonFBKV", "Facebook: KORVANTH", 310),
    ("ButtonFBLB", "Facebook: more games", 370),
]
BANK_PAGE_IDS = {"TwitterQVG_ID": "twitter/korvanth-games", "FacebookQVG_ID": "facebook/korvanth-games",
                 "FacebookKV_ID": "facebook/korvanth", "FacebookLB_ID": "facebook/korvanth-games-more"}


def bank_button(name, position, size, caption):
    labels = [small_label("Button_Caption", (0, 0, 0), 4, 0.5, m_Text=caption),
              small_label("Button_CaptionDisabled", (0, 0, 0), 4, 0.5, shown=False, m_Text=caption)]
    return widget(name, position, size[0], size[1], 2, [comp(
        "GUIBase_Button",
        buttonDownSprite=ref(BANK_LAYOUT + "/ButtonDown_Look", "GUIBase_Sprite"),
        disabledSprite=ref(BANK_LAYOUT + "/ButtonDisabled_Look", "GUIBase_Sprite"))], labels, cell=BUTTON_IDLE)


def bank_layout():
    widgets = [widget("Background", (480, 270, 0), 960, 540, 0, cell=PANEL)] + shop_looks() + [
        bank_button("ButtonClose", (910, 34, 0), (60, 44), "X"),
        bank_button("ButtonBanner", (480, 90, 0), (600, 80), "KORVANTH"),
    ]
    widgets += [bank_button(name, (480, y, 0), (420, 48), caption) for name, caption, y in BANK_PAGES]
    return layout("Bank", CITY_DIALOG_LAYER, widgets)


def bank_screen():
    return obj("BankScreen", [comp("GuiBankScreen", **BANK_PAGE_IDS)])


# ----- The city's own GUI: the casino -----------------------------------------------------------
# The pivot "Casino": the casino screen's layout "CasinoScreen" (spin and buy buttons, the buy panel
# with its chip count and cost, the two out-of-chips labels) and the prize layout "SpecialReward".
# The casino's screens draw on the engine UI; of these layouts only the out-of-chips labels are
# shown on their own, and they carry no text, so the engine UI's note is the one the player reads.

CASINO_PIVOT = "Casino"


def casino_pivot():
    screen = [
        city_button("ButtonAccept", (760, 420, 0)),
        city_button("ButtonBuy", (760, 480, 0)),
        widget("_BuyChips", (760, 360, 0), 240, 120, 0, cell=PANEL, shown=False),
        label_widget("ChipsCount", (720, 350, 0), 2, shown=False, m_Text="5", scale=(0.7, 0.7, 1)),
        label_widget("Cost_Label", (800, 350, 0), 2, shown=False, m_Text="5", scale=(0.7, 0.7, 1)),
        label_widget("OutOfChips1", (760, 300, 0), 2, shown=False, m_Text=""),
        label_widget("OutOfChips2", (760, 320, 0), 2, shown=False, m_Text=""),
    ]
    layouts = [
        layout("CasinoScreen", CITY_DIALOG_LAYER, screen),
        city_dialog_layout("SpecialReward", []),
    ]
    return pivot(CASINO_PIVOT, layouts)


def city_gui():
    """The city scene's own-GUI objects: the GUI manager, the fonts and the platform."""
    pivots = [city_screens_pivot()] + loadout_pivots() + [casino_pivot()] + account_pivots()
    return [gui_manager(), font_manager(), platform(CITY_GUI_PLATFORM, DESIGN[0], DESIGN[1], pivots),
            loadout_selection(), shop_screen(), not_funds_popup(), bank_screen(), account_menu()]


# ----- The city's own GUI: the loadout screen and the item tile strip ---------------------------
# The pivot "EquipMenu" with the loadout's layout "Main_Layout": four weapon and four item slot
# buttons, the highlight frame, the four upgrade buttons, the equip, back, close and shop buttons;
# the pivot "ShopMenu" with the strip's touch area ("Scroller_Layout"), the pivot "Scroll_Pivot"
# that carries the strip's tiles (the tile template "ScrollItem", which the strip clones) and the
# pivot "ShopPopups" with the two information layouts a long press on a tile would show. All start
# hidden; the menu host's loadout screen shows them. "EquipSelection" carries the owned list.

LOADOUT_LAYER = 6          # layout layer of the loadout screen (the city dialogs' layer)
STRIP_LAYER = 7            # the strip's layouts draw over the screen
LOADOUT_MAIN = CITY_GUI_PLATFORM + "/EquipMenu/Main_Layout"
GUN_SLOT_SIZE = (170, 124)   # design units
ITEM_SLOT_SIZE = (170, 104)
SLOT_X = [95 + 180 * i for i in range(4)]  # design pixels, slot centres
GUN_SLOT_Y = 132
ITEM_SLOT_Y = 282
UPGRADE_X = 865
UPGRADE_Y = [100, 164, 228, 292]
STRIP_Y = 412              # design pixels: the centre line of the tiles
TILE_SIZE = (150, 104)
TILE_FRAME = atlas_cell(384, 128, 128, 160)
HIGHLIGHT_COLOUR = [1.0, 0.75, 0.2, 1.0]
LOCK_COLOUR = [0.05, 0.05, 0.08, 0.8]
PLATE_COLOUR = [0.1, 0.12, 0.16, 0.85]
MARK_COLOURS = {"Equiped_Sprite": [0.2, 0.8, 0.3, 1.0], "Owned_Sprite": [0.3, 0.6, 1.0, 1.0],
                "New_Sprite": [1.0, 0.8, 0.1, 1.0], "Sale_Sprite": [0.9, 0.2, 0.2, 1.0],
                "Unlocked_Sprite": [0.7, 0.4, 1.0, 1.0], "Gold_Sprite": [1.0, 0.84, 0.0, 1.0]}
TEXT_BACK = 3000017
TEXT_EMPTY = 210000
TEXT_SHOP = 4010001
TEXT_LOCKED = 4010206
TEXT_EQUIP = 2050001


def tinted_sprite(name, position, size, colour, layer, children=None, shown=True):
    w = widget(name, position, size[0], size[1], layer, [comp("GUIBase_Sprite")], children, cell=WHITE_CELL,
               shown=shown)
    w["components"][0]["fields"]["m_Color"] = colour
    return w


def small_label(name, position, layer, scale, shown=True, **label):
    return label_widget(name, position, layer, shown=shown, scale=(scale, scale, 1), **label)


def upgrade_marks(position, layer, shown=True):
    """The root of a weapon's upgrade marks: "Level1".."Level3", one shown at a time, each a gold
    plate naming the level."""
    marks = [tinted_sprite("Level%d" % n, (0, 0, 0), (34, 18), MARK_COLOURS["Gold_Sprite"], layer + 1,
                           [small_label("Label", (0, 0, 0), layer + 2, 0.4, shown=shown, m_Text="+%d" % n)],
                           shown=shown)
             for n in (1, 2, 3)]
    return tinted_sprite("Upgrade_Sprite", position, (1, 1), [1, 1, 1, 0], layer, marks, shown=shown)


def loadout_button(path, name, position, size, children, cell=BUTTON_IDLE, layer=2):
    return widget(name, position, size[0], size[1], layer, [comp(
        "GUIBase_Button",
        buttonDownSprite=ref(LOADOUT_MAIN + "/ButtonDown_Look", "GUIBase_Sprite"),
        disabledSprite=ref(LOADOUT_MAIN + "/ButtonDisabled_Look", "GUIBase_Sprite"))], children, cell=cell)


def loadout_lock(size, layer):
    return tinted_sprite("Lock_Sprite", (0, 0, 0), size, LOCK_COLOUR, layer,
                         [small_label("Label", (0, 0, 0), layer + 1, 0.6, m_TextID=TEXT_LOCKED)])


def gun_slot(i):
    w, h = GUN_SLOT_SIZE
    children = [
        small_label("Gun_Label", (0, -h / 2 + 14, 0), 4, 0.5, m_TextID=0),
        widget("Gun_Sprite", (-34, 4, 0), 92, 46, 3, [comp("GUIBase_Sprite")], cell=WHITE_CELL),
        small_label("StatTitle_Label", (22, 8, 0), 4, 0.32, m_Text="DMG\nACC\nCLIP\nRNG",
                    m_AnchorPoint="MiddleLeft", m_Alignment="Left"),
        small_label("StatParam_Label", (56, 8, 0), 4, 0.32, m_Text="0\n0\n0\n0", m_AnchorPoint="MiddleLeft",
                    m_Alignment="Left"),
        upgrade_marks((-58, h / 2 - 16, 0), 4),
        small_label("Empty_Label", (0, 4, 0), 4, 0.6, m_TextID=TEXT_EMPTY),
        loadout_lock((w, h), 6),
    ]
    return loadout_button(LOADOUT_MAIN, "Gun_Button%d" % i, (SLOT_X[i], GUN_SLOT_Y, 0), (w, h), children)


def item_slot(i):
    w, h = ITEM_SLOT_SIZE
    children = [
        small_label("Item_Label", (0, -h / 2 + 14, 0), 4, 0.5, m_TextID=0),
        widget("Item_Sprite", (0, 6, 0), 56, 56, 3, [comp("GUIBase_Sprite")], cell=WHITE_CELL),
        small_label("Count_Label", (h / 2 + 16, h / 2 - 16, 0), 4, 0.5, m_Text="0", m_AnchorPoint="MiddleRight",
                    m_Alignment="Right"),
        small_label("Empty_Label", (0, 4, 0), 4, 0.6, m_TextID=TEXT_EMPTY),
        loadout_lock((w, h), 6),
    ]
    return loadout_button(LOADOUT_MAIN, "Item_Button%d" % i, (SLOT_X[i], ITEM_SLOT_Y, 0), (w, h), children)


def upgrade_button(name, y, labels):
    """An upgrade tile of the right column: its labels are (name, x offset)."""
    children = [small_label(n, (x, 0, 0), 4, 0.5, m_Text="") for n, x in labels]
    return loadout_button(LOADOUT_MAIN, name, (UPGRADE_X, y, 0), (170, 56), children)


def text_button(name, position, size, text_id=0, text=None):
    label = {"m_TextID": text_id} if text is None else {"m_Text": text}
    return loadout_button(LOADOUT_MAIN, name, position, size,
                          [small_label(name.replace("_Button", "_Label"), (0, 0, 0), 4, 0.6, **label)])


def equip_menu_pivot():
    widgets = [
        widget("Background", (480, 270, 0), 960, 540, 0, cell=PANEL),
        widget("ButtonDown_Look", (480, 270, 0), 200, 50, 0, [comp("GUIBase_Sprite")], cell=BUTTON_DOWN, shown=False),
        widget("ButtonDisabled_Look", (480, 270, 0), 200, 50, 0, [comp("GUIBase_Sprite")], cell=BUTTON_DISABLED,
               shown=False),
        tinted_sprite("Highlight_Sprite", (SLOT_X[0], GUN_SLOT_Y, 0), (GUN_SLOT_SIZE[0] + 12, GUN_SLOT_SIZE[1] + 12),
                      HIGHLIGHT_COLOUR, 1, shown=False),
        text_button("Back_Button", (70, 34, 0), (120, 44), TEXT_BACK),
        text_button("Shop_Button", (760, 34, 0), (160, 44), TEXT_SHOP),
        text_button("Hide_Button", (910, 34, 0), (60, 44), text="X"),
    ]
    widgets += [gun_slot(i) for i in range(4)]
    widgets += [item_slot(i) for i in range(4)]
    widgets += [
        upgrade_button("AmmoUpg_Button", UPGRADE_Y[0], [("Ammo_Label", -52), ("AmmoUpg_Label", 22)]),
        upgrade_button("HealthUpg_Button", UPGRADE_Y[1], [("Health_Label", -52), ("HealthUpg_Label", 22)]),
        upgrade_button("RadarUpg_Button", UPGRADE_Y[2], [("Radar_Label", -52), ("RadarUpg_Label", 22)]),
        upgrade_button("AutohealUpg_Button", UPGRADE_Y[3], [("Autoheal_Label", 0)]),
        text_button("Equip_Button", (480, 506, 0), (220, 50), TEXT_EQUIP),
    ]
    return pivot("EquipMenu", [layout("Main_Layout", LOADOUT_LAYER, widgets)])


def strip_tile():
    """The strip's tile template (hidden; the strip clones it): the frame and its 13 children, all
    hidden when the strip's layout shows (the cache's unused tiles stay out of sight; a tile shows
    what its article needs)."""
    w, h = TILE_SIZE
    marks = [tinted_sprite(n, (w / 2 - 14, -h / 2 + 14, 0), (16, 16), MARK_COLOURS[n], 4, shown=False)
             for n in ("Equiped_Sprite", "Owned_Sprite", "New_Sprite")]
    children = [
        widget("SmallThumbnail", (0, -6, 0), 112, 56, 2, [comp("GUIBase_Sprite")], cell=WHITE_CELL, shown=False),
        marks[0], marks[1], marks[2],
        tinted_sprite("Sale_Sprite", (-w / 2 + 24, -h / 2 + 12, 0), (44, 18), MARK_COLOURS["Sale_Sprite"], 4,
                      [small_label("Label", (0, 0, 0), 5, 0.4, shown=False, m_Text="")], shown=False),
        tinted_sprite("Unlocked_Sprite", (w / 2 - 14, -h / 2 + 14, 0), (16, 16), MARK_COLOURS["Unlocked_Sprite"], 4,
                      shown=False),
        upgrade_marks((-w / 2 + 22, h / 2 - 30, 0), 4, shown=False),
        tinted_sprite("Gold_Sprite", (-w / 2 + 14, -h / 2 + 14, 0), (14, 14), MARK_COLOURS["Gold_Sprite"], 4,
                      shown=False),
        tinted_sprite("Name_Sprite", (0, h / 2 - 12, 0), (w - 8, 20), PLATE_COLOUR, 3, shown=False),
        small_label("Name_Label", (0, h / 2 - 12, 0), 5, 0.45, shown=False, m_TextID=0),
        tinted_sprite("LockedOn", (0, -6, 0), (w - 8, 60), LOCK_COLOUR, 6, shown=False),
        small_label("RequiredRank_Label", (0, -6, 0), 7, 0.6, shown=False, m_Text=""),
        small_label("Count_Label", (w / 2 - 10, h / 2 - 30, 0), 5, 0.5, shown=False, m_Text="",
                    m_AnchorPoint="MiddleRight", m_Alignment="Right"),
    ]
    return widget("ScrollItem", (0, 0, 0), w, h, 1, (), children, cell=TILE_FRAME, shown=False)


def shop_menu_pivots():
    area = tinted_sprite("ActiveArea_Sprite", (480, STRIP_Y, 0), (960, TILE_SIZE[1] + 16), PLATE_COLOUR, 0)
    strip = obj("ScrollRoot", None, [pivot("Scroll_Pivot", [layout("ScrollItems_Layout", STRIP_LAYER, [strip_tile()])])],
                position=(480, STRIP_Y, 0))
    info = [layout(n, STRIP_LAYER + 1, [widget("Panel", (480, 200, 0), 400, 240, 0, cell=PANEL)])
            for n in ("InfoWeapon_Layout", "InfoItem_Layout")]
    return [pivot("ShopMenu", [layout("Scroller_Layout", STRIP_LAYER - 1, [area])] + shop_screen_layouts()), strip,
            pivot("ShopPopups", info + shop_popup_layouts()), pivot("WeaponPosition_Pivot", None), pivot("ItemPosition_Pivot", None),
            shop_message_box_pivot()]


def loadout_pivots():
    return [equip_menu_pivot()] + shop_menu_pivots()


# ----- The city's own GUI: the shop screen ------------------------------------------------------
# Under the pivot "ShopMenu", beside the strip's touch area: "Main_Layout" (background, the back
# and close buttons and the three category tabs) and the pivot "ShopFocused_Pivot" with the
# information panel "InfoPanel_Layout" of the selected article: its name, picture, cost, lock,
# sale and owned marks, the buy, upgrade, equip and free-gold buttons, and one information pivot
# per article kind ("WeaponInfo_Pivot", "ItemInfo_Pivot", "FundInfo_Pivot", "UpgradeInfo_Pivot").
# "ShopScreen" carries the screen with the strip's tile template.

SHOP_LAYER = 6             # the loadout's layer: one of the two screens shows at a time
SHOP_MAIN = CITY_GUI_PLATFORM + "/ShopMenu/Main_Layout"
SHOP_INFO = CITY_GUI_PLATFORM + "/ShopMenu/ShopFocused_Pivot/InfoPanel_Layout"
SHOP_TAB_X = [300, 470, 640]  # design pixels, tab centres
SHOP_TEXTS = {"Guns_Button": 2030001, "Items_Button": 2030002, "Upgrades_Button": 2030003,
              "buy": 2030020, "upgrade": 2030021, "equip": 2050001}
SHOP_STAT_X = (470, 560, 640)  # design pixels: stat names, values now, values at the next level
SHOP_STAT_Y = [196, 222, 248, 274]
COST_COLOUR = [0.1, 0.12, 0.16, 0.9]
MONEY_COLOUR = [0.35, 0.85, 0.35, 1.0]


def shop_button(path, name, position, size, children, layer=2):
    return widget(name, position, size[0], size[1], layer, [comp(
        "GUIBase_Button",
        buttonDownSprite=ref(path + "/ButtonDown_Look", "GUIBase_Sprite"),
        disabledSprite=ref(path + "/ButtonDisabled_Look", "GUIBase_Sprite"))], children, cell=BUTTON_IDLE)


def shop_looks():
    return [widget("ButtonDown_Look", (480, 270, 0), 200, 50, 0, [comp("GUIBase_Sprite")], cell=BUTTON_DOWN,
                   shown=False),
            widget("ButtonDisabled_Look", (480, 270, 0), 200, 50, 0, [comp("GUIBase_Sprite")], cell=BUTTON_DISABLED,
                   shown=False)]


def shop_text_area(name, position, width, height, layer=3, shown=True):
    return widget(name, position, width, height, layer, [comp(
        "GUIBase_TextArea", m_TextID=0, m_FontName=FONT_NAME, m_Alignment="Left", m_TextScale=[0.45, 0.45])],
        material=FONT, shown=shown)


def shop_main_layout():
    def labelled(name, position, size, **label):
        return shop_button(SHOP_MAIN, name, position, size,
                           [small_label(name.replace("_Button", "_Label"), (0, 0, 0), 4, 0.55, **label)])
    widgets = [widget("Background", (480, 270, 0), 960, 540, 0, cell=PANEL)] + shop_looks() + [
        labelled("Back_Button", (70, 34, 0), (120, 44), m_TextID=TEXT_BACK),
        labelled("Hide_Button", (910, 34, 0), (60, 44), m_Text="X"),
    ]
    widgets += [labelled(name, (x, 34, 0), (160, 44), m_TextID=SHOP_TEXTS[name])
                for name, x in zip(("Guns_Button", "Items_Button", "Upgrades_Button"), SHOP_TAB_X)]
    return layout("Main_Layout", SHOP_LAYER, widgets)


def shop_weapon_info():
    names = ("Damage", "Accuracy", "Range", "Clip")
    widgets = [shop_text_area("WeapDesc_Label", (600, 150, 0), 380, 60)]
    for name, y in zip(names, SHOP_STAT_Y):
        widgets += [
            small_label(name + "Name_Label", (SHOP_STAT_X[0], y, 0), 3, 0.42, m_Text=name.upper(),
                        m_AnchorPoint="MiddleLeft", m_Alignment="Left"),
            small_label(name + "Info_Label", (SHOP_STAT_X[1], y, 0), 3, 0.42, m_Text="0"),
            small_label(name + "Info_Label2", (SHOP_STAT_X[2], y, 0), 3, 0.42, m_Text="0"),
        ]
    widgets.append(upgrade_marks((260, 140, 0), 4))
    return obj("WeaponInfo_Pivot", [animation(), comp("GUIBase_Pivot")], widgets)


def shop_item_info():
    param = tinted_sprite("Param1_Sprite", (500, 250, 0), (20, 20), MARK_COLOURS["Owned_Sprite"], 3, [
        small_label("ParamName1_Label", (20, 0, 0), 4, 0.42, m_TextID=0, m_AnchorPoint="MiddleLeft",
                    m_Alignment="Left"),
        small_label("ParamInfo1_Label", (150, 0, 0), 4, 0.42, m_Text="")])
    widgets = [
        shop_text_area("ItemDesc_Label", (560, 150, 0), 300, 100),
        small_label("OwnedCount_Label", (300, 140, 0), 4, 0.6, m_Text="0", m_AnchorPoint="MiddleRight",
                    m_Alignment="Right"),
        param,
        tinted_sprite("Infinite_Sprite", (290, 250, 0), (28, 18), MARK_COLOURS["Unlocked_Sprite"], 4,
                      [small_label("Label", (0, 0, 0), 5, 0.4, m_Text="INF")]),
    ]
    return obj("ItemInfo_Pivot", [animation(), comp("GUIBase_Pivot")], widgets)


def shop_text_info(pivot_name, label):
    return obj(pivot_name, [animation(), comp("GUIBase_Pivot")], [shop_text_area(label, (560, 170, 0), 300, 120)])


def shop_info_layout():
    def labelled(name, label, position, text_id, shown=True):
        button = shop_button(SHOP_INFO, name, position, (200, 48),
                             [small_label(label, (0, 0, 0), 4, 0.55, m_TextID=text_id)])
        if not shown:
            button["components"][0]["fields"]["m_VisibleOnLayoutShow"] = False
        return button
    cost = tinted_sprite("Cost_Sprite", (200, 300, 0), (160, 34), COST_COLOUR, 2, [
        tinted_sprite("Gold_Sprite", (-56, 0, 0), (20, 20), MARK_COLOURS["Gold_Sprite"], 3),
        tinted_sprite("Money_Sprite", (-56, 0, 0), (20, 20), MONEY_COLOUR, 3),
        small_label("Cost_Label", (10, 0, 0), 4, 0.55, m_Text="0"),
    ])
    locked = tinted_sprite("LockedSprite", (200, 200, 0), (240, 120), LOCK_COLOUR, 5, [
        small_label("Required_Label", (0, 0, 0), 6, 0.8, m_Text="")])
    widgets = [widget("Panel", (480, 200, 0), 920, 260, 0, cell=PANEL)] + shop_looks() + [
        small_label("Name_Label", (480, 88, 0), 3, 0.7, m_TextID=0),
        widget("BigThumbnail", (200, 200, 0), 240, 120, 2, [comp("GUIBase_Sprite")], cell=WHITE_CELL),
        cost,
        locked,
        small_label("Sale_Label", (110, 130, 0), 5, 0.5, m_Text=""),
        tinted_sprite("OwnedSprite", (300, 130, 0), (22, 22), MARK_COLOURS["Owned_Sprite"], 4),
        labelled("Buy_Button", "Buy_Button_Label", (820, 230, 0), SHOP_TEXTS["buy"]),
        labelled("Upgrade_Button", "UpgradeBtn_Label", (820, 230, 0), SHOP_TEXTS["upgrade"]),
        labelled("Equip_Button", "Equip_Label", (820, 290, 0), SHOP_TEXTS["equip"]),
        labelled("FreeGold_Button", "FreeGold_Label", (820, 170, 0), 0, shown=False),
        shop_weapon_info(), shop_item_info(),
        shop_text_info("FundInfo_Pivot", "FundDesc_Label"), shop_text_info("UpgradeInfo_Pivot", "UpgradeDesc_Label"),
    ]
    return layout("InfoPanel_Layout", SHOP_LAYER, widgets)


def shop_screen_layouts():
    return [shop_main_layout(), pivot("ShopFocused_Pivot", [shop_info_layout()])]


# The shop's popups under the pivot "ShopPopups": the purchase confirmation "Buy_Layout" (caption,
# picture, sale tag, price with its currency, back and accept buttons), over the shop screen.

SHOP_POPUP_LAYER = 8
SHOP_POPUPS = CITY_GUI_PLATFORM + "/ShopPopups"
SHOP_ACCEPT_TEXT = 2030025


def popup_shade(layer=0):
    """The dimming behind a shop popup, in two bands that leave the tile strip's band clear: the
    missing-funds popup's fund strip runs there (it shares the strip's layout, which draws under
    the popups)."""
    top = STRIP_Y - TILE_SIZE[1] / 2 - 8
    bottom = STRIP_Y + TILE_SIZE[1] / 2 + 8
    return [tinted_sprite("Shade", (480, top / 2, 0), (960, top), LOCK_COLOUR, layer),
            tinted_sprite("Shade_Bottom", (480, (bottom + 540) / 2, 0), (960, 540 - bottom), LOCK_COLOUR, layer)]


def popup_cost(position):
    return tinted_sprite("Cost_Sprite", position, (180, 36), COST_COLOUR, 2, [
        tinted_sprite("Gold_Sprite", (-62, 0, 0), (20, 20), MARK_COLOURS["Gold_Sprite"], 3),
        tinted_sprite("Money_Sprite", (-62, 0, 0), (20, 20), MONEY_COLOUR, 3),
        small_label("Funds_Label", (10, 0, 0), 4, 0.6, m_Text="0"),
    ])


def shop_popup_button(path, name, position, **label):
    return shop_button(path, name, position, (170, 48),
                       [small_label(name.replace("_Button", "_Label"), (0, 0, 0), 4, 0.55, **label)])


def shop_popup_layouts():
    path = SHOP_POPUPS + "/Buy_Layout"
    # Above the strip's band, where the missing-funds popup's strip runs.
    widgets = popup_shade() + [widget("Panel", (480, 196, 0), 520, 290, 1, cell=PANEL)] + shop_looks() + [
        small_label("Caption_Label", (480, 80, 0), 3, 0.7, m_Text=""),
        widget("BigThumbnail", (480, 160, 0), 240, 110, 2, [comp("GUIBase_Sprite")], cell=WHITE_CELL),
        small_label("Sale_Label", (380, 112, 0), 5, 0.5, m_Text=""),
        popup_cost((480, 244, 0)),
        shop_popup_button(path, "Back_Button", (370, 304, 0), m_TextID=TEXT_BACK),
        shop_popup_button(path, "Accept_Button", (590, 304, 0), m_TextID=SHOP_ACCEPT_TEXT),
    ]
    return [layout("Buy_Layout", SHOP_POPUP_LAYER, widgets)] + shop_more_popup_layouts()


# The weapon-upgrade confirmation "Upgrade_Layout" (caption with the next level, picture, the stats
# now and at the next level with their marks, the upgrade's price, the rank lock over the accept
# button) and the missing-funds popup "NotFunds_Layout" (caption naming the article, its picture,
# back), which draws over the purchase popups above the fund strip.

SHOP_UPGRADE_TEXT = 2030026
SHOP_NOT_FUNDS_LAYER = SHOP_POPUP_LAYER + 1


def shop_upgrade_layout():
    path = SHOP_POPUPS + "/Upgrade_Layout"
    widgets = popup_shade() + [widget("Panel", (480, 196, 0), 640, 300, 1, cell=PANEL)] + shop_looks() + [
        small_label("Caption_Label", (480, 70, 0), 3, 0.65, m_Text=""),
        widget("BigThumbnail", (300, 160, 0), 220, 110, 2, [comp("GUIBase_Sprite")], cell=WHITE_CELL),
        small_label("Sale_Label", (220, 110, 0), 5, 0.5, m_Text=""),
        upgrade_marks((210, 228, 0), 3),
        popup_cost((300, 262, 0)),
    ]
    marks2 = upgrade_marks((700, 110, 0), 3)
    marks2["name"] = "Upgrade2_Sprite"
    widgets.append(marks2)
    for i, name in enumerate(("Damage", "Accuracy", "Range", "Clip")):
        y = 136 + 28 * i
        widgets += [
            small_label(name + "Name_Label", (440, y, 0), 3, 0.42, m_Text=name.upper(), m_AnchorPoint="MiddleLeft",
                        m_Alignment="Left"),
            small_label(name + "Info_Label", (580, y, 0), 3, 0.42, m_Text="0"),
            small_label(name + "Info_Label2", (690, y, 0), 3, 0.42, m_Text="0"),
        ]
    widgets += [
        shop_popup_button(path, "Back_Button", (370, 316, 0), m_TextID=TEXT_BACK),
        shop_popup_button(path, "Accept_Button", (590, 316, 0), m_TextID=SHOP_UPGRADE_TEXT),
        tinted_sprite("LockedSprite", (590, 316, 0), (170, 48), LOCK_COLOUR, 5, [
            small_label("Required_Label", (0, 0, 0), 6, 0.6, m_Text="")], shown=False),
    ]
    return layout("Upgrade_Layout", SHOP_POPUP_LAYER, widgets)


def shop_not_funds_layout():
    path = SHOP_POPUPS + "/NotFunds_Layout"
    widgets = popup_shade() + [widget("Panel", (480, 196, 0), 560, 290, 1, cell=PANEL)] + shop_looks() + [
        small_label("Caption_Label", (480, 80, 0), 3, 0.62, m_Text=""),
        widget("Item_Sprite", (480, 180, 0), 240, 120, 2, [comp("GUIBase_Sprite")], cell=WHITE_CELL),
        shop_popup_button(path, "Back_Button", (480, 300, 0), m_TextID=TEXT_BACK),
    ]
    return layout("NotFunds_Layout", SHOP_NOT_FUNDS_LAYER, widgets)


def shop_more_popup_layouts():
    return [shop_upgrade_layout(), shop_not_funds_layout()]


def shop_message_box_pivot():
    """The shop's plain message box: caption, text and OK, over everything of the shop."""
    path = CITY_GUI_PLATFORM + "/ShopMessageBox/ShopMessageBox_Layout"
    widgets = [tinted_sprite("Shade", (480, 270, 0), (960, 540), LOCK_COLOUR, 0),
               widget("Panel", (480, 250, 0), 520, 240, 1, cell=PANEL)] + shop_looks() + [
        small_label("Caption_Label", (480, 170, 0), 3, 0.7, m_Text=""),
        small_label("Text_Label", (480, 240, 0), 3, 0.55, m_Text=""),
        shop_popup_button(path, "OK_Button", (480, 320, 0), m_Text="OK"),
    ]
    return pivot("ShopMessageBox", [layout("ShopMessageBox_Layout", SHOP_NOT_FUNDS_LAYER, widgets)])


def not_funds_popup():
    template = CITY_GUI_PLATFORM + "/ScrollRoot/Scroll_Pivot/ScrollItems_Layout/ScrollItem"
    return obj("NotFundsPopup", [comp("GuiShopNotFundsPopup", ScrollBarPrefab=ref(template))])


def shop_screen():
    template = CITY_GUI_PLATFORM + "/ScrollRoot/Scroll_Pivot/ScrollItems_Layout/ScrollItem"
    return obj("ShopScreen", [comp("GuiShopMenu", ScrollBarPrefab=ref(template))])


def loadout_selection():
    """The owned list of the loadout screen, with the strip's tile template."""
    template = CITY_GUI_PLATFORM + "/ScrollRoot/Scroll_Pivot/ScrollItems_Layout/ScrollItem"
    return obj("EquipSelection", [comp("GuiEquipSelection", ScrollBarPrefab=ref(template))])


# ----- The scene "DemoMenu": the demo level menu over a fly-through of the underpass --------------
# Its own GUI manager, fonts and platform "DemoMenu" (960 x 540): the pivot "MenuPivot" with the
# full-screen fade "Fade_Layout" and the six level buttons of "Play_Layout", and the pivot "Loading".
# Behind it the underpass's buildings and street (the level's geometry without its colliders), seen
# by a camera whose rig plays the fly-through clips that the slideshow loops.

DEMO_PLATFORM = "DemoMenu"
DEMO_TEXTS = {"caption": 3000040, "buttons": [3000041, 3000042, 3000043, 3000044, 3000045, 3000046]}
DEMO_BUTTONS = ["PlayLevel1_1Button", "PlayLevel1_2Button", "PlayLevel1_3Button",
                "PlayLevel2_1Button", "PlayLevel2_2Button", "PlayLevel2_3Button"]
DEMO_CLIP_DIR = "DemoMenu"
# Fly-throughs: (name, seconds, keys of (time, camera position, yaw degrees, pitch degrees)).
DEMO_FLYBYS = [
    ("Flyby1", 8.0, [(0.0, (0.0, 2.2, -6.0), 0, 4), (8.0, (0.0, 2.6, 26.0), 0, 2)]),
    ("Flyby2", 8.0, [(0.0, (-3.5, 1.6, 24.0), 20, 0), (8.0, (3.0, 2.0, 46.0), -15, -2)]),
    ("Flyby3", 8.0, [(0.0, (6.5, 7.0, 64.0), 200, 18), (8.0, (-4.0, 5.0, 48.0), 160, 12)]),
]


def demo_button(path, name, position, text_id, shown=True):
    here = path + "/" + name
    label = name.replace("Button", "_Label")
    return widget(name, position, 320, 56, 1, [comp(
        "GUIBase_Button",
        buttonDownSprite=ref(path + "/ButtonDown_Look", "GUIBase_Sprite"),
        disabledSprite=ref(path + "/ButtonDisabled_Look", "GUIBase_Sprite"),
        idleLabel=ref(here + "/" + label, "GUIBase_Widget"),
        autoColorLabels=True)], cell=BUTTON_IDLE, children=[
        label_widget(label, (0, 0, 0), 3, m_TextID=text_id, scale=(0.62, 0.62, 1))])


def demo_menu_pivot():
    path = DEMO_PLATFORM + "/MenuPivot/Play_Layout"
    widgets = [
        widget("ButtonDown_Look", (480, 270, 0), 320, 56, 0, [comp("GUIBase_Sprite")], cell=BUTTON_DOWN, shown=False),
        widget("ButtonDisabled_Look", (480, 270, 0), 320, 56, 0, [comp("GUIBase_Sprite")], cell=BUTTON_DISABLED,
               shown=False),
        label_widget("Caption_Label", (480, 120, 0), 2, m_TextID=DEMO_TEXTS["caption"]),
    ]
    for i, (name, text_id) in enumerate(zip(DEMO_BUTTONS, DEMO_TEXTS["buttons"])):
        column, row = i // 3, i % 3
        widgets.append(demo_button(path, name, (300 + 360 * column, 220 + 80 * row, 0), text_id))
    fade = widget("Fade", (480, 270, 0), 960, 540, 0, [comp("GUIBase_Sprite")], cell=WHITE_CELL)
    fade["components"][0]["fields"]["m_Color"] = [0, 0, 0, 1]
    return pivot("MenuPivot", [layout("Fade_Layout", 0, [fade]), layout("Play_Layout", 5, widgets)])


def demo_loading_pivot():
    return pivot("Loading", [layout("Loading_Layout", 9, [
        label_widget("Loading_Label", (480, 270, 0), 2, m_TextID=MENU_TEXTS["loading"])])])


def strip_components(o):
    """A copy of a level object tree without its components (colliders and navigation sources):
    what is left is the models the backdrop shows."""
    copy = {k: v for k, v in o.items() if k not in ("components", "children")}
    if "children" in o:
        copy["children"] = [strip_components(child) for child in o["children"]]
    return copy


def look_rotation(yaw, pitch):
    """The quaternion (x, y, z, w) of a camera turned `yaw` degrees about y, then `pitch` down."""
    import math
    cy, sy = math.cos(math.radians(yaw) / 2), math.sin(math.radians(yaw) / 2)
    cp, sp = math.cos(math.radians(pitch) / 2), math.sin(math.radians(pitch) / 2)
    return (cy * sp, sy * cp, -sy * sp, cy * cp)


def demo_clip(length, keys):
    positions = [[num(t)] + vec(at) for t, at, _, _ in keys]
    rotations = [[num(t)] + vec(look_rotation(yaw, pitch)) for t, _, yaw, pitch in keys]
    return {"length": num(length), "wrapMode": "Once",
            "curves": [{"path": "MainCamera", "position": positions, "rotation": rotations}]}


def demo_camera():
    clips = [resource("%s/%s" % (DEMO_CLIP_DIR, name)) for name, _, _ in DEMO_FLYBYS]
    camera = obj("MainCamera", [
        comp("Camera", m_FieldOfView=60, m_NearClipPlane=0.1, m_FarClipPlane=200, m_ClearFlags="SolidColor",
             m_BackgroundColor=[0.55, 0.6, 0.66, 1]),
        comp("AudioListener")], position=DEMO_FLYBYS[0][2][0][1])
    camera["tag"] = "MainCamera"
    return obj("CameraRig", [
        comp("Animation", m_Animations=clips, m_PlayAutomatically=False),
        comp("CameraSlideshow", fadeWIdget=ref(DEMO_PLATFORM + "/MenuPivot/Fade_Layout/Fade", "GUIBase_Widget"),
             fadeTime=1)], [camera])


def demo_menu(backdrop):
    return {"objects": [gui_manager(), language_manager(), font_manager(),
                        platform(DEMO_PLATFORM, 960, 540, [demo_menu_pivot(), demo_loading_pivot()]),
                        obj("DemoMenu", [comp("GuiDemoMenu")]), demo_camera(), backdrop]}


DEMO_MENU_HEADER = """\
The demo level menu, a scene of its own (booted with --scene DemoMenu): six buttons start fixed
levels with fixed mission types and subtypes, without the city map; a level not shipped shows its
button disabled. The GUI manager, the fonts and the platform "DemoMenu" (960 x 540) hold the pivot
"MenuPivot" (the slideshow's full-screen fade "Fade_Layout/Fade" and the buttons of "Play_Layout")
and the pivot "Loading". Behind them the underpass (the level's buildings and street without
colliders) is seen by the camera of "CameraRig", whose fly-through clips "DemoMenu/Flyby1" ..
"Flyby3" the slideshow plays in a loop with a fade to black between two.
Written by tools/guiscenes/guiscenes.py; edit the generator, not this file."""


def demo_backdrop():
    """The underpass's geometry from the level generator, without its physics."""
    sys.path.insert(0, str(ROOT / "tools" / "levelgen"))
    import levelgen  # noqa: E402 (the level's one description, shared rather than copied)
    backdrop = strip_components(levelgen.geometry(levelgen.models()))
    backdrop["name"] = "Backdrop"
    return backdrop


def demo_outputs():
    files = {"Scenes/DemoMenu.json": scene_text(DEMO_MENU_HEADER, demo_menu(demo_backdrop()))}
    for name, length, keys in DEMO_FLYBYS:
        files["Resources/%s/%s.anim.json" % (DEMO_CLIP_DIR, name)] = (
            json.dumps(demo_clip(length, keys), indent=1) + "\n").encode()
    return files


# ----- The loading scenes: "LoadingCity" and "LoadingMission" --------------------------------------
# Shown by the run-wide Game while a scene change loads its target: a black screen, the word of
# loading and one hint drawn at random from the texts (GuiLoading), in the own-GUI layout "Hints".

LOADING_SCENES = {
    "LoadingCity": "Shown while a scene change leads back to the city (or anywhere but a level).",
    "LoadingMission": "Shown while a scene change leads from the city into a level.",
}


def loading_platform():
    hint = label_widget("GUIBase_Label", (480, 470, 0), 2, m_TextID=0, scale=(0.6, 0.6, 1))
    return platform("Gui_Loading", 960, 540, [pivot("LoadingPivot", [layout("Hints", 9, [hint])])])


def loading_word():
    """The word of loading on the engine's UI layer, on view from the scene's first frame."""
    return obj("LoadingCanvas", [
        rect(),
        comp("Canvas", renderMode="ScreenSpaceOverlay", referenceResolution=list(CANVAS), matchWidthOrHeight=0.5),
    ], [ui_label("LoadingText", canvas_pos((480, 250)), (600, 80), 44, MENU_TEXTS["loading"])], layer=UI_LAYER)


def loading_scene():
    camera = obj("LoadingCamera", [comp("Camera", m_ClearFlags="SolidColor", m_BackgroundColor=[0, 0, 0, 1],
                                        m_CullingMask=0)])
    return {"objects": [obj("Loading", [comp("GuiLoading", FirstHintTextIndex=3070001)]), camera, gui_manager(),
                        language_manager(), font_manager(), loading_platform(), loading_word()]}


def loading_header(what):
    return what + """
A black screen with the word of loading (on the canvas "LoadingCanvas") and one hint drawn at
random from the hint texts (ids from 3070001 up while they exist), faded in by GuiLoading in the
own-GUI layout "Hints" of the platform "Gui_Loading".
Written by tools/guiscenes/guiscenes.py; edit the generator, not this file."""


def loading_outputs():
    return {"Scenes/%s.json" % name: scene_text(loading_header(what), loading_scene())
            for name, what in LOADING_SCENES.items()}


# ----- Writing ----------------------------------------------------------------------------------


def compact(value):
    return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))


def write_object(o, indent, out):
    """One object: its plain keys on one line, then each component on a line, then its children."""
    pad = " " * indent
    plain = {k: v for k, v in o.items() if k not in ("components", "children")}
    lines = [pad + compact(plain)[:-1]]
    if "components" in o:
        parts = [pad + "  " + compact(c) for c in o["components"]]
        lines[-1] += ', "components": ['
        lines.append(",\n".join(parts))
        lines.append(pad + "]")
    if "children" in o:
        lines[-1] += ', "children": ['
        children = []
        for child in o["children"]:
            buf = []
            write_object(child, indent + 2, buf)
            children.append("\n".join(buf))
        lines.append(",\n".join(children))
        lines.append(pad + "]")
    lines[-1] += "}"
    out.extend(lines)


def scene_text(header, scene):
    out = ["// " + line if line else "//" for line in header.split("\n")]
    out.append('{"objects": [')
    objects = []
    for o in scene["objects"]:
        buf = []
        write_object(o, 2, buf)
        objects.append("\n".join(buf))
    out.append(",\n".join(objects))
    out.append("]}")
    return ("\n".join(out) + "\n").encode()


EMPTY_WIDGET_HEADER = """\
The shop's fallback picture for an article whose settings record names no shop widget: a hidden
own-GUI widget on the shop icon page's last cell, which no article uses (so it draws nothing).
Written by tools/guiscenes/guiscenes.py; edit the generator, not this file."""


def empty_widget():
    cell = atlas_cell(448, 448, 64, 64)
    return widget("EmptyWidget", None, 64, 64, 1, material="Gui/ShopIcons", cell=cell, shown=False)


def prefab_text(header, root):
    out = ["// " + line if line else "//" for line in header.split("\n")]
    buf = []
    write_object(root, 0, buf)
    out.append("\n".join(buf))
    return ("\n".join(out) + "\n").encode()


# ----- The city's own GUI: the account menu ------------------------------------------------------
# The account menu's pivots under the city's platform, all hidden until the menu shows them: the
# main bar "SafeHaven_Screen" (a column at the left: statistics, login, friends, backup, back, and
# the achievements button that stays hidden), the screens "Statistics_Screen", "Login_Screen" and
# "Register_Screen" in the panel to its right, and the popups "Authentication_Dialog",
# "ForgotPasword_Dialog" and "Confirm_Dialog" over them. Everything stays between the city's status
# bar and bottom bar (design y 60 to 480). Input fields are buttons on the input-field look whose
# label shows what was typed; switches are two child buttons on the switch looks (off, on).
# "SafeHaven" carries the menu host, which adds the screens to its object when it starts.

ACCOUNT_LAYER = 6          # layout layer of the main bar and the screens
ACCOUNT_POPUP_LAYER = 8    # the popups (the stock popups' layer)
ACCOUNT_BAR_X = 112        # design pixels: the main bar's column
ACCOUNT_PANEL_X = 590      # the screens' panel centre
ACCOUNT_PANEL = (700, 400)
ACCOUNT_BACKING = [0.06, 0.08, 0.11, 0.92]
ACCOUNT_LINE_COLOUR = [0.16, 0.2, 0.27, 0.9]
SWITCH_OFF = atlas_cell(192, 384, 96, 48)
SWITCH_ON = atlas_cell(288, 384, 96, 48)
INPUT_FIELD = atlas_cell(192, 432, 256, 64)
STATISTICS_LINES = 5
ACCOUNT_TEXTS = {"Statistics": 2040701, "Login": 2040702, "Friends": 2040703, "Backup": 2040704,
                 "Back": 2040705, "Achievements": 2040706, "Prev": 2040707, "Next": 2040708,
                 "LogIn": 2040709, "Create": 2040710, "Forgot": 2040711, "Remember": 2040712,
                 "AutoLogin": 2040713, "WantNews": 2040714, "Agree": 2040715, "PassConfirm": 2040716,
                 "Email": 2040717, "NewAccount": 2040718, "ForgotText": 2040719, "ForgotCaption": 2040720,
                 "Account": 2040721, "OK": 2040722, "UserName": 2040723, "Password": 2040724}


def account_path(pivot_name, layout_name):
    return "%s/%s/%s" % (CITY_GUI_PLATFORM, pivot_name, layout_name)


def account_looks():
    """The layout's hidden pressed and disabled button looks, which its buttons name."""
    return [widget("ButtonDown_Look", (480, 270, 0), 200, 50, 0, [comp("GUIBase_Sprite")], cell=BUTTON_DOWN,
                   shown=False),
            widget("ButtonDisabled_Look", (480, 270, 0), 200, 50, 0, [comp("GUIBase_Sprite")], cell=BUTTON_DISABLED,
                   shown=False)]


def account_button(layout_path, name, position, size, text_id=0, cell=BUTTON_IDLE, layer=2, shown=True,
                   label_scale=0.6, **button):
    me = layout_path + "/" + name
    label = name.replace("_Button", "_Label")
    fields = {"buttonDownSprite": ref(layout_path + "/ButtonDown_Look", "GUIBase_Sprite"),
              "disabledSprite": ref(layout_path + "/ButtonDisabled_Look", "GUIBase_Sprite"),
              "idleLabel": ref(me + "/" + label, "GUIBase_Widget")}
    fields.update(button)
    return widget(name, position, size[0], size[1], layer, [comp("GUIBase_Button", **fields)], cell=cell,
                  shown=shown, children=[label_widget(label, (0, 0, 0), layer + 1, shown=shown, m_TextID=text_id,
                                                      scale=(label_scale, label_scale, 1))])


def account_input(layout_path, name, position, width=300):
    """A text input: a button on the input-field look; its label shows the text."""
    return account_button(layout_path, name, position, (width, 44), cell=INPUT_FIELD, label_scale=0.55)


def account_switch(layout_path, name, position, caption_id):
    """A switch of two child buttons, "Off" (value 0 shows it; a press turns the switch on) and
    "On", with its caption to the right."""
    me = layout_path + "/" + name
    buttons = [widget(child, (0, 0, 0), 72, 36, 3, [comp(
        "GUIBase_Button", m_ParentWidget=ref(me, "GUIBase_Switch"), m_ValueChangedInParent=1 - i)],
        cell=cell, shown=False) for i, (child, cell) in enumerate((("Off", SWITCH_OFF), ("On", SWITCH_ON)))]
    # The switch itself draws nothing (a widget's colour has no alpha of its own): its sprite is a
    # point; its two buttons are the look.
    switch = widget(name, position, 0.01, 0.01, 2, [comp(
        "GUIBase_Switch", m_Buttons=[ref(me + "/Off", "GUIBase_Button"), ref(me + "/On", "GUIBase_Button")])],
        cell=WHITE_CELL, children=buttons)
    caption = label_widget(name.replace("_Switch", "_Caption"), (position[0] + 50, position[1], 0), 2,
                           scale=(0.5, 0.5, 1), m_TextID=caption_id, m_AnchorPoint="MiddleLeft", m_Alignment="Left")
    return [switch, caption]


def account_caption(name, position, text_id, scale=0.55, **label):
    return label_widget(name, position, 2, scale=(scale, scale, 1), m_TextID=text_id, **label)


def account_panel():
    return tinted_sprite("Panel", (ACCOUNT_PANEL_X, 270, 0), ACCOUNT_PANEL, ACCOUNT_BACKING, 0)


def safe_haven_pivot():
    path = account_path("SafeHaven_Screen", "SafeHaven_Layout")
    t = ACCOUNT_TEXTS
    rows = [("Statistics_Button", 130, t["Statistics"], {"stayDown": True}),
            ("Login_Button", 186, t["Login"], {}), ("Friends_Button", 242, t["Friends"], {}),
            ("Backup_Button", 298, t["Backup"], {}), ("Back_Button", 430, t["Back"], {})]
    widgets = account_looks() + [
        tinted_sprite("Bar", (ACCOUNT_BAR_X, 270, 0), (200, 400), ACCOUNT_BACKING, 0),
        account_caption("Title_Label", (ACCOUNT_BAR_X, 90, 0), t["Account"], 0.6),
        account_button(path, "Archievements_Button", (ACCOUNT_BAR_X, 354, 0), (180, 46), t["Achievements"],
                       shown=False, stayDown=True, autoColorLabels=True),
    ]
    widgets += [account_button(path, name, (ACCOUNT_BAR_X, y, 0), (180, 46), text_id, autoColorLabels=True, **extra)
                for name, y, text_id, extra in rows]
    return pivot("SafeHaven_Screen", [layout("SafeHaven_Layout", ACCOUNT_LAYER, widgets)])


def statistics_pivot():
    path = account_path("Statistics_Screen", "Statistics_Layout")
    t = ACCOUNT_TEXTS
    line = tinted_sprite("Line", (0, -96, 0), (620, 42), ACCOUNT_LINE_COLOUR, 1, children=[
        label_widget("01_name", (-290, 0, 0), 2, scale=(0.5, 0.5, 1), m_AnchorPoint="MiddleLeft", m_Alignment="Left"),
        label_widget("02_player_value", (290, 0, 0), 2, scale=(0.5, 0.5, 1), m_AnchorPoint="MiddleRight",
                     m_Alignment="Right")])
    # The table draws nothing itself (a point-sized sprite); its lines do.
    table = widget("Table", (ACCOUNT_PANEL_X, 256, 0), 0.01, 0.01, 1, [comp(
        "GUIBase_List", m_FirstListLine=ref(path + "/Table/Line", "GUIBase_Widget"), m_NumOfLines=STATISTICS_LINES,
        m_LinesOffset=[0, 48])], cell=WHITE_CELL, children=[line])
    widgets = account_looks() + [
        account_panel(),
        account_caption("Header", (ACCOUNT_PANEL_X, 106, 0), t["Statistics"], 0.7),
        table,
        account_button(path, "Prev_Button", (ACCOUNT_PANEL_X - 170, 430, 0), (160, 46), t["Prev"]),
        account_button(path, "Next_Button", (ACCOUNT_PANEL_X + 170, 430, 0), (160, 46), t["Next"]),
    ]
    return pivot("Statistics_Screen", [layout("Statistics_Layout", ACCOUNT_LAYER, widgets)])


def login_pivot():
    path = account_path("Login_Screen", "Login_Layout")
    t = ACCOUNT_TEXTS
    x = ACCOUNT_PANEL_X
    widgets = account_looks() + [
        account_panel(),
        account_caption("Caption_Label", (x, 106, 0), t["Login"], 0.7),
        account_caption("UserName_Header", (x - 120, 160, 0), t["UserName"], 0.5),
        account_input(path, "Username_Button", (x + 90, 160, 0)),
        account_caption("Pass_Header", (x - 120, 214, 0), t["Password"], 0.5),
        account_input(path, "Pass_Button", (x + 90, 214, 0)),
    ]
    widgets += account_switch(path, "Remember_Switch", (x - 220, 272, 0), t["Remember"])
    widgets += account_switch(path, "AutoLogin_Switch", (x + 60, 272, 0), t["AutoLogin"])
    widgets += [
        account_button(path, "Login_Button", (x, 340, 0), (220, 50), t["LogIn"], autoColorLabels=True),
        account_button(path, "Create_Button", (x - 170, 420, 0), (240, 46), t["Create"]),
        account_button(path, "Forgot_Button", (x + 170, 420, 0), (240, 46), t["Forgot"]),
    ]
    return pivot("Login_Screen", [layout("Login_Layout", ACCOUNT_LAYER, widgets)])


def register_pivot():
    path = account_path("Register_Screen", "Register_Layout")
    t = ACCOUNT_TEXTS
    x = ACCOUNT_PANEL_X
    rows = [("UserName_Header", "Username_Button", 0), ("Pass_Header", "Pass_Button", t["Password"]),
            ("PassConfirm_Header", "PassConfirm_Button", t["PassConfirm"]), ("Email_Header", "Email_Button", t["Email"])]
    widgets = account_looks() + [account_panel(), account_caption("Caption_Label", (x, 100, 0), t["NewAccount"], 0.7)]
    for i, (header, button, text_id) in enumerate(rows):
        y = 150 + 50 * i
        # Right-aligned against its field, so a long header grows into the panel's free left side.
        widgets.append(account_caption(header, (x - 44, y, 0), text_id, 0.42, m_AnchorPoint="MiddleRight",
                                       m_Alignment="Right"))
        widgets.append(account_input(path, button, (x + 110, y, 0), 280))
    widgets += account_switch(path, "WantNews_Switch", (x - 290, 352, 0), t["WantNews"])
    widgets += account_switch(path, "Agree_Switch", (x + 20, 352, 0), t["Agree"])
    widgets += [
        label_widget("Hint_Label", (x, 398, 0), 2, scale=(0.45, 0.45, 1)),
        account_button(path, "Create_Button", (x, 444, 0), (240, 46), t["Create"], autoColorLabels=True),
    ]
    widgets[-2]["components"][0]["fields"]["m_Color"] = [1, 0.5, 0.4, 1]  # the hint in a warning colour
    return pivot("Register_Screen", [layout("Register_Layout", ACCOUNT_LAYER, widgets)])


def account_popup(pivot_name, layout_name, caption_id, widgets):
    path = account_path(pivot_name, layout_name)
    body = [
        widget("Panel", (ACCOUNT_PANEL_X, 270, 0), 520, 300, 0, cell=PANEL),
        account_caption("Caption_Label", (ACCOUNT_PANEL_X, 160, 0), caption_id, 0.6),
    ]
    return pivot(pivot_name, [layout(layout_name, ACCOUNT_POPUP_LAYER, account_looks() + body + widgets(path))])


def authentication_pivot():
    return account_popup("Authentication_Dialog", "Authentication_Layout", ACCOUNT_TEXTS["Login"], lambda path: [
        label_widget("Text_Label", (ACCOUNT_PANEL_X, 260, 0), 2, scale=(0.55, 0.55, 1)),
        account_button(path, "OK_Button", (ACCOUNT_PANEL_X, 362, 0), (200, 50), ACCOUNT_TEXTS["OK"])])


def forgot_password_pivot():
    text = widget("Text_Label", (ACCOUNT_PANEL_X, 226, 0), 440, 60, 2, [comp(
        "GUIBase_TextArea", m_TextID=ACCOUNT_TEXTS["ForgotText"], m_FontName=FONT_NAME, m_Alignment="Center",
        m_TextScale=[0.45, 0.45])], material=FONT)
    return account_popup("ForgotPasword_Dialog", "ForgotPasword_Layout", ACCOUNT_TEXTS["ForgotCaption"],
                         lambda path: [text, account_input(path, "Username_Button", (ACCOUNT_PANEL_X, 290, 0)),
                                       account_button(path, "OK_Button", (ACCOUNT_PANEL_X, 362, 0), (200, 50),
                                                      ACCOUNT_TEXTS["OK"])])


# The backup screen "Backup_Screen": the comparison table (its lines' row name, the value on the
# device and the value in the cloud, under two column captions), the restore button
# "Download_Button" at the left and the backup button "Upload_Button" at the right.
BACKUP_LINES = 5
BACKUP_TEXTS = {"Caption": 2040704, "Local": 2040761, "Cloud": 2040762, "Restore": 2040763, "Upload": 2040764}
BACKUP_LOCAL_X = 120       # design pixels from the line's centre: the device's column
BACKUP_CLOUD_X = 250       # the cloud's column


def backup_pivot():
    path = account_path("Backup_Screen", "Backup_Layout")
    t = BACKUP_TEXTS
    x = ACCOUNT_PANEL_X
    value = dict(scale=(0.5, 0.5, 1))
    line = tinted_sprite("Line", (0, -96, 0), (620, 42), ACCOUNT_LINE_COLOUR, 1, children=[
        label_widget("01_name", (-290, 0, 0), 2, scale=(0.5, 0.5, 1), m_AnchorPoint="MiddleLeft", m_Alignment="Left"),
        label_widget("02_local", (BACKUP_LOCAL_X, 0, 0), 2, **value),
        label_widget("03_cloud", (BACKUP_CLOUD_X, 0, 0), 2, **value)])
    # The table draws nothing itself (a point-sized sprite); its lines do.
    table = widget("Table", (x, 294, 0), 0.01, 0.01, 1, [comp(
        "GUIBase_List", m_FirstListLine=ref(path + "/Table/Line", "GUIBase_Widget"), m_NumOfLines=BACKUP_LINES,
        m_LinesOffset=[0, 46])], cell=WHITE_CELL, children=[line])
    widgets = account_looks() + [
        account_panel(),
        account_caption("Header", (x, 100, 0), t["Caption"], 0.7),
        account_caption("Local_Header", (x + BACKUP_LOCAL_X, 156, 0), t["Local"], 0.45),
        account_caption("Cloud_Header", (x + BACKUP_CLOUD_X, 156, 0), t["Cloud"], 0.45),
        table,
        account_button(path, "Download_Button", (x - 170, 436, 0), (240, 46), t["Restore"]),
        account_button(path, "Upload_Button", (x + 170, 436, 0), (240, 46), t["Upload"]),
    ]
    return pivot("Backup_Screen", [layout("Backup_Layout", ACCOUNT_LAYER, widgets)])


def account_pivots():
    return [safe_haven_pivot(), statistics_pivot(), login_pivot(), register_pivot(), authentication_pivot(),
            forgot_password_pivot()] + friends_pivots() + [confirm_dialog(CITY_GUI_PLATFORM), backup_pivot()]


# The friends screen "Friends_Screen": the tab buttons "Active_Button" and "Pending_Button" above,
# "Prev_Button", "AddFriend_Button" and "Next_Button" below (layout "Friends_Layout"), and between
# them one of its two tables, "ActiveFriends_Layout" (name, rank, missions, last time online) and
# "PendingFriends_Layout" (name, status, accept and reject), each with its column headers and a
# "Table" of five lines. The popups "AddNewFriend_Dialog" (a user-name field and OK) and
# "SelectFriend_Dialog" (a table of friends whose lines are buttons, paging and "Best_Button").

FRIENDS_LINES = 5
FRIENDS_TEXTS = {"Active": 2040740, "Pending": 2040741, "AddFriend": 2040742, "Accept": 2040743,
                 "Reject": 2040744, "Name": 2040745, "Rank": 2040746, "Missions": 2040747,
                 "LastOnline": 2040748, "Status": 2040749, "NewFriendCaption": 2040750, "SelectFriend": 2040751,
                 "Best": 2040752}
FRIENDS_TABLE_Y = 284      # the table's centre; its first line 92 px above it, 46 px between lines
FRIENDS_HEADER_Y = 158


def friends_line_button(look_path, line_path, name, x, text_id):
    """A button inside a table line, on the looks of the line's layout."""
    me = line_path + "/" + name
    label = name + "_Label"
    return widget(name, (x, 0, 0), 100, 34, 3, [comp(
        "GUIBase_Button", buttonDownSprite=ref(look_path + "/ButtonDown_Look", "GUIBase_Sprite"),
        disabledSprite=ref(look_path + "/ButtonDisabled_Look", "GUIBase_Sprite"),
        idleLabel=ref(me + "/" + label, "GUIBase_Widget"))], cell=BUTTON_IDLE, children=[
        label_widget(label, (0, 0, 0), 4, m_TextID=text_id, scale=(0.42, 0.42, 1))])


def friends_label(name, x, **label):
    return label_widget(name, (x, 0, 0), 2, scale=(0.45, 0.45, 1), **label)


def friends_table(path, line_children, line_components=(), line_cell=WHITE_CELL, x=ACCOUNT_PANEL_X,
                  y=FRIENDS_TABLE_Y):
    line = tinted_sprite("Line", (0, -92, 0), (620, 40), ACCOUNT_LINE_COLOUR, 1, children=line_children)
    if line_components:
        line["components"] += list(line_components)
    return widget("Table", (x, y, 0), 0.01, 0.01, 1, [comp(
        "GUIBase_List", m_FirstListLine=ref(path + "/Table/Line", "GUIBase_Widget"), m_NumOfLines=FRIENDS_LINES,
        m_LinesOffset=[0, 46])], cell=WHITE_CELL, children=[line])


def friend_line_labels():
    return [friends_label("01_name", -290, m_AnchorPoint="MiddleLeft", m_Alignment="Left"),
            friends_label("02_level", 20), friends_label("03_missions", 140),
            friends_label("04_last_online", 290, m_AnchorPoint="MiddleRight", m_Alignment="Right")]


def friends_headers(columns):
    return [account_caption(name, (ACCOUNT_PANEL_X + x, FRIENDS_HEADER_Y, 0), text_id, 0.42, **label)
            for name, x, text_id, label in columns]


LEFT = {"m_AnchorPoint": "MiddleLeft", "m_Alignment": "Left"}
RIGHT = {"m_AnchorPoint": "MiddleRight", "m_Alignment": "Right"}


def friends_screen_pivot():
    t, f = ACCOUNT_TEXTS, FRIENDS_TEXTS
    x = ACCOUNT_PANEL_X
    path = account_path("Friends_Screen", "Friends_Layout")
    controls = account_looks() + [
        account_panel(),
        account_button(path, "Active_Button", (x - 115, 106, 0), (210, 44), f["Active"], stayDown=True),
        account_button(path, "Pending_Button", (x + 115, 106, 0), (210, 44), f["Pending"], stayDown=True),
        account_button(path, "Prev_Button", (x - 240, 430, 0), (160, 46), t["Prev"]),
        account_button(path, "AddFriend_Button", (x, 430, 0), (220, 46), f["AddFriend"]),
        account_button(path, "Next_Button", (x + 240, 430, 0), (160, 46), t["Next"]),
    ]
    active_path = account_path("Friends_Screen", "ActiveFriends_Layout")
    active = friends_headers([("Name_Header", -290, f["Name"], LEFT), ("Rank_Header", 20, f["Rank"], {}),
                              ("Missions_Header", 140, f["Missions"], {}),
                              ("LastOnline_Header", 290, f["LastOnline"], RIGHT)]) + [
        friends_table(active_path, friend_line_labels())]
    pending_path = account_path("Friends_Screen", "PendingFriends_Layout")
    line_path = pending_path + "/Table/Line"
    pending = account_looks() + friends_headers([("Name_Header", -290, f["Name"], LEFT),
                                                 ("Status_Header", -20, f["Status"], {})]) + [
        friends_table(pending_path, [
            friends_label("01_name", -290, m_AnchorPoint="MiddleLeft", m_Alignment="Left"),
            friends_label("02_status", -20),
            friends_line_button(pending_path, line_path, "03_accept", 150, f["Accept"]),
            friends_line_button(pending_path, line_path, "04_reject", 256, f["Reject"])])]
    return pivot("Friends_Screen", [layout("Friends_Layout", ACCOUNT_LAYER, controls),
                                    layout("ActiveFriends_Layout", ACCOUNT_LAYER, active),
                                    layout("PendingFriends_Layout", ACCOUNT_LAYER, pending)])


def add_new_friend_pivot():
    return account_popup("AddNewFriend_Dialog", "AddNewFriend_Layout", FRIENDS_TEXTS["NewFriendCaption"],
                         lambda path: [account_caption("UserName_Header", (ACCOUNT_PANEL_X, 228, 0),
                                                       ACCOUNT_TEXTS["UserName"], 0.5),
                                       account_input(path, "Username_Button", (ACCOUNT_PANEL_X, 280, 0)),
                                       account_button(path, "OK_Button", (ACCOUNT_PANEL_X, 362, 0), (200, 50),
                                                      ACCOUNT_TEXTS["OK"])])


def select_friend_pivot():
    t, f = ACCOUNT_TEXTS, FRIENDS_TEXTS
    x = ACCOUNT_PANEL_X
    path = account_path("SelectFriend_Dialog", "SelectFriend_Layout")
    # Each line is a button: a press picks its friend.
    line_button = comp("GUIBase_Button", buttonDownSprite=ref(path + "/ButtonDown_Look", "GUIBase_Sprite"))
    widgets = account_looks() + [
        account_panel(),
        account_caption("Caption_Label", (x, 106, 0), f["SelectFriend"], 0.6),
        friends_table(path, friend_line_labels(), [line_button]),
        account_button(path, "Prev_Button", (x - 240, 430, 0), (160, 46), t["Prev"]),
        account_button(path, "Best_Button", (x, 430, 0), (220, 46), f["Best"]),
        account_button(path, "Next_Button", (x + 240, 430, 0), (160, 46), t["Next"]),
    ]
    return pivot("SelectFriend_Dialog", [layout("SelectFriend_Layout", ACCOUNT_POPUP_LAYER, widgets)])


def friends_pivots():
    return [friends_screen_pivot(), add_new_friend_pivot(), select_friend_pivot()]


def account_menu():
    return obj("SafeHaven", [comp("SafeHaven")])


# ----- The mission tests' GUI scene (tests/data/{mission,flags}/Scenes/Gui_16_9.json) -------------
# The same names as the shipped scene where the mission's controllers look them up, but plain
# widgets on a blank material and no fonts or texts (that data folder has neither): the HUD's pivot
# with its layouts, the in-mission menu's pivots and the result's widgets, and the HUD object with
# the hub and the in-mission menu.

FIXTURE_MATERIAL = "Gui/Blank"
MISSION_FIXTURE_HEADER = """\
The mission's GUI scene for tests: the manager, the platform "Gui_16_9" with the HUD's pivot
"MainHUD" (its layouts "HUD_Layout" and "Contest", empty, and the buy panel "IngameBuy"), the
in-mission menu's pivots, the result's and the messages' pivot "Messages" with its layouts
"Console", "Objectives" and "Effects" (plain widgets on a blank material; the result's and the
messages' texts without labels, since this folder has no texts), and the HUD with the in-mission
menu.
Written by tools/guiscenes/guiscenes.py; edit the generator, not this file."""


def fixture_widget(name, behaviour):
    return obj(name, [comp("GUIBase_Widget", m_Material=resource(FIXTURE_MATERIAL)), comp(behaviour)])


def fixture_layout(name, widgets=None):
    return obj(name, [animation(), comp("GUIBase_Layout")], widgets)


def fixture_main_hud_layouts():
    """The HUD's layouts: empty where the controllers report missing widgets as warnings; the buy
    panel's widgets, which its layout look-ups require, as plain sprites (this folder has no texts,
    so the panel's labels are left out: the panel then writes no text)."""
    panel = [fixture_widget("Parent", "GUIBase_Sprite"), fixture_widget("Item_Picture", "GUIBase_Sprite"),
             fixture_widget("Button_Ok", "GUIBase_Button")]
    panel += [fixture_widget(n, "GUIBase_Sprite") for n in
              ("Button_Caption", "Item_Cost", "Item_Description", "Inventory_Money", "Item_NotEnoughMoney")]
    return [fixture_layout("HUD_Layout"), fixture_layout("IngameBuy", panel), fixture_layout("Contest")]


def mission_fixture():
    buttons = [fixture_widget(n, "GUIBase_Button") for n in ("ResumeButton", "OptButton", "HelpButton", "ExitButton")]
    pivots = [
        pivot("MainHUD", fixture_main_hud_layouts()),
        pivot("IngameMenu", [fixture_layout("Menu_Layout", buttons)]),
        pivot("Loading", None),
        pivot("MainHelp", [fixture_layout("01Buttons_Layout", [fixture_widget("Back_Button", "GUIBase_Button")])]),
        pivot("MissionResult", [fixture_layout("Result", [fixture_widget(n, "GUIBase_Sprite")
                                                          for n in ("Text", "Text2", "Background2")])]),
        pivot("Messages", [
            fixture_layout("Console", [fixture_widget("Row%d" % (i + 1), "GUIBase_Sprite") for i in range(4)]),
            fixture_layout("Objectives", [fixture_widget(n, "GUIBase_Sprite") for n in ("Text", "Text2", "SmallText")]),
            fixture_layout("Effects")]),
    ]
    return {"objects": [
        obj("GuiManager", [comp("QVGuiManager"), comp("AudioSource")]),
        obj("Gui_16_9", [comp("GUIBase_Platform", m_Width=480, m_Height=320)], pivots),
        obj("Hud", [comp("GuiHUD"), comp("GuiIngameMenu")]),
    ]}


def outputs(data_dir):
    sheet = Sheet(data_dir, SHEET)
    files = {"Scenes/Gui_16_9.json": scene_text(GUI_16_9_HEADER, gui_16_9(sheet)),
             "Resources/Gui/EmptyWidget.json": prefab_text(EMPTY_WIDGET_HEADER, empty_widget())}
    files.update(demo_outputs())
    files.update(loading_outputs())
    files.update(ingame_buy_outputs())
    return files


def test_outputs():
    """Files under tests/data, written beside the data folder's: the mission fixtures' and the level
    flags fixtures' GUI scene (the same scene)."""
    scene = scene_text(MISSION_FIXTURE_HEADER, mission_fixture())
    return {"mission/Scenes/Gui_16_9.json": scene, "flags/Scenes/Gui_16_9.json": scene}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true", help="compare with the files under --out, write nothing")
    parser.add_argument("--out", default=str(ROOT / "data"), help="the data folder (default: the repository's)")
    parser.add_argument("--tests-out", default=str(ROOT / "tests" / "data"),
                        help="the tests' data folder (default: the repository's)")
    args = parser.parse_args()
    out = pathlib.Path(args.out)
    tests_out = pathlib.Path(args.tests_out)
    differing = []
    files = [(out / path, data) for path, data in outputs(out).items()]
    files += [(tests_out / path, data) for path, data in test_outputs().items()]
    for target, data in files:
        path = str(target)
        if args.check:
            if not target.exists() or target.read_bytes() != data:
                differing.append(path)
        elif not target.exists() or target.read_bytes() != data:
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_bytes(data)
    for path in differing:
        print("guiscenes: %s differs from what the generator writes; run tools/guiscenes/guiscenes.py" % path,
              file=sys.stderr)
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main())

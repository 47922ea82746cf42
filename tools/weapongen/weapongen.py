#!/usr/bin/env python3
"""Writes the weapon content the game loads by name: the settings template
"_Settings/_WeaponSettings" (one record per hand weapon, four upgrade levels each, with its shop and
HUD icon widgets on the second page of the shop icons), the weapon
templates "Weapons/Weapon<Name>" and the ammunition box "Weapons/Ammo", under data/Resources.

The output depends only on this file and on which generated sounds exist under
data/Resources/Sounds/Weapons (made by tools/soundgen): a template names a sound only when its file
is there, so run this again after the sounds change. `--check` compares with the committed files
and writes nothing (exit 1 when a file differs).
"""

import argparse
import json
import math
import pathlib
import sys

# name: id, component kind, E_WeaponType, E_ProjectileType, auto, clip, reserve, fire time (s),
# damage, effective / max range (m), impulse, base dispersion (deg), rank, price in money
# (gold when the price is a string "gN"), pellets (shotguns).
WEAPONS = [
    ("Colt1911", 1, "WeaponPistol", "Pistol", "Pistol", False, 8, 64, 0.25, 30, 15, 40, 2.0, 1.0, 1, 300, 0),
    ("Uzi", 2, "WeaponSMG", "SMG", "SMG", True, 32, 192, 0.08, 14, 14, 35, 1.0, 2.2, 2, 1800, 0),
    ("M4", 3, "WeaponAttackRifle", "AttackRifle", "AR", True, 30, 180, 0.1, 24, 30, 60, 2.0, 0.9, 4, 4500, 0),
    ("Striker", 4, "WeaponShotgun", "Shotgun", "Shotgun", False, 12, 48, 0.35, 120, 8, 25, 4.0, 5.0, 6, 6500, 8),
    ("KSG", 5, "WeaponShotgun", "Shotgun", "Shotgun", False, 14, 56, 0.5, 140, 9, 26, 4.0, 4.5, 9, "g40", 8),
    ("Remington870", 6, "WeaponShotgun", "Shotgun", "Shotgun", False, 6, 36, 0.8, 150, 9, 27, 5.0, 4.5, 3, 2500, 8),
    ("RemingtonTactics", 7, "WeaponShotgun", "Shotgun", "Shotgun", False, 8, 40, 0.6, 145, 9, 27, 5.0, 4.0, 7, 7500, 8),
    ("Minigun", 8, "WeaponAttackRifle", "AttackRifle", "MG", True, 200, 600, 0.05, 18, 25, 55, 2.0, 2.5, 12, "g80", 0),
    ("WaltherP99", 9, "WeaponPistol", "Pistol", "Pistol", False, 15, 90, 0.2, 26, 15, 40, 1.5, 1.0, 2, 900, 0),
    ("Scorpion", 10, "WeaponSMG", "SMG", "SMG", True, 20, -1, 0.07, 11, 12, 32, 1.0, 2.5, 1, 0, 0),
    ("P90", 11, "WeaponSMG", "SMG", "SMG", True, 50, 250, 0.06, 13, 15, 36, 1.0, 2.0, 8, "g30", 0),
    ("Bren", 12, "WeaponMachineGun", "MachineGun", "MG", True, 30, 150, 0.12, 30, 25, 55, 3.0, 1.6, 5, 5500, 0),
    ("AK47", 13, "WeaponAttackRifle", "AttackRifle", "AR", True, 30, 150, 0.11, 28, 28, 58, 2.5, 1.2, 5, 5000, 0),
    ("LeeEnfield303", 14, "WeaponAttackRifle", "AttackRifle", "AR", False, 10, 60, 0.9, 95, 40, 80, 6.0, 0.4, 6, 6000, 0),
    ("Lupara", 15, "WeaponShotgun", "Shotgun", "Shotgun", False, 2, 30, 0.3, 180, 7, 22, 6.0, 6.0, 4, 3500, 10),
    ("Chainsaw", 18, "WeaponMelee", "Melee", "Melee", True, 100, 200, 0.15, 30, 2.2, 2.6, 1.0, 0.0, 7, "g50", 0),
    ("Propeller", 19, "WeaponMelee", "Melee", "Melee", True, 80, 160, 0.2, 40, 2.4, 2.8, 2.0, 0.0, 10, "g60", 0),
    ("Winchester", 20, "WeaponAttackRifle", "AttackRifle", "AR", False, 8, 48, 0.7, 75, 35, 70, 5.0, 0.6, 8, 8000, 0),
    ("Lewis", 21, "WeaponMachineGun", "MachineGun", "MG", True, 47, 188, 0.1, 27, 25, 55, 3.0, 1.8, 10, 9500, 0),
    ("AlienGun", 22, "WeaponSMG", "SMG", "AlienGun", True, 40, 120, 0.15, 35, 20, 45, 1.5, 1.0, 15, "g120", 0),
]

# Spread that movement and sustained fire add, and the projectile speed, by kind (deg, deg, m/s).
KIND_SPREAD = {
    "Pistol": (3.0, 2.0, 300.0), "SMG": (3.0, 4.0, 300.0), "AttackRifle": (2.5, 3.0, 400.0),
    "Shotgun": (3.0, 2.0, 250.0), "MachineGun": (3.5, 4.0, 400.0), "Melee": (0.0, 0.0, 20.0),
}
# Each upgrade level: damage factor, extra clip fraction, extra rank, price factor of the purchase.
LEVELS = [(1.0, 0.0, 0, 1.0), (1.15, 0.25, 2, 0.5), (1.3, 0.5, 4, 0.75), (1.5, 0.75, 6, 1.0)]

PLAYER_CLIPS = ["Run", "Walk", "Idle", "Fire", "Reload", "Arm", "Disarm", "InjuryL", "InjuryR", "InjuryFrontL",
                "InjuryFrontR", "Death", "StrafeL", "StrafeR", "AimIdle", "AimFire", "AimWalk"]
WEAPON_CLIPS = ["Run", "Walk", "Idle", "Fire", "Reload", "Arm", "Disarm"]
MELEE = {"Chainsaw", "Propeller"}
NO_AIM = MELEE | {"Minigun"}


def r(value):
    """Rounded to a fixed number of decimals, so the text never shows binary noise."""
    return round(float(value), 4)


def upgrades(w):
    name, _, _, wtype, _, _, clip, reserve, fire_time, damage, eff, max_range, impulse, disp, rank, price, _ = w
    move, shoot, speed = KIND_SPREAD[wtype]
    gold = isinstance(price, str)
    base = int(price[1:]) if gold else price
    entries = []
    for level, (dmg_factor, clip_extra, rank_extra, price_factor) in enumerate(LEVELS):
        level_clip = clip if clip <= 2 else clip + int(math.floor(clip * clip_extra))
        cost = base if level == 0 else int(round(base * price_factor / 10.0)) * 10 if not gold else int(round(base * price_factor))
        level_damage = damage * dmg_factor
        entries.append({
            "MoneyCost": 0 if gold else cost,
            "GoldCost": cost if gold else 0,
            "MaxAmmoInClip": level_clip,
            "MaxAmmoInWeapon": reserve,
            "CriticalAmmo": r(max(1.0, math.floor(level_clip * 0.25))),
            "FireTime": r(fire_time),
            "Damage": r(level_damage),
            "BodyPartDamageModif": r(0.5 if wtype in ("Pistol", "SMG") else 1.0 if wtype != "Melee" else 2.0),
            "MaxRangeDamage": r(level_damage * 0.3),
            "EffectiveRange": r(eff),
            "MaxRange": r(max_range),
            "Speed": r(speed),
            "Impuls": r(impulse),
            "Dispersion": r(disp),
            "DispersionAddMove": r(move),
            "DispersionAddShoot": r(shoot),
            "UpgradeRank": rank + rank_extra,
        })
    return entries


# The weapons' icon widgets of the own GUI, on the second page of the shop icons
# ("Gui/ShopIcons_1", 512 x 512, drawn by tools/guiatlas in the order of WEAPONS): the shop icons
# (128 x 64) four to a row from the top, then the HUD icons (128 x 32) four to a row below them.
ICON_PAGE = 512
ICON_MATERIAL = "Gui/ShopIconsPage1"  # its texture: the page "Gui/ShopIcons_1"
ICON_W, SHOP_ICON_H, HUD_ICON_H = 128, 64, 32
ICONS_PER_ROW = ICON_PAGE // ICON_W


def icon_widget(name, x, y, w, h):
    return {"name": name, "components": [{"type": "GUIBase_Widget", "fields": {
        "m_Material": {"resource": ICON_MATERIAL},
        "m_InTexPos": [x / ICON_PAGE, y / ICON_PAGE], "m_InTexSize": [w / ICON_PAGE, h / ICON_PAGE],
        "m_Width": w, "m_Height": h}}]}


def icon_widgets(index):
    rows = (len(WEAPONS) + ICONS_PER_ROW - 1) // ICONS_PER_ROW
    column, row = index % ICONS_PER_ROW, index // ICONS_PER_ROW
    x = column * ICON_W
    return [icon_widget("ShopIcon", x, row * SHOP_ICON_H, ICON_W, SHOP_ICON_H),
            icon_widget("HudIcon", x, rows * SHOP_ICON_H + row * HUD_ICON_H, ICON_W, HUD_ICON_H)]


def settings_record(w):
    name, wid, _, wtype, ptype, auto, *_ = w
    rank = w[14]
    return {"name": name, "children": icon_widgets(WEAPONS.index(w)), "components": [{"type": "WeaponSettings", "fields": {
        "ShopWidgetPrefab": {"ref": "_WeaponSettings/" + name + "/ShopIcon"},
        "HudWidgetPrefab": {"ref": "_WeaponSettings/" + name + "/HudIcon"},
        "ID": name, "DISABLED": False, "Name": 2000000 + 10 * wid, "Description": 2000000 + 10 * wid + 1,
        "Rank": rank, "NewInShop": False, "ImageName": "Weapon_" + name,
        "WeaponType": wtype, "ProjectileType": ptype, "FireType": "Auto" if auto else "Once",
        "AimCross": wtype not in ("AttackRifle",) or name == "Minigun", "CanAim": name not in NO_AIM,
        "AimFov": r(30.0 if name in ("LeeEnfield303", "Winchester") else 40.0 if wtype in ("AttackRifle", "MachineGun") else 50.0),
        "Upgrades": upgrades(w)}}]}


SOUND_ROOT = pathlib.Path("data/Resources")


def sound(path):
    return {"resource": "Sounds/Weapons/" + path}


def have(path):
    return (SOUND_ROOT / "Sounds" / "Weapons" / (path + ".wav")).exists()


def weapon_template(w):
    name, _, kind, *_ = w
    pellets = w[16]
    if name == "Minigun":
        fire = ["Minigun_SpinUp", "Minigun_Shot"]  # entry 0: the spin-up
    elif name in MELEE:
        fire = [name + "_Loop", name + "_Loop"]  # entry 0: idle loop, then the firing loop
    else:
        fire = [name + "_Shot"]
    sounds = {"SoundFire": [sound(s) for s in fire] if all(have(s) for s in fire) else []}
    if have(name + "_Reload"):
        sounds["Reload"] = sound(name + "_Reload")
    fields = {
        "PlayerAnimsSetup": {clip: name + "_" + clip for clip in PLAYER_CLIPS},
        "WeaponAnimsSetup": {clip: clip for clip in WEAPON_CLIPS},
        "SoundsSetup": sounds,
        "Muzzle": {"ref": "Weapon" + name + "/Muzzle"},
    }
    if kind == "WeaponShotgun":
        fields["ProjectilesPerShot"] = pellets
    audio = {"m_PlayOnAwake": False, "m_SpatialBlend": 0.0, "m_Loop": name in MELEE}
    return {
        "name": "Weapon" + name,
        "layer": 8,
        "model": {"resource": "Models/Weapons/" + name},
        "components": [
            {"type": "Animation", "fields": {"m_PlayAutomatically": False}},
            {"type": "AudioSource", "fields": audio},
            {"type": kind, "fields": fields},
        ],
    }


HEADER_SETTINGS = """// The hand weapons, one record per weapon with four upgrade levels (Mk1..Mk4). Entry 0 holds the
// purchase price, the others the price of that upgrade; gold when GoldCost is 1 or more. Clip and
// reserve are shots (reserve -1: unlimited); FireTime seconds between shots; ranges in metres;
// dispersion in degrees. Name and Description are text ids (2000000 + 10 x id, + 1). Each record's
// children "ShopIcon" and "HudIcon" are its icon widgets of the own GUI (material "Gui/ShopIconsPage1" on the page "Gui/ShopIcons_1").
// Written by tools/weapongen/weapongen.py: change the table there and run it again.
"""
HEADER_WEAPON = """// The hand weapon {name} as the weapon pool makes it: its model with the clips of its own record,
// its kind of weapon component with the player's clips for it, its sounds and its muzzle anchor.
// Written by tools/weapongen/weapongen.py.
"""
HEADER_AMMO = """// An ammunition box as the weapon pool keeps one per equipped weapon: it pops up where it is enabled.
// Written by tools/weapongen/weapongen.py.
"""


def dump(header, document):
    return header + json.dumps(document, indent=1, sort_keys=False) + "\n"


def outputs():
    files = {}
    settings = {"name": "_WeaponSettings", "children": [settings_record(w) for w in WEAPONS]}
    files["_Settings/_WeaponSettings.json"] = dump(HEADER_SETTINGS, settings)
    for w in WEAPONS:
        files["Weapons/Weapon" + w[0] + ".json"] = dump(HEADER_WEAPON.format(name=w[0]), weapon_template(w))
    ammo = {"name": "Ammo", "active": False, "components": [{"type": "AmmoBox", "fields": {"Ammo": 30}}]}
    files["Weapons/Ammo.json"] = dump(HEADER_AMMO, ammo)
    return files


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", default="data/Resources")
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    root = pathlib.Path(args.out)
    global SOUND_ROOT
    SOUND_ROOT = root
    differs = False
    for path, text in sorted(outputs().items()):
        target = root / path
        if args.check:
            if not target.exists() or target.read_text() != text:
                print("differs: " + str(target))
                differs = True
            continue
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(text)
    return 1 if differs else 0


if __name__ == "__main__":
    sys.exit(main())

#pragma once
// The hand weapons: one model per weapon identifier (the zombies' vomit identifiers have none), and
// how each is held, which the player's arm clips follow.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/contentgen/Vec3.h"

namespace contentgen {

// How the hands hold a weapon, and so how its player clips move.
enum class Grip { Pistol, Smg, Rifle, Shotgun, Heavy, Saw };

struct WeaponModel {
    std::string name;  // the identifier's name, "Colt1911"; the model's file and root node
    Grip grip = Grip::Rifle;
    float fireTime = 0.15f;  // seconds, the Fire clip's length
    float reloadTime = 2.f;  // seconds, the Reload clip's length
    float kick = 0.03f;      // metres the weapon jumps back when fired
    bool pump = false;       // the left hand works a pump after each shot
    Vec3 support;            // the left hand's grip, metres from the right hand's, weapon space
    Vec3 magazine;           // where the left hand takes the magazine (or fuel cap) from
};

// Every hand weapon, in identifier order.
std::vector<WeaponModel> WeaponModels();

// The weapon as binary glTF: root node named after it, part nodes "Body", "Slide", "Magazine",
// "Muzzle" (an anchor at the barrel's end) and, where it spins, "Rotor"; clips "Idle", "Walk",
// "Run", "Fire", "Reload", "Arm", "Disarm". Weapon space: the right hand's grip at the origin,
// the barrel along +Z, up +Y.
std::vector<uint8_t> BuildWeaponGlb(const WeaponModel& weapon);

}  // namespace contentgen

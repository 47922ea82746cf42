#pragma once
// The player's first-person arms: a skinned pair of arms in the camera's space (origin at the eye,
// looking along +Z), a "WeaponDummy" node that holds the weapon in hand, and per weapon the
// seventeen body clips of its record, named "<Weapon>_<Field>" ("Colt1911_Fire"), plus the grenade
// throw and the grab contest clips.

#include <cstdint>
#include <vector>

namespace contentgen {

std::vector<uint8_t> BuildPlayerArmsGlb();

// The fields of a weapon's player clip record, in record order.
const std::vector<const char*>& PlayerClipFields();

}  // namespace contentgen

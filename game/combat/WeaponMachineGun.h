#pragma once
// A hand weapon of the machine gun kind: the base fire cycle, unchanged.
//
// Level data: {"type": "WeaponMachineGun", "fields": {...the fields of WeaponBase...}}.

#include "game/combat/WeaponBase.h"

namespace game {

class WeaponMachineGun : public WeaponBase {};

}  // namespace game

#pragma once
// A hand weapon of the pistol kind: the base fire cycle, unchanged.
//
// Level data: {"type": "WeaponPistol", "fields": {...the fields of WeaponBase...}}.

#include "game/combat/WeaponBase.h"

namespace game {

class WeaponPistol : public WeaponBase {};

}  // namespace game

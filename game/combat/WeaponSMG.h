#pragma once
// A hand weapon of the sub-machine gun kind: the base fire cycle, unchanged.
//
// Level data: {"type": "WeaponSMG", "fields": {...the fields of WeaponBase...}}.

#include "game/combat/WeaponBase.h"

namespace game {

class WeaponSMG : public WeaponBase {};

}  // namespace game

#pragma once
// A collider of an agent or a level object that takes damage for its owner. Reset() restores what
// a zone has accumulated over a life (nothing for a plain zone; zones that carry effects clear
// their damage), so a pooled agent starts its next life whole.
//
// Level data: {"type": "HitZone", "fields": {"DamageModifier": 2.0}} on a collider's object.

#include "game/foundation/Engine.h"

namespace game {

class HitZone : public Component {
public:
    virtual void Reset() {}

    float DamageModifier = 1.f;  // multiplies the damage of what hits the zone
};

}  // namespace game

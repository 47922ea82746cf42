#pragma once
// Level-script actions on the scene object that holds this component: switch it on or off, and
// play its animation's default clip.

#include "game/foundation/Engine.h"

namespace game {

class NesSceneObjectUtils : public Component {
public:
    // Action: this object active or inactive (its children follow; its parent does not).
    void Enable(bool enable);
    // Action: plays the default clip of this object's Animation; nothing without one.
    void PlayAnim();
};

}  // namespace game

#pragma once
// A marker of a position for scripted movement.
//
// Level data: {"type": "WayPoint"}.

#include "game/foundation/Engine.h"

namespace game {

class WayPoint : public Component {
public:
    void Awake() override { Transform = &GetTransform(); }
    Vector3 Position() const { return GetTransform().Position(); }

    Ref<engine::Transform> Transform;  // this object's own node, taken at creation
};

}  // namespace game

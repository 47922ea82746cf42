#pragma once
// A box on a bone, placed and sized in the bone's space.
//
// Character data: {"type": "DummyColliderBox", "fields": {"Center": [0, 0.1, 0], "Size": [0.3, 0.3, 0.3]}}
// on the bone's object.

#include "game/combat/DummyCollider.h"
#include "game/combat/ShapeBox.h"

namespace game {

class DummyColliderBox : public DummyCollider {
public:
    void Awake() override;

    int RayCast(Vector3 Origin, Vector3 Direction, Shape::HitInfo* Hits) override;
    int SphereCast(Vector3 Origin, float CastRadius, Vector3 Direction, Shape::HitInfo* Hits) override;
    void UpdateTransform() override;

    Vector3 Center = Vector3::Zero();  // bone space
    Vector3 Size = Vector3::One();     // bone space, metres at unit scale
    ShapeBox Box{Vector3::One() * 0.5f};
};

}  // namespace game

#pragma once
// A sphere on a bone, placed and sized in the bone's space.
//
// Character data: {"type": "DummyColliderSphere", "fields": {"Center": [0, 0.1, 0], "Radius": 0.15}}
// on the bone's object.

#include "game/combat/DummyCollider.h"
#include "game/combat/ShapeSphere.h"

namespace game {

class DummyColliderSphere : public DummyCollider {
public:
    void Awake() override;

    int RayCast(Vector3 Origin, Vector3 Direction, Shape::HitInfo* Hits) override;
    int SphereCast(Vector3 Origin, float CastRadius, Vector3 Direction, Shape::HitInfo* Hits) override;
    void UpdateTransform() override;

    Vector3 Center = Vector3::Zero();  // bone space
    float Radius = 0.5f;               // metres at unit scale
    ShapeSphere Sphere{0.5f};
};

}  // namespace game

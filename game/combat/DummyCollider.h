#pragma once
// An analytic shape on a bone of a character. The DummyColliderCollection on the character's coarse
// collider asks its dummy colliders which bone a cast really struck.

#include "game/combat/Shape.h"

namespace game {

class DummyCollider : public Component {
public:
    static constexpr Color Col{1.f, 0.5f, 0.2f, 1.f};  // of the editor drawing

    virtual int RayCast(Vector3 /*Origin*/, Vector3 /*Direction*/, Shape::HitInfo* /*Hits*/) { return 0; }
    // Radius before direction, unlike Shape::SphereCast.
    virtual int SphereCast(Vector3 /*Origin*/, float /*Radius*/, Vector3 /*Direction*/,
                           Shape::HitInfo* /*Hits*/) {
        return 0;
    }
    // Moves the shape to the bone, scaled as the bone is, and disables this component while the bone
    // is shrunk to hide a lost limb (scale 0.1 or less); a bone grown back enables it again.
    virtual void UpdateTransform() {}

protected:
    static constexpr float kMinBoneScale = 0.1f;

    // Length of a column of the bone's local-to-world matrix: the bone's scale along that axis.
    static float ColumnScale(const Matrix4x4& m, int column);
};

}  // namespace game

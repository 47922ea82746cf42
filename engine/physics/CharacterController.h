#pragma once
// A walking character: an upright capsule that game code moves with Move() or SimpleMove(). A move
// collides with the non-trigger colliders the layer matrix lets it meet (never those of its own
// object or the objects below it, nor pairs turned off with Physics::IgnoreCollision), slides
// along walls, climbs steps up to m_StepOffset and does not climb slopes steeper than
// m_SlopeLimit; gravity is up to the caller (SimpleMove adds it).
//
// The controller keeps m_SkinWidth of space between its capsule and what it touches. It is a
// Collider itself: its capsule (without the skin) is hit by queries and fires the triggers it
// enters (OnTriggerEnter on both sides). Rigid bodies meet it as a kinematic body: they bounce
// off it and never push it; its own moves stop at them (push them from OnControllerColliderHit).
//
// Each collider touched during a move calls OnControllerColliderHit on the components of the
// controller's object, after the move, each call inside the fault boundary.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace engine {

class CharacterController;

// Which sides of the capsule touched something during the last move.
enum class CollisionFlags : unsigned { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) { return a = a | b; }
constexpr bool Any(CollisionFlags flags) { return flags != CollisionFlags::None; }

// One contact of a move. Valid for the call; the references read null once their target is gone.
struct ControllerColliderHit {
    Ref<CharacterController> controller;
    Ref<Collider> collider;
    Vector3 point;          // world, on the touched surface
    Vector3 normal;         // unit, from the surface towards the capsule
    // The direction of the part of the move that touched (straight down for the ground check),
    // and how far that part had gone before touching, metres.
    Vector3 moveDirection;
    float moveLength = 0.f;

    Collider* GetCollider() const { return collider.Get(); }
    Rigidbody* GetRigidbody() const;
    Transform* GetTransform() const;
    SceneObject* GetSceneObject() const;
};

class CharacterController : public Collider {
public:
    CharacterController() = default;

    Vector3 m_Center;            // capsule centre, object's local space
    float m_Height = 2.0f;       // metres end to end, scaled by the object's y scale
    float m_Radius = 0.5f;       // metres, scaled by the larger of the x and z scales
    float m_SlopeLimit = 45.0f;  // degrees: steeper ground is a wall
    float m_StepOffset = 0.3f;   // metres: highest step climbed without jumping
    float m_SkinWidth = 0.08f;   // metres of space kept around the capsule, > 0
    float m_MinMoveDistance = 0.0f;  // moves shorter than this (metres) are skipped

    const Vector3& Center() const { return m_Center; }
    void SetCenter(const Vector3& center);
    float Height() const { return m_Height; }
    void SetHeight(float height);
    float Radius() const { return m_Radius; }
    void SetRadius(float radius);
    float SlopeLimit() const { return m_SlopeLimit; }
    void SetSlopeLimit(float degrees) { m_SlopeLimit = degrees; }
    float StepOffset() const { return m_StepOffset; }
    void SetStepOffset(float metres) { m_StepOffset = metres; }
    float SkinWidth() const { return m_SkinWidth; }
    void SetSkinWidth(float metres) { m_SkinWidth = metres; }

    // Moves by `motion` (world metres), stopping at and sliding along what it meets, and returns
    // where it touched. The object's Transform is moved at once. A disabled controller logs a
    // warning and does not move.
    CollisionFlags Move(const Vector3& motion);
    // Moves at `speed` (world m/s; the y part is ignored) for the current frame's delta time, with
    // gravity (Physics::Gravity()) building up a fall speed while not grounded. True when grounded.
    bool SimpleMove(const Vector3& speed);

    // The last move touched something below.
    bool IsGrounded() const { return Any(m_flags & CollisionFlags::Below); }
    CollisionFlags Flags() const { return m_flags; }
    // The distance actually moved by the last move divided by that frame's delta time, m/s.
    Vector3 Velocity() const { return m_velocity; }

    ColliderShape Shape() const override;

private:
    CollisionFlags m_flags = CollisionFlags::None;
    Vector3 m_velocity;
    float m_fallSpeed = 0.f;                      // SimpleMove, m/s along gravity
    std::vector<ControllerColliderHit> m_hits;    // of the current move, reused
};

}  // namespace engine

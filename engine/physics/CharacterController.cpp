#include "engine/physics/CharacterController.h"

#include <cmath>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

const auto s_type = ComponentType<CharacterController>("CharacterController")
                        .Field("m_Center", &CharacterController::m_Center)
                        .Field("m_Height", &CharacterController::m_Height)
                        .Field("m_Radius", &CharacterController::m_Radius)
                        .Field("m_SlopeLimit", &CharacterController::m_SlopeLimit)
                        .Field("m_StepOffset", &CharacterController::m_StepOffset)
                        .Field("m_SkinWidth", &CharacterController::m_SkinWidth)
                        .Field("m_MinMoveDistance", &CharacterController::m_MinMoveDistance);

// Space left between the swept capsule and what it stops at, metres: keeps the next sweep from
// starting in contact.
constexpr float kContactGap = 1e-3f;
constexpr int kSlideIterations = 4;
constexpr size_t kMostHitsPerMove = 1 + 2 * kSlideIterations;  // the lift, the slides, the way down
// Metres added to a move's reach: the depenetration push out of the skin's overlap with the ground
// and Bullet's bounds margins.
constexpr float kMoveReachSlack = 0.1f;

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The capsule of a move: sweeps keep the skin width of space around the controller's capsule.
struct Capsule {
    float radius;       // with the skin
    float halfSegment;
};

// One try at a move, from the capsule centre `start`.
struct Attempt {
    Vector3 center;
    CollisionFlags flags = CollisionFlags::None;
    bool steepLanding = false;  // the downward part ended on ground steeper than the slope limit
    bool tooHigh = false;       // the lifted capsule came down on an edge out of a step's reach
};

enum class Landing { Ground, Steep, TooHigh };

}  // namespace

Rigidbody* ControllerColliderHit::GetRigidbody() const {
    Collider* c = collider.Get();
    return c ? c->AttachedRigidbody() : nullptr;
}

Transform* ControllerColliderHit::GetTransform() const {
    Collider* c = collider.Get();
    return c ? &c->GetTransform() : nullptr;
}

SceneObject* ControllerColliderHit::GetSceneObject() const {
    Collider* c = collider.Get();
    return c ? &c->Owner() : nullptr;
}

void CharacterController::SetCenter(const Vector3& center) {
    m_Center = center;
    ShapeChanged();
}

void CharacterController::SetHeight(float height) {
    m_Height = std::fabs(height);
    ShapeChanged();
}

void CharacterController::SetRadius(float radius) {
    m_Radius = std::fabs(radius);
    ShapeChanged();
}

ColliderShape CharacterController::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShapeKind::Capsule;
    shape.center = m_Center;
    shape.radius = m_Radius;
    shape.height = m_Height;
    shape.direction = 1;
    shape.surface = PhysicsMaterial::SurfaceOf(m_Material.get());
    return shape;
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
    ColliderRecord* record = PhysicsRecord();
    PhysicsWorld* world = PhysicsWorld::Current();
    if (record == nullptr || world == nullptr) {
        PlatformLog::Warning("CharacterController::Move() ... " + FullName() +
                             " is not enabled on an active object; it does not move");
        return CollisionFlags::None;
    }
    if (!Finite(motion)) {
        PlatformLog::Error("CharacterController::Move() ... motion of " + FullName() +
                           " is not a finite vector; it does not move");
        return CollisionFlags::None;
    }
    Transform& t = GetTransform();
    const Vector3 startPosition = t.Position();
    const float dt = Time::DeltaTime();
    if (motion.SqrMagnitude() <= std::max(m_MinMoveDistance * m_MinMoveDistance, 1e-14f)) {
        m_flags = CollisionFlags::None;
        m_velocity = Vector3::Zero();
        return m_flags;
    }
    PhysicsWorld::Busy busy(*world);
    ColliderRecord& self = *record;

    const Vector3 scale = t.LossyScale();
    const float radius = std::max(std::fabs(m_Radius) * std::max(std::fabs(scale.x), std::fabs(scale.z)), 1e-3f);
    const float height = std::max(std::fabs(m_Height) * std::fabs(scale.y), 2.f * radius);
    const float skin = std::max(m_SkinWidth, 1e-3f);
    const Capsule capsule{radius + skin, height * 0.5f - radius};
    const Vector3 centerOffset = t.TransformPoint(m_Center) - startPosition;
    Vector3 center = startPosition + centerOffset;

    m_hits.clear();
    // Room for every hit a move keeps, taken on the first move so that later ones do not grow the list.
    m_hits.reserve(kMostHitsPerMove);
    const float stepOffset = std::isfinite(m_StepOffset) ? std::max(0.f, m_StepOffset) : 0.f;
    const Vector3 horizontal(motion.x, 0.f, motion.z);
    // A move with a horizontal part and no rise tries a step first (lifting by the step offset).
    const bool tryStep = stepOffset > 0.f && horizontal.SqrMagnitude() > 1e-12f && motion.y <= 0.f;
    // The whole move (the lift, the slides and the way down, each no longer than the motion plus
    // the lift) stays within this reach of the start unless a deep overlap pushes it farther, and
    // a query outside it reads the broadphase itself.
    const float stepLift = tryStep ? stepOffset : 0.f;
    const PhysicsWorld::MoveScope reach(*world, self, center, capsule.radius, capsule.halfSegment,
                                        motion.Magnitude() + 2.f * stepLift + kMoveReachSlack);
    world->Depenetrate(self, center, capsule.radius, capsule.halfSegment);

    const float slopeCos = std::cos(Mathf::Clamp(m_SlopeLimit, 0.f, 90.f) * Mathf::Deg2Rad) - 1e-4f;
    auto walkable = [slopeCos](const Vector3& normal) { return normal.y >= slopeCos; };
    auto record_hit = [&](const SweepHit& hit, Vector3 direction, float travelled) {
        ControllerColliderHit h;
        h.controller = Ref<CharacterController>(this);
        h.collider = Ref<Collider>(hit.collider->collider);
        h.point = hit.point;
        h.normal = hit.normal;
        h.moveDirection = direction;
        h.moveLength = travelled;
        m_hits.push_back(h);
    };
    // Moves from `p` along `direction` for `distance`, stopping short of the first obstacle.
    auto sweep = [&](Vector3& p, Vector3 direction, float distance, SweepHit& hit) {
        if (!world->SweepCapsule(self, p, capsule.radius, capsule.halfSegment, direction, distance, hit)) {
            p += direction * distance;
            return distance;
        }
        const float travelled = std::max(0.f, hit.distance - kContactGap);
        p += direction * travelled;
        record_hit(hit, direction, travelled);
        return travelled;
    };

    // What a downward sweep came down on. The rounded bottom meets the edge of a step with a
    // slanted normal: the surface just inside the contact tells an edge (its top differs from the
    // contact normal) from a plane. An edge is ground when its top is walkable and lies within
    // a step of the capsule's bottom before the move.
    const float startBottom = center.y - capsule.halfSegment - capsule.radius;
    auto landing = [&](const SweepHit& hit) {
        const Vector3 inward = -Vector3(hit.normal.x, 0.f, hit.normal.z).Normalized();
        RaycastHit probe;
        const bool edge = inward != Vector3::Zero() &&
                          world->RaycastCollider(*hit.collider, hit.point + inward * 0.02f + Vector3::Up() * 0.05f,
                                                 Vector3::Down(), 0.1f, probe) &&
                          Vector3::Dot(probe.normal, hit.normal) < 0.995f;
        if (!edge) return walkable(hit.normal) ? Landing::Ground : Landing::Steep;
        if (!walkable(probe.normal)) return Landing::Steep;
        return hit.point.y <= startBottom + stepOffset + kContactGap ? Landing::Ground : Landing::TooHigh;
    };

    // Up (the rising part of the motion, plus the step lift), sideways (sliding along what is met,
    // kept horizontal so that nothing is climbed there), then down (the lift back plus the falling
    // part of the motion, sliding off ground too steep to stand on).
    const float rise = std::max(motion.y, 0.f);
    const float fall = std::max(-motion.y, 0.f);
    auto attempt = [&](float lift) {
        Attempt a;
        Vector3 p = center;
        SweepHit hit;
        float lifted = 0.f;
        if (rise + lift > 0.f) {
            const float travelled = sweep(p, Vector3::Up(), rise + lift, hit);
            if (travelled < rise + lift && rise > 0.f) a.flags |= CollisionFlags::Above;
            lifted = std::min(lift, travelled);
        }
        Vector3 remaining = horizontal;
        for (int i = 0; i < kSlideIterations && remaining.SqrMagnitude() > 1e-12f; ++i) {
            const float length = remaining.Magnitude();
            const Vector3 direction = remaining / length;
            const float travelled = sweep(p, direction, length, hit);
            if (travelled >= length) break;
            a.flags |= CollisionFlags::Sides;
            remaining = direction * (length - travelled);
            const Vector3 wall = Vector3(hit.normal.x, 0.f, hit.normal.z).Normalized();
            if (wall == Vector3::Zero()) break;
            remaining -= wall * Vector3::Dot(remaining, wall);
            remaining.y = 0.f;
            if (Vector3::Dot(remaining, horizontal) <= 0.f) break;  // would turn back: a corner
        }
        Vector3 down = Vector3::Down() * (lifted + fall);
        for (int i = 0; i < kSlideIterations && down.SqrMagnitude() > 1e-12f; ++i) {
            const float length = down.Magnitude();
            const Vector3 direction = down / length;
            const float travelled = sweep(p, direction, length, hit);
            if (travelled >= length) break;
            if (hit.normal.y > 1e-3f) a.flags |= CollisionFlags::Below;
            const Landing on = landing(hit);
            if (on == Landing::Ground) {
                a.steepLanding = false;
                break;
            }
            if (on == Landing::TooHigh && lift > 0.f) {
                a.tooHigh = true;
                break;
            }
            a.steepLanding = hit.normal.y > 1e-3f;
            down = direction * (length - travelled);
            down -= hit.normal * Vector3::Dot(down, hit.normal);
        }
        a.center = p;
        return a;
    };

    Attempt result = attempt(stepLift);
    // Move without climbing when the lift put the capsule onto ground it may not stand on, onto an
    // edge out of reach, or left it resting at the lifted height.
    const float climbed = result.center.y - center.y;
    if (tryStep && (result.tooHigh || (result.steepLanding && climbed > kContactGap) ||
                    climbed > stepOffset - 2.f * kContactGap)) {
        m_hits.clear();
        result = attempt(0.f);
    }

    t.SetPosition(result.center - centerOffset);
    world->PlaceController(*record);
    m_flags = result.flags;
    m_velocity = dt > 0.f ? (t.Position() - startPosition) / dt : Vector3::Zero();
    const CollisionFlags flags = m_flags;

    // The hit calls may move, disable or destroy this controller: deliver from a list of our own
    // and touch nothing of ours afterwards unless it still lives.
    std::vector<ControllerColliderHit> hits;
    hits.swap(m_hits);
    const Ref<CharacterController> alive(this);
    SceneObject& owner = Owner();
    for (const ControllerColliderHit& hit : hits) {
        if (!alive) break;
        world->Deliver(owner, "OnControllerColliderHit", [&hit](Component& c) { c.OnControllerColliderHit(hit); });
    }
    if (alive) {
        hits.clear();
        m_hits.swap(hits);  // keeps the capacity for the next move
    }
    return flags;
}

bool CharacterController::SimpleMove(const Vector3& speed) {
    const float dt = Time::DeltaTime();
    if (IsGrounded()) m_fallSpeed = 0.f;
    m_fallSpeed += Physics::Gravity().y * dt;
    const Ref<CharacterController> alive(this);
    Move(Vector3(speed.x * dt, m_fallSpeed * dt, speed.z * dt));
    return alive && IsGrounded();
}

}  // namespace engine

#pragma once
// The physics world's own parts, shared by its source files and by nothing else: the rules for
// which Bullet objects may meet, the dispatcher and pair filter that apply them, the small
// conversions and checks every part of the world uses, and the world's private state (Impl).
// PhysicsWorld.cpp holds the objects (colliders, bodies, joints), PhysicsWorldStep.cpp the step
// with its contacts and events, PhysicsWorldQueries.cpp the ray, sweep and overlap queries.

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btAabbUtil2.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include "engine/core/PlatformLog.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/ProjectSettings.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// The triangle tree of a mesh, shared by the colliders of that mesh.
struct MeshShapeCache {
    std::shared_ptr<const PhysicsMesh> mesh;  // keeps the arrays Bullet reads alive
    std::unique_ptr<btTriangleIndexVertexArray> arrays;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

namespace physics_world {


static_assert(sizeof(Vector3) == 3 * sizeof(btScalar), "mesh vertices are handed to Bullet as they are");

constexpr float kTouchDistance = 0.01f;     // metres: contact points this close count as touching
constexpr float kMaxQueryDistance = 1e6f;   // metres: "infinite" queries stop here
// metres added to the broadphase reach of a query, whose bounds tests exclude their far end
constexpr float kBroadphaseSlack = 1e-2f;
constexpr float kMinDimension = ShapeQueries::kMinDimension;

inline const PhysicsObjectInfo* InfoOf(const btCollisionObject* object) {
    return object ? static_cast<const PhysicsObjectInfo*>(object->getUserPointer()) : nullptr;
}
inline const PhysicsObjectInfo* InfoOf(const btBroadphaseProxy* proxy) {
    return InfoOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

// The collider behind a contact or query result on an object: the object's own collider, or the
// child of a body's compound at `index`.
inline ColliderRecord* ColliderAt(const PhysicsObjectInfo& info, int index) {
    if (info.collider) return info.collider;
    if (info.body == nullptr) return nullptr;
    const auto& children = info.body->children;
    if (index >= 0 && index < static_cast<int>(children.size())) return children[static_cast<size_t>(index)];
    return children.size() == 1 ? children.front() : nullptr;
}

inline int LayerOfRecord(const ColliderRecord& record) { return record.collider->Owner().Layer(); }
inline int LayerOf(const PhysicsObjectInfo& info) {
    return info.collider ? LayerOfRecord(*info.collider) : info.body->rigidbody->Owner().Layer();
}
inline bool LayersMeet(int a, int b) { return ProjectSettings::Current().LayersCollide(a, b); }

inline uint64_t PairKey(int a, int b) {
    const auto lo = static_cast<uint32_t>(std::min(a, b));
    const auto hi = static_cast<uint32_t>(std::max(a, b));
    return (static_cast<uint64_t>(lo) << 32) | hi;
}

inline Vector3 AbsVector(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
inline float Finite(float value, float fallback) { return std::isfinite(value) ? value : fallback; }

inline btTransform Pose(Vector3 position, Quaternion rotation) { return btTransform(ToBullet(rotation), ToBullet(position)); }
// Pose(position, Quaternion::Identity()) to the bit: the identity quaternion's basis comes out as
// the identity matrix exactly (every term a product of zeros, each diagonal 1 - 0), so it is
// written down rather than worked out.
inline btTransform UprightPose(Vector3 position) {
    return btTransform(btMatrix3x3(1, 0, 0, 0, 1, 0, 0, 0, 1), btVector3(position.x, position.y, position.z));
}

inline bool IsMover(const ColliderRecord& r) { return r.body != nullptr || r.controller != nullptr; }
inline bool IsDynamic(const ColliderRecord& r) { return r.body != nullptr && !r.body->kinematic && r.childIndex >= 0; }

// Whether two whole Bullet objects may touch this step.
inline bool ObjectsMayMeet(const PhysicsWorld& world, const PhysicsObjectInfo& a, const PhysicsObjectInfo& b) {
    if (a.body != nullptr && a.body == b.body) return false;
    if (!LayersMeet(LayerOf(a), LayerOf(b))) return false;
    if (a.trigger || b.trigger) {
        if (!a.mover && !b.mover) return false;
    } else if (!a.dynamic && !b.dynamic) {
        return false;
    }
    // A pair is ignored only when every collider pair between the two objects is.
    auto each = [](const PhysicsObjectInfo& info, auto&& f) {
        if (info.collider) return f(*info.collider);
        for (const ColliderRecord* c : info.body->children)
            if (!f(*c)) return false;
        return true;
    };
    const bool allIgnored = each(a, [&](const ColliderRecord& ca) {
        return each(b, [&](const ColliderRecord& cb) { return world.IsIgnored(ca.id, cb.id); });
    });
    return !(allIgnored && (a.collider || !a.body->children.empty()) && (b.collider || !b.body->children.empty()));
}

// Whether two colliders touching make a trigger or collision pair.
inline bool CollidersMayMeet(const PhysicsWorld& world, const ColliderRecord& a, const ColliderRecord& b) {
    if (a.body != nullptr && a.body == b.body) return false;
    if (!LayersMeet(LayerOfRecord(a), LayerOfRecord(b))) return false;
    if (world.IsIgnored(a.id, b.id)) return false;
    if (a.shape.isTrigger || b.shape.isTrigger) return IsMover(a) || IsMover(b);
    return IsDynamic(a) || IsDynamic(b);
}

class WorldDispatcher final : public btCollisionDispatcher {
public:
    WorldDispatcher(btCollisionConfiguration* configuration, PhysicsWorld& owner)
        : btCollisionDispatcher(configuration), world(owner) {}
    PhysicsWorld& world;
};

// Every step, before Bullet tests a pair: our rules (read now, so changes apply at once). A refused
// pair drops its cached contacts so that nothing stale reaches the solver or the events.
inline void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const PhysicsObjectInfo* a = InfoOf(pair.m_pProxy0);
    const PhysicsObjectInfo* b = InfoOf(pair.m_pProxy1);
    const auto& world = static_cast<WorldDispatcher&>(dispatcher).world;
    if (a == nullptr || b == nullptr || !ObjectsMayMeet(world, *a, *b)) {
        if (pair.m_algorithm) {
            pair.m_algorithm->~btCollisionAlgorithm();
            dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
            pair.m_algorithm = nullptr;
        }
        return;
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// Broadphase pairs: only what can never meet is refused here (static with static, a body with
// itself); everything else is decided each step by NearCallback.
struct PairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        const PhysicsObjectInfo* a = InfoOf(proxy0);
        const PhysicsObjectInfo* b = InfoOf(proxy1);
        if (a == nullptr || b == nullptr) return true;
        if (a->body != nullptr && a->body == b->body) return false;
        return a->mover || b->mover;
    }
};

inline btScalar CombinedFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}
inline btScalar CombinedRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}

// The dynamics world with one saving in its AABB updates. Bullet re-reads every active object's
// AABB before each step's pair search and again after the step; a mover (a controller or a moving
// collider: a plain object that never sleeps) that was placed since the last pair search, and has
// not moved since, would get the very AABB its broadphase entry already holds. The broadphase then
// changes nothing that a later step reads: no tree node (the entry's volume holds that AABB), no
// pair, no stage (it is already in the current one); only its place inside the current stage's
// list, which is read when that stage's entries are moved to the sleeping set, and a mover is
// placed again in every stage before that can happen. Such an update is skipped, so the steps'
// results are those of updating every object.
class StepWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void updateAabbs() override {
        for (int i = 0; i < m_collisionObjects.size(); ++i) {
            btCollisionObject* object = m_collisionObjects[i];
            if (m_forceUpdateAllAabbs || object->isActive()) PlaceAabb(object);
        }
    }

    // Bullet's updateSingleAabb, skipping the update the broadphase already holds (see above).
    void PlaceAabb(btCollisionObject* object) {
        if (object->getInternalType() != btCollisionObject::CO_COLLISION_OBJECT ||
            object->getActivationState() != DISABLE_DEACTIVATION || object->getBroadphaseHandle() == nullptr) {
            updateSingleAabb(object);
            return;
        }
        // The AABB as updateSingleAabb makes it for a plain object.
        btVector3 lo, hi;
        ShapeAabb(*object->getCollisionShape(), object->getWorldTransform(), lo, hi);
        const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
        lo -= threshold;
        hi += threshold;
        auto* proxy = static_cast<btDbvtProxy*>(object->getBroadphaseHandle());
        auto* broadphase = static_cast<btDbvtBroadphase*>(getBroadphase());
        if (proxy->stage == broadphase->m_stageCurrent && SameBits(lo, proxy->m_aabbMin) && SameBits(hi, proxy->m_aabbMax))
            return;
        // updateSingleAabb's own test for an object too large to place (it reports and sleeps it).
        if (!object->isStaticObject() && !((hi - lo).length2() < btScalar(1e12))) {
            updateSingleAabb(object);
            return;
        }
        broadphase->setAabb(proxy, lo, hi, m_dispatcher1);
    }

private:
    // The shape's getAabb. A capsule without turning (a controller's) is bounded here to the same
    // bits: its getAabb takes the half extents (radius, with radius + half height along its axis)
    // through the absolute basis, which for the identity multiplies only by one and zero and adds
    // only zeros.
    static void ShapeAabb(const btCollisionShape& shape, const btTransform& pose, btVector3& lo, btVector3& hi) {
        if (shape.getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            const btMatrix3x3& basis = pose.getBasis();
            bool identity = true;
            for (int row = 0; row < 3; ++row)
                for (int column = 0; column < 3; ++column)
                    identity = identity && basis[row][column] == (row == column ? btScalar(1) : btScalar(0));
            const btScalar radius = capsule.getRadius();
            const btScalar along = radius + capsule.getHalfHeight();
            if (identity && std::isfinite(along)) {
                btVector3 extent(radius, radius, radius);
                extent[capsule.getUpAxis()] = along;
                lo = pose.getOrigin() - extent;
                hi = pose.getOrigin() + extent;
                return;
            }
        }
        shape.getAabb(pose, lo, hi);
    }

    static bool SameBits(const btVector3& a, const btVector3& b) {
        return std::memcmp(a.m_floats, b.m_floats, 3 * sizeof(btScalar)) == 0;
    }
};

// Bullet's exponential damping giving v' = v / (1 + drag * dt) per step.
inline float DampingFor(float drag, float dt) {
    if (!(drag > 0.f) || !(dt > 0.f)) return 0.f;
    return Mathf::Clamp01(1.f - std::pow(1.f + drag * dt, -1.f / dt));
}

inline float Volume(const ColliderRecord& r) {
    switch (r.world.kind) {
        case ShapeKind::Box:
            return 8.f * r.world.halfExtents.x * r.world.halfExtents.y * r.world.halfExtents.z;
        case ShapeKind::Sphere:
            return 4.18879f * r.world.radius * r.world.radius * r.world.radius;
        case ShapeKind::Capsule: {
            const float rr = r.world.radius * r.world.radius;
            return 4.18879f * rr * r.world.radius + 6.28319f * rr * r.localHalfSegment.Magnitude();
        }
        case ShapeKind::Mesh:
            break;
    }
    return 0.f;
}

inline Vector3 VelocityOf(const ColliderRecord& r) {
    if (r.body) return r.body->velocityBeforeStep;
    if (r.controller) return r.controller->Velocity();
    return Vector3::Zero();
}

template <class F>
struct AabbVisitor final : btBroadphaseAabbCallback {
    explicit AabbVisitor(F&& f) : visit(std::forward<F>(f)) {}
    bool process(const btBroadphaseProxy* proxy) override {
        visit(proxy);
        return true;
    }
    F visit;
};

}  // namespace physics_world

// ===== world parts =====

// Events of contact pairs, built after each step and delivered in order.
struct PhysicsWorld::RawContact {
    uint64_t key;
    uint32_t order;
    ColliderRecord* a;  // the smaller instance id
    ColliderRecord* b;
    Vector3 point;
    Vector3 normal;     // from b towards a
    float separation;
};

struct PhysicsWorld::ActivePair {
    uint64_t key = 0;
    int idA = 0, idB = 0;
    Ref<Collider> a, b;
    uint32_t serialA = 0, serialB = 0;
    Ref<Rigidbody> bodyA, bodyB;
    bool trigger = false;
};

enum class PhysicsWorld::EventKind : uint8_t { Enter, Stay, Exit };

struct PhysicsWorld::PairEvent {
    EventKind kind = EventKind::Enter;
    ActivePair pair;
    Vector3 velocityA, velocityB;
    size_t first = 0, count = 0;  // contact points in the step's contact list
};

struct PhysicsWorld::Impl {
    static constexpr size_t kWalkRoom = 64;  // entries: tree nodes or objects of one walk
    explicit Impl(PhysicsWorld& world)
        : dispatcher(&configuration, world), dynamics(&dispatcher, &broadphase, &solver, &configuration) {
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        // A moved object's new pairs are found once, by the step, rather than at each placement: a
        // controller is placed after each of its moves, several times a frame, and only the step
        // reads the pairs (the queries walk the trees themselves).
        broadphase.m_deferedcollide = true;
        dispatcher.setNearCallback(&physics_world::NearCallback);
        // The walks' lists keep their room; taken up front so that a walk deeper than the ones
        // before it does not grow them in the middle of a fight.
        rayStack.reserve(kWalkRoom);
        nodeStack.reserve(kWalkRoom);
        candidates.reserve(kWalkRoom);
        moveCandidates.reserve(kWalkRoom);
    }

    btDefaultCollisionConfiguration configuration;
    physics_world::WorldDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    physics_world::PairFilter filter;
    btSequentialImpulseConstraintSolver solver;
    physics_world::StepWorld dynamics;

    // Per-step scratch, kept for its capacity.
    std::vector<RawContact> contacts;
    std::vector<ActivePair> pairs;  // touching now, sorted by key
    std::vector<ActivePair> nextPairs;
    std::vector<PairEvent> events;
    std::vector<std::unique_ptr<Collision>> collisions;  // one per nesting level of deliveries
    int collisionDepth = 0;
    std::vector<std::pair<const btDbvtNode*, float>> rayStack;  // queries do not nest
    // A controller's move: the broadphase walk's stack and the objects a sweep or a depenetration
    // pass may meet. The objects of the move's whole reach are gathered once, at the start of the
    // move, with their leaves' bounds, in the walk's order; each query of the move picks its own
    // from them. Nothing enters, leaves or moves in the broadphase during a move until its
    // controller is placed. That placement keeps the gathering for the controller's next move
    // (its own leaf, the only one moved, is never a candidate of its queries); any other
    // placement, entry or removal ends it, and so does every step.
    struct Candidate {
        btDbvtVolume volume;
        btCollisionObject* object;
    };
    std::vector<const btDbvtNode*> nodeStack;
    std::vector<btCollisionObject*> candidates;
    std::vector<Candidate> moveCandidates;
    btDbvtVolume moveReach;
    bool moveReachValid = false;
    // The controller whose move gathered them (its record and registration number): its own
    // placements keep the gathering for its next moves.
    const ColliderRecord* moveOwner = nullptr;
    uint32_t moveOwnerSerial = 0;
};

}  // namespace engine

#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <cmath>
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

btVector3 ToBullet(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
Vector3 FromBullet(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
btQuaternion ToBullet(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
Quaternion FromBullet(const btQuaternion& q) { return Quaternion(q.x(), q.y(), q.z(), q.w()); }

// The triangle tree of a mesh, shared by the colliders of that mesh.
struct MeshShapeCache {
    std::shared_ptr<const PhysicsMesh> mesh;  // keeps the arrays Bullet reads alive
    std::unique_ptr<btTriangleIndexVertexArray> arrays;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

ColliderRecord::ColliderRecord() = default;
ColliderRecord::~ColliderRecord() = default;
BodyRecord::BodyRecord() = default;
BodyRecord::~BodyRecord() = default;
JointRecord::JointRecord() = default;
JointRecord::~JointRecord() = default;

namespace {

static_assert(sizeof(Vector3) == 3 * sizeof(btScalar), "mesh vertices are handed to Bullet as they are");

constexpr float kTouchDistance = 0.01f;     // metres: contact points this close count as touching
constexpr float kMaxQueryDistance = 1e6f;   // metres: "infinite" queries stop here
// metres added to the broadphase reach of a query, whose bounds tests exclude their far end
constexpr float kBroadphaseSlack = 1e-2f;
constexpr float kMinDimension = ShapeQueries::kMinDimension;

std::unique_ptr<PhysicsWorld>& WorldSlot() {
    static std::unique_ptr<PhysicsWorld> slot;
    return slot;
}

const PhysicsObjectInfo* InfoOf(const btCollisionObject* object) {
    return object ? static_cast<const PhysicsObjectInfo*>(object->getUserPointer()) : nullptr;
}
const PhysicsObjectInfo* InfoOf(const btBroadphaseProxy* proxy) {
    return InfoOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

// The collider behind a contact or query result on an object: the object's own collider, or the
// child of a body's compound at `index`.
ColliderRecord* ColliderAt(const PhysicsObjectInfo& info, int index) {
    if (info.collider) return info.collider;
    if (info.body == nullptr) return nullptr;
    const auto& children = info.body->children;
    if (index >= 0 && index < static_cast<int>(children.size())) return children[static_cast<size_t>(index)];
    return children.size() == 1 ? children.front() : nullptr;
}

int LayerOfRecord(const ColliderRecord& record) { return record.collider->Owner().Layer(); }
int LayerOf(const PhysicsObjectInfo& info) {
    return info.collider ? LayerOfRecord(*info.collider) : info.body->rigidbody->Owner().Layer();
}
bool LayersMeet(int a, int b) { return ProjectSettings::Current().LayersCollide(a, b); }

uint64_t PairKey(int a, int b) {
    const auto lo = static_cast<uint32_t>(std::min(a, b));
    const auto hi = static_cast<uint32_t>(std::max(a, b));
    return (static_cast<uint64_t>(lo) << 32) | hi;
}

Vector3 AbsVector(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float Finite(float value, float fallback) { return std::isfinite(value) ? value : fallback; }

btTransform Pose(Vector3 position, Quaternion rotation) { return btTransform(ToBullet(rotation), ToBullet(position)); }

bool IsMover(const ColliderRecord& r) { return r.body != nullptr || r.controller != nullptr; }
bool IsDynamic(const ColliderRecord& r) { return r.body != nullptr && !r.body->kinematic && r.childIndex >= 0; }

// Whether two whole Bullet objects may touch this step.
bool ObjectsMayMeet(const PhysicsWorld& world, const PhysicsObjectInfo& a, const PhysicsObjectInfo& b) {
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
bool CollidersMayMeet(const PhysicsWorld& world, const ColliderRecord& a, const ColliderRecord& b) {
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
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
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

btScalar CombinedFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}
btScalar CombinedRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}

// Bullet's exponential damping giving v' = v / (1 + drag * dt) per step.
float DampingFor(float drag, float dt) {
    if (!(drag > 0.f) || !(dt > 0.f)) return 0.f;
    return Mathf::Clamp01(1.f - std::pow(1.f + drag * dt, -1.f / dt));
}

float Volume(const ColliderRecord& r) {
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

Vector3 VelocityOf(const ColliderRecord& r) {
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

// Visits the leaves of a broadphase tree whose bounds (grown by `grow`) the ray from `from` along
// the unit `direction` enters before `limit`, nearest first. `limit` may shrink during the visit
// (a nearest-hit query): farther nodes are then skipped.
template <class F>
void TraverseRay(const btDbvt& tree, const btVector3& from, const btVector3& direction, const btVector3& grow,
                 const float& limit, std::vector<std::pair<const btDbvtNode*, float>>& stack, F&& visit) {
    if (tree.m_root == nullptr) return;
    btVector3 inverse;
    unsigned signs[3];
    for (int i = 0; i < 3; ++i) {
        inverse[i] = direction[i] == 0 ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / direction[i];
        signs[i] = inverse[i] < 0 ? 1u : 0u;
    }
    auto entry = [&](const btDbvtNode* node, float& t) {
        const btVector3 bounds[2] = {node->volume.Mins() - grow, node->volume.Maxs() + grow};
        btScalar tmin = 0;
        if (!btRayAabb2(from, inverse, signs, bounds, tmin, 0, limit)) return false;
        t = static_cast<float>(tmin);
        return true;
    };
    stack.clear();
    float t = 0;
    if (entry(tree.m_root, t)) stack.emplace_back(tree.m_root, t);
    while (!stack.empty()) {
        const auto [node, enter] = stack.back();
        stack.pop_back();
        if (enter > limit) continue;
        if (node->isleaf()) {
            visit(static_cast<const btBroadphaseProxy*>(node->data));
            continue;
        }
        float t0 = 0, t1 = 0;
        const bool hit0 = entry(node->childs[0], t0);
        const bool hit1 = entry(node->childs[1], t1);
        // The nearer child goes on top.
        if (hit0 && hit1 && t0 < t1) {
            stack.emplace_back(node->childs[1], t1);
            stack.emplace_back(node->childs[0], t0);
        } else {
            if (hit0) stack.emplace_back(node->childs[0], t0);
            if (hit1) stack.emplace_back(node->childs[1], t1);
        }
    }
}

// Each collider of a Bullet object (one, or the children of a body).
template <class F>
void ForEachCollider(const PhysicsObjectInfo& info, F&& f) {
    if (info.collider) {
        f(*info.collider);
        return;
    }
    if (info.body)
        for (ColliderRecord* child : info.body->children) f(*child);
}

bool PassesFilter(const ColliderRecord& r, const PhysicsWorld::Filter& filter) {
    if (r.shape.isTrigger && !filter.triggers) return false;
    return ((filter.layerMask >> static_cast<unsigned>(LayerOfRecord(r))) & 1u) != 0;
}

// Mesh space: the triangles before the object's scale, rotation and position.
Vector3 ToMeshSpace(const ColliderRecord& r, Vector3 world) {
    const Vector3 local = Quaternion::Inverse(r.world.rotation) * (world - r.world.position);
    return {local.x / r.meshScale.x, local.y / r.meshScale.y, local.z / r.meshScale.z};
}
Vector3 FromMeshSpace(const ColliderRecord& r, Vector3 local) {
    return r.world.position + r.world.rotation * Vector3::Scale(local, r.meshScale);
}

void Triangle(const PhysicsMesh& mesh, int index, Vector3& a, Vector3& b, Vector3& c) {
    const size_t i = static_cast<size_t>(index) * 3;
    a = mesh.vertices[static_cast<size_t>(mesh.indices[i])];
    b = mesh.vertices[static_cast<size_t>(mesh.indices[i + 1])];
    c = mesh.vertices[static_cast<size_t>(mesh.indices[i + 2])];
}

// Triangle index, barycentric weights and texture coordinate of a point (mesh space) on a triangle.
void FillMeshHit(const PhysicsMesh& mesh, int triangle, Vector3 localPoint, RaycastHit& hit) {
    if (triangle < 0 || triangle >= mesh.TriangleCount()) return;
    Vector3 a, b, c;
    Triangle(mesh, triangle, a, b, c);
    const Vector3 w = ShapeQueries::Barycentric(localPoint, a, b, c);
    hit.triangleIndex = triangle;
    hit.barycentricCoordinate = w;
    if (!mesh.uvs.empty()) {
        const size_t i = static_cast<size_t>(triangle) * 3;
        const Vector2 ua = mesh.uvs[static_cast<size_t>(mesh.indices[i])];
        const Vector2 ub = mesh.uvs[static_cast<size_t>(mesh.indices[i + 1])];
        const Vector2 uc = mesh.uvs[static_cast<size_t>(mesh.indices[i + 2])];
        hit.textureCoord = ua * w.x + ub * w.y + uc * w.z;
    }
}

bool RaycastMesh(const ColliderRecord& r, Vector3 origin, Vector3 direction, float length, RaycastHit& hit) {
    struct Nearest final : btTriangleRaycastCallback {
        Nearest(const btVector3& from, const btVector3& to) : btTriangleRaycastCallback(from, to, kF_FilterBackfaces) {}
        btScalar reportHit(const btVector3& normal, btScalar fraction, int, int triangleIndex) override {
            hitNormal = normal;
            triangle = triangleIndex;
            return fraction;
        }
        btVector3 hitNormal{0, 0, 0};
        int triangle = -1;
    };
    const Vector3 from = ToMeshSpace(r, origin);
    const Vector3 to = ToMeshSpace(r, origin + direction * length);
    Nearest callback(ToBullet(from), ToBullet(to));
    r.mesh->shape->performRaycast(&callback, callback.m_from, callback.m_to);
    if (callback.triangle < 0) return false;
    const float fraction = callback.m_hitFraction;
    const Vector3 n = FromBullet(callback.hitNormal);
    hit = RaycastHit{};
    hit.distance = fraction * length;
    hit.point = origin + direction * hit.distance;
    hit.normal = (r.world.rotation * Vector3(n.x / r.meshScale.x, n.y / r.meshScale.y, n.z / r.meshScale.z)).Normalized();
    FillMeshHit(*r.mesh->mesh, callback.triangle, from + (to - from) * fraction, hit);
    return true;
}

// Calls f(a, b, c) (world space) for the mesh triangles that may touch a sphere.
template <class F>
void ForMeshTriangles(const ColliderRecord& r, Vector3 center, float radius, F&& f) {
    struct Visitor final : btTriangleCallback {
        Visitor(const ColliderRecord& record, F& fn) : rec(record), call(fn) {}
        void processTriangle(btVector3* triangle, int, int) override {
            call(FromMeshSpace(rec, FromBullet(triangle[0])), FromMeshSpace(rec, FromBullet(triangle[1])),
                 FromMeshSpace(rec, FromBullet(triangle[2])));
        }
        const ColliderRecord& rec;
        F& call;
    };
    Vector3 lo(Mathf::Infinity, Mathf::Infinity, Mathf::Infinity), hi = -lo;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 p = center + Vector3((corner & 1) ? radius : -radius, (corner & 2) ? radius : -radius,
                                           (corner & 4) ? radius : -radius);
        const Vector3 local = ToMeshSpace(r, p);
        lo = Vector3::Min(lo, local);
        hi = Vector3::Max(hi, local);
    }
    Visitor visitor(r, f);
    r.mesh->shape->processAllTriangles(&visitor, ToBullet(lo), ToBullet(hi));
}

bool MeshOverlapsSphere(const ColliderRecord& r, Vector3 center, float radius) {
    bool found = false;
    ForMeshTriangles(r, center, radius, [&](Vector3 a, Vector3 b, Vector3 c) {
        if (!found && (ShapeQueries::ClosestPointOnTriangle(center, a, b, c) - center).SqrMagnitude() <= radius * radius)
            found = true;
    });
    return found;
}

bool OverlapsSphere(const ColliderRecord& r, Vector3 center, float radius) {
    if (r.world.kind == ShapeKind::Mesh) return r.mesh && MeshOverlapsSphere(r, center, radius);
    return ShapeQueries::OverlapsSphere(r.world, center, radius);
}

bool SphereCastMesh(const ColliderRecord& r, Vector3 origin, float radius, Vector3 direction, float length,
                    RaycastHit& hit) {
    struct Nearest final : btCollisionWorld::ConvexResultCallback {
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
            if (result.m_hitFraction < m_closestHitFraction) {
                m_closestHitFraction = result.m_hitFraction;
                normal = result.m_hitNormalLocal;
                point = result.m_hitPointLocal;
                triangle = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
            }
            return m_closestHitFraction;
        }
        btVector3 normal{0, 0, 0}, point{0, 0, 0};
        int triangle = -1;
    };
    if (!r.object) return false;
    btSphereShape sphere(std::max(radius, kMinDimension));
    Nearest callback;
    btCollisionWorld::objectQuerySingle(&sphere, Pose(origin, Quaternion::Identity()),
                                        Pose(origin + direction * length, Quaternion::Identity()), r.object.get(),
                                        r.btShape.get(), r.object->getWorldTransform(), callback, 0);
    if (!callback.hasHit()) return false;
    hit = RaycastHit{};
    hit.distance = callback.m_closestHitFraction * length;
    hit.point = FromBullet(callback.point);
    hit.normal = FromBullet(callback.normal).Normalized();
    FillMeshHit(*r.mesh->mesh, callback.triangle, ToMeshSpace(r, hit.point), hit);
    return true;
}

void FillHit(RaycastHit& out, const ColliderRecord& r, const ShapeHit& h) {
    out = RaycastHit{};
    out.point = h.point;
    out.normal = h.normal;
    out.distance = h.distance;
    out.collider = Ref<Collider>(r.collider);
}

}  // namespace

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
    explicit Impl(PhysicsWorld& world)
        : dispatcher(&configuration, world), dynamics(&dispatcher, &broadphase, &solver, &configuration) {
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        dispatcher.setNearCallback(&NearCallback);
    }

    btDefaultCollisionConfiguration configuration;
    WorldDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    PairFilter filter;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics;

    // Per-step scratch, kept for its capacity.
    std::vector<RawContact> contacts;
    std::vector<ActivePair> pairs;  // touching now, sorted by key
    std::vector<ActivePair> nextPairs;
    std::vector<PairEvent> events;
    std::vector<std::unique_ptr<Collision>> collisions;  // one per nesting level of deliveries
    int collisionDepth = 0;
    std::vector<std::pair<const btDbvtNode*, float>> rayStack;  // queries do not nest
};

PhysicsWorld* PhysicsWorld::Current() { return WorldSlot().get(); }

PhysicsWorld& PhysicsWorld::Acquire() {
    if (!WorldSlot()) WorldSlot().reset(new PhysicsWorld());
    return *WorldSlot();
}

PhysicsWorld::PhysicsWorld() : m_impl(std::make_unique<Impl>(*this)) {
    gCalculateCombinedFrictionCallback = &CombinedFriction;
    gCalculateCombinedRestitutionCallback = &CombinedRestitution;
    // Bodies at rest fall asleep after this long (seconds).
    gDeactivationTime = btScalar(0.5);
    m_impl->dynamics.setForceUpdateAllAabbs(false);
    m_impl->dynamics.getSolverInfo().m_numIterations = 6;
    const auto& g = ProjectSettings::Current().Physics().gravity;
    m_gravity = Vector3(g[0], g[1], g[2]);
    m_impl->dynamics.setGravity(ToBullet(m_gravity));
    m_dampingStep = Time::FixedDeltaTime();
    if (Runtime* runtime = Runtime::Current()) {
        m_runtime = runtime;
        m_stepToken = runtime->PhysicsStepHooks().Add([this] { Step(Time::FixedDeltaTime()); });
    }
}

PhysicsWorld::~PhysicsWorld() {
    if (m_runtime != nullptr && Runtime::Current() == m_runtime) m_runtime->PhysicsStepHooks().Remove(m_stepToken);
    // Normally empty: every component leaves before the world goes.
    for (JointRecord* j : m_joints) {
        DropJoint(*j);
        if (j->joint) j->joint->SetPhysicsRecord(nullptr);
        delete j;
    }
    for (ColliderRecord* c : m_colliders) {
        RemoveOwnObject(*c);
        c->collider->SetPhysicsRecord(nullptr);
    }
    for (BodyRecord* b : m_bodies) {
        if (b->inWorld) m_impl->dynamics.removeRigidBody(b->body.get());
        b->rigidbody->SetPhysicsRecord(nullptr);
        delete b;
    }
    for (ColliderRecord* c : m_colliders) delete c;
}

PhysicsWorld::Busy::Busy(PhysicsWorld& world) : m_world(world) { ++m_world.m_busy; }

PhysicsWorld::Busy::~Busy() {
    if (--m_world.m_busy == 0 && m_world.m_users == 0 && WorldSlot().get() == &m_world) WorldSlot().reset();
}

void PhysicsWorld::Release() {
    --m_users;
    if (m_users == 0 && m_busy == 0) WorldSlot().reset();  // deletes this: nothing may follow
}

// ===== colliders =====

void PhysicsWorld::BuildColliderShape(ColliderRecord& r) {
    Collider& collider = *r.collider;
    const Transform& t = collider.GetTransform();
    r.shape = collider.Shape();
    r.scale = t.LossyScale();
    r.matrix = t.LocalToWorldMatrix();
    r.matrixChanges = r.scaleChanges = t.ChangeCount();
    r.btShape.reset();
    r.mesh.reset();
    // A controller's capsule stays upright whatever its object's rotation.
    const Quaternion rotation = r.controller ? Quaternion::Identity() : t.Rotation();
    r.world = ShapeQueries::FromCollider(r.shape, r.matrix, rotation, r.scale, &r.localHalfSegment);
    const Vector3 scale = AbsVector(r.scale);
    const WorldShape& w = r.world;
    switch (r.shape.kind) {
        case ColliderShapeKind::Box:
            r.btShape = std::make_unique<btBoxShape>(ToBullet(w.halfExtents));
            break;
        case ColliderShapeKind::Sphere:
            r.btShape = std::make_unique<btSphereShape>(w.radius);
            break;
        case ColliderShapeKind::Capsule: {
            const int axis = r.shape.direction >= 0 && r.shape.direction <= 2 ? r.shape.direction : 1;
            const float segment = 2.f * r.localHalfSegment[axis];
            if (axis == 0) r.btShape = std::make_unique<btCapsuleShapeX>(w.radius, segment);
            else if (axis == 1) r.btShape = std::make_unique<btCapsuleShape>(w.radius, segment);
            else r.btShape = std::make_unique<btCapsuleShapeZ>(w.radius, segment);
            break;
        }
        case ColliderShapeKind::Mesh: {
            auto* meshCollider = dynamic_cast<MeshCollider*>(&collider);
            const std::shared_ptr<const PhysicsMesh> mesh = meshCollider ? meshCollider->Mesh() : nullptr;
            if (!mesh || mesh->TriangleCount() == 0) break;
            std::shared_ptr<MeshShapeCache> cache = meshCollider->ShapeCache();
            if (!cache || cache->mesh != mesh) {
                cache = std::make_shared<MeshShapeCache>();
                cache->mesh = mesh;
                btIndexedMesh part;
                part.m_numTriangles = mesh->TriangleCount();
                part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh->indices.data());
                part.m_triangleIndexStride = 3 * static_cast<int>(sizeof(int));
                part.m_numVertices = static_cast<int>(mesh->vertices.size());
                part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh->vertices.data());
                part.m_vertexStride = static_cast<int>(sizeof(Vector3));
                part.m_indexType = PHY_INTEGER;
                part.m_vertexType = PHY_FLOAT;
                cache->arrays = std::make_unique<btTriangleIndexVertexArray>();
                cache->arrays->addIndexedMesh(part, PHY_INTEGER);
                cache->shape = std::make_unique<btBvhTriangleMeshShape>(cache->arrays.get(), true);
                meshCollider->SetShapeCache(cache);
            }
            r.mesh = cache;
            r.meshScale = Vector3::Max(scale, Vector3(1e-6f, 1e-6f, 1e-6f));
            r.btShape = std::make_unique<btScaledBvhTriangleMeshShape>(cache->shape.get(), ToBullet(r.meshScale));
            break;
        }
    }
    r.info.trigger = r.shape.isTrigger;
}

void PhysicsWorld::UpdateWorldShape(ColliderRecord& r) {
    Vector3 position;
    Quaternion rotation;
    if (r.object) {
        const btTransform& x = r.object->getWorldTransform();
        position = FromBullet(x.getOrigin());
        rotation = FromBullet(x.getRotation());
    } else if (r.body != nullptr && r.childIndex >= 0) {
        const btTransform& x = r.body->body->getWorldTransform();
        const Quaternion q = FromBullet(x.getRotation());
        position = FromBullet(x.getOrigin()) + q * r.bodyPosition;
        rotation = q * r.bodyRotation;
    } else {
        position = r.matrix.MultiplyPoint3x4(r.shape.center);
        rotation = r.collider->GetTransform().Rotation();
    }
    r.world.position = position;
    r.world.rotation = rotation;
    if (r.world.kind == ShapeKind::Capsule) {
        const Vector3 half = rotation * r.localHalfSegment;
        r.world.segmentA = position - half;
        r.world.segmentB = position + half;
    } else {
        r.world.segmentA = r.world.segmentB = position;
    }
}

void PhysicsWorld::UpdateWorldShapes(BodyRecord& body) {
    for (ColliderRecord* child : body.children) UpdateWorldShape(*child);
    for (ColliderRecord* follower : body.followers) PlaceOwnObject(*follower);
}

// The pose of a collider's own object: from its body, else from its Transform.
void PhysicsWorld::PlaceOwnObject(ColliderRecord& r) {
    if (!r.object) {
        UpdateWorldShape(r);
        return;
    }
    btTransform x;
    if (r.body != nullptr) {
        const btTransform& b = r.body->body->getWorldTransform();
        x = b * Pose(r.bodyPosition, r.bodyRotation);
    } else {
        const Quaternion rotation = r.controller ? Quaternion::Identity() : r.collider->GetTransform().Rotation();
        x = Pose(r.matrix.MultiplyPoint3x4(r.shape.center), rotation);
    }
    r.object->setWorldTransform(x);
    r.object->setInterpolationWorldTransform(x);
    if (r.object->getBroadphaseHandle()) m_impl->dynamics.updateSingleAabb(r.object.get());
    UpdateWorldShape(r);
}

void PhysicsWorld::AddOwnObject(ColliderRecord& r) {
    if (!r.btShape) {
        UpdateWorldShape(r);
        return;
    }
    const bool moving = IsMover(r);
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(r.btShape.get());
    int flags = moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (r.shape.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    object->setFriction(std::max(0.f, Finite(r.shape.surface.friction, 0.6f)));
    object->setRestitution(Mathf::Clamp01(Finite(r.shape.surface.bounciness, 0.f)));
    r.info = PhysicsObjectInfo{&r, r.body, r.shape.isTrigger, moving, false};
    object->setUserPointer(&r.info);
    r.object = std::move(object);
    r.object->setActivationState(moving ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    PlaceOwnObject(r);
    m_impl->dynamics.addCollisionObject(r.object.get());
    WakeAround(*r.object);
}

void PhysicsWorld::RemoveOwnObject(ColliderRecord& r) {
    if (!r.object) return;
    WakeAround(*r.object);
    m_impl->dynamics.removeCollisionObject(r.object.get());
    r.object.reset();
}

// Wakes the sleeping bodies whose bounds touch the object's, after something they may rest on
// moved or went away.
void PhysicsWorld::WakeAround(const btCollisionObject& object) {
    if (object.getBroadphaseHandle() == nullptr || !AnyBodyAsleep()) return;
    btVector3 lo = object.getBroadphaseHandle()->m_aabbMin - btVector3(0.05f, 0.05f, 0.05f);
    btVector3 hi = object.getBroadphaseHandle()->m_aabbMax + btVector3(0.05f, 0.05f, 0.05f);
    auto visit = [&](const btBroadphaseProxy* proxy) {
        auto* other = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (other != &object && !other->isActive() && !other->isStaticOrKinematicObject() &&
            other->getActivationState() != DISABLE_SIMULATION)
            other->activate(true);
    };
    AabbVisitor<decltype(visit)&> visitor(visit);
    m_impl->broadphase.aabbTest(lo, hi, visitor);
}

bool PhysicsWorld::AnyBodyAsleep() const {
    if (m_asleepKnown) return m_anyAsleep;
    for (const BodyRecord* b : m_bodies)
        if (!b->kinematic && b->inWorld && !b->body->isActive()) return true;
    return false;
}

BodyRecord* PhysicsWorld::NearestBody(const Collider& collider, const Rigidbody* excluded) const {
    for (const Transform* t = &collider.GetTransform(); t != nullptr; t = t->Parent()) {
        if (Rigidbody* rb = t->Owner().GetComponent<Rigidbody>()) {
            if (rb == excluded) return nullptr;
            return rb->PhysicsRecord();
        }
    }
    return nullptr;
}

void PhysicsWorld::AttachCollider(ColliderRecord& r) {
    BodyRecord* body = r.controller ? nullptr : NearestBody(*r.collider, nullptr);
    r.body = body;
    r.childIndex = -1;
    if (body == nullptr) {
        AddOwnObject(r);
        return;
    }
    // Pose relative to the body object's pivot, fixed from now on.
    const Transform& bt = body->rigidbody->GetTransform();
    const Quaternion inverse = Quaternion::Inverse(bt.Rotation());
    r.pivotPosition = inverse * (r.matrix.MultiplyPoint3x4(r.shape.center) - bt.Position());
    r.pivotRotation = inverse * r.collider->GetTransform().Rotation();
    r.bodyPosition = r.pivotPosition - body->centerOfMass;
    r.bodyRotation = r.pivotRotation;
    if (r.shape.isTrigger || r.world.kind == ShapeKind::Mesh || !r.btShape) {
        if (r.world.kind == ShapeKind::Mesh && !body->kinematic)
            PlatformLog::Warning("MeshCollider on '" + r.collider->Owner().FullName() +
                                 "' moves with a non-kinematic Rigidbody: it follows the body but is not part of "
                                 "its shape; use box, sphere or capsule colliders on moving bodies");
        body->followers.push_back(&r);
        AddOwnObject(r);
        return;
    }
    body->children.push_back(&r);
    RebuildBody(*body);
}

void PhysicsWorld::DetachCollider(ColliderRecord& r) {
    BodyRecord* body = r.body;
    if (body == nullptr) {
        RemoveOwnObject(r);
        return;
    }
    r.body = nullptr;
    if (r.childIndex >= 0) {
        std::erase(body->children, &r);
        r.childIndex = -1;
        RebuildBody(*body);
    } else {
        std::erase(body->followers, &r);
        RemoveOwnObject(r);
    }
}

void PhysicsWorld::AddCollider(Collider& collider) {
    if (collider.PhysicsRecord() != nullptr) return;
    auto* r = new ColliderRecord();
    r->collider = &collider;
    r->transform = &collider.GetTransform();
    r->controller = dynamic_cast<CharacterController*>(&collider);
    r->id = collider.InstanceId();
    r->serial = m_nextSerial++;
    r->slot = m_colliders.size();
    m_colliders.push_back(r);
    ++m_users;
    collider.SetPhysicsRecord(r);
    BuildColliderShape(*r);
    AttachCollider(*r);
}

void PhysicsWorld::RemoveCollider(Collider& collider, bool notify) {
    ColliderRecord* r = collider.PhysicsRecord();
    if (r == nullptr) return;
    Busy busy(*this);
    // Pairs it was part of end now; their Exit calls go out once it has left the world.
    std::vector<PairEvent> exits;
    auto& pairs = m_impl->pairs;
    for (const ActivePair& p : pairs) {
        if (!notify || (p.idA != r->id && p.idB != r->id)) continue;
        PairEvent e;
        e.kind = EventKind::Exit;
        e.pair = p;
        const Collider* other = p.idA == r->id ? p.b.Get() : p.a.Get();
        const ColliderRecord* otherRecord = other ? other->PhysicsRecord() : nullptr;
        e.velocityA = p.idA == r->id ? VelocityOf(*r) : (otherRecord ? VelocityOf(*otherRecord) : Vector3::Zero());
        e.velocityB = p.idB == r->id ? VelocityOf(*r) : (otherRecord ? VelocityOf(*otherRecord) : Vector3::Zero());
        exits.push_back(std::move(e));
    }
    std::erase_if(pairs, [id = r->id](const ActivePair& p) { return p.idA == id || p.idB == id; });
    DropIgnores(r->id);
    DetachCollider(*r);
    collider.SetPhysicsRecord(nullptr);
    m_colliders[r->slot] = m_colliders.back();
    m_colliders[r->slot]->slot = r->slot;
    m_colliders.pop_back();
    delete r;
    --m_users;
    for (PairEvent& e : exits) DeliverPairEvent(e);
}

void PhysicsWorld::ColliderChanged(Collider& collider) {
    ColliderRecord* r = collider.PhysicsRecord();
    if (r == nullptr) return;
    DetachCollider(*r);
    BuildColliderShape(*r);
    AttachCollider(*r);
}

void PhysicsWorld::SyncCollider(ColliderRecord& r, bool includeBodies) {
    const Transform& t = *r.transform;
    // The Transform's change count tells whether its world pose may have moved since the matrix was
    // read; only then is the matrix fetched and compared. The shape fields may be written directly,
    // so they are compared every time.
    const bool maybeMoved = t.ChangeCount() != (r.body == nullptr ? r.matrixChanges : r.scaleChanges);
    if (r.body == nullptr) {
        bool moved = false;
        if (maybeMoved) {
            const Matrix4x4& m = t.LocalToWorldMatrix();
            moved = m != r.matrix;
            if (moved && t.LossyScale() != r.scale) {
                ColliderChanged(*r.collider);
                return;
            }
            if (!moved) r.matrixChanges = t.ChangeCount();
        }
        if (r.collider->Shape() != r.shape) {
            ColliderChanged(*r.collider);
            return;
        }
        if (moved) {
            if (r.object) WakeAround(*r.object);
            r.matrix = t.LocalToWorldMatrix();
            r.matrixChanges = t.ChangeCount();
            PlaceOwnObject(r);
            if (r.object) WakeAround(*r.object);
        }
        return;
    }
    if (!includeBodies) return;
    if (r.collider->Shape() != r.shape || (maybeMoved && t.LossyScale() != r.scale)) {
        ColliderChanged(*r.collider);
        return;
    }
    r.scaleChanges = t.ChangeCount();
}

// ===== ignored pairs =====

void PhysicsWorld::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    const uint64_t key = PairKey(a.InstanceId(), b.InstanceId());
    if (ignore) {
        m_ignored.insert(key);
    } else {
        m_ignored.erase(key);
    }
    // Bodies resting on each other wake to notice the change.
    for (const Collider* c : {&a, &b}) {
        const ColliderRecord* r = c->PhysicsRecord();
        if (r == nullptr) continue;
        if (r->body) r->body->body->activate(true);
        if (r->object) r->object->activate(true);
    }
}

bool PhysicsWorld::IsIgnored(int idA, int idB) const {
    return !m_ignored.empty() && m_ignored.count(PairKey(idA, idB)) != 0;
}

void PhysicsWorld::DropIgnores(int id) {
    if (m_ignored.empty()) return;
    std::erase_if(m_ignored, [id](uint64_t key) {
        return static_cast<int>(key >> 32) == id || static_cast<int>(key & 0xFFFFFFFFu) == id;
    });
}

// ===== bodies =====

void PhysicsWorld::AddBodyToDynamics(BodyRecord& body) {
    m_impl->dynamics.addRigidBody(body.body.get());
    body.inWorld = true;
    // Adding a massless body marks it asleep; a kinematic body must stay awake to move others.
    if (body.kinematic) body.body->forceActivationState(DISABLE_DEACTIVATION);
}

void PhysicsWorld::RemoveBodyFromDynamics(BodyRecord& body) {
    if (!body.inWorld) return;
    for (JointRecord* joint : std::vector<JointRecord*>(body.joints)) DropJoint(*joint);
    WakeAround(*body.body);
    m_impl->dynamics.removeRigidBody(body.body.get());
    body.inWorld = false;
}

void PhysicsWorld::ApplyBodySettings(BodyRecord& body, bool force) {
    const Rigidbody& rb = *body.rigidbody;
    const float mass = std::max(Finite(rb.m_Mass, 1.f), 1e-7f);
    const float drag = std::max(Finite(rb.m_Drag, 0.f), 0.f);
    const float angularDrag = std::max(Finite(rb.m_AngularDrag, 0.f), 0.f);
    const float sleep = std::max(Finite(rb.m_SleepThreshold, 0.005f), 0.f);
    const bool kinematic = rb.m_IsKinematic;
    const bool kinematicChanged = force || kinematic != body.kinematic;
    const bool readd = body.inWorld && kinematicChanged;
    if (readd) RemoveBodyFromDynamics(body);

    btRigidBody& b = *body.body;
    int flags = b.getCollisionFlags();
    if (kinematic) {
        b.setMassProps(0, btVector3(0, 0, 0));
        flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
    } else {
        btVector3 inertia(0, 0, 0);
        body.body->getCollisionShape()->calculateLocalInertia(mass, inertia);
        b.setMassProps(mass, inertia);
        flags &= ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    b.setCollisionFlags(flags);
    b.updateInertiaTensor();
    if (kinematicChanged) {
        if (kinematic) {
            b.forceActivationState(DISABLE_DEACTIVATION);
        } else {
            b.forceActivationState(ACTIVE_TAG);
            b.activate(true);
        }
    }
    if (rb.m_UseGravity && !kinematic) {
        b.setFlags(b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        b.setGravity(ToBullet(m_gravity));
    } else {
        b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        b.setGravity(btVector3(0, 0, 0));
    }
    b.setDamping(DampingFor(drag, m_dampingStep), DampingFor(angularDrag, m_dampingStep));
    const float sleepSpeed = std::sqrt(2.f * sleep);
    b.setSleepingThresholds(sleepSpeed, sleepSpeed);
    const RigidbodyConstraints c = rb.m_Constraints;
    auto free = [c](RigidbodyConstraints flag) { return HasConstraint(c, flag) ? btScalar(0) : btScalar(1); };
    b.setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX), free(RigidbodyConstraints::FreezePositionY),
                                free(RigidbodyConstraints::FreezePositionZ)));
    b.setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX), free(RigidbodyConstraints::FreezeRotationY),
                                 free(RigidbodyConstraints::FreezeRotationZ)));
    if (rb.m_CollisionDetection != CollisionDetectionMode::Discrete && !body.children.empty()) {
        btVector3 lo, hi;
        body.body->getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 half = (hi - lo) * btScalar(0.5);
        const float smallest = std::max(static_cast<float>(half[half.minAxis()]), kMinDimension);
        b.setCcdMotionThreshold(smallest * 0.5f);
        b.setCcdSweptSphereRadius(smallest * 0.8f);
    } else {
        b.setCcdMotionThreshold(0);
        b.setCcdSweptSphereRadius(0);
    }
    const PhysicsSurface material = body.children.empty() ? PhysicsSurface{} : body.children.front()->shape.surface;
    b.setFriction(std::max(0.f, Finite(material.friction, 0.6f)));
    b.setRestitution(Mathf::Clamp01(Finite(material.bounciness, 0.f)));

    body.info.dynamic = !kinematic;
    body.mass = rb.m_Mass;
    body.drag = rb.m_Drag;
    body.angularDrag = rb.m_AngularDrag;
    body.sleepThreshold = rb.m_SleepThreshold;
    body.useGravity = rb.m_UseGravity;
    body.kinematic = kinematic;
    body.constraints = rb.m_Constraints;
    body.detection = rb.m_CollisionDetection;
    const bool iterationsChanged = body.solverIterations != rb.m_SolverIterations;
    body.solverIterations = rb.m_SolverIterations;
    if (readd) {
        AddBodyToDynamics(body);
        BuildPendingJoints();
    }
    if (iterationsChanged || force) RefreshSolverIterations();
}

bool PhysicsWorld::BodySettingsChanged(const BodyRecord& body) const {
    const Rigidbody& rb = *body.rigidbody;
    return rb.m_Mass != body.mass || rb.m_Drag != body.drag || rb.m_AngularDrag != body.angularDrag ||
           rb.m_SleepThreshold != body.sleepThreshold || rb.m_UseGravity != body.useGravity ||
           rb.m_IsKinematic != body.kinematic || rb.m_Constraints != body.constraints ||
           rb.m_CollisionDetection != body.detection || rb.m_SolverIterations != body.solverIterations;
}

void PhysicsWorld::RefreshSolverIterations() {
    int iterations = 1;
    for (const BodyRecord* b : m_bodies) iterations = std::max(iterations, b->solverIterations);
    if (m_bodies.empty()) iterations = 6;
    m_impl->dynamics.getSolverInfo().m_numIterations = std::min(iterations, 255);
}

// Rebuilds a body's compound from its solid colliders and moves its centre of mass to their
// volume-weighted centre, keeping the object's pose and the velocities.
void PhysicsWorld::RebuildBody(BodyRecord& body) {
    const bool wasInWorld = body.inWorld;
    Vector3 objectPosition;
    Quaternion objectRotation;
    if (wasInWorld) {
        const btTransform& x = body.body->getWorldTransform();
        objectRotation = FromBullet(x.getRotation());
        objectPosition = FromBullet(x.getOrigin()) - objectRotation * body.centerOfMass;
        RemoveBodyFromDynamics(body);
    } else {
        objectPosition = body.rigidbody->GetTransform().Position();
        objectRotation = body.rigidbody->GetTransform().Rotation();
    }
    float total = 0.f;
    Vector3 sum;
    for (const ColliderRecord* c : body.children) {
        const float v = std::max(Volume(*c), 1e-9f);
        sum += c->pivotPosition * v;
        total += v;
    }
    const Vector3 com = total > 0.f ? sum / total : Vector3::Zero();
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(body.children.size()));
    for (size_t i = 0; i < body.children.size(); ++i) {
        ColliderRecord& c = *body.children[i];
        c.childIndex = static_cast<int>(i);
        c.bodyPosition = c.pivotPosition - com;
        c.bodyRotation = c.pivotRotation;
        compound->addChildShape(Pose(c.bodyPosition, c.bodyRotation), c.btShape.get());
    }
    for (ColliderRecord* f : body.followers) f->bodyPosition = f->pivotPosition - com;
    // One collider not turned against the body: its own (convex) shape, which continuous
    // detection needs and which collides faster than a compound.
    const bool single = body.children.size() == 1 &&
                        Quaternion::Approximately(body.children.front()->bodyRotation, Quaternion::Identity(), 1e-3f);
    body.body->setCollisionShape(single ? body.children.front()->btShape.get() : compound.get());
    body.compound = std::move(compound);
    body.centerOfMass = com;
    body.body->setCenterOfMassTransform(Pose(objectPosition + objectRotation * com, objectRotation));
    ApplyBodySettings(body, true);
    AddBodyToDynamics(body);
    UpdateWorldShapes(body);
    BuildPendingJoints();
}

void PhysicsWorld::AddBody(Rigidbody& rigidbody) {
    if (rigidbody.PhysicsRecord() != nullptr) return;
    auto* body = new BodyRecord();
    body->rigidbody = &rigidbody;
    body->id = rigidbody.InstanceId();
    body->serial = m_nextSerial++;
    body->slot = m_bodies.size();
    for (const Transform* t = rigidbody.GetTransform().Parent(); t != nullptr; t = t->Parent()) ++body->depth;
    body->compound = std::make_unique<btCompoundShape>();
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, body->compound.get(), btVector3(1, 1, 1));
    body->body = std::make_unique<btRigidBody>(info);
    body->info = PhysicsObjectInfo{nullptr, body, false, true, !rigidbody.m_IsKinematic};
    body->body->setUserPointer(&body->info);
    body->kinematic = rigidbody.m_IsKinematic;
    m_bodies.push_back(body);
    m_bodiesSorted = false;
    ++m_users;
    rigidbody.SetPhysicsRecord(body);
    body->body->setLinearVelocity(ToBullet(rigidbody.PendingVelocity()));
    body->body->setAngularVelocity(ToBullet(rigidbody.PendingAngularVelocity()));
    const Transform& t = rigidbody.GetTransform();
    body->transformPosition = t.Position();
    body->transformRotation = t.Rotation();
    // Colliders below that now belong to this body leave the static world (or their old body).
    std::vector<Collider*> colliders = rigidbody.Owner().GetComponentsInChildren<Collider>();
    bool adopted = false;
    for (Collider* c : colliders) {
        ColliderRecord* r = c->PhysicsRecord();
        if (r == nullptr || r->controller != nullptr || NearestBody(*c, nullptr) != body) continue;
        BodyRecord* old = r->body;
        if (old == body) continue;
        if (old) {
            DetachCollider(*r);
        } else {
            RemoveOwnObject(*r);
        }
        r->body = body;
        r->matrix = c->GetTransform().LocalToWorldMatrix();
        r->matrixChanges = c->GetTransform().ChangeCount();
        const Quaternion inverse = Quaternion::Inverse(t.Rotation());
        r->pivotPosition = inverse * (r->matrix.MultiplyPoint3x4(r->shape.center) - t.Position());
        r->pivotRotation = inverse * c->GetTransform().Rotation();
        if (r->shape.isTrigger || r->world.kind == ShapeKind::Mesh || !r->btShape) {
            body->followers.push_back(r);
        } else {
            body->children.push_back(r);
        }
        adopted = true;
    }
    RebuildBody(*body);
    if (adopted)
        for (ColliderRecord* f : body->followers)
            if (!f->object) AddOwnObject(*f);
}

void PhysicsWorld::RemoveBody(Rigidbody& rigidbody) {
    BodyRecord* body = rigidbody.PhysicsRecord();
    if (body == nullptr) return;
    RemoveBodyFromDynamics(*body);
    rigidbody.SetPhysicsRecord(nullptr);
    // Its colliders go back to the static world (or to a body further up).
    std::vector<ColliderRecord*> members = body->children;
    members.insert(members.end(), body->followers.begin(), body->followers.end());
    body->children.clear();
    body->followers.clear();
    for (ColliderRecord* r : members) {
        RemoveOwnObject(*r);
        r->body = nullptr;
        r->childIndex = -1;
        r->matrix = r->collider->GetTransform().LocalToWorldMatrix();
        r->matrixChanges = r->collider->GetTransform().ChangeCount();
        AttachCollider(*r);
    }
    m_bodies[body->slot] = m_bodies.back();
    m_bodies[body->slot]->slot = body->slot;
    m_bodies.pop_back();
    m_bodiesSorted = false;
    delete body;
    RefreshSolverIterations();
    Release();  // may delete this
}

void PhysicsWorld::BodyChanged(Rigidbody& rigidbody) {
    if (BodyRecord* body = rigidbody.PhysicsRecord()) ApplyBodySettings(*body, false);
}

// The body's pose from its object's Transform (after a teleport, or each step when kinematic).
void PhysicsWorld::PlaceBodyFromTransform(BodyRecord& body, Vector3 position, Quaternion rotation, bool teleport) {
    const btTransform x = Pose(position + rotation * body.centerOfMass, rotation);
    if (teleport) {
        body.body->setCenterOfMassTransform(x);
        body.body->activate(true);
    } else {
        body.body->setWorldTransform(x);
    }
    if (body.inWorld) m_impl->dynamics.updateSingleAabb(body.body.get());
    UpdateWorldShapes(body);
}

void PhysicsWorld::SyncBody(BodyRecord& body) {
    if (BodySettingsChanged(body)) ApplyBodySettings(body, false);
    const Transform& t = body.rigidbody->GetTransform();
    const Vector3 position = t.Position();
    const Quaternion rotation = t.Rotation();
    if (body.kinematic) {
        const Vector3 p = body.hasMovePosition ? body.movePosition : position;
        const Quaternion q = body.hasMoveRotation ? body.moveRotation : rotation;
        PlaceBodyFromTransform(body, p, q, false);
        return;
    }
    if (body.hasMovePosition || body.hasMoveRotation) {
        PlaceBodyFromTransform(body, body.hasMovePosition ? body.movePosition : position,
                               body.hasMoveRotation ? body.moveRotation : rotation, true);
        body.hasMovePosition = body.hasMoveRotation = false;
        return;
    }
    if (position != body.transformPosition || rotation != body.transformRotation) {
        PlaceBodyFromTransform(body, position, rotation, true);
        body.transformPosition = position;
        body.transformRotation = rotation;
    }
}

void PhysicsWorld::WriteBack() {
    if (!m_bodiesSorted) {
        std::sort(m_bodies.begin(), m_bodies.end(), [](const BodyRecord* a, const BodyRecord* b) {
            return a->depth != b->depth ? a->depth < b->depth : a->id < b->id;
        });
        for (size_t i = 0; i < m_bodies.size(); ++i) m_bodies[i]->slot = i;
        m_bodiesSorted = true;
    }
    // Parents first, so that a child's world pose is set against its parent's new one.
    for (BodyRecord* body : m_bodies) {
        Transform& t = body->rigidbody->GetTransform();
        if (body->kinematic) {
            body->velocityBeforeStep = FromBullet(body->body->getLinearVelocity());
            if (body->hasMovePosition || body->hasMoveRotation) {
                t.SetPositionAndRotation(body->hasMovePosition ? body->movePosition : t.Position(),
                                         body->hasMoveRotation ? body->moveRotation : t.Rotation());
                body->hasMovePosition = body->hasMoveRotation = false;
            }
            continue;
        }
        if (!body->body->isActive()) continue;
        const btTransform& x = body->body->getWorldTransform();
        const Quaternion q = FromBullet(x.getRotation());
        t.SetPositionAndRotation(FromBullet(x.getOrigin()) - q * body->centerOfMass, q);
    }
    // Read back after all writes: the values game code will see until it moves something.
    for (BodyRecord* body : m_bodies) {
        const Transform& t = body->rigidbody->GetTransform();
        body->transformPosition = t.Position();
        body->transformRotation = t.Rotation();
        if (!body->kinematic && !body->body->isActive()) continue;
        UpdateWorldShapes(*body);
    }
}

// ===== joints =====

void PhysicsWorld::AddJoint(CharacterJoint& joint) {
    if (joint.PhysicsRecord() != nullptr) return;
    auto* j = new JointRecord();
    j->joint = &joint;
    j->slot = m_joints.size();
    m_joints.push_back(j);
    ++m_users;
    joint.SetPhysicsRecord(j);
    BuildJoint(*j);
}

void PhysicsWorld::RemoveJoint(CharacterJoint& joint) {
    JointRecord* j = joint.PhysicsRecord();
    if (j == nullptr) return;
    DropJoint(*j);
    joint.SetPhysicsRecord(nullptr);
    m_joints[j->slot] = m_joints.back();
    m_joints[j->slot]->slot = j->slot;
    m_joints.pop_back();
    delete j;
    Release();  // may delete this
}

void PhysicsWorld::JointChanged(CharacterJoint& joint) {
    if (JointRecord* j = joint.PhysicsRecord()) {
        DropJoint(*j);
        BuildJoint(*j);
    }
}

void PhysicsWorld::DropJoint(JointRecord& j) {
    if (j.constraint) {
        m_impl->dynamics.removeConstraint(j.constraint.get());
        j.constraint.reset();
    }
    if (j.a) std::erase(j.a->joints, &j);
    if (j.b) std::erase(j.b->joints, &j);
    j.a = j.b = nullptr;
}

void PhysicsWorld::BuildPendingJoints() {
    for (JointRecord* j : m_joints)
        if (!j->constraint) BuildJoint(*j);
}

bool PhysicsWorld::JointSettingsChanged(const JointRecord& j) const {
    const CharacterJoint& c = *j.joint;
    return !(c.m_ConnectedBody.SameTarget(j.connected)) || c.m_Anchor != j.anchor || c.m_Axis != j.axis ||
           c.m_SwingAxis != j.swingAxis || c.m_LowTwistLimit != j.lowTwist || c.m_HighTwistLimit != j.highTwist ||
           c.m_Swing1Limit != j.swing1 || c.m_Swing2Limit != j.swing2 || c.m_EnableCollision != j.enableCollision;
}

void PhysicsWorld::BuildJoint(JointRecord& j) {
    CharacterJoint& joint = *j.joint;
    j.connected = joint.m_ConnectedBody;
    j.anchor = joint.m_Anchor;
    j.axis = joint.m_Axis;
    j.swingAxis = joint.m_SwingAxis;
    j.lowTwist = joint.m_LowTwistLimit;
    j.highTwist = joint.m_HighTwistLimit;
    j.swing1 = joint.m_Swing1Limit;
    j.swing2 = joint.m_Swing2Limit;
    j.enableCollision = joint.m_EnableCollision;
    Rigidbody* own = joint.GetComponent<Rigidbody>();
    BodyRecord* a = own ? own->PhysicsRecord() : nullptr;
    if (a == nullptr || !a->inWorld) return;
    BodyRecord* b = nullptr;
    if (Rigidbody* other = joint.m_ConnectedBody.Get()) {
        b = other->PhysicsRecord();
        if (b == nullptr || !b->inWorld) return;  // waits for the connected body
        if (b == a) {
            PlatformLog::Error("CharacterJoint on '" + joint.Owner().FullName() +
                               "' is connected to its own Rigidbody; it holds to the world instead");
            b = nullptr;
        }
    }
    // The joint frame in body A: origin at the anchor, x the twist axis, z the swing 1 axis.
    const Transform& t = joint.GetTransform();
    const Vector3 anchor = Vector3::Scale(t.LossyScale(), joint.m_Anchor) - a->centerOfMass;
    Vector3 x = joint.m_Axis.Normalized();
    if (x == Vector3::Zero()) x = Vector3::Right();
    Vector3 z = joint.m_SwingAxis - x * Vector3::Dot(joint.m_SwingAxis, x);
    z = z.Normalized();
    if (z == Vector3::Zero()) z = Vector3::Cross(x, std::fabs(x.y) < 0.9f ? Vector3::Up() : Vector3::Forward()).Normalized();
    const Vector3 y = Vector3::Cross(z, x);
    const btMatrix3x3 basis(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
    const btTransform frameA(basis, ToBullet(anchor));
    // Unequal twist limits: the connected frame is turned to the middle of the range, so that the
    // constraint's symmetric twist span covers exactly low..high.
    const float low = Mathf::Clamp(Finite(joint.m_LowTwistLimit, 0.f), -180.f, 180.f);
    const float high = Mathf::Clamp(Finite(joint.m_HighTwistLimit, 0.f), low, 180.f);
    const btTransform worldFrame = a->body->getWorldTransform() * frameA;
    const btTransform twist(btQuaternion(btVector3(1, 0, 0), (low + high) * 0.5f * Mathf::Deg2Rad), btVector3(0, 0, 0));
    std::unique_ptr<btConeTwistConstraint> constraint;
    if (b != nullptr) {
        const btTransform frameB = b->body->getWorldTransform().inverse() * worldFrame * twist;
        constraint = std::make_unique<btConeTwistConstraint>(*a->body, *b->body, frameA, frameB);
    } else {
        constraint = std::make_unique<btConeTwistConstraint>(*a->body, frameA);
        constraint->setFrames(frameA, worldFrame * twist);
    }
    const float swing1 = Mathf::Clamp(Finite(joint.m_Swing1Limit, 0.f), 0.f, 180.f) * Mathf::Deg2Rad;
    const float swing2 = Mathf::Clamp(Finite(joint.m_Swing2Limit, 0.f), 0.f, 180.f) * Mathf::Deg2Rad;
    const float twistSpan = (high - low) * 0.5f * Mathf::Deg2Rad;
    constraint->setLimit(swing1, swing2, twistSpan);
    m_impl->dynamics.addConstraint(constraint.get(), !joint.m_EnableCollision);
    j.constraint = std::move(constraint);
    j.a = a;
    j.b = b;
    a->joints.push_back(&j);
    if (b) b->joints.push_back(&j);
    a->body->activate(true);
    if (b) b->body->activate(true);
}

// ===== the step =====

void PhysicsWorld::SyncTransforms() {
    for (ColliderRecord* r : m_colliders)
        if (r->body == nullptr) SyncCollider(*r, false);
    for (BodyRecord* body : m_bodies) SyncBody(*body);
}

void PhysicsWorld::Step(float dt) {
    if (!(dt > 0.f)) return;
    Busy busy(*this);
    btDiscreteDynamicsWorld& dynamics = m_impl->dynamics;
    const auto& g = ProjectSettings::Current().Physics().gravity;
    const Vector3 gravity(g[0], g[1], g[2]);
    if (gravity != m_gravity) {
        m_gravity = gravity;
        dynamics.setGravity(ToBullet(gravity));
        for (BodyRecord* body : m_bodies)
            if (body->useGravity && !body->kinematic) body->body->setGravity(ToBullet(gravity));
    }
    if (dt != m_dampingStep) {
        m_dampingStep = dt;
        for (BodyRecord* body : m_bodies)
            body->body->setDamping(DampingFor(std::max(body->drag, 0.f), dt), DampingFor(std::max(body->angularDrag, 0.f), dt));
    }
    // Colliders first (a changed one may rebuild its body), then the bodies, then the joints.
    // Whether any body sleeps is asked once for all the static colliders that moved.
    m_anyAsleep = AnyBodyAsleep();
    m_asleepKnown = true;
    for (size_t i = 0; i < m_colliders.size(); ++i) SyncCollider(*m_colliders[i], true);
    m_asleepKnown = false;
    for (BodyRecord* body : m_bodies) {
        SyncBody(*body);
        if (!body->kinematic) body->velocityBeforeStep = FromBullet(body->body->getLinearVelocity());
    }
    for (JointRecord* j : m_joints) {
        if (j->joint == nullptr) continue;
        if (!j->constraint || JointSettingsChanged(*j)) {
            DropJoint(*j);
            BuildJoint(*j);
        }
    }
    dynamics.stepSimulation(dt, 0, dt);
    WriteBack();
    dynamics.updateAabbs();
    GatherContacts();
    DispatchEvents();
}

void PhysicsWorld::GatherContacts() {
    Impl& impl = *m_impl;
    impl.contacts.clear();
    impl.events.clear();
    uint32_t order = 0;
    const int manifolds = impl.dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = impl.dispatcher.getManifoldByIndexInternal(i);
        const int points = manifold->getNumContacts();
        if (points == 0) continue;
        const PhysicsObjectInfo* infoA = InfoOf(manifold->getBody0());
        const PhysicsObjectInfo* infoB = InfoOf(manifold->getBody1());
        if (infoA == nullptr || infoB == nullptr) continue;
        for (int k = 0; k < points; ++k) {
            const btManifoldPoint& pt = manifold->getContactPoint(k);
            if (pt.getDistance() > kTouchDistance) continue;
            ColliderRecord* a = ColliderAt(*infoA, pt.m_index0);
            ColliderRecord* b = ColliderAt(*infoB, pt.m_index1);
            if (a == nullptr || b == nullptr || a == b || !CollidersMayMeet(*this, *a, *b)) continue;
            Vector3 normal = FromBullet(pt.m_normalWorldOnB);  // from b towards a
            if (a->id > b->id) {
                std::swap(a, b);
                normal = -normal;
            }
            const Vector3 point = FromBullet((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * btScalar(0.5));
            impl.contacts.push_back({PairKey(a->id, b->id), order++, a, b, point, normal, pt.getDistance()});
        }
    }
    std::sort(impl.contacts.begin(), impl.contacts.end(), [](const RawContact& x, const RawContact& y) {
        return x.key != y.key ? x.key < y.key : x.order < y.order;
    });

    // Merge with the pairs touching before: Enter, Stay, Exit.
    impl.nextPairs.clear();
    auto exitOf = [&](const ActivePair& p) {
        PairEvent e;
        e.kind = EventKind::Exit;
        e.pair = p;
        const Collider* ca = p.a.Get();
        const Collider* cb = p.b.Get();
        e.velocityA = ca && ca->PhysicsRecord() ? VelocityOf(*ca->PhysicsRecord()) : Vector3::Zero();
        e.velocityB = cb && cb->PhysicsRecord() ? VelocityOf(*cb->PhysicsRecord()) : Vector3::Zero();
        impl.events.push_back(std::move(e));
    };
    size_t old = 0;
    for (size_t i = 0; i < impl.contacts.size();) {
        size_t end = i + 1;
        while (end < impl.contacts.size() && impl.contacts[end].key == impl.contacts[i].key) ++end;
        const RawContact& c = impl.contacts[i];
        while (old < impl.pairs.size() && impl.pairs[old].key < c.key) exitOf(impl.pairs[old++]);
        const bool trigger = c.a->shape.isTrigger || c.b->shape.isTrigger;
        EventKind kind = EventKind::Enter;
        if (old < impl.pairs.size() && impl.pairs[old].key == c.key) {
            if (impl.pairs[old].trigger == trigger) {
                kind = EventKind::Stay;
            } else {
                exitOf(impl.pairs[old]);  // became or stopped being a trigger pair
            }
            ++old;
        }
        ActivePair pair;
        pair.key = c.key;
        pair.idA = c.a->id;
        pair.idB = c.b->id;
        pair.a = Ref<Collider>(c.a->collider);
        pair.b = Ref<Collider>(c.b->collider);
        pair.serialA = c.a->serial;
        pair.serialB = c.b->serial;
        pair.bodyA = Ref<Rigidbody>(c.a->body ? c.a->body->rigidbody : nullptr);
        pair.bodyB = Ref<Rigidbody>(c.b->body ? c.b->body->rigidbody : nullptr);
        pair.trigger = trigger;
        impl.nextPairs.push_back(pair);
        PairEvent e;
        e.kind = kind;
        e.pair = pair;
        e.velocityA = VelocityOf(*c.a);
        e.velocityB = VelocityOf(*c.b);
        e.first = i;
        e.count = end - i;
        impl.events.push_back(std::move(e));
        i = end;
    }
    while (old < impl.pairs.size()) exitOf(impl.pairs[old++]);
    std::swap(impl.pairs, impl.nextPairs);
}

void PhysicsWorld::DispatchEvents() {
    // Handlers may add or remove colliders (which send their own Exit calls at once): events are
    // read by index and every target re-checked before its call.
    for (size_t i = 0; i < m_impl->events.size(); ++i) {
        PairEvent e = m_impl->events[i];
        DeliverPairEvent(e);
    }
}

namespace {

// Whether a collider of an event is still the one that made it (still registered, same serial).
bool StillRegistered(const Collider* c, uint32_t serial) {
    return c != nullptr && c->PhysicsRecord() != nullptr && c->PhysicsRecord()->serial == serial;
}

// Entry names by event kind (Enter, Stay, Exit).
constexpr const char* kTriggerEntries[3] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
constexpr const char* kCollisionEntries[3] = {"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"};

}  // namespace

void PhysicsWorld::DeliverPairEvent(const PairEvent& e) {
    const char* entry = (e.pair.trigger ? kTriggerEntries : kCollisionEntries)[static_cast<int>(e.kind)];
    for (int side = 0; side < 2; ++side) {
        const Ref<Collider>& self = side == 0 ? e.pair.a : e.pair.b;
        const Ref<Collider>& other = side == 0 ? e.pair.b : e.pair.a;
        const Ref<Rigidbody>& selfBody = side == 0 ? e.pair.bodyA : e.pair.bodyB;
        Collider* s = self.Get();
        Collider* o = other.Get();
        if (s == nullptr || o == nullptr) continue;
        if (e.kind != EventKind::Exit &&
            (!StillRegistered(e.pair.a.Get(), e.pair.serialA) || !StillRegistered(e.pair.b.Get(), e.pair.serialB)))
            return;
        // The collider's object, then its body's object when that is another one.
        SceneObject* targets[2] = {&s->Owner(), nullptr};
        if (Rigidbody* rb = selfBody.Get(); rb != nullptr && &rb->Owner() != &s->Owner()) targets[1] = &rb->Owner();
        if (e.pair.trigger) {
            for (SceneObject* target : targets) {
                if (target == nullptr) continue;
                Deliver(*target, entry, [&](Component& c) {
                    Collider* oc = other.Get();
                    if (oc == nullptr) return;
                    if (e.kind == EventKind::Enter) c.OnTriggerEnter(*oc);
                    else if (e.kind == EventKind::Stay) c.OnTriggerStay(*oc);
                    else c.OnTriggerExit(*oc);
                });
            }
            continue;
        }
        Impl& impl = *m_impl;
        if (impl.collisionDepth >= static_cast<int>(impl.collisions.size()))
            impl.collisions.push_back(std::make_unique<Collision>());
        Collision& collision = *impl.collisions[static_cast<size_t>(impl.collisionDepth)];
        ++impl.collisionDepth;
        collision.collider = other;
        collision.rigidbody = side == 0 ? e.pair.bodyB : e.pair.bodyA;
        collision.relativeVelocity = side == 0 ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
        collision.contacts.clear();
        for (size_t k = e.first; k < e.first + e.count; ++k) {
            const RawContact& rc = impl.contacts[k];
            ContactPoint cp;
            cp.point = rc.point;
            cp.normal = side == 0 ? rc.normal : -rc.normal;
            cp.separation = rc.separation;
            cp.thisCollider = self;
            cp.otherCollider = other;
            collision.contacts.push_back(cp);
        }
        for (SceneObject* target : targets) {
            if (target == nullptr) continue;
            Deliver(*target, entry, [&](Component& c) {
                if (e.kind == EventKind::Enter) c.OnCollisionEnter(collision);
                else if (e.kind == EventKind::Stay) c.OnCollisionStay(collision);
                else c.OnCollisionExit(collision);
            });
        }
        --m_impl->collisionDepth;
    }
}

// ===== queries =====

template <class F>
void PhysicsWorld::TraverseBroadphase(Vector3 origin, Vector3 direction, float grow, const float& reach, F&& visit) {
    const btVector3 g(grow + kBroadphaseSlack, grow + kBroadphaseSlack, grow + kBroadphaseSlack);
    for (const btDbvt& tree : m_impl->broadphase.m_sets)
        TraverseRay(tree, ToBullet(origin), ToBullet(direction), g, reach, m_impl->rayStack, visit);
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, Filter filter, RaycastHit* nearest,
                           std::vector<RaycastHit>* all) {
    const Vector3 dir = direction.Normalized();
    if (dir == Vector3::Zero() || !(maxDistance >= 0.f)) return false;
    float best = std::min(maxDistance, kMaxQueryDistance);
    const float length = best;
    float reach = length + kBroadphaseSlack;
    bool found = false;
    ShapeHit h;
    RaycastHit meshHit;
    auto visit = [&](const btBroadphaseProxy* proxy) {
        const PhysicsObjectInfo* info = InfoOf(proxy);
        if (info == nullptr) return;
        ForEachCollider(*info, [&](const ColliderRecord& r) {
            if (!PassesFilter(r, filter)) return;
            const float limit = nearest && !all ? best : length;
            if (r.world.kind == ShapeKind::Mesh) {
                if (!r.mesh || !RaycastMesh(r, origin, dir, limit, meshHit)) return;
                meshHit.collider = Ref<Collider>(r.collider);
            } else {
                if (!ShapeQueries::Raycast(r.world, origin, dir, limit, h)) return;
                FillHit(meshHit, r, h);
            }
            if (all) all->push_back(meshHit);
            if (nearest && (!found || meshHit.distance < best)) {
                *nearest = meshHit;
                best = meshHit.distance;
                reach = best + kBroadphaseSlack;
            }
            found = true;
        });
    };
    TraverseBroadphase(origin, dir, 0.f, reach, visit);
    return found;
}

bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance, Filter filter,
                              RaycastHit* nearest, std::vector<RaycastHit>* all) {
    const Vector3 dir = direction.Normalized();
    if (dir == Vector3::Zero() || !(maxDistance >= 0.f) || !(radius >= 0.f)) return false;
    float best = std::min(maxDistance, kMaxQueryDistance);
    const float length = best;
    float reach = length + kBroadphaseSlack;
    bool found = false;
    ShapeHit h;
    RaycastHit hit;
    auto visit = [&](const btBroadphaseProxy* proxy) {
        const PhysicsObjectInfo* info = InfoOf(proxy);
        if (info == nullptr) return;
        ForEachCollider(*info, [&](const ColliderRecord& r) {
            if (!PassesFilter(r, filter)) return;
            const float limit = nearest && !all ? best : length;
            if (OverlapsSphere(r, origin, radius)) {
                hit = RaycastHit{};
                hit.point = origin;
                hit.normal = -dir;
                hit.distance = 0.f;
                hit.collider = Ref<Collider>(r.collider);
            } else if (r.world.kind == ShapeKind::Mesh) {
                if (!r.mesh || !SphereCastMesh(r, origin, radius, dir, limit, hit)) return;
                hit.collider = Ref<Collider>(r.collider);
            } else {
                if (!ShapeQueries::SphereCast(r.world, origin, radius, dir, limit, h)) return;
                FillHit(hit, r, h);
            }
            if (all) all->push_back(hit);
            if (nearest && (!found || hit.distance < best)) {
                *nearest = hit;
                best = hit.distance;
                reach = best + kBroadphaseSlack;
            }
            found = true;
        });
    };
    TraverseBroadphase(origin, dir, radius, reach, visit);
    return found;
}

bool PhysicsWorld::OverlapSphere(Vector3 center, float radius, Filter filter, std::vector<Collider*>* out) {
    if (!(radius >= 0.f)) return false;
    bool found = false;
    auto visit = [&](const btBroadphaseProxy* proxy) {
        if (found && out == nullptr) return;
        const PhysicsObjectInfo* info = InfoOf(proxy);
        if (info == nullptr) return;
        ForEachCollider(*info, [&](const ColliderRecord& r) {
            if (!PassesFilter(r, filter) || !OverlapsSphere(r, center, radius)) return;
            found = true;
            if (out) out->push_back(r.collider);
        });
    };
    AabbVisitor<decltype(visit)&> visitor(visit);
    const btVector3 extent(radius + kBroadphaseSlack, radius + kBroadphaseSlack, radius + kBroadphaseSlack);
    m_impl->broadphase.aabbTest(ToBullet(center) - extent, ToBullet(center) + extent, visitor);
    return found;
}

bool PhysicsWorld::RaycastCollider(const ColliderRecord& r, Vector3 origin, Vector3 direction, float maxDistance,
                                   RaycastHit& hit) {
    const Vector3 dir = direction.Normalized();
    if (dir == Vector3::Zero() || !(maxDistance >= 0.f)) return false;
    const float length = std::min(maxDistance, kMaxQueryDistance);
    if (r.world.kind == ShapeKind::Mesh) {
        if (!r.mesh || !RaycastMesh(r, origin, dir, length, hit)) return false;
        hit.collider = Ref<Collider>(r.collider);
        return true;
    }
    ShapeHit h;
    if (!ShapeQueries::Raycast(r.world, origin, dir, length, h)) return false;
    FillHit(hit, r, h);
    return true;
}

// ===== character controllers =====

bool PhysicsWorld::ControllerBlockedBy(const ColliderRecord& self, const ColliderRecord& other) const {
    if (&self == &other || other.shape.isTrigger) return false;
    if (!LayersMeet(LayerOfRecord(self), LayerOfRecord(other))) return false;
    if (IsIgnored(self.id, other.id)) return false;
    const Transform* own = &self.collider->GetTransform();
    for (const Transform* t = &other.collider->GetTransform(); t != nullptr; t = t->Parent())
        if (t == own) return false;
    return true;
}

bool PhysicsWorld::SweepCapsule(const ColliderRecord& self, Vector3 center, float radius, float halfSegment,
                                Vector3 direction, float distance, SweepHit& hit) {
    struct Callback final : btCollisionWorld::ConvexResultCallback {
        Callback(const PhysicsWorld& w, const ColliderRecord& s, Vector3 d) : world(w), self(s), dir(d) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            const PhysicsObjectInfo* info = InfoOf(object);
            if (info == nullptr || object == self.object.get() || info->trigger) return false;
            return info->collider == nullptr || world.ControllerBlockedBy(self, *info->collider);
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
            const PhysicsObjectInfo* info = InfoOf(result.m_hitCollisionObject);
            const int index = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
            ColliderRecord* collider = info ? (info->collider ? info->collider : ColliderAt(*info, index)) : nullptr;
            if (collider == nullptr || !world.ControllerBlockedBy(self, *collider)) return m_closestHitFraction;
            btVector3 n = normalInWorldSpace ? result.m_hitNormalLocal
                                             : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                   result.m_hitNormalLocal;
            const Vector3 normal = FromBullet(n).Normalized();
            if (Vector3::Dot(normal, dir) > -1e-4f) return m_closestHitFraction;  // moving away or along
            if (result.m_hitFraction < m_closestHitFraction) {
                m_closestHitFraction = result.m_hitFraction;
                found.normal = normal;
                found.point = FromBullet(result.m_hitPointLocal);
                found.collider = collider;
            }
            return m_closestHitFraction;
        }
        const PhysicsWorld& world;
        const ColliderRecord& self;
        Vector3 dir;
        SweepHit found;
    };
    if (!(distance > 0.f)) return false;
    btCapsuleShape shape(radius, 2.f * halfSegment);
    Callback callback(*this, self, direction);
    m_impl->dynamics.convexSweepTest(&shape, Pose(center, Quaternion::Identity()),
                                     Pose(center + direction * distance, Quaternion::Identity()), callback, 0);
    if (!callback.hasHit() || callback.found.collider == nullptr) return false;
    hit = callback.found;
    hit.distance = callback.m_closestHitFraction * distance;
    return true;
}

bool PhysicsWorld::Depenetrate(const ColliderRecord& self, Vector3& center, float radius, float halfSegment) {
    struct Callback final : btCollisionWorld::ContactResultCallback {
        Callback(const PhysicsWorld& w, const ColliderRecord& s, const btCollisionObject& p) : world(w), self(s), probe(p) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            const PhysicsObjectInfo* info = InfoOf(object);
            if (info == nullptr || object == self.object.get() || object == &probe || info->trigger) return false;
            return info->collider == nullptr || world.ControllerBlockedBy(self, *info->collider);
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                                 const btCollisionObjectWrapper* w1, int, int index1) override {
            const bool probeFirst = w0->getCollisionObject() == &probe;
            const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
            const PhysicsObjectInfo* info = InfoOf(other);
            ColliderRecord* collider = info ? ColliderAt(*info, probeFirst ? index1 : index0) : nullptr;
            if (collider == nullptr || !world.ControllerBlockedBy(self, *collider)) return 0;
            const float depth = -cp.getDistance();
            if (depth > deepest) {
                deepest = depth;
                // m_normalWorldOnB points from the second object towards the first.
                push = FromBullet(cp.m_normalWorldOnB) * (probeFirst ? 1.f : -1.f);
            }
            return 0;
        }
        const PhysicsWorld& world;
        const ColliderRecord& self;
        const btCollisionObject& probe;
        float deepest = 1e-4f;
        Vector3 push;
    };
    btCapsuleShape shape(radius, 2.f * halfSegment);
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    bool moved = false;
    for (int iteration = 0; iteration < 4; ++iteration) {
        probe.setWorldTransform(Pose(center, Quaternion::Identity()));
        Callback callback(*this, self, probe);
        m_impl->dynamics.contactTest(&probe, callback);
        if (callback.push == Vector3::Zero()) break;
        center += callback.push.Normalized() * (callback.deepest + 1e-3f);
        moved = true;
    }
    return moved;
}

void PhysicsWorld::PlaceController(ColliderRecord& r) {
    r.matrix = r.collider->GetTransform().LocalToWorldMatrix();
    r.matrixChanges = r.collider->GetTransform().ChangeCount();
    PlaceOwnObject(r);
}

}  // namespace engine

#pragma once
// The physics world of the running Runtime: the Bullet dynamics world, the records of the
// registered colliders, bodies and joints, contact tracking and the queries. Engine-internal: the
// physics components and Physics call it; game code uses those.
//
// Life: made by the first registration (PhysicsWorld::Acquire), hooked into the Runtime's physics
// step, and deleted when its last component leaves (so it never outlives its Runtime, whose end
// destroys every scene). Deletion waits while a step or a controller move is under way.
//
// Records hold raw pointers to their components: a component always unregisters (OnDisable, or
// its destructor) before it goes, and events re-check every target through Ref before a call.
// Bullet types appear here only as pointers to forward-declared classes.

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeQueries.h"

class btVector3;
class btQuaternion;
class btCollisionObject;
class btCollisionShape;
class btCompoundShape;
class btRigidBody;
class btTypedConstraint;
class btDefaultCollisionConfiguration;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;

namespace engine {

class CharacterController;
class CharacterJoint;
class Component;
class Runtime;
class SceneObject;
class Transform;
struct BodyRecord;
struct ColliderRecord;
struct JointRecord;
struct MeshShapeCache;

btVector3 ToBullet(const Vector3& v);
Vector3 FromBullet(const btVector3& v);
btQuaternion ToBullet(const Quaternion& q);
Quaternion FromBullet(const btQuaternion& q);

// What a Bullet collision object stands for (its user pointer).
struct PhysicsObjectInfo {
    ColliderRecord* collider = nullptr;  // the object of this one collider (null: a body's compound)
    BodyRecord* body = nullptr;          // the body this object is or moves with
    bool trigger = false;                // contacts pass through
    bool mover = false;                  // rigid body or character controller: may meet triggers
    bool dynamic = false;                // non-kinematic rigid body: may meet solid colliders
};

struct ColliderRecord {
    ColliderRecord();
    ~ColliderRecord();

    Collider* collider = nullptr;
    const Transform* transform = nullptr;       // the collider's, kept at hand for the step's sync
    CharacterController* controller = nullptr;  // set when the collider is one
    int id = 0;                // the collider's instance id
    uint32_t serial = 0;       // registration number; a re-registered collider gets a new one
    size_t slot = 0;           // index in the world's collider list
    ColliderShape shape;       // as built
    Vector3 scale;             // the Transform's lossy scale as built
    Matrix4x4 matrix;          // the Transform's world matrix as last synced
    uint32_t matrixChanges = 0;  // the Transform's ChangeCount() when `matrix` was read
    uint32_t scaleChanges = 0;   // a body's collider: the ChangeCount() when its scale was last compared
    WorldShape world;          // where the shape is now (box, sphere, capsule), for the queries
    Vector3 localHalfSegment;  // capsule: half the inner segment, along its axis in the shape's frame
    Vector3 meshScale = Vector3::One();   // mesh: lossy scale applied to the triangles
    std::unique_ptr<btCollisionShape> btShape;  // null: nothing to collide with (an empty mesh)
    std::shared_ptr<MeshShapeCache> mesh;        // mesh: the triangle tree
    BodyRecord* body = nullptr;  // the body it moves with, null when static or a controller
    int childIndex = -1;         // place in the body's compound; -1: an object of its own
    Vector3 pivotPosition;       // pose relative to the body object's pivot, fixed when attached
    Quaternion pivotRotation;
    Vector3 bodyPosition;        // pose relative to the body's frame (its centre of mass)
    Quaternion bodyRotation;
    std::unique_ptr<btCollisionObject> object;  // its own object (static, trigger of a body, controller)
    PhysicsObjectInfo info;

    // A controller's latest contact tests in its depenetration passes, each with the inputs it was
    // run on and the overlap it found. A test on the same inputs, to the bit, gives the same
    // answer, so a controller standing where it stood before is not tested again.
    struct PairTest {
        const btCollisionObject* object = nullptr;  // null: empty
        const btCollisionShape* shape = nullptr;
        uint64_t shapeBuilds = 0;  // the world's count of shapes built, objects and bodies made or removed
        float probe[5] = {};       // capsule centre x, y, z, radius, half segment
        float pose[12] = {};       // the object's world transform: basis rows, then origin
        bool touched = false;      // an overlap passed the filter; then its depth (metres) and push
        float depth = 0.f;
        Vector3 normal;
    };
    static constexpr size_t kPairTests = 2;
    PairTest pairTests[kPairTests];
    size_t nextPairTest = 0;  // the entry the next new test replaces
    // Likewise its latest sweeps against single convex shapes, with the result Bullet reported.
    struct SweepTest {
        const btCollisionObject* object = nullptr;  // null: empty
        const btCollisionShape* shape = nullptr;
        uint64_t shapeBuilds = 0;
        // Capsule centre x, y, z, direction x, y, z, distance, radius, half segment, and the nearest
        // hit fraction before the test (the test reports only nearer hits).
        float sweep[10] = {};
        float pose[12] = {};
        bool reported = false;  // a result was reported; then what it was
        bool normalInWorldSpace = false;
        float fraction = 0.f;
        float normal[3] = {}, point[3] = {};
    };
    static constexpr size_t kSweepTests = 4;
    SweepTest sweepTests[kSweepTests];
    size_t nextSweepTest = 0;
};

struct BodyRecord {
    BodyRecord();
    ~BodyRecord();

    Rigidbody* rigidbody = nullptr;
    int id = 0;
    uint32_t serial = 0;
    size_t slot = 0;
    int depth = 0;                       // ancestors of its object, for parent-first write-back
    std::unique_ptr<btCompoundShape> compound;  // the body's shape, unless it has a single collider
    std::unique_ptr<btRigidBody> body;
    PhysicsObjectInfo info;
    std::vector<ColliderRecord*> children;  // solid colliders, in compound order
    // Colliders with objects of their own that follow the body: triggers and meshes.
    std::vector<ColliderRecord*> followers;
    std::vector<JointRecord*> joints;       // joints using this body on either side
    Vector3 centerOfMass;        // from the object's pivot, in its rotated frame, metres
    // Settings as applied, compared each step with the component's fields.
    float mass = 1.f, drag = 0.f, angularDrag = 0.f, sleepThreshold = 0.f;
    bool useGravity = true, kinematic = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    CollisionDetectionMode detection = CollisionDetectionMode::Discrete;
    int solverIterations = 6;
    // The Transform's pose as last written or read, to tell game-code moves (teleports) apart.
    Vector3 transformPosition;
    Quaternion transformRotation;
    bool hasMovePosition = false, hasMoveRotation = false;
    Vector3 movePosition;
    Quaternion moveRotation;
    Vector3 velocityBeforeStep;  // for the relative velocity of contacts
    bool inWorld = false;        // the Bullet body is in the dynamics world
};

struct JointRecord {
    JointRecord();
    ~JointRecord();

    CharacterJoint* joint = nullptr;
    size_t slot = 0;
    std::unique_ptr<btTypedConstraint> constraint;  // null while waiting for its bodies
    BodyRecord* a = nullptr;
    BodyRecord* b = nullptr;
    // Settings as built.
    Ref<Rigidbody> connected;
    Vector3 anchor, axis, swingAxis;
    float lowTwist = 0.f, highTwist = 0.f, swing1 = 0.f, swing2 = 0.f;
    bool enableCollision = false;
};

// A character controller's capsule sweep result.
struct SweepHit {
    float distance = 0.f;  // along the sweep direction, metres
    Vector3 point;
    Vector3 normal;        // from the surface towards the capsule
    ColliderRecord* collider = nullptr;
};

class PhysicsWorld {
public:
    static PhysicsWorld* Current();
    static PhysicsWorld& Acquire();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // ----- registration (the components call these) -----
    void AddCollider(Collider& collider);
    // `notify`: send the Exit calls of the pairs it was part of (not from a destructor).
    void RemoveCollider(Collider& collider, bool notify);
    // The collider's shape fields changed: rebuild now.
    void ColliderChanged(Collider& collider);
    void AddBody(Rigidbody& rigidbody);
    void RemoveBody(Rigidbody& rigidbody);
    void BodyChanged(Rigidbody& rigidbody);
    void AddJoint(CharacterJoint& joint);
    void RemoveJoint(CharacterJoint& joint);
    void JointChanged(CharacterJoint& joint);

    // ----- queries -----
    struct Filter {
        std::uint32_t layerMask = Physics::kAllLayers;
        bool triggers = true;
    };
    // Nearest hit into `nearest` and/or every collider's hit appended to `all`.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, Filter filter, RaycastHit* nearest,
                 std::vector<RaycastHit>* all);
    bool SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance, Filter filter,
                    RaycastHit* nearest, std::vector<RaycastHit>* all);
    // Appends to `out` when given; returns whether anything overlaps (stops at the first without `out`).
    bool OverlapSphere(Vector3 center, float radius, Filter filter, std::vector<Collider*>* out);
    bool RaycastCollider(const ColliderRecord& record, Vector3 origin, Vector3 direction, float maxDistance,
                         RaycastHit& hit);

    void IgnoreCollision(const Collider& a, const Collider& b, bool ignore);
    bool IsIgnored(int idA, int idB) const;
    void SyncTransforms();

    // ----- character controllers -----
    // The first solid collider met by an upright capsule (segment half length halfSegment, radius)
    // moving from `center` along the unit `direction` for `distance`; contacts the capsule moves
    // away from are not reported.
    bool SweepCapsule(ColliderRecord& self, Vector3 center, float radius, float halfSegment, Vector3 direction,
                      float distance, SweepHit& hit);
    // Pushes the capsule out of the solid colliders it overlaps; true when it moved.
    bool Depenetrate(ColliderRecord& self, Vector3& center, float radius, float halfSegment);
    // A controller's move: while it lasts, its sweeps and depenetration passes within `reach`
    // (metres) of the capsule at `center` read the broadphase once, as gathered at its start (with
    // some room around it). The gathering is kept for the same controller's next moves while they
    // stay within it and nothing but that controller enters, leaves or moves in the broadphase:
    // moving one leaf keeps the walk's order of every other leaf, and a controller's queries never
    // meet its own. Anything else entering, leaving or moving there ends it (the queries then read
    // the broadphase themselves), and so does the physics step.
    class MoveScope {
    public:
        MoveScope(PhysicsWorld& world, const ColliderRecord& self, Vector3 center, float radius, float halfSegment,
                  float reach);
        ~MoveScope();
        MoveScope(const MoveScope&) = delete;
        MoveScope& operator=(const MoveScope&) = delete;

    private:
        PhysicsWorld& m_world;
    };
    // Places the controller's capsule object after a move.
    void PlaceController(ColliderRecord& record);
    // Whether a controller's move may be stopped by this collider.
    bool ControllerBlockedBy(const ColliderRecord& self, const ColliderRecord& other) const;

    // Calls an entry point on the components of an object, guarded; reuses its scratch storage.
    template <class F>
    void Deliver(SceneObject& object, const char* entry, F&& call);

    // A step, a move or a delivery is under way: deletion waits for it.
    class Busy {
    public:
        explicit Busy(PhysicsWorld& world);
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        PhysicsWorld& m_world;
    };

    // The physics step (the Runtime's hook calls it).
    void Step(float dt);

    int ColliderCount() const { return static_cast<int>(m_colliders.size()); }
    int BodyCount() const { return static_cast<int>(m_bodies.size()); }

private:
    PhysicsWorld();
    // Bullet objects and per-step scratch, defined with the world.
    struct Impl;
    struct RawContact;
    struct ActivePair;
    struct PairEvent;
    enum class EventKind : uint8_t;

    void Release();  // a user left: delete when none remain and nothing is under way
    void BuildColliderShape(ColliderRecord& record);
    void AttachCollider(ColliderRecord& record);
    void DetachCollider(ColliderRecord& record);
    void AddOwnObject(ColliderRecord& record);
    void RemoveOwnObject(ColliderRecord& record);
    void PlaceOwnObject(ColliderRecord& record);
    void UpdateWorldShape(ColliderRecord& record);
    void UpdateWorldShapes(BodyRecord& body);
    void WakeAround(const btCollisionObject& object);
    bool AnyBodyAsleep() const;
    void SyncCollider(ColliderRecord& record, bool includeBodies);
    BodyRecord* NearestBody(const Collider& collider, const Rigidbody* excluded) const;
    void DropIgnores(int id);

    void AddBodyToDynamics(BodyRecord& body);
    void RemoveBodyFromDynamics(BodyRecord& body);
    void RebuildBody(BodyRecord& body);
    void ApplyBodySettings(BodyRecord& body, bool force);
    bool BodySettingsChanged(const BodyRecord& body) const;
    void RefreshSolverIterations();
    void PlaceBodyFromTransform(BodyRecord& body, Vector3 position, Quaternion rotation, bool teleport);
    void SyncBody(BodyRecord& body);
    void WriteBack();

    void BuildJoint(JointRecord& joint);
    void DropJoint(JointRecord& joint);
    void BuildPendingJoints();
    bool JointSettingsChanged(const JointRecord& joint) const;

    // Visits the broadphase proxies a ray (grown by a radius) may meet before `reach`, nearest
    // first; `reach` may shrink meanwhile.
    // The objects whose broadphase leaves meet the box lo-hi into m_impl->candidates, in the order
    // Bullet's own box and ray tests visit them; from the move's gathering when it holds the box.
    void GatherCandidates(const ColliderRecord& self, const btVector3& lo, const btVector3& hi);
    void BeginMove(const ColliderRecord& self, Vector3 center, float radius, float halfSegment, float reach);
    void EndMove();
    // A placement of `placed`'s own object: ends the move's gathering unless it is the gathering's
    // controller (whose queries skip its own leaf, the one the placement changes).
    void EndMoveUnlessOwner(const ColliderRecord& placed);

    template <class F>
    void TraverseBroadphase(Vector3 origin, Vector3 direction, float grow, const float& reach, F&& visit);

    void GatherContacts();
    void DispatchEvents();
    void DeliverPairEvent(const PairEvent& event);

    std::unique_ptr<Impl> m_impl;
    std::vector<ColliderRecord*> m_colliders;
    std::vector<BodyRecord*> m_bodies;  // parent-first when m_bodiesSorted
    std::vector<JointRecord*> m_joints;
    bool m_bodiesSorted = true;
    std::unordered_set<uint64_t> m_ignored;  // pairs of collider ids
    uint32_t m_nextSerial = 1;
    uint64_t m_shapeBuilds = 0;  // shapes built, objects and bodies made or removed: ends the controllers' memos
    int m_users = 0;
    int m_busy = 0;
    Runtime* m_runtime = nullptr;
    EventToken m_stepToken;
    float m_dampingStep = 0.f;  // the step the bodies' damping was computed for
    bool m_asleepKnown = false;  // m_anyAsleep holds for the collider sync under way
    bool m_anyAsleep = false;
    Vector3 m_gravity;
    // Scratch for Deliver, one list per nesting level.
    std::vector<std::vector<Ref<Component>>> m_deliverScratch;
    int m_deliverDepth = 0;
};

}  // namespace engine

#include "engine/core/FaultBoundary.h"
#include "engine/core/SceneObject.h"

namespace engine {

template <class F>
void PhysicsWorld::Deliver(SceneObject& object, const char* entry, F&& call) {
    if (m_deliverDepth >= static_cast<int>(m_deliverScratch.size())) m_deliverScratch.emplace_back();
    std::vector<Ref<Component>>& list = m_deliverScratch[static_cast<size_t>(m_deliverDepth)];
    ++m_deliverDepth;
    list.clear();
    const Component* transform = &object.GetTransform();
    for (const auto& component : object.Components())
        if (component.get() != transform) list.emplace_back(*component);
    // The list may grow in a nested delivery (a deeper level): index, do not iterate.
    for (size_t i = 0; i < m_deliverScratch[static_cast<size_t>(m_deliverDepth - 1)].size(); ++i) {
        Component* c = m_deliverScratch[static_cast<size_t>(m_deliverDepth - 1)][i].Get();
        if (c == nullptr || !c->IsAwake() || c->IsDestroyRequested()) continue;
        Guarded(c, entry, [&] { call(*c); });
    }
    --m_deliverDepth;
}

}  // namespace engine

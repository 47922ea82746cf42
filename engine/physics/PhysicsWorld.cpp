/*
 * Mirrors colliders, rigidbodies and character joints in one Bullet world and carries poses both
 * ways. A collider without a body gets a collision object of its own; solid ones under a Rigidbody
 * merge into that body's shape, while triggers and meshes follow it as separate objects. The sync
 * methods pull in changed fields and Transforms, and WriteBack hands simulated poses back.
 * Changing a body's shape takes it out of the world, which drops its joints, so they are built
 * again once it is back. The world lives in a single slot and goes when its last user leaves and
 * no Busy guard is held.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/PhysicsWorldParts.h"

namespace engine {

btVector3 ToBullet(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
Vector3 FromBullet(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
btQuaternion ToBullet(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
Quaternion FromBullet(const btQuaternion& q) { return Quaternion(q.x(), q.y(), q.z(), q.w()); }

// Defined here, where PhysicsWorldParts.h is included, because destroying a unique_ptr member
// needs the full type it points to.
ColliderRecord::ColliderRecord() = default;
ColliderRecord::~ColliderRecord() = default;
BodyRecord::BodyRecord() = default;
BodyRecord::~BodyRecord() = default;
JointRecord::JointRecord() = default;
JointRecord::~JointRecord() = default;

using namespace physics_world;

namespace {

// A function-local static, so the slot is constructed on the first call, whichever code makes it.
std::unique_ptr<PhysicsWorld>& WorldSlot() {
    static std::unique_ptr<PhysicsWorld> slot;
    return slot;
}

}  // namespace

PhysicsWorld* PhysicsWorld::Current() { return WorldSlot().get(); }

// Creates the world when the slot is empty, also after an earlier one was deleted. It counts no
// user: AddCollider, AddBody and AddJoint do that, and their Remove counterparts undo it.
PhysicsWorld& PhysicsWorld::Acquire() {
    if (!WorldSlot()) WorldSlot().reset(new PhysicsWorld());
    return *WorldSlot();
}

PhysicsWorld::PhysicsWorld() : m_impl(std::make_unique<Impl>(*this)) {
    // These callbacks are Bullet globals, not members of this world, so they hold for every Bullet
    // world in the process.
    gCalculateCombinedFrictionCallback = &CombinedFriction;
    gCalculateCombinedRestitutionCallback = &CombinedRestitution;
    // Bodies at rest fall asleep after this long (seconds).
    gDeactivationTime = btScalar(0.5);
    // Bullet now refreshes the bounds of active objects only. Code that moves an object by hand
    // must therefore update its bounds itself, as PlaceOwnObject and PlaceBodyFromTransform do.
    m_impl->dynamics.setForceUpdateAllAabbs(false);
    // The count for a world without bodies; RefreshSolverIterations replaces it as bodies come and
    // go.
    m_impl->dynamics.getSolverInfo().m_numIterations = 6;
    const auto& g = ProjectSettings::Current().Physics().gravity;
    m_gravity = Vector3(g[0], g[1], g[2]);
    m_impl->dynamics.setGravity(ToBullet(m_gravity));
    m_dampingStep = Time::FixedDeltaTime();
    // Without a Runtime no hook is added, and the destructor then has none to remove.
    if (Runtime* runtime = Runtime::Current()) {
        m_runtime = runtime;
        m_stepToken = runtime->PhysicsStepHooks().Add([this] { Step(Time::FixedDeltaTime()); });
    }
}

PhysicsWorld::~PhysicsWorld() {
    // The hook is removed only if the runtime that took it is still the current one; the stored
    // pointer is compared, not followed, until that is known.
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

// While a guard is alive the world is not deleted, even if its last user leaves. RemoveCollider
// relies on this to deliver its Exit calls after giving up its own count.
PhysicsWorld::Busy::Busy(PhysicsWorld& world) : m_world(world) { ++m_world.m_busy; }

PhysicsWorld::Busy::~Busy() {
    // The slot is compared as well: unique_ptr::reset empties it before deleting, so a guard that
    // ends during the world's destruction does not delete it a second time.
    if (--m_world.m_busy == 0 && m_world.m_users == 0 && WorldSlot().get() == &m_world) WorldSlot().reset();
}

void PhysicsWorld::Release() {
    --m_users;
    if (m_users == 0 && m_busy == 0) WorldSlot().reset();  // deletes this: nothing may follow
}

// ===== colliders =====

void PhysicsWorld::BuildColliderShape(ColliderRecord& r) {
    // Takes a snapshot of the shape, scale and matrix with the change count they belong to;
    // SyncCollider later compares against these. The record must be detached before a rebuild,
    // because the old Bullet shape is freed here and an object or compound could still point at
    // it.
    Collider& collider = *r.collider;
    const Transform& t = collider.GetTransform();
    ++m_shapeBuilds;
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
            // A direction outside 0..2 counts as 1, the y axis.
            const int axis = r.shape.direction >= 0 && r.shape.direction <= 2 ? r.shape.direction : 1;
            // Bullet measures a capsule between the centres of its end spheres. A half segment of
            // 0.5 with radius 0.5 gives a segment of 1 and a total length of 2.
            const float segment = 2.f * r.localHalfSegment[axis];
            if (axis == 0) r.btShape = std::make_unique<btCapsuleShapeX>(w.radius, segment);
            else if (axis == 1) r.btShape = std::make_unique<btCapsuleShape>(w.radius, segment);
            else r.btShape = std::make_unique<btCapsuleShapeZ>(w.radius, segment);
            break;
        }
        case ColliderShapeKind::Mesh: {
            auto* meshCollider = dynamic_cast<MeshCollider*>(&collider);
            const std::shared_ptr<const PhysicsMesh> mesh = meshCollider ? meshCollider->Mesh() : nullptr;
            // A missing or empty mesh leaves btShape null. The record still exists, but
            // AddOwnObject then makes no collision object for it.
            if (!mesh || mesh->TriangleCount() == 0) break;
            std::shared_ptr<MeshShapeCache> cache = meshCollider->ShapeCache();
            // The costly part, the bounding volume tree, is kept on the MeshCollider and reused
            // until it names another mesh. Scale is left out of the cache and applied by the
            // wrapper shape below, so a change of scale does not rebuild the tree.
            if (!cache || cache->mesh != mesh) {
                cache = std::make_shared<MeshShapeCache>();
                // Bullet reads the vertices and indices in place through the pointers below. The
                // cache holds the mesh so that those arrays outlive the shape.
                cache->mesh = mesh;
                btIndexedMesh part;
                part.m_numTriangles = mesh->TriangleCount();
                part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh->indices.data());
                // The strides and types describe the arrays as they lie in memory: three ints to a
                // triangle and one Vector3 of floats to a vertex. They must follow any change to
                // PhysicsMesh's element types.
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
            // The record shares the cache, because the scaled shape below only points at
            // cache->shape.
            r.mesh = cache;
            // Bullet divides by this scale when it queries the tree, so a flat axis must not be
            // zero: (2, 0, 1) becomes (2, 1e-6, 1).
            r.meshScale = Vector3::Max(scale, Vector3(1e-6f, 1e-6f, 1e-6f));
            r.btShape = std::make_unique<btScaledBvhTriangleMeshShape>(cache->shape.get(), ToBullet(r.meshScale));
            break;
        }
    }
    r.info.trigger = r.shape.isTrigger;
}

// Recomputes the pose of the shape used for queries. The source depends on how the collider is
// held: its own object, a place in a body's compound, or, with neither, the Transform data. In the
// compound case the offset is relative to the centre of mass, because that is where Bullet puts a
// body's origin.
void PhysicsWorld::UpdateWorldShape(ColliderRecord& r) {
    Vector3 position;
    Quaternion rotation;
    if (r.object) {
        const btTransform& x = r.object->getWorldTransform();
        position = FromBullet(x.getOrigin());
        // A controller's object is placed unturned (PlaceOwnObject), and the identity basis gives
        // back the identity quaternion to the bit: it is not worked out again.
        rotation = r.controller ? Quaternion::Identity() : FromBullet(x.getRotation());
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
    // A capsule keeps both end centres: position (0, 1, 0) with a turned half segment of (0, 0.5,
    // 0) gives (0, 0.5, 0) and (0, 1.5, 0). For other kinds both ends are the position itself.
    if (r.world.kind == ShapeKind::Capsule) {
        const Vector3 half = rotation * r.localHalfSegment;
        r.world.segmentA = position - half;
        r.world.segmentB = position + half;
    } else {
        r.world.segmentA = r.world.segmentB = position;
    }
}

void PhysicsWorld::UpdateWorldShapes(BodyRecord& body) {
    // Children are part of the body's Bullet shape, so only their query shapes need updating.
    // Followers own separate objects, which have to be moved along.
    for (ColliderRecord* child : body.children) UpdateWorldShape(*child);
    for (ColliderRecord* follower : body.followers) PlaceOwnObject(*follower);
}

// The pose of a collider's own object: from its body, else from its Transform.
void PhysicsWorld::PlaceOwnObject(ColliderRecord& r) {
    EndMoveUnlessOwner(r);
    if (!r.object) {
        UpdateWorldShape(r);
        return;
    }
    btTransform x;
    if (r.body != nullptr) {
        const btTransform& b = r.body->body->getWorldTransform();
        x = b * Pose(r.bodyPosition, r.bodyRotation);
    } else {
        const Vector3 position = r.matrix.MultiplyPoint3x4(r.shape.center);
        x = r.controller ? UprightPose(position) : Pose(position, r.collider->GetTransform().Rotation());
    }
    r.object->setWorldTransform(x);
    // Bullet derives a kinematic object's velocity from the gap between these two poses. Setting
    // both makes the placement a jump with no speed.
    r.object->setInterpolationWorldTransform(x);
    // There is no broadphase handle on the first placement: AddOwnObject places the object before
    // adding it, so that it enters the world with the right bounds.
    if (r.object->getBroadphaseHandle()) m_impl->dynamics.PlaceAabb(r.object.get());
    UpdateWorldShape(r);
}

void PhysicsWorld::AddOwnObject(ColliderRecord& r) {
    EndMove();
    ++m_shapeBuilds;
    // Nothing to collide with, but the query shape still gets its pose.
    if (!r.btShape) {
        UpdateWorldShape(r);
        return;
    }
    const bool moving = IsMover(r);
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(r.btShape.get());
    int flags = moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    // The flag keeps a trigger's overlaps detectable without pushing anything.
    if (r.shape.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    object->setFriction(std::max(0.f, Finite(r.shape.surface.friction, 0.6f)));
    object->setRestitution(Mathf::Clamp01(Finite(r.shape.surface.bounciness, 0.f)));
    r.info = PhysicsObjectInfo{&r, r.body, r.shape.isTrigger, moving, false};
    // Leads from a Bullet object back to its record. The pointer aims into the record itself, so a
    // record must stay at one address; the lists hold pointers to heap records for that reason.
    object->setUserPointer(&r.info);
    r.object = std::move(object);
    // A mover must not fall asleep. A fixed object starts out asleep, which spares it Bullet's
    // update of active bounds.
    r.object->setActivationState(moving ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    PlaceOwnObject(r);
    m_impl->dynamics.addCollisionObject(r.object.get());
    WakeAround(*r.object);
}

void PhysicsWorld::RemoveOwnObject(ColliderRecord& r) {
    EndMove();
    ++m_shapeBuilds;
    if (!r.object) return;
    // Must come before the removal, which destroys the broadphase bounds that WakeAround reads.
    // The shape stays in the record, so AddOwnObject can be called again without a rebuild.
    WakeAround(*r.object);
    m_impl->dynamics.removeCollisionObject(r.object.get());
    r.object.reset();
}

// Wakes the sleeping bodies whose bounds touch the object's, after something they may rest on
// moved or went away.
void PhysicsWorld::WakeAround(const btCollisionObject& object) {
    if (object.getBroadphaseHandle() == nullptr || !AnyBodyAsleep()) return;
    // The bounds grow by 0.05 on each side, so that a body resting with a small gap is still
    // found.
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
    // Uses the stored answer while m_asleepKnown is set, and otherwise looks through the bodies.
    // Kinematic bodies do not count, since they are kept awake.
    if (m_asleepKnown) return m_anyAsleep;
    for (const BodyRecord* b : m_bodies)
        if (!b->kinematic && b->inWorld && !b->body->isActive()) return true;
    return false;
}

BodyRecord* PhysicsWorld::NearestBody(const Collider& collider, const Rigidbody* excluded) const {
    // The search starts at the collider's own object and stops at the first Rigidbody. If that one
    // has no record yet, the result is null rather than a body further up; AddBody adopts the
    // collider once the record exists.
    for (const Transform* t = &collider.GetTransform(); t != nullptr; t = t->Parent()) {
        if (Rigidbody* rb = t->Owner().GetComponent<Rigidbody>()) {
            if (rb == excluded) return nullptr;
            return rb->PhysicsRecord();
        }
    }
    return nullptr;
}

void PhysicsWorld::AttachCollider(ColliderRecord& r) {
    // Expects a freshly built, detached record. A controller stands alone even when its object
    // sits below a Rigidbody.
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
    // The pivot pose does not depend on the centre of mass, so it survives every rebuild, while
    // bodyPosition is derived from it: pivot (0, 1, 0) with centre of mass (0, 0.25, 0) gives (0,
    // 0.75, 0).
    r.pivotPosition = inverse * (r.matrix.MultiplyPoint3x4(r.shape.center) - bt.Position());
    r.pivotRotation = inverse * r.collider->GetTransform().Rotation();
    r.bodyPosition = r.pivotPosition - body->centerOfMass;
    r.bodyRotation = r.pivotRotation;
    // These take no part in the body's mass or solid shape. They follow with objects of their own,
    // placed with the current centre of mass, and no rebuild is needed.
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
    // Sets the childIndex and works out bodyPosition again for all members, since the new child
    // shifts the centre of mass.
    RebuildBody(*body);
}

void PhysicsWorld::DetachCollider(ColliderRecord& r) {
    BodyRecord* body = r.body;
    if (body == nullptr) {
        RemoveOwnObject(r);
        return;
    }
    r.body = nullptr;
    // A childIndex of 0 or more marks a member of the compound; followers keep -1.
    if (r.childIndex >= 0) {
        std::erase(body->children, &r);
        r.childIndex = -1;
        // Replaces the compound that still points at this record's shape. It must happen before
        // the caller frees or rebuilds that shape.
        RebuildBody(*body);
    } else {
        std::erase(body->followers, &r);
        RemoveOwnObject(r);
    }
}

void PhysicsWorld::AddCollider(Collider& collider) {
    // Adding a collider twice has no effect, so the user count stays right.
    if (collider.PhysicsRecord() != nullptr) return;
    auto* r = new ColliderRecord();
    r->collider = &collider;
    r->transform = &collider.GetTransform();
    r->controller = dynamic_cast<CharacterController*>(&collider);
    r->id = collider.InstanceId();
    r->serial = m_nextSerial++;
    // The record's own index in m_colliders, which lets RemoveCollider take it out without a
    // search.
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
    // Keeps the world alive to the end of this method, although the user count may reach zero
    // before the Exit calls are made. The guard's destructor then deletes the world.
    Busy busy(*this);
    // Pairs it was part of end now; their Exit calls go out once it has left the world.
    std::vector<PairEvent> exits;
    auto& pairs = m_impl->pairs;
    for (const ActivePair& p : pairs) {
        // With notify false the pairs are still erased below, but no Exit call is made.
        if (!notify || (p.idA != r->id && p.idB != r->id)) continue;
        PairEvent e;
        e.kind = EventKind::Exit;
        e.pair = p;
        // The other collider may be gone already or have no record; its velocity then counts as
        // zero. Velocities are read here because detaching takes away the body they may come from.
        const Collider* other = p.idA == r->id ? p.b.Get() : p.a.Get();
        const ColliderRecord* otherRecord = other ? other->PhysicsRecord() : nullptr;
        e.velocityA = p.idA == r->id ? VelocityOf(*r) : (otherRecord ? VelocityOf(*otherRecord) : Vector3::Zero());
        e.velocityB = p.idB == r->id ? VelocityOf(*r) : (otherRecord ? VelocityOf(*otherRecord) : Vector3::Zero());
        exits.push_back(std::move(e));
    }
    std::erase_if(pairs, [id = r->id](const ActivePair& p) { return p.idA == id || p.idB == id; });
    DropIgnores(r->id);
    EndMove();  // the record goes: no gathering may name it
    DetachCollider(*r);
    collider.SetPhysicsRecord(nullptr);
    // The last record fills the gap: removing slot 2 of five moves the record from slot 4 to slot
    // 2. If the record is itself the last, it is written over itself and then popped.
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
    // The order is fixed: detach while the old shape exists, build the new one, then attach it to
    // whichever body is now nearest. The record and its id stay, so active pairs and ignored pairs
    // are kept.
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
            // Scale is baked into the Bullet shape, so a new scale needs a rebuild, while a plain
            // move only needs a new pose.
            if (moved && t.LossyScale() != r.scale) {
                ColliderChanged(*r.collider);
                return;
            }
            // The count rose but the pose is the same; storing the count spares the next sync this
            // comparison.
            if (!moved) r.matrixChanges = t.ChangeCount();
        }
        if (r.collider->Shape() != r.shape) {
            ColliderChanged(*r.collider);
            return;
        }
        if (moved) {
            // Wakes neighbours twice: here at the old bounds, for bodies that lose their support,
            // and after the move at the new bounds, for bodies the collider now touches.
            if (r.object) WakeAround(*r.object);
            r.matrix = t.LocalToWorldMatrix();
            r.matrixChanges = t.ChangeCount();
            PlaceOwnObject(r);
            if (r.object) WakeAround(*r.object);
        }
        return;
    }
    if (!includeBodies) return;
    // The pose relative to the body was fixed on attaching, so a moved Transform is no reason to
    // rebuild here; only the shape fields and the scale are.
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
        // A collider outside the world has nothing to wake, but the ignored pair is stored all the
        // same.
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
    // A key holds one id in each 32-bit half: 0x0000000700000009 is the pair 7 and 9. The casts to
    // int bring negative ids back as well.
    std::erase_if(m_ignored, [id](uint64_t key) {
        return static_cast<int>(key >> 32) == id || static_cast<int>(key & 0xFFFFFFFFu) == id;
    });
}

// ===== bodies =====

void PhysicsWorld::AddBodyToDynamics(BodyRecord& body) {
    // Joints dropped by an earlier removal are not restored here; callers run BuildPendingJoints
    // afterwards.
    EndMove();
    ++m_shapeBuilds;
    m_impl->dynamics.addRigidBody(body.body.get());
    body.inWorld = true;
    // Adding a massless body marks it asleep; a kinematic body must stay awake to move others.
    if (body.kinematic) body.body->forceActivationState(DISABLE_DEACTIVATION);
}

void PhysicsWorld::RemoveBodyFromDynamics(BodyRecord& body) {
    EndMove();
    ++m_shapeBuilds;
    if (!body.inWorld) return;
    // Works on a copy, because DropJoint erases from body.joints. The constraints have to go
    // before the body they refer to.
    for (JointRecord* joint : std::vector<JointRecord*>(body.joints)) DropJoint(*joint);
    WakeAround(*body.body);
    m_impl->dynamics.removeRigidBody(body.body.get());
    body.inWorld = false;
}

void PhysicsWorld::ApplyBodySettings(BodyRecord& body, bool force) {
    const Rigidbody& rb = *body.rigidbody;
    // The floor keeps a dynamic body's mass above zero, which Bullet would take to mean a static
    // body.
    const float mass = std::max(Finite(rb.m_Mass, 1.f), 1e-7f);
    const float drag = std::max(Finite(rb.m_Drag, 0.f), 0.f);
    const float angularDrag = std::max(Finite(rb.m_AngularDrag, 0.f), 0.f);
    const float sleep = std::max(Finite(rb.m_SleepThreshold, 0.005f), 0.f);
    const bool kinematic = rb.m_IsKinematic;
    const bool kinematicChanged = force || kinematic != body.kinematic;
    // Bullet sorts a body into its groups by its flags at the moment it is added, so a switch
    // between kinematic and dynamic needs a removal and a new add. RebuildBody calls this with the
    // body already out and adds it itself.
    const bool readd = body.inWorld && kinematicChanged;
    if (readd) RemoveBodyFromDynamics(body);

    btRigidBody& b = *body.body;
    int flags = b.getCollisionFlags();
    if (kinematic) {
        b.setMassProps(0, btVector3(0, 0, 0));
        // Zero mass makes setMassProps raise the static flag on the body. The flags read earlier
        // are corrected here and written back below, which leaves the body kinematic.
        flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
    } else {
        btVector3 inertia(0, 0, 0);
        // Inertia comes from the current collision shape, so RebuildBody sets the new shape before
        // it calls this.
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
        // With the flag set, Bullet does not give the body the world's gravity when it is added,
        // so the zero gravity set in the other branch lasts.
        b.setFlags(b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        b.setGravity(ToBullet(m_gravity));
    } else {
        b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        b.setGravity(btVector3(0, 0, 0));
    }
    b.setDamping(DampingFor(drag, m_dampingStep), DampingFor(angularDrag, m_dampingStep));
    // The threshold is energy per unit of mass, v * v / 2, turned into a speed: 0.005 gives
    // sqrt(0.01) = 0.1.
    const float sleepSpeed = std::sqrt(2.f * sleep);
    b.setSleepingThresholds(sleepSpeed, sleepSpeed);
    const RigidbodyConstraints c = rb.m_Constraints;
    // A factor of 0 cancels forces and impulses along or about that axis; 1 lets them through.
    auto free = [c](RigidbodyConstraints flag) { return HasConstraint(c, flag) ? btScalar(0) : btScalar(1); };
    b.setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX), free(RigidbodyConstraints::FreezePositionY),
                                free(RigidbodyConstraints::FreezePositionZ)));
    b.setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX), free(RigidbodyConstraints::FreezeRotationY),
                                 free(RigidbodyConstraints::FreezeRotationZ)));
    if (rb.m_CollisionDetection != CollisionDetectionMode::Discrete && !body.children.empty()) {
        btVector3 lo, hi;
        body.body->getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 half = (hi - lo) * btScalar(0.5);
        // Continuous detection is scaled to the thinnest side. A smallest half extent of 0.1, if
        // above kMinDimension, starts the sweep at 0.05 of motion in a step, with a sphere of
        // radius 0.08 that still fits inside the shape.
        const float smallest = std::max(static_cast<float>(half[half.minAxis()]), kMinDimension);
        b.setCcdMotionThreshold(smallest * 0.5f);
        b.setCcdSweptSphereRadius(smallest * 0.8f);
    } else {
        b.setCcdMotionThreshold(0);
        b.setCcdSweptSphereRadius(0);
    }
    // The Bullet body holds one friction and one restitution, so the first solid collider's
    // surface is used; a body without any takes the defaults.
    const PhysicsSurface material = body.children.empty() ? PhysicsSurface{} : body.children.front()->shape.surface;
    b.setFriction(std::max(0.f, Finite(material.friction, 0.6f)));
    b.setRestitution(Mathf::Clamp01(Finite(material.bounciness, 0.f)));

    body.info.dynamic = !kinematic;
    // Stores the raw fields, not the limited values used above. With a mass of -1, storing the
    // limited 1e-7 would make BodySettingsChanged report a difference at every sync.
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
    // The list must match the copies made at the end of ApplyBodySettings. A field compared here
    // but not copied there would be applied again at each sync.
    const Rigidbody& rb = *body.rigidbody;
    return rb.m_Mass != body.mass || rb.m_Drag != body.drag || rb.m_AngularDrag != body.angularDrag ||
           rb.m_SleepThreshold != body.sleepThreshold || rb.m_UseGravity != body.useGravity ||
           rb.m_IsKinematic != body.kinematic || rb.m_Constraints != body.constraints ||
           rb.m_CollisionDetection != body.detection || rb.m_SolverIterations != body.solverIterations;
}

void PhysicsWorld::RefreshSolverIterations() {
    // Bullet has one iteration count for the whole world, so the highest request wins: bodies
    // asking for 4 and 10 run at 10. The result stays within 1..255.
    int iterations = 1;
    for (const BodyRecord* b : m_bodies) iterations = std::max(iterations, b->solverIterations);
    if (m_bodies.empty()) iterations = 6;
    m_impl->dynamics.getSolverInfo().m_numIterations = std::min(iterations, 255);
}

// Rebuilds a body's compound from its solid colliders and moves its centre of mass to their
// volume-weighted centre, keeping the object's pose and the velocities.
void PhysicsWorld::RebuildBody(BodyRecord& body) {
    ++m_shapeBuilds;
    const bool wasInWorld = body.inWorld;
    Vector3 objectPosition;
    Quaternion objectRotation;
    if (wasInWorld) {
        // While the body is in the world its pose comes from Bullet, since the Transform may lag
        // behind. The object's pivot is the origin minus the turned centre of mass, and has to be
        // worked out before centerOfMass changes.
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
        // The tiny floor keeps the total above zero when every child is flat. Volumes 1 and 3 at x
        // = 0 and x = 4 give a centre at 12 / 4 = 3, so the children end up at -3 and 1.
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
    // Followers do not shift the centre of mass, but their offsets are measured from it.
    for (ColliderRecord* f : body.followers) f->bodyPosition = f->pivotPosition - com;
    // One collider not turned against the body: its own (convex) shape, which continuous
    // detection needs and which collides faster than a compound.
    const bool single = body.children.size() == 1 &&
                        Quaternion::Approximately(body.children.front()->bodyRotation, Quaternion::Identity(), 1e-3f);
    // With one child the centre of mass is that child's own pivot, so its offset is zero up to
    // rounding and its shape can take the compound's place.
    body.body->setCollisionShape(single ? body.children.front()->btShape.get() : compound.get());
    // The old compound is freed here, after the body has been switched to the new shape.
    body.compound = std::move(compound);
    body.centerOfMass = com;
    // Bullet's origin moves with the centre while the object stays put: an unturned object at x =
    // 10 with its centre at 3 gives an origin of 13, and WriteBack subtracts the 3 again.
    body.body->setCenterOfMassTransform(Pose(objectPosition + objectRotation * com, objectRotation));
    // Forced, because inertia and the continuous detection sizes depend on the new shape. It runs
    // before the add so that Bullet sees the final flags.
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
    // The number of ancestors; WriteBack sorts by it to handle parents before children.
    for (const Transform* t = rigidbody.GetTransform().Parent(); t != nullptr; t = t->Parent()) ++body->depth;
    body->compound = std::make_unique<btCompoundShape>();
    // The mass, inertia and empty shape are placeholders that RebuildBody replaces below.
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
    // Recorded so that the first SyncBody does not take the starting pose for a teleport.
    body->transformPosition = t.Position();
    body->transformRotation = t.Rotation();
    // Colliders below that now belong to this body leave the static world (or their old body).
    std::vector<Collider*> colliders = rigidbody.Owner().GetComponentsInChildren<Collider>();
    bool adopted = false;
    for (Collider* c : colliders) {
        ColliderRecord* r = c->PhysicsRecord();
        // Skips colliders whose nearest Rigidbody is another one deeper in the hierarchy, as well
        // as controllers, which do not join bodies.
        if (r == nullptr || r->controller != nullptr || NearestBody(*c, nullptr) != body) continue;
        BodyRecord* old = r->body;
        if (old == body) continue;
        // An old body must be rebuilt without this collider; a free collider only gives up its own
        // object.
        if (old) {
            DetachCollider(*r);
        } else {
            RemoveOwnObject(*r);
        }
        r->body = body;
        // Read afresh, because the stored matrix may be older than the Transform and the pivot
        // pose is derived from it.
        r->matrix = c->GetTransform().LocalToWorldMatrix();
        r->matrixChanges = c->GetTransform().ChangeCount();
        const Quaternion inverse = Quaternion::Inverse(t.Rotation());
        r->pivotPosition = inverse * (r->matrix.MultiplyPoint3x4(r->shape.center) - t.Position());
        r->pivotRotation = inverse * c->GetTransform().Rotation();
        // The same split as in AttachCollider, but the body is rebuilt once after the loop instead
        // of once for each collider.
        if (r->shape.isTrigger || r->world.kind == ShapeKind::Mesh || !r->btShape) {
            body->followers.push_back(r);
        } else {
            body->children.push_back(r);
        }
        adopted = true;
    }
    RebuildBody(*body);
    // Waits for RebuildBody, which sets the centre of mass that a follower's offset needs.
    if (adopted)
        for (ColliderRecord* f : body->followers)
            if (!f->object) AddOwnObject(*f);
}

void PhysicsWorld::RemoveBody(Rigidbody& rigidbody) {
    BodyRecord* body = rigidbody.PhysicsRecord();
    if (body == nullptr) return;
    RemoveBodyFromDynamics(*body);
    // Cleared before the colliders are attached again, so that NearestBody cannot return the body
    // that is leaving.
    rigidbody.SetPhysicsRecord(nullptr);
    // Its colliders go back to the static world (or to a body further up).
    std::vector<ColliderRecord*> members = body->children;
    members.insert(members.end(), body->followers.begin(), body->followers.end());
    // The lists are emptied after copying, because AttachCollider may put these records into other
    // lists while the loop runs.
    body->children.clear();
    body->followers.clear();
    for (ColliderRecord* r : members) {
        RemoveOwnObject(*r);
        r->body = nullptr;
        r->childIndex = -1;
        // SyncCollider does not refresh the matrix of a collider held by a body, so it may be
        // stale by now.
        r->matrix = r->collider->GetTransform().LocalToWorldMatrix();
        r->matrixChanges = r->collider->GetTransform().ChangeCount();
        AttachCollider(*r);
    }
    m_bodies[body->slot] = m_bodies.back();
    m_bodies[body->slot]->slot = body->slot;
    m_bodies.pop_back();
    // Filling the gap with the last body breaks the order by depth, so WriteBack must sort again.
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
    EndMove();
    const btTransform x = Pose(position + rotation * body.centerOfMass, rotation);
    // A teleport sets Bullet's previous pose along with the current one, so the jump produces no
    // speed. The other branch leaves the previous pose alone, and Bullet derives a kinematic
    // body's velocity from the difference, which lets it push what it meets.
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
    // Comes first, because the branches below depend on body.kinematic being current.
    if (BodySettingsChanged(body)) ApplyBodySettings(body, false);
    const Transform& t = body.rigidbody->GetTransform();
    const Vector3 position = t.Position();
    const Quaternion rotation = t.Rotation();
    if (body.kinematic) {
        // The targets stay set for a kinematic body: WriteBack still has to write them to the
        // Transform and clears them then. A dynamic body's targets are used up at once, further
        // down.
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
    // Differs from what WriteBack last read only if something else moved the Transform since; the
    // body then jumps there.
    if (position != body.transformPosition || rotation != body.transformRotation) {
        PlaceBodyFromTransform(body, position, rotation, true);
        body.transformPosition = position;
        body.transformRotation = rotation;
    }
}

void PhysicsWorld::WriteBack() {
    if (!m_bodiesSorted) {
        // By depth, then by id, so that bodies at the same depth keep a fixed order. Sorting moves
        // the records, hence the new slots.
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
        // A sleeping body has not moved, so its Transform is left untouched.
        if (!body->body->isActive()) continue;
        const btTransform& x = body->body->getWorldTransform();
        const Quaternion q = FromBullet(x.getRotation());
        t.SetPositionAndRotation(FromBullet(x.getOrigin()) - q * body->centerOfMass, q);
    }
    // Read back after all writes: the values game code will see until it moves something.
    for (BodyRecord* body : m_bodies) {
        const Transform& t = body->rigidbody->GetTransform();
        // A Transform under a parent may give back a slightly different pose than was written.
        // Storing what it returns keeps SyncBody's exact comparison from seeing that rounding as a
        // teleport.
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
    // May leave the joint without a constraint if a body is not in the world yet; the record then
    // waits for BuildPendingJoints.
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
    // The constraint leaves the world before it is freed. The record stays in m_joints, where a
    // missing constraint marks it as waiting to be built again.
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
    // Compares with the values BuildJoint copied, so each setting tested here has to be copied
    // there too.
    return !(c.m_ConnectedBody.SameTarget(j.connected)) || c.m_Anchor != j.anchor || c.m_Axis != j.axis ||
           c.m_SwingAxis != j.swingAxis || c.m_LowTwistLimit != j.lowTwist || c.m_HighTwistLimit != j.highTwist ||
           c.m_Swing1Limit != j.swing1 || c.m_Swing2Limit != j.swing2 || c.m_EnableCollision != j.enableCollision;
}

void PhysicsWorld::BuildJoint(JointRecord& j) {
    CharacterJoint& joint = *j.joint;
    // Copied before the early returns below, so that a joint still waiting for a body is not
    // reported as changed.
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
    // Bullet's body frames have no scale and start at the centre of mass. Scale 2, anchor (0, 0.5,
    // 0) and centre (0, 0.25, 0) give (0, 0.75, 0).
    const Vector3 anchor = Vector3::Scale(t.LossyScale(), joint.m_Anchor) - a->centerOfMass;
    Vector3 x = joint.m_Axis.Normalized();
    if (x == Vector3::Zero()) x = Vector3::Right();
    // Removes the part of the swing axis that lies along the twist axis, so the two are at right
    // angles: x = (1, 0, 0) with swing axis (1, 0, 1) leaves (0, 0, 1).
    Vector3 z = joint.m_SwingAxis - x * Vector3::Dot(joint.m_SwingAxis, x);
    z = z.Normalized();
    // The swing axis was zero or parallel to x, so a perpendicular is made from a helper axis; the
    // 0.9 test avoids a helper that is itself nearly parallel to x.
    if (z == Vector3::Zero()) z = Vector3::Cross(x, std::fabs(x.y) < 0.9f ? Vector3::Up() : Vector3::Forward()).Normalized();
    const Vector3 y = Vector3::Cross(z, x);
    // The constructor takes rows, so x, y and z become the columns.
    const btMatrix3x3 basis(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
    const btTransform frameA(basis, ToBullet(anchor));
    // Unequal twist limits: the connected frame is turned to the middle of the range, so that the
    // constraint's symmetric twist span covers exactly low..high.
    const float low = Mathf::Clamp(Finite(joint.m_LowTwistLimit, 0.f), -180.f, 180.f);
    // A high limit below the low one is raised to it, which leaves a twist span of zero.
    const float high = Mathf::Clamp(Finite(joint.m_HighTwistLimit, 0.f), low, 180.f);
    // Both frames are made to meet in the bodies' present pose, so the pose at build time is the
    // one the limits are measured from.
    const btTransform worldFrame = a->body->getWorldTransform() * frameA;
    // Limits of -20 and 70 turn the frame by 25 degrees and give a span of 45 to either side,
    // which is -20..70 again.
    const btTransform twist(btQuaternion(btVector3(1, 0, 0), (low + high) * 0.5f * Mathf::Deg2Rad), btVector3(0, 0, 0));
    std::unique_ptr<btConeTwistConstraint> constraint;
    if (b != nullptr) {
        const btTransform frameB = b->body->getWorldTransform().inverse() * worldFrame * twist;
        constraint = std::make_unique<btConeTwistConstraint>(*a->body, *b->body, frameA, frameB);
    } else {
        constraint = std::make_unique<btConeTwistConstraint>(*a->body, frameA);
        // With no second body the other frame is fixed in world space, so the world frame is
        // passed in directly.
        constraint->setFrames(frameA, worldFrame * twist);
    }
    const float swing1 = Mathf::Clamp(Finite(joint.m_Swing1Limit, 0.f), 0.f, 180.f) * Mathf::Deg2Rad;
    const float swing2 = Mathf::Clamp(Finite(joint.m_Swing2Limit, 0.f), 0.f, 180.f) * Mathf::Deg2Rad;
    const float twistSpan = (high - low) * 0.5f * Mathf::Deg2Rad;
    constraint->setLimit(swing1, swing2, twistSpan);
    // Bullet's flag disables collisions between the linked bodies, hence the negation.
    m_impl->dynamics.addConstraint(constraint.get(), !joint.m_EnableCollision);
    j.constraint = std::move(constraint);
    j.a = a;
    j.b = b;
    // Listed on both bodies, so that taking either one out of the world drops the constraint
    // first.
    a->joints.push_back(&j);
    if (b) b->joints.push_back(&j);
    a->body->activate(true);
    if (b) b->body->activate(true);
}

// ===== the step =====

}  // namespace engine

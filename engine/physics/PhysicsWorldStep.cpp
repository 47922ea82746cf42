/*
 * Advances the simulation by one time step and turns the contact points it finds into enter, stay
 * and exit calls on components. Step brings changed settings and transforms into Bullet,
 * simulates, writes the results back, then runs GatherContacts and DispatchEvents in that order.
 * GatherContacts fills the shared contact and event lists and keeps the touching pairs sorted by
 * key, so that the next step can compare against them. Events refer to their contacts by index
 * range, so the contact list must stay unchanged until dispatch ends.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/PhysicsWorldParts.h"

namespace engine {

using namespace physics_world;

// Runs no simulation. Colliders attached to a body are left out of the first loop, whereas Step
// goes through all of them.
void PhysicsWorld::SyncTransforms() {
    for (ColliderRecord* r : m_colliders)
        if (r->body == nullptr) SyncCollider(*r, false);
    for (BodyRecord* body : m_bodies) SyncBody(*body);
}

void PhysicsWorld::Step(float dt) {
    // Written as a negation so that NaN is turned away along with zero and negative steps; a test
    // for dt <= 0 would let NaN through.
    if (!(dt > 0.f)) return;
    Busy busy(*this);
    EndMove();
    btDiscreteDynamicsWorld& dynamics = m_impl->dynamics;
    const auto& g = ProjectSettings::Current().Physics().gravity;
    const Vector3 gravity(g[0], g[1], g[2]);
    if (gravity != m_gravity) {
        m_gravity = gravity;
        dynamics.setGravity(ToBullet(gravity));
        // Bullet's world-level setGravity reaches only bodies that are awake, so this loop also
        // updates the sleeping ones.
        for (BodyRecord* body : m_bodies)
            if (body->useGravity && !body->kinematic) body->body->setGravity(ToBullet(gravity));
    }
    // The damping factor depends on the step length as well as on the drag, so a new dt means
    // recomputing it for all bodies. Negative drag counts as zero.
    if (dt != m_dampingStep) {
        m_dampingStep = dt;
        for (BodyRecord* body : m_bodies)
            body->body->setDamping(DampingFor(std::max(body->drag, 0.f), dt), DampingFor(std::max(body->angularDrag, 0.f), dt));
    }
    // Colliders first (a changed one may rebuild its body), then the bodies, then the joints.
    // Whether any body sleeps is asked once for all the static colliders that moved.
    m_anyAsleep = AnyBodyAsleep();
    m_asleepKnown = true;
    // Indexed, with the size read again on each pass, so a change to the list during a sync cannot
    // leave a dangling iterator.
    for (size_t i = 0; i < m_colliders.size(); ++i) SyncCollider(*m_colliders[i], true);
    m_asleepKnown = false;
    for (BodyRecord* body : m_bodies) {
        SyncBody(*body);
        // Taken before the solver runs, because afterwards Bullet reports only the velocity that
        // collisions have already changed.
        if (!body->kinematic) body->velocityBeforeStep = FromBullet(body->body->getLinearVelocity());
    }
    for (JointRecord* j : m_joints) {
        if (j->joint == nullptr) continue;
        // A changed joint is rebuilt, not adjusted in place. DropJoint also runs when there is no
        // constraint yet, so it has to accept such a record.
        if (!j->constraint || JointSettingsChanged(*j)) {
            DropJoint(*j);
            BuildJoint(*j);
        }
    }
    // With zero substeps Bullet advances once by exactly dt, without accumulating leftover time or
    // interpolating.
    dynamics.stepSimulation(dt, 0, dt);
    WriteBack();
    // Bullet computes its bounding boxes before it integrates the motion, so they are refreshed to
    // match where the bodies ended up.
    dynamics.updateAabbs();
    GatherContacts();
    DispatchEvents();
}

// Flattens the manifolds into a list of points, sorts it by pair, then walks it in parallel with
// last step's pairs. With old keys 3, 5, 9 and contacts keyed 5, 5, 7, the result is Exit 3, Stay
// 5 with two contacts, Enter 7, Exit 9. The walk relies on both lists being in ascending key
// order.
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
            // Bullet also keeps points whose shapes are still slightly apart: a positive distance
            // is a gap, a negative one is penetration.
            if (pt.getDistance() > kTouchDistance) continue;
            ColliderRecord* a = ColliderAt(*infoA, pt.m_index0);
            ColliderRecord* b = ColliderAt(*infoB, pt.m_index1);
            if (a == nullptr || b == nullptr || a == b || !CollidersMayMeet(*this, *a, *b)) continue;
            Vector3 normal = FromBullet(pt.m_normalWorldOnB);  // from b towards a
            // The smaller id goes first, so a pair has the same key whichever way round Bullet
            // lists it. Ids 7 and 4 become a = 4 and b = 7, and a normal of (0, 1, 0) becomes (0,
            // -1, 0), still pointing from b towards a.
            if (a->id > b->id) {
                std::swap(a, b);
                normal = -normal;
            }
            const Vector3 point = FromBullet((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * btScalar(0.5));
            impl.contacts.push_back({PairKey(a->id, b->id), order++, a, b, point, normal, pt.getDistance()});
        }
    }
    // std::sort is not stable, so the running order number breaks ties and keeps the points of a
    // pair in the order they were read.
    std::sort(impl.contacts.begin(), impl.contacts.end(), [](const RawContact& x, const RawContact& y) {
        return x.key != y.key ? x.key < y.key : x.order < y.order;
    });

    // Merge with the pairs touching before: Enter, Stay, Exit.
    impl.nextPairs.clear();
    // The colliders may be gone or unregistered by now, in which case their velocity is reported
    // as zero. An Exit event is given no contact range.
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
        // When the trigger state flips, kind stays Enter: a solid pair that becomes a trigger gets
        // OnCollisionExit first, then OnTriggerEnter.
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
    // New pairs were appended in key order, so the list is already sorted for the next merge.
    // Swapping also keeps both buffers allocated.
    std::swap(impl.pairs, impl.nextPairs);
}

void PhysicsWorld::DispatchEvents() {
    // Handlers may add or remove colliders (which send their own Exit calls at once): events are
    // read by index and every target re-checked before its call.
    for (size_t i = 0; i < m_impl->events.size(); ++i) {
        // Copied, because a reference into the list would dangle if a handler caused it to
        // reallocate.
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

// Delivers the event twice, once from each collider's point of view, with self and other
// exchanged.
void PhysicsWorld::DeliverPairEvent(const PairEvent& e) {
    // The enum value serves as array index, so Enter, Stay and Exit must be 0, 1 and 2.
    const char* entry = (e.pair.trigger ? kTriggerEntries : kCollisionEntries)[static_cast<int>(e.kind)];
    for (int side = 0; side < 2; ++side) {
        const Ref<Collider>& self = side == 0 ? e.pair.a : e.pair.b;
        const Ref<Collider>& other = side == 0 ? e.pair.b : e.pair.a;
        const Ref<Rigidbody>& selfBody = side == 0 ? e.pair.bodyA : e.pair.bodyB;
        Collider* s = self.Get();
        Collider* o = other.Get();
        if (s == nullptr || o == nullptr) continue;
        // Checked again for the second side, since handlers on the first may have removed a
        // collider. Exit is exempt, because losing its registration is one way a collider stops
        // touching.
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
                    // Looked up anew for each component, as an earlier handler may have destroyed
                    // the other collider.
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
        // One Collision object per nesting level: if a handler causes another delivery, that one
        // uses the next slot and leaves this one intact. The slots are heap objects, so the
        // reference stays valid when the vector grows.
        if (impl.collisionDepth >= static_cast<int>(impl.collisions.size()))
            impl.collisions.push_back(std::make_unique<Collision>());
        Collision& collision = *impl.collisions[static_cast<size_t>(impl.collisionDepth)];
        ++impl.collisionDepth;
        collision.collider = other;
        collision.rigidbody = side == 0 ? e.pair.bodyB : e.pair.bodyA;
        // The other side's velocity minus one's own. With A at (3, 0, 0) and B at (1, 0, 0), A's
        // side sees (-2, 0, 0) and B's side sees (2, 0, 0).
        collision.relativeVelocity = side == 0 ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
        collision.contacts.clear();
        for (size_t k = e.first; k < e.first + e.count; ++k) {
            const RawContact& rc = impl.contacts[k];
            ContactPoint cp;
            cp.point = rc.point;
            // The stored normal points from b towards a; negating it for side b makes it point
            // towards the receiving collider on both sides.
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

}  // namespace engine

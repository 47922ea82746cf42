/*
 * Exposes a Bullet body to scene objects as a component whose settings, velocities and forces can
 * be changed from code. Setters store their value and report it through SettingsChanged, while
 * velocity, force and sleep calls act directly on the Bullet body held by m_record. Without a
 * record, velocities wait in pending fields, moves go straight to the Transform, and forces are
 * dropped. Kinematic bodies ignore velocities and forces.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"
#include "engine/data/EnumType.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

const EnumType<CollisionDetectionMode> s_detection("CollisionDetectionMode",
                                                   {{"Discrete", CollisionDetectionMode::Discrete},
                                                    {"Continuous", CollisionDetectionMode::Continuous},
                                                    {"ContinuousDynamic", CollisionDetectionMode::ContinuousDynamic}});

// The named combinations only; other combinations are set from code.
const EnumType<RigidbodyConstraints> s_constraints("RigidbodyConstraints",
                                                   {{"None", RigidbodyConstraints::None},
                                                    {"FreezePositionX", RigidbodyConstraints::FreezePositionX},
                                                    {"FreezePositionY", RigidbodyConstraints::FreezePositionY},
                                                    {"FreezePositionZ", RigidbodyConstraints::FreezePositionZ},
                                                    {"FreezeRotationX", RigidbodyConstraints::FreezeRotationX},
                                                    {"FreezeRotationY", RigidbodyConstraints::FreezeRotationY},
                                                    {"FreezeRotationZ", RigidbodyConstraints::FreezeRotationZ},
                                                    {"FreezePosition", RigidbodyConstraints::FreezePosition},
                                                    {"FreezeRotation", RigidbodyConstraints::FreezeRotation},
                                                    {"FreezeAll", RigidbodyConstraints::FreezeAll}});

// The pending velocities are not among the registered fields.
const auto s_type = ComponentType<Rigidbody>("Rigidbody")
                        .Field("m_Mass", &Rigidbody::m_Mass)
                        .Field("m_Drag", &Rigidbody::m_Drag)
                        .Field("m_AngularDrag", &Rigidbody::m_AngularDrag)
                        .Field("m_UseGravity", &Rigidbody::m_UseGravity)
                        .Field("m_IsKinematic", &Rigidbody::m_IsKinematic)
                        .Field("m_Constraints", &Rigidbody::m_Constraints)
                        .Field("m_CollisionDetection", &Rigidbody::m_CollisionDetection)
                        .Field("m_SleepThreshold", &Rigidbody::m_SleepThreshold)
                        .Field("m_SolverIterations", &Rigidbody::m_SolverIterations)
                        .Method("WakeUp", &Rigidbody::WakeUp)
                        .Method("Sleep", &Rigidbody::Sleep);

// A non-null result also proves that the record exists, which is why callers read m_record freely
// after checking only the body.
btRigidBody* BodyOf(const BodyRecord* record) { return record ? record->body.get() : nullptr; }

// Bullet stores the inverse mass, with zero standing for an immovable body; that case gives 0 here
// instead of a division by zero. An inverse of 0.25 gives a mass of 4.
float MassOf(const btRigidBody& b) { return b.getInvMass() > 0 ? 1.f / b.getInvMass() : 0.f; }

// A force-like value for the mode: what reaches Bullet as a force (per step) or an impulse (at once).
Vector3 Scaled(const Vector3& value, ForceMode mode, float mass) {
    // Bullet divides by the mass, so modes meant to ignore mass are multiplied by it first. A
    // VelocityChange of 3 on a mass of 2 becomes an impulse of 6, which changes the velocity by 3.
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange ? value * mass : value;
}
bool AtOnce(ForceMode mode) { return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange; }

}  // namespace

// A component without a record leaves the world alone, and Current may return null when there is
// no world to leave.
Rigidbody::~Rigidbody() {
    if (m_record != nullptr)
        if (PhysicsWorld* world = PhysicsWorld::Current()) world->RemoveBody(*this);
}

// Acquire is used without a null check, unlike Current, which the other methods test first.
void Rigidbody::OnEnable() { PhysicsWorld::Acquire().AddBody(*this); }

void Rigidbody::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->RemoveBody(*this);
}

// Neither this nor OnDisable looks at m_record first, so RemoveBody can be called for a body that
// has already left and must accept that.
void Rigidbody::OnDestroy() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->RemoveBody(*this);
}

// Passes on only the component, not the changed value, so a setter must store its field before
// calling this. Without a record the stored field is all that changes.
void Rigidbody::SettingsChanged() {
    if (m_record != nullptr)
        if (PhysicsWorld* world = PhysicsWorld::Current()) world->BodyChanged(*this);
}

void Rigidbody::SetMass(float mass) {
    m_Mass = mass;
    SettingsChanged();
}
void Rigidbody::SetDrag(float drag) {
    m_Drag = drag;
    SettingsChanged();
}
void Rigidbody::SetAngularDrag(float drag) {
    m_AngularDrag = drag;
    SettingsChanged();
}
void Rigidbody::SetUseGravity(bool use) {
    m_UseGravity = use;
    SettingsChanged();
}
void Rigidbody::SetIsKinematic(bool kinematic) {
    m_IsKinematic = kinematic;
    SettingsChanged();
}
void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    m_Constraints = constraints;
    SettingsChanged();
}
void Rigidbody::SetCollisionDetection(CollisionDetectionMode mode) {
    m_CollisionDetection = mode;
    SettingsChanged();
}
void Rigidbody::SetSleepThreshold(float threshold) {
    m_SleepThreshold = threshold;
    SettingsChanged();
}
void Rigidbody::SetSolverIterations(int iterations) {
    // At least one iteration is kept: 0 and -5 are both stored as 1.
    m_SolverIterations = iterations < 1 ? 1 : iterations;
    SettingsChanged();
}

Vector3 Rigidbody::Velocity() const {
    if (btRigidBody* b = BodyOf(m_record)) return FromBullet(b->getLinearVelocity());
    return m_pendingVelocity;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (btRigidBody* b = BodyOf(m_record)) {
        // On a kinematic body the value is discarded, not kept as pending.
        if (m_record->kinematic) return;
        b->setLinearVelocity(ToBullet(velocity));
        // Setting a velocity does not wake a sleeping body in Bullet, and a sleeping body would
        // not move.
        b->activate(true);
        return;
    }
    m_pendingVelocity = velocity;
}

Vector3 Rigidbody::AngularVelocity() const {
    if (btRigidBody* b = BodyOf(m_record)) return FromBullet(b->getAngularVelocity());
    return m_pendingAngularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    if (btRigidBody* b = BodyOf(m_record)) {
        if (m_record->kinematic) return;
        b->setAngularVelocity(ToBullet(velocity));
        b->activate(true);
        return;
    }
    m_pendingAngularVelocity = velocity;
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    btRigidBody* b = BodyOf(m_record);
    // Without a body the result is the pending linear velocity alone; the pending angular velocity
    // adds nothing.
    if (b == nullptr) return m_pendingVelocity;
    // Bullet expects the offset from the centre of mass in world axes and returns linear + angular
    // x offset. With no linear velocity, angular (0, 2, 0) and offset (1, 0, 0) give (0, 0, -2).
    return FromBullet(b->getVelocityInLocalPoint(ToBullet(worldPoint) - b->getCenterOfMassPosition()));
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    btRigidBody* b = BodyOf(m_record);
    if (b == nullptr || m_record->kinematic) return;
    const Vector3 f = Scaled(force, mode, MassOf(*b));
    if (AtOnce(mode)) {
        b->applyCentralImpulse(ToBullet(f));
    } else {
        // Forces add up until the next simulation step, after which Bullet clears them, so a
        // lasting push has to be applied again for each step.
        b->applyCentralForce(ToBullet(f));
    }
    b->activate(true);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    btRigidBody* b = BodyOf(m_record);
    if (b == nullptr || m_record->kinematic) return;
    btVector3 t = ToBullet(torque);
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
        // Torque giving this angular acceleration (or change): the world inertia times it.
        const btMatrix3x3& basis = b->getWorldTransform().getBasis();
        // Inertia is diagonal only in the body's own axes, so the vector is turned into them,
        // scaled per axis and turned back.
        btVector3 local = basis.transpose() * t;
        const btVector3& inverse = b->getInvInertiaDiagLocal();
        // Dividing by the inverse inertia multiplies by the inertia: an acceleration of 3 with an
        // inverse of 0.5 needs a torque of 6. An inverse of zero marks an axis that cannot turn,
        // so its share becomes 0.
        for (int i = 0; i < 3; ++i) local[i] = inverse[i] != 0 ? local[i] / inverse[i] : 0;
        t = basis * local;
    }
    if (AtOnce(mode)) {
        b->applyTorqueImpulse(t);
    } else {
        b->applyTorque(t);
    }
    b->activate(true);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& worldPosition, ForceMode mode) {
    btRigidBody* b = BodyOf(m_record);
    if (b == nullptr || m_record->kinematic) return;
    const btVector3 f = ToBullet(Scaled(force, mode, MassOf(*b)));
    // Bullet takes the point relative to the centre of mass, not as a world position. An offset
    // that is not in line with the force also makes the body spin.
    const btVector3 offset = ToBullet(worldPosition) - b->getCenterOfMassPosition();
    if (AtOnce(mode)) {
        b->applyImpulse(f, offset);
    } else {
        b->applyForce(f, offset);
    }
    b->activate(true);
}

Vector3 Rigidbody::Position() const {
    if (btRigidBody* b = BodyOf(m_record)) {
        const btTransform& x = b->getWorldTransform();
        // Bullet places a body's origin at its centre of mass, so the rotated local centre is
        // subtracted to get the object's position. Unrotated, an origin of (5, 2, 0) with a centre
        // of (0, 1, 0) gives (5, 1, 0).
        return FromBullet(x.getOrigin()) - FromBullet(x.getRotation()) * m_record->centerOfMass;
    }
    return GetTransform().Position();
}

Quaternion Rigidbody::Rotation() const {
    if (btRigidBody* b = BodyOf(m_record)) return FromBullet(b->getWorldTransform().getRotation());
    return GetTransform().Rotation();
}

Vector3 Rigidbody::WorldCenterOfMass() const {
    if (btRigidBody* b = BodyOf(m_record)) return FromBullet(b->getCenterOfMassPosition());
    // Without a body no centre offset is applied, so this equals Position().
    return GetTransform().Position();
}

void Rigidbody::MovePosition(const Vector3& position) {
    if (m_record == nullptr) {
        GetTransform().SetPosition(position);
        return;
    }
    // Only noted in the record, so Position() does not change with this call. A later request
    // overwrites an earlier one that is still waiting.
    m_record->hasMovePosition = true;
    m_record->movePosition = position;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    if (m_record == nullptr) {
        GetTransform().SetRotation(rotation);
        return;
    }
    m_record->hasMoveRotation = true;
    // Normalised here because a quaternion that is not of unit length would not be a pure
    // rotation.
    m_record->moveRotation = rotation.Normalized();
}

bool Rigidbody::IsSleeping() const {
    btRigidBody* b = BodyOf(m_record);
    // A body that Bullet merely considers ready for sleep has another activation state and still
    // counts as awake.
    return b != nullptr && !m_record->kinematic && b->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
    btRigidBody* b = BodyOf(m_record);
    if (b == nullptr || m_record->kinematic) return;
    // Cleared so that the body does not resume its old motion when something wakes it.
    b->setLinearVelocity(btVector3(0, 0, 0));
    b->setAngularVelocity(btVector3(0, 0, 0));
    // Bullet ignores this call for a body whose state is set to disable deactivation or
    // simulation.
    b->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    // Passing true makes Bullet activate kinematic bodies as well, and it restarts the timer that
    // leads to sleep.
    if (btRigidBody* b = BodyOf(m_record)) b->activate(true);
}

}  // namespace engine

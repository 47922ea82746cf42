#pragma once
// A simulated body. The colliders of its object and of the objects below it (those without a
// nearer Rigidbody) make up its shape; the centre of mass is their volume-weighted centre.
//
// Each physics step a non-kinematic body moves under gravity, forces and contacts, and its
// object's Transform is set to the result. Moving the Transform from game code (SetPosition)
// teleports the body before the next step, keeping its velocity. A kinematic body is moved by its
// Transform or by MovePosition/MoveRotation (which give it a velocity that pushes others) and is
// not affected by forces or contacts.
//
// The fields are plain public values that data files fill; setters apply a change at once and a
// field written directly is picked up before the next physics step. Velocities, forces and sleep
// calls act on the body in the world; velocities set while the body is not in the world apply
// when it joins.

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

struct BodyRecord;

enum class ForceMode {
    Force,           // N, applied over the next step (mass matters)
    Acceleration,    // m/s^2 over the next step (mass ignored)
    Impulse,         // N*s, at once (mass matters)
    VelocityChange,  // m/s, at once (mass ignored)
};

enum class CollisionDetectionMode {
    Discrete,           // positions tested at the end of each step
    // Fast bodies are swept so that they do not pass through thin geometry. Applies to a body
    // made of one collider (not turned against the body); a body of several stays discrete.
    Continuous,
    ContinuousDynamic,  // as Continuous
};

// Axes frozen in world space; flags combine with |.
enum class RigidbodyConstraints : unsigned {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) == static_cast<unsigned>(flag);
}

class Rigidbody : public Component {
public:
    Rigidbody() = default;
    ~Rigidbody() override;

    float m_Mass = 1.0f;             // kg, > 0 (values below 1e-7 count as 1e-7)
    float m_Drag = 0.0f;             // 1/s, >= 0: linear speed lost per second, as v' = v / (1 + drag * dt)
    float m_AngularDrag = 0.05f;     // 1/s, >= 0, the same for the spin
    bool m_UseGravity = true;
    bool m_IsKinematic = false;
    RigidbodyConstraints m_Constraints = RigidbodyConstraints::None;
    CollisionDetectionMode m_CollisionDetection = CollisionDetectionMode::Discrete;
    // Kinetic energy per unit mass (m^2/s^2) under which the body may fall asleep.
    float m_SleepThreshold = 0.005f;
    // Contact solver passes per step; the world uses the highest value of its bodies.
    int m_SolverIterations = 6;

    float Mass() const { return m_Mass; }
    void SetMass(float mass);
    float Drag() const { return m_Drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return m_AngularDrag; }
    void SetAngularDrag(float drag);
    bool UseGravity() const { return m_UseGravity; }
    void SetUseGravity(bool use);
    bool IsKinematic() const { return m_IsKinematic; }
    void SetIsKinematic(bool kinematic);
    RigidbodyConstraints Constraints() const { return m_Constraints; }
    void SetConstraints(RigidbodyConstraints constraints);
    CollisionDetectionMode CollisionDetection() const { return m_CollisionDetection; }
    void SetCollisionDetection(CollisionDetectionMode mode);
    float SleepThreshold() const { return m_SleepThreshold; }
    void SetSleepThreshold(float threshold);
    int SolverIterations() const { return m_SolverIterations; }
    void SetSolverIterations(int iterations);

    // World-space linear velocity, m/s. A kinematic body reports the velocity of its last move.
    Vector3 Velocity() const;
    void SetVelocity(const Vector3& velocity);
    // World-space angular velocity, radians per second about each axis.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(const Vector3& velocity);
    // Velocity of the body's material at a world point (linear plus spin).
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;

    // Forces and torques act through the centre of mass. Ignored on a kinematic body.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& worldPosition, ForceMode mode = ForceMode::Force);

    // The body's pose (its object's pivot): the simulated pose, which the Transform shows after a step.
    Vector3 Position() const;
    Quaternion Rotation() const;
    Vector3 WorldCenterOfMass() const;
    // A kinematic body moves there during the next step, pushing what lies in its way; a
    // non-kinematic one is placed there before the next step.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    bool IsSleeping() const;
    // Stops the body until something touches it or WakeUp() is called.
    void Sleep();
    void WakeUp();

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

    // ----- engine-internal -----
    BodyRecord* PhysicsRecord() const { return m_record; }
    void SetPhysicsRecord(BodyRecord* record) { m_record = record; }
    // Velocities set while not in the world.
    Vector3 PendingVelocity() const { return m_pendingVelocity; }
    Vector3 PendingAngularVelocity() const { return m_pendingAngularVelocity; }

private:
    void SettingsChanged();

    BodyRecord* m_record = nullptr;  // owned by the physics world while registered
    Vector3 m_pendingVelocity;
    Vector3 m_pendingAngularVelocity;
};

}  // namespace engine

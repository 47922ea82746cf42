#pragma once
// A ball joint with limits, for ragdolls: holds this object's Rigidbody to the connected body (or
// to its place in the world when there is none) at m_Anchor. The bone may twist about m_Axis
// between the two twist limits and swing within an elliptic cone: up to m_Swing1Limit about
// m_SwingAxis and up to m_Swing2Limit about the axis perpendicular to both. Angles in degrees,
// measured from the pose the two bodies have when the joint is made (when it is enabled, when a
// setting changes, or when a body it needs joins the world again); a positive twist is this body
// turned by Quaternion::AngleAxis(+angle, axis) against the connected one.
//
// The fields are plain public values for data files; a change (setter or direct write) rebuilds
// the joint before the next physics step.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Rigidbody;
struct JointRecord;

class CharacterJoint : public Component {
public:
    CharacterJoint() = default;
    ~CharacterJoint() override;

    Ref<Rigidbody> m_ConnectedBody;      // null: the joint holds to the world
    Vector3 m_Anchor;                    // this object's local space
    Vector3 m_Axis = Vector3::Right();   // twist axis, this object's local space
    Vector3 m_SwingAxis = Vector3::Up(); // swing 1 axis, this object's local space
    float m_LowTwistLimit = -20.0f;      // degrees, -180..180, <= high
    float m_HighTwistLimit = 70.0f;      // degrees, -180..180
    float m_Swing1Limit = 40.0f;         // degrees, 0..180
    float m_Swing2Limit = 40.0f;         // degrees, 0..180
    bool m_EnableCollision = false;      // whether the two bodies collide with each other

    Rigidbody* ConnectedBody() const { return m_ConnectedBody.Get(); }
    void SetConnectedBody(Rigidbody* body);
    const Vector3& Anchor() const { return m_Anchor; }
    void SetAnchor(const Vector3& anchor);
    const Vector3& Axis() const { return m_Axis; }
    void SetAxis(const Vector3& axis);
    const Vector3& SwingAxis() const { return m_SwingAxis; }
    void SetSwingAxis(const Vector3& axis);
    void SetTwistLimits(float lowDegrees, float highDegrees);
    void SetSwingLimits(float swing1Degrees, float swing2Degrees);
    void SetEnableCollision(bool enable);

    // Whether the joint currently holds in the world (its bodies are there).
    bool IsConnected() const;

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

    // ----- engine-internal -----
    JointRecord* PhysicsRecord() const { return m_record; }
    void SetPhysicsRecord(JointRecord* record) { m_record = record; }

private:
    JointRecord* m_record = nullptr;
};

}  // namespace engine

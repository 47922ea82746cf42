/*
 * Ties a joint component's life to the physics world. Enabling adds the joint; disabling,
 * destroying and the destructor take it out again. The settings are plain fields, and each setter
 * writes its field and then tells the world through Changed(), which passes the joint itself
 * rather than the new value, so the write has to come first.
 */
#include "engine/physics/CharacterJoint.h"

#include "engine/core/ComponentType.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
const auto s_type = ComponentType<CharacterJoint>("CharacterJoint")
                        .Field("m_ConnectedBody", &CharacterJoint::m_ConnectedBody)
                        .Field("m_Anchor", &CharacterJoint::m_Anchor)
                        .Field("m_Axis", &CharacterJoint::m_Axis)
                        .Field("m_SwingAxis", &CharacterJoint::m_SwingAxis)
                        .Field("m_LowTwistLimit", &CharacterJoint::m_LowTwistLimit)
                        .Field("m_HighTwistLimit", &CharacterJoint::m_HighTwistLimit)
                        .Field("m_Swing1Limit", &CharacterJoint::m_Swing1Limit)
                        .Field("m_Swing2Limit", &CharacterJoint::m_Swing2Limit)
                        .Field("m_EnableCollision", &CharacterJoint::m_EnableCollision);

// A joint without a record only keeps the new setting, and no world is created just to report a
// change.
void Changed(CharacterJoint& joint) {
    if (joint.PhysicsRecord() != nullptr)
        if (PhysicsWorld* world = PhysicsWorld::Current()) world->JointChanged(joint);
}
}  // namespace

// Covers a joint that still has its record at this point, so that the world does not keep a joint
// whose memory is gone.
CharacterJoint::~CharacterJoint() {
    if (m_record != nullptr)
        if (PhysicsWorld* world = PhysicsWorld::Current()) world->RemoveJoint(*this);
}

// Adding uses Acquire(), which gives a reference; the removing paths use Current() and do nothing
// when it gives null.
void CharacterJoint::OnEnable() { PhysicsWorld::Acquire().AddJoint(*this); }

void CharacterJoint::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->RemoveJoint(*this);
}

void CharacterJoint::OnDestroy() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->RemoveJoint(*this);
}

void CharacterJoint::SetConnectedBody(Rigidbody* body) {
    m_ConnectedBody = Ref<Rigidbody>(body);
    Changed(*this);
}
void CharacterJoint::SetAnchor(const Vector3& anchor) {
    m_Anchor = anchor;
    Changed(*this);
}
void CharacterJoint::SetAxis(const Vector3& axis) {
    m_Axis = axis;
    Changed(*this);
}
void CharacterJoint::SetSwingAxis(const Vector3& axis) {
    m_SwingAxis = axis;
    Changed(*this);
}
// Takes both limits together so that the world hears of one change and never of a half-updated
// pair.
void CharacterJoint::SetTwistLimits(float lowDegrees, float highDegrees) {
    m_LowTwistLimit = lowDegrees;
    m_HighTwistLimit = highDegrees;
    Changed(*this);
}
void CharacterJoint::SetSwingLimits(float swing1Degrees, float swing2Degrees) {
    m_Swing1Limit = swing1Degrees;
    m_Swing2Limit = swing2Degrees;
    Changed(*this);
}
void CharacterJoint::SetEnableCollision(bool enable) {
    m_EnableCollision = enable;
    Changed(*this);
}

// A record alone is not enough: it can exist without a constraint, and then the joint holds
// nothing.
bool CharacterJoint::IsConnected() const { return m_record != nullptr && m_record->constraint != nullptr; }

}  // namespace engine

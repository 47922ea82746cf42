/*
 * Supplies the transforms that the cameras follow. The first-person state gives the world camera
 * the eye itself and the weapon camera a dummy object that trails the eye's rotation; the
 * third-person state aims a helper object. Each state creates its helper in the constructor and
 * destroys it in the destructor.
 */
#include "game/characters/CameraState.h"

#include "game/characters/AgentHuman.h"
#include "game/characters/GameCamera.h"

namespace game {
namespace {

// A frame of 0.01 s closes 0.28 of the rotation still left.
constexpr float kFPVEase = 28.f;  // per second: how fast the weapon camera's dummy follows the eye

Transform* EyeOf(AgentHuman* owner) {
    if (owner == nullptr) return nullptr;
    Transform* eye = owner->TransformEye.Get();
    // An agent without an eye transform is viewed from its own transform.
    return eye != nullptr ? eye : &owner->GetTransform();
}

}  // namespace

CameraState::CameraState(AgentHuman* owner) : m_Owner(owner) {}

void CameraState::Activate(Transform* /*spawn*/) {
    if (GameCamera* camera = GameCamera::Instance()) camera->Reset();
}

CameraStateFPV::CameraStateFPV(AgentHuman* owner) : CameraState(owner) {
    m_Transform = &SceneObject::Create("FpvCameraDummy").GetTransform();
}

CameraStateFPV::~CameraStateFPV() {
    if (Transform* dummy = m_Transform.Get()) Destroy(dummy->Owner());
}

void CameraStateFPV::Activate(Transform* spawn) {
    CameraState::Activate(spawn);
    Transform* eye = EyeOf(Owner());
    Transform* dummy = m_Transform.Get();
    if (eye == nullptr || dummy == nullptr) return;
    // Starts the dummy exactly on the eye; otherwise the first frames would swing in from an old
    // rotation.
    dummy->SetPosition(eye->Position());
    dummy->SetRotation(eye->Rotation());
}

Transform* CameraStateFPV::GetCameraFPVTransform() {
    Transform* eye = EyeOf(Owner());
    Transform* dummy = m_Transform.Get();
    if (eye == nullptr || dummy == nullptr) return nullptr;
    dummy->SetPosition(eye->Position());
    // Each call advances the easing, so a second call in one frame would make the dummy catch up
    // faster.
    dummy->SetRotation(Quaternion::Lerp(dummy->Rotation(), eye->Rotation(), Time::DeltaTime() * kFPVEase));
    return dummy;
}

Transform* CameraStateFPV::GetCameraWorldTransform() {
    return EyeOf(Owner());
}

CameraState3RD::CameraState3RD(AgentHuman* owner) : CameraState(owner) {
    if (owner != nullptr) {
        // The children are looked up once, here; if one is missing, the world transform stays
        // null.
        DefaultPos = owner->GetTransform().Find("CameraTargetPos");
        DefaultLookat = owner->GetTransform().Find("CameraTargetDir");
    }
    Offset = &SceneObject::Create("CameraOffset");
    OffsetTransform = &Offset->GetTransform();
}

CameraState3RD::~CameraState3RD() {
    if (SceneObject* offset = Offset.Get()) Destroy(*offset);
}

Transform* CameraState3RD::GetCameraWorldTransform() {
    Transform* from = DefaultPos.Get();
    Transform* toward = DefaultLookat.Get();
    Transform* offset = OffsetTransform.Get();
    AgentHuman* owner = Owner();
    if (from == nullptr || toward == nullptr || offset == nullptr || owner == nullptr) return nullptr;
    const float pitch = owner->BlackBoard.Desires.Rotation.EulerAngles().x;
    const Quaternion turn = Quaternion::AngleAxis(pitch, toward->Right());
    // The line between the two children is turned and added beyond the second one, so when it is
    // square to the turning axis the view tilts by half the pitch: 40 degrees give 20. At pitch 0,
    // with the children at z 0 and 2, the target lies at z 4, straight ahead.
    const Vector3 target = toward->Position() + turn * (toward->Position() - from->Position());
    offset->SetPosition(from->Position());
    offset->SetRotation(Quaternion::LookRotation(target - from->Position()));
    return offset;
}

}  // namespace game

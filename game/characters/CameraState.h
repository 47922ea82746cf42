#pragma once
// The views of a human agent's camera behaviour: the first-person view at the agent's eye (the
// one in use) and a third-person view from the agent's children "CameraTargetPos" toward
// "CameraTargetDir", which is made but never entered.

#include "game/foundation/Engine.h"

namespace game {

class AgentHuman;

class CameraState {
public:
    explicit CameraState(AgentHuman* owner);
    virtual ~CameraState() = default;
    CameraState(const CameraState&) = delete;
    CameraState& operator=(const CameraState&) = delete;

    // The game camera's field of view back to its default at once.
    virtual void Activate(Transform* spawn);
    virtual void Deactivate() {}
    virtual Transform* GetCameraFPVTransform() = 0;
    virtual Transform* GetCameraWorldTransform() = 0;
    AgentHuman* Owner() const { return m_Owner.Get(); }

private:
    Ref<AgentHuman> m_Owner;
};

class CameraStateFPV : public CameraState {
public:
    // Makes the scene object "FpvCameraDummy".
    explicit CameraStateFPV(AgentHuman* owner);
    ~CameraStateFPV() override;
    // The dummy at the owner's eye.
    void Activate(Transform* spawn) override;
    // The dummy at the eye, its rotation easing toward the eye's (frame time x 28).
    Transform* GetCameraFPVTransform() override;
    // The owner's eye itself.
    Transform* GetCameraWorldTransform() override;

    Ref<Transform> m_Transform;  // the dummy's
};

class CameraState3RD : public CameraState {
public:
    explicit CameraState3RD(AgentHuman* owner);
    ~CameraState3RD() override;
    // Not provided: null.
    Transform* GetCameraFPVTransform() override { return nullptr; }
    // "CameraOffset" at "CameraTargetPos", looking at "CameraTargetDir" turned about its right axis
    // by the desired pitch; null without those children.
    Transform* GetCameraWorldTransform() override;

    Ref<Transform> DefaultPos, DefaultLookat;
    Ref<SceneObject> Offset;
    Ref<Transform> OffsetTransform;
};

}  // namespace game

#pragma once
// The level's main camera in first person: each frame it eases the world camera's field of view
// toward the one asked for (on real time, so slow motion does not slow it); after each frame it
// sits at the followed agent's eye and hands both cameras' fields of view to the weapon shader.
// The world camera renders the level; the weapon camera's object is switched off and only its
// field of view is used.
//
// Level data: {"type": "GameCamera", "fields": {"CameraWorld": {"ref": ..., "component":
// "Camera"}, "CameraFPV": {...}}} on the camera's object.

#include "game/foundation/Engine.h"

namespace game {

class AgentHuman;
class CameraBehaviour;

class GameCamera : public Component {
public:
    enum class E_State : int32_t { NotInitialized = 0, Agent = 1, Cutscene = 2 };

    // Null outside a level.
    static GameCamera* Instance();
    static void ClearInstance();

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Follows the agent's camera behaviour; null follows nothing.
    void SetAgent(AgentHuman* agent);
    // The field of view to approach (degrees) at `speed` degrees per real second.
    void SetFov(float fov, float speed);
    void SetDefaultFov(float speed);
    // The field of view back to the default at once.
    void Reset();
    // The world camera's forward vector (the player's fire direction); the object's own without
    // a world camera.
    Vector3 CameraForward() const;

    Ref<Camera> CameraWorld;
    Ref<Camera> CameraFPV;
    Ref<CameraBehaviour> Behaviour;
    float ChangeFOVSpeed = 0.f;  // degrees per real second
    float DefaultFOV = 60.f;     // degrees
    float DesiredFov = 60.f;     // degrees
    float DisabledTime = 0.f;    // level time before which the camera does not follow
    E_State State = E_State::NotInitialized;

private:
    static inline Ref<GameCamera> s_Instance;
};

}  // namespace game

/*
 * Eases the field of view and places the view for one level camera, reached through a static
 * reference that Awake sets. SetFov and SetDefaultFov only store a target and a speed; Update then
 * moves the world camera toward that target. SetAgent stores the behaviour whose transform
 * LateUpdate copies before it hands the projection values to the weapon shader. Awake has to run
 * before SetDefaultFov or Reset, because it reads the default from the world camera.
 */
#include "game/characters/GameCamera.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/CameraBehaviourHuman.h"
#include "game/core/TimeManager.h"
#include "game/effects/FPVShaderUtils.h"

namespace game {
namespace {

const auto s_type = ComponentType<GameCamera>("GameCamera")
                        .Field("CameraWorld", &GameCamera::CameraWorld)
                        .Field("CameraFPV", &GameCamera::CameraFPV)
                        .Field("ChangeFOVSpeed", &GameCamera::ChangeFOVSpeed);

}  // namespace

GameCamera* GameCamera::Instance() {
    return s_Instance.Get();
}

void GameCamera::ClearInstance() {
    s_Instance = nullptr;
}

void GameCamera::Awake() {
    s_Instance = this;
    if (Camera* world = CameraWorld.Get()) DefaultFOV = DesiredFov = world->FieldOfView();
    if (Camera* weapon = CameraFPV.Get()) weapon->Owner().SetActive(false);
    State = E_State::NotInitialized;
}

void GameCamera::Start() {
    DisabledTime = 0.f;
}

void GameCamera::OnDestroy() {
    // Clears the reference only if it still points here, so a camera that woke later keeps its
    // place.
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

void GameCamera::Update() {
    Camera* world = CameraWorld.Get();
    if (world == nullptr) return;
    const float fov = world->FieldOfView();
    const float step = ChangeFOVSpeed * TimeManager::RealFrameTime();
    // The min and max stop the step at the target: at speed 100 and a 0.05 s frame, 60 heading for
    // 40 becomes 55, and 42 becomes 40, not 37.
    if (fov < DesiredFov)
        world->SetFieldOfView(std::min(DesiredFov, fov + step));
    else if (fov > DesiredFov)
        world->SetFieldOfView(std::max(DesiredFov, fov - step));
}

void GameCamera::LateUpdate() {
    // A paused frame (delta time 0) leaves both the pose and the shader values as they were.
    if (Time::TimeSinceLevelLoad() < DisabledTime || Time::DeltaTime() == 0.f) return;
    if (State == E_State::Agent) {
        if (CameraBehaviour* behaviour = Behaviour.Get()) {
            if (Transform* target = behaviour->GetCameraWorldTransform())
                GetTransform().SetPositionAndRotation(target->Position(), target->Rotation());
        }
    }
    const Camera* world = CameraWorld.Get();
    const Camera* weapon = CameraFPV.Get();
    const float height = static_cast<float>(Screen::Height()), width = static_cast<float>(Screen::Width());
    // The third value is height over width, 0.5625 for 1920 by 1080, and 0 while the screen has no
    // width.
    FPVShaderUtils::SetFPVProjectionParams(world != nullptr ? world->FieldOfView() : DefaultFOV,
                                           weapon != nullptr ? weapon->FieldOfView() : DefaultFOV,
                                           width > 0.f ? height / width : 0.f, 0.f);
}

void GameCamera::SetAgent(AgentHuman* agent) {
    if (agent != nullptr) {
        Behaviour = agent->GetComponent<CameraBehaviourHuman>();
        State = E_State::Agent;
    } else {
        Behaviour = nullptr;
        State = E_State::NotInitialized;
    }
}

void GameCamera::SetFov(float fov, float speed) {
    DesiredFov = fov;
    ChangeFOVSpeed = speed;
}

void GameCamera::SetDefaultFov(float speed) {
    // The speed replaces the one from the level data and stays until the next call.
    DesiredFov = DefaultFOV;
    ChangeFOVSpeed = speed;
}

void GameCamera::Reset() {
    // Sets the camera as well as the target, so Update has nothing left to ease.
    if (Camera* world = CameraWorld.Get()) world->SetFieldOfView(DefaultFOV);
    DesiredFov = DefaultFOV;
}

Vector3 GameCamera::CameraForward() const {
    if (const Camera* world = CameraWorld.Get()) return world->GetTransform().Forward();
    return GetTransform().Forward();
}

}  // namespace game

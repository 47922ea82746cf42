#pragma once
// A camera flight around the player started by level flags: when every flag condition holds after
// an update of one of their flags, the player is held still, the screen fades to black, the player
// is put at StartTransform, the cutscene camera takes over (the HUD hidden and marked meanwhile)
// and plays its clip; then the screen fades to black again, the player is put at LeaveTransform and
// the main camera, the player and the HUD come back. It posts no flag changes.
//
// As PlayCutsceneOnEvent: a start while one runs is ignored, and switched off or destroyed
// mid-flight it gives back the camera, the player and the HUD.
//
// Level data: {"type": "PlayCameraAnimOnEvent", "fields": {"CutsceneCamera": {"ref": ...},
//   "CameraAnim": {"resource": ...}, "FadeInTime": 0.3, "FadeOutTime": 0.3,
//   "StartTransform": {"ref": ..., "component": "Transform"}, "LeaveTransform": ...,
//   "OnGameEvents": [{"Name": "AlleyReached", "State": "True"}]}}

#include <memory>
#include <string>
#include <vector>

#include "game/core/CutsceneStage.h"
#include "game/core/GameEvents.h"
#include "game/core/IGameZoneChild.h"
#include "game/core/OnGameEvent.h"
#include "game/foundation/Engine.h"

namespace game {

class PlayCameraAnimOnEvent : public Component, public IGameZoneControledObject {
public:
    static constexpr float kFadeShare = 0.5f;  // of a fade time, each way

    // ----- Level data -----
    Ref<SceneObject> CutsceneCamera;
    std::shared_ptr<AnimationClip> CameraAnim;
    float FadeOutTime = 0.3f;  // seconds, >= 0
    float FadeInTime = 0.3f;   // seconds, >= 0
    std::vector<OnGameEvent> OnGameEvents;
    Ref<Transform> StartTransform;  // where the player is put before; may be unset
    Ref<Transform> LeaveTransform;  // and after; may be unset

    // Watches the flag of every condition and switches the cutscene camera off.
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Enable() override {}
    void Disable() override {}
    void Reset() override {}

    // The change handler: starts the flight when all conditions hold and none runs.
    void EventHandler(const std::string& name, game::GameEvents::E_State state);
    // Starts the routine unless one runs; false when refused.
    bool Play();
    bool IsPlaying() const { return m_Playing; }

    Routine PlayCutscene();

private:
    bool ConditionsHold() const;
    void Abort();

    CutsceneStage m_Stage;
    bool m_Playing = false;
};

}  // namespace game

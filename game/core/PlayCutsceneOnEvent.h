#pragma once
// A cutscene started by level flags: when every flag condition holds after an update of one of
// their flags, the player is held still, the screen fades to black, the actors take their start
// places, the cutscene camera takes over from the main camera (the HUD hidden and marked meanwhile)
// and plays its clip while the actors play theirs; after the camera clip the screen fades to black
// again, the actors go to their leave places, the main camera, the player and the HUD come back and
// the flag changes of sendEvents are posted.
//
// A start while a cutscene runs is ignored (the running one would find the main camera already off
// and never give it back). Switched off or destroyed mid-cutscene, it gives back the camera, the
// player and the HUD, and clears the fade; the flag changes of the cut cutscene are not posted.
//
// Level data: {"type": "PlayCutsceneOnEvent", "fields": {
//   "CutsceneCamera": {"ref": ...}, "CameraAnim": {"resource": ...}, "FadeInTime": 0.3,
//   "FadeOutTime": 0.3, "Actors": [{"AnimatedSceneObject": {"ref": ...}, "Animation": {"resource": ...},
//   "StartTransform": {"ref": ..., "component": "Transform"}, "LeaveTransform": ...,
//   "Agent": {"ref": ..., "component": "AgentHuman"}}],
//   "OnGameEvents": [{"Name": "GateConsoleUsed", "State": "True"}],
//   "sendEvents": {"GameEvents": [{"Name": "GateCutsceneDone", "State": "True"}]}}}
// The camera object carries a Camera and an Animation; the camera clip plays under its own name.
// Started by the flag of a device's own cutscene (InteractionObjectCutscene), the flag's Delay should
// be at least that cutscene's UseTime: both would take the camera and the player at once otherwise.

#include <memory>
#include <string>
#include <vector>

#include "game/core/CutsceneStage.h"
#include "game/core/EventSender.h"
#include "game/core/GameEvents.h"
#include "game/core/IGameZoneChild.h"
#include "game/core/OnGameEvent.h"
#include "game/foundation/Engine.h"

namespace game {

class AgentHuman;

class PlayCutsceneOnEvent : public Component, public IGameZoneControledObject {
public:
    // Who takes part; every field may be unset, and the steps that need one skip it.
    struct Actor {
        Actor() = default;
        Actor(Ref<AgentHuman> agent, Ref<SceneObject> object, std::shared_ptr<AnimationClip> clip,
              Ref<Transform> startTransform, Ref<Transform> leaveTransform);

        Ref<Transform> StartTransform;
        Ref<Transform> LeaveTransform;
        std::shared_ptr<AnimationClip> Animation;
        Ref<AgentHuman> Agent;
        Ref<SceneObject> AnimatedSceneObject;  // with an Animation
    };

    static constexpr float kFadeShare = 0.5f;  // of a fade time, each way

    // ----- Level data -----
    Ref<SceneObject> CutsceneCamera;
    std::shared_ptr<AnimationClip> CameraAnim;
    float FadeInTime = 0.3f;   // seconds, >= 0
    float FadeOutTime = 0.3f;  // seconds, >= 0
    std::vector<Actor> Actors;
    std::vector<OnGameEvent> OnGameEvents;
    EventSender sendEvents;

    // Watches the flag of every condition and switches the cutscene camera off.
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The zone's operations do nothing.
    void Enable() override {}
    void Disable() override {}
    void Reset() override {}

    // The change handler: starts the cutscene when all conditions hold and none runs.
    void EventHandler(const std::string& name, game::GameEvents::E_State state);
    // Starts the cutscene routine unless one runs; false when refused.
    bool Play();
    bool IsPlaying() const { return m_Playing; }

    Routine PlayCutscene();

private:
    bool ConditionsHold() const;
    void PlaceActors(bool leave);
    void Abort();

    CutsceneStage m_Stage;
    bool m_Playing = false;
};

}  // namespace game

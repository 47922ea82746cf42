#pragma once
// Reactions of a level object to level flags: each state, once all its flag conditions hold, plays
// a clip on an animation component, shows a camera shot (a cut to the state's camera and back, with
// fades, the player held still and the HUD hidden) and plays sounds for a while. The timed parts
// run on the mission, so they finish even when the target's object is switched off.
//
// The states react only while the target is enabled (Enable()).
//
// Level data: {"type": "InteractionTarget", "fields": {"InteractionStates": [{
//   "GameEvents": [{"Name": "GateOpen", "State": "True"}],
//   "Sounds": [{"Audio": {"ref": ..., "component": "AudioSource"}, "Delay": 0.5, "Life": 2}],
//   "AnimationClip": {"resource": ...}, "Animation": {"ref": ..., "component": "Animation"},
//   "CameraAnimation": {"resource": ...}, "Camera": {"ref": ..., "component": "Camera"}}]}}.

#include <memory>
#include <string>
#include <vector>

#include "game/core/GameEvents.h"
#include "game/foundation/Engine.h"

namespace game {

struct InteractionTargetState {
    // A condition: flag Name has State.
    struct GameEvent {
        std::string Name;
        game::GameEvents::E_State State = game::GameEvents::E_State::False;
    };
    // Kept for the level data; no operation uses it.
    struct InteractionParticle {
        float Delay = 0.f;
        float Life = 0.f;
        Ref<Transform> Parent;
    };
    // The source plays Delay seconds after the state starts and stops Life seconds later; with a
    // Parent it is moved under it when the state starts.
    struct InteractionSound {
        Ref<AudioSource> Audio;
        float Delay = 0.f;  // seconds
        float Life = 0.f;   // seconds
        Ref<Transform> Parent;
    };

    bool ConditionsHold() const;
    bool Watches(const std::string& flag) const;

    std::vector<GameEvent> GameEvents;
    std::vector<InteractionParticle> Emitters;
    std::vector<InteractionSound> Sounds;
    std::shared_ptr<engine::AnimationClip> AnimationClip;  // played on Animation
    Ref<engine::Animation> Animation;
    std::shared_ptr<engine::AnimationClip> CameraAnimation;  // played on Camera's animation component
    Ref<engine::Camera> Camera;
    Ref<SceneObject> Target;  // the target's object, set on its first frame
};

class InteractionTarget : public Component {
public:
    static constexpr float ShotFade = 0.2f;  // seconds, each fade of a camera shot

    // Every state records the target's object and switches its camera off.
    void Start() override;

    // Starts watching the states' flags (when not enabled already).
    void Enable();
    // Stops watching them (when enabled).
    void Disable();
    // Every state's sounds stop.
    void Reset();
    bool TargetEnabled() const { return m_Enabled; }

    // The flag-change handler: each state that watches the flag and whose conditions all hold starts.
    void EventHandler(const std::string& name, GameEvents::E_State state);

    std::vector<InteractionTargetState> InteractionStates;

private:
    void StartState(InteractionTargetState& state);
    // The component the timed parts run on: the mission, or this target without one.
    Component& RoutineHost();

    bool m_Enabled = false;
    std::vector<std::string> m_WatchedFlags;  // each flag once, as registered
};

}  // namespace game

/*
 * Reacts to level-flag changes by starting scripted states made of a camera shot, an animation and
 * sounds. Enable() registers one handler per distinct flag and Disable() removes the same set,
 * with m_WatchedFlags as the shared record. When a flag changes, EventHandler() picks the states
 * that watch it and whose conditions all hold, and StartState() launches their parts together.
 * Anything that takes time runs as a separate routine on the host chosen by RoutineHost().
 */
#include "game/core/InteractionTarget.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"
#include "game/core/GameBlackboard.h"
#include "game/core/Mission.h"
#include "game/foundation/Log.h"
#include "game/gui/QVGuiManager.h"
#include "game/hud/GuiHUD.h"

namespace game {
namespace {

using State = InteractionTargetState;

// Statics in one source file are initialised from top to bottom, so the nested records come before
// the state that holds them, and the state before the component.
const auto s_condition = RecordType<State::GameEvent>("InteractionTargetState.GameEvent")
                             .Field("Name", &State::GameEvent::Name)
                             .Field("State", &State::GameEvent::State);
const auto s_particle = RecordType<State::InteractionParticle>("InteractionTargetState.InteractionParticle")
                            .Field("Delay", &State::InteractionParticle::Delay)
                            .Field("Life", &State::InteractionParticle::Life)
                            .Field("Parent", &State::InteractionParticle::Parent);
const auto s_sound = RecordType<State::InteractionSound>("InteractionTargetState.InteractionSound")
                         .Field("Audio", &State::InteractionSound::Audio)
                         .Field("Delay", &State::InteractionSound::Delay)
                         .Field("Life", &State::InteractionSound::Life)
                         .Field("Parent", &State::InteractionSound::Parent);
const auto s_state = RecordType<State>("InteractionTargetState")
                         .Field("GameEvents", &State::GameEvents)
                         .Field("Emitters", &State::Emitters)
                         .Field("Sounds", &State::Sounds)
                         .Field("AnimationClip", &State::AnimationClip)
                         .Field("Animation", &State::Animation)
                         .Field("CameraAnimation", &State::CameraAnimation)
                         .Field("Camera", &State::Camera);
const auto s_type =
    ComponentType<InteractionTarget>("InteractionTarget").Field("InteractionStates", &InteractionTarget::InteractionStates);

void SetPlayerStopped(bool stop) {
    // Player, GUI and HUD are looked up at each use, because any of them may be missing or may
    // have gone during a wait.
    if (ComponentPlayer* player = Player::Instance()) player->StopMove(stop);
}

void Fade(bool out, float seconds) {
    QVGuiManager* gui = QVGuiManager::Instance();
    if (gui == nullptr) return;
    if (out)
        gui->FadeOut(seconds);
    else
        gui->FadeIn(seconds);
}

// The timed parts hold only handles and values: they run on the mission and may outlive the target.
Routine CameraShot(Ref<Camera> camera, std::shared_ptr<AnimationClip> stateClip,
                   std::shared_ptr<AnimationClip> cameraClip) {
    constexpr float fade = InteractionTarget::ShotFade;
    // The state's animation plays out in the normal view before the player is stopped. With a 2 s
    // state clip and a 5 s camera clip, the main camera returns after 7 s plus three fades.
    if (stateClip) co_await engine::WaitSeconds(stateClip->Length());
    SetPlayerStopped(true);
    Fade(true, fade);
    co_await engine::WaitSeconds(fade);

    // Kept as a handle for the routine's whole run, so the camera switched off here is the one
    // restored later, if it still exists.
    Ref<SceneObject> mainCamera;
    if (Camera* main = Camera::Main()) {
        mainCamera = &main->Owner();
        main->Owner().SetActive(false);
    }
    if (GuiHUD* hud = GuiHUD::Instance()) hud->Hide();
    // Resolved again after the wait, as the camera may have been destroyed meanwhile. The shot
    // then keeps its timing and still returns the view and the player.
    if (Camera* shot = camera.Get()) {
        shot->Owner().SetActive(true);
        Animation* animation = shot->Owner().GetComponent<Animation>();
        if (animation != nullptr && cameraClip) {
            if (animation->State(cameraClip->Name()) == nullptr) animation->AddClip(cameraClip);
            animation->Play(cameraClip->Name());
        }
    }
    Fade(false, fade);
    co_await engine::WaitSeconds(fade);

    co_await engine::WaitSeconds(cameraClip ? cameraClip->Length() : 0.f);

    Fade(true, fade);
    co_await engine::WaitSeconds(fade);
    if (Camera* shot = camera.Get()) shot->Owner().SetActive(false);
    if (SceneObject* main = mainCamera.Get()) main->SetActive(true);
    Fade(false, fade);
    // Control comes back as the last fade-in starts, not when it ends.
    SetPlayerStopped(false);
    if (GuiHUD* hud = GuiHUD::Instance()) hud->Show();
}

Routine PlayAfter(Ref<AudioSource> audio, float delay) {
    co_await engine::WaitSeconds(delay);
    // The handle is resolved only after the delay, so a source destroyed in the meantime is
    // skipped.
    if (AudioSource* source = audio.Get()) source->Play();
}

Routine StopAfter(Ref<AudioSource> audio, float delay) {
    co_await engine::WaitSeconds(delay);
    if (AudioSource* source = audio.Get()) source->Stop();
}

}  // namespace

bool InteractionTargetState::ConditionsHold() const {
    const GameBlackboard* blackboard = GameBlackboard::Instance();
    // Without a blackboard no flag can be read, so nothing holds. With one, an empty condition
    // list holds.
    if (blackboard == nullptr) return false;
    return std::all_of(GameEvents.begin(), GameEvents.end(), [&](const GameEvent& condition) {
        return blackboard->GameEvents().GetState(condition.Name) == condition.State;
    });
}

bool InteractionTargetState::Watches(const std::string& flag) const {
    // False for a state without conditions, so no flag change ever starts such a state.
    return std::any_of(GameEvents.begin(), GameEvents.end(),
                       [&](const GameEvent& condition) { return condition.Name == flag; });
}

void InteractionTarget::Start() {
    for (InteractionTargetState& state : InteractionStates) {
        state.Target = &Owner();
        // A shot camera stays off until CameraShot() switches it on.
        if (Camera* camera = state.Camera.Get()) camera->Owner().SetActive(false);
    }
}

void InteractionTarget::Enable() {
    // A second Enable() would otherwise go through the registration again. Conditions that already
    // hold are not acted on here; a state waits for the next change of a flag it watches.
    if (m_Enabled) return;
    if (GameBlackboard* blackboard = GameBlackboard::Instance()) {
        for (const InteractionTargetState& state : InteractionStates)
            for (const InteractionTargetState::GameEvent& condition : state.GameEvents) {
                if (std::find(m_WatchedFlags.begin(), m_WatchedFlags.end(), condition.Name) != m_WatchedFlags.end())
                    continue;  // one call per flag change, however many states watch it
                blackboard->GameEvents().AddEventChangeHandler(
                    condition.Name, GameEvents::EventHandler(*this, &InteractionTarget::EventHandler));
                // Recorded right after the registration, so the list matches the handlers that
                // Disable() has to remove. Two states that both watch "PowerOn" lead to one entry
                // and one handler.
                m_WatchedFlags.push_back(condition.Name);
            }
    }
    m_Enabled = true;
}

void InteractionTarget::Disable() {
    if (!m_Enabled) return;
    if (GameBlackboard* blackboard = GameBlackboard::Instance())
        for (const std::string& flag : m_WatchedFlags)
            blackboard->GameEvents().RemoveEventChangeHandler(
                flag, GameEvents::EventHandler(*this, &InteractionTarget::EventHandler));
    // Emptied so that the next Enable() registers every flag again; a leftover name would be
    // skipped as already watched.
    m_WatchedFlags.clear();
    m_Enabled = false;
}

void InteractionTarget::Reset() {
    for (const InteractionTargetState& state : InteractionStates)
        for (const InteractionTargetState::InteractionSound& sound : state.Sounds)
            if (AudioSource* audio = sound.Audio.Get()) audio->Stop();
}

void InteractionTarget::EventHandler(const std::string& name, GameEvents::E_State /*state*/) {
    for (InteractionTargetState& state : InteractionStates)
        if (state.Watches(name) && state.ConditionsHold()) StartState(state);
}

Component& InteractionTarget::RoutineHost() {
    // The mission is preferred so that a shot or sound already under way does not depend on this
    // target. Without a mission the target runs them itself.
    if (Mission* mission = Mission::Instance()) return *mission;
    return *this;
}

void InteractionTarget::StartState(InteractionTargetState& state) {
    // Needs both a camera and a camera clip. The shot waits for the state clip by itself, so it is
    // launched here alongside the animation.
    if (state.Camera.Get() != nullptr && state.CameraAnimation)
        RoutineHost().StartRoutine(CameraShot(state.Camera, state.AnimationClip, state.CameraAnimation), "CameraShot");
    if (Animation* animation = state.Animation.Get(); animation != nullptr && state.AnimationClip) {
        const std::string& clip = state.AnimationClip->Name();
        // The clip must already be on the animation component: here a missing one is logged, not
        // added.
        if (AnimationState* played = animation->State(clip)) {
            played->SetSpeed(1.f);
            // A clip that is still playing is rewound to its start; otherwise it is played and the
            // others are stopped.
            if (animation->IsPlaying(clip))
                played->SetTime(0.f);
            else
                animation->Play(clip, PlayMode::StopAll);
        } else {
            Log::Error(E_LogGroup::Quill, Name() + " has no animation '" + clip + "'");
        }
    }
    for (const InteractionTargetState::InteractionSound& sound : state.Sounds) {
        AudioSource* audio = sound.Audio.Get();
        if (audio == nullptr) continue;
        // The source moves to its parent at once, before the delay has passed.
        if (Transform* parent = sound.Parent.Get()) audio->GetTransform().SetParent(parent);
        RoutineHost().StartRoutine(PlayAfter(sound.Audio, sound.Delay), "PlaySound");
        // Both delays count from now: Delay 1 and Life 3 play the sound at 1 s and stop it at 4 s.
        RoutineHost().StartRoutine(StopAfter(sound.Audio, sound.Delay + sound.Life), "StopSound");
    }
}

}  // namespace game

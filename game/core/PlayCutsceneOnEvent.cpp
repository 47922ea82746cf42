/*
 * Plays a cutscene with actors as a coroutine. A flag change reaches EventHandler(), which starts
 * PlayCutscene() through Play() when the conditions hold and m_Playing is clear. The routine moves
 * the actors, switches cameras through m_Stage, waits for the camera clip, then undoes this and
 * posts sendEvents. Since it can be stopped at a co_await, the player, the camera and the fade
 * mark go through m_Stage, which Abort() asks to restore.
 */
#include "game/core/PlayCutsceneOnEvent.h"

#include "game/ai/BlackBoard.h"
#include "game/characters/AgentActionFactory.h"
#include "game/characters/AgentActionPlayAnim.h"
#include "game/characters/AgentHuman.h"
#include "game/core/GameBlackboard.h"
#include "game/core/GameZone.h"
#include "game/foundation/Log.h"

namespace game {
namespace {

using Actor = PlayCutsceneOnEvent::Actor;

const auto s_actor = RecordType<Actor>("PlayCutsceneOnEvent.Actor")
                         .Field("StartTransform", &Actor::StartTransform)
                         .Field("LeaveTransform", &Actor::LeaveTransform)
                         .Field("Animation", &Actor::Animation)
                         .Field("Agent", &Actor::Agent)
                         .Field("AnimatedSceneObject", &Actor::AnimatedSceneObject);

const auto s_type = ComponentType<PlayCutsceneOnEvent>("PlayCutsceneOnEvent")
                        .Field("CutsceneCamera", &PlayCutsceneOnEvent::CutsceneCamera)
                        .Field("CameraAnim", &PlayCutsceneOnEvent::CameraAnim)
                        .Field("FadeInTime", &PlayCutsceneOnEvent::FadeInTime)
                        .Field("FadeOutTime", &PlayCutsceneOnEvent::FadeOutTime)
                        .Field("Actors", &PlayCutsceneOnEvent::Actors)
                        .Field("OnGameEvents", &PlayCutsceneOnEvent::OnGameEvents)
                        .Field("sendEvents", &PlayCutsceneOnEvent::sendEvents);

// The length of the camera clip's state on the camera's Animation (0 without one).
float CameraClipLength(const Ref<SceneObject>& camera, const std::shared_ptr<AnimationClip>& clip) {
    if (!clip) return 0.f;
    if (SceneObject* object = camera.Get())
        if (Animation* animation = object->GetComponent<Animation>())
            if (const AnimationState* state = animation->State(clip->Name())) return state->Length();
    return 0.f;
}

}  // namespace

PlayCutsceneOnEvent::Actor::Actor(Ref<AgentHuman> agent, Ref<SceneObject> object, std::shared_ptr<AnimationClip> clip,
                                  Ref<Transform> startTransform, Ref<Transform> leaveTransform)
    : StartTransform(std::move(startTransform)),
      LeaveTransform(std::move(leaveTransform)),
      Animation(std::move(clip)),
      Agent(std::move(agent)),
      AnimatedSceneObject(std::move(object)) {}

void PlayCutsceneOnEvent::Start() {
    if (GameBlackboard* blackboard = GameBlackboard::Instance()) {
        // Each condition's flag gets the same handler, so a change to one of them is enough to
        // test the whole list.
        for (const game::OnGameEvent& condition : OnGameEvents)
            blackboard->GameEvents().AddEventChangeHandler(
                condition.Name, game::GameEvents::EventHandler(*this, &PlayCutsceneOnEvent::EventHandler));
    } else if (!OnGameEvents.empty()) {
        Log::Error(E_LogGroup::Quill, "PlayCutsceneOnEvent::Start() ... " + FullName() +
                                          ": no GameBlackboard in the level, so the cutscene never starts");
    }
    if (SceneObject* camera = CutsceneCamera.Get()) camera->SetActiveRecursively(false);
}

bool PlayCutsceneOnEvent::ConditionsHold() const {
    return AllConditionsHold(OnGameEvents, false);
}

void PlayCutsceneOnEvent::EventHandler(const std::string& /*name*/, game::GameEvents::E_State /*state*/) {
    if (ConditionsHold()) Play();
}

bool PlayCutsceneOnEvent::Play() {
    if (m_Playing || !IsActiveAndEnabled()) return false;
    m_Playing = true;
    StartRoutine(PlayCutscene(), "PlayCutscene");
    return true;
}

// Moves each actor to its leave or start place. An actor with no such place stays put; one with
// both a scene object and an agent has both moved.
void PlayCutsceneOnEvent::PlaceActors(bool leave) {
    for (const Actor& actor : Actors) {
        const Transform* place = (leave ? actor.LeaveTransform : actor.StartTransform).Get();
        if (place == nullptr) continue;
        if (SceneObject* object = actor.AnimatedSceneObject.Get())
            object->GetTransform().SetPositionAndRotation(place->Position(), place->Rotation());
        if (AgentHuman* agent = actor.Agent.Get()) agent->Teleport(*place);
    }
}

Routine PlayCutsceneOnEvent::PlayCutscene() {
    m_Playing = true;
    m_Stage.HoldPlayer();
    if (FadeInTime > 0.f) {
        CutsceneStage::FadeOut(FadeInTime * kFadeShare);
        // Marked before the wait, because Abort() can stop the routine there and then has only
        // m_Stage to undo the fade.
        m_Stage.MarkFadedOut(true);
        co_await WaitSeconds(FadeInTime * kFadeShare);
    }
    // Actors are moved after the wait for black and before the camera switch, so the cutscene
    // camera finds them in place.
    PlaceActors(false);
    m_Stage.TakeCamera(CutsceneCamera, CameraAnim);
    for (const Actor& actor : Actors) {
        if (!actor.Animation) continue;
        if (AgentHuman* agent = actor.Agent.Get()) {
            // The action refers to the clip by name only, so the agent's Animation needs a state
            // of that name; the clip is added when there is none yet.
            if (Animation* animation = agent->Owner().GetComponent<Animation>();
                animation != nullptr && animation->State(actor.Animation->Name()) == nullptr)
                animation->AddClip(actor.Animation, actor.Animation->Name());
            if (auto* play = AgentActionFactory::Create<AgentActionPlayAnim>(E_AgentActionType::PlayAnim)) {
                play->AnimName = actor.Animation->Name();
                agent->BlackBoard.ActionAdd(play);
            }
        }
        // Not an else branch: an actor with an agent and a scene object plays the clip on both.
        if (SceneObject* object = actor.AnimatedSceneObject.Get())
            if (Animation* animation = object->GetComponent<Animation>())
                CutsceneStage::PlayClip(*animation, actor.Animation);
    }
    if (FadeInTime > 0.f) {
        CutsceneStage::FadeIn(FadeInTime * kFadeShare);
        m_Stage.MarkFadedOut(false);
        co_await WaitSeconds(FadeInTime * kFadeShare);
    }
    // The camera clip alone sets the duration: with a 4 s clip, an actor's 6 s animation is still
    // running when the closing fade starts. Without a camera clip the wait is 0.
    co_await WaitSeconds(CameraClipLength(CutsceneCamera, CameraAnim));
    // The closing fade to black takes half of FadeInTime (not FadeOutTime) while the wait after it
    // takes half of FadeOutTime: levels are timed to this, so a FadeInTime of 0 cuts to black.
    CutsceneStage::FadeOut(FadeInTime * kFadeShare);
    m_Stage.MarkFadedOut(true);
    // With FadeInTime 0.3 and FadeOutTime 0.6 the fade to black lasts 0.15 s, this wait 0.3 s and
    // the fade back 0.3 s, which the routine does not wait for.
    co_await WaitSeconds(FadeOutTime * kFadeShare);
    PlaceActors(true);
    m_Stage.GiveCameraBack();
    CutsceneStage::FadeIn(FadeOutTime * kFadeShare);
    m_Stage.MarkFadedOut(false);
    m_Stage.ReleasePlayer();
    // Cleared before Send(), so a flag change posted there that meets the conditions again is not
    // refused as already playing.
    m_Playing = false;
    sendEvents.Send();
}

void PlayCutsceneOnEvent::Abort() {
    // Nothing is undone unless a cutscene runs, so OnDisable() followed by OnDestroy() restores
    // once. The actors are not sent to their leave places.
    if (!m_Playing) return;
    StopRoutine("PlayCutscene");
    m_Playing = false;
    m_Stage.Restore();
}

void PlayCutsceneOnEvent::OnDisable() {
    Abort();
}

void PlayCutsceneOnEvent::OnDestroy() {
    Abort();
}

}  // namespace game

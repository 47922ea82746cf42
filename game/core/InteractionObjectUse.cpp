/*
 * Carries out a prop's use in a single call, with no routine of its own. Awake() finds the
 * animation on Visual, DoInteraction() sets off the timing, sound, clip, flag changes and props,
 * and Reset() makes the object usable again and rewinds the clip. The props and flags a use
 * changed are not put back by Reset().
 */
#include "game/core/InteractionObjectUse.h"

namespace game {
namespace {

const auto s_type = ComponentType<InteractionObjectUse>("InteractionObjectUse")
                        .Field("AnimationClip", &InteractionObjectUse::AnimationClip)
                        .Field("Audio", &InteractionObjectUse::Audio)
                        .Field("ObjectsToHide", &InteractionObjectUse::ObjectsToHide)
                        .Field("ObjectsToShow", &InteractionObjectUse::ObjectsToShow)
                        .Field("DisableAfterUse", &InteractionObjectUse::DisableAfterUse)
                        .Field("Visual", &InteractionObjectUse::Visual)
                        .Field("GameEvents", &InteractionObjectUse::GameEvents);

}  // namespace

void InteractionObjectUse::Awake() {
    if (SceneObject* visual = Visual.Get()) {
        m_Animation = visual->GetComponent<Animation>();
        if (Animation* animation = m_Animation.Get()) animation->m_WrapMode = engine::WrapMode::Once;
    }
}

void InteractionObjectUse::Start() {
    Initialize();
}

void InteractionObjectUse::DoInteraction() {
    // The end time comes from the user clip, not from AnimationClip, so a longer prop clip plays
    // on after the use has finished.
    InteractionObject::DoInteraction();
    if (DisableAfterUse) SetInteractionObjectUsable(false);
    if (AudioSource* audio = Audio.Get()) audio->Play();
    if (Animation* animation = m_Animation.Get()) PlayClip(*animation, AnimationClip);
    PostGameEvents(GameEvents);
    ShowAndHide(ObjectsToShow, ObjectsToHide);
}

void InteractionObjectUse::Reset() {
    SetInteractionObjectUsable(true);
    Animation* animation = m_Animation.Get();
    if (animation == nullptr) return;
    animation->Stop();
    if (!AnimationClip) return;
    // The state exists only once the clip has been added, and the lines below use it without a
    // null check.
    if (animation->State(AnimationClip->Name()) == nullptr) animation->AddClip(AnimationClip);
    AnimationState* state = animation->State(AnimationClip->Name());
    // Posed at the clip's first frame, then left stopped.
    state->SetTime(0.f);
    // Enabled at full weight just long enough for Sample() to apply the pose, then switched back
    // so the clip does not play.
    state->SetEnabled(true);
    state->SetWeight(1.f);
    animation->Sample();
    state->SetEnabled(false);
    state->SetWeight(0.f);
}

}  // namespace game

/*
 * Drives one use of the crate through a single flag, m_IsInteractionFinished. DoInteraction clears
 * the flag and withdraws the object, then starts FinishAfter, a routine that raises the flag once
 * its wait is over. Reset cancels that routine and offers the object again, so the cycle can
 * repeat.
 */
#include "game/core/InteractionWeaponBox.h"

#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"

namespace game {
namespace {

const auto s_type = ComponentType<InteractionWeaponBox>("InteractionWeaponBox")
                        .Field("Weapon", &InteractionWeaponBox::Weapon)
                        .Field("WeaponVisual", &InteractionWeaponBox::WeaponVisual)
                        .Field("SoundTake", &InteractionWeaponBox::SoundTake)
                        .Field("CutsceneCamera", &InteractionWeaponBox::CutsceneCamera)
                        .Field("CameraAnim", &InteractionWeaponBox::CameraAnim)
                        .Field("AnimOpen", &InteractionWeaponBox::AnimOpen)
                        .Field("AnimClose", &InteractionWeaponBox::AnimClose)
                        .Field("SoundOpen", &InteractionWeaponBox::SoundOpen)
                        .Field("SoundClose", &InteractionWeaponBox::SoundClose)
                        .Field("FadeOutTime", &InteractionWeaponBox::FadeOutTime)
                        .Field("FadeInTime", &InteractionWeaponBox::FadeInTime)
                        .Field("ParticleDelay", &InteractionWeaponBox::ParticleDelay);

constexpr float kFinishShare = 0.5f;  // of FadeOutTime

}  // namespace

void InteractionWeaponBox::Start() {
    Initialize();
    // The camera object stays switched off from here on, since no method of this class turns it
    // on.
    if (SceneObject* camera = CutsceneCamera.Get()) camera->SetActive(false);
    m_Animation = GetComponent<Animation>();
}

void InteractionWeaponBox::DoInteraction() {
    // A second use after Reset waits again instead of ending at once on the first use's flag.
    m_IsInteractionFinished = false;
    SetInteractionObjectUsable(false);
    Disable();
    if (SoundTake) {
        ComponentPlayer* player = Player::Instance();
        // Without a player or its agent only the sound is skipped; the use still runs to its end.
        if (AgentHuman* agent = player != nullptr ? player->Owner() : nullptr) agent->SoundPlay(SoundTake);
    }
    // With the default FadeOutTime of 0.3 the flag rises after 0.15 s.
    StartRoutine(FinishAfter(FadeOutTime * kFinishShare), "FinishAfter");
}

Routine InteractionWeaponBox::FinishAfter(float seconds) {
    co_await engine::WaitSeconds(seconds);
    m_IsInteractionFinished = true;
}

void InteractionWeaponBox::Reset() {
    if (SceneObject* visual = WeaponVisual.Get()) visual->SetActive(true);
    CancelInvoke();
    // A FinishAfter that is still waiting dies here, so it cannot mark a later use as finished
    // halfway through.
    StopAllRoutines();
    SetInteractionObjectUsable(true);
}

}  // namespace game

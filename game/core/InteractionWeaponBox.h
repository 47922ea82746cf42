#pragma once
// A weapon crate: a use takes it out of offer, plays SoundTake through the player and ends after
// half the fade-out time. It grants nothing. Level data: {"type": "InteractionWeaponBox",
// "fields": {"WeaponVisual": {"ref": ...}, "SoundTake": {"resource": ...}, "FadeOutTime": 0.3}}.

#include <memory>

#include "game/combat/E_WeaponID.h"
#include "game/core/InteractionObject.h"

namespace game {

class InteractionWeaponBox : public InteractionObject {
public:
    void Start() override;

    // Without the base timing: out of offer, the take sound, and finished FadeOutTime x 0.5 s later.
    void DoInteraction() override;
    // The weapon visual shown again, delayed calls and routines stopped, usable again.
    void Reset() override;
    bool IsInteractionFinished() const override { return m_IsInteractionFinished; }
    void SetInteractionFinished(bool finished) override { m_IsInteractionFinished = finished; }

    // ----- Level data (Weapon, CameraAnim, AnimOpen, AnimClose, SoundOpen, SoundClose and
    // ParticleDelay are kept for the level data; no operation uses them) -----
    E_WeaponID Weapon = E_WeaponID::None;
    Ref<SceneObject> WeaponVisual;
    std::shared_ptr<AudioClip> SoundTake;
    Ref<SceneObject> CutsceneCamera;
    std::shared_ptr<AnimationClip> CameraAnim, AnimOpen, AnimClose;
    std::shared_ptr<AudioClip> SoundOpen, SoundClose;
    float FadeOutTime = 0.3f;  // seconds
    float FadeInTime = 0.3f;   // seconds
    float ParticleDelay = 0.f;

private:
    Routine FinishAfter(float seconds);

    bool m_IsInteractionFinished = false;
};

}  // namespace game

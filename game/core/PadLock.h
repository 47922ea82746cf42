#pragma once
// A locked-looking prop with a collision object that blocks the way while it is locked. The level
// script locks ("Lock") and unlocks ("Unlock") it. Locking shows it and its collision, plays AnimON
// with AnimLoop queued after it and SoundOn. Unlocking waits a moment (UnlockDelay), plays AnimOFF
// and SoundOff, removes the collision when the clip ends and hides the prop (HideWhenUnlock) once
// both the clip and the sound have ended. Locking again while it unlocks stops the unlocking.
//
// Level data: {"type": "PadLock", "fields": {"Collision": {"ref": ...}, "AnimON": {"resource": ...},
// "AnimOFF": {...}, "AnimLoop": {...}, "SoundOn": {...}, "SoundOff": {...}, "State": "E_OFF",
// "HideWhenUnlock": true}} beside an Animation and an AudioSource; a missing clip or sound only
// drops that effect.

#include <memory>

#include "game/foundation/Engine.h"

namespace game {

class PadLock : public Component {
public:
    enum class E_State { E_OFF = 0, E_ON = 1 };

    static constexpr float UnlockDelay = 0.3f;  // seconds from Unlock() to the unlock clip

    // ----- Level data -----
    Ref<SceneObject> Collision;
    std::shared_ptr<AnimationClip> AnimON;
    std::shared_ptr<AnimationClip> AnimOFF;
    std::shared_ptr<AnimationClip> AnimLoop;
    std::shared_ptr<AudioClip> SoundOn;
    std::shared_ptr<AudioClip> SoundOff;
    E_State State = E_State::E_OFF;
    bool HideWhenUnlock = true;

    // Caches its parts, then Reset().
    void Awake() override;
    // While unlocked: the prop hidden (HideWhenUnlock) and the collision off.
    void OnEnable() override;

    // ----- Actions of the level script -----
    void Lock();
    void Unlock();

    // Unlocked at once: the animation stopped, the prop hidden (HideWhenUnlock), the collision off.
    void Reset();
    void CollisionOff();

private:
    Routine HideRoutine();
    // Plays `clip` on the animation (added under its name when missing); false without either.
    bool Play(const std::shared_ptr<AnimationClip>& clip);
    void Queue(const std::shared_ptr<AnimationClip>& clip);
    void PlaySound(const std::shared_ptr<AudioClip>& clip);
    void HideWhenUnlocked();

    Ref<Animation> m_Animation;
    Ref<AudioSource> m_Audio;
};

}  // namespace game

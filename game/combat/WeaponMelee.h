#pragma once
// A hand weapon of the melee kind, for motor-driven blades: an idle sound loop while the weapon is
// shown and idle, a firing loop from the first blow that runs on across blows, and the idle loop
// again once the last blow's firing time has passed and the blow timer has run out (0.35 s of real
// time after the last blow at most).
//
// The entries of SoundsSetup.SoundFire: entry 0 the idle loop, the others firing loops. The weapon
// needs an audio source on its object; without one it makes no sound.
//
// Level data: {"type": "WeaponMelee", "fields": {...the fields of WeaponBase...}}.

#include "game/combat/WeaponBase.h"

namespace game {

class WeaponMelee : public WeaponBase {
public:
    static constexpr float m_StartupTime = 0.35f;  // seconds of real time

    // The idle loop when nothing plays or once firing has ended; then the blow timer.
    void Update() override;

    void Fire() override;
    bool FireStartupDone() override { return true; }
    // Nothing while a firing loop plays; otherwise a firing loop, looping on.
    void PlaySoundFire() override;
    // Entry 0, looping on.
    void PlaySoundIdle();
    bool IsPlayingFireSound() const;
    bool IsPlayingIdleSound() const;

    float m_FireTimer = 0.f;  // real seconds since the last blow
    bool m_Firing = false;    // the blow timer runs
    bool m_StartFire = true;
};

}  // namespace game

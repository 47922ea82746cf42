#pragma once
// A hand weapon of the rifle kind. The minigun spins up before its first shot: the first trigger
// pull starts the barrels and the spin-up sound and fires nothing; 0.75 s of real time later
// FireStartupDone turns true and shots follow at the fire rate, each one setting the spin timer
// back; 0.75 s without a shot and a new spin-up is due. For the other rifles the timer runs without
// any visible effect.
//
// Spin states: idle (m_StartFire set, m_Firing clear) -> spinning up (both set) -> spun up
// (m_StartFire clear, m_Firing set) -> idle. Initialize starts a pooled weapon idle.
//
// The entries of SoundsSetup.SoundFire: entry 0 the spin-up sound, the others shot sounds.
//
// Level data: {"type": "WeaponAttackRifle", "fields": {...the fields of WeaponBase...}}.

#include "game/combat/WeaponBase.h"

namespace game {

class WeaponAttackRifle : public WeaponBase {
public:
    static constexpr float m_StartupTime = 0.75f;  // seconds of real time

    // Spin timer and, for the minigun while spinning up, the barrels' speed along a quarter sine.
    void Update() override;

    void Initialize(E_WeaponID id, E_UpgradeLevel upgrade, float ammoModificator) override;
    void Fire() override;
    bool FireStartupDone() override;
    void PlaySoundFire() override;
    // Entry 0 of SoundFire (the spin-up), looping left as it is.
    void PlaySoundFireStart();

    float m_FireTimer = 0.f;   // real seconds since the spin-up started or since the last shot
    bool m_Firing = false;     // the spin timer runs
    bool m_StartFire = true;   // a spin-up is due before the next shot

private:
    bool SpinsUp() const { return WeaponID() == E_WeaponID::Minigun; }
};

}  // namespace game

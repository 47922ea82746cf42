#include "game/combat/WeaponAttackRifle.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

const auto s_type = ComponentType<WeaponAttackRifle>("WeaponAttackRifle");

constexpr float kQuarterTurn = 1.570796f;  // radians

}  // namespace

void WeaponAttackRifle::Initialize(E_WeaponID id, E_UpgradeLevel upgrade, float ammoModificator) {
    WeaponBase::Initialize(id, upgrade, ammoModificator);
    // A weapon taken again from its pool starts idle, not in the spin state of its last use.
    m_FireTimer = 0.f;
    m_Firing = false;
    m_StartFire = true;
}

void WeaponAttackRifle::Fire() {
    if (SpinsUp() && m_StartFire) {
        if (!m_Firing) {
            RestartWeaponClip(WeaponAnimsSetup.Fire);
            PlaySoundFireStart();
        }
        m_Firing = true;
        return;
    }
    if (SpinsUp()) m_FireTimer = 0.f;
    if (engine::AnimationState* clip = WeaponClip(WeaponAnimsSetup.Fire)) clip->SetSpeed(1.f);
    m_Firing = true;
    WeaponBase::Fire();
}

bool WeaponAttackRifle::FireStartupDone() {
    return !(SpinsUp() && m_StartFire);
}

void WeaponAttackRifle::Update() {
    if (!m_Firing) return;
    m_FireTimer += RealDeltaTime();
    if (m_FireTimer >= m_StartupTime) {
        const bool wasClear = !m_StartFire;
        m_StartFire = !m_StartFire;
        if (wasClear) {
            m_Firing = false;
            m_FireTimer = 0.f;
        }
    }
    if (SpinsUp() && m_StartFire)
        if (engine::AnimationState* clip = WeaponClip(WeaponAnimsSetup.Fire))
            clip->SetSpeed(std::sin(std::clamp(m_FireTimer / m_StartupTime, 0.f, 1.f) * kQuarterTurn));
}

void WeaponAttackRifle::PlaySoundFireStart() {
    if (SoundsSetup.SoundFire.empty()) return;
    PlayOnWeaponAudio(SoundsSetup.SoundFire[0], false, false);
}

void WeaponAttackRifle::PlaySoundFire() {
    const int first = SpinsUp() ? 1 : 0;  // the minigun's entry 0 is its spin-up
    const int count = static_cast<int>(SoundsSetup.SoundFire.size());
    if (first >= count) return;
    // The range ends at count - first: the minigun never picks its last entry as a shot sound
    // when there are three or more.
    const int index = Random::Range(first, count - first);
    PlayOnWeaponAudio(SoundsSetup.SoundFire[static_cast<size_t>(index)], false, false);
}

}  // namespace game

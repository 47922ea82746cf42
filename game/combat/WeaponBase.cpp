#include "game/combat/WeaponBase.h"

#include <algorithm>

#include "game/characters/AgentHuman.h"

namespace game {
namespace {

const auto s_type = ComponentType<WeaponBase>("WeaponBase")
                        .Field("ClipAmmo", &WeaponBase::ClipAmmo)
                        .Field("MaxAmmoInClip", &WeaponBase::MaxAmmoInClip)
                        .Field("WeaponAmmo", &WeaponBase::WeaponAmmo)
                        .Field("MaxAmmoInWeapon", &WeaponBase::MaxAmmoInWeapon)
                        .Field("FireTime", &WeaponBase::FireTime)
                        .Field("IronSightFov", &WeaponBase::IronSightFov)
                        .Field("MaxRange", &WeaponBase::MaxRange)
                        .Field("FullAuto", &WeaponBase::m_FullAuto)
                        .Field("CanAim", &WeaponBase::m_CanAim);

}  // namespace

void WeaponBase::Fire() {
    if (IsBusy() || ClipAmmo <= 0) return;
    --ClipAmmo;
    SetBusy(FireTime);
}

void WeaponBase::Reload() {
    const int missing = std::max(0, MaxAmmoInClip - ClipAmmo);
    const int taken = WeaponAmmo == kUnlimited ? missing : std::min(missing, std::max(0, WeaponAmmo));
    ClipAmmo += taken;
    if (WeaponAmmo != kUnlimited) WeaponAmmo -= taken;
}

void WeaponBase::AddAmmo(int amount) {
    if (WeaponAmmo == kUnlimited || amount <= 0) return;
    WeaponAmmo = MaxAmmoInWeapon == kUnlimited ? WeaponAmmo + amount : std::min(MaxAmmoInWeapon, WeaponAmmo + amount);
}

bool WeaponBase::IsFull() const {
    const bool reserveFull = WeaponAmmo == kUnlimited || (MaxAmmoInWeapon != kUnlimited && WeaponAmmo >= MaxAmmoInWeapon);
    return ClipAmmo >= MaxAmmoInClip && reserveFull;
}

bool WeaponBase::IsFullyLoaded() const {
    return ClipAmmo >= MaxAmmoInClip || WeaponAmmo == 0;
}

bool WeaponBase::IsBusy() const {
    return Time::TimeSinceLevelLoad() < m_BusyUntil;
}

void WeaponBase::SetBusy(float seconds) {
    m_BusyUntil = std::max(m_BusyUntil, Time::TimeSinceLevelLoad() + seconds);
}

void WeaponBase::WeaponShow(Transform* hand, bool link) {
    if (link && hand != nullptr) {
        GetTransform().SetParent(hand, false);
        GetTransform().SetLocalPosition(Vector3::Zero());
        GetTransform().SetLocalRotation(Quaternion::Identity());
    }
    Component::Owner().SetActive(true);
}

void WeaponBase::WeaponHide(bool unlink) {
    if (unlink) GetTransform().SetParent(nullptr, true);
    Component::Owner().SetActive(false);
}

AgentHuman* WeaponBase::Owner() const {
    return m_Owner.Get();
}

void WeaponBase::AddToOwner(AgentHuman* owner) {
    m_Owner = owner;
}

}  // namespace game

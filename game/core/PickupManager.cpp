#include "game/core/PickupManager.h"

#include <algorithm>

#include "game/core/Game.h"
#include "game/core/ObjectLayer.h"
#include "game/core/PickupAutoCollectZone.h"
#include "game/core/Pickup_Money.h"
#include "game/foundation/Log.h"

namespace game {
namespace {

const auto s_type = ComponentType<PickupManager>("PickupManager");

}  // namespace

PickupManager* PickupManager::Instance() {
    return m_Instance.Get();
}

void PickupManager::ClearInstance() {
    m_Instance = nullptr;
}

void PickupManager::Awake() {
    if (!m_Instance.IsNull() && m_Instance.Get() != this) {
        Log::Error(E_LogGroup::Quill, "PickupManager::Awake() ... Global instance already/still exists!");
        return;
    }
    m_Instance = this;
    m_AutoCollecting = false;
    m_AutoCollectZonesChanged = false;
    m_Cache[static_cast<size_t>(E_PickupID::Ammo)] = std::make_unique<ResourceCache>("Items/bonus_ammo", 4, 2);
    m_Cache[static_cast<size_t>(E_PickupID::Money)] = std::make_unique<ResourceCache>("Items/bonus_coin", 4, 2);
    m_Time2DropAmmo = 0.f;
    m_CollLayerMask = ~ObjectLayerMask::IgnoreRaycast;
    const Game* game = Game::Instance();
    const bool arena = game != nullptr && game->GameplayType == ::game::GameplayType::Arena;
    m_AmmoDropRatioMax = 0.65f;
    m_AmmoDropRatioMin = arena ? 0.25f : 0.15f;
    m_MoneyTimeLimit = arena ? -1.f : 180.f;
    m_MoneyRequestsMax = 16;
    m_MoneyRequestsMin = 8;
}

void PickupManager::Update() {
    if (m_Instance.Get() != this) return;
    m_Time2DropAmmo -= Time::DeltaTime();
    m_AutoCollectZonesChanged = false;
    for (size_t i = m_Pickups.size(); i-- > 0;) {
        Pickup* pickup = m_Pickups[i].Get();
        if (pickup != nullptr && !pickup->IsInvalid()) continue;
        m_Pickups.erase(m_Pickups.begin() + static_cast<std::ptrdiff_t>(i));
        if (pickup == nullptr) continue;
        if (pickup->GetID() == E_PickupID::Ammo) --m_AmmoInLevel;
        if (ResourceCache* cache = Cache(pickup->GetID())) cache->Return(&pickup->Owner());
    }
}

void PickupManager::OnDestroy() {
    if (m_Instance.Get() == this) m_Instance = nullptr;
}

void PickupManager::OnEndOfMission() {
    int sum = 0;
    for (const Ref<Pickup>& ref : m_Pickups) {
        Pickup* pickup = ref.Get();
        if (pickup == nullptr || pickup->GetID() != E_PickupID::Money) continue;
        if (pickup->Status() != Pickup::E_Status::Activating && pickup->Status() != Pickup::E_Status::Active) continue;
        sum += static_cast<Pickup_Money*>(pickup)->m_Amount;
        pickup->PickedUp();
    }
    m_LastEndOfMissionMoney = sum;
}

bool PickupManager::IsInAutoCollectZone(const Vector3& Pos) const {
    return std::any_of(m_AutoCollectZones.begin(), m_AutoCollectZones.end(), [&](const Ref<PickupAutoCollectZone>& zone) {
        return !zone.IsNull() && zone->IsInside(Pos);
    });
}

void PickupManager::RegisterAutoCollectZone(PickupAutoCollectZone* zone) {
    if (zone == nullptr) return;
    m_AutoCollectZones.emplace_back(zone);
    m_AutoCollectZonesChanged = true;
}

void PickupManager::UnregisterAutoCollectZone(PickupAutoCollectZone* zone) {
    const auto it = std::find_if(m_AutoCollectZones.begin(), m_AutoCollectZones.end(),
                                 [&](const Ref<PickupAutoCollectZone>& listed) { return listed.Get() == zone; });
    if (it != m_AutoCollectZones.end()) m_AutoCollectZones.erase(it);
    m_AutoCollectZonesChanged = true;
}

ResourceCache* PickupManager::Cache(E_PickupID id) const {
    const auto index = static_cast<int>(id);
    if (index < 0 || index >= static_cast<int>(m_Cache.size())) return nullptr;
    return m_Cache[static_cast<size_t>(index)].get();
}

}  // namespace game

/*
 * Decides which drops happen, places them and takes them back. DropPickup asks SpawnMoney or
 * SpawnAmmo for a pooled object, puts it above the ground and either gives it to the player at
 * once, inside an auto-collect zone, or lists it in m_Pickups. CollectPickups and OnEndOfMission
 * only change a listed pickup's state; Update later takes it off the list and returns it to its
 * pool when it is Inactive. Awake has to run before a drop, because it fills the pools and the
 * tuning.
 */
#include "game/core/PickupManager.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/ComponentWeapons.h"
#include "game/characters/Player.h"
#include "game/combat/WeaponBase.h"
#include "game/core/Game.h"
#include "game/core/ObjectLayer.h"
#include "game/core/PickupAutoCollectZone.h"
#include "game/core/Pickup_Ammo.h"
#include "game/core/Pickup_Money.h"
#include "game/foundation/Log.h"

namespace game {
namespace {

const auto s_type = ComponentType<PickupManager>("PickupManager");

constexpr float kMoneyExpiration = 20.f;  // seconds a dropped money pickup lies
constexpr float kDropRayLift = 0.1f;      // metres above the drop point
constexpr float kDropRayLength = 2.f;     // metres down
constexpr float kOnHitAmmoRatio = 0.1f;   // a hit drops ammunition only below this fullness
constexpr float kAmmoAmountShare = 0.25f; // of the larger of clip and reserve capacity
constexpr int kNoMessage = -1;            // text id: money paid without a message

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
    // The complement casts against every layer but one: a layer 2 would have the mask 4, which
    // leaves every bit but bit 2. ObjectLayer::Setup() has to run first; while the mask is 0 no
    // layer is left out.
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
    // Runs from the back so that erasing an entry does not shift those still to be visited.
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
        // Pickups already Deactivating were collected or have expired, so they are left out.
        // PickedUp puts the counted ones in that state, so a second call does not count them
        // twice.
        if (pickup->Status() != Pickup::E_Status::Activating && pickup->Status() != Pickup::E_Status::Active) continue;
        sum += static_cast<Pickup_Money*>(pickup)->m_Amount;
        pickup->PickedUp();
    }
    if (ComponentPlayer* player = Player::Instance()) player->MoneyPickedUp(sum, kNoMessage);
}

bool PickupManager::DropPickup(E_DropEvent DropEvent, E_PickupID Id, Vector3 Pos) {
    Pickup* pickup = nullptr;
    float expiration = -1.f;
    if (Id == E_PickupID::Money) {
        pickup = SpawnMoney(DropEvent);
        expiration = kMoneyExpiration;
    } else if (Id == E_PickupID::Ammo) {
        pickup = SpawnAmmo(DropEvent);
    }
    if (pickup == nullptr) return false;
    engine::RaycastHit hit;
    // The ray starts 0.1 m above Pos and ends 1.9 m below it. With ground at height 0 and Pos at 1
    // it hits at 0 and the pickup goes to 0.7; without a hit Pos stays as given.
    if (engine::Physics::Raycast(Pos + Vector3::Up() * kDropRayLift, -Vector3::Up(), hit, kDropRayLength,
                                 static_cast<std::uint32_t>(m_CollLayerMask)))
        Pos = hit.point + Vector3::Up() * PosOffset;
    // Here the pickup never enters m_Pickups and is not counted in m_AmmoInLevel, so it goes back
    // to its pool directly instead of through Update.
    if (IsInAutoCollectZone(Pos)) {
        if (ComponentPlayer* player = Player::Instance()) player->PickUp(pickup);
        if (ResourceCache* cache = Cache(pickup->GetID())) cache->Return(&pickup->Owner());
        return false;
    }
    pickup->DroppedOut(Pos, expiration);
    m_Pickups.emplace_back(pickup);
    if (pickup->GetID() == E_PickupID::Ammo) ++m_AmmoInLevel;
    return true;
}

void PickupManager::CollectPickups(ComponentPlayer* Comp, float Distance) {
    AgentHuman* agent = Comp != nullptr ? Comp->Owner() : nullptr;
    const engine::CharacterController* controller = agent != nullptr ? agent->CharacterController() : nullptr;
    if (m_Pickups.empty()) return;
    const engine::Bounds bounds = controller != nullptr ? controller->Bounds() : engine::Bounds();
    for (size_t i = m_Pickups.size(); i-- > 0;) {
        Pickup* pickup = m_Pickups[i].Get();
        if (pickup == nullptr || pickup->Status() != Pickup::E_Status::Active) continue;
        if (!pickup->IsMarked && controller != nullptr &&
            bounds.SqrDistance(pickup->GetTransform().Position()) <= Distance * Distance)
            pickup->IsMarked = true;
        // The wait counts from the drop, not from the marking: one marked at 0.4 s is taken at 1
        // s, even if the player has moved away, and one marked at 5 s is taken at once.
        if (pickup->IsMarked && pickup->LifeTime() >= DistCollectTime) {
            Comp->PickUp(pickup);
            pickup->PickedUp();
        }
    }
}

Pickup* PickupManager::SpawnAmmo(E_DropEvent DropEvent) {
    // A request that gets past this restarts the timer even when it is refused further down, so at
    // most one is weighed per 0.5 s of game time. Awake sets 0, so the first needs an Update
    // before it.
    if (m_Time2DropAmmo >= 0.f) return nullptr;
    m_Time2DropAmmo = AmmoTimeCheckPeriod;
    m_WeaponsData.clear();
    ComponentPlayer* player = Player::Instance();
    AgentHuman* agent = player != nullptr ? player->Owner() : nullptr;
    const ComponentWeapons* weapons = agent != nullptr ? agent->WeaponComponent() : nullptr;
    if (weapons == nullptr) return nullptr;
    for (const auto& [id, ref] : weapons->Weapons()) {
        const WeaponBase* weapon = ref.Get();
        if (weapon == nullptr) continue;
        WeaponData& data = m_WeaponsData[id];
        data.m_AmmoInPockets = weapon->ClipAmmo() + weapon->WeaponAmmo();
        data.m_AmmoInLevel = 0;
        data.m_MaxAmmoInClip = weapon->MaxAmmoInClip();
        data.m_MaxAmmoInWeapon = weapon->MaxAmmoInWeapon();
        data.m_Evaluation = Random::Value();
    }
    Pickup* oldest = nullptr;
    for (const Ref<Pickup>& ref : m_Pickups) {
        auto* ammo = dynamic_cast<Pickup_Ammo*>(ref.Get());
        if (ammo == nullptr || ammo->Status() != Pickup::E_Status::Active) continue;
        if (auto it = m_WeaponsData.find(ammo->m_WeaponID); it != m_WeaponsData.end())
            it->second.m_AmmoInLevel += ammo->m_Amount;
        // The manager's m_AmmoInLevel counts pickups, that of WeaponData counts rounds. From two
        // pickups on, the Active one lying longest is noted so that it can make room.
        if (m_AmmoInLevel >= AmmoInLevelLimit && (oldest == nullptr || ammo->LifeTime() > oldest->LifeTime()))
            oldest = ammo;
    }
    if (m_WeaponsData.empty()) return nullptr;
    float sum = 0.f;
    const WeaponData* chosen = nullptr;
    E_WeaponID chosenID = E_WeaponID::None;
    for (const auto& [id, data] : m_WeaponsData) {
        const int capacity = data.m_MaxAmmoInWeapon + data.m_MaxAmmoInClip;
        // A weapon without a capacity (an unlimited reserve) counts as full: it never needs a drop.
        const float fullness =
            capacity > 0 ? static_cast<float>(data.m_AmmoInLevel + data.m_AmmoInPockets) / static_cast<float>(capacity)
                         : 1.f;
        // With a capacity of 10 + 40, 10 rounds carried and 15 lying, fullness is 25 / 50 = 0.5.
        // Full weapons still raise the average. Among the others the lowest random number wins,
        // however empty each is.
        sum += fullness;
        if (fullness < 1.f && (chosen == nullptr || data.m_Evaluation < chosen->m_Evaluation)) {
            chosen = &data;
            chosenID = id;
        }
    }
    if (chosen == nullptr) return nullptr;
    const float average = sum / static_cast<float>(m_WeaponsData.size());
    // Between the two bounds the random threshold must reach the average for a drop. With 0.15 and
    // 0.65, an average of 0.4 passes about half the time, and fuller weapons pass less often.
    if (DropEvent == E_DropEvent::OnDeath) {
        if (average > m_AmmoDropRatioMax) return nullptr;
        if (average > m_AmmoDropRatioMin && Random::Range(m_AmmoDropRatioMin, m_AmmoDropRatioMax) < average)
            return nullptr;
    } else if (average > kOnHitAmmoRatio) {
        return nullptr;
    }
    // Comes after the checks above, so a refused drop does not cost the old pickup. That one stays
    // listed until its expiration effects end, so the count can stand above the limit for a while.
    if (oldest != nullptr) oldest->Expired();
    ResourceCache* cache = Cache(E_PickupID::Ammo);
    SceneObject* object = cache != nullptr ? cache->Get() : nullptr;
    auto* pickup = object != nullptr ? object->GetComponent<Pickup_Ammo>() : nullptr;
    if (pickup == nullptr) {
        if (object != nullptr) cache->Return(object);
        return nullptr;
    }
    pickup->m_WeaponID = chosenID;
    // Rounded up: a clip of 30 and a reserve of 90 give 90 * 0.25 = 22.5, so 23 rounds.
    pickup->m_Amount = static_cast<int>(
        std::ceil(static_cast<float>(std::max(chosen->m_MaxAmmoInClip, chosen->m_MaxAmmoInWeapon)) * kAmmoAmountShare));
    return pickup;
}

Pickup* PickupManager::SpawnMoney(E_DropEvent /*DropEvent*/) {
    const Game* game = Game::Instance();
    // A request refused here does not raise the counter below.
    if (m_MoneyTimeLimit > 0.f && game != nullptr && game->MissionResultData.MissionTime >= m_MoneyTimeLimit)
        return nullptr;
    const float v = Random::Value();
    const int n = ++m_MoneyDropRequests;
    // With 8 and 16, requests 1 to 7 give a negative chance and are refused, 8 gives 0, 12 gives
    // 0.5 and 16 gives 1. The max keeps the divisor from being 0 when both bounds are equal.
    const float chance = static_cast<float>(n - m_MoneyRequestsMin) /
                         static_cast<float>(std::max(1, m_MoneyRequestsMax - m_MoneyRequestsMin));
    if (chance < v) return nullptr;
    // The count starts over even if the pool then yields nothing.
    m_MoneyDropRequests = 0;
    ResourceCache* cache = Cache(E_PickupID::Money);
    SceneObject* object = cache != nullptr ? cache->Get() : nullptr;
    auto* pickup = object != nullptr ? object->GetComponent<Pickup_Money>() : nullptr;
    if (pickup == nullptr && object != nullptr) cache->Return(object);
    return pickup;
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
    // E_PickupID::None is -1, so it ends here with null.
    if (index < 0 || index >= static_cast<int>(m_Cache.size())) return nullptr;
    return m_Cache[static_cast<size_t>(index)].get();
}

}  // namespace game

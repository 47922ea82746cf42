#pragma once
// The level's pickup manager (one per level, reached through Instance()): it owns the pools of the
// ammunition and money pickups ("Items/bonus_ammo" and "Items/bonus_coin", four instances each at
// once, two more whenever one runs empty), the pickups dropped in the level, the enabled
// auto-collect zones and the level script's CollectAutomatically flag, and at the end of the
// mission collects the money still lying. Each frame it takes back to their pools the pickups that
// have finished.
//
// Drop tuning by Game::GameplayType: in the arena an ammunition drop on death always happens at an
// average weapon fullness of 0.25 or less and never above 0.65, and money drops without a time
// limit; in missions the bounds are 0.15 and 0.65 and no money drops after 180 s of mission time.
//
// Level data: {"type": "PickupManager"}.

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "game/combat/E_WeaponID.h"
#include "game/core/Pickup.h"
#include "game/foundation/Engine.h"
#include "game/foundation/ResourceCache.h"

namespace game {

class ComponentPlayer;
class PickupAutoCollectZone;

class PickupManager : public Component {
public:
    // What the ammunition decision knows of one of the player's weapons.
    struct WeaponData {
        int m_AmmoInLevel = 0;    // rounds lying in ammunition pickups for it
        int m_AmmoInPockets = 0;  // rounds in the clip and in reserve
        int m_MaxAmmoInClip = 0;
        int m_MaxAmmoInWeapon = 0;
        float m_Evaluation = 0.f;  // random 0..1, picks among the weapons
    };

    static constexpr int AmmoInLevelLimit = 2;
    static constexpr float AmmoTimeCheckPeriod = 0.5f;  // seconds of game time
    static constexpr float DistCollectTime = 1.0f;      // seconds near the player before collection
    static constexpr float ExpirationTime = 20.0f;      // seconds a money pickup lies
    static constexpr float PosOffset = 0.7f;            // metres above the ground

    // The live manager, or null; cleared when it is destroyed and with the level's singletons at
    // each scene change.
    static PickupManager* Instance();
    static void ClearInstance();

    // With a live manager already there, logs "PickupManager::Awake() ... Global instance
    // already/still exists!" and takes no part in the level; otherwise becomes the instance, fills
    // its pools and sets the drop tuning.
    void Awake() override;
    // The ammunition timer falls by the frame time; finished (Inactive) pickups go back to their
    // pools, last first.
    void Update() override;
    void OnDestroy() override;

    // A drop attempt at `Pos` (placed on the ground below it, 0.7 m up): true when a pickup now lies
    // in the level. One landing in an auto-collect zone goes straight to the player (false).
    bool DropPickup(E_DropEvent DropEvent, E_PickupID Id, Vector3 Pos);
    // The ammunition decision: a pickup for the emptiest-chosen weapon of the player, from the pool
    // and not yet placed, or null when none is due.
    Pickup* SpawnAmmo(E_DropEvent DropEvent);
    // The money decision: from the eighth request after a drop the chance rises by an eighth per
    // request, up to a sure drop at the sixteenth; null when refused.
    Pickup* SpawnMoney(E_DropEvent DropEvent);

    // Every money pickup still dropping or lying is collected: its amount is counted and it plays
    // its pickup effects; the player is paid the sum at once, without a message.
    void OnEndOfMission();
    // The player's collection, every frame: an active pickup within `Distance` of the player's
    // character controller bounds is marked (for good); a marked one is picked up by `Comp` once it
    // has lain for DistCollectTime. Last dropped first.
    void CollectPickups(ComponentPlayer* Comp, float Distance);

    // Whether the point lies in the box of an enabled auto-collect zone.
    bool IsInAutoCollectZone(const Vector3& Pos) const;
    void RegisterAutoCollectZone(PickupAutoCollectZone* zone);
    void UnregisterAutoCollectZone(PickupAutoCollectZone* zone);
    const std::vector<Ref<PickupAutoCollectZone>>& AutoCollectZones() const { return m_AutoCollectZones; }
    bool AutoCollectZonesChanged() const { return m_AutoCollectZonesChanged; }

    // Set by the level script's gameplay type ("static": true, "run": false); no pickup behaviour
    // depends on it.
    bool CollectAutomatically() const { return m_AutoCollecting; }
    void SetCollectAutomatically(bool on) { m_AutoCollecting = on; }

    // The dropped pickups, in drop order.
    const std::vector<Ref<Pickup>>& Pickups() const { return m_Pickups; }
    ResourceCache* Cache(E_PickupID id) const;

    float m_AmmoDropRatioMax = 0.65f;
    float m_AmmoDropRatioMin = 0.15f;
    float m_MoneyTimeLimit = 180.f;  // mission seconds; -1: no limit
    int m_MoneyRequestsMax = 16;
    int m_MoneyRequestsMin = 8;
    int m_AmmoInLevel = 0;
    int m_MoneyDropRequests = 0;
    float m_Time2DropAmmo = 0.f;  // seconds until an ammunition request is considered
    int m_CollLayerMask = ~0;     // every layer but "Ignore Raycast"
    std::map<E_WeaponID, WeaponData> m_WeaponsData;

private:
    static inline Ref<PickupManager> m_Instance;

    bool m_AutoCollecting = false;
    bool m_AutoCollectZonesChanged = false;
    std::vector<Ref<PickupAutoCollectZone>> m_AutoCollectZones;
    std::array<std::unique_ptr<ResourceCache>, 2> m_Cache;  // by E_PickupID
    std::vector<Ref<Pickup>> m_Pickups;
};

}  // namespace game

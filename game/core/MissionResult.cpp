/*
 * Keeps the running tally of one mission and turns it into figures for display. RegisterShot,
 * WeaponUsed and ItemUsed add to public fields, Clear returns the record to its starting values,
 * and the getters compute from the fields on demand, with nothing cached.
 */
#include "game/core/MissionResult.h"

#include "game/foundation/TimeUtils.h"

#include <cmath>

#include "game/foundation/Engine.h"

namespace game {
namespace {

// Counts sit in a list searched from the front; a new id is appended with 1. Uses of A, B, A leave
// A with 2 and B with 1, in order of first use.
template <class Id>
void CountUse(MissionResult::UseCounts<Id>& counts, Id id) {
    for (auto& [key, count] : counts) {
        if (key == id) {
            ++count;
            return;
        }
    }
    counts.emplace_back(id, 1);
}

template <class Id>
Id Favourite(const MissionResult::UseCounts<Id>& counts) {
    int runningCount = 0;
    Id result = static_cast<Id>(0);
    for (const auto& [id, count] : counts) {
        if (count != runningCount) {
            result = id;
            runningCount = count;
        }
    }
    return result;
}

}  // namespace

// A cleared record already reads as failed, and the protected objects' average starts at 1, not 0.
void MissionResult::Clear() {
    Result = Type::FAIL;
    MissionTime = 0.f;
    KilledZombies = 0;
    CollectedMoney = 0;
    SpentMoney = 0;
    WastedMoneyBags = 0;
    HealthLost = 0.f;
    AverageProtectObjectsHP = 1.f;
    SpecialEnemies = 0;
    HeadShots = 0;
    RemovedLimbs = 0;
    Disintegrations = 0;
    ArenaScore = 0;
    ArenaWaves = 0;
    ShotHits = 0;
    ShotsFired = 0;
    FavouriteWeapon.clear();
    FavouriteItem.clear();
}

void MissionResult::RegisterShot(bool hit) {
    ++ShotsFired;
    if (hit) ++ShotHits;
}

void MissionResult::WeaponUsed(E_WeaponID weapon) {
    CountUse(FavouriteWeapon, weapon);
}

void MissionResult::ItemUsed(E_ItemID item) {
    CountUse(FavouriteItem, item);
}

int MissionResult::FireAccuracy() const {
    // Both fields are public: a record filled by hand may claim hits without shots.
    if (ShotHits <= 0 || ShotsFired <= 0) return 0;
    // Multiplying as float before dividing keeps the fraction for the rounding: 2 hits from 3
    // shots give 66.67, so 67.
    return Mathf::RoundToInt(static_cast<float>(ShotHits) * 100.f / static_cast<float>(ShotsFired));
}

std::string MissionResult::GetMissionTime() const {
    // One rule for every time text the player reads: whole seconds first, then minutes and seconds
    // (59.6 s reads "01:00", never "00:60").
    return TimeUtils::SecondsToString_MMSS(MissionTime);
}

E_WeaponID MissionResult::GetFavouriteWeapon() const {
    return Favourite(FavouriteWeapon);
}

E_ItemID MissionResult::GetFavouriteItem() const {
    return Favourite(FavouriteItem);
}

}  // namespace game

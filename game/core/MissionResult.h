#pragma once
// The statistics of the mission being played or just played. Game owns the one record of the run
// (Game::MissionResultData): loading a level clears it, the level's code fills it, and after the
// return to the city the city map reads it to pay out, rate and show the result.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/combat/E_WeaponID.h"
#include "game/playerdata/E_ItemID.h"

namespace game {

class MissionResult {
public:
    enum class Type : int32_t { SUCCESS = 0, FAIL = 1, NONE = 2 };

    // Use counts in the order the ids were first used (the order GetFavourite* walks).
    template <class Id>
    using UseCounts = std::vector<std::pair<Id, int>>;

    Type Result = Type::NONE;  // FAIL after Clear(); the mission's end sets the outcome
    float MissionTime = 0.f;   // seconds of game time played; 0 again at a checkpoint restart
    int KilledZombies = 0;
    int CollectedMoney = 0;   // money picked up from money bags
    int SpentMoney = 0;       // money spent on in-level purchases
    int WastedMoneyBags = 0;  // dropped pickups that expired uncollected
    float HealthLost = 0.f;   // in full healths: 1 is one full health bar
    float AverageProtectObjectsHP =
        0.f;  // mean health fraction 0..1 of the objects to protect; 1 after Clear()
    int SpecialEnemies = 0;
    int HeadShots = 0;
    int RemovedLimbs = 0;
    int Disintegrations = 0;
    int ArenaScore = 0;
    int ArenaWaves = 0;
    UseCounts<E_WeaponID> FavouriteWeapon;
    UseCounts<E_ItemID> FavouriteItem;
    int ShotHits = 0;
    int ShotsFired = 0;

    // Result FAIL, every count and time 0, AverageProtectObjectsHP 1, both use counts emptied.
    void Clear();
    // One more shot fired, and one more hit when `hit`.
    void RegisterShot(bool hit);
    // The id's use count + 1 (a new id starts at 1).
    void WeaponUsed(E_WeaponID weapon);
    void ItemUsed(E_ItemID item);

    // Percent of shots that hit, rounded half to even: 0 while nothing hit (or nothing was fired),
    // 33 for 1 hit of 3 shots.
    int FireAccuracy() const;
    // "MM:SS" (more digits for 100 minutes and more): 59.4 s gives "00:59", 65 s "01:05", 720 s
    // "12:00". The seconds are rounded before the minutes are taken off, so 59.6 s reads "00:60"
    // while 119.6 s reads "01:00".
    std::string GetMissionTime() const;
    // The id the use counts designate: walking them in order, the id of every entry whose count
    // differs from the running count is taken, with its count. None (0) when nothing was counted.
    // This is not the most used id: counts 3, 3 give the first id, counts 5, 2 the second.
    E_WeaponID GetFavouriteWeapon() const;
    E_ItemID GetFavouriteItem() const;
};

}  // namespace game

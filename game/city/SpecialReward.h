#pragma once
// The special reward a mission template can promise (MissionFlowData::Mission::specialBonus), paid
// when the offer's mission succeeds. The kinds are here; choosing and granting a reward joins this
// class with the result chain.

#include <cstdint>

namespace game {

class SpecialReward {
public:
    enum class Type : int32_t {
        None = 0,             // no reward
        Auto = 1,             // a random item for the player's rank
        RockStock = 2,        // one of LaserTurret, MiniMortar, CutterLaser
        Chopper_Mission = 3,  // a random item for the player's rank
        Scientist = 4,        // one of ReviveKit, SloMotion, GrenadeBait
        Bunker = 5,           // 10 gold
        Bunker2 = 6,          // 15 gold
        DailyRewardMission = 7,  // the daily mission's gold step
        SecondMission = 8,    // one Turret
    };
};

}  // namespace game

#pragma once
// The special reward a mission template can promise (MissionFlowData::Mission::specialBonus), paid
// when the offer's mission succeeds: gold, one item of a small fixed set, or an item drawn for the
// player's rank. GenerateSpecialReward chooses the reward, grants it to the player's record at once,
// saves the record and returns what the special reward notice shows.

#include <cstdint>
#include <optional>
#include <vector>

#include "game/city/CityGUIDialogs.h"
#include "game/playerdata/E_ItemID.h"

namespace game {

class PlayerPersistantInfo;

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

    static constexpr int kBunkerGold = 10;
    static constexpr int kBunker2Gold = 15;
    static constexpr int kGoldNameText = 1010145;  // text id of the gold reward's name
    // Items drawn for the rank may be up to this many ranks above the player's.
    static constexpr int kRankReach = 5;

    // Grants the reward of `type` to `record` (the run-wide game's when null) and saves it. None
    // for Type::None, without a record, or when no item can be drawn (logged "Can't find any item
    // for special reward!"); then nothing is granted.
    static std::optional<CityGUIDialogs::SpecialRewardInfo> GenerateSpecialReward(
        Type type, PlayerPersistantInfo* record = nullptr);

    // The gold a gold kind pays the record; 0 for the item kinds.
    static int GoldOf(Type type, const PlayerPersistantInfo& record);
    // The items a draw of `type` chooses among for `record`; an item the player owns at most once
    // stands twice. Uses the item settings.
    static std::vector<E_ItemID> Candidates(Type type, const PlayerPersistantInfo& record);
    // Pieces granted of `item` for `type`: one of the fixed sets; otherwise 3 bandages, 2 frag or
    // sticky grenades or mines, 1 of anything else.
    static int Quantity(Type type, E_ItemID item);
};

}  // namespace game

#pragma once
// The saved part of the player's record and its JSON form: one object without white space, every
// field under its own name in declaration order, nothing else:
//   {"Params":{...},"InventoryList":{"Items":[...],"Weapons":[...]},"EquipList":{...},
//    "Upgrades":{"Upgrades":[{"ID":n},...]},"BankData":{"FacebookSites":[...],"TwitterSites":[...]},
//    "InternalDataVersion":n,"InternalCloudSyncTime":"MM/dd/yyyy HH:mm:ss","AccountName":"..."|null}
// ints and enumerations as decimal numbers, floats and dates as JsonText and PPIDateTime write them.
// The same text is what the cloud backup uploads and what the friend and statistics screens read.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/playerdata/PPIBankData.h"
#include "game/playerdata/PPIDateTime.h"
#include "game/playerdata/PPIEquipList.h"
#include "game/playerdata/PPIInventoryList.h"
#include "game/playerdata/PPIUpgradeList.h"

namespace game {

class PlayerPersistentInfoData {
public:
    // Funds, progress and statistics; all 0 (the minimum date) in a fresh record.
    struct S_Params {
        int Experience = 0;
        int Money = 0;
        int Gold = 0;
        int m_StoryId = 0;              // current story chapter
        int m_ChapterProgress = 0;      // missions counted towards the current chapter
        int m_TotalMissionsPlayed = 0;  // story and generated missions finished
        int m_StoryMissionsPlayed = 0;
        int Kills = 0;
        int Deaths = 0;
        int HeadShots = 0;
        int Limbs = 0;         // limbs shot off
        int Carnage = 0;       // disintegrated zombies
        int TotalGold = 0;     // gold ever added
        int TotalMoney = 0;    // money ever added
        int MissionCount = 0;  // missions finished, won or lost
        int MissionSuccess = 0;
        float GameTime = 0.f;  // seconds played in missions
        // Arena records, kept as they are (nothing in the game changes them).
        int Arena1Played = 0;
        int Arena1HiMoney = 0;
        int Arena1HiScore = 0;
        float Arena1Time = 0.f;
        int Arena2Played = 0;
        int Arena2HiMoney = 0;
        int Arena2HiScore = 0;
        float Arena2Time = 0.f;
        int Arena3Played = 0;
        int Arena3HiMoney = 0;
        int Arena3HiScore = 0;
        float Arena3Time = 0.f;
        PPIDateTime LastBonusTime;   // midnight of the day the daily bonus was last taken
        int GoldForGoldMission = 0;  // gold step of the daily bonus mission, 1..5
        int Tickets = 0;             // casino chips

        friend bool operator==(const S_Params&, const S_Params&) = default;
    };

    S_Params Params;
    PPIInventoryList InventoryList;
    PPIEquipList EquipList;
    PPIUpgradeList Upgrades;
    PPIBankData BankData;
    int InternalDataVersion = 0;             // nothing changes it
    PPIDateTime InternalCloudSyncTime;       // nothing changes it
    std::optional<std::string> AccountName;  // absent until the cloud backup sets it

    std::string ToJson() const;

    // Reads the JSON form into a fresh record. Every key that names a field is read into it
    // (integers into ints and enumerations, any number into floats, date text into dates, strings
    // or null into the account name, arrays into lists, objects into objects, each starting from
    // its own defaults); other keys are skipped, however deeply nested; a missing key keeps the
    // field's default (so a text without "InventoryList" gives empty lists). Malformed JSON, text
    // nesting deeper than JsonText::kMaxNestingDepth, or a value that does not fit its field (a
    // string where a number belongs, a fraction or a number beyond the int range in an int, an
    // unreadable date, null for an object or a list) gives nothing and the reason in `problem`
    // (never quoting the text).
    static std::optional<PlayerPersistentInfoData> FromJson(std::string_view text, std::string& problem);

    // The checks of a record read from outside (the store, the cloud, a friend's record) before it
    // is used: every enumeration value names a member (item ids below MaxItems, weapon ids below
    // Max, upgrade levels below COUNT), every equip slot index is -1..3, and no list holds an id
    // (or a site) twice. False with the first failure in `problem`.
    bool Validate(std::string& problem) const;

    // Funds, counts, statistics and times are never negative in a record the game wrote; one read
    // from outside may hold such values (damage, or an old build whose sums wrapped round). Raises
    // each to 0 and returns the paths of the fields it changed ("Params.Money",
    // "InventoryList.Items[0].Count").
    std::vector<std::string> RaiseNegativeValues();

    friend bool operator==(const PlayerPersistentInfoData&, const PlayerPersistentInfoData&) = default;
};

}  // namespace game

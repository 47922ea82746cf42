#pragma once
// The record of a mission offer on the city map: the generated offer (MissionManager::MissionData,
// owned here), the player level row current when the offer was placed, and, once its mission was
// played, the run-wide mission result. From these it answers what the start dialog shows and
// computes the payout and the star rating that the result dialog shows and the controller pays.

#include <memory>
#include <string>

#include "game/city/CitySiteInfo.h"
#include "game/city/MissionManager.h"
#include "game/combat/E_WeaponID.h"
#include "game/core/PlayerLevelData.h"

namespace game {

class IDataFile;
class MissionResult;

class CityMissionInfo : public CitySiteInfo {
public:
    using Difficulty = MissionFlowData::Difficulty;
    using StoryBound = MissionFlowData::StoryBound;

    // The per-mission economy values the payout reads (GameplayData for the current rank,
    // difficulty and money modifiers).
    struct Economy {
        int moneyPerHead = 0;
        int moneyPerCarnage = 0;
        int moneyPerLimb = 0;
        int moneyPerSpecialEnemy = 0;
        int moneyPerZombie = 0;
        int moneyCompletionBonus = 0;
        int xpPerZombie = 0;
        int xpCompletionBonus = 0;

        static Economy Current();  // from GameplayData::Instance()
    };

    // What a played mission pays.
    struct Payout {
        int foundMoney = 0;
        int spentMoney = 0;
        int headShotMoney = 0;
        int desintegrationMoney = 0;
        int limbMoney = 0;
        int specialEnemiesMoney = 0;
        int wastedMoney = 0;  // shown, not taken off the payout
        int bonusMoney = 0;   // 0 unless the mission succeeded
        int totalMoney = 0;   // found + bonus + head shots + disintegrations + limbs
        int zombieXp = 0;
        int bonusXp = 0;  // 0 unless the mission succeeded
        int totalExperience = 0;
    };

    CityMissionInfo();
    explicit CityMissionInfo(std::unique_ptr<MissionManager::MissionData> data);

    // From the template (defaults when the offer has no template).
    StoryBound story() const;
    int storyID() const;
    E_MissionType missionType() const;
    std::string missionSubtype() const;
    std::string specialIcon() const;
    std::string slotSuggestion() const;
    SpecialReward::Type bonus() const;
    // From the offer.
    std::string level() const;
    std::string levelPreview() const;
    Difficulty difficulty() const;
    int caption() const;
    int objective() const;
    int description() const;
    int successText() const;
    int failText() const;
    // The row's recommended weapon; None when no row was assigned (no row at the player's
    // experience).
    E_WeaponID recommendedWeapon() const;

    const MissionManager::MissionData* missionData() const { return m_MissionData.get(); }
    MissionManager::MissionData* missionData() { return m_MissionData.get(); }
    const PlayerLevelData::PlayerLevelInfo* playerLevelInfo() const { return m_PlayerLevelInfo; }
    const MissionResult* missionResult() const { return m_MissionResult; }
    void set_missionResult(const MissionResult* result) { m_MissionResult = result; }

    // The row of the player level table (owned by the table; may be null).
    void AssignPlayerLevelInfo(const PlayerLevelData::PlayerLevelInfo* info) { m_PlayerLevelInfo = info; }
    // The template's use count + 1; the site manager calls it when it places the offer.
    void MarkAsUsed();

    // The offer under a key prefix (MissionManager::SaveMissionData / LoadMissionData); Load makes
    // a new MissionData first.
    void Save(IDataFile& file, const std::string& prefix, const MissionManager& manager) const;
    void Load(const IDataFile& file, const std::string& prefix, const MissionManager& manager);

    // The payout and the rating of missionResult(), with the current economy; all 0 without a
    // result.
    Payout ComputePayout() const;
    int MissionRating() const;
    int foundMoney() const { return ComputePayout().foundMoney; }
    int spentMoney() const { return ComputePayout().spentMoney; }
    int headShotMoney() const { return ComputePayout().headShotMoney; }
    int desintegrationMoney() const { return ComputePayout().desintegrationMoney; }
    int limbMoney() const { return ComputePayout().limbMoney; }
    int specialEnemiesMoney() const { return ComputePayout().specialEnemiesMoney; }
    int wastedMoney() const { return ComputePayout().wastedMoney; }
    int bonusMoney() const { return ComputePayout().bonusMoney; }
    int totalMoney() const { return ComputePayout().totalMoney; }
    int zombieXp() const { return ComputePayout().zombieXp; }
    int bonusXp() const { return ComputePayout().bonusXp; }
    int totalExperience() const { return ComputePayout().totalExperience; }

    // The rules themselves, for a result, a mission type and the economy values.
    static Payout ComputePayout(const MissionResult& result, E_MissionType type, const Economy& economy);
    // 0 to 5 stars; single-precision arithmetic, halves rounded to even.
    static int MissionRating(const MissionResult& result);

    // "CityMissionInfo - Type: <type>, unique: <storyBound>, caption:<id>, level:<level>,  zombies:".
    std::string ToString() const override;

private:
    std::unique_ptr<MissionManager::MissionData> m_MissionData;
    const PlayerLevelData::PlayerLevelInfo* m_PlayerLevelInfo = nullptr;
    const MissionResult* m_MissionResult = nullptr;  // the run-wide result, shared with Game
};

}  // namespace game

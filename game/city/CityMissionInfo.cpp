/*
 * Answers questions about one mission offer and turns the result of its mission into money,
 * experience and stars. The accessors read either the offer or the template it points to, and fall
 * back to neutral values when either is absent. The payout and rating members check for a result,
 * then hand over to static functions that work only on their arguments. No payout is stored, so
 * each call computes it again from the result and the economy values of that moment.
 */
#include "game/city/CityMissionInfo.h"

#include <cmath>

#include "game/core/GameplayData.h"
#include "game/core/IDataFile.h"
#include "game/core/MissionResult.h"

namespace game {
namespace {

constexpr float kNoDamage = 0.0001f;  // full healths; less lost counts as no damage taken

// The names are indexed by the enum's numeric value, so their order must follow the enum. A new
// value needs a new name and a higher bound than 4; until then it prints as "?".
std::string_view StoryBoundName(MissionFlowData::StoryBound bound) {
    constexpr std::string_view kNames[] = {"Story", "Dependent", "None", "ChopperMission", "DailyReward"};
    const auto index = static_cast<int>(bound);
    return index >= 0 && index <= 4 ? kNames[index] : std::string_view("?");
}

}  // namespace

CityMissionInfo::Economy CityMissionInfo::Economy::Current() {
    GameplayData& data = GameplayData::Instance();
    Economy economy;
    economy.moneyPerHead = data.MoneyPerHead();
    economy.moneyPerCarnage = data.MoneyPerCarnage();
    economy.moneyPerLimb = data.MoneyPerLimb();
    economy.moneyPerSpecialEnemy = data.MoneyPerSpecialEnemy();
    economy.moneyPerZombie = data.MoneyPerZombie();
    economy.moneyCompletionBonus = data.MoneyCompletionBonus();
    economy.xpPerZombie = data.XpPerZombie();
    economy.xpCompletionBonus = data.XpCompletionBonus();
    return economy;
}

CityMissionInfo::CityMissionInfo() : CitySiteInfo(MissionKind{}) {}

CityMissionInfo::CityMissionInfo(std::unique_ptr<MissionManager::MissionData> data)
    : CitySiteInfo(MissionKind{}), m_MissionData(std::move(data)) {}

// Two checks are needed because an offer can exist without a template.
#define CITY_MISSION_TEMPLATE_VALUE(field, fallback)                                           \
    (m_MissionData != nullptr && m_MissionData->mission != nullptr ? m_MissionData->mission->field \
                                                                   : fallback)

CityMissionInfo::StoryBound CityMissionInfo::story() const {
    return CITY_MISSION_TEMPLATE_VALUE(storyBound, StoryBound::None);
}
int CityMissionInfo::storyID() const { return CITY_MISSION_TEMPLATE_VALUE(storyId, 0); }
E_MissionType CityMissionInfo::missionType() const { return CITY_MISSION_TEMPLATE_VALUE(missionType, E_MissionType::None); }
std::string CityMissionInfo::missionSubtype() const { return CITY_MISSION_TEMPLATE_VALUE(missionSubtype, std::string()); }
std::string CityMissionInfo::specialIcon() const { return CITY_MISSION_TEMPLATE_VALUE(specialIcon, std::string()); }
std::string CityMissionInfo::slotSuggestion() const { return CITY_MISSION_TEMPLATE_VALUE(specialSlot, std::string()); }
SpecialReward::Type CityMissionInfo::bonus() const {
    return CITY_MISSION_TEMPLATE_VALUE(specialBonus, SpecialReward::Type::None);
}

#undef CITY_MISSION_TEMPLATE_VALUE

// These need only the offer, so they still answer when its template is null.
std::string CityMissionInfo::level() const { return m_MissionData ? m_MissionData->level : std::string(); }
std::string CityMissionInfo::levelPreview() const { return m_MissionData ? m_MissionData->levelPreview : std::string(); }
CityMissionInfo::Difficulty CityMissionInfo::difficulty() const {
    return m_MissionData ? m_MissionData->difficulty : Difficulty::Normal;
}
int CityMissionInfo::caption() const { return m_MissionData ? m_MissionData->texts.caption() : 0; }
int CityMissionInfo::objective() const { return m_MissionData ? m_MissionData->texts.objective() : 0; }
int CityMissionInfo::description() const { return m_MissionData ? m_MissionData->texts.description() : 0; }
int CityMissionInfo::successText() const { return m_MissionData ? m_MissionData->texts.success() : 0; }
int CityMissionInfo::failText() const { return m_MissionData ? m_MissionData->texts.fail() : 0; }

E_WeaponID CityMissionInfo::recommendedWeapon() const {
    return m_PlayerLevelInfo != nullptr ? m_PlayerLevelInfo->recommendedWeapon : E_WeaponID::None;
}

// The count is kept in the template, not in the offer, so an offer without a template counts
// nothing.
void CityMissionInfo::MarkAsUsed() {
    if (m_MissionData != nullptr && m_MissionData->mission != nullptr) ++m_MissionData->mission->m_Used;
}

void CityMissionInfo::Save(IDataFile& file, const std::string& prefix, const MissionManager& manager) const {
    if (m_MissionData != nullptr) manager.SaveMissionData(*m_MissionData, file, prefix);
}

// The previous offer is destroyed here, so pointers taken earlier from missionData() become
// invalid. The player level row and the result stay as they were.
void CityMissionInfo::Load(const IDataFile& file, const std::string& prefix, const MissionManager& manager) {
    m_MissionData = std::make_unique<MissionManager::MissionData>();
    manager.LoadMissionData(*m_MissionData, file, prefix);
}

CityMissionInfo::Payout CityMissionInfo::ComputePayout() const {
    if (m_MissionResult == nullptr) return Payout{};
    return ComputePayout(*m_MissionResult, missionType(), Economy::Current());
}

int CityMissionInfo::MissionRating() const {
    return m_MissionResult != nullptr ? MissionRating(*m_MissionResult) : 0;
}

// Found, head shot, disintegration and limb money and the experience for kills are paid after a
// failure too; only the two bonuses need success. Spent and wasted money are reported but never
// enter the total.
CityMissionInfo::Payout CityMissionInfo::ComputePayout(const MissionResult& result, E_MissionType type,
                                                       const Economy& economy) {
    const bool succeeded = result.Result == MissionResult::Type::SUCCESS;
    Payout payout;
    payout.foundMoney = result.CollectedMoney;
    payout.spentMoney = result.SpentMoney;
    payout.headShotMoney = economy.moneyPerHead * result.HeadShots;
    payout.desintegrationMoney = economy.moneyPerCarnage * result.Disintegrations;
    payout.limbMoney = economy.moneyPerLimb * result.RemovedLimbs;
    payout.specialEnemiesMoney = economy.moneyPerSpecialEnemy * result.SpecialEnemies;
    payout.wastedMoney = economy.moneyPerZombie * result.WastedMoneyBags;
    if (succeeded) {
        float m = 1.f;
        // One kill may lack a head shot: 9 head shots in 10 kills still give 1.5. With 0 or 1
        // kills the condition holds even without a head shot.
        if (result.HeadShots + 1 >= result.KilledZombies) {
            m = 1.5f;
        } else if (result.HeadShots + result.Disintegrations >= result.KilledZombies) {
            m = 1.2f;
        }
        if (result.HealthLost < kNoDamage) m += 0.5f;
        // Only average health above one half adds to the factor: 0.75 adds 0.25, and 0.5 or less
        // adds nothing.
        if (type == E_MissionType::ProtectObjects) m += Mathf::Clamp(result.AverageProtectObjectsHP - 0.5f, 0.f, 0.5f);
        // With a factor of 2.25, a completion bonus of 100 and 40 for special enemies, the bonus
        // is 225 + 40 = 265.
        payout.bonusMoney = static_cast<int>(std::ceil(m * static_cast<float>(economy.moneyCompletionBonus) +
                                                       static_cast<float>(payout.specialEnemiesMoney)));
        payout.bonusXp = economy.xpCompletionBonus;
    }
    // Special enemies' money is already inside bonusMoney; adding it here would pay it twice on
    // success.
    payout.totalMoney =
        payout.foundMoney + payout.bonusMoney + payout.headShotMoney + payout.desintegrationMoney + payout.limbMoney;
    payout.zombieXp = economy.xpPerZombie * result.KilledZombies;
    payout.totalExperience = payout.bonusXp + payout.zombieXp;
    return payout;
}

// About 100 points make a star. A success with 20 kills, 5 head shots, 4 limbs, 1 disintegration,
// 0.5 health lost, 5 wasted bags and accuracy 40 scores 200 + 60 + 40 + 10 - 10 + 40 = 340, so 3
// stars.
int CityMissionInfo::MissionRating(const MissionResult& result) {
    const bool succeeded = result.Result == MissionResult::Type::SUCCESS;
    float r = succeeded ? 0.f : -250.f;
    const int k = result.KilledZombies;
    // Guards the divisions below; without kills only the starting value and the accuracy count.
    if (k >= 1) {
        const auto kills = static_cast<float>(k);
        r += Mathf::Clamp(static_cast<float>(result.HeadShots) / kills * 800.f, 0.f, 250.f);
        r += Mathf::Clamp(static_cast<float>(result.RemovedLimbs) / kills * 300.f, 0.f, 250.f);
        r += Mathf::Clamp(static_cast<float>(result.Disintegrations) / kills * 800.f, 0.f, 250.f);
        r += Mathf::Clamp(3.f * kills - 100.f * result.HealthLost, -250.f, 250.f);
        r -= Mathf::Clamp(2.f * static_cast<float>(result.WastedMoneyBags), 0.f, 100.f);
    }
    r += static_cast<float>(result.FireAccuracy());
    // A failure gets at most 3 stars, however high its score.
    const int stars = !succeeded && r > 300.f ? 3 : Mathf::RoundToInt(r / 100.f);
    return Mathf::Clamp(stars, 0, 5);
}

// Also works without an offer, printing "None" as the story bound, caption 0 and an empty level.
std::string CityMissionInfo::ToString() const {
    return "CityMissionInfo - Type: " + std::string(MissionTypeNames::Of(missionType())) +
           ", unique: " + std::string(StoryBoundName(story())) + ", caption:" + std::to_string(caption()) +
           ", level:" + level() + ",  zombies:";
}

}  // namespace game

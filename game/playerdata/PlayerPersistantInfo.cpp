/*
 * Changes the player's record in place and tells listeners, using helpers that keep sums inside
 * the int range and balances at 0 or more. Fund and experience operations write the new value
 * first and fire their event afterwards, so a handler reads the changed record. Rank is not saved
 * but looked up from Experience in the level table; MissionStart records it so that AddExperience
 * can notice a rise. Loaded text is parsed, checked and repaired in a separate value before it
 * replaces PlayerData, and Save writes the same text form back.
 */
#include "game/playerdata/PlayerPersistantInfo.h"

#include <algorithm>
#include <limits>

#include "game/core/DataFileJSON.h"
#include "game/core/Game.h"
#include "game/core/GameSaveLoadUtl.h"
#include "game/core/GameplayData.h"
#include "game/foundation/Log.h"

namespace game {

namespace {

// The pointer leads into the vector itself, so a change through it changes the record. It is null
// when the id is absent and goes stale once the list grows or loses entries.
template <class Entry, class Id>
Entry* Find(std::vector<Entry>& list, Id id) {
    const auto found =
        std::find_if(list.begin(), list.end(), [id](const Entry& entry) { return entry.ID == id; });
    return found != list.end() ? &*found : nullptr;
}

// Sums of the record stop at the ends of the int range instead of wrapping round.
int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum can overflow only when both operands have the same sign, so the sign of b tells which
    // end was passed: 2147483647 + 1 stays 2147483647.
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

// Counts, money, gold and tickets are never below 0: a change that would take one lower stops at 0
// (a record with -1 would be raised again, with an error, by the next load).
int ChangedAtLeastZero(int a, int change) {
    // With 30 held, a change of -50 gives -20 and is stored as 0.
    return std::max(SaturatingAdd(a, change), 0);
}

// Subtracts directly instead of adding -b, because the lowest int has no positive counterpart to
// negate to.
int LoweredAtLeastZero(int a, int b) {
    int difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return std::max(difference, 0);
    // A negative b raises the value, so overflow then means the upper end. With a positive b the
    // true difference is far below 0, and the floor applies.
    return b < 0 ? std::numeric_limits<int>::max() : 0;
}

int SaturatingMul(int a, int b) {
    int product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    // An overflowing product has no zero factor, so the signs alone decide the end: different
    // signs give the lowest int, equal signs the highest.
    return (a < 0) != (b < 0) ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
}

// May be null, so each caller tests it before use and has its own fallback.
const PlayerLevelData* LevelTable() {
    return GameplayData::Instance().playerLevelData();
}

}  // namespace

// The references bind to members inside PlayerData. Assigning a new value to PlayerData changes
// the contents of these lists but not their addresses, which is why it has to be assigned in
// place.
PlayerPersistantInfo::PlayerPersistantInfo()
    : InventoryList(PlayerData.InventoryList),
      EquipList(PlayerData.EquipList),
      Upgrades(PlayerData.Upgrades),
      BankData(PlayerData.BankData) {}

// ----- Funds -----

void PlayerPersistantInfo::AddMoney(int money) {
    if (money == 0) return;
    PlayerData.Params.Money = ChangedAtLeastZero(PlayerData.Params.Money, money);
    // The total follows the same signed change, each value with its own floor: Money 30 and
    // TotalMoney 500 become 0 and 450 after -50. Spending through RemoveMoney leaves the total
    // alone.
    PlayerData.Params.TotalMoney = ChangedAtLeastZero(PlayerData.Params.TotalMoney, money);
    OnMoneyChanged.Invoke();
}

void PlayerPersistantInfo::AddGold(int gold) {
    if (gold == 0) return;
    PlayerData.Params.Gold = ChangedAtLeastZero(PlayerData.Params.Gold, gold);
    PlayerData.Params.TotalGold = ChangedAtLeastZero(PlayerData.Params.TotalGold, gold);
    OnGoldChanged.Invoke();
}

void PlayerPersistantInfo::RemoveMoney(int money) {
    if (money == 0) return;
    // Compared before subtracting so that an overdraft is logged; LoweredAtLeastZero alone would
    // stop at 0 silently.
    if (PlayerData.Params.Money < money) {
        Log::Error(E_LogGroup::Quill, "Invalid money operation: removing more then have");
        PlayerData.Params.Money = 0;
    } else {
        PlayerData.Params.Money = LoweredAtLeastZero(PlayerData.Params.Money, money);
    }
    OnMoneyChanged.Invoke();
}

void PlayerPersistantInfo::RemoveGold(int gold) {
    if (gold == 0) return;
    if (PlayerData.Params.Gold < gold) {
        Log::Error(E_LogGroup::Quill, "Invalid gold operation: removing more then have");
        PlayerData.Params.Gold = 0;
    } else {
        PlayerData.Params.Gold = LoweredAtLeastZero(PlayerData.Params.Gold, gold);
    }
    OnGoldChanged.Invoke();
}

void PlayerPersistantInfo::AddTicket(int ticket) {
    PlayerData.Params.Tickets = ChangedAtLeastZero(PlayerData.Params.Tickets, ticket);
    OnTicketChanged.Invoke();
}

void PlayerPersistantInfo::RemoveTicket(int ticket) {
    if (PlayerData.Params.Tickets < ticket) {
        Log::Error(E_LogGroup::Quill, "Invalid ticket operation: removing more then have");
        PlayerData.Params.Tickets = 0;
    } else {
        PlayerData.Params.Tickets = LoweredAtLeastZero(PlayerData.Params.Tickets, ticket);
    }
    OnTicketChanged.Invoke();
}

void PlayerPersistantInfo::AddRoundMoney(int money) {
    // Uses the plain saturating sum, without the floor at 0 that the saved balances have.
    m_RoundMoney = SaturatingAdd(m_RoundMoney, money);
    OnRoundMoneyChanged.Invoke();
}

void PlayerPersistantInfo::AddMoneyBags(int bags) {
    // Multiplied once so that round money and the mission result grow by the same amount: 3 bags
    // at 20 each add 60 to both.
    const int money = SaturatingMul(bags, GameplayData::Instance().MoneyPerZombie());
    m_RoundMoney = SaturatingAdd(m_RoundMoney, money);
    OnRoundMoneyChanged.Invoke();
    // Without a Game only the round money grows. The event has fired by now, so its handlers still
    // see the earlier CollectedMoney.
    if (Game* game = Game::Instance())
        game->MissionResultData.CollectedMoney = SaturatingAdd(game->MissionResultData.CollectedMoney, money);
}

// ----- Experience and rank -----

int PlayerPersistantInfo::GetPlayerRankFromExperience(int experience) {
    const PlayerLevelData* table = LevelTable();
    const PlayerLevelData::PlayerLevelInfo* row =
        table != nullptr ? table->GetInfoByPlayerXp(experience) : nullptr;
    return row != nullptr ? row->playerLevel : 1;
}

int PlayerPersistantInfo::GetPlayerMinExperienceForRank(int rank) {
    const PlayerLevelData* table = LevelTable();
    const PlayerLevelData::PlayerLevelInfo* row = table != nullptr ? table->GetInfo(rank) : nullptr;
    return row != nullptr ? row->playerXp : 0;
}

int PlayerPersistantInfo::GetPlayerMaxExperienceForRank(int rank) {
    const PlayerLevelData* table = LevelTable();
    if (table == nullptr) return -1;
    const PlayerLevelData::PlayerLevelInfo* row =
        rank < table->GetRankCount() ? table->GetInfo(rank + 1) : table->GetInfo(rank);
    // With the next threshold at 1800 the answer is 1799, the last experience value before the
    // next rank. A missing row gives 0 - 1 = -1, the same as a missing table.
    return (row != nullptr ? row->playerXp : 0) - 1;
}

void PlayerPersistantInfo::AddExperience(int experience) {
    PlayerData.Params.Experience = SaturatingAdd(PlayerData.Params.Experience, experience);
    OnExperienceChanged.Invoke();
    const int newRank = rank();
    // After MissionEnd the recorded rank is -1, so even rank 1 counts as a rise. While nothing
    // listens the recorded rank stays, and a later call can still announce the rise.
    if (newRank > CurrentMission.Rank && !OnRankChanged.Empty()) {
        // Fired before the new rank is recorded, so a handler can compare CurrentMission.Rank with
        // rank(). A jump from 3 to 5 is announced once, not once per rank.
        OnRankChanged.Invoke();
        CurrentMission.Rank = newRank;
    }
}

// ----- Missions and story -----

void PlayerPersistantInfo::MissionStart() {
    // Has to run before the mission's experience is added, since AddExperience measures a rise
    // from this value.
    CurrentMission.Rank = rank();
    m_RoundMoney = 0;
}

void PlayerPersistantInfo::MissionEnd() {
    CurrentMission.Rank = -1;
}

void PlayerPersistantInfo::MissionFinished(bool success, float missionTime) {
    // Counts failed missions too; MissionSuccess is the part of them that succeeded. The time is
    // added in either case.
    PlayerData.Params.MissionCount = SaturatingAdd(PlayerData.Params.MissionCount, 1);
    if (success) PlayerData.Params.MissionSuccess = SaturatingAdd(PlayerData.Params.MissionSuccess, 1);
    PlayerData.Params.GameTime += missionTime;
}

void PlayerPersistantInfo::GeneratedMissionFinished() {
    // Only the total grows; story counters and chapter progress belong to ChapterMissionFinished.
    PlayerData.Params.m_TotalMissionsPlayed = SaturatingAdd(PlayerData.Params.m_TotalMissionsPlayed, 1);
}

int PlayerPersistantInfo::ChapterMissionFinished() {
    PlayerData.Params.m_ChapterProgress = SaturatingAdd(PlayerData.Params.m_ChapterProgress, 1);
    PlayerData.Params.m_StoryMissionsPlayed = SaturatingAdd(PlayerData.Params.m_StoryMissionsPlayed, 1);
    PlayerData.Params.m_TotalMissionsPlayed = SaturatingAdd(PlayerData.Params.m_TotalMissionsPlayed, 1);
    return PlayerData.Params.m_ChapterProgress;
}

int PlayerPersistantInfo::NextStoryChapter() {
    PlayerData.Params.m_ChapterProgress = 0;
    PlayerData.Params.m_StoryId = SaturatingAdd(PlayerData.Params.m_StoryId, 1);
    Log::Info(E_LogGroup::Quill, "===================== NextStoryChapter : storyId=" +
                                     std::to_string(PlayerData.Params.m_StoryId));
    return PlayerData.Params.m_StoryId;
}

// ----- Inventory and loadout -----

void PlayerPersistantInfo::AddWeaponUse(E_WeaponID id) {
    if (PPIWeaponData* weapon = Find(PlayerData.InventoryList.Weapons, id))
        weapon->StatsFire = SaturatingAdd(weapon->StatsFire, 1);
}

void PlayerPersistantInfo::AddItemUse(E_ItemID id) {
    PPIItemData* owned = Find(PlayerData.InventoryList.Items, id);
    // Ownership decides: without an inventory entry the equip list is not touched either.
    if (owned == nullptr) return;
    owned->StatsUseCount = SaturatingAdd(owned->StatsUseCount, 1);
    owned->Count = LoweredAtLeastZero(owned->Count, 1);
    // Lowered together with the owned entry to keep both counts equal. At 0 the entries stay in
    // their lists, where ContainsItemWithZeroCount can find the equipped one.
    if (PPIItemData* equipped = Find(PlayerData.EquipList.Items, id))
        equipped->Count = LoweredAtLeastZero(equipped->Count, 1);
}

void PlayerPersistantInfo::InventoryAddItem(E_ItemID id, int count) {
    if (PPIItemData* owned = Find(PlayerData.InventoryList.Items, id)) {
        owned->Count = ChangedAtLeastZero(owned->Count, count);
    } else {
        // The values follow the declaration order of PPIItemData: id, slot, uses, kills, count. A
        // negative count starts the entry at 0.
        PlayerData.InventoryList.Items.push_back({id, 0, 0, 0, std::max(count, 0)});
    }
    if (PPIItemData* equipped = Find(PlayerData.EquipList.Items, id))
        equipped->Count = ChangedAtLeastZero(equipped->Count, count);
    // Comes after both lists are updated, so the recomputation does not run on a half-changed
    // loadout.
    GameplayData::Instance().RecomputeItemModifiers();
}

void PlayerPersistantInfo::InventoryAddWeapon(E_WeaponID id, E_UpgradeLevel upgrade) {
    // A weapon already owned keeps its upgrade level and statistics; the passed level is then
    // ignored.
    if (!PlayerData.InventoryList.ContainsWeapon(id))
        PlayerData.InventoryList.Weapons.push_back({id, upgrade, 0, 0, 0, 0});
}

void PlayerPersistantInfo::EquipAddWeapon(E_WeaponID id, E_UpgradeLevel upgrade) {
    // Looks at the equip list only; whether the weapon is owned is not checked here.
    if (!PlayerData.EquipList.ContainsWeapon(id))
        PlayerData.EquipList.Weapons.push_back({id, upgrade, 0, 0, 0, 0});
}

void PlayerPersistantInfo::InventoryRemoveWeapon(E_WeaponID id) {
    // One test serves both lists, so a removed weapon cannot remain equipped.
    const auto same = [id](const PPIWeaponData& weapon) { return weapon.ID == id; };
    std::erase_if(PlayerData.InventoryList.Weapons, same);
    std::erase_if(PlayerData.EquipList.Weapons, same);
}

void PlayerPersistantInfo::CopyPlayerData(const PlayerPersistantInfo& other) {
    // Copies the saved data only: round money and CurrentMission stay as they were, and no change
    // event fires.
    if (&other != this) PlayerData = other.PlayerData;
}

void PlayerPersistantInfo::SetAccountNameifNotExist(const std::string& name) {
    if (!PlayerData.AccountName || PlayerData.AccountName->empty()) PlayerData.AccountName = name;
}

// ----- Daily bonus -----

bool PlayerPersistantInfo::IsBonusAvailable() {
    return IsBonusAvailableOn(PPIDateTime::Today());
}

bool PlayerPersistantInfo::IsBonusAvailableOn(const PPIDateTime& today) {
    // Both sides are cut to midnight, so calendar days count and not elapsed hours: from 23:50 to
    // 00:10 the next day is 1. A clock set back gives a negative number and no bonus.
    const int64_t days = today.Date().DaysSince(PlayerData.Params.LastBonusTime.Date());
    // Asking also changes the record. With the last bonus on day 3, asking on day 4 keeps the gold
    // step, while asking on day 5 finds a gap of 2 and starts it again at 1.
    if (days > 1) PlayerData.Params.GoldForGoldMission = 1;
    return days > 0;
}

void PlayerPersistantInfo::SetBonusReceived() {
    SetBonusReceivedOn(PPIDateTime::Today());
}

void PlayerPersistantInfo::SetBonusReceivedOn(const PPIDateTime& today) {
    PlayerData.Params.LastBonusTime = today.Date();
}

void PlayerPersistantInfo::BonusMissionPlayed() {
    // The step ends at 5: a 4 still becomes 5, and a 5 stays.
    if (PlayerData.Params.GoldForGoldMission <= 4) ++PlayerData.Params.GoldForGoldMission;
}

// ----- Defaults and saved form -----

void PlayerPersistantInfo::Initialize() {
    PlayerData = GetDefaultPPI();
}

PlayerPersistentInfoData PlayerPersistantInfo::GetDefaultPPI() {
    PlayerPersistentInfoData data;
    data.Params.GoldForGoldMission = 1;
    data.Params.Tickets = 1;
    data.Upgrades.Upgrades.clear();
    data.InventoryList.Weapons = {{E_WeaponID::Scorpion, E_UpgradeLevel::Mk1, 0, 0, 0, 0}};
    data.InventoryList.Items = {{E_ItemID::Bandage, 0, 0, 0, 5}};
    // The equipped entries are copies of the owned ones, so their counts start equal. The
    // inventory has to be filled first, because front() needs a non-empty list.
    data.EquipList.Weapons = {data.InventoryList.Weapons.front()};
    data.EquipList.Items = {data.InventoryList.Items.front()};
    return data;
}

bool PlayerPersistantInfo::InitPlayerDataFromStr(std::string_view jsonStr) {
    std::string problem;
    std::optional<PlayerPersistentInfoData> parsed = PlayerPersistentInfoData::FromJson(jsonStr, problem);
    if (!parsed) {
        Log::Error(E_LogGroup::Quill, "JSON exception caught: " + problem);
        return false;
    }
    // Runs before negative values are raised, and a bad id or slot refuses the whole record
    // instead of being repaired.
    if (!parsed->Validate(problem)) {
        Log::Error(
            E_LogGroup::Quill,
            "PlayerPersistantInfo::InitPlayerDataFromStr() ... the player's record is refused: " + problem);
        return false;
    }
    // Negative amounts are no reason to lose a record: they become 0, and the log names every
    // raised field.
    const std::vector<std::string> raised = parsed->RaiseNegativeValues();
    if (!raised.empty()) {
        std::string fields;
        for (const std::string& field : raised) fields += (fields.empty() ? "" : ", ") + field;
        Log::Error(E_LogGroup::Quill,
                   "PlayerPersistantInfo::InitPlayerDataFromStr() ... negative values in "
                   "the player's record raised to 0: " +
                       fields);
    }
    // Reached only after all checks, so a failure above leaves the current record as it was.
    PlayerData = std::move(*parsed);
    return true;
}

bool PlayerPersistantInfo::Save() const {
    DataFileJSON document;
    // The record goes in as a single string value, not as nested fields; Load fetches that string
    // and parses it separately.
    document.SetString(std::string(PPI_KEY), GetPlayerDataAsJsonStr());
    return GameSaveLoadUtl::SavePlayerData(document);
}

void PlayerPersistantInfo::Load(const IDataFile& data) {
    const std::string key(PPI_KEY);
    const std::string text = data.GetString(key, "");
    if (text.empty()) {
        // The game never writes an empty or non-text record: one present in that form is damage.
        if (data.KeyExists(key)) {
            Log::Error(E_LogGroup::Quill,
                       "PlayerPersistantInfo::Load() ... \"PPI\" of the player document is not a record");
            GameSaveLoadUtl::KeepUnreadable(GameSaveLoadUtl::PLAYER_DATA_KEY_ID, "\"PPI\" is not a record");
        }
        return;
    }
    // A failure does not return: the record still held goes through the two steps below as well.
    if (!InitPlayerDataFromStr(text))
        GameSaveLoadUtl::KeepUnreadable(GameSaveLoadUtl::PLAYER_DATA_KEY_ID,
                                        "the player's record inside it cannot be used");
    // A 0 can come from a saved negative step that was just raised to 0, and it would otherwise
    // break the range that starts at 1.
    if (PlayerData.Params.GoldForGoldMission == 0) PlayerData.Params.GoldForGoldMission = 1;
    GameplayData::Instance().RecomputeItemModifiers();
}

}  // namespace game

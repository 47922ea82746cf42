#pragma once
// The player's persistent record: experience and the rank that follows from it, money, gold and
// casino chips, story progress, mission and combat statistics, owned and equipped weapons and
// items, bought upgrades, rewarded social pages and the daily-bonus bookkeeping. Game makes the
// player's own record once and keeps it for the run (Game::PlayerPersistentInfo()); further
// records only read texts of the saved form (a downloaded backup, a friend's record).
//
// Only PlayerData is saved (PlayerPersistentInfoData holds the text form). Change events are
// multicast callbacks without arguments, run synchronously inside the changing operation.
// Messages go to the log group Quill. Main thread only.

#include <string>
#include <string_view>

#include "game/foundation/Engine.h"
#include "game/playerdata/PlayerPersistentInfoData.h"

namespace game {

class IDataFile;

class PlayerPersistantInfo {
public:
    using PersistenInfoChanged = Event<>;

    struct MissionProgress {
        // The rank when the running mission started; -1 after a mission ended; 0 before the first
        // mission of the run.
        int Rank = 0;
    };

    // Empty lists, zero parameters, the minimum dates, no account name, CurrentMission.Rank 0.
    PlayerPersistantInfo();
    PlayerPersistantInfo(const PlayerPersistantInfo&) = delete;
    PlayerPersistantInfo& operator=(const PlayerPersistantInfo&) = delete;

    PersistenInfoChanged OnExperienceChanged;  // after experience was added
    // When experience lifts the rank above the rank recorded for the running mission, and only
    // while something listens.
    PersistenInfoChanged OnRankChanged;
    PersistenInfoChanged OnMoneyChanged;
    PersistenInfoChanged OnGoldChanged;
    PersistenInfoChanged OnTicketChanged;
    PersistenInfoChanged OnRoundMoneyChanged;

    PlayerPersistentInfoData PlayerData;  // replaced whole on load and on a cloud restore
    MissionProgress CurrentMission;

    // The lists of PlayerData (they stay valid when PlayerData is replaced).
    PPIInventoryList& InventoryList;
    PPIEquipList& EquipList;
    PPIUpgradeList& Upgrades;
    PPIBankData& BankData;

    int experience() const { return PlayerData.Params.Experience; }
    int money() const { return PlayerData.Params.Money; }
    int gold() const { return PlayerData.Params.Gold; }
    int numTickets() const { return PlayerData.Params.Tickets; }
    int storyId() const { return PlayerData.Params.m_StoryId; }
    int chapterProgress() const { return PlayerData.Params.m_ChapterProgress; }
    int totalMissionsPlayed() const { return PlayerData.Params.m_TotalMissionsPlayed; }
    int numGoldForGoldMission() const { return PlayerData.Params.GoldForGoldMission; }
    // Money collected in the running mission; not saved.
    int roundMoney() const { return m_RoundMoney; }
    // GetPlayerRankFromExperience(experience).
    int rank() const { return GetPlayerRankFromExperience(experience()); }
    const PlayerPersistentInfoData& GetPlayerData_ForStatistics() const { return PlayerData; }

    // ----- Funds -----
    // 0 does nothing; otherwise the balance and its total grow and the event fires.
    void AddMoney(int money);
    void AddGold(int gold);
    // 0 does nothing. More than held logs "Invalid money operation: removing more then have" (or
    // the gold form) and leaves 0; the event fires in both cases.
    void RemoveMoney(int money);
    void RemoveGold(int gold);
    // Also for 0; the event fires.
    void AddTicket(int ticket);
    // More than held logs an error and leaves 0; the event fires.
    void RemoveTicket(int ticket);
    void AddRoundMoney(int money);
    // roundMoney grows by bags x GameplayData's MoneyPerZombie() and OnRoundMoneyChanged fires;
    // then Game's mission result counts the same money as collected.
    void AddMoneyBags(int bags);

    // ----- Experience and rank -----
    // The rank whose threshold is the highest one not above `experience`, from the player level
    // table of GameplayData; 1 when the table or the row is missing (the table logs that).
    static int GetPlayerRankFromExperience(int experience);
    // The threshold of the rank's row; 0 without a row.
    static int GetPlayerMinExperienceForRank(int rank);
    // The next rank's threshold minus 1; for the last rank its own threshold minus 1.
    static int GetPlayerMaxExperienceForRank(int rank);
    // Adds without any check; fires OnExperienceChanged; announces a rank above the mission's
    // recorded one through OnRankChanged (once per call) and records it, only while someone
    // listens.
    void AddExperience(int experience);

    // ----- Missions and story -----
    void MissionStart();  // CurrentMission.Rank = rank; roundMoney 0
    void MissionEnd();    // CurrentMission.Rank = -1
    void MissionFinished(bool success, float missionTime);
    void GeneratedMissionFinished();
    // Chapter progress, story and total missions + 1 each; the new chapter progress.
    int ChapterMissionFinished();
    // Chapter progress 0, story id + 1 (logged); the new story id.
    int NextStoryChapter();

    // ----- Combat statistics -----
    void AddKill() { ++PlayerData.Params.Kills; }
    void AddDeath() { ++PlayerData.Params.Deaths; }
    void AddHeadShot() { ++PlayerData.Params.HeadShots; }
    void AddLimbOut() { ++PlayerData.Params.Limbs; }
    void AddCarnage() { ++PlayerData.Params.Carnage; }

    // ----- Inventory and loadout -----
    // The owned weapon's StatsFire + 1; nothing when not owned.
    void AddWeaponUse(E_WeaponID id);
    // Nothing when not owned; else the inventory entry counts one use more and one item less, and
    // the equipped entry, when there is one, one item less.
    void AddItemUse(E_ItemID id);
    // Owned: its count grows; else a new entry {id, slot 0, count} is appended. An equipped entry
    // grows as well. Then the item money modifier is recomputed.
    void InventoryAddItem(E_ItemID id, int count);
    // Unless owned (equipped) already, a new entry {id, upgrade, slot 0} is appended.
    void InventoryAddWeapon(E_WeaponID id, E_UpgradeLevel upgrade);
    void EquipAddWeapon(E_WeaponID id, E_UpgradeLevel upgrade);
    // Every entry of the id leaves the inventory and the equip list.
    void InventoryRemoveWeapon(E_WeaponID id);
    // PlayerData becomes a copy of the other record's (the cloud restore).
    void CopyPlayerData(const PlayerPersistantInfo& other);
    // Sets AccountName when it is absent or empty.
    void SetAccountNameifNotExist(const std::string& name);

    // ----- Daily bonus -----
    // Whole days from the last bonus day to today (local time); more than 1 resets the gold step
    // to 1; available when more than 0.
    bool IsBonusAvailable();
    bool IsBonusAvailableOn(const PPIDateTime& today);
    // LastBonusTime = today's date at midnight, local time.
    void SetBonusReceived();
    void SetBonusReceivedOn(const PPIDateTime& today);
    // The gold step + 1 while it is 4 or less.
    void BonusMissionPlayed();

    // ----- Defaults and saved form -----
    // PlayerData becomes GetDefaultPPI().
    void Initialize();
    // A new record's data with gold step 1, 1 chip, one Scorpion at Mk1 and five bandages, owned
    // and equipped (slot 0).
    static PlayerPersistentInfoData GetDefaultPPI();

    std::string GetPlayerDataAsJsonStr() const { return PlayerData.ToJson(); }
    // Parses and checks the text (PlayerPersistentInfoData::FromJson and Validate) and, on success
    // only, makes it PlayerData. A parse failure logs "JSON exception caught: " with the reason, a
    // failed check logs that the record is refused; either gives false and keeps PlayerData.
    bool InitPlayerDataFromStr(std::string_view jsonStr);

    // Puts the record's text under "PPI" of a new document and hands it to
    // GameSaveLoadUtl::SavePlayerData (encrypt, store, flush); whether the flush succeeded.
    bool Save() const;
    // Loads from the player document that GameSaveLoadUtl::OpenReadPlayerData() gave: a missing
    // "PPI" keeps what the record holds and ends there. An unreadable or refused one (or one that
    // is empty or not text) keeps it too, after the stored document has been kept aside
    // (GameSaveLoadUtl::KeepUnreadable), so the next save loses nothing. Then a gold step of 0
    // becomes 1 and the item money modifier is recomputed.
    void Load(const IDataFile& data);

    static constexpr std::string_view PPI_KEY = "PPI";

private:
    int m_RoundMoney = 0;
};

}  // namespace game

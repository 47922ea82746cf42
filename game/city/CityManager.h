#pragma once
// The controller of the city map, on the city object "City" beside the city's touch input
// (CityInput). Every other part reaches the loaded city's controller through Instance(). What is
// here: the input lock that the screens over the map drive, the mission generator, and the city's
// progress document (built, saved and read back). The sites, the casino and the dialogs join it
// with the city map.
//
// The progress document ("myGameData"): the controller's own keys in this order, "VERSION",
// "SAFE_HAVEN_INTRODUCED", "SHOP_INTRODUCED", "EQUIP_INTRODUCED", "BANK_INTRODUCED",
// "POST_INTRODUCED", "SCHEDULED_CHOPPER_DROP", "CASINO_INTRODUCED", "ARENA_INTRODUCED" and, only
// while a site is active, "ActiveIconSlotUid"; then the sections of the casino, the sites with
// their offers and the mission generator, in that order. Flags are written as 1 or 0 and read as
// true above 0; a key of the wrong type reads as its default.

#include <memory>
#include <string>

#include "game/foundation/Engine.h"

namespace game {

class CityInput;
class CitySiteIcon;
class DataFileJSON;
class IDataFile;
class MissionManager;
class PlayerPersistantInfo;

class CityManager : public Component {
public:
    // Set when the component is created, cleared when it is destroyed (so a reloaded city never
    // reaches the controller of the city before).
    static CityManager* Instance();

    static constexpr int CITY_SAVE_VERSION = 7;
    // Documents of this version or older (a missing one reads as -1) migrate the player's record.
    static constexpr int CITY_SAVE_VERSION_REMOVE_M4_ADD_SCORPION = 6;
    static constexpr int MISSIONS_BETWEEN_CHOPPER_DROP = 8;

    CityManager();
    ~CityManager() override;

    void Awake() override;
    // Makes the mission generator over the city's tables (CityGameplayData).
    void Start() override;
    void OnDestroy() override;

    // A new document of the current state.
    std::unique_ptr<DataFileJSON> GetCityProgress() const;
    std::string GetCityProgressAsJSON() const;
    // Writes the city document and the player's record; nothing while Game::SaveProgress is off.
    // False when a write failed (or nothing was written).
    bool Save() const;
    // Reads the stored document: the very first start (no document, intro never played) only marks
    // the intro as played; otherwise the controller's keys, the record's migration and the
    // generator's section. Used once per visit.
    void Load();
    // The controller's keys, the migration and the sections of an open document.
    void LoadProgress(const IDataFile& file);

    // The migration of documents of version 6 or older, on the player's record: Scorpion is owned;
    // before chapter 5 an owned M4 goes, and an equipped M4's place goes to Scorpion (in M4's equip
    // slot, so the loadout keeps its order).
    static void MigratePlayerRecord(PlayerPersistantInfo& record, int version);

    // The map takes no drag or tap: on CityInput dragging and touching end and the input is locked.
    void DisableInput();
    // The map takes drags and taps again.
    void EnableInput();
    // Called when an engine-UI screen becomes active over the map.
    void DisableInputAndIndicators();
    // Called when the last engine-UI screen closes.
    void EnableInputAndIndicators();

    // A tap on a 3D site: the site icon on the tapped object, if any, goes to OnClickIcon; an
    // object without one (or no object) is ignored. CityInput calls it.
    void TouchEvent(Collider* collider);
    // A tap on a site icon (the 3D site or its icon on the city canvas). No icon: nothing.
    void OnClickIcon(CitySiteIcon* icon);

    CityInput* Input() const;
    MissionManager* missionManager() const { return m_MissionManager.get(); }

    // The slot uid of the active site (the site whose mission start dialog is open or whose
    // mission is played); -1 for none. The site icons set it when they join the map.
    int activeSiteSlotUid() const { return m_ActiveSiteSlotUid; }
    void SetActiveSiteSlotUid(int uid) { m_ActiveSiteSlotUid = uid; }
    // "ActiveIconSlotUid" of the last document read (-1 when absent): the site to make active again
    // once the sites are restored.
    int loadedActiveIconSlotUid() const { return m_LoadedActiveIconSlotUid; }

    bool m_SafeHavenIntroduced = false;
    bool m_ShopIntroduced = false;
    bool m_EquipIntroduced = false;
    bool m_BankIntroduced = false;
    bool m_PostIntroduced = false;
    bool m_CasinoIntroduced = false;
    bool m_ArenaIntroduced = false;
    // The total-missions count at which the next helicopter visit is due; 6 until a document is
    // read (a document without the key reads as 8).
    int m_ScheduledChopperDrop = 6;

private:
    static inline Ref<CityManager> s_Instance;
    Ref<CityInput> m_Input;  // on the same object; found when created
    std::unique_ptr<MissionManager> m_MissionManager;
    int m_ActiveSiteSlotUid = -1;
    int m_LoadedActiveIconSlotUid = -1;
};

}  // namespace game

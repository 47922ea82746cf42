#pragma once
// The controller of the city map, on the city object "City" beside the city's touch input
// (CityInput), its camera (CityCamera), the casino (Casino) and two audio sources. The city is the
// first level and the place every mission returns to; each visit reloads the scene, so each visit
// has a fresh controller, reached by every other part through Instance().
//
// A visit: created, started (listeners, generator, sites), two idle frames, then in the third frame
// the late initialisation: the casino, the status bar, the city document and either new offers or
// the result chain of the mission just played. From then on it takes taps on sites, the back key,
// and starts the chosen mission through Game.
//
// The result chain after a mission: result, special reward, promotion, the chapter's debriefing and
// objective notice, the next chapter's story, new offers, a save. Each step is a close operation
// that the matching dialog calls; while a dialog is not there, the step that would open it goes on
// at once as that dialog's close would.
//
// The progress document ("myGameData"): the controller's own keys in this order, "VERSION",
// "SAFE_HAVEN_INTRODUCED", "SHOP_INTRODUCED", "EQUIP_INTRODUCED", "BANK_INTRODUCED",
// "POST_INTRODUCED", "SCHEDULED_CHOPPER_DROP", "CASINO_INTRODUCED", "ARENA_INTRODUCED" and, only
// while a site is active, "ActiveIconSlotUid"; then the sections of the casino, the sites with
// their offers and the mission generator, in that order. Flags are written as 1 or 0 and read as
// true above 0; a key of the wrong type reads as its default.

#include <memory>
#include <string>

#include "game/city/E_MissionType.h"
#include "game/city/StoryFlowData.h"
#include "game/foundation/Engine.h"

namespace game {

class Casino;
class CityBaseScreen;
class CityCamera;
class CityGUIDialogs;
class CityGUIResources;
class CityHudUtility;
class CityInput;
class CityMissionInfo;
class CityScreenTracker;
class CitySiteIcon;
class CitySiteManager;
class CitySiteSlot;
class DataFileJSON;
class IDataFile;
class MissionManager;
class PlayerPersistantInfo;

class CityManager : public Component {
public:
    enum class CameraType : int { CITY = 0, CASINO = 1 };
    enum class Sounds : int {
        GUI_NumberLoop = 0,
        GUI_ShowItem = 1,
        GUI_ResultStar = 2,
        GUI_ZoomIn = 3,
        GUI_ZoomOut = 4,
        GUI_Reward = 5,
        GUI_Promoted = 6,
    };

    // Set when the component is created, cleared when it is destroyed (so a reloaded city never
    // reaches the controller of the city before).
    static CityManager* Instance();
    static void ClearInstance();

    static constexpr int CITY_SAVE_VERSION = 7;
    // Documents of this version or older (a missing one reads as -1) migrate the player's record.
    static constexpr int CITY_SAVE_VERSION_REMOVE_M4_ADD_SCORPION = 6;
    static constexpr int MISSIONS_BETWEEN_CHOPPER_DROP = 8;
    static constexpr int DAILY_CASINO_CHIP_BONUS = 3;
    // The daily reward is offered from this story chapter on.
    static constexpr int DAILY_BONUS_UNLOCK_CHAPTER = 2;
    static constexpr float kLoadMissionDelay = 0.3f;  // seconds of scaled time before the level load
    static constexpr float kShortInputLock = 0.2f;    // seconds, after a HUD indicator
    static constexpr float kMoneySiteLock = 0.5f;     // seconds, after a money site
    static constexpr float kChopperVisit = 17.f;      // seconds the helicopter's notice stands
    static constexpr float kChopperLinger = 5.f;      // seconds the model stays after it
    static constexpr const char* kHelicopterPath = "City/Helicopter";
    static constexpr int kChopperNotificationText = 1010400;
    // Story chapter 4 does not exist: a record left in it moves on.
    static constexpr int kSkippedStoryChapter = 4;

    CityManager();
    ~CityManager() override;

    // ----- Entry points -----
    // Becomes the instance; takes the city object's first two audio sources.
    void Awake() override;
    // Listeners on the input and the camera, the casino, the screen tracker, the generator and the
    // sites.
    void Start() override;
    // Frame counting, the late initialisation in the third frame, then the back key.
    void LateUpdate() override;
    void OnDestroy() override;

    // ----- The progress document -----
    // A new document of the current state.
    std::unique_ptr<DataFileJSON> GetCityProgress() const;
    std::string GetCityProgressAsJSON() const;
    // Writes the city document and the player's record; nothing while Game::SaveProgress is off.
    // False when a write failed (or nothing was written).
    bool Save() const;
    // Reads the stored document once per visit, at the late initialisation: the very first start
    // (no document, intro never played) only marks the intro as played; otherwise the controller's
    // keys, the record's migration and the sections, the active site again, and then either new
    // offers or the result chain of the mission just played.
    void Load();
    // The controller's keys, the migration and the sections of an open document.
    void LoadProgress(const IDataFile& file);
    // Whether Load would read `file` as a progress document (a restored backup is checked before
    // it replaces the stored one): its "VERSION" is a whole number from 0 up to
    // CITY_SAVE_VERSION. Load takes a document without one for the very first start and a newer
    // one is not understood. False with the reason in `why`.
    static bool CanReadProgress(const IDataFile& file, std::string* why);

    // The migration of documents of version 6 or older, on the player's record: Scorpion is owned;
    // before chapter 5 an owned M4 goes, and an equipped M4's place goes to Scorpion (in M4's equip
    // slot, so the loadout keeps its order).
    static void MigratePlayerRecord(PlayerPersistantInfo& record, int version);

    // ----- Input lock -----
    // The map takes no drag or tap: on CityInput dragging and touching end and the input is locked.
    void DisableInput();
    // The map takes drags and taps again.
    void EnableInput();
    // Locked now, unlocked again after kShortInputLock seconds (one pending unlock at most).
    void DisableInputForShortTime();
    // Called when an engine-UI screen becomes active over the map.
    void DisableInputAndIndicators();
    // Called when the last engine-UI screen closes.
    void EnableInputAndIndicators();
    // The HUD's site indicators are hidden (also after every camera move).
    void UpdateMissionHudIndicators();

    // ----- Taps, menus, casino, cameras -----
    // A tap on a 3D site: the site icon on the tapped object, if any, goes to OnClickIcon; an
    // object without one (or no object) is ignored. CityInput calls it.
    void TouchEvent(Collider* collider);
    // A tap on a site icon (the 3D site or its icon on the city canvas). No icon: nothing. The
    // camera moves towards the site; an offer becomes the active site with the input locked.
    void OnClickIcon(CitySiteIcon* icon);
    void CameraMoveEvent(Vector3 position);
    void ShopActivated();
    // The account menu over the map (the map locked; the menu's show event suspends it).
    void HideoutActivated();
    void EquipActivated();
    void CasinoActivated();
    void CasinoDectivated();
    // CITY enables the city camera and disables the casino's; CASINO the reverse; any other value
    // logs "Unknown camera type!" and changes nothing.
    void SwitchCameras(CameraType type);
    // A menu opened over the map, and its close.
    void OnCityMapSuspend();
    void OnCityMapResume();
    // The HUD's indicator buttons: the first spawned icon with that indicator index gets the camera.
    void IndicatorPressed(int index);
    void IndicatorShopPressed() { ShopActivated(); }
    // A money site: the map locked for kMoneySiteLock seconds.
    void MoneyIconActivated();
    // A post site: the platform's mail composer ("Feedback").
    void PostActivated();
    void IndicatorEquipPressed() { EquipActivated(); }
    // The back key on the bare map: the question whether to quit.
    void OnExitButton();

    // ----- Missions -----
    // The accept button of the mission start dialog: the active site's mission is saved and loaded.
    // Only the first accept counts: the briefing's buttons are locked until the level is loaded.
    void MissionStartAccept();
    // An accepted mission's level load is under way.
    bool missionLoading() const { return m_MissionLoading; }
    // The camera centres on the most important offer: DailyReward, then Story, then Dependent,
    // then None (the last Story or DailyReward, the first Dependent; ChopperMission only first).
    void FocusOnMostImportantMission();

    // ----- The result chain and the story -----
    void ShowMissionResult();
    void MissionResultClose();
    // The payout of a played mission (every kind): money, experience, then the chain goes on.
    void ArenaMission_ResultClose(int money, int totalExperience, int bonusExperience, int bonus);
    void SpecialRewardClose();
    // The promotion notice (with the new-goods mark when the story has begun and the shop has goods
    // of the new rank); without it the chain goes on as its close would.
    void ShowPromotion();
    // Adds 1 gold, saves, then the mission is counted.
    void PromotionClose();
    void MissionFinished();
    // The current chapter's debriefing (its close goes to ChapterDebriefingClose) and the objective
    // notice (to ObjectiveCompletedClose); without the dialog the chain goes on as its close would.
    void ShowChapterDebriefing();
    void ShowObjectiveCompleted();
    void ChapterDebriefingClose();
    void ObjectiveCompletedClose();
    void AfterChapterObjectiveCompleted();
    // The story moves on a chapter (chapter 4 is skipped); the old chapter's offers go.
    void NextStoryChapter();
    void StoryChapterClose();
    // The city objective line from the chapter's objective and progress.
    void UpdateObjective();
    // The sites fill free slots; a helicopter visit when due; the camera on the important offer.
    void SpawnNewMissions();
    // The end of the chain: default music, a save, the input unlocked, the result cleared.
    void ProgressDialogsClosed();
    // A helicopter visit: the model on a free ChopperMission slot for kChopperVisit seconds, gone
    // kChopperLinger seconds later; the next visit is due MISSIONS_BETWEEN_CHOPPER_DROP missions on.
    void SpawnChopperMission();
    // Ends a running visit at once (before a mission starts), with the next one scheduled.
    void StopChopperMission();
    // The daily reward when due from chapter 2 on and no own-GUI screen is open.
    void DailyRewardCheck();
    // The bonus is due: the player is in chapter 2 or later and has not had it today.
    bool CanShowDailyReward() const;
    // The daily reward notice over the map (the map locked); nothing without the notice.
    void ShowDailyReward();
    // The notice's close: the casino's better chance, the bonus marked as received today, 3 chips,
    // the daily-reward offer asked for, a save.
    void DailyRewardClose();

    // ----- Sounds -----
    // GUI_Reward and GUI_Promoted play once on the second source; the others become the main
    // source's clip, looping as asked.
    void PlaySound(Sounds sound, bool loop);
    void StopSound(Sounds sound);

    // ----- State -----
    bool guiInitialized() const { return m_LateInitialize == 3; }
    int lateInitialize() const { return m_LateInitialize; }
    CityScreenTracker* ScreenTracker() const { return m_CityScreenTracker.get(); }
    CityInput* Input() const;
    CityCamera* Camera() const;
    Casino* casino() const;
    MissionManager* missionManager() const { return m_MissionManager.get(); }
    // The city's dialog set; null before the late initialisation.
    CityGUIDialogs* guiDialogs() const { return m_GuiDialogs.get(); }
    CityGUIResources* guiResources() const { return m_GuiResources.get(); }
    CitySiteManager* siteManager() const { return m_SiteManager.get(); }
    // The screen rectangle of the HUD's off-screen indicators; made when the controller starts.
    const CityHudUtility* hudUtility() const { return m_HudUtility.get(); }
    // The active site: the site whose mission start dialog is open, or whose mission is played and
    // paid out; null for none.
    CitySiteIcon* activeIcon() const;
    void SetActiveIcon(CitySiteIcon* icon);
    // The slot uid of the active site; -1 for none.
    int activeSiteSlotUid() const;
    // "ActiveIconSlotUid" of the last document read (-1 when absent).
    int loadedActiveIconSlotUid() const { return m_LoadedActiveIconSlotUid; }

    // ----- Data (set in the scene) -----
    std::shared_ptr<AudioClip> guiNumberLoop;
    std::shared_ptr<AudioClip> guiShowItem;
    std::shared_ptr<AudioClip> guiResultStar;
    std::shared_ptr<AudioClip> guiZoomIn;
    std::shared_ptr<AudioClip> guiZoomOut;
    std::shared_ptr<AudioClip> guiReward;
    std::shared_ptr<AudioClip> guiPromoted;
    Ref<SceneObject> m_CityCameraObject;    // carries the camera that renders the city
    Ref<SceneObject> m_CasinoCameraObject;  // carries the camera that renders the casino

    // ----- Document flags and schedule -----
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
    std::string m_HelicopterPath = kHelicopterPath;  // the model resource of a helicopter visit
    // The rank rose while the last mission was paid out.
    bool m_Promoted = false;

    // Counts made-up results of the run (the simulate-missions switch).
    static inline int tmpCounter = 0;

private:
    void LateInit();
    // The city's canvas (its bars, site icons and dialogs) drawn or not.
    static void ShowCityCanvas(bool show);
    Routine LoadMission(std::string level, E_MissionType type, std::string subtype, int difficulty);
    // The offer of the active site; null when there is none or it carries no offer.
    CityMissionInfo* ActiveMission() const;
    // The player's record; null without the run-wide game.
    PlayerPersistantInfo* Record() const;
    void ShowMissionStart(CityMissionInfo& offer);
    void MakeUpMissionResult();
    Routine ChopperVisit();
    // The record of chapter `storyId`; a chapter the table lacks (as after the last one) counts as
    // one with no required missions and no rank, logged once a visit.
    const StoryFlowData::Story& ChapterRules(int storyId);

    static inline Ref<CityManager> s_Instance;
    bool m_MissionLoading = false;  // an accepted mission's level load is under way: later accepts are ignored
    Ref<CityInput> m_Input;
    Ref<CityCamera> m_CityCamera;
    Ref<Casino> m_Casino;
    Ref<AudioSource> m_AudioMain;    // looping and interface sounds
    Ref<AudioSource> m_AudioSecond;  // one-shot reward and promotion sounds
    Ref<CitySiteIcon> m_ActiveIcon;
    Ref<SceneObject> m_ActiveHelicopter;       // the model of a running visit
    Ref<CitySiteSlot> m_ActiveHelicopterSlot;  // the slot a running visit takes
    std::unique_ptr<CityScreenTracker> m_CityScreenTracker;
    std::unique_ptr<CityBaseScreen> m_OtherScreens;  // stands for any menu over the map
    std::unique_ptr<MissionManager> m_MissionManager;
    std::unique_ptr<CitySiteManager> m_SiteManager;
    std::unique_ptr<CityGUIDialogs> m_GuiDialogs;  // made at the late initialisation
    std::unique_ptr<CityHudUtility> m_HudUtility;
    std::unique_ptr<CityGUIResources> m_GuiResources;  // the HUD set, made at the late initialisation
    int m_LateInitialize = 0;  // 0, 1: idle frames; 2: late initialisation due; 3: ready
    int m_LoadedActiveIconSlotUid = -1;
    bool m_MissingChapterLogged = false;  // ChapterRules logged a missing chapter this visit
    engine::EventToken m_TouchToken;
    // The account menu's show and hide events, which suspend and resume the map.
    engine::EventToken m_SafeHavenShowToken, m_SafeHavenHideToken;
};

}  // namespace game

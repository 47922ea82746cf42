/*
 * Controls the city map from loading the saved progress, through taps on sites and the start of a
 * mission, to the payout once a mission has been played. The aftermath is a chain of show and
 * close methods; where a dialog can't be shown its close method is called directly, so the chain
 * still moves on. Its steps share m_ActiveIcon, the result held by Game and the player's record,
 * and ProgressDialogsClosed() saves and unlocks the map at the end. Set-up is spread over Awake(),
 * Start() and LateInit(), because Load() needs the managers, HUD and dialogs in place.
 */
#include "game/city/CityManager.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "engine/input/BackKey.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/city/Casino.h"
#include "game/city/CityBaseScreen.h"
#include "game/city/CityCamera.h"
#include "game/city/CityGUIDialogs.h"
#include "game/city/CityGUIResources.h"
#include "game/city/CityHudUtility.h"
#include "game/city/CityInput.h"
#include "game/city/CityMissionInfo.h"
#include "game/city/CityScreenTracker.h"
#include "game/city/CitySiteIcon.h"
#include "game/city/CitySiteManager.h"
#include "game/city/CitySiteSlot.h"
#include "game/city/MissionManager.h"
#include "game/city/MissionResultDialog.h"
#include "game/city/MissionStartDialog.h"
#include "game/city/SpecialReward.h"
#include "game/city/StatusBar.h"
#include "game/core/DataFileJSON.h"
#include "game/core/Game.h"
#include "game/online/SafeHaven.h"
#include "game/core/GameSaveLoadUtl.h"
#include "game/core/GameplayData.h"
#include "game/core/MusicManager.h"
#include "game/foundation/Etcetera.h"
#include "game/foundation/Log.h"
#include "game/gui/EUIManager.h"
#include "game/gui/ExitDialog.h"
#include "game/gui/TextDatabase.h"
#include "game/hud/GuiMainMenu.h"
#include "game/online/CloudUser.h"
#include "game/online/GameCloudManager.h"
#include "game/playerdata/PlayerPersistantInfo.h"
#include "game/playerdata/ShopDataBridge.h"

namespace game {
namespace {

// Invoke("EnableInput") and CancelInvoke("EnableInput") further down go by the method's name as a
// string, so a rename has to change the registration and those calls together.
const auto s_type = ComponentType<CityManager>("CityManager")
                        .Field("guiNumberLoop", &CityManager::guiNumberLoop)
                        .Field("guiShowItem", &CityManager::guiShowItem)
                        .Field("guiResultStar", &CityManager::guiResultStar)
                        .Field("guiZoomIn", &CityManager::guiZoomIn)
                        .Field("guiZoomOut", &CityManager::guiZoomOut)
                        .Field("guiReward", &CityManager::guiReward)
                        .Field("guiPromoted", &CityManager::guiPromoted)
                        .Field("m_CityCameraObject", &CityManager::m_CityCameraObject)
                        .Field("m_CasinoCameraObject", &CityManager::m_CasinoCameraObject)
                        .Method("DisableInputAndIndicators", &CityManager::DisableInputAndIndicators)
                        .Method("EnableInputAndIndicators", &CityManager::EnableInputAndIndicators)
                        .Method("EnableInput", &CityManager::EnableInput)
                        .Method("MissionStartAccept", &CityManager::MissionStartAccept)
                        .Method("ShopActivated", &CityManager::ShopActivated)
                        .Method("HideoutActivated", &CityManager::HideoutActivated)
                        .Method("EquipActivated", &CityManager::EquipActivated)
                        .Method("CasinoActivated", &CityManager::CasinoActivated)
                        .Method("CasinoDectivated", &CityManager::CasinoDectivated)
                        .Method("OnCityMapSuspend", &CityManager::OnCityMapSuspend)
                        .Method("OnCityMapResume", &CityManager::OnCityMapResume)
                        .Method("FocusOnMostImportantMission", &CityManager::FocusOnMostImportantMission);

using StoryBound = MissionFlowData::StoryBound;
using ResultType = MissionResult::Type;

const char* const kMissingComponent = "CityManager::Start(): the city object '";

// The search goes on behind the inserted text, so a replacement that itself contains the pattern
// isn't replaced again. The pattern must not be empty, as an empty one is found at every position.
void ReplaceAll(std::string& text, std::string_view what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// A holder that is empty, or an object without a camera, is passed over without a message.
void EnableCamera(const Ref<SceneObject>& holder, bool enabled) {
    if (SceneObject* object = holder.Get())
        if (engine::Camera* camera = object->GetComponent<engine::Camera>()) camera->SetEnabled(enabled);
}

void PlayCityMusic(const std::string& name) {
    if (MusicManager* music = MusicManager::Instance()) music->PlayMusic(name);
}

}  // namespace

CityManager::CityManager() : m_OtherScreens(std::make_unique<CityBaseScreen>(CityScreen::Other)) {}
// Defined here, where the classes held by the unique_ptr members are complete types, which
// deleting them requires.
CityManager::~CityManager() = default;

CityManager* CityManager::Instance() {
    return s_Instance.Get();
}

// Forgets the reference only; the component itself is left alone.
void CityManager::ClearInstance() {
    s_Instance = nullptr;
}

CityInput* CityManager::Input() const {
    return m_Input.Get();
}
CityCamera* CityManager::Camera() const {
    return m_CityCamera.Get();
}
Casino* CityManager::casino() const {
    return m_Casino.Get();
}
CitySiteIcon* CityManager::activeIcon() const {
    return m_ActiveIcon.Get();
}
void CityManager::SetActiveIcon(CitySiteIcon* icon) {
    m_ActiveIcon = icon;
}

// Follows icon, site info and slot, and gives -1 as soon as one of them is missing.
// GetCityProgress() then leaves the key out, and the next Load() looks for no active site.
int CityManager::activeSiteSlotUid() const {
    const CitySiteIcon* icon = m_ActiveIcon.Get();
    const CitySiteInfo* info = icon != nullptr ? icon->siteInfo() : nullptr;
    const CitySiteSlot* slot = info != nullptr ? info->slot() : nullptr;
    return slot != nullptr ? slot->m_UID : -1;
}

CityMissionInfo* CityManager::ActiveMission() const {
    CitySiteIcon* icon = m_ActiveIcon.Get();
    return icon != nullptr ? icon->missionInfo() : nullptr;
}

PlayerPersistantInfo* CityManager::Record() const {
    Game* game = Game::Instance();
    return game != nullptr ? &game->PlayerPersistentInfo() : nullptr;
}

// ----- Entry points -----

void CityManager::Awake() {
    s_Instance = this;
    // The input is taken at once: the screens over the map lock it through this controller.
    m_Input = GetComponent<CityInput>();
    // The main menu suspends the map when its first screen opens and resumes it when the player
    // goes back from its last one; the hooks reach whichever city is loaded then. (The account
    // menu's show and hide events join them with that menu.)
    GuiMainMenu::m_OnCityMapSuspend = [] {
        // OnDestroy() leaves this hook and the resume hook in place. They capture nothing and ask
        // for the instance when they are called, so they do nothing while there is no city.
        if (CityManager* city = Instance()) city->OnCityMapSuspend();
    };
    GuiMainMenu::m_OnCityMapResume = [] {
        if (CityManager* city = Instance()) city->OnCityMapResume();
    };
    // The events belong to SafeHaven and can outlive this component. The reference is resolved at
    // each call and gives null for a destroyed controller, where a captured this pointer would
    // dangle.
    const Ref<CityManager> me(this);
    // The account menu is drawn by the own GUI, which the city's canvas would cover: the canvas
    // is off while the menu is open.
    m_SafeHavenShowToken = SafeHaven::OnSafeHavenShow.Add([me] {
        if (CityManager* city = me.Get()) {
            city->OnCityMapSuspend();
            ShowCityCanvas(false);
        }
    });
    m_SafeHavenHideToken = SafeHaven::OnSafeHavenHide.Add([me] {
        if (CityManager* city = me.Get()) {
            // The reverse order of the show handler: the canvas is back before OnCityMapResume(),
            // which may open a briefing again.
            ShowCityCanvas(true);
            city->OnCityMapResume();
        }
    });
    // The two sources are told apart only by their order on the object. PlaySound() gives the
    // first the clips that can loop and be stopped, and the second the reward and promotion
    // sounds. With a single source those two stay silent.
    const std::vector<AudioSource*> sources = Owner().GetComponents<AudioSource>();
    if (!sources.empty()) m_AudioMain = sources[0];
    if (sources.size() > 1) m_AudioSecond = sources[1];
}

void CityManager::Start() {
    // A component missing from the city object is logged and its reference stays null. The methods
    // that use the input, the camera or the casino test for that, so the rest of the map still
    // works.
    const Ref<CityManager> self(this);
    if (CityInput* input = m_Input.Get())
        m_TouchToken = input->RegisterTouchEvent([self](Collider* collider) {
            if (CityManager* city = self.Get()) city->TouchEvent(collider);
        });
    else
        Log::Error(E_LogGroup::Quill,
                   kMissingComponent + Owner().Name() +
                       "' has no CityInput; the map takes no taps and dialogs do not lock it");
    m_CityCamera = GetComponent<CityCamera>();
    if (CityCamera* camera = m_CityCamera.Get())
        camera->RegisterMoveEvent([self](Vector3 position) {
            if (CityManager* city = self.Get()) city->CameraMoveEvent(position);
        });
    else
        Log::Error(E_LogGroup::Quill, kMissingComponent + Owner().Name() +
                                          "' has no CityCamera; the camera does not show the sites");
    m_Casino = GetComponent<Casino>();
    if (m_Casino.IsNull())
        Log::Error(E_LogGroup::Quill, kMissingComponent + Owner().Name() +
                                          "' has no Casino; the casino neither opens nor is saved");
    m_CityScreenTracker = std::make_unique<CityScreenTracker>();
    // The mission manager comes first because the site manager is handed a plain pointer to it.
    // OnDestroy() resets the two in the opposite order, so that the pointer doesn't outlive its
    // target.
    m_MissionManager = std::make_unique<MissionManager>();
    m_MissionManager->Init();
    m_SiteManager = std::make_unique<CitySiteManager>();
    m_SiteManager->Init(&Owner(), m_MissionManager.get());
    m_HudUtility = std::make_unique<CityHudUtility>();
    m_HudUtility->InitResolution();
}

void CityManager::LateUpdate() {
    // Counting from 0, the first two calls only count and the third runs LateInit(), which sets
    // the counter to 3. From the fourth call on, the back key and the daily reward are handled.
    if (m_LateInitialize < 2) {
        ++m_LateInitialize;
        return;
    }
    if (m_LateInitialize == 2) {
        LateInit();
        DailyRewardCheck();
        return;
    }
    // A press the account menu took already (its back step or its close) is not the map's.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && !engine::BackKey::TakenThisFrame()) {
        engine::BackKey::Take();  // a screen's back or the exit question: the quit panel stays shut
        const CityInput* input = m_Input.Get();
        // With a screen open or the map locked, the key goes to the screen tracker. Only a free
        // map asks whether to leave the game.
        if (m_CityScreenTracker->AnyScreenActive() || (input != nullptr && input->m_Disabled))
            m_CityScreenTracker->ProcessBackButton();
        else
            OnExitButton();
    }
    DailyRewardCheck();
}

void CityManager::OnDestroy() {
    // The listeners are taken out before the members are reset, so no event reaches a controller
    // that is half torn down.
    SafeHaven::OnSafeHavenShow.Remove(m_SafeHavenShowToken);
    SafeHaven::OnSafeHavenHide.Remove(m_SafeHavenHideToken);
    if (CityInput* input = m_Input.Get()) input->RemoveTouchEvent(m_TouchToken);
    if (CityCamera* camera = m_CityCamera.Get()) camera->RegisterMoveEvent(nullptr);
    if (m_GuiResources) m_GuiResources->Destroy();
    m_GuiResources.reset();
    if (m_GuiDialogs) m_GuiDialogs->Destroy();
    m_GuiDialogs.reset();
    // Another city may have put itself here in its Awake() already; its entry must stay.
    if (s_Instance.Get() == this) s_Instance = nullptr;
    m_SiteManager.reset();
    m_MissionManager.reset();
    m_Casino = nullptr;
    m_ActiveIcon = nullptr;
    m_CityCamera = nullptr;
    m_CityScreenTracker.reset();
    m_HudUtility.reset();
    m_Input = nullptr;
    m_LateInitialize = 0;
}

void CityManager::LateInit() {
    // Ends the count in LateUpdate(), so this runs once per loaded city. The HUD, the dialogs and
    // the casino are prepared before Load(), which refreshes the status bar, restores the casino
    // and may start the result chain with its dialogs.
    m_LateInitialize = 3;
    // The HUD set holds its status bar; its layout "CityHud" (the indicator buttons), the screen
    // fade and the arena's dialog set come with their screens, and their steps here join them.
    m_GuiResources = std::make_unique<CityGUIResources>();
    {
        const Ref<CityManager> self(this);
        std::array<CityGUIResources::Delegate, CityGUIResources::kIndicators> indicators;
        // The index is captured by value, so each button keeps its own number. IndicatorPressed()
        // compares it with the indicatorIndex of the spawned icons.
        for (int i = 0; i < CityGUIResources::kIndicators; ++i)
            indicators[static_cast<size_t>(i)] = [self, i] {
                if (CityManager* city = self.Get()) city->IndicatorPressed(i);
            };
        // The hideout's menu opens from the city's screens, not from this button.
        m_GuiResources->ShowCityHud(
            indicators, nullptr,
            [self] {
                if (CityManager* city = self.Get()) city->IndicatorShopPressed();
            },
            [self] {
                if (CityManager* city = self.Get()) city->IndicatorEquipPressed();
            });
    }
    m_GuiDialogs = std::make_unique<CityGUIDialogs>();
    if (Casino* casino = m_Casino.Get()) casino->Init();
    if (EUIManager* root = EUIManager::Instance())
        if (StatusBar* bar = root->statusBar.Get()) bar->Show();
    UpdateMissionHudIndicators();
    Load();
    if (const PlayerPersistantInfo* record = Record()) {
        // Comes after Load(), so that opening a chapter works on restored progress. On a very
        // first start Load() returns before it places offers; for a record at story 0 they are
        // then placed at the end of the chain NextStoryChapter() starts.
        const int chapter = record->storyId();
        if (chapter == 0 || chapter == kSkippedStoryChapter) NextStoryChapter();
    }
}

// ----- The progress document -----

std::unique_ptr<DataFileJSON> CityManager::GetCityProgress() const {
    // Collects the state without writing it anywhere; Save() stores the document and
    // GetCityProgressAsJSON() turns it into text. The keys must match those read in
    // LoadProgress(), where a flag counts as set when its number is above 0.
    auto file = std::make_unique<DataFileJSON>();
    file->SetInt("VERSION", CITY_SAVE_VERSION);
    file->SetInt("SAFE_HAVEN_INTRODUCED", m_SafeHavenIntroduced ? 1 : 0);
    file->SetInt("SHOP_INTRODUCED", m_ShopIntroduced ? 1 : 0);
    file->SetInt("EQUIP_INTRODUCED", m_EquipIntroduced ? 1 : 0);
    file->SetInt("BANK_INTRODUCED", m_BankIntroduced ? 1 : 0);
    file->SetInt("POST_INTRODUCED", m_PostIntroduced ? 1 : 0);
    file->SetInt("SCHEDULED_CHOPPER_DROP", m_ScheduledChopperDrop);
    file->SetInt("CASINO_INTRODUCED", m_CasinoIntroduced ? 1 : 0);
    file->SetInt("ARENA_INTRODUCED", m_ArenaIntroduced ? 1 : 0);
    // This id is how the site of a running mission survives the change of level: the icons are
    // gone by then, and Load() looks for the one whose slot has the same id. Without an active
    // site the key is left out, which reads back as -1.
    if (const int uid = activeSiteSlotUid(); uid >= 0) file->SetInt("ActiveIconSlotUid", uid);
    if (const Casino* casino = m_Casino.Get()) casino->Save(*file);
    if (m_SiteManager) m_SiteManager->Save(*file);
    if (m_MissionManager) m_MissionManager->Save(*file);
    return file;
}

std::string CityManager::GetCityProgressAsJSON() const {
    return GetCityProgress()->ToString();
}

bool CityManager::Save() const {
    Game* game = Game::Instance();
    // With SaveProgress off, neither the city nor the player's record is written and nothing goes
    // to the cloud.
    if (game == nullptr || !game->SaveProgress) return false;
    // Both results are kept before they are combined, so the record is saved even when the city
    // document can't be. The cloud transfer has no part in the returned value.
    const bool city = GameSaveLoadUtl::SaveGameData(*GetCityProgress());
    const bool record = game->PlayerPersistentInfo().Save();
    // The cloud keeps the record of a logged-in player; the save does not wait for it.
    if (CloudUser::instance()->isUserAuthenticated()) GameCloudManager::SendPPIToCloud(game->PlayerPersistentInfo().GetPlayerDataAsJsonStr());
    return city && record;
}

void CityManager::Load() {
    // The remembered account logs in by itself; it runs on its own.
    if (CloudUser* user = CloudUser::instance(); user->CanAutoAuthenticate()) user->AuthenticateLocalUser();
    const std::unique_ptr<IDataFile> file = GameSaveLoadUtl::OpenReadGameData();
    // Both numbers default to -1, which has all bits set, so the AND below is negative only when
    // both are negative. No document and no intro give -1 & -1 = -1; a played intro gives -1 & 1 =
    // 1; a document of version 3 gives 3 & -1 = 3, and both of these go on to load.
    const int version = file->GetInt("VERSION", -1);
    // The very first start: no document and the intro never played. The intro video is the
    // platform's full-screen player, not part of this build; the start goes on without it.
    if ((version & Preferences::GetInt("intro_video", -1)) < 0) {
        Preferences::SetInt("intro_video", 1);
        Preferences::Save();
        return;
    }
    // Has to come before the search for the active icon: it reads the stored slot id and has the
    // site manager place the sites whose icons are searched.
    LoadProgress(*file);
    UpdateObjective();
    UpdateMissionHudIndicators();
    if (m_GuiResources) m_GuiResources->statusBar().InitData();

    // The reference from an earlier visit is of no use, since the icons are new objects. Only a
    // match by slot id sets it again.
    m_ActiveIcon = nullptr;
    if (m_LoadedActiveIconSlotUid >= 0 && m_SiteManager) {
        // With several matches the last one wins.
        for (const Ref<CitySiteIcon>& icon : m_SiteManager->SpawnedIcons()) {
            const CitySiteInfo* info = icon ? icon->siteInfo() : nullptr;
            const CitySiteSlot* slot = info != nullptr ? info->slot() : nullptr;
            if (slot != nullptr && slot->m_UID == m_LoadedActiveIconSlotUid) m_ActiveIcon = icon;
        }
    }

    Game* game = Game::Instance();
    if (game == nullptr || game->MissionResultData.Result == ResultType::NONE) {
        // Without a result the remembered site has served its purpose. If it were kept,
        // OnCityMapResume() would take it for an open offer and show its briefing unasked.
        m_ActiveIcon = nullptr;
        SpawnNewMissions();
        return;
    }
    // A mission has just ended. The map is locked before the chain starts: a chain whose dialogs
    // are not there runs to its end (which unlocks the map) within this call.
    DisableInput();
    if (CitySiteIcon* icon = m_ActiveIcon.Get())
        if (CityCamera* camera = m_CityCamera.Get())
            camera->MoveCameraCloserTo(icon->GetTransform().Position());
    ShowMissionResult();
}

bool CityManager::CanReadProgress(const IDataFile& file, std::string* why) {
    // Two different defaults tell a missing or non-integer "VERSION" from a stored one.
    const int version = file.GetInt("VERSION", -1);
    // A missing key gives -1 against -2 and is turned down here. A stored -1 gives -1 twice,
    // passes this test and fails the range test that follows.
    if (version != file.GetInt("VERSION", -2)) {
        if (why != nullptr) *why = "it has no \"VERSION\"";
        return false;
    }
    // A number above CITY_SAVE_VERSION is refused as well as a negative one, so a document with a
    // layout unknown to this code isn't read.
    if (version < 0 || version > CITY_SAVE_VERSION) {
        if (why != nullptr) *why = "its \"VERSION\" " + std::to_string(version) + " is not one this city reads";
        return false;
    }
    return true;
}

void CityManager::LoadProgress(const IDataFile& file) {
    // A missing key falls back to a default instead of failing, so a document with few entries
    // still loads. The number itself goes on to MigratePlayerRecord() and to the site manager.
    const int version = file.GetInt("VERSION", -1);
    m_SafeHavenIntroduced = file.GetInt("SAFE_HAVEN_INTRODUCED", 0) > 0;
    m_ShopIntroduced = file.GetInt("SHOP_INTRODUCED", 0) > 0;
    m_EquipIntroduced = file.GetInt("EQUIP_INTRODUCED", 0) > 0;
    m_BankIntroduced = file.GetInt("BANK_INTRODUCED", 0) > 0;
    m_PostIntroduced = file.GetInt("POST_INTRODUCED", 0) > 0;
    // Without a stored count the first helicopter is due once the player has
    // MISSIONS_BETWEEN_CHOPPER_DROP missions behind him.
    m_ScheduledChopperDrop = file.GetInt("SCHEDULED_CHOPPER_DROP", MISSIONS_BETWEEN_CHOPPER_DROP);
    m_CasinoIntroduced = file.GetInt("CASINO_INTRODUCED", 0) > 0;
    m_ArenaIntroduced = file.GetInt("ARENA_INTRODUCED", 0) > 0;
    m_LoadedActiveIconSlotUid = file.GetInt("ActiveIconSlotUid", -1);
    PlayerPersistantInfo* record = Record();
    // The same record then supplies the chapter and the experience with which the site manager
    // loads, so it is brought up to date first. Without a record the sites are not loaded.
    if (record != nullptr) MigratePlayerRecord(*record, version);
    if (Casino* casino = m_Casino.Get()) casino->Load(file);
    if (m_SiteManager && record != nullptr)
        m_SiteManager->Load(file, record->storyId(), record->experience(), version);
    // The generator's section comes last, so its use counts replace those counted while the sites
    // were placed again.
    if (m_MissionManager) m_MissionManager->Load(file);
}

void CityManager::MigratePlayerRecord(PlayerPersistantInfo& record, int version) {
    // Two steps with different reach: documents up to this version get Scorpion if the inventory
    // lacks it, while M4 is taken away only from records no further than chapter 4.
    if (version > CITY_SAVE_VERSION_REMOVE_M4_ADD_SCORPION) return;
    if (!record.InventoryList.ContainsWeapon(E_WeaponID::Scorpion))
        record.InventoryAddWeapon(E_WeaponID::Scorpion, E_UpgradeLevel::Mk1);
    if (record.storyId() > 4) return;
    std::vector<PPIWeaponData>& equipped = record.PlayerData.EquipList.Weapons;
    const auto m4 = std::find_if(equipped.begin(), equipped.end(),
                                 [](const PPIWeaponData& weapon) { return weapon.ID == E_WeaponID::M4; });
    const bool m4Equipped = m4 != equipped.end();
    // The slot number is copied now because removing and equipping weapons may change the list,
    // after which the iterator could no longer be used.
    const int m4Slot = m4Equipped ? m4->EquipSlotIdx : -1;
    // Has to be read before Scorpion is equipped below. A Scorpion that the player already carried
    // keeps the slot it has.
    const bool scorpionEquipped = record.EquipList.ContainsWeapon(E_WeaponID::Scorpion);
    if (record.InventoryList.ContainsWeapon(E_WeaponID::M4)) record.InventoryRemoveWeapon(E_WeaponID::M4);
    if (!m4Equipped) return;
    record.EquipAddWeapon(E_WeaponID::Scorpion, E_UpgradeLevel::Mk1);
    // Equipping puts a weapon in slot 0, beside whatever stands there; Scorpion takes the place M4
    // left.
    if (!scorpionEquipped && !record.EquipList.ContainsWeapon(E_WeaponID::M4)) {
        // The list is the record's own, taken by reference, so the change lands in the record.
        // With M4 in slot 2, Scorpion is first equipped in slot 0 and then set to 2.
        for (PPIWeaponData& weapon : equipped)
            if (weapon.ID == E_WeaponID::Scorpion) weapon.EquipSlotIdx = m4Slot;
    }
}

// ----- Input lock -----

void CityManager::DisableInput() {
    if (m_GuiResources) {
        m_GuiResources->CityHudDisableInput();
        m_GuiResources->statusBar().EnableControls(false);
    }
    if (CityInput* input = m_Input.Get()) {
        // The press in progress is forgotten along with the lock. If m_Touching stayed set, the
        // press would carry on after the unlock and end as a tap or drag the player didn't mean
        // for the map.
        input->m_IsDragging = false;
        input->m_Disabled = true;
        input->m_Touching = false;
    }
}

// The lock is a flag and not a count: one call opens the map, however many times DisableInput()
// was called before.
void CityManager::EnableInput() {
    if (m_GuiResources) {
        m_GuiResources->CityHudEnableInput();
        m_GuiResources->statusBar().EnableControls(true);
    }
    if (CityInput* input = m_Input.Get()) input->m_Disabled = false;
}

void CityManager::DisableInputForShortTime() {
    DisableInput();
    // An unlock still due from an earlier short lock would cut this one short, so it is withdrawn
    // and the full time starts again.
    CancelInvoke("EnableInput");
    Invoke("EnableInput", kShortInputLock);
}

void CityManager::DisableInputAndIndicators() {
    DisableInput();
}

// The indicators are brought up to date before the controls answer again.
void CityManager::EnableInputAndIndicators() {
    UpdateMissionHudIndicators();
    EnableInput();
}

void CityManager::UpdateMissionHudIndicators() {
    // The own-GUI HUD's indicators and buttons are only ever hidden; the map's sites carry their
    // own screen icons.
    if (m_GuiResources) m_GuiResources->HideAllIndicators();
}

// ----- Taps, menus, casino, cameras -----

void CityManager::TouchEvent(Collider* collider) {
    if (collider == nullptr) return;
    // A collider without a CitySiteIcon gives null, which OnClickIcon() ignores, so taps on plain
    // scenery have no effect.
    OnClickIcon(collider->GetComponent<CitySiteIcon>());
}

void CityManager::OnClickIcon(CitySiteIcon* icon) {
    if (icon == nullptr) return;
    if (CityCamera* camera = m_CityCamera.Get()) camera->MoveCameraCloserTo(icon->GetTransform().Position());
    // An offer goes before the kind of the site: a site with a mission opens its briefing and
    // never reaches the switch below.
    if (CityMissionInfo* offer = icon->missionInfo()) {
        Log::Info(E_LogGroup::Quill, "CityManager::OnClickIcon(): " + offer->ToString() + "; its briefing opens");
        DisableInput();
        // From here on the icon stands for the chosen mission. MissionStartAccept(), the saved
        // slot id and the steps after the mission all find the offer through it, so it is set
        // before the briefing opens.
        m_ActiveIcon = icon;
        ShowMissionStart(*offer);
        return;
    }
    const CitySiteInfo* info = icon->siteInfo();
    if (info == nullptr) return;
    switch (info->infoType()) {
        case CitySiteInfo::InfoType::Shop:
            ShopActivated();
            break;
        case CitySiteInfo::InfoType::Equip:
            EquipActivated();
            break;
        case CitySiteInfo::InfoType::Casino:
            CasinoActivated();
            break;
        case CitySiteInfo::InfoType::Money:
            MoneyIconActivated();
            break;
        case CitySiteInfo::InfoType::Post:
            PostActivated();
            break;
        // The account menu, the bank and the arena come with their screens; no site of those kinds
        // is placed.
        default:
            break;
    }
}

void CityManager::ShowMissionStart(CityMissionInfo& offer) {
    if (!m_GuiDialogs) return;
    // The dialog calls the controller itself; these handlers are handed over and not used.
    m_GuiDialogs->ShowMissionStart(nullptr, nullptr, nullptr, nullptr, nullptr, offer);
}

void CityManager::CameraMoveEvent(Vector3) {
    UpdateMissionHudIndicators();
}

void CityManager::ShopActivated() {
    DisableInput();
    if (EUIManager* root = EUIManager::Instance())
        if (UIScreen* shop = root->shop.Get()) shop->Show();
}

void CityManager::ShowCityCanvas(bool show) {
    if (EUIManager* root = EUIManager::Instance())
        if (engine::Canvas* canvas = root->GetComponent<engine::Canvas>()) canvas->SetEnabled(show);
}

void CityManager::HideoutActivated() {
    // Looked up before the lock: the menu's hide event is what brings the map back through
    // OnCityMapResume(), so without a menu nothing would follow to end the lock.
    SafeHaven* menu = SafeHaven::Instance();
    if (menu == nullptr) {
        Log::Error(E_LogGroup::Quill, "CityManager::HideoutActivated(): the city's GUI has no account menu (SafeHaven); "
                                      "the map stays as it is");
        return;
    }
    DisableInput();
    menu->Show();
}

void CityManager::EquipActivated() {
    // With no active site, OnCityMapResume() frees the map when the player comes back instead of
    // opening an old briefing.
    m_ActiveIcon = nullptr;
    DisableInput();
    if (EUIManager* root = EUIManager::Instance())
        if (UIScreen* equip = root->equip.Get()) equip->Show();
}

void CityManager::CasinoActivated() {
    DisableInput();
    UpdateMissionHudIndicators();
    if (EUIManager* root = EUIManager::Instance()) root->ShowCityObjective(false);
    SwitchCameras(CameraType::CASINO);
    // Switches off the component that steers the city view, in addition to the camera swap above.
    // CasinoDectivated() switches it on again.
    if (CityCamera* camera = m_CityCamera.Get()) camera->SetEnabled(false);
    if (Casino* casino = m_Casino.Get()) {
        const Ref<CityManager> self(this);
        // The casino calls this when the player leaves, which takes back the lock, the camera swap
        // and the hidden objective line. The reference guards against a controller destroyed in
        // the meantime.
        casino->Show([self] {
            if (CityManager* city = self.Get()) city->CasinoDectivated();
        });
    }
}

void CityManager::CasinoDectivated() {
    UpdateMissionHudIndicators();
    EnableInput();
    // Entering the casino hid the objective line; this shows it again with the current numbers.
    UpdateObjective();
    SwitchCameras(CameraType::CITY);
    if (CityCamera* camera = m_CityCamera.Get()) camera->SetEnabled(true);
    if (Casino* casino = m_Casino.Get()) casino->Hide();
    UpdateMissionHudIndicators();
}

void CityManager::SwitchCameras(CameraType type) {
    switch (type) {
        case CameraType::CITY:
            EnableCamera(m_CityCameraObject, true);
            EnableCamera(m_CasinoCameraObject, false);
            break;
        case CameraType::CASINO:
            EnableCamera(m_CityCameraObject, false);
            EnableCamera(m_CasinoCameraObject, true);
            break;
        default:
            Log::Warning(E_LogGroup::Quill, "Unknown camera type!");
            break;
    }
}

void CityManager::OnCityMapSuspend() {
    m_OtherScreens->Show(nullptr);
    DisableInput();
    if (m_GuiDialogs) m_GuiDialogs->DisableScreens();
}

void CityManager::OnCityMapResume() {
    m_OtherScreens->Hide();
    if (m_GuiDialogs) m_GuiDialogs->EnableScreens();
    if (m_GuiResources)
        if (GuiMainMenu* menu = GuiMainMenu::Instance(); menu != nullptr && menu->AnyUnreadNews())
            m_GuiResources->statusBar().FlashNewsButton(true);
    // Coming back to a chosen offer leads to its briefing, with the map still locked by
    // OnCityMapSuspend(). Only without an offer is the input given back.
    if (CityMissionInfo* offer = ActiveMission()) {
        ShowMissionStart(*offer);
        return;
    }
    UpdateMissionHudIndicators();
    EnableInput();
}

void CityManager::IndicatorPressed(int index) {
    if (!m_SiteManager) return;
    for (const Ref<CitySiteIcon>& icon : m_SiteManager->SpawnedIcons()) {
        // The first icon with the button's number is used, and empty references are passed over. A
        // number that belongs to no icon leaves the camera and the input as they are.
        if (!icon || icon->indicatorIndex != index) continue;
        if (CityCamera* camera = m_CityCamera.Get()) camera->CenterCameraOn(icon->GetTransform().Position());
        DisableInputForShortTime();
        return;
    }
}

void CityManager::MoneyIconActivated() {
    // Unlike DisableInput(), this locks the map alone and leaves the HUD and the status bar
    // working. The lock ends by itself after kMoneySiteLock, and an unlock due from an earlier one
    // is withdrawn below so that it can't come early.
    if (CityInput* input = m_Input.Get()) {
        input->m_IsDragging = false;
        input->m_Touching = false;
        input->m_Disabled = true;
    }
    CancelInvoke("EnableInput");
    Invoke("EnableInput", kMoneySiteLock);
}

void CityManager::PostActivated() {
    if (!Etcetera::ShowEmailComposer("", "Feedback", ""))
        // The main menu's popups come with the main menu.
        Log::Warning(E_LogGroup::Quill, "CityManager::PostActivated(): Email client is not available...");
}

void CityManager::OnExitButton() {
    PlatformLog::Info("++++++++++++++++++++++++++++ Escape !!!!");
    if (EUIManager* root = EUIManager::Instance())
        if (game::ExitDialog* dialog = root->ExitDialog.Get()) dialog->Show();
}

// ----- Missions -----

void CityManager::MissionStartAccept() {
    CityMissionInfo* offer = ActiveMission();
    if (offer == nullptr) {
        Log::Warning(E_LogGroup::Quill,
                     "CityManager::MissionStartAccept(): no active site with a mission offer; "
                     "no mission starts");
        return;
    }
    if (m_MissionLoading) return;  // a second accept (a double tap) before the level loads
    // The helicopter's routine would not reach its end once the level loads, so the visit is
    // closed here. It must happen before Save(), so that the count for the next visit is in the
    // document.
    StopChopperMission();
    Game* game = Game::Instance();
    if (game == nullptr) return;
    // No level is loaded in this mode: ShowMissionResult() makes up a result and the chain runs in
    // the city at once. That is why m_MissionLoading isn't set on this path.
    if (game->SimulateFPSMissions) {
        if (m_GuiDialogs) m_GuiDialogs->HideMissionStart();
        game->Difficulty = offer->difficulty();
        game->GameplayType = ::game::GameplayType::Missions;
        ShowMissionResult();
        return;
    }
    m_MissionLoading = true;
    if (m_GuiDialogs) m_GuiDialogs->MissionStartDisableControls(true);
    // The briefing the player sees stays on screen until the level loads; its buttons reach nothing
    // from now on, so a second tap on accept neither saves nor loads again.
    if (EUIManager* root = EUIManager::Instance())
        if (auto* briefing = dynamic_cast<MissionStartDialog*>(root->MissionStartDialog.Get()))
            briefing->LockControls(true);
    if (m_GuiResources) m_GuiResources->statusBar().EnableControls(false);
    // The screen fade comes with the city's HUD.
    Save();
    // The values are read from the offer now and passed on, so the routine doesn't need the offer
    // after its wait.
    StartRoutine(LoadMission(offer->level(), offer->missionType(), offer->missionSubtype(),
                             static_cast<int>(offer->difficulty())),
                 "LoadMission");
}

// The parameters are taken by value because a coroutine goes on after its caller has returned;
// references to the caller's strings might be dangling by then.
Routine CityManager::LoadMission(std::string level, E_MissionType type, std::string subtype, int difficulty) {
    co_await WaitSeconds(kLoadMissionDelay);
    Game* game = Game::Instance();
    if (game == nullptr) co_return;
    // The settings of the mission are written into Game before LoadLevel(), so the level finds
    // them in place when it starts.
    game->StandaloneMission = false;
    game->EnemyAutoSpawn = false;
    game->GameplayType = ::game::GameplayType::Missions;
    game->MissionType = type;
    game->MissionSubtype = std::move(subtype);
    game->Difficulty = static_cast<MissionFlowData::Difficulty>(difficulty);
    game->LoadLevel(level);
}

void CityManager::FocusOnMostImportantMission() {
    if (!m_SiteManager) return;
    CitySiteIcon* pick = nullptr;
    StoryBound pickKind = StoryBound::None;
    for (const Ref<CitySiteIcon>& ref : m_SiteManager->SpawnedIcons()) {
        CitySiteIcon* icon = ref.Get();
        const CityMissionInfo* offer = icon != nullptr ? icon->missionInfo() : nullptr;
        if (offer == nullptr) continue;
        const StoryBound kind = offer->story();
        // Ranks the offers: daily reward, then story, then dependent, then the rest. Of several
        // daily rewards or story offers the last one wins, while among the other kinds the first
        // stays. The order None, Dependent, Story, Story, None ends on the second Story.
        const bool replace = pick == nullptr || kind == StoryBound::DailyReward ||
                             (kind == StoryBound::Story && pickKind != StoryBound::DailyReward) ||
                             (kind == StoryBound::Dependent && pickKind == StoryBound::None);
        if (!replace) continue;
        pick = icon;
        pickKind = kind;
    }
    if (pick == nullptr) return;
    if (CityCamera* camera = m_CityCamera.Get()) camera->CenterCameraOn(pick->GetTransform().Position());
}

// ----- The result chain and the story -----

void CityManager::ShowMissionResult() {
    Game* game = Game::Instance();
    CityMissionInfo* offer = ActiveMission();
    // Without Game there is no result to show, and the offer looked up above is left untouched.
    if (game == nullptr) return;
    if (offer == nullptr) {
        // The saved active site is gone (a save made with SaveProgress off, an unmatched slot id,
        // an offer dropped at load): the result cannot be shown or paid against an offer; the
        // result is dropped and the map goes on with its offers, unlocked.
        Log::Warning(E_LogGroup::Quill,
                     "CityManager::ShowMissionResult(): no active site for the mission just "
                     "played; its result is not paid out");
        game->MissionResultData.Result = ResultType::NONE;
        SpawnNewMissions();
        // Load() locked the map before it called this; the end of the chain is where it is
        // unlocked and saved.
        ProgressDialogsClosed();
        return;
    }
    offer->set_missionResult(&game->MissionResultData);
    if (game->SimulateFPSMissions) MakeUpMissionResult();
    PlayCityMusic(game->MissionResultData.Result != ResultType::SUCCESS ? "lost_menu" : "win_menu");
    // The debriefing calls MissionResultClose when it closes. Without one in the scene (or one
    // that cannot be shown, logged by its show) the chain goes on at once as its close would.
    if (m_GuiDialogs == nullptr || !m_GuiDialogs->ShowMissionResult([this] { MissionResultClose(); }, *offer))
        MissionResultClose();
}

void CityManager::MakeUpMissionResult() {
    MissionResult& result = Game::Instance()->MissionResultData;
    // Every third made-up mission fails: a counter of 0 or 1 gives a success and 2 a failure, then
    // it repeats.
    result.Result = (tmpCounter++ % 3 == 2) ? ResultType::FAIL : ResultType::SUCCESS;
    result.MissionTime = static_cast<float>(Random::Range(40, 300));
    // The accuracy is rolled once and then decides each of the ten shots, so at 0.5 about five of
    // them hit.
    const float accuracy = Random::Range(0.25f, 0.85f);
    for (int shot = 0; shot < 10; ++shot) result.RegisterShot(Random::Value() <= accuracy);
    result.KilledZombies = Random::Range(30, 50);
    const float perMoney = Random::Range(6.f, 8.f);
    // The second roll is the number of kills per money drop: 35 kills at 7 a drop are 5 drops,
    // each worth MoneyPerZombie(). The product is rounded to a whole number before the cast, which
    // would otherwise cut the fraction off.
    result.CollectedMoney =
        static_cast<int>(std::nearbyint(static_cast<float>(result.KilledZombies) / perMoney *
                                        static_cast<float>(GameplayData::Instance().MoneyPerZombie())));
    result.HeadShots = Random::Range(0, 20);
    result.HealthLost = static_cast<float>(Random::Range(0, 200));
    result.RemovedLimbs = Random::Range(0, 20);
    result.Disintegrations = Random::Range(0, 15);
    result.WastedMoneyBags = Random::Range(0, 5);
    result.WeaponUsed(E_WeaponID::Bren);
    result.ItemUsed(E_ItemID::Bandage);
}

void CityManager::MissionResultClose() {
    const CityMissionInfo* offer = ActiveMission();
    if (offer == nullptr) return;
    // The payout is worked out here from the offer and not taken from the debriefing, so the
    // player is paid the same when no debriefing could be shown.
    const CityMissionInfo::Payout payout = offer->ComputePayout();
    ArenaMission_ResultClose(payout.totalMoney, payout.bonusXp + payout.zombieXp, payout.bonusXp,
                             static_cast<int>(offer->bonus()));
}

void CityManager::ArenaMission_ResultClose(int money, int totalExperience, int bonusExperience, int bonus) {
    PlayerPersistantInfo* record = Record();
    Game* game = Game::Instance();
    if (record == nullptr || game == nullptr) return;
    // Remembered before the experience is added, since a promotion is recognised by comparing the
    // rank before and after.
    const int rank = record->rank();
    record->AddMoney(money);
    // The experience for kills was added during the mission itself.
    const bool madeUpWithoutKills = game->SimulateFPSMissions && game->MissionResultData.KilledZombies == 0;
    // The bonus is contained in the total: 50 for the bonus and 120 for kills arrive as 50 and
    // 170, and a mission that was really played adds the 50.
    record->AddExperience(madeUpWithoutKills ? totalExperience : bonusExperience);
    // Kept in a member because the decision may have to wait: with a special reward,
    // SpecialRewardClose() reads it once that notice is closed.
    m_Promoted = record->rank() > rank;
    // Saved at once: the dialogs that follow may be left by quitting the game, and what the
    // debriefing showed is the player's.
    Save();
    if (bonus != static_cast<int>(SpecialReward::Type::None) &&
        game->MissionResultData.Result == ResultType::SUCCESS) {
        // Granted (and the record saved) before the notice shows. A reward that could not be made
        // has nothing to show: the chain goes on as the notice's close would.
        const std::optional<CityGUIDialogs::SpecialRewardInfo> reward =
            SpecialReward::GenerateSpecialReward(static_cast<SpecialReward::Type>(bonus), record);
        if (!reward || m_GuiDialogs == nullptr ||
            !m_GuiDialogs->ShowSpecialReward([this] { SpecialRewardClose(); }, *reward))
            SpecialRewardClose();
        // The promotion isn't handled here, as SpecialRewardClose() makes the same choice. Going
        // on would run the rest of the chain twice.
        return;
    }
    if (!m_Promoted) {
        MissionFinished();
        return;
    }
    ShowPromotion();
}

void CityManager::SpecialRewardClose() {
    if (m_GuiDialogs) m_GuiDialogs->HideSpecialReward();
    if (!m_Promoted) {
        MissionFinished();
        return;
    }
    ShowPromotion();
}

void CityManager::ShowPromotion() {
    const PlayerPersistantInfo* record = Record();
    // Tells the notice whether the new rank opens goods in the shop. Before the first chapter, or
    // without a record, it is false whatever the rank.
    const bool newGoods =
        record != nullptr && record->storyId() > 0 && ShopDataBridge::Instance().NewItemsUnlocked(record->rank());
    // Without the notice the chain goes on as its close would.
    if (m_GuiDialogs == nullptr || !m_GuiDialogs->ShowPromotion([this] { PromotionClose(); }, newGoods))
        PromotionClose();
}

void CityManager::PromotionClose() {
    // The promotion is used up here. The gold piece below is paid at this point too when
    // ShowPromotion() had no notice to open and called this method itself.
    m_Promoted = false;
    if (m_GuiDialogs) m_GuiDialogs->HidePromotion();
    if (PlayerPersistantInfo* record = Record()) record->AddGold(1);
    Save();
    MissionFinished();
}

// Enters the played mission into the record, removes its site and chooses how to go on: the
// completion dialogs when the chapter's mission count is just reached, the next chapter when the
// rank fits as well, or new offers otherwise. A failure is recorded but changes nothing on the
// map.
void CityManager::MissionFinished() {
    PlayerPersistantInfo* record = Record();
    Game* game = Game::Instance();
    CitySiteIcon* icon = m_ActiveIcon.Get();
    const CityMissionInfo* offer = icon != nullptr ? icon->missionInfo() : nullptr;
    // Covers an active site that has no offer or no longer exists. The chain is still brought to
    // its end, because the map is locked until then.
    if (record == nullptr || game == nullptr || offer == nullptr) {
        ProgressDialogsClosed();
        return;
    }
    const MissionResult& result = game->MissionResultData;
    const bool success = result.Result == ResultType::SUCCESS;
    record->MissionFinished(success, result.MissionTime);
    if (!success) {
        // The offer stays on the map; no new offers.
        m_ActiveIcon = nullptr;
        ProgressDialogsClosed();
        return;
    }
    const StoryFlowData::Story& chapter = ChapterRules(record->storyId());
    // Copied, because the site that holds the offer is destroyed further down.
    const StoryBound kind = offer->story();
    if (kind == StoryBound::DailyReward) record->BonusMissionPlayed();
    // A mission that isn't a story mission also counts for the chapter once the required ones are
    // done and only the rank is lacking, as with 3 of 3 missions and a rank of 5 to reach. If it
    // were not counted, the progress would still equal 3 below and the completion dialogs would
    // appear again.
    const bool chapterMission =
        kind == StoryBound::Story ||
        (record->chapterProgress() >= chapter.missionsRequired && chapter.rankToProgress > 0);
    if (chapterMission)
        record->ChapterMissionFinished();
    else
        record->GeneratedMissionFinished();
    UpdateObjective();
    // From here on neither the icon nor the offer taken from it may be used, and the active
    // reference is cleared with it.
    if (m_SiteManager) m_SiteManager->DestroySpawnedSite(icon);
    m_ActiveIcon = nullptr;
    if (chapter.missionsRequired > 0) {
        // Equal and not at least: the completion is shown when the count is reached, not after
        // later missions that go beyond it.
        if (record->chapterProgress() == chapter.missionsRequired) {
            if (!chapter.debriefPages.empty())
                ShowChapterDebriefing();
            else
                ShowObjectiveCompleted();
            return;
        }
        // Reached with more missions than required, while the player gathers experience. With 3
        // missions and rank 5 demanded, progress 4 at rank 4 falls through to new offers, and at
        // rank 5 the next chapter opens.
        if (record->chapterProgress() >= chapter.missionsRequired && record->rank() >= chapter.rankToProgress) {
            NextStoryChapter();
            return;
        }
    }
    SpawnNewMissions();
    Etcetera::AskForReview("KORVANTH", "If you like KORVANTH, support us with review, please", 5, 2);
    ProgressDialogsClosed();
}

void CityManager::ShowChapterDebriefing() {
    // The true passed to ShowStoryChapter() marks the end of the chapter; NextStoryChapter()
    // passes false when it opens one.
    const PlayerPersistantInfo* record = Record();
    const StoryFlowData::Story* chapter =
        record != nullptr && m_MissionManager ? m_MissionManager->GetStoryChapterInfo(record->storyId()) : nullptr;
    // Without the dialog (or the chapter) the chain goes on as its close would.
    if (chapter == nullptr || m_GuiDialogs == nullptr ||
        !m_GuiDialogs->ShowStoryChapter([this] { ChapterDebriefingClose(); }, *chapter, true))
        ChapterDebriefingClose();
}

void CityManager::ShowObjectiveCompleted() {
    if (m_GuiDialogs == nullptr || !m_GuiDialogs->ShowObjectiveCompleted([this] { ObjectiveCompletedClose(); }))
        ObjectiveCompletedClose();
}

void CityManager::ChapterDebriefingClose() {
    if (m_GuiDialogs) m_GuiDialogs->HideStoryChapter();
    // Follows the debriefing in any case, so a chapter with closing pages and one without them
    // continue along the same path.
    ShowObjectiveCompleted();
}

void CityManager::ObjectiveCompletedClose() {
    if (m_GuiDialogs) m_GuiDialogs->HideObjectiveCompleted();
    AfterChapterObjectiveCompleted();
}

const StoryFlowData::Story& CityManager::ChapterRules(int storyId) {
    // Static, because a reference to it is returned. With no missions required, MissionFinished()
    // skips its chapter steps and goes straight to new offers.
    static const StoryFlowData::Story kNoChapter;  // missionsRequired 0, rankToProgress 0
    const StoryFlowData::Story* chapter = m_MissionManager ? m_MissionManager->GetStoryChapterInfo(storyId) : nullptr;
    if (chapter != nullptr) return *chapter;
    // The rules are asked for after each successful mission, so without this flag the same warning
    // would return again and again.
    if (!m_MissingChapterLogged) {
        m_MissingChapterLogged = true;
        Log::Warning(E_LogGroup::Quill, "CityManager::ChapterRules(): the story table has no chapter " + std::to_string(storyId) +
                                            "; it counts as one without required missions or rank");
    }
    return kNoChapter;
}

void CityManager::AfterChapterObjectiveCompleted() {
    PlayerPersistantInfo* record = Record();
    if (record == nullptr) {
        ProgressDialogsClosed();
        return;
    }
    const StoryFlowData::Story& chapter = ChapterRules(record->storyId());
    // The required missions alone don't open the next chapter. If the rank is still too low the
    // map goes on with new offers, and MissionFinished() repeats this test after later missions.
    if (record->chapterProgress() >= chapter.missionsRequired && record->rank() >= chapter.rankToProgress) {
        NextStoryChapter();
        return;
    }
    UpdateObjective();
    SpawnNewMissions();
    ProgressDialogsClosed();
}

void CityManager::NextStoryChapter() {
    DisableInput();
    PlayerPersistantInfo* record = Record();
    if (record == nullptr) return;
    if (m_SiteManager) {
        // The icons are gathered first and destroyed afterwards, because destroying a site may
        // change the list the loop walks through.
        std::vector<CitySiteIcon*> finished;
        for (const Ref<CitySiteIcon>& ref : m_SiteManager->SpawnedIcons()) {
            CitySiteIcon* icon = ref.Get();
            const CityMissionInfo* offer = icon != nullptr ? icon->missionInfo() : nullptr;
            // Helicopter and daily reward offers don't depend on the chapter, so they stay on the
            // map.
            if (offer == nullptr || offer->story() == StoryBound::ChopperMission ||
                offer->story() == StoryBound::DailyReward)
                continue;
            // Compares with the chapter being left: at chapter 3, offers of chapters 3 and below
            // go and one of chapter 4 stays.
            if (offer->storyID() <= record->storyId()) finished.push_back(icon);
        }
        for (CitySiteIcon* icon : finished) m_SiteManager->DestroySpawnedSite(icon);
    }
    // The step to the next chapter must come after the clean-up above, which needs the old number.
    // kSkippedStoryChapter is passed over in the same call, so it doesn't become the current
    // chapter here.
    record->NextStoryChapter();
    if (record->storyId() == kSkippedStoryChapter) record->NextStoryChapter();
    const StoryFlowData::Story* chapter =
        m_MissionManager ? m_MissionManager->GetStoryChapterInfo(record->storyId()) : nullptr;
    if (chapter == nullptr) {
        // Every reachable chapter should have a record. Without one the map would stay locked; it
        // counts as a chapter without requirements (logged once) and goes on with the offers it can
        // make.
        ChapterRules(record->storyId());
        // Nothing can be shown for this chapter, but NextStoryChapter() has locked the map, and
        // this is the way to the unlock.
        StoryChapterClose();
        return;
    }
    // A chapter without caption opens without its dialog; without the dialog the chain goes on as
    // its close would.
    if (chapter->storyCaption == 0 || m_GuiDialogs == nullptr ||
        !m_GuiDialogs->ShowStoryChapter([this] { StoryChapterClose(); }, *chapter, false))
        StoryChapterClose();
}

void CityManager::StoryChapterClose() {
    // Also reached when no chapter dialog was opened. The lock set in NextStoryChapter() is lifted
    // at the end by ProgressDialogsClosed().
    if (m_GuiDialogs) m_GuiDialogs->HideStoryChapter();
    UpdateObjective();
    SpawnNewMissions();
    ProgressDialogsClosed();
}

void CityManager::UpdateObjective() {
    const PlayerPersistantInfo* record = Record();
    const StoryFlowData::Story* chapter = record != nullptr && m_MissionManager
                                              ? m_MissionManager->GetStoryChapterInfo(record->storyId())
                                              : nullptr;
    // Without a record, a chapter or the text table the line on screen stays as it was.
    if (chapter == nullptr) return;
    const TextDatabase* texts = TextDatabase::GetInstance();
    if (texts == nullptr) return;
    std::string text;
    if (record->chapterProgress() < chapter->missionsRequired) {
        text = texts->Item(1010060) + " " + texts->Item(chapter->objectiveText);
        // The placeholders stand in the translated text, so each language can put the numbers
        // where it needs them. With 2 of 5 missions done, "%f1/%f2" becomes "2/5".
        ReplaceAll(text, "%f1", std::to_string(record->chapterProgress()));
        ReplaceAll(text, "%f2", std::to_string(chapter->missionsRequired));
    } else {
        text = texts->Item(1010065);
    }
    if (EUIManager* root = EUIManager::Instance()) root->ShowCityObjective(text);
}

void CityManager::SpawnNewMissions() {
    const PlayerPersistantInfo* record = Record();
    if (record != nullptr && m_SiteManager)
        m_SiteManager->SpawnAvailableMissions(record->storyId(), record->experience());
    // The schedule is a total of missions played, not a distance: with 20 stored, a visit is due
    // from the twentieth mission on. It stays due until a visit moves the number.
    if (record != nullptr && record->totalMissionsPlayed() >= m_ScheduledChopperDrop) SpawnChopperMission();
    UpdateMissionHudIndicators();
    // Comes last, so the offers placed just now are among those the camera can turn to.
    FocusOnMostImportantMission();
}

void CityManager::SpawnChopperMission() {
    // Offers are placed twice in a visit when the story starts: one visit at a time.
    if (m_ActiveHelicopterSlot) return;
    CitySiteSlot* slot = m_SiteManager ? m_SiteManager->GetSlotForHelicopter() : nullptr;
    if (slot == nullptr) return;
    // A slot held here marks a visit in progress and makes the test at the top turn further calls
    // away. ChopperVisit() and StopChopperMission() clear it.
    m_ActiveHelicopterSlot = slot;
    const std::shared_ptr<Prefab> model = Resources::Load<Prefab>(m_HelicopterPath);
    if (!model) {
        // No visit without its model: the slot is free again and the next visit is due as after one,
        // so the map neither loses the slot nor tries again at every placement.
        slot->FreeSlot();
        m_ActiveHelicopterSlot = nullptr;
        if (const PlayerPersistantInfo* record = Record())
            m_ScheduledChopperDrop = record->totalMissionsPlayed() + MISSIONS_BETWEEN_CHOPPER_DROP;
        Log::Warning(E_LogGroup::Quill, "CityManager::SpawnChopperMission(): can't find the model " +
                                            m_HelicopterPath + "; no helicopter visits the map this time");
        return;
    }
    const Transform& at = slot->GetTransform();
    m_ActiveHelicopter = Instantiate(*model, at.Position(), at.Rotation());
    if (m_GuiResources)
        if (const TextDatabase* texts = TextDatabase::GetInstance())
            m_GuiResources->ShowNotification(texts->Item(kChopperNotificationText));
    // The name is what StopChopperMission() uses to end the routine early, so the two strings must
    // stay the same.
    StartRoutine(ChopperVisit(), "ChopperVisit");
}

Routine CityManager::ChopperVisit() {
    co_await WaitSeconds(kChopperVisit);
    if (m_GuiResources) m_GuiResources->HideNotification();
    // The next visit is counted from the end of this one: with 20 missions played and a gap of,
    // say, 5, it is due at 25.
    if (const PlayerPersistantInfo* record = Record())
        m_ScheduledChopperDrop = record->totalMissionsPlayed() + MISSIONS_BETWEEN_CHOPPER_DROP;
    // The slot stays taken until the city is loaded again.
    m_ActiveHelicopterSlot = nullptr;
    // The visit is over for the schedule, but the model stays in view for this extra time before
    // it is removed.
    co_await WaitSeconds(kChopperLinger);
    if (SceneObject* helicopter = m_ActiveHelicopter.Get()) Destroy(*helicopter);
    m_ActiveHelicopter = nullptr;
}

void CityManager::StopChopperMission() {
    StopRoutine("ChopperVisit");
    if (m_GuiResources) m_GuiResources->HideNotification();
    // The slot is set only during a visit. Without this test a mission started while no helicopter
    // is there would push the next one further away each time, and it might never come.
    if (m_ActiveHelicopterSlot) {
        if (const PlayerPersistantInfo* record = Record())
            m_ScheduledChopperDrop = record->totalMissionsPlayed() + MISSIONS_BETWEEN_CHOPPER_DROP;
        m_ActiveHelicopterSlot = nullptr;
    }
    // Outside the test above, because the model can still be standing there after the visit itself
    // has ended.
    if (SceneObject* helicopter = m_ActiveHelicopter.Get()) Destroy(*helicopter);
    m_ActiveHelicopter = nullptr;
}

void CityManager::ProgressDialogsClosed() {
    PlayCityMusic("default");
    // The common end of the result and chapter chains saves before it gives the input back, so
    // what the chain changed is stored before the player can start something new.
    Save();
    UpdateMissionHudIndicators();
    EnableInput();
    // Clears the result that has been dealt with. Otherwise the next Load() would take it for a
    // mission that has just ended and run the chain again.
    if (Game* game = Game::Instance()) game->MissionResultData.Result = ResultType::NONE;
}

bool CityManager::CanShowDailyReward() const {
    PlayerPersistantInfo* record = Record();
    return record != nullptr && record->storyId() >= DAILY_BONUS_UNLOCK_CHAPTER && record->IsBonusAvailable();
}

void CityManager::DailyRewardCheck() {
    // Asked from LateUpdate() in each frame, so the notice opens as soon as no other screen is in
    // the way and needs no call from the screens that close.
    if (m_CityScreenTracker == nullptr || m_CityScreenTracker->AnyScreenActive() || !CanShowDailyReward()) return;
    // Held back while the casino is open: the notice's close gives the map back its bars and input
    // under the casino's screen. It opens at the first frame after the casino is left.
    if (const Casino* casino = m_Casino.Get(); casino != nullptr && casino->m_IsVisible) return;
    ShowDailyReward();
}

void CityManager::ShowDailyReward() {
    // A city without the notice offers nothing: the map stays as it is and the bonus waits.
    if (m_GuiDialogs == nullptr || !m_GuiDialogs->CanShowDailyReward()) return;
    // Locked only after it is certain that the notice can be shown, since the lock is lifted by
    // its closing.
    DisableInput();
    const PlayerPersistantInfo* record = Record();
    m_GuiDialogs->ShowDailyReward([this] { DailyRewardClose(); },
                                  record != nullptr && record->storyId() >= DAILY_BONUS_UNLOCK_CHAPTER);
}

void CityManager::DailyRewardClose() {
    if (m_GuiDialogs) m_GuiDialogs->HideDailyReward();
    if (Casino* casino = m_Casino.Get()) casino->ActivateDailyReward();
    PlayerPersistantInfo* record = Record();
    if (record != nullptr) {
        // Marks the bonus as taken. DailyRewardCheck() asks for it in each frame and would open
        // the notice again if it were still available.
        record->SetBonusReceived();
        record->AddTicket(DAILY_CASINO_CHIP_BONUS);
        if (m_SiteManager) m_SiteManager->SpawnDailyRewardMission(record->storyId(), record->experience());
    }
    // Comes after the ticket and the new offer, so both are stored together with the mark that the
    // bonus was received.
    Save();
    // The screen stack unlocks the map when the notice has closed.
    FocusOnMostImportantMission();
}

// ----- Sounds -----

void CityManager::PlaySound(Sounds sound, bool loop) {
    // These two play as one-shots on their own source, so they don't interrupt a counting loop on
    // the main one. The loop argument has no effect on them, and StopSound() doesn't end them.
    if (sound == Sounds::GUI_Reward || sound == Sounds::GUI_Promoted) {
        if (AudioSource* second = m_AudioSecond.Get())
            second->PlayOneShot(sound == Sounds::GUI_Reward ? guiReward : guiPromoted);
        return;
    }
    // The main source holds one clip at a time, so a new sound takes the place of the one playing.
    AudioSource* main = m_AudioMain.Get();
    if (main == nullptr) return;
    std::shared_ptr<AudioClip> clip;
    switch (sound) {
        case Sounds::GUI_NumberLoop:
            clip = guiNumberLoop;
            break;
        case Sounds::GUI_ShowItem:
            clip = guiShowItem;
            break;
        case Sounds::GUI_ResultStar:
            clip = guiResultStar;
            break;
        case Sounds::GUI_ZoomIn:
            clip = guiZoomIn;
            break;
        case Sounds::GUI_ZoomOut:
            clip = guiZoomOut;
            break;
        default:
            break;  // outside the enumeration: the main source plays with no clip
    }
    main->SetClip(std::move(clip));
    main->SetLoop(loop);
    main->Play();
}

// The argument isn't looked at: whatever the main source is playing stops, even if a different
// sound was named.
void CityManager::StopSound(Sounds) {
    if (AudioSource* main = m_AudioMain.Get()) main->Stop();
}

}  // namespace game

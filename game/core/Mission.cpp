/*
 * Drives a level as a chain of coroutines: Start polls through WaitForLogGui, which starts
 * Prepare; EndOfMission starts EndRoutine, which may hand over to RestartRoutine;
 * RestartCheckpoint enters that same routine directly. Prepare and RestartRoutine both finish in
 * SpawnPlayer, so the player leaves the agent pool in one place. The routines share
 * m_CurrentGameZone, m_PlayerAgent and m_EndOfMissionActive. Managers are looked up again through
 * Instance() after a wait and tested for null, so no routine relies on a pointer obtained before
 * it was suspended.
 */
#include "game/core/Mission.h"

#include <algorithm>
#include <cstdio>

#include "engine/audio/AudioListener.h"
#include "game/ai/ArenaDirector.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"
#include "game/combat/ProjectileManager.h"
#include "game/core/Game.h"
#include "game/core/GameBlackboard.h"
#include "game/core/GameplayData.h"
#include "game/core/MusicManager.h"
#include "game/core/PickupManager.h"
#include "game/core/TimeManager.h"
#include "game/effects/CamExplosionFXMgr.h"
#include "game/foundation/DeviceInfo.h"
#include "game/foundation/GuiOptions.h"
#include "game/foundation/Log.h"
#include "game/foundation/SceneObjectUtils.h"
#include "game/gui/GUIBase_Platform.h"
#include "game/gui/QVGuiManager.h"
#include "game/hud/GuiHUD.h"
#include "game/hud/GuiHelpMenu.h"
#include "game/hud/GuiIngameMenu.h"
#include "game/hud/GuiSubtitles.h"
#include "game/online/PavlixSdk.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace game {
namespace {

// The quoted names are what level data and calls by name use, so a rename has to cover the data
// and the Invoke("WaitForLogGui") calls below as well.
const auto s_type = ComponentType<Mission>("Mission")
                        .Field("GameZones", &Mission::GameZones)
                        .Field("m_ManagedObjects", &Mission::m_ManagedObjects)
                        .Field("m_MissionSuccessSound", &Mission::m_MissionSuccessSound)
                        .Field("m_MissionFailedSound", &Mission::m_MissionFailedSound)
                        .Field("DisablePause", &Mission::DisablePause)
                        .Field("ExplosionCache", &Mission::m_ExplosionCache)
                        .Method("WaitForLogGui", &Mission::WaitForLogGui)
                        .Method("RestartCheckpoint", &Mission::RestartCheckpoint);

// Seconds to one decimal ("41.2").
std::string Tenths(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(seconds));
    return text;
}

}  // namespace

Mission* Mission::Instance() {
    return s_Instance.Get();
}

void Mission::ClearInstance() {
    s_Instance = nullptr;
}

Event<const std::string&>& Mission::CannotStart() {
    static Event<const std::string&> event;
    return event;
}

std::string Mission::EndLine(const std::string& level, bool success, float seconds, int kills) {
    return "Mission ... '" + level + "' ended: " + (success ? "success" : "failure") + " (time " +
           Tenths(seconds) + " s, kills " + std::to_string(kills) + ")";
}

// Publishes this mission as the instance, then picks the zone to play. The other zones are
// disabled here, while the current one is only remembered: Prepare enables it once the GUI is
// ready.
void Mission::Awake() {
    m_EndOfMissionActive = false;
    s_Instance = this;
    m_ProgressNum = 0;
    CamExplosionFXMgr::PreloadResources();
    // The second of the wall clock seeds the run (injectable: Time::SetWallClock).
    Random::Seed(static_cast<uint32_t>(Time::WallClockSeconds() % 60));

    Transform* parent = GetTransform().Parent();
    Transform* zoneRoot = parent != nullptr ? SceneObjectUtils::FindChildByName(parent, "_GameZone") : nullptr;
    if (zoneRoot != nullptr && zoneRoot->Parent() != parent) zoneRoot = nullptr;
    m_NESController = zoneRoot != nullptr ? zoneRoot->Owner().GetComponent<NESController>() : nullptr;
    if (m_NESController.IsNull())
        Log::Error(E_LogGroup::Quill, "Mission::Awake() ... Global NES-Controller not found!");

    m_AgentsCache.InitPlayer();

    // Without a Game the first zone is played. With Game at 2 and four listed zones, 0, 1 and 3
    // are disabled and 2 becomes current. A null entry is skipped but keeps its number; if number
    // 2 is null or beyond the list, there is no current zone.
    const int current = Game::Instance() != nullptr ? Game::Instance()->CurrentGameZone() : 0;
    for (int i = 0; i < static_cast<int>(GameZones.size()); ++i) {
        GameZoneBase* zone = GameZones[static_cast<size_t>(i)].Get();
        if (zone == nullptr) continue;
        if (i == current)
            m_CurrentGameZone = zone;
        else
            zone->Disable();
    }
}

void Mission::Start() {
    Game* game = Game::Instance();
    if (game != nullptr && game->GameType() == E_GameType::SinglePlayer && game->CurrentGameZone() != 0) Save_Load();
    DeviceInfo::UpdatePerformanceSettings();
    if (QVGuiManager* gui = QVGuiManager::Instance()) gui->SetFadeOut(1.f);
    // Sound stays paused and at volume 0 until AudioFadeIn lifts both, which Prepare starts only
    // if InitGui succeeds.
    engine::AudioListener::SetPause(true);
    engine::AudioListener::SetVolume(0.f);
    if (game != nullptr) {
        game->SetGameState(E_GameState::Game);
        game->SetCurrentLevel(SceneLoader::LoadedLevelName());
    }
    m_ExplosionCache.Init();
    SceneLoader::LoadScene(GuiSceneName, LoadSceneMode::Additive);
    Shader::WarmupAllShaders();
    Invoke("WaitForLogGui", GuiPollPeriod);
    if (game != nullptr) game->PlayerPersistentInfo().MissionStart();
    GameplayData::Instance().RecomputeItemModifiers();
}

// A call either starts Prepare or books one more call, never both, so one polling chain starts
// Prepare once.
void Mission::WaitForLogGui() {
    QVGuiManager* gui = QVGuiManager::Instance();
    GUIBase_Platform* platform = gui != nullptr ? gui->FindPlatform(GuiSceneName) : nullptr;
    if (platform != nullptr && platform->IsInitialized())
        StartRoutine(Prepare(), "Prepare");
    else
        Invoke("WaitForLogGui", GuiPollPeriod);
}

// Both scripts are looked up before either is initialised, so a missing one leaves HUD, menu and
// result screen untouched. The help menu is optional.
bool Mission::InitGui() {
    GuiHUD* hud = GuiHUD::Instance();
    GuiIngameMenu* menu = GuiIngameMenu::Instance();
    if (hud == nullptr) {
        PlatformLog::Error("Can't find GuiHUD script.");
        return false;
    }
    if (menu == nullptr) {
        PlatformLog::Error("Can't find GuiIngameMenu script.");
        return false;
    }
    hud->Init(*this);
    menu->Init(*this);
    m_GuiMissionResult.Init();
    if (GuiHelpMenu* help = GuiHelpMenu::Instance()) help->Init();
    return true;
}

// When InitGui fails, the zone, the RESET pulse, the sound and the one-second wait are skipped,
// yet the GUI still fades in and the player is still spawned.
Routine Mission::Prepare() {
    co_await WaitSeconds(0.2f);
    if (InitGui()) {
        if (GameZoneBase* zone = m_CurrentGameZone.Get()) zone->Enable();
        SetResetFlag(GameEvents::E_State::True);
        SetResetFlag(GameEvents::E_State::False);
        StartRoutine(AudioFadeIn(GuiOptions::ListenerVolume, 1.f), "AudioFadeIn");
        co_await WaitSeconds(1.f);
    }
    if (QVGuiManager* gui = QVGuiManager::Instance()) gui->FadeIn(2.f);
    SpawnPlayer();
}

Routine Mission::AudioFadeIn(float target, float fadeTime) {
    engine::AudioListener::SetPause(false);
    // The factor is never below 1, so the target is reached on the first frame; the routine still
    // runs for the whole fade time, as the rest of the start sequence expects.
    const float begin = Time::RealtimeSinceStartup();
    for (;;) {
        const float elapsed = Time::RealtimeSinceStartup() - begin;
        // This test comes before the division, so a fade time of 0 leaves the loop at once and
        // only the final SetVolume applies.
        if (elapsed >= fadeTime) break;
        engine::AudioListener::SetVolume(target * std::max(elapsed / fadeTime, 1.f));
        co_await NextFrame();
    }
    engine::AudioListener::SetVolume(target);
}

// Takes the player's agent from the pool, makes it the current player and activates it at the
// zone's spawn point, or with a null one when there is no zone. With no agent to hand out it
// reports through CannotStart and leaves m_PlayerAgent and the GUI state as they were.
void Mission::SpawnPlayer() {
    SceneObject* agent = m_AgentsCache.SpitOut(E_AgentType::Player);
    if (agent == nullptr) {
        PlatformLog::Error("Mission: the agent pool has no player to spawn");
        CannotStart().Invoke("the agent pool has no player to spawn");
        return;
    }
    m_PlayerAgent = agent;
    // Set before the messages below, so a handler that asks for Player::Instance() already gets
    // this agent's component.
    Player::SetInstance(agent->GetComponent<ComponentPlayer>());
    agent->SetActiveRecursively(true);
    agent->SendMessage("Initialize");
    SpawnPointPlayer* spawn = m_CurrentGameZone.IsNull() ? nullptr : m_CurrentGameZone->PlayerSpawn.Get();
    agent->SendMessage("Activate", spawn);
    ChangeGuiState(E_GuiState::E_GS_HUD);
}

void Mission::Update() {
    if (Game* game = Game::Instance()) game->MissionResultData.MissionTime += Time::DeltaTime();
}

void Mission::OnDestroy() {
    m_ExplosionCache.Clear();
    if (Game* game = Game::Instance()) game->PlayerPersistentInfo().MissionEnd();
    // If the next level's Mission has already run Awake, the instance is that one and must survive
    // the destruction of this one.
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

void Mission::OnApplicationFocus(bool /*focused*/) {
    OnFocusOrPause();
}

void Mission::OnApplicationPause(bool /*paused*/) {
    OnFocusOrPause();
}

void Mission::OnFocusOrPause() {
    const Game* game = Game::Instance();
    const bool inMenu = game != nullptr && game->GameState() == E_GameState::IngameMenu;
    // The switch to the menu is left out while the end sequence runs, when the level sets
    // DisablePause, or when the game is already in the menu; the sound is paused in these cases
    // too.
    if (!m_EndOfMissionActive && !DisablePause && !inMenu) {
        if (GuiIngameMenu* menu = GuiIngameMenu::Instance()) menu->DisableRestartButton(true);
        if (GuiHUD* hud = GuiHUD::Instance()) hud->SwitchToIngameMenu();
    }
    engine::AudioListener::SetPause(true);
}

// Records the result, plays its sound and leaves the timed part to EndRoutine. The flag is set
// first so that losing focus during the sequence does not open the in-game menu. StopAllRoutines
// also ends an unfinished start, restart or delayed game event, so none of them acts on the
// finished level.
void Mission::EndOfMission(bool success, TouchDelegate touchDelegate) {
    m_EndOfMissionActive = true;
    StopAllRoutines();
    GuiSubtitles::DeactivateAllRuning();
    if (GuiHUD* hud = GuiHUD::Instance()) hud->Hide();
    AudioSource* audio = Owner().GetComponent<AudioSource>();
    if (audio != nullptr) {
        if (audio->IsPlaying()) audio->Stop();
        audio->SetLoop(false);
    }
    PlatformLog::Info(success ? "+++++++++++++++++++++++ AD Success !!!!" : "+++++++++++++++++++++++ AD Failed !!!!");
    if (PavlixSdk* ads = PavlixSdk::Instance()) ads->ShowInterstitial();
    if (Game* game = Game::Instance()) {
        game->MissionResultData.Result = success ? MissionResult::Type::SUCCESS : MissionResult::Type::FAIL;
        PlatformLog::Info(EndLine(SceneLoader::LoadedLevelName(), success, game->MissionResultData.MissionTime,
                                  game->MissionResultData.KilledZombies));
    } else {
        PlatformLog::Info(EndLine(SceneLoader::LoadedLevelName(), success, 0.f, 0));
    }
    if (audio != nullptr) {
        const std::shared_ptr<AudioClip>& clip = success ? m_MissionSuccessSound : m_MissionFailedSound;
        if (clip != nullptr) {
            audio->SetClip(clip);
            audio->Play();
        }
    }
    if (PickupManager* pickups = PickupManager::Instance()) pickups->OnEndOfMission();
    StartRoutine(EndRoutine(success, std::move(touchDelegate)), "EndRoutine");
}

// touchDelegate is taken by value: the routine outlives the call that started it, and the object
// kept in its frame is later moved to the result screen.
Routine Mission::EndRoutine(bool success, TouchDelegate touchDelegate) {
    if (TimeManager* time = TimeManager::Instance()) time->SetTimeScale(0.15f, 0.15f, 0.f, 0.f, false);
    if (ComponentPlayer* player = Player::Instance()) {
        player->StopMove(true);
        if (AgentHuman* agent = player->Owner()) {
            agent->BlackBoard.Stop = true;
            agent->BlackBoard.Invulnerable = true;
        }
    }
    co_await WaitSeconds(0.2f);

    if (ArenaDirector* arena = ArenaDirector::Instance()) {
        m_GuiMissionResult.SetArenaScore(arena->GetWave(), arena->GetScore());
        if (Game* game = Game::Instance()) {
            game->MissionResultData.ArenaScore = arena->GetScore();
            game->MissionResultData.ArenaWaves = arena->GetWave();
        }
    }
    m_GuiMissionResult.ShowMissionResult(success, std::move(touchDelegate));
    if (MusicManager* music = MusicManager::Instance()) music->FadeOutMusic(0.4f);
    co_await WaitSeconds(0.6f);

    if (QVGuiManager* gui = QVGuiManager::Instance()) gui->FadeOut();
    Game* game = Game::Instance();
    if (game != nullptr) game->Save_Clear();
    co_await WaitSeconds(0.4f);

    if (TimeManager* time = TimeManager::Instance()) time->SetTimeScale(1.f);
    // Looked up again because Game may have gone during the wait. Having no Game is treated like a
    // standalone mission.
    game = Game::Instance();
    if (game == nullptr || game->StandaloneMission) {
        if (GameZoneBase* zone = m_CurrentGameZone.Get()) {
            ComponentPlayer* player = Player::Instance();
            zone->KillAllEnemies(player != nullptr ? player->Owner() : nullptr);
        }
        m_GuiMissionResult.HideMissionResult();
        // Cleared so that losing focus can open the menu again in the restarted run; on the way to
        // the main menu the flag stays set.
        m_EndOfMissionActive = false;
        StartRoutine(RestartRoutine(RestartDelayStandalone), "RestartRoutine");
    } else {
        game->LoadMainMenu(false);
    }
}

// The old routines are stopped before the new one is started, otherwise StopAllRoutines would end
// the restart itself.
void Mission::RestartCheckpoint() {
    GuiSubtitles::DeactivateAllRuning();
    StopAllRoutines();
    StartRoutine(RestartRoutine(0.f), "RestartRoutine");
}

// Tears the level down behind a closed fade, reloads the checkpoint and spawns the player anew.
// The order matters: zone and pools are reset before the saved state is loaded, the zone is looked
// up after the load, and the agent goes back to the pool before SpawnPlayer asks for one.
Routine Mission::RestartRoutine(float delay) {
    if (MusicManager* music = MusicManager::Instance()) music->FadeOutMusic(2.f);
    co_await WaitSeconds(delay);

    if (GuiHUD* hud = GuiHUD::Instance()) hud->Hide();
    co_await EndOfFrame();

    if (Game* game = Game::Instance()) game->MissionResultData.MissionTime = 0.f;
    if (GuiHUD* hud = GuiHUD::Instance()) hud->OnMissionReset();
    QVGuiManager* gui = QVGuiManager::Instance();
    if (gui != nullptr) gui->FadeOut();
    // Waits out whatever is left of the fade, so that the level is reset unseen; without a GUI
    // manager the wait is 0.
    co_await WaitSeconds(gui != nullptr ? gui->FadeRemainingTime() : 0.f);

    if (GuiHUD* hud = GuiHUD::Instance()) hud->HideAllMessages();
    // The agent gets "Deactivate" here and again from ReturnAgentToCache near the end, so its
    // handlers have to accept it twice.
    if (SceneObject* player = m_PlayerAgent.Get())
        player->SendMessage("Deactivate", {}, engine::SendOptions::DontRequireReceiver);
    co_await WaitSeconds(0.1f);

    if (GameZoneBase* zone = m_CurrentGameZone.Get()) zone->Disable();
    m_ExplosionCache.Reset();
    if (ProjectileManager* projectiles = ProjectileManager::Instance()) projectiles->Reset();
    if (CamExplosionFXMgr* effects = CamExplosionFXMgr::Instance()) effects->Reset();
    for (const Ref<SceneObject>& object : m_ManagedObjects)
        if (!object.IsNull()) object->SetActiveRecursively(true);
    if (Game* game = Game::Instance()) game->Save_Load();
    Save_Load();
    co_await EndOfFrame();

    // Read after Game's load, so the zone may differ from the one disabled above. A number outside
    // the list gives null: no zone is enabled and the player is later activated with a null spawn
    // point.
    m_CurrentGameZone = GameZoneAt(Game::Instance() != nullptr ? Game::Instance()->CurrentGameZone() : 0);
    if (GameZoneBase* zone = m_CurrentGameZone.Get()) zone->Enable();
    SetResetFlag(GameEvents::E_State::True);
    if (GuiHUD* hud = GuiHUD::Instance()) hud->Reset();
    co_await WaitSeconds(0.1f);

    // RESET has stayed True for 0.1 s by now, across the HUD's own reset, whereas Prepare lowers
    // it at once.
    SetResetFlag(GameEvents::E_State::False);
    co_await WaitSeconds(1.f);

    if (QVGuiManager* manager = QVGuiManager::Instance()) manager->FadeIn(2.f);
    if (MusicManager* music = MusicManager::Instance()) music->PlayDefaultMusic();
    co_await WaitSeconds(0.1f);

    ReturnAgentToCache(m_PlayerAgent.Get());
    m_PlayerAgent = nullptr;
    Player::ClearInstance();
    co_await WaitSeconds(0.1f);

    SpawnPlayer();
    if (GuiHUD* hud = GuiHUD::Instance()) hud->Show();
}

SceneObject* Mission::GetAgentFromCache(E_AgentType type) {
    SceneObject* agent = m_AgentsCache.SpitOut(type);
    if (agent != nullptr) agent->SetActiveRecursively(true);
    return agent;
}

void Mission::ReturnAgentToCache(SceneObject* agent) {
    if (agent == nullptr) return;
    agent->SendMessage("Deactivate", {}, engine::SendOptions::DontRequireReceiver);
    agent->SetActiveRecursively(false);
    m_AgentsCache.Swallow(agent);
}

// The delay is waited out in a routine, so an event sent with a delay of 5 s is lost if
// EndOfMission or RestartCheckpoint stops all routines 2 s later.
void Mission::SendGameEvent(const GameEvent& gameEvent) {
    StartRoutine(GameEventRoutine(gameEvent), "GameEvent");
}

void Mission::SendGameEvent(const std::string& name, GameEvents::E_State state, float delay) {
    SendGameEvent(GameEvent(name, state, delay));
}

Routine Mission::GameEventRoutine(GameEvent gameEvent) {
    co_await WaitSeconds(gameEvent.Delay);
    if (GameBlackboard* blackboard = GameBlackboard::Instance())
        blackboard->GameEvents().Update(gameEvent.Name, gameEvent.State);
}

void Mission::SetResetFlag(GameEvents::E_State state) {
    if (GameBlackboard* blackboard = GameBlackboard::Instance()) blackboard->GameEvents().Update("RESET", state);
}

void Mission::LockPrevGameZone() {
    const int index = GameZoneIndex();
    if (index > 0)
        if (GameZoneBase* zone = GameZoneAt(index - 1)) zone->Disable();
}

void Mission::UnlockNextGameZone() {
    // After the last zone the lookup returns null and nothing happens: with three zones and index
    // 2, GameZoneAt(3) is null.
    if (GameZoneBase* zone = GameZoneAt(GameZoneIndex() + 1)) zone->Enable();
}

int Mission::GameZoneIndex() const {
    // The null test keeps a missing current zone from matching a null entry in the list. A zone
    // listed twice gives its first index.
    for (size_t i = 0; i < GameZones.size(); ++i)
        if (!m_CurrentGameZone.IsNull() && GameZones[i].Get() == m_CurrentGameZone.Get()) return static_cast<int>(i);
    PlatformLog::Error("Unknow game zone");
    return 0;
}

GameZoneBase* Mission::GameZoneAt(int index) const {
    if (index < 0 || index >= static_cast<int>(GameZones.size())) return nullptr;
    return GameZones[static_cast<size_t>(index)].Get();
}

// Hides the view of the old state, then shows that of the new one. Asking for the state already
// set hides and shows it again, as can happen when SpawnPlayer requests the HUD after a restart.
void Mission::ChangeGuiState(E_GuiState state) {
    GuiHUD* hud = GuiHUD::Instance();
    GuiIngameMenu* menu = GuiIngameMenu::Instance();
    switch (m_CurrentGuiState) {
        case E_GuiState::E_GS_HUD:
            if (hud != nullptr) hud->Hide();
            break;
        case E_GuiState::E_GS_INGAME_MENU:
            if (menu != nullptr) menu->Hide();
            break;
        case E_GuiState::E_GS_FIRST_HELP:
            if (GuiHelpMenu* help = GuiHelpMenu::Instance()) help->Hide();
            break;
        case E_GuiState::E_GS_NONE:
            break;
    }
    switch (state) {
        case E_GuiState::E_GS_HUD:
            if (hud != nullptr) hud->Show();
            break;
        case E_GuiState::E_GS_INGAME_MENU:
            if (menu != nullptr) menu->Show();
            break;
        case E_GuiState::E_GS_FIRST_HELP:
            if (GuiHelpMenu* help = GuiHelpMenu::Instance()) help->Show();
            break;
        case E_GuiState::E_GS_NONE:
            break;
        default:
            PlatformLog::Error("Unsupported case");
            return;
    }
    m_CurrentGuiState = state;
}

void Mission::ShowHelpFirstTime() {
    if (GuiHUD* hud = GuiHUD::Instance()) hud->SwitchToFirstHelp();
}

void Mission::LogAnims() const {
    for (const std::shared_ptr<AnimationClip>& clip : Resources::LoadedResources<AnimationClip>())
        PlatformLog::Info("Resource loaded " + clip->Name() + " " + Log::FormatFloat(clip->Length()));
}

void Mission::LogTextures() const {
    constexpr int64_t kLargestQuiet = 1049599;  // bytes
    for (const std::shared_ptr<Texture>& texture : Resources::LoadedResources<Texture>()) {
        // The first factor is widened to 64 bits, so the product is not computed in 32-bit
        // arithmetic, where a huge texture could overflow. A 512 x 512 texture gives 1048576 bytes
        // and stays quiet; 1024 x 1024 gives 4194304 and logs "4096Kb".
        const int64_t bytes = int64_t{texture->Width()} * texture->Height() * 4;
        if (bytes > kLargestQuiet)
            PlatformLog::Info("Resource loaded " + texture->Name() + " " + std::to_string(bytes / 1024) + "Kb");
    }
}

void Mission::Save_Save() {
    if (GameBlackboard* blackboard = GameBlackboard::Instance()) blackboard->Save_Save();
}

void Mission::Save_Load() {
    if (GameBlackboard* blackboard = GameBlackboard::Instance()) blackboard->Save_Load();
}

}  // namespace game

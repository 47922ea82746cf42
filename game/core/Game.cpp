/*
 * Holds the one Game object that outlives scene loads and carries the player from level to level.
 * Level changes go through the SceneChange() routine, which drops the singletons of the old level,
 * shows a loading screen, frees resources and loads the target. The routine can span both loads
 * because it runs on this persistent object, which is not itself in the list of singletons to
 * drop. Around this sit the checkpoint calls, keyed by the current game type, the gamepad and
 * device queries, and callbacks that only write to the log.
 */
#include "game/core/Game.h"

#include <algorithm>

#include "game/ai/FactsFactory.h"
#include "game/ai/GOAPActionAttackVomit.h"
#include "game/characters/AgentActionFactory.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"
#include "game/city/Casino.h"
#include "game/city/CityManager.h"
#include "game/city/MainBottom.h"
#include "game/city/StatusBar.h"
#include "game/combat/MiniMortar.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/WeaponManager.h"
#include "game/core/Checkpoint.h"
#include "game/core/GameBlackboard.h"
#include "game/core/GameSaveLoadUtl.h"
#include "game/core/Mission.h"
#include "game/core/MissionBlackBoard.h"
#include "game/core/MusicManager.h"
#include "game/core/PickupManager.h"
#include "game/core/TimeManager.h"
#include "game/effects/BloodFXManager.h"
#include "game/effects/CamExplosionFXMgr.h"
#include "game/effects/CombatEffectsManager.h"
#include "game/foundation/DeviceInfo.h"
#include "game/foundation/GraphicsDetailsUtl.h"
#include "game/foundation/Log.h"
#include "game/gui/EUIManager.h"
#include "game/gui/EUISpriteManager.h"
#include "game/gui/QVGuiManager.h"
#include "game/hud/GuiHUD.h"
#include "game/hud/GuiCustomizeControls.h"
#include "game/hud/GuiIngameMenu.h"
#include "game/hud/GuiOptionsMenu.h"
#include "game/hud/GuiSubtitlesRenderer.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace game {
namespace {

// Set in Awake() by the first Game and cleared in OnDestroy() only by that same one.
Ref<Game> s_instance;

const EnumType<GameplayType> s_gameplayType("GameplayType", {{"Missions", GameplayType::Missions},
                                                             {"Arena", GameplayType::Arena}});
const EnumType<E_GameDifficulty> s_gameDifficulty("E_GameDifficulty", {{"Normal", E_GameDifficulty::Normal}});

const auto s_loadingScreens = RecordType<Game::LoadingScreens>("Game.LoadingScreens")
                                  .Field("ForCity", &Game::LoadingScreens::ForCity)
                                  .Field("ForMission", &Game::LoadingScreens::ForMission);

const auto s_type = ComponentType<Game>("Game")
                        .Field("PlayerInvincible", &Game::PlayerInvincible)
                        .Field("SimulateFPSMissions", &Game::SimulateFPSMissions)
                        .Field("DeleteProgress", &Game::DeleteProgress)
                        .Field("loadingScreens", &Game::loadingScreens)
                        .Method("TapjoyConnectSuccess", &Game::TapjoyConnectSuccess)
                        .Method("TapjoyConnectFail", &Game::TapjoyConnectFail)
                        .Method("TapPointsLoaded", &Game::TapPointsLoaded)
                        .Method("TapPointsLoadedError", &Game::TapPointsLoadedError)
                        .Method("TapPointsSpent", &Game::TapPointsSpent)
                        .Method("TapPointsSpendError", &Game::TapPointsSpendError)
                        .Method("TapPointsAwarded", &Game::TapPointsAwarded)
                        .Method("TapPointsAwardError", &Game::TapPointsAwardError)
                        .Method("FeaturedAppLoaded", &Game::FeaturedAppLoaded)
                        .Method("GameCenterPlayerLogOut", &Game::GameCenterPlayerLogOut)
                        .Method("GameCenterPlayerFailedToLog", &Game::GameCenterPlayerFailedToLog);

// A singleton class T with static Instance() and ClearInstance().
template <class T>
Game::LevelSingleton Singleton(std::string name) {
    // The cast to Component lets ClearInstances() stop routines and delayed calls without knowing
    // T. It needs the full class, not just a forward declaration.
    return {std::move(name), [] { return static_cast<Component*>(T::Instance()); },
            [] { T::ClearInstance(); }};
}

std::vector<std::string> ReportedJoystickNames() {
    std::vector<std::string> names = Input::GetJoystickNames();
    // Unnamed entries do not count as pads: a list of "" and "Pad" comes back as just "Pad".
    std::erase_if(names, [](const std::string& name) { return name.empty(); });
    return names;
}

}  // namespace

Game::Game() : m_PlayerPersistentInfo(std::make_unique<PlayerPersistantInfo>()) {}

// Defined here, where PlayerPersistantInfo is a complete type, as the owning pointer needs that to
// delete it.
Game::~Game() = default;

Game* Game::Instance() {
    return s_instance.Get();
}

namespace {

std::string& MainMenuLevel() {
    // A local static is built on first use, so the name is ready even for code that runs during
    // static initialisation.
    static std::string name(Game::MainLevel);
    return name;
}

}  // namespace

const std::string& Game::MainMenuLevelName() {
    return MainMenuLevel();
}

void Game::SetMainMenuLevelName(std::string name) {
    // An empty name goes back to the built-in MainLevel.
    MainMenuLevel() = name.empty() ? std::string(MainLevel) : std::move(name);
}

// These hold their state in static functions instead of a component, so they have no instance to
// stop and are cleared by a plain call.
std::vector<std::function<void()>>& Game::LevelPools() {
    static std::vector<std::function<void()>> pools{
        [] { AgentActionFactory::Clear(); },
        [] { FactsFactory::Clear(); },
        [] { GOAPActionAttackVomit::ResetLevel(); },
        [] { MiniMortar::ResetLevel(); },
    };
    return pools;
}

// A per-level singleton that is not listed here keeps its instance pointer and running routines
// when ClearInstances() is called, so a new manager has to be added.
std::vector<Game::LevelSingleton>& Game::LevelSingletons() {
    // In the order they are dropped. The per-level managers still to come take their places
    // around these: the game camera before the projectiles; after the
    // level flags' blackboard the weapons.
    static std::vector<LevelSingleton> singletons{
        {"Player", [] { return static_cast<Component*>(Player::Instance()); }, [] { Player::ClearInstance(); }},
        Singleton<CombatEffectsManager>("CombatEffectsManager"),
        Singleton<ProjectileManager>("ProjectileManager"),
        Singleton<PickupManager>("PickupManager"),
        Singleton<Mission>("Mission"),
        Singleton<MissionBlackBoard>("MissionBlackBoard"),
        Singleton<MusicManager>("MusicManager"),
        Singleton<BloodFXManager>("BloodFXManager"),
        Singleton<CamExplosionFXMgr>("CamExplosionFXMgr"),
        Singleton<GameBlackboard>("GameBlackboard"),
        Singleton<WeaponManager>("WeaponManager"),
        Singleton<GuiCustomizeControls>("GuiCustomizeControls"),
        Singleton<GuiHUD>("GuiHUD"),
        Singleton<GuiIngameMenu>("GuiIngameMenu"),
        Singleton<GuiOptionsMenu>("GuiOptionsMenu"),
        Singleton<GuiSubtitlesRenderer>("GuiSubtitlesRenderer"),
        Singleton<QVGuiManager>("QVGuiManager"),
        // The city's per-visit managers: a mission reloads the city, and the next visit makes its own.
        Singleton<CityManager>("CityManager"),
        Singleton<Casino>("Casino"),
        Singleton<EUIManager>("EUIManager"),
        Singleton<EUISpriteManager>("EUISpriteManager"),
        Singleton<StatusBar>("StatusBar"),
        Singleton<MainBottom>("MainBottom"),
    };
    return singletons;
}

void Game::Awake() {
    GraphicsDetailsUtl::AutoSetupShaderQuality();
    m_IsXperiaPlay = IsXperiaPlayModel(DeviceProfile::Current().modelName);
    // A second Game destroys its own object and leaves the first in charge. Start() and the update
    // methods compare themselves with Instance() so that a duplicate does nothing if they still
    // run on it.
    if (Instance() != nullptr) {
        Destroy(Owner());
        return;
    }
    s_instance = this;
    // Detached first: only a root object can outlive its scene.
    GetTransform().SetParent(nullptr);
    SceneManager::DontDestroyOnLoad(Owner());
    DeviceInfo::Initialize(DeviceInfo::Performance::Auto);
}

void Game::Start() {
    if (Instance() != this) return;
    LastTimeGpadCheck = -15.f;
    PlayerPersistentInfo().Initialize();
    // The reader is a temporary that lasts until the end of this statement, so Load() has to
    // finish with it before returning.
    PlayerPersistentInfo().Load(*GameSaveLoadUtl::OpenReadPlayerData());
}

void Game::LateUpdate() {
    if (Instance() != this) return;
    Shader::SetGlobalFloat("_GlobalTime", Time::CurrentTime());
}

void Game::FixedUpdate() {
    if (Instance() != this) return;
    ComponentPlayer* player = Player::Instance();
    AgentHuman* agent = player != nullptr ? player->Owner() : nullptr;
    if (agent == nullptr) return;
    // m_InvincibleApplied remembers that the last step forced the flag on. Switching
    // PlayerInvincible off therefore clears Invulnerable once, and later steps leave it alone, so
    // invulnerability given by other code is not overwritten.
    if (PlayerInvincible)
        agent->BlackBoard.Invulnerable = true;
    else if (m_InvincibleApplied)
        agent->BlackBoard.Invulnerable = false;
    m_InvincibleApplied = PlayerInvincible;
}

void Game::OnApplicationQuit() {
    if (Instance() == this) ClearInstances();
}

void Game::OnDestroy() {
    // The test keeps a destroyed duplicate from clearing the pointer to the real Game.
    if (s_instance.Get() == this) s_instance = nullptr;
}

void Game::LoadLevel(const std::string& level) {
    MissionResultData.Clear();
    LevelPicksMissionType = false;
    // Recorded at once, although the level itself loads only several frames later in the routine.
    m_CurrentLevel = level;
    StartRoutine(SceneChange(level), "SceneChange");
}

void Game::LoadMainMenu(bool inForce) {
    if (inForce || m_GameState != E_GameState::MainMenu) {
        // The time scale is put back both through the manager, when there is one, and directly, so
        // leaving a paused or slowed level does not carry its speed into the menu.
        if (TimeManager* timeManager = TimeManager::Instance()) timeManager->SetTimeScale(1.f);
        Time::SetTimeScale(1.f);
        StartRoutine(SceneChange(MainMenuLevelName()), "SceneChange");
    }
    // Done even when the load is skipped, so the pointer is free in either case.
    Application::SetCursorLocked(false);
}

void Game::StartNewGame(E_GameDifficulty difficulty) {
    // The type must be set first, since Save_Clear() and Save_Load() build their key from it.
    m_GameType = E_GameType::SinglePlayer;
    Save_Clear();
    // Reading back the cleared checkpoint resets the current zone as well; the level it yields is
    // replaced two lines below.
    Save_Load();
    GameDifficulty = difficulty;
    m_CurrentLevel = MainMenuLevelName();
    StartRoutine(SceneChange(MainMenuLevelName()), "SceneChange");
    MissionResultData.Clear();
}

// The level is taken by value because the routine goes on after its caller has returned, when a
// reference could point to a string that is gone.
Routine Game::SceneChange(std::string level) {
    if (level != MainLevel && !JoystickNameSent && !CurrentJoystickName().empty()) JoystickNameSent = true;
    co_await EndOfFrame();
    co_await EndOfFrame();

    // The singletons are dropped while their objects still exist, so that their routines and
    // delayed calls can be stopped before the scene goes.
    ClearInstances();
    // LoadingScreen() is evaluated before the load starts, while the loaded level is still the one
    // being left; its choice depends on that.
    SceneLoader::LoadScene(LoadingScreen());
    co_await WaitSeconds(0.6f);

    // Run again for any singleton or pooled object that appeared while the loading screen was
    // starting.
    ClearInstances();
    Resources::UnloadUnusedAssets();
    co_await EndOfFrame();
    co_await EndOfFrame();

    // A second pass, two frames after the first, can free what was still referenced then.
    Resources::UnloadUnusedAssets();
    co_await EndOfFrame();
    co_await EndOfFrame();

    SceneLoader::LoadScene(level);
    Resources::UnloadUnusedAssets();
    co_await EndOfFrame();
    co_await EndOfFrame();

    // The last pass comes after the new level has been given two frames to replace the loading
    // screen.
    Resources::UnloadUnusedAssets();
}

void Game::ClearInstances() {
    for (const auto& clearPool : LevelPools()) clearPool();
    for (const LevelSingleton& singleton : LevelSingletons()) {
        Component* instance = singleton.instance();
        if (instance == nullptr) continue;
        // Routines and delayed calls are stopped before clear(), after which they could fire into
        // a level that is being torn down.
        instance->StopAllRoutines();
        instance->CancelInvoke();
        singleton.clear();
    }
}

std::string Game::LoadingScreen() const {
    const std::vector<std::string>& list =
        SceneLoader::LoadedLevelName() == MainMenuLevelName() ? loadingScreens.ForMission : loadingScreens.ForCity;
    if (list.empty()) return "empty";
    const int count = static_cast<int>(list.size());
    return list[static_cast<size_t>(Random::Range(0, count - 1))];
}

void Game::TryToCleanSomeMemory() {
    // A full collection and the unloading of unreferenced resources are one step here.
    Resources::UnloadUnusedAssets();
}

void Game::Save_Save() {
    const Mission* mission = Mission::Instance();
    // The level is the one actually loaded, not m_CurrentLevel, and without a mission the zone is
    // saved as 0.
    Checkpoint::Save(NameOf(m_GameType), SceneLoader::LoadedLevelName(), mission != nullptr ? mission->GameZoneIndex() : 0);
}

// Only fills the two fields with the stored position; loading that level is up to the caller.
void Game::Save_Load() {
    Checkpoint::Position position = Checkpoint::Load(NameOf(m_GameType));
    m_CurrentLevel = std::move(position.level);
    m_CurrentGameZone = position.zone;
}

void Game::Save_Clear() {
    Checkpoint::Clear(NameOf(m_GameType));
}

bool Game::IsResumePossible(E_GameType gameType) const {
    // Uses the type passed in, so a menu can ask about a kind of play without switching to it.
    return Checkpoint::IsResumePossible(NameOf(gameType));
}

bool Game::IsGamepadConnected() {
    return !ReportedJoystickNames().empty();
}

bool Game::IsGamepadConnectedCached() {
    // If the last check was at 40 seconds and a new level is at 2, the difference is -38 and would
    // not pass the interval for a long time; the second test catches this and checks at once.
    const float now = Time::TimeSinceLevelLoad();
    // Level time restarts at every load: a check from an earlier level is out of date too.
    if (now - LastTimeGpadCheck > GPadCheckInterval || now < LastTimeGpadCheck) {
        gpadConnectedCached = IsGamepadConnected();
        LastTimeGpadCheck = now;
    }
    return gpadConnectedCached;
}

std::string Game::CurrentJoystickName() {
    const std::vector<std::string> names = ReportedJoystickNames();
    if (names.empty()) return {};
    if (names.size() > 1) PlatformLog::Warning("More then 1 gamepad connected, getting name of first.");
    return names.front();
}

bool Game::IsHDResolution() {
    return IsHDResolution(Screen::Width(), Screen::Height());
}

bool Game::IsHDResolution(int width, int height) {
    // One side over its limit is enough, and orientation does not matter: 960 by 640 is not HD,
    // 1024 by 600 is through its long side and 800 by 700 through its short one.
    return std::min(width, height) > 640 || std::max(width, height) > 960;
}

bool Game::IsXperiaPlayModel(std::string_view modelName) {
    const auto contains = [modelName](std::string_view part) {
        return modelName.find(part) != std::string_view::npos;
    };
    // The first pair needs both parts, so R800 alone does not match, while Z1i is enough by
    // itself. The search is case-sensitive.
    return (contains("Sony Ericsson") && contains("R800")) || contains("Z1i");
}

void Game::LogMessage(std::string_view text, const std::string& message) const {
    // The three pieces are joined without separators, which is why the texts passed in begin with
    // a space.
    PlatformLog::Info(Log::FormatFloat(Time::TimeSinceLevelLoad()) + std::string(text) + message);
}

// This callback and the ones below only log what they are told; they change no points and no game
// state.
void Game::TapjoyConnectSuccess(std::string message) {
    LogMessage(" TAP JOY connected ", message);
}
void Game::TapjoyConnectFail(std::string message) {
    LogMessage(" TAP JOY fail", message);
}
void Game::TapPointsLoaded(std::string message) {
    LogMessage(" TAP JOY loaded", message);
}
void Game::TapPointsLoadedError(std::string message) {
    LogMessage(" TAP JOY loaded error", message);
}
void Game::TapPointsSpent(std::string message) {
    LogMessage(" TAP JOY spent ", message);
}
void Game::TapPointsSpendError(std::string message) {
    LogMessage(" TAP JOY spend error", message);
}
void Game::TapPointsAwarded(std::string message) {
    LogMessage(" TAP JOY award", message);
}
void Game::TapPointsAwardError(std::string message) {
    // Written without the level time, so the text needs no leading space.
    PlatformLog::Info("TAP JOY award error" + message);
}
void Game::FeaturedAppLoaded(std::string message) {
    LogMessage(" TAP JOY app loaded", message);
}

}  // namespace game

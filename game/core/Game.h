#pragma once
// The one object that lives for the whole run. It is created with a scene and keeps itself alive
// across every scene change (a later copy destroys itself), holds the player's record and the
// result of the last mission, carries the parameters of the next mission from the city map to the
// level, and performs every scene change after start-up through a loading scene:
//
//   1-2. two frame ends (a pad's name is noted on the way to a level)
//   3.   per-level singletons dropped; the loading scene loaded; 0.6 s of scaled game time
//   4.   per-level singletons dropped again; unused resources freed; two frame ends
//   5.   unused resources freed; two frame ends
//   6.   the target scene loaded; unused resources freed; two frame ends
//   7.   unused resources freed
//
// Every load replaces the loaded scene. Reached through Game::Instance().

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/city/E_MissionType.h"
#include "game/city/MissionFlowData.h"
#include "game/core/E_GameDifficulty.h"
#include "game/core/E_GameState.h"
#include "game/core/E_GameType.h"
#include "game/core/GameplayType.h"
#include "game/core/MissionResult.h"
#include "game/foundation/Engine.h"

namespace game {

class PlayerPersistantInfo;

class Game : public Component {
public:
    // Names of the loading scenes, set on the component. ForMission is used when the city is left
    // (the next scene is a level), ForCity in every other case.
    struct LoadingScreens {
        std::vector<std::string> ForCity;
        std::vector<std::string> ForMission;
    };

    // A per-level manager that ClearInstances drops: its instance (null when there is none) and
    // how to clear its static reference.
    struct LevelSingleton {
        std::string name;
        std::function<Component*()> instance;
        std::function<void()> clear;
    };

    static constexpr std::string_view MainLevel = "City";
    // Seconds; the cached pad check uses the same 15.
    static constexpr float GPadCheckInterval = 15.0f;
    // Seconds after the last injury before the player's health regenerates, and health regained per
    // second (read by the player's component).
    static constexpr float DontHealTime = 10.f;
    static constexpr float HealingModificator = 3.f;

    // Set once a scene change towards a level found a game pad's name.
    static inline bool JoystickNameSent = false;

    Game();
    ~Game() override;

    // The one Game; null before the first scene made it.
    static Game* Instance();
    // The scene that leaving or ending a mission returns to: the city, unless a run that booted
    // another front end (the demo level menu) names it. An empty name brings the city back.
    static const std::string& MainMenuLevelName();
    static void SetMainMenuLevelName(std::string name);

    // ----- Entry points -----
    // Creation: shader quality by the device, the slide-out-pad phone test, then either this becomes
    // the instance (kept across loads, detached from its parent, device grade detected and applied)
    // or, when an instance exists, this whole object is destroyed.
    void Awake() override;
    // The player's record to its defaults, then loaded from the player document.
    void Start() override;
    // The global shader value "_GlobalTime" = scaled game time in seconds.
    void LateUpdate() override;
    // Each physics step: the developer switch PlayerInvincible keeps the player's agent
    // invulnerable while it is on; when it goes off the flag is cleared once. Only the switch's
    // own changes are written, so the invulnerability the game gives for a while (the end of a
    // mission, a revival) is not taken back at the next step.
    void FixedUpdate() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // ----- Scene changes -----
    // Clears the mission result, remembers the level and changes to it.
    void LoadLevel(const std::string& level);
    // Unless `inForce` or the state is not MainMenu: time scale 1 and a change to the city. The
    // cursor is unlocked in every case.
    void LoadMainMenu(bool inForce);
    // A new game: game type SinglePlayer, the checkpoint cleared and read again, the difficulty
    // stored, the city as current level and the change to it; the mission result cleared.
    void StartNewGame(E_GameDifficulty difficulty);
    // Empties the pools of the level and drops the per-level singletons: for each one that is set,
    // its routines and delayed calls are stopped and its static reference cleared. The objects
    // themselves go with the scene load that follows.
    static void ClearInstances();
    // The pools emptied first and the singletons dropped next, each in list order. Every per-level
    // manager adds its entry to the built-in lists in Game.cpp; tests may append their own.
    static std::vector<std::function<void()>>& LevelPools();
    static std::vector<LevelSingleton>& LevelSingletons();
    // The loading scene to show now. The list is ForMission while "City" is the loaded level,
    // ForCity otherwise; from n names one at a random index 0..n-2 is taken (so the last of two
    // or more never is, and a single name always is); an empty list gives "empty".
    std::string LoadingScreen() const;
    // Frees the resources nothing refers to any more (the GUI fade calls it).
    void TryToCleanSomeMemory();

    // ----- State -----
    PlayerPersistantInfo& PlayerPersistentInfo() const { return *m_PlayerPersistentInfo; }
    E_GameState GameState() const { return m_GameState; }
    void SetGameState(E_GameState state) { m_GameState = state; }
    // Its name prefixes the checkpoint keys; StartNewGame alone changes it.
    E_GameType GameType() const { return m_GameType; }
    // The level being played or about to be; empty before the first.
    const std::string& CurrentLevel() const { return m_CurrentLevel; }
    void SetCurrentLevel(std::string level) { m_CurrentLevel = std::move(level); }
    // Index of the game zone in which the level starts or restarts.
    int CurrentGameZone() const { return m_CurrentGameZone; }
    void SetCurrentGameZone(int zone) { m_CurrentGameZone = zone; }
    // The device is the phone with the slide-out game pad.
    bool IsXperiaPlay() const { return m_IsXperiaPlay; }
    // That phone's pad is slid out; nothing detects it, so it stays false.
    bool KeypadSlided() const { return m_KeypadSlided; }

    // ----- Checkpoint -----
    // Present, the loaded level and the mission's current zone index (0 without a mission).
    void Save_Save();
    void Save_Load();
    void Save_Clear();
    bool IsResumePossible(E_GameType gameType) const;

    // ----- Device -----
    // A game pad's name is reported (pads unplugged during the run report an empty name).
    static bool IsGamepadConnected();
    // IsGamepadConnected(), asked again only when more than 15 s of level time passed since the
    // last check, or when a newer level began since.
    bool IsGamepadConnectedCached();
    // The first reported pad name, "" for none; several pads log a warning.
    static std::string CurrentJoystickName();
    // The shorter screen side exceeds 640 pixels or the longer one 960.
    static bool IsHDResolution();
    static bool IsHDResolution(int width, int height);
    // "Sony Ericsson" and "R800" both in the model name, or "Z1i" in it.
    static bool IsXperiaPlayModel(std::string_view modelName);

    // ----- Platform services' messages (each logged) -----
    void TapjoyConnectSuccess(std::string message);
    void TapjoyConnectFail(std::string message);
    void TapPointsLoaded(std::string message);
    void TapPointsLoadedError(std::string message);
    void TapPointsSpent(std::string message);
    void TapPointsSpendError(std::string message);
    void TapPointsAwarded(std::string message);
    void TapPointsAwardError(std::string message);
    void FeaturedAppLoaded(std::string message);
    void GameCenterPlayerLogOut() { GameCenterPlayerIsLogged = false; }
    void GameCenterPlayerFailedToLog() { GameCenterPlayerIsLogged = false; }
    bool IsGameCenterPlayerLogged() const { return GameCenterPlayerIsLogged; }

    // ----- The next mission, set by the city map -----
    MissionResult MissionResultData;  // cleared by LoadLevel and StartNewGame; filled by the mission
    ::game::GameplayType GameplayType = ::game::GameplayType::Missions;
    E_MissionType MissionType = static_cast<E_MissionType>(0);  // KillZombies
    std::string MissionSubtype;  // the variant of the mission type to activate in the level
    MissionFlowData::Difficulty Difficulty = MissionFlowData::Difficulty::Normal;
    bool StandaloneMission = true;  // a level played without the city map restarts from its checkpoint
    // Set by the loader when it boots a level in place of the main menu (`korvanth --scene`):
    // a level without a root of MissionType then plays its first root's type. Cleared by LoadLevel.
    bool LevelPicksMissionType = false;
    bool EnemyAutoSpawn = true;
    bool SaveProgress = true;  // the city map saves only while this is true
    E_GameDifficulty GameDifficulty = E_GameDifficulty::Normal;

    // ----- Set on the component -----
    bool PlayerInvincible = false;     // copied into the player's blackboard flag Invulnerable
    bool SimulateFPSMissions = false;  // the city map makes up results instead of loading levels
    bool DeleteProgress = false;       // cleared by the city map's save
    LoadingScreens loadingScreens;

    // ----- Game-pad check and platform login -----
    float LastTimeGpadCheck = -15.f;  // level time of the last check, seconds
    bool gpadConnectedCached = false;
    bool GameCenterPlayerIsLogged = false;  // nothing sets it true

private:
    Routine SceneChange(std::string level);
    void LogMessage(std::string_view text, const std::string& message) const;

    std::unique_ptr<PlayerPersistantInfo> m_PlayerPersistentInfo;
    E_GameType m_GameType = E_GameType::ChapterOnly;
    E_GameState m_GameState = E_GameState::Game;
    std::string m_CurrentLevel;
    int m_CurrentGameZone = 0;
    bool m_IsXperiaPlay = false;
    bool m_KeypadSlided = false;
    bool m_InvincibleApplied = false;  // PlayerInvincible as last written to the player
};

}  // namespace game

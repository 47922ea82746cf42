#pragma once
// Runs one level from its load to its result; one per level, reached through Instance(). It holds
// the level's game zones in play order (a zone's index is its checkpoint number), the agent and
// explosion pools and the objects switched back on at a checkpoint restart.
//
// Start (seconds of game time after the first frame): the GUI scene "Gui_16_9" is loaded
// additively behind a closed fade and polled every 0.1 s until its platform is initialised; 0.2 s
// later the HUD and the in-mission menu are initialised, the current zone is enabled (saving the
// checkpoint), the flag "RESET" pulses True then False in the same frame and the audio comes back;
// 1 s later the GUI fades in over 2 s and the player is spawned at the zone's spawn point.
//
// End (EndOfMission): slow motion 0.15 with the player stopped and invulnerable, 0.2 s, result
// screen and music out, 0.6 s, fade out and checkpoint cleared, 0.4 s, time scale 1; then back to
// the city, or, for a standalone mission, the current zone's living enemies killed by the player
// and a restart from the checkpoint 3 s later. The spawn makes the agent's ComponentPlayer
// Player::Instance; the restart clears it before the new spawn.
//
// Level data: {"type": "Mission", "fields": {"GameZones": [{"ref": "...", "component": "GameZone"}],
// "m_ManagedObjects": [...], "DisablePause": false}}; the object's parent holds the child
// "_GameZone" with the level's NESController.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/ai/AgentsCache2.h"
#include "game/ai/E_AgentType.h"
#include "game/combat/ExplosionCache.h"
#include "game/core/GameEvent.h"
#include "game/core/GameEvents.h"
#include "game/core/GameZoneBase.h"
#include "game/core/NESController.h"
#include "game/foundation/Engine.h"
#include "game/hud/GuiMissionResult.h"

namespace game {

class Mission : public Component {
public:
    enum class E_GuiState { E_GS_NONE = 0, E_GS_HUD = 1, E_GS_INGAME_MENU = 2, E_GS_FIRST_HELP = 3 };
    using TouchDelegate = GuiMissionResult::TouchDelegate;

    static constexpr const char* GuiSceneName = "Gui_16_9";
    static constexpr float GuiPollPeriod = 0.1f;      // seconds
    static constexpr float RestartDelayStandalone = 3.f;  // seconds after a standalone end

    static Mission* Instance();
    static void ClearInstance();
    // Raised, with the reason, when a mission cannot start (no player to spawn), after the error
    // is logged: a run that plays one level ends on it.
    static Event<const std::string&>& CannotStart();
    // The line every mission's end writes (information), with its level and result, so a script
    // running a level can tell how it ended:
    //   "Mission ... 'underpass' ended: failure (time 41.2 s, kills 7)".
    static std::string EndLine(const std::string& level, bool success, float seconds, int kills);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

    // Delayed call by name: starts the preparation once the GUI platform is initialised, else
    // checks again 0.1 s later.
    void WaitForLogGui();

    // Ends the mission with its result; a second call restarts the end sequence.
    void EndOfMission(bool success, TouchDelegate touchDelegate);
    // Stops subtitles and every routine, then restarts from the checkpoint at once.
    void RestartCheckpoint();

    // A pooled agent of that kind switched on with its children; null when the pool has none.
    SceneObject* GetAgentFromCache(E_AgentType type);
    // "Deactivate" sent to the agent, which is switched off and given back to the pool.
    void ReturnAgentToCache(SceneObject* agent);

    // Sets the level flag after `delay` seconds of game time.
    void SendGameEvent(const GameEvent& gameEvent);
    void SendGameEvent(const std::string& name, GameEvents::E_State state, float delay);

    void LockPrevGameZone();
    void UnlockNextGameZone();
    // Index of CurrentGameZone in GameZones; 0 (with an error) when it is not listed.
    int GameZoneIndex() const;
    // The listed zone at `index`, or null.
    GameZoneBase* GameZoneAt(int index) const;
    GameZoneBase* CurrentGameZone() const { return m_CurrentGameZone.Get(); }
    void SetCurrentGameZone(GameZoneBase* zone) { m_CurrentGameZone = zone; }

    void ChangeGuiState(E_GuiState state);
    E_GuiState CurrentGuiState() const { return m_CurrentGuiState; }
    void ShowHelpFirstTime();

    // The level flags with the checkpoint.
    void Save_Save();
    void Save_Load();

    // Diagnostics, called by no game code: each logs "Resource loaded " with the name of every
    // loaded animation clip and its length in seconds, of every loaded resource of class T, or of
    // every loaded texture of more than 1049599 bytes at 4 bytes per pixel with its size in "Kb".
    void LogAnims() const;
    template <class T>
    void LogResources() const {
        for (const std::shared_ptr<T>& resource : Resources::LoadedResources<T>())
            PlatformLog::Info("Resource loaded " + resource->Name());
    }
    void LogTextures() const;

    NESController* GlobalNESController() const { return m_NESController.Get(); }
    // The player's agent spawned last; null before the first spawn and while it is back in the pool.
    SceneObject* PlayerAgent() const { return m_PlayerAgent.Get(); }
    bool EndOfMissionActive() const { return m_EndOfMissionActive; }
    GuiMissionResult& MissionResultScreen() { return m_GuiMissionResult; }
    AgentsCache2& AgentsCache() { return m_AgentsCache; }
    ExplosionCache& Explosions() { return m_ExplosionCache; }
    int ProgressNum() const { return m_ProgressNum; }
    void SetProgressNum(int value) { m_ProgressNum = value; }

    // Set on the component.
    std::vector<Ref<GameZoneBase>> GameZones;
    std::vector<Ref<SceneObject>> m_ManagedObjects;
    std::shared_ptr<AudioClip> m_MissionSuccessSound;
    std::shared_ptr<AudioClip> m_MissionFailedSound;
    bool DisablePause = false;
    // The level's explosion pools (data field "ExplosionCache"), built when the mission starts.
    ExplosionCache m_ExplosionCache;

private:
    Routine Prepare();
    Routine AudioFadeIn(float target, float fadeTime);
    Routine EndRoutine(bool success, TouchDelegate touchDelegate);
    Routine RestartRoutine(float delay);
    Routine GameEventRoutine(GameEvent gameEvent);
    bool InitGui();
    void SpawnPlayer();
    void SetResetFlag(GameEvents::E_State state);
    void OnFocusOrPause();

    static inline Ref<Mission> s_Instance;

    AgentsCache2 m_AgentsCache;
    GuiMissionResult m_GuiMissionResult;
    Ref<GameZoneBase> m_CurrentGameZone;
    Ref<NESController> m_NESController;
    Ref<SceneObject> m_PlayerAgent;
    E_GuiState m_CurrentGuiState = E_GuiState::E_GS_NONE;
    bool m_EndOfMissionActive = false;
    int m_ProgressNum = 0;
};

}  // namespace game

#pragma once
// The arena's director (one per arena level, instead of the mission's game-flow spawning; reached
// through Instance(), null outside arena play). It runs an endless sequence of waves: a warm-up, then
// per wave 25 zombies spawned with the probabilities of one spawn setting (the settings in turn), a
// kill counter on the HUD, a money reward (now and then tickets) and a countdown to the next wave.
// Each return to the first setting makes the zombies stronger and the awards larger. It keeps the
// arena score and the number of the wave being played, which the mission's end shows and records.
// Every score award is scaled by the score modifier: the sum of a difficulty part (0.5 at first)
// and a rank part (0 at first).
//
// Level data: {"type": "ArenaDirector"}, with a SpawnSettings on its object or below it.

#include <memory>
#include <vector>

#include "game/characters/E_BodyPart.h"
#include "game/foundation/Engine.h"

namespace game {

class AgentHuman;
class SpawnDirector;
class SpawnSettings;

class ArenaDirector : public Component {
public:
    static constexpr int ENEMIES_IN_WAVE = 25;
    static constexpr float WARMUP_TIME = 4.f;           // seconds
    static constexpr float WAVE_FINISHED_DELAY = 1.f;   // seconds
    static constexpr float WAVE_FINISHED_DELAY2 = 4.f;  // seconds
    static constexpr float PAUSE_BETWEEN_WAVES = 15.f;  // seconds
    static constexpr int BASE_MONEY_BAGS_WAVE_REWARD = 5;
    static constexpr int DIFFICULTY_MONEY_BAGS_BONUS = 1;
    static constexpr float DIFFICULTY_SCORE_MODIFIER = 0.5f;
    static constexpr float PER_RANK_SCORE_MODIFIER = 0.01f;
    static constexpr float ENEMY_KILLED_SCORE_BONUS = 5.f;
    static constexpr float ENEMY_HEAD_DESTROYED_BONUS = 2.f;
    static constexpr float ENEMY_BODY_DESTROYED_BONUS = 2.f;
    static constexpr float ENEMY_ARM_DESTROYED_BONUS = 1.f;
    static constexpr float ENEMY_LEG_DESTROYED_BONUS = 1.f;
    static constexpr float WAVE_COMPLETE_SCORE_BONUS = 100.f;

    // The text ids of the director's messages.
    static constexpr int kTextWarmup = 3000300;  // "%d": the player's rank
    static constexpr int kTextWarmupSmall = 3000305;
    static constexpr int kTextWaveStart = 3000310;  // "%d": the wave
    static constexpr int kTextStrongerWave = 3000315;
    static constexpr int kTextWaveFinished = 3000320;  // "%d": the wave
    static constexpr int kTextReward = 3000325;        // "%d": the money of the wave's bags
    static constexpr int kTextBigReward = 3000326;     // "%d": four times that money
    static constexpr int kTextTickets = 3000327;       // "%d": the tickets
    static constexpr int kTextNextWave = 3000330;      // "%d": seconds to the next wave
    static constexpr int kRewardTickets = 3;
    static constexpr float kStayingTextTime = 3.f;  // seconds of a message that stays
    static constexpr float kTextTime = 2.f;         // seconds of a message that goes

    enum class State : int32_t {
        Init = 0,
        WarmupStart = 1,
        WarmupInProgress = 2,
        WaveStart = 3,
        WaveInProgress = 4,
        WaveFinished = 5,
        WaveFinishedDelay = 6,
        WaveFinishedDelay2 = 7,
        PauseBetweenWaves = 8,
        PauseBetweenWavesFinished = 9,
    };
    // The wave cycle's cursor: Init to PauseBetweenWavesFinished, then back to WaveStart.
    struct States {
        State m_State = State::Init;
        State actualState() const { return m_State; }
        // A value outside the enumeration is warned about and stays.
        void NextState();
    };

    ArenaDirector();
    ~ArenaDirector() override;

    static ArenaDirector* Instance();
    static void ClearInstance();

    // Instance, the spawn settings (on this object, else below it) and their spawn manager, the
    // spawn director.
    void Awake() override;
    // The wave count starts at 0.
    void Start() override;
    // The spawn manager's frame, then the step of the state machine.
    void Update() override;
    // Destroys the spawn manager when a spawn director was made.
    void OnDestroy() override;

    // The score rounded up to a whole number.
    int GetScore() const;
    // The number of the wave being played; 0 before the first.
    int GetWave() const { return m_Wave; }

    // A severed body part (only with `bodyPartRemoved`): head or body add the score modifier x 2,
    // an arm or a leg the score modifier x 1. The agent is not looked at.
    void OnAgentHit(AgentHuman* agent, E_BodyPart bodyPart, bool bodyPartRemoved);
    // Adds to the score; the mission result's ArenaScore follows it, rounded up.
    void AddScore(float addValue);
    void ResetScore();
    float ScoreModifier() const { return m_ScoreRankModifier + m_ScoreDifficultyModifier; }

    bool IsTimerComplete() const { return m_Timer >= m_TimerLimit; }
    bool IsWaveComplete() const { return m_WaveKilledEnemies >= m_WaveSize; }

    // A zombie of the running wave died: one more kill, the kill's score.
    void OnEnemyDeath(AgentHuman* enemy);

    // The message `messageId` with "%d" replaced by `argument`, as an objective line (ShowText) or
    // a second objective line (ShowTextSmall): 3 s and staying with `dontDisappearText`, else 2 s.
    static void ShowText(int messageId, int argument, bool dontDisappearText);
    static void ShowTextSmall(int messageId, int argument, bool dontDisappearText);

    // The countdown: `seconds` counted by UpdateTimer once a second from 1 s on; with a positive
    // text id the message shows the seconds left at its start and at each count.
    void StartTimer(float seconds, int textId);
    void UpdateTimer();

    float Score() const { return m_Score; }
    State CurrentState() const { return m_States.actualState(); }
    int WaveKilledEnemies() const { return m_WaveKilledEnemies; }
    int WaveSize() const { return m_WaveSize; }
    int WaveMoneyBagsReward() const { return m_WaveMoneyBagsReward; }
    float Timer() const { return m_Timer; }
    float TimerLimit() const { return m_TimerLimit; }
    // The spawn setting the last wave started with; -1 before the first wave or without settings.
    int SettingIndex() const { return m_SettingIndex; }

    float m_ScoreDifficultyModifier = DIFFICULTY_SCORE_MODIFIER;
    float m_ScoreRankModifier = 0.f;

private:
    void StartNewWave();
    void UpdateWave(float deltaTime);
    void WaveFinished();
    void IncreaseWaveDifficulty();
    void AddWaveReward();
    int SpawnSettingsCount() const;
    void AttachToDeaths();
    void DetachFromDeaths();

    static inline Ref<ArenaDirector> s_Instance;

    bool m_KilledCounterUpdated = true;
    float m_Score = 0.f;
    std::unique_ptr<SpawnDirector> m_SpawnDirector;
    Ref<SpawnSettings> m_SpawnSettings;
    States m_States;
    float m_Timer = 0.f;
    float m_TimerLimit = -1.f;
    int m_TimerTextId = -1;
    int m_Wave = 0;
    bool m_WaveInProgressTimerComplete = false;
    int m_WaveKilledEnemies = 0;
    int m_WaveSize = ENEMIES_IN_WAVE;
    int m_WaveMoneyBagsReward = BASE_MONEY_BAGS_WAVE_REWARD;
    int m_SettingIndex = -1;
    int m_ShownCounter = -1;  // the kills left last written to the HUD counter; -1 at a wave's start
    bool m_NoSettingsLogged = false;
    EventToken m_DeathToken{};
    bool m_AttachedToDeaths = false;
};

}  // namespace game

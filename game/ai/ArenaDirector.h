#pragma once
// The arena's director (one per arena level, instead of the mission's game-flow spawning; reached
// through Instance(), null outside arena play). It keeps the arena score and the number of the wave
// being played, which the mission's end shows and records. Every score award is scaled by the score
// modifier: the sum of a difficulty part (0.5 at first) and a rank part (0 at first).
//
// Level data: {"type": "ArenaDirector"}.

#include "game/characters/E_BodyPart.h"
#include "game/foundation/Engine.h"

namespace game {

class AgentHuman;

class ArenaDirector : public Component {
public:
    static constexpr int ENEMIES_IN_WAVE = 25;
    static constexpr float WARMUP_TIME = 4.f;            // seconds
    static constexpr float WAVE_FINISHED_DELAY = 1.f;    // seconds
    static constexpr float WAVE_FINISHED_DELAY2 = 4.f;   // seconds
    static constexpr float PAUSE_BETWEEN_WAVES = 15.f;   // seconds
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

    static ArenaDirector* Instance();
    static void ClearInstance();

    void Awake() override;
    // The wave count starts at 0.
    void Start() override;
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

    float Score() const { return m_Score; }
    float m_ScoreDifficultyModifier = DIFFICULTY_SCORE_MODIFIER;
    float m_ScoreRankModifier = 0.f;

private:
    static inline Ref<ArenaDirector> s_Instance;

    float m_Score = 0.f;
    int m_Wave = 0;
};

}  // namespace game

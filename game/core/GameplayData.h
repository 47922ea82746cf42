#pragma once
// The economy and enemy-strength values of the current mission: the row of the player's current
// rank in the player level table of the template "Player/GameplayData", scaled by the mission's
// difficulty (Game::Difficulty), the arena wave strength and the money power-ups the player has
// equipped. One instance for the run, made and loaded on first use.
//
// Without a table, or without a row for the player's rank, the values are those of a default row
// (enemy health 100, attack 25, no money or experience), so a mission still plays.

#include <optional>

#include "game/city/MissionFlowData.h"
#include "game/core/GameplayType.h"
#include "game/core/PlayerLevelData.h"
#include "game/foundation/Engine.h"

namespace game {

class EnemySettings;

class GameplayData {
public:
    using Difficulty = MissionFlowData::Difficulty;

    // The run's instance, loaded on first use. A new runtime (tests) destroys the scene objects
    // that hold the tables; the next call then loads a fresh instance.
    static GameplayData& Instance();
    // Drops the instance; the next Instance() loads anew (tests, a new run in the same process).
    static void Reset();

    // The template's tables; null when the template or the component is missing.
    PlayerLevelData* playerLevelData() const { return m_PlayerLevelData.Get(); }
    EnemySettings* enemySettings() const;

    // round(enemyHealth of the row x the health modifier)
    int EnemyHealth();
    // round(enemyAttack of the row x the attack modifier)
    int EnemyAttack();
    // ceiling(money modifier x moneyPerZombie of the row): the money of one money bag
    int MoneyPerZombie();
    // ceiling(0.5 x MoneyPerZombie())
    int MoneyPerSpecialEnemy();
    // ceiling(money modifier x 10), x 5 and x 10
    int MoneyPerHead();
    int MoneyPerLimb();
    int MoneyPerCarnage();
    // ceiling(money modifier x moneyMissionBonus of the row)
    int MoneyCompletionBonus();
    // The row's values; experience is never scaled.
    int XpPerZombie();
    int XpCompletionBonus();

    // The item money modifier: 1, times the PowerUpModifier of every equipped item whose behaviour
    // is IncreaseMoney, in equip order; just 1 when there is no Game. Called when a mission begins
    // and when the player's record is loaded.
    void RecomputeItemModifiers();
    // The arena wave strength: +1, and back to 0 (the arena director).
    void SetStrongerWave() { ++m_StrongerWave; }
    void ResetStrongerWave() { m_StrongerWave = 0; }
    int StrongerWave() const { return m_StrongerWave; }
    float MoneyModifierByItems() const { return m_MoneyModifierByItems; }

    // The modifiers, from the mission's kind, difficulty and the wave strength W:
    //   health: arena 1 + 0.2 W when W = 1, else 1 + 0.3 W; missions Easy 0.75, Normal 1, Hard 1.25
    //   attack: arena 1 + 0.2 W when W = 1, else 1 + 0.25 W; missions Hard 1.25, else 1
    //   money:  the item modifier, x 0.75 on Easy or x 1.25 on Hard, then x 0.9
    static float HealthModifier(GameplayType type, Difficulty difficulty, int wave);
    static float AttackModifier(GameplayType type, Difficulty difficulty, int wave);
    static float MoneyModifier(float itemModifier, Difficulty difficulty);

    // The row in use: the cached row while the player's rank is unchanged, else looked up again.
    // Null without a table, a Game or a row for the rank.
    const PlayerLevelData::PlayerLevelInfo* CurrentRow();

private:
    GameplayData() = default;
    void Load();
    const PlayerLevelData::PlayerLevelInfo& RowOrDefault();
    float HealthModifier() const;
    float AttackModifier() const;
    float MoneyModifier() const;

    Ref<SceneObject> m_Template;  // the live copy of the template, kept for the run
    bool m_TemplateLoaded = false;
    Ref<PlayerLevelData> m_PlayerLevelData;
    Ref<EnemySettings> m_EnemySettings;
    int m_CurrentRank = -1;
    std::optional<PlayerLevelData::PlayerLevelInfo> m_PlayerLevelInfo;  // the row of m_CurrentRank
    float m_MoneyModifierByItems = 1.f;
    int m_StrongerWave = 0;
};

}  // namespace game

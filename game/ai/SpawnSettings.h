#pragma once
// Which zombie kinds a mission throws at the player, and how often: a list of spawn settings, each
// giving one probability level per kind. From the list and the player's rank it decides once per
// mission which kinds take part (at most MAX_ENEMY_TYPES_IN_MISSION), which model variants are
// pooled (at most MAX_SKINS_IN_MISSION) and how strong each kind is, creates the spawn manager, and
// later sends it the kinds' shares of one setting at a time.
//
// In missions a kind takes part from its sincePlayerRank on and grows with every further rank;
// in the arena every kind counts fully. A kind at level None, or one without a record in the
// gameplay data's enemy settings, has share 0.
//
// Level data: {"type": "SpawnSettings", "fields": {"useBoss": false, "settings":
// [{"probability": ["High", "Medium", "None", ...]}]}}, one level per kind in AgentType order.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/ai/E_AgentType.h"
#include "game/characters/AgentHuman.h"
#include "game/foundation/Engine.h"

namespace game {

class SpawnSettings : public Component {
public:
    // The index of a kind in every probability array.
    enum class AgentType : int32_t {
        Walker = 0,
        Normal_Zombie = 1,
        Fast_Zombie = 2,
        Berserker = 3,
        Vomitter = 4,
        Swat = 5,
        Boss1 = 6,
        Boss1_small = 7,
        Athlete = 8,
        Last = 9,
    };
    static constexpr int KindCount = static_cast<int>(AgentType::Last);

    enum class SpawnProbability : int32_t { None = 0, Low = 1, Medium = 2, High = 3, VeryHigh = 4 };

    struct SpawnSetting {
        std::vector<SpawnProbability> probability =
            std::vector<SpawnProbability>(KindCount, SpawnProbability::None);
    };

    struct SkinValue {
        std::string skin;  // resource path of a model variant
        float value = 0.f;
    };

    // Weighted model variants, at most one entry per path.
    class EnemyTypeSkinsInfo {
    public:
        void AddSkinValue(const std::string& name, float value);
        bool HasSkinInList(const std::string& name) const;
        // Walks the entries keeping a running best from 0: an entry above it or within 0.01 of it
        // becomes a candidate and the new best. A random candidate; skinCount = candidates.
        std::string GetRandomSkinWithBestValue(int& skinCount) const;
        void Sort();  // by descending value
        const std::vector<SkinValue>& GetSortedList() {
            Sort();
            return skinValues;
        }
        const std::vector<SkinValue>& GetList() const { return skinValues; }
        void Clear() { skinValues.clear(); }

        std::vector<SkinValue> skinValues;
    };

    using Probabilities = std::array<float, KindCount>;
    using SkinsPerKind = std::array<EnemyTypeSkinsInfo, KindCount>;

    static constexpr int MAX_ENEMY_TYPES_IN_MISSION = 6;
    static constexpr float MAX_RANK_FOR_PCT = 30.f;
    static constexpr int MAX_SKINS_IN_MISSION = 5;

    SpawnSettings();
    // Boss kind back to Boss1; settings of 8 levels or fewer are padded with None to 9.
    void Awake() override;

    // Chooses kinds and variants and creates the spawn manager (nothing when one exists).
    void CreateSpawnManager();
    // The normalised shares of one setting; an invalid index is warned about and gives the default.
    Probabilities GetSpawnProbability(int settingIndex) const;
    void SendSpawnDataToSpawnManager(int settingIndex) const;
    void FillAgentData(int settingIndex, std::vector<AgentHuman::ModData>& modData) const;
    int SpawnSettingsCount() const { return static_cast<int>(settings.size()); }

    static void CreateSpawnManagerWithDefaultData();
    static void CreateSpawnManager(const Probabilities& sumPct, SkinsPerKind& processedSkins, bool useBoss,
                                   AgentType bossType);
    // 1 for Walker, 0 elsewhere.
    static Probabilities GetDefaultSpawnProbability();
    static void SendSpawnDataToSpawnManager(const Probabilities& pct);
    static void FillAgentData(const Probabilities& pct, std::vector<AgentHuman::ModData>& modList);
    static E_AgentType Convert(AgentType type);
    static AgentType Convert(E_AgentType type);
    static bool IsOptionalEnemy(AgentType type);
    // The weight of a level: 0, 0.25, 0.5, 0.75, 1.
    static float Weight(SpawnProbability level);

    bool useBoss = false;
    AgentType bosssType = AgentType::Boss1;
    std::vector<SpawnSetting> settings;
};

}  // namespace game

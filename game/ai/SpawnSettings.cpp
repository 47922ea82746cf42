/*
 * Turns a level's chance levels into the zombie kinds, model variants and strengths the spawn
 * manager is created with, and later into the shares it plans by. GetSpawnProbability is the
 * common source: creation takes each kind's maximum over the settings and trims kinds and variants
 * to the mission's limits, while sending shares and filling mods read a single setting. Player
 * rank and arena play decide which kinds and variants are open. Trimming writes back into the
 * settings, so creation has to come before shares are sent or mods are filled. Without a setting,
 * Walker alone is used.
 */
#include "game/ai/SpawnSettings.h"

#include <algorithm>
#include <cmath>

#include "game/ai/EnemySettings.h"
#include "game/ai/SpawnManager.h"
#include "game/core/Game.h"
#include "game/core/GameplayData.h"
#include "game/foundation/Log.h"
#include "game/foundation/MiscUtils.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace game {
namespace {

using Settings = SpawnSettings;

const EnumType<Settings::AgentType> s_agentType("SpawnSettings.AgentType",
                                                {{"Walker", Settings::AgentType::Walker},
                                                 {"Normal_Zombie", Settings::AgentType::Normal_Zombie},
                                                 {"Fast_Zombie", Settings::AgentType::Fast_Zombie},
                                                 {"Berserker", Settings::AgentType::Berserker},
                                                 {"Vomitter", Settings::AgentType::Vomitter},
                                                 {"Swat", Settings::AgentType::Swat},
                                                 {"Boss1", Settings::AgentType::Boss1},
                                                 {"Boss1_small", Settings::AgentType::Boss1_small},
                                                 {"Athlete", Settings::AgentType::Athlete},
                                                 {"Last", Settings::AgentType::Last}});

const EnumType<Settings::SpawnProbability> s_probability("SpawnSettings.SpawnProbability",
                                                         {{"None", Settings::SpawnProbability::None},
                                                          {"Low", Settings::SpawnProbability::Low},
                                                          {"Medium", Settings::SpawnProbability::Medium},
                                                          {"High", Settings::SpawnProbability::High},
                                                          {"VeryHigh",
                                                           Settings::SpawnProbability::VeryHigh}});

const auto s_setting = RecordType<Settings::SpawnSetting>("SpawnSettings.SpawnSetting")
                           .Field("probability", &Settings::SpawnSetting::probability);

const auto s_type = ComponentType<Settings>("SpawnSettings")
                        .Field("useBoss", &Settings::useBoss)
                        .Field("bosssType", &Settings::bosssType)
                        .Field("settings", &Settings::settings);

constexpr float kApproximatelyZero = 1e-6f;
constexpr float kMinShare = 0.04f;         // a kind that takes part has at least this value
constexpr float kPresentShare = 0.00001f;  // a kind's maximum above this takes part
constexpr float kSkinWeight = 10.f;        // variant weight per unit of the kind's maximum
constexpr float kBoostSingle = 200.f;      // the drawn variant of a kind with one candidate
constexpr float kBoostShared = 100.f;      // ... with several

// Without a game the rank is 0, so outside the arena each kind whose sincePlayerRank is above 0
// drops out.
int PlayerRank() {
    const Game* game = Game::Instance();
    return game != nullptr ? game->PlayerPersistentInfo().rank() : 0;
}

// Arena play lifts the rank tests on kinds and variants; no game counts as not being in the arena.
bool InArena() {
    const Game* game = Game::Instance();
    return game != nullptr && game->GameplayType == GameplayType::Arena;
}

// Null when no enemy settings are loaded, so callers check the result before they read a record.
const EnemySettings::Info* InfoOf(E_AgentType type) {
    const EnemySettings* settings = GameplayData::Instance().enemySettings();
    return settings != nullptr ? settings->GetEnemyInfo(type) : nullptr;
}

// Scales the base health and attack, as they stand at the time of the call, by the kind's
// multipliers. A base health of 100 with a multiplier of 1.5 gives 150; a kind without a record
// keeps the base values.
AgentHuman::ModData ModsOf(E_AgentType type) {
    AgentHuman::ModData mods;
    mods.m_Type = type;
    const EnemySettings::Info* info = InfoOf(type);
    const float health = info != nullptr ? info->healthModif : 1.f;
    const float attack = info != nullptr ? info->attackModif : 1.f;
    mods.m_Health = static_cast<float>(GameplayData::Instance().EnemyHealth()) * health;
    mods.m_AttackDamage = static_cast<float>(GameplayData::Instance().EnemyAttack()) * attack;
    return mods;
}

}  // namespace

// ----- EnemyTypeSkinsInfo -----

void SpawnSettings::EnemyTypeSkinsInfo::AddSkinValue(const std::string& name, float value) {
    // Merging by name keeps one entry per variant. In the list shared by the kinds, a variant used
    // by two kinds with maxima 1 and 0.5 therefore collects 10 + 5 = 15 and moves ahead of
    // variants used by one of them.
    for (SkinValue& entry : skinValues)
        if (entry.skin == name) {
            entry.value += value;
            return;
        }
    skinValues.push_back({name, value});
}

bool SpawnSettings::EnemyTypeSkinsInfo::HasSkinInList(const std::string& name) const {
    return std::any_of(skinValues.begin(), skinValues.end(),
                       [&name](const SkinValue& e) { return e.skin == name; });
}

std::string SpawnSettings::EnemyTypeSkinsInfo::GetRandomSkinWithBestValue(int& skinCount) const {
    std::vector<const SkinValue*> candidates;
    float best = 0.f;
    for (const SkinValue& entry : skinValues) {
        if (entry.value > best || std::fabs(entry.value - best) <= 0.01f) {
            candidates.push_back(&entry);
            best = entry.value;
        }
    }
    // Set before the empty check: 0 goes with an empty name, and the caller picks its boost by
    // this count.
    skinCount = static_cast<int>(candidates.size());
    if (candidates.empty()) return {};
    return candidates[static_cast<size_t>(Random::Range(0, skinCount))]->skin;
}

void SpawnSettings::EnemyTypeSkinsInfo::Sort() {
    // Highest value first; the stable sort keeps equal variants in the order they were added.
    std::stable_sort(skinValues.begin(), skinValues.end(),
                     [](const SkinValue& a, const SkinValue& b) { return a.value > b.value; });
}

// ----- SpawnSettings -----

SpawnSettings::SpawnSettings() {
    bosssType = AgentType::Boss1;
}

void SpawnSettings::Awake() {
    // Whatever the level says, the boss is Boss1.
    bosssType = AgentType::Boss1;
    // Short lists are padded with None so that they can be indexed by kind; longer ones stay as
    // they are.
    for (SpawnSetting& setting : settings)
        if (setting.probability.size() < static_cast<size_t>(KindCount))
            setting.probability.resize(static_cast<size_t>(KindCount), SpawnProbability::None);
}

// Weights matter only relative to each other, because the shares are divided by their sum: Low
// beside High gives 0.25 and 0.75, but Low on its own gives 1.
float SpawnSettings::Weight(SpawnProbability level) {
    switch (level) {
        case SpawnProbability::Low:
            return 0.25f;
        case SpawnProbability::Medium:
            return 0.5f;
        case SpawnProbability::High:
            return 0.75f;
        case SpawnProbability::VeryHigh:
            return 1.f;
        default:
            return 0.f;
    }
}

SpawnSettings::Probabilities SpawnSettings::GetDefaultSpawnProbability() {
    Probabilities pct{};
    pct[static_cast<size_t>(AgentType::Walker)] = 1.f;
    return pct;
}

// Builds the shares of one setting, which add up to 1. An index out of range, or a setting in
// which no kind can take part, yields Walker alone, so callers always get at least one kind with a
// positive share.
SpawnSettings::Probabilities SpawnSettings::GetSpawnProbability(int settingIndex) const {
    if (settingIndex < 0 || settingIndex >= SpawnSettingsCount()) {
        PlatformLog::Warning("Invalid index! Requested: " + std::to_string(settingIndex) +
                             ", available: " + std::to_string(SpawnSettingsCount()));
        return GetDefaultSpawnProbability();
    }
    const SpawnSetting& setting = settings[static_cast<size_t>(settingIndex)];
    const bool arena = InArena();
    const int rank = PlayerRank();
    Probabilities pct{};
    float sum = 0.f;
    for (int i = 0; i < KindCount && i < static_cast<int>(setting.probability.size()); ++i) {
        const SpawnProbability level = setting.probability[static_cast<size_t>(i)];
        // A kind at None takes no part and needs no record; a kind without a record cannot take part.
        if (level == SpawnProbability::None) continue;
        const EnemySettings::Info* info = InfoOf(Convert(static_cast<AgentType>(i)));
        if (info == nullptr) continue;
        const int since = info->sincePlayerRank;
        if (!arena && rank < since) continue;
        float factor = 1.f;
        // Kinds open from rank 2 or later start rare and grow more common as the player's rank
        // rises past their first rank, until the lead reaches MAX_RANK_FOR_PCT. Earlier kinds, and
        // all kinds in the arena, keep their full weight.
        if (!arena && since >= 2) {
            const float f = std::clamp(static_cast<float>(rank - since), 0.f, MAX_RANK_FOR_PCT) /
                            (static_cast<float>(since) + MAX_RANK_FOR_PCT);
            factor = std::clamp(f + 0.02f, 0.f, 1.f);
        }
        float value = factor * Weight(level);
        // The floor keeps a newly opened kind from being almost absent. At rank 5, a High kind
        // open since rank 5 has factor 0.02 and value 0.015, which is raised to 0.04. Beside a
        // Walker value of 1 its final share is 0.04 / 1.04, about 0.038, so a share can still end
        // below the floor.
        if (std::fabs(value) > kApproximatelyZero && value < kMinShare) value = kMinShare;
        pct[static_cast<size_t>(i)] = value;
        sum += value;
    }
    if (std::fabs(sum) <= kApproximatelyZero) return GetDefaultSpawnProbability();
    for (float& value : pct) value /= sum;
    return pct;
}

// Chooses what the whole mission may need before any setting is played: first the kinds, then the
// model variants, both within fixed limits.
void SpawnSettings::CreateSpawnManager() {
    // The maximum over the settings, not the sum or mean, so a kind that is common in just one
    // setting still counts fully. The maxima of all kinds together can exceed 1.
    const auto maxima = [this] {
        Probabilities max{};
        for (int s = 0; s < SpawnSettingsCount(); ++s) {
            const Probabilities pct = GetSpawnProbability(s);
            for (int i = 0; i < KindCount; ++i)
                max[static_cast<size_t>(i)] =
                    std::max(max[static_cast<size_t>(i)], pct[static_cast<size_t>(i)]);
        }
        return max;
    };
    Probabilities max = maxima();

    int kinds = 0;
    std::vector<AgentType> optional;
    for (int i = 0; i < KindCount; ++i) {
        if (!(max[static_cast<size_t>(i)] > kPresentShare)) continue;
        ++kinds;
        if (IsOptionalEnemy(static_cast<AgentType>(i))) optional.push_back(static_cast<AgentType>(i));
    }
    if (kinds > MAX_ENEMY_TYPES_IN_MISSION) {
        // How many optional kinds may stay beside the required ones. With 6 kinds, 3 of them
        // optional, and a limit of 4, keep is 3 - 6 + 4 = 1, so two are removed and 4 remain.
        const int keep = static_cast<int>(optional.size()) - kinds + MAX_ENEMY_TYPES_IN_MISSION;
        if (keep <= 0) {
            PlatformLog::Warning(
                "STRANGE ERROR - can't remove any special enemy type when too many are requested!");
        } else {
            // Shuffled so that chance, not the order of the kinds, decides which ones are dropped.
            MiscUtils::Shuffle(optional);
            for (size_t k = static_cast<size_t>(keep); k < optional.size(); ++k) {
                const size_t index = static_cast<size_t>(optional[k]);
                // The kind is removed from the settings themselves, so shares and mods requested
                // later by index no longer contain a kind that gets no record here.
                for (SpawnSetting& setting : settings)
                    if (index < setting.probability.size())
                        setting.probability[index] = SpawnProbability::None;
                max[index] = 0.f;
            }
            // Removing a kind raises the shares of the others, so the maxima are taken again: 0.5,
            // 0.25 and 0.25 without the last become about 0.67 and 0.33. A setting left with no
            // kind now counts as Walker alone.
            max = maxima();
        }
    }

    const bool arena = InArena();
    const int rank = PlayerRank();
    EnemyTypeSkinsInfo global;
    SkinsPerKind perKind;
    bool anyKind = false;
    for (int i = 0; i < KindCount; ++i) {
        const float value = max[static_cast<size_t>(i)];
        if (!(value > 0.f)) continue;
        anyKind = true;
        const EnemySettings::Info* info = InfoOf(Convert(static_cast<AgentType>(i)));
        // Such a kind has already counted for anyKind but gets no variants, so it ends in the
        // warning below.
        if (info == nullptr) continue;
        for (const EnemySettings::Prefab& prefab : info->prefabs) {
            if (!arena && prefab.playerLevel > rank) continue;
            // A kind gives the same weight to each record it lists, so variants named once tie and
            // the draw below is even among them.
            perKind[static_cast<size_t>(i)].AddSkinValue(prefab.prefab, value * kSkinWeight);
            global.AddSkinValue(prefab.prefab, value * kSkinWeight);
        }
    }
    // Each setting yields at least one positive share, so this happens only when there are no
    // settings.
    if (!anyKind) {
        CreateSpawnManagerWithDefaultData();
        return;
    }
    for (int i = 0; i < KindCount; ++i) {
        EnemyTypeSkinsInfo& own = perKind[static_cast<size_t>(i)];
        if (own.skinValues.empty()) continue;
        int count = 0;
        const std::string drawn = own.GetRandomSkinWithBestValue(count);
        // A maximum is at most 1, so one listing adds at most 10. The boost of 100 or 200 lifts a
        // drawn variant well above that, which helps each kind keep a variant when the list is
        // cut.
        if (!drawn.empty()) global.AddSkinValue(drawn, count == 1 ? kBoostSingle : kBoostShared);
    }
    const std::vector<SkinValue>& sorted = global.GetSortedList();
    SkinsPerKind chosen;
    // The limit covers all kinds together, not each one. A variant within it goes to every kind
    // that lists it, so shared variants use up a single place.
    for (size_t s = 0; s < sorted.size() && s < static_cast<size_t>(MAX_SKINS_IN_MISSION); ++s)
        for (int i = 0; i < KindCount; ++i)
            if (perKind[static_cast<size_t>(i)].HasSkinInList(sorted[s].skin))
                chosen[static_cast<size_t>(i)].AddSkinValue(sorted[s].skin, sorted[s].value);
    for (int i = 0; i < KindCount; ++i)
        if (max[static_cast<size_t>(i)] > 0.f && chosen[static_cast<size_t>(i)].skinValues.empty())
            Log::Warning(E_LogGroup::Quill,
                         "SpawnSettings::CreateSpawnManager() ... no model variant is left for '" +
                             std::string(NameOf(Convert(static_cast<AgentType>(i)))) +
                             "'; it is not spawned");
    CreateSpawnManager(max, chosen, useBoss, bosssType);
}

void SpawnSettings::CreateSpawnManager(const Probabilities& sumPct, SkinsPerKind& processedSkins,
                                       bool useBoss, AgentType bossType) {
    SpawnManager::InitData data;
    for (int i = 0; i < KindCount; ++i) {
        // A kind with a share gets its record even if its variant list came out empty.
        if (!(sumPct[static_cast<size_t>(i)] > 0.f)) continue;
        SpawnManager::EnemyInitData entry;
        entry.m_Type = Convert(static_cast<AgentType>(i));
        entry.m_MaxSpawnProb = sumPct[static_cast<size_t>(i)];
        entry.m_Mods = ModsOf(entry.m_Type);
        for (const SkinValue& skin : processedSkins[static_cast<size_t>(i)].GetList())
            entry.m_Prefabs.push_back(skin.skin);
        data.m_Enemies.push_back(std::move(entry));
    }
    // Last has to be ruled out before Convert, which would turn it into ZombieSlow1.
    if (useBoss && bossType != AgentType::Last) {
        const E_AgentType boss = Convert(bossType);
        const EnemySettings::Info* info = InfoOf(boss);
        const bool arena = InArena();
        const int rank = PlayerRank();
        if (info != nullptr && (arena || rank >= info->sincePlayerRank)) {
            SpawnManager::EnemyInitData entry;
            entry.m_Type = boss;
            // No share, since the boss is spawned directly and not through the plan; the record is
            // still needed because a direct spawn fails for a kind without one.
            entry.m_MaxSpawnProb = 0.f;
            entry.m_Mods = ModsOf(boss);
            // The boss takes every variant open at this rank; MAX_SKINS_IN_MISSION is not applied
            // to it.
            for (const EnemySettings::Prefab& prefab : info->prefabs)
                if (arena || prefab.playerLevel <= rank) entry.m_Prefabs.push_back(prefab.prefab);
            data.m_Enemies.push_back(std::move(entry));
        }
    }
    SpawnManager::CreateInstance(std::move(data));
}

// Walker alone, with its first open variants in record order and no boss, whatever useBoss says.
// The shares are sent at once here; after the regular creation the caller still has to send those
// of a setting.
void SpawnSettings::CreateSpawnManagerWithDefaultData() {
    const Probabilities pct = GetDefaultSpawnProbability();
    SkinsPerKind skins;
    if (const EnemySettings::Info* info = InfoOf(Convert(AgentType::Walker))) {
        const bool arena = InArena();
        const int rank = PlayerRank();
        int taken = 0;
        for (const EnemySettings::Prefab& prefab : info->prefabs) {
            if (taken >= MAX_SKINS_IN_MISSION) break;
            if (!arena && prefab.playerLevel > rank) continue;
            skins[static_cast<size_t>(AgentType::Walker)].AddSkinValue(prefab.prefab, 1.f);
            ++taken;
        }
    }
    CreateSpawnManager(pct, skins, false, AgentType::Last);
    SendSpawnDataToSpawnManager(pct);
}

void SpawnSettings::SendSpawnDataToSpawnManager(int settingIndex) const {
    SendSpawnDataToSpawnManager(GetSpawnProbability(settingIndex));
}

void SpawnSettings::SendSpawnDataToSpawnManager(const Probabilities& pct) {
    std::vector<SpawnManager::EnemySpawnData> probs;
    for (int i = 0; i < KindCount; ++i)
        if (pct[static_cast<size_t>(i)] > 0.f)
            probs.push_back({Convert(static_cast<AgentType>(i)), pct[static_cast<size_t>(i)]});
    // Without a manager the shares are dropped, not kept for later, so this has to follow
    // creation.
    if (SpawnManager* manager = SpawnManager::Instance()) manager->SetSpawnProbability(probs);
}

void SpawnSettings::FillAgentData(int settingIndex, std::vector<AgentHuman::ModData>& modData) const {
    FillAgentData(GetSpawnProbability(settingIndex), modData);
}

// Appends in kind order and does not clear the list, so a list that is reused keeps its earlier
// entries.
void SpawnSettings::FillAgentData(const Probabilities& pct, std::vector<AgentHuman::ModData>& modList) {
    for (int i = 0; i < KindCount; ++i)
        if (pct[static_cast<size_t>(i)] > 0.f) modList.push_back(ModsOf(Convert(static_cast<AgentType>(i))));
}

E_AgentType SpawnSettings::Convert(AgentType type) {
    switch (type) {
        case AgentType::Walker:
            return E_AgentType::Walker1;
        case AgentType::Normal_Zombie:
            return E_AgentType::ZombieSlow1;
        case AgentType::Fast_Zombie:
            return E_AgentType::ZombieFast1;
        case AgentType::Berserker:
            return E_AgentType::Berserker1;
        case AgentType::Vomitter:
            return E_AgentType::Vomitter1;
        case AgentType::Swat:
            return E_AgentType::Swat;
        case AgentType::Boss1:
            return E_AgentType::Boss1;
        case AgentType::Boss1_small:
            return E_AgentType::Boss1_small;
        case AgentType::Athlete:
            return E_AgentType::Athlete;
        default:
            PlatformLog::Warning("Unknown type: " + std::to_string(static_cast<int>(type)));
            return E_AgentType::ZombieSlow1;
    }
}

// Searches through the forward conversion, so a new pair is added in that switch alone. None and
// unmatched kinds give Normal_Zombie with a warning.
SpawnSettings::AgentType SpawnSettings::Convert(E_AgentType type) {
    for (int i = 0; i < KindCount; ++i)
        if (type != E_AgentType::None && Convert(static_cast<AgentType>(i)) == type)
            return static_cast<AgentType>(i);
    PlatformLog::Warning("Unknown type: " + std::string(NameOf(type)));
    return AgentType::Normal_Zombie;
}

// Tells which kinds may be dropped when a mission asks for too many. Athlete is required in the
// arena only; a kind not listed here counts as optional.
bool SpawnSettings::IsOptionalEnemy(AgentType type) {
    switch (type) {
        case AgentType::Walker:
        case AgentType::Normal_Zombie:
        case AgentType::Fast_Zombie:
        case AgentType::Boss1:
            return false;
        case AgentType::Athlete:
            return !InArena();
        default:
            return true;
    }
}

}  // namespace game

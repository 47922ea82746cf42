/*
 * Loads the level table and enemy settings from a template and turns the row for the player's rank
 * into health, attack, money and experience values. Instance creates and loads the object; each
 * value then goes through RowOrDefault and, except for experience, a modifier taken from the game
 * state. The row is cached by rank, while difficulty and wave strength are read at each call. The
 * item modifier changes just when RecomputeItemModifiers runs, so it must be called again after
 * the equipment changes.
 */
#include "game/core/GameplayData.h"

#include <cmath>
#include <memory>

#include "game/ai/EnemySettings.h"
#include "game/core/Game.h"
#include "game/foundation/Log.h"
#include "game/playerdata/ItemSettingsManager.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace game {
namespace {

const char* const kTemplatePath = "Player/GameplayData";

// A static local is built at the first call, so no other static object can reach it too early.
std::unique_ptr<GameplayData>& Slot() {
    static std::unique_ptr<GameplayData> instance;
    return instance;
}

// Any fraction goes up to the next whole number: 13.5 gives 14, while 13 stays 13.
int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}

}  // namespace

GameplayData& GameplayData::Instance() {
    std::unique_ptr<GameplayData>& slot = Slot();
    // m_TemplateLoaded tells a copy that was destroyed from one that never loaded. Without it, a
    // missing template would be searched for and logged again at every call. Replacing the
    // instance ends references obtained earlier and puts wave strength and the item modifier back
    // to their defaults.
    if (!slot || (slot->m_TemplateLoaded && slot->m_Template.IsNull())) {
        slot.reset(new GameplayData());
        slot->Load();
    }
    return *slot;
}

void GameplayData::Reset() {
    Slot().reset();
}

void GameplayData::Load() {
    const std::shared_ptr<Prefab> prefab = Resources::Load<Prefab>(kTemplatePath);
    if (!prefab) {
        Log::Error(E_LogGroup::Quill, "Can't find object Player/GameplayData in Resources folder!");
        // The instance stays usable: with both table references null, RowOrDefault supplies the
        // values.
        return;
    }
    // The tables are components: a copy of the template lives, inactive, beside Game for the run.
    SceneObject& copy = Instantiate(*prefab);
    // Keeps the copy across level changes; if it went with a scene, the next Instance call would
    // start over with a fresh object.
    SceneManager::DontDestroyOnLoad(copy);
    copy.SetActive(false);
    m_Template = copy;
    m_TemplateLoaded = true;

    if (PlayerLevelData* table = copy.GetComponent<PlayerLevelData>()) {
        table->Sort();  // the copy never gets a frame of its own
        m_PlayerLevelData = table;
    } else {
        Log::Error(E_LogGroup::Quill,
                   "Can't find component PlayerLevelData in prefab Player/GameplayData in Resources folder!");
    }

    if (EnemySettings* settings = copy.GetComponent<EnemySettings>()) {
        m_EnemySettings = settings;
    } else {
        Log::Error(E_LogGroup::Quill,
                   "Can't find component EnemySettings in prefab Player/GameplayData in Resources folder!");
    }
}

EnemySettings* GameplayData::enemySettings() const {
    return m_EnemySettings.Get();
}

const PlayerLevelData::PlayerLevelInfo* GameplayData::CurrentRow() {
    const PlayerLevelData* table = playerLevelData();
    const Game* game = Game::Instance();
    if (table == nullptr || game == nullptr) return nullptr;
    const int rank = game->PlayerPersistentInfo().rank();
    // The rank starts at -1, which forces a first lookup. A rank without a row is remembered too,
    // as an empty optional, so the table is not searched again until the rank changes.
    if (m_CurrentRank < 0 || m_CurrentRank != rank) {
        m_CurrentRank = rank;
        const PlayerLevelData::PlayerLevelInfo* row = table->GetInfo(rank);
        // Holds a copy of the row, and callers get a pointer into it, so what they see changes
        // when a new rank is looked up.
        m_PlayerLevelInfo = row != nullptr ? std::optional(*row) : std::nullopt;
    }
    return m_PlayerLevelInfo ? &*m_PlayerLevelInfo : nullptr;
}

const PlayerLevelData::PlayerLevelInfo& GameplayData::RowOrDefault() {
    // Static, because a reference to it is returned.
    static const PlayerLevelData::PlayerLevelInfo kDefault;
    const PlayerLevelData::PlayerLevelInfo* row = CurrentRow();
    return row != nullptr ? *row : kDefault;
}

float GameplayData::HealthModifier(GameplayType type, Difficulty difficulty, int wave) {
    // Wave strength 0 gives 1, 1 gives 1.2, 2 gives 1.6 and 3 gives 1.9. Difficulty plays no part
    // in an arena.
    if (type == GameplayType::Arena) return wave == 1 ? 1.f + wave * 0.2f : 1.f + wave * 0.3f;
    if (difficulty == Difficulty::Easy) return 0.75f;
    if (difficulty == Difficulty::Hard) return 1.25f;
    return 1.f;
}

float GameplayData::AttackModifier(GameplayType type, Difficulty difficulty, int wave) {
    // From strength 2 on this grows more slowly than health: 2 gives 1.5 against 1.6. In missions,
    // Easy attacks are as strong as Normal ones.
    if (type == GameplayType::Arena) return wave == 1 ? 1.f + wave * 0.2f : 1.f + wave * 0.25f;
    return difficulty == Difficulty::Hard ? 1.25f : 1.f;
}

float GameplayData::MoneyModifier(float itemModifier, Difficulty difficulty) {
    float modifier = itemModifier;
    if (difficulty == Difficulty::Easy) modifier *= 0.75f;
    if (difficulty == Difficulty::Hard) modifier *= 1.25f;
    // The last factor applies at every difficulty: an item modifier of 1.2 on Hard gives 1.2 x
    // 1.25 x 0.9 = 1.35, and no items on Normal gives 0.9.
    return modifier * 0.9f;
}

float GameplayData::HealthModifier() const {
    const Game* game = Game::Instance();
    if (game == nullptr) return 1.f;
    return HealthModifier(game->GameplayType, game->Difficulty, m_StrongerWave);
}

float GameplayData::AttackModifier() const {
    const Game* game = Game::Instance();
    if (game == nullptr) return 1.f;
    return AttackModifier(game->GameplayType, game->Difficulty, m_StrongerWave);
}

float GameplayData::MoneyModifier() const {
    const Game* game = Game::Instance();
    // Without a Game the difficulty counts as Normal, so the result is still the item modifier
    // times 0.9, not 1.
    return MoneyModifier(m_MoneyModifierByItems, game != nullptr ? game->Difficulty : Difficulty::Normal);
}

int GameplayData::EnemyHealth() {
    return Mathf::RoundToInt(static_cast<float>(RowOrDefault().enemyHealth) * HealthModifier());
}

int GameplayData::EnemyAttack() {
    // Rounded once, after scaling: an attack of 25 on Hard is 31.25 and becomes 31.
    return Mathf::RoundToInt(static_cast<float>(RowOrDefault().enemyAttack) * AttackModifier());
}

int GameplayData::MoneyPerZombie() {
    return CeilToInt(MoneyModifier() * static_cast<float>(RowOrDefault().moneyPerZombie));
}

int GameplayData::MoneyPerSpecialEnemy() {
    // Starts from the amount already rounded up: 17 per zombie gives 8.5, hence 9.
    return CeilToInt(0.5f * static_cast<float>(MoneyPerZombie()));
}

int GameplayData::MoneyPerHead() {
    // The base amount is a constant of the row type, not of a rank, so it pays even without a
    // table: 10 on Hard without items is 11.25, hence 12.
    return CeilToInt(MoneyModifier() * static_cast<float>(PlayerLevelData::PlayerLevelInfo::moneyPerHead));
}

int GameplayData::MoneyPerLimb() {
    return CeilToInt(MoneyModifier() * static_cast<float>(PlayerLevelData::PlayerLevelInfo::moneyPerLimb));
}

int GameplayData::MoneyPerCarnage() {
    return CeilToInt(MoneyModifier() * static_cast<float>(PlayerLevelData::PlayerLevelInfo::moneyPerCarnage));
}

int GameplayData::MoneyCompletionBonus() {
    return CeilToInt(MoneyModifier() * static_cast<float>(RowOrDefault().moneyMissionBonus));
}

int GameplayData::XpPerZombie() {
    return RowOrDefault().xpPerZombie;
}

int GameplayData::XpCompletionBonus() {
    return RowOrDefault().xpMissionBonus;
}

void GameplayData::RecomputeItemModifiers() {
    // Starting from 1 keeps repeated calls from compounding. Modifiers multiply: items of 1.2 and
    // 1.5 give 1.8.
    m_MoneyModifierByItems = 1.f;
    Game* game = Game::Instance();
    if (game == nullptr) return;
    for (const auto& item : game->PlayerPersistentInfo().EquipList.Items) {
        const ItemSettings* settings = ItemSettingsManager::Instance().Get(item.ID);
        if (settings != nullptr && settings->ItemBehaviour == E_ItemBehaviour::IncreaseMoney)
            m_MoneyModifierByItems *= settings->PowerUpModifier;
    }
}

}  // namespace game

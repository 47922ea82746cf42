/*
 * Paces enemy spawning by how hard the fight currently is. Combat events and nearby enemies raise
 * an intensity value, and each tick lowers it, clamps it to 0 to 1 and adds it to a history. When
 * the current wave or pause is finished, a short and a long average of that history are compared
 * with the optimal intensity to choose the next one. Callers ask IsEnemySpawnAllowed before a
 * spawn and report spawns and deaths back, since the live enemy count rests on these reports.
 */
#include "game/ai/SpawnDirector.h"

#include <algorithm>
#include <cmath>

#include "game/ai/E_PropKey.h"
#include "game/ai/WorldStateProp.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"
#include "game/core/Game.h"
#include "game/core/GameZoneBase.h"
#include "game/core/GameplayData.h"
#include "game/core/Mission.h"
#include "game/core/PlayerLevelData.h"
#include "game/core/TimeManager.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace game {
namespace {

// Rank 0 stands in when there is no game instance.
int PlayerRank() {
    const Game* game = Game::Instance();
    return game != nullptr ? game->PlayerPersistentInfo().rank() : 0;
}

int RankCount() {
    const PlayerLevelData* table = GameplayData::Instance().playerLevelData();
    return table != nullptr ? table->GetRankCount() : 0;
}

bool InArena() {
    const Game* game = Game::Instance();
    return game != nullptr && game->GameplayType == GameplayType::Arena;
}

}  // namespace

void SpawnDirector::Wave::Init(int waveSize, int liveEnemiesLimit, float minDelayBetweenSpawns,
                               float maxDelayBetweenSpawns) {
    m_BetweenSpawnsTimer = 0.f;
    m_LiveEnemiesLimit = liveEnemiesLimit;
    m_MaxDelayBetweenSpawns = maxDelayBetweenSpawns;
    m_MinDelayBetweenSpawns = minDelayBetweenSpawns;
    m_SpawnedEnemies = 0;
    m_WaveSize = waveSize;
}

// Saying yes has a side effect: it starts the next delay at once, so a caller that asks and then
// does not spawn still has to wait.
bool SpawnDirector::Wave::CanSpawnEnemy(int CurrentlyLiveEnemies) {
    if (m_SpawnedEnemies >= m_WaveSize || CurrentlyLiveEnemies >= m_LiveEnemiesLimit ||
        m_BetweenSpawnsTimer > 0.f)
        return false;
    m_BetweenSpawnsTimer = Random::Range(m_MinDelayBetweenSpawns, m_MaxDelayBetweenSpawns);
    return true;
}

void SpawnDirector::Wave::Update(float deltaTime) {
    if (m_BetweenSpawnsTimer > 0.f) m_BetweenSpawnsTimer -= deltaTime;
}

void SpawnDirector::Init() {
    // A timer of 0 lets the first Update tick and build the first wave.
    UpdateTimer = 0.f;
}

// False until the first tick has made a wave or pause. A true answer uses up the wave's turn, so
// ask only when ready to spawn.
bool SpawnDirector::IsEnemySpawnAllowed() {
    return m_SpawnObject != nullptr && m_SpawnObject->CanSpawnEnemy(m_EnemiesAliveCounter);
}

void SpawnDirector::OnEnemyDeath(AgentHuman* /*Enemy*/) {
    m_CombatIntesity += CI_ENEMY_DEATH;
    // Balances the increment in OnEnemySpawn; a missed or doubled report would shift the count
    // that the wave's live limit is checked against.
    --m_EnemiesAliveCounter;
}

void SpawnDirector::OnEnemyInjured(AgentHuman* /*Enemy*/, float /*damage*/) {
    const float now = Time::TimeSinceLevelLoad();
    // Injuries with the same time stamp count once, so hitting several enemies at the same moment
    // does not multiply the intensity.
    if (now == lastInjury) return;
    lastInjury = now;
    m_CombatIntesity += CI_ENEMY_INJURY;
}

void SpawnDirector::OnEnemySpawn(AgentHuman* /*Enemy*/) {
    ++m_EnemiesAliveCounter;
    if (m_SpawnObject != nullptr) m_SpawnObject->EnemySpawned();
}

void SpawnDirector::OnPlayerHealthChange(float Change) {
    const ComponentPlayer* player = Player::Instance();
    const AgentHuman* owner = player != nullptr ? player->Owner() : nullptr;
    const float maxHealth = owner != nullptr ? owner->BlackBoard.RealMaxHealth() : 0.f;
    // Without a player's maximum the change cannot be weighed: it adds nothing.
    if (!(maxHealth > 0.f)) return;
    // The sign is dropped, so healing raises the intensity just as damage does. A change of 25
    // with a maximum of 100 adds a quarter of CI_PLAYER_INJURY.
    m_CombatIntesity += std::fabs(Change) / maxHealth * CI_PLAYER_INJURY;
}

void SpawnDirector::Update(float deltaTime) {
    if (m_SpawnObject != nullptr) m_SpawnObject->Update(deltaTime);
    // The tick counts TimeManager::RealFrameTime(), while the wave above runs on the deltaTime
    // passed in.
    UpdateTimer -= TimeManager::RealFrameTime();
    if (UpdateTimer > 0.f) return;
    // Sampled before the next wave is built, so that the choice includes the newest value. A
    // finished wave is replaced only on a tick, not the moment it ends.
    UpdateCombatIntensity();
    if (m_SpawnObject == nullptr || m_SpawnObject->IsFinished()) ConstructNextWave();
    UpdateTimer = TickPeriod;
}

void SpawnDirector::SetIntensity(GameplayIntensity gameplayIntensity) {
    const int count = RankCount();
    // Without a rank table the quotient is 0.
    const int quotient = count > 0 ? PlayerRank() / count : 0;
    m_OptimalCombatIntensity = 0.4f + 0.3f * static_cast<float>(quotient);
    // Added to a value assigned just above, so calling this repeatedly does not pile up the bonus.
    if (gameplayIntensity == GameplayIntensity::Intensive) m_OptimalCombatIntensity += 0.1f;
}

void SpawnDirector::UpdateCombatIntensity() {
    // The decay comes before the enemies' share, so a fight with enemies close by can hold its
    // level while an empty zone calms down.
    m_CombatIntesity -= CI_DECREASE_IN_TIME;
    Mission* mission = Mission::Instance();
    if (GameZoneBase* zone = mission != nullptr ? mission->CurrentGameZone() : nullptr) {
        for (const Ref<Agent>& listed : zone->Enemies()) {
            auto* agent = dynamic_cast<AgentHuman*>(listed.Get());
            if (agent == nullptr) continue;
            // An enemy at or beyond CI_ENEMY_MAX_RANGE adds nothing, one at half that range adds
            // half its weight. For agents with the eye sensor, the distance and the DestroyObject
            // flag come from SensorEyesAI::Update.
            const float d = std::clamp(agent->BlackBoard.DistanceToTarget, 0.f, CI_ENEMY_MAX_RANGE);
            const WorldStateProp* destroying = agent->WorldState().GetWSProperty(E_PropKey::DestroyObject);
            const float weight = destroying != nullptr && destroying->GetBool() ? CI_DESTROY_OBJECT_IN_RANGE
                                                                                : CI_ENEMY_INRANGE;
            m_CombatIntesity += (1.f - d / CI_ENEMY_MAX_RANGE) * weight;
        }
    }
    // Event bonuses are added without a limit between ticks, so the sum is bounded here before it
    // is recorded.
    m_CombatIntesity = std::clamp(m_CombatIntesity, 0.f, 1.f);
    // The whole history at once, so that later ticks do not grow it.
    if (m_CombatHistory.capacity() < static_cast<size_t>(std::max(m_CombatHistoryMaxValue, 0)))
        m_CombatHistory.reserve(static_cast<size_t>(m_CombatHistoryMaxValue));
    // Drops the oldest value; the newest is at the end, where CalculateMAIntensity reads.
    if (static_cast<int>(m_CombatHistory.size()) >= m_CombatHistoryMaxValue)
        m_CombatHistory.erase(m_CombatHistory.begin());
    m_CombatHistory.push_back(m_CombatIntesity);
}

float SpawnDirector::CalculateMAIntensity(int maxValues) const {
    const int count = static_cast<int>(m_CombatHistory.size());
    // With too few samples the result is -1, which no real average can be, as the recorded values
    // lie between 0 and 1.
    if (maxValues <= 0 || count < maxValues) return -1.f;
    float sum = 0.f;
    for (int i = count - maxValues; i < count; ++i) sum += m_CombatHistory[static_cast<size_t>(i)];
    return sum / static_cast<float>(maxValues);
}

// Weighs the recent trend (fast) against the longer one (slow). With an optimum of 0.4, both at
// 0.2 give VeryHigh, both at 0.3 give High, fast 0.5 with slow 0.3 gives Normal, fast 0.3 with
// slow 0.5 gives Low, and both at 0.5 give Pause. A value exactly at the optimum falls through to
// Normal.
SpawnDirector::E_SpawnIntensity SpawnDirector::ComputeNextSpawnIntesity(float fast, float slow) const {
    const float o = m_OptimalCombatIntensity;
    if (fast == -1.f) return E_SpawnIntensity::Normal;
    if (slow == -1.f) return fast < o ? E_SpawnIntensity::High : E_SpawnIntensity::Normal;
    // Reached only when each of the averaged samples sits at the upper limit.
    if (fast == 1.f) return E_SpawnIntensity::Pause;
    if (fast < o && slow < o)
        return slow / o < 0.6f && fast / o < 0.6f ? E_SpawnIntensity::VeryHigh : E_SpawnIntensity::High;
    if (fast > o && slow < o) return slow / o < 0.6f ? E_SpawnIntensity::High : E_SpawnIntensity::Normal;
    if (fast < o && slow > o) return E_SpawnIntensity::Low;
    if (fast > o && slow > o) return E_SpawnIntensity::Pause;
    return E_SpawnIntensity::Normal;
}

void SpawnDirector::ConstructNextWave() {
    const float min = MinTimeBetweenSpawnsBasedOnRank();
    const float max = MaxTimeBetweenSpawnsBasedOnRank();
    const E_SpawnIntensity intensity =
        ComputeNextSpawnIntesity(CalculateMAIntensity(5), CalculateMAIntensity(20));
    if (intensity == E_SpawnIntensity::Pause) {
        auto pause = std::make_unique<Pause>();
        pause->Init(SPAWN_PAUSE);
        m_SpawnObject = std::move(pause);
        return;
    }
    auto wave = std::make_unique<Wave>();
    const int limit = GetMaxLiveEnemiesBasedOnRank(intensity);
    switch (intensity) {
        case E_SpawnIntensity::Low:
            wave->Init(5, limit, min + 2.f, max + 2.5f);
            break;
        case E_SpawnIntensity::High:
            wave->Init(WAVE_SIZE, limit, min + 1.f, max + 1.5f);
            break;
        case E_SpawnIntensity::VeryHigh:
            wave->Init(WAVE_SIZE, limit, min, max);
            break;
        default:
            // Normal. Rank 10 of 40 gives min 0.25 and max 0.125, so the delays lie between 1.75
            // and 2.125.
            wave->Init(WAVE_SIZE, limit, min + 1.5f, max + 2.f);
            break;
    }
    m_SpawnObject = std::move(wave);
}

int SpawnDirector::GetMaxLiveEnemiesBasedOnRank(E_SpawnIntensity intensity) const {
    if (InArena()) return 6;
    int limit = 3;
    switch (intensity) {
        case E_SpawnIntensity::Low:
            limit = 4;
            break;
        case E_SpawnIntensity::Normal:
            limit = 5;
            break;
        case E_SpawnIntensity::High:
        case E_SpawnIntensity::VeryHigh:
            limit = 6;
            break;
        // Leaves 3; ConstructNextWave has already returned for a pause.
        default:
            break;
    }
    const int rank = PlayerRank();
    // Low ranks cap the limit: a High wave asks for 6 but gets 4 up to rank 2 and 5 at ranks 3 and
    // 4.
    if (rank <= 2) return std::clamp(limit, 3, 4);
    if (rank <= 4) return std::clamp(limit, 3, 5);
    return limit;
}

float SpawnDirector::MinTimeBetweenSpawnsBasedOnRank() const {
    const int count = RankCount();
    // The count test also keeps the division below from dividing by 0 when there is no rank table.
    if (InArena() || count <= 0) return 0.f;
    return static_cast<float>(PlayerRank()) / static_cast<float>(count);
}

float SpawnDirector::MaxTimeBetweenSpawnsBasedOnRank() const {
    const int count = RankCount();
    if (InArena() || count <= 0) return 0.f;
    return 0.5f * static_cast<float>(PlayerRank()) / static_cast<float>(count);
}

}  // namespace game

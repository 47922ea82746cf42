/*
 * Holds the one spawn manager: plans which zombie kinds come next, finds each a spawn point, takes
 * an instance from the mission's pool and counts it until it is gone. Init fills one record per
 * kind, SetSpawnProbability gives the records their shares, and StartSpawning connects a director;
 * from then on Update asks the director, and SpawnEnemy turns the front of the plan into a zombie.
 * Planned entries are indices into m_EnemyData, so the plan must be dropped whenever that vector
 * is reordered. Deaths and despawns adjust the counters first and then reach the director through
 * the events. Spawn zones register themselves and add or withdraw their points as they are
 * switched on and off.
 */
#include "game/ai/SpawnManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics/Physics.h"
#include "game/ai/SpawnPointEnemy.h"
#include "game/ai/SpawnZone.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"
#include "game/core/GameZoneBase.h"
#include "game/core/Mission.h"
#include "game/core/ObjectLayer.h"
#include "game/foundation/DebugUtils.h"
#include "game/foundation/Log.h"
#include "game/foundation/MiscUtils.h"

namespace game {
namespace {

// A function-local static is built at the first call, so access from another file's static
// initialisation would still find a constructed, empty slot.
std::unique_ptr<SpawnManager>& Slot() {
    static std::unique_ptr<SpawnManager> instance;
    return instance;
}

// Zones that report before the manager exists wait here. The entries are Refs, so a zone destroyed
// in the meantime reads as null and is skipped when CreateInstance goes through the list.
std::vector<Ref<SpawnZone>>& PendingZones() {
    static std::vector<Ref<SpawnZone>> zones;
    return zones;
}

// A scheduling pass gives up after this many visits per record without filling the plan: shares
// too small to reach 1 in any reasonable time are as good as none.
constexpr int kMaxVisitsPerRecord = 10000;

AgentsCache2* MissionPool() {
    Mission* mission = Mission::Instance();
    return mission != nullptr ? &mission->AgentsCache() : nullptr;
}

GameZoneBase* CurrentZone() {
    Mission* mission = Mission::Instance();
    return mission != nullptr ? mission->CurrentGameZone() : nullptr;
}

}  // namespace

// An existing manager is returned as it is and Data is then ignored; new data needs
// DestroyInstance first. The slot is filled before Init runs, so Instance() already answers during
// the set-up.
SpawnManager* SpawnManager::CreateInstance(InitData Data) {
    if (Slot() != nullptr) return Slot().get();
    Slot().reset(new SpawnManager());
    SpawnManager& manager = *Slot();
    manager.Init(std::move(Data));
    // The list is taken out before the loop, and the clear() gives the moved-from vector a
    // definite empty state, so no zone is registered a second time by a later manager.
    std::vector<Ref<SpawnZone>> pending = std::move(PendingZones());
    PendingZones().clear();
    for (const Ref<SpawnZone>& zone : pending)
        if (SpawnZone* live = zone.Get()) manager.RegisterSpawnZone(*live);
    // A player who became active before the manager existed is picked up here; otherwise his
    // health changes would not reach the director.
    if (ComponentPlayer* player = Player::Instance())
        if (AgentHuman* owner = player->Owner(); owner != nullptr && owner->Owner().ActiveInHierarchy())
            manager.PlayerActivated(owner);
    return &manager;
}

SpawnManager* SpawnManager::Instance() {
    return Slot().get();
}

void SpawnManager::DestroyInstance() {
    Slot().reset();
}

void SpawnManager::QueueSpawnZone(SpawnZone& zone) {
    for (const Ref<SpawnZone>& queued : PendingZones())
        if (queued.Get() == &zone) return;
    PendingZones().emplace_back(&zone);
}

// Both handler sets must go: the player's lambda holds this manager and the event lives in the
// player, who can outlast it.
SpawnManager::~SpawnManager() {
    RemoveDirectorHandlers();
    if (AgentHuman* player = m_Player.Get()) player->OnHealthChanged.Remove(m_PlayerHealthToken);
}

// Builds the records and hands the pool its variants. Weights are normalised by their absolute
// sum, so 2, 1 and 1 become 0.5, 0.25 and 0.25. These are the pool's maximum shares; the spawn
// shares in m_SpawnProb are set by SetSpawnProbability. Must not run while spawning is enabled.
void SpawnManager::Init(InitData Data) {
    DebugUtils::Assert(!m_Enabled);
    float sum = 0.f;
    for (const EnemyInitData& entry : Data.m_Enemies) sum += std::fabs(entry.m_MaxSpawnProb);
    m_EnemyData.clear();
    std::vector<AgentsCache2::EnemyData> poolData;
    for (EnemyInitData& entry : Data.m_Enemies) {
        // All shares 0 (a boss alone): every share stays 0 rather than 0 / 0.
        entry.m_MaxSpawnProb = sum > 0.f ? std::fabs(entry.m_MaxSpawnProb) / sum : 0.f;
        // Set before the entry is copied into the pool data and the record, so both copies carry
        // the kind they belong to.
        entry.m_Mods.m_Type = entry.m_Type;
        poolData.push_back(entry);
        const bool known = std::any_of(m_EnemyData.begin(), m_EnemyData.end(),
                                       [&entry](const EnemyTypeData& r) { return r.m_Type == entry.m_Type; });
        if (known) {
            // One record per kind, or the kind would take its share twice; the pool still holds
            // the variants of both entries.
            Log::Warning(E_LogGroup::Quill,
                         "SpawnManager::Init() ... '" + std::string(NameOf(entry.m_Type)) +
                             "' is listed more than once; the first entry's values are used");
            continue;
        }
        EnemyTypeData record;
        record.m_Type = entry.m_Type;
        record.m_Mods = entry.m_Mods;
        m_EnemyData.push_back(record);
    }
    std::stable_sort(
        m_EnemyData.begin(), m_EnemyData.end(),
        [](const EnemyTypeData& a, const EnemyTypeData& b) { return a.m_SpawnProb < b.m_SpawnProb; });
    if (AgentsCache2* pool = MissionPool())
        pool->InitEnemies(TotalEnemies, poolData);
    else
        Log::Error(E_LogGroup::Quill, "SpawnManager::Init() ... no running mission; no zombie is pooled");
    m_Enabled = false;
    m_PlanningIndex = 0;
    // Zombies and ignore-raycast objects are left out of the sight test in CanBeUsed, so a zombie
    // standing in the line does not make a spawn point count as hidden.
    m_VisLayerMask = ~static_cast<uint32_t>(ObjectLayerMask::Enemy | ObjectLayerMask::IgnoreRaycast);
}

// Replaces the shares of all records and starts planning afresh. Weights 3 and 1 give 0.75 and
// 0.25; a kind missing from Probs gets 0 and is no longer planned. If a kind is listed twice, its
// first entry is used, though both add to the sum.
void SpawnManager::SetSpawnProbability(const std::vector<EnemySpawnData>& Probs) {
    float sum = 0.f;
    for (const EnemySpawnData& entry : Probs) sum += std::fabs(entry.m_Prob);
    for (EnemyTypeData& record : m_EnemyData) {
        record.m_SpawnProb = 0.f;
        record.m_SpawnProbAccum = 0.f;
        for (const EnemySpawnData& entry : Probs) {
            if (entry.m_Type != record.m_Type) continue;
            record.m_SpawnProb = sum > 0.f ? entry.m_Prob / sum : 0.f;
            break;
        }
    }
    std::sort(m_EnemyData.begin(), m_EnemyData.end(),
              [](const EnemyTypeData& a, const EnemyTypeData& b) { return a.m_SpawnProb < b.m_SpawnProb; });
    if (GameZoneBase* zone = CurrentZone()) {
        for (const Ref<Agent>& listed : zone->Enemies()) {
            const Agent* agent = listed.Get();
            if (agent == nullptr) continue;
            for (EnemyTypeData& record : m_EnemyData)
                if (record.m_Type == agent->AgentType()) {
                    // Zombies already in the zone count as turns taken. With a share of 0.75 and
                    // two of the kind present, the accumulator starts at -1.5 and must gain 2.5
                    // before the kind is planned, which lets the other kinds catch up.
                    record.m_SpawnProbAccum -= record.m_SpawnProb;
                    break;
                }
        }
    }
    // The sort above has changed what the indices mean, so the round restarts and the old plan is
    // dropped. A failed planning pass may be logged once more for the new shares.
    m_PlanningIndex = 0;
    m_EnemyQueue.Clear();
    m_ScheduleFailLogged = false;
}

// The negated comparison turns down a NaN share as well as zero and negative ones.
bool SpawnManager::Schedulable(const EnemyTypeData& record) const {
    if (!(record.m_SpawnProb > 0.f)) return false;
    const AgentsCache2* pool = MissionPool();
    return pool != nullptr && pool->HasPools(record.m_Type);
}

// Goes round the records and adds a random part of each share to its accumulator; a kind is
// planned each time it reaches 1. From 0, a share of 0.75 needs at least two visits and one of
// 0.25 at least four, so larger shares come up more often. Index and accumulators persist between
// calls, so the next pass continues the same round.
void SpawnManager::ScheduleNextEnemies() {
    const int records = static_cast<int>(m_EnemyData.size());
    const bool any = std::any_of(m_EnemyData.begin(), m_EnemyData.end(),
                                 [this](const EnemyTypeData& r) { return Schedulable(r); });
    if (!any) {
        if (!m_ScheduleFailLogged)
            Log::Error(E_LogGroup::Quill,
                       "SpawnManager::ScheduleNextEnemies() ... no zombie kind has a share and "
                       "a pool; nothing is planned and the spawn is skipped");
        m_ScheduleFailLogged = true;
        return;
    }
    if (m_PlanningIndex < 0 || m_PlanningIndex >= records) m_PlanningIndex = 0;
    int queued = 0;
    for (int visits = 0; queued < SchedulingCount; ++visits) {
        // With 3 records the pass ends after 30000 visits. Whatever was planned until then stays
        // in the queue and is used.
        if (visits >= kMaxVisitsPerRecord * records) {
            Log::Error(E_LogGroup::Quill,
                       "SpawnManager::ScheduleNextEnemies() ... the shares are too small to plan "
                       "any more; " +
                           std::to_string(queued) + " planned");
            break;
        }
        EnemyTypeData& record = m_EnemyData[static_cast<size_t>(m_PlanningIndex)];
        // A kind without a pool takes no turn: it could never be spawned.
        if (Schedulable(record)) {
            record.m_SpawnProbAccum += Random::Range(0.f, record.m_SpawnProb);
            if (record.m_SpawnProbAccum >= 1.f) {
                // The surplus is kept instead of resetting to 0: 1.2 leaves 0.2 towards the next
                // turn, so the long-run proportions are not distorted.
                record.m_SpawnProbAccum -= 1.f;
                m_EnemyQueue.Enqueue(m_PlanningIndex);
                ++queued;
            }
        }
        m_PlanningIndex = (m_PlanningIndex + 1) % records;
    }
}

// Tells whether a zombie of this kind may appear at the point now. An empty m_AllowedTypes admits
// all kinds. The cheaper tests come first and the line cast last, as it is needed just for points
// that pass the rest.
bool SpawnManager::CanBeUsed(const SpawnPointRec& Rec, E_AgentType EnemyType) const {
    const SpawnPointEnemy* marker = Rec.m_SpawnPoint.Get();
    if (marker == nullptr) return false;
    const float now = Time::TimeSinceLevelLoad();
    if (now - Rec.m_LastSpawnTime < marker->RespawnTime) return false;
    if (!marker->m_AllowedTypes.empty() &&
        std::find(marker->m_AllowedTypes.begin(), marker->m_AllowedTypes.end(), EnemyType) ==
            marker->m_AllowedTypes.end())
        return false;
    const Vector3 position = marker->GetTransform().Position();
    if (Vector3::Distance(position, Player::Pos()) < MinDistanceToPlayer) return false;
    if (const GameZoneBase* zone = CurrentZone())
        if (zone->GetDistanceToNearestEnemy(position, nullptr) < MinDistanceToEnemy) return false;
    if (marker->m_CheckVisibility) {
        const ComponentPlayer* player = Player::Instance();
        const AgentHuman* owner = player != nullptr ? player->Owner() : nullptr;
        if (owner != nullptr) {
            const Vector3 eye = owner->EyePosition();
            // A dot product below 0 means the point lies behind the player, where it is accepted
            // without a cast. In front it is refused if nothing blocks the line from his eye.
            if (Vector3::Dot(Player::Dir(), position - eye) >= 0.f &&
                !engine::Physics::Linecast(eye, position, m_VisLayerMask))
                return false;
        }
    }
    return true;
}

// Gives every active point a key, sorts by it in ascending order and returns the first usable one,
// or null. The keys are stored before sorting because a comparator that drew random numbers itself
// would be inconsistent, which std::sort does not allow.
SpawnManager::SpawnPointRec* SpawnManager::SelectSpawnPoint(E_AgentType EnemyType) {
    const E_SpawnPointSelection selection =
        m_Director != nullptr ? m_Director->GetSpawnPointSelection() : E_SpawnPointSelection::Randomized;
    const Vector3 player = Player::Pos();
    for (SpawnPointRec* rec : m_SpawnPoints) {
        switch (selection) {
            case E_SpawnPointSelection::Closest: {
                const SpawnPointEnemy* marker = rec->m_SpawnPoint.Get();
                // Squared distance gives the same order as distance without a square root. A point
                // whose marker is gone sorts last.
                rec->m_Evaluation = marker != nullptr
                                        ? (marker->GetTransform().Position() - player).SqrMagnitude()
                                        : std::numeric_limits<float>::max();
                break;
            }
            case E_SpawnPointSelection::LeastRecentlyUsed_SpawnPoints:
                rec->m_Evaluation = rec->m_LastSpawnTime;
                break;
            case E_SpawnPointSelection::LeastRecentlyUsed_SpawnZones:
                // The point's own time weighs double. A point used at 10 s in a zone used at 50 s
                // scores 70 and goes before one used at 30 s in a zone used at 30 s, which scores
                // 90.
                rec->m_Evaluation = rec->m_SpawnZone->m_LastSpawnTime + 2.f * rec->m_LastSpawnTime;
                break;
            default:
                rec->m_Evaluation = Random::Range(0.f, 1.f);
                break;
        }
    }
    std::sort(m_SpawnPoints.begin(), m_SpawnPoints.end(), [](const SpawnPointRec* a, const SpawnPointRec* b) {
        return a->m_Evaluation < b->m_Evaluation;
    });
    for (SpawnPointRec* rec : m_SpawnPoints)
        if (CanBeUsed(*rec, EnemyType)) return rec;
    return nullptr;
}

// On true, the front of the queue is a kind with a free instance, so the caller can Peek. A kind
// dropped here loses that turn, since its accumulator already paid 1 for it. Without a pool the
// whole plan is emptied.
bool SpawnManager::SkipUnavailableKinds() {
    const AgentsCache2* pool = MissionPool();
    while (!m_EnemyQueue.IsEmpty()) {
        const EnemyTypeData& record = m_EnemyData[static_cast<size_t>(m_EnemyQueue.Peek())];
        if (pool != nullptr && pool->Available(record.m_Type) > 0) return true;
        if (Log::IsAllowed(E_LogGroup::Quill))  // the text is built only when it is shown
            Log::Warning(E_LogGroup::Quill, "SpawnManager::SpawnEnemy() ... no free instance of '" +
                                                std::string(NameOf(record.m_Type)) +
                                                "'; the next planned kind is taken");
        m_EnemyQueue.Dequeue();
    }
    return false;
}

bool SpawnManager::SpawnEnemy() {
    DebugUtils::Assert(m_CounterAlive < AliveEnemies);
    if (m_EnemyQueue.IsEmpty()) ScheduleNextEnemies();
    // Kinds whose instances are all in the level wait no longer than this pass; a plan emptied that
    // way is made again once.
    if (!SkipUnavailableKinds()) {
        ScheduleNextEnemies();
        if (!SkipUnavailableKinds()) return false;
    }
    // Peeked, not removed: if no point fits or the spawn fails, the same kind is tried again at
    // the next attempt and keeps its place in the plan.
    const int index = m_EnemyQueue.Peek();
    EnemyTypeData& record = m_EnemyData[static_cast<size_t>(index)];
    SpawnPointRec* point = SelectSpawnPoint(record.m_Type);
    if (point == nullptr) return false;
    if (SpawnEnemy(record, point->m_SpawnPoint.Get()) == nullptr) return false;
    m_EnemyQueue.Dequeue();
    m_SpawnFailTimer = 0.f;
    const float now = Time::TimeSinceLevelLoad();
    // The counters change after the zombie exists, so listeners of OnEnemySpawn still see the
    // numbers from before it. The two times feed the respawn delay and the least-recently-used
    // selections.
    ++record.m_SpawnCounter;
    ++point->m_SpawnCounter;
    ++point->m_SpawnZone->m_SpawnCounter;
    point->m_LastSpawnTime = now;
    point->m_SpawnZone->m_LastSpawnTime = now;
    ++m_CounterAlive;
    ++m_CounterSpawned;
    return true;
}

// Takes an instance from the pool, applies the modifications and then activates it at the
// location. It is tracked before the event is raised, so a listener that reports its death or
// despawn finds the entry. Null means nothing was spawned; an unusable object is returned to the
// pool.
AgentHuman* SpawnManager::SpawnEnemy(EnemyTypeData& Data, SpawnPointEnemy* Location) {
    if (Location == nullptr) return nullptr;
    Mission* mission = Mission::Instance();
    SceneObject* object = mission != nullptr ? mission->GetAgentFromCache(Data.m_Type) : nullptr;
    if (object == nullptr) return nullptr;
    AgentHuman* agent = object->GetComponent<AgentHuman>();
    if (agent == nullptr) {
        Log::Error(E_LogGroup::Quill, "SpawnManager::SpawnEnemy() ... '" + object->Name() +
                                          "' has no AgentHuman; it goes back to the pool");
        mission->ReturnAgentToCache(object);
        return nullptr;
    }
    object->SendMessage("ApplyModifications", Data.m_Mods);
    object->SendMessage("Activate", Location);
    Tracked tracked;
    tracked.agent = agent;
    m_Tracked.push_back(tracked);
    OnEnemySpawn.Invoke(agent);
    if (Log::IsAllowed(E_LogGroup::Quill))
        Log::Info(E_LogGroup::Quill, "SpawnManager::SpawnEnemy() ... Spawned " +
                                         std::string(NameOf(Data.m_Type)) +
                                         "( time: " + Log::FormatFloat(Time::TimeSinceLevelLoad()) +
                                         ", prob: " + Log::FormatFloat(Data.m_SpawnProb) + " )");
    return agent;
}

bool SpawnManager::SpawnEnemy(E_AgentType Type, SpawnPointEnemy* Location) {
    return SpawnEnemyAt(Type, Location) != nullptr;
}

// Spawns outside the plan, for a caller that names the place. The entry is marked uncounted, so
// the zombie takes nothing from the alive and total limits, while its events still reach the
// director. Null if the kind has no record or no instance could be placed.
AgentHuman* SpawnManager::SpawnEnemyAt(E_AgentType Type, SpawnPointEnemy* Location) {
    for (EnemyTypeData& record : m_EnemyData) {
        if (record.m_Type != Type) continue;
        AgentHuman* agent = SpawnEnemy(record, Location);
        if (agent != nullptr) FindTracked(agent)->counted = false;
        return agent;
    }
    return nullptr;
}

AgentHuman* SpawnManager::SpawnDrawnEnemyAt(SpawnPointEnemy* Location) {
    if (Location == nullptr) return nullptr;
    const E_AgentType type = DrawEnemyType(*Location);
    AgentHuman* agent = type != E_AgentType::None ? SpawnEnemyAt(type, Location) : nullptr;
    if (agent == nullptr)
        Log::Warning(E_LogGroup::Quill, "SpawnManager::SpawnDrawnEnemyAt() ... no zombie for '" +
                                            Location->Owner().Name() + "'");
    return agent;
}

E_AgentType SpawnManager::DrawEnemyType(const SpawnPointEnemy& Location) const {
    const AgentsCache2* pool = MissionPool();
    if (pool == nullptr) return E_AgentType::None;
    std::vector<const EnemyTypeData*> candidates;
    float sum = 0.f;
    for (const EnemyTypeData& record : m_EnemyData) {
        const auto& allowed = Location.m_AllowedTypes;
        if (!allowed.empty() && std::find(allowed.begin(), allowed.end(), record.m_Type) == allowed.end())
            continue;
        if (pool->Available(record.m_Type) <= 0) continue;
        candidates.push_back(&record);
        sum += std::max(record.m_SpawnProb, 0.f);
    }
    if (candidates.empty()) return E_AgentType::None;
    if (!(sum > 0.f))
        return candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))]->m_Type;
    float draw = Random::Range(0.f, sum);
    for (const EnemyTypeData* record : candidates) {
        draw -= std::max(record->m_SpawnProb, 0.f);
        // The second condition keeps a draw of exactly 0 from choosing a leading kind whose share
        // is 0.
        if (draw <= 0.f && record->m_SpawnProb > 0.f) return record->m_Type;
    }
    // Reached when rounding leaves the draw slightly above 0 after all subtractions; the last kind
    // with a share is taken.
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it)
        if ((*it)->m_SpawnProb > 0.f) return (*it)->m_Type;
    return candidates.back()->m_Type;
}

// Needs a stopped manager. The old director is disconnected before m_Director changes. Just the
// spawned count restarts: living zombies and bodies from an earlier run still count towards the
// limits. Modifications replace those in the records and stay there for later runs.
void SpawnManager::StartSpawning(const SpawnData& Data) {
    DebugUtils::Assert(!m_Enabled);
    if (Data.m_Director == nullptr) return;
    RemoveDirectorHandlers();
    m_Director = Data.m_Director;
    m_Director->Init();
    m_CounterSpawned = 0;
    m_Enabled = true;
    m_EnemyLimit = Data.m_EnemiesLimit;
    AddDirectorHandlers();
    if (Data.m_Mods.has_value()) {
        for (const AgentHuman::ModData& mods : *Data.m_Mods)
            for (EnemyTypeData& record : m_EnemyData)
                if (record.m_Type == mods.m_Type) {
                    record.m_Mods = mods;
                    break;
                }
    }
    MiscUtils::Shuffle(m_SpawnZones);
    MiscUtils::Shuffle(m_SpawnPoints);
}

// Drops the plan but leaves the director connected, so it still hears of deaths and injuries of
// the remaining zombies. The accumulators stay too, and the next start continues with the same
// proportions.
void SpawnManager::StopSpawning() {
    m_Enabled = false;
    m_EnemyQueue.Clear();
}

void SpawnManager::Update(float DeltaTime) {
    // Runs even while spawning is stopped, so the counters are right when it starts again.
    PruneTracked();
    if (!m_Enabled) return;
    m_Director->Update(DeltaTime);
    const bool totalAllows = m_EnemyLimit <= 0 || m_CounterSpawned < m_EnemyLimit;
    // Bodies hold pool instances until they despawn, so they count towards the total along with
    // the living. A limit of 0 or less in m_EnemyLimit means no limit.
    const bool aliveAllows = m_CounterAlive < AliveEnemies && m_CounterAlive + m_CounterDead < TotalEnemies;
    if (!totalAllows || !aliveAllows) return;
    // The order matters: SpawnEnemy runs only if the director allows it. A refusal by the director
    // is no failure and also sets the timer back, so the timer adds up attempts that were allowed
    // but found no way to spawn.
    if (!m_Director->IsEnemySpawnAllowed() || SpawnEnemy()) {
        m_SpawnFailTimer = 0.f;
        return;
    }
    m_SpawnFailTimer += DeltaTime;
    if (m_SpawnFailTimer > SpawnFailReportTime) {
        const std::string type =
            m_EnemyQueue.IsEmpty()
                ? std::string("nothing")
                : std::string(NameOf(m_EnemyData[static_cast<size_t>(m_EnemyQueue.Peek())].m_Type));
        Log::Error(E_LogGroup::Quill, "SpawnManager ... Planned spawning of '" + type +
                                          "' failed over passed 5s (not suitable spawn-point)!");
    }
}

// The result points into m_Tracked and is valid until an entry is added or removed.
SpawnManager::Tracked* SpawnManager::FindTracked(const AgentHuman* agent) {
    for (Tracked& tracked : m_Tracked)
        if (tracked.agent.Get() == agent) return &tracked;
    return nullptr;
}

// Catches zombies that were destroyed or switched off without a despawn report, so that they do
// not occupy a place in the limits for good.
void SpawnManager::PruneTracked() {
    for (auto it = m_Tracked.begin(); it != m_Tracked.end();) {
        const AgentHuman* agent = it->agent.Get();
        if (agent != nullptr && agent->Owner().ActiveInHierarchy()) {
            ++it;
            continue;
        }
        if (it->counted) {
            if (it->dead)
                --m_CounterDead;
            else
                --m_CounterAlive;
        }
        it = m_Tracked.erase(it);
    }
}

void SpawnManager::EnemyDied(AgentHuman* agent) {
    if (Tracked* tracked = FindTracked(agent)) {
        // A repeated report of the same death ends here, before the event, so the director counts
        // the kill once.
        if (tracked->dead) return;
        tracked->dead = true;
        if (tracked->counted) {
            --m_CounterAlive;
            ++m_CounterDead;
        }
    }
    OnEnemyDead.Invoke(agent);
}

// Takes the zombie off whichever counter holds it, living or dead. The entry is erased before the
// event, so listeners see the new numbers and neither a second report nor PruneTracked can
// subtract it again.
void SpawnManager::EnemyDespawned(AgentHuman* agent) {
    if (Tracked* tracked = FindTracked(agent)) {
        if (!tracked->dead) {
            // Gone without a death: it leaves the living.
            if (tracked->counted) --m_CounterAlive;
        } else if (tracked->counted) {
            --m_CounterDead;
        }
        m_Tracked.erase(m_Tracked.begin() + (tracked - m_Tracked.data()));
    }
    OnEnemyDespawn.Invoke(agent);
}

void SpawnManager::EnemyInjured(AgentHuman* agent, float damage) {
    OnEnemyInjured.Invoke(agent, damage);
}

void SpawnManager::PlayerActivated(AgentHuman* player) {
    if (player == nullptr) return;
    // Reporting the same player twice must not add a second handler, or each injury would count
    // double.
    if (m_Player.Get() == player && m_PlayerHealthToken) return;
    if (AgentHuman* previous = m_Player.Get()) previous->OnHealthChanged.Remove(m_PlayerHealthToken);
    m_Player = player;
    // The director is looked up at each call, unlike in AddDirectorHandlers, so this subscription
    // outlives a change of director and does nothing while there is none.
    m_PlayerHealthToken = player->OnHealthChanged.Add([this](AgentHuman&, float change) {
        if (m_Director != nullptr) m_Director->OnPlayerHealthChange(change);
    });
}

void SpawnManager::PlayerDeactivated(AgentHuman* player) {
    // A late report from a player who has already been replaced is ignored and leaves the current
    // one subscribed.
    if (player == nullptr || m_Player.Get() != player) return;
    player->OnHealthChanged.Remove(m_PlayerHealthToken);
    m_PlayerHealthToken = {};
    m_Player = nullptr;
}

// The lambdas keep a plain pointer to this director, so it must live until RemoveDirectorHandlers
// has run, which is at the next start or in the destructor.
void SpawnManager::AddDirectorHandlers() {
    Director* director = m_Director;
    m_SpawnToken = OnEnemySpawn.Add([director](AgentHuman* enemy) { director->OnEnemySpawn(enemy); });
    m_InjuredToken = OnEnemyInjured.Add(
        [director](AgentHuman* enemy, float damage) { director->OnEnemyInjured(enemy, damage); });
    m_DeadToken = OnEnemyDead.Add([director](AgentHuman* enemy) { director->OnEnemyDeath(enemy); });
    m_DespawnToken = OnEnemyDespawn.Add([director](AgentHuman* enemy) { director->OnEnemyDespawn(enemy); });
}

// Also runs before any handler was added, at the first start, so Remove has to accept empty
// tokens.
void SpawnManager::RemoveDirectorHandlers() {
    OnEnemySpawn.Remove(m_SpawnToken);
    OnEnemyInjured.Remove(m_InjuredToken);
    OnEnemyDead.Remove(m_DeadToken);
    OnEnemyDespawn.Remove(m_DespawnToken);
    m_SpawnToken = m_InjuredToken = m_DeadToken = m_DespawnToken = {};
}

// Creates the records but makes no point selectable; OnSpawnZoneStateChange does that for an
// active zone. Zone and point records are allocated one by one, so the plain pointers to them in
// m_SpawnPoints and in the point records stay valid when m_SpawnZones grows or is shuffled.
void SpawnManager::RegisterSpawnZone(SpawnZone& zone) {
    if (GetSpawnZoneRec(zone) != nullptr) return;
    auto record = std::make_unique<SpawnZoneRec>();
    record->m_SpawnZone = &zone;
    // A zone that hid itself before the manager existed has every object below it switched off:
    // all its points are taken then.
    const bool hidden = !zone.Owner().ActiveSelf();
    for (SpawnPointEnemy* point : zone.Owner().GetComponentsInChildren<SpawnPointEnemy>(hidden)) {
        auto pointRecord = std::make_unique<SpawnPointRec>();
        pointRecord->m_SpawnPoint = point;
        pointRecord->m_SpawnZone = record.get();
        record->m_SpawnPoints.push_back(std::move(pointRecord));
    }
    m_SpawnZones.push_back(std::move(record));
}

// Adds the zone's points to the selectable list or withdraws them, according to its active flag.
// The records stay in the zone, so use times and counters survive switching off, and a respawn
// delay keeps running.
void SpawnManager::OnSpawnZoneStateChange(SpawnZone& zone) {
    SpawnZoneRec* record = GetSpawnZoneRec(zone);
    if (record == nullptr) {
        Log::Warning(E_LogGroup::Quill, "SpawnManager::OnSpawnZoneStateChange() ... '" + zone.Owner().Name() +
                                            "' changed before it was registered; it is registered now");
        RegisterSpawnZone(zone);
        record = GetSpawnZoneRec(zone);
    }
    if (zone.Owner().ActiveSelf()) {
        for (const auto& point : record->m_SpawnPoints) m_SpawnPoints.push_back(point.get());
        return;
    }
    for (const auto& point : record->m_SpawnPoints) {
        const auto found = std::find(m_SpawnPoints.begin(), m_SpawnPoints.end(), point.get());
        if (found != m_SpawnPoints.end()) m_SpawnPoints.erase(found);
    }
}

SpawnManager::SpawnZoneRec* SpawnManager::GetSpawnZoneRec(const SpawnZone& zone) const {
    for (const auto& record : m_SpawnZones)
        if (record->m_SpawnZone.Get() == &zone) return record.get();
    return nullptr;
}

}  // namespace game

/*
 * Runs an object through a row of versions, each with its own health, look and destruction
 * effects, the last being the destroyed look. Hits from all sources are scaled by their hit zone
 * where there is one and meet in AcceptDamage, which lowers both the total and the current
 * version's health and moves on by at most one version per blow. SetState reaches the same state
 * directly from a health fraction. Awake must run first, since it sets m_Valid and the sums the
 * rest depends on. Important objects also register with the current game zone and hand out attack
 * points to agents, and Update clears away finished effects and dead agents.
 */
#include "game/core/DestructibleObject.h"

#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/RecordType.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <limits>
#include <string>

#include "game/ai/AttackPoint.h"
#include "game/characters/Agent.h"
#include "game/characters/AgentHuman.h"
#include "game/combat/Explosion.h"
#include "game/combat/HitZone.h"
#include "game/combat/MappingChange.h"
#include "game/combat/MeleeDamageData.h"
#include "game/combat/Projectile.h"
#include "game/core/Game.h"
#include "game/core/GameZoneBase.h"
#include "game/core/GameplayData.h"
#include "game/core/Mission.h"
#include "game/core/NESActionAttribute.h"
#include "game/core/NESController.h"
#include "game/core/NESEventAttribute.h"
#include "game/foundation/Log.h"
#include "game/foundation/SceneObjectUtils.h"

namespace game {
namespace {

using Self = DestructibleObject;

const auto s_version = engine::RecordType<Self::Version>("DestructibleObject.Version")
                           .Field("m_Object", &Self::Version::m_Object)
                           .Field("m_Health", &Self::Version::m_Health)
                           .Field("m_Sfx", &Self::Version::m_Sfx)
                           .Field("m_Gfx", &Self::Version::m_Gfx)
                           .Field("m_Explosion", &Self::Version::m_Explosion)
                           .Field("m_ExplosionOrigin", &Self::Version::m_ExplosionOrigin)
                           .Field("m_ExplosionDamage", &Self::Version::m_ExplosionDamage)
                           .Field("m_ExplosionRadius", &Self::Version::m_ExplosionRadius)
                           .Field("m_ExplosionRadiusMax", &Self::Version::m_ExplosionRadiusMax);
const auto s_sound =
    engine::RecordType<Self::SoundInfo>("DestructibleObject.SoundInfo").Field("HitSounds", &Self::SoundInfo::HitSounds);

const auto s_type = ComponentType<DestructibleObject>("DestructibleObject")
                        .Field("m_IsImportantObject", &Self::m_IsImportantObject)
                        .Field("m_Versions", &Self::m_Versions)
                        .Field("m_SoundSetup", &Self::m_SoundSetup)
                        .Field("m_TotalHits", &Self::m_TotalHits)
                        .Method("Enable", &Self::Enable)
                        .Method("Disable", &Self::Disable)
                        .Field("m_AttackAnims", &Self::m_AttackAnims);
const auto& s_enable = NESActionAttribute::Declare<DestructibleObject>("Enable");
const auto& s_disable = NESActionAttribute::Declare<DestructibleObject>("Disable");
// These names must match the strings AcceptDamage passes to SendGameEvent.
const auto& s_events = NESEventAttribute::Declare<DestructibleObject>({"Version Destroyed", "Object Destroyed"});

// Without a Game instance the mission does not count as won, so damage is still accepted.
bool MissionWon() {
    Game* game = Game::Instance();
    return game != nullptr && game->MissionResultData.Result == MissionResult::Type::SUCCESS;
}

}  // namespace

void DestructibleObject::Awake() {
    m_GameObj = &Owner();
    const std::string name = Owner().Name();
    if (m_Versions.empty()) {
        Log::Error(E_LogGroup::Quill, "DestructibleObject::Awake() ... Version(s) of '" + name + "' not specified!");
        return;
    }
    // Set only when at least one version exists. The methods that use m_Versions.front() or the
    // current version test it first, so an object without versions stays inert.
    m_Valid = true;
    // AcceptDamage stops at the last version, so health given to it could never be taken and would
    // keep m_RemainingHP from reaching 0. It is cleared before the sum below is made.
    if (m_Versions.back().m_Health != 0.f) {
        m_Versions.back().m_Health = 0.f;
        Log::Warning(E_LogGroup::Quill,
                     "DestructibleObject::Awake() ... Health of the last version of '" + name + "' isn't zero!");
    }
    m_Audio = Owner().GetComponent<engine::AudioSource>();
    if (m_Audio.IsNull())
        Log::Warning(E_LogGroup::Quill,
                     "DestructibleObject::Awake() ... Audio-source component on '" + name + "' not found!");
    m_NESController = SceneObjectUtils::GetFirstComponentUpward<NESController>(&Owner());
    if (m_NESController.IsNull()) Log::Warning(E_LogGroup::Quill, "DestructibleObject::Awake() ... NESController not found!");
    FindLifeBar();

    m_TotalHP = 0.f;
    for (Version& version : m_Versions) {
        // Every look starts hidden; Enable, called from Start, shows the current one.
        if (SceneObject* object = version.m_Object.Get()) object->SetActive(false);
        for (auto it = version.m_Gfx.rbegin(); it != version.m_Gfx.rend(); ++it)
            if (SceneObject* effect = it->Get()) effect->SetActive(false);
        // Drops empty entries from the level data.
        std::erase_if(version.m_Gfx, [](const Ref<SceneObject>& effect) { return effect.IsNull(); });
        m_TotalHP += version.m_Health;
    }
    m_CurrVersion = 0;
    // With versions of 50, 30 and 0 health, m_TotalHP is 80 and the first version starts with 50.
    m_CurrVersionHP = m_Versions.front().m_Health;
    m_RemainingHP = m_TotalHP;
    m_Gfx.clear();

    m_DmgMultiplier = 1.f;
    AttackPoints.clear();
    m_RegisteredAgents.clear();
    if (!m_IsImportantObject) return;
    // The whole object falls to m_TotalHits blows of the mission's base attack. A product of 0 or
    // less (no hits, no attack) leaves the blows unscaled rather than making every blow fatal.
    const int hits = m_TotalHits * GameplayData::Instance().EnemyAttack();
    // Two versions of 40 health, m_TotalHits 4 and an enemy attack of 10 give 80 / 40 = 2: a base
    // blow of 10 takes 20, and four blows bring the object down. The count is exact when each
    // version's health is a whole multiple of the scaled blow, because a blow's excess over a
    // version is lost.
    if (hits > 0) m_DmgMultiplier = m_TotalHP / static_cast<float>(hits);
    // The children must be numbered from 0 without a gap. The search ends at the first number with
    // no child or no AttackPoint on it, so AttackPoint0 and AttackPoint2 yield one point.
    for (int n = 0;; ++n) {
        Transform* child = SceneObjectUtils::FindChildByName(&Owner().GetTransform(), "AttackPoint" + std::to_string(n));
        AttackPoint* point = child != nullptr ? child->Owner().GetComponent<AttackPoint>() : nullptr;
        if (point == nullptr) break;
        AttackPoints.emplace_back(point);
    }
}

void DestructibleObject::Start() {
    Enable();
}

void DestructibleObject::Update() {
    if (!m_Valid) return;
    // Goes backwards, so erasing a record does not shift those still to be looked at.
    for (size_t i = m_Gfx.size(); i-- > 0;) {
        const GfxRecord& record = m_Gfx[i];
        // One system still playing or alive keeps the whole effect on; a system that no longer
        // exists counts as finished.
        const bool playing = std::any_of(record.m_Effects.begin(), record.m_Effects.end(), [](const auto& effect) {
            const engine::ParticleSystem* system = effect.Get();
            return system != nullptr && (system->IsPlaying() || system->IsAlive());
        });
        if (playing) continue;
        if (SceneObject* object = record.m_Object.Get()) object->SetActive(false);
        m_Gfx.erase(m_Gfx.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Counts Update calls, so the time during which damage is ignored is measured in frames.
    if (m_IgnoreDamage > 0) --m_IgnoreDamage;
    if (!m_IsImportantObject) return;
    // Dead agents are gathered first because UnregisterAgent erases from m_RegisteredAgents, which
    // would invalidate the loop over it.
    std::vector<Agent*> gone;
    for (const Ref<Agent>& held : m_RegisteredAgents)
        if (Agent* agent = held.Get(); agent != nullptr && !agent->IsAlive()) gone.push_back(agent);
    Compact();  // a vanished agent's point reads as free by itself
    for (Agent* agent : gone) UnregisterAgent(agent);
}

void DestructibleObject::OnDisable() {
    UnregisterFromZone();
}

// Often follows OnDisable; the second call finds m_Zone empty and does nothing.
void DestructibleObject::OnDestroy() {
    UnregisterFromZone();
    m_GameObj = nullptr;
}

// An index outside the list is ignored, and so is a version without an object.
void DestructibleObject::ShowVersion(int index, bool show) {
    if (index < 0 || index >= static_cast<int>(m_Versions.size())) return;
    if (SceneObject* object = m_Versions[static_cast<size_t>(index)].m_Object.Get()) object->SetActive(show);
}

// Shows whichever version damage has reached, not the first one; only Reset goes back to that.
void DestructibleObject::Enable() {
    if (!m_Valid) return;
    ShowVersion(m_CurrVersion, true);
    if (m_IsImportantObject) RegisterWithZone();
}

void DestructibleObject::Disable() {
    if (!m_Valid) return;
    ShowVersion(m_CurrVersion, false);
    if (m_IsImportantObject) UnregisterFromZone();
}

// Leaves every version hidden, the first included, until Enable or Init shows it.
void DestructibleObject::Reset() {
    if (!m_Valid) return;
    m_TotalHP = 0.f;
    for (size_t i = 0; i < m_Versions.size(); ++i) {
        ShowVersion(static_cast<int>(i), false);
        m_TotalHP += m_Versions[i].m_Health;
    }
    m_CurrVersion = 0;
    m_CurrVersionHP = m_Versions.front().m_Health;
    m_RemainingHP = m_TotalHP;
    m_RegisteredAgents.clear();
    // The points are freed together with the agent list; otherwise they would stay taken by agents
    // that are no longer registered.
    for (const Ref<AttackPoint>& ref : AttackPoints)
        if (AttackPoint* point = ref.Get()) point->RegisteredAgent = nullptr;
}

// Places the object and shows version 0 without touching m_CurrVersion or the health, so it fits
// an object that is fresh from Awake or Reset.
void DestructibleObject::Init(const Vector3& position, const Vector3& direction) {
    if (!m_Valid) return;
    Transform& transform = Owner().GetTransform();
    transform.SetPosition(position);
    // A zero direction has no rotation to look along, so the present one is kept.
    if (direction.SqrMagnitude() > 0.f) transform.SetRotation(Quaternion::LookRotation(direction));
    for (size_t i = 0; i < m_Versions.size(); ++i) ShowVersion(static_cast<int>(i), false);
    ShowVersion(0, true);
}

void DestructibleObject::RegisterWithZone() {
    // Without a mission or a current zone nothing is registered, and m_Zone stays as it was; a
    // later Enable tries again.
    Mission* mission = Mission::Instance();
    GameZoneBase* zone = mission != nullptr ? mission->CurrentGameZone() : nullptr;
    // Listed once: the zone keeps every registration it is given.
    if (zone == nullptr || m_Zone.Get() == zone) return;
    // Leaves the old zone before joining the new one, so the object is listed in one zone at a
    // time.
    if (GameZoneBase* previous = m_Zone.Get()) previous->UnregisterImportantObject(*this);
    zone->RegisterImportantObject(*this);
    m_Zone = zone;
}

void DestructibleObject::UnregisterFromZone() {
    if (GameZoneBase* zone = m_Zone.Get()) zone->UnregisterImportantObject(*this);
    m_Zone = nullptr;
}

// The negated test also turns away NaN and avoids dividing by 0. With 60 of 80 left it gives 0.75.
float DestructibleObject::HealthCoef() const {
    if (!(m_TotalHP > 0.f)) return 0.f;
    return std::clamp(m_RemainingHP / m_TotalHP, 0.f, 1.f);
}

// Finds the version that a health fraction falls in, counting up from the last one. With versions
// of 50, 30 and 0, coef 0.25 leaves 20, which lies in the second version with 20 of its 30; coef
// 0.75 leaves 60, which is the first version with 60 - 30 = 30 of its 50.
void DestructibleObject::SetState(float coef) {
    if (!m_Valid) return;
    coef = std::clamp(coef, 0.f, 1.f);
    m_RemainingHP = coef * m_TotalHP;
    const int last = static_cast<int>(m_Versions.size()) - 1;
    // At 0 nothing is left: the destroyed look, which holds no hit points.
    int found = last;
    float lower = 0.f;
    if (m_RemainingHP > 0.f) {
        float below = 0.f;  // the health of the versions after the one looked at
        for (int i = last; i >= 0; --i) {
            const float upper = below + m_Versions[static_cast<size_t>(i)].m_Health;
            // The upper end belongs to the version: exactly 30 left in that example means the
            // second version at full health, not the first at 0. This agrees with AcceptDamage,
            // which moves on when a version reaches 0.
            if (below < m_RemainingHP && m_RemainingHP <= upper) {
                found = i;
                lower = below;
                break;
            }
            below = upper;
        }
    }
    m_CurrVersionHP = m_RemainingHP - lower;
    // Only the look changes; no sound, effect, explosion or event goes with it, unlike a version
    // destroyed by damage.
    if (found != m_CurrVersion) {
        ShowVersion(m_CurrVersion, false);
        ShowVersion(found, true);
        m_CurrVersion = found;
    }
    ShowLifeBar(coef);
}

// The single place where damage is taken off. subjectToIgnore is true for TakeDamage and range
// damage and false for melee and projectile hits, so the pause after an explosion holds back only
// the first two.
void DestructibleObject::AcceptDamage(Agent* instigator, float damage, bool subjectToIgnore) {
    if (!m_Valid || m_CurrVersion >= static_cast<int>(m_Versions.size()) - 1) return;
    if (MissionWon()) return;
    if (subjectToIgnore && m_IgnoreDamage > 0) return;
    // Damage known to come from the player does not count against an important object.
    if (m_IsImportantObject && instigator != nullptr && instigator->IsPlayer()) return;

    const float d = damage * m_DmgMultiplier;
    m_RemainingHP -= d;
    m_CurrVersionHP -= d;
    // With versions of 50, 30 and 0 and 10 left in the first, m_RemainingHP is 40. A blow of 25
    // makes it 15 and the version's health -15; subtracting that -15 gives 30, exactly what the
    // second version holds.
    if (m_CurrVersionHP <= 0.f) {
        // One version per blow: what goes beyond its share is lost.
        m_RemainingHP -= m_CurrVersionHP;
        Version& destroyed = m_Versions[static_cast<size_t>(m_CurrVersion)];
        DestroyVersion(destroyed, instigator);
        ShowVersion(m_CurrVersion, false);
        ++m_CurrVersion;
        ShowVersion(m_CurrVersion, true);
        // Worked out after the step, so destroying the last version that had health reports the
        // whole object destroyed. The event goes out when the new version is already on show and
        // its health is set.
        const bool last = m_CurrVersion == static_cast<int>(m_Versions.size()) - 1;
        m_CurrVersionHP = m_Versions[static_cast<size_t>(m_CurrVersion)].m_Health;
        if (NESController* controller = m_NESController.Get())
            controller->SendGameEvent(this, last ? "Object Destroyed" : "Version Destroyed");
    } else if (!m_SoundSetup.HitSounds.empty()) {
        // Played only for a blow the version survives; a destroyed version plays its own m_Sfx
        // instead.
        const int pick = Random::Range(0, static_cast<int>(m_SoundSetup.HitSounds.size()));
        if (engine::AudioSource* audio = m_Audio.Get())
            audio->PlayOneShot(m_SoundSetup.HitSounds[static_cast<size_t>(pick)]);
    }
    ShowLifeBar(HealthCoef());
}

// The bar is optional. When there is one it is switched to follow Value, starting full at 1;
// otherwise ShowLifeBar does nothing.
void DestructibleObject::FindLifeBar() {
    m_LifeBar = Owner().GetComponentInChildren<MappingChange>(true);
    if (MappingChange* bar = m_LifeBar.Get()) {
        bar->Value = 1.f;
        bar->MappingChangeType = MappingChange::Type::BasedOnValue;
    }
}

void DestructibleObject::ShowLifeBar(float coef) {
    if (MappingChange* bar = m_LifeBar.Get()) bar->Value = coef;
}

void DestructibleObject::DestroyVersion(Version& version, Agent* instigator) {
    if (version.m_Sfx != nullptr)
        if (engine::AudioSource* audio = m_Audio.Get()) audio->PlayOneShot(version.m_Sfx);
    for (const Ref<SceneObject>& ref : version.m_Gfx) {
        SceneObject* effect = ref.Get();
        if (effect == nullptr) continue;
        std::vector<engine::ParticleSystem*> systems = effect->GetComponentsInChildren<engine::ParticleSystem>(true);
        // Update decides by the particle systems when an effect is over, so one without any is not
        // switched on at all.
        if (systems.empty()) continue;
        effect->SetActive(true);
        GfxRecord record{Ref<SceneObject>(effect), {}, Time::TimeSinceLevelLoad()};
        for (engine::ParticleSystem* system : systems) {
            // Each system is started by its own call and recorded, so that Update can wait for the
            // last of them.
            system->Play(false);
            record.m_Effects.emplace_back(system);
        }
        m_Gfx.push_back(std::move(record));
    }
    // Without an explosion there is no blast to sit out, so m_IgnoreDamage is left alone.
    if (version.m_Explosion == nullptr) return;
    Transform* origin = version.m_ExplosionOrigin.Get();
    // The place falls back from the version's own origin to its object and then to this object.
    if (origin == nullptr && version.m_Object.Get() != nullptr) origin = &version.m_Object.Get()->GetTransform();
    if (origin == nullptr) origin = &Owner().GetTransform();
    Mission* mission = Mission::Instance();
    Explosion* explosion =
        mission != nullptr ? mission->Explosions().Get(version.m_Explosion, origin->Position(), origin->Rotation()) : nullptr;
    if (explosion != nullptr) {
        explosion->causer = instigator;
        // A positive value is the damage itself, a negative one a multiple of the enemies' health:
        // -1.5 with a health of 100 gives 150. At 0 the explosion's own damage stays.
        if (version.m_ExplosionDamage > 0.f)
            explosion->damage = version.m_ExplosionDamage;
        else if (version.m_ExplosionDamage < 0.f)
            explosion->damage = -version.m_ExplosionDamage * static_cast<float>(GameplayData::Instance().EnemyHealth());
        // Each radius is taken when its own field is set, so a version that gives only one keeps
        // the template's other.
        if (version.m_ExplosionRadiusMax > 0.f) explosion->damageRadius = version.m_ExplosionRadiusMax;
        // m_ExplosionRadius feeds damageMaxRadius, while m_ExplosionRadiusMax feeds damageRadius.
        if (version.m_ExplosionRadius > 0.f) explosion->damageMaxRadius = version.m_ExplosionRadius;
    }
    // Starts the pause even if no explosion could be had above. While it lasts AcceptDamage drops
    // range damage, which includes this explosion's blast reaching the object's own hit zones.
    m_IgnoreDamage = kIgnoreDamageFrames;
}

void DestructibleObject::Compact() {
    std::erase_if(m_RegisteredAgents, [](const Ref<Agent>& agent) { return agent.IsNull(); });
}

// A null agent would match the first free point, since a free point's RegisteredAgent is null too;
// GetAttackPoint therefore turns null away first.
AttackPoint* DestructibleObject::FindAttackPoint(const Agent* agent) const {
    for (const Ref<AttackPoint>& ref : AttackPoints) {
        AttackPoint* point = ref.Get();
        if (point != nullptr && point->RegisteredAgent.Get() == agent) return point;
    }
    return nullptr;
}

Transform* DestructibleObject::GetAttackPoint(const Agent* agent) const {
    if (agent == nullptr) return nullptr;
    AttackPoint* point = FindAttackPoint(agent);
    return point != nullptr ? point->Transform.Get() : nullptr;
}

// Gives the agent the nearest free attack point. With none free the agent is still registered, but
// GetAttackPoint returns null for it, and registering again does not assign one later: it has to
// be unregistered first.
void DestructibleObject::RegisterAgent(Agent* agent) {
    if (agent == nullptr) return;
    Compact();
    if (IsAgentRegistered(agent)) return;
    m_RegisteredAgents.emplace_back(agent);
    AttackPoint* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    const Vector3 position = agent->Position();
    for (const Ref<AttackPoint>& ref : AttackPoints) {
        AttackPoint* point = ref.Get();
        if (point == nullptr || point->RegisteredAgent.Get() != nullptr) continue;
        // Squared distances order the points just as well and save the square root. On a tie the
        // point listed first wins.
        const float distance = (point->GetTransform().Position() - position).SqrMagnitude();
        if (distance < best) {
            best = distance;
            nearest = point;
        }
    }
    if (nearest != nullptr) nearest->RegisteredAgent = agent;
}

void DestructibleObject::UnregisterAgent(Agent* agent) {
    if (agent == nullptr) return;
    // Vanished agents are swept out in the same pass.
    std::erase_if(m_RegisteredAgents, [agent](const Ref<Agent>& held) { return held.IsNull() || held.Get() == agent; });
    for (const Ref<AttackPoint>& ref : AttackPoints)
        if (AttackPoint* point = ref.Get(); point != nullptr && point->RegisteredAgent.Get() == agent)
            point->RegisteredAgent = nullptr;
}

bool DestructibleObject::IsAgentRegistered(const Agent* agent) const {
    return agent != nullptr && std::any_of(m_RegisteredAgents.begin(), m_RegisteredAgents.end(),
                                           [agent](const Ref<Agent>& held) { return held.Get() == agent; });
}

// Skips agents that have vanished but have not yet been removed by Compact.
int DestructibleObject::GetRegisteredAgentsCount() const {
    return static_cast<int>(std::count_if(m_RegisteredAgents.begin(), m_RegisteredAgents.end(),
                                          [](const Ref<Agent>& agent) { return !agent.IsNull(); }));
}

void DestructibleObject::TakeDamage(Agent* attacker, float damage) {
    AcceptDamage(attacker, damage, true);
}

void DestructibleObject::OnHitZoneMeleeDamage(HitZone& zone, MeleeDamageData& Data) {
    // Passed on without an attacker, so the player test in AcceptDamage does not apply to melee
    // damage.
    AcceptDamage(nullptr, Data.Damage * zone.DamageModifier, false);
}

void DestructibleObject::OnHitZoneProjectileHit(HitZone& zone, Projectile& projectile) {
    // Repeats AcceptDamage's first test so that a projectile striking an already destroyed object
    // is not marked as processed. Once past it the mark is set, even if AcceptDamage then refuses
    // the damage.
    if (!m_Valid || m_CurrVersion >= static_cast<int>(m_Versions.size()) - 1) return;
    projectile.hitProcessed = true;
    AcceptDamage(projectile.Agent().Get(), projectile.Damage() * zone.DamageModifier, false);
}

void DestructibleObject::OnHitZoneRangeDamage(HitZone& zone, Agent* attacker, float damage, const Vector3& /*impulse*/,
                                              E_WeaponID /*weaponID*/, E_WeaponType /*weaponType*/) {
    // Passes true, so range damage is dropped during the frames after one of this object's
    // versions has exploded.
    AcceptDamage(attacker, damage * zone.DamageModifier, true);
}

}  // namespace game

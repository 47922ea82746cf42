/*
 * Runs one character, player or zombie, from pooled setup to its regular updates. Awake gathers
 * the components and leaves the agent dormant; ApplyModifications gives a zombie its kind, health
 * and damage, Activate places it and lets it think, and Deactivate returns it to the dormant
 * state. LateUpdate reports health changes and, when due, calls UpdateAgent, which moves data from
 * the blackboard through the goal manager and memory. These parts share the blackboard and the
 * world state, so the reset and teleport paths have to bring both back in step with the transform.
 */
#include "game/characters/AgentHuman.h"

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/ai/FactsFactory.h"
#include "game/ai/GOAPAction.h"
#include "game/ai/GOAPActionFactory.h"
#include "game/ai/GOAPGoal.h"
#include "game/ai/GOAPManager.h"
#include "game/ai/SpawnPoint.h"
#include "game/characters/AnimComponent.h"
#include "game/characters/AnimSet.h"
#include "game/characters/CharacterShadow.h"
#include "game/combat/HitZone.h"
#include "game/combat/Projectile.h"
#include "game/core/Game.h"
#include "game/core/GameZoneBase.h"
#include "game/core/GameplayData.h"
#include "game/core/Mission.h"
#include "game/core/ObjectLayer.h"
#include "game/foundation/SceneObjectUtils.h"
#include "game/playerdata/PPIEquipList.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace game {
namespace {

const auto s_modData = RecordType<AgentHuman::ModData>("AgentHuman.ModData")
                           .Field("m_Type", &AgentHuman::ModData::m_Type)
                           .Field("m_Health", &AgentHuman::ModData::m_Health)
                           .Field("m_AttackDamage", &AgentHuman::ModData::m_AttackDamage)
                           .Field("m_MoveSpeedModif", &AgentHuman::ModData::m_MoveSpeedModif)
                           .Field("m_AttackFreqModif", &AgentHuman::ModData::m_AttackFreqModif);

const auto s_sounds = RecordType<AgentHuman::SoundInfo>("AgentHuman.SoundInfo")
                          .Field("Steps", &AgentHuman::SoundInfo::Steps)
                          .Field("StepsMetal", &AgentHuman::SoundInfo::StepsMetal)
                          .Field("Injuries", &AgentHuman::SoundInfo::Injuries)
                          .Field("InjuryCritical", &AgentHuman::SoundInfo::InjuryCritical)
                          .Field("Deaths", &AgentHuman::SoundInfo::Deaths)
                          .Field("DeathsAlien", &AgentHuman::SoundInfo::DeathsAlien)
                          .Field("Throw", &AgentHuman::SoundInfo::Throw)
                          .Field("Place", &AgentHuman::SoundInfo::Place);

// OnProjectileHit has overloads, so the cast picks the one taking a Projectile pointer; its bare
// address would be ambiguous.
const auto s_type = ComponentType<AgentHuman>("AgentHuman")
                        .Field("BlackBoard", &AgentHuman::BlackBoard)
                        .Field("RigidBodyPushingForce", &AgentHuman::RigidBodyPushingForce)
                        .Field("debugGOAP", &AgentHuman::debugGOAP)
                        .Field("debugAnims", &AgentHuman::debugAnims)
                        .Field("debugMemory", &AgentHuman::debugMemory)
                        .Field("debugAI", &AgentHuman::debugAI)
                        .Field("SoundSetup", &AgentHuman::SoundSetup)
                        .Field("FadeoutMaterial", &AgentHuman::FadeoutMaterial)
                        .Field("DiffuseMaterial", &AgentHuman::DiffuseMaterial)
                        .Field("FadeoutFXDuration", &AgentHuman::FadeoutFXDuration)
                        .Field("TransformEye", &AgentHuman::TransformEye)
                        .Field("TransformTarget", &AgentHuman::TransformTarget)
                        .Field("RagdollRoot", &AgentHuman::RagdollRoot)
                        .Field("RigidBodyForce", &AgentHuman::RigidBodyForce)
                        .Method("OnProjectileHit", static_cast<void (AgentHuman::*)(Projectile*)>(&AgentHuman::OnProjectileHit))
                        .Method("TeleportFadeOut", &AgentHuman::TeleportFadeOut)
                        .Method("TeleportFadeIn", &AgentHuman::TeleportFadeIn)
                        .Method("ApplyModifications", &AgentHuman::ApplyModifications)
                        .Method("Activate", &AgentHuman::Activate)
                        .Method("Deactivate", &AgentHuman::Deactivate);

// For a unit direction, -0.75 is about 49 degrees below the horizontal.
constexpr float kPushSteepDown = -0.75f;   // a move direction this steep down pushes along the facing
constexpr float kPushMinLength = 1e-3f;    // shorter flattened pushes are no direction at all
constexpr float kTeleportRetryBehind = 5.f;   // seconds after a teleport
constexpr float kTeleportRetryInView = 1.f;   // seconds when the landing point would be seen
constexpr float kTeleportRetryFacing = 2.f;   // seconds when the target faces the agent
constexpr float kNewConfigTeleportDelay = 10.f;  // seconds

// Layer 14 holds the ground that spawned agents stand on.
constexpr std::uint32_t kSpawnGroundMask = 1u << 14;
// Starting 1 m up and running 5 m, the ray finds ground from 1 m above the spawn point to 4 m
// below it.
constexpr float kSpawnRayLift = 1.f;    // metres above the spawn point
constexpr float kSpawnRayLength = 5.f;  // metres down

// The registered class name of each zombie kind's configuration component.
const char* EnemyConfigName(E_AgentType type) {
    switch (type) {
        case E_AgentType::ZombieSlow1:
            return "EnemyConfigZombieSlow1";
        case E_AgentType::ZombieFast1:
            return "EnemyConfigZombieFast1";
        case E_AgentType::Berserker1:
            return "EnemyConfigZombieBerserk1";
        case E_AgentType::Walker1:
            return "EnemyConfigZombieWalker1";
        case E_AgentType::Vomitter1:
            return "EnemyConfigZombieVomit1";
        case E_AgentType::Boss1:
            return "EnemyConfigZombieBoss1";
        case E_AgentType::Swat:
            return "EnemyConfigZombieSwat";
        case E_AgentType::Boss1_small:
            return "EnemyConfigZombieBoss1small";
        case E_AgentType::Athlete:
            return "EnemyConfigZombieAthlete";
        // A null name makes CreateEnemyConfig refuse the kind before it changes the agent.
        default:
            return nullptr;
    }
}

// Destroys the components of the object that are of the registered class `name` or derive from it.
void DestroyComponentsOf(SceneObject& object, const char* name) {
    // A name that is not registered destroys nothing. Components already marked for destruction
    // are passed over, as they can still be in the list.
    const ComponentTypeInfo* info = ComponentRegistry::FindByName(name);
    if (info == nullptr) return;
    for (const auto& component : object.Components())
        if (info->IsInstance(*component) && !component->IsDestroyRequested()) Destroy(*component);
}

std::string VectorText(const Vector3& v) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(1) << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return out.str();
}

}  // namespace

// Memory and the goal manager receive `this` while the agent is still being built, so their
// constructors can store the pointer but must not count on the members set later.
AgentHuman::AgentHuman()
    : m_WorldState(std::make_unique<game::WorldState>()),
      m_Memory(std::make_unique<game::Memory>(this)),
      m_GOAPManager(std::make_unique<game::GOAPManager>(this)) {}

// Defined here because unique_ptr members need their complete types wherever the destructor is
// compiled.
AgentHuman::~AgentHuman() = default;

// Component references and the blackboard's owner are set before ResetAgent, which works through
// them. The collision objects can follow later because ResetAgent does not touch them.
void AgentHuman::Awake() {
    Initialize();
    m_LodRenderers.clear();
    for (engine::SkinnedMeshRenderer* renderer :
         Owner().GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
        m_LodRenderers.emplace_back(renderer);
    // The first renderer found stands for the whole agent in IsVisible.
    m_Renderer = m_LodRenderers.empty() ? nullptr : m_LodRenderers.front().Get();
    // The player's first-person arms are posed in the camera's space, far from their bind pose:
    // they are culled by their bones' poses.
    if (IsPlayer())
        for (const Ref<engine::SkinnedMeshRenderer>& renderer : m_LodRenderers)
            if (engine::SkinnedMeshRenderer* live = renderer.Get()) live->SetUpdateWhenOffscreen(true);
    m_CharacterController = Owner().GetComponent<engine::CharacterController>();
    m_NavMeshAgent = Owner().GetComponent<engine::NavMeshAgent>();
    if (engine::NavMeshAgent* nav = m_NavMeshAgent.Get()) {
        // The navigation agent must not turn the body; the wanted facing is kept in
        // Desires.Rotation instead.
        nav->SetUpdateRotation(false);
        nav->SetObstacleAvoidance(engine::ObstacleAvoidanceType::HighQualityObstacleAvoidance);
    }
    m_AnimComponent = Owner().GetComponent<game::AnimComponent>();
    BlackBoard.Owner = this;
    BlackBoard.Object = &Owner();
    m_AnimationSet = LiveAnimSet();
    ResetAgent();
    // The agent stays dormant until Activate clears this flag. The zero time then makes its first
    // update due at once.
    BlackBoard.DontUpdate = true;
    TimeToUpdateAgent = 0.f;

    // Gives null when the child is missing; ToggleCollisions then leaves that shape out.
    const auto child = [this](std::string_view name) -> SceneObject* {
        Transform* found = SceneObjectUtils::FindChildByName(&GetTransform(), name);
        return found != nullptr ? &found->Owner() : nullptr;
    };
    CollBox = child("_Box");
    CollCapsule = child("_Capsule");
    CollSphere = child("_Sphere");
    RigidBodies.clear();
    if (Transform* root = RagdollRoot.Get())
        for (engine::Rigidbody* body : root->Owner().GetComponentsInChildren<engine::Rigidbody>(true))
            RigidBodies.emplace_back(body);
    Colliders.clear();
    // Without the layer table there is no Enemy layer to tell the agent's own colliders by.
    if (ObjectLayerMask::Enemy != 0) {
        for (Collider* collider : Owner().GetComponentsInChildren<Collider>(true))
            if (collider->Owner().Layer() == ObjectLayer::Enemy) Colliders.emplace_back(collider);
    }
}

// Brings the agent to a dormant baseline for Awake and for reuse from the pool. Navigation and
// routines stop first, so nothing started in the previous life acts on the state being cleared.
void AgentHuman::ResetAgent() {
    if (engine::NavMeshAgent* nav = m_NavMeshAgent.Get()) nav->SetEnabled(false);
    StopAllRoutines();
    m_GOAPManager->Reset(false);
    BlackBoard.Reset();
    game::WorldState& ws = *m_WorldState;
    ws.Reset();
    // The three values agree with each other: the agent is idle, and its target node is the spot
    // where it already stands.
    ws.SetWSProperty(E_PropKey::Idling, true);
    ws.SetWSProperty(E_PropKey::AtTargetPos, true);
    ws.SetWSProperty(E_PropKey::TargetNode, Position());
    for (E_PropKey key :
         {E_PropKey::KillTarget, E_PropKey::LookingAtTarget, E_PropKey::EnemyLookingAtMe,
          E_PropKey::UseWorldObject, E_PropKey::PlayAnim, E_PropKey::InWeaponRange, E_PropKey::InContestRange,
          E_PropKey::InVomitRange, E_PropKey::InDodge, E_PropKey::WeaponChange, E_PropKey::WeaponLoaded,
          E_PropKey::SeeEnemy, E_PropKey::AheadOfEnemy, E_PropKey::EnemyAheadOfMe, E_PropKey::Teleport})
        ws.SetWSProperty(key, false);
    ws.SetWSProperty(E_PropKey::CoverState, E_CoverState::None);
    ws.SetWSProperty(E_PropKey::BodyPose, E_BodyPose::Stand);
    ws.SetWSProperty(E_PropKey::Event, E_EventTypes::None);
    for (E_PropKey key :
         {E_PropKey::DoSpawnAction, E_PropKey::Patrol, E_PropKey::CriticalInjury, E_PropKey::CheckBait,
          E_PropKey::DestroyObject, E_PropKey::Contest, E_PropKey::Berserk})
        ws.SetWSProperty(key, false);
    // Only this agent's own hit zones: the limb damage of agents still in play stays.
    for (HitZone* zone : Owner().GetComponentsInChildren<HitZone>(true)) zone->Reset();
    m_Memory->Reset();
    // Set after BlackBoard.Reset so that the flag holds whatever that call does; UpdateAgent
    // returns early until Activate.
    BlackBoard.DontUpdate = true;
    ContestEnemy = nullptr;
    // A pooled agent comes back with no sound held.
    SoundLocks.clear();
    FadeoutOverride.enabled = false;
    m_DeathHandled = false;
}

// Adds to ResetAgent what an agent changes in play: its collisions come back on and a zombie
// leaves the first-person layer. The player keeps its own layer.
void AgentHuman::Reset() {
    ResetAgent();
    ToggleCollisions(true, true);
    if (!IsPlayer()) SetFPVLayer(false);
}

// The two flags are separate so that a body can stop shots without stopping the player. With
// (false, true) the box stays active, the capsule, sphere and character controller go off, and the
// colliders stay enabled on the IgnorePlayer layer. With (false, false) everything is off.
void AgentHuman::ToggleCollisions(bool BlockPlayer, bool BlockRaycasts) {
    if (SceneObject* box = CollBox.Get()) box->SetActive(BlockRaycasts);
    if (SceneObject* capsule = CollCapsule.Get()) capsule->SetActive(BlockPlayer);
    if (SceneObject* sphere = CollSphere.Get()) sphere->SetActive(BlockPlayer);
    for (const Ref<Collider>& ref : Colliders) {
        Collider* collider = ref.Get();
        if (collider == nullptr) continue;
        // Either use is enough to keep a collider enabled; the layer set next decides whether it
        // meets the player.
        collider->SetEnabled(BlockPlayer || BlockRaycasts);
        collider->Owner().SetLayer(BlockPlayer ? ObjectLayer::Enemy : ObjectLayer::IgnorePlayer);
    }
    if (engine::CharacterController* controller = m_CharacterController.Get())
        controller->SetEnabled(BlockPlayer);
}

void AgentHuman::ApplyModifications(ModData data) {
    // Comes first because building the configuration replaces the previous one, and the health and
    // damage from the data have to be written over it. They are applied even when the kind is
    // refused.
    const bool configured = CreateEnemyConfig(data.m_Type);
    BlackBoard.BaseSetup.MaxHealth = data.m_Health;
    BlackBoard.Health = data.m_Health;
    BlackBoard.AttackSetup.MeleeAttackDamage = data.m_AttackDamage;
    // A spit does half the damage of a blow: 20 for a blow gives 10 for a spit.
    BlackBoard.AttackSetup.VomitAttackDamage = data.m_AttackDamage * 0.5f;
    // The configuration has just set the kind's speeds; each zombie varies them by one factor.
    if (configured) {
        // One factor for both speeds keeps their ratio. At 0.9, a walk of 2 and a run of 5 become
        // 1.8 and 4.5. After a refused kind the old speeds are still in place, and multiplying
        // them again would let them drift.
        const float factor = Random::Range(0.9f, 1.1f);
        BlackBoard.BaseSetup.MaxWalkSpeed *= factor;
        BlackBoard.BaseSetup.MaxRunSpeed *= factor;
        // A pooled zombie comes back from its death with its eyes off.
        SetEyes(true);
    }
    Mission* mission = Mission::Instance();
    if (GameZoneBase* zone = mission != nullptr ? mission->CurrentGameZone() : nullptr) zone->AddEnemy(*this);
}

// Returns false, with the agent unchanged, when the kind has no name, is not registered or cannot
// be created. Otherwise the old configuration goes before the new one is added, so that the two do
// not act together.
bool AgentHuman::CreateEnemyConfig(E_AgentType agentType) {
    // The kind is checked before anything is taken down: a refused kind leaves the agent as it was.
    const char* name = EnemyConfigName(agentType);
    const ComponentTypeInfo* info = name != nullptr ? ComponentRegistry::FindByName(name) : nullptr;
    if (info == nullptr || !info->CanCreate()) {
        PlatformLog::Error("AgentHuman.CreateEnemyConfig() : UNSUPPORTED Agent Type=" +
                           std::string(NameOf(agentType)) + ", agent=" + Owner().Name() +
                           "; the agent keeps its configuration");
        return false;
    }
    DestroyEnemyConfig();
    m_AgentType = agentType;
    // Holds back the catch-up teleport for the first 10 seconds of the new configuration.
    TeleportTimer = Time::TimeSinceLevelLoad() + kNewConfigTeleportDelay;
    Owner().AddComponent(info->Create());
    // Looked up again because DestroyEnemyConfig cleared the reference and the new component may
    // have brought its own set.
    m_AnimationSet = LiveAnimSet();
    return true;
}

// Takes down what belongs to one zombie kind: animation set, configuration, goals, actions and
// desires. The goal manager is reset before ClearActions deletes the actions that its plan may be
// using.
bool AgentHuman::DestroyEnemyConfig() {
    DestroyComponentsOf(Owner(), "AnimSet");
    m_AnimationSet = nullptr;
    DestroyComponentsOf(Owner(), "EnemyConfig");
    m_GOAPManager->Reset(true);
    ClearActions();
    BlackBoard.Desires.Reset();
    return true;
}

// Wakes a dormant agent. Looks are restored first, then it is placed, its object is switched on
// and navigation starts from the new place. Without a spawn point it still wakes, where it stands.
void AgentHuman::Activate(SpawnPoint* spawn) {
    EnableRagdoll(false);
    if (!IsPlayer()) {
        SetFPVLayer(false);
        ResetAnimations();
        // A pooled zombie comes back from its dissolve: its renderers still hold the fade-out
        // material, which would draw it fully dissolved.
        if (DiffuseMaterial != nullptr) ResetMaterial();
    }
    BlackBoard.DontUpdate = false;
    if (spawn != nullptr) {
        const Transform& point = spawn->GetTransform();
        Vector3 position = point.Position();
        engine::RaycastHit hit;
        // Puts the feet on the ground: a spawn point 0.3 m above the floor gives the floor's
        // height. If the ray finds nothing, the agent takes the spawn point's own position.
        if (engine::Physics::Raycast(position + Vector3::Up() * kSpawnRayLift, -Vector3::Up(), hit,
                                     kSpawnRayLength, kSpawnGroundMask))
            position = hit.point;
        GetTransform().SetPositionAndRotation(position, point.Rotation());
        // The desired facing is set along with the transform; otherwise the agent would turn back
        // to the facing of its earlier life. FireDirection reads Forward() after the rotation has
        // been applied.
        BlackBoard.Desires.Rotation = point.Rotation();
        BlackBoard.Desires.FireDirection = Forward();
    } else {
        PlatformLog::Error("AgentHuman::Activate() ... no spawn point for " + Owner().Name() +
                           "; the agent stays where it is");
    }
    const Vector3 up = GetTransform().Up();
    // Written as a negated test so that a NaN result also gives the warning.
    if (!(Vector3::Dot(up, Vector3::Up()) > 0.f))
        PlatformLog::Warning("Player is probably upside down! " + VectorText(up));
    StepTime = 0.f;
    if (AudioSource* audio = Audio()) audio->SetPitch(1.f);
    Owner().SetActive(true);
    if (engine::NavMeshAgent* nav = m_NavMeshAgent.Get()) {
        // Enabled after the placement and after the object is active, so navigation starts at the
        // spawn position. ResetAgent had switched it off.
        nav->SetEnabled(true);
        nav->SetUpdatePosition(true);
        nav->SetUpdateRotation(false);
        nav->SetObstacleAvoidance(engine::ObstacleAvoidanceType::HighQualityObstacleAvoidance);
    }
    if (SceneObject* shadow = ShadowPlane()) shadow->SetActiveRecursively(true);
    ContestEnemy = nullptr;
    // Matches the present health, so the next LateUpdate does not report the refill of a reused
    // agent as healing.
    PrevHealth = BlackBoard.Health;
    KillExperience = GameplayData::Instance().XpPerZombie();
    // Told last, when the agent is placed, active and ready.
    if (spawn != nullptr) spawn->OnSpawn();
}

void AgentHuman::Deactivate() {
    // A zombie going back to the pool lets go of its barricade's attack point.
    BlackBoard.SetImportantObject(nullptr);
    EnableRagdoll(false);
    Reset();
}

void AgentHuman::Start() {
    // Registers an empty receiver once; a handler id of 0 means that none has been added yet.
    if (m_OwnHandler.id == 0) m_OwnHandler = BlackBoard.AddActionReceiver([](AgentAction*) {});
}

void AgentHuman::OnDestroy() {
    BlackBoard.Reset();
}

SceneObject* AgentHuman::ShadowPlane() const {
    const CharacterShadow* shadow = Owner().GetComponent<CharacterShadow>();
    return shadow != nullptr ? shadow->ShadowPlane() : nullptr;
}

// Sets marked for destruction are skipped because, after a change of kind, the old one can still
// be listed beside its replacement.
game::AnimSet* AgentHuman::LiveAnimSet() const {
    // Walks the components in place: this runs every frame for agents whose set was swapped.
    for (const std::unique_ptr<Component>& component : Owner().Components())
        if (auto* set = dynamic_cast<game::AnimSet*>(component.get()); set != nullptr && !set->IsDestroyRequested())
            return set;
    return nullptr;
}

game::AnimComponent* AgentHuman::AnimComponent() const {
    if (game::AnimComponent* anim = m_AnimComponent.Get()) return anim;
    return Owner().GetComponent<game::AnimComponent>();  // added after the agent
}

// Uses the cached set while it is live and searches again once it is gone or marked. The cache is
// written from a const method, so a plain read may update it.
game::AnimSet* AgentHuman::AnimSet() const {
    if (game::AnimSet* set = m_AnimationSet.Get(); set != nullptr && !set->IsDestroyRequested()) return set;
    game::AnimSet* live = LiveAnimSet();
    m_AnimationSet = live;
    return live;
}

// Leaves the request in the desires and raises PlayAnim in the world state for the planner; the
// clip is not started here. Returns the clip's length, or 0 if the name is empty or no such clip
// exists. With an unknown name the request is still left in place.
float AgentHuman::PlayAnim(const std::string& animName, E_TriState invulnerable) {
    if (animName.empty()) return 0.f;
    BlackBoard.Desires.Animation = animName;
    BlackBoard.Desires.Invulnerable = invulnerable;
    m_WorldState->SetWSProperty(E_PropKey::PlayAnim, true);
    const Animation* animation = GetAnimation();
    const engine::AnimationState* state = animation != nullptr ? animation->State(animName) : nullptr;
    return state != nullptr ? state->Length() : 0.f;
}

void AgentHuman::Teleport(const Vector3& position, const Quaternion& rotation) {
    engine::NavMeshAgent* nav = m_NavMeshAgent.Get();
    if (nav != nullptr) {
        // The path is dropped and navigation switched off before the jump, so the old path cannot
        // pull the agent back.
        nav->SetIsStopped(true);
        nav->ResetPath();
        nav->SetEnabled(false);
    }
    GetTransform().SetPositionAndRotation(position, rotation);
    m_GOAPManager->Reset(false);
    BlackBoard.MoveDir = Vector3::Zero();
    // Forward() already gives the new facing here, as the transform was set above.
    BlackBoard.FireDir = Forward();
    BlackBoard.Desires.Reset();
    BlackBoard.Desires.Rotation = rotation;
    BlackBoard.Desires.FireDirection = rotation * Vector3::Forward();
    if (game::AnimComponent* anim = AnimComponent()) anim->OnTeleport();
    if (nav != nullptr) nav->SetEnabled(true);
}

// Besides moving the agent, this overload ends what it was doing: trigger, busy action, dangerous
// enemy and invulnerability are cleared and it reacts to hits again. It changes single desires,
// where the other overload resets them all.
void AgentHuman::Teleport(const Transform& destination) {
    engine::NavMeshAgent* nav = m_NavMeshAgent.Get();
    if (nav != nullptr) nav->SetEnabled(false);
    m_GOAPManager->Reset(false);
    const Quaternion rotation = destination.Rotation();
    BlackBoard.Desires.Rotation = rotation;
    BlackBoard.Desires.FireDirection = rotation * Vector3::Forward();
    BlackBoard.Desires.WeaponTriggerOn = false;
    BlackBoard.MoveDir = Vector3::Zero();
    BlackBoard.FireDir = Forward();
    BlackBoard.BusyAction = false;
    BlackBoard.DangerousEnemy = nullptr;
    BlackBoard.Invulnerable = false;
    BlackBoard.ReactOnHits = true;
    if (nav != nullptr) nav->SetEnabled(true);
    if (game::AnimComponent* anim = AnimComponent()) anim->OnTeleport();
    GetTransform().SetPositionAndRotation(destination.Position(), rotation);
}

// Brings a zombie that has fallen far behind closer to its target, out of the target's view. It
// runs from LateUpdate, and the timer spaces out the attempts.
void AgentHuman::TryCatchUpTeleport() {
    const float now = Time::TimeSinceLevelLoad();
    AgentHuman* target = BlackBoard.VisibleTarget.Get();
    if (TeleportTimer > now || target == nullptr || !(BlackBoard.DistanceToTarget > kTeleportDistance) ||
        BlackBoard.ActionPointOn)
        return;
    const Vector3 targetForward = target->Forward();
    // DirToTarget points from the agent to the target, so its negative points back at the agent.
    // An angle of 90 degrees or less means the agent is in front of the target and its
    // disappearance could be seen.
    if (Vector3::Angle(targetForward, -BlackBoard.DirToTarget) <= 90.f) {
        TeleportTimer = now + kTeleportRetryFacing;
        return;
    }
    // The point short of the target along the path the agent follows. The sample's result only
    // says whether it stopped before that distance (at the path's end), which still gives a point.
    engine::NavMeshAgent* nav = m_NavMeshAgent.Get();
    // Stays without a hit when there is no usable path, which leads to the short retry at the end.
    engine::NavMeshHit hit;
    if (nav != nullptr && nav->Enabled() && nav->HasPath()) {
        nav->SamplePathPosition(engine::NavMesh::AllAreas, BlackBoard.DistanceToTarget - kTeleportShortOfTarget, hit);
        hit.hit = true;
    }
    // The landing point is tested as well: above 90 degrees it lies behind the target. A point
    // straight behind gives 180 and is accepted, one at 60 is not.
    if (hit.hit && Vector3::Angle(targetForward, hit.position - target->Position()) > 90.f) {
        Teleport(hit.position, GetTransform().Rotation());
        TeleportTimer = now + kTeleportRetryBehind;
        return;
    }
    TeleportTimer = now + kTeleportRetryInView;
}

// Pushes loose bodies that the controller walks into. Kinematic bodies are left alone, as they do
// not move by velocity.
void AgentHuman::OnControllerColliderHit(const engine::ControllerColliderHit& hit) {
    engine::Rigidbody* body = hit.GetRigidbody();
    if (body == nullptr || body->IsKinematic()) return;
    Vector3 direction;
    // When the move is mostly downwards, such as standing on a body, its flat part says little
    // about direction, so the facing is used.
    if (hit.moveDirection.y < kPushSteepDown) {
        const engine::CharacterController* controller = hit.controller.Get();
        direction = controller != nullptr ? controller->GetTransform().Forward() : Forward();
    } else {
        direction = {hit.moveDirection.x, 0.f, hit.moveDirection.z};
    }
    // A straight-up or straight-down move flattens to nothing: no push rather than a push along
    // a direction that does not exist.
    if (direction.Magnitude() < kPushMinLength) return;
    // Normalising makes the push equally strong at any slope: (0.6, -0.5, 0) flattens to (0.6, 0,
    // 0) and pushes along (1, 0, 0). The velocity is set, not added to, so repeated contacts do
    // not build up speed.
    body->SetVelocity(direction.Normalized() * RigidBodyPushingForce);
}

void AgentHuman::LateUpdate() {
    // Compared once a frame, so several hits are reported as one sum: 100 down to 70 gives -30. It
    // comes before the alive check so that the change that kills is reported too.
    const float change = BlackBoard.Health - PrevHealth;
    if (change != 0.f) OnHealthChanged.Invoke(*this, change);
    PrevHealth = BlackBoard.Health;
    if (!IsAlive()) return;

    UpdateStepSounds();
    BlackBoard.IdleTimer += Time::DeltaTime();
    const float now = Time::TimeSinceLevelLoad();
    if (TimeToUpdateAgent < now) {
        UpdateAgent();
        // The player leaves before the timer is moved on, so it is due again in the next frame,
        // while zombies wait AgentUpdateTime.
        if (IsPlayer()) return;
        TimeToUpdateAgent = now + AgentUpdateTime;
    }
    if (IsPlayer()) return;

    // A zombie's voice follows slow motion, down to half pitch.
    if (AudioSource* audio = Audio()) {
        const float scale = Time::TimeScale();
        // A time scale of 0.7 gives pitch 0.7, 0.3 gives 0.5, and 1 or more gives 1. With no time
        // passing, as in a pause, the pitch is left alone.
        const float target = scale < 1.f ? std::max(scale, 0.5f) : 1.f;
        if (Time::DeltaTime() > 0.f && audio->Pitch() != target) audio->SetPitch(target);
    }
    TryCatchUpTeleport();
}

// One step of thinking. The blackboard is refreshed before the goals read it, and PostUpdate
// closes the step after memory has been updated.
void AgentHuman::UpdateAgent() {
    if (BlackBoard.DontUpdate) return;
    BlackBoard.Update();
    // A busy action freezes the choice of goals, while memory and the blackboard keep running.
    if (!BlackBoard.BusyAction) {
        m_GOAPManager->UpdateCurrentGoal();
        m_GOAPManager->ManageGoals();
    }
    m_Memory->Update();
    BlackBoard.PostUpdate();
    // Read after the goals were managed, so Idling matches the goal that is current now.
    m_WorldState->SetWSProperty(E_PropKey::Idling, m_GOAPManager->CurrentGoal() == nullptr);
}

GOAPGoal* AgentHuman::AddGOAPGoal(E_GOAPGoals type) {
    return m_GOAPManager->AddGoal(type);
}

GOAPAction* AgentHuman::AddGOAPAction(E_GOAPAction type) {
    // Contest is refused in both overloads, so its slot in m_Actions stays empty.
    if (type == E_GOAPAction::Contest) return nullptr;
    return AddGOAPAction(GOAPActionFactory::Create(type, this));
}

// Takes ownership and files the action by its type. A second action of the same type deletes the
// first, so pointers to the earlier one must not be kept. Null, Contest or a type outside the
// table returns null.
GOAPAction* AgentHuman::AddGOAPAction(std::unique_ptr<GOAPAction> action) {
    if (action == nullptr || action->Type == E_GOAPAction::Contest) return nullptr;
    const auto index = static_cast<size_t>(action->Type);
    if (index >= m_Actions.size()) return nullptr;
    m_Actions[index] = std::move(action);
    return m_Actions[index].get();
}

void AgentHuman::InitializeGOAP() {
    m_GOAPManager->Initialize();
}

int AgentHuman::GetNumberOfActions() const {
    return static_cast<int>(std::count_if(m_Actions.begin(), m_Actions.end(),
                                          [](const std::unique_ptr<GOAPAction>& action) { return action != nullptr; }));
}

// Empties the slots but keeps the table, so GetAction returns null afterwards; pointers obtained
// earlier are no longer valid.
void AgentHuman::ClearActions() {
    for (std::unique_ptr<GOAPAction>& action : m_Actions) action.reset();
}

GOAPGoal* AgentHuman::GetGOAPGoal(E_GOAPGoals goal) const {
    return m_GOAPManager->GetGoal(goal);
}

GOAPPlan* AgentHuman::GetGOAPPlan() const {
    return m_GOAPManager->GetPlan();
}

GOAPAction* AgentHuman::GetAction(E_GOAPAction type) const {
    const auto index = static_cast<size_t>(type);
    return index < m_Actions.size() ? m_Actions[index].get() : nullptr;
}

Vector3 AgentHuman::ChestPosition() const {
    // Measured along the agent's own up axis, so the point follows a tilted body.
    return Position() + GetTransform().Up() * 1.5f;
}

// A pooled agent with its object switched off does not count as alive, whatever its health.
bool AgentHuman::IsAlive() const {
    return BlackBoard.Health > 0.f && Owner().ActiveSelf();
}

bool AgentHuman::IsInvulnerable() const {
    // Two sources are combined: the lasting damage setup and the blackboard's flag, which a
    // teleport to a transform clears.
    return BlackBoard.DamageSetup.Invulnerable || BlackBoard.Invulnerable;
}

bool AgentHuman::IsVisible() const {
    const engine::SkinnedMeshRenderer* renderer = m_Renderer.Get();
    return renderer != nullptr && renderer->IsVisible();
}

bool AgentHuman::IsFriend(const AgentHuman* other) const {
    if (other == nullptr) return false;
    // There are two sides, the player and everyone else, so any two zombies are friends.
    return IsPlayer() == other->IsPlayer();
}

// Needs both the flag and an enemy that still exists, so a contest whose enemy was destroyed no
// longer counts.
bool AgentHuman::IsInContest() const {
    const WorldStateProp* contest = m_WorldState->GetWSProperty(E_PropKey::Contest);
    return contest != nullptr && contest->GetBool() && !ContestEnemy.IsNull();
}

// Checks whether this agent may grab `enemy`; the first failed condition decides. Both sides
// matter: this one must stand, be in range and have no important object, while the enemy must be
// free, past its waiting time and not already in a contest.
bool AgentHuman::CanDoContest(AgentHuman* enemy, bool checkMyself) const {
    const WorldStateProp* pose = m_WorldState->GetWSProperty(E_PropKey::BodyPose);
    if (pose == nullptr || pose->GetBodyPose() != E_BodyPose::Stand) return false;
    // Big heads make the zombies' heads too large to grab the player by.
    if (const Game* game = Game::Instance()) {
        const std::vector<PPIItemData>& items = game->PlayerPersistentInfo().EquipList.Items;
        if (std::any_of(items.begin(), items.end(), [](const PPIItemData& item) { return item.ID == E_ItemID::BigHeads; }))
            return false;
    }
    if (enemy == nullptr) return false;
    if (enemy->BlackBoard.BusyAction) return false;
    if (Time::TimeSinceLevelLoad() < enemy->BlackBoard.ContestAllowNextTime) return false;
    const WorldStateProp* range = m_WorldState->GetWSProperty(E_PropKey::InContestRange);
    if (range == nullptr || !range->GetBool()) return false;
    if (BlackBoard.ImportantObject() != nullptr) return false;
    // The caller can leave out the agent's own contest, for instance to ask again while already
    // holding one.
    if (checkMyself && IsInContest()) return false;
    return !enemy->IsInContest();
}

// Uses the eye node when there is one, otherwise a point 1.7 m along the agent's up axis.
Vector3 AgentHuman::EyePosition() const {
    constexpr float kEyeHeight = 1.7f;  // metres, without an eye node
    if (const Transform* eye = TransformEye.Get()) return eye->Position();
    return Position() + GetTransform().Up() * kEyeHeight;
}

Vector3 AgentHuman::TargetPosition() const {
    if (const Transform* target = TransformTarget.Get()) return target->Position();
    return ChestPosition();
}

float AgentHuman::MaxRunSpeed() const {
    // Modifiers are applied to the base speed at each call, so the stored value stays unchanged
    // and effects do not pile up in it.
    return ModifierSpeed.Invoke(BlackBoard.BaseSetup.MaxRunSpeed);
}

float AgentHuman::MaxWalkSpeed() const {
    return ModifierSpeed.Invoke(BlackBoard.BaseSetup.MaxWalkSpeed);
}

void AgentHuman::AddFactToMemory(std::unique_ptr<Fact> fact) {
    if (fact == nullptr) return;
    const E_EventTypes type = fact->Type();
    // The type and this pointer are taken before the move, which leaves `fact` empty. The memory
    // has to keep the fact alive until UpdateCombatSetting has read it.
    const Fact* held = fact.get();
    m_Memory->AddFact(std::move(fact));
    BlackBoard.UpdateCombatSetting(*held);
    // Written last, so the planner sees the event once memory and the blackboard know of it.
    m_WorldState->SetWSProperty(E_PropKey::Event, type);
}

void AgentHuman::AddFactToMemory(E_EventTypes eventType, AgentHuman* agent, float lifetime, float delay) {
    std::unique_ptr<Fact> fact = FactsFactory::Create(eventType);
    fact->SetAgent(agent);
    fact->Delay = delay;
    fact->LiveTime = lifetime;
    // The agent's position is copied now and does not follow it later; without an agent the fact
    // is placed at the origin.
    fact->SetPosition(agent != nullptr ? agent->Position() : Vector3::Zero());
    AddFactToMemory(std::move(fact));
}

// Sets both things that IsInContest looks for, on this agent alone; the other side needs its own
// call. StopContest undoes both.
bool AgentHuman::StartContest(AgentHuman* starter) {
    ContestEnemy = starter;
    m_WorldState->SetWSProperty(E_PropKey::Contest, true);
    return true;
}

bool AgentHuman::StopContest(AgentHuman* /*starter*/) {
    ContestEnemy = nullptr;
    m_WorldState->SetWSProperty(E_PropKey::Contest, false);
    return true;
}

engine::CharacterController* AgentHuman::CharacterController() const {
    return m_CharacterController.Get();
}

engine::NavMeshAgent* AgentHuman::NavMeshAgent() const {
    return m_NavMeshAgent.Get();
}

engine::SkinnedMeshRenderer* AgentHuman::Renderer() const {
    return m_Renderer.Get();
}

}  // namespace game

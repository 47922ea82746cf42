/*
 * Turns hits on a zombie's zones into lost body parts and drives its mood, its voice and its
 * walkable areas between activation and deactivation. A hit names a part, is tested against the
 * health it would leave and the zone's destruction shares, sets that part's modifier, and only
 * then goes to the agent to be applied. The modifiers reach the skeleton in LateUpdate, while the
 * crawl after a lost leg runs as a routine on the agent. Agent actions come in through a
 * blackboard receiver that Start adds and OnDestroy removes. The speech timer is static, so one
 * zombie's shout can hold back the voices of the others.
 */
#include "game/ai/ComponentEnemy.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/nav/NavMeshAgent.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/ai/E_BodyPose.h"
#include "game/ai/E_CoverState.h"
#include "game/ai/SpawnPoint.h"
#include "game/ai/SpawnPointEnemy.h"
#include "game/characters/AgentActionDeath.h"
#include "game/characters/AgentActionInjury.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/AnimSet.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"
#include "game/combat/BladesChopperDamage.h"
#include "game/combat/HitZoneEffects.h"
#include "game/combat/MeleeDamageData.h"
#include "game/combat/Projectile.h"
#include "game/core/Game.h"
#include "game/core/GameZoneBase.h"
#include "game/core/Mission.h"
#include "game/effects/BloodFXManager.h"
#include "game/foundation/SceneObjectUtils.h"
#include "game/playerdata/PPIEquipList.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace game {
namespace {

// The quoted names are the keys that level data uses for these members. Renaming a member is free,
// but changing a string cuts existing data off from it.
const auto s_sounds = RecordType<ComponentEnemy::SoundInfo>("ComponentEnemy.SoundInfo")
                          .Field("SeeEnemy", &ComponentEnemy::SoundInfo::SeeEnemy)
                          .Field("Idles", &ComponentEnemy::SoundInfo::Idles)
                          .Field("Attacks", &ComponentEnemy::SoundInfo::Attacks)
                          .Field("Spits", &ComponentEnemy::SoundInfo::Spits)
                          .Field("ContestStart", &ComponentEnemy::SoundInfo::ContestStart)
                          .Field("ContestWon", &ComponentEnemy::SoundInfo::ContestWon)
                          .Field("ContestLost", &ComponentEnemy::SoundInfo::ContestLost);

const auto s_beat = RecordType<ComponentEnemy::BeatDef>("ComponentEnemy.BeatDef")
                        .Field("BeatStart", &ComponentEnemy::BeatDef::BeatStart)
                        .Field("BeatLength", &ComponentEnemy::BeatDef::BeatLength);

const auto s_rhythm = RecordType<ComponentEnemy::RhythmDef>("ComponentEnemy.RhythmDef")
                          .Field("Pattern", &ComponentEnemy::RhythmDef::Pattern)
                          .Field("SpeechLoop", &ComponentEnemy::RhythmDef::SpeechLoop)
                          .Field("Beats", &ComponentEnemy::RhythmDef::Beats);

// Activate and Deactivate are registered by name so that they can be invoked through the type data
// as well as by direct calls.
const auto s_type = ComponentType<ComponentEnemy>("ComponentEnemy")
                        .Field("CanDoContest", &ComponentEnemy::CanDoContest)
                        .Field("SoundSetup", &ComponentEnemy::SoundSetup)
                        .Field("ContestRhythm", &ComponentEnemy::ContestRhythm)
                        .Method("Activate", &ComponentEnemy::Activate)
                        .Method("Deactivate", &ComponentEnemy::Deactivate);

// Both values lie outside the 0.5 to 1.5 band below, so UpdateDecapitatedLimbs keeps rewriting
// them. Only 0.01 also falls outside the 0.3 to 2.1 band that IsLimbDecapitated tests. A changed
// value has to stay on the right side of both bands.
constexpr float kLostModifier = 0.01f;
constexpr float kBigHeadModifier = 2.f;
// Modifiers between these leave the bone to its animation.
constexpr float kScaleBelow = 0.5f;
constexpr float kScaleAbove = 1.5f;
constexpr int kLimbsKept = 3;  // with this many arms and legs lost, the last one goes only with the kill

// Blood on the player's screen when a part comes off near the zombie's target: metres, splashes.
constexpr float kHeadSplashRange = 3.f;
constexpr uint32_t kHeadSplashes = 4;
constexpr float kBodySplashRange = 4.5f;
constexpr uint32_t kBodySplashes = 8;
constexpr float kLimbSplashRange = 2.5f;
constexpr uint32_t kLimbSplashes = 2;

// The pack hears of an injury or a death this far (metres) and remembers it this long (seconds).
constexpr float kPackAlarmRadius = 30.f;
constexpr float kPackAlarmLifetime = 3.f;

// The stand-to-crawl clip hands over to the crawl this long (seconds) before its end.
constexpr float kCrawlBlend = 0.2f;

// Voice: seconds of silence after a contest's start and end, the chance (out of 100, 0..24) of a
// shout at each check while the enemy is seen and the silence after it, and the idle loop.
constexpr float kContestStartPause = 0.1f;
constexpr float kContestEndPause = 0.2f;
constexpr int kSeeEnemyChance = 24;
constexpr float kSeeEnemySilenceMin = 10.f;
constexpr float kSeeEnemySilenceMax = 15.f;
constexpr float kIdleLoopTime = 1000.f;
constexpr float kIdleFade = 0.1f;

// The index runs from 0 to size - 1, which relies on the integer Random::Range leaving out its
// upper bound. An empty list gives null, so callers must cope with a missing clip.
std::shared_ptr<AudioClip> PickClip(const std::vector<std::shared_ptr<AudioClip>>& clips) {
    if (clips.empty()) return nullptr;
    return clips[static_cast<size_t>(Random::Range(0, static_cast<int>(clips.size())))];
}

// Either source is enough: the item in the saved equip list, or the power-up active on the player.
// The answer is read only in LimbManager::Init, so a power-up that starts later changes a zombie's
// head at its next Init, not at once.
bool PlayerHasBigHeads() {
    if (const Game* game = Game::Instance()) {
        const std::vector<PPIItemData>& items = game->PlayerPersistentInfo().EquipList.Items;
        if (std::any_of(items.begin(), items.end(),
                        [](const PPIItemData& item) { return item.ID == E_ItemID::BigHeads; }))
            return true;
    }
    const ComponentPlayer* player = Player::Instance();
    return player != nullptr && player->GetActivePowerup() == E_ItemID::BigHeads;
}

// A property that is missing from the world state reads as false.
bool WSBool(const AgentHuman& agent, E_PropKey key) {
    const WorldStateProp* prop = agent.WorldState().GetWSProperty(key);
    return prop != nullptr && prop->GetBool();
}

// Stand -> StandToCrawl (the clip) -> Crawl. Runs on the agent, so the agent's reset stops it.
Routine CrawlRoutine(AgentHuman* agent, std::string animName) {
    // The pose changes only after this wait, so the rest of the blow that cost the leg is handled
    // with the zombie still standing.
    co_await engine::NextFrame();
    agent->WorldState().SetWSProperty(E_PropKey::BodyPose, E_BodyPose::StandToCrawl);
    const float length = agent->PlayAnim(animName, E_TriState::False);
    // A clip of 1.5 s is waited on for 1.3 s, and the crawl then takes over during its last 0.2 s.
    co_await engine::WaitSeconds(length - kCrawlBlend);
    // Reset before the pose turns to Crawl, so code that reacts to the new pose does not read a
    // time left from earlier.
    agent->BlackBoard.CrawlTime = 0.f;
    agent->WorldState().SetWSProperty(E_PropKey::BodyPose, E_BodyPose::Crawl);
}

}  // namespace

// ----- SoundInfo -----

std::shared_ptr<AudioClip> ComponentEnemy::SoundInfo::SpitSound() const {
    return PickClip(Spits);
}

std::shared_ptr<AudioClip> ComponentEnemy::SoundInfo::AttackSound() const {
    return PickClip(Attacks);
}

std::shared_ptr<AudioClip> ComponentEnemy::SoundInfo::SeeEnemySound() const {
    return PickClip(SeeEnemy);
}

std::shared_ptr<AudioClip> ComponentEnemy::SoundInfo::IdleSound() const {
    return PickClip(Idles);
}

// ----- LimbManager -----

int ComponentEnemy::LimbManager::BoneInfo::FindBone(std::string_view boneName,
                                                    const std::vector<Ref<Transform>>& bones) {
    // Null entries are skipped but still counted, so the result stays a valid position in the
    // renderer's own list.
    for (size_t i = 0; i < bones.size(); ++i) {
        const Transform* bone = bones[i].Get();
        if (bone != nullptr && bone->Owner().Name() == boneName) return static_cast<int>(i);
    }
    return -1;
}

// The index was found in Init, while the list is whatever the caller passes now, hence the check
// against its current size. The negative test must come first: -1 cast to size_t would be a huge
// number.
void ComponentEnemy::LimbManager::BoneInfo::ApplyModifier(const std::vector<Ref<Transform>>& bones) const {
    if (index < 0 || static_cast<size_t>(index) >= bones.size()) return;
    if (Transform* bone = bones[static_cast<size_t>(index)].Get())
        bone->SetLocalScale({modifier, modifier, modifier});
}

// as_const selects the const overload; without it this method would call itself without end.
// Casting the const away is legal because the object is not const here.
ComponentEnemy::LimbManager::BoneInfo* ComponentEnemy::LimbManager::Part(E_BodyPart limbID) {
    return const_cast<BoneInfo*>(std::as_const(*this).Part(limbID));
}

// The body has no bone of its own and falls to the null default. DecapitateLimbs dereferences the
// result only for the four arm and leg values, and IsScaled tests it.
const ComponentEnemy::LimbManager::BoneInfo* ComponentEnemy::LimbManager::Part(E_BodyPart limbID) const {
    switch (limbID) {
        case E_BodyPart::Head:
            return &head;
        case E_BodyPart::LeftArm:
            return &lArm;
        case E_BodyPart::RightArm:
            return &rArm;
        case E_BodyPart::LeftLeg:
            return &lLeg;
        case E_BodyPart::RightLeg:
            return &rLeg;
        default:
            return nullptr;
    }
}

void ComponentEnemy::LimbManager::Init(AgentHuman* owner) {
    if (owner == nullptr) return;
    engine::SkinnedMeshRenderer* renderer = owner->Renderer();
    // Undoes the hiding that DecapitateLimbs does when the whole body is destroyed in an earlier
    // life.
    if (renderer != nullptr && !renderer->Enabled()) owner->ShowModel(true);
    LimbsDecapitated = 0;
    // Stands in when there is no renderer: each index then becomes -1 and ApplyModifier does
    // nothing.
    static const std::vector<Ref<Transform>> kNoBones;
    const std::vector<Ref<Transform>>& bones = renderer != nullptr ? renderer->Bones() : kNoBones;
    // Scaling a bone carries down to the bones parented under it. The legs are cut at the calf, so
    // a leg lost through a thigh hit still keeps its thigh.
    const std::array<std::pair<BoneInfo*, std::string_view>, 5> parts{
        {{&head, "Head"}, {&lArm, "Larm"}, {&rArm, "Rarm"}, {&lLeg, "Lcalf"}, {&rLeg, "Rcalf"}}};
    for (const auto& [part, name] : parts) {
        part->index = BoneInfo::FindBone(name, bones);
        part->modifier = 1.f;
    }
    // Has to stand between the loop that resets each modifier to 1 and the one that writes the
    // scales, or the big head would be lost or would not show at once.
    if (PlayerHasBigHeads()) head.modifier = kBigHeadModifier;
    // Every found bone gets its scale now, whatever its modifier: a pooled zombie may come back
    // from a life in which it lost them.
    for (const auto& [part, name] : parts) part->ApplyModifier(bones);
}

// Changes only the modifiers, not the bones, and adds only arms and legs to LimbsDecapitated. That
// count feeds the last-limb rule in BodyPartDestroyed, so the head and the body must stay out of
// it.
bool ComponentEnemy::LimbManager::DecapitateLimbs(AgentHuman* owner, E_BodyPart bodyPart, bool willDie) {
    switch (bodyPart) {
        case E_BodyPart::Body:
            if (owner != nullptr) owner->ShowModel(false);
            return true;
        case E_BodyPart::Head:
            head.modifier = kLostModifier;
            return true;
        case E_BodyPart::LeftArm:
        case E_BodyPart::RightArm:
            Part(bodyPart)->modifier = kLostModifier;
            ++LimbsDecapitated;
            return true;
        case E_BodyPart::LeftLeg:
        case E_BodyPart::RightLeg:
            Part(bodyPart)->modifier = kLostModifier;
            if (!willDie)
                StartCrawl(owner, bodyPart == E_BodyPart::LeftLeg ? E_MotionSide::Left : E_MotionSide::Right);
            ++LimbsDecapitated;
            return true;
        default:
            return false;
    }
}

// The body has no entry in Part, so the answer for it is false even after its destruction has
// hidden the model. Both comparisons are strict: a modifier exactly on a limit does not count.
bool ComponentEnemy::LimbManager::IsScaled(E_BodyPart limbID, float scale, float threshold) const {
    const BoneInfo* part = Part(limbID);
    if (part == nullptr) return false;
    return part->modifier > scale + threshold || part->modifier < scale - threshold;
}

void ComponentEnemy::LimbManager::StartCrawl(AgentHuman* owner, E_MotionSide side) {
    if (owner == nullptr) return;
    const WorldStateProp* pose = owner->WorldState().GetWSProperty(E_PropKey::BodyPose);
    // Once the pose has left Stand, losing the other leg does not start the transition again. A
    // missing pose property also means no crawl.
    if (pose == nullptr || pose->GetBodyPose() != E_BodyPose::Stand) return;
    if (engine::NavMeshAgent* nav = owner->NavMeshAgent()) nav->SetAutoTraverseOffMeshLink(true);
    game::AnimSet* animSet = owner->AnimSet();
    std::string animName = animSet != nullptr ? animSet->GetStandToCrawlAnim(side) : std::string();
    // CrawlRoutine takes the name by value, so the coroutine frame keeps its own copy. A reference
    // parameter would dangle as soon as this function returned and the routine resumed.
    owner->StartRoutine(CrawlRoutine(owner, animName), animName);
}

// This is where a loss set by DecapitateLimbs first reaches the skeleton. It repeats each frame
// because the animation may write the bone scales again, and it must run after the animation to
// have the last word.
void ComponentEnemy::LimbManager::UpdateDecapitatedLimbs(AgentHuman* owner) {
    const engine::SkinnedMeshRenderer* renderer = owner != nullptr ? owner->Renderer() : nullptr;
    if (renderer == nullptr) return;
    for (const BoneInfo* part : {&head, &lArm, &rArm, &lLeg, &rLeg})
        if (part->modifier < kScaleBelow || part->modifier > kScaleAbove)
            part->ApplyModifier(renderer->Bones());
}

// ----- Component -----

void ComponentEnemy::Awake() {
    // Kept as a Ref and read again with Get() where it is needed; a null result is treated as no
    // agent.
    m_Owner = Owner().GetComponent<AgentHuman>();
}

void ComponentEnemy::Start() {
    AgentHuman* owner = m_Owner.Get();
    if (owner == nullptr) {
        PlatformLog::Error("ComponentEnemy::Start() ... no AgentHuman on '" +
                           SceneObjectUtils::GetFullName(&Owner()) + "'; the zombie takes no hits");
        return;
    }
    owner->BlackBoard.IsPlayer = false;
    // An id of 0 means not subscribed, which keeps a second Start from adding the receiver twice.
    // The lambda captures this, so the subscription must not outlive the component.
    if (m_Handler.id == 0)
        m_Handler = owner->BlackBoard.AddActionReceiver([this](AgentAction* a) { HandleAction(a); });
    InitContestButtons();
    // Activate does this too; doing it here gives bone indices to a zombie that has not been
    // activated.
    LimbMgr.Init(owner);
}

// The receiver goes before the component does, otherwise the blackboard would call into a
// destroyed object. A cleared token marks it as unsubscribed.
void ComponentEnemy::OnDestroy() {
    if (AgentHuman* owner = m_Owner.Get(); owner != nullptr && m_Handler.id != 0)
        owner->BlackBoard.RemoveActionReceiver(m_Handler);
    m_Handler = {};
    DestroyHitParticle();
}

// The next name is built from the number found so far, so the anchors must be numbered from 0
// without a gap: with ContestHit0, ContestHit1 and ContestHit3 present, only the first two are
// kept. Clearing first allows the search to be repeated.
void ComponentEnemy::InitContestButtons() {
    ContestHit.clear();
    for (;;) {
        const std::string name = "ContestHit" + std::to_string(ContestHit.size());
        Transform* found = SceneObjectUtils::FindChildByName(&GetTransform(), name);
        if (found == nullptr) break;
        ContestHit.emplace_back(&found->Owner());
    }
}

void ComponentEnemy::Activate(SpawnPoint* spawn) {
    AgentHuman* owner = m_Owner.Get();
    LimbMgr.Init(owner);
    // The timer is static and survives a level change, while the time it is compared with counts
    // from the level's load. A value of 300 left from a long level would otherwise keep zombies
    // silent for the first 300 seconds of the next.
    DontSpeakTimer = 0.f;
    if (owner == nullptr) return;
    BlackBoard& blackBoard = owner->BlackBoard;
    blackBoard.SpawnPointEnemy = dynamic_cast<SpawnPointEnemy*>(spawn);
    blackBoard.SightRange = blackBoard.BaseSetup.SightRangeInCombat;
    blackBoard.SightFov = blackBoard.BaseSetup.SightFovInCombat;
    if (engine::NavMeshAgent* nav = owner->NavMeshAgent()) {
        // A second "Activate" without a "Deactivate" between keeps the mask of the first.
        if (!m_HasActivationMask) {
            // Taken before the spawn-only bit is cleared. Saving it again on a repeated activation
            // would store the reduced mask, and Deactivate would then restore that one.
            m_ActivationAreaMask = nav->AreaMask();
            m_HasActivationMask = true;
        }
        // The new mask is computed from the saved one, not from the agent's current one, so
        // repeating it changes nothing. With layer 5 and a saved mask of 63, bit 32 is cleared and
        // 31 remains. A negative layer means the name is unknown and leaves the mask alone; the &
        // 31 keeps the shift within the width of the integer.
        const int layer = ProjectSettings::NameToLayer("WalkOnlyWhenSpawn");
        if (layer >= 0)
            nav->SetAreaMask(m_ActivationAreaMask &
                             ~static_cast<int>(1u << (static_cast<uint32_t>(layer) & 31u)));
        // Takes back what StartCrawl switched on if the zombie crawled in an earlier life.
        nav->SetAutoTraverseOffMeshLink(false);
    }
}

void ComponentEnemy::Deactivate() {
    if (AgentHuman* owner = m_Owner.Get()) {
        owner->BlackBoard.SetImportantObject(nullptr);
        if (engine::NavMeshAgent* nav = owner->NavMeshAgent(); nav != nullptr && m_HasActivationMask)
            nav->SetAreaMask(m_ActivationAreaMask);
    }
    // Cleared even without an agent, so the next Activate saves a fresh mask.
    m_HasActivationMask = false;
    DestroyHitParticle();
}

void ComponentEnemy::Update() {
    if (AgentHuman* owner = m_Owner.Get()) owner->BlackBoard.Desires.FireDirection = owner->Forward();
}

void ComponentEnemy::LateUpdate() {
    UpdateCombatSetting();
    UpdateSpeech();
    LimbMgr.UpdateDecapitatedLimbs(m_Owner.Get());
}

// ----- Hits -----

E_BodyPart ComponentEnemy::GetBodyPart(const HitZone* zone) {
    // Names are compared exactly, including case. Each limb has two zone names, and a hit on
    // either one costs the same part.
    if (zone == nullptr) return E_BodyPart::Body;
    const std::string& name = zone->Owner().Name();
    if (name == "Head") return E_BodyPart::Head;
    if (name == "Lforearm" || name == "Larm") return E_BodyPart::LeftArm;
    if (name == "Rforearm" || name == "Rarm") return E_BodyPart::RightArm;
    if (name == "Lthigh" || name == "Lcalf") return E_BodyPart::LeftLeg;
    if (name == "Rthigh" || name == "Rcalf") return E_BodyPart::RightLeg;
    return E_BodyPart::Body;  // "Spine01" and every other name
}

// Only decides; the callers carry out the loss. The damage passed in may be scaled for the
// destruction test alone, so willDie comes separately and is not worked out from it.
bool ComponentEnemy::BodyPartDestroyed(const HitZoneEffects& zoneEffect, float damage, bool willDie,
                                       bool blades) const {
    const AgentHuman* owner = m_Owner.Get();
    if (owner == nullptr || owner->IsInvulnerable() || !owner->BlackBoard.ReactOnHits) return false;
    const bool mayGo = !zoneEffect.MustDieToDestroy || willDie;
    // The blade cutter skips both the last-limb rule and the damage shares below, which is why
    // this test comes before them.
    if (blades && mayGo) return true;
    const E_BodyPart part = GetBodyPart(&zoneEffect);
    const bool limb = part != E_BodyPart::Body && part != E_BodyPart::Head;
    if (limb && LimbMgr.LimbsDecapitated >= kLimbsKept && !willDie) return false;
    // The two percentages are used as fractions. With a maximum health of 200, a cumulative share
    // of 0.5 and a bash share of 0.3, the part goes once the zone has gathered 100 damage or a
    // single blow brings 60, provided mayGo holds.
    const float maxHealth = owner->BlackBoard.RealMaxHealth();
    if (zoneEffect.CumulativeDamage() >= zoneEffect.DestroyCumulativePercentage * maxHealth ||
        damage >= zoneEffect.DestroyBashPercentage * maxHealth)
        return mayGo;
    return false;
}

// Only projectile hits come here. The ranges exclude their limit: a head lost at 2.9 m gives 4
// splashes, at 3 m none.
void ComponentEnemy::SplashBlood(E_BodyPart part, float distance) {
    BloodFXManager* blood = BloodFXManager::Instance();
    if (blood == nullptr) return;
    uint32_t count = 0;
    if (part == E_BodyPart::Head) {
        if (distance < kHeadSplashRange) count = kHeadSplashes;
    } else if (part == E_BodyPart::Body) {
        if (distance < kBodySplashRange) count = kBodySplashes;
    } else if (distance < kLimbSplashRange) {
        count = kLimbSplashes;
    }
    if (count > 0) blood->SpawnBloodSplashes(count);
}

void ComponentEnemy::OnHitZoneProjectileHit(HitZone& zone, Projectile& projectile) {
    AgentHuman* owner = m_Owner.Get();
    if (owner == nullptr || !owner->IsAlive()) return;
    E_BodyPart part = E_BodyPart::Body;
    bool destroyed = false;
    // A zone without effect data counts as the body and cannot be destroyed, but the hit still
    // goes to the agent below.
    if (auto* effects = dynamic_cast<HitZoneEffects*>(&zone)) {
        part = GetBodyPart(effects);
        // Melee-type projectiles ignore the zone's own damage factor, so they do the same damage
        // wherever they strike.
        const float modifier =
            projectile.ProjectileType == E_ProjectileType::Melee ? 1.f : effects->DamageModifier;
        const float damage = modifier * projectile.Damage();
        const bool willDie = owner->GetNewHealth(damage) <= 0.f;
        // BodyPartDamageModif weighs only in the destruction test. A projectile of 20 in a zone
        // with factor 1.5 makes 30, and 30 decides willDie; with a part modifier of 2, the test
        // for losing the part sees 60.
        destroyed = BodyPartDestroyed(*effects, damage * projectile.BodyPartDamageModif(), willDie, false);
        if (owner->BlackBoard.ReactOnHits && destroyed) {
            LimbMgr.DecapitateLimbs(owner, part, willDie);
            PlayHitParticles(effects->DestroyParticle, effects->GetTransform().Position(),
                             part == E_BodyPart::Body);
            SplashBlood(part, owner->BlackBoard.DistanceToTarget);
        }
    }
    // Comes last because willDie is predicted from the health before the blow. It also runs when
    // nothing was destroyed.
    owner->OnProjectileHit(&projectile, &zone, part, destroyed);
}

void ComponentEnemy::OnHitZoneMeleeDamage(HitZone& zone, MeleeDamageData& Data) {
    AgentHuman* owner = m_Owner.Get();
    if (owner == nullptr || !owner->IsAlive()) return;
    E_BodyPart part;
    float damage;
    bool blades;
    if (const auto* chopper = dynamic_cast<const BladesChopperDamage*>(&Data)) {
        // The cutter names the part itself, whatever zone was struck. With health 80 of 100 and a
        // coefficient of 0.3 the damage is 80 - 30 = 50, which leaves 30; with health 20 the
        // difference is -10 and the damage becomes 0.
        part = chopper->ChoppedOffPart();
        // The blow leaves the zombie at that share of its maximum health (nothing when it has less).
        damage = std::max(
            0.f, owner->BlackBoard.Health - chopper->ReducedHealthCoef() * owner->BlackBoard.RealMaxHealth());
        blades = true;
    } else {
        part = GetBodyPart(&zone);
        damage = Data.Damage;
        blades = false;
    }
    // Written back because the agent receives Data, not the local value; without this a cutter
    // blow would reach it with the original damage.
    Data.Damage = damage;
    bool destroyed = false;
    if (auto* effects = dynamic_cast<HitZoneEffects*>(&zone)) {
        // The agent takes Data.Damage as it stands: the destruction test and the cut agree on
        // whether the blow kills.
        const bool willDie = owner->GetNewHealth(Data.Damage) <= 0.f;
        destroyed = BodyPartDestroyed(*effects, Data.Damage, willDie, blades);
        if (owner->BlackBoard.ReactOnHits && destroyed) {
            LimbMgr.DecapitateLimbs(owner, part, willDie);
            PlayHitParticles(effects->DestroyParticle, effects->GetTransform().Position(),
                             part == E_BodyPart::Body);
        }
    }
    owner->OnMeleeHit(&zone, Data, part, destroyed);
}

void ComponentEnemy::OnHitZoneRangeDamage(HitZone& /*Zone*/, Agent* Attacker, float Damage,
                                          const Vector3& Impulse, E_WeaponID weaponID,
                                          E_WeaponType WeaponType) {
    // No body part is worked out for this kind of damage, so it cuts nothing off here; the agent
    // gets the values as they came.
    AgentHuman* owner = m_Owner.Get();
    if (owner == nullptr || !owner->IsAlive()) return;
    owner->OnReceiveRangeDamage(Attacker, Damage, Impulse, weaponID, WeaponType);
}

// ----- Particles -----

void ComponentEnemy::PlayHitParticles(const std::shared_ptr<Prefab>& particle, const Vector3& position,
                                      bool forceStop) {
    // A zone may have no destruction effect; the part is then lost without one.
    if (particle == nullptr) return;
    engine::ParticleSystem* instance = ParticleHit.Get();
    // IsAlive is asked as well as IsPlaying, so an effect that no longer emits but still has
    // particles in the air counts as running. The hit handlers force a restart only when the whole
    // body goes, so that effect replaces a limb's.
    if (instance != nullptr && (instance->IsPlaying() || instance->IsAlive())) {
        if (!forceStop) return;
        instance->Stop();
        instance->Clear();
    }
    // The prefab's path doubles as the object's name, and a kept instance whose object bears
    // another name is replaced rather than replayed.
    const std::string& templateName = particle->Path();
    if (instance != nullptr && instance->Owner().Name() != templateName) {
        DestroyHitParticle();
        instance = nullptr;
    }
    if (instance == nullptr) {
        SceneObject& object = engine::Instantiate(*particle);
        object.SetName(templateName);
        instance = object.GetComponentInChildren<engine::ParticleSystem>();
        if (instance == nullptr) {
            PlatformLog::Error("ComponentEnemy::PlayHitParticles() ... '" + templateName +
                               "' holds no ParticleSystem; no effect is played");
            // The object just created is useless without a particle system and is removed again.
            // ParticleHit stays null, so the next hit with this prefab tries and logs anew.
            Destroy(object);
            return;
        }
        ParticleHit = instance;
    }
    // Moved before it plays, so no particles appear where the previous effect stood.
    instance->GetTransform().SetPosition(position);
    instance->Play();
}

// Clearing the reference makes the next PlayHitParticles create a new instance, and makes a
// repeated call here do nothing.
void ComponentEnemy::DestroyHitParticle() {
    if (engine::ParticleSystem* instance = ParticleHit.Get()) Destroy(instance->Owner());
    ParticleHit = nullptr;
}

// ----- Mood, pack, speech -----

void ComponentEnemy::HandleAction(AgentAction* a) {
    AgentHuman* owner = m_Owner.Get();
    if (owner == nullptr) return;
    // Both pointers stay null for other kinds of action, which then skip the alarm and go straight
    // to the mood update at the end. Without a running mission or a current zone nobody is
    // alarmed, but the rest still happens.
    const auto* injury = dynamic_cast<const AgentActionInjury*>(a);
    const auto* death = dynamic_cast<const AgentActionDeath*>(a);
    if (injury != nullptr || death != nullptr) {
        Mission* mission = Mission::Instance();
        if (GameZoneBase* zone = mission != nullptr ? mission->CurrentGameZone() : nullptr) {
            AgentHuman* attacker = injury != nullptr ? injury->Attacker.Get() : death->Attacker.Get();
            zone->SendFactToEnemies(
                owner, attacker, injury != nullptr ? E_EventTypes::FriendInjured : E_EventTypes::FriendDeath,
                kPackAlarmRadius, kPackAlarmLifetime, true);
        }
    }
    // A dead zombie no longer holds a barricade's attack point.
    if (death != nullptr) owner->BlackBoard.SetImportantObject(nullptr);
    // This is the blackboard's one-off reaction to an action, separate from this component's
    // UpdateCombatSetting, which moves rage and fear a little each frame.
    owner->BlackBoard.UpdateCombatSetting(a);
}

// The setup values are rates per second, scaled by the frame time. With a rage rate of 10, a
// second of engagement adds 10 and a second without it takes 5. With a fear rate of 10, an engaged
// zombie changes by -2 in cover, +10 ahead of its enemy and +5 otherwise; one not engaged loses
// 10.
void ComponentEnemy::UpdateCombatSetting() {
    AgentHuman* owner = m_Owner.Get();
    if (owner == nullptr) return;
    BlackBoard& blackBoard = owner->BlackBoard;
    const float dt = Time::DeltaTime();
    const float rage = blackBoard.CombatSetup.RageModificator;
    const float fear = blackBoard.CombatSetup.FearModificator;
    // A still valid EnemyLost fact counts as engagement, so the mood does not start to cool the
    // moment the enemy drops out of sight.
    const bool engaged = WSBool(*owner, E_PropKey::SeeEnemy) ||
                         owner->Memory().GetValidFact(E_EventTypes::EnemyLost) != nullptr;
    if (engaged) {
        blackBoard.SetRage(blackBoard.Rage + rage * dt);
        // Cover is tested first and so wins when the zombie is also ahead of its enemy.
        const WorldStateProp* cover = owner->WorldState().GetWSProperty(E_PropKey::CoverState);
        if (cover != nullptr && cover->GetCoverState() != E_CoverState::None)
            blackBoard.SetFear(blackBoard.Fear + fear * dt * -0.2f);
        else if (WSBool(*owner, E_PropKey::AheadOfEnemy))
            blackBoard.SetFear(blackBoard.Fear + fear * dt);
        else
            blackBoard.SetFear(blackBoard.Fear + fear * dt * 0.5f);
    } else {
        blackBoard.SetRage(blackBoard.Rage + rage * dt * -0.5f);
        blackBoard.SetFear(blackBoard.Fear - fear * dt);
    }
}

void ComponentEnemy::UpdateSpeech() {
    AgentHuman* owner = m_Owner.Get();
    if (owner == nullptr || !owner->IsVisible() || owner->BlackBoard.Stop || !owner->IsAlive()) return;
    BlackBoard& blackBoard = owner->BlackBoard;
    // Stands before the busy and timer tests, so an attack is heard even during a silence.
    // AttackSoundPlaying keeps the clip from restarting each frame; it is cleared further down,
    // once the zombie is no longer busy and the timer has run out.
    if (!AttackSoundPlaying && blackBoard.MotionType == E_MotionType::Attack)
        PlayAttackSound(E_WeaponAction::MeleeLeft);
    const float now = Time::TimeSinceLevelLoad();
    game::Memory& memory = owner->Memory();
    // Each path through this block returns, so no shout at a seen enemy and no idle sound is
    // started during a contest. The silence timer is not asked here either.
    if (owner->IsInContest()) {
        if (memory.GetValidFact(E_EventTypes::ContestStart) != nullptr) {
            // The fact is removed so that the start sound plays once and not again on each frame
            // while the fact is valid.
            memory.RemoveFact(E_EventTypes::ContestStart);
            owner->SoundStop();
            const std::shared_ptr<AudioClip>& start = SoundSetup.ContestStartSound();
            owner->SoundUniquePlay(start);
            // A 1.2 s clip begun at time 50 holds speech back until 51.3; with no clip only the
            // pause counts, giving 50.1.
            DontSpeakTimer = (start != nullptr ? start->Length() : 0.f) + now + kContestStartPause;
        }
        std::shared_ptr<AudioClip> clip;
        if (memory.GetValidFact(E_EventTypes::ContestWon) != nullptr)
            clip = SoundSetup.ContestWonSound();
        else if (memory.GetValidFact(E_EventTypes::ContestLost) != nullptr)
            clip = SoundSetup.ContestLostSound();
        else
            return;
        owner->SoundStop();
        DontSpeakTimer = owner->SoundUniquePlay(clip) + now + kContestEndPause;
        return;
    }
    if (blackBoard.BusyAction || now < DontSpeakTimer) return;
    AttackSoundPlaying = false;
    // The draw gives 0 to 99 and 0 to 24 pass, so 25 in 100. A failed draw falls through to the
    // idle sound and is tried again on a later frame.
    if (memory.GetValidFact(E_EventTypes::EnemySee) != nullptr && Random::Range(0, 100) <= kSeeEnemyChance) {
        owner->SoundPlay(SoundSetup.SeeEnemySound());
        // The timer is shared, so for the next 10 to 15 seconds the other zombies do not shout
        // either.
        DontSpeakTimer = now + Random::Range(kSeeEnemySilenceMin, kSeeEnemySilenceMax);
        return;
    }
    // Does not touch the shared timer, so several zombies can have their idle loops running at the
    // same time.
    if (WSBool(*owner, E_PropKey::InWeaponRange) || owner->SoundIsPlaying()) return;
    if (std::shared_ptr<AudioClip> idle = SoundSetup.IdleSound())
        owner->PlayLoopedSound(idle, 0.f, kIdleLoopTime, kIdleFade, kIdleFade);
}

// Vomit picks from the spits, any other action from the attacks. Without an agent or a clip it
// returns before the flag and the timer are touched, so neither blocks later speech.
float ComponentEnemy::PlayAttackSound(E_WeaponAction type) {
    AgentHuman* owner = m_Owner.Get();
    const std::shared_ptr<AudioClip> clip =
        type == E_WeaponAction::Vomit ? SoundSetup.SpitSound() : SoundSetup.AttackSound();
    if (owner == nullptr || clip == nullptr) return 0.f;
    AttackSoundPlaying = true;
    const float length = clip->Length();
    owner->SoundUniquePlay(clip, length, "Attack");
    // Others stay quiet for the length of the clip: 2 s started at time 30 sets the timer to 32.
    DontSpeakTimer = Time::TimeSinceLevelLoad() + length;
    return length;
}

}  // namespace game

/*
 * Picks a zombie's clip names from its pose, motion, speeds and target, read through the
 * AgentHuman on the same object. Several lookups test the pose first, since a crawling zombie has
 * its own clips, and then use fixed names, numbered draws or the shared pools. Move lookups pass
 * on to the virtual walk, run and idle lookups, so a kind that overrides one of those changes its
 * movement too.
 */
#include "game/characters/AnimSetZombie.h"

#include "engine/anim/AnimationClip.h"
#include "game/core/DestructibleObject.h"

#include "game/ai/IImportantObject.h"
#include "game/characters/AgentHuman.h"

namespace game {
namespace {

const auto s_type = ComponentType<AnimSetZombie>("AnimSetZombie");

// One of the list's names within `threshold` of `key`, drawn evenly; the fallback when none is.
std::string PickOne(const AnimSet::KeyedAnimList& list, float key, float threshold, const char* fallback) {
    // Count and draw must use the same key and threshold, or the drawn index would not match the
    // counted names. The empty case leaves first because there is then no index to draw.
    const int count = list.CountAnimations(key, threshold);
    if (count == 0) return fallback;
    const std::string* name = list.GetAnimation(key, threshold, Random::Range(0, count));
    return name != nullptr ? *name : std::string(fallback);
}

}  // namespace

// Each group puts four numbered names under one speed key, such as WalkSlow1 to WalkSlow4 at 0.7.
// Walk ends up with 12 names and Run with 10, the two sprints included.
AnimSetZombie::Pools::Pools() {
    const auto group = [](KeyedAnimList& list, float key, const char* prefix) {
        for (int i = 1; i <= 4; ++i) list.AddAnimation({key, prefix + std::to_string(i)});
    };
    group(Walk, 0.7f, "WalkSlow");
    group(Walk, 1.1f, "Walk");
    group(Walk, 1.6f, "WalkFast");
    group(Run, 2.5f, "Run");
    group(Run, 3.5f, "RunFast");
    Run.AddAnimation({5.f, "Sprint1"});
    Run.AddAnimation({5.f, "Sprint2"});
}

AnimSetZombie::Pools& AnimSetZombie::Shared() {
    static Pools pools;
    return pools;
}

// Assigns into the same static object, so references taken from Shared() earlier stay valid and
// see the refilled pools.
void AnimSetZombie::ResetShared() {
    Shared() = Pools();
}

void AnimSetZombie::Awake() {
    m_Agent = Owner().GetComponent<AgentHuman>();
}

// Looks the agent up again while it is null, which covers calls made before Awake. The result is
// still null when the object has no AgentHuman.
AgentHuman* AnimSetZombie::Agent() {
    if (m_Agent.IsNull()) m_Agent = Owner().GetComponent<AgentHuman>();
    return m_Agent.Get();
}

game::BlackBoard& AnimSetZombie::BlackBoard() {
    return Ref<AgentHuman>(Agent())->BlackBoard;  // a set without its agent is a null reference
}

game::WorldState& AnimSetZombie::WorldState() {
    return Ref<AgentHuman>(Agent())->WorldState();
}

bool AnimSetZombie::Crawling() {
    const WorldStateProp* pose = WorldState().GetWSProperty(E_PropKey::BodyPose);
    return pose != nullptr && pose->GetBodyPose() == E_BodyPose::Crawl;
}

// A missing pose property counts as standing here and as not crawling in Crawling(). A pose other
// than Stand and Crawl fails both tests, so the two are not opposites.
bool AnimSetZombie::Standing() {
    const WorldStateProp* pose = WorldState().GetWSProperty(E_PropKey::BodyPose);
    return pose == nullptr || pose->GetBodyPose() == E_BodyPose::Stand;
}

std::string AnimSetZombie::GetBlockAnim(E_BlockState /*block*/) {
    return {};
}

std::string AnimSetZombie::GetContestAnim(E_ContestState state) {
    return ContestAnim(state);
}

std::string AnimSetZombie::GetDeathAnim(E_BodyPart bodyPart) {
    Pools& pools = Shared();
    // Any pose but standing uses the crawl deaths, whatever body part was hit.
    if (!Standing()) return pools.DeathCrawl.Get();
    AgentHuman* agent = Agent();
    AgentHuman* enemy = agent->ContestEnemy.Get();
    // Both sides must still be in the contest for the lost-contest clip; if the enemy has already
    // left it, the body part decides as usual.
    if (agent->IsInContest() && enemy != nullptr && enemy->IsInContest()) return GetContestAnim(E_ContestState::Lost);
    switch (bodyPart) {
        case E_BodyPart::Body:
            return pools.DeathBody.Get();
        case E_BodyPart::Head:
            return pools.DeathHead.Get();
        case E_BodyPart::LeftArm:
            return pools.DeathLArm.Get();
        case E_BodyPart::RightArm:
            return pools.DeathRArm.Get();
        case E_BodyPart::LeftLeg:
            return pools.DeathLLeg.Get();
        case E_BodyPart::RightLeg:
            return pools.DeathRLeg.Get();
    }
    // The switch has no default, so a value outside the listed parts drops out of it and ends
    // here.
    ThrowOutOfRange("GetDeathAnim", "bodyPart", static_cast<int>(bodyPart));
}

std::string AnimSetZombie::GetDodgeAnim(E_StrafeDirection) { ThrowNotImplemented("GetDodgeAnim"); }
std::string AnimSetZombie::GetGadgetAnim(E_ItemID) { ThrowNotImplemented("GetGadgetAnim"); }
std::string AnimSetZombie::GetIdleActionAnim() { ThrowNotImplemented("GetIdleActionAnim"); }
std::string AnimSetZombie::GetInjuryCritAnim() { ThrowNotImplemented("GetInjuryCritAnim"); }
std::string AnimSetZombie::GetKnockdowAnim(E_KnockdownState) { ThrowNotImplemented("GetKnockdowAnim"); }
const std::string& AnimSetZombie::GetStrafeAnim(E_StrafeDirection) { ThrowNotImplemented("GetStrafeAnim"); }
std::string AnimSetZombie::GetTeleportAnim(E_TeleportAnim) { ThrowNotImplemented("GetTeleportAnim"); }

// The bait clip needs all of the following: the CheckBait property set, a standing pose and the
// Stare phase. If one is absent the result is Idle1, while crawling wins over everything. The
// kinds differ only in the clip they pass in.
std::string AnimSetZombie::IdleAnim(const char* baitStare) {
    if (Crawling()) return "CrawlIdle";
    const WorldStateProp* bait = WorldState().GetWSProperty(E_PropKey::CheckBait);
    if (bait != nullptr && bait->GetBool() && Standing() && BlackBoard().BaitPhase == BlackBoard::E_BaitPhase::Stare)
        return baitStare;
    return "Idle1";
}

std::string AnimSetZombie::GetIdleAnim() {
    return IdleAnim("LookIdle2");
}

// A crawling zombie draws from the shared crawl pool without regard to the body part or bDestroy.
// The head has no destroy clip, so bDestroy makes no difference there either.
const std::string& AnimSetZombie::GetInjuryAnim(E_BodyPart bodyPart, bool bDestroy, E_Direction /*direction*/) {
    if (Crawling()) return InjuryName(Shared().InjuryCrawl.Get());
    switch (bodyPart) {
        case E_BodyPart::Body:
            return bDestroy ? InjuryName("InjuryBodyDestroy") : InjuryName(Numbered("InjuryBodyHit", 1, 4));
        case E_BodyPart::Head:
            return InjuryName(Numbered("InjuryHeadHit", 1, 2));
        case E_BodyPart::LeftArm:
            return bDestroy ? InjuryName("InjuryLArmDestroy") : InjuryName(Numbered("InjuryLArmHit", 1, 3));
        case E_BodyPart::RightArm:
            return bDestroy ? InjuryName("InjuryRArmDestroy") : InjuryName(Numbered("InjuryRArmHit", 1, 3));
        case E_BodyPart::LeftLeg:
            return bDestroy ? InjuryName("InjuryLLegDestroy") : InjuryName(Numbered("InjuryLLegHit", 1, 3));
        case E_BodyPart::RightLeg:
            return bDestroy ? InjuryName("InjuryRLegDestroy") : InjuryName(Numbered("InjuryRLegHit", 1, 3));
    }
    ThrowOutOfRange("GetInjuryAnim", "bodyPart", static_cast<int>(bodyPart));
}

std::string AnimSetZombie::GetMoveAnim(E_MotionSide motionSide) {
    switch (BlackBoard().MotionType) {
        case E_MotionType::Crawl:
            if (motionSide == E_MotionSide::Left) return "CrawlLeftHand";
            if (motionSide == E_MotionSide::Right) return "CrawlRightHand";
            return "Crawl1";
        case E_MotionType::Run:
            // The call is virtual: the athlete's fixed sprint comes in here without its own
            // GetMoveAnim.
            return GetRunAnim();
        case E_MotionType::Walk:
            return GetWalkAnim();
        default:
            return GetIdleAnim();
    }
}

// The side comes from rotationType alone, and anything but Left turns right; a negative angle
// would simply fall under the smallest turn. The limits belong to the larger clip: 59 degrees
// gives the 45 clip, 60 the 90 clip and 120 the 180 clip. Crawling ignores the angle.
std::string AnimSetZombie::GetRotateAnim(E_RotationType rotationType, float angle) {
    const bool left = rotationType == E_RotationType::Left;
    if (Crawling()) return left ? "CrawlTurnL" : "CrawlTurnR";
    constexpr float kSmallTurn = 60.f;   // degrees
    constexpr float kMiddleTurn = 120.f; // degrees
    if (angle < kSmallTurn) return left ? "TurnL45" : "TurnR45";
    if (angle < kMiddleTurn) return left ? "TurnL90" : "TurnR90";
    return left ? "TurnL180" : "TurnR180";
}

// Going down reuses the clips of a destroyed leg, the same names GetInjuryAnim gives for that leg.
std::string AnimSetZombie::GetStandToCrawlAnim(E_MotionSide side) {
    if (side == E_MotionSide::Left) return "InjuryLLegDestroy";
    if (side == E_MotionSide::Right) return "InjuryRLegDestroy";
    ThrowOutOfRange("GetStandToCrawlAnim", "side", static_cast<int>(side));
}

DestructibleObject* AnimSetZombie::AttackedObject() {
    IImportantObject* important = BlackBoard().ImportantObject();
    if (important == nullptr || important->GetImportantObjectType() != E_ImportantObjectType::DestructibleObject)
        return nullptr;
    // The type tag is checked first, but the cast still has the last word: an object that carries
    // the tag without being a DestructibleObject yields null.
    return dynamic_cast<DestructibleObject*>(important);
}

bool AnimSetZombie::BerserkCharge() {
    const WorldStateProp* berserk = WorldState().GetWSProperty(E_PropKey::Berserk);
    return berserk != nullptr && berserk->GetBool() && BlackBoard().PrevMotionType == E_MotionType::Run;
}

std::string AnimSetZombie::GetWeaponAnim(E_WeaponAction action) {
    // Tested before the pose, so a crawling zombie can spit as well.
    if (action == E_WeaponAction::Vomit) return "Spit";
    if (Crawling()) {
        if (action == E_WeaponAction::MeleeRight) return "CrawlAttackR";
        if (action == E_WeaponAction::MeleeLeft) return "CrawlAttackL";
        ThrowOutOfRange("GetWeaponAnim", "action", static_cast<int>(action));
    }
    // An object outranks both the berserk charge and the side of the blow; action is not read in
    // this branch.
    if (const DestructibleObject* object = AttackedObject()) {
        const auto& clips = object->m_AttackAnims;
        if (clips.empty()) return Numbered("AttackDestroy", 1, 4);
        // The draw runs from 0 to size - 1, which is why the empty list has to be handled above. A
        // null entry in the list falls back to the numbered attacks too.
        const auto& clip = clips[static_cast<size_t>(Random::Range(0, static_cast<int>(clips.size())))];
        return clip != nullptr ? clip->Name() : Numbered("AttackDestroy", 1, 4);
    }
    if (BerserkCharge()) return "BerserkAttack";
    // (A zombie with both arms cut off bites; that joins with the enemy component's limb count.)
    if (action == E_WeaponAction::MeleeRight) return Numbered("AttackR", 1, 3);
    if (action == E_WeaponAction::MeleeLeft) return Numbered("AttackL", 1, 3);
    ThrowOutOfRange("GetWeaponAnim", "action", static_cast<int>(action));
}

std::string AnimSetZombie::GetBaitAnim(E_BaitAnim baitAnim) {
    switch (baitAnim) {
        case E_BaitAnim::LookForward:
            return "LookF";
        case E_BaitAnim::LookLeft:
            return "LookL";
        case E_BaitAnim::LookRight:
            return "LookR";
    }
    ThrowOutOfRange("GetBaitAnim", "baitAnim", static_cast<int>(baitAnim));
}

// The reach grows with the speed. A top speed of 2.4 reaches 0.36 either way, from 2.04 to 2.76,
// and finds the Run group at 2.5. At 3.0 the span is 2.55 to 3.45, which misses both 2.5 and 3.5,
// so the result is Run1.
std::string AnimSetZombie::GetRunAnim() {
    const float key = BlackBoard().BaseSetup.MaxRunSpeed;
    return PickOne(Shared().Run, key, kSpeedReach * key, "Run1");
}

// At a top speed of 1.0 the span is 0.85 to 1.15 and only the group at 1.1 is drawn from. The keys
// lie far enough apart that no speed reaches two groups; a new key in between could mix them.
std::string AnimSetZombie::GetWalkAnim() {
    const float key = BlackBoard().BaseSetup.MaxWalkSpeed;
    return PickOne(Shared().Walk, key, kSpeedReach * key, "Walk1");
}

}  // namespace game

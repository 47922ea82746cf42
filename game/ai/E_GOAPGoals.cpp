/*
 * Links the planner's goal kinds with their text names, using a static EnumType table for the
 * pairs and a switch in NameOf for turning a value into text. Both lists are written by hand and
 * must be changed together when a goal is added or renamed.
 */
#include "game/ai/E_GOAPGoals.h"

#include "game/foundation/Engine.h"

namespace game {
namespace {

// Order in this list carries no meaning, since every string stands beside its own enumerator. The
// texts copy the enumerators exactly, so the invalid goal is "E_INVALID" here while the invalid
// action is "invalid". The two bounds, E_INVALID and Count, are included along with the real
// goals.
const EnumType<E_GOAPGoals> s_type("E_GOAPGoals", {{"E_INVALID", E_GOAPGoals::E_INVALID},
                                         {"SpawnAction", E_GOAPGoals::SpawnAction},
                                         {"Advance", E_GOAPGoals::Advance},
                                         {"FallBack", E_GOAPGoals::FallBack},
                                         {"RunAway", E_GOAPGoals::RunAway},
                                         {"KeepCombatRange", E_GOAPGoals::KeepCombatRange},
                                         {"Move", E_GOAPGoals::Move},
                                         {"LookAtTarget", E_GOAPGoals::LookAtTarget},
                                         {"CheckEvent", E_GOAPGoals::CheckEvent},
                                         {"KillTarget", E_GOAPGoals::KillTarget},
                                         {"SuppressiveFire", E_GOAPGoals::SuppressiveFire},
                                         {"WeaponReload", E_GOAPGoals::WeaponReload},
                                         {"WeaponChange", E_GOAPGoals::WeaponChange},
                                         {"Dodge", E_GOAPGoals::Dodge},
                                         {"Alert", E_GOAPGoals::Alert},
                                         {"Calm", E_GOAPGoals::Calm},
                                         {"UseWorldObject", E_GOAPGoals::UseWorldObject},
                                         {"PlayAnim", E_GOAPGoals::PlayAnim},
                                         {"CriticalInjury", E_GOAPGoals::CriticalInjury},
                                         {"IdleAnim", E_GOAPGoals::IdleAnim},
                                         {"Teleport", E_GOAPGoals::Teleport},
                                         {"Suppressed", E_GOAPGoals::Suppressed},
                                         {"CheckBait", E_GOAPGoals::CheckBait},
                                         {"DestroyObject", E_GOAPGoals::DestroyObject},
                                         {"Contest", E_GOAPGoals::Contest},
                                         {"UseGadget", E_GOAPGoals::UseGadget},
                                         {"Count", E_GOAPGoals::Count}});

}  // namespace

// Works for the negative E_INVALID as for the other values, because the switch compares
// enumerators and computes no index. The result views a string literal, so it can be stored
// without a lifetime concern.
std::string_view NameOf(E_GOAPGoals kind) {
    switch (kind) {
        case E_GOAPGoals::E_INVALID: return "E_INVALID";
        case E_GOAPGoals::SpawnAction: return "SpawnAction";
        case E_GOAPGoals::Advance: return "Advance";
        // Written with a capital B, unlike the action kind "Fallback", so a case-sensitive
        // comparison of the two texts fails.
        case E_GOAPGoals::FallBack: return "FallBack";
        case E_GOAPGoals::RunAway: return "RunAway";
        case E_GOAPGoals::KeepCombatRange: return "KeepCombatRange";
        case E_GOAPGoals::Move: return "Move";
        case E_GOAPGoals::LookAtTarget: return "LookAtTarget";
        case E_GOAPGoals::CheckEvent: return "CheckEvent";
        case E_GOAPGoals::KillTarget: return "KillTarget";
        case E_GOAPGoals::SuppressiveFire: return "SuppressiveFire";
        case E_GOAPGoals::WeaponReload: return "WeaponReload";
        case E_GOAPGoals::WeaponChange: return "WeaponChange";
        case E_GOAPGoals::Dodge: return "Dodge";
        case E_GOAPGoals::Alert: return "Alert";
        case E_GOAPGoals::Calm: return "Calm";
        case E_GOAPGoals::UseWorldObject: return "UseWorldObject";
        case E_GOAPGoals::PlayAnim: return "PlayAnim";
        case E_GOAPGoals::CriticalInjury: return "CriticalInjury";
        case E_GOAPGoals::IdleAnim: return "IdleAnim";
        case E_GOAPGoals::Teleport: return "Teleport";
        case E_GOAPGoals::Suppressed: return "Suppressed";
        case E_GOAPGoals::CheckBait: return "CheckBait";
        case E_GOAPGoals::DestroyObject: return "DestroyObject";
        case E_GOAPGoals::Contest: return "Contest";
        case E_GOAPGoals::UseGadget: return "UseGadget";
        // The bound has a name too: 25 gives "Count", and only numbers outside -1 to 25 reach the
        // line after the switch.
        case E_GOAPGoals::Count: return "Count";
    }
    // Covers numbers cast to the enum from elsewhere, for example 26. Keeping it out of a default
    // case leaves compilers free to report a goal missing from the switch.
    return "Unknown";
}

}  // namespace game

/*
 * Links the planner's action kinds with their text names through two separate lists: a static
 * EnumType table and the switch in NameOf. Neither list is derived from the other, so an added or
 * renamed kind must be changed in both to keep the texts the same.
 */
#include "game/ai/E_GOAPAction.h"

#include "game/foundation/Engine.h"

namespace game {
namespace {

// The pairs name the enumerators themselves, not numbers, so renumbering the enum needs no edit
// here. The spelling follows the enumerators exactly: "invalid" is in lower case, and "Fallback"
// has a small b where the goal kind is written "FallBack". The bounds invalid and Count are in the
// table as well, so a name found here is not by itself proof of a usable action.
const EnumType<E_GOAPAction> s_type("E_GOAPAction", {{"invalid", E_GOAPAction::invalid},
                                         {"Move", E_GOAPAction::Move},
                                         {"Goto", E_GOAPAction::Goto},
                                         {"GotoWeaponRange", E_GOAPAction::GotoWeaponRange},
                                         {"Boss1Goto", E_GOAPAction::Boss1Goto},
                                         {"CrawlToWeaponRange", E_GOAPAction::CrawlToWeaponRange},
                                         {"CheckBait", E_GOAPAction::CheckBait},
                                         {"DestroyObject", E_GOAPAction::DestroyObject},
                                         {"Contest", E_GOAPAction::Contest},
                                         {"Fallback", E_GOAPAction::Fallback},
                                         {"LookAtTarget", E_GOAPAction::LookAtTarget},
                                         {"CheckEvent", E_GOAPAction::CheckEvent},
                                         {"CheckLostEnemy", E_GOAPAction::CheckLostEnemy},
                                         {"WeaponReload", E_GOAPAction::WeaponReload},
                                         {"WeaponChange", E_GOAPAction::WeaponChange},
                                         {"Use", E_GOAPAction::Use},
                                         {"PlayAnim", E_GOAPAction::PlayAnim},
                                         {"AttackMelee", E_GOAPAction::AttackMelee},
                                         {"AttackVomit", E_GOAPAction::AttackVomit},
                                         {"Knockdown", E_GOAPAction::Knockdown},
                                         {"Teleport", E_GOAPAction::Teleport},
                                         {"DodgeStrafe", E_GOAPAction::DodgeStrafe},
                                         {"DodgeStrafeWalk", E_GOAPAction::DodgeStrafeWalk},
                                         {"Patrol", E_GOAPAction::Patrol},
                                         {"ShielderGoto", E_GOAPAction::ShielderGoto},
                                         {"CritInjury", E_GOAPAction::CritInjury},
                                         {"Suppressed", E_GOAPAction::Suppressed},
                                         {"UseGadget", E_GOAPAction::UseGadget},
                                         {"Count", E_GOAPAction::Count}});

}  // namespace

// Chooses by enumerator instead of indexing an array, so the value -1 of invalid needs no special
// handling and gaps in the numbering would do no harm. The view refers to a string literal and
// outlives every caller.
std::string_view NameOf(E_GOAPAction kind) {
    switch (kind) {
        case E_GOAPAction::invalid: return "invalid";
        case E_GOAPAction::Move: return "Move";
        case E_GOAPAction::Goto: return "Goto";
        case E_GOAPAction::GotoWeaponRange: return "GotoWeaponRange";
        case E_GOAPAction::Boss1Goto: return "Boss1Goto";
        case E_GOAPAction::CrawlToWeaponRange: return "CrawlToWeaponRange";
        case E_GOAPAction::CheckBait: return "CheckBait";
        case E_GOAPAction::DestroyObject: return "DestroyObject";
        // Some names, such as "Contest", "Move" and "PlayAnim", also exist among the goal kinds
        // under other numbers: Contest is 7 here and 23 there. A log line that prints only the
        // name does not tell which enum it came from.
        case E_GOAPAction::Contest: return "Contest";
        case E_GOAPAction::Fallback: return "Fallback";
        case E_GOAPAction::LookAtTarget: return "LookAtTarget";
        case E_GOAPAction::CheckEvent: return "CheckEvent";
        case E_GOAPAction::CheckLostEnemy: return "CheckLostEnemy";
        case E_GOAPAction::WeaponReload: return "WeaponReload";
        case E_GOAPAction::WeaponChange: return "WeaponChange";
        case E_GOAPAction::Use: return "Use";
        case E_GOAPAction::PlayAnim: return "PlayAnim";
        case E_GOAPAction::AttackMelee: return "AttackMelee";
        case E_GOAPAction::AttackVomit: return "AttackVomit";
        case E_GOAPAction::Knockdown: return "Knockdown";
        case E_GOAPAction::Teleport: return "Teleport";
        case E_GOAPAction::DodgeStrafe: return "DodgeStrafe";
        case E_GOAPAction::DodgeStrafeWalk: return "DodgeStrafeWalk";
        case E_GOAPAction::Patrol: return "Patrol";
        case E_GOAPAction::ShielderGoto: return "ShielderGoto";
        case E_GOAPAction::CritInjury: return "CritInjury";
        case E_GOAPAction::Suppressed: return "Suppressed";
        case E_GOAPAction::UseGadget: return "UseGadget";
        // Count is a bound, but it has its own text, so 27 gives "Count" while 28 falls through to
        // "Unknown".
        case E_GOAPAction::Count: return "Count";
    }
    // Placed after the switch instead of in a default case, which lets compilers warn about an
    // enumerator without a case.
    return "Unknown";
}

}  // namespace game

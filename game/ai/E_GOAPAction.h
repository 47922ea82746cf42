#pragma once
// Kinds of the planner's actions; an agent holds at most one action of each kind, and a kind is
// also the action's node identifier in the plan search.

#include <cstdint>
#include <string_view>

namespace game {

enum class E_GOAPAction : int32_t {
    invalid = -1,
    Move = 0,
    Goto = 1,
    GotoWeaponRange = 2,
    Boss1Goto = 3,
    CrawlToWeaponRange = 4,
    CheckBait = 5,
    DestroyObject = 6,
    Contest = 7,
    Fallback = 8,
    LookAtTarget = 9,
    CheckEvent = 10,
    CheckLostEnemy = 11,
    WeaponReload = 12,
    WeaponChange = 13,
    Use = 14,
    PlayAnim = 15,
    AttackMelee = 16,
    AttackVomit = 17,
    Knockdown = 18,
    Teleport = 19,
    DodgeStrafe = 20,
    DodgeStrafeWalk = 21,
    Patrol = 22,
    ShielderGoto = 23,
    CritInjury = 24,
    Suppressed = 25,
    UseGadget = 26,
    Count = 27,  // number of kinds
};

// The kind's name ("Move"); "Unknown" outside the list.
std::string_view NameOf(E_GOAPAction kind);

}  // namespace game

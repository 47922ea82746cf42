#pragma once
// Kinds of the planner's goals; an agent's planner holds at most one goal of each kind.

#include <cstdint>
#include <string_view>

namespace game {

enum class E_GOAPGoals : int32_t {
    E_INVALID = -1,
    SpawnAction = 0,
    Advance = 1,
    FallBack = 2,
    RunAway = 3,
    KeepCombatRange = 4,
    Move = 5,
    LookAtTarget = 6,
    CheckEvent = 7,
    KillTarget = 8,
    SuppressiveFire = 9,
    WeaponReload = 10,
    WeaponChange = 11,
    Dodge = 12,
    Alert = 13,
    Calm = 14,
    UseWorldObject = 15,
    PlayAnim = 16,
    CriticalInjury = 17,
    IdleAnim = 18,
    Teleport = 19,
    Suppressed = 20,
    CheckBait = 21,
    DestroyObject = 22,
    Contest = 23,
    UseGadget = 24,  // the player's
    Count = 25,  // number of kinds
};

// The kind's name ("SpawnAction"); "Unknown" outside the list.
std::string_view NameOf(E_GOAPGoals kind);

}  // namespace game

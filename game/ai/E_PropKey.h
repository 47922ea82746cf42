#pragma once
// Keys of the planner's world-state properties (the value is the property's slot) and the kinds of
// value a property holds.

#include <cstdint>
#include <string_view>

namespace game {

enum class E_PropKey : int32_t {
    Idling = 0,  // also the planner's start key
    AtTargetPos = 1,
    TargetNode = 2,
    InDodge = 3,
    CoverState = 4,
    SeeEnemy = 5,
    KillTarget = 6,
    LookingAtTarget = 7,
    EnemyLookingAtMe = 8,
    WeaponLoaded = 9,
    WeaponChange = 10,
    UseWorldObject = 11,
    PlayAnim = 12,
    InWeaponRange = 13,
    InContestRange = 14,
    InVomitRange = 15,
    BodyPose = 16,
    Event = 17,
    AheadOfEnemy = 18,
    EnemyAheadOfMe = 19,
    Teleport = 20,
    DoSpawnAction = 21,
    Patrol = 22,
    CriticalInjury = 23,
    CheckBait = 24,
    DestroyObject = 25,
    Contest = 26,
    Berserk = 27,
    UseGadget = 28,
    Count = 29,  // number of keys; also the key of a property lying in the pool
};

enum class E_PropType : int32_t {
    Invalid = -1,
    Bool = 0,
    Int = 1,
    Float = 2,
    Vector = 3,
    Agent = 4,
    Event = 5,
    CoverState = 6,
    BodyPose = 7,
};

// The key's name ("AtTargetPos"); "Count" for Count, "Unknown" outside the list.
std::string_view NameOf(E_PropKey key);

}  // namespace game

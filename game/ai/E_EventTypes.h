/*
 * Gives the events fixed numbers from 0 to 16 and a name lookup that also works at compile time.
 * The lookup uses the event's number as a table index, so the enum and the table must keep the
 * same order without gaps.
 */
#pragma once
// Kinds of events an agent remembers as facts and reacts to through its world state.

#include <cstdint>
#include <string_view>

namespace game {

enum class E_EventTypes : int32_t {
    None = 0,
    EnemyStep = 1,
    EnemyFire = 2,
    EnemySee = 3,
    EnemyLost = 4,
    EnemyHideInCover = 5,
    EnemyInjuredMe = 6,
    Died = 7,
    HitBlocked = 8,
    Knockdown = 9,
    FriendInjured = 10,
    FriendDeath = 11,
    CoverCompromised = 12,
    Alert = 13,
    ContestStart = 14,
    ContestWon = 15,
    ContestLost = 16,
};

// The value's name ("EnemyFire"); "Unknown" for a value outside the list.
constexpr std::string_view NameOf(E_EventTypes type) {
    // Entry n names value n: EnemyFire is 2 and kNames[2] is "EnemyFire". A kind inserted in the
    // middle needs its name at the same place, or the later names shift.
    constexpr std::string_view kNames[] = {"None",
                                           "EnemyStep",
                                           "EnemyFire",
                                           "EnemySee",
                                           "EnemyLost",
                                           "EnemyHideInCover",
                                           "EnemyInjuredMe",
                                           "Died",
                                           "HitBlocked",
                                           "Knockdown",
                                           "FriendInjured",
                                           "FriendDeath",
                                           "CoverCompromised",
                                           "Alert",
                                           "ContestStart",
                                           "ContestWon",
                                           "ContestLost"};
    const auto index = static_cast<int32_t>(type);
    // The upper bound is the last enumerator, so -1 and 17 give "Unknown" without touching the
    // table. A kind added after ContestLost stays "Unknown" until this bound is moved too.
    return index >= 0 && index <= static_cast<int32_t>(E_EventTypes::ContestLost) ? kNames[index] : "Unknown";
}

}  // namespace game

/*
 * Turns a property key into its name by using the key's number as an index into a table, which
 * must therefore follow the enum's order.
 */
#include "game/ai/E_PropKey.h"

namespace game {

std::string_view NameOf(E_PropKey key) {
    constexpr std::string_view kNames[] = {
        "Idling",        "AtTargetPos",    "TargetNode",      "InDodge",          "CoverState",
        "SeeEnemy",      "KillTarget",     "LookingAtTarget", "EnemyLookingAtMe", "WeaponLoaded",
        "WeaponChange",  "UseWorldObject", "PlayAnim",        "InWeaponRange",    "InContestRange",
        "InVomitRange",  "BodyPose",       "Event",           "AheadOfEnemy",     "EnemyAheadOfMe",
        "Teleport",      "DoSpawnAction",  "Patrol",          "CriticalInjury",   "CheckBait",
        "DestroyObject", "Contest",        "Berserk",         "UseGadget",        "Count"};
    const auto index = static_cast<int32_t>(key);
    // Count is accepted on purpose: the table has 30 entries, so index 29 gives "Count" and 30
    // gives "Unknown".
    return index >= 0 && index <= static_cast<int32_t>(E_PropKey::Count) ? kNames[index] : "Unknown";
}

}  // namespace game

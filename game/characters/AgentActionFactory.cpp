/*
 * Hands out agent actions by kind and takes them back for reuse. Create takes the oldest waiting
 * action of the kind or has Make build one, then resets and activates it; Return marks it unused
 * and queues it again. One list owns the actions while the per-kind queues hold plain pointers
 * into it, so Clear has to empty both together. The pools are shared by all agents and take no
 * lock.
 */
#include "game/characters/AgentActionFactory.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/core/PlatformLog.h"
#include "game/characters/AgentActioCombatMove.h"
#include "game/characters/AgentActionAttack.h"
#include "game/characters/AgentActionAttackMelee.h"
#include "game/characters/AgentActionAttackVomit.h"
#include "game/characters/AgentActionContest.h"
#include "game/characters/AgentActionCrawlTo.h"
#include "game/characters/AgentActionDamageBlocked.h"
#include "game/characters/AgentActionDeath.h"
#include "game/characters/AgentActionDodgeStrafe.h"
#include "game/characters/AgentActionGoTo.h"
#include "game/characters/AgentActionGoToByAnim.h"
#include "game/characters/AgentActionIdle.h"
#include "game/characters/AgentActionIncommingAttack.h"
#include "game/characters/AgentActionInjury.h"
#include "game/characters/AgentActionInjuryCrit.h"
#include "game/characters/AgentActionKnockdown.h"
#include "game/characters/AgentActionMove.h"
#include "game/characters/AgentActionPlayAnim.h"
#include "game/characters/AgentActionPlayIdleAnim.h"
#include "game/characters/AgentActionReload.h"
#include "game/characters/AgentActionRoll.h"
#include "game/characters/AgentActionRotate.h"
#include "game/characters/AgentActionTeleport.h"
#include "game/characters/AgentActionUse.h"
#include "game/characters/AgentActionUseItem.h"
#include "game/characters/AgentActionWeaponChange.h"

namespace game {
namespace {

// Count closes the enumeration, so its value is the number of kinds and the size of the tables
// indexed by kind.
constexpr size_t kKinds = static_cast<size_t>(E_AgentActionType::Count);

// An action stays in `all` while it is handed out; `free` merely points at those that wait, so
// dropping a pointer from `free` deletes nothing.
struct Pools {
    std::vector<std::unique_ptr<AgentAction>> all;     // every action ever made
    std::array<std::vector<AgentAction*>, kKinds> free;  // per kind, oldest first
};

// Built on first call, so it can be used whatever order the program's other statics are set up in.
Pools& ThePools() {
    static Pools pools;
    return pools;
}

// A new kind needs a case here; without one it falls to the default and Create returns null for
// it.
std::unique_ptr<AgentAction> Make(E_AgentActionType type) {
    switch (type) {
        case E_AgentActionType::Idle:
            return std::make_unique<AgentActionIdle>();
        case E_AgentActionType::Move:
            return std::make_unique<AgentActionMove>();
        case E_AgentActionType::Goto:
            return std::make_unique<AgentActionGoTo>();
        case E_AgentActionType::GotoByAnim:
            return std::make_unique<AgentActionGoToByAnim>();
        case E_AgentActionType::CrawlTo:
            return std::make_unique<AgentActionCrawlTo>();
        case E_AgentActionType::CombatMove:
            return std::make_unique<AgentActioCombatMove>();
        case E_AgentActionType::Attack:
            return std::make_unique<AgentActionAttack>();
        case E_AgentActionType::AttackMelee:
            return std::make_unique<AgentActionAttackMelee>();
        case E_AgentActionType::AttackVomit:
            return std::make_unique<AgentActionAttackVomit>();
        case E_AgentActionType::Contest:
            return std::make_unique<AgentActionContest>();
        case E_AgentActionType::Injury:
            return std::make_unique<AgentActionInjury>();
        case E_AgentActionType::InjuryCrit:
            return std::make_unique<AgentActionInjuryCrit>();
        case E_AgentActionType::DamageBlocked:
            return std::make_unique<AgentActionDamageBlocked>();
        case E_AgentActionType::Roll:
            return std::make_unique<AgentActionRoll>();
        case E_AgentActionType::IncommingAttack:
            return std::make_unique<AgentActionIncommingAttack>();
        case E_AgentActionType::Rotate:
            return std::make_unique<AgentActionRotate>();
        case E_AgentActionType::Use:
            return std::make_unique<AgentActionUse>();
        case E_AgentActionType::PlayAnim:
            return std::make_unique<AgentActionPlayAnim>();
        case E_AgentActionType::PlayIdleAnim:
            return std::make_unique<AgentActionPlayIdleAnim>();
        case E_AgentActionType::Death:
            return std::make_unique<AgentActionDeath>();
        case E_AgentActionType::Knockdown:
            return std::make_unique<AgentActionKnockdown>();
        case E_AgentActionType::Teleport:
            return std::make_unique<AgentActionTeleport>();
        case E_AgentActionType::Reload:
            return std::make_unique<AgentActionReload>();
        case E_AgentActionType::DodgeStrafe:
            return std::make_unique<AgentActionDodgeStrafe>();
        case E_AgentActionType::WeaponChange:
            return std::make_unique<AgentActionWeaponChange>();
        case E_AgentActionType::UseItem:
            return std::make_unique<AgentActionUseItem>();
        default:  // Block and WeaponShow have no class
            return nullptr;
    }
}

}  // namespace

std::string_view NameOf(E_AgentActionType type) {
    // The entries are indexed by the enumerator's value, so they must keep the order of
    // E_AgentActionType. The extra one names Count itself.
    static constexpr std::array<std::string_view, kKinds + 1> names = {
        "Idle",   "Move",     "Goto",       "GotoByAnim",  "CrawlTo",         "CombatMove",
        "Attack", "AttackMelee", "AttackVomit", "Contest", "Injury",          "InjuryCrit",
        "DamageBlocked", "Block", "Roll",   "IncommingAttack", "WeaponShow",  "Rotate",
        "Use",    "PlayAnim", "PlayIdleAnim", "Death",     "Knockdown",       "Teleport",
        "Reload", "DodgeStrafe", "WeaponChange", "UseItem", "Count"};
    const auto index = static_cast<size_t>(type);
    return index < names.size() ? names[index] : std::string_view("Unknown");
}

std::string AgentAction::ToString() const {
    // Indexed by the value of Status, in the order of its enumerators; a value of 4 or more prints
    // as Unknown.
    static constexpr std::array<std::string_view, 4> states = {"E_ACTIVE", "E_SUCCESS", "E_FAILED", "E_UNUSED"};
    const auto state = static_cast<size_t>(Status);
    return "Action " + std::string(NameOf(Type)) + " " +
           std::string(state < states.size() ? states[state] : std::string_view("Unknown"));
}

AgentAction* AgentActionFactory::Create(E_Type type) {
    const auto index = static_cast<size_t>(type);
    // Count and anything above it would index past the array of queues.
    if (index >= kKinds) return nullptr;
    Pools& pools = ThePools();
    AgentAction* action = nullptr;
    std::vector<AgentAction*>& free = pools.free[index];
    if (!free.empty()) {
        // Taken from the front while Return adds at the back, so the action returned last is
        // reused last. If A and then B came back, the next Create gives A.
        action = free.front();
        free.erase(free.begin());
    } else {
        std::unique_ptr<AgentAction> made = Make(type);
        if (made == nullptr) {
            engine::PlatformLog::Error("no AgentAction to create");
            return nullptr;
        }
        // The plain pointer is read before the move, which leaves `made` empty.
        action = made.get();
        // Stored before the count below so that the new action is included: making a third of a
        // kind gives a count of 3 and room for 3.
        pools.all.push_back(std::move(made));
        // Room for every action of the kind to come back at once, so that Return() never grows
        // the free list in a fight.
        const auto ofKind =
            std::count_if(pools.all.begin(), pools.all.end(),
                          [type](const std::unique_ptr<AgentAction>& a) { return a->Type == type; });
        free.reserve(static_cast<size_t>(ofKind));
    }
    // Grows at every hand-out, so two uses of the same pooled object carry different numbers.
    ++action->m_Serial;
    action->Reset();
    action->SetActive();
    return action;
}

void AgentActionFactory::Return(AgentAction* action) {
    // The status check keeps an action from being queued twice, which would hand the same object
    // to two owners.
    if (action == nullptr || action->IsUnused()) return;
    action->SetUnused();
    ThePools().free[static_cast<size_t>(action->Type)].push_back(action);
}

void AgentActionFactory::Clear() {
    Pools& pools = ThePools();
    // Only what waits in the pools goes: an action still handed out may be held by an agent that
    // outlives the scene change, and it comes back to the emptied pool in the usual way.
    std::erase_if(pools.all, [](const std::unique_ptr<AgentAction>& action) { return action->IsUnused(); });
    // These pointers now refer to deleted actions and must go in the same call. Clearing a vector
    // keeps its capacity, so the room reserved in Create remains for actions that are still out.
    for (std::vector<AgentAction*>& free : pools.free) free.clear();
}

size_t AgentActionFactory::FreeCount(E_Type type) {
    const auto index = static_cast<size_t>(type);
    // A kind outside the table counts as having nothing waiting.
    return index < kKinds ? ThePools().free[index].size() : 0;
}

}  // namespace game

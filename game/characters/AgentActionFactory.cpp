#include "game/characters/AgentActionFactory.h"

#include <array>
#include <string>
#include <vector>

#include "engine/core/PlatformLog.h"
#include "game/characters/AgentActionAttack.h"
#include "game/characters/AgentActionIdle.h"
#include "game/characters/AgentActionInjury.h"

namespace game {
namespace {

constexpr size_t kKinds = static_cast<size_t>(E_AgentActionType::Count);

struct Pools {
    std::vector<std::unique_ptr<AgentAction>> all;     // every action ever made
    std::array<std::vector<AgentAction*>, kKinds> free;  // per kind, oldest first
};

Pools& ThePools() {
    static Pools pools;
    return pools;
}

std::unique_ptr<AgentAction> Make(E_AgentActionType type) {
    switch (type) {
        case E_AgentActionType::Idle:
            return std::make_unique<AgentActionIdle>();
        case E_AgentActionType::Attack:
            return std::make_unique<AgentActionAttack>();
        case E_AgentActionType::Injury:
            return std::make_unique<AgentActionInjury>();
        default:
            return nullptr;
    }
}

}  // namespace

std::string_view NameOf(E_AgentActionType type) {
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
    static constexpr std::array<std::string_view, 4> states = {"E_ACTIVE", "E_SUCCESS", "E_FAILED", "E_UNUSED"};
    const auto state = static_cast<size_t>(Status);
    return "Action " + std::string(NameOf(Type)) + " " +
           std::string(state < states.size() ? states[state] : std::string_view("Unknown"));
}

AgentAction* AgentActionFactory::Create(E_Type type) {
    const auto index = static_cast<size_t>(type);
    if (index >= kKinds) return nullptr;
    Pools& pools = ThePools();
    AgentAction* action = nullptr;
    std::vector<AgentAction*>& free = pools.free[index];
    if (!free.empty()) {
        action = free.front();
        free.erase(free.begin());
    } else {
        std::unique_ptr<AgentAction> made = Make(type);
        if (made == nullptr) {
            engine::PlatformLog::Error("AgentActionFactory::Create(): no agent action of kind " +
                                       std::string(NameOf(type)) + "; none is made");
            return nullptr;
        }
        action = made.get();
        pools.all.push_back(std::move(made));
    }
    ++action->m_Serial;
    action->Reset();
    action->SetActive();
    return action;
}

void AgentActionFactory::Return(AgentAction* action) {
    if (action == nullptr || action->IsUnused()) return;
    action->SetUnused();
    ThePools().free[static_cast<size_t>(action->Type)].push_back(action);
}

size_t AgentActionFactory::FreeCount(E_Type type) {
    const auto index = static_cast<size_t>(type);
    return index < kKinds ? ThePools().free[index].size() : 0;
}

}  // namespace game

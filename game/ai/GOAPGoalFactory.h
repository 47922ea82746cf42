#pragma once
// Makes the planner goal of a kind for an agent. Each goal class registers its maker once, in its
// own source file (`const GOAPGoalFactory::Registration s_goal(E_GOAPGoals::KillTarget, ...)`), so
// the factory knows exactly the kinds that exist in the build.

#include <functional>
#include <memory>

#include "game/ai/E_GOAPGoals.h"

namespace game {

class AgentHuman;
class GOAPGoal;

class GOAPGoalFactory {
public:
    using Maker = std::function<std::unique_ptr<GOAPGoal>(AgentHuman* owner)>;

    struct Registration {
        Registration(E_GOAPGoals type, Maker maker);
    };

    // A new goal of the kind, set up by its InitGoal; null for a kind without a class, logged as
    // "GOAPGoalFactory Unknow goal <kind> for <object name>".
    static std::unique_ptr<GOAPGoal> Create(E_GOAPGoals type, AgentHuman* owner);
    static bool Has(E_GOAPGoals type);
};

}  // namespace game

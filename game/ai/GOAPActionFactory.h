#pragma once
// Makes the planner action of a kind for an agent. Each action class registers its maker once, in
// its own source file (`const GOAPActionFactory::Registration s_action(E_GOAPAction::Goto, ...)`),
// so the factory knows exactly the kinds that exist in the build.

#include <functional>
#include <memory>

#include "game/ai/E_GOAPAction.h"

namespace game {

class AgentHuman;
class GOAPAction;

class GOAPActionFactory {
public:
    using Maker = std::function<std::unique_ptr<GOAPAction>(AgentHuman* owner)>;

    struct Registration {
        Registration(E_GOAPAction type, Maker maker);
    };

    // A new action of the kind, set up once by its InitAction; null for a kind without a class,
    // logged as "GOAPActionFactory -  unknow state <kind>".
    static std::unique_ptr<GOAPAction> Create(E_GOAPAction type, AgentHuman* owner);
    static bool Has(E_GOAPAction type);
};

}  // namespace game

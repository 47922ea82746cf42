#pragma once
// A zombie that does not see its enemy glances for a moment (0.2 to 0.4 s) toward the agent of
// the most pressing fact it holds: a hit, a shot, hiding, a step. When it ends, the event is
// cleared and the fact forgotten, unless memory meanwhile holds a newer fact of that kind.

#include "game/ai/E_EventTypes.h"
#include "game/ai/GOAPAction.h"

namespace game {

class Fact;

class GOAPActionCheckEvent : public GOAPAction {
public:
    explicit GOAPActionCheckEvent(AgentHuman* owner) : GOAPAction(E_GOAPAction::CheckEvent, owner) {}
    std::string ToString() const override { return "GOAPActionCheckEvent"; }

    void InitAction() override;
    void Activate() override;
    void Deactivate() override;
    void DebugLogActivate() override;
    bool IsActionComplete() override;
    bool ValidateAction() override;
    bool ValidateContextPreconditions(const WorldState* current, bool planning) override;

    // The fact chosen by the context test. Facts are pooled: it is compared with what memory holds,
    // never read once memory may have let it go.
    const Fact* CheckingFact = nullptr;
    E_EventTypes CheckingType = E_EventTypes::None;  // the fact's kind, kept at the choice
    float EndOfAction = 0.f;                         // level time
};

}  // namespace game

#pragma once
// A gob of vomit thrown at the visible target. One vomit holds back every zombie's next one for
// 5 s (TimeAllowed, shared by the level's zombies and cleared with the level's pools) and sets
// this zombie's own pause before its approach gives way to a vomit again.

#include "game/ai/GOAPAction.h"
#include "game/characters/AgentAction.h"

namespace game {

class AgentActionAttackVomit;

class GOAPActionAttackVomit : public GOAPAction {
public:
    explicit GOAPActionAttackVomit(AgentHuman* owner) : GOAPAction(E_GOAPAction::AttackVomit, owner) {}
    std::string ToString() const override { return "GOAPActionAttackVomit"; }

    void InitAction() override;
    void Activate() override;
    void Deactivate() override;
    bool IsActionComplete() override;
    bool ValidateAction() override;
    bool ValidateContextPreconditions(const WorldState* current, bool planning) override;

    // A new level: its clock starts again at 0, so does the shared pause.
    static void ResetLevel() { TimeAllowed = 0.f; }

    AgentActionRef<AgentActionAttackVomit> Action;
    static inline float TimeAllowed = 0.f;  // level time before which no zombie may plan a vomit
};

}  // namespace game

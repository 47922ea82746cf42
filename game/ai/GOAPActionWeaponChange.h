#pragma once
// The player's weapon change: a WeaponChange agent action to the desired weapon; WeaponChange false when it ends.

#include <string>

#include "game/ai/GOAPAction.h"
#include "game/characters/AgentAction.h"

namespace game {

class GOAPActionWeaponChange : public GOAPAction {
public:
    explicit GOAPActionWeaponChange(AgentHuman* owner) : GOAPAction(E_GOAPAction::WeaponChange, owner) {}

    std::string ToString() const override { return "GOAPActionWeaponChange"; }
    void InitAction() override;
    void Activate() override;
    void Deactivate() override;
    bool IsActionComplete() override;

    AgentActionRef<> Action;
};

}  // namespace game

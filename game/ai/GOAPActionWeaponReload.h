#pragma once
// The player's reload: a Reload agent action; when it succeeded with a round in the clip, WeaponLoaded is true again. Not planned without a weapon in hand or rounds in reserve (an unlimited reserve has).

#include <string>

#include "game/ai/GOAPAction.h"
#include "game/characters/AgentAction.h"

namespace game {

class GOAPActionWeaponReload : public GOAPAction {
public:
    explicit GOAPActionWeaponReload(AgentHuman* owner) : GOAPAction(E_GOAPAction::WeaponReload, owner) {}

    std::string ToString() const override { return "GOAPActionWeaponReload"; }
    void InitAction() override;
    bool ValidateContextPreconditions(const WorldState* current, bool planning) override;
    void Activate() override;
    void Deactivate() override;
    bool IsActionComplete() override;

    AgentActionRef<> Action;
};

}  // namespace game

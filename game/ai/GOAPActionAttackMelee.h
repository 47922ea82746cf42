#pragma once
// A blow with the hands at the visible target: with both arms, left or right by chance; with an arm
// lost, the other one. Not while the target is in a contest or an injury plays.

#include <optional>

#include "game/ai/GOAPAction.h"
#include "game/characters/AgentAction.h"
#include "game/characters/E_WeaponAction.h"

namespace game {

class AgentActionAttackMelee;

class GOAPActionAttackMelee : public GOAPAction {
public:
    explicit GOAPActionAttackMelee(AgentHuman* owner) : GOAPAction(E_GOAPAction::AttackMelee, owner) {}
    std::string ToString() const override { return "GOAPActionAttackMelee"; }

    void InitAction() override;
    void Activate() override;
    void Deactivate() override;
    bool IsActionComplete() override;
    bool ValidateAction() override;
    bool ValidateContextPreconditions(const WorldState* current, bool planning) override;

    // The striking hand by the lost arms; none without an enemy component (logged once).
    std::optional<E_WeaponAction> ChooseWeaponAction();

    AgentActionRef<AgentActionAttackMelee> Action;

private:
    bool m_NoEnemyComponentLogged = false;
    bool m_Refused = false;  // the blow could not be sent
};

}  // namespace game

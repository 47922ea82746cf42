#pragma once
// A zombie's run at the barricade it has chosen (the blackboard's important object): to the attack
// point the barricade reserved for it, else to the barricade itself, running (or walking, by skill)
// until 4 m short and walking the rest, the walk sent again twice per second. It only brings the
// zombie there; the blows come from the melee attack.

#include "game/ai/GOAPAction.h"
#include "game/characters/AgentAction.h"
#include "game/characters/E_MotionType.h"

namespace game {

class AgentActionGoToBase;
class DestructibleObject;

class GOAPActionDestroyObject : public GOAPAction {
public:
    explicit GOAPActionDestroyObject(AgentHuman* owner) : GOAPAction(E_GOAPAction::DestroyObject, owner) {}
    std::string ToString() const override { return "GOAPActionDestroyObject"; }

    void InitAction() override;
    void Activate() override;
    void Deactivate() override;
    bool IsActionComplete() override;
    void Update() override;
    bool ValidateAction() override;
    bool ValidateContextPreconditions(const WorldState* current, bool planning) override;

    void SetMotionType();
    void CreateAgentActionGoTo(DestructibleObject* object);
    void CreateAgentActionCrawlTo(DestructibleObject* object);

    AgentActionRef<AgentActionGoToBase> Action;
    float Delay = 0.f;  // seconds; Update only counts it down while positive
    E_MotionType MotionType = E_MotionType::Walk;
    float NextPathRecalcTime = 0.f;  // level time
    Vector3 Position;                // the attack point or the object

private:
    // The destination for `object` into Position; false without an object or scene object.
    bool TakeDestination(DestructibleObject* object);
    Transform* LookTargetOf(DestructibleObject* object) const;

    bool m_NoEnemyComponentLogged = false;
};

}  // namespace game

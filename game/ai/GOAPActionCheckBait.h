#pragma once
// A zombie lured by a bait: it looks toward the nearest bait of the current zone (a look clip to
// the front, left or right), walks or crawls up to it, turns to it and stares until the vision
// sensor drops its CheckBait flag. The walk's phase lives on the blackboard, so a replanned walk
// goes on where it was.

#include "game/ai/GOAPAction.h"
#include "game/characters/AgentAction.h"

namespace game {

class AgentActionGoToBase;

class GOAPActionCheckBait : public GOAPAction {
public:
    explicit GOAPActionCheckBait(AgentHuman* owner) : GOAPAction(E_GOAPAction::CheckBait, owner) {}
    std::string ToString() const override { return "GOAPActionCheckBait"; }

    void InitAction() override;
    void Activate() override;
    void Deactivate() override;
    bool IsActionComplete() override;
    void Update() override;
    bool ValidateAction() override;
    bool ValidateContextPreconditions(const WorldState* current, bool planning) override;

    // The nearest bait or grenade bait of the current zone (a tie goes to the later one), or null.
    SceneObject* FindTheBestBait() const;
    // Of two baits, `b` unless `a` is strictly nearer to the owner.
    SceneObject* CompareDistance(SceneObject* a, SceneObject* b) const;
    // Takes the bait's position, moves on to GoTo and has a standing zombie look toward it; the
    // look clip's length (0.1 for a crawler, 0 without a zombie set or a bait).
    float PlaySurpriseAnim();
    void CreateAgentActionGoTo(SceneObject* bait);
    void CreateAgentActionCrawlTo(SceneObject* bait);

    AgentActionRef<AgentActionGoToBase> Action;
    float Delay = 0.f;  // seconds; Update only counts it down while positive
    Vector3 Position;   // of the bait being approached

private:
    bool m_NoEnemyComponentLogged = false;
};

}  // namespace game

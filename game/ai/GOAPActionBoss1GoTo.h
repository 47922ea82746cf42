#pragma once
// The first boss closes in on its dangerous enemy, protected for the first 4.5 s of each approach.
// Once its fear passed 50 it stops for one look-around and from then on runs, protected for 3 s
// of each approach; it looks around at most once every 100 s. The look-around and the running are
// shared by every boss of the level.

#include "game/ai/GOAPAction.h"
#include "game/characters/AgentAction.h"
#include "game/characters/E_MotionType.h"

namespace game {

class AgentActionGoTo;

class GOAPActionBoss1GoTo : public GOAPAction {
public:
    explicit GOAPActionBoss1GoTo(AgentHuman* owner) : GOAPAction(E_GOAPAction::Boss1Goto, owner) {}
    std::string ToString() const override { return "GOAPActionBoss1GoTo"; }

    void InitAction() override;
    void Activate() override;
    void Deactivate() override;
    bool IsActionComplete() override;
    void Update() override;
    bool ValidateAction() override;

    void CreateAgentActionGoTo(const Vector3& position);

    AgentActionRef<AgentActionGoTo> Action;
    E_MotionType MotionType = E_MotionType::Walk;
    float NextPathRecalcTime = 0.f;  // level time
    Vector3 Position;
    static inline float NextLookAroundTime = 0.f;  // level time, shared by all bosses
    static inline bool RunLikeHell = false;        // shared by all bosses; stays set for the level
};

}  // namespace game

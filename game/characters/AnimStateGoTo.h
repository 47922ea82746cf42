#pragma once
// Walking, running (or, for AnimStateCrawlTo, crawling) to a place along the navigation mesh: the
// set's move clip for the action's motion, the navigation agent at the motion's top speed; the
// action succeeds once within its MinDistance of the place. Without a navigation agent, or when
// the mesh refuses the place, the action fails and the state ends.

#include <string>

#include "game/characters/AgentAction.h"
#include "game/characters/AnimState.h"
#include "game/characters/E_MotionSide.h"
#include "game/characters/E_MotionType.h"
#include "game/foundation/Engine.h"

namespace game {

class AgentActionGoToBase;

class AnimStateGoTo : public AnimState {
public:
    using AnimState::AnimState;
    std::string_view Name() const override { return "AnimStateGoTo"; }

    bool HandleNewAction(AgentAction* action) override;
    void Initialize(AgentAction* action) override;
    void OnDeactivate() override;
    void Reset() override;
    void Update() override;

protected:
    // The kind of action this state goes by.
    virtual E_AgentActionType ActionType() const { return E_AgentActionType::Goto; }
    virtual E_MotionSide Side() const { return E_MotionSide::Center; }
    float TopSpeed(E_MotionType motion) const;
    void Finish(bool success);

    AgentActionRef<AgentActionGoToBase> Action;
    std::string AnimName;
};

}  // namespace game

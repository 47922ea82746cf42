#pragma once
// A clip played by name (cutscenes, level scripts, the planner's play-anim goal), or the set's
// idle-action clip; the state ends 0.2 real seconds before the clip does (a looping clip plays
// until another state takes over). A named clip may set the agent's invulnerability while it plays;
// the blackboard's own flag is restored at the end.
#include <string>
#include "game/characters/AgentAction.h"
#include "game/characters/AnimState.h"
#include "game/foundation/Engine.h"
namespace game {
class AnimStatePlayAnim : public AnimState {
public:
    using AnimState::AnimState;
    std::string_view Name() const override { return "AnimStatePlayAnim"; }
    // Every clip event is ignored.
    void HandleAnimationEvent(E_AnimEvent /*animEvent*/) override {}
    // A second clip while one plays is refused (failed) and the playing one goes on.
    bool HandleNewAction(AgentAction* action) override;
    void Initialize(AgentAction* action) override;
    void OnActivate(AgentAction* action) override;
    void OnDeactivate() override;
    void Reset() override;
    void Update() override;
    bool LookAtTarget = false;  // while the idle-action clip plays
private:
    AgentActionRef<> Action;
    std::string AnimName;
    float EndOfStateTime = 0.f;     // level time
    bool PrevInvulnerable = false;  // the blackboard's flag before the clip
};
}  // namespace game

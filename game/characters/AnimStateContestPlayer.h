#pragma once
// The player's side of a grab contest. It follows the zombie's contest balance (the player's is
// its negation) and blends the player's loop clips by it; the player cannot be hurt during the
// loop, shows no injury, stands still with the weapon put away, and is let go once the win or loss
// clip has played. The next contest is allowed the base settings' ContestDelay later.
//
// Start (start clip, 0.9 of its length) -> Loop (until the balance reaches -1 or 1) -> Won or Lost
// -> Finish (0.9 of the end clip) -> End, released.

#include <string>

#include "game/characters/AgentAction.h"
#include "game/characters/AnimSet.h"
#include "game/characters/AnimState.h"
#include "game/foundation/Engine.h"

namespace game {

class AgentActionContest;

class AnimStateContestPlayer : public AnimState {
public:
    enum class E_State : int32_t {
        Start = 0,
        Loop = 1,
        Injury = 2,
        Won = 3,
        Lost = 4,
        Death = 5,
        Finish = 6,
        End = 7
    };
    static constexpr int ContestLayer = 7;

    using AnimState::AnimState;
    std::string_view Name() const override { return "AnimStateContestPlayer"; }

    bool HandleNewAction(AgentAction* action) override;
    void Initialize(AgentAction* action) override;
    void OnActivate(AgentAction* action) override;
    void OnDeactivate() override;
    void Reset() override;
    void Update() override;

    void ContestStart();
    void InitializeLoop();
    void UpdateLoop();
    void ContestWon();
    void ContestLost();
    void StopAnims();
    // The enemy and its navigation agent at the player's "ContestRoot", facing as it does.
    void TeleportEnemy(AgentHuman* enemy);
    void EnableSmoothRotation(bool enable);

    AgentActionRef<AgentActionContest> Action;
    std::string animBase, animGood, animBad;
    float ContestBalance = 0.f;
    float EndOfStateTime = 0.f;  // level time, seconds
    E_State State = E_State::Start;

private:
    AgentHuman* Enemy() const;
    void EndClip(E_ContestState clip);
};

}  // namespace game

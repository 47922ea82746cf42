#pragma once
// A zombie's side of a grab contest: the zombie seizes its enemy (the player) from behind, both
// play linked clips, and the player breaks free by pressing the HUD's buttons over the zombie's
// body. The zombie owns the contest balance in -1..1 (positive: the zombie wins) and writes it to
// its blackboard's ContestBalance, where the player's side reads it.
//
// Start (start clip, 0.9 of its length) -> Loop (until the balance reaches -1 or 1) -> Won ->
// Finish (0.9 of the win clip) -> End, released; or Loop -> Lost -> Death (the next frame the zombie
// kills itself) -> End, left through the death state. A death at any phase stops the HUD contest
// and restores the zombie's collisions before the death state takes over.

#include <memory>
#include <string>

#include "game/characters/AgentAction.h"
#include "game/characters/AnimState.h"
#include "game/foundation/Engine.h"
#include "game/hud/GuiHUD.h"

namespace game {

class AgentActionContest;
class ComponentEnemy;

class AnimStateContestZombieButtons : public AnimState {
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
    static constexpr int ContestButtons = 5;
    static constexpr int ContestLayer = 7;

    using AnimState::AnimState;
    ~AnimStateContestZombieButtons() override;
    std::string_view Name() const override { return "AnimStateContestZombieButtons"; }

    bool HandleNewAction(AgentAction* action) override;
    void Initialize(AgentAction* action) override;
    void OnActivate(AgentAction* action) override;
    void OnDeactivate() override;
    void Reset() override;
    void Update() override;

    void ContestStart();
    virtual void InitializeLoop();
    virtual void UpdateLoop();
    void ContestWon();
    void ContestLost();
    virtual void Finish(bool enableCollisions, bool callRelease);
    void StopAnims();
    // The HUD's result: each correct press moves the balance towards the player by one share of
    // the contest points, the whole sequence sets -1, a failure +1.
    void OnButtonHit(SceneObject* contestObject, GuiHUD::ContestResult result);

    AgentActionRef<AgentActionContest> Action;
    std::string animBase, animGood, animBad;
    float ContestBalance = 0.f;
    float EndOfStateTime = 0.f;  // level time, seconds
    E_State State = E_State::Start;
    Ref<ComponentEnemy> EnemyComponent;
    bool NavMeshUpdatePos = true;
    std::shared_ptr<AudioClip> SpeechLoop;

private:
    // The HUD holds a callback into this state: it answers only while this token lives.
    std::shared_ptr<int> m_CallbackToken = std::make_shared<int>(0);
};

// Blends the contest loop clips by the balance `w` as seen by one side: below 0 the losing clip,
// otherwise the winning one, at weight |w| over the base at 1 - |w| (shared by both sides).
void BlendContestLoop(Animation& animation, const std::string& animBase, const std::string& animGood,
                      const std::string& animBad, float w);
// Puts the three loop clips on the contest layer and plays that layer in step.
void PrepareContestLayer(Animation& animation, const std::string& animBase, const std::string& animGood,
                         const std::string& animBad, int layer);
// Stops whichever of the clips plays.
void StopContestLoop(Animation& animation, const std::string& animBase, const std::string& animGood,
                     const std::string& animBad);

}  // namespace game

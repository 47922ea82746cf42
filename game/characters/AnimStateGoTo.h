#pragma once
// A zombie's walk or run to a Goto action's FinalPosition along the navigation mesh: the move clip,
// the blackboard's motion fields kept up to date (walking or running by the speed reached, the
// direction of motion relative to the body), arrival once the navigation agent's remaining distance
// is below the action's MinDistance. Off-mesh links marked with an ActionPoint are crossed by hand
// with the point's clip and speed, within a time limit, and with the point's invulnerability.
// Shots, reloads, turns and injuries play on top of the movement; any other action ends the state.
//
// AnimStateCrawlTo reuses the walk with its own action kind and clip side.

#include <string>

#include "engine/nav/OffMeshLink.h"
#include "game/ai/ActionPoint.h"
#include "game/characters/AgentAction.h"
#include "game/characters/AnimState.h"
#include "game/characters/E_MotionSide.h"
#include "game/characters/E_MotionType.h"
#include "game/foundation/Engine.h"

namespace game {

class AgentActionGoToBase;
class AgentActionRotate;

class AnimStateGoTo : public AnimState {
public:
    // The off-mesh link the agent is crossing.
    struct ActionPointData {
        enum class State : int32_t { MoveToStart = 0, MoveToEnd = 1 };

        // The link's positions, or zero without an action point.
        Vector3 GetStartPos() const;
        Vector3 GetEndPos() const;
        Vector3 GetLookDir() const;  // end - start, normalised
        float GetLength() const;     // |end - start|, metres
        std::shared_ptr<AnimationClip> GetAnim() const { return currentData.m_Anim; }
        // The point's speed when above 0, else the link's length over the clip's length (over 1 s
        // for a clip of no length).
        float GetMoveSpeed() const;
        Vector3 GetVelocity(float& speed) const;
        // Seconds the crossing may take: for an enabled point the clip's length - 0.2; otherwise
        // (distance to the link's start + its length) / moveSpeed - 0.1. Where that has no finite
        // value (no clip, no speed) the clip's length, or 1 s.
        float GetTime(const AgentHuman& owner, float moveSpeed) const;
        // A point is recorded and the agent's navigation agent is on an off-mesh link.
        bool IsStillActive(const AgentHuman& owner) const;
        bool Enabled() const;

        Ref<ActionPoint> actionPoint;
        ActionPoint::AnimData currentData;
        engine::OffMeshLinkData offMeshLinkData;
        float timeActionPointEnd = 0.f;  // level time
        float prevCostOverride = -1.f;   // -1: none stored
        bool prevInvulnerable = false;   // the blackboard's own flag before the crossing
        State state = State::MoveToStart;
    };

    using AnimState::AnimState;
    std::string_view Name() const override { return "AnimStateGoTo"; }

    bool HandleNewAction(AgentAction* action) override;
    void Initialize(AgentAction* action) override;
    void OnActivate(AgentAction* action) override;
    void OnDeactivate() override;
    void Reset() override;
    void Update() override;

    virtual E_MotionType GetMotionType() const;
    virtual E_MoveType GetMoveType() const;
    float GetMoveSpeed(E_MotionType motion) const;
    bool GetActionPoint();
    void StartActionPoint();
    void StopActionPoint(bool force);
    virtual void UpdateActionPoint();
    void UpdateRotation();
    void PlayAnim(float speedMult);

    const ActionPointData& GetActionPointData() const { return actionPointData; }

protected:
    // The kind of action this state goes by, and the side of its move clip.
    virtual E_AgentActionType ActionType() const { return E_AgentActionType::Goto; }
    virtual E_MotionSide Side() const { return E_MotionSide::Center; }
    bool OnActionPoint() const;

    AgentActionRef<AgentActionGoToBase> Action;
    ActionPointData actionPointData;
    std::string AnimNameAP;
    std::string AnimNameMove;
    KeptClipState MoveClip;  // the state of AnimNameMove
    float MaxSpeed = 0.f;
    AgentActionRef<AgentActionRotate> RotateAction;
    float TimeToFinishRotateAction = 0.f;  // level time
};

}  // namespace game

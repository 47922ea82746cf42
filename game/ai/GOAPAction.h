#pragma once
// The base of every planner action. An action says what it needs (WorldPreconditions), what it
// achieves (WorldEffects) and at what Cost; the plan search chains actions backwards from a goal,
// and while an action is a plan's current step it carries its behaviour out, commonly by handing
// pooled agent actions to the blackboard. An agent holds at most one action of each kind (Type),
// set up once by InitAction.
//
// Agent actions are pooled and the blackboard gives a finished one back to the pool while the
// planner action that made it may still look at it. A planner action therefore keeps them as
// AgentActionRef (game/characters/AgentAction.h), which reads as null once the action it names
// was returned, and never as a plain pointer.

#include <string>

#include "game/ai/E_GOAPAction.h"
#include "game/ai/WorldState.h"
#include "game/foundation/Engine.h"

namespace game {

class AgentHuman;

class GOAPAction {
public:
    GOAPAction(E_GOAPAction type, AgentHuman* owner);
    virtual ~GOAPAction() = default;
    GOAPAction(const GOAPAction&) = delete;
    GOAPAction& operator=(const GOAPAction&) = delete;

    // The class name, given by each kind.
    virtual std::string ToString() const { return "GOAPAction"; }
    // The step starts; here only the debug message.
    virtual void Activate();
    // The step ends (completed, advanced past, or its plan dropped); here only the debug message.
    virtual void Deactivate();
    virtual void DebugLogActivate();
    // One-time set-up: preconditions, effects, cost, precedence, interruptibility.
    virtual void InitAction() {}
    // False here: an action that does not say otherwise never completes its step.
    virtual bool IsActionComplete() { return false; }
    // Regression step of the search: the preconditions become wanted, replacing wanted values
    // of the same keys.
    virtual void SetPlanWSPreconditions(WorldState& goalState);
    // Regression step of the search: for every key the effects set, the wanted value (when there
    // is one) is copied into the assumed state, so an effect provides whatever value is wanted.
    virtual void SolvePlanWSVariable(WorldState& currentState, const WorldState& goalState);
    virtual void Update() {}
    // Whether the running step is still valid; true here.
    virtual bool ValidateAction() { return true; }
    // Conditions a world state cannot express; true here. With planning true `current` is a
    // search node's assumed state; with planning false it may be null and an implementation reads
    // the owner's own state.
    virtual bool ValidateContextPreconditions(const WorldState* current, bool planning);

    // Every effect written into currentState.
    void ApplyWSEffects(WorldState& currentState, const WorldState* /*goalState*/ = nullptr) const {
        currentState.CopyWSProperties(WorldEffects, WorldEffects.SetKeys());
    }
    // Every precondition present in `current` with an equal value.
    bool ValidateWSPreconditions(const WorldState& current, const WorldState* /*goal*/ = nullptr) const {
        return WorldPreconditions.IsSatisfiedBy(current);
    }
    bool ValidateWSEffects(const WorldState& current, const WorldState* goal = nullptr) const;

    AgentHuman* Owner() const;
    // Logs "<level time> <action> - <what>" when the owner's debugGOAP flag is set.
    void DebugLog(const std::string& what) const;

    WorldState WorldPreconditions;
    WorldState WorldEffects;
    float Cost = 0.f;
    bool Interruptible = true;  // a more relevant goal may take over while this is the step
    int Precedence = 0;         // tie-break of the search, lower first
    const E_GOAPAction Type;

private:
    Ref<AgentHuman> m_Owner;
};

}  // namespace game

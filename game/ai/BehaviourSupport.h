#pragma once
// Small readers shared by the zombies' planner goals and actions: world-state flags (a key never
// written reads as neither true nor false), the level clock, and a log line written once per cause.

#include <optional>
#include <string>

#include "game/ai/E_BodyPose.h"
#include "game/ai/E_PropKey.h"
#include "game/ai/WorldState.h"
#include "game/characters/AgentAction.h"
#include "game/characters/AgentActionFactory.h"
#include "game/characters/E_MotionSide.h"
#include "game/foundation/Engine.h"

namespace game {

class AgentHuman;
class AgentActionGoToBase;

// The key is set and holds true.
bool IsFlagTrue(const WorldState& state, E_PropKey key);
// The key is set and holds false.
bool IsFlagFalse(const WorldState& state, E_PropKey key);
// The key's body pose, or Stand when the key was never written.
E_BodyPose BodyPoseOf(const WorldState& state);
// Seconds since the level was loaded.
inline float LevelTime() {
    return Time::TimeSinceLevelLoad();
}

// Logs an error the first time `cause` happens for one caller (a flag the caller owns), so a part
// that is missing every planner tick does not flood the log.
void LogOnce(bool& logged, const std::string& message);

// A pooled agent action of the kind, or null (logged by the factory).
template <class T>
T* MakeAgentAction(E_AgentActionType type);
// Whether the agent's current animation state plays an injury.
bool PlayingInjury(const AgentHuman& owner);
// Whether the visible target is in a contest; a missing target is in none.
bool TargetInContest(const AgentHuman& owner);
// An Idle handed to the agent's blackboard.
void SendIdle(AgentHuman& owner);

// What a walk or crawl faces while the desire LookAtTarget is set (and, with needSight, the agent
// sees its enemy): the visible target, else the dangerous enemy; with nothing to face, the agent
// turns along its path.
void ApplyLookTarget(AgentHuman& owner, AgentActionGoToBase& go, bool needSight);
// The navigation agent stops right at the destination.
void ZeroStoppingDistance(AgentHuman& owner);
// The side a crawler leans to by its lost arms: Center with both, Left without the right arm,
// Right without the left arm only. Without an enemy component: none, logged once per `logged`.
std::optional<E_MotionSide> ChooseMotionSide(const AgentHuman& owner, bool& logged);

template <class T>
T* MakeAgentAction(E_AgentActionType type) {
    return dynamic_cast<T*>(AgentActionFactory::Create(type));
}

}  // namespace game

#pragma once
// One world-state property: its key, the kind of its value and the value. Properties are pooled
// (WorldStatePropFactory); only the value field named by PropType is meaningful, the others keep
// whatever an earlier use left in them.

#include <cstdint>
#include <string>

#include "game/ai/E_BodyPose.h"
#include "game/ai/E_CoverState.h"
#include "game/ai/E_EventTypes.h"
#include "game/ai/E_PropKey.h"
#include "game/foundation/Engine.h"

namespace game {

class AgentHuman;

class WorldStateProp {
public:
    bool GetBool() const { return Bool; }
    int32_t GetInt() const { return Int; }
    float GetFloat() const { return Float; }
    const Vector3& GetVector() const { return Vector; }
    AgentHuman* GetAgent() const;
    E_EventTypes GetEvent() const { return Event; }
    E_CoverState GetCoverState() const { return CoverState; }
    E_BodyPose GetBodyPose() const { return BodyPose; }

    // Same kind and equal value (keys and times are not compared): vectors when the squared
    // length of their difference is below 1e-10, floats exactly; agents when both name the same
    // object, neither names one, or one names none and the other an agent since destroyed.
    bool Equals(const WorldStateProp& other) const;
    // "<key name>: <value>"; bools as True/False, enums by name.
    std::string ToString() const;
    std::string_view PropName() const { return NameOf(PropKey); }

    E_PropKey PropKey = E_PropKey::Count;
    E_PropType PropType = E_PropType::Invalid;
    float Time = 0.f;  // seconds since the level was loaded, when handed out
    bool Bool = false;
    int32_t Int = 0;
    float Float = 0.f;
    Vector3 Vector;
    Ref<AgentHuman> Agent;
    E_EventTypes Event = E_EventTypes::None;
    E_CoverState CoverState = E_CoverState::None;
    E_BodyPose BodyPose = E_BodyPose::Stand;
};

// Null-aware comparison of two slots: two empty ones are equal, an empty one and a set one are not.
bool PropsEqual(const WorldStateProp* a, const WorldStateProp* b);

}  // namespace game

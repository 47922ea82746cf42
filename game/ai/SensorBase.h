#pragma once
// A sensor: when updated it reads the scene and writes what it finds into its agent's world
// state, blackboard and memory. Only active sensors are updated.

#include "game/foundation/Engine.h"

namespace game {

class AgentHuman;

class SensorBase {
public:
    explicit SensorBase(AgentHuman* owner);
    virtual ~SensorBase() = default;

    virtual void DebugDraw() {}
    virtual void Reset() = 0;
    virtual void Update() = 0;

    AgentHuman* Owner() const;

    bool Active = false;

private:
    Ref<AgentHuman> m_Owner;
};

}  // namespace game

#pragma once
// Makes the sensor of a slot: both eye slots get the vision sensor; the other kinds are not built.

#include <memory>

#include "game/ai/E_SensorType.h"
#include "game/ai/SensorBase.h"

namespace game {

class SensorFactory {
public:
    static std::unique_ptr<SensorBase> Create(E_SensorType type, AgentHuman* owner);
};

}  // namespace game

/*
 * Builds the sensor for a kind and passes ownership to the caller, with Active still false; other
 * kinds give null.
 */
#include "game/ai/SensorFactory.h"

#include "game/ai/SensorEyesAI.h"
#include "game/characters/AgentHuman.h"

namespace game {

std::unique_ptr<SensorBase> SensorFactory::Create(E_SensorType type, AgentHuman* owner) {
    switch (type) {
        case E_SensorType::EyesAi:
        case E_SensorType::EyesPlayer:
            return std::make_unique<SensorEyesAI>(owner);
        default:
            return nullptr;
    }
}

}  // namespace game

#pragma once
// An agent's sensors, one per slot. Each frame, once its timer has run out, it serves one slot
// (empty ones included) and waits 0.05 s, so with one sensor in slot 0 that sensor runs about
// every 0.2 s, apart from the agent's thinking period.
//
// Level data: {"type": "ComponentSensors"} beside the AgentHuman.

#include <array>
#include <memory>

#include "game/ai/E_SensorType.h"
#include "game/ai/SensorBase.h"
#include "game/foundation/Engine.h"

namespace game {

class ComponentSensors : public Component {
public:
    static constexpr float kTickInterval = 0.05f;  // seconds between two served slots

    void Awake() override;
    void Update() override;

    // A new sensor of the kind in its slot, replacing one there.
    void AddSensor(E_SensorType type, bool activate);
    void ActivateSensor(E_SensorType type);
    void ActivateAllSensors();
    void DeactivateSensor(E_SensorType type);
    void DeactivateAllSensors();
    void RemoveSensor(E_SensorType type);
    void RemoveAllSensors();
    SensorBase* GetSensor(E_SensorType type) const;

    int32_t UpdateSensorIndex = 0;
    float UpdateTime = 0.f;  // level time after which the next slot is served

private:
    Ref<AgentHuman> m_Owner;
    std::array<std::unique_ptr<SensorBase>, static_cast<size_t>(E_SensorType::Count)> Sensors;
};

}  // namespace game

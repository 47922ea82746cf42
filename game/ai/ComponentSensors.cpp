/*
 * Owns an agent's sensors by slot and runs them in rotation, with Update serving a single slot per
 * timed step. AddSensor fills a slot through SensorFactory, and the activate and deactivate calls
 * flip the Active flag that Update tests. Replacing or removing a sensor destroys it, so a pointer
 * from GetSensor must not be kept across those calls.
 */
#include "game/ai/ComponentSensors.h"

#include <string>

#include "engine/core/PlatformLog.h"
#include "game/ai/SensorFactory.h"
#include "game/characters/AgentHuman.h"

namespace game {
namespace {

const auto s_type = ComponentType<ComponentSensors>("ComponentSensors");

size_t Slot(E_SensorType type) {
    return static_cast<size_t>(type);
}

bool Valid(E_SensorType type) {
    // Keeps bad values from becoming array indexes: -1 and Count (4) both fail, 0 to 3 pass.
    return type >= E_SensorType::EyesAi && type < E_SensorType::Count;
}

}  // namespace

void ComponentSensors::Awake() {
    m_Owner = Owner().GetComponent<AgentHuman>();
}

void ComponentSensors::Update() {
    const float now = Time::TimeSinceLevelLoad();
    if (!(UpdateTime < now)) return;
    if (UpdateSensorIndex >= 0 && UpdateSensorIndex < static_cast<int32_t>(Sensors.size())) {
        // An empty or inactive slot still uses up its turn, so the rotation keeps its pace
        // whatever is installed.
        if (SensorBase* sensor = Sensors[static_cast<size_t>(UpdateSensorIndex)].get(); sensor != nullptr && sensor->Active)
            sensor->Update();
    }
    if (++UpdateSensorIndex >= static_cast<int32_t>(E_SensorType::Count)) UpdateSensorIndex = 0;
    // Counts from the current time, not from the old deadline, so a long frame delays the rotation
    // instead of causing a burst of catch-up updates.
    UpdateTime = now + kTickInterval;
}

void ComponentSensors::AddSensor(E_SensorType type, bool activate) {
    if (!Valid(type)) return;
    // Looks the owner up here too, so a sensor can be added before Awake has run.
    if (m_Owner.IsNull()) m_Owner = Owner().GetComponent<AgentHuman>();
    std::unique_ptr<SensorBase> sensor = SensorFactory::Create(type, m_Owner.Get());
    if (sensor != nullptr) sensor->Active = activate;
    // If the factory returns null, this still destroys the previous sensor and leaves the slot
    // empty.
    Sensors[Slot(type)] = std::move(sensor);
}

SensorBase* ComponentSensors::GetSensor(E_SensorType type) const {
    return Valid(type) ? Sensors[Slot(type)].get() : nullptr;
}

void ComponentSensors::ActivateSensor(E_SensorType type) {
    SensorBase* sensor = GetSensor(type);
    if (sensor == nullptr) {
        PlatformLog::Error("Sensor " + std::to_string(static_cast<int32_t>(type)) + " : is not added, cannot active it");
        return;
    }
    sensor->Active = true;
}

void ComponentSensors::ActivateAllSensors() {
    for (const auto& sensor : Sensors)
        if (sensor != nullptr) sensor->Active = true;
}

void ComponentSensors::DeactivateSensor(E_SensorType type) {
    if (SensorBase* sensor = GetSensor(type)) {
        sensor->Reset();
        sensor->Active = false;
    }
}

void ComponentSensors::DeactivateAllSensors() {
    for (const auto& sensor : Sensors)
        if (sensor != nullptr) {
            sensor->Reset();
            sensor->Active = false;
        }
}

void ComponentSensors::RemoveSensor(E_SensorType type) {
    if (Valid(type)) Sensors[Slot(type)].reset();
}

void ComponentSensors::RemoveAllSensors() {
    for (auto& sensor : Sensors) sensor.reset();
}

}  // namespace game

/*
 * Puts the obstacles, objects and zones listed in level data into their starting states. Start
 * handles obstacles and then objects; the zones wait for the first Update, after which later
 * updates return at once. Entries whose reference is null are skipped. Objects are also weighed
 * against the device's performance grade, through a marker component looked up from the object.
 */
#include "game/core/GameFlowInitializer.h"

#include <string>

#include "game/foundation/DeviceInfo.h"
#include "game/foundation/DisableBasedOnPerformance.h"
#include "game/foundation/SceneObjectUtils.h"

namespace game {
namespace {

using Init = GameFlowInitializer;
using Performance = DeviceInfo::Performance;

// Static objects in one source file are initialised in order of definition, so the four entry
// records are registered before the component whose fields hold them.
const auto s_obstacleEntry = RecordType<Init::ObstacleEntry>("GameFlowInitializer.ObstacleEntry")
                                 .Field("Obstacle", &Init::ObstacleEntry::Obstacle)
                                 .Field("State", &Init::ObstacleEntry::State);
const auto s_objectEntry = RecordType<Init::ObjectEntry>("GameFlowInitializer.ObjectEntry")
                               .Field("Obj", &Init::ObjectEntry::Obj)
                               .Field("Enabled", &Init::ObjectEntry::Enabled);
const auto s_spawnZoneEntry = RecordType<Init::SpawnZoneEntry>("GameFlowInitializer.SpawnZoneEntry")
                                  .Field("Zone", &Init::SpawnZoneEntry::Zone)
                                  .Field("Enabled", &Init::SpawnZoneEntry::Enabled);
const auto s_pickupZoneEntry = RecordType<Init::PickupZoneEntry>("GameFlowInitializer.PickupZoneEntry")
                                   .Field("Zone", &Init::PickupZoneEntry::Zone)
                                   .Field("Enabled", &Init::PickupZoneEntry::Enabled);

const auto s_type = ComponentType<GameFlowInitializer>("GameFlowInitializer")
                        .Field("DynamicObstacles", &GameFlowInitializer::DynamicObstacles)
                        .Field("Objects", &GameFlowInitializer::Objects)
                        .Field("SpawnZones", &GameFlowInitializer::SpawnZones)
                        .Field("PickupZones", &GameFlowInitializer::PickupZones);

// Whether the marker keeps its objects off on a device of `grade`.
bool TooCostly(const DisableBasedOnPerformance& marker, Performance grade) {
    // The marker names the lowest grade that keeps its objects: Medium rules out Low, High rules
    // out Low and Medium, and any other value rules out nothing.
    switch (marker.UseForDevicePerformance) {
    case Performance::Medium:
        return grade == Performance::Low;
    case Performance::High:
        return grade == Performance::Low || grade == Performance::Medium;
    default:
        return false;
    }
}

}  // namespace

void GameFlowInitializer::Start() {
    FirstUpdate = true;
    ApplyObstacles();
    ApplyObjects();
}

void GameFlowInitializer::Update() {
    if (!FirstUpdate) return;
    // Cleared before the zones are touched, so they are applied once for each Start.
    FirstUpdate = false;
    ApplyZones();
}

void GameFlowInitializer::ApplyObstacles() {
    for (const ObstacleEntry& entry : DynamicObstacles) {
        DynamicFWObstacle* obstacle = entry.Obstacle.Get();
        if (obstacle == nullptr) continue;
        switch (entry.State) {
        case DynamicFWObstacle::E_State::Closed:
            obstacle->Close();
            break;
        case DynamicFWObstacle::E_State::FullyOpen:
            obstacle->FullyOpen();
            break;
        case DynamicFWObstacle::E_State::OpenForAI:
            obstacle->OpenForAi();
            break;
        default:
            // A state outside the three handled ones leaves the obstacle untouched, and the loop
            // goes on with the next entry.
            PlatformLog::Warning("Unknown enum: " + std::to_string(static_cast<int>(entry.State)));
            break;
        }
    }
}

void GameFlowInitializer::ApplyObjects() {
    // Read once, so that the whole list is judged by the same grade.
    const Performance grade = DeviceInfo::PerformanceGrade();
    for (const ObjectEntry& entry : Objects) {
        SceneObject* object = entry.Obj.Get();
        if (object == nullptr) continue;
        DisableBasedOnPerformance* marker = SceneObjectUtils::GetFirstComponentUpward<DisableBasedOnPerformance>(object);
        // The grade can only switch an object off. An enabled entry with a High marker is off on a
        // Medium device and on where the grade is High; a disabled entry is off on every device.
        const bool on = entry.Enabled && (marker == nullptr || !TooCostly(*marker, grade));
        object->SetActiveRecursively(on);
        // Has to follow the recursive call, which may just have switched off the marker's own
        // object. It runs whatever `on` was, so the marker's owner is set active even for a
        // disabled entry.
        if (marker != nullptr) marker->Owner().SetActive(true);
    }
}

void GameFlowInitializer::ApplyZones() {
    // Entries are applied in list order, so for a zone listed twice the later entry's call comes
    // last.
    for (const SpawnZoneEntry& entry : SpawnZones) {
        SpawnZone* zone = entry.Zone.Get();
        if (zone == nullptr) continue;
        if (entry.Enabled)
            zone->Enable();
        else
            zone->Disable();
    }
    for (const PickupZoneEntry& entry : PickupZones) {
        PickupAutoCollectZone* zone = entry.Zone.Get();
        if (zone == nullptr) continue;
        if (entry.Enabled)
            zone->Enable();
        else
            zone->Disable();
    }
}

}  // namespace game

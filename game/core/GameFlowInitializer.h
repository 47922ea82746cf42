#pragma once
// Puts a level's scripted objects into their starting state. On its first frame it sets every
// listed dynamic obstacle to its state (an unknown state is logged and skipped) and switches every
// listed object, with its descendants, on or off: an object meant to be on stays off where the
// nearest DisableBasedOnPerformance marker at or above it asks for a grade the device does not
// reach (Medium on a Low device, High on a Low or Medium one), and the marker's own object is
// switched on afterwards (that object alone). On the update after that, once, it enables or
// disables every listed spawn zone and then every listed pickup auto-collection zone, so that the
// zones have started (and hidden themselves) before.
//
// Level data: {"type": "GameFlowInitializer", "fields": {
//   "DynamicObstacles": [{"Obstacle": {"ref": 12}, "State": "OpenForAI"}],
//   "Objects": [{"Obj": {"ref": 13}, "Enabled": false}],
//   "SpawnZones": [{"Zone": {"ref": 14}, "Enabled": true}],
//   "PickupZones": [{"Zone": {"ref": 15}}]}}; entries without a target are skipped.

#include <vector>

#include "game/ai/SpawnZone.h"
#include "game/core/DynamicFWObstacle.h"
#include "game/core/PickupAutoCollectZone.h"
#include "game/foundation/Engine.h"

namespace game {

class GameFlowInitializer : public Component {
public:
    struct ObstacleEntry {
        Ref<DynamicFWObstacle> Obstacle;
        DynamicFWObstacle::E_State State = DynamicFWObstacle::E_State::Closed;
    };
    struct ObjectEntry {
        Ref<SceneObject> Obj;
        bool Enabled = true;
    };
    struct SpawnZoneEntry {
        Ref<SpawnZone> Zone;
        bool Enabled = true;
    };
    struct PickupZoneEntry {
        Ref<PickupAutoCollectZone> Zone;
        bool Enabled = true;
    };

    void Start() override;
    void Update() override;

    std::vector<ObstacleEntry> DynamicObstacles;
    std::vector<ObjectEntry> Objects;
    std::vector<SpawnZoneEntry> SpawnZones;
    std::vector<PickupZoneEntry> PickupZones;
    // Set on the first frame; cleared when the zones have been switched.
    bool FirstUpdate = false;

private:
    void ApplyObstacles();
    void ApplyObjects();
    void ApplyZones();
};

}  // namespace game

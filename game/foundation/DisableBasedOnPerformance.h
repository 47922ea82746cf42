#pragma once
// A marker for scene objects too costly for weaker devices: on the object's first frame it switches
// the object (and so everything below it) off when the device grade is below
// UseForDevicePerformance. The test is made once; a later change of grade does not bring the object
// back. The flow initialiser of a level also reads the marker to decide what it switches on.

#include "game/foundation/DeviceInfo.h"
#include "game/foundation/Engine.h"

namespace game {

class DisableBasedOnPerformance : public Component {
public:
    void Start() override;

    // True when an object with this marker is switched off at `grade`: Medium switches off at Low,
    // High at Low and Medium, UltraHigh at everything below UltraHigh; Low and Auto never.
    bool DisablesAt(DeviceInfo::Performance grade) const;

    // The lowest grade at which the object stays active; set from the component's data.
    DeviceInfo::Performance UseForDevicePerformance = DeviceInfo::Performance::Medium;
};

}  // namespace game

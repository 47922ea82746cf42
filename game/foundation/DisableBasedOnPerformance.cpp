/*
 * Switches its object off at start when the device grade is too low for the configured one. Start
 * reads the shared grade and leaves the decision to DisablesAt, which changes nothing.
 */
#include "game/foundation/DisableBasedOnPerformance.h"

namespace game {

namespace {

using Performance = DeviceInfo::Performance;

const auto s_type = ComponentType<DisableBasedOnPerformance>("DisableBasedOnPerformance")
                        .Field("UseForDevicePerformance", &DisableBasedOnPerformance::UseForDevicePerformance);

}  // namespace

void DisableBasedOnPerformance::Start() {
    if (DisablesAt(DeviceInfo::PerformanceGrade())) Owner().SetActive(false);
}

bool DisableBasedOnPerformance::DisablesAt(DeviceInfo::Performance grade) const {
    // Weaker grades are listed instead of compared by number, so Auto or an out-of-range grade
    // never switches the object off.
    switch (UseForDevicePerformance) {
    case Performance::Medium:
        return grade == Performance::Low;
    case Performance::High:
        return grade == Performance::Low || grade == Performance::Medium;
    case Performance::UltraHigh:
        return grade == Performance::Low || grade == Performance::Medium || grade == Performance::High;
    default:
        return false;
    }
}

}  // namespace game

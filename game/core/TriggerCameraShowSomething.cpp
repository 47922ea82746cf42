/*
 * Registers the waypoint record and the component that holds a list of them, so level data can
 * fill both by name.
 */
#include "game/core/TriggerCameraShowSomething.h"

namespace game {
namespace {

using Waypoint = TriggerCameraShowSomething::Waypoint;

const auto s_waypoint = RecordType<Waypoint>("TriggerCameraShowSomething.Waypoint")
                            .Field("Transform", &Waypoint::Transform)
                            .Field("Time", &Waypoint::Time)
                            .Field("TrackObject", &Waypoint::TrackObject);

// Globals in one file initialize from top to bottom, so the waypoint record is registered before
// the component that uses it.
const auto s_type = ComponentType<TriggerCameraShowSomething>("TriggerCameraShowSomething")
                        .Field("WayPoints", &TriggerCameraShowSomething::WayPoints)
                        .Field("DisableAfterUse", &TriggerCameraShowSomething::DisableAfterUse);

}  // namespace
}  // namespace game

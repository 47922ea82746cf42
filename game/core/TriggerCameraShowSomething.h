#pragma once
// Editor data for a camera flight that nothing plays: its way points (where the camera goes, how
// long it takes, what it looks at) and whether it would switch itself off after use. It loads from
// level data so that levels carrying it stay valid.
//
// Level data: {"type": "TriggerCameraShowSomething", "fields": {"WayPoints": [{"Transform": {"ref":
// ..., "component": "Transform"}, "Time": 1, "TrackObject": {"ref": ...}}], "DisableAfterUse": true}}.

#include <vector>

#include "game/foundation/Engine.h"

namespace game {

class TriggerCameraShowSomething : public Component {
public:
    struct Waypoint {
        Ref<engine::Transform> Transform;
        float Time = 1.f;  // seconds
        Ref<SceneObject> TrackObject;
    };

    std::vector<Waypoint> WayPoints;
    bool DisableAfterUse = false;

    // Off with its descendants; no caller.
    void Disable() { Owner().SetActiveRecursively(false); }
};

}  // namespace game

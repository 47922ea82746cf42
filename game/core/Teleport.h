#pragma once
// A teleport volume's data: where it leads, after what delay, with what fades and sound. It does
// nothing yet: no contact or frame step uses the data.
//
// Level data: {"type": "Teleport", "fields": {"Destination": {"ref": ..., "component": "Transform"},
// "TeleportDelay": 0, "FadeOUtTime": 1, "FadeInTime": 1, "Sound": {"resource": ...}}}.

#include <memory>

#include "game/foundation/Engine.h"

namespace game {

class Teleport : public Component {
public:
    Ref<Transform> Destination;
    float TeleportDelay = 0.f;  // seconds
    float FadeOUtTime = 1.f;    // seconds
    float FadeInTime = 1.f;     // seconds
    std::shared_ptr<AudioClip> Sound;
};

}  // namespace game

#pragma once
// What the event system tells a pointer handler: one finger (or the mouse) from press to release.

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

class SceneObject;

struct PointerEventData {
    static constexpr int kMousePointerId = -1;

    int pointerId = kMousePointerId;  // the touch's finger id, or kMousePointerId
    Vector2 position;                 // screen pixels, lower left origin
    Vector2 delta;                    // pixels moved since the previous event of this pointer
    Vector2 pressPosition;            // where it went down
    bool dragging = false;            // moved past the drag threshold while a drag handler holds it
    bool eligibleForClick = false;    // still a click if released over what it pressed
    // The object under the pointer when it went down (the top-most raycast target), and the objects
    // that took the press, the click and the drag (the nearest ones up the hierarchy with a
    // handler of that kind).
    Ref<SceneObject> pressedRaycast;
    Ref<SceneObject> pointerPress;
    Ref<SceneObject> pointerClick;
    Ref<SceneObject> pointerDrag;
};

}  // namespace engine

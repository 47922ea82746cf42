#pragma once
// One finger on a touch surface, as seen during one frame.

#include "engine/math/Vector2.h"

namespace engine {

// Frame by frame a touch is Began on its first frame, then Moved or Stationary (not moved this
// frame), and Ended (lifted) or Canceled (taken away by the system) on its last frame; it is gone
// the frame after.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    // Small number, unique among the touches down; freed numbers are reused from the lowest.
    int fingerId = -1;
    // Pixels from the bottom-left corner of the surface.
    Vector2 position;
    // Pixels moved since the previous frame.
    Vector2 deltaPosition;
    // Real seconds between the last two changes of this touch (0 on its first frame).
    float deltaTime = 0.0f;
    // 1 for a single tap; quick taps at the same spot count up.
    int tapCount = 0;
    TouchPhase phase = TouchPhase::Canceled;
};

}  // namespace engine

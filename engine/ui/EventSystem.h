#pragma once
// Routes touches and the mouse to the UI layer. Each frame (in its Update) it raycasts every
// pointer that went down, moved or went up against the root canvases: the top-most graphic with
// raycastTarget under the pointer takes it (canvases by sortingOrder, overlays above
// camera-space ones; inside a canvas, what draws last), so nothing below it hears that pointer.
// Raycasts meet the canvases as their last layout pass left them (what the player sees), so a
// press costs no extra pass.
// From that object up the hierarchy, the nearest object with a handler of each kind gets:
//   press      OnPointerDown
//   move       OnBeginDrag once the pointer has moved dragThreshold pixels from the press (the
//              press then no longer counts as a click), then OnDrag each time it moves
//   release    OnPointerUp (to what took the press), OnPointerClick (when released over the same
//              click handler and no drag began), OnEndDrag (when dragging)
// Touches are handled each on their own; the mouse (left button) only while no finger is down.
// One event system at a time: the first enabled one is Current().

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class EventSystem final : public Component {
public:
    // ----- Data -----
    float dragThreshold = 10.f;  // pixels

    ~EventSystem() override;
    void Awake() override;
    void OnDisable() override;
    void Update() override;

    static EventSystem* Current();

    // The top-most raycast target under a screen point; null when none.
    SceneObject* RaycastTop(Vector2 screen);
    // True while that pointer (a finger id, or PointerEventData::kMousePointerId) is held by an
    // object of the UI layer (it went down over one).
    bool IsPointerOverUi(int pointerId) const;

private:
    PointerEventData* Find(int pointerId);
    void Press(int pointerId, Vector2 position);
    void Move(PointerEventData& data, Vector2 position);
    void Release(int pointerId, Vector2 position, bool canceled);

    std::vector<PointerEventData> m_pointers;
    std::vector<Canvas::RaycastHit> m_hits;
    bool m_mouseDown = false;
};

}  // namespace engine

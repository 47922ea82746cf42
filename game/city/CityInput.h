#pragma once
// The city map's touch input on the city object "City". It follows the primary pointer (the first
// finger, or the left mouse button where no finger is down) and turns it into drags, which move the
// city camera, and taps, which the controller resolves to the site under the finger:
// - a press becomes a drag once the pointer has moved more than sqrt(width x height / 1700) pixels
//   from the press point (about 34.9 pixels on 1920 x 1080); from then on every frame tells the
//   drag listeners the step (previous position minus current), the last with `finished` set;
// - a press released before that is a tap, however long it was held: a ray from the main camera
//   through the release point, and the tap listeners are told the collider it hits first.
// A press that begins on the engine UI (a button, a dialog) is the UI's: it is neither a drag nor
// a tap of the map. The controller locks the input while dialogs and screens are open; locking
// drops a press in progress, so it ends in neither a tap nor a last drag step.

#include <functional>

#include "game/foundation/Engine.h"

namespace game {

class CityInput : public Component {
public:
    using TouchListener = std::function<void(Collider* collider)>;
    using DragListener = std::function<void(Vector3 dragVect, bool finished)>;

    // The squared distance (pixels²) a press must exceed to become a drag is width x height over
    // this.
    static constexpr float kDragAreaDivisor = 1700.f;
    // Taps meet every layer but layer 2 ("Ignore Raycast").
    static constexpr std::uint32_t kTapLayers = ~(1u << 2);
    static constexpr int kMouse = -2;  // the pointer id of the mouse; fingers count from 0

    // The squared drag threshold for the current screen, pixels².
    static float DragThresholdSqr();

    // Listeners are called in the order they were added.
    EventToken RegisterTouchEvent(TouchListener listener) { return m_TouchEvents.Add(std::move(listener)); }
    void RemoveTouchEvent(EventToken token) { m_TouchEvents.Remove(token); }
    EventToken RegisterDragEvent(DragListener listener) { return m_DragEvents.Add(std::move(listener)); }
    void RemoveDragEvent(EventToken token) { m_DragEvents.Remove(token); }
    // A tap on `collider`: every tap listener is told, unless the input is locked.
    void NotifyTouch(Collider* collider);

    // The pointer's press, drag or release of this frame.
    void Update() override;

    // Switches the input off and forgets a press and drag in progress.
    void Disable();
    void Enable() { m_Disabled = false; }
    bool IsDisabled() const { return m_Disabled; }

    bool m_IsDragging = false;  // the current press has become a drag
    bool m_Disabled = false;    // the map takes no drag or tap
    bool m_Touching = false;    // a press has been seen and not yet released
    Vector3 MouseDragPos;       // pixels: the press point, then the last drag notification's

private:
    // The primary pointer in this frame.
    struct Pointer {
        bool pressed = false;   // a pointer went down this frame
        bool released = false;  // the pointer of the press in progress went up this frame
        Vector3 position;       // pixels from the bottom-left corner
        int id = kMouse;        // the finger (or kMouse) that pressed or is followed
    };
    Pointer ReadPointer() const;
    // A press at `position` over an engine-UI element that takes pointers.
    static bool OverUi(Vector3 position);
    void Tap(Vector3 position);

    Event<Collider*> m_TouchEvents;
    Event<Vector3, bool> m_DragEvents;
    int m_PointerId = kMouse;  // the pointer of the press in progress
};

}  // namespace game

#pragma once
// The city map's touch input on the city object "City": drags move the map, taps pick a site. The
// controller locks and unlocks it while dialogs and screens are open, and listens for taps on the
// sites (the collider under the finger). Reading the pointer comes with the map's drag handling;
// what is here is the lock the screens drive and the listeners.

#include <functional>

#include "game/foundation/Engine.h"

namespace game {

class CityInput : public Component {
public:
    using TouchListener = std::function<void(Collider* collider)>;
    using DragListener = std::function<void(Vector3 dragVect, bool finished)>;

    // Listeners are called in the order they were added.
    EventToken RegisterTouchEvent(TouchListener listener) { return m_TouchEvents.Add(std::move(listener)); }
    void RemoveTouchEvent(EventToken token) { m_TouchEvents.Remove(token); }
    EventToken RegisterDragEvent(DragListener listener) { return m_DragEvents.Add(std::move(listener)); }
    void RemoveDragEvent(EventToken token) { m_DragEvents.Remove(token); }
    // A tap on `collider`: every tap listener is told, unless the input is locked.
    void NotifyTouch(Collider* collider);

    void Disable();
    void Enable() { m_Disabled = false; }
    bool IsDisabled() const { return m_Disabled; }

    bool m_IsDragging = false;  // a drag of the map is under way
    bool m_Disabled = false;    // the map takes no drag or tap
    bool m_Touching = false;    // a finger is down on the map

private:
    Event<Collider*> m_TouchEvents;
    Event<Vector3, bool> m_DragEvents;
};

}  // namespace game

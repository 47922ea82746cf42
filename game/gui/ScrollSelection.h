#pragma once
// The selection window of a tile strip (on a rectangle of the UI layer): where it lies in the
// strip's viewport, so the strip can tell which tile is under it. Its width is also the distance
// between two tiles.

#include "game/foundation/Engine.h"

namespace game {

class ScrollSelection : public Component {
public:
    // ----- Data (set in the scene) -----
    Ref<SceneObject> Viewport;  // the scroll view's viewport

    // `transform`'s world position in the viewport's local space (the world position itself when
    // the viewport is unset).
    Vector3 InverseToViewportPosition(const Transform& transform) const;
    // The width of this object's rectangle (0 without one), canvas units.
    float Width() const;
    // (x, x + Width()) of this object's position in viewport space.
    Vector2 XRange() const;
};

}  // namespace game

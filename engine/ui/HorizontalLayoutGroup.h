#pragma once
// Places the active children that have a RectTransform side by side, left to right in child
// order, each keeping its own size, `spacing` apart inside the padding; the row and each child
// are aligned by `childAlignment` (column: the row in the free width; row: each child in the
// height). It runs in the canvas's layout pass, before the children are laid out, so the
// children's anchored positions follow it (a strip of tiles).

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Transform;

class HorizontalLayoutGroup final : public Component {
public:
    // ----- Data (units of the canvas) -----
    float paddingLeft = 0.f;
    float paddingRight = 0.f;
    float paddingTop = 0.f;
    float paddingBottom = 0.f;
    float spacing = 0.f;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children of `self` (this object's Transform) in `rect` (its rectangle).
    void Arrange(Transform& self, const Rect& rect);
    // Padding, the children's widths and the spacing between them.
    float PreferredWidth() const;
};

}  // namespace engine

#pragma once
// Base of the layout groups: components that place (and may size) the active children of their
// object that have a RectTransform, inside `padding`, aligned by `childAlignment`. They run in the
// canvas's layout pass, before the children are laid out, so the children's anchored positions
// follow them. An inactive child takes no place; it takes its place again when it is re-enabled.
//
// A child's preferred size, what the groups and the content size fitter use: a child with an
// enabled layout group, that group's preferred size; a child with a text, the text's preferred
// size; else its own size. A child with an enabled ContentSizeFitter is fitted first.

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class RectTransform;

class LayoutGroup : public Component {
public:
    // ----- Data (units of the canvas) -----
    float paddingLeft = 0.f;
    float paddingRight = 0.f;
    float paddingTop = 0.f;
    float paddingBottom = 0.f;
    TextAnchor childAlignment = TextAnchor::UpperLeft;


    void SetPadding(float left, float right, float top, float bottom);
    void SetChildAlignment(TextAnchor value);

    // Places the children of `self` (this object's Transform) in `rect` (its rectangle).
    virtual void Arrange(Transform& self, const Rect& rect) = 0;
    // The size that holds the padding and the children as this group places them.
    virtual Vector2 PreferredSize() const = 0;
    float PreferredWidth() const { return PreferredSize().x; }
    float PreferredHeight() const { return PreferredSize().y; }

    // The preferred size of `child` in a parent rectangle `parentRect` (see above).
    static Vector2 PreferredSizeOf(RectTransform& child, const Rect& parentRect);

protected:
    LayoutGroup() = default;
    // This object's rectangle (empty without a RectTransform).
    Rect OwnRect() const;
    // Calls f(RectTransform&) for each active child with a RectTransform, in child order.
    template <class F>
    static void ForEachLaidOut(const Transform& self, F&& f);
    // Column (0 left, 1 centre, 2 right) and row (0 upper, 1 middle, 2 lower) of childAlignment.
    int AlignColumn() const { return static_cast<int>(childAlignment) % 3; }
    int AlignRow() const { return static_cast<int>(childAlignment) / 3; }
    // Places `child` so its rectangle's lower left corner is at `min` in the parent's `rect`, at `size`.
    static void Put(RectTransform& child, const Rect& rect, Vector2 min, Vector2 size);
    // Sets `child`'s size along `axis` (0 x, 1 y) whatever its anchors.
    static void Resize(RectTransform& child, const Rect& rect, int axis, float size);
};

// A row or a column: the children one after another, `spacing` apart.
//   childControlWidth / Height   the group sets the children's size along that axis: across the
//                                line to the inner size when childForceExpand is set for it, else
//                                to their preferred size; along the line to their preferred size,
//                                plus an equal share of the free space when childForceExpand is set.
// Without control a child keeps its own size.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    // ----- Data -----
    float spacing = 0.f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    void SetSpacing(float value);
    void SetChildControl(bool width, bool height);
    void SetChildForceExpand(bool width, bool height);

    void Arrange(Transform& self, const Rect& rect) override;
    Vector2 PreferredSize() const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(int axis) : m_axis(axis) {}

private:
    // The size the group gives `child` in `rect`, before any share of free space.
    Vector2 ChildSize(RectTransform& child, const Rect& rect, Vector2 inner) const;
    int m_axis;  // 0: a row (left to right), 1: a column (top to bottom)
};

template <class F>
void LayoutGroup::ForEachLaidOut(const Transform& self, F&& f) {
    for (Transform* child : self.Children()) {
        if (!child->Owner().ActiveSelf()) continue;
        if (RectTransform* rt = child->Owner().template GetComponent<RectTransform>()) f(*rt);
    }
}

}  // namespace engine

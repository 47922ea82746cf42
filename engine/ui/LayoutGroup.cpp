/*
 * Places an object's children in a row or a column, with one implementation for both directions
 * driven by m_axis. Arrange walks the children twice: the first pass adds up their lengths to find
 * the free space, the second sizes and positions them. PreferredSize answers the opposite
 * question, how large the group would like to be, and recurses through PreferredSizeOf into nested
 * groups. Results reach a child through Resize, which writes its sizeDelta, and Put, which sets
 * its anchored position.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// The base fields are registered apart from those of the row and column class. The axis is in
// neither list, as it is fixed by the constructor.
const auto s_base = ComponentType<LayoutGroup>("LayoutGroup")
                        .Field("paddingLeft", &LayoutGroup::paddingLeft)
                        .Field("paddingRight", &LayoutGroup::paddingRight)
                        .Field("paddingTop", &LayoutGroup::paddingTop)
                        .Field("paddingBottom", &LayoutGroup::paddingBottom)
                        .Field("childAlignment", &LayoutGroup::childAlignment);
const auto s_line =
    ComponentType<HorizontalOrVerticalLayoutGroup>("HorizontalOrVerticalLayoutGroup")
        .Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
}  // namespace

// Storing the values is enough: Arrange and PreferredSize read the fields afresh on each call and
// keep no result.
void LayoutGroup::SetPadding(float left, float right, float top, float bottom) {
    if (left == paddingLeft && right == paddingRight && top == paddingTop && bottom == paddingBottom) return;
    paddingLeft = left, paddingRight = right, paddingTop = top, paddingBottom = bottom;
}

void LayoutGroup::SetChildAlignment(TextAnchor value) {
    if (value == childAlignment) return;
    childAlignment = value;
}

Rect LayoutGroup::OwnRect() const {
    const RectTransform* own = GetComponent<RectTransform>();
    return own ? own->GetRect() : Rect();
}

// More than a read, since an enabled fitter is run on the child at each call. This has to come
// first so that the sizes read afterwards are the fitted ones. A nested group's PreferredSize
// calls back here for its own children, so one call can walk a whole subtree. A group takes
// precedence over a text, and disabled components are passed over.
Vector2 LayoutGroup::PreferredSizeOf(RectTransform& child, const Rect& parentRect) {
    SceneObject& object = child.Owner();
    if (ContentSizeFitter* fitter = object.GetComponent<ContentSizeFitter>(); fitter && fitter->Enabled())
        fitter->Fit(parentRect);
    if (LayoutGroup* group = object.GetComponent<LayoutGroup>(); group && group->Enabled())
        return group->PreferredSize();
    if (Text* text = object.GetComponent<Text>(); text && text->Enabled())
        return {text->PreferredWidth(), text->PreferredHeight()};
    return child.SizeIn(parentRect);
}

// Anchors that are apart already stretch the child with the parent, so sizeDelta holds the
// remainder. With anchors 0 and 1 in a width of 200, a size of 150 gives -50; with equal anchors
// sizeDelta is the size itself.
void LayoutGroup::Resize(RectTransform& child, const Rect& rect, int axis, float size) {
    const float stretch =
        (child.anchorMax[axis] - child.anchorMin[axis]) * (axis == 0 ? rect.width : rect.height);
    child.sizeDelta[axis] = size - stretch;
}

// A RectTransform is positioned by its pivot, so the corner is converted first: min (10, 20), size
// 100x40 and a centred pivot give the target (60, 40). The anchor point is then subtracted to get
// the anchored position.
void LayoutGroup::Put(RectTransform& child, const Rect& rect, Vector2 min, Vector2 size) {
    const Vector2 target{min.x + child.pivot.x * size.x, min.y + child.pivot.y * size.y};
    const Vector2 anchor = child.AnchorPoint(rect);
    child.SetLaidOutPosition({target.x - anchor.x, target.y - anchor.y}, rect);
}

// ----- rows and columns -----

void HorizontalOrVerticalLayoutGroup::SetSpacing(float value) {
    if (value == spacing) return;
    spacing = value;
}

void HorizontalOrVerticalLayoutGroup::SetChildControl(bool width, bool height) {
    if (width == childControlWidth && height == childControlHeight) return;
    childControlWidth = width, childControlHeight = height;
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpand(bool width, bool height) {
    if (width == childForceExpandWidth && height == childForceExpandHeight) return;
    childForceExpandWidth = width, childForceExpandHeight = height;
}

Vector2 HorizontalOrVerticalLayoutGroup::ChildSize(RectTransform& child, const Rect& rect,
                                                   Vector2 inner) const {
    const bool control[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    Vector2 size = control[0] || control[1] ? PreferredSizeOf(child, rect) : Vector2{};
    // Fits the child here as well, because PreferredSizeOf is skipped when the group controls
    // neither axis.
    const Vector2 own = [&] {
        if (ContentSizeFitter* fitter = child.Owner().GetComponent<ContentSizeFitter>();
            fitter && fitter->Enabled())
            fitter->Fit(rect);
        return child.SizeIn(rect);
    }();
    for (int a = 0; a < 2; ++a) {
        // Force expand has no effect on an axis the group does not control. Along the line,
        // expansion is left out here and added by Arrange as a share.
        if (!control[a]) {
            size[a] = own[a];
        } else if (a != m_axis && expand[a]) {
            size[a] = inner[a];  // across the line: the whole inner size
        }
    }
    return size;
}

Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    const Rect rect = OwnRect();
    const int main = m_axis, cross = 1 - m_axis;
    float length = 0.f, thickness = 0.f;
    int count = 0;
    const bool control[2] = {childControlWidth, childControlHeight};
    ForEachLaidOut(GetTransform(), [&](RectTransform& rt) {
        // Called even when neither axis is controlled: it runs the child's fitter, which has to
        // happen before SizeIn is read on the next line.
        const Vector2 preferred = PreferredSizeOf(rt, rect);
        const Vector2 own = rt.SizeIn(rect);
        length += control[main] ? preferred[main] : own[main];
        thickness = std::max(thickness, control[cross] ? preferred[cross] : own[cross]);
        ++count;
    });
    // The gaps lie between children, so there is one fewer than children. Three children of 50
    // with spacing 10 and padding of 5 on both sides give 150 + 20 + 10 = 180. Without children
    // only the padding remains.
    if (count > 1) length += spacing * static_cast<float>(count - 1);
    Vector2 size;
    size[main] = length;
    size[cross] = thickness;
    return {size.x + paddingLeft + paddingRight, size.y + paddingTop + paddingBottom};
}

void HorizontalOrVerticalLayoutGroup::Arrange(Transform& self, const Rect& rect) {
    const int main = m_axis, cross = 1 - m_axis;
    const Vector2 inner{rect.width - paddingLeft - paddingRight, rect.height - paddingTop - paddingBottom};
    float length = 0.f;
    int count = 0;
    ForEachLaidOut(self, [&](RectTransform& rt) {
        length += ChildSize(rt, rect, inner)[main];
        ++count;
    });
    // With no children the next line would subtract one spacing, and the share would divide by
    // zero.
    if (count == 0) return;
    length += spacing * static_cast<float>(count - 1);
    const bool controlMain = main == 0 ? childControlWidth : childControlHeight;
    const bool expandMain = main == 0 ? childForceExpandWidth : childForceExpandHeight;
    float share = 0.f;  // added to each child along the line
    // Negative when the children overflow. They are not shrunk then; the lead below turns negative
    // with a centred alignment, so they spill over equally on both sides.
    float free = inner[main] - length;
    if (controlMain && expandMain && free > 0.f) {
        // Two children of 100 with spacing 20 in an inner width of 300 leave 80, so both grow by
        // 40 and fill the line. The free space is then used up, and the alignment along the line
        // no longer moves anything.
        share = free / static_cast<float>(count);
        free = 0.f;
    }
    // Maps an alignment column or row to the part of the spare space that goes before the
    // children: 0, one half or all of it.
    auto fraction = [](int index) { return index == 0 ? 0.f : index == 1 ? 0.5f : 1.f; };
    // Along the line: a row by the alignment's column from the left, a column by its row from the top.
    const float lead = free * fraction(main == 0 ? AlignColumn() : AlignRow());
    const float crossFraction = fraction(main == 0 ? AlignRow() : AlignColumn());
    const float innerLeft = rect.XMin() + paddingLeft, innerBottom = rect.YMin() + paddingBottom;
    // The edge where the next child starts: its left side in a row, its top in a column, because y
    // points up and a column runs downwards.
    float pen = main == 0 ? innerLeft + lead : rect.YMax() - paddingTop - lead;
    ForEachLaidOut(self, [&](RectTransform& rt) {
        // Measured again rather than stored by the first pass. A child is measured before its own
        // Resize, and the share is added afterwards, so it does not feed back into the
        // measurement.
        Vector2 size = ChildSize(rt, rect, inner);
        size[main] += share;
        // An uncontrolled axis is not written, but its size still moves the pen and goes to Put.
        if (main == 0 ? childControlWidth : childControlHeight) Resize(rt, rect, main, size[main]);
        if (cross == 0 ? childControlWidth : childControlHeight) Resize(rt, rect, cross, size[cross]);
        Vector2 min;
        if (main == 0) {
            min.x = pen;
            pen += size.x + spacing;
            // Across a row: from the top (upper), centred, or from the bottom (lower).
            min.y = innerBottom + (inner.y - size.y) * (1.f - crossFraction);
        } else {
            // The pen is at the child's top, and Put wants the lower corner. With pen 100, height
            // 30 and spacing 5, min.y is 70 and the next child starts at 65.
            min.y = pen - size.y;
            pen -= size.y + spacing;
            min.x = innerLeft + (inner.x - size.x) * crossFraction;
        }
        Put(rt, rect, min, size);
    });
}

}  // namespace engine

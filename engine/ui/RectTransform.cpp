/*
 * Keeps a rectangle's anchored position and its Transform's local position in step, whichever of
 * them was changed. Place writes the Transform from the anchors and remembers the result in
 * m_placed; FollowTransform compares the Transform with m_placed and takes over a move made from
 * outside. The setters for position, anchors, pivot and size therefore follow first, then change
 * their field, then place again. Sizes come from the parents, read recursively up the hierarchy.
 * Two caches, for neighbouring components and for the local 2D matrix, are checked against their
 * sources at each call.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/ComponentType.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
const auto s_type = ComponentType<RectTransform>("RectTransform")
                        .Field("anchorMin", &RectTransform::anchorMin)
                        .Field("anchorMax", &RectTransform::anchorMax)
                        .Field("pivot", &RectTransform::pivot)
                        .Field("sizeDelta", &RectTransform::sizeDelta)
                        .Field("anchoredPosition", &RectTransform::anchoredPosition);
}  // namespace

// The anchored position decides at this point: the x and y the Transform held before are replaced.
void RectTransform::Awake() { Place(ParentRect()); }

RectTransform* RectTransform::ParentRectTransform() const {
    Transform* parent = GetTransform().Parent();
    return parent ? parent->Owner().GetComponent<RectTransform>() : nullptr;
}

// Without a parent rectangle everything is zero: the anchor point is the parent's origin and the
// anchored position equals the local one.
Rect RectTransform::ParentRect() const {
    const RectTransform* parent = ParentRectTransform();
    return parent ? parent->GetRect() : Rect(0.f, 0.f, 0.f, 0.f);
}

// In local space, with the pivot at the origin: a 100x40 size with a centred pivot gives x -50 and
// y -20.
Rect RectTransform::GetRect() const {
    // One read of each ancestor's rectangle: the cost grows with the depth, not twice per level.
    const Vector2 size = SizeIn(ParentRect());
    return Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y);
}

// The point between the two anchors that the pivot selects, in the parent's space. For a parent
// from x -100 with width 200, anchors 0.25 and 0.75 and pivot 0 give -50, and pivot 1 gives 50.
Vector2 RectTransform::AnchorPoint(const Rect& parentRect) const {
    return {parentRect.x + (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x) * parentRect.width,
            parentRect.y + (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y) * parentRect.height};
}

// Must run before anchors or pivot change, because it converts the move with the anchor point that
// was valid when the object was placed.
void RectTransform::FollowTransform(const Rect& parentRect) {
    // Before its first placement (a component of a scene file set up before this one wakes) the
    // anchored position stands: the Transform holds nothing the rectangle placed yet.
    if (!m_hasPlaced) return;
    const Vector3& local = GetTransform().LocalPosition();
    // An exact comparison works because m_placed holds the very values that were written. When
    // just the parent's size changed, the two are still equal, so anchoredPosition stands and the
    // following Place moves the object along with its anchors.
    if (local.x == m_placed.x && local.y == m_placed.y) return;
    const Vector2 anchor = AnchorPoint(parentRect);
    anchoredPosition = {local.x - anchor.x, local.y - anchor.y};
    m_placed = {local.x, local.y};
    m_hasPlaced = true;
}

void RectTransform::Place(const Rect& parentRect) {
    const Vector2 anchor = AnchorPoint(parentRect);
    const Vector2 target{anchor.x + anchoredPosition.x, anchor.y + anchoredPosition.y};
    Transform& transform = GetTransform();
    const Vector3& local = transform.LocalPosition();
    // Writes nothing when x and y are already right, and keeps z, which the layout does not
    // manage.
    if (local.x != target.x || local.y != target.y) transform.SetLocalPosition({target.x, target.y, local.z});
    m_placed = target;
    m_hasPlaced = true;
}

void RectTransform::ApplyLayout(const Rect& parentRect) {
    FollowTransform(parentRect);
    Place(parentRect);
}

// Skips FollowTransform: the position given by a layout group replaces any outside move.
void RectTransform::SetLaidOutPosition(Vector2 position, const Rect& parentRect) {
    anchoredPosition = position;
    Place(parentRect);
}

// Not const, since it may first take over a move of the Transform. The public field read directly
// can lag behind such a move.
Vector2 RectTransform::AnchoredPosition() {
    FollowTransform(ParentRect());
    return anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    const Rect parent = ParentRect();
    FollowTransform(parent);
    anchoredPosition = position;
    Place(parent);
}

// The anchored position is kept, so the object moves with its anchor point. In a parent from x
// -100 with width 200, going from anchors 0.5 to 0 with an anchored x of 10 takes the local x from
// 10 to -90.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    const Rect parent = ParentRect();
    FollowTransform(parent);
    anchorMin = min;
    anchorMax = max;
    Place(parent);
}

void RectTransform::SetAnchorMin(Vector2 value) { SetAnchors(value, anchorMax); }
void RectTransform::SetAnchorMax(Vector2 value) { SetAnchors(anchorMin, value); }

// With equal anchors the anchor point does not depend on the pivot, so the local position stays
// and the rectangle shifts around it: at width 100, pivot 0 to 1 turns 0..100 into -100..0.
void RectTransform::SetPivot(Vector2 value) {
    const Rect parent = ParentRect();
    FollowTransform(parent);
    pivot = value;
    Place(parent);
}

void RectTransform::SetSizeDelta(Vector2 value) {
    const Rect parent = ParentRect();
    FollowTransform(parent);
    sizeDelta = value;
    Place(parent);
}

// Subtracts what the anchors already stretch: anchors 0 and 1 in a parent height of 300 give a
// sizeDelta of -50 for a size of 250. An axis other than 0 means the height, and the other
// component is kept.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const Rect parent = ParentRect();
    Vector2 delta = sizeDelta;
    if (axis == 0) {
        delta.x = size - (anchorMax.x - anchorMin.x) * parent.width;
    } else {
        delta.y = size - (anchorMax.y - anchorMin.y) * parent.height;
    }
    SetSizeDelta(delta);
}

// In local terms the order is lower left, upper left, upper right, lower right.
void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    const Rect r = GetRect();
    const Transform& t = GetTransform();
    out[0] = t.TransformPoint({r.x, r.y, 0.f});
    out[1] = t.TransformPoint({r.x, r.y + r.height, 0.f});
    out[2] = t.TransformPoint({r.x + r.width, r.y + r.height, 0.f});
    out[3] = t.TransformPoint({r.x + r.width, r.y, 0.f});
}

const RectTransform::Siblings& RectTransform::GetSiblings() {
    // Components are only ever added at the end: the same count with the same last one means the
    // same components (a removal and an addition between two looks change the last one).
    const auto& components = Owner().Components();
    const int lastId = components.empty() ? 0 : components.back()->InstanceId();
    if (components.size() != m_siblingsCount || lastId != m_siblingsLastId) {
        m_siblingsCount = components.size();
        m_siblingsLastId = lastId;
        // The loop fills just the empty slots, so that the first component of a kind wins. Without
        // this reset, pointers from the previous list would stay.
        m_siblings = Siblings{};
        for (const auto& c : components) {
            Component* component = c.get();
            if (!m_siblings.graphic) m_siblings.graphic = dynamic_cast<Graphic*>(component);
            if (!m_siblings.layoutGroup) m_siblings.layoutGroup = dynamic_cast<LayoutGroup*>(component);
            if (!m_siblings.fitter) m_siblings.fitter = dynamic_cast<ContentSizeFitter*>(component);
            if (!m_siblings.mask) m_siblings.mask = dynamic_cast<RectMask2D*>(component);
            if (!m_siblings.canvas) m_siblings.canvas = dynamic_cast<Canvas*>(component);
            if (!m_siblings.group) m_siblings.group = dynamic_cast<CanvasGroup*>(component);
        }
        // Derived from the first graphic, so text is null when that graphic is of another kind.
        m_siblings.text = dynamic_cast<Text*>(m_siblings.graphic);
    }
    return m_siblings;
}

}  // namespace engine

namespace engine {

const UiAffine& RectTransform::LocalAffine() {
    const Transform& t = GetTransform();
    // The flag forces the first build, whatever the stored values are.
    if (!m_hasAffine || t.LocalPosition() != m_affinePosition || !(t.LocalRotation() == m_affineRotation) ||
        t.LocalScale() != m_affineScale) {
        m_affinePosition = t.LocalPosition();
        m_affineRotation = t.LocalRotation();
        m_affineScale = t.LocalScale();
        const Matrix4x4 m = Matrix4x4::TRS(m_affinePosition, m_affineRotation, m_affineScale);
        // The x and y part of the matrix: four factors for rotation and scale, then the
        // translation. It maps points of the rectangle's plane, where z is 0, so the z column can
        // be left out.
        m_affine = {m(0, 0), m(0, 1), m(1, 0), m(1, 1), m(0, 3), m(1, 3)};
        m_hasAffine = true;
    }
    return m_affine;
}

}  // namespace engine

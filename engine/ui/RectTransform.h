#pragma once
// The rectangle of an object of the UI layer, laid out in its parent's rectangle. It sits beside
// the object's Transform and drives the Transform's local x and y; z, rotation and scale stay the
// Transform's.
//
// Units are canvas units (pixels of the canvas's reference resolution), y up. The anchors are
// fractions of the parent's rectangle (0,0 lower left, 1,1 upper right); the pivot is a fraction
// of this rectangle. With w and h the parent's size:
//   size            = (anchorMax - anchorMin) * (w, h) + sizeDelta
//   anchor point    = parent rect min + (anchorMin + (anchorMax - anchorMin) * pivot) * (w, h)
//   localPosition.x = anchor point.x + anchoredPosition.x (likewise y)
// so anchors that are apart stretch the rectangle with the parent, and equal anchors keep its size.
// When the rectangle wakes (made by code, or loaded from a scene file) its anchored position places
// the Transform. Code that moves the Transform directly later moves the rectangle: the anchored
// position follows the Transform the next time either is read or laid out.

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UiAffine.h"

namespace engine {

class Graphic;
class ContentSizeFitter;
class LayoutGroup;
class RectMask2D;
class Canvas;
class CanvasGroup;
class Text;

class RectTransform final : public Component {
public:
    // ----- Data (set on the component in the scene; use the setters in code) -----
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.f, 100.f};
    Vector2 anchoredPosition{0.f, 0.f};

    void Awake() override;

    Vector2 AnchoredPosition();
    void SetAnchoredPosition(Vector2 position);
    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 value);
    void SetSizeDelta(Vector2 value);
    // Sets the size along x (axis 0) or y (axis 1) whatever the anchors, through sizeDelta.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // This rectangle in its own local space (the pivot at the origin).
    Rect GetRect() const;
    float Width() const { return GetRect().width; }
    float Height() const { return GetRect().height; }
    // The four corners in world space: lower left, upper left, upper right, lower right.
    void GetWorldCorners(Vector3 out[4]) const;
    // The rectangle of the parent's RectTransform, or (0, 0, 0, 0) without one.
    Rect ParentRect() const;
    RectTransform* ParentRectTransform() const;

    // ----- engine-internal (the canvas's layout pass) -----
    // Puts the Transform's local x and y where the anchors say, given the parent's rectangle.
    void ApplyLayout(const Rect& parentRect);
    // A layout group's placement: the anchored position as given, whatever moved the Transform.
    void SetLaidOutPosition(Vector2 position, const Rect& parentRect);
    // The components of the same object the canvas asks about, looked up again when the object's
    // components change.
    struct Siblings {
        Graphic* graphic = nullptr;
        LayoutGroup* layoutGroup = nullptr;
        ContentSizeFitter* fitter = nullptr;
        RectMask2D* mask = nullptr;
        Canvas* canvas = nullptr;
        CanvasGroup* group = nullptr;
        Text* text = nullptr;  // the graphic, when it is a text
    };
    const Siblings& GetSiblings();
    // The Transform's local pose as a 2D mapping into the parent's space, made again only when
    // the pose changes.
    const UiAffine& LocalAffine();

    // Where the anchors put the pivot in the parent's local space, before the anchored position.
    Vector2 AnchorPoint(const Rect& parentRect) const;
    // The size this rectangle has in a parent rectangle of that size.
    Vector2 SizeIn(const Rect& parentRect) const {
        return {(anchorMax.x - anchorMin.x) * parentRect.width + sizeDelta.x,
                (anchorMax.y - anchorMin.y) * parentRect.height + sizeDelta.y};
    }

private:
    // Takes over a move of the Transform made since the rectangle last placed it.
    void FollowTransform(const Rect& parentRect);
    void Place(const Rect& parentRect);

    Vector2 m_placed{0.f, 0.f};  // local x, y this rectangle last gave the Transform
    bool m_hasPlaced = false;
    Siblings m_siblings;
    size_t m_siblingsCount = 0;
    int m_siblingsLastId = 0;  // instance id of the last component when they were looked up
    // The pose LocalAffine was made from.
    Vector3 m_affinePosition;
    Quaternion m_affineRotation;
    Vector3 m_affineScale;
    UiAffine m_affine;
    bool m_hasAffine = false;
};

}  // namespace engine

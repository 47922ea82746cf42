#pragma once
// A scroll view: dragging inside it moves `content` (through its Transform's local position) in
// the viewport's space along the enabled axes; on release the content glides on with the speed it
// had, slowing by `decelerationRate` per second, until under kStopSpeed. Clamped keeps the content
// covering the viewport; Elastic lets it go past and springs it back; Unrestricted (free drag)
// leaves the limits to its owner (a tile strip that snaps itself). Content smaller than the view
// stays at its start: its left edge at the view's left edge, its top at the view's top.
//
// The normalized position says which part of the content shows, per axis 0..1: x 0 its left edge,
// 1 its right edge; y 0 its bottom, 1 its top (so a list starts at y 1). Along an axis where the
// content is no larger than the view it reads as the start (x 0, y 1) and setting it does nothing.
// onValueChanged hears each change of it, however the content moved. A scroll bar bound to an
// axis (horizontalScrollbar, verticalScrollbar) shows that axis's position and the view's share of
// the content, and moving the bar scrolls the content.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;
class Scrollbar;

enum class ScrollMovementType { Unrestricted, Elastic, Clamped };

class ScrollRect final : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    static constexpr float kStopSpeed = 1.f;  // units per second below which gliding stops

    // ----- Data -----
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // null: the scroll view's own rectangle
    bool horizontal = true;
    bool vertical = false;
    ScrollMovementType movementType = ScrollMovementType::Unrestricted;
    float elasticity = 0.1f;          // seconds to spring back about two thirds of the way
    bool inertia = true;
    float decelerationRate = 0.135f;  // fraction of the speed kept after one second
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;

    UiEvent<Vector2> onValueChanged;

    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedAxis(0, value); }
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedAxis(1, value); }

    Vector2 Velocity() const { return m_velocity; }
    void SetVelocity(Vector2 velocity) { m_velocity = velocity; }
    void StopMovement() { m_velocity = {0.f, 0.f}; }
    bool IsDragging() const { return m_dragging; }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

private:
    RectTransform* ViewRect();
    Vector2 ContentPosition() const;
    void SetContentPosition(Vector2 position);
    // How far the content must move to cover the viewport again (0 when it does).
    Vector2 Offset(Vector2 position);
    // Moves the content so `axis` (0 x, 1 y) shows at `value` 0..1; no change notified here.
    void MoveToNormalized(int axis, float value);
    void SetNormalizedAxis(int axis, float value);
    // Listens to the bound scroll bars (again when they changed).
    void BindScrollbars();
    void UnbindScrollbars();
    // Tells the listeners and the scroll bars when the normalized position changed.
    void NotifyIfMoved();

    bool m_dragging = false;
    Vector2 m_pointerStart;
    Vector2 m_contentStart;
    Vector2 m_velocity;
    Vector2 m_previous;
    bool m_hasPrevious = false;
    Vector2 m_lastNormalized{-1.f, -1.f};  // none yet
    Ref<Scrollbar> m_bound[2];  // the scroll bars listened to, x and y
    EventToken m_boundToken[2] = {};
};

}  // namespace engine

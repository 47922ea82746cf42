#pragma once
// A scroll view: dragging inside it moves `content` (through its Transform's local position) in
// the viewport's space along the enabled axes; on release the content glides on with the speed it
// had, slowing by `decelerationRate` per second, until under kStopSpeed. Clamped keeps the content
// covering the viewport; Elastic lets it go past and springs it back; Unrestricted (free drag)
// leaves the limits to its owner (a tile strip that snaps itself). Content smaller than the view
// stays at its start: its left edge at the view's left edge, its top at the view's top.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class RectTransform;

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

    void LateUpdate() override;
    void OnDisable() override;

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

    bool m_dragging = false;
    Vector2 m_pointerStart;
    Vector2 m_contentStart;
    Vector2 m_velocity;
    Vector2 m_previous;
    bool m_hasPrevious = false;
};

}  // namespace engine

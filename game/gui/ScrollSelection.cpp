/*
 * Converts the selection window's world position into the viewport's local space and derives the
 * horizontal span it covers there, reading both afresh on each call.
 */
#include "game/gui/ScrollSelection.h"

#include "engine/ui/RectTransform.h"

namespace game {
namespace {

const auto s_type = ComponentType<ScrollSelection>("ScrollSelection").Field("Viewport", &ScrollSelection::Viewport);

}  // namespace

Vector3 ScrollSelection::InverseToViewportPosition(const Transform& transform) const {
    const Vector3 world = transform.Position();
    const SceneObject* viewport = Viewport.Get();
    return viewport != nullptr ? viewport->GetTransform().InverseTransformPoint(world) : world;
}

float ScrollSelection::Width() const {
    const engine::RectTransform* rect = GetComponent<engine::RectTransform>();
    return rect != nullptr ? rect->Width() : 0.f;
}

Vector2 ScrollSelection::XRange() const {
    // The position counts as the left end: x = 100 with a width of 80 gives (100, 180).
    const float x = InverseToViewportPosition(GetTransform()).x;
    return {x, x + Width()};
}

}  // namespace game

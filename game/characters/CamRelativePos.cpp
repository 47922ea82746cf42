/*
 * Moves its object to the main camera's position plus a world-space offset in each LateUpdate.
 */
#include "game/characters/CamRelativePos.h"

#include "engine/render/Camera.h"

namespace game {
namespace {

const auto s_type = ComponentType<CamRelativePos>("CamRelativePos")
                        .Field("m_Offset", &CamRelativePos::m_Offset)
                        .Field("m_HorizontalOnly", &CamRelativePos::m_HorizontalOnly);

}  // namespace

void CamRelativePos::LateUpdate() {
    const Camera* camera = Camera::Main();
    if (camera == nullptr) return;
    Vector3 position = camera->GetTransform().Position() + m_Offset;
    // The object's own height replaces the sum, so the offset's y has no effect in this mode.
    if (m_HorizontalOnly) position.y = GetTransform().Position().y;
    GetTransform().SetPosition(position);
}

}  // namespace game

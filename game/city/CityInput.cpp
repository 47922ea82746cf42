#include "game/city/CityInput.h"

namespace game {
namespace {

const auto s_type = ComponentType<CityInput>("CityInput");

}  // namespace

void CityInput::NotifyTouch(Collider* collider) {
    if (m_Disabled || collider == nullptr) return;
    m_TouchEvents.Invoke(collider);
}

void CityInput::Disable() {
    m_Disabled = true;
    m_Touching = false;
    m_IsDragging = false;
}

}  // namespace game

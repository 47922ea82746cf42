#include "game/hud/HudComponent.h"

namespace game {

bool HudComponent::IsEnabled() const {
    for (bool on : m_Enabled)
        if (!on) return false;
    return true;
}

bool HudComponent::Enable(EnableLayer layer, bool enable) {
    const int index = static_cast<int>(layer);
    if (index < 0 || index >= kLayerCount) return false;
    const bool before = IsEnabled();
    m_Enabled[index] = enable;
    const bool after = IsEnabled();
    if (before == after) return false;
    ShowWidgets(after ? m_Visible : false);
    return true;
}

void HudComponent::Show(bool on) {
    m_Visible = on;
    if (IsEnabled()) ShowWidgets(on);
}

}  // namespace game

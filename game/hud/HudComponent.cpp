/*
 * Turns the four enable layers and the wanted visibility into ShowWidgets calls on the derived
 * controller, and offers pivot, layout and widget lookups that log a failure and return null.
 */
#include "game/hud/HudComponent.h"

#include "game/foundation/Engine.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/QVGuiManager.h"

namespace game {

GUIBase_Layout* HudComponent::FindLayout(const std::string& pivotName, const std::string& layoutName) {
    QVGuiManager* manager = QVGuiManager::Instance();
    GUIBase_Pivot* pivot = manager != nullptr ? manager->GetPivot(pivotName) : nullptr;
    if (pivot == nullptr) {
        PlatformLog::Error("'" + pivotName + "' not found!!! Assert should come now");
        return nullptr;
    }
    GUIBase_Layout* layout = pivot->GetLayout(layoutName);
    if (layout == nullptr) PlatformLog::Error("'" + layoutName + "' not found!!! Assert should come now");
    return layout;
}

GUIBase_Widget* HudComponent::FindWidget(GUIBase_Layout* layout, const std::string& name) {
    GUIBase_Widget* widget = layout != nullptr ? layout->GetWidget(name, false) : nullptr;
    // A null layout gives null without a further message, since FindLayout logs the missing pivot
    // or layout itself.
    if (widget == nullptr && layout != nullptr)
        PlatformLog::Warning("HudComponent::FindWidget(): no widget '" + name + "' in layout '" + layout->Name() +
                             "'; the HUD goes on without it");
    return widget;
}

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
    // Only the combined state counts: with Contest and Tutorial both off, switching Contest on
    // stores that layer but leaves the controller disabled, so no widget changes.
    if (before == after) return false;
    ShowWidgets(after ? m_Visible : false);
    return true;
}

void HudComponent::Show(bool on) {
    m_Visible = on;
    // While a layer is off the wish is only stored; Enable hands it to ShowWidgets once all layers
    // are on.
    if (IsEnabled()) ShowWidgets(on);
}

}  // namespace game

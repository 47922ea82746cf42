#pragma once
// The base of the HUD's fourteen controllers, run by the hub (GuiHUD). A controller is switched by
// four enable layers and shows its widgets only while every layer is on and it wants to be shown:
// ShowWidgets gets the visibility when the controller becomes enabled, false when it becomes
// disabled, and the new visibility when Show is called while it is enabled. A controller disabled
// by any layer keeps its visibility and reappears with it when all layers are on again.

#include <array>
#include <string>

namespace game {

class AgentAction;
class GUIBase_Layout;
class GUIBase_Widget;

class HudComponent {
public:
    enum class EnableLayer { IngameMenu = 0, Contest = 1, Controls = 2, Tutorial = 3, Last = 4 };
    static constexpr int kLayerCount = static_cast<int>(EnableLayer::Last);

    virtual ~HudComponent() = default;

    // Sets one layer; when the enabled state (all layers on) changed it shows or hides the widgets
    // and returns true; false when nothing changed.
    virtual bool Enable(EnableLayer layer, bool enable);
    // Every agent action posted to the player's blackboard.
    virtual void HandleAction(AgentAction* /*action*/) {}
    // Looks up the controller's widgets and views.
    virtual void Init() = 0;
    // Per-frame work while enabled; deltaTime is the real frame time (seconds, 0 while paused).
    virtual void LateUpdate(float /*deltaTime*/) {}
    virtual void LateUpdate100ms() {}
    virtual void LateUpdate200ms() {}
    virtual void OnDestroy() {}
    // Back to the start state after a checkpoint reload.
    virtual void Reset() = 0;
    // Shows or hides what the controller displays, on both GUI layers.
    virtual void ShowWidgets(bool on) = 0;
    // Records the unmoved screen positions of the movable controls in the options store.
    virtual void StoreControlsOrigPositions() {}
    // Places the movable controls where the options store says.
    virtual void UpdateControlsPosition() {}
    // Whether the controller is shown when the HUD is initialised or reset.
    virtual bool VisibleOnStart() = 0;

    bool IsEnabled() const;
    bool IsLayerEnabled(EnableLayer layer) const { return m_Enabled[static_cast<int>(layer)]; }
    bool IsVisible() const { return m_Visible; }
    void Show(bool on);

    // The pivot and layout where the HUD's own-GUI widgets live.
    static constexpr const char* s_PivotMainName = "MainHUD";
    static constexpr const char* s_LayoutMainName = "HUD_Layout";

protected:
    // The layout of the pivot; null, with the error "'<name>' not found!!! Assert should come now"
    // naming the missing pivot or layout, when either is missing.
    static GUIBase_Layout* FindLayout(const std::string& pivotName, const std::string& layoutName);
    static GUIBase_Layout* FindMainLayout() { return FindLayout(s_PivotMainName, s_LayoutMainName); }
    // The layout's widget of that name; null, with a warning, when the layout has none.
    static GUIBase_Widget* FindWidget(GUIBase_Layout* layout, const std::string& name);

    std::array<bool, kLayerCount> m_Enabled{true, true, true, true};
    bool m_Visible = false;
};

}  // namespace game

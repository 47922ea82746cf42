#pragma once
// The control layout editor on the own GUI (pivot "Customize", layout "Customize_Layout"): one dummy
// sprite per movable touch control (fire, reload, aim, the move pad and four gadget buttons) stands
// where the control is; the player drags the dummies with the first finger, may reset them and
// confirms with "BackButton". Confirming writes the offsets into the options store, moves the HUD's
// controls, rebuilds the player's touch sticks, saves the store and closes. There is no cancel, and
// edits that were never confirmed are gone on the next Show.
//
// Positions are in GUI space (pixels, y down); a dummy stands at its control's home plus its
// temporary offset. Dummies are kept on the screen: a drag or a reset that would put one (or part of
// one) beyond an edge stops it at that edge, so no control can be placed where no finger reaches it.

#include <functional>
#include <string>
#include <vector>

#include "game/foundation/Engine.h"
#include "game/foundation/GuiOptions.h"

namespace game {

class GUIBase_Layout;
class GUIBase_Pivot;
class GUIBase_Widget;

class GuiCustomizeControls : public Component {
public:
    using CustomizeHideDelegate = std::function<void()>;

    struct CustomControl {
        std::string m_Name;                              // the dummy sprite widget's name
        Ref<GUIBase_Widget> m_WidgetDummy;               // null when the layout lacks it: no part in anything
        Vector2 m_TempOffset;                            // pixels, the offset being edited
        GuiOptions::ControlPos* m_OptionsPos = nullptr;  // the saved control of the store
    };

    static constexpr const char* s_ConfirmButtonName = "BackButton";
    static constexpr const char* s_CutomizeLayoutName = "Customize_Layout";
    static constexpr const char* s_CutomizePivotName = "Customize";
    static constexpr const char* s_ResetButtonName = "ResetButton";

    // Called once after the editor closed by confirming; set by whoever offers the editor.
    CustomizeHideDelegate m_OnHideDelegate;

    static GuiCustomizeControls* Instance();
    static void ClearInstance();

    void Awake() override;
    void OnDestroy() override;
    // While open: the first touch begins, drags or ends a drag (a stationary touch changes nothing).
    void Update() override;

    // Finds the pivot, the layout, the two buttons and the eight dummies and builds the control list;
    // a missing pivot or layout is logged and leaves the editor without controls.
    void LateInitialize();
    // Opens the editor with the saved offsets.
    void Show();

    // The touch steps at a point of GUI space (also what Update does with the first touch).
    void TouchBegin(Vector2 p);
    void Drag(Vector2 p);
    void TouchEnd();
    // The two buttons (released inside).
    void ResetButtonDelegate();
    void ConfirmButtonDelegate();

    bool IsOn() const { return isOn; }
    // LateInitialize found the pivot and the layout.
    bool Initialised() const { return m_Initialised; }
    const std::vector<CustomControl>& Controls() const { return m_Controls; }
    // The control being dragged, or null.
    const CustomControl* DraggingControl() const;

private:
    // Every dummy to home plus its temporary offset, the offset first kept on the screen.
    void PlaceDummies();
    // Every dummy shown at once, so the moved sprites draw at their new places.
    void RedrawDummies();
    Vector2 KeptOnScreen(const CustomControl& control, Vector2 offset) const;

    static inline Ref<GuiCustomizeControls> s_Instance;

    Vector2 DragBeginOffset;
    Vector2 DragBeginPos;
    int m_Dragging = -1;  // index into m_Controls, -1: none
    bool isOn = false;
    bool m_Initialised = false;
    std::vector<CustomControl> m_Controls;
    Ref<GUIBase_Layout> m_CutomizeLayout;
    Ref<GUIBase_Pivot> m_CutomizePivot;
};

}  // namespace game

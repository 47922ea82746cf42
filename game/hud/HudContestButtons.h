#pragma once
// The grab contest's buttons on screen: the own-GUI layout "Contest_Layout" of the pivot "Contest"
// in the mission's GUI scene, with one touchable button "Button_1" .. "Button_5" per contest button
// (each with a ring "Indicator" and its number "Label"). While a contest runs the layout is shown
// and every open button stands over its body point, projected through the main camera each frame:
// tinted by its state (open: blue, pressed correctly: green, failed: red), faded by its alpha, its
// ring pulsing while it waits for a press. A touch on a button calls the press delegate with its
// number. Buttons that are not open, points behind the camera and buttons of a finished contest
// are hidden.

#include <array>
#include <functional>
#include <memory>

#include "game/foundation/Engine.h"
#include "game/hud/HudContest.h"

namespace game {

class GUIBase_Button;
class GUIBase_Layout;
class GUIBase_Widget;
class QVGuiManager;

class HudContestButtons {
public:
    static constexpr const char* PivotName = "Contest";
    static constexpr const char* LayoutName = "Contest_Layout";
    static constexpr const char* IndicatorName = "Indicator";
    using PressDelegate = std::function<void(int button)>;

    // What a touch on button k calls; it may be set before or after Init.
    void SetPressDelegate(PressDelegate press);
    // Looks the layout and its buttons up in the GUI manager's tree and binds each button's touch
    // to the press delegate. False without a GUI manager (nothing logged: no GUI scene is loaded),
    // and when the pivot, the layout or a button is missing, which is logged once per GUI manager
    // (a later GUI scene is looked at again).
    bool Init();
    bool Ready() const { return m_Ready; }
    // Each after-frame update, once the contest's clock has run; initialises on the first contest.
    // With `shown` false (the HUD is hidden) nothing is drawn, though the contest runs on.
    void Update(const HudContest& contest, bool shown = true);

    // Button k (1..5), null when unknown or not yet initialised.
    GUIBase_Widget* ButtonWidget(int k) const;
    GUIBase_Layout* Layout() const;
    static Color StateColor(HudContest::E_ElementState state);

private:
    struct Slot {
        Ref<GUIBase_Button> button;
        Ref<GUIBase_Widget> widget;
        Ref<GUIBase_Widget> indicator;
        bool shown = false;
        bool ringShown = false;
    };
    void ShowSlot(Slot& slot, bool show);
    void HideAll();

    std::array<Slot, HudContest::MaxButtons> m_Slots;
    Ref<GUIBase_Layout> m_Layout;
    Ref<QVGuiManager> m_FailedWith;  // the GUI manager whose tree lacked the buttons
    // Held here, reached weakly from the buttons' touch delegates, which may outlive this drawer.
    std::shared_ptr<PressDelegate> m_Press = std::make_shared<PressDelegate>();
    bool m_Ready = false;
    bool m_Reported = false;
    bool m_LayoutShown = false;
};

}  // namespace game

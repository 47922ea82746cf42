#pragma once
// The city's HUD set on the own GUI, made by the city controller at its late initialisation: the
// player status bar bound to the layout "StatusBar" of the pivot "CityScreens", and the layout
// "CityHud" of the same pivot (ten site indicator buttons, the hideout, shop and equip buttons, the
// objective and notification lines). The city draws what the player sees on the engine's UI layer;
// the controller still binds, enables and hides these buttons with its input. The class also
// carries the routines the city's screens and the HUD share for their own-GUI pieces: a number
// counted up on a label with a pulse, and a dialog layout grown in and shrunk out.

#include <array>
#include <functional>
#include <string>

#include "game/city/PlayerStatusBar.h"
#include "game/foundation/Engine.h"
#include "game/gui/AnimatedNumber.h"

namespace game {

class GUIBase_Button;
class GUIBase_Label;
class GUIBase_Layout;
class GUIBase_Pivot;
class GUIBase_Widget;

class CityGUIResources {
public:
    static constexpr const char* kPivotName = "CityScreens";

    // Finds the pivot "CityScreens" (through the GUI manager) and binds the status bar to it;
    // without a GUI manager or the pivot the bar binds nothing (the log says so) and still follows
    // the record. Without `record`, the run-wide game's.
    explicit CityGUIResources(PlayerPersistantInfo* record = nullptr);
    CityGUIResources(const CityGUIResources&) = delete;
    CityGUIResources& operator=(const CityGUIResources&) = delete;
    ~CityGUIResources() { Destroy(); }

    static constexpr int kIndicators = 10;
    static constexpr float kLineMargin = 34.f;      // design pixels the line's background adds
    static constexpr float kLineCharWidth = 5.4f;   // design pixels per character of the estimate
    static constexpr float kLineCharShift = 1.5f;   // design pixels the background moves per character
    static constexpr float kLineScaleWidth = 100.f;  // design pixels of background per unit of x scale

    using Delegate = std::function<void()>;

    // The layout "CityHud" and its widgets (reported by name by the look-ups when missing).
    struct CityHud {
        Ref<GUIBase_Layout> m_Dialog;
        std::array<Ref<GUIBase_Button>, kIndicators> m_Indicator;  // "Indicator1".."Indicator10"
        Ref<GUIBase_Button> m_Hideout, m_Shop, m_Equip;
        Ref<GUIBase_Widget> m_ObjectiveParent, m_ObjectiveBck;
        Ref<GUIBase_Label> m_ObjectiveText;
        Vector3 m_ObjectiveOrigPos = Vector3::Zero();  // the background's local position at set-up
        Ref<GUIBase_Widget> m_NotificationParent, m_NotificationBck;
        Ref<GUIBase_Label> m_NotificationText;
        Vector3 m_NotificationOrigPos = Vector3::Zero();

        void Init(GUIBase_Pivot* pivot);
        // Binds the handlers (by index to the indicators, then hideout, shop and equip), enables the
        // thirteen buttons and queues the layout to be shown.
        void ShowCityHud(const std::array<Delegate, kIndicators>& indicators, Delegate hideout, Delegate shop,
                         Delegate equip);
        void ShowCityHud();
        void HideCityHud();
        void EnableInput(bool enable);
        // Queues a hide of the ten indicators, then shop, hideout and equip, each with its children
        // (those already hidden are skipped).
        void HideAllIndicators();
        // The line shows `text`; its background is moved and stretched to the text (see LinePlace).
        void ShowNotification(const std::string& text);
        void HideNotification();
        void ShowObjective(const std::string& text);
        void HideObjective();
    };

    // Where a line's background goes for a text of `characters` characters `textWidth` wide: x
    // offset from its kept position and x scale. w = textWidth - 34 - 5.4 n; the offset is
    // w / 2 - 1.5 n and the scale 1 + w / 100 (below 1 for short texts).
    struct LinePlacement {
        float offsetX;
        float scaleX;
    };
    static LinePlacement LinePlace(int characters, float textWidth);

    CityHud& cityHud() { return m_CityHud; }
    void ShowCityHud(const std::array<Delegate, kIndicators>& indicators, Delegate hideout, Delegate shop,
                     Delegate equip) {
        m_CityHud.ShowCityHud(indicators, std::move(hideout), std::move(shop), std::move(equip));
    }
    void CityHudEnableInput() { m_CityHud.EnableInput(true); }
    void CityHudDisableInput() { m_CityHud.EnableInput(false); }
    void HideAllIndicators() { m_CityHud.HideAllIndicators(); }
    void ShowNotification(const std::string& text) { m_CityHud.ShowNotification(text); }
    void HideNotification() { m_CityHud.HideNotification(); }
    // The screen fade is not part of this city: the controller's calls do nothing.
    void ShowScreenFade(bool) {}
    void HideScreenFade() {}

    PlayerStatusBar& statusBar() { return m_StatusBar; }
    // Stops the status bar following the record (the city object is going).
    void Destroy() { m_StatusBar.Destroy(); }

    static constexpr int kNumberSteps = 15;           // a count takes at most this many steps
    static constexpr float kNumberStepTime = 0.033f;  // seconds of real time between two steps
    static constexpr float kNumberStartScale = 1.6f;  // times the kept scale at the first step
    static constexpr float kNumberEndWait = 0.15f;    // seconds waited after the last step

    // The next value a count from `current` towards `finalValue` shows: steps of 1 while the whole
    // difference `initValue` to `finalValue` is at most 15, else of the difference / 15 rounded up;
    // never past `finalValue`. Counts downwards the same way.
    static int NextNumber(int initValue, int finalValue, int current);

    // Counts the label of `number` from `initValue` to `finalValue`, one step every 0.033 s of real
    // time, each showing the value followed by `suffix`, while the label shrinks from 1.6 times its
    // kept scale back to it by 1/15 of the extra per step; then the kept scale and a wait of
    // 0.15 s. Equal values show the value once before that wait. The city's counting sound loops
    // meanwhile (in a city). Nothing when the label is gone.
    static Routine AnimateNumber(int initValue, int finalValue, AnimatedNumber number, std::string suffix);

    static constexpr float kDialogStepTime = 0.02f;  // seconds of real time between two steps
    static constexpr float kDialogSmallScale = 0.85f;
    static constexpr float kDialogFadeSpeed = 1.5f;  // the fade runs this much faster than the scale

    // The layout's scale and fade at `progress` (0..1) of a show (growing from 0.85 to 1 while the
    // fade rises from 0, 1.5 times faster) or of a hide (the reverse).
    static float DialogScale(float progress, bool show);
    static float DialogAlpha(float progress, bool show);
    // After `initDelay` seconds, animates the layout in steps of 0.02 s of real time over
    // `totalTime`: a show shows it first and grows it about the screen centre while it fades in; a
    // hide shrinks and fades it, then hides it. It ends with the layout at `origPos`, scale 1 and
    // fade 1. Nothing once the layout is gone.
    static Routine InternalShowHideDialog(Ref<GUIBase_Layout> layout, Vector3 origPos, float totalTime,
                                          bool show, float initDelay);
    // Puts the layout at `origPos` with scale 1 and fade 1, then waits for the end of the frame.
    static Routine Reset(Ref<GUIBase_Layout> layout, Vector3 origPos);

    static constexpr float kDialogShowTime = 0.2f;  // seconds of a dialog's zoom-in
    static constexpr float kDialogHideTime = 0.1f;  // seconds of a dialog's fade-out
    // The city's zoom sound (in a city), then the show over kDialogShowTime, waited for.
    static Routine ShowDialog(Ref<GUIBase_Layout> layout, Vector3 origPos);
    // The city's zoom-out sound (in a city), then the hide over kDialogHideTime, waited for.
    static Routine HideDialog(Ref<GUIBase_Layout> layout, Vector3 origPos);

private:
    PlayerStatusBar m_StatusBar;
    CityHud m_CityHud;
};

}  // namespace game

#pragma once
// The toolbox of every own-GUI controller that is not a BaseMenuScreen (HUD parts, shop tiles):
// typed widgets and layouts by object name, with their delegates registered. Where something is
// missing it logs and returns null instead of throwing, so the caller goes on with what it found.
// Names match exactly; "under" an object means the object and its active descendants.
//
// The button delegates registered here keep the button's own contract: a touch that began on the
// button and lifted beside it still reports a release (true), so hold-to-act controls always see
// their touch end.

#include <functional>
#include <string>

#include "game/foundation/Engine.h"
#include "game/gui/GUIBase_Button.h"
#include "game/gui/GUIBase_Enum.h"
#include "game/gui/GUIBase_Slider.h"
#include "game/gui/GUIBase_Switch.h"

namespace game {

class GUIBase_Label;
class GUIBase_Layout;
class GUIBase_Pivot;
class GUIBase_Sprite;
class GUIBase_TextArea;
class GUIBase_Widget;

class GuiBaseUtils {
public:
    GuiBaseUtils() = delete;

    // The first layout under the pivot with that name (error logged when none or no pivot).
    static GUIBase_Layout* GetLayout(const std::string& layoutName, GUIBase_Pivot* pivot);
    static GUIBase_Button* GetButton(GUIBase_Layout* layout, const std::string& buttonName);
    static GUIBase_Label* PrepareLabel(GUIBase_Layout* layout, const std::string& name);
    static GUIBase_Sprite* PrepareSprite(GUIBase_Layout* layout, const std::string& name);
    static GUIBase_TextArea* PrepareTextArea(GUIBase_Layout* layout, const std::string& name);
    static GUIBase_Enum* PrepareEnum(GUIBase_Layout* layout, const std::string& name,
                                     GUIBase_Enum::ChangeValueDelegate d);
    // Registers the plain touch and release delegates (either may be empty).
    static GUIBase_Button* RegisterButtonDelegate(GUIBase_Layout* layout, const std::string& buttonName,
                                                  GUIBase_Button::TouchDelegate touch,
                                                  GUIBase_Button::ReleaseDelegate release);
    // Registers the three widget-argument delegates.
    static GUIBase_Button* RegisterButtonDelegate(GUIBase_Layout* layout, const std::string& buttonName,
                                                  GUIBase_Button::TouchDelegate2 touch,
                                                  GUIBase_Button::ReleaseDelegate2 release,
                                                  GUIBase_Button::CancelDelegate2 cancel);
    static GUIBase_Slider* RegisterSliderDelegate(GUIBase_Layout* layout, const std::string& sliderName,
                                                  GUIBase_Slider::ChangeValueDelegate d);
    static GUIBase_Switch* RegisterSwitchDelegate(GUIBase_Layout* layout, const std::string& switchName,
                                                  GUIBase_Switch::SwitchDelegate d);
    // The first label / sprite under the widget with that name (warning when none).
    static GUIBase_Label* GetChildLabel(GUIBase_Widget* w, const std::string& name);
    static GUIBase_Sprite* GetChildSprite(GUIBase_Widget* w, const std::string& name);
    // Shows or hides the pivot, then every active widget under it (queued), whatever the state of
    // each widget's own layout.
    static void ShowPivotWidgets(GUIBase_Pivot* p, bool show);

    // Registers `action` to run when a touch that began on the button lifts inside it (a release
    // beside it, or a cancel, runs nothing). Replaces the button's release delegate.
    static GUIBase_Button* RegisterReleaseInside(GUIBase_Layout* layout, const std::string& buttonName,
                                                 std::function<void()> action);

private:
    // The layout's widget of that name; null, logged at the level given, when there is none.
    static GUIBase_Widget* FindWidget(GUIBase_Layout* layout, const std::string& name, LogLevel level);
};

// The input helper of the menu hosts: tells them when the back key went down.
class MenuController {
public:
    // Once a frame, before the back query; nothing the query depends on changes.
    void Update() {}
    // The key named "escape" went down in this frame.
    bool PressedBack() const;
};

}  // namespace game

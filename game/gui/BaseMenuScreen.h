#pragma once
// A screen of the own GUI: it owns one pivot or layout of the GUI tree, looks its widgets up by
// name when its host initialises it, and is shown, hidden, enabled (takes input) and disabled only
// through the guarded Screen_* operations, which call its OnGUI_* hooks.
//
// Screen states: created (all flags false) -> initialised by the host (isEnabled true, and
// isInitialized true when OnGUI_Init succeeded) -> on the host's stack: visible and enabled (in
// front), visible and disabled (under a popup), hidden and enabled (under a full screen) -> off the
// stack: hidden. A screen whose initialisation failed never changes state.
//
// Buttons prepared here act only on a release over the button: a touch that began on a button and
// lifted beside it does not trigger the screen's action (GUIBase_Button::IsReleaseInside).

#include <functional>
#include <memory>
#include <string>

#include "game/foundation/Engine.h"
#include "game/gui/GUIBase_Button.h"
#include "game/gui/GUIBase_Switch.h"
#include "game/gui/IScreenOwner.h"

namespace engine {
class TouchScreenKeyboard;
}

namespace game {

class GUIBase_Label;
class GUIBase_Layout;
class GUIBase_Pivot;
class GUIBase_TextArea;
class GUIBase_Widget;

class BaseMenuScreen : public Component {
public:
    enum class E_KeyBoardMode : int { Default = 0, Email = 1, Password = 2 };
    // The edited button, the text (the initial one when cancelled) and whether it was cancelled.
    using KeyboardClose = std::function<void(GUIBase_Button* inInput, const std::string& inText, bool inInputCanceled)>;

    // ----- Guarded operations (the only way a host changes a screen's state) -----
    // Stores the owner, enables the screen and runs OnGUI_Init, catching what it throws.
    void Screen_Init(IScreenOwner* inOwner);
    void Screen_Show();
    void Screen_Hide();
    void Screen_Enable();
    void Screen_Disable();
    void Screen_Update();

    bool isEnabled() const { return m_IsEnabled; }
    bool isInitialized() const { return m_IsInitialized; }
    bool isVisible() const { return m_IsVisible; }
    // A keyboard opened by this screen is open.
    bool isInputActive() const { return static_cast<bool>(m_ActiveInput); }

    // Opens the touch keyboard for a text button; false (nothing opened) when one is open already,
    // without a button or close callback, or when the platform gives none. inMaxTextLength <= 0:
    // no limit (characters, not bytes).
    bool ShowKeyboard(GUIBase_Button* inInput, E_KeyBoardMode inMode, KeyboardClose inCloseDelegate,
                      const std::string& inText, const std::string& inPlaceholder, int inMaxTextLength);

    // The hooks; all empty here.
    virtual void OnGUI_Destroy() {}
    virtual void OnGUI_Disable() {}
    virtual void OnGUI_Enable() {}
    virtual void OnGUI_Hide() {}
    // Looks up the screen's pivot, layouts and widgets, binds its delegates and, as its last step,
    // calls SetInitialized(true); a missing one throws QVScreenInitException.
    virtual void OnGUI_Init() {}
    virtual void OnGUI_Show() {}
    virtual void OnGUI_Update() {}

protected:
    void SetInitialized(bool initialized) { m_IsInitialized = initialized; }
    IScreenOwner* OwnerMenu() const;

    // Look-ups for OnGUI_Init; each throws QVScreenInitException naming what is missing.
    GUIBase_Pivot* GetPivot(const std::string& inPivotName) const;
    GUIBase_Layout* GetLayout(const std::string& inPivotName, const std::string& inLayoutName) const;
    GUIBase_Widget* GetWidget(GUIBase_Layout* inLayout, const std::string& inName) const;
    // The button with both delegates registered (either may be empty); the release delegate runs
    // only for a release over the button.
    GUIBase_Button* PrepareButton(GUIBase_Layout* inLayout, const std::string& inName,
                                  GUIBase_Button::TouchDelegate2 inTouchDlgt,
                                  GUIBase_Button::ReleaseDelegate2 inRreleaseDlgt) const;
    GUIBase_Label* PrepareLabel(GUIBase_Layout* inLayout, const std::string& inName) const;
    GUIBase_Switch* PrepareSwitch(GUIBase_Layout* inLayout, const std::string& inName,
                                  GUIBase_Switch::SwitchDelegate inSwitchDlgt) const;
    GUIBase_TextArea* PrepareTextArea(GUIBase_Layout* inLayout, const std::string& inName) const;

private:
    bool ShowTouchScreenKeyboard(GUIBase_Button* inInput, E_KeyBoardMode inMode, KeyboardClose inCloseDelegate,
                                 const std::string& inText, const std::string& inPlaceholder, int inMaxTextLength);
    Routine ProcessKeyboardInput(std::shared_ptr<engine::TouchScreenKeyboard> keyboard, KeyboardClose inCloseDelegate,
                                 std::string inText, int inMaxTextLength);

    Ref<GUIBase_Button> m_ActiveInput;
    // The host: a component (kept by handle) or, for hosts that are not, the plain pointer.
    Ref<Component> m_OwnerComponent;
    IScreenOwner* m_OwnerPlain = nullptr;
    bool m_IsEnabled = false;
    bool m_IsInitialized = false;
    bool m_IsVisible = false;
};

}  // namespace game

/*
 * Runs a GUI screen's state changes, its widget look-ups and its touch-keyboard input. Screen_Init
 * comes first: until OnGUI_Init has set the initialized flag, show, hide, enable, disable and
 * update do nothing. The look-ups used by OnGUI_Init throw when something is missing, and
 * Screen_Init turns that into warnings and an inert screen. Keyboard input runs as a routine
 * across frames, with m_ActiveInput holding the edited button from the opening until just before
 * the close delegate is called.
 */
#include "game/gui/BaseMenuScreen.h"

#include <optional>

#include "engine/input/TouchScreenKeyboard.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/GUIBase_TextArea.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/QVGuiManager.h"
#include "game/gui/QVScreenInitException.h"

namespace game {

namespace {

// The byte length of the first `characters` UTF-8 characters of `text` (all of it when shorter).
int Utf8Length(const std::string& text) {
    // Counts the bytes that are not continuation bytes (10xxxxxx), so a character counts once, by
    // its lead byte: the four bytes of "aéb" give 3.
    int n = 0;
    for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0u) != 0x80u ? 1 : 0;
    return n;
}

size_t Utf8Prefix(const std::string& text, int characters) {
    size_t i = 0;
    for (int n = 0; n < characters && i < text.size(); ++n) {
        // Steps over the lead byte, then over its continuation bytes, so a cut never splits a
        // character: for "aéb" and 2 characters, i goes 0, 1, 3 and the prefix is 3 bytes.
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0u) == 0x80u) ++i;
    }
    return i;
}

// Cuts the text to its first `characters` characters when it is longer.
bool CutToLength(std::string& text, int characters) {
    // Has to come first: for such a limit Utf8Prefix returns 0, and the text would be emptied
    // instead of left unlimited.
    if (characters <= 0) return false;
    const size_t bytes = Utf8Prefix(text, characters);
    if (bytes >= text.size()) return false;
    text.resize(bytes);
    return true;
}

}  // namespace

// ----- Guarded operations -----

void BaseMenuScreen::Screen_Init(IScreenOwner* inOwner) {
    // Only a successful initialisation blocks another one; a screen that failed can be initialised
    // again.
    if (m_IsInitialized) {
        PlatformLog::Warning("Screen " + Owner().Name() + " is already initialized");
        return;
    }
    // At most one of the two owner fields is set, and OwnerMenu relies on that. The cast also
    // yields null for a host that is not a component, which is then kept as a plain pointer.
    m_OwnerComponent = dynamic_cast<Component*>(inOwner);
    m_OwnerPlain = m_OwnerComponent ? nullptr : inOwner;
    m_IsEnabled = true;
    try {
        // The hook has to call SetInitialized(true) itself. If it returns without doing so, only
        // the last warning is logged; if it throws, both are.
        OnGUI_Init();
    } catch (const std::exception&) {
        // The exception's own message stays out of the log: the look-ups name what they missed in
        // it, and the two warnings below say which screen is inert.
        m_IsInitialized = false;
        PlatformLog::Warning("Screen component " + std::string(TypeName()) + " on " + Owner().Name() +
                             " is not properly initialized");
    }
    if (!m_IsInitialized) PlatformLog::Warning("Screen " + Owner().Name() + " was not initialized correctly");
}

void BaseMenuScreen::Screen_Show() {
    // A repeated show stops here, so OnGUI_Show runs once per hidden-to-visible change. The flag
    // is set after the hook, which therefore still sees isVisible() as false.
    if (!m_IsInitialized || m_IsVisible) return;
    OnGUI_Show();
    m_IsVisible = true;
}

void BaseMenuScreen::Screen_Hide() {
    if (!m_IsInitialized || !m_IsVisible) return;
    OnGUI_Hide();
    m_IsVisible = false;
}

void BaseMenuScreen::Screen_Enable() {
    // Screen_Init already set the enabled flag, so OnGUI_Enable runs only after a Screen_Disable,
    // not when the screen is first shown.
    if (!m_IsInitialized || m_IsEnabled) return;
    OnGUI_Enable();
    m_IsEnabled = true;
}

void BaseMenuScreen::Screen_Disable() {
    if (!m_IsInitialized || !m_IsEnabled) return;
    OnGUI_Disable();
    m_IsEnabled = false;
}

void BaseMenuScreen::Screen_Update() {
    // Visibility is not checked here; BaseMenu picks the visible screens before it calls this.
    if (m_IsInitialized) OnGUI_Update();
}

IScreenOwner* BaseMenuScreen::OwnerMenu() const {
    // When the handle yields null, the plain pointer is returned; for a component host that is
    // null too, so callers must check the result.
    if (Component* owner = m_OwnerComponent.Get()) return dynamic_cast<IScreenOwner*>(owner);
    return m_OwnerPlain;
}

// ----- Look-ups -----

GUIBase_Pivot* BaseMenuScreen::GetPivot(const std::string& inPivotName) const {
    QVGuiManager* manager = QVGuiManager::Instance();
    GUIBase_Pivot* pivot = manager != nullptr ? manager->GetPivot(inPivotName) : nullptr;
    if (pivot == nullptr) throw QVScreenInitException("Can't find pivot with name [ " + inPivotName + " }");
    return pivot;
}

GUIBase_Layout* BaseMenuScreen::GetLayout(const std::string& inPivotName, const std::string& inLayoutName) const {
    // GetPivot throws rather than return null, so its result can be used directly; a wrong pivot
    // name is reported as the pivot, not as the layout.
    GUIBase_Layout* layout = GetPivot(inPivotName)->GetLayout(inLayoutName);
    if (layout == nullptr) throw QVScreenInitException("Can't find layout with name [ " + inLayoutName + " }");
    return layout;
}

GUIBase_Widget* BaseMenuScreen::GetWidget(GUIBase_Layout* inLayout, const std::string& inName) const {
    // A null layout ends in the same exception as an unknown name, so callers may pass a handle's
    // Get() unchecked.
    GUIBase_Widget* widget = inLayout != nullptr ? inLayout->GetWidget(inName, true) : nullptr;
    if (widget == nullptr) throw QVScreenInitException("Can't find widget with name [ " + inName + " }");
    return widget;
}

GUIBase_Button* BaseMenuScreen::PrepareButton(GUIBase_Layout* inLayout, const std::string& inName,
                                              GUIBase_Button::TouchDelegate2 inTouchDlgt,
                                              GUIBase_Button::ReleaseDelegate2 inRreleaseDlgt) const {
    GUIBase_Button* button = GetWidget(inLayout, inName)->GetComponent<GUIBase_Button>();
    if (button == nullptr) throw QVScreenInitException("Widget [ " + inName + " } dosn't have button component");
    button->RegisterTouchDelegate2(std::move(inTouchDlgt));
    if (inRreleaseDlgt) {
        // A finger that slid off the button before lifting changed its mind: no action.
        button->RegisterReleaseDelegate2(
            [self = Ref<GUIBase_Button>(button), release = std::move(inRreleaseDlgt)](GUIBase_Widget* widget) {
                // The button is reached through a handle, so the stored delegate does not depend
                // on a raw pointer staying valid.
                const GUIBase_Button* b = self.Get();
                if (b != nullptr && b->IsReleaseInside()) release(widget);
            });
    } else {
        // An empty delegate is not wrapped: the wrapper itself would count as set and would call
        // an empty function on release.
        button->RegisterReleaseDelegate2(nullptr);
    }
    return button;
}

GUIBase_Label* BaseMenuScreen::PrepareLabel(GUIBase_Layout* inLayout, const std::string& inName) const {
    GUIBase_Label* label = GetWidget(inLayout, inName)->GetComponent<GUIBase_Label>();
    if (label == nullptr) throw QVScreenInitException("Widget [ " + inName + " } dosn't have label component");
    return label;
}

GUIBase_Switch* BaseMenuScreen::PrepareSwitch(GUIBase_Layout* inLayout, const std::string& inName,
                                              GUIBase_Switch::SwitchDelegate inSwitchDlgt) const {
    GUIBase_Switch* toggle = GetWidget(inLayout, inName)->GetComponent<GUIBase_Switch>();
    if (toggle == nullptr) throw QVScreenInitException("Widget [ " + inName + " } dosn't have switch component");
    // Registered as given, even when empty; switches get no release-inside filter as buttons do.
    toggle->RegisterDelegate(std::move(inSwitchDlgt));
    return toggle;
}

GUIBase_TextArea* BaseMenuScreen::PrepareTextArea(GUIBase_Layout* inLayout, const std::string& inName) const {
    GUIBase_TextArea* area = GetWidget(inLayout, inName)->GetComponent<GUIBase_TextArea>();
    if (area == nullptr) throw QVScreenInitException("Widget [ " + inName + " } dosn't have TextArea component");
    return area;
}

// ----- Touch keyboard -----

bool BaseMenuScreen::ShowKeyboard(GUIBase_Button* inInput, E_KeyBoardMode inMode, KeyboardClose inCloseDelegate,
                                  const std::string& inText, const std::string& inPlaceholder, int inMaxTextLength) {
    return ShowTouchScreenKeyboard(inInput, inMode, std::move(inCloseDelegate), inText, inPlaceholder,
                                   inMaxTextLength);
}

bool BaseMenuScreen::ShowTouchScreenKeyboard(GUIBase_Button* inInput, E_KeyBoardMode inMode,
                                             KeyboardClose inCloseDelegate, const std::string& inText,
                                             const std::string& inPlaceholder, int inMaxTextLength) {
    // The screen has one m_ActiveInput, so a second keyboard would take over the first one's
    // button. A missing callback is refused because the routine calls it without a check.
    if (m_ActiveInput || inInput == nullptr || !inCloseDelegate) return false;
    engine::TouchScreenKeyboardType type = engine::TouchScreenKeyboardType::AsciiCapable;
    if (inMode == E_KeyBoardMode::Email) type = engine::TouchScreenKeyboardType::EmailAddress;
    // Password mode hides the text through the secure argument below, not through the keyboard
    // type.
    if (inMode == E_KeyBoardMode::Password) type = engine::TouchScreenKeyboardType::Default;
    std::shared_ptr<engine::TouchScreenKeyboard> keyboard =
        engine::TouchScreenKeyboard::Open(inText, type, /*autocorrection=*/false, /*multiline=*/false,
                                          /*secure=*/inMode == E_KeyBoardMode::Password, /*alert=*/false,
                                          inPlaceholder);
    if (!keyboard) return false;
    // Set only after the keyboard opened, so a failed opening leaves isInputActive() false, and
    // before the routine starts, which finds the edited button here.
    m_ActiveInput = inInput;
    StartRoutine(ProcessKeyboardInput(std::move(keyboard), std::move(inCloseDelegate), inText, inMaxTextLength),
                 "ProcessKeyboardInput");
    return true;
}

// The arguments are taken by value because the routine goes on over later frames, when the
// caller's strings may be gone.
Routine BaseMenuScreen::ProcessKeyboardInput(std::shared_ptr<engine::TouchScreenKeyboard> keyboard,
                                             KeyboardClose inCloseDelegate, std::string inText, int inMaxTextLength) {
    bool cancelled = false;
    // What is typed shows on the edited button as it is typed (stars for a password), so a player
    // on a desktop keyboard sees the text; the caption from before comes back at the close, and the
    // close delegate then shows what the screen keeps.
    std::optional<std::string> captionBefore;
    // Starting from the initial text keeps the button's caption untouched until the player changes
    // something.
    std::string echoed = inText;
    for (;;) {
        // Tested before Active(), so a keyboard that is both done and closed is not counted as
        // cancelled here.
        if (keyboard->Done()) break;
        if (!keyboard->Active()) {
            cancelled = true;
            break;
        }
        std::string text = keyboard->Text();
        // Written back only when something was cut, so the keyboard's text is not set anew each
        // frame.
        if (CutToLength(text, inMaxTextLength)) keyboard->SetText(text);
        if (text != echoed)
            if (GUIBase_Button* edited = m_ActiveInput.Get()) {
                // Saved at the first echo only; later echoes would save typed text instead of the
                // original caption.
                if (!captionBefore) captionBefore = edited->GetText();
                edited->SetNewText(keyboard->Secure() ? std::string(static_cast<size_t>(Utf8Length(text)), '*') : text);
                echoed = text;
            }
        co_await EndOfFrame();
    }
    if (captionBefore)
        if (GUIBase_Button* edited = m_ActiveInput.Get()) edited->SetNewText(*captionBefore);
    std::string result = keyboard->Text();
    // Text typed in the frame that confirmed it is held to the limit too.
    CutToLength(result, inMaxTextLength);
    // Also covers a keyboard that reports done and cancelled together, which left the loop as
    // done.
    if (cancelled || keyboard->WasCanceled()) {
        cancelled = true;
        result = inText;
    }
    GUIBase_Button* input = m_ActiveInput.Get();
    // Cleared before the delegate runs, so the delegate can open the next keyboard from this
    // screen; the button is read out first to be passed on.
    m_ActiveInput = nullptr;
    inCloseDelegate(input, result, cancelled);
}

}  // namespace game

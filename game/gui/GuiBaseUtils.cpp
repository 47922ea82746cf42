/*
 * Finds GUI objects by name and hooks delegates to them. Names inside a layout go through
 * FindWidget, which asks the layout itself, and the caller then takes the wanted component off the
 * widget. Layouts under a pivot, and labels or sprites under a widget, go through FindUnder, which
 * walks the scene tree instead. Nothing is cached, so a repeated call searches again. A failed
 * name lookup is logged as an error or a warning, depending on the public method that asked.
 */
#include "game/gui/GuiBaseUtils.h"

#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/GUIBase_Sprite.h"
#include "game/gui/GUIBase_TextArea.h"
#include "game/gui/GUIBase_Widget.h"

namespace game {

namespace {

// The first component of type T under `root` on an object of that name.
template <class T>
T* FindUnder(const SceneObject& root, const std::string& name) {
    // With several matches the order of this list decides, and the others go unreported. The false
    // argument keeps inactive objects out, so a component on a switched-off object counts as
    // missing.
    for (T* component : root.GetComponentsInChildren<T>(false))
        if (component->Name() == name) return component;
    return nullptr;
}

// Any level other than Error ends up as a warning, so a new level passed to FindWidget needs its
// own branch here.
void Report(LogLevel level, const std::string& text) {
    if (level == LogLevel::Error) {
        PlatformLog::Error(text);
    } else {
        PlatformLog::Warning(text);
    }
}

}  // namespace

GUIBase_Widget* GuiBaseUtils::FindWidget(GUIBase_Layout* layout, const std::string& name, LogLevel level) {
    // A null layout takes the same path as an unknown name, so the result of a failed GetLayout
    // can be passed straight in.
    GUIBase_Widget* widget = layout != nullptr ? layout->GetWidget(name, true) : nullptr;
    if (widget == nullptr) Report(level, "Can't find widget '" + name);
    return widget;
}

GUIBase_Layout* GuiBaseUtils::GetLayout(const std::string& layoutName, GUIBase_Pivot* pivot) {
    // A null pivot skips the search and gives the same error as an unknown name; the log does not
    // tell the two apart.
    GUIBase_Layout* layout = pivot != nullptr ? FindUnder<GUIBase_Layout>(pivot->Owner(), layoutName) : nullptr;
    if (layout == nullptr) PlatformLog::Error("Can't find layout '" + layoutName + "'");
    return layout;
}

GUIBase_Button* GuiBaseUtils::GetButton(GUIBase_Layout* layout, const std::string& buttonName) {
    GUIBase_Widget* widget = FindWidget(layout, buttonName, LogLevel::Warning);
    // Only the missing name is logged. A widget that exists but has no button gives null without a
    // log line.
    return widget != nullptr ? widget->GetComponent<GUIBase_Button>() : nullptr;
}

GUIBase_Button* GuiBaseUtils::RegisterReleaseInside(GUIBase_Layout* layout, const std::string& buttonName,
                                                    std::function<void()> action) {
    GUIBase_Button* button = GetButton(layout, buttonName);
    if (button == nullptr) return nullptr;
    // The delegate outlives this call, so it captures a Ref and tests what that gives at release
    // time instead of keeping the raw pointer.
    const Ref<GUIBase_Button> self(button);
    button->RegisterReleaseDelegate([self, action = std::move(action)](bool released) {
        const GUIBase_Button* live = self.Get();
        // The flag alone is not enough: a touch that lifts beside the button arrives with released
        // true, and IsReleaseInside then stops the action. An empty action is tested too, because
        // calling an empty std::function throws.
        if (released && live != nullptr && live->IsReleaseInside() && action) action();
    });
    return button;
}

// PrepareSprite and PrepareTextArea work the same way: a missing name logs a warning, a widget of
// another kind gives a silent null, and the caller must test for both.
GUIBase_Label* GuiBaseUtils::PrepareLabel(GUIBase_Layout* layout, const std::string& name) {
    GUIBase_Widget* widget = FindWidget(layout, name, LogLevel::Warning);
    return widget != nullptr ? widget->GetComponent<GUIBase_Label>() : nullptr;
}

GUIBase_Sprite* GuiBaseUtils::PrepareSprite(GUIBase_Layout* layout, const std::string& name) {
    GUIBase_Widget* widget = FindWidget(layout, name, LogLevel::Warning);
    return widget != nullptr ? widget->GetComponent<GUIBase_Sprite>() : nullptr;
}

GUIBase_TextArea* GuiBaseUtils::PrepareTextArea(GUIBase_Layout* layout, const std::string& name) {
    GUIBase_Widget* widget = FindWidget(layout, name, LogLevel::Warning);
    return widget != nullptr ? widget->GetComponent<GUIBase_TextArea>() : nullptr;
}

GUIBase_Enum* GuiBaseUtils::PrepareEnum(GUIBase_Layout* layout, const std::string& name,
                                        GUIBase_Enum::ChangeValueDelegate d) {
    GUIBase_Widget* widget = FindWidget(layout, name, LogLevel::Error);
    GUIBase_Enum* choice = widget != nullptr ? widget->GetComponent<GUIBase_Enum>() : nullptr;
    // The delegate is handed over only when the enum was found; otherwise it is dropped on return
    // and never runs.
    if (choice != nullptr) choice->RegisterDelegate(std::move(d));
    return choice;
}

GUIBase_Button* GuiBaseUtils::RegisterButtonDelegate(GUIBase_Layout* layout, const std::string& buttonName,
                                                     GUIBase_Button::TouchDelegate touch,
                                                     GUIBase_Button::ReleaseDelegate release) {
    GUIBase_Widget* widget = FindWidget(layout, buttonName, LogLevel::Error);
    if (widget == nullptr) return nullptr;
    GUIBase_Button* button = widget->GetComponent<GUIBase_Button>();
    if (button == nullptr) {
        // FindWidget has already logged a missing name, so this message is kept for a widget that
        // exists but is of another kind.
        PlatformLog::Error("Widget '" + buttonName + "' is not GUIBase_Button");
        return nullptr;
    }
    button->RegisterTouchDelegate(std::move(touch));
    button->RegisterReleaseDelegate(std::move(release));
    return button;
}

// Chosen over the overload above by its fifth argument. It fills the button's second set of
// delegates and makes no call that registers the plain ones.
GUIBase_Button* GuiBaseUtils::RegisterButtonDelegate(GUIBase_Layout* layout, const std::string& buttonName,
                                                     GUIBase_Button::TouchDelegate2 touch,
                                                     GUIBase_Button::ReleaseDelegate2 release,
                                                     GUIBase_Button::CancelDelegate2 cancel) {
    GUIBase_Widget* widget = FindWidget(layout, buttonName, LogLevel::Error);
    if (widget == nullptr) return nullptr;
    GUIBase_Button* button = widget->GetComponent<GUIBase_Button>();
    if (button == nullptr) {
        PlatformLog::Error("Widget '" + buttonName + "' is not GUIBase_Button");
        return nullptr;
    }
    button->RegisterTouchDelegate2(std::move(touch));
    button->RegisterReleaseDelegate2(std::move(release));
    button->RegisterCancelDelegate2(std::move(cancel));
    return button;
}

GUIBase_Slider* GuiBaseUtils::RegisterSliderDelegate(GUIBase_Layout* layout, const std::string& sliderName,
                                                     GUIBase_Slider::ChangeValueDelegate d) {
    GUIBase_Widget* widget = FindWidget(layout, sliderName, LogLevel::Error);
    GUIBase_Slider* slider = widget != nullptr ? widget->GetComponent<GUIBase_Slider>() : nullptr;
    // As in PrepareEnum, a missing slider drops the delegate, and the null result is the caller's
    // sign that no changes will be reported.
    if (slider != nullptr) slider->RegisterChangeValueDelegate(std::move(d));
    return slider;
}

GUIBase_Switch* GuiBaseUtils::RegisterSwitchDelegate(GUIBase_Layout* layout, const std::string& switchName,
                                                     GUIBase_Switch::SwitchDelegate d) {
    GUIBase_Widget* widget = FindWidget(layout, switchName, LogLevel::Error);
    GUIBase_Switch* toggle = widget != nullptr ? widget->GetComponent<GUIBase_Switch>() : nullptr;
    if (toggle != nullptr) toggle->RegisterDelegate(std::move(d));
    return toggle;
}

// Searches below one widget rather than the whole layout, so several buttons can each have a child
// label of the same name and the widget passed in picks the right one.
GUIBase_Label* GuiBaseUtils::GetChildLabel(GUIBase_Widget* w, const std::string& name) {
    GUIBase_Label* label = w != nullptr ? FindUnder<GUIBase_Label>(w->Owner(), name) : nullptr;
    if (label == nullptr) PlatformLog::Warning("Can't find widget '" + name);
    return label;
}

GUIBase_Sprite* GuiBaseUtils::GetChildSprite(GUIBase_Widget* w, const std::string& name) {
    GUIBase_Sprite* sprite = w != nullptr ? FindUnder<GUIBase_Sprite>(w->Owner(), name) : nullptr;
    if (sprite == nullptr) PlatformLog::Warning("Can't find widget '" + name);
    return sprite;
}

void GuiBaseUtils::ShowPivotWidgets(GUIBase_Pivot* p, bool show) {
    // A null pivot is ignored without a log line, unlike in GetLayout.
    if (p == nullptr) return;
    p->Show(show);
    for (GUIBase_Widget* widget : p->Owner().GetComponentsInChildren<GUIBase_Widget>(false)) widget->Show(show, true);
}

bool MenuController::PressedBack() const {
    // True only in the frame of the press, so a held key does not repeat, and a host that skips a
    // frame's query can miss the press.
    return Input::GetKeyDown(std::string_view("escape"));
}

}  // namespace game

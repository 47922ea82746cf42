#pragma once
// An OK/Cancel confirmation of the own GUI (the account area's "Confirm"): a caption and a
// wrapped message.
// Each button first leaves the popup (the host's Back) and then reports its result, so the handler
// runs with the popup off the stack.

#include <string>

#include "game/gui/BasePopupScreen.h"

namespace game {

class GUIBase_Label;
class GUIBase_Layout;
class GUIBase_Pivot;
class GUIBase_TextArea;
class GUIBase_Widget;

class ConfirmDialog : public BasePopupScreen {
public:
    static constexpr const char* kPivotName = "Confirm_Dialog";
    static constexpr const char* kLayoutName = "Confirm_Layout";

    void OnGUI_Init() override;
    void OnGUI_Show() override;
    void OnGUI_Hide() override;
    void OnGUI_Update() override;
    void SetCaption(const std::string& inCaption) override;
    void SetText(const std::string& inText) override;

    GUIBase_Label* CaptionWidget() const;
    GUIBase_TextArea* TextWidget() const;
    GUIBase_Layout* ScreenLayout() const;

private:
    void OnOk(GUIBase_Widget* widget);
    void OnCancel(GUIBase_Widget* widget);
    Ref<GUIBase_Pivot> m_ScreenPivot;
    Ref<GUIBase_Layout> m_ScreenLayout;
    Ref<GUIBase_Label> m_Caption;
    Ref<GUIBase_TextArea> m_Message;
};

}  // namespace game

#pragma once
// An OK/Cancel confirmation of the own GUI (the account area's "Confirm"): a caption and a
// wrapped message.

#include <string>

#include "game/gui/BasePopupScreen.h"

namespace game {

class GUIBase_Label;
class GUIBase_TextArea;
class GUIBase_Widget;

class ConfirmDialog : public BasePopupScreen {
public:
    static constexpr const char* kPivotName = "Confirm_Dialog";
    static constexpr const char* kLayoutName = "Confirm_Layout";

    void OnGUI_Init() override;
    void SetCaption(const std::string& inCaption) override;
    void SetText(const std::string& inText) override;

    GUIBase_Label* CaptionWidget() const;
    GUIBase_TextArea* TextWidget() const;

private:
    void OnOk(GUIBase_Widget* widget);
    void OnCancel(GUIBase_Widget* widget);
    Ref<GUIBase_Label> m_Caption;
    Ref<GUIBase_TextArea> m_Message;
};

}  // namespace game

#pragma once
// A message box of the own GUI (the city's "OkDialog"): a caption, a one-line text and OK.

#include <string>

#include "game/gui/BasePopupScreen.h"

namespace game {

class GUIBase_Label;
class GUIBase_Widget;

class GuiOkDialog : public BasePopupScreen {
public:
    static constexpr const char* kPivotName = "OkDialog";
    static constexpr const char* kLayoutName = "OkDialog_Layout";

    void OnGUI_Init() override;
    void SetCaption(const std::string& inCaption) override;
    void SetText(const std::string& inText) override;

    GUIBase_Label* CaptionWidget() const;
    GUIBase_Label* TextWidget() const;

private:
    void OnOk(GUIBase_Widget* widget);

    Ref<GUIBase_Label> m_CaptionLabel;
    Ref<GUIBase_Label> m_StatusLabel;
};

}  // namespace game

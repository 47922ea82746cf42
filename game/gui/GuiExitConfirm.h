#pragma once
// The exit question of the own GUI (the city's "ExitConfirm"): OK or Cancel under a caption and a
// one-line text.

#include <string>

#include "game/gui/BasePopupScreen.h"

namespace game {

class GUIBase_Label;
class GUIBase_Widget;

class GuiExitConfirm : public BasePopupScreen {
public:
    static constexpr const char* kPivotName = "ExitConfirm";
    static constexpr const char* kLayoutName = "ExitConfirm_Layout";

    void OnGUI_Init() override;
    void SetCaption(const std::string& inCaption) override;
    void SetText(const std::string& inText) override;

    GUIBase_Label* CaptionWidget() const;
    GUIBase_Label* TextWidget() const;

private:
    void OnOk(GUIBase_Widget* widget);
    void OnCancel(GUIBase_Widget* widget);
    Ref<GUIBase_Label> m_CaptionLabel;
    Ref<GUIBase_Label> m_StatusLabel;
};

}  // namespace game

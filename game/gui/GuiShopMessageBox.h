#pragma once
// The shop's plain message box, on "ShopMessageBox_Layout" of the pivot "ShopMessageBox": the
// caption and text handed to ShowPopup, and OK, which leaves with Ok. Added to the menu host's
// object and registered there as "ShopMessageBox".

#include <string>

#include "game/gui/BasePopupScreen.h"

namespace game {

class GUIBase_Label;
class GUIBase_Widget;

class GuiShopMessageBox : public BasePopupScreen {
public:
    static constexpr const char* kPivotName = "ShopMessageBox";
    static constexpr const char* kLayoutName = "ShopMessageBox_Layout";

    void OnGUI_Destroy() override {}
    void OnGUI_Hide() override;
    // A missing pivot, layout, button or label stops the initialisation (the box stays inert).
    void OnGUI_Init() override;
    void OnGUI_Show() override;
    void OnGUI_Update() override {}
    void SetCaption(const std::string& inCaption) override;
    void SetText(const std::string& inText) override;

    void OnButtonOK();

    GUIBase_Label* CaptionLabel() const;
    GUIBase_Label* StatusLabel() const;

private:
    Ref<GUIBase_Label> m_CaptionLabel;
    Ref<GUIBase_Label> m_StatusLabel;
};

}  // namespace game

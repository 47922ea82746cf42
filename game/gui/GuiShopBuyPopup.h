#pragma once
// The shop's purchase confirmation, on "Buy_Layout" of the pivot "ShopPopups": caption, picture,
// sale tag and price of the article. Accept with enough funds leaves with Success (the shop then
// buys); without them the missing-funds popup "NotFundsPopup" opens over this one, which stays.
// Back leaves with Cancel. The popup decides nothing itself.
//
// Added to the menu host's object and registered there as "ShopBuyPopup"; the opener sets the
// article and the caption type before it shows the popup.

#include <memory>
#include <string>

#include "game/gui/BasePopupScreen.h"
#include "game/gui/GuiShopFunds.h"
#include "game/playerdata/ShopItemId.h"

#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/GUIBase_Sprite.h"
#include "game/gui/GUIBase_Widget.h"

namespace game {

class GUIBase_Label;
class GUIBase_Widget;

class GuiShopBuyPopup : public BasePopupScreen {
public:
    enum class E_BuyType : int { Buy = 0, Upgrade = 1, AddFunds = 2, ConvertFunds = 3 };
    static constexpr int TextID_BuyCaption = 2030025;  // + the caption type

    static GuiShopBuyPopup* Instance();
    // The caption's text id of a type; an unknown type logs "Unhandled case: <n>" and gives 0.
    static int CaptionId(E_BuyType type);

    void Awake() override;
    void OnDestroy() override;

    void OnGUI_Destroy() override {}
    void OnGUI_Disable() override;
    void OnGUI_Enable() override;
    void OnGUI_Hide() override;
    void OnGUI_Init() override;
    void OnGUI_Show() override;
    void OnGUI_Update() override {}
    // The caption and text come from the article, not from the opener.
    void SetCaption(const std::string& /*inCaption*/) override {}
    void SetText(const std::string& /*inText*/) override {}

    void SetBuyItem(const ShopItemId& id) { m_BuyItemId = id; }
    void SetCaptionID(E_BuyType type) { m_CaptionID = CaptionId(type); }

    void OnAcceptButton();
    void OnCloseButton();

    ShopItemId m_BuyItemId = ShopItemId::EmptyId();
    int m_CaptionID = TextID_BuyCaption;

    GUIBase_Label* CaptionLabel() const { return m_Caption_Label.Get(); }
    GuiShopFunds* Cost() const { return m_Cost.get(); }

private:
    static inline Ref<GuiShopBuyPopup> s_Instance;
    Ref<GUIBase_Layout> m_Layout;
    Ref<GUIBase_Label> m_Caption_Label;
    Ref<GUIBase_Widget> m_BigThumbnail;
    Ref<GUIBase_Label> m_Sale_Label;
    std::unique_ptr<GuiShopFunds> m_Cost;
};

}  // namespace game

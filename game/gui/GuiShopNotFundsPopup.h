#pragma once
// The shop's missing-funds popup, on "NotFunds_Layout" of the pivot "ShopPopups": it names the
// article whose price (or upgrade price) the player cannot pay, lists the fund packs the player
// can take (a pack priced in the game's currencies only while it is affordable; store packs
// always) in its own tile strip, and preselects the pack that covers the price. It offers only
// Back, which leaves with Cancel: the buy or upgrade popup beneath it stays open, and the
// purchase is checked anew there. While it shows, the shop's own strip (which shares the strip's
// pivot and layout) is hidden.
//
// Placed in the city's GUI scene, where its tile template is set, and registered by the menu
// host as "NotFundsPopup"; the opener sets DesiredItem and IsUpgrade before it shows the popup.
//
// Level data: {"type": "GuiShopNotFundsPopup", "fields": {"ScrollBarPrefab": {"ref": <tile>}}}.

#include <memory>
#include <string>

#include "game/gui/BasePopupScreen.h"
#include "game/gui/GuiShopItemScroller.h"
#include "game/playerdata/ShopItemId.h"

#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/GUIBase_Sprite.h"
#include "game/gui/GUIBase_Widget.h"

namespace game {

class GuiShopNotFundsPopup : public BasePopupScreen {
public:
    static constexpr int TextID_NotEnoughFunds = 2030037;  // the caption's first words

    static GuiShopNotFundsPopup* Instance();

    Ref<SceneObject> ScrollBarPrefab;  // the fund strip's tile template

    ShopItemId DesiredItem = ShopItemId::EmptyId();
    bool IsUpgrade = false;  // the missing amount is DesiredItem's upgrade price, not its price

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnGUI_Destroy() override {}
    void OnGUI_Disable() override;
    void OnGUI_Enable() override;
    void OnGUI_Hide() override;
    void OnGUI_Init() override;
    void OnGUI_Show() override;
    void OnGUI_Update() override;
    // The caption comes from the article, not from the opener.
    void SetCaption(const std::string& /*inCaption*/) override {}
    void SetText(const std::string& /*inText*/) override {}

    // Selects a pack in the fund strip (the first one when the strip lacks it).
    void SelectItem(const ShopItemId& id);
    void OnButtonBack();
    void OnSelectionChange();

    GUIBase_Label* CaptionLabel() const { return m_Caption_Label.Get(); }
    GuiShopItemScroller* FundsScroller() const { return m_FundsItemScroller.get(); }

private:
    void MakeScroller();

    static inline Ref<GuiShopNotFundsPopup> s_Instance;
    std::unique_ptr<GuiShopItemScroller> m_FundsItemScroller;
    Ref<GUIBase_Layout> m_Layout;
    Ref<GUIBase_Label> m_Caption_Label;
    Ref<GUIBase_Widget> m_Item_Sprite;
};

}  // namespace game

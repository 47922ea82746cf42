#pragma once
// The shop screen of the city's own-GUI menu host (GuiMainMenu, under the name "Shop"), on the
// pivot "ShopMenu": "Main_Layout" with the back and close buttons and the three category tabs
// (GuiShopCategoryTabs), the tile strip and the information panel of its selected article
// (ItemSelectionPanel). The screen holds no rules: prices, locks, ownership, buying and upgrading
// are the shop service's (ShopDataBridge); a purchase or an upgrade is confirmed in a popup
// ("ShopBuyPopup", "ShopUpgradePopup") and carried out by this screen's result handlers.
//
// The category shown and each category's last selection live as long as the screen: the shop
// reopens where the player left it. Other screens preselect with SwitchToCategory right after the
// host shows "Shop".
//
// Level data: {"type": "GuiShopMenu", "fields": {"ScrollBarPrefab": {"ref": <tile template>}}} on
// an object of the city's GUI scene; Instance() is the screen while it lives.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/gui/BaseMenuScreen.h"
#include "game/gui/GuiItemInfoPanel.h"
#include "game/gui/GuiShopItemScroller.h"
#include "game/playerdata/E_ShopCategory.h"
#include "game/playerdata/ShopItemId.h"

#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/GUIBase_Sprite.h"
#include "game/gui/GUIBase_Widget.h"

namespace game {

class BasePopupScreen;
class GUIBase_Layout;
class GUIBase_Pivot;
class GUIBase_Widget;

// The category tabs of "Main_Layout": the active tab shows as a disabled button; each category
// keeps its last selection.
class GuiShopCategoryTabs {
public:
    using CategoryDelegate = Event<E_ShopCategory, ShopItemId>;

    struct CatInfo {
        Ref<GUIBase_Button> m_Button;
        ShopItemId m_LastSelection = ShopItemId::EmptyId();
    };

    void GuiInit();
    void AddCategory(const std::string& btnName, E_ShopCategory cat);
    void Highlight(E_ShopCategory c);
    void ClearHighlight();
    ShopItemId GetLastSelection(E_ShopCategory c) const;
    void SetLastSelection(E_ShopCategory c, const ShopItemId& selId);
    // A touch on a tab: highlights it and tells the subscribers its category and last selection.
    void OnCategoryTouch(GUIBase_Widget* w);
    GUIBase_Button* TabButton(E_ShopCategory c) const;

    CategoryDelegate m_CategoryDelegate;

private:
    std::map<std::string, E_ShopCategory> m_CategoryDict;
    std::map<E_ShopCategory, CatInfo> m_TabButtonsDict;
    Ref<GUIBase_Layout> m_Layout;
    Ref<GUIBase_Pivot> m_Pivot;
};

// The strip of article tiles with the information panel of its centred article.
class ItemSelectionPanel {
public:
    ItemSelectionPanel(SceneObject* scrollBarPrefab, const std::string& debugName);
    ItemSelectionPanel(const ItemSelectionPanel&) = delete;
    ItemSelectionPanel& operator=(const ItemSelectionPanel&) = delete;

    void InitGui();
    void Show(const GuiItemInfoPanel::Callbacks& callbacks);
    void Hide();
    // Refills the strip in shop mode (sorted, at most 40 tiles).
    void Insert(std::vector<ShopItemId> items);
    void SelectItem(const ShopItemId& id);
    const ShopItemId& GetSelectedItem() const;
    // Every tile and the panel drawn again from fresh information.
    void UpdateItemsViews();
    void Update();
    void EnableControls(bool on);
    void HideScrollbar(bool hide);
    void OnSelectionChange();

    bool IsShown = false;
    GuiItemInfoPanel& InfoPanel() { return *m_ItemInfoPanel; }
    GuiShopItemScroller& Scroller() { return *m_ShopScroller; }

private:
    std::string m_DebugName;
    bool m_IsInitialized = false;
    bool m_EnableControls = true;
    std::unique_ptr<GuiItemInfoPanel> m_ItemInfoPanel;
    std::unique_ptr<GuiShopItemScroller> m_ShopScroller;
    Ref<GUIBase_Layout> m_Layout;
    GuiItemInfoPanel::Callbacks m_Callbacks;
};

class GuiShopMenu : public BaseMenuScreen {
public:
    static GuiShopMenu* Instance();

    Ref<SceneObject> ScrollBarPrefab;  // the strip's tile template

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

    // Fills the screen with the category (Weapons, Items or Upgrade) and selects `selId`; the empty
    // id selects the category's last selection, else what the strip holds.
    void SwitchToCategory(E_ShopCategory cat, const ShopItemId& selId);
    // Hides the strip, or shows it again with the current article selected.
    void HACK_HideScrollbar(bool hide);

    // The buttons (each acts only on a release over the button).
    void OnButtonBack();
    void OnBuyButton();
    void OnUpgradeButton();
    void OnEquipButton();
    // The popups' results: Success buys (pays, adds, equips where a slot is free, saves) or
    // upgrades (pays, raises, saves); other results, and a Success the service then refuses,
    // change nothing and save nothing.
    void BuyResultHandler(BasePopupScreen* popup, E_PopupResultCode result);
    void UpgradeResultHandler(BasePopupScreen* popup, E_PopupResultCode result);

    bool IsShown = false;
    E_ShopCategory CurrentCategory() const { return m_CurrentCategory; }
    GuiShopCategoryTabs& CategoryTabs() { return m_CategoryTabs; }
    ItemSelectionPanel* SelectionPanel() { return m_ItemSelectionPanel.get(); }

private:
    void MakePanel();
    GuiItemInfoPanel::Callbacks Callbacks();

    static inline Ref<GuiShopMenu> s_Instance;
    GuiShopCategoryTabs m_CategoryTabs;
    E_ShopCategory m_CurrentCategory = E_ShopCategory::Weapons;
    std::unique_ptr<ItemSelectionPanel> m_ItemSelectionPanel;
    Ref<GUIBase_Layout> m_Layout;
    Ref<GUIBase_Pivot> m_Pivot;
    std::optional<EventToken> m_CategoryToken;
};

}  // namespace game

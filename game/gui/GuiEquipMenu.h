#pragma once
// The loadout screen of the city's own-GUI menu host (GuiMainMenu, under the name "Equip"), on
// "Main_Layout" of pivot "EquipMenu": four weapon slots "Gun_Button0".."3" and four item slots
// "Item_Button0".."3", the "Highlight_Sprite" over the selected slot, the owned list
// (GuiEquipSelection) with its equip button, the four upgrade tiles that lead to the next upgrade
// of each line in the shop, and the back ("Back_Button", "Hide_Button") and shop buttons. Leaving
// with a back button saves the player's record; every rule of the loadout is the shop service's.
//
// Instance() is the screen while it lives; it is cleared when the screen is destroyed (a city
// reload makes a new one).

#include <memory>
#include <optional>

#include "game/gui/BaseMenuScreen.h"
#include "game/gui/GuiEquipSlots.h"
#include "game/playerdata/E_ShopCategory.h"
#include "game/playerdata/ShopItemId.h"

namespace game {

class GUIBase_Layout;
class GUIBase_Pivot;
class GUIBase_Widget;

class GuiEquipMenu : public BaseMenuScreen {
public:
    static constexpr int maxWeaponSlot = 4;
    static constexpr int maxItemsSlot = 4;

    // Where a button of this screen sent the player in the shop: the category and the article to
    // preselect (EmptyId: none).
    struct ShopRequest {
        E_ShopCategory m_Category = E_ShopCategory::Weapons;
        ShopItemId m_Item = ShopItemId::EmptyId();
    };

    static GuiEquipMenu* Instance();

    // After a purchase on either shop: the service's rule (an equipped article stays put, else the
    // first open and empty slot of the record, else nothing). The slot taken; -1 when none.
    // Nothing is saved here.
    static int TryEquipBoughtItem(const ShopItemId& item);

    GuiEquipMenu();

    void Awake() override;
    void OnDestroy() override;

    void OnGUI_Init() override;
    void OnGUI_Show() override;
    void OnGUI_Hide() override;
    void OnGUI_Update() override { BaseMenuScreen::OnGUI_Update(); }

    // Both tables' locks from the record.
    void UpdateLockedSlots();
    // Both tables follow the record and are drawn again (after an equip on this screen).
    void OnUpdatePPIInfo();
    // Shows "Shop_Button" when on and the shop is open to the player.
    void ShowShopButton(bool on);
    // Touches the slot of that kind and index, as the player would.
    void SelectSlot(GuiShop::E_ItemType type, int index);
    // Moves the highlight over the slot and remembers it as the current one.
    void HighlightSlot(GuiShop::E_ItemType type, int index);
    // Leaves this screen for the shop on `category` with `item` preselected. The shop is asked
    // for by name and switched to the request once it shows; a host without a shop refuses it and
    // this screen stays.
    void LeaveForShop(E_ShopCategory category, const ShopItemId& item);

    // The button handlers.
    void OnButtonBack();
    void OnButtonShop();
    void OnButtonUpgAmmo();
    void OnButtonUpgHealth();
    void OnButtonUpgRadar();
    void OnButtonUpgAutoheal();

    bool IsShown = false;
    GuiShop::E_ItemType m_CurrentSlotType = GuiShop::E_ItemType::Weapon;
    int m_CurrentSlotIndex = 0;

    GuiEquipSlots& WeaponSlots() { return *m_WeaponSlots; }
    GuiEquipSlots& ItemSlots() { return *m_ItemSlots; }
    GuiEquipSlots* SlotsOf(GuiShop::E_ItemType type);
    // The last trip to the shop this screen asked for.
    const std::optional<ShopRequest>& LastShopRequest() const { return m_LastShopRequest; }
    GUIBase_Widget* HighlightSprite() const;

private:
    void SyncSlotsWithPPI();
    void UpdateUpgradesButtons();
    bool ShopAvailable() const;

    static inline Ref<GuiEquipMenu> s_Instance;
    std::unique_ptr<GuiEquipSlots> m_WeaponSlots;
    std::unique_ptr<GuiEquipSlots> m_ItemSlots;
    Ref<GUIBase_Pivot> m_Pivot;
    Ref<GUIBase_Layout> m_Layout;
    Ref<GUIBase_Button> m_Shop_Button;
    Ref<GUIBase_Button> m_RadarUpg_Button;
    Ref<GUIBase_Button> m_HealthUpg_Button;
    Ref<GUIBase_Button> m_AmmoUpg_Button;
    Ref<GUIBase_Button> m_AutohealUpg_Button;
    Ref<GUIBase_Widget> m_HighlightSprite;
    std::optional<ShopRequest> m_LastShopRequest;
};

}  // namespace game

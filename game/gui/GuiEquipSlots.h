#pragma once
// The loadout screen's table of four weapon or four item slots on the own GUI (GuiEquipMenu): what
// the table believes each slot holds, its lock, its button and its view. The ids are a copy of the
// record's loadout, refreshed by the screen when it is shown and after each equip or unequip made
// on it; until the first refresh every slot holds the empty key. The loadout rules themselves are
// the shop service's (ShopDataBridge).
//
// ISlotView draws one slot from the widgets under its button: SlotViewWeapon ("Gun_Label",
// "Gun_Sprite", "Lock_Sprite", "Empty_Label", "StatTitle_Label", "StatParam_Label" and the upgrade
// marks "Upgrade_Sprite") and SlotViewItem ("Item_Label", "Item_Sprite", "Count_Label",
// "Lock_Sprite", "Empty_Label"). A child that is missing is logged when the view is made and left
// out of the drawing.

#include <memory>
#include <string>
#include <vector>

#include "game/foundation/Engine.h"
#include "game/gui/GuiShopUpgradeSprite.h"
#include "game/playerdata/E_Team.h"
#include "game/playerdata/ShopItemId.h"

namespace game {

class GUIBase_Button;
class GUIBase_Label;
class GUIBase_Sprite;
class GUIBase_Widget;
class GuiEquipMenu;

class ISlotView {
public:
    virtual ~ISlotView() = default;
    // Hides the slot's button with everything on it.
    virtual void Hide() = 0;
    // Shows the button and draws the article of `id`, or the empty or locked slot.
    virtual void Show(const ShopItemId& id, bool locked) = 0;

protected:
    static void ShowWidget(GUIBase_Widget* widget, bool show);
    static void ShowSprite(const Ref<GUIBase_Sprite>& sprite, bool show);
    static void ShowLabel(const Ref<GUIBase_Label>& label, bool show);
    static bool IsNothing(const ShopItemId& id);
};

class SlotViewWeapon : public ISlotView {
public:
    explicit SlotViewWeapon(GUIBase_Widget* button);
    void Hide() override;
    void Show(const ShopItemId& id, bool locked) override;

private:
    Ref<GUIBase_Widget> m_Button;
    Ref<GUIBase_Label> m_Name;
    Ref<GUIBase_Sprite> m_Icon;
    Ref<GUIBase_Sprite> m_Lock;
    Ref<GUIBase_Label> m_Empty;
    Ref<GUIBase_Label> m_StatTitle;
    Ref<GUIBase_Label> m_StatParam;
    std::unique_ptr<GuiShopUpgradeSprite> m_Upgrade;
};

class SlotViewItem : public ISlotView {
public:
    explicit SlotViewItem(GUIBase_Widget* button);
    void Hide() override;
    void Show(const ShopItemId& id, bool locked) override;

private:
    Ref<GUIBase_Widget> m_Button;
    Ref<GUIBase_Label> m_Name;
    Ref<GUIBase_Sprite> m_Icon;
    Ref<GUIBase_Label> m_Count;
    Ref<GUIBase_Sprite> m_Lock;
    Ref<GUIBase_Label> m_Empty;
};

class GuiEquipSlots {
public:
    class CSlot {
    public:
        ShopItemId m_ItemId = ShopItemId::EmptyId();
        std::unique_ptr<ISlotView> m_SlotView;
        Ref<GUIBase_Button> m_Button;
        bool m_Locked = false;
        E_Team m_Team = E_Team::None;
    };

    // `menu` is the screen that owns the table (it refreshes both tables after an equip).
    GuiEquipSlots(GuiShop::E_ItemType type, GuiEquipMenu& menu);

    void AddSlot(std::unique_ptr<ISlotView> view, GUIBase_Button* button, E_Team team);
    // Stores the lock, disables the slot's button while locked and redraws the slot when shown.
    void SetSlotLocked(int slot, bool locked);
    bool IsSlotLocked(int slot) const;
    void InitItemInSlot(const ShopItemId& id, int slot);
    // Null for an index outside the table.
    const CSlot* GetSlot(int index) const;
    // The slot button's world position; zero for an index outside the table.
    Vector3 GetHighlightPos(int index) const;
    void Show();
    void Hide();
    // The first slot neither locked nor holding an article; -1 when none.
    int GetFreeSlotIndex() const;

    // The touch handler of the slot buttons.
    void OnWeaponSlot(GUIBase_Widget* widget);
    // Selects the slot: opens the owned list for it (or moves the list's equipped mark when the
    // list already shows this table's kind) and moves the highlight. -1 or a locked slot: nothing.
    void OnWeaponSlot_ByIndex(int index);
    // The owned list's answer: an empty selection unequips the pressed slot's article, another
    // equips it there; then both tables follow the record. Cancel: nothing.
    void OnEquipDone(const ShopItemId& selItem, bool cancel);

    GuiShop::E_ItemType SlotItemType() const { return m_SlotItemType; }
    bool IsShown() const { return m_IsShown; }
    int PressedSlotIndex() const { return m_PressedSlotIndex; }
    int SlotCount() const { return static_cast<int>(m_Items.size()); }

private:
    GuiShop::E_ItemType m_SlotItemType;
    GuiEquipMenu& m_Menu;
    std::vector<CSlot> m_Items;
    bool m_IsShown = false;
    int m_PressedSlotIndex = -1;
};

}  // namespace game

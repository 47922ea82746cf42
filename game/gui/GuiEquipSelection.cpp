/*
 * Turns the player's choice in a strip of owned articles into an equip, an unequip or a trip to
 * the shop. A slot table sets m_OnEquipDelegate and calls Show(), which fills the strip from
 * ShopDataBridge and marks what the slot holds. A change of selection comes back through
 * OnSelectionChange() and redraws the button, and a press sends the chosen key, or the empty key,
 * to the delegate. InitGui() has to succeed first: until then the strip is not moved and selection
 * changes are ignored.
 */
#include "game/gui/GuiEquipSelection.h"

#include <vector>

#include "game/gui/GUIBase_Button.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/GameTexts.h"
#include "game/gui/GuiBaseUtils.h"
#include "game/gui/GuiEquipMenu.h"
#include "game/gui/QVGuiManager.h"
#include "game/playerdata/ShopDataBridge.h"

namespace game {
namespace {

const auto s_type =
    ComponentType<GuiEquipSelection>("GuiEquipSelection").Field("ScrollBarPrefab", &GuiEquipSelection::ScrollBarPrefab);

constexpr const char* kPivot = "EquipMenu";
constexpr const char* kLayout = "Main_Layout";

}  // namespace

GuiEquipSelection* GuiEquipSelection::Instance() {
    return s_Instance.Get();
}

void GuiEquipSelection::Awake() {
    s_Instance = this;
}

void GuiEquipSelection::Start() {
    MakeScroller();
}

void GuiEquipSelection::OnDestroy() {
    // Cleared only by the current holder, so a list destroyed after another one's Awake() does not
    // wipe the newer registration.
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

// Start() and InitGui() both call this, so whichever comes first builds the strip and the other
// finds it made. A null template is logged, yet the scroller is still created, which lets
// InitGui() use m_ItemScroller without a check.
void GuiEquipSelection::MakeScroller() {
    if (m_ItemScroller) return;
    if (ScrollBarPrefab.IsNull())
        Log::Error(E_LogGroup::Quill, "GuiEquipSelection::MakeScroller(): no tile template on " + Owner().Name() +
                                          "; the owned list stays empty");
    m_ItemScroller = std::make_unique<GuiShopItemScroller>(ScrollBarPrefab.Get(), "Equip scroller");
}

void GuiEquipSelection::Update() {
    if (IsShown && m_IsInitialized && m_ItemScroller) m_ItemScroller->Update();
}

bool GuiEquipSelection::InitGui() {
    MakeScroller();
    QVGuiManager* manager = QVGuiManager::Instance();
    GUIBase_Layout* layout = GuiBaseUtils::GetLayout(kLayout, manager != nullptr ? manager->GetPivot(kPivot) : nullptr);
    if (layout == nullptr) return false;
    m_Layout = layout;
    // The handlers look the list up through this Ref at each call and do nothing when it yields
    // null, instead of holding a bare `this`.
    const Ref<GuiEquipSelection> self = this;
    m_Equip_Button = GuiBaseUtils::RegisterReleaseInside(layout, "Equip_Button", [self] {
        if (GuiEquipSelection* list = self.Get()) list->OnEquipButton();
    });
    m_Equip_Label = GuiBaseUtils::PrepareLabel(layout, "Equip_Label");
    m_ItemScroller->InitGui([self] {
        if (GuiEquipSelection* list = self.Get()) list->OnSelectionChange();
    });
    m_IsInitialized = true;
    return true;
}

void GuiEquipSelection::Show(GuiShop::E_ItemType type, const ShopItemId& slotItem, E_Team /*team*/) {
    if (!m_ItemScroller) return;
    ShopDataBridge& shop = ShopDataBridge::Instance();
    std::vector<ShopItemId> ids;
    if (type == GuiShop::E_ItemType::Item)
        ids = shop.GetOwnedItems();
    else if (type == GuiShop::E_ItemType::Weapon)
        ids = shop.GetOwnedWeapons();
    else
        Log::Error(E_LogGroup::Quill, "TODO: support type " + GuiShop::ItemTypeName(type));
    m_ItemScroller->Insert(ids, true);
    m_ItemScroller->Show();
    if (GUIBase_Button* button = m_Equip_Button.Get())
        if (GUIBase_Widget* widget = button->Owner().GetComponent<GUIBase_Widget>()) widget->Show(true, true);
    // Set before UpdateItemButtons(), which returns at once while the list is not shown. The
    // equipped key must also be stored by then, as the label compares the selection with it.
    IsShown = true;
    m_EquipedItem = slotItem;
    UpdateItemButtons();
    m_ItemScroller->SetSelectedItem(slotItem);
}

void GuiEquipSelection::Hide() {
    if (m_ItemScroller) m_ItemScroller->Hide();
    if (GUIBase_Button* button = m_Equip_Button.Get())
        if (GUIBase_Widget* widget = button->Owner().GetComponent<GUIBase_Widget>()) widget->Show(false, true);
    IsShown = false;
}

void GuiEquipSelection::SetEquipedItem(const ShopItemId& id) {
    m_EquipedItem = id;
    UpdateItemButtons();
}

void GuiEquipSelection::UpdateItemButtons() {
    if (!IsShown || !m_ItemScroller) return;
    GUIBase_Button* button = m_Equip_Button.Get();
    // With nothing centred the button is only disabled; its label keeps the last text.
    if (!m_ItemScroller->HasSelection()) {
        if (button != nullptr) button->SetDisabled(true);
        return;
    }
    const ShopItemId& selection = m_ItemScroller->GetSelectedItem();
    const ShopItemInfo info = ShopDataBridge::Instance().GetItemInfo(selection);
    if (button != nullptr) button->SetDisabled(false);
    GUIBase_Label* label = m_Equip_Label.Get();
    if (label == nullptr) return;
    // The empty stock is tested before the equipped mark: an item with OwnedCount 0 reads "buy
    // more" even when the slot holds it. Weapons skip this test and get equip or unequip.
    if (selection.ItemType() == GuiShop::E_ItemType::Item && info.OwnedCount == 0)
        label->SetNewText(GameTexts::EquipBuyMore);
    else
        label->SetNewText(selection == m_EquipedItem ? GameTexts::EquipUnequip : GameTexts::EquipEquip);
}

void GuiEquipSelection::OnSelectionChange() {
    if (!m_IsInitialized || !IsShown || !m_ItemScroller) return;
    LastSelectedItem = m_ItemScroller->GetSelectedItem();
    UpdateItemButtons();
}

void GuiEquipSelection::OnEquipButton() {
    if (!m_ItemScroller || !m_ItemScroller->HasSelection()) return;
    ShopItemId id = m_ItemScroller->GetSelectedItem();
    // The same test as in UpdateItemButtons(), so the press does what the label says. It returns
    // before the delegate, leaving the slot as it is.
    if (id.ItemType() == GuiShop::E_ItemType::Item && ShopDataBridge::Instance().GetItemInfo(id).OwnedCount == 0) {
        if (GuiEquipMenu* menu = GuiEquipMenu::Instance()) menu->LeaveForShop(E_ShopCategory::Items, id);
        return;
    }
    if (id == m_EquipedItem) id = ShopItemId::EmptyId();  // the slot holds it: the press unequips
    // Called through a copy, so the running function survives if the callee assigns a new
    // m_OnEquipDelegate.
    if (const HideDelegate done = m_OnEquipDelegate) done(id, false);
    // After an unequip this is the empty key: with A in the slot and A centred, the delegate gets
    // the empty key and the label changes from unequip to equip.
    m_EquipedItem = id;
    UpdateItemButtons();
    m_ItemScroller->RedrawItems();
}

GUIBase_Button* GuiEquipSelection::EquipButton() const {
    return m_Equip_Button.Get();
}

GUIBase_Label* GuiEquipSelection::EquipLabel() const {
    return m_Equip_Label.Get();
}

}  // namespace game

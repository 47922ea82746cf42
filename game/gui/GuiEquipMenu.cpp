/*
 * Runs the loadout screen: a weapon and an item slot table, the strip of owned things, and the
 * buttons to the shop and its upgrades. OnGUI_Init builds the slots and handlers; OnGUI_Show then
 * fills the slots from the player's record and returns to the slot and item last chosen. A slot
 * press goes to the table of its type, and HighlightSlot keeps the current slot for the next show.
 * Locks, slot contents and upgrade levels are read from ShopDataBridge, which Awake creates. The
 * ways into the shop all pass through LeaveForShop.
 */
#include "game/gui/GuiEquipMenu.h"

#include <string>

#include "game/gui/GUIBase_Button.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/GameTexts.h"
#include "game/gui/GuiBaseUtils.h"
#include "game/gui/GuiEquipSelection.h"
#include "game/gui/GuiShopMenu.h"
#include "game/gui/QVGuiManager.h"
#include "game/gui/QVScreenInitException.h"
#include "game/gui/Shop.h"
#include "game/gui/TextDatabase.h"
#include "game/playerdata/PlayerPersistantInfo.h"
#include "game/playerdata/ShopDataBridge.h"

namespace game {
namespace {

const auto s_type = ComponentType<GuiEquipMenu>("GuiEquipMenu");

constexpr const char* kPivot = "EquipMenu";
constexpr const char* kLayout = "Main_Layout";
constexpr const char* kShopScreen = "Shop";

// Without a text database the id itself is shown, so a label still gets some text.
std::string TextOf(int id) {
    const TextDatabase* texts = TextDatabase::GetInstance();
    return texts != nullptr ? texts->Item(id) : std::to_string(id);
}

// A missing button gives null silently, while a missing label is logged by GetChildLabel. SetLabel
// accepts null, so the two can be chained without a test.
GUIBase_Label* ChildLabel(const Ref<GUIBase_Button>& button, const std::string& name) {
    GUIBase_Button* b = button.Get();
    return b != nullptr ? GuiBaseUtils::GetChildLabel(b->Owner().GetComponent<GUIBase_Widget>(), name) : nullptr;
}

void SetLabel(GUIBase_Label* label, const std::string& text) {
    if (label != nullptr) label->SetNewText(text);
}

}  // namespace

GuiEquipMenu* GuiEquipMenu::Instance() {
    return s_Instance.Get();
}

// Hands back the bridge's result unchanged and does not touch the slot tables; they follow when
// OnUpdatePPIInfo or OnGUI_Show reads the record again.
int GuiEquipMenu::TryEquipBoughtItem(const ShopItemId& item) {
    return ShopDataBridge::Instance().TryEquipBoughtItem(item);
}

// The tables receive this screen while it is still being built, so their constructor may keep the
// reference but must not rely on the screen's state yet. The screen owns both tables.
GuiEquipMenu::GuiEquipMenu()
    : m_WeaponSlots(std::make_unique<GuiEquipSlots>(GuiShop::E_ItemType::Weapon, *this)),
      m_ItemSlots(std::make_unique<GuiEquipSlots>(GuiShop::E_ItemType::Item, *this)) {}

void GuiEquipMenu::Awake() {
    s_Instance = this;
    IsShown = false;
    ShopDataBridge::CreateInstance();
}

void GuiEquipMenu::OnDestroy() {
    // Awake of a second menu may already have replaced the instance; the older one must not clear
    // it when it goes.
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

GUIBase_Widget* GuiEquipMenu::HighlightSprite() const {
    return m_HighlightSprite.Get();
}

// Null for any type other than Weapon and Item, so callers test the result before using it.
GuiEquipSlots* GuiEquipMenu::SlotsOf(GuiShop::E_ItemType type) {
    if (type == GuiShop::E_ItemType::Weapon) return m_WeaponSlots.get();
    if (type == GuiShop::E_ItemType::Item) return m_ItemSlots.get();
    return nullptr;
}

void GuiEquipMenu::OnGUI_Init() {
    GuiEquipSelection* list = GuiEquipSelection::Instance();
    // The list comes first: if it is missing or fails, the exception leaves before any button here
    // is prepared and before the screen is marked as initialized.
    if (list == nullptr || !list->InitGui())
        throw QVScreenInitException("GuiEquipMenu::OnGUI_Init(): no owned list (GuiEquipSelection) on '" +
                                    std::string(kLayout) + "'; the loadout screen stays closed");
    m_Pivot = GetPivot(kPivot);
    m_Layout = GetLayout(kPivot, kLayout);
    GUIBase_Layout* layout = m_Layout.Get();
    const Ref<GuiEquipMenu> self = this;
    // Turns a handler without arguments into a release delegate. It captures a Ref and not this,
    // so a call that comes after the menu is gone does nothing.
    const auto on = [self](void (GuiEquipMenu::*handler)()) {
        return GUIBase_Button::ReleaseDelegate2([self, handler](GUIBase_Widget*) {
            if (GuiEquipMenu* menu = self.Get()) (menu->*handler)();
        });
    };
    PrepareButton(layout, "Back_Button", nullptr, on(&GuiEquipMenu::OnButtonBack));
    // Both buttons leave the screen the same way, including the save in OnButtonBack.
    PrepareButton(layout, "Hide_Button", nullptr, on(&GuiEquipMenu::OnButtonBack));
    m_Shop_Button = PrepareButton(layout, "Shop_Button", nullptr, on(&GuiEquipMenu::OnButtonShop));
    m_AmmoUpg_Button = PrepareButton(layout, "AmmoUpg_Button", nullptr, on(&GuiEquipMenu::OnButtonUpgAmmo));
    m_HealthUpg_Button = PrepareButton(layout, "HealthUpg_Button", nullptr, on(&GuiEquipMenu::OnButtonUpgHealth));
    m_RadarUpg_Button = PrepareButton(layout, "RadarUpg_Button", nullptr, on(&GuiEquipMenu::OnButtonUpgRadar));
    m_AutohealUpg_Button =
        PrepareButton(layout, "AutohealUpg_Button", nullptr, on(&GuiEquipMenu::OnButtonUpgAutoheal));
    m_HighlightSprite = GetWidget(layout, "Highlight_Sprite");

    ShopDataBridge& shop = ShopDataBridge::Instance();
    struct Table {
        GuiEquipSlots* slots;
        const char* button;
        bool weapon;
    };
    // One loop serves both tables; the button name is the prefix plus the slot number, such as
    // Gun_Button0 and Gun_Button1.
    for (const Table t : {Table{m_WeaponSlots.get(), "Gun_Button", true}, Table{m_ItemSlots.get(), "Item_Button", false}}) {
        GuiEquipSlots* slots = t.slots;
        const GuiShop::E_ItemType type = slots->SlotItemType();
        for (int slot = 0; slot < maxWeaponSlot; ++slot) {
            // The handler captures the type, not the table pointer. It reaches the table through
            // the live menu, which owns it, so a late call cannot use a destroyed table.
            GUIBase_Button* button =
                PrepareButton(layout, t.button + std::to_string(slot),
                              [self, type](GUIBase_Widget* widget) {
                                  if (GuiEquipMenu* menu = self.Get())
                                      if (GuiEquipSlots* table = menu->SlotsOf(type)) table->OnWeaponSlot(widget);
                              },
                              nullptr);
            GUIBase_Widget* widget = button->Owner().GetComponent<GUIBase_Widget>();
            std::unique_ptr<ISlotView> view;
            if (t.weapon)
                view = std::make_unique<SlotViewWeapon>(widget);
            else
                view = std::make_unique<SlotViewItem>(widget);
            // AddSlot takes no index, so the slots must be added in ascending order for the lock
            // call below to reach the slot just added.
            slots->AddSlot(std::move(view), button, E_Team::None);
            slots->SetSlotLocked(slot, t.weapon ? shop.IsWeaponSlotLocked(slot) : shop.IsItemSlotLocked(slot));
        }
    }
    // Comes last, so an exception from any step above leaves the screen uninitialized.
    SetInitialized(true);
}

// Copies the record into both tables. The lock is set first, and a locked slot gets no item from
// the record.
void GuiEquipMenu::SyncSlotsWithPPI() {
    ShopDataBridge& shop = ShopDataBridge::Instance();
    for (int slot = 0; slot < maxWeaponSlot; ++slot) {
        const bool locked = shop.IsWeaponSlotLocked(slot);
        m_WeaponSlots->SetSlotLocked(slot, locked);
        if (!locked) m_WeaponSlots->InitItemInSlot(shop.GetWeaponInSlot(slot), slot);
    }
    for (int slot = 0; slot < maxItemsSlot; ++slot) {
        const bool locked = shop.IsItemSlotLocked(slot);
        m_ItemSlots->SetSlotLocked(slot, locked);
        if (!locked) m_ItemSlots->InitItemInSlot(shop.GetItemInSlot(slot), slot);
    }
}

// Refreshes the locks alone; the items in the slots stay as they are, unlike in SyncSlotsWithPPI.
void GuiEquipMenu::UpdateLockedSlots() {
    ShopDataBridge& shop = ShopDataBridge::Instance();
    for (int slot = 0; slot < maxWeaponSlot; ++slot) m_WeaponSlots->SetSlotLocked(slot, shop.IsWeaponSlotLocked(slot));
    for (int slot = 0; slot < maxItemsSlot; ++slot) m_ItemSlots->SetSlotLocked(slot, shop.IsItemSlotLocked(slot));
}

void GuiEquipMenu::OnUpdatePPIInfo() {
    // The tables take the new contents before Show runs, so they are not shown with old ones.
    SyncSlotsWithPPI();
    m_WeaponSlots->Show();
    m_ItemSlots->Show();
}

bool GuiEquipMenu::ShopAvailable() const {
    const PlayerPersistantInfo* record = ShopDataBridge::Instance().PPI();
    // Without a player record, or with a story id of 0, the shop is closed, and the upgrade
    // buttons with it.
    return record != nullptr && record->storyId() > 0;
}

void GuiEquipMenu::OnGUI_Show() {
    SyncSlotsWithPPI();
    if (QVGuiManager* manager = QVGuiManager::Instance()) manager->ShowPivot(m_Pivot.Get(), true);
    m_WeaponSlots->Show();
    m_ItemSlots->Show();
    if (GUIBase_Button* shopButton = m_Shop_Button.Get()) shopButton->SetDisabled(!ShopAvailable());
    IsShown = true;
    BaseMenuScreen::OnGUI_Show();
    // Comes after the tables are shown and filled, and takes the same route as any other selection
    // by index.
    SelectSlot(m_CurrentSlotType, m_CurrentSlotIndex);
    if (GuiEquipSelection* list = GuiEquipSelection::Instance())
        if (!list->LastSelectedItem.IsEmpty())
            if (GuiShopItemScroller* strip = list->ItemScroller()) strip->SetSelectedItem(list->LastSelectedItem);
    UpdateUpgradesButtons();
}

// The current slot type and index are left alone, which lets the next OnGUI_Show select the same
// slot.
void GuiEquipMenu::OnGUI_Hide() {
    if (QVGuiManager* manager = QVGuiManager::Instance()) manager->ShowPivot(m_Pivot.Get(), false);
    if (GuiEquipSelection* list = GuiEquipSelection::Instance()) list->Hide();
    m_WeaponSlots->Hide();
    m_ItemSlots->Hide();
    IsShown = false;
    BaseMenuScreen::OnGUI_Hide();
}

void GuiEquipMenu::SelectSlot(GuiShop::E_ItemType type, int index) {
    // The table's method is used for items as well as weapons, whatever its name says.
    if (GuiEquipSlots* table = SlotsOf(type)) table->OnWeaponSlot_ByIndex(index);
}

void GuiEquipMenu::HighlightSlot(GuiShop::E_ItemType type, int index) {
    GUIBase_Widget* highlight = m_HighlightSprite.Get();
    if (highlight != nullptr) highlight->Show(true, false);
    const GuiEquipSlots* table = SlotsOf(type);
    // A type without a table changes neither the highlight's position nor the remembered slot.
    if (table == nullptr) return;
    if (highlight != nullptr) highlight->GetTransform().SetPosition(table->GetHighlightPos(index));
    // Remembered even when the highlight sprite is missing, since OnGUI_Show depends on it.
    m_CurrentSlotType = type;
    m_CurrentSlotIndex = index;
}

void GuiEquipMenu::ShowShopButton(bool on) {
    if (GUIBase_Button* button = m_Shop_Button.Get())
        if (GUIBase_Widget* widget = button->Owner().GetComponent<GUIBase_Widget>())
            widget->Show(on && ShopAvailable(), true);
}

void GuiEquipMenu::LeaveForShop(E_ShopCategory category, const ShopItemId& item) {
    // Stored before the screen changes, so the request is already in place while the shop is being
    // shown.
    m_LastShopRequest = ShopRequest{category, item};
    if (IScreenOwner* owner = OwnerMenu()) owner->ShowScreen(kShopScreen, true);
    // The shop preselects right after it shows; a host without one left this screen open.
    if (GuiShopMenu* shop = GuiShopMenu::Instance())
        if (shop->IsShown) shop->SwitchToCategory(category, item);
}

void GuiEquipMenu::OnButtonBack() {
    if (IScreenOwner* owner = OwnerMenu()) owner->Back();
    // The save runs after the screen has been left, and also when there is no owner to go back to.
    SaveShopPlayerRecord();
}

void GuiEquipMenu::OnButtonShop() {
    // Weapons is the fallback: with no list, no strip, or anything but an item selected, the shop
    // opens there.
    E_ShopCategory category = E_ShopCategory::Weapons;
    if (const GuiEquipSelection* list = GuiEquipSelection::Instance())
        if (const GuiShopItemScroller* strip = list->ItemScroller())
            if (strip->GetSelectedItem().ItemType() == GuiShop::E_ItemType::Item) category = E_ShopCategory::Items;
    // The empty id means that no particular shop entry is asked for.
    LeaveForShop(category, ShopItemId::EmptyId());
}

void GuiEquipMenu::OnButtonUpgAmmo() {
    // The bridge names the next upgrade of this kind and the shop opens on it. The three handlers
    // below differ only in which upgrade they ask for.
    LeaveForShop(E_ShopCategory::Upgrade, ShopDataBridge::Instance().NextAmmoUpg());
}

void GuiEquipMenu::OnButtonUpgHealth() {
    LeaveForShop(E_ShopCategory::Upgrade, ShopDataBridge::Instance().NextHealthUpg());
}

void GuiEquipMenu::OnButtonUpgRadar() {
    LeaveForShop(E_ShopCategory::Upgrade, ShopDataBridge::Instance().NextRadarUpg());
}

void GuiEquipMenu::OnButtonUpgAutoheal() {
    LeaveForShop(E_ShopCategory::Upgrade, ShopDataBridge::Instance().NextAutohealUpg());
}

void GuiEquipMenu::UpdateUpgradesButtons() {
    ShopDataBridge& shop = ShopDataBridge::Instance();
    const bool available = ShopAvailable();
    const auto level = [](const ShopDataBridge::UpgradeInfo& info, int textId) {
        // Levels count from zero but are shown from one, so Level 0 reads as 1.
        return TextOf(textId) + " " + std::to_string(info.Level + 1);
    };
    const ShopDataBridge::UpgradeInfo ammo = shop.AmmoUpgInfo();
    // Only the ammo value gets a plus sign: 20 is shown as +20, while health and radar show the
    // bare number.
    SetLabel(ChildLabel(m_AmmoUpg_Button, "Ammo_Label"), "+" + std::to_string(ammo.Value));
    SetLabel(ChildLabel(m_AmmoUpg_Button, "AmmoUpg_Label"), level(ammo, GameTexts::EquipAmmoLevel));
    const ShopDataBridge::UpgradeInfo health = shop.HealthUpgInfo();
    SetLabel(ChildLabel(m_HealthUpg_Button, "Health_Label"), std::to_string(health.Value));
    SetLabel(ChildLabel(m_HealthUpg_Button, "HealthUpg_Label"), level(health, GameTexts::EquipHealthLevel));
    const ShopDataBridge::UpgradeInfo radar = shop.RadarUpgInfo();
    SetLabel(ChildLabel(m_RadarUpg_Button, "Radar_Label"), std::to_string(radar.Value));
    SetLabel(ChildLabel(m_RadarUpg_Button, "RadarUpg_Label"), level(radar, GameTexts::EquipRadarLevel));
    const ShopDataBridge::UpgradeInfo autoheal = shop.AutohealUpgInfo();
    SetLabel(ChildLabel(m_AutohealUpg_Button, "Autoheal_Label"),
             TextOf(autoheal.Level > 0 ? GameTexts::EquipAutohealOn : GameTexts::EquipAutohealOff));
    struct Line {
        // Both members are references to the fields and locals above, so a Line must not outlive
        // this function.
        const Ref<GUIBase_Button>& button;
        const ShopDataBridge::UpgradeInfo& info;
    };
    for (const Line l : {Line{m_AmmoUpg_Button, ammo}, Line{m_HealthUpg_Button, health}, Line{m_RadarUpg_Button, radar},
                         Line{m_AutohealUpg_Button, autoheal}})
        if (GUIBase_Button* button = l.button.Get()) button->SetDisabled(l.info.Level >= l.info.MaxLevel || !available);
}

}  // namespace game

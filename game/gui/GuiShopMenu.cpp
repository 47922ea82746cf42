/*
 * Runs the shop screen: category tabs choose a list of articles, a strip shows them, and a details
 * panel offers the actions for the selected one. A tab touch goes through the category delegate to
 * SwitchToCategory, which refills the strip and restores the selection remembered for that tab.
 * Buy and Upgrade open a popup, and its result handler asks ShopDataBridge to carry out the deal,
 * then saves the player record and redraws. The strip and details share one ItemSelectionPanel,
 * which must exist and be initialised before the screen is shown.
 */
#include "game/gui/GuiShopMenu.h"

#include "game/foundation/Log.h"
#include "game/gui/BasePopupScreen.h"
#include "game/gui/GUIBase_Button.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/GuiBaseUtils.h"
#include "game/gui/GuiEquipMenu.h"
#include "game/gui/GuiShopBuyPopup.h"
#include "game/gui/GuiShopUpgradePopup.h"
#include "game/gui/QVGuiManager.h"
#include "game/gui/Shop.h"
#include "game/hud/GuiMainMenu.h"
#include "game/playerdata/ShopDataBridge.h"

namespace game {
namespace {

const auto s_type = ComponentType<GuiShopMenu>("GuiShopMenu").Field("ScrollBarPrefab", &GuiShopMenu::ScrollBarPrefab);

constexpr const char* kPivot = "ShopMenu";
constexpr const char* kMainLayout = "Main_Layout";
constexpr const char* kInfoLayout = "InfoPanel_Layout";
constexpr const char* kFocusedPivot = "ShopFocused_Pivot";
constexpr const char* kBuyPopup = "ShopBuyPopup";
constexpr const char* kUpgradePopup = "ShopUpgradePopup";
constexpr const char* kEquipScreen = "Equip";

QVGuiManager* Manager() {
    return QVGuiManager::Instance();
}

GUIBase_Pivot* FindPivot(const std::string& name) {
    QVGuiManager* manager = Manager();
    return manager != nullptr ? manager->GetPivot(name) : nullptr;
}

}  // namespace

// ----- GuiShopCategoryTabs -----------------------------------------------------------------------

void GuiShopCategoryTabs::GuiInit() {
    m_Pivot = FindPivot(kPivot);
    m_Layout = GuiBaseUtils::GetLayout(kMainLayout, m_Pivot.Get());
    AddCategory("Guns_Button", E_ShopCategory::Weapons);
    AddCategory("Items_Button", E_ShopCategory::Items);
    AddCategory("Upgrades_Button", E_ShopCategory::Upgrade);
}

// Fills two maps: button name to category, for resolving touches, and category to button and last
// selection. A missing button still gets both entries, so the category can remember a selection.
// Adding a category again resets that selection to empty.
void GuiShopCategoryTabs::AddCategory(const std::string& btnName, E_ShopCategory cat) {
    m_CategoryDict[btnName] = cat;
    GUIBase_Button* button = GuiBaseUtils::GetButton(m_Layout.Get(), btnName);
    if (button != nullptr)
        button->RegisterTouchDelegate2([this](GUIBase_Widget* w) { OnCategoryTouch(w); });
    m_TabButtonsDict[cat] = CatInfo{button, ShopItemId::EmptyId()};
}

void GuiShopCategoryTabs::ClearHighlight() {
    for (auto& [cat, info] : m_TabButtonsDict)
        if (GUIBase_Button* button = info.m_Button.Get()) button->SetDisabled(false);
}

// The current tab is marked by disabling its button. Enabling the others first keeps at most one
// tab disabled.
void GuiShopCategoryTabs::Highlight(E_ShopCategory c) {
    ClearHighlight();
    if (GUIBase_Button* button = TabButton(c)) button->SetDisabled(true);
}

GUIBase_Button* GuiShopCategoryTabs::TabButton(E_ShopCategory c) const {
    const auto it = m_TabButtonsDict.find(c);
    return it != m_TabButtonsDict.end() ? it->second.m_Button.Get() : nullptr;
}

// An unknown category and one with no remembered article both give EmptyId, which SwitchToCategory
// takes as a sign to look for another selection.
ShopItemId GuiShopCategoryTabs::GetLastSelection(E_ShopCategory c) const {
    const auto it = m_TabButtonsDict.find(c);
    return it != m_TabButtonsDict.end() ? it->second.m_LastSelection : ShopItemId::EmptyId();
}

void GuiShopCategoryTabs::SetLastSelection(E_ShopCategory c, const ShopItemId& selId) {
    const auto it = m_TabButtonsDict.find(c);
    if (it != m_TabButtonsDict.end()) it->second.m_LastSelection = selId;
}

void GuiShopCategoryTabs::OnCategoryTouch(GUIBase_Widget* w) {
    if (w == nullptr) return;
    // The category is found through the name of the touched object, so that name must equal the
    // one given to AddCategory; other names are ignored.
    const auto it = m_CategoryDict.find(w->Owner().Name());
    if (it == m_CategoryDict.end()) return;
    Highlight(it->second);
    // The remembered article is looked up before the delegate runs, because the switch itself
    // writes to the remembered selections.
    if (!m_CategoryDelegate.Empty()) m_CategoryDelegate.Invoke(it->second, GetLastSelection(it->second));
}

// ----- ItemSelectionPanel ------------------------------------------------------------------------

ItemSelectionPanel::ItemSelectionPanel(SceneObject* scrollBarPrefab, const std::string& debugName)
    : m_DebugName(debugName),
      m_ItemInfoPanel(std::make_unique<GuiItemInfoPanel>()),
      m_ShopScroller(std::make_unique<GuiShopItemScroller>(scrollBarPrefab, "Shop scroller")) {}

void ItemSelectionPanel::InitGui() {
    m_Layout = GuiBaseUtils::GetLayout(kInfoLayout, FindPivot(kPivot));
    m_ShopScroller->InitGui([this] { OnSelectionChange(); });
    m_ItemInfoPanel->InitGui(m_Layout.Get(), FindPivot(kFocusedPivot));
    // Set last, so that a selection change reported during the setup above does not reach a
    // details panel that is not bound yet.
    m_IsInitialized = true;
}

void ItemSelectionPanel::Show(const GuiItemInfoPanel::Callbacks& callbacks) {
    // The callbacks are kept because later selection changes and redraws show the details again
    // without being handed a new set.
    m_Callbacks = callbacks;
    m_ShopScroller->Show();
    m_ItemInfoPanel->Show(m_ShopScroller->GetSelectedItem(), m_Callbacks);
    // On a first show the flag is still false while the strip comes up, so OnSelectionChange
    // ignores changes from that step; the details have already been drawn explicitly above.
    IsShown = true;
}

void ItemSelectionPanel::Hide() {
    m_ShopScroller->Hide();
    m_ShopScroller->Inventory().HideItems();
    m_ItemInfoPanel->Hide();
    IsShown = false;
}

// Takes the list by value because the strip sorts it in place; the caller's own list keeps its
// order unless it is moved in.
void ItemSelectionPanel::Insert(std::vector<ShopItemId> items) {
    m_ShopScroller->Insert(items, false);
}

void ItemSelectionPanel::SelectItem(const ShopItemId& id) {
    m_ShopScroller->SetSelectedItem(id);
}

const ShopItemId& ItemSelectionPanel::GetSelectedItem() const {
    return m_ShopScroller->GetSelectedItem();
}

void ItemSelectionPanel::UpdateItemsViews() {
    m_ShopScroller->RedrawItems();
    // Showing the details here while the panel is hidden would bring them back on screen, so a
    // hidden panel just has its tiles redrawn.
    if (IsShown) m_ItemInfoPanel->Show(GetSelectedItem(), m_Callbacks);
}

void ItemSelectionPanel::Update() {
    if (m_EnableControls) m_ShopScroller->Update();
}

void ItemSelectionPanel::EnableControls(bool on) {
    m_EnableControls = on;
    if (GUIBase_Layout* layout = m_Layout.Get()) layout->EnableControls(on);
    m_ShopScroller->EnableGui(on);
}

// Affects the strip alone: the details stay as they are and IsShown does not change, so the panel
// still counts as shown while the strip is hidden.
void ItemSelectionPanel::HideScrollbar(bool hide) {
    if (hide) {
        m_ShopScroller->Hide();
        m_ShopScroller->Inventory().HideItems();
        return;
    }
    // A copy of the selection is taken before the strip comes back, so the same article can be put
    // in the centre again whatever Show does to it.
    const ShopItemId selected = GetSelectedItem();
    m_ShopScroller->Show();
    m_ShopScroller->SetSelectedItem(selected);
}

void ItemSelectionPanel::OnSelectionChange() {
    if (!m_IsInitialized || !IsShown) return;
    // A strip without a selection, such as one filled from an empty list, has nothing to describe,
    // so the details disappear.
    if (!m_ShopScroller->HasSelection()) {
        m_ItemInfoPanel->Hide();
        return;
    }
    m_ItemInfoPanel->Show(GetSelectedItem(), m_Callbacks);
}

// ----- GuiShopMenu -------------------------------------------------------------------------------

GuiShopMenu* GuiShopMenu::Instance() {
    return s_Instance.Get();
}

void GuiShopMenu::Awake() {
    s_Instance = this;
    IsShown = false;
    ShopDataBridge::CreateInstance();
}

void GuiShopMenu::Start() {
    MakePanel();
}

void GuiShopMenu::OnDestroy() {
    if (s_Instance.Get() == this) s_Instance = nullptr;
    if (m_CategoryToken) m_CategoryTabs.m_CategoryDelegate.Remove(*m_CategoryToken);
    m_CategoryToken.reset();
}

void GuiShopMenu::MakePanel() {
    // Start, OnGUI_Init and SwitchToCategory all call this, and whichever comes first builds the
    // panel. Without this test a later call would clone the tile widgets again and drop a panel
    // that is already bound.
    if (m_ItemSelectionPanel) return;
    if (ScrollBarPrefab.IsNull())
        Log::Error(E_LogGroup::Quill, "GuiShopMenu::MakePanel(): no tile template on " + Owner().Name() +
                                          "; the shop's strip stays empty");
    m_ItemSelectionPanel = std::make_unique<ItemSelectionPanel>(ScrollBarPrefab.Get(), "Shop panel");
}

// Wraps each member handler in a delegate that tests a Ref before calling it. The values are
// returned by position: buy, upgrade, equip, then free gold, so their order must match the fields
// of the Callbacks struct.
GuiItemInfoPanel::Callbacks GuiShopMenu::Callbacks() {
    const Ref<GuiShopMenu> self = this;
    const auto on = [self](void (GuiShopMenu::*handler)()) {
        return GUIBase_Button::ReleaseDelegate2([self, handler](GUIBase_Widget*) {
            if (GuiShopMenu* menu = self.Get()) (menu->*handler)();
        });
    };
    // The free-gold button stays hidden on this screen: no article of its categories is free gold.
    return {on(&GuiShopMenu::OnBuyButton), on(&GuiShopMenu::OnUpgradeButton), on(&GuiShopMenu::OnEquipButton),
            GUIBase_Button::ReleaseDelegate2([](GUIBase_Widget*) {})};
}

void GuiShopMenu::OnGUI_Init() {
    MakePanel();
    m_Pivot = GetPivot(kPivot);
    m_Layout = GetLayout(kPivot, kMainLayout);
    GetLayout(kPivot, kInfoLayout);  // throws when the panel is missing
    GetPivot(kFocusedPivot);
    const Ref<GuiShopMenu> self = this;
    // Back_Button and Hide_Button share this handler, so both save the player record and leave the
    // screen.
    const auto back = GUIBase_Button::ReleaseDelegate2([self](GUIBase_Widget*) {
        if (GuiShopMenu* menu = self.Get()) menu->OnButtonBack();
    });
    PrepareButton(m_Layout.Get(), "Back_Button", nullptr, back);
    PrepareButton(m_Layout.Get(), "Hide_Button", nullptr, back);
    m_ItemSelectionPanel->InitGui();
    m_CategoryTabs.GuiInit();
    SetInitialized(true);
}

void GuiShopMenu::OnGUI_Show() {
    if (QVGuiManager* manager = Manager()) manager->ShowLayout(m_Layout.Get(), true);
    m_ItemSelectionPanel->Show(Callbacks());
    // The token guards against a second registration when the screen is shown twice without a hide
    // between; a double entry would run the switch twice for one touch.
    if (!m_CategoryToken)
        m_CategoryToken = m_CategoryTabs.m_CategoryDelegate.Add(
            [this](E_ShopCategory cat, ShopItemId selId) { SwitchToCategory(cat, selId); });
    // The empty id asks for no particular article, so reopening the shop falls back to the
    // selection remembered for the current category.
    SwitchToCategory(m_CurrentCategory, ShopItemId::EmptyId());
    IsShown = true;
}

void GuiShopMenu::OnGUI_Hide() {
    if (QVGuiManager* manager = Manager()) manager->ShowLayout(m_Layout.Get(), false);
    m_ItemSelectionPanel->Hide();
    // With the delegate removed, a tab touch cannot refill the strip while the screen is hidden.
    // The next show registers it again.
    if (m_CategoryToken) m_CategoryTabs.m_CategoryDelegate.Remove(*m_CategoryToken);
    m_CategoryToken.reset();
    IsShown = false;
}

void GuiShopMenu::OnGUI_Enable() {
    Log::Info(E_LogGroup::Quill, "Enable Shop menu");
    if (GUIBase_Pivot* pivot = m_Pivot.Get()) pivot->EnableControls(true);
    m_ItemSelectionPanel->EnableControls(true);
    // Redraws at every enable, so that prices, ownership or funds that changed while the controls
    // were off show up at once.
    m_ItemSelectionPanel->UpdateItemsViews();
}

void GuiShopMenu::OnGUI_Disable() {
    if (GUIBase_Pivot* pivot = m_Pivot.Get()) pivot->EnableControls(false);
    m_ItemSelectionPanel->EnableControls(false);
}

void GuiShopMenu::OnGUI_Update() {
    if (IsShown && m_ItemSelectionPanel && m_ItemSelectionPanel->IsShown) m_ItemSelectionPanel->Update();
}

void GuiShopMenu::SwitchToCategory(E_ShopCategory cat, const ShopItemId& selId) {
    MakePanel();
    ShopDataBridge& shop = ShopDataBridge::Instance();
    std::vector<ShopItemId> ids;
    switch (cat) {
        case E_ShopCategory::Weapons: ids = shop.GetWeapons(); break;
        case E_ShopCategory::Items: ids = shop.GetItems(); break;
        case E_ShopCategory::Upgrade: ids = shop.GetUpgrades(); break;
        default:
            Log::Error(E_LogGroup::Quill, "GuiShopMenu::SwitchToCategory(): the shop has no tab for category " +
                                              std::to_string(static_cast<int>(cat)) + "; the weapons show instead");
            // The category is rewritten too, so the steps below record and highlight the tab whose
            // articles are really shown.
            cat = E_ShopCategory::Weapons;
            ids = shop.GetWeapons();
            break;
    }
    // Has to run before m_CurrentCategory changes and before the refill. With gun A selected under
    // Weapons, a touch on Items stores A under Weapons here; after Insert the strip would report
    // an article from the new list instead.
    m_CategoryTabs.SetLastSelection(m_CurrentCategory, m_ItemSelectionPanel->GetSelectedItem());
    m_CurrentCategory = cat;
    m_ItemSelectionPanel->Insert(std::move(ids));
    // Shown before SelectItem, so IsShown is true by then and a selection change raised by it
    // updates the details.
    m_ItemSelectionPanel->Show(Callbacks());
    ShopItemId selected = selId;
    // The selection comes from the first of three sources that is not empty: the caller's article,
    // the one remembered for the category, or what the strip selected itself after the refill.
    if (selected.IsEmpty()) {
        selected = m_CategoryTabs.GetLastSelection(cat);
        if (selected.IsEmpty()) selected = m_ItemSelectionPanel->GetSelectedItem();
    }
    m_ItemSelectionPanel->SelectItem(selected);
    m_CategoryTabs.Highlight(cat);
}

void GuiShopMenu::HACK_HideScrollbar(bool hide) {
    if (m_ItemSelectionPanel) m_ItemSelectionPanel->HideScrollbar(hide);
}

void GuiShopMenu::OnButtonBack() {
    SaveShopPlayerRecord();
    if (IScreenOwner* owner = OwnerMenu()) owner->Back();
}

void GuiShopMenu::OnBuyButton() {
    const ShopItemId selected = m_ItemSelectionPanel->GetSelectedItem();
    // The article and caption must be set before ShowPopup, because the popup reads them when it
    // is shown and stops with an error if the article is empty.
    if (GuiShopBuyPopup* popup = GuiShopBuyPopup::Instance()) {
        popup->SetBuyItem(selected);
        popup->SetCaptionID(GuiShopBuyPopup::E_BuyType::Buy);
    }
    const Ref<GuiShopMenu> self = this;
    if (IScreenOwner* owner = OwnerMenu())
        owner->ShowPopup(kBuyPopup, "", "", [self](BasePopupScreen* popup, E_PopupResultCode result) {
            if (GuiShopMenu* menu = self.Get()) menu->BuyResultHandler(popup, result);
        });
}

void GuiShopMenu::OnUpgradeButton() {
    if (GuiShopUpgradePopup* popup = GuiShopUpgradePopup::Instance())
        popup->SetBuyItem(m_ItemSelectionPanel->GetSelectedItem());
    const Ref<GuiShopMenu> self = this;
    if (IScreenOwner* owner = OwnerMenu())
        owner->ShowPopup(kUpgradePopup, "", "", [self](BasePopupScreen* popup, E_PopupResultCode result) {
            if (GuiShopMenu* menu = self.Get()) menu->UpgradeResultHandler(popup, result);
        });
}

void GuiShopMenu::OnEquipButton() {
    // The host drops the top of its screen stack before the equip screen is requested, so the
    // removal cannot hit the screen that is about to open.
    if (GuiMainMenu* host = GuiMainMenu::Instance()) host->RemoveTopFromStackHack();
    if (IScreenOwner* owner = OwnerMenu()) owner->ShowScreen(kEquipScreen, false);
}

void GuiShopMenu::BuyResultHandler(BasePopupScreen* /*popup*/, E_PopupResultCode result) {
    if (result != E_PopupResultCode::Success) return;
    // The article is read from the strip again and not from the popup, so the selection must stay
    // unchanged while the popup is open.
    const ShopItemId selected = m_ItemSelectionPanel->GetSelectedItem();
    // A Fund article skips the purchase, equip and save steps and goes straight to the redraw.
    if (selected.ItemType() != GuiShop::E_ItemType::Fund) {
        // The service may still refuse (locked, owned, or the funds went since the popup opened):
        // a refused buy leaves the record and the store as they were.
        if (!ShopDataBridge::Instance().SynchroniseBoughtItem(selected)) return;
        // Equipping comes before the save, so a loadout change made by it is part of the same
        // saved record.
        GuiEquipMenu::TryEquipBoughtItem(selected);
        SaveShopPlayerRecord();
    }
    m_ItemSelectionPanel->UpdateItemsViews();
}

// Cancel and other results besides Success change nothing. Unlike a buy, an upgrade has no equip
// step.
void GuiShopMenu::UpgradeResultHandler(BasePopupScreen* /*popup*/, E_PopupResultCode result) {
    if (result != E_PopupResultCode::Success) return;
    // As for a buy: only an upgrade the service carried out is saved.
    if (!ShopDataBridge::Instance().UpgradeWeapon(m_ItemSelectionPanel->GetSelectedItem())) return;
    SaveShopPlayerRecord();
    m_ItemSelectionPanel->UpdateItemsViews();
}

}  // namespace game

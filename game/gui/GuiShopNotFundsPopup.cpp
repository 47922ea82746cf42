/*
 * Tells the player which article they cannot pay for and shows fund packs in a strip of its own.
 * OnGUI_Show does the main work: it filters the shop service's packs by the player's balances,
 * asks the service for the required amount and preselects the pack found for it. DesiredItem and
 * IsUpgrade are read there, so an opener has to set them before the popup is shown. Showing hides
 * the shop menu's strip and hiding brings it back, so the two calls must stay paired.
 */
#include "game/gui/GuiShopNotFundsPopup.h"

#include <vector>

#include "game/foundation/Log.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/GuiShopMenu.h"
#include "game/gui/QVGuiManager.h"
#include "game/gui/TextDatabase.h"
#include "game/playerdata/ShopDataBridge.h"

namespace game {
namespace {

const auto s_type =
    ComponentType<GuiShopNotFundsPopup>("GuiShopNotFundsPopup").Field("ScrollBarPrefab", &GuiShopNotFundsPopup::ScrollBarPrefab);

constexpr const char* kPivot = "ShopPopups";
constexpr const char* kLayout = "NotFunds_Layout";

// Without a text database the id itself is returned as digits, such as "2030037", so the caption
// is never blank for that reason.
std::string TextOf(int id) {
    const TextDatabase* texts = TextDatabase::GetInstance();
    return texts != nullptr ? texts->Item(id) : std::to_string(id);
}

void HideShopStrip(bool hide) {
    if (GuiShopMenu* shop = GuiShopMenu::Instance()) shop->HACK_HideScrollbar(hide);
}

}  // namespace

GuiShopNotFundsPopup* GuiShopNotFundsPopup::Instance() {
    return s_Instance.Get();
}

// The service is created here because OnGUI_Show takes it by reference from Instance() and does
// not test for its absence.
void GuiShopNotFundsPopup::Awake() {
    s_Instance = this;
    ShopDataBridge::CreateInstance();
}

// The template is a reference of the scene file, resolved once the whole file is made.
void GuiShopNotFundsPopup::Start() {
    MakeScroller();
}

void GuiShopNotFundsPopup::OnDestroy() {
    // Clears the pointer only if it still names this object; a popup that woke later and took over
    // stays reachable.
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

// Called from both Start and OnGUI_Init: whichever runs first makes the strip, and the other call
// returns at once. A null template is logged, but the scroller is still made, so OnGUI_Init can
// use it without a test.
void GuiShopNotFundsPopup::MakeScroller() {
    if (m_FundsItemScroller) return;
    if (ScrollBarPrefab.IsNull())
        Log::Error(E_LogGroup::Quill, "GuiShopNotFundsPopup::MakeScroller(): no tile template on " + Owner().Name() +
                                          "; the fund strip stays empty");
    m_FundsItemScroller = std::make_unique<GuiShopItemScroller>(ScrollBarPrefab.Get(), "Funds scroller");
}

void GuiShopNotFundsPopup::OnGUI_Init() {
    MakeScroller();
    m_ScreenPivot = GetPivot(kPivot);
    m_Layout = GetLayout(kPivot, kLayout);
    GUIBase_Layout* layout = m_Layout.Get();
    const Ref<GuiShopNotFundsPopup> self = this;
    PrepareButton(layout, "Back_Button", nullptr, [self](GUIBase_Widget*) {
        if (GuiShopNotFundsPopup* popup = self.Get()) popup->OnButtonBack();
    });
    m_Caption_Label = PrepareLabel(layout, "Caption_Label");
    m_Item_Sprite = GetWidget(layout, "Item_Sprite");
    m_FundsItemScroller->InitGui([self] {
        if (GuiShopNotFundsPopup* popup = self.Get()) popup->OnSelectionChange();
    });
    SetInitialized(true);
}

void GuiShopNotFundsPopup::OnGUI_Show() {
    HideShopStrip(true);
    ShopDataBridge& shop = ShopDataBridge::Instance();
    const int gold = shop.PlayerGold();
    const int money = shop.PlayerMoney();
    std::vector<ShopItemId> packs;
    // Each pack is measured against the balance in its own currency, and an exact match stays:
    // with 10 gold and 500 money, a pack for 10 gold is listed and one for 501 money is left out.
    for (const ShopItemId& id : shop.GetFunds()) {
        const ShopItemInfo info = shop.GetItemInfo(id);
        // A store pack has no price in the game's currencies (0) and always stays.
        if (info.Cost > (info.GoldCurrency ? gold : money)) continue;
        packs.push_back(id);
    }
    m_FundsItemScroller->Insert(packs, true);
    if (QVGuiManager* manager = QVGuiManager::Instance()) manager->ShowLayout(m_Layout.Get(), true);
    m_FundsItemScroller->Show();

    int required = 0;
    bool isGold = false;
    if (IsUpgrade)
        shop.RequiredFundsForUpgrade(DesiredItem, required, isGold);
    else
        shop.RequiredFunds(DesiredItem, required, isGold);
    const ShopItemId pack = shop.FindFundsItem(required, isGold);

    const ShopItemInfo desired = shop.GetItemInfo(DesiredItem);
    if (GUIBase_Label* caption = m_Caption_Label.Get())
        // A space between: the lead words end without one ("Not enough funds for").
        caption->SetNewText(TextOf(TextID_NotEnoughFunds) + " " + TextOf(desired.NameTextId));
    if (GUIBase_Widget* picture = m_Item_Sprite.Get()) picture->CopyMaterialSettings(desired.SpriteWidget.Get());
    // The strip must be filled before this. FindFundsItem is not given the filtered list, so its
    // pack may be one that was left out above; the strip then falls back to its first tile.
    SelectItem(pack);
}

void GuiShopNotFundsPopup::OnGUI_Update() {
    if (isVisible() && m_FundsItemScroller) m_FundsItemScroller->Update();
}

void GuiShopNotFundsPopup::OnGUI_Hide() {
    if (QVGuiManager* manager = QVGuiManager::Instance()) manager->ShowLayout(m_Layout.Get(), false);
    if (m_FundsItemScroller) {
        m_FundsItemScroller->Hide();
        m_FundsItemScroller->Inventory().HideItems();
    }
    // Comes after the fund strip is hidden and emptied, since both strips use the same pivot and
    // layout.
    HideShopStrip(false);
}

void GuiShopNotFundsPopup::OnGUI_Enable() {
    if (m_FundsItemScroller) m_FundsItemScroller->EnableGui(true);
    if (GUIBase_Layout* layout = m_Layout.Get()) layout->EnableControls(true);
}

void GuiShopNotFundsPopup::OnGUI_Disable() {
    if (m_FundsItemScroller) m_FundsItemScroller->EnableGui(false);
    if (GUIBase_Layout* layout = m_Layout.Get()) layout->EnableControls(false);
}

void GuiShopNotFundsPopup::SelectItem(const ShopItemId& id) {
    if (m_FundsItemScroller) m_FundsItemScroller->SetSelectedItem(id);
}

void GuiShopNotFundsPopup::OnSelectionChange() {
    // Past this test the scroller can be used without a null check, because OnGUI_Init makes it
    // before it calls SetInitialized.
    if (!isInitialized() || !isVisible()) return;
    // A selected pack changes nothing: the popup only points the player to it.
    if (!m_FundsItemScroller->HasSelection()) Log::Info(E_LogGroup::Quill, "TODO: Show empty funds? (nemelo by nastat)");
}

void GuiShopNotFundsPopup::OnButtonBack() {
    Close(E_PopupResultCode::Cancel);
}

}  // namespace game

/*
 * Switches between three tabs, fills their strips and swaps parts of the screen for dialogs. Start
 * binds the buttons and fills the strips; until then ShowArticle can only pick a tab and must park
 * the article. The buy and upgrade dialogs take their article from the currentShopItemId of the
 * tab's content panel, so that panel has to be up to date before they open. Each dialog's hide
 * method restores what its show method switched off, apart from the close button.
 */
#include "game/gui/Shop.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/Game.h"
#include "game/foundation/Log.h"
#include "game/gui/EUIManager.h"
#include "game/gui/EUIScroller.h"
#include "game/gui/GunsContent.h"
#include "game/gui/ItemsBuyDialog.h"
#include "game/gui/ItemsContent.h"
#include "game/gui/ShopViews.h"
#include "game/playerdata/PlayerPersistantInfo.h"
#include "game/playerdata/ShopDataBridge.h"

namespace game {
namespace {

const auto s_type = ComponentType<Shop>("Shop")
                        .Field("MidBg", &Shop::MidBg)
                        .Field("Header", &Shop::Header)
                        .Field("GunsBtn", &Shop::GunsBtn)
                        .Field("ItemsBtn", &Shop::ItemsBtn)
                        .Field("CharacterBtn", &Shop::CharacterBtn)
                        .Field("CloseBtn", &Shop::CloseBtn)
                        .Field("back_btn", &Shop::back_btn)
                        .Field("GunsContent", &Shop::GunsContent)
                        .Field("ItemsContent", &Shop::ItemsContent)
                        .Field("CharacterContent", &Shop::CharacterContent)
                        .Field("GunsInfo", &Shop::GunsInfo)
                        .Field("ItemsInfo", &Shop::ItemsInfo)
                        .Field("CharacterInfo", &Shop::CharacterInfo)
                        .Field("GunsScroller", &Shop::GunsScroller)
                        .Field("ItemsScoller", &Shop::ItemsScoller)
                        .Field("CharacterScoller", &Shop::CharacterScoller)
                        .Field("ItemsBuyDialog", &Shop::ItemsBuyDialog)
                        .Field("FundsNotEnoughDialog", &Shop::FundsNotEnoughDialog)
                        .Field("WeaponsUpgradeDialog", &Shop::WeaponsUpgradeDialog)
                        .Method("ShowGunsContent", &Shop::ShowGunsContent)
                        .Method("ShowItemsContent", &Shop::ShowItemsContent)
                        .Method("ShowCharacterContent", &Shop::ShowCharacterContent);

// Takes a raw pointer so that scene objects such as Header.Get() select this overload, while
// component references go to the template below, which switches the component's owner.
void SetActive(SceneObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}
template <class T>
void SetActive(const Ref<T>& component, bool active) {
    if (T* c = component.Get()) c->Owner().SetActive(active);
}
// The image of the tab button's child "grey" marks the active tab.
void MarkTab(const Ref<engine::Button>& button, bool active) {
    // Only direct children are searched, and only the image component is switched, so the child
    // object itself stays active.
    engine::Button* b = button.Get();
    if (b == nullptr) return;
    for (Transform* child : b->GetTransform().Children())
        if (child->Owner().Name() == "grey")
            if (engine::Image* grey = child->Owner().GetComponent<engine::Image>()) grey->SetEnabled(active);
}

}  // namespace

// Callers in this class ignore the result, so a failed save neither blocks closing nor switching
// to the loadout screen.
bool SaveShopPlayerRecord() {
    const Game* game = Game::Instance();
    if (game == nullptr) {
        Log::Error(E_LogGroup::Quill, "Shop: no game; the player's record is not saved");
        return false;
    }
    return game->PlayerPersistentInfo().Save();
}

Shop* Shop::Instance() {
    return s_Instance.Get();
}

void Shop::Awake() {
    // The first live shop wins. A second one leaves the reference alone, and OnDestroy clears it
    // only for the shop that holds it.
    if (s_Instance.IsNull()) s_Instance = this;
    ShopDataBridge::CreateInstance();
}

void Shop::OnDestroy() {
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

void Shop::OnEnable() {
    // Runs on every enabling, so the strips catch up with changes made while the screen was off.
    for (EUIScroller* strip : {GunsScroller.Get(), ItemsScoller.Get(), CharacterScoller.Get()})
        if (strip != nullptr) strip->UpdateItems();
}

void Shop::Start() {
    // ShowArticle may have picked a tab before the first start; opening the guns tab
    // unconditionally would override it.
    if (!m_TabChosen) ShowGunsContent();
    // Listeners are added, not replaced, so binding belongs here and not in OnEnable, where every
    // reopening would add another call per click.
    views::OnClick(GunsBtn, [] {
        if (Shop* shop = Instance()) shop->ShowGunsContent();
    });
    views::OnClick(ItemsBtn, [] {
        if (Shop* shop = Instance()) shop->ShowItemsContent();
    });
    views::OnClick(CharacterBtn, [] {
        if (Shop* shop = Instance()) shop->ShowCharacterContent();
    });
    // A reference is captured instead of `this`, so a click arriving after the shop was destroyed
    // finds null.
    Ref<Shop> self = this;
    views::OnClick(CloseBtn, [self] {
        if (Shop* shop = self.Get()) shop->Close();
    });
    // The strips must be filled before the pending article is looked up, since there is no tile to
    // turn to earlier.
    if (EUIScroller* strip = GunsScroller.Get()) strip->PushItemsIntoCategory(E_ShopCategory::Weapons);
    if (EUIScroller* strip = ItemsScoller.Get()) strip->PushItemsIntoCategory(E_ShopCategory::Items);
    if (EUIScroller* strip = CharacterScoller.Get()) strip->PushItemsIntoCategory(E_ShopCategory::Upgrade);
    m_Started = true;
    if (!m_PendingArticle.IsEmpty()) {
        if (EUIScroller* strip = ScrollerOf(m_PendingArticle)) strip->TurnToSlotByItemId(m_PendingArticle);
        // Emptied once used, so the parked article is applied a single time.
        m_PendingArticle = ShopItemId::EmptyId();
    }
}

// The tab is switched before the empty check, which is why an empty key still changes tabs. Kinds
// other than item and upgrade land on the guns tab, but only a weapon has a strip there: for the
// rest ScrollerOf gives null and nothing turns.
void Shop::ShowArticle(const ShopItemId& id) {
    switch (id.ItemType()) {
        case GuiShop::E_ItemType::Item:
            ShowItemsContent();
            break;
        case GuiShop::E_ItemType::Upgrade:
            ShowCharacterContent();
            break;
        default:
            ShowGunsContent();
            break;
    }
    if (id.IsEmpty()) return;
    if (!m_Started) {
        // A later call before the start overwrites this, so the last requested article wins.
        m_PendingArticle = id;
        return;
    }
    if (EUIScroller* strip = ScrollerOf(id)) strip->TurnToSlotByItemId(id);
}

void Shop::Show() {
    // Set before the base class's Show runs, so the name is "Shop" there whatever the component
    // held before.
    screenName = std::string(kScreenName);
    UIScreen::Show();
}

void Shop::Close() {
    UIScreen::Close();
    SaveShopPlayerRecord();
}

void Shop::ShowTab(int tab) {
    // Also set by the default choice in Start; only its value before the first start matters.
    m_TabChosen = true;
    // Exactly one panel is on for 0, 1 or 2. With tab 1 the items panel and its mark are on and
    // the other two pairs are off.
    SetActive(GunsContent, tab == 0);
    SetActive(ItemsContent, tab == 1);
    SetActive(CharacterContent, tab == 2);
    MarkTab(GunsBtn, tab == 0);
    MarkTab(ItemsBtn, tab == 1);
    MarkTab(CharacterBtn, tab == 2);
}

void Shop::ShowGunsContent() {
    ShowTab(0);
}
void Shop::ShowItemsContent() {
    ShowTab(1);
}
void Shop::ShowCharacterContent() {
    ShowTab(2);
}

void Shop::OnEquipBtn() {
    SaveShopPlayerRecord();
    if (EUIManager* root = EUIManager::Instance())
        if (UIScreen* equip = root->equip.Get()) equip->Show();
}

// Shared by the three tabs, which differ only in the information object they hide and the article
// they pass. A matching HideBuyDialog must get the same `info`, or the tab's information stays
// hidden.
void Shop::ShowBuyDialog(SceneObject* info, const ShopItemId& id) {
    SetActive(ItemsBuyDialog, true);
    SetActive(Header.Get(), false);
    SetActive(info, false);
    SetActive(MidBg, false);
    // The `game::` prefix is needed because the member of the same name hides the class inside
    // Shop.
    if (game::ItemsBuyDialog* dialog = ItemsBuyDialog.Get()) dialog->ShowInfo(id);
}

void Shop::HideBuyDialog(SceneObject* info) {
    SetActive(ItemsBuyDialog, false);
    SetActive(Header.Get(), true);
    SetActive(info, true);
    SetActive(MidBg, true);
}

void Shop::OnGunsBuyButton() {
    ShowBuyWeaponsDialog();
}
void Shop::OnItemsBuyButton() {
    ShowBuyItemsDialog();
}
void Shop::OnCharacterBuyButton() {
    ShowBuyCharacterDialog();
}

void Shop::ShowBuyWeaponsDialog() {
    // Without a content panel there is no article to offer, so the dialog is not opened at all.
    if (game::GunsContent* panel = GunsContent.Get()) ShowBuyDialog(GunsInfo.Get(), panel->currentShopItemId);
}
void Shop::HideBuyWeaponsDialog() {
    HideBuyDialog(GunsInfo.Get());
}
void Shop::ShowBuyItemsDialog() {
    if (game::ItemsContent* panel = ItemsContent.Get())
        ShowBuyDialog(ItemsInfo.Get(), panel->currentShopItemId);
}
void Shop::HideBuyItemsDialog() {
    HideBuyDialog(ItemsInfo.Get());
}
void Shop::ShowBuyCharacterDialog() {
    if (game::CharacterContent* panel = CharacterContent.Get())
        ShowBuyDialog(CharacterInfo.Get(), panel->currentShopItemId);
}
void Shop::HideBuyCharacterDialog() {
    HideBuyDialog(CharacterInfo.Get());
}

void Shop::OnGunsUpgradeButton() {
    ShowWeaponsUpgradeDialog();
}

void Shop::ShowWeaponsUpgradeDialog() {
    SetActive(CloseBtn, false);
    SetActive(back_btn, false);
    SetActive(WeaponsUpgradeDialog, true);
    SetActive(Header.Get(), false);
    SetActive(GunsInfo.Get(), false);
    game::WeaponsUpgradeDialog* dialog = WeaponsUpgradeDialog.Get();
    game::GunsContent* panel = GunsContent.Get();
    // The article is passed only when both ends exist; the switching above has happened either
    // way.
    if (dialog != nullptr && panel != nullptr) dialog->SetInfo(panel->currentShopItemId);
}

void Shop::HideWeaponsUpgradeDialog() {
    // The close button stays hidden until the shop opens again; the back button returns.
    SetActive(back_btn, true);
    SetActive(WeaponsUpgradeDialog, false);
    SetActive(Header.Get(), true);
    SetActive(GunsInfo.Get(), true);
}

// Unlike ShowArticle, this has no fallback to guns: an unlisted kind gives null, which callers
// have to expect.
SceneObject* Shop::InfoOf(const ShopItemId& id) const {
    switch (id.ItemType()) {
        case GuiShop::E_ItemType::Weapon:
            return GunsInfo.Get();
        case GuiShop::E_ItemType::Item:
            return ItemsInfo.Get();
        case GuiShop::E_ItemType::Upgrade:
            return CharacterInfo.Get();
        default:
            return nullptr;
    }
}

EUIScroller* Shop::ScrollerOf(const ShopItemId& id) const {
    switch (id.ItemType()) {
        case GuiShop::E_ItemType::Weapon:
            return GunsScroller.Get();
        case GuiShop::E_ItemType::Item:
            return ItemsScoller.Get();
        case GuiShop::E_ItemType::Upgrade:
            return CharacterScoller.Get();
        default:
            return nullptr;
    }
}

void Shop::ShowFundsNotEnoughDialog(const ShopItemId& id) {
    if (game::FundsNotEnoughDialog* dialog = FundsNotEnoughDialog.Get()) {
        // The dialog gets its article while its object may still be inactive, before it is made
        // visible.
        dialog->SetInfo(id);
        dialog->Owner().SetActive(true);
    }
    // Outside the dialog check, so the strip is switched off even when no dialog is set in the
    // scene. HideFundsNotEnoughDialog needs an id of the same kind to switch that strip on again.
    if (EUIScroller* strip = ScrollerOf(id)) strip->Active(false);
}

void Shop::HideFundsNotEnoughDialog(const ShopItemId& id) {
    SetActive(FundsNotEnoughDialog, false);
    if (EUIScroller* strip = ScrollerOf(id)) strip->Active(true);
}

}  // namespace game

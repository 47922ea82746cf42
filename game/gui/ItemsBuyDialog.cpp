/*
 * Runs the shop's three dialogs: buying an article, upgrading a weapon and reporting missing
 * funds. Opening one stores the article id and fills the views from a ShopDataBridge record; the
 * button handlers later act on that stored id. Accepting checks the funds, lets the bridge make
 * the change, saves the player record, and then refreshes the matching tab and hides the dialog
 * through Shop. The change and the save do not depend on a Shop instance, only the refresh and the
 * hiding do.
 */
#include "game/gui/ItemsBuyDialog.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/gui/EUISpriteManager.h"
#include "game/gui/GameTexts.h"
#include "game/gui/GunsContent.h"
#include "game/gui/ItemsContent.h"
#include "game/gui/Shop.h"
#include "game/gui/ShopViews.h"
#include "game/playerdata/PlayerPersistantInfo.h"
#include "game/playerdata/ShopDataBridge.h"

namespace game {
namespace {

// Only the scene references are registered; itemid is left out because ShowInfo sets it at run
// time.
const auto s_buy = ComponentType<ItemsBuyDialog>("ItemsBuyDialog")
                       .Field("Caption", &ItemsBuyDialog::Caption)
                       .Field("CloseBtn", &ItemsBuyDialog::CloseBtn)
                       .Field("AcceptBtn", &ItemsBuyDialog::AcceptBtn)
                       .Field("ItemImg", &ItemsBuyDialog::ItemImg)
                       .Field("GoldIcon", &ItemsBuyDialog::GoldIcon)
                       .Field("MoneyIcon", &ItemsBuyDialog::MoneyIcon)
                       .Field("PriceVal", &ItemsBuyDialog::PriceVal);

// The keys differ from the buy dialog's for similar pieces: ItemImage here against ItemImg there,
// and GoldItem against GoldIcon.
const auto s_upgrade = ComponentType<WeaponsUpgradeDialog>("WeaponsUpgradeDialog")
                           .Field("Caption", &WeaponsUpgradeDialog::Caption)
                           .Field("CloseBtn", &WeaponsUpgradeDialog::CloseBtn)
                           .Field("AcceptBtn", &WeaponsUpgradeDialog::AcceptBtn)
                           .Field("ItemImage", &WeaponsUpgradeDialog::ItemImage)
                           .Field("RequestRank", &WeaponsUpgradeDialog::RequestRank)
                           .Field("LockIcon", &WeaponsUpgradeDialog::LockIcon)
                           .Field("OldDamage", &WeaponsUpgradeDialog::OldDamage)
                           .Field("NewDamage", &WeaponsUpgradeDialog::NewDamage)
                           .Field("OldAccuracy", &WeaponsUpgradeDialog::OldAccuracy)
                           .Field("NewAccuracy", &WeaponsUpgradeDialog::NewAccuracy)
                           .Field("OldClip", &WeaponsUpgradeDialog::OldClip)
                           .Field("NewClip", &WeaponsUpgradeDialog::NewClip)
                           .Field("OldRange", &WeaponsUpgradeDialog::OldRange)
                           .Field("NewRange", &WeaponsUpgradeDialog::NewRange)
                           .Field("UpgradeLevel", &WeaponsUpgradeDialog::UpgradeLevel)
                           .Field("PriceVal", &WeaponsUpgradeDialog::PriceVal)
                           .Field("GoldItem", &WeaponsUpgradeDialog::GoldItem)
                           .Field("MoneyIcon", &WeaponsUpgradeDialog::MoneyIcon);

const auto s_funds = ComponentType<FundsNotEnoughDialog>("FundsNotEnoughDialog")
                         .Field("Caption", &FundsNotEnoughDialog::Caption)
                         .Field("CloseBtn", &FundsNotEnoughDialog::CloseBtn)
                         .Field("ItemImg", &FundsNotEnoughDialog::ItemImg);

// The dialogs' picture: the sheet of the article's kind; a name not found leaves it as it was.
void SetDialogPicture(const Ref<engine::Image>& image, const ShopItemId& id, const std::string& name) {
    engine::Image* picture = image.Get();
    const EUISpriteManager* sprites = EUISpriteManager::Instance();
    if (picture == nullptr || sprites == nullptr) return;
    std::shared_ptr<engine::Sprite> sprite;
    // Character upgrades share the item sheet. An article of another kind gets no sprite, so the
    // picture keeps what it showed before.
    if (id.ItemType() == GuiShop::E_ItemType::Weapon)
        sprite = sprites->GetWeaponSprite(name);
    else if (id.ItemType() == GuiShop::E_ItemType::Item || id.ItemType() == GuiShop::E_ItemType::Upgrade)
        sprite = sprites->GetItemSprite(name);
    if (sprite != nullptr) picture->SetSprite(std::move(sprite));
}

}  // namespace

// ----- Buy -----

void ItemsBuyDialog::Start() {
    // The handlers capture a Ref instead of the raw pointer and resolve it on each click, so a
    // click does nothing once the Ref yields null.
    Ref<ItemsBuyDialog> self = this;
    views::OnClick(AcceptBtn, [self] {
        if (ItemsBuyDialog* dialog = self.Get()) dialog->OnAcceptButton();
    });
    views::OnClick(CloseBtn, [self] {
        if (ItemsBuyDialog* dialog = self.Get()) dialog->OnCloseButton();
    });
}

void ItemsBuyDialog::ShowInfo(const ShopItemId& id) {
    // Stored for the buttons: accepting buys this id, and closing picks the hide call by its kind.
    itemid = id;
    const ShopItemInfo info = ShopDataBridge::Instance().GetItemInfo(id);
    // The two texts are joined without a separator, so a space between them has to come from the
    // texts themselves.
    views::SetText(Caption, views::GameText(GameTexts::ShopBuyCaption) + views::GameText(info.NameTextId));
    views::Show(GoldIcon, info.GoldCurrency);
    views::Show(MoneyIcon, !info.GoldCurrency);
    views::SetText(PriceVal, std::to_string(info.Cost));
    SetDialogPicture(ItemImg, id, info.ImageName);
}

void ItemsBuyDialog::OnAcceptButton() {
    // The id is empty until ShowInfo has been given an article, and there is nothing to buy before
    // that.
    if (itemid.IsEmpty()) return;
    Shop* shop = Shop::Instance();
    ShopDataBridge& bridge = ShopDataBridge::Instance();
    // Checked before the purchase so that a shortage gets its own notice. This dialog stays open
    // beneath it, with the same article.
    if (!bridge.HaveEnoughMoney(itemid)) {
        if (shop != nullptr) shop->ShowFundsNotEnoughDialog(itemid);
        return;
    }
    if (!bridge.SynchroniseBoughtItem(itemid)) return;  // refused: nothing changed, nothing to save
    // Runs after the purchase has succeeded and before the save, so the saved record follows both
    // steps. The result of the equip attempt is not examined here, and the purchase stands either
    // way.
    bridge.TryEquipBoughtItem(itemid);
    SaveShopPlayerRecord();
    // The purchase is already made and saved at this point; without a shop there is no tab to
    // refresh and no dialog to hide through it.
    if (shop == nullptr) return;
    // The kind of article selects both the tab to refresh and the hide call, so a new kind needs a
    // case here and in OnCloseButton. The tab is refreshed first, while the dialog is still
    // showing.
    switch (itemid.ItemType()) {
        case GuiShop::E_ItemType::Weapon:
            if (GunsContent* panel = shop->GunsContent.Get()) panel->UpdateItemInfo();
            shop->HideBuyWeaponsDialog();
            break;
        case GuiShop::E_ItemType::Item:
            if (ItemsContent* panel = shop->ItemsContent.Get()) panel->UpdateItemInfo();
            shop->HideBuyItemsDialog();
            break;
        case GuiShop::E_ItemType::Upgrade:
            if (CharacterContent* panel = shop->CharacterContent.Get()) panel->UpdateItemInfo();
            shop->HideBuyCharacterDialog();
            break;
        default:
            break;
    }
}

void ItemsBuyDialog::OnCloseButton() {
    Shop* shop = Shop::Instance();
    if (shop == nullptr) return;
    switch (itemid.ItemType()) {
        case GuiShop::E_ItemType::Weapon:
            shop->HideBuyWeaponsDialog();
            break;
        case GuiShop::E_ItemType::Item:
            shop->HideBuyItemsDialog();
            break;
        case GuiShop::E_ItemType::Upgrade:
            shop->HideBuyCharacterDialog();
            break;
        default:
            // A kind without a hide call of its own switches off the dialog's object directly.
            Owner().SetActive(false);
            break;
    }
}

// ----- Upgrade -----

void WeaponsUpgradeDialog::Start() {
    Ref<WeaponsUpgradeDialog> self = this;
    views::OnClick(AcceptBtn, [self] {
        if (WeaponsUpgradeDialog* dialog = self.Get()) dialog->OnAcceptButton();
    });
    views::OnClick(CloseBtn, [self] {
        if (WeaponsUpgradeDialog* dialog = self.Get()) dialog->OnCloseButton();
    });
}

void WeaponsUpgradeDialog::SetInfo(const ShopItemId& id) {
    itemid = id;
    ShopDataBridge& bridge = ShopDataBridge::Instance();
    const ShopItemInfo info = bridge.GetItemInfo(id);
    // With next level 3 and maximum 5 the caption is the upgrade text, " 3", the "of" text, " 5/ "
    // and the weapon's name. No space is added before the "of" text or before the name beyond the
    // one after the slash.
    views::SetText(Caption, views::GameText(GameTexts::ShopUpgradeCaption) + " " +
                                std::to_string(info.NextUpgrade) + views::GameText(GameTexts::ShopUpgradeOf) +
                                " " + std::to_string(info.MaxUpgrade) + "/ " +
                                views::GameText(info.NameTextId));
    SetDialogPicture(ItemImage, id, info.ImageName);
    // A player at exactly the required rank passes: level 5 for rank 5 is enough, level 4 is not.
    // When the rank is too low, the rank notice and the lock appear and the accept button is
    // hidden.
    const bool rankLow = bridge.PlayerLevel() < info.UpgradeRank;
    views::Show(RequestRank, rankLow);
    views::Show(LockIcon, rankLow);
    views::SetChildText(LockIcon, std::to_string(info.UpgradeRank));
    views::Show(AcceptBtn, info.Upgrade <= info.MaxUpgrade && !rankLow);
    // The Max fields hold the figures of the next level, so each pair shows the change this
    // upgrade brings. GunsContent divides by the same fields to fill its bars.
    views::SetText(OldDamage, std::to_string(info.WeaponDamage));
    views::SetText(NewDamage, std::to_string(info.WeaponDamageMax));
    views::SetText(OldAccuracy, std::to_string(info.WeaponAccuracy));
    views::SetText(NewAccuracy, std::to_string(info.WeaponAccuracyMax));
    views::SetText(OldClip, std::to_string(info.WeaponClip));
    views::SetText(NewClip, std::to_string(info.WeaponClipMax));
    views::SetText(OldRange, std::to_string(info.WeaponRange));
    views::SetText(NewRange, std::to_string(info.WeaponRangeMax));
    views::SetText(UpgradeLevel, std::to_string(info.NextUpgrade));
    views::SetText(PriceVal, std::to_string(info.UpgradeCost));
    views::Show(GoldItem, info.UpgradeGoldCurrency);
    views::Show(MoneyIcon, !info.UpgradeGoldCurrency);
}

void WeaponsUpgradeDialog::OnAcceptButton() {
    // SetInfo must have stored an article first; until then accepting does nothing.
    if (itemid.IsEmpty()) return;
    Shop* shop = Shop::Instance();
    ShopDataBridge& bridge = ShopDataBridge::Instance();
    // Uses the bridge's upgrade check, not the purchase check of the buy dialog, since an upgrade
    // has its own cost and currency.
    if (!bridge.HaveEnoughMoneyForUpgrade(itemid)) {
        if (shop != nullptr) shop->ShowFundsNotEnoughDialog(itemid);
        return;
    }
    if (!bridge.UpgradeWeapon(itemid)) return;  // refused: nothing changed
    SaveShopPlayerRecord();
    // The upgrade is saved before this test, so a missing shop costs only the refresh and the
    // hiding.
    if (shop == nullptr) return;
    if (GunsContent* panel = shop->GunsContent.Get()) panel->UpdateItemInfo();
    shop->HideWeaponsUpgradeDialog();
}

void WeaponsUpgradeDialog::OnCloseButton() {
    // Without a shop the dialog switches off its own object, so the close button still works.
    if (Shop* shop = Shop::Instance())
        shop->HideWeaponsUpgradeDialog();
    else
        Owner().SetActive(false);
}

// ----- Missing funds -----

void FundsNotEnoughDialog::Start() {
    Ref<FundsNotEnoughDialog> self = this;
    views::OnClick(CloseBtn, [self] {
        FundsNotEnoughDialog* dialog = self.Get();
        if (dialog == nullptr) return;
        // The id is read at the click, not when the handler is bound, so the shop is told the
        // article of the latest SetInfo.
        if (Shop* shop = Shop::Instance())
            shop->HideFundsNotEnoughDialog(dialog->itemid);
        else
            dialog->Owner().SetActive(false);
    });
}

void FundsNotEnoughDialog::SetInfo(const ShopItemId& id) {
    // Kept for the close handler, which passes it on to the shop.
    itemid = id;
    const ShopItemInfo info = ShopDataBridge::Instance().GetItemInfo(id);
    views::SetText(Caption, views::GameText(GameTexts::ShopMissingFunds) + views::GameText(info.NameTextId));
    SetDialogPicture(ItemImg, id, info.ImageName);
}

}  // namespace game

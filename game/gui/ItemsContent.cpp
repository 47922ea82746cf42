/*
 * Fills the items panel and, through a derived class, the character upgrades panel.
 * ShowCurrentInfo refills m_Info from ShopDataBridge and calls the virtual ShowInfo; each version
 * runs ShowCommon first and then sets the unlimited-use mark and the buy and owned buttons by its
 * own rule. Start is shared too, and the virtual OnBuy sends a purchase to the right Shop method.
 */
#include "game/gui/ItemsContent.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/gui/EUIScrollItem.h"
#include "game/gui/EUIScroller.h"
#include "game/gui/Shop.h"
#include "game/gui/ShopViews.h"
#include "game/playerdata/ShopDataBridge.h"

namespace game {
namespace {

// One field list serves both panels, since CharacterContent inherits each member named here. The
// chain works on a temporary, so the result is moved out and returned by value.
template <class T>
ComponentType<T> Register(std::string name) {
    return std::move(ComponentType<T>(std::move(name))
                         .Field("ItemName", &T::ItemName)
                         .Field("ItemImage", &T::ItemImage)
                         .Field("OwnedIcon", &T::OwnedIcon)
                         .Field("RequestRank", &T::RequestRank)
                         .Field("RequestFlag", &T::RequestFlag)
                         .Field("PriceVal", &T::PriceVal)
                         .Field("GoldIcon", &T::GoldIcon)
                         .Field("MoneyIcon", &T::MoneyIcon)
                         .Field("ItemInfo", &T::ItemInfo)
                         .Field("EquipBtn", &T::EquipBtn)
                         .Field("CloseBtn", &T::CloseBtn)
                         .Field("BuyBtn", &T::BuyBtn)
                         .Field("UpgradeBtn", &T::UpgradeBtn)
                         .Field("LockedBtn", &T::LockedBtn)
                         .Field("MaxedBtn", &T::MaxedBtn)
                         .Field("OwnedCount", &T::OwnedCount)
                         .Field("InfiniteUse", &T::InfiniteUse)
                         .Field("OwnedBtn", &T::OwnedBtn)
                         .Field("itemScroller", &T::itemScroller));
}

const auto s_items = Register<ItemsContent>("ItemsContent");
const auto s_character = Register<CharacterContent>("CharacterContent");

}  // namespace

void ItemsContent::Start() {
    Ref<ItemsContent> self = this;
    // The call is virtual: CharacterContent inherits this Start, and its buy button still reaches
    // its own OnBuy.
    views::BindPanelButtons(EquipBtn, CloseBtn, BuyBtn, [self] {
        if (ItemsContent* panel = self.Get()) panel->OnBuy();
    });
    TakePictureAnimation(ItemImage.Get());
}

void ItemsContent::OnBuy() {
    if (Shop* shop = Shop::Instance()) shop->OnItemsBuyButton();
}

void CharacterContent::OnBuy() {
    if (Shop* shop = Shop::Instance()) shop->OnCharacterBuyButton();
}

void ItemsContent::ShowCurrentInfo(const ShopItemId& id) {
    ShopDataBridge::Instance().GetItemInfo(id, m_Info);
    // Virtual as well, so the character tab gets its own button rules without overriding this
    // method.
    ShowInfo(id, m_Info);
}

void ItemsContent::ShowCommon(const ShopItemId& id, const ShopItemInfo& info) {
    using views::Show;
    currentShopItemId = id;
    views::SetText(ItemName, views::GameText(info.NameTextId));
    Show(OwnedIcon, info.Owned);
    views::SetText(OwnedCount, std::to_string(info.OwnedCount));
    Show(RequestFlag, info.Locked);
    views::ShowBadge(RequestRank, info.Locked);
    views::SetText(RequestRank, std::to_string(info.RequiredLevel));
    views::SetText(ItemInfo, views::GameText(info.Description));
    views::SetPicture(ItemImage, false, info.ImageName);
    Show(GoldIcon, info.GoldCurrency);
    Show(MoneyIcon, !info.GoldCurrency);
    views::SetText(PriceVal, std::to_string(info.Cost));
    views::ShowParent(PriceVal, true);
    // Neither panel offers upgrade levels, so both buttons are switched off whatever the scene had
    // set.
    Show(MaxedBtn, false);
    Show(UpgradeBtn, false);
    Show(LockedBtn, info.Locked);
}

void ItemsContent::ShowInfo(const ShopItemId& id, const ShopItemInfo& info) {
    ShowCommon(id, info);
    views::Show(InfiniteUse, info.InfiniteUse);
    // A consumable stays on sale when owned, so more can be bought. An unlimited one that is owned
    // swaps the buy button for the owned button, and a locked one that is not owned shows neither.
    views::Show(BuyBtn, !info.Locked && (!info.InfiniteUse || !info.Owned));
    views::Show(OwnedBtn, info.InfiniteUse && info.Owned);
}

void CharacterContent::ShowInfo(const ShopItemId& id, const ShopItemInfo& info) {
    ShowCommon(id, info);
    // Switched off explicitly because the inherited view exists here too and ShowCommon does not
    // touch it.
    views::Show(InfiniteUse, false);
    views::Show(BuyBtn, !info.Locked && !info.Owned);
    views::Show(OwnedBtn, info.Owned);
}

void ItemsContent::UpdateItemInfo() {
    EUIScroller* scroller = itemScroller.Get();
    if (scroller == nullptr) return;
    if (EUIScrollItem* tile = scroller->currentItem.Get()) {
        // Refilled before it is deselected, so the next selection finds the tile up to date.
        scroller->SetInfoToItem(*tile, tile->ItemId());
        tile->SetSelected(false);
    }
}

}  // namespace game

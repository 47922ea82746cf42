/*
 * Fills the guns panel from a weapon's information record and animates its stat bars.
 * ShowCurrentInfo fetches the record through ShopDataBridge into m_Info and hands it to ShowInfo,
 * which sets texts, icons and buttons and gives each bar its target. On an active panel the bars
 * move through DynamicIncrease and then Update, both using StepBar over the shared m_Bars; on an
 * inactive one they jump to their target. Button clicks go to the Shop singleton, which is looked
 * up at the time of the click.
 */
#include "game/gui/GunsContent.h"

#include <cmath>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/gui/EUIScrollItem.h"
#include "game/gui/EUIScroller.h"
#include "game/gui/EUISpriteManager.h"
#include "game/gui/Shop.h"
#include "game/gui/ShopViews.h"
#include "game/playerdata/ShopDataBridge.h"

namespace game {
namespace {

// Each string is tied to a member by pointer, so the key and the member can be spelled
// independently. The namespace-scope constant registers the type in its initialiser, without any
// call.
const auto s_type = ComponentType<GunsContent>("GunsContent")
                        .Field("ItemName", &GunsContent::ItemName)
                        .Field("ItemImage", &GunsContent::ItemImage)
                        .Field("OwnedIcon", &GunsContent::OwnedIcon)
                        .Field("RequestRank", &GunsContent::RequestRank)
                        .Field("RequestFlag", &GunsContent::RequestFlag)
                        .Field("PriceVal", &GunsContent::PriceVal)
                        .Field("GoldIcon", &GunsContent::GoldIcon)
                        .Field("MoneyIcon", &GunsContent::MoneyIcon)
                        .Field("ItemInfo", &GunsContent::ItemInfo)
                        .Field("EquipBtn", &GunsContent::EquipBtn)
                        .Field("CloseBtn", &GunsContent::CloseBtn)
                        .Field("BuyBtn", &GunsContent::BuyBtn)
                        .Field("UpgradeBtn", &GunsContent::UpgradeBtn)
                        .Field("LockedBtn", &GunsContent::LockedBtn)
                        .Field("MaxedBtn", &GunsContent::MaxedBtn)
                        .Field("GunName", &GunsContent::GunName)
                        .Field("UpgradeLevel", &GunsContent::UpgradeLevel)
                        .Field("DamageVal", &GunsContent::DamageVal)
                        .Field("AccurayVal", &GunsContent::AccurayVal)
                        .Field("ClipVal", &GunsContent::ClipVal)
                        .Field("RangeVal", &GunsContent::RangeVal)
                        .Field("slidercanshu", &GunsContent::slidercanshu)
                        .Field("weaponScroller", &GunsContent::weaponScroller);

}  // namespace

void GunsContent::Start() {
    views::BindPanelButtons(EquipBtn, CloseBtn, BuyBtn, [] {
        if (Shop* shop = Shop::Instance()) shop->OnGunsBuyButton();
    });
    // BindPanelButtons takes only three buttons, so the upgrade button gets its listener here, if
    // it is set.
    if (engine::Button* upgrade = UpgradeBtn.Get())
        upgrade->onClick.AddListener([] {
            if (Shop* shop = Shop::Instance()) shop->OnGunsUpgradeButton();
        });
    TakePictureAnimation(ItemImage.Get());
}

void GunsContent::OnDisable() {
    // Only the flags are cleared: the sliders keep their last value, and Update skips these bars
    // until DynamicIncrease sets them running again.
    for (BarFillState& bar : m_Bars) bar.running = false;
}

void GunsContent::Update() {
    const int frame = Time::FrameCount();
    // A bar started in this frame has already taken its first step in DynamicIncrease; without the
    // startFrame test it would advance twice by the same frame time.
    for (size_t i = 0; i < kBars; ++i)
        if (m_Bars[i].running && m_Bars[i].startFrame != frame) StepBar(i, Time::DeltaTime());
}

void GunsContent::ShowCurrentInfo(const ShopItemId& id) {
    ShopDataBridge::Instance().GetItemInfo(id, m_Info);
    ShowInfo(id, m_Info);
}

float GunsContent::BarFill(int value, int next) {
    if (next == 0) return 0.f;
    // The casts come before the division because an integer quotient would drop the fraction: 30
    // of 40 gives 0.75, not 0. A tie such as 1 of 8 becomes 12.5 and rounds to 12, giving 0.12,
    // while 3 of 8 becomes 37.5 and gives 0.38.
    const float share = static_cast<float>(value) / static_cast<float>(next);
    return std::nearbyint(share * 100.f) / 100.f;  // the default rounding mode: a tie to even
}

void GunsContent::ShowInfo(const ShopItemId& id, const ShopItemInfo& info) {
    using views::Show;
    currentShopItemId = id;
    const std::string& name = views::GameText(info.NameTextId);
    views::SetText(ItemName, name);
    views::SetText(GunName, name);
    Show(OwnedIcon, info.Owned);
    Show(RequestFlag, info.Locked);
    views::ShowBadge(RequestRank, info.Locked);
    views::SetText(RequestRank, std::to_string(info.RequiredLevel));

    views::SetText(DamageVal, std::to_string(info.WeaponDamage));
    views::SetText(AccurayVal, std::to_string(info.WeaponAccuracy));
    views::SetText(ClipVal, std::to_string(info.WeaponClip));
    views::SetText(RangeVal, std::to_string(info.WeaponRange));
    const float fills[4] = {BarFill(info.WeaponDamage, info.WeaponDamageMax),
                            BarFill(info.WeaponAccuracy, info.WeaponAccuracyMax),
                            BarFill(info.WeaponClip, info.WeaponClipMax),
                            BarFill(info.WeaponRange, info.WeaponRangeMax)};
    const bool running = Owner().ActiveInHierarchy();
    // Bounded by both the scene's list and kBars, so a longer list cannot read past the four fills
    // and a shorter one leaves the remaining fills unused.
    for (size_t i = 0; i < slidercanshu.size() && i < kBars; ++i) {
        engine::Slider* bar = slidercanshu[i].Get();
        if (bar == nullptr) continue;
        if (running) {
            DynamicIncrease(i, 0.f, fills[i]);  // a bar follows the article shown last
        } else {
            m_Bars[i].running = false;
            bar->SetValue(fills[i]);  // a hidden panel shows the bar full at once
        }
    }

    views::SetText(ItemInfo, views::GameText(info.Description));
    Show(UpgradeLevel, info.Upgrade > 0);
    views::SetChildText(UpgradeLevel, std::to_string(info.Upgrade));
    views::SetPicture(ItemImage, true, info.ImageName);

    // Decides which price and currency are shown. An owned weapon at upgrade 2 of 5 shows the
    // upgrade cost; at 5 of 5 the price group is hidden; a weapon neither owned nor upgraded shows
    // its purchase cost.
    const bool ownedOrUpgraded = info.Owned || info.Upgrade > 0;
    const bool maxed = info.Upgrade >= info.MaxUpgrade;
    if (ownedOrUpgraded) {
        views::SetText(PriceVal, std::to_string(info.UpgradeCost));
        views::ShowParent(PriceVal, !maxed);
    } else {
        views::SetText(PriceVal, std::to_string(info.Cost));
        views::ShowParent(PriceVal, true);
    }
    const bool gold = ownedOrUpgraded ? info.UpgradeGoldCurrency : info.GoldCurrency;
    Show(GoldIcon, gold);
    Show(MoneyIcon, !gold);

    // Maxed only for a weapon the player has: an unowned weapon with one level is still for sale.
    Show(MaxedBtn, ownedOrUpgraded && maxed);
    Show(UpgradeBtn, info.Owned && !maxed);
    Show(BuyBtn, !ownedOrUpgraded && !info.Locked);
    Show(LockedBtn, info.Locked);
}

void GunsContent::UpdateItemInfo() {
    EUIScroller* scroller = weaponScroller.Get();
    if (scroller == nullptr) return;
    if (EUIScrollItem* tile = scroller->currentItem.Get()) {
        // The tile is refilled under its own id before it is deselected, so it already carries
        // fresh data when it is selected again.
        scroller->SetInfoToItem(*tile, tile->ItemId());
        tile->SetSelected(false);
    }
}

void GunsContent::DynamicIncrease(size_t bar, float min, float max) {
    if (bar >= kBars) return;
    // Replaces the whole state, so a bar in mid-fill restarts from min with a zero timer.
    m_Bars[bar] = BarFillState{min, max, 0.f, Time::FrameCount(), true};
    StepBar(bar, Time::DeltaTime());
}

void GunsContent::StepBar(size_t bar, float dt) {
    BarFillState& state = m_Bars[bar];
    // The timer advances before the value is taken. With steps of 0.25 s and a target of 0.8, the
    // bar shows 0.2, 0.4, 0.6 and 0.8; the timer is then exactly 1, which is not past the limit,
    // so a fifth step at 0.8 ends the fill.
    state.timer += dt;
    if (bar < slidercanshu.size())
        if (engine::Slider* slider = slidercanshu[bar].Get())
            slider->SetValue(Mathf::Lerp(state.min, state.max, state.timer / kBarFillTime));
    if (state.timer > kBarFillTime) state.running = false;
}

}  // namespace game

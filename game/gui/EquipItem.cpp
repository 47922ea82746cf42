/*
 * Shows one upgrade line's figure and level, and leads a press to the shop. UpdateItemInfo runs at
 * each activation and stores the line's state in `info`, which OnClick later reads to tell whether
 * an upgrade is left. OnClick prepares the shop's tab and article before the shop is shown, and
 * goes through the loadout panel when there is one, so that the record is saved on the way.
 */
#include "game/gui/EquipItem.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/gui/EUIManager.h"
#include "game/gui/Equip.h"
#include "game/gui/EquipContent.h"
#include "game/gui/GameTexts.h"
#include "game/gui/Shop.h"
#include "game/gui/ShopViews.h"

namespace game {
namespace {

// Defined ahead of s_type: statics in one source file are initialised in order, so the enum is
// registered before the `item` field that uses it.
const EnumType<EquipItem::ItemType> s_itemType("EquipItem.ItemType",
                                               {{"AMMO", EquipItem::ItemType::AMMO},
                                                {"HEALTH", EquipItem::ItemType::HEALTH},
                                                {"RADAR", EquipItem::ItemType::RADAR},
                                                {"AUTOHEAL", EquipItem::ItemType::AUTOHEAL}});

const auto s_type = ComponentType<EquipItem>("EquipItem")
                        .Field("value", &EquipItem::value)
                        .Field("item", &EquipItem::item)
                        .Field("level", &EquipItem::level)
                        .Field("max", &EquipItem::max);

// Levels count from zero but are shown from one: level 0 reads "LV 1", level 4 reads "LV 5".
std::string LevelText(int level) {
    return "LV " + std::to_string(level + 1);
}

}  // namespace

void EquipItem::Awake() {
    Ref<EquipItem> self = this;
    if (engine::Button* button = GetComponent<engine::Button>())
        button->onClick.AddListener([self] {
            if (EquipItem* tile = self.Get()) tile->OnClick();
        });
}

void EquipItem::OnEnable() {
    UpdateItemInfo();
}

void EquipItem::UpdateItemInfo() {
    const ShopDataBridge& shop = ShopDataBridge::Instance();
    switch (item) {
        case ItemType::AMMO:
            info = shop.AmmoUpgInfo();
            views::SetText(value, "+" + std::to_string(info.Value) + "%");
            views::SetText(level, LevelText(info.Level));
            break;
        case ItemType::HEALTH:
            info = shop.HealthUpgInfo();
            views::SetText(value, std::to_string(info.Value));
            views::SetText(level, LevelText(info.Level));
            break;
        case ItemType::RADAR:
            info = shop.RadarUpgInfo();
            views::SetText(
                value, "+" + std::to_string(info.Value) + " " + views::GameText(GameTexts::EquipRadarUnit));
            views::SetText(level, LevelText(info.Level));
            break;
        case ItemType::AUTOHEAL:
            info = shop.AutohealUpgInfo();
            // Value is a switch here: 1 shows the on text and anything else the off text. No level
            // text is written for this kind.
            views::SetText(value, views::GameText(info.Value == 1 ? GameTexts::EquipAutohealOn
                                                                  : GameTexts::EquipAutohealOff));
            break;
    }
    views::Show(max, info.Level == info.MaxLevel);
}

void EquipItem::OnClick() {
    // The same test shows the `max` mark, so a marked tile ignores presses; it uses the levels
    // read at the last refresh.
    if (info.Level == info.MaxLevel) return;
    const ShopDataBridge& shop = ShopDataBridge::Instance();
    ShopItemId next = ShopItemId::EmptyId();
    switch (item) {
        case ItemType::AMMO:
            next = shop.NextAmmoUpg();
            break;
        case ItemType::HEALTH:
            next = shop.NextHealthUpg();
            break;
        case ItemType::RADAR:
            next = shop.NextRadarUpg();
            break;
        case ItemType::AUTOHEAL:
            next = shop.NextAutohealUpg();
            break;
    }
    EUIManager* root = EUIManager::Instance();
    if (Shop* city = root != nullptr ? dynamic_cast<Shop*>(root->shop.Get()) : nullptr) {
        city->ShowCharacterContent();
        // An empty `next` leaves the character tab chosen without picking an article.
        if (!next.IsEmpty()) city->ShowArticle(next);
    }
    Equip* screen = Equip::Instance();
    // OnShopButton saves the record before showing the shop; without a panel the shop is only
    // shown.
    if (EquipContent* panel = screen != nullptr ? screen->EquipContent.Get() : nullptr)
        panel->OnShopButton();
    else if (root != nullptr && root->shop.Get() != nullptr)
        root->shop->Show();
}

}  // namespace game

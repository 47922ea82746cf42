/*
 * Runs the loadout screen: its first start fills the weapon and item strips from the owned lists,
 * and each later activation refreshes them. The strips belong to the panel, which is initialised
 * after they are ready in both cases. Closing the screen also saves the player's record.
 */
#include "game/gui/Equip.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/gui/EUIScroller.h"
#include "game/gui/EquipContent.h"
#include "game/gui/EquipSlot.h"
#include "game/gui/Shop.h"
#include "game/gui/ShopViews.h"
#include "game/playerdata/ShopDataBridge.h"

namespace game {
namespace {

const auto s_type = ComponentType<Equip>("Equip")
                        .Field("CloseBtn", &Equip::CloseBtn)
                        .Field("EquipContent", &Equip::EquipContent)
                        .Method("Show", &Equip::Show)
                        .Method("Close", &Equip::Close);

}  // namespace

Equip* Equip::Instance() {
    return s_Instance.Get();
}

void Equip::Awake() {
    // The first screen to wake keeps the entry; a second one does not replace it while the first
    // is registered.
    if (s_Instance.IsNull()) s_Instance = this;
}

void Equip::OnDestroy() {
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

void Equip::Start() {
    // The bridge must exist before the strips are filled, since each fill reads its owned list
    // from it.
    ShopDataBridge::CreateInstance();
    Ref<Equip> self = this;
    views::OnClick(CloseBtn, [self] {
        if (Equip* screen = self.Get()) screen->Close();
    });
    game::EquipContent* panel = EquipContent.Get();
    if (panel != nullptr) {
        EUIScroller* weapons = panel->weaponScroller.Get();
        EUIScroller* items = panel->itemScroller.Get();
        // A strip measures its window and records where its tiles start when it is filled, which
        // needs its object laid out: both are shown for the fill, then the selected slot's stays.
        for (EUIScroller* strip : {weapons, items})
            if (strip != nullptr) strip->Active(true);
        engine::Canvas::ForceUpdateCanvases();
        if (weapons != nullptr) weapons->PushOwnedItemsIntoCateGory(E_ShopCategory::Weapons);
        if (items != nullptr) items->PushOwnedItemsIntoCateGory(E_ShopCategory::Items);
        const EquipSlot* selected = panel->currentSlots.Get();
        // With no slot selected this is false, so the weapon strip is the one left visible.
        const bool itemSlot = selected != nullptr && selected->SlotType == EquipContent::SlotType::ITEM;
        if (weapons != nullptr) weapons->Active(!itemSlot);
        if (items != nullptr) items->Active(itemSlot);
        panel->Init();
    }
    // Set last, so that an OnEnable arriving before the strips are filled returns early.
    m_Started = true;
}

void Equip::OnEnable() {
    if (!m_Started) return;  // the first start fills and refreshes
    game::EquipContent* panel = EquipContent.Get();
    if (panel == nullptr) return;
    for (EUIScroller* strip : {panel->weaponScroller.Get(), panel->itemScroller.Get()}) {
        if (strip == nullptr) continue;
        // The rebuild comes first, as it decides which tiles exist. UpdateItems then refreshes
        // them even when the number owned is unchanged, for example when only an item's count
        // fell, and deselects them so that the panel is told again.
        strip->UpdateNewOwnedItems();
        strip->UpdateItems();
    }
    panel->Init();
}

void Equip::Show() {
    screenName = std::string(kScreenName);
    UIScreen::Show();
}

void Equip::Close() {
    UIScreen::Close();
    SaveShopPlayerRecord();
}

}  // namespace game

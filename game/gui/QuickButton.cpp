/*
 * Two button clicks are routed to static handlers that look up their target at click time, so the
 * listeners hold no pointer to this component and a missing root or screen makes the click do
 * nothing.
 */
#include "game/gui/QuickButton.h"

#include "engine/ui/Button.h"
#include "game/city/CityManager.h"
#include "game/gui/EUIManager.h"
#include "game/gui/UIScreen.h"

namespace game {
namespace {

const auto s_type = ComponentType<QuickButton>("QuickButton")
                        .Field("ShopButton", &QuickButton::ShopButton)
                        .Field("EquipButton", &QuickButton::EquipButton);

}  // namespace

void QuickButton::Awake() {
    if (engine::Button* shop = ShopButton.Get()) shop->onClick.AddListener(&QuickButton::ShowShop);
    if (engine::Button* equip = EquipButton.Get()) equip->onClick.AddListener(&QuickButton::ShowEquip);
}

void QuickButton::ShowShop() {
    if (EUIManager* root = EUIManager::Instance())
        if (UIScreen* screen = root->shop.Get()) screen->Show();
}

void QuickButton::ShowEquip() {
    // On the map the city opens it, locking the map's input first.
    if (CityManager* city = CityManager::Instance()) {
        // The city takes over the whole request; returning here keeps the loadout screen from
        // being shown a second time through the root.
        city->EquipActivated();
        return;
    }
    if (EUIManager* root = EUIManager::Instance())
        if (UIScreen* screen = root->equip.Get()) screen->Show();
}

}  // namespace game

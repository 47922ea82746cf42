/*
 * Ties the bottom bar's buttons to operations of the loaded city and hides those that would open
 * nothing. Awake publishes the bar through s_Instance and adds the click listeners; Start then
 * reads the engine-UI root to decide which buttons stay visible; OnDestroy withdraws the instance.
 * The handlers look the city up at the click, so they hold no pointer to it between clicks.
 */
#include "game/city/MainBottom.h"

#include "engine/ui/Button.h"
#include "game/city/CityManager.h"
#include "game/city/EUICasino.h"
#include "game/city/StatusBar.h"
#include "game/gui/EUIManager.h"
#include "game/gui/UIScreen.h"

namespace game {
namespace {

const auto s_type = ComponentType<MainBottom>("MainBottom")
                        .Field("settingsBtn", &MainBottom::settingsBtn)
                        .Field("casinoBtn", &MainBottom::casinoBtn)
                        .Field("shopBtn", &MainBottom::shopBtn)
                        .Field("equipBtn", &MainBottom::equipBtn)
                        .Method("Show", &MainBottom::Show)
                        .Method("OnSettings", &MainBottom::OnSettings)
                        .Method("OnCasinoBtn", &MainBottom::OnCasinoBtn)
                        .Method("OnShopBtn", &MainBottom::OnShopBtn)
                        .Method("OnEquipBtn", &MainBottom::OnEquipBtn);

// The listener captures a Ref and a member pointer and resolves the bar at the click, so a click
// after the bar is destroyed does nothing. An unset button is skipped.
void Bind(const Ref<engine::Button>& button, const Ref<MainBottom>& bar, void (MainBottom::*handler)()) {
    if (engine::Button* b = button.Get())
        b->onClick.AddListener([bar, handler] {
            if (MainBottom* live = bar.Get()) (live->*handler)();
        });
}

void ShowButton(const Ref<engine::Button>& button, bool show) {
    if (engine::Button* b = button.Get()) b->Owner().SetActive(show);
}

}  // namespace

MainBottom* MainBottom::Instance() { return s_Instance.Get(); }

void MainBottom::Awake() {
    s_Instance = this;
    const Ref<MainBottom> self(this);
    Bind(settingsBtn, self, &MainBottom::OnSettings);
    Bind(casinoBtn, self, &MainBottom::OnCasinoBtn);
    Bind(shopBtn, self, &MainBottom::OnShopBtn);
    Bind(equipBtn, self, &MainBottom::OnEquipBtn);
}

void MainBottom::Start() {
    // A missing root hides all four buttons, since each test below needs the root first.
    const EUIManager* root = EUIManager::Instance();
    ShowButton(settingsBtn, root != nullptr && root->mainOption);
    ShowButton(casinoBtn, root != nullptr && root->casino);
    ShowButton(shopBtn, root != nullptr && root->shop);
    ShowButton(equipBtn, root != nullptr && root->equip);
}

void MainBottom::OnDestroy() {
    // A bar that awoke later may already have taken s_Instance; this test keeps the older bar's
    // destruction from clearing the newer one.
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

void MainBottom::Show(bool show) { Owner().SetActive(show); }

void MainBottom::OnSettings() {
    // The suspension comes before the options open; the options call is made even when no city is
    // loaded.
    if (CityManager* city = CityManager::Instance()) city->OnCityMapSuspend();
    StatusBar::StatusBarOptionsPressed();
}

void MainBottom::OnCasinoBtn() {
    if (CityManager* city = CityManager::Instance()) city->CasinoActivated();
}

void MainBottom::OnShopBtn() {
    if (CityManager* city = CityManager::Instance()) city->ShopActivated();
}

void MainBottom::OnEquipBtn() {
    if (CityManager* city = CityManager::Instance()) city->EquipActivated();
}

}  // namespace game

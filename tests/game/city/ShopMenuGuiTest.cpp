// The shop screen of the own-GUI menu host over the shipped city scene's own GUI, headless: the
// host opens "Shop" on the weapons with the guns tab active; the tabs switch categories and each
// category keeps its last selection, also across a close and reopen; the information panel offers
// what the shop service says of the article (upgrade or buy, with their labels and the cost); a
// purchase is confirmed in the buy popup and carried out (paid, added, equipped, saved) only on
// its success; back saves and closes, equip leads to the loadout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CityFixture.h"
#include "engine/data/SceneLoader.h"
#include "engine/prefs/Preferences.h"
#include "game/core/GameSaveLoadUtl.h"
#include "game/gui/GUIBase_Button.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_TextArea.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/GuiShopBuyPopup.h"
#include "game/gui/GuiShopMenu.h"
#include "game/gui/TextDatabase.h"
#include "game/hud/GuiMainMenu.h"
#include "game/playerdata/ShopDataBridge.h"

namespace {

using game::E_ItemID;
using game::E_ShopCategory;
using game::E_WeaponID;
using game::GuiItemInfoPanel;
using game::GuiShop;
using game::ShopItemId;

constexpr int kSettleFrames = 20;
const std::string kRecordKey(game::GameSaveLoadUtl::PLAYER_DATA_KEY_ID);

ShopItemId Weapon(E_WeaponID id) {
    return {static_cast<int>(id), GuiShop::E_ItemType::Weapon};
}
ShopItemId Item(E_ItemID id) {
    return {static_cast<int>(id), GuiShop::E_ItemType::Item};
}

class ShopMenuGuiTest : public test::CityTest {
protected:
    ShopMenuGuiTest() { game::ShopDataBridge::DestroyInstance(); }
    ~ShopMenuGuiTest() override {
        game::GuiMainMenu::m_OnCityMapSuspend = nullptr;
        game::GuiMainMenu::m_OnCityMapResume = nullptr;
        game::ShopDataBridge::DestroyInstance();
    }

    // The city with its own-GUI menu host; `prepare` changes the record before the shop opens.
    template <class Prepare>
    game::GuiShopMenu& OpenShop(Prepare prepare) {
        MakeGame(1, 0);
        engine::Preferences::SetInt("intro_video", 1);
        EXPECT_TRUE(engine::SceneLoader::LoadSceneNow("City")) << log.Text();
        StepFrames(kSettleFrames);
        host = &engine::SceneObject::Create("MainMenu").AddComponent<game::GuiMainMenu>();
        StepFrames(3);
        record = &game::Game::Instance()->PlayerPersistentInfo();
        prepare(*record);
        host->ShowScreen("Shop", false);
        StepFrames(3);
        game::GuiShopMenu* screen = game::GuiShopMenu::Instance();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    game::GuiShopMenu& OpenShop() {
        return OpenShop([](game::PlayerPersistantInfo&) {});
    }
    void Select(game::GuiShopMenu& shop, const ShopItemId& id) {
        shop.SelectionPanel()->SelectItem(id);
        StepFrames(2);
    }
    void TouchTab(game::GuiShopMenu& shop, E_ShopCategory cat) {
        game::GUIBase_Button* tab = shop.CategoryTabs().TabButton(cat);
        ASSERT_NE(tab, nullptr);
        shop.CategoryTabs().OnCategoryTouch(tab->Widget());
        StepFrames(2);
    }
    static game::GUIBase_Widget* PanelWidget(game::GuiShopMenu& shop, const std::string& name) {
        return shop.SelectionPanel()->InfoPanel().Widget(name);
    }
    static bool Shown(const game::GUIBase_Widget* w) { return w != nullptr && w->IsVisible(); }
    static std::string TextIn(const game::GUIBase_Widget* w) {
        if (w == nullptr) return "<no widget>";
        if (const auto* label = w->Owner().GetComponent<game::GUIBase_Label>()) return label->GetText();
        if (const auto* area = w->Owner().GetComponent<game::GUIBase_TextArea>())
            return area->m_Text.empty() ? Text(area->m_TextID) : area->m_Text;
        return "<no text>";
    }
    static std::string Text(int id) { return game::TextDatabase::GetInstance()->Item(id); }
    // Errors besides the host's two stock popups, whose pivots the city's own GUI does not carry.
    int OwnErrors() const {
        return log.ErrorCount() - log.Count(engine::LogLevel::Error, "Can't find PIVOT 'ExitConfirm'") -
               log.Count(engine::LogLevel::Error, "Can't find PIVOT 'OkDialog'");
    }

    game::GuiMainMenu* host = nullptr;
    game::PlayerPersistantInfo* record = nullptr;
};

TEST_F(ShopMenuGuiTest, TheTabsSwitchCategoriesAndTheShopReopensWhereItWasLeft) {
    game::GuiShopMenu& shop = OpenShop();
    ASSERT_TRUE(shop.isInitialized()) << log.Text();
    EXPECT_TRUE(host->IsScreenActive("Shop"));
    EXPECT_TRUE(shop.IsShown);
    game::ShopDataBridge& service = game::ShopDataBridge::Instance();
    struct Tab {
        E_ShopCategory cat;
        std::vector<ShopItemId> ids;
    };
    const std::vector<Tab> tabs = {{E_ShopCategory::Weapons, service.GetWeapons()},
                                   {E_ShopCategory::Items, service.GetItems()},
                                   {E_ShopCategory::Upgrade, service.GetUpgrades()}};
    // Each tab fills the strip with its category (at most 40 tiles) and is the one disabled tab.
    for (const Tab& t : tabs) {
        SCOPED_TRACE(static_cast<int>(t.cat));
        TouchTab(shop, t.cat);
        EXPECT_EQ(shop.CurrentCategory(), t.cat);
        EXPECT_EQ(shop.SelectionPanel()->Scroller().Tiles().size(), std::min<size_t>(t.ids.size(), 40));
        for (const Tab& other : tabs)
            EXPECT_EQ(shop.CategoryTabs().TabButton(other.cat)->IsDisabled(), other.cat == t.cat);
    }
    // A weapon chosen, then the items and back: the weapon is selected again.
    TouchTab(shop, E_ShopCategory::Weapons);
    const ShopItemId colt = Weapon(E_WeaponID::Colt1911);
    Select(shop, colt);
    TouchTab(shop, E_ShopCategory::Items);
    Select(shop, Item(E_ItemID::MedKit));
    TouchTab(shop, E_ShopCategory::Weapons);
    EXPECT_EQ(shop.SelectionPanel()->GetSelectedItem(), colt);
    // Closed on the items and reopened: the items with the medkit.
    TouchTab(shop, E_ShopCategory::Items);
    EXPECT_EQ(shop.SelectionPanel()->GetSelectedItem(), Item(E_ItemID::MedKit));
    shop.OnButtonBack();
    StepFrames(2);
    EXPECT_FALSE(shop.IsShown);
    EXPECT_EQ(host->screenStackDepth(), 0);
    host->ShowScreen("Shop", false);
    StepFrames(3);
    EXPECT_EQ(shop.CurrentCategory(), E_ShopCategory::Items);
    EXPECT_EQ(shop.SelectionPanel()->GetSelectedItem(), Item(E_ItemID::MedKit));
    EXPECT_EQ(OwnErrors(), 0) << log.Text();
}

TEST_F(ShopMenuGuiTest, ThePanelOffersWhatTheServiceSaysOfTheArticle) {
    game::GuiShopMenu& shop = OpenShop([](game::PlayerPersistantInfo& r) {
        r.InventoryAddWeapon(E_WeaponID::Colt1911, game::E_UpgradeLevel::Mk1);
    });
    ASSERT_TRUE(shop.isInitialized()) << log.Text();
    game::ShopDataBridge& service = game::ShopDataBridge::Instance();
    GuiItemInfoPanel& panel = shop.SelectionPanel()->InfoPanel();
    // A locked weapon and an item of unlimited use, found in the shipped tables.
    ShopItemId locked = ShopItemId::EmptyId();
    for (const ShopItemId& id : service.GetWeapons())
        if (service.GetItemInfo(id).Locked) {
            locked = id;
            break;
        }
    ASSERT_FALSE(locked.IsEmpty()) << "a weapon above rank 1";
    const game::ShopItemInfo colt = service.GetItemInfo(Weapon(E_WeaponID::Colt1911));
    ASSERT_TRUE(colt.Owned);
    ASSERT_GT(colt.MaxUpgrade, 0);

    struct Case {
        const char* what;
        E_ShopCategory cat;
        ShopItemId id;
        bool upgradeShown, upgradeEnabled;
        int upgradeLabel;  // 0: not looked at
        bool buyShown, buyEnabled;
        int buyLabel;
        bool costShown;
        std::string cost;
    };
    const game::ShopItemInfo lockedInfo = service.GetItemInfo(locked);
    const game::ShopItemInfo medkit = service.GetItemInfo(Item(E_ItemID::MedKit));
    for (const Case& c : {
             Case{"an owned weapon below its top level", E_ShopCategory::Weapons, Weapon(E_WeaponID::Colt1911), true,
                  true, GuiItemInfoPanel::TextID_Upgrade, false, false, 0, true, std::to_string(colt.UpgradeCost)},
             Case{"a locked weapon", E_ShopCategory::Weapons, locked, false, false, 0, true, false,
                  GuiItemInfoPanel::TextID_BuyLocked, lockedInfo.Cost > 0, std::to_string(lockedInfo.Cost)},
             Case{"an item that may be bought again", E_ShopCategory::Items, Item(E_ItemID::MedKit), false, false, 0,
                  true, !medkit.Locked, medkit.Locked ? GuiItemInfoPanel::TextID_BuyLocked : GuiItemInfoPanel::TextID_Buy,
                  medkit.Cost > 0, std::to_string(medkit.Cost)},
         }) {
        SCOPED_TRACE(c.what);
        TouchTab(shop, c.cat);
        Select(shop, c.id);
        ASSERT_EQ(shop.SelectionPanel()->GetSelectedItem(), c.id);
        EXPECT_EQ(Shown(panel.UpgradeButton()->Widget()), c.upgradeShown);
        if (c.upgradeShown) {
            EXPECT_EQ(!panel.UpgradeButton()->IsDisabled(), c.upgradeEnabled);
            EXPECT_EQ(TextIn(PanelWidget(shop, "UpgradeBtn_Label")), Text(c.upgradeLabel));
        }
        EXPECT_EQ(Shown(panel.BuyButton()->Widget()), c.buyShown);
        if (c.buyShown) {
            EXPECT_EQ(!panel.BuyButton()->IsDisabled(), c.buyEnabled);
            EXPECT_EQ(TextIn(PanelWidget(shop, "Buy_Button_Label")), Text(c.buyLabel));
        }
        EXPECT_EQ(Shown(PanelWidget(shop, "Cost_Sprite")), c.costShown);
        if (c.costShown) {
            EXPECT_EQ(TextIn(PanelWidget(shop, "Cost_Label")), c.cost);
        }
        EXPECT_TRUE(Shown(panel.EquipButton()->Widget()));
        EXPECT_FALSE(Shown(panel.FreeGoldButton()->Widget()));
    }
    // The locked weapon names its rank.
    TouchTab(shop, E_ShopCategory::Weapons);
    Select(shop, locked);
    EXPECT_TRUE(Shown(PanelWidget(shop, "LockedSprite")));
    EXPECT_EQ(TextIn(PanelWidget(shop, "Required_Label")), std::to_string(lockedInfo.RequiredLevel));
    // At the top level the upgrade button is disabled and relabelled, and no cost shows.
    record->InventoryRemoveWeapon(E_WeaponID::Colt1911);
    record->InventoryAddWeapon(E_WeaponID::Colt1911, static_cast<game::E_UpgradeLevel>(colt.MaxUpgrade));
    Select(shop, Weapon(E_WeaponID::Colt1911));
    shop.SelectionPanel()->UpdateItemsViews();
    StepFrames(2);
    EXPECT_TRUE(Shown(panel.UpgradeButton()->Widget()));
    EXPECT_TRUE(panel.UpgradeButton()->IsDisabled());
    EXPECT_EQ(TextIn(PanelWidget(shop, "UpgradeBtn_Label")), Text(GuiItemInfoPanel::TextID_UpgradeMax));
    EXPECT_FALSE(Shown(PanelWidget(shop, "Cost_Sprite")));
    // Nothing selected: the empty texts, neither buy nor upgrade.
    panel.Show(ShopItemId::EmptyId(), {});
    StepFrames(2);
    EXPECT_EQ(TextIn(PanelWidget(shop, "Name_Label")), Text(GuiItemInfoPanel::TextID_EmptyName));
    EXPECT_EQ(TextIn(PanelWidget(shop, "ItemDesc_Label")), Text(GuiItemInfoPanel::TextID_EmptyDescription));
    EXPECT_TRUE(Shown(PanelWidget(shop, "ItemDesc_Label")));
    EXPECT_FALSE(Shown(panel.BuyButton()->Widget()));
    EXPECT_FALSE(Shown(panel.UpgradeButton()->Widget()));
    EXPECT_EQ(OwnErrors(), 0) << log.Text();
}

TEST_F(ShopMenuGuiTest, APurchaseHappensOnlyWhenTheBuyPopupSucceeds) {
    game::GuiShopMenu& shop = OpenShop();
    ASSERT_TRUE(shop.isInitialized()) << log.Text();
    game::ShopDataBridge& service = game::ShopDataBridge::Instance();
    // The first item the rank-1 record may buy again and again.
    ShopItemId medkit = ShopItemId::EmptyId();
    for (const ShopItemId& id : service.GetItems()) {
        const game::ShopItemInfo info = service.GetItemInfo(id);
        if (!info.Locked && !info.InfiniteUse && info.Cost > 0) {
            medkit = id;
            break;
        }
    }
    ASSERT_FALSE(medkit.IsEmpty());
    const game::ShopItemInfo before = service.GetItemInfo(medkit);
    ASSERT_GT(before.Cost, 0);
    // Exactly the price in hand.
    const auto pay = [&](int amount) {
        record->PlayerData.Params.Money = before.GoldCurrency ? record->money() : amount;
        record->PlayerData.Params.Gold = before.GoldCurrency ? amount : record->gold();
    };
    pay(before.Cost);
    TouchTab(shop, E_ShopCategory::Items);
    Select(shop, medkit);

    // Back on the popup: nothing bought.
    shop.OnBuyButton();
    StepFrames(2);
    game::GuiShopBuyPopup* popup = game::GuiShopBuyPopup::Instance();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(host->IsScreenActive("ShopBuyPopup")) << log.Text();
    EXPECT_EQ(popup->CaptionLabel()->GetText(), Text(2030025) + " " + Text(before.NameTextId));
    EXPECT_EQ(popup->Cost()->FundsLabel()->GetText(), std::to_string(before.Cost));
    popup->OnCloseButton();
    StepFrames(2);
    EXPECT_TRUE(host->IsScreenActive("Shop"));
    EXPECT_EQ(service.GetItemInfo(medkit).OwnedCount, before.OwnedCount);
    EXPECT_EQ(before.GoldCurrency ? record->gold() : record->money(), before.Cost);

    // Accept with the price in hand: paid, added, saved; the panel shows the new count at once.
    engine::Preferences::DeleteKey(kRecordKey);
    shop.OnBuyButton();
    StepFrames(2);
    popup->OnAcceptButton();
    StepFrames(2);
    EXPECT_TRUE(host->IsScreenActive("Shop"));
    const game::ShopItemInfo after = service.GetItemInfo(medkit);
    EXPECT_EQ(after.OwnedCount, before.OwnedCount + before.ShopCount);
    EXPECT_EQ(before.GoldCurrency ? record->gold() : record->money(), 0);
    EXPECT_TRUE(engine::Preferences::HasKey(kRecordKey));
    EXPECT_EQ(TextIn(PanelWidget(shop, "OwnedCount_Label")), std::to_string(after.OwnedCount));
    EXPECT_EQ(OwnErrors(), 0) << log.Text();
}

TEST_F(ShopMenuGuiTest, EquipLeadsToTheLoadoutAndBackReturnsToTheShop) {
    game::GuiShopMenu& shop = OpenShop();
    ASSERT_TRUE(shop.isInitialized()) << log.Text();
    shop.OnEquipButton();
    StepFrames(2);
    EXPECT_TRUE(host->IsScreenActive("Equip"));
    EXPECT_FALSE(shop.IsShown);
    host->Back();
    StepFrames(2);
    EXPECT_TRUE(host->IsScreenActive("Shop"));
    EXPECT_TRUE(shop.IsShown);
    EXPECT_EQ(OwnErrors(), 0) << log.Text();
}

}  // namespace

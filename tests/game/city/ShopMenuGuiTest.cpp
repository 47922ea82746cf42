// The shop screen of the own-GUI menu host over the shipped city scene's own GUI, headless: the
// host opens "Shop" on the weapons with the guns tab active; the tabs switch categories and each
// category keeps its last selection, also across a close and reopen; the information panel offers
// what the shop service says of the article (upgrade or buy, with their labels and the cost); a
// purchase is confirmed in the buy popup and carried out (paid, added, equipped, saved) only on
// its success and only when the shop service then carries it out; back saves and closes, equip
// leads to the loadout. The popups: the upgrade confirmation (caption, rank lock), the missing-funds
// popup over a short purchase or upgrade (the packs the player can take, the covering pack
// preselected, Back returning to the purchase with nothing bought), the message box, and no shop
// or popup left reachable once the city is gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "OwnGuiMenuFixture.h"
#include "engine/data/SceneLoader.h"
#include "engine/prefs/Preferences.h"
#include "game/core/GameSaveLoadUtl.h"
#include "game/gui/GUIBase_Button.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_TextArea.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/GuiShopBuyPopup.h"
#include "game/gui/GuiShopMenu.h"
#include "game/gui/GuiShopMessageBox.h"
#include "game/gui/GuiShopNotFundsPopup.h"
#include "game/gui/GuiShopUpgradePopup.h"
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

// Constant pointers to the fixture's helpers, so a test can write Weapon(id) or Item(id). A shop
// id is the enum's number plus its type, which keeps a weapon and an item of the same number
// apart.
constexpr auto* Weapon = &test::ShopWeapon;
constexpr auto* Item = &test::ShopItem;

// A test calls OpenShop before anything else: `host` and `record` are null until OpenOnHost has
// set them. The helpers call the screen's objects directly instead of simulating touches, then
// step frames so that widgets and screens have settled before they are read.
class ShopMenuGuiTest : public test::OwnGuiMenuTest {
protected:
    // The city with its own-GUI menu host showing the shop; `prepare` changes the record before
    // the shop opens.
    template <class Prepare>
    game::GuiShopMenu& OpenShop(Prepare prepare) {
        // OpenOnHost runs `prepare` after the city is loaded but before the screen is shown, so
        // the shop fills itself from the changed record. Changes made later through `record` reach
        // an open shop by another route: a new selection or an explicit refresh.
        OpenOnHost("Shop", prepare);
        game::GuiShopMenu* screen = game::GuiShopMenu::Instance();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    game::GuiShopMenu& OpenShop() {
        return OpenShop([](game::PlayerPersistantInfo&) {});
    }
    // Selects through the panel that owns the strip. It does not switch tabs, so the category
    // holding `id` has to be up already: call TouchTab first, unless the shop has just opened on
    // the weapons and a weapon is wanted.
    void Select(game::GuiShopMenu& shop, const ShopItemId& id) {
        shop.SelectionPanel()->SelectItem(id);
        StepFrames(2);
    }
    // The tabs' handler is told which tab was touched by its widget, so the button is looked up by
    // category and its own widget handed over. A failed ASSERT here returns from this helper
    // alone; the test itself goes on with the failure recorded.
    void TouchTab(game::GuiShopMenu& shop, E_ShopCategory cat) {
        game::GUIBase_Button* tab = shop.CategoryTabs().TabButton(cat);
        ASSERT_NE(tab, nullptr);
        shop.CategoryTabs().OnCategoryTouch(tab->Widget());
        StepFrames(2);
    }
    // The result may go straight into Shown or TextIn, which both accept null: Shown answers false
    // and TextIn answers "<no widget>".
    static game::GUIBase_Widget* PanelWidget(game::GuiShopMenu& shop, const std::string& name) {
        return shop.SelectionPanel()->InfoPanel().Widget(name);
    }
    // Reads a widget's text whichever component carries it, trying the label before the text area.
    // The bracketed results stand for a missing widget or a widget without text, so a failed
    // comparison says which of the two it was.
    static std::string TextIn(const game::GUIBase_Widget* w) {
        if (w == nullptr) return "<no widget>";
        if (const auto* label = w->Owner().GetComponent<game::GUIBase_Label>()) return label->GetText();
        // A text area holds either a literal text or an id into the text database, and the literal
        // wins. With m_Text empty and m_TextID 2030027, for example, the result is Text(2030027).
        if (const auto* area = w->Owner().GetComponent<game::GUIBase_TextArea>())
            return area->m_Text.empty() ? Text(area->m_TextID) : area->m_Text;
        return "<no text>";
    }
};

// Gives the weapons and the items a different selection each, then checks that both survive a tab
// switch and that the category and its selection survive closing the screen. Leaving on the items
// matters: the shop first opens on the weapons, so a reopening that forgot its place would show.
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
    // The expected ids come from the service itself, so the test follows the shipped tables
    // instead of repeating their contents.
    const std::vector<Tab> tabs = {{E_ShopCategory::Weapons, service.GetWeapons()},
                                   {E_ShopCategory::Items, service.GetItems()},
                                   {E_ShopCategory::Upgrade, service.GetUpgrades()}};
    // Each tab fills the strip with its category (at most 40 tiles) and is the one disabled tab.
    for (const Tab& t : tabs) {
        SCOPED_TRACE(static_cast<int>(t.cat));
        TouchTab(shop, t.cat);
        EXPECT_EQ(shop.CurrentCategory(), t.cat);
        // A category of 55 articles would give 40 tiles, one of 12 gives 12. The explicit size_t
        // is needed because std::min wants both arguments of one type and 40 is an int.
        EXPECT_EQ(shop.SelectionPanel()->Scroller().Tiles().size(), std::min<size_t>(t.ids.size(), 40));
        // The inner loop covers the current tab as well as the others, so it proves both halves:
        // the active tab is disabled and the other two are enabled again.
        for (const Tab& other : tabs)
            EXPECT_EQ(shop.CategoryTabs().TabButton(other.cat)->IsDisabled(), other.cat == t.cat);
    }
    // A weapon chosen, then the items and back: the weapon is selected again.
    TouchTab(shop, E_ShopCategory::Weapons);
    const ShopItemId colt = Weapon(E_WeaponID::Colt1911);
    Select(shop, colt);
    TouchTab(shop, E_ShopCategory::Items);
    // The items now have a selection of their own. Coming back to the weapons must therefore
    // restore the Colt from that category's memory, not from the last article selected anywhere.
    Select(shop, Item(E_ItemID::MedKit));
    TouchTab(shop, E_ShopCategory::Weapons);
    EXPECT_EQ(shop.SelectionPanel()->GetSelectedItem(), colt);
    // Closed on the items and reopened: the items with the medkit.
    TouchTab(shop, E_ShopCategory::Items);
    EXPECT_EQ(shop.SelectionPanel()->GetSelectedItem(), Item(E_ItemID::MedKit));
    shop.OnButtonBack();
    StepFrames(2);
    EXPECT_FALSE(shop.IsShown);
    // Depth 0 shows that the shop was taken off the host's stack, not merely hidden, so the next
    // ShowScreen is a true reopening.
    EXPECT_EQ(host->screenStackDepth(), 0);
    // The reopened shop is read through the same `shop` reference: closing hides the screen object
    // and leaves it in the scene.
    host->ShowScreen("Shop", false);
    StepFrames(3);
    EXPECT_EQ(shop.CurrentCategory(), E_ShopCategory::Items);
    EXPECT_EQ(shop.SelectionPanel()->GetSelectedItem(), Item(E_ItemID::MedKit));
    EXPECT_EQ(OwnErrors(), 0) << log.Text();
}

// Takes the panel through one article of each kind and compares buttons, labels and cost with what
// the service reports. It then changes the Colt to its top level and finally shows the panel with
// no article at all.
TEST_F(ShopMenuGuiTest, ThePanelOffersWhatTheServiceSaysOfTheArticle) {
    game::GuiShopMenu& shop = OpenShop([](game::PlayerPersistantInfo& r) {
        // Owning the Colt at the lowest level makes it the article that can be upgraded but not
        // bought. The asserts on Owned and MaxUpgrade below confirm that this setup holds before
        // it is relied on.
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
    // Without upgrade levels the first case could not offer an upgrade, and the step to the top
    // level further down would have nothing to reach.
    ASSERT_GT(colt.MaxUpgrade, 0);

    // What one article should look like in the panel. The shown flags decide how much is compared:
    // a button's enabled state and label count only when the button is expected on view, and the
    // cost text only when costShown is true, so the other values in such a case are fillers.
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
    // An item of unlimited use, owned.
    ShopItemId unlimited = ShopItemId::EmptyId();
    for (const ShopItemId& id : service.GetItems()) {
        const game::ShopItemInfo info = service.GetItemInfo(id);
        if (info.InfiniteUse) {
            unlimited = id;
            break;
        }
    }
    ASSERT_FALSE(unlimited.IsEmpty()) << "an item of unlimited use";
    // One piece is enough to make it owned. The record is changed with the shop already open; the
    // service reports the new state at once, as the assert on Owned confirms, and the panel meets
    // it when the case selects the article.
    record->InventoryAddItem(static_cast<E_ItemID>(unlimited.Id()), 1);
    const game::ShopItemInfo unlimitedInfo = service.GetItemInfo(unlimited);
    ASSERT_TRUE(unlimitedInfo.Owned);
    // The owned weapon is expected to show its upgrade price, the other cases their purchase
    // price. A price of 0 means that no cost is shown. The medkit's button and label follow its
    // Locked flag, so the case holds whether or not the tables lock it at this rank.
    for (const Case& c : {
             Case{"an owned weapon below its top level", E_ShopCategory::Weapons, Weapon(E_WeaponID::Colt1911), true,
                  true, GuiItemInfoPanel::TextID_Upgrade, false, false, 0, true, std::to_string(colt.UpgradeCost)},
             Case{"a locked weapon", E_ShopCategory::Weapons, locked, false, false, 0, true, false,
                  GuiItemInfoPanel::TextID_BuyLocked, lockedInfo.Cost > 0, std::to_string(lockedInfo.Cost)},
             Case{"an item that may be bought again", E_ShopCategory::Items, Item(E_ItemID::MedKit), false, false, 0,
                  true, !medkit.Locked, medkit.Locked ? GuiItemInfoPanel::TextID_BuyLocked : GuiItemInfoPanel::TextID_Buy,
                  medkit.Cost > 0, std::to_string(medkit.Cost)},
             Case{"an owned item of unlimited use", E_ShopCategory::Items, unlimited, false, false, 0, true, false,
                  GuiItemInfoPanel::TextID_BuyOwned, unlimitedInfo.Cost > 0, std::to_string(unlimitedInfo.Cost)},
         }) {
        SCOPED_TRACE(c.what);
        TouchTab(shop, c.cat);
        Select(shop, c.id);
        // Fatal on purpose: if another article were selected, the panel checks that follow would
        // compare the wrong one and report misleading differences.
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
        // These two do not depend on the article: equip is on view and free gold is hidden in each
        // of the four cases.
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
    // The level is changed by taking the weapon out and adding it again at the new one. MaxUpgrade
    // is a plain number cast to the level enum, so a weapon with a top level of 3 is added at enum
    // value 3.
    record->InventoryAddWeapon(E_WeaponID::Colt1911, static_cast<game::E_UpgradeLevel>(colt.MaxUpgrade));
    Select(shop, Weapon(E_WeaponID::Colt1911));
    // The record was changed directly and not by a purchase, so the shop is told to read its
    // articles again; selecting the Colt alone is not relied on for that.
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

// Runs the same purchase twice, first closed and then accepted, with exactly the price in hand.
// The first run must leave count and balance alone; the second must empty the balance, add the
// goods and write the record.
TEST_F(ShopMenuGuiTest, APurchaseHappensOnlyWhenTheBuyPopupSucceeds) {
    game::GuiShopMenu& shop = OpenShop();
    ASSERT_TRUE(shop.isInitialized()) << log.Text();
    game::ShopDataBridge& service = game::ShopDataBridge::Instance();
    // The first item the rank-1 record may buy again and again.
    ShopItemId medkit = ShopItemId::EmptyId();
    for (const ShopItemId& id : service.GetItems()) {
        const game::ShopItemInfo info = service.GetItemInfo(id);
        // Each condition serves a later check: unlocked so that the purchase is allowed, not of
        // unlimited use so that the owned count can grow, priced so that the payment can be seen.
        // The variable's name is loose: it holds whichever item passes first, not necessarily
        // E_ItemID::MedKit.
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
        // Sets the currency the article is priced in and writes the other one back unchanged. For
        // an article at 50 gold, pay(50) sets Gold to 50 and leaves Money as it was.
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
    // The caption is a fixed text, a space and the article's name. Both parts come from the text
    // database, so the expectation does not depend on their wording.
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
    // One purchase adds ShopCount pieces, not one: with 2 owned and a ShopCount of 3 the new count
    // is 5.
    EXPECT_EQ(after.OwnedCount, before.OwnedCount + before.ShopCount);
    EXPECT_EQ(before.GoldCurrency ? record->gold() : record->money(), 0);
    EXPECT_TRUE(engine::Preferences::HasKey(kRecordKey));
    // Nothing is selected again before this read, so the new count must have reached the panel
    // through the purchase itself.
    EXPECT_EQ(TextIn(PanelWidget(shop, "OwnedCount_Label")), std::to_string(after.OwnedCount));
    EXPECT_EQ(OwnErrors(), 0) << log.Text();
}

// Checks that the loadout covers the shop without dropping it from the host: a single Back on the
// host must show the same shop again.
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

// ----- The popups -------------------------------------------------------------------------------

// The first item the rank-1 record may buy again and again, with a price.
ShopItemId BuyableItem() {
    game::ShopDataBridge& service = game::ShopDataBridge::Instance();
    for (const ShopItemId& id : service.GetItems()) {
        const game::ShopItemInfo info = service.GetItemInfo(id);
        if (!info.Locked && !info.InfiniteUse && info.Cost > 0) return id;
    }
    // The empty id means that no item in the tables qualifies, which a caller can test with
    // IsEmpty.
    return ShopItemId::EmptyId();
}

// The balance in one currency.
void SetFunds(game::PlayerPersistantInfo& r, bool gold, int amount) {
    (gold ? r.PlayerData.Params.Gold : r.PlayerData.Params.Money) = amount;
}
// Takes the same flag as SetFunds, so a test can pass an article's GoldCurrency to both and set
// and read the one balance that its price is charged to.
int Funds(const game::PlayerPersistantInfo& r, bool gold) {
    return gold ? r.gold() : r.money();
}
// The strip's first tile is on view.
bool TileShown(const game::GuiShopItemScroller& strip) {
    // The first tile stands for the whole strip. An empty strip, or a first tile without a widget,
    // counts as not on view.
    return !strip.Tiles().empty() && strip.Tiles().front()->Widget() != nullptr &&
           strip.Tiles().front()->Widget()->IsVisible();
}

// Follows one purchase through three stages: refused for want of funds, backed out of, then
// accepted once the funds are there. It checks at each stage which screen is on top and whether
// the record was changed or saved.
TEST_F(ShopMenuGuiTest, AShortPurchaseLandsInTheMissingFundsPopupAndBackBuysNothing) {
    game::GuiShopMenu& shop = OpenShop();
    ASSERT_TRUE(shop.isInitialized()) << log.Text();
    game::ShopDataBridge& service = game::ShopDataBridge::Instance();
    const ShopItemId item = BuyableItem();
    ASSERT_FALSE(item.IsEmpty());
    const game::ShopItemInfo before = service.GetItemInfo(item);
    // One short of the price is the tightest refusal: for a price of 50 the balance is 49. The
    // other currency is left alone, so the refusal has to come from the article's own currency.
    SetFunds(*record, before.GoldCurrency, before.Cost - 1);
    TouchTab(shop, E_ShopCategory::Items);
    Select(shop, item);
    engine::Preferences::DeleteKey(kRecordKey);

    // Accept one short of the price: the missing-funds popup over the purchase, which stays open.
    shop.OnBuyButton();
    StepFrames(2);
    game::GuiShopBuyPopup* buy = game::GuiShopBuyPopup::Instance();
    game::GuiShopNotFundsPopup* notFunds = game::GuiShopNotFundsPopup::Instance();
    ASSERT_NE(buy, nullptr);
    ASSERT_NE(notFunds, nullptr);
    buy->OnAcceptButton();
    StepFrames(2);
    ASSERT_TRUE(host->IsScreenActive("NotFundsPopup")) << log.Text();
    // Three screens are stacked: the shop, the buy popup and the missing-funds popup. The popups
    // lie over one another instead of replacing each other, which is why Back can return to the
    // purchase.
    EXPECT_EQ(host->screenStackDepth(), 3);
    EXPECT_TRUE(buy->isVisible());
    EXPECT_EQ(notFunds->DesiredItem, item);
    EXPECT_FALSE(notFunds->IsUpgrade);
    // The preselected pack is the one the service finds for the full price, not for the single
    // unit that is missing.
    EXPECT_EQ(notFunds->FundsScroller()->GetSelectedItem(), service.FindFundsItem(before.Cost, before.GoldCurrency));
    EXPECT_FALSE(notFunds->FundsScroller()->GetSelectedItem().IsEmpty());
    EXPECT_EQ(notFunds->CaptionLabel()->GetText(),
              Text(game::GuiShopNotFundsPopup::TextID_NotEnoughFunds) + " " + Text(before.NameTextId));
    // The shop's strip gives way to the fund strip.
    EXPECT_FALSE(TileShown(shop.SelectionPanel()->Scroller()));
    // The two strips take turns. Both are checked here and again after Back, so a strip left on
    // view or not brought back is noticed.
    EXPECT_TRUE(TileShown(*notFunds->FundsScroller()));

    // Back: the purchase again, nothing bought or saved, the shop's strip back on its article.
    notFunds->OnButtonBack();
    StepFrames(2);
    EXPECT_TRUE(host->IsScreenActive("ShopBuyPopup"));
    EXPECT_TRUE(TileShown(shop.SelectionPanel()->Scroller()));
    EXPECT_FALSE(TileShown(*notFunds->FundsScroller()));
    EXPECT_EQ(shop.SelectionPanel()->GetSelectedItem(), item);
    EXPECT_EQ(service.GetItemInfo(item).OwnedCount, before.OwnedCount);
    // The balance is still one short and the key deleted earlier is still absent, so neither the
    // refused Accept nor the way back paid or saved anything.
    EXPECT_EQ(Funds(*record, before.GoldCurrency), before.Cost - 1);
    EXPECT_FALSE(engine::Preferences::HasKey(kRecordKey));

    // With the funds, Accept on the same popup pays, adds and saves.
    SetFunds(*record, before.GoldCurrency, before.Cost);
    // The buy popup has been open since before the balance changed, so this Accept has to judge
    // the funds anew instead of repeating its earlier answer.
    buy->OnAcceptButton();
    StepFrames(2);
    EXPECT_TRUE(host->IsScreenActive("Shop"));
    EXPECT_EQ(service.GetItemInfo(item).OwnedCount, before.OwnedCount + before.ShopCount);
    EXPECT_EQ(Funds(*record, before.GoldCurrency), 0);
    EXPECT_TRUE(engine::Preferences::HasKey(kRecordKey));
    EXPECT_EQ(OwnErrors(), 0) << log.Text();
}

// Opens the missing-funds popup straight from the host, once with empty pockets and once with
// plenty, and compares its strip with a list worked out from the service's fund packs.
TEST_F(ShopMenuGuiTest, TheMissingFundsPopupListsOnlyThePacksThePlayerCanTake) {
    game::GuiShopMenu& shop = OpenShop();
    ASSERT_TRUE(shop.isInitialized()) << log.Text();
    game::ShopDataBridge& service = game::ShopDataBridge::Instance();
    const ShopItemId item = BuyableItem();
    ASSERT_FALSE(item.IsEmpty());
    TouchTab(shop, E_ShopCategory::Items);
    Select(shop, item);
    game::GuiShopNotFundsPopup* notFunds = game::GuiShopNotFundsPopup::Instance();
    ASSERT_NE(notFunds, nullptr);
    struct Case {
        const char* what;
        int money, gold;
        bool pricedPacks;  // the packs priced in money or gold are listed
    };
    for (const Case& c : {Case{"nothing in hand", 0, 0, false}, Case{"plenty of both", 1'000'000, 10'000, true}}) {
        SCOPED_TRACE(c.what);
        record->PlayerData.Params.Money = c.money;
        record->PlayerData.Params.Gold = c.gold;
        // The purchase path is not used here, so the popup's inputs are set by hand. They have to
        // be in place before ShowPopup, because the popup is opened for this article.
        notFunds->DesiredItem = item;
        notFunds->IsUpgrade = false;
        host->ShowPopup("NotFundsPopup", "", "", nullptr);
        StepFrames(2);
        ASSERT_TRUE(host->IsScreenActive("NotFundsPopup"));
        std::vector<ShopItemId> expected, listed;
        int priced = 0;
        for (const ShopItemId& id : service.GetFunds()) {
            // A pack with a Cost above 0 is paid in money or gold and is expected only when the
            // player can afford it. A pack with a Cost of 0 is expected in both cases.
            const bool hasPrice = service.GetItemInfo(id).Cost > 0;
            priced += hasPrice ? 1 : 0;
            if (!hasPrice || c.pricedPacks) expected.push_back(id);
        }
        // If no pack had such a price, both cases would expect the same list and the comparison
        // would prove nothing about filtering.
        ASSERT_GT(priced, 0) << "the shipped packs include some priced in the game's currencies";
        for (const auto& tile : notFunds->FundsScroller()->Tiles()) listed.push_back(tile->Id());
        // Only the expected list is sorted. The strip's tiles are compared as they stand, so this
        // also checks that the strip is in ascending id order.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(listed, expected);
        notFunds->OnButtonBack();
        StepFrames(2);
    }
    EXPECT_TRUE(host->IsScreenActive("Shop"));
    EXPECT_EQ(OwnErrors(), 0) << log.Text();
}

// Finds two weapons in the shipped tables, one whose next level is open to the player and one
// whose next level needs a higher rank, and opens the upgrade popup for each. Both popups are
// closed without accepting.
TEST_F(ShopMenuGuiTest, TheUpgradePopupNamesTheLevelAndLocksAcceptBelowTheRank) {
    game::GuiShopMenu& shop = OpenShop();
    ASSERT_TRUE(shop.isInitialized()) << log.Text();
    game::ShopDataBridge& service = game::ShopDataBridge::Instance();
    game::GuiShopUpgradePopup* popup = game::GuiShopUpgradePopup::Instance();
    ASSERT_NE(popup, nullptr);
    // Owned weapons at each level below the top: one at level 1 of 3, one whose next level needs a
    // higher rank than the player's.
    ShopItemId levelOneOfThree = ShopItemId::EmptyId(), rankLocked = ShopItemId::EmptyId();
    // The service judges the next level from the level owned, so each weapon is put into the
    // record at one level after another and queried each time. Weapons passed over are left in the
    // record at the last level tried.
    for (const ShopItemId& id : service.GetWeapons()) {
        const auto weapon = static_cast<E_WeaponID>(id.Id());
        const int top = service.GetItemInfo(id).MaxUpgrade;
        for (int level = 0; level < top; ++level) {
            record->InventoryRemoveWeapon(weapon);
            record->InventoryAddWeapon(weapon, static_cast<game::E_UpgradeLevel>(level));
            const game::ShopItemInfo info = service.GetItemInfo(id);
            if (levelOneOfThree.IsEmpty() && level == 1 && top == 3 && !info.Locked) levelOneOfThree = id;
            // The two finds must be different weapons, because a weapon can be held at one level
            // at a time. The break leaves this one at the very level whose successor is locked,
            // which the popup check below needs.
            if (rankLocked.IsEmpty() && id != levelOneOfThree && !info.Locked &&
                info.UpgradeRank > service.PlayerLevel()) {
                rankLocked = id;
                break;
            }
        }
    }
    ASSERT_FALSE(levelOneOfThree.IsEmpty()) << "a weapon of three upgrade levels";
    ASSERT_FALSE(rankLocked.IsEmpty()) << "a weapon whose next level needs a higher rank";
    // The rank-locked weapon stays at the level where its next one is locked; the other at level 1.
    const auto weapon = static_cast<E_WeaponID>(levelOneOfThree.Id());
    // The search went on past level 1 for this weapon and left it at level 2 of 3, so it is put
    // back. Mk2 is level 1, as the check of Upgrade after the loop confirms.
    record->InventoryRemoveWeapon(weapon);
    record->InventoryAddWeapon(weapon, game::E_UpgradeLevel::Mk2);
    struct Case {
        const char* what;
        ShopItemId id;
    };
    for (const Case& c : {Case{"level 1 of 3", levelOneOfThree}, Case{"next level above the rank", rankLocked}}) {
        SCOPED_TRACE(c.what);
        const game::ShopItemInfo info = service.GetItemInfo(c.id);
        TouchTab(shop, E_ShopCategory::Weapons);
        Select(shop, c.id);
        shop.OnUpgradeButton();
        StepFrames(2);
        ASSERT_TRUE(host->IsScreenActive("ShopUpgradePopup")) << log.Text();
        EXPECT_EQ(popup->CaptionLabel()->GetText(),
                  Text(2030026) + " " + std::to_string(info.NextUpgrade) + " " + Text(2030029) + " " +
                      std::to_string(info.MaxUpgrade) + "/ " + Text(info.NameTextId));
        EXPECT_EQ(popup->Cost()->FundsLabel()->GetText(), std::to_string(info.UpgradeCost));
        EXPECT_EQ(popup->StatLabel(2, true)->GetText(), std::to_string(info.WeaponRangeMax));
        // The marks asked for with `true` stand at the level being bought, not the one owned: 2
        // for the weapon at level 1.
        EXPECT_EQ(popup->UpgradeMarks(true)->CurrentLevel(), info.NextUpgrade);
        // Strictly above: a next level that needs exactly the player's rank is open. With the
        // player at level 4, a required rank of 4 offers Accept, while 5 hides the button and
        // shows the lock with the rank.
        const bool locked = info.UpgradeRank > service.PlayerLevel();
        EXPECT_EQ(Shown(popup->AcceptButton()->Widget()), !locked);
        EXPECT_EQ(Shown(popup->LockedSprite()), locked);
        if (locked) {
            EXPECT_EQ(popup->RankLabel()->GetText(), std::to_string(info.UpgradeRank));
        }
        popup->OnCloseButton();
        StepFrames(2);
        EXPECT_TRUE(host->IsScreenActive("Shop"));
    }
    EXPECT_EQ(service.GetItemInfo(levelOneOfThree).Upgrade, 1) << "cancelled: nothing upgraded";
    // The level-1-of-3 caption reads "<Upgrade> 2 <of> 3/ <name>".
    EXPECT_EQ(service.GetItemInfo(levelOneOfThree).NextUpgrade, 2);
    EXPECT_EQ(OwnErrors(), 0) << log.Text();
}

// The upgrade counterpart of the short purchase: the same popup must open, marked as an upgrade
// and preselecting by the upgrade's price and currency, which are separate from those of the
// weapon itself.
TEST_F(ShopMenuGuiTest, AShortUpgradeOpensTheMissingFundsPopupForTheUpgradePrice) {
    const ShopItemId colt = Weapon(E_WeaponID::Colt1911);
    game::GuiShopMenu& shop = OpenShop([](game::PlayerPersistantInfo& r) {
        r.InventoryAddWeapon(E_WeaponID::Colt1911, game::E_UpgradeLevel::Mk1);
    });
    ASSERT_TRUE(shop.isInitialized()) << log.Text();
    game::ShopDataBridge& service = game::ShopDataBridge::Instance();
    const game::ShopItemInfo before = service.GetItemInfo(colt);
    ASSERT_GT(before.UpgradeCost, 0);
    // Accept is hidden while the next level's rank is above the player's, so the experience is
    // raised to the least that gives this rank. That leaves the missing funds as the one obstacle.
    record->PlayerData.Params.Experience =
        game::PlayerPersistantInfo::GetPlayerMinExperienceForRank(before.UpgradeRank);
    ASSERT_EQ(service.PlayerLevel(), before.UpgradeRank);
    SetFunds(*record, before.UpgradeGoldCurrency, before.UpgradeCost - 1);
    Select(shop, colt);
    shop.OnUpgradeButton();
    StepFrames(2);
    game::GuiShopUpgradePopup* popup = game::GuiShopUpgradePopup::Instance();
    popup->OnAcceptButton();
    StepFrames(2);
    ASSERT_TRUE(host->IsScreenActive("NotFundsPopup")) << log.Text();
    game::GuiShopNotFundsPopup* notFunds = game::GuiShopNotFundsPopup::Instance();
    EXPECT_TRUE(notFunds->IsUpgrade);
    EXPECT_EQ(notFunds->FundsScroller()->GetSelectedItem(),
              service.FindFundsItem(before.UpgradeCost, before.UpgradeGoldCurrency));
    // Back uncovers the upgrade popup, which has stayed open underneath. The Accept that follows
    // is given on that same popup after the balance is raised.
    notFunds->OnButtonBack();
    StepFrames(2);
    EXPECT_TRUE(host->IsScreenActive("ShopUpgradePopup"));
    // With exactly the upgrade price: upgraded, paid.
    SetFunds(*record, before.UpgradeGoldCurrency, before.UpgradeCost);
    popup->OnAcceptButton();
    StepFrames(2);
    EXPECT_TRUE(host->IsScreenActive("Shop"));
    EXPECT_EQ(service.GetItemInfo(colt).Upgrade, before.Upgrade + 1);
    EXPECT_EQ(Funds(*record, before.UpgradeGoldCurrency), 0);
    EXPECT_EQ(OwnErrors(), 0) << log.Text();
}

// A Success whose purchase or upgrade the service then refuses (locked, owned, or the funds gone
// since the popup opened) saves nothing and leaves the record as it was.
TEST_F(ShopMenuGuiTest, ASuccessTheServiceRefusesChangesAndSavesNothing) {
    // The Colt is owned from the start so that it can serve both as an owned weapon offered for
    // purchase and as a weapon to upgrade.
    game::GuiShopMenu& shop = OpenShop([](game::PlayerPersistantInfo& r) {
        r.InventoryAddWeapon(E_WeaponID::Colt1911, game::E_UpgradeLevel::Mk1);
    });
    ASSERT_TRUE(shop.isInitialized()) << log.Text();
    game::ShopDataBridge& service = game::ShopDataBridge::Instance();
    ShopItemId locked = ShopItemId::EmptyId();
    for (const ShopItemId& id : service.GetWeapons())
        if (service.GetItemInfo(id).Locked) locked = id;
    ASSERT_FALSE(locked.IsEmpty());
    const ShopItemId item = BuyableItem();
    const ShopItemId colt = Weapon(E_WeaponID::Colt1911);
    struct Case {
        const char* what;
        E_ShopCategory cat;
        ShopItemId id;
        bool upgrade;
    };
    for (const Case& c : {Case{"a locked weapon", E_ShopCategory::Weapons, locked, false},
                          Case{"an owned weapon", E_ShopCategory::Weapons, colt, false},
                          Case{"an item with the funds spent", E_ShopCategory::Items, item, false},
                          Case{"an upgrade with the funds spent", E_ShopCategory::Weapons, colt, true}}) {
        SCOPED_TRACE(c.what);
        // Emptied before the article is selected and `before` is read, so the comparison at the
        // end starts from the state in which the handler runs.
        record->PlayerData.Params.Money = 0;
        record->PlayerData.Params.Gold = 0;
        TouchTab(shop, c.cat);
        Select(shop, c.id);
        const game::ShopItemInfo before = service.GetItemInfo(c.id);
        engine::Preferences::DeleteKey(kRecordKey);
        // Calls the result handler directly with Success, as if a popup had just confirmed, so no
        // popup check stands in front of the service. The handlers act on the article selected in
        // the shop, and the popup argument can be null.
        if (c.upgrade)
            shop.UpgradeResultHandler(nullptr, game::E_PopupResultCode::Success);
        else
            shop.BuyResultHandler(nullptr, game::E_PopupResultCode::Success);
        StepFrames(2);
        // Compares the whole article info, so a change in the owned count or the upgrade level
        // would show as well.
        EXPECT_EQ(service.GetItemInfo(c.id), before);
        EXPECT_EQ(record->money(), 0);
        EXPECT_FALSE(engine::Preferences::HasKey(kRecordKey));
    }
}

TEST_F(ShopMenuGuiTest, TheMessageBoxShowsItsCaptionAndTextAndOkReportsOk) {
    OpenShop();
    // Starts at a value other than the expected one, so Ok at the end proves that the callback
    // ran.
    game::E_PopupResultCode got = game::E_PopupResultCode::Failed;
    host->ShowPopup("ShopMessageBox", "Caption", "Some text",
                    [&got](game::BasePopupScreen*, game::E_PopupResultCode r) { got = r; });
    StepFrames(2);
    ASSERT_TRUE(host->IsScreenActive("ShopMessageBox")) << log.Text();
    // The box is taken from the host as the screen on top, and the cast also confirms that the
    // popup name led to this type.
    auto* box = dynamic_cast<game::GuiShopMessageBox*>(host->activeScreen());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->CaptionLabel()->GetText(), "Caption");
    EXPECT_EQ(box->StatusLabel()->GetText(), "Some text");
    box->OnButtonOK();
    StepFrames(2);
    EXPECT_EQ(got, game::E_PopupResultCode::Ok);
    EXPECT_TRUE(host->IsScreenActive("Shop"));
    // The buy popup's caption types: 0..3 name their texts, another logs and gives 0.
    using BuyType = game::GuiShopBuyPopup::E_BuyType;
    EXPECT_EQ(game::GuiShopBuyPopup::CaptionId(BuyType::AddFunds), 2030027);
    EXPECT_EQ(game::GuiShopBuyPopup::CaptionId(BuyType::ConvertFunds), 2030028);
    // A value outside the four types must give 0 and log one error. That error is deliberate,
    // which is why this test ends without the usual check for no errors.
    EXPECT_EQ(game::GuiShopBuyPopup::CaptionId(static_cast<BuyType>(4)), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Unhandled case: 4"), 1);
    // The caption ids are plain numbers in the code; comparing with the unknown-text marker
    // confirms that the shipped database has an entry for both.
    EXPECT_NE(Text(2030027), std::string(game::TextDatabase::UnknownText));
    EXPECT_NE(Text(2030028), std::string(game::TextDatabase::UnknownText));
}

// The accessors must answer null once the scene that holds the screens is replaced, not hand out a
// pointer to a destroyed object. The asserts before the load show that all four were there, so
// null afterwards means they were cleared.
TEST_F(ShopMenuGuiTest, NoShopOrPopupIsReachableOnceTheCityIsGone) {
    OpenShop();
    ASSERT_NE(game::GuiShopMenu::Instance(), nullptr);
    ASSERT_NE(game::GuiShopBuyPopup::Instance(), nullptr);
    ASSERT_NE(game::GuiShopUpgradePopup::Instance(), nullptr);
    ASSERT_NE(game::GuiShopNotFundsPopup::Instance(), nullptr);
    ASSERT_TRUE(engine::SceneLoader::LoadSceneNow("LoadingCity")) << log.Text();
    StepFrames(2);
    EXPECT_EQ(game::GuiShopMenu::Instance(), nullptr);
    EXPECT_EQ(game::GuiShopBuyPopup::Instance(), nullptr);
    EXPECT_EQ(game::GuiShopUpgradePopup::Instance(), nullptr);
    EXPECT_EQ(game::GuiShopNotFundsPopup::Instance(), nullptr);
}

}  // namespace

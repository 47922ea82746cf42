// The engine-UI shop's panels: which price, marks and buttons a weapon, an item and a character
// upgrade show for each state; the stat bars' fill; the missing-funds notice over the strip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFixture.h"
#include "game/gui/EUIScroller.h"
#include "game/gui/GunsContent.h"
#include "game/gui/ItemsBuyDialog.h"
#include "game/gui/ItemsContent.h"
#include "game/gui/Shop.h"

namespace {

using engine::SceneObject;
using game::GuiShop;
using game::ShopItemId;
using game::ShopItemInfo;

// The fixture builds panels in code: MakeGuns and MakeItems create bare scene objects under a root
// and wire them into the panel's fields. A test then fills a ShopItemInfo by hand, passes it to
// ShowInfo, and reads back which pieces are active and what their texts say. The panel must be
// wired before ShowInfo is called.
class ShopPanelsTest : public test::UiTest {
protected:
    // A child object of `parent` with a component T.
    template <class T>
    static T& Piece(SceneObject& parent, const std::string& name) {
        SceneObject& object = SceneObject::Create(name);
        // The parent is set before the component is added, so T already sits under the panel's
        // root when AddComponent runs.
        object.GetTransform().SetParent(&parent.GetTransform(), false);
        return object.AddComponent<T>();
    }
    // A text inside its own group object (a price group, a rank badge).
    static engine::Text& Grouped(SceneObject& parent, const std::string& name) {
        // For "PriceVal" this makes an object "PriceValGroup" under the parent, with the text
        // "PriceVal" inside it. The group is what a panel switches on and off, and GroupShown
        // reads it back.
        SceneObject& group = SceneObject::Create(name + "Group");
        group.GetTransform().SetParent(&parent.GetTransform(), false);
        return Piece<engine::Text>(group, name);
    }
    // A null component counts as hidden.
    static bool Shown(const engine::Component* c) { return c != nullptr && c->Owner().ActiveSelf(); }
    // Only for a non-null text made by Grouped: for one placed straight under the root this would
    // read the root's own state.
    static bool GroupShown(const engine::Text* t) { return t->GetTransform().Parent()->Owner().ActiveSelf(); }

    // The buttons of a panel, in this order: buy, upgrade, locked, maxed, owned.
    struct Buttons {
        // The cases fill these by position, so a change of order here changes the meaning of each
        // expected row.
        bool buy, upgrade, locked, maxed, owned;
        bool operator==(const Buttons&) const = default;
    };

    // P needs no common base here, only fields of these names. RequestRank and PriceVal must come
    // from Grouped, because the tests look at the state of their parent object.
    template <class P>
    void FillCommon(P& panel, SceneObject& root) {
        panel.ItemName = &Piece<engine::Text>(root, "ItemName");
        panel.OwnedIcon = &Piece<engine::Image>(root, "OwnedIcon");
        panel.RequestFlag = &Piece<engine::Image>(root, "RequestFlag");
        panel.RequestRank = &Grouped(root, "RequestRank");
        panel.PriceVal = &Grouped(root, "PriceVal");
        panel.GoldIcon = &Piece<engine::Image>(root, "GoldIcon");
        panel.MoneyIcon = &Piece<engine::Image>(root, "MoneyIcon");
        panel.BuyBtn = &Piece<engine::Button>(root, "BuyBtn");
        panel.UpgradeBtn = &Piece<engine::Button>(root, "UpgradeBtn");
        panel.LockedBtn = &Piece<engine::Button>(root, "LockedBtn");
        panel.MaxedBtn = &Piece<engine::Button>(root, "MaxedBtn");
    }

    game::GunsContent& MakeGuns() {
        SceneObject& root = SceneObject::Create("GunsContent");
        auto& panel = root.AddComponent<game::GunsContent>();
        FillCommon(panel, root);
        // The order sets the index: the Damage bar is slidercanshu[0], which the fill test relies
        // on.
        for (const char* name : {"Damage", "Accuracy", "Clip", "Range"})
            panel.slidercanshu.emplace_back(&Piece<engine::Slider>(root, std::string(name) + "Bar"));
        return panel;
    }

    template <class P>
    P& MakeItems(const std::string& name) {
        SceneObject& root = SceneObject::Create(name);
        auto& panel = root.AddComponent<P>();
        FillCommon(panel, root);
        panel.OwnedCount = &Piece<engine::Text>(root, "OwnedCount");
        // A plain object without a component, so tests ask it for ActiveSelf directly instead of
        // going through Shown.
        panel.InfiniteUse = &SceneObject::Create("InfiniteUse");
        panel.InfiniteUse->GetTransform().SetParent(&root.GetTransform(), false);
        panel.OwnedBtn = &Piece<engine::Button>(root, "OwnedBtn");
        return panel;
    }

    // The last flag is fixed at false, so weapon rows must expect false there; the items test
    // checks OwnedBtn by itself.
    template <class P>
    static Buttons Shows(const P& p) {
        return {Shown(p.BuyBtn.Get()), Shown(p.UpgradeBtn.Get()), Shown(p.LockedBtn.Get()),
                Shown(p.MaxedBtn.Get()), false};
    }
};

ShopItemInfo Weapon(bool owned, bool locked, int upgrade, int maxUpgrade) {
    ShopItemInfo info;
    info.Owned = owned;
    info.Locked = locked;
    // Set for unlocked weapons too, so the rank badge has to follow Locked and not a level above
    // zero.
    info.RequiredLevel = 4;
    info.Upgrade = upgrade;
    info.MaxUpgrade = maxUpgrade;
    // Capped at the top level: 0 of 3 gives 1, 3 of 3 stays 3, and 0 of 0 stays 0.
    info.NextUpgrade = std::min(upgrade + 1, maxUpgrade);
    info.Cost = 300;
    // It differs from Cost, and only the upgrade is marked as gold here, so both the text and the
    // currency icon tell which of the two prices the panel chose.
    info.UpgradeCost = 45;
    info.UpgradeGoldCurrency = true;
    return info;
}

TEST_F(ShopPanelsTest, AWeaponShowsThePriceAndTheButtonsOfItsState) {
    struct Case {
        const char* what;
        ShopItemInfo info;
        Buttons buttons;  // buy, upgrade, locked, maxed
        bool priceShown;
        std::string price;
        bool gold;
    };
    const Case cases[] = {
        {"unowned", Weapon(false, false, 0, 3), {true, false, false, false, false}, true, "300", false},
        // A locked weapon is not for sale: the lock only.
        {"locked", Weapon(false, true, 0, 3), {false, false, true, false, false}, true, "300", false},
        {"owned at Mk1", Weapon(true, false, 0, 3), {false, true, false, false, false}, true, "45", true},
        {"owned at the top",
         Weapon(true, false, 3, 3),
         {false, false, false, true, false},
         false,
         "45",
         true},
        // A weapon of one level is still for sale, not maxed, until bought.
        {"unowned, one level",
         Weapon(false, false, 0, 0),
         {true, false, false, false, false},
         true,
         "300",
         false},
        {"owned, one level",
         Weapon(true, false, 0, 0),
         {false, false, false, true, false},
         false,
         "45",
         true},
    };
    // One panel serves all rows, so ShowInfo must also undo the row before: after "locked", the
    // next row expects the lock button and the rank badge to be gone.
    game::GunsContent& panel = MakeGuns();
    const ShopItemId id(12, GuiShop::E_ItemType::Weapon);
    for (const Case& c : cases) {
        panel.ShowInfo(id, c.info);
        EXPECT_EQ(Shows(panel), c.buttons) << c.what;
        EXPECT_EQ(GroupShown(panel.PriceVal.Get()), c.priceShown) << c.what;
        // The text is checked even when its group is hidden: at the top level the panel still
        // holds "45".
        EXPECT_EQ(panel.PriceVal->GetText(), c.price) << c.what;
        EXPECT_EQ(Shown(panel.GoldIcon.Get()), c.gold) << c.what;
        // Exactly one currency icon is on in each row, including those whose price group is
        // hidden.
        EXPECT_EQ(Shown(panel.MoneyIcon.Get()), !c.gold) << c.what;
        EXPECT_EQ(GroupShown(panel.RequestRank.Get()), c.info.Locked) << c.what;
        EXPECT_EQ(Shown(panel.OwnedIcon.Get()), c.info.Owned) << c.what;
    }
    EXPECT_EQ(panel.currentShopItemId, id);
}

// The owned button replaces buying once an item of unlimited use or a character upgrade is owned.
// An owned item of limited use can be bought again, and a lock leaves only the locked button.
TEST_F(ShopPanelsTest, ItemsAndUpgradesOfferBuyingOnlyWhatCanBeBoughtAgain) {
    struct Case {
        const char* what;
        bool character;
        bool owned, locked, infinite;
        bool buy, ownedBtn, locked_btn;
    };
    const Case cases[] = {
        {"item", false, false, false, false, true, false, false},
        {"owned item of limited use", false, true, false, false, true, false, false},
        {"owned item of unlimited use", false, true, false, true, false, true, false},
        {"locked item", false, false, true, false, false, false, true},
        {"upgrade", true, false, false, false, true, false, false},
        {"owned upgrade", true, true, false, false, false, true, false},
        {"locked upgrade", true, false, true, false, false, false, true},
    };
    auto& items = MakeItems<game::ItemsContent>("ItemsContent");
    auto& character = MakeItems<game::CharacterContent>("CharacterContent");
    for (const Case& c : cases) {
        ShopItemInfo info;
        info.Owned = c.owned;
        info.Locked = c.locked;
        info.InfiniteUse = c.infinite;
        info.OwnedCount = c.owned ? 3 : 0;
        info.Cost = 120;
        // Both panels are driven through an ItemsContent reference, so CharacterContent has to
        // stay convertible to it.
        game::ItemsContent& panel = c.character ? character : items;
        panel.ShowInfo(ShopItemId(2, c.character ? GuiShop::E_ItemType::Upgrade : GuiShop::E_ItemType::Item),
                       info);
        EXPECT_EQ(Shown(panel.BuyBtn.Get()), c.buy) << c.what;
        EXPECT_EQ(Shown(panel.OwnedBtn.Get()), c.ownedBtn) << c.what;
        EXPECT_EQ(Shown(panel.LockedBtn.Get()), c.locked_btn) << c.what;
        EXPECT_FALSE(Shown(panel.UpgradeBtn.Get())) << c.what;
        EXPECT_FALSE(Shown(panel.MaxedBtn.Get())) << c.what;
        EXPECT_EQ(panel.InfiniteUse->ActiveSelf(), c.infinite && !c.character) << c.what;
        EXPECT_EQ(panel.PriceVal->GetText(), "120") << c.what;
        EXPECT_EQ(panel.OwnedCount->GetText(), c.owned ? "3" : "0") << c.what;
    }
}

// BarFill gives value / next rounded to two decimals, so 1 of 3 is 0.33. A next of 0 gives an
// empty bar whatever the value, as 7 / 0 shows.
TEST_F(ShopPanelsTest, AStatBarFillsToItsShareOfTheNextLevelInOneSecond) {
    struct Case {
        int value, next;
        float fill;
    };
    for (const Case& c : {Case{30, 40, 0.75f}, Case{0, 0, 0.f}, Case{7, 0, 0.f}, Case{40, 40, 1.f},
                          Case{1, 3, 0.33f}, Case{1, 8, 0.12f} /* 0.125: the tie goes to the even digit */})
        EXPECT_FLOAT_EQ(game::GunsContent::BarFill(c.value, c.next), c.fill) << c.value << "/" << c.next;

    game::GunsContent& panel = MakeGuns();
    ShopItemInfo info = Weapon(true, false, 0, 3);
    info.WeaponDamage = 30;
    info.WeaponDamageMax = 40;  // the other three figures are 0 / 0
    panel.ShowInfo(ShopItemId(12, GuiShop::E_ItemType::Weapon), info);
    engine::Slider& damage = *panel.slidercanshu[0];
    StepFrames(30, 1.f / 60.f);  // half a second
    // The target is 30 / 40 = 0.75, so half of the second gives 0.375. One frame moves the bar by
    // 0.0125, and the tolerance leaves room for one frame more or less.
    EXPECT_NEAR(damage.Value(), 0.375f, 0.02f);
    // Now 70 frames, about 1.17 seconds, have passed: the bar must stop on its target and not run
    // past it.
    StepFrames(40, 1.f / 60.f);
    EXPECT_FLOAT_EQ(damage.Value(), 0.75f);
    for (size_t i = 1; i < 4; ++i) EXPECT_FLOAT_EQ(panel.slidercanshu[i]->Value(), 0.f) << i;
}

}  // namespace

// The loadout screen of the own-GUI menu host over the shipped city scene's own GUI, headless:
// the host opens "Equip" on the record's loadout with the closed slots locked; a finger on a slot
// button selects it (a locked one refuses); the slot buttons, the owned strip and its equip button
// equip, move and unequip through the shop service; an item held 0 times leads to the shop; the
// tile strip keeps to its 40 tiles, draws the tile marks of both modes and the upgrade marks; the
// shop and upgrade buttons wait for the first story chapter; a purchase takes the record's free
// slot; the screen's instance goes with its object.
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
#include "game/gui/GUIBase_Sprite.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/GameTexts.h"
#include "game/gui/GuiBaseUtils.h"
#include "game/gui/GuiEquipMenu.h"
#include "game/gui/GuiEquipSelection.h"
#include "game/gui/GuiShopItemScroller.h"
#include "game/gui/GuiShopMenu.h"
#include "game/gui/GuiShopUpgradeSprite.h"
#include "game/hud/GuiMainMenu.h"
#include "game/playerdata/ShopDataBridge.h"

namespace {

using game::E_ItemID;
using game::E_UpgradeID;
using game::E_WeaponID;
using game::GuiShop;
using game::ShopItemId;

// Taking the address with auto* works because each name stands for a single function.
// Weapon(E_WeaponID::Scorpion) is then a plain call through the pointer.
constexpr auto* Weapon = &test::ShopWeapon;
constexpr auto* Item = &test::ShopItem;

// The screen and its strip are reached through their Instance() functions, so a test must open the
// screen with OpenEquip before it uses Choose or PressEquip, which both work through the list
// pointer.
class EquipMenuGuiTest : public test::OwnGuiMenuTest {
protected:
    // The city with its own-GUI menu host showing the loadout; `prepare` changes the record before
    // the screen opens.
    template <class Prepare>
    game::GuiEquipMenu& OpenEquip(Prepare prepare) {
        // The host is opened before either instance is looked up, so the pointers belong to the
        // screen just opened. A test that opens the screen once per case gets a new pair each
        // time.
        OpenOnHost("Equip", prepare);
        game::GuiEquipMenu* screen = game::GuiEquipMenu::Instance();
        // The function returns a reference, and the ASSERT macros only compile in functions
        // returning void, so the checks here are EXPECT.
        EXPECT_NE(screen, nullptr);
        list = game::GuiEquipSelection::Instance();
        EXPECT_NE(list, nullptr);
        return *screen;
    }
    game::GuiEquipMenu& OpenEquip() {
        return OpenEquip([](game::PlayerPersistantInfo&) {});
    }
    // Appends to whatever upgrades the record already has and does not look for duplicates. Call
    // it from the prepare function, so that the slots it opens are in the record when the screen
    // reads it.
    static void Own(game::PlayerPersistantInfo& r, std::initializer_list<E_UpgradeID> upgrades) {
        for (E_UpgradeID id : upgrades) r.Upgrades.Upgrades.push_back({id});
    }
    // Touches a slot button through its touch handler.
    void Touch(game::GuiEquipSlots& table, int slot) {
        // The table's handler is called directly with the widget of the slot's button, so no
        // screen position is involved; the path from a real finger has its own test at the end.
        // The ASSERT leaves only this helper, and the calling test goes on after a failure.
        const game::GuiEquipSlots::CSlot* s = table.GetSlot(slot);
        ASSERT_NE(s, nullptr);
        table.OnWeaponSlot(s->m_Button->Owner().GetComponent<game::GUIBase_Widget>());
        StepFrames(2);
    }
    // Moves the strip to an article without equipping it. Together with Touch it sets the two
    // things PressEquip acts on, the selected slot and the selected article.
    void Choose(const ShopItemId& id) {
        list->ItemScroller()->SetSelectedItem(id);
        StepFrames(2);
    }
    // One button does three jobs, depending on the selected slot and article: it equips, unequips,
    // or leads to the shop. Tests read EquipLabel() to tell which of them comes next.
    void PressEquip() {
        list->OnEquipButton();
        StepFrames(2);
    }
    // The name may be a path below the slot's button, such as "Upgrade_Sprite/Level1". An unknown
    // slot or a missing child gives null.
    static game::GUIBase_Widget* Child(const game::GuiEquipSlots& table, int slot, const std::string& name) {
        const game::GuiEquipSlots::CSlot* s = table.GetSlot(slot);
        if (s == nullptr) return nullptr;
        engine::Transform* t = s->m_Button->GetTransform().Find(name);
        return t != nullptr ? t->Owner().GetComponent<game::GUIBase_Widget>() : nullptr;
    }
    // The fallback text equals none of the texts the tests expect, so a missing widget or label
    // fails the comparison and shows up readably in the output instead of crashing.
    static std::string LabelText(const game::GUIBase_Widget* w) {
        const game::GUIBase_Label* label = w != nullptr ? w->Owner().GetComponent<game::GUIBase_Label>() : nullptr;
        return label != nullptr ? label->GetText() : std::string("<no label>");
    }

    // Set by OpenEquip and not owned here. It must not be used after the host is destroyed, until
    // the screen is opened again.
    game::GuiEquipSelection* list = nullptr;
};

TEST_F(EquipMenuGuiTest, TheHostOpensTheDefaultLoadoutWithTheClosedSlotsLocked) {
    // The open counts include slot 0, which needs no upgrade. Three weapon slot upgrades therefore
    // give 1 + 3 = 4 open weapon slots, while the item slots stay at 1.
    struct Case {
        const char* what;
        std::vector<E_UpgradeID> upgrades;
        int openWeaponSlots, openItemSlots;
    };
    for (const Case& c : {Case{"no slot upgrades", {}, 1, 1},
                          Case{"one of each", {E_UpgradeID::WeaponSlot1, E_UpgradeID::ItemSlot1}, 2, 2},
                          Case{"three weapon slots",
                               {E_UpgradeID::WeaponSlot1, E_UpgradeID::WeaponSlot2, E_UpgradeID::WeaponSlotExclusive}, 4, 1}}) {
        SCOPED_TRACE(c.what);
        // The log is cleared for each case, so the error count at the end of the loop covers this
        // case alone.
        log.Clear();
        game::GuiEquipMenu& screen = OpenEquip([&](game::PlayerPersistantInfo& r) {
            r.Upgrades.Upgrades.clear();  // the run's record outlives the case
            for (E_UpgradeID id : c.upgrades) r.Upgrades.Upgrades.push_back({id});
        });
        ASSERT_TRUE(screen.isInitialized()) << log.Text();
        EXPECT_TRUE(host->IsScreenActive("Equip"));
        EXPECT_TRUE(screen.IsShown);
        game::GuiEquipSlots& guns = screen.WeaponSlots();
        game::GuiEquipSlots& items = screen.ItemSlots();
        EXPECT_EQ(guns.GetSlot(0)->m_ItemId, Weapon(E_WeaponID::Scorpion));
        EXPECT_EQ(items.GetSlot(0)->m_ItemId, Item(E_ItemID::Bandage));
        EXPECT_EQ(LabelText(Child(items, 0, "Count_Label")), "5");
        EXPECT_TRUE(Shown(Child(guns, 0, "Gun_Sprite")));
        EXPECT_FALSE(Shown(Child(guns, 0, "Empty_Label")));
        for (int slot = 0; slot < 4; ++slot) {
            SCOPED_TRACE(slot);
            // Both tables go through the same checks, each paired with its own open count. The
            // pair holds pointers, so the tables themselves are not copied.
            for (auto [table, open] : {std::pair{&guns, c.openWeaponSlots}, std::pair{&items, c.openItemSlots}}) {
                // Slots open from the left. With two open slots, indexes 0 and 1 are open and 2
                // and 3 are locked.
                const bool locked = slot >= open;
                EXPECT_EQ(table->IsSlotLocked(slot), locked);
                EXPECT_EQ(table->GetSlot(slot)->m_Button->IsDisabled(), locked);
                EXPECT_EQ(Shown(Child(*table, slot, "Lock_Sprite")), locked);
                // Slot 0 is left out because it holds the Scorpion or the bandages and so shows no
                // empty label. The other open slots are empty, and a locked slot shows its lock in
                // place of the empty label.
                if (slot > 0) {
                    EXPECT_EQ(Shown(Child(*table, slot, "Empty_Label")), !locked);
                }
            }
        }
        // The remembered slot (weapon slot 0) is selected: the highlight is on it, and the strip
        // holds the owned weapon, which the slot holds: the button unequips.
        EXPECT_TRUE(Shown(screen.HighlightSprite()));
        EXPECT_EQ(screen.HighlightSprite()->GetTransform().Position(), guns.GetHighlightPos(0));
        EXPECT_TRUE(list->IsShown);
        // The default record owns one weapon, so the strip has a single tile, and that tile is the
        // selected one.
        EXPECT_EQ(list->ItemScroller()->Tiles().size(), 1u);
        EXPECT_EQ(list->ItemScroller()->GetSelectedItem(), Weapon(E_WeaponID::Scorpion));
        EXPECT_EQ(list->EquipLabel()->GetText(), Text(game::GameTexts::EquipUnequip));
        // Touching a locked slot changes nothing.
        Touch(guns, 3);
        // With all four weapon slots open, slot 3 is not locked and the touch may select it, so
        // the check applies to the first two cases only.
        if (c.openWeaponSlots < 4) {
            EXPECT_EQ(screen.m_CurrentSlotIndex, 0);
        }
        EXPECT_EQ(OwnErrors(), 0) << log.Text();
        // The host is destroyed at once, not at the end of a frame, so the instance can be checked
        // on the next line and the next case starts with a new host.
        engine::DestroyImmediate(host->Owner());
        EXPECT_EQ(game::GuiEquipMenu::Instance(), nullptr) << "the screen's instance goes with its object";
    }
}

TEST_F(EquipMenuGuiTest, TheHeldEntryUnequipsAndAnotherMovesIntoTheTouchedSlot) {
    // WeaponSlot1 opens slot 1, which starts empty because the Scorpion sits in slot 0. Without
    // the upgrade the first touch below would be refused and the Colt would go to slot 0.
    game::GuiEquipMenu& screen = OpenEquip([](game::PlayerPersistantInfo& r) {
        Own(r, {E_UpgradeID::WeaponSlot1});
        r.InventoryAddWeapon(E_WeaponID::Colt1911, game::E_UpgradeLevel::Mk2);
    });
    game::ShopDataBridge& shop = game::ShopDataBridge::Instance();
    game::GuiEquipSlots& guns = screen.WeaponSlots();
    // Slot 1, then the Colt and the button: the Colt goes to slot 1, with its upgrade mark.
    Touch(guns, 1);
    EXPECT_EQ(screen.m_CurrentSlotIndex, 1);
    EXPECT_EQ(list->EquipLabel()->GetText(), Text(game::GameTexts::EquipEquip)) << "the slot is empty";
    // The slot is touched before the article is chosen, because a touch can change the strip's
    // selection too, as the item slot further down shows.
    Choose(Weapon(E_WeaponID::Colt1911));
    PressEquip();
    // The service and the slot table are checked separately: the first shows that the record
    // changed, the second that the screen followed it.
    EXPECT_EQ(shop.GetWeaponInSlot(1), Weapon(E_WeaponID::Colt1911));
    EXPECT_EQ(guns.GetSlot(1)->m_ItemId, Weapon(E_WeaponID::Colt1911));
    EXPECT_TRUE(Shown(Child(guns, 1, "Upgrade_Sprite/Level1"))) << "Mk2 shows the first upgrade mark";
    EXPECT_EQ(list->EquipLabel()->GetText(), Text(game::GameTexts::EquipUnequip));
    // The held entry unequips: the slot shows empty and the record's slot is free.
    PressEquip();
    // The Colt is still the selected article and slot 1 the selected slot, so the second press
    // takes out what the first one put in.
    EXPECT_TRUE(shop.GetWeaponInSlot(1).IsEmpty());
    EXPECT_TRUE(guns.GetSlot(1)->m_ItemId.IsEmpty());
    EXPECT_TRUE(Shown(Child(guns, 1, "Empty_Label")));
    EXPECT_FALSE(Shown(Child(guns, 1, "Gun_Sprite")));
    EXPECT_EQ(list->EquipLabel()->GetText(), Text(game::GameTexts::EquipEquip));
    // The Scorpion moved from slot 0 to slot 1 empties slot 0.
    Choose(Weapon(E_WeaponID::Scorpion));
    // Slot 1 is still selected and empty again. A weapon sits in one slot at a time, so equipping
    // the Scorpion here must also clear slot 0, where it was until now.
    PressEquip();
    EXPECT_EQ(shop.GetWeaponInSlot(1), Weapon(E_WeaponID::Scorpion));
    EXPECT_TRUE(guns.GetSlot(0)->m_ItemId.IsEmpty());
    EXPECT_TRUE(Shown(Child(guns, 0, "Empty_Label")));
    // An item slot turns the strip to the owned items; the back button saves and closes.
    Touch(screen.ItemSlots(), 0);
    EXPECT_EQ(list->ItemScroller()->GetSelectedItem(), Item(E_ItemID::Bandage));
    // The saved record is removed first, so finding the key afterwards proves that the back button
    // wrote it.
    engine::Preferences::DeleteKey(kRecordKey);
    screen.OnButtonBack();
    StepFrames(2);
    EXPECT_TRUE(engine::Preferences::HasKey(kRecordKey));
    EXPECT_EQ(host->screenStackDepth(), 0);
    EXPECT_FALSE(list->IsShown);
    EXPECT_EQ(OwnErrors(), 0) << log.Text();
}

TEST_F(EquipMenuGuiTest, AnItemHeldNoTimesLeadsToTheShopAndTheUpgradeTilesSumUpTheLines) {
    game::GuiEquipMenu& screen = OpenEquip([](game::PlayerPersistantInfo& r) {
        // A count of 0 still puts the medkit into the inventory, so the strip has a tile for it
        // although there is none to equip.
        r.InventoryAddItem(E_ItemID::MedKit, 0);
        Own(r, {E_UpgradeID::Ammo1});
    });
    Touch(screen.ItemSlots(), 0);
    Choose(Item(E_ItemID::MedKit));
    EXPECT_EQ(list->EquipLabel()->GetText(), Text(game::GameTexts::EquipBuyMore));
    log.Clear();
    PressEquip();
    // This has to be an ASSERT, since the next lines read the optional's content.
    ASSERT_TRUE(screen.LastShopRequest().has_value());
    EXPECT_EQ(screen.LastShopRequest()->m_Category, game::E_ShopCategory::Items);
    EXPECT_EQ(screen.LastShopRequest()->m_Item, Item(E_ItemID::MedKit));
    // Item slot 0 was selected when the button was pressed, so a wrongly equipped medkit would
    // have replaced the bandages here.
    EXPECT_EQ(game::ShopDataBridge::Instance().GetItemInSlot(0), Item(E_ItemID::Bandage)) << "nothing equipped";
    // The shop opens in the loadout's place on the items, with the article preselected.
    EXPECT_TRUE(host->IsScreenActive("Shop"));
    ASSERT_NE(game::GuiShopMenu::Instance(), nullptr);
    EXPECT_EQ(game::GuiShopMenu::Instance()->CurrentCategory(), game::E_ShopCategory::Items);
    EXPECT_EQ(game::GuiShopMenu::Instance()->SelectionPanel()->GetSelectedItem(), Item(E_ItemID::MedKit));
    // The upgrade tiles: figures and levels from the service; each leads to its line's next one.
    game::ShopDataBridge& shop = game::ShopDataBridge::Instance();
    struct Tile {
        const char* button;
        const char* label;
        std::string text;
    };
    // The expected figures come from the service instead of being written out, so the test follows
    // the shipped upgrade data. What it checks is how the tiles put them into text.
    const game::ShopDataBridge::UpgradeInfo a = shop.AmmoUpgInfo(), h = shop.HealthUpgInfo(), r = shop.RadarUpgInfo();
    // The shown level is one more than the line's own level. The record owns Ammo1, so the ammo
    // line is at level 1 and its tile shows 2; the health line has no upgrade, so its tile shows
    // 1.
    for (const Tile& t : {Tile{"AmmoUpg_Button", "Ammo_Label", "+" + std::to_string(a.Value)},
                          Tile{"AmmoUpg_Button", "AmmoUpg_Label", Text(game::GameTexts::EquipAmmoLevel) + " " + std::to_string(a.Level + 1)},
                          Tile{"HealthUpg_Button", "Health_Label", std::to_string(h.Value)},
                          Tile{"HealthUpg_Button", "HealthUpg_Label", Text(game::GameTexts::EquipHealthLevel) + " 1"},
                          Tile{"RadarUpg_Button", "RadarUpg_Label", Text(game::GameTexts::EquipRadarLevel) + " " + std::to_string(r.Level + 1)},
                          Tile{"AutohealUpg_Button", "Autoheal_Label", Text(game::GameTexts::EquipAutohealOff)}}) {
        SCOPED_TRACE(t.label);
        engine::SceneObject* o = engine::SceneObject::Find(t.label);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->GetComponent<game::GUIBase_Label>()->GetText(), t.text);
    }
    EXPECT_EQ(a.Level, 1);
    // The request left by the medkit is still stored at this point. The new category and article
    // show that the ammo button replaced it.
    screen.OnButtonUpgAmmo();
    EXPECT_EQ(screen.LastShopRequest()->m_Category, game::E_ShopCategory::Upgrade);
    EXPECT_EQ(screen.LastShopRequest()->m_Item, shop.NextAmmoUpg());
}

TEST_F(EquipMenuGuiTest, TheStripKeepsToItsFortyTilesInDisplayOrder) {
    OpenEquip();
    game::GuiShopItemScroller& strip = *list->ItemScroller();
    EXPECT_EQ(strip.CacheSize(), game::GuiShopItemScroller::maxScrollItems);
    game::ShopDataBridge& shop = game::ShopDataBridge::Instance();
    // Forty-one ids are needed, one more than the strip can hold, so weapons, items and upgrades
    // are joined into one list.
    std::vector<ShopItemId> all = shop.GetWeapons();
    for (const ShopItemId& id : shop.GetItems()) all.push_back(id);
    for (const ShopItemId& id : shop.GetUpgrades()) all.push_back(id);
    ASSERT_GE(all.size(), 41u);
    // The last 41 ids are taken back to front, so the strip receives them out of order and has to
    // sort them itself.
    std::vector<ShopItemId> ids(all.rbegin(), all.rbegin() + 41);
    std::vector<ShopItemId> sorted = ids;
    // The ids' own order is the display order. Of the 41 sorted ids the strip keeps indexes 0 to
    // 39, so the one dropped is the last in that order, not the last one passed in.
    std::sort(sorted.begin(), sorted.end());
    log.Clear();
    strip.Insert(ids, false);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Scroll cache too small: size 40, required 41"), 1);
    ASSERT_EQ(strip.Tiles().size(), 40u);
    for (size_t i = 0; i < 40; ++i) EXPECT_EQ(strip.Tiles()[i]->Id(), sorted[i]) << i;
    // A later fill reuses the cache's first tiles.
    game::GUIBase_Widget* first = strip.Tiles()[0]->Widget();
    // The item is deliberately passed before the weapon, so the order checked below can only come
    // from the strip's sorting.
    std::vector<ShopItemId> two = {Item(E_ItemID::Bandage), Weapon(E_WeaponID::Scorpion)};
    strip.Insert(two, true);
    ASSERT_EQ(strip.Tiles().size(), 2u);
    // Comparing the widget's address proves reuse: the same object now shows a different article.
    EXPECT_EQ(strip.Tiles()[0]->Widget(), first);
    EXPECT_EQ(strip.Tiles()[0]->Id(), Weapon(E_WeaponID::Scorpion)) << "weapons come before items";
}

}  // namespace

namespace {

TEST_F(EquipMenuGuiTest, TilesShowTheirMarksAndCountsByMode) {
    OpenEquip();
    game::ShopDataBridge& shop = game::ShopDataBridge::Instance();
    ShopItemId locked = ShopItemId::EmptyId();
    // The article is searched for instead of named, so the test holds for whatever ranks the
    // shipped data asks for. Articles with infinite use are passed over, because the loadout case
    // below expects a count of "0".
    for (const ShopItemId& id : shop.GetItems())
        if (shop.GetItemInfo(id).Locked && !shop.GetItemInfo(id).InfiniteUse) {
            locked = id;
            break;
        }
    ASSERT_FALSE(locked.IsEmpty()) << "some item needs a higher rank";
    const int lockedRank = shop.GetItemInfo(locked).RequiredLevel;
    const std::string bandageShopCount = "+" + std::to_string(shop.GetItemInfo(Item(E_ItemID::Bandage)).ShopCount);
    // In count, a null pointer means that the count is not checked at all, which differs from "",
    // where the label must be hidden.
    struct Case {
        const char* what;
        ShopItemId id;
        bool loadout;
        const char* mark;  // the one status mark shown; "" for none
        bool lockShown;
        const char* count;  // "" for a hidden count
    };
    const std::string rank = std::to_string(lockedRank);
    // Each article appears in both modes, because the mode decides what its tile shows. The
    // equipped mark and the lock belong to the shop; in the loadout the bandages show the 5 held
    // instead of the amount the shop sells.
    for (const Case& c : {
             Case{"the equipped weapon in the shop", Weapon(E_WeaponID::Scorpion), false, "Equiped_Sprite", false, ""},
             Case{"the equipped weapon in the loadout", Weapon(E_WeaponID::Scorpion), true, "", false, ""},
             Case{"bandages in the shop", Item(E_ItemID::Bandage), false, "Equiped_Sprite", false, bandageShopCount.c_str()},
             Case{"bandages in the loadout", Item(E_ItemID::Bandage), true, "", false, "5"},
             Case{"a locked item in the shop", locked, false, "", true, nullptr},
             Case{"a locked item in the loadout", locked, true, "", false, "0"},
         }) {
        SCOPED_TRACE(c.what);
        game::GuiShopItemScroller& strip = *list->ItemScroller();
        std::vector<ShopItemId> ids = {c.id};
        // One id is inserted at a time, so the tile under test is always the first and only one.
        strip.Insert(ids, c.loadout);
        strip.Show();
        StepFrames(1);
        ASSERT_EQ(strip.Tiles().size(), 1u);
        const engine::Transform& tile = strip.Tiles()[0]->Widget()->GetTransform();
        // A child that does not exist counts as not shown, so a tile needs no object for a mark it
        // should not display.
        const auto shown = [&](const char* name) {
            const engine::Transform* t = tile.Find(name);
            return t != nullptr && Shown(t->Owner().GetComponent<game::GUIBase_Widget>());
        };
        EXPECT_TRUE(Shown(strip.Tiles()[0]->Widget()));
        EXPECT_TRUE(shown("SmallThumbnail"));
        EXPECT_TRUE(shown("Name_Label"));
        // At most one of the five marks may show. For a case with "" no name matches, so all five
        // must be hidden. The text is compared through std::string, since comparing two char
        // pointers would compare addresses.
        for (const char* mark : {"Equiped_Sprite", "Owned_Sprite", "Sale_Sprite", "New_Sprite", "Unlocked_Sprite"})
            EXPECT_EQ(shown(mark), std::string(mark) == c.mark) << mark;
        EXPECT_EQ(shown("LockedOn"), c.lockShown);
        EXPECT_EQ(shown("RequiredRank_Label"), c.lockShown);
        if (c.lockShown) {
            EXPECT_EQ(LabelText(tile.Find("RequiredRank_Label")->Owner().GetComponent<game::GUIBase_Widget>()), rank);
        }
        if (c.count == nullptr) continue;  // the shop count of that item is not fixed here
        // An empty text expects a hidden label; any other text expects a visible one with exactly
        // that content.
        EXPECT_EQ(shown("Count_Label"), *c.count != '\0');
        if (*c.count != '\0') {
            EXPECT_EQ(LabelText(tile.Find("Count_Label")->Owner().GetComponent<game::GUIBase_Widget>()), c.count);
        }
    }
}

TEST_F(EquipMenuGuiTest, UpgradeMarksShowOneLevelAtATime) {
    OpenEquip();
    // The marks are tested on a real tile of the strip, the Scorpion's, so the sprite has the
    // children of the shipped GUI.
    game::GUIBase_Widget* tile = list->ItemScroller()->Tiles()[0]->Widget();
    game::GUIBase_Sprite* root = game::GuiBaseUtils::GetChildSprite(tile, "Upgrade_Sprite");
    ASSERT_NE(root, nullptr);
    game::GuiShopUpgradeSprite marks(root);
    // Turns the visible sprites into one text, so a single comparison also catches a level that
    // stayed on by mistake. Level 2 alone gives "root Level2"; with Level1 left on it would be
    // "root Level1 Level2".
    const auto visible = [&] {
        std::string out = Shown(root->Widget()) ? "root" : "-";
        for (const char* level : {"Level1", "Level2", "Level3"})
            if (Shown(root->GetTransform().Find(level)->Owner().GetComponent<game::GUIBase_Widget>()))
                out += std::string(" ") + level;
        return out;
    };
    struct Step {
        bool on;
        int level;
        const char* shows;
    };
    // The steps share one object, so each also checks that nothing is left from the step before.
    // After hiding at level 2, showing level 0 must bring back the root without Level2.
    for (const Step s : {Step{true, 2, "root Level2"}, Step{true, 3, "root Level3"}, Step{false, 2, "-"},
                         Step{true, 0, "root"}, Step{true, 1, "root Level1"}}) {
        SCOPED_TRACE(std::to_string(s.on) + " " + std::to_string(s.level));
        marks.Show(s.on, s.level);
        StepFrames(1);
        EXPECT_EQ(visible(), s.shows);
    }
    log.Clear();
    // There are three level sprites, so 4 is refused with an error, and the level and the picture
    // stay as the last step left them, at Level1.
    marks.SetLevel(4);
    StepFrames(1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Not enough sprites. Trying to set 4 sprites count: 3"), 1);
    EXPECT_EQ(marks.CurrentLevel(), 1);
    EXPECT_EQ(visible(), "root Level1");
}

TEST_F(EquipMenuGuiTest, APurchaseGoesToTheRecordsFreeSlotWhetherOrNotTheScreenWasShown) {
    // The screen's tables were never refreshed (the host never showed it): the record decides.
    MakeGame(1, 0);
    engine::Preferences::SetInt("intro_video", 1);
    ASSERT_TRUE(engine::SceneLoader::LoadSceneNow("City")) << log.Text();
    StepFrames(kSettleFrames);
    // The host is created by hand instead of through OpenEquip, so it builds its screens without
    // opening the loadout.
    host = &engine::SceneObject::Create("MainMenu").AddComponent<game::GuiMainMenu>();
    StepFrames(3);
    game::PlayerPersistantInfo& r = game::Game::Instance()->PlayerPersistentInfo();
    // The record changes after the host has built its screens, so the slot table cannot have
    // picked up the new slot or the weapon.
    Own(r, {E_UpgradeID::WeaponSlot1});
    r.InventoryAddWeapon(E_WeaponID::Colt1911, game::E_UpgradeLevel::Mk1);
    ASSERT_NE(game::GuiEquipMenu::Instance(), nullptr);
    // The table still takes slot 0 for free although the record has the Scorpion there. Going by
    // the table, the purchase would push the Scorpion out.
    EXPECT_EQ(game::GuiEquipMenu::Instance()->WeaponSlots().GetFreeSlotIndex(), 0) << "the table never refreshed";
    // The result is the index of the slot used. Slot 0 is taken and WeaponSlot1 has opened slot 1,
    // so the Colt goes to 1.
    EXPECT_EQ(game::GuiEquipMenu::TryEquipBoughtItem(Weapon(E_WeaponID::Colt1911)), 1);
    EXPECT_EQ(game::ShopDataBridge::Instance().GetWeaponInSlot(0), Weapon(E_WeaponID::Scorpion)) << "nothing pushed out";
    EXPECT_EQ(game::ShopDataBridge::Instance().GetWeaponInSlot(1), Weapon(E_WeaponID::Colt1911));
}

}  // namespace

namespace {

TEST_F(EquipMenuGuiTest, TheShopAndUpgradeButtonsWaitForTheFirstStoryChapter) {
    struct Case {
        int storyId;
        bool disabled;
    };
    // Story ids 0 and 1 are the two sides of the limit: the buttons are disabled at 0 and enabled
    // at 1.
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(c.storyId);
        OpenEquip([&](game::PlayerPersistantInfo& r) { r.PlayerData.Params.m_StoryId = c.storyId; });
        for (const char* name : {"Shop_Button", "AmmoUpg_Button", "HealthUpg_Button", "RadarUpg_Button",
                                 "AutohealUpg_Button"}) {
            const engine::SceneObject* o = engine::SceneObject::Find(name);
            ASSERT_NE(o, nullptr) << name;
            EXPECT_EQ(o->GetComponent<game::GUIBase_Button>()->IsDisabled(), c.disabled) << name;
        }
        // The buttons are looked up by name in the scene, so the first case's host has to be gone
        // before the second opens, or the lookup could find an old button.
        engine::DestroyImmediate(host->Owner());
    }
}

}  // namespace

namespace {

TEST_F(EquipMenuGuiTest, AFingerOnASlotButtonSelectsIt) {
    game::GuiEquipMenu& screen = OpenEquip([](game::PlayerPersistantInfo& r) { Own(r, {E_UpgradeID::WeaponSlot1}); });
    game::GuiEquipSlots& guns = screen.WeaponSlots();
    struct Case {
        int slot;
        int selected;  // the slot selected afterwards
    };
    // The cases run in order on one screen. Slot 2 is locked, so touching it must leave slot 1
    // selected from the case before.
    for (const Case c : {Case{1, 1}, Case{2, 1} /* locked: nothing */, Case{0, 0}}) {
        SCOPED_TRACE(c.slot);
        const engine::Vector3 at = guns.GetHighlightPos(c.slot);  // screen pixels, y down
        // The highlight's y counts down from the top and the finger's y counts up from the bottom,
        // so it is flipped: on a screen 600 pixels high, a highlight at y 150 needs a finger at
        // 450.
        const engine::Vector2 finger(at.x, static_cast<float>(engine::Screen::Height()) - at.y);
        // The touch begins and ends in separate steps with frames between them, so the GUI sees a
        // press and then a release instead of both at once.
        input->Touch(0, finger, engine::TouchPhase::Began);
        StepFrames(2);
        input->Touch(0, finger, engine::TouchPhase::Ended);
        StepFrames(2);
        EXPECT_EQ(screen.m_CurrentSlotIndex, c.selected);
        EXPECT_EQ(screen.HighlightSprite()->GetTransform().Position(), guns.GetHighlightPos(c.selected));
    }
}

}  // namespace

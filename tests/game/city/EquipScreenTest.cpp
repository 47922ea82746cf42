// The loadout screen on the shipped city map, headless, driven through its buttons: the bottom
// bar's equip button opens it with the record's loadout; locked slots show their lock and refuse;
// a weapon moved from slot 2 to slot 0 leaves slot 2 empty; an item slot turns and shows the item
// strip; a strip rebuilds when the owned list grew; every open slot follows the record on each
// refresh; a name missing from the texts shows the article's identifier; the upgrade tiles sum up
// the upgrade lines and lead to the shop.
#include <gtest/gtest.h>

#include <string>

#include "CityFixture.h"
#include "engine/data/SceneLoader.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/city/MainBottom.h"
#include "game/core/GameSaveLoadUtl.h"
#include "game/gui/EUIManager.h"
#include "game/gui/EUIScrollItem.h"
#include "game/gui/EUIScroller.h"
#include "game/gui/Equip.h"
#include "game/gui/EquipContent.h"
#include "game/gui/EquipItem.h"
#include "game/gui/EquipSlot.h"
#include "game/gui/GunsContent.h"
#include "game/gui/ItemsBuyDialog.h"
#include "game/gui/ItemsContent.h"
#include "game/gui/ScreenManager.h"
#include "game/gui/Shop.h"
#include "game/playerdata/ItemSettingsManager.h"
#include "game/playerdata/ShopDataBridge.h"

namespace {

using game::E_ItemID;
using game::E_UpgradeID;
using game::E_WeaponID;
using game::GuiShop;
using game::ShopItemId;

// Frames run after the city has loaded, before a test changes the record or presses a button.
constexpr int kSettleFrames = 20;
const std::string kRecordKey(game::GameSaveLoadUtl::PLAYER_DATA_KEY_ID);

// The article type is part of the id, because the number alone does not say which of the enums it
// comes from.
ShopItemId Weapon(E_WeaponID id) {
    return {static_cast<int>(id), GuiShop::E_ItemType::Weapon};
}
ShopItemId Item(E_ItemID id) {
    return {static_cast<int>(id), GuiShop::E_ItemType::Item};
}

class EquipScreenTest : public test::CityTest {
protected:
    // The shop service is a single shared object. Dropping it before and after each test keeps one
    // test's data from reaching the next, even when the one before belonged to another fixture.
    EquipScreenTest() { game::ShopDataBridge::DestroyInstance(); }
    ~EquipScreenTest() override { game::ShopDataBridge::DestroyInstance(); }

    // The city with the default record; `prepare` changes it before the screen opens.
    template <class Prepare>
    game::EquipContent& OpenEquip(Prepare prepare) {
        // The order matters: the game holds the record, so it is made before the city loads, and
        // the record is changed before the button is pressed, so the screen opens on the changed
        // data.
        MakeGame(1, 0);
        engine::Preferences::SetInt("intro_video", 1);
        EXPECT_TRUE(LoadStartedCity()) << log.Text();
        StepFrames(kSettleFrames);
        record = &game::Game::Instance()->PlayerPersistentInfo();
        prepare(*record);
        PressBottomEquip();
        game::Equip* screen = game::Equip::Instance();
        EXPECT_NE(screen, nullptr);
        return *screen->EquipContent;
    }
    game::EquipContent& OpenEquip() {
        return OpenEquip([](game::PlayerPersistantInfo&) {});
    }
    // Also used to open the screen again after it was closed, which makes it read the record anew.
    void PressBottomEquip() {
        game::MainBottom* quick = game::EUIManager::Instance()->mainBottom.Get();
        ASSERT_NE(quick, nullptr);
        quick->equipBtn->Press();
        StepFrames(2);
    }
    static void Own(game::PlayerPersistantInfo& r, std::initializer_list<E_UpgradeID> upgrades) {
        for (E_UpgradeID id : upgrades) r.Upgrades.Upgrades.push_back({id});
    }
    static void Press(const engine::Ref<engine::Button>& button) { button->Press(); }
    // Presses the button on the slot's own object. This works on locked slots too, which can be
    // selected but not filled.
    void Touch(game::EquipSlot& slot) {
        slot.GetComponent<engine::Button>()->Press();
        StepFrames(2);
    }
    // Turns the shown strip to the article; the next frames select it.
    void Choose(game::EUIScroller& strip, const ShopItemId& id) {
        strip.TurnToSlotByItemId(id);
        StepFrames(2);
    }
    // An object counts as active only if all its parents are active too, so a child of a closed
    // screen is reported as inactive. Null counts as inactive.
    static bool Active(const engine::Component* c) { return c != nullptr && c->Owner().ActiveInHierarchy(); }
    static bool Active(const engine::Ref<engine::SceneObject>& o) {
        return o.Get() != nullptr && o->ActiveInHierarchy();
    }

    // Points into the running game and is not owned here. OpenEquip sets it; a test that loads the
    // city itself must set it too.
    game::PlayerPersistantInfo* record = nullptr;
};

TEST_F(EquipScreenTest, TheBottomBarOpensTheDefaultLoadoutWithTheOtherSlotsLocked) {
    game::EquipContent& panel = OpenEquip();
    ASSERT_TRUE(Active(&panel));
    EXPECT_EQ(game::EUIManager::Instance()->GetScreenManager()->activeScreenName(), "Equip");
    game::EquipSlot& gun = *panel.weaponSlots[0];
    game::EquipSlot& item = *panel.itemSlots[0];
    EXPECT_EQ(gun.shopItemId, Weapon(E_WeaponID::Scorpion));
    EXPECT_FALSE(gun.ItemText->GetText().empty());
    EXPECT_TRUE(Active(gun.ItemImage.Get()));
    EXPECT_TRUE(Active(gun.Highlight)) << "weapon slot 0 is the selected slot";
    EXPECT_EQ(item.shopItemId, Item(E_ItemID::Bandage));
    EXPECT_EQ(item.ownedCount->GetText(), "5");
    // Slot 0 is open without any upgrade and filled by the default record, so the closed slots
    // start at 1.
    for (int i = 1; i < 4; ++i) {
        for (game::EquipSlot* slot : {panel.weaponSlots[i].Get(), panel.itemSlots[i].Get()}) {
            SCOPED_TRACE(slot->Owner().Name());
            EXPECT_TRUE(slot->isLocked);
            EXPECT_TRUE(Active(slot->LockIcon));
            EXPECT_FALSE(Active(slot->ItemText.Get()));
            EXPECT_FALSE(Active(slot->Highlight));
        }
    }
    // The weapon strip holds the owned weapon; its article is held by the slot: unequip shows.
    EXPECT_EQ(panel.weaponScroller->items.size(), 1u);
    EXPECT_FALSE(Active(panel.itemScroller.Get()));
    EXPECT_EQ(panel.currentShopItemId, Weapon(E_WeaponID::Scorpion));
    // The two buttons exclude each other: unequip shows when the selected slot holds the article
    // chosen in the strip, equip otherwise.
    EXPECT_TRUE(Active(panel.UnEquipBtn.Get()));
    EXPECT_FALSE(Active(panel.EquipBtn.Get()));
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();

    // Closing saves the record and returns to the map.
    engine::Preferences::DeleteKey(kRecordKey);
    Press(game::Equip::Instance()->CloseBtn);
    StepFrames(1);
    EXPECT_TRUE(engine::Preferences::HasKey(kRecordKey));
    // Closing only deactivates the screen; its instance remains and can be opened again. It goes
    // away when the object is destroyed below.
    EXPECT_FALSE(Active(game::Equip::Instance()));
    // The screen's instance goes with its object.
    engine::DestroyImmediate(game::Equip::Instance()->Owner());
    EXPECT_EQ(game::Equip::Instance(), nullptr);
}

TEST_F(EquipScreenTest, ALockedSlotCanBeSelectedButRefusesToEquip) {
    game::EquipContent& panel = OpenEquip([](game::PlayerPersistantInfo& r) {
        r.InventoryAddWeapon(E_WeaponID::Colt1911, game::E_UpgradeLevel::Mk1);
        // The entry just added is the last one in the list. Slot index -1 marks it as owned but in
        // no slot, so the strip offers the Colt while the loadout stays as it was.
        r.PlayerData.InventoryList.Weapons.back().EquipSlotIdx = -1;
    });
    Choose(*panel.weaponScroller, Weapon(E_WeaponID::Colt1911));
    ASSERT_EQ(panel.currentShopItemId, Weapon(E_WeaponID::Colt1911));
    Touch(*panel.weaponSlots[2]);
    EXPECT_EQ(panel.currentSlots.Get(), panel.weaponSlots[2].Get());
    EXPECT_TRUE(Active(panel.weaponSlots[2]->Highlight));
    // This is a copy of the whole list and not a reference, so the comparison after the press
    // would catch any change to it.
    const auto before = record->EquipList;
    // The Colt is chosen and in no slot, so the lock on slot 2 is the only thing that can stop
    // this press.
    Press(panel.EquipBtn);
    StepFrames(1);
    EXPECT_EQ(record->EquipList, before);
    EXPECT_TRUE(panel.weaponSlots[2]->isLocked);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(EquipScreenTest, MovingAWeaponFromSlotTwoToSlotZeroEmptiesSlotTwo) {
    game::EquipContent& panel = OpenEquip([](game::PlayerPersistantInfo& r) {
        // Two upgrades open slots 1 and 2 beside slot 0, so slot 3 is the only locked one.
        Own(r, {E_UpgradeID::WeaponSlot1, E_UpgradeID::WeaponSlot2});
        r.InventoryAddWeapon(E_WeaponID::Colt1911, game::E_UpgradeLevel::Mk1);
        // The slot is set in the inventory entry first, and the entry is then copied into the
        // equip list. This way both lists agree that the Colt is in slot 2.
        r.PlayerData.InventoryList.Weapons.back().EquipSlotIdx = 2;
        r.PlayerData.EquipList.Weapons.push_back(r.PlayerData.InventoryList.Weapons.back());
    });
    ASSERT_EQ(panel.weaponSlots[2]->shopItemId, Weapon(E_WeaponID::Colt1911));
    EXPECT_FALSE(panel.weaponSlots[1]->isLocked);
    EXPECT_TRUE(panel.weaponSlots[1]->isEmpty);
    EXPECT_TRUE(panel.weaponSlots[3]->isLocked);
    Choose(*panel.weaponScroller, Weapon(E_WeaponID::Colt1911));
    Touch(*panel.weaponSlots[0]);
    // Slot 0 holds the Scorpion, and touching it must not turn the strip away from the Colt.
    // Otherwise the press below would act on the wrong weapon, so the test stops here if that
    // happens.
    ASSERT_EQ(panel.currentShopItemId, Weapon(E_WeaponID::Colt1911));
    EXPECT_TRUE(Active(panel.EquipBtn.Get())) << "slot 0 holds another weapon";
    Press(panel.EquipBtn);
    StepFrames(2);
    EXPECT_EQ(panel.weaponSlots[0]->shopItemId, Weapon(E_WeaponID::Colt1911));
    EXPECT_TRUE(panel.weaponSlots[2]->isEmpty);
    EXPECT_TRUE(Active(panel.weaponSlots[2]->Empty));
    EXPECT_FALSE(Active(panel.weaponSlots[2]->ItemText.Get()));
    // Two weapons were equipped before. The Scorpion was pushed out of slot 0 and the Colt moved
    // there from slot 2, so one entry is left; two would mean that the Colt's old entry or the
    // Scorpion had stayed.
    ASSERT_EQ(record->EquipList.Weapons.size(), 1u);
    EXPECT_EQ(record->EquipList.Weapons[0].ID, E_WeaponID::Colt1911);
    EXPECT_EQ(record->EquipList.Weapons[0].EquipSlotIdx, 0);
    // The same tile now shows the unequip button; pressing it empties slot 0, and equip shows again.
    EXPECT_TRUE(Active(panel.UnEquipBtn.Get()));
    Press(panel.UnEquipBtn);
    StepFrames(2);
    EXPECT_TRUE(panel.weaponSlots[0]->isEmpty);
    EXPECT_TRUE(record->EquipList.Weapons.empty());
    EXPECT_TRUE(Active(panel.EquipBtn.Get()));
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(EquipScreenTest, AnItemSlotTurnsAndShowsTheItemStripAndAWeaponSlotTurnsItBack) {
    game::EquipContent& panel = OpenEquip([](game::PlayerPersistantInfo& r) {
        Own(r, {E_UpgradeID::ItemSlot1});
        // Two medkits are owned but in no slot, so equipping them later is a real change and the
        // slot must then show the count "2".
        r.InventoryAddItem(E_ItemID::MedKit, 2);
        r.PlayerData.InventoryList.Items.back().EquipSlotIdx = -1;
    });
    Choose(*panel.weaponScroller, Weapon(E_WeaponID::Scorpion));
    // Bandage sorts before the medkit: turn the strip away first, then touch the bandage's slot.
    Touch(*panel.itemSlots[1]);
    EXPECT_TRUE(Active(panel.itemScroller.Get()));
    EXPECT_FALSE(Active(panel.weaponScroller.Get()));
    EXPECT_EQ(panel.currentShopItemId.ItemType(), GuiShop::E_ItemType::Item);
    Choose(*panel.itemScroller, Item(E_ItemID::MedKit));
    // Going to a weapon slot and back shows the item strip anew. It was left on the medkit, so
    // finding the bandage afterwards proves that the touch turned it.
    Touch(*panel.weaponSlots[0]);
    Touch(*panel.itemSlots[0]);
    EXPECT_EQ(panel.currentShopItemId, Item(E_ItemID::Bandage)) << "the strip turned to the slot's item";
    // Equip the medkit into item slot 1.
    Choose(*panel.itemScroller, Item(E_ItemID::MedKit));
    // Item slot 1 is empty, so touching it leaves the medkit chosen for the button.
    Touch(*panel.itemSlots[1]);
    Press(panel.EquipBtn);
    StepFrames(2);
    EXPECT_EQ(panel.itemSlots[1]->shopItemId, Item(E_ItemID::MedKit));
    EXPECT_EQ(panel.itemSlots[1]->ownedCount->GetText(), "2");
    // The bandages stay in item slot 0 and the medkit joins them, which makes two entries.
    EXPECT_EQ(record->EquipList.Items.size(), 2u);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(EquipScreenTest, EveryRefreshFollowsTheRecordAndTheStripsGrowWithTheOwnedLists) {
    game::EquipContent& panel =
        OpenEquip([](game::PlayerPersistantInfo& r) { Own(r, {E_UpgradeID::WeaponSlot1}); });
    ASSERT_TRUE(panel.weaponSlots[1]->isEmpty);
    // Bought elsewhere while the screen was away: the shop equips it into the open slot 1.
    Press(game::Equip::Instance()->CloseBtn);
    // The panel reference stays valid, because closing hides the screen without destroying it.
    StepFrames(1);
    record->InventoryAddWeapon(E_WeaponID::Colt1911, game::E_UpgradeLevel::Mk1);
    // Slot index -1 leaves the placing of the Colt to TryEquipBoughtItem below, which returns the
    // index of the slot it used.
    record->PlayerData.InventoryList.Weapons.back().EquipSlotIdx = -1;
    record->InventoryAddItem(E_ItemID::MedKit, 1);
    record->PlayerData.InventoryList.Items.back().EquipSlotIdx = -1;
    EXPECT_EQ(game::ShopDataBridge::Instance().TryEquipBoughtItem(Weapon(E_WeaponID::Colt1911)), 1);
    PressBottomEquip();
    EXPECT_EQ(panel.weaponSlots[1]->shopItemId, Weapon(E_WeaponID::Colt1911))
        << "the empty slot follows the record";
    EXPECT_FALSE(panel.weaponSlots[1]->isEmpty);
    // Each strip had one article when the screen first opened, the Scorpion and the bandages. The
    // Colt and the medkit bring both to two, so a strip kept from the first opening would fail
    // here.
    EXPECT_EQ(panel.weaponScroller->items.size(), 2u);
    EXPECT_EQ(panel.itemScroller->ItemIds.size(), 2u);

    // An article whose name text is missing shows its identifier, not an empty slot.
    game::ItemSettings* bandage = game::ItemSettingsManager::Instance().Get(E_ItemID::Bandage);
    ASSERT_NE(bandage, nullptr);
    const int name = bandage->Name;
    bandage->Name = 1;  // no text has this id
    panel.UpdateSlots();
    // The name is put back before the checks, so a failing check cannot leave the shared settings
    // changed for later tests.
    bandage->Name = name;
    EXPECT_EQ(panel.itemSlots[0]->shopItemId, Item(E_ItemID::Bandage));
    EXPECT_FALSE(panel.itemSlots[0]->isEmpty);
    EXPECT_EQ(panel.itemSlots[0]->ItemText->GetText(), "Bandage");
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(EquipScreenTest, TheUpgradeTilesSumUpTheLinesAndLeadToTheNextUpgradeInTheShop) {
    game::EquipContent& panel = OpenEquip([](game::PlayerPersistantInfo& r) {
        // Ammo and radar are complete with these upgrades, health has one step left, and autoheal
        // has none.
        Own(r, {E_UpgradeID::Ammo1, E_UpgradeID::AmmoExclusive, E_UpgradeID::Health1,
                E_UpgradeID::ImproveRadar});
    });
    struct Case {
        const char* tile;
        std::string value, level;
        bool max;
    };
    // The level shown is one more than the upgrades owned in the line: Ammo1 and AmmoExclusive
    // give "LV 3", Health1 alone gives "LV 2". The maximum mark depends on the line being complete
    // and not on the number, since radar is complete at "LV 2".
    const Case cases[] = {
        {"AmmoTile", "+50%", "LV 3", true},
        {"HealthTile", "120", "LV 2", false},
        {"RadarTile", "+15 m", "LV 2", true},
        {"AutohealTile", "Off", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        engine::Transform* t = panel.GetTransform().Find(c.tile);
        ASSERT_NE(t, nullptr);
        game::EquipItem* tile = t->Owner().GetComponent<game::EquipItem>();
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->value->GetText(), c.value);
        // An empty level in the table means that the level text is not checked, as for autoheal,
        // which is off.
        if (!c.level.empty()) {
            EXPECT_EQ(tile->level->GetText(), c.level);
        }
        EXPECT_EQ(Active(tile->max), c.max);
    }
    // A complete line does nothing; the health line opens the shop's character tab at its next upgrade, the
    // exclusive one.
    panel.GetTransform().Find("AmmoTile")->Owner().GetComponent<engine::Button>()->Press();
    StepFrames(2);
    // The ammo line has no next upgrade, so its press must not open the shop.
    EXPECT_EQ(game::EUIManager::Instance()->GetScreenManager()->activeScreenName(), "Equip");
    // The saved record is removed after the ammo press and before the health press, so the key
    // found later comes from leaving for the shop.
    engine::Preferences::DeleteKey(kRecordKey);
    panel.GetTransform().Find("HealthTile")->Owner().GetComponent<engine::Button>()->Press();
    StepFrames(4);
    EXPECT_TRUE(engine::Preferences::HasKey(kRecordKey)) << "leaving for the shop saves";
    game::Shop* shop = game::Shop::Instance();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(Active(shop->CharacterContent.Get()));
    EXPECT_FALSE(Active(shop->GunsContent.Get()));
    game::EUIScrollItem* selected = shop->CharacterScoller->currentItem.Get();
    ASSERT_NE(selected, nullptr);
    // Health1 is owned already, so the next step of the health line is HealthExclusive, and the
    // strip must have stopped there instead of on its first tile.
    EXPECT_EQ(selected->ItemId(),
              ShopItemId(static_cast<int>(E_UpgradeID::HealthExclusive), GuiShop::E_ItemType::Upgrade));
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(EquipScreenTest, AWeaponBoughtInTheShopLandsInTheOpenSlotAndTheScreenShowsIt) {
    MakeGame(1, 0);
    engine::Preferences::SetInt("intro_video", 1);
    ASSERT_TRUE(LoadStartedCity()) << log.Text();
    StepFrames(kSettleFrames);
    record = &game::Game::Instance()->PlayerPersistentInfo();
    // The money has to cover the Colt's price and the upgrade has to open slot 1. Without either,
    // the weapon would not be bought or would find no free slot.
    record->PlayerData.Params.Money = 300;
    Own(*record, {E_UpgradeID::WeaponSlot1});
    game::MainBottom* quick = game::EUIManager::Instance()->mainBottom.Get();
    ASSERT_NE(quick, nullptr);
    quick->shopBtn->Press();
    StepFrames(2);
    game::Shop* shop = game::Shop::Instance();
    ASSERT_NE(shop, nullptr);
    shop->GunsScroller->TurnToSlotByItemId(Weapon(E_WeaponID::Colt1911));
    StepFrames(2);
    // The purchase acts on the article the panel has selected, so the test stops here if the strip
    // did not turn to the Colt.
    ASSERT_EQ(shop->GunsContent->currentShopItemId, Weapon(E_WeaponID::Colt1911));
    shop->GunsContent->BuyBtn->Press();
    // The buy button only opens a dialog, which gets a frame to appear. The purchase is made when
    // its accept button is pressed.
    StepFrames(1);
    shop->ItemsBuyDialog->AcceptBtn->Press();
    StepFrames(2);
    // The Scorpion keeps slot 0, which shows that the purchase took the free slot and did not
    // replace a weapon.
    EXPECT_EQ(game::ShopDataBridge::Instance().GetWeaponInSlot(0), Weapon(E_WeaponID::Scorpion));
    EXPECT_EQ(game::ShopDataBridge::Instance().GetWeaponInSlot(1), Weapon(E_WeaponID::Colt1911));
    // The panel's equip button leads to the loadout screen, which shows it in slot 1.
    shop->GunsContent->EquipBtn->Press();
    StepFrames(3);
    // The instance is looked up only after the equip button was pressed, since this test reaches
    // the loadout through the shop and not through OpenEquip.
    game::Equip* screen = game::Equip::Instance();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(Active(screen));
    EXPECT_EQ(screen->EquipContent->weaponSlots[1]->shopItemId, Weapon(E_WeaponID::Colt1911));
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace

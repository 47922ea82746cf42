// The level's buy stations and the HUD's buy panel, headless: prices and purchase checks by the
// player's health, ammunition and money; the cooldown in kills; the gaze that opens the panel;
// what the panel shows; a purchase paid from the mission money; and the panel's ownership and the
// action key.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IngameBuyFixture.h"
#include "game/characters/ComponentPlayer.h"
#include "game/combat/WeaponBase.h"
#include "game/gui/GUIBase_Button.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/TextDatabase.h"
#include "game/playerdata/PPIItemData.h"

namespace {

using game::CanBuy;
using game::E_WeaponID;
using game::IngameBuy;
using game::IngameBuyType;
using Look = game::IngameBuy::Look;

class IngameBuyTableTest : public test::IngameBuyTest {
protected:
    static constexpr float kFrame = 0.02f;  // seconds
};

std::string Text(int id) { return game::TextDatabase::GetInstance()->Item(id); }

// Price and check of each station type by what the player has. Two bags at 10 money a bag make a
// base price of 20.
TEST_F(IngameBuyTableTest, PricesAndChecksFollowWhatThePlayerLacks) {
    ASSERT_TRUE(built) << log.Text();
    struct Case {
        const char* name;
        IngameBuyType type;
        float health;            // share of the maximum
        int clip, reserve;       // of the one weapon carried (clip -1: no weapon)
        int recordMoney;         // money in the record (the mission's is 100)
        int cost;
        CanBuy check;
    };
    // The weapon's limits: a clip of 10 and a reserve of 2 x 20 = 40 (50 in all).
    const Case cases[] = {
        {"health at 40 of 100", IngameBuyType::RestoreHealth, 0.4f, -1, 0, 5, 12, CanBuy::Yes},
        {"health full", IngameBuyType::RestoreHealth, 1.f, -1, 0, 5, 0, CanBuy::HealthFull},
        {"health, money short", IngameBuyType::RestoreHealth, 0.4f, -1, 0, -95, 12, CanBuy::NotEnoughMoney},
        {"no weapon to refill", IngameBuyType::RefillAmmo, 1.f, -1, 0, 5, 0, CanBuy::AmmoFull},
        {"ammo half", IngameBuyType::RefillAmmo, 1.f, 5, 20, 5, 10, CanBuy::Yes},
        {"ammo full", IngameBuyType::RefillAmmo, 1.f, 10, 40, 5, 0, CanBuy::AmmoFull},
        {"power-up", IngameBuyType::PowerUp, 1.f, -1, 0, 5, 20, CanBuy::Yes},
        {"area", IngameBuyType::UnlockArea, 1.f, -1, 0, 5, 20, CanBuy::Yes},
    };
    bool weaponMade = false;
    game::WeaponBase* weapon = nullptr;
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.clip >= 0 && !weaponMade) {
            weapon = &Weapon(E_WeaponID::Colt1911, 10, 20);
            weaponMade = true;
        }
        if (weapon != nullptr) {
            if (c.clip >= 0) weapon->SetAmmo(c.clip, c.reserve);
            else weapon->SetAmmo(weapon->MaxAmmoInClip(), weapon->MaxAmmoInWeapon());
        }
        agent->BlackBoard.Health = c.health * MaxHealth();
        game->PlayerPersistentInfo().PlayerData.Params.Money = c.recordMoney;
        IngameBuy& station = Station(c.type, 2, 2.f, 0, "Station" + std::to_string(index++));
        if (c.name == std::string("no weapon to refill")) {
            ASSERT_EQ(weapon, nullptr);
        }
        EXPECT_EQ(station.GetCost(), c.cost);
        EXPECT_EQ(station.IsBuyPossible(), c.check);
        EXPECT_EQ(station.NothingToBuy(), c.cost == 0);
        EXPECT_EQ(station.StationLook(), c.cost == 0 ? Look::Busy : Look::Ready) << "grey with nothing to buy";
    }
}

// A weapon without a reserve limit has no share in the refill price.
TEST_F(IngameBuyTableTest, AWeaponWithoutAReserveLimitHasNoShareInTheRefill) {
    ASSERT_TRUE(built) << log.Text();
    Weapon(E_WeaponID::Chainsaw, 1, -1).SetAmmo(0, 0);
    IngameBuy& station = Station(IngameBuyType::RefillAmmo);
    EXPECT_EQ(station.GetCost(), 0);
    EXPECT_EQ(station.IsBuyPossible(), CanBuy::AmmoFull);
}

// The cooldown in kills: 2 waves are 50 kills from the purchase; below a kill or none at all the
// station is free at once; below 0 it is used up.
TEST_F(IngameBuyTableTest, TheCooldownCountsKills) {
    ASSERT_TRUE(built) << log.Text();
    IngameBuy& station = Station(IngameBuyType::UnlockArea);
    struct Case {
        const char* name;
        float kills;
        int killsAfter;  // kills when checked (set at 30)
        bool busy;
        float progress;
    };
    const Case cases[] = {
        {"none", 0.f, 30, false, 1.f},       {"half a kill", 0.5f, 30, false, 1.f},
        {"50 kills, at 30", 50.f, 30, true, 0.f}, {"50 kills, at 55", 50.f, 55, true, 0.5f},
        {"50 kills, at 80", 50.f, 80, false, 1.f}, {"never again", -1.f, 1000, true, 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetKills(30);
        station.SetCoolDown(c.kills);
        SetKills(c.killsAfter);
        EXPECT_EQ(station.IsBusy(), c.busy);
        EXPECT_FLOAT_EQ(station.CoolDownProgress(), c.progress);
    }
}

// Bought at 30 kills with a cooldown of 2 waves: disabled (red) and busy until 80 kills, the blender
// value running from 1 to 0, then enabled again (green). A cooldown of -1 waves is a single use.
TEST_F(IngameBuyTableTest, APurchaseDisablesTheStationUntilItsCooldownHasPassed) {
    ASSERT_TRUE(built) << log.Text();
    struct Case {
        const char* name;
        float waves;
        bool backAt80;
    };
    for (const Case& c : {Case{"two waves", 2.f, true}, Case{"single use", -1.f, false}}) {
        SCOPED_TRACE(c.name);
        SetKills(30);
        IngameBuy& station = Station(IngameBuyType::UnlockArea, 2, c.waves, 0, std::string("Area") + c.name);
        station.IngameBuyFinished(true);
        EXPECT_FALSE(station.IsStationEnabled());
        EXPECT_EQ(station.StationLook(), Look::Disabled);
        EXPECT_FLOAT_EQ(station.BlenderValue(), c.waves > 0.f ? 1.f : 0.f);
        SetKills(55);
        StepFrames(2);
        EXPECT_FALSE(station.IsStationEnabled());
        if (c.waves > 0.f) {
            EXPECT_FLOAT_EQ(station.BlenderValue(), 0.5f);
        }
        SetKills(80);
        StepFrames(2);
        EXPECT_EQ(station.IsStationEnabled(), c.backAt80);
        EXPECT_EQ(station.StationLook(), c.backAt80 ? Look::Ready : Look::Disabled);
        if (c.backAt80) {
            EXPECT_FLOAT_EQ(station.BlenderValue(), 0.f);
        }
    }
}

// Waves to wait before the first use: 2 waves are 50 kills from the start.
TEST_F(IngameBuyTableTest, AFirstTimeWaitIsACooldownFromTheStart) {
    ASSERT_TRUE(built) << log.Text();
    SetKills(10);
    IngameBuy& station = Station(IngameBuyType::UnlockArea, 2, 2.f, 2);
    EXPECT_TRUE(station.IsBusy());
    EXPECT_EQ(station.CooldownKills(), 60);
    EXPECT_EQ(station.IsBuyPossible(), CanBuy::CoolDown);
}

// Power-ups the player has equipped are not offered; a station with none left is busy for ever and
// reads neither an icon nor a name.
TEST_F(IngameBuyTableTest, PowerupsOnOfferLeaveOutTheEquippedOnes) {
    ASSERT_TRUE(built) << log.Text();
    auto& equip = game->PlayerPersistentInfo().EquipList.Items;
    equip.clear();
    game::PPIItemData damage;
    damage.ID = game::E_ItemID::BoosterDamage;
    equip.push_back(damage);
    IngameBuy& two = Station(IngameBuyType::PowerUp, 2, 2.f, 0, "TwoPowerups");
    EXPECT_EQ(two.Powerups().size(), 2u);
    EXPECT_EQ(two.IconCount(), 2u) << log.Text();
    EXPECT_NE(two.GetIcon(), nullptr);
    EXPECT_NE(two.GetAdditionalDescription(), 0);

    for (game::E_ItemID id : {game::E_ItemID::BoosterSpeed, game::E_ItemID::BigHeads}) {
        game::PPIItemData item;
        item.ID = id;
        equip.push_back(item);
    }
    IngameBuy& none = Station(IngameBuyType::PowerUp, 2, 2.f, 0, "NoPowerups");
    EXPECT_TRUE(none.Powerups().empty());
    EXPECT_TRUE(none.IsBusy());
    EXPECT_EQ(none.IsBuyPossible(), CanBuy::CoolDown);
    EXPECT_EQ(none.GetIcon(), nullptr);
    EXPECT_EQ(none.GetAdditionalDescription(), 0);
    none.IngameBuyFinished(true);  // nothing to give: no purchase
    EXPECT_EQ(game->PlayerPersistentInfo().roundMoney(), kMissionMoney);
}

// Walking up while looking at the station opens the panel at once; looking away closes it; looking
// back reopens it only 0.8 s after the gaze left the station.
TEST_F(IngameBuyTableTest, TheGazeOpensThePanelAndLookingBackWaitsItsDelay) {
    ASSERT_TRUE(built) << log.Text();
    agent->BlackBoard.Health = 0.5f * MaxHealth();
    IngameBuy& station = Station(IngameBuyType::RestoreHealth);
    StepFrames(50, kFrame);  // a second outside the zone
    Enter(station);
    Step(kFrame);
    EXPECT_TRUE(station.FacingAccepted());
    EXPECT_TRUE(station.PanelOpen());
    EXPECT_TRUE(Panel().Wanted());
    EXPECT_EQ(Panel().Station(), &station);

    LookAt(station, false);
    Step(kFrame);
    EXPECT_FALSE(station.PanelOpen()) << "looking away closes it";
    EXPECT_FALSE(Panel().Wanted());
    StepFrames(10, kFrame);  // 0.2 s away
    LookAt(station, true);
    StepFrames(25, kFrame);  // 0.5 s back: 0.7 s since the gaze left
    EXPECT_FALSE(station.PanelOpen());
    StepFrames(10, kFrame);  // 0.9 s
    EXPECT_TRUE(station.PanelOpen());

    Leave(station);
    EXPECT_FALSE(station.PanelOpen());
    EXPECT_FALSE(Panel().Wanted());
}

// The open panel: the description, the price, the money; at full health the health-full text and a
// disabled button; short of money the missing-money line.
TEST_F(IngameBuyTableTest, ThePanelShowsTheOfferAndWhetherItCanBeBought) {
    ASSERT_TRUE(built) << log.Text();
    agent->BlackBoard.Health = 0.4f * MaxHealth();
    IngameBuy& station = Station(IngameBuyType::RestoreHealth);
    StepFrames(50);
    Enter(station);
    StepFrames(10);  // the panel has grown in
    ASSERT_TRUE(station.PanelOpen());
    game::HudIngameBuy& panel = Panel();
    ASSERT_NE(panel.Dialog(), nullptr);
    EXPECT_TRUE(panel.Dialog()->IsVisible());
    EXPECT_EQ(panel.CostLabel()->GetText(), "12 $");
    std::string money = Text(game::HudIngameBuy::kTextMoney);
    money.replace(money.find("%d"), 2, std::to_string(kRecordMoney + kMissionMoney));
    EXPECT_EQ(panel.MoneyLabel()->GetText(), money);
    EXPECT_EQ(panel.DescriptionLabel()->GetText(), Text(IngameBuy::TextIds[0]));
    EXPECT_FALSE(panel.BuyButton()->IsDisabled());
    EXPECT_FALSE(panel.NotEnoughMoneyLabel()->Widget()->IsVisible());
    EXPECT_EQ(panel.Picture()->m_InTexPos, station.GetIcon()->m_InTexPos) << "the station's picture";

    struct Case {
        const char* name;
        float health;
        int recordMoney;
        std::string cost;
        bool disabled, notEnoughShown;
    };
    const Case cases[] = {
        {"full health", 1.f, 5, Text(game::HudIngameBuy::kTextHealthFull), true, false},
        {"money short", 0.4f, -95, "12 $", true, true},
        {"can buy again", 0.4f, 5, "12 $", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        agent->BlackBoard.Health = c.health * MaxHealth();
        game->PlayerPersistentInfo().PlayerData.Params.Money = c.recordMoney;
        StepFrames(20);  // past the 200 ms refresh
        EXPECT_EQ(panel.CostLabel()->GetText(), c.cost);
        EXPECT_EQ(panel.BuyButton()->IsDisabled(), c.disabled);
        EXPECT_EQ(panel.NotEnoughMoneyLabel()->Widget()->IsVisible(), c.notEnoughShown);
        EXPECT_EQ(panel.ButtonCaption()->Widget()->m_Color,
                  c.disabled ? game::HudIngameBuy::kCaptionDisabled : game::HudIngameBuy::kCaptionEnabled);
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

// The action key buys: full health, the price taken from the mission money and counted as spent,
// the panel closed and the station disabled.
TEST_F(IngameBuyTableTest, TheActionKeyBuysWithTheMissionMoney) {
    ASSERT_TRUE(built) << log.Text();
    agent->BlackBoard.Health = 0.4f * MaxHealth();
    IngameBuy& station = Station(IngameBuyType::RestoreHealth);
    StepFrames(50);
    Enter(station);
    Step();
    ASSERT_TRUE(station.PanelOpen());
    hud->SimulateIngameAction();
    EXPECT_FLOAT_EQ(agent->BlackBoard.Health, MaxHealth());
    EXPECT_EQ(game->PlayerPersistentInfo().roundMoney(), kMissionMoney - 12);
    EXPECT_EQ(game->PlayerPersistentInfo().money(), kRecordMoney);
    EXPECT_EQ(game->MissionResultData.SpentMoney, 12);
    EXPECT_FALSE(station.PanelOpen());
    EXPECT_FALSE(Panel().Wanted());
    EXPECT_FALSE(station.IsStationEnabled());
    StepFrames(5);
    EXPECT_FALSE(station.PanelOpen()) << "nothing to buy at full health: stays closed";
}

// The action key does not buy through a panel that a contest or the pause menu keeps off screen.
TEST_F(IngameBuyTableTest, TheActionKeyDoesNotBuyThroughAHiddenPanel) {
    ASSERT_TRUE(built) << log.Text();
    agent->BlackBoard.Health = 0.4f * MaxHealth();
    IngameBuy& station = Station(IngameBuyType::RestoreHealth);
    StepFrames(50);
    Enter(station);
    Step();
    ASSERT_TRUE(station.PanelOpen());
    engine::SceneObject& point = engine::SceneObject::Create("Point");
    hud->StartContest({&point}, [](engine::SceneObject*, game::HudContestResult) {});
    EXPECT_FALSE(Panel().IsEnabled());
    hud->SimulateIngameAction();
    EXPECT_LT(agent->BlackBoard.Health, MaxHealth()) << "no purchase during the contest";
    hud->StopContest();
    hud->Hide();
    hud->SimulateIngameAction();
    EXPECT_LT(agent->BlackBoard.Health, MaxHealth()) << "no purchase while the HUD is hidden";
    hud->Show();
    hud->SimulateIngameAction();
    EXPECT_FLOAT_EQ(agent->BlackBoard.Health, MaxHealth());
}

// One panel serves the station that opened it last; another station leaving its zone does not
// close it.
TEST_F(IngameBuyTableTest, AStationClosesOnlyItsOwnPanel) {
    ASSERT_TRUE(built) << log.Text();
    agent->BlackBoard.Health = 0.4f * MaxHealth();
    IngameBuy& a = Station(IngameBuyType::RestoreHealth, 2, 2.f, 0, "A");
    IngameBuy& b = Station(IngameBuyType::UnlockArea, 2, 2.f, 0, "B");
    LookAt(a, true);
    StepFrames(50);
    Enter(a);
    Enter(b);
    Step();
    ASSERT_TRUE(a.PanelOpen());
    ASSERT_TRUE(b.PanelOpen());
    EXPECT_EQ(Panel().Station(), &b);
    Leave(a);
    EXPECT_TRUE(Panel().Wanted()) << "A's close leaves B's panel open";
    EXPECT_EQ(Panel().Station(), &b);
    hud->SimulateIngameAction();
    EXPECT_FALSE(b.IsStationEnabled()) << "B was bought";
    EXPECT_LT(agent->BlackBoard.Health, MaxHealth()) << "A's health was not";
}

// The level script switching a station off closes its open panel: nothing to buy from it then.
TEST_F(IngameBuyTableTest, AStationSwitchedOffByTheScriptTakesItsPanelAlong) {
    ASSERT_TRUE(built) << log.Text();
    agent->BlackBoard.Health = 0.4f * MaxHealth();
    IngameBuy& station = Station(IngameBuyType::RestoreHealth);
    StepFrames(50);
    Enter(station);
    Step();
    ASSERT_TRUE(Panel().Wanted());
    station.EnableIngameBuy(false);
    EXPECT_FALSE(station.Owner().ActiveSelf());
    EXPECT_FALSE(Panel().Wanted());
    hud->SimulateIngameAction();
    EXPECT_LT(agent->BlackBoard.Health, MaxHealth());
    EXPECT_EQ(game->PlayerPersistentInfo().roundMoney(), kMissionMoney);
}

}  // namespace

// The HUD's weapon selector on its engine-UI view: the slots filled from the player's weapons and
// the held one marked, the panel's ammunition (fuel in hundreds), a touch on a slot asking for its
// weapon, the lock while a weapon change runs, the red slot of an empty weapon and the blink of a
// nearly empty magazine.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudViewFixture.h"
#include "engine/ui/Text.h"
#include "game/characters/AgentActionFactory.h"
#include "game/hud/HudWeaponSelector.h"
#include "game/hud/WeaponSelector.h"

namespace {

using game::E_WeaponID;
using game::HudWeaponSelector;

// Seconds per frame; the blink test counts its frames by this length.
constexpr float kFrame = 1.f / 60.f;

// The selector under test is a plain member that the tests drive by hand, while the view is a
// component on a canvas object. Weapon state goes in through the player's weapons and the
// selector's calls, and results are read from the view's slots, texts and colours. Requests for a
// weapon end up in `asked`.
class HudWeaponSelectorTest : public test::HudViewTest {
protected:
    HudWeaponSelectorTest() {
        engine::SceneObject& root = hudRoot->Owner();
        engine::SceneObject& object = Child(root, "WeaponSelector");
        // The object is inactive while it is wired, because activation is when the view binds the
        // slots; the slot lists must be complete by then.
        object.SetActive(false);
        view = &object.AddComponent<game::WeaponSelector>();
        engine::SceneObject& panel = Child(object, "WeaponInfo");
        view->WeaponInfo = &panel;
        view->WeaponName = &TextChild(panel, "WeaponName");
        view->BulletCount = &TextChild(panel, "BulletCount");
        view->WeaponImage = &ImageChild(panel, "WeaponImage");
        for (int i = 0; i < HudWeaponSelector::kSlots; ++i) {
            engine::SceneObject& slot = Child(object, "Slot" + std::to_string(i));
            // Only an Image is added here. The Button that Touch() clicks is not made by this
            // fixture, so touches work only after the view has been activated.
            slot.AddComponent<engine::Image>();
            view->WeaponSlotImages.emplace_back(&ImageChild(slot, "Image"));
            view->WeaponSelections.emplace_back(&Child(slot, "Selected"));
        }
        hudRoot->WeaponSelector = view;
        object.SetActive(true);  // the view binds its slots' clicks
        // The request is recorded and no weapon change follows, so a test that wants the held
        // weapon to change reports it through OnCurrentWeaponChanged itself.
        player->Controls.ChangeWeaponDelegate.Bind([this](E_WeaponID id) { asked.push_back(id); });
    }

    // The player carries `weapons` (pistols made in code with 8 in the clip and 16 spare), the
    // first in hand, and the selector is initialised, told of them and shown.
    void Start(const std::vector<E_WeaponID>& weapons) {
        // `weapons` must not be empty, since its first entry is the one put in hand. SetWeapons
        // has to come before OnCurrentWeaponChanged: a weapon that has no slot yet would not move
        // the selection. The closing frame fills in the ammunition text.
        for (E_WeaponID id : weapons) Weapon(id, 8, 16);
        Spawn(weapons.front());
        selector.Init();
        selector.SetWeapons(weapons);
        selector.OnCurrentWeaponChanged(weapons.front());
        selector.Show(true);
        Frames(1);
    }
    // Advances the selector alone, not the game, so the elapsed time is exactly n times dt and
    // nothing else can alter the ammunition or the player's state.
    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) selector.LateUpdate(dt);
    }
    std::string Bullets() const { return view->BulletCount->GetText(); }
    // Invokes the click handler directly, without passing through input or hit testing.
    void Touch(int slot) { view->Slot(slot)->GetComponent<engine::Button>()->onClick.Invoke(); }

    game::WeaponSelector* view = nullptr;
    HudWeaponSelector selector;
    // Weapons requested through the HUD, in order; it stays empty when a touch is refused.
    std::vector<E_WeaponID> asked;
};

TEST(HudWeaponSelectorAmmo, ThePanelCountsSpareAndMagazineAndFuelInHundreds) {
    struct Case {
        E_WeaponID weapon;
        // Spare comes first here, as in AmmoText, whereas SetAmmo takes the clip first.
        int spare, clip;
        const char* shown;
    };
    // Both numbers are added before formatting: 90 and 30 give "120", while a chainsaw's 200 and
    // 50 make 250 and read "2.50". The last row makes sure small amounts keep their leading zeros,
    // 7 reading "0.07".
    for (const Case& c : std::vector<Case>{{E_WeaponID::M4, 90, 30, "120"},
                                           {E_WeaponID::Colt1911, 0, 0, "0"},
                                           {E_WeaponID::Chainsaw, 200, 50, "2.50"},
                                           {E_WeaponID::Propeller, 150, 0, "1.50"},
                                           {E_WeaponID::Chainsaw, 0, 7, "0.07"}})
        EXPECT_EQ(HudWeaponSelector::AmmoText(c.weapon, c.spare, c.clip), c.shown)
            << static_cast<int>(c.weapon);
}

TEST_F(HudWeaponSelectorTest, TwoWeaponsFillTwoSlotsAndATouchAsksForTheOther) {
    Start({E_WeaponID::Colt1911, E_WeaponID::M4});
    EXPECT_EQ(selector.WeaponID(0), E_WeaponID::Colt1911);
    EXPECT_EQ(selector.WeaponID(1), E_WeaponID::M4);
    EXPECT_EQ(selector.WeaponID(2), E_WeaponID::None);
    // A weapon without a slot has index -1, which callers must not use as a slot number.
    EXPECT_EQ(selector.WeaponIndex(E_WeaponID::AK47), -1);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(view->SlotShown(i), i < 2) << "slot " << i;
        EXPECT_EQ(view->SlotSelected(i), i == 0) << "slot " << i;
    }
    EXPECT_TRUE(Active(view->WeaponInfo.Get()));
    // 8 in the clip and 16 spare.
    EXPECT_EQ(Bullets(), "24");

    Touch(0);  // the selected slot: nothing asked, the slots shown again
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(view->SlotSelected(0));

    Touch(1);
    ASSERT_EQ(asked, std::vector<E_WeaponID>{E_WeaponID::M4});
    // The selection moves with the touch itself, before any report that the weapon in hand has
    // changed.
    EXPECT_EQ(selector.SelectedIndex(), 1);
    EXPECT_TRUE(view->SlotSelected(1));
    EXPECT_FALSE(view->SlotSelected(0));
}

TEST_F(HudWeaponSelectorTest, ABusyPlayerCannotChangeAndAWeaponInNoSlotKeepsTheSelection) {
    Start({E_WeaponID::Colt1911, E_WeaponID::M4});
    // While the player is busy a touch must neither send a request nor move the mark, or the HUD
    // would show a weapon that is not in hand.
    agent->BlackBoard.BusyAction = true;
    Touch(1);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(selector.SelectedIndex(), 0);
    agent->BlackBoard.BusyAction = false;

    // A change reported by the game moves the selection without a touch and sends no request.
    selector.OnCurrentWeaponChanged(E_WeaponID::M4);
    EXPECT_EQ(selector.SelectedIndex(), 1);
    selector.OnCurrentWeaponChanged(E_WeaponID::AK47);  // held, but the HUD was never told of it
    EXPECT_EQ(selector.SelectedIndex(), 1);
    EXPECT_TRUE(view->SlotSelected(1));
    Frames(1);  // the ammunition refresh reads a real slot
    // Slot 1 is still selected, so this is the M4's 8 and 16. Had the -1 of the unknown weapon
    // been stored as the selection, this refresh would have indexed outside the slots.
    EXPECT_EQ(Bullets(), "24");
}

TEST_F(HudWeaponSelectorTest, AWeaponChangeLocksTheSlotsUntilItEndsOrThePlayerDies) {
    Start({E_WeaponID::Colt1911, E_WeaponID::M4});
    game::AgentAction* change = game::AgentActionFactory::Create(game::E_AgentActionType::WeaponChange);
    selector.HandleAction(change);
    // Several frames pass to show that the lock follows the action's status and does not simply
    // run out after a frame.
    Frames(3);
    EXPECT_TRUE(selector.Locked()) << "the change still runs";
    change->SetSuccess();
    // The selector notices the end of the action in its update, so the lock lifts on the next
    // frame and not inside SetSuccess().
    Frames(1);
    EXPECT_FALSE(selector.Locked());

    game::AgentAction* second = game::AgentActionFactory::Create(game::E_AgentActionType::WeaponChange);
    selector.HandleAction(second);
    game::AgentAction* death = game::AgentActionFactory::Create(game::E_AgentActionType::Death);
    // No frame runs between the death and the check: the lock has to lift while the action is
    // being handled.
    selector.HandleAction(death);
    EXPECT_FALSE(selector.Locked()) << "a death lifts the lock though the change never ended";
    // The actions go back to the factory only at the end, because the selector reads the status of
    // a running change during its frames.
    for (game::AgentAction* a : {change, second, death}) game::AgentActionFactory::Return(a);
}

TEST_F(HudWeaponSelectorTest, AnEmptyWeaponTurnsItsSlotRedAndAmmunitionTurnsItWhite) {
    Start({E_WeaponID::Colt1911, E_WeaponID::M4});
    game::WeaponBase* m4 = weapons->GetWeapon(E_WeaponID::M4);
    // The M4 is not in hand here, so this also shows that the tint applies to every filled slot
    // and not just the selected one.
    m4->SetAmmo(0, 0);
    Frames(1);
    EXPECT_EQ(view->SlotImage(1)->GetColor(), engine::Color(1.f, 0.f, 0.f, 1.f));
    EXPECT_EQ(view->SlotImage(0)->GetColor(), engine::Color::White());
    // The clip stays empty and only the reserve is filled: a weapon counts as empty when both are
    // at zero.
    m4->SetAmmo(0, 10);
    Frames(1);
    EXPECT_EQ(view->SlotImage(1)->GetColor(), engine::Color::White());
}

TEST_F(HudWeaponSelectorTest, ANearlyEmptyMagazineBlinksEveryQuarterSecondUntilReloaded) {
    Start({E_WeaponID::Colt1911});
    game::WeaponBase* colt = weapons->GetWeapon(E_WeaponID::Colt1911);
    const float critical = colt->SettingsData.CriticalAmmo;
    // The cast drops any fraction, so the clip is not above the threshold. The 16 spare rounds
    // show that the magazine alone starts the blink.
    colt->SetAmmo(static_cast<int>(critical), 16);
    Frames(1);
    ASSERT_TRUE(selector.Blinking());
    const engine::Color red(1.f, 0.f, 0.f, 1.f);
    EXPECT_EQ(view->BulletCount->GetColor(), red);
    // The blink starts red and switches each 0.25 s. 18 frames are 0.3 s, in the second quarter;
    // 15 more make 0.55 s, in the third. Both points lie well away from a switch, so the one frame
    // already run does not matter.
    Frames(18);  // 0.3 s: the white half
    EXPECT_EQ(view->BulletCount->GetColor(), engine::Color::White());
    Frames(15);  // 0.55 s: red again
    EXPECT_EQ(view->WeaponImage->GetColor(), red);
    colt->SetAmmo(8, 16);
    Frames(1);
    EXPECT_FALSE(selector.Blinking());
    // The blink may stop in its red half, so the colour has to be put back to white explicitly.
    EXPECT_EQ(view->BulletCount->GetColor(), engine::Color::White());
}

TEST_F(HudWeaponSelectorTest, AFifthWeaponIsAnErrorAndTheFirstFourAreShown) {
    const std::vector<E_WeaponID> five{E_WeaponID::Colt1911, E_WeaponID::M4, E_WeaponID::AK47,
                                       E_WeaponID::Uzi, E_WeaponID::Bren};
    // Start() is not used: filling the slots needs only the IDs, with no weapons made and no
    // player spawned.
    selector.SetWeapons(five);
    // The surplus is reported once for the whole list, not per weapon. The expected text repeats
    // the logged one exactly, so a change of wording there must be made here too.
    EXPECT_EQ(log.Count(engine::LogLevel::Error,
                        "Attempt to add more weapons than current hud supoports! Weapons:5,  Hud: 4"),
              1);
    // The first four keep their order and the fifth, the Bren, is dropped.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(selector.WeaponID(i), five[static_cast<size_t>(i)]);
}

}  // namespace

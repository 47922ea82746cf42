// The HUD's gadget buttons on their engine-UI view: one item per carried gadget (the first four),
// its count, bright and pressable while it can be used, dimmed and locked while not (used up, a
// healing gadget at full health), a passive revive kit bright with its count but never pressable,
// and the buttons gone with the last gadget.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudViewFixture.h"
#include "engine/ui/Text.h"
#include "game/characters/ComponentGadgets.h"
#include "game/hud/EUIGadgets.h"
#include "game/hud/HudGadgets.h"

namespace {

using game::E_ItemID;
using game::GadgetItem;
using game::HudGadgets;

// Builds a four-item gadget view by hand, wires it to a HudGadgets and records each id that
// reaches the player's use delegate in `used`. Tests feed gadgets in through Carry, which ends
// with one LateUpdate, then read the result back from the view's items. An item's index is the
// gadget's position in the carried list.
class HudGadgetsTest : public test::HudViewTest {
protected:
    HudGadgetsTest() {
        engine::SceneObject& object = Child(hudRoot->Owner(), "Gadgets");
        // The view stays inactive until its items exist and their Image and Count references are
        // set, so it is activated only when complete.
        object.SetActive(false);
        view = &object.AddComponent<game::EUIGadgets>();
        for (int i = 0; i < 4; ++i) {
            engine::SceneObject& itemObject = Child(object, "Gadget" + std::to_string(i + 1));
            itemObject.AddComponent<engine::Image>();
            itemObject.AddComponent<engine::Button>();
            GadgetItem& item = itemObject.AddComponent<GadgetItem>();
            item.GadgetImg = &ImageChild(itemObject, "Image");
            item.Count = &TextChild(itemObject, "Count");
            view->GadgetItems.emplace_back(&item);
        }
        object.SetActive(true);
        // Bound before any press, so a use request ends up in `used` instead of spending a gadget;
        // counts stay as Carry set them.
        player->Controls.UseGadgetDelegate.Bind([this](E_ItemID id) { used.push_back(id); });
        Spawn();
        hud.Init();
        hud.Show(true);
    }
    // The player carries these gadgets (count each) and the HUD is told, one frame on.
    void Carry(const std::vector<std::pair<E_ItemID, int>>& carried) {
        // Counts go to the player's gadgets before the HUD gets the ids, because the frame at the
        // end reads both. A count of 0 still puts the id in the list, which is how a used-up
        // gadget gets its item.
        std::vector<E_ItemID> ids;
        for (const auto& [id, count] : carried) {
            gadgets->AddGadget(id, count);
            ids.push_back(id);
        }
        hud.SetGadgets(ids);
        hud.LateUpdate(1.f / 60.f);
    }
    // Shown and Pressable dereference this result, so they need an index from 0 to 3.
    GadgetItem* Item(int i) const { return view->Item(i); }
    bool Shown(int i) const { return Active(&Item(i)->Owner()); }
    bool Pressable(int i) const { return Item(i)->GetButton()->Enabled(); }

    game::EUIGadgets* view = nullptr;
    HudGadgets hud;
    std::vector<E_ItemID> used;
};

TEST_F(HudGadgetsTest, EachCarriedGadgetHasAnItemAndTheLastGoneTakesThemAll) {
    Carry({{E_ItemID::GrenadeFrag, 3}, {E_ItemID::Mine, 2}, {E_ItemID::Bait, 1}});
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Shown(i), i < 3) << i;
    EXPECT_EQ(Item(0)->Count->GetText(), "3");
    EXPECT_EQ(Item(1)->Count->GetText(), "2");
    struct Case {
        int index;
        E_ItemID id;
    };
    // Indexes 3 and 5 lie past the three carried gadgets and -1 before them; each must give None
    // rather than read outside the list.
    for (const Case& c : std::vector<Case>{{0, E_ItemID::GrenadeFrag},
                                           {2, E_ItemID::Bait},
                                           {3, E_ItemID::None},
                                           {5, E_ItemID::None},
                                           {-1, E_ItemID::None}})
        EXPECT_EQ(hud.GetGadgetID(c.index), c.id) << c.index;

    // The click on the second item passes through the HUD to the delegate as Mine. The single
    // entry in `used` also proves that the call with 7 added nothing.
    view->Item(1)->GetButton()->onClick.Invoke();
    hud.UseGadget(7);  // no such button: nothing
    EXPECT_EQ(used, std::vector<E_ItemID>{E_ItemID::Mine});

    // The player still holds the three gadgets here; the items go because the list given to the
    // HUD is empty.
    hud.SetGadgets({});
    hud.LateUpdate(1.f / 60.f);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Shown(i)) << "no gadget left, item " << i;
}

TEST_F(HudGadgetsTest, AGadgetIsBrightAndPressableOnlyWhileItCanBeUsed) {
    // Health is set before Carry because Carry's frame decides whether the med kit can be used.
    SetHealth(100.f, 100.f);
    Carry({{E_ItemID::GrenadeFrag, 0}, {E_ItemID::MedKit, 1}, {E_ItemID::ReviveKit, 1}, {E_ItemID::Mine, 1}});
    struct Case {
        int item;
        bool pressable;
        float alpha;
        const char* why;
    };
    for (const Case& c :
         std::vector<Case>{{0, false, GadgetItem::FADE_R, "a grenade with none left"},
                           {1, false, GadgetItem::FADE_R, "a med kit at full health"},
                           {2, false, GadgetItem::HIGHTLIGHT_R, "a passive revive kit is never pressed"},
                           {3, true, GadgetItem::HIGHTLIGHT_R, "a mine ready"}}) {
        EXPECT_EQ(Pressable(c.item), c.pressable) << c.why;
        EXPECT_FLOAT_EQ(Item(c.item)->Alpha(), c.alpha) << c.why;
    }
    EXPECT_TRUE(Active(Item(2)->Count.Get())) << "the revive kit shows its count";

    // No new SetGadgets call is made: the next frame alone must notice that health fell to 40 of
    // 100 and unlock the med kit.
    SetHealth(40.f, 100.f);
    hud.LateUpdate(1.f / 60.f);
    EXPECT_TRUE(Pressable(1)) << "the med kit helps below full health";
    EXPECT_FLOAT_EQ(Item(1)->Alpha(), GadgetItem::HIGHTLIGHT_R);
}

TEST_F(HudGadgetsTest, SixGadgetsShowTheFirstFourAndEveryButtonStaysWithinTheList) {
    Carry({{E_ItemID::GrenadeFrag, 1},
           {E_ItemID::Mine, 1},
           {E_ItemID::Bait, 1},
           {E_ItemID::GrenadeSticky, 1},
           {E_ItemID::Turret, 1},
           {E_ItemID::SloMotion, 1}});
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Shown(i)) << i;
    // The list keeps all six ids although the view has four items, so index 5 still finds the last
    // gadget and UseGadget(4) below sends Turret.
    EXPECT_EQ(hud.GetGadgetID(5), E_ItemID::SloMotion);
    hud.UseGadget(4);  // the fifth own-GUI button
    EXPECT_EQ(used, std::vector<E_ItemID>{E_ItemID::Turret});
}

}  // namespace

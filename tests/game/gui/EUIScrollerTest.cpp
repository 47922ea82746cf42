// The engine-UI tile strip of the shop and the loadout screen: tile slots one window apart, the
// strip held between the first and the last slot, the snap after a release and the tap on a tile;
// the loadout's strip of owned articles with their counts and no shop marks, rebuilt when the owned
// list grows.
#include <gtest/gtest.h>

#include <map>

#include "engine/data/DataPath.h"
#include "engine/data/Resources.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "game/core/Game.h"
#include "game/gui/EUIScrollItem.h"
#include "game/gui/EUIScroller.h"
#include "game/gui/ScrollSelection.h"
#include "game/playerdata/ItemSettingsManager.h"
#include "game/playerdata/PlayerPersistantInfo.h"
#include "game/playerdata/ShopDataBridge.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
using game::EUIScroller;
using game::EUIScrollItem;

constexpr float kWindowWidth = 200.f;  // also the tiles' width and the slot distance

class EUIScrollerTest : public test::UiTest {
protected:
    // An 800 x 100 scroll view across the screen; its selection window, 200 wide, has its left edge
    // at `windowX` in the viewport, where the strip also starts; `tiles` tiles fill the strip.
    EUIScroller& MakeStrip(float windowX, int tiles) {
        engine::Canvas& canvas = MakeCanvas();
        auto& view = MakeGraphic<engine::Image>(canvas, "GunsScroller", {0, 0}, {800, 100});
        RectTransform& viewport = MakeRect(view, "Viewport", {0, 0}, {0, 0});
        viewport.SetAnchors({0, 0}, {1, 1});

        RectTransform& window = MakeRect(viewport, "Selection", {windowX, 0}, {kWindowWidth, 100});
        window.SetPivot({0, 0.5f});
        window.SetAnchoredPosition({windowX, 0});
        window.Owner().AddComponent<game::ScrollSelection>().Viewport = &viewport.Owner();

        strip = &MakeRect(viewport, "Content", {windowX, 0}, {kWindowWidth * 3, 100});
        strip->SetPivot({0, 0.5f});
        strip->SetAnchoredPosition({windowX, 0});
        auto& row = strip->Owner().AddComponent<engine::HorizontalLayoutGroup>();
        row.childAlignment = engine::TextAnchor::MiddleLeft;
        auto& tile = MakeGraphic<engine::Image>(*strip, "Tile", {0, 0}, {kWindowWidth, 80});
        tile.GetComponent<RectTransform>()->SetPivot({0, 0.5f});
        EUIScrollItem& original = tile.Owner().AddComponent<EUIScrollItem>();

        auto& scroll = view.Owner().AddComponent<engine::ScrollRect>();
        scroll.content = strip;
        scroll.viewport = &viewport;
        scroll.inertia = false;
        EUIScroller& scroller = view.Owner().AddComponent<EUIScroller>();
        scroller.ScrollerContent = &strip->GetTransform();
        scroller.ItemOriginal = &original;
        Step();  // the layout places the template
        scroller.MakeTiles(tiles);
        for (const auto& item : scroller.items) item->SetScroller(&scroller);
        return scroller;
    }

    float StripX() const { return strip->GetTransform().LocalPosition().x; }
    void SetStripX(float x) { strip->GetTransform().SetLocalPosition({x, 0, 0}); }
    static int Selected(const EUIScroller& scroller) {
        for (size_t i = 0; i < scroller.items.size(); ++i)
            if (scroller.items[i]->isSelected()) return static_cast<int>(i);
        return -1;
    }

    RectTransform* strip = nullptr;
};

TEST_F(EUIScrollerTest, SlotsAreOneWindowApartAndTheStripStaysBetweenTheFirstAndTheLast) {
    EUIScroller& scroller = MakeStrip(100.f, 3);
    ASSERT_EQ(scroller.items.size(), 3u);
    EXPECT_FLOAT_EQ(scroller.DefaultScrollerContentX, 100.f);
    EXPECT_FLOAT_EQ(scroller.items[0]->SlotPosition, 100.f);
    EXPECT_FLOAT_EQ(scroller.items[1]->SlotPosition, -100.f);
    EXPECT_FLOAT_EQ(scroller.items[2]->SlotPosition, -300.f);
    EXPECT_FLOAT_EQ(scroller.ScrollderContentXRange.x, 100.f);
    EXPECT_FLOAT_EQ(scroller.ScrollderContentXRange.y, -300.f);

    struct Case {
        float placed;  // where the strip is put between two frames
        float rest;    // where it stands after one frame
        int selected;  // the tile then selected
    };
    const Case cases[] = {
        {500.f, 100.f, 0},    // past the first slot
        {-900.f, -300.f, 2},  // past the last slot
        {-150.f, -100.f, 1},  // tile 1's centre in the window: snapped
        {30.f, 100.f, 0},    {-260.f, -300.f, 2},
    };
    for (const Case& c : cases) {
        SetStripX(c.placed);
        Step();
        EXPECT_FLOAT_EQ(StripX(), c.rest) << c.placed;
        EXPECT_EQ(Selected(scroller), c.selected) << c.placed;
        EXPECT_EQ(scroller.currentItem.Get(), scroller.items[c.selected].Get()) << c.placed;
    }
}

TEST_F(EUIScrollerTest, ADragMovesTheStripFreelyAndTheReleaseSnapsItToTheTileInTheWindow) {
    EUIScroller& scroller = MakeStrip(100.f, 3);
    Step();
    ASSERT_EQ(Selected(scroller), 0);

    Vector2 finger = Screen({0, 0});
    input->Touch(0, finger, engine::TouchPhase::Began);
    Step();
    for (int i = 0; i < 5; ++i) {  // 250 to the left, slowly
        finger.x -= 50.f;
        input->Touch(0, finger, engine::TouchPhase::Moved);
        Step();
    }
    EXPECT_TRUE(scroller.dontMove);
    const float dragged = StripX();
    EXPECT_LT(dragged, -100.f);  // neither snapped nor clamped while dragged
    EXPECT_GT(dragged, -200.f);
    input->Touch(0, finger, engine::TouchPhase::Ended);
    Step();
    Step();
    EXPECT_FALSE(scroller.dontMove);
    EXPECT_FLOAT_EQ(StripX(), -100.f);
    EXPECT_EQ(Selected(scroller), 1);
}

TEST_F(EUIScrollerTest, ATappedTileComesIntoTheWindowAndIsSelectedTheNextFrame) {
    // The window at the viewport's left: tile 2 shows near the right of the screen.
    EUIScroller& scroller = MakeStrip(-300.f, 3);
    Step();
    ASSERT_EQ(Selected(scroller), 0);
    input->Touch(0, Screen({200, 0}), engine::TouchPhase::Began);
    Step();
    input->Touch(0, Screen({200, 0}), engine::TouchPhase::Ended);
    Step();
    EXPECT_FLOAT_EQ(StripX(), -700.f);
    Step();
    EXPECT_EQ(Selected(scroller), 2);
    EXPECT_FALSE(scroller.items[0]->isSelected());
}

// The loadout mode over the shipped item records: one tile per owned item (one used up included),
// each with its owned count and none of the shop's marks; a bought item rebuilds the strip with one
// more tile, a shorter owned list leaves it as it is.
TEST_F(EUIScrollerTest, TheLoadoutStripShowsOwnedCountsWithoutShopMarksAndGrowsWithTheOwnedList) {
    engine::DataPath::SetRoot(KORVANTH_DATA_DIR);
    engine::Resources::Clear();
    game::ItemSettingsManager::ResetInstance();
    game::ShopDataBridge::DestroyInstance();
    game::Game& theGame = engine::SceneObject::Create("Game").AddComponent<game::Game>();
    Step();
    game::PlayerPersistantInfo& record = theGame.PlayerPersistentInfo();
    record.InventoryList.Items.clear();
    record.InventoryAddItem(game::E_ItemID::Bandage, 2);
    record.InventoryAddItem(game::E_ItemID::GrenadeFrag, 0);

    EUIScroller& scroller = MakeStrip(100.f, 0);
    EUIScrollItem& original = *scroller.ItemOriginal;
    engine::Image& tileImage = *original.GetComponent<engine::Image>();
    const auto text = [&](const char* name) { return &MakeGraphic<engine::Text>(tileImage, name, {0, 0}, {50, 20}); };
    original.AddCount = text("AddCount");
    original.Owned = text("Owned");
    original.Equiped = text("Equiped");
    original.GoldIcon = &MakeGraphic<engine::Image>(tileImage, "GoldIcon", {0, 0}, {20, 20});
    original.NewIcon = &MakeRect(tileImage, "NewIcon", {0, 0}, {20, 20}).Owner();
    engine::RectTransform& badge = MakeRect(tileImage, "Badge", {0, 0}, {20, 20});
    original.RequestRank = &MakeGraphic<engine::Text>(badge, "RequestRank", {0, 0}, {20, 20});

    scroller.PushOwnedItemsIntoCateGory(game::E_ShopCategory::Items);
    Step();
    EXPECT_EQ(scroller.screenType, EUIScroller::ScreenType::EQUIP);
    ASSERT_EQ(scroller.items.size(), 2u);
    std::map<int, std::string> counts;
    for (const auto& ref : scroller.items) {
        const EUIScrollItem& tile = *ref;
        SCOPED_TRACE(tile.ItemId().ToString());
        EXPECT_TRUE(tile.AddCount->Owner().ActiveSelf());
        counts[tile.ItemId().Id()] = tile.AddCount->GetText();
        for (const engine::Component* mark : {static_cast<const engine::Component*>(tile.Owned.Get()),
                                              static_cast<const engine::Component*>(tile.Equiped.Get()),
                                              static_cast<const engine::Component*>(tile.GoldIcon.Get())})
            EXPECT_FALSE(mark->Owner().ActiveSelf()) << mark->Owner().Name();
        EXPECT_FALSE(tile.NewIcon->ActiveSelf());
        EXPECT_FALSE(tile.RequestRank->GetTransform().Parent()->Owner().ActiveSelf());
    }
    EXPECT_EQ(counts, (std::map<int, std::string>{{static_cast<int>(game::E_ItemID::Bandage), "2"},
                                                  {static_cast<int>(game::E_ItemID::GrenadeFrag), "0"}}));

    record.InventoryAddItem(game::E_ItemID::MedKit, 1);  // bought in the shop
    scroller.UpdateNewOwnedItems();
    Step();
    ASSERT_EQ(scroller.items.size(), 3u);
    EXPECT_EQ(scroller.ItemIds.size(), 3u);
    EXPECT_FLOAT_EQ(scroller.items[2]->SlotPosition, 100.f - 2 * kWindowWidth);

    const EUIScrollItem* second = scroller.items[1].Get();
    record.InventoryList.Items.pop_back();  // shorter: the strip is kept
    scroller.UpdateNewOwnedItems();
    Step();
    ASSERT_EQ(scroller.items.size(), 3u);
    EXPECT_EQ(scroller.items[1].Get(), second);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
    game::ShopDataBridge::DestroyInstance();
    game::ItemSettingsManager::ResetInstance();
}

}  // namespace

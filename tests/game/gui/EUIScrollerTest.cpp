// The engine-UI tile strip of the shop and the loadout screen: tile slots one window apart, the
// strip held between the first and the last slot, the snap after a release and the tap on a tile.
#include <gtest/gtest.h>

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFixture.h"
#include "game/gui/EUIScrollItem.h"
#include "game/gui/EUIScroller.h"
#include "game/gui/ScrollSelection.h"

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

}  // namespace

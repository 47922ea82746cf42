// The horizontal scroll view's drag and inertia, and the horizontal layout group.
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;

namespace {

class ScrollAndLayoutTest : public test::UiTest {
protected:
    // A 400 x 100 view at the centre with a strip of five 100 x 80 tiles, 20 apart.
    ScrollRect& MakeStrip(Canvas& canvas) {
        Image& view = MakeGraphic<Image>(canvas, "Scroll View", {0, 0}, {400, 100});
        RectTransform& viewport = MakeRect(view, "Viewport", {0, 0}, {0, 0});
        viewport.SetAnchors({0, 0}, {1, 1});
        viewport.Owner().AddComponent<RectMask2D>();
        strip = &MakeRect(viewport, "Content", {0, 0}, {600, 100});
        strip->SetAnchors({0, 0.5f}, {0, 0.5f});
        strip->SetPivot({0, 0.5f});
        auto& row = strip->Owner().AddComponent<HorizontalLayoutGroup>();
        row.spacing = 20.f;
        row.paddingLeft = 10.f;
        row.childAlignment = TextAnchor::MiddleLeft;
        for (int i = 0; i < 5; ++i) MakeGraphic<Image>(*strip, "Tile" + std::to_string(i), {0, 0}, {100, 80});
        ScrollRect& scroll = view.Owner().AddComponent<ScrollRect>();
        scroll.content = strip;
        scroll.viewport = &viewport;
        return scroll;
    }
    RectTransform* strip = nullptr;
};

TEST_F(ScrollAndLayoutTest, TheLayoutGroupPlacesItsChildrenInARow) {
    Canvas& canvas = MakeCanvas();
    MakeStrip(canvas);
    Step();
    const auto& tiles = strip->GetTransform().Children();
    ASSERT_EQ(tiles.size(), 5u);
    for (size_t i = 0; i < tiles.size(); ++i) {
        // The strip's rectangle starts at x 0 (pivot at its left edge); each tile's pivot is its centre.
        EXPECT_FLOAT_EQ(tiles[i]->LocalPosition().x, 10.f + 50.f + 120.f * static_cast<float>(i)) << i;
        EXPECT_FLOAT_EQ(tiles[i]->LocalPosition().y, 0.f) << i;
    }
    EXPECT_FLOAT_EQ(strip->Owner().GetComponent<HorizontalLayoutGroup>()->PreferredWidth(), 10.f + 500.f + 80.f);

    tiles[1]->Owner().SetActive(false);  // inactive children take no place
    Step();
    EXPECT_FLOAT_EQ(tiles[2]->LocalPosition().x, 10.f + 50.f + 120.f);
    auto& row = *strip->Owner().GetComponent<HorizontalLayoutGroup>();
    row.childAlignment = TextAnchor::LowerLeft;
    Step();
    EXPECT_FLOAT_EQ(tiles[0]->LocalPosition().y, -50.f + 40.f);  // bottom of the strip plus half a tile
}

TEST_F(ScrollAndLayoutTest, ADraggedAndReleasedStripGlidesOnAndComesToRest) {
    Canvas& canvas = MakeCanvas();
    ScrollRect& scroll = MakeStrip(canvas);
    Step();
    const float start = strip->GetTransform().LocalPosition().x;

    // A quick swipe to the left: 30 pixels a frame for five frames after passing the threshold.
    Vector2 finger = Screen({100, 0});
    input->Touch(0, finger, TouchPhase::Began);
    Step();
    for (int i = 0; i < 6; ++i) {
        finger.x -= 30.f;
        input->Touch(0, finger, TouchPhase::Moved);
        Step();
    }
    const float released = strip->GetTransform().LocalPosition().x;
    EXPECT_FLOAT_EQ(released, start - 180.f);  // it follows the finger exactly while dragged
    input->Touch(0, finger, TouchPhase::Ended);
    Step();
    EXPECT_LT(scroll.Velocity().x, -500.f);  // moving left at about 30 px / frame

    float previous = strip->GetTransform().LocalPosition().x;
    float previousSpeed = std::fabs(scroll.Velocity().x);
    int frames = 0;
    while (scroll.Velocity().x != 0.f && frames < 600) {
        Step();
        const float x = strip->GetTransform().LocalPosition().x;
        EXPECT_LE(x, previous);                                       // onwards, never back
        EXPECT_LE(std::fabs(scroll.Velocity().x), previousSpeed);     // slower each frame
        previous = x;
        previousSpeed = std::fabs(scroll.Velocity().x);
        ++frames;
    }
    EXPECT_LT(frames, 600) << "the strip never came to rest";
    EXPECT_LT(previous, released - 50.f);  // it glided on well past the release point
    const float rest = strip->GetTransform().LocalPosition().x;
    StepFrames(10);
    EXPECT_FLOAT_EQ(strip->GetTransform().LocalPosition().x, rest);
}

TEST_F(ScrollAndLayoutTest, ClampedContentStaysOverTheViewportAndNoInertiaStopsAtOnce) {
    Canvas& canvas = MakeCanvas();
    ScrollRect& scroll = MakeStrip(canvas);
    scroll.movementType = ScrollMovementType::Clamped;
    scroll.inertia = false;
    Step();
    Vector2 finger = Screen({0, 0});
    input->Touch(0, finger, TouchPhase::Began);
    Step();
    finger.x += 300.f;  // dragged right: the strip's left edge may not leave the viewport's
    input->Touch(0, finger, TouchPhase::Moved);
    Step();
    input->Touch(0, finger, TouchPhase::Ended);
    Step();
    StepFrames(5);
    EXPECT_FLOAT_EQ(strip->GetTransform().LocalPosition().x, -200.f);  // the viewport's left edge
    EXPECT_EQ(scroll.Velocity().x, 0.f);
}

}  // namespace

// A list shorter than its view stays at its start: the left edge for a horizontal one, the top
// edge for a vertical one (y points up, so the top is the larger y), whatever the movement type.
TEST_F(ScrollAndLayoutTest, AListShorterThanItsViewStaysAtItsStart) {
    struct Case {
        const char* name;
        bool vertical;
        ScrollMovementType movement;
    };
    const Case cases[] = {{"vertical elastic", true, ScrollMovementType::Elastic},
                          {"vertical clamped", true, ScrollMovementType::Clamped},
                          {"horizontal elastic", false, ScrollMovementType::Elastic},
                          {"horizontal clamped", false, ScrollMovementType::Clamped}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas& canvas = MakeCanvas();
        // A 400 x 300 view; the list is 400 x 100 (vertical) or 100 x 300 (horizontal), anchored
        // and pivoted at its start.
        RectTransform& view = MakeRect(canvas, "View", {0, 0}, {400, 300});
        RectTransform& list = MakeRect(view, "List", {0, 0}, c.vertical ? Vector2{400, 100} : Vector2{100, 300});
        const Vector2 start = c.vertical ? Vector2{0.5f, 1.f} : Vector2{0.f, 0.5f};
        list.SetAnchors(start, start);
        list.SetPivot(start);
        list.SetAnchoredPosition({0, 0});
        ScrollRect& scroll = view.Owner().AddComponent<ScrollRect>();
        scroll.content = &list;
        scroll.horizontal = !c.vertical;
        scroll.vertical = c.vertical;
        scroll.movementType = c.movement;
        StepFrames(30);
        const Vector3 at = list.GetTransform().LocalPosition();
        if (c.vertical) {
            EXPECT_FLOAT_EQ(at.y, 150.f) << "the list's top at the view's top";
        } else {
            EXPECT_FLOAT_EQ(at.x, -200.f) << "the list's left edge at the view's left edge";
        }
        Destroy(canvas.Owner());
        Step();
    }
}

// Scroll bars and the scroll view's normalized position, each driving the other.
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

using namespace engine;

namespace {

class ScrollbarTest : public test::UiTest {
protected:
    // A 200 x 300 view at the centre holding a 200 x 1200 list pivoted at its top, and a 20 x 300
    // vertical bar at its right (sliding area its own rectangle).
    void MakeList(Canvas& canvas) {
        RectTransform& view = MakeGraphic<Image>(canvas, "View", {0, 0}, {200, 300}).GetRectTransform();
        view.Owner().AddComponent<RectMask2D>();
        list = &MakeRect(view, "List", {0, 0}, {200, 1200});
        list->SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
        list->SetPivot({0.5f, 1.f});
        list->SetAnchoredPosition({0, 0});
        scroll = &view.Owner().AddComponent<ScrollRect>();
        scroll->content = list;
        scroll->horizontal = false;
        scroll->vertical = true;
        scroll->movementType = ScrollMovementType::Clamped;
        scroll->inertia = false;
        Image& track = MakeGraphic<Image>(canvas, "Scrollbar", {110, 0}, {20, 300});
        Image& handle = MakeGraphic<Image>(track, "Handle", {0, 0}, {0, 0});
        bar = &track.Owner().AddComponent<Scrollbar>();
        bar->handleRect = &handle.GetRectTransform();
        bar->SetDirection(ScrollbarDirection::BottomToTop);
        scroll->verticalScrollbar = bar;
        scroll->onValueChanged.AddListener([this](Vector2 p) { heard.push_back(p); });
    }
    float ListTop() const { return list->GetTransform().LocalPosition().y; }

    RectTransform* list = nullptr;
    ScrollRect* scroll = nullptr;
    Scrollbar* bar = nullptr;
    std::vector<Vector2> heard;
};

TEST_F(ScrollbarTest, TheBarShowsTheListsPlaceAndShare) {
    Canvas& canvas = MakeCanvas();
    MakeList(canvas);
    Step();
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.f) << "a list starts at its top";
    EXPECT_FLOAT_EQ(bar->Value(), 1.f);
    EXPECT_FLOAT_EQ(bar->Size(), 0.25f);
    // The handle: the top quarter of the track.
    EXPECT_FLOAT_EQ(bar->handleRect->anchorMin.y, 0.75f);
    EXPECT_FLOAT_EQ(bar->handleRect->anchorMax.y, 1.f);
    EXPECT_TRUE(heard.empty()) << "nothing moved yet";
}

// The normalized position set from code, and what the list, the bar and the listeners show.
TEST_F(ScrollbarTest, TheNormalizedPositionMovesTheListAndTheBar) {
    struct Case {
        float set;
        float listTop;  // in the view, whose top is at 150
        float handleBottom;
    };
    const Case cases[] = {{0.f, 1050.f, 0.f},
                          {0.5f, 600.f, 0.375f},
                          {1.f, 150.f, 0.75f},
                          {-2.f, 1050.f, 0.f},
                          {7.f, 150.f, 0.75f}};
    Canvas& canvas = MakeCanvas();
    MakeList(canvas);
    Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        heard.clear();
        const float before = scroll->VerticalNormalizedPosition();
        scroll->SetVerticalNormalizedPosition(c.set);
        EXPECT_FLOAT_EQ(ListTop(), c.listTop);
        EXPECT_FLOAT_EQ(bar->Value(), Mathf::Clamp01(c.set));
        Step();
        EXPECT_FLOAT_EQ(ListTop(), c.listTop) << "the clamped view keeps it";
        EXPECT_FLOAT_EQ(bar->handleRect->anchorMin.y, c.handleBottom);
        const size_t expected = Mathf::Clamp01(c.set) != before ? 1u : 0u;
        ASSERT_EQ(heard.size(), expected);
        if (expected) {
            EXPECT_FLOAT_EQ(heard[0].y, Mathf::Clamp01(c.set));
        }
    }
    scroll->SetNormalizedPosition({0.3f, 0.25f});
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0.f) << "no wider than the view: at its start";
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.25f);
}

// The bar moved by code and by the pointer scrolls the list; dragging the list moves the bar.
TEST_F(ScrollbarTest, TheBarAndTheListDriveEachOther) {
    Canvas& canvas = MakeCanvas();
    MakeList(canvas);
    Step();
    bar->SetValue(0.f);
    EXPECT_FLOAT_EQ(ListTop(), 1050.f);
    EXPECT_FLOAT_EQ(heard.back().y, 0.f);

    // Press the track at its middle: the handle's centre jumps there (value 0.5).
    Tap(Screen({110, 0}));
    EXPECT_FLOAT_EQ(bar->Value(), 0.5f);
    EXPECT_FLOAT_EQ(ListTop(), 600.f);
    // Take the handle at its middle and drag it 45 units up: 45 of the 225 it can travel.
    Vector2 finger = Screen({110, 0});
    input->Touch(0, finger, TouchPhase::Began);
    Step();
    for (int i = 0; i < 3; ++i) {
        finger.y += 15.f;
        input->Touch(0, finger, TouchPhase::Moved);
        Step();
    }
    input->Touch(0, finger, TouchPhase::Ended);
    Step();
    EXPECT_NEAR(bar->Value(), 0.7f, 1e-4f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.7f, 1e-4f);

    // Drag the list itself 90 units down: 0.1 of its 900 of travel towards the top.
    finger = Screen({0, 0});
    input->Touch(1, finger, TouchPhase::Began);
    Step();
    for (int i = 0; i < 3; ++i) {
        finger.y -= 30.f;
        input->Touch(1, finger, TouchPhase::Moved);
        Step();
    }
    input->Touch(1, finger, TouchPhase::Ended);
    Step();
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.8f, 1e-4f);
    EXPECT_NEAR(bar->Value(), 0.8f, 1e-4f);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(ScrollbarTest, ABarOutlivingItsScrollViewIsLeftAlone) {
    Canvas& canvas = MakeCanvas();
    MakeList(canvas);
    Step();
    Destroy(scroll->Owner());
    Step();
    bar->SetValue(0.2f);  // no listener left behind
    EXPECT_EQ(bar->onValueChanged.ListenerCount(), 0u);
    EXPECT_FLOAT_EQ(bar->Value(), 0.2f);
}

}  // namespace

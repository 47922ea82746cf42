// The drag input's taps, holds and inertia, and the item scroller's limits, snapping, taps and holds.
#include <string>
#include <vector>

#include "GuiFixture.h"
#include "game/gui/GUIBase_Sprite.h"
#include "game/gui/GuiDragInput.h"
#include "game/gui/GuiScroller.h"

namespace test {
namespace {

using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;
using game::GuiDragInput;

// Counts the scroller's calls to a tile, so a test can tell one call from a repeated one.
class TestTile : public game::IScrollItem {
public:
    void Hide() override { ++hidden; }
    void Show() override { ++shown; }
    void UpdateItemInfo() override { ++updated; }
    int hidden = 0, shown = 0, updated = 0;
};

using Scroller = game::GuiScroller<std::string>;

// A 960 x 640 screen at scale 1: the active area covers the middle band (y 120..520 from the top);
// the strip's origin is the screen's centre and item i sits 312 * i to its right.
class GuiScrollerTest : public GuiTest {
protected:
    // The area is centred at y 320 and 400 high, so its top edge is 320 - 200 = 120. StripRoot
    // hangs under the platform at the screen's centre, which puts scroll position 0 with item 0 in
    // the middle.
    GuiScrollerTest() {
        manager = &MakeManager();
        platform = &MakePlatform("Platform", 960, 640);
        game::GUIBase_Pivot& background = MakePivot("Background", platform->Owner());
        backgroundLayout = &MakeLayout("Scroller_Layout", background.Owner(), 1);
        game::GUIBase_Widget& area =
            MakeWidget("ActiveArea_Sprite", backgroundLayout->Owner(), Vector2(480.f, 320.f), 960.f, 400.f, 0);
        area.Owner().AddComponent<game::GUIBase_Sprite>();
        engine::SceneObject& root = engine::SceneObject::Create("StripRoot");
        root.GetTransform().SetParent(&platform->GetTransform(), false);
        root.GetTransform().SetLocalPosition(Vector3(480.f, 320.f, 0.f));
        scrollPivot = &MakePivot("ScrollPivot", root);
        tilesLayout = &MakeLayout("Tiles_Layout", scrollPivot->Owner(), 2);
    }
    // The widgets have to exist before the frame that initialises the tree, and the scroller gets
    // them only after it. The tiles' addresses are taken in the second loop, once the vector has
    // its final size, because growing it moves the tiles.
    void Build(int items) {
        for (int i = 0; i < items; ++i) {
            const std::string key = "item" + std::to_string(i);
            game::GUIBase_Widget& w = MakeWidget(key, tilesLayout->Owner(), Vector2(0.f, 0.f), 280.f, 200.f, 0);
            tiles.emplace_back();
            widgets.push_back(&w);
        }
        Step();
        scroller.InitGui(backgroundLayout, scrollPivot);
        for (int i = 0; i < items; ++i) scroller.AddItem("item" + std::to_string(i), widgets[static_cast<size_t>(i)], &tiles[static_cast<size_t>(i)]);
        // Reads the index back from the scroller during the callback, so the list shows what an
        // owner would see at that moment.
        scroller.m_OnSelectionChange = [this] { changes.push_back(scroller.CurrentItemIndex()); };
        // Holds are logged as index and key, such as "0:item0", and their end as "end", so one
        // list shows both the order and the number of calls.
        scroller.m_OnHoldBegin = [this](int index, const std::string& key) {
            holds.push_back(std::to_string(index) + ":" + key);
        };
        scroller.m_OnHoldEnd = [this] { holds.push_back("end"); };
        scroller.Show();
        Step();
    }
    // One frame; the owner runs the scroller's step in it.
    void Frame(float seconds = 1.f / 60.f) {
        // The step advances time and the scripted touches; the scroller's update must follow it to
        // work with this frame's values.
        Step(seconds);
        scroller.Update();
    }
    void Frames(int n, float seconds = 1.f / 60.f) {
        for (int i = 0; i < n; ++i) Frame(seconds);
    }
    // A touch at screen x (pixels from the left), in the middle of the band.
    void Finger(float x, TouchPhase phase) { Touch(0, Vector2(x, 320.f), phase); }

    game::QVGuiManager* manager = nullptr;
    game::GUIBase_Platform* platform = nullptr;
    game::GUIBase_Layout* backgroundLayout = nullptr;
    game::GUIBase_Pivot* scrollPivot = nullptr;
    game::GUIBase_Layout* tilesLayout = nullptr;
    std::vector<game::GUIBase_Widget*> widgets;
    // The scroller keeps pointers into this vector, so it must not grow once Build has run.
    std::vector<TestTile> tiles = std::vector<TestTile>();
    Scroller scroller;
    std::vector<int> changes;
    std::vector<std::string> holds;
};

// The limits follow from the item offset of 312. The last of three items is centred at -624. The
// soft limits lie a quarter offset beyond the ends: 78, and -624 - 78 = -702. The hard limits lie
// two offsets beyond them: 624, and -624 - 624 = -1248.
TEST_F(GuiScrollerTest, LimitsPlacesAndSelection) {
    tiles.reserve(3);
    Build(3);
    EXPECT_FLOAT_EQ(scroller.ScrollLimitMax(), 78.f);
    EXPECT_FLOAT_EQ(scroller.ScrollLimitMin(), -702.f);
    EXPECT_FLOAT_EQ(scroller.ScrollLimitHardMax(), 624.f);
    EXPECT_FLOAT_EQ(scroller.ScrollLimitHardMin(), -1248.f);
    EXPECT_FLOAT_EQ(widgets[2]->GetTransform().LocalPosition().x, 624.f);
    EXPECT_EQ(tiles[1].shown, 1);
    EXPECT_EQ(tiles[1].updated, 1);
    EXPECT_TRUE(backgroundLayout->IsVisible());
    EXPECT_TRUE(tilesLayout->IsVisible());
    // The band is centred on the screen, so its rectangle starts at 120 whether y is counted from
    // the top or from the bottom.
    EXPECT_EQ(scroller.DragInput().ActiveArea(), engine::Rect(0.f, 120.f, 960.f, 400.f));

    // Selecting by key moves the strip at once, without an animation or a frame in between.
    scroller.SetSelectedItem("item2");
    EXPECT_FLOAT_EQ(scroller.ScrollPosition(), -624.f);
    EXPECT_EQ(scroller.GetSelectedItem(), "item2");
    scroller.SetSelectedItem("nothing");  // no such key: the first item
    EXPECT_FLOAT_EQ(scroller.ScrollPosition(), 0.f);
    Frames(3);
    EXPECT_EQ(changes, (std::vector<int>{2, 0}));  // each reported once
}

// A short touch with little movement counts as a tap. The finger starts at x 792 and lifts at 812,
// both over item 1, whose 280-pixel tile spans 652 to 932 while the strip rests at 0.
TEST_F(GuiScrollerTest, TapAnimatesToTheItemUnderTheFinger) {
    tiles.reserve(3);
    Build(3);
    Finger(480.f + 312.f, TouchPhase::Began);  // over item 1
    Frame();
    Finger(480.f + 312.f, TouchPhase::Stationary);
    // With the first frame this makes 18 frames of 1/60 s. It has to stay below the hold time,
    // which is why the list of holds is expected to be empty at the end.
    Frames(17);  // 0.3 s in all
    Finger(480.f + 332.f, TouchPhase::Ended);  // 20 pixels from where it began
    Frame();
    EXPECT_EQ(scroller.ScrollMode(), Scroller::E_ScrollMode::Anim);
    ASSERT_TRUE(scroller.CurrentTransition());
    EXPECT_FLOAT_EQ(scroller.CurrentTransition()->m_Duration, 0.5f);  // a neighbour
    EXPECT_FLOAT_EQ(scroller.CurrentTransition()->m_To, -312.f);
    // 40 frames are 0.67 s, enough for the 0.5 s animation to end and the mode to return to idle.
    Frames(40);
    EXPECT_FLOAT_EQ(scroller.ScrollPosition(), -312.f);
    EXPECT_EQ(scroller.ScrollMode(), Scroller::E_ScrollMode::Idle);
    EXPECT_EQ(scroller.GetSelectedItem(), "item1");
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back(), 1);
    EXPECT_TRUE(holds.empty());
}

// The hold begins while the finger is still down, is reported once however long it lasts, and is
// closed by "end" on lifting. The strip stays where it was.
TEST_F(GuiScrollerTest, StillFingerHoldsTheItemUnderItOnceUntilLifted) {
    tiles.reserve(3);
    Build(3);
    Finger(480.f - 10.f, TouchPhase::Began);  // over item 0
    Frame();
    Finger(480.f - 10.f, TouchPhase::Stationary);
    // 51 frames with the first one. The tap test's 0.3 s is too short for a hold, this is long
    // enough.
    Frames(50);  // 0.85 s
    EXPECT_EQ(holds, std::vector<std::string>{"0:item0"});
    Frames(10);
    EXPECT_EQ(holds.size(), 1u);
    Finger(480.f - 10.f, TouchPhase::Ended);
    Frames(2);
    EXPECT_EQ(holds, (std::vector<std::string>{"0:item0", "end"}));
    Frames(30);
    EXPECT_FLOAT_EQ(scroller.ScrollPosition(), 0.f);
}

TEST_F(GuiScrollerTest, DragPastTheFirstItemStopsAtTwoOffsetsAndReturnsOnRelease) {
    tiles.reserve(3);
    Build(3);
    float x = 100.f;
    Finger(x, TouchPhase::Began);
    Frame();
    // Twenty moves of 50 pixels ask for 1000, but the strip stops at the hard limit of 624. The
    // finger ends at x 1100, beyond the 960-pixel area, and the drag still goes on.
    for (int i = 0; i < 20; ++i) {
        x += 50.f;
        Finger(x, TouchPhase::Moved);
        Frame();
    }
    EXPECT_FLOAT_EQ(scroller.ScrollPosition(), 624.f);
    EXPECT_TRUE(scroller.DragInput().IsDragging());
    Finger(x, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(scroller.ScrollMode(), Scroller::E_ScrollMode::Anim);
    // The way back from beyond an end takes 0.35 s, not the 0.5 s of a tap on a neighbour.
    EXPECT_FLOAT_EQ(scroller.CurrentTransition()->m_Duration, 0.35f);
    EXPECT_FLOAT_EQ(scroller.CurrentTransition()->m_To, 0.f);
    Frames(22);  // just past 0.35 s
    EXPECT_FLOAT_EQ(scroller.ScrollPosition(), 0.f);
    EXPECT_EQ(scroller.ScrollMode(), Scroller::E_ScrollMode::Idle);
}

// Follows the modes after a quick release: momentum while friction slows the strip, then an
// animation that settles it on an item. Six items leave it room to coast before the end.
TEST_F(GuiScrollerTest, FlingCoastsAndSnapsToTheNextItemInItsDirection) {
    tiles.reserve(6);
    Build(6);
    float x = 900.f;
    Finger(x, TouchPhase::Began);
    Frame();
    for (int i = 0; i < 10; ++i) {
        x -= 25.f;  // 1500 pixels per second to the left
        Finger(x, TouchPhase::Moved);
        Frame();
    }
    Finger(x, TouchPhase::Ended);
    Frame();
    const float released = scroller.DragInput().Velocity();
    // The speed has to be high enough for momentum; the 270 pixels per second in the drag input's
    // own test are not.
    EXPECT_LT(released, -300.f);
    EXPECT_TRUE(scroller.DragInput().HasMomentum());
    Frame();
    EXPECT_EQ(scroller.ScrollMode(), Scroller::E_ScrollMode::Momentum);
    float previous = scroller.ScrollPosition();
    // Runs until the scroller itself changes mode, so the test doesn't depend on how many frames
    // the coasting takes.
    while (scroller.ScrollMode() == Scroller::E_ScrollMode::Momentum) {
        Frame();
        EXPECT_LE(scroller.ScrollPosition(), previous);  // always onwards
        previous = scroller.ScrollPosition();
    }
    ASSERT_EQ(scroller.ScrollMode(), Scroller::E_ScrollMode::Anim);
    // The position in items. Adding 0.9 and cutting off the fraction picks the next item unless
    // the strip is less than a tenth past one: 2.24 gives 3, 2.05 gives 2.
    const float q = -scroller.ScrollPosition() / 312.f;
    const int target = scroller.CurrentItemIndex();
    EXPECT_EQ(target, static_cast<int>(q + 0.9f));  // the next item to the left, not back
    // Two seconds, ample for the settling animation.
    Frames(120);
    EXPECT_FLOAT_EQ(scroller.ScrollPosition(), -312.f * static_cast<float>(target));
    EXPECT_EQ(changes.back(), target);
}

// Drives the drag input alone, with its own runtime and no GUI tree, so the speeds can be checked
// without the scroller's limits and modes.
TEST(GuiDragInputTest, InertiaIsTheWeightedRecentSpeedAndFrictionRisesAfterRelease) {
    engine::Runtime runtime;
    engine::ScriptedInput& input = engine::ScriptedInput::Install();
    GuiDragInput drag;
    drag.SetActiveArea(engine::Rect(0.f, 0.f, 960.f, 640.f));
    float x = 100.f;
    input.Touch(0, Vector2(x, 300.f), TouchPhase::Began);
    runtime.Step(1.f / 60.f);
    drag.Update();
    EXPECT_TRUE(drag.IsDragging());
    // Twelve moves push the first frame, which had no movement, out of the last ten speeds.
    for (int i = 0; i < 12; ++i) {
        x += 10.f;  // 600 pixels per second
        input.Touch(0, Vector2(x, 300.f), TouchPhase::Moved);
        runtime.Step(1.f / 60.f);
        drag.Update();
        EXPECT_FLOAT_EQ(drag.ScrollDelta().x, 10.f);
    }
    // The release moves on by the same 10 pixels, so the speed doesn't drop in the last frame.
    input.Touch(0, Vector2(x + 10.f, 300.f), TouchPhase::Ended);
    runtime.Step(1.f / 60.f);
    drag.Update();
    EXPECT_FALSE(drag.IsDragging());
    // The touch lasted only about 0.23 s, but its 130 pixels are too far for a tap.
    EXPECT_FALSE(drag.tapEvent());
    // Ten equal speeds s (the last ten) give 0.45 s.
    EXPECT_NEAR(drag.Velocity(), 0.45f * 600.f, 0.5f);
    EXPECT_FALSE(drag.HasMomentum());

    // Coasting: one friction step per 0.1 s; 5 % right after the release, 25 % from 1.2 s on.
    std::vector<float> perStep;
    float before = drag.Velocity();
    for (int i = 0; i < 20; ++i) {
        runtime.Step(0.1f);
        drag.Update();
        perStep.push_back(drag.Velocity() / before);
        before = drag.Velocity();
        // The delta uses the speed after this step's friction, not the one before it.
        EXPECT_NEAR(drag.ScrollDelta().x, drag.Velocity() * 0.1f, 1e-3f);
    }
    // At 0.1 s the friction has risen to 0.05 + 0.2 * 0.1 / 1.2 = 0.067, which leaves about 0.933
    // of the speed.
    EXPECT_NEAR(perStep.front(), 1.f - (0.05f + 0.2f * 0.1f / 1.2f), 0.01f);
    // Rising friction means that the share kept may not grow from step to step; the small margin
    // is for rounding.
    for (size_t i = 1; i < perStep.size(); ++i) EXPECT_LE(perStep[i], perStep[i - 1] + 1e-4f);
    EXPECT_FLOAT_EQ(perStep.back(), 0.75f);
    // The input backend is global and would otherwise stay set for the tests that follow.
    engine::Input::SetBackend(nullptr);
}

}  // namespace
}  // namespace test

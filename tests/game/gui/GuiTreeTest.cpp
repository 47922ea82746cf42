// Platforms, pivots and layouts: scaling, animations on real time, show and hide, touch routing.
#include <functional>

#include "GuiFixture.h"
#include "engine/anim/Animation.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/Time.h"

namespace test {
namespace {

using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;
using engine::WrapMode;
using game::GUIBase_Callback;
using game::GUIBase_Layout;
using game::GUIBase_Platform;
using game::GUIBase_Widget;

// A tree of one manager, platform, pivot and layout, to which the tests add their widgets. The
// default 480 x 320 design is drawn at scale 2 on a 960 x 640 screen, so a 40 x 40 widget at (100,
// 100) covers 160 to 240 on both axes and a touch at (200, 200) hits its centre.
class GuiTreeTest : public GuiTest {
protected:
    // Only creates the objects; the first Step initialises them. Widgets are therefore added
    // between Build and that step.
    void Build(int width = 480, int height = 320) {
        manager = &MakeManager();
        platform = &MakePlatform("Platform", width, height);
        pivot = &MakePivot("Pivot", platform->Owner());
        layout = &MakeLayout("Layout", pivot->Owner(), 1);
    }
    // The slide clips move x, so this value shows how far an animation has come.
    float LocalX(const GUIBase_Layout& l) const { return l.GetTransform().LocalPosition().x; }

    game::QVGuiManager* manager = nullptr;
    GUIBase_Platform* platform = nullptr;
    game::GUIBase_Pivot* pivot = nullptr;
    GUIBase_Layout* layout = nullptr;
};

TEST_F(GuiTreeTest, PlatformScalesItsTreeToTheScreen) {
    // Normally each axis has its own scale: 1136 / 960 = 1.183 across and 640 / 640 = 1 down. With
    // the iPhone system name the horizontal factor is used for both.
    const struct {
        int screenW, screenH, designW, designH;
        const char* os;
        float sx, sy;
    } cases[] = {
        {960, 640, 480, 320, "Linux", 2.f, 2.f},
        {1136, 640, 960, 640, "Linux", 1136.f / 960.f, 1.f},
        {1136, 640, 960, 640, "iPhone OS 6.1", 1136.f / 960.f, 1136.f / 960.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.os);
        // Every case needs a new tree, because the platform takes its scale when it is
        // initialised. The renderer goes before the runtime and comes back after it; Build then
        // replaces the pointers to the old objects.
        render.reset();
        runtime.reset();
        runtime.emplace();
        render.emplace(std::make_unique<engine::NullRenderBackend>(false));
        engine::DeviceProfile profile;
        // The profile and the resolution have to be in place before the step that initialises the
        // platform.
        profile.operatingSystem = c.os;
        engine::DeviceProfile::SetCurrent(profile);
        engine::Screen::SetResolution(c.screenW, c.screenH);
        Build(c.designW, c.designH);
        EXPECT_FALSE(platform->IsInitialized());
        Step();
        EXPECT_TRUE(platform->IsInitialized());
        EXPECT_EQ(platform->GetTransform().LocalScale(), Vector3(c.sx, c.sy, 1.f));
        EXPECT_EQ(layout->GetLayoutScale(), Vector2(c.sx, c.sy));
        // The platform's size stays in design units; the scale is not applied to it.
        EXPECT_EQ(layout->GetPlatformSize(),
                  Vector2(static_cast<float>(c.designW), static_cast<float>(c.designH)));
    }
}

// Menus must keep moving while the game is paused, so the platform times its animations by the
// real clock. The test also covers when the end callback is called and when it isn't.
TEST_F(GuiTreeTest, AnimationsRunOnRealTimeWhileGameTimeIsPaused) {
    Build();
    Step();
    engine::Time::SetTimeScale(0.f);
    const float gameTime = engine::Time::CurrentTime();
    // Moves the real clock ten seconds ahead of the stopped game clock, so that the start time
    // below shows which of them was used.
    Step(10.f);
    std::vector<int> finished;
    engine::Animation& anim = *layout->GetAnim();
    anim.SetClip(SlideClip("Once", 0.5f, -100.f, 0.f));
    platform->PlayAnim(
        anim, nullptr, [&](int idx) { finished.push_back(idx); }, 42);
    EXPECT_FLOAT_EQ(LocalX(*layout), -100.f);  // sampled at 0 at once
    ASSERT_EQ(platform->PlayingAnims().size(), 1u);
    EXPECT_FLOAT_EQ(platform->PlayingAnims()[0].m_StartTime, engine::Time::RealtimeSinceStartup());

    // Half of the 0.5 s clip, so x is half way from -100 to 0.
    Step(0.25f);
    EXPECT_FLOAT_EQ(LocalX(*layout), -50.f);
    // 0.45 s in all, still inside the clip.
    Step(0.2f);
    EXPECT_EQ(platform->PlayingAnims().size(), 1u);
    Step(0.1f);  // past the length: removed in this pass
    EXPECT_TRUE(platform->PlayingAnims().empty());
    EXPECT_EQ(finished, std::vector<int>{42});
    // The last sample is the clip's end, although the frame went 0.05 s past it.
    EXPECT_FLOAT_EQ(LocalX(*layout), 0.f);
    EXPECT_FLOAT_EQ(engine::Time::CurrentTime(), gameTime);

    // No callback for custom index -1; a looping clip stays until stopped, and a stop calls nothing.
    anim.SetClip(SlideClip("NoCallback", 0.1f, 5.f, 0.f));
    platform->PlayAnim(
        anim, nullptr, [&](int idx) { finished.push_back(idx); }, -1);
    Step(0.2f);
    EXPECT_TRUE(platform->PlayingAnims().empty());
    anim.SetClip(SlideClip("Loop", 0.1f, 5.f, 0.f, WrapMode::Loop));
    platform->PlayAnim(
        anim, nullptr, [&](int idx) { finished.push_back(idx); }, 7);
    // Five times the clip's length; a clip that doesn't loop would be gone by now.
    StepFrames(5, 0.1f);
    EXPECT_EQ(platform->PlayingAnims().size(), 1u);
    platform->StopAnim(&anim);
    EXPECT_TRUE(platform->PlayingAnims().empty());
    EXPECT_EQ(finished, std::vector<int>{42});
}

// A widget passed to PlayAnim is marked as modified by the first sample, which is taken inside the
// call. The clip runs from 0 to 0, so the mark doesn't depend on a change of position.
TEST_F(GuiTreeTest, SampledWidgetsAreLaidOutAgain) {
    Build();
    GUIBase_Widget& widget = MakeWidget("W", layout->Owner(), Vector2(10.f, 10.f), 4.f, 4.f, 0);
    Step();
    // Showing the layout and running a frame clears the mark left by creation, so that a later one
    // can only come from the animation.
    manager->ShowLayout(layout, true);
    Step();
    EXPECT_FALSE(widget.IsModified());
    engine::Animation& anim = *layout->GetAnim();
    anim.SetClip(SlideClip("Still", 1.f, 0.f, 0.f));
    platform->PlayAnim(anim, &widget, nullptr, -1);
    EXPECT_TRUE(widget.IsModified());
}

// Goes through a layout's whole cycle with game time stopped: a queued show, the in-animation, a
// hide that interrupts a second in-animation, and the out-animation before the widgets disappear.
TEST_F(GuiTreeTest, LayoutShowsAndHidesWithItsAnimations) {
    Build();
    layout->m_InAnimation = SlideClip("In", 0.5f, -100.f, 0.f);
    layout->m_OutAnimation = SlideClip("Out", 0.25f, 0.f, 100.f);
    GUIBase_Widget& widget = MakeWidget("W", layout->Owner(), Vector2(100.f, 100.f), 20.f, 20.f, 0);
    Step();
    engine::Time::SetTimeScale(0.f);

    manager->ShowLayout(layout, true);
    EXPECT_FALSE(layout->IsVisible());  // queued
    Step(0.1f);
    EXPECT_TRUE(layout->IsVisible());
    EXPECT_TRUE(layout->IsPlayingAnimation());
    EXPECT_FALSE(layout->ShowDone());
    EXPECT_TRUE(widget.IsVisible());
    // Past the 0.5 s of the in-animation, which began in the previous step.
    Step(0.55f);
    EXPECT_TRUE(layout->ShowDone());
    EXPECT_FLOAT_EQ(LocalX(*layout), 0.f);

    // Hiding during the in-animation: the in-animation stops without its callback and the
    // out-animation plays to its end before the layout goes.
    manager->ShowLayout(layout, false);
    // Both requests are made before the next step, which leaves the layout visible with an
    // animation running, ready to be interrupted.
    manager->ShowLayout(layout, true);
    Step(0.1f);
    ASSERT_TRUE(layout->IsPlayingAnimation());
    manager->ShowLayout(layout, false);
    Step(0.1f);
    EXPECT_TRUE(layout->IsVisible());
    EXPECT_TRUE(layout->IsPlayingAnimation());
    // One entry, not two: the in-animation was taken out when the out-animation started. If both
    // stayed, they would write the same position.
    ASSERT_EQ(platform->PlayingAnims().size(), 1u);
    EXPECT_EQ(platform->PlayingAnims()[0].m_CustomIdx, GUIBase_Platform::E_SAI_OUTANIM);
    // 0.2 s into the 0.25 s out-animation, so the layout must still be there.
    Step(0.2f);
    EXPECT_TRUE(layout->IsVisible());
    // The out-animation ends in the platforms' pass; the widgets' hide goes through the manager's
    // queue, applied in its pass of the same frame.
    Step(0.1f);
    EXPECT_TRUE(layout->HideDone());
    EXPECT_FALSE(widget.IsVisible());
    EXPECT_TRUE(widget.GetSprite(0)->Hidden());
}

// A pivot becomes visible in the call itself, while its layouts follow in the next step. On
// hiding, both stay until the out-animation has ended.
TEST_F(GuiTreeTest, PivotShowsAtOnceAndHidesAfterItsOutAnimation) {
    Build();
    GUIBase_Layout& second = MakeLayout("Second", pivot->Owner(), 2);
    pivot->m_InAnimation = SlideClip("In", 0.2f, -50.f, 0.f);
    // The loop clip takes over when the in-animation ends and runs until the pivot is hidden.
    pivot->m_LoopAnimation = SlideClip("Loop", 0.3f, 0.f, 10.f, WrapMode::PingPong);
    pivot->m_OutAnimation = SlideClip("Out", 0.2f, 0.f, 50.f);
    Step();
    engine::Time::SetTimeScale(0.f);

    manager->ShowPivot(pivot, true);
    EXPECT_TRUE(pivot->IsVisible());
    Step(0.1f);
    EXPECT_TRUE(layout->IsVisible());
    EXPECT_TRUE(second.IsVisible());
    // 0.25 s since the show, past the 0.2 s in-animation.
    Step(0.15f);  // the in-animation ends; the loop starts, without callback
    ASSERT_EQ(platform->PlayingAnims().size(), 1u);
    EXPECT_EQ(platform->PlayingAnims()[0].m_CustomIdx, -1);
    // One second, more than three lengths of the loop clip, which must still be the only one
    // playing.
    StepFrames(10, 0.1f);
    EXPECT_EQ(platform->PlayingAnims().size(), 1u);

    // Called on the pivot directly, so the change of animation can be checked without a step.
    pivot->Show(false);
    ASSERT_EQ(platform->PlayingAnims().size(), 1u);  // the loop made way for the out-animation
    EXPECT_EQ(platform->PlayingAnims()[0].m_CustomIdx, GUIBase_Platform::E_SAI_OUTANIM);
    // Half of the out-animation; nothing may vanish yet.
    Step(0.1f);
    EXPECT_TRUE(pivot->IsVisible());
    EXPECT_TRUE(layout->IsVisible());
    Step(0.15f);  // out-animation over: layouts queued for hiding, applied in the same pass
    EXPECT_FALSE(pivot->IsVisible());
    EXPECT_FALSE(layout->IsVisible());
    EXPECT_FALSE(second.IsVisible());
    EXPECT_TRUE(platform->PlayingAnims().empty());
}

// Two widgets share a centre, so the touch lies on both. The lower layer number is asked first,
// and the next widget gets the touch only if the first refuses it.
TEST_F(GuiTreeTest, TouchGoesToTheLowestLayerThatAccepts) {
    Build();
    GUIBase_Widget& low = MakeWidget("Low", layout->Owner(), Vector2(100.f, 100.f), 40.f, 40.f, 2);
    GUIBase_Widget& high = MakeWidget("High", layout->Owner(), Vector2(100.f, 100.f), 80.f, 80.f, 5);
    // Sub-tree order puts "High" first; the routing order is by layer.
    high.Owner().GetTransform().SetAsFirstSibling();
    TestCallback& lowCb = AddCallback(low);
    TestCallback& highCb = AddCallback(high);
    Step();
    // The list holds the widgets that have a callback, sorted by layer when the layout is
    // initialised.
    ASSERT_EQ(layout->TouchSensitiveWidgets().size(), 2u);
    EXPECT_EQ(layout->TouchSensitiveWidgets()[0].Get(), &low);
    manager->ShowLayout(layout, true);
    Step();

    Touch(3, Vector2(200.f, 200.f), TouchPhase::Began);
    Step();
    EXPECT_EQ(layout->GetTouchedWidget(), &low);
    // The layout remembers the finger's id, not just that something is touched; -1 means that it
    // follows none.
    EXPECT_EQ(layout->GetFingerId(), 3);
    Touch(3, Vector2(200.f, 200.f), TouchPhase::Ended);
    Step();
    EXPECT_EQ(lowCb.Count(GUIBase_Callback::E_CT_ON_TOUCH_END), 1);
    EXPECT_EQ(layout->GetFingerId(), -1);

    // A refused begin is still delivered to the widget, so its count rises to 2: one from the
    // accepted touch above and one from this.
    lowCb.m_Accept = false;
    Touch(1, Vector2(200.f, 200.f), TouchPhase::Began);
    Step();
    EXPECT_EQ(lowCb.Count(GUIBase_Callback::E_CT_ON_TOUCH_BEGIN), 2);
    EXPECT_EQ(layout->GetTouchedWidget(), &high);
    EXPECT_EQ(layout->GetMouseOverWidget(), &high);
    Touch(1, Vector2(200.f, 200.f), TouchPhase::Ended);
    Step();
    EXPECT_EQ(highCb.Count(GUIBase_Callback::E_CT_ON_TOUCH_END), 1);
}

// A finger is tracked by each layout separately. Both widgets lie at the same place in different
// layouts, so one touch begins on both, and releasing it in one layout must not affect the other.
TEST_F(GuiTreeTest, EachLayoutRoutesItsOwnFinger) {
    Build();
    GUIBase_Layout& other = MakeLayout("Other", pivot->Owner(), 2);
    TestCallback& a = AddCallback(MakeWidget("A", layout->Owner(), Vector2(100.f, 100.f), 40.f, 40.f, 0));
    TestCallback& b = AddCallback(MakeWidget("B", other.Owner(), Vector2(100.f, 100.f), 40.f, 40.f, 0));
    Step();
    pivot->ShowLayouts(true);
    Step();
    Touch(0, Vector2(200.f, 200.f), TouchPhase::Began);
    Step();
    EXPECT_EQ(a.Count(GUIBase_Callback::E_CT_ON_TOUCH_BEGIN), 1);
    EXPECT_EQ(b.Count(GUIBase_Callback::E_CT_ON_TOUCH_BEGIN), 1);
    EXPECT_TRUE(layout->FingerIdInUse(0));
    EXPECT_TRUE(other.FingerIdInUse(0));

    // Another code path releases one layout's finger; the other keeps tracking.
    engine::Touch touch;
    touch.fingerId = 0;
    // The engine's touch counts y from the bottom, the fixture's Touch from the top, hence the
    // flip by the screen's height of 640.
    touch.position = Vector2(200.f, 640.f - 200.f);
    layout->ReleaseFinger(touch);
    EXPECT_FALSE(layout->FingerIdInUse(0));
    EXPECT_EQ(a.Count(GUIBase_Callback::E_CT_ON_TOUCH_END), 1);
    // The real release reaches only the layout that still tracks the finger: a stays at one end
    // and b gets its first.
    Touch(0, Vector2(200.f, 200.f), TouchPhase::Ended);
    Step();
    EXPECT_EQ(a.Count(GUIBase_Callback::E_CT_ON_TOUCH_END), 1);
    EXPECT_EQ(b.Count(GUIBase_Callback::E_CT_ON_TOUCH_END), 1);
}

// The choice of widget is made when the touch begins. A touch that hits none is dropped and the
// layout's delegate is told once; later movement can't attach it to a widget.
TEST_F(GuiTreeTest, TouchOnNothingIsGivenUpAndReportedToTheLayout) {
    Build();
    TestCallback& cb = AddCallback(MakeWidget("W", layout->Owner(), Vector2(100.f, 100.f), 40.f, 40.f, 0));
    int layoutTouches = 0;
    layout->RegisterLayoutTouchDelegate([&] { ++layoutTouches; });
    Step();
    manager->ShowLayout(layout, true);
    Step();
    // Far outside the widget, which covers 160 to 240 on both axes.
    Touch(0, Vector2(600.f, 600.f), TouchPhase::Began);
    Step();
    EXPECT_EQ(layout->GetFingerId(), -1);
    EXPECT_EQ(layoutTouches, 1);
    // Sliding onto the widget and lifting there sends nothing: the touch was given up.
    Touch(0, Vector2(200.f, 200.f), TouchPhase::Moved);
    Step();
    Touch(0, Vector2(200.f, 200.f), TouchPhase::Ended);
    Step();
    EXPECT_TRUE(cb.received.empty());
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

// A widget hidden in the middle of a touch is not told of the release, but the layout must let go
// of the finger, or it would go on tracking one that has lifted.
TEST_F(GuiTreeTest, HiddenTouchedWidgetGetsNoReleaseButTheFingerIsFreed) {
    Build();
    GUIBase_Widget& widget = MakeWidget("W", layout->Owner(), Vector2(100.f, 100.f), 40.f, 40.f, 0);
    TestCallback& cb = AddCallback(widget);
    Step();
    manager->ShowLayout(layout, true);
    Step();
    Touch(0, Vector2(200.f, 200.f), TouchPhase::Began);
    Step();
    // Hides the widget at once, without the manager's queue, so it is already gone when the
    // release is handled.
    widget.ShowImmediate(false, false);
    Touch(0, Vector2(200.f, 200.f), TouchPhase::Ended);
    Step();
    EXPECT_EQ(cb.received,
              std::vector<GUIBase_Callback::E_CallbackType>{GUIBase_Callback::E_CT_ON_TOUCH_BEGIN});
    EXPECT_EQ(layout->GetFingerId(), -1);
}

// The same checks run for both switches, on the layout and on its pivot, because either one alone
// must block the input. A begin is ignored outright, while a release that comes when controls are
// off leaves the finger tracked.
TEST_F(GuiTreeTest, DisabledControlsIgnoreBeginsAndReleasesButKeepTheFinger) {
    Build();
    TestCallback& cb = AddCallback(MakeWidget("W", layout->Owner(), Vector2(100.f, 100.f), 40.f, 40.f, 0));
    Step();
    manager->ShowLayout(layout, true);
    Step();
    const struct {
        const char* what;
        std::function<void(bool)> set;
    } switches[] = {
        {"layout", [&](bool on) { layout->EnableControls(on); }},
        {"pivot", [&](bool on) { pivot->EnableControls(on); }},
    };
    for (const auto& s : switches) {
        SCOPED_TRACE(s.what);
        // Starts the counts afresh for each switch, so the single release expected at the end
        // belongs to this round.
        cb.received.clear();
        s.set(false);
        Touch(0, Vector2(200.f, 200.f), TouchPhase::Began);
        Step();
        EXPECT_TRUE(cb.received.empty());
        EXPECT_EQ(layout->GetFingerId(), -1);
        Touch(0, Vector2(200.f, 200.f), TouchPhase::Ended);
        Step();
        Step();

        // Tracked first, then switched off: the release is ignored and the finger stays.
        s.set(true);
        Touch(1, Vector2(200.f, 200.f), TouchPhase::Began);
        Step();
        EXPECT_EQ(layout->GetFingerId(), 1);
        // Switched off between the begin and the release, the one order that leaves the finger
        // with the layout.
        s.set(false);
        Touch(1, Vector2(200.f, 200.f), TouchPhase::Ended);
        Step();
        EXPECT_EQ(cb.Count(GUIBase_Callback::E_CT_ON_TOUCH_END), 0);
        EXPECT_EQ(layout->GetFingerId(), 1);
        s.set(true);
        // A new touch with the same finger releases it the next time it ends.
        Step();
        Touch(1, Vector2(200.f, 200.f), TouchPhase::Began);
        Step();
        Touch(1, Vector2(200.f, 200.f), TouchPhase::Ended);
        Step();
        EXPECT_EQ(layout->GetFingerId(), -1);
        EXPECT_EQ(cb.Count(GUIBase_Callback::E_CT_ON_TOUCH_END), 1);
    }
}

// Valid layers run from 0 to 9. The test puts one widget on 10 and one on 9, the last that counts.
TEST_F(GuiTreeTest, WidgetsOutsideTheTenLayersAreNeverInitialised) {
    Build();
    GUIBase_Widget& outside = MakeWidget("Outside", layout->Owner(), Vector2(10.f, 10.f), 4.f, 4.f, 10);
    AddCallback(outside);
    GUIBase_Widget& inside = MakeWidget("Inside", layout->Owner(), Vector2(20.f, 10.f), 4.f, 4.f, 9);
    Step();
    EXPECT_EQ(outside.GetGuiRenderer(), nullptr);
    EXPECT_EQ(outside.ReservedSpritesSize(), 0);
    // The outside widget has a callback, but it was not initialised and so is not entered for
    // touches; the inside one has no callback.
    EXPECT_TRUE(layout->TouchSensitiveWidgets().empty());
    EXPECT_EQ(inside.ReservedSpritesSize(), 1);
    EXPECT_EQ(layout->GetWidget("Outside"), &outside);  // still one of the layout's widgets
}

// Two layouts share a name, which shows that the lookups differ: the pivot returns the last match
// in its sub-tree, the manager the first one registered.
TEST_F(GuiTreeTest, LookupsByName) {
    Build();
    engine::SceneObject& nested = pivot->Owner();
    game::GUIBase_Pivot& inner = MakePivot("Inner", nested);
    GUIBase_Layout& duplicate = MakeLayout("Layout", inner.Owner(), 3);
    MakeWidget("W", layout->Owner(), Vector2(10.f, 10.f), 4.f, 4.f, 0);
    EXPECT_EQ(layout->GetWidget("W", false), nullptr);  // before late initialisation
    Step();
    // Sub-tree order: the nested pivot's layout comes later and wins.
    EXPECT_EQ(pivot->GetLayout("Layout"), &duplicate);
    EXPECT_EQ(pivot->GetLayout("Nothing"), nullptr);
    EXPECT_NE(layout->GetWidget("W"), nullptr);
    // With false as the second argument a failed lookup stays quiet; without it an error is
    // logged. The error count is checked between the two calls for that reason.
    EXPECT_EQ(layout->GetWidget("X", false), nullptr);
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_EQ(layout->GetWidget("X"), nullptr);
    EXPECT_TRUE(log.Contains("Cant find 'X' in layout 'Layout' ")) << log.Text();
    EXPECT_EQ(manager->GetLayout("Layout"), layout);  // the first registered
    EXPECT_EQ(manager->FindPlatform("Platform"), platform);
    // The name exists, but on a pivot; the search looks at platforms only.
    EXPECT_EQ(manager->FindPlatform("Pivot"), nullptr);
    EXPECT_EQ(manager->GetPlatform(inner), platform);
}

TEST_F(GuiTreeTest, LayoutShownBeforeItsFirstUpdateShowsItsWidgets) {
    Build();
    GUIBase_Widget& widget = MakeWidget("W", layout->Owner(), Vector2(10.f, 10.f), 4.f, 4.f, 0);
    // Asked for before the tree has had a frame, so the same step must initialise the layout,
    // apply the queued show and pass it on to the widget and its sprite.
    manager->ShowLayout(layout, true);
    Step();
    EXPECT_TRUE(layout->IsVisible());
    EXPECT_TRUE(widget.IsVisible());
    EXPECT_FALSE(widget.GetSprite(0)->Hidden());
}

// Build is not used here, so there is no manager, and the pivot gets its component directly,
// without an Animation. Both gaps must be logged once each, and the platform must still be
// initialised.
TEST_F(GuiTreeTest, MissingManagerAndAnimationAreReported) {
    platform = &MakePlatform("Platform", 480, 320);
    engine::SceneObject& bare = engine::SceneObject::Create("BarePivot");
    bare.GetTransform().SetParent(&platform->Owner().GetTransform(), false);
    bare.AddComponent<game::GUIBase_Pivot>();
    Step();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "GuiManager prefab is not present!"), 1) << log.Text();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Missing Animation component."), 1) << log.Text();
    EXPECT_TRUE(platform->IsInitialized());
}

}  // namespace
}  // namespace test

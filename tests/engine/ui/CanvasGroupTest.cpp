// Canvas groups: a dialog fades with its children and stops taking taps.
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TweenAnimation.h"

using namespace engine;

namespace {

// Checks what a CanvasGroup does to the elements beneath it: how its alpha reaches their vertices,
// and whether their controls take the pointer. Alpha is read back from the canvas mesh through
// Alphas, so those checks follow a frame, and an empty list means that nothing was drawn. The
// tests driven by tables build a fresh canvas for each case and destroy it at the end, so that no
// earlier dialog takes part in the next one. Taps come after a Step because the pointer works on a
// layout that a frame has made.
class CanvasGroupTest : public test::UiTest {
protected:
    // The alpha bytes of the canvas's mesh, one per vertex.
    static std::vector<int> Alphas(const Canvas& canvas) {
        std::vector<int> out;
        for (const Color32& c : canvas.GetMesh()->Colors32()) out.push_back(c.a);
        return out;
    }
};

// A dialog (outer group) holding a panel (inner group) holding one white image.
TEST_F(CanvasGroupTest, AlphaIsMultipliedDownNestedGroups) {
    struct Case {
        float outer;
        bool inner;  // an inner group at all
        float innerAlpha;
        bool ignoreParents;
        int expected;  // the image's alpha byte; -1: not drawn
    };
    // The expected byte is the product of the alphas that apply, times 255 and rounded: 0.5 x 0.5
    // gives 63.75 and so 64. Where the inner group ignores its parents, the outer alpha drops out,
    // so 0 outside and 0.5 inside still gives 128.
    const Case cases[] = {
        {1.f, false, 1.f, false, 255}, {0.5f, false, 1.f, false, 128}, {0.f, false, 1.f, false, -1},
        {1.f, true, 0.5f, false, 128}, {0.5f, true, 0.5f, false, 64},  {0.f, true, 1.f, false, -1},
        {0.5f, true, 0.f, false, -1},  {0.f, true, 0.5f, true, 128},   {0.5f, true, 1.f, true, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "outer " << c.outer << " inner " << c.inner << " " << c.innerAlpha
                                        << (c.ignoreParents ? " ignoring its parents" : ""));
        Canvas& canvas = MakeCanvas();
        RectTransform& dialog = MakeRect(canvas, "Dialog", {0, 0}, {200, 200});
        CanvasGroup& outer = dialog.Owner().AddComponent<CanvasGroup>();
        outer.SetAlpha(c.outer);
        RectTransform& panel = MakeRect(dialog, "Panel", {0, 0}, {100, 100});
        if (c.inner) {
            CanvasGroup& inner = panel.Owner().AddComponent<CanvasGroup>();
            inner.SetAlpha(c.innerAlpha);
            inner.SetIgnoreParentGroups(c.ignoreParents);
        }
        // The image's own alpha is 1, so the byte in the mesh comes from the groups alone.
        MakeGraphic<Image>(panel, "Image", {0, 0}, {50, 50}).SetAlpha(1.f);
        Step();
        const std::vector<int> alphas = Alphas(canvas);
        if (c.expected < 0) {
            EXPECT_TRUE(alphas.empty());
        } else {
            ASSERT_EQ(alphas.size(), 4u);
            for (int a : alphas) EXPECT_EQ(a, c.expected);
        }
        Destroy(canvas.Owner());
        Step();
    }
}

TEST_F(CanvasGroupTest, ADisabledGroupHasNoEffectAndTheTweenFadesAGroup) {
    Canvas& canvas = MakeCanvas();
    RectTransform& dialog = MakeRect(canvas, "Dialog", {0, 0}, {200, 200});
    CanvasGroup& group = dialog.Owner().AddComponent<CanvasGroup>();
    MakeGraphic<Image>(dialog, "Image", {0, 0}, {50, 50});
    group.SetAlpha(0.25f);
    // Were the group still at work, its 0.25 would show as 64 and not 255.
    group.SetEnabled(false);
    Step();
    EXPECT_EQ(Alphas(canvas), std::vector<int>(4, 255));

    group.SetEnabled(true);
    group.SetAlpha(1.f);
    TweenAnimation& tween = TweenAnimation::ToGroupAlpha(dialog.Owner(), 0.f, 1.f);
    StepFrames(30);  // half a second of a linear second
    // The tolerance of 0.02 is a little over one frame's share, 1/60 or about 0.017, so it does
    // not matter whether the tween's first frame counts.
    EXPECT_NEAR(group.Alpha(), 0.5f, 0.02f);
    EXPECT_NEAR(Alphas(canvas).at(0), 128, 6);
    // With these, 70 frames have passed, beyond the 60 that the tween lasts, so it must have
    // stopped exactly on its end value.
    StepFrames(40);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_FLOAT_EQ(group.Alpha(), 0.f);
    EXPECT_TRUE(Alphas(canvas).empty());
}

// A dialog button over a background button: taps at the same point.
TEST_F(CanvasGroupTest, NotInteractableAndNotBlockingGroupsStopTheirControls) {
    struct Case {
        const char* name;
        bool interactable;
        bool blocksRaycasts;
        int dialogClicks;
        int backgroundClicks;
    };
    // A group that blocks without being interactable swallows the tap: neither button hears it.
    // One that does not block lets the tap through to the background, whatever its interactable
    // flag says.
    const Case cases[] = {{"interactable and blocking", true, true, 1, 0},
                          {"not interactable, still blocking", false, true, 0, 0},
                          {"not blocking", true, false, 0, 1},
                          {"neither", false, false, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas& canvas = MakeCanvas();
        Image& back = MakeGraphic<Image>(canvas, "Background", {0, 0}, {400, 400});
        int backgroundClicks = 0, dialogClicks = 0;
        back.Owner().AddComponent<Button>().onClick.AddListener([&] { ++backgroundClicks; });
        RectTransform& dialog = MakeRect(canvas, "Dialog", {0, 0}, {300, 300});
        CanvasGroup& group = dialog.Owner().AddComponent<CanvasGroup>();
        group.SetInteractable(c.interactable);
        group.SetBlocksRaycasts(c.blocksRaycasts);
        Image& ok = MakeGraphic<Image>(dialog, "OK", {0, 0}, {100, 50});
        Button& button = ok.Owner().AddComponent<Button>();
        button.onClick.AddListener([&] { ++dialogClicks; });
        Image& box = MakeGraphic<Image>(dialog, "Toggle", {0, 100}, {40, 40});
        Toggle& toggle = box.Owner().AddComponent<Toggle>();
        Image& bar = MakeGraphic<Image>(dialog, "Slider", {0, -100}, {200, 20});
        Slider& slider = bar.Owner().AddComponent<Slider>();
        Step();

        Tap(Screen({0, 0}));
        Tap(Screen({0, 100}));
        // The slider spans x from -100 to 100, so 50 lies at 150 / 200 = 0.75.
        Tap(Screen({50, -100}));  // three quarters along the slider
        EXPECT_EQ(dialogClicks, c.dialogClicks);
        // The table counts the first tap alone. When the group does not block, the taps on the
        // toggle and the slider fall through to the background as well, two more clicks.
        EXPECT_EQ(backgroundClicks, c.backgroundClicks + (c.blocksRaycasts ? 0 : 2));
        const bool reacts = c.interactable && c.blocksRaycasts;
        // IsInteractable follows the interactable flag and not the blocking one; a control that
        // can't be hit may still call itself interactable.
        EXPECT_EQ(button.IsInteractable(), c.interactable);
        // A toggle starts out on, so one that reacted to its tap is now off.
        EXPECT_EQ(toggle.IsOn(), !reacts);
        EXPECT_FLOAT_EQ(slider.Value(), reacts ? 0.75f : 0.f);

        // A group that ignores its parents lets its own controls react again.
        if (!c.interactable) {
            ok.Owner().AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
            EXPECT_TRUE(button.IsInteractable());
        }
        // The click listeners hold references to counters local to this pass of the loop, so their
        // buttons must not outlive it.
        Destroy(canvas.Owner());
        Step();
    }
}

}  // namespace

// Sliders and toggles: listeners hear changes made by code and by the pointer.
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace {

// Sets up sliders and toggles by hand, changes them from code and by touch, and compares what
// their listeners recorded with the values and visuals that result. MakeSlider builds the tree
// first and then points the slider at its fill and handle, whose anchors the slider moves as its
// value changes. Listeners append to local lists, so the number of entries shows when a call was
// not a change.
class ControlsTest : public test::UiTest {
protected:
    // A 200 x 20 slider at the canvas centre: background, fill area with fill, handle area with handle.
    Slider& MakeSlider(Canvas& canvas) {
        Image& background = MakeGraphic<Image>(canvas, "Slider", {0, 0}, {200, 20});
        RectTransform& fillArea = MakeRect(background, "Fill Area", {0, 0}, {0, 0});
        // Anchored to all four corners with no size of its own, the area stretches to the full 200
        // x 20 of the background.
        fillArea.SetAnchors({0, 0}, {1, 1});
        Image& fill = MakeGraphic<Image>(fillArea, "Fill", {0, 0}, {0, 0});
        // Both horizontal anchors begin at the left edge, so the fill has no width until the
        // slider moves anchorMax.x; at 0.5 it is 100 wide.
        fill.GetRectTransform().SetAnchors({0, 0}, {0, 1});
        RectTransform& handleArea = MakeRect(background, "Handle Slide Area", {0, 0}, {0, 0});
        handleArea.SetAnchors({0, 0}, {1, 1});
        Image& handle = MakeGraphic<Image>(handleArea, "Handle", {0, 0}, {20, 0});
        handle.GetRectTransform().SetAnchors({0, 0}, {0, 1});
        Slider& slider = background.Owner().AddComponent<Slider>();
        slider.fillRect = &fill.GetRectTransform();
        slider.handleRect = &handle.GetRectTransform();
        return slider;
    }
};

TEST_F(ControlsTest, ASliderTellsItsListenersOfEveryChangeAlsoFromCode) {
    Canvas& canvas = MakeCanvas();
    Slider& slider = MakeSlider(canvas);
    std::vector<float> heard;
    slider.onValueChanged.AddListener([&](float v) { heard.push_back(v); });

    slider.SetValue(0.25f);
    slider.SetValue(0.25f);  // the same value: no change
    slider.SetValue(3.f);    // clamped to the maximum
    slider.SetValueWithoutNotify(0.5f);
    // Four calls leave two entries: the repeated 0.25 and the silent 0.5 are missing, though the
    // silent one still moves the fill and the handle.
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 1.f}));
    EXPECT_FLOAT_EQ(slider.Value(), 0.5f);
    EXPECT_FLOAT_EQ(slider.fillRect->anchorMax.x, 0.5f);
    EXPECT_FLOAT_EQ(slider.handleRect->anchorMin.x, 0.5f);
    Step();
    EXPECT_FLOAT_EQ(slider.fillRect->GetRect().width, 100.f);

    // A press a quarter of the way along, then a drag past the right end.
    heard.clear();
    input->Touch(0, Screen({-50, 0}), TouchPhase::Began);
    Step();
    input->Touch(0, Screen({300, 0}), TouchPhase::Moved);
    Step();
    input->Touch(0, Screen({300, 0}), TouchPhase::Ended);
    Step();
    ASSERT_EQ(heard.size(), 2u);
    // The press at -50 on a track from -100 to 100 gives 50 / 200 = 0.25. The drag to 300 is
    // clamped to 1, and the release at the same point adds no third entry.
    EXPECT_NEAR(heard[0], 0.25f, 1e-5f);
    EXPECT_FLOAT_EQ(heard[1], 1.f);

    slider.interactable = false;
    Tap(Screen({-90, 0}));
    EXPECT_FLOAT_EQ(slider.Value(), 1.f);
}

TEST_F(ControlsTest, ASliderWithWholeNumbersAndItsOwnRangeRounds) {
    Canvas& canvas = MakeCanvas();
    Slider& slider = MakeSlider(canvas);
    // The range is set before the value, because SetValue clamps: against a maximum of 1, 4.6
    // would have ended as 1.
    slider.minValue = 1.f;
    slider.maxValue = 10.f;
    slider.wholeNumbers = true;
    slider.SetValue(4.6f);
    EXPECT_FLOAT_EQ(slider.Value(), 5.f);
    // Normalized from the rounded value: (5 - 1) / (10 - 1), not (4.6 - 1) / 9.
    EXPECT_NEAR(slider.NormalizedValue(), 4.f / 9.f, 1e-6f);
}

TEST_F(ControlsTest, AToggleFlipsOnClickAndShowsItsMarkWhileOn) {
    Canvas& canvas = MakeCanvas();
    Image& box = MakeGraphic<Image>(canvas, "Toggle", {0, 0}, {40, 40});
    Image& mark = MakeGraphic<Image>(box, "Checkmark", {0, 0}, {30, 30});
    // The mark covers the middle of the box, where the taps land; it is no raycast target, so the
    // box itself is hit.
    mark.raycastTarget = false;
    Toggle& toggle = box.Owner().AddComponent<Toggle>();
    toggle.graphic = &mark;
    std::vector<bool> heard;
    toggle.onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
    Step();

    Tap(Screen({0, 0}));
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(mark.Enabled());
    toggle.SetIsOn(true);
    toggle.SetIsOn(true);
    EXPECT_TRUE(mark.Enabled());
    toggle.interactable = false;
    Tap(Screen({0, 0}));
    // Two entries for four actions: the tap turned it off and the first SetIsOn turned it on,
    // while the repeated call and the tap on the locked toggle changed nothing.
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

}  // namespace

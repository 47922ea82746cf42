// A canvas of every element kind written as a scene file: its fields and references load through
// the component table, and scripted touches drive it.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TweenAnimation.h"

using namespace engine;

namespace {

class UiSceneFileTest : public test::UiTest {};

TEST_F(UiSceneFileTest, TheDemoCanvasLoadsAndAnswersTouches) {
    const auto roots = LoadTestScene("ui/Scenes/UiDemo.json");
    ASSERT_EQ(roots.size(), 2u);
    Transform& canvas = roots[1]->GetTransform();
    Slider* slider = canvas.Find("Slider")->Owner().GetComponent<Slider>();
    Toggle* toggle = canvas.Find("Toggle")->Owner().GetComponent<Toggle>();
    Button* button = canvas.Find("Button")->Owner().GetComponent<Button>();
    ScrollRect* scroll = canvas.Find("Strip")->Owner().GetComponent<ScrollRect>();
    ASSERT_TRUE(slider && toggle && button && scroll);
    ASSERT_TRUE(slider->fillRect && slider->handleRect && toggle->graphic && button->targetGraphic && scroll->content);
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    StepFrames(40);  // the title's tween has ended
    EXPECT_FLOAT_EQ(canvas.Find("Title")->LocalScale().x, 1.f);
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 0.4f);
    // The slider set its fill and handle before their rectangles woke: they sit in the slider.
    Vector3 back[4], fill[4], handle[4];
    slider->GetComponent<RectTransform>()->GetWorldCorners(back);
    slider->fillRect->GetWorldCorners(fill);
    slider->handleRect->GetWorldCorners(handle);
    EXPECT_FLOAT_EQ(fill[0].x, back[0].x);
    EXPECT_FLOAT_EQ(fill[2].x, back[0].x + 0.4f * 300.f);
    EXPECT_FLOAT_EQ((handle[0].x + handle[2].x) * 0.5f, back[0].x + 0.4f * 300.f);
    EXPECT_TRUE(canvas.Find("Badge")->Owner().GetComponent<Image>()->GetSprite());
    EXPECT_TRUE(canvas.Find("Japanese")->Owner().GetComponent<Text>()->GetFont()->HasCharacter(U'務'));
    // 20 graphics, of which the strip's mask hides the last two tiles.
    EXPECT_EQ(canvas.Owner().GetComponent<Canvas>()->LastStats().graphics, 18);
    EXPECT_LE(canvas.Owner().GetComponent<Canvas>()->LastStats().batches, 4);

    // The reference resolution matches the 800 x 480 screen: canvas units are pixels.
    Tap(Screen({-200, 40}));
    Tap(Screen({150 + 75, 40}));  // three quarters along the slider
    Tap(Screen({340, 40}));
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace

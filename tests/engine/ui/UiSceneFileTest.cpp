// A canvas of every element kind written as a scene file: its fields and references load through
// the component table, and scripted touches drive it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "UiFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/data/SceneDocument.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TweenAnimation.h"

using namespace engine;

namespace {

class UiSceneFileTest : public test::UiTest {};

TEST_F(UiSceneFileTest, TheDemoCanvasLoadsAndAnswersTouches) {
    std::ifstream in(std::string(KORVANTH_TEST_DATA_DIR) + "/ui/Scenes/UiDemo.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto document = SceneDocument::Parse(text.str(), "ui/Scenes/UiDemo.json", SceneDocument::Form::Scene, error);
    ASSERT_TRUE(document) << error;
    const auto roots = document->Instantiate(SceneManager::ActiveScene(), {});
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
    // 17 graphics, of which the strip's mask hides the last two tiles.
    EXPECT_EQ(canvas.Owner().GetComponent<Canvas>()->LastStats().graphics, 15);
    EXPECT_LE(canvas.Owner().GetComponent<Canvas>()->LastStats().batches, 3);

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

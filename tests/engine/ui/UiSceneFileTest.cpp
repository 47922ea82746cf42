// A canvas of every element kind written as a scene file: its fields and references load through
// the component table, and scripted touches drive it.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/VerticalLayoutGroup.h"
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

// The pieces of menus and dialogs written as a scene file: a faded, not interactable dialog with
// a long question, a list with a scroll bar, a grid of offers.
TEST_F(UiSceneFileTest, ThePiecesOfMenusAndDialogsLoadFromAFile) {
    const auto roots = LoadTestScene("ui/Scenes/UiPieces.json");
    ASSERT_EQ(roots.size(), 1u);
    Transform& canvas = roots[0]->GetTransform();
    CanvasGroup* group = canvas.Find("Dialog")->Owner().GetComponent<CanvasGroup>();
    Image* frame = canvas.Find("Dialog")->Owner().GetComponent<Image>();
    Text* question = canvas.Find("Dialog/Question")->Owner().GetComponent<Text>();
    ScrollRect* scroll = canvas.Find("List View")->Owner().GetComponent<ScrollRect>();
    RectTransform* content = canvas.Find("List View/Content")->Owner().GetComponent<RectTransform>();
    Scrollbar* bar = canvas.Find("Scrollbar")->Owner().GetComponent<Scrollbar>();
    ASSERT_TRUE(group && frame && question && scroll && content && bar);
    EXPECT_FALSE(group->interactable);
    EXPECT_EQ(frame->type, ImageType::Sliced);
    EXPECT_FALSE(frame->fillCenter);
    EXPECT_EQ(question->overflow, TextOverflow::Truncate);
    EXPECT_EQ(scroll->verticalScrollbar.Get(), bar);
    EXPECT_EQ(bar->direction, ScrollbarDirection::BottomToTop);
    EXPECT_TRUE(canvas.Find("List View/Content")->Owner().GetComponent<VerticalLayoutGroup>()->childControlWidth);
    EXPECT_EQ(canvas.Find("Offers")->Owner().GetComponent<GridLayoutGroup>()->constraint, GridConstraint::FixedRowCount);
    StepFrames(40);

    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f) << "the tween faded the dialog";
    EXPECT_EQ(question->ShownFontSize(), 12);
    EXPECT_EQ(question->ShownLines().size(), 1u);
    EXPECT_FLOAT_EQ(content->Height(), 5.f + 4 * 90.f + 3 * 10.f + 5.f);
    EXPECT_FLOAT_EQ(canvas.Find("List View/Content/Row1")->Owner().GetComponent<RectTransform>()->Width(), 200.f);
    EXPECT_FLOAT_EQ(bar->Size(), 200.f / 400.f);
    EXPECT_FLOAT_EQ(bar->Value(), 1.f);
    // Two rows of cells, so two columns for three offers: the third starts the second row.
    EXPECT_FLOAT_EQ(canvas.Find("Offers/Offer3")->LocalPosition().x, -200.f + 30.f);
    EXPECT_FLOAT_EQ(canvas.Find("Offers/Offer3")->LocalPosition().y, 50.f - 40.f - 5.f - 20.f);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace

// Vertical and grid layout groups, child control, and the content size fitter.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

// Builds a box with four children for each test, adds a layout group, and compares the resulting
// positions and sizes with values worked out by hand. The results are read after a Step, so each
// change to a group, the fitter or a child's active state is followed by one before anything is
// checked. The tests cover which children a group counts, how it shares out spare room, and how
// the fitter turns a preferred size into a rectangle.
class LayoutGroupTest : public test::UiTest {
protected:
    // A 300 x 300 box at the canvas centre (its rectangle from -150 to 150) with four children
    // of 100 x 40.
    RectTransform& MakeBox(Canvas& canvas) {
        RectTransform& box = MakeRect(canvas, "Box", {0, 0}, {300, 300});
        for (int i = 0; i < 4; ++i) MakeRect(box, "Child" + std::to_string(i), {0, 0}, {100, 40});
        return box;
    }
    // Disabled children are still in Children(), so index i stays the same child and the result
    // has four entries in either state.
    static std::vector<Vector2> Positions(RectTransform& box) {
        std::vector<Vector2> out;
        for (Transform* child : box.GetTransform().Children())
            out.push_back({child->LocalPosition().x, child->LocalPosition().y});
        return out;
    }
};

// Each group with all children, with the second one disabled, and with it enabled again. The
// positions are the children's centres (their pivots) in the box.
TEST_F(LayoutGroupTest, GroupsSkipADisabledChildAndTakeItBackWhenReEnabled) {
    struct Case {
        const char* name;
        std::function<void(SceneObject&)> add;
        std::vector<Vector2> all;
        std::vector<Vector2> withoutSecond;  // the second's own entry unchecked
    };
    const Case cases[] = {
        {"vertical, spacing 10, padding 5 at the top",
         [](SceneObject& o) {
             // The box's top edge is at 150, so the first centre is 150 - 5 - 20 = 125 and each
             // next one is 40 + 10 lower.
             auto& g = o.AddComponent<VerticalLayoutGroup>();
             g.SetSpacing(10.f);
             g.SetPadding(0, 0, 5, 0);
         },
         {{-100, 125}, {-100, 75}, {-100, 25}, {-100, -25}},
         {{-100, 125}, {}, {-100, 75}, {-100, 25}}},
        {"vertical, centred",
         [](SceneObject& o) {
             // Four children make a block 160 high, so the first centre is 80 - 20 = 60. Three
             // make 120, and recentring moves the first child too, to 40.
             auto& g = o.AddComponent<VerticalLayoutGroup>();
             g.SetChildAlignment(TextAnchor::MiddleCenter);
         },
         {{0, 60}, {0, 20}, {0, -20}, {0, -60}},
         {{0, 40}, {}, {0, 0}, {0, -40}}},
        {"horizontal, lower right",
         [](SceneObject& o) {
             // The row is 4 * 100 - 3 * 50 = 250 wide and ends at the right edge, 150, so the
             // first centre is -100 + 50 = -50. With three it is 200 wide: the last child stays at
             // 100 and the first moves to 0.
             auto& g = o.AddComponent<HorizontalLayoutGroup>();
             g.SetChildAlignment(TextAnchor::LowerRight);
             g.SetSpacing(-50.f);  // overlapping tiles
         },
         {{-50, -130}, {0, -130}, {50, -130}, {100, -130}},
         {{0, -130}, {}, {50, -130}, {100, -130}}},
        {"grid of two columns of 120 x 50, spacing 10 x 20",
         [](SceneObject& o) {
             // The cells set the pitch, not the children's 100 x 40: 130 across and 70 down from
             // (-150 + 60, 150 - 25). Without the second child the later ones each move back one
             // cell, so the fourth now starts the second row.
             auto& g = o.AddComponent<GridLayoutGroup>();
             g.SetCellSize({120, 50});
             g.SetSpacing({10, 20});
             g.SetConstraint(GridConstraint::FixedColumnCount, 2);
         },
         {{-90, 125}, {40, 125}, {-90, 55}, {40, 55}},
         {{-90, 125}, {}, {40, 125}, {-90, 55}}},
        {"flexible grid, centred",
         [](SceneObject& o) {
             // Three columns of 90 fit into 300. The 270 x 180 block is centred as a whole, so the
             // lone fourth child sits in the left column, not in the middle of its row.
             auto& g = o.AddComponent<GridLayoutGroup>();
             g.SetCellSize({90, 90});
             g.SetChildAlignment(TextAnchor::MiddleCenter);
         },
         {{-90, 45}, {0, 45}, {90, 45}, {-90, -45}},
         {{-90, 0}, {}, {0, 0}, {90, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas& canvas = MakeCanvas();
        RectTransform& box = MakeBox(canvas);
        c.add(box.Owner());
        auto check = [&](const std::vector<Vector2>& expected, const char* when) {
            const std::vector<Vector2> at = Positions(box);
            for (size_t i = 0; i < expected.size(); ++i) {
                // Picks out the label "without the second", where entry 1 is only a placeholder.
                // Another label starting with w would skip that child too.
                if (when[0] == 'w' && i == 1) continue;
                EXPECT_NEAR(at[i].x, expected[i].x, 1e-3f) << when << ": child " << i;
                EXPECT_NEAR(at[i].y, expected[i].y, 1e-3f) << when << ": child " << i;
            }
        };
        Step();
        check(c.all, "all");
        box.GetTransform().Children()[1]->Owner().SetActive(false);
        Step();
        check(c.withoutSecond, "without the second");
        box.GetTransform().Children()[1]->Owner().SetActive(true);
        Step();
        check(c.all, "again with all");
        Destroy(canvas.Owner());
        Step();
    }
}

TEST_F(LayoutGroupTest, AControllingGroupSizesItsChildren) {
    Canvas& canvas = MakeCanvas();
    RectTransform& box = MakeBox(canvas);
    box.SetSizeDelta({600, 300});
    auto& row = box.Owner().AddComponent<HorizontalLayoutGroup>();
    row.SetPadding(10, 10, 20, 20);
    row.SetSpacing(20.f);
    row.SetChildControl(true, true);
    row.SetChildForceExpand(true, true);
    Step();
    // 580 wide inside, 60 of it spacing, 400 the children's own widths: each gets 30 of the rest,
    // and the whole inner height.
    const auto& children = box.GetTransform().Children();
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform& rt = *children[i]->Owner().GetComponent<RectTransform>();
        EXPECT_FLOAT_EQ(rt.Width(), 130.f) << i;
        EXPECT_FLOAT_EQ(rt.Height(), 260.f) << i;
        // The inner left edge is -300 + 10 = -290, half a width is 65, and the step is 130 plus
        // the spacing of 20.
        EXPECT_FLOAT_EQ(children[i]->LocalPosition().x, -290.f + 65.f + 150.f * static_cast<float>(i)) << i;
    }
    // Without expansion each takes its preferred size: a plain rectangle's is the size it had.
    row.SetChildForceExpand(false, false);
    Step();
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform& rt = *children[i]->Owner().GetComponent<RectTransform>();
        EXPECT_FLOAT_EQ(rt.Width(), 130.f) << i;
        EXPECT_FLOAT_EQ(rt.Height(), 260.f) << i;
    }
}

// A list whose content grows with its rows, and a caption as wide as its words.
TEST_F(LayoutGroupTest, TheContentSizeFitterFollowsTheGroupAndTheText) {
    Canvas& canvas = MakeCanvas();
    RectTransform& list = MakeBox(canvas);
    list.SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
    list.SetPivot({0.5f, 1.f});
    auto& column = list.Owner().AddComponent<VerticalLayoutGroup>();
    column.SetSpacing(10.f);
    column.SetPadding(4, 4, 6, 8);
    auto& fitter = list.Owner().AddComponent<ContentSizeFitter>();
    fitter.SetVerticalFit(FitMode::PreferredSize);
    Step();
    EXPECT_FLOAT_EQ(list.Height(), 6.f + 4 * 40.f + 3 * 10.f + 8.f);
    EXPECT_FLOAT_EQ(list.Width(), 300.f) << "the unconstrained axis stays";
    list.GetTransform().Children()[3]->Owner().SetActive(false);
    Step();
    // The disabled row takes one gap with it: 154 instead of 204.
    EXPECT_FLOAT_EQ(list.Height(), 6.f + 3 * 40.f + 2 * 10.f + 8.f);
    fitter.SetHorizontalFit(FitMode::PreferredSize);
    Step();
    // Across the column the widest child counts, not the sum of them.
    EXPECT_FLOAT_EQ(list.Width(), 4.f + 100.f + 4.f);

    // Starts far smaller than its words, so a matching size below has to come from the fitter.
    Text& caption = MakeGraphic<Text>(canvas, "Caption", {0, 0}, {10, 10});
    caption.SetText("Gamepad-Tasten");
    caption.SetFontSize(20);
    caption.wrap = false;
    auto& fit = caption.Owner().AddComponent<ContentSizeFitter>();
    fit.SetHorizontalFit(FitMode::PreferredSize);
    fit.SetVerticalFit(FitMode::PreferredSize);
    Step();
    const float width = caption.PreferredWidth();
    EXPECT_GT(width, 100.f);
    EXPECT_FLOAT_EQ(caption.GetRectTransform().Width(), width);
    EXPECT_FLOAT_EQ(caption.GetRectTransform().Height(), caption.PreferredHeight());
    ASSERT_EQ(caption.LaidOutLines().size(), 1u);
}

}  // namespace

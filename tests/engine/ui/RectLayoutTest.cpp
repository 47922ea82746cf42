// Rectangles under anchors, pivots and canvas scaling.
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"

using namespace engine;

namespace {

// Sets up rectangles under a parent or a canvas and compares their sizes and positions with values
// worked out by hand, often again after something above them has changed. Local positions are
// those of a rectangle's pivot, measured from the centre of its parent. Some tests run a Step
// before reading, while others read straight after a setter or a forced canvas update, so they
// also pin down which values are current without a frame.
class RectLayoutTest : public test::UiTest {};

// The size is the parent's size times the anchor span, plus sizeDelta. The local position is the
// point between the anchors at the pivot's fraction, plus anchoredPosition. An axis whose anchors
// coincide therefore keeps its size when the parent grows, and a stretched one follows it.
struct LayoutCase {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Vector2 size;      // expected, in a 400 x 200 parent
    Vector2 local;     // expected local position
    Vector2 sizeWide;  // expected after the parent grows to 600 x 300
    Vector2 localWide;
};

// For the top bar the width is 400 * 1 + 0 = 400 and the height 200 * 0 + 40 = 40. Its pivot lies
// 10 below the parent's top edge, at 100 - 10 = 90, and at 150 - 10 = 140 once the parent is 300
// high.
const LayoutCase kCases[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20}, {100, 50}, {10, 20}, {100, 50}, {10, 20}},
    {"lower left corner", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {5, 5}, {100, 50}, {-195, -95}, {100, 50}, {-295, -145}},
    {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {380, 180}, {0, 0}, {580, 280}, {0, 0}},
    {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 40}, {0, -10}, {400, 40}, {0, 90}, {600, 40}, {0, 140}},
    {"right middle", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {80, 30}, {-10, 0}, {80, 30}, {190, 0}, {80, 30}, {290, 0}},
    {"left column, pivot off centre", {0, 0}, {0, 1}, {0.25f, 0.5f}, {60, 0}, {0, 0}, {60, 200}, {-200, 0}, {60, 300}, {-300, 0}},
};

TEST_F(RectLayoutTest, AnchorsPivotsAndSizesFollowTheParent) {
    Canvas& canvas = MakeCanvas();
    RectTransform& parent = MakeRect(canvas, "Parent", {0, 0}, {400, 200});
    std::vector<RectTransform*> children;
    for (const LayoutCase& c : kCases) {
        RectTransform& child = MakeRect(parent, c.what, {0, 0}, {0, 0});
        child.SetAnchors(c.anchorMin, c.anchorMax);
        child.SetPivot(c.pivot);
        child.SetSizeDelta(c.sizeDelta);
        child.SetAnchoredPosition(c.anchoredPosition);
        children.push_back(&child);
    }
    Step();
    for (size_t i = 0; i < children.size(); ++i) {
        const LayoutCase& c = kCases[i];
        const Rect r = children[i]->GetRect();
        EXPECT_FLOAT_EQ(r.width, c.size.x) << c.what;
        EXPECT_FLOAT_EQ(r.height, c.size.y) << c.what;
        EXPECT_FLOAT_EQ(children[i]->GetTransform().LocalPosition().x, c.local.x) << c.what;
        EXPECT_FLOAT_EQ(children[i]->GetTransform().LocalPosition().y, c.local.y) << c.what;
    }
    // Only the parent is touched here, so whatever changes in the children comes from their
    // anchors.
    parent.SetSizeDelta({600, 300});
    Step();
    for (size_t i = 0; i < children.size(); ++i) {
        const LayoutCase& c = kCases[i];
        const Rect r = children[i]->GetRect();
        EXPECT_FLOAT_EQ(r.width, c.sizeWide.x) << c.what << " after the parent grew";
        EXPECT_FLOAT_EQ(r.height, c.sizeWide.y) << c.what << " after the parent grew";
        EXPECT_FLOAT_EQ(children[i]->GetTransform().LocalPosition().x, c.localWide.x) << c.what << " after the parent grew";
        EXPECT_FLOAT_EQ(children[i]->GetTransform().LocalPosition().y, c.localWide.y) << c.what << " after the parent grew";
    }
}

TEST_F(RectLayoutTest, MovingTheTransformMovesTheAnchoredPosition) {
    Canvas& canvas = MakeCanvas();
    RectTransform& parent = MakeRect(canvas, "Parent", {0, 0}, {400, 200});
    RectTransform& child = MakeRect(parent, "Child", {0, 0}, {50, 50});
    child.SetAnchors({0, 0}, {0, 0});
    child.SetAnchoredPosition({10, 10});
    Step();
    // The anchor is the parent's lower left corner, (-200, -100), so this place lies (50, 50) from
    // it. The anchored position is read back without a Step in between.
    child.GetTransform().SetLocalPosition({-150, -50, 0});
    EXPECT_FLOAT_EQ(child.AnchoredPosition().x, 50.f);
    EXPECT_FLOAT_EQ(child.AnchoredPosition().y, 50.f);
    // The corner is now at (-100, -50), and adding the (50, 50) gives (-50, 0). Had the move not
    // reached the anchored position, the old (10, 10) would put the child at (-90, -40).
    parent.SetSizeDelta({200, 100});  // the moved child keeps its place against its anchor
    Step();
    EXPECT_FLOAT_EQ(child.GetTransform().LocalPosition().x, -50.f);
    EXPECT_FLOAT_EQ(child.GetTransform().LocalPosition().y, 0.f);
}

struct ScaleCase {
    Vector2 reference;
    float match;
    float scale;
};

TEST_F(RectLayoutTest, TheCanvasScalesItsReferenceResolutionToTheScreen) {
    // The expected factors belong to a screen of 800 x 480: 800 / 1600 = 0.5 by width and 480 /
    // 600 = 0.8 by height. A match of 0.5 gives the square root of 2 * 1.
    const ScaleCase cases[] = {
        {{0, 0}, 0.f, 1.f},              // no reference: a unit is a pixel
        {{1600, 960}, 0.f, 0.5f},        // by width
        {{800, 600}, 1.f, 0.8f},         // by height
        {{400, 480}, 0.5f, std::sqrt(2.f)},  // between: the geometric mean of 2 and 1
    };
    for (const ScaleCase& c : cases) {
        Canvas& canvas = MakeCanvas();
        canvas.referenceResolution = c.reference;
        canvas.matchWidthOrHeight = c.match;
        RectTransform& corner = MakeRect(canvas, "Corner", {0, 0}, {10, 10});
        corner.SetAnchors({0, 0}, {0, 0});
        corner.SetPivot({0, 0});
        corner.SetAnchoredPosition({100, 100});
        // Brings the scale and the layout up to date without running a frame.
        Canvas::ForceUpdateCanvases();
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-5f) << c.reference.x << " x " << c.reference.y;
        const Rect root = canvas.GetComponent<RectTransform>()->GetRect();
        EXPECT_NEAR(root.width, kScreenWidth / c.scale, 1e-3f);
        EXPECT_NEAR(root.height, kScreenHeight / c.scale, 1e-3f);
        // World positions of an overlay are screen pixels.
        const Vector3 world = corner.GetTransform().Position();
        EXPECT_NEAR(world.x, 100.f * c.scale, 1e-3f);
        EXPECT_NEAR(world.y, 100.f * c.scale, 1e-3f);
        Vector2 back;
        // The way back gives canvas units from the canvas centre, not from its corner. At a scale
        // of 0.5 the root is 1600 wide, so screen x 50 becomes 100 - 800 = -700.
        ASSERT_TRUE(canvas.ScreenToCanvasPoint({world.x, world.y}, back));
        EXPECT_NEAR(back.x, 100.f - root.width * 0.5f, 1e-2f);
        DestroyImmediate(canvas.Owner());
    }
}

TEST_F(RectLayoutTest, DeepChainsOfStretchedRectanglesReadTheirSizeThroughEveryLevel) {
    // Each level stretches over its parent less a margin of 4 (2 a side) and moves by 1: sizes and
    // setters deep down read every ancestor once, so a menu 20 levels deep answers at once.
    struct DepthCase {
        int depth;
    };
    const DepthCase cases[] = {{1}, {4}, {12}, {20}};
    for (const DepthCase& c : cases) {
        Canvas& canvas = MakeCanvas();
        RectTransform& top = MakeRect(canvas, "Top", {0, 0}, {400, 300});
        RectTransform* deepest = &top;
        for (int i = 0; i < c.depth; ++i) {
            // The -4 is a size delta: it becomes a margin once the anchors below stretch the level
            // over its parent.
            RectTransform& level = MakeRect(*deepest, "Level", {0, 0}, {-4, -4});
            level.SetAnchors({0, 0}, {1, 1});
            deepest = &level;
        }
        deepest->SetAnchoredPosition({1, 1});
        // No Step comes before these reads, so the sizes have to be worked out through the whole
        // chain on demand. At depth 20 the width is 400 - 80 = 320, and the parent's is 324.
        EXPECT_FLOAT_EQ(deepest->Width(), 400.f - 4.f * static_cast<float>(c.depth)) << c.depth << " deep";
        EXPECT_FLOAT_EQ(deepest->Height(), 300.f - 4.f * static_cast<float>(c.depth)) << c.depth << " deep";
        EXPECT_FLOAT_EQ(deepest->GetTransform().LocalPosition().x, 1.f) << c.depth << " deep";
        EXPECT_FLOAT_EQ(deepest->ParentRect().width, 400.f - 4.f * static_cast<float>(c.depth - 1)) << c.depth << " deep";
        DestroyImmediate(canvas.Owner());
    }
}

TEST_F(RectLayoutTest, DeactivatedObjectsAreNeitherDrawnNorLaidOut) {
    Canvas& canvas = MakeCanvas();
    Image& shown = MakeGraphic<Image>(canvas, "Shown", {-100, 0}, {50, 50});
    Image& hidden = MakeGraphic<Image>(canvas, "Hidden", {100, 0}, {50, 50});
    Step();
    EXPECT_EQ(canvas.LastStats().graphics, 2);
    hidden.Owner().SetActive(false);
    Step();
    EXPECT_EQ(canvas.LastStats().graphics, 1);
    shown.SetEnabled(false);
    Step();
    EXPECT_EQ(canvas.LastStats().graphics, 0);
    // Reactivating the object brings back one graphic only, because the other is still off through
    // its own component's enabled flag, which is separate from the object's active state.
    hidden.Owner().SetActive(true);
    Step();
    EXPECT_EQ(canvas.LastStats().graphics, 1);
}

}  // namespace

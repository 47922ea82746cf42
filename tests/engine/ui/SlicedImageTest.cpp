// Nine-sliced images: sprite borders from sheets, corners kept, middle stretched.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "UiFixture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteSheet.h"

using namespace engine;

namespace {

// Checks how a sliced Image turns a bordered sprite into quads, and how sprite sheets supply the
// borders it slices by. The first test reads borders back from loaded sheets and counts the errors
// that malformed ones log. The other two hand a bordered or borderless sprite to an Image and call
// PopulateMesh with a rectangle of their own, so no frame has to be stepped. All sprites come from
// the test data, because the class moves the data root there before a test body runs.
class SlicedImageTest : public test::UiTest {
protected:
    // The base constructor runs first and selects the shipped data folder, so this later call
    // decides where sprite names resolve.
    SlicedImageTest() { DataPath::SetRoot(std::string(KORVANTH_TEST_DATA_DIR) + "/ui"); }
};

TEST_F(SlicedImageTest, SheetBordersAreReadAndBadOnesReported) {
    const auto panel = Sprite::Find("Sheets/Frames#Panel");
    ASSERT_TRUE(panel) << log.Text();
    EXPECT_FLOAT_EQ(panel->Border().left, 8.f);
    EXPECT_FLOAT_EQ(panel->Border().top, 8.f);
    const auto lopsided = Sprite::Find("Sheets/Frames#Lopsided");
    ASSERT_TRUE(lopsided);
    // Different values on opposite sides reveal a loader that mixes up the order of the four
    // numbers, which the even border of Panel would hide.
    EXPECT_FLOAT_EQ(lopsided->Border().bottom, 2.f);
    EXPECT_FLOAT_EQ(lopsided->Border().right, 10.f);
    for (const char* bad : {"TooWide", "Negative", "Short"}) {
        SCOPED_TRACE(bad);
        const auto sprite = Sprite::Find(std::string("Sheets/BadBorders#") + bad);
        ASSERT_TRUE(sprite) << "a bad border leaves the sprite without one, not without the sprite";
        EXPECT_TRUE(sprite->Border().IsZero());
        // The count is exact, so a sprite reported twice fails as well as one that is not
        // reported.
        EXPECT_EQ(log.Count(LogLevel::Error, std::string("'") + bad + "' needs a \"border\""), 1)
            << log.Text();
    }
    // Not finite: a number beyond a float's range.
    const auto sheet = SpriteSheet::FromJson(
        "inline.sheet.json",
        R"({"texture": "Sheets/Frames_atlas", "sprites": [{"name": "Huge", "rect": [0, 0, 24, 24], "border": [1e39, 0, 0, 0]}]})");
    // 1e39 is valid JSON but lies above the largest float, about 3.4e38. The sheet and its sprite
    // must still load, with only the border dropped.
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->Sprites().size(), 1u);
    EXPECT_TRUE(sheet->Sprites()[0]->Border().IsZero());
    EXPECT_EQ(log.Count(LogLevel::Error, "'Huge' needs a \"border\""), 1);
}

// The Panel sprite (24 x 24, 8 pixel borders) sliced into rectangles below, at and above its
// borders' total size of 16 x 16.
TEST_F(SlicedImageTest, CornersKeepTheirSizeAndShrinkOnlyBelowTheBorders) {
    struct Case {
        Vector2 size;
        bool fillCenter;
        size_t quads;
        Vector2 corner;  // the lower left piece's size
    };
    // The counts are columns times rows of pieces that have a size. 100 x 60 gives 3 x 3, or 8
    // without the middle; at 16 x 16 the middle column and row vanish, leaving 2 x 2. Each axis
    // shrinks on its own: 4 x 30 scales the 8 pixel borders by 4/16 to 2 across but keeps 8 down.
    const Case cases[] = {
        {{100, 60}, true, 9, {8, 8}}, {{100, 60}, false, 8, {8, 8}}, {{16, 16}, true, 4, {8, 8}},
        {{16, 40}, true, 6, {8, 8}},  {{10, 10}, true, 4, {5, 5}},   {{4, 30}, true, 6, {2, 8}},
        {{0, 0}, true, 0, {0, 0}},
    };
    Canvas& canvas = MakeCanvas();
    Image& image = MakeGraphic<Image>(canvas, "Panel", {0, 0}, {10, 10});
    image.SetSprite(Sprite::Find("Sheets/Frames#Panel"));
    image.SetType(ImageType::Sliced);
    const Vector2 uvMin = image.GetSprite()->UvMin(), uvMax = image.GetSprite()->UvMax();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.size.x << " x " << c.size.y << (c.fillCenter ? "" : " without middle"));
        image.SetFillCenter(c.fillCenter);
        const Rect rect(-c.size.x * 0.5f, -c.size.y * 0.5f, c.size.x, c.size.y);
        UiQuadList quads;
        image.PopulateMesh(quads, rect);
        ASSERT_EQ(quads.QuadCount(), c.quads);
        float area = 0.f;
        for (size_t q = 0; q < quads.QuadCount(); ++q) {
            // Each quad owns four vertices in a row, with v[0] at its lower left and v[2] at its
            // upper right, so their difference is the quad's size.
            const UiVertex* v = &quads.Vertices()[q * 4];
            const float w = v[2].position.x - v[0].position.x, h = v[2].position.y - v[0].position.y;
            // Pieces without width or height must be left out rather than emitted flat, otherwise
            // the quad counts above would not hold.
            EXPECT_GT(w, 0.f) << "quad " << q;
            EXPECT_GT(h, 0.f) << "quad " << q;
            EXPECT_GE(v[0].position.x, rect.XMin());
            EXPECT_LE(v[2].position.x, rect.XMax());
            EXPECT_GE(v[0].position.y, rect.YMin());
            EXPECT_LE(v[2].position.y, rect.YMax());
            for (int k = 0; k < 4; ++k) {
                EXPECT_GE(v[k].uv.x, uvMin.x - 1e-6f);
                EXPECT_LE(v[k].uv.x, uvMax.x + 1e-6f);
            }
            area += w * h;
        }
        // The pieces tile the rectangle without overlap (less the middle when it is left out).
        const float middle =
            c.fillCenter ? 0.f : std::max(0.f, c.size.x - 16.f) * std::max(0.f, c.size.y - 16.f);
        // For 100 x 60 without its middle this is 6000 - 84 * 44 = 2304. Together with the bounds
        // checks above, a matching sum rules out gaps and overlaps that do not cancel out.
        EXPECT_NEAR(area, c.size.x * c.size.y - middle, 1e-2f);
        // The empty rectangle yields no quads, so there is no first vertex to read.
        if (c.quads > 0) {
            const UiVertex* first = &quads.Vertices()[0];
            EXPECT_FLOAT_EQ(first[2].position.x - first[0].position.x, c.corner.x);
            EXPECT_FLOAT_EQ(first[2].position.y - first[0].position.y, c.corner.y);
            // The corner shows the sprite's own corner only: a third of its width when whole.
            const float shownU = (first[2].uv.x - first[0].uv.x) / (uvMax.x - uvMin.x);
            // This also holds for the shrunken corners: at 10 x 10 the 5 unit piece still shows
            // all 8 of the sprite's 24 pixels, squeezed rather than cropped.
            EXPECT_NEAR(shownU, 8.f / 24.f, 1e-5f);
        }
    }
}

TEST_F(SlicedImageTest, ASpriteWithoutBorderIsDrawnWhole) {
    Canvas& canvas = MakeCanvas();
    Image& image = MakeGraphic<Image>(canvas, "Square", {0, 0}, {50, 50});
    // TooWide loads with a zero border, so the Sliced type has nothing to cut and falls back to
    // one quad.
    image.SetSprite(Sprite::Find("Sheets/BadBorders#TooWide"));
    image.SetType(ImageType::Sliced);
    UiQuadList quads;
    image.PopulateMesh(quads, Rect(0, 0, 50, 50));
    EXPECT_EQ(quads.QuadCount(), 1u);
}

}  // namespace

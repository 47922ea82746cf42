// Batching: a canvas of many elements draws in a handful of calls, in the order that overlaps need.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Guid.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

// Builds canvases in the test fixture, runs frames with Step, and reads back the mesh, draw calls
// and stats that the frame left behind. Changes reach the mesh during a Step, so each check of
// geometry follows one. Several tests keep one canvas through a list of cases: some let the
// changes pile up, while the mask test destroys its objects after each case. The tests that hunt
// for stale geometry compare the mesh after a change with the mesh after Canvas::MarkDirty, then
// step once more to see that nothing is rebuilt. The last tests cover sprite sheets read from test
// data, and Guid, which needs no canvas.
class CanvasBatchTest : public test::UiTest {};

// Tiles of 70 x 40 stand 76 x 44 apart, which leaves gaps of 6 and 4. No tile overlaps another, so
// elements of one kind may be drawn together although the tree interleaves the three kinds.
TEST_F(CanvasBatchTest, ThreeHundredElementsOfTwoTexturesAndTextsDrawInAFewCalls) {
    Canvas& canvas = MakeCanvas();
    // The two sprites have the same size but separate textures, and that is what keeps backgrounds
    // and icons in different batches.
    auto a = Sprite::FromTexture(Texture2D::Create(8, 8));
    auto b = Sprite::FromTexture(Texture2D::Create(8, 8));
    // A grid of tiles, each an icon over a background with a caption: 100 of each kind.
    for (int i = 0; i < 100; ++i) {
        // The remainder gives the column and the integer division the row: i = 37 is column 7, row
        // 3, at x = -380 + 532 = 152 and y = -220 + 132 = -88.
        const Vector2 at{-380.f + 76.f * static_cast<float>(i % 10), -220.f + 44.f * static_cast<float>(i / 10)};
        Image& back = MakeGraphic<Image>(canvas, "Back", at, {70, 40});
        back.SetSprite(a);
        Image& icon = MakeGraphic<Image>(back, "Icon", {-20, 0}, {24, 24});
        icon.SetSprite(b);
        // Within its tile the caption spans x from -8 to 32 and the icon from -32 to -8. They meet
        // at an edge without sharing any area, so neither has to be drawn before the other.
        Text& caption = MakeGraphic<Text>(back, "Caption", {12, 0}, {40, 30});
        caption.SetText(std::to_string(i));
        caption.SetFontSize(14);
    }
    Step();
    const Canvas::Stats& stats = canvas.LastStats();
    EXPECT_EQ(stats.graphics, 300);
    EXPECT_EQ(stats.batches, 3) << "backgrounds, then icons, then captions";
    // The calls are counted at the renderer too, so the canvas's own figure is not the sole
    // evidence.
    EXPECT_EQ(null->Count(RenderCallType::DrawMesh), 3);
    const auto draws = null->Of(RenderCallType::DrawMesh);
    EXPECT_EQ(draws[2]->shaderName, "GUI/Text Shader");
    EXPECT_EQ(draws[0]->shaderName, "UI/Default");
    EXPECT_EQ(canvas.DrawingCamera()->Depth(), Canvas::kOverlayCameraDepth);

    // Nothing moved: the mesh is left as it was.
    const uint64_t version = canvas.GetMesh()->Version();
    Step();
    EXPECT_FALSE(canvas.LastStats().meshChanged);
    // The version is checked beside the flag: a mesh written again with equal contents could leave
    // the flag false and still raise the version.
    EXPECT_EQ(canvas.GetMesh()->Version(), version);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

// Batching may move an element forward in the draw order as long as it overlaps nothing that it
// would then pass. A3 may pass B1, but A2 may not, although both share A1's texture.
TEST_F(CanvasBatchTest, WhatOverlapsAnotherMaterialStillDrawsAfterIt) {
    Canvas& canvas = MakeCanvas();
    auto a = Sprite::FromTexture(Texture2D::Create(8, 8));
    auto b = Sprite::FromTexture(Texture2D::Create(8, 8));
    MakeGraphic<Image>(canvas, "A1", {0, 0}, {100, 100}).SetSprite(a);
    MakeGraphic<Image>(canvas, "B1", {0, 0}, {50, 50}).SetSprite(b);
    MakeGraphic<Image>(canvas, "A2", {0, 0}, {20, 20}).SetSprite(a);   // over B1: a batch of its own
    MakeGraphic<Image>(canvas, "A3", {300, 0}, {20, 20}).SetSprite(a);  // apart: joins A1
    Step();
    EXPECT_EQ(canvas.LastStats().batches, 3);
    // A quad is two triangles and so six indices: 12 means two quads in the first submesh, and 6
    // in the last means A2 alone.
    EXPECT_EQ(canvas.GetMesh()->GetIndices(0).size(), 12u) << "A1 and A3";
    EXPECT_EQ(canvas.GetMesh()->GetIndices(2).size(), 6u) << "A2 last";
}

// One bar goes through several fills on the same canvas, so each step starts from the fields that
// the previous one left.
TEST_F(CanvasBatchTest, FilledImagesShowTheirFractionAndTintsMultiply) {
    Canvas& canvas = MakeCanvas();
    Image& bar = MakeGraphic<Image>(canvas, "Bar", {0, 0}, {200, 20});
    bar.type = ImageType::Filled;
    bar.SetFillAmount(0.25f);
    bar.SetColor({1, 0.5f, 1, 1});
    bar.SetTint({0.5f, 1, 1, 1});
    Step();
    const auto& v = canvas.GetMesh()->Vertices();
    ASSERT_EQ(v.size(), 4u);
    // The bar spans x from -100 to 100. A quarter of its 200 units is 50, so the filled part ends
    // at -50; v[0] and v[2] are opposite corners of the quad.
    EXPECT_FLOAT_EQ(v[0].x, -100.f);
    EXPECT_FLOAT_EQ(v[2].x, -50.f);
    // Colour and tint multiply per channel: red is 1 x 0.5 and green 0.5 x 1, both 127.5 in bytes
    // and rounded to 128, while blue and alpha stay at 255.
    EXPECT_EQ(canvas.GetMesh()->Colors32()[0], Color32(128, 128, 255, 255));
    bar.fillOrigin = 1;
    bar.fillMethod = FillMethod::Vertical;
    Step();
    // From the top, a quarter of the height of 20 is 5, so the shown strip runs from y = 5 to y =
    // 10 and its lower edge is 5.
    EXPECT_FLOAT_EQ(canvas.GetMesh()->Vertices()[0].y, 5.f);
    bar.fillMethod = FillMethod::Radial360;
    bar.SetFillAmount(0.5f);
    Step();
    // Sixteen vertices are four quads, one for each eighth of the circle that half a fill covers.
    EXPECT_EQ(canvas.GetMesh()->Vertices().size(), 16u) << "four eighths of the circle";
    bar.SetFillAmount(0.f);
    Step();
    // An empty fill yields no quads, and the image then drops out of the graphics count
    // altogether.
    EXPECT_EQ(canvas.LastStats().graphics, 0);
}

// The area a radial fill from the top, clockwise, shows of a square centred at the origin inside
// `mask`, counted on a fine grid of samples.
float SampledSectorArea(float half, float amount, const Rect& mask) {
    constexpr int kSamples = 800;
    // For a half size of 50 a cell is 100 / 800 = 0.125 wide, so each sample that counts stands
    // for 0.015625 square units.
    const float cell = 2.f * half / kSamples;
    int inside = 0;
    for (int i = 0; i < kSamples; ++i) {
        for (int j = 0; j < kSamples; ++j) {
            // The added half puts each sample in the middle of its cell, which keeps samples off
            // the square's border and its centre lines, where the angle or the mask test would be
            // a tie.
            const float x = -half + (static_cast<float>(i) + 0.5f) * cell, y = -half + (static_cast<float>(j) + 0.5f) * cell;
            if (!mask.Contains({x, y})) continue;
            float angle = std::atan2(x, y);  // from the top, clockwise
            // atan2 returns negative angles for the left half. The point (-1, 0) gives -PI/2,
            // which becomes 3 PI/2, three quarters of a clockwise turn.
            if (angle < 0.f) angle += 2.f * Mathf::PI;
            if (angle <= amount * 2.f * Mathf::PI) ++inside;
        }
    }
    return static_cast<float>(inside) * cell * cell;
}

// The expected area comes from sampling, which shares no geometry code with the canvas. Area alone
// could match with the wrong shape, so the vertex bounds and texture coordinates are checked as
// well.
TEST_F(CanvasBatchTest, AMaskCutsARadialFillToExactlyTheSectorInsideIt) {
    struct MaskCase {
        const char* what;
        // The rectangle is given by its centre and size: {30, -30} with {80, 80} covers x from -10
        // to 70 and y from -70 to 10, cutting off part of the dial's 100 x 100 square.
        Vector2 position, size;  // the mask's rectangle, on the canvas
    };
    const MaskCase masks[] = {
        {"a corner of the dial", {30, -30}, {80, 80}},
        {"a band through the centre", {0, 10}, {160, 40}},
        {"the right half", {40, 0}, {80, 120}},
    };
    const float amounts[] = {0.3f, 0.6f, 0.9f};
    Canvas& canvas = MakeCanvas();
    for (const MaskCase& m : masks) {
        for (float amount : amounts) {
            RectTransform& mask = MakeRect(canvas, "Mask", m.position, m.size);
            mask.Owner().AddComponent<RectMask2D>();
            // The dial is a child of the mask, so the mask's position is negated to bring its
            // centre back to the canvas origin. SampledSectorArea and the texture coordinate
            // checks both rely on that.
            Image& dial = MakeGraphic<Image>(mask, "Dial", {-m.position.x, -m.position.y}, {100, 100});
            dial.type = ImageType::Filled;
            dial.fillMethod = FillMethod::Radial360;
            dial.SetFillAmount(amount);
            Step();
            // Rect takes its minimum corner first, so half the size is subtracted from the centre.
            const Rect clip(m.position.x - m.size.x * 0.5f, m.position.y - m.size.y * 0.5f, m.size.x, m.size.y);
            const auto& v = canvas.GetMesh()->Vertices();
            const auto& uv = canvas.GetMesh()->Uv();
            const std::vector<int>& indices = canvas.GetMesh()->GetIndices(0);
            float area = 0.f;
            // Three indices make a triangle. Writing the bound as i + 2 < size keeps the unsigned
            // arithmetic from wrapping when the mesh is empty.
            for (size_t i = 0; i + 2 < indices.size(); i += 3) {
                const Vector3 a = v[static_cast<size_t>(indices[i])], b = v[static_cast<size_t>(indices[i + 1])],
                              c = v[static_cast<size_t>(indices[i + 2])];
                // Half the absolute cross product is the triangle's area, whichever way it winds.
                // Triangles that overlapped would be counted twice and push the sum above the
                // sampled area.
                area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
            }
            EXPECT_NEAR(area, SampledSectorArea(50.f, amount, clip), 40.f) << m.what << ", fill " << amount;
            for (size_t i = 0; i < v.size(); ++i) {
                // The small margin allows for float rounding where an edge is cut at the mask's
                // border.
                EXPECT_GE(v[i].x, clip.XMin() - 1e-3f) << m.what << ", fill " << amount;
                EXPECT_LE(v[i].x, clip.XMax() + 1e-3f) << m.what << ", fill " << amount;
                EXPECT_GE(v[i].y, clip.YMin() - 1e-3f) << m.what << ", fill " << amount;
                EXPECT_LE(v[i].y, clip.YMax() + 1e-3f) << m.what << ", fill " << amount;
                // The whole texture spans the dial, so each corner's texture coordinates follow its place.
                EXPECT_NEAR(uv[i].x, (v[i].x + 50.f) / 100.f, 1e-4f) << m.what << ", fill " << amount;
                EXPECT_NEAR(uv[i].y, (v[i].y + 50.f) / 100.f, 1e-4f) << m.what << ", fill " << amount;
            }
            // The canvas serves all nine combinations, so this dial must be gone before the next
            // one is built, or both would be added into the next area.
            DestroyImmediate(mask.Owner());
        }
    }
}

// A small screen of a panel, an icon, a bar and a caption; each change below is made the way game
// code makes it (setters, or writes to the public fields) between two frames.
struct ChangeCase {
    const char* what;
    // The callback gets all four graphics so that every case has one signature; each case touches
    // the one it needs.
    std::function<void(Image& panel, Image& icon, Image& bar, Text& caption)> change;
    bool drawnDifferently = true;  // false: the mesh comes out as it was
};

// Cases run in order on one tree and are not undone. The icon's deactivation comes near the end
// because later changes to it would not show, and the emptied fill follows the other changes to
// the bar.
TEST_F(CanvasBatchTest, WhateverChangesShowsInTheNextFrameAndAStillFrameLeavesEverythingAlone) {
    Canvas& canvas = MakeCanvas();
    auto other = Sprite::FromTexture(Texture2D::Create(8, 8));
    Image& panel = MakeGraphic<Image>(canvas, "Panel", {0, 0}, {300, 200});
    Image& icon = MakeGraphic<Image>(panel, "Icon", {-100, 50}, {40, 40});
    Image& bar = MakeGraphic<Image>(panel, "Bar", {0, -50}, {200, 20});
    bar.type = ImageType::Filled;
    bar.SetFillAmount(0.5f);
    Text& caption = MakeGraphic<Text>(panel, "Caption", {50, 50}, {150, 30});
    caption.SetText("Ready");
    const ChangeCase cases[] = {
        {"colour written", [](Image& p, Image&, Image&, Text&) { p.color = {1, 0, 0, 1}; }},
        {"alpha set", [](Image&, Image& i, Image&, Text&) { i.SetAlpha(0.5f); }},
        {"tint set", [](Image&, Image& i, Image&, Text&) { i.SetTint({0.5f, 0.5f, 0.5f, 1}); }},
        {"anchored position written", [](Image&, Image& i, Image&, Text&) { i.GetRectTransform().anchoredPosition = {-90, 40}; }},
        {"size written", [](Image& p, Image&, Image&, Text&) { p.GetRectTransform().sizeDelta = {320, 210}; }},
        {"parent moved", [](Image& p, Image&, Image&, Text&) { p.GetRectTransform().SetAnchoredPosition({10, 0}); }},
        {"Transform moved", [](Image&, Image&, Image& b, Text&) { b.GetTransform().SetLocalPosition({0, -60, 0}); }},
        {"Transform scaled", [](Image&, Image& i, Image&, Text&) { i.GetTransform().SetLocalScale({2, 2, 1}); }},
        {"fill written", [](Image&, Image&, Image& b, Text&) { b.fillAmount = 0.75f; }},
        {"fill method written", [](Image&, Image&, Image& b, Text&) { b.fillMethod = FillMethod::Radial360; }},
        {"text written", [](Image&, Image&, Image&, Text& t) { t.text = "Go"; }},
        {"sprite set", [&other](Image&, Image& i, Image&, Text&) { i.SetSprite(other); }},
        // Only the panel lies under the icon: drawn later among its siblings, it looks the same.
        {"reordered", [](Image&, Image& i, Image&, Text&) { i.GetTransform().SetAsLastSibling(); }, false},
        {"fill emptied", [](Image&, Image&, Image& b, Text&) { b.SetFillAmount(0.f); }},
        {"deactivated", [](Image&, Image& i, Image&, Text&) { i.Owner().SetActive(false); }},
        {"disabled", [](Image&, Image&, Image&, Text& t) { t.SetEnabled(false); }},
    };
    // The first frame builds the mesh, so that a change reported later belongs to a case and not
    // to the initial build.
    Step();
    for (const ChangeCase& c : cases) {
        // The mesh as it would be built from scratch after the change.
        c.change(panel, icon, bar, caption);
        Step();
        EXPECT_EQ(canvas.LastStats().meshChanged, c.drawnDifferently) << c.what;
        // Both arrays are copied, not referenced, because the forced pass below may rewrite the
        // mesh they are compared with.
        const std::vector<Vector3> vertices = canvas.GetMesh()->Vertices();
        const std::vector<Color32> colors = canvas.GetMesh()->Colors32();
        // Marking the panel dirty makes the canvas place it again. A change that the previous
        // frame had overlooked would first appear now, as a difference from the copies.
        Canvas::MarkDirty(panel);
        Step();
        EXPECT_EQ(canvas.GetMesh()->Vertices(), vertices) << c.what << ": the kept placement is the one made anew";
        EXPECT_EQ(canvas.GetMesh()->Colors32(), colors) << c.what;
        // Both versions are read after the forced pass, so its own rebuild does not count against
        // the still frame that follows.
        const uint64_t version = canvas.GetMesh()->Version(), placed = panel.Placed().version;
        Step();
        EXPECT_FALSE(canvas.LastStats().meshChanged) << c.what << ", then a still frame";
        EXPECT_EQ(canvas.GetMesh()->Version(), version) << c.what;
        EXPECT_EQ(panel.Placed().version, placed) << c.what << ": nothing placed again";
    }
}

// The same for the pieces of menus and dialogs: a faded group, a list laid out by a layout group
// and sized by a fitter, a long text and a nine-sliced frame, changed through setters and through
// writes to their fields.
TEST_F(CanvasBatchTest, ChangesOfGroupsLayoutsFittersOverflowAndSlicingShowInTheNextFrame) {
    Canvas& canvas = MakeCanvas();
    auto frameSprite = std::make_shared<Sprite>("Frame", Texture2D::Create(32, 32), Rect(0, 0, 32, 32),
                                                Vector2{0.5f, 0.5f}, SpriteBorder{8, 8, 8, 8});
    Image& dialog = MakeGraphic<Image>(canvas, "Dialog", {0, 0}, {300, 240});
    dialog.SetSprite(frameSprite);
    dialog.SetType(ImageType::Sliced);
    // The group sits on the dialog itself, so its alpha reaches the frame, the list with its
    // items, and the note.
    CanvasGroup& group = dialog.Owner().AddComponent<CanvasGroup>();
    Image& list = MakeGraphic<Image>(dialog, "List", {-60, 0}, {120, 50});
    VerticalLayoutGroup& layout = list.Owner().AddComponent<VerticalLayoutGroup>();
    ContentSizeFitter& fitter = list.Owner().AddComponent<ContentSizeFitter>();  // unconstrained at first
    for (int i = 0; i < 3; ++i) MakeGraphic<Image>(list, "Item", {0, 0}, {100, 20}).color = {0, 1, 0, 1};
    Text& note = MakeGraphic<Text>(dialog, "Note", {80, 0}, {100, 40});
    note.SetText("A long note that wraps over more lines than its box holds");
    note.SetFontSize(14);
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The order matters, since each case must change what is drawn. Disabling the group shows
    // because its alpha is 0.25 by then, and a field write gives a different value from the setter
    // before it, such as spacing 20 after 10.
    const Case cases[] = {
        {"group alpha set", [&] { group.SetAlpha(0.5f); }},
        {"group alpha written", [&] { group.alpha = 0.25f; }},
        {"group disabled", [&] { group.SetEnabled(false); }},
        {"group enabled", [&] { group.SetEnabled(true); }},
        {"spacing set", [&] { layout.SetSpacing(10.f); }},
        {"spacing written", [&] { layout.spacing = 20.f; }},
        {"padding written", [&] { layout.paddingTop = 6.f; }},
        {"fitter mode set", [&] { fitter.SetVerticalFit(FitMode::PreferredSize); }},
        {"fitter mode written", [&] { fitter.horizontalFit = FitMode::PreferredSize; }},
        {"overflow set", [&] { note.SetOverflow(TextOverflow::Truncate); }},
        {"overflow written", [&] { note.overflow = TextOverflow::Overflow; }},
        {"best fit set", [&] { note.SetBestFit(true, 6, 12); }},
        {"best fit written", [&] { note.bestFit = false; }},
        {"image type set", [&] { dialog.SetType(ImageType::Simple); }},
        {"image type written", [&] { dialog.type = ImageType::Sliced; }},
        {"centre set", [&] { dialog.SetFillCenter(false); }},
        {"centre written", [&] { dialog.fillCenter = true; }},
    };
    Step();
    for (const Case& c : cases) {
        // The drawing before the change is kept because meshChanged by itself does not show that
        // the vertices or colours really differ.
        const std::vector<Vector3> before = canvas.GetMesh()->Vertices();
        const std::vector<Color32> beforeColors = canvas.GetMesh()->Colors32();
        c.change();
        Step();
        EXPECT_TRUE(canvas.LastStats().meshChanged) << c.what;
        const std::vector<Vector3> vertices = canvas.GetMesh()->Vertices();
        const std::vector<Color32> colors = canvas.GetMesh()->Colors32();
        EXPECT_TRUE(vertices != before || colors != beforeColors) << c.what << ": drawn differently";
        Canvas::MarkDirty(dialog);
        Step();
        EXPECT_EQ(canvas.GetMesh()->Vertices(), vertices) << c.what << ": the kept placement is the one made anew";
        EXPECT_EQ(canvas.GetMesh()->Colors32(), colors) << c.what;
        const uint64_t version = canvas.GetMesh()->Version();
        Step();
        EXPECT_FALSE(canvas.LastStats().meshChanged) << c.what << ", then a still frame";
        EXPECT_EQ(canvas.GetMesh()->Version(), version) << c.what;
    }
}

// A graphic whose quads follow something outside it and that keeps them between frames: it tells
// the canvas through SetDirty.
class Swatch final : public Graphic {
public:
    float width = 10.f;
    // Only width decides the right edge: on a rectangle from -50 to 50, a width of 10 ends the
    // quad at -40, 30 at -20 and 50 at 0.
    void PopulateMesh(UiQuadList& out, const Rect& rect) override {
        out.AddQuad({rect.XMin(), rect.YMin()}, {rect.XMin() + width, rect.YMax()}, {0, 0}, {1, 1});
        built = true;
    }
    // Once built, the quads count as current for good, even for another rectangle, because nothing
    // clears the flag. A new width therefore waits until something marks the graphic dirty.
    bool IsMeshCurrent(const Rect&) const override { return built; }
    const std::shared_ptr<Material>& DefaultMaterial() const override { return MaterialFor(nullptr, "UI/Default"); }
    bool built = false;
};

TEST_F(CanvasBatchTest, AGraphicThatKeepsItsQuadsRedrawsWhenMarkedDirty) {
    Canvas& canvas = MakeCanvas();
    Swatch& swatch = MakeGraphic<Swatch>(canvas, "Swatch", {0, 0}, {100, 100});
    Step();
    EXPECT_FLOAT_EQ(canvas.GetMesh()->Vertices()[2].x, -40.f);
    swatch.width = 30.f;
    Step();
    EXPECT_FALSE(canvas.LastStats().meshChanged) << "its quads are current by its own word";
    swatch.SetDirty();
    Step();
    EXPECT_TRUE(canvas.LastStats().meshChanged);
    EXPECT_FLOAT_EQ(canvas.GetMesh()->Vertices()[2].x, -20.f);
    swatch.width = 50.f;
    // Here the whole canvas is marked instead of the swatch, and that must reach a graphic that
    // calls its quads current too.
    Canvas::MarkDirty(canvas);
    Step();
    EXPECT_FLOAT_EQ(canvas.GetMesh()->Vertices()[2].x, 0.f);
}

// The corner is followed both ways: from the canvas through the camera to the screen, and from the
// screen point back into its local space.
TEST_F(CanvasBatchTest, ACameraSpaceCanvasFillsItsCameraAtItsPlaneDistance) {
    SceneObject& cameraObject = SceneObject::Create("Camera");
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.SetFieldOfView(60.f);
    Canvas& canvas = MakeCanvas();
    canvas.renderMode = RenderMode::ScreenSpaceCamera;
    canvas.worldCamera = &camera;
    canvas.planeDistance = 10.f;
    RectTransform& corner = MakeRect(canvas, "Corner", {0, 0}, {10, 10});
    // With both anchors at (1, 1), an anchored position of zero puts the rectangle on the canvas's
    // top right corner, which must land on the corner of the screen.
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetAnchoredPosition({0, 0});
    Step();
    EXPECT_EQ(canvas.DrawingCamera(), &camera);
    const Vector3 screen = camera.WorldToScreenPoint(corner.GetTransform().Position());
    EXPECT_NEAR(screen.x, kScreenWidth, 0.5f);
    EXPECT_NEAR(screen.y, kScreenHeight, 0.5f);
    // The z of a screen point is its distance in front of the camera, so it has to equal
    // planeDistance.
    EXPECT_NEAR(screen.z, 10.f, 1e-3f);
    Vector2 local;
    ASSERT_TRUE(Canvas::ScreenPointToLocalPoint(corner.GetTransform(), {kScreenWidth, kScreenHeight}, local));
    EXPECT_NEAR(local.x, 0.f, 0.1f);
    EXPECT_NEAR(local.y, 0.f, 0.1f);
}

TEST_F(CanvasBatchTest, SpriteSheetsLoadWholeAndBadEntriesAreReported) {
    DataPath::SetRoot(std::string(KORVANTH_TEST_DATA_DIR) + "/ui");
    const auto sprites = Sprite::LoadAll("Sheets/Icons");
    ASSERT_EQ(sprites.size(), 3u) << log.Text();
    EXPECT_EQ(sprites[1]->SpriteName(), "Cross");
    // Its u starts at 0.5 and its v ends at 0.5, so the sprite lies in the right half and the
    // low-v half of the texture.
    EXPECT_FLOAT_EQ(sprites[1]->UvMin().x, 0.5f);
    EXPECT_FLOAT_EQ(sprites[1]->UvMax().y, 0.5f);
    EXPECT_EQ(log.Count(LogLevel::Error, "'Outside' lies outside its texture"), 1);
    // A '#' separates the sheet from the sprite's name. The comparison is between pointers: Find
    // must return the very object that LoadAll gave.
    EXPECT_EQ(Sprite::Find("Sheets/Icons#Dot"), sprites[2]);
    EXPECT_EQ(Sprite::Find("Sheets/Icons#Nope"), nullptr);
    // The sheet has already logged at least one error, so the plain image is measured against this
    // count and not against zero.
    const int errors = log.ErrorCount();
    const auto plain = Sprite::LoadAll("Sheets/Icons_atlas");
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(log.ErrorCount(), errors) << "a plain image is a sprite without complaint";
    EXPECT_FLOAT_EQ(plain[0]->PixelRect().width, 32.f);
    EXPECT_TRUE(Sprite::LoadAll("Sheets/Missing").empty());
}

// A number of a sheet that is not finite or does not fit a float refuses its sprite, naming the
// file and the field; a number beyond even a double refuses the whole sheet.
TEST_F(CanvasBatchTest, SpriteSheetNumbersOutOfRangeRefuseTheirSprite) {
    DataPath::SetRoot(std::string(KORVANTH_TEST_DATA_DIR) + "/ui");
    const auto sprites = Sprite::LoadAll("Sheets/Damaged");
    ASSERT_EQ(sprites.size(), 1u) << log.Text();
    EXPECT_EQ(sprites[0]->SpriteName(), "Good");
    EXPECT_FLOAT_EQ(sprites[0]->Pivot().x, 0.25f);
    // The largest float is about 3.4e38, so 1e+39 and -3.5e+38 are ordinary doubles that a float
    // cannot hold. The other two entries fail by type and by length.
    const char* const refusals[] = {
        "'Sheets/Damaged': sprite 'FarPivot': \"pivot\"[0] is 1e+39, not a finite number within the float range; skipped",
        "'Sheets/Damaged': sprite 'WordRect': \"rect\"[1] is \"zero\", not a finite number",
        "'Sheets/Damaged': sprite 'ShortPivot': \"pivot\" must be a list of 2 numbers; skipped",
        "'Sheets/Damaged': sprite 'HugeRect': \"rect\"[2] is -3.5e+38, not a finite number",
    };
    for (const char* refusal : refusals) EXPECT_EQ(log.Count(LogLevel::Error, refusal), 1) << refusal << "\n" << log.Text();
    // The total proves that each bad entry was reported once and that the good one raised nothing.
    EXPECT_EQ(log.ErrorCount(), 4) << log.Text();
    log.Clear();
    EXPECT_TRUE(Sprite::LoadAll("Sheets/Overflow").empty());
    EXPECT_EQ(log.Count(LogLevel::Error, "'Sheets/Overflow': not valid JSON (number too large"), 1) << log.Text();
}

// The text is 32 hexadecimal digits in groups of 8, 4, 4, 4 and 12 with four hyphens, 36
// characters in all, which puts the hyphens at 8, 13, 18 and 23.
TEST(GuidTest, NewIdentifiersAreRandomVersionFourInTheStandardForm) {
    const Guid a = Guid::NewGuid(), b = Guid::NewGuid();
    EXPECT_NE(a, b);
    const std::string text = a.ToString();
    ASSERT_EQ(text.size(), 36u);
    for (size_t i : {8u, 13u, 18u, 23u}) EXPECT_EQ(text[i], '-');
    EXPECT_EQ(text[14], '4');
    // This digit carries the variant: its top two bits are 1 and 0, which leaves 1000 to 1011, or
    // 8, 9, a and b.
    EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos);
    EXPECT_EQ(Guid::Parse(text), a);
    // Parsing accepts capitals, but the text form is always written in lower case. Braces and a
    // digit outside hexadecimal, such as the final g, are refused.
    EXPECT_EQ(Guid::Parse("3F2B6C1E-8D4A-4F0E-9B7C-2A1D5E6F7A8B")->ToString(), "3f2b6c1e-8d4a-4f0e-9b7c-2a1d5e6f7a8b");
    EXPECT_FALSE(Guid::Parse("{3f2b6c1e-8d4a-4f0e-9b7c-2a1d5e6f7a8b}"));
    EXPECT_FALSE(Guid::Parse("3f2b6c1e-8d4a-4f0e-9b7c-2a1d5e6f7a8g"));
    EXPECT_TRUE(Guid().IsEmpty());
}

}  // namespace

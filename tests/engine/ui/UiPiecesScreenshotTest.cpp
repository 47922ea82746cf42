// The pieces menus and dialogs are made of, drawn by the OpenGL renderer at two screen sizes
// under a canvas scaled from a 1280 x 720 reference resolution: a masked radial dial, a short
// list at the top of its view, a disabled popup canvas, a nine-sliced dialog half faded with its
// children, a long list with a scroll bar, a truncated and a best-fit text. Needs a display:
// under plain ctest it is skipped; korvanth_ui_pieces_screenshot runs it under Xvfb and keeps the
// pictures (ui-pieces-<width>x<height>.png) in the folder KORVANTH_UI_PIECES_SCREENSHOTS names.
#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/ScreenshotSupport.h"

using namespace engine;

namespace {

struct ScreenSize {
    int width;
    int height;
};

const Color kBackground{0.1f, 0.12f, 0.16f, 1.f};
const Color kView{0.2f, 0.22f, 0.28f, 1.f};
const Color kRow{0.35f, 0.7f, 0.95f, 1.f};
const Color kStripe{1.f, 0.85f, 0.1f, 1.f};
const Color kHandle{0.95f, 0.95f, 0.95f, 1.f};
const Color kPopup{1.f, 0.f, 1.f, 1.f};
const Color kPanelMiddle{Color32(40, 60, 110, 255)};  // the Panel sprite's middle

class UiPiecesScreenshotTest : public test::UiTest, public testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        const ScreenSize size = GetParam();
        std::string reason;
        window = test::ScreenshotSupport::OpenWindow(size.width, size.height, reason);
        if (!window) GTEST_SKIP() << "no display: " << reason;
        gl = &test::ScreenshotSupport::StartRendering(render);
        Screen::SetResolution(size.width, size.height);
        // The dialog's sprite sheet is a fixture of the tests; the fonts are the shipped ones.
        DataPath::SetRoot(std::string(KORVANTH_TEST_DATA_DIR) + "/ui");
        panel = Sprite::Find("Sheets/Frames#Panel");
        DataPath::SetRoot(KORVANTH_DATA_DIR);
    }
    void TearDown() override {
        if (window) test::ScreenshotSupport::StopRendering(render);
        window.reset();
    }

    // A screen pixel at a canvas point (units from the canvas's centre).
    Color32 Pixel(const Canvas& canvas, Vector2 p) const {
        const float scale = canvas.ScaleFactor();
        const ScreenSize size = GetParam();
        return gl->ReadPixel(nullptr, static_cast<int>(size.width * 0.5f + p.x * scale),
                             static_cast<int>(size.height * 0.5f + p.y * scale));
    }
    static void ExpectNear(Color32 actual, Color expected, const char* what) {
        const Color32 e = expected.ToColor32();
        EXPECT_NEAR(actual.r, e.r, 8) << what;
        EXPECT_NEAR(actual.g, e.g, 8) << what;
        EXPECT_NEAR(actual.b, e.b, 8) << what;
    }
    Image& Box(Component& parent, const char* name, Vector2 position, Vector2 size, Color color) {
        Image& image = MakeGraphic<Image>(parent, name, position, size);
        image.SetColor(color);
        image.raycastTarget = false;
        return image;
    }
    Text& Label(Component& parent, const char* name, Vector2 position, Vector2 size, const char* text,
                int fontSize) {
        Text& label = MakeGraphic<Text>(parent, name, position, size);
        label.SetText(text);
        label.SetFontSize(fontSize);
        label.raycastTarget = false;
        return label;
    }
    // A list of `rows` rows of 40 under a view pivoted at its top, as a vertical group with a fitter.
    RectTransform& List(Image& view, int rows) {
        view.Owner().AddComponent<RectMask2D>();
        RectTransform& content = MakeRect(view, "Content", {0, 0}, {0, 0});
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1});
        content.SetSizeDelta({0, 0});
        content.SetAnchoredPosition({0, 0});
        auto& column = content.Owner().AddComponent<VerticalLayoutGroup>();
        column.SetPadding(8, 8, 8, 8);
        column.SetSpacing(6.f);
        column.SetChildControl(true, false);
        column.SetChildForceExpand(true, false);
        content.Owner().AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
        for (int i = 0; i < rows; ++i) {
            Image& row = Box(content, "Row", {0, 0}, {0, 40}, kRow);
            row.SetColor(i % 2 == 0 ? kRow : Color(0.3f, 0.8f, 0.5f, 1.f));
            Label(row, "Caption", {0, 0}, {180, 30}, ("Row " + std::to_string(i + 1)).c_str(), 20).alignment =
                TextAnchor::MiddleCenter;
        }
        ScrollRect& scroll = view.Owner().AddComponent<ScrollRect>();
        scroll.content = &content;
        scroll.horizontal = false;
        scroll.vertical = true;
        scroll.movementType = ScrollMovementType::Elastic;
        return content;
    }

    std::unique_ptr<Window> window;
    GlRenderBackend* gl = nullptr;
    std::shared_ptr<Sprite> panel;
};

TEST_P(UiPiecesScreenshotTest, ThePiecesOfMenusAndDialogs) {
    Canvas& canvas = MakeCanvas();
    canvas.referenceResolution = {1280, 720};
    canvas.matchWidthOrHeight = 0.5f;
    Image& background = Box(canvas, "Background", {0, 0}, {0, 0}, kBackground);
    background.GetRectTransform().SetAnchors({0, 0}, {1, 1});
    background.GetRectTransform().SetSizeDelta({0, 0});

    // A radial dial (85 % of a turn, clockwise from the top) whose mask cuts off its lower half.
    RectTransform& dialMask = MakeRect(canvas, "Dial Mask", {-420, 220}, {240, 100});
    dialMask.Owner().AddComponent<RectMask2D>();
    Image& dial = Box(dialMask, "Dial", {0, -50}, {200, 200}, {1.f, 0.55f, 0.1f, 1.f});
    dial.type = ImageType::Filled;
    dial.fillMethod = FillMethod::Radial360;
    dial.SetFillAmount(0.85f);
    Label(canvas, "Dial Caption", {-420, 140}, {240, 30}, "Radial dial, masked", 18).alignment =
        TextAnchor::MiddleCenter;

    // A short list at the top of its view.
    Image& shortView = Box(canvas, "Short List", {-110, 150}, {260, 300}, kView);
    RectTransform& shortList = List(shortView, 3);

    // A disabled popup canvas: neither it nor what it holds is drawn.
    RectTransform& popup = MakeRect(canvas, "Popup", {420, -250}, {200, 100});
    popup.Owner().AddComponent<Canvas>().SetEnabled(false);
    Box(popup, "Popup Panel", {0, 0}, {200, 100}, kPopup);

    // A nine-sliced dialog half faded with its children, over a stripe that shows through.
    Box(canvas, "Stripe", {270, 170}, {420, 30}, kStripe);
    Image& dialog = MakeGraphic<Image>(canvas, "Dialog", {270, 170}, {360, 220});
    ASSERT_TRUE(panel);
    dialog.SetSprite(panel);
    dialog.SetType(ImageType::Sliced);
    dialog.Owner().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Label(dialog, "Title", {0, 70}, {320, 40}, "Hinweis", 28).alignment = TextAnchor::MiddleCenter;
    Image& ok = Box(dialog, "OK", {0, -60}, {140, 50}, {0.2f, 0.6f, 0.25f, 1.f});
    Label(ok, "Caption", {0, 0}, {120, 40}, "OK", 24).alignment = TextAnchor::MiddleCenter;

    // A long list with a scroll bar, scrolled by the bar to its middle.
    Image& longView = Box(canvas, "Long List", {-420, -150}, {240, 300}, kView);
    longView.raycastTarget = true;
    List(longView, 12);
    Image& track = Box(canvas, "Scrollbar", {-288, -150}, {16, 300}, {0.3f, 0.3f, 0.34f, 1.f});
    Image& handle = Box(track, "Handle", {0, 0}, {0, 0}, kHandle);
    Scrollbar& bar = track.Owner().AddComponent<Scrollbar>();
    bar.handleRect = &handle.GetRectTransform();
    bar.SetDirection(ScrollbarDirection::BottomToTop);
    longView.Owner().GetComponent<ScrollRect>()->verticalScrollbar = &bar;

    // Texts that run long: truncated, and best fit between 10 and 40.
    Text& truncated =
        Label(canvas, "Truncated", {150, -90}, {300, 34}, "Möchtest du KORVANTH wirklich beenden?", 26);
    truncated.SetOverflow(TextOverflow::Truncate);
    truncated.wrap = false;
    Text& fitted =
        Label(canvas, "Best Fit", {150, -170}, {300, 70}, "Voulez-vous vraiment quitter KORVANTH ?", 40);
    fitted.SetBestFit(true, 10, 40);
    Box(canvas, "Truncated Frame", {150, -90}, {304, 38}, {1, 1, 1, 0.08f});
    Box(canvas, "Best Fit Frame", {150, -170}, {304, 74}, {1, 1, 1, 0.08f});

    StepFrames(30);
    bar.SetValue(0.5f);
    StepFrames(2);

    const auto lines = truncated.ShownLines();
    ASSERT_EQ(lines.size(), 1u);
    const std::string ellipsis = truncated.GetFont()->HasCharacter(0x2026) ? "…" : "...";
    EXPECT_NE(lines[0].find(ellipsis), std::string::npos) << lines[0];
    EXPECT_LT(fitted.ShownFontSize(), 40);
    EXPECT_GE(fitted.ShownFontSize(), 10);
    EXPECT_NEAR(longView.Owner().GetComponent<ScrollRect>()->VerticalNormalizedPosition(), 0.5f, 1e-3f);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();

    const ScreenSize size = GetParam();
    int width = 0, height = 0;
    test::ScreenshotSupport::Shoot(
        *gl, "KORVANTH_UI_PIECES_SCREENSHOTS",
        "ui-pieces-" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png", width,
        height);
    EXPECT_EQ(width, size.width);
    EXPECT_EQ(height, size.height);

    // The short list: its first row just below the view's top, the view empty at its bottom.
    const float top = 150.f + 150.f;
    ExpectNear(Pixel(canvas, {-110 - 100, top - 8 - 20}), kRow, "the short list's first row at the top");
    ExpectNear(Pixel(canvas, {-110, 150 - 140}), kView, "the short list's view below its rows");
    EXPECT_FLOAT_EQ(shortList.GetTransform().LocalPosition().y, 150.f);
    // The dialog: its middle half over the background.
    const Color faded = Color::Lerp(kBackground, kPanelMiddle, 0.5f);
    ExpectNear(Pixel(canvas, {270 - 120, 170 + 20}), faded, "the faded dialog's middle");
    ExpectNear(Pixel(canvas, {270 - 200, 170}), kStripe, "the stripe beside the dialog");
    ExpectNear(Pixel(canvas, {270 + 140, 170}), Color::Lerp(kStripe, kPanelMiddle, 0.5f),
               "the stripe through the dialog");
    // The scroll bar's handle in the middle of its track.
    ExpectNear(Pixel(canvas, {-288, -150}), kHandle, "the handle at the track's middle");
    ExpectNear(Pixel(canvas, {-288, -150 + 140}), {0.3f, 0.3f, 0.34f, 1.f}, "the track above the handle");
    // The dial's upper half (inside the mask) is drawn.
    ExpectNear(Pixel(canvas, {-420 + 30, 220 + 20}), {1.f, 0.55f, 0.1f, 1.f}, "the dial inside its mask");
    ExpectNear(Pixel(canvas, {-420 - 20, 170 + 80}), kBackground,
               "the last 15 % of the turn, left of the top");
    ExpectNear(Pixel(canvas, {-420 + 80, 170 - 70}), kBackground, "the dial's lower half, outside its mask");
    // The sector's edge at 306 degrees from the top, clockwise, inside the mask: drawn at 300,
    // left out at 312 (60 units from the centre).
    ExpectNear(Pixel(canvas, {-420 - 52, 170 + 30}), {1.f, 0.55f, 0.1f, 1.f}, "the sector just before its end");
    ExpectNear(Pixel(canvas, {-420 - 45, 170 + 40}), kBackground, "the sector just past its end");
    // The sector's left side just above the mask's bottom edge, and the mask beside the dial.
    ExpectNear(Pixel(canvas, {-420 - 80, 170 + 5}), {1.f, 0.55f, 0.1f, 1.f}, "the sector at the mask's bottom");
    ExpectNear(Pixel(canvas, {-420 - 80, 170 - 5}), kBackground, "the sector just below the mask");
    ExpectNear(Pixel(canvas, {-530, 220}), kBackground, "inside the mask, left of the dial");
    // The disabled popup canvas and its panel are not drawn: the background shows where they are.
    ExpectNear(Pixel(canvas, {420, -250}), kBackground, "the disabled popup's middle");
    ExpectNear(Pixel(canvas, {420 - 90, -250 + 40}), kBackground, "the disabled popup's corner");
}

INSTANTIATE_TEST_SUITE_P(Sizes, UiPiecesScreenshotTest,
                         testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}),
                         [](const testing::TestParamInfo<ScreenSize>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace

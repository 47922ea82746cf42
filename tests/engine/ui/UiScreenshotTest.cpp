// A canvas of every element kind drawn by the OpenGL renderer, driven by scripted touches, then
// written to a PNG and checked at chosen pixels. Needs a display: under plain ctest it is skipped;
// the korvanth_ui_screenshot test runs it under Xvfb with Mesa's software renderer and writes the
// image to KORVANTH_UI_SCREENSHOT.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "engine/window/Screenshot.h"
#include "engine/window/Window.h"

using namespace engine;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

const Color kBackground{0.12f, 0.14f, 0.18f, 1.f};
const Color kButtonIdle{0.2f, 0.6f, 0.25f, 1.f};
const Color kButtonClicked{0.2f, 0.35f, 0.85f, 1.f};
const Color kSliderBack{0.35f, 0.35f, 0.35f, 1.f};
const Color kSliderFill{0.95f, 0.55f, 0.1f, 1.f};

// An orange disc on a light blue square, drawn from its own texture.
std::shared_ptr<Sprite> BadgeSprite() {
    auto texture = Texture2D::Create(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const float dx = static_cast<float>(x) - 31.5f, dy = static_cast<float>(y) - 31.5f;
            texture->SetPixel(x, y, dx * dx + dy * dy < 24.f * 24.f ? Color(1.f, 0.5f, 0.f, 1.f) : Color(0.55f, 0.8f, 1.f, 1.f));
        }
    texture->Apply();
    texture->SetName("Badge");
    return Sprite::FromTexture(texture);
}

class UiScreenshotTest : public test::UiTest {
protected:
    static void SetUpTestSuite() {
        WindowOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.hidden = true;
        options.vsync = false;
        s_window = Window::Open(options, &s_reason);
    }
    static void TearDownTestSuite() { s_window.reset(); }

    void SetUp() override {
        if (!s_window) GTEST_SKIP() << "no display: " << s_reason;
        render.reset();  // the fixture's null renderer gives way to OpenGL
        Screen::SetResolution(kWidth, kHeight);
        GlRenderBackendOptions options;
        options.shaderFolders = {std::filesystem::path(KORVANTH_DATA_DIR) / "Shaders"};
        auto backend = std::make_unique<GlRenderBackend>(options);
        gl = backend.get();
        render.emplace(std::move(backend));
    }

    Vector2 At(Vector2 canvasPoint) const { return {canvasPoint.x + kWidth * 0.5f, canvasPoint.y + kHeight * 0.5f}; }
    Color32 Pixel(Vector2 canvasPoint) { return ScreenPixel(At(canvasPoint)); }
    Color32 ScreenPixel(Vector2 p) { return gl->ReadPixel(nullptr, static_cast<int>(p.x), static_cast<int>(p.y)); }
    // Writes the window's picture to the file KORVANTH_UI_SCREENSHOT names, with `suffix` before
    // its extension.
    void KeepScreenshot(const std::string& suffix) {
        std::vector<Color32> pixels;
        int width = 0, height = 0;
        ASSERT_TRUE(gl->ReadScreen(pixels, width, height));
        const char* path = std::getenv("KORVANTH_UI_SCREENSHOT");
        if (!path || !*path) return;
        std::filesystem::path file(path);
        file.replace_filename(file.stem().string() + suffix + file.extension().string());
        EXPECT_TRUE(Screenshot::WritePng(file.string(), width, height, pixels));
    }
    static void ExpectNear(Color32 actual, Color expected, const char* what) {
        const Color32 e = expected.ToColor32();
        const int tolerance = 6;
        EXPECT_NEAR(actual.r, e.r, tolerance) << what;
        EXPECT_NEAR(actual.g, e.g, tolerance) << what;
        EXPECT_NEAR(actual.b, e.b, tolerance) << what;
    }

    static std::unique_ptr<Window> s_window;
    static std::string s_reason;
    GlRenderBackend* gl = nullptr;
};

std::unique_ptr<Window> UiScreenshotTest::s_window;
std::string UiScreenshotTest::s_reason;

TEST_F(UiScreenshotTest, ACanvasOfEveryElementKindDrawnAndDrivenByTouches) {
    Canvas& canvas = MakeCanvas();
    Image& background = MakeGraphic<Image>(canvas, "Background", {0, 0}, {0, 0});
    background.GetRectTransform().SetAnchors({0, 0}, {1, 1});
    background.SetColor(kBackground);
    background.raycastTarget = false;

    // An image from its own texture.
    Image& badge = MakeGraphic<Image>(canvas, "Badge", {-230, 100}, {120, 120});
    badge.SetSprite(BadgeSprite());

    // Texts in two languages.
    Text& english = MakeGraphic<Text>(canvas, "English", {60, 140}, {360, 40});
    english.SetText("Start the mission");
    english.SetFontSize(30);
    Text& japanese = MakeGraphic<Text>(canvas, "Japanese", {60, 90}, {360, 40});
    japanese.SetText("任務を開始する");
    japanese.SetFontSize(30);
    japanese.SetFont(Font::ForLanguage("Default", "jpn"));
    japanese.SetColor({1.f, 0.85f, 0.2f, 1.f});

    // A button with a caption; a click turns it blue.
    Image& buttonImage = MakeGraphic<Image>(canvas, "Button", {-200, -20}, {180, 60});
    buttonImage.SetColor(kButtonIdle);
    Button& button = buttonImage.Owner().AddComponent<Button>();
    button.onClick.AddListener([&buttonImage] { buttonImage.SetColor(kButtonClicked); });
    Text& caption = MakeGraphic<Text>(buttonImage, "Caption", {0, 0}, {160, 40});
    caption.SetText("OK");
    caption.SetFontSize(28);
    caption.alignment = TextAnchor::MiddleCenter;
    caption.raycastTarget = false;

    // A slider across the lower right.
    Image& sliderBack = MakeGraphic<Image>(canvas, "Slider", {120, -20}, {300, 24});
    sliderBack.SetColor(kSliderBack);
    Image& fill = MakeGraphic<Image>(sliderBack, "Fill", {0, 0}, {0, 0});
    fill.GetRectTransform().SetAnchors({0, 0}, {0, 1});
    fill.SetColor(kSliderFill);
    Slider& slider = sliderBack.Owner().AddComponent<Slider>();
    slider.fillRect = &fill.GetRectTransform();
    slider.SetValue(0.2f);

    // A toggle and a masked strip of tiles.
    Image& box = MakeGraphic<Image>(canvas, "Toggle", {280, 100}, {40, 40});
    Image& mark = MakeGraphic<Image>(box, "Checkmark", {0, 0}, {26, 26});
    mark.SetColor(Color::Black());
    mark.raycastTarget = false;
    Toggle& toggle = box.Owner().AddComponent<Toggle>();
    toggle.graphic = &mark;
    Image& view = MakeGraphic<Image>(canvas, "Strip", {0, -120}, {560, 80});
    view.SetColor({0.2f, 0.22f, 0.28f, 1.f});
    view.Owner().AddComponent<RectMask2D>();
    RectTransform& content = MakeRect(view, "Content", {0, 0}, {900, 80});
    content.SetAnchors({0, 0.5f}, {0, 0.5f});
    content.SetPivot({0, 0.5f});
    auto& row = content.Owner().AddComponent<HorizontalLayoutGroup>();
    row.spacing = 10.f;
    row.childAlignment = TextAnchor::MiddleLeft;
    for (int i = 0; i < 8; ++i) {
        Image& tile = MakeGraphic<Image>(content, "Tile", {0, 0}, {100, 60});
        static const Color kTiles[] = {{0.9f, 0.4f, 0.4f, 1.f}, {0.9f, 0.8f, 0.3f, 1.f}, {0.4f, 0.85f, 0.45f, 1.f},
                                       {0.35f, 0.7f, 0.95f, 1.f}};
        tile.SetColor(kTiles[i % 4]);
    }
    ScrollRect& scroll = view.Owner().AddComponent<ScrollRect>();
    scroll.content = &content;
    Step();

    // Scripted touches: tap the button, press the slider at three quarters, flip the toggle off,
    // drag the strip 55 pixels left (two fingers at once).
    input->Touch(0, At({-200, -20}), TouchPhase::Began);
    input->Touch(1, At({120 - 150 + 225, -20}), TouchPhase::Began);
    Step();
    input->Touch(0, At({-200, -20}), TouchPhase::Ended);
    input->Touch(1, At({120 - 150 + 225, -20}), TouchPhase::Ended);
    Step();
    Tap(At({280, 100}));
    Vector2 finger = At({0, -120});
    input->Touch(2, finger, TouchPhase::Began);
    Step();
    for (int i = 0; i < 5; ++i) {
        finger.x -= 11.f;
        input->Touch(2, finger, TouchPhase::Moved);
        Step();
    }
    scroll.inertia = false;
    input->Touch(2, finger, TouchPhase::Ended);
    StepFrames(3);

    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FLOAT_EQ(content.GetTransform().LocalPosition().x, -280.f - 55.f);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
    EXPECT_LE(canvas.LastStats().batches, 6);

    KeepScreenshot("");

    ExpectNear(Pixel({-230, 100}), {1.f, 0.5f, 0.f, 1.f}, "the badge's disc");
    ExpectNear(Pixel({-230 + 55, 100 + 55}), {0.55f, 0.8f, 1.f, 1.f}, "the badge's corner");
    ExpectNear(Pixel({-200 - 80, -20}), kButtonClicked, "the clicked button");
    ExpectNear(Pixel({120 - 150 + 200, -20}), kSliderFill, "the slider's fill at two thirds");
    ExpectNear(Pixel({120 + 140, -20}), kSliderBack, "the slider beyond its value");
    ExpectNear(Pixel({280, 100}), Color::White(), "the toggle's box without its mark");
    ExpectNear(Pixel({0, 165}), kBackground, "the background");
    ExpectNear(Pixel({-270, -120 + 35}), {0.2f, 0.22f, 0.28f, 1.f}, "the strip behind its tiles");
    ExpectNear(Pixel({300, -120}), kBackground, "outside the strip's mask");
    // Texts: some of each line's pixels are lit in the text's colour.
    int englishLit = 0, japaneseLit = 0;
    for (int x = -120; x < 240; ++x) {
        const Color32 e = Pixel({static_cast<float>(x), 140});
        const Color32 j = Pixel({static_cast<float>(x), 90});
        if (e.r > 200 && e.g > 200 && e.b > 200) ++englishLit;
        if (j.r > 200 && j.g > 170 && j.b < 120) ++japaneseLit;
    }
    EXPECT_GT(englishLit, 20);
    EXPECT_GT(japaneseLit, 20);
}

// The demo scene file: its canvas scales the 800 x 480 reference resolution to the window.
TEST_F(UiScreenshotTest, TheDemoSceneFileDrawnAndDrivenByTouches) {
    const auto roots = LoadTestScene("ui/Scenes/UiDemo.json");
    ASSERT_EQ(roots.size(), 2u);
    Transform& root = roots[1]->GetTransform();
    Canvas& canvas = *root.Owner().GetComponent<Canvas>();
    Slider& slider = *root.Find("Slider")->Owner().GetComponent<Slider>();
    Toggle& toggle = *root.Find("Toggle")->Owner().GetComponent<Toggle>();
    Button& button = *root.Find("Button")->Owner().GetComponent<Button>();
    ScrollRect& scroll = *root.Find("Strip")->Owner().GetComponent<ScrollRect>();
    Image& buttonImage = *root.Find("Button")->Owner().GetComponent<Image>();
    button.onClick.AddListener([&buttonImage] { buttonImage.SetColor(kButtonClicked); });
    // The file gives the two images the whole icon atlas; here they show one icon of it each.
    Image& badge = *root.Find("Badge")->Owner().GetComponent<Image>();
    Image& cooldown = *root.Find("Cooldown")->Owner().GetComponent<Image>();
    ASSERT_TRUE(badge.GetSprite() && cooldown.GetSprite());
    const std::shared_ptr<Texture2D> atlas = badge.GetSprite()->GetTexture();
    ASSERT_EQ(atlas->Width(), 512);
    badge.SetSprite(std::make_shared<Sprite>("Heart", atlas, Rect(128, 448, 64, 64)));
    cooldown.SetSprite(std::make_shared<Sprite>("Hourglass", atlas, Rect(448, 384, 64, 64)));
    StepFrames(40);  // the title's tween has ended
    const float scale = canvas.ScaleFactor();
    EXPECT_NEAR(scale, std::sqrt(640.f / 800.f * 360.f / 480.f), 1e-4f);
    const auto screen = [scale](Vector2 p) { return Vector2{kWidth * 0.5f + p.x * scale, kHeight * 0.5f + p.y * scale}; };

    Tap(screen({-200, 40}));
    Tap(screen({150 + 75, 40}));  // three quarters along the slider
    Tap(screen({340, 40}));       // the toggle goes off
    // Fling the strip left; it glides on after the finger lifts, then stops.
    Vector2 finger = screen({100, -120});
    input->Touch(0, finger, TouchPhase::Began);
    Step();
    for (int i = 0; i < 4; ++i) {
        finger.x -= 12.f;
        input->Touch(0, finger, TouchPhase::Moved);
        Step();
    }
    input->Touch(0, finger, TouchPhase::Ended);
    Step();
    const float released = scroll.content->anchoredPosition.x;
    StepFrames(300);
    EXPECT_LT(scroll.content->anchoredPosition.x, released) << "inertia carries the strip on";
    EXPECT_FLOAT_EQ(scroll.Velocity().x, 0.f);

    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
    KeepScreenshot("-demo");

    ExpectNear(ScreenPixel(screen({-200 - 80, 40})), kButtonClicked, "the clicked button");
    ExpectNear(ScreenPixel(screen({150 - 150 + 200, 40})), kSliderFill, "the slider's fill");
    ExpectNear(ScreenPixel(screen({150 + 140, 40 - 10})), kSliderBack, "the slider beyond its value");
    ExpectNear(ScreenPixel(screen({340, 40})), Color::White(), "the toggle's box without its mark");
    ExpectNear(ScreenPixel(screen({0, -220})), {0.1f, 0.12f, 0.16f, 1.f}, "the background");
    int heartLit = 0;  // the badge's red heart
    for (int y = 80; y < 140; y += 2)
        for (int x = -370; x < -310; x += 2) {
            const Color32 p = ScreenPixel(screen({static_cast<float>(x), static_cast<float>(y)}));
            if (p.r > 180 && p.g < 120 && p.b < 120) ++heartLit;
        }
    EXPECT_GT(heartLit, 200);
    // The cooldown's radial fill leaves the last 40 % of the turn (left of its top) empty.
    ExpectNear(ScreenPixel(screen({-240 - 25, 110 + 10})), {0.1f, 0.12f, 0.16f, 1.f}, "the cooldown's empty part");
    // Texts: the title, whose glyphs were rendered while its tween grew it, and the Japanese line.
    int titleLit = 0, japaneseLit = 0;
    for (int x = -200; x < 300; ++x) {
        const Color32 t = ScreenPixel(screen({static_cast<float>(x), 180}));
        const Color32 j = ScreenPixel(screen({static_cast<float>(x), 110}));
        if (t.r > 200 && t.g > 200 && t.b > 200) ++titleLit;
        if (j.r > 200 && j.g > 170 && j.b < 120) ++japaneseLit;
    }
    EXPECT_GT(titleLit, 15);
    EXPECT_GT(japaneseLit, 15);
}

// A radial dial under a mask that cuts it keeps exactly its sector inside the mask; a disabled
// popup canvas draws nothing; an enabled one of a higher order draws over what follows it.
TEST_F(UiScreenshotTest, AMaskedDialAndPopupCanvasesDrawByTheirRules) {
    const Color kDial{1.f, 0.5f, 0.f, 1.f}, kPopup{0.9f, 0.1f, 0.1f, 1.f}, kRaised{0.1f, 0.8f, 0.2f, 1.f},
                kPanel{0.2f, 0.3f, 0.9f, 1.f};
    Canvas& canvas = MakeCanvas();
    Image& background = MakeGraphic<Image>(canvas, "Background", {0, 0}, {0, 0});
    background.GetRectTransform().SetAnchors({0, 0}, {1, 1});
    background.SetColor(kBackground);

    // The dial's centre at (-150, 0), 160 wide, filled 60 % clockwise from the top; the mask
    // covers x -190..-70, y -80..40.
    RectTransform& mask = MakeRect(canvas, "Mask", {-130, -20}, {120, 120});
    mask.Owner().AddComponent<RectMask2D>();
    Image& dial = MakeGraphic<Image>(mask, "Dial", {-20, 20}, {160, 160});
    dial.type = ImageType::Filled;
    dial.fillMethod = FillMethod::Radial360;
    dial.SetFillAmount(0.6f);
    dial.SetColor(kDial);

    RectTransform& hidden = MakeRect(canvas, "Hidden popup", {150, 80}, {120, 80});
    hidden.Owner().AddComponent<Canvas>().SetEnabled(false);
    MakeGraphic<Image>(hidden, "Panel", {0, 0}, {120, 80}).SetColor(kPopup);

    RectTransform& raised = MakeRect(canvas, "Raised popup", {150, -80}, {80, 80});
    raised.Owner().AddComponent<Canvas>().sortingOrder = 2;
    MakeGraphic<Image>(raised, "Square", {0, 0}, {80, 80}).SetColor(kRaised);
    MakeGraphic<Image>(canvas, "Panel below", {150, -80}, {160, 100}).SetColor(kPanel);  // later in the tree
    Step();
    KeepScreenshot("-masks");

    ExpectNear(Pixel({-110, 20}), kDial, "the dial inside the mask and the sector");
    ExpectNear(Pixel({-160, -60}), kDial, "the dial's sector past the bottom, inside the mask");
    ExpectNear(Pixel({-110, 60}), kBackground, "the sector above the mask");
    ExpectNear(Pixel({-180, 20}), kBackground, "inside the mask outside the sector");
    ExpectNear(Pixel({-210, 0}), kBackground, "left of the mask");
    ExpectNear(Pixel({150, 80}), kBackground, "the disabled popup");
    ExpectNear(Pixel({150, -80}), kRaised, "the raised popup over the panel after it");
    ExpectNear(Pixel({220, -80}), kPanel, "the panel beside the raised popup");
}

}  // namespace

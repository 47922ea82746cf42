// The options panel and the control layout drawn by the OpenGL renderer over the mission's GUI
// scene: both pages of the panel, the layout editor with two dummies dragged, and the HUD of a new
// run on the same preferences file, its fire and aim buttons where the player put them. Skipped
// without a display; CTest runs it under Xvfb and keeps options-page0.png, options-page1.png,
// options-own-gui.png (the own-GUI options screen), layout-editor.png and layout-after-reload.png
// (KORVANTH_OPTIONS_SCREENSHOTS names the folder).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ContestButtonsFixture.h"
#include "engine/prefs/SqlitePreferences.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/ui/Button.h"
#include "engine/window/Window.h"
#include "game/core/Mission.h"
#include "game/foundation/GuiOptions.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/hud/GuiCustomizeControls.h"
#include "game/hud/GuiOptionsMenu.h"
#include "game/hud/Hud.h"
#include "game/hud/HudWidgets.h"
#include "game/hud/MainOption.h"
#include "support/ScreenshotSupport.h"

namespace {

namespace fs = std::filesystem;
using engine::Color32;
using engine::Vector2;
using game::GuiOptions;

class OptionsScreenshotTest : public test::ContestButtonsTest {
protected:
    static void SetUpTestSuite() {
        s_window = test::ScreenshotSupport::OpenWindow(kWidth, kHeight, s_reason);
    }
    static void TearDownTestSuite() { s_window.reset(); }

    void SetUp() override {
        if (!s_window) GTEST_SKIP() << "no display: " << s_reason;
        file = fs::temp_directory_path() / "korvanth-options-screenshot.sqlite";
        fs::remove(file);
        engine::Preferences::Install(std::make_unique<engine::SqlitePreferences>(file.string()));
        GuiOptions::ResetToStartupValues();
        gl = &test::ScreenshotSupport::StartRendering(render);
        ASSERT_TRUE(StartMission()) << log.Text();
    }
    void TearDown() override {
        GuiOptions::ResetToStartupValues();
        engine::Preferences::Install(std::make_unique<engine::MemoryPreferences>());
        fs::remove(file);
    }

    // The GUI scene loaded, its HUD initialised for a mission that never runs, the option screens
    // set up as the in-mission menu sets them up.
    bool StartMission() {
        if (!BuildScene(false)) return false;
        engine::SceneObject& stub = engine::SceneObject::Create("MissionStub");
        stub.SetActive(false);
        hud->Init(stub.AddComponent<game::Mission>());
        hud->Show();
        editor = game::GuiCustomizeControls::Instance();
        if (editor == nullptr) return false;
        editor->LateInitialize();
        engine::SceneObject* panelObject = Descendant(*engine::SceneObject::Find("Hud"), "MainOption");
        panel = panelObject != nullptr ? panelObject->GetComponent<game::MainOption>() : nullptr;
        StepFrames(2);
        return panel != nullptr;
    }
    static engine::SceneObject* Descendant(engine::SceneObject& root, const std::string& name) {
        if (root.Name() == name) return &root;
        for (engine::Transform* child : root.GetTransform().Children())
            if (engine::SceneObject* found = Descendant(child->Owner(), name)) return found;
        return nullptr;
    }
    std::vector<Color32> Shoot(const std::string& name) {
        int width = 0, height = 0;
        std::vector<Color32> pixels =
            test::ScreenshotSupport::Shoot(*gl, "KORVANTH_OPTIONS_SCREENSHOTS", name, width, height);
        EXPECT_EQ(width, kWidth);
        EXPECT_EQ(height, kHeight);
        return pixels;
    }
    // The pixel at a screen point (pixels, y up).
    static Color32 At(const std::vector<Color32>& pixels, Vector2 screen) {
        return pixels[static_cast<size_t>(static_cast<int>(screen.y) * kWidth + static_cast<int>(screen.x))];
    }
    static int Difference(Color32 a, Color32 b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
    Vector2 ButtonOnScreen(const engine::Ref<engine::Button>& button) const {
        return game::HudWidgets::ScreenPosition(button->Owner());
    }

    static inline std::unique_ptr<engine::Window> s_window;
    static inline std::string s_reason;
    engine::GlRenderBackend* gl = nullptr;
    fs::path file;
    game::GuiCustomizeControls* editor = nullptr;
    game::MainOption* panel = nullptr;
};

TEST_F(OptionsScreenshotTest, BothPagesOfThePanelShowTheirRows) {
    hud->Hide();  // as under the pause menu
    panel->Owner().SetActive(true);
    StepFrames(3);
    const std::vector<Color32> page0 = Shoot("options-page0.png");
    panel->ChangePage();
    StepFrames(3);
    const std::vector<Color32> page1 = Shoot("options-page1.png");
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
    // The panel covers the middle, the dimmed backdrop the corners.
    EXPECT_GT(Difference(At(page0, {640.f, 360.f}), At(page0, {20.f, 20.f})), 0) << "panel over the backdrop";
    // The scheme row's value stands on page 0 only, the graphics row's on page 1 only: the two
    // pictures differ where the first rows stand.
    int differing = 0;
    for (int x = 300; x < 1000; x += 4)
        differing += Difference(At(page0, {static_cast<float>(x), 360.f + 170.f}),
                                At(page1, {static_cast<float>(x), 360.f + 170.f})) > 40;
    EXPECT_GT(differing, 10) << "the pages show different rows";
}

TEST_F(OptionsScreenshotTest, TheOwnGuiScreenShowsItsControlsPage) {
    game::GuiOptionsMenu* menu = game::GuiOptionsMenu::Instance();
    ASSERT_NE(menu, nullptr);
    menu->IsIngameMenu = true;
    menu->LateInitialize();
    hud->Hide();
    menu->Show();
    StepFrames(3);
    const std::vector<Color32> pixels = Shoot("options-own-gui.png");
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
    // The panel (design 860 x 500 about the middle) over the scene's backdrop.
    EXPECT_GT(Difference(At(pixels, {640.f, 360.f}), At(pixels, {10.f, 10.f})), 40) << "the panel";
}

TEST_F(OptionsScreenshotTest, ACustomisedLayoutShowsAfterAPreferencesReload) {
    const Vector2 fireHome = ButtonOnScreen(game::Hud::Instance()->FireButton);
    // The editor, opened from the options under the pause menu (the HUD hidden): the fire button up
    // and left, the aim button left.
    hud->Hide();
    editor->Show();
    StepFrames(2);
    const auto dummy = [&](const char* name) -> const game::GuiCustomizeControls::CustomControl& {
        for (const auto& c : editor->Controls())
            if (c.m_Name == name) return c;
        return editor->Controls().front();
    };
    const auto drag = [&](const char* name, Vector2 by) {
        const engine::Vector3 p = dummy(name).m_WidgetDummy->GetTransform().Position();
        editor->TouchBegin({p.x, p.y});
        editor->Drag(Vector2{p.x, p.y} + by);
        editor->TouchEnd();
    };
    drag("FireDummy", {-260.f, -180.f});
    drag("AimDummy", {-120.f, 0.f});
    StepFrames(2);
    Shoot("layout-editor.png");
    editor->ConfirmButtonDelegate();

    // A new run on the same preferences file: the store reopened, the options at their start-up
    // values, the scenes loaded afresh (the options screen's start reads the store back).
    GuiOptions::ResetToStartupValues();
    engine::Preferences::Install(std::make_unique<engine::SqlitePreferences>(file.string()));
    ASSERT_TRUE(StartMission()) << log.Text();
    ASSERT_EQ(GuiOptions::FireUseButton.Offset, (Vector2{-260.f, -180.f})) << "read back from the file";
    StepFrames(3);
    const std::vector<Color32> pixels = Shoot("layout-after-reload.png");
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
    const Vector2 fire = ButtonOnScreen(game::Hud::Instance()->FireButton);
    EXPECT_NEAR(fire.x, fireHome.x - 260.f, 1.f);
    EXPECT_NEAR(fire.y, fireHome.y + 180.f, 1.f);
    // The button is drawn at its new place; its old place shows the scene behind, as does the
    // middle of the screen, where the editor's hint stood.
    EXPECT_GT(Difference(At(pixels, fire), At(pixels, fireHome)), 40);
    EXPECT_LT(Difference(At(pixels, fireHome), At(pixels, {640.f, 520.f})), 24);
}

}  // namespace

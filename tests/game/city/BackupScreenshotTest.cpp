// The account menu's backup screen drawn by the OpenGL renderer: the device's progress beside a
// cloud copy that is behind in gold and ahead in play time (each larger value in the highlight
// colour), then the backup's confirmation over it. The city's canvas, which draws over the own
// GUI, is switched off: the pictures are the menu alone. Skipped without a display; CTest's
// backup_screen_screenshot runs it under Xvfb and keeps the pictures (backup-*.png) in the folder
// KORVANTH_ACCOUNT_SCREENSHOTS names.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CityGuiScreenshotFixture.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/city/CityManager.h"
#include "game/gui/GUIBase_Button.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/QVGuiManager.h"
#include "game/online/BackupScreen.h"
#include "game/online/BackupView.h"
#include "game/online/GameCloudManager.h"
#include "game/online/SafeHaven.h"
#include "game/online/SafeHavenScreen.h"

namespace {

using engine::Color32;

constexpr char kPictures[] = "KORVANTH_ACCOUNT_SCREENSHOTS";

class BackupScreenshotTest : public test::CityGuiScreenshotTest<kPictures> {
protected:
    int LightAt(const std::vector<Color32>& picture, const char* layout, const char* widget, float w, float h) {
        game::GUIBase_Layout* l = game::QVGuiManager::Instance()->GetLayout(layout);
        const game::GUIBase_Widget* at = l != nullptr ? l->GetWidget(widget) : nullptr;
        if (at == nullptr) return -1;
        const engine::Vector3 c = At(*at);
        return Count(picture, c.x, c.y, w, h, [](Color32 p) { return p.r + p.g + p.b > 450; });
    }
    // A touch on the widget's centre and its release there (the own GUI's screen pixels, y down).
    void Tap(const game::GUIBase_Widget* w) {
        ASSERT_NE(w, nullptr);
        const engine::Vector3 at = w->GetTransform().Position();
        const engine::Vector2 pos(at.x, static_cast<float>(engine::Screen::Height()) - at.y);
        input->Touch(0, pos, engine::TouchPhase::Began);
        Step();
        input->Touch(0, pos, engine::TouchPhase::Ended);
        StepFrames(2);
    }
    // The highlight colour (170, 200, 30) around a label's centre.
    static int HighlightAround(const std::vector<Color32>& picture, const game::GUIBase_Label* label) {
        if (label == nullptr) return -1;
        const engine::Vector3 c = At(*label->Owner().GetComponent<game::GUIBase_Widget>());
        return Count(picture, c.x, c.y, 100, 30, [](Color32 p) { return p.g > 120 && p.b < 90 && p.r > 90 && p.g > p.r; });
    }
};

TEST_F(BackupScreenshotTest, TheComparisonWithItsHighlightsAndTheBackupsConfirmation) {
    game::Game& made = MakeGame(1, 0);
    engine::Preferences::SetInt("intro_video", 1);
    ASSERT_TRUE(engine::SceneLoader::LoadSceneNow("City")) << log.Text();
    StepFrames(20);
    auto& p = made.PlayerPersistentInfo().PlayerData.Params;
    p.GameTime = 2 * 3600.f + 5 * 60.f;
    p.MissionCount = 14;
    p.Experience = 5400;
    p.TotalGold = 35;
    p.TotalMoney = 12800;
    const std::string cloud = made.PlayerPersistentInfo().GetPlayerDataAsJsonStr();
    p.GameTime = 3 * 3600.f + 41 * 60.f;
    p.MissionCount = 14;
    p.Experience = 6100;
    p.TotalGold = 20;
    p.TotalMoney = 15250;
    ASSERT_TRUE(game::GameCloudManager::instance()->SetCloudProgressData(cloud, "{}"));
    if (engine::SceneObject* cityCanvas = engine::SceneObject::Find("CityCanvas"))
        cityCanvas->GetComponent<engine::Canvas>()->SetEnabled(false);
    game::CityManager::Instance()->HideoutActivated();
    StepFrames(10);
    game::SafeHaven* menu = game::SafeHaven::Instance();
    ASSERT_TRUE(menu != nullptr && menu->IsOpen()) << log.Text();
    menu->mainBar()->OnBackup();
    StepFrames(5);
    game::BackupScreen* screen = menu->backupScreen();
    ASSERT_TRUE(screen->isVisible());
    game::BackupView* view = screen->View();

    std::vector<Color32> picture = Shoot("backup-screen.png");
    EXPECT_GT(LightAt(picture, "Backup_Layout", "Header", 300, 40), 60);
    EXPECT_GT(LightAt(picture, "Backup_Layout", "Download_Button", 200, 30), 30);
    EXPECT_GT(LightAt(picture, "Backup_Layout", "Upload_Button", 200, 30), 30);
    using Row = game::BackupView::E_Row;
    const auto line = [&](Row r) -> const game::BackupView::SaveInfoLine& { return view->Line(static_cast<int>(r)); };
    EXPECT_GT(HighlightAround(picture, line(Row::TotalTime).m_LocalValue.Get()), 10) << "more play here";
    EXPECT_EQ(HighlightAround(picture, line(Row::MissionsPlayed).m_LocalValue.Get()), 0) << "equal";
    EXPECT_EQ(HighlightAround(picture, line(Row::MissionsPlayed).m_CloudValue.Get()), 0) << "equal";
    EXPECT_GT(HighlightAround(picture, line(Row::Gold).m_CloudValue.Get()), 10) << "more gold in the cloud";
    EXPECT_EQ(HighlightAround(picture, line(Row::Gold).m_LocalValue.Get()), 0);

    game::GUIBase_Button* upload = screen->BackupButton();
    ASSERT_FALSE(upload->IsDisabled());
    Tap(upload->Widget());
    StepFrames(3);
    ASSERT_EQ(menu->activeScreenName(), std::optional<std::string>("Confirm"));
    picture = Shoot("backup-confirm.png");
    EXPECT_GT(LightAt(picture, "Confirm_Layout", "Caption_Label", 300, 30), 40);
    EXPECT_GT(LightAt(picture, "Confirm_Layout", "OK_Button", 120, 30), 20);
    game::GameCloudManager::instance()->ClearCloudCopy();
}

}  // namespace

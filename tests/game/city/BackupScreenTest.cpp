// The account menu's backup screen: the comparison of the progress on the device with the cloud
// copy (the larger value highlighted, play time as hours:minutes), the cloud column without a copy,
// a widget missing from the scene failing the screen's set-up, and, against the local cloud
// service on 127.0.0.1, a logged-in player who backs up through the confirmation, plays on, and
// restores: the city reloads with the backed-up values.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "../online/CloudFlowFixture.h"
#include "AccountMenuFixture.h"
#include "engine/render/Screen.h"
#include "game/city/CityManager.h"
#include "game/core/GameSaveLoadUtl.h"
#include "game/core/IDataFile.h"
#include "game/online/BackupScreen.h"
#include "game/online/BackupView.h"
#include "game/online/GameCloudManager.h"
#include "game/online/StatisticsScreen.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace {

using game::BackupScreen;
using game::BackupView;
using game::GameCloudManager;
using Row = BackupView::E_Row;

game::PlayerPersistantInfo& Record() {
    return game::Game::Instance()->PlayerPersistentInfo();
}

std::string LabelText(const engine::Ref<game::GUIBase_Label>& label) {
    return label.Get() != nullptr ? label.Get()->GetText() : "<no label>";
}
bool Highlighted(const engine::Ref<game::GUIBase_Label>& label) {
    const auto* w = label.Get() != nullptr ? label.Get()->Owner().GetComponent<game::GUIBase_Widget>() : nullptr;
    if (w == nullptr) return false;
    const auto& h = BackupView::HIGHLIGHT_COLOR;
    return w->m_Color.r == h.r && w->m_Color.g == h.g && w->m_Color.b == h.b && w->m_Color.a == h.a;
}
game::GUIBase_Widget* CityWidget(const std::string& path) {
    engine::SceneObject* o = engine::SceneObject::Find("CityGui/" + path);
    return o != nullptr ? o->GetComponent<game::GUIBase_Widget>() : nullptr;
}
std::string ConfirmCaption() {
    engine::SceneObject* o = engine::SceneObject::Find("CityGui/Confirm_Dialog/Confirm_Layout/Caption_Label");
    const auto* label = o != nullptr ? o->GetComponent<game::GUIBase_Label>() : nullptr;
    return label != nullptr ? label->GetText() : "<no caption>";
}

class BackupScreenTest : public test::AccountMenuTest {
protected:
    // The menu open on the backup screen of a player who is not logged in.
    BackupScreen* OpenBackup() {
        game::SafeHaven* menu = OpenMenu();
        if (menu == nullptr) return nullptr;
        Tap(menu->mainBar()->Button("Backup_Button"));
        return menu->activeScreenName() == std::optional<std::string>("Backup") ? menu->backupScreen() : nullptr;
    }
};

TEST_F(BackupScreenTest, EachRowComparesTheDeviceWithTheCloudCopyAndHighlightsTheLargerValue) {
    BackupScreen* screen = OpenBackup();
    ASSERT_NE(screen, nullptr) << log.Text();
    BackupView* view = screen->View();
    ASSERT_EQ(view->lineCount(), BackupView::kRowCount);

    // Not logged in: no retrieval starts, the cloud column says there is no copy, nothing to restore.
    EXPECT_FALSE(screen->retrieving());
    for (int i = 0; i < view->lineCount(); ++i) {
        EXPECT_EQ(LabelText(view->Line(i).m_Name), Text(BackupView::kRowTextIds[static_cast<size_t>(i)])) << i;
        EXPECT_EQ(LabelText(view->Line(i).m_CloudValue), Text(BackupView::TEXT_ID_NO_CLOUD_DATA)) << i;
        EXPECT_FALSE(Highlighted(view->Line(i).m_LocalValue)) << i;
        EXPECT_TRUE(Shown(view->Line(i).m_Line.Get())) << i;
    }
    EXPECT_TRUE(screen->RestoreButton()->IsDisabled());
    EXPECT_FALSE(screen->BackupButton()->IsDisabled());

    struct Case {
        Row row;
        float localTime, cloudTime;  // seconds
        int local, cloud;            // the row's counter otherwise
        const char* localText;
        const char* cloudText;
        bool localHighlighted, cloudHighlighted;
    };
    const Case cases[] = {
        {Row::Gold, 0, 0, 120, 80, "120", "80", true, false},
        {Row::Gold, 0, 0, 80, 120, "80", "120", false, true},
        {Row::Gold, 0, 0, 95, 95, "95", "95", false, false},
        {Row::Money, 0, 0, 7, 1500, "7", "1500", false, true},
        {Row::MissionsPlayed, 0, 0, 12, 3, "12", "3", true, false},
        {Row::Experience, 0, 0, 400, 400, "400", "400", false, false},
        {Row::TotalTime, 59.f, 3725.f, 0, 0, "00:00", "01:02", false, true},
        {Row::TotalTime, 360000.f, 59.9f, 0, 0, "100:00", "00:00", true, false},
        // Within one whole second: equal, as shown.
        {Row::TotalTime, 61.2f, 61.9f, 0, 0, "00:01", "00:01", false, false},
        // A damaged record: a time past any whole number counts as the longest, an impossible one as none.
        {Row::TotalTime, 1e30f, -5.f, 0, 0, nullptr, "00:00", true, false},
        // Compared in whole seconds, not as shown: 30 s in the cloud is more than none.
        {Row::TotalTime, std::nanf(""), 30.f, 0, 0, "00:00", "00:00", false, true},
    };
    auto set = [](game::PlayerPersistentInfoData& data, Row row, float time, int value) {
        auto& p = data.Params;
        p.GameTime = time;
        if (row == Row::Gold) p.TotalGold = value;
        if (row == Row::Money) p.TotalMoney = value;
        if (row == Row::MissionsPlayed) p.MissionCount = value;
        if (row == Row::Experience) p.Experience = value;
    };
    for (const Case& c : cases) {
        const int line = static_cast<int>(c.row);
        SCOPED_TRACE(std::to_string(line) + ": " + (c.localText ? c.localText : "?") + " / " + c.cloudText);
        game::PlayerPersistantInfo& record = Record();
        const game::PlayerPersistentInfoData kept = record.PlayerData;
        set(record.PlayerData, c.row, c.cloudTime, c.cloud);
        const std::string cloudJSON = record.GetPlayerDataAsJsonStr();
        record.PlayerData = kept;
        set(record.PlayerData, c.row, c.localTime, c.local);
        ASSERT_TRUE(GameCloudManager::instance()->SetCloudProgressData(cloudJSON, "{}"));
        screen->RefreshView();
        StepFrames(2);
        const BackupView::SaveInfoLine& l = view->Line(line);
        if (c.localText != nullptr) {
            EXPECT_EQ(LabelText(l.m_LocalValue), c.localText);
        }
        EXPECT_EQ(LabelText(l.m_CloudValue), c.cloudText);
        EXPECT_EQ(Highlighted(l.m_LocalValue), c.localHighlighted);
        EXPECT_EQ(Highlighted(l.m_CloudValue), c.cloudHighlighted);
        record.PlayerData = kept;
    }
    EXPECT_FALSE(screen->RestoreButton()->IsDisabled()) << "a complete cloud copy can be restored";

    // The restore's confirmation is the menu's confirm popup; cancelling it changes nothing.
    Tap(screen->RestoreButton());
    game::SafeHaven* menu = game::SafeHaven::Instance();
    ASSERT_EQ(menu->activeScreenName(), std::optional<std::string>("Confirm"));
    EXPECT_EQ(ConfirmCaption(), Text(BackupScreen::TEXT_ID_RESTORE_CAPTION));
    EXPECT_FALSE(screen->isEnabled());
    EXPECT_FALSE(menu->mainBar()->isEnabled());
    loads.clear();
    Tap(CityWidget("Confirm_Dialog/Confirm_Layout/Cancel_Button"));
    EXPECT_EQ(menu->activeScreenName(), std::optional<std::string>("Backup"));
    EXPECT_TRUE(screen->isEnabled());
    StepFrames(10);
    EXPECT_TRUE(loads.empty()) << "nothing restored";

    PressEscape();
    EXPECT_FALSE(menu->IsOpen());
    game::GameCloudManager::instance()->ClearCloudCopy();
}

TEST_F(BackupScreenTest, AWidgetMissingFromTheSceneFailsTheBackupScreensSetUp) {
    for (const char* widget : {"Backup_Screen/Backup_Layout/Download_Button", "Backup_Screen/Backup_Layout/Upload_Button",
                               "Backup_Screen/Backup_Layout/Table"}) {
        SCOPED_TRACE(widget);
        game::SafeHaven* menu = LoadCity([&] {
            engine::SceneObject* w = engine::SceneObject::Find(std::string("CityGui/") + widget);
            ASSERT_NE(w, nullptr);
            w->SetName("Removed");
        });
        ASSERT_NE(menu, nullptr);
        EXPECT_FALSE(menu->backupScreen()->isInitialized());
        EXPECT_TRUE(menu->statisticsScreen()->isInitialized());
    }
}

// ----- against the local cloud service -----

class BackupScreenCloudTest : public cloudtest::CloudFlowTest {
protected:
    void Tap(const game::GUIBase_Widget* w) {
        ASSERT_NE(w, nullptr);
        const engine::Vector3 at = w->GetTransform().Position();
        const engine::Vector2 p(at.x, static_cast<float>(engine::Screen::Height()) - at.y);
        input->Touch(0, p, engine::TouchPhase::Began);
        Step();
        input->Touch(0, p, engine::TouchPhase::Ended);
        StepFrames(2);
    }
    void Tap(const game::GUIBase_Button* b) {
        ASSERT_NE(b, nullptr);
        Tap(b->Widget());
    }
    static std::string Text(int id) { return game::TextDatabase::GetInstance()->Item(id); }
    void ConfirmOk() { Tap(CityWidget("Confirm_Dialog/Confirm_Layout/OK_Button")); }
};

TEST_F(BackupScreenCloudTest, APlayerBacksUpPlaysOnAndRestoresAndTheCityReloadsWithTheBackedUpValues) {
    ASSERT_TRUE(LoadStartedCity());
    Register("annabel");
    ASSERT_EQ(LogIn("annabel"), Auth::Ok);
    Settle();
    game::PlayerPersistantInfo& record = Record();
    record.PlayerData.Params.TotalGold = 120;
    record.PlayerData.Params.GameTime = 3725.f;
    ASSERT_TRUE(game::CityManager::Instance()->Save());
    Settle();

    game::CityManager::Instance()->HideoutActivated();
    StepFrames(3);
    game::SafeHaven* menu = game::SafeHaven::Instance();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->IsOpen()) << log.Text();
    Tap(menu->mainBar()->Button("Backup_Button"));
    BackupScreen* screen = menu->backupScreen();
    ASSERT_TRUE(screen->isVisible());
    BackupView* view = screen->View();
    const auto gold = static_cast<int>(Row::Gold);

    // The first look fetches the cloud copy: both buttons wait, the cloud column says so.
    ASSERT_TRUE(screen->retrieving());
    EXPECT_TRUE(screen->BackupButton()->IsDisabled());
    EXPECT_TRUE(screen->RestoreButton()->IsDisabled());
    EXPECT_EQ(LabelText(view->Line(gold).m_CloudValue), Text(BackupView::TEXT_ID_RETRIEVING));
    ASSERT_TRUE(RunUntil([&] { return !screen->busy(); }));
    StepFrames(20);  // the refresh 0.2 s later
    EXPECT_EQ(LabelText(view->Line(gold).m_CloudValue), Text(BackupView::TEXT_ID_NO_CLOUD_DATA))
        << "this account has no backup yet";
    EXPECT_EQ(LabelText(view->Line(gold).m_LocalValue), "120");
    EXPECT_FALSE(screen->BackupButton()->IsDisabled());
    EXPECT_TRUE(screen->RestoreButton()->IsDisabled());

    // The backup asks first; then its upload becomes the cloud copy.
    Tap(screen->BackupButton());
    ASSERT_EQ(menu->activeScreenName(), std::optional<std::string>("Confirm"));
    EXPECT_EQ(ConfirmCaption(), Text(BackupScreen::TEXT_ID_BACKUP_CAPTION));
    ConfirmOk();
    ASSERT_EQ(menu->activeScreenName(), std::optional<std::string>("Backup"));
    EXPECT_TRUE(screen->busy());
    EXPECT_TRUE(screen->BackupButton()->IsDisabled());
    ASSERT_TRUE(RunUntil([&] { return !screen->busy(); })) << log.Text();
    StepFrames(20);
    EXPECT_EQ(LabelText(view->Line(gold).m_CloudValue), "120");
    EXPECT_EQ(LabelText(view->Line(static_cast<int>(Row::TotalTime)).m_CloudValue), "01:02");
    EXPECT_FALSE(Highlighted(view->Line(gold).m_LocalValue));
    EXPECT_FALSE(screen->RestoreButton()->IsDisabled());

    // Played on: the device is ahead, and its value is highlighted.
    record.PlayerData.Params.TotalGold = 300;
    ASSERT_TRUE(game::CityManager::Instance()->Save());
    screen->RefreshView();
    StepFrames(2);
    EXPECT_EQ(LabelText(view->Line(gold).m_LocalValue), "300");
    EXPECT_TRUE(Highlighted(view->Line(gold).m_LocalValue));
    EXPECT_FALSE(Highlighted(view->Line(gold).m_CloudValue));

    // Opened again within the minute: no second fetch; the copy held is shown and can be restored
    // at once.
    Tap(menu->mainBar()->Button("Statistics_Button"));
    ASSERT_FALSE(screen->isVisible());
    Tap(menu->mainBar()->Button("Backup_Button"));
    ASSERT_TRUE(screen->isVisible());
    EXPECT_FALSE(screen->retrieving());
    EXPECT_FALSE(screen->BackupButton()->IsDisabled());
    EXPECT_FALSE(screen->RestoreButton()->IsDisabled());
    EXPECT_EQ(LabelText(view->Line(gold).m_CloudValue), "120");
    EXPECT_TRUE(Highlighted(view->Line(gold).m_LocalValue));

    // The restore asks first; then the city reloads with the backed-up values.
    Tap(screen->RestoreButton());
    ASSERT_EQ(menu->activeScreenName(), std::optional<std::string>("Confirm"));
    EXPECT_EQ(ConfirmCaption(), Text(BackupScreen::TEXT_ID_RESTORE_CAPTION));
    loads.clear();
    ConfirmOk();
    ASSERT_TRUE(RunUntil([&] { return !loads.empty() && loads.back().name == "City"; }));
    StepFrames(30);
    EXPECT_EQ(Record().PlayerData.Params.TotalGold, 120);
    game::PlayerPersistantInfo stored;
    stored.Load(*game::GameSaveLoadUtl::OpenReadPlayerData());
    EXPECT_EQ(stored.PlayerData.Params.TotalGold, 120);
    ASSERT_NE(game::SafeHaven::Instance(), nullptr) << "the reloaded city has its menu";
    EXPECT_FALSE(game::SafeHaven::Instance()->IsOpen()) << "the reload closed the menu";
}

}  // namespace

#include <gtest/gtest.h>

#include <chrono>

#include "game/foundation/Etcetera.h"
#include "game/foundation/RefreshMgr.h"
#include "game/foundation/SysUtils.h"
#include "support/EngineFixture.h"

namespace {

using game::RefreshMgr;
using namespace std::chrono_literals;

class RefreshMgrTest : public test::EngineTest {
protected:
    RefreshMgrTest() {
        engine::Preferences::DeleteAll();
        RefreshMgr::TimePoint start;
        EXPECT_TRUE(RefreshMgr::ParseTime("2024-03-10 12:00:00", start));
        now = start;
        RefreshMgr::SetClock([this] { return now; });
    }
    ~RefreshMgrTest() override { RefreshMgr::SetClock(nullptr); }

    RefreshMgr& Make() {
        RefreshMgr& mgr = engine::SceneObject::Create("Refresh").AddComponent<RefreshMgr>();
        mgr.m_totalTimes = 2;
        mgr.m_resetTimesDay = 1;
        mgr.m_refreshTimeMinutes = 90;
        Step();  // Start
        return mgr;
    }

    RefreshMgr::TimePoint now;
};

TEST_F(RefreshMgrTest, SpendsTheBudgetWithACoolDown) {
    RefreshMgr& mgr = Make();
    EXPECT_EQ(RefreshMgr::Instance(), &mgr);
    EXPECT_EQ(engine::Preferences::GetString("resetTimes"), "2024-03-11 12:00:00");
    EXPECT_EQ(mgr.GetLeftRefreshTimes(), 2);

    EXPECT_TRUE(mgr.RefreshTimes());
    EXPECT_FALSE(mgr.IsRefreshOver());
    now += 30min + 15s;
    EXPECT_EQ(mgr.GetRefreshTimeLeft(), "59:45");
    EXPECT_TRUE(mgr.RefreshTimes());
    EXPECT_EQ(mgr.GetLeftRefreshTimes(), 0);
    EXPECT_FALSE(mgr.RefreshTimes());
    EXPECT_EQ(engine::Preferences::GetInt("leftTimes"), 0);

    now += 2h;
    EXPECT_TRUE(mgr.IsRefreshOver());
    EXPECT_EQ(mgr.GetRefreshTimeLeft(), "00:00");
}

TEST_F(RefreshMgrTest, KeepsTheStoredBudgetUntilTheResetDay) {
    RefreshMgr& first = Make();
    ASSERT_TRUE(first.RefreshTimes());
    const RefreshMgr::TimePoint resetTime = first.m_nextResetTime;
    engine::DestroyImmediate(first.Owner());

    now += 3h;  // same day: the stored state holds
    RefreshMgr& second = Make();
    EXPECT_EQ(second.GetLeftRefreshTimes(), 1);
    EXPECT_EQ(second.m_nextResetTime, resetTime);
    EXPECT_TRUE(second.IsRefreshOver());
    ASSERT_TRUE(second.RefreshTimes());
    EXPECT_EQ(engine::Preferences::GetString("resetTimes"), "2024-03-11 12:00:00");
    engine::DestroyImmediate(second.Owner());

    now += 24h;  // on the reset day itself the stored state still holds
    RefreshMgr& third = Make();
    EXPECT_EQ(third.GetLeftRefreshTimes(), 0);
    engine::DestroyImmediate(third.Owner());

    now += 24h;  // the reset day is in the past: the budget is full again
    RefreshMgr& fourth = Make();
    EXPECT_EQ(fourth.GetLeftRefreshTimes(), 2);
    EXPECT_EQ(engine::Preferences::GetString("resetTimes"), "2024-03-13 15:00:00");
}

TEST_F(RefreshMgrTest, DamagedStoredTimesFillTheBudget) {
    engine::Preferences::SetInt("isReset", 1);
    engine::Preferences::SetInt("leftTimes", 0);
    engine::Preferences::SetString("resetTimes", "not a date");
    RefreshMgr& mgr = Make();
    EXPECT_EQ(mgr.GetLeftRefreshTimes(), 2);

    RefreshMgr::TimePoint parsed;
    EXPECT_FALSE(RefreshMgr::ParseTime("2024-02-30 10:00:00", parsed));
    EXPECT_FALSE(RefreshMgr::ParseTime("2024-02-01 10:00:00 extra", parsed));
}

TEST(PlatformFacadeTest, PromptsDoNothingAndMailReportsSuccess) {
    game::Etcetera::AskForReview("Title", "Message", 3, 24);
    EXPECT_TRUE(game::Etcetera::ShowEmailComposer("someone@example.org", "Subject", "Text"));
    const std::string mac = game::SysUtils::GetMacAddress();
    EXPECT_EQ(mac.size() % 2, 0u);
    EXPECT_EQ(mac.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_NE(mac, "000000000000");
}

}  // namespace

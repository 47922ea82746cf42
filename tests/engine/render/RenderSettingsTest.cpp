/*
 * Checks the static settings for screen, quality and fog: defaults, changes, refused values and
 * the way back to the defaults. Because this state is shared by the whole process, the screen and
 * quality tests reset it before they read it, and the fog test resets it at the end. Quality
 * levels come from the project settings, which have to be loaded before the quality state is
 * reset.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/data/ProjectSettings.h"
#include "engine/device/DeviceProfile.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"

using namespace engine;

namespace {

class RenderSettingsTest : public test::RenderTest {
protected:
    // Loading an empty object puts the project settings back to their defaults, so the quality
    // level names of one test do not reach the next.
    ~RenderSettingsTest() override { ProjectSettings::LoadFromText("{}", "defaults"); }
};

TEST_F(RenderSettingsTest, ScreenFollowsTheDeviceUntilAWindowSetsIt) {
    Screen::Reset();
    EXPECT_EQ(Screen::Width(), DeviceProfile::Current().screenWidth);
    EXPECT_EQ(Screen::Height(), DeviceProfile::Current().screenHeight);
    EXPECT_FALSE(Screen::HasResolutionOverride());
    // A height of 0 is raised to 1, so code dividing by the height never meets a zero from here.
    Screen::SetResolution(1920, 0);
    EXPECT_EQ(Screen::Width(), 1920);
    EXPECT_EQ(Screen::Height(), 1);
    // Drops the override only; the size follows the device profile again.
    Screen::ResetResolution();
    EXPECT_EQ(Screen::Width(), DeviceProfile::Current().screenWidth);

    EXPECT_EQ(Screen::SleepTimeout(), Screen::kSystemSetting);
    Screen::SetSleepTimeout(Screen::kNeverSleep);
    EXPECT_EQ(Screen::SleepTimeout(), Screen::kNeverSleep);
}

TEST_F(RenderSettingsTest, QualityLevelsByIndexAndName) {
    ASSERT_TRUE(ProjectSettings::LoadFromText(
        R"({"qualityLevels": ["QVLow", "QVMedium", "QVHigh"], "defaultQualityLevel": "QVMedium"})", "test"));
    // Must come after the load: the reset takes up the new default, "QVMedium", which is index 1
    // in the list.
    QualitySettings::Reset();
    EXPECT_EQ(QualitySettings::Names().size(), 3u);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    // Kept to show that a change of level raises the version, which lets others notice it without
    // comparing levels.
    const unsigned version = QualitySettings::Version();
    EXPECT_TRUE(QualitySettings::SetQualityLevel("QVHigh"));
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(QualitySettings::QualityLevelName(), "QVHigh");
    EXPECT_GT(QualitySettings::Version(), version);
    // With false as second argument the change is recorded as not expensive.
    EXPECT_TRUE(QualitySettings::SetQualityLevel(0, false));
    EXPECT_FALSE(QualitySettings::LastChangeWasExpensive());

    // Three levels have indices 0 to 2, so 3 is the first invalid one. Both refused calls return
    // false and leave level 0 in place.
    EXPECT_FALSE(QualitySettings::SetQualityLevel(3));
    EXPECT_FALSE(QualitySettings::SetQualityLevel("Ultra"));
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(log.Count(LogLevel::Error, "level 3 does not exist"), 1) << log.Text();
    EXPECT_EQ(log.Count(LogLevel::Error, "no quality level named 'Ultra' (the project settings list: QVLow, QVMedium, QVHigh)"), 1)
        << log.Text();
    log.Clear();
}

TEST_F(RenderSettingsTest, FogSettings) {
    EXPECT_FALSE(RenderSettings::Fog());
    RenderSettings::SetFog(true);
    RenderSettings::SetFogColor(Color::Gray());
    RenderSettings::SetFogMode(FogMode::Linear);
    RenderSettings::SetFogStartDistance(10.f);
    RenderSettings::SetFogEndDistance(80.f);
    // A negative density is stored as 0, as checked below.
    RenderSettings::SetFogDensity(-1.f);
    EXPECT_TRUE(RenderSettings::Fog());
    EXPECT_EQ(RenderSettings::GetFogMode(), FogMode::Linear);
    EXPECT_FLOAT_EQ(RenderSettings::FogEndDistance(), 80.f);
    EXPECT_FLOAT_EQ(RenderSettings::FogDensity(), 0.f);
    RenderSystem::ResetGlobals();
    EXPECT_FALSE(RenderSettings::Fog());
}

}  // namespace

/*
 * Checks how a device is graded and how a grade is turned into render settings. A test sets a fake
 * device profile, calls DeviceInfo::Initialize, and reads back the global state it leaves: fog,
 * quality level, frame rate, sleep timeout, shader keywords and the log. Auto runs the detection,
 * which works once per run and afterwards leaves grade and settings alone, while a given grade is
 * applied even after that. This state outlives a test, so NewRun resets it and the destructor
 * restores the default profile and project settings.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/data/ProjectSettings.h"
#include "engine/device/Application.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "game/foundation/DeviceInfo.h"
#include "game/foundation/GraphicsDetailsUtl.h"
#include "game/foundation/GuiOptions.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

using Performance = DeviceInfo::Performance;
using Quality = GraphicsDetailsUtl::Quality;
using engine::ProjectSettings;

// The three keywords exclude one another; EnabledDetailKeyword returns "several" if that rule is
// broken.
constexpr const char* kLow = "KALDOR_SHADER_DETAIL_LOW";
constexpr const char* kMedium = "KALDOR_SHADER_DETAIL_MEDIUM";
constexpr const char* kHigh = "KALDOR_SHADER_DETAIL_HIGH";

// Fills in the three properties that the grading cases vary; the others keep the defaults of
// DeviceProfile.
DeviceProfile Device(int processors, const char* vendor, const char* name) {
    DeviceProfile device;
    device.processorCount = processors;
    device.graphicsDeviceVendor = vendor;
    device.graphicsDeviceName = name;
    return device;
}

// The keyword enabled among the three, "" for none, "several" for more than one.
std::string EnabledDetailKeyword() {
    std::string found;
    for (const char* keyword : {kLow, kMedium, kHigh}) {
        if (!Shader::IsKeywordEnabled(keyword)) continue;
        if (!found.empty()) return "several";
        found = keyword;
    }
    return found;
}

class DeviceInfoTest : public test::EngineTest {
protected:
    DeviceInfoTest() {
        // The project's own quality levels.
        std::ifstream file(std::string(KORVANTH_DATA_DIR) + "/ProjectSettings.json");
        std::stringstream text;
        text << file.rdbuf();
        EXPECT_TRUE(ProjectSettings::LoadFromText(text.str(), "ProjectSettings.json"));
        NewRun();
    }
    ~DeviceInfoTest() override {
        NewRun();
        DeviceProfile::SetCurrent(DeviceProfile{});
        ProjectSettings::LoadFromText("{}", "defaults");
        // Comes after the project settings are back at their defaults, since the starting quality
        // level is taken from them.
        QualitySettings::Reset();
    }

    // Acts as a restart of the game inside one process: the grade is Auto again and detection may
    // run once more. Device profile and project settings are kept, so tests can call it between
    // cases.
    static void NewRun() {
        engine::RenderSystem::ResetGlobals();
        Application::Reset();
        DeviceInfo::Reset();
    }
};

TEST_F(DeviceInfoTest, GradeDecisionTable) {
    struct Case {
        int processors;
        const char* vendor;
        const char* name;
        Performance grade;
    };
    // The top grade needs all three: at least 4 processors, the vendor name, and the chip name
    // with its space. Three processors miss it by one, and a matching chip name under another
    // vendor does not count. The other cases are Low; none of them is detected as Medium or High.
    const Case cases[] = {
        {4, "NVIDIA Corporation", "NVIDIA Tegra 3", Performance::UltraHigh},
        {8, "nvidia", "tegra 3", Performance::UltraHigh},             // compared upper-cased
        {4, "NVIDIA Corporation", "NVIDIA Tegra 30", Performance::UltraHigh},  // a substring
        {2, "NVIDIA Corporation", "NVIDIA Tegra 3", Performance::Low},
        {3, "NVIDIA Corporation", "NVIDIA Tegra 3", Performance::Low},
        {4, "NVIDIA Corporation", "NVIDIA Tegra3", Performance::Low},  // the space matters
        {4, "NVIDIA Corporation", "NVIDIA Tegra 2", Performance::Low},
        {4, "NVIDIA Corporation", "GeForce ULP", Performance::Low},
        {4, "Qualcomm", "Tegra 3", Performance::Low},                  // not the vendor
        {4, "Qualcomm", "Adreno 320", Performance::Low},
        {1, "Qualcomm", "Adreno 200", Performance::Low},
        {8, "Mesa", "Desktop GL", Performance::Low},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.processors << " / " << c.vendor << " / " << c.name);
        // Detection works once per run, so without a new run the later cases would keep the first
        // grade.
        NewRun();
        DeviceProfile::SetCurrent(Device(c.processors, c.vendor, c.name));
        EXPECT_EQ(GraphicsDetailsUtl::IsTegra3(), c.grade == Performance::UltraHigh);
        EXPECT_EQ(DeviceInfo::GetDetectedPerformanceLevel(), c.grade);
        EXPECT_EQ(GuiOptions::GetDefaultGraphics(), static_cast<int>(c.grade));
        EXPECT_EQ(DeviceInfo::PerformanceGrade(), Performance::Auto);  // detection alone changes nothing

        // Here the detected grade is stored and applied; among these cases fog is on just for
        // UltraHigh.
        DeviceInfo::Initialize(Performance::Auto);
        EXPECT_EQ(DeviceInfo::PerformanceGrade(), c.grade);
        EXPECT_EQ(RenderSettings::Fog(), c.grade == Performance::UltraHigh);
    }
}

TEST_F(DeviceInfoTest, EachGradeAppliesItsSettings) {
    struct Case {
        int grade;  // as the options screens pass it
        bool fog;
        const char* keyword;
        const char* level;
    };
    // Fog and the high keyword start at grade 2, and grade 3 differs from 2 in none of the
    // settings checked here.
    const Case cases[] = {
        {0, false, kLow, "QVLow"},
        {1, false, kMedium, "QVMedium"},
        {2, true, kHigh, "QVHigh"},
        {3, true, kHigh, "QVHigh"},
        {9, false, kLow, "QVLow"},  // not a grade: applied like Low, stored as it is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "grade " << c.grade);
        NewRun();
        QualitySettings::SetQualityLevel(1);
        // Cleared after the setup, the log holds just what Initialize writes: a single entry,
        // because switching off the other keywords is silent.
        log.Clear();
        DeviceInfo::Initialize(c.grade);
        EXPECT_EQ(static_cast<int>(DeviceInfo::PerformanceGrade()), c.grade);
        EXPECT_EQ(Application::TargetFrameRate(), 30);
        EXPECT_EQ(Screen::SleepTimeout(), Screen::kNeverSleep);
        EXPECT_EQ(RenderSettings::Fog(), c.fog);
        EXPECT_EQ(EnabledDetailKeyword(), c.keyword);
        EXPECT_EQ(QualitySettings::QualityLevelName(), c.level);
        EXPECT_TRUE(QualitySettings::LastChangeWasExpensive());
        ASSERT_EQ(log.Entries().size(), 1u) << log.Text();
        EXPECT_EQ(log.Entries()[0].level, LogLevel::Info);
        EXPECT_EQ(log.Entries()[0].text, std::string("EnableShaderKeyword: ") + c.keyword);
    }

    // Auto given straight to the settings is applied like Low.
    NewRun();
    // High comes first so that fog and the high keyword are on and their removal by Auto can be
    // seen.
    DeviceInfo::SetPerformanceLevel(Performance::High);
    DeviceInfo::SetPerformanceLevel(Performance::Auto);
    EXPECT_FALSE(RenderSettings::Fog());
    EXPECT_EQ(EnabledDetailKeyword(), kLow);
    EXPECT_EQ(QualitySettings::QualityLevelName(), "QVLow");
    EXPECT_EQ(DeviceInfo::PerformanceGrade(), Performance::Auto);  // applied, not stored
}

TEST_F(DeviceInfoTest, DetectionRunsOncePerRun) {
    DeviceProfile::SetCurrent(Device(4, "NVIDIA Corporation", "NVIDIA Tegra 3"));
    DeviceInfo::Initialize(Performance::Auto);  // the game's start
    EXPECT_EQ(DeviceInfo::PerformanceGrade(), Performance::UltraHigh);

    DeviceInfo::Initialize(Performance::Medium);  // the player's choice
    EXPECT_EQ(DeviceInfo::PerformanceGrade(), Performance::Medium);
    EXPECT_FALSE(RenderSettings::Fog());
    EXPECT_EQ(EnabledDetailKeyword(), kMedium);
    EXPECT_EQ(QualitySettings::QualityLevelName(), "QVMedium");

    // Something else changes the renderer; a second detection keeps the grade and applies nothing.
    RenderSettings::SetFog(true);
    // Fog on, QVLow and 60 frames all differ from what Medium sets, so anything the second
    // detection applied would show up.
    QualitySettings::SetQualityLevel(0);
    Application::SetTargetFrameRate(60);
    DeviceInfo::Initialize(Performance::Auto);
    DeviceInfo::Check();
    EXPECT_EQ(DeviceInfo::PerformanceGrade(), Performance::Medium);
    EXPECT_TRUE(RenderSettings::Fog());
    EXPECT_EQ(QualitySettings::QualityLevelName(), "QVLow");
    EXPECT_EQ(Application::TargetFrameRate(), 60);

    // Each mission start applies the current grade again.
    DeviceInfo::UpdatePerformanceSettings();
    // Medium's values return over the outside changes, without a new detection.
    EXPECT_FALSE(RenderSettings::Fog());
    EXPECT_EQ(QualitySettings::QualityLevelName(), "QVMedium");
    EXPECT_EQ(Application::TargetFrameRate(), 30);
}

TEST_F(DeviceInfoTest, QualityLevelMissingFromTheProjectStaysSilently) {
    // Names are matched exactly, case included.
    ASSERT_TRUE(ProjectSettings::LoadFromText(R"({"qualityLevels": ["Fast", "qvhigh", "Fancy"],
                                                  "defaultQualityLevel": "Fancy"})",
                                              "test"));
    // Takes up the levels just loaded and starts at their default. "qvhigh" differs from the
    // wanted QVHigh in case only, so no level matches and Fancy stays.
    QualitySettings::Reset();
    DeviceInfo::Initialize(Performance::High);
    EXPECT_EQ(QualitySettings::QualityLevelName(), "Fancy");
    EXPECT_TRUE(RenderSettings::Fog());  // the rest still applies
    EXPECT_EQ(EnabledDetailKeyword(), kHigh);
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Text();
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.Text();
}

TEST_F(DeviceInfoTest, ShaderQualityKeepsAtMostOneKeyword) {
    GraphicsDetailsUtl::SetShaderQuality(Quality::Low);
    EXPECT_EQ(EnabledDetailKeyword(), kLow);
    GraphicsDetailsUtl::SetShaderQuality(Quality::High);
    EXPECT_EQ(EnabledDetailKeyword(), kHigh);
    log.Clear();
    // The High keyword from the call before must go as well: 3 selects no keyword and leaves none
    // enabled.
    GraphicsDetailsUtl::SetShaderQuality(static_cast<Quality>(3));
    EXPECT_EQ(EnabledDetailKeyword(), "");
    EXPECT_TRUE(log.Entries().empty()) << log.Text();  // disabling is silent

    struct Case {
        DeviceProfile device;
        const char* logged;
        const char* keyword;
    };
    const Case cases[] = {
        {Device(4, "NVIDIA Corporation", "NVIDIA Tegra 3"), "IsTegra3 : True", kHigh},
        {Device(4, "Qualcomm", "Adreno 320"), "IsTegra3 : False", kLow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        DeviceProfile::SetCurrent(c.device);
        log.Clear();
        // Logs the detection result and then the keyword it chose. Shader detail is set to high or
        // low here without going through a grade, so the stored one stays Auto.
        GraphicsDetailsUtl::AutoSetupShaderQuality();
        ASSERT_EQ(log.Entries().size(), 2u) << log.Text();
        EXPECT_EQ(log.Entries()[0].text, c.logged);
        EXPECT_EQ(log.Entries()[1].text, std::string("EnableShaderKeyword: ") + c.keyword);
        EXPECT_EQ(EnabledDetailKeyword(), c.keyword);
        EXPECT_EQ(DeviceInfo::PerformanceGrade(), Performance::Auto);  // the grade is not touched
    }
}

}  // namespace
}  // namespace game

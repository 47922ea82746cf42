/*
 * Checks a component that logs the game's build data and the device's properties when it wakes,
 * once per run. The fixture fakes a device and clears the static printed flag, then Make builds an
 * object that wakes with its data in place, and the tests read the captured log. Further tests
 * cover how the instance is found in the scene and how impossible dates are reported. Flag and
 * device profile are global, so the fixture puts both back afterwards.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/foundation/BuildInfo.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

// An id too long to turn up by chance, so finding it in the log means that the profile's unique id
// was printed.
constexpr const char* kDeviceId = "e81f4c6a09b347d2a5c83e1f60d29b74";

// std::getline drops the line ends and gives no extra entry for a final newline, while an empty
// line in the middle stays as an empty string.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class BuildInfoTest : public test::EngineTest {
protected:
    BuildInfoTest() {
        // The flag is static and outlives a component; left true by an earlier test, it would keep
        // Awake from printing here.
        BuildInfo::infoPrinted = false;
        DeviceProfile device;
        device.modelName = "KP-H400";
        device.operatingSystem = "Android OS 4.1.2 / API-16";
        device.graphicsDeviceName = "Adreno 320";
        device.graphicsDeviceVendor = "Qualcomm";
        device.graphicsDeviceVersion = "OpenGL ES 3.0";
        device.processorCount = 4;
        device.systemMemoryMB = 1862;
        device.graphicsMemoryMB = 256;
        device.uniqueDeviceId = kDeviceId;
        device.supportsShadows = false;
        DeviceProfile::SetCurrent(device);
    }
    ~BuildInfoTest() override {
        BuildInfo::infoPrinted = false;
        DeviceProfile::SetCurrent(DeviceProfile{});
    }

    // A root object "BuildInfo" whose component has its data before it wakes, as from a scene file.
    static BuildInfo& Make(const char* name = "BuildInfo") {
        SceneObject& object = SceneObject::Create(name);
        // On an active object the component would wake at once, before versionInfo and dateInfo
        // are filled in. Awake therefore waits for SetActive(true) below.
        object.SetActive(false);
        BuildInfo& info = object.AddComponent<BuildInfo>();
        info.versionInfo = {1, 2, 3, 4, 57};
        info.dateInfo = {2024, 3, 10, 12, 5, 9};
        object.SetActive(true);
        return info;
    }
};

TEST_F(BuildInfoTest, PrintsBuildAndSystemInformationWithoutTheDeviceId) {
    const std::string rule(70, '-');
    Make();
    ASSERT_EQ(log.Entries().size(), 2u) << log.Text();
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Info);
    EXPECT_EQ(log.Entries()[0].text, rule +
                                         "\n"
                                         "BuildInfo :\n"
                                         "   BuildInfo.Version : 1.2.3.4\n"
                                         "   BuildInfo.Code    : 57\n"
                                         "   BuildInfo.Date    : 2024-03-10 12:05:09 UTC");

    EXPECT_EQ(log.Entries()[1].level, LogLevel::Info);
    const std::vector<std::string> lines = Lines(log.Entries()[1].text);
    // Unknown and True stand on lines for which the fixture supplies no value; supportsShadows is
    // False because the fixture turned it off.
    const std::vector<std::string> expected = {
        "SystemInfo :",
        "   SystemInfo.operatingSystem        : Android OS 4.1.2 / API-16",
        "   SystemInfo.processorType          : Unknown",
        "   SystemInfo.processorCount         : 4",
        "   SystemInfo.systemMemorySize       : 1862",
        "   SystemInfo.graphicsMemorySize     : 256",
        "   SystemInfo.graphicsDeviceName     : Adreno 320",
        "   SystemInfo.graphicsDeviceVendor   : Qualcomm",
        "   SystemInfo.graphicsDeviceID       : Unknown",
        "   SystemInfo.graphicsDeviceVendorID : Unknown",
        "   SystemInfo.graphicsDeviceVersion  : OpenGL ES 3.0",
        "   SystemInfo.graphicsShaderLevel    : Unknown",
        "   SystemInfo.graphicsPixelFillrate  : Unknown",
        "   SystemInfo.supportsShadows        : False",
        "   SystemInfo.supportsRenderTextures : True",
        "   SystemInfo.supportsImageEffects   : True",
        "   SystemInfo.deviceName             : Unknown",
        "   SystemInfo.deviceModel            : KP-H400",
        rule,
    };
    EXPECT_EQ(lines, expected);
    // The heading has no value and the last line is the rule, so the columns are compared from
    // index 1 to the one before last.
    const size_t colon = lines[1].find(" : ");
    for (size_t i = 2; i + 1 < lines.size(); ++i) EXPECT_EQ(lines[i].find(" : "), colon) << lines[i];

    EXPECT_FALSE(log.Contains(kDeviceId)) << log.Text();
    EXPECT_FALSE(log.Contains("deviceUniqueIdentifier")) << log.Text();
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(BuildInfoTest, OnlyTheFirstComponentOfARunPrints) {
    BuildInfo& first = Make();
    // The second component wakes when infoPrinted is already true, so both headings are counted
    // once.
    Make("BuildInfoCopy");
    EXPECT_TRUE(BuildInfo::infoPrinted);
    EXPECT_EQ(log.Count(LogLevel::Info, "BuildInfo :"), 1) << log.Text();
    EXPECT_EQ(log.Count(LogLevel::Info, "SystemInfo :"), 1) << log.Text();
    EXPECT_EQ(BuildInfo::Instance(), &first);
    EXPECT_EQ(BuildInfo::Instance()->Version().Code, 57);
    EXPECT_EQ(BuildInfo::Instance()->Date().Year, 2024);
}

TEST_F(BuildInfoTest, InstanceIsTheRootObjectsComponent) {
    EXPECT_EQ(BuildInfo::Instance(), nullptr);
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& nested = SceneObject::Create("BuildInfo");
    nested.GetTransform().SetParent(&root.GetTransform());
    // Name and component are both right here; being a child is all that rules this object out.
    nested.AddComponent<BuildInfo>();
    EXPECT_EQ(BuildInfo::Instance(), nullptr);  // not a root object
    SceneObject::Create("BuildInfo");
    EXPECT_EQ(BuildInfo::Instance(), nullptr);  // a root object without the component
}

TEST_F(BuildInfoTest, AnImpossibleDateIsReportedAndShownAsItsNumbers) {
    struct Case {
        BuildInfo::DateInfo date;
        const char* shown;
    };
    // 2023 is no leap year, so it has no 29 February, and hours end at 23, so 24 is refused even
    // with zero minutes and seconds. The text still shows the given numbers, without rolling over
    // to the next day.
    const Case cases[] = {
        {{}, "0000-00-00 00:00:00 UTC"},               // never set
        {{2023, 2, 29, 10, 0, 0}, "2023-02-29 10:00:00 UTC"},
        {{2024, 1, 1, 24, 0, 0}, "2024-01-01 24:00:00 UTC"},
    };
    BuildInfo::infoPrinted = true;  // keep Awake quiet
    BuildInfo& info = Make();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        log.Clear();
        info.dateInfo = c.date;
        const std::vector<std::string> lines = Lines(info.FormatBuildInfo());
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[3], std::string("   BuildInfo.Date    : ") + c.shown);
        EXPECT_EQ(log.Count(LogLevel::Error, "BuildInfo::FormatBuildInfo() ... dateInfo"), 1) << log.Text();
        EXPECT_TRUE(log.Contains("'BuildInfo'")) << log.Text();
    }
    log.Clear();
    // 2024 is a leap year, so 29 February is accepted, here with the last second of the day.
    info.dateInfo = {2024, 2, 29, 23, 59, 59};
    EXPECT_EQ(Lines(info.FormatBuildInfo())[3], "   BuildInfo.Date    : 2024-02-29 23:59:59 UTC");
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
}  // namespace game

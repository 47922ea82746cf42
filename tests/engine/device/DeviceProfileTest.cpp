/*
 * Checks how device profiles are loaded from JSON, by name from the data folder or directly from
 * text. Damage has two levels: a bad field is logged and keeps its built-in value, while a bad
 * name, a missing file or text that is not a JSON object gives no profile at all. A LogCapture
 * around the calls shows which messages they caused. The current profile is shared by the whole
 * process, so the test that replaces it also puts the default back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/PlatformLog.h"
#include "engine/data/DataPath.h"
#include "engine/device/DeviceProfile.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class DeviceProfileTest : public testing::Test {
protected:
    // Load looks for 'Device/<name>.json' under this root, so it has to be set before a test loads
    // by name.
    void SetUp() override { DataPath::SetRoot(KORVANTH_DATA_DIR); }
};

TEST_F(DeviceProfileTest, EveryShippedProfileLoadsWithoutComplaint) {
    std::set<std::string> shipped;
    // Lists the folder itself, so a newly added profile is checked by the loop below without a
    // change here.
    for (const auto& entry : fs::directory_iterator(fs::path(KORVANTH_DATA_DIR) / "Device")) {
        if (entry.path().extension() == ".json") shipped.insert(entry.path().stem().string());
    }
    const std::set<std::string> expected = {"Desktop",  "PhoneLow",        "PhoneMid",             "PhoneHigh",
                                            "SlidePad", "NoExpansionFile", "NotExpansionPlatform", "Offline"};
    // std::includes needs both ranges sorted, which std::set provides. Files beyond the expected
    // ones are allowed.
    EXPECT_TRUE(std::includes(shipped.begin(), shipped.end(), expected.begin(), expected.end()));

    std::set<std::string> ids;
    for (const std::string& name : shipped) {
        SCOPED_TRACE(name);
        // A new capture each time round, so an entry found here belongs to this profile alone.
        LogCapture log;
        const auto profile = DeviceProfile::Load(name);
        // Ends the test before an empty optional is dereferenced below.
        ASSERT_TRUE(profile.has_value());
        EXPECT_TRUE(log.Entries().empty()) << log.Text();
        // insert reports false in second when the id is already in the set, that is, when two
        // profiles share one.
        EXPECT_TRUE(ids.insert(profile->uniqueDeviceId).second) << "shared id " << profile->uniqueDeviceId;
    }
}

// The emulation profiles differ from the desktop in the ways their names promise.
TEST_F(DeviceProfileTest, ProfilesStandForTheirMachines) {
    // A default-constructed profile holds the built-in values.
    const DeviceProfile builtIn;
    EXPECT_EQ(DeviceProfile::Load("Desktop"), builtIn);  // file and built-in values agree
    EXPECT_TRUE(builtIn.isExpansionFilePlatform && builtIn.expansionFilePresent);

    const auto low = DeviceProfile::Load("PhoneLow");
    ASSERT_TRUE(low);
    EXPECT_EQ(low->processorCount, 1);
    EXPECT_EQ(low->graphicsDeviceName, "Adreno 200");
    // Comparing width and height as a pair also catches the two being swapped.
    EXPECT_EQ(std::pair(low->screenWidth, low->screenHeight), std::pair(800, 480));
    const auto high = DeviceProfile::Load("PhoneHigh");
    ASSERT_TRUE(high);
    EXPECT_EQ(std::pair(high->screenWidth, high->screenHeight), std::pair(1920, 1080));
    EXPECT_EQ(DeviceProfile::Load("SlidePad")->modelName, "Sony Ericsson R800i");

    const auto noFile = DeviceProfile::Load("NoExpansionFile");
    ASSERT_TRUE(noFile);
    EXPECT_TRUE(noFile->isExpansionFilePlatform);
    EXPECT_FALSE(noFile->expansionFilePresent);
    EXPECT_FALSE(DeviceProfile::Load("NotExpansionPlatform")->isExpansionFilePlatform);
    EXPECT_EQ(DeviceProfile::Load("Offline")->networkReachability, NetworkReachability::NotReachable);
}

TEST_F(DeviceProfileTest, RefusesNamesThatAreNotPlainStems) {
    // The length 8 is needed to keep the zero byte: "Desk", the zero and "top" make 4 + 1 + 3
    // characters, while a plain literal would end at "Desk" and test another name. The last entry
    // is made of harmless letters and is refused for its length of 65.
    const std::string names[] = {"",          "../Desktop",  "Device/Desktop",         "Desktop.json",
                                 "Desk top",  "/etc/passwd", std::string("Desk\0top", 8), "Dèsktop",
                                 std::string(65, 'a')};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_FALSE(DeviceProfile::Load(name).has_value());
        EXPECT_EQ(log.Count(LogLevel::Error, "is not a plain profile name"), 1) << log.Text();
    }
    LogCapture log;
    // This name is well formed, so it passes the name check and fails only at the file, with a
    // different message.
    EXPECT_FALSE(DeviceProfile::Load("NoSuchPhone").has_value());
    EXPECT_EQ(log.Count(LogLevel::Error, "'Device/NoSuchPhone.json' does not exist"), 1) << log.Text();
}

TEST_F(DeviceProfileTest, DamagedFieldsAreLoggedAndKeepBuiltInValues) {
    LogCapture log;
    // Nine keys: six with a wrong type or value, one unknown, and two good ones, screenWidth and
    // systemLanguage, which must still take effect among the damaged ones.
    const auto profile = DeviceProfile::FromText(R"({
        "modelName": 5,
        "processorCount": "four",
        "systemMemoryMB": -1,
        "screenWidth": 1024,
        "screenDpi": 0,
        "orientation": "Sideways",
        "expansionFilePresent": "yes",
        "systemLanguage": "French",
        "batteryLevel": 0.5
    })", "Device/Damaged.json");
    ASSERT_TRUE(profile.has_value());
    const DeviceProfile builtIn;
    for (const char* key : {"modelName", "processorCount", "systemMemoryMB", "screenDpi", "orientation",
                            "expansionFilePresent"}) {
        EXPECT_EQ(log.Count(LogLevel::Error, std::string("Device/Damaged.json: key '") + key + "'"), 1)
            << key << "\n" << log.Text();
    }
    // The loop above found one error for each of six keys. A total of six shows that nothing else
    // was reported as an error.
    EXPECT_EQ(log.ErrorCount(), 6) << log.Text();
    EXPECT_EQ(log.Count(LogLevel::Warning, "unknown key 'batteryLevel'"), 1) << log.Text();
    EXPECT_EQ(profile->modelName, builtIn.modelName);
    EXPECT_EQ(profile->processorCount, builtIn.processorCount);
    EXPECT_EQ(profile->orientation, builtIn.orientation);
    EXPECT_EQ(profile->screenWidth, 1024);
    EXPECT_EQ(profile->systemLanguage, "French");

    // Clears the six errors, so the log now holds only what the next two calls add.
    log.Clear();
    // Cut off after the colon, this does not parse. The "[]" after it is valid JSON but not an
    // object, and so gets a different message.
    EXPECT_FALSE(DeviceProfile::FromText("{\"modelName\": ", "Device/Cut.json").has_value());
    EXPECT_FALSE(DeviceProfile::FromText("[]", "Device/List.json").has_value());
    EXPECT_EQ(log.Count(LogLevel::Error, "Device/Cut.json: not valid JSON"), 1) << log.Text();
    EXPECT_EQ(log.Count(LogLevel::Error, "Device/List.json: a device profile must be a JSON object"), 1)
        << log.Text();
}

TEST_F(DeviceProfileTest, CurrentStartsAsDesktopAndCanBeReplaced) {
    // Holds only while no earlier test in the same process has left another profile set, which is
    // why this test ends by restoring the default.
    EXPECT_EQ(DeviceProfile::Current(), DeviceProfile{});
    DeviceProfile offline = *DeviceProfile::Load("Offline");
    DeviceProfile::SetCurrent(offline);
    EXPECT_EQ(DeviceProfile::Current().networkReachability, NetworkReachability::NotReachable);
    DeviceProfile::SetCurrent(DeviceProfile{});
}

TEST(DeviceProfileNames, EnumerationsRoundTrip) {
    for (auto o : {ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeRight, ScreenOrientation::Portrait,
                   ScreenOrientation::PortraitUpsideDown, ScreenOrientation::AutoRotation}) {
        // Parsing returns an optional, and an empty optional never equals a value, so an
        // unrecognised name fails here too.
        EXPECT_EQ(ParseScreenOrientation(ScreenOrientationName(o)), o);
    }
    for (auto r : {NetworkReachability::NotReachable, NetworkReachability::ViaCarrierDataNetwork,
                   NetworkReachability::ViaLocalAreaNetwork}) {
        EXPECT_EQ(ParseNetworkReachability(NetworkReachabilityName(r)), r);
    }
    // Letter case counts: a lower-case spelling gives no value.
    EXPECT_FALSE(ParseScreenOrientation("landscapeleft").has_value());
}

}  // namespace

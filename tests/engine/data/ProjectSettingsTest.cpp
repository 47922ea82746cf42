/*
 * Checks the project settings against the shipped data file and against JSON texts given inline.
 * The tests go through the static loaders, Load() or LoadFromText(), and then read the shared
 * Current() instance, so what one test loads would still be there for the next. The fixture
 * therefore sets the data root before a test and loads the shipped file again after it. Log
 * messages are part of the result: a LogCapture opened before the load collects them, and the
 * tests compare counts and fragments. Damaged input must make the loader return false and still
 * leave usable settings.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/PlatformLog.h"
#include "engine/data/DataPath.h"
#include "engine/data/ProjectSettings.h"

using namespace engine;

namespace {

class ProjectSettingsTest : public testing::Test {
protected:
    // Set for every test, because MissingFileFallsBackToDefaults moves the root elsewhere.
    void SetUp() override { DataPath::SetRoot(KORVANTH_DATA_DIR); }
    // Later tests and other suites expect the shipped settings.
    void TearDown() override {
        LogCapture quiet;
        ProjectSettings::Load();
    }
};

TEST_F(ProjectSettingsTest, ShippedFileLoadsCleanly) {
    LogCapture log;
    ASSERT_TRUE(ProjectSettings::Load());
    // Stricter than counting errors: a warning fails this too, so an unknown key in the shipped
    // file would show up here.
    EXPECT_TRUE(log.Entries().empty()) << log.Text();
    const ProjectSettings& settings = ProjectSettings::Current();

    EXPECT_EQ(settings.FirstScene(), "Start");
    EXPECT_EQ(settings.SceneIndex("City"), 3);

    // Indices 3, 4 and 19 to 25 are left out of the table; 3 and 4 are checked below as layers
    // without a name.
    const std::pair<const char*, int> layers[] = {
        {"Default", 0},   {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"UI", 5},
        {"Ignore Bullets", 6}, {"Ignore Player", 7},
        {"Player", 8},    {"Enemy", 9},         {"PhysicsMetal", 10},  {"PhysicsDefault", 11},
        {"Ragdoll", 12},  {"Hat", 13},          {"Floor", 14},         {"EnemyBox", 15},  {"InteractionIcon", 16},
        {"DoorAi", 17},   {"Hitzone", 18},      {"Gui", 26},           {"Water", 27},     {"GuiBack", 28},
        {"Metal", 29},    {"Radar", 30},        {"Human", 31}};
    for (const auto& [name, index] : layers) {
        // Both directions are checked, so an index that is found by name but stored under another
        // name is caught.
        EXPECT_EQ(ProjectSettings::NameToLayer(name), index) << name;
        EXPECT_EQ(settings.LayerName(index), name);
    }
    // Layers 3 and 4 have the empty string as their name, yet looking up an empty name must give
    // -1 and not the first of them. Lookup also minds case: "Player" is 8, "player" is -1.
    EXPECT_EQ(ProjectSettings::NameToLayer(""), -1);
    EXPECT_EQ(ProjectSettings::NameToLayer("player"), -1);
    EXPECT_EQ(settings.LayerName(3), "");
    EXPECT_EQ(settings.LayerName(4), "");
    // 32 is one past the last valid index, and asking for it gives an empty name.
    EXPECT_EQ(settings.LayerName(32), "");
    // The mask is 256 + 512 + 2147483648 = 2147484416. The shifts use 1u because bit 31 is beyond
    // the largest positive 32-bit int.
    EXPECT_EQ(ProjectSettings::LayerMask({"Player", "Enemy", "Human"}), (1u << 8) | (1u << 9) | (1u << 31));

    EXPECT_TRUE(settings.HasTag("Untagged"));
    EXPECT_TRUE(settings.HasTag("MainCamera"));
    EXPECT_FALSE(settings.HasTag("maincamera"));

    EXPECT_EQ(settings.QualityLevelIndex("QVMedium"), 1);
    EXPECT_EQ(settings.QualityLevelIndex("Ultra"), -1);
    // Compared through the level's name, so this line does not depend on which index QVHigh has.
    EXPECT_EQ(settings.DefaultQualityLevel(), settings.QualityLevelIndex("QVHigh"));

    // The game's time manager steps physics at 0.033 s at normal speed; the settings agree, so the
    // step stays the same after the first slow motion.
    EXPECT_FLOAT_EQ(settings.Physics().fixedTimestep, 0.033f);
    EXPECT_FLOAT_EQ(settings.Physics().gravity[1], -9.81f);

    const InputAxis* horizontal = settings.FindAxis("Horizontal");
    // ASSERT and not EXPECT: the lines below dereference the pointer, so the test must stop here
    // if the axis is missing.
    ASSERT_NE(horizontal, nullptr);
    EXPECT_EQ(horizontal->type, InputAxisType::KeyOrMouseButton);
    EXPECT_EQ(horizontal->negativeButton, "left");
    EXPECT_TRUE(horizontal->snap);
    const InputAxis* joystick = settings.FindAxis("Joy1 Axis 3");
    ASSERT_NE(joystick, nullptr);
    EXPECT_EQ(joystick->type, InputAxisType::JoystickAxis);
    // The stored axis is one less than the number in the name, 2 for "Axis 3", while the joystick
    // number is the same as in "Joy1".
    EXPECT_EQ(joystick->axis, 2);
    EXPECT_EQ(joystick->joystickNumber, 1);
    EXPECT_EQ(settings.FindAxis("Fire9"), nullptr);
}

TEST_F(ProjectSettingsTest, CollisionMatrixStaysSymmetric) {
    LogCapture log;
    // The file names the pair as Ragdoll, Player, which is 12, 8; the check below asks for 8, 12.
    // A pair that names one layer twice, as Trigger does, turns off collisions within that layer.
    ASSERT_TRUE(ProjectSettings::LoadFromText(R"({
        "layers": {"0": "Default", "8": "Player", "12": "Ragdoll", "14": "Trigger"},
        "ignoreCollisions": [["Ragdoll", "Player"], ["Trigger", "Trigger"]]
    })", "collisions.json"));
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
    ProjectSettings& settings = ProjectSettings::Current();
    EXPECT_FALSE(settings.LayersCollide(8, 12));
    EXPECT_FALSE(settings.LayersCollide(14, 14));
    EXPECT_TRUE(settings.LayersCollide(8, 14));
    EXPECT_TRUE(settings.LayersCollide(3, 3));  // unnamed layers collide too

    // Each call gives one order only, and the loop proves that the mirrored entry followed. The
    // first call uses the two ends of the range; the second undoes the file's Ragdoll and Player
    // pair in the opposite order.
    settings.SetLayersCollide(31, 0, false);
    settings.SetLayersCollide(12, 8, true);
    for (int a = 0; a < ProjectSettings::kLayerCount; ++a) {
        for (int b = 0; b < ProjectSettings::kLayerCount; ++b) {
            // ASSERT ends the test at the first uneven pair; EXPECT could report up to 32 * 32 =
            // 1024 of them.
            ASSERT_EQ(settings.LayersCollide(a, b), settings.LayersCollide(b, a)) << a << "," << b;
        }
    }
    EXPECT_FALSE(settings.LayersCollide(0, 31));
    EXPECT_TRUE(settings.LayersCollide(8, 12));

    // An index out of range answers false and logs an error. The count of 1 covers the whole test,
    // so none of the calls above may have logged the same message.
    EXPECT_FALSE(settings.LayersCollide(-1, 8));
    EXPECT_EQ(log.Count(LogLevel::Error, "outside 0..31"), 1) << log.Text();
}

// Each damaged file logs an error naming the file and the offending key and keeps the defaults.
TEST_F(ProjectSettingsTest, DamagedTextKeepsDefaults) {
    struct Case {
        const char* text;
        // Expected part of the message. Nested keys are joined with dots and array elements are
        // counted from 0. For a duplicate the later entry is blamed: with "Player" on layers 8 and
        // 9 the key is 'layers.9'.
        const char* fragment;
    };
    const Case cases[] = {
        {"{\"scenes\": [\"Start\"", "not valid JSON"},
        {"[1, 2]", "top level must be a JSON object"},
        {R"({"scenes": "Start"})", "key 'scenes'"},
        {R"({"layers": {"32": "Beyond"}})", "key 'layers.32'"},
        {R"({"layers": {"8": "Player", "9": "Player"}})", "key 'layers.9'"},
        {R"({"ignoreCollisions": [["Default", "Nowhere"]]})", "key 'ignoreCollisions[0]'"},
        {R"({"tags": [7]})", "key 'tags[0]'"},
        {R"({"inputAxes": [{"name": "H", "type": "wheel"}]})", "key 'inputAxes[0].type'"},
        {R"({"inputAxes": [{"name": "H", "dead": "small"}]})", "key 'inputAxes[0].dead'"},
        {R"({"defaultQualityLevel": "Ultra"})", "key 'defaultQualityLevel'"},
        {R"({"physics": {"fixedTimestep": "fast"}})", "key 'physics.fixedTimestep'"},
        {R"({"physics": {"fixedTimestep": -0.02}})", "key 'physics.fixedTimestep'"},
        {R"({"physics": {"gravity": [0, -9.81]}})", "key 'physics.gravity'"},
    };
    // A freshly built object is the reference, so the default values need not be repeated here.
    const ProjectSettings defaults;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LogCapture log;
        EXPECT_FALSE(ProjectSettings::LoadFromText(c.text, "Broken.json"));
        // Exactly one error in total, and the next two counts must find the file name and the key,
        // so both have to be in that same message.
        EXPECT_EQ(log.ErrorCount(), 1) << log.Text();
        EXPECT_EQ(log.Count(LogLevel::Error, "Broken.json: "), 1) << log.Text();
        EXPECT_EQ(log.Count(LogLevel::Error, c.fragment), 1) << log.Text();
        const ProjectSettings& settings = ProjectSettings::Current();
        EXPECT_EQ(settings.Physics(), defaults.Physics());
        EXPECT_EQ(settings.Scenes(), defaults.Scenes());
        EXPECT_EQ(settings.QualityLevels(), defaults.QualityLevels());
        EXPECT_EQ(settings.DefaultQualityLevel(), defaults.DefaultQualityLevel());
        EXPECT_TRUE(settings.HasTag("Untagged"));
        EXPECT_TRUE(settings.LayersCollide(0, 0));
    }
}

// A damaged value costs only itself. The empty scene name is dropped while its neighbours stay,
// and fixedTimestep applies although maximumDeltaTime beside it is rejected. The load still
// returns false. An unknown key is only a warning.
TEST_F(ProjectSettingsTest, ValidKeysApplyBesideDamagedOnes) {
    LogCapture log;
    EXPECT_FALSE(ProjectSettings::LoadFromText(R"({
        "scenes": ["Menu", "", "Level1"],
        "tags": ["Enemy"],
        "physics": {"fixedTimestep": 0.01, "maximumDeltaTime": "long"},
        "colour": "red"
    })", "Partial.json"));
    EXPECT_EQ(log.Count(LogLevel::Error, "key 'scenes[1]'"), 1) << log.Text();
    EXPECT_EQ(log.Count(LogLevel::Error, "key 'physics.maximumDeltaTime'"), 1) << log.Text();
    EXPECT_EQ(log.Count(LogLevel::Warning, "unknown key 'colour'"), 1) << log.Text();
    const ProjectSettings& settings = ProjectSettings::Current();
    EXPECT_EQ(settings.Scenes(), (std::vector<std::string>{"Menu", "Level1"}));
    // The text lists only "Enemy"; "Untagged" is present anyway and comes first.
    EXPECT_EQ(settings.Tags(), (std::vector<std::string>{"Untagged", "Enemy"}));
    EXPECT_FLOAT_EQ(settings.Physics().fixedTimestep, 0.01f);
    EXPECT_FLOAT_EQ(settings.Physics().maximumDeltaTime, PhysicsSettings{}.maximumDeltaTime);
}

TEST_F(ProjectSettingsTest, MissingFileFallsBackToDefaults) {
    {
        // The inner block ends this capture before the next one opens, which keeps anything
        // SetRoot() logs apart from the messages checked below.
        LogCapture quiet;
        DataPath::SetRoot(std::filesystem::temp_directory_path() / "korvanth-no-such-data-folder");
    }
    LogCapture log;
    EXPECT_FALSE(ProjectSettings::Load());
    EXPECT_TRUE(log.Contains("'ProjectSettings.json' does not exist under")) << log.Text();
    EXPECT_TRUE(ProjectSettings::Current().Scenes().empty());
    // Shows that the defaults are in use: "Water" is layer 4 there but 27 in the shipped file.
    EXPECT_EQ(ProjectSettings::NameToLayer("Water"), 4);
    // Must come before TearDown(), whose Load() would otherwise look in the missing folder and
    // leave the defaults for later tests.
    DataPath::SetRoot(KORVANTH_DATA_DIR);
}

}  // namespace

// The command line: values in words, conflicts refused before anything runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/Options.h"

namespace {

// A refusal whose code and words are the command-line library's own (a missing value).
constexpr int kLibraryRefusal = -2;

struct Case {
    std::vector<std::string> args;
    int exitCode;          // -1: the run goes on
    std::string message;   // a part of the message; empty: none expected
};

TEST(Options, RefusalsSayWhatIsWrongInWords) {
    // Each row gives the arguments, the exact exit code and a part of the message. Numbers that
    // are too large are refused, not clamped: 99999999999 does not fit a 32-bit int, and 1e400
    // lies beyond the range of a double. The nan row matters because every ordered comparison with
    // nan is false, so a plain `<= 0` test would let it through.
    const Case cases[] = {
        {{"--frames", "abc"}, 105, "--frames: 'abc' is not a whole number (0 or more)"},
        {{"--frames", "-3"}, 105, "--frames: '-3' is not a whole number"},
        {{"--frames", "2.5"}, 105, "--frames: '2.5' is not a whole number"},
        {{"--frames", "99999999999"}, 105, "--frames: '99999999999' is not a whole number"},
        {{"--frames", "10", "--fixed-step", "0"}, 105, "--fixed-step must be greater than 0 (seconds), not 0"},
        {{"--frames", "10", "--fixed-step", "-0.5"}, 105, "--fixed-step must be greater than 0"},
        {{"--frames", "10", "--fixed-step", "fast"}, 105, "--fixed-step: 'fast' is not a number"},
        {{"--frames", "10", "--fixed-step", "1e400"}, 105, "--fixed-step: '1e400' is not a number"},
        {{"--frames", "10", "--fixed-step", "nan"}, 105, "--fixed-step: 'nan' is not a number"},
        {{"--fixed-step", "0.02"}, 105, "--fixed-step needs --frames"},
        {{"--headless", "--frames", "5", "--screenshot", "x.png"}, 105, "--screenshot needs a window"},
        {{"--device", ""}, 105, "--device: the profile name is empty"},
        {{"--data", "/no/such/folder"}, 105, "--data: '/no/such/folder' is not a folder"},
        {{"--no-such-option"}, 109, "--no-such-option"},
        {{"--scene", ""}, 105, "--scene: the scene name is empty"},
        {{"--scene", "../Start"}, 105, "--scene: '../Start' is not a plain scene name"},
        {{"--scene", "Levels/underpass"}, 105, "is not a plain scene name"},
        {{"--scene", ".."}, 105, "is not a plain scene name"},
        {{"--scene"}, 105, "--scene: 1 required NAME missing (the option needs a value)"},
        {{"--frames"}, 105, "(the option needs a value)"},
        {{"--headless", "--frames"}, 105, "(the option needs a value)"},
        {{"--help"}, 0, "--screenshot"},
        {{"--headless", "--frames", "60"}, -1, ""},
        {{"--headless", "--scene", "underpass"}, -1, ""},
        {{"--frames", "3", "--fixed-step", "0.05", "--screenshot", "shot.png", "--frame-times"}, -1, ""},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& a : c.args) line += a + " ";
        // Adds the row's arguments to any failure message, since all rows share the same
        // assertions.
        SCOPED_TRACE(line);
        const app::ParsedOptions parsed = app::ParseOptions(c.args);
        if (c.exitCode == kLibraryRefusal) {
            EXPECT_GT(parsed.exitCode, 0);
            EXPECT_FALSE(parsed.message.empty());
            continue;
        }
        EXPECT_EQ(parsed.exitCode, c.exitCode);
        // Rows with an empty message check the exit code alone.
        if (!c.message.empty()) {
            EXPECT_NE(parsed.message.find(c.message), std::string::npos) << parsed.message;
        }
    }
}

TEST(Options, ValuesAreRead) {
    const app::ParsedOptions parsed =
        app::ParseOptions({"--headless", "--frames", "300", "--fixed-step", "0.05", "--device", "LowEnd", "--scene", "underpass"});
    // An assertion that ends the test: after a refusal the option values below would say nothing
    // useful.
    ASSERT_EQ(parsed.exitCode, -1) << parsed.message;
    EXPECT_TRUE(parsed.options.headless);
    EXPECT_EQ(parsed.options.frames, 300);
    // Compares with a small tolerance, as 0.05 has no exact binary form.
    EXPECT_FLOAT_EQ(parsed.options.fixedStep, 0.05f);
    EXPECT_EQ(parsed.options.device, "LowEnd");
    EXPECT_EQ(parsed.options.scene, "underpass");
}

// Builds a small data folder with one file for each situation, then asks CheckScene about each
// name. The folder's contents and the expected "there:" lists belong together: a new level file
// here changes the lists in the table below.
TEST(Options, ASceneIsCheckedAgainstTheDataFolderBeforeTheRun) {
    const std::filesystem::path root = std::filesystem::path(testing::TempDir()) / "korvanth-scene-check";
    // Clears what an interrupted run may have left, since stray files could turn up in the
    // expected lists.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Scenes" / "Old.json");  // a folder, not a scene
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before CheckScene runs.
    for (const char* name : {"Start", "DemoMenu"}) std::ofstream(root / "Scenes" / (std::string(name) + ".json")) << "{}";
    // Has an object but no mission, behind a leading comment line like the one in the level file.
    std::ofstream(root / "Scenes" / "City.json") << "// the city\n{\"objects\": [{\"name\": \"Map\"}]}";
    // A level: a mission somewhere in its tree, after the comment lines scenes begin with.
    std::ofstream(root / "Scenes" / "underpass.json")
        << "// a level\n{\"objects\": [{\"name\": \"Level\", \"children\": [{\"name\": \"Mission\", "
           "\"components\": [{\"type\": \"Mission\"}]}]}]}";
    // Has a component of another type, which shows that having components is not enough to make a
    // scene a level.
    std::ofstream(root / "Scenes" / "Gui_16_9.json") << "{\"objects\": [{\"name\": \"Hud\", \"components\": [{\"type\": \"GuiHUD\"}]}]}";
    // Cut off in the middle of the JSON. It is expected to pass the check and to appear among the
    // scenes on offer.
    std::ofstream(root / "Scenes" / "Broken.json") << "{\"objects\": [";
    std::ofstream(root / "Scenes" / "Smoke.json") << "{\"objects\": [{\"name\": \"Smoke\"}]}";
    std::ofstream(root / "Scenes" / "notes.txt") << "not a scene";

    struct SceneCase {
        std::string scene;
        int exitCode;
        std::string message;
    };
    // The expected lists are sorted with capitals before small letters and leave out Start, the
    // scenes without a mission, the folder Old.json and the text file. The 'Underpass' row asks
    // for an exact match of case, which a bare file lookup would not give on a file system that
    // ignores case.
    const SceneCase cases[] = {
        {"underpass", -1, ""},
        {"DemoMenu", -1, ""},
        {"City", 105, "--scene: 'City' is not a level (no mission in it); --scene takes a level or DemoMenu (there: Broken, DemoMenu, underpass)"},
        {"Gui_16_9", 105, "'Gui_16_9' is not a level"},
        {"Smoke", 105, "'Smoke' is not a level"},
        {"Broken", -1, ""},  // the loader says what is wrong with a damaged level
        {"Underpass", 105, "--scene: no scene 'Underpass' in " + (root / "Scenes").string() + " (there: Broken, DemoMenu, underpass)"},
        {"Old", 105, "no scene 'Old'"},
        {"notes", 105, "no scene 'notes'"},
        {"Start", 105, "--scene: 'Start' is the first scene, which every run boots; leave --scene out"},
    };
    for (const SceneCase& c : cases) {
        SCOPED_TRACE(c.scene);
        const app::ParsedOptions checked = app::CheckScene(c.scene, root, "Start");
        EXPECT_EQ(checked.exitCode, c.exitCode);
        // Searching for an empty text succeeds at position 0, so rows without a message pass here
        // whatever the message is.
        EXPECT_NE(checked.message.find(c.message), std::string::npos) << checked.message;
    }
    // A data folder that does not exist is refused like an unknown scene, with words in place of
    // the list.
    const app::ParsedOptions none = app::CheckScene("underpass", root / "missing", "Start");
    EXPECT_EQ(none.exitCode, 105);
    EXPECT_NE(none.message.find("(it holds none)"), std::string::npos) << none.message;
    // Reached even when checks above have failed, because the EXPECT macros do not end the test.
    std::filesystem::remove_all(root);
}

}  // namespace

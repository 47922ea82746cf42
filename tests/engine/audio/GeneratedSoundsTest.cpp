// The shipped sound effects: every name the game's content refers to loads as a short mono clip,
// and the looping ones meet at their ends without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/data/DataPath.h"
#include "engine/data/Resources.h"

namespace {

using engine::AudioClip;

// Numbering starts at 1 and includes count, without padding: stem "Sounds/Zombies/Groan" with
// count 4 appends Groan1 to Groan4. Names already in out stay, so calls can be chained on one
// list.
void AddNumbered(std::vector<std::string>& out, const std::string& stem, int count) {
    for (int i = 1; i <= count; ++i) out.push_back(stem + std::to_string(i));
}

// Builds the list that two tests read in opposite directions: each name here must load, and each
// file on disk must be named here. Adding, renaming or removing a sound file therefore needs a
// matching edit. Names are written as paths below the Resources folder, with forward slashes and
// no extension.
std::vector<std::string> ExpectedSounds() {
    std::vector<std::string> names;
    const std::string z = "Sounds/Zombies/";
    AddNumbered(names, z + "Groan", 4);
    AddNumbered(names, z + "Shout", 3);
    AddNumbered(names, z + "Attack", 3);
    AddNumbered(names, z + "Injury", 3);
    AddNumbered(names, z + "InjuryCrit", 2);
    AddNumbered(names, z + "Death", 3);
    AddNumbered(names, z + "DeathAlien", 1);
    AddNumbered(names, z + "Step", 4);
    AddNumbered(names, z + "Crawl", 1);
    AddNumbered(names, z + "Vomit", 1);
    AddNumbered(names, z + "BodyFall", 1);
    const std::string p = "Sounds/Player/";
    AddNumbered(names, p + "Hurt", 3);
    AddNumbered(names, p + "Death", 1);
    AddNumbered(names, p + "Step", 4);
    for (const char* n : {"HeartBeat", "PickupAmmo", "PickupMoney"}) names.push_back(p + n);
    const std::string w = "Sounds/Weapons/";
    for (const char* n : {"Colt1911", "Uzi", "M4", "Striker", "KSG", "Remington870", "RemingtonTactics",
                          "Minigun", "WaltherP99", "Scorpion", "P90", "Bren", "AK47", "LeeEnfield303",
                          "Lupara", "Winchester", "Lewis", "AlienGun"}) {
        // Each gun yields a pair, for example Sounds/Weapons/Uzi_Shot and
        // Sounds/Weapons/Uzi_Reload, so the 18 guns add 36 names.
        names.push_back(w + n + "_Shot");
        names.push_back(w + n + "_Reload");
    }
    // These two have a running loop in place of a single shot.
    for (const char* n : {"Chainsaw", "Propeller"}) {
        names.push_back(w + n + "_Loop");
        names.push_back(w + n + "_Reload");
    }
    for (const char* n : {"Empty", "Minigun_SpinUp", "Minigun_SpinDown", "MeleeSwing", "MeleeHit"})
        names.push_back(w + n);
    for (const char* n :
         {"Default", "Body", "Ceramic", "Concrete", "Fabric", "Glass", "Metal", "Paper", "Water", "Wood"}) {
        // The explicit std::string is needed because two character pointers can't be joined with
        // +. Ten surfaces with two variants each give 20 names, such as Glass1 and Glass2.
        AddNumbered(names, std::string("Sounds/Impacts/") + n, 2);
    }
    // The Sounds/Music/ prefix also matters to the length check, which allows 12 seconds for names
    // that start with it and 1.5 for the others.
    for (const char* n : {"Underpass", "MissionSuccess", "MissionFailed", "City"})
        names.push_back(std::string("Sounds/Music/") + n);
    // The city dialogs' interface sounds.
    for (const char* n : {"NumberLoop", "ShowItem", "ResultStar", "ZoomIn", "ZoomOut", "Reward", "Promoted"})
        names.push_back(std::string("Sounds/Gui/") + n);
    // The buy stations' notices.
    for (const char* n : {"IngameBuyOpen", "IngameBuyDone"}) names.push_back(std::string("Sounds/Gui/") + n);
    // The casino's slot machine.
    for (const char* n : {"SlotWin", "SlotLose"}) names.push_back(std::string("Sounds/City/") + n);
    // The thrown gadgets' blasts, the fuse and the bait's call.
    for (const char* n : {"GrenadeBlast", "GrenadeSmallBlast", "GrenadeFuse", "BaitCall"})
        names.push_back(std::string("Sounds/Items/") + n);
    // The placed cutters' motors.
    for (const char* n : {"CutterSpinUp", "CutterSpinDown", "CutterLaserHum", "CutterBladesWhir"})
        names.push_back(std::string("Sounds/Items/") + n);
    // The sentry gun's report and its neck's servo.
    for (const char* n : {"TurretFire", "TurretAimStart", "TurretAimLoop", "TurretAimStop"})
        names.push_back(std::string("Sounds/Items/") + n);
    // The placed mine's and mini mortar's.
    for (const char* n : {"MinePing", "MineCountDown", "MineBlast", "MortarPing", "MortarDeploy", "MortarFold", "MortarFire"})
        names.push_back(std::string("Sounds/Items/") + n);
    // The level props'.
    AddNumbered(names, "Sounds/Level/PlankSplit", 2);
    AddNumbered(names, "Sounds/Level/Sparks", 2);
    for (const char* n : {"GateSwing", "PadlockShut", "PadlockOpen"}) names.push_back(std::string("Sounds/Level/") + n);
    return names;
}

class GeneratedSoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The root has to be set before the test body loads by relative name. Resources is cleared
        // here and again in TearDown.
        engine::DataPath::SetRoot(KORVANTH_DATA_DIR);
        engine::Resources::Clear();
    }
    void TearDown() override { engine::Resources::Clear(); }
};

TEST_F(GeneratedSoundsTest, EveryNamedSoundLoadsAsAShortMonoClip) {
    for (const std::string& name : ExpectedSounds()) {
        SCOPED_TRACE(name);
        auto clip = engine::Resources::Load<AudioClip>(name);
        // The lines below dereference the clip, so a missing one has to end the test here. Names
        // later in the list then go unchecked in that run; the trace tells which one stopped it.
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Channels(), 1);
        EXPECT_EQ(clip->Frequency(), 22050);
        EXPECT_GE(clip->Length(), 0.1f);
        EXPECT_LE(clip->Length(), name.starts_with("Sounds/Music/") ? 12.f : 1.5f) << "music loops, effects are short";
        // The peak is the largest absolute sample, so negative swings count as much as positive
        // ones. A clip without samples keeps 0 and fails the lower bound, and one that touches
        // exactly 1 fails the upper.
        float peak = 0.f;
        for (float s : clip->Data()) peak = std::max(peak, std::fabs(s));
        EXPECT_GT(peak, 0.3f) << "nearly silent";
        EXPECT_LT(peak, 1.f) << "clipped";
    }
}

TEST_F(GeneratedSoundsTest, NoSoundShipsThatNothingNames) {
    const std::vector<std::string> expected = ExpectedSounds();
    const std::filesystem::path root = std::filesystem::path(KORVANTH_DATA_DIR) / "Resources";
    // The iterator descends into subfolders and yields the folders too, hence the regular-file
    // check. If the Sounds folder doesn't exist, its constructor throws and the test fails.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "Sounds")) {
        if (!entry.is_regular_file()) continue;
        // Turns a file path back into the form used by ExpectedSounds: the root is cut off, the
        // last extension dropped and separators become forward slashes. Only one extension goes,
        // so Step1.a.b would be looked up as Step1.a.
        std::string name = std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
        EXPECT_NE(std::find(expected.begin(), expected.end(), name), expected.end()) << name;
    }
}

// A loop jumps from its last sample to its first; that step must be no larger than the steps inside
// the clip, or every repeat clicks.
TEST_F(GeneratedSoundsTest, LoopsMeetAtTheirEndsWithoutAClick) {
    // This list is kept apart from ExpectedSounds, so a new loop has to be named in both.
    for (const char* name : {"Sounds/Weapons/Chainsaw_Loop", "Sounds/Weapons/Propeller_Loop", "Sounds/Player/HeartBeat",
                             "Sounds/Music/Underpass", "Sounds/Items/TurretAimLoop"}) {
        SCOPED_TRACE(name);
        auto clip = engine::Resources::Load<AudioClip>(name);
        ASSERT_NE(clip, nullptr);
        const std::span<const float> d = clip->Data();
        // Calling front or back on an empty span is undefined, so the size is checked first.
        ASSERT_GT(d.size(), 2u);
        float largestStep = 0.f;
        // Starts at 1 because each step looks back one sample. Samples 0, 0.3, 0.5 have a largest
        // step of 0.3 but a jump of 0.5 from end to start, which fails; 0, 0.3, 0.1 jumps only 0.1
        // and passes.
        for (size_t i = 1; i < d.size(); ++i) largestStep = std::max(largestStep, std::fabs(d[i] - d[i - 1]));
        EXPECT_LE(std::fabs(d.front() - d.back()), largestStep);
    }
}

}  // namespace

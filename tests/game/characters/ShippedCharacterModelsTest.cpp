// The committed character models under data/Resources/Models: each is a well-formed binary glTF, and
// every clip, bone and anchor name the characters' code asks for exists on the model that needs it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "GlbFile.h"
#include "game/ai/E_AgentType.h"
#include "game/combat/E_WeaponID.h"

namespace game {
namespace {

using test::Glb;
using test::LoadGlb;

// The data folder comes in as a macro set by the build, so the tests find the models whatever
// directory they are run from.
const std::filesystem::path kModels = std::filesystem::path(KORVANTH_DATA_DIR) / "Resources" / "Models";

// The floats of a float accessor (bounds already checked by ExpectWellFormed).
std::vector<float> Floats(const Glb& glb, size_t accessorIndex) {
    const nlohmann::json& accessor = glb.doc["accessors"][accessorIndex];
    const nlohmann::json& view = glb.doc["bufferViews"][accessor["bufferView"].get<size_t>()];
    // Holds only the shapes read here; at() throws for any other type, which fails the test
    // instead of reading a wrong number of floats.
    const std::map<std::string, size_t> width = {{"SCALAR", 1}, {"VEC3", 3}, {"VEC4", 4}, {"MAT4", 16}};
    std::vector<float> values(accessor["count"].get<size_t>() * width.at(accessor["type"]));
    // The view's offset counts from the start of the binary part and the accessor's from the start
    // of its view, so they add up: 400 and 48 give byte 448. The values are expected to lie
    // tightly packed.
    const size_t offset = view.value("byteOffset", 0u) + accessor.value("byteOffset", 0u);
    // If the range does not fit into the binary, nothing is copied and the caller gets the right
    // number of zeros.
    if (offset + values.size() * sizeof(float) <= glb.binary.size())
        std::memcpy(values.data(), glb.binary.data() + offset, values.size() * sizeof(float));
    return values;
}

// Node name -> "parent/.../name" below the scene roots (the roots themselves left out, as a model's
// root becomes the object that paths are resolved from).
std::map<std::string, std::string> NodePaths(const nlohmann::json& doc) {
    // Keyed by the bare name, so names are expected to be unique within a model; of two equal ones
    // the later visited would stay.
    std::map<std::string, std::string> paths;
    const nlohmann::json& nodes = doc["nodes"];
    // The walk calls itself for each child, which is why it has a std::function type: a lambda
    // held in an auto variable could not refer to itself here.
    std::function<void(size_t, const std::string&)> walk = [&](size_t index, const std::string& prefix) {
        // Read without a default, so every node below a root needs a name.
        const std::string name = nodes[index]["name"];
        const std::string path = prefix.empty() ? name : prefix + "/" + name;
        paths[name] = path;
        for (size_t child : nodes[index].value("children", std::vector<size_t>{})) walk(child, path);
    };
    // Only the first scene is walked. Starting at the roots' children with an empty prefix makes
    // the hips plain "pelvis" and a foot "pelvis/Rthigh/Rcalf/Rfoot".
    for (size_t root : doc["scenes"][0]["nodes"])
        for (size_t child : nodes[root].value("children", std::vector<size_t>{})) walk(child, "");
    return paths;
}

// A model without animations gives an empty set, and a clip without a name is entered as an empty
// string, so a missing name shows up in the callers' checks as a lacking clip.
std::set<std::string> ClipNames(const nlohmann::json& doc) {
    std::set<std::string> names;
    for (const nlohmann::json& a : doc.value("animations", nlohmann::json::array()))
        names.insert(a.value("name", ""));
    return names;
}

// Joints are stored as node indices, so the names come from the node list. The joints of all skins
// go into one set.
std::set<std::string> JointNames(const nlohmann::json& doc) {
    std::set<std::string> names;
    for (const nlohmann::json& skin : doc.value("skins", nlohmann::json::array()))
        for (size_t joint : skin["joints"]) names.insert(doc["nodes"][joint].value("name", ""));
    return names;
}

// The structural rules of glTF that a loader relies on: accessors inside their views, views inside
// the buffer, samplers with as many outputs as inputs, channels naming real nodes and samplers.
void ExpectWellFormed(const Glb& glb, const std::string& file) {
    // An ASSERT leaves only this function, not the test that called it. Callers therefore look at
    // glb.error again before they read on.
    ASSERT_TRUE(glb.error.empty()) << file << ": " << glb.error;
    const nlohmann::json& doc = glb.doc;
    EXPECT_EQ(doc["asset"]["version"], "2.0") << file;
    ASSERT_EQ(doc["buffers"].size(), 1u) << file;
    // The views below are measured against binaryLength, so the length the document declares has
    // to agree with it.
    EXPECT_EQ(doc["buffers"][0]["byteLength"].get<size_t>(), glb.binaryLength) << file;
    // Numbers per element for each accessor type. A type not listed makes at() throw, and the test
    // fails.
    const std::map<std::string, size_t> width = {
        {"SCALAR", 1}, {"VEC2", 2}, {"VEC3", 3}, {"VEC4", 4}, {"MAT4", 16}};
    // The glTF codes for unsigned byte, unsigned short, unsigned int and float with their sizes in
    // bytes. The signed kinds are not listed, so a model that used them would fail here.
    const std::map<int, size_t> componentSize = {{5121, 1}, {5123, 2}, {5125, 4}, {5126, 4}};
    for (const nlohmann::json& view : doc["bufferViews"])
        EXPECT_LE(view.value("byteOffset", 0u) + view["byteLength"].get<size_t>(), glb.binaryLength) << file;
    for (const nlohmann::json& accessor : doc["accessors"]) {
        const nlohmann::json& view = doc["bufferViews"][accessor["bufferView"].get<size_t>()];
        // For example, 24 VEC3 floats take 24 × 3 × 4 = 288 bytes, counted as tightly packed.
        const size_t bytes = accessor["count"].get<size_t>() * width.at(accessor["type"]) *
                             componentSize.at(accessor["componentType"]);
        // The accessor is held to its view and each view to the buffer above, so together they
        // keep every accessor inside the binary.
        EXPECT_LE(accessor.value("byteOffset", 0u) + bytes, view["byteLength"].get<size_t>()) << file;
    }
    const size_t nodeCount = doc["nodes"].size();
    for (const nlohmann::json& animation : doc.value("animations", nlohmann::json::array())) {
        const std::string clip = animation.value("name", "");
        const nlohmann::json& samplers = animation["samplers"];
        for (const nlohmann::json& sampler : samplers) {
            const nlohmann::json& input = doc["accessors"][sampler["input"].get<size_t>()];
            const nlohmann::json& output = doc["accessors"][sampler["output"].get<size_t>()];
            // One output per key time fits linear and step interpolation. Cubic splines store
            // three outputs per key, so a clip using them would not pass.
            EXPECT_EQ(input["count"], output["count"]) << file << " clip " << clip;
            // glTF asks for min and max on the key times; they give a clip's time range without
            // reading its keys.
            EXPECT_TRUE(input.contains("min") && input.contains("max")) << file << " clip " << clip;
        }
        for (const nlohmann::json& channel : animation["channels"]) {
            // Indices start at 0, so the last valid one is size minus one and the comparison is
            // strict.
            EXPECT_LT(channel["sampler"].get<size_t>(), samplers.size()) << file << " clip " << clip;
            EXPECT_LT(channel["target"]["node"].get<size_t>(), nodeCount) << file << " clip " << clip;
        }
        // glTF leaves the content of extras to the application; here it carries the wrap mode and
        // the events of a clip.
        const nlohmann::json extras = animation.value("extras", nlohmann::json::object());
        EXPECT_TRUE(extras.contains("wrapMode")) << file << " clip " << clip;
        if (extras.value("wrapMode", "") == "Loop") {
            // Stops here when the events are missing, as the two checks below read the last of
            // them.
            ASSERT_TRUE(extras.contains("events")) << file << " clip " << clip << " has no loop event";
            // Only the last event is examined, so a looping clip may have others before the one
            // that marks its loop.
            EXPECT_EQ(extras["events"].back()["function"], "HandleAnimationEvent")
                << file << " clip " << clip;
            EXPECT_EQ(extras["events"].back()["param"], 0) << file << " clip " << clip;
        }
    }
}

// "Walk" + 1..4 -> Walk1, Walk2, Walk3, Walk4.
void AddNumbered(std::vector<std::string>& names, const std::string& stem, int last) {
    // The last number is included, so 1 gives a single name such as "DeathLLeg1".
    for (int i = 1; i <= last; ++i) names.push_back(stem + std::to_string(i));
}

// Every clip the zombie animation sets can return, the kinds' overrides included, and the eye clips.
std::vector<std::string> ZombieClipNames() {
    // Names that stand alone or do not fit a plain row from 1 are written out; the rows are added
    // below. "Sprint3" is listed here and joins Sprint1 and Sprint2 from there.
    std::vector<std::string> names = {"CrawlIdle",
                                      "LookIdle1",
                                      "LookIdle2",
                                      "LookIdle3",
                                      "Idle1",
                                      "LookF",
                                      "LookL",
                                      "LookR",
                                      "InjuryBodyDestroy",
                                      "InjuryLArmDestroy",
                                      "InjuryRArmDestroy",
                                      "InjuryLLegDestroy",
                                      "InjuryRLegDestroy",
                                      "InjuryBodySmall",
                                      "InjuryLArmSmall",
                                      "InjuryRArmSmall",
                                      "InjuryLLegSmall",
                                      "InjuryRLegSmall",
                                      "CrawlLeftHand",
                                      "CrawlRightHand",
                                      "Crawl1",
                                      "CrawlTurnL",
                                      "CrawlTurnR",
                                      "TurnL45",
                                      "TurnR45",
                                      "TurnL90",
                                      "TurnR90",
                                      "TurnL180",
                                      "TurnR180",
                                      "Spit",
                                      "CrawlAttackR",
                                      "CrawlAttackL",
                                      "BerserkAttack",
                                      "AttackBite",
                                      "BossIdle",
                                      "Sprint3",
                                      "BossIdleLoop",
                                      "BossRun",
                                      "BossWalk",
                                      "ContestStart",
                                      "ContestLoopNormal",
                                      "ContestLoopGood",
                                      "ContestLoopBad",
                                      "ContestWin",
                                      "ContestLoss"};
    AddNumbered(names, "CrawlInjury", 2);
    AddNumbered(names, "DeathBody", 3);
    AddNumbered(names, "DeathHead", 4);
    AddNumbered(names, "DeathLArm", 2);
    AddNumbered(names, "DeathRArm", 2);
    AddNumbered(names, "DeathLLeg", 1);
    AddNumbered(names, "DeathRLeg", 2);
    AddNumbered(names, "CrawlDeath", 3);
    // Five gaits with four variants each make 20 names, from WalkSlow1 to RunFast4.
    for (const char* walk : {"WalkSlow", "Walk", "WalkFast", "Run", "RunFast"}) AddNumbered(names, walk, 4);
    AddNumbered(names, "Sprint", 2);
    AddNumbered(names, "InjuryBodyHit", 4);
    AddNumbered(names, "InjuryHeadHit", 2);
    // Four limbs with three variants each add 12 names.
    for (const char* limb : {"InjuryLArmHit", "InjuryRArmHit", "InjuryLLegHit", "InjuryRLegHit"})
        AddNumbered(names, limb, 3);
    AddNumbered(names, "AttackDestroy", 4);
    AddNumbered(names, "AttackR", 3);
    AddNumbered(names, "AttackL", 3);
    AddNumbered(names, "BossAttack", 2);
    AddNumbered(names, "ContestInjury", 2);
    // Each colour has a clip to switch the eyes on and one to switch them off, such as "eye_red"
    // and "eye_red_off". Their common prefix is what the bone check below uses to leave them out.
    for (const char* eye : {"eye_green", "eye_orange", "eye_red"}) {
        names.push_back(eye);
        names.push_back(std::string(eye) + "_off");
    }
    return names;
}

// Every body clip of a model keys the same bones and paths (the eye switches excepted), so that a
// clip never leaves a bone or part in the pose of the clip played before it.
void ExpectBodyClipsKeyTheSameBones(const Glb& glb, const std::string& file) {
    // Holds pairs of node index and keyed property, so a clip that keys a bone's rotation but not
    // its translation differs from one that keys both.
    std::set<std::pair<size_t, std::string>> first;
    std::string firstName;
    for (const nlohmann::json& animation : glb.doc.value("animations", nlohmann::json::array())) {
        const std::string name = animation["name"];
        // Searching at position 0 only makes this a test for the prefix; a name with "eye_"
        // further on is still checked.
        if (name.rfind("eye_", 0) == 0) continue;
        std::set<std::pair<size_t, std::string>> keyed;
        for (const nlohmann::json& channel : animation["channels"])
            keyed.insert(
                {channel["target"]["node"].get<size_t>(), channel["target"]["path"].get<std::string>()});
        // The first body clip becomes the measure for all later ones. An empty firstName means
        // that none has been taken yet.
        if (firstName.empty()) {
            first = keyed;
            firstName = name;
            continue;
        }
        // The sets must be equal, so a clip fails for keying too much as well as too little. An
        // extra bone would stay where this clip left it when another clip follows.
        EXPECT_EQ(keyed, first) << file << ": clip " << name << " keys other bones than " << firstName;
    }
}

std::vector<std::filesystem::path> ModelsIn(const char* folder) {
    std::vector<std::filesystem::path> files;
    // A missing folder gives an empty list, where the directory iterator would throw. A loop over
    // that list checks nothing, so a test that depends on models being there has to check the
    // count itself.
    if (!std::filesystem::is_directory(kModels / folder)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(kModels / folder))
        if (entry.path().extension() == ".glb") files.push_back(entry.path());
    // The order of a directory iterator is not specified; sorting keeps the order of failures the
    // same on every machine.
    std::sort(files.begin(), files.end());
    return files;
}

TEST(ShippedCharacterModelsTest, EveryZombieKindHasAModel) {
    // Takes every value from ZombieSlow1 up to Max as a zombie kind. A new kind placed in that
    // range needs a model, and a kind that is no zombie must not be placed there.
    for (int32_t kind = static_cast<int32_t>(E_AgentType::ZombieSlow1);
         kind < static_cast<int32_t>(E_AgentType::Max); ++kind) {
        const std::string name(NameOf(static_cast<E_AgentType>(kind)));
        // Only the first variant, "_1", is required; further variants of a kind may exist.
        EXPECT_TRUE(std::filesystem::exists(kModels / "Zombies" / (name + "_1.glb"))) << name;
    }
}

TEST(ShippedCharacterModelsTest, ZombieModelsHoldEveryClipBoneAndAnchorTheirCodeNames) {
    // Bones found by path below the agent (the shadow), by name in the skin's bone list (limb
    // scaling), hit zone names, the eyes' object and the contest buttons' anchors.
    const std::map<std::string, std::string> paths = {
        {"pelvis", "pelvis"},
        {"Rfoot", "pelvis/Rthigh/Rcalf/Rfoot"},
        {"Lfoot", "pelvis/Lthigh/Lcalf/Lfoot"},
        {"Spine01", "pelvis/Spine01"},
    };
    // These must be joints of a skin, while the anchors below need only be nodes somewhere under
    // the root.
    const std::vector<std::string> joints = {"Head",     "Larm",     "Rarm",   "Lcalf",  "Rcalf",
                                             "Lforearm", "Rforearm", "Lthigh", "Rthigh", "Spine01"};
    const std::vector<std::string> anchors = {"Eyes",        "ContestHit0", "ContestHit1",
                                              "ContestHit2", "ContestHit3", "ContestHit4"};
    const std::vector<std::string> clips = ZombieClipNames();
    const auto files = ModelsIn("Zombies");
    // Without this, an empty folder would pass, as the loop would have nothing to check. More
    // files than kinds are allowed because a kind can have variants.
    ASSERT_GE(files.size(), static_cast<size_t>(E_AgentType::Max) - 1);
    for (const auto& path : files) {
        const std::string file = path.filename().string();
        const Glb glb = LoadGlb(path);
        ExpectWellFormed(glb, file);
        // A file that could not be read has been reported by ExpectWellFormed already, so the test
        // goes on with the next model.
        if (!glb.error.empty()) continue;
        const auto nodePaths = NodePaths(glb.doc);
        for (const auto& [bone, expected] : paths) {
            // The assertion protects the lookup below, which throws for a name that is not there.
            ASSERT_TRUE(nodePaths.count(bone)) << file << " lacks " << bone;
            // The place in the tree matters as well as the name: a foot moved under another parent
            // would no longer be found by its path.
            EXPECT_EQ(nodePaths.at(bone), expected) << file;
        }
        const auto jointNames = JointNames(glb.doc);
        for (const std::string& joint : joints)
            EXPECT_TRUE(jointNames.count(joint)) << file << " lacks joint " << joint;
        for (const std::string& anchor : anchors)
            EXPECT_TRUE(nodePaths.count(anchor)) << file << " lacks " << anchor;
        const auto clipNames = ClipNames(glb.doc);
        for (const std::string& clip : clips)
            EXPECT_TRUE(clipNames.count(clip)) << file << " lacks clip " << clip;
        ExpectBodyClipsKeyTheSameBones(glb, file);
    }
}

// No clip puts the hips below the floor or throws the body far from where the agent stands (the
// clips play in place; the agent's movement is its own).
TEST(ShippedCharacterModelsTest, ZombieClipsKeepTheHipsAboveTheFloorAndNearTheAgent) {
    constexpr float kMinHipHeight = 0.05f;  // metres, a body lying flat
    constexpr float kMaxDrift = 1.2f;       // metres from the agent's origin, sideways or forward
    for (const auto& path : ModelsIn("Zombies")) {
        const std::string file = path.filename().string();
        const Glb glb = LoadGlb(path);
        // Unlike in the helper above, this assertion stands in the test body, so one unreadable
        // model ends the whole test.
        ASSERT_TRUE(glb.error.empty()) << file;
        // Searches the node list for the hips and counts on a node of that name, which the test
        // before this one also requires of every zombie model.
        size_t pelvis = 0;
        while (glb.doc["nodes"][pelvis]["name"] != "pelvis") ++pelvis;
        // Index 1 is y, the up axis in glTF. The height at rest is the measure for the limits
        // below, so tall and small models are judged alike.
        const float restHeight = glb.doc["nodes"][pelvis]["translation"][1].get<float>();
        for (const nlohmann::json& animation : glb.doc["animations"]) {
            for (const nlohmann::json& channel : animation["channels"]) {
                if (channel["target"]["node"] != pelvis || channel["target"]["path"] != "translation")
                    continue;
                // A channel names its sampler, and the sampler names the accessor that holds the
                // key values.
                const size_t output = animation["samplers"][channel["sampler"].get<size_t>()]["output"];
                const std::vector<float> keys = Floats(glb, output);
                // Each key is three floats, x, y and z. The bound i + 2 keeps the last read inside
                // the list, and an empty list is skipped.
                for (size_t i = 0; i + 2 < keys.size(); i += 3) {
                    EXPECT_GT(keys[i + 1], kMinHipHeight) << file << " clip " << animation["name"];
                    // The hips may rise a tenth above their height at rest: with 0.9 m that is up
                    // to 0.99 m.
                    EXPECT_LT(keys[i + 1], restHeight * 1.1f) << file << " clip " << animation["name"];
                    // Drift is the level distance from x and z, and its limit grows with the
                    // model: with hips at 0.9 m it is 1.2 × 0.9 = 1.08 m.
                    EXPECT_LT(std::hypot(keys[i], keys[i + 2]), kMaxDrift * restHeight)
                        << file << " clip " << animation["name"];
                }
            }
        }
    }
}

// Walk cycles cover the ground at their speed key: one cycle of T seconds is two steps covering
// speed × T, which the thighs' sweeps (from their rotation keys) and the model's hip height must
// make, within a quarter. A limping zombie may split it unevenly between its legs.
TEST(ShippedCharacterModelsTest, WalkStridesFitTheirSpeedKeys) {
    // Speeds in metres per second for the walking gaits alone; clips of other groups, such as
    // runs, are passed over below.
    const std::map<std::string, float> speedOf = {{"WalkSlow", 0.7f}, {"Walk", 1.1f}, {"WalkFast", 1.6f}};
    for (const auto& path : ModelsIn("Zombies")) {
        const std::string file = path.filename().string();
        const Glb glb = LoadGlb(path);
        ASSERT_TRUE(glb.error.empty()) << file;
        const nlohmann::json& nodes = glb.doc["nodes"];
        // Gives the index of a node by its name; the name has to exist in the model.
        auto nodeNamed = [&](const char* name) {
            size_t i = 0;
            while (nodes[i]["name"] != name) ++i;
            return i;
        };
        const size_t left = nodeNamed("Lthigh");
        const size_t right = nodeNamed("Rthigh");
        // The thigh's translation is relative to the pelvis, so the two heights add up: 0.95 and
        // -0.05 give a hip joint at 0.90 m. The left side stands for both legs.
        const float hipHeight = nodes[nodeNamed("pelvis")]["translation"][1].get<float>() +
                                nodes[left]["translation"][1].get<float>();
        for (const nlohmann::json& animation : glb.doc["animations"]) {
            const std::string name = animation["name"];
            // Cutting off the last character turns "WalkFast2" into "WalkFast".
            const std::string group = name.substr(0, name.size() - 1);
            // The group is tested first. An empty name leaves an empty group, which is not in the
            // map, so back() is never called on an empty string.
            if (!speedOf.count(group) || !std::isdigit(static_cast<unsigned char>(name.back()))) continue;
            float covered = 0.f;  // metres per cycle, both steps
            float length = 0.f;
            for (const nlohmann::json& channel : animation["channels"]) {
                const size_t node = channel["target"]["node"];
                // Both thighs pass, so each leg adds its own step to the sum; a limp with one long
                // and one short step can still come out right.
                if ((node != left && node != right) || channel["target"]["path"] != "rotation") continue;
                const nlohmann::json& sampler = animation["samplers"][channel["sampler"].get<size_t>()];
                const std::vector<float> times = Floats(glb, sampler["input"]);
                const std::vector<float> q = Floats(glb, sampler["output"]);
                // Both start far outside the angles atan2 can return, which lie between -π and π
                // radians, so the first key replaces them.
                float lo = 90.f;
                float hi = -90.f;
                for (size_t i = 0; i + 3 < q.size(); i += 4) {
                    // The thigh's direction: (0, -1, 0) turned by the key; its pitch in the side plane.
                    const float x = q[i], y = q[i + 1], z = q[i + 2], w = q[i + 3];
                    // The turned vector is the second column of the quaternion's rotation matrix
                    // with its sign changed. For 30° about x, x is 0.259 and w 0.966, which gives
                    // dy = -0.866 and dz = -0.5.
                    const float dy = -(1.f - 2.f * (x * x + z * z));
                    const float dz = -(2.f * (y * z + w * x));
                    // Negating dy makes a leg hanging straight down 0; the example above comes out
                    // at -0.524 radians, or -30°.
                    const float pitch = std::atan2(dz, -dy);
                    lo = std::min(lo, pitch);
                    hi = std::max(hi, pitch);
                }
                // A leg of length h that sweeps an angle A moves its foot along a chord of 2h ×
                // sin(A / 2). With 0.9 m and 0.6 radians that is about 0.53 m, and two equal legs
                // cover 1.06 m in a cycle.
                covered += 2.f * hipHeight * std::sin((hi - lo) * 0.5f);
                // The last key time is taken as the length of the cycle, so the keys are expected
                // to start at 0.
                length = times.back();
            }
            const float expected = speedOf.at(group) * length;
            // The slack grows with the stride: at 1.1 m/s a cycle of 1 s should cover 1.1 m, and
            // anything from 0.825 to 1.375 m passes.
            EXPECT_NEAR(covered, expected, expected * 0.25f) << file << " clip " << name;
        }
    }
}

// The player's arms hold, per hand weapon, the clips of its player clip record ("<Weapon>_<Field>"),
// the grenade throw and the contest clips; each weapon model holds its own record's clips.
TEST(ShippedCharacterModelsTest, PlayerArmsAndWeaponsHoldTheirRecordsClips) {
    const std::vector<std::string> playerFields = {
        "Run",     "Walk",    "Idle",    "Fire",         "Reload",       "Arm",
        "Disarm",  "InjuryL", "InjuryR", "InjuryFrontL", "InjuryFrontR", "Death",
        "StrafeL", "StrafeR", "AimIdle", "AimFire",      "AimWalk"};
    // A weapon model needs fewer clips than the arms: injuries, death, strafing and aiming are
    // asked of the arms alone.
    const std::vector<std::string> weaponClips = {"Run", "Walk", "Idle", "Fire", "Reload", "Arm", "Disarm"};
    const Glb arms = LoadGlb(kModels / "Player" / "PlayerArms.glb");
    ExpectWellFormed(arms, "PlayerArms.glb");
    // The helper's own assertion does not end this test, so it is repeated here; without the arms
    // there is nothing left to compare.
    ASSERT_TRUE(arms.error.empty());
    const auto armClips = ClipNames(arms.doc);
    for (const char* clip :
         {"throwGrenade", "ContestStart", "ContestLoopNormal", "ContestLoopGood", "ContestLoopBad",
          "ContestInjury1", "ContestInjury2", "ContestWin", "ContestLoss"})
        EXPECT_TRUE(armClips.count(clip)) << "PlayerArms.glb lacks clip " << clip;
    // NodePaths leaves the roots out, so the node must sit below the root to be found.
    EXPECT_TRUE(NodePaths(arms.doc).count("WeaponDummy"));
    ExpectBodyClipsKeyTheSameBones(arms, "PlayerArms.glb");

    // Counting starts at 1, which leaves out the value 0, and ends before Max. A weapon added to
    // the enumeration therefore needs arm clips and a model of its own, unless it is excepted
    // below.
    for (int32_t id = 1; id < static_cast<int32_t>(E_WeaponID::Max); ++id) {
        const auto weapon = static_cast<E_WeaponID>(id);
        if (weapon == E_WeaponID::VomitRed || weapon == E_WeaponID::VomitGreen) continue;  // no hand weapon
        const std::string name(E_WeaponIDName(weapon));
        // The clips of all weapons share one model, so the weapon's name in front keeps them
        // apart, as in "Colt1911_Idle" and "M4_Idle".
        for (const std::string& field : playerFields)
            EXPECT_TRUE(armClips.count(name + "_" + field))
                << "PlayerArms.glb lacks clip " << name << "_" << field;
        const std::string file = name + ".glb";
        const Glb glb = LoadGlb(kModels / "Weapons" / file);
        ExpectWellFormed(glb, file);
        // Goes on with the next weapon when a model cannot be read, so that one bad file does not
        // hide faults in the others.
        if (!glb.error.empty()) continue;
        const auto clipNames = ClipNames(glb.doc);
        for (const std::string& clip : weaponClips)
            EXPECT_TRUE(clipNames.count(clip)) << file << " lacks clip " << clip;
        EXPECT_TRUE(NodePaths(glb.doc).count("Muzzle")) << file;
        ExpectBodyClipsKeyTheSameBones(glb, file);
        // Follows the first scene to its first root and compares that node's name with the
        // weapon's. It is looked up directly because NodePaths does not hold roots.
        EXPECT_EQ(glb.doc["nodes"][glb.doc["scenes"][0]["nodes"][0].get<size_t>()]["name"], name) << file;
    }
}

}  // namespace
}  // namespace game

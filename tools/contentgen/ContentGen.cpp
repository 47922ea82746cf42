// korvanth_contentgen: writes the character models (zombies, the player's arms, the weapons) and
// the dropped pickups' models as binary glTF under data/Resources/Models, and the zombie templates that hold them under
// data/Resources/Zombies. Deterministic: the same build writes the same bytes.
// With --check it writes nothing and reports every file that differs from what it would write.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "tools/contentgen/CharacterModel.h"
#include "tools/contentgen/CutterModels.h"
#include "tools/contentgen/ItemModels.h"
#include "tools/contentgen/MineModels.h"
#include "tools/contentgen/PickupModels.h"
#include "tools/contentgen/TurretModels.h"
#include "tools/contentgen/PlayerModels.h"
#include "tools/contentgen/WeaponModels.h"
#include "tools/contentgen/ZombieModels.h"
#include "tools/contentgen/ZombieMotions.h"
#include "tools/contentgen/ZombieTemplates.h"

namespace {

using Files = std::map<std::string, std::vector<uint8_t>>;  // path under the output folder -> bytes

// Adds one model per variant. The skeleton is built anew each time because the eye scales below
// are written into it.
void AddZombies(Files& files) {
    for (const contentgen::ZombieVariant& variant : contentgen::ZombieVariants()) {
        contentgen::Skeleton skeleton = contentgen::BuildHumanoid(variant.proportions);
        for (const contentgen::EyeGlow& glow : contentgen::kEyeGlows) {
            // The glow whose colour matches the variant's eyes gets scale 1, the others 0, which
            // shrinks them to a point. BuildCharacterGlb passes these scales on as the nodes' rest
            // scales.
            const float s = std::string(glow.colour) == variant.eyes ? 1.f : 0.f;
            skeleton.At(skeleton.Find(glow.joint)).scale = {s, s, s};
        }
        contentgen::CharacterModelDef def;
        def.rootName = variant.ModelName();
        // Points at the loop's own skeleton, so the definition must be used up within this
        // iteration, as it is by the build call below.
        def.skeleton = &skeleton;
        def.boxes = contentgen::ZombieBody(variant);
        def.clips = contentgen::ZombieClips(variant.proportions, variant.motion);
        // Appended after the body clips; BuildCharacterGlb adds animations in the order of this
        // list, so a change of order changes the written bytes.
        for (contentgen::Clip& clip : contentgen::EyeClips()) def.clips.push_back(std::move(clip));
        def.bodyBones = contentgen::ZombieBodyBones();
        // The same proportions shape the skeleton, the clips and this factor, so the top-bone
        // offsets fit the size of the body.
        def.scale = variant.proportions.scale;
        // The model name is also the file name, so it must be unique: a second variant with the
        // same name would replace the first in the map.
        files["Zombies/" + def.rootName + ".glb"] = contentgen::BuildCharacterGlb(def);
    }
}

// The placed cutters' parts.
void AddCutterModels(Files& files) {
    files["Items/CutterLaser.glb"] = contentgen::BuildCutterLaserGlb();
    files["Items/CutterLaserHead.glb"] = contentgen::BuildCutterLaserHeadGlb();
    files["Items/CutterMechanical.glb"] = contentgen::BuildCutterMechanicalGlb();
    files["Items/CutterHub.glb"] = contentgen::BuildCutterHubGlb();
    files["Items/CutterBlade.glb"] = contentgen::BuildCutterBladeGlb();
}

// The placed mine's and the mini mortar's models.
void AddMineModels(Files& files) {
    files["Items/Mine.glb"] = contentgen::BuildMineGlb();
    files["Items/MiniMortar.glb"] = contentgen::BuildMiniMortarGlb();
    files["Items/MiniMortarShell.glb"] = contentgen::BuildMiniMortarShellGlb();
}

// Builds the models in memory and touches no output file. The keys are relative to the --out
// folder, and the map sorts them, so the order of the calls here does not affect the order of
// writing.
Files Generate() {
    Files files;
    AddZombies(files);
    files["Player/PlayerArms.glb"] = contentgen::BuildPlayerArmsGlb();
    for (const contentgen::WeaponModel& weapon : contentgen::WeaponModels())
        files["Weapons/" + weapon.name + ".glb"] = contentgen::BuildWeaponGlb(weapon);
    files["Items/AmmoBox.glb"] = contentgen::BuildAmmoBoxGlb();
    files["Items/CoinBag.glb"] = contentgen::BuildCoinBagGlb();
    files["Items/GrenadeFrag.glb"] = contentgen::BuildGrenadeFragGlb();
    files["Items/GrenadeSticky.glb"] = contentgen::BuildGrenadeStickyGlb();
    files["Items/GrenadeBait.glb"] = contentgen::BuildGrenadeBaitGlb();
    files["Items/GrenadeClusterChild.glb"] = contentgen::BuildGrenadeClusterChildGlb();
    files["Items/Bait.glb"] = contentgen::BuildBaitGlb();
    files["Items/Rocket.glb"] = contentgen::BuildRocketGlb();
    AddCutterModels(files);
    files["Items/Turret.glb"] = contentgen::BuildTurretGlb();
    files["Items/LaserTurret.glb"] = contentgen::BuildLaserTurretGlb();
    AddMineModels(files);
    return files;
}

// Collects the template texts byte for byte. Their paths are relative to the --templates folder
// and bring their own subfolder; if two lists held the same path, the later one would win.
Files GenerateTemplates() {
    Files files;
    for (const contentgen::TemplateFile& file : contentgen::ZombieTemplates())
        files[file.path] = std::vector<uint8_t>(file.text.begin(), file.text.end());
    for (const contentgen::TemplateFile& file : contentgen::ItemTemplates())
        files[file.path] = std::vector<uint8_t>(file.text.begin(), file.text.end());
    for (const contentgen::TemplateFile& file : contentgen::CutterTemplates())
        files[file.path] = std::vector<uint8_t>(file.text.begin(), file.text.end());
    for (const contentgen::TemplateFile& file : contentgen::TurretTemplates())
        files[file.path] = std::vector<uint8_t>(file.text.begin(), file.text.end());
    for (const contentgen::TemplateFile& file : contentgen::MineTemplates())
        files[file.path] = std::vector<uint8_t>(file.text.begin(), file.text.end());
    return files;
}

// A file that cannot be opened reads as empty, so --check reports a missing file as different as
// long as the generated data is not empty. Binary mode keeps line ends as they are, which the
// exact comparison needs.
std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// Generates everything first, then compares or writes it. Returns 0 when all is written or up to
// date, 1 when --check found a difference, and 2 when generating or writing failed; the parse
// macro returns early with its own code for --help or bad arguments.
int main(int argc, char** argv) {
    CLI::App app{"Writes the character models of KORVANTH as binary glTF, and the zombie templates."};
    std::string out = "data/Resources/Models";
    std::string templates = "data/Resources";
    bool check = false;
    app.add_option("--out", out, "output folder of the models (the repository's data/Resources/Models)");
    app.add_option("--templates", templates,
                   "output folder of the templates (the repository's data/Resources; they go to Zombies/)");
    app.add_flag("--check", check,
                 "compare with the files in the output folders instead of writing; exit 1 on a difference");
    CLI11_PARSE(app, argc, argv);

    Files files;  // full path -> bytes
    size_t models = 0;
    // No output is written until both generators are done, so an exception, such as
    // std::invalid_argument from BuildCharacterGlb, leaves the folders as they were.
    try {
        // The temporary map lives until the loop ends, so its byte vectors can be moved out rather
        // than copied.
        for (auto& [name, data] : Generate()) files[(std::filesystem::path(out) / name).string()] = std::move(data);
        // Must be taken between the two loops, while the map holds models only; the summary gets
        // the number of templates by subtraction. With 40 entries here and 55 at the end it prints
        // 40 models and 15 templates.
        models = files.size();
        for (auto& [name, data] : GenerateTemplates())
            files[(std::filesystem::path(templates) / name).string()] = std::move(data);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "korvanth_contentgen: %s; nothing written\n", e.what());
        return 2;
    }
    int differing = 0;
    size_t bytes = 0;
    for (const auto& [name, data] : files) {
        const std::filesystem::path path = name;
        bytes += data.size();
        if (check) {
            // Compares content only, so timestamps do not matter. The loop goes on after a
            // difference, so one run lists every file that differs.
            if (ReadFile(path) != data) {
                std::fprintf(stderr, "korvanth_contentgen: %s differs from the generated file\n", path.c_str());
                ++differing;
            }
            continue;
        }
        std::filesystem::create_directories(path.parent_path());
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        // Catches a failed open as well, since the stream is then already in a failed state and
        // the write does nothing. Files written before this one stay on disk.
        if (!file) {
            std::fprintf(stderr, "korvanth_contentgen: cannot write %s; stopping\n", path.c_str());
            return 2;
        }
    }
    std::printf("korvanth_contentgen: %zu models and %zu templates and eye clips, %zu bytes%s\n", models, files.size() - models,
                bytes, check ? (differing ? ", some differ" : ", all up to date") : " written");
    // differing is raised only in check mode, so a completed write returns 0.
    return differing ? 1 : 0;
}

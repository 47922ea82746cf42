#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <algorithm>
#include <cstdlib>
#include <limits>

namespace app {

namespace {

// The exit code of a value that is not what its option takes (the command-line library's own code
// for a failed check, so every refusal of a bad value ends alike).
constexpr int kBadValue = static_cast<int>(CLI::ExitCodes::ValidationError);

bool ReadWhole(const std::string& text, int& value) {
    if (text.empty()) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    errno = 0;
    char* end = nullptr;
    const long long read = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || read > std::numeric_limits<int>::max()) return false;
    value = static_cast<int>(read);
    return true;
}

bool ReadNumber(const std::string& text, float& value) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const double read = std::strtod(text.c_str(), &end);
    if (errno != 0 || *end != '\0' || !std::isfinite(read)) return false;
    if (std::fabs(read) > static_cast<double>(std::numeric_limits<float>::max())) return false;
    value = static_cast<float>(read);
    return true;
}

// Whether the scene document holds a mission anywhere in its object tree.
bool HoldsMission(const nlohmann::json& objects) {
    if (!objects.is_array()) return false;
    for (const nlohmann::json& object : objects) {
        if (!object.is_object()) continue;
        if (const auto components = object.find("components"); components != object.end() && components->is_array())
            for (const nlohmann::json& component : *components)
                if (component.is_object() && component.value("type", std::string()) == "Mission") return true;
        if (const auto children = object.find("children"); children != object.end() && HoldsMission(*children))
            return true;
    }
    return false;
}

// Whether the scene file may be a level: false only for a scene document that holds no mission.
// A file that cannot be read as one is left to the scene loader, which says what is wrong with it
// (a damaged level ends the run with its own exit code, not as a bad option).
bool MayBeLevelFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return true;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Scenes begin with comment lines; a damaged file gives a discarded value, not an exception.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false, true);
    if (!document.is_object()) return true;
    const auto objects = document.find("objects");
    return objects == document.end() || !objects->is_array() || HoldsMission(*objects);
}

ParsedOptions Refuse(std::string message) {
    ParsedOptions parsed;
    parsed.exitCode = kBadValue;
    parsed.message = std::move(message);
    return parsed;
}

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    Options& o = parsed.options;
    std::string frames, fixedStep;
    CLI::App cli{"KORVANTH, a first-person zombie shooter", "korvanth"};
    cli.add_flag("--headless", o.headless, "Run without a window (null renderer, silent audio)");
    cli.add_option("--frames", frames, "Run this many frames, then quit cleanly (0: until quit)")->type_name("N");
    cli.add_option("--fixed-step", fixedStep, "Seconds per frame when --frames is given (default 1/60)")
        ->type_name("SECONDS");
    cli.add_option("--data", o.dataDir, "The game's data folder")->type_name("DIR");
    cli.add_option("--prefs", o.prefsFile, "The preferences file (default: in the user's data folder)")
        ->type_name("FILE");
    cli.add_option("--device", o.device, "Device profile, a file stem in data/Device (default: Desktop)")
        ->type_name("PROFILE");
    cli.add_option("--screenshot", o.screenshot, "Write a PNG of the last frame to this file (needs a window)")
        ->type_name("FILE");
    cli.add_flag("--frame-times", o.frameTimes, "Log frame times every 120 frames");
    cli.add_option("--ads", o.ads, "Advertising networks: none (default) or local (a panel stands for each ad)")
        ->type_name("none|local");
    auto* scene = cli.add_option("--scene", o.scene,
                                 "Boot this scene of data/Scenes directly as a standalone mission, instead of the city")
                      ->type_name("NAME");

    // CLI11 wants argv order reversed in a vector.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        cli.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        parsed.exitCode = 0;
        parsed.message = cli.help();
        return parsed;
    } catch (const CLI::ArgumentMismatch& error) {
        // An option given without its value is a bad value like any other.
        return Refuse(std::string(error.what()) + " (the option needs a value)");
    } catch (const CLI::ParseError& error) {
        parsed.exitCode = error.get_exit_code();
        parsed.message = error.what();
        return parsed;
    }

    if (o.ads != "none" && o.ads != "local") return Refuse("--ads: '" + o.ads + "' is neither none nor local");
    if (!frames.empty() && !ReadWhole(frames, o.frames))
        return Refuse("--frames: '" + frames + "' is not a whole number (0 or more)");
    if (!fixedStep.empty()) {
        if (!ReadNumber(fixedStep, o.fixedStep)) return Refuse("--fixed-step: '" + fixedStep + "' is not a number");
        if (!(o.fixedStep > 0.f)) return Refuse("--fixed-step must be greater than 0 (seconds), not " + fixedStep);
        if (o.frames == 0) return Refuse("--fixed-step needs --frames: a run without it follows the real clock");
    }
    std::error_code error;
    if (!o.dataDir.empty() && !std::filesystem::is_directory(o.dataDir, error))
        return Refuse("--data: '" + o.dataDir + "' is not a folder");
    if (o.device.empty()) return Refuse("--device: the profile name is empty");
    if (scene->count() > 0) {
        if (o.scene.empty()) return Refuse("--scene: the scene name is empty");
        if (o.scene == "." || o.scene == ".." || o.scene.find_first_of("/\\") != std::string::npos)
            return Refuse("--scene: '" + o.scene + "' is not a plain scene name (a file stem in data/Scenes)");
    }
    if (!o.screenshot.empty() && o.headless)
        return Refuse("--screenshot needs a window and --headless runs without one; give one of them");
    return parsed;
}

ParsedOptions CheckScene(const std::string& scene, const std::filesystem::path& dataRoot, std::string_view firstScene) {
    const std::filesystem::path folder = dataRoot / "Scenes";
    std::error_code error;
    if (scene == firstScene)
        return Refuse("--scene: '" + scene + "' is the first scene, which every run boots; leave --scene out");
    const bool exists = std::filesystem::is_regular_file(folder / (scene + ".json"), error);
    if (exists && (scene == kDemoMenuScene || MayBeLevelFile(folder / (scene + ".json")))) return {};
    // What --scene takes there: the levels and the demo menu.
    std::vector<std::string> names;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error) || it->path().extension() != ".json" || it->path().stem() == firstScene) continue;
        if (it->path().stem() == kDemoMenuScene || MayBeLevelFile(it->path())) names.push_back(it->path().stem().string());
    }
    std::sort(names.begin(), names.end());
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
    const std::string offer = list.empty() ? " (it holds none)" : " (there: " + list + ")";
    if (exists)
        return Refuse("--scene: '" + scene + "' is not a level (no mission in it); --scene takes a level or " +
                      std::string(kDemoMenuScene) + offer);
    return Refuse("--scene: no scene '" + scene + "' in " + folder.string() + offer);
}

}  // namespace app

#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <cmath>
#include <filesystem>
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
    } catch (const CLI::ParseError& error) {
        parsed.exitCode = error.get_exit_code();
        parsed.message = error.what();
        return parsed;
    }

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
    if (std::filesystem::is_regular_file(folder / (scene + ".json"), error)) return {};
    std::vector<std::string> names;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error) && it->path().extension() == ".json" && it->path().stem() != firstScene)
            names.push_back(it->path().stem().string());
    std::sort(names.begin(), names.end());
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
    return Refuse("--scene: no scene '" + scene + "' in " + folder.string() +
                  (list.empty() ? " (it holds none)" : " (scenes there: " + list + ")"));
}

}  // namespace app

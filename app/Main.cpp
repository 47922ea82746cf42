// korvanth: picks the backends, boots the first scene of the project settings and runs the loop.

#include <CLI/CLI.hpp>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/PlatformLog.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataPath.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/device/Application.h"
#include "engine/device/DeviceProfile.h"
#include "engine/imgui/ImmediateGuiContext.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/SqlitePreferences.h"

namespace {

volatile std::sig_atomic_t g_interrupted = 0;
void OnSignal(int) { g_interrupted = 1; }

struct Options {
    bool headless = false;
    int frames = 0;             // 0: until the game quits
    float fixedStep = 1.f / 60.f;  // seconds per frame of a headless run
    std::string dataDir;
    std::string prefsFile;
    std::string device = "Desktop";
};

std::string DefaultDataDir() {
    if (const char* env = std::getenv("KORVANTH_DATA"); env != nullptr && *env != '\0') return env;
    // Next to the executable first (an installed copy), then the source tree it was built from.
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && std::filesystem::is_directory(exe.parent_path() / "data", ec)) return (exe.parent_path() / "data").string();
    return KORVANTH_DEFAULT_DATA_DIR;
}

int Run(const Options& options) {
    using namespace engine;
    DataPath::SetRoot(options.dataDir.empty() ? DefaultDataDir() : options.dataDir);
    if (!ProjectSettings::Load()) PlatformLog::Warning("korvanth ... project settings had errors; defaults used where needed");
    std::optional<DeviceProfile> device = DeviceProfile::Load(options.device);
    if (!device) {
        PlatformLog::Error("korvanth ... device profile '" + options.device + "' could not be loaded");
        return 2;
    }
    DeviceProfile::SetCurrent(*device);

    const std::string prefsPath = options.prefsFile.empty() ? Preferences::DefaultFilePath() : options.prefsFile;
    Preferences::Install(std::make_unique<SqlitePreferences>(prefsPath));

    // A window layer does not exist yet: every run is headless for now.
    if (!options.headless) PlatformLog::Info("korvanth ... no window layer in this build; running headless");
    Application::SetHeadless(true);

    const bool fixedClock = options.frames > 0;
    RuntimeOptions runtimeOptions;
    if (!fixedClock) runtimeOptions.clock = std::make_unique<SystemClock>();
    runtimeOptions.fixedDeltaTime = ProjectSettings::Current().Physics().fixedTimestep;
    runtimeOptions.maximumDeltaTime = ProjectSettings::Current().Physics().maximumDeltaTime;
    int exitCode = 0;
    {
        Runtime runtime(std::move(runtimeOptions));
        // The services hook themselves into the runtime's frame; they go before it does.
        RenderSystem render(std::make_unique<NullRenderBackend>());
        ImmediateGuiContext gui;
        const std::string first = ProjectSettings::Current().FirstScene();
        if (first.empty() || !SceneLoader::LoadSceneNow(first, LoadSceneMode::Single)) {
            PlatformLog::Error("korvanth ... the first scene '" + first + "' could not be loaded");
            exitCode = 1;
        } else {
            for (int frame = 0; options.frames == 0 || frame < options.frames; ++frame) {
                if (g_interrupted || runtime.QuitRequested()) break;
                if (fixedClock) {
                    runtime.Step(options.fixedStep);
                } else {
                    const auto start = std::chrono::steady_clock::now();
                    runtime.Frame();
                    const int fps = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : 60;
                    std::this_thread::sleep_until(start + std::chrono::microseconds(1000000 / fps));
                }
            }
            if (!runtime.QuitRequested()) runtime.SendApplicationQuit();
        }
        Preferences::Save();
    }
    Resources::Clear();
    Preferences::Install(nullptr);  // the last flush runs while the log still works
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App cli{"KORVANTH, a first-person zombie shooter"};
    cli.add_flag("--headless", options.headless, "Run without a window (null renderer, silent audio)");
    cli.add_option("--frames", options.frames, "Run this many frames, then quit cleanly (0: until quit)")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--fixed-step", options.fixedStep, "Seconds per frame when --frames is given")
        ->check(CLI::PositiveNumber);
    cli.add_option("--data", options.dataDir, "The game's data folder")->check(CLI::ExistingDirectory);
    cli.add_option("--prefs", options.prefsFile, "The preferences file (default: in the user's data folder)");
    cli.add_option("--device", options.device, "Device profile from data/Device (default: Desktop)");
    CLI11_PARSE(cli, argc, argv);

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    return Run(options);
}

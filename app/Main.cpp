// korvanth: picks the backends, boots the first scene of the project settings (and, with --scene,
// the named scene in place of the city) and runs the loop.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/Options.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/Runtime.h"
#include "engine/net/LocalAdPanel.h"
#include "engine/data/DataPath.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/device/Application.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/device/DeviceProfile.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/imgui/ImmediateGuiContext.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/prefs/CredentialStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/SqlitePreferences.h"
#include "engine/window/FrameTimeReadout.h"
#include "engine/window/Screenshot.h"
#include "engine/window/Window.h"
#include "game/core/Game.h"
#include "game/core/Loader.h"
#include "game/core/Mission.h"
#include "game/foundation/GuiOptions.h"

namespace {

volatile std::sig_atomic_t g_interrupted = 0;
void OnSignal(int) { g_interrupted = 1; }

using app::Options;

// The exit code of a run whose level, named by --scene, cannot be played: its scene was not loaded
// or its mission could not start. A script or CI tells it from a good run and from a bad option.
constexpr int kExitLevelNotPlayable = 4;

// Why the level named by --scene cannot be played, from the scene loader's and the mission's
// reports while the run goes on; empty while nothing says so.
class LevelWatch {
public:
    explicit LevelWatch(const std::string& scene) : m_scene(scene) {
        if (scene.empty()) return;
        m_loadFailed = engine::SceneLoader::LoadFailed().Add([this](std::string_view name, const std::string& reason) {
            if (name == m_scene) Note("its scene was not loaded: " + reason);
        });
        m_cannotStart = game::Mission::CannotStart().Add(
            [this](const std::string& reason) { Note("its mission cannot start: " + reason); });
    }
    ~LevelWatch() {
        engine::SceneLoader::LoadFailed().Remove(m_loadFailed);
        game::Mission::CannotStart().Remove(m_cannotStart);
    }
    LevelWatch(const LevelWatch&) = delete;
    LevelWatch& operator=(const LevelWatch&) = delete;

    bool Failed() const { return !m_reason.empty(); }
    // The one line that ends the run.
    std::string Line() const {
        return "korvanth ... the level '" + m_scene + "' cannot be played, " + m_reason + "; the run ends with exit code " +
               std::to_string(kExitLevelNotPlayable);
    }

private:
    void Note(const std::string& reason) {
        if (m_reason.empty()) m_reason = reason;  // the first cause; what follows from it is noise
    }
    std::string m_scene;
    std::string m_reason;
    engine::EventToken m_loadFailed, m_cannotStart;
};


std::string DefaultDataDir() {
    if (const char* env = std::getenv("KORVANTH_DATA"); env != nullptr && *env != '\0') return env;
    // Next to the executable first (an installed copy), then the source tree it was built from.
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && std::filesystem::is_directory(exe.parent_path() / "data", ec)) return (exe.parent_path() / "data").string();
    return KORVANTH_DEFAULT_DATA_DIR;
}

// After the first scene: its loader (which fills the physics layer tables and checks the platform's
// data) loads `scene` where it would load the city, so the run-wide Game made by the first scene is
// there as in a normal start, and the level plays as a standalone mission. A first scene without a
// loader (a test's data folder) hands over to the scene at once.
bool BootInPlaceOfTheCity(const std::string& scene) {
    if (game::Loader* loader = engine::FindObjectOfType<game::Loader>(true)) {
        loader->m_FirstLevel = scene;
        engine::PlatformLog::Info("korvanth ... the loader boots '" + scene + "' in place of the city");
        return true;
    }
    return engine::SceneLoader::LoadSceneNow(scene, engine::LoadSceneMode::Single);
}

int Run(const Options& options) {
    using namespace engine;
    DataPath::SetRoot(options.dataDir.empty() ? DefaultDataDir() : options.dataDir);
    if (!ProjectSettings::Load()) PlatformLog::Warning("korvanth ... project settings had errors; defaults used where needed");
    if (!options.scene.empty()) {
        // Refused before anything runs (no window, no preferences file), as the other bad values.
        const app::ParsedOptions refused = app::CheckScene(options.scene, DataPath::Root(), ProjectSettings::Current().FirstScene());
        if (refused.exitCode >= 0) {
            std::fprintf(stderr, "%s\nRun with --help for the options.\n", refused.message.c_str());
            return refused.exitCode;
        }
    }
    std::optional<DeviceProfile> device = DeviceProfile::Load(options.device);
    if (!device) {
        // The reader has said what is wrong with the file; a damaged profile never ends the run.
        PlatformLog::Error("korvanth ... device profile '" + options.device +
                           "' could not be loaded; using the built-in desktop values");
        device = DeviceProfile{};
    }
    DeviceProfile::SetCurrent(*device);

    const std::string prefsPath = options.prefsFile.empty() ? Preferences::DefaultFilePath() : options.prefsFile;
    Preferences::Install(std::make_unique<SqlitePreferences>(prefsPath));
    // Secrets of the online account live beside the preferences, in a file of their own (0600).
    engine::CredentialStore::Install(std::make_unique<engine::FileCredentialStore>(
        (std::filesystem::path(prefsPath).parent_path() / "credentials.json").string()));

    // A window with an OpenGL context, unless asked not to or there is no display.
    std::unique_ptr<Window> window;
    if (!options.headless) {
        WindowOptions windowOptions;
        windowOptions.width = device->screenWidth;
        windowOptions.height = device->screenHeight;
        std::string reason;
        window = Window::Open(windowOptions, &reason);
        if (!window) PlatformLog::Info("korvanth ... no display exists (" + reason + "); running headless");
    }
    Application::SetHeadless(!window);

    const bool fixedClock = options.frames > 0;
    RuntimeOptions runtimeOptions;
    if (!fixedClock) runtimeOptions.clock = std::make_unique<SystemClock>();
    runtimeOptions.fixedDeltaTime = ProjectSettings::Current().Physics().fixedTimestep;
    runtimeOptions.maximumDeltaTime = ProjectSettings::Current().Physics().maximumDeltaTime;
    int exitCode = 0;
    {
        Runtime runtime(std::move(runtimeOptions));
        // The services hook themselves into the runtime's frame; they go before it does.
        std::unique_ptr<RenderBackend> backend;
        GlRenderBackend* gl = nullptr;
        if (window) {
            GlRenderBackendOptions glOptions;
            // The data folder's own programs first, then the game's shipped ones.
            glOptions.shaderFolders.push_back(DataPath::Root() / "Shaders");
            const std::filesystem::path shipped = std::filesystem::path(DefaultDataDir()) / "Shaders";
            std::error_code ec;
            if (std::filesystem::weakly_canonical(shipped, ec) != std::filesystem::weakly_canonical(glOptions.shaderFolders[0], ec))
                glOptions.shaderFolders.push_back(shipped);
            Window* w = window.get();
            glOptions.present = [w] { w->Swap(); };
            glOptions.drawableSize = [w](int& width, int& height) { w->DrawableSize(width, height); };
            auto glBackend = std::make_unique<GlRenderBackend>(std::move(glOptions));
            gl = glBackend.get();
            PlatformLog::Info("korvanth ... drawing with " + gl->DriverDescription() + (window->VSync() ? ", vertical sync" : ""));
            backend = std::move(glBackend);
        } else {
            backend = std::make_unique<NullRenderBackend>();
        }
        RenderSystem render(std::move(backend));
        ImmediateGuiContext gui;
        // In a window the mouse and touches reach the immediate-mode GUI's buttons.
        gui.SetFollowsInput(window != nullptr);
        // With a window, real input and sound; headless runs keep the silent device and no input.
        if (window) {
            Input::SetBackend(std::make_unique<SdlInput>());
            // Until the options are loaded: the stick that suits this pointer.
            game::GuiOptions::m_ControlScheme = game::GuiOptions::DefaultControlScheme();
            AudioSystem::OpenSdlOutput();
        }
        if (options.ads == "local") engine::LocalAdPanel::Install();
        FrameTimeReadout readout;
        LevelWatch level(options.scene);  // written to by the loader's and the mission's reports
        // Booted into the demo menu, the levels it starts come back to it instead of the city.
        game::Game::SetMainMenuLevelName(options.scene == app::kDemoMenuScene ? std::string(app::kDemoMenuScene)
                                                                              : std::string());
        const std::string first = ProjectSettings::Current().FirstScene();
        if (first.empty()) {
            PlatformLog::Error("korvanth ... the project settings list no scene; there is nothing to run");
            exitCode = 1;
        } else if (!SceneLoader::LoadSceneNow(first, LoadSceneMode::Single)) {
            PlatformLog::Error("korvanth ... the first scene '" + first + "' could not be loaded");
            exitCode = 1;
        } else if (!options.scene.empty() && !BootInPlaceOfTheCity(options.scene)) {
            PlatformLog::Error(level.Failed() ? level.Line() : "korvanth ... the scene '" + options.scene + "' could not be loaded");
            exitCode = kExitLevelNotPlayable;
        } else {
            for (int frame = 0; options.frames == 0 || frame < options.frames; ++frame) {
                if (g_interrupted || runtime.QuitRequested()) break;
                if (window && !window->PumpEvents()) break;
                const auto start = std::chrono::steady_clock::now();
                if (fixedClock) {
                    runtime.Step(options.fixedStep);
                } else {
                    runtime.Frame();
                }
                if (level.Failed()) {
                    PlatformLog::Error(level.Line());
                    exitCode = kExitLevelNotPlayable;
                    break;
                }
                const auto worked = std::chrono::steady_clock::now();
                if (!fixedClock) {
                    // The frame-rate target paces the loop; without one, vertical sync does (or 60 per second).
                    int fps = Application::TargetFrameRate();
                    if (fps <= 0) fps = window && window->VSync() ? 0 : 60;
                    if (fps > 0) std::this_thread::sleep_until(start + std::chrono::microseconds(1000000 / fps));
                }
                if (options.frameTimes) {
                    const auto end = std::chrono::steady_clock::now();
                    if (readout.Add(std::chrono::duration<double>(end - start).count(),
                                    std::chrono::duration<double>(worked - start).count()))
                        PlatformLog::Info("korvanth ... " + readout.Report());
                }
            }
            if (!runtime.QuitRequested()) runtime.SendApplicationQuit();
            Input::SetBackend(nullptr);
            AudioSystem::SetDevice(nullptr);
            if (!options.screenshot.empty() && exitCode == 0) {
                std::vector<Color32> pixels;
                int width = 0, height = 0;
                if (gl == nullptr) {
                    PlatformLog::Error("korvanth ... --screenshot needs a window, and this run had none; nothing written to '" +
                                       options.screenshot + "'");
                    exitCode = 3;
                } else if (!gl->ReadScreen(pixels, width, height) ||
                           !Screenshot::WritePng(options.screenshot, width, height, pixels)) {
                    exitCode = 3;
                } else {
                    PlatformLog::Info("korvanth ... screenshot of the last frame (" + std::to_string(width) + " x " +
                                      std::to_string(height) + ") written to '" + options.screenshot + "'");
                }
            }
        }
        Preferences::Save();
    }
    Resources::Clear();
    Preferences::Install(nullptr);  // the last flush runs while the log still works
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const app::ParsedOptions parsed = app::ParseOptions(args);
    if (parsed.exitCode >= 0) {
        std::fprintf(parsed.exitCode == 0 ? stdout : stderr, "%s%s", parsed.message.c_str(),
                     parsed.exitCode == 0 ? "" : "\nRun with --help for the options.\n");
        return parsed.exitCode;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    return Run(parsed.options);
}

#pragma once
// The services of a headless run, over the shipped data folder and project settings, as the
// headless app has them: null renderer, the immediate-mode GUI, scripted input, silent audio,
// in-memory preferences, the desktop device profile. The wall clock is fixed, since a mission
// reseeds the shared random source from it: every run of a benchmark plays the same game.

#include <memory>
#include <optional>

#include "engine/core/PlatformLog.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/data/DataPath.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/Resources.h"
#include "engine/device/Application.h"
#include "engine/device/DeviceProfile.h"
#include "engine/imgui/ImmediateGuiContext.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "game/core/GameplayData.h"
#include "game/foundation/DeviceInfo.h"

namespace bench {

class HeadlessRun {
public:
    HeadlessRun() {
        engine::PlatformLog::SetStderrEnabled(false);
        engine::Time::SetWallClock(std::make_shared<engine::FixedWallClock>(kWallClock));
        engine::Random::Seed(12345);
        runtime.emplace();
        engine::DataPath::SetRoot(KORVANTH_DATA_DIR);
        engine::ProjectSettings::Load();
        if (auto profile = engine::DeviceProfile::Load("Desktop")) engine::DeviceProfile::SetCurrent(*profile);
        engine::Preferences::Install(std::make_unique<engine::MemoryPreferences>());
        engine::Application::Reset();
        engine::Application::SetHeadless(true);
        engine::Screen::Reset();
        game::DeviceInfo::Reset();
        game::GameplayData::Reset();
        engine::ScriptedInput::Install();
        render.emplace(std::make_unique<engine::NullRenderBackend>());
        gui.emplace();
    }
    ~HeadlessRun() {
        gui.reset();
        render.reset();
        runtime.reset();
        engine::Input::SetBackend(nullptr);
        engine::Resources::Clear();
        engine::DeviceProfile::SetCurrent(engine::DeviceProfile{});
        engine::Application::Reset();
        engine::Time::SetWallClock(nullptr);
        engine::PlatformLog::SetStderrEnabled(true);
    }

    static constexpr int64_t kWallClock = 1'798'675'200;  // 2027-01-01 00:00:00 UTC

    std::optional<engine::Runtime> runtime;
    std::optional<engine::RenderSystem> render;
    std::optional<engine::ImmediateGuiContext> gui;
};

}  // namespace bench

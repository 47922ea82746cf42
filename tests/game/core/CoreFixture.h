#pragma once
// A runtime over the shipped data folder and project settings, a chosen device profile, in-memory
// preferences, scripted input, and a record of every scene load with the scaled time it happened at.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/DataPath.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/Resources.h"
#include "engine/device/Application.h"
#include "engine/device/DeviceProfile.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Screen.h"
#include "game/characters/AnimSetZombieSwat.h"
#include "game/core/Game.h"
#include "game/core/GameplayData.h"
#include "game/foundation/DeviceInfo.h"
#include "support/EngineFixture.h"

namespace test {

class CoreTest : public EngineTest {
protected:
    struct SceneLoad {
        std::string name;
        float time;  // scaled seconds
        bool additive;
    };

    CoreTest() {
        engine::DataPath::SetRoot(KORVANTH_DATA_DIR);
        {
            engine::LogCapture quiet;
            engine::ProjectSettings::Load();
        }
        UseDevice("Desktop");
        engine::Preferences::Install(std::make_unique<engine::MemoryPreferences>());
        engine::Application::Reset();
        engine::Screen::Reset();
        game::DeviceInfo::Reset();
        game::Game::JoystickNameSent = false;
        game::GameplayData::Reset();
        // The zombies' clip pools live for the whole run; each test is a new run, so an earlier
        // test's deaths do not decide which death clip (and how long a body blocks rays) comes next.
        game::AnimSetZombie::ResetShared();
        game::AnimSetZombieSwat::ResetSharedSwat();
        input = &engine::ScriptedInput::Install();
        Listen();
    }
    ~CoreTest() override {
        engine::SceneManager::SceneLoaded().Remove(m_token);
        runtime.reset();
        engine::Input::SetBackend(nullptr);
        engine::Resources::Clear();
        engine::DeviceProfile::SetCurrent(engine::DeviceProfile{});
        engine::Application::Reset();
    }

    // A fresh runtime (a new run in the same process), with an empty record of loads.
    void Restart() {
        engine::SceneManager::SceneLoaded().Remove(m_token);
        runtime.reset();
        runtime.emplace();
        loads.clear();
        Listen();
    }

    void UseDevice(const std::string& name) {
        std::optional<engine::DeviceProfile> profile = engine::DeviceProfile::Load(name);
        ASSERT_TRUE(profile.has_value()) << name;
        engine::DeviceProfile::SetCurrent(*profile);
    }

    std::vector<std::string> LoadedNames() const {
        std::vector<std::string> names;
        for (const SceneLoad& load : loads) names.push_back(load.name);
        return names;
    }

    engine::ScriptedInput* input = nullptr;
    std::vector<SceneLoad> loads;

private:
    void Listen() {
        m_token = engine::SceneManager::SceneLoaded().Add([this](engine::Scene& scene, bool additive) {
            loads.push_back({scene.Name(), engine::Time::CurrentTime(), additive});
        });
    }

    engine::EventToken m_token;
};

}  // namespace test

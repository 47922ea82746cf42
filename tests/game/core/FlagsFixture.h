#pragma once
// The level-flag fixtures: a run-wide Game over the data folder tests/data/flags (the one-zone
// level "Flags", its GUI scene and the player's prefab), stepped at 50 frames per second, and a
// journal of flag changes with the frame each one landed in.

#include <functional>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "engine/data/SceneLoader.h"
#include "game/ai/SpawnPointPlayer.h"
#include "game/core/GameBlackboard.h"
#include "game/core/GameEvents.h"
#include "game/core/Mission.h"

namespace test {

// Answers the messages the mission sends to the player's agent.
class FlagsPlayerStandIn : public engine::Component {
public:
    void Initialize() {}
    void Activate(game::SpawnPointPlayer* /*spawn*/) {}
    void Deactivate() {}
};

// Records "<flag>=<0|1>" with the frame of every update of the flags it watches. Held by address:
// it must outlive the table or stop watching first.
struct FlagJournal {
    struct Entry {
        std::string what;
        int frame = 0;
        float time = 0.f;  // seconds of level time
    };

    void Watch(game::GameEvents& table, const std::vector<std::string>& names) {
        for (const std::string& name : names)
            table.AddEventChangeHandler(name, game::GameEvents::EventHandler(*this, &FlagJournal::OnFlag));
    }
    void OnFlag(const std::string& name, game::GameEvents::E_State state) {
        entries.push_back({name + "=" + std::to_string(static_cast<int>(state)), engine::Time::FrameCount(),
                           engine::Time::CurrentTime()});
    }
    std::vector<std::string> Whats() const {
        std::vector<std::string> whats;
        for (const Entry& entry : entries) whats.push_back(entry.what);
        return whats;
    }

    std::vector<Entry> entries;
};

class FlagsTest : public CoreTest {
protected:
    static constexpr float kFrame = 0.02f;

    FlagsTest() { engine::DataPath::SetRoot(std::string(KORVANTH_TEST_DATA_DIR) + "/flags"); }

    // The level loaded and played until the player is spawned (at most 3 s).
    void StartLevel() {
        engine::SceneObject::Create("Game").AddComponent<game::Game>();
        ASSERT_TRUE(engine::SceneLoader::LoadSceneNow("Flags")) << log.Text();
        mission = game::Mission::Instance();
        ASSERT_NE(mission, nullptr);
        ASSERT_TRUE(StepUntil([&] { return mission->PlayerAgent() != nullptr; }, 3.f)) << log.Text();
    }

    // Frames until `done` holds or `seconds` of game time passed; whether it held.
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        const float end = engine::Time::CurrentTime() + seconds;
        while (!done()) {
            if (engine::Time::CurrentTime() > end) return false;
            Step(kFrame);
        }
        return true;
    }

    game::GameEvents& Table() { return game::GameBlackboard::Instance()->GameEvents(); }
    game::GameEvents::E_State State(const std::string& name) { return Table().GetState(name); }

    // Errors other than those of resources this level leaves out (the GUI fade, the gameplay data
    // template and the item settings).
    int UnexpectedErrors() const {
        int count = 0;
        for (const engine::LogEntry& entry : log.Entries()) {
            if (entry.level != engine::LogLevel::Error) continue;
            const std::string_view text = entry.text;
            if (text.starts_with("Resources::Load() ... no resource") || text.starts_with("V Resourcech chybi") ||
                text == "Can't find object Player/GameplayData in Resources folder!")
                continue;
            ++count;
        }
        return count;
    }

    game::Mission* mission = nullptr;
};

}  // namespace test

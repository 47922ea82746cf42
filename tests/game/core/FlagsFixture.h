#pragma once
// The level-flag fixtures: a run-wide Game over the data folder tests/data/flags (the one-zone
// level "Flags", its GUI scene and the player's prefab), stepped at 50 frames per second, and a
// journal of flag changes with the frame each one landed in.

#include <functional>
#include <string>
#include <vector>

#include "MissionFixture.h"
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

// The mission fixture's stepping and error count over the level "Flags".
class FlagsTest : public MissionTest {
protected:
    FlagsTest() { engine::DataPath::SetRoot(std::string(KORVANTH_TEST_DATA_DIR) + "/flags"); }

    // The level loaded and played until the player is spawned (at most 3 s).
    void StartLevel() {
        engine::SceneObject::Create("Game").AddComponent<game::Game>();
        ASSERT_TRUE(engine::SceneLoader::LoadSceneNow("Flags")) << log.Text();
        mission = game::Mission::Instance();
        ASSERT_NE(mission, nullptr);
        ASSERT_TRUE(StepUntil([&] { return mission->PlayerAgent() != nullptr; }, 3.f)) << log.Text();
    }

    game::GameEvents& Table() { return game::GameBlackboard::Instance()->GameEvents(); }
    game::GameEvents::E_State State(const std::string& name) { return Table().GetState(name); }
};

}  // namespace test

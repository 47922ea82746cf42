#pragma once
// The mission fixtures: a run-wide Game over the data folder tests/data/mission (a three-zone level
// "Mission", its GUI scene "Gui_16_9" and the prefab "Player/PlayerFPV"), stepped at 50 frames per
// second.

#include <functional>
#include <string>

#include "CoreFixture.h"
#include "MissionProbe.h"
#include "engine/data/SceneLoader.h"
#include "game/core/Game.h"
#include "game/core/GameZone.h"
#include "game/core/Mission.h"

namespace test {

class MissionTest : public CoreTest {
protected:
    static constexpr float kFrame = 0.02f;

    MissionTest() { engine::DataPath::SetRoot(std::string(KORVANTH_TEST_DATA_DIR) + "/mission"); }

    game::Game& MakeGame() { return engine::SceneObject::Create("Game").AddComponent<game::Game>(); }

    // The level loaded and played until the player is spawned (at most 3 s).
    void StartMission() {
        MakeGame();
        ASSERT_TRUE(engine::SceneLoader::LoadSceneNow("Mission")) << log.Text();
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

    game::GameZone& Zone(int index) {
        return *engine::SceneObject::Find("Level/Zones/Zone" + std::to_string(index))->GetComponent<game::GameZone>();
    }
    ZoneChildProbe& Child(int zone, const std::string& name) {
        return *engine::SceneObject::Find("Level/Zones/Zone" + std::to_string(zone) + "/" + name)
                    ->GetComponent<ZoneChildProbe>();
    }
    PlayerProbe& Player() { return *mission->PlayerAgent()->GetComponent<PlayerProbe>(); }

    // Errors other than those of resources these fixtures leave out (the GUI fade, the gameplay
    // data template and the item settings).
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

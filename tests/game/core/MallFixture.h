#pragma once
// The level "mall" booted headless as the demo level menu starts it: the time-defence mission,
// variant "GamePlay2_def", set on the run-wide game before the level loads; then the scripted
// player of UnderpassFixture.h.

#include <string>

#include "UnderpassFixture.h"
#include "game/city/E_MissionType.h"

namespace test {

class MallTest : public UnderpassTest {
protected:
    // `asTheDemoMenuDoes` false: booted on its own, as `korvanth --scene mall` does, with the run's
    // mission type left at its default (kill zombies, which the mall does not play).
    void BootMall(bool asTheDemoMenuDoes = true) {
        ASSERT_TRUE(engine::SceneLoader::LoadSceneNow("Start")) << log.Text();
        game::Loader* loader = engine::FindObjectOfType<game::Loader>(true);
        ASSERT_NE(loader, nullptr);
        loader->m_FirstLevel = "mall";
        game::Game* game = game::Game::Instance();
        ASSERT_NE(game, nullptr);
        if (asTheDemoMenuDoes) {
            game->MissionType = game::E_MissionType::TimeDefense;
            game->MissionSubtype = "GamePlay2_def";
        }
        ASSERT_TRUE(StepUntil([] { return game::Mission::Instance() != nullptr && game::Player::Instance() != nullptr; },
                              10.f))
            << log.Text();
        mission = game::Mission::Instance();
        player = game::Player::Instance();
        agent = player->Owner();
        ASSERT_NE(agent, nullptr);
        auto owned = std::make_unique<ScriptedControls>();
        controls = owned.get();
        player->Controls.TouchControls = std::move(owned);
    }
};

}  // namespace test

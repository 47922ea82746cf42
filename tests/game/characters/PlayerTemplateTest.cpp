// The shipped player template's sounds and anchors: the hurt clips, the heart beat that loops while
// health is low, the pickup clips, and the spot where a zombie holding the player stands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/data/ContentCheck.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "game/ai/SpawnPointPlayer.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"
#include "game/core/CoreFixture.h"
#include "game/core/Mission.h"

namespace {

using engine::SceneObject;

class PlayerTemplateTest : public test::CoreTest {
protected:
    ~PlayerTemplateTest() override { game::Player::ClearInstance(); }
};

TEST_F(PlayerTemplateTest, ThePlayerHasItsHurtHeartBeatAndPickupSoundsAndTheContestAnchor) {
    EXPECT_EQ(engine::ContentCheck::CheckFile("Resources/Player/PlayerFPV.json"), std::vector<std::string>{});
    std::shared_ptr<engine::Prefab> prefab = engine::Resources::Load<engine::Prefab>("Player/PlayerFPV");
    ASSERT_NE(prefab, nullptr) << log.Text();
    SceneObject& object = engine::Instantiate(*prefab);
    object.SetActive(false);
    auto* player = object.GetComponent<game::ComponentPlayer>();
    ASSERT_NE(player, nullptr);
    const game::ComponentPlayer::SoundInfo& sounds = player->SoundSetup;
    ASSERT_EQ(sounds.Hit.size(), 3u);
    for (size_t i = 0; i < sounds.Hit.size(); ++i) {
        ASSERT_NE(sounds.Hit[i], nullptr);
        EXPECT_EQ(sounds.Hit[i]->Name(), "Hurt" + std::to_string(i + 1));
    }
    ASSERT_NE(sounds.LowHealthLoop, nullptr);
    EXPECT_EQ(sounds.LowHealthLoop->Name(), "HeartBeat");
    ASSERT_NE(sounds.AmmoPicked, nullptr);
    ASSERT_NE(sounds.MoneyPicked, nullptr);

    // The agent's own steps and death; its injury set is empty, as the player component's Hit
    // clips voice the player's injuries.
    const auto* body = object.GetComponent<game::AgentHuman>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->SoundSetup.Steps.size(), 4u);
    ASSERT_EQ(body->SoundSetup.Deaths.size(), 1u);
    EXPECT_EQ(body->SoundSetup.Deaths[0]->Name(), "Death1");
    EXPECT_TRUE(body->SoundSetup.Injuries.empty());

    const engine::Transform* contest = object.GetTransform().Find("ContestRoot");
    ASSERT_NE(contest, nullptr);
    EXPECT_GT(contest->LocalPosition().z, 0.3f) << "in front of the player";
    EXPECT_LT(engine::Vector3::Dot(contest->Forward(), object.GetTransform().Forward()), -0.99f) << "facing the player";

    // Brought into play and badly hurt, the player hears its heart beat, looped on its own source.
    // The player's health checks run only in a mission; a bare one says it has no level script.
    SceneObject::Create("Mission").AddComponent<game::Mission>().SetEnabled(false);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Global NES-Controller not found"), 1);
    log.Clear();
    SceneObject& spawn = SceneObject::Create("Spawn");
    object.SendMessage("Activate", &spawn.AddComponent<game::SpawnPointPlayer>());
    StepFrames(2);
    auto* agent = object.GetComponent<game::AgentHuman>();
    ASSERT_NE(agent, nullptr);
    agent->BlackBoard.Health = 20.f;
    StepFrames(10);
    const auto* audio = object.GetComponent<engine::AudioSource>();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->Clip(), sounds.LowHealthLoop);
    EXPECT_TRUE(audio->Loop());
    EXPECT_TRUE(audio->IsPlaying());
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace

/*
 * Checks that the player's hurt and pickup sounds are held back by named locks. The fixture gives
 * the player short clips and spawns it, then one test runs a table of causes, each with the lock
 * it takes and how long that lock lasts. Every case fires its cause twice, expects one sound, and
 * steps time until the lock is gone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace {

// At 100 samples a second, 0.4 s becomes 40 samples.
std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds) {
    return engine::AudioClip::Create(name, static_cast<int>(seconds * 100.f), 1, 100);
}

class PlayerSoundsTest : public test::PlayerTest {
protected:
    PlayerSoundsTest() {
        audio = &agent->Owner().AddComponent<engine::AudioSource>();
        player->SoundSetup.Hit = {Clip("Hurt1", 0.4f)};
        player->SoundSetup.SpitHit = Clip("Spit", 0.3f);
        player->SoundSetup.CommentPickup = {Clip("Comment", 0.5f)};
        Spawn();
    }
    engine::AudioSource* audio = nullptr;
};

TEST_F(PlayerSoundsTest, ThePlayersHurtAndPickupSoundsTakeTheirLocks) {
    struct Case {
        std::string what;
        std::function<void()> cause;
        const char* lock;
        float held;  // seconds the lock lasts
    };
    const std::vector<Case> cases = {
        {"a bite", [&] { agent->OnReceiveEnviromentDamage(1.f, {}); }, "Hit", 0.4f},
        {"spit",
         [&] {
             agent->TakeDamage(nullptr, 1.f, nullptr, {}, game::E_WeaponID::VomitRed, game::E_WeaponType::Vomit,
                               game::E_BodyPart::Body, false);
         },
         "Vomit", 0.3f},
        {"a drop comment", [&] { player->CommentPickup(); }, "PickupDrop", 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new spawn for each case keeps locks and health of the previous case out of this one.
        agent->Deactivate();
        Spawn();
        const int before = audio->OneShotCount();
        c.cause();
        EXPECT_TRUE(agent->SoundLocks.contains(c.lock));
        EXPECT_EQ(audio->OneShotCount(), before + 1);
        c.cause();  // held back while locked
        EXPECT_EQ(audio->OneShotCount(), before + 1);
        // Three spare frames cover rounding: 0.4 s is 24 frames, so 27 are stepped.
        StepFrames(static_cast<int>(c.held * 60.f) + 3);
        EXPECT_FALSE(agent->SoundLocks.contains(c.lock));
    }
}

}  // namespace

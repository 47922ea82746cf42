// The player's controls turned into desires and flags, the iron sight and the camera, the weapons
// holder's trigger, pickups, money, power-ups and healing.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "game/characters/CharacterShadow.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "game/core/GameZone.h"
#include "game/core/Mission.h"
#include "game/core/ObjectLayer.h"
#include "game/core/Pickup_Ammo.h"
#include "game/hud/GuiHUD.h"
#include "game/core/Pickup_Money.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using game::E_PropKey;
using game::E_WeaponID;

class PlayerControlsTest : public test::PlayerTest {};

// EulerAngles reports an upward look as an angle just under 360, so angles from 180 up are folded
// to negative: 300 becomes -60, while 50 stays 50. The limits of the look can then be compared as
// signed degrees, positive downwards.
float Pitch(const Quaternion& rotation) {
    const float x = rotation.EulerAngles().x;
    return x >= 180.f ? x - 360.f : x;
}

// Each row: what the controls are given before one frame, and what the blackboard holds after it.
TEST_F(PlayerControlsTest, ControlStatesBecomeDesiresAndFlags) {
    // Both functions get the fixture as their argument, so a row can reach the scheme, the player
    // and the agent without capturing anything. Input runs just before the one frame under test,
    // check just after it.
    struct Row {
        std::string name;
        std::function<void(PlayerControlsTest&)> input;
        std::function<void(PlayerControlsTest&)> check;
    };
    // The rows run in this order on one player, so what a row spends or switches stays for the
    // next. The fire row leaves the pistol at 7 of 8 rounds, which gives the reload row something
    // to reload, and the weapon change comes last because it takes the pistol out of the hand.
    const std::vector<Row> rows = {
        {"move forward at half force",
         [](auto& t) {
             t.scheme->direction = Vector3::Forward();
             t.scheme->force = 0.5f;
         },
         [](auto& t) {
             EXPECT_EQ(t.agent->BlackBoard.Desires.MoveDirection, Vector3::Forward());
             EXPECT_FLOAT_EQ(t.agent->BlackBoard.Desires.MoveSpeedModifier, 0.5f);
             EXPECT_TRUE(t.Prop(E_PropKey::AtTargetPos, false));
         }},
        {"no move input stands at the target", [](auto&) {},
         [](auto& t) {
             EXPECT_EQ(t.agent->BlackBoard.Desires.MoveDirection, Vector3::Zero());
             EXPECT_FLOAT_EQ(t.agent->BlackBoard.Desires.MoveSpeedModifier, 0.f);
             EXPECT_TRUE(t.Prop(E_PropKey::AtTargetPos, true));
         }},
        {"move disabled ignores the stick",
         [](auto& t) {
             t.player->Controls.DisableInput();
             t.scheme->direction = Vector3::Forward();
             t.scheme->force = 1.f;
         },
         [](auto& t) {
             EXPECT_EQ(t.agent->BlackBoard.Desires.MoveDirection, Vector3::Zero());
             // The player is shared by the rows, so input goes back on here; left off, it would
             // still be off for the rows after this one.
             t.player->Controls.EnableInput();
         }},
        {"look 10 degrees right and 5 down",
         [](auto& t) {
             t.scheme->yaw = 10.f;
             t.scheme->pitch = 5.f;
         },
         [](auto& t) {
             EXPECT_NEAR(t.agent->BlackBoard.Desires.Rotation.EulerAngles().y, 10.f, 1e-3f);
             EXPECT_NEAR(Pitch(t.agent->BlackBoard.Desires.Rotation), 5.f, 1e-3f);
             EXPECT_NEAR(t.agent->BlackBoard.Desires.Rotation.EulerAngles().z, 0.f, 1e-3f);
         }},
        {"looking down stops at 50 degrees",
         [](auto& t) { t.scheme->pitch = 80.f; },
         [](auto& t) { EXPECT_NEAR(Pitch(t.agent->BlackBoard.Desires.Rotation), 50.f, 1e-3f); }},
        {"looking up stops at 60 degrees",
         [](auto& t) { t.scheme->pitch = -200.f; },
         [](auto& t) { EXPECT_NEAR(Pitch(t.agent->BlackBoard.Desires.Rotation), -60.f, 1e-3f); }},
        {"fire held turns the trigger on",
         [](auto& t) { t.player->Controls.FireDownDelegate(); },
         [](auto& t) {
             EXPECT_TRUE(t.player->Controls.Fire);
             EXPECT_EQ(t.weapons->GetCurrentWeapon()->ClipAmmo(), 7);  // one pull, one shot
             // Controls.Fire follows the button and is still set, while the desire has already
             // been dropped within the same frame. That is why one pull costs one round, from 8 to
             // 7, however long the button is held.
             EXPECT_FALSE(t.agent->BlackBoard.Desires.WeaponTriggerOn);
             t.player->Controls.FireUpDelegate();
             EXPECT_FALSE(t.player->Controls.Fire);
         }},
        {"iron sight on",
         [](auto& t) { t.player->Controls.IronSightDelegate(); },
         [](auto& t) {
             EXPECT_TRUE(t.agent->BlackBoard.Desires.WeaponIronSight);
             // DesiredFov is the target and is set at once. The field of view really drawn moves
             // there over several frames, which the camera test below follows.
             EXPECT_FLOAT_EQ(t.camera->DesiredFov, 40.f);
         }},
        {"reload clears WeaponLoaded",
         [](auto& t) { t.player->Controls.ReloadDelegate(); },
         [](auto& t) { EXPECT_TRUE(t.Prop(E_PropKey::WeaponLoaded, false) || t.weapons->GetCurrentWeapon()->ClipAmmo() == 8); }},
        {"weapon change asks for the weapon",
         [](auto& t) { t.player->Controls.ChangeWeaponDelegate(E_WeaponID::M4); },
         [](auto& t) {
             EXPECT_EQ(t.agent->BlackBoard.Desires.Weapon, E_WeaponID::M4);
             // Either the change is still under way, with WeaponChange set, or the M4 is already
             // in the hand.
             EXPECT_TRUE(t.Prop(E_PropKey::WeaponChange, true) || t.weapons->CurrentWeapon == E_WeaponID::M4);
         }},
    };
    Weapon(E_WeaponID::Colt1911, 8, 40);
    Weapon(E_WeaponID::M4, 30, 90, true);
    Spawn(E_WeaponID::Colt1911);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        scheme->Clear();
        StepFrames(30);  // whatever the previous row started has settled
        // The turn is added to the present rotation, so each row starts from straight ahead.
        // Without this the look of an earlier row would add to the angles expected here.
        agent->BlackBoard.Desires.Rotation = Quaternion::Identity();
        row.input(*this);
        Step();
        row.check(*this);
    }
}

TEST_F(PlayerControlsTest, ViewTurnsSlowerWhileFiringAndAiming) {
    Weapon(E_WeaponID::M4, 30, 90, true);
    Spawn(E_WeaponID::M4);
    player->SetIronSight(true);
    agent->BlackBoard.Desires.WeaponTriggerOn = true;
    agent->BlackBoard.Desires.Rotation = Quaternion::Identity();
    scheme->yaw = 10.f;
    player->Update();  // the frame's turn, before the holder fires
    // The sight and the held trigger together scale the turn by 0.35, so 10 degrees of input turn
    // the view by 3.5. Only the product of the two is checked, not the share of each.
    EXPECT_NEAR(agent->BlackBoard.Desires.Rotation.EulerAngles().y, 3.5f, 1e-3f);
}

// The newest five samples are weighted by age, the oldest with 0 and the following ones with 1 to
// 4, and the sum is divided by 15. Five equal yaws of 10 give 10 * (0+1+2+3+4) / 15, about 6.67,
// so even a steady turn comes out smaller than its input.
TEST_F(PlayerControlsTest, SmoothingWeighsTheSamplesOldestAtZero) {
    game::PlayerControlStates::ViewState view;
    view.SetNewRotation(10.f, 4.f, true);
    EXPECT_FLOAT_EQ(view.YawAdd, 0.f);  // a single sample turns nothing
    EXPECT_FLOAT_EQ(view.PitchAdd, 0.f);
    for (int i = 0; i < 4; ++i) view.SetNewRotation(10.f, 4.f, true);
    EXPECT_NEAR(view.YawAdd, 10.f * 10.f / 15.f, 1e-4f);
    EXPECT_NEAR(view.PitchAdd, 4.f * 10.f / 15.f, 1e-4f);
    view.SetNewRotation(10.f, 4.f, true);  // a sixth sample drops the oldest
    EXPECT_EQ(view.Values.size(), 5u);
    view.ZeroInput(true);
    EXPECT_TRUE(view.Values.empty());
    // With smoothing off the values pass straight through: the first sample already turns by its
    // full 7 and 3, where a smoothed first sample turned nothing.
    view.SetNewRotation(7.f, 3.f, false);
    EXPECT_FLOAT_EQ(view.YawAdd, 7.f);
    EXPECT_FLOAT_EQ(view.PitchAdd, 3.f);
}

// Reload asks for a loaded weapon again only when the clip lacks a round.
TEST_F(PlayerControlsTest, ReloadWithAFullClipChangesNothingAndWithOneRoundMissingReloads) {
    Spawn();
    game::WeaponBase& colt = Weapon(E_WeaponID::Colt1911, 8, 16);
    weapons->SetDefaultWeaponToHand(E_WeaponID::Colt1911);
    struct Row {
        int clip;
        bool loadedAfterReload;
    };
    for (const Row row : {Row{8, true}, Row{7, false}, Row{0, false}}) {
        SCOPED_TRACE(row.clip);
        colt.SetClipAmmo(row.clip);
        // Guards the row itself: had the setter changed the value, the reload would be tried on
        // another clip than the row names.
        ASSERT_EQ(colt.ClipAmmo(), row.clip);
        // Set anew for every row, because a row that reloads leaves it false. Only ActionReload
        // can then be the reason for a false value below.
        agent->WorldState().SetWSProperty(E_PropKey::WeaponLoaded, true);
        player->ActionReload();
        EXPECT_TRUE(Prop(E_PropKey::WeaponLoaded, row.loadedAfterReload));
    }
}

TEST_F(PlayerControlsTest, FireWithoutAWeaponOrWithAnEmptyClipHoldsNoTrigger) {
    // Spawned without naming a weapon, so the hand is empty for the first half of the test. The
    // Fire flag still follows the button, but no trigger desire may come of it.
    Spawn();
    player->ActionBeginFire();
    EXPECT_TRUE(player->Controls.Fire);
    EXPECT_FALSE(agent->BlackBoard.Desires.WeaponTriggerOn);
    EXPECT_FALSE(agent->CanFire());
    player->ActionIronSight();  // no weapon, no sight
    EXPECT_FALSE(agent->BlackBoard.Desires.WeaponIronSight);
    agent->WorldState().SetWSProperty(E_PropKey::WeaponLoaded, true);
    player->ActionReload();  // no weapon, no reload
    EXPECT_TRUE(Prop(E_PropKey::WeaponLoaded, true));

    // Neither the clip nor the reserve holds a round, so no reload can make the weapon ready to
    // fire.
    game::WeaponBase& empty = Weapon(E_WeaponID::Colt1911, 8, 0);
    empty.SetClipAmmo(0);
    weapons->SetDefaultWeaponToHand(E_WeaponID::Colt1911);
    // The first half left the fire button held. Letting go first makes the next begin a fresh pull
    // with the empty pistol.
    player->ActionEndFire();
    player->ActionBeginFire();
    EXPECT_FALSE(agent->BlackBoard.Desires.WeaponTriggerOn);
    player->ActionEndFire();
    EXPECT_FALSE(player->Controls.Fire);
}

TEST_F(PlayerControlsTest, CameraFollowsTheEyeAndEasesItsFieldOfView) {
    // The aimed field of view is set to 30, exactly half of the normal 60, so the 30 degrees
    // between them take 0.2 s, or 12 frames, at 150 degrees per second.
    Weapon(E_WeaponID::Colt1911, 8, 40).Settings->AimFov = 30.f;
    Spawn(E_WeaponID::Colt1911);
    agent->GetTransform().SetPosition({2.f, 0.f, 3.f});
    Step();
    // The agent stands at height 0 and the camera ends up 1.7 above it, at the eye.
    EXPECT_TRUE(Vector3::Approximately(camera->GetTransform().Position(), {2.f, 1.7f, 3.f}, 1e-4f));

    player->SetIronSight(true);
    StepFrames(6);  // 0.1 s at 150 degrees per second
    EXPECT_NEAR(world->FieldOfView(), 45.f, 0.01f);
    StepFrames(6);
    EXPECT_NEAR(world->FieldOfView(), 30.f, 0.01f);
    // Three more frames would be another 7.5 degrees, down to 22.5, if the easing did not stop at
    // its target.
    StepFrames(3);
    EXPECT_NEAR(world->FieldOfView(), 30.f, 0.01f);  // never past the target

    // In half-speed slow motion the field of view keeps its pace on real time.
    player->SetIronSight(false);
    engine::Time::SetTimeScale(0.5f);
    // Twelve frames are 0.2 s of real time, enough for the way from 30 back to 60. Counted in
    // slowed game time they would be 0.1 s and reach only 45.
    StepFrames(12);
    EXPECT_NEAR(world->FieldOfView(), 60.f, 0.01f);
    engine::Time::SetTimeScale(1.f);

    // A paused frame leaves the camera where it was; a respawn resets the field of view at once.
    const Vector3 before = camera->GetTransform().Position();
    // The agent moves while time stands still, so a camera that still followed it would show up in
    // the comparison below.
    agent->GetTransform().SetPosition({9.f, 0.f, 9.f});
    engine::Time::SetTimeScale(0.f);
    Step();
    EXPECT_EQ(camera->GetTransform().Position(), before);
    engine::Time::SetTimeScale(1.f);
    camera->SetFov(20.f, 150.f);
    // Three frames bring the view from 60 to about 52.5, so the 60 after the respawn is a reset
    // and not a value that never changed.
    StepFrames(3);
    Spawn();
    EXPECT_NEAR(world->FieldOfView(), 60.f, 0.01f);
}

TEST_F(PlayerControlsTest, PickupsPayAmmunitionAndMoneyOnce) {
    game::WeaponBase& colt = Weapon(E_WeaponID::Colt1911, 8, 10);
    Spawn(E_WeaponID::Colt1911);
    // The HUD keeps a list of the ammunition messages, which lets the test count the pickups that
    // really paid.
    auto& hud = engine::SceneObject::Create("Hud").AddComponent<game::GuiHUD>();

    auto& ammo = engine::SceneObject::Create("Ammo").AddComponent<game::Pickup_Ammo>();
    ammo.m_WeaponID = E_WeaponID::Colt1911;
    ammo.m_Amount = 6;
    player->PickUp(&ammo);
    EXPECT_EQ(colt.WeaponAmmo(), 16);
    ASSERT_EQ(hud.AmmoCollected().size(), 1u);
    ammo.m_WeaponID = E_WeaponID::M4;  // not carried
    player->PickUp(&ammo);
    colt.SetWeaponAmmo(colt.MaxAmmoInWeapon());  // full
    ammo.m_WeaponID = E_WeaponID::Colt1911;
    player->PickUp(&ammo);
    // Still the one message from the first pickup: ammunition for a weapon not carried, or for a
    // full one, is neither added nor announced.
    EXPECT_EQ(hud.AmmoCollected().size(), 1u);

    const int before = game->PlayerPersistentInfo().roundMoney();
    auto& money = engine::SceneObject::Create("Money").AddComponent<game::Pickup_Money>();
    money.m_Amount = 2;
    player->PickUp(&money);
    StepFrames(12);  // 0.2 s
    // A second pickup during the wait joins the first. Both amounts of 2 are held back and paid
    // together as 4 times the money per zombie.
    player->PickUp(&money);
    EXPECT_EQ(game->PlayerPersistentInfo().roundMoney(), before);
    // By now 42 frames, 0.7 s, have passed since the first pickup.
    StepFrames(30);  // past 0.5 s after the first
    const int paid = game->PlayerPersistentInfo().roundMoney() - before;
    EXPECT_EQ(paid, 4 * game::GameplayData::Instance().MoneyPerZombie());
    EXPECT_EQ(player->PickedUpMoney, 0);
    player->PickUp(&money);  // a new wait
    // 24 frames are 0.4 s, still inside the new wait; the 12 after the next check make it 0.6 s
    // and the money arrives.
    StepFrames(24);
    EXPECT_EQ(game->PlayerPersistentInfo().roundMoney() - before, paid);
    StepFrames(12);
    EXPECT_GT(game->PlayerPersistentInfo().roundMoney() - before, paid);
}

TEST_F(PlayerControlsTest, PowerupEndsAtItsKillCount) {
    Spawn();
    game->MissionResultData.KilledZombies = 10;
    player->AddPowerup(game::E_ItemID::MedKit, 25);
    EXPECT_NE(gadgets->GetGadget(game::E_ItemID::MedKit), nullptr);
    // The end is fixed when the power-up starts: 10 kills so far plus 25.
    EXPECT_EQ(player->KillsToDeactivatePowerup, 35);
    game->MissionResultData.KilledZombies = 31;
    EXPECT_FALSE(player->IsActivePowerupExpiring());
    // The warning covers the last three kills: at 31 four are left and it is off, at 32 three are
    // left and it is on. It reads the kill count directly, while ending the power-up takes a
    // frame.
    game->MissionResultData.KilledZombies = 32;
    EXPECT_TRUE(player->IsActivePowerupExpiring());
    Step();
    game->MissionResultData.KilledZombies = 35;
    Step();
    EXPECT_EQ(player->GetActivePowerup(), game::E_ItemID::None);
    EXPECT_EQ(gadgets->GetGadget(game::E_ItemID::MedKit), nullptr);
    EXPECT_FALSE(player->IsActivePowerupExpiring());
}

TEST_F(PlayerControlsTest, AutoHealStartsTenSecondsAfterTheLastInjury) {
    Spawn();
    agent->BlackBoard.AutoHeal = true;
    agent->BlackBoard.Health = 50.f;
    // Writing Health directly is no injury to the player, so the time of the last one is set by
    // hand to start the wait now.
    player->LastInjuryTime = engine::Time::TimeSinceLevelLoad();
    // 590 frames are about 9.8 s, just short of the wait; the 70 after it make 11 s, and healing
    // has begun.
    StepFrames(590);
    EXPECT_FLOAT_EQ(agent->BlackBoard.Health, 50.f);
    StepFrames(70);
    EXPECT_GT(agent->BlackBoard.Health, 50.f);
    StepFrames(60 * 30);
    // Half a minute more is ample, and the exact match shows that healing stops at the maximum.
    EXPECT_FLOAT_EQ(agent->BlackBoard.Health, agent->BlackBoard.RealMaxHealth());
}

TEST_F(PlayerControlsTest, MaximumHealthIsTheBasePlusTwentyPerUpgradeAtEverySpawn) {
    game::PPIUpgradeList& upgrades = game->PlayerPersistentInfo().Upgrades;
    upgrades.Upgrades.push_back({game::E_UpgradeID::Health1});
    upgrades.Upgrades.push_back({game::E_UpgradeID::HealthExclusive});
    // Read before the first spawn, since spawning writes the raised maximum into this same field.
    const float base = agent->BlackBoard.BaseSetup.MaxHealth;
    for (int spawn = 0; spawn < 3; ++spawn) {
        Spawn();
        // Two upgrades at 20 each. If a spawn added them to the value left by the one before, the
        // second would give base + 80.
        EXPECT_FLOAT_EQ(agent->BlackBoard.BaseSetup.MaxHealth, base + 40.f) << spawn;
        EXPECT_FLOAT_EQ(agent->BlackBoard.Health, base + 40.f) << spawn;
    }
}

TEST_F(PlayerControlsTest, ShadowWithoutBonesLogsOnceAndDrawsNothing) {
    engine::SceneObject& object = engine::SceneObject::Create("Zombie");
    auto& shadow = object.AddComponent<game::CharacterShadow>();
    StepFrames(3);
    EXPECT_FALSE(shadow.InitOK());
    // Three frames have run but the error is logged once, so the failed binding is not reported
    // again in each frame.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "CharacterShadow: unable to bind bones"), 1);
    ASSERT_NE(shadow.ShadowPlane(), nullptr);
}

}  // namespace

namespace {

class PlayerAimTest : public test::PlayerTest {};

TEST_F(PlayerAimTest, TheIronSightSnapsToTheLivingEnemyClosestToTheViewNotToCorpses) {
    // The layers are set up before any zombie is put on the Enemy layer below.
    game::ObjectLayer::Setup();
    Weapon(game::E_WeaponID::Colt1911, 8, 40).SettingsData.MaxRange = 30.f;
    Spawn(game::E_WeaponID::Colt1911);
    auto& mission = engine::SceneObject::Create("Mission").AddComponent<game::Mission>();
    auto& zone = engine::SceneObject::Create("Zone").AddComponent<game::GameZone>();
    mission.SetCurrentGameZone(&zone);
    // Makes a living zombie on the Enemy layer and enters it by hand in the zone's list of
    // enemies.
    auto zombie = [&](const std::string& name, engine::Vector3 at) -> game::AgentHuman& {
        engine::SceneObject& object = AgentObject(name, game::E_AgentType::ZombieSlow1);
        object.SetLayerRecursively(game::ObjectLayer::Enemy);
        object.GetTransform().SetPosition(at);
        game::AgentHuman& agent = *object.GetComponent<game::AgentHuman>();
        agent.BlackBoard.Health = 10.f;
        zone.Enemies().push_back(&agent);
        return agent;
    };
    game::AgentHuman& corpse = zombie("Corpse", {0.f, 0.f, 10.f});  // straight ahead
    game::AgentHuman& living = zombie("Living", {2.f, 0.f, 10.f});  // about 11 degrees off
    zombie("Behind", {0.f, 0.f, -10.f});
    // The zombies were moved directly through their transforms, so physics has to take over the
    // new positions before the sight can query them.
    engine::Physics::SyncTransforms();
    // The corpse stays in the zone's list and on its layer, exactly in the line of view. Only its
    // health keeps it from being the best target.
    corpse.BlackBoard.Health = 0.f;
    ASSERT_FALSE(corpse.IsAlive());
    ASSERT_TRUE(living.IsAlive());

    player->SetIronSight(true);
    const engine::Vector3 aim = agent->BlackBoard.Desires.Rotation * engine::Vector3::Forward();
    const engine::Vector3 toLiving = (living.GetTransform().Position() - agent->GetTransform().Position()).Normalized();
    // 0.999 allows about 2.6 degrees. Looking straight ahead at the corpse would give the cosine
    // of 11.3 degrees, about 0.98, and fail.
    EXPECT_GT(engine::Vector3::Dot(aim, toLiving), 0.999f);
}

}  // namespace

namespace {

class PlayerLowHealthTest : public test::PlayerTest {};

TEST_F(PlayerLowHealthTest, TheLowHealthWarningPlaysInEveryLifeAndStopsForGood) {
    auto& source = agent->Owner().AddComponent<engine::AudioSource>();
    player->SoundSetup.LowHealthLoop = engine::AudioClip::Create("LowHealth", 44100, 1, 44100);
    auto& mission = engine::SceneObject::Create("Mission").AddComponent<game::Mission>();
    mission.SetEnabled(false);
    Spawn();
    // The second round shows that the warning can start again after it has been stopped and its
    // clip taken away.
    for (int life = 0; life < 2; ++life) {
        SCOPED_TRACE(life);
        // 30 still counts as low health and 30.1 below no longer does, so the limit itself belongs
        // to the warning.
        agent->BlackBoard.Health = 30.f;
        StepFrames(30);  // the next 0.1 s check, then 0.3 s of fade
        EXPECT_EQ(source.Clip(), player->SoundSetup.LowHealthLoop);
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_GT(source.Volume(), 0.9f);  // faded in over 0.3 s
        agent->BlackBoard.Health = 30.1f;
        // Ten frames are about 0.17 s, long enough for one of the 0.1 s checks to notice the
        // recovery.
        StepFrames(10);
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_EQ(source.Clip(), nullptr);
        StepFrames(60);  // the stopped routine plays nothing again
        EXPECT_FALSE(source.IsPlaying());
    }
}

}  // namespace

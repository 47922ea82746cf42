// A test level walked through by scripted control input, frame by frame: the player crosses into
// the next zone (which saves the checkpoint), turns, aims and fires, changes to another weapon,
// fires it and reloads, all through its control hub, its planner, its animation machine and its holders.

#include <gtest/gtest.h>

#include <memory>

#include "PlayerFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/characters/AgentActionWeaponChange.h"
#include "game/characters/AnimComponent.h"
#include "game/characters/AnimSetPlayer.h"
#include "game/core/Checkpoint.h"
#include "game/core/GameZone.h"
#include "game/core/Mission.h"

namespace {

using engine::Vector3;
using game::E_PropKey;
using game::E_WeaponID;

class PlayerScenarioTest : public test::PlayerTest {
protected:
    game::GameZone& Zone(const std::string& name, Vector3 centre) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        object.GetTransform().SetPosition(centre);
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetSize({8.f, 4.f, 8.f});
        box.SetIsTrigger(true);
        return object.AddComponent<game::GameZone>();
    }
    int SavedZone() const { return game::Checkpoint::Load(game::NameOf(game->GameType())).zone; }
};

TEST_F(PlayerScenarioTest, ScriptedInputWalksAimsFiresSwitchesAndReloads) {
    // The level: a floor, two zones along +z and the mission over them.
    engine::SceneObject& floor = engine::SceneObject::Create("Floor");
    floor.GetTransform().SetPosition({0.f, -0.5f, 10.f});
    floor.AddComponent<engine::BoxCollider>().SetSize({40.f, 1.f, 40.f});
    game::GameZone& first = Zone("Zone0", {0.f, 2.f, 0.f});
    game::GameZone& second = Zone("Zone1", {0.f, 2.f, 10.f});
    engine::SceneObject& missionObject = engine::SceneObject::Create("Mission");
    missionObject.SetActive(false);
    auto& mission = missionObject.AddComponent<game::Mission>();
    mission.GameZones = {&first, &second};
    missionObject.SetActive(true);
    // Only the mission's zone bookkeeping: its run (the GUI scene, the fade, its own player's spawn)
    // stays off, and the player built here is the one in play.
    mission.SetEnabled(false);
    if (engine::SceneObject* pooled = engine::SceneObject::Find("PlayerFPV(Clone)")) pooled->SetActive(false);
    engine::Physics::SyncTransforms();

    Animate();
    game::WeaponBase& colt = Weapon(E_WeaponID::Colt1911, 8, 16);
    Weapon(E_WeaponID::M4, 30, 60, true);
    Spawn(E_WeaponID::Colt1911);
    StepFrames(2);
    ASSERT_EQ(mission.CurrentGameZone(), &first);

    // Walk forward until the second zone takes over and the checkpoint names it.
    std::vector<game::AgentAction*> posted;
    agent->BlackBoard.AddActionReceiver([&](game::AgentAction* action) { posted.push_back(action); });
    scheme->direction = Vector3::Forward();
    scheme->force = 1.f;
    int frames = 0;
    while (mission.CurrentGameZone() != &second && frames < 600) {
        Step();
        ++frames;
    }
    ASSERT_EQ(mission.CurrentGameZone(), &second) << "at z " << agent->GetTransform().Position().z;
    EXPECT_EQ(SavedZone(), 1);
    EXPECT_NE(agent->BlackBoard.MotionType, game::E_MotionType::None);
    scheme->Clear();
    StepFrames(10);
    EXPECT_EQ(agent->BlackBoard.MotionType, game::E_MotionType::None);  // stopped: idle again

    // Turn 90 degrees to the right, 3 degrees a frame.
    scheme->yaw = 3.f;
    StepFrames(30);
    scheme->Clear();
    Step();
    EXPECT_NEAR(agent->GetTransform().EulerAngles().y, 90.f, 0.5f);

    // Aim through the iron sight and fire one shot.
    player->Controls.IronSightDelegate();
    StepFrames(20);
    EXPECT_TRUE(agent->BlackBoard.Desires.WeaponIronSight);
    EXPECT_NEAR(world->FieldOfView(), colt.GetIronSightFov(), 0.01f);
    player->Controls.FireDownDelegate();
    StepFrames(2);
    player->Controls.FireUpDelegate();
    EXPECT_EQ(colt.ClipAmmo(), 7);
    EXPECT_NEAR(Vector3::Dot(agent->BlackBoard.FireDir, Vector3::Right()), 1.f, 0.01f);

    // Ask for the other weapon once the shot is over: the planner posts the change, which the
    // weapon-change state carries out, and the sight comes off.
    StepFrames(20);
    player->Controls.ChangeWeaponDelegate(E_WeaponID::M4);
    StepFrames(5);
    int changes = 0;
    for (const game::AgentAction* action : posted) {
        if (action->Type == game::E_AgentActionType::WeaponChange) {
            ++changes;
            EXPECT_EQ(static_cast<const game::AgentActionWeaponChange*>(action)->NewWeapon, E_WeaponID::M4);
        }
    }
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(agent->BlackBoard.Desires.WeaponIronSight);

    // The change plays out: the M4 comes into the hand.
    StepFrames(60);
    ASSERT_EQ(weapons->CurrentWeapon, E_WeaponID::M4);
    game::WeaponBase& m4 = *weapons->GetCurrentWeapon();
    player->Controls.FireDownDelegate();
    StepFrames(2);
    player->Controls.FireUpDelegate();
    const int fired = 30 - m4.ClipAmmo();
    EXPECT_GE(fired, 1);

    // Reload: the planner's reload fills the clip from the reserve and the weapon is loaded again.
    StepFrames(30);
    player->Controls.ReloadDelegate();
    StepFrames(90);
    EXPECT_EQ(m4.ClipAmmo(), 30);
    EXPECT_EQ(m4.WeaponAmmo(), 60 - fired);
    EXPECT_EQ(colt.ClipAmmo(), 7);
    EXPECT_TRUE(Prop(E_PropKey::WeaponLoaded, true));
}

}  // namespace

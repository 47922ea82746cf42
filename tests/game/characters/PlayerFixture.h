#pragma once
// The player built in code: the game object, a main camera with its weapon camera and the game
// camera on it, and the player's object with every component the template carries; weapons are
// made in code and handed to the weapons holder.

#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "game/characters/AnimComponent.h"
#include "game/characters/AnimSetPlayer.h"
#include "game/characters/CameraBehaviourHuman.h"
#include "game/characters/ComponentBody.h"
#include "game/characters/ComponentGadgets.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/ComponentWeapons.h"
#include "game/characters/GameCamera.h"
#include "game/characters/Player.h"
#include "game/combat/WeaponBase.h"
#include "game/combat/WeaponPistol.h"
#include "game/combat/WeaponSettingsManager.h"
#include "game/core/Game.h"
#include "CharactersFixture.h"
#include "game/ai/SpawnPointPlayer.h"

namespace test {

// A control scheme driven by the test: what it holds is written into the hub every frame.
class ScriptedScheme : public game::PlayerControlScheme {
public:
    void Update(game::PlayerControlStates& states) override {
        states.Move.Direction = direction;
        states.Move.Force = force;
        states.View.YawAdd = yaw;
        states.View.PitchAdd = pitch;
    }
    void Clear() {
        direction = engine::Vector3::Zero();
        force = yaw = pitch = 0.f;
    }
    engine::Vector3 direction;
    float force = 0.f;
    float yaw = 0.f, pitch = 0.f;  // degrees this frame
};

class PlayerTest : public CharactersTest {
public:  // the tests reach the rig from table rows
    PlayerTest() {
        game = &engine::SceneObject::Create("Game").AddComponent<game::Game>();
        engine::SceneObject& cameraObject = engine::SceneObject::Create("Main Camera");
        cameraObject.SetActive(false);
        cameraObject.SetTag("MainCamera");
        world = &cameraObject.AddComponent<engine::Camera>();
        world->SetFieldOfView(60.f);
        engine::SceneObject& weaponObject = engine::SceneObject::Create("WeaponCamera");
        weaponObject.GetTransform().SetParent(&cameraObject.GetTransform(), false);
        weapon = &weaponObject.AddComponent<engine::Camera>();
        weapon->SetFieldOfView(45.f);
        camera = &cameraObject.AddComponent<game::GameCamera>();
        camera->CameraWorld = world;
        camera->CameraFPV = weapon;
        cameraObject.SetActive(true);

        engine::SceneObject& object = AgentObject("Player", game::E_AgentType::Player);
        object.SetActive(false);
        engine::SceneObject& eye = engine::SceneObject::Create("Eye");
        eye.GetTransform().SetParent(&object.GetTransform(), false);
        eye.GetTransform().SetLocalPosition({0.f, 1.7f, 0.f});
        agent = object.GetComponent<game::AgentHuman>();
        agent->TransformEye = &eye.GetTransform();
        body = &object.AddComponent<game::ComponentBody>();
        weapons = &object.AddComponent<game::ComponentWeaponsPlayer>();
        gadgets = &object.AddComponent<game::ComponentGadgets>();
        object.AddComponent<game::CameraBehaviourHuman>();
        player = &object.AddComponent<game::ComponentPlayer>();
        auto owned = std::make_unique<ScriptedScheme>();
        scheme = owned.get();
        player->Controls.TouchControls = std::move(owned);
        object.SetActive(true);
        Step();  // the game has loaded the player's record, the player has started
    }

    // A weapon made in code, carried by the player: a pistol whose settings record (made in code and
    // registered over the shipped one) gives a clip of `clip`, a reserve limit of twice `reserve`
    // (or unlimited for -1), 0.2 s between shots and an iron sight of 40 degrees.
    game::WeaponBase& Weapon(game::E_WeaponID id, int clip, int reserve, bool fullAuto = false) {
        const std::string name = "Weapon" + std::to_string(static_cast<int>(id));
        game::WeaponSettings& record = engine::SceneObject::Create(name + "Settings").AddComponent<game::WeaponSettings>();
        record.ID = id;
        record.WeaponType = game::E_WeaponType::Pistol;
        record.FireType = fullAuto ? game::WeaponSettings::E_FireType::Auto : game::WeaponSettings::E_FireType::Once;
        record.AimFov = 40.f;
        game::WeaponSettings::Data& data = record.Upgrades[0];
        data.MaxAmmoInClip = clip;
        data.MaxAmmoInWeapon = reserve < 0 ? reserve : reserve * 2;
        data.FireTime = 0.2f;
        data.MaxRange = 30.f;
        game::WeaponSettingsManager::Instance().Objects[id] = &record;

        engine::SceneObject& object = engine::SceneObject::Create(name);
        game::WeaponBase& made = object.AddComponent<game::WeaponPistol>();
        made.Initialize(id, game::E_UpgradeLevel::Mk1, 1.f);
        made.SetAmmo(clip, reserve);
        made.AddToOwner(agent);
        weapons->AddWeapon(&made);
        return made;
    }
    // The player's animation: the player's machine and a set on the Colt's clips made in code.
    void Animate() {
        engine::SceneObject& object = agent->Owner();
        auto& set = object.AddComponent<game::AnimSetPlayer>();
        set.Anims.Idle = "Colt1911_Idle";
        set.Anims.Walk = "Colt1911_Walk";
        set.Anims.Run = "Colt1911_Run";
        auto machine = std::make_unique<game::AnimComponent>();
        machine->TypeOfFSM = game::E_AnimFSMTypes::Player;
        object.AddComponent(std::move(machine));
    }
    // Spawned ("Initialize" then "Activate") and one frame on, with `held` in hand.
    void Spawn(game::E_WeaponID held = game::E_WeaponID::None) {
        auto& spawn = engine::SceneObject::Create("Spawn").AddComponent<game::SpawnPointPlayer>();
        agent->Owner().SendMessage("Activate", &spawn);
        if (held != game::E_WeaponID::None) weapons->SetDefaultWeaponToHand(held);
        Step();
    }
    bool Prop(game::E_PropKey key, bool value) const {
        const game::WorldStateProp* prop = agent->WorldState().GetWSProperty(key);
        return prop != nullptr && prop->GetBool() == value;
    }

    game::Game* game = nullptr;
    engine::Camera* world = nullptr;
    engine::Camera* weapon = nullptr;
    game::GameCamera* camera = nullptr;
    game::AgentHuman* agent = nullptr;
    game::ComponentBody* body = nullptr;
    game::ComponentWeaponsPlayer* weapons = nullptr;
    game::ComponentGadgets* gadgets = nullptr;
    game::ComponentPlayer* player = nullptr;
    ScriptedScheme* scheme = nullptr;  // owned by the player's controls
};

}  // namespace test

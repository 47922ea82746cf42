// The player's weapons in a test level: the level holds what a mission level holds for combat (the
// projectile manager, the weapon pool, the surface materials, the hit effect pools, the blood
// effects, the time manager and the HUD, made from the shipped templates) and surfaces of concrete,
// metal and wood. The player, from its shipped template, takes each weapon kind from its holder
// through the weapon change, aims at a zombie and fires through the fire button's delegate until
// the zombie is dead, reloading or changing weapons when one runs dry; the weapons keep their pace
// in slow motion; and shots into each surface show its impact particles and play its sound.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/render/Camera.h"
#include "game/ai/ZombieLevel.h"
#include "game/characters/AgentActionDeath.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/ComponentWeapons.h"
#include "game/characters/GameCamera.h"
#include "game/combat/WeaponBase.h"
#include "game/combat/WeaponManager.h"
#include "game/combat/WeaponSettingsManager.h"
#include "game/combat/WeaponShotgun.h"
#include "game/core/TimeManager.h"
#include "game/effects/BloodFXManager.h"
#include "game/effects/CombatEffectsManager.h"
#include "game/effects/SemanticMaterialManager.h"
#include "game/foundation/ResourceCache.h"
#include "game/hud/GuiHUD.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using game::E_SemanticMaterialID;
using game::E_WeaponID;

constexpr float kFrame = 1.f / 30.f;  // seconds

// What was seen and heard over a fight: the impact particles by their templates' object names
// ("ImpactBody" for "ImpactBody(Clone)3"), the impact clips by surface ("Body" for
// "Sounds/Impacts/Body2") and every clip that sounded.
struct Impacts {
    std::set<std::string> particles, sounds, clips;

    void Collect(const engine::SilentAudioDevice& device) {
        if (const game::SemanticMaterialManager* surfaces = game::SemanticMaterialManager::Instance())
            for (const game::Effect& effect : surfaces->Effects())
                if (const SceneObject* object = effect.Object())
                    particles.insert(object->Name().substr(0, object->Name().find('(')));
        if (SceneObject::Find("AlienGunHit(Clone)") != nullptr) particles.insert("AlienGunHit");
        const std::string prefix = "Sounds/Impacts/";
        for (const engine::AudioVoice& voice : device.LastVoices()) {
            const std::string path = voice.clip != nullptr ? voice.clip->Path() : std::string();
            clips.insert(path);
            if (path.rfind(prefix, 0) == 0)
                sounds.insert(
                    path.substr(prefix.size(), path.find_last_not_of("0123456789") + 1 - prefix.size()));
        }
    }
    std::string Text() const {
        std::string text = "particles:";
        for (const std::string& p : particles) text += " " + p;
        text += "; sounds:";
        for (const std::string& s : sounds) text += " " + s;
        return text;
    }
};

class WeaponsScenarioTest : public test::ZombieLevel {
protected:
    WeaponsScenarioTest() {
        auto silent = std::make_unique<engine::SilentAudioDevice>();
        audio = silent.get();
        engine::AudioSystem::SetDevice(std::move(silent));
        game::WeaponSettingsManager::ResetInstance();

        game = &SceneObject::Create("Game").AddComponent<game::Game>();
        Step();  // the player's record is loaded
        auto& equipped = game->PlayerPersistentInfo().EquipList.Weapons;
        equipped.clear();
        for (E_WeaponID id : kWeapons) equipped.push_back({id});

        // The level's surfaces: the floor is concrete, a metal wall and a wooden crate stand
        // off to the sides of the firing line.
        SceneObject* floor = SceneObject::Find("Floor");
        EXPECT_NE(floor, nullptr);
        if (floor != nullptr)
            floor->GetComponent<engine::BoxCollider>()->SetSharedMaterial(Material("Concrete"));
        Box("MetalWall", {-10.f, 2.f, 10.f}, {0.5f, 4.f, 6.f}, "Metal");
        Box("Crate", {10.f, 0.5f, 10.f}, {1.f, 1.f, 1.f}, "Wood");
        engine::Physics::SyncTransforms();

        // What a mission level holds for combat, from the shipped templates.
        for (const char* path : {"Effects/SurfaceMaterials", "Effects/CombatEffects", "Effects/BloodFX"}) {
            std::shared_ptr<engine::Prefab> prefab = engine::Resources::Load<engine::Prefab>(path);
            EXPECT_NE(prefab, nullptr) << path;
            if (prefab != nullptr) engine::Instantiate(*prefab);
        }
        SceneObject::Create("Weapons").AddComponent<game::WeaponManager>();
        time = &SceneObject::Create("Time").AddComponent<game::TimeManager>();
        hud = &SceneObject::Create("Hud").AddComponent<game::GuiHUD>();
        hud->Show();

        // The main camera with its weapon camera, and the game camera that follows the player.
        SceneObject& cameraObject = SceneObject::Create("Main Camera");
        cameraObject.SetActive(false);
        cameraObject.SetTag("MainCamera");
        engine::Camera& world = cameraObject.AddComponent<engine::Camera>();
        world.SetFieldOfView(60.f);
        cameraObject.AddComponent<engine::AudioListener>();
        SceneObject& weaponObject = SceneObject::Create("WeaponCamera");
        weaponObject.GetTransform().SetParent(&cameraObject.GetTransform(), false);
        engine::Camera& fpv = weaponObject.AddComponent<engine::Camera>();
        fpv.SetFieldOfView(45.f);
        game::GameCamera& camera = cameraObject.AddComponent<game::GameCamera>();
        camera.CameraWorld = &world;
        camera.CameraFPV = &fpv;
        cameraObject.SetActive(true);
        Step();  // the pools are built
    }
    ~WeaponsScenarioTest() override {
        game::WeaponManager::ClearInstance();
        game::CombatEffectsManager::ClearInstance();
        game::BloodFXManager::ClearInstance();
        game::GameCamera::ClearInstance();
        game::WeaponSettingsManager::ResetInstance();
        engine::AudioSystem::SetDevice(nullptr);
    }

    static std::shared_ptr<engine::PhysicsMaterial> Material(const std::string& name) {
        auto material = engine::Resources::Load<engine::PhysicsMaterial>("PhysicMaterials/" + name);
        EXPECT_NE(material, nullptr) << name;
        return material;
    }
    static void Box(const std::string& name, const Vector3& at, const Vector3& size,
                    const std::string& material) {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(at);
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        box.SetSharedMaterial(Material(material));
    }

    // The player as the mission spawns it: from its pool, "Initialize" (the weapons holder takes
    // the equipped weapons from the level's pool) and then "Activate" at its spawn point.
    void SpawnArmedPlayer() {
        player = &FromTemplate("Player/PlayerFPV");
        SceneObject& object = player->Owner();
        object.SetActiveRecursively(true);
        game::Player::SetInstance(object.GetComponent<game::ComponentPlayer>());
        object.SendMessage("Initialize");
        object.SendMessage("Activate", &SpawnAt<game::SpawnPointPlayer>({}, Vector3::Forward()));
        controls = &object.GetComponent<game::ComponentPlayer>()->Controls;
        weapons = object.GetComponent<game::ComponentWeaponsPlayer>();
        StepFrames(5, kFrame);
    }

    // `point` lies on the surface of the box collider of the object `name` (within 2 cm).
    static bool OnSurface(const std::string& name, const Vector3& point) {
        const SceneObject* object = SceneObject::Find(name);
        const engine::BoxCollider* box =
            object != nullptr ? object->GetComponent<engine::BoxCollider>() : nullptr;
        if (box == nullptr) return false;
        const Vector3 local = point - object->GetTransform().Position();
        const Vector3 half = box->Size() * 0.5f;
        constexpr float kSkin = 0.02f;  // metres
        // Outside the box the largest gap is positive, inside negative; on a face it is zero.
        const float gap =
            std::max({std::fabs(local.x) - half.x, std::fabs(local.y) - half.y, std::fabs(local.z) - half.z});
        return std::fabs(gap) < kSkin;
    }

    // Turns the player's view to `target` (the look desire that the look controls turn).
    void AimAt(const Vector3& target) {
        const game::GameCamera* camera = game::GameCamera::Instance();
        const Vector3 from = camera != nullptr && camera->CameraWorld.Get() != nullptr
                                 ? camera->CameraWorld->GetTransform().Position()
                                 : player->EyePosition();
        const Vector3 dir = target - from;
        if (dir.SqrMagnitude() > 0.f)
            player->BlackBoard.Desires.Rotation = engine::Quaternion::LookRotation(dir);
    }

    // Changes to `id` as the HUD's weapon selector does (the change through the controls, then
    // the selector told) and steps until the weapon is in hand and ready (bounded).
    bool ChangeTo(E_WeaponID id) {
        for (int frame = 0; frame < 10 * 30; ++frame) {
            game::WeaponBase* current = weapons->GetCurrentWeapon();
            if (weapons->CurrentWeapon == id && current != nullptr && !current->IsBusy()) return true;
            if (weapons->CurrentWeapon != id && player->BlackBoard.Desires.Weapon != id &&
                player->GetComponent<game::ComponentPlayer>()->CanChangeWeapon()) {
                controls->ChangeWeaponDelegate(id);
                hud->OnCurrentWeaponChanged(id);
            }
            Step(kFrame);
        }
        return false;
    }

    // How a fight ended: whether the zombie died, by whose hand and weapon, after how many frames.
    struct Fight {
        bool died = false;
        const game::AgentHuman* killer = nullptr;
        E_WeaponID killedWith = E_WeaponID::None;
        int frames = 0;
    };
    // A zombie spawned `distance` metres ahead; each frame the player aims at its target point (the
    // upper body) and holds the fire button (pressed again whenever a single-shot weapon has let go
    // of the trigger), and `onFrame` looks on after the step, until the zombie is dead (at most
    // `seconds`). Then the button is let go, the last projectiles are collected and the zombie goes
    // back out of play.
    Fight FightZombie(float distance, float seconds, const std::function<void(int frame)>& onFrame = {}) {
        game::AgentHuman& zombie =
            SpawnZombie(TemplateOf(game::E_AgentType::ZombieSlow1), game::E_AgentType::ZombieSlow1,
                        player->Position() + Vector3(0.f, 0.f, distance));
        Fight fight;
        const engine::EventToken token =
            zombie.BlackBoard.AddActionReceiver([&fight](game::AgentAction* action) {
                if (action->Type != game::E_AgentActionType::Death || fight.died) return;
                const auto* death = static_cast<game::AgentActionDeath*>(action);
                fight.killer = death->Attacker.Get();
                fight.killedWith = death->FromWeapon;
                fight.died = true;
            });
        for (; fight.frames < static_cast<int>(seconds / kFrame) && zombie.IsAlive(); ++fight.frames) {
            AimAt(zombie.TargetPosition());
            if (!player->BlackBoard.Desires.WeaponTriggerOn) controls->FireDownDelegate();
            Step(kFrame);
            if (onFrame) onFrame(fight.frames);
        }
        controls->FireUpDelegate();
        zombie.BlackBoard.RemoveActionReceiver(token);
        StepFrames(10, kFrame);
        fight.died &= !zombie.IsAlive();
        zombie.Owner().SendMessage("Deactivate");
        zombie.Owner().SetActive(false);
        StepFrames(2, kFrame);
        return fight;
    }

    static constexpr char kTooManyWeapons[] = "Attempt to add more weapons than current hud supoports!";
    static constexpr E_WeaponID kWeapons[] = {E_WeaponID::Colt1911,     E_WeaponID::M4,
                                              E_WeaponID::Remington870, E_WeaponID::Minigun,
                                              E_WeaponID::Chainsaw,     E_WeaponID::AlienGun};

    engine::SilentAudioDevice* audio = nullptr;
    game::Game* game = nullptr;
    game::TimeManager* time = nullptr;
    game::GuiHUD* hud = nullptr;
    game::AgentHuman* player = nullptr;
    game::PlayerControlStates* controls = nullptr;
    game::ComponentWeaponsPlayer* weapons = nullptr;
};

TEST_F(WeaponsScenarioTest, ThePlayerKillsAZombieWithEveryWeaponKind) {
    SpawnArmedPlayer();
    ASSERT_EQ(weapons->Weapons().size(), std::size(kWeapons)) << log.Text();
    struct Row {
        E_WeaponID weapon;
        const char* kind;
        float distance;         // metres from the player to the zombie
        int firstShotFrame;     // the earliest frame after the pull that may fire
        const char* particle;   // what a hit on the zombie shows
        const char* sound;      // the impact clips a hit plays ("Sounds/Impacts/<name>N"), or none
        const char* fireSound;  // the weapon's shot (or firing loop) clip
    };
    // The minigun fires once it has spun for 0.75 s of real time; the alien gun's hits show its own
    // particle and no surface impact.
    const Row rows[] = {
        {E_WeaponID::Colt1911, "pistol: one shot a pull", 8.f, 0, "ImpactBody", "Body", "Colt1911_Shot"},
        {E_WeaponID::M4, "automatic rifle", 10.f, 0, "ImpactBody", "Body", "M4_Shot"},
        {E_WeaponID::Remington870, "shotgun pellets", 6.f, 0, "ImpactBody", "Body", "Remington870_Shot"},
        {E_WeaponID::Minigun, "minigun after its spin-up", 10.f, 22, "ImpactBody", "Body", "Minigun_Shot"},
        {E_WeaponID::Chainsaw, "melee swing", 2.5f, 0, "ImpactBody", "Body", "Chainsaw_Loop"},
        {E_WeaponID::AlienGun, "alien gun", 10.f, 0, "AlienGunHit", nullptr, "AlienGun_Shot"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(game::E_WeaponIDName(row.weapon)) + ", " + row.kind);
        ASSERT_TRUE(ChangeTo(row.weapon)) << log.Text();
        game::WeaponBase* weapon = weapons->GetCurrentWeapon();
        ASSERT_NE(weapon, nullptr);
        EXPECT_EQ(weapon->WeaponID(), row.weapon);
        EXPECT_EQ(hud->CurrentWeapon(), row.weapon) << "the HUD shows the weapon in hand";
        weapon->AddAmmo(game::WeaponBase::kUnlimited);  // each row starts from a full weapon
        const auto* shotgun = dynamic_cast<const game::WeaponShotgun*>(weapon);
        const int perShot = shotgun != nullptr ? std::max(1, shotgun->ProjectilesPerShot) : 1;

        const game::MissionResult before = game->MissionResultData;
        Impacts impacts;
        int firstShot = -1;
        const Fight fight = FightZombie(row.distance, 20.f, [&](int frame) {
            if (firstShot < 0 && game->MissionResultData.ShotsFired > before.ShotsFired) firstShot = frame;
            impacts.Collect(*audio);
        });
        EXPECT_TRUE(fight.died) << "after " << fight.frames << " frames";
        EXPECT_EQ(fight.killer, player);
        EXPECT_EQ(fight.killedWith, row.weapon);
        const game::MissionResult& after = game->MissionResultData;
        const int shots = after.ShotsFired - before.ShotsFired, hits = after.ShotHits - before.ShotHits;
        EXPECT_EQ(after.KilledZombies, before.KilledZombies + 1);
        EXPECT_GT(hits, 0);
        EXPECT_LE(hits, shots);
        EXPECT_EQ(shots % perShot, 0) << "every pellet counts as a shot";
        EXPECT_GE(firstShot, row.firstShotFrame);
        EXPECT_LE(firstShot, row.firstShotFrame + 2);
        EXPECT_EQ(impacts.particles.count(row.particle), 1u) << impacts.Text();
        if (row.sound != nullptr) {
            EXPECT_EQ(impacts.sounds.count(row.sound), 1u) << impacts.Text();
        }
        EXPECT_EQ(impacts.clips.count(std::string("Sounds/Weapons/") + row.fireSound), 1u);
        EXPECT_TRUE(player->IsAlive());
    }
    // Six weapons are equipped: the HUD's weapon selector shows the first four and says so.
    EXPECT_EQ(log.ErrorCount() - log.Count(engine::LogLevel::Error, kTooManyWeapons), 0) << log.Text();
}

// The fight goes on when the weapon runs dry: an empty clip with rounds in reserve is reloaded (the
// weapon busy for the reload, the rounds moved from the reserve), and a weapon with no rounds left
// at all is put away for the carried weapon with the most rounds.
TEST_F(WeaponsScenarioTest, AnEmptyClipIsReloadedAndAnEmptyWeaponChangedMidFight) {
    SpawnArmedPlayer();
    struct Row {
        const char* name;
        int clip, reserve;      // rounds the pistol holds at the start
        E_WeaponID killedWith;  // the weapon the zombie dies of
        bool reloads;           // the pistol is reloaded during the fight
    };
    const Row rows[] = {
        {"one round in the clip, the reserve full", 1, 40, E_WeaponID::Colt1911, true},
        {"one round and nothing in reserve", 1, 0, E_WeaponID::Minigun, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(ChangeTo(E_WeaponID::Colt1911));
        for (const auto& [id, carried] : weapons->Weapons()) carried->AddAmmo(game::WeaponBase::kUnlimited);
        // The minigun carries the most rounds once the pistol is empty.
        game::WeaponBase* pistol = weapons->GetCurrentWeapon();
        pistol->SetAmmo(row.clip, row.reserve);

        bool reloaded = false;
        int clip = pistol->ClipAmmo();
        const Fight fight = FightZombie(10.f, 30.f, [&](int) {
            reloaded |= pistol->ClipAmmo() > clip;
            clip = pistol->ClipAmmo();
        });
        EXPECT_TRUE(fight.died);
        EXPECT_EQ(fight.killedWith, row.killedWith);
        EXPECT_EQ(reloaded, row.reloads);
        if (row.reloads) {
            EXPECT_LT(pistol->WeaponAmmo(), row.reserve);
        }
        EXPECT_EQ(hud->CurrentWeapon(), weapons->CurrentWeapon) << "the HUD shows the weapon in hand";
        EXPECT_TRUE(player->IsAlive());
    }
    // Six weapons are equipped: the HUD's weapon selector shows the first four and says so.
    EXPECT_EQ(log.ErrorCount() - log.Count(engine::LogLevel::Error, kTooManyWeapons), 0) << log.Text();
}

// The player's weapons keep their pace in real time: in slow motion the automatic rifle fires as
// many shots a real second as at full speed, and the minigun spins up in the same real time.
TEST_F(WeaponsScenarioTest, InSlowMotionTheWeaponsKeepTheirRealTimePace) {
    SpawnArmedPlayer();
    struct Row {
        E_WeaponID weapon;
        float timeScale;
        int firstShotFrame;  // frames of 1/30 s after the pull
    };
    const Row rows[] = {
        {E_WeaponID::M4, 1.f, 0},
        {E_WeaponID::M4, 0.25f, 0},
        {E_WeaponID::Minigun, 1.f, 22},
        {E_WeaponID::Minigun, 0.25f, 22},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(game::E_WeaponIDName(row.weapon)) + " at time scale " +
                     std::to_string(row.timeScale));
        time->SetTimeScale(1.f);
        ASSERT_TRUE(ChangeTo(row.weapon));
        game::WeaponBase* weapon = weapons->GetCurrentWeapon();
        weapon->AddAmmo(game::WeaponBase::kUnlimited);
        StepFrames(30, kFrame);       // a spun-up minigun runs down again
        AimAt({-9.75f, 1.5f, 10.f});  // the metal wall
        StepFrames(3, kFrame);
        time->SetTimeScale(row.timeScale);
        StepFrames(3, kFrame);
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), row.timeScale);

        const int before = game->MissionResultData.ShotsFired;
        int firstShot = -1;
        controls->FireDownDelegate();
        constexpr int kHeldFrames = 60;  // 2 s of real time
        for (int frame = 0; frame < kHeldFrames; ++frame) {
            Step(kFrame);
            if (firstShot < 0 && game->MissionResultData.ShotsFired > before) firstShot = frame;
        }
        controls->FireUpDelegate();
        StepFrames(5, kFrame);
        EXPECT_GE(firstShot, row.firstShotFrame);
        EXPECT_LE(firstShot, row.firstShotFrame + 2);
        // Shots follow each other at the weapon's fire time, rounded up to whole frames.
        const float firing = static_cast<float>(kHeldFrames - firstShot) * kFrame;
        const float interval = std::ceil(weapon->FireTime() / kFrame - 1e-3f) * kFrame;
        const int shots = game->MissionResultData.ShotsFired - before;
        EXPECT_NEAR(static_cast<float>(shots), firing / interval, 1.5f) << shots << " shots";
    }
    time->SetTimeScale(1.f);
    // Six weapons are equipped: the HUD's weapon selector shows the first four and says so.
    EXPECT_EQ(log.ErrorCount() - log.Count(engine::LogLevel::Error, kTooManyWeapons), 0) << log.Text();
}

TEST_F(WeaponsScenarioTest, ShotsIntoEachSurfaceShowItsParticlesAndPlayItsSound) {
    SpawnArmedPlayer();
    ASSERT_TRUE(ChangeTo(E_WeaponID::Colt1911));
    game::SemanticMaterialManager* surfaces = game::SemanticMaterialManager::Instance();
    ASSERT_NE(surfaces, nullptr);
    struct Row {
        const char* object;
        const char* surface;  // its material, as its particles and clips are named
        E_SemanticMaterialID id;
        Vector3 aim;  // a point on it
    };
    const Row rows[] = {
        {"Floor", "Concrete", E_SemanticMaterialID::Concrete, {3.f, 0.f, 6.f}},
        {"MetalWall", "Metal", E_SemanticMaterialID::Metal, {-9.75f, 1.5f, 10.f}},  // its near face
        {"Crate", "Wood", E_SemanticMaterialID::Wood, {10.f, 0.5f, 9.5f}},          // its front
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.surface);
        StepFrames(3 * 30, kFrame);  // the last row's particles and sound are over
        Impacts quiet;
        quiet.Collect(*audio);
        ASSERT_EQ(quiet.particles, std::set<std::string>{}) << quiet.Text();
        ASSERT_EQ(quiet.sounds, std::set<std::string>{}) << quiet.Text();
        const game::ResourceCache* pool = surfaces->GetMaterial(row.id)->m_ProjectileImpact.m_GfxCache.get();
        ASSERT_NE(pool, nullptr);
        const int used = pool->GetUsedNum();
        const int shots = game->MissionResultData.ShotsFired;

        AimAt(row.aim);
        StepFrames(3, kFrame);
        controls->FireDownDelegate();
        for (int frame = 0; frame < 30 && game->MissionResultData.ShotsFired == shots; ++frame) Step(kFrame);
        controls->FireUpDelegate();
        Step(kFrame);

        EXPECT_EQ(game->MissionResultData.ShotsFired, shots + 1);
        EXPECT_EQ(pool->GetUsedNum(), used + 1) << "an effect from the surface's own pool";
        ASSERT_EQ(surfaces->Effects().size(), 1u);
        const SceneObject* effect = surfaces->Effects().front().Object();
        ASSERT_NE(effect, nullptr);
        EXPECT_TRUE(OnSurface(row.object, effect->GetTransform().Position())) << row.object;
        Impacts impacts;
        impacts.Collect(*audio);
        EXPECT_EQ(impacts.particles, std::set<std::string>{std::string("Impact") + row.surface})
            << impacts.Text();
        EXPECT_EQ(impacts.sounds, std::set<std::string>{row.surface}) << impacts.Text();
    }
    StepFrames(3 * 30, kFrame);
    EXPECT_TRUE(surfaces->Effects().empty()) << "every impact went back to its pool";
    // Six weapons are equipped: the HUD's weapon selector shows the first four and says so.
    EXPECT_EQ(log.ErrorCount() - log.Count(engine::LogLevel::Error, kTooManyWeapons), 0) << log.Text();
}

}  // namespace

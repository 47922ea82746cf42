// The hand weapons over the fixture data tests/data/weapons: one settings record and one template
// per kind, projectile templates whose shots record where they were sent, and a player agent made
// in code with its Reload (1.5 s), Arm and Disarm clips. A level holds the game, a main camera
// looking along +Z, the projectile manager and the weapon pool.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/combat/CollisionUtils.h"
#include "game/combat/HitZone.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/CharactersFixture.h"
#include "game/combat/AmmoBox.h"
#include "game/combat/Projectile.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/WeaponAttackRifle.h"
#include "game/combat/WeaponBase.h"
#include "game/combat/WeaponManager.h"
#include "game/combat/WeaponMelee.h"
#include "game/combat/WeaponSettingsManager.h"
#include "game/combat/WeaponShotgun.h"
#include "game/core/Game.h"
#include "game/core/TimeManager.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace {

using engine::LogLevel;
using engine::SceneObject;
using engine::Vector3;
using game::E_UpgradeLevel;
using game::E_WeaponID;
using game::WeaponBase;
using game::WeaponManager;

// A shot that keeps where it was sent and never finishes.
class ShotRecorder : public game::Projectile {
public:
    // Reporting unfinished keeps a shot in the manager's ActiveProjectiles, so Shots() can count
    // the shots so far and Shot(i) can still look at one many frames after it was fired.
    bool IsFinished() const override { return false; }
    void ProjectileDeinit() override {}
    void ProjectileUpdate(float) override {}
    // The base call comes along because the tests also read Settings (damage, weapon, agent) from
    // a recorded shot, not just the two vectors kept here.
    void ProjectileInit(Vector3 pos, Vector3 dir, const game::ProjectileInitSettings& inSettings) override {
        Projectile::ProjectileInit(pos, dir, inSettings);
        m_Pos = pos;
        m_Dir = dir;
    }
    Vector3 m_Pos, m_Dir;
};

// Registers the component under its name during static initialisation, before a test loads the
// projectile templates that carry it. Nothing reads the variable; its initialiser is what matters.
const auto s_recorder = engine::ComponentType<ShotRecorder>("ShotRecorder");

constexpr float kStep = 0.02f;  // seconds per frame

class WeaponTest : public test::CharactersTest {
protected:
    // The order matters: the data root is moved first, then cached resources and the settings
    // singleton are dropped, so the next access loads from the weapons folder. The fixed seed
    // makes the dispersion samples repeatable.
    WeaponTest() {
        engine::DataPath::SetRoot(std::string(KORVANTH_TEST_DATA_DIR) + "/weapons");
        engine::Resources::Clear();
        game::WeaponSettingsManager::ResetInstance();
        engine::Random::Seed(7);
    }
    // Both singletons outlive a fixture, so they are cleared here; otherwise the next test would
    // start with this one's settings records and pool.
    ~WeaponTest() override {
        game::WeaponSettingsManager::ResetInstance();
        WeaponManager::ClearInstance();
    }

    // The level with `equipped` in the player's equip list; the pools are built on its first frame.
    void Level(const std::vector<E_WeaponID>& equipped) {
        // Game gets a frame of its own before the rest of the level, because the equip list
        // written next belongs to the player info it provides.
        game = &SceneObject::Create("Game").AddComponent<game::Game>();
        Step(kStep);
        // The list has to be complete before the Step at the end of this method: the pools are
        // made from it on that frame, and an id missing here has no pool afterwards.
        game->PlayerPersistentInfo().EquipList.Weapons.clear();
        for (E_WeaponID id : equipped) game->PlayerPersistentInfo().EquipList.Weapons.push_back({id});
        SceneObject& cameraObject = SceneObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.AddComponent<engine::Camera>();
        // Camera height and position reappear in the expected shot origin (0, 1.7, -0.55), so a
        // change here must be carried over there.
        cameraObject.GetTransform().SetPosition({0.f, 1.7f, 0.f});
        SceneObject& level = SceneObject::Create("Level");
        projectiles = &level.AddComponent<game::ProjectileManager>();
        pool = &level.AddComponent<WeaponManager>();
        SceneObject& playerObject = SceneObject::Create("Player");
        engine::Animation& animation = playerObject.AddComponent<engine::Animation>();
        // The length of this clip becomes the weapon's TimeReload once the player owns it; the
        // reload timings in the tests below rest on the 1.5 s.
        animation.AddClip(engine::AnimationClip::Create("Reload", 1.5f));
        animation.AddClip(engine::AnimationClip::Create("Arm", 0.5f));
        animation.AddClip(engine::AnimationClip::Create("Disarm", 0.4f));
        animation.AddClip(engine::AnimationClip::Create("Fire", 0.2f));
        animation.AddClip(engine::AnimationClip::Create("Idle", 1.f));
        playerObject.AddComponent<engine::AudioSource>();
        agent = &playerObject.AddComponent<game::AgentHuman>();
        agent->SetAgentType(game::E_AgentType::Player);
        // First frame of the manager and the pool. GetWeapon can be used from here on.
        Step(kStep);
        log.Clear();  // the projectile pools without templates in the fixture data
    }
    // A weapon of the pool, held by the player and shown.
    WeaponBase& Held(E_WeaponID id, E_UpgradeLevel level = E_UpgradeLevel::Mk1, float modifier = 1.f) {
        // Takes an instance out of the pool, which stays its owner; a test that wants the same
        // instance again has to Return it first. A null result is reported together with the log
        // text, which names the reason.
        WeaponBase* weapon = pool->GetWeapon(id, level, modifier);
        EXPECT_NE(weapon, nullptr) << log.Text();
        // The owner is set before the weapon is shown, since the reload time and the camera-based
        // shots of the tests depend on the player holding it.
        weapon->AddToOwner(agent);
        weapon->WeaponShow(nullptr, false);
        return *weapon;
    }
    // A running total for the whole test, since recorded shots do not finish. Tests that fire
    // several weapons compare against a count taken beforehand.
    int Shots() const { return static_cast<int>(projectiles->ActiveProjectiles.size()); }
    const ShotRecorder& Shot(size_t index) const {
        // Index 0 is the first shot of the test. An index past the end throws from at() instead of
        // reading beyond the list.
        return *dynamic_cast<const ShotRecorder*>(projectiles->ActiveProjectiles.at(index).Get());
    }
    // Frames of kStep while the trigger is held: each frame a weapon that is not busy is fired, as
    // the weapons holder does.
    void Hold(WeaponBase& weapon, float seconds) {
        // Rounds to the nearest frame, so a quotient just under a whole number does not lose one:
        // 0.625 s / 0.02 s = 31.25 gives 31 frames.
        for (int frame = 0; frame < static_cast<int>(std::lround(seconds / kStep)); ++frame) {
            // Fire comes before the step, so a ready weapon shoots at the very start of the hold,
            // at time 0, and not one frame later.
            if (!weapon.IsBusy()) weapon.Fire();
            Step(kStep);
        }
    }
    static std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
        // 44100 samples at 44100 Hz make a clip of one second, long enough that the sound checks
        // below do not run into its end.
        return engine::AudioClip::Create(name, 44100, 1, 44100);
    }

    game::Game* game = nullptr;
    game::ProjectileManager* projectiles = nullptr;
    WeaponManager* pool = nullptr;
    game::AgentHuman* agent = nullptr;
};

// ----- Settings -----

TEST_F(WeaponTest, SettingsRecordsLoadOncePerIdAndPriceByUpgradeEntry) {
    game::WeaponSettingsManager& settings = game::WeaponSettingsManager::Instance();
    EXPECT_EQ(&settings, &game::WeaponSettingsManager::GetInstance());
    // The data holds two records with the same id. The first stays in force and the later one is
    // reported and dropped.
    EXPECT_EQ(log.Count(LogLevel::Warning, "Duplicite obj id: Spare (WeaponSettings)"), 1) << log.Text();
    const game::WeaponSettings* colt = settings.Get(E_WeaponID::Colt1911);
    ASSERT_NE(colt, nullptr);
    EXPECT_EQ(colt->WeaponType, game::E_WeaponType::Pistol);  // the first record, not the spare
    EXPECT_EQ(colt->ProjectileType, game::E_ProjectileType::Pistol);
    EXPECT_EQ(colt->GetSettingsClass(), "weapon");
    EXPECT_EQ(colt->GetIdAsStr(), "Colt1911");
    EXPECT_EQ(colt->MoneyCost(), 300);
    EXPECT_EQ(colt->GoldCost(), 0);
    EXPECT_EQ(colt->UpgradeMoneyCost(), 150);
    EXPECT_EQ(colt->UpgradeGoldCost(), 5);
    EXPECT_EQ(settings.Get(E_WeaponID::Uzi)->FireType, game::WeaponSettings::E_FireType::Auto);
    // Eight distinct ids: Colt1911, Uzi, M4, Minigun, Striker, Bren, Chainsaw and Lewis. The
    // duplicate does not add a ninth.
    EXPECT_EQ(settings.GetAll().size(), 8u);

    log.Clear();
    // An id without a record gives null and a warning, so callers have to check the result.
    EXPECT_EQ(settings.Get(E_WeaponID::P90), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning, "SettingsManager: Can't find settings for P90"), 1) << log.Text();
}

TEST_F(WeaponTest, AMissingSettingsTemplateLeavesEveryWeaponUninitialised) {
    // The constructor has already pointed at the weapons folder, so the same three steps are
    // repeated here to make the manager load again, this time from a folder without the settings
    // template.
    engine::DataPath::SetRoot(std::string(KORVANTH_TEST_DATA_DIR) + "/combat");
    engine::Resources::Clear();
    game::WeaponSettingsManager::ResetInstance();
    EXPECT_EQ(game::WeaponSettingsManager::Instance().Get(E_WeaponID::Colt1911), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Cant find prefab: _Settings/_WeaponSettings"), 1) << log.Text();
}

// ----- Pool -----

TEST_F(WeaponTest, ThePoolHoldsOnlyTheEquippedWeaponsAndReinitialisesWhatItHandsOut) {
    Level({E_WeaponID::Colt1911});
    EXPECT_EQ(WeaponManager::Instance(), pool);
    EXPECT_EQ(pool->WeaponsCache.size(), 1u);
    EXPECT_EQ(pool->AmmoCache.size(), 1u);
    // The pool is filled ahead of use with one instance per equipped weapon, waiting free.
    EXPECT_EQ(pool->WeaponsCache.at(E_WeaponID::Colt1911)->GetFreeNum(), 1);

    // Uzi has a settings record but is not equipped, and pools follow the equip list, so the
    // request fails with an error.
    EXPECT_EQ(pool->GetWeapon(E_WeaponID::Uzi, E_UpgradeLevel::Mk1, 1.f), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "WeaponManager: unknown type Uzi"), 1) << log.Text();

    WeaponBase& colt = Held(E_WeaponID::Colt1911);
    EXPECT_EQ(colt.Owner(), agent);
    // Taken from the owner's Reload clip, not from the weapon itself.
    EXPECT_FLOAT_EQ(colt.TimeReload, 1.5f);
    colt.Fire();
    EXPECT_EQ(colt.ClipAmmo(), 2);
    pool->Return(&colt);
    EXPECT_EQ(colt.Owner(), nullptr);  // detached from the player before it waits in the pool
    EXPECT_FALSE(colt.GetTransform().Owner().ActiveSelf());

    // The pool has one free instance, so the weapon just returned with 2 rounds comes back. Asking
    // for Mk2 this time shows that ammunition and damage are set anew on each hand-out and do not
    // carry over.
    WeaponBase* again = pool->GetWeapon(E_WeaponID::Colt1911, E_UpgradeLevel::Mk2, 1.f);
    EXPECT_EQ(again, &colt);
    EXPECT_EQ(again->ClipAmmo(), 5);  // the Mk2 entry, full
    EXPECT_FLOAT_EQ(again->InitProjSettings.Damage, 30.f);
    // A second one grows the pool by one.
    EXPECT_NE(pool->GetWeapon(E_WeaponID::Colt1911, E_UpgradeLevel::Mk1, 1.f), nullptr);

    // Cleared so that the final count of two errors covers just the null return and the unknown
    // ammo type.
    log.Clear();
    // The cast picks the weapon overload; a bare nullptr would fit the AmmoBox overload as well
    // and not compile.
    pool->Return(static_cast<WeaponBase*>(nullptr));
    EXPECT_EQ(log.Count(LogLevel::Error, "WeaponManager: sombody is trying return null object to cache"), 1);
    game::AmmoBox* box = pool->GetAmmo(E_WeaponID::Colt1911);
    ASSERT_NE(box, nullptr);
    // Return is given no id, so the box itself has to say which pool it came from.
    EXPECT_EQ(box->cacheKey(), E_WeaponID::Colt1911);
    pool->Return(box);
    EXPECT_EQ(pool->AmmoCache.at(E_WeaponID::Colt1911)->GetFreeNum(), 1);
    EXPECT_EQ(pool->GetAmmo(E_WeaponID::Uzi), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "AmmoFactory: unknown type Uzi"), 1) << log.Text();
    EXPECT_EQ(log.ErrorCount(), 2) << log.Text();
}

TEST_F(WeaponTest, AnUpgradeBeyondTheTableUsesItsLastEntryAndAnEmptyTableGivesNoWeapon) {
    Level({E_WeaponID::Colt1911, E_WeaponID::Lewis});
    WeaponBase* colt = pool->GetWeapon(E_WeaponID::Colt1911, E_UpgradeLevel::Mk4, 1.f);
    ASSERT_NE(colt, nullptr);
    // Mk4 is index 3 in a table of two entries, so index 1, the Mk2 entry with its clip of 5, is
    // used and a warning is logged.
    EXPECT_EQ(colt->MaxAmmoInClip(), 5);
    EXPECT_EQ(log.Count(LogLevel::Warning, "has no entry for upgrade level 3 (2 entries); its last entry is used"), 1)
        << log.Text();

    EXPECT_EQ(pool->GetWeapon(E_WeaponID::Lewis, E_UpgradeLevel::Mk1, 1.f), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "the settings record of Lewis has no upgrade entries"), 1) << log.Text();
    // The instance had to leave the pool before the empty table was noticed. Putting it back keeps
    // the failed request from using up the pool.
    EXPECT_EQ(pool->WeaponsCache.at(E_WeaponID::Lewis)->GetFreeNum(), 1);  // back in its pool
}

// ----- Fire cycle -----

TEST_F(WeaponTest, EachKindFiresAtItsRateEmptiesItsClipAndReloadsFromItsReserve) {
    struct Row {
        E_WeaponID id;
        int clip, reserve;  // the settings' counts
        float fireTime;     // seconds
        int pellets;        // projectiles per shot
        // The minigun spins for 0.75 s, which is 37.5 frames, so its first shot falls on frame 38:
        // 0.76 s. The other kinds can fire at once.
        float firstShot;    // seconds of held trigger before the first shot
    };
    const Row rows[] = {
        {E_WeaponID::Colt1911, 3, 4, 0.25f, 1, 0.f},  {E_WeaponID::Uzi, 5, -1, 0.1f, 1, 0.f},
        {E_WeaponID::M4, 4, 8, 0.1f, 1, 0.f},         {E_WeaponID::Minigun, 50, 100, 0.1f, 1, 0.76f},
        {E_WeaponID::Striker, 2, 0, 0.5f, 8, 0.f},    {E_WeaponID::Bren, 3, 3, 0.2f, 1, 0.f},
        {E_WeaponID::Chainsaw, 10, 10, 0.15f, 1, 0.f},
    };
    std::vector<E_WeaponID> ids;
    for (const Row& row : rows) ids.push_back(row.id);
    // One level serves all rows, so shots pile up from row to row, which is why each row measures
    // from its own starting count.
    Level(ids);
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(game::E_WeaponIDName(row.id)));
        WeaponBase& weapon = Held(row.id);
        EXPECT_EQ(weapon.ClipAmmo(), row.clip);
        EXPECT_EQ(weapon.WeaponAmmo(), row.reserve);
        const int before = Shots();
        int spinFrames = 0;
        // Fire is repeated each frame to keep the trigger held while spinning. The bound of 100
        // frames (2 s) turns a spin-up that does not end into a failed check instead of a hang.
        while (!weapon.FireStartupDone() && spinFrames < 100) {
            weapon.Fire();
            Step(kStep);
            ++spinFrames;
        }
        EXPECT_NEAR(static_cast<float>(spinFrames) * kStep, row.firstShot, 1.5f * kStep);
        EXPECT_EQ(Shots(), before) << "nothing while spinning up";
        // Two and a half shots' time of held trigger gives three shots at the fire rate.
        Hold(weapon, 2.5f * row.fireTime);
        // The Striker's clip of 2 runs out before the third shot, so it fires two shots, 16
        // pellets. The clip counts shots, not pellets.
        const int fired = std::min(3, row.clip);
        EXPECT_EQ(Shots() - before, fired * row.pellets);
        EXPECT_EQ(weapon.ClipAmmo(), row.clip - fired);

        // Held on until the clip runs dry: no shot on an empty clip.
        Hold(weapon, 1.3f * row.fireTime * static_cast<float>(row.clip) + 0.1f);
        EXPECT_EQ(weapon.ClipAmmo(), 0);
        EXPECT_EQ(Shots() - before, row.clip * row.pellets);
        // With the clip empty this depends on the reserve alone; the Uzi's -1 means unlimited and
        // counts as having rounds.
        EXPECT_EQ(weapon.HasAnyAmmo(), row.reserve != 0);

        // Reload: the shots move at once; the weapon is busy for the owner's Reload clip.
        Step(row.fireTime + kStep);
        weapon.Reload();
        // Colt: min(3, 4) = 3. Uzi, unlimited: a full 5. Striker: min(2, 0) = 0, an empty clip.
        const int loaded = row.reserve == WeaponBase::kUnlimited ? row.clip : std::min(row.clip, row.reserve);
        EXPECT_EQ(weapon.ClipAmmo(), loaded);
        // Expected for the Striker too, although its reserve of 0 gave it nothing to load.
        EXPECT_TRUE(weapon.IsBusy());
        const int afterReload = Shots();
        // 1.5 / 0.02 - 2 = 73 frames, or 1.46 s, stops just short of the end of the reload; the
        // three frames' time stepped afterwards brings it to 1.52 s, just past it.
        for (int frame = 0; frame < static_cast<int>(1.5f / kStep) - 2; ++frame) {
            weapon.Fire();
            Step(kStep);
        }
        EXPECT_EQ(Shots(), afterReload) << "no shot during the reload";
        Step(3 * kStep);
        EXPECT_FALSE(weapon.IsBusy());
        // Puts this weapon away before the next row shows another in the same player's hands.
        weapon.WeaponHide(true);
    }
}

TEST_F(WeaponTest, ShotsLeaveFromBehindTheCameraAndSpreadByTheDispersionTheHolderFeeds) {
    Level({E_WeaponID::Colt1911, E_WeaponID::Bren});
    WeaponBase& colt = Held(E_WeaponID::Colt1911);
    colt.Fire();
    ASSERT_EQ(Shots(), 1);
    // The camera stands at z = 0 looking along +Z, so the shot starts 0.55 m behind it.
    EXPECT_TRUE(Vector3::Approximately(Shot(0).m_Pos, {0.f, 1.7f, -0.55f}, 1e-4f));
    EXPECT_LE(Vector3::Angle(Shot(0).m_Dir, Vector3::Forward()), 2.f + 1e-3f);
    EXPECT_EQ(Shot(0).Settings.Weapon, E_WeaponID::Colt1911);
    EXPECT_EQ(Shot(0).Settings.Agent.Get(), agent);

    // Dispersion: base + movement + shooting, in degrees; the iron sight halves all of it.
    struct Row {
        float move, shoot;
        bool ironSight;
        float degrees;
    };
    // Base 2, up to 4 for movement and up to 6 for shooting. Third row: 2 + 0.5 * 4 + 6 = 10.
    // Fourth row: (2 + 4 + 6) / 2 = 6 with the iron sight.
    const Row rows[] = {{0.f, 0.f, false, 2.f}, {1.f, 0.f, false, 6.f}, {0.5f, 1.f, false, 10.f}, {1.f, 1.f, true, 6.f}};
    for (const Row& row : rows) {
        colt.SetMoveDispersion(row.move);
        colt.SetShootDispersion(row.shoot);
        agent->BlackBoard.Desires.WeaponIronSight = row.ironSight;
        EXPECT_FLOAT_EQ(colt.FinalDispersion(), row.degrees) << row.move << " " << row.shoot;
        float widest = 0.f;
        // The widest of 200 samples has to lie inside the cone yet beyond 80% of it, so directions
        // bunched around the centre fail as well as ones that stray too far. The fixed seed keeps
        // the outcome the same on each run.
        for (int i = 0; i < 200; ++i) widest = std::max(widest, Vector3::Angle(colt.ShotDirWithDispersion(Vector3::Forward()), Vector3::Forward()));
        EXPECT_LE(widest, row.degrees + 1e-3f);
        EXPECT_GT(widest, row.degrees * 0.8f);
    }
}

TEST_F(WeaponTest, ShotsAreSteeredToALivingTargetNearTheViewAndFlyStraightWithoutOne) {
    Level({E_WeaponID::Colt1911});
    WeaponBase& colt = Held(E_WeaponID::Colt1911);
    // Starts as true so that the check below proves the call itself wrote false.
    bool found = true;
    game::CollisionUtils::HitData hit;
    const Vector3 straight = colt.ComputeAimAssistDir(found, hit);
    EXPECT_FALSE(found);
    EXPECT_TRUE(Vector3::Approximately(straight, Vector3::Forward(), 1e-5f));

    // A zombie's zone 10 m ahead, its near side 0.3 m beside the line of sight: only the swept spheres find it.
    SceneObject& zombieObject = SceneObject::Create("Zombie");
    game::AgentHuman& zombie = zombieObject.AddComponent<game::AgentHuman>();
    zombie.SetAgentType(game::E_AgentType::Walker1);
    zombie.BlackBoard.Health = 100.f;
    SceneObject& zoneObject = SceneObject::Create("Spine01");
    zoneObject.GetTransform().SetParent(&zombieObject.GetTransform(), false);
    // Moving the parent takes the zone along. Its half width of 0.2 m puts the near side at x =
    // 0.3, and z = 9.45 is 10 m from the shot origin at -0.55.
    zombieObject.GetTransform().SetPosition({0.5f, 1.7f, 9.45f});
    zoneObject.AddComponent<engine::BoxCollider>().SetSize({0.4f, 0.4f, 0.4f});
    game::HitZone& zone = zoneObject.AddComponent<game::HitZone>();
    // No frame is stepped after placing the collider, so its new position has to be pushed to the
    // physics world before the ray and sphere queries.
    engine::Physics::SyncTransforms();
    bool assisted = false;
    ASSERT_TRUE(colt.GetAimTarget(engine::Ray(colt.ShotPos(), colt.ShotDir()), hit, assisted));
    // Tells a target found by the widened search from one the sight line itself hits.
    EXPECT_TRUE(assisted);
    EXPECT_EQ(hit.hitObj.Get(), &zoneObject);
    const Vector3 steered = colt.ComputeAimAssistDir(found, hit);
    EXPECT_TRUE(found);
    // The steered direction is the whole offset to the hit point, about 10 m long, whereas the
    // unassisted one is a unit vector. Code using the result must not count on unit length.
    EXPECT_TRUE(Vector3::Approximately(steered, hit.hitPos - colt.ShotPos(), 1e-4f));

    // A zone the player may not aim at draws no shot, nor does a dead zombie.
    zone.ForPlayer = false;
    EXPECT_FALSE(colt.GetAimTarget(engine::Ray(colt.ShotPos(), colt.ShotDir()), hit, assisted));
    // Set back to true, so that the dead zombie is the sole reason for the next refusal.
    zone.ForPlayer = true;
    zombie.BlackBoard.Health = 0.f;
    EXPECT_FALSE(colt.GetAimTarget(engine::Ray(colt.ShotPos(), colt.ShotDir()), hit, assisted));
}

TEST_F(WeaponTest, TheMagazineAndReserveSettersKeepAnUnlimitedReserve) {
    Level({E_WeaponID::Uzi, E_WeaponID::Colt1911, E_WeaponID::Striker});
    WeaponBase& uzi = Held(E_WeaponID::Uzi);
    EXPECT_EQ(uzi.WeaponAmmo(), WeaponBase::kUnlimited);
    uzi.SetWeaponAmmo(25);
    EXPECT_EQ(uzi.WeaponAmmo(), 25) << "an unlimited limit takes the value as it is";
    uzi.SetWeaponAmmo(WeaponBase::kUnlimited);
    uzi.SetClipAmmo(0);
    EXPECT_TRUE(uzi.HasAnyAmmo()) << "an unlimited reserve always has shots";
    EXPECT_FALSE(uzi.IsFull());
    // Moves the rounds at once, without the waiting time of Reload; an unlimited reserve fills the
    // clip to its 5.
    uzi.ReloadClip();
    EXPECT_EQ(uzi.ClipAmmo(), 5);
    EXPECT_TRUE(uzi.IsFull());
    uzi.SetClipAmmo(99);
    EXPECT_EQ(uzi.ClipAmmo(), 5);

    WeaponBase& colt = Held(E_WeaponID::Colt1911);
    // A limited reserve is held between 0 and its maximum: 99 becomes 4, and -3 below becomes 0.
    colt.SetWeaponAmmo(99);
    EXPECT_EQ(colt.WeaponAmmo(), 4);
    colt.SetWeaponAmmo(-3);
    colt.SetClipAmmo(0);
    EXPECT_EQ(colt.WeaponAmmo(), 0);
    EXPECT_FALSE(colt.HasAnyAmmo());
    // Ammunition picked up goes into the reserve, and into the clip of a weapon without reserve.
    colt.AddAmmo(2);
    EXPECT_EQ(colt.WeaponAmmo(), 2);
    WeaponBase& striker = Held(E_WeaponID::Striker);
    striker.SetClipAmmo(0);
    // The Striker's reserve limit is 0, so the rounds go into the clip and stop at its 2; the
    // other three are lost.
    striker.AddAmmo(5);
    EXPECT_EQ(striker.ClipAmmo(), 2);
    // kUnlimited means fill up. Added as a plain -1 it would take a round from the full clip.
    striker.AddAmmo(WeaponBase::kUnlimited);
    EXPECT_TRUE(striker.IsFull());
}

TEST_F(WeaponTest, TheAmmunitionUpgradeScalesTheWholeLoad) {
    Level({E_WeaponID::M4, E_WeaponID::Uzi});
    const struct {
        E_WeaponID id;
        float modifier;
        int reserve;
    } rows[] = {{E_WeaponID::M4, 1.f, 8}, {E_WeaponID::M4, 1.25f, 11}, {E_WeaponID::M4, 1.5f, 14},
                {E_WeaponID::Uzi, 1.5f, -1}};
    // M4 with clip 4 and reserve 8 at 1.25: 10 + 1 = 11. The clip keeps its size and the reserve
    // takes its share of the increase, so the whole load goes from 12 to 15. An unlimited reserve
    // stays -1.
    for (const auto& row : rows) {
        WeaponBase& weapon = Held(row.id, E_UpgradeLevel::Mk1, row.modifier);
        EXPECT_EQ(weapon.MaxAmmoInWeapon(), row.reserve) << row.modifier;  // floor(m*r + (m-1)*c)
        EXPECT_EQ(weapon.WeaponAmmo(), row.reserve);
        // Returned so that the next M4 row gets this instance set up again with its own modifier.
        pool->Return(&weapon);
    }
}

TEST_F(WeaponTest, TheMinigunSpinsUpInRealTimeAndAPooledOneStartsIdle) {
    Level({E_WeaponID::Minigun});
    game::TimeManager& time = SceneObject::Create("Time").AddComponent<game::TimeManager>();
    auto* minigun = dynamic_cast<game::WeaponAttackRifle*>(&Held(E_WeaponID::Minigun));
    ASSERT_NE(minigun, nullptr);
    const auto spinUp = Clip("SpinUp"), shot = Clip("Shot");
    // Entry 0 is the spin-up sound and entry 1 the shot.
    minigun->SoundsSetup.SoundFire = {spinUp, shot};
    EXPECT_FALSE(minigun->FireStartupDone());

    // Slow motion does not lengthen the spin-up: 0.75 s of real time at a quarter of the speed.
    time.SetTimeScale(0.25f);
    Step(kStep);
    // The first pull starts the spin-up and its sound but sends no projectile.
    minigun->Fire();
    EXPECT_TRUE(minigun->m_Firing);
    EXPECT_EQ(minigun->Audio->Clip(), spinUp);
    EXPECT_EQ(Shots(), 0);
    int frames = 0;
    // In scaled time the spin-up would take 0.75 / 0.25 = 3 s, or 150 frames. The bound of 200
    // leaves room for that, so such an error shows up as a wrong time below.
    while (!minigun->FireStartupDone() && frames < 200) {
        minigun->Fire();
        Step(kStep);
        ++frames;
    }
    EXPECT_NEAR(static_cast<float>(frames) * kStep, 0.75f, 2.5f * kStep);
    minigun->Fire();  // in the frame the spin-up ends
    EXPECT_EQ(Shots(), 1);
    EXPECT_EQ(minigun->Audio->Clip(), shot) << "entry 1 is the only shot sound";
    time.SetTimeScale(1.f);

    // Released after the shot: 0.75 s later a new spin-up is due.
    StepFrames(static_cast<int>(0.8f / kStep), kStep);
    EXPECT_FALSE(minigun->FireStartupDone());

    // Spun up, then handed back to the pool: it comes out idle.
    for (frames = 0; !minigun->FireStartupDone() && frames < 100; ++frames) {
        minigun->Fire();
        Step(kStep);
    }
    EXPECT_FALSE(minigun->m_StartFire);
    pool->Return(minigun);
    WeaponBase* again = pool->GetWeapon(E_WeaponID::Minigun, E_UpgradeLevel::Mk1, 1.f);
    ASSERT_EQ(again, minigun);
    EXPECT_TRUE(minigun->m_StartFire);
    EXPECT_FALSE(minigun->m_Firing);
    EXPECT_FLOAT_EQ(minigun->m_FireTimer, 0.f);
}

TEST_F(WeaponTest, ShotgunPelletsShareTheDamageAndTheFirstFliesStraight) {
    Level({E_WeaponID::Striker});
    auto& striker = dynamic_cast<game::WeaponShotgun&>(Held(E_WeaponID::Striker));
    EXPECT_EQ(striker.ProjectilesPerShot, 8);
    // With eight pellets at 10 each, a shot that lands in full does 80, and 40 at the far end of
    // its range.
    EXPECT_FLOAT_EQ(striker.InitProjSettings.Damage, 10.f);
    EXPECT_FLOAT_EQ(striker.InitProjSettings.MaxRangeDamage, 5.f);
    striker.SetShootDispersion(1.f);  // 10 + 6 degrees
    striker.Fire();
    ASSERT_EQ(Shots(), 8);
    EXPECT_LT(Vector3::Angle(Shot(0).m_Dir, Vector3::Forward()), 1e-3f) << "the first pellet is exact";
    // The limit of 16 degrees alone would pass if the pellets flew straight, so at least one of
    // the other seven must be more than 1 degree off.
    bool spread = false;
    for (size_t i = 1; i < 8; ++i) {
        EXPECT_LE(Vector3::Angle(Shot(i).m_Dir, Vector3::Forward()), 16.f + 1e-3f);
        spread = spread || Vector3::Angle(Shot(i).m_Dir, Vector3::Forward()) > 1.f;
        EXPECT_FLOAT_EQ(Shot(i).Settings.Damage, 10.f);
    }
    EXPECT_TRUE(spread);
}

TEST_F(WeaponTest, AMotorBladeLoopsItsFiringSoundAcrossBlowsAndIdlesAfterwards) {
    Level({E_WeaponID::Chainsaw});
    auto& saw = dynamic_cast<game::WeaponMelee&>(Held(E_WeaponID::Chainsaw));
    const auto idle = Clip("Idle"), cutting = Clip("Cutting");
    // Entry 0 is the idle loop and entry 1 the loop that plays while cutting.
    saw.SoundsSetup.SoundFire = {idle, cutting};
    // The idle loop is started by the weapon's update, so it needs a frame before it can be heard.
    Step(kStep);
    EXPECT_TRUE(saw.IsPlayingIdleSound());
    EXPECT_TRUE(saw.Audio->Loop());

    saw.Fire();
    EXPECT_TRUE(saw.IsPlayingFireSound());
    const float started = saw.Audio->Time();
    Step(0.1f);
    Hold(saw, 0.5f);
    EXPECT_TRUE(saw.IsPlayingFireSound());
    // 0.6 s have passed in a clip of 1 s, so the position has not wrapped. A restart at each 0.15
    // s blow would leave it far below 0.4 s.
    EXPECT_GT(saw.Audio->Time(), started + 0.4f) << "consecutive blows do not restart the loop";

    // Released: the idle loop once the last blow's firing time and the blow timer have run out.
    Step(0.1f);
    EXPECT_TRUE(saw.IsPlayingFireSound());
    StepFrames(25, kStep);
    EXPECT_TRUE(saw.IsPlayingIdleSound());
}

TEST_F(WeaponTest, ShowingAShotsFlashHidesItAgainWithinAFewFrames) {
    Level({E_WeaponID::Colt1911});
    WeaponBase& colt = Held(E_WeaponID::Colt1911);
    SceneObject* flash = colt.Muzzle.Get();
    ASSERT_NE(flash, nullptr);
    EXPECT_FALSE(flash->ActiveSelf());
    colt.Fire();
    // The flash appears within Fire itself, before a frame is stepped; the weapon's later updates
    // take it away again inside 0.1 s.
    EXPECT_TRUE(flash->ActiveSelf());
    StepFrames(5, kStep);
    EXPECT_FALSE(flash->ActiveSelf());
    colt.WeaponHide(true);
    EXPECT_FALSE(colt.GetTransform().Owner().ActiveSelf());
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace

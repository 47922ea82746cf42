// The shipped weapon content: the settings template holds one enabled record with four upgrade
// levels for every hand weapon, and every weapon template passes the content check, comes out of
// the level's pool at every upgrade level, binds to the player's template with every clip its
// record names, and fires, all without an error logged.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/data/ContentCheck.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/render/Camera.h"
#include "game/characters/AgentHuman.h"
#include "game/combat/AmmoBox.h"
#include "game/combat/WeaponAttackRifle.h"
#include "game/combat/WeaponBase.h"
#include "game/combat/WeaponManager.h"
#include "game/combat/WeaponSettingsManager.h"
#include "game/core/CoreFixture.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace {

using engine::LogLevel;
using engine::SceneObject;
using game::E_UpgradeLevel;
using game::E_WeaponID;
using game::WeaponManager;

// Runs the shipped weapon data through the real settings, pool and player. One test reads the
// records alone; the other checks the template files, builds a small scene and takes every weapon
// through its life at each upgrade level. Both walk WeaponManager::kPoolOrder, so a weapon added
// there is covered at once and needs its record and template. The settings and the pool are
// singletons that would outlive a test, so the fixture resets the settings before and after and
// clears the pool at the end.
class WeaponContentTest : public test::CoreTest {
protected:
    WeaponContentTest() { game::WeaponSettingsManager::ResetInstance(); }
    ~WeaponContentTest() override {
        game::WeaponSettingsManager::ResetInstance();
        WeaponManager::ClearInstance();
    }
};

TEST_F(WeaponContentTest, EveryHandWeaponHasAnEnabledRecordWithFourLevels) {
    game::WeaponSettingsManager& settings = game::WeaponSettingsManager::Instance();
    // The count catches a surplus record, which the lookups by id below would never notice.
    EXPECT_EQ(settings.GetAll().size(), std::size(WeaponManager::kPoolOrder));
    for (E_WeaponID id : WeaponManager::kPoolOrder) {
        SCOPED_TRACE(std::string(game::E_WeaponIDName(id)));
        const game::WeaponSettings* record = settings.Get(id);
        ASSERT_NE(record, nullptr);
        EXPECT_FALSE(record->DISABLED);
        // Fatal, since the number of levels has to be right before the loop over them means
        // anything.
        ASSERT_EQ(record->Upgrades.size(), static_cast<size_t>(E_UpgradeLevel::COUNT));
        EXPECT_NE(record->WeaponType, game::E_WeaponType::Unknown);
        EXPECT_NE(record->ProjectileType, game::E_ProjectileType::None);
        // A weapon must cost money or gold; the Scorpion is the one that may be free.
        EXPECT_TRUE(record->MoneyCost() > 0 || record->GoldCost() > 0 || id == E_WeaponID::Scorpion);
        for (const game::WeaponSettings::Data& level : record->Upgrades) {
            EXPECT_GT(level.MaxAmmoInClip, 0);
            EXPECT_GT(level.FireTime, 0.f);
            EXPECT_GT(level.Damage, 0.f);
            // Strictly less, so a level whose two ranges are equal fails too.
            EXPECT_LT(level.EffectiveRange, level.MaxRange);
        }
    }
    EXPECT_EQ(log.ErrorCount() + log.Count(LogLevel::Warning), 0) << log.Text();
}

// Goes from cheap to costly: first the files by themselves, then a scene with game, camera, pool
// and player, then each weapon at each level. The ASSERTs end the whole test, not just the current
// weapon.
TEST_F(WeaponContentTest, EveryWeaponTemplateBootsFiresAndBindsToThePlayer) {
    for (E_WeaponID id : WeaponManager::kPoolOrder) {
        // The file name comes from the id's name, so renaming either one alone breaks this check.
        const std::string file = "Resources/Weapons/Weapon" + std::string(game::E_WeaponIDName(id)) + ".json";
        // Comparing with an empty list, rather than testing for emptiness, makes a failure print
        // the problems found.
        EXPECT_EQ(engine::ContentCheck::CheckFile(file), std::vector<std::string>{}) << file;
    }
    EXPECT_EQ(engine::ContentCheck::CheckFile("Resources/Weapons/Ammo.json"), std::vector<std::string>{});

    game::Game& game = SceneObject::Create("Game").AddComponent<game::Game>();
    Step();
    auto& equipped = game.PlayerPersistentInfo().EquipList.Weapons;
    equipped.clear();
    // The list holds every weapon before the pool and the player are created, so whatever they
    // read from it as they start is complete.
    for (E_WeaponID id : WeaponManager::kPoolOrder) equipped.push_back({id});
    SceneObject& cameraObject = SceneObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<engine::Camera>();
    WeaponManager& pool = SceneObject::Create("Level").AddComponent<WeaponManager>();
    const std::shared_ptr<engine::Prefab> playerTemplate = engine::Resources::Load<engine::Prefab>("Player/PlayerFPV");
    ASSERT_NE(playerTemplate, nullptr);
    SceneObject& playerObject = engine::Instantiate(*playerTemplate);
    game::AgentHuman* player = playerObject.GetComponent<game::AgentHuman>();
    ASSERT_NE(player, nullptr);
    Step();
    // From here on the log holds only what the weapons cause, and the counts at the end rest on
    // that.
    log.Clear();

    for (E_WeaponID id : WeaponManager::kPoolOrder) {
        SCOPED_TRACE(std::string(game::E_WeaponIDName(id)));
        for (int level = 0; level < static_cast<int>(E_UpgradeLevel::COUNT); ++level) {
            game::WeaponBase* weapon = pool.GetWeapon(id, static_cast<E_UpgradeLevel>(level), 1.25f);
            ASSERT_NE(weapon, nullptr) << log.Text();
            EXPECT_EQ(weapon->WeaponID(), id);
            // Expected in every round, even though the weapon handed back in the round before had
            // been fired.
            EXPECT_EQ(weapon->ClipAmmo(), weapon->MaxAmmoInClip());
            // Only the minigun is held to a class here: it must be a WeaponAttackRifle. For any
            // other id both sides are false, whatever its class.
            EXPECT_EQ(id == E_WeaponID::Minigun, dynamic_cast<game::WeaponAttackRifle*>(weapon) != nullptr &&
                                                     weapon->WeaponID() == E_WeaponID::Minigun);
            EXPECT_NE(weapon->Muzzle.Get(), nullptr) << "the model's muzzle anchor";
            EXPECT_NE(weapon->Animation.Get(), nullptr);
            EXPECT_NE(weapon->Audio.Get(), nullptr);
            // The reload and arm times are checked only once the weapon has its owner.
            weapon->AddToOwner(player);
            EXPECT_GT(weapon->TimeReload, 0.f);
            EXPECT_GT(weapon->TimeArm, 0.f);
            weapon->WeaponShow(nullptr, false);
            weapon->WeaponArm();
            // Gives the arming time to run before the trigger is pulled.
            StepFrames(60);
            weapon->Fire();
            weapon->Fire();  // the minigun's second pull after its spin-up has started
            StepFrames(2);
            weapon->Reload();
            // No frame passes after Reload, so the weapon goes back to the pool with whatever the
            // reload started still under way.
            pool.Return(weapon);
        }
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
    // Of the warnings only these two kinds fail the test, while any error does.
    EXPECT_EQ(log.Count(LogLevel::Warning, "has no clip"), 0) << log.Text();
    EXPECT_EQ(log.Count(LogLevel::Warning, "upgrade level"), 0) << log.Text();
}

}  // namespace

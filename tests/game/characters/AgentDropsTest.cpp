#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "PlayerFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/core/PickupAutoCollectZone.h"
#include "game/core/Pickup_Ammo.h"
#include "game/core/Pickup_Money.h"
#include "game/core/PickupManager.h"
#include "game/gui/TextDatabase.h"
#include "game/hud/GuiHUD.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

// The player with a nearly empty pistol, a zombie 3 m ahead on a floor whose top is at y = 0, and
// the level's pickup manager over the test folder "drops" (its two pickup templates).
class AgentDropsTest : public test::PlayerTest {
protected:
    AgentDropsTest() {
        SceneObject& floor = SceneObject::Create("Floor");
        floor.GetTransform().SetPosition({0.f, -0.5f, 0.f});
        floor.AddComponent<engine::BoxCollider>().SetSize({40.f, 1.f, 40.f});
        engine::Physics::SyncTransforms();
        agent->Owner().AddComponent<engine::AudioSource>();
        player->SoundSetup.CommentPickup = {engine::AudioClip::Create("Comment", 50, 1, 100)};
        pistol = &Weapon(game::E_WeaponID::Colt1911, 8, 48);
        pistol->SetClipAmmo(1);
        pistol->SetWeaponAmmo(0);
        Spawn(game::E_WeaponID::Colt1911);
        // The pickups' templates come from the tests' own small data folder.
        engine::DataPath::SetRoot(std::string(KORVANTH_TEST_DATA_DIR) + "/drops");
        pickups = &SceneObject::Create("Pickups").AddComponent<game::PickupManager>();
        zombie = &AgentObject("Zombie", game::E_AgentType::ZombieSlow1).GetComponent<game::AgentHuman>()[0];
        zombie->GetTransform().SetPosition({0.f, 0.f, 3.f});  // facing +z
        zombie->BlackBoard.BaseSetup.MaxHealth = 100.f;
        zombie->Reset();
        pickups->m_Time2DropAmmo = -1.f;  // an ammunition request is considered at once
    }
    template <class T>
    T* Dropped() const {
        for (const auto& ref : pickups->Pickups())
            if (auto* pickup = dynamic_cast<T*>(ref.Get())) return pickup;
        return nullptr;
    }

    game::WeaponBase* pistol = nullptr;
    game::PickupManager* pickups = nullptr;
    game::AgentHuman* zombie = nullptr;
};

TEST_F(AgentDropsTest, ADeadZombieDropsAmmunitionAheadAndMoneyBehindOnTheGround) {
    // Money drops at the first request.
    pickups->m_MoneyRequestsMin = 0;
    pickups->m_MoneyRequestsMax = 1;
    zombie->DropPickups(game::E_DropEvent::OnDeath, true, true);

    auto* ammo = Dropped<game::Pickup_Ammo>();
    auto* money = Dropped<game::Pickup_Money>();
    ASSERT_NE(ammo, nullptr) << log.Text();
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(ammo->m_WeaponID, game::E_WeaponID::Colt1911);
    EXPECT_EQ(ammo->m_Amount, 24);  // a quarter of the 96 rounds the weapon holds at most
    EXPECT_EQ(pickups->m_AmmoInLevel, 1);
    const float lift = game::PickupManager::PosOffset;
    EXPECT_NEAR((ammo->Position() - Vector3{0.f, lift, 3.25f}).Magnitude(), 0.f, 1e-3f);
    EXPECT_NEAR((money->Position() - Vector3{0.f, lift, 2.75f}).Magnitude(), 0.f, 1e-3f);
    // The player comments on the drop.
    EXPECT_TRUE(agent->SoundLocks.contains("PickupDrop"));
}

TEST_F(AgentDropsTest, ADropInAnAutoCollectZoneGoesStraightToThePlayer) {
    SceneObject& zoneObject = SceneObject::Create("AutoCollect");
    zoneObject.GetTransform().SetPosition({0.f, 0.5f, 3.f});
    zoneObject.AddComponent<engine::BoxCollider>().SetSize({4.f, 3.f, 4.f});
    auto& zone = zoneObject.AddComponent<game::PickupAutoCollectZone>();
    zone.Enable();
    ASSERT_TRUE(pickups->IsInAutoCollectZone({0.f, 0.7f, 3.25f}));
    pickups->m_MoneyRequestsMin = 0;
    pickups->m_MoneyRequestsMax = 1;
    const int rounds = pistol->ClipAmmo() + pistol->WeaponAmmo();

    zombie->DropPickups(game::E_DropEvent::OnDeath, true, true);
    EXPECT_TRUE(pickups->Pickups().empty());
    EXPECT_EQ(pickups->m_AmmoInLevel, 0);
    EXPECT_EQ(pistol->ClipAmmo() + pistol->WeaponAmmo(), rounds + 24);
    EXPECT_EQ(player->PickedUpMoney, 1);
    EXPECT_FALSE(agent->SoundLocks.contains("PickupDrop")) << "nothing lies in the level to comment on";
    // The pickups went back to their pools for the next drop.
    EXPECT_EQ(pickups->Cache(game::E_PickupID::Ammo)->GetUsedNum(), 0);
    EXPECT_EQ(pickups->Cache(game::E_PickupID::Money)->GetUsedNum(), 0);
}

TEST_F(AgentDropsTest, NothingDroppedMeansNoComment) {
    pistol->SetClipAmmo(8);
    pistol->SetWeaponAmmo(96);  // full: no ammunition is due
    pickups->m_MoneyRequestsMin = 8;  // the first requests never drop money
    zombie->DropPickups(game::E_DropEvent::OnDeath, true, true);
    EXPECT_TRUE(pickups->Pickups().empty());
    EXPECT_FALSE(agent->SoundLocks.contains("PickupDrop"));
    // Without a pickup manager nothing happens at all.
    game::PickupManager::ClearInstance();
    zombie->DropPickups(game::E_DropEvent::OnDeath, true, true);
}

TEST_F(AgentDropsTest, ABossDropsAmmunitionWhenHitWhileThePlayerRunsDry) {
    game::AgentHuman& boss = *zombie;
    boss.SetAgentType(game::E_AgentType::Boss1);
    pistol->SetClipAmmo(0);
    boss.TakeDamage(agent, 1.f, nullptr, {}, game::E_WeaponID::Colt1911, game::E_WeaponType::Pistol,
                    game::E_BodyPart::Body, false);
    EXPECT_NE(Dropped<game::Pickup_Ammo>(), nullptr);
    EXPECT_EQ(Dropped<game::Pickup_Money>(), nullptr);
}

TEST_F(AgentDropsTest, ThePlayerCollectsADropLyingNearOnceItHasLainASecond) {
    pickups->m_MoneyRequestsMin = 0;
    pickups->m_MoneyRequestsMax = 1;
    agent->GetTransform().SetPosition({0.f, 0.f, -6.f});
    engine::Physics::SyncTransforms();
    zombie->DropPickups(game::E_DropEvent::OnDeath, false, true);
    auto* money = Dropped<game::Pickup_Money>();
    ASSERT_NE(money, nullptr) << log.Text();
    const auto bags = [&] { return game->MissionResultData.CollectedMoney; };
    const int before = bags();
    StepFrames(90);  // far away: nothing happens
    EXPECT_FALSE(money->IsMarked);
    EXPECT_EQ(money->Status(), game::Pickup::E_Status::Active);

    agent->GetTransform().SetPosition({0.f, 0.f, 1.5f});  // within 2.25 m of the drop
    engine::Physics::SyncTransforms();
    StepFrames(2);
    EXPECT_TRUE(money->IsMarked);
    agent->GetTransform().SetPosition({0.f, 0.f, -6.f});  // a mark is never taken back
    engine::Physics::SyncTransforms();
    StepFrames(60);  // the money is summed and paid half a second later
    EXPECT_NE(money->Status(), game::Pickup::E_Status::Active);
    const int paid = bags() - before;
    EXPECT_GT(paid, 0);
    StepFrames(90);
    EXPECT_EQ(bags() - before, paid) << "collected once";
}

}  // namespace

// The message of a huge money count shows what the player's record was paid, saturated, instead of
// a product that overflows.
TEST_F(AgentDropsTest, AHugeMoneyCountShowsASaturatedAmount) {
    engine::DataPath::SetRoot(KORVANTH_DATA_DIR);  // the shipped texts
    game::TextDatabase::DestroyInstance();
    auto& hud = SceneObject::Create("HUD").AddComponent<game::GuiHUD>();
    player->MoneyPickedUp(std::numeric_limits<int>::max() / 2, 3001060);
    ASSERT_FALSE(hud.Messages().empty()) << log.Text();
    const std::string& text = hud.Messages().back().text;
    EXPECT_NE(text.find("+" + std::to_string(std::numeric_limits<int>::max())), std::string::npos) << text;
    game::TextDatabase::DestroyInstance();
}

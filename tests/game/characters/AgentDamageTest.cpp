/*
 * Sends blows at agents and checks what comes out: health, queued injury and death actions,
 * sounds, screen effects, money and mission counters. The fixture builds a game, a HUD, a player
 * and a zombie, and hooks a receiver into each agent's blackboard that copies its injury and death
 * actions into lists keyed by agent. A test enters either through one of the agent's hit methods
 * or, with Hit, directly at TakeDamage, and then compares the records and the shared Game results.
 * Those records and results pile up through a test, so the tests clear them or expect growing
 * counts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "game/ai/SpawnManager.h"
#include "game/characters/AgentActionDeath.h"
#include "game/characters/AgentActionInjury.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentGadgets.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"
#include "game/combat/HitZone.h"
#include "game/combat/MeleeDamageData.h"
#include "game/combat/Projectile.h"
#include "game/combat/ProjectileAlienGun.h"
#include "game/core/Game.h"
#include "game/core/GameplayData.h"
#include "game/effects/BloodFXManager.h"
#include "game/effects/GobEffect.h"
#include "game/effects/WaterDroplets.h"
#include "game/foundation/Log.h"
#include "game/hud/GuiHUD.h"
#include "game/playerdata/PlayerPersistantInfo.h"
#include "CharactersFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using game::AgentHuman;
using game::E_AgentType;
using game::E_BodyPart;
using game::E_WeaponID;
using game::E_WeaponType;

// A projectile that never flies: the tests place it and hand it to the agent.
class StillProjectile : public game::Projectile {
public:
    bool IsFinished() const override { return false; }
    void ProjectileDeinit() override {}
    void ProjectileUpdate(float /*deltaTime*/) override {}
};
const auto s_projectileType = engine::ComponentType<StillProjectile>("StillProjectile");

// Builds a mono clip at 100 samples a second, so 0.5 s makes 50 samples; the length matters where
// a sound lock lasts as long as its clip.
std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds) {
    return engine::AudioClip::Create(name, static_cast<int>(seconds * 100.f), 1, 100);
}

// What the tests read of the queued actions (the pooled actions themselves are reused).
struct InjuryRecord {
    engine::Ref<AgentHuman> Attacker;
    E_WeaponID FromWeapon;
    Vector3 Impuls;
    float Damage;
    E_BodyPart BodyPart;
    bool PlayAnim, Destroy;
    game::E_Direction Direction;
};
struct DeathRecord {
    engine::Ref<AgentHuman> Attacker;
    E_WeaponID FromWeapon;
    float Damage;
    bool BodyDisintegrated;
};

class AgentDamageTest : public test::CharactersTest {
protected:
    // The zombie stands two units ahead of the player on +z. The direction test later moves it to
    // -2 to strike from behind.
    AgentDamageTest() {
        game = &SceneObject::Create("Game").AddComponent<game::Game>();
        hud = &SceneObject::Create("Hud").AddComponent<game::GuiHUD>();
        player = &Make("Player", E_AgentType::Player, {0.f, 0.f, 0.f});
        zombie = &Make("Zombie", E_AgentType::ZombieSlow1, {0.f, 0.f, 2.f});
    }

    // Reset fills Health from BaseSetup.MaxHealth, so the maximum has to be set before it; a test
    // that changes MaxHealth later must call Reset again. The receiver is added last and so
    // records only what is queued after this setup.
    AgentHuman& Make(const std::string& name, E_AgentType type, Vector3 position, float health = 100.f) {
        SceneObject& object = AgentObject(name, type);
        object.AddComponent<engine::AudioSource>();
        object.GetTransform().SetPosition(position);
        auto& agent = *object.GetComponent<AgentHuman>();
        agent.Awake();  // the audio source was added after the agent
        agent.BlackBoard.BaseSetup.MaxHealth = health;
        agent.Reset();
        // The captured reference names the component itself, not a local, so it stays valid after
        // Make returns, and its address serves as the key of the agent's records.
        agent.BlackBoard.AddActionReceiver([this, &agent](game::AgentAction* action) {
            if (auto* i = dynamic_cast<game::AgentActionInjury*>(action))
                injuries[&agent].push_back(
                    {i->Attacker, i->FromWeapon, i->Impuls, i->Damage, i->BodyPart, i->PlayAnim, i->Destroy, i->Direction});
            if (auto* d = dynamic_cast<game::AgentActionDeath*>(action))
                deaths[&agent].push_back({d->Attacker, d->FromWeapon, d->Damage, d->BodyDisintegrated});
        });
        return agent;
    }

    StillProjectile& Shot(AgentHuman* shooter, float damage, E_WeaponID weapon,
                          game::E_ProjectileType kind = game::E_ProjectileType::Pistol) {
        auto& projectile = SceneObject::Create("Shot").AddComponent<StillProjectile>();
        projectile.Settings.Agent = shooter;
        projectile.Settings.Damage = damage;
        projectile.Settings.Impuls = 3.f;
        projectile.Settings.Weapon = weapon;
        // Only a shot without weapon counts as an explosion; any other weapon, the alien gun
        // included, would be typed Pistol here.
        projectile.Settings.WeaponType = weapon == E_WeaponID::None ? E_WeaponType::Explosion : E_WeaponType::Pistol;
        projectile.ProjectileType = kind;
        return projectile;
    }

    // Goes straight to TakeDamage, past the entry methods that apply zone modifiers and mark
    // projectiles. The damage given is therefore the damage meant, and a destroyed part is simply
    // claimed by the caller.
    void Hit(AgentHuman& victim, float damage, AgentHuman* attacker, E_WeaponID weapon = E_WeaponID::Colt1911,
             E_BodyPart part = E_BodyPart::Body, bool destroyed = false) {
        victim.TakeDamage(attacker, damage, nullptr, Vector3::Zero(), weapon, E_WeaponType::Pistol, part, destroyed);
    }

    // Counts from the last MissionStart, which the tests call to begin a case at zero.
    int RoundMoney() const { return game->PlayerPersistentInfo().roundMoney(); }
    const game::MissionResult& Result() const { return game->MissionResultData; }

    game::Game* game = nullptr;
    game::GuiHUD* hud = nullptr;
    AgentHuman* player = nullptr;
    AgentHuman* zombie = nullptr;
    // Indexing by an agent that was never hit adds an empty list, so a size of 0 can be asked
    // without looking first.
    std::map<const AgentHuman*, std::vector<InjuryRecord>> injuries;
    std::map<const AgentHuman*, std::vector<DeathRecord>> deaths;
};

// Every road a blow takes to the damage rule, on a zombie of 100 hit points hit by the player.
TEST_F(AgentDamageTest, EveryRoadOfDamageReachesTheDamageRule) {
    // Doubles a hit where the road honours the zone. Of the roads below only the bullet does: 10
    // becomes 20 and leaves 80, while the melee projectile still takes 10 and the melee blow 25
    // through the same zone.
    auto& zone = SceneObject::Create("HeadZone").AddComponent<game::HitZone>();
    zone.DamageModifier = 2.f;
    struct Case {
        std::string road;
        std::function<void(AgentHuman& victim)> blow;
        float health;       // afterwards
        size_t injuries;    // injury actions queued
        bool processed;     // the projectile's hitProcessed (projectile roads)
        bool ignored;       // the projectile's ignoreThisHit
    };
    // The projectile roads point this at their shot. It stays null on the others, and the two flag
    // columns are then not checked.
    StillProjectile* last = nullptr;
    const std::vector<Case> cases = {
        {"bullet outside zones",
         [&](AgentHuman& v) {
             last = &Shot(player, 10.f, E_WeaponID::Colt1911);
             v.OnProjectileHit(last);
         },
         90.f, 1, true, false},
        {"bullet in a zone of modifier 2",
         [&](AgentHuman& v) {
             last = &Shot(player, 10.f, E_WeaponID::Colt1911);
             v.OnProjectileHit(last, &zone, E_BodyPart::Head, false);
         },
         80.f, 1, true, false},
        {"melee projectile ignores the zone modifier",
         [&](AgentHuman& v) {
             last = &Shot(player, 10.f, E_WeaponID::Colt1911, game::E_ProjectileType::Melee);
             v.OnProjectileHit(last, &zone, E_BodyPart::Head, false);
         },
         90.f, 1, true, false},
        {"a friend's bullet flies on",
         [&](AgentHuman& v) {
             // The shooter is a second zombie, so victim and shooter are on one side: no damage,
             // the hit stays unprocessed and ignoreThisHit is set instead.
             last = &Shot(&Make("Other", E_AgentType::ZombieFast1, {}), 10.f, E_WeaponID::Colt1911);
             v.OnProjectileHit(last);
         },
         100.f, 0, false, true},
        {"melee blow",
         [&](AgentHuman& v) {
             game::MeleeDamageData data;
             data.Attacker = player;
             data.Damage = 25.f;
             data.WeaponType = E_WeaponType::Melee;
             v.OnMeleeHit(&zone, data, E_BodyPart::LeftArm, false);
         },
         75.f, 1, false, false},
        {"a friend's melee blow",
         [&](AgentHuman& v) {
             game::MeleeDamageData data;
             data.Attacker = &Make("Other", E_AgentType::ZombieFast1, {});
             data.Damage = 25.f;
             v.OnMeleeHit(&zone, data, E_BodyPart::Body, false);
         },
         100.f, 0, false, false},
        {"area damage",
         [&](AgentHuman& v) {
             v.OnReceiveRangeDamage(player, 40.f, Vector3::Up(), E_WeaponID::None, E_WeaponType::Explosion);
         },
         60.f, 1, false, false},
        {"green vomit hurts nobody",
         [&](AgentHuman& v) {
             v.OnReceiveRangeDamage(player, 40.f, Vector3::Up(), E_WeaponID::VomitGreen, E_WeaponType::Vomit);
         },
         100.f, 0, false, false},
        {"environment damage",
         [&](AgentHuman& v) { v.OnReceiveEnviromentDamage(15.f, Vector3::Up()); }, 85.f, 1, false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        // Full health and empty records for each road, since the expected health is counted from
        // 100 and the expected injuries from 0.
        zombie->Reset();
        injuries.clear();
        last = nullptr;
        c.blow(*zombie);
        EXPECT_FLOAT_EQ(zombie->BlackBoard.Health, c.health);
        EXPECT_EQ(injuries[zombie].size(), c.injuries);
        if (last != nullptr) {
            EXPECT_EQ(last->hitProcessed, c.processed);
            EXPECT_EQ(last->ignoreThisHit, c.ignored);
        }
    }

    // The projectile's push is its forward axis times its Impuls; the injury names where it came from.
    zombie->Reset();
    injuries.clear();
    StillProjectile& shot = Shot(player, 5.f, E_WeaponID::Colt1911);
    zombie->OnProjectileHit(&shot);
    ASSERT_EQ(injuries[zombie].size(), 1u);
    EXPECT_EQ(injuries[zombie][0].Impuls, shot.GetTransform().Forward() * 3.f);
    EXPECT_EQ(injuries[zombie][0].Attacker.Get(), player);
    EXPECT_EQ(injuries[zombie][0].FromWeapon, E_WeaponID::Colt1911);

    // The alien gun's bullet colours the victim's dissolve; any other projectile takes it back.
    auto& alien = SceneObject::Create("Alien").AddComponent<game::ProjectileAlienGun>();
    alien.Settings.Agent = player;
    alien.Settings.Weapon = E_WeaponID::AlienGun;
    alien.SetFadeoutColor({0.2f, 1.f, 0.4f, 1.f});
    zombie->OnProjectileHit(&alien);
    EXPECT_TRUE(zombie->FadeoutOverride.enabled);
    EXPECT_EQ(zombie->FadeoutOverride.color, (engine::Color{0.2f, 1.f, 0.4f, 1.f}));
    zombie->OnProjectileHit(&Shot(player, 1.f, E_WeaponID::Colt1911));
    EXPECT_FALSE(zombie->FadeoutOverride.enabled);
}

TEST_F(AgentDamageTest, ThePlayersWoundsBleedOnTheScreenByRoad) {
    auto& blood = SceneObject::Create("Blood").AddComponent<game::BloodFXManager>();
    ASSERT_EQ(game::BloodFXManager::Instance(), &blood);
    blood.m_MaxVisibleDrops = 1000;  // the drops of every blow below stay countable
    // Five roads of twenty blows at 1 point could use up the usual 100, so the player gets 1000 to
    // live through them all.
    player->BlackBoard.BaseSetup.MaxHealth = 1000.f;
    player->Reset();
    struct Case {
        std::string road;
        std::function<void()> blow;
        uint32_t min, max;
    };
    const std::vector<Case> cases = {
        {"bullet", [&] { player->OnProjectileHit(&Shot(zombie, 1.f, E_WeaponID::VomitRed)); }, 1, 3},
        {"melee",
         [&] {
             game::MeleeDamageData data;
             data.Attacker = zombie;
             data.Damage = 1.f;
             player->OnMeleeHit(nullptr, data, E_BodyPart::Body, false);
         },
         1, 3},
        {"area", [&] { player->OnReceiveRangeDamage(zombie, 1.f, {}, E_WeaponID::None, E_WeaponType::Explosion); }, 4,
         5},
        {"environment", [&] { player->OnReceiveEnviromentDamage(1.f, {}); }, 1, 3},
        {"green vomit", [&] { player->OnReceiveRangeDamage(zombie, 1.f, {}, E_WeaponID::VomitGreen, E_WeaponType::Vomit); },
         0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        // The number of drops varies between blows, so one blow per road would say little about
        // the range.
        for (int i = 0; i < 20; ++i) {
            // The counter runs on through the whole test, so a blow's drops are the difference
            // around it.
            const uint32_t before = blood.NumSpawnedDrops();
            c.blow();
            const uint32_t drops = blood.NumSpawnedDrops() - before;
            EXPECT_GE(drops, c.min);
            EXPECT_LE(drops, c.max);
        }
    }
}

TEST_F(AgentDamageTest, GreenVomitLeavesAGobOnThePlayersScreenAndHurtsNobody) {
    SceneObject& eye = SceneObject::Create("MainCamera");
    eye.SetTag("MainCamera");
    eye.AddComponent<engine::Camera>();
    eye.AddComponent<game::WaterDroplets>();
    auto& gob = player->Owner().AddComponent<game::GobEffect>();
    Step();  // the effect takes the camera's simulation when it starts
    const float health = player->BlackBoard.Health;
    player->OnReceiveRangeDamage(zombie, 10.f, {}, E_WeaponID::VomitGreen, E_WeaponType::Vomit);
    EXPECT_TRUE(gob.m_GobMode) << "the hit reached the screen-gob effect";
    EXPECT_EQ(player->BlackBoard.Health, health);
    // The zombie gets an effect of its own, so the false below means that the hit did not reach
    // it, not that nothing was there to reach.
    auto& zombieGob = zombie->Owner().AddComponent<game::GobEffect>();
    Step();
    zombie->OnReceiveRangeDamage(player, 10.f, {}, E_WeaponID::VomitGreen, E_WeaponType::Vomit);
    EXPECT_FALSE(zombieGob.m_GobMode) << "a zombie gets nothing";
}

TEST_F(AgentDamageTest, AKillIsCountedAndPaidOnceWhateverHitsTheBodyAfterwards) {
    // A blow of 50 against 30 would leave -20; the health expected below is 0, as it does not go
    // under zero.
    zombie->BlackBoard.BaseSetup.MaxHealth = 30.f;
    zombie->Reset();
    player->KillExperience = 7;
    int deadEvents = 0;
    Hit(*zombie, 50.f, player, E_WeaponID::Colt1911);
    EXPECT_FLOAT_EQ(zombie->BlackBoard.Health, 0.f);
    ASSERT_EQ(deaths[zombie].size(), 1u);
    EXPECT_EQ(injuries[zombie].size(), 0u);
    EXPECT_EQ(Result().KilledZombies, 1);
    EXPECT_EQ(game->PlayerPersistentInfo().PlayerData.Params.Kills, 1);
    EXPECT_TRUE(zombie->DeathHandled());

    // A projectile without weapon (an explosion's) is still taken by the dead body, but the death
    // does not happen again.
    StillProjectile& blast = Shot(player, 50.f, E_WeaponID::None);
    zombie->OnProjectileHit(&blast);
    EXPECT_TRUE(blast.hitProcessed);
    // A weapon's bullet on the body shows the hit mark only.
    const size_t hits = hud->AgentHits().size();
    StillProjectile& bullet = Shot(player, 50.f, E_WeaponID::Colt1911);
    zombie->OnProjectileHit(&bullet, nullptr, E_BodyPart::Head, true);
    EXPECT_FALSE(bullet.hitProcessed);
    ASSERT_EQ(hud->AgentHits().size(), hits + 1);
    EXPECT_FALSE(hud->AgentHits().back().bodyPartRemoved);
    // The head is claimed as shot off once more, now directly at TakeDamage: that must not add a
    // head shot, a kill or a second death either.
    Hit(*zombie, 50.f, player, E_WeaponID::Colt1911, E_BodyPart::Head, true);

    EXPECT_EQ(deaths[zombie].size(), 1u);
    EXPECT_EQ(Result().KilledZombies, 1);
    EXPECT_EQ(Result().HeadShots, 0);
    EXPECT_EQ(game->PlayerPersistentInfo().PlayerData.Params.Kills, 1);
    (void)deadEvents;

    // The next life of the pooled zombie dies again.
    zombie->Reset();
    // Reset gives the zombie a new life, so its death counts afresh. The records are not cleared,
    // hence two deaths in the list.
    Hit(*zombie, 50.f, player, E_WeaponID::Colt1911);
    EXPECT_EQ(deaths[zombie].size(), 2u);
    EXPECT_EQ(Result().KilledZombies, 2);
}

// The rewards of a blow by what it struck, whether it killed and whether a weapon dealt it.
TEST_F(AgentDamageTest, CriticalHitsAndSpecialEnemiesPayByBodyPart) {
    // The amounts are read from the game's settings, so retuning them leaves the table valid.
    game::GameplayData& data = game::GameplayData::Instance();
    // The blow is 50 in every row, so health alone picks the outcome: 100 leaves 50 and an injury,
    // 30 ends in a death. The column that belongs to the other outcome is not checked.
    struct Case {
        std::string blow;
        E_AgentType kind;
        float health;  // of the zombie before the blow of 50
        E_WeaponID weapon;
        E_BodyPart part;
        bool destroyed;
        int money;
        int limbs, heads, carnage, special;
        bool disintegrated;  // of the death action, when it dies
        bool playAnim;       // of the injury action, when it lives
    };
    const int limb = data.MoneyPerLimb(), head = data.MoneyPerHead(), carnage = data.MoneyPerCarnage(),
              special = data.MoneyPerSpecialEnemy();
    // With an amount of 0, a paid blow could not be told from an unpaid one.
    ASSERT_GT(limb, 0);
    ASSERT_GT(head, 0);
    // A limb pays when it is destroyed, even on a zombie that lives on; a head pays on a kill,
    // whether or not it came off; a torn body pays carnage and marks the death as disintegrated.
    // The two kills by E_WeaponID::None pay nothing, even for a head or a special enemy. A lost
    // leg is the one survived blow here without an injury animation.
    const std::vector<Case> cases = {
        {"a leg shot off, alive", E_AgentType::ZombieSlow1, 100.f, E_WeaponID::Colt1911, E_BodyPart::LeftLeg, true,
         limb, 1, 0, 0, 0, false, false},
        {"an arm shot off, alive", E_AgentType::ZombieSlow1, 100.f, E_WeaponID::Colt1911, E_BodyPart::RightArm, true,
         limb, 1, 0, 0, 0, false, true},
        {"a leg hit, alive", E_AgentType::ZombieSlow1, 100.f, E_WeaponID::Colt1911, E_BodyPart::LeftLeg, false, 0, 0, 0,
         0, 0, false, true},
        {"a head-shot kill, head whole", E_AgentType::ZombieSlow1, 30.f, E_WeaponID::Colt1911, E_BodyPart::Head, false,
         head, 0, 1, 0, 0, false, true},
        {"a head-shot kill without weapon", E_AgentType::ZombieSlow1, 30.f, E_WeaponID::None, E_BodyPart::Head, false,
         0, 0, 0, 0, 0, false, true},
        {"a head blown off by the kill", E_AgentType::ZombieSlow1, 30.f, E_WeaponID::Colt1911, E_BodyPart::Head, true,
         head, 0, 1, 0, 0, false, true},
        {"a body torn apart by the kill", E_AgentType::ZombieSlow1, 30.f, E_WeaponID::Colt1911, E_BodyPart::Body, true,
         carnage, 0, 0, 1, 0, true, true},
        {"a special enemy killed", E_AgentType::Swat, 30.f, E_WeaponID::Colt1911, E_BodyPart::Body, false, special, 0, 0,
         0, 1, false, true},
        {"a special enemy killed without weapon", E_AgentType::Boss1_small, 30.f, E_WeaponID::None, E_BodyPart::Body,
         false, 0, 0, 0, 0, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blow);
        // Game and player live on through the rows, so counters and round money both start over
        // here; the comparison is with totals, not differences.
        game->MissionResultData.Clear();
        game->PlayerPersistentInfo().MissionStart();
        AgentHuman& victim = Make("Victim " + c.blow, c.kind, {0.f, 0.f, 2.f}, c.health);
        Hit(victim, 50.f, player, c.weapon, c.part, c.destroyed);
        EXPECT_EQ(RoundMoney(), c.money);
        EXPECT_EQ(Result().RemovedLimbs, c.limbs);
        EXPECT_EQ(Result().HeadShots, c.heads);
        EXPECT_EQ(Result().Disintegrations, c.carnage);
        EXPECT_EQ(Result().SpecialEnemies, c.special);
        if (c.health > 50.f) {
            ASSERT_EQ(injuries[&victim].size(), 1u);
            EXPECT_EQ(injuries[&victim][0].PlayAnim, c.playAnim);
            EXPECT_EQ(injuries[&victim][0].Destroy, c.destroyed);
            EXPECT_EQ(injuries[&victim][0].Damage, 50.f);
        } else {
            ASSERT_EQ(deaths[&victim].size(), 1u);
            EXPECT_EQ(deaths[&victim][0].BodyDisintegrated, c.disintegrated);
            EXPECT_EQ(deaths[&victim][0].FromWeapon, c.weapon);
            EXPECT_EQ(Result().KilledZombies, 1);
        }
    }

    // The money passes the attacker's modifier for critical hits and the victim's for special enemies.
    game->PlayerPersistentInfo().MissionStart();
    // The token takes this modifier out again below; left in, it would stay with the player for
    // the kill of the special enemy.
    const int token = player->ModifierMoney.Add([](int m) { return m * 3; });
    Hit(Make("Limb", E_AgentType::ZombieSlow1, {}, 100.f), 10.f, player, E_WeaponID::Colt1911, E_BodyPart::LeftArm, true);
    EXPECT_EQ(RoundMoney(), 3 * limb);
    player->ModifierMoney.Remove(token);
    game->PlayerPersistentInfo().MissionStart();
    AgentHuman& boss = Make("Boss", E_AgentType::Swat, {}, 10.f);
    boss.ModifierMoney.Add([](int m) { return m + 1; });
    // Exactly the boss's health: 10 minus 10 is 0, which already counts as a kill and pays the
    // special sum plus the 1 added by its own modifier.
    Hit(boss, 10.f, player);
    EXPECT_EQ(RoundMoney(), special + 1);
}

TEST_F(AgentDamageTest, InvulnerabilityAndAWonMissionStopHits) {
    const auto injury = Clip("Injury1", 0.5f);
    // With a clip in the list, an injury sound would have to leave its lock in SoundLocks, so an
    // empty set shows silence.
    zombie->SoundSetup.Injuries = {injury};
    // The blackboard's flag stops everything: no action, fact or sound.
    zombie->BlackBoard.Invulnerable = true;
    Hit(*zombie, 10.f, player);
    EXPECT_FLOAT_EQ(zombie->BlackBoard.Health, 100.f);
    EXPECT_TRUE(injuries[zombie].empty());
    EXPECT_EQ(zombie->Memory().Count(), 0u);
    EXPECT_TRUE(zombie->SoundLocks.empty());
    // The settings' flag keeps the health only.
    zombie->BlackBoard.Invulnerable = false;
    zombie->BlackBoard.DamageSetup.Invulnerable = true;
    Hit(*zombie, 10.f, player);
    EXPECT_FLOAT_EQ(zombie->BlackBoard.Health, 100.f);
    EXPECT_EQ(injuries[zombie].size(), 1u);
    EXPECT_NE(zombie->Memory().GetFact(game::E_EventTypes::EnemyInjuredMe), nullptr);
    EXPECT_TRUE(zombie->SoundLocks.contains("Injury"));
    // Without reactions to hits there is no injury sound or action, but the fact still comes.
    zombie->Reset();
    zombie->BlackBoard.DamageSetup.Invulnerable = false;
    zombie->BlackBoard.ReactOnHits = false;
    // The fixture's records outlive Reset, and the earlier hit left one injury in them.
    injuries.clear();
    Hit(*zombie, 10.f, player);
    EXPECT_TRUE(injuries[zombie].empty());
    EXPECT_TRUE(zombie->SoundLocks.empty());
    EXPECT_FLOAT_EQ(zombie->BlackBoard.Health, 90.f);
    // Once the mission is won nothing hurts.
    game->MissionResultData.Result = game::MissionResult::Type::SUCCESS;
    Hit(*player, 50.f, zombie);
    EXPECT_FLOAT_EQ(player->BlackBoard.Health, 100.f);
}

TEST_F(AgentDamageTest, InjurySoundsTakeTheirLockByThePartDestroyed) {
    zombie->SoundSetup.Injuries = {Clip("Injury1", 0.5f)};
    zombie->SoundSetup.InjuryCritical = {Clip("InjuryCrit1", 0.7f)};
    // A lost head or torn body takes the critical lock; a lost limb, or a head that is only hit,
    // takes the plain one.
    struct Case {
        E_BodyPart part;
        bool destroyed;
        const char* lock;
    };
    for (const Case& c : {Case{E_BodyPart::LeftLeg, true, "Injury"}, Case{E_BodyPart::Head, true, "InjuryCrit"},
                          Case{E_BodyPart::Body, true, "InjuryCrit"}, Case{E_BodyPart::Head, false, "Injury"}}) {
        SCOPED_TRACE(c.lock);
        // Reset lets go of the last row's lock. Kept from the leg to the head, it would make two
        // locks where one is expected.
        zombie->Reset();
        Hit(*zombie, 1.f, player, E_WeaponID::Colt1911, c.part, c.destroyed);
        EXPECT_TRUE(zombie->SoundLocks.contains(c.lock));
        EXPECT_EQ(zombie->SoundLocks.size(), 1u) << "only the part's lock is held";
    }
    // The lock lasts the clip's length; the second hit within it is silent.
    zombie->Reset();
    auto* audio = zombie->Audio();
    Hit(*zombie, 1.f, player);
    // Taken after the first hit, so an equal count means the second hit, inside the 0.5 s of the
    // clip, played nothing.
    const int played = audio->OneShotCount();
    Hit(*zombie, 1.f, player);
    EXPECT_EQ(audio->OneShotCount(), played);
    // 30 frames of 0.02 s are 0.6 s, just past the clip's 0.5 s.
    StepFrames(30, 0.02f);
    EXPECT_TRUE(zombie->SoundLocks.empty());
}

TEST_F(AgentDamageTest, ADeathEndsTheLoopAndVoicesItselfOnce) {
    const auto loop = Clip("Vomit1", 2.f);
    const auto death = Clip("Death1", 1.f);
    const auto alien = Clip("DeathAlien1", 1.f);
    const auto critical = Clip("InjuryCrit1", 0.5f);
    struct Case {
        std::string blow;
        E_WeaponID weapon;
        bool destroyed;
        bool alienVoice;  // only the list the death should draw from holds a clip
        bool criticalLock;
    };
    const std::vector<Case> cases = {
        {"a pistol kill", E_WeaponID::Colt1911, false, false, false},
        {"an alien-gun kill", E_WeaponID::AlienGun, false, true, false},
        {"a body blown apart", E_WeaponID::Colt1911, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blow);
        AgentHuman& victim = Make("Victim " + c.blow, E_AgentType::ZombieSlow1, {}, 10.f);
        // Only one of the two death lists is filled. A death that drew from the wrong one would
        // find no clip, and the count of voices would fall short.
        if (c.alienVoice)
            victim.SoundSetup.DeathsAlien = {alien};
        else
            victim.SoundSetup.Deaths = {death};
        victim.SoundSetup.InjuryCritical = {critical};
        victim.PlayLoopedSound(loop, 0.f, 10.f, 0.1f, 0.1f);
        // Ten frames, 0.2 s, let the loop get going; without a playing loop its end would prove
        // nothing.
        StepFrames(10, 0.02f);
        engine::AudioSource& audio = *victim.Audio();
        ASSERT_TRUE(audio.IsPlaying());
        Hit(victim, 50.f, player, c.weapon, E_BodyPart::Body, c.destroyed);
        EXPECT_FALSE(audio.IsPlaying()) << "the loop ends with the life";
        EXPECT_FALSE(victim.LoopedSoundRunning());
        // A lethal blow that destroys the body is expected to hold the lock named Injury, whereas
        // the survived one in the sound test above holds InjuryCrit.
        EXPECT_EQ(victim.SoundLocks.contains("Injury"), c.criticalLock);
        const int voices = audio.OneShotCount();
        // The torn body sounds twice, the critical injury and the death; the other kills sound the
        // death alone.
        EXPECT_EQ(voices, c.criticalLock ? 2 : 1);
        // Blows on the body do not voice the death again.
        Hit(victim, 50.f, player, c.weapon, E_BodyPart::Body, c.destroyed);
        EXPECT_EQ(audio.OneShotCount(), voices);
    }
}

TEST_F(AgentDamageTest, AttackDirectionsAroundTheAgent) {
    // The agent at the origin faces +z; its right is +x.
    AgentHuman& agent = Make("Facing", E_AgentType::ZombieSlow1, {});
    struct Case {
        Vector3 at;
        game::E_Direction expected;
    };
    // Two rules show in the rows. Exactly ahead or behind, with x at 0, counts as the left side.
    // And the forward sector reaches at least to x 5, z 5.1: that point lies about 44 degrees off
    // forward and is ForwardRight, while x 5, z 0 is plain Right.
    const std::vector<Case> cases = {
        {{0.1f, 0.f, 5.f}, game::E_Direction::ForwardRight},  {{-0.1f, 0.f, 5.f}, game::E_Direction::ForwardLeft},
        {{0.f, 0.f, 5.f}, game::E_Direction::ForwardLeft},    {{5.f, 0.f, 0.f}, game::E_Direction::Right},
        {{-5.f, 0.f, 0.f}, game::E_Direction::Left},          {{5.f, 0.f, 5.1f}, game::E_Direction::ForwardRight},
        {{0.1f, 0.f, -5.f}, game::E_Direction::BackwardRight}, {{0.f, 0.f, -5.f}, game::E_Direction::BackwardLeft},
        {{-3.f, 0.f, -5.f}, game::E_Direction::BackwardLeft},
    };
    SceneObject& marker = SceneObject::Create("Marker");
    for (const Case& c : cases) {
        marker.GetTransform().SetPosition(c.at);
        EXPECT_EQ(agent.GetAttackDir(marker.GetTransform()), c.expected) << c.at.x << ", " << c.at.z;
    }
    // An injury from a zombie behind the player says so.
    zombie->GetTransform().SetPosition({0.f, 0.f, -2.f});
    Hit(*player, 1.f, zombie);
    ASSERT_EQ(injuries[player].size(), 1u);
    // The zombie is straight behind with x at 0, so the tie again goes to the left.
    EXPECT_EQ(injuries[player][0].Direction, game::E_Direction::BackwardLeft);
    // Without an attacker the blow comes from the front.
    player->OnReceiveEnviromentDamage(1.f, {});
    EXPECT_EQ(injuries[player].back().Direction, game::E_Direction::Forward);
}

TEST_F(AgentDamageTest, ThePlayersLethalHitWaitsForTheReviveOfferOrUsesTheReviveKit) {
    // The messages looked for below need this group switched on. The switch is not tied to the
    // fixture, so the test turns it off again at its end.
    game::Log::SetGroupEnabled(game::E_LogGroup::Quill, true);
    // Without a revive kit the offer opens and the death waits for its answer; the player keeps
    // thinking meanwhile.
    player->BlackBoard.DontUpdate = false;
    // Pressed beforehand, so that the check below can see the lethal hit release the trigger even
    // while the death itself is still waiting.
    player->BlackBoard.Desires.WeaponTriggerOn = true;
    Hit(*player, 150.f, zombie);
    // Dead by health but without a death action: this is the state in which the offer is answered.
    EXPECT_FALSE(player->IsAlive());
    EXPECT_TRUE(hud->ReviveDialogShown());
    EXPECT_TRUE(deaths[player].empty());
    EXPECT_FALSE(player->BlackBoard.DontUpdate);
    EXPECT_FALSE(player->BlackBoard.Desires.WeaponTriggerOn);
    EXPECT_TRUE(log.Contains("++++++++++++++++++++++++++++++++++++++ RETURN    --- shown=True"));
    // Another blow while it shows changes nothing.
    Hit(*player, 10.f, zombie);
    EXPECT_TRUE(deaths[player].empty());
    // Declined: the death goes on, once, with the lethal blow's record.
    hud->ReviveDialogCancel();
    EXPECT_FALSE(hud->ReviveDialogShown());
    ASSERT_EQ(deaths[player].size(), 1u);
    EXPECT_EQ(deaths[player][0].Attacker.Get(), zombie);
    // The waiting death keeps its own blow. The later one of 10 would show here if it had replaced
    // the record of 150.
    EXPECT_FLOAT_EQ(deaths[player][0].Damage, 150.f);
    EXPECT_TRUE(player->BlackBoard.DontUpdate);
    EXPECT_EQ(Result().KilledZombies, 0);  // the player's death is nobody's kill
    // An answer after the dialog has closed must not fire the death a second time.
    hud->ReviveDialogCancel();
    EXPECT_EQ(deaths[player].size(), 1u);

    // Without a HUD the death happens at once.
    player->Reset();
    game::GuiHUD::ClearInstance();
    Hit(*player, 150.f, zombie);
    // One death from the declined offer and one from this life, since the list is not cleared by
    // Reset.
    EXPECT_EQ(deaths[player].size(), 2u);
    EXPECT_TRUE(log.Contains("------------------------------------- DEATH"));
    game::Log::SetGroupEnabled(game::E_LogGroup::Quill, false);
}

TEST_F(AgentDamageTest, AReviveKitTurnsThePlayersLethalHitIntoTheRevival) {
    auto& gadgets = player->Owner().AddComponent<game::ComponentGadgets>();
    gadgets.AddGadget(game::E_ItemID::ReviveKit, 1);
    // If the kit were not available under this behaviour, the blow would open the offer instead
    // and the test would check the wrong path.
    ASSERT_NE(gadgets.GetGadgetAvailableWithBehaviour(game::E_ItemBehaviour::ReviveAndKillAll), nullptr) << log.Text();
    Hit(*player, 150.f, zombie);
    EXPECT_TRUE(deaths[player].empty());
    EXPECT_FALSE(hud->ReviveDialogShown());
    EXPECT_TRUE(player->BlackBoard.Invulnerable);  // the revival has begun
    // 100 frames of 0.02 s give the revival 2 s to end and lift the invulnerability.
    StepFrames(100, 0.02f);
    EXPECT_FALSE(player->BlackBoard.Invulnerable);
    EXPECT_EQ(gadgets.GetGadgetAvailableWithBehaviour(game::E_ItemBehaviour::ReviveAndKillAll), nullptr);
}

TEST_F(AgentDamageTest, ZombiesReportEveryInjuryToTheSpawnManager) {
    // The manager is a single shared instance, so the test destroys it at the end. The callback
    // added below writes to a local list by reference and must not be called after the test
    // returns.
    auto& spawn = *game::SpawnManager::CreateInstance({});
    std::vector<float> injured;
    spawn.OnEnemyInjured.Add([&](AgentHuman*, float damage) { injured.push_back(damage); });
    Hit(*zombie, 12.f, player);
    // A blow on the player is not an enemy's injury: the list keeps the 12 and gains no 5.
    Hit(*player, 5.f, zombie);
    EXPECT_EQ(injured, (std::vector<float>{12.f}));
    game::SpawnManager::DestroyInstance();
}

}  // namespace

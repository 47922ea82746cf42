// The placed mine and mini mortar from their shipped templates, in a small level with a mission's
// zone and blast pools and zombies that stand where they are put: when the rings find a zombie (by
// time into a pulse and by height), the mortar's launch test (walls, shells in flight or just
// landed), the fire lock shared by all mortars and released when its mortar goes or the level
// ends, and the mortar's three shots and its end. Then both gadgets placed through the player's
// gadget buttons.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/Mine.h"
#include "game/combat/MiniMortar.h"
#include "game/combat/ProjectileGrenadeFrag.h"
#include "game/foundation/Log.h"
#include "support/GadgetLevel.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;
using game::E_AgentType;

constexpr float kFrame = 1.f / 30.f;  // seconds

class MineMortarTest : public test::GadgetLevel {
protected:
    MineMortarTest() : GadgetLevel({{"Items/Explosions/Mine", 3}, {"Items/Explosions/MortarShell", 3}}) {
        game::MiniMortar::ResetLevel();
    }
    ~MineMortarTest() override { game::MiniMortar::ResetLevel(); }

    // Where the cases below stand their gadgets and zombies: away from the player at the origin,
    // whose body would stop the mortar's shells.
    static constexpr Vector3 kSite{0.f, 0.f, 15.f};

    // A gadget from its shipped template, stood at `at` (from kSite) as a placing item does.
    template <class T>
    T& Place(const std::string& path, const Vector3& at) {
        return *PlaceItem(path, kSite + at, Vector3::Forward(), InitTo::Children).GetComponent<T>();
    }
    // A zombie that stands where it is put (from kSite), facing `facing`.
    game::AgentHuman& Standing(const Vector3& at, const Vector3& facing = Vector3::Back()) {
        game::AgentHuman& zombie = StillZombie(kSite + at);
        zombie.GetTransform().SetRotation(engine::Quaternion::LookRotation(facing));
        return zombie;
    }
    static SceneObject& Wall(const Vector3& at, const Vector3& size) { return GadgetLevel::Wall(kSite + at, size); }
    // Steps until `done` holds or `seconds` have passed; the seconds it took, or -1.
    template <class Done>
    float StepUntil(float seconds, Done done) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int frame = 1; frame <= frames; ++frame) {
            Step(kFrame);
            if (done()) return static_cast<float>(frame) * kFrame;
        }
        return -1.f;
    }
    static void DestroyShells() {
        for (game::ProjectileGrenadeFrag* shell : engine::FindObjectsOfType<game::ProjectileGrenadeFrag>())
            engine::Destroy(shell->Owner());
    }
};

// ----- The mine -----

TEST_F(MineMortarTest, AMinesRingFindsAZombieAsItGrowsOverItAndNeverAboveItsBand) {
    struct Case {
        const char* what;
        Vector3 mine;  // the zombie stands at (3, 0, 6) facing away
        bool found;    // in three pulses
    } const cases[] = {
        {"3 m away on the same ground: at 3/4 of the 1.5 s pulse", {0.f, 0.f, 6.f}, true},
        {"1.5 m away, 1 m above the zombie: within the band below", {1.5f, 1.f, 6.f}, true},
        {"0.5 m away, 0.4 m below the zombie's feet: above the band", {2.5f, -0.4f, 6.f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::AgentHuman& zombie = Standing({3.f, 0.f, 6.f}, Vector3::Forward());
        StepFrames(2, kFrame);
        game::Mine& mine = Place<game::Mine>("Items/Mine", c.mine);
        const Ref<game::Mine> ref = &mine;
        // The first pulse starts after the 1 s activation delay.
        ASSERT_GE(StepUntil(2.f, [&] { return mine.DetectionInProgress(); }), 0.f);
        const float found = StepUntil(3 * 2.5f, [&] { return mine.CountingDown(); });
        if (!c.found) {
            EXPECT_LT(found, 0.f);
        } else {
            // The first frame at or past the moment the ring's radius (4 m after 1.5 s) reaches
            // the zombie: 1.125 s for the zombie 3 m away.
            const float foundAfter =
                1.5f * (zombie.Position() - mine.GetTransform().Position()).Magnitude() / 4.f;
            EXPECT_GE(found, foundAfter - 1e-3f);
            EXPECT_LT(found, foundAfter + kFrame + 1e-3f);
            EXPECT_FALSE(mine.Exploded()) << "the count-down plays first";
            EXPECT_GE(StepUntil(2.f, [&] { return mine.Exploded(); }), 0.9f) << "after the 1 s count-down";
            StepFrames(3, kFrame);
            EXPECT_FALSE(zombie.IsAlive());
        }
        engine::DestroyImmediate(zombie.Owner());
        if (ref.Get() != nullptr) engine::DestroyImmediate(ref->Owner());
        Step(kFrame);
        zone->CleanAllEnemies();
    }
}

TEST_F(MineMortarTest, AMineBlowsUpLeavesItsMarkAndSetsItsRingsShader) {
    game::Mine& mine = Place<game::Mine>("Items/Mine", {0.f, 0.f, 6.f});
    ASSERT_NE(mine.m_Detector.Get(), nullptr);
    ASSERT_NE(mine.m_BlastMark.Get(), nullptr);
    Step(kFrame);
    EXPECT_FALSE(mine.m_BlastMark->ActiveInHierarchy()) << "hidden until the blast";
    const auto* ring = mine.m_Detector->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(mine.m_Detector->GetTransform().LocalScale(), Vector3(8.f, 8.f, 1.f));
    const engine::Vector4 params =
        const_cast<engine::MeshRenderer*>(ring)->GetMaterial()->GetVector("_Params");
    EXPECT_FLOAT_EQ(params.x, 1.5f);
    EXPECT_FLOAT_EQ(params.y, 2.f);
    EXPECT_NEAR(params.z, -engine::Time::TimeSinceLevelLoad() - 1.f, 1.5f * kFrame);
    EXPECT_FLOAT_EQ(params.w, 1.f);

    const int freeBlasts = mission->m_ExplosionCache.FreeCount(mine.m_Explosion);
    game::AgentHuman& zombie = Standing({2.f, 0.f, 6.f});
    ASSERT_GE(StepUntil(5.f, [&] { return mine.Exploded(); }), 0.f);
    EXPECT_EQ(mission->m_ExplosionCache.FreeCount(mine.m_Explosion), freeBlasts - 1);
    EXPECT_FALSE(mine.Owner().ActiveSelf()) << "the mine is switched off";
    EXPECT_TRUE(mine.m_BlastMark->ActiveInHierarchy()) << "its mark stays on the ground";
    StepFrames(3, kFrame);
    EXPECT_FALSE(zombie.IsAlive());
}

TEST_F(MineMortarTest, AMineWhoseRingNeitherGrowsNorRestsWarnsAndStillPulses) {
    game::Log::SetGroupEnabled(game::E_LogGroup::Quill, true);  // its warnings
    game::Mine& mine = Place<game::Mine>("Items/Mine", {0.f, 0.f, 0.f});
    mine.m_DetectionDuration = 0.f;
    mine.m_DetectionPause = 0.f;
    game::AgentHuman& zombie = Standing({3.f, 0.f, 0.f});
    EXPECT_GE(StepUntil(2.f, [&] { return mine.CountingDown(); }), 0.f) << "the full ring at once";
    EXPECT_NE(log.Text().find("pulses every 0.1"), std::string::npos) << log.Text();
    game::Log::SetGroupEnabled(game::E_LogGroup::Quill, false);
    StepFrames(static_cast<int>(1.5f / kFrame), kFrame);
    EXPECT_FALSE(zombie.IsAlive());
}

// ----- The mini mortar -----

class MiniMortarTest : public MineMortarTest {
protected:
    // Until it has shot (or `seconds` pass); the seconds it took, or -1.
    float UntilShot(game::MiniMortar& mortar, float seconds) {
        const int before = mortar.ProjIndex();
        return StepUntil(seconds, [&] { return mortar.ProjIndex() > before; });
    }
};

TEST_F(MiniMortarTest, AMortarFiresAtZombiesItsRingFindsUnlessAWallOrAShellIsInTheWay) {
    struct Case {
        const char* what;
        Vector3 mortar;  // the zombie stands at (0, 0, 6) facing the mortar
        bool wall;       // a wall between them
        bool fires;
    } const cases[] = {
        {"in the open", {0.f, 0.f, 0.f}, false, true},
        {"the zombie 0.4 m above the mortar", {0.f, -0.4f, 0.f}, false, true},
        {"behind a wall", {0.f, 0.f, 0.f}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::AgentHuman& zombie = Standing({0.f, 0.f, 6.f}, Vector3::Back());
        SceneObject* wall = c.wall ? &Wall({0.f, 1.f, 3.f}, {4.f, 2.f, 0.3f}) : nullptr;
        game::MiniMortar& mortar = Place<game::MiniMortar>("Items/MiniMortar", c.mortar);
        const float shot = UntilShot(mortar, 6.f);
        EXPECT_EQ(shot >= 0.f, c.fires) << log.Text();
        StepFrames(static_cast<int>(3.f / kFrame), kFrame);
        if (c.fires) {
            EXPECT_FALSE(zombie.IsAlive()) << "the shell lands by it";
        }
        engine::DestroyImmediate(mortar.Owner());
        if (wall != nullptr) engine::DestroyImmediate(*wall);
        engine::DestroyImmediate(zombie.Owner());
        Step(kFrame);
        zone->CleanAllEnemies();
        game::MiniMortar::ResetLevel();
    }
}

TEST_F(MiniMortarTest, NoShotNearAShellInFlightOrLandedUnderAQuarterSecondAgo) {
    game::MiniMortar& mortar = Place<game::MiniMortar>("Items/MiniMortar", {0.f, 0.f, 0.f});
    game::AgentHuman& zombie = Standing({0.f, 0.f, 4.f}, Vector3::Back());
    zombie.BlackBoard.Invulnerable = true;
    StepFrames(static_cast<int>(1.5f / kFrame), kFrame);
    // A shell straight up from the mortar: its record stays within 4 m of the aim point 1.5 m
    // ahead of the zombie (towards the mortar).
    mortar.FireAtTarget({0.f, 8.f, 0.f});
    ASSERT_EQ(game::MiniMortar::Projectiles().size(), 1u);
    ASSERT_NE(mortar.m_Detector.Get(), nullptr);
    const engine::Vector4 ring =
        mortar.m_Detector->GetComponent<engine::MeshRenderer>()->GetMaterial()->GetVector("_Params");
    EXPECT_FLOAT_EQ(ring.z, -(engine::Time::TimeSinceLevelLoad() + 4.f))
        << "its ring rests through the pause";
    Vector3 velocity;
    struct Moment {
        const char* what;
        float after;  // seconds since the shell went (0: still in flight)
        bool valid;
    } const steps[] = {
        {"in flight", 0.f, false}, {"gone 0.2 s ago", 0.2f, false}, {"gone 0.3 s ago", 0.3f, true}};
    StepFrames(3, kFrame);
    EXPECT_FALSE(mortar.IsTargetValid(zombie, velocity)) << steps[0].what;
    DestroyShells();
    float elapsed = 0.f;
    for (const auto& s : steps) {
        if (s.after == 0.f) continue;
        while (elapsed + 1e-4f < s.after) {
            Step(kFrame);
            elapsed += kFrame;
        }
        EXPECT_EQ(mortar.IsTargetValid(zombie, velocity), s.valid) << s.what;
    }
    EXPECT_TRUE(game::MiniMortar::Projectiles().empty());
    EXPECT_GT(velocity.y, 0.f) << "lobbed upwards";
}

TEST_F(MiniMortarTest, TwoMortarsSeeingZombiesFireOneShellASecondBetweenThem) {
    game::AgentHuman& left = Standing({-6.f, 0.f, 5.f}, Vector3::Back());
    game::AgentHuman& right = Standing({6.f, 0.f, 5.f}, Vector3::Back());
    game::MiniMortar& a = Place<game::MiniMortar>("Items/MiniMortar", {-6.f, 0.f, 0.f});
    game::MiniMortar& b = Place<game::MiniMortar>("Items/MiniMortar", {6.f, 0.f, 0.f});
    std::vector<float> shots;
    float now = 0.f;
    int fired = 0;
    for (int frame = 0; frame < static_cast<int>(6.f / kFrame) && fired < 2; ++frame) {
        Step(kFrame);
        now += kFrame;
        const int total = a.ProjIndex() + b.ProjIndex();
        for (; fired < total; ++fired) shots.push_back(now);
    }
    ASSERT_EQ(shots.size(), 2u) << "each fires at its own zombie";
    EXPECT_GE(shots[1] - shots[0], 1.f - 1e-3f) << "the lock holds the other for a second";
    EXPECT_LT(shots[1] - shots[0], 1.f + 2 * kFrame) << "and then lets it fire";
    StepFrames(static_cast<int>(3.f / kFrame), kFrame);
    EXPECT_FALSE(left.IsAlive());
    EXPECT_FALSE(right.IsAlive());
}

TEST_F(MiniMortarTest, AMortarFiresItsThreeShellsAtLeastItsPauseApartThenFoldsAndGoes) {
    // Three zombies around it, far enough apart that no shell keeps another's aim point.
    std::vector<game::AgentHuman*> zombies;
    for (const Vector3& at : {Vector3(0.f, 0.f, 7.f), Vector3(6.f, 0.f, -3.5f), Vector3(-6.f, 0.f, -3.5f)})
        zombies.push_back(&Standing(at, (-at).Normalized()));
    game::MiniMortar& mortar = Place<game::MiniMortar>("Items/MiniMortar", {0.f, 0.f, 0.f});
    const Ref<SceneObject> object = &mortar.Owner();
    const Ref<game::MiniMortar> ref = &mortar;
    std::vector<float> shots;
    float now = 0.f;
    for (int frame = 0; frame < static_cast<int>(20.f / kFrame) && ref.Get() != nullptr; ++frame) {
        const int before = ref->ProjIndex();
        Step(kFrame);
        now += kFrame;
        if (ref.Get() != nullptr && ref->ProjIndex() > before) shots.push_back(now);
    }
    ASSERT_EQ(shots.size(), 3u) << log.Text();
    EXPECT_GE(shots[1] - shots[0], 4.f) << "its pause after each shot";
    EXPECT_GE(shots[2] - shots[1], 4.f);
    EXPECT_EQ(object.Get(), nullptr) << "removed after its end sequence";
    EXPECT_FALSE(game::MiniMortar::FireLock()) << "the lock is free once it has gone";
    StepFrames(static_cast<int>(2.f / kFrame), kFrame);
    for (game::AgentHuman* zombie : zombies) EXPECT_FALSE(zombie->IsAlive());
}

TEST_F(MiniMortarTest, TheFireLockIsReleasedWhenItsMortarGoesOrTheLevelEnds) {
    enum class End { Removed, SwitchedOff, LevelEnds };
    for (const End end : {End::Removed, End::SwitchedOff, End::LevelEnds}) {
        const bool levelEnds = end == End::LevelEnds;
        SCOPED_TRACE(end == End::Removed       ? "its mortar goes"
                     : end == End::SwitchedOff ? "its mortar is switched off"
                                               : "the level ends");
        game::MiniMortar& mortar = Place<game::MiniMortar>("Items/MiniMortar", {0.f, 0.f, 0.f});
        StepFrames(static_cast<int>(1.5f / kFrame), kFrame);
        mortar.FireAtTarget({0.f, 30.f, 0.f});
        EXPECT_TRUE(game::MiniMortar::FireLock());
        Step(kFrame);
        if (levelEnds)
            game::Game::ClearInstances();
        else if (end == End::SwitchedOff)
            mortar.Owner().SetActive(false);
        else
            engine::Destroy(mortar.Owner());
        Step(kFrame);
        EXPECT_FALSE(game::MiniMortar::FireLock());
        if (levelEnds) {
            EXPECT_TRUE(game::MiniMortar::Projectiles().empty());
            return;
        }
        // Another mortar fires at once.
        game::AgentHuman& zombie = Standing({0.f, 0.f, 6.f}, Vector3::Back());
        game::MiniMortar& other = Place<game::MiniMortar>("Items/MiniMortar", {4.f, 0.f, 0.f});
        DestroyShells();
        EXPECT_GE(UntilShot(other, 4.f), 0.f);
        engine::DestroyImmediate(other.Owner());
        engine::DestroyImmediate(zombie.Owner());
        if (end == End::SwitchedOff) engine::DestroyImmediate(mortar.Owner());
        StepFrames(2, kFrame);
        zone->CleanAllEnemies();
    }
}

// ----- Placed through the player's gadget buttons -----

class PlacedGadgetsScenarioTest : public MineMortarTest {
protected:
    PlacedGadgetsScenarioTest() {
        AddTimeManager();
        // The player as a mission spawns it, with its gadgets; the blasts near it do not end the run.
        RespawnWithGadgets({game::E_ItemID::Mine, game::E_ItemID::MiniMortar}, 3,
                           [](game::AgentHuman& spawned) { spawned.BlackBoard.Invulnerable = true; });
    }
};

TEST_F(PlacedGadgetsScenarioTest, APlacedMineGoesOffUnderTheFirstZombieAndAMortarFiresItsShellsAndGoes) {
    ASSERT_NE(gadgets, nullptr);
    ASSERT_EQ(gadgets->Gadgets().size(), 2u) << log.Text();

    // The mine, placed on the ground ahead; of two zombies beyond it the nearer sets it off.
    ASSERT_TRUE(UseGadgetAt(game::E_ItemID::Mine, {0.f, 0.f, 1.5f})) << log.Text();
    SceneObject* placed = SceneObject::Find("Mine(Clone)");
    ASSERT_NE(placed, nullptr);
    game::Mine& mine = *placed->GetComponent<game::Mine>();
    const Vector3 at = mine.GetTransform().Position();
    EXPECT_NEAR(at.y, 0.f, 0.01f) << "on the floor";
    game::AgentHuman& first = Standing(at - kSite + Vector3(0.f, 0.f, 2.5f), Vector3::Back());
    game::AgentHuman& second = Standing(at - kSite + Vector3(3.f, 0.f, 7.f), Vector3::Back());
    float ring = -1.f;
    ASSERT_GE(StepUntil(6.f,
                        [&] {
                            if (mine.CountingDown() && ring < 0.f) ring = mine.RingRadius();
                            return mine.Exploded();
                        }),
              0.f);
    EXPECT_NEAR(ring, 2.5f, 0.15f) << "the ring had just reached the first";
    StepFrames(3, kFrame);
    EXPECT_FALSE(first.IsAlive());
    EXPECT_TRUE(second.IsAlive()) << "out of the blast's reach";
    EXPECT_TRUE(player->IsAlive());

    // The mortar, placed ahead: three zombies around it, one shell each, then it folds and goes.
    StepFrames(static_cast<int>(1.5f / kFrame), kFrame);
    ASSERT_TRUE(UseGadgetAt(game::E_ItemID::MiniMortar, {-2.f, 0.f, 1.5f})) << log.Text();
    SceneObject* mortarObject = SceneObject::Find("MiniMortar(Clone)");
    ASSERT_NE(mortarObject, nullptr);
    const Ref<SceneObject> mortar = mortarObject;
    const Vector3 base = mortarObject->GetTransform().Position();
    std::vector<game::AgentHuman*> targets{&second};
    targets.push_back(&Standing(base - kSite + Vector3(-6.f, 0.f, 2.f), Vector3::Right()));
    targets.push_back(&Standing(base - kSite + Vector3(-1.f, 0.f, -6.f), Vector3::Forward()));
    ASSERT_GE(StepUntil(25.f, [&] { return mortar.Get() == nullptr; }), 0.f) << log.Text();
    StepFrames(static_cast<int>(2.f / kFrame), kFrame);
    for (game::AgentHuman* zombie : targets) EXPECT_FALSE(zombie->IsAlive());
    EXPECT_FALSE(game::MiniMortar::FireLock());
    EXPECT_TRUE(player->IsAlive());
}

}  // namespace

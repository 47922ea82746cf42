// Hit particles: the combat effect pools chosen by the layer struck, their growth and recycling,
// the pooled effect handle (and its cut-off when its particles never end), and the helpers over
// particle lists.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/effects/CombatEffectsManager.h"
#include "game/effects/Effect.h"
#include "game/effects/EffectUtils.h"
#include "game/foundation/Log.h"
#include "game/foundation/ResourceCache.h"
#include "support/EngineFixture.h"

namespace {

using engine::ParticleSystem;
using engine::SceneObject;
using game::CombatEffect;
using game::CombatEffectsManager;

// A template whose one particle system bursts 4 particles living 0.3 s (for ever, when looping).
std::shared_ptr<engine::Prefab> Sparks(const std::string& name, bool loop = false) {
    // The name is spliced in unescaped, so it must hold no quotes or backslashes. With no steady
    // emission and one burst, a playing instance has exactly 4 particles. The equal minimum and
    // maximum lifetime makes them die after 0.3 s, about 18 frames at 60 a second, so the 30
    // frames the tests wait are enough.
    const std::string text = R"({"name": ")" + name +
                             R"(", "components": [{"type": "ParticleSystem", "fields": {
        "m_Duration": 0.2, "m_Loop": )" +
                             (loop ? "true" : "false") + R"(, "m_StartLifetime": {"min": 0.3, "max": 0.3},
        "m_EmissionRate": 0, "m_Bursts": [{"time": 0, "count": 4}], "m_PlayOnAwake": false}}]})";
    return engine::Prefab::FromText(text, name);
}

class HitEffectsTest : public test::EngineTest {
protected:
    // Each test that wakes a manager sets the static instance; clearing it here keeps one test's
    // manager from being seen by the next.
    ~HitEffectsTest() override { CombatEffectsManager::ClearInstance(); }

    // A manager whose pools each have their own template, named after the pool.
    CombatEffectsManager& MakeManager() {
        SceneObject& object = SceneObject::Create("CombatEffects");
        // Adding the component to an active object would wake it at once, with its templates still
        // empty and nothing to fill the pools from.
        object.SetActive(false);
        auto& manager = object.AddComponent<CombatEffectsManager>();
        // PlasmaGunHit and MongoGunHit get no template, which lets a test see what a pool without
        // one does.
        manager.PlayerHit.Template = Sparks("PlayerHit");
        manager.HumanHit.Template = Sparks("HumanHit");
        manager.DefaultHit.Template = Sparks("DefaultHit");
        manager.MetalHit.Template = Sparks("MetalHit");
        manager.WaterHit.Template = Sparks("WaterHit");
        object.SetActive(true);  // wakes: the pools fill
        return manager;
    }
    static SceneObject& Target(int layer) {
        SceneObject& target = SceneObject::Create("Target");
        target.SetLayer(layer);
        return target;
    }
    // The pool now playing an instance, or "".
    static std::string Playing(const CombatEffectsManager& m) {
        // PlasmaGunHit and MongoGunHit are not looked at, so an instance playing there would read
        // as "".
        const std::pair<const CombatEffect*, const char*> pools[] = {{&m.PlayerHit, "PlayerHit"},
                                                                     {&m.HumanHit, "HumanHit"},
                                                                     {&m.DefaultHit, "DefaultHit"},
                                                                     {&m.MetalHit, "MetalHit"},
                                                                     {&m.WaterHit, "WaterHit"}};
        // The first busy pool in list order wins, so the answer is clear only while at most one
        // pool is playing.
        for (const auto& [pool, name] : pools)
            if (!pool->InUse.empty()) return name;
        return "";
    }
};

TEST_F(HitEffectsTest, ThePoolFollowsTheLayerStruck) {
    CombatEffectsManager& manager = MakeManager();
    EXPECT_EQ(manager.PlayerHit.Size(), 5);
    EXPECT_EQ(manager.HumanHit.Size(), 10);
    EXPECT_EQ(manager.PlasmaGunHit.Size(), 0) << "no template, no instances";

    // Layers 27, 29 and 31 have pools of their own. The layers between them, 28 and 30, and the
    // low ones fall back to DefaultHit.
    const struct {
        int layer;
        const char* pool;
    } cases[] = {{0, "DefaultHit"}, {27, "WaterHit"},   {28, "DefaultHit"}, {29, "MetalHit"},
                 {31, "HumanHit"},  {30, "DefaultHit"}, {5, "DefaultHit"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layer);
        manager.PlayHitEffect(&Target(c.layer), {1, 2, 3}, {0, 0, 1});
        EXPECT_EQ(Playing(manager), c.pool);
        StepFrames(30);  // the particles die out and the instance goes back
        // The pools must be empty before the next case. A DefaultHit instance left over from layer
        // 28 would hide the MetalHit expected for layer 29, since DefaultHit comes earlier in the
        // list.
        EXPECT_EQ(Playing(manager), "");
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(HitEffectsTest, AnUnseenRendererPlaysNothingAndTheLayerCanBeGiven) {
    CombatEffectsManager& manager = MakeManager();
    // Layer 29 played MetalHit in the test above for a target without a renderer, so silence here
    // comes from the unseen renderer and not from the layer.
    SceneObject& unseen = Target(29);
    unseen.AddComponent<engine::MeshRenderer>();  // no camera has drawn it
    manager.PlayHitEffect(&unseen, {}, {0, 0, 1});
    EXPECT_EQ(Playing(manager), "");

    // The target's own layer is 0, which would give DefaultHit; the layer passed in, 27, takes
    // precedence.
    manager.PlayHitEffect(&Target(0), 27, {}, {0, 0, 1}, game::E_ProjectileType::Pistol);
    EXPECT_EQ(Playing(manager), "WaterHit");
    manager.PlayHitEffect(nullptr, {}, {0, 0, 1});  // no parent, no layer: nothing, no fault
    // No frame has run since the water hit, so its instance is still out, and a count of 1 shows
    // that the null call added none.
    EXPECT_EQ(manager.WaterHit.InUse.size(), 1u);
}

TEST_F(HitEffectsTest, AnExhaustedPoolGrowsByTwoAndTakesEveryInstanceBack) {
    CombatEffectsManager& manager = MakeManager();
    CombatEffect& pool = manager.DefaultHit;
    SceneObject& wall = Target(0);
    // All eleven hits fall within one frame, so no instance can come back in between. Growing by
    // two, the pool stands at 12 once the eleventh is served, which leaves one spare in Cache.
    for (int i = 0; i < 11; ++i) manager.PlayHitEffect(&wall, {static_cast<float>(i), 0, 0}, {1, 0, 0});
    EXPECT_EQ(pool.Size(), 12);
    EXPECT_EQ(pool.InUse.size(), 11u);
    EXPECT_EQ(pool.Cache.Count(), 1u);
    // The newest instance is at the back, so this is the hit with i = 10, placed at x = 10. The
    // pointer stays usable after the particles end, because a returned instance is switched off
    // and kept, not destroyed.
    SceneObject* last = pool.InUse.back().Object.Get();
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->ActiveInHierarchy());
    EXPECT_EQ(last->GetTransform().Position(), engine::Vector3(10, 0, 0));
    Step();  // the burst leaves in the first frame
    EXPECT_EQ(last->GetComponent<ParticleSystem>()->ParticleCount(), 4);

    StepFrames(30);
    EXPECT_TRUE(pool.InUse.empty());
    EXPECT_EQ(pool.Cache.Count(), 12u);
    EXPECT_FALSE(last->ActiveInHierarchy());

    // Recovered: the next burst of twelve needs no new instance.
    for (int i = 0; i < 12; ++i) manager.PlayHitEffect(&wall, {}, {1, 0, 0});
    // The size is still 12 with nothing left in Cache, so all twelve returned instances were used
    // again.
    EXPECT_EQ(pool.Size(), 12);
    EXPECT_EQ(pool.Cache.Count(), 0u);

    // Taken by Get, an instance is the caller's until it is handed back.
    game::CacheData taken = manager.HumanHit.Get();
    ASSERT_NE(taken.Object.Get(), nullptr);
    // Get hands out an instance that is still switched off; turning it on and placing it is up to
    // the caller.
    EXPECT_FALSE(taken.Object->ActiveInHierarchy());
    EXPECT_EQ(manager.HumanHit.Cache.Count(), 9u);
    manager.HumanHit.Return(taken);
    // The count is read after a frame has run, so the check does not depend on whether Return acts
    // at once.
    StepFrames(1);
    EXPECT_EQ(manager.HumanHit.Cache.Count(), 10u);
}

TEST_F(HitEffectsTest, ASecondManagerIsReportedTakesOverAndGoesWithItsObject) {
    CombatEffectsManager& first = MakeManager();
    EXPECT_EQ(CombatEffectsManager::Instance(), &first);
    CombatEffectsManager& second = MakeManager();
    EXPECT_TRUE(log.Contains("CombatEffects is singleton, somebody is creating another instance !!"))
        << log.Text();
    EXPECT_EQ(CombatEffectsManager::Instance(), &second);
    // The first manager still exists at this point, yet the instance becomes null: the role does
    // not fall back to an earlier manager.
    engine::DestroyImmediate(second.Owner());
    EXPECT_EQ(CombatEffectsManager::Instance(), nullptr);
}

TEST_F(HitEffectsTest, AnEffectEndsWithItsParticlesAndGoesBackToItsPool) {
    auto cache = std::make_shared<game::ResourceCache>(Sparks("Impact"), 1, 1);
    SceneObject* instance = cache->Get();
    ASSERT_NE(instance, nullptr);
    // The template does not play on awake, so activating the instance starts no particles by
    // itself.
    instance->SetActive(true);
    game::Effect effect(instance, cache);
    EXPECT_TRUE(effect.IsActive());
    Step();
    EXPECT_EQ(instance->GetComponent<ParticleSystem>()->ParticleCount(), 4);
    StepFrames(30);
    // Being done does not return the instance. IsActive only reports it, and the owner has to call
    // ShutDown to hand it back.
    EXPECT_FALSE(effect.IsActive());
    effect.ShutDown();
    // A second call must not put the same instance into the cache twice; the free count of 1 below
    // would show it.
    effect.ShutDown();  // once only
    EXPECT_FALSE(instance->ActiveInHierarchy());
    EXPECT_EQ(cache->GetFreeNum(), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << log.Text();

    // An effect without an instance counts as done from the start, and shutting it down is
    // allowed.
    game::Effect none(nullptr, cache);
    EXPECT_FALSE(none.IsActive());
    none.ShutDown();
}

// Particles that loop never end by themselves: after 10 s the effect warns once and counts as done,
// so its owner returns it instead of the pool growing at every impact.
TEST_F(HitEffectsTest, ALoopingEffectIsCutOffAfterTenSecondsWithOneWarning) {
    // The warning counted below belongs to this log group. The switch is static, so it is turned
    // off again at the end to leave other tests as they were.
    game::Log::SetGroupEnabled(game::E_LogGroup::Quill, true);
    auto cache = std::make_shared<game::ResourceCache>(Sparks("Fire", true), 1, 1);
    SceneObject* instance = cache->Get();
    instance->SetActive(true);
    game::Effect effect(instance, cache);
    StepFrames(590);  // 9.83 s
    EXPECT_TRUE(effect.IsActive());
    // 610 frames in all, 10.17 s, just past the limit. IsActive is then asked twice, since a
    // warning given at each call would make the count 2.
    StepFrames(20);
    EXPECT_FALSE(effect.IsActive());
    EXPECT_FALSE(effect.IsActive());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Effect::IsActive() ... effect is taking too long!"), 1)
        << log.Text();
    effect.ShutDown();
    EXPECT_EQ(cache->GetFreeNum(), 1);
    // A looping system still has live particles when it is cut off, so ShutDown must clear them or
    // they would appear at the next hit.
    EXPECT_EQ(instance->GetComponent<ParticleSystem>()->ParticleCount(), 0) << "the next use starts clean";
    game::Log::SetGroupEnabled(game::E_LogGroup::Quill, false);
}

TEST_F(HitEffectsTest, ParticleListHelpers) {
    using List = std::vector<engine::Ref<ParticleSystem>>;
    // The two helpers answer an empty list differently: nothing was started, so false, but nothing
    // is left running, so true. A list holding just a null entry gives the same answers.
    EXPECT_FALSE(game::EffectUtils::ActivateParticles(List{}));
    EXPECT_TRUE(game::EffectUtils::AreParticlesFinished(List{}));
    EXPECT_FALSE(game::EffectUtils::ActivateParticles(List{nullptr}));
    EXPECT_TRUE(game::EffectUtils::AreParticlesFinished(List{nullptr}));

    SceneObject& object = engine::Instantiate(*Sparks("Sparks"));
    // The null stands before the live system, so a helper that stopped at the first empty entry
    // would fail here.
    const List list{nullptr, object.GetComponent<ParticleSystem>()};
    EXPECT_TRUE(game::EffectUtils::ActivateParticles(list));
    // No frame has run yet and the burst has not left, but a system that has just been started
    // must not count as finished.
    EXPECT_FALSE(game::EffectUtils::AreParticlesFinished(list));
    StepFrames(30);
    EXPECT_TRUE(game::EffectUtils::AreParticlesFinished(list));

    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    // As with the particles, the null entry comes first and has to be skipped, not end the loop.
    const std::vector<engine::Ref<engine::MeshRenderer>> renderers{nullptr, &renderer};
    game::EffectUtils::HideRenderers(renderers);
    EXPECT_FALSE(renderer.Enabled());
    game::EffectUtils::ShowRenderers(renderers);
    EXPECT_TRUE(renderer.Enabled());
}

}  // namespace

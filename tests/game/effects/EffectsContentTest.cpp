// The shipped effect content: the surface materials and the combat effect pools load from data with
// every sound, particle template and physics material they name, and every template's particles end
// by themselves.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/render/ParticleSystem.h"
#include "game/effects/CombatEffectsManager.h"
#include "game/effects/SemanticMaterialManager.h"
#include "game/foundation/ResourceCache.h"
#include "support/EngineFixture.h"

namespace {

using engine::Resources;
using engine::SceneObject;
using game::E_SemanticMaterialID;

// The order matters: position i is also the E_SemanticMaterialID value and the index into
// m_Materials. The same strings name the physics materials, the impact sounds and the impact
// templates, so a renamed surface has to be renamed in all of those places.
const char* const kSurfaces[] = {"Default", "Body",  "Ceramic", "Concrete", "Fabric",
                                 "Glass",   "Metal", "Paper",   "Water",    "Wood"};
// File names under Effects/Hits. They take part in the template test at the end, where they are
// joined with the surfaces' impact templates.
const char* const kHits[] = {"PlayerHit", "HumanHit",     "DefaultHit", "MetalHit",
                             "WaterHit",  "PlasmaGunHit", "MongoGunHit"};

class EffectsContentTest : public test::EngineTest {
protected:
    EffectsContentTest() {
        // The data root must be in place before the first load.
        engine::DataPath::SetRoot(KORVANTH_DATA_DIR);
        Resources::Clear();
    }
    ~EffectsContentTest() override {
        // The instance is static and would outlive the test. This body runs before the base
        // fixture's destructor, so the manager is let go while the engine fixture still stands.
        game::CombatEffectsManager::ClearInstance();
        Resources::Clear();
    }
    // Instantiating the prefab is what wakes its managers, which is why the tests can fetch them
    // through Instance() right after this returns.
    SceneObject& Load(const std::string& path) {
        auto prefab = Resources::Load<engine::Prefab>(path);
        EXPECT_NE(prefab, nullptr) << log.Text();
        return engine::Instantiate(*prefab);
    }
};

TEST_F(EffectsContentTest, SurfaceMaterialsNameEverySurfaceWithItsSoundsParticlesAndPhysicsMaterial) {
    Load("Effects/SurfaceMaterials");
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
    game::SemanticMaterialManager* manager = game::SemanticMaterialManager::Instance();
    ASSERT_NE(manager, nullptr);
    // Fatal on a mismatch, because the loop below indexes m_Materials with positions from
    // kSurfaces.
    ASSERT_EQ(manager->m_Materials.size(), std::size(kSurfaces));
    for (size_t i = 0; i < std::size(kSurfaces); ++i) {
        SCOPED_TRACE(kSurfaces[i]);
        game::SemanticMaterial& material = manager->m_Materials[i];
        EXPECT_EQ(material.ID(), static_cast<E_SemanticMaterialID>(i));
        // The default surface has no physics material. For the others the lookup must lead back to
        // the very entry in the list, so addresses are compared and a copy would fail.
        if (i == 0) {
            EXPECT_EQ(material.m_PhyMaterial, nullptr);
        } else {
            ASSERT_NE(material.m_PhyMaterial, nullptr);
            EXPECT_EQ(material.m_PhyMaterial->Name(), kSurfaces[i]);
            EXPECT_EQ(manager->GetMaterial(material.m_PhyMaterial), &material);
        }
        ASSERT_EQ(material.m_ProjectileImpact.m_Sfx.size(), 2u);
        for (const auto& clip : material.m_ProjectileImpact.m_Sfx) EXPECT_NE(clip, nullptr);
        // For i = 6 this is "Sounds/Impacts/Metal1". The size check above is fatal because element
        // 0 is read here.
        EXPECT_EQ(material.m_ProjectileImpact.m_Sfx[0]->Path(),
                  std::string("Sounds/Impacts/") + kSurfaces[i] + "1");
        EXPECT_EQ(material.m_GrenadeImpacts.size(), 2u);
        EXPECT_NE(material.m_GadgetsSticking, nullptr);
        ASSERT_NE(material.m_ProjectileImpact.m_GfxCache, nullptr);
        // Nothing has struck yet, so the whole stock of instances is still free.
        EXPECT_EQ(material.m_ProjectileImpact.m_GfxCache->GetFreeNum(), 8);
    }

    // A bullet on a metal crate: sparks and a metal clang.
    SceneObject& crate = SceneObject::Create("Crate");
    auto& box = crate.AddComponent<engine::BoxCollider>();
    // The physics material is the one thing that marks this crate as metal.
    box.SetSharedMaterial(Resources::Load<engine::PhysicsMaterial>("PhysicMaterials/Metal"));
    // No frame has run since the collider was added, so its pose is brought to the physics by hand
    // before the ray is cast.
    engine::Physics::SyncTransforms();
    game::HitInfo hit;
    // The ray runs from z = -3 to z = 2, through the crate at the origin. The hit it fills in is
    // used below, so a miss ends the test.
    ASSERT_TRUE(engine::Physics::Raycast({0, 0, -3}, {0, 0, 1}, hit.data, 5.f));
    manager->SpawnProjectileImpactEffect(game::E_ProjectileType::AR, hit);
    ASSERT_EQ(manager->Effects().size(), 1u);
    EXPECT_EQ(manager->Effects()[0].Object()->GetTransform().Position(), hit.data.point);
    EXPECT_EQ(manager->Audio()->OneShotCount(), 1);
    StepFrames(120);  // 2 s
    EXPECT_TRUE(manager->Effects().empty()) << "the sparks end by themselves";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << log.Text();
}

TEST_F(EffectsContentTest, CombatEffectPoolsFillFromTheirTemplates) {
    Load("Effects/CombatEffects");
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
    game::CombatEffectsManager* manager = game::CombatEffectsManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->PlayerHit.Size(), 5);
    EXPECT_EQ(manager->MetalHit.Size(), 10);
    EXPECT_EQ(manager->MongoGunHit.Size(), 5);
    SceneObject& target = SceneObject::Create("Target");
    // The layer alone picks the pool here: the target has neither a collider nor a renderer.
    target.SetLayer(game::CombatEffectsManager::kMetalLayer);
    manager->PlayHitEffect(&target, {}, {0, 1, 0});
    EXPECT_EQ(manager->MetalHit.InUse.size(), 1u);
    StepFrames(120);
    EXPECT_TRUE(manager->MetalHit.InUse.empty());
}

// Every template is a burst that ends by itself well inside the effects' 10 s limit.
TEST_F(EffectsContentTest, EveryParticleTemplateEndsWithinTwoSeconds) {
    std::vector<std::string> paths;
    for (const char* s : kSurfaces) paths.push_back(std::string("Effects/Impacts/") + s);
    for (const char* h : kHits) paths.push_back(std::string("Effects/Hits/") + h);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        SceneObject& effect = Load(path);
        auto systems = effect.GetComponentsInChildren<engine::ParticleSystem>(true);
        // With an empty list both loops below would pass without checking anything.
        ASSERT_FALSE(systems.empty());
        for (engine::ParticleSystem* s : systems) {
            EXPECT_FALSE(s->Loop());
            EXPECT_NE(s->GetSharedMaterial(), nullptr);
            s->Play(false);
        }
        StepFrames(120);
        for (engine::ParticleSystem* s : systems) EXPECT_FALSE(s->IsAlive(false));
        // Removed before the next template loads, so that effects do not pile up over the 17
        // templates and their 120 frames each.
        engine::DestroyImmediate(effect);
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace

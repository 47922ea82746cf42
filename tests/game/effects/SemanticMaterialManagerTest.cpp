// Surface materials: finding the surface of a contact (atlas cell on mesh colliders, else physics
// material by identity, none included), the impact pools shared per template, the sounds played
// through the one audio source, and the instance that goes with its object.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/effects/SemanticMaterialManager.h"
#include "game/foundation/Log.h"
#include "game/foundation/ResourceCache.h"
#include "support/EngineFixture.h"

namespace {

using engine::PhysicsMaterial;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using game::E_SemanticMaterialID;
using game::SemanticMaterial;
using game::SemanticMaterialManager;
using ID = E_SemanticMaterialID;

// Builds a template with one particle system that emits a single burst of four particles at time
// 0, each living 0.3 s. Without looping the effect is over after about 0.3 s; with looping the
// burst repeats every 0.2 s and the effect never ends by itself. Play on awake is off, so creating
// an instance does not start it.
std::shared_ptr<engine::Prefab> Sparks(const std::string& name, bool loop = false) {
    const std::string text = R"({"name": ")" + name +
                             R"(", "components": [{"type": "ParticleSystem", "fields": {
        "m_Duration": 0.2, "m_Loop": )" +
                             (loop ? "true" : "false") + R"(, "m_StartLifetime": {"min": 0.3, "max": 0.3},
        "m_EmissionRate": 0, "m_Bursts": [{"time": 0, "count": 4}], "m_PlayOnAwake": false}}]})";
    return engine::Prefab::FromText(text, name);
}

// The physics materials and templates are members, so each test gets new objects. The manager
// compares them by identity, which means a test must hand over these very pointers to get a match.
class SemanticMaterialManagerTest : public test::EngineTest {
protected:
    std::shared_ptr<PhysicsMaterial> metal = PhysicsMaterial::Create("Metal");
    std::shared_ptr<PhysicsMaterial> wood = PhysicsMaterial::Create("Wood");
    std::shared_ptr<engine::Prefab> dust = Sparks("Dust");
    std::shared_ptr<engine::Prefab> splash = Sparks("Splash");

    // One sound per material and use, named "<Kind>Hit", "<Kind>Throw", "<Kind>Stick".
    static std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
        return engine::AudioClip::Create(name, 100, 1, 22050);
    }

    // Every kind; Metal and Wood have physics materials; Concrete and Wood share the dust
    // particles (expected 8 and 12), Water splashes.
    SemanticMaterialManager& MakeManager(const char* name = "Surfaces", bool loopingSplash = false) {
        // The object stays inactive while the component is added and filled, because the manager
        // reads m_Materials when it awakes. On an active object it would awake with an empty list
        // and report that its materials are missing.
        SceneObject& object = SceneObject::Create(name);
        object.SetActive(false);
        auto& manager = object.AddComponent<SemanticMaterialManager>();
        // The names must stand in the order of E_SemanticMaterialID, since the loop uses one index
        // for both, and there must be at least kSemanticMaterialCount of them.
        const char* kinds[] = {"Default", "Body",  "Ceramic", "Concrete", "Fabric",
                               "Glass",   "Metal", "Paper",   "Water",    "Wood"};
        for (int i = 0; i < game::kSemanticMaterialCount; ++i) {
            SemanticMaterial material(static_cast<ID>(i));
            material.m_ProjectileImpact.m_Sfx = {Clip(std::string(kinds[i]) + "Hit")};
            material.m_GrenadeImpacts = {Clip(std::string(kinds[i]) + "Throw")};
            material.m_GadgetsSticking = Clip(std::string(kinds[i]) + "Stick");
            // Pushed in enum order, so a material's ID is also its position in the list; the
            // assignments below index by ID on that basis.
            manager.m_Materials.push_back(std::move(material));
        }
        manager.m_Materials[static_cast<size_t>(ID::Metal)].m_PhyMaterial = metal;
        manager.m_Materials[static_cast<size_t>(ID::Wood)].m_PhyMaterial = wood;
        manager.m_Materials[static_cast<size_t>(ID::Concrete)].m_ProjectileImpact.m_Gfx = dust;
        manager.m_Materials[static_cast<size_t>(ID::Wood)].m_ProjectileImpact.m_Gfx = dust;
        // Concrete keeps the default count of 8 while Wood asks for 12 of the same template, which
        // gives the shared pool two different requests to settle.
        manager.m_Materials[static_cast<size_t>(ID::Wood)].m_ProjectileImpact.m_ExpectedNum = 12;
        manager.m_Materials[static_cast<size_t>(ID::Water)].m_ProjectileImpact.m_Gfx =
            loopingSplash ? Sparks("Fountain", true) : splash;
        // Activation awakens the manager: it registers the instance if none exists, then sets up
        // its audio source and pools. Changes to the materials belong above this line.
        object.SetActive(true);
        return manager;
    }

    // A 1 x 1 m wall in the plane z = 0 facing -z, its texture coordinates equal to its x and y.
    static engine::MeshCollider& AtlasWall(std::shared_ptr<PhysicsMaterial> material) {
        SceneObject& object = SceneObject::Create("AtlasWall");
        auto& mesh = object.AddComponent<engine::MeshCollider>();
        // The winding 0, 1, 2 and 2, 1, 3 turns both triangles towards -z, the side the test rays
        // come from. With texture coordinates equal to positions, a hit at (0.9, 0.6, 0) also
        // reads the atlas at (0.9, 0.6).
        mesh.SetMesh({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}}, {0, 1, 2, 2, 1, 3},
                     {{0, 0}, {0, 1}, {1, 0}, {1, 1}});
        // The physics material is what the lookup falls back on where the atlas has no cell.
        mesh.SetSharedMaterial(std::move(material));
        return mesh;
    }

    // The contact of a ray shot at the wall's point (u, v) from 1 m in front.
    static game::HitInfo ShootAt(float u, float v) {
        // The wall may have been created just before, so the physics scene is brought up to date
        // before the ray is cast.
        engine::Physics::SyncTransforms();
        game::HitInfo hit;
        // The ray starts at z = -1 and meets the wall after 1 m, well within its 2 m reach. A miss
        // fails the test, but the empty hit is still returned.
        EXPECT_TRUE(engine::Physics::Raycast({u, v, -1}, {0, 0, 1}, hit.data, 2.f));
        return hit;
    }

    // Turns a lookup result into a word, so a failed comparison prints the kind rather than a
    // pointer. The list repeats the enum order used in MakeManager.
    static std::string Kind(const SemanticMaterial* m) {
        if (m == nullptr) return "none";
        const char* kinds[] = {"Default", "Body",  "Ceramic", "Concrete", "Fabric",
                               "Glass",   "Metal", "Paper",   "Water",    "Wood"};
        return kinds[static_cast<int>(m->ID())];
    }
};

// The cases fit a four by four atlas whose upper two rows are filled. For (0.6, 0.9) the column is
// 0.6 * 4 = 2.4, so 2, and the row is 0.9 * 4 = 3.6, so 3, which is Wood. The edge value 1 still
// belongs to the last cell, while -0.01 and 1.01 are outside and are not clamped. The lower half
// gives no material.
TEST_F(SemanticMaterialManagerTest, AtlasCellsOfTextureCoordinates) {
    SemanticMaterialManager& manager = MakeManager();
    const struct {
        Vector2 uv;
        const char* kind;
    } cases[] = {
        {{0.1f, 0.9f}, "Concrete"}, {{0.3f, 0.9f}, "Ceramic"}, {{0.6f, 0.9f}, "Wood"},
        {{1.f, 1.f}, "Fabric"},     {{0.1f, 0.6f}, "Glass"},   {{0.3f, 0.6f}, "Metal"},
        {{0.6f, 0.6f}, "Paper"},    {{0.9f, 0.6f}, "Water"},   {{0.f, 0.f}, "none"},
        {{0.5f, 0.2f}, "none"},     {{-0.01f, 0.9f}, "none"},  {{0.5f, 1.01f}, "none"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Kind(manager.GetMaterial(c.uv)), c.kind) << c.uv.x << ", " << c.uv.y;
}

TEST_F(SemanticMaterialManagerTest, PhysicsMaterialsAreMatchedByIdentityWithNoneAsDefault) {
    SemanticMaterialManager& manager = MakeManager();
    auto lookalike =
        PhysicsMaterial::Create("Metal", metal->Surface());  // same name and numbers, another object
    // Several kinds besides Default also have no physics material, yet a null lookup must give
    // Default. A material that no kind uses gives Default as well.
    const struct {
        std::shared_ptr<PhysicsMaterial> material;
        const char* kind;
    } cases[] = {{metal, "Metal"},
                 {wood, "Wood"},
                 {nullptr, "Default"},
                 {lookalike, "Default"},
                 {PhysicsMaterial::Create("Rubber"), "Default"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Kind(manager.GetMaterial(c.material)), c.kind)
            << (c.material ? c.material->Name() : "none");
        // The same through a contact with a box of that material.
        SceneObject& object = SceneObject::Create("Box");
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetSharedMaterial(c.material);
        game::HitInfo hit;
        // Only the collider is filled in. A box has no atlas to read, so the lookup goes straight
        // to its physics material.
        hit.data.collider = &box;
        EXPECT_EQ(Kind(manager.GetMaterial(hit)), c.kind);
        engine::DestroyImmediate(object);
    }
    EXPECT_EQ(Kind(manager.GetMaterial(game::HitInfo{})), "Default") << "a contact whose collider is gone";
    EXPECT_EQ(Kind(manager.GetMaterial(ID::Wood)), "Wood");
    // There are ten kinds, so 12 lies past the end of the list and must give null instead of
    // reading beyond it.
    EXPECT_EQ(manager.GetMaterial(static_cast<ID>(12)), nullptr);
}

TEST_F(SemanticMaterialManagerTest, BulletsOnAMeshTakeTheCellElseThePhysicsMaterial) {
    SemanticMaterialManager& manager = MakeManager();
    AtlasWall(metal);
    engine::AudioSource* audio = manager.Audio();
    ASSERT_NE(audio, nullptr);
    // The first two points lie in filled atlas cells, which win over the wall's metal. The third
    // lies in the empty lower half, so the metal decides.
    const struct {
        Vector2 at;
        const char* sound;
    } cases[] = {{{0.1f, 0.9f}, "ConcreteHit"}, {{0.9f, 0.6f}, "WaterHit"}, {{0.5f, 0.2f}, "MetalHit"}};
    for (const auto& c : cases) {
        const game::HitInfo hit = ShootAt(c.at.x, c.at.y);
        EXPECT_EQ(Kind(manager.GetMaterial(hit)) + "Hit", c.sound);
        manager.SpawnProjectileImpactEffect(game::E_ProjectileType::Pistol, hit);
        // The one audio object is moved to each contact, so its position is that of the latest
        // sound.
        EXPECT_EQ(manager.AudioObject()->GetTransform().Position(), hit.data.point);
    }
    EXPECT_EQ(audio->OneShotCount(), 3);
    // Concrete's dust and Water's splash play; metal has no particles.
    ASSERT_EQ(manager.Effects().size(), 2u);
    // Effects are listed in the order they were spawned, so the first is Concrete's dust at the
    // first point.
    EXPECT_EQ(manager.Effects()[0].Object()->GetTransform().Position(), Vector3(0.1f, 0.9f, 0.f));
    // Thirty frames are 0.5 s, longer than the 0.3 s the particles live, so both effects have
    // ended and left the list.
    StepFrames(30);
    EXPECT_TRUE(manager.Effects().empty());
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

// Impact particles that loop are cut off after 10 s and go back to their pool, so a level full of
// them does not make the pool grow at every impact.
TEST_F(SemanticMaterialManagerTest, LoopingImpactParticlesAreShutDownAndReturned) {
    // Log groups are static state, so this one is switched on for the warnings counted below and
    // off again at the end.
    game::Log::SetGroupEnabled(game::E_LogGroup::Quill, true);
    SemanticMaterialManager& manager = MakeManager("Surfaces", true);
    AtlasWall(nullptr);
    const auto& pool = manager.GetMaterial(ID::Water)->m_ProjectileImpact.m_GfxCache;
    ASSERT_NE(pool, nullptr);
    const game::HitInfo water = ShootAt(0.9f, 0.6f);
    // Eight impacts match the default expected count, so they use up the pool exactly and none is
    // left free.
    for (int i = 0; i < 8; ++i) manager.SpawnProjectileImpactEffect(game::E_ProjectileType::AR, water);
    EXPECT_EQ(pool->GetFreeNum(), 0);
    StepFrames(610);  // 10.17 s
    EXPECT_TRUE(manager.Effects().empty());
    EXPECT_EQ(pool->GetFreeNum(), 8);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Effect::IsActive() ... effect is taking too long!"), 8);
    // The second round must run on the returned instances. Eight used and none free means the pool
    // still holds eight in total.
    for (int i = 0; i < 8; ++i) manager.SpawnProjectileImpactEffect(game::E_ProjectileType::AR, water);
    EXPECT_EQ(pool->GetUsedNum(), 8) << "no new instances";
    EXPECT_EQ(pool->GetFreeNum(), 0);
    game::Log::SetGroupEnabled(game::E_LogGroup::Quill, false);
}

TEST_F(SemanticMaterialManagerTest, MaterialsSharingATemplateShareOnePoolOfTheLargestCount) {
    SemanticMaterialManager& manager = MakeManager();
    // Three kinds have particles, but Concrete and Wood name the same template, so there are two
    // pools.
    ASSERT_EQ(manager.ImpactCaches().size(), 2u);
    const auto& concrete = manager.GetMaterial(ID::Concrete)->m_ProjectileImpact.m_GfxCache;
    EXPECT_EQ(concrete, manager.GetMaterial(ID::Wood)->m_ProjectileImpact.m_GfxCache);
    ASSERT_NE(concrete, nullptr);
    // The pool takes the larger of the two requests, max(8, 12) = 12, not their sum of 20.
    EXPECT_EQ(concrete->GetFreeNum(), 12);
    EXPECT_EQ(manager.GetMaterial(ID::Water)->m_ProjectileImpact.m_GfxCache->GetFreeNum(), 8);
    EXPECT_EQ(manager.GetMaterial(ID::Metal)->m_ProjectileImpact.m_GfxCache, nullptr);
}

TEST_F(SemanticMaterialManagerTest, ThrownObjectsSoundFromOneMetrePerSecond) {
    SemanticMaterialManager& manager = MakeManager();
    SceneObject& object = SceneObject::Create("Floor");
    auto& floor = object.AddComponent<engine::BoxCollider>();
    floor.SetSharedMaterial(wood);
    engine::Collision collision;
    collision.collider = &floor;
    engine::ContactPoint contact;
    contact.point = {1, 0, 2};
    contact.normal = {0, 1, 0};
    // The list keeps its own copy of the contact, so reusing the variable for the wall further
    // down leaves this collision unchanged.
    collision.contacts.push_back(contact);
    // The speeds lie on either side of the 1 m/s threshold: 0.9 stays silent and 1.1 plays, which
    // makes one sound in all.
    for (const float speed : {0.9f, 1.1f}) {
        collision.relativeVelocity = {0, -speed, 0};
        manager.SpawnImpactEffect(collision);
    }
    EXPECT_EQ(manager.Audio()->OneShotCount(), 1);
    EXPECT_EQ(manager.AudioObject()->GetTransform().Position(), Vector3(1, 0, 2));

    // A mesh collider is probed from the contact along the reversed normal for its cell.
    engine::MeshCollider& wall = AtlasWall(metal);
    engine::Physics::SyncTransforms();
    engine::Collision onWall;
    onWall.collider = &wall;
    contact.point = {0.9f, 0.6f, 0.f};
    // The normal points out of the wall towards -z, so the reversed probe runs along +z into it. A
    // normal of the other sign would send the probe away from the surface.
    contact.normal = {0, 0, -1};
    onWall.contacts.push_back(contact);
    EXPECT_EQ(Kind(manager.GetMaterial(onWall)), "Water");
    // Only the point moves, into an empty part of the atlas, so the same collision now falls back
    // to the wall's metal.
    onWall.contacts.front().point = {0.5f, 0.2f, 0.f};
    EXPECT_EQ(Kind(manager.GetMaterial(onWall)), "Metal");
}

TEST_F(SemanticMaterialManagerTest, PlacementSoundsNeedASurfaceWithinTwentyCentimetres) {
    SemanticMaterialManager& manager = MakeManager();
    SceneObject& object = SceneObject::Create("Floor");
    // The box is 1 m high and centred at y = -0.5, which puts its top at y = 0; the heights used
    // below are therefore distances to the floor.
    object.GetTransform().SetPosition({0, -0.5f, 0});
    auto& floor = object.AddComponent<engine::BoxCollider>();
    floor.SetSize({10, 1, 10});
    floor.SetSharedMaterial(metal);
    engine::Physics::SyncTransforms();

    manager.SpawnPlacementEffect(Vector3(0, 0.25f, 0));  // the floor lies 0.25 m below: out of reach
    EXPECT_EQ(manager.Audio()->OneShotCount(), 0);
    manager.SpawnPlacementEffect(Vector3(2, 0.1f, 0));
    EXPECT_EQ(manager.Audio()->OneShotCount(), 1);
    // The sound is placed at the given position, not at the floor point found beneath it.
    EXPECT_EQ(manager.AudioObject()->GetTransform().Position(), Vector3(2, 0.1f, 0));
}

// The manager's instance goes with its object, so the next level's manager registers.
TEST_F(SemanticMaterialManagerTest, TheInstanceGoesWithItsObject) {
    SemanticMaterialManager& first = MakeManager("First");
    EXPECT_EQ(SemanticMaterialManager::Instance(), &first);
    // Awakened while the first manager is alive, so it is refused: the first stays registered and
    // an error is logged.
    SemanticMaterialManager& second = MakeManager("Second");
    EXPECT_EQ(log.Count(engine::LogLevel::Error,
                        "SemanticMaterialManager::Awake() ... Global instance already/still exists!"),
              1);
    EXPECT_EQ(SemanticMaterialManager::Instance(), &first);
    EXPECT_EQ(second.Audio(), nullptr) << "the refused manager sets nothing up";

    // Immediate destruction clears the instance before the next line, without waiting for the end
    // of a frame.
    engine::DestroyImmediate(first.Owner());
    EXPECT_EQ(SemanticMaterialManager::Instance(), nullptr);
    log.Clear();
    SemanticMaterialManager& next = MakeManager("Next");
    EXPECT_EQ(SemanticMaterialManager::Instance(), &next);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
    engine::DestroyImmediate(next.Owner());
}

TEST_F(SemanticMaterialManagerTest, MissingMaterialsAreReported) {
    SceneObject& object = SceneObject::Create("Empty");
    // The object is active, so the manager awakes inside this call while its material list is
    // still empty.
    auto& manager = object.AddComponent<SemanticMaterialManager>();
    EXPECT_TRUE(log.Contains("SemanticMaterialManager::Awake() ... Materials not initialized!"))
        << log.Text();
    // With an empty list there is not even a Default entry, so callers can get null here, and the
    // spawn below has to cope with that.
    EXPECT_EQ(manager.GetMaterial(game::HitInfo{}), nullptr);
    manager.SpawnProjectileImpactEffect(game::E_ProjectileType::Pistol,
                                        game::HitInfo{});  // nothing, no fault
    engine::DestroyImmediate(object);
    EXPECT_EQ(SemanticMaterialManager::Instance(), nullptr);
}

}  // namespace

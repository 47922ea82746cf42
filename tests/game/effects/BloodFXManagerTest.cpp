// The blood on the player's screen: the instance taken only while empty and dropped when its
// object goes or the scene changes, the overlay's strength and the decals' lives over real time
// (slow motion and pause included), the drop columns and caps, and the decal mesh.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "game/core/Game.h"
#include "game/core/TimeManager.h"
#include "game/effects/BloodFXManager.h"
#include "game/foundation/DeviceInfo.h"
#include "support/EngineFixture.h"

using engine::SceneObject;
using game::BloodFXManager;
using game::DeviceInfo;
using game::TimeManager;

namespace {

// Runs the blood manager frame by frame and reads back its decal list, material values and mesh,
// with no picture drawn. The fixture's MakeManager wakes a manager with its settings in place, a
// test spawns decals on it, Step moves the clock, and the checks compare the lists and buffers
// with numbers worked out by hand. The manager's instance, the device grade and the screen size
// are static state, so the fixture sets the last two before a test and clears all three after it.
constexpr float kFrame = 0.125f;  // seconds; exact in binary, so ages meet durations exactly

class BloodFXManagerTest : public test::EngineTest {
protected:
    // The mesh test counts on the 1280 by 720 aspect, and splashes are refused unless the grade is
    // High.
    BloodFXManagerTest() {
        engine::Screen::SetResolution(1280, 720);
        DeviceInfo::Initialize(DeviceInfo::Performance::High);
    }
    ~BloodFXManagerTest() override {
        // An instance is taken only while the slot is empty, so one left behind would keep the
        // next test's manager from registering.
        BloodFXManager::ClearInstance();
        DeviceInfo::Reset();
        engine::Screen::Reset();
    }

    engine::Camera& MakeMainCamera() {
        SceneObject& object = SceneObject::Create("MainCamera");
        object.SetTag("MainCamera");
        return object.AddComponent<engine::Camera>();
    }
    // Settings are put on the component before it wakes, as a scene file does.
    BloodFXManager& MakeManager(const char* name = "BloodFX", bool withOverlay = false) {
        SceneObject& object = SceneObject::Create(name);
        // While the object is inactive the added component does not wake, which leaves room to
        // fill in its fields; SetActive(true) below then wakes it with the material and overlay
        // prefab already there.
        object.SetActive(false);
        auto& manager = object.AddComponent<BloodFXManager>();
        manager.m_Material = engine::Material::Create("Sprites/Default");
        // With no variation a drop lives exactly 2.5 s and a splash exactly 5 s, which lets the
        // tests name the very frame on which a decal goes.
        manager.m_DropsDurationVariation = 0.f;
        manager.m_DurationVariation = 0.f;
        if (withOverlay) {
            manager.m_BloodOverlayMeshGameObj = engine::Prefab::FromText(
                R"({"name": "BloodOverlay", "components": [{"type": "MeshFilter"}, {"type": "MeshRenderer"}]})",
                "BloodFXManagerTest");
        }
        object.SetActive(true);
        return manager;
    }
};

TEST_F(BloodFXManagerTest, InstanceIsTakenOnlyWhileEmptyAndDroppedWhenItsObjectGoes) {
    BloodFXManager& first = MakeManager("First");
    BloodFXManager& second = MakeManager("Second");
    EXPECT_EQ(BloodFXManager::Instance(), &first);
    EXPECT_NE(first.Owner().GetComponent<engine::MeshFilter>(), nullptr);
    EXPECT_EQ(second.Owner().GetComponent<engine::MeshFilter>(), nullptr)
        << "a second manager builds no mesh";

    // The second manager never held the slot, so its going must not empty it; only the first one's
    // does. After that the slot is free again and the third can take it.
    engine::DestroyImmediate(second.Owner());
    EXPECT_EQ(BloodFXManager::Instance(), &first);
    engine::DestroyImmediate(first.Owner());
    EXPECT_EQ(BloodFXManager::Instance(), nullptr);
    BloodFXManager& third = MakeManager("Third");
    EXPECT_EQ(BloodFXManager::Instance(), &third);
}

TEST_F(BloodFXManagerTest, TheNextLevelsManagerRegistersWhileTheOldObjectStillLives) {
    // At a scene change the game drops the level singletons before the next level's components
    // wake; the old manager's object is destroyed only later.
    TimeManager& time = SceneObject::Create("Time").AddComponent<TimeManager>();
    BloodFXManager& old = MakeManager("OldLevel");
    // Empties the slot while the old manager's object is still alive, so the next manager can
    // register without waiting for the destruction.
    game::Game::ClearInstances();
    EXPECT_EQ(BloodFXManager::Instance(), nullptr);

    BloodFXManager& next = MakeManager("NextLevel");
    ASSERT_EQ(BloodFXManager::Instance(), &next);
    // A manager that finds the slot taken builds no mesh, so a mesh here shows that the new one
    // went through its full set-up.
    EXPECT_NE(next.GetMesh(), nullptr);

    // Only the registered manager follows the time manager's slow motion.
    time.SetTimeScale(0.5f, 0.f, 0.f, 0.f, true);
    Step(kFrame);
    // One frame at time scale 0.5 gives 0.5 x 0.7 = 0.35. The old manager, no longer registered,
    // stays at its full 1.
    EXPECT_FLOAT_EQ(next.CurrHealth(), 0.35f);
    EXPECT_FLOAT_EQ(old.CurrHealth(), 1.f);

    // The old object goes after the new manager has registered, so its clean-up may empty the slot
    // only if the slot still points to itself.
    engine::DestroyImmediate(old.Owner());
    EXPECT_EQ(BloodFXManager::Instance(), &next) << "the old manager going leaves the new one in place";
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(BloodFXManagerTest, OverlayStrengthAndDecalLivesFollowRealTime) {
    TimeManager& time = SceneObject::Create("Time").AddComponent<TimeManager>();
    engine::Camera& camera = MakeMainCamera();
    // Away from the origin, so that the position check at the end tells an overlay placed at the
    // camera from one left at its default place.
    camera.GetTransform().SetPosition({1.f, 2.f, 3.f});
    BloodFXManager& manager = MakeManager("BloodFX", true);
    SceneObject* overlay = manager.OverlayInstance();
    ASSERT_NE(overlay, nullptr) << log.Text();
    // The overlay prefab's renderer comes without a material, and the strength is read from the
    // material's "_Params", so one is put there first.
    overlay->GetComponent<engine::Renderer>()->SetSharedMaterials(
        {engine::Material::Create("Sprites/Default")});

    // Both kinds are spawned before the first frame, at clock 0, so a decal's age equals the clock
    // in the table below.
    manager.SpawnBloodDrops(3);     // life 2.5 s
    manager.SpawnBloodSplashes(2);  // life 5 s

    // At frame f (after its frame ran): what shows, then what the time manager is told.
    enum class Action { None, SlowMotion, NormalTime, Pause, Unpause };
    struct Row {
        int frame;
        float clock;  // the manager's real seconds
        uint32_t drops, splashes;
        float strength;  // "_Params".x
        Action after;
    };
    // The clock is frame x 0.125 s up to the pause: frame 24 gives 3 s. It stands until frame 64,
    // and 16 more frames bring it to 5 s at frame 80. Slow motion does not slow it: frames 9 to 16
    // add a full second, where scaled time would add half of one.
    const std::vector<Row> table = {
        {1, 0.125f, 3, 2, 0.8f, Action::None},
        {8, 1.f, 3, 2, 0.8f, Action::SlowMotion},
        {16, 2.f, 3, 2, 0.28f, Action::NormalTime},  // scale 0.5 x 0.7, then x 0.8; real time runs on
        {20, 2.5f, 3, 2, 0.8f, Action::None},        // age equals life: still shown
        {21, 2.625f, 0, 2, 0.8f, Action::None},      // gone on the first frame after
        {24, 3.f, 0, 2, 0.8f, Action::Pause},
        {64, 3.f, 0, 2, 0.8f, Action::Unpause},  // 5 s of pause: the clock stands
        {80, 5.f, 0, 2, 0.8f, Action::None},
        {81, 5.125f, 0, 0, 0.8f, Action::None},
    };
    int frame = 0;
    for (const Row& row : table) {
        // Runs on to the row's frame from where the last row stopped, so a row's action first
        // shows in the frame after that row.
        for (; frame < row.frame; ++frame) Step(kFrame);
        SCOPED_TRACE(testing::Message() << "frame " << row.frame);
        EXPECT_FLOAT_EQ(manager.TimeSinceStart(), row.clock);
        EXPECT_EQ(manager.NumSpawnedDrops(), row.drops);
        EXPECT_EQ(manager.NumSpawnedSplashes(), row.splashes);
        EXPECT_EQ(manager.Decals().size(), row.drops + row.splashes);
        const engine::Vector4 params =
            overlay->GetComponent<engine::Renderer>()->GetSharedMaterials()[0]->GetVector("_Params");
        EXPECT_NEAR(params.x, row.strength, 1e-6f);
        EXPECT_FLOAT_EQ(params.y, 1.f);
        EXPECT_FLOAT_EQ(manager.m_Material->GetFloat("_UsrTime"), row.clock);
        // The buffers have caught up with the decal list by the end of the frame, also on frames
        // 21 and 81, where decals were removed.
        EXPECT_EQ(manager.BuffersVersion(), manager.DecalsVersion());
        switch (row.after) {
            case Action::SlowMotion:
                time.SetTimeScale(0.5f, 0.f, 0.f, 0.f, true);
                break;
            case Action::NormalTime:
                time.SetTimeScale(1.f, 0.f, 0.f, 0.f, false);
                break;
            case Action::Pause:
                time.PauseTime();
                break;
            case Action::Unpause:
                time.UnpauseTime();
                break;
            case Action::None:
                break;
        }
    }
    EXPECT_EQ(overlay->GetTransform().Position(), (engine::Vector3{1.f, 2.f, 3.f}));
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(BloodFXManagerTest, DropsFillTheirColumnsUpToTheCapAndSplashesNeedGradeHigh) {
    BloodFXManager& manager = MakeManager();
    const uint32_t version = manager.DecalsVersion();
    manager.SpawnBloodDrops(0);
    EXPECT_TRUE(manager.Decals().empty());
    // Asking for no drops still raises the version, which marks the buffers as out of date though
    // the list stays empty.
    EXPECT_EQ(manager.DecalsVersion(), version + 1);

    manager.SpawnBloodDrops(20);
    ASSERT_EQ(manager.NumSpawnedDrops(), 10u);
    for (size_t k = 0; k < manager.Decals().size(); ++k) {
        const BloodFXManager::DecalInfo& drop = manager.Decals()[k];
        SCOPED_TRACE(testing::Message() << "drop " << k);
        // Drop k stays inside its own column, 0.095 wide: drop 0 between -0.95 and -0.855, drop 9
        // between -0.095 and 0. The 1e-6 allows for float rounding at the edges.
        EXPECT_GE(drop.m_Pos.x, 0.095f * k - 0.95f - 1e-6f);
        EXPECT_LT(drop.m_Pos.x, 0.095f * (k + 1) - 0.95f + 1e-6f);
        EXPECT_GE(drop.m_Pos.y, -1.2f);
        EXPECT_LT(drop.m_Pos.y, 0.4f);
        EXPECT_GE(drop.m_Size.x, 0.1f);
        EXPECT_LT(drop.m_Size.x, 0.2f);
        // The stored size is square; the screen's aspect comes in only when the mesh is built.
        EXPECT_EQ(drop.m_Size.x, drop.m_Size.y);
        EXPECT_FLOAT_EQ(drop.m_UVMax.x - drop.m_UVMin.x, 0.25f);
        EXPECT_FLOAT_EQ(drop.m_UVMax.y - drop.m_UVMin.y, 1.f);
    }
    manager.SpawnBloodDrops(1);
    EXPECT_EQ(manager.NumSpawnedDrops(), 10u) << "the cap holds";

    // A higher grade does not do instead: splashes are refused on UltraHigh and made on High.
    DeviceInfo::Initialize(DeviceInfo::Performance::UltraHigh);
    manager.SpawnBloodSplashes(3);
    EXPECT_EQ(manager.NumSpawnedSplashes(), 0u);
    DeviceInfo::Initialize(DeviceInfo::Performance::High);
    manager.SpawnBloodSplashes(20);
    EXPECT_EQ(manager.NumSpawnedSplashes(), 15u);

    // Even a hit of intensity 0 leaves one drop.
    EXPECT_EQ(BloodFXManager::GetNumDropsForIntensity(0.f), 1u);
    EXPECT_EQ(BloodFXManager::GetNumDropsForIntensity(0.5f), 5u);
    EXPECT_EQ(BloodFXManager::GetNumSplashesForIntensity(1.f), 4u);
}

TEST_F(BloodFXManagerTest, TheMeshHoldsOneQuadPerDecalAndTwoBoundsVertices) {
    SceneObject::Create("Time").AddComponent<TimeManager>();
    MakeMainCamera();
    BloodFXManager& manager = MakeManager();
    manager.SpawnBloodDrops(0);
    Step(kFrame);
    // The reference is kept across the next spawn, so the manager has to refill this same mesh and
    // not put another in its place.
    const engine::Mesh& mesh = *manager.GetMesh();
    EXPECT_EQ(mesh.VertexCount(), 2);
    EXPECT_TRUE(mesh.Triangles().empty());

    // Equal limits take the chance out of the size: 0.2 across, so 0.1 from the centre to each
    // side.
    manager.m_DropMinSize = manager.m_DropMaxSize = {0.2f, 0.2f};
    manager.SpawnBloodDrops(1);
    Step(kFrame);
    ASSERT_EQ(mesh.VertexCount(), 6);
    const BloodFXManager::DecalInfo& drop = manager.Decals()[0];
    const float aspect = 1280.f / 720.f;
    const std::vector<engine::Vector3>& v = mesh.Vertices();
    EXPECT_NEAR(v[0].x, drop.m_Pos.x - 0.1f, 1e-6f);
    // The height is stretched by the aspect, 0.1 x 1.778 = 0.178, so that a drop looks square on a
    // wide screen.
    EXPECT_NEAR(v[0].y, drop.m_Pos.y - 0.1f * aspect, 1e-6f);
    EXPECT_NEAR(v[2].x, drop.m_Pos.x + 0.1f, 1e-6f);
    EXPECT_NEAR(v[2].y, drop.m_Pos.y + 0.1f * aspect, 1e-6f);
    EXPECT_FLOAT_EQ(v[0].z, -kFrame) << "the spawn time, negated";
    // The two bounds vertices follow the quads, so their index moves with the number of decals. No
    // triangle uses them; they only make the mesh's bounds huge.
    EXPECT_EQ(v[4], (engine::Vector3{-9999.f, -9999.f, -9999.f}));
    EXPECT_EQ(v[5], (engine::Vector3{9999.f, 9999.f, 9999.f}));
    EXPECT_EQ(mesh.Triangles(), (std::vector<int>{3, 1, 0, 3, 2, 1}));
    const std::vector<engine::Vector2>& uv2 = mesh.Uv2();
    // x carries the decal's life in seconds; y is -1 at the first two corners and 0 at the last
    // two.
    EXPECT_EQ(uv2[0], (engine::Vector2{2.5f, -1.f}));
    EXPECT_EQ(uv2[1], (engine::Vector2{2.5f, -1.f}));
    EXPECT_EQ(uv2[2], (engine::Vector2{2.5f, 0.f}));
    EXPECT_EQ(uv2[3], (engine::Vector2{2.5f, 0.f}));
}

}  // namespace

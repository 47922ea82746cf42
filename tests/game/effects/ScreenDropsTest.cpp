// Water drops on the screen: the cap on live drops, the drop marker of the mesh (+1, where blood
// drops carry -1), the drops' lives, the renderer kept off (the refraction pass draws the mesh), and
// the debug emitter left uncalled (a press of "Fire1" throws no water).
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "game/effects/ScreenDrops.h"
#include "game/effects/WaterDroplets.h"
#include "support/EngineFixture.h"

using engine::SceneObject;
using game::ScreenDrops;

namespace {

// Spawns water drops on a 1280 x 720 screen with one main camera, then reads back the live drops
// and the mesh built from them. The fixture sets up the screen and camera, each drop test gets its
// component from Make, and Step advances time so that drops age and the mesh follows. The last
// test checks that the droplet simulation ignores what it is given.
constexpr float kFrame = 0.125f;  // seconds; exact in binary

class ScreenDropsTest : public test::EngineTest {
protected:
    ScreenDropsTest() {
        engine::Screen::SetResolution(1280, 720);
        SceneObject& eye = SceneObject::Create("MainCamera");
        eye.SetTag("MainCamera");
        eye.AddComponent<engine::Camera>();
    }
    // The resolution is static state, so it is put back here or it would carry over into later
    // tests.
    ~ScreenDropsTest() override { engine::Screen::Reset(); }
    ScreenDrops& Make(float variation = 0.f) {
        SceneObject& object = SceneObject::Create("Drops");
        // Inactive while the component is added, so the variation is already set when the
        // component first becomes active. With the default of 0 the drops' lives don't vary, which
        // the exact frame counts below rely on.
        object.SetActive(false);
        auto& drops = object.AddComponent<ScreenDrops>();
        drops.m_DropsDurationVariation = variation;
        object.SetActive(true);
        return drops;
    }
};

TEST_F(ScreenDropsTest, SpawnsUpToTheCapAndMarksTheLowerCornersOfADropWithPlusOne) {
    ScreenDrops& drops = Make();
    EXPECT_EQ(ScreenDrops::Instance(), &drops);
    // Make created the object as "Drops", so this shows that it has been renamed.
    EXPECT_EQ(drops.Owner().Name(), "ScreenDrops");
    drops.SpawnDrops(300);
    EXPECT_EQ(drops.NumDecals(), 200);
    EXPECT_EQ(drops.NumSpawnedDrops(), 200u);
    const uint32_t version = drops.DecalsVersion();
    drops.SpawnDrops(5);
    EXPECT_EQ(drops.NumDecals(), 200) << "none past the cap";
    EXPECT_EQ(drops.DecalsVersion(), version + 1) << "the version moves on all the same";
    for (const auto& d : drops.Decals()) {
        EXPECT_GE(d.m_Size.x, 0.1f);
        EXPECT_LE(d.m_Size.x, 0.2f);
        EXPECT_TRUE(d.m_UVMin.x == 0.f || d.m_UVMin.x == 0.5f);
        EXPECT_EQ(d.m_UVMax.x - d.m_UVMin.x, 0.5f) << "a tile of the 2 x 2 atlas";
    }

    Step(kFrame);
    const engine::Mesh& mesh = *drops.GetMesh();
    // Four vertices a drop plus two for the corners of the bounds: 802 for 200 drops.
    ASSERT_EQ(mesh.VertexCount(), 4 * 200 + 2);
    EXPECT_EQ(mesh.Uv2()[0].y, 1.f);
    EXPECT_EQ(mesh.Uv2()[1].y, 1.f);
    EXPECT_EQ(mesh.Uv2()[2].y, 0.f);
    EXPECT_EQ(mesh.Uv2()[3].y, 0.f);
    EXPECT_FALSE(drops.Owner().GetComponent<engine::MeshRenderer>()->Enabled())
        << "drawn only through the refraction pass";
}

TEST_F(ScreenDropsTest, DropsGoOnceTheirLifeIsOver) {
    ScreenDrops& drops = Make();
    drops.SpawnDrops(3);
    // 20 steps of 0.125 s add up to exactly 2.5 s with no rounding; the 21st, at 2.625 s, takes
    // all three drops away.
    for (int i = 0; i < 20; ++i) Step(kFrame);  // 2.5 s: still there
    EXPECT_EQ(drops.NumDecals(), 3);
    Step(kFrame);
    EXPECT_EQ(drops.NumDecals(), 0);
    EXPECT_EQ(drops.NumSpawnedDrops(), 0u);
    EXPECT_EQ(drops.GetMesh()->VertexCount(), 2) << "only the bounds' two corners";
}

TEST_F(ScreenDropsTest, APressOfFire1ThrowsNoWater) {
    engine::ScriptedInput& input = engine::ScriptedInput::Install();
    ScreenDrops& drops = Make();
    // Both keys stay down over two steps, so a press acted on a frame late would show as well.
    input.KeyDown(engine::KeyCode::Mouse0);
    input.KeyDown(engine::KeyCode::LeftControl);
    Step(kFrame);
    Step(kFrame);
    EXPECT_EQ(drops.NumDecals(), 0);
}

TEST_F(ScreenDropsTest, TheDropletSimulationHoldsNothing) {
    SceneObject& eye = *SceneObject::Find("MainCamera");
    auto& sim = eye.AddComponent<game::WaterDroplets>();
    sim.AddDroplet({0.5f, 0.5f}, 1.f);
    sim.AddMass({0.5f, 0.5f}, 0.1f, 1.f);
    sim.SetVelocityScale(0.125f);
    sim.SetEvaporationRate(0.15f);
    // Neither the droplet nor the mass added above is kept, and both getters still give 1 after
    // 0.125 and 0.15 were set.
    EXPECT_EQ(sim.NumActiveDroplets(), 0);
    EXPECT_EQ(sim.GetVelocityScale(), 1.f);
    EXPECT_EQ(sim.GetEvaporationRate(), 1.f);
}

}  // namespace

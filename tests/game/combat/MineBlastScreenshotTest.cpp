// A placed mine drawn by the OpenGL renderer on a floor: its ring pulsing out over the ground, its
// blast (flash and fireball), and the scorch mark left where it lay once the smoke has gone. And a
// mini mortar unfolded with its three shells, then lobbing one.
// Skipped without a display; the mine_blast_screenshot test runs it under Xvfb and keeps the
// pictures (KORVANTH_MINE_SCREENSHOTS names the folder).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/window/PrimitiveMesh.h"
#include "engine/window/Screenshot.h"
#include "game/combat/Mine.h"
#include "game/combat/MiniMortar.h"
#include "support/CombatScreenshotFixture.h"

namespace {

using engine::Color32;
using engine::Vector3;

constexpr float kFrame = 1.f / 50.f;  // one physics step per frame

class MineBlastScreenshotTest : public test::CombatScreenshotTest {
protected:
    MineBlastScreenshotTest() : CombatScreenshotTest("KORVANTH_MINE_SCREENSHOTS", kFrame) {}

    // The ring: red, well above green and blue.
    static bool Ring(Color32 c) { return c.r > 120 && c.r > c.g + 60 && c.r > c.b + 60 && !Fire(c); }
    // Fire: bright, red over green over blue.
    static bool Fire(Color32 c) { return c.r > 200 && c.r > c.b + 60 && c.g > c.b; }
    // The scorch: near black on the light floor.
    static bool Scorch(Color32 c) { return c.r < 40 && c.g < 40 && c.b < 40; }

    // The camera looking down at the origin from `from`, over a light floor, and the mission's
    // blast pool of `blastPath`.
    void Stage(const Vector3& from, const std::string& blastPath) {
        StageCamera(from, -from);
        StageFloor();
        // The visible ground: a light grey quad lying on the floor.
        engine::SceneObject& ground = engine::SceneObject::Create("Ground");
        ground.GetTransform().SetRotation(engine::Quaternion::Euler(90.f, 0.f, 0.f));
        engine::PrimitiveMesh& quad = ground.AddComponent<engine::PrimitiveMesh>();
        quad.SetSize({20.f, 20.f, 0.f});
        quad.SetColor({0.62f, 0.6f, 0.56f, 1.f});
        quad.Rebuild();
        ground.AddComponent<engine::MeshRenderer>().SetSharedMaterial(
            engine::Material::Create("Sprites/Default"));
        engine::Physics::SyncTransforms();

        ASSERT_NE(BlastPool(blastPath), nullptr);
    }
    // A gadget from its template, stood at the origin as a placing item does.
    static engine::SceneObject& Place(const std::string& path) {
        return PlaceItem(path, {}, Vector3::Forward(), InitTo::Children);
    }
    // The mortar's olive paint.
    static bool Olive(Color32 c) { return c.g > c.b + 15 && c.g >= c.r && c.g < 140; }
};

TEST_F(MineBlastScreenshotTest, AMiniMortarUnfoldsWithItsShellsAndLobsOne) {
    game::MiniMortar::ResetLevel();
    Stage({1.2f, 1.f, -1.6f}, "Items/Explosions/MortarShell");
    game::MiniMortar& mortar = *Place("Items/MiniMortar").GetComponent<game::MiniMortar>();
    StepFrames(static_cast<int>(1.2f / kFrame), kFrame);  // unfolded
    const std::vector<Color32> deployed = Shoot("mortar-deployed.png");
    EXPECT_GT(Count(deployed, Olive), 3000) << "the mortar stands with its tubes up";
    mortar.FireAtTarget({0.f, 4.f, 2.f});
    EXPECT_EQ(mortar.ProjIndex(), 1);
    StepFrames(5, kFrame);
    Shoot("mortar-shot.png");  // the shell on its way up, its tube empty
    game::MiniMortar::ResetLevel();
}

TEST_F(MineBlastScreenshotTest, AMinesRingPulsesItsBlastBurnsAndItsMarkStays) {
    Stage({0.f, 3.f, -5.f}, "Items/Explosions/Mine");
    engine::SceneObject& mineObject = Place("Items/Mine");
    game::Mine& mine = *mineObject.GetComponent<game::Mine>();
    // 1 s of activation delay, then 0.9 s into the first pulse: the ring at 60 % of its radius.
    StepFrames(static_cast<int>(1.9f / kFrame), kFrame);
    const std::vector<Color32> ring = Shoot("mine-ring.png");
    EXPECT_GT(Count(ring, Ring), 300) << "the ring shows on the ground";

    mine.Explode();
    StepFrames(6, kFrame);
    const std::vector<Color32> fire = Shoot("mine-blast.png");
    EXPECT_GT(Count(fire, Fire), 400) << "the flash and the fireball show";
    StepFrames(static_cast<int>(3.f / kFrame), kFrame);
    const std::vector<Color32> mark = Shoot("mine-mark.png");
    EXPECT_GT(Count(mark, Scorch), 300) << "the scorch mark stays";
    EXPECT_LT(Count(mark, Fire), 50) << "the fire is out";
}

}  // namespace

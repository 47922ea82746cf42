// The wave passes' drawing: the screen grid, the hook on the camera, the values each frame puts on
// the material, and the not-initialised fallbacks.
#include <gtest/gtest.h>

#include "ScreenPassFixture.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "game/effects/CamExplosionFXMgr.h"
#include "game/effects/QVExplosionPostFX.h"
#include "game/effects/QVSlowTimeFX.h"

using engine::RenderCallType;
using engine::Vector4;
using game::FullScreenPass;
using game::QVExplosionPostFX;
using game::QVSlowTimeFX;

namespace {

// m_Delay is left at its default, so a wave from here starts at once. Tests that need a delay or
// another radius change the returned copy before they emit it.
QVExplosionPostFX::S_WaveParams Wave(float duration = 1.5f) {
    QVExplosionPostFX::S_WaveParams params;
    params.m_Amplitude = 0.3f;
    params.m_Freq = 20.f;
    params.m_Speed = 1.5f;
    params.m_Duration = duration;
    params.m_Radius = 0.5f;
    return params;
}

// Checks the four components with EXPECT, so one failure still reports the others, each tagged
// with the property name.
void ExpectVector(const engine::Material& material, const char* name, Vector4 expected) {
    const Vector4 v = material.GetVector(name);
    EXPECT_FLOAT_EQ(v.x, expected.x) << name;
    EXPECT_FLOAT_EQ(v.y, expected.y) << name;
    EXPECT_FLOAT_EQ(v.z, expected.z) << name;
    EXPECT_FLOAT_EQ(v.w, expected.w) << name;
}

class ScreenWavePassTest : public test::ScreenPassTest {};

// Checks the vertex numbering through the index list. With a = i + j * x for cell (i, j), the six
// indices are a + x, a + 1, a, then a + x, a + x + 1, a + 1. The last cell of the 30 x 25 grid is
// (28, 23), so a = 718 and the list ends 748, 719, 718, 748, 749, 719.
TEST(ScreenGridMeshTest, VerticesOnTheUnitSquareAndTrianglesCellByCell) {
    struct Case {
        int x, y;
        std::vector<int> firstCell;  // the six indices of cell (0, 0)
        std::vector<int> lastCell;
    };
    const Case cases[] = {
        {2, 2, {2, 1, 0, 2, 3, 1}, {2, 1, 0, 2, 3, 1}},
        {3, 2, {3, 1, 0, 3, 4, 1}, {4, 2, 1, 4, 5, 2}},
        {30, 25, {30, 1, 0, 30, 31, 1}, {748, 719, 718, 748, 749, 719}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + " x " + std::to_string(c.y));
        const auto mesh = FullScreenPass::MakeScreenGridMesh(c.x, c.y);
        EXPECT_EQ(mesh->MeshName(), "screenspace grid");
        // These two checks are ASSERTs because the lines below index the vertices and step six
        // entries into the triangle list.
        ASSERT_EQ(mesh->VertexCount(), c.x * c.y);
        const std::vector<int> triangles = mesh->Triangles();
        ASSERT_EQ(triangles.size(), static_cast<size_t>(6 * (c.x - 1) * (c.y - 1)));
        EXPECT_EQ(std::vector<int>(triangles.begin(), triangles.begin() + 6), c.firstCell);
        EXPECT_EQ(std::vector<int>(triangles.end() - 6, triangles.end()), c.lastCell);
        // Vertex i + j * x at (i / (x - 1), j / (y - 1)), its texture coordinate the same.
        const int last = c.x * c.y - 1;
        // The three samples fix both axes: the last vertex is the far corner, x - 1 ends the first
        // row, and x begins the second. For 30 x 25 that second row sits at v = 1/24.
        EXPECT_EQ(mesh->Vertices()[static_cast<size_t>(last)], engine::Vector3(1.f, 1.f, 0.f));
        EXPECT_EQ(mesh->Vertices()[static_cast<size_t>(c.x - 1)], engine::Vector3(1.f, 0.f, 0.f));
        EXPECT_EQ(mesh->Uv()[static_cast<size_t>(c.x)], engine::Vector2(0.f, 1.f / static_cast<float>(c.y - 1)));
    }
}

TEST_F(ScreenWavePassTest, AWaveIsDrawnThroughTheGridWithItsSlotValues) {
    engine::Camera& camera = MakeMainCamera();
    QVExplosionPostFX& pass = camera.Owner().AddComponent<QVExplosionPostFX>();
    ASSERT_TRUE(pass.m_InitOK) << log.Text();
    EXPECT_TRUE(pass.IsHooked());
    EXPECT_EQ(camera.ImageEffectCount(), 1);

    // Two waves: slot 0, then slot 1; slot 0 ends first and its values go back to zero.
    pass.EmitGrenadeExplosionWave({0.25f, 0.75f}, Wave(0.1f));
    // The delay is set on a copy, and the longer duration keeps this wave alive after slot 0 has
    // run out.
    QVExplosionPostFX::S_WaveParams delayed = Wave(3.f);
    delayed.m_Delay = 0.5f;
    pass.EmitGrenadeExplosionWave({0.5f, 0.5f}, delayed);
    Step(0.05f);

    const auto draws = null->Of(RenderCallType::DrawMeshNow);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0]->meshName, "screenspace grid");
    EXPECT_EQ(draws[0]->shaderName, "QUORVEL/PostFX/ExplosionFX");
    EXPECT_EQ(draws[0]->pass, 0);
    EXPECT_EQ(draws[0]->destination, nullptr) << "the only pass writes the screen";
    EXPECT_EQ(draws[0]->matrix, engine::Matrix4x4::Identity());

    // The reference is held across the second step, so the later checks rely on the pass updating
    // the same material in place.
    const engine::Material& material = *pass.GetMaterial();
    // The last value is the screen's height over its width: 1440 / 2560 = 0.5625.
    ExpectVector(material, "_UVOffsAndAspectScale", {1.f / 2560.f, 1.f / 1440.f, 1.f, 0.5625f});
    ExpectVector(material, "_Params", {1.5f, 0.f, 0.f, 0.f});
    ExpectVector(material, "_Wave0ParamSet0", {0.25f, 0.75f, 0.3f, 20.f});
    // The first value matches one over the radius, 1 / 0.5 = 2, the second is the speed, and the
    // third is the wave's age after one step of 0.05 s.
    ExpectVector(material, "_Wave0ParamSet1", {2.f, 1.5f, 0.05f, 1.f});
    ExpectVector(material, "_Wave1ParamSet0", {0.5f, 0.5f, 0.3f, 20.f});
    // The age counts from the end of the delay: 0.05 - 0.5 = -0.45. A waiting wave therefore
    // already fills its slot, with a negative age.
    ExpectVector(material, "_Wave1ParamSet1", {2.f, 1.5f, -0.45f, 1.f});
    // A slot without a wave is written as zeros.
    ExpectVector(material, "_Wave2ParamSet0", {0.f, 0.f, 0.f, 0.f});
    EXPECT_EQ(material.GetTexture("_MainTex"), nullptr) << "the source is not kept past the draw";

    // The total is now 0.15 s, past slot 0's duration of 0.1 s. Slot 1 keeps its place when slot 0
    // empties, and its age moves on to 0.15 - 0.5 = -0.35.
    Step(0.1f);
    ExpectVector(material, "_Wave0ParamSet0", {0.f, 0.f, 0.f, 0.f});
    ExpectVector(material, "_Wave0ParamSet1", {0.f, 0.f, 0.f, 0.f});
    ExpectVector(material, "_Wave1ParamSet1", {2.f, 1.5f, -0.35f, 1.f});
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(ScreenWavePassTest, DisabledPassIsUnhookedAndDropsItsMaterial) {
    engine::Camera& camera = MakeMainCamera();
    QVSlowTimeFX& pass = camera.Owner().AddComponent<QVSlowTimeFX>();
    Step();
    EXPECT_FALSE(pass.Enabled()) << "no wave: the slow-time pass switches itself off";
    EXPECT_FALSE(pass.IsHooked());
    EXPECT_FALSE(camera.HasImageEffects());
    // Drops the calls recorded so far, so the count covers the frames after the pass went idle.
    null->Clear();
    Step();
    EXPECT_EQ(null->Count(RenderCallType::DrawMeshNow), 0);

    QVSlowTimeFX::S_WaveParams params = Wave(2.f);
    params.m_Radius = 1.f;
    pass.EmitGrenadeExplosionWave({0.5f, 0.5f}, params);
    // Emitting switches the pass back on and hooks it to the camera at once, with no step in
    // between.
    EXPECT_TRUE(pass.IsHooked());
    Step();
    EXPECT_EQ(null->Count(RenderCallType::DrawMeshNow), 1);
    // The grid's holder is never drawn by the scene.
    EXPECT_EQ(null->Count(RenderCallType::DrawMesh), 0);
}

TEST_F(ScreenWavePassTest, WithoutItsShaderThePassCopiesTheImageAndSaysSo) {
    // The registered shader and the data folder are both taken away, so the lookup has neither a
    // known shader nor a file to load.
    engine::Shader::Unregister("QUORVEL/PostFX/ExplosionFX");
    engine::DataPath::SetRoot(std::filesystem::path(KORVANTH_TEST_DATA_DIR) / "no-such-folder");
    engine::Camera& camera = MakeMainCamera();
    QVExplosionPostFX& pass = camera.Owner().AddComponent<QVExplosionPostFX>();
    // The set-up runs inside AddComponent, so its result and its error message are there before
    // the first step.
    EXPECT_FALSE(pass.m_InitOK);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Unable to get ExplosionFX shader"), 1);
    Step();
    EXPECT_FALSE(pass.Enabled()) << "switched off at start";

    // The pass is enabled by hand because it would otherwise never reach the draw, where the
    // fallback copy is made.
    pass.SetEnabled(true);
    pass.EmitGrenadeExplosionWave({0.5f, 0.5f}, Wave());
    EXPECT_EQ(pass.NumActiveEffects(), 0) << "no free slot without the set-up";
    log.Clear();
    null->Clear();
    Step();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Explosion PostFX subsystem not initialized correctly"), 1);
    const auto blits = null->Of(RenderCallType::Blit);
    ASSERT_EQ(blits.size(), 1u);
    EXPECT_EQ(blits[0]->shaderName, "Hidden/BlitCopy");
    EXPECT_EQ(blits[0]->destination, nullptr);
    // The data root is static and outlives this test, so it has to point back at the real data for
    // the tests that follow.
    engine::DataPath::SetRoot(KORVANTH_DATA_DIR);
    engine::Shader::Unregister("QUORVEL/PostFX/ExplosionFX");  // found again by the next test
}

TEST_F(ScreenWavePassTest, NoFullScreenEffectsOnTheDeviceSwitchesThePassOff) {
    engine::DeviceProfile profile = engine::DeviceProfile::Current();
    // This copy is taken before the flag changes, because the profile is shared by the whole
    // process and must be restored.
    const engine::DeviceProfile before = profile;
    profile.supportsImageEffects = false;
    engine::DeviceProfile::SetCurrent(profile);
    engine::Camera& camera = MakeMainCamera();
    QVExplosionPostFX& pass = camera.Owner().AddComponent<QVExplosionPostFX>();
    Step();
    engine::DeviceProfile::SetCurrent(before);
    EXPECT_FALSE(pass.Enabled());
    EXPECT_FALSE(camera.HasImageEffects());
}

}  // namespace

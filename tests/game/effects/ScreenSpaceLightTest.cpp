// The screen-space light pass: which glows are selected, the values the pass draws them with,
// flash-bangs over time, and the manager switching the pass on only while something shows.
#include <gtest/gtest.h>

#include <cmath>

#include "ScreenPassFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/effects/QVColorCorrectionEffect.h"
#include "game/effects/QVExplosionPostFX.h"
#include "game/effects/QVScreenSpaceVertexGridFX.h"
#include "game/effects/ScreenSpaceGlowEmitter.h"
#include "game/effects/ScreenSpaceLightFXMgr.h"

using engine::Quaternion;
using engine::RenderCallType;
using engine::Vector3;
using game::QVScreenSpaceVertexGridFX;
using game::ScreenSpaceGlowEmitter;

namespace {

class ScreenSpaceLightTest : public test::ScreenPassTest {
protected:
    // The pass and its manager on a main camera at the origin looking along +z.
    void SetUpPass() {
        camera = &MakeMainCamera();
        pass = &camera->Owner().AddComponent<QVScreenSpaceVertexGridFX>();
        engine::SceneObject::Create("LightFX").AddComponent<game::ScreenSpaceLightFXMgr>();
    }
    // A glow at `position` facing along `yawDegrees` about the vertical from -z (0: at the camera).
    ScreenSpaceGlowEmitter& MakeGlow(Vector3 position, float yawDegrees = 0.f, float maxVisDist = 30.f,
                                     float coneAngle = 30.f) {
        engine::SceneObject& object = engine::SceneObject::Create("Glow");
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetRotation(Quaternion::Euler(0.f, 180.f + yawDegrees, 0.f));
        ScreenSpaceGlowEmitter& glow = object.AddComponent<ScreenSpaceGlowEmitter>();
        glow.m_MaxVisDist = maxVisDist;
        glow.m_ConeAngle = coneAngle;
        return glow;
    }
    engine::SceneObject& MakeWall(float z) {
        engine::SceneObject& wall = engine::SceneObject::Create("Wall");
        wall.GetTransform().SetPosition({0.f, 0.f, z});
        wall.AddComponent<engine::BoxCollider>().SetSize({20.f, 20.f, 0.2f});
        engine::Physics::SyncTransforms();
        return wall;
    }

    engine::Camera* camera = nullptr;
    QVScreenSpaceVertexGridFX* pass = nullptr;
};

TEST_F(ScreenSpaceLightTest, GlowSelection) {
    struct Case {
        const char* name;
        float distance;
        float yaw;  // degrees off facing the camera
        float maxVisDist;
        float coneAngle;
        float wallAt;  // 0: no wall
        bool selected;
        float strength;  // seen from the camera, walls aside
    };
    const Case cases[] = {
        {"facing away (facing 0)", 10.f, 180.f, 30.f, 30.f, 0.f, false, 0.f},
        {"at the farthest distance", 10.f, 0.f, 10.f, 30.f, 0.f, false, 0.f},
        {"at half the distance, facing the camera", 10.f, 0.f, 20.f, 30.f, 0.f, true, 0.75f},
        {"20 degrees off a 30 degree cone", 10.f, 20.f, 30.f, 30.f, 0.f, false, 0.f},
        {"a cone of 0 degrees, straight on", 10.f, 0.f, 20.f, 0.f, 0.f, true, 0.75f},
        {"a wall 2 m away hides it", 10.f, 0.f, 20.f, 30.f, 2.f, false, 0.75f},
        {"a wall behind the glow does not", 10.f, 0.f, 20.f, 30.f, 12.f, true, 0.75f},
    };
    SetUpPass();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        null->Clear();
        engine::SceneObject* wall = c.wallAt > 0.f ? &MakeWall(c.wallAt) : nullptr;
        ScreenSpaceGlowEmitter& glow = MakeGlow({0.f, 0.f, c.distance}, c.yaw, c.maxVisDist, c.coneAngle);
        Step();
        ASSERT_EQ(pass->NumActiveGlows(), c.selected ? 1 : 0);
        EXPECT_EQ(pass->Enabled(), c.selected);
        EXPECT_NEAR(QVScreenSpaceVertexGridFX::GlowStrength(glow, camera->GetTransform().Position()), c.strength, 1e-4f);
        if (c.selected) {
            EXPECT_NEAR(pass->GlowsIntensityMask().x, c.strength, 1e-4f);
            EXPECT_EQ(null->Count(RenderCallType::DrawMeshNow), 1);
        }
        EXPECT_FALSE(std::isnan(pass->GlowsIntensityMask().x));
        engine::DestroyImmediate(glow.Owner());
        if (wall != nullptr) engine::DestroyImmediate(*wall);
        engine::Physics::SyncTransforms();
    }
}

TEST_F(ScreenSpaceLightTest, AFifthVisibleGlowWaitsAndCachedResultsLastAQuarterSecond) {
    SetUpPass();
    std::vector<ScreenSpaceGlowEmitter*> glows;
    for (int i = 0; i < 5; ++i) glows.push_back(&MakeGlow({-2.f + static_cast<float>(i), 0.f, 10.f}));
    Step(0.05f);
    ASSERT_EQ(pass->NumActiveGlows(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(pass->ActiveGlows()[static_cast<size_t>(i)].Get(), glows[static_cast<size_t>(i)]);
    EXPECT_EQ(pass->CachedVisibility(glows[4]->m_InstanceID), nullptr) << "the walk stops at four";

    // A wall put up now shows only once the cached results are older than 0.25 s.
    MakeWall(3.f);
    Step(0.1f);
    EXPECT_EQ(pass->NumActiveGlows(), 4);
    StepFrames(2, 0.1f);
    EXPECT_EQ(pass->NumActiveGlows(), 0);
    EXPECT_FALSE(pass->Enabled());
    ASSERT_NE(pass->CachedVisibility(glows[0]->m_InstanceID), nullptr);
    EXPECT_TRUE(pass->CachedVisibility(glows[0]->m_InstanceID)->m_IsBlocked);
}

TEST_F(ScreenSpaceLightTest, AGlowIsDrawnWithTheCameraForwardAxisOnceTheCameraTurns) {
    SetUpPass();
    camera->GetTransform().SetRotation(Quaternion::Euler(0.f, 90.f, 0.f));  // looking along +x
    ScreenSpaceGlowEmitter& glow = MakeGlow({10.f, 1.f, 0.f}, 0.f, 30.f, 40.f);
    glow.GetTransform().SetRotation(Quaternion::Euler(0.f, -90.f, 0.f));  // facing -x, at the camera
    glow.m_Color = engine::Color(1.f, 0.5f, 0.25f, 1.f);
    glow.m_Intensity = 2.f;
    glow.m_Radius = 3.f;
    Step();
    ASSERT_EQ(pass->NumActiveGlows(), 1);
    const engine::Matrix4x4 params = pass->GetMaterial()->GetMatrix("_Glow0Params");
    const engine::Vector4 place = params.GetRow(0), color = params.GetRow(1), axis = params.GetRow(2);
    EXPECT_FLOAT_EQ(place.x, 10.f);
    EXPECT_FLOAT_EQ(place.y, 1.f);
    EXPECT_FLOAT_EQ(place.w, 3.f);
    // Facing the camera squarely: the facing fade keeps the whole colour (0 with the wrong axis).
    EXPECT_NEAR(color.x, 2.f, 1e-3f);
    EXPECT_NEAR(color.y, 1.f, 1e-3f);
    EXPECT_NEAR(color.z, 0.5f, 1e-3f);
    EXPECT_NEAR(axis.x, -1.f, 1e-5f);
    EXPECT_EQ(pass->GetMaterial()->GetMatrix("_Glow1Params"), engine::Matrix4x4::Zero());
    const engine::Matrix4x4 unproject = pass->GetMaterial()->GetMatrix("_UnprojectTM");
    const engine::Matrix4x4 expected = (camera->ProjectionMatrix() * camera->WorldToCameraMatrix()).Inverse();
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(unproject.m[i], expected.m[i], 1e-4f);
}

TEST(FlashBangFuncTest, RiseplateauAndFall) {
    struct Case {
        float t, duration, expected;
    };
    const Case cases[] = {{0.25f, 6.f, 0.5f}, {0.5f, 6.f, 1.f},  {1.f, 6.f, 1.f},   {1.5f, 6.f, 1.f},
                          {3.75f, 6.f, 0.5f}, {6.f, 6.f, 0.f},   {7.f, 6.f, 0.f},   {5.f, 10.f, 2.f / 3.f},
                          {2.5f, 10.f, 1.f},  {-1.f, 6.f, 0.f}};
    for (const Case& c : cases)
        EXPECT_NEAR(QVScreenSpaceVertexGridFX::FlashBangFunc(c.t, 0.5f, c.duration), c.expected, 1e-5f)
            << "t " << c.t << " duration " << c.duration;
}

TEST(RemapValueTest, EqualBoundsGiveTheUpperValue) {
    struct Case {
        float v, a, b, p0, p1, expected;
    };
    const Case cases[] = {{0.5f, 0.f, 1.f, 0.f, 1.f, 0.5f}, {2.f, 0.f, 1.f, 0.f, 1.f, 1.f}, {-1.f, 0.f, 1.f, 2.f, 4.f, 2.f},
                          {1.f, 1.f, 1.f, 0.f, 1.f, 1.f},   {0.3f, 1.f, 1.f, 0.f, 1.f, 1.f}};
    for (const Case& c : cases) {
        const float r = QVScreenSpaceVertexGridFX::RemapValue(c.v, c.a, c.b, c.p0, c.p1);
        EXPECT_FALSE(std::isnan(r));
        EXPECT_FLOAT_EQ(r, c.expected) << c.v << " in [" << c.a << ", " << c.b << "]";
    }
}

TEST_F(ScreenSpaceLightTest, FlashBangsLastTheirOwnDuration) {
    SetUpPass();
    Step(0.25f);
    EXPECT_FALSE(pass->Enabled()) << "nothing to show";
    pass->SpawnFlashbang(engine::Color(1.f, 1.f, 1.f, 1.f), 1.f);
    pass->SpawnFlashbang(engine::Color(1.f, 0.f, 0.f, 1.f), 1.f, 10.f);
    EXPECT_EQ(pass->Flashbangs()[0].m_Duration, 6.f);
    auto red = [&] { return pass->GetMaterial()->GetVector("_GlobalColor"); };

    Step(0.25f);  // age 0.25: both at 0.5
    ASSERT_TRUE(pass->Enabled());
    EXPECT_NEAR(red().x, 1.f, 1e-4f);
    EXPECT_NEAR(red().y, 0.5f, 1e-4f);
    EXPECT_EQ(red().w, 0.f);
    StepFrames(14, 0.25f);  // age 3.75: the 6 s one at 0.5, the 10 s one at 6.25 / 7.5
    EXPECT_NEAR(red().y, 0.5f, 1e-4f);
    EXPECT_NEAR(red().x, 0.5f + 6.25f / 7.5f, 1e-4f);
    StepFrames(9, 0.25f);  // age 6
    EXPECT_EQ(pass->NumActiveFlashbangs(), 2);
    Step(0.25f);  // 6.25: the first has gone, the second lives on
    EXPECT_EQ(pass->NumActiveFlashbangs(), 1);
    EXPECT_NEAR(red().x, 3.75f / 7.5f, 1e-4f);
    EXPECT_EQ(red().y, 0.f);
    StepFrames(15, 0.25f);  // 10
    EXPECT_EQ(pass->NumActiveFlashbangs(), 1);
    EXPECT_TRUE(pass->Enabled());
    Step(0.25f);
    EXPECT_EQ(pass->NumActiveFlashbangs(), 0);
    EXPECT_FALSE(pass->Enabled());
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace

// With a wave pass next on the camera, the light (and a grade handed to the light pass) is added in
// the waves' draw: one grid drawn, the light's values on the waves' material. Once the waves go,
// the light pass draws again.
TEST_F(ScreenSpaceLightTest, AWavePassNextAddsTheLightInItsOwnDraw) {
    SetUpPass();
    MakeGlow({0.f, 0.f, 10.f});
    Step();
    ASSERT_TRUE(pass->Enabled());
    // Hooked after the light pass, so it runs after it.
    auto& grade = camera->Owner().AddComponent<game::QVColorCorrectionEffect>();
    grade.m_ShaderName = "QUORVEL/PostFX/ColorCorrection";
    grade.Contrast = 1.2f;
    auto& waves = camera->Owner().AddComponent<game::QVExplosionPostFX>();
    grade.SetEnabled(false);  // re-hooked before the light pass: grade, light, waves
    pass->SetEnabled(false);
    grade.SetEnabled(true);
    pass->SetEnabled(true);
    waves.SetEnabled(false);
    waves.SetEnabled(true);
    null->Clear();
    Step();
    ASSERT_EQ(camera->ImageEffectCount(), 3);
    ASSERT_EQ(null->Count(RenderCallType::DrawMeshNow), 1) << "one grid: the waves'";
    EXPECT_EQ(null->Count(RenderCallType::Blit), 0);
    const engine::Material& drawn = *waves.GetMaterial();
    EXPECT_EQ(drawn.GetFloat("_SourceLit"), 1.f);
    EXPECT_TRUE(drawn.IsKeywordEnabled("SOURCE_LIT")) << "the shader's variant that reads the light";
    EXPECT_EQ(drawn.GetFloat("_SourceGraded"), 1.f);
    const engine::Vector4 mask = drawn.GetVector("_GlowsIntensityMask");
    EXPECT_GT(mask.x, 0.f);
    EXPECT_EQ(mask.x, pass->GlowsIntensityMask().x);
    EXPECT_EQ(drawn.GetMatrix("_Glow0Params").m[0], pass->GetMaterial()->GetMatrix("_Glow0Params").m[0]);
    const engine::Vector4 cells = drawn.GetVector("_LightGridCells");
    EXPECT_EQ(cells.x, static_cast<float>(pass->m_ScreenGridXRes - 1)) << "the light grid's cells go with the light";
    EXPECT_EQ(cells.y, static_cast<float>(pass->m_ScreenGridYRes - 1));
    // The light at the light grid's vertices, one texel each: brightest around the glow straight
    // ahead, even either side of the middle, faint in the corner.
    const engine::Texture2D* grid = pass->LightGridTexture();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(drawn.GetTexture("_LightGridTex").get(), grid);
    ASSERT_EQ(grid->Width(), pass->m_ScreenGridXRes);
    ASSERT_EQ(grid->Height(), pass->m_ScreenGridYRes);
    const engine::Color middle = grid->GetPixel(14, 12), corner = grid->GetPixel(0, 0);
    EXPECT_GT(middle.r, 0.5f);
    EXPECT_NEAR(grid->GetPixel(15, 12).r, middle.r, 1.f / 255.f);
    EXPECT_LT(corner.r, middle.r / 4.f);

    waves.SetEnabled(false);
    null->Clear();
    Step();
    ASSERT_EQ(null->Count(RenderCallType::DrawMeshNow), 1) << "the light's own grid";
    EXPECT_EQ(pass->GetMaterial()->GetFloat("_SourceGraded"), 1.f) << "the light pass grades what it reads";
    EXPECT_EQ(null->Count(RenderCallType::Blit), 0);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

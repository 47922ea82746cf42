// The colour passes (their matrices and values, switching off on weak devices) and the upscaler
// (its texture size, the auxiliary camera, and a texture the renderer refuses).
#include <gtest/gtest.h>

#include "ScreenPassFixture.h"
#include "game/effects/CameraUpscaling.h"
#include "game/effects/QVExplosionPostFX.h"
#include "game/effects/QVColorCorrectionEffect.h"
#include "game/effects/QVColorCorrectionEffectSimple.h"
#include "game/foundation/DeviceInfo.h"

using engine::Matrix4x4;
using engine::RenderCallType;
using engine::Vector4;
using game::CameraUpscaling;
using game::DeviceInfo;
using game::QVColorCorrectionEffect;
using game::QVColorCorrectionEffectSimple;
using game::QVExplosionPostFX;

namespace {

// Checks the colour passes and the upscaler through the render calls recorded by a renderer that
// draws nothing. The matrix and the reduced size are static functions tested on plain numbers; the
// rest builds a main camera, adds passes to it, steps a frame and looks at the blits, their
// targets and the material values. A pass that is followed by another hands its image on, and the
// last one writes to the screen, seen here as a null destination. Tests that run several cases
// destroy their camera after each, so that the next starts with its own.
class ColorAndUpscalingTest : public test::ScreenPassTest {
protected:
    // The tests set the device grade themselves, and it is static, so it is reset after each.
    ~ColorAndUpscalingTest() override { DeviceInfo::Reset(); }
};

void ExpectNear(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(a.m[i], b.m[i], 1e-5f) << "element " << i;
}

TEST(ColorMatrixTest, DefaultsAreTheIdentityAndEachTermActsOnAColour) {
    ExpectNear(QVColorCorrectionEffect::ColorMatrix(1.f, 1.f, 1.f, 0.f, 0.f, 0.f), Matrix4x4::Identity());
    struct Case {
        const char* name;
        float brightness, contrast, saturation, r, g, b;
        Vector4 in, out;
    };
    // Brightness adds its excess over 1: 0.5 + 0.2 = 0.7, where a product would give 0.6. Contrast
    // scales the distance from 0.5: (0.75 - 0.5) x 2 + 0.5 = 1. The red offset goes in before
    // contrast: (0.5 + 0.1 - 0.5) x 2 + 0.5 = 0.7; added afterwards it would give 0.6.
    const Case cases[] = {
        {"brightness lifts", 1.2f, 1.f, 1.f, 0.f, 0.f, 0.f, {0.5f, 0.5f, 0.5f, 1.f}, {0.7f, 0.7f, 0.7f, 1.f}},
        {"contrast about mid-grey", 1.f, 2.f, 1.f, 0.f, 0.f, 0.f, {0.75f, 0.5f, 0.25f, 1.f}, {1.f, 0.5f, 0.f, 1.f}},
        {"no saturation: luminance", 1.f, 1.f, 0.f, 0.f, 0.f, 0.f, {1.f, 0.f, 0.f, 1.f}, {0.3086f, 0.3086f, 0.3086f, 1.f}},
        {"offset first, then the rest", 1.f, 2.f, 1.f, 0.1f, 0.f, 0.f, {0.5f, 0.5f, 0.5f, 1.f}, {0.7f, 0.5f, 0.5f, 1.f}},
    };
    for (const Case& c : cases) {
        const Vector4 out = QVColorCorrectionEffect::ColorMatrix(c.brightness, c.contrast, c.saturation, c.r, c.g, c.b) * c.in;
        EXPECT_NEAR(out.x, c.out.x, 1e-5f) << c.name;
        EXPECT_NEAR(out.y, c.out.y, 1e-5f) << c.name;
        EXPECT_NEAR(out.z, c.out.z, 1e-5f) << c.name;
        EXPECT_NEAR(out.w, c.out.w, 1e-5f) << c.name;
    }
}

TEST_F(ColorAndUpscalingTest, ColourPassesCopyTheImageThroughTheirShader) {
    DeviceInfo::Initialize(DeviceInfo::Performance::High);
    engine::Camera& camera = MakeMainCamera();
    // Passes run in the order they were added, so the simple one blits first and the full one,
    // being last, writes the screen.
    auto& simple = camera.Owner().AddComponent<QVColorCorrectionEffectSimple>();
    simple.m_ShaderName = "QUORVEL/PostFX/ColorCorrectionSimple";
    simple.R_offs = 0.1f;
    auto& full = camera.Owner().AddComponent<QVColorCorrectionEffect>();
    full.m_ShaderName = "QUORVEL/PostFX/ColorCorrection";
    full.Saturation = 0.5f;
    Step();
    ASSERT_TRUE(simple.Enabled());
    ASSERT_TRUE(full.Enabled());
    const auto blits = null->Of(RenderCallType::Blit);
    ASSERT_EQ(blits.size(), 2u);
    EXPECT_EQ(blits[0]->shaderName, "QUORVEL/PostFX/ColorCorrectionSimple");
    EXPECT_EQ(blits[1]->shaderName, "QUORVEL/PostFX/ColorCorrection");
    EXPECT_EQ(blits[1]->destination, nullptr);
    const Vector4 bias = simple.GetMaterial()->GetVector("_ColorBias");
    EXPECT_FLOAT_EQ(bias.x, 0.1f);
    EXPECT_FLOAT_EQ(bias.w, 0.f);
    // The material holds the transpose of what ColorMatrix returns, so the expected matrix is
    // transposed before comparing.
    ExpectNear(full.GetMaterial()->GetMatrix("_ColorMatrix"),
               QVColorCorrectionEffect::ColorMatrix(1.f, 1.f, 0.5f, 0.f, 0.f, 0.f).Transpose());
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();

    // A colour pass without a shader switches itself off at start.
    auto& bare = camera.Owner().AddComponent<QVColorCorrectionEffect>();
    // The shader name is left unset here, and the pass must be off after its first frame.
    Step();
    EXPECT_FALSE(bare.Enabled());
}

// The grade needs no draw of its own when the next pass reads the image through its grid anyway:
// that pass grades what it reads. Before a pass that cannot, or as the last pass, it draws.
TEST_F(ColorAndUpscalingTest, TheGradeIsDrawnByTheNextPassWhenThatOneReadsTheImage) {
    DeviceInfo::Initialize(DeviceInfo::Performance::High);
    struct Case {
        const char* name;
        bool wavesAfter, simpleAfter;
        int gradeBlits;  // blits through the grade's own shader
        bool handed;     // the waves' draw grades
    };
    const Case cases[] = {
        {"before the waves", true, false, 0, true},
        {"before the simple colour pass", false, true, 1, false},
        {"last", false, false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Camera& camera = MakeMainCamera();
        auto& grade = camera.Owner().AddComponent<QVColorCorrectionEffect>();
        grade.m_ShaderName = "QUORVEL/PostFX/ColorCorrection";
        grade.Saturation = 0.5f;
        // No wave is spawned, yet the pass still draws once a frame, and that draw is what takes
        // over the grading.
        QVExplosionPostFX* waves = c.wavesAfter ? &camera.Owner().AddComponent<QVExplosionPostFX>() : nullptr;
        if (c.simpleAfter) {
            auto& simple = camera.Owner().AddComponent<QVColorCorrectionEffectSimple>();
            simple.m_ShaderName = "QUORVEL/PostFX/ColorCorrectionSimple";
        }
        Step();
        // The first frame lets the components start; its calls are dropped so that the counts
        // below cover exactly one settled frame.
        null->Clear();
        Step();
        int gradeBlits = 0;
        // Counted by shader name, since the simple pass blits too and must not be taken for the
        // grade.
        for (const auto* blit : null->Of(RenderCallType::Blit))
            if (blit->shaderName == "QUORVEL/PostFX/ColorCorrection") ++gradeBlits;
        EXPECT_EQ(gradeBlits, c.gradeBlits);
        if (waves != nullptr) {
            engine::Material& material = *waves->GetMaterial();
            EXPECT_EQ(material.GetFloat("_SourceGraded"), c.handed ? 1.f : 0.f);
            // The waves get the grade's matrix just as its own material holds it, already
            // transposed.
            ExpectNear(material.GetMatrix("_SourceGrade"), grade.GetMaterial()->GetMatrix("_ColorMatrix"));
            ASSERT_EQ(null->Count(RenderCallType::DrawMeshNow), 1);
            EXPECT_EQ(null->Of(RenderCallType::DrawMeshNow)[0]->destination, nullptr) << "the waves write the screen";
            // Without the grade the waves read the image as it is.
            grade.SetEnabled(false);
            Step();
            EXPECT_EQ(material.GetFloat("_SourceGraded"), 0.f);
        }
        EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
        engine::DestroyImmediate(camera.Owner());
    }
}

TEST_F(ColorAndUpscalingTest, TheSimpleColourPassTurnsOffOnALowGradeDevice) {
    DeviceInfo::Initialize(DeviceInfo::Performance::Low);
    engine::Camera& camera = MakeMainCamera();
    auto& simple = camera.Owner().AddComponent<QVColorCorrectionEffectSimple>();
    simple.m_ShaderName = "QUORVEL/PostFX/ColorCorrectionSimple";
    Step();
    EXPECT_FALSE(simple.Enabled());
    // With its one pass off, the camera no longer counts as having image effects.
    EXPECT_FALSE(camera.HasImageEffects());
}

TEST(UpscalingSizeTest, ReducedSizes) {
    struct Case {
        int percent, width, height;
    };
    // The percentage is what is taken away: 10 leaves 1280 x 0.9 = 1152 by 648. At 95 the width
    // comes to 64 and the height to 36, which is raised to the minimum side of 64, so the aspect
    // is not kept there.
    const Case cases[] = {{10, 1152, 648}, {95, 64, 64}, {50, 640, 360}};
    for (const Case& c : cases) {
        int width = 0, height = 0;
        CameraUpscaling::ReducedSize(1280, 720, c.percent, 64, width, height);
        EXPECT_EQ(width, c.width) << c.percent << " %";
        EXPECT_EQ(height, c.height) << c.percent << " %";
    }
}

TEST_F(ColorAndUpscalingTest, UpscalingDrawsTheCameraSmallAndTheAuxiliaryCameraScalesItUp) {
    struct Case {
        const char* name;
        bool enabled;
        // The reduced width is 1152, so a limit of 1024 refuses the texture.
        int refuseAbove;  // the renderer's largest texture side; -1: any
        bool upscaled;
    };
    const Case cases[] = {
        {"on", true, -1, true},
        {"off", false, -1, false},
        {"texture refused", true, 1024, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        null->SetMaxRenderTextureSize(c.refuseAbove);
        engine::Camera& camera = MakeMainCamera();
        // Kept inactive while the switch is set, because the upscaler reads it when it wakes.
        camera.Owner().SetActive(false);
        auto& upscaling = camera.Owner().AddComponent<CameraUpscaling>();
        upscaling.m_EnableUpscaling = c.enabled;
        camera.Owner().SetActive(true);  // set up now, with its fields set
        null->Clear();
        Step();
        engine::SceneObject* aux = engine::SceneObject::Find("UpscalingAUXCam");
        if (c.upscaled) {
            ASSERT_NE(aux, nullptr);
            ASSERT_NE(camera.TargetTexture(), nullptr);
            EXPECT_EQ(camera.TargetTexture()->Width(), 1152);
            EXPECT_EQ(camera.TargetTexture()->Height(), 648);
            EXPECT_EQ(camera.TargetTexture()->Format(), engine::RenderTextureFormat::RGB565);
            EXPECT_EQ(camera.TargetTexture()->DepthBits(), 16);
            engine::Camera* auxCamera = aux->GetComponent<engine::Camera>();
            // The auxiliary camera draws no objects and clears nothing; what it adds to the frame
            // is the one blit that scales the image up.
            EXPECT_EQ(auxCamera->CullingMask(), 0u);
            EXPECT_EQ(auxCamera->ClearFlags(), engine::CameraClearFlags::Nothing);
            EXPECT_EQ(aux->GetTransform().Position(), engine::Vector3(9999.f, 9999.f, 9999.f));
            const auto blits = null->Of(RenderCallType::Blit);
            ASSERT_EQ(blits.size(), 1u);
            EXPECT_EQ(blits[0]->source, camera.TargetTexture().get());
            EXPECT_EQ(blits[0]->destination, nullptr) << "the reduced image goes to the screen";
        } else {
            // A refused texture must end just like upscaling switched off: no auxiliary camera,
            // and the main camera drawing straight to the screen.
            EXPECT_EQ(aux, nullptr);
            EXPECT_EQ(camera.TargetTexture(), nullptr) << "the camera keeps the screen";
            const auto begins = null->Of(RenderCallType::BeginCamera);
            ASSERT_EQ(begins.size(), 1u);
            EXPECT_EQ(begins[0]->destination, nullptr);
        }
        // A refusal is logged once as an error; the other two cases log none. The log is then
        // cleared so that the next case counts from zero.
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "CameraUpscaling::Awake()"), c.refuseAbove >= 0 ? 1 : 0);
        log.Clear();
        engine::DestroyImmediate(camera.Owner());
        // The auxiliary camera is an object of its own. If it outlived the main camera, the next
        // case would find it by name and fail its null check.
        if (engine::SceneObject* left = engine::SceneObject::Find("UpscalingAUXCam")) engine::DestroyImmediate(*left);
    }
    null->SetMaxRenderTextureSize(-1);
}

}  // namespace

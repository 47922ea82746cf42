// The full-screen passes drawn by the OpenGL renderer over a small grey-box hall: the plain image,
// an explosion wave, lamp glows (one lamp behind a wall, which stays dark), a flash-bang, colour
// correction on and off, the upscaled image, and water drops. Skipped without a display; the
// screen_passes_screenshot test runs it under Xvfb and keeps the pictures (fx-*.png) in the folder
// KORVANTH_FX_SCREENSHOTS names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/window/PrimitiveMesh.h"
#include "game/effects/CameraUpscaling.h"
#include "game/effects/QVColorCorrectionEffect.h"
#include "game/effects/QVExplosionPostFX.h"
#include "game/effects/QVRefractionEffects.h"
#include "game/effects/QVScreenSpaceVertexGridFX.h"
#include "game/effects/ScreenDrops.h"
#include "game/effects/ScreenSpaceGlowEmitter.h"
#include "game/effects/ScreenSpaceLightFXMgr.h"
#include "support/GlScreenshotFixture.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::SceneObject;
using engine::Vector3;

constexpr const char* kFolder = "KORVANTH_FX_SCREENSHOTS";
constexpr float kFrame = 1.f / 30.f;  // seconds

class ScreenPassesScreenshotTest : public test::GlScreenshotTest {
protected:
    void SetUp() override {
        test::GlScreenshotTest::SetUp();
        if (IsSkipped()) return;
        BuildHall();
    }

    SceneObject& Box(const char* name, Vector3 position, Vector3 size, Color color, bool solid = true, bool lit = true) {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        auto& mesh = object.AddComponent<engine::PrimitiveMesh>();
        mesh.SetShape(engine::PrimitiveShape::Cube);
        mesh.SetSize(size);
        mesh.Rebuild();
        auto material = engine::Material::Create(lit ? "Diffuse" : "Unlit/Color");
        material->SetColor(color);
        object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
        if (solid) object.AddComponent<engine::BoxCollider>().SetSize(size);
        return object;
    }

    // A hall 12 m wide and 5 m high: floor, ceiling, walls, shop fronts in colours, pillars, a
    // partition wall on the right, and lamps under the ceiling.
    void BuildHall() {
        SceneObject& eye = SceneObject::Create("MainCamera");
        eye.SetTag("MainCamera");
        eye.GetTransform().SetPosition({0.f, 1.7f, -7.f});
        camera = &eye.AddComponent<engine::Camera>();
        camera->SetFieldOfView(60.f);
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Color(0.1f, 0.1f, 0.12f, 1.f));

        Box("Floor", {0.f, -0.1f, 3.f}, {12.f, 0.2f, 24.f}, Color(0.36f, 0.34f, 0.32f, 1.f));
        Box("Ceiling", {0.f, 5.1f, 3.f}, {12.f, 0.2f, 24.f}, Color(0.22f, 0.22f, 0.24f, 1.f));
        Box("BackWall", {0.f, 2.5f, 12.f}, {12.f, 5.f, 0.2f}, Color(0.55f, 0.5f, 0.42f, 1.f));
        Box("LeftWall", {-6.f, 2.5f, 3.f}, {0.2f, 5.f, 24.f}, Color(0.45f, 0.43f, 0.4f, 1.f));
        Box("RightWall", {6.f, 2.5f, 3.f}, {0.2f, 5.f, 24.f}, Color(0.45f, 0.43f, 0.4f, 1.f));
        const Color fronts[] = {Color(0.7f, 0.2f, 0.2f, 1.f), Color(0.2f, 0.5f, 0.7f, 1.f), Color(0.25f, 0.6f, 0.3f, 1.f)};
        for (int i = 0; i < 3; ++i)
            Box("ShopFront", {-3.6f + 3.6f * static_cast<float>(i), 1.2f, 11.8f}, {2.6f, 2.4f, 0.2f}, fronts[i]);
        for (float x : {-3.f, 3.f})
            for (float z : {2.f, 7.f}) Box("Pillar", {x, 2.5f, z}, {0.6f, 5.f, 0.6f}, Color(0.62f, 0.6f, 0.56f, 1.f));
        // A partition on the right with a lamp behind it.
        Box("Partition", {3.6f, 3.4f, 4.4f}, {2.2f, 3.2f, 0.2f}, Color(0.3f, 0.28f, 0.3f, 1.f));
        engine::Physics::SyncTransforms();
    }

    // A lamp under the ceiling facing the camera, with its glow.
    game::ScreenSpaceGlowEmitter& Lamp(Vector3 position, Color color) {
        SceneObject& lamp = Box("Lamp", position, {0.5f, 0.15f, 0.5f}, Color(0.95f, 0.92f, 0.8f, 1.f), false, false);
        SceneObject& source = SceneObject::Create("Glow");
        source.GetTransform().SetParent(&lamp.GetTransform());
        source.GetTransform().SetPosition(position - Vector3(0.f, 0.15f, 0.f));
        source.GetTransform().SetRotation(engine::Quaternion::LookRotation(camera->GetTransform().Position() - position));
        auto& glow = source.AddComponent<game::ScreenSpaceGlowEmitter>();
        glow.m_Color = color;
        glow.m_Radius = 4.f;
        glow.m_ConeAngle = 120.f;
        return glow;
    }

    std::vector<Color32> Shoot(const std::string& name, const char* folder) {
        return test::ScreenshotSupport::Shoot(*gl, folder, name, m_width, m_height);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) Step(kFrame);
    }

    static float Luma(Color32 c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }
    // Mean brightness of a box of pixels around (x, y), bottom row first.
    float MeanAround(const std::vector<Color32>& pixels, int x, int y, int half = 6) const {
        float sum = 0.f;
        int n = 0;
        for (int j = y - half; j <= y + half; ++j)
            for (int i = x - half; i <= x + half; ++i) {
                if (i < 0 || j < 0 || i >= m_width || j >= m_height) continue;
                sum += Luma(pixels[static_cast<size_t>(j * m_width + i)]);
                ++n;
            }
        return n > 0 ? sum / static_cast<float>(n) : 0.f;
    }
    static float Mean(const std::vector<Color32>& pixels) {
        double sum = 0.0;
        for (const Color32& c : pixels) sum += Luma(c);
        return static_cast<float>(sum / static_cast<double>(pixels.size()));
    }
    static float MeanSaturation(const std::vector<Color32>& pixels) {
        double sum = 0.0;
        for (const Color32& c : pixels) sum += std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
        return static_cast<float>(sum / static_cast<double>(pixels.size()));
    }
    static int Changed(const std::vector<Color32>& a, const std::vector<Color32>& b, int threshold = 12) {
        int n = 0;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i)
            n += std::abs(Luma(a[i]) - Luma(b[i])) > static_cast<float>(threshold) ? 1 : 0;
        return n;
    }
    // Where a world point lands in the last picture, in pixels.
    void ScreenOf(Vector3 world, int& x, int& y) const {
        const Vector3 p = camera->WorldToViewportPoint(world);
        x = static_cast<int>(p.x * static_cast<float>(m_width));
        y = static_cast<int>(p.y * static_cast<float>(m_height));
    }

    engine::Camera* camera = nullptr;
    int m_width = 0, m_height = 0;  // of the last picture
};

TEST_F(ScreenPassesScreenshotTest, AnExplosionWaveBendsTheImageInRings) {
    Frames(2);
    const std::vector<Color32> plain = Shoot("fx-plain.png", kFolder);
    auto& pass = camera->Owner().AddComponent<game::QVExplosionPostFX>();
    ASSERT_TRUE(pass.m_InitOK) << log.Text();
    game::QVExplosionPostFX::S_WaveParams wave;
    wave.m_Amplitude = 0.75f;
    wave.m_Freq = 20.f;
    wave.m_Speed = 1.f;
    wave.m_Duration = 2.f;
    wave.m_Radius = 0.6f;
    pass.EmitGrenadeExplosionWave({0.45f, 0.45f}, wave);
    Frames(9);  // 0.3 s: the front is 0.3 viewport widths out
    const std::vector<Color32> waved = Shoot("fx-wave.png", kFolder);
    EXPECT_GT(Changed(plain, waved), m_width * m_height / 40) << "the rings move a good part of the image";
    // Beyond the wave's radius the image is untouched.
    EXPECT_NEAR(MeanAround(waved, m_width - 20, m_height - 20), MeanAround(plain, m_width - 20, m_height - 20), 2.f);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(ScreenPassesScreenshotTest, LampsGlowUnlessAWallHidesThem) {
    const Vector3 shown[] = {{-3.f, 4.7f, 5.f}, {0.f, 4.7f, 9.f}, {-4.5f, 4.7f, 10.f}};
    const Vector3 hidden(4.2f, 3.4f, 6.f);  // behind the partition, over 2 m from the camera
    for (const Vector3& p : shown) Lamp(p, Color(1.f, 0.85f, 0.55f, 1.f));
    Lamp(hidden, Color(1.f, 0.85f, 0.55f, 1.f));
    Frames(2);
    const std::vector<Color32> plain = Shoot("fx-lamps-plain.png", kFolder);

    auto& pass = camera->Owner().AddComponent<game::QVScreenSpaceVertexGridFX>();
    pass.m_DirFadeoutStrength = 2.f;  // lamps under the ceiling, seen from below at an angle
    SceneObject::Create("LightFX").AddComponent<game::ScreenSpaceLightFXMgr>();
    Frames(2);
    ASSERT_TRUE(pass.Enabled());
    EXPECT_EQ(pass.NumActiveGlows(), 3);
    const std::vector<Color32> lit = Shoot("fx-glows.png", kFolder);
    float weakest = 255.f;
    for (const Vector3& p : shown) {
        int x = 0, y = 0;
        ScreenOf(p - Vector3(0.f, 0.15f, 0.f), x, y);
        const float gain = MeanAround(lit, x, y) - MeanAround(plain, x, y);
        EXPECT_GT(gain, 25.f) << "a lamp at " << x << ", " << y;
        weakest = std::min(weakest, gain);
    }
    int x = 0, y = 0;
    ScreenOf(hidden, x, y);
    // Only the others' halos reach the spot where the hidden lamp is.
    EXPECT_LT(MeanAround(lit, x, y) - MeanAround(plain, x, y), 0.5f * weakest) << "the hidden lamp stays dark";
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(ScreenPassesScreenshotTest, AFlashBangWhitensTheScreen) {
    auto& pass = camera->Owner().AddComponent<game::QVScreenSpaceVertexGridFX>();
    SceneObject::Create("LightFX").AddComponent<game::ScreenSpaceLightFXMgr>();
    Frames(2);
    const std::vector<Color32> plain = Shoot("fx-flashbang-before.png", kFolder);
    pass.SpawnFlashbang(Color(1.f, 1.f, 1.f, 1.f), 0.8f);
    Frames(15);  // 0.5 s: at its peak
    const std::vector<Color32> flash = Shoot("fx-flashbang.png", kFolder);
    EXPECT_GT(Mean(flash), Mean(plain) + 120.f);
    Frames(105);  // 4 s: on its way out
    const std::vector<Color32> fading = Shoot("fx-flashbang-fading.png", kFolder);
    EXPECT_GT(Mean(fading), Mean(plain) + 30.f);
    EXPECT_LT(Mean(fading), Mean(flash) - 40.f);
}

TEST_F(ScreenPassesScreenshotTest, ColourCorrectionGradesTheImage) {
    auto& grade = camera->Owner().AddComponent<game::QVColorCorrectionEffect>();
    grade.m_ShaderName = "QUORVEL/PostFX/ColorCorrection";
    grade.SetEnabled(false);
    Frames(2);
    const std::vector<Color32> off = Shoot("fx-colour-off.png", kFolder);
    grade.Saturation = 0.15f;
    grade.Brightness = 1.15f;
    grade.Contrast = 1.25f;
    grade.B_offs = 0.06f;
    grade.SetEnabled(true);
    Frames(2);
    const std::vector<Color32> on = Shoot("fx-colour-on.png", kFolder);
    EXPECT_LT(MeanSaturation(on), MeanSaturation(off) * 0.6f);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(ScreenPassesScreenshotTest, UpscalingDrawsASmallerImageScaledToTheScreen) {
    Frames(2);
    const std::vector<Color32> full = Shoot("fx-full-size.png", kFolder);
    camera->Owner().SetActive(false);
    auto& upscaling = camera->Owner().AddComponent<game::CameraUpscaling>();
    upscaling.m_EnableUpscaling = true;
    upscaling.m_ReduceScreenSizeByPercent = 75;
    camera->Owner().SetActive(true);
    ASSERT_NE(camera->TargetTexture(), nullptr);
    EXPECT_EQ(camera->TargetTexture()->Width(), engine::Screen::Width() / 4);
    Frames(2);
    const std::vector<Color32> upscaled = Shoot("fx-upscaled.png", kFolder);
    // The same picture, coarser: close on average, not black.
    EXPECT_NEAR(Mean(upscaled), Mean(full), 6.f);
    EXPECT_GT(Changed(full, upscaled, 20), 100) << "edges are blockier";
}

// Water drops on the screen through the refraction pass: drops that have not begun to show leave
// the picture exactly as the pass draws it without drops; a few frames later they bend it.
TEST_F(ScreenPassesScreenshotTest, DropsBendTheImageOnceTheyShowAndLeaveItUntouchedBefore) {
    SceneObject& eye = camera->Owner();
    eye.SetActive(false);
    auto& drops = eye.AddComponent<game::ScreenDrops>();
    auto& pass = eye.AddComponent<game::QVRefractionEffects>();
    pass.m_ShaderName = "QUORVEL/PostFX/Refraction";
    pass.m_WaterScreenRefractionMat = engine::Resources::Load<engine::Material>("Effects/WaterScreenRefraction");
    eye.SetActive(true);
    ASSERT_NE(pass.m_ScreenDropsSimMeshFilter.Get(), nullptr);
    Frames(2);
    const std::vector<Color32> dry = Shoot("fx-drops-none.png", kFolder);

    engine::Time::SetTimeScale(0.f);  // the drops stay at the age of 0 s: not yet faded in
    drops.SpawnDrops(60);
    Frames(2);
    EXPECT_EQ(drops.NumDecals(), 60);
    const std::vector<Color32> arriving = Shoot("fx-drops-arriving.png", kFolder);
    engine::Time::SetTimeScale(1.f);
    ASSERT_EQ(arriving.size(), dry.size());
    int differing = 0;
    for (size_t i = 0; i < dry.size(); ++i)
        differing += dry[i].r != arriving[i].r || dry[i].g != arriving[i].g || dry[i].b != arriving[i].b ? 1 : 0;
    EXPECT_EQ(differing, 0) << "no drop shows yet";

    Frames(9);  // 0.3 s: in, and not yet fading
    engine::Time::SetTimeScale(0.f);
    Frames(1);
    const std::vector<Color32> wet = Shoot("fx-drops.png", kFolder);
    EXPECT_GT(Changed(wet, dry, 4), m_width * m_height / 20) << "the drops bend and shade the picture";

    // Last on the camera, the pass draws the drops over the image where it lies; followed by another
    // pass (a plain copy here), it draws the image and the drops into that one's source: the same
    // picture.
    const engine::EventToken copy = camera->AddImageEffect(
        [](engine::RenderTexture* source, engine::RenderTexture* destination) { engine::Graphics::Blit(source, destination); });
    Frames(1);
    const std::vector<Color32> copied = Shoot("fx-drops-then-a-copy.png", kFolder);
    camera->RemoveImageEffect(copy);
    ASSERT_EQ(copied.size(), wet.size());
    int moved = 0;
    for (size_t i = 0; i < wet.size(); ++i) moved += copied[i] == wet[i] ? 0 : 1;
    EXPECT_EQ(moved, 0) << "pixels that differ";

    // Each drop drawn only where its tile has cover gives the picture of the whole quads.
    game::QVRefractionEffects::SetCutsDropsToCover(false);
    Frames(1);
    const std::vector<Color32> whole = Shoot("fx-drops-whole-quads.png", kFolder);
    game::QVRefractionEffects::SetCutsDropsToCover(true);
    engine::Time::SetTimeScale(1.f);
    ASSERT_EQ(whole.size(), wet.size());
    int largest = 0, off = 0;
    for (size_t i = 0; i < wet.size(); ++i) {
        const int d = std::max({std::abs(wet[i].r - whole[i].r), std::abs(wet[i].g - whole[i].g),
                                std::abs(wet[i].b - whole[i].b)});
        largest = std::max(largest, d);
        off += d > 0 ? 1 : 0;
    }
    EXPECT_LE(largest, 1) << off << " pixels differ";
    EXPECT_LT(off, m_width * m_height / 1000);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace

// Lightning: the mesh's size and layout, where lines start and end for each choice of emission
// axes, and the material values set after every frame.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "game/effects/LightningFX.h"
#include "ScreenPassFixture.h"

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using game::LightningFX;

namespace {

// For values that went through float arithmetic. Values stored as they are, or exact in binary
// such as 5/32, are compared with EXPECT_EQ instead.
constexpr float kEps = 1e-4f;
// 32 segments of 4 corners each; neighbouring segments do not share vertices.
constexpr int kVerticesPerLine = 128;

class LightningFXTest : public test::ScreenPassTest {
protected:
    // Settings go on before the component wakes, as a scene file does.
    template <class Setup>
    LightningFX& Make(Setup setup) {
        SceneObject& object = SceneObject::Create("Bolts");
        object.SetActive(false);
        auto& fx = object.AddComponent<LightningFX>();
        setup(fx);
        // Waking builds the mesh from the settings, so its vertices can be read without running a
        // frame, and a line count or axis set later would come too late for these checks.
        object.SetActive(true);
        return fx;
    }
    static Vector3 LineStart(const LightningFX& fx, int line) {
        return fx.GetMesh()->Vertices()[static_cast<size_t>(line * kVerticesPerLine)];
    }
    static Vector3 LineEnd(const LightningFX& fx, int line) {
        return fx.GetMesh()->Vertices()[static_cast<size_t>(line * kVerticesPerLine + kVerticesPerLine - 1)];
    }
};

TEST_F(LightningFXTest, TwentyLinesMakeTheMeshOfStripsOfThirtyTwoSegments) {
    LightningFX& fx = Make([](LightningFX&) {});
    const engine::Mesh& mesh = *fx.GetMesh();
    // 20 lines of 128 vertices, and 20 * 32 segments of 6 indices each make 3840.
    EXPECT_EQ(mesh.VertexCount(), 2560);
    EXPECT_EQ(mesh.GetIndices(0).size(), 3840u);

    // Line 3, segment 5: its four corners, texture coordinates and triangles.
    const size_t b = 128 * 3 + 4 * 5;
    const auto& v = mesh.Vertices();
    // Here b is 384 + 20 = 404. The corners coincide in pairs, so the strip has no width in the
    // mesh itself; the texture coordinate's y of 1 or -1 tells its two sides apart.
    EXPECT_EQ(v[b], v[b + 1]);
    EXPECT_EQ(v[b + 2], v[b + 3]);
    const Vector3 start = LineStart(fx, 3), end = LineEnd(fx, 3);
    const Vector3 step = (end - start) / 32.f;
    EXPECT_NEAR(Vector3::Distance(v[b], start + step * 5.f), 0.f, kEps);
    // The normal carries the segment's whole vector, direction and length, and is not scaled to
    // length 1.
    EXPECT_NEAR(Vector3::Distance(mesh.Normals()[b + 3], step), 0.f, kEps);
    // The first coordinate is the distance run along the line, not a fraction, so it depends on
    // how long the line is.
    EXPECT_NEAR(mesh.Uv()[b].x, 5.f * step.Magnitude(), kEps);
    EXPECT_NEAR(mesh.Uv()[b + 2].x, 6.f * step.Magnitude(), kEps);
    EXPECT_EQ(mesh.Uv()[b].y, 1.f);
    EXPECT_EQ(mesh.Uv()[b + 1].y, -1.f);
    // The second set holds the line's number and the fraction of the line covered, here 5 of 32
    // segments.
    EXPECT_EQ(mesh.Uv2()[b + 1], Vector2(3.f, 5.f / 32.f));
    EXPECT_EQ(mesh.Uv2()[b + 3], Vector2(3.f, 6.f / 32.f));
    const auto& i = mesh.GetIndices(0);
    const size_t k = 192 * 3 + 6 * 5;
    const int bi = static_cast<int>(b);
    // From index 576 + 30 = 606 on, the triangles are 404, 405, 406 and 406, 405, 407, which share
    // the edge between 405 and 406.
    EXPECT_EQ(std::vector<int>(i.begin() + static_cast<long>(k), i.begin() + static_cast<long>(k + 6)),
              (std::vector<int>{bi, bi + 1, bi + 2, bi + 2, bi + 1, bi + 3}));

    const auto* renderer = fx.Owner().GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_FALSE(renderer->CastShadows());
    EXPECT_FALSE(renderer->ReceiveShadows());
    // With the shared resource, values set for one bolt effect would show on all others using it.
    EXPECT_NE(renderer->GetSharedMaterial(), engine::Resources::Load<engine::Material>(LightningFX::kMaterialPath))
        << "an own copy of the bolt material";
}

TEST_F(LightningFXTest, LinesRunBetweenOppositeFacesOfTheChosenAxes) {
    // No axis: every line collapses to the centre.
    LightningFX& none = Make([](LightningFX& fx) { fx.m_EmitPlaneX = false; });
    EXPECT_EQ(none.NumEmitAxes(), 0);
    for (const Vector3& p : none.GetMesh()->Vertices()) EXPECT_EQ(p, Vector3::Zero());

    // Only x (the default): from x = 1.5 to x = -1.5 at the same y and z, inside the box.
    LightningFX& x = Make([](LightningFX&) {});
    for (int line = 0; line < 20; ++line) {
        const Vector3 a = LineStart(x, line), b = LineEnd(x, line);
        EXPECT_NEAR(a.x, 1.5f, kEps);
        EXPECT_NEAR(b.x, -1.5f, kEps);
        // Lines are parallel by default, so the two ends differ in x alone.
        EXPECT_NEAR(a.y, b.y, kEps);
        EXPECT_NEAR(a.z, b.z, kEps);
        EXPECT_LE(std::fabs(a.y), 1.5f);
        EXPECT_LE(std::fabs(a.z), 1.5f);
    }

    // x and y: the two axes about equally often; not parallel: the ends differ on their faces.
    LightningFX& xy = Make([](LightningFX& fx) {
        fx.m_EmitPlaneY = true;
        fx.m_EmitParallelLines = false;
        fx.m_MaxLines = 400;
    });
    // Two axes with two opposite faces each; the y faces follow as planes 2 and 3.
    EXPECT_EQ(xy.NumEmitPlanes(), 4);
    EXPECT_EQ(xy.EmitPlane(2).m_Base, Vector3(0.f, 1.5f, 0.f));
    EXPECT_EQ(xy.EmitPlane(3).m_Base, Vector3(0.f, -1.5f, 0.f));
    int alongX = 0, skew = 0;
    for (int line = 0; line < 400; ++line) {
        const Vector3 a = LineStart(xy, line), b = LineEnd(xy, line);
        // A line counts as running along x when it starts on the face at 1.5 and ends on the one
        // at -1.5. Any other line must then run between the y faces.
        if (std::fabs(a.x - 1.5f) < kEps && std::fabs(b.x + 1.5f) < kEps) {
            ++alongX;
            if (std::fabs(a.y - b.y) > kEps) ++skew;
        } else {
            EXPECT_NEAR(a.y, 1.5f, kEps);
            EXPECT_NEAR(b.y, -1.5f, kEps);
        }
    }
    // An even choice gives about 200 of 400. The spread is about 10 lines, so a margin of 40 keeps
    // chance from failing the test.
    EXPECT_GT(alongX, 160);
    EXPECT_LT(alongX, 240);
    // Ends picked separately on their faces seldom share the same y, so well over half must be
    // skewed.
    EXPECT_GT(skew, alongX / 2);
}

TEST_F(LightningFXTest, MaterialValuesAreSetAfterEveryFrame) {
    LightningFX& fx = Make([](LightningFX&) {});
    // Changed after waking on purpose: the new values can reach the material only if they are
    // written again as frames run.
    fx.m_LinesWidth = 0.5f;
    fx.m_DurationOnOff = {0.3f, 1.f};
    Step();
    const engine::Material& m = *fx.GetMaterialCopy();
    // Settings with two parts fill x and y, and the rest stays zero.
    EXPECT_EQ(m.GetVector("_Duration"), Vector4(0.3f, 1.f, 0.f, 0.f));
    EXPECT_EQ(m.GetVector("_Amplitude"), Vector4(0.2f, 0.01f, 0.f, 0.f));
    EXPECT_EQ(m.GetVector("_NoiseFreqs"), Vector4(4.f, 8.f, 16.f, 32.f));
    EXPECT_EQ(m.GetVector("_NoiseSpeeds"), Vector4(3.2f, 2.3f, 0.5f, 1.f));
    EXPECT_EQ(m.GetVector("_NoiseAmps"), Vector4(2.f, 1.f, 0.5f, 0.125f));
    // Several single values share this vector: x is the line width set above and z the screen's
    // width over height, 1280 / 720 or about 1.78.
    const Vector4 other = m.GetVector("_OtherParams");
    EXPECT_EQ(other.x, 0.5f);
    EXPECT_EQ(other.y, 0.025f);
    EXPECT_NEAR(other.z, 1280.f / 720.f, kEps);
    EXPECT_EQ(m.GetColor("_Color"), engine::Color(0.4f, 0.4980392f, 0.9921569f, 1.f));

    // Switching the component must carry over to the renderer, a separate component that would
    // otherwise go on drawing the bolts.
    fx.SetEnabled(false);
    EXPECT_FALSE(fx.Owner().GetComponent<engine::MeshRenderer>()->Enabled());
    fx.SetEnabled(true);
    EXPECT_TRUE(fx.Owner().GetComponent<engine::MeshRenderer>()->Enabled());
}

}  // namespace

/*
 * Checks how material values, texture properties, fog settings and blend modes become the numbers
 * and states handed to GL. Packing follows the uniform kind the program declares rather than the
 * value's own type, and the returned count tells how many floats were written. The fog test works
 * on static RenderSettings, so it resets them before it starts and again when it is done.
 */
#include <gtest/gtest.h>

#include "engine/render/RenderSettings.h"
#include "engine/render/gl/GlUniformPacking.h"

using namespace engine;

namespace {

// Sixteen floats hold a Mat4, the largest kind packed here. Count is what the packer returned,
// with 0 for a value that does not suit the kind.
struct Packed {
    int count = 0;
    float v[16] = {};
};

Packed Pack(const ShaderValue& value, GlUniformKind kind) {
    Packed p;
    p.count = GlUniformPacking::Pack(value, kind, p.v);
    return p;
}

TEST(GlUniformPacking, ValuesFillTheUniformKindTheProgramDeclares) {
    const ShaderValue color = ShaderValue::OfColor(Color(0.1f, 0.2f, 0.3f, 0.4f));
    const ShaderValue number = ShaderValue::OfFloat(0.75f);
    const ShaderValue vector = ShaderValue::OfVector(Vector4(1.f, 2.f, 3.f, 4.f));

    Packed p = Pack(color, GlUniformKind::Vec4);
    ASSERT_EQ(p.count, 4);
    EXPECT_FLOAT_EQ(p.v[0], 0.1f);
    EXPECT_FLOAT_EQ(p.v[3], 0.4f);
    p = Pack(color, GlUniformKind::Vec3);
    ASSERT_EQ(p.count, 3);
    EXPECT_FLOAT_EQ(p.v[2], 0.3f);
    p = Pack(color, GlUniformKind::Float);  // a colour gives its first part
    ASSERT_EQ(p.count, 1);
    EXPECT_FLOAT_EQ(p.v[0], 0.1f);
    p = Pack(number, GlUniformKind::Vec4);  // a float fills every part
    ASSERT_EQ(p.count, 4);
    EXPECT_FLOAT_EQ(p.v[0], 0.75f);
    EXPECT_FLOAT_EQ(p.v[3], 0.75f);
    p = Pack(vector, GlUniformKind::Vec2);
    ASSERT_EQ(p.count, 2);
    EXPECT_FLOAT_EQ(p.v[1], 2.f);
    p = Pack(number, GlUniformKind::Int);
    ASSERT_EQ(p.count, 1);

    Matrix4x4 m = Matrix4x4::Translate({5.f, 6.f, 7.f});
    p = Pack(ShaderValue::OfMatrix(m), GlUniformKind::Mat4);
    ASSERT_EQ(p.count, 16);
    EXPECT_FLOAT_EQ(p.v[12], 5.f);  // column-major, as GL reads it untransposed
    EXPECT_FLOAT_EQ(p.v[14], 7.f);

    // What cannot feed a kind writes nothing.
    EXPECT_EQ(Pack(ShaderValue::OfTexture(nullptr), GlUniformKind::Vec4).count, 0);
    // A vector kind may take fewer parts than a colour has, but a colour cannot be stretched to a
    // matrix, nor a matrix cut down to a vector.
    EXPECT_EQ(Pack(color, GlUniformKind::Mat4).count, 0);
    EXPECT_EQ(Pack(ShaderValue::OfMatrix(m), GlUniformKind::Vec4).count, 0);
    EXPECT_EQ(Pack(color, GlUniformKind::Sampler2D).count, 0);
}

TEST(GlUniformPacking, TextureUniformsAndTheirScaleOffsetAndTexelSize) {
    auto st = GlUniformPacking::TextureUniform("_MainTex_ST");
    ASSERT_TRUE(st);
    EXPECT_EQ(st->property, "_MainTex");
    EXPECT_EQ(st->part, GlTextureUniform::Part::ScaleOffset);
    auto texel = GlUniformPacking::TextureUniform("_Mask_TexelSize");
    ASSERT_TRUE(texel);
    EXPECT_EQ(texel->property, "_Mask");
    EXPECT_EQ(texel->part, GlTextureUniform::Part::TexelSize);
    // A bare suffix has no property name in front of it, so it is not taken as a texture uniform.
    EXPECT_FALSE(GlUniformPacking::TextureUniform("_ST"));
    EXPECT_FALSE(GlUniformPacking::TextureUniform("_Color"));

    ShaderValue tex = ShaderValue::OfTexture(nullptr);
    tex.textureScale = Vector2(2.f, 3.f);
    tex.textureOffset = Vector2(0.25f, 0.5f);
    const Vector4 so = GlUniformPacking::ScaleOffset(&tex);
    EXPECT_EQ(so, Vector4(2.f, 3.f, 0.25f, 0.5f));
    // Without a value the scale is 1 and the offset 0, which leaves texture coordinates as they
    // are.
    EXPECT_EQ(GlUniformPacking::ScaleOffset(nullptr), Vector4(1.f, 1.f, 0.f, 0.f));
    EXPECT_EQ(GlUniformPacking::TexelSize(256, 128), Vector4(1.f / 256.f, 1.f / 128.f, 256.f, 128.f));
    // Sizes below 1 count as 1, so the reciprocals do not divide by zero.
    EXPECT_EQ(GlUniformPacking::TexelSize(0, -3), Vector4(1.f, 1.f, 1.f, 1.f));
}

TEST(GlUniformPacking, FogParametersFollowRenderSettings) {
    RenderSettings::Reset();
    EXPECT_EQ(GlUniformPacking::FogParameters().x, 0.f);  // off
    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(FogMode::Linear);
    RenderSettings::SetFogStartDistance(10.f);
    RenderSettings::SetFogEndDistance(50.f);
    // x is the mode (0 off, 1 linear, 2 exponential, 3 exponential squared), y the density, z and
    // w the start and end distance. No density has been set yet, so 0.01 is the value Reset()
    // leaves.
    EXPECT_EQ(GlUniformPacking::FogParameters(), Vector4(1.f, 0.01f, 10.f, 50.f));
    RenderSettings::SetFogMode(FogMode::Exponential);
    RenderSettings::SetFogDensity(0.2f);
    EXPECT_EQ(GlUniformPacking::FogParameters().x, 2.f);
    EXPECT_FLOAT_EQ(GlUniformPacking::FogParameters().y, 0.2f);
    RenderSettings::SetFogMode(FogMode::ExponentialSquared);
    EXPECT_EQ(GlUniformPacking::FogParameters().x, 3.f);
    // An empty linear range still divides by something.
    RenderSettings::SetFogMode(FogMode::Linear);
    RenderSettings::SetFogEndDistance(10.f);
    // Start and end are both 10 here, yet w must come out above z so that end minus start is not
    // zero.
    EXPECT_GT(GlUniformPacking::FogParameters().w, GlUniformPacking::FogParameters().z);
    RenderSettings::Reset();
}

TEST(GlUniformPacking, BlendStateByShaderModeAndQueue) {
    using F = GlBlendFactor;
    struct Case {
        BlendMode mode;
        int queue;
        GlBlendState expected;
    };
    // For Opaque the queue decides: up to and including kMaxOpaqueQueue blending is off, while at
    // kTransparentQueue the same mode blends by alpha. AlphaBlend blends even in the geometry
    // queue.
    const Case cases[] = {
        {BlendMode::Opaque, Shader::kGeometryQueue, {false, F::One, F::Zero}},
        {BlendMode::Opaque, Shader::kMaxOpaqueQueue, {false, F::One, F::Zero}},
        {BlendMode::Opaque, Shader::kTransparentQueue, {true, F::SrcAlpha, F::OneMinusSrcAlpha}},
        {BlendMode::AlphaBlend, Shader::kGeometryQueue, {true, F::SrcAlpha, F::OneMinusSrcAlpha}},
        {BlendMode::Additive, Shader::kTransparentQueue, {true, F::SrcAlpha, F::One}},
        {BlendMode::Multiply, Shader::kTransparentQueue, {true, F::DstColor, F::Zero}},
        {BlendMode::Premultiplied, Shader::kOverlayQueue, {true, F::One, F::OneMinusSrcAlpha}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GlUniformPacking::BlendFor(c.mode, c.queue), c.expected) << BlendModeName(c.mode) << " at " << c.queue;
}

}  // namespace

/*
 * Turns material values, texture sizes, fog settings and blend modes into plain numbers and enums,
 * keeping no state between calls. Pack serves a property under its own name, while TextureUniform
 * splits a suffixed name so that the caller can choose ScaleOffset or TexelSize for it.
 */
#include "engine/render/gl/GlUniformPacking.h"

#include <algorithm>
#include <cstring>

#include "engine/render/RenderSettings.h"

namespace engine {

// The type checks come first: a matrix feeds only Mat4 and a texture feeds nothing, so AsVector()
// is reached only by the remaining types. When the result is 0, `out` is left untouched.
int GlUniformPacking::Pack(const ShaderValue& value, GlUniformKind kind, float* out) {
    if (value.type == ShaderPropertyType::Texture) return 0;
    if (kind == GlUniformKind::Mat4) {
        if (value.type != ShaderPropertyType::Matrix) return 0;
        std::memcpy(out, value.matrix.m, sizeof(value.matrix.m));
        return 16;
    }
    if (value.type == ShaderPropertyType::Matrix) return 0;
    const Vector4 v = value.AsVector();
    switch (kind) {
        case GlUniformKind::Float:
        case GlUniformKind::Int:
            // `out` holds floats for both kinds, so an Int value is not yet an integer here.
            out[0] = value.AsFloat();
            return 1;
        case GlUniformKind::Vec2:
            out[0] = v.x;
            out[1] = v.y;
            return 2;
        case GlUniformKind::Vec3:
            out[0] = v.x;
            out[1] = v.y;
            out[2] = v.z;
            return 3;
        case GlUniformKind::Vec4:
            out[0] = v.x;
            out[1] = v.y;
            out[2] = v.z;
            out[3] = v.w;
            return 4;
        case GlUniformKind::Mat4:
        case GlUniformKind::Sampler2D:
        case GlUniformKind::Unsupported:
            return 0;
    }
    return 0;
}

Vector4 GlUniformPacking::ScaleOffset(const ShaderValue* texture) {
    if (texture == nullptr || texture->type != ShaderPropertyType::Texture) return {1.f, 1.f, 0.f, 0.f};
    return {texture->textureScale.x, texture->textureScale.y, texture->textureOffset.x, texture->textureOffset.y};
}

Vector4 GlUniformPacking::TexelSize(int width, int height) {
    // A 256 x 128 texture gives (0.00390625, 0.0078125, 256, 128); raising 0 to 1 avoids a
    // division by zero.
    const float w = static_cast<float>(std::max(1, width)), h = static_cast<float>(std::max(1, height));
    return {1.f / w, 1.f / h, w, h};
}

// The returned property is a view into `uniform` and lives only as long as that text. A bare "_ST"
// gives nullopt, since the suffix needs a name before it.
std::optional<GlTextureUniform> GlUniformPacking::TextureUniform(std::string_view uniform) {
    constexpr std::string_view kSt = "_ST", kTexel = "_TexelSize";
    auto ends = [&](std::string_view suffix) {
        return uniform.size() > suffix.size() && uniform.substr(uniform.size() - suffix.size()) == suffix;
    };
    if (ends(kSt)) return GlTextureUniform{uniform.substr(0, uniform.size() - kSt.size()), GlTextureUniform::Part::ScaleOffset};
    if (ends(kTexel))
        return GlTextureUniform{uniform.substr(0, uniform.size() - kTexel.size()), GlTextureUniform::Part::TexelSize};
    return std::nullopt;
}

Vector4 GlUniformPacking::FogParameters() {
    if (!RenderSettings::Fog()) return {0.f, 0.f, 0.f, 1.f};
    float mode = 1.f;
    switch (RenderSettings::GetFogMode()) {
        case FogMode::Linear: mode = 1.f; break;
        case FogMode::Exponential: mode = 2.f; break;
        case FogMode::ExponentialSquared: mode = 3.f; break;
    }
    const float start = RenderSettings::FogStartDistance();
    // An end at or before the start is pushed just past it: start 10 and end 5 give about 10.0001.
    const float end = std::max(RenderSettings::FogEndDistance(), start + 1e-4f);
    return {mode, std::max(0.f, RenderSettings::FogDensity()), start, end};
}

GlBlendState GlUniformPacking::BlendFor(BlendMode mode, int queue) {
    switch (mode) {
        case BlendMode::Opaque:
            // A queue equal to kMaxOpaqueQueue still counts as opaque and draws without blending.
            if (queue > Shader::kMaxOpaqueQueue) return {true, GlBlendFactor::SrcAlpha, GlBlendFactor::OneMinusSrcAlpha};
            return {};
        case BlendMode::AlphaBlend: return {true, GlBlendFactor::SrcAlpha, GlBlendFactor::OneMinusSrcAlpha};
        case BlendMode::Additive: return {true, GlBlendFactor::SrcAlpha, GlBlendFactor::One};
        case BlendMode::Multiply: return {true, GlBlendFactor::DstColor, GlBlendFactor::Zero};
        case BlendMode::Premultiplied: return {true, GlBlendFactor::One, GlBlendFactor::OneMinusSrcAlpha};
    }
    return {};
}

}  // namespace engine

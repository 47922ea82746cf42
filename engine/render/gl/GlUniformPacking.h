#pragma once
// How the values of the render model become GLSL uniform data and blend state, without any GL call.
//
// Uniform names in our GLSL: a material property keeps its name ("_Color", "_MainTex"); a texture
// property also offers "<name>_ST" (vec4: scale.xy, offset.xy; uv' = uv * scale + offset) and
// "<name>_TexelSize" (vec4: 1/width, 1/height, width, height). Engine values start with "u_"
// (matrices, camera, fog, ambient light; see GlRenderBackend).

#include <array>
#include <optional>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderValue.h"

namespace engine {

enum class GlUniformKind { Float, Int, Vec2, Vec3, Vec4, Mat4, Sampler2D, Unsupported };

enum class GlBlendFactor { Zero, One, SrcAlpha, OneMinusSrcAlpha, DstColor };

struct GlBlendState {
    bool enabled = false;
    GlBlendFactor source = GlBlendFactor::One;
    GlBlendFactor destination = GlBlendFactor::Zero;

    bool operator==(const GlBlendState&) const = default;
};

// What a "_ST" or "_TexelSize" uniform is about.
struct GlTextureUniform {
    enum class Part { ScaleOffset, TexelSize };
    std::string_view property;  // the texture property ("_MainTex")
    Part part = Part::ScaleOffset;
};

class GlUniformPacking {
public:
    // Writes the value as `kind` into `out` (16 floats of room) and returns how many floats it
    // wrote: 1 (Float, Int), 2, 3, 4 or 16; 0 when the value cannot feed that kind (a texture into
    // a vec4, anything into a sampler). Colours and vectors read as each other, a float fills every
    // component of a vector, a vector gives its first part to a float.
    static int Pack(const ShaderValue& value, GlUniformKind kind, float* out);
    // (scale.x, scale.y, offset.x, offset.y) of a texture value; (1, 1, 0, 0) for null.
    static Vector4 ScaleOffset(const ShaderValue* texture);
    // (1/width, 1/height, width, height); sizes below 1 count as 1.
    static Vector4 TexelSize(int width, int height);
    // "_MainTex_ST" -> {"_MainTex", ScaleOffset}; nullopt for other names.
    static std::optional<GlTextureUniform> TextureUniform(std::string_view uniform);

    // RenderSettings as u_FogParams: x mode (0 off, 1 linear, 2 exponential, 3 exponential
    // squared), y density, z start distance, w end distance (world units; end > start is kept).
    static Vector4 FogParameters();

    // Blending of a draw: by the shader's mode; an opaque shader drawn in a transparent queue
    // (above Shader::kMaxOpaqueQueue) blends by alpha. Additive is (SrcAlpha, One), Multiply
    // (DstColor, Zero), Premultiplied (One, OneMinusSrcAlpha).
    static GlBlendState BlendFor(BlendMode mode, int queue);
};

}  // namespace engine

#pragma once
// One linked GLSL program and what the renderer needs to feed it: its active uniforms with their
// kinds and locations, and a texture unit per sampler. Needs a current OpenGL 3.3 context for
// everything it does; made, used and destroyed on the main thread.
//
// Vertex inputs are bound by name before linking, so every program reads the same buffers:
//   a_Position 0, a_Normal 1, a_Tangent 2, a_TexCoord0 3, a_TexCoord1 4, a_Color 5.
// The fragment output is `o_Color`.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"
#include "engine/render/gl/GlUniformPacking.h"

namespace engine {

class GlShaderProgram {
public:
    enum Attribute : unsigned { kPosition = 0, kNormal = 1, kTangent = 2, kTexCoord0 = 3, kTexCoord1 = 4, kColor = 5 };

    struct Uniform {
        std::string name;         // without "[0]" for arrays
        int location = -1;
        GlUniformKind kind = GlUniformKind::Unsupported;
        int textureUnit = -1;     // samplers: the unit bound to it (0..)
    };

    // Compiles both stages and links them. Null when either fails; `log` then holds the stage and
    // the compiler's or linker's message.
    static std::unique_ptr<GlShaderProgram> Build(const std::string& vertexText, const std::string& fragmentText,
                                                  std::string* log);
    ~GlShaderProgram();
    GlShaderProgram(const GlShaderProgram&) = delete;
    GlShaderProgram& operator=(const GlShaderProgram&) = delete;

    unsigned Id() const { return m_program; }
    void Use() const;
    // Every active uniform, engine ("u_...") and material ones alike.
    const std::vector<Uniform>& Uniforms() const { return m_uniforms; }
    // -1 when the program has no such active uniform.
    int Location(std::string_view name) const;
    int SamplerCount() const { return m_samplers; }

    // On the program in use; a location of -1 is ignored (as GL does).
    static void Set(int location, GlUniformKind kind, const float* values);
    static void Set(int location, const Matrix4x4& value);
    static void Set(int location, Vector4 value);
    static void Set(int location, float value);

private:
    explicit GlShaderProgram(unsigned program);

    unsigned m_program = 0;
    std::vector<Uniform> m_uniforms;
    int m_samplers = 0;
};

}  // namespace engine

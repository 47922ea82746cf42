/*
 * Turns a vertex and a fragment GLSL text into a linked GL program plus a table of its active
 * uniforms. Build compiles both stages, fixes the attribute and output slots, links, then reads
 * the uniforms back and gives samplers their texture units; a failed step frees the GL objects
 * made so far and returns null. Callers then find locations by name, call Use, and write values
 * through the static Set overloads, which act on whatever program is current.
 */
#include "engine/render/gl/GlShaderProgram.h"

#include <epoxy/gl.h>

namespace engine {

namespace {

// GL_BOOL maps to Int because glUniform1i can set either. A type without a case, such as mat3,
// stays in the uniform table as Unsupported, and Set writes nothing for it.
GlUniformKind KindOf(GLenum type) {
    switch (type) {
        case GL_FLOAT: return GlUniformKind::Float;
        case GL_INT:
        case GL_BOOL: return GlUniformKind::Int;
        case GL_FLOAT_VEC2: return GlUniformKind::Vec2;
        case GL_FLOAT_VEC3: return GlUniformKind::Vec3;
        case GL_FLOAT_VEC4: return GlUniformKind::Vec4;
        case GL_FLOAT_MAT4: return GlUniformKind::Mat4;
        case GL_SAMPLER_2D: return GlUniformKind::Sampler2D;
        default: return GlUniformKind::Unsupported;
    }
}

std::string ShaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the terminating null and is 0 without a log, so at least one
    // character is allocated; the loop below strips that null and trailing newlines.
    std::string log(static_cast<size_t>(length > 1 ? length : 1), '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
    return log;
}

std::string ProgramLog(GLuint program) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<size_t>(length > 1 ? length : 1), '\0');
    glGetProgramInfoLog(program, length, nullptr, log.data());
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
    return log;
}

// Returns 0, never a valid shader name, on failure. The log must be read before the shader is
// deleted; on success the caller owns the shader.
GLuint Compile(GLenum stage, const std::string& text, std::string* log) {
    const GLuint shader = glCreateShader(stage);
    const char* source = text.c_str();
    const GLint length = static_cast<GLint>(text.size());
    glShaderSource(shader, 1, &source, &length);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        if (log) *log = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " stage: " + ShaderLog(shader);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlShaderProgram::GlShaderProgram(unsigned program) : m_program(program) {}

GlShaderProgram::~GlShaderProgram() {
    if (m_program != 0) glDeleteProgram(m_program);
}

std::unique_ptr<GlShaderProgram> GlShaderProgram::Build(const std::string& vertexText, const std::string& fragmentText,
                                                        std::string* log) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexText, log);
    if (vertex == 0) return nullptr;
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentText, log);
    if (fragment == 0) {
        glDeleteShader(vertex);
        return nullptr;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // These bindings take effect only at the next link, so they must precede glLinkProgram. Names
    // the program does not declare do no harm.
    glBindAttribLocation(program, kPosition, "a_Position");
    glBindAttribLocation(program, kNormal, "a_Normal");
    glBindAttribLocation(program, kTangent, "a_Tangent");
    glBindAttribLocation(program, kTexCoord0, "a_TexCoord0");
    glBindAttribLocation(program, kTexCoord1, "a_TexCoord1");
    glBindAttribLocation(program, kColor, "a_Color");
    glBindFragDataLocation(program, 0, "o_Color");
    glLinkProgram(program);
    // A linked program no longer needs its shaders. Releasing them before the status check covers
    // success and failure alike.
    glDetachShader(program, vertex);
    glDetachShader(program, fragment);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        if (log) *log = "link: " + ProgramLog(program);
        glDeleteProgram(program);
        return nullptr;
    }

    // The constructor is private, so std::make_unique cannot reach it. From here the result owns
    // the program.
    std::unique_ptr<GlShaderProgram> result(new GlShaderProgram(program));
    GLint count = 0, maxLength = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    glGetProgramiv(program, GL_ACTIVE_UNIFORM_MAX_LENGTH, &maxLength);
    std::string name(static_cast<size_t>(maxLength > 0 ? maxLength : 1), '\0');
    glUseProgram(program);
    for (GLint i = 0; i < count; ++i) {
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, static_cast<GLuint>(i), maxLength, &length, &size, &type, name.data());
        Uniform u;
        u.name.assign(name.data(), static_cast<size_t>(length));
        u.location = glGetUniformLocation(program, u.name.c_str());
        if (u.location < 0) continue;  // a member of a uniform block
        // An array reported as "u_Bones[0]" is stored as "u_Bones", the name Location must be
        // given. Its location, already taken, is that of element 0.
        if (const size_t bracket = u.name.find('['); bracket != std::string::npos) u.name.resize(bracket);
        u.kind = KindOf(type);
        if (u.kind == GlUniformKind::Sampler2D) {
            // Units follow the order in which GL lists the samplers: the first gets 0, the next 1.
            // The program keeps the value, so setting it once is enough.
            u.textureUnit = result->m_samplers++;
            glUniform1i(u.location, u.textureUnit);
        }
        result->m_uniforms.push_back(std::move(u));
    }
    // Leaves no program current, whatever was in use before Build, so Use must be called before
    // the next Set or draw.
    glUseProgram(0);
    return result;
}

void GlShaderProgram::Use() const { glUseProgram(m_program); }

int GlShaderProgram::Location(std::string_view name) const {
    for (const Uniform& u : m_uniforms)
        if (u.name == name) return u.location;
    return -1;
}

// The array must hold 1 float for Float and Int, 2 to 4 for vectors and 16, column by column, for
// Mat4. Int drops the fraction: 2.7 is sent as 2. Samplers are skipped because Build fixed their
// units.
void GlShaderProgram::Set(int location, GlUniformKind kind, const float* values) {
    if (location < 0) return;
    switch (kind) {
        case GlUniformKind::Float: glUniform1f(location, values[0]); break;
        case GlUniformKind::Int: glUniform1i(location, static_cast<GLint>(values[0])); break;
        case GlUniformKind::Vec2: glUniform2fv(location, 1, values); break;
        case GlUniformKind::Vec3: glUniform3fv(location, 1, values); break;
        case GlUniformKind::Vec4: glUniform4fv(location, 1, values); break;
        case GlUniformKind::Mat4: glUniformMatrix4fv(location, 1, GL_FALSE, values); break;
        case GlUniformKind::Sampler2D:
        case GlUniformKind::Unsupported: break;
    }
}

void GlShaderProgram::Set(int location, const Matrix4x4& value) {
    if (location >= 0) glUniformMatrix4fv(location, 1, GL_FALSE, value.m);
}

void GlShaderProgram::Set(int location, Vector4 value) {
    if (location >= 0) glUniform4f(location, value.x, value.y, value.z, value.w);
}

void GlShaderProgram::Set(int location, float value) {
    if (location >= 0) glUniform1f(location, value);
}

}  // namespace engine

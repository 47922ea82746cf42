#include "engine/render/gl/GlRenderBackend.h"

#include <epoxy/gl.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>
#include <system_error>
#include <unordered_map>

#include "engine/core/PlatformLog.h"
#include "engine/core/Time.h"
#include "engine/data/DataPath.h"
#include "engine/imgui/ImmediateGuiContext.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderState.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlShaderProgram.h"
#include "engine/render/gl/GlShaderSource.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/gl/GlUniformPacking.h"

namespace engine {

namespace {

constexpr const char* kFallbackShader = "Hidden/InternalErrorShader";
constexpr const char* kGuiShader = "Hidden/ImmediateGui";
constexpr const char* kDebugLineShader = "Hidden/Internal-Colored";
// Idle entries are looked for only on every 60th frame, so one can outlive options.idleFrames by
// up to 59 frames.
constexpr int kPruneEveryFrames = 60;

// Used when the fallback program's own file is missing or broken: it must always compile.
constexpr const char* kBuiltInFallback = R"(
uniform mat4 u_Model;
uniform mat4 u_View;
uniform mat4 u_Projection;
#ifdef VERTEX
in vec3 a_Position;
void main() { gl_Position = u_Projection * u_View * u_Model * vec4(a_Position, 1.0); }
#endif
#ifdef FRAGMENT
out vec4 o_Color;
void main() { o_Color = vec4(1.0, 0.0, 1.0, 1.0); }
#endif
)";

// One vertex of the geometry rebuilt for each draw: five floats and four colour bytes, 24 bytes.
// The vertex array set up in the constructor takes its offsets from this struct.
struct StreamVertex {
    float position[3];
    float uv[2];
    uint8_t color[4];
};
static_assert(sizeof(StreamVertex) == 24, "the stream layout below assumes no padding");

void* Offset(size_t bytes) { return reinterpret_cast<void*>(bytes); }

GLenum FactorOf(GlBlendFactor f) {
    switch (f) {
        case GlBlendFactor::Zero: return GL_ZERO;
        case GlBlendFactor::One: return GL_ONE;
        case GlBlendFactor::SrcAlpha: return GL_SRC_ALPHA;
        case GlBlendFactor::OneMinusSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
        case GlBlendFactor::DstColor: return GL_DST_COLOR;
    }
    // Reached only by a value outside the enum; the cases above cover the named ones.
    return GL_ONE;
}

Color32 ToBytes(const Color& c) { return c.ToColor32(); }

void PutVertex(StreamVertex& v, Vector3 p, float u, float w, Color32 c) {
    v.position[0] = p.x;
    v.position[1] = p.y;
    v.position[2] = p.z;
    v.uv[0] = u;
    v.uv[1] = w;
    v.color[0] = c.r;
    v.color[1] = c.g;
    v.color[2] = c.b;
    v.color[3] = c.a;
}

// Condenses the global keywords into one number, so ProgramFor can notice a change without
// comparing sets. The set is sorted, so the order in which keywords were enabled makes no
// difference.
uint64_t HashKeywords(const std::set<std::string, std::less<>>& keywords) {
    uint64_t h = 1469598103934665603ull;
    for (const std::string& k : keywords) {
        for (char c : k) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        // Marks the end of a keyword; without it {"AB", "C"} and {"A", "BC"} would feed the same
        // characters and give the same hash.
        h = (h ^ 0xffu) * 1099511628211ull;
    }
    return h;
}

std::string Hex(unsigned value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", value);
    return text;
}

}  // namespace

// What feeds one uniform of a program, worked out once when the program is made.
enum class UniformSource {
    // The values up to LightColor are filled from the draw, the camera and the frame. The four
    // that follow are looked up in the material by property name. Bind drops Unknown, so such a
    // uniform is never set.
    Model, View, Projection, NormalMatrix, CameraPosition, Time, ScreenSize, FogColor, FogParams, Ambient,
    LightDirection, LightColor, MaterialValue, MaterialSampler, ScaleOffset, TexelSize, Unknown,
};

// The uniform pointer leads into the list owned by the slot's program, so the bindings must be
// made again whenever that program is replaced.
struct UniformBinding {
    UniformSource source = UniformSource::Unknown;
    const GlShaderProgram::Uniform* uniform = nullptr;
    std::string property;  // material property (the texture's for _ST / _TexelSize)
};

struct ProgramSlot {
    std::unique_ptr<GlShaderProgram> program;
    std::vector<UniformBinding> bindings;
    ProgramSlot* use = this;  // another slot when this variant draws with an alias or the fallback
};

// Remembers which programs a material draws with, plus everything that choice depended on, so
// ProgramFor can tell when to choose again. The map is keyed by address, and `owner` reveals a new
// material that was created at the address of an old one.
struct MaterialSlot {
    std::weak_ptr<const Material> owner;
    // The program depends on the material's keywords only, not on its values: a pass that sets
    // values every frame keeps its programs.
    std::vector<std::string> keywords;
    const Shader* shader = nullptr;
    uint64_t keywordSignature = 0;
    unsigned qualityStamp = 0;
    // One pointer for each pass of the shader, into the program map or to the built-in fallback;
    // the slot does not own them.
    std::vector<ProgramSlot*> passes;
    int lastFrame = 0;
};

// The GL settings that vary between draws. The defaults must equal what ResetState sends to
// OpenGL, because that function records a default DrawState as the current one.
struct DrawState {
    bool blend = false;
    GLenum source = GL_ONE, destination = GL_ZERO;
    bool depthTest = false;
    bool depthWrite = true;
    CullMode cull = CullMode::Off;
};

// A framebuffer with its full size and the part being drawn to. The viewport is x, y, width and
// height in pixels from the lower left corner.
struct TargetView {
    GLuint framebuffer = 0;
    int width = 1;
    int height = 1;
    int viewport[4] = {0, 0, 1, 1};
};

// A blit through the plain copy shader at full strength, opaque, from one image into another: what
// a framebuffer copy gives exactly when both are the same size.
static bool IsPlainCopy(const BlitDraw& blit) {
    const Shader* shader = blit.material->GetShader().get();
    // Source and destination must differ, since an image cannot be copied onto itself this way;
    // two nulls both mean the screen and are refused too.
    if (shader == nullptr || shader->ShaderName() != "Hidden/BlitCopy" || blit.source == blit.destination) return false;
    if (blit.pass > 0 || blit.material->GetFloat("_Alpha") != 1.f) return false;
    // Blending would mix with the destination where a copy replaces it, so the material's queue
    // has to be considered as well as the shader.
    return !GlUniformPacking::BlendFor(shader->Blend(), blit.material->RenderQueue()).enabled;
}

// The state behind the public methods. Pointers between its members matter here: material slots
// point into `programs`, and `fallback` points there or at builtInFallback, so program slots may
// not be erased while materials still refer to them.
struct GlRenderBackend::Impl {
    GlRenderBackendOptions options;
    std::unique_ptr<GlTextureCache> textures;
    std::unique_ptr<GlMeshCache> meshes;
    std::unordered_map<std::string, ProgramSlot> programs;
    std::unordered_map<const Material*, MaterialSlot> materials;
    // Keys of the warnings already given, so each appears once. Shader names are stored as they
    // are, keywords and GL errors with a prefix that keeps them apart.
    std::set<std::string, std::less<>> warned;
    ProgramSlot builtInFallback;
    ProgramSlot* fallback = nullptr;
    std::shared_ptr<Material> debugMaterial;
    std::shared_ptr<Material> guiMaterial;

    // Everything meant for the window is drawn here first, which lets blits and ReadScreen read it
    // back.
    GlTextureCache::Target screen;
    GlTextureCache::Target copy;  // what a blit reads when its source is also being drawn to
    GLuint streamArray = 0, streamBuffer = 0;
    std::vector<StreamVertex> stream;
    GLuint guiArray = 0, guiVertices = 0, guiIndices = 0;

    int frame = 0;
    Stats stats;
    // The camera drawing (or the last one, for image effects); identity outside cameras.
    bool inCamera = false;
    Matrix4x4 view = Matrix4x4::Identity(), projection = Matrix4x4::Identity();
    Vector3 cameraPosition, cameraRight{1.f, 0.f, 0.f}, cameraUp{0.f, 1.f, 0.f}, cameraForward{0.f, 0.f, 1.f};
    bool orthographic = false;
    TargetView cameraTarget;
    TargetView current;

    // Per-frame values.
    Vector4 fogParams, fogColor, ambient, lightDirection, lightColor, time;
    // Starts at the largest value so that the first refresh will normally see a difference and
    // compute the keyword hash.
    unsigned renderStateVersion = ~0u;
    uint64_t keywordSignature = 0;
    unsigned qualityVersion = ~0u;
    int qualityLevel = 0, qualityCount = 1;
    // Grows when the quality level or count changes. Material slots compare it to find out that
    // their variants were chosen for other quality settings.
    unsigned qualityStamp = 0;

    DrawState state;
    // The program last made current through SetUniforms, which skips glUseProgram when it matches.
    // Code that changes the program elsewhere must reset this, as ResetState does.
    GLuint usedProgram = 0;
    // An input to Variant passed through this member: ProgramFor and WarmupShaders set it just
    // before they call, and a stale list would pick the wrong variant.
    std::vector<std::string> keywords;

    // ----- shader programs -----
    std::optional<std::string> ReadShaderFile(std::string_view name) const {
        // A name that fails the check gives nothing before any folder is looked at. After that the
        // folders are tried in order and the first readable file wins, so an earlier folder can
        // override a later one.
        if (!GlShaderSource::IsSafeName(name)) return std::nullopt;
        for (const std::filesystem::path& folder : options.shaderFolders) {
            std::error_code ec;
            const std::filesystem::path path = folder / std::filesystem::path(std::string(name));
            // The error_code form does not throw for file system errors; a folder that is missing
            // or cannot be read just counts as not having the file.
            if (!std::filesystem::is_regular_file(path, ec)) continue;
            std::ifstream in(path, std::ios::binary);
            if (!in) continue;
            std::ostringstream text;
            text << in.rdbuf();
            return text.str();
        }
        return std::nullopt;
    }

    // Decides by name what feeds a uniform. The engine's own names are tried first, then the
    // texture companions, and whatever remains is a material property of the same name.
    static UniformSource SourceOf(const std::string& name, std::string& property) {
        static const std::pair<const char*, UniformSource> engineUniforms[] = {
            {"u_Model", UniformSource::Model},
            {"u_View", UniformSource::View},
            {"u_Projection", UniformSource::Projection},
            {"u_NormalMatrix", UniformSource::NormalMatrix},
            {"u_CameraPosition", UniformSource::CameraPosition},
            {"u_Time", UniformSource::Time},
            {"u_ScreenSize", UniformSource::ScreenSize},
            {"u_FogColor", UniformSource::FogColor},
            {"u_FogParams", UniformSource::FogParams},
            {"u_AmbientLight", UniformSource::Ambient},
            {"u_LightDirection", UniformSource::LightDirection},
            {"u_LightColor", UniformSource::LightColor},
        };
        for (const auto& [uniformName, source] : engineUniforms)
            if (name == uniformName) return source;
        // The "u_" prefix is reserved for the engine, so an unlisted name such as "u_Foo" is not
        // looked up in the material.
        if (name.rfind("u_", 0) == 0) return UniformSource::Unknown;
        if (auto texture = GlUniformPacking::TextureUniform(name)) {
            property = std::string(texture->property);
            return texture->part == GlTextureUniform::Part::ScaleOffset ? UniformSource::ScaleOffset
                                                                        : UniformSource::TexelSize;
        }
        property = name;
        return UniformSource::MaterialValue;
    }

    // Matches uniforms to their sources once per program, which keeps string comparisons with the
    // engine names out of the draws.
    static void Bind(ProgramSlot& slot) {
        slot.bindings.clear();
        for (const GlShaderProgram::Uniform& u : slot.program->Uniforms()) {
            UniformBinding b;
            b.uniform = &u;
            b.source = SourceOf(u.name, b.property);
            // The declared type outranks the name: a sampler is bound as a texture property even
            // if its name starts with "u_" and SourceOf found nothing for it.
            if (u.kind == GlUniformKind::Sampler2D) b.source = UniformSource::MaterialSampler, b.property = u.name;
            if (b.source != UniformSource::Unknown) slot.bindings.push_back(std::move(b));
        }
    }

    // Compiles one variant of a program file; null with `log` set on failure.
    bool Compile(ProgramSlot& slot, const GlExpandedSource& source, const GlShaderVariant& variant, std::string* log) {
        // Both stages are assembled from the same expanded source. When the build fails the slot
        // is left without a program, and the draw functions skip such a slot.
        slot.program = GlShaderProgram::Build(GlShaderSource::Assemble(GlShaderStage::Vertex, source, variant),
                                              GlShaderSource::Assemble(GlShaderStage::Fragment, source, variant), log);
        if (!slot.program) return false;
        Bind(slot);
        return true;
    }

    ProgramSlot* Fallback() {
        if (fallback != nullptr) return fallback;
        // Built without keywords and with the quality settings of the first request; later changes
        // of quality do not build it again.
        GlShaderVariant variant{kFallbackShader, 0, qualityLevel, qualityCount, {}};
        // Its own key: a material may draw with this shader as an ordinary variant too.
        const std::string key = "fallback|" + GlShaderSource::VariantKey(variant);
        std::string error;
        if (auto source = GlShaderSource::Expand(GlShaderSource::FileFor(kFallbackShader),
                                                 [this](std::string_view n) { return ReadShaderFile(n); }, &error)) {
            ProgramSlot& slot = programs[key];
            if (Compile(slot, *source, variant, &error)) {
                fallback = &slot;
                return fallback;
            }
            // Removes the slot that failed, so the map keeps no empty entry under this key.
            programs.erase(key);
        }
        PlatformLog::Error("GlRenderBackend ... the fallback shader '" + std::string(kFallbackShader) +
                           "' could not be used (" + error + "); a built-in magenta program stands in");
        GlExpandedSource builtIn{kBuiltInFallback, {"(built-in fallback)"}};
        std::string log;
        if (!Compile(builtInFallback, builtIn, variant, &log))
            PlatformLog::Error("GlRenderBackend ... the built-in fallback program failed too: " + log);
        // Set even when the built-in source failed, so the attempt and its log lines are not
        // repeated on each draw; those draws are then skipped for want of a program.
        fallback = &builtInFallback;
        return fallback;
    }

    // The program for a shader name and variant, made on first use. `transparent` picks the
    // stand-in for shaders without a program file.
    ProgramSlot* Variant(const std::string& shaderName, bool transparent, int pass) {
        // The key is made from name, pass, quality and keywords, so two materials that agree on
        // these share one program.
        GlShaderVariant variant{shaderName, pass, qualityLevel, qualityCount, keywords};
        std::string key = GlShaderSource::VariantKey(variant);
        if (auto it = programs.find(key); it != programs.end()) return it->second.use;
        // The entry exists before anything is built, so a failure is remembered and the files are
        // not read again at the next draw. The reference survives the calls below that add more
        // slots, because unordered_map keeps its elements in place.
        ProgramSlot& slot = programs[key];
        const std::string file = GlShaderSource::FileFor(shaderName);
        auto reader = [this](std::string_view n) { return ReadShaderFile(n); };
        if (!ReadShaderFile(file)) {
            // A shader without a file borrows a diffuse program: a transparent "Custom/Glass"
            // draws with pass 0 of "Transparent/Diffuse", whichever pass was asked for, and with
            // the same keywords.
            const std::string alias = transparent ? "Transparent/Diffuse" : "Diffuse";
            // Ends the recursion: when the alias itself has no file, the next step is the fallback
            // and not another alias.
            if (shaderName == kFallbackShader || shaderName == alias) {
                slot.use = Fallback();
            } else {
                if (warned.insert(shaderName).second)
                    PlatformLog::Warning("GlRenderBackend ... shader '" + shaderName + "' has no GLSL program ('" + file +
                                         "' is in no shader folder); it draws with the '" + alias + "' program");
                slot.use = Variant(alias, transparent, 0);
            }
            // Counted once for each variant, since later requests are answered from the map.
            // Unlike drawCalls, this total is not reset in BeginFrame.
            ++stats.programFailures;
            return slot.use;
        }
        std::string error;
        std::optional<GlExpandedSource> source = GlShaderSource::Expand(file, reader, &error);
        if (source && Compile(slot, *source, variant, &error)) return &slot;

        std::string described = "shader '" + shaderName + "' (pass " + std::to_string(pass) + ", keywords: ";
        if (keywords.empty()) described += "none";
        for (size_t i = 0; i < keywords.size(); ++i) described += (i ? " " : "") + keywords[i];
        described += ")";
        std::string files;
        if (source) {
            // Lists the files with their index in the expanded source, giving messages such as "0
            // = A, 1 = B".
            for (size_t i = 0; i < source->files.size(); ++i)
                files += (i ? ", " : "") + std::to_string(i) + " = " + source->files[i];
        }
        PlatformLog::Error("GlRenderBackend ... " + described + " failed to build; drawn with the fallback shader '" +
                           kFallbackShader + "'." + (files.empty() ? "" : " Sources: " + files + ".") + " " + error);
        ++stats.programFailures;
        slot.use = Fallback();
        return slot.use;
    }

    // Returns the program slot for one pass, choosing variants again only when something they
    // depend on has changed. The slot may lack a program if even the built-in fallback failed, so
    // callers check for that.
    ProgramSlot* ProgramFor(const Material& material, int pass) {
        const Shader* shader = material.GetShader().get();
        MaterialSlot& slot = materials[&material];
        slot.lastFrame = frame;
        const std::weak_ptr<const Material> owner = material.weak_from_this();
        // Neither pointer ordering before the other means that both share the same ownership
        // record. This still works when the remembered material is gone, where comparing addresses
        // could not tell old from new.
        const bool sameOwner = !slot.owner.owner_before(owner) && !owner.owner_before(slot.owner);
        // Any of these changes can lead to another variant: a new material at this address, other
        // material keywords, another shader, other global keywords or other quality settings. An
        // empty pass list marks a slot that was just created.
        if (!sameOwner || slot.keywords != material.ShaderKeywords() || slot.shader != shader ||
            slot.keywordSignature != keywordSignature || slot.qualityStamp != qualityStamp || slot.passes.empty()) {
            keywords.clear();
            std::vector<std::string> rejected;
            keywords = GlShaderSource::VariantKeywords(material, RenderState::Global(), &rejected);
            for (const std::string& k : rejected)
                if (warned.insert("keyword:" + k).second)
                    PlatformLog::Warning("GlRenderBackend ... keyword '" + k + "' of material '" + material.MaterialName() +
                                         "' is not a valid GLSL name; it is not passed to the shader");
            slot.owner = owner;
            slot.keywords = material.ShaderKeywords();
            slot.shader = shader;
            slot.keywordSignature = keywordSignature;
            slot.qualityStamp = qualityStamp;
            slot.passes.assign(static_cast<size_t>(shader->PassCount()), nullptr);
            // Looks up all passes at once, so the first draw of a material pays for building every
            // pass of its shader.
            for (int p = 0; p < shader->PassCount(); ++p)
                slot.passes[static_cast<size_t>(p)] = Variant(shader->ShaderName(), shader->IsTransparent(), p);
        }
        const int count = static_cast<int>(slot.passes.size());
        // A pass number beyond the end uses the last pass: with 2 passes, 5 becomes 1. The shader
        // must have at least one pass, or the clamp would have no valid range.
        return slot.passes[static_cast<size_t>(std::clamp(pass, 0, count - 1))];
    }

    // ----- state -----
    void ApplyState(const DrawState& wanted) {
        // Sends only the differences between the wanted and the recorded state. That holds only
        // while changes to these settings go through here or ResetState; a direct GL call would
        // make the record wrong and later calls would skip needed changes.
        if (wanted.blend != state.blend) {
            if (wanted.blend) glEnable(GL_BLEND);
            else glDisable(GL_BLEND);
        }
        // Factors are not sent while blending is off, yet they are still recorded below. So when
        // blending comes on again they must be sent even if the record already matches, which the
        // last test takes care of.
        if (wanted.blend && (wanted.source != state.source || wanted.destination != state.destination || !state.blend))
            glBlendFunc(wanted.source, wanted.destination);
        if (wanted.depthTest != state.depthTest) {
            if (wanted.depthTest) glEnable(GL_DEPTH_TEST);
            else glDisable(GL_DEPTH_TEST);
        }
        if (wanted.depthWrite != state.depthWrite) glDepthMask(wanted.depthWrite ? GL_TRUE : GL_FALSE);
        if (wanted.cull != state.cull) {
            if (wanted.cull == CullMode::Off) {
                glDisable(GL_CULL_FACE);
            } else {
                glEnable(GL_CULL_FACE);
                glCullFace(wanted.cull == CullMode::Back ? GL_BACK : GL_FRONT);
            }
        }
        state = wanted;
    }

    // Forces every state to a known value (start of frame: other code may have touched GL).
    void ResetState() {
        glDisable(GL_BLEND);
        glDisable(GL_DEPTH_TEST);
        // The depth function and the front face are not part of DrawState; they are set here and
        // left alone by ApplyState.
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        glDisable(GL_CULL_FACE);
        glDisable(GL_SCISSOR_TEST);
        // Clockwise triangles are front facing, so geometry built in this file has to wind
        // clockwise as seen by the viewer if it is ever drawn with culling.
        glFrontFace(GL_CW);
        glBlendFunc(GL_ONE, GL_ZERO);
        // Must stay in step with the calls above: a default DrawState has to describe exactly what
        // they have just set.
        state = DrawState{};
        usedProgram = 0;
        glUseProgram(0);
    }

    // Turns a shader's settings and the draw's queue into GL state, with depth testing on.
    // Streamed geometry passes cullable = false, so ribbons and billboards show from both sides
    // whatever the shader says.
    DrawState SceneState(const Shader& shader, int queue, bool cullable) const {
        DrawState s;
        const GlBlendState blend = GlUniformPacking::BlendFor(shader.Blend(), queue);
        s.blend = blend.enabled;
        s.source = FactorOf(blend.source);
        s.destination = FactorOf(blend.destination);
        s.depthTest = true;
        s.depthWrite = shader.ZWrite();
        s.cull = cullable ? shader.Cull() : CullMode::Off;
        return s;
    }

    // Records the target as current, because SetUniforms derives u_ScreenSize from its viewport
    // and DrawMeshNow and Blit restore it afterwards.
    void BindTarget(const TargetView& target) {
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        glViewport(target.viewport[0], target.viewport[1], target.viewport[2], target.viewport[3]);
        current = target;
    }

    // Null stands for the screen image, not for the window. The viewport covers the whole image;
    // BeginCamera narrows its own copy.
    TargetView WholeTarget(RenderTexture* texture) {
        TargetView t;
        if (texture != nullptr) {
            const GlTextureCache::Target& g = textures->TargetFor(*texture, frame);
            t.framebuffer = g.framebuffer;
            t.width = g.width;
            t.height = g.height;
        } else {
            t.framebuffer = screen.framebuffer;
            t.width = screen.width;
            t.height = screen.height;
        }
        t.viewport[2] = t.width;
        t.viewport[3] = t.height;
        return t;
    }

    void EnsureScreen() {
        const int w = Screen::Width(), h = Screen::Height();
        // The image is kept until Screen reports another size. A new one does not carry over the
        // old contents, which suits the start of a frame, where BeginFrame clears it anyway.
        if (screen.framebuffer != 0 && screen.width == w && screen.height == h) return;
        GlTextureCache::DestroyTarget(screen);
        screen = GlTextureCache::MakeTarget(w, h, 24, false);
    }

    // ----- uniforms -----
    void SetUniforms(const ProgramSlot& slot, const Material* material, const Matrix4x4& model, const Matrix4x4& viewMatrix,
                     const Matrix4x4& projectionMatrix, GLuint mainTexture, int mainWidth, int mainHeight) {
        // Uniform values go to the current program, so it must be in use before any of them is
        // set.
        if (slot.program->Id() != usedProgram) {
            slot.program->Use();
            usedProgram = slot.program->Id();
        }
        float packed[16];
        for (const UniformBinding& b : slot.bindings) {
            const GlShaderProgram::Uniform& u = *b.uniform;
            switch (b.source) {
                case UniformSource::Model: GlShaderProgram::Set(u.location, model); break;
                case UniformSource::View: GlShaderProgram::Set(u.location, viewMatrix); break;
                case UniformSource::Projection: GlShaderProgram::Set(u.location, projectionMatrix); break;
                // The inverse transpose keeps normals perpendicular to surfaces under uneven
                // scale: a model stretched by 2 along x needs a factor of 0.5 there. It is worked
                // out only for programs that declare this uniform.
                case UniformSource::NormalMatrix: GlShaderProgram::Set(u.location, model.Inverse().Transpose()); break;
                case UniformSource::CameraPosition: GlShaderProgram::Set(u.location, Vector4(cameraPosition, 1.f)); break;
                case UniformSource::Time: GlShaderProgram::Set(u.location, time); break;
                case UniformSource::ScreenSize: {
                    const float w = static_cast<float>(current.viewport[2]), h = static_cast<float>(current.viewport[3]);
                    // Holds the viewport's size and its reciprocals: 800 x 600 gives (800, 600,
                    // 0.00125, 0.00167). A camera rectangle may be empty, so the divisors are held
                    // to at least 1.
                    GlShaderProgram::Set(u.location, Vector4(w, h, 1.f / std::max(1.f, w), 1.f / std::max(1.f, h)));
                    break;
                }
                case UniformSource::FogColor: GlShaderProgram::Set(u.location, fogColor); break;
                case UniformSource::FogParams: GlShaderProgram::Set(u.location, fogParams); break;
                case UniformSource::Ambient: GlShaderProgram::Set(u.location, ambient); break;
                case UniformSource::LightDirection: GlShaderProgram::Set(u.location, lightDirection); break;
                case UniformSource::LightColor: GlShaderProgram::Set(u.location, lightColor); break;
                case UniformSource::MaterialValue: {
                    const ShaderValue* v = material ? material->Resolve(b.property) : nullptr;
                    int n = v ? GlUniformPacking::Pack(*v, u.kind, packed) : 0;
                    // Zero covers a property that nothing sets as well as a value that could not
                    // be packed for this uniform. Numbers then become 0, vectors all ones and
                    // matrices the identity.
                    if (n == 0) {
                        // Neutral values for what nothing sets (see the header).
                        if (u.kind == GlUniformKind::Mat4) {
                            std::memcpy(packed, Matrix4x4::Identity().m, sizeof packed);
                        } else {
                            const float fill = u.kind == GlUniformKind::Float || u.kind == GlUniformKind::Int ? 0.f : 1.f;
                            std::fill(packed, packed + 4, fill);
                        }
                    }
                    GlShaderProgram::Set(u.location, u.kind, packed);
                    break;
                }
                case UniformSource::MaterialSampler: {
                    GLuint id = 0;
                    // Before the lookup: a texture the cache uploads now is bound on this unit.
                    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(u.textureUnit));
                    // Blit and DrawGui pass the image to draw as mainTexture, and it takes the
                    // place of the material's own "_MainTex". Other samplers still come from the
                    // material.
                    if (mainTexture != 0 && b.property == "_MainTex") {
                        id = mainTexture;
                    } else {
                        const Texture* texture = nullptr;
                        // Owns the default texture until the cache has been asked for it;
                        // `texture` is only a raw pointer and would dangle if this were a
                        // temporary.
                        std::shared_ptr<Texture> fallbackTexture;
                        if (material) {
                            const ShaderValue* v = material->Resolve(b.property);
                            if (v && v->type == ShaderPropertyType::Texture) texture = v->texture.get();
                            if (texture == nullptr) {
                                fallbackTexture = material->DefaultTexture(b.property);
                                texture = fallbackTexture.get();
                            }
                        }
                        id = textures->TextureFor(texture, frame);
                    }
                    glBindTexture(GL_TEXTURE_2D, id);
                    break;
                }
                case UniformSource::ScaleOffset: {
                    const ShaderValue* v = material ? material->Resolve(b.property) : nullptr;
                    GlShaderProgram::Set(u.location, GlUniformPacking::ScaleOffset(v));
                    break;
                }
                case UniformSource::TexelSize: {
                    int w = 1, h = 1;
                    // Follows the same rule as the sampler above, so the size always belongs to
                    // the image that is really bound.
                    if (mainTexture != 0 && b.property == "_MainTex") {
                        w = mainWidth;
                        h = mainHeight;
                    } else if (material) {
                        const ShaderValue* v = material->Resolve(b.property);
                        const Texture* t = v && v->type == ShaderPropertyType::Texture ? v->texture.get() : nullptr;
                        // Keeps the default texture alive while its size is read through `t`.
                        std::shared_ptr<Texture> d;
                        if (t == nullptr) t = (d = material->DefaultTexture(b.property)).get();
                        if (t) w = t->Width(), h = t->Height();
                    }
                    GlShaderProgram::Set(u.location, GlUniformPacking::TexelSize(w, h));
                    break;
                }
                case UniformSource::Unknown: break;
            }
        }
        // The loop may end on any texture unit; later texture calls should find unit 0 active
        // again.
        glActiveTexture(GL_TEXTURE0);
    }

    // ----- drawing -----
    void DrawMeshWith(const MeshDraw& draw, const Matrix4x4& viewMatrix, const Matrix4x4& projectionMatrix) {
        if (draw.mesh == nullptr || draw.material == nullptr) return;
        // Refreshes the GPU copy before anything is bound, because an upload ends with no vertex
        // array bound. For skinned meshes the blended vertices stay valid only until the next
        // skinned mesh is prepared, so the draw follows in this same call.
        const GlMeshCache::Entry* entry = draw.skinMatrices ? meshes->PrepareSkinned(*draw.mesh, *draw.skinMatrices, frame)
                                                            : meshes->Prepare(*draw.mesh, frame);
        if (entry == nullptr || entry->submeshes.empty()) return;
        // An index outside the mesh's submeshes is moved to the nearest valid one instead of being
        // refused.
        const int submesh = std::clamp(draw.submesh, 0, static_cast<int>(entry->submeshes.size()) - 1);
        const GlMeshCache::Range& range = entry->submeshes[static_cast<size_t>(submesh)];
        if (range.count == 0) return;
        const Shader& shader = *draw.material->GetShader();
        // A negative pass means all passes in order; otherwise the loop runs once, and ProgramFor
        // limits a number that is too high.
        const int first = draw.pass < 0 ? 0 : draw.pass;
        const int last = draw.pass < 0 ? shader.PassCount() - 1 : draw.pass;
        glBindVertexArray(draw.skinMatrices ? entry->skinnedArray : entry->vertexArray);
        for (int pass = first; pass <= last; ++pass) {
            ProgramSlot* slot = ProgramFor(*draw.material, pass);
            if (slot == nullptr || !slot->program) continue;
            ApplyState(SceneState(shader, draw.queue, true));
            SetUniforms(*slot, draw.material, draw.matrix, viewMatrix, projectionMatrix, 0, 0, 0);
            // The index buffer holds all submeshes one after another, and the byte offset picks
            // out this one.
            glDrawElements(range.mode, range.count, GL_UNSIGNED_INT, Offset(range.byteOffset));
            ++stats.drawCalls;
        }
        glBindVertexArray(0);
    }

    // Draws `stream` (world-space vertices) with every pass of the material.
    void DrawStream(const Material& material, int queue, GLenum mode, bool depthTest) {
        if (stream.empty()) return;
        glBindBuffer(GL_ARRAY_BUFFER, streamBuffer);
        // Gives the buffer a new store with the collected vertices, so the contents of an earlier
        // draw need not be preserved. `stream` itself is left filled; the callers clear it before
        // they collect.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(stream.size() * sizeof(StreamVertex)), stream.data(),
                     GL_STREAM_DRAW);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindVertexArray(streamArray);
        const Shader& shader = *material.GetShader();
        for (int pass = 0; pass < shader.PassCount(); ++pass) {
            ProgramSlot* slot = ProgramFor(material, pass);
            if (slot == nullptr || !slot->program) continue;
            DrawState s = SceneState(shader, queue, false);
            // SceneState always turns depth testing on; debug lines meant to lie on top need it
            // off.
            s.depthTest = depthTest;
            ApplyState(s);
            // The vertices are already in world space, so the model matrix is the identity.
            SetUniforms(*slot, &material, Matrix4x4::Identity(), view, projection, 0, 0, 0);
            glDrawArrays(mode, 0, static_cast<GLsizei>(stream.size()));
            ++stats.drawCalls;
        }
        glBindVertexArray(0);
    }

    void DrawGui() {
        ImmediateGuiContext* gui = ImmediateGuiContext::Current();
        if (gui == nullptr) return;
        ImDrawData* data = gui->DrawData();
        if (data == nullptr || data->CmdListsCount == 0 || data->DisplaySize.x <= 0.f || data->DisplaySize.y <= 0.f) return;
        // Looked up once for all commands; the GUI has a single material, and only its texture
        // changes from command to command.
        ProgramSlot* slot = ProgramFor(*guiMaterial, 0);
        if (slot == nullptr || !slot->program) return;
        BindTarget(WholeTarget(nullptr));
        // The state is fixed here and not taken from the shader: alpha blended, without depth, in
        // the order the lists come in.
        DrawState s;
        s.blend = true;
        s.source = GL_SRC_ALPHA;
        s.destination = GL_ONE_MINUS_SRC_ALPHA;
        s.depthTest = false;
        s.depthWrite = false;
        ApplyState(s);
        glEnable(GL_SCISSOR_TEST);
        const ImVec2 pos = data->DisplayPos, size = data->DisplaySize;
        // Bottom and top are given in swapped order because GUI coordinates grow downwards while
        // OpenGL's grow upwards.
        const Matrix4x4 ortho = Matrix4x4::Ortho(pos.x, pos.x + size.x, pos.y + size.y, pos.y, -1.f, 1.f);
        // Converts GUI units to pixels of the screen image: 1600 pixels across 800 units gives a
        // scale of 2.
        const float scaleX = static_cast<float>(screen.width) / size.x, scaleY = static_cast<float>(screen.height) / size.y;
        glBindVertexArray(guiArray);
        const GLenum indexType = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
        const Texture* bound = nullptr;
        bool first = true;
        for (int l = 0; l < data->CmdListsCount; ++l) {
            const ImDrawList* list = data->CmdLists[l];
            glBindBuffer(GL_ARRAY_BUFFER, guiVertices);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->VtxBuffer.Size) * static_cast<GLsizeiptr>(sizeof(ImDrawVert)),
                         list->VtxBuffer.Data, GL_STREAM_DRAW);
            // Goes to guiIndices because guiArray is bound, and the vertex array holds that
            // binding.
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->IdxBuffer.Size) * static_cast<GLsizeiptr>(sizeof(ImDrawIdx)),
                         list->IdxBuffer.Data, GL_STREAM_DRAW);
            for (const ImDrawCmd& cmd : list->CmdBuffer) {
                if (cmd.UserCallback != nullptr) {
                    // ImDrawCallback_ResetRenderState is a marker value and not a function, so it
                    // must not be called.
                    if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(list, &cmd);
                    continue;
                }
                if (cmd.ElemCount == 0) continue;
                // ClipRect holds left, top, right and bottom in GUI units. Rectangles that come
                // out empty are skipped, since glScissor does not accept a negative size.
                const float x0 = (cmd.ClipRect.x - pos.x) * scaleX, y0 = (cmd.ClipRect.y - pos.y) * scaleY;
                const float x1 = (cmd.ClipRect.z - pos.x) * scaleX, y1 = (cmd.ClipRect.w - pos.y) * scaleY;
                if (x1 <= x0 || y1 <= y0) continue;
                // The scissor box counts from the lower left corner, so y is flipped: on a screen
                // 600 high, a clip from 100 to 150 starts at 450 with height 50.
                glScissor(static_cast<GLint>(x0), static_cast<GLint>(static_cast<float>(screen.height) - y1),
                          static_cast<GLsizei>(x1 - x0), static_cast<GLsizei>(y1 - y0));
                const auto* texture = static_cast<const Texture*>(cmd.TextureId);
                // `first` is needed because `bound` starts as null: a first command without a
                // texture would otherwise look unchanged and draw before any uniform was set.
                if (first || texture != bound) {
                    const GLuint id = textures->TextureFor(texture, frame);
                    SetUniforms(*slot, guiMaterial.get(), Matrix4x4::Identity(), Matrix4x4::Identity(), ortho, id,
                                texture ? texture->Width() : 1, texture ? texture->Height() : 1);
                    bound = texture;
                    first = false;
                }
                // Indices in a list are relative to the command's VtxOffset, which lets 16-bit
                // indices serve lists with more vertices than they can count.
                glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount), indexType,
                                         Offset(cmd.IdxOffset * sizeof(ImDrawIdx)), static_cast<GLint>(cmd.VtxOffset));
                ++stats.drawCalls;
            }
        }
        glBindVertexArray(0);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        // The scissor test also clips framebuffer blits, so leaving it on would cut the copy that
        // Present makes next.
        glDisable(GL_SCISSOR_TEST);
    }

    // Reads the engine's global settings into the values that SetUniforms hands out, so changes
    // made later in the frame show up only at the next refresh.
    void RefreshFrameValues() {
        const unsigned qv = QualitySettings::Version();
        const int count = std::max(1, static_cast<int>(QualitySettings::Names().size()));
        const int level = QualitySettings::GetQualityLevel();
        if (qv != qualityVersion || level != qualityLevel || count != qualityCount) {
            qualityVersion = qv;
            // A new settings version alone still reaches the texture cache, but variants depend
            // only on level and count, so only those force materials to choose again.
            if (level != qualityLevel || count != qualityCount) ++qualityStamp;
            qualityLevel = level;
            qualityCount = count;
            textures->SetQuality(level, count);
        }
        const RenderState& global = RenderState::Global();
        // The keywords are hashed again only when the global state's version has moved.
        if (global.Version() != renderStateVersion) {
            renderStateVersion = global.Version();
            keywordSignature = HashKeywords(global.Keywords());
        }
        fogParams = GlUniformPacking::FogParameters();
        const Color fog = RenderSettings::FogColor();
        fogColor = Vector4(fog.r, fog.g, fog.b, fog.a);
        const Color a = RenderSettings::AmbientLight();
        ambient = Vector4(a.r, a.g, a.b, a.a);
        if (const ShaderValue* v = global.Find("_LightDirection")) {
            const Vector4 d = v->AsVector();
            const Vector3 n = Vector3(d.x, d.y, d.z).Normalized();
            lightDirection = Vector4(n, 0.f);
        } else {
            // Used when no "_LightDirection" is set globally. The zero in w marks a direction, as
            // opposed to a point.
            lightDirection = Vector4(Vector3(0.3f, 0.8f, -0.5f).Normalized(), 0.f);
        }
        if (const ShaderValue* v = global.Find("_LightColor")) lightColor = v->AsVector();
        else lightColor = Vector4(0.8f, 0.8f, 0.8f, 1.f);
        const float t = Time::TimeSinceLevelLoad();
        // The same clock at four speeds, for shaders to choose from: after 10 seconds the vector
        // is (0.5, 10, 20, 30).
        time = Vector4(t / 20.f, t, 2.f * t, 3.f * t);
    }

    // Drops what has not been used for a while. Programs are not dropped, so the pointers held by
    // the remaining material slots stay valid.
    void Prune() {
        textures->Prune(frame, options.idleFrames);
        meshes->Prune(frame, options.idleFrames);
        for (auto it = materials.begin(); it != materials.end();) {
            // Tests age as GlMeshCache::Prune does, including the case of a frame number lower
            // than the recorded one.
            if (frame - it->second.lastFrame > options.idleFrames || frame < it->second.lastFrame) it = materials.erase(it);
            else ++it;
        }
    }
};

// Creates the buffers, caches and materials, so an OpenGL context must already be current. The
// caches come before RefreshFrameValues, which may pass quality settings to the texture cache.
GlRenderBackend::GlRenderBackend(GlRenderBackendOptions options) : m_impl(std::make_unique<Impl>()) {
    Impl& m = *m_impl;
    m.options = std::move(options);
    // Only an empty list gets the default folder; folders given by the caller are used as they
    // are.
    if (m.options.shaderFolders.empty() && !DataPath::Root().empty()) m.options.shaderFolders.push_back(DataPath::Root() / "Shaders");
    m.textures = std::make_unique<GlTextureCache>();
    m.meshes = std::make_unique<GlMeshCache>();

    glGenVertexArrays(1, &m.streamArray);
    glGenBuffers(1, &m.streamBuffer);
    // The attribute calls that follow are recorded in this vertex array, so drawing the stream
    // later needs only this one bind.
    glBindVertexArray(m.streamArray);
    glBindBuffer(GL_ARRAY_BUFFER, m.streamBuffer);
    glEnableVertexAttribArray(GlShaderProgram::kPosition);
    glVertexAttribPointer(GlShaderProgram::kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(StreamVertex), Offset(offsetof(StreamVertex, position)));
    glEnableVertexAttribArray(GlShaderProgram::kTexCoord0);
    glVertexAttribPointer(GlShaderProgram::kTexCoord0, 2, GL_FLOAT, GL_FALSE, sizeof(StreamVertex), Offset(offsetof(StreamVertex, uv)));
    glEnableVertexAttribArray(GlShaderProgram::kColor);
    glVertexAttribPointer(GlShaderProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(StreamVertex), Offset(offsetof(StreamVertex, color)));
    glBindVertexArray(0);

    glGenVertexArrays(1, &m.guiArray);
    glGenBuffers(1, &m.guiVertices);
    glGenBuffers(1, &m.guiIndices);
    glBindVertexArray(m.guiArray);
    glBindBuffer(GL_ARRAY_BUFFER, m.guiVertices);
    // Bound while guiArray is bound, which makes it part of that array; DrawGui relies on this
    // when it uploads indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.guiIndices);
    glEnableVertexAttribArray(GlShaderProgram::kPosition);
    // GUI positions have two components; OpenGL fills in z = 0 and w = 1 for the shader.
    glVertexAttribPointer(GlShaderProgram::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert), Offset(offsetof(ImDrawVert, pos)));
    glEnableVertexAttribArray(GlShaderProgram::kTexCoord0);
    glVertexAttribPointer(GlShaderProgram::kTexCoord0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert), Offset(offsetof(ImDrawVert, uv)));
    glEnableVertexAttribArray(GlShaderProgram::kColor);
    glVertexAttribPointer(GlShaderProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert), Offset(offsetof(ImDrawVert, col)));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);

    // Values of vertex inputs a buffer does not feed (see GlMeshCache).
    glVertexAttrib4f(GlShaderProgram::kNormal, 0.f, 0.f, -1.f, 0.f);
    // These values belong to the context and not to a vertex array, so setting them once serves
    // both the stream and the GUI array.
    glVertexAttrib4f(GlShaderProgram::kTangent, 1.f, 0.f, 0.f, 1.f);
    glVertexAttrib4f(GlShaderProgram::kTexCoord1, 0.f, 0.f, 0.f, 1.f);
    glVertexAttrib4f(GlShaderProgram::kColor, 1.f, 1.f, 1.f, 1.f);

    m.debugMaterial = Material::Create(Shader::Find(kDebugLineShader));
    m.debugMaterial->SetColor("_Color", Color::White());
    // Created here with its blending and culling, so the GUI does not depend on a registered
    // shader of that name; only the GLSL program is looked up by name.
    auto guiShader = Shader::Create(kGuiShader, {}, {}, BlendMode::AlphaBlend);
    guiShader->SetCull(CullMode::Off);
    m.guiMaterial = Material::Create(guiShader);
    m.RefreshFrameValues();
    m.EnsureScreen();
    // Comes last so that the recorded state matches OpenGL when the first draw arrives, whatever
    // the setup above has touched.
    m.ResetState();
}

// Frees the GL objects explicitly and needs the context to be current. Material slots still point
// at the cleared programs, but nothing draws from here on.
GlRenderBackend::~GlRenderBackend() {
    Impl& m = *m_impl;
    m.programs.clear();
    m.builtInFallback.program.reset();
    m.textures.reset();
    m.meshes.reset();
    GlTextureCache::DestroyTarget(m.screen);
    GlTextureCache::DestroyTarget(m.copy);
    glDeleteVertexArrays(1, &m.streamArray);
    glDeleteBuffers(1, &m.streamBuffer);
    glDeleteVertexArrays(1, &m.guiArray);
    glDeleteBuffers(1, &m.guiVertices);
    glDeleteBuffers(1, &m.guiIndices);
}

void GlRenderBackend::BeginFrame() {
    Impl& m = *m_impl;
    ++m.frame;
    m.stats.drawCalls = 0;
    m.RefreshFrameValues();
    m.EnsureScreen();
    // Runs before anything is drawn in the frame, so no entry is deleted while a draw still uses
    // it.
    if (m.frame % kPruneEveryFrames == 0) m.Prune();
    // Has to precede the clear below: a depth mask left off or a scissor box left on by other code
    // would limit what glClear reaches.
    m.ResetState();
    m.inCamera = false;
    // Draws made before the first camera get identity matrices, so their vertices are taken as
    // clip space.
    m.view = m.projection = Matrix4x4::Identity();
    m.cameraPosition = Vector3();
    m.BindTarget(m.WholeTarget(nullptr));
    // Parts of the screen no camera covers are black.
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlRenderBackend::BeginCamera(const CameraDraw& camera) {
    Impl& m = *m_impl;
    TargetView t = m.WholeTarget(camera.target);
    // Rounds the edges and not the width, so neighbouring cameras meet without a gap: one ending
    // at 400.5 and one starting there both use 401. Clamping keeps the rectangle inside the
    // target, and a right edge left of x0 gives width 0.
    const int x0 = std::clamp(static_cast<int>(std::lround(camera.pixelRect.x)), 0, t.width);
    const int y0 = std::clamp(static_cast<int>(std::lround(camera.pixelRect.y)), 0, t.height);
    const int x1 = std::clamp(static_cast<int>(std::lround(camera.pixelRect.x + camera.pixelRect.width)), x0, t.width);
    const int y1 = std::clamp(static_cast<int>(std::lround(camera.pixelRect.y + camera.pixelRect.height)), y0, t.height);
    t.viewport[0] = x0;
    t.viewport[1] = y0;
    t.viewport[2] = x1 - x0;
    t.viewport[3] = y1 - y0;
    m.BindTarget(t);
    m.cameraTarget = t;
    m.inCamera = true;
    m.view = camera.view;
    m.projection = camera.projection;
    m.cameraPosition = camera.position;
    m.orthographic = camera.orthographic;
    // Rows of the view rotation are the camera's axes in world space; it looks down its -Z row.
    const Vector4 r0 = camera.view.GetRow(0), r1 = camera.view.GetRow(1), r2 = camera.view.GetRow(2);
    m.cameraRight = Vector3(r0.x, r0.y, r0.z).Normalized();
    m.cameraUp = Vector3(r1.x, r1.y, r1.z).Normalized();
    m.cameraForward = -Vector3(r2.x, r2.y, r2.z).Normalized();

    GLbitfield clear = 0;
    // For a skybox the colour buffer is cleared to the background colour too; the depth buffer is
    // cleared for every setting except Nothing.
    if (camera.clearFlags == CameraClearFlags::Skybox || camera.clearFlags == CameraClearFlags::SolidColor) {
        const Color c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    if (camera.clearFlags != CameraClearFlags::Nothing) clear |= GL_DEPTH_BUFFER_BIT;
    if (clear != 0 && t.viewport[2] > 0 && t.viewport[3] > 0) {
        DrawState s = m.state;
        // glClear leaves the depth buffer alone while depth writes are off. The change goes
        // through ApplyState so that the record stays right for the next draw.
        s.depthWrite = true;
        m.ApplyState(s);
        // glClear ignores the viewport, so without the scissor box a camera covering part of the
        // target would wipe the rest.
        glEnable(GL_SCISSOR_TEST);
        glScissor(t.viewport[0], t.viewport[1], t.viewport[2], t.viewport[3]);
        glClear(clear);
        glDisable(GL_SCISSOR_TEST);
    }
}

void GlRenderBackend::DrawMesh(const MeshDraw& draw) {
    Impl& m = *m_impl;
    m.DrawMeshWith(draw, m.view, m.projection);
}

// Builds two triangles per particle that face the camera, using the axes BeginCamera stored, and
// sends them in one draw. They keep the order of the list; nothing is sorted here.
void GlRenderBackend::DrawParticles(const ParticleDraw& draw) {
    Impl& m = *m_impl;
    if (draw.particles == nullptr || draw.material == nullptr || draw.particles->empty()) return;
    m.stream.clear();
    m.stream.reserve(draw.particles->size() * 6);
    for (const Particle& p : *draw.particles) {
        // Only the centre goes through the matrix. The size is used as it is, so scaling the
        // matrix spreads the particles without enlarging them.
        const Vector3 center = draw.matrix.MultiplyPoint3x4(p.position);
        const float half = p.size * 0.5f;
        const float radians = p.rotation * Mathf::Deg2Rad;
        const float c = std::cos(radians), s = std::sin(radians);
        // Turns the camera's axes by the particle's angle: at 90 degrees right becomes the
        // camera's up and up becomes its left, a counterclockwise turn on screen.
        const Vector3 right = (m.cameraRight * c + m.cameraUp * s) * half;
        const Vector3 up = (m.cameraUp * c - m.cameraRight * s) * half;
        const Color32 color = ToBytes(p.color);
        const Vector3 bl = center - right - up, tl = center - right + up, tr = center + right + up, br = center + right - up;
        StreamVertex v[6];
        // Clockwise as the camera sees it (front facing in the left-handed convention).
        PutVertex(v[0], bl, 0.f, 0.f, color);
        PutVertex(v[1], tl, 0.f, 1.f, color);
        PutVertex(v[2], tr, 1.f, 1.f, color);
        PutVertex(v[3], bl, 0.f, 0.f, color);
        PutVertex(v[4], tr, 1.f, 1.f, color);
        PutVertex(v[5], br, 1.f, 0.f, color);
        m.stream.insert(m.stream.end(), v, v + 6);
    }
    m.DrawStream(*draw.material, draw.queue, GL_TRIANGLES, true);
}

// Turns a list of points into a flat ribbon that is widened sideways towards the camera.
// Neighbouring segments share the edge computed at their common point, so the ribbon has no gaps
// at corners.
void GlRenderBackend::DrawLines(const LineDraw& draw) {
    Impl& m = *m_impl;
    if (draw.positions == nullptr || draw.material == nullptr || draw.positions->size() < 2) return;
    const std::vector<Vector3>& points = *draw.positions;
    const size_t n = points.size();
    // Three points in a loop give a count of 4, so t runs 0, 1/3, 2/3, 1 and three segments make
    // 18 vertices. At least two points are required above, which also keeps count - 1 from being
    // zero.
    const size_t count = draw.loop ? n + 1 : n;  // a loop comes back to the first point
    auto point = [&](size_t i) { return points[i % n]; };
    m.stream.clear();
    m.stream.reserve((count - 1) * 6);
    Vector3 prevLeft, prevRight;
    Color32 prevColor;
    float prevU = 0.f;
    for (size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        const Vector3 p = point(i);
        // Inside the line the direction runs from the previous point to the next, which averages
        // the two segments. The ends have one neighbour only and use their single segment, also
        // where a loop closes.
        const Vector3 before = i > 0 ? point(i - 1) : p;
        const Vector3 after = i + 1 < count ? point(i + 1) : p;
        Vector3 along = (after - before).Normalized();
        // Under an orthographic camera all view rays are parallel, so the camera's position would
        // give wrong directions.
        const Vector3 toCamera = m.orthographic ? -m.cameraForward : (m.cameraPosition - p).Normalized();
        Vector3 side = Vector3::Cross(along, toCamera).Normalized();
        // A proper side vector has squared length 1. Less than 0.5 means the cross product gave no
        // direction, as when the line points straight at the camera or two points coincide.
        if (side.SqrMagnitude() < 0.5f) side = m.cameraUp;
        // Width and colour change with the index of the point and not with the distance along the
        // line, so unevenly spaced points give uneven tapering.
        const float width = draw.startWidth + (draw.endWidth - draw.startWidth) * t;
        const Color32 color = ToBytes(Color::LerpUnclamped(draw.startColor, draw.endColor, t));
        const Vector3 left = p - side * (width * 0.5f), right = p + side * (width * 0.5f);
        // The first point only sets the previous edge; each later one closes a segment with two
        // triangles.
        if (i > 0) {
            StreamVertex v[6];
            PutVertex(v[0], prevLeft, prevU, 0.f, prevColor);
            PutVertex(v[1], prevRight, prevU, 1.f, prevColor);
            PutVertex(v[2], right, t, 1.f, color);
            PutVertex(v[3], prevLeft, prevU, 0.f, prevColor);
            PutVertex(v[4], right, t, 1.f, color);
            PutVertex(v[5], left, t, 0.f, color);
            m.stream.insert(m.stream.end(), v, v + 6);
        }
        prevLeft = left;
        prevRight = right;
        prevColor = color;
        prevU = t;
    }
    m.DrawStream(*draw.material, draw.queue, GL_TRIANGLES, true);
}

void GlRenderBackend::DrawDebugLines(const std::vector<DebugLineSegment>& segments) {
    Impl& m = *m_impl;
    // Depth testing is set per draw and not per vertex, so the segments are split into two draws.
    // Those without the test come second and end up on top. DrawStream returns at once if a group
    // is empty.
    for (const bool depthTested : {true, false}) {
        m.stream.clear();
        for (const DebugLineSegment& s : segments) {
            if (s.depthTest != depthTested) continue;
            const Color32 c = ToBytes(s.color);
            StreamVertex v[2];
            PutVertex(v[0], s.start, 0.f, 0.f, c);
            PutVertex(v[1], s.end, 1.f, 0.f, c);
            m.stream.insert(m.stream.end(), v, v + 2);
        }
        m.DrawStream(*m.debugMaterial, Shader::kOverlayQueue, GL_LINES, depthTested);
    }
}

void GlRenderBackend::EndCamera(const CameraDraw&) {
    Impl& m = *m_impl;
    // Only the flag is cleared: view and projection stay for image effects, while DrawMeshNow and
    // Blit stop going back to the camera's target.
    m.inCamera = false;
}

// Draws at once into the active render texture, or the screen if there is none. Inside a camera
// the camera's target is bound again afterwards; outside, the new target stays current.
void GlRenderBackend::DrawMeshNow(const MeshDraw& draw) {
    Impl& m = *m_impl;
    const TargetView previous = m.current;
    m.BindTarget(m.WholeTarget(RenderTexture::Active()));
    m.DrawMeshWith(draw, m.view, m.projection);
    if (m.inCamera) m.BindTarget(previous);
}

// Draws one image into another through a material. A plain copy between images of equal size takes
// a framebuffer copy; everything else draws a quad covering the destination.
void GlRenderBackend::Blit(const BlitDraw& blit) {
    Impl& m = *m_impl;
    if (blit.material == nullptr) return;
    const TargetView previous = m.current;
    if (IsPlainCopy(blit)) {
        // The same pixels as the copy shader draws (each pixel reads its own texel's centre), at a
        // fraction of the cost of a textured draw in a software rasteriser.
        const TargetView from = m.WholeTarget(const_cast<RenderTexture*>(blit.source));
        const TargetView to = m.WholeTarget(blit.destination);
        // When the sizes differ the copy would need scaling, so the blit goes on to the textured
        // path below.
        if (from.width == to.width && from.height == to.height) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.framebuffer);
            int x0 = 0, y0 = 0, x1 = from.width, y1 = from.height;
            if (blit.part) {
                // The lower corner is clamped first and then serves as the limit for the upper
                // one, so a part outside the image becomes an empty rectangle and not an inverted
                // one.
                x0 = std::clamp(blit.x, 0, from.width);
                y0 = std::clamp(blit.y, 0, from.height);
                x1 = std::clamp(blit.x + blit.width, x0, from.width);
                y1 = std::clamp(blit.y + blit.height, y0, from.height);
            }
            glBlitFramebuffer(x0, y0, x1, y1, x0, y0, x1, y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            // Binding the target again sets the viewport and the recorded target, neither of which
            // the direct framebuffer calls above have updated.
            m.BindTarget(m.inCamera ? previous : to);
            ++m.stats.drawCalls;
            return;
        }
    }
    // The image read: the source's texture, or a copy when the source is the screen (or is also
    // the destination).
    GLuint source = 0;
    int sourceWidth = 1, sourceHeight = 1;
    GLuint readFramebuffer = 0;
    // OpenGL leaves the result undefined when a shader samples the image it is drawing to, hence
    // the copy. Null means the screen, which has no Texture object to give to the cache.
    if (blit.source == nullptr || blit.source == blit.destination) {
        const TargetView from = m.WholeTarget(const_cast<RenderTexture*>(blit.source));
        readFramebuffer = from.framebuffer;
        sourceWidth = from.width;
        sourceHeight = from.height;
        // The copy image is kept between blits and made again only when the size changes.
        if (m.copy.framebuffer == 0 || m.copy.width != sourceWidth || m.copy.height != sourceHeight) {
            GlTextureCache::DestroyTarget(m.copy);
            m.copy = GlTextureCache::MakeTarget(sourceWidth, sourceHeight, 0, false);
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, readFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m.copy.framebuffer);
        glBlitFramebuffer(0, 0, sourceWidth, sourceHeight, 0, 0, sourceWidth, sourceHeight, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        source = m.copy.color;
    } else {
        source = m.textures->TextureFor(blit.source, m.frame);
        sourceWidth = blit.source->Width();
        sourceHeight = blit.source->Height();
    }
    // Bound only now, because preparing the source changes the framebuffer bindings.
    m.BindTarget(m.WholeTarget(blit.destination));

    m.stream.clear();
    const Color32 white(255, 255, 255, 255);
    StreamVertex v[6];
    // The corners are already in clip space and the matrices below are identities, so the quad
    // fills the viewport. Texture coordinate (0, 0) falls on the lower left corner.
    PutVertex(v[0], Vector3(-1.f, -1.f, 0.f), 0.f, 0.f, white);
    PutVertex(v[1], Vector3(-1.f, 1.f, 0.f), 0.f, 1.f, white);
    PutVertex(v[2], Vector3(1.f, 1.f, 0.f), 1.f, 1.f, white);
    PutVertex(v[3], Vector3(-1.f, -1.f, 0.f), 0.f, 0.f, white);
    PutVertex(v[4], Vector3(1.f, 1.f, 0.f), 1.f, 1.f, white);
    PutVertex(v[5], Vector3(1.f, -1.f, 0.f), 1.f, 0.f, white);
    m.stream.insert(m.stream.end(), v, v + 6);
    // Uploads by itself and does not call DrawStream, which would apply the camera's matrices and
    // pass no main texture.
    glBindBuffer(GL_ARRAY_BUFFER, m.streamBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.stream.size() * sizeof(StreamVertex)), m.stream.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindVertexArray(m.streamArray);
    const Shader& shader = *blit.material->GetShader();
    const int first = blit.pass < 0 ? 0 : blit.pass;
    const int last = blit.pass < 0 ? shader.PassCount() - 1 : blit.pass;
    for (int pass = first; pass <= last; ++pass) {
        ProgramSlot* slot = m.ProgramFor(*blit.material, pass);
        if (slot == nullptr || !slot->program) continue;
        // Starts from a fresh state, without culling or depth, and takes only the blending from
        // the shader, so whatever is in the depth buffer neither hides the quad nor is changed by
        // it.
        DrawState s;
        const GlBlendState blend = GlUniformPacking::BlendFor(shader.Blend(), blit.material->RenderQueue());
        s.blend = blend.enabled;
        s.source = FactorOf(blend.source);
        s.destination = FactorOf(blend.destination);
        s.depthTest = false;
        s.depthWrite = false;
        m.ApplyState(s);
        const Matrix4x4 identity = Matrix4x4::Identity();
        m.SetUniforms(*slot, blit.material, identity, identity, identity, source, sourceWidth, sourceHeight);
        glDrawArrays(GL_TRIANGLES, 0, 6);
        ++m.stats.drawCalls;
    }
    glBindVertexArray(0);
    if (m.inCamera) m.BindTarget(previous);
}

void GlRenderBackend::WarmupShaders(const std::vector<std::shared_ptr<Shader>>& shaders) {
    Impl& m = *m_impl;
    // Quality and global keywords are part of the variant key; stale ones would build programs
    // that the coming draws do not ask for.
    m.RefreshFrameValues();
    for (const std::shared_ptr<Shader>& shader : shaders) {
        if (!shader) continue;
        // A material without keywords of its own: the variant its first plain draw would pick.
        const Material material(shader);
        m.keywords = GlShaderSource::VariantKeywords(material, RenderState::Global());
        // Calls Variant directly, since ProgramFor would store a slot under the address of this
        // short-lived material.
        for (int pass = 0; pass < shader->PassCount(); ++pass) m.Variant(shader->ShaderName(), shader->IsTransparent(), pass);
    }
}

// Judges by size alone, against the smaller of the driver's limits for textures and renderbuffers;
// the last two arguments play no part.
bool GlRenderBackend::CanMakeRenderTexture(int width, int height, int, RenderTextureFormat) {
    GLint maxTexture = 0, maxRenderbuffer = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxRenderbuffer);
    const int largest = static_cast<int>(std::min(maxTexture, maxRenderbuffer));
    return width >= 1 && height >= 1 && width <= largest && height <= largest;
}

void GlRenderBackend::Present() {
    Impl& m = *m_impl;
    // The GUI goes into the screen image before the copy, so it lies over everything the cameras
    // drew.
    m.DrawGui();
    int width = m.screen.width, height = m.screen.height;
    // The callback may change both values to the window's real size in pixels; without it the size
    // of the screen image is used.
    if (m.options.drawableSize) m.options.drawableSize(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m.screen.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const bool same = width == m.screen.width && height == m.screen.height;
    // Equal sizes copy pixel for pixel; a window of another size gets a smoothly stretched image.
    glBlitFramebuffer(0, 0, m.screen.width, m.screen.height, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                      same ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        // Each error code is reported once for the life of the backend, so an error repeated in
        // every frame does not flood the log.
        if (m.warned.insert("glerror:" + std::to_string(error)).second)
            PlatformLog::Warning("GlRenderBackend ... OpenGL reported error " + Hex(error) + " during a frame");
    }
    // Called after the copy has been issued, so the finished image is in the window's framebuffer
    // by then.
    if (m.options.present) m.options.present();
}

// Returns the rows from the bottom up, as OpenGL delivers them. The outputs are resized before the
// read, so use them only when the result is true.
bool GlRenderBackend::ReadScreen(std::vector<Color32>& pixels, int& width, int& height) {
    Impl& m = *m_impl;
    if (m.screen.framebuffer == 0) {
        PlatformLog::Error("GlRenderBackend::ReadScreen() ... there is no screen image yet");
        return false;
    }
    width = m.screen.width;
    height = m.screen.height;
    pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m.screen.framebuffer);
    // Rows of four-byte pixels are always a multiple of 4 long, so this alignment adds no padding
    // and the data fits the vector exactly.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        PlatformLog::Error("GlRenderBackend::ReadScreen() ... reading the screen image failed (OpenGL error " + Hex(error) + ")");
        return false;
    }
    return true;
}

Color32 GlRenderBackend::ReadPixel(RenderTexture* texture, int x, int y) {
    Impl& m = *m_impl;
    const TargetView t = m.WholeTarget(texture);
    Color32 c;
    // Coordinates outside the image give a default Color32 without touching OpenGL; y counts from
    // the bottom.
    if (x < 0 || y < 0 || x >= t.width || y >= t.height) return c;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, t.framebuffer);
    // Writes four bytes straight into the struct, which relies on Color32 being r, g, b and a in
    // that order without padding.
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &c);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return c;
}

GlRenderBackend::Stats GlRenderBackend::GetStats() const {
    Stats s = m_impl->stats;
    s.programs = 0;
    // Counts only slots that own a program. Variants that borrow an alias or the fallback have
    // entries in the map but no program of their own.
    for (const auto& [key, slot] : m_impl->programs) s.programs += slot.program ? 1 : 0;
    s.meshes = m_impl->meshes->EntryCount();
    s.textures = m_impl->textures->EntryCount();
    return s;
}

std::string GlRenderBackend::DriverDescription() const {
    auto text = [](GLenum name) {
        const auto* s = reinterpret_cast<const char*>(glGetString(name));
        // glGetString returns null on failure, and a std::string must not be built from null.
        return std::string(s ? s : "?");
    };
    return text(GL_RENDERER) + ", OpenGL " + text(GL_VERSION);
}

}  // namespace engine

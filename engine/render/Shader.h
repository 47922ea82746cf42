#pragma once
// A shader as the game sees it: a name ("Particles/Additive", "QUORVEL/PostFX/ExplosionFX"), the
// properties it reads with their default values, the keywords it has variants for, its default
// render queue and its blend state. The renderer maps the name to a GPU program of its own (GLSL
// under data/Shaders/); this class holds no code.
//
// Shader::Find looks a name up in a registry that holds the built-in shaders, those registered in
// code and those loaded from files; a name not yet there is loaded from
// "Resources/Shaders/<name>.shader.json" (through Resources) or "Shaders/<name>.shader.json" in the
// data folder. File form (every key optional):
//   { "name": "QUORVEL/PostFX/ExplosionFX",     default: the path after "Shaders/"
//     "properties": [ { "name": "_MainTex", "type": "Texture", "default": "white" },
//                     { "name": "_Color",   "type": "Color",   "default": [1, 1, 1, 1] },
//                     { "name": "_Amount",  "type": "Float",   "default": 0.5 },     ("Range" = Float)
//                     { "name": "_Params",  "type": "Vector",  "default": [0, 0, 0, 0] },
//                     { "name": "_Warp",    "type": "Matrix" } ],
//     "keywords": ["KALDOR_SHADER_DETAIL_LOW", ...],
//     "renderQueue": 3000,            or "Geometry", "Transparent+1", ...; default by blend
//     "blend": "AlphaBlend",          Opaque | AlphaBlend | Additive | Multiply | Premultiplied
//     "transparent": true,            AlphaBlend when "blend" is absent
//     "zWrite": false, "cull": "Off", Back | Front | Off
//     "passes": 1 }
//
// Global shader values and keywords (SetGlobal*, EnableKeyword) live in RenderState::Global().

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Resource.h"
#include "engine/render/ShaderValue.h"

namespace engine {

enum class BlendMode { Opaque, AlphaBlend, Additive, Multiply, Premultiplied };
enum class CullMode { Back, Front, Off };

const char* BlendModeName(BlendMode mode);
std::optional<BlendMode> ParseBlendMode(std::string_view name);

struct ShaderProperty {
    std::string name;
    ShaderValue defaultValue;    // its type is the property's type
    std::string defaultTexture;  // Texture properties: "white", "black", "gray", "bump" or "" (none)
};

class Shader final : public Resource {
public:
    // Queues: lower draws first; up to kMaxOpaqueQueue opaque (front to back), above that
    // transparent (back to front).
    static constexpr int kBackgroundQueue = 1000;
    static constexpr int kGeometryQueue = 2000;
    static constexpr int kAlphaTestQueue = 2450;
    static constexpr int kMaxOpaqueQueue = 2500;
    static constexpr int kTransparentQueue = 3000;
    static constexpr int kOverlayQueue = 4000;

    // renderQueue < 0: kGeometryQueue for Opaque, kTransparentQueue otherwise. Not registered.
    explicit Shader(std::string name, std::vector<ShaderProperty> properties = {}, std::vector<std::string> keywords = {},
                    BlendMode blend = BlendMode::Opaque, int renderQueue = -1);
    static std::shared_ptr<Shader> Create(std::string name, std::vector<ShaderProperty> properties = {},
                                          std::vector<std::string> keywords = {}, BlendMode blend = BlendMode::Opaque,
                                          int renderQueue = -1);
    // Parses the file form above; `path` names the file in messages. Null when the document is not
    // a JSON object; damaged entries are logged and skipped.
    static std::shared_ptr<Shader> FromJson(std::string_view path, const std::string& bytes);

    // Null (error logged) for a name that is nowhere.
    static std::shared_ptr<Shader> Find(std::string_view name);
    // Makes a shader findable by its name, replacing one of the same name.
    static void Register(std::shared_ptr<Shader> shader);
    static void Unregister(std::string_view name);
    // Magenta, for materials whose shader is missing.
    static std::shared_ptr<Shader> ErrorShader();
    // Asks the renderer of the running render system to prepare every shader registered so far
    // (built-in, registered in code, loaded from files) with the quality level and global keywords
    // now set, so that no first draw waits for a program to be built. Nothing without a render
    // system.
    static void WarmupAllShaders();

    const std::string& ShaderName() const { return m_name; }
    const std::vector<ShaderProperty>& Properties() const { return m_properties; }
    const ShaderProperty* FindProperty(std::string_view name) const;
    bool HasProperty(std::string_view name) const { return FindProperty(name) != nullptr; }
    // Adds or replaces a property (building shaders in code).
    void AddProperty(ShaderProperty property);
    const std::vector<std::string>& Keywords() const { return m_keywords; }
    bool HasKeyword(std::string_view keyword) const;

    int RenderQueue() const { return m_renderQueue; }
    BlendMode Blend() const { return m_blend; }
    bool IsTransparent() const { return m_blend != BlendMode::Opaque; }
    bool ZWrite() const { return m_zWrite; }
    void SetZWrite(bool on) { m_zWrite = on; }
    CullMode Cull() const { return m_cull; }
    void SetCull(CullMode mode) { m_cull = mode; }
    // >= 1.
    int PassCount() const { return m_passCount; }
    void SetPassCount(int count) { m_passCount = count < 1 ? 1 : count; }
    bool IsSupported() const { return true; }

    // ----- Global values and keywords (RenderState::Global()) -----
    static void SetGlobalFloat(std::string_view name, float value);
    static void SetGlobalColor(std::string_view name, Color value);
    static void SetGlobalVector(std::string_view name, Vector4 value);
    static void SetGlobalMatrix(std::string_view name, const Matrix4x4& value);
    static void SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> texture);
    static float GetGlobalFloat(std::string_view name);
    static Color GetGlobalColor(std::string_view name);
    static Vector4 GetGlobalVector(std::string_view name);
    static Matrix4x4 GetGlobalMatrix(std::string_view name);
    static std::shared_ptr<Texture> GetGlobalTexture(std::string_view name);
    static void EnableKeyword(std::string_view keyword);
    static void DisableKeyword(std::string_view keyword);
    static bool IsKeywordEnabled(std::string_view keyword);

private:
    std::string m_name;
    std::vector<ShaderProperty> m_properties;
    std::vector<std::string> m_keywords;
    BlendMode m_blend = BlendMode::Opaque;
    int m_renderQueue = kGeometryQueue;
    bool m_zWrite = true;
    CullMode m_cull = CullMode::Back;
    int m_passCount = 1;
};

}  // namespace engine

#pragma once
// A shader with the values it draws with: colours, floats, vectors, matrices and textures by
// property name, keywords, and a render queue. Loaded through Resources from ".material.json", made
// from a shader in code, or copied from another material (renderers make instance copies, see
// Renderer::GetMaterial). File form (all keys but "shader" optional):
//   { "shader": "Particles/Additive",
//     "name": "Blood",                           default: the file's name
//     "renderQueue": 3001,                       or "Transparent+1"; default: the shader's
//     "properties": { "_TintColor": [1, 0, 0, 0.5],              Color / Vector: 2..4 numbers
//                     "_MainTex": "Textures/Blood",              a texture resource path, or
//                     "_Mask": { "texture": "Textures/Mask", "scale": [2, 2], "offset": [0, 0.5] },
//                     "_Speed": 1.5,                             Float
//                     "_Warp": [16 numbers] },                   Matrix, column-major
//     "keywords": ["SOFT_EDGES"] }
// A property the shader declares is read as the shader's type; others are kept by their form.
//
// What the renderer uses for a property (Resolve): the material's own value, else a global value
// (Shader::SetGlobal*), else the shader's default.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Resource.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderValue.h"

namespace engine {

class Material final : public Resource, public std::enable_shared_from_this<Material> {
public:
    // A null shader logs an error and draws with Shader::ErrorShader().
    explicit Material(std::shared_ptr<Shader> shader);
    // Same shader, values, keywords, queue and name; no resource path.
    Material(const Material& other);
    Material& operator=(const Material&) = delete;
    static std::shared_ptr<Material> Create(std::shared_ptr<Shader> shader);
    // Shader::Find(shaderName) (logged when missing; the material then uses the error shader).
    static std::shared_ptr<Material> Create(std::string_view shaderName);
    static std::shared_ptr<Material> CreateCopy(const Material& other);
    // Parses the file form above; `path` names the file in messages. Null when the document is not
    // a JSON object.
    static std::shared_ptr<Material> FromJson(std::string_view path, const std::string& bytes);

    const std::string& MaterialName() const { return m_name; }
    void SetName(std::string name);

    const std::shared_ptr<Shader>& GetShader() const { return m_shader; }
    // Values stay (the new shader reads those it declares); a queue taken from the old shader
    // follows the new one.
    void SetShader(std::shared_ptr<Shader> shader);

    // The shader's queue unless one was set.
    int RenderQueue() const { return m_renderQueue >= 0 ? m_renderQueue : m_shader->RenderQueue(); }
    // 0..5000; -1 goes back to the shader's queue.
    void SetRenderQueue(int queue);
    bool IsTransparentQueue() const { return RenderQueue() > Shader::kMaxOpaqueQueue; }

    // ----- Values by property name -----
    // Getters return the material's own value, else the shader's default, else the zero value
    // (identity matrix, null texture, scale 1 / offset 0).
    void SetColor(std::string_view name, Color value);
    Color GetColor(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    void SetVector(std::string_view name, Vector4 value);
    Vector4 GetVector(std::string_view name) const;
    void SetMatrix(std::string_view name, const Matrix4x4& value);
    Matrix4x4 GetMatrix(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vector2 scale);
    Vector2 GetTextureScale(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vector2 offset);
    Vector2 GetTextureOffset(std::string_view name) const;
    // True when the shader declares the property.
    bool HasProperty(std::string_view name) const { return m_shader->HasProperty(name); }

    // "_Color" and "_MainTex".
    Color GetColor() const { return GetColor("_Color"); }
    void SetColor(Color value) { SetColor("_Color", value); }
    std::shared_ptr<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }
    Vector2 MainTextureScale() const { return GetTextureScale("_MainTex"); }
    void SetMainTextureScale(Vector2 scale) { SetTextureScale("_MainTex", scale); }
    Vector2 MainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(Vector2 offset) { SetTextureOffset("_MainTex", offset); }

    // The material's own values (what was set or loaded).
    const ShaderValueTable& Values() const { return m_values; }
    // What the renderer draws with: own value, else global value, else shader default; null when
    // none of them has the name. A texture property whose value is null resolves to the shader's
    // default texture (DefaultTexture).
    const ShaderValue* Resolve(std::string_view name) const;
    std::shared_ptr<Texture> DefaultTexture(std::string_view name) const;
    // Copies the values (not shader, keywords or queue) of another material.
    void CopyPropertiesFromMaterial(const Material& other);

    // ----- Keywords (this material's; global ones are in RenderState) -----
    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::vector<std::string>& ShaderKeywords() const { return m_keywords; }
    void SetShaderKeywords(std::vector<std::string> keywords);

    // ----- Passes -----
    int PassCount() const { return m_shader->PassCount(); }
    // Makes this material's pass the one Graphics::DrawMeshNow draws with when given no material.
    // False for a pass outside 0..PassCount()-1.
    bool SetPass(int pass);

    // Bumped on every change, so the renderer re-uploads only changed materials.
    uint64_t Version() const { return m_version; }

private:
    ShaderValue& Slot(std::string_view name, ShaderPropertyType type);
    const ShaderValue* Own(std::string_view name) const;
    const ShaderValue* Default(std::string_view name) const;
    void Changed() { ++m_version; }

    std::shared_ptr<Shader> m_shader;
    std::string m_name;
    ShaderValueTable m_values;
    std::vector<std::string> m_keywords;
    int m_renderQueue = -1;
    uint64_t m_version = 1;
};

}  // namespace engine

#pragma once
// Global shader values and keywords: what every material sees in addition to its own values
// (Shader::SetGlobal*, Shader::EnableKeyword), and the material pass set for immediate drawing.
// One instance per process; the renderer reads it each frame and re-uploads when Version() moved.

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/render/ShaderValue.h"

namespace engine {

class Material;

class RenderState {
public:
    static RenderState& Global();

    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, Color value);
    void SetVector(std::string_view name, Vector4 value);
    void SetMatrix(std::string_view name, const Matrix4x4& value);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    // Zero (the identity matrix, a null texture) when the name was never set.
    float GetFloat(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    Matrix4x4 GetMatrix(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    // Null when never set.
    const ShaderValue* Find(std::string_view name) const;
    const ShaderValueTable& Values() const { return m_values; }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::set<std::string, std::less<>>& Keywords() const { return m_keywords; }

    // The pass chosen with Material::SetPass for Graphics::DrawMeshNow without a material.
    void SetActivePass(std::weak_ptr<const Material> material, int pass);
    std::shared_ptr<const Material> ActiveMaterial() const { return m_activeMaterial.lock(); }
    int ActivePass() const { return m_activePass; }

    // Bumped by every change.
    unsigned Version() const { return m_version; }
    // No values, no keywords, no pass.
    void Reset();

private:
    void Put(std::string_view name, ShaderValue value);

    ShaderValueTable m_values;
    std::set<std::string, std::less<>> m_keywords;
    std::weak_ptr<const Material> m_activeMaterial;
    int m_activePass = 0;
    unsigned m_version = 0;
};

}  // namespace engine

/*
 * Keeps one table of named shader values and one set of keywords for the whole process. The typed
 * setters wrap their value and go through Put(), while the typed getters go through Find() and
 * fall back to a default for an unknown name. Changes to either store raise the version.
 */
#include "engine/render/RenderState.h"

#include "engine/render/Texture.h"

namespace engine {

RenderState& RenderState::Global() {
    static RenderState state;
    return state;
}

void RenderState::Put(std::string_view name, ShaderValue value) {
    auto it = m_values.find(name);
    if (it == m_values.end()) {
        m_values.emplace(std::string(name), std::move(value));
    } else {
        it->second = std::move(value);
    }
    // Raised even when the new value equals the old one, as the two are not compared.
    ++m_version;
}

void RenderState::SetFloat(std::string_view name, float value) { Put(name, ShaderValue::OfFloat(value)); }
void RenderState::SetColor(std::string_view name, Color value) { Put(name, ShaderValue::OfColor(value)); }
void RenderState::SetVector(std::string_view name, Vector4 value) { Put(name, ShaderValue::OfVector(value)); }
void RenderState::SetMatrix(std::string_view name, const Matrix4x4& value) { Put(name, ShaderValue::OfMatrix(value)); }
void RenderState::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    Put(name, ShaderValue::OfTexture(std::move(texture)));
}

const ShaderValue* RenderState::Find(std::string_view name) const {
    auto it = m_values.find(name);
    return it == m_values.end() ? nullptr : &it->second;
}

float RenderState::GetFloat(std::string_view name) const {
    const ShaderValue* v = Find(name);
    return v ? v->AsFloat() : 0.f;
}
Color RenderState::GetColor(std::string_view name) const {
    const ShaderValue* v = Find(name);
    return v ? v->AsColor() : Color();
}
Vector4 RenderState::GetVector(std::string_view name) const {
    const ShaderValue* v = Find(name);
    return v ? v->AsVector() : Vector4();
}
Matrix4x4 RenderState::GetMatrix(std::string_view name) const {
    const ShaderValue* v = Find(name);
    // A name that holds another type, say a float, gives the identity just like an unknown name.
    return v && v->type == ShaderPropertyType::Matrix ? v->matrix : Matrix4x4::Identity();
}
std::shared_ptr<Texture> RenderState::GetTexture(std::string_view name) const {
    const ShaderValue* v = Find(name);
    return v && v->type == ShaderPropertyType::Texture ? v->texture : nullptr;
}

void RenderState::EnableKeyword(std::string_view keyword) {
    if (keyword.empty()) return;
    // emplace tells whether the keyword was new, so enabling it twice raises the version once.
    if (m_keywords.emplace(keyword).second) ++m_version;
}

void RenderState::DisableKeyword(std::string_view keyword) {
    auto it = m_keywords.find(keyword);
    if (it == m_keywords.end()) return;
    m_keywords.erase(it);
    ++m_version;
}

bool RenderState::IsKeywordEnabled(std::string_view keyword) const { return m_keywords.find(keyword) != m_keywords.end(); }

// The weak pointer does not keep the material alive: once it is gone ActiveMaterial() gives null
// while ActivePass() keeps its number. The version does not move here.
void RenderState::SetActivePass(std::weak_ptr<const Material> material, int pass) {
    m_activeMaterial = std::move(material);
    m_activePass = pass;
}

void RenderState::Reset() {
    // Carried over the reset, since a fresh state starts at 0 and could repeat a number a reader
    // has already seen.
    const unsigned version = m_version + 1;
    *this = RenderState{};
    m_version = version;
}

}  // namespace engine

/*
 * Pairs a shader with property values, keywords and a render queue, made in code or read from a
 * JSON file. The value setters write through Slot() into m_values, which holds only what was set
 * on this material; what is not there is looked up in the shader's declared defaults, and
 * Resolve() consults the global RenderState between the two. FromJson() uses the same setters for
 * properties and keywords, so loaded materials follow the same rules. Lookups dereference m_shader
 * without a check, so it must never become null.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/PlatformLog.h"
#include "engine/data/JsonFile.h"
#include "engine/data/Resources.h"
#include "engine/render/RenderJson.h"
#include "engine/render/RenderState.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"

namespace engine {

using nlohmann::json;

namespace {

// Exists for the side effect of its initialiser, which ties the ".material.json" ending to
// FromJson(). A null result from there is passed on as a null resource.
const bool s_loader = [] {
    Resources::RegisterLoader(ResourceLoader{".material.json", [](std::string_view path, const std::string& bytes) {
                                                 return std::shared_ptr<Resource>(Material::FromJson(path, bytes));
                                             }});
    return true;
}();

// "props/stone" gives "stone"; a path without a slash is returned whole.
std::string LastPart(std::string_view path) {
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

// Falls back to the error shader so that m_shader is set from the start; SetShader() keeps it so
// by refusing null.
Material::Material(std::shared_ptr<Shader> shader) : m_shader(std::move(shader)) {
    if (!m_shader) {
        PlatformLog::Error("Material ... made without a shader; it draws with the error shader");
        m_shader = Shader::ErrorShader();
    }
    m_name = m_shader->ShaderName();
}

// The members are listed by hand, so a new one must be added here or copies silently start with
// its default. The shader and any textures are shared with the original, while the values and
// keywords are separate copies. The fresh enable_shared_from_this base lets the copy get an owner
// of its own.
Material::Material(const Material& other)
    : Resource(),  // a copy is not the loaded file: no resource path
      std::enable_shared_from_this<Material>(),
      m_shader(other.m_shader),
      m_name(other.m_name),
      m_values(other.m_values),
      m_keywords(other.m_keywords),
      m_renderQueue(other.m_renderQueue) {}

std::shared_ptr<Material> Material::Create(std::shared_ptr<Shader> shader) { return std::make_shared<Material>(std::move(shader)); }

std::shared_ptr<Material> Material::Create(std::string_view shaderName) { return Create(Shader::Find(shaderName)); }

std::shared_ptr<Material> Material::CreateCopy(const Material& other) { return std::make_shared<Material>(other); }

void Material::SetName(std::string name) {
    m_name = std::move(name);
    Changed();
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    if (!shader) {
        PlatformLog::Error("Material::SetShader() ... material '" + m_name + "' was given no shader; it keeps '" +
                           m_shader->ShaderName() + "'");
        return;
    }
    // m_values is left alone, so values set under the old shader apply to the new one wherever the
    // property names match.
    m_shader = std::move(shader);
    Changed();
}

void Material::SetRenderQueue(int queue) {
    // -7 is stored as -1 and 6000 as 5000; 0..5000 are kept as given.
    m_renderQueue = queue < 0 ? -1 : std::min(queue, 5000);
    Changed();
}

// The pointer leads into m_values, so do not hold it across a change to the material.
const ShaderValue* Material::Own(std::string_view name) const {
    auto it = m_values.find(name);
    return it == m_values.end() ? nullptr : &it->second;
}

// The pointer leads into the shader, so it is good only while that shader is alive; SetShader()
// may release it.
const ShaderValue* Material::Default(std::string_view name) const {
    const ShaderProperty* p = m_shader->FindProperty(name);
    return p ? &p->defaultValue : nullptr;
}

// Finds or makes this material's own entry for a property and marks it with the type being set.
// The caller then fills in the one field belonging to that type. Setting a different type later
// reuses the entry: after SetFloat() and then SetColor() on one name, it counts as a Color.
ShaderValue& Material::Slot(std::string_view name, ShaderPropertyType type) {
    auto it = m_values.find(name);
    if (it == m_values.end()) {
        ShaderValue value;
        // Starting from the shader's default keeps the parts the caller does not write:
        // SetTextureScale() on an unset property retains the default's offset.
        if (const ShaderValue* d = Default(name)) value = *d;
        value.type = type;
        it = m_values.emplace(std::string(name), std::move(value)).first;
    }
    it->second.type = type;
    Changed();
    return it->second;
}

void Material::SetColor(std::string_view name, Color value) { Slot(name, ShaderPropertyType::Color).color = value; }

// Own value first, then the shader's default, then an empty colour. GetFloat() and GetVector()
// search in the same order. Global values are not considered here; Resolve() is the lookup that
// includes them.
Color Material::GetColor(std::string_view name) const {
    if (const ShaderValue* v = Own(name)) return v->AsColor();
    if (const ShaderValue* v = Default(name)) return v->AsColor();
    return {};
}

void Material::SetFloat(std::string_view name, float value) { Slot(name, ShaderPropertyType::Float).number = value; }

float Material::GetFloat(std::string_view name) const {
    if (const ShaderValue* v = Own(name)) return v->AsFloat();
    if (const ShaderValue* v = Default(name)) return v->AsFloat();
    return 0.f;
}

void Material::SetVector(std::string_view name, Vector4 value) { Slot(name, ShaderPropertyType::Vector).vector = value; }

Vector4 Material::GetVector(std::string_view name) const {
    if (const ShaderValue* v = Own(name)) return v->AsVector();
    if (const ShaderValue* v = Default(name)) return v->AsVector();
    return {};
}

void Material::SetMatrix(std::string_view name, const Matrix4x4& value) { Slot(name, ShaderPropertyType::Matrix).matrix = value; }

Matrix4x4 Material::GetMatrix(std::string_view name) const {
    const ShaderValue* v = Own(name);
    // There is no conversion to a matrix, so an own value of another type is passed over in favour
    // of the default, and a default of another type gives the identity.
    if (v == nullptr || v->type != ShaderPropertyType::Matrix) v = Default(name);
    return v && v->type == ShaderPropertyType::Matrix ? v->matrix : Matrix4x4::Identity();
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    Slot(name, ShaderPropertyType::Texture).texture = std::move(texture);
}

// Reports only a texture set on this material. Null therefore also covers a property that would
// draw with the shader's default, which DefaultTexture() gives.
std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const ShaderValue* v = Own(name);
    return v && v->type == ShaderPropertyType::Texture ? v->texture : nullptr;
}

void Material::SetTextureScale(std::string_view name, Vector2 scale) { Slot(name, ShaderPropertyType::Texture).textureScale = scale; }

Vector2 Material::GetTextureScale(std::string_view name) const {
    const ShaderValue* v = Own(name);
    return v && v->type == ShaderPropertyType::Texture ? v->textureScale : Vector2::One();
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
    Slot(name, ShaderPropertyType::Texture).textureOffset = offset;
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    const ShaderValue* v = Own(name);
    return v && v->type == ShaderPropertyType::Texture ? v->textureOffset : Vector2::Zero();
}

// A global value beats the shader's default but not the material's own. With a default of 0.5 and
// a global of 0.8 the result is 0.8, until SetFloat() stores 0.2 here and 0.2 wins. An own entry
// wins by being present, even when its texture is null.
const ShaderValue* Material::Resolve(std::string_view name) const {
    if (const ShaderValue* v = Own(name)) return v;
    if (const ShaderValue* v = RenderState::Global().Find(name)) return v;
    return Default(name);
}

// The shader names its default texture by a string, which is looked up among the built-in
// textures. Null means the property is not declared or names none.
std::shared_ptr<Texture> Material::DefaultTexture(std::string_view name) const {
    const ShaderProperty* p = m_shader->FindProperty(name);
    if (p == nullptr || p->defaultTexture.empty()) return nullptr;
    return Texture2D::BuiltIn(p->defaultTexture);
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
    if (&other == this) return;
    // Replaces the whole set instead of merging: values that `other` lacks are gone afterwards.
    // Shader, keywords and render queue stay as they were.
    m_values = other.m_values;
    Changed();
}

void Material::EnableKeyword(std::string_view keyword) {
    // Keeps the list free of empty and repeated keywords, which is why DisableKeyword() can stop
    // after erasing one match.
    if (keyword.empty() || IsKeywordEnabled(keyword)) return;
    m_keywords.emplace_back(keyword);
    Changed();
}

void Material::DisableKeyword(std::string_view keyword) {
    auto it = std::find(m_keywords.begin(), m_keywords.end(), keyword);
    if (it == m_keywords.end()) return;
    m_keywords.erase(it);
    Changed();
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(m_keywords.begin(), m_keywords.end(), keyword) != m_keywords.end();
}

void Material::SetShaderKeywords(std::vector<std::string> keywords) {
    m_keywords.clear();
    for (std::string& k : keywords)
        if (!k.empty() && !IsKeywordEnabled(k)) m_keywords.push_back(std::move(k));
    Changed();
}

// Records this material and pass for the Graphics::DrawMeshNow() overload that names no material.
// Unlike Graphics::Blit(), it does not accept -1 for every pass. On failure the pass set earlier
// stays in effect.
bool Material::SetPass(int pass) {
    if (pass < 0 || pass >= PassCount()) {
        PlatformLog::Error("Material::SetPass() ... material '" + m_name + "' has " + std::to_string(PassCount()) +
                           " pass(es); pass " + std::to_string(pass) + " does not exist");
        return false;
    }
    // A weak pointer, so being active does not keep the material alive. It is empty for a material
    // that no shared_ptr owns, so make materials through Create() or CreateCopy().
    RenderState::Global().SetActivePass(weak_from_this(), pass);
    return true;
}

// Only text that is not a JSON object gives null. Any other problem is logged and that part
// skipped, so one bad entry does not cost the rest of the file.
std::shared_ptr<Material> Material::FromJson(std::string_view path, const std::string& bytes) {
    const std::string where = "material file '" + std::string(path) + "'";
    json doc;
    std::string jsonError;
    if (!JsonFile::Parse(bytes, doc, jsonError) || !doc.is_object()) {
        PlatformLog::Error("Material ... " + where + " is not a JSON object" +
                           (jsonError.empty() ? std::string() : " (" + jsonError + ")"));
        return nullptr;
    }
    std::shared_ptr<Shader> shader;
    if (auto it = doc.find("shader"); it != doc.end() && it->is_string()) {
        shader = Shader::Find(it->get<std::string>());
        if (!shader) PlatformLog::Error("Material ... " + where + ": its shader is missing; it draws with the error shader");
    } else {
        PlatformLog::Error("Material ... " + where + " needs \"shader\": the name of a shader; it draws with the error shader");
    }
    // The error shader is passed in explicitly because the problem is already logged above;
    // handing over null would make the constructor log a second error.
    auto material = std::make_shared<Material>(shader ? shader : Shader::ErrorShader());
    // Set before "name" is read, so a missing or wrongly typed name leaves the last part of the
    // path.
    material->m_name = LastPart(path);
    if (auto it = doc.find("name"); it != doc.end()) {
        if (it->is_string()) material->m_name = it->get<std::string>();
        else PlatformLog::Error("Material ... " + where + ": \"name\" must be a string");
    }
    if (auto it = doc.find("renderQueue"); it != doc.end()) {
        // Stored directly, without SetRenderQueue() and its clamping, so the range check rests
        // with ReadQueue().
        if (auto q = RenderJson::ReadQueue(*it)) material->m_renderQueue = *q;
        else PlatformLog::Error("Material ... " + where + ": \"renderQueue\" " + RenderJson::Shown(*it) +
                                " is not 0..5000 or a queue name such as \"Transparent+1\"");
    }
    if (auto it = doc.find("keywords"); it != doc.end()) {
        if (it->is_array()) {
            for (const json& k : *it) {
                if (k.is_string() && !k.get<std::string>().empty()) material->EnableKeyword(k.get<std::string>());
                else PlatformLog::Error("Material ... " + where + ": keyword " + RenderJson::Shown(k) + " is not a non-empty string; skipped");
            }
        } else {
            PlatformLog::Error("Material ... " + where + ": \"keywords\" must be an array of strings");
        }
    }
    auto props = doc.find("properties");
    if (props != doc.end() && !props->is_object()) {
        PlatformLog::Error("Material ... " + where + ": \"properties\" must be an object of values by property name");
        // From here a malformed "properties" is treated like a missing one, and the material is
        // returned with what was read so far.
        props = doc.end();
    }
    if (props == doc.end()) return material;

    for (auto entry = props->begin(); entry != props->end(); ++entry) {
        const std::string& name = entry.key();
        const json& value = entry.value();
        const ShaderProperty* declared = material->m_shader->FindProperty(name);
        const std::string label = where + ": property '" + JsonFile::Excerpt(std::string_view(name)) + "'";
        // Zeroed for each property because short vectors rely on it: [3, 4] becomes (3, 4, 0, 0).
        float numbers[16] = {};
        size_t count = 0;
        // The declared type decides; undeclared values go by their form.
        std::optional<ShaderPropertyType> type;
        if (declared) {
            type = declared->defaultValue.type;
        } else if (value.is_number()) {
            type = ShaderPropertyType::Float;
        } else if (value.is_array()) {
            // An undeclared array of three or four numbers becomes a Vector, never a Color.
            // Lengths other than 2, 3, 4 and 16 also land on Vector and are turned down by
            // ReadFloats() below.
            type = value.size() == 16 ? ShaderPropertyType::Matrix : ShaderPropertyType::Vector;
        } else if (value.is_string() || value.is_object() || value.is_null()) {
            type = ShaderPropertyType::Texture;
        }
        // An undeclared true or false matches none of the forms, leaves the type empty and is
        // reported as fitting no property.
        bool ok = type.has_value();
        if (ok) {
            switch (*type) {
                case ShaderPropertyType::Float:
                    ok = value.is_number();
                    if (ok) material->SetFloat(name, value.get<float>());
                    break;
                case ShaderPropertyType::Color:
                    ok = RenderJson::ReadFloats(value, 3, 4, numbers, &count);
                    // Alpha is optional: [1, 0.5, 0] gives an opaque colour with alpha 1.
                    if (ok) material->SetColor(name, Color(numbers[0], numbers[1], numbers[2], count == 4 ? numbers[3] : 1.f));
                    break;
                case ShaderPropertyType::Vector:
                    ok = RenderJson::ReadFloats(value, 2, 4, numbers, &count);
                    if (ok) material->SetVector(name, Vector4(numbers[0], numbers[1], numbers[2], numbers[3]));
                    break;
                case ShaderPropertyType::Matrix: {
                    ok = RenderJson::ReadFloats(value, 16, 16, numbers);
                    Matrix4x4 m;
                    // The numbers go into m.m in file order without transposing, so the file must
                    // use that array's own layout.
                    std::copy(numbers, numbers + 16, m.m);
                    if (ok) material->SetMatrix(name, m);
                    break;
                }
                case ShaderPropertyType::Texture: {
                    // The value may be a path, null, or an object with "texture", "scale" and
                    // "offset". An object without "texture" leaves this pointer null, which is
                    // accepted and still applies the scale and offset.
                    const json* texturePath = &value;
                    Vector2 scale = Vector2::One(), offset;
                    if (value.is_object()) {
                        auto t = value.find("texture");
                        texturePath = t == value.end() ? nullptr : &*t;
                        if (auto s = value.find("scale"); s != value.end()) {
                            ok = RenderJson::ReadFloats(*s, 2, 2, numbers);
                            if (ok) scale = Vector2(numbers[0], numbers[1]);
                        }
                        // Testing `ok` first stops a valid offset from overwriting the failure of
                        // a bad scale.
                        if (auto o = value.find("offset"); ok && o != value.end()) {
                            ok = RenderJson::ReadFloats(*o, 2, 2, numbers);
                            if (ok) offset = Vector2(numbers[0], numbers[1]);
                        }
                    }
                    ok = ok && (texturePath == nullptr || texturePath->is_string() || texturePath->is_null());
                    // Leaves the switch before anything is stored, so a rejected entry changes no
                    // part of the property.
                    if (!ok) break;
                    std::shared_ptr<Texture> texture;
                    if (texturePath != nullptr && texturePath->is_string()) {
                        texture = Resources::Load<Texture>(texturePath->get<std::string>());
                        // A texture that fails to load does not clear `ok`: the property is still
                        // stored, with a null texture and the scale and offset from the file.
                        if (!texture)
                            PlatformLog::Error("Material ... " + label + ": texture '" +
                                               JsonFile::Excerpt(std::string_view(
                                                   texturePath->get_ref<const std::string&>())) +
                                               "' could not be loaded; the shader's default is used");
                    }
                    material->SetTexture(name, std::move(texture));
                    // Written even when the file gives no scale, so (1, 1) replaces whatever
                    // Slot() copied from the shader's default.
                    material->SetTextureScale(name, scale);
                    material->SetTextureOffset(name, offset);
                    break;
                }
            }
        }
        // `ok` can be true only when a type was found, which the *type in the warning branch
        // depends on. An undeclared property has already been stored by then; the warning just
        // tells the author of the file.
        if (!ok) {
            PlatformLog::Error("Material ... " + label + ": value " + RenderJson::Shown(value) + " does not fit " +
                               (type ? std::string("a ") + ShaderPropertyTypeName(*type) + " property" : std::string("any property")) +
                               "; skipped");
        } else if (!declared) {
            PlatformLog::Warning("Material ... " + label + " is not declared by shader '" +
                                 material->m_shader->ShaderName() + "'; kept as a " + ShaderPropertyTypeName(*type));
        }
    }
    return material;
}

}  // namespace engine

/*
 * Builds shader descriptions from code or JSON and keeps them in one name-to-shader registry that
 * starts out with the built-in set. Find asks the registry first, then the data folder, and
 * records what it loads, so a later lookup of that name stays in memory. JSON text goes through
 * FromJson, which reads entries one by one, logs the unusable ones and carries on with defaults. A
 * loader registered at start-up lets Resources produce shaders by the same parser. Global values
 * and keywords are passed straight on to RenderState::Global().
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/PlatformLog.h"
#include "engine/data/DataPath.h"
#include "engine/data/JsonFile.h"
#include "engine/data/Resources.h"
#include "engine/render/RenderJson.h"
#include "engine/render/RenderState.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"

namespace engine {

using nlohmann::json;

namespace {

ShaderProperty ColorProperty(std::string name, Color value) { return {std::move(name), ShaderValue::OfColor(value), {}}; }
// The value itself holds a null texture; the default is carried as a name in defaultTexture, which
// the other property helpers leave empty.
ShaderProperty TextureProperty(std::string name, std::string defaultTexture = "white") {
    return {std::move(name), ShaderValue::OfTexture(nullptr), std::move(defaultTexture)};
}
ShaderProperty FloatProperty(std::string name, float value) { return {std::move(name), ShaderValue::OfFloat(value), {}}; }
ShaderProperty VectorProperty(std::string name, Vector4 value) { return {std::move(name), ShaderValue::OfVector(value), {}}; }

// The look of models (data/Shaders/Mannequin): lit, vertex colour x "_Color" x "_MainTex". "_Params"
// y is the first-person flag (draw with the weapon camera's projection, "_ProjParams"). The
// dissolve variant eats the model away over "_Duration" seconds from level time -"_TimeOffs"
// ("_Invert" 1 builds it up instead), with an edge of "_FXColor".
std::vector<ShaderProperty> MannequinProperties(bool dissolve) {
    std::vector<ShaderProperty> properties{ColorProperty("_Color", Color::White()), TextureProperty("_MainTex"),
                                           VectorProperty("_Params", Vector4(0.f, 0.f, 0.f, 0.f))};
    // The dissolve properties are appended after the three common ones, so both variants list the
    // same properties in the same order up to "_Params".
    if (dissolve) {
        properties.push_back(FloatProperty("_TimeOffs", 0.f));
        properties.push_back(FloatProperty("_Invert", 0.f));
        properties.push_back(FloatProperty("_Duration", 1.f));
        properties.push_back(ColorProperty("_FXColor", Color(1.f, 0.45f, 0.1f, 1.f)));
    }
    return properties;
}

// SetZWrite runs after the constructor has chosen a depth-write setting from the blend mode, so
// the zWrite argument wins. Because it defaults to true, a blended built-in that should not write
// depth has to pass false explicitly, as the ones below do.
std::shared_ptr<Shader> MakeBuiltIn(std::string name, std::vector<ShaderProperty> properties, BlendMode blend,
                                    bool zWrite = true, CullMode cull = CullMode::Back) {
    auto shader = Shader::Create(std::move(name), std::move(properties), {}, blend);
    shader->SetZWrite(zWrite);
    shader->SetCull(cull);
    return shader;
}

struct ShaderRegistry {
    // std::less<> lets find() take a string_view directly, without building a temporary
    // std::string for each lookup. The map is ordered by name, which is also the order
    // WarmupAllShaders walks it in.
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;

    ShaderRegistry() {
        const Color white = Color::White();
        const Color tint(0.5f, 0.5f, 0.5f, 0.5f);
        // The elements of an initializer list are const, so the map copies the pointers here. The
        // key is taken from the shader itself, so a name is written once; two entries with the
        // same name would leave the later one in the map.
        for (auto& shader : {
                 MakeBuiltIn("Diffuse", {ColorProperty("_Color", white), TextureProperty("_MainTex")}, BlendMode::Opaque),
                 MakeBuiltIn("VertexLit", {ColorProperty("_Color", white), TextureProperty("_MainTex")}, BlendMode::Opaque),
                 MakeBuiltIn("Unlit/Texture", {TextureProperty("_MainTex")}, BlendMode::Opaque),
                 MakeBuiltIn("Unlit/Color", {ColorProperty("_Color", white)}, BlendMode::Opaque),
                 MakeBuiltIn("Unlit/Transparent", {TextureProperty("_MainTex")}, BlendMode::AlphaBlend, false),
                 MakeBuiltIn("Transparent/Diffuse", {ColorProperty("_Color", white), TextureProperty("_MainTex")},
                             BlendMode::AlphaBlend, false),
                 MakeBuiltIn("Particles/Additive", {ColorProperty("_TintColor", tint), TextureProperty("_MainTex")},
                             BlendMode::Additive, false, CullMode::Off),
                 MakeBuiltIn("Particles/Alpha Blended", {ColorProperty("_TintColor", tint), TextureProperty("_MainTex")},
                             BlendMode::AlphaBlend, false, CullMode::Off),
                 MakeBuiltIn("Sprites/Default", {TextureProperty("_MainTex"), ColorProperty("_Color", white)},
                             BlendMode::AlphaBlend, false, CullMode::Off),
                 MakeBuiltIn("UI/Default", {TextureProperty("_MainTex"), ColorProperty("_Color", white)},
                             BlendMode::AlphaBlend, false, CullMode::Off),
                 MakeBuiltIn("GUI/Text Shader", {TextureProperty("_MainTex"), ColorProperty("_Color", white)},
                             BlendMode::AlphaBlend, false, CullMode::Off),
                 MakeBuiltIn("Hidden/BlitCopy", {TextureProperty("_MainTex"), FloatProperty("_Alpha", 1.f)},
                             BlendMode::Opaque, false, CullMode::Off),
                 MakeBuiltIn("Hidden/Internal-Colored", {ColorProperty("_Color", white)}, BlendMode::AlphaBlend, false,
                             CullMode::Off),
                 MakeBuiltIn("Hidden/InternalErrorShader", {}, BlendMode::Opaque),
                 MakeBuiltIn("Mannequin/Lit", MannequinProperties(false), BlendMode::Opaque),
                 MakeBuiltIn("Mannequin/Dissolve", MannequinProperties(true), BlendMode::Opaque),
             })
            shaders[shader->ShaderName()] = shader;
    }
};

// Built on the first call rather than at a fixed point of start-up. Code that registers a shader
// from a static initialiser in another source file therefore finds the built-ins already in place,
// and its own entry is not overwritten by them later.
ShaderRegistry& Registry() {
    static ShaderRegistry registry;
    return registry;
}

// The match is exact and case-sensitive. "Range" and "Int" are stored as plain Float, so no limits
// or rounding are kept, and "2D" is a second spelling of "Texture". The caller decides what an
// unknown type means.
std::optional<ShaderPropertyType> ParsePropertyType(std::string_view text) {
    if (text == "Float" || text == "Range" || text == "Int") return ShaderPropertyType::Float;
    if (text == "Color") return ShaderPropertyType::Color;
    if (text == "Vector") return ShaderPropertyType::Vector;
    if (text == "Matrix") return ShaderPropertyType::Matrix;
    if (text == "Texture" || text == "2D") return ShaderPropertyType::Texture;
    return std::nullopt;
}

// One entry of "properties"; false (logged) when it cannot be used.
bool ReadProperty(const json& entry, const std::string& where, size_t index, ShaderProperty& out) {
    // Until the name has been checked, the index in the array is the one way to point at the
    // entry, so messages start with it; the name is added to the label once it is known.
    const std::string at = where + ": property " + std::to_string(index);
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
        entry["name"].get<std::string>().empty()) {
        PlatformLog::Error("Shader ... " + at + " needs a non-empty \"name\"; skipped");
        return false;
    }
    out.name = entry["name"].get<std::string>();
    const std::string label = at + " ('" + out.name + "')";
    // An entry without "type" is a Float. A "type" that is present but not a string, or not a
    // known word, drops the whole property instead of falling back to Float.
    std::optional<ShaderPropertyType> type = ShaderPropertyType::Float;
    if (auto it = entry.find("type"); it != entry.end()) {
        type = it->is_string() ? ParsePropertyType(it->get<std::string>()) : std::nullopt;
        if (!type) {
            PlatformLog::Error("Shader ... " + label + ": \"type\" " + RenderJson::Shown(*it) +
                               " is not Float, Range, Color, Vector, Matrix or Texture; skipped");
            return false;
        }
    }
    // Set before the default is looked at, so the early return below already hands back a
    // correctly typed value.
    out.defaultValue.type = *type;
    const auto it = entry.find("default");
    // With no "default", a colour starts as white and a texture as "white", which leaves a product
    // with them unchanged. The other types keep what ShaderValue starts with.
    if (it == entry.end()) {
        if (*type == ShaderPropertyType::Color) out.defaultValue.color = Color::White();
        if (*type == ShaderPropertyType::Texture) out.defaultTexture = "white";
        return true;
    }
    // Zero-filled because a vector may give fewer than four numbers: "default": [2, 3] becomes (2,
    // 3, 0, 0).
    float values[16] = {};
    size_t count = 0;
    bool ok = true;
    switch (*type) {
        case ShaderPropertyType::Float:
            ok = it->is_number();
            if (ok) out.defaultValue.number = it->get<float>();
            break;
        case ShaderPropertyType::Color:
            ok = RenderJson::ReadFloats(*it, 3, 4, values, &count);
            // Alpha is optional and counts as 1, not 0, when left out: [1, 0.5, 0] becomes (1,
            // 0.5, 0, 1). The count tells a missing alpha from one written as 0.
            if (ok) out.defaultValue.color = Color(values[0], values[1], values[2], count == 4 ? values[3] : 1.f);
            break;
        case ShaderPropertyType::Vector:
            ok = RenderJson::ReadFloats(*it, 2, 4, values, &count);
            if (ok) out.defaultValue.vector = Vector4(values[0], values[1], values[2], values[3]);
            break;
        case ShaderPropertyType::Matrix:
            ok = RenderJson::ReadFloats(*it, 16, 16, values);
            if (ok) std::copy(values, values + 16, out.defaultValue.matrix.m);
            break;
        case ShaderPropertyType::Texture:
            // An empty string is accepted and means no default texture. Other names must be ones
            // that Texture2D::BuiltIn knows, so a file path is refused here.
            ok = it->is_string() && (it->get<std::string>().empty() || Texture2D::BuiltIn(it->get<std::string>()));
            if (ok) out.defaultTexture = it->get<std::string>();
            break;
    }
    if (!ok) {
        PlatformLog::Error("Shader ... " + label + ": \"default\" " + RenderJson::Shown(*it) + " does not fit a " +
                           ShaderPropertyTypeName(*type) + " property" +
                           (*type == ShaderPropertyType::Texture ? " (white, black, gray, bump, red or \"\")" : "") +
                           "; the zero value is used");
        // Resetting the value also resets its type, so the type has to be written again. The
        // property is kept, since the shader still declares it, but a bad default is not treated
        // like a missing one: a colour gets the zero value instead of white, and a texture keeps
        // an empty default name instead of "white".
        out.defaultValue = ShaderValue{};
        out.defaultValue.type = *type;
    }
    return true;
}

}  // namespace

const char* BlendModeName(BlendMode mode) {
    switch (mode) {
        case BlendMode::Opaque: return "Opaque";
        case BlendMode::AlphaBlend: return "AlphaBlend";
        case BlendMode::Additive: return "Additive";
        case BlendMode::Multiply: return "Multiply";
        case BlendMode::Premultiplied: return "Premultiplied";
    }
    // Reached just for a value outside the enum, such as one cast from a number. Leaving "default"
    // out of the switch lets compilers warn when a new mode has no case.
    return "Opaque";
}

std::optional<BlendMode> ParseBlendMode(std::string_view name) {
    // Compares against BlendModeName, so the spelling of each mode lives in one place. A new mode
    // must be added to this list as well, or files cannot name it.
    for (BlendMode m : {BlendMode::Opaque, BlendMode::AlphaBlend, BlendMode::Additive, BlendMode::Multiply,
                        BlendMode::Premultiplied})
        if (name == BlendModeName(m)) return m;
    return std::nullopt;
}

Shader::Shader(std::string name, std::vector<ShaderProperty> properties, std::vector<std::string> keywords,
               BlendMode blend, int renderQueue)
    : m_name(std::move(name)), m_keywords(std::move(keywords)), m_blend(blend) {
    // Goes through AddProperty so that names stay unique even if the list repeats one: the later
    // definition wins but sits at the earlier one's position.
    for (ShaderProperty& p : properties) AddProperty(std::move(p));
    // Zero is a valid explicit queue; only negative values ask for the default. With -1 an
    // Additive shader gets 3000 and an Opaque one 2000, while an Additive shader given 2450 keeps
    // 2450.
    m_renderQueue = renderQueue >= 0 ? renderQueue : (blend == BlendMode::Opaque ? kGeometryQueue : kTransparentQueue);
    // Follows the blend mode alone, not the queue: a blended shader placed in an opaque queue
    // still starts with depth writes off. SetZWrite can turn them on afterwards.
    if (blend != BlendMode::Opaque) m_zWrite = false;
}

std::shared_ptr<Shader> Shader::Create(std::string name, std::vector<ShaderProperty> properties,
                                       std::vector<std::string> keywords, BlendMode blend, int renderQueue) {
    return std::make_shared<Shader>(std::move(name), std::move(properties), std::move(keywords), blend, renderQueue);
}

// The result points into m_properties. Adding a property may move the vector's storage, so the
// pointer must not be kept across AddProperty.
const ShaderProperty* Shader::FindProperty(std::string_view name) const {
    for (const ShaderProperty& p : m_properties)
        if (p.name == name) return &p;
    return nullptr;
}

void Shader::AddProperty(ShaderProperty property) {
    for (ShaderProperty& p : m_properties) {
        if (p.name == property.name) {
            // Overwriting in place keeps the property's position, and the return keeps a second
            // entry of the same name from being appended.
            p = std::move(property);
            return;
        }
    }
    m_properties.push_back(std::move(property));
}

bool Shader::HasKeyword(std::string_view keyword) const {
    return std::find(m_keywords.begin(), m_keywords.end(), keyword) != m_keywords.end();
}

// The order of the steps matters: name, properties, keywords, blend and queue are collected first
// because the constructor needs them, then the settings that override its choices are applied.
// After the document itself has parsed, no bad entry makes the result null.
std::shared_ptr<Shader> Shader::FromJson(std::string_view path, const std::string& bytes) {
    const std::string where = "shader file '" + std::string(path) + "'";
    json doc;
    std::string jsonError;
    // Parsing can succeed on a document that is not an object, such as an array. In that case
    // jsonError may be empty, and the message leaves out the brackets.
    if (!JsonFile::Parse(bytes, doc, jsonError) || !doc.is_object()) {
        PlatformLog::Error("Shader ... " + where + " is not a JSON object" +
                           (jsonError.empty() ? std::string() : " (" + jsonError + ")"));
        return nullptr;
    }
    std::string name(path);
    // rfind with position 0 tests for a prefix without searching the rest of the text. The 8 is
    // the length of "Shaders/", so "Shaders/PostFX/Glow" gives "PostFX/Glow". A path without the
    // prefix is used whole.
    if (name.rfind("Shaders/", 0) == 0) name = name.substr(8);
    if (auto it = doc.find("name"); it != doc.end()) {
        if (it->is_string() && !it->get<std::string>().empty()) name = it->get<std::string>();
        else PlatformLog::Error("Shader ... " + where + ": \"name\" must be a non-empty string; '" + name + "' used");
    }
    std::vector<ShaderProperty> properties;
    if (auto it = doc.find("properties"); it != doc.end()) {
        if (!it->is_array()) {
            PlatformLog::Error("Shader ... " + where + ": \"properties\" must be an array of objects");
        } else {
            for (size_t i = 0; i < it->size(); ++i) {
                // A fresh property for each entry, so values half read from a skipped one cannot
                // leak into the next.
                ShaderProperty p;
                if (ReadProperty((*it)[i], where, i, p)) properties.push_back(std::move(p));
            }
        }
    }
    std::vector<std::string> keywords;
    if (auto it = doc.find("keywords"); it != doc.end()) {
        if (!it->is_array()) {
            PlatformLog::Error("Shader ... " + where + ": \"keywords\" must be an array of strings");
        } else {
            for (const json& k : *it) {
                if (k.is_string() && !k.get<std::string>().empty()) keywords.push_back(k.get<std::string>());
                else PlatformLog::Error("Shader ... " + where + ": keyword " + RenderJson::Shown(k) + " is not a non-empty string; skipped");
            }
        }
    }
    // "transparent" is read before "blend", so a valid "blend" has the last word: "transparent":
    // true with "blend": "Additive" ends as Additive. If "blend" is unusable, the result of
    // "transparent" stands, here AlphaBlend.
    BlendMode blend = BlendMode::Opaque;
    if (auto it = doc.find("transparent"); it != doc.end()) {
        if (it->is_boolean()) blend = it->get<bool>() ? BlendMode::AlphaBlend : BlendMode::Opaque;
        else PlatformLog::Error("Shader ... " + where + ": \"transparent\" must be true or false");
    }
    if (auto it = doc.find("blend"); it != doc.end()) {
        std::optional<BlendMode> mode = it->is_string() ? ParseBlendMode(it->get<std::string>()) : std::nullopt;
        if (mode) blend = *mode;
        else PlatformLog::Error("Shader ... " + where + ": \"blend\" " + RenderJson::Shown(*it) +
                                " is not Opaque, AlphaBlend, Additive, Multiply or Premultiplied");
    }
    // Stays -1 when the key is missing or unusable, which makes the constructor pick the queue
    // from the blend mode settled above.
    int queue = -1;
    if (auto it = doc.find("renderQueue"); it != doc.end()) {
        if (auto q = RenderJson::ReadQueue(*it)) queue = *q;
        else PlatformLog::Error("Shader ... " + where + ": \"renderQueue\" " + RenderJson::Shown(*it) +
                                " is not 0..5000 or a queue name such as \"Transparent+1\"");
    }
    // "zWrite" has to be applied after construction, because the constructor switches depth writes
    // off for blended shaders. That way an AlphaBlend file with "zWrite": true does write depth,
    // and one without the key does not.
    auto shader = Create(name, std::move(properties), std::move(keywords), blend, queue);
    if (auto it = doc.find("zWrite"); it != doc.end()) {
        if (it->is_boolean()) shader->SetZWrite(it->get<bool>());
        else PlatformLog::Error("Shader ... " + where + ": \"zWrite\" must be true or false");
    }
    if (auto it = doc.find("cull"); it != doc.end()) {
        // A value that is not a string becomes empty text, which matches none of the names and so
        // ends in the same error message; the cull mode then stays Back.
        const std::string text = it->is_string() ? it->get<std::string>() : std::string();
        if (text == "Back") shader->SetCull(CullMode::Back);
        else if (text == "Front") shader->SetCull(CullMode::Front);
        else if (text == "Off") shader->SetCull(CullMode::Off);
        else PlatformLog::Error("Shader ... " + where + ": \"cull\" " + RenderJson::Shown(*it) + " is not Back, Front or Off");
    }
    if (auto it = doc.find("passes"); it != doc.end()) {
        // The range is checked on the 64-bit value before narrowing to int, so a huge number is
        // refused rather than wrapped into the range. A number written as 2.0 is not an integer to
        // the JSON library and is refused too.
        if (it->is_number_integer() && it->get<int64_t>() >= 1 && it->get<int64_t>() <= 16) shader->SetPassCount(it->get<int>());
        else PlatformLog::Error("Shader ... " + where + ": \"passes\" must be an integer from 1 to 16");
    }
    return shader;
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    ShaderRegistry& r = Registry();
    // The registry comes first, so a shader registered in code takes precedence over a file of the
    // same name, and the disk is touched just for names not seen yet.
    if (auto it = r.shaders.find(name); it != r.shaders.end()) return it->second;
    if (name.empty()) {
        PlatformLog::Error("Shader::Find() ... an empty shader name was asked for");
        return nullptr;
    }
    const std::string text(name);
    // Names containing ".." are not turned into paths, since they could lead out of the shader
    // folders. They fall through to the error below, as do all unknown names while no data folder
    // is set.
    if (!DataPath::Root().empty() && text.find("..") == std::string::npos) {
        std::shared_ptr<Shader> found;
        // The Resources folder is preferred. The choice depends on which file exists, not on
        // whether it loads: if the first file is damaged, the second folder is not tried.
        if (DataPath::Exists("Resources/Shaders/" + text + ".shader.json")) {
            found = Resources::Load<Shader>("Shaders/" + text);
        } else if (DataPath::Exists("Shaders/" + text + ".shader.json")) {
            if (auto bytes = DataPath::ReadText("Shaders/" + text + ".shader.json")) found = FromJson("Shaders/" + text, *bytes);
        }
        if (found) {
            if (found->ShaderName() != text) {
                PlatformLog::Warning("Shader::Find() ... the file for '" + text + "' names its shader '" +
                                     JsonFile::Excerpt(std::string_view(found->ShaderName())) +
                                     "'; it is registered under '" + text + "' as well");
            }
            // The requested name is assigned so that the next Find hits the registry. The shader's
            // own name is only emplaced, so a shader already holding it stays. A file found as
            // "Glow" that calls itself "PostFX/Glow" is thus reachable by both names when the
            // second was free.
            r.shaders[text] = found;
            r.shaders.emplace(found->ShaderName(), found);
            return found;
        }
    }
    // A failed lookup is not remembered, so asking again checks the disk and logs again; a file
    // added in the meantime will be found.
    PlatformLog::Error("Shader::Find() ... no shader named '" + text + "': register it in code, or add Resources/Shaders/" +
                       text + ".shader.json to the data folder");
    return nullptr;
}

void Shader::Register(std::shared_ptr<Shader> shader) {
    if (!shader) return;
    const std::string name = shader->ShaderName();
    // Replacing an entry releases just the registry's reference. Code that still holds the old
    // shader keeps using it until it calls Find again.
    Registry().shaders[name] = std::move(shader);
}

void Shader::Unregister(std::string_view name) {
    auto& shaders = Registry().shaders;
    // Erases through the iterator because std::map::erase by key would need a std::string here.
    // One key is removed: a shader registered under two names can still be found by the other.
    if (auto it = shaders.find(name); it != shaders.end()) shaders.erase(it);
}

std::shared_ptr<Shader> Shader::ErrorShader() {
    // Looked up once and then held, so later calls to Register or Unregister for this name do not
    // change what materials with a missing shader get.
    static const std::shared_ptr<Shader> error = Registry().shaders.at("Hidden/InternalErrorShader");
    return error;
}

void Shader::WarmupAllShaders() {
    RenderSystem* system = RenderSystem::Current();
    if (system == nullptr) return;
    // A shader may be registered under two names (its own and the one it was asked for by).
    std::vector<std::shared_ptr<Shader>> shaders;
    for (const auto& [name, shader] : Registry().shaders)
        if (shader && std::find(shaders.begin(), shaders.end(), shader) == shaders.end()) shaders.push_back(shader);
    // The list holds shared pointers of its own, so the shaders stay alive during the call
    // regardless of what happens to the registry.
    system->Backend().WarmupShaders(shaders);
}

void Shader::SetGlobalFloat(std::string_view name, float value) { RenderState::Global().SetFloat(name, value); }
void Shader::SetGlobalColor(std::string_view name, Color value) { RenderState::Global().SetColor(name, value); }
void Shader::SetGlobalVector(std::string_view name, Vector4 value) { RenderState::Global().SetVector(name, value); }
void Shader::SetGlobalMatrix(std::string_view name, const Matrix4x4& value) { RenderState::Global().SetMatrix(name, value); }
void Shader::SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    RenderState::Global().SetTexture(name, std::move(texture));
}
float Shader::GetGlobalFloat(std::string_view name) { return RenderState::Global().GetFloat(name); }
Color Shader::GetGlobalColor(std::string_view name) { return RenderState::Global().GetColor(name); }
Vector4 Shader::GetGlobalVector(std::string_view name) { return RenderState::Global().GetVector(name); }
Matrix4x4 Shader::GetGlobalMatrix(std::string_view name) { return RenderState::Global().GetMatrix(name); }
std::shared_ptr<Texture> Shader::GetGlobalTexture(std::string_view name) { return RenderState::Global().GetTexture(name); }
void Shader::EnableKeyword(std::string_view keyword) { RenderState::Global().EnableKeyword(keyword); }
void Shader::DisableKeyword(std::string_view keyword) { RenderState::Global().DisableKeyword(keyword); }
bool Shader::IsKeywordEnabled(std::string_view keyword) { return RenderState::Global().IsKeywordEnabled(keyword); }

namespace {

// Runs during static initialisation; the bool exists to give the lambda something to initialise.
// It registers the parser for files ending in ".shader.json", which Find relies on when it goes
// through Resources::Load.
const bool s_loader = [] {
    Resources::RegisterLoader(ResourceLoader{".shader.json", [](std::string_view path, const std::string& bytes) {
                                                 std::shared_ptr<Shader> shader = Shader::FromJson(path, bytes);
                                                 // A file-loaded shader becomes findable, unless the
                                                 // name is taken already.
                                                 if (shader) {
                                                     auto& shaders = Registry().shaders;
                                                     // emplace leaves an existing entry alone, unlike
                                                     // Register. Loading a file therefore cannot displace
                                                     // a built-in shader or one registered in code; the
                                                     // loaded shader is still returned to the caller.
                                                     shaders.emplace(shader->ShaderName(), shader);
                                                 }
                                                 return std::shared_ptr<Resource>(shader);
                                             }});
    return true;
}();

}  // namespace

}  // namespace engine

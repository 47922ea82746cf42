/*
 * Reads the project's JSON settings and answers lookups by name or index for scenes, layers, tags,
 * input axes and quality levels. Load fetches the text and passes it to LoadFromText, which builds
 * fresh defaults, lets Reader lay the file's valid values over them and then moves the result into
 * the one object behind Current(). A damaged value is logged and makes the load report false, but
 * the rest of the file still counts. Layer names, indices and collision masks belong together, so
 * collision pairs are resolved against the layer table of the same load.
 */
#include "engine/data/ProjectSettings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/PlatformLog.h"
#include "engine/data/DataPath.h"
#include "engine/data/JsonFile.h"

namespace engine {

using nlohmann::json;

namespace {

constexpr const char* kFileName = "ProjectSettings.json";
// One bit per layer, all set: a layer with this mask collides with all layers until
// SetLayersCollide clears bits.
constexpr std::uint32_t kAllLayers = 0xffffffffu;
constexpr int kMaxJoystickAxis = 27;
constexpr int kMaxJoystickNumber = 16;
constexpr double kMaxGravity = 1e6;  // m/s^2 per axis; far above any game, well inside float range

// Gives the lookups that return a reference something lasting to refer to when there is no name; a
// temporary would dangle in the caller.
const std::string& EmptyString() {
    static const std::string empty;
    return empty;
}

bool Contains(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A short form of an offending value for messages; files may hold large values.
std::string Shown(const json& value) {
    return JsonFile::Excerpt(value);
}

// "%g" rounds to six significant digits and drops trailing zeros, so the float 0.02 reads "0.02"
// in a message where std::to_string would give "0.020000".
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// Names a list entry in messages: key "tags" with index 2 gives "tags[2]".
std::string Indexed(std::string_view key, std::size_t index) {
    return std::string(key) + "[" + std::to_string(index) + "]";
}

// The match is exact and case-sensitive, so "Mouse" gives no value and the caller keeps the axis
// type it had.
std::optional<InputAxisType> ParseAxisType(std::string_view text) {
    if (text == "key") return InputAxisType::KeyOrMouseButton;
    if (text == "mouse") return InputAxisType::MouseMovement;
    if (text == "joystick") return InputAxisType::JoystickAxis;
    return std::nullopt;
}

}  // namespace

// Applies one parsed file over the defaults. Each damaged value is logged with its key and
// skipped, so everything valid in the same file still takes effect.
struct ProjectSettings::Reader {
    // Refers to settings owned by the caller, so whatever has been applied stays there even when
    // `ok` ends up false.
    ProjectSettings& settings;
    // A view, not a copy: the characters of the name must outlive the reader.
    std::string_view source;
    // Cleared by the first damaged value and not set again afterwards; an unknown key only warns
    // and leaves it true.
    bool ok = true;

    void Error(std::string_view key, std::string_view problem) {
        ok = false;
        PlatformLog::Error(std::string(source) + ": key '" + std::string(key) + "' " + std::string(problem));
    }

    // Every key is optional: one that the file lacks leaves its default as constructed and is no
    // error.
    void Apply(const json& root) {
        if (!root.is_object()) {
            ok = false;
            PlatformLog::Error(std::string(source) + ": the top level must be a JSON object, got " + Shown(root) +
                               "; using built-in defaults");
            return;
        }
        static constexpr std::string_view kKnown[] = {"scenes",   "layers",        "ignoreCollisions",
                                                      "tags",     "inputAxes",     "qualityLevels",
                                                      "defaultQualityLevel", "physics"};
        for (const auto& item : root.items()) {
            if (std::find(std::begin(kKnown), std::end(kKnown), item.key()) == std::end(kKnown)) {
                PlatformLog::Warning(std::string(source) + ": unknown key '" +
                                     JsonFile::Excerpt(std::string_view(item.key())) + "' ignored");
            }
        }
        // Layers before the collision pairs that name them; levels before the default level.
        if (const json* v = Find(root, "scenes")) ReadNameList(*v, "scenes", settings.m_scenes);
        if (const json* v = Find(root, "layers")) ReadLayers(*v);
        if (const json* v = Find(root, "ignoreCollisions")) ReadIgnoredCollisions(*v);
        if (const json* v = Find(root, "tags")) ReadTags(*v);
        if (const json* v = Find(root, "inputAxes")) ReadAxes(*v);
        if (const json* v = Find(root, "qualityLevels")) ReadQualityLevels(*v);
        if (const json* v = Find(root, "defaultQualityLevel")) ReadDefaultQualityLevel(*v);
        if (const json* v = Find(root, "physics")) ReadPhysics(*v);
    }

    // Null means the key is absent, which callers pass over silently; a key holding JSON null is
    // found and then fails the caller's type check.
    static const json* Find(const json& object, const char* key) {
        const auto it = object.find(key);
        return it == object.end() ? nullptr : &*it;
    }

    // A list of unique non-empty names; bad entries are skipped. Replaces `out` when the key is a list.
    bool ReadNameList(const json& value, std::string_view key, std::vector<std::string>& out) {
        if (!value.is_array()) {
            Error(key, "must be a list of names, got " + Shown(value) + "; keeping the defaults");
            return false;
        }
        // Collected aside and moved over at the end, so names from the file never mix with the
        // defaults. ["A", "", "A", "B"] gives A and B, with errors for entries 1 and 2. An empty
        // list is valid: it empties `out` and returns true.
        std::vector<std::string> names;
        for (std::size_t i = 0; i < value.size(); ++i) {
            const json& entry = value[i];
            if (!entry.is_string() || entry.get_ref<const std::string&>().empty()) {
                Error(Indexed(key, i), "must be a non-empty name, got " + Shown(entry) + "; skipped");
            } else if (Contains(names, entry.get_ref<const std::string&>())) {
                Error(Indexed(key, i), "repeats the name " + Shown(entry) + "; skipped");
            } else {
                names.push_back(entry.get<std::string>());
            }
        }
        out = std::move(names);
        return true;
    }

    void ReadLayers(const json& value) {
        if (!value.is_object()) {
            Error("layers", "must be an object of \"index\": \"name\" pairs (index 0..31), got " + Shown(value) +
                                "; keeping the built-in layers");
            return;
        }
        // Starts with all names empty rather than from the built-in table, so the file's layers
        // replace it as a whole: { "8": "Enemy" } leaves layer 0 and the other built-in layers
        // without names.
        std::array<std::string, kLayerCount> layers;
        for (const auto& item : value.items()) {
            const std::string key = "layers." + JsonFile::Excerpt(std::string_view(item.key()));
            const std::string& text = item.key();
            int index = -1;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
            // from_chars stops at the first character it cannot use, so the test of `end` is what
            // refuses "5x", already parsed as 5. The error code catches an empty or overflowing
            // key, and the range test catches "-1" and "32".
            if (error != std::errc() || end != text.data() + text.size() || index < 0 || index >= kLayerCount) {
                Error(key, "is not a layer index 0..31; skipped");
                continue;
            }
            const json& name = item.value();
            if (!name.is_string() || name.get_ref<const std::string&>().empty()) {
                Error(key, "must be a non-empty layer name, got " + Shown(name) + "; skipped");
                continue;
            }
            // The JSON library walks an object's keys in text order, "10" before "2", so of two
            // layers with the same name the first in that order keeps it, not the one with the
            // lower index.
            if (std::find(layers.begin(), layers.end(), name.get_ref<const std::string&>()) != layers.end()) {
                Error(key, "repeats the layer name " + Shown(name) + "; skipped");
                continue;
            }
            layers[static_cast<std::size_t>(index)] = name.get<std::string>();
        }
        settings.m_layers = std::move(layers);
    }

    void ReadIgnoredCollisions(const json& value) {
        if (!value.is_array()) {
            Error("ignoreCollisions", "must be a list of [\"LayerA\", \"LayerB\"] pairs, got " + Shown(value));
            return;
        }
        for (std::size_t i = 0; i < value.size(); ++i) {
            const json& pair = value[i];
            const std::string key = Indexed("ignoreCollisions", i);
            if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
                Error(key, "must be a pair of layer names, got " + Shown(pair) + "; skipped");
                continue;
            }
            // Looks in the table ReadLayers has just filled: a pair naming the built-in "Water" is
            // refused once the file has its own layers without that name.
            const int a = settings.LayerIndex(pair[0].get_ref<const std::string&>());
            const int b = settings.LayerIndex(pair[1].get_ref<const std::string&>());
            if (a < 0 || b < 0) {
                Error(key, "names an unknown layer " + Shown(a < 0 ? pair[0] : pair[1]) +
                               " (not in \"layers\"); skipped");
                continue;
            }
            // A pair may name one layer twice: ["Enemy", "Enemy"] stops that layer from colliding
            // with itself.
            settings.SetLayersCollide(a, b, false);
        }
    }

    void ReadTags(const json& value) {
        if (!ReadNameList(value, "tags", settings.m_tags)) return;
        // Added in front only when the file leaves it out, so ["Enemy"] becomes Untagged, Enemy. A
        // file that lists it further down keeps its own order. The other built-in tags are not put
        // back.
        if (!Contains(settings.m_tags, "Untagged")) settings.m_tags.insert(settings.m_tags.begin(), "Untagged");
    }

    void ReadQualityLevels(const json& value) {
        // Read into a local list first, because ReadNameList would accept an empty one.
        // m_qualityLevels must keep at least one entry for the default index to point at.
        std::vector<std::string> levels;
        if (!ReadNameList(value, "qualityLevels", levels)) return;
        if (levels.empty()) {
            Error("qualityLevels", "lists no usable level; keeping the defaults");
            return;
        }
        settings.m_qualityLevels = std::move(levels);
        // The last level is the default unless "defaultQualityLevel" names another: three levels
        // give index 2. Setting it here also keeps the index inside the new list.
        settings.m_defaultQualityLevel = static_cast<int>(settings.m_qualityLevels.size()) - 1;
    }

    void ReadDefaultQualityLevel(const json& value) {
        // get_ref throws on a value that is not a string, so such a value goes straight to -1 and
        // shares the error path of an unknown name.
        const int index = value.is_string() ? settings.QualityLevelIndex(value.get_ref<const std::string&>()) : -1;
        if (index < 0) {
            Error("defaultQualityLevel", "must name one of \"qualityLevels\", got " + Shown(value) + "; keeping '" +
                                             settings.m_qualityLevels[static_cast<std::size_t>(
                                                 settings.m_defaultQualityLevel)] + "'");
            return;
        }
        settings.m_defaultQualityLevel = index;
    }

    // Numbers outside [low, high] (or non-numbers) keep `out` and log `rangeText`.
    void ReadFloat(const json& object, const char* field, std::string_view keyPrefix, float low, float high,
                   std::string_view rangeText, float& out) {
        const json* value = Find(object, field);
        if (!value) return;
        // A non-number becomes NAN, so the isfinite test below refuses it along with the values
        // out of range.
        const double number = value->is_number() ? value->get<double>() : NAN;
        // Compared as double, before narrowing to float. A limit of 1e-4f is slightly below 0.0001
        // as a double, so a file value of 0.0001 still passes.
        if (!std::isfinite(number) || number < low || number > high) {
            Error(std::string(keyPrefix) + field, "must be " + std::string(rangeText) + ", got " + Shown(*value) +
                                                     "; keeping " + Number(out));
            return;
        }
        out = static_cast<float>(number);
    }

    void ReadInt(const json& object, const char* field, std::string_view keyPrefix, int low, int high, int& out) {
        const json* value = Find(object, field);
        if (!value) return;
        // A number written with a fraction is not an integer to the JSON library, so 2.0 is
        // refused as well as 2.5. The range is tested as long long before the value is narrowed to
        // int.
        if (!value->is_number_integer() || value->get<long long>() < low || value->get<long long>() > high) {
            Error(std::string(keyPrefix) + field, "must be a whole number " + std::to_string(low) + ".." +
                                                     std::to_string(high) + ", got " + Shown(*value) +
                                                     "; keeping " + std::to_string(out));
            return;
        }
        out = value->get<int>();
    }

    void ReadBool(const json& object, const char* field, std::string_view keyPrefix, bool& out) {
        const json* value = Find(object, field);
        if (!value) return;
        if (!value->is_boolean()) {
            Error(std::string(keyPrefix) + field, "must be true or false, got " + Shown(*value));
            return;
        }
        out = value->get<bool>();
    }

    // Unlike a name, a field read here may be an empty string.
    void ReadString(const json& object, const char* field, std::string_view keyPrefix, std::string& out) {
        const json* value = Find(object, field);
        if (!value) return;
        if (!value->is_string()) {
            Error(std::string(keyPrefix) + field, "must be a string, got " + Shown(*value));
            return;
        }
        out = value->get<std::string>();
    }

    void ReadAxes(const json& value) {
        if (!value.is_array()) {
            Error("inputAxes", "must be a list of axis objects, got " + Shown(value));
            return;
        }
        static constexpr std::string_view kFields[] = {
            "name", "positiveButton", "negativeButton", "altPositiveButton", "altNegativeButton", "gravity",
            "sensitivity", "dead", "snap", "invert", "type", "axis", "joystickNumber"};
        // The finished list replaces the axes as a whole. Names are not checked for repeats: axes
        // that share a name are all kept, and FindAxis returns the first.
        std::vector<InputAxis> axes;
        for (std::size_t i = 0; i < value.size(); ++i) {
            const json& entry = value[i];
            const std::string key = Indexed("inputAxes", i);
            // An entry that is not an object gets a null name here, so it ends in the same message
            // as a missing or empty name.
            const json* name = entry.is_object() ? Find(entry, "name") : nullptr;
            if (!name || !name->is_string() || name->get_ref<const std::string&>().empty()) {
                Error(key, "must be an object with a non-empty \"name\", got " + Shown(entry) + "; skipped");
                continue;
            }
            // Begins with InputAxis's own defaults, so a missing or damaged field costs only that
            // field and the axis is still added.
            InputAxis axis;
            axis.name = name->get<std::string>();
            // Leads messages to the exact field: a bad dead zone in the third entry is reported as
            // "inputAxes[2].dead".
            const std::string prefix = key + ".";
            for (const auto& item : entry.items()) {
                if (std::find(std::begin(kFields), std::end(kFields), item.key()) == std::end(kFields)) {
                    PlatformLog::Warning(std::string(source) + ": unknown key '" + prefix +
                                         JsonFile::Excerpt(std::string_view(item.key())) + "' of axis '" +
                                         JsonFile::Excerpt(std::string_view(axis.name)) + "' ignored");
                }
            }
            ReadString(entry, "positiveButton", prefix, axis.positiveButton);
            ReadString(entry, "negativeButton", prefix, axis.negativeButton);
            ReadString(entry, "altPositiveButton", prefix, axis.altPositiveButton);
            ReadString(entry, "altNegativeButton", prefix, axis.altNegativeButton);
            ReadFloat(entry, "gravity", prefix, 0.0f, INFINITY, "a number >= 0 (units per second)", axis.gravity);
            ReadFloat(entry, "sensitivity", prefix, 0.0f, INFINITY, "a number >= 0", axis.sensitivity);
            ReadFloat(entry, "dead", prefix, 0.0f, 1.0f, "a number 0..1", axis.dead);
            ReadBool(entry, "snap", prefix, axis.snap);
            ReadBool(entry, "invert", prefix, axis.invert);
            if (const json* type = Find(entry, "type")) {
                const auto parsed = type->is_string() ? ParseAxisType(type->get_ref<const std::string&>())
                                                      : std::nullopt;
                if (parsed) {
                    axis.type = *parsed;
                } else {
                    Error(prefix + "type", "must be \"key\", \"mouse\" or \"joystick\", got " + Shown(*type) +
                                               "; keeping \"key\"");
                }
            }
            ReadInt(entry, "axis", prefix, 0, kMaxJoystickAxis, axis.axis);
            ReadInt(entry, "joystickNumber", prefix, 0, kMaxJoystickNumber, axis.joystickNumber);
            axes.push_back(std::move(axis));
        }
        settings.m_axes = std::move(axes);
    }

    void ReadPhysics(const json& value) {
        if (!value.is_object()) {
            Error("physics", "must be an object, got " + Shown(value) + "; keeping the defaults");
            return;
        }
        PhysicsSettings& physics = settings.m_physics;
        ReadFloat(value, "fixedTimestep", "physics.", 1e-4f, 1.0f, "a number of seconds 0.0001..1",
                  physics.fixedTimestep);
        ReadFloat(value, "maximumDeltaTime", "physics.", 1e-4f, 10.0f, "a number of seconds 0.0001..10",
                  physics.maximumDeltaTime);
        // Checked after both reads, since either value may come from the file or from the
        // defaults. A step of 0.5 with a maximum of 0.1 ends with 0.5 for both, and the load
        // counts as damaged.
        if (physics.maximumDeltaTime < physics.fixedTimestep) {
            Error("physics.maximumDeltaTime", "is shorter than physics.fixedTimestep; using the fixed step");
            physics.maximumDeltaTime = physics.fixedTimestep;
        }
        if (const json* gravity = Find(value, "gravity")) {
            // The size is tested before the components are indexed. One bad component refuses all
            // three, so gravity never mixes values from the file with defaults.
            const bool valid = gravity->is_array() && gravity->size() == 3 &&
                               std::all_of(gravity->begin(), gravity->end(), [](const json& c) {
                                   return c.is_number() && std::isfinite(c.get<double>()) &&
                                          std::fabs(c.get<double>()) <= kMaxGravity;
                               });
            if (!valid) {
                Error("physics.gravity",
                      "must be three numbers [x, y, z] in m/s^2 (each within +-1000000), got " +
                          Shown(*gravity) + "; keeping the default");
            } else {
                for (std::size_t i = 0; i < 3; ++i) physics.gravity[i] = static_cast<float>((*gravity)[i].get<double>());
            }
        }
    }
};

// These defaults are what a load starts from and what remains where the file is silent. Layer 3
// and those from 6 up have no name but can still be used by index, and all pairs of layers
// collide.
ProjectSettings::ProjectSettings()
    : m_tags{"Untagged", "Respawn", "Finish", "EditorOnly", "MainCamera", "Player", "GameController"},
      m_qualityLevels{"Default"} {
    m_layers[0] = "Default";
    m_layers[1] = "TransparentFX";
    m_layers[2] = "Ignore Raycast";
    m_layers[4] = "Water";
    m_layers[5] = "UI";
    m_collisionMasks.fill(kAllLayers);
}

// When the file cannot be read, the settings in force are reset to the defaults rather than kept,
// so an earlier load leaves nothing behind.
bool ProjectSettings::Load() {
    const auto text = DataPath::ReadText(kFileName);
    if (!text) {
        Current() = ProjectSettings();
        PlatformLog::Error(std::string("ProjectSettings::Load(): using built-in defaults without ") + kFileName);
        return false;
    }
    return LoadFromText(*text, kFileName);
}

// False means that something was damaged, not that nothing was loaded: the valid part is in force
// either way. Text that is not JSON puts plain defaults in force.
bool ProjectSettings::LoadFromText(std::string_view text, std::string_view sourceName) {
    ProjectSettings settings;
    Reader reader{settings, sourceName};
    json root;
    std::string error;
    if (JsonFile::Parse(text, root, error)) {
        reader.Apply(root);
    } else {
        reader.ok = false;
        PlatformLog::Error(std::string(sourceName) + ": not valid JSON (" + error +
                           "); using built-in defaults");
    }
    // Done last, so Current() keeps its old contents while the file is being read. Pointers and
    // references to names or axes obtained before this must not be used afterwards.
    Current() = std::move(settings);
    return reader.ok;
}

// Created on the first call with the constructor's defaults, so lookups work before any load.
// Later loads replace the contents, while the object itself stays at the same address.
ProjectSettings& ProjectSettings::Current() {
    static ProjectSettings current;
    return current;
}

const std::string& ProjectSettings::FirstScene() const {
    return m_scenes.empty() ? EmptyString() : m_scenes.front();
}

// The index is the scene's position in the file's list, after skipped entries have been dropped;
// -1 when the name is not listed.
int ProjectSettings::SceneIndex(std::string_view name) const {
    const auto it = std::find(m_scenes.begin(), m_scenes.end(), name);
    return it == m_scenes.end() ? -1 : static_cast<int>(it - m_scenes.begin());
}

// An index out of range and a layer without a name both give the empty string, so a caller cannot
// tell them apart by the result.
const std::string& ProjectSettings::LayerName(int layer) const {
    if (layer < 0 || layer >= kLayerCount) return EmptyString();
    return m_layers[static_cast<std::size_t>(layer)];
}

int ProjectSettings::LayerIndex(std::string_view name) const {
    // Layers without a name hold empty strings, so without this test an empty name would match the
    // first of them, layer 3 in the built-in table.
    if (name.empty()) return -1;
    const auto it = std::find(m_layers.begin(), m_layers.end(), name);
    return it == m_layers.end() ? -1 : static_cast<int>(it - m_layers.begin());
}

int ProjectSettings::NameToLayer(std::string_view name) { return Current().LayerIndex(name); }

// Unknown names are warned about and left out, so the mask holds only the layers found; with none
// found it is 0. With the built-in layers, "Default" and "UI" give 1 | 32 = 33.
std::uint32_t ProjectSettings::LayerMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            PlatformLog::Warning("ProjectSettings::LayerMask(): unknown layer '" + std::string(name) +
                                 "' (not in the layers of " + kFileName + ")");
            continue;
        }
        mask |= 1u << layer;
    }
    return mask;
}

bool ProjectSettings::HasTag(std::string_view tag) const { return Contains(m_tags, tag); }

// Call it only when at least one index is bad. It names the first bad one: for 3 and 40 it reports
// 40, for -1 and 40 it reports -1. The result is false in all cases.
bool ProjectSettings::ReportLayerOutside(const char* caller, int a, int b) {
    const bool aValid = a >= 0 && a < kLayerCount;
    PlatformLog::Error(std::string("ProjectSettings::") + caller + "(): layer " + std::to_string(aValid ? b : a) +
                       " is outside 0..31");
    return false;
}

// Writes both layers' masks so that they always agree: b's bit in a's mask equals a's bit in b's,
// and either one answers whether the pair collides.
void ProjectSettings::SetLayersCollide(int a, int b, bool collide) {
    // The cast turns a negative index into a huge unsigned number, so one comparison covers both
    // ends of the range.
    if (static_cast<unsigned>(a) >= kLayerCount || static_cast<unsigned>(b) >= kLayerCount) {
        ReportLayerOutside("SetLayersCollide", a, b);
        return;
    }
    auto& maskA = m_collisionMasks[static_cast<std::size_t>(a)];
    auto& maskB = m_collisionMasks[static_cast<std::size_t>(b)];
    if (collide) {
        maskA |= 1u << b;
        maskB |= 1u << a;
    } else {
        maskA &= ~(1u << b);
        maskB &= ~(1u << a);
    }
}

// Returns a pointer into the list of axes, null when there is no match; it is valid only until a
// load replaces the settings.
const InputAxis* ProjectSettings::FindAxis(std::string_view name) const {
    const auto it = std::find_if(m_axes.begin(), m_axes.end(), [&](const InputAxis& a) { return a.name == name; });
    return it == m_axes.end() ? nullptr : &*it;
}

// Gives the position in the list, or -1, which ReadDefaultQualityLevel relies on to refuse an
// unknown level.
int ProjectSettings::QualityLevelIndex(std::string_view name) const {
    const auto it = std::find(m_qualityLevels.begin(), m_qualityLevels.end(), name);
    return it == m_qualityLevels.end() ? -1 : static_cast<int>(it - m_qualityLevels.begin());
}

}  // namespace engine

/*
 * Converts typed values to and from JSON. Each built-in type has a Form with its Read and Write,
 * which Builtin adapts to the untyped ValueType interface; enums, records, sequences, references
 * and resources go through the functions in detail, where enums and records are looked up in the
 * registry tables at each call. A read stops at its first problem and returns false, while the
 * ValueReader passed down keeps the message and the location built by nested Scopes. Enums and
 * records must be registered before a value of theirs is read.
 */
#include "engine/data/ValueType.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/JsonFile.h"

namespace engine {

using nlohmann::json;

namespace {

// Owns the registered infos. Registering a type again destroys its earlier info, so a pointer from
// FindEnum or FindRecord must not be kept across that.
struct TypeTables {
    std::map<std::type_index, std::unique_ptr<EnumInfo>> enums;
    std::map<std::type_index, std::unique_ptr<RecordInfo>> records;
};
// Built on first use, so types can be registered from static initialisers of other files, whatever
// order those run in.
TypeTables& Tables() {
    static TypeTables tables;
    return tables;
}

// "a string", "an integer", ... for "expected X, got Y".
std::string Describe(const json& j) {
    switch (j.type()) {
        case json::value_t::null: return "null";
        case json::value_t::boolean: return j.get<bool>() ? "true" : "false";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned: return "the integer " + JsonFile::Excerpt(j);
        case json::value_t::number_float: return "the number " + JsonFile::Excerpt(j);
        case json::value_t::string: return "a string";
        case json::value_t::array: return "an array of " + std::to_string(j.size());
        case json::value_t::object: return "an object";
        default: return "an unreadable value";
    }
}

// The result is false in each case, so a reader can return this call directly.
bool Expected(ValueReader& reader, std::string_view what, const json& got) {
    return reader.Fail("expected " + std::string(what) + ", got " + Describe(got));
}

// JSON has no NaN or infinities; they travel as these strings so that copying a value that holds
// one gives it back.
bool SpecialNumber(const json& in, double& out) {
    // False means "not one of the three strings", not an error: nothing is reported and out is
    // untouched, so the caller goes on to try a plain number. The match is exact; "nan" is not
    // taken.
    if (!in.is_string()) return false;
    const std::string& text = in.get_ref<const std::string&>();
    if (text == "NaN") {
        out = std::numeric_limits<double>::quiet_NaN();
    } else if (text == "Infinity") {
        out = std::numeric_limits<double>::infinity();
    } else if (text == "-Infinity") {
        out = -std::numeric_limits<double>::infinity();
    } else {
        return false;
    }
    return true;
}

// A float arrives widened to double, which is exact: 0.1f is stored as about 0.10000000149011612,
// and narrowing that on reading gives the same float back.
json NumberJson(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    return v;
}

bool ReadNumber(const json& in, double& out, ValueReader& reader) {
    if (SpecialNumber(in, out)) return true;
    if (!in.is_number()) return Expected(reader, "a number", in);
    out = in.get<double>();
    return true;
}

// Converting a finite double beyond float's range is undefined behaviour, so callers test before
// the cast. NaN and the infinities pass because float has them too; 1e39 fails, as the largest
// float is about 3.4e38.
bool FitsFloat(double v) { return !std::isfinite(v) || std::abs(v) <= static_cast<double>(std::numeric_limits<float>::max()); }

bool ReadFloat(const json& in, float& out, ValueReader& reader) {
    double value = 0.0;
    if (!ReadNumber(in, value, reader)) return false;
    if (!FitsFloat(value)) return reader.Fail("the number " + JsonFile::Excerpt(in) + " is too large for a float");
    out = static_cast<float>(value);
    return true;
}

// An integer in [lo, hi]; a number with a fraction is refused, one like 3.0 is taken.
bool ReadInteger(const json& in, int64_t lo, int64_t hi, int64_t& out, ValueReader& reader) {
    // Tested first because is_number_integer() is also true for unsigned values, and one above the
    // int64_t maximum would change its value in get<int64_t>(). The cast of hi needs hi to be zero
    // or more, which holds for the callers here.
    if (in.is_number_unsigned()) {
        const uint64_t v = in.get<uint64_t>();
        if (v > static_cast<uint64_t>(hi)) return reader.Fail("the integer " + JsonFile::Excerpt(in) + " is out of range");
        out = static_cast<int64_t>(v);
    } else if (in.is_number_integer()) {
        out = in.get<int64_t>();
    } else if (in.is_number_float()) {
        const double v = in.get<double>();
        // 3.5 has floor 3 and is refused, while 3.0 equals its floor and passes. NaN differs from
        // itself, so it is refused here too.
        if (std::floor(v) != v) return Expected(reader, "an integer", in);
        if (v < static_cast<double>(lo) || v > static_cast<double>(hi))
            return reader.Fail("the integer " + JsonFile::Excerpt(in) + " is out of range");
        out = static_cast<int64_t>(v);
    } else {
        return Expected(reader, "an integer", in);
    }
    // The signed branch above has no check of its own, so this is where -1 is refused for an
    // unsigned field, whose lo is 0.
    if (out < lo || out > hi)
        return reader.Fail("the integer " + JsonFile::Excerpt(in) + " is out of range " + std::to_string(lo) + ".." +
                           std::to_string(hi));
    return true;
}

// [a, b, ...] with exactly `count` numbers, or (when `optionalLast`) one fewer.
bool ReadFloats(const json& in, float* out, size_t count, const char* form, ValueReader& reader,
                bool optionalLast = false) {
    // Checked before anything is written, so the loop cannot run past the count floats of out.
    // With optionalLast and one number fewer, the last slot is not written and the caller must
    // have filled it.
    const bool sizeOk = in.is_array() && (in.size() == count || (optionalLast && in.size() == count - 1));
    if (!sizeOk) return Expected(reader, form, in);
    for (size_t i = 0; i < in.size(); ++i) {
        double v = 0.0;
        if (!SpecialNumber(in[i], v)) {
            // The message describes the whole array, not the element: [1, "x", 3] for a Vector3
            // gives "expected [x, y, z], got an array of 3".
            if (!in[i].is_number()) return Expected(reader, form, in);
            v = in[i].get<double>();
        }
        if (!FitsFloat(v)) return reader.Fail("the number " + JsonFile::Excerpt(in[i]) + " is too large for a float");
        // A later bad element leaves the earlier ones written, which is why the Forms read into a
        // local array and assign their value only on success.
        out[i] = static_cast<float>(v);
    }
    return true;
}

// Each component is converted on its own, so one NaN becomes the string "NaN" and its neighbours
// stay numbers.
json Floats(std::initializer_list<float> values) {
    json out = json::array();
    for (float v : values) out.push_back(NumberJson(v));
    return out;
}

// ----- per-type JSON forms -----

template <class T>
struct Form;

// Each specialisation gives the kName, Read and Write that Builtin calls; a type without one does
// not compile there. On failure Read leaves out as it was, except for the list of bool, which is
// resized first.
template <>
struct Form<bool> {
    static constexpr const char* kName = "bool";
    static bool Read(const json& in, bool& out, ValueReader& r) {
        // Strict: 0, 1 and "true" are refused.
        if (!in.is_boolean()) return Expected(r, "true or false", in);
        out = in.get<bool>();
        return true;
    }
    static json Write(bool v) { return v; }
};

template <>
struct Form<int> {
    static constexpr const char* kName = "int";
    static bool Read(const json& in, int& out, ValueReader& r) {
        int64_t v = 0;
        // Read through int64_t so that the range is tested before narrowing: 2147483648 is
        // reported as out of range and does not wrap to a negative int.
        if (!ReadInteger(in, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), v, r)) return false;
        out = static_cast<int>(v);
        return true;
    }
    static json Write(int v) { return v; }
};

template <>
struct Form<unsigned> {
    static constexpr const char* kName = "unsigned";
    static bool Read(const json& in, unsigned& out, ValueReader& r) {
        int64_t v = 0;
        // The largest unsigned value fits in int64_t, so the shared integer reader covers the
        // whole range.
        if (!ReadInteger(in, 0, std::numeric_limits<unsigned>::max(), v, r)) return false;
        out = static_cast<unsigned>(v);
        return true;
    }
    static json Write(unsigned v) { return v; }
};

template <>
struct Form<float> {
    static constexpr const char* kName = "float";
    static bool Read(const json& in, float& out, ValueReader& r) { return ReadFloat(in, out, r); }
    static json Write(float v) { return NumberJson(v); }
};

template <>
struct Form<double> {
    static constexpr const char* kName = "double";
    // No range test as for float, since the number is already held as a double.
    static bool Read(const json& in, double& out, ValueReader& r) { return ReadNumber(in, out, r); }
    static json Write(double v) { return NumberJson(v); }
};

template <>
struct Form<std::string> {
    static constexpr const char* kName = "string";
    static bool Read(const json& in, std::string& out, ValueReader& r) {
        if (!in.is_string()) return Expected(r, "a string", in);
        out = in.get<std::string>();
        return true;
    }
    static json Write(const std::string& v) { return v; }
};

template <>
struct Form<Vector2> {
    static constexpr const char* kName = "Vector2";
    static bool Read(const json& in, Vector2& out, ValueReader& r) {
        float v[2];
        if (!ReadFloats(in, v, 2, "[x, y]", r)) return false;
        out = {v[0], v[1]};
        return true;
    }
    static json Write(const Vector2& v) { return Floats({v.x, v.y}); }
};

template <>
struct Form<Vector3> {
    static constexpr const char* kName = "Vector3";
    static bool Read(const json& in, Vector3& out, ValueReader& r) {
        float v[3];
        if (!ReadFloats(in, v, 3, "[x, y, z]", r)) return false;
        out = {v[0], v[1], v[2]};
        return true;
    }
    static json Write(const Vector3& v) { return Floats({v.x, v.y, v.z}); }
};

template <>
struct Form<Vector4> {
    static constexpr const char* kName = "Vector4";
    static bool Read(const json& in, Vector4& out, ValueReader& r) {
        float v[4];
        if (!ReadFloats(in, v, 4, "[x, y, z, w]", r)) return false;
        out = {v[0], v[1], v[2], v[3]};
        return true;
    }
    static json Write(const Vector4& v) { return Floats({v.x, v.y, v.z, v.w}); }
};

template <>
struct Form<Quaternion> {
    static constexpr const char* kName = "Quaternion";
    static bool Read(const json& in, Quaternion& out, ValueReader& r) {
        static constexpr const char* kForm = "[x, y, z, w] or {\"euler\": [x, y, z]}";
        // Two forms are read, but Write gives only the four components. {"euler": [0, 90, 0]}
        // becomes Quaternion::Euler(0, 90, 0); the array form is stored as given, without
        // normalising.
        if (in.is_object()) {
            // The size test refuses further keys beside "euler", which would otherwise be silently
            // ignored.
            if (in.size() != 1 || !in.contains("euler")) return Expected(r, kForm, in);
            float e[3];
            if (!ReadFloats(in["euler"], e, 3, "{\"euler\": [x, y, z]} in degrees", r)) return false;
            out = Quaternion::Euler(e[0], e[1], e[2]);
            return true;
        }
        float v[4];
        if (!ReadFloats(in, v, 4, kForm, r)) return false;
        out = {v[0], v[1], v[2], v[3]};
        return true;
    }
    static json Write(const Quaternion& q) { return Floats({q.x, q.y, q.z, q.w}); }
};

template <>
struct Form<Color> {
    static constexpr const char* kName = "Color";
    static bool Read(const json& in, Color& out, ValueReader& r) {
        // Alpha starts at 1 because ReadFloats leaves it alone for a three-number array: [1, 0, 0]
        // gives (1, 0, 0, 1).
        float v[4] = {0.f, 0.f, 0.f, 1.f};
        if (!ReadFloats(in, v, 4, "[r, g, b, a] or [r, g, b]", r, true)) return false;
        out = {v[0], v[1], v[2], v[3]};
        return true;
    }
    static json Write(const Color& c) { return Floats({c.r, c.g, c.b, c.a}); }
};

template <>
struct Form<Rect> {
    static constexpr const char* kName = "Rect";
    static bool Read(const json& in, Rect& out, ValueReader& r) {
        float v[4];
        if (!ReadFloats(in, v, 4, "[x, y, width, height]", r)) return false;
        out = {v[0], v[1], v[2], v[3]};
        return true;
    }
    static json Write(const Rect& v) { return Floats({v.x, v.y, v.width, v.height}); }
};

template <>
struct Form<Bounds> {
    static constexpr const char* kName = "Bounds";
    static bool Read(const json& in, Bounds& out, ValueReader& r) {
        static constexpr const char* kForm = "{\"center\": [x, y, z], \"size\": [x, y, z]}";
        if (!in.is_object()) return Expected(r, kForm, in);
        // The keys may come in either order, and one left out is no error: its vector stays as
        // default-constructed.
        Vector3 center, size;
        for (const auto& [key, value] : in.items()) {
            if (key == "center") {
                // The scope adds the key to the location, so a bad size in a field "area" is
                // reported at 'area.size'.
                ValueReader::Scope scope(r, "center");
                if (!Form<Vector3>::Read(value, center, r)) return false;
            } else if (key == "size") {
                ValueReader::Scope scope(r, "size");
                if (!Form<Vector3>::Read(value, size, r)) return false;
            } else {
                return r.Fail("unknown key '" + JsonFile::Excerpt(std::string_view(key)) + "' in " + kForm);
            }
        }
        out = Bounds(center, size);
        return true;
    }
    // Writes Size() because Read passes a size to the Bounds constructor; the two must stay in
    // step.
    static json Write(const Bounds& b) { return {{"center", Form<Vector3>::Write(b.center)}, {"size", Form<Vector3>::Write(b.Size())}}; }
};

// A list of bool needs its own form: std::vector<bool> packs its elements into bits, so there is
// no address of an element for ReadSequence to read into.
template <>
struct Form<std::vector<bool>> {
    static constexpr const char* kName = "list of bool";
    static bool Read(const json& in, std::vector<bool>& out, ValueReader& r) {
        if (!in.is_array()) return Expected(r, "an array", in);
        out.assign(in.size(), false);
        for (size_t i = 0; i < in.size(); ++i) {
            ValueReader::Scope scope(r, i);
            // out[i] is a proxy object and cannot bind to the bool& that Read takes, hence the
            // local.
            bool v = false;
            if (!Form<bool>::Read(in[i], v, r)) return false;
            out[i] = v;
        }
        return true;
    }
    static json Write(const std::vector<bool>& v) {
        json out = json::array();
        for (bool b : v) out.push_back(b);
        return out;
    }
};

// Bridges the untyped interface to Form<T>. The void pointers are cast unchecked, so the caller
// must pass the address of a live T.
template <class T>
class Builtin final : public detail::TypedValueType<T> {
public:
    std::string Name() const override { return Form<T>::kName; }
    bool Read(const json& in, void* out, ValueReader& reader) const override {
        return Form<T>::Read(in, *static_cast<T*>(out), reader);
    }
    void Write(const void* in, json& out, ValueWriter&) const override { out = Form<T>::Write(*static_cast<const T*>(in)); }
};

// Null when the type is not in the component registry, which callers use to tell the two cases
// apart.
const ComponentTypeInfo* RegisteredComponent(std::type_index type) { return ComponentRegistry::FindByType(type); }

}  // namespace

// Does a real Read into a temporary value, so the check accepts just what Read accepts and no
// caller's value changes. The reason for a failure stays in the reader.
bool ValueType::Check(const json& in, ValueReader& reader) const {
    void* scratch = NewValue();
    const bool ok = Read(in, scratch, reader);
    // Reached on failure as well, since the result is kept in ok and not returned at once.
    DeleteValue(scratch);
    return ok;
}

// ----- registry -----

EnumInfo& ValueTypeRegistry::RegisterEnum(std::type_index type, std::string name) {
    // Creates the slot or reuses an existing one; a second registration starts from an empty info.
    // The caller fills in the values through the returned reference.
    auto& slot = Tables().enums[type];
    slot = std::make_unique<EnumInfo>();
    slot->name = std::move(name);
    return *slot;
}

const EnumInfo* ValueTypeRegistry::FindEnum(std::type_index type) {
    // Uses find, because operator[] would insert an empty slot for each unknown type that is asked
    // about.
    auto it = Tables().enums.find(type);
    return it == Tables().enums.end() ? nullptr : it->second.get();
}

RecordInfo& ValueTypeRegistry::RegisterRecord(std::type_index type, std::string name) {
    // As with enums, the old info is replaced and the caller adds the fields through the returned
    // reference.
    auto& slot = Tables().records[type];
    slot = std::make_unique<RecordInfo>();
    slot->name = std::move(name);
    return *slot;
}

const RecordInfo* ValueTypeRegistry::FindRecord(std::type_index type) {
    auto it = Tables().records.find(type);
    return it == Tables().records.end() ? nullptr : it->second.get();
}

// ----- reader and writer -----

bool ValueReader::ResolveReference(const ReferenceQuery&, Object*&) {
    // This reader knows no objects to search. A null reference still reads here, because
    // detail::ReadReference accepts it before asking.
    return Fail("references can only be read from a scene or prefab file");
}

bool ValueReader::ResolveResource(const json& key, std::type_index type, ResourceLoadFunction load,
                                  std::shared_ptr<Resource>& out) {
    // An empty path is refused before the loader is called.
    if (!key.is_string() || key.get_ref<const std::string&>().empty())
        return Expected(*this, "{\"resource\": \"<path>\"}", key);
    out = load(key.get_ref<const std::string&>());
    // A null result from load is the failure signal; out is then null as well.
    if (!out)
        return Fail("resource '" + JsonFile::Excerpt(std::string_view(key.get_ref<const std::string&>())) +
                    "' could not be loaded as " + detail::TypeName(type));
    return true;
}

bool ValueReader::Fail(std::string message) {
    // The first failure wins, so a message from deep inside a value is not replaced by a later
    // one. The location is copied because Scopes change m_location as reading goes on.
    if (!m_failed) {
        m_failed = true;
        m_error = std::move(message);
        m_errorLocation = m_location;
    }
    return false;
}

std::string ValueReader::Error() const {
    // For example "field 'items[2].speed': expected a number, got a string"; a failure at the top
    // level has no location and gives the bare message.
    if (m_errorLocation.empty()) return m_error;
    return "field '" + m_errorLocation + "': " + m_error;
}

// m_length is taken before anything is appended, so it marks where the outer location ends. The
// dot is left out for the first part.
ValueReader::Scope::Scope(ValueReader& reader, std::string_view field) : m_reader(reader), m_length(reader.m_location.size()) {
    if (!reader.m_location.empty()) reader.m_location += '.';
    reader.m_location += field;
}

// An index follows its list without a dot: "items" becomes "items[2]", and a field after it
// "items[2].speed".
ValueReader::Scope::Scope(ValueReader& reader, size_t index) : m_reader(reader), m_length(reader.m_location.size()) {
    reader.m_location += '[';
    reader.m_location += std::to_string(index);
    reader.m_location += ']';
}

void ValueWriter::WriteReference(const Object& target, json& out) {
    // An object is named by its path alone, a component by its owner's path plus its type name, in
    // the shape detail::ReadReference takes. Any other kind of Object is written as null.
    if (const auto* object = dynamic_cast<const SceneObject*>(&target)) {
        out = {{"ref", object->FullName()}};
    } else if (const auto* component = dynamic_cast<const Component*>(&target)) {
        out = {{"ref", component->Owner().FullName()}, {"component", component->TypeName()}};
    } else {
        out = nullptr;
    }
}

void ValueWriter::WriteResource(const std::shared_ptr<Resource>& resource, json& out) {
    // The resource is dereferenced without a test; detail::WriteResource handles null before
    // coming here.
    out = {{"resource", resource->Path()}};
}

namespace detail {

// One static instance per T, so the returned reference stays valid until static objects are
// destroyed at exit.
template <class T>
const ValueType& BuiltinValueType() {
    static const Builtin<T> type;
    return type;
}
// The template's body is visible only in this file, so each built-in type needs a line here to be
// linkable elsewhere. A new one needs both a Form and a line in this list.
template const ValueType& BuiltinValueType<bool>();
template const ValueType& BuiltinValueType<int>();
template const ValueType& BuiltinValueType<unsigned>();
template const ValueType& BuiltinValueType<float>();
template const ValueType& BuiltinValueType<double>();
template const ValueType& BuiltinValueType<std::string>();
template const ValueType& BuiltinValueType<Vector2>();
template const ValueType& BuiltinValueType<Vector3>();
template const ValueType& BuiltinValueType<Vector4>();
template const ValueType& BuiltinValueType<Quaternion>();
template const ValueType& BuiltinValueType<Color>();
template const ValueType& BuiltinValueType<Rect>();
template const ValueType& BuiltinValueType<Bounds>();
template const ValueType& BuiltinValueType<std::vector<bool>>();

// Prefers the registered component name; otherwise the C++ name is demangled and its namespace
// cut, so engine::Color gives "Color".
std::string TypeName(std::type_index type) {
    if (const ComponentTypeInfo* component = RegisteredComponent(type)) return component->Name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // __cxa_demangle returns malloc'ed memory that the caller must free. The name is already
    // copied, and free accepts the null of a failed call.
    std::free(demangled);
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

bool ReadReference(const json& in, bool wantsComponent, std::type_index required, ValueReader& reader,
                   Object*& target) {
    // Cleared first, so a JSON null and the refusals below leave no old target behind.
    target = nullptr;
    if (in.is_null()) return true;
    const char* form = wantsComponent ? "{\"ref\": <id or path>, \"component\": \"<Type>\"} or null"
                                      : "{\"ref\": <id or path>} or null";
    if (!in.is_object() || !in.contains("ref")) return Expected(reader, form, in);
    // Unknown keys are errors, so a misspelt "component" is reported and not taken as absent.
    for (const auto& [key, value] : in.items())
        if (key != "ref" && key != "component")
            return reader.Fail("unknown key '" + JsonFile::Excerpt(std::string_view(key)) + "' in " + form);

    ReferenceQuery query;
    // Points into the caller's JSON and is not a copy: the query is valid only while that JSON
    // lives.
    query.key = &in["ref"];
    query.wantsComponent = wantsComponent;
    // Transform is handled by a flag of its own in the query and not through a ComponentTypeInfo,
    // so it needs separate tests throughout.
    const bool requiredIsTransform = required == typeid(Transform);
    // Null when the field's type is not registered; the DerivesFrom test below is then skipped.
    const ComponentTypeInfo* requiredType = RegisteredComponent(required);
    if (auto it = in.find("component"); it != in.end()) {
        if (!wantsComponent) return reader.Fail("a scene object reference takes no \"component\"");
        if (!it->is_string()) return Expected(reader, "a component class name in \"component\"", *it);
        const std::string& name = it->get_ref<const std::string&>();
        if (name == "Transform") {
            query.wantsTransform = true;
        } else {
            query.componentType = ComponentRegistry::FindByName(name);
            if (query.componentType == nullptr) return reader.Fail("unknown component class '" + name + "'");
        }
    } else if (wantsComponent) {
        // With no class named, the field's own type is the one to look for.
        query.wantsTransform = requiredIsTransform;
        query.componentType = requiredType;
    }
    // The class named must be one the field can hold.
    if (query.wantsTransform && !requiredIsTransform && required != typeid(Component) && required != typeid(Object))
        return reader.Fail("a Transform is not a " + TypeName(required));
    // The named class may be the field's class or one derived from it; a base class or an
    // unrelated one is refused before any object is looked up.
    if (query.componentType != nullptr && requiredType != nullptr && !query.componentType->DerivesFrom(*requiredType))
        return reader.Fail("'" + query.componentType->Name() + "' is not a " + requiredType->Name());
    // Needed apart from the test above, which does nothing when requiredType is null.
    if (query.componentType != nullptr && requiredIsTransform)
        return reader.Fail("'" + query.componentType->Name() + "' is not a Transform");
    return reader.ResolveReference(query, target);
}

void WriteReference(const Object* target, json& out, ValueWriter& writer) {
    // Null is settled here because the writer takes a reference to an existing object.
    if (target == nullptr) {
        out = nullptr;
        return;
    }
    writer.WriteReference(*target, out);
}

bool ReadResource(const json& in, std::type_index type, ResourceLoadFunction load, ValueReader& reader,
                  std::shared_ptr<Resource>& out) {
    // Dropped first, so a JSON null clears the field and a malformed value does not leave the old
    // resource in place.
    out.reset();
    if (in.is_null()) return true;
    if (!in.is_object() || in.size() != 1 || !in.contains("resource"))
        return Expected(reader, "{\"resource\": \"<path>\"} or null", in);
    return reader.ResolveResource(in["resource"], type, load, out);
}

void WriteResource(const std::shared_ptr<Resource>& resource, json& out, ValueWriter& writer) {
    if (!resource) {
        out = nullptr;
        return;
    }
    writer.WriteResource(resource, out);
}

// Falls back to the C++ name for an unregistered enum, so there is still something to show.
std::string EnumName(std::type_index type) {
    const EnumInfo* info = ValueTypeRegistry::FindEnum(type);
    return info ? info->name : TypeName(type);
}

std::string RecordName(std::type_index type) {
    const RecordInfo* info = ValueTypeRegistry::FindRecord(type);
    return info ? info->name : TypeName(type);
}

bool ReadEnum(const json& in, std::type_index type, int64_t& out, ValueReader& reader) {
    const EnumInfo* info = ValueTypeRegistry::FindEnum(type);
    if (info == nullptr) return reader.Fail("the enum " + TypeName(type) + " is not registered (EnumType)");
    std::string names;
    // Collected up front for both messages below; values Single and Additive give "Single,
    // Additive".
    for (const auto& [name, value] : info->values) names += (names.empty() ? "" : ", ") + name;
    if (in.is_string()) {
        const std::string& text = in.get_ref<const std::string&>();
        for (const auto& [name, value] : info->values) {
            if (name == text) {
                out = value;
                return true;
            }
        }
        return reader.Fail("'" + text + "' is not a " + info->name + " (one of: " + names + ")");
    }
    if (in.is_number()) {
        int64_t number = 0;
        if (!ReadInteger(in, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), number, reader))
            return false;
        // A number must equal a listed value. If 1 and 2 are listed but 3 is not, 3 is refused
        // even though it combines them.
        for (const auto& [name, value] : info->values) {
            if (value == number) {
                out = value;
                return true;
            }
        }
        return reader.Fail(JsonFile::Excerpt(in) + " is not a value of " + info->name + " (one of: " + names + ")");
    }
    return Expected(reader, "a " + info->name + " name or number", in);
}

void WriteEnum(std::type_index type, int64_t value, json& out) {
    if (const EnumInfo* info = ValueTypeRegistry::FindEnum(type)) {
        // If two names share a value, the first in the list is written.
        for (const auto& [name, v] : info->values) {
            if (v == value) {
                out = name;
                return;
            }
        }
    }
    out = value;  // a value without a name (set by code) stays a number
}

bool ReadRecord(const json& in, void* out, std::type_index type, ValueReader& reader) {
    const RecordInfo* info = ValueTypeRegistry::FindRecord(type);
    if (info == nullptr) return reader.Fail("the record " + TypeName(type) + " is not registered (RecordType)");
    if (!in.is_object()) return Expected(reader, "an object of " + info->name + " fields", in);
    // Goes by the keys present in the JSON, so a field that is not mentioned keeps the value it
    // already has in out.
    for (const auto& [key, value] : in.items()) {
        const FieldInfo* field = nullptr;
        for (const FieldInfo& f : info->fields)
            if (f.name == key) field = &f;
        if (field == nullptr) {
            std::string names;
            for (const FieldInfo& f : info->fields) names += (names.empty() ? "" : ", ") + f.name;
            return reader.Fail(info->name + " has no field '" + JsonFile::Excerpt(std::string_view(key)) +
                               "' (fields: " + names + ")");
        }
        // Entered only once the field is known, so an unknown key is reported at the record's
        // location, and a bad value at the field's.
        ValueReader::Scope scope(reader, key);
        // Stops at the first bad field; the ones read before it stay written in out.
        if (!field->type->Read(value, field->address(out), reader)) return false;
    }
    return true;
}

void WriteRecord(const void* in, json& out, std::type_index type, ValueWriter& writer) {
    // Set before the lookup, so an unregistered type is written as an empty object and not as
    // null.
    out = json::object();
    const RecordInfo* info = ValueTypeRegistry::FindRecord(type);
    if (info == nullptr) return;
    // The cast is there because address() takes a mutable pointer; the member is then only passed
    // to Write, which takes it as const.
    for (const FieldInfo& field : info->fields)
        field.type->Write(field.address(const_cast<void*>(in)), out[field.name], writer);
}

bool ReadSequence(const json& in, void* out, const ValueType& element, const SequenceAccess& access,
                  ValueReader& reader) {
    if (!in.is_array()) return Expected(reader, "an array of " + element.Name(), in);
    access.resize(out, 0);  // fresh elements: no value of the previous contents survives
    // The full size is set before the loop, so no growth moves the elements while they are being
    // filled.
    access.resize(out, in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        // Puts the index into the location, so a bad third element is reported at "[2]".
        ValueReader::Scope scope(reader, i);
        if (!element.Read(in[i], access.at(out, i), reader)) return false;
    }
    return true;
}

void WriteSequence(const void* in, json& out, const ValueType& element, const SequenceAccess& access,
                   ValueWriter& writer) {
    out = json::array();
    const size_t count = access.size(in);
    for (size_t i = 0; i < count; ++i) {
        // A new item for each element, since the previous one has been moved into the array.
        json item;
        element.Write(access.at(const_cast<void*>(in), i), item, writer);
        out.push_back(std::move(item));
    }
}

}  // namespace detail

}  // namespace engine

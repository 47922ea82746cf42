#pragma once
// The value types data fields may have, and how each one reads from and writes to JSON. A field is
// registered with one line (ComponentType<C>::Field, RecordType<R>::Field) and its C++ type picks
// the value type here; no component parses JSON itself.
//
// Supported C++ types and their JSON form:
//   bool                               true / false
//   int, unsigned                      an integer (a number with no fraction); range-checked
//   float, double                      a number
//   std::string                        a string
//   enums (EnumType<E> registered)     the value's name, or its number; written as the name
//   Vector2 / Vector3 / Vector4        [x, y] / [x, y, z] / [x, y, z, w]
//   Quaternion                         [x, y, z, w] or {"euler": [x, y, z]} (degrees); written as [x, y, z, w]
//   Color                              [r, g, b, a] or [r, g, b] (alpha 1)
//   Rect                               [x, y, width, height]
//   Bounds                             {"center": [x, y, z], "size": [x, y, z]} (size: full edge lengths)
//   std::vector<T>                     an array of T
//   plain records (RecordType<R>)      an object of the record's fields; missing fields keep their defaults
//   Ref<SceneObject>                   {"ref": <id or path>} or null
//   Ref<T>, T a component class        {"ref": <id or path>, "component": "<Type>"} or null; "component"
//                                      may be left out when T itself is registered; "Transform" names
//                                      the object's Transform
//   std::shared_ptr<T>, T a Resource   {"resource": "<path in data/Resources>"} or null
// What an id or a path means is up to the reader (scene files: the integer "id" of an object, or the
// path "A/B/C" from the file's root objects).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/data/Resource.h"
#include "engine/data/Resources.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

class Component;
class ComponentTypeInfo;
class SceneObject;
class ValueReader;
class ValueWriter;

// How one C++ type reads from and writes to JSON. `void*` values point at an object of that type.
class ValueType {
public:
    virtual ~ValueType() = default;
    // For messages: "float", "Vector3", "E_DoorState", "list of AnimData".
    virtual std::string Name() const = 0;
    // Reads `in` into `*out`. On bad data calls reader.Fail() and returns false; `*out` may then be
    // partly changed.
    virtual bool Read(const nlohmann::json& in, void* out, ValueReader& reader) const = 0;
    virtual void Write(const void* in, nlohmann::json& out, ValueWriter& writer) const = 0;
    // A default-constructed value and its disposal, for checks that must not touch a live object.
    virtual void* NewValue() const = 0;
    virtual void DeleteValue(void* value) const = 0;

    // Reads `in` into a scratch value: the same checks as Read, nothing kept.
    bool Check(const nlohmann::json& in, ValueReader& reader) const;
};

// One data field of a component class or a record.
struct FieldInfo {
    std::string name;
    const ValueType* type = nullptr;
    // The field inside its owner. The owner is passed as a `Component*` (component fields) or as a
    // pointer to the record (record fields), converted to void*.
    std::function<void*(void* owner)> address;

    void* In(Component& component) const { return address(&component); }
    const void* In(const Component& component) const { return address(const_cast<Component*>(&component)); }
};

struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, int64_t>> values;  // in registration order
};

struct RecordInfo {
    std::string name;
    std::vector<FieldInfo> fields;
};

// Enum and record classes, registered once each (EnumType, RecordType). Looked up when a value is
// read or written, so registration order across files does not matter.
class ValueTypeRegistry {
public:
    // A second registration of a type replaces the first.
    static EnumInfo& RegisterEnum(std::type_index type, std::string name);
    static const EnumInfo* FindEnum(std::type_index type);
    static RecordInfo& RegisterRecord(std::type_index type, std::string name);
    static const RecordInfo* FindRecord(std::type_index type);
};

using ResourceLoadFunction = std::shared_ptr<Resource> (*)(std::string_view path);

// What a reference read from JSON asks for; handed to ValueReader::ResolveReference.
struct ReferenceQuery {
    const nlohmann::json* key = nullptr;  // the value of "ref"
    bool wantsComponent = false;          // false: a scene object
    bool wantsTransform = false;          // the object's Transform
    // The component class asked for ("component", else the field's class when registered); null
    // when neither names one.
    const ComponentTypeInfo* componentType = nullptr;
};

// The context of a read: resolves references and resources, and keeps the first failure with its
// place inside the value. The base class refuses references (there is no file to resolve them in)
// and loads resources through Resources::Load.
class ValueReader {
public:
    virtual ~ValueReader() = default;

    // Sets `target` (null is allowed when only checking). False after Fail() when nothing fits.
    virtual bool ResolveReference(const ReferenceQuery& query, Object*& target);
    // `key` is the value of "resource"; `type` the resource class the field holds.
    virtual bool ResolveResource(const nlohmann::json& key, std::type_index type, ResourceLoadFunction load,
                                 std::shared_ptr<Resource>& out);

    // Records the failure (the first one wins) at the current place; returns false.
    bool Fail(std::string message);
    bool Failed() const { return m_failed; }
    // "field 'm_frames[2].speed': expected a number, got a string"; the bare message when the
    // failure lies outside any field.
    std::string Error() const;
    // The two parts of Error(): the place ("m_frames[2].speed", empty outside any field) and the problem.
    const std::string& ErrorLocation() const { return m_errorLocation; }
    const std::string& ErrorMessage() const { return m_error; }

    // The place inside the value while it lives: a field name or "[index]".
    class Scope {
    public:
        Scope(ValueReader& reader, std::string_view field);
        Scope(ValueReader& reader, size_t index);
        ~Scope() { m_reader.m_location.resize(m_length); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ValueReader& m_reader;
        size_t m_length;
    };

private:
    std::string m_location;
    std::string m_errorLocation;
    std::string m_error;
    bool m_failed = false;
};

// The context of a write. The base class writes references as {"ref": "Full/Path"} (with
// "component") and resources as {"resource": path}: readable, for messages and content checks.
class ValueWriter {
public:
    virtual ~ValueWriter() = default;
    // `target` is a live scene object or component, never null.
    virtual void WriteReference(const Object& target, nlohmann::json& out);
    virtual void WriteResource(const std::shared_ptr<Resource>& resource, nlohmann::json& out);
};

template <class T>
const ValueType& ValueTypeOf();

namespace detail {

// Defined for bool, int, unsigned, float, double, std::string, the maths types and std::vector<bool>.
template <class T>
const ValueType& BuiltinValueType();

// Demangled class name without namespaces, for messages.
std::string TypeName(std::type_index type);

bool ReadReference(const nlohmann::json& in, bool wantsComponent, std::type_index required, ValueReader& reader,
                   Object*& target);
void WriteReference(const Object* target, nlohmann::json& out, ValueWriter& writer);
bool ReadResource(const nlohmann::json& in, std::type_index type, ResourceLoadFunction load, ValueReader& reader,
                  std::shared_ptr<Resource>& out);
void WriteResource(const std::shared_ptr<Resource>& resource, nlohmann::json& out, ValueWriter& writer);
bool ReadEnum(const nlohmann::json& in, std::type_index type, int64_t& out, ValueReader& reader);
void WriteEnum(std::type_index type, int64_t value, nlohmann::json& out);
bool ReadRecord(const nlohmann::json& in, void* out, std::type_index type, ValueReader& reader);
void WriteRecord(const void* in, nlohmann::json& out, std::type_index type, ValueWriter& writer);
std::string EnumName(std::type_index type);
std::string RecordName(std::type_index type);

// Access to a std::vector<T> without knowing T.
struct SequenceAccess {
    size_t (*size)(const void* sequence);
    void (*resize)(void* sequence, size_t size);
    void* (*at)(void* sequence, size_t index);
};
bool ReadSequence(const nlohmann::json& in, void* out, const ValueType& element, const SequenceAccess& access,
                  ValueReader& reader);
void WriteSequence(const void* in, nlohmann::json& out, const ValueType& element, const SequenceAccess& access,
                   ValueWriter& writer);

template <class T>
class TypedValueType : public ValueType {
public:
    void* NewValue() const override { return new T(); }
    void DeleteValue(void* value) const override { delete static_cast<T*>(value); }
};

template <class E>
class EnumValueType final : public TypedValueType<E> {
public:
    std::string Name() const override { return EnumName(typeid(E)); }
    bool Read(const nlohmann::json& in, void* out, ValueReader& reader) const override {
        int64_t value = 0;
        if (!ReadEnum(in, typeid(E), value, reader)) return false;
        *static_cast<E*>(out) = static_cast<E>(value);
        return true;
    }
    void Write(const void* in, nlohmann::json& out, ValueWriter&) const override {
        WriteEnum(typeid(E), static_cast<int64_t>(*static_cast<const E*>(in)), out);
    }
};

template <class R>
class RecordValueType final : public TypedValueType<R> {
public:
    std::string Name() const override { return RecordName(typeid(R)); }
    bool Read(const nlohmann::json& in, void* out, ValueReader& reader) const override {
        return ReadRecord(in, out, typeid(R), reader);
    }
    void Write(const void* in, nlohmann::json& out, ValueWriter& writer) const override {
        WriteRecord(in, out, typeid(R), writer);
    }
};

template <class T>
class VectorValueType final : public TypedValueType<std::vector<T>> {
public:
    std::string Name() const override { return "list of " + ValueTypeOf<T>().Name(); }
    bool Read(const nlohmann::json& in, void* out, ValueReader& reader) const override {
        return ReadSequence(in, out, ValueTypeOf<T>(), Access(), reader);
    }
    void Write(const void* in, nlohmann::json& out, ValueWriter& writer) const override {
        WriteSequence(in, out, ValueTypeOf<T>(), Access(), writer);
    }

private:
    static const SequenceAccess& Access() {
        static const SequenceAccess access{
            [](const void* s) { return static_cast<const std::vector<T>*>(s)->size(); },
            [](void* s, size_t n) { static_cast<std::vector<T>*>(s)->resize(n); },
            [](void* s, size_t i) -> void* { return &(*static_cast<std::vector<T>*>(s))[i]; },
        };
        return access;
    }
};

template <class T>
class RefValueType final : public TypedValueType<Ref<T>> {
public:
    std::string Name() const override { return "reference to " + TypeName(typeid(T)); }
    bool Read(const nlohmann::json& in, void* out, ValueReader& reader) const override {
        constexpr bool wantsComponent = !std::is_same_v<T, SceneObject>;
        Object* target = nullptr;
        if (!ReadReference(in, wantsComponent, typeid(T), reader, target)) return false;
        if (target == nullptr) {
            *static_cast<Ref<T>*>(out) = nullptr;
            return true;
        }
        T* typed = dynamic_cast<T*>(target);
        if (typed == nullptr) return reader.Fail("the referenced target is not a " + TypeName(typeid(T)));
        *static_cast<Ref<T>*>(out) = Ref<T>(typed);
        return true;
    }
    void Write(const void* in, nlohmann::json& out, ValueWriter& writer) const override {
        const T* target = static_cast<const Ref<T>*>(in)->Get();
        const Object* object = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            object = target;
        } else {
            object = dynamic_cast<const Object*>(target);
        }
        WriteReference(object, out, writer);
    }
};

template <class T>
class ResourceValueType final : public TypedValueType<std::shared_ptr<T>> {
public:
    std::string Name() const override { return "resource " + TypeName(typeid(T)); }
    bool Read(const nlohmann::json& in, void* out, ValueReader& reader) const override {
        std::shared_ptr<Resource> loaded;
        if (!ReadResource(in, typeid(T), &Load, reader, loaded)) return false;
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(loaded);
        if (loaded && !typed) return reader.Fail("resource '" + loaded->Path() + "' is not a " + TypeName(typeid(T)));
        *static_cast<std::shared_ptr<T>*>(out) = std::move(typed);
        return true;
    }
    void Write(const void* in, nlohmann::json& out, ValueWriter& writer) const override {
        WriteResource(*static_cast<const std::shared_ptr<T>*>(in), out, writer);
    }

private:
    static std::shared_ptr<Resource> Load(std::string_view path) { return Resources::Load<T>(path); }
};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {
    using Element = T;
};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
    using Element = T;
};

template <class T>
inline constexpr bool kIsBuiltin =
    std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, unsigned> || std::is_same_v<T, float> ||
    std::is_same_v<T, double> || std::is_same_v<T, std::string> || std::is_same_v<T, Vector2> ||
    std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4> || std::is_same_v<T, Quaternion> ||
    std::is_same_v<T, Color> || std::is_same_v<T, Rect> || std::is_same_v<T, Bounds> ||
    std::is_same_v<T, std::vector<bool>>;

}  // namespace detail

// The value type of a C++ type; a type with no JSON form fails to compile here.
template <class T>
const ValueType& ValueTypeOf() {
    static_assert(!std::is_const_v<T> && !std::is_reference_v<T>, "data fields must be plain, non-const members");
    if constexpr (detail::kIsBuiltin<T>) {
        return detail::BuiltinValueType<T>();
    } else if constexpr (std::is_enum_v<T>) {
        static const detail::EnumValueType<T> type;
        return type;
    } else if constexpr (detail::IsVector<T>::value) {
        static const detail::VectorValueType<typename detail::IsVector<T>::Element> type;
        return type;
    } else if constexpr (detail::IsRef<T>::value) {
        static const detail::RefValueType<typename detail::IsRef<T>::Target> type;
        return type;
    } else if constexpr (detail::IsSharedPtr<T>::value) {
        using Element = typename detail::IsSharedPtr<T>::Element;
        static_assert(std::is_base_of_v<Resource, Element>, "std::shared_ptr fields must hold a Resource class");
        static const detail::ResourceValueType<Element> type;
        return type;
    } else {
        static_assert(std::is_class_v<T> && std::is_default_constructible_v<T>,
                      "unsupported field type: use bool, int, unsigned, float, double, std::string, an enum, a "
                      "maths type, std::vector, a registered record, Ref<T> or std::shared_ptr<Resource class>");
        static const detail::RecordValueType<T> type;
        return type;
    }
}

}  // namespace engine

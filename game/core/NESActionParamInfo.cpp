/*
 * Stores one action argument as a type tag plus a matching field, and converts it to what a method
 * expects. SetValue picks the field from the type held in a std::any, GetValue wraps that field in
 * a std::any again, and ToParameter turns the result into the parameter's type or throws.
 * std::any_cast matches exact types and converts nothing, so each accepted type is tested by name
 * and each result has to be built with precisely the requested type.
 */
#include "game/core/NESActionParamInfo.h"

#include <string_view>

#include "game/foundation/Log.h"

namespace game {
namespace {

using E_Type = NESActionParamInfo::E_Type;

const EnumType<E_Type> s_type("NESActionParamInfo.E_Type", {{"Unsupported", E_Type::Unsupported},
                                                            {"None", E_Type::None},
                                                            {"Bool", E_Type::Bool},
                                                            {"Int", E_Type::Int},
                                                            {"Float", E_Type::Float},
                                                            {"String", E_Type::String},
                                                            {"KaldorObject", E_Type::KaldorObject}});

const auto s_record = RecordType<NESActionParamInfo>("NESActionParamInfo")
                          .Field("m_Type", &NESActionParamInfo::m_Type)
                          .Field("m_Value_Bool", &NESActionParamInfo::m_Value_Bool)
                          .Field("m_Value_Int", &NESActionParamInfo::m_Value_Int)
                          .Field("m_Value_Float", &NESActionParamInfo::m_Value_Float)
                          .Field("m_Value_String", &NESActionParamInfo::m_Value_String)
                          .Field("m_Value_KaldorObject", &NESActionParamInfo::m_Value_KaldorObject);

// Shared by GetValue and the conversion from E_Type, which both log it for a tag they cannot map.
constexpr std::string_view kUnknownType = "Unknown param type !!!";

// Compares exact types, so a pointer to a class derived from Component is not recognised here; the
// template Convert<T>() covers those. A pointer to const is a type of its own, hence the paired
// entries.
bool IsObjectReference(std::type_index type) {
    return type == typeid(Ref<Object>) || type == typeid(Ref<SceneObject>) ||
           type == typeid(Ref<Component>) || type == typeid(Ref<Transform>) || type == typeid(Object*) ||
           type == typeid(const Object*) || type == typeid(SceneObject*) ||
           type == typeid(const SceneObject*) || type == typeid(Component*) ||
           type == typeid(const Component*) || type == typeid(Transform*) || type == typeid(const Transform*);
}

// The engine object an accepted object value names; `ok` false when the value is no such type.
Object* ObjectOf(const std::any& value, bool& ok) {
    // Reported separately from the result because an accepted reference may itself be null, which
    // is a valid argument and not a wrong type.
    ok = true;
    if (const auto* r = std::any_cast<Ref<Object>>(&value)) return r->Get();
    if (const auto* r = std::any_cast<Ref<SceneObject>>(&value)) return r->Get();
    if (const auto* r = std::any_cast<Ref<Component>>(&value)) return r->Get();
    if (const auto* r = std::any_cast<Ref<Transform>>(&value)) return r->Get();
    if (const auto* p = std::any_cast<Object*>(&value)) return *p;
    if (const auto* p = std::any_cast<SceneObject*>(&value)) return *p;
    if (const auto* p = std::any_cast<Component*>(&value)) return *p;
    if (const auto* p = std::any_cast<Transform*>(&value)) return *p;
    ok = false;
    return nullptr;
}

// Words for the error message. double and string_view are named although no field stores them,
// since a method's parameter can have those types. Other types fall back to the implementation's
// own type name.
std::string TypeText(std::type_index type) {
    if (type == typeid(void)) return "no argument";
    if (type == typeid(bool)) return "bool";
    if (type == typeid(int)) return "int";
    if (type == typeid(float)) return "float";
    if (type == typeid(double)) return "double";
    if (type == typeid(std::string)) return "string";
    if (type == typeid(std::string_view)) return "string";
    if (IsObjectReference(type)) return "object";
    return type.name();
}

// Marked noreturn so that callers can end on it without a return value. A string given to an int
// parameter reads "the action's argument (string) does not fit the method's parameter (int)".
[[noreturn]] void DoesNotFit(const std::any& value, std::type_index parameter) {
    throw engine::MethodArgumentError("the action's argument (" +
                                      (value.has_value() ? TypeText(value.type()) : std::string("none")) +
                                      ") does not fit the method's parameter (" + TypeText(parameter) + ")");
}

std::any ObjectParameter(Object* object, std::type_index parameter) {
    // dynamic_cast of null gives null, so a null object passes through all the steps below and
    // comes out as a null of the requested type.
    Component* component = dynamic_cast<Component*>(object);
    SceneObject* sceneObject = dynamic_cast<SceneObject*>(object);
    // A component leads to its owner, and the owner to its transform, so one component can serve a
    // SceneObject, Transform or Component parameter.
    if (sceneObject == nullptr && component != nullptr) sceneObject = &component->Owner();
    Transform* transform = sceneObject != nullptr ? &sceneObject->GetTransform() : nullptr;
    if (parameter == typeid(Ref<Object>)) return Ref<Object>(object);
    if (parameter == typeid(Object*)) return object;
    // The cast matters: without it the std::any would hold Object*, and a later any_cast to const
    // Object* would fail.
    if (parameter == typeid(const Object*)) return static_cast<const Object*>(object);
    if (parameter == typeid(Ref<SceneObject>)) return Ref<SceneObject>(sceneObject);
    if (parameter == typeid(SceneObject*)) return sceneObject;
    if (parameter == typeid(const SceneObject*)) return static_cast<const SceneObject*>(sceneObject);
    if (parameter == typeid(Ref<Transform>)) return Ref<Transform>(transform);
    if (parameter == typeid(Transform*)) return transform;
    if (parameter == typeid(const Transform*)) return static_cast<const Transform*>(transform);
    // A bare scene object is no component; only a null reference passes as a null component.
    if (component == nullptr && object != nullptr) DoesNotFit(Ref<Object>(object), parameter);
    if (parameter == typeid(Ref<Component>)) return Ref<Component>(component);
    if (parameter == typeid(Component*)) return component;
    // The one type left is const Component*, provided the caller has checked the parameter with
    // IsObjectReference, as ToParameter does.
    return static_cast<const Component*>(component);
}

}  // namespace

NESActionParamInfo::NESActionParamInfo(std::type_index type) {
    m_Type = Convert(type);
}

NESActionParamInfo::E_Type NESActionParamInfo::Convert(std::type_index type) {
    if (type == typeid(void)) return E_Type::None;
    if (type == typeid(bool)) return E_Type::Bool;
    if (type == typeid(int)) return E_Type::Int;
    if (type == typeid(float)) return E_Type::Float;
    if (type == typeid(std::string)) return E_Type::String;
    if (IsObjectReference(type)) return E_Type::KaldorObject;
    // double ends up here because no field stores it, even though ToParameter can widen a number
    // to it.
    return E_Type::Unsupported;
}

std::type_index NESActionParamInfo::Convert(E_Type type) {
    switch (type) {
        case E_Type::None:
            return typeid(void);
        case E_Type::Bool:
            return typeid(bool);
        case E_Type::Int:
            return typeid(int);
        case E_Type::Float:
            return typeid(float);
        case E_Type::String:
            return typeid(std::string);
        case E_Type::KaldorObject:
            return typeid(Ref<Object>);
        case E_Type::Unsupported:
            break;
    }
    // Reached for Unsupported and also for a number outside the enum, since the switch has no
    // default.
    Log::Error(E_LogGroup::Quill, kUnknownType);
    return typeid(void);
}

bool NESActionParamInfo::IsAccaplableType(std::type_index type) {
    const E_Type converted = Convert(type);
    // None is left out because it stands for a method without a parameter, not for a type of
    // value.
    return converted != E_Type::None && converted != E_Type::Unsupported;
}

std::any NESActionParamInfo::GetValue() const {
    switch (m_Type) {
        case E_Type::None:
            return {};
        case E_Type::Bool:
            return m_Value_Bool;
        case E_Type::Int:
            return m_Value_Int;
        case E_Type::Float:
            return m_Value_Float;
        case E_Type::String:
            return m_Value_String;
        case E_Type::KaldorObject:
            // Comes back as Ref<Object> whichever reference or pointer type SetValue was given;
            // ToParameter restores the specific type.
            return m_Value_KaldorObject;
        case E_Type::Unsupported:
            break;
    }
    Log::Error(E_LogGroup::Quill, kUnknownType);
    return {};
}

void NESActionParamInfo::SetValue(const std::any& value) {
    // Done first so that a rejected value leaves type None with empty fields, and so that no field
    // of an earlier type keeps its old content.
    Clear();
    if (const auto* b = std::any_cast<bool>(&value)) {
        m_Value_Bool = *b;
        m_Type = E_Type::Bool;
    } else if (const auto* i = std::any_cast<int>(&value)) {
        m_Value_Int = *i;
        m_Type = E_Type::Int;
    } else if (const auto* f = std::any_cast<float>(&value)) {
        m_Value_Float = *f;
        m_Type = E_Type::Float;
    } else if (const auto* s = std::any_cast<std::string>(&value)) {
        m_Value_String = *s;
        m_Type = E_Type::String;
    } else if (const auto* c = std::any_cast<const char*>(&value)) {
        // A string literal put into a std::any is held as const char*, not std::string, so it
        // needs its own branch. A null pointer is stored as an empty string, since building a
        // std::string from null is undefined.
        m_Value_String = *c != nullptr ? *c : "";
        m_Type = E_Type::String;
    } else {
        bool isObject = false;
        // An empty value skips ObjectOf and leaves isObject false, so it gets the warning. A null
        // reference of an accepted type does set isObject and is stored as a KaldorObject holding
        // null.
        Object* object = value.has_value() ? ObjectOf(value, isObject) : nullptr;
        if (!isObject) {
            Log::Warning(E_LogGroup::Quill, "NESActionParamInfo - Unsupported parameter type !!!");
            return;
        }
        // Level data can refer to components only; a scene object is kept as its Transform.
        if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) object = &sceneObject->GetTransform();
        m_Value_KaldorObject = object;
        m_Type = E_Type::KaldorObject;
    }
}

void NESActionParamInfo::Clear() {
    m_Type = E_Type::None;
    m_Value_Bool = false;
    m_Value_Int = 0;
    m_Value_Float = 0.f;
    m_Value_String.clear();
    m_Value_KaldorObject = nullptr;
}

std::any NESActionParamInfo::ToParameter(const std::any& value, std::type_index parameter) {
    if (parameter == typeid(void)) {
        if (value.has_value()) DoesNotFit(value, parameter);
        return {};
    }
    // From here on a value is present. Each branch below handles one held type, and a parameter it
    // does not list drops out of the chain to the DoesNotFit at the end. A bool therefore never
    // becomes an int.
    if (!value.has_value()) DoesNotFit(value, parameter);
    if (const auto* b = std::any_cast<bool>(&value)) {
        if (parameter == typeid(bool)) return *b;
    } else if (const auto* i = std::any_cast<int>(&value)) {
        if (parameter == typeid(int)) return *i;
        // Widening to float is exact only up to 16777216 in size: 16777217 arrives as 16777216.
        // The double below holds each 32-bit int exactly.
        if (parameter == typeid(float)) return static_cast<float>(*i);
        if (parameter == typeid(double)) return static_cast<double>(*i);
    } else if (const auto* f = std::any_cast<float>(&value)) {
        if (parameter == typeid(float)) return *f;
        // Floats only widen; 2.5 for an int parameter throws instead of being cut to 2.
        if (parameter == typeid(double)) return static_cast<double>(*f);
    } else if (const auto* s = std::any_cast<std::string>(&value)) {
        if (parameter == typeid(std::string)) return *s;
        // The view points at the string inside the caller's std::any, with no copy made, which is
        // why that object has to stay alive through the call.
        if (parameter == typeid(std::string_view)) return std::string_view(*s);
    } else {
        bool isObject = false;
        Object* object = ObjectOf(value, isObject);
        // Both sides must be object types: an object for an int parameter, or a const char* that
        // did not pass through SetValue, falls through to the throw.
        if (isObject && IsObjectReference(parameter)) return ObjectParameter(object, parameter);
    }
    DoesNotFit(value, parameter);
}

}  // namespace game

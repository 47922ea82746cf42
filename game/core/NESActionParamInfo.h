#pragma once
// The one typed argument of a level-script action: its type and one value field per type.
//
// Level data: {"m_Type": "Int", "m_Value_Int": 3}; an object argument names a component, or a scene
// object through its Transform: {"m_Type": "KaldorObject", "m_Value_KaldorObject": {"ref": "Boss",
// "component": "Transform"}}.
//
// At the call the value is converted to the parameter type the action's method was registered
// with (ToParameter): bool to bool; int to int, float or double; float to float or double; string
// to std::string or std::string_view; an object to SceneObject*, Transform*, Component*, Object*
// or a Ref<> of one of them (a component stands for its scene object where a scene object is
// asked for). Anything else does not fit.

#include <any>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeindex>

#include "game/foundation/Engine.h"

namespace game {

namespace nes_detail {
template <class T>
struct RefTarget {
    using type = void;
};
template <class T>
struct RefTarget<Ref<T>> {
    using type = T;
};
}  // namespace nes_detail

struct NESActionParamInfo {
    enum class E_Type : int32_t {
        Unsupported = -1,
        None = 0,
        Bool = 1,
        Int = 2,
        Float = 3,
        String = 4,
        KaldorObject = 5,  // any engine object: a scene object or a component
    };

    NESActionParamInfo() = default;
    // Cleared, with the type Convert(type) gives.
    explicit NESActionParamInfo(std::type_index type);

    // None for void (no parameter); Bool, Int, Float, String for bool, int, float, std::string;
    // KaldorObject for the engine's object references (Ref<> of, or pointer to, Object,
    // SceneObject, Component or Transform); Unsupported otherwise.
    static E_Type Convert(std::type_index type);
    // As above, also recognising every component class (and reference to one) as KaldorObject.
    template <class T>
    static E_Type Convert();
    // The value type of a parameter type: void for None; bool, int, float, std::string;
    // Ref<Object> for KaldorObject. Another value logs "Unknown param type !!!" and gives void.
    static std::type_index Convert(E_Type type);
    // True for the five supported types.
    static bool IsAccaplableType(std::type_index type);

    // The value of the field m_Type selects (bool, int, float, std::string or Ref<Object>); empty
    // for None. Another m_Type logs "Unknown param type !!!" and gives empty.
    std::any GetValue() const;
    // Clears every field, then stores the value in the field of its type and sets m_Type. Accepted:
    // bool, int, float, std::string, const char*, and Ref<> of or pointer to Object, SceneObject,
    // Component or Transform (a scene object is kept as its Transform so that the value reads back
    // from level data). Empty or any other type logs the warning "NESActionParamInfo - Unsupported
    // parameter type !!!" and leaves the type None.
    void SetValue(const std::any& value);
    // Every field cleared; type None.
    void Clear();

    // `value` (a GetValue() result) as the argument of a method whose parameter type is
    // `parameter` (typeid(void): no parameter). Throws MethodArgumentError when it does not fit,
    // including a value for a method without parameter and no value for one with a parameter.
    // A std::string_view result refers into `value`, which must outlive the call.
    static std::any ToParameter(const std::any& value, std::type_index parameter);

    // Level data.
    E_Type m_Type = E_Type::None;
    bool m_Value_Bool = false;
    int m_Value_Int = 0;
    float m_Value_Float = 0.f;
    std::string m_Value_String;
    Ref<Object> m_Value_KaldorObject;
};

template <class T>
NESActionParamInfo::E_Type NESActionParamInfo::Convert() {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_pointer_v<U>) {
        if constexpr (std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<U>>>)
            return E_Type::KaldorObject;
    } else if constexpr (std::is_base_of_v<Object, typename nes_detail::RefTarget<U>::type>) {
        return E_Type::KaldorObject;
    }
    return Convert(typeid(U));
}

}  // namespace game

#pragma once
// Registers an enum for data fields, once, in the .cpp that owns it:
//
//   static const engine::EnumType<E_DoorState> s_doorState("E_DoorState",
//       {{"Closed", E_DoorState::Closed}, {"Open", E_DoorState::Open}});
//
// A field of the enum reads the value's name or its number (which must be one of the registered
// values) and is written as the name.

#include <cassert>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/data/ValueType.h"

namespace engine {

template <class E>
class EnumType {
public:
    EnumType(std::string name, std::initializer_list<std::pair<std::string_view, E>> values) {
        static_assert(std::is_enum_v<E>, "EnumType<E>: E must be an enum");
        EnumInfo& info = ValueTypeRegistry::RegisterEnum(typeid(E), std::move(name));
        for (const auto& [valueName, value] : values) {
            for ([[maybe_unused]] const auto& [otherName, otherValue] : info.values)
                assert(otherName != valueName && "EnumType: a name is registered twice");
            info.values.emplace_back(std::string(valueName), static_cast<int64_t>(value));
        }
    }
};

}  // namespace engine

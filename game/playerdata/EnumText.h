#pragma once
// Names of enum values for messages, from the enum's registration for data (EnumType).

#include <cstdint>
#include <string>
#include <type_traits>

#include "game/foundation/Engine.h"

namespace game {

class EnumText {
public:
    // The member's name, or the number when the enum is not registered or the value names no
    // member.
    template <class E>
    static std::string Name(E value) {
        static_assert(std::is_enum_v<E>);
        const auto number = static_cast<int64_t>(value);
        if (const EnumInfo* info = ValueTypeRegistry::FindEnum(typeid(E)))
            for (const auto& [name, member] : info->values)
                if (member == number) return name;
        return std::to_string(number);
    }
};

}  // namespace game

#pragma once
// Names of components for messages.

#include <string>

#include "game/foundation/Engine.h"

namespace game {

class ComponentExtension {
public:
    // "Root/Object, TypeName"; ", Invalid Component" for null.
    static std::string GetFullName(const Component* inComponent);
};

}  // namespace game

/*
 * Keeps the table that maps the type held in a std::any to the functions that read and throw its
 * pointer; the conversion templates look classes up here.
 */
#include "engine/core/MethodArgument.h"

#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine::detail {
namespace {

std::unordered_map<std::type_index, ArgumentClass>& Classes() {
    // Built on first use, so static initialisers that register classes find it ready whatever
    // order they run in.
    static std::unordered_map<std::type_index, ArgumentClass> classes;
    return classes;
}

// Callers also pass the common bases and plain objects themselves.
const bool s_engineClasses = [] {
    RegisterArgumentClass<Component>();
    RegisterArgumentClass<SceneObject>();
    return true;
}();

}  // namespace

void AddArgumentClass(std::type_index held, ArgumentClass entry) {
    Classes().insert_or_assign(held, entry);
}

const ArgumentClass* FindArgumentClass(std::type_index held) {
    const auto& classes = Classes();
    auto it = classes.find(held);
    return it == classes.end() ? nullptr : &it->second;
}

}  // namespace engine::detail

/*
 * Joins the owner's full name and the component's type name for messages, with a fixed text for
 * null.
 */
#include "game/foundation/ComponentExtension.h"

#include "game/foundation/SceneObjectUtils.h"

namespace game {

std::string ComponentExtension::GetFullName(const Component* inComponent) {
    if (inComponent == nullptr) return ", Invalid Component";
    return SceneObjectUtils::GetFullName(&inComponent->Owner()) + ", " + inComponent->TypeName();
}

}  // namespace game

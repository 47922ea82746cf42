/*
 * Lists registered component classes below a given base by filtering the component registry.
 */
#include "game/foundation/MiscUtils.h"

#include "engine/core/ComponentType.h"

namespace game {

std::vector<const ComponentTypeInfo*> MiscUtils::GetSubClasses(const ComponentTypeInfo* Base, bool IncludeBase,
                                                               bool IncludeAbstract) {
    std::vector<const ComponentTypeInfo*> result;
    if (Base == nullptr) return result;
    if (IncludeBase && (IncludeAbstract || Base->CanCreate())) result.push_back(Base);
    for (const ComponentTypeInfo* type : ComponentRegistry::All()) {
        // Base was settled above; skipping it here keeps it from appearing twice, or against
        // IncludeBase.
        if (type == Base || !type->DerivesFrom(*Base)) continue;
        if (!IncludeAbstract && !type->CanCreate()) continue;
        result.push_back(type);
    }
    return result;
}

}  // namespace game

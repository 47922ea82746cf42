#pragma once
// A level object the AI may attack or be drawn to (barricades, baits, grenades, vomit). The
// current game zone lists them; every implementer is also an engine component, so the zone holds
// it by weak reference.

#include "game/ai/E_ImportantObjectType.h"
#include "game/foundation/Engine.h"

namespace game {

class IImportantObject {
public:
    virtual ~IImportantObject() = default;
    // The object's scene object; null once it is gone.
    virtual SceneObject* GetSceneObject() = 0;
    virtual E_ImportantObjectType GetImportantObjectType() const = 0;
};

}  // namespace game

#pragma once
// The child list of a game zone: IGameZoneChild components (each also an engine component), kept
// without duplicates in registration order and held by weak reference, so a destroyed child drops
// out by itself.

#include <vector>

#include "game/core/IGameZoneChild.h"
#include "game/foundation/Engine.h"

namespace game {

class GameZoneCommon : public Component {
public:
    // `child` must be a component.
    virtual void RegisterControllableObject(IGameZoneChild& child);
    virtual void UnRegisterControllableObject(IGameZoneChild& child);
    // Flag-driven objects only announce themselves; nothing is kept.
    void RegisterControllableObject(IGameZoneControledObject& /*object*/) {}
    void UnRegisterControllableObject(IGameZoneControledObject& /*object*/) {}

    // The living children in registration order.
    std::vector<IGameZoneChild*> ControlledChilds() const;

protected:
    std::vector<Ref<Component>> m_ControlledChilds;
};

}  // namespace game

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

    // Shot-driven props (explodables, damage targets, switches, looks, hurting volumes): kept, so
    // that enabling the zone enables them and resetting it (a checkpoint restart) resets them.
    // `prop` must be a component; listed once.
    void RegisterControlledProp(IGameZoneControledObject& prop);
    void UnRegisterControlledProp(IGameZoneControledObject& prop);
    std::vector<IGameZoneControledObject*> ControlledProps() const;
    void EnableProps();
    void ResetProps();

protected:
    std::vector<Ref<Component>> m_ControlledChilds;
    std::vector<Ref<Component>> m_ControlledProps;
};

}  // namespace game

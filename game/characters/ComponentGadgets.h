#pragma once
// The player's consumable gadgets: filled from the equip list at each spawn, power-ups added and
// removed with a HUD message, and the throw of a gadget carried out at the moment the item
// animation marks (the waiting use-item action's Throw flag). Every held gadget recharges each
// frame.
//
// Level data: {"type": "ComponentGadgets", "fields": {"HandR": {"ref": ..., "component":
// "Transform"}}} beside the AgentHuman.

#include <memory>
#include <utility>
#include <vector>

#include "game/characters/AgentAction.h"
#include "game/characters/AgentActionUseItem.h"
#include "game/foundation/Engine.h"
#include "game/playerdata/E_ItemBehaviour.h"
#include "game/playerdata/E_ItemID.h"

namespace game {

class AgentHuman;
class Item;
class SpawnPoint;

class ComponentGadgets : public Component {
public:
    using GadgetList = std::vector<std::pair<E_ItemID, std::unique_ptr<Item>>>;

    ComponentGadgets();
    ~ComponentGadgets() override;

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    // "Activate": the gadgets of the equip list (not emptied first).
    void Activate(SpawnPoint* spawn);
    // "Deactivate": every gadget destroyed and dropped, the waiting action forgotten.
    void Deactivate();
    void AddGadget(E_ItemID newItem, int count);
    void RemoveGadget(E_ItemID oldItem);
    Item* GetGadget(E_ItemID id) const;
    Item* GetGadgetAvailableWithBehaviour(E_ItemBehaviour behaviour) const;
    bool IsGadgetAvailableForUse(E_ItemID id) const;
    bool IsGadgetAvailableWithBehaviour(E_ItemBehaviour behaviour) const;
    void HandleAction(AgentAction* action);
    const GadgetList& Gadgets() const { return m_Gadgets; }
    AgentActionUseItem* WaitingUseItem() const { return m_AgentActionUseItem.Get(); }

    Ref<Transform> HandR;

private:
    // A new gadget of the kind (at most the settings' mission maximum); false when held already.
    bool Hold(E_ItemID id, int count);
    std::vector<E_ItemID> HeldIds() const;

    Ref<AgentHuman> m_Owner;
    GadgetList m_Gadgets;
    AgentActionRef<AgentActionUseItem> m_AgentActionUseItem;
    EventToken m_Handler{};
};

}  // namespace game

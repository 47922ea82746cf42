#pragma once
// A consumable gadget an agent holds: how many are left and the settings record of its kind. Use
// spends one (unless the kind is used without end) and starts its recharge; a Heal item heals the
// owner, a Throw or Place item puts its gadget object into the level at the given point, facing
// the given direction. The other behaviours (slow motion, revival, power-ups) act through the
// owner's modifiers and are added with the consumable items.

#include <memory>

#include "game/foundation/Engine.h"
#include "game/playerdata/E_ItemID.h"

namespace game {

class AgentHuman;
class ItemSettings;

class Item {
public:
    Item(AgentHuman* owner, E_ItemID id, int count);

    // Held and not recharging.
    bool IsAvailableForUse() const;
    void Use(const Vector3& position, const Vector3& direction);
    // A revive gadget's use: the owner's revival healing by the settings' HealHP; one fewer left.
    void ReviveAndKill();
    // The recharge step, every frame.
    void Update();
    // A copy of the item's gadget held in `hand` until it is thrown: shown with its children, at the
    // hand's position with no rotation in world space. Nothing without a gadget template or a hand.
    void AddToHand(Transform* hand);
    // The copy in the hand, or null.
    SceneObject* SpawnedSceneObject() const { return m_SpawnedSceneObject.Get(); }
    // The item leaves its owner: nothing of it acts any more.
    void Destroy();

    E_ItemID ID() const { return m_ID; }
    int Count() const { return m_Count; }
    // The record of the kind; null when the settings hold none (the item is then never usable).
    const ItemSettings* Settings() const;

private:
    Ref<AgentHuman> m_Owner;
    E_ItemID m_ID;
    int m_Count;
    Ref<ItemSettings> m_Settings;
    Ref<SceneObject> m_SpawnedSceneObject;
    float m_RechargeUntil = 0.f;  // level time
    bool m_Destroyed = false;
};

}  // namespace game

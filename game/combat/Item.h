#pragma once
// A consumable gadget an agent holds during a mission: how many uses are left, the settings record
// of its kind and its recharge. Use acts by the kind's behaviour: a thrown gadget leaves the hand's
// copy along the aim raised a little, a placed one stands on flat ground below the point ahead, a
// heal heals the owner, slow motion slows time. A booster (money, experience, speed, damage) acts
// by being carried: while the item exists its callback sits in the owner's modifier list.
//
// Every use that acts is counted once in the mission result and once in the player's record
// (which also lowers the owned count), restarts the recharge and spends one of the mission's
// count. The recharge climbs at RechargeModificator per second of game time up to the settings'
// Timer; the item is usable again when it is full.

#include <stdexcept>

#include "game/foundation/Engine.h"
#include "game/playerdata/E_ItemID.h"

namespace game {

class AgentHuman;
class ItemSettings;

class Item {
public:
    // The argument of the "Init" message a thrown or placed gadget receives before it first runs.
    struct InitData {
        Ref<AgentHuman> Owner;
        Vector3 Pos;  // where the gadget starts or stands, world
        Vector3 Dir;  // its initial direction, unit
    };

    // The error Use raises for a behaviour it does not carry out (the revive kit, the boosters
    // used actively, big heads, none).
    class UnknownBehaviour : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // A throw leaves along the aim raised by this much.
    static constexpr float kThrowRaise = 15.f;  // degrees
    // Placement looks this far straight down from the point ahead of the agent.
    static constexpr float kPlaceRayLength = 2.f;  // metres
    // Ground counts as flat when its normal's dot product with up exceeds this (about 53 degrees).
    static constexpr float kPlaceMinUpDot = 0.6f;
    // Slow motion of the slow-motion item.
    static constexpr float kSloMotionScale = 0.14f;
    static constexpr float kSloMotionBlendIn = 0.2f;   // seconds
    static constexpr float kSloMotionHold = 10.f;      // seconds
    static constexpr float kSloMotionBlendOut = 0.5f;  // seconds

    Item(AgentHuman* owner, E_ItemID id, int count);

    // Thrown, placed and revive items need a use left, a heal also an owner who is hurt; then every
    // kind needs a full recharge. Other kinds (slow motion among them) are not checked for their
    // count here: their use then only restarts the recharge.
    bool IsAvailableForUse() const;
    // Nothing for a Passive item; else the recharge restarts and the behaviour acts. Throws
    // UnknownBehaviour for a behaviour without an active use.
    void Use(const Vector3& position, const Vector3& direction);
    // A revive gadget's use: counted at once, then the owner's revival healing by HealHP.
    void ReviveAndKill();
    // The recharge step, after every frame.
    void Update();
    // A copy of the item's gadget held in `hand` until it is thrown (a placement drops it and
    // places a new one): shown with its children, at
    // the hand's position with no rotation in world space. A copy held already is destroyed first.
    // Nothing without a gadget template or a hand.
    void AddToHand(Transform* hand);
    // Detaches the held copy from the hand (it stays in the level and stays this item's copy).
    void RemoveFromHand();
    // The copy in the hand, or null.
    SceneObject* SpawnedSceneObject() const { return m_SpawnedSceneObject.Get(); }
    // The item leaves its owner: its modifier callback is removed, a copy still held is destroyed,
    // and nothing of it acts any more.
    void Destroy();

    // The behaviours, reached through Use.
    void Heal();
    void SloMotion();
    void ThrowObject(const Vector3& position, const Vector3& direction);
    void PlaceObject(const Vector3& position, const Vector3& direction);

    // The owner-modifier callbacks of the boosters.
    int ModifierMoney(int money) const;
    int ModifierExperience(int experience) const;
    float ModifierSpeed(float speed) const;
    float ModifierDamage(float damage) const;

    // The direction a throw along `dir` leaves in: raised by kThrowRaise, without roll.
    static Vector3 ThrowDirection(const Vector3& dir);

    E_ItemID ID() const { return m_ID; }
    int Count() const { return m_Count; }
    float Timer() const { return m_Timer; }
    bool Active() const { return m_Active; }
    // While set the recharge stands still.
    void SetActive(bool active) { m_Active = active; }
    const InitData& DataForSpawnedObject() const { return m_DataForSpawnedObject; }
    // The record of the kind; null when the settings hold none (the item is then never usable).
    const ItemSettings* Settings() const;

private:
    // A use that acted: counted in the mission result and the player's record, recharge restarted,
    // one fewer left.
    void CountUse();
    void AddModifier();
    void RemoveModifier();

    InitData m_DataForSpawnedObject;
    Ref<AgentHuman> m_Owner;
    E_ItemID m_ID;
    int m_Count;
    Ref<ItemSettings> m_Settings;
    Ref<SceneObject> m_SpawnedSceneObject;
    float m_Timer = 0.f;  // seconds of recharge, 0 .. Settings()->Timer
    bool m_Active = false;
    int m_ModifierToken = 0;  // the owner's modifier list entry, 0 for none
    bool m_Destroyed = false;
};

}  // namespace game

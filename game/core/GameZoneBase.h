#pragma once
// A game zone as the mission sees it: its children, the player's spawn point while it is current,
// the enemies registered in it (living or dead) and the important objects the AI deals with, and
// the switches the mission calls. Enable and Disable do nothing here; GameZone gives them their
// meaning. A living enemy is one whose IsAlive() is true.

#include <vector>

#include "game/ai/E_EventTypes.h"
#include "game/ai/IImportantObject.h"
#include "game/ai/SpawnPointPlayer.h"
#include "game/core/GameZoneCommon.h"
#include "game/foundation/E_Direction.h"

namespace game {

class Agent;
class AgentHuman;

// The zone's important objects still alive, in registration order (duplicates kept), read in
// place: nothing is copied, so a sensor's look at them each frame allocates nothing. Valid while
// the zone's list is not changed; walk it again after registering or unregistering.
class ImportantObjectsView {
public:
    class Iterator {
    public:
        Iterator(const Ref<Component>* at, const Ref<Component>* end) : m_at(at), m_end(end) { Settle(); }
        IImportantObject* operator*() const { return dynamic_cast<IImportantObject*>(m_at->Get()); }
        Iterator& operator++() {
            ++m_at;
            Settle();
            return *this;
        }
        bool operator==(const Iterator& other) const { return m_at == other.m_at; }

    private:
        // Skips the entries whose object is gone.
        void Settle() {
            while (m_at != m_end && dynamic_cast<IImportantObject*>(m_at->Get()) == nullptr) ++m_at;
        }
        const Ref<Component>* m_at;
        const Ref<Component>* m_end;
    };

    explicit ImportantObjectsView(const std::vector<Ref<Component>>& list) : m_list(list) {}
    Iterator begin() const { return {m_list.data(), m_list.data() + m_list.size()}; }
    Iterator end() const { return {m_list.data() + m_list.size(), m_list.data() + m_list.size()}; }
    bool empty() const { return begin() == end(); }

private:
    const std::vector<Ref<Component>>& m_list;
};

class GameZoneBase : public GameZoneCommon {
public:
    // Every IGameZoneChild_AutoRegister component on the zone's object and below it, in component
    // order; components inactive in the hierarchy only with `inIncludeInactive`.
    void CollectChilds(bool inIncludeInactive);
    // Enable() of every child whose IsActivatedWithGameZone() is true.
    void EnableChilds();
    void DisableChilds();
    void ResetChilds();

    // Appends the enemy unless it is listed already.
    void AddEnemy(Agent& enemy);
    // The list itself, in the order enemies were added; an entry reads null once its agent is gone.
    std::vector<Ref<Agent>>& Enemies() { return m_Enemies; }
    // The registered objects still alive, in registration order (duplicates kept).
    ImportantObjectsView ImportantObjects() const { return ImportantObjectsView(m_ImportantObjects); }
    // `object` must be a component. Appends it, a second time too.
    void RegisterImportantObject(IImportantObject& object);
    // Removes its first entry; nothing when it is not listed.
    void UnregisterImportantObject(IImportantObject& object);

    // Metres from `center` to the nearest living enemy other than `ignoreAgent`; the largest
    // finite float when there is none.
    float GetDistanceToNearestEnemy(const Vector3& center, const Agent* ignoreAgent) const;
    // Some living enemy is closer than `maxLen` metres.
    bool IsEnemyInRange(const Vector3& center, float maxLen) const;
    // The living enemy other than `ignoreAgent` nearest to the segment start-end, counting only
    // distances below `radius`; on a tie the first listed. Null when none counts.
    Agent* GetNearestAliveEnemy(const Vector3& start, const Vector3& end, float radius,
                                const AgentHuman* ignoreAgent) const;
    // Searches from 1 to 3 times the agent's forward vector (Forward), its negation (Backward), the
    // negated right vector (Left) or the right vector (Right) away from it; other directions give
    // null.
    Agent* GetNearestAliveEnemy(const AgentHuman& agent, E_Direction direction, float maxRadius) const;
    // Every living listed AgentHuman takes twice its health as damage from `attacker` (no weapon,
    // body hit).
    void KillAllEnemies(AgentHuman* attacker);
    // Each listed AgentHuman other than `owner` closer than `radius` metres to it remembers the
    // event about `attacker` (about `owner` without one) for `lifetime` seconds after a delay drawn
    // from 0.3..0.6 s. Another kind of agent in range hears the shot instead when the player fired
    // (EnemyFire). `toFriends` has no effect.
    void SendFactToEnemies(AgentHuman* owner, AgentHuman* attacker, E_EventTypes eventType, float radius,
                           float lifetime, bool toFriends);
    // Gives every listed enemy, last first, back to the mission's agent pool and empties the list.
    virtual void CleanAllEnemies();
    virtual void Disable() {}
    virtual void Enable() {}
    // PlayerSpawn becomes the first enabled SpawnPointPlayer among the active components on the
    // zone's object and below it; none found leaves it unset.
    virtual void Initialize();
    // Stops the zone's routines and gives back its enemies.
    virtual void Reset();

    Ref<SpawnPointPlayer> PlayerSpawn;

protected:
    Ref<SceneObject> m_GameObject;  // the zone's own object, taken at creation
    std::vector<Ref<Agent>> m_Enemies;
    std::vector<Ref<Component>> m_ImportantObjects;
};

}  // namespace game

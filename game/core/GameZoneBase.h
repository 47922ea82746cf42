#pragma once
// A game zone as the mission sees it: its children, the player's spawn point while it is current,
// and the switches the mission calls. Enable and Disable do nothing here; GameZone gives them
// their meaning.

#include "game/ai/SpawnPointPlayer.h"
#include "game/core/GameZoneCommon.h"

namespace game {

class GameZoneBase : public GameZoneCommon {
public:
    // Every IGameZoneChild_AutoRegister component on the zone's object and below it, in component
    // order; components inactive in the hierarchy only with `inIncludeInactive`.
    void CollectChilds(bool inIncludeInactive);
    // Enable() of every child whose IsActivatedWithGameZone() is true.
    void EnableChilds();
    void DisableChilds();
    void ResetChilds();

    // Enemy agents come with the characters; so far the zone has none to give back.
    virtual void CleanAllEnemies() {}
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
};

}  // namespace game

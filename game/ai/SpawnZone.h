#pragma once
// The spawn zone of a game zone: an area of enemy spawn markers below it that level scripting
// switches on ("Enable") and off ("Disable"). When it starts it switches its own object off with
// its descendants. Enabling switches the zone's object on with its descendants and enables the
// pickup auto-collection areas below it; disabling switches them off again. It is a child of the
// game zone above it that the zone's enabling does not enable; the zone's disabling and resetting
// disable and reset it.
//
// Level data: {"type": "SpawnZone"} on an object below a GameZone, with SpawnPointEnemy markers
// (and optionally PickupAutoCollectZone areas) below it.

#include "game/ai/SpawnZoneBase.h"
#include "game/core/IGameZoneChild.h"

namespace game {

class SpawnZone : public SpawnZoneBase, public IGameZoneChild_AutoRegister {
public:
    void Start() override;

    void Disable() override;
    void Enable() override;
    bool IsActivatedWithGameZone() const override { return false; }
    void Reset() override;

private:
    void SwitchPickupZones(bool enable);
};

}  // namespace game

/*
 * Passes each switch of the zone on in a fixed order: to the base class, to the pickup areas below
 * the object, then to the spawn manager if there is one. The manager thus hears of a change when
 * the object tree and the areas already have their new state. Reset goes to the base alone and
 * reports nothing to the manager.
 */
#include "game/ai/SpawnZone.h"

#include "game/ai/SpawnManager.h"

#include "game/core/NESActionAttribute.h"
#include "game/core/PickupAutoCollectZone.h"

namespace game {
namespace {

const auto s_type = ComponentType<SpawnZone>("SpawnZone")
                        .Method("Enable", &SpawnZone::Enable)
                        .Method("Disable", &SpawnZone::Disable);

const auto& s_enable = NESActionAttribute::Declare<SpawnZone>("Enable");
const auto& s_disable = NESActionAttribute::Declare<SpawnZone>("Disable");

}  // namespace

void SpawnZone::Start() {
    // Recorded while its points are still active, so that they are found; without a manager yet,
    // the manager records it when it is made.
    if (SpawnManager* manager = SpawnManager::Instance())
        manager->RegisterSpawnZone(*this);
    else
        SpawnManager::QueueSpawnZone(*this);
    Owner().SetActiveRecursively(false);
}

void SpawnZone::Enable() {
    SpawnZoneBase::Enable();
    SwitchPickupZones(true);
    if (SpawnManager* manager = SpawnManager::Instance()) manager->OnSpawnZoneStateChange(*this);
}

void SpawnZone::Disable() {
    SpawnZoneBase::Disable();
    SwitchPickupZones(false);
    if (SpawnManager* manager = SpawnManager::Instance()) manager->OnSpawnZoneStateChange(*this);
}

void SpawnZone::Reset() {
    SpawnZoneBase::Reset();
}

void SpawnZone::SwitchPickupZones(bool enable) {
    // The true argument takes in inactive areas: on Disable the base has already switched the
    // whole tree off.
    for (PickupAutoCollectZone* zone : Owner().GetComponentsInChildren<PickupAutoCollectZone>(true)) {
        if (enable)
            zone->Enable();
        else
            zone->Disable();
    }
}

}  // namespace game

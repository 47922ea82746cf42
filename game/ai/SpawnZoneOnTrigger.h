#pragma once
// A spawn zone that starts when the player's character controller enters its trigger volume,
// once per reset.
//
// Level data: {"type": "SpawnZoneOnTrigger", "fields": {"SpawnPoints": [...], ...}} beside a
// trigger collider.

#include "game/ai/SpawnZoneBase.h"

namespace game {

class SpawnZoneOnTrigger : public SpawnZoneBase {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game

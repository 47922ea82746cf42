#pragma once
// One contact of a combat cast: the physics scene's contact, refined by the dummy collider of the
// bone that was really struck when the collider struck carries a DummyColliderCollection.

#include "engine/physics/Physics.h"
#include "game/foundation/Engine.h"

namespace game {

class DummyCollider;
class DummyColliderCollection;
class HitZone;

struct HitInfo {
    // Point, normal and distance are the dummy collider's after refinement.
    engine::RaycastHit data;
    Ref<DummyCollider> dummyCollider;                      // none for plain contacts
    Ref<DummyColliderCollection> dummyColliderCollection;  // none when the collider struck has none
    Ref<HitZone> hitZone;                                  // none when there is none
};

}  // namespace game

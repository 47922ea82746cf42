#pragma once
// A box of the level inside which dropped pickups go to the player at once instead of lying on the
// ground. Its object sits on the ignore-raycast layer and is switched off when created; Enable
// switches it on with its descendants and registers it with the level's pickup manager, Disable
// switches it off and unregisters it. It is a child of the game zone above it, which
// enables it with the zone unless m_ActivateWithGZ is false and disables it with the zone; the
// level script ("Enable", "Disable"), the spawn zone above it and the level's initializer switch it
// too.
//
// Level data: {"type": "PickupAutoCollectZone", "fields": {"m_ActivateWithGZ": true}} beside a
// BoxCollider (made a trigger when created).

#include "game/core/IGameZoneChild.h"
#include "game/foundation/Engine.h"

namespace game {

class PickupAutoCollectZone : public Component, public IGameZoneChild_AutoRegister {
public:
    // The colour the box is drawn in by editing tools.
    static const Color Col;

    // Takes its box (an error is logged without one), then switches its object off.
    void Awake() override;

    // ----- Zone child and actions of the level script -----
    void Disable() override;
    void Enable() override;
    bool IsActivatedWithGameZone() const override { return m_ActivateWithGZ; }
    void Reset() override {}

    // Whether the world point lies inside the box; false without a box.
    bool IsInside(const Vector3& Point) const;

    bool m_ActivateWithGZ = true;

private:
    Ref<BoxCollider> m_Box;
    Ref<SceneObject> m_Object;
    Ref<Transform> m_XForm;
};

}  // namespace game

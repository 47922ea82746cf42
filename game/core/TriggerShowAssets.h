#pragma once
// A volume that, when the player agent's character controller enters it, keeps only its listed
// objects of the mission's managed objects active: each managed object is switched on with its
// descendants when it is in SceneObjectsList and off otherwise. Leaving changes nothing.
//
// Level data: {"type": "TriggerShowAssets", "fields": {"SceneObjectsList": [{"ref": ...}]}} beside a
// trigger collider; the mission's "m_ManagedObjects" lists the objects it switches.

#include <vector>

#include "game/foundation/Engine.h"

namespace game {

class TriggerShowAssets : public Component {
public:
    std::vector<Ref<SceneObject>> SceneObjectsList;

    void OnTriggerEnter(Collider& other) override;
    bool IsInList(const SceneObject& object) const;
};

}  // namespace game

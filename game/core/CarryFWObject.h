#pragma once
// One source-and-target pair of a carry-resources mission. Two trigger volumes below the object
// (CarryFWObjectTrigger): walking into the source picks a box up, walking into the target puts it
// down. The carry objective activates one pair at a time with its own pick-up and put-down
// callbacks; the pair shows the right boxes and the target mark, plays its sounds and calls back.
//
// Shown per state (a pair not activated shows nothing):
//   INIT           the box at the source
//   PICKED         the target mark
//   FINISHED       the delivered box at the target
//   FINISHED_INIT  the delivered box and a new box at the source
//
// Level data: {"type": "CarryFWObject", "fields": {"Instances": 2, "PickUpSound": {"resource": ...},
// "PutDownSound": {"resource": ...}}} with children "Source" (a trigger volume with a direct child
// "Box") and a target volume (direct children "Box" and "Target"), each holding a
// {"type": "CarryFWObjectTrigger"}.

#include <functional>
#include <memory>

#include "game/foundation/Engine.h"

namespace game {

// A trigger volume of a carried object: the player walking in runs the callback.
class CarryFWObjectTrigger : public Component {
public:
    using TriggerActivated = std::function<void()>;

    void OnTriggerEnter(Collider& other) override;

    TriggerActivated m_TriggerActivated;
};

class CarryFWObject : public Component {
public:
    using ObjectOperation = std::function<void(CarryFWObject&)>;
    enum class State { INIT = 0, PICKED = 1, FINISHED = 2, FINISHED_INIT = 3 };

    // Finds the two volumes and the boxes, binds the volumes to PickUp and PutDown.
    void Awake() override;

    // Becomes the objective's current pair: FINISHED_INIT after a delivery, else INIT; both volumes on.
    void Activate(ObjectOperation pickUp, ObjectOperation putDown);
    // Back to INIT, not activated, callbacks dropped, both volumes off.
    void Deactivate();
    // The source volume's callback: only in INIT or FINISHED_INIT.
    void PickUp();
    // The target volume's callback: only in PICKED; one delivery fewer.
    void PutDown();

    // The box waiting at the source and the mark at the target (either may be null).
    SceneObject* Source() const { return m_PickUp_Box.Get(); }
    SceneObject* Target() const { return m_PutDown_Target.Get(); }
    // Deliveries left; falls by one per put-down and never rises.
    int UsableInstances() const { return m_Instances; }
    State GetState() const { return m_State; }
    bool IsActivated() const { return m_Activated; }

    // Set on the component.
    int Instances = 1;
    std::shared_ptr<AudioClip> PickUpSound;
    std::shared_ptr<AudioClip> PutDownSound;

private:
    void ApplyDisplay();
    void SetVolumesActive(bool active);
    void PlaySound(const std::shared_ptr<AudioClip>& clip);

    bool m_Activated = false;
    int m_Instances = 1;
    ObjectOperation m_PickUp;
    ObjectOperation m_PutDown;
    Ref<CarryFWObjectTrigger> m_PickUpTrigger;
    Ref<CarryFWObjectTrigger> m_PutDownTrigger;
    Ref<SceneObject> m_PickUp_Box;
    Ref<SceneObject> m_PutDown_Box;
    Ref<SceneObject> m_PutDown_Target;
    State m_State = State::INIT;
};

}  // namespace game

/*
 * Runs a carry task between two trigger volumes: the player enters the source to pick a box up and
 * the target to put it down. Awake finds the volumes and hooks their callbacks to PickUp and
 * PutDown. Activate arms the pair with the caller's callbacks, and each volume then moves m_State
 * one step. ApplyDisplay derives what is visible from m_State and m_Activated, so it has to follow
 * a change to either.
 */
#include "game/core/CarryFWObject.h"

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "game/characters/ComponentPlayer.h"
#include "game/foundation/Log.h"

namespace game {
namespace {

const auto s_trigger = ComponentType<CarryFWObjectTrigger>("CarryFWObjectTrigger");
const auto s_type = ComponentType<CarryFWObject>("CarryFWObject")
                        .Field("Instances", &CarryFWObject::Instances)
                        .Field("PickUpSound", &CarryFWObject::PickUpSound)
                        .Field("PutDownSound", &CarryFWObject::PutDownSound);

// Looks at immediate children only and returns the first match; a null volume gives null, so Awake
// can pass on a missing one.
SceneObject* DirectChild(const CarryFWObjectTrigger* volume, std::string_view name) {
    if (volume == nullptr) return nullptr;
    for (Transform* child : volume->GetTransform().Children())
        if (child->Owner().Name() == name) return &child->Owner();
    return nullptr;
}

}  // namespace

void CarryFWObjectTrigger::OnTriggerEnter(Collider& other) {
    if (other.Owner().GetComponent<ComponentPlayer>() == nullptr) return;
    // The callback is empty until Awake of the owning object has filled it in.
    if (m_TriggerActivated) m_TriggerActivated();
}

void CarryFWObject::Awake() {
    const std::vector<CarryFWObjectTrigger*> volumes =
        Owner().GetComponentsInChildren<CarryFWObjectTrigger>(true);
    if (volumes.size() != 2)
        Log::Warning(E_LogGroup::Quill, "CarryFWObject name: " + Owner().Name() +
                                            " -  expected 2 CarryFWObjectTrigger child objects, found " +
                                            std::to_string(volumes.size()));
    // A wrong count is only warned about: volumes past the second are ignored, and a missing one
    // leaves its role empty.
    CarryFWObjectTrigger* first = volumes.size() > 0 ? volumes[0] : nullptr;
    CarryFWObjectTrigger* second = volumes.size() > 1 ? volumes[1] : nullptr;
    // The first volume is the source only when it is named so; otherwise discovery order swaps them.
    const bool firstIsSource = first != nullptr && first->Owner().Name() == "Source";
    CarryFWObjectTrigger* source = firstIsSource ? first : second;
    CarryFWObjectTrigger* target = firstIsSource ? second : first;
    m_PickUpTrigger = source;
    m_PutDownTrigger = target;
    // The callbacks hold a reference instead of the bare pointer, so a volume that outlives this
    // object does nothing when entered.
    Ref<CarryFWObject> self(this);
    if (source != nullptr) {
        source->m_TriggerActivated = [self] {
            if (CarryFWObject* live = self.Get()) live->PickUp();
        };
    }
    if (target != nullptr) {
        target->m_TriggerActivated = [self] {
            if (CarryFWObject* live = self.Get()) live->PutDown();
        };
    }
    m_Instances = Instances;
    m_PickUp_Box = DirectChild(source, "Box");
    m_PutDown_Box = DirectChild(target, "Box");
    m_PutDown_Target = DirectChild(target, "Target");
}

void CarryFWObject::Activate(ObjectOperation pickUp, ObjectOperation putDown) {
    m_PickUp = std::move(pickUp);
    m_PutDown = std::move(putDown);
    m_Activated = true;
    // Arming again after a delivery gives FINISHED_INIT, which keeps the delivered box on show
    // beside the new one at the source. From any other state, a carry in progress included, it
    // starts over at INIT.
    m_State = m_State == State::FINISHED ? State::FINISHED_INIT : State::INIT;
    SetVolumesActive(true);
    ApplyDisplay();
}

void CarryFWObject::Deactivate() {
    m_State = State::INIT;
    m_Activated = false;
    m_PickUp = nullptr;
    m_PutDown = nullptr;
    SetVolumesActive(false);
    ApplyDisplay();
}

void CarryFWObject::PickUp() {
    // Walking into the source again while carrying, or after delivery without a new Activate, has
    // no effect.
    if (m_State != State::INIT && m_State != State::FINISHED_INIT) return;
    m_State = State::PICKED;
    PlaySound(PickUpSound);
    ApplyDisplay();
    if (m_PickUp) {
        // The callback may activate or deactivate this pair: call a copy.
        ObjectOperation callback = m_PickUp;
        callback(*this);
    }
}

void CarryFWObject::PutDown() {
    if (m_State != State::PICKED) return;
    // Set before the callback runs, so a callback that calls Activate at once gets FINISHED_INIT
    // and keeps the delivered box.
    m_State = State::FINISHED;
    --m_Instances;
    PlaySound(PutDownSound);
    ApplyDisplay();
    if (m_PutDown) {
        ObjectOperation callback = m_PutDown;
        callback(*this);
    }
}

void CarryFWObject::ApplyDisplay() {
    // INIT shows the source box, PICKED the target mark, FINISHED the delivered box and
    // FINISHED_INIT both boxes; while not activated, nothing is shown.
    const bool sourceBox = m_Activated && (m_State == State::INIT || m_State == State::FINISHED_INIT);
    const bool deliveredBox = m_Activated && (m_State == State::FINISHED || m_State == State::FINISHED_INIT);
    const bool targetMark = m_Activated && m_State == State::PICKED;
    if (SceneObject* box = m_PickUp_Box.Get()) box->SetActiveRecursively(sourceBox);
    if (SceneObject* box = m_PutDown_Box.Get()) box->SetActive(deliveredBox);
    if (SceneObject* mark = m_PutDown_Target.Get()) mark->SetActive(targetMark);
}

void CarryFWObject::SetVolumesActive(bool active) {
    if (CarryFWObjectTrigger* volume = m_PickUpTrigger.Get()) volume->Owner().SetActive(active);
    if (CarryFWObjectTrigger* volume = m_PutDownTrigger.Get()) volume->Owner().SetActive(active);
}

void CarryFWObject::PlaySound(const std::shared_ptr<AudioClip>& clip) {
    AudioSource* audio = Owner().GetComponent<AudioSource>();
    // Without an audio source or clip the step is simply silent. Both sounds share one source, so
    // its clip is replaced at each step.
    if (audio == nullptr || clip == nullptr) return;
    audio->SetClip(clip);
    audio->Play();
}

}  // namespace game

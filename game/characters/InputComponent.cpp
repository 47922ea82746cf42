/*
 * Turns the first touch of each frame into a TouchEvent that lives from Began to Ended or Canceled
 * and is sent to the receivers at every step. Open events sit in TouchEvents, found by finger id;
 * closed ones are reset and moved to the static pool UnusedEvents, from which the next Began takes
 * one. Receivers get a reference that holds good only during the call, since an ended event is
 * emptied right afterwards.
 */
#include "game/characters/InputComponent.h"

#include <algorithm>

namespace game {
namespace {

const auto s_type = ComponentType<InputComponent>("InputComponent");

}  // namespace

Vector2 TouchEvent::Position(int index) const {
    return index >= 0 && index < PositionCount() ? Positions[static_cast<size_t>(index)] : Vector2::Zero();
}

float TouchEvent::TouchTime() const {
    return Time::TimeSinceLevelLoad() - StartTime;
}

void TouchEvent::Reset() {
    Id = -1;
    // Clearing keeps the vector's capacity, so a pooled event can record again without allocating
    // at first.
    Positions.clear();
    CurrentPhase = TouchPhase::Canceled;
}

void InputComponent::Awake() {
    s_Instance = this;
}

void InputComponent::OnDestroy() {
    if (s_Instance.Get() == this) s_Instance = nullptr;
    // The pool is static and outlives this component, so events still open are handed back to it
    // without telling the receivers.
    for (std::unique_ptr<TouchEvent>& event : TouchEvents) {
        event->Reset();
        UnusedEvents.push_back(std::move(event));
    }
    TouchEvents.clear();
}

void InputComponent::AddReceiver(InputInterface* receiver) {
    // A receiver added twice is kept once, so it gets each event once.
    if (receiver != nullptr && std::find(Receivers.begin(), Receivers.end(), receiver) == Receivers.end())
        Receivers.push_back(receiver);
}

void InputComponent::RemoveReceiver(InputInterface* receiver) {
    std::erase(Receivers, receiver);
}

TouchEvent* InputComponent::Find(int id) const {
    for (const std::unique_ptr<TouchEvent>& event : TouchEvents)
        if (event->Id == id) return event.get();
    return nullptr;
}

void InputComponent::Send(const TouchEvent& event) const {
    // A receiver must not add or remove receivers from inside ReceiveInput, as that would
    // invalidate this loop's iterators.
    for (InputInterface* receiver : Receivers) receiver->ReceiveInput(event);
}

void InputComponent::Update() {
    if (Input::TouchCount() == 0) return;
    const Touch touch = Input::GetTouch(0);  // only the first touch is read
    switch (touch.phase) {
        case TouchPhase::Began: {
            // A touch refused here stays ignored, since its later phases find no open event.
            if (OpenEvents() >= MaxTouches) return;
            std::unique_ptr<TouchEvent> event;
            if (!UnusedEvents.empty()) {
                event = std::move(UnusedEvents.back());
                UnusedEvents.pop_back();
            } else {
                event = std::make_unique<TouchEvent>();
            }
            event->Id = touch.fingerId;
            event->CurrentPhase = TouchPhase::Began;
            event->StartTime = Time::TimeSinceLevelLoad();
            event->Positions.push_back(touch.position);
            TouchEvents.push_back(std::move(event));
            Send(*TouchEvents.back());
            return;
        }
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (TouchEvent* event = Find(touch.fingerId)) {
                event->CurrentPhase = touch.phase;
                // Stationary updates add a position too: a finger held for 60 updates after Began
                // has 61 positions.
                event->Positions.push_back(touch.position);
                Send(*event);
            }
            return;
        case TouchPhase::Ended:
        case TouchPhase::Canceled: {
            TouchEvent* event = Find(touch.fingerId);
            if (event == nullptr) return;
            event->CurrentPhase = touch.phase;
            event->Positions.push_back(touch.position);
            Send(*event);
            const auto it = std::find_if(TouchEvents.begin(), TouchEvents.end(),
                                         [event](const std::unique_ptr<TouchEvent>& open) { return open.get() == event; });
            (*it)->Reset();
            // Ownership moves to the pool before the erase, which would otherwise delete the
            // event.
            UnusedEvents.push_back(std::move(*it));
            TouchEvents.erase(it);
            return;
        }
    }
}

}  // namespace game

#pragma once
// A small touch distributor: each frame it reads the first touch and passes it, as a TouchEvent
// with its positions so far, to every registered receiver. Up to four touches are tracked at once;
// finished events go back to a shared pool. The game registers no receiver.

#include <memory>
#include <vector>

#include "game/foundation/Engine.h"

namespace game {

class TouchEvent {
public:
    int Id = -1;  // the finger; -1 when pooled
    TouchPhase CurrentPhase = TouchPhase::Canceled;
    float StartTime = 0.f;  // level time
    std::vector<Vector2> Positions;

    Vector2 StartPosition() const { return Positions.empty() ? Vector2::Zero() : Positions.front(); }
    Vector2 EndPosition() const { return Positions.empty() ? Vector2::Zero() : Positions.back(); }
    // Zero for an index out of range.
    Vector2 Position(int index) const;
    int PositionCount() const { return static_cast<int>(Positions.size()); }
    float TouchTime() const;
    void Reset();
};

class InputInterface {
public:
    virtual ~InputInterface() = default;
    virtual void ReceiveInput(const TouchEvent& event) = 0;
};

class InputComponent : public Component {
public:
    static constexpr int MaxTouches = 4;
    static InputComponent* Instance() { return s_Instance.Get(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void AddReceiver(InputInterface* receiver);
    void RemoveReceiver(InputInterface* receiver);
    int OpenEvents() const { return static_cast<int>(TouchEvents.size()); }

    std::vector<InputInterface*> Receivers;  // not owned; a receiver removes itself before it goes
    std::vector<std::unique_ptr<TouchEvent>> TouchEvents;

private:
    TouchEvent* Find(int id) const;
    void Send(const TouchEvent& event) const;

    static inline Ref<InputComponent> s_Instance;
    static inline std::vector<std::unique_ptr<TouchEvent>> UnusedEvents;
};

}  // namespace game

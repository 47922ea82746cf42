#pragma once
// A level-script volume: a box collider (made a trigger when the component is created) that raises
// "On Enter" when an allowed object's collider enters it, "On Exit" when one leaves, and "On Empty"
// after the last allowed object inside has left, through the dispatcher (NESController) at or above
// its object. Allowed are objects whose tag is in m_InstigatorTags ("Player" by default, the tag of
// the player's agent); an empty list lets every object in. Each event waits its re-trigger delay
// after firing (contacts meanwhile are swallowed) and may be limited to a number of firings; the
// inside counter and the firing counts are never reset, whether or not the trigger is switched off.
//
// It is a child of the game zone above it: the zone switches it off when disabled and does not
// switch it on when enabled; the level script does, with the actions "Enable" and "Disable".
//
// Level data (a trigger usually sits on the "Ignore Raycast" layer, so shots and sight pass it):
//   {"name": "Trigger", "layer": 2, "components": [
//     {"type": "BoxCollider", "fields": {"m_IsTrigger": true, "m_Size": [4, 3, 1]}},
//     {"type": "Trigger", "fields": {"m_Data": [{"m_Name": "On Enter", "m_MaxTriggerCount": 1}]}}]}
// Events the data leaves out keep their defaults; an event given without a name keeps its default
// name.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/IGameZoneChild.h"
#include "game/core/NESController.h"
#include "game/foundation/Engine.h"

namespace game {

class Trigger : public Component, public IGameZoneChild_AutoRegister {
public:
    enum class E_Event : int { Enter = 0, Exit = 1, Empty = 2, _MAX_ = 3 };

    // Per-event firing data (also the two-sided trigger's form).
    struct EventData {
        std::string m_Name;             // the event raised
        float m_TimeToTrigger = 0.f;    // seconds until it may fire again; counts down every frame, also below 0
        float m_ReTriggerDelay = 0.1f;  // seconds of dead time after each firing
        int m_TriggerCount = 0;         // firings so far
        int m_MaxTriggerCount = 0;      // most firings allowed; 0: no limit
    };

    // The names of the default event data, in E_Event order.
    static constexpr std::array<std::string_view, 3> DefaultEventNames{"On Enter", "On Exit", "On Empty"};
    // The tags allowed by default.
    static const std::vector<std::string> DefaultInstigators;
    // The colour the volume is drawn in by editing tools.
    static const Color Col;

    Trigger();

    // Takes its transform and its box (made a trigger; "Trigger::Awake() ... Box-collider not
    // found!" without one), fills in event data the level left out, and finds the dispatcher
    // upward ("Trigger::Awake() ... NESController not found!" without one: it then counts and fires
    // but raises nothing). Both errors go to the Quill group.
    void Awake() override;
    // Every event's m_TimeToTrigger falls by the frame's (scaled) delta time.
    void Update() override;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // ----- Zone child and actions of the level script -----
    // Switch the trigger's object on or off with its descendants.
    void Enable() override;
    void Disable() override;
    bool IsActivatedWithGameZone() const override { return false; }
    void Reset() override {}

    // True when the tag list is empty or holds the object's tag.
    bool IsValidInstigator(const SceneObject& object) const;
    // Fires one event: swallowed while its m_TimeToTrigger is above 0; otherwise, while under its
    // limit, counts it, restarts its dead time and raises its name through the dispatcher.
    void TriggerEvent(E_Event event);
    // Drops the event data. Nothing calls it.
    void Destroy();

    // The firing rule shared with the two-sided trigger: swallowed while `data`'s dead time runs,
    // refused over its limit; otherwise counted, its dead time restarted and its name raised through
    // `controller` (when there is one) as an event of `sender`. True when it fired.
    static bool FireEvent(EventData& data, NESController* controller, Component& sender);

    const EventData& Data(E_Event event) const { return m_Data[static_cast<size_t>(event)]; }
    int InsideCounter() const { return m_InsideCounter; }

    // Level data.
    std::vector<std::string> m_InstigatorTags;
    std::vector<EventData> m_Data;  // one per E_Event

private:
    Ref<BoxCollider> m_Box;
    int m_InsideCounter = 0;
    Ref<NESController> m_NESController;
    Ref<Transform> m_XForm;
};

}  // namespace game

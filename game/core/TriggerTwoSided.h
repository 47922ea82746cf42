#pragma once
// A level-script volume that tells from which side an object came: like Trigger (a box collider
// made a trigger, the same tag filter, dead time, limits and never-reset counters), with the
// positive side in front of the volume (along its forward axis) and the negative side behind it.
// An allowed object's entry raises "On Enter [G]" from the front or "On Enter [R]" from the back,
// its exit "On Exit [G]" when it leaves to the front or "On Exit [R]" to the back (the side is taken
// at the moment of the contact), and the last allowed object out raises "On Empty". So walking
// through from the front raises "On Enter [G]" and then "On Exit [R]".
//
// Like the plain trigger it is a child of its game zone, switched off with it and on only by the
// level script ("Enable", "Disable").
//
// Level data:
//   {"name": "Gateway", "layer": 2, "components": [
//     {"type": "BoxCollider", "fields": {"m_IsTrigger": true, "m_Size": [4, 3, 1]}},
//     {"type": "TriggerTwoSided", "fields": {"m_Data": [{"m_Name": "On Enter [G]", "m_MaxTriggerCount": 1}]}}]}
// Events the data leaves out keep their defaults; an event given without a name keeps its default.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/IGameZoneChild.h"
#include "game/core/NESController.h"
#include "game/core/Trigger.h"
#include "game/foundation/Engine.h"

namespace game {

class TriggerTwoSided : public Component, public IGameZoneChild_AutoRegister {
public:
    enum class E_Event : int { PosEnter = 0, PosExit = 1, NegEnter = 2, NegExit = 3, Empty = 4, _MAX_ = 5 };
    enum class E_Side : int { Positive = 0, Negative = 1 };

    using EventData = Trigger::EventData;

    // The names of the default event data, in E_Event order ([G]: positive side, [R]: negative).
    static constexpr std::array<std::string_view, 5> DefaultEventNames{"On Enter [G]", "On Exit [G]", "On Enter [R]",
                                                                       "On Exit [R]", "On Empty"};
    // The colours editing tools draw the two sides in.
    static const Color PosSideCol;
    static const Color NegSideCol;

    TriggerTwoSided();

    // As Trigger::Awake, with the errors "TriggerTwoSided::Awake() ... Box-collider not found!" and
    // "TriggerTwoSided::Awake() ... NESController not found!" (Quill group).
    void Awake() override;
    // Every event's m_TimeToTrigger falls by the frame's (scaled) delta time.
    void Update() override;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // ----- Zone child and actions of the level script -----
    void Enable() override;
    void Disable() override;
    bool IsActivatedWithGameZone() const override { return false; }
    void Reset() override {}

    // True when the tag list is empty or holds the object's tag.
    bool IsValidInstigator(const SceneObject& object) const;
    // Negative when the object's position lies behind the volume (the dot product of the forward
    // axis with the way from the volume's position to the object is below 0), else Positive.
    E_Side GetSide(const SceneObject& object) const;
    // Fires one event by the rule of Trigger::FireEvent.
    void TriggerEvent(E_Event event);
    // Drops the event data. Nothing calls it.
    void Destroy();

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

/*
 * Combines named boolean flags and raises one event when all of them match their targets. SetValue
 * and ClearValue both go through Change, which stores the value, tests the whole list and sends
 * "OnSatisfied" through the controller found in Awake.
 */
#include "game/core/NESLogicAnd.h"

#include <algorithm>

#include "game/core/NESActionAttribute.h"
#include "game/core/NESEventAttribute.h"
#include "game/foundation/SceneObjectUtils.h"

namespace game {
namespace {

// m_ActualValue is not registered, as it is run-time state that Reset derives from m_InitValue.
const auto s_property = RecordType<NESLogicAnd::Property>("NESLogicAnd.Property")
                            .Field("m_Name", &NESLogicAnd::Property::m_Name)
                            .Field("m_InitValue", &NESLogicAnd::Property::m_InitValue)
                            .Field("m_TargetValue", &NESLogicAnd::Property::m_TargetValue);

const auto s_type = ComponentType<NESLogicAnd>("NESLogicAnd")
                        .Field("m_Properties", &NESLogicAnd::m_Properties)
                        .Method("SetValue", &NESLogicAnd::SetValue)
                        .Method("ClearValue", &NESLogicAnd::ClearValue);

const auto& s_events = NESEventAttribute::Declare<NESLogicAnd>({"OnSatisfied"});
const auto& s_setValue = NESActionAttribute::Declare<NESLogicAnd>("SetValue", "GetAvailibleNames",
                                                                  &NESLogicAnd::GetAvailibleNames);
const auto& s_clearValue = NESActionAttribute::Declare<NESLogicAnd>("ClearValue", "GetAvailibleNames",
                                                                    &NESLogicAnd::GetAvailibleNames);

}  // namespace

void NESLogicAnd::Awake() {
    m_Controller = SceneObjectUtils::GetFirstComponentUpward<NESController>(&Owner());
    // Until this runs each actual value is false, even where m_InitValue is true.
    Reset();
}

void NESLogicAnd::SetValue(const std::string& inName) {
    Change(inName, true);
}

void NESLogicAnd::ClearValue(const std::string& inName) {
    Change(inName, false);
}

std::vector<std::string> NESLogicAnd::GetAvailibleNames() const {
    std::vector<std::string> names;
    for (const Property& property : m_Properties)
        if (property.m_Name != m_DefaultName) names.push_back(property.m_Name);
    return names;
}

// A gate whose initial values already match the targets raises nothing here; it takes a later
// SetValue or ClearValue.
void NESLogicAnd::Reset() {
    for (Property& property : m_Properties) property.m_ActualValue = property.m_InitValue;
}

// With A (target true) and B (target false) both starting false, SetValue("A") satisfies the gate
// and raises the event. Repeating it raises the event again, because the old value is not
// compared.
void NESLogicAnd::Change(std::string_view inName, bool value) {
    auto it = std::find_if(m_Properties.begin(), m_Properties.end(),
                           [inName](const Property& property) { return property.m_Name == inName; });
    // Leaving here also keeps an empty list from raising the event, since all_of is true for an
    // empty range.
    if (it == m_Properties.end()) return;
    it->m_ActualValue = value;
    NESController* controller = m_Controller.Get();
    if (controller == nullptr) return;
    const bool satisfied = std::all_of(
        m_Properties.begin(), m_Properties.end(),
        [](const Property& property) { return property.m_ActualValue == property.m_TargetValue; });
    // Wired actions wait at least one frame, so one that sets a value on this same gate does not
    // re-enter Change.
    if (satisfied) controller->SendGameEvent(this, "OnSatisfied");
}

}  // namespace game

/*
 * Turns collider contacts into named script events. Enter and exit contacts are filtered by tag,
 * then pass through TriggerEvent() to FireEvent(), which applies the dead time and the firing
 * limit before it calls the dispatcher. Update() only runs the dead times down. The inside counter
 * is kept apart from the firing rule, so a swallowed event still counts its contact. Awake() must
 * come first, as it completes the event data and finds the dispatcher.
 */
#include "game/core/Trigger.h"

#include "game/core/NESActionAttribute.h"
#include "game/core/NESEventAttribute.h"
#include "game/foundation/Log.h"
#include "game/foundation/SceneObjectUtils.h"

namespace game {
namespace {

constexpr size_t kEventCount = static_cast<size_t>(Trigger::E_Event::_MAX_);

const auto s_eventData = RecordType<Trigger::EventData>("Trigger.EventData")
                             .Field("m_Name", &Trigger::EventData::m_Name)
                             .Field("m_TimeToTrigger", &Trigger::EventData::m_TimeToTrigger)
                             .Field("m_ReTriggerDelay", &Trigger::EventData::m_ReTriggerDelay)
                             .Field("m_TriggerCount", &Trigger::EventData::m_TriggerCount)
                             .Field("m_MaxTriggerCount", &Trigger::EventData::m_MaxTriggerCount);

const auto s_type = ComponentType<Trigger>("Trigger")
                        .Field("m_InstigatorTags", &Trigger::m_InstigatorTags)
                        .Field("m_Data", &Trigger::m_Data)
                        .Method("Enable", &Trigger::Enable)
                        .Method("Disable", &Trigger::Disable);

// Declares the default names; a name changed in level data is not added to this list.
const auto& s_events = NESEventAttribute::Declare<Trigger>(
    {std::string(Trigger::DefaultEventNames[0]), std::string(Trigger::DefaultEventNames[1]),
     std::string(Trigger::DefaultEventNames[2])});
const auto& s_enable = NESActionAttribute::Declare<Trigger>("Enable");
const auto& s_disable = NESActionAttribute::Declare<Trigger>("Disable");

Trigger::EventData DefaultData(size_t index) {
    Trigger::EventData data;
    data.m_Name = std::string(Trigger::DefaultEventNames[index]);
    return data;
}

}  // namespace

const std::vector<std::string> Trigger::DefaultInstigators{"Player"};
const Color Trigger::Col{0.2f, 1.f, 0.2f, 0.4f};

Trigger::Trigger() : m_InstigatorTags(DefaultInstigators) {
    // The position in m_Data is the E_Event value, so entries must stay in enum order.
    for (size_t i = 0; i < kEventCount; ++i) m_Data.push_back(DefaultData(i));
}

void Trigger::Awake() {
    m_XForm = &GetTransform();
    m_Box = GetComponent<BoxCollider>();
    if (BoxCollider* box = m_Box.Get())
        box->SetIsTrigger(true);
    else
        Log::Error(E_LogGroup::Quill, "Trigger::Awake() ... Box-collider not found!");
    // Level data may list fewer events than there are, or leave a name out.
    for (size_t i = 0; i < m_Data.size() && i < kEventCount; ++i)
        if (m_Data[i].m_Name.empty()) m_Data[i].m_Name = std::string(DefaultEventNames[i]);
    while (m_Data.size() < kEventCount) m_Data.push_back(DefaultData(m_Data.size()));
    // The search begins at the trigger's own object, so a dispatcher placed there is found before
    // one further up.
    m_NESController = SceneObjectUtils::GetFirstComponentUpward<NESController>(&Owner());
    if (m_NESController.IsNull()) Log::Error(E_LogGroup::Quill, "Trigger::Awake() ... NESController not found!");
}

void Trigger::Update() {
    const float delta = Time::DeltaTime();
    for (EventData& data : m_Data) data.m_TimeToTrigger -= delta;
}

void Trigger::OnTriggerEnter(Collider& other) {
    if (!IsValidInstigator(other.Owner())) return;
    TriggerEvent(E_Event::Enter);
    ++m_InsideCounter;
}

void Trigger::OnTriggerExit(Collider& other) {
    if (!IsValidInstigator(other.Owner())) return;
    TriggerEvent(E_Event::Exit);
    --m_InsideCounter;
    // With two allowed colliders inside, the first exit leaves the counter at 1 and raises only
    // the exit event; the second brings it to 0 and raises the exit event, then the empty one.
    if (m_InsideCounter == 0) TriggerEvent(E_Event::Empty);
}

void Trigger::Enable() { Owner().SetActiveRecursively(true); }

void Trigger::Disable() { Owner().SetActiveRecursively(false); }

bool Trigger::IsValidInstigator(const SceneObject& object) const {
    if (m_InstigatorTags.empty()) return true;
    for (const std::string& tag : m_InstigatorTags)
        if (tag == object.Tag()) return true;
    return false;
}

void Trigger::TriggerEvent(E_Event event) {
    const auto index = static_cast<size_t>(event);
    // After Destroy() the list is empty, so contacts still move the counter but raise nothing.
    if (index >= m_Data.size()) return;  // the data was dropped
    FireEvent(m_Data[index], m_NESController.Get(), *this);
}

bool Trigger::FireEvent(EventData& data, NESController* controller, Component& sender) {
    // A value of exactly 0 may fire, so a new event is ready at once. With a delay of 0.1 and
    // frames of 0.04 s it reads 0.06, 0.02, then -0.02, and is ready after the third update.
    if (data.m_TimeToTrigger > 0.f) return false;
    // With a limit of 1 the first firing finds a count of 0 and passes; later ones find 1 and are
    // refused.
    if (data.m_MaxTriggerCount != 0 && data.m_TriggerCount >= data.m_MaxTriggerCount) return false;
    ++data.m_TriggerCount;
    // The count and dead time are set before the event goes out, so a handler that leads back here
    // finds this firing already recorded.
    data.m_TimeToTrigger = data.m_ReTriggerDelay;
    if (controller != nullptr) controller->SendGameEvent(&sender, data.m_Name);
    return true;
}

void Trigger::Destroy() { m_Data.clear(); }

}  // namespace game

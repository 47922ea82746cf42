/*
 * Maps physics contacts to five script events, chosen by the side of the volume on which the
 * object stands. Awake brings the event data to one named entry per event and finds the
 * controller; from then on a contact passes the tag filter, gets its side, and is fired through
 * the plain trigger's rule with the entry at that event's index. The order of m_Data must
 * therefore match E_Event.
 */
#include "game/core/TriggerTwoSided.h"

#include "game/core/NESActionAttribute.h"
#include "game/core/NESEventAttribute.h"
#include "game/foundation/Log.h"
#include "game/foundation/SceneObjectUtils.h"

namespace game {
namespace {

constexpr size_t kEventCount = static_cast<size_t>(TriggerTwoSided::E_Event::_MAX_);

const auto s_type = ComponentType<TriggerTwoSided>("TriggerTwoSided")
                        .Field("m_InstigatorTags", &TriggerTwoSided::m_InstigatorTags)
                        .Field("m_Data", &TriggerTwoSided::m_Data)
                        .Method("Enable", &TriggerTwoSided::Enable)
                        .Method("Disable", &TriggerTwoSided::Disable);

std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    for (std::string_view name : TriggerTwoSided::DefaultEventNames) names.emplace_back(name);
    return names;
}

const auto& s_events = NESEventAttribute::Declare<TriggerTwoSided>(EventNames());
const auto& s_enable = NESActionAttribute::Declare<TriggerTwoSided>("Enable");
const auto& s_disable = NESActionAttribute::Declare<TriggerTwoSided>("Disable");

TriggerTwoSided::EventData DefaultData(size_t index) {
    TriggerTwoSided::EventData data;
    data.m_Name = std::string(TriggerTwoSided::DefaultEventNames[index]);
    return data;
}

}  // namespace

const Color TriggerTwoSided::PosSideCol{0.2f, 1.f, 0.2f, 0.4f};
const Color TriggerTwoSided::NegSideCol{1.f, 0.2f, 0.2f, 0.4f};

TriggerTwoSided::TriggerTwoSided() : m_InstigatorTags(Trigger::DefaultInstigators) {
    for (size_t i = 0; i < kEventCount; ++i) m_Data.push_back(DefaultData(i));
}

void TriggerTwoSided::Awake() {
    m_XForm = &GetTransform();
    m_Box = GetComponent<BoxCollider>();
    if (BoxCollider* box = m_Box.Get())
        box->SetIsTrigger(true);
    else
        Log::Error(E_LogGroup::Quill, "TriggerTwoSided::Awake() ... Box-collider not found!");
    // Names go by index, so a nameless entry 2 becomes "On Enter [R]". A list shorter than five is
    // then filled up: with one entry given, indexes 1 to 4 are appended as defaults. Entries past
    // the fifth are left as they are.
    for (size_t i = 0; i < m_Data.size() && i < kEventCount; ++i)
        if (m_Data[i].m_Name.empty()) m_Data[i].m_Name = std::string(DefaultEventNames[i]);
    while (m_Data.size() < kEventCount) m_Data.push_back(DefaultData(m_Data.size()));
    m_NESController = SceneObjectUtils::GetFirstComponentUpward<NESController>(&Owner());
    if (m_NESController.IsNull())
        Log::Error(E_LogGroup::Quill, "TriggerTwoSided::Awake() ... NESController not found!");
}

void TriggerTwoSided::Update() {
    const float delta = Time::DeltaTime();
    // The value is not clamped at zero, so it keeps falling into negative numbers while nothing
    // fires.
    for (EventData& data : m_Data) data.m_TimeToTrigger -= delta;
}

void TriggerTwoSided::OnTriggerEnter(Collider& other) {
    if (!IsValidInstigator(other.Owner())) return;
    TriggerEvent(GetSide(other.Owner()) == E_Side::Positive ? E_Event::PosEnter : E_Event::NegEnter);
    // Counts contacts, not objects: an allowed object with two colliders adds two. The count rises
    // whether or not the event was let through by its limits.
    ++m_InsideCounter;
}

void TriggerTwoSided::OnTriggerExit(Collider& other) {
    if (!IsValidInstigator(other.Owner())) return;
    TriggerEvent(GetSide(other.Owner()) == E_Side::Positive ? E_Event::PosExit : E_Event::NegExit);
    --m_InsideCounter;
    // Comes after the exit event, so a script sees the exit first. With two contacts inside, the
    // first exit leaves 1 and raises no "On Empty"; the second reaches 0 and does.
    if (m_InsideCounter == 0) TriggerEvent(E_Event::Empty);
}

void TriggerTwoSided::Enable() { Owner().SetActiveRecursively(true); }

void TriggerTwoSided::Disable() { Owner().SetActiveRecursively(false); }

bool TriggerTwoSided::IsValidInstigator(const SceneObject& object) const {
    if (m_InstigatorTags.empty()) return true;
    for (const std::string& tag : m_InstigatorTags)
        if (tag == object.Tag()) return true;
    return false;
}

TriggerTwoSided::E_Side TriggerTwoSided::GetSide(const SceneObject& object) const {
    const Transform& own = GetTransform();
    const Vector3 toObject = object.GetTransform().Position() - own.Position();
    // Only the sign counts. With the volume at the origin facing +z, an object at z = -0.5 gives a
    // negative product and is Negative; one exactly in the plane gives 0 and is Positive.
    return Vector3::Dot(own.Forward(), toObject) < 0.f ? E_Side::Negative : E_Side::Positive;
}

void TriggerTwoSided::TriggerEvent(E_Event event) {
    const auto index = static_cast<size_t>(event);
    if (index >= m_Data.size()) return;  // the data was dropped
    Trigger::FireEvent(m_Data[index], m_NESController.Get(), *this);
}

void TriggerTwoSided::Destroy() { m_Data.clear(); }

}  // namespace game

/*
 * Keeps track of whether a level object is on offer and supplies the timing, clip and prop helpers
 * its kinds build on. The offer rests on three flags joined by IsActive(): usable, enabled and
 * conditions held. Enable(), Disable() and a flag change reaching EventHandler() bring the icon in
 * line with them, while Initialize() and Reset() leave its visibility alone. DoInteraction()
 * stores an end time that IsInteractionFinished() later compares with the level clock.
 */
#include "game/core/InteractionObject.h"

#include "game/core/GameBlackboard.h"
#include "game/core/Mission.h"
#include "game/core/NESActionAttribute.h"

namespace game {
namespace {

const auto s_type = ComponentType<InteractionObject>("InteractionObject")
                        .Field("Icon", &InteractionObject::Icon)
                        .Field("EntryTransform", &InteractionObject::EntryTransform)
                        .Field("UserAnimationClip", &InteractionObject::UserAnimationClip)
                        .Field("OnGameEvents", &InteractionObject::OnGameEvents)
                        .Method("Enable", &InteractionObject::Enable)
                        .Method("Disable", &InteractionObject::Disable);

// The level script offers (Enable) and withdraws (Disable) an interaction point; each kind's own
// Enable and Disable run.
const auto& s_enable = NESActionAttribute::Declare<InteractionObject>("Enable");
const auto& s_disable = NESActionAttribute::Declare<InteractionObject>("Disable");

}  // namespace

float InteractionObject::LengthOf(const std::shared_ptr<AnimationClip>& clip) {
    return clip ? clip->Length() : 0.f;
}

void InteractionObject::Initialize() {
    m_Usable = true;
    m_DisableDuringFight = true;
    m_Transform = &GetTransform();
    if (!OnGameEvents.empty()) {
        if (GameBlackboard* blackboard = GameBlackboard::Instance())
            for (const OnGameEvent& condition : OnGameEvents)
                blackboard->GameEvents().AddEventChangeHandler(
                    condition.Name, GameEvents::EventHandler(*this, &InteractionObject::EventHandler));
    }
    SceneObject* icon = Icon.Get();
    // An icon that brings its own collider keeps that collider, its radius and its layer.
    // Otherwise the radius is scaled from the default, so 2 would become 3.
    if (icon != nullptr && icon->GetComponent<Collider>() == nullptr) {
        auto& collider = icon->AddComponent<SphereCollider>();
        icon->SetLayer(UseLayer);
        collider.SetRadius(collider.Radius() * IconRadiusScale);
    }
}

bool InteractionObject::ConditionsHold() const {
    return OnGameEvents.empty() || AllConditionsHold(OnGameEvents, false);
}

void InteractionObject::SetIconActive(bool active) const {
    if (SceneObject* icon = Icon.Get()) icon->SetActive(active);
}

void InteractionObject::Enable() {
    // Set before IsActive() is read below, since a false value here would keep the icon hidden.
    m_IsEnabled = true;
    m_AllEventsAreOn = ConditionsHold();
    SetIconActive(IsActive());
}

void InteractionObject::Disable() {
    SetIconActive(false);
    m_IsEnabled = false;
}

void InteractionObject::EventHandler(const std::string& /*name*/, GameEvents::E_State /*state*/) {
    // Enabled() is the component's own switch, not m_IsEnabled. Before the script's Enable() a
    // change still refreshes m_AllEventsAreOn, but IsActive() keeps the icon hidden. While
    // unusable the old result stays until the next check.
    if (!m_Usable || !Enabled()) return;
    // The icon follows IsActive both ways: a condition that stops holding withdraws the offer.
    m_AllEventsAreOn = ConditionsHold();
    SetIconActive(IsActive());
}

void InteractionObject::DoInteraction() {
    // A 2 s clip started at level time 10 gives 11.7. Without a clip the end lies 0.3 s in the
    // past, so the use reads as finished at once.
    m_EndOfInteraction = Time::TimeSinceLevelLoad() + LengthOf(UserAnimationClip) - InteractionEndEarly;
}

bool InteractionObject::IsInteractionFinished() const {
    return m_EndOfInteraction < Time::TimeSinceLevelLoad();
}

float InteractionObject::UseTime() const {
    return LengthOf(UserAnimationClip);
}

void InteractionObject::Reset() {
    // Only the flag changes; a hidden icon comes back with the next Enable() or watched flag
    // change.
    m_Usable = true;
}

void InteractionObject::SetInteractionObjectUsable(bool usable) {
    m_Usable = usable;
    if (!usable) SetIconActive(false);
}

Transform* InteractionObject::GetEntryTransform() const {
    return EntryTransform.Get();
}

Vector3 InteractionObject::Position() const {
    if (const Transform* entry = GetEntryTransform()) return entry->Position();
    return GetTransform().Position();
}

std::string InteractionObject::GetUserAnimation() const {
    return UserAnimationClip ? UserAnimationClip->Name() : std::string();
}

// The order decides for an object named in both lists: it ends up inactive.
void InteractionObject::ShowAndHide(const std::vector<Ref<SceneObject>>& show, const std::vector<Ref<SceneObject>>& hide) {
    for (const Ref<SceneObject>& object : show)
        if (SceneObject* target = object.Get()) target->SetActiveRecursively(true);
    for (const Ref<SceneObject>& object : hide)
        if (SceneObject* target = object.Get()) target->SetActiveRecursively(false);
}

void InteractionObject::PostGameEvents(const std::vector<GameEvent>& events) const {
    if (events.empty()) return;
    Mission* mission = Mission::Instance();
    if (mission == nullptr) return;  // outside a mission there is nothing to post to
    for (const GameEvent& change : events) mission->SendGameEvent(change);
}

void InteractionObject::PlayClip(Animation& animation, const std::shared_ptr<AnimationClip>& clip) {
    if (!clip) return;
    // The lookup goes by name alone, so a clip already held under that name is the one played.
    if (animation.State(clip->Name()) == nullptr) animation.AddClip(clip);
    animation.Play(clip->Name());
}

}  // namespace game

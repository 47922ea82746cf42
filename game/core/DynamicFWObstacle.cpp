/*
 * Moves a barrier between three states by playing one clip per part, forwards to open and
 * backwards to close. The script actions end in Request, which works out where the parts are
 * heading and passes that to one of three routines; the routine uses it to pick the parts that
 * have to move. MovePart starts each clip and returns its duration, from which the routine times
 * the switching of links and action points before it records the new state. Awake must have run
 * before any request, because it finds the parts and fills in the closing clips and sounds.
 */
#include "game/core/DynamicFWObstacle.h"

#include <algorithm>
#include <string>

#include "game/ai/ActionPoint.h"
#include "game/core/NESActionAttribute.h"

namespace game {
namespace {

using E_State = DynamicFWObstacle::E_State;

const EnumType<E_State> s_state("DynamicFWObstacle.E_State", {{"Closed", E_State::Closed},
                                                               {"FullyOpen", E_State::FullyOpen},
                                                               {"OpenForAI", E_State::OpenForAI}});

// The action is spelled "OpenForAi" while the state value is "OpenForAI"; level data has to keep
// the two spellings apart.
const auto s_type = ComponentType<DynamicFWObstacle>("DynamicFWObstacle")
                        .Field("m_InitState", &DynamicFWObstacle::m_InitState)
                        .Field("m_OpenAnimUpper", &DynamicFWObstacle::m_OpenAnimUpper)
                        .Field("m_OpenAnimLower", &DynamicFWObstacle::m_OpenAnimLower)
                        .Field("m_OpenSoundUpper", &DynamicFWObstacle::m_OpenSoundUpper)
                        .Field("m_OpenSoundLower", &DynamicFWObstacle::m_OpenSoundLower)
                        .Method("Close", &DynamicFWObstacle::Close)
                        .Method("FullyOpen", &DynamicFWObstacle::FullyOpen)
                        .Method("OpenForAi", &DynamicFWObstacle::OpenForAi)
                        .Method("ShowIcons", &DynamicFWObstacle::ShowIcons);

const auto& s_close = NESActionAttribute::Declare<DynamicFWObstacle>("Close");
const auto& s_fullyOpen = NESActionAttribute::Declare<DynamicFWObstacle>("FullyOpen");
const auto& s_openForAi = NESActionAttribute::Declare<DynamicFWObstacle>("OpenForAi");
const auto& s_showIcons = NESActionAttribute::Declare<DynamicFWObstacle>("ShowIcons");

// A part's direct children named "Icon" join the icons, hidden; its renderer is switched on.
void TakePart(SceneObject& part, std::vector<Ref<SceneObject>>& icons) {
    for (Transform* child : part.GetTransform().Children()) {
        if (child->Owner().Name() != "Icon") continue;
        icons.emplace_back(&child->Owner());
        child->Owner().SetActive(false);
    }
    if (Renderer* renderer = part.GetComponent<Renderer>()) renderer->SetEnabled(true);
}

void AddClip(Animation* animation, const std::shared_ptr<AnimationClip>& clip) {
    if (animation != nullptr && clip != nullptr) animation->AddClip(clip);
}

// The wait of a change: the time of the clip played last, none when no clip played.
float Later(float previous, float played) {
    // Zero counts as a played clip, only a negative value means none. Later(1.99, -1) keeps 1.99,
    // while Later(1.99, 0.99) gives 0.99: the clip started last decides, not the longest one.
    return played >= 0.f ? played : previous;
}

}  // namespace

void DynamicFWObstacle::Awake() {
    // The closing clips and sounds are no level fields of their own; they share the opening ones.
    // This has to come before the AddClip calls below, which read them.
    m_CloseAnimUpper = m_OpenAnimUpper;
    m_CloseAnimLower = m_OpenAnimLower;
    m_CloseSoundUpper = m_OpenSoundUpper;
    m_CloseSoundLower = m_OpenSoundLower;

    for (Transform* child : GetTransform().Children()) {
        SceneObject& object = child->Owner();
        if (object.Name() == "UpperMesh") {
            m_UpperMesh = &object;
            TakePart(object, m_Icons);
        } else if (object.Name() == "LowerMesh") {
            m_LowerMesh = &object;
            object.SetActive(true);
            TakePart(object, m_Icons);
        } else if (object.Name() == "Icon") {
            m_Icons.emplace_back(&object);
            object.SetActive(false);
        }
    }
    if (SceneObject* upper = m_UpperMesh.Get()) {
        m_AnimationUpper = upper->GetComponent<Animation>();
        m_AudioUpper = upper->GetComponent<AudioSource>();
        AddClip(m_AnimationUpper.Get(), m_OpenAnimUpper);
        AddClip(m_AnimationUpper.Get(), m_CloseAnimUpper);
    }
    if (SceneObject* lower = m_LowerMesh.Get()) {
        m_AnimationLower = lower->GetComponent<Animation>();
        m_AudioLower = lower->GetComponent<AudioSource>();
        AddClip(m_AnimationLower.Get(), m_OpenAnimLower);
        AddClip(m_AnimationLower.Get(), m_CloseAnimLower);
    } else {
        // Only the lower part is reported when missing. The routines test both parts for null, so
        // a change still switches the links and records its state without them.
        PlatformLog::Error("DynamicFWObstacle '" + Owner().FullName() +
                           "': no direct child named \"LowerMesh\"; add the obstacle's lower part. Its "
                           "changes move no lower part until then.");
    }

    m_ActualState = m_InitState;
    // Links and action points are gathered from the object's children at large, whereas the parts
    // are looked up among the direct children only.
    for (OffMeshLink* link : Owner().GetComponentsInChildren<OffMeshLink>(true)) m_OffMeshLinks.emplace_back(link);
    for (ActionPoint* point : Owner().GetComponentsInChildren<ActionPoint>(true)) m_ActionPoints.emplace_back(point);
    // Only the links follow the starting state here. No clip is played, so the parts must already
    // be posed in the level to match m_InitState.
    SetLinksActive(m_ActualState != E_State::Closed);
}

void DynamicFWObstacle::Close() {
    Request(E_State::Closed);
}

void DynamicFWObstacle::FullyOpen() {
    Request(E_State::FullyOpen);
}

void DynamicFWObstacle::OpenForAi() {
    Request(E_State::OpenForAI);
}

DynamicFWObstacle::E_State DynamicFWObstacle::Heading() const {
    return m_Change.IsRunning() ? m_Goal : m_ActualState;
}

void DynamicFWObstacle::Request(E_State target) {
    // A change under way is judged by where it goes: asking for its goal again lets it finish, and
    // any other request turns the parts from where they are heading.
    const E_State from = Heading();
    if (from == target) return;
    // Ends the old routine's waits, so that it can't switch links or record its state in the
    // middle of the new change.
    StopAllRoutines();
    m_Goal = target;
    switch (target) {
    case E_State::Closed: m_Change = StartRoutine(CloseRoutine(from), "Close"); break;
    case E_State::FullyOpen: m_Change = StartRoutine(FullyOpenRoutine(from), "FullyOpen"); break;
    case E_State::OpenForAI: m_Change = StartRoutine(OpenForAiRoutine(from), "OpenForAi"); break;
    }
}

void DynamicFWObstacle::ShowIcons(bool show) {
    for (const Ref<SceneObject>& icon : m_Icons)
        if (SceneObject* object = icon.Get()) object->SetActiveRecursively(show);
}

Routine DynamicFWObstacle::CloseRoutine(E_State from) {
    float t = -1.f;
    if (!m_UpperMesh.IsNull())
        t = Later(t, MovePart(m_AnimationUpper.Get(), m_AudioUpper.Get(), m_CloseAnimUpper, m_CloseSoundUpper, false));
    // The lower part is open only in FullyOpen; coming from OpenForAI it is already shut, and
    // playing its clip would make it jump open first.
    if (from == E_State::FullyOpen && !m_LowerMesh.IsNull())
        t = Later(t, MovePart(m_AnimationLower.Get(), m_AudioLower.Get(), m_CloseAnimLower, m_CloseSoundLower, false));
    // Switched before the wait, so the way is closed to agents while the parts are still moving.
    SetLinksActive(false);
    SetActionPointsEnabled(false);
    co_await WaitSeconds(std::max(t, 0.f));
    m_ActualState = E_State::Closed;
}

Routine DynamicFWObstacle::FullyOpenRoutine(E_State from) {
    float t = -1.f;
    // The upper part is already open, or opening, when the change starts from OpenForAI. The lower
    // part moves in either case, as neither other state has it open.
    if (from == E_State::Closed && !m_UpperMesh.IsNull())
        t = Later(t, MovePart(m_AnimationUpper.Get(), m_AudioUpper.Get(), m_OpenAnimUpper, m_OpenSoundUpper, true));
    if (!m_LowerMesh.IsNull())
        t = Later(t, MovePart(m_AnimationLower.Get(), m_AudioLower.Get(), m_OpenAnimLower, m_OpenSoundLower, true));
    // A clip time of 1.99 s gives two waits of 0.995 s; -1, when no clip played, becomes 0.
    const float half = std::max(t, 0.f) / 2.f;
    co_await WaitSeconds(half);
    // Needed from OpenForAI too: that change may have been stopped before its own halfway point,
    // with the links still off.
    SetLinksActive(true);
    SetActionPointsEnabled(false);
    co_await WaitSeconds(half);
    m_ActualState = E_State::FullyOpen;
}

Routine DynamicFWObstacle::OpenForAiRoutine(E_State from) {
    float t = -1.f;
    // Just one part moves, so Later isn't needed: from Closed the upper one opens, from FullyOpen
    // the lower one shuts. Request has already refused OpenForAI as a starting point.
    if (from == E_State::Closed && !m_UpperMesh.IsNull())
        t = MovePart(m_AnimationUpper.Get(), m_AudioUpper.Get(), m_OpenAnimUpper, m_OpenSoundUpper, true);
    else if (from == E_State::FullyOpen && !m_LowerMesh.IsNull())
        t = MovePart(m_AnimationLower.Get(), m_AudioLower.Get(), m_CloseAnimLower, m_CloseSoundLower, false);
    const float half = std::max(t, 0.f) / 2.f;
    co_await WaitSeconds(half);
    SetLinksActive(true);
    SetActionPointsEnabled(true);
    co_await WaitSeconds(half);
    m_ActualState = E_State::OpenForAI;
}

float DynamicFWObstacle::MovePart(Animation* animation, AudioSource* audio,
                                  const std::shared_ptr<AnimationClip>& clip,
                                  const std::shared_ptr<AudioClip>& sound, bool open) {
    // The sound doesn't depend on the clip: a part without an Animation or clip is still heard,
    // though it returns -1.
    if (audio != nullptr && sound != nullptr) audio->PlayOneShot(sound);
    if (animation == nullptr || clip == nullptr) return -1.f;
    AnimationState* state = animation->State(clip->Name());
    if (state == nullptr) {
        animation->AddClip(clip);
        state = animation->State(clip->Name());
        if (state == nullptr) return -1.f;
    }
    if (open) {
        // Opening and closing share one animation state, which may still carry the speed -1 of the
        // last closing.
        state->SetSpeed(1.f);
    } else {
        // A clip run backwards from time 0 would have nothing left to play, so it is put at its
        // end first.
        state->SetTime(state->Length());
        state->SetSpeed(-1.f);
    }
    animation->Play(clip->Name());
    // A 2 s clip returns 1.99; one shorter than the margin returns 0, which callers still treat as
    // played.
    return std::max(state->Length() - 0.01f, 0.f);
}

void DynamicFWObstacle::SetLinksActive(bool active) {
    // References that no longer resolve to a link are skipped, so the list needs no cleaning up
    // when a link goes away.
    for (const Ref<OffMeshLink>& link : m_OffMeshLinks)
        if (OffMeshLink* l = link.Get()) l->SetActivated(active);
}

void DynamicFWObstacle::SetActionPointsEnabled(bool enabled) {
    for (const Ref<ActionPoint>& point : m_ActionPoints)
        if (ActionPoint* p = point.Get()) p->SetEnabled(enabled);
}

}  // namespace game

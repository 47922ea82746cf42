#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/ComponentType.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/EnumType.h"

namespace engine {

namespace {

// Frame steps are floats summed in double: an end, a fade or a queued start this close to its time
// (seconds) counts as reached, so N frames of 1/30 s land on N/30 s exactly.
constexpr double kTimeEpsilon = 1e-6;
// More passes over a clip than this in one update send the events of the last ones only.
constexpr double kMaxPassesPerUpdate = 256.0;

const EnumType<AnimationCullingType> s_cullingType("AnimationCullingType",
                                                   {{"AlwaysAnimate", AnimationCullingType::AlwaysAnimate},
                                                    {"BasedOnRenderers", AnimationCullingType::BasedOnRenderers},
                                                    {"BasedOnClipBounds", AnimationCullingType::BasedOnClipBounds},
                                                    {"BasedOnUserBounds", AnimationCullingType::BasedOnUserBounds}});

const auto s_type = ComponentType<Animation>("Animation")
                        .Field("m_Animation", &Animation::m_Animation)
                        .Field("m_Animations", &Animation::m_Animations)
                        .Field("m_PlayAutomatically", &Animation::m_PlayAutomatically)
                        .Field("m_WrapMode", &Animation::m_WrapMode)
                        .Field("m_AnimatePhysics", &Animation::m_AnimatePhysics)
                        .Field("m_CullingType", &Animation::m_CullingType)
                        .Field("m_UseUnscaledTime", &Animation::m_UseUnscaledTime)
                        .Method("Stop", static_cast<void (Animation::*)()>(&Animation::Stop))
                        .Method("Rewind", static_cast<void (Animation::*)()>(&Animation::Rewind))
                        .Method("Sample", &Animation::Sample);

const std::string kCloneSuffix = " - Queued Clone";

}  // namespace

Animation::Animation() = default;
Animation::~Animation() = default;

// ----- clips and states -----

void Animation::SetClip(std::shared_ptr<AnimationClip> clip) {
    m_Animation = std::move(clip);
    if (!m_Animation) return;
    for (const auto& s : m_states)
        if (!s->m_isClone && s->m_clip == m_Animation) return;
    AddClip(m_Animation, m_Animation->Name());
}

void Animation::AddListedClips() {
    const auto add = [this](const std::shared_ptr<AnimationClip>& clip) {
        for (const auto& s : m_states)
            if (!s->m_isClone && s->m_clip == clip) return;
        if (State(clip->Name()) != nullptr) {
            PlatformLog::Warning("Animation '" + FullName() + "': two clips are named '" + clip->Name() +
                                 "'; the second is left out");
            return;
        }
        CreateState(clip->Name(), clip);
    };
    for (const auto& clip : m_Animations)
        if (clip) add(clip);
    if (m_Animation) {
        add(m_Animation);
        if (std::find(m_Animations.begin(), m_Animations.end(), m_Animation) == m_Animations.end())
            m_Animations.push_back(m_Animation);
    }
}

AnimationState& Animation::CreateState(std::string name, std::shared_ptr<AnimationClip> clip) {
    // Bound now rather than at its first play, so that starting a clip in play allocates nothing.
    if (clip) Bind(clip);
    m_states.push_back(std::make_unique<AnimationState>(*this, std::move(name), std::move(clip)));
    return *m_states.back();
}

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string name) {
    if (!clip) {
        PlatformLog::Error("Animation::AddClip() ... '" + FullName() + "': the clip is null; nothing added");
        return;
    }
    if (name.empty()) name = clip->Name();
    if (std::find(m_Animations.begin(), m_Animations.end(), clip) == m_Animations.end()) m_Animations.push_back(clip);
    if (AnimationState* existing = State(name)) {
        std::shared_ptr<AnimationClip> old = std::exchange(existing->m_clip, std::move(clip));
        ForgetUnusedClip(old);
        return;
    }
    CreateState(std::move(name), std::move(clip));
}

void Animation::ForgetUnusedClip(const std::shared_ptr<AnimationClip>& clip) {
    for (const auto& s : m_states)
        if (s->m_clip == clip) return;
    std::erase_if(m_bindings, [&](const ClipBinding& b) { return b.clip == clip; });
    std::erase(m_Animations, clip);
    if (m_Animation == clip) m_Animation.reset();
}

void Animation::RemoveStates(const std::function<bool(const AnimationState&)>& which) {
    std::erase_if(m_queue, [&](const QueuedPlay& q) { return which(*q.clone); });
    std::vector<std::shared_ptr<AnimationClip>> clips;
    std::erase_if(m_states, [&](const std::unique_ptr<AnimationState>& s) {
        if (!which(*s)) return false;
        clips.push_back(s->m_clip);
        return true;
    });
    for (const auto& clip : clips) ForgetUnusedClip(clip);
}

void Animation::RemoveClip(std::string_view nameView) {
    const std::string name(nameView);  // the view may point into a state about to go
    AddListedClips();
    RemoveStates([&](const AnimationState& s) { return s.m_isClone ? s.m_sourceName == name : s.m_name == name; });
}

void Animation::RemoveClip(const AnimationClip& clip) {
    AddListedClips();
    RemoveStates([&](const AnimationState& s) { return s.m_clip.get() == &clip; });
}

int Animation::GetClipCount() const {
    return static_cast<int>(std::count_if(m_states.begin(), m_states.end(),
                                          [](const auto& s) { return !s->m_isClone; }));
}

AnimationState* Animation::State(std::string_view name) const {
    for (const auto& s : m_states)
        if (!s->m_isClone && s->m_name == name) return s.get();
    return nullptr;
}

std::vector<AnimationState*> Animation::States() const {
    std::vector<AnimationState*> out;
    out.reserve(m_states.size());
    for (const auto& s : m_states) out.push_back(s.get());
    return out;
}

AnimationState* Animation::FindForPlay(std::string_view name, const char* caller) const {
    AnimationState* state = State(name);
    if (state == nullptr)
        PlatformLog::Error(std::string("Animation::") + caller + "() ... '" + FullName() + "' has no clip named '" +
                           std::string(name) + "'; add it with AddClip first");
    return state;
}

// ----- playback -----

bool Animation::InScope(const AnimationState& played, const AnimationState& other, PlayMode mode) const {
    return mode == PlayMode::StopAll || other.m_layer == played.m_layer;
}

void Animation::StopState(AnimationState& state) {
    state.m_enabled = false;
    state.m_time = 0.0;
    state.m_atStart = true;
    state.m_weight = 0.f;
    state.m_fade.active = false;
    state.m_endedThisFrame = false;
}

void Animation::PlayState(AnimationState& state, PlayMode mode) {
    for (const auto& other : m_states)
        if (other.get() != &state && !other->m_waiting && InScope(state, *other, mode)) StopState(*other);
    state.m_waiting = false;
    state.m_enabled = true;
    state.m_weight = 1.f;
    state.m_fade.active = false;
}

void Animation::CrossFadeState(AnimationState& state, float fadeLength, PlayMode mode) {
    if (!(fadeLength > 0.f)) {
        PlayState(state, mode);
        return;
    }
    state.m_waiting = false;
    if (!state.m_enabled) {
        state.m_enabled = true;
        state.m_weight = 0.f;
    }
    state.BeginFade(1.f, fadeLength, false);
    for (const auto& other : m_states) {
        if (other.get() == &state || other->m_waiting || !other->m_enabled || !InScope(state, *other, mode)) continue;
        if (other->m_weight <= 0.f) {
            StopState(*other);
        } else {
            other->BeginFade(0.f, fadeLength, true);
        }
    }
}

bool Animation::Play(std::string_view name, PlayMode mode) {
    AnimationState* state = FindForPlay(name, "Play");
    if (state == nullptr) return false;
    PlayState(*state, mode);
    return true;
}

bool Animation::Play(PlayMode mode) {
    if (!m_Animation) return false;
    for (const auto& s : m_states) {
        if (!s->m_isClone && s->m_clip == m_Animation) {
            PlayState(*s, mode);
            return true;
        }
    }
    AddClip(m_Animation, m_Animation->Name());
    return Play(m_Animation->Name(), mode);
}

void Animation::CrossFade(std::string_view name, float fadeLength, PlayMode mode) {
    if (AnimationState* state = FindForPlay(name, "CrossFade")) CrossFadeState(*state, fadeLength, mode);
}

void Animation::Blend(std::string_view name, float targetWeight, float fadeLength) {
    AnimationState* state = FindForPlay(name, "Blend");
    if (state == nullptr) return;
    if (!state->m_enabled) {
        state->m_enabled = true;
        state->m_weight = 0.f;
    }
    state->BeginFade(std::isfinite(targetWeight) ? std::max(targetWeight, 0.f) : 0.f, fadeLength, false);
}

AnimationState* Animation::MakeClone(AnimationState& source) {
    const std::string sourceName = source.m_isClone ? source.m_sourceName : source.m_name;
    AnimationState& clone = CreateState(sourceName + kCloneSuffix, source.m_clip);
    clone.m_speed = source.m_speed;
    clone.m_layer = source.m_layer;
    clone.m_wrapMode = source.m_wrapMode;
    clone.m_blendMode = source.m_blendMode;
    clone.m_mixing = source.m_mixing;
    clone.m_isClone = true;
    clone.m_waiting = true;
    clone.m_sourceName = sourceName;
    return &clone;
}

AnimationState* Animation::Queue(std::string_view name, float fadeLength, QueueMode queue, PlayMode mode,
                                 const char* caller) {
    AnimationState* source = FindForPlay(name, caller);
    if (source == nullptr) return nullptr;
    AnimationState* clone = MakeClone(*source);
    const QueuedPlay entry{clone, std::isfinite(fadeLength) ? fadeLength : 0.f, mode};
    if (queue == QueueMode::PlayNow) {
        if (entry.fadeLength > 0.f) {
            CrossFadeState(*clone, entry.fadeLength, mode);
        } else {
            PlayState(*clone, mode);
        }
    } else {
        m_queue.push_back(entry);
        StartQueued();
    }
    return clone;
}

AnimationState* Animation::PlayQueued(std::string_view name, QueueMode queue, PlayMode mode) {
    return Queue(name, 0.f, queue, mode, "PlayQueued");
}

AnimationState* Animation::CrossFadeQueued(std::string_view name, float fadeLength, QueueMode queue, PlayMode mode) {
    return Queue(name, fadeLength, queue, mode, "CrossFadeQueued");
}

bool Animation::QueueReady(const QueuedPlay& entry) const {
    for (const QueuedPlay& earlier : m_queue) {
        if (&earlier == &entry) break;
        if (InScope(*entry.clone, *earlier.clone, entry.mode)) return false;
    }
    const double allowed = std::max(0.f, entry.fadeLength) + kTimeEpsilon;
    for (const auto& s : m_states) {
        if (s.get() == entry.clone || s->m_waiting || !s->m_enabled || !InScope(*entry.clone, *s, entry.mode))
            continue;
        if (s->RemainingTime() > allowed) return false;
    }
    return true;
}

void Animation::StartQueued() {
    for (size_t i = 0; i < m_queue.size();) {
        if (!QueueReady(m_queue[i])) {
            ++i;
            continue;
        }
        const QueuedPlay entry = m_queue[i];
        m_queue.erase(m_queue.begin() + static_cast<std::ptrdiff_t>(i));
        if (entry.fadeLength > 0.f) {
            CrossFadeState(*entry.clone, entry.fadeLength, entry.mode);
        } else {
            PlayState(*entry.clone, entry.mode);
        }
        i = 0;  // the start changed what the later entries wait for
    }
}

void Animation::Stop() {
    m_queue.clear();
    RemoveStates([](const AnimationState& s) { return s.m_isClone; });
    for (const auto& s : m_states) StopState(*s);
}

void Animation::Stop(std::string_view nameView) {
    const std::string name(nameView);  // the view may point into a clone about to go
    RemoveStates([&](const AnimationState& s) { return s.m_isClone && s.m_sourceName == name; });
    if (AnimationState* state = State(name)) StopState(*state);
}

void Animation::Rewind() {
    for (const auto& s : m_states)
        if (!s->m_waiting) s->SetTime(0.f);
}

void Animation::Rewind(std::string_view name) {
    for (const auto& s : m_states)
        if (!s->m_waiting && (s->m_isClone ? s->m_sourceName == name : s->m_name == name)) s->SetTime(0.f);
}

bool Animation::IsPlaying() const {
    return std::any_of(m_states.begin(), m_states.end(), [](const auto& s) { return s->m_enabled; });
}

bool Animation::IsPlaying(std::string_view name) const {
    return std::any_of(m_states.begin(), m_states.end(), [&](const auto& s) {
        return s->m_enabled && (s->m_isClone ? s->m_sourceName == name : s->m_name == name);
    });
}

void Animation::SyncLayer(int layer) {
    if (std::find(m_syncedLayers.begin(), m_syncedLayers.end(), layer) == m_syncedLayers.end())
        m_syncedLayers.push_back(layer);
}

void Animation::RemoveFinishedClones() {
    RemoveStates([](const AnimationState& s) { return s.m_isClone && !s.m_waiting && !s.m_enabled; });
}

// ----- the update -----

void Animation::Awake() { AddListedClips(); }

void Animation::Start() {
    AddListedClips();
    if (m_PlayAutomatically && m_Animation) Play();
}

void Animation::Update() { Advance(m_UseUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

void Animation::Advance(float seconds) {
    const double dt = std::isfinite(seconds) && seconds > 0.f ? seconds : 0.0;
    // The list is borrowed for this update: a receiver of the events may advance this component
    // again, or destroy it.
    std::vector<PendingEvent> events = std::move(m_events);
    events.clear();
    UpdateFades(dt);
    AdvanceTimes(dt, events);
    StartQueued();
    ApplyPoses();
    for (const auto& s : m_states) s->m_endedThisFrame = false;
    RemoveFinishedClones();
    const Ref<Animation> self(this);
    SendEvents(events);  // last: a receiver may change or destroy this component
    if (self && events.capacity() > m_events.capacity()) {
        events.clear();
        m_events = std::move(events);
    }
}

void Animation::UpdateFades(double seconds) {
    for (const auto& s : m_states) {
        AnimationState::Fade& fade = s->m_fade;
        if (!fade.active) continue;
        fade.elapsed += seconds;
        if (fade.elapsed >= fade.duration - kTimeEpsilon) {
            s->m_weight = fade.to;
            fade.active = false;
            if (fade.stopWhenDone && fade.to <= 0.f) StopState(*s);
        } else {
            s->m_weight = fade.from + (fade.to - fade.from) * static_cast<float>(fade.elapsed / fade.duration);
        }
    }
}

void Animation::AdvanceTimes(double seconds, std::vector<PendingEvent>& events) {
    std::vector<AnimationState*>& done = m_syncDone;
    std::vector<AnimationState*>& members = m_syncMembers;
    done.clear();
    for (int layer : m_syncedLayers) {
        members.clear();
        float totalWeight = 0.f;
        double weightedSpeed = 0.0;
        AnimationState* leader = nullptr;
        for (const auto& s : m_states) {
            if (!s->m_enabled || s->m_layer != layer || s->Length() <= 0.f) continue;
            members.push_back(s.get());
            if (s->m_weight <= 0.f) continue;
            totalWeight += s->m_weight;
            weightedSpeed += double(s->m_weight) * s->m_speed / s->Length();
            if (leader == nullptr || s->m_weight > leader->m_weight) leader = s.get();
        }
        if (leader == nullptr) continue;
        const double normalized = leader->m_time / leader->Length() + weightedSpeed / totalWeight * seconds;
        for (AnimationState* s : members) {
            const double target = normalized * s->Length();
            if (s->m_synced || s == leader) {
                AdvanceState(*s, target - s->m_time, true, events);
            } else {
                s->m_time = target;
                s->m_atStart = false;
            }
            s->m_synced = true;
            done.push_back(s);
        }
    }
    for (const auto& s : m_states) {
        if (std::find(done.begin(), done.end(), s.get()) != done.end()) continue;
        s->m_synced = false;
        if (s->m_enabled) AdvanceState(*s, seconds * s->m_speed, true, events);
    }
}

void Animation::AdvanceState(AnimationState& state, double delta, bool sendEvents, std::vector<PendingEvent>& events) {
    const double length = state.Length();
    const double from = state.m_time;
    double to = from + delta;
    const bool includeFrom = state.m_atStart;
    state.m_atStart = false;
    if (delta == 0.0 && !includeFrom) return;

    bool ends = false;
    if (state.EffectiveWrapMode() == WrapMode::Once) {
        if (length <= 0.0 || (delta > 0.0 && to >= length - kTimeEpsilon)) {
            ends = true;
            to = length;
        } else if (delta < 0.0 && to <= kTimeEpsilon) {
            ends = true;
            to = 0.0;
        }
    }
    if (sendEvents && state.m_weight > 0.f) CollectEvents(state, from, to, includeFrom, events);
    if (ends) {
        const float weight = state.m_weight;
        StopState(state);
        state.m_endedThisFrame = true;
        state.m_endWeight = weight;
        state.m_endSampleTime = to;
    } else {
        state.m_time = to;
    }
}

void Animation::CollectEvents(const AnimationState& state, double from, double to, bool includeFrom,
                              std::vector<PendingEvent>& events) {
    const AnimationClip& clip = *state.m_clip;
    if (clip.Events().empty()) return;
    const double length = clip.Length();
    const bool forward = to >= from;
    const auto inside = [&](double u) { return forward ? (u > from && u <= to) : (u < from && u >= to); };
    double lo = std::min(from, to);
    const double hi = std::max(from, to);
    const WrapMode mode = state.EffectiveWrapMode();
    const bool repeats = length > 0.0 && (mode == WrapMode::Loop || mode == WrapMode::PingPong);
    const double period = mode == WrapMode::PingPong ? 2.0 * length : length;
    if (repeats && hi - lo > kMaxPassesPerUpdate * period) lo = hi - kMaxPassesPerUpdate * period;

    std::vector<EventHit>& hits = m_eventHits;
    hits.clear();
    const auto addFamily = [&](double base, size_t index) {
        const double kFirst = std::floor((lo - base) / period) - 1.0;
        const double kLast = std::ceil((hi - base) / period) + 1.0;
        for (double k = kFirst; k <= kLast; k += 1.0)
            if (const double u = base + k * period; inside(u)) hits.push_back(EventHit{u, index, hits.size()});
    };
    // The starting point fires the events at its place in the clip only (the start of a loop, not
    // the end of the one before).
    const double startPlace = state.SampleTimeAt(from);
    for (size_t i = 0; i < clip.Events().size(); ++i) {
        const double time = clip.Events()[i].time;
        if (time < 0.0 || time > length) continue;
        if (includeFrom && std::abs(time - startPlace) <= kTimeEpsilon) hits.push_back(EventHit{from, i, hits.size()});
        if (!repeats) {
            if (inside(time)) hits.push_back(EventHit{time, i, hits.size()});
            continue;
        }
        addFamily(time, i);
        // Backwards passes of a ping-pong; at either end the two directions meet in one passing.
        if (mode == WrapMode::PingPong && time > 0.0 && time < length) addFamily(2.0 * length - time, i);
    }
    // Passings at one moment (the end of a loop and the start of the next) go in playback order:
    // the event later in the clip belongs to the earlier pass when playing forwards. Ties keep the
    // order found.
    const auto& list = clip.Events();
    std::sort(hits.begin(), hits.end(), [&](const EventHit& a, const EventHit& b) {
        if (a.time != b.time) return forward ? a.time < b.time : a.time > b.time;
        const float ta = list[a.event].time, tb = list[b.event].time;
        if (ta != tb) return forward ? ta > tb : ta < tb;
        return a.order < b.order;
    });
    for (const EventHit& hit : hits) {
        const AnimationEvent& event = clip.Events()[hit.event];
        const MethodId method = ComponentRegistry::FindMethodId(event.functionName);
        std::any argument = EventArgument(clip, event);  // looked up now, even when nobody takes it
        if (method != kNoMethodId) events.push_back(PendingEvent{method, std::move(argument)});
    }
}

std::any Animation::EventArgument(const AnimationClip& clip, const AnimationEvent& event) const {
    switch (event.argument) {
        case AnimationEventArgument::None: return {};
        case AnimationEventArgument::Float: return event.floatParameter;
        case AnimationEventArgument::Int: return event.intParameter;
        case AnimationEventArgument::String: return event.stringParameter;
        case AnimationEventArgument::ObjectName: {
            SceneObject* object = SceneObject::Find(event.stringParameter);
            if (object == nullptr)
                PlatformLog::Warning("Animation '" + FullName() + "': event '" + event.functionName + "' of clip '" +
                                     clip.Name() + "' names object '" + event.stringParameter +
                                     "', which is not in any loaded scene; a null reference is sent");
            return Ref<SceneObject>(object);
        }
    }
    return {};
}

void Animation::SendEvents(std::vector<PendingEvent>& events) {
    const Ref<Animation> self(this);
    for (PendingEvent& event : events) {
        if (!self) return;
        Owner().SendMessage(ComponentRegistry::MethodName(event.method), event.argument,
                            SendOptions::DontRequireReceiver);
    }
}

// ----- poses -----
//
// Each clip's curves are bound once to slots of the bone table (by path); the pose pass then works
// by slot and curve index: per slot, the contributions that key it are read from m_curveAt, and
// the layer shares are worked out over fixed per-frame lists.

int Animation::SlotFor(const std::string& path) {
    const auto found = m_slotByPath.find(path);
    if (found != m_slotByPath.end()) return found->second;
    const int index = static_cast<int>(m_slots.size());
    m_slots.push_back(BoneSlot{path, {}, false, false, nullptr});
    m_slotByPath.emplace(path, index);
    m_slotsAdded = true;
    return index;
}

int Animation::Bind(const std::shared_ptr<AnimationClip>& clip) {
    int index = -1;
    for (size_t i = 0; i < m_bindings.size(); ++i) {
        if (m_bindings[i].clip == clip) {
            if (m_bindings[i].version == clip->CurveVersion()) return static_cast<int>(i);
            index = static_cast<int>(i);
            break;
        }
    }
    if (index < 0) {
        index = static_cast<int>(m_bindings.size());
        m_bindings.push_back(ClipBinding{clip, 0, {}});
    }
    ClipBinding& binding = m_bindings[static_cast<size_t>(index)];
    binding.version = clip->CurveVersion();
    binding.slots.clear();
    for (const TransformCurve& curve : clip->Curves()) binding.slots.push_back(SlotFor(curve.path));
    return index;
}

void Animation::ResolveSlot(BoneSlot& slot, Transform& root) {
    Transform* bone = slot.path.empty() ? &root : slot.bone.Get();
    if (bone == nullptr || !bone->IsChildOf(root)) {
        bone = root.Find(slot.path);
        slot.bone = Ref<Transform>(bone);
        if (bone == nullptr && !slot.reported) {
            slot.reported = true;
            PlatformLog::Warning("Animation '" + FullName() + "': a clip animates '" + slot.path +
                                 "', which is not a child of this object; that curve is ignored");
        }
    }
    slot.found = bone != nullptr;
    slot.transform = bone;
}

void Animation::ResolveBones() {
    Transform& root = GetTransform();
    const uint64_t changes = Transform::HierarchyChanges();
    if (m_slotsAdded || changes != m_bonesResolvedAt) {
        for (BoneSlot& slot : m_slots) ResolveSlot(slot, root);
        m_slotsAdded = false;
        m_bonesResolvedAt = changes;
        ++m_boneGeneration;
        return;
    }
    for (BoneSlot& slot : m_slots) {
        if (slot.path.empty()) {
            slot.transform = &root;
        } else if (slot.found) {
            slot.transform = slot.bone.Get();
            if (slot.transform == nullptr) {  // destroyed, not yet out of the hierarchy
                ResolveSlot(slot, root);
                ++m_boneGeneration;
            }
        }
    }
}

bool Animation::Drives(AnimationState& state, int slot) {
    if (state.m_mixing.empty()) return true;
    if (state.m_drivesBoneGeneration != m_boneGeneration || state.m_drivesMixing != state.m_mixingChanges ||
        state.m_drives.size() != m_slots.size()) {
        state.m_drives.resize(m_slots.size());
        for (size_t i = 0; i < m_slots.size(); ++i) {
            const Transform* bone = m_slots[i].transform;
            state.m_drives[i] = bone != nullptr && state.DrivesBone(*bone) ? 1 : 0;
        }
        state.m_drivesBoneGeneration = m_boneGeneration;
        state.m_drivesMixing = state.m_mixingChanges;
    }
    return state.m_drives[static_cast<size_t>(slot)] != 0;
}

void Animation::DistributeByLayer() {
    for (size_t r = 0; r < m_layers.size(); ++r) m_rankTotal[r] = 0.f;
    for (int i : m_subset) m_rankTotal[static_cast<size_t>(m_blended[static_cast<size_t>(i)].rank)] +=
        m_blended[static_cast<size_t>(i)].weight;
    float remaining = 1.f;
    for (size_t r = 0; r < m_layers.size(); ++r) {
        const float total = m_rankTotal[r];
        m_rankScale[r] = total > 1.f ? 1.f / total : 1.f;
        m_rankRemaining[r] = remaining > 0.f ? remaining : 0.f;
        if (remaining > 0.f) remaining *= 1.f - std::min(total, 1.f);
    }
    for (int i : m_subset) {
        const Contribution& c = m_blended[static_cast<size_t>(i)];
        const size_t r = static_cast<size_t>(c.rank);
        m_shares[static_cast<size_t>(i)] = m_rankRemaining[r] > 0.f ? c.weight * m_rankScale[r] * m_rankRemaining[r] : 0.f;
    }
}

void Animation::Sample() { ApplyPoses(); }

void Animation::ApplyPoses() {
    m_blended.clear();
    m_additive.clear();
    for (const auto& s : m_states) {
        s->m_effectiveWeight = 0.f;
        Contribution c{s.get(), -1, 0.f, 0.f, 0};
        if (s->m_enabled && s->m_weight > 0.f) {
            c.weight = s->m_weight;
            c.time = static_cast<float>(s->SampleTimeAt(s->m_time));
        } else if (s->m_endedThisFrame && s->m_endWeight > 0.f) {
            c.weight = s->m_endWeight;
            c.time = static_cast<float>(s->m_endSampleTime);
        } else {
            continue;
        }
        (s->m_blendMode == AnimationBlendMode::Additive ? m_additive : m_blended).push_back(c);
    }
    if (m_blended.empty() && m_additive.empty()) return;
    for (auto* list : {&m_blended, &m_additive})
        for (Contribution& c : *list) c.binding = Bind(c.state->m_clip);
    ResolveBones();

    // Layers of the blended states, highest first, and each state's rank among them.
    m_layers.clear();
    for (const Contribution& c : m_blended) {
        if (std::find(m_layers.begin(), m_layers.end(), c.state->m_layer) != m_layers.end()) continue;
        m_layers.push_back(c.state->m_layer);
        for (size_t i = m_layers.size() - 1; i > 0 && m_layers[i - 1] < m_layers[i]; --i)
            std::swap(m_layers[i - 1], m_layers[i]);
    }
    for (Contribution& c : m_blended)
        c.rank = static_cast<int>(std::find(m_layers.begin(), m_layers.end(), c.state->m_layer) - m_layers.begin());
    m_rankTotal.resize(m_layers.size());
    m_rankScale.resize(m_layers.size());
    m_rankRemaining.resize(m_layers.size());
    m_shares.assign(m_blended.size(), 0.f);

    m_subsetShares.clear();
    m_shareRows.clear();
    m_subset.clear();
    for (size_t i = 0; i < m_blended.size(); ++i) m_subset.push_back(static_cast<int>(i));
    DistributeByLayer();
    for (size_t i = 0; i < m_blended.size(); ++i) m_blended[i].state->m_effectiveWeight = m_shares[i];
    for (Contribution& c : m_additive) {
        c.weight = std::min(c.weight, 1.f);
        c.state->m_effectiveWeight = c.weight;
    }

    // The curve of each contribution for each slot: blended ones first, then additive ones.
    const size_t count = m_blended.size() + m_additive.size();
    m_curveAt.assign(m_slots.size() * count, -1);
    for (size_t k = 0; k < count; ++k) {
        const Contribution& c = k < m_blended.size() ? m_blended[k] : m_additive[k - m_blended.size()];
        const std::vector<int>& slots = m_bindings[static_cast<size_t>(c.binding)].slots;
        for (size_t curve = 0; curve < slots.size(); ++curve)
            m_curveAt[static_cast<size_t>(slots[curve]) * count + k] = static_cast<int>(curve);
    }

    enum Channel { kPosition, kRotation, kScale };
    const auto keyed = [](const TransformCurve& curve, Channel channel) {
        return channel == kPosition ? !curve.position.empty()
                                    : channel == kRotation ? !curve.rotation.empty() : !curve.scale.empty();
    };
    for (size_t slot = 0; slot < m_slots.size(); ++slot) {
        Transform* bone = m_slots[slot].transform;
        if (bone == nullptr) continue;
        const int* curveAt = &m_curveAt[slot * count];
        if (std::all_of(curveAt, curveAt + count, [](int curve) { return curve < 0; })) continue;
        const auto curveOf = [&](const Contribution& c, size_t k) -> const TransformCurve& {
            return c.state->m_clip->Curves()[static_cast<size_t>(curveAt[k])];
        };
        for (Channel channel : {kPosition, kRotation, kScale}) {
            m_subset.clear();
            uint64_t mask = 0;
            for (size_t i = 0; i < m_blended.size(); ++i) {
                const Contribution& c = m_blended[i];
                if (curveAt[i] < 0 || !keyed(curveOf(c, i), channel) || !Drives(*c.state, static_cast<int>(slot)))
                    continue;
                m_subset.push_back(static_cast<int>(i));
                if (i < 64) mask |= uint64_t{1} << i;
            }
            const float* shares = m_shares.data();
            float total = 0.f;
            if (!m_subset.empty()) {
                // Most bones are keyed by the same states: their shares are worked out once a pass.
                const SubsetShares* known = nullptr;
                if (m_blended.size() <= 64)
                    for (const SubsetShares& k : m_subsetShares)
                        if (k.mask == mask) known = &k;
                if (known != nullptr) {
                    shares = &m_shareRows[known->row];
                    total = known->total;
                } else {
                    DistributeByLayer();
                    for (int i : m_subset) total += m_shares[static_cast<size_t>(i)];
                    if (m_blended.size() <= 64) {
                        m_subsetShares.push_back(SubsetShares{mask, m_shareRows.size(), total});
                        m_shareRows.insert(m_shareRows.end(), m_shares.begin(), m_shares.end());
                    }
                }
            }

            Vector3 position = bone->LocalPosition();
            Quaternion rotation = bone->LocalRotation();
            Vector3 scale = bone->LocalScale();
            bool changed = total > 0.f;
            if (changed) {
                Vector3 sum = Vector3::Zero();
                Quaternion q(0.f, 0.f, 0.f, 0.f);
                for (size_t n = 0; n < m_subset.size(); ++n) {
                    const size_t i = static_cast<size_t>(m_subset[n]);
                    const Contribution& c = m_blended[i];
                    const TransformCurve& curve = curveOf(c, i);
                    const float w = shares[i] / total;
                    if (channel == kPosition) sum += TransformCurve::Evaluate(curve.position, c.time) * w;
                    if (channel == kScale) sum += TransformCurve::Evaluate(curve.scale, c.time) * w;
                    if (channel == kRotation) {
                        Quaternion r = TransformCurve::Evaluate(curve.rotation, c.time);
                        if (n > 0 && Quaternion::Dot(r, q) < 0.f) r = Quaternion(-r.x, -r.y, -r.z, -r.w);
                        q = Quaternion(q.x + r.x * w, q.y + r.y * w, q.z + r.z * w, q.w + r.w * w);
                    }
                }
                if (channel == kPosition) position = sum;
                if (channel == kScale) scale = sum;
                if (channel == kRotation) rotation = q.Normalized();
            }
            for (size_t a = 0; a < m_additive.size(); ++a) {
                const size_t k = m_blended.size() + a;
                const Contribution& c = m_additive[a];
                if (curveAt[k] < 0) continue;
                const TransformCurve& curve = curveOf(c, k);
                if (!keyed(curve, channel) || !Drives(*c.state, static_cast<int>(slot))) continue;
                changed = true;
                if (channel == kPosition)
                    position += (TransformCurve::Evaluate(curve.position, c.time) -
                                 TransformCurve::Evaluate(curve.position, 0.f)) * c.weight;
                if (channel == kScale)
                    scale += (TransformCurve::Evaluate(curve.scale, c.time) - TransformCurve::Evaluate(curve.scale, 0.f)) *
                             c.weight;
                if (channel == kRotation) {
                    const Quaternion change = Quaternion::Inverse(TransformCurve::Evaluate(curve.rotation, 0.f)) *
                                              TransformCurve::Evaluate(curve.rotation, c.time);
                    rotation = (rotation * Quaternion::Slerp(Quaternion::Identity(), change, c.weight)).Normalized();
                }
            }
            if (!changed) continue;
            if (channel == kPosition) bone->SetLocalPosition(position);
            if (channel == kRotation) bone->SetLocalRotation(rotation);
            if (channel == kScale) bone->SetLocalScale(scale);
        }
    }
}

}  // namespace engine

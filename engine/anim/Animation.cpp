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

// Shares of the pose for entries given as (layer, weight): higher layers first, each taking
// min(total, 1) of what the layers above left, split by weight.
void DistributeByLayer(const std::vector<std::pair<int, float>>& entries, std::vector<float>& shares) {
    shares.assign(entries.size(), 0.f);
    std::vector<size_t> order(entries.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return entries[a].first > entries[b].first; });
    float remaining = 1.f;
    for (size_t begin = 0; begin < order.size() && remaining > 0.f;) {
        size_t end = begin;
        float total = 0.f;
        while (end < order.size() && entries[order[end]].first == entries[order[begin]].first)
            total += entries[order[end++]].second;
        const float scale = total > 1.f ? 1.f / total : 1.f;
        for (size_t i = begin; i < end; ++i) shares[order[i]] = entries[order[i]].second * scale * remaining;
        remaining *= 1.f - std::min(total, 1.f);
        begin = end;
    }
}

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
    std::vector<PendingEvent> events;
    UpdateFades(dt);
    AdvanceTimes(dt, events);
    StartQueued();
    ApplyPoses();
    for (const auto& s : m_states) s->m_endedThisFrame = false;
    RemoveFinishedClones();
    SendEvents(events);  // last: a receiver may change or destroy this component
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
    std::vector<AnimationState*> done;
    for (int layer : m_syncedLayers) {
        std::vector<AnimationState*> members;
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
                              std::vector<PendingEvent>& events) const {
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

    std::vector<std::pair<double, size_t>> hits;  // (time of passing, event index)
    const auto addFamily = [&](double base, size_t index) {
        const double kFirst = std::floor((lo - base) / period) - 1.0;
        const double kLast = std::ceil((hi - base) / period) + 1.0;
        for (double k = kFirst; k <= kLast; k += 1.0)
            if (const double u = base + k * period; inside(u)) hits.emplace_back(u, index);
    };
    // The starting point fires the events at its place in the clip only (the start of a loop, not
    // the end of the one before).
    const double startPlace = state.SampleTimeAt(from);
    for (size_t i = 0; i < clip.Events().size(); ++i) {
        const double time = clip.Events()[i].time;
        if (time < 0.0 || time > length) continue;
        if (includeFrom && std::abs(time - startPlace) <= kTimeEpsilon) hits.emplace_back(from, i);
        if (!repeats) {
            if (inside(time)) hits.emplace_back(time, i);
            continue;
        }
        addFamily(time, i);
        // Backwards passes of a ping-pong; at either end the two directions meet in one passing.
        if (mode == WrapMode::PingPong && time > 0.0 && time < length) addFamily(2.0 * length - time, i);
    }
    // Passings at one moment (the end of a loop and the start of the next) go in playback order:
    // the event later in the clip belongs to the earlier pass when playing forwards.
    const auto& list = clip.Events();
    std::stable_sort(hits.begin(), hits.end(), [&](const auto& a, const auto& b) {
        if (a.first != b.first) return forward ? a.first < b.first : a.first > b.first;
        return forward ? list[a.second].time > list[b.second].time : list[a.second].time < list[b.second].time;
    });
    for (const auto& [u, index] : hits) {
        const AnimationEvent& event = clip.Events()[index];
        events.push_back(PendingEvent{event.functionName, EventArgument(clip, event)});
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
        Owner().SendMessage(event.function, event.argument, SendOptions::DontRequireReceiver);
    }
}

// ----- poses -----

Transform* Animation::Bone(const std::string& path) {
    Transform& root = GetTransform();
    if (path.empty()) return &root;
    const auto cached = m_bones.find(path);
    if (cached != m_bones.end()) {
        if (Transform* bone = cached->second.Get(); bone != nullptr && bone->IsChildOf(root)) return bone;
    }
    Transform* bone = root.Find(path);
    if (bone != nullptr) {
        m_bones[path] = Ref<Transform>(bone);
    } else if (m_missingBones.insert(path).second) {
        PlatformLog::Warning("Animation '" + FullName() + "': a clip animates '" + path +
                             "', which is not a child of this object; that curve is ignored");
    }
    return bone;
}

void Animation::Sample() { ApplyPoses(); }

void Animation::ApplyPoses() {
    struct Contribution {
        AnimationState* state;
        float weight;
        float time;  // in the clip
    };
    std::vector<Contribution> blended, additive;
    for (const auto& s : m_states) {
        s->m_effectiveWeight = 0.f;
        Contribution c{s.get(), 0.f, 0.f};
        if (s->m_enabled && s->m_weight > 0.f) {
            c.weight = s->m_weight;
            c.time = static_cast<float>(s->SampleTimeAt(s->m_time));
        } else if (s->m_endedThisFrame && s->m_endWeight > 0.f) {
            c.weight = s->m_endWeight;
            c.time = static_cast<float>(s->m_endSampleTime);
        } else {
            continue;
        }
        (s->m_blendMode == AnimationBlendMode::Additive ? additive : blended).push_back(c);
    }
    if (blended.empty() && additive.empty()) return;

    std::vector<std::pair<int, float>> entries;
    std::vector<float> shares;
    for (const Contribution& c : blended) entries.emplace_back(c.state->m_layer, c.weight);
    DistributeByLayer(entries, shares);
    for (size_t i = 0; i < blended.size(); ++i) blended[i].state->m_effectiveWeight = shares[i];
    for (Contribution& c : additive) {
        c.weight = std::min(c.weight, 1.f);
        c.state->m_effectiveWeight = c.weight;
    }

    std::vector<const std::string*> paths;
    for (const auto* list : {&blended, &additive})
        for (const Contribution& c : *list)
            for (const TransformCurve& curve : c.state->m_clip->Curves())
                if (std::none_of(paths.begin(), paths.end(), [&](const std::string* p) { return *p == curve.path; }))
                    paths.push_back(&curve.path);

    enum Channel { kPosition, kRotation, kScale };
    const auto keyed = [](const TransformCurve& curve, Channel channel) {
        return channel == kPosition ? !curve.position.empty()
                                    : channel == kRotation ? !curve.rotation.empty() : !curve.scale.empty();
    };
    std::vector<const TransformCurve*> curves;
    std::vector<float> times;
    for (const std::string* path : paths) {
        Transform* bone = Bone(*path);
        if (bone == nullptr) continue;
        for (Channel channel : {kPosition, kRotation, kScale}) {
            entries.clear();
            curves.clear();
            times.clear();
            for (const Contribution& c : blended) {
                const TransformCurve* curve = c.state->m_clip->FindCurve(*path);
                if (curve == nullptr || !keyed(*curve, channel) || !c.state->DrivesBone(*bone)) continue;
                entries.emplace_back(c.state->m_layer, c.weight);
                curves.push_back(curve);
                times.push_back(c.time);
            }
            DistributeByLayer(entries, shares);
            float total = 0.f;
            for (float share : shares) total += share;

            Vector3 position = bone->LocalPosition();
            Quaternion rotation = bone->LocalRotation();
            Vector3 scale = bone->LocalScale();
            bool changed = total > 0.f;
            if (changed) {
                Vector3 sum = Vector3::Zero();
                Quaternion q(0.f, 0.f, 0.f, 0.f);
                for (size_t i = 0; i < curves.size(); ++i) {
                    const float w = shares[i] / total;
                    if (channel == kPosition) sum += TransformCurve::Evaluate(curves[i]->position, times[i]) * w;
                    if (channel == kScale) sum += TransformCurve::Evaluate(curves[i]->scale, times[i]) * w;
                    if (channel == kRotation) {
                        Quaternion r = TransformCurve::Evaluate(curves[i]->rotation, times[i]);
                        if (i > 0 && Quaternion::Dot(r, q) < 0.f) r = Quaternion(-r.x, -r.y, -r.z, -r.w);
                        q = Quaternion(q.x + r.x * w, q.y + r.y * w, q.z + r.z * w, q.w + r.w * w);
                    }
                }
                if (channel == kPosition) position = sum;
                if (channel == kScale) scale = sum;
                if (channel == kRotation) rotation = q.Normalized();
            }
            for (const Contribution& c : additive) {
                const TransformCurve* curve = c.state->m_clip->FindCurve(*path);
                if (curve == nullptr || !keyed(*curve, channel) || !c.state->DrivesBone(*bone)) continue;
                changed = true;
                if (channel == kPosition)
                    position += (TransformCurve::Evaluate(curve->position, c.time) -
                                 TransformCurve::Evaluate(curve->position, 0.f)) * c.weight;
                if (channel == kScale)
                    scale += (TransformCurve::Evaluate(curve->scale, c.time) - TransformCurve::Evaluate(curve->scale, 0.f)) *
                             c.weight;
                if (channel == kRotation) {
                    const Quaternion change = Quaternion::Inverse(TransformCurve::Evaluate(curve->rotation, 0.f)) *
                                              TransformCurve::Evaluate(curve->rotation, c.time);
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

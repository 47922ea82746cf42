/*
 * Plays animation clips on a tree of transforms: it keeps one state per named clip, plus clones
 * for queued plays, and each update turns times and weights into bone poses. Advance() runs the
 * fades, moves the times while collecting clip events, starts queued plays whose turn has come,
 * applies the poses, clears finished work away and sends the events last, since a receiver may
 * destroy the component. Playing states sit on m_live in the order of m_states, so a frame need
 * not walk the idle ones. The pose pass caches a plan of samples and a table of shares, and
 * rebuilds them when the generation, version and change counters kept here differ.
 */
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

// Channels of a bone, in the order of the pose pass's per-channel lists.
enum Channel : size_t { kPosition, kRotation, kScale, kChannels };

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

// Stop and Rewind are overloaded, so the casts pick the forms without arguments.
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

// Appended to the original state's name, not to a clone's, so the suffix does not pile up. State()
// skips clones, so this name cannot be found for a play.
const std::string kCloneSuffix = " - Queued Clone";

}  // namespace

Animation::Animation() = default;
Animation::~Animation() = default;

// ----- clips and states -----

void Animation::SetClip(std::shared_ptr<AnimationClip> clip) {
    // A null clip just clears the default; the states made so far stay.
    m_Animation = std::move(clip);
    if (!m_Animation) return;
    // The default is looked up by clip, not by name, because it may already be listed under
    // another name. When no state holds it, AddClip() takes over, and that replaces the clip of a
    // state with the same name.
    for (const auto& s : m_states)
        if (!s->m_isClone && s->m_clip == m_Animation) return;
    AddClip(m_Animation, m_Animation->Name());
}

// Makes states for the serialized clips that have none yet. Clips already held by a state are
// passed over, so it can run again at any time; Awake(), Start() and the removals rely on that.
void Animation::AddListedClips() {
    const auto add = [this](const std::shared_ptr<AnimationClip>& clip) {
        for (const auto& s : m_states)
            if (!s->m_isClone && s->m_clip == clip) return;
        // Names are the lookup key, so the first clip keeps a contested name. With two different
        // clips both called "Run", the one earlier in m_Animations gets the state and the other
        // gets none.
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
        // The default clip comes after the listed ones, so on a name clash the listed clip wins.
        // It then joins m_Animations too, so that list also covers it.
        add(m_Animation);
        if (std::find(m_Animations.begin(), m_Animations.end(), m_Animation) == m_Animations.end())
            m_Animations.push_back(m_Animation);
    }
}

// Appends a state and prepares what its first play needs: the bone binding, room on m_live and the
// key cursors. The new state is stopped and off m_live until Wake() puts it there.
AnimationState& Animation::CreateState(std::string name, std::shared_ptr<AnimationClip> clip) {
    // Bound now rather than at its first play, so that starting a clip in play allocates nothing.
    if (clip) Bind(clip);
    m_states.push_back(std::make_unique<AnimationState>(*this, std::move(name), std::move(clip)));
    ++m_stateChanges;
    AnimationState& state = *m_states.back();
    // m_index must equal the position in m_states: Wake() checks it and sorts m_live by it.
    state.m_index = m_states.size() - 1;
    // m_live can hold at most every state, so matching the capacity here lets Wake() insert
    // without allocating.
    if (m_live.capacity() < m_states.capacity()) m_live.reserve(m_states.capacity());
    // Read through state.m_clip, because the parameter was moved from above.
    if (state.m_clip) CursorsFor(state, state.m_clip->PackedKeys());
    return state;
}

// Adds a clip under a name, or under its own name when none is given. If the name is taken, that
// state gets the new clip and keeps its time, weight and settings, so pointers to it stay good.
void Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string name) {
    if (!clip) {
        PlatformLog::Error("Animation::AddClip() ... '" + FullName() + "': the clip is null; nothing added");
        return;
    }
    if (name.empty()) name = clip->Name();
    if (std::find(m_Animations.begin(), m_Animations.end(), clip) == m_Animations.end()) m_Animations.push_back(clip);
    if (AnimationState* existing = State(name)) {
        // The old clip is swapped out before ForgetUnusedClip() looks, or the state would still
        // count as its user. Adding the same clip again is harmless: the state holds it after the
        // swap, so nothing is forgotten.
        std::shared_ptr<AnimationClip> old = std::exchange(existing->m_clip, std::move(clip));
        ForgetUnusedClip(old);
        Bind(existing->m_clip);
        CursorsFor(*existing, existing->m_clip->PackedKeys());
        return;
    }
    CreateState(std::move(name), std::move(clip));
}

// Drops a clip's binding and list entries once no state holds it, queued clones included. The bone
// slots stay. Erasing a binding shifts the later ones, which is why BindingOf() checks a
// remembered index before using it. Pass a pointer that does not live in m_Animations, since
// entries there are erased while it is being compared.
void Animation::ForgetUnusedClip(const std::shared_ptr<AnimationClip>& clip) {
    for (const auto& s : m_states)
        if (s->m_clip == clip) return;
    std::erase_if(m_bindings, [&](const ClipBinding& b) { return b.clip == clip; });
    std::erase(m_Animations, clip);
    if (m_Animation == clip) m_Animation.reset();
}

// Takes out every state the test accepts, with its queue entries, and puts the indices, m_live and
// the clone count right again. Ordinary states are destroyed, so pointers to them end here; clones
// move to the spare list for reuse.
void Animation::RemoveStates(const std::function<bool(const AnimationState&)>& which) {
    // The queue goes first: the test may look at a clone's clip, and the pass below moves that
    // clip out.
    std::erase_if(m_queue, [&](const QueuedPlay& q) { return which(*q.clone); });
    m_removedClips.clear();
    std::erase_if(m_states, [&](std::unique_ptr<AnimationState>& s) {
        if (!which(*s)) return false;
        // Clips are set aside, since ForgetUnusedClip() walks m_states and cannot run while the
        // erase is shuffling that list. Holding them here also keeps each clip alive until it has
        // been dealt with.
        m_removedClips.push_back(std::move(s->m_clip));
        // Wake() returns early for a state flagged live, so a spare must not carry the flag into
        // its next use.
        s->m_live = false;
        // A clone's room is kept for the next queued play; it holds no clip meanwhile.
        if (s->m_isClone) m_spareClones.push_back(std::move(s));
        return true;
    });
    ++m_stateChanges;
    // Indices after the first gap have moved, and m_live may still point to removed states. Both
    // must be mended before anything else walks them.
    RenumberStates();
    m_cloneCount = static_cast<int>(
        std::count_if(m_states.begin(), m_states.end(), [](const auto& s) { return s->m_isClone; }));
    for (const auto& clip : m_removedClips) ForgetUnusedClip(clip);
    m_removedClips.clear();
}

void Animation::RemoveClip(std::string_view nameView) {
    const std::string name(nameView);  // the view may point into a state about to go
    // Clips not yet turned into states are added first, so that the removal also finds them and
    // takes them off m_Animations. Otherwise a later AddListedClips() would bring them back.
    // Clones go with the name they were queued under.
    AddListedClips();
    RemoveStates([&](const AnimationState& s) { return s.m_isClone ? s.m_sourceName == name : s.m_name == name; });
}

void Animation::RemoveClip(const AnimationClip& clip) {
    AddListedClips();
    // Matches by identity, so every state on this clip goes, whatever its name, along with its
    // clones.
    RemoveStates([&](const AnimationState& s) { return s.m_clip.get() == &clip; });
}

int Animation::GetClipCount() const {
    // Counts states rather than clips: one clip added under two names counts twice, and queued
    // clones do not count.
    return static_cast<int>(std::count_if(m_states.begin(), m_states.end(),
                                          [](const auto& s) { return !s->m_isClone; }));
}

AnimationState* Animation::State(std::string_view name) const {
    for (const auto& s : m_states)
        if (!s->m_isClone && s->m_name == name) return s.get();
    return nullptr;
}

std::vector<AnimationState*> Animation::States() const {
    // Includes the queued clones. The pointers are borrowed and hold until the state is removed.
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
    // Decides which states a play affects: with StopAll every one, otherwise those on the same
    // layer. The same rule picks what is stopped, what fades out and what a queued play waits for.
    return mode == PlayMode::StopAll || other.m_layer == played.m_layer;
}

// Puts a state back to its beginning with no weight. It stays on m_live until PruneLive(), so
// Advance() can stop states while it loops over that list.
void Animation::StopState(AnimationState& state) {
    state.m_enabled = false;
    state.m_time = 0.0;
    // Makes the next advance fire the events that sit exactly at the starting point.
    state.m_atStart = true;
    state.m_weight = 0.f;
    state.m_fade.active = false;
    // AdvanceState() sets this flag again after its own call here, to keep the last pose for one
    // more pass.
    state.m_endedThisFrame = false;
}

// Starts a state at full weight and stops the others in scope. Its time is left alone: a state
// already running goes on from where it is, while a stopped one begins at 0 because StopState()
// left it there.
void Animation::PlayState(AnimationState& state, PlayMode mode) {
    // Clones still waiting in the queue are spared, so a play does not cancel what was queued.
    for (const auto& other : m_states)
        if (other.get() != &state && !other->m_waiting && InScope(state, *other, mode)) StopState(*other);
    state.m_waiting = false;
    state.m_enabled = true;
    state.m_weight = 1.f;
    state.m_fade.active = false;
    Wake(state);
}

// Puts a state on m_live at the place its index gives, so that walking m_live visits states in the
// order of m_states. With indices 0, 3 and 5 on the list, waking index 4 steps back past 5 and
// inserts before it.
void Animation::Wake(AnimationState& state) {
    if (state.m_live) return;
    // A state removed from this component (a spare clone) is not on the list of states.
    if (state.m_index >= m_states.size() || m_states[state.m_index].get() != &state) return;
    state.m_live = true;
    auto at = m_live.end();
    while (at != m_live.begin() && (*(at - 1))->m_index > state.m_index) --at;
    m_live.insert(at, &state);
}

// Rebuilds the indices and m_live from the order of m_states. Going by the m_live flags, it drops
// pointers to removed states without reading through them.
void Animation::RenumberStates() {
    m_live.clear();
    for (size_t i = 0; i < m_states.size(); ++i) {
        AnimationState& state = *m_states[i];
        state.m_index = i;
        if (state.m_live) m_live.push_back(&state);
    }
}

// Takes idle states off m_live. One whose effective weight is not yet 0 stays for another pass,
// because ApplyPoses() clears that weight for listed states alone; a clip that has just ended
// therefore leaves the list one update later.
void Animation::PruneLive() {
    std::erase_if(m_live, [](AnimationState* s) {
        if (s->m_enabled || s->m_fade.active || s->m_endedThisFrame || s->m_effectiveWeight != 0.f) return false;
        s->m_live = false;
        return true;
    });
}

// Fades a state up to weight 1 while the running states in scope fade to 0 and stop there.
void Animation::CrossFadeState(AnimationState& state, float fadeLength, PlayMode mode) {
    // Written as a negation so that NaN also lands here, along with zero and negative lengths, and
    // plays at once.
    if (!(fadeLength > 0.f)) {
        PlayState(state, mode);
        return;
    }
    state.m_waiting = false;
    // A state already running keeps its time and weight and fades on from there; a stopped one
    // starts from weight 0.
    if (!state.m_enabled) {
        state.m_enabled = true;
        state.m_weight = 0.f;
        Wake(state);
    }
    state.BeginFade(1.f, fadeLength, false);
    for (const auto& other : m_states) {
        if (other.get() == &state || other->m_waiting || !other->m_enabled || !InScope(state, *other, mode)) continue;
        // A state with no weight has nothing to fade, so it stops at once instead of running
        // unseen for the length of the fade.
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

// Plays the default clip through whichever state holds it, whatever that state is called. Without
// such a state the clip is added under its own name first. Returns false when there is no default.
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

// Moves one state's weight without touching the others. A state blended down to 0 is not stopped:
// it stays enabled and its time runs on.
void Animation::Blend(std::string_view name, float targetWeight, float fadeLength) {
    AnimationState* state = FindForPlay(name, "Blend");
    if (state == nullptr) return;
    if (!state->m_enabled) {
        state->m_enabled = true;
        state->m_weight = 0.f;
        Wake(*state);
    }
    // A negative, infinite or NaN target becomes 0, which keeps bad numbers out of the weights the
    // shares are summed from.
    state->BeginFade(std::isfinite(targetWeight) ? std::max(targetWeight, 0.f) : 0.f, fadeLength, false);
}

// Makes spare clones ahead of time so that queueing in play can reuse them. Clones in use count as
// held: asking for 6 with 2 spares and 1 clone in m_states makes 3 more.
void Animation::ReserveQueuedClones(int count) {
    AddListedClips();
    size_t longestName = 0, cursors = 0;
    int held = static_cast<int>(m_spareClones.size());
    for (const auto& s : m_states) {
        if (s->m_isClone) {
            ++held;
            continue;
        }
        longestName = std::max(longestName, s->m_name.size());
        if (s->m_clip) cursors = std::max(cursors, s->m_clip->PackedKeys().curves.size() * kChannels);
    }
    if (count <= held) return;
    const size_t total = m_states.size() + static_cast<size_t>(count - held);
    m_states.reserve(total);
    m_live.reserve(total);
    m_spareClones.reserve(static_cast<size_t>(count));
    m_removedClips.reserve(static_cast<size_t>(count));
    for (int i = held; i < count; ++i) {
        auto spare = std::make_unique<AnimationState>(*this, std::string(), nullptr);
        // Room for the longest name plus the suffix, so a spare can be renamed after any state
        // known now.
        spare->m_name.reserve(longestName + kCloneSuffix.size());
        spare->m_sourceName.reserve(longestName);
        spare->m_cursors.reserve(cursors);
        spare->m_isClone = true;
        m_spareClones.push_back(std::move(spare));
    }
}

// Gives a queued play a state of its own, so the same clip can run again while the original still
// plays. A spare is used if there is one, otherwise a new state is made.
AnimationState* Animation::MakeClone(AnimationState& source) {
    // The reference stays good while m_states grows, because the states live on the heap and the
    // list holds pointers to them.
    const std::string& sourceName = source.m_isClone ? source.m_sourceName : source.m_name;
    AnimationState* spare = nullptr;
    if (!m_spareClones.empty()) {
        spare = m_spareClones.back().get();
        spare->Renew(sourceName, kCloneSuffix, source.m_clip);
        if (spare->m_clip) Bind(spare->m_clip);
        // The owner is moved into m_states first, and then the emptied entry is popped. Popping
        // first would destroy the clone.
        m_states.push_back(std::move(m_spareClones.back()));
        spare->m_index = m_states.size() - 1;
        ++m_stateChanges;
        m_spareClones.pop_back();
        if (spare->m_clip) CursorsFor(*spare, spare->m_clip->PackedKeys());
    }
    AnimationState& clone = spare != nullptr ? *spare : CreateState(sourceName + kCloneSuffix, source.m_clip);
    // Settings are taken as they stand now; changing the original's speed or layer later does not
    // reach a clone already made.
    clone.m_speed = source.m_speed;
    clone.m_layer = source.m_layer;
    clone.m_wrapMode = source.m_wrapMode;
    clone.m_blendMode = source.m_blendMode;
    clone.m_mixing = source.m_mixing;
    clone.m_isClone = true;
    // Marks the clone as not started. Without the mark it would look like a finished clone, being
    // disabled, and the next cleanup could remove it before its turn.
    clone.m_waiting = true;
    clone.m_sourceName = sourceName;
    ++m_cloneCount;
    return &clone;
}

// Clones the named state and either starts the clone now or puts it in line. The returned pointer
// is meant for the length of that play: once finished, the clone becomes a spare and may come back
// under another name.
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
        // Tried at once, so a play queued while nothing in scope is running starts without waiting
        // for the next update.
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

// Tells whether a queued play may start: no earlier entry in its scope is still waiting, and each
// running state in scope is within the fade length of its end. With a 0.3 s fade, a clip of 1 s
// lets it start from 0.7 s on, so the fade covers the clip's last part.
bool Animation::QueueReady(const QueuedPlay& entry) const {
    for (const QueuedPlay& earlier : m_queue) {
        // Compares addresses, so the argument must be an element of m_queue and not a copy.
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

// Starts every queued play that is ready, in queue order. With two plays on one layer and nothing
// running, the first starts and the second then finds it running and waits. Each start takes an
// entry off the queue, so the loop ends.
void Animation::StartQueued() {
    for (size_t i = 0; i < m_queue.size();) {
        if (!QueueReady(m_queue[i])) {
            ++i;
            continue;
        }
        // Copied before the erase, which invalidates the element.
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
    // Queued plays are dropped with their clones, so nothing starts by itself after a stop.
    m_queue.clear();
    RemoveStates([](const AnimationState& s) { return s.m_isClone; });
    for (const auto& s : m_states) StopState(*s);
}

void Animation::Stop(std::string_view nameView) {
    const std::string name(nameView);  // the view may point into a clone about to go
    // Also cancels plays of this name still in the queue, since RemoveStates() drops their
    // entries.
    RemoveStates([&](const AnimationState& s) { return s.m_isClone && s.m_sourceName == name; });
    if (AnimationState* state = State(name)) StopState(*state);
}

// Sets the time back without starting or stopping anything. Waiting clones are skipped, as they
// have not started yet.
void Animation::Rewind() {
    for (const auto& s : m_states)
        if (!s->m_waiting) s->SetTime(0.f);
}

void Animation::Rewind(std::string_view name) {
    for (const auto& s : m_states)
        if (!s->m_waiting && (s->m_isClone ? s->m_sourceName == name : s->m_name == name)) s->SetTime(0.f);
}

// Every enabled state is on m_live.
bool Animation::IsPlaying() const {
    return std::any_of(m_live.begin(), m_live.end(), [](const AnimationState* s) { return s->m_enabled; });
}

bool Animation::IsPlaying(std::string_view name) const {
    // A running clone counts as its original, so a queued play of "Run" answers to "Run".
    return std::any_of(m_live.begin(), m_live.end(), [&](const AnimationState* s) {
        return s->m_enabled && (s->m_isClone ? s->m_sourceName == name : s->m_name == name);
    });
}

// True as well while a clone of the same original runs, so a caller holding the original state
// sees its queued plays. The clone count spares the search when there are none.
bool Animation::IsPlaying(const AnimationState& state) const {
    if (state.m_enabled) return true;
    if (m_cloneCount == 0) return false;
    const std::string& name = state.m_isClone ? state.m_sourceName : state.m_name;
    return std::any_of(m_live.begin(), m_live.end(),
                       [&](const AnimationState* s) { return s->m_enabled && s->m_isClone && s->m_sourceName == name; });
}

// Puts the states of a layer in step with each other. The first layer added also moves Advance()
// from its single pass to the slower AdvanceTimes().
void Animation::SyncLayer(int layer) {
    if (std::find(m_syncedLayers.begin(), m_syncedLayers.end(), layer) == m_syncedLayers.end())
        m_syncedLayers.push_back(layer);
}

bool Animation::IsFinishedClone(const AnimationState& s) { return s.m_isClone && !s.m_waiting && !s.m_enabled; }

// Sends finished clones back to the spares. The caller passes in whether m_states holds one, and
// the queue is looked at just when it does not.
void Animation::RemoveFinishedClones(bool inStates) {
    // Most frames finish none: a look first spares them the removal pass.
    const bool any = inStates || std::any_of(m_queue.begin(), m_queue.end(),
                                             [&](const QueuedPlay& q) { return IsFinishedClone(*q.clone); });
    if (any) RemoveStates([](const AnimationState& s) { return IsFinishedClone(s); });
}

// ----- the update -----

void Animation::Awake() { AddListedClips(); }

void Animation::Start() {
    // Repeated after Awake() to pick up clips listed in between.
    AddListedClips();
    if (m_PlayAutomatically && m_Animation) Play();
}

void Animation::Update() { Advance(m_UseUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

// Moves the component on by one frame step. A negative, zero or non-finite step counts as 0: times
// stand still, but poses are still applied and due queued plays still start.
void Animation::Advance(float seconds) {
    const double dt = std::isfinite(seconds) && seconds > 0.f ? seconds : 0.0;
    // The list is borrowed for this update: a receiver of the events may advance this component
    // again, or destroy it.
    std::vector<PendingEvent> events = std::move(m_events);
    events.clear();
    if (m_syncedLayers.empty()) {
        // Without synchronised layers a state's fade and time depend on that state alone: one
        // pass over the states does both, in the same order. The states off m_live would do
        // nothing here.
        for (AnimationState* s : m_live) {
            // The fade goes first: if it ends by stopping the state, the state must not advance or
            // send events in the same step.
            UpdateFade(*s, dt);
            s->m_synced = false;
            if (s->m_enabled) AdvanceState(*s, dt * s->m_speed, true, events);
        }
    } else {
        UpdateFades(dt);
        AdvanceTimes(dt, events);
    }
    // Runs between the times and the poses, so a play that takes over shows in this same frame. A
    // plain start stops the state that has just ended and replaces its last pose; a cross-fade
    // leaves that pose in for this pass, as the new state begins at weight 0.
    StartQueued();
    ApplyPoses();
    // Cleared once the poses are applied, so an ended clip's final pose is blended in exactly one
    // update.
    for (AnimationState* s : m_live) s->m_endedThisFrame = false;
    PruneLive();
    const bool finishedClone =
        m_cloneCount > 0 && std::any_of(m_states.begin(), m_states.end(), [](const auto& s) { return IsFinishedClone(*s); });
    RemoveFinishedClones(finishedClone);
    const Ref<Animation> self(this);
    SendEvents(events);  // last: a receiver may change or destroy this component
    // After the events this object may be gone, hence the check before touching a member. The list
    // is handed back if it has more room than what a nested update left, so its storage is reused
    // next frame.
    if (self && events.capacity() > m_events.capacity()) {
        events.clear();
        m_events = std::move(events);
    }
}

// Moves the weight in a straight line from fade.from to fade.to: 0.1 s into a 0.3 s fade from 1 to
// 0 it is about 0.67. At the end it is set to the exact target, and a fade-out marked for it stops
// the state.
void Animation::UpdateFade(AnimationState& state, double seconds) {
    AnimationState::Fade& fade = state.m_fade;
    if (!fade.active) return;
    fade.elapsed += seconds;
    if (fade.elapsed >= fade.duration - kTimeEpsilon) {
        state.m_weight = fade.to;
        fade.active = false;
        if (fade.stopWhenDone && fade.to <= 0.f) StopState(state);
    } else {
        state.m_weight = fade.from + (fade.to - fade.from) * static_cast<float>(fade.elapsed / fade.duration);
    }
}

void Animation::UpdateFades(double seconds) {
    for (const auto& s : m_states) UpdateFade(*s, seconds);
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
            // States without length have no cycle to share, and dividing by their length would
            // fail.
            if (!s->m_enabled || s->m_layer != layer || s->Length() <= 0.f) continue;
            members.push_back(s.get());
            // A state without weight still follows the others, ready to fade in at the right
            // place, but does not affect the rate.
            if (s->m_weight <= 0.f) continue;
            totalWeight += s->m_weight;
            weightedSpeed += double(s->m_weight) * s->m_speed / s->Length();
            // The heaviest state sets the common place, so the one seen most does not jump. On a
            // tie the earlier state leads.
            if (leader == nullptr || s->m_weight > leader->m_weight) leader = s.get();
        }
        // With no weighted state there is nothing to follow; the members then advance on their own
        // in the last loop.
        if (leader == nullptr) continue;
        const double normalized = leader->m_time / leader->Length() + weightedSpeed / totalWeight * seconds;
        for (AnimationState* s : members) {
            const double target = normalized * s->Length();
            // A state that joins now is moved to the common place silently: the stretch it skips
            // was not played, so its events must not fire. From the next update on it advances
            // normally.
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

// Moves one state by delta, collects the events passed and ends a play-once clip at either end of
// its length. With the other wrap modes m_time runs on past the clip's length, and SampleTimeAt()
// maps it back into the clip.
void Animation::AdvanceState(AnimationState& state, double delta, bool sendEvents, std::vector<PendingEvent>& events) {
    const double length = state.Length();
    const double from = state.m_time;
    double to = from + delta;
    const bool includeFrom = state.m_atStart;
    state.m_atStart = false;
    // The first advance after a start goes on even with no movement, so that events at the
    // starting point fire.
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
    // A state with no weight sends no events. This must come before the stop below, which clears
    // the weight.
    if (sendEvents && state.m_weight > 0.f) CollectEvents(state, from, to, includeFrom, events);
    if (ends) {
        // StopState() wipes weight and time, so both are saved for ApplyPoses() to show the final
        // pose once more. Without them the last part-step before the end would not be seen.
        const float weight = state.m_weight;
        StopState(state);
        state.m_endedThisFrame = true;
        state.m_endWeight = weight;
        state.m_endSampleTime = to;
    } else {
        state.m_time = to;
    }
}

// Finds the events passed between two times, across any number of loops, in playback order. The
// start is left out and the end included, so an event exactly on the border of two updates fires
// in the first of them and not again in the second.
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
    // Lists the times at which one event comes round. In a 1 s loop moving from 1.9 to 2.3, an
    // event at 0.25 gives k from 0 to 4, and of 0.25, 1.25, 2.25, 3.25 and 4.25 just 2.25 is
    // inside. The extra pass on each side guards against rounding; inside() has the last word. The
    // period must be above 0, so this is for repeating clips.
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
        // inside() leaves the starting point out, so its events are added here, at the first
        // advance after a start.
        if (includeFrom && std::abs(time - startPlace) <= kTimeEpsilon) hits.push_back(EventHit{from, i, hits.size()});
        if (!repeats) {
            if (inside(time)) hits.push_back(EventHit{time, i, hits.size()});
            continue;
        }
        // For a ping-pong clip of 1 s the period is 2 s: an event at 0.25 comes at 0.25 and 2.25
        // on the way forwards, and the second family adds 1.75 and 3.75 on the way back.
        addFamily(time, i);
        // Backwards passes of a ping-pong; at either end the two directions meet in one passing.
        if (mode == WrapMode::PingPong && time > 0.0 && time < length) addFamily(2.0 * length - time, i);
    }
    // Passings at one moment (the end of a loop and the start of the next) go in playback order:
    // the event later in the clip belongs to the earlier pass when playing forwards. Ties keep the
    // order found.
    const auto& list = clip.Events();
    // The hit's order settles full ties, because std::sort does not keep equal elements in place.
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

// Packs an event's parameter for SendMessage(). Objects are looked up by name at the moment the
// event is collected, not when it is delivered; one that is not found is sent as a null reference
// with a warning.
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

// Sends the collected events in order. Each receiver may destroy this component, so the reference
// is checked before every use of Owner(). The list must belong to the caller's frame, not to a
// member, as it has to outlive the component.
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
// Each clip's curves are bound once to slots of the bone table (by path). The pose pass then marks,
// per slot and channel, which blended states key it, works out the normalised weights once per
// distinct set of states, and lets each state walk its clip's packed curves in order, sampling
// from its key cursors and summing into a pose buffer by slot; additive states go on top, and each
// bone is written once, its rotation normalised there.

int Animation::SlotFor(const std::string& path) {
    // Gives a path its slot, shared by all clips that animate it. Slots are only appended, which
    // keeps the indices stored in bindings good. The flag makes the next ResolveBones() look up
    // the new path.
    const auto found = m_slotByPath.find(path);
    if (found != m_slotByPath.end()) return found->second;
    const int index = static_cast<int>(m_slots.size());
    m_slots.push_back(BoneSlot{path, {}, false, false, nullptr});
    m_slotByPath.emplace(path, index);
    m_slotsAdded = true;
    return index;
}

// Returns the index of a clip's binding, making it or bringing it up to date when the clip's
// curves have changed. Its slots run parallel to the clip's curves, and the pose code pairs
// slots[i] with the i-th packed curve.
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

// Finds the transform for a slot; an empty path means this object itself. A bone found earlier is
// kept while it is still below the root, even if it was moved under another parent there, so the
// path matters for the first search and after a loss. A missing bone is reported once per slot.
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

// Keeps the cached bone pointers valid before they are used. New slots or a change in the
// hierarchy resolve everything again; otherwise a change in the count of destroyed objects makes
// it check that the known bones still exist. The generation it raises tells Drives() and
// PlanBlend() that their caches are old.
void Animation::ResolveBones() {
    Transform& root = GetTransform();
    const uint64_t changes = Transform::HierarchyChanges();
    if (m_slotsAdded || changes != m_bonesResolvedAt) {
        for (BoneSlot& slot : m_slots) ResolveSlot(slot, root);
        m_slotsAdded = false;
        m_bonesResolvedAt = changes;
        m_bonesCheckedAt = Object::DestroyedCount();
        ++m_boneGeneration;
        return;
    }
    // With nothing destroyed since the last check, every bone found then is still there.
    if (Object::DestroyedCount() == m_bonesCheckedAt) return;
    m_bonesCheckedAt = Object::DestroyedCount();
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

// Tells whether a state may move a slot's bone. Without mixing transforms it moves them all.
// Otherwise the answers are worked out for every slot at once and kept until the bones, the mixing
// or the number of slots change.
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
        // A layer's weights are scaled down when they add up to more than 1, but not scaled up: a
        // lone state at 0.4 leaves 0.6 for the layers below.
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

// Shows the states at their present times and weights without moving time or sending events.
void Animation::Sample() { ApplyPoses(); }

void Animation::ApplyPoses() {
    // Room for every state blending at once, taken when the states outgrow it, so that a frame
    // blending more states than any before grows none of the lists. Half as much again is taken,
    // so that the queued clones a fight adds one by one do not grow the lists at each new one.
    if (m_blended.capacity() < m_states.size()) {
        // Ten states take room for 15, so the next five clones cause no growth.
        const size_t n = m_states.size() + m_states.size() / 2;
        for (auto* list : {&m_blended, &m_additive}) list->reserve(n);
        for (auto* list : {&m_layers, &m_subset}) list->reserve(n);
        for (auto* list : {&m_shares, &m_rankTotal, &m_rankScale, &m_rankRemaining}) list->reserve(n);
        m_planKey.reserve(2 + 4 * n);  // as PlanBlend() fills it
        for (auto* list : {&m_weighNow, &m_weighedWith}) list->reserve(2 * n);  // as ApplyPoses() fills them
        m_blendShares.reserve(n);
    }
    m_blended.clear();
    m_additive.clear();
    // A state off m_live has no share to clear and none to take.
    for (AnimationState* s : m_live) {
        // Cleared before the checks, so a state that no longer contributes ends at 0 and
        // PruneLive() can let it go.
        s->m_effectiveWeight = 0.f;
        Contribution c{s, -1, 0.f, 0.f, 0};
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
    // With nothing to show, the bones keep the pose they hold.
    if (m_blended.empty() && m_additive.empty()) return;
    // Every binding must be settled before ResolveBones(), since binding a changed clip can add
    // slots that still need their transforms.
    for (auto* list : {&m_blended, &m_additive})
        for (Contribution& c : *list) c.binding = BindingOf(*c.state);
    ResolveBones();

    // Layers of the blended states, highest first, and each state's rank among them.
    m_layers.clear();
    for (const Contribution& c : m_blended) {
        if (std::find(m_layers.begin(), m_layers.end(), c.state->m_layer) != m_layers.end()) continue;
        // The new layer is swapped forward until the list descends again, so rank 0 is the highest
        // layer.
        m_layers.push_back(c.state->m_layer);
        for (size_t i = m_layers.size() - 1; i > 0 && m_layers[i - 1] < m_layers[i]; --i)
            std::swap(m_layers[i - 1], m_layers[i]);
    }
    for (Contribution& c : m_blended)
        c.rank = static_cast<int>(std::find(m_layers.begin(), m_layers.end(), c.state->m_layer) - m_layers.begin());
    for (auto* list : {&m_rankTotal, &m_rankScale, &m_rankRemaining})
        if (list->size() != m_layers.size()) list->resize(m_layers.size());
    m_shares.assign(m_blended.size(), 0.f);

    m_weighNow.clear();
    for (const Contribution& c : m_blended) {
        // Weight and rank are all the shares depend on besides the plan; when both match the last
        // pass, WeighSubsets() keeps its table.
        m_weighNow.push_back(c.weight);
        m_weighNow.push_back(static_cast<float>(c.rank));
    }
    WeighSubsets(PlanBlend());
    // The reported weight is the state's share if every blended state keyed a bone; the shares on
    // a single bone can differ.
    for (size_t i = 0; i < m_blended.size(); ++i) m_blended[i].state->m_effectiveWeight = m_blendShares[i];
    for (Contribution& c : m_additive) {
        c.weight = std::min(c.weight, 1.f);
        c.state->m_effectiveWeight = c.weight;
    }

    // Blends summed per slot, each state walking its planned samples in its clip's packed order.
    const size_t blendedCount = m_blended.size();
    // Without additive states only the slots the blended states write are read again below; the
    // additive states read every slot's channel bits.
    m_pose.resize(m_slots.size());
    // An additive state may touch a slot no blended state wrote, and it reads that slot's channel
    // bits. All slots must then be cleared, or bits from an earlier pass would pass for this
    // one's.
    const bool everySlot = !m_additive.empty();
    const auto clearPose = [this](size_t slot) {
        // Rotations are summed from zero, not from identity, which would add a share of its own.
        // The channel bits are set in advance from WeighSubsets().
        m_pose[slot] = BonePose{Vector3::Zero(), Quaternion(0.f, 0.f, 0.f, 0.f), Vector3::Zero(), m_slotChanged[slot]};
    };
    if (everySlot) {
        for (size_t slot = 0; slot < m_slots.size(); ++slot) clearPose(slot);
    } else {
        for (uint32_t slot : m_changedSlots) clearPose(slot);
    }
    const size_t subsets = m_subsetRow.size();
    if (m_weightOf.size() != subsets) m_weightOf.resize(subsets);
    for (size_t k = 0; k < blendedCount; ++k) {
        const Contribution& c = m_blended[k];
        const PackedClipKeys& keys = c.state->m_clip->PackedKeys();
        // The cursor list holds kChannels entries per curve first and then one per timeline, as
        // CursorsFor() sizes it.
        uint32_t* timelineCursors = CursorsFor(*c.state, keys) + keys.curves.size() * kChannels;
        const float time = c.time;
        // This contribution's weight in each subset (0 where it takes no share).
        for (size_t subset = 0; subset < subsets; ++subset) {
            const int row = m_subsetRow[subset];
            m_weightOf[subset] = row < 0 ? 0.f : m_shareRows[static_cast<size_t>(row) + k];
        }
        // Where this state's time falls on each timeline its samples read, found once.
        if (m_timelineSamples.size() < keys.timelines.size()) m_timelineSamples.resize(keys.timelines.size());
        TimelineSample* at = m_timelineSamples.data();
        // Curves on the same timeline share one key search instead of each doing its own.
        for (uint32_t i = m_timelineStart[k]; i < m_timelineStart[k + 1]; ++i) {
            const uint32_t line = m_timelineUse[i];
            at[line] = keys.SampleTimeline(line, time, timelineCursors[line]);
        }
        const float* weightOf = m_weightOf.data();
        const PoseJob* end = m_jobs.data() + m_jobStart[k + 1];
        for (const PoseJob* job = m_jobs.data() + m_jobStart[k]; job != end; ++job) {
            // Weights can change without a new plan, so planned jobs may have no share at present
            // and are skipped here.
            const float w = weightOf[job->subset];
            if (!(w > 0.f)) continue;
            BonePose& pose = m_pose[job->slot];
            if (job->channel == kRotation) {
                Quaternion r = keys.RotationAt(job->run, at[job->run.timeline]);
                const Quaternion& q = pose.rotation;
                // A first sum starts from zero, where the sign test never turns r.
                if (!job->first && Quaternion::Dot(r, q) < 0.f) r = Quaternion(-r.x, -r.y, -r.z, -r.w);
                pose.rotation = Quaternion(q.x + r.x * w, q.y + r.y * w, q.z + r.z * w, q.w + r.w * w);
            } else {
                Vector3& sum = job->channel == kPosition ? pose.position : pose.scale;
                sum += keys.VectorAt(job->run, at[job->run.timeline]) * w;
            }
        }
    }

    // Additive states on top, each adding its change since its clip's first frame.
    for (const Contribution& c : m_additive) {
        const PackedClipKeys& keys = c.state->m_clip->PackedKeys();
        const std::vector<int>& slots = m_bindings[static_cast<size_t>(c.binding)].slots;
        // Advanced by kChannels in the loop header, so it stays with its curve even when the body
        // skips one.
        uint32_t* cursors = CursorsFor(*c.state, keys);
        for (size_t curve = 0; curve < slots.size(); ++curve, cursors += kChannels) {
            const int slot = slots[curve];
            const Transform* bone = m_slots[static_cast<size_t>(slot)].transform;
            if (bone == nullptr || !Drives(*c.state, slot)) continue;
            const PackedCurve& packed = keys.curves[curve];
            BonePose& pose = m_pose[static_cast<size_t>(slot)];
            uint32_t first = 0;  // a cursor of its own for the first frame
            if (packed.position.count > 0) {
                // A channel no blended state wrote starts from what the bone holds, as its sum
                // here is just zero.
                if (!(pose.changed & 1)) pose.position = bone->LocalPosition();
                pose.position += (keys.SampleVector(packed.position, c.time, cursors[kPosition]) -
                                  keys.SampleVector(packed.position, 0.f, first)) * c.weight;
                pose.changed |= 1;
            }
            if (packed.rotation.count > 0) {
                if (!(pose.changed & 2)) pose.rotation = bone->LocalRotation();
                const Quaternion start = keys.SampleRotation(packed.rotation, 0.f, first).Normalized();
                const Quaternion now = keys.SampleRotation(packed.rotation, c.time, cursors[kRotation]).Normalized();
                // The turn since the first frame, in the bone's own space. It is multiplied on the
                // right below, after slerp has cut it down to the weight.
                const Quaternion change = Quaternion::Inverse(start) * now;
                pose.rotation =
                    (pose.rotation.Normalized() * Quaternion::Slerp(Quaternion::Identity(), change, c.weight)).Normalized();
                pose.changed |= 2;
            }
            if (packed.scale.count > 0) {
                if (!(pose.changed & 4)) pose.scale = bone->LocalScale();
                // Scale is added as a difference, not multiplied: a clip going from 1 to 1.2 at
                // weight 0.5 adds 0.1.
                pose.scale += (keys.SampleVector(packed.scale, c.time, cursors[kScale]) -
                               keys.SampleVector(packed.scale, 0.f, first)) * c.weight;
                pose.changed |= 4;
            }
        }
    }

    // Each bone written once; channels nobody keyed keep what the bone holds.
    const auto writeBone = [this](size_t slot) {
        Transform* bone = m_slots[slot].transform;
        const BonePose& pose = m_pose[slot];
        // Bones missing from the hierarchy and slots nobody wrote are left alone.
        if (bone == nullptr || pose.changed == 0) return;
        bone->SetLocalPose(pose.changed & 1 ? pose.position : bone->LocalPosition(),
                           pose.changed & 2 ? pose.rotation : bone->LocalRotation(),
                           pose.changed & 4 ? pose.scale : bone->LocalScale());
    };
    if (everySlot) {
        for (size_t slot = 0; slot < m_slots.size(); ++slot) writeBone(slot);
    } else {
        for (uint32_t slot : m_changedSlots) writeBone(slot);
    }
}

// Returns a state's binding, using the remembered index if it still fits. The clip and its version
// are both compared, since ForgetUnusedClip() may have shifted other bindings into that place and
// the curves may have been edited.
int Animation::BindingOf(AnimationState& state) {
    const int known = state.m_binding;
    if (known >= 0 && static_cast<size_t>(known) < m_bindings.size()) {
        const ClipBinding& binding = m_bindings[static_cast<size_t>(known)];
        if (binding.clip == state.m_clip && binding.version == state.m_clip->CurveVersion()) return known;
    }
    state.m_binding = Bind(state.m_clip);
    return state.m_binding;
}

// Returns the state's key cursors, set back to 0 when the clip, its curves or the needed size have
// changed. The clip pointer is kept for comparison. The result points into m_cursors and is lost
// when that is assigned again.
uint32_t* Animation::CursorsFor(AnimationState& state, const PackedClipKeys& keys) {
    const AnimationClip* clip = state.m_clip.get();
    const size_t size = keys.curves.size() * kChannels + keys.timelines.size();
    if (state.m_cursorClip != clip || state.m_cursorVersion != clip->CurveVersion() || state.m_cursors.size() != size) {
        state.m_cursors.assign(size, 0);
        state.m_cursorClip = clip;
        state.m_cursorVersion = clip->CurveVersion();
    }
    return state.m_cursors.data();
}

// Works out which samples the blend needs and which contributions meet on each bone channel.
// Returns false when the last plan still fits. Weights, times and layers are not part of the key:
// they change the shares and the values, not the list of samples, so a fade can run on one plan.
bool Animation::PlanBlend() {
    const size_t blendedCount = m_blended.size();
    // What the plan depends on: the bone table, and each blended state with its clip's curves and
    // mixing transforms.
    // Compared in place first: most passes blend what the last one did.
    const auto keyOf = [](const Contribution& c, size_t part) -> uint64_t {
        switch (part) {
            case 0: return c.state->m_serial;
            case 1: return static_cast<uint64_t>(c.binding);
            case 2: return c.state->m_clip->CurveVersion();
            default: return c.state->m_mixingChanges;
        }
    };
    constexpr size_t kKeyParts = 4;
    bool same = m_planKey.size() == 2 + kKeyParts * blendedCount && m_planKey[0] == m_boneGeneration &&
                m_planKey[1] == m_slots.size();
    for (size_t k = 0; same && k < blendedCount; ++k)
        for (size_t part = 0; same && part < kKeyParts; ++part)
            same = m_planKey[2 + kKeyParts * k + part] == keyOf(m_blended[k], part);
    if (same) return false;
    m_planKey.clear();
    m_planKey.push_back(m_boneGeneration);
    m_planKey.push_back(m_slots.size());
    for (const Contribution& c : m_blended)
        for (size_t part = 0; part < kKeyParts; ++part) m_planKey.push_back(keyOf(c, part));

    // Which blended contributions key each channel of each slot (and drive its bone).
    const size_t words = (blendedCount + 63) / 64;
    const size_t channels = m_slots.size() * kChannels;
    m_keyedBy.assign(channels * words, 0);
    for (size_t k = 0; k < blendedCount; ++k) {
        Contribution& c = m_blended[k];
        const PackedClipKeys& keys = c.state->m_clip->PackedKeys();
        const std::vector<int>& slots = m_bindings[static_cast<size_t>(c.binding)].slots;
        const uint64_t bit = uint64_t{1} << (k % 64);
        for (size_t curve = 0; curve < slots.size(); ++curve) {
            const int slot = slots[curve];
            if (m_slots[static_cast<size_t>(slot)].transform == nullptr || !Drives(*c.state, slot)) continue;
            const PackedCurve& packed = keys.curves[curve];
            // Points at this contribution's word for channel 0 of the slot; adding channel * words
            // reaches the same word of another channel. With one word, the rotation of slot 4 is
            // at 4 * 3 + 1 = 13.
            uint64_t* masks = &m_keyedBy[static_cast<size_t>(slot) * kChannels * words + k / 64];
            if (packed.position.count > 0) masks[kPosition * words] |= bit;
            if (packed.rotation.count > 0) masks[kRotation * words] |= bit;
            if (packed.scale.count > 0) masks[kScale * words] |= bit;
        }
    }

    // The distinct sets among them (most bones are keyed by the same states).
    m_channelSubset.assign(channels, -1);
    m_subsetMasks.clear();
    m_subsetMembers.clear();
    m_subsetMemberStart.assign(1, 0);
    for (size_t channel = 0; channel < channels; ++channel) {
        const uint64_t* mask = &m_keyedBy[channel * words];
        if (std::all_of(mask, mask + words, [](uint64_t word) { return word == 0; })) continue;
        const size_t known = m_subsetMemberStart.size() - 1;
        size_t found = known;
        for (size_t subset = 0; subset < known && found == known; ++subset) {
            const uint64_t* other = &m_subsetMasks[subset * words];
            size_t w = 0;
            while (w < words && mask[w] == other[w]) ++w;
            if (w == words) found = subset;
        }
        if (found == known) {
            m_subsetMasks.insert(m_subsetMasks.end(), mask, mask + words);
            for (size_t i = 0; i < blendedCount; ++i)
                if ((mask[i / 64] >> (i % 64)) & 1) m_subsetMembers.push_back(static_cast<int>(i));
            m_subsetMemberStart.push_back(m_subsetMembers.size());
        }
        m_channelSubset[channel] = static_cast<int>(found);
    }

    // The samples of each contribution, in its clip's curve order, and the timelines they read.
    m_jobs.clear();
    // The jobs of contribution k run from m_jobStart[k] up to m_jobStart[k + 1], hence the leading
    // 0; the timelines use the same layout.
    m_jobStart.assign(1, 0);
    m_timelineUse.clear();
    m_timelineStart.assign(1, 0);
    std::vector<uint8_t>& sampled = m_planMarks;  // by slot channel: an earlier contribution samples it
    sampled.assign(channels, 0);
    std::vector<uint8_t>& readsLine = m_lineMarks;  // by timeline: this contribution reads it
    for (size_t k = 0; k < blendedCount; ++k) {
        Contribution& c = m_blended[k];
        const PackedClipKeys& keys = c.state->m_clip->PackedKeys();
        const std::vector<int>& slots = m_bindings[static_cast<size_t>(c.binding)].slots;
        readsLine.assign(keys.timelines.size(), 0);
        for (size_t curve = 0; curve < slots.size(); ++curve) {
            const size_t slot = static_cast<size_t>(slots[curve]);
            const PackedCurve& packed = keys.curves[curve];
            const ClipKeyRun* runs[kChannels] = {&packed.position, &packed.rotation, &packed.scale};
            for (size_t channel = 0; channel < kChannels; ++channel) {
                const size_t slotChannel = slot * kChannels + channel;
                const uint64_t* mask = &m_keyedBy[slotChannel * words];
                // The bit already includes the check that the bone exists and that the state
                // drives it.
                if (((mask[k / 64] >> (k % 64)) & 1) == 0) continue;
                m_jobs.push_back(PoseJob{*runs[channel], static_cast<uint32_t>(slot),
                                         static_cast<uint32_t>(m_channelSubset[slotChannel]),
                                         static_cast<uint8_t>(channel), static_cast<uint8_t>(sampled[slotChannel] == 0)});
                sampled[slotChannel] = 1;
                const uint32_t line = runs[channel]->timeline;
                if (readsLine[line] == 0) {
                    readsLine[line] = 1;
                    m_timelineUse.push_back(line);
                }
            }
        }
        m_jobStart.push_back(static_cast<uint32_t>(m_jobs.size()));
        m_timelineStart.push_back(static_cast<uint32_t>(m_timelineUse.size()));
    }
    return true;
}

// Turns weights into a table of normalised shares, one row per set of contributions, and notes
// which slots get written. It relies on the plan, ranks and m_shares size set up by ApplyPoses().
void Animation::WeighSubsets(bool planChanged) {
    if (!planChanged && !m_weighedWith.empty() && m_weighNow == m_weighedWith) return;
    m_weighedWith.clear();  // invalid until worked out below

    const size_t blendedCount = m_blended.size();
    // First the full set, for the weights reported on the states; then each subset by itself.
    m_subset.clear();
    for (size_t i = 0; i < blendedCount; ++i) m_subset.push_back(static_cast<int>(i));
    DistributeByLayer();
    m_blendShares.assign(m_shares.begin(), m_shares.end());

    const size_t subsets = m_subsetMemberStart.size() - 1;
    // The channels each slot has written depend only on the plan and on which subsets take a
    // share: worked out again when either changed.
    bool takersChanged = planChanged || m_subsetRow.size() != subsets || m_slotChanged.size() != m_slots.size();
    // New entries start at -1, and the old ones are kept for the comparison below.
    m_subsetRow.resize(subsets, -1);
    m_shareRows.assign(subsets * blendedCount, 0.f);
    for (size_t subset = 0; subset < subsets; ++subset) {
        m_subset.assign(m_subsetMembers.begin() + static_cast<std::ptrdiff_t>(m_subsetMemberStart[subset]),
                        m_subsetMembers.begin() + static_cast<std::ptrdiff_t>(m_subsetMemberStart[subset + 1]));
        DistributeByLayer();
        float total = 0.f;
        for (int i : m_subset) total += m_shares[static_cast<size_t>(i)];
        int row = -1;
        if (total > 0.f) {
            row = static_cast<int>(subset * blendedCount);
            for (int i : m_subset)
                m_shareRows[static_cast<size_t>(row) + static_cast<size_t>(i)] = m_shares[static_cast<size_t>(i)] / total;
        }
        // Compared before the old row is overwritten. What counts is whether the subset gained or
        // lost its share, not how large the share is.
        takersChanged = takersChanged || (m_subsetRow[subset] >= 0) != (row >= 0);
        m_subsetRow[subset] = row;
    }

    if (takersChanged) {
        m_slotChanged.resize(m_slots.size());
        m_changedSlots.clear();
        for (size_t slot = 0; slot < m_slots.size(); ++slot) {
            const int* channelSubsets = &m_channelSubset[slot * kChannels];
            uint8_t changed = 0;
            for (size_t channel = 0; channel < kChannels; ++channel)
                if (channelSubsets[channel] >= 0 && m_subsetRow[static_cast<size_t>(channelSubsets[channel])] >= 0)
                    changed |= static_cast<uint8_t>(1u << channel);
            m_slotChanged[slot] = changed;
            if (changed != 0) m_changedSlots.push_back(static_cast<uint32_t>(slot));
        }
    }
    // Stored last, so that the table counts as valid once everything above is done.
    m_weighedWith.assign(m_weighNow.begin(), m_weighNow.end());
}

}  // namespace engine

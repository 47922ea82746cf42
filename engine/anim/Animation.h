#pragma once
// Plays named clips on a scene object and its child bones: states with time, speed, weight and
// layer, cross-fades, blends, queued plays, events.
//
// Each Update (scaled time, or real time with m_UseUnscaledTime) runs, in this order:
//   1. fades: weights move linearly from where they were to their target, reaching it exactly
//      `fadeLength` seconds after the call; a state cross-faded out stops when it reaches 0;
//   2. time: enabled states advance by delta * speed (synchronised layers: see SyncLayer); a Once
//      state that reaches its end stops and rewinds to 0 (its final pose is still applied this
//      frame), Loop repeats, PingPong turns at each end, ClampForever holds the last frame and
//      stays playing;
//   3. queued plays whose turn has come start;
//   4. poses: the blended local poses are written to the bones;
//   5. finished queued clones are removed;
//   6. events passed in step 2 are sent, in time order per state.
// Advance(seconds) runs the same steps for a caller that drives the component itself.
//
// Layer blending: layers are visited from the highest down with a remaining share of 1. A layer
// whose enabled states weigh W in total takes min(W, 1) of what remains, split between its states
// by weight (normalised when W > 1); the lower layers share the rest. This is done per bone and per
// channel among the states that key it (and whose mixing transforms include the bone); the shares
// are then normalised, so a lone state at weight 0.3 still poses the bone fully, and a bone no
// enabled state keys keeps its pose. Additive states take no share: each adds its change from its
// clip's first frame, scaled by its weight, on top.
//
// Bones: each clip's curves are bound to this object's bones by path once (again when the clip's
// curves change); the bones are looked up again only after the hierarchy changed (a parent, a
// sibling order or a name anywhere). A steady update allocates nothing.
//
// Events: an event fires once each time playback passes its time (each loop of a Loop state, in
// both directions of a PingPong state); an event exactly at the time a state starts from (0 after
// a stop or rewind, or the time last set) fires on its first update. Only enabled states with
// weight > 0 fire events (after this update's fade): a state blended to weight 0 plays silently.
// The method is sent with
// Owner().SendMessage(name, argument, DontRequireReceiver).

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/WrapMode.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Ref.h"

namespace engine {

enum class PlayMode {
    StopSameLayer,  // stop (or fade out) the other states of the played state's layer
    StopAll,        // stop (or fade out) every other state
};

enum class QueueMode {
    CompleteOthers,  // start once the others of the same scope have finished (see PlayQueued)
    PlayNow,         // start at once, as Play/CrossFade would
};

// Stored for the renderer (m_CullingType); the animation itself always runs.
enum class AnimationCullingType { AlwaysAnimate, BasedOnRenderers, BasedOnClipBounds, BasedOnUserBounds };

class Animation final : public Component {
public:
    Animation();
    ~Animation() override;

    // ----- Data fields (set from scene and prefab files; see the registration) -----
    // The clip Play() without a name plays, and Start plays when m_PlayAutomatically.
    std::shared_ptr<AnimationClip> m_Animation;
    // Clips given states on Awake and Start (each under its name); AddClip and RemoveClip keep it
    // up to date, so a copy of the object has the same clips.
    std::vector<std::shared_ptr<AnimationClip>> m_Animations;
    bool m_PlayAutomatically = true;
    // Used by states whose own and whose clip's wrap mode are Default.
    WrapMode m_WrapMode = WrapMode::Default;
    // Stored for the physics and render layers; the animation itself always runs in Update.
    bool m_AnimatePhysics = false;
    AnimationCullingType m_CullingType = AnimationCullingType::AlwaysAnimate;
    // Advance by real (unscaled) frame time, for animations that play while the game is paused.
    bool m_UseUnscaledTime = false;

    // Sets m_Animation and adds it under its name when no state plays it yet.
    void SetClip(std::shared_ptr<AnimationClip> clip);

    // ----- Clips and states -----
    // Adds a state named `name` (empty: the clip's name) playing `clip`. A name already present
    // keeps its state (and its settings) and takes the new clip.
    void AddClip(std::shared_ptr<AnimationClip> clip, std::string name = {});
    // Removes the state and its queued clones; a clip no state plays any more leaves m_Animations
    // (and m_Animation). Unknown names are ignored.
    void RemoveClip(std::string_view name);
    // Removes every state playing `clip`.
    void RemoveClip(const AnimationClip& clip);
    // Number of added clips (queued clones not counted).
    int GetClipCount() const;
    // The state of that name (an added clip, never a clone), or null.
    AnimationState* State(std::string_view name) const;
    AnimationState* operator[](std::string_view name) const { return State(name); }
    // Every state, clones included, in creation order; a snapshot, safe to use while playing.
    std::vector<AnimationState*> States() const;
    // Makes room now for `count` queued clones at once (spare states with room for the longest
    // state name and the largest clip's key cursors, and the lists that keep them), so that the
    // first queued plays of a fight allocate nothing. Call it once the clips are added; room
    // already held counts.
    void ReserveQueuedClones(int count);
    int GetStateCount() const { return static_cast<int>(m_states.size()); }

    // ----- Playback -----
    // Enables the state at weight 1 without rewinding it and stops the others (PlayMode). False,
    // with an error logged, when there is no such state.
    bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
    // Plays the default clip; false when there is none.
    bool Play(PlayMode mode = PlayMode::StopSameLayer);
    // Fades the state in to weight 1 and the others (PlayMode) out over `fadeLength` seconds; the
    // ones faded out stop when they reach 0. A state that was not playing starts from weight 0.
    void CrossFade(std::string_view name, float fadeLength = 0.3f, PlayMode mode = PlayMode::StopSameLayer);
    // Fades the state's weight to `targetWeight` over `fadeLength` seconds, leaving the others
    // alone. It stays enabled, even at weight 0.
    void Blend(std::string_view name, float targetWeight = 1.f, float fadeLength = 0.3f);
    // Plays a temporary clone of the state ("<name> - Queued Clone", same clip and settings).
    // CompleteOthers: the clone starts in the first update in which every other enabled state of
    // its scope (its layer for StopSameLayer, all for StopAll) has stopped or reached the end of a
    // ClampForever clip -- at once when that already holds. Loop and PingPong states never finish,
    // so a play queued behind one waits until it is stopped. Queued plays of one scope start in
    // call order. PlayNow: the clone starts at once. A clone is removed at the end of the update
    // in which it stops, or by Stop. Null (error logged) when there is no such state; the pointer
    // is valid until the clone is removed.
    AnimationState* PlayQueued(std::string_view name, QueueMode queue = QueueMode::CompleteOthers,
                               PlayMode mode = PlayMode::StopSameLayer);
    // As PlayQueued, cross-fading: with CompleteOthers the fade starts when the others have at most
    // `fadeLength` seconds left.
    AnimationState* CrossFadeQueued(std::string_view name, float fadeLength = 0.3f,
                                    QueueMode queue = QueueMode::CompleteOthers,
                                    PlayMode mode = PlayMode::StopSameLayer);
    // Stopping disables a state, rewinds it to 0 and sets its weight to 0. Stop() also drops every
    // queued play; both remove the clones they stop at once.
    void Stop();
    void Stop(std::string_view name);  // the state and its clones
    void Rewind();
    void Rewind(std::string_view name);
    // Writes the current poses to the bones without advancing time or sending events.
    void Sample();
    bool IsPlaying() const;
    // True while the state or one of its queued clones is enabled.
    bool IsPlaying(std::string_view name) const;
    // The same for a state State() returned, without the search by name.
    bool IsPlaying(const AnimationState& state) const;
    // Moves on whenever a state is added or removed (queued clones included): a caller may keep
    // what State(name) returned, and use it, while this is unchanged.
    uint64_t StateChanges() const { return m_stateChanges; }
    // From now on, the enabled states of `layer` share one normalised time: each update it moves by
    // the weight-averaged normalised speed of the states with weight > 0, from the normalised time
    // of the heaviest one. A state that joins snaps to it without sending the events it skips.
    void SyncLayer(int layer);

    // One update step of `seconds` (see above); Update calls it with the frame time. A caller that
    // drives the animation itself disables the component (no Update) and calls this.
    void Advance(float seconds);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    friend class AnimationState;  // wakes itself (see Wake)

    struct QueuedPlay {
        AnimationState* clone;
        float fadeLength;  // <= 0: play, not cross-fade
        PlayMode mode;
    };
    struct PendingEvent {
        MethodId method;  // never kNoMethodId: a name no class takes is not sent
        std::any argument;
    };
    // An event passed during an update: when, which (index in the clip), and in which order found.
    struct EventHit {
        double time;
        size_t event;
        size_t order;
    };
    // A bone the clips animate, found by its path below this object. Slots are made when a clip is
    // bound and stay; bindings and the pose pass refer to them by index.
    struct BoneSlot {
        std::string path;
        Ref<Transform> bone;
        bool found = false;
        bool reported = false;            // a missing bone is reported once
        Transform* transform = nullptr;   // the bone for the pose pass in progress; null: missing
    };
    // One clip's curves bound to bone slots: slots[i] is the slot of the clip's curve i. Bound once
    // per clip, again when the clip's curves change (AnimationClip::CurveVersion).
    struct ClipBinding {
        std::shared_ptr<const AnimationClip> clip;
        uint64_t version = 0;
        std::vector<int> slots;
    };
    // A state adding to this frame's pose.
    struct Contribution {
        AnimationState* state;
        int binding;  // in m_bindings
        float weight;
        float time;   // in the clip
        int rank;     // blended states: the rank of the state's layer among this frame's, 0 the highest
    };

    AnimationState* FindForPlay(std::string_view name, const char* caller) const;
    AnimationState& CreateState(std::string name, std::shared_ptr<AnimationClip> clip);
    // States for the clips of m_Animations and m_Animation that have none.
    void AddListedClips();
    // Drops the clip from m_Animations and m_Animation when no state plays it any more.
    void ForgetUnusedClip(const std::shared_ptr<AnimationClip>& clip);
    AnimationState* MakeClone(AnimationState& source);
    void RemoveStates(const std::function<bool(const AnimationState&)>& which);
    static bool IsFinishedClone(const AnimationState& state);
    // `inStates`: whether m_states holds a finished clone (the caller looked); the queue is looked at here.
    void RemoveFinishedClones(bool inStates);
    bool InScope(const AnimationState& played, const AnimationState& other, PlayMode mode) const;
    void PlayState(AnimationState& state, PlayMode mode);
    void CrossFadeState(AnimationState& state, float fadeLength, PlayMode mode);
    AnimationState* Queue(std::string_view name, float fadeLength, QueueMode queue, PlayMode mode,
                          const char* caller);
    bool QueueReady(const QueuedPlay& entry) const;
    void StartQueued();
    void StopState(AnimationState& state);
    // Puts the state on m_live (in m_states order) when it is not there yet: called whenever a
    // state is enabled or begins a fade.
    void Wake(AnimationState& state);
    // Numbers the states by their place in m_states again and makes m_live of those on it, after
    // states were removed.
    void RenumberStates();
    // Takes off m_live the states that have nothing left to do: disabled, not fading, not ended
    // this frame, and given no share of the last pose.
    void PruneLive();

    void UpdateFade(AnimationState& state, double seconds);
    void UpdateFades(double seconds);
    void AdvanceTimes(double seconds, std::vector<PendingEvent>& events);
    void AdvanceState(AnimationState& state, double delta, bool sendEvents, std::vector<PendingEvent>& events);
    void CollectEvents(const AnimationState& state, double from, double to, bool includeFrom,
                       std::vector<PendingEvent>& events);
    std::any EventArgument(const AnimationClip& clip, const AnimationEvent& event) const;
    void SendEvents(std::vector<PendingEvent>& events);

    void ApplyPoses();
    // The binding of the clip, made or renewed when needed; its index in m_bindings.
    int Bind(const std::shared_ptr<AnimationClip>& clip);
    int SlotFor(const std::string& path);
    // Bind for the state's clip, from the binding the state used last while it still fits.
    int BindingOf(AnimationState& state);
    // Sets every slot's transform for this pose pass: found again by path only after a change of
    // the hierarchy (Transform::HierarchyChanges) or when a bone was destroyed.
    void ResolveBones();
    void ResolveSlot(BoneSlot& slot, Transform& root);
    bool Drives(AnimationState& state, int slot);
    // The state's key cursors for its clip's layout (three per curve, then one per timeline), sized
    // again when the clip or its curves changed.
    static uint32_t* CursorsFor(AnimationState& state, const PackedClipKeys& keys);
    // The plan of this pass's blend (see m_planKey), made again when needed; true when it was.
    bool PlanBlend();
    // This pass's weights of each subset of the plan, and each blended state's share of the pose
    // (into m_blendShares); kept from the last pass while the plan and the blended states' weights
    // and layers are the same (m_weighedWith).
    void WeighSubsets(bool planChanged);
    // Shares of the pose for the blended contributions listed in m_subset (indices into
    // m_blended), into m_shares (by index into m_blended): layers from the highest down, each taking
    // min(total, 1) of what the layers above left, split by weight.
    void DistributeByLayer();

    std::vector<std::unique_ptr<AnimationState>> m_states;
    // The states an update has to visit, in m_states order: every enabled or fading state, every
    // state that ended this frame, and every state that took a share of the last pose. The others
    // keep their time and add nothing, so the fades, times and poses leave them out; most of a
    // character's clips sit there unplayed.
    std::vector<AnimationState*> m_live;
    // Queued clones removed from m_states, kept with their lists' room for the next queued play,
    // so that a fight's stream of queued injuries and attacks allocates no new state.
    std::vector<std::unique_ptr<AnimationState>> m_spareClones;
    // The clips of the states a removal takes out, kept from removal to removal.
    std::vector<std::shared_ptr<AnimationClip>> m_removedClips;
    std::vector<QueuedPlay> m_queue;
    std::vector<int> m_syncedLayers;
    uint64_t m_stateChanges = 0;  // see StateChanges
    int m_cloneCount = 0;         // queued clones in m_states

    std::vector<BoneSlot> m_slots;
    std::unordered_map<std::string, int> m_slotByPath;  // looked up while binding only
    std::vector<ClipBinding> m_bindings;
    bool m_slotsAdded = false;
    uint64_t m_bonesResolvedAt = 0;  // Transform::HierarchyChanges() then
    uint64_t m_bonesCheckedAt = 0;   // Object::DestroyedCount() at the last check of the bones
    // Moves on whenever a slot may have changed bone (the states' m_drives depend on it).
    uint64_t m_boneGeneration = 1;

    // Scratch lists of the update, kept from frame to frame so that a steady update allocates
    // nothing.
    std::vector<PendingEvent> m_events;
    std::vector<EventHit> m_eventHits;
    std::vector<AnimationState*> m_syncMembers, m_syncDone;
    std::vector<Contribution> m_blended, m_additive;
    std::vector<int> m_layers;      // distinct layers of m_blended, highest first
    std::vector<int> m_subset;      // indices into m_blended
    std::vector<float> m_shares;    // by index into m_blended
    std::vector<float> m_rankTotal, m_rankScale, m_rankRemaining;
    // The plan of the blend, made again only when what it depends on changes (m_planKey: the bone
    // table's generation and size, and per blended state its serial, binding, clip curve version
    // and mixing changes):
    //  - m_keyedBy: the blended contributions that key each channel of each slot and drive its
    //    bone, a bit per m_blended index: [(slot * 3 + channel) * words + word];
    //  - the distinct sets among those (subsets), their members (indices into m_blended) at
    //    m_subsetMembers[m_subsetMemberStart[s] ..], and each slot channel's set (m_channelSubset,
    //    -1: none);
    //  - the samples each contribution k takes: m_jobs[m_jobStart[k] .. m_jobStart[k + 1]);
    //  - the timelines of its clip those samples read: m_timelineUse[m_timelineStart[k] ..
    //    m_timelineStart[k + 1]).
    struct PoseJob {
        ClipKeyRun run;
        uint32_t slot;
        uint32_t subset;
        uint8_t channel;
        // No earlier contribution samples this slot's channel: its sum is still zero here.
        uint8_t first;
    };
    std::vector<uint64_t> m_planKey;
    std::vector<uint64_t> m_keyedBy;
    std::vector<int> m_channelSubset;
    std::vector<uint64_t> m_subsetMasks;
    std::vector<int> m_subsetMembers;
    std::vector<size_t> m_subsetMemberStart;
    std::vector<PoseJob> m_jobs;
    std::vector<uint32_t> m_jobStart;
    std::vector<uint32_t> m_timelineUse;
    std::vector<uint32_t> m_timelineStart;
    std::vector<uint8_t> m_planMarks, m_lineMarks;  // planning scratch
    // One contribution's samples of its clip's timelines, by timeline (those it reads).
    std::vector<TimelineSample> m_timelineSamples;
    // This pass's normalised weights of each subset: a row of m_shareRows (a weight per m_blended
    // index, 0 for those outside it) at m_subsetRow[s], or -1 when its states take no share.
    std::vector<int> m_subsetRow;
    std::vector<float> m_shareRows;
    std::vector<float> m_weightOf;  // one contribution's weight in each subset
    // What the shares were last worked out for: per blended contribution its weight and its
    // layer's rank; empty when they must be worked out again.
    std::vector<float> m_weighedWith, m_weighNow;
    std::vector<float> m_blendShares;  // by index into m_blended: its share of the pose
    // By slot, the channels (a bit each, as BonePose::changed) the blended states write, for the
    // plan and weights above.
    std::vector<uint8_t> m_slotChanged;
    // The slots whose m_slotChanged is not 0, in slot order: without additive states the pose
    // pass visits only these.
    std::vector<uint32_t> m_changedSlots;
    // The pose pass's buffer, by slot: blends are summed here and each bone is written once.
    struct BonePose {
        Vector3 position;
        Quaternion rotation;  // the weighted sum; normalised when written
        Vector3 scale;
        uint8_t changed;  // a bit per channel (position 1, rotation 2, scale 4) written this pass
    };
    std::vector<BonePose> m_pose;
};

}  // namespace engine

#pragma once
// The playback of one clip inside an Animation component: time, speed, weight, layer, wrap mode.
// Owned by its Animation, which makes one per added clip; the pointer stays valid while the clip is
// present. Queued-play clones live until they finish (see Animation::PlayQueued).
//
// Time is not wrapped: a looping state at 2.5 s of a 1 s clip reports Time() 2.5 and
// NormalizedTime() 2.5 and shows the pose at SampleTime() 0.5. A Once state rewinds to 0 when it
// ends.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/WrapMode.h"
#include "engine/core/Ref.h"

namespace engine {

class Animation;
class AnimationClip;
class Transform;

enum class AnimationBlendMode {
    Blend,     // shares the pose with the other states by weight (see Animation)
    Additive,  // adds its change from its first frame on top, scaled by its weight
};

class AnimationState {
public:
    AnimationState(Animation& owner, std::string name, std::shared_ptr<AnimationClip> clip);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const std::string& Name() const { return m_name; }
    const std::shared_ptr<AnimationClip>& Clip() const { return m_clip; }
    Animation& Owner() const { return *m_owner; }

    // A disabled state keeps its time (paused) and adds nothing to the pose.
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);

    // Seconds, not wrapped (see above). An event exactly at a time set here fires on the next update.
    float Time() const { return static_cast<float>(m_time); }
    void SetTime(float seconds);
    // Time / Length; 0 for a clip of length 0.
    float NormalizedTime() const;
    void SetNormalizedTime(float normalized);
    // Playback rate, 1 = as authored; negative plays backwards.
    float Speed() const { return m_speed; }
    void SetSpeed(float speed);
    // Speed / Length: normalised time per second.
    float NormalizedSpeed() const;
    void SetNormalizedSpeed(float normalizedSpeed);

    // >= 0. Setting it cancels a fade in progress.
    float Weight() const { return m_weight; }
    void SetWeight(float weight);
    // Higher layers take their share of the pose first (see Animation).
    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }

    // Starts as the clip's wrap mode; Default defers to the Animation's, then Once.
    WrapMode GetWrapMode() const { return m_wrapMode; }
    void SetWrapMode(WrapMode mode) { m_wrapMode = mode; }
    WrapMode EffectiveWrapMode() const;

    AnimationBlendMode BlendMode() const { return m_blendMode; }
    void SetBlendMode(AnimationBlendMode mode) { m_blendMode = mode; }

    // Clip length in seconds.
    float Length() const;
    // Where in the clip the pose is taken from, in [0, Length], after the wrap mode.
    float SampleTime() const;

    // Restricts the bones this state drives to `bone` (and its descendants when `recursive`). With
    // no mixing transforms the state drives every bone its clip has curves for.
    void AddMixingTransform(Transform& bone, bool recursive = true);
    void RemoveMixingTransform(Transform& bone);
    bool DrivesBone(const Transform& bone) const;

    // Share of the pose this state took in the last update or Sample from the layer distribution
    // (see Animation), before the per-bone normalisation: 0.3 for a lone state at weight 0.3, 0 for
    // one that added nothing; additive states report their weight (at most 1).
    float EffectiveWeight() const { return m_effectiveWeight; }

    // A temporary copy made by PlayQueued/CrossFadeQueued; SourceName() is the state it copies.
    bool IsQueuedClone() const { return m_isClone; }
    const std::string& SourceName() const { return m_sourceName; }
    // A queued clone still waiting for its turn.
    bool IsWaitingInQueue() const { return m_waiting; }

private:
    friend class Animation;

    struct Fade {
        bool active = false;
        float from = 0.f;
        float to = 0.f;
        double duration = 0.0;  // seconds
        double elapsed = 0.0;
        bool stopWhenDone = false;  // cross-fade out: stop the state once it reaches weight 0
    };
    struct Mixing {
        Ref<Transform> bone;
        bool recursive = true;
    };

    // Makes a spare state the fresh state the constructor would make for the clip, named
    // `name` then `suffix`, with a new serial, keeping its lists' room.
    void Renew(std::string_view name, std::string_view suffix, std::shared_ptr<AnimationClip> clip);
    static uint64_t NextSerial();

    double SampleTimeAt(double time) const;
    // Time left until the state stops by itself; infinity when it never does.
    double RemainingTime() const;
    void BeginFade(float to, float seconds, bool stopWhenDone);

    Animation* m_owner;
    std::string m_name;
    std::shared_ptr<AnimationClip> m_clip;
    double m_time = 0.0;
    float m_speed = 1.f;
    float m_weight = 0.f;
    int m_layer = 0;
    bool m_enabled = false;
    WrapMode m_wrapMode = WrapMode::Default;
    AnimationBlendMode m_blendMode = AnimationBlendMode::Blend;
    std::vector<Mixing> m_mixing;
    // Moves on with every change of m_mixing.
    uint64_t m_mixingChanges = 0;
    // Whether the state drives each bone of its Animation's bone table (by index), worked out for
    // the bone table of generation m_drivesBoneGeneration and the mixing list of m_drivesMixing.
    std::vector<uint8_t> m_drives;
    uint64_t m_drivesBoneGeneration = 0;
    uint64_t m_drivesMixing = 0;
    Fade m_fade;
    float m_effectiveWeight = 0.f;
    // Key cursors of the pose pass, three per curve of the clip (position, rotation, scale): where
    // the last sample found its keys. Sized for the clip m_cursorClip at curve version
    // m_cursorVersion.
    std::vector<uint32_t> m_cursors;
    uint64_t m_serial;   // unique to this state in the process, for the owner's blend plan
    int m_binding = -1;  // the owner's binding of the clip used last (checked before use)
    const AnimationClip* m_cursorClip = nullptr;
    uint64_t m_cursorVersion = 0;

    // Events exactly at the current time fire on the next advance (set whenever the time is set).
    bool m_atStart = true;
    // Ended by its wrap mode during this update: its final pose is still applied this frame.
    bool m_endedThisFrame = false;
    float m_endWeight = 0.f;
    double m_endSampleTime = 0.0;
    // Took part in its layer's synchronisation in the previous update.
    bool m_synced = false;

    bool m_isClone = false;
    bool m_waiting = false;
    std::string m_sourceName;

    // Kept by the owner: where this state stands in its list of states, and whether it is on the
    // owner's list of live states (see Animation::m_live).
    size_t m_index = 0;
    bool m_live = false;
};

}  // namespace engine

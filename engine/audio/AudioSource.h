#pragma once
// Plays clips on a scene object. The play position is kept here, in sample frames of the clip, and
// advances at the start of every frame by the real (unscaled) frame time times the pitch: slow
// motion does not slow sound by itself, the game lowers the pitch when it wants that. A source that
// is not looping stops at the end of its clip (IsPlaying() false, Time() 0); a looping one wraps.
//
// What is heard: Volume() x distance roll-off (blended by SpatialBlend()) x the listener volume
// (unless IgnoreListenerVolume()), and nothing while muted, paused, stopped, waiting for a delayed
// start, or while the listener is paused (unless IgnoreListenerPause()). A source that is disabled
// or on an inactive object stops.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

class AudioClip;
struct AudioVoice;
class AudioSystem;

enum class AudioRolloffMode {
    Logarithmic,  // 1 up to MinDistance, then MinDistance / distance, held constant beyond MaxDistance
    Linear,       // 1 up to MinDistance, 0 from MaxDistance, linear between
    Custom,       // the custom curve over distance / MaxDistance (see SetCustomRolloffCurve)
};

class AudioSource : public Component {
public:
    AudioSource() = default;

    const std::shared_ptr<AudioClip>& Clip() const { return m_clip; }
    // A new clip stops the source's clip and rewinds it; one-shots go on.
    void SetClip(std::shared_ptr<AudioClip> clip);

    float Volume() const { return m_volume; }
    void SetVolume(float volume);  // clamped to 0..1
    // Playback rate; 1 is normal, 0 holds the position. Negative values are clamped to 0 (this
    // engine does not play backwards).
    float Pitch() const { return m_pitch; }
    void SetPitch(float pitch);
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    // A muted source keeps playing, silently.
    bool Mute() const { return m_mute; }
    void SetMute(bool mute) { m_mute = mute; }
    // Plays the clip each time the source becomes enabled and active (the default).
    bool PlayOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool play) { m_playOnAwake = play; }

    // ----- Playback -----
    // Starts the clip: from the beginning when it was playing or paused, else from Time() (so a
    // position set while stopped is where it starts). Without a clip, or on a disabled source, only
    // a warning is logged.
    void Play();
    // Play() after `delaySeconds` of real time (>= 0); IsPlaying() is true while waiting.
    void PlayDelayed(float delaySeconds);
    // Plays `clip` once on top of whatever plays, at Volume() x `volumeScale` (>= 0). One-shots
    // overlap, leave Clip() and Time() alone, follow pitch, pause and mute, and end with Stop().
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    // Stops the clip and every one-shot; Time() returns to 0.
    void Stop();
    // Holds the position (the clip and one-shots); Play() would restart, UnPause() resumes.
    void Pause();
    void UnPause();
    // The clip is playing or waiting for its delayed start, and the source is not paused. One-shots
    // do not count (see OneShotCount).
    bool IsPlaying() const { return m_playing && !m_paused; }
    bool IsPaused() const { return m_playing && m_paused; }
    int OneShotCount() const { return static_cast<int>(m_oneShots.size()); }

    // Play position of the clip, seconds; setting it clamps to 0..Length.
    float Time() const;
    void SetTime(float seconds);
    // Play position in sample frames.
    int TimeSamples() const;
    void SetTimeSamples(int samples);

    // ----- 3D -----
    // 0: plain stereo, no roll-off or pan; 1: fully positioned; between blends the two. 0..1.
    float SpatialBlend() const { return m_spatialBlend; }
    void SetSpatialBlend(float blend);
    // Metres; MinDistance >= 0 and MaxDistance >= MinDistance (each setter keeps that true).
    float MinDistance() const { return m_minDistance; }
    void SetMinDistance(float metres);
    float MaxDistance() const { return m_maxDistance; }
    void SetMaxDistance(float metres);
    AudioRolloffMode RolloffMode() const { return m_rolloffMode; }
    void SetRolloffMode(AudioRolloffMode mode) { m_rolloffMode = mode; }
    // Points (distance / MaxDistance, gain) in increasing x, joined by straight lines and held flat
    // past both ends. An empty curve means gain 1.
    const std::vector<Vector2>& CustomRolloffCurve() const { return m_customCurve; }
    void SetCustomRolloffCurve(std::vector<Vector2> points);
    // Gain 0..1 at `distance` metres under this source's roll-off settings (SpatialBlend ignored).
    float RolloffAt(float distance) const;
    // Stored for content; the mixer applies no pitch shift from motion.
    float DopplerLevel() const { return m_dopplerLevel; }
    void SetDopplerLevel(float level);  // 0..5
    // Stored for content: 0 most important .. 256 least; the mixer has no voice limit.
    int Priority() const { return m_priority; }
    void SetPriority(int priority);  // clamped to 0..256

    bool IgnoreListenerPause() const { return m_ignoreListenerPause; }
    void SetIgnoreListenerPause(bool ignore) { m_ignoreListenerPause = ignore; }
    bool IgnoreListenerVolume() const { return m_ignoreListenerVolume; }
    void SetIgnoreListenerVolume(bool ignore) { m_ignoreListenerVolume = ignore; }

    // The gain of the clip as heard now, 0..1 (see the top of this file).
    float AudibleVolume() const;
    // Stereo position as heard now, -1 left .. 1 right; 0 for 2D sources.
    float Pan() const;

    // Data sets the fields directly: OnEnable brings them into range before play-on-awake.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;
    // Registers the class, its methods by name and its data fields (in the .cpp, where the
    // registration may name the private members).
    static const bool s_registered;

    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float volumeScale = 1.0f;
        double position = 0.0;  // sample frames
        std::uint64_t voiceId = 0;
    };

    // Moves every position by `realSeconds`; the audio system calls it once per frame.
    void Advance(float realSeconds);
    // The voices of this source for the device, appended to `out`.
    void CollectVoices(std::vector<AudioVoice>& out) const;
    bool Silenced() const;  // muted, paused, or paused with the listener
    float SpatialGain() const;
    bool CanStart(const char* what) const;

    std::shared_ptr<AudioClip> m_clip;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    bool m_loop = false;
    bool m_mute = false;
    bool m_playOnAwake = true;
    float m_spatialBlend = 0.0f;
    float m_minDistance = 1.0f;
    float m_maxDistance = 500.0f;
    AudioRolloffMode m_rolloffMode = AudioRolloffMode::Logarithmic;
    std::vector<Vector2> m_customCurve;
    float m_dopplerLevel = 1.0f;
    int m_priority = 128;
    bool m_ignoreListenerPause = false;
    bool m_ignoreListenerVolume = false;

    bool m_playing = false;
    bool m_paused = false;
    float m_delay = 0.0f;     // real seconds left before a delayed start
    double m_position = 0.0;  // sample frames of m_clip
    std::uint64_t m_voiceId = 0;
    std::vector<OneShot> m_oneShots;
};

}  // namespace engine

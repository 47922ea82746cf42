/*
 * Keeps the play state of one sound emitter and turns it into voices for the output device. The
 * playback calls only change flags, positions and the one-shot list; Advance() then moves the
 * positions once per frame, and CollectVoices() works out left and right gains from the roll-off,
 * the pan and the listener state held by AudioSystem. The clip and the one-shots share one pause
 * flag, pitch and volume, but only the clip can be delayed or looped. A source is advanced only
 * after OnEnable() has registered it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/ComponentType.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/Transform.h"
#include "engine/data/EnumType.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

const EnumType<AudioRolloffMode> s_rolloffMode("AudioRolloffMode",
                                               {{"Logarithmic", AudioRolloffMode::Logarithmic},
                                                {"Linear", AudioRolloffMode::Linear},
                                                {"Custom", AudioRolloffMode::Custom}});

// The fraction is kept on purpose: at 44100 Hz a 0.016 s step is 705.6 frames, and rounding every
// step would make the position drift.
double FramesFor(const AudioClip& clip, float seconds) {
    return static_cast<double>(seconds) * clip.Frequency();
}

}  // namespace

// The lambda runs during static initialisation, and the flag exists to trigger it. Fields are
// bound to the members rather than the setters, so values written this way skip the clamps until
// OnEnable().
const bool AudioSource::s_registered = [] {
    ComponentType<AudioSource>("AudioSource")
        .Field("m_Clip", &AudioSource::m_clip)
        .Field("m_Volume", &AudioSource::m_volume)
        .Field("m_Pitch", &AudioSource::m_pitch)
        .Field("m_Loop", &AudioSource::m_loop)
        .Field("m_Mute", &AudioSource::m_mute)
        .Field("m_PlayOnAwake", &AudioSource::m_playOnAwake)
        .Field("m_SpatialBlend", &AudioSource::m_spatialBlend)
        .Field("m_MinDistance", &AudioSource::m_minDistance)
        .Field("m_MaxDistance", &AudioSource::m_maxDistance)
        .Field("m_RolloffMode", &AudioSource::m_rolloffMode)
        .Field("m_CustomRolloffCurve", &AudioSource::m_customCurve)
        .Field("m_DopplerLevel", &AudioSource::m_dopplerLevel)
        .Field("m_Priority", &AudioSource::m_priority)
        .Field("m_IgnoreListenerPause", &AudioSource::m_ignoreListenerPause)
        .Field("m_IgnoreListenerVolume", &AudioSource::m_ignoreListenerVolume)
        .Method("Play", &AudioSource::Play)
        .Method("PlayDelayed", &AudioSource::PlayDelayed)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause)
        .Method("SetVolume", &AudioSource::SetVolume)
        .Method("SetPitch", &AudioSource::SetPitch)
        .Method("SetMute", &AudioSource::SetMute)
        .Method("SetLoop", &AudioSource::SetLoop);
    return true;
}();

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == m_clip) return;
    m_playing = false;
    m_delay = 0.0f;
    m_position = 0.0;
    // The pause flag also holds the one-shots, so it is dropped only when there are none;
    // otherwise paused one-shots would start moving again.
    if (m_oneShots.empty()) m_paused = false;
    m_clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    m_volume = Mathf::Clamp01(volume);
}
void AudioSource::SetPitch(float pitch) {
    // An infinite pitch would send m_position to infinity in a single Advance(), so non-finite
    // values fall back to normal speed.
    m_pitch = std::isfinite(pitch) ? std::max(0.0f, pitch) : 1.0f;
}
void AudioSource::SetSpatialBlend(float blend) {
    m_spatialBlend = Mathf::Clamp01(blend);
}

void AudioSource::SetMinDistance(float metres) {
    m_minDistance = std::max(0.0f, metres);
    // Raising the minimum pushes the maximum along: with a maximum of 500, a minimum of 600 makes
    // both 600.
    m_maxDistance = std::max(m_maxDistance, m_minDistance);
}

void AudioSource::SetMaxDistance(float metres) {
    m_maxDistance = std::max(metres, m_minDistance);
}
void AudioSource::SetDopplerLevel(float level) {
    m_dopplerLevel = Mathf::Clamp(level, 0.0f, 5.0f);
}
void AudioSource::SetPriority(int priority) {
    m_priority = Mathf::Clamp(priority, 0, 256);
}

void AudioSource::SetCustomRolloffCurve(std::vector<Vector2> points) {
    // RolloffAt() walks neighbouring points and takes the first segment that reaches x, which
    // works only on points sorted by x.
    std::sort(points.begin(), points.end(), [](Vector2 a, Vector2 b) { return a.x < b.x; });
    m_customCurve = std::move(points);
}

bool AudioSource::CanStart(const char* what) const {
    if (!IsActiveAndEnabled()) {
        PlatformLog::Warning(std::string("AudioSource::") + what + "() ... " + FullName() +
                             " is disabled or inactive; nothing plays");
        return false;
    }
    return true;
}

void AudioSource::Play() {
    if (!m_clip) {
        PlatformLog::Warning("AudioSource::Play() ... " + FullName() + " has no clip");
        return;
    }
    if (!CanStart("Play")) return;
    // m_playing stays true through Pause(), so this rewinds a paused clip as well as a sounding
    // one.
    if (m_playing) m_position = 0.0;
    m_playing = true;
    // This also releases one-shots that were held by Pause().
    m_paused = false;
    m_delay = 0.0f;
    m_voiceId = AudioSystem::NewVoiceId();
}

void AudioSource::PlayDelayed(float delaySeconds) {
    Play();
    // Play() clears the delay, so it has to be set afterwards, and only if Play() was not refused.
    if (m_playing) m_delay = std::isfinite(delaySeconds) ? std::max(0.0f, delaySeconds) : 0.0f;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        PlatformLog::Warning("AudioSource::PlayOneShot() ... " + FullName() + " was given no clip");
        return;
    }
    if (!CanStart("PlayOneShot")) return;
    // The pause flag is left alone, so a one-shot added to a paused source waits for UnPause() or
    // Play().
    m_oneShots.push_back({std::move(clip), std::max(0.0f, volumeScale), 0.0, AudioSystem::NewVoiceId()});
}

void AudioSource::Stop() {
    m_playing = false;
    m_paused = false;
    m_delay = 0.0f;
    m_position = 0.0;
    m_oneShots.clear();
}

void AudioSource::Pause() {
    // An idle source ignores the call. If the flag were set anyway, a one-shot started later would
    // stay frozen.
    if (m_playing || !m_oneShots.empty()) m_paused = true;
}

void AudioSource::UnPause() {
    m_paused = false;
}

float AudioSource::Time() const {
    return m_clip ? static_cast<float>(m_position / m_clip->Frequency()) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    if (!m_clip || !std::isfinite(seconds)) return;
    SetTimeSamples(static_cast<int>(std::lround(FramesFor(*m_clip, seconds))));
}

int AudioSource::TimeSamples() const {
    return static_cast<int>(m_position);
}

void AudioSource::SetTimeSamples(int samples) {
    if (!m_clip) return;
    // The end itself is allowed: the next Advance() of a playing clip then stops it, or wraps it
    // to 0 when looping.
    m_position = std::clamp(samples, 0, m_clip->Samples());
    m_voiceId = AudioSystem::NewVoiceId();
}

float AudioSource::RolloffAt(float distance) const {
    const float d = std::max(0.0f, distance);
    switch (m_rolloffMode) {
        case AudioRolloffMode::Logarithmic:
            if (d <= m_minDistance) return 1.0f;
            // With distances 1 and 500, 4 m gives 0.25, and anything past 500 m stays at 0.002.
            return m_minDistance / std::min(d, m_maxDistance);
        case AudioRolloffMode::Linear:
            if (d <= m_minDistance) return 1.0f;
            if (d >= m_maxDistance) return 0.0f;
            // The two returns above leave d strictly between the distances, so the divisor is
            // positive. With distances 1 and 5, 2 m gives 3 / 4 = 0.75.
            return (m_maxDistance - d) / (m_maxDistance - m_minDistance);
        case AudioRolloffMode::Custom: {
            if (m_customCurve.empty()) return 1.0f;
            // A maximum of 0 would divide by zero, so every distance then counts as the far end, x
            // = 1.
            const float x = m_maxDistance > 0.0f ? d / m_maxDistance : 1.0f;
            if (x <= m_customCurve.front().x) return Mathf::Clamp01(m_customCurve.front().y);
            for (size_t i = 1; i < m_customCurve.size(); ++i) {
                const Vector2 a = m_customCurve[i - 1];
                const Vector2 b = m_customCurve[i];
                // For points (0, 1) and (1, 0) and a maximum of 500, 125 m is x = 0.25 and gives
                // 0.75.
                if (x <= b.x) return Mathf::Clamp01(Mathf::Lerp(a.y, b.y, Mathf::InverseLerp(a.x, b.x, x)));
            }
            return Mathf::Clamp01(m_customCurve.back().y);
        }
    }
    return 1.0f;
}

float AudioSource::SpatialGain() const {
    if (m_spatialBlend <= 0.0f) return 1.0f;
    const float distance = Vector3::Distance(GetTransform().Position(), AudioSystem::ListenerPosition());
    return Mathf::Lerp(1.0f, RolloffAt(distance), m_spatialBlend);
}

float AudioSource::Pan() const {
    if (m_spatialBlend <= 0.0f) return 0.0f;
    // Undoing the listener's rotation puts the offset in its own axes, where x is its right. An
    // offset of (3, 0, 4) has length 5 and pans to 0.6, or 0.3 at a blend of 0.5.
    const Vector3 offset = Quaternion::Inverse(AudioSystem::ListenerRotation()) *
                           (GetTransform().Position() - AudioSystem::ListenerPosition());
    const float length = offset.Magnitude();
    // A source on top of the listener has no direction, and dividing by a length near zero would
    // give a meaningless pan.
    if (length < 1e-4f) return 0.0f;
    return Mathf::Clamp(offset.x / length, -1.0f, 1.0f) * m_spatialBlend;
}

bool AudioSource::Silenced() const {
    return m_mute || m_paused || (AudioSystem::ListenerPaused() && !m_ignoreListenerPause);
}

float AudioSource::AudibleVolume() const {
    if (!m_playing || m_delay > 0.0f || Silenced()) return 0.0f;
    const float listener = m_ignoreListenerVolume ? 1.0f : AudioSystem::ListenerVolume();
    return m_volume * SpatialGain() * listener;
}

void AudioSource::Advance(float realSeconds) {
    // Mute is not tested here, unlike in Silenced(), because a muted source must keep moving.
    if (m_paused || (AudioSystem::ListenerPaused() && !m_ignoreListenerPause) || realSeconds <= 0.0f) return;
    if (m_playing && m_clip) {
        float seconds = realSeconds;
        if (m_delay > 0.0f) {
            // A delay that ends inside the frame gives the rest of it to the clip: 0.010 s left in
            // a 0.016 s frame plays 0.006 s.
            const float waited = std::min(m_delay, seconds);
            m_delay -= waited;
            seconds -= waited;
        }
        m_position += FramesFor(*m_clip, seconds * m_pitch);
        const double end = m_clip->Samples();
        if (m_position >= end) {
            // The remainder is kept so that loops stay in time: 48500 in a clip of 48000 frames
            // becomes 500. An empty clip stops instead, since fmod by zero is not a number.
            if (m_loop && end > 0.0) {
                m_position = std::fmod(m_position, end);
            } else {
                m_playing = false;
                m_position = 0.0;
            }
        }
    }
    // One-shots take the whole frame time; the clip's delay does not hold them back.
    for (OneShot& shot : m_oneShots) shot.position += FramesFor(*shot.clip, realSeconds * m_pitch);
    std::erase_if(m_oneShots, [](const OneShot& shot) { return shot.position >= shot.clip->Samples(); });
}

void AudioSource::CollectVoices(std::vector<AudioVoice>& out) const {
    if (m_paused || (AudioSystem::ListenerPaused() && !m_ignoreListenerPause)) return;
    const bool mainSounds = m_playing && m_clip && m_delay <= 0.0f;
    if (!mainSounds && m_oneShots.empty()) return;
    const float listener = m_ignoreListenerVolume ? 1.0f : AudioSystem::ListenerVolume();
    // A muted source still hands over its voices with zero gain, whereas a paused one hands over
    // none.
    const float gain = m_mute ? 0.0f : m_volume * SpatialGain() * listener;
    // Balance pan: the far side fades out, the near side stays at full gain.
    const float pan = Pan();
    // A pan of 0.6 gives 0.4 of the gain on the left and the full gain on the right.
    const float left = gain * std::min(1.0f, 1.0f - pan);
    const float right = gain * std::min(1.0f, 1.0f + pan);
    if (mainSounds) out.push_back({m_voiceId, m_clip, m_position, m_pitch, left, right, m_loop});
    for (const OneShot& shot : m_oneShots)
        out.push_back({shot.voiceId, shot.clip, shot.position, m_pitch, left * shot.volumeScale,
                       right * shot.volumeScale, false});
}

void AudioSource::OnEnable() {
    // Passing each field through its own setter applies the clamps to loaded data. This comes
    // before registering and playing, so neither sees a value out of range.
    SetVolume(m_volume);
    SetPitch(m_pitch);
    SetSpatialBlend(m_spatialBlend);
    SetMinDistance(m_minDistance);
    SetMaxDistance(m_maxDistance);
    SetCustomRolloffCurve(std::move(m_customCurve));
    SetDopplerLevel(m_dopplerLevel);
    SetPriority(m_priority);
    AudioSystem::Register(*this);
    // The clip is tested here so that a source without one does not log the warning in Play().
    if (m_playOnAwake && m_clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
    AudioSystem::Unregister(*this);
}

}  // namespace engine

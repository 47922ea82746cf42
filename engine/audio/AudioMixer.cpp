/*
 * Mixes the latest list of voices into stereo, resampling each clip to the output rate. Submit
 * leaves a list under the lock; Mix first takes it over through TakeSnapshot, which carries the
 * running positions across by voice id, and then adds up the voices without the lock.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {

AudioMixer::AudioMixer(int outputFrequency) : m_frequency(outputFrequency) {
    assert(outputFrequency > 0);
}

void AudioMixer::Submit(std::vector<AudioVoice>& voices) {
    {
        std::lock_guard lock(m_mutex);
        // Swapping keeps the lock short whatever the list's length. If the previous list was not
        // taken yet, it comes back in voices and is dropped, so only the newest counts.
        std::swap(m_incoming, voices);
        m_hasIncoming = true;
    }
    voices.clear();  // the list not taken yet, released on the game thread
}

void AudioMixer::TakeSnapshot() {
    {
        std::lock_guard lock(m_mutex);
        // Without a new list the current voices play on, so Mix may run several times per
        // submitted frame.
        if (!m_hasIncoming) return;
        std::swap(m_snapshot, m_incoming);
        m_hasIncoming = false;
    }
    m_next.clear();
    for (AudioVoice& voice : m_snapshot) {
        // An empty clip must not reach MixVoice, where a looping voice would take fmod by 0.
        if (!voice.clip || voice.clip->Samples() == 0) continue;
        const auto known = std::find_if(m_playing.begin(), m_playing.end(),
                                        [&](const Playing& p) { return p.voice.id == voice.id; });
        Playing next;
        next.position = known != m_playing.end() ? known->position : voice.positionSamples;
        // Carried over so that a one-shot that has ended stays silent while the game still submits
        // its id.
        next.finished = known != m_playing.end() && known->finished;
        next.voice = std::move(voice);
        m_next.push_back(std::move(next));
    }
    m_snapshot.clear();
    std::swap(m_playing, m_next);
    m_next.clear();
}

void AudioMixer::MixVoice(Playing& playing, std::span<float> out, int outputFrequency) {
    const AudioClip& clip = *playing.voice.clip;
    const std::span<const float> data = clip.Data();
    const int channels = clip.Channels();
    const double length = clip.Samples();
    // Clip frames per output frame: a 44100 Hz clip at 48000 Hz output and pitch 2 advances
    // 1.8375.
    const double step = static_cast<double>(clip.Frequency()) / outputFrequency * playing.voice.pitch;
    const float gainLeft = playing.voice.gainLeft;
    const float gainRight = playing.voice.gainRight;
    double position = playing.position;
    auto sample = [&](size_t frame, int channel) {
        return data[frame * static_cast<size_t>(channels) + static_cast<size_t>(channel)];
    };
    for (size_t i = 0; i + 1 < out.size(); i += 2) {
        if (position >= length) {
            if (!playing.voice.loop) {
                playing.finished = true;
                break;
            }
            // One step may pass several lengths of a short clip, so a single subtraction would not
            // do: position 10 in 3 frames becomes 1.
            position = std::fmod(position, length);
        }
        // Linear interpolation between neighbouring frames; the last frame blends into the first
        // when looping and holds otherwise.
        const size_t a = static_cast<size_t>(position);
        size_t b = a + 1;
        if (b >= static_cast<size_t>(length)) b = playing.voice.loop ? 0 : a;
        const float t = static_cast<float>(position - static_cast<double>(a));
        const float left = sample(a, 0) + (sample(b, 0) - sample(a, 0)) * t;
        // Mono goes to both sides; channels after the second are not heard.
        const float right = channels > 1 ? sample(a, 1) + (sample(b, 1) - sample(a, 1)) * t : left;
        out[i] += left * gainLeft;
        out[i + 1] += right * gainRight;
        position += step;
    }
    playing.position = position;
}

void AudioMixer::Mix(std::span<float> out) {
    TakeSnapshot();
    std::fill(out.begin(), out.end(), 0.0f);
    for (Playing& playing : m_playing)
        if (!playing.finished) MixVoice(playing, out, m_frequency);
    // Clamped after the sum, so loud voices that partly cancel keep their shape: 0.8 + 0.7 - 0.6
    // stays 0.9.
    for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
}

}  // namespace engine

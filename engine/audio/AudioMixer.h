#pragma once
// Sums voices into interleaved stereo float frames. The game thread submits a snapshot of voices
// once per frame; the audio thread mixes from its own running positions, taking a voice's position
// from the snapshot only when it first sees its id. The lock is held only to hand a snapshot over.

#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class AudioMixer {
public:
    // `outputFrequency`: frames per second of the output, > 0.
    explicit AudioMixer(int outputFrequency);

    // Game thread.
    // Takes the voices, leaving an empty list that keeps an earlier list's capacity.
    void Submit(std::vector<AudioVoice>& voices);
    void Submit(std::vector<AudioVoice>&& voices) { Submit(voices); }
    // Audio thread: writes out.size() / 2 stereo frames (left, right), each sample clamped to -1..1.
    void Mix(std::span<float> out);

    int OutputFrequency() const { return m_frequency; }

private:
    struct Playing {
        AudioVoice voice;
        double position = 0.0;  // sample frames of the voice's clip
        bool finished = false;
    };
    void TakeSnapshot();
    static void MixVoice(Playing& playing, std::span<float> out, int outputFrequency);

    const int m_frequency;
    std::mutex m_mutex;
    std::vector<AudioVoice> m_incoming;  // guarded by m_mutex
    bool m_hasIncoming = false;          // guarded by m_mutex
    // Audio thread only.
    std::vector<AudioVoice> m_snapshot;
    std::vector<Playing> m_playing;
    std::vector<Playing> m_next;
};

}  // namespace engine

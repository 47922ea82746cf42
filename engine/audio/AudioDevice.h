#pragma once
// Where sound goes. Once per frame the game thread hands the device the full list of voices that
// should sound now (a snapshot); the device mixes them on its own thread until the next snapshot.
// The clip time the game sees is kept by the sources, never by the device, so a device that plays
// nothing (SilentAudioDevice) and one that plays (SdlAudioDevice) behave the same to the game.

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class AudioClip;

struct AudioVoice {
    // A new id whenever the game moves the play position (Play, a seek); the mixer keeps its own
    // running position for an id it already plays and starts from `positionSamples` for a new one.
    std::uint64_t id = 0;
    std::shared_ptr<const AudioClip> clip;
    double positionSamples = 0.0;  // sample frames from the clip start
    float pitch = 1.0f;            // playback rate factor, >= 0
    float gainLeft = 1.0f;         // 0..1, volume after roll-off, pan, mute and pauses
    float gainRight = 1.0f;
    bool loop = false;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual const char* Name() const = 0;
    // Replaces what is sounding with `voices`, called on the game thread once per frame. The device
    // takes the voices and leaves an empty list in their place that keeps an earlier list's
    // capacity, so a caller that submits the same vector every frame allocates nothing.
    virtual void Submit(std::vector<AudioVoice>& voices) = 0;
    void Submit(std::vector<AudioVoice>&& voices) { Submit(voices); }
};

}  // namespace engine

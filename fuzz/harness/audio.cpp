// Sound files: the same bytes as a WAV file and as an Ogg Vorbis file.
#include "engine/audio/AudioClip.h"
#include "fuzz/FuzzSupport.h"

FUZZ_TARGET(audio) {
    fuzz::FuzzSetUp();
    if (size > fuzz::kMaxInputBytes) return 0;
    const std::string bytes(fuzz::AsText(data, size));
    for (const auto& clip : {engine::AudioClip::FromWav("Sounds/Fuzz.wav", bytes),
                             engine::AudioClip::FromOgg("Sounds/Fuzz.ogg", bytes)}) {
        if (!clip) continue;
        for (float sample : clip->Data())
            if (!(sample >= -1.f && sample <= 1.f)) __builtin_trap();  // the clip's contract
    }
    return 0;
}

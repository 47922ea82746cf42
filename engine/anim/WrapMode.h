#pragma once
// What a clip or curve does with time outside [0, length]. Kept in its own header so every user of
// keyed data (animation clips, curves) shares one definition.

#include <optional>
#include <string_view>

namespace engine {

enum class WrapMode {
    Default,       // take the setting of the next owner up (state -> clip -> Animation), finally Once
    Once,          // play to the end, then stop and rewind to the start
    Loop,          // start again from the beginning
    PingPong,      // play forwards, then backwards, and so on
    ClampForever,  // hold the last frame and keep playing
};

// "Default", "Once", "Loop", "PingPong", "ClampForever" (exact spelling); nullopt otherwise.
std::optional<WrapMode> ParseWrapMode(std::string_view text);
const char* WrapModeName(WrapMode mode);

}  // namespace engine

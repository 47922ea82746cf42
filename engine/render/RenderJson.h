#pragma once
// Shared readers of the render content files (shaders, materials): number arrays and render-queue
// values, with short forms of offending values for messages.

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace engine {

struct RenderJson {
    // An array of minCount..maxCount numbers into out[0..]; the count read in *count. False when the
    // value is not such an array.
    static bool ReadFloats(const nlohmann::json& value, size_t minCount, size_t maxCount, float* out,
                           size_t* count = nullptr);
    // An integer, or "Background" | "Geometry" | "AlphaTest" | "Transparent" | "Overlay" with an
    // optional "+N" / "-N".
    static std::optional<int> ReadQueue(const nlohmann::json& value);
    // The value as JSON text, cut to a length fit for a message.
    static std::string Shown(const nlohmann::json& value);
};

}  // namespace engine

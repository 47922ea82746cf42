/*
 * Turns JSON values into checked C++ values and signals a bad one through the return value,
 * leaving the message to the caller. Number arrays go into the caller's buffer, and a queue given
 * as a number or as a name with an offset becomes one integer from 0 to 5000.
 */
#include "engine/render/RenderJson.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>

#include "engine/data/JsonFile.h"
#include "engine/render/Shader.h"

namespace engine {

bool RenderJson::ReadFloats(const nlohmann::json& value, size_t minCount, size_t maxCount, float* out, size_t* count) {
    if (!value.is_array() || value.size() < minCount || value.size() > maxCount) return false;
    // Checks every element before the first write, so a refused array such as [1, "x"] leaves out
    // and *count untouched.
    for (size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) return false;
    }
    for (size_t i = 0; i < value.size(); ++i) out[i] = value[i].get<float>();
    if (count) *count = value.size();
    return true;
}

std::optional<int> RenderJson::ReadQueue(const nlohmann::json& value) {
    if (value.is_number_integer()) {
        // Read as 64 bits so that the range check sees the real number: 4294967297 cut to 32 bits
        // would pass as 1.
        const auto q = value.get<int64_t>();
        if (q < 0 || q > 5000) return std::nullopt;
        return static_cast<int>(q);
    }
    if (!value.is_string()) return std::nullopt;
    const std::string text = value.get<std::string>();
    static const std::pair<std::string_view, int> kNames[] = {{"Background", Shader::kBackgroundQueue},
                                                              {"Geometry", Shader::kGeometryQueue},
                                                              {"AlphaTest", Shader::kAlphaTestQueue},
                                                              {"Transparent", Shader::kTransparentQueue},
                                                              {"Overlay", Shader::kOverlayQueue}};
    for (const auto& [name, base] : kNames) {
        // No name is the start of another, so the first match decides.
        if (std::string_view(text).substr(0, name.size()) != name) continue;
        std::string_view rest = std::string_view(text).substr(name.size());
        if (rest.empty()) return base;
        const int sign = rest.front() == '-' ? -1 : (rest.front() == '+' ? 1 : 0);
        if (sign == 0) return std::nullopt;
        rest.remove_prefix(1);
        int offset = 0;
        auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), offset);
        // The number must fill the rest of the text: "Overlay+5x" stops early, "Overlay+" has no
        // digits, and a number too big for int sets the error code.
        if (ec != std::errc() || end != rest.data() + rest.size() || rest.empty()) return std::nullopt;
        const int q = base + sign * offset;
        if (q < 0 || q > 5000) return std::nullopt;
        return q;
    }
    return std::nullopt;
}

std::string RenderJson::Shown(const nlohmann::json& value) {
    return JsonFile::Excerpt(value);
}

}  // namespace engine

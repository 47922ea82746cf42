#pragma once
// UTF-8 text to code points.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace fontgen {

// The code points of `text`; nullopt at the first malformed sequence, with its byte offset in
// `errorOffset`.
std::optional<std::vector<uint32_t>> DecodeUtf8(std::string_view text, size_t* errorOffset = nullptr);

}  // namespace fontgen

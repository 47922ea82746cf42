#pragma once
// The one way the engine turns outside text into a JSON tree. A damaged or hostile file can cost
// at most a clear error: nesting deeper than kMaxDepth, a number beyond double range and every
// syntax fault are reported with their line and column, and messages quote at most a short
// excerpt of the offending text. Never throws.

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine {

class JsonFile {
public:
    // Deepest nesting of arrays and objects accepted. Our files nest a dozen levels at most (a
    // scene's object tree costs two levels per generation); the margin is for deep hierarchies.
    static constexpr int kMaxDepth = 64;
    // Longest quotation of file content in a message, characters.
    static constexpr std::size_t kExcerptLength = 60;

    struct Options {
        bool allowComments = false;  // "//" and "/* */" between tokens
    };

    // Parses `text` into `out`. On failure `out` is null and `error` holds a message such as
    // "syntax error at line 3, column 7: ...; last read: '\"unfinished'" or "number too large at
    // line 1, column 15: '1e400'", without the reader library's tags.
    static bool Parse(std::string_view text, nlohmann::json& out, std::string& error);
    static bool Parse(std::string_view text, nlohmann::json& out, std::string& error, const Options& options);

    // A short form of a value (as JSON text, strings in quotes) or of raw text for messages: at most
    // kExcerptLength characters, then "...". Control characters show as '?'.
    static std::string Excerpt(const nlohmann::json& value);
    static std::string Excerpt(std::string_view text);
};

}  // namespace engine

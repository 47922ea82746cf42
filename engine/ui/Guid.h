#pragma once
// A globally unique identifier: 128 random bits (version 4, RFC 4122 variant) and its standard text
// form, 32 lower-case hexadecimal digits in groups of 8-4-4-4-12 ("3f2b6c1e-8d4a-4f0e-9b7c-2a1d5e6f7a8b").

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Guid {
public:
    Guid() = default;  // all zeros
    // From the system's cryptographic random source.
    static Guid NewGuid();
    // The standard form (either case, braces not accepted); nullopt for anything else.
    static std::optional<Guid> Parse(std::string_view text);

    std::string ToString() const;
    const std::array<uint8_t, 16>& Bytes() const { return m_bytes; }
    bool IsEmpty() const;

    friend bool operator==(const Guid& a, const Guid& b) { return a.m_bytes == b.m_bytes; }
    friend bool operator!=(const Guid& a, const Guid& b) { return !(a == b); }

private:
    std::array<uint8_t, 16> m_bytes{};
};

}  // namespace engine

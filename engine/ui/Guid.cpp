/*
 * Makes random identifiers and converts them to and from text. ToString and Parse use the same
 * byte order, so a parsed identifier prints back in lower case. Parse checks the form only, not
 * the version or variant bits, so all zeros is accepted.
 */
#include "engine/ui/Guid.h"

#include <openssl/rand.h>

#include <random>

#include "engine/core/PlatformLog.h"

namespace engine {

Guid Guid::NewGuid() {
    Guid guid;
    if (RAND_bytes(guid.m_bytes.data(), static_cast<int>(guid.m_bytes.size())) != 1) {
        PlatformLog::Warning("Guid::NewGuid() ... the cryptographic random source failed; the system's random device is used");
        std::random_device device;
        for (uint8_t& byte : guid.m_bytes) byte = static_cast<uint8_t>(device());
    }
    // Only the high four bits are replaced: 0xAB becomes 0x4B.
    guid.m_bytes[6] = static_cast<uint8_t>((guid.m_bytes[6] & 0x0F) | 0x40);  // version 4
    // Only the top two bits are replaced: 0xFF becomes 0xBF.
    guid.m_bytes[8] = static_cast<uint8_t>((guid.m_bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return guid;
}

std::string Guid::ToString() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (size_t i = 0; i < m_bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(kDigits[m_bytes[i] >> 4]);
        text.push_back(kDigits[m_bytes[i] & 0x0F]);
    }
    return text;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    // 32 digits and 4 dashes.
    if (text.size() != 36) return std::nullopt;
    Guid guid;
    size_t byte = 0;
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // Each group has an even number of digits, so steps of two land exactly on the dash positions.
    // A dash elsewhere fails as a digit.
    for (size_t i = 0; i < text.size();) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (text[i] != '-') return std::nullopt;
            ++i;
            continue;
        }
        const int hi = digit(text[i]), lo = i + 1 < text.size() ? digit(text[i + 1]) : -1;
        if (hi < 0 || lo < 0 || byte >= guid.m_bytes.size()) return std::nullopt;
        guid.m_bytes[byte++] = static_cast<uint8_t>(hi * 16 + lo);
        i += 2;
    }
    return byte == guid.m_bytes.size() ? std::optional<Guid>(guid) : std::nullopt;
}

bool Guid::IsEmpty() const {
    for (uint8_t b : m_bytes)
        if (b != 0) return false;
    return true;
}

}  // namespace engine

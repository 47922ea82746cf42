#pragma once
// Digest texts of strings (the UTF-8 bytes of the text are digested).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class CryptoUtils {
public:
    // 32 upper-case hexadecimal digits, no separators.
    static std::string CalcMD5Hash(std::string_view input);
    // The 16 digest bytes.
    static std::array<uint8_t, 16> CalcMD5HashAsBytes(std::string_view input);
    // 40 upper-case hexadecimal digits, no separators.
    static std::string CalcSHA1Hash(std::string_view input);
    // The 20 digest bytes.
    static std::array<uint8_t, 20> CalcSHA1HashAsBytes(std::string_view input);
};

}  // namespace game

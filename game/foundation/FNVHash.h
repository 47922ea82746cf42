#pragma once
// 32-bit FNV string hashes over the text's UTF-16 code units (a UTF-8 text is converted first;
// an ill-formed byte sequence counts as U+FFFD). The settings tables key their records by
// CalcModFNVHash of the record's name, so its values must never change.

#include <cstdint>
#include <string_view>

namespace game {

class FNVHash {
public:
    // FNV-1a followed by an avalanche of shifts; the 32 bits read as a signed integer.
    static int32_t CalcModFNVHash(std::string_view str);
    static int32_t CalcModFNVHash(std::u16string_view str);
    // Plain FNV-1; the 32 bits read as a signed integer.
    static int32_t CalcFNVHash(std::string_view str);
    static int32_t CalcFNVHash(std::u16string_view str);
};

}  // namespace game

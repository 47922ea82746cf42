#pragma once
// The two chunks of a binary glTF file (.glb) as the committed models hold them: the JSON document
// and the binary buffer, for tests that read the shipped models directly.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace test {

// A .glb's JSON document and the length of its binary chunk; an empty document when damaged.
struct Glb {
    nlohmann::json doc;
    size_t binaryLength = 0;
    std::vector<uint8_t> binary;
    std::string error;
};

inline uint32_t Read32(const std::vector<uint8_t>& bytes, size_t at) {
    uint32_t v = 0;
    std::memcpy(&v, bytes.data() + at, 4);
    return v;
}

inline Glb LoadGlb(const std::filesystem::path& path) {
    Glb glb;
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.size() < 28 || Read32(bytes, 0) != 0x46546C67 || Read32(bytes, 4) != 2) {
        glb.error = "no glTF 2 binary header";
        return glb;
    }
    if (Read32(bytes, 8) != bytes.size()) {
        glb.error = "header length differs from the file size";
        return glb;
    }
    const uint32_t jsonLength = Read32(bytes, 12);
    if (Read32(bytes, 16) != 0x4E4F534A || 20 + jsonLength + 8 > bytes.size()) {
        glb.error = "bad JSON chunk";
        return glb;
    }
    glb.doc = nlohmann::json::parse(bytes.begin() + 20, bytes.begin() + 20 + jsonLength, nullptr, false);
    if (glb.doc.is_discarded()) {
        glb.error = "JSON chunk does not parse";
        return glb;
    }
    const size_t bin = 20 + jsonLength;
    if (Read32(bytes, bin + 4) != 0x004E4942) {
        glb.error = "no binary chunk";
        return glb;
    }
    glb.binaryLength = Read32(bytes, bin);
    if (bin + 8 + glb.binaryLength > bytes.size()) {
        glb.error = "binary chunk runs past the end of the file";
        return glb;
    }
    glb.binary.assign(bytes.begin() + static_cast<std::ptrdiff_t>(bin + 8),
                      bytes.begin() + static_cast<std::ptrdiff_t>(bin + 8 + glb.binaryLength));
    return glb;
}

}  // namespace test

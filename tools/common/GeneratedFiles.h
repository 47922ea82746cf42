#pragma once
// The output step the content generators share: write every generated file under an output folder,
// or (check mode) write nothing and report each file that differs from what would be written.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace toolsupport {

using GeneratedFiles = std::map<std::string, std::vector<uint8_t>>;  // path under the folder -> bytes

inline std::vector<uint8_t> ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Exit code for the tool: 0 written (or, checking, all up to date), 1 some file differs, 2 a file
// could not be written. Messages name `tool`.
inline int WriteOrCheck(const GeneratedFiles& files, const std::string& out, bool check, const char* tool) {
    int differing = 0;
    size_t bytes = 0;
    for (const auto& [name, data] : files) {
        const std::filesystem::path path = std::filesystem::path(out) / name;
        bytes += data.size();
        if (check) {
            if (ReadWholeFile(path) != data) {
                std::fprintf(stderr, "%s: %s differs from the generated file\n", tool, path.c_str());
                ++differing;
            }
            continue;
        }
        std::filesystem::create_directories(path.parent_path());
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        if (!file) {
            std::fprintf(stderr, "%s: cannot write %s; stopping\n", tool, path.c_str());
            return 2;
        }
    }
    std::printf("%s: %zu files, %zu bytes%s\n", tool, files.size(), bytes,
                check ? (differing ? ", some differ" : ", all up to date") : " written");
    return differing ? 1 : 0;
}

}  // namespace toolsupport

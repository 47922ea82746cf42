// Runs the harness named by the first argument once over each file named after it (folders: every
// file below them, in name order), so that ctest replays the seed corpus and the saved regression
// inputs with the normal compiler and its sanitizers. An argument "@list" names a file of paths,
// one per line. Exit status 0 when every input ran; a fault stops the program as it would stop
// the fuzzer.
//   fuzz_replay HARNESS FILE|FOLDER|@LIST...
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"

namespace {

void Collect(const std::filesystem::path& path, std::vector<std::filesystem::path>& out) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        std::vector<std::filesystem::path> below;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path, ec))
            if (entry.is_regular_file()) below.push_back(entry.path());
        std::sort(below.begin(), below.end());
        out.insert(out.end(), below.begin(), below.end());
    } else if (std::filesystem::is_regular_file(path, ec)) {
        out.push_back(path);
    } else {
        std::fprintf(stderr, "replay: %s is neither a file nor a folder; skipped\n", path.string().c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    const fuzz::Harness harness = argc > 1 ? fuzz::Find(argv[1]) : nullptr;
    if (harness == nullptr) {
        std::fprintf(stderr, "usage: fuzz_replay HARNESS FILE|FOLDER|@LIST...  (unknown harness '%s')\n",
                     argc > 1 ? argv[1] : "");
        return 2;
    }
    std::vector<std::filesystem::path> inputs;
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.size() > 1 && argument.front() == '@') {
            std::ifstream list(argument.substr(1));
            for (std::string line; std::getline(list, line);)
                if (!line.empty()) Collect(line, inputs);
        } else {
            Collect(argument, inputs);
        }
    }
    for (const auto& path : inputs) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        const std::string data = bytes.str();
        harness(reinterpret_cast<const uint8_t*>(data.data()), data.size());
    }
    std::printf("replay %s: %zu input(s) ran\n", argv[1], inputs.size());
    return inputs.empty() ? 1 : 0;
}

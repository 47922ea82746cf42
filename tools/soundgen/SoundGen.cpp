// korvanth_soundgen: writes the game's sound effects as mono 16-bit WAV under
// data/Resources/Sounds. Deterministic: the same code writes the same bytes. With --check it writes
// nothing and reports every file that differs from what it would write.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "tools/soundgen/Sounds.h"
#include "tools/soundgen/Wav.h"

namespace {

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Writes the sound effects of KORVANTH as WAV files."};
    std::string out = "data/Resources/Sounds";
    bool check = false;
    app.add_option("--out", out, "output folder (the repository's data/Resources/Sounds)");
    app.add_flag("--check", check,
                 "compare with the files in --out instead of writing; exit 1 on a difference");
    CLI11_PARSE(app, argc, argv);

    std::vector<soundgen::Sound> sounds;
    try {
        sounds = soundgen::AllSounds();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "korvanth_soundgen: %s; nothing written\n", e.what());
        return 2;
    }
    int differing = 0;
    size_t bytes = 0;
    for (const soundgen::Sound& sound : sounds) {
        const std::vector<uint8_t> data = soundgen::EncodeWav(sound.samples, soundgen::kRate);
        const std::filesystem::path path = std::filesystem::path(out) / sound.path;
        bytes += data.size();
        if (check) {
            if (ReadFile(path) != data) {
                std::fprintf(stderr, "korvanth_soundgen: %s differs from the generated sound\n",
                             path.c_str());
                ++differing;
            }
            continue;
        }
        std::filesystem::create_directories(path.parent_path());
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        if (!file) {
            std::fprintf(stderr, "korvanth_soundgen: cannot write %s; stopping\n", path.c_str());
            return 2;
        }
    }
    std::printf("korvanth_soundgen: %zu sounds, %zu bytes%s\n", sounds.size(), bytes,
                check ? (differing ? ", some differ" : ", all up to date") : " written");
    return differing ? 1 : 0;
}

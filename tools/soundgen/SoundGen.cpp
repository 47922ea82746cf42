// korvanth_soundgen: writes the game's sound effects as mono 16-bit WAV under
// data/Resources/Sounds. Deterministic: the same code writes the same bytes. With --check it writes
// nothing and reports every file that differs from what it would write.

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "tools/common/GeneratedFiles.h"
#include "tools/soundgen/Sounds.h"
#include "tools/soundgen/Wav.h"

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
    toolsupport::GeneratedFiles files;
    for (const soundgen::Sound& sound : sounds)
        files[sound.path] = soundgen::EncodeWav(sound.samples, soundgen::kRate);
    return toolsupport::WriteOrCheck(files, out, check, "korvanth_soundgen");
}

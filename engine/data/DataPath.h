#pragma once
// The game's data folder and the only way the engine and the game turn a content name into a file.
// Content names are relative paths with '/' separators ("Device/Desktop.json"); a name that is
// empty, absolute, holds a NUL or leads outside the data folder (through "..", or a symbolic link
// whose target lies outside) is refused with a logged error, so damaged or hostile data can never
// read files elsewhere on the machine.
//
// The root is process-wide: the app sets it once at startup, before other threads read data.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DataPath {
public:
    // Stores the absolute, symlink-resolved form of `root`. The app passes `--data DIR` or its own
    // default; a folder that does not exist is kept (files then report missing) but logged.
    static void SetRoot(const std::filesystem::path& root);
    // Empty until SetRoot() was called; every lookup then fails with a logged error.
    static const std::filesystem::path& Root();

    // Absolute, normalised path of `relative` inside the root. The file itself need not exist;
    // nullopt (error logged) when the name is refused.
    static std::optional<std::filesystem::path> Resolve(std::string_view relative);
    // True when `relative` names an existing file or folder inside the root. A missing file is not
    // an error; a refused name is (logged, false).
    static bool Exists(std::string_view relative);
    // Whole file as bytes in a string; nullopt with a logged error when refused, missing, not a
    // regular file or unreadable.
    static std::optional<std::string> ReadText(std::string_view relative);
};

}  // namespace engine

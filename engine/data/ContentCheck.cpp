/*
 * Gathers error messages for content files by parsing them with the same document parser for
 * scenes and prefabs, while capturing what gets logged. The full check walks the scene and
 * resource folders, runs the single-file check on each match, and then compares the project's
 * scene list with the files on disk. Messages are merged without repeats, in the order first
 * found.
 */
#include "engine/data/ContentCheck.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/core/PlatformLog.h"
#include "engine/data/DataPath.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneDocument.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

void AddUnique(std::vector<std::string>& list, std::string item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(std::move(item));
}

// Relative paths (with '/') of the regular files under `folder` of the data root, sorted.
std::vector<std::string> FilesUnder(std::string_view folder, bool recursive) {
    std::vector<std::string> out;
    const fs::path root = DataPath::Root();
    const fs::path base = root / std::string(folder);
    std::error_code ec;
    // No data root or a missing folder gives an empty list, not an error.
    if (root.empty() || !fs::is_directory(base, ec)) return out;
    auto add = [&](const fs::directory_entry& entry) {
        std::error_code e;
        // Relative to the data root, not to the folder, so results such as "Scenes/a.json" can go
        // straight into CheckFile.
        if (entry.is_regular_file(e)) out.push_back(fs::relative(entry.path(), root, e).generic_string());
    };
    if (recursive) {
        for (const auto& entry : fs::recursive_directory_iterator(base, ec)) add(entry);
    } else {
        for (const auto& entry : fs::directory_iterator(base, ec)) add(entry);
    }
    // Directory iteration has no fixed order; sorting makes the reports repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

std::vector<std::string> ContentCheck::CheckFile(std::string_view relativePath) {
    std::vector<std::string> errors;
    // Has to exist before the file is read, so that it catches errors logged by the read and the
    // parse. An unreadable file needs no branch of its own: ReadText logs the reason, and the loop
    // below picks it up.
    LogCapture capture;
    const bool scene = relativePath.substr(0, 7) == "Scenes/";
    if (std::optional<std::string> text = DataPath::ReadText(relativePath)) {
        std::string error;
        const auto form = scene ? SceneDocument::Form::Scene : SceneDocument::Form::Prefab;
        if (!SceneDocument::Parse(*text, relativePath, form, error)) errors.push_back(error);
    }
    // Only entries of level Error count. A parse error that was also logged with the same text is
    // listed once.
    for (const LogEntry& entry : capture.Entries())
        if (entry.level == LogLevel::Error) AddUnique(errors, entry.text);
    return errors;
}

std::vector<std::string> ContentCheck::CheckAllScenesAndPrefabs() {
    std::vector<std::string> errors;
    auto check = [&errors](const std::string& file) {
        for (std::string& e : CheckFile(file)) AddUnique(errors, std::move(e));
    };
    for (const std::string& file : FilesUnder("Scenes", false))
        if (EndsWith(file, ".json")) check(file);

    const std::vector<std::string> suffixes = Resources::LoaderSuffixes();
    for (const std::string& file : FilesUnder("Resources", true)) {
        // The loader with the longest matching suffix owns the file.
        std::string_view owner;
        // "walk.anim.json" ends with both ".json" and ".anim.json"; when both are registered the
        // longer one wins, and the file is not checked as a prefab.
        for (const std::string& suffix : suffixes)
            if (EndsWith(file, suffix) && suffix.size() > owner.size()) owner = suffix;
        if (owner == ".json") check(file);
    }

    // The folder scan can't notice a listed scene whose file is missing, so the list is checked
    // from its own side.
    for (const std::string& name : ProjectSettings::Current().Scenes())
        if (!DataPath::Exists("Scenes/" + name + ".json"))
            AddUnique(errors, "ProjectSettings.json: the listed scene '" + name + "' has no file Scenes/" + name + ".json");
    return errors;
}

}  // namespace engine

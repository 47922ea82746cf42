/*
 * Maps relative content names to files below a single data root. SetRoot stores the root in
 * canonical form; each lookup then passes through ResolveFor, which refuses bad names, resolves
 * the rest and compares the result with the root. Refusals are logged under the name of the public
 * call and come back as an empty result or false, not as an exception.
 */
#include "engine/data/DataPath.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/PlatformLog.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// A function-local static is built on first use, so it is ready even for code that runs during
// static initialization. It stays empty until SetRoot.
fs::path& RootStorage() {
    static fs::path root;
    return root;
}

// Drops a trailing separator so that "/data/" and "/data" compare equal component by component.
fs::path WithoutTrailingSeparator(fs::path path) {
    // The second test keeps a bare "/" as it is, since it has no part to drop.
    if (!path.has_filename() && path.has_relative_path()) path = path.parent_path();
    return path;
}

// Content names come from data files: show control characters (NUL above all) as escapes.
std::string Printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // As a plain signed char, the bytes of UTF-8 letters would be negative and pass the < 0x20
        // test; unsigned, they are copied unchanged. A tab comes out as \x09.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out;
}

// Compares whole components, so "/data2/x" is not inside "/data" although the text begins the
// same. The root itself counts as inside.
bool IsInside(const fs::path& root, const fs::path& candidate) {
    auto c = candidate.begin();
    for (auto r = root.begin(); r != root.end(); ++r, ++c) {
        if (c == candidate.end() || *c != *r) return false;
    }
    return true;
}

// `caller` names the public entry point in messages so the log shows which lookup refused.
std::optional<fs::path> ResolveFor(const char* caller, std::string_view relative) {
    const fs::path& root = RootStorage();
    const std::string shown = Printable(relative);
    auto fail = [&](const std::string& why) {
        PlatformLog::Error(std::string("DataPath::") + caller + "(): " + why);
        return std::nullopt;
    };
    if (root.empty()) return fail("no data root set for '" + shown + "'; call DataPath::SetRoot() at startup");
    if (relative.empty()) return fail("empty data path (under '" + root.string() + "')");
    // System calls end a path at the first NUL, so the name opened would differ from the name
    // checked.
    if (relative.find('\0') != std::string_view::npos) {
        return fail("'" + shown + "' contains a NUL character; data paths are plain relative names");
    }
    const fs::path name(relative);
    // Joining a root with an absolute path drops the root, so this is refused before the join.
    if (name.has_root_path()) {
        return fail("'" + shown + "' is absolute; data paths are relative to the data root '" + root.string() + "'");
    }
    std::error_code error;
    // Resolves symbolic links and ".." before the comparison below: under "/data", "../x" becomes
    // "/x" and is refused. The end of the path need not exist, which lets Exists answer for
    // missing files.
    fs::path resolved = fs::weakly_canonical(root / name, error);
    if (error) return fail("'" + shown + "' cannot be resolved under '" + root.string() + "': " + error.message());
    if (!IsInside(root, resolved)) {
        return fail("'" + shown + "' escapes the data root '" + root.string() + "' (resolves to '" +
                    resolved.string() + "')");
    }
    return resolved;
}

}  // namespace

void DataPath::SetRoot(const fs::path& root) {
    std::error_code error;
    fs::path absolute = fs::absolute(root, error);
    if (error) absolute = root;
    // Lookups compare fully resolved paths with this one, so a root reached through a symbolic
    // link must be resolved as well or nothing would match it.
    fs::path canonical = fs::weakly_canonical(absolute, error);
    RootStorage() = WithoutTrailingSeparator(error ? absolute.lexically_normal() : canonical);
    // The root stays stored even when this check fails; the error is only logged.
    if (!fs::is_directory(RootStorage(), error)) {
        PlatformLog::Error("DataPath::SetRoot(): data folder '" + RootStorage().string() +
                           "' does not exist or is not a folder; pass the game's data folder with --data DIR");
    }
}

const fs::path& DataPath::Root() { return RootStorage(); }

std::optional<fs::path> DataPath::Resolve(std::string_view relative) { return ResolveFor("Resolve", relative); }

// A missing file gives false without a log entry, while a refused name gives false and logs an
// error.
bool DataPath::Exists(std::string_view relative) {
    const auto path = ResolveFor("Exists", relative);
    std::error_code error;
    return path && fs::exists(*path, error);
}

std::optional<std::string> DataPath::ReadText(std::string_view relative) {
    const auto path = ResolveFor("ReadText", relative);
    if (!path) return std::nullopt;
    const std::string where = "'" + Printable(relative) + "' ";
    const std::string under = "under '" + Root().string() + "'";
    std::error_code error;
    const fs::file_status status = fs::status(*path, error);
    if (!fs::exists(status)) {
        PlatformLog::Error("DataPath::ReadText(): " + where + "does not exist " + under);
        return std::nullopt;
    }
    // Opening a folder as a stream succeeds on some platforms, so the file type is checked first.
    if (!fs::is_regular_file(status)) {
        PlatformLog::Error("DataPath::ReadText(): " + where + "is not a regular file " + under);
        return std::nullopt;
    }
    // Binary mode keeps the bytes as stored, with no line-ending conversion.
    std::ifstream in(*path, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    // Tests the input stream, not `text`: copying an empty file sets the fail bit on `text` only,
    // so an empty file is returned as an empty string and not as an error.
    if (!in || in.bad()) {
        PlatformLog::Error("DataPath::ReadText(): " + where + "could not be read " + under);
        return std::nullopt;
    }
    return std::move(text).str();
}

}  // namespace engine

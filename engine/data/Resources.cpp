/*
 * Finds content by name: a plain relative path is tried with the suffix of the registered loaders,
 * in registration order, and the first file whose resource passes the caller's class test is
 * returned. The loader table, the cache and the set of files being loaded share one state object,
 * and nothing here locks it. A loader may call back into Load, so the code in LoadMatching expects
 * that state to change while a loader runs. The cache holds a strong reference to what it loaded
 * until UnloadUnusedAssets or Clear lets go.
 */
#include "engine/data/Resources.h"

#include <exception>
#include <map>
#include <set>
#include <vector>

#include "engine/core/PlatformLog.h"
#include "engine/data/DataPath.h"

namespace engine {

namespace {

struct ResourceState {
    std::vector<ResourceLoader> loaders;
    // Key: the file inside the data folder ("Resources/Smoke/Spinner.json").
    std::map<std::string, std::shared_ptr<Resource>, std::less<>> cache;
    // Files whose loader is running: a resource that needs itself while loading is refused, not
    // loaded forever.
    std::set<std::string, std::less<>> loading;
};

// Built on the first call, so a loader registered by another file's static initialiser finds a
// ready table whatever the order of initialisation.
ResourceState& State() {
    static ResourceState state;
    return state;
}

// A relative name with '/' separators and no empty, "." or ".." parts. Escapes through symbolic
// links are DataPath's to catch.
bool IsPlainPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        // For "a/b" the parts start at 0 and 2, then start becomes 4, past the size 3, and the
        // loop ends. "a//b" yields an empty part at 2 and is refused.
        start = end + 1;
    }
    return true;
}

}  // namespace

void Resources::RegisterLoader(ResourceLoader loader) { State().loaders.push_back(std::move(loader)); }

std::vector<std::string> Resources::LoaderSuffixes() {
    std::vector<std::string> out;
    for (const ResourceLoader& loader : State().loaders) out.push_back(loader.suffix);
    return out;
}

std::shared_ptr<Resource> Resources::LoadMatching(std::string_view path,
                                                  const std::function<bool(const Resource&)>& accepts) {
    ResourceState& s = State();
    const std::string name(path);
    if (!IsPlainPath(path)) {
        PlatformLog::Error("Resources::Load() ... '" + name +
                           "' is not a resource name: give a relative path inside data/Resources with '/' "
                           "separators and no '.' or '..' parts");
        return nullptr;
    }
    if (!DataPath::Resolve("Resources/" + name)) return nullptr;  // DataPath logged why

    bool anyFile = false;
    bool anyFailed = false;
    std::string tried;
    // Counts by index and reads the size again on each round, because a loader that registers
    // another one may move the table's elements.
    for (size_t i = 0; i < s.loaders.size(); ++i) {
        const std::string suffix = s.loaders[i].suffix;
        const std::string file = "Resources/" + name + suffix;
        tried += (tried.empty() ? "" : ", ") + file;
        // A cached resource of another class does not end the search: the same name may exist
        // under a later suffix.
        if (auto it = s.cache.find(file); it != s.cache.end()) {
            anyFile = true;
            if (accepts(*it->second)) return it->second;
            continue;
        }
        if (!DataPath::Exists(file)) continue;
        anyFile = true;
        // If A refers to B and B back to A, the inner request for A ends here, since A is not in
        // the cache until its loader has returned.
        if (s.loading.count(file) != 0) {
            PlatformLog::Error("Resources::Load() ... '" + file + "' needs itself while it loads (a cycle of references)");
            anyFailed = true;
            continue;
        }
        std::optional<std::string> bytes = DataPath::ReadText(file);
        if (!bytes) {
            anyFailed = true;
            continue;
        }
        std::shared_ptr<Resource> resource;
        s.loading.insert(file);
        try {
            // The loader may load other resources; copy it, the table may grow meanwhile.
            const auto load = s.loaders[i].load;
            resource = load(name, *bytes);
        } catch (const std::exception& e) {
            PlatformLog::Error("Resources::Load() ... loading '" + file + "' failed: " + e.what());
        }
        // Taken out after success and failure alike, so a file that failed can be tried again by a
        // later call.
        s.loading.erase(file);
        if (!resource) {
            anyFailed = true;  // the loader logged why
            continue;
        }
        resource->SetPath(name);
        // Stored before the class test, so a later request for the right class finds it without
        // reading the file again.
        s.cache[file] = resource;
        if (accepts(*resource)) return resource;
    }
    // A failed file has already been logged, so a further message is due just when no file exists
    // or when the files found hold other classes.
    if (!anyFile) {
        PlatformLog::Error("Resources::Load() ... no resource '" + name + "' (looked for " +
                           (tried.empty() ? std::string("nothing: no loader is registered") : tried) + ")");
    } else if (!anyFailed) {
        PlatformLog::Error("Resources::Load() ... resource '" + name + "' is not of the class asked for");
    }
    return nullptr;
}

// The order is that of the cache keys, suffix included. The copies count as holders, so
// UnloadUnusedAssets keeps these resources while the list lives.
std::vector<std::shared_ptr<Resource>> Resources::LoadedResourcesOfAnyType() {
    std::vector<std::shared_ptr<Resource>> loaded;
    for (const auto& [file, resource] : State().cache)
        if (resource != nullptr) loaded.push_back(resource);
    return loaded;
}

int Resources::UnloadUnusedAssets() {
    ResourceState& s = State();
    int dropped = 0;
    // Dropping one resource may release the last hold on another (a prefab on its resources).
    for (bool again = true; again;) {
        again = false;
        for (auto it = s.cache.begin(); it != s.cache.end();) {
            // A count of 1 is the cache's own hold. If "A" is held by "B" alone, the first pass
            // skips A and drops B, and the second drops A.
            if (it->second.use_count() == 1) {
                it = s.cache.erase(it);
                ++dropped;
                again = true;
            } else {
                ++it;
            }
        }
    }
    return dropped;
}

void Resources::Clear() {
    // Take the entries out first: destroying a resource may call back into Resources.
    auto old = std::move(State().cache);
    // A moved-from map need not be empty, so it is emptied before `old` is destroyed at the end of
    // the function.
    State().cache.clear();
}

}  // namespace engine

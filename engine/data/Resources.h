#pragma once
// Resources::Load(path): content by name from data/Resources. A path names a file without its
// suffix; each resource class registers a loader for the file suffix it reads (in its own .cpp,
// at static initialisation). Paths resolve only inside the data folder (DataPath); a missing or
// escaping path logs an error and returns null, never crashes.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/data/Resource.h"

namespace engine {

struct ResourceLoader {
    // File suffix this loader reads, e.g. ".json" (prefabs), ".txt", ".anim.json". Two loaders must
    // not share a suffix; a compound one (".anim.json") keeps a file from being read as a prefab.
    std::string suffix;
    // Builds the resource from the file's bytes; logs (naming `path`) and returns null on bad data.
    std::function<std::shared_ptr<Resource>(std::string_view path, const std::string& bytes)> load;
};

class Resources {
public:
    // The first registered loader whose file exists and whose result is a T. Cached per file.
    template <class T = Resource>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(LoadMatching(path, [](const Resource& r) {
            if constexpr (std::is_same_v<T, Resource>) {
                return true;  // every resource is one (and comparing a reference's address warns)
            } else {
                return dynamic_cast<const T*>(&r) != nullptr;
            }
        }));
    }
    static void RegisterLoader(ResourceLoader loader);
    // The suffixes of the registered loaders, in registration order (content checks use them to
    // tell which loader a file belongs to).
    static std::vector<std::string> LoaderSuffixes();
    // Every loaded resource that is a T, in path order (diagnostics: what is in memory now).
    template <class T = Resource>
    static std::vector<std::shared_ptr<T>> LoadedResources() {
        std::vector<std::shared_ptr<T>> found;
        for (const std::shared_ptr<Resource>& resource : LoadedResourcesOfAnyType())
            if (auto typed = std::dynamic_pointer_cast<T>(resource)) found.push_back(std::move(typed));
        return found;
    }
    // Drops cached resources that nobody outside the cache holds; returns how many went.
    static int UnloadUnusedAssets();
    // Empties the cache (runtime shut-down, tests).
    static void Clear();

private:
    static std::vector<std::shared_ptr<Resource>> LoadedResourcesOfAnyType();
    static std::shared_ptr<Resource> LoadMatching(std::string_view path,
                                                  const std::function<bool(const Resource&)>& accepts);
};

}  // namespace engine

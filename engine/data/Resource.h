#pragma once
// Base of everything Resources::Load returns: prefabs, text assets, and the media assets (textures,
// materials, shaders, audio clips, animation clips). Shared and immutable once loaded; the cache
// keeps one instance per file until UnloadUnusedAssets finds nobody else holding it.

#include <string>

namespace engine {

class Resource {
public:
    virtual ~Resource() = default;
    // The name it was loaded by, relative to data/Resources and without the file suffix
    // ("Player/GameplayData").
    const std::string& Path() const { return m_path; }
    // The last component of the path ("GameplayData").
    std::string Name() const {
        const size_t slash = m_path.rfind('/');
        return slash == std::string::npos ? m_path : m_path.substr(slash + 1);
    }
    // Engine-internal: set by Resources when loaded.
    void SetPath(std::string path) { m_path = std::move(path); }

private:
    std::string m_path;
};

}  // namespace engine

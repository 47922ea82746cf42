#pragma once
// Checks scene and prefab files the way loading does (every class, field, value, reference and
// resource), without creating any object. For tests that guard the shipped content.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ContentCheck {
public:
    // `relativePath` inside the data folder: "Scenes/<name>.json" is read as a scene, anything else
    // (normally "Resources/<path>.json") as a prefab. Returns the errors found, empty when the file
    // is sound; errors logged meanwhile (by resources the file loads) are included.
    static std::vector<std::string> CheckFile(std::string_view relativePath);
    // Every file of data/Scenes, every prefab of data/Resources (".json" files no other resource
    // loader claims with a longer suffix such as ".anim.json"), and every scene listed in
    // ProjectSettings having a file.
    static std::vector<std::string> CheckAllScenesAndPrefabs();
};

}  // namespace engine

/*
 * Turns prefab JSON into shared Prefab resources: a loader registered during static initialization
 * hands a file's bytes to FromText, which parses them or logs the error.
 */
#include "engine/data/Prefab.h"

#include "engine/core/PlatformLog.h"
#include "engine/data/Resources.h"

namespace engine {

std::shared_ptr<Prefab> Prefab::FromText(std::string_view text, std::string_view sourceName) {
    std::string error;
    std::unique_ptr<SceneDocument> document = SceneDocument::Parse(text, sourceName, SceneDocument::Form::Prefab, error);
    if (!document) {
        PlatformLog::Error(error);
        return nullptr;
    }
    return std::make_shared<Prefab>(std::move(document));
}

namespace {
// The bool matters only for its initializer, which registers the loader as a side effect.
const bool s_registered = [] {
    Resources::RegisterLoader(ResourceLoader{
        ".json", [](std::string_view path, const std::string& bytes) -> std::shared_ptr<Resource> {
            return Prefab::FromText(bytes, "Resources/" + std::string(path) + ".json");
        }});
    return true;
}();
}  // namespace

}  // namespace engine

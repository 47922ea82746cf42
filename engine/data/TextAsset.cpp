/*
 * Registers one loader each for ".txt" and ".bytes" during static initialisation; both wrap the
 * file's bytes unchanged in a TextAsset.
 */
#include "engine/data/TextAsset.h"

#include <memory>

#include "engine/data/Resources.h"

namespace engine {

namespace {
const bool s_registered = [] {
    for (const char* suffix : {".txt", ".bytes"}) {
        Resources::RegisterLoader(ResourceLoader{
            suffix, [](std::string_view, const std::string& bytes) -> std::shared_ptr<Resource> {
                return std::make_shared<TextAsset>(bytes);
            }});
    }
    return true;
}();
}  // namespace

}  // namespace engine

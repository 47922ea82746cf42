/*
 * Reads a JSON sheet into sprites that share one texture, and registers that reader with Resources
 * when the program starts. FromJson gives up on the whole sheet when the JSON, the texture path or
 * the texture itself fails; after that, errors cost no more than the entry they are in. Each entry
 * is checked for name, numbers and bounds before a Sprite is made, so the sprites keep the file's
 * order but not its indices once one is skipped.
 */
#include "engine/ui/SpriteSheet.h"

#include <cmath>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/PlatformLog.h"
#include "engine/data/JsonFile.h"
#include "engine/data/Resources.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"

namespace engine {

namespace {

// The bool exists to run the lambda during static initialisation; its value carries nothing. The
// inner lambda converts the result to the Resource pointer that the loader hands back.
const bool s_loader = [] {
    Resources::RegisterLoader(ResourceLoader{".sheet.json", [](std::string_view path, const std::string& bytes) {
                                                 return std::shared_ptr<Resource>(SpriteSheet::FromJson(path, bytes));
                                             }});
    return true;
}();

// Reads the field `field` of `entry` as a list of `count` finite numbers within the float range.
// False, with `problem` naming the field and what is wrong with it, for anything else.
bool ReadFloats(const nlohmann::json& entry, const char* field, float* out, size_t count, std::string& problem) {
    // Values are written to `out` as they pass, so a failure at item 2 leaves items 0 and 1
    // changed. Callers must not use the array after false.
    const auto found = entry.find(field);
    if (found == entry.end() || !found->is_array() || found->size() != count) {
        problem = std::string("\"") + field + "\" must be a list of " + std::to_string(count) + " numbers";
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        const nlohmann::json& item = (*found)[i];
        // The type is tested before get<double>(), which throws on a JSON string or object. The
        // 0.0 is a placeholder; the next test rejects the item by its type.
        const double value = item.is_number() ? item.get<double>() : 0.0;
        if (!item.is_number() || !std::isfinite(value) ||
            std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
            problem = std::string("\"") + field + "\"[" + std::to_string(i) + "] is " + JsonFile::Excerpt(item) +
                      ", not a finite number within the float range";
            return false;
        }
        // The range was checked as a double first: 1e300 is finite there but has no float value to
        // convert to.
        out[i] = static_cast<float>(value);
    }
    return true;
}

}  // namespace

SpriteSheet::SpriteSheet(std::shared_ptr<Texture2D> texture, std::vector<std::shared_ptr<Sprite>> sprites)
    : m_texture(std::move(texture)), m_sprites(std::move(sprites)) {}

std::shared_ptr<SpriteSheet> SpriteSheet::FromJson(std::string_view path, const std::string& bytes) {
    const std::string where = "SpriteSheet::FromJson() ... '" + std::string(path) + "'";
    nlohmann::json doc;
    std::string error;
    if (!JsonFile::Parse(bytes, doc, error)) {
        PlatformLog::Error(where + ": not valid JSON (" + error + "); the sheet is not loaded");
        return nullptr;
    }
    if (!doc.is_object() || !doc.contains("texture") || !doc["texture"].is_string()) {
        PlatformLog::Error(where + ": needs an object with a \"texture\" path; the sheet is not loaded");
        return nullptr;
    }
    const std::string texturePath = doc["texture"].get<std::string>();
    auto texture = Resources::Load<Texture2D>(texturePath);
    if (!texture) {
        PlatformLog::Error(where + ": the texture '" + texturePath + "' is missing; the sheet is not loaded");
        return nullptr;
    }
    std::vector<std::shared_ptr<Sprite>> sprites;
    const nlohmann::json none = nlohmann::json::array();
    // Both branches are lvalues, so `list` refers to the array without copying it. `none` and
    // `doc` must therefore outlive the loop.
    const nlohmann::json& list = doc.contains("sprites") ? doc["sprites"] : none;
    if (!list.is_array()) PlatformLog::Error(where + ": \"sprites\" is not a list; the sheet has no sprites");
    for (size_t i = 0; list.is_array() && i < list.size(); ++i) {
        const nlohmann::json& entry = list[i];
        float rect[4] = {};
        float pivot[2] = {0.5f, 0.5f};
        // The order of the tests matters: the name is looked up after the entry is known to be an
        // object that has one, and read as a string after its type is known.
        const bool named = entry.is_object() && entry.contains("name") && entry["name"].is_string() &&
                           !entry["name"].get<std::string>().empty();
        if (!named) {
            PlatformLog::Error(where + ": sprite " + std::to_string(i) +
                               " needs a \"name\", a \"rect\" of four numbers and at most a \"pivot\" of two; skipped");
            continue;
        }
        std::string problem;
        // A missing pivot is no error and leaves the centre set above; a pivot that is present but
        // malformed drops the sprite.
        if (!ReadFloats(entry, "rect", rect, 4, problem) ||
            (entry.contains("pivot") && !ReadFloats(entry, "pivot", pivot, 2, problem))) {
            PlatformLog::Error(where + ": sprite '" + entry["name"].get<std::string>() + "': " + problem + "; skipped");
            continue;
        }
        // Touching the texture's edge is allowed, an empty rect is not. On a texture 256 wide, x
        // 200 with width 56 passes and width 57 is skipped.
        if (rect[0] < 0.f || rect[1] < 0.f || rect[2] <= 0.f || rect[3] <= 0.f ||
            rect[0] + rect[2] > static_cast<float>(texture->Width()) ||
            rect[1] + rect[3] > static_cast<float>(texture->Height())) {
            PlatformLog::Error(where + ": sprite '" + entry["name"].get<std::string>() +
                               "' lies outside its texture; skipped");
            continue;
        }
        SpriteBorder border;
        if (entry.contains("border")) {
            float b[4] = {};
            std::string borderProblem;
            bool good = ReadFloats(entry, "border", b, 4, borderProblem);
            for (float v : b) good = good && v >= 0.f;
            // Opposite edges may meet but not overlap: a sprite 32 wide takes left 16 and right
            // 16, while 17 and 16 are refused. A refused border leaves `border` at zero and the
            // sprite is still added.
            good = good && b[0] + b[2] <= rect[2] && b[1] + b[3] <= rect[3];
            if (good) {
                border = {b[0], b[1], b[2], b[3]};
            } else {
                PlatformLog::Error(where + ": sprite '" + entry["name"].get<std::string>() +
                                   "' needs a \"border\" of four finite pixel counts >= 0 that fit inside it; "
                                   "it is drawn without one");
            }
        }
        auto sprite = std::make_shared<Sprite>(entry["name"].get<std::string>(), texture,
                                               Rect(rect[0], rect[1], rect[2], rect[3]), Vector2(pivot[0], pivot[1]),
                                               border);
        // The same "path#name" form that Sprite::Find splits, so a sprite's path can be used to
        // find it again.
        sprite->SetPath(std::string(path) + "#" + sprite->SpriteName());
        sprites.push_back(std::move(sprite));
    }
    return std::make_shared<SpriteSheet>(std::move(texture), std::move(sprites));
}

// A linear search in sheet order. FromJson does not reject duplicate names, so a later sprite with
// a name already taken is reachable through Sprites() but not from here.
std::shared_ptr<Sprite> SpriteSheet::Get(std::string_view name) const {
    for (const auto& sprite : m_sprites)
        if (sprite->SpriteName() == name) return sprite;
    return nullptr;
}

}  // namespace engine

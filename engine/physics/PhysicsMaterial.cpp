/*
 * Turns the JSON text of a surface description into a shared material and hooks that conversion
 * into the resource system. Static initialisation registers a loader for names ending in
 * .physicsmaterial.json; its callback runs FromDescription, which reads each number through
 * ReadNumber and passes the finished surface to Create. A bad field costs only that field, while
 * text that is not an object costs the whole material.
 */
#include "engine/physics/PhysicsMaterial.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/PlatformLog.h"
#include "engine/data/Resources.h"

namespace engine {
namespace {

constexpr float kDefaultFriction = 0.6f;

// The bool exists for its initializer: running the lambda is what registers the loader.
const bool s_loaderRegistered = [] {
    Resources::RegisterLoader({".physicsmaterial.json", [](std::string_view path, const std::string& bytes) {
                                   return std::shared_ptr<Resource>(
                                       PhysicsMaterial::FromDescription(path, bytes));
                               }});
    return true;
}();

// The number at `key`, or `fallback` when it is absent; a value that is no number or lies outside
// [lo, hi] is reported and falls back.
float ReadNumber(const nlohmann::json& doc, const char* key, float lo, float hi, float fallback,
                 std::string_view source) {
    const auto it = doc.find(key);
    if (it == doc.end()) return fallback;
    if (it->is_number()) {
        const double v = it->get<double>();
        // Checked as a double, before narrowing to float. A bounciness of 1.5 fails v <= 1 and
        // ends as the fallback, 0.
        if (std::isfinite(v) && v >= lo && v <= hi) return static_cast<float>(v);
    }
    PlatformLog::Error("PhysicsMaterial::FromDescription() ... '" + std::string(source) + "': \"" + key +
                       "\" is " + it->dump() + ", not a number in [" + std::to_string(lo) + ", " +
                       std::to_string(hi) + "]; using " + std::to_string(fallback));
    return fallback;
}

}  // namespace

std::shared_ptr<PhysicsMaterial> PhysicsMaterial::Create(std::string name, PhysicsSurface surface) {
    auto material = std::make_shared<PhysicsMaterial>();
    material->SetPath(std::move(name));
    material->m_surface = surface;
    return material;
}

std::shared_ptr<PhysicsMaterial> PhysicsMaterial::FromDescription(std::string_view source,
                                                                  const std::string& json) {
    // The arguments mean no callback, no exceptions and comments allowed. A syntax error gives a
    // discarded value, which is_object() refuses below.
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false, true);
    if (!doc.is_object()) {
        PlatformLog::Error("PhysicsMaterial::FromDescription() ... '" + std::string(source) +
                           "' is not a JSON object; no material");
        return nullptr;
    }
    PhysicsSurface surface;
    surface.friction = ReadNumber(doc, "friction", 0.f, 1000.f, kDefaultFriction, source);
    surface.bounciness = ReadNumber(doc, "bounciness", 0.f, 1.f, 0.f, source);
    return Create(std::string(source), surface);
}

}  // namespace engine

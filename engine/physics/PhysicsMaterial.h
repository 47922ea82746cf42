#pragma once
// A named surface response that colliders share: friction and bounciness. A material is loaded by
// name from data/Resources/<path>.physicsmaterial.json ({"friction": 0.4, "bounciness": 0.1}, both
// optional) or made with Create, and is immutable afterwards. Colliders hold it by shared pointer
// and game code tells surfaces apart by identity (the same object, as Resources::Load hands out
// one instance per file), never by value: two materials with equal numbers remain two surfaces.
// A collider without a material ("none", a null pointer) responds with PhysicsSurface's defaults.

#include <memory>
#include <string>
#include <string_view>

#include "engine/data/Resource.h"

namespace engine {

// What the physics world uses of a material. A contact uses the mean of the two sides' values.
struct PhysicsSurface {
    float friction = 0.6f;    // Coulomb coefficient, >= 0
    float bounciness = 0.0f;  // share of the normal speed kept on impact, 0..1

    bool operator==(const PhysicsSurface&) const = default;
};

class PhysicsMaterial final : public Resource {
public:
    // A material that no file holds; `name` is its path and name.
    static std::shared_ptr<PhysicsMaterial> Create(std::string name, PhysicsSurface surface = {});
    // Reads a description. A field of the wrong type or out of range is reported once (naming
    // `source`) and takes its default; text that is not a JSON object gives null (reported).
    static std::shared_ptr<PhysicsMaterial> FromDescription(std::string_view source, const std::string& json);

    const PhysicsSurface& Surface() const { return m_surface; }
    float Friction() const { return m_surface.friction; }
    float Bounciness() const { return m_surface.bounciness; }

    // The response of `material`, PhysicsSurface's defaults for none.
    static PhysicsSurface SurfaceOf(const PhysicsMaterial* material) {
        return material != nullptr ? material->m_surface : PhysicsSurface{};
    }

private:
    PhysicsSurface m_surface;
};

}  // namespace engine

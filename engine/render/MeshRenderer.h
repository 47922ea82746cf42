#pragma once
// Draws the mesh of the MeshFilter on its object, submesh i with material i. With more materials
// than submeshes the extra materials draw the last submesh again; submeshes without a material are
// not drawn.

#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

class MeshRenderer final : public Renderer {
public:
    // The filter's shared mesh; null without a filter or mesh.
    std::shared_ptr<Mesh> DrawnMesh() const;

protected:
    bool GetLocalBounds(Bounds& out) const override;
};

}  // namespace engine

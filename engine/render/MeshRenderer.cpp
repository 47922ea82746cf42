/*
 * Holds no mesh of its own but asks the MeshFilter at each call, so a mesh that the filter swaps
 * or copies is picked up at once.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/ComponentType.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace engine {

namespace {
const auto s_type = ComponentType<MeshRenderer>("MeshRenderer");
}  // namespace

std::shared_ptr<Mesh> MeshRenderer::DrawnMesh() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->GetSharedMesh() : nullptr;
}

bool MeshRenderer::GetLocalBounds(Bounds& out) const {
    std::shared_ptr<Mesh> mesh = DrawnMesh();
    // When the result is false, out is left untouched.
    if (!mesh || mesh->VertexCount() == 0) return false;
    out = mesh->GetBounds();
    return true;
}

}  // namespace engine

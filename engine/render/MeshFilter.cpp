/*
 * Keeps one mesh pointer and a flag telling whether that mesh counts as this filter's own.
 * SetSharedMesh() clears the flag, and the next GetMesh() swaps the pointer for a copy, so
 * GetSharedMesh() returns that copy from then on.
 */
#include "engine/render/MeshFilter.h"

#include "engine/core/ComponentType.h"
#include "engine/render/Mesh.h"

namespace engine {

const bool MeshFilter::s_registered = [] {
    ComponentType<MeshFilter>("MeshFilter").Field("m_Mesh", &MeshFilter::m_mesh);
    return true;
}();

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    m_mesh = std::move(mesh);
    m_own = false;
}

const std::shared_ptr<Mesh>& MeshFilter::GetMesh() {
    if (!m_own) {
        if (m_mesh) {
            auto copy = std::make_shared<Mesh>(*m_mesh);
            copy->SetName(m_mesh->MeshName() + " Instance");
            m_mesh = std::move(copy);
        } else {
            m_mesh = Mesh::Create();
        }
        m_own = true;
    }
    return m_mesh;
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> mesh) {
    m_mesh = std::move(mesh);
    m_own = true;
}

}  // namespace engine

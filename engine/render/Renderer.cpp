/*
 * Provides what all renderers share: a process-wide registry of live renderers, the material
 * slots, world bounds and visibility messages. Constructors and destructors keep the registry
 * current, and the render pass reads it through All(). Each material slot has a flag in m_own
 * telling whether the material belongs to this renderer alone; the GetMaterial functions copy a
 * shared material on first access, while the shared accessors do not copy. After the cameras have
 * drawn, FinishPass turns the seen mark into a message when visibility changed.
 */
#include "engine/render/Renderer.h"

#include "engine/core/ComponentType.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"

namespace engine {

namespace {

struct RendererRegistry {
    std::vector<Renderer*> renderers;  // null slots are holes, compacted by All()
    size_t holes = 0;
};

RendererRegistry& Registry() {
    static RendererRegistry registry;
    return registry;
}

}  // namespace

// Gives the axis-aligned box around the transformed box. Absolute values keep rotated axes from
// cancelling out: a quarter turn about z takes extents (1, 2, 3) to (2, 1, 3).
Bounds Renderer::TransformBounds(const Bounds& local, const Matrix4x4& m) {
    const Vector3 center = m.MultiplyPoint3x4(local.center);
    // Extents of the transformed box: |M| * extents (the absolute 3x3 part).
    const Vector3 e = local.extents;
    const Vector3 extents(Mathf::Abs(m.m[0]) * e.x + Mathf::Abs(m.m[4]) * e.y + Mathf::Abs(m.m[8]) * e.z,
                          Mathf::Abs(m.m[1]) * e.x + Mathf::Abs(m.m[5]) * e.y + Mathf::Abs(m.m[9]) * e.z,
                          Mathf::Abs(m.m[2]) * e.x + Mathf::Abs(m.m[6]) * e.y + Mathf::Abs(m.m[10]) * e.z);
    Bounds out;
    out.center = center;
    out.extents = extents;
    return out;
}

// Initializing this constant runs the registration once, during static initialization.
const bool Renderer::s_registered = [] {
    ComponentType<Renderer>("Renderer")
        .Field("m_Materials", &Renderer::m_materials)
        .Field("m_CastShadows", &Renderer::m_castShadows)
        .Field("m_ReceiveShadows", &Renderer::m_receiveShadows)
        .Field("m_SortingOrder", &Renderer::m_sortingOrder);
    return true;
}();

Renderer::Renderer() {
    RendererRegistry& r = Registry();
    m_registryIndex = r.renderers.size();
    r.renderers.push_back(this);
}

Renderer::~Renderer() {
    RendererRegistry& r = Registry();
    if (m_registryIndex < r.renderers.size() && r.renderers[m_registryIndex] == this) {
        // The slot is emptied, not erased, so the other renderers' stored indices stay right and a
        // loop over the list does not see entries shift.
        r.renderers[m_registryIndex] = nullptr;
        ++r.holes;
    }
}

// Closes the holes in place and keeps creation order: [A, null, C] becomes [A, C], and C's index
// changes from 2 to 1. The returned reference is to the live list, so making a renderer can
// invalidate iterators and destroying one leaves a null in it.
const std::vector<Renderer*>& Renderer::All() {
    RendererRegistry& r = Registry();
    if (r.holes > 0) {
        size_t out = 0;
        for (Renderer* renderer : r.renderers) {
            if (renderer == nullptr) continue;
            renderer->m_registryIndex = out;
            r.renderers[out++] = renderer;
        }
        r.renderers.resize(out);
        r.holes = 0;
    }
    return r.renderers;
}

std::shared_ptr<Material> Renderer::GetSharedMaterial() const { return m_materials.empty() ? nullptr : m_materials.front(); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    SyncOwnFlags();
    if (m_materials.empty()) {
        m_materials.push_back(std::move(material));
        m_own.push_back(false);
    } else {
        m_materials.front() = std::move(material);
        m_own.front() = false;
    }
}

void Renderer::SetSharedMaterials(const std::vector<std::shared_ptr<Material>>& materials) {
    m_materials = materials;
    m_own.assign(m_materials.size(), false);
}

// Copies the material the first time and returns that same copy afterwards, so changes do not
// reach other renderers. An index past the end gives null; an empty slot is flagged as own and
// stays null.
std::shared_ptr<Material> Renderer::MakeOwn(size_t index) {
    SyncOwnFlags();
    if (index >= m_materials.size()) return nullptr;
    if (!m_own[index] && m_materials[index]) {
        auto copy = Material::CreateCopy(*m_materials[index]);
        copy->SetName(m_materials[index]->MaterialName() + " (Instance)");
        m_materials[index] = std::move(copy);
    }
    m_own[index] = true;
    return m_materials[index];
}

std::shared_ptr<Material> Renderer::GetMaterial() { return MakeOwn(0); }

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    SetSharedMaterial(std::move(material));
    // The given material is taken as this renderer's own, so GetMaterial() returns it without a
    // copy. SetSharedMaterial has made sure that there is a first slot.
    m_own.front() = true;
}

const std::vector<std::shared_ptr<Material>>& Renderer::GetMaterials() {
    for (size_t i = 0; i < m_materials.size(); ++i) MakeOwn(i);
    return m_materials;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
    m_materials = std::move(materials);
    m_own.assign(m_materials.size(), true);
}

bool Renderer::GetLocalBounds(Bounds& /*out*/) const { return false; }

Bounds Renderer::GetBounds() const {
    Bounds local;
    // A renderer without local bounds is culled as a single point at its position.
    if (!GetLocalBounds(local)) return Bounds(GetTransform().Position(), Vector3::Zero());
    return TransformBounds(local, GetTransform().LocalToWorldMatrix());
}

// Sends a message only when visibility changes. A renderer that was drawn but has since been
// disabled counts as invisible.
void Renderer::FinishPass() {
    const bool now = m_seenThisPass && IsActiveAndEnabled();
    m_seenThisPass = false;
    if (now == m_visible) return;
    // State is settled before the message goes out, because a handler may destroy this renderer;
    // nothing may touch its members after SendMessage.
    m_visible = now;
    Owner().SendMessage(now ? "OnBecameVisible" : "OnBecameInvisible", {}, SendOptions::DontRequireReceiver);
}

}  // namespace engine

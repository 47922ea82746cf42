#pragma once
// Base of the components that draw something: the materials they draw with, visibility from the
// last render pass, shadow flags, sorting order and world bounds. Every renderer that exists is
// listed (All()), so the render pass finds them without walking the scene.
//
// Shared and instance materials: GetSharedMaterial() is the material as assigned (possibly used by
// many renderers); GetMaterial() makes, on first use, a copy of it for this renderer alone (named
// "<name> (Instance)"), puts the copy in its place and returns it from then on, so changing it
// changes only this renderer. SetMaterial() assigns a material as this renderer's own.
//
// Visibility: a renderer is visible when, in the last render pass, its bounds met the view volume
// of a camera whose culling mask has the renderer's layer. When that changes, the renderer's object
// gets the messages "OnBecameVisible" / "OnBecameInvisible" (no receiver needed).

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"

namespace engine {

class Material;

class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    // Every existing renderer, in creation order (enabled or not).
    static const std::vector<Renderer*>& All();

    bool IsVisible() const { return m_visible; }

    // ----- Materials -----
    std::shared_ptr<Material> GetSharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& GetSharedMaterials() const { return m_materials; }
    // Copied into the renderer's own list, whose memory is reused (a canvas whose batches change
    // every frame allocates nothing here).
    void SetSharedMaterials(const std::vector<std::shared_ptr<Material>>& materials);
    // This renderer's own copy of the first material (made on first use); null without materials.
    std::shared_ptr<Material> GetMaterial();
    void SetMaterial(std::shared_ptr<Material> material);
    // Own copies of every material.
    const std::vector<std::shared_ptr<Material>>& GetMaterials();
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials);

    // Stored for the renderer; this renderer draws no shadows.
    bool CastShadows() const { return m_castShadows; }
    void SetCastShadows(bool on) { m_castShadows = on; }
    bool ReceiveShadows() const { return m_receiveShadows; }
    void SetReceiveShadows(bool on) { m_receiveShadows = on; }

    // Among transparent draws of the same queue, lower orders draw first.
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    // World-space box around what this renderer draws; empty (zero size at the object's position)
    // when it draws nothing.
    virtual Bounds GetBounds() const;
    // The world box around a local box moved by `localToWorld` (rotation and scale included).
    static Bounds TransformBounds(const Bounds& local, const Matrix4x4& localToWorld);

    // ----- render pass (engine-internal) -----
    // Marks the renderer as seen by a camera in the pass under way.
    void MarkSeen() { m_seenThisPass = true; }
    // Ends a pass: takes the visibility seen and reports the change.
    void FinishPass();

protected:
    // Box in the object's local space around what this renderer draws; false when there is nothing.
    virtual bool GetLocalBounds(Bounds& out) const;

private:
    std::shared_ptr<Material> MakeOwn(size_t index);
    void SyncOwnFlags() { m_own.resize(m_materials.size(), false); }

    // The class's data fields and methods by name (ComponentType), registered in the .cpp.
    static const bool s_registered;

    std::vector<std::shared_ptr<Material>> m_materials;
    std::vector<bool> m_own;  // per material: this renderer's own copy
    bool m_castShadows = true;
    bool m_receiveShadows = true;
    int m_sortingOrder = 0;
    bool m_visible = false;
    bool m_seenThisPass = false;
    size_t m_registryIndex = 0;
};

}  // namespace engine

#pragma once
// Position, rotation and scale of a scene object, relative to its parent, and the object's place
// in the hierarchy. World values are cached and recomputed when something above changes.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class Space { World, Self };

class Transform final : public Component {
public:
    Transform() = default;

    // ----- Local pose (relative to the parent) -----
    const Vector3& LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(const Vector3& position);
    const Quaternion& LocalRotation() const { return m_localRotation; }
    void SetLocalRotation(const Quaternion& rotation);
    const Vector3& LocalScale() const { return m_localScale; }
    void SetLocalScale(const Vector3& scale);
    // All three at once (one change of the cached world pose below, for a pose written per bone).
    void SetLocalPose(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    // Degrees, each in [0, 360).
    Vector3 LocalEulerAngles() const { return m_localRotation.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    // ----- World pose -----
    Vector3 Position() const;
    void SetPosition(const Vector3& position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // Scale in world space, ignoring rotation-induced shear.
    Vector3 LossyScale() const;

    const Matrix4x4& LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    // Turns the object so that its forward axis points along `direction`.
    void SetForward(const Vector3& direction);

    // Points and directions between local and world space.
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    // Rotation only (unit length kept).
    Vector3 TransformDirection(const Vector3& direction) const { return Rotation() * direction; }
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    // Rotation and scale, no translation.
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    void Translate(const Vector3& offset, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::Up());
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::Up()) {
        LookAt(target.Position(), worldUp);
    }

    // ----- Hierarchy -----
    Transform* Parent() const { return m_parent; }
    // `worldPositionStays`: keep the world pose (the local pose is recomputed), else keep the local
    // pose. A parent in another scene moves this object to that scene. Refuses cycles.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& Root();
    const std::vector<Transform*>& Children() const { return m_children; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Transform* GetChild(int index) const;
    // A direct child by name, or a descendant by relative path "A/B".
    Transform* Find(std::string_view nameOrPath) const;
    bool IsChildOf(const Transform& ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void DetachChildren();

    // Engine-internal: detach from the parent without pose changes (destruction).
    void DetachFromParentForDestroy();
    // Engine-internal: a count that moves on whenever the world pose may have changed (this
    // Transform's local pose or parent, or an ancestor's). Equal counts before and after mean the
    // world pose is as it was: the physics step skips what did not move.
    uint32_t ChangeCount() const { return m_changes; }
    // Engine-internal: a count that moves on whenever an object anywhere changes parent, sibling
    // order or name, or leaves its parent to be destroyed. While it stays, a look-up by path below
    // an object finds what it found before, and IsChildOf answers as before.
    static uint64_t HierarchyChanges() { return s_hierarchyChanges; }
    static void NoteHierarchyChange() { ++s_hierarchyChanges; }

private:
    static inline uint64_t s_hierarchyChanges = 0;

    void MarkDirty();

    Vector3 m_localPosition = Vector3::Zero();
    Quaternion m_localRotation = Quaternion::Identity();
    Vector3 m_localScale = Vector3::One();
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    // Cache of the world pose; when dirty, every descendant is dirty too.
    mutable Matrix4x4 m_localToWorld;
    mutable Quaternion m_worldRotation;
    mutable bool m_dirty = true;
    // Moves on when the cache turns dirty: while it is dirty, nobody has read the new pose yet.
    uint32_t m_changes = 0;
};

}  // namespace engine

#include "engine/core/SceneObjectTemplates.h"

/*
 * Stores each object's pose relative to its parent and derives the world pose on demand. Setters
 * write local values and mark the whole subtree dirty; the next read of a world matrix walks up to
 * the nearest clean ancestor and refills the caches on the way back. World setters convert their
 * argument into the parent's space and then go through the local setters. Hierarchy edits keep
 * three things in step: the parent pointer, the parent's child list or the scene's root list, and
 * the scene that holds the object.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/PlatformLog.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {
// An axis scaled to 0 has no inverse; returning 0 keeps infinities and NaN out of the poses
// computed from it.
float SafeDivide(float a, float b) { return b == 0.f ? 0.f : a / b; }

// Moves the object and its descendants into another scene's object list.
void MoveSubtree(SceneObject& object, Scene& to) {
    Scene& from = object.GetScene();
    if (&from == &to) return;
    // An explicit stack instead of recursion, so deep hierarchies don't use up the call stack. The
    // parent and child links are left alone; only the scene holding each object changes.
    std::vector<SceneObject*> stack{&object};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        to.Adopt(from.Release(*o));
        for (Transform* child : o->GetTransform().Children()) stack.push_back(&child->Owner());
    }
}
}  // namespace

// Reading a node's matrix cleans its ancestors first, so a clean node never sits below a dirty one
// and the early return skips nothing that still needs marking. The count moves only when a clean
// node turns dirty: three writes to a parent with no read in between move a child's count once.
void Transform::MarkDirty() {
    if (m_dirty) return;  // a dirty node's descendants are dirty already
    m_dirty = true;
    ++m_changes;
    for (Transform* child : m_children) child->MarkDirty();
}

// A root's pose can be read through Position() and Rotation() without clearing its dirty flag.
// Clearing it here makes this node's change count move on every write, even when the cache was
// never refilled.
void Transform::SetLocalPosition(const Vector3& position) {
    m_localPosition = position;
    m_dirty = false;  // force the walk: descendants may be clean
    MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    m_localRotation = rotation.Normalized();
    m_dirty = false;
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& scale) {
    m_localScale = scale;
    m_dirty = false;
    MarkDirty();
}

void Transform::SetLocalPose(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    m_localPosition = position;
    m_localRotation = rotation.Normalized();
    m_localScale = scale;
    m_dirty = false;
    MarkDirty();
}

// Const, yet it refills the mutable cache. The returned reference points into that cache, so copy
// the matrix if it must outlast a later change of the pose.
const Matrix4x4& Transform::LocalToWorldMatrix() const {
    if (m_dirty) {
        const Matrix4x4 local = Matrix4x4::TRS(m_localPosition, m_localRotation, m_localScale);
        if (m_parent != nullptr) {
            m_localToWorld = m_parent->LocalToWorldMatrix() * local;
            // Kept apart from the matrix, because a matrix that also holds uneven scale does not
            // give back a clean rotation. Normalizing at each level stops rounding errors from
            // adding up down a long chain.
            m_worldRotation = (m_parent->Rotation() * m_localRotation).Normalized();
        } else {
            m_localToWorld = local;
            m_worldRotation = m_localRotation;
        }
        m_dirty = false;
    }
    return m_localToWorld;
}

Vector3 Transform::Position() const {
    if (m_parent == nullptr) return m_localPosition;
    return LocalToWorldMatrix().GetPosition();
}

void Transform::SetPosition(const Vector3& position) {
    // For a parent at x = 10 with scale 2 and no rotation, world x = 16 becomes local x = (16 -
    // 10) / 2 = 3.
    SetLocalPosition(m_parent == nullptr ? position : m_parent->InverseTransformPoint(position));
}

Quaternion Transform::Rotation() const {
    if (m_parent == nullptr) return m_localRotation;
    // Called only for its side effect: it brings m_worldRotation up to date.
    LocalToWorldMatrix();
    return m_worldRotation;
}

void Transform::SetRotation(const Quaternion& rotation) {
    // World rotation is parent * local, so local is the parent's inverse * world, in that order.
    SetLocalRotation(m_parent == nullptr ? rotation : Quaternion::Inverse(m_parent->Rotation()) * rotation);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::LossyScale() const {
    Vector3 scale = m_localScale;
    // Multiplies axis by axis up the chain: a local scale of (3, 1, 1) under a parent of (2, 2, 2)
    // gives (6, 2, 2).
    for (const Transform* t = m_parent; t != nullptr; t = t->m_parent) scale = Vector3::Scale(scale, t->m_localScale);
    return scale;
}

void Transform::SetForward(const Vector3& direction) {
    // Directions shorter than about 1e-6 have no usable heading, so the rotation stays as it is.
    if (direction.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, Vector3::Up()));
}

Vector3 Transform::TransformPoint(const Vector3& point) const { return LocalToWorldMatrix().MultiplyPoint3x4(point); }

// The recursion undoes the root first and this node last. With a parent at x = 10 scaled by 2 and
// this node at local x = 3 with scale 1, world 18 becomes 4 in the parent and 1 here.
Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    // Undo each level exactly (no general inverse): translation, rotation, then scale.
    Vector3 local = m_parent ? m_parent->InverseTransformPoint(point) : point;
    local = Quaternion::Inverse(m_localRotation) * (local - m_localPosition);
    return Vector3(SafeDivide(local.x, m_localScale.x), SafeDivide(local.y, m_localScale.y),
                   SafeDivide(local.z, m_localScale.z));
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(Rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const { return LocalToWorldMatrix().MultiplyVector(vector); }

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    Vector3 local = m_parent ? m_parent->InverseTransformVector(vector) : vector;
    local = Quaternion::Inverse(m_localRotation) * local;
    return Vector3(SafeDivide(local.x, m_localScale.x), SafeDivide(local.y, m_localScale.y),
                   SafeDivide(local.z, m_localScale.z));
}

void Transform::Translate(const Vector3& offset, Space relativeTo) {
    // The Self offset is rotated but not scaled, so an offset of one unit moves the object one
    // world unit even under a scaled parent.
    SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    const Quaternion delta = Quaternion::Euler(eulerDegrees);
    // Multiplying the delta on the right turns about the object's own axes, on the left about the
    // world's.
    if (relativeTo == Space::Self) {
        SetLocalRotation(m_localRotation * delta);
    } else {
        SetRotation(delta * Rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo) {
    if (relativeTo == Space::Self) {
        SetLocalRotation(m_localRotation * Quaternion::AngleAxis(degrees, axis));
    } else {
        SetRotation(Quaternion::AngleAxis(degrees, axis) * Rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion q = Quaternion::AngleAxis(degrees, axis);
    // Swings the offset from the pivot, then turns the object by the same rotation so that it
    // keeps facing the pivot the same way. Half a turn about y around the origin takes (1, 0, 0)
    // to (-1, 0, 0).
    SetPosition(point + q * (Position() - point));
    SetRotation(q * Rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 direction = worldPosition - Position();
    if (direction.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

// ----- hierarchy -----

Transform& Transform::Root() {
    Transform* t = this;
    while (t->m_parent != nullptr) t = t->m_parent;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return m_children[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view nameOrPath) const {
    // Walks one name per pass: "A/B" finds child A, then B among A's children. The first child
    // with a matching name is taken and there is no backtracking, so a second A is not searched.
    // An empty string gives null, and "A/" gives the same as "A".
    const Transform* current = this;
    while (!nameOrPath.empty()) {
        const size_t slash = nameOrPath.find('/');
        const std::string_view part = nameOrPath.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : current->m_children) {
            if (child->Owner().Name() == part) {
                next = child;
                break;
            }
        }
        if (next == nullptr) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        nameOrPath.remove_prefix(slash + 1);
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

// A transform counts as a child of itself here; SetParent relies on that to refuse an object as
// its own parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->m_parent)
        if (t == &ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (m_parent == nullptr) return Owner().GetScene().RootIndex(Owner());
    auto it = std::find(m_parent->m_children.begin(), m_parent->m_children.end(), this);
    return static_cast<int>(it - m_parent->m_children.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (m_parent == nullptr) {
        Owner().GetScene().SetRootIndex(Owner(), index);
        return;
    }
    auto& siblings = m_parent->m_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // Clamped after the removal, so the index is the final position: moving A to 2 in A, B, C
    // gives B, C, A. Any index that is too large means last.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    NoteHierarchyChange();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent) return;
    if (parent != nullptr && parent->IsChildOf(*this)) {
        PlatformLog::Error("Transform::SetParent() ... '" + Owner().FullName() + "' cannot become a child of '" +
                           parent->Owner().FullName() + "', its own descendant");
        return;
    }
    // Read before anything is unlinked, since these values come from the old parent chain.
    const Vector3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();
    const Vector3 worldScale = LossyScale();

    SceneObject& self = Owner();
    if (m_parent != nullptr) {
        auto& siblings = m_parent->m_children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    } else {
        self.GetScene().RemoveRoot(self);
    }
    m_parent = parent;
    NoteHierarchyChange();
    if (parent != nullptr) {
        // Moves the whole subtree when the new parent lives in another scene. With no parent, the
        // object becomes a root of the scene it is already in.
        MoveSubtree(self, parent->Owner().GetScene());
        parent->m_children.push_back(this);
    } else {
        self.GetScene().AddRoot(self);
    }

    if (worldPositionStays) {
        if (parent == nullptr) {
            m_localPosition = worldPosition;
            m_localRotation = worldRotation;
            m_localScale = worldScale;
        } else {
            m_localPosition = parent->InverseTransformPoint(worldPosition);
            m_localRotation = (Quaternion::Inverse(parent->Rotation()) * worldRotation).Normalized();
            const Vector3 parentScale = parent->LossyScale();
            // World scale 6 under a parent scale of 2 gives local 3.
            m_localScale = Vector3(SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                                   SafeDivide(worldScale.z, parentScale.z));
        }
    }
    // Needed even when the local pose was kept, because the world pose now depends on another
    // parent.
    m_dirty = false;
    MarkDirty();
    // Comes last, so whatever it sets off sees the finished links and pose.
    self.RefreshActiveInHierarchy();
}

// Each SetParent call removes the child from m_children, so the loop takes the last one until none
// is left instead of iterating. The children keep their world pose.
void Transform::DetachChildren() {
    while (!m_children.empty()) m_children.back()->SetParent(nullptr, true);
}

// Unlinks upwards only: the children still point here, and the cached world pose is not marked
// dirty.
void Transform::DetachFromParentForDestroy() {
    NoteHierarchyChange();
    if (m_parent != nullptr) {
        auto& siblings = m_parent->m_children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
        m_parent = nullptr;
    } else {
        Owner().GetScene().RemoveRoot(Owner());
    }
}

}  // namespace engine

/*
 * Finds components in subtrees, ancestor chains and all loaded scenes by trying a dynamic_cast to
 * T on each one. The searches through children share one recursive walk, AppendInChildren, and the
 * scene-wide functions start such a search at each root. Results are raw pointers that own
 * nothing, so they are good only while the components live.
 */
#pragma once
// Template bodies of SceneObject that need Transform and Scene; included by Transform.h.

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {

template <class T>
void SceneObject::AppendInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    // Nothing below an inactive object is active in the hierarchy, so the whole branch can be
    // skipped.
    if (!includeInactive && !m_activeInHierarchy) return;
    for (const auto& c : m_components) {
        if (T* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (Transform* child : m_transform->Children()) {
        child->Owner().AppendInChildren(out, includeInactive, firstOnly);
        // Relies on `out` being empty at the start: a leftover entry would pass for a match and
        // end the walk too early.
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    // One list per type and thread, kept: the search calls no component, so nothing re-enters.
    thread_local std::vector<T*> found;
    // The list still holds the previous call's result.
    found.clear();
    AppendInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <class T>
void SceneObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    out.clear();
    AppendInChildren(out, includeInactive, false);
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    AppendInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = m_transform; t != nullptr; t = t->Parent()) {
        const SceneObject& o = t->Owner();
        // Goes on upwards instead of stopping, because an object that is switched off itself can
        // have active ancestors.
        if (!includeInactive && !o.m_activeInHierarchy) continue;
        if (T* found = o.GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> out;
    for (const Transform* t = m_transform; t != nullptr; t = t->Parent()) {
        const SceneObject& o = t->Owner();
        if (!includeInactive && !o.m_activeInHierarchy) continue;
        o.AppendComponents(out);
    }
    return out;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (Scene* scene : Scene::Loaded())
        for (SceneObject* root : scene->RootObjects()) {
            auto found = root->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), found.begin(), found.end());
        }
    return out;
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
    // Stops at the first match without building a list; the persistent scene comes last.
    for (Scene* scene : Scene::Loaded())
        for (SceneObject* root : scene->RootObjects())
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

}  // namespace engine

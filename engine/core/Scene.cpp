/*
 * Owns a scene's objects in an array where each object knows its own slot, beside a non-owning
 * list of roots whose order matters.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <cassert>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"

namespace engine {

Scene::Scene(std::string name, bool persistent) : m_name(std::move(name)), m_persistent(persistent) {}

Scene::~Scene() {
    // Destruction steps ran before (SceneManager); here only memory goes, children before parents
    // does not matter since no destructor looks at the hierarchy.
    m_roots.clear();
    while (!m_objects.empty()) m_objects.pop_back();
}

std::vector<Scene*> Scene::Loaded() { return SceneManager::LoadedScenes(); }

void Scene::Adopt(std::unique_ptr<SceneObject> object) {
    object->SetScene(this);
    // The size before the push is the slot the object is about to take; Release relies on it
    // instead of searching.
    object->SetSceneIndex(static_cast<int>(m_objects.size()));
    m_objects.push_back(std::move(object));
}

// Touches neither m_roots nor the object's scene pointer.
std::unique_ptr<SceneObject> Scene::Release(SceneObject& object) {
    const int index = object.SceneIndex();
    assert(index >= 0 && index < ObjectCount() && m_objects[static_cast<size_t>(index)].get() == &object);
    std::unique_ptr<SceneObject> owned = std::move(m_objects[static_cast<size_t>(index)]);
    // The last object fills the gap, so the array's order is not kept: releasing slot 1 of 4 moves
    // the object from slot 3 there.
    if (index != ObjectCount() - 1) {
        m_objects[static_cast<size_t>(index)] = std::move(m_objects.back());
        m_objects[static_cast<size_t>(index)]->SetSceneIndex(index);
    }
    m_objects.pop_back();
    owned->SetSceneIndex(-1);
    return owned;
}

void Scene::AddRoot(SceneObject& object) { m_roots.push_back(&object); }

void Scene::RemoveRoot(SceneObject& object) { std::erase(m_roots, &object); }

int Scene::RootIndex(const SceneObject& object) const {
    auto it = std::find(m_roots.begin(), m_roots.end(), &object);
    return it == m_roots.end() ? -1 : static_cast<int>(it - m_roots.begin());
}

void Scene::SetRootIndex(SceneObject& object, int index) {
    auto it = std::find(m_roots.begin(), m_roots.end(), &object);
    if (it == m_roots.end()) return;
    m_roots.erase(it);
    // Clamped after the erase, so the index counts only the other roots: with A, B, C, moving A to
    // 2 or beyond gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(m_roots.size()));
    m_roots.insert(m_roots.begin() + index, &object);
}

}  // namespace engine

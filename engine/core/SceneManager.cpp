/*
 * Keeps the loaded scenes in one function-local static state and decides which scene receives new
 * objects. Normal scenes sit in a list in load order, while the persistent one is held apart and
 * made on first request. Unloading and resetting both take a scene out of that state before its
 * objects are destroyed, so callbacks that run meanwhile no longer find it among the loaded
 * scenes.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <memory>

#include "engine/core/PlatformLog.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {
struct SceneState {
    // The frame loop's and the routines' state are made first, so that at exit they are destroyed
    // after the scenes, whose objects leave them as they go (the handle table lives on anyway).
    SceneState() {
        Runtime::RunningComponentCount();
        RoutineScheduler::RunningCount();
    }

    std::vector<std::unique_ptr<Scene>> scenes;  // in load order
    // Non-owning; null until a scene is created or set, and again once the last one is unloaded.
    Scene* active = nullptr;
    std::unique_ptr<Scene> persistent;
    Event<Scene&, bool> loaded;
};
SceneState& S() {
    static SceneState state;
    return state;
}

// Destruction steps for every root, then memory.
void DestroyScene(std::unique_ptr<Scene> scene) {
    // Callbacks run while one root is destroyed may destroy another, whose Ref then yields null
    // and is skipped.
    std::vector<Ref<SceneObject>> roots(scene->RootObjects().begin(), scene->RootObjects().end());
    for (const Ref<SceneObject>& root : roots)
        if (SceneObject* o = root.Get()) DestroyImmediate(*o);
    // The scene has to outlive its roots, because DestroyImmediate asks each object for its scene
    // to release it.
    scene.reset();
}
}  // namespace

Scene& SceneManager::ActiveScene() {
    SceneState& s = S();
    if (s.active == nullptr) s.active = &CreateScene("Untitled");
    return *s.active;
}

void SceneManager::SetActiveScene(Scene& scene) {
    if (scene.IsPersistent()) {
        PlatformLog::Error("SceneManager::SetActiveScene() ... the persistent scene cannot be the active scene");
        return;
    }
    S().active = &scene;
}

Scene& SceneManager::CreateScene(std::string name) {
    SceneState& s = S();
    s.scenes.push_back(std::make_unique<Scene>(std::move(name)));
    Scene& scene = *s.scenes.back();
    if (s.active == nullptr) s.active = &scene;
    return scene;
}

void SceneManager::UnloadScene(Scene& scene) {
    SceneState& s = S();
    if (scene.IsPersistent()) {
        PlatformLog::Error("SceneManager::UnloadScene() ... the persistent scene cannot be unloaded");
        return;
    }
    auto it = std::find_if(s.scenes.begin(), s.scenes.end(), [&](const auto& p) { return p.get() == &scene; });
    if (it == s.scenes.end()) return;
    // Ownership moves to a local first, so the erase drops only an empty pointer.
    std::unique_ptr<Scene> owned = std::move(*it);
    s.scenes.erase(it);
    // Chosen before the objects are destroyed, so that what their callbacks create goes to another
    // scene. With A, B and C loaded and A active, unloading A makes B active.
    if (s.active == &scene) s.active = s.scenes.empty() ? nullptr : s.scenes.front().get();
    DestroyScene(std::move(owned));
}

void SceneManager::UnloadAllButPersistent() {
    while (!S().scenes.empty()) UnloadScene(*S().scenes.back());
}

Scene* SceneManager::FindScene(std::string_view name) {
    for (const auto& scene : S().scenes)
        if (scene->Name() == name) return scene.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    SceneState& s = S();
    std::vector<Scene*> out;
    out.reserve(s.scenes.size() + 1);
    for (const auto& scene : s.scenes) out.push_back(scene.get());
    if (s.persistent) out.push_back(s.persistent.get());
    return out;
}

Scene& SceneManager::PersistentScene() {
    SceneState& s = S();
    if (!s.persistent) s.persistent = std::make_unique<Scene>("DontDestroyOnLoad", true);
    return *s.persistent;
}

void SceneManager::DontDestroyOnLoad(SceneObject& object) {
    SceneObject& root = object.GetTransform().Root().Owner();
    Scene& from = root.GetScene();
    Scene& to = PersistentScene();
    if (&from == &to) return;
    from.RemoveRoot(root);
    // Scenes own their objects in a flat list, so each descendant has to change owner by itself.
    // The objects keep their addresses, so parent and child links stay valid.
    std::vector<SceneObject*> stack{&root};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        to.Adopt(from.Release(*o));
        for (Transform* child : o->GetTransform().Children()) stack.push_back(&child->Owner());
    }
    to.AddRoot(root);
}

Event<Scene&, bool>& SceneManager::SceneLoaded() { return S().loaded; }

void SceneManager::Reset() {
    SceneState& s = S();
    // Newest first. The list is tested afresh each time, so a scene created by a callback is
    // destroyed as well.
    while (!s.scenes.empty()) {
        std::unique_ptr<Scene> scene = std::move(s.scenes.back());
        s.scenes.pop_back();
        DestroyScene(std::move(scene));
    }
    s.active = nullptr;
    if (s.persistent) DestroyScene(std::move(s.persistent));
    s.loaded.Clear();
}

}  // namespace engine

#pragma once
// The loaded scenes, the active one (where new objects go) and the persistent scene of the objects
// that survive scene loads. Loading scenes from files lives in the data layer and ends in
// SceneLoaded.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class Scene;
class SceneObject;

class SceneManager {
public:
    // The scene new objects go to; an empty "Untitled" scene is made when none is loaded.
    static Scene& ActiveScene();
    static void SetActiveScene(Scene& scene);
    static Scene& CreateScene(std::string name);
    // Runs the destruction steps of every object in the scene, then frees it. The persistent
    // scene cannot be unloaded.
    static void UnloadScene(Scene& scene);
    // Unloads every scene but the persistent one (the single mode of a scene load).
    static void UnloadAllButPersistent();
    static Scene* FindScene(std::string_view name);
    static std::vector<Scene*> LoadedScenes();
    static Scene& PersistentScene();
    // Moves the object (with its descendants) to the persistent scene. Only a root object can
    // survive on its own; for a child the root of its hierarchy is moved.
    static void DontDestroyOnLoad(SceneObject& object);

    // Raised after a scene was loaded (by the data layer) with the scene and whether it was
    // additive.
    static Event<Scene&, bool>& SceneLoaded();

    // Engine-internal: destroys every scene, the persistent one included (runtime shut-down).
    static void Reset();
};

}  // namespace engine

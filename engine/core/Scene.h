#pragma once
// A loaded scene: owns its objects (flat), and keeps its root objects in order.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

class Scene {
public:
    explicit Scene(std::string name, bool persistent = false);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return m_name; }
    // The scene of the objects that survive scene loads.
    bool IsPersistent() const { return m_persistent; }
    const std::vector<SceneObject*>& RootObjects() const { return m_roots; }
    int ObjectCount() const { return static_cast<int>(m_objects.size()); }

    // Every loaded scene, the persistent one last.
    static std::vector<Scene*> Loaded();

    // ----- engine-internal -----
    void Adopt(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> Release(SceneObject& object);
    void AddRoot(SceneObject& object);
    void RemoveRoot(SceneObject& object);
    // Moves a root between positions (sibling order of roots).
    void SetRootIndex(SceneObject& object, int index);
    int RootIndex(const SceneObject& object) const;

private:
    std::string m_name;
    bool m_persistent;
    std::vector<std::unique_ptr<SceneObject>> m_objects;
    std::vector<SceneObject*> m_roots;
};

}  // namespace engine

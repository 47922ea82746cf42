#pragma once
// A named object in a scene: active flag, layer, tag, a Transform (always its first component) and
// its components in order. Created with SceneObject::Create; owned by its scene; reached from
// elsewhere through Ref<SceneObject>.

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class Transform;
class Scene;

enum class SendOptions {
    RequireReceiver,  // an error is logged when no component has the method
    DontRequireReceiver,
};

class SceneObject final : public Object {
public:
    // A new active object at the origin, at the root of `scene` (the active scene when null).
    static SceneObject& Create(std::string name = "SceneObject", Scene* scene = nullptr);
    ~SceneObject() override;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name);
    // "Root/Parent/Name".
    std::string FullName() const;

    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    int Layer() const { return m_layer; }
    void SetLayer(int layer);  // 0..31
    // Layer of this object and all its descendants.
    void SetLayerRecursively(int layer);
    // SetActive of this object and all its descendants (each one's own flag), parents first.
    void SetActiveRecursively(bool active);
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }

    Transform& GetTransform() const { return *m_transform; }
    Scene& GetScene() const { return *m_scene; }

    // ----- Components -----
    // The creation step (Awake, OnEnable) runs at once when the object is active in the hierarchy.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        Attach(std::move(component));
        return result;
    }
    // Adds an already built component (data loading and cloning use this).
    Component& AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

    // Components in order, the Transform first. Destroyed-but-not-yet-removed ones are included.
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    // T may be a component class or any other C++ base class of a component (an interface).
    template <class T>
    T* GetComponent() const {
        for (const auto& c : m_components)
            if (T* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        AppendComponents(out);
        return out;
    }
    // This object and its descendants, depth first in child order; inactive ones only on request.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // The same into `out` (emptied first), whose memory is reused.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    // This object and its ancestors, nearest first (active objects only, as for children).
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    // ----- Messages by name -----
    // To every component of this object, in order; returns the number of components that took it.
    int SendMessage(std::string_view method, const std::any& argument = {},
                    SendOptions options = SendOptions::RequireReceiver);
    // To this object and its descendants that are active in the hierarchy.
    int BroadcastMessage(std::string_view method, const std::any& argument = {},
                         SendOptions options = SendOptions::RequireReceiver);
    // To this object and each of its ancestors.
    int SendMessageUpwards(std::string_view method, const std::any& argument = {},
                           SendOptions options = SendOptions::RequireReceiver);

    // ----- Look-ups across loaded scenes (active objects only) -----
    // By name, or by path "A/B/C" (a leading '/' anchors it at a root).
    static SceneObject* Find(std::string_view nameOrPath);
    static SceneObject* FindWithTag(std::string_view tag);
    static std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag);

    // ----- engine-internal -----
    void SetScene(Scene* scene) { m_scene = scene; }
    int SceneIndex() const { return m_sceneIndex; }
    void SetSceneIndex(int index) { m_sceneIndex = index; }
    // Recomputes the active-in-hierarchy state of this subtree after a change of the active flag or
    // the parent, running the enable and disable steps of what changed.
    void RefreshActiveInHierarchy();
    // Runs the destruction steps of this subtree (disable, OnDestroy) without freeing memory.
    void RunDestroySteps();
    // Destroys one component at once (never the Transform).
    void RemoveComponent(Component& component);

private:
    explicit SceneObject(std::string name);
    Component& Attach(std::unique_ptr<Component> component);
    void ActivateComponent(Component& c);
    void DeactivateComponent(Component& c);
    template <class T>
    void AppendComponents(std::vector<T*>& out) const {
        for (const auto& c : m_components)
            if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    template <class T>
    void AppendInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;
    int Deliver(std::string_view method, const std::any& argument);

    friend class Component;
    friend class Transform;

    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    Scene* m_scene = nullptr;
    int m_sceneIndex = -1;
    Transform* m_transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
};

// Destroys the object or component at the end of the current frame (or after `delaySeconds` of
// scaled time). Destroying an object destroys its components and descendants.
void Destroy(Object& object, float delaySeconds = 0.f);
void Destroy(const Ref<SceneObject>& object, float delaySeconds = 0.f);
// Destroys at once. Not for use on an object whose entry point is running further up the stack,
// unless the caller returns right after.
void DestroyImmediate(Object& object);

// Components of a type on objects active in the hierarchy, across every loaded scene.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);
template <class T>
T* FindObjectOfType(bool includeInactive = false);

}  // namespace engine

// Transform.h completes the templates of SceneObject (SceneObjectTemplates.h) once Transform is known.
#include "engine/core/Transform.h"

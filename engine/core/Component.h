#pragma once
// Base of every component. The engine calls the entry points below; a component overrides those it
// needs. Every call runs inside a fault boundary: an exception is logged with the object's full
// name and the frame goes on.
//
// Life cycle: Awake once, when the component exists on an object that is active in the hierarchy;
// OnEnable each time it becomes enabled and active; Start once, before its first Update or
// FixedUpdate; OnDisable when it stops being enabled and active; OnDestroy once, when destroyed
// (only if it was awoken).

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class SceneObject;
class Transform;
class Collider;
struct Collision;
struct ControllerColliderHit;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    SceneObject& Owner() const { return *m_owner; }
    Transform& GetTransform() const;
    // The owning object's name.
    const std::string& Name() const;
    // "Path/To/Object (TypeName)", for messages.
    std::string FullName() const;
    std::string TypeName() const;

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Look-ups on the owning object (see SceneObject).
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // ----- Entry points -----
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions of the per-frame entry points tell the runtime that this class does not use
    // them, so it stops calling them.
    virtual void Update() { m_unusedEntries |= kUpdate; }
    virtual void LateUpdate() { m_unusedEntries |= kLateUpdate; }
    virtual void FixedUpdate() { m_unusedEntries |= kFixedUpdate; }
    virtual void OnGUI() { m_unusedEntries |= kGui; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnControllerColliderHit(const ControllerColliderHit& /*hit*/) {}

    // ----- Methods by name -----
    // Calls a registered method of this component's class. False (and an error logged, naming the
    // component) when the class has no such method or the argument does not fit.
    bool CallMethod(std::string_view method, const std::any& argument = {});
    bool HasMethod(std::string_view method) const;

    // ----- Delayed calls, in scaled game time -----
    void Invoke(std::string_view method, float delaySeconds);
    // First call after `delaySeconds`, then every `periodSeconds` (> 0).
    void InvokeRepeating(std::string_view method, float delaySeconds, float periodSeconds);
    void CancelInvoke(std::string_view method);
    void CancelInvoke();
    bool IsInvoking(std::string_view method) const;
    bool IsInvoking() const;

    // ----- Routines -----
    // Runs the routine at once up to its first wait. It stops when this component is destroyed or
    // its object deactivated. The name serves StopRoutine(name) and messages.
    RoutineHandle StartRoutine(Routine routine, std::string name = {});
    void StopRoutine(RoutineHandle handle);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    // ----- engine-internal state -----
    enum EntryBits : unsigned { kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4, kGui = 8 };
    unsigned UnusedEntries() const { return m_unusedEntries; }
    bool IsAwake() const { return m_awake; }
    bool IsStarted() const { return m_started; }

private:
    friend class SceneObject;
    friend class Runtime;

    SceneObject* m_owner = nullptr;
    bool m_enabled = true;
    bool m_awake = false;
    bool m_started = false;
    bool m_startQueued = false;
    bool m_enabledCalled = false;   // OnEnable ran and OnDisable has not yet
    bool m_destroyed = false;       // OnDestroy ran
    unsigned m_unusedEntries = 0;
    int m_liveIndex = -1;           // slot in the runtime's list of running components
};

}  // namespace engine

#include "engine/core/SceneObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
    return m_owner->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_owner->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return m_owner->GetComponentInParent<T>();
}
}  // namespace engine

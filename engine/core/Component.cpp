/*
 * Hands a component's requests on to what does the work: the owning SceneObject for name,
 * transform and activation, ComponentRegistry for methods called by name, Runtime for delayed
 * calls and RoutineScheduler for routines. The only state changed here is the enabled flag.
 * GetTransform and Name need an owner, while FullName and IsActiveAndEnabled also work on a
 * detached component.
 */
#include "engine/core/Component.h"

#include "engine/core/ComponentType.h"
#include "engine/core/FaultBoundary.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/Runtime.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return m_owner->GetTransform(); }

const std::string& Component::Name() const { return m_owner->Name(); }

std::string Component::TypeName() const { return ComponentRegistry::TypeName(*this); }

std::string Component::FullName() const {
    return (m_owner ? m_owner->FullName() : std::string("(detached)")) + " (" + TypeName() + ")";
}

bool Component::IsActiveAndEnabled() const { return m_enabled && m_owner && m_owner->ActiveInHierarchy(); }

// The flag changes before the owner is told, so code run by the activation already sees the new
// value. On an inactive object or a destroyed component only the flag changes; a Transform ignores
// the call.
void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled || dynamic_cast<Transform*>(this) != nullptr) return;
    m_enabled = enabled;
    if (m_owner == nullptr || !m_owner->ActiveInHierarchy() || m_destroyed) return;
    if (enabled) {
        m_owner->ActivateComponent(*this);
    } else {
        m_owner->DeactivateComponent(*this);
    }
}

bool Component::HasMethod(std::string_view method) const {
    return ComponentRegistry::FindMethod(*this, method) != nullptr;
}

bool Component::CallMethod(std::string_view method, const std::any& argument) {
    const MethodInfo* info = ComponentRegistry::FindMethod(*this, method);
    if (info == nullptr) {
        PlatformLog::Error(FullName() + " has no method '" + std::string(method) + "' callable by name");
        return false;
    }
    // An argument that does not fit makes invoke throw, so the conversion has to run inside the
    // guard along with the method itself.
    return GuardedByName(this, "method", method, [&] { info->invoke(*this, argument); });
}

void Component::Invoke(std::string_view method, float delaySeconds) {
    Runtime::AddDelayedCall(*this, method, delaySeconds, 0.f);
}

void Component::InvokeRepeating(std::string_view method, float delaySeconds, float periodSeconds) {
    // Written as a negation so that NaN is refused too. A period of 0 is what Invoke passes for a
    // single call.
    if (!(periodSeconds > 0.f)) {
        PlatformLog::Error("Component::InvokeRepeating() ... period of '" + std::string(method) + "' on " +
                           FullName() + " must be > 0");
        return;
    }
    Runtime::AddDelayedCall(*this, method, delaySeconds, periodSeconds);
}

void Component::CancelInvoke(std::string_view method) {
    // An empty name stands for all delayed calls of the component, as the overload below uses it,
    // so it must not get through from here.
    if (!method.empty()) Runtime::CancelDelayedCalls(*this, method);
}
void Component::CancelInvoke() { Runtime::CancelDelayedCalls(*this, {}); }
bool Component::IsInvoking(std::string_view method) const {
    return !method.empty() && Runtime::HasDelayedCall(*this, method);
}
bool Component::IsInvoking() const { return Runtime::HasDelayedCall(*this, {}); }

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
    // Once OnDestroy has run, the routine is dropped unstarted and the caller gets an empty
    // handle.
    if (m_destroyed) return {};
    return RoutineScheduler::Start(*this, std::move(routine), std::move(name));
}
void Component::StopRoutine(RoutineHandle handle) { RoutineScheduler::Stop(handle); }
void Component::StopRoutine(std::string_view name) { RoutineScheduler::StopNamed(*this, name); }
void Component::StopAllRoutines() { RoutineScheduler::StopAll(*this); }

}  // namespace engine

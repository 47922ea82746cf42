/*
 * Runs the life cycle of scene objects and their components, delivers messages by name and looks
 * objects up. Creation hands an object to its scene; from then on activity spreads from parent to
 * children and decides when Awake, OnEnable and OnDisable run. Destruction has two phases: the
 * callbacks run over the whole subtree first, and only then is the memory released. Callbacks can
 * destroy or change the very objects being walked, so the walks hold Refs and test them before
 * going on.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <array>
#include <deque>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/FaultBoundary.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace engine {

// The Transform enters the list directly, not through Attach. The raw m_transform stays valid as
// long as the list holds its first element, which is why RemoveComponent refuses to take it out.
SceneObject::SceneObject(std::string name) : m_name(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    m_transform = transform.get();
    transform->m_owner = this;
    m_components.push_back(std::move(transform));
}

SceneObject::~SceneObject() {
    // Components go last-first, the Transform last of all.
    while (!m_components.empty()) m_components.pop_back();
}

void SceneObject::SetName(std::string name) {
    m_name = std::move(name);
    Transform::NoteHierarchyChange();  // paths through this object may lead elsewhere now
}

SceneObject& SceneObject::Create(std::string name, Scene* scene) {
    Scene& target = scene ? *scene : SceneManager::ActiveScene();
    // The constructor is private, so std::make_unique cannot be used here.
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    SceneObject& ref = *object;
    target.Adopt(std::move(object));
    target.AddRoot(ref);
    // Set directly, without a refresh: a new root holds only its Transform, which
    // ActivateComponent skips anyway.
    ref.m_activeInHierarchy = true;
    return ref;
}

std::string SceneObject::FullName() const {
    std::string path = m_name;
    // Built from the object upwards: for C below B below A the path grows from "C" to "B/C" to
    // "A/B/C".
    for (const Transform* t = m_transform->Parent(); t != nullptr; t = t->Parent())
        path = t->Owner().Name() + "/" + path;
    return path;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        PlatformLog::Error("SceneObject::SetLayer() ... layer " + std::to_string(layer) + " of '" + FullName() +
                           "' is outside 0..31");
        return;
    }
    m_layer = layer;
}

void SceneObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (Transform* child : m_transform->Children()) child->Owner().SetLayerRecursively(layer);
}

void SceneObject::SetActiveRecursively(bool active) {
    // Switching a parent on already enables the children whose own flag is set; a child whose flag
    // was off follows when its own turn comes.
    SetActive(active);
    for (Transform* child : m_transform->Children()) child->Owner().SetActiveRecursively(active);
}

void SceneObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    // Under an inactive parent only the flag changes: the refresh computes false again and runs no
    // callback. The flag takes effect once the parent becomes active.
    RefreshActiveInHierarchy();
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.m_owner = this;
    m_components.push_back(std::move(component));
    // On an inactive object the component just waits in the list, and its Awake runs when the
    // object is next activated.
    if (m_activeInHierarchy && !IsDestroyRequested()) ActivateComponent(c);
    return c;
}

// Awake runs once in a component's life, even if the component is disabled; OnEnable runs on every
// change to enabled. Both flags are set before their callback, so a callback that switches the
// object off and on cannot start the same step twice.
void SceneObject::ActivateComponent(Component& c) {
    if (&c == m_transform || c.m_destroyed) return;
    Ref<Component> alive(c);
    if (!c.m_awake) {
        c.m_awake = true;
        Guarded(&c, "Awake", [&c] { c.Awake(); });
        // Awake may have destroyed the component, after which `c` must not be touched, or switched
        // the object off, in which case OnEnable has to wait.
        if (!alive || !m_activeInHierarchy) return;
    }
    if (c.m_enabled && !c.m_enabledCalled) {
        c.m_enabledCalled = true;
        Runtime::Enlist(c);
        Guarded(&c, "OnEnable", [&c] { c.OnEnable(); });
    }
}

// Only undoes an OnEnable step that was started, so the two stay paired; a second call does
// nothing.
void SceneObject::DeactivateComponent(Component& c) {
    if (!c.m_enabledCalled) return;
    c.m_enabledCalled = false;
    Runtime::Delist(c);
    Guarded(&c, "OnDisable", [&c] { c.OnDisable(); });
}

void SceneObject::RefreshActiveInHierarchy() {
    const Transform* parent = m_transform->Parent();
    // An object's own flag is not enough: with the flag on below an inactive parent, the result is
    // false. A pending destruction also counts as inactive.
    const bool now = m_activeSelf && !IsDestroyRequested() && (parent == nullptr || parent->Owner().m_activeInHierarchy);
    // The children depend on this object only through this value, so when it stays the same the
    // whole subtree can be left alone.
    if (now == m_activeInHierarchy) return;
    // Stored before any callback, because ActivateComponent and the children's own refresh read
    // it.
    m_activeInHierarchy = now;
    Ref<SceneObject> self(this);
    // Walks by index and reads the size each time, since a callback may add a component and make
    // the vector reallocate, which would invalidate iterators.
    for (size_t i = 0; i < m_components.size(); ++i) {
        Component& c = *m_components[i];
        if (now) {
            ActivateComponent(c);
        } else {
            DeactivateComponent(c);
            RoutineScheduler::StopAll(c);
        }
        if (!self || m_activeInHierarchy != now) return;  // destroyed or flipped again by a callback
    }
    // The children as they are now (a callback may reparent or destroy them): on the stack for the
    // usual few, so that switching a pooled object on or off allocates nothing.
    const auto& list = m_transform->Children();
    constexpr size_t kOnStack = 8;
    if (list.size() <= kOnStack) {
        std::array<Ref<SceneObject>, kOnStack> children;
        // The count is fixed before the first child is refreshed, as `list` is the live one. Eight
        // children still fit the array; a ninth sends the walk to the vector below.
        const size_t count = list.size();
        for (size_t i = 0; i < count; ++i) children[i] = Ref<SceneObject>(list[i]->Owner());
        for (size_t i = 0; i < count; ++i)
            if (SceneObject* o = children[i].Get()) o->RefreshActiveInHierarchy();
        return;
    }
    std::vector<Ref<SceneObject>> children;
    children.reserve(list.size());
    for (Transform* child : list) children.emplace_back(child->Owner());
    for (const Ref<SceneObject>& child : children)
        if (SceneObject* o = child.Get()) o->RefreshActiveInHierarchy();
}

void SceneObject::RunDestroySteps() {
    // Marked first, so that a component attached by one of the callbacks below is not activated
    // and a refresh cannot switch the object on again.
    MarkDestroyRequested();
    Ref<SceneObject> self(this);
    if (m_activeInHierarchy) {
        // The children are not refreshed here. Each keeps its active state until its own
        // RunDestroySteps, so a parent finishes OnDisable and OnDestroy before its children begin
        // theirs.
        m_activeInHierarchy = false;
        for (size_t i = 0; i < m_components.size() && self; ++i) DeactivateComponent(*m_components[i]);
    }
    // A second pass, so that every component has been disabled before the first OnDestroy runs.
    for (size_t i = 0; i < m_components.size() && self; ++i) {
        Component& c = *m_components[i];
        RoutineScheduler::StopAll(c);
        Runtime::CancelDelayedCalls(c, {});
        // A component that never had its Awake gets no OnDestroy either, but is still marked as
        // destroyed.
        if (c.m_awake && !c.m_destroyed) {
            c.m_destroyed = true;
            Guarded(&c, "OnDestroy", [&c] { c.OnDestroy(); });
        }
        c.m_destroyed = true;
    }
    if (!self) return;
    std::vector<Ref<SceneObject>> children;
    for (Transform* child : m_transform->Children()) children.emplace_back(child->Owner());
    for (const Ref<SceneObject>& child : children)
        if (SceneObject* o = child.Get()) o->RunDestroySteps();
}

void SceneObject::RemoveComponent(Component& component) {
    if (&component == m_transform) {
        PlatformLog::Error("DestroyImmediate() ... the Transform of '" + FullName() +
                           "' cannot be destroyed on its own; destroy the object");
        return;
    }
    auto it = std::find_if(m_components.begin(), m_components.end(),
                           [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
    // A component that is not in this object's list is ignored.
    if (it == m_components.end()) return;
    Ref<Component> alive(component);
    component.MarkDestroyRequested();
    DeactivateComponent(component);
    RoutineScheduler::StopAll(component);
    Runtime::CancelDelayedCalls(component, {});
    if (alive && component.m_awake && !component.m_destroyed) {
        component.m_destroyed = true;
        Guarded(&component, "OnDestroy", [&component] { component.OnDestroy(); });
    }
    // A nested removal from within OnDestroy may already have freed the component.
    if (!alive) return;
    component.m_destroyed = true;
    // OnDestroy may have changed the list; find it again.
    it = std::find_if(m_components.begin(), m_components.end(),
                      [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
    if (it != m_components.end()) m_components.erase(it);
}

// ----- messages -----

namespace {

// Lists for the message walks, one per nesting level (a handler may send messages in turn), kept
// for reuse so that a message allocates nothing once the levels exist. A deque, so that a deeper
// level's list never moves a shallower one.
template <class T>
class ScratchLists {
public:
    // Gives its nesting level back when it goes out of scope. Leases must end in the reverse order
    // of Take, which local variables do by themselves; a copy would lower the depth twice, hence
    // the deleted copy operations.
    class Lease {
    public:
        Lease(ScratchLists& owner, std::vector<T>& list) : m_owner(owner), m_list(list) {}
        ~Lease() { --m_owner.m_depth; }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        std::vector<T>& operator*() const { return m_list; }

    private:
        ScratchLists& m_owner;
        std::vector<T>& m_list;
    };

    Lease Take() {
        // A list is added only when the nesting is deeper than ever before. With two lists and a
        // depth of 1, Take reuses the second; at a depth of 2 it adds a third.
        if (m_depth == m_lists.size()) m_lists.emplace_back();
        std::vector<T>& list = m_lists[m_depth++];
        // Clearing keeps the capacity. It happens on taking, not on return, so old entries stay in
        // the list until the level is used again.
        list.clear();
        return Lease(*this, list);
    }

private:
    std::deque<std::vector<T>> m_lists;
    size_t m_depth = 0;
};

// One set of lists serves all objects without a lock, so messages must not be sent from several
// threads at once.
ScratchLists<Ref<Component>>& ReceiverLists() {
    static ScratchLists<Ref<Component>> lists;
    return lists;
}
ScratchLists<Ref<SceneObject>>& TargetLists() {
    static ScratchLists<Ref<SceneObject>> lists;
    return lists;
}
ScratchLists<const SceneObject*>& WalkLists() {
    static ScratchLists<const SceneObject*> lists;
    return lists;
}

}  // namespace

int SceneObject::Deliver(std::string_view method, const std::any& argument) {
    // A name no class registers has no receiver anywhere.
    const MethodId id = ComponentRegistry::FindMethodId(method);
    if (id == kNoMethodId) return 0;
    // The receivers are fixed before the first handler runs: a component added by a handler misses
    // this message, and one destroyed by a handler is skipped.
    const auto lease = ReceiverLists().Take();
    std::vector<Ref<Component>>& receivers = *lease;
    for (const auto& c : m_components)
        if (c.get() != m_transform) receivers.emplace_back(*c);
    int taken = 0;
    for (const Ref<Component>& ref : receivers) {
        Component* c = ref.Get();
        if (c == nullptr || c->m_destroyed) continue;
        const MethodInfo* info = ComponentRegistry::FindMethod(*c, id);
        if (info == nullptr) continue;
        // Counted before the handler is called, so the result says how many components have the
        // method, not how many handlers succeeded.
        ++taken;
        GuardedByName(c, "message", method, [&] { info->invoke(*c, argument); });
    }
    return taken;
}

namespace {
void ReportNoReceiver(const SceneObject& object, std::string_view method, const char* how) {
    PlatformLog::Error(std::string("SceneObject::") + how + "() ... message '" + std::string(method) +
                       "' has no receiver on '" + object.FullName() + "'");
}
}  // namespace

int SceneObject::SendMessage(std::string_view method, const std::any& argument, SendOptions options) {
    const int taken = Deliver(method, argument);
    if (taken == 0 && options == SendOptions::RequireReceiver) ReportNoReceiver(*this, method, "SendMessage");
    return taken;
}

int SceneObject::BroadcastMessage(std::string_view method, const std::any& argument, SendOptions options) {
    // The whole subtree is collected before anything is delivered, so handlers can reparent or
    // destroy objects without disturbing the walk.
    const auto targetLease = TargetLists().Take();
    const auto walkLease = WalkLists().Take();
    std::vector<Ref<SceneObject>>& targets = *targetLease;
    std::vector<const SceneObject*>& stack = *walkLease;
    stack.push_back(this);
    while (!stack.empty()) {
        const SceneObject* o = stack.back();
        stack.pop_back();
        // An inactive descendant cuts off its whole branch, but the starting object is taken even
        // when inactive.
        if (o != this && !o->m_activeInHierarchy) continue;
        targets.emplace_back(const_cast<SceneObject*>(o));
        const auto& children = o->m_transform->Children();
        // Pushed in reverse because the stack returns the last entry first: with children A and B,
        // A and its descendants come before B.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(&(*it)->Owner());
    }
    int taken = 0;
    // Activity is not tested again here, so an object switched off by an earlier handler still
    // gets the message.
    for (const Ref<SceneObject>& t : targets)
        if (SceneObject* o = t.Get()) taken += o->Deliver(method, argument);
    if (taken == 0 && options == SendOptions::RequireReceiver) ReportNoReceiver(*this, method, "BroadcastMessage");
    return taken;
}

int SceneObject::SendMessageUpwards(std::string_view method, const std::any& argument, SendOptions options) {
    const auto lease = TargetLists().Take();
    std::vector<Ref<SceneObject>>& targets = *lease;
    // Inactive ancestors are included, unlike in BroadcastMessage. The chain is recorded first, so
    // a handler that changes a parent does not alter who is reached.
    for (Transform* t = m_transform; t != nullptr; t = t->Parent()) targets.emplace_back(t->Owner());
    int taken = 0;
    for (const Ref<SceneObject>& t : targets)
        if (SceneObject* o = t.Get()) taken += o->Deliver(method, argument);
    if (taken == 0 && options == SendOptions::RequireReceiver) ReportNoReceiver(*this, method, "SendMessageUpwards");
    return taken;
}

// ----- look-ups -----

SceneObject* SceneObject::Find(std::string_view nameOrPath) {
    if (nameOrPath.empty()) return nullptr;
    const bool anchored = nameOrPath.front() == '/';
    if (anchored) nameOrPath.remove_prefix(1);
    // Three cases follow: "Door" matches at any depth, "/Door" only a root, and "A/B/C" is split
    // into root "A" and the rest "B/C". A path with a slash inside starts at a root even without
    // the leading one.
    const size_t slash = nameOrPath.find('/');
    for (Scene* scene : Scene::Loaded()) {
        for (SceneObject* root : scene->RootObjects()) {
            if (slash == std::string_view::npos) {
                // A plain name: any active object of that name, depth first.
                std::vector<SceneObject*> stack{root};
                while (!stack.empty()) {
                    SceneObject* o = stack.back();
                    stack.pop_back();
                    if (!o->m_activeInHierarchy) continue;
                    if (o->m_name == nameOrPath) return o;
                    if (anchored) continue;
                    const auto& children = o->m_transform->Children();
                    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(&(*it)->Owner());
                }
                continue;
            }
            if (!root->m_activeInHierarchy || root->m_name != nameOrPath.substr(0, slash)) continue;
            Transform* found = root->m_transform->Find(nameOrPath.substr(slash + 1));
            // An inactive match does not end the search, as another root of the same name may hold
            // an active one.
            if (found != nullptr && found->Owner().m_activeInHierarchy) return &found->Owner();
        }
    }
    return nullptr;
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
    // Collects every match and returns the first in scene, root and depth-first order.
    auto all = FindObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<SceneObject*> SceneObject::FindObjectsWithTag(std::string_view tag) {
    std::vector<SceneObject*> out;
    for (Scene* scene : Scene::Loaded()) {
        std::vector<SceneObject*> stack(scene->RootObjects().rbegin(), scene->RootObjects().rend());
        while (!stack.empty()) {
            SceneObject* o = stack.back();
            stack.pop_back();
            if (!o->m_activeInHierarchy) continue;
            if (o->m_tag == tag) out.push_back(o);
            const auto& children = o->m_transform->Children();
            for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(&(*it)->Owner());
        }
    }
    return out;
}

// ----- destruction -----

void Destroy(Object& object, float delaySeconds) {
    // A repeated request without delay is dropped; one with a delay is queued even if destruction
    // was already requested.
    if (object.IsDestroyRequested() && delaySeconds <= 0.f) return;
    Runtime::QueueDestroy(object, delaySeconds);
}

void Destroy(const Ref<SceneObject>& object, float delaySeconds) {
    if (SceneObject* o = object.Get()) Destroy(*o, delaySeconds);
}

void DestroyImmediate(Object& object) {
    if (auto* component = dynamic_cast<Component*>(&object)) {
        // Destroying a Transform means destroying its object, since no object can exist without
        // one.
        if (dynamic_cast<Transform*>(component) != nullptr) {
            DestroyImmediate(component->Owner());
            return;
        }
        component->Owner().RemoveComponent(*component);
        return;
    }
    auto* sceneObject = dynamic_cast<SceneObject*>(&object);
    if (sceneObject == nullptr) return;
    Ref<SceneObject> alive(sceneObject);
    sceneObject->RunDestroySteps();
    // A callback may already have destroyed and freed the object, leaving nothing to do.
    if (!alive) return;
    Transform& t = sceneObject->GetTransform();
    Scene& scene = sceneObject->GetScene();
    t.DetachFromParentForDestroy();
    // Free the subtree, leaves first.
    std::vector<SceneObject*> order;
    // Each parent enters `order` before its children, so walking it backwards frees children
    // first. For A with children B and C the order is A, C, B, and the memory goes B, C, A.
    std::vector<SceneObject*> stack{sceneObject};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        order.push_back(o);
        for (Transform* child : o->GetTransform().Children()) stack.push_back(&child->Owner());
    }
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        // Asks each object for its own scene and takes ownership from it, so the reset runs the
        // destructor at once.
        std::unique_ptr<SceneObject> owned = (*it)->GetScene().Release(**it);
        owned.reset();
    }
    (void)scene;
}

}  // namespace engine

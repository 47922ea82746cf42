/*
 * Turns touches and the left mouse button into press, drag, release and click calls on UI objects.
 * Update feeds Press, Move and Release, which share one entry per held pointer in m_pointers;
 * Press raycasts once and stores the targets, so later moves go to the same objects wherever the
 * pointer is. Handlers may change that list or the scene while they run, so they get copies of the
 * entry, and no reference into the list is used after a handler call without a fresh lookup.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <array>

#include "engine/core/ComponentType.h"
#include "engine/core/FaultBoundary.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

namespace {

const auto s_type = ComponentType<EventSystem>("EventSystem").Field("dragThreshold", &EventSystem::dragThreshold);

// A function-local static is built on first use, so it does not depend on the order in which other
// statics are initialised. The pointers are not owned; the destructor takes each system out again.
std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// The nearest object from `start` up whose enabled components include a T.
template <class T>
SceneObject* FindHandler(SceneObject* start) {
    for (Transform* t = start ? &start->GetTransform() : nullptr; t != nullptr; t = t->Parent()) {
        for (const auto& c : t->Owner().Components())
            if (dynamic_cast<T*>(c.get()) && c->IsActiveAndEnabled()) return &t->Owner();
    }
    return nullptr;
}

// Calls `call` on every enabled T of `object`, each inside the fault boundary.
template <class T, class F>
void Execute(SceneObject* object, const char* entry, F&& call) {
    if (!object || !object->ActiveInHierarchy()) return;
    // Handlers may add or remove components: walk a snapshot by handle. The first handlers sit in
    // a fixed array, so an event (a drag's every move) allocates nothing; more spill into a list.
    constexpr size_t kInlineTargets = 8;
    std::array<Ref<Component>, kInlineTargets> first;
    size_t count = 0;
    std::vector<Ref<Component>> more;
    for (const auto& c : object->Components()) {
        if (!dynamic_cast<T*>(c.get()) || !c->IsActiveAndEnabled()) continue;
        if (count < kInlineTargets)
            first[count++] = Ref<Component>(c.get());
        else
            more.emplace_back(c.get());
    }
    const auto run = [&](const Ref<Component>& target) {
        Component* component = target.Get();
        // Checked again at call time, because an earlier handler of the same event may have
        // removed or disabled this one.
        if (!component || !component->IsActiveAndEnabled()) return;
        T* handler = dynamic_cast<T*>(component);
        Guarded(component, entry, [&] { call(*handler); });
    };
    for (size_t i = 0; i < count; ++i) run(first[i]);
    for (const Ref<Component>& target : more) run(target);
}

// Sort key that puts overlays above camera-space canvases: an overlay with sortingOrder 5 ranks
// 1048581, a camera canvas with 100 ranks 100. This holds while sorting orders stay well below 1
// << 20. A camera canvas without a camera ranks as an overlay.
int CanvasRank(const Canvas& canvas) {
    const bool overlay = canvas.renderMode == RenderMode::ScreenSpaceOverlay ||
                         (canvas.renderMode == RenderMode::ScreenSpaceCamera && !canvas.worldCamera);
    return (overlay ? 1 << 20 : 0) + canvas.sortingOrder;
}

}  // namespace

EventSystem::~EventSystem() { std::erase(Systems(), this); }

void EventSystem::Awake() {
    // The search keeps a system from being listed twice. List order decides which enabled system
    // Current() returns.
    if (std::find(Systems().begin(), Systems().end(), this) == Systems().end()) Systems().push_back(this);
}

void EventSystem::OnDisable() {
    // Held pointers are dropped without further events. A release that arrives later finds no
    // entry and does nothing, and a mouse button still held needs a new press to count.
    m_pointers.clear();
    m_mouseDown = false;
}

EventSystem* EventSystem::Current() {
    for (EventSystem* system : Systems())
        if (system->IsActiveAndEnabled()) return system;
    return nullptr;
}

SceneObject* EventSystem::RaycastTop(Vector2 screen) {
    SceneObject* best = nullptr;
    int bestRank = 0, bestDepth = 0;
    for (Canvas* canvas : Canvas::All()) {
        if (!canvas->IsAwake() || !canvas->IsActiveAndEnabled() || !canvas->IsRootCanvas()) continue;
        // What the last pass laid out is what the player sees; a canvas made since has its first
        // layout now (no mesh: the frame's pass builds that).
        if (!canvas->HasLaidOut()) canvas->Rebuild(false);
        m_hits.clear();
        canvas->Raycast(screen, m_hits);
        if (m_hits.empty()) continue;
        const int rank = CanvasRank(*canvas);
        const Canvas::RaycastHit& top = m_hits.front();
        // The first hit is taken whatever its rank, so negative sorting orders work too. On equal
        // rank and depth the canvas later in the list wins.
        if (!best || rank > bestRank || (rank == bestRank && top.depth >= bestDepth)) {
            best = &top.graphic->Owner();
            bestRank = rank;
            bestDepth = top.depth;
        }
    }
    return best;
}

bool EventSystem::IsPointerOverUi(int pointerId) const {
    for (const PointerEventData& data : m_pointers)
        if (data.pointerId == pointerId) return static_cast<bool>(data.pressedRaycast);
    return false;
}

// The result points into m_pointers and is invalid once an entry is added or erased.
PointerEventData* EventSystem::Find(int pointerId) {
    for (PointerEventData& data : m_pointers)
        if (data.pointerId == pointerId) return &data;
    return nullptr;
}

void EventSystem::Update() {
    if (Current() != this) return;
    for (const Touch& touch : Input::Touches()) {
        switch (touch.phase) {
            case TouchPhase::Began:
                Press(touch.fingerId, touch.position);
                break;
            case TouchPhase::Moved:
                if (PointerEventData* data = Find(touch.fingerId)) Move(*data, touch.position);
                break;
            case TouchPhase::Stationary:
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                Release(touch.fingerId, touch.position, touch.phase == TouchPhase::Canceled);
                break;
        }
    }
    const Vector3 mouse3 = Input::MousePosition();
    const Vector2 mouse{mouse3.x, mouse3.y};
    // Touches block only the start of a mouse press; one already begun is followed to its end.
    if (Input::TouchCount() == 0 && Input::GetMouseButtonDown(0) && !m_mouseDown) {
        m_mouseDown = true;
        Press(PointerEventData::kMousePointerId, mouse);
    } else if (m_mouseDown && Input::GetMouseButton(0)) {
        if (PointerEventData* data = Find(PointerEventData::kMousePointerId); data && data->position != mouse)
            Move(*data, mouse);
    }
    // A separate test rather than an else, so a button that went down and up within one frame is
    // pressed and released in the same Update.
    if (m_mouseDown && !Input::GetMouseButton(0)) {
        m_mouseDown = false;
        Release(PointerEventData::kMousePointerId, mouse, false);
    }
}

void EventSystem::Press(int pointerId, Vector2 position) {
    if (Find(pointerId)) Release(pointerId, position, true);  // a lost release: end the old press first
    // Added even when nothing is hit, so that IsPointerOverUi can find the pointer and answer
    // false.
    m_pointers.emplace_back();
    PointerEventData& data = m_pointers.back();
    data.pointerId = pointerId;
    data.position = data.pressPosition = position;
    data.eligibleForClick = true;
    SceneObject* hit = RaycastTop(position);
    data.pressedRaycast = hit;
    // Each kind of handler is searched for on its own: with a button inside a scrolling list, the
    // click can go to the button and the drag to the list.
    data.pointerClick = FindHandler<IPointerClickHandler>(hit);
    data.pointerDrag = FindHandler<IDragHandler>(hit);
    SceneObject* press = FindHandler<IPointerDownHandler>(hit);
    // Without a press handler the click handler's object counts as pressed, and so gets
    // OnPointerUp.
    data.pointerPress = press ? press : data.pointerClick.Get();
    PointerEventData copy = data;
    Execute<IPointerDownHandler>(press, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(copy); });
}

void EventSystem::Move(PointerEventData& dataIn, Vector2 position) {
    // Kept because dataIn may dangle once a handler has run; the entry is looked up again by id
    // below.
    const int id = dataIn.pointerId;
    dataIn.delta = position - dataIn.position;
    dataIn.position = position;
    if (!dataIn.pointerDrag) return;
    // Measured from the press, not from the last move, so slow drags count: pressed at (100, 100),
    // the pointer at (106, 108) is 10 away and starts a drag at the default threshold.
    if (!dataIn.dragging && (position - dataIn.pressPosition).Magnitude() >= dragThreshold) {
        dataIn.dragging = true;
        dataIn.eligibleForClick = false;
        PointerEventData copy = dataIn;
        SceneObject* drag = dataIn.pointerDrag.Get();
        // A press taken by something else than the drag ends here.
        if (dataIn.pointerPress && dataIn.pointerPress.Get() != drag) {
            SceneObject* press = dataIn.pointerPress.Get();
            // Cleared so that Release does not send a second OnPointerUp. If the drag's own object
            // took the press, it keeps it until the release.
            dataIn.pointerPress = nullptr;
            Execute<IPointerUpHandler>(press, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(copy); });
        }
        Execute<IBeginDragHandler>(drag, "OnBeginDrag", [&](IBeginDragHandler& h) { h.OnBeginDrag(copy); });
    }
    PointerEventData* data = Find(id);  // handlers may have changed the list
    if (!data || !data->dragging) return;
    // The move that begins a drag gets here as well, so OnDrag follows OnBeginDrag at once.
    PointerEventData copy = *data;
    Execute<IDragHandler>(data->pointerDrag.Get(), "OnDrag", [&](IDragHandler& h) { h.OnDrag(copy); });
}

void EventSystem::Release(int pointerId, Vector2 position, bool canceled) {
    PointerEventData* found = Find(pointerId);
    if (!found) return;
    if (found->position != position) {
        found->delta = position - found->position;
        found->position = position;
    }
    PointerEventData data = *found;
    // Erased before any handler runs, so a handler that leads to another press or release of this
    // pointer does not meet the old entry. From here on the local copy is used.
    std::erase_if(m_pointers, [pointerId](const PointerEventData& p) { return p.pointerId == pointerId; });

    Execute<IPointerUpHandler>(data.pointerPress.Get(), "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    if (!canceled && data.eligibleForClick && data.pointerClick) {
        // Raycast after OnPointerUp has run, so a change made by that handler counts: if the
        // target is now covered, no click is sent.
        SceneObject* under = FindHandler<IPointerClickHandler>(RaycastTop(position));
        if (under == data.pointerClick.Get())
            Execute<IPointerClickHandler>(under, "OnPointerClick", [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    // Sent for canceled pointers too, so a drag that began is also told that it ended.
    if (data.dragging)
        Execute<IEndDragHandler>(data.pointerDrag.Get(), "OnEndDrag", [&](IEndDragHandler& h) { h.OnEndDrag(data); });
}

}  // namespace engine

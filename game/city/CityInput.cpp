/*
 * Reads one pointer per frame and reports its movement to the drag listeners or its release as a
 * tap. Update() gets the frame's state from ReadPointer() and carries a press across frames in
 * m_Touching, m_IsDragging, m_PointerId and MouseDragPos. Tap() turns a release without a drag
 * into a ray through the main camera.
 */
#include "game/city/CityInput.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"

namespace game {
namespace {

const auto s_type = ComponentType<CityInput>("CityInput")
                        .Method("Enable", &CityInput::Enable)
                        .Method("Disable", &CityInput::Disable);

Vector3 At(Vector2 position) { return Vector3(position.x, position.y, 0.f); }

}  // namespace

float CityInput::DragThresholdSqr() {
    return static_cast<float>(engine::Screen::Width()) * static_cast<float>(engine::Screen::Height()) /
           kDragAreaDivisor;
}

void CityInput::NotifyTouch(Collider* collider) {
    if (m_Disabled || collider == nullptr) return;
    m_TouchEvents.Invoke(collider);
}

void CityInput::Disable() {
    m_Disabled = true;
    m_Touching = false;
    m_IsDragging = false;
}

CityInput::Pointer CityInput::ReadPointer() const {
    Pointer pointer;
    const int touches = engine::Input::TouchCount();
    // A press begun by a finger stays in the touch branch even when no touch is reported, so the
    // mouse can't take it over and a vanished finger is released below.
    const bool followsFinger = m_Touching && m_PointerId != kMouse;
    if (touches > 0 || followsFinger) {
        bool found = false;
        for (int i = 0; i < touches; ++i) {
            const engine::Touch touch = engine::Input::GetTouch(i);
            if (touch.phase == engine::TouchPhase::Began && !pointer.pressed &&
                !(m_Touching && touch.fingerId == m_PointerId)) {
                pointer.pressed = true;
                // A second finger is reported as a press, but must not replace the position and id
                // of the finger being followed.
                if (!m_Touching) {
                    pointer.position = At(touch.position);
                    pointer.id = touch.fingerId;
                }
            }
            if (m_Touching && touch.fingerId == m_PointerId) {
                found = true;
                pointer.position = At(touch.position);
                pointer.id = touch.fingerId;
                pointer.released =
                    touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
            }
        }
        if (followsFinger && !found) {
            // The finger went without an end seen: it is released where it was last.
            pointer.released = true;
            pointer.position = MouseDragPos;
            pointer.id = m_PointerId;
        }
        return pointer;
    }
    pointer.position = engine::Input::MousePosition();
    pointer.pressed = engine::Input::GetMouseButtonDown(0);
    // A button release counts only for a press the map accepted, so one that began on the UI ends
    // unnoticed.
    pointer.released = m_Touching && engine::Input::GetMouseButtonUp(0);
    return pointer;
}

bool CityInput::OverUi(Vector3 position) {
    engine::EventSystem* events = engine::EventSystem::Current();
    return events != nullptr && events->RaycastTop(Vector2(position.x, position.y)) != nullptr;
}

void CityInput::Update() {
    if (m_Disabled) return;
    const Pointer pointer = ReadPointer();
    if (m_Touching) {
        // MouseDragPos stays at the press point until the threshold is passed, so the first step
        // covers the whole way. On 1920 x 1080, a press at x 100 moved to 140 gives 1600, above
        // 1219.8, and a step of -40.
        const Vector3 v = MouseDragPos - pointer.position;
        // Until it is a drag the distance is measured from the press point.
        if (!m_IsDragging && v.SqrMagnitude() > DragThresholdSqr()) m_IsDragging = true;
        if (m_IsDragging) {
            m_DragEvents.Invoke(v, pointer.released);
            MouseDragPos = pointer.position;
        }
    }
    if (pointer.pressed) {
        if (m_Touching) return;  // a second press while one is in progress
        if (OverUi(pointer.position)) return;
        m_Touching = true;
        m_IsDragging = false;
        m_PointerId = pointer.id;
        MouseDragPos = pointer.position;
        return;
    }
    if (pointer.released) {
        if (m_Touching && !m_IsDragging) Tap(pointer.position);
        m_IsDragging = false;
        m_Touching = false;
    }
}

void CityInput::Tap(Vector3 position) {
    // The ray needs a main camera; without one the tap is dropped.
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(position), hit, engine::Mathf::Infinity, kTapLayers))
        return;
    if (Collider* collider = hit.GetCollider()) m_TouchEvents.Invoke(collider);
}

}  // namespace game

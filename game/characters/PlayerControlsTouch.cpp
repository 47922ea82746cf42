#include "game/characters/PlayerControlsTouch.h"

#include <numeric>
#include <string>

#include "engine/ui/EventSystem.h"
#include "game/characters/JoystickFixed.h"
#include "game/characters/JoystickFloating.h"
#include "game/foundation/GuiOptions.h"
#include "game/hud/GuiHUD.h"

namespace game {
namespace {

constexpr float kYawPerQuarterWidth = 45.f;     // degrees x sensitivity
constexpr float kPitchPerQuarterHeight = 30.f;  // degrees x sensitivity
constexpr float kQuarter = 0.25f;

Rect ToPixels(const Rect& fractions) {
    const auto w = static_cast<float>(Screen::Width());
    const auto h = static_cast<float>(Screen::Height());
    return {w * fractions.x, h * fractions.y, w * fractions.width, h * fractions.height};
}

// The finger belongs to the engine's UI layer (it went down over a button, say): it neither moves
// nor looks. At its first frame the press may not have reached the event system yet (the UI's scene
// updates later in the frame), so what lies under it decides.
bool HeldByUi(const Touch& touch) {
    engine::EventSystem* events = engine::EventSystem::Current();
    if (events == nullptr) return false;
    if (events->IsPointerOverUi(touch.fingerId)) return true;
    return touch.phase == TouchPhase::Began && events->RaycastTop(touch.position) != nullptr;
}

}  // namespace

bool PlayerControlsTouch::useSmoothRotation() {
    return DeviceProfile::Current().operatingSystem.find("iPhone") == std::string::npos;
}

PlayerControlsTouch::PlayerControlsTouch(PlayerControlStates& states) : _States(states) {}

PlayerControlsTouch::~PlayerControlsTouch() {
    if (m_Listening) GuiOptions::TouchControlsChanged().Remove(m_OptionsToken);
}

void PlayerControlsTouch::Start() {
    m_LastTouchControlTime = kNoTouchTime;
    OnControlSchemeChange();
    if (!m_Listening) {
        m_OptionsToken = GuiOptions::TouchControlsChanged().Add([this] { OnControlSchemeChange(); });
        m_Listening = true;
    }
}

float PlayerControlsTouch::GetSensitivity() {
    return GuiOptions::sensitivity;
}

Rect PlayerControlsTouch::MoveSide() const {
    return ToPixels(GuiOptions::leftHandAiming ? rightArea : leftArea);
}

Rect PlayerControlsTouch::LookSide() const {
    return ToPixels(GuiOptions::leftHandAiming ? leftArea : rightArea);
}

void PlayerControlsTouch::OnControlSchemeChange() {
    if (GuiOptions::m_ControlScheme == GuiOptions::E_ControlScheme::Scheme2) {
        auto stick = std::make_unique<JoystickFixed>();
        const Vector2 position = GuiOptions::MoveStick.Positon();  // GUI coordinates, y from the top
        stick->SetCenter(position.x, static_cast<float>(Screen::Height()) - position.y);
        m_MoveJoystick = std::move(stick);
    } else {
        auto stick = std::make_unique<JoystickFloating>();
        stick->TouchArea = MoveSide();
        m_MoveJoystick = std::move(stick);
    }
    const Rect look = LookSide();
    m_ViewJoystick = ViewControl();
    m_ViewJoystick.Left = look.x;
    m_ViewJoystick.Bottom = look.y;
    m_ViewJoystick.Right = look.x + look.width;
    m_ViewJoystick.Top = look.y + look.height;
}

void PlayerControlsTouch::Reset() {
    if (m_MoveJoystick == nullptr) return;
    m_MoveJoystick->FingerID = -1;
    m_MoveJoystick->Dir = Vector2::Zero();
    m_MoveJoystick->Force = 0.f;
}

void PlayerControlsTouch::Update(PlayerControlStates& states) {
    if (m_MoveJoystick == nullptr) OnControlSchemeChange();
    m_MoveJoystick->Updated = false;
    m_ViewJoystick.Updated = false;
    // Once per frame: a later touch of another finger must not cancel the look finger's turn.
    m_ViewJoystick.Yaw = m_ViewJoystick.Pitch = 0.f;
    if (Input::TouchCount() == 0) return;
    m_LastTouchControlTime = Time::TimeSinceLevelLoad();
    for (const Touch& touch : Input::Touches()) {
        switch (touch.phase) {
            case TouchPhase::Began:
                TouchBegin(touch);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                TouchUpdate(touch);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                TouchEnd(touch);
                break;
        }
        // A handler may have rebuilt the sticks (a callback changing the options).
        if (m_MoveJoystick == nullptr) return;
    }
    if (m_MoveJoystick->Updated) {
        states.Move.Direction = StickToWorld(states, m_MoveJoystick->Dir);
        states.Move.Force = m_MoveJoystick->Force;
    }
    if (m_ViewJoystick.Updated)
        states.View.SetNewRotation(m_ViewJoystick.Yaw, m_ViewJoystick.Pitch, useSmoothRotation());
}

bool PlayerControlsTouch::FingerInUse(const Touch& touch, bool joysticksOnly) const {
    if (m_MoveJoystick->FingerID == touch.fingerId || m_ViewJoystick.FingerID == touch.fingerId) return true;
    if (joysticksOnly) return false;
    const GuiHUD* hud = GuiHUD::Instance();
    return hud != nullptr && hud->FingerIdInUse(touch.fingerId);
}

void PlayerControlsTouch::TouchBegin(const Touch& touch) {
    // A finger id already held is stale (its end was never seen): whoever holds it lets go.
    if (m_MoveJoystick->FingerID == touch.fingerId)
        m_MoveJoystick->OnTouchEnd(touch);
    else if (m_ViewJoystick.FingerID == touch.fingerId)
        m_ViewJoystick.FingerID = -1;
    if (GuiHUD* hud = GuiHUD::Instance(); hud != nullptr && hud->FingerIdInUse(touch.fingerId))
        hud->ReleaseFinger(touch);
    if (HeldByUi(touch)) return;

    if (_States.Move.Enabled && !m_MoveJoystick->On() && m_MoveJoystick->IsInside(touch)) {
        m_MoveJoystick->OnTouchBegin(touch);
        return;
    }
    ViewControl& view = m_ViewJoystick;
    const Vector2 p = touch.position;
    if (_States.View.Enabled && view.FingerID == -1 && p.x > view.Left && p.x < view.Right && p.y > view.Bottom &&
        p.y < view.Top) {
        view.FingerID = touch.fingerId;
        view.Center = view.LastTouchPosition = p;
        view.FirstDelta = true;
        view.DeltaPositions.clear();
        if (useSmoothRotation()) _States.View.ZeroInput(true);
    }
    // A touch never selects an interaction object here.
}

void PlayerControlsTouch::TouchUpdate(const Touch& touch) {
    _States.TouchUpdateDelegate(touch.position, touch.deltaPosition);
    if (_States.Move.Enabled) {
        if (m_MoveJoystick->FingerID == touch.fingerId) {
            // The stick lets go when its finger leaves its half of the screen.
            if (MoveSide().Contains(touch.position))
                m_MoveJoystick->OnTouchUpdate(touch);
            else
                m_MoveJoystick->OnTouchEnd(touch);
            return;
        }
        // A finger may slide onto a free stick.
        if (!m_MoveJoystick->On() && m_MoveJoystick->IsInside(touch) && !FingerInUse(touch, false) &&
            !HeldByUi(touch))
            m_MoveJoystick->OnTouchBegin(touch);
    }
    ViewControl& view = m_ViewJoystick;
    if (!_States.View.Enabled || view.FingerID != touch.fingerId) return;
    const Vector2 p = touch.position;
    if (p.x > view.Left && p.x < view.Right && p.y > view.Bottom && p.y < view.Top)
        LookUpdate(touch);
    else
        view.FingerID = -1;
}

void PlayerControlsTouch::LookUpdate(const Touch& touch) {
    ViewControl& view = m_ViewJoystick;
    Vector2 delta = touch.position - view.LastTouchPosition;
    if (view.FirstDelta) {
        // Until the finger first moves, the mean of the recent deltas (the first ones are noisy).
        if (static_cast<int>(view.DeltaPositions.size()) >= view.FilterPositions) view.DeltaPositions.pop_front();
        view.DeltaPositions.push_back(delta);
        delta = std::accumulate(view.DeltaPositions.begin(), view.DeltaPositions.end(), Vector2::Zero()) /
                static_cast<float>(view.DeltaPositions.size());
    }
    view.LastTouchPosition = touch.position;
    if (delta == Vector2::Zero()) return;
    view.FirstDelta = false;
    const float s = GetSensitivity();
    const auto w = static_cast<float>(Screen::Width());
    const auto h = static_cast<float>(Screen::Height());
    view.Yaw = s * delta.x * kYawPerQuarterWidth / (kQuarter * w);
    view.Pitch = -(s * delta.y * kPitchPerQuarterHeight / (kQuarter * h));
    view.Updated = true;
}

void PlayerControlsTouch::TouchEnd(const Touch& touch) {
    if (m_MoveJoystick->FingerID == touch.fingerId) m_MoveJoystick->OnTouchEnd(touch);
    if (m_ViewJoystick.FingerID == touch.fingerId) m_ViewJoystick.FingerID = -1;
}

}  // namespace game

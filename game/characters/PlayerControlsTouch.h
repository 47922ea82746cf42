#pragma once
// The touch scheme of the player: a move stick on one half of the screen and a drag-to-look area
// on the other (the left half moves unless the left-handed layout is on); the upper 18 % of the
// screen belongs to neither. Each frame it reads the touches in the engine's order and writes the
// hub's move direction and force and the view's yaw and pitch; the HUD draws the move pad where
// the stick reports it and holds the fingers of its own buttons. A finger that went down over the
// engine's UI layer (the HUD's fire button) belongs to it: it neither takes the stick nor turns the
// view.
//
// A drag over a quarter of the screen width turns 45 degrees times the options' sensitivity, over
// a quarter of the height tilts 30 degrees times it. The turn of a frame is cleared once before
// the touches are read, so another finger (a held fire button) never cancels the look finger's.

#include <deque>
#include <memory>

#include "game/characters/JoystickBase.h"
#include "game/characters/PlayerControlStates.h"

namespace game {

// The look area's touch record.
class JoystickBaseOld {
public:
    int FingerID = -1;  // -1: free
    Vector2 Center;
    float Left = 0.f, Bottom = 0.f, Right = 0.f, Top = 0.f;  // pixels, origin at the bottom left
    Vector2 LastTouchPosition;
    bool FirstDelta = false;  // from touch-down until the first non-zero delta
    std::deque<Vector2> DeltaPositions;
    int FilterPositions = 10;
};

class ViewControl : public JoystickBaseOld {
public:
    float Yaw = 0.f, Pitch = 0.f;  // degrees for this frame
    bool Updated = false;
};

class PlayerControlsTouch final : public PlayerControlScheme {
public:
    // Fractions of the screen (x, y from the bottom, width, height).
    static constexpr Rect leftArea{0.f, 0.f, 0.5f, 0.82f};
    static constexpr Rect rightArea{0.5f, 0.f, 0.5f, 0.82f};
    // Look smoothing; off on iPhones.
    static bool useSmoothRotation();

    explicit PlayerControlsTouch(PlayerControlStates& states);
    ~PlayerControlsTouch() override;
    PlayerControlsTouch(const PlayerControlsTouch&) = delete;
    PlayerControlsTouch& operator=(const PlayerControlsTouch&) = delete;

    // Builds the sticks and follows later changes of the scheme, the stick position and the layout.
    void Start();
    void Update(PlayerControlStates& states) override;
    // Rebuilds the move stick (fixed at the options' stick position, or floating over the move
    // side) and the look area over the other side; a finger held on either is dropped.
    void OnControlSchemeChange();
    // The move stick lets go of its finger.
    void Reset() override;
    float LastTouchControlTime() const override { return m_LastTouchControlTime; }
    static float GetSensitivity();

    JoystickBase* MoveJoystick() const { return m_MoveJoystick.get(); }
    const ViewControl& ViewJoystick() const { return m_ViewJoystick; }

private:
    Rect MoveSide() const;  // pixels
    Rect LookSide() const;  // pixels
    bool FingerInUse(const Touch& touch, bool joysticksOnly) const;
    void TouchBegin(const Touch& touch);
    void TouchUpdate(const Touch& touch);
    void TouchEnd(const Touch& touch);
    void LookUpdate(const Touch& touch);

    PlayerControlStates& _States;
    std::unique_ptr<JoystickBase> m_MoveJoystick;
    ViewControl m_ViewJoystick;
    float m_LastTouchControlTime = kNoTouchTime;
    EventToken m_OptionsToken{};
    bool m_Listening = false;
};

}  // namespace game

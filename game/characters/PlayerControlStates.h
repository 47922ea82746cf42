#pragma once
// The hub every control scheme of the player writes into: the move state (direction and force),
// the view state (yaw and pitch to add this frame, smoothed over the last samples), the fire and
// use flags and the action callbacks that the player's component binds. The player's component
// runs its per-frame step first in its frame and turns the rest into the agent's desires.

#include <deque>
#include <functional>
#include <memory>

#include "game/combat/E_WeaponID.h"
#include "game/foundation/Engine.h"
#include "game/playerdata/E_ItemID.h"

namespace game {

class InteractionObject;

// A single-target callback; calling one that is not bound does nothing.
template <class... Args>
class ControlDelegate {
public:
    void Bind(std::function<void(Args...)> target) { m_Target = std::move(target); }
    void Unbind() { m_Target = nullptr; }
    bool IsBound() const { return static_cast<bool>(m_Target); }
    void operator()(Args... args) const {
        if (m_Target) m_Target(args...);
    }

private:
    std::function<void(Args...)> m_Target;
};

using ButtonDelegate = ControlDelegate<>;
using ObjectUseDelegate = ControlDelegate<InteractionObject*>;  // the interaction object
using TouchUpdate_Delegate = ControlDelegate<Vector2, Vector2>;
using WeaponDelegate = ControlDelegate<E_WeaponID>;
using GadgetDelegate = ControlDelegate<E_ItemID>;

class PlayerControlStates;

// A control scheme (touch, the slide-out pad, a game pad): each frame it reads its device and
// writes the hub's move and view states or calls its callbacks.
class PlayerControlScheme {
public:
    virtual ~PlayerControlScheme() = default;
    virtual void Update(PlayerControlStates& states) = 0;
    // Lets go of whatever it holds (a stick's finger); nothing here.
    virtual void Reset() {}
    // Level time of the last frame a touch was down (the back key waits 0.25 s after it); long
    // ago for schemes that read no touches.
    virtual float LastTouchControlTime() const { return kNoTouchTime; }

    static constexpr float kNoTouchTime = -15.f;  // level time

    // ----- Shared by the schemes -----
    // A stick vector (x right, y forward) as a world direction: normalised (shorter than 0.00001
    // gives zero) and turned by the player's yaw alone through the hub's auxiliary object.
    static Vector3 StickToWorld(PlayerControlStates& states, Vector2 stick);
    // The weapon after (or before) the current one that the player can change to, tried through
    // the identifiers in turn; changed through ChangeWeaponDelegate and told to the HUD.
    static void NextWeapon(PlayerControlStates& states);
    static void PrevWeapon(PlayerControlStates& states);
    // The gadget of HUD slot `slot` used, unless the slot is empty.
    static void UseGadgetOfSlot(PlayerControlStates& states, int slot);
    // The pause menu, when the game is played, the HUD shown, no fade runs and (with needMenu)
    // the menu exists.
    static void OpenIngameMenu(bool needMenu = true);
    // A HUD exists and is shown: the pad schemes read nothing otherwise.
    static bool HudShown();
};

class PlayerControlStates {
public:
    struct MoveState {
        bool Enabled = true;
        Vector3 Direction;  // world, unit or zero
        float Force = 0.f;  // 0..1
        void ZeroInput() {
            Direction = Vector3::Zero();
            Force = 0.f;
        }
    };

    struct ViewState {
        static constexpr size_t MaxSmooth = 5;
        bool Enabled = true;
        float YawAdd = 0.f;    // degrees to add this frame
        float PitchAdd = 0.f;  // degrees to add this frame
        std::deque<Vector2> Values;  // (pitch, yaw) samples, oldest first
        void ZeroInput(bool clearSmooth);
        // With smoothing the result is the samples weighted 0, 1, ... n-1 (oldest first) over
        // 1 + 2 + ... + n: a single sample yields nothing and a full list two thirds of the mean.
        void SetNewRotation(float yaw, float pitch, bool smooth);
    };

    PlayerControlStates() = default;
    ~PlayerControlStates();
    PlayerControlStates(const PlayerControlStates&) = delete;
    PlayerControlStates& operator=(const PlayerControlStates&) = delete;

    // Makes the auxiliary object that turns stick input into world space and the schemes: touch
    // always, then the slide-out pad's on that phone or else the game pad's. A scheme set before
    // (a test's) is kept.
    void Start();
    // Clears this frame's move, view and use input; then, while the game is being played, the
    // schemes write this frame's: the slide-out pad's, the back key (the pause menu, unless a
    // touch came within 0.25 s), the game pad's, then the touch scheme's.
    void Update();
    void Reset();
    void DisableInput();
    void EnableInput();
    void DisableView() { View.Enabled = false; }
    void EnableView() { View.Enabled = true; }
    void SwitchToCombatMode() { Move.Enabled = true; }
    void SwitchToUseMode() { Move.Enabled = true; }

    MoveState Move;
    ViewState View;
    bool ActionsEnabled = true;
    bool Fire = false;
    bool Use = false;
    ButtonDelegate FireDownDelegate, FireUpDelegate, UseDelegate, ReloadDelegate, IronSightDelegate;
    ObjectUseDelegate UseObjectDelegate;
    TouchUpdate_Delegate TouchUpdateDelegate;
    WeaponDelegate ChangeWeaponDelegate;
    GadgetDelegate UseGadgetDelegate;
    Ref<Transform> _Temp;
    std::unique_ptr<PlayerControlScheme> TouchControls, GamepadControls, XperiaControls;  // each may be absent
};

}  // namespace game

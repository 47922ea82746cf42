#pragma once
// The contest buttons of the HUD: during a grab the player must press buttons that follow points
// of the zombie's body, in a random order. A button opens every 0.7 s; each may be pressed for
// 1.3 s after it opens (the first for 2.08 s). Every correct press reports PartialSucess with the
// button's object at once; after the last one the next after-frame update reports Success; a press
// of another open button, or the expected button left unpressed past its window, reports Fail on
// the next after-frame update. After either result, or after StopContest, the buttons fade out
// over 0.2 s and the contest ends by itself.

#include <cstdint>
#include <functional>
#include <vector>

#include "game/foundation/Engine.h"

namespace game {

enum class HudContestResult : int32_t { Success = 0, Fail = 1, PartialSucess = 2 };

class HudContest {
public:
    using Callback = std::function<void(SceneObject* contestObject, HudContestResult result)>;
    enum class E_ContestState : int32_t {
        Inactive = 0,
        InProgress = 1,
        Success = 2,
        Fail = 3,
        Terminating = 4
    };
    enum class E_ElementState : int32_t { InProgress = 0, Success = 1, Fail = 2 };

    static constexpr int MaxButtons = 5;
    static constexpr float OpenPeriod = 0.7f;         // seconds between two buttons opening
    static constexpr float TouchTimeLimit = 1.3f;     // seconds a button may be pressed
    static constexpr float FirstButtonFactor = 1.6f;  // the first button's window is longer
    static constexpr float FadeTime = 0.2f;           // seconds of the fade-out

    struct Element {
        Ref<SceneObject> Parent;  // the world object the button follows
        int TrueIndex = 0;        // the button's number, 1..5
        bool Active = false;      // open (shown)
        bool ShouldBePressed = false;
        E_ElementState State = E_ElementState::InProgress;
        float TouchTimeLimit = HudContest::TouchTimeLimit;
        float TimeFromStart = 0.f;  // clock when it opened
        float Alpha = 1.f;
        float IndicatorScale = 1.f;
    };

    // Up to five objects (more are ignored); object i gets button i + 1. A contest under way is
    // replaced.
    void StartContest(const std::vector<SceneObject*>& objects, Callback callback);
    // Ends the contest without a further result; the open buttons fade out.
    void StopContest();
    // The press of button k (1..5); a button not in the contest is ignored.
    void ContestButtonDelegate(int k);
    // Presses the expected button when it is open (the action key of a pad or the keyboard).
    void SimulateIngameAction();
    // After every frame: the clock advances by `dt`, buttons open, windows run out, results go out.
    void LateUpdate(float dt);

    E_ContestState State() const { return m_State; }
    // The contest's own clock (seconds of the HUD's real time).
    float Clock() const { return m_Clock; }
    // The contest in its shuffled order.
    const std::vector<Element>& Elements() const { return m_Elements; }
    // The button expected next (its number), 0 when none.
    int ExpectedButton() const;
    bool IsActive() const { return m_State != E_ContestState::Inactive; }

private:
    void CheckContestButtonActivation();
    void HandleContest(Element& element);
    void Press(Element& element);
    void StopContestInternal();

    std::vector<Element> m_Elements;
    Callback m_Callback;
    E_ContestState m_State = E_ContestState::Inactive;
    float m_Clock = 0.f;
    float m_TimeFromStart = 0.f;
};

}  // namespace game

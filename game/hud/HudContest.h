#pragma once
// The contest buttons of the HUD (slot 8): during a grab the player must press buttons that follow
// points of the zombie's body, in a random order. A button opens every 0.7 s; each may be pressed
// for 1.3 s after it opens (the first for 2.08 s). Every correct press reports PartialSucess with
// the button's object at once; after the last one the next after-frame update reports Success; a
// press of another open button, or the expected button left unpressed past its window, reports
// Fail on the next after-frame update. After either result, or after StopContest, the buttons fade
// out over 0.2 s and the contest ends by itself.
//
// The clock is the hub's real frame time, so it keeps its pace in slow motion and stands still
// while the hub does not update the controller (HUD hidden, game paused).
//
// On screen: the own-GUI layout "Contest" of "MainHUD" holds five hidden buttons "ContestButton1"
// .. "ContestButton5" (each with the sprites "Indicator<k>", "Indicator<k>Success" and
// "Indicator<k>Fail"), which carry the positions; the player sees the five ContestButton views of
// the HUD root (Hud::ContestButtons), each over its point, its ring pulsing while it waits, its
// success or fail mark after a press. A touch on view k presses button k.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "game/foundation/Engine.h"
#include "game/hud/HudComponent.h"

namespace game {

class ContestButton;
class GUIBase_Button;
class GUIBase_Layout;
class GUIBase_Widget;

enum class HudContestResult : int32_t { Success = 0, Fail = 1, PartialSucess = 2 };

class HudContest : public HudComponent {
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
    static const Color DefaultColor;
    static const Color SuccessColor;
    static const Color FailColor;
    static constexpr const char* s_LayoutMainName = "Contest";
    static constexpr const char* s_PivotMainName = "MainHUD";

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

    // ----- The controller -----
    // The layout "Contest" of "MainHUD" (missing: "'<name>' not found!!! Assert should come now"),
    // the five buttons with their sprites, and the views of Hud::Instance(), each bound to its press.
    void Init() override;
    void OnDestroy() override;
    ~HudContest() override;
    // After every frame: the clock advances by `dt`, buttons open, windows run out, results go out,
    // and every button is drawn over its point.
    void LateUpdate(float dt) override;
    void Reset() override {}
    void ShowWidgets(bool on) override;
    bool VisibleOnStart() override { return true; }

    // Up to five objects (more are ignored); object i gets button i + 1. A contest under way is
    // replaced.
    void StartContest(const std::vector<SceneObject*>& objects, Callback callback);
    // Ends the contest without a further result; the open buttons fade out.
    void StopContest();
    // The press of button k (1..5); a button not in the contest is ignored.
    void ContestButtonDelegate(int k);
    // Presses the expected button when it is open (the action key of a pad or the keyboard).
    void SimulateIngameAction();

    E_ContestState State() const { return m_State; }
    // The contest's own clock (seconds of the HUD's real time).
    float Clock() const { return m_Clock; }
    // The contest in its shuffled order.
    const std::vector<Element>& Elements() const { return m_Elements; }
    // The button expected next (its number), 0 when none.
    int ExpectedButton() const;
    bool IsActive() const { return m_State != E_ContestState::Inactive; }

    // ----- What is on screen -----
    GUIBase_Layout* Layout() const;
    // Button k's own-GUI button and view (k 1..5); null when unknown.
    GUIBase_Widget* ButtonWidget(int k) const;
    ContestButton* View(int k) const;

private:
    // What one button shows; the views follow it while the controller is shown.
    struct Resources {
        Ref<GUIBase_Button> Button;
        Ref<GUIBase_Widget> ButtonWidget, Indicator, SuccessIndicator, FailIndicator;
        Ref<ContestButton> View;
        bool Open = false;       // the view's button is wanted
        bool Ring = false;       // its ring is wanted
        bool Success = false;    // its success mark is wanted
        bool Fail = false;       // its fail mark is wanted
        bool InFront = true;     // its point is in front of the camera
        Color RingColor = Color::White();
    };

    void CheckContestButtonActivation();
    void HandleContest(Element& element);
    void Press(Element& element);
    void StopContestInternal();
    void MarkFail(const Element& element);
    Resources* ResourcesOf(int k);
    // Places element's button over its point and gives its widgets and view its look.
    void Draw(const Element& element, Resources& resources);
    // The views' objects active as wanted (and only while the controller is shown).
    void ApplyView(Resources& resources) const;
    void HideButton(Resources& resources);

    std::vector<Element> m_Elements;
    Callback m_Callback;
    E_ContestState m_State = E_ContestState::Inactive;
    float m_Clock = 0.f;
    float m_TimeFromStart = 0.f;
    std::array<Resources, MaxButtons> m_ContestResources;
    Ref<GUIBase_Layout> m_Main;
    bool m_Shown = false;  // the last ShowWidgets
};

}  // namespace game

/*
 * Runs a timed sequence of button presses on points in the world and reports the outcome through a
 * callback. StartContest pairs objects with numbered buttons and shuffles them into elements,
 * which hold timing and press state; the Resources entry found by an element's TrueIndex holds
 * what its button shows. LateUpdate moves the clock, opens buttons, runs their windows and draws
 * them, while touches, view presses and the action key all end in Press. Either path leaves a
 * final result in m_State, which LateUpdate reports before the fade-out and cleanup. Init comes
 * first, since it binds widgets and views.
 */
#include "game/hud/HudContest.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/foundation/MiscUtils.h"
#include "game/gui/GUIBase_Button.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/QVGuiManager.h"
#include "game/hud/ContestButton.h"
#include "game/hud/Hud.h"
#include "game/hud/HudWidgets.h"

namespace game {
namespace {

constexpr float kFadedOut = 1e-3f;  // alpha at which a fading button counts as gone

std::string Numbered(const char* name, int k) { return name + std::to_string(k); }

// Draw calls this for every widget on each update, so an unchanged alpha returns before the widget
// is marked as modified.
void SetFade(GUIBase_Widget* widget, float alpha) {
    if (widget == nullptr || widget->m_FadeAlpha == alpha) return;
    widget->m_FadeAlpha = alpha;
    widget->SetModify();
}

void SetScale(Transform& transform, float scale) {
    const Vector3 s(scale, scale, 1.f);
    // The test is on the squared length, so differences up to 1e-4 are ignored and a resting scale
    // leaves the transform alone.
    if ((transform.LocalScale() - s).SqrMagnitude() > 1e-8f) transform.SetLocalScale(s);
}

void SetActive(engine::Image* image, bool active) {
    if (image != nullptr && image->Owner().ActiveSelf() != active) image->Owner().SetActive(active);
}

}  // namespace

const Color HudContest::DefaultColor(1.f, 1.f, 1.f, 1.f);
const Color HudContest::SuccessColor(0.2f, 0.8f, 0.2f, 1.f);
const Color HudContest::FailColor(0.8f, 0.1f, 0.1f, 1.f);

void HudContest::Init() {
    m_Clock = 0.f;
    // These names are the class's own: s_LayoutMainName hides the base constant "HUD_Layout", so
    // the layout looked up here is "Contest".
    m_Main = FindLayout(s_PivotMainName, s_LayoutMainName);
    GUIBase_Layout* layout = m_Main.Get();
    if (layout == nullptr) return;
    Hud* root = Hud::Instance();
    for (int k = 1; k <= MaxButtons; ++k) {
        Resources& r = m_ContestResources[static_cast<size_t>(k - 1)];
        r = Resources{};
        r.ButtonWidget = HudWidgets::Widget(layout, Numbered("ContestButton", k));
        r.Button = HudWidgets::Button(layout, Numbered("ContestButton", k));
        r.Indicator = HudWidgets::Widget(layout, Numbered("Indicator", k));
        r.SuccessIndicator = HudWidgets::Widget(layout, Numbered("Indicator", k) + "Success");
        r.FailIndicator = HudWidgets::Widget(layout, Numbered("Indicator", k) + "Fail");
        if (r.ButtonWidget.IsNull())
            PlatformLog::Warning("HudContest::Init(): no button '" + Numbered("ContestButton", k) + "' in '" +
                                 s_LayoutMainName + "'; its presses come only from its view");
        // k is captured by value because the loop variable moves on; the view's OnPress below
        // leads to the same delegate.
        if (GUIBase_Button* button = r.Button.Get()) button->RegisterTouchDelegate([this, k] { ContestButtonDelegate(k); });
        // With fewer than five views in the HUD root, the remaining View references stay empty, so
        // each use has to test for null.
        if (root != nullptr && static_cast<size_t>(k - 1) < root->ContestButtons.size())
            r.View = root->ContestButtons[static_cast<size_t>(k - 1)];
        if (ContestButton* view = r.View.Get()) {
            view->OnPress = [this, k] { ContestButtonDelegate(k); };
            view->Owner().SetActive(false);
        }
    }
}

// The views are reached through the HUD root and their handlers capture this controller, so the
// handlers are dropped before it goes away.
void HudContest::OnDestroy() {
    for (Resources& r : m_ContestResources)
        if (ContestButton* view = r.View.Get()) view->OnPress = nullptr;
}

// Covers a controller destroyed without OnDestroy; a second run only assigns null again.
HudContest::~HudContest() { HudContest::OnDestroy(); }

// Button numbers start at 1 and the array at 0: k = 5 gives entry 4, while 0 or 6 gives null.
HudContest::Resources* HudContest::ResourcesOf(int k) {
    if (k < 1 || k > MaxButtons) return nullptr;
    return &m_ContestResources[static_cast<size_t>(k - 1)];
}

GUIBase_Layout* HudContest::Layout() const { return m_Main.Get(); }

GUIBase_Widget* HudContest::ButtonWidget(int k) const {
    if (k < 1 || k > MaxButtons) return nullptr;
    return m_ContestResources[static_cast<size_t>(k - 1)].ButtonWidget.Get();
}

ContestButton* HudContest::View(int k) const {
    if (k < 1 || k > MaxButtons) return nullptr;
    return m_ContestResources[static_cast<size_t>(k - 1)].View.Get();
}

void HudContest::ApplyView(Resources& r) const {
    ContestButton* view = r.View.Get();
    if (view == nullptr) return;
    // The button object needs all three conditions, but the ring and marks below follow their
    // flags even while it is hidden, so they are already right when it reappears.
    const bool shown = m_Shown && r.Open && r.InFront;
    if (view->Owner().ActiveSelf() != shown) view->Owner().SetActive(shown);
    SetActive(view->Indicator.Get(), r.Ring);
    SetActive(view->IndicatorSuccess.Get(), r.Success);
    SetActive(view->IndicatorFail.Get(), r.Fail);
}

void HudContest::HideButton(Resources& r) {
    if (GUIBase_Widget* widget = r.ButtonWidget.Get(); widget != nullptr && widget->IsVisible())
        widget->ShowImmediate(false, true);
    r.Open = r.Ring = r.Success = r.Fail = false;
    r.RingColor = DefaultColor;
    ApplyView(r);
}

// Hiding changes neither the elements nor the wanted flags, so showing the controller again brings
// back the same buttons.
void HudContest::ShowWidgets(bool on) {
    m_Shown = on;
    if (GUIBase_Layout* layout = m_Main.Get())
        if (QVGuiManager* gui = QVGuiManager::Instance()) gui->ShowLayout(layout, on);
    for (Resources& r : m_ContestResources) ApplyView(r);
}

void HudContest::Draw(const Element& element, Resources& r) {
    // Without the object or a main camera the button keeps its last place and InFront value;
    // fading and scaling still go on.
    if (const SceneObject* point = element.Parent.Get()) {
        if (const Camera* camera = Camera::Main()) {
            const Vector3 p = camera->WorldToScreenPoint(point->GetTransform().Position());
            r.InFront = p.z > 0.f;
            const float screenHeight = static_cast<float>(Screen::Height());
            if (GUIBase_Widget* widget = r.ButtonWidget.Get()) {
                // Screen points count y from the bottom, the own GUI from the top: on a 1080 high
                // screen, y = 300 becomes 780. The view below takes the unflipped point.
                const Vector3 at(p.x, screenHeight - p.y, widget->GetTransform().Position().z);
                if ((widget->GetTransform().Position() - at).SqrMagnitude() > 1e-4f) widget->GetTransform().SetPosition(at);
            }
            if (ContestButton* view = r.View.Get()) HudWidgets::PlaceAtScreen(&view->Owner(), Vector2(p.x, p.y));
        }
    }
    const float alpha = element.Alpha;
    for (GUIBase_Widget* widget : {r.ButtonWidget.Get(), r.Indicator.Get(), r.SuccessIndicator.Get(), r.FailIndicator.Get()})
        SetFade(widget, alpha);
    if (GUIBase_Widget* indicator = r.Indicator.Get()) SetScale(indicator->GetTransform(), element.IndicatorScale);
    if (ContestButton* view = r.View.Get()) {
        if (engine::Image* ring = view->Indicator.Get()) {
            Color colour = r.RingColor;
            // Keeping the ring's current alpha makes the comparison depend on red, green and blue
            // alone; the fade is left to FadeAlpha below.
            colour.a = ring->GetColor().a;
            if (ring->GetColor() != colour) ring->SetColor(colour);
            SetScale(ring->Owner().GetTransform(), element.IndicatorScale);
        }
        for (engine::Image* image : {view->ButtonImage(), view->Indicator.Get(), view->IndicatorFail.Get(),
                                     view->IndicatorSuccess.Get()})
            ContestButton::FadeAlpha(image, alpha);
    }
    ApplyView(r);
}

void HudContest::StartContest(const std::vector<SceneObject*>& objects, Callback callback) {
    m_Elements.clear();
    m_Callback = std::move(callback);
    for (Resources& r : m_ContestResources) {
        HideButton(r);
        // An earlier contest may have left these faded out, so full alpha is restored before any
        // button opens.
        for (GUIBase_Widget* widget :
             {r.ButtonWidget.Get(), r.Indicator.Get(), r.SuccessIndicator.Get(), r.FailIndicator.Get()})
            SetFade(widget, 1.f);
        if (GUIBase_Widget* indicator = r.Indicator.Get(); indicator != nullptr && indicator->m_Color != DefaultColor) {
            indicator->m_Color = DefaultColor;
            indicator->SetModify();
        }
        if (ContestButton* view = r.View.Get()) {
            for (engine::Image* image : {view->ButtonImage(), view->Indicator.Get(), view->IndicatorFail.Get(),
                                         view->IndicatorSuccess.Get()})
                ContestButton::FadeAlpha(image, 1.f);
            if (engine::Image* ring = view->Indicator.Get()) ring->SetColor(DefaultColor);
        }
    }
    const size_t count = std::min<size_t>(objects.size(), MaxButtons);
    for (size_t i = 0; i < count; ++i) {
        Element element;
        element.Parent = objects[i];
        // The number is fixed before the shuffle, so an object keeps its button; the shuffled
        // position decides when it opens and when it is expected.
        element.TrueIndex = static_cast<int>(i) + 1;
        m_Elements.push_back(element);
    }
    MiscUtils::Shuffle(m_Elements);
    if (m_Elements.empty()) {
        m_State = E_ContestState::Inactive;
        return;
    }
    m_Elements.front().ShouldBePressed = true;
    m_Elements.front().TouchTimeLimit *= FirstButtonFactor;
    // State and start time must be set before the call below, which does nothing unless a contest
    // is in progress and which opens the first button at once.
    m_State = E_ContestState::InProgress;
    m_TimeFromStart = m_Clock;
    CheckContestButtonActivation();
}

void HudContest::StopContest() {
    // A Success or Fail not yet reported is dropped here, because LateUpdate reports only while
    // m_State still holds it.
    if (m_State != E_ContestState::Inactive) m_State = E_ContestState::Terminating;
}

int HudContest::ExpectedButton() const {
    for (const Element& element : m_Elements)
        if (element.ShouldBePressed) return element.TrueIndex;
    return 0;
}

void HudContest::CheckContestButtonActivation() {
    if (m_State != E_ContestState::InProgress || m_Elements.empty()) return;
    const int last = static_cast<int>(m_Elements.size()) - 1;
    // Counts the periods passed: 1.5 s after the start, 1.5 / 0.7 rounds down to 2, so the first
    // three elements should be open. The loop also catches up on several openings after a long
    // frame.
    const int k = std::clamp(static_cast<int>(std::floor((m_Clock - m_TimeFromStart) / OpenPeriod)), 0, last);
    for (int i = 0; i <= k; ++i) {
        Element& element = m_Elements[static_cast<size_t>(i)];
        // A pressed button that has faded out is no longer Active, so its State is what keeps it
        // from opening again.
        if (element.Active || element.State != E_ElementState::InProgress) continue;
        element.Active = true;
        // The window runs from the actual opening, so a late frame does not shorten it.
        element.TimeFromStart = m_Clock;
        if (Resources* r = ResourcesOf(element.TrueIndex)) {
            r->Open = true;
            r->Ring = true;
            ApplyView(*r);
        }
    }
}

void HudContest::LateUpdate(float dt) {
    m_Clock += dt;
    if (m_Elements.empty()) return;
    CheckContestButtonActivation();
    bool anyActive = false;
    for (Element& element : m_Elements) {
        if (element.Active) {
            HandleContest(element);
            anyActive = true;
        }
        if (Resources* r = ResourcesOf(element.TrueIndex)) {
            if (!element.Active && r->Open) {
                r->Open = false;  // faded out
                ApplyView(*r);
            }
            Draw(element, *r);
        }
    }
    // The callback may start or stop a contest: take the result first.
    const Callback callback = m_Callback;
    // Terminating is set before the callback runs, so a contest started inside it keeps its own
    // InProgress state. The copied callback stays alive even when StartContest replaces
    // m_Callback.
    if (m_State == E_ContestState::Fail) {
        m_State = E_ContestState::Terminating;
        if (callback) callback(nullptr, HudContestResult::Fail);
    } else if (m_State == E_ContestState::Success) {
        m_State = E_ContestState::Terminating;
        if (callback) callback(nullptr, HudContestResult::Success);
    } else if (m_State == E_ContestState::Terminating && !anyActive) {
        // A button that finishes its fade in this update still counted as active above, so the
        // cleanup comes on a later update.
        StopContestInternal();
    }
}

void HudContest::HandleContest(Element& element) {
    const float t = m_Clock - element.TimeFromStart;
    const float limit = element.TouchTimeLimit;
    bool fading = false;
    if (m_State == E_ContestState::Terminating) {
        // Moves the opening time back so that the window ends now and the fade starts at full
        // alpha; a button already past its window keeps fading from where it was.
        if (t < limit) element.TimeFromStart = m_Clock - limit;
        fading = true;
    } else if (t > limit) {
        // This holds for any open button still waiting, expected or not. One pressed correctly
        // stays until its window ends and then just fades.
        if (element.State == E_ElementState::InProgress) {
            element.State = E_ElementState::Fail;
            m_State = E_ContestState::Fail;
            MarkFail(element);
        }
        fading = true;
    }
    if (fading) {
        // Alpha falls linearly after the window: 0.1 s past the limit gives 1 - 0.1 / 0.2 = 0.5.
        element.Alpha = 1.f - std::clamp((m_Clock - element.TimeFromStart - limit) / FadeTime, 0.f, 1.f);
        element.IndicatorScale = 1.f;
        if (element.Alpha <= kFadedOut) element.Active = false;
        return;
    }
    // The indicator pulses once over the window.
    const float x = 2.f * t / limit;
    // The phase rises to 1 at mid-window and falls back to 0. With a limit of 1.3 s, the scale is
    // about 1.71 at 0.325 s, 2 at 0.65 s and 1 again at 1.3 s.
    const float phase = std::clamp(x <= 1.f ? x : 1.f - (x - 1.f), 0.f, 1.f);
    element.IndicatorScale = 1.f + std::sin(phase * std::numbers::pi_v<float> / 2.f);
    element.Alpha = 1.f;
}

void HudContest::Press(Element& element) {
    // Presses on closed or already pressed buttons are ignored, so a double tap on a correct
    // button does not fail the contest.
    if (m_State != E_ContestState::InProgress || !element.Active ||
        element.State != E_ElementState::InProgress)
        return;
    if (!element.ShouldBePressed) {
        element.State = E_ElementState::Fail;
        m_State = E_ContestState::Fail;
        MarkFail(element);
        return;
    }
    element.State = E_ElementState::Success;
    if (Resources* r = ResourcesOf(element.TrueIndex)) {
        r->Success = true;
        r->RingColor = SuccessColor;
        ApplyView(*r);
    }
    element.ShouldBePressed = false;
    // The search goes by address, so element must be a reference into m_Elements, not a copy.
    auto it =
        std::find_if(m_Elements.begin(), m_Elements.end(), [&](const Element& e) { return &e == &element; });
    // The object is taken and the state settled before the callback, which may start a new contest
    // and clear m_Elements, leaving element dangling.
    SceneObject* object = element.Parent.Get();
    // The last button also reports PartialSucess below; the final Success waits for LateUpdate.
    if (it + 1 == m_Elements.end())
        m_State = E_ContestState::Success;
    else
        (it + 1)->ShouldBePressed = true;
    const Callback callback = m_Callback;
    if (callback) callback(object, HudContestResult::PartialSucess);
}

void HudContest::ContestButtonDelegate(int k) {
    for (Element& element : m_Elements) {
        if (element.TrueIndex != k) continue;
        Press(element);
        // Returning at once matters: the callback inside Press may have replaced the vector this
        // loop walks.
        return;
    }
}

void HudContest::SimulateIngameAction() {
    if (m_State != E_ContestState::InProgress) return;
    for (Element& element : m_Elements) {
        if (!element.ShouldBePressed) continue;
        // If the expected button is not open yet, nothing happens, so an early action key never
        // fails the contest.
        if (element.Active && element.State == E_ElementState::InProgress) Press(element);
        return;
    }
}

void HudContest::MarkFail(const Element& element) {
    Resources* r = ResourcesOf(element.TrueIndex);
    if (r == nullptr) return;
    r->Fail = true;
    r->RingColor = FailColor;
    ApplyView(*r);
}

void HudContest::StopContestInternal() {
    // The state becomes Inactive without a callback, since any result went out before the fade.
    m_State = E_ContestState::Inactive;
    m_Elements.clear();
    for (Resources& r : m_ContestResources) HideButton(r);
}

}  // namespace game

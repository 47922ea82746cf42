/*
 * Binds the city's own-GUI status bar and HUD to one pivot, then shows, hides, enables and
 * relabels the HUD's widgets on request. Widgets are looked up once at construction and kept as
 * references that are tested again at use, so a missing one just drops its own step. Visibility
 * changes go through the GUI manager. The rest is coroutines that count a number up or down on a
 * label and zoom a dialog layout; they wait in real time, take their arguments by value and look
 * at their target again after a wait, because it may be destroyed meanwhile.
 */
#include "game/city/CityGUIResources.h"

#include <cstdlib>

#include <algorithm>

#include "engine/render/Screen.h"
#include "game/city/CityManager.h"
#include "game/foundation/Log.h"
#include "game/gui/GUIBase_Button.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/QVGuiManager.h"

namespace game {

CityGUIResources::CityGUIResources(PlayerPersistantInfo* record) {
    GUIBase_Pivot* pivot = nullptr;
    if (QVGuiManager* gui = QVGuiManager::Instance()) {
        pivot = gui->GetPivot(kPivotName);  // a missing pivot is reported by the look-up
    } else {
        Log::Warning(E_LogGroup::Quill, std::string("CityGUIResources: no GUI manager in the city; the pivot '") +
                                            kPivotName + "' and the HUD status bar's layout are left out");
    }
    // Both set-ups run even with a null pivot: the status bar still needs the record, and the HUD
    // then keeps empty references, which turns its later calls into no-ops.
    m_StatusBar.Init(pivot, record);
    m_CityHud.Init(pivot);
}

// ----- The city HUD -----

namespace {

// Declared ahead because the HUD's methods use it before its definition in the second unnamed
// namespace below; both blocks are the same namespace.
void ShowLayout(GUIBase_Layout& layout, bool show);

constexpr const char* kHudLayout = "CityHud";

// Null stands for a missing widget as well as for a widget without that component, so callers need
// a single test.
template <class T>
T* PartOf(GUIBase_Widget* widget) {
    return widget != nullptr ? widget->GetComponent<T>() : nullptr;
}

void QueueShow(GUIBase_Widget* widget, bool show) {
    if (widget == nullptr) return;
    if (QVGuiManager* gui = QVGuiManager::Instance()) gui->ShowWidget(widget, show, true);
}

GUIBase_Widget* WidgetOf(const Ref<GUIBase_Button>& button) {
    GUIBase_Button* live = button.Get();
    return live != nullptr ? live->GetComponent<GUIBase_Widget>() : nullptr;
}

// Characters of a UTF-8 text (its code points).
int Characters(const std::string& text) {
    // Continuation bytes have the form 10xxxxxx and are skipped, so only the first byte of each
    // character counts: "é" is the two bytes C3 A9 and adds 1.
    int count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0u) != 0x80u ? 1 : 0;
    return count;
}

void ShowLine(GUIBase_Widget* background, GUIBase_Label* label, Vector3 origPos, const std::string& text) {
    if (label == nullptr) return;
    // The text is set before measuring, since the width read next has to be that of the new text.
    label->SetNewText(text);
    const CityGUIResources::LinePlacement place = CityGUIResources::LinePlace(Characters(text), label->MeasureText().x);
    if (background != nullptr) {
        Transform& transform = background->GetTransform();
        // Offset from the position kept at set-up, not from the current one, so that repeated
        // lines don't push the background further each time.
        transform.SetLocalPosition(Vector3(origPos.x + place.offsetX, origPos.y, origPos.z));
        transform.SetLocalScale(Vector3(place.scaleX, 1.f, 1.f));
    }
    QueueShow(background, true);
    QueueShow(label->GetComponent<GUIBase_Widget>(), true);
}

}  // namespace

CityGUIResources::LinePlacement CityGUIResources::LinePlace(int characters, float textWidth) {
    const float n = static_cast<float>(characters);
    // With 20 characters and a width of 200: w = 200 - 34 - 108 = 58, so the offset is 29 - 30 =
    // -1 and the scale 1.58.
    const float w = textWidth - kLineMargin - kLineCharWidth * n;
    return {w / 2.f - kLineCharShift * n, 1.f + w / kLineScaleWidth};
}

void CityGUIResources::CityHud::Init(GUIBase_Pivot* pivot) {
    GUIBase_Layout* layout = pivot != nullptr ? pivot->GetLayout(kHudLayout) : nullptr;
    if (layout == nullptr) {
        // Only a missing layout is logged here; a null pivot has been reported by the constructor
        // or the look-up already.
        if (pivot != nullptr)
            Log::Error(E_LogGroup::Quill, std::string("CityGUIResources::CityHud::Init(): the pivot '") + kPivotName +
                                              "' has no layout '" + kHudLayout + "'; the city HUD's buttons are left out");
        return;
    }
    m_Dialog = layout;
    // Widget names count from 1 and the array from 0: element 0 holds "Indicator1".
    for (int i = 0; i < kIndicators; ++i)
        m_Indicator[static_cast<size_t>(i)] =
            PartOf<GUIBase_Button>(layout->GetWidget("Indicator" + std::to_string(i + 1)));
    m_Hideout = PartOf<GUIBase_Button>(layout->GetWidget("Hideout"));
    m_Shop = PartOf<GUIBase_Button>(layout->GetWidget("Shop"));
    m_Equip = PartOf<GUIBase_Button>(layout->GetWidget("Equip"));
    m_ObjectiveParent = layout->GetWidget("Objective");
    m_ObjectiveBck = layout->GetWidget("ObjectiveBck");
    m_ObjectiveText = PartOf<GUIBase_Label>(layout->GetWidget("ObjectiveText"));
    m_NotificationParent = layout->GetWidget("Notification");
    m_NotificationBck = layout->GetWidget("NotificationBck");
    m_NotificationText = PartOf<GUIBase_Label>(layout->GetWidget("NotificationText"));
    // Must be read before the first line is shown, because showing one moves the background;
    // running the set-up again after that would keep the moved position as the original.
    if (const GUIBase_Widget* bck = m_ObjectiveBck.Get()) m_ObjectiveOrigPos = bck->GetTransform().LocalPosition();
    if (const GUIBase_Widget* bck = m_NotificationBck.Get())
        m_NotificationOrigPos = bck->GetTransform().LocalPosition();
}

void CityGUIResources::CityHud::ShowCityHud(const std::array<Delegate, kIndicators>& indicators, Delegate hideout,
                                            Delegate shop, Delegate equip) {
    // The handlers are copied out of the const array, while the three single ones are the method's
    // own and can be moved.
    for (size_t i = 0; i < indicators.size(); ++i)
        if (GUIBase_Button* button = m_Indicator[i].Get()) button->RegisterTouchDelegate(indicators[i]);
    if (GUIBase_Button* button = m_Hideout.Get()) button->RegisterTouchDelegate(std::move(hideout));
    if (GUIBase_Button* button = m_Shop.Get()) button->RegisterTouchDelegate(std::move(shop));
    if (GUIBase_Button* button = m_Equip.Get()) button->RegisterTouchDelegate(std::move(equip));
    EnableInput(true);
    ShowCityHud();
}

void CityGUIResources::CityHud::ShowCityHud() {
    if (GUIBase_Layout* layout = m_Dialog.Get()) ShowLayout(*layout, true);
}

void CityGUIResources::CityHud::HideCityHud() {
    if (GUIBase_Layout* layout = m_Dialog.Get()) ShowLayout(*layout, false);
}

// Changes only whether the buttons react; their visibility is left to the show and hide methods.
void CityGUIResources::CityHud::EnableInput(bool enable) {
    for (const Ref<GUIBase_Button>& button : m_Indicator)
        if (GUIBase_Button* live = button.Get()) live->SetDisabled(!enable);
    for (const Ref<GUIBase_Button>* button : {&m_Hideout, &m_Shop, &m_Equip})
        if (GUIBase_Button* live = button->Get()) live->SetDisabled(!enable);
}

void CityGUIResources::CityHud::HideAllIndicators() {
    // Called after every camera move: a button already hidden is left alone, so a drag queues
    // nothing (the buttons stay hidden when their layout shows).
    const auto hide = [](GUIBase_Widget* widget) {
        if (widget != nullptr && widget->IsVisible()) QueueShow(widget, false);
    };
    for (const Ref<GUIBase_Button>& button : m_Indicator) hide(WidgetOf(button));
    for (const Ref<GUIBase_Button>* button : {&m_Shop, &m_Hideout, &m_Equip}) hide(WidgetOf(*button));
}

void CityGUIResources::CityHud::ShowNotification(const std::string& text) {
    ShowLine(m_NotificationBck.Get(), m_NotificationText.Get(), m_NotificationOrigPos, text);
}

void CityGUIResources::CityHud::HideNotification() {
    QueueShow(m_NotificationParent.Get(), false);
}

void CityGUIResources::CityHud::ShowObjective(const std::string& text) {
    ShowLine(m_ObjectiveBck.Get(), m_ObjectiveText.Get(), m_ObjectiveOrigPos, text);
}

void CityGUIResources::CityHud::HideObjective() {
    QueueShow(m_ObjectiveParent.Get(), false);
}

int CityGUIResources::NextNumber(int initValue, int finalValue, int current) {
    const int difference = std::abs(finalValue - initValue);
    // Integer division rounded up, which keeps the count within 15 steps. From 0 to 100 the step
    // is 114 / 15 = 7: fourteen steps reach 98 and the fifteenth is cut to 100. A difference of 16
    // gives step 2 and eight steps.
    const int step = difference <= kNumberSteps ? 1 : (difference + kNumberSteps - 1) / kNumberSteps;
    // The direction comes from the current value, and the last step is clamped to the target, so a
    // loop that waits for equality is sure to end.
    if (finalValue >= current) return current + step < finalValue ? current + step : finalValue;
    return current - step > finalValue ? current - step : finalValue;
}

Routine CityGUIResources::AnimateNumber(int initValue, int finalValue, AnimatedNumber number,
                                        std::string suffix) {
    if (number.Label() == nullptr) co_return;
    if (CityManager* city = CityManager::Instance()) city->PlaySound(CityManager::Sounds::GUI_NumberLoop, true);
    number.RestoreOrigScale();
    const Vector3 kept = number.OrigScale();
    // The pop: 1.6 times the kept scale, shrinking by a fifteenth of the extra each step (so the
    // first step shows about 1.56 times).
    Vector3 scale(kept.x * kNumberStartScale, kept.y * kNumberStartScale, 0.f);
    // Negative, since the kept scale is the smaller one: for a kept scale of 1 it is (1 - 1.6) /
    // 15 = -0.04 per step.
    const Vector3 shrink((kept.x - scale.x) / static_cast<float>(kNumberSteps),
                         (kept.y - scale.y) / static_cast<float>(kNumberSteps), 0.f);
    // The label starts at its kept scale; the enlarged one first appears together with the first
    // counted value, so equal values show no pop.
    if (GUIBase_Label* label = number.Label()) label->GetTransform().SetLocalScale(Vector3(kept.x, kept.y, kept.x));
    if (initValue == finalValue) {
        if (GUIBase_Label* label = number.Label()) label->SetNewText(std::to_string(initValue) + suffix);
    }
    int current = initValue;
    while (current != finalValue) {
        current = NextNumber(initValue, finalValue, current);
        // Fetched anew in each round, as the label may have gone during the wait that ended the
        // previous one.
        GUIBase_Label* label = number.Label();
        if (label == nullptr) co_return;
        label->SetNewText(std::to_string(current) + suffix);
        scale = scale + shrink;
        label->GetTransform().SetLocalScale(Vector3(scale.x, scale.y, scale.x));
        co_await engine::WaitRealSeconds(kNumberStepTime);
    }
    // Counts of fewer than 15 steps end while still enlarged, and this brings them back: 0 to 5
    // stops at 1.6 - 5 * 0.04 = 1.4 times the kept scale.
    if (number.Label() != nullptr) number.RestoreOrigScale();
    if (CityManager* city = CityManager::Instance()) city->StopSound(CityManager::Sounds::GUI_NumberLoop);
    co_await engine::WaitRealSeconds(kNumberEndWait);
}

namespace {

// Without a GUI manager there is nothing to pass the request to, so the layout is switched
// directly.
void ShowLayout(GUIBase_Layout& layout, bool show) {
    if (QVGuiManager* gui = QVGuiManager::Instance()) {
        gui->ShowLayout(&layout, show);
    } else {
        layout.ShowImmediate(show, false);
    }
}

// The layout at `scale` about the screen centre (own-GUI space: pixels from the top-left corner).
void Place(GUIBase_Layout& layout, Vector3 origPos, float scale, float alpha) {
    const Vector3 centre(static_cast<float>(engine::Screen::Width()) * 0.5f,
                         static_cast<float>(engine::Screen::Height()) * 0.5f, origPos.z);
    Transform& transform = layout.GetTransform();
    // Scaling the distance to the centre along with the layout makes it zoom about the middle of
    // the screen. On a 1000 pixel wide screen, a layout at x = 0 and scale 0.85 is placed at 500 -
    // 425 = 75. The depth stays as it was, because the centre takes it from the original position.
    transform.SetPosition(centre + (origPos - centre) * scale);
    transform.SetLocalScale(Vector3(scale, scale, 1.f));
    layout.m_FadeAlpha = alpha;
}

}  // namespace

// Progress is clamped, so the result stays within 0.85 to 1. Halfway, a show and a hide both give
// 0.925.
float CityGUIResources::DialogScale(float progress, bool show) {
    const float p = std::clamp(progress, 0.f, 1.f);
    const float grown = kDialogSmallScale + (1.f - kDialogSmallScale) * p;
    return show ? grown : 1.f - (1.f - kDialogSmallScale) * p;
}

// The fade is complete at two thirds of the time: at progress 0.5 a show is at 0.75 and a hide at
// 0.25.
float CityGUIResources::DialogAlpha(float progress, bool show) {
    const float faded = std::clamp(std::clamp(progress, 0.f, 1.f) * kDialogFadeSpeed, 0.f, 1.f);
    return show ? faded : 1.f - faded;
}

Routine CityGUIResources::InternalShowHideDialog(Ref<GUIBase_Layout> layout, Vector3 origPos, float totalTime,
                                                 bool show, float initDelay) {
    if (initDelay > 0.f) co_await engine::WaitRealSeconds(initDelay);
    if (layout.IsNull()) co_return;
    if (show) ShowLayout(*layout, true);
    // A total time of zero or less skips the loop, and with it the division, and goes straight to
    // the end state. Progress stays below 1 in here; the placement after the loop supplies the
    // final value.
    for (float t = 0.f; totalTime > 0.f && t < totalTime; t += kDialogStepTime) {
        if (layout.IsNull()) co_return;
        const float progress = t / totalTime;
        Place(*layout, origPos, DialogScale(progress, show), DialogAlpha(progress, show));
        co_await engine::WaitRealSeconds(kDialogStepTime);
    }
    if (layout.IsNull()) co_return;
    // A hide is requested before the layout gets its full size and fade back, so that the restored
    // state is meant for the next show and not for the dialog just closed.
    if (!show) ShowLayout(*layout, false);
    Place(*layout, origPos, 1.f, 1.f);
}

// Undoes whatever scale and fade an interrupted zoom left behind. The wait for the end of the
// frame takes place even when the layout is gone.
Routine CityGUIResources::Reset(Ref<GUIBase_Layout> layout, Vector3 origPos) {
    if (GUIBase_Layout* live = layout.Get()) Place(*live, origPos, 1.f, 1.f);
    co_await engine::EndOfFrame();
}

// Finishes only when the awaited animation has, so a caller that waits for it continues with the
// dialog at full size.
Routine CityGUIResources::ShowDialog(Ref<GUIBase_Layout> layout, Vector3 origPos) {
    if (CityManager* city = CityManager::Instance()) city->PlaySound(CityManager::Sounds::GUI_ZoomIn, false);
    co_await InternalShowHideDialog(std::move(layout), origPos, kDialogShowTime, true, 0.f);
}

Routine CityGUIResources::HideDialog(Ref<GUIBase_Layout> layout, Vector3 origPos) {
    if (CityManager* city = CityManager::Instance()) city->PlaySound(CityManager::Sounds::GUI_ZoomOut, false);
    co_await InternalShowHideDialog(std::move(layout), origPos, kDialogHideTime, false, 0.f);
}

}  // namespace game

/*
 * Matches the contest's elements to a fixed row of GUI buttons and turns touches into calls of one
 * press delegate. Update drives it all: with no contest to show it hides everything, otherwise it
 * lets Init bind the widgets once, places and tints the slot of each visible element, and hides
 * the slots that no element claimed. The slots remember what was last shown, so widgets are told
 * only about changes.
 */
#include "game/hud/HudContestButtons.h"

#include <string>

#include "game/gui/GUIBase_Button.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/QVGuiManager.h"

namespace game {
namespace {

const Color kOpenColor(0.45f, 0.75f, 1.f, 1.f);
const Color kSuccessColor(0.35f, 0.9f, 0.4f, 1.f);
const Color kFailColor(1.f, 0.3f, 0.25f, 1.f);

std::string ButtonName(int k) { return "Button_" + std::to_string(k); }

}  // namespace

Color HudContestButtons::StateColor(HudContest::E_ElementState state) {
    switch (state) {
        case HudContest::E_ElementState::Success: return kSuccessColor;
        case HudContest::E_ElementState::Fail: return kFailColor;
        // Shares the open colour with any value outside the enum, because both leave the switch
        // for the final return.
        case HudContest::E_ElementState::InProgress: break;
    }
    return kOpenColor;
}

// Replaces the function inside the shared object, not the pointer to it. The touch delegates bound
// by Init watch that object, so they call the new function without being registered again.
void HudContestButtons::SetPressDelegate(PressDelegate press) { *m_Press = std::move(press); }

bool HudContestButtons::Init() {
    if (m_Ready) return true;
    const auto fail = [this](const std::string& what) {
        PlatformLog::Error("HudContestButtons::Init(): " + what + "; the contest buttons are not drawn");
        m_Reported = true;
        return false;
    };
    // Without a GUI scene (a HUD run on its own) there is nothing to draw with and nothing to report.
    QVGuiManager* gui = QVGuiManager::Instance();
    if (gui == nullptr) return false;
    if (m_Reported && m_FailedWith.Get() == gui) return false;  // this GUI scene lacks them; said once
    // Noted before the lookups, so that whichever of them fails, the next call recognises this
    // manager and stays quiet.
    m_FailedWith = gui;
    GUIBase_Pivot* pivot = gui->GetPivot(PivotName);
    if (pivot == nullptr) return fail(std::string("pivot '") + PivotName + "' not found");
    GUIBase_Layout* layout = pivot->GetLayout(LayoutName);
    if (layout == nullptr) return fail(std::string("layout '") + LayoutName + "' not found in '" + PivotName + "'");
    // Filled locally and moved into m_Slots only when every button was found; a failed lookup
    // leaves the members as they were.
    std::array<Slot, HudContest::MaxButtons> slots;
    // Buttons count from 1 and slots from 0: k = 3 looks up "Button_3" and fills slots[2].
    for (int k = 1; k <= HudContest::MaxButtons; ++k) {
        GUIBase_Widget* widget = layout->GetWidget(ButtonName(k), false);
        GUIBase_Button* button = widget != nullptr ? widget->GetComponent<GUIBase_Button>() : nullptr;
        if (button == nullptr) return fail("no button '" + ButtonName(k) + "' in '" + LayoutName + "'");
        Slot& slot = slots[static_cast<size_t>(k - 1)];
        slot.widget = widget;
        slot.button = button;
        for (Transform* child : widget->GetTransform().Children())
            if (child->Owner().Name() == IndicatorName) slot.indicator = child->Owner().GetComponent<GUIBase_Widget>();
        // Locking keeps the delegate alive for the length of the call. A touch after this object
        // is gone, or before a delegate is set, does nothing.
        button->RegisterTouchDelegate([press = std::weak_ptr<PressDelegate>(m_Press), k] {
            if (const std::shared_ptr<PressDelegate> live = press.lock(); live && *live) (*live)(k);
        });
    }
    m_Slots = std::move(slots);
    m_Layout = layout;
    m_Ready = true;
    return true;
}

GUIBase_Widget* HudContestButtons::ButtonWidget(int k) const {
    if (k < 1 || k > HudContest::MaxButtons) return nullptr;
    return m_Slots[static_cast<size_t>(k - 1)].widget.Get();
}

GUIBase_Layout* HudContestButtons::Layout() const { return m_Layout.Get(); }

// ringShown follows the button here, so Update must call this before it compares the ring's state.
void HudContestButtons::ShowSlot(Slot& slot, bool show) {
    if (slot.shown == show) return;
    if (GUIBase_Widget* widget = slot.widget.Get()) widget->ShowImmediate(show, true);
    slot.shown = show;
    slot.ringShown = show;
}

void HudContestButtons::HideAll() {
    for (Slot& slot : m_Slots) ShowSlot(slot, false);
    if (GUIBase_Layout* layout = m_Layout.Get(); layout != nullptr && m_LayoutShown) layout->ShowImmediate(false, false);
    m_LayoutShown = false;
}

void HudContestButtons::Update(const HudContest& contest, bool shown) {
    if (!contest.IsActive() || !shown) {
        if (m_Ready) HideAll();
        return;
    }
    if (!m_Ready && !Init()) return;
    GUIBase_Layout* layout = m_Layout.Get();
    if (layout == nullptr) {
        m_Ready = false;  // the GUI scene went; look again next time
        return;
    }
    if (!m_LayoutShown) {
        layout->ShowImmediate(true, false);
        m_LayoutShown = true;
    }
    const Camera* camera = Camera::Main();
    // Needed to flip y: on a 1080 pixel high screen, a point at y 200 from the bottom is drawn 880
    // below the top.
    const float screenHeight = static_cast<float>(Screen::Height());
    std::array<bool, HudContest::MaxButtons> seen{};
    for (const HudContest::Element& element : contest.Elements()) {
        // TrueIndex selects the slot, so a number outside 1..MaxButtons would index past the
        // array.
        if (element.TrueIndex < 1 || element.TrueIndex > HudContest::MaxButtons) continue;
        Slot& slot = m_Slots[static_cast<size_t>(element.TrueIndex - 1)];
        GUIBase_Widget* widget = slot.widget.Get();
        const SceneObject* point = element.Parent.Get();
        if (widget == nullptr) continue;
        Vector3 screen;
        bool visible = element.Active && point != nullptr && camera != nullptr;
        if (visible) {
            screen = camera->WorldToScreenPoint(point->GetTransform().Position());
            visible = screen.z > 0.f;  // in front of the camera
        }
        if (!visible) continue;
        seen[static_cast<size_t>(element.TrueIndex - 1)] = true;
        // GUI space: screen pixels from the top-left corner, y down.
        const Vector3 at(screen.x, screenHeight - screen.y, widget->GetTransform().Position().z);
        if ((widget->GetTransform().Position() - at).SqrMagnitude() > 1e-4f) widget->GetTransform().SetPosition(at);
        const Color tint = StateColor(element.State);
        if (widget->m_Color != tint || widget->m_FadeAlpha != element.Alpha) {
            widget->m_Color = tint;
            widget->m_FadeAlpha = element.Alpha;
            widget->SetModify();
        }
        // For an element that appears already pressed, this sets ringShown to true; waiting is
        // false, so the block below then hides the ring.
        ShowSlot(slot, true);
        if (GUIBase_Widget* ring = slot.indicator.Get()) {
            const bool waiting = element.State == HudContest::E_ElementState::InProgress && element.Alpha >= 1.f;
            if (waiting != slot.ringShown) {
                ring->ShowImmediate(waiting, false);
                slot.ringShown = waiting;
            }
            const Vector3 scale(element.IndicatorScale, element.IndicatorScale, 1.f);
            if ((ring->GetTransform().LocalScale() - scale).SqrMagnitude() > 1e-6f) ring->GetTransform().SetLocalScale(scale);
        }
    }
    // Covers elements skipped above as well as numbers the contest does not use.
    for (size_t i = 0; i < m_Slots.size(); ++i)
        if (!seen[i]) ShowSlot(m_Slots[i], false);
}

}  // namespace game

/*
 * Lets the player move the touch controls by editing temporary offsets, which reach the options
 * store only on confirming. LateInitialize must run first, as it builds the control list and
 * registers the two buttons. Show copies the saved offsets in, Update turns the first touch into
 * drag steps, and ConfirmButtonDelegate copies the offsets back and closes. Show, drag and reset
 * all go through PlaceDummies, which limits the offsets to the screen and moves the sprites.
 */
#include "game/hud/GuiCustomizeControls.h"

#include <algorithm>
#include <utility>

#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"
#include "game/characters/PlayerControlsTouch.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/GUIBase_Sprite.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/GuiBaseUtils.h"
#include "game/gui/QVGuiManager.h"
#include "game/hud/GuiHUD.h"

namespace game {
namespace {

const auto s_type = ComponentType<GuiCustomizeControls>("GuiCustomizeControls")
                        .Method("LateInitialize", &GuiCustomizeControls::LateInitialize)
                        .Method("Show", &GuiCustomizeControls::Show);

// The editor's controls in list order: the order decides which of two overlapping dummies a touch
// takes.
struct ControlEntry {
    const char* dummy;
    GuiOptions::ControlPos* control;
};
// The entries point at the option store's own controls, so homes and sides are read live and
// confirming writes straight into the store. The pointers are used without a null check, so an
// entry must name a real control.
const ControlEntry kControls[] = {
    {"FireDummy", &GuiOptions::FireUseButton},
    {"ReloadDummy", &GuiOptions::ReloadButton},
    {"AimDummy", &GuiOptions::AimButton},
    {"DpadMoveDummy", &GuiOptions::MoveStick},
    {"GadgetDummy1", &GuiOptions::GadgetButtons[0]},
    {"GadgetDummy2", &GuiOptions::GadgetButtons[1]},
    {"GadgetDummy3", &GuiOptions::GadgetButtons[2]},
    {"GadgetDummy4", &GuiOptions::GadgetButtons[3]},
};

}  // namespace

GuiCustomizeControls* GuiCustomizeControls::Instance() {
    return s_Instance.Get();
}

void GuiCustomizeControls::ClearInstance() {
    s_Instance = nullptr;
}

void GuiCustomizeControls::Awake() {
    // The newest editor takes the place, even if an earlier one still lives; OnDestroy therefore
    // clears it only when it still names the dying editor.
    s_Instance = this;
}

void GuiCustomizeControls::OnDestroy() {
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

void GuiCustomizeControls::LateInitialize() {
    // State is cleared before the lookups, so a failed run leaves an empty list and Initialised()
    // false instead of the results of an earlier run.
    m_Controls.clear();
    m_Dragging = -1;
    m_Initialised = false;
    QVGuiManager* manager = QVGuiManager::Instance();
    GUIBase_Pivot* pivot = manager != nullptr ? manager->GetPivot(s_CutomizePivotName) : nullptr;
    if (pivot == nullptr) {
        PlatformLog::Error(std::string("Pivot '") + s_CutomizePivotName + "'  not found");
        return;
    }
    GUIBase_Layout* layout = pivot->GetLayout(s_CutomizeLayoutName);
    if (layout == nullptr) {
        PlatformLog::Error(std::string("Layout '") + s_CutomizeLayoutName + "'  not found");
        return;
    }
    m_CutomizePivot = pivot;
    m_CutomizeLayout = layout;
    m_Initialised = true;
    const Ref<GuiCustomizeControls> self(this);
    GuiBaseUtils::RegisterReleaseInside(layout, s_ResetButtonName, [self] {
        if (GuiCustomizeControls* live = self.Get()) live->ResetButtonDelegate();
    });
    GuiBaseUtils::RegisterReleaseInside(layout, s_ConfirmButtonName, [self] {
        if (GuiCustomizeControls* live = self.Get()) live->ConfirmButtonDelegate();
    });
    for (const ControlEntry& entry : kControls) {
        CustomControl control;
        control.m_Name = entry.dummy;
        control.m_OptionsPos = entry.control;
        // A control whose sprite is missing still enters the list with a null dummy. It cannot be
        // touched or placed, but its offset is still loaded by Show and written back on
        // confirming.
        if (const GUIBase_Sprite* sprite = GuiBaseUtils::PrepareSprite(layout, entry.dummy))
            control.m_WidgetDummy = sprite->Widget();
        m_Controls.push_back(std::move(control));
    }
}

void GuiCustomizeControls::Show() {
    isOn = true;
    m_Dragging = -1;
    // Loaded before PlaceDummies, which may correct them: a saved offset that no longer fits the
    // present screen is pulled in here, and confirming stores the corrected value.
    for (CustomControl& control : m_Controls) control.m_TempOffset = control.m_OptionsPos->Offset;
    PlaceDummies();
    if (QVGuiManager* manager = QVGuiManager::Instance(); manager != nullptr && !m_CutomizePivot.IsNull())
        manager->ShowPivot(m_CutomizePivot.Get(), true);
}

void GuiCustomizeControls::Update() {
    if (!isOn || Input::TouchCount() < 1) return;
    const Touch touch = Input::GetTouch(0);
    // Touch positions count y up from the bottom edge and the GUI counts it down from the top: on
    // a screen 1080 high, a touch at y 200 becomes 880.
    const Vector2 p(touch.position.x, static_cast<float>(Screen::Height()) - touch.position.y);
    switch (touch.phase) {
        case TouchPhase::Began:
            TouchBegin(p);
            break;
        case TouchPhase::Moved:
            Drag(p);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            TouchEnd();
            break;
        default:
            break;
    }
}

void GuiCustomizeControls::TouchBegin(Vector2 p) {
    for (size_t i = 0; i < m_Controls.size(); ++i) {
        const GUIBase_Widget* dummy = m_Controls[i].m_WidgetDummy.Get();
        // The first visible dummy under the point wins, so where two overlap the earlier list
        // entry is dragged. A touch that hits none starts no drag.
        if (dummy == nullptr || !dummy->IsVisible() || !dummy->IsMouseOver(p)) continue;
        m_Dragging = static_cast<int>(i);
        DragBeginPos = p;
        DragBeginOffset = m_Controls[i].m_TempOffset;
        return;
    }
}

void GuiCustomizeControls::Drag(Vector2 p) {
    if (m_Dragging < 0 || m_Dragging >= static_cast<int>(m_Controls.size())) return;
    // Measured from the start of the drag, not from the last step. With a starting offset of (10,
    // 0), a touch begun at (200, 300) and now at (260, 280) gives (70, -20). Limiting at an edge
    // thus adds no drift: the dummy leaves the edge again where the finger crosses back.
    m_Controls[static_cast<size_t>(m_Dragging)].m_TempOffset = DragBeginOffset + (p - DragBeginPos);
    PlaceDummies();
    RedrawDummies();
}

void GuiCustomizeControls::TouchEnd() {
    m_Dragging = -1;
}

const GuiCustomizeControls::CustomControl* GuiCustomizeControls::DraggingControl() const {
    if (m_Dragging < 0 || m_Dragging >= static_cast<int>(m_Controls.size())) return nullptr;
    return &m_Controls[static_cast<size_t>(m_Dragging)];
}

// Changes the temporary offsets alone; the store keeps its values until the player confirms. For a
// mirrored control with its home at x 1700 on a screen 1920 wide, the offset is 1920 - 3400 =
// -1480, which puts it at 220, as far from the left edge as its home is from the right. Neutral
// controls return to their home in either mode.
void GuiCustomizeControls::ResetButtonDelegate() {
    const float width = static_cast<float>(Screen::Width());
    for (CustomControl& control : m_Controls) {
        control.m_TempOffset = Vector2::Zero();
        // Left-handed play: the home mirrored across the screen.
        if (GuiOptions::leftHandAiming && control.m_OptionsPos->Side != GuiOptions::E_ControlSide::Neutral)
            control.m_TempOffset = {width - 2.f * control.m_OptionsPos->OrigPos.x, 0.f};
    }
    PlaceDummies();
    RedrawDummies();
}

void GuiCustomizeControls::ConfirmButtonDelegate() {
    // Comes first, so the HUD, the touch controls and the save that follow work with the new
    // offsets in the store.
    for (CustomControl& control : m_Controls) control.m_OptionsPos->Offset = control.m_TempOffset;
    if (GuiHUD* hud = GuiHUD::Instance()) hud->UpdateControlsPosition();
    if (ComponentPlayer* player = Player::Instance())
        if (auto* touch = dynamic_cast<PlayerControlsTouch*>(player->Controls.TouchControls.get()))
            touch->OnControlSchemeChange();
    GuiOptions::Save();
    Preferences::Save();
    // The editor is fully closed before the hide callback runs, so a callback that calls Show
    // again is not undone by the lines here.
    isOn = false;
    m_Dragging = -1;
    if (QVGuiManager* manager = QVGuiManager::Instance(); manager != nullptr && !m_CutomizePivot.IsNull())
        manager->ShowPivot(m_CutomizePivot.Get(), false);
    // A copy: the callback may set a new one.
    if (const CustomizeHideDelegate hide = m_OnHideDelegate) hide();
}

// Limits the centre of the dummy, then turns it back into an offset from home. On a screen 1000
// wide, a dummy 100 wide with home 900 and offset 200 would stand at 1100; it is held at 950 and
// the result is 50. Only the size is used from the screen coordinates, not the present position.
Vector2 GuiCustomizeControls::KeptOnScreen(const CustomControl& control, Vector2 offset) const {
    const GUIBase_Widget* dummy = control.m_WidgetDummy.Get();
    if (dummy == nullptr) return offset;
    int x = 0, y = 0, w = 0, h = 0;
    dummy->GetScreenCoords(x, y, w, h);
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    // Half the screen is the upper limit because std::clamp needs its low bound not above its high
    // one. A dummy 1200 wide on a screen of 1000 gets 500 for both bounds and is centred.
    const float halfW = std::min(static_cast<float>(w) * 0.5f, width * 0.5f);
    const float halfH = std::min(static_cast<float>(h) * 0.5f, height * 0.5f);
    const Vector2 home = control.m_OptionsPos->OrigPos;
    const float px = std::clamp(home.x + offset.x, halfW, width - halfW);
    const float py = std::clamp(home.y + offset.y, halfH, height - halfH);
    return {px - home.x, py - home.y};
}

void GuiCustomizeControls::PlaceDummies() {
    for (CustomControl& control : m_Controls) {
        GUIBase_Widget* dummy = control.m_WidgetDummy.Get();
        if (dummy == nullptr) continue;
        // The limited offset is written back, so what is confirmed matches where the dummy was
        // seen.
        control.m_TempOffset = KeptOnScreen(control, control.m_TempOffset);
        const Vector2 at = control.m_OptionsPos->OrigPos + control.m_TempOffset;
        dummy->GetTransform().SetPosition({at.x, at.y, 0.f});
        dummy->SetModify();
    }
}

void GuiCustomizeControls::RedrawDummies() {
    for (CustomControl& control : m_Controls)
        if (GUIBase_Widget* dummy = control.m_WidgetDummy.Get()) dummy->ShowImmediate(true, true);
}

}  // namespace game

/*
 * Writes the mission's outcome to two places, the own-GUI labels and the HUD's result line, and
 * switches on only the latter. Init finds the own-GUI parts and has to come first for them to be
 * filled. SetArenaScore has to precede ShowMissionResult, which formats the stored numbers at that
 * moment. A missing label, text table or HUD leaves out just its own share of the work.
 */
#include "game/hud/GuiMissionResult.h"

#include <utility>

#include "engine/ui/Text.h"
#include "game/core/Game.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/GUIBase_Sprite.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/GuiBaseUtils.h"
#include "game/gui/QVGuiManager.h"
#include "game/gui/TextDatabase.h"
#include "game/hud/Hud.h"

namespace game {
namespace {

// The search goes on behind the inserted text, so a replacement that contains the pattern is not
// replaced again. `what` must not be empty: an empty pattern matches everywhere and the loop would
// not end.
void ReplaceAll(std::string& text, std::string_view what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

// Works on its own copy of the text: "Wave %d: %f" with 7 and 12500 becomes "Wave 7: 12500".
// Digits cannot form a marker, so the first replacement does not disturb the second.
std::string GuiMissionResult::FormatArenaScore(std::string text, int wave, int score) {
    ReplaceAll(text, "%d", std::to_string(wave));
    ReplaceAll(text, "%f", std::to_string(score));
    return text;
}

GUIBase_Label* GuiMissionResult::TextLabel() const {
    return m_MissionResultText.Get();
}

GUIBase_Label* GuiMissionResult::Text2Label() const {
    return m_MissionResultText2.Get();
}

void GuiMissionResult::Init() {
    // Set before the look-ups, so Initialised() tells that Init ran, not that the pivot or its
    // labels were found.
    m_Initialised = true;
    QVGuiManager* gui = QVGuiManager::Instance();
    m_PivotMissionResult = gui != nullptr ? gui->GetPivot(s_PivotMissionResultName) : nullptr;
    if (m_PivotMissionResult.IsNull()) {
        PlatformLog::Error(std::string("'") + s_PivotMissionResultName + "' not found!");
        return;
    }
    m_LayoutMissionResult = GuiBaseUtils::GetLayout(s_LayoutMissionResultName, m_PivotMissionResult.Get());
    GUIBase_Layout* layout = m_LayoutMissionResult.Get();
    if (layout == nullptr) return;
    auto widget = [layout](const char* name) { return layout->GetWidget(name, true); };
    // A widget that is absent leaves its reference empty, and ShowMissionResult tests each one
    // before use.
    if (GUIBase_Widget* w = widget(s_MissionResultText))
        m_MissionResultText = w->GetComponent<GUIBase_Label>();
    if (GUIBase_Widget* w = widget(s_MissionResultText2))
        m_MissionResultText2 = w->GetComponent<GUIBase_Label>();
    if (GUIBase_Widget* w = widget(s_MissionResultBackground2))
        m_MissionResultBackground2 = w->GetComponent<GUIBase_Sprite>();
}

void GuiMissionResult::SetArenaScore(int wave, int score) {
    m_ArenaWave = wave;
    m_ArenaScore = score;
}

void GuiMissionResult::ShowMissionResult(bool success, TouchDelegate touchDelegate) {
    m_Shown = true;
    m_Success = success;
    Hud* hud = Hud::Instance();
    const Game* game = Game::Instance();
    // Without a Game object the result is treated as that of an ordinary mission.
    if (game != nullptr && game->GameplayType == GameplayType::Arena) {
        // The label and the sprite are cast to their common base so one loop serves both. A null
        // pointer stays null through the cast, so the test in the loop covers a part that was not
        // found.
        for (GUIBase_Callback* part : {static_cast<GUIBase_Callback*>(m_MissionResultText2.Get()),
                                       static_cast<GUIBase_Callback*>(m_MissionResultBackground2.Get())})
            if (part != nullptr)
                if (GUIBase_Widget* w = part->Owner().GetComponent<GUIBase_Widget>()) w->Show(true, true);
        if (GUIBase_Label* text = m_MissionResultText.Get()) text->SetNewText(kArenaResultText);
        const TextDatabase* texts = TextDatabase::GetInstance();
        // Without a text table the line is empty, and the empty line still goes to the label and
        // the HUD.
        const std::string line = FormatArenaScore(
            texts != nullptr ? texts->Item(kArenaScoreText) : std::string(), m_ArenaWave, m_ArenaScore);
        if (GUIBase_Label* text2 = m_MissionResultText2.Get()) text2->SetNewText(line);
        // What the player sees of an arena's end: the wave and the score.
        if (hud != nullptr) hud->SetMissionResultText(line);
    } else {
        const int id = success ? kSuccessText : kFailureText;
        if (GUIBase_Label* text = m_MissionResultText.Get()) text->SetNewText(id);
        if (hud != nullptr) hud->SetMissionResultText(id);
    }
    // Comes after the widgets above were switched on and keeps their layout as a whole out of
    // view.
    if (QVGuiManager* gui = QVGuiManager::Instance(); gui != nullptr && !m_LayoutMissionResult.IsNull())
        gui->ShowLayout(m_LayoutMissionResult.Get(), false);
    if (engine::Text* line = hud != nullptr ? hud->MissionResult.Get() : nullptr) {
        // HideMissionResult switches off the line alone, while showing it switches on the parent
        // as well, in case that was inactive.
        if (Transform* parent = line->GetTransform().Parent()) parent->Owner().SetActive(true);
        line->Owner().SetActive(true);
    }
    Application::SetCursorLocked(false);
    m_OnMissionResultDelegate = std::move(touchDelegate);
}

void GuiMissionResult::HideMissionResult() {
    m_Shown = false;
    if (QVGuiManager* gui = QVGuiManager::Instance(); gui != nullptr && !m_LayoutMissionResult.IsNull())
        gui->ShowLayout(m_LayoutMissionResult.Get(), false);
    if (Hud* hud = Hud::Instance())
        if (engine::Text* line = hud->MissionResult.Get()) line->Owner().SetActive(false);
    Application::SetCursorLocked(false);
    // Dropping the delegate also releases whatever the callback had captured.
    m_OnMissionResultDelegate = nullptr;
}

}  // namespace game

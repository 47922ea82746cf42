/*
 * Shows the arena score and counts its label up to each new value. The count runs as a routine on
 * the label, so SetScore must stop the old one before it starts another. The panel shows only when
 * two conditions meet: the controller is visible and m_ShowArena is set.
 */
#include "game/hud/HudArena.h"

#include <charconv>

#include "game/city/CityGUIResources.h"
#include "game/core/Game.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/hud/HudWidgets.h"

namespace game {
namespace {

// Looks at direct children only; one with the right name but no label is passed over.
GUIBase_Label* ChildLabel(GUIBase_Widget* parent, const std::string& name) {
    if (parent == nullptr) return nullptr;
    for (const Transform* child : parent->GetTransform().Children()) {
        if (child->Owner().Name() == name)
            if (auto* label = child->Owner().GetComponent<GUIBase_Label>()) return label;
    }
    return nullptr;
}

}  // namespace

void HudArena::Init() {
    GUIBase_Layout* layout = FindMainLayout();
    m_Arena = layout != nullptr ? FindWidget(layout, s_ArenaParent) : nullptr;
    GUIBase_Label* label = ChildLabel(m_Arena.Get(), s_ScoreName);
    if (m_Arena && label == nullptr)
        PlatformLog::Warning(std::string("HudArena::Init(): no label '") + s_ScoreName + "' below '" +
                             s_ArenaParent + "'; the score is not shown");
    m_Score = AnimatedNumber(label);
    m_ScoreVal = 0;
}

int HudArena::ShownValue() const {
    const GUIBase_Label* label = m_Score.Label();
    if (label == nullptr) return m_ScoreVal;
    const std::string& text = label->GetText();
    int value = 0;
    // Cut off at 30 on the way to 50, the next count starts from 30. Text that does not begin with
    // a number falls back to the last score set.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end != text.data() ? value : m_ScoreVal;
}

void HudArena::SetScore(int val) {
    GUIBase_Label* label = m_Score.Label();
    if (label != nullptr) {
        const int from = ShownValue();
        label->StopRoutine(m_Count);
        // The stopped count can no longer reset the scale itself.
        m_Score.RestoreOrigScale();
        if (val <= from) {
            label->SetNewText(std::to_string(val));
        } else {
            m_Count = label->StartRoutine(CityGUIResources::AnimateNumber(from, val, m_Score, ""));
        }
    }
    m_ScoreVal = val;
}

void HudArena::ShowArena(bool show) {
    if (IsVisible()) HudWidgets::Show(m_Arena.Get(), show, true);
    // Kept even while the controller is hidden; ShowWidgets applies it later.
    m_ShowArena = show;
}

void HudArena::ShowWidgets(bool on) {
    HudWidgets::Show(m_Arena.Get(), on && m_ShowArena, true);
}

bool HudArena::VisibleOnStart() {
    const Game* game = Game::Instance();
    return game != nullptr && game->GameplayType == GameplayType::Arena;
}

}  // namespace game

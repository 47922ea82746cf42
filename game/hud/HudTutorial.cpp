/*
 * Pairs each tutorial slot with an overlay object of the Hud and remembers in m_Activated whether
 * it is wanted. Init builds the pairs, ShowTutorial and HideTutorials change both the flag and the
 * overlay, and ShowWidgets combines the flag with the HUD's visibility.
 */
#include "game/hud/HudTutorial.h"

#include <string>

#include "game/core/Game.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/hud/Hud.h"

namespace game {
namespace {

void SetActive(SceneObject* overlay, bool on) {
    if (overlay != nullptr && overlay->ActiveSelf() != on) overlay->SetActive(on);
}

}  // namespace

void HudTutorial::Init() {
    GUIBase_Layout* layout = FindMainLayout();
    const Hud* hud = Hud::Instance();
    for (int i = 0; i < TUTORIALS; ++i) {
        Tutorial& entry = Tutorials[static_cast<size_t>(i)];
        entry.m_Widget =
            layout != nullptr ? FindWidget(layout, s_TutorialName + std::to_string(i + 1)) : nullptr;
        entry.m_Activated = false;
        // A Hud list shorter than TUTORIALS leaves the remaining entries without an overlay.
        entry.gameObject = hud != nullptr && static_cast<size_t>(i) < hud->Tutorials.size()
                               ? hud->Tutorials[static_cast<size_t>(i)]
                               : Ref<SceneObject>();
    }
}

void HudTutorial::ShowTutorial(int index, bool show) {
    if (index < 0 || index >= TUTORIALS) return;
    // With the keypad slid out the call is dropped whole, hiding included, so the entry keeps its
    // state.
    if (const Game* game = Game::Instance(); game != nullptr && game->IsXperiaPlay() && game->KeypadSlided())
        return;
    Tutorial& entry = Tutorials[static_cast<size_t>(index)];
    entry.m_Activated = show;
    SetActive(entry.gameObject.Get(), show);
}

void HudTutorial::HideTutorials() {
    for (Tutorial& entry : Tutorials) {
        entry.m_Activated = false;
        SetActive(entry.gameObject.Get(), false);
    }
}

void HudTutorial::ShowWidgets(bool on) {
    // m_Activated is left alone, so tutorials hidden with the HUD come back with it.
    for (Tutorial& entry : Tutorials) SetActive(entry.gameObject.Get(), on && entry.m_Activated);
}

}  // namespace game

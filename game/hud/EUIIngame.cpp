/*
 * Gives the in-mission menus one shared root through which they find their panels; the first root
 * keeps that place until it is destroyed or marked for destruction, and only then can a later one
 * take it in Awake.
 */
#include "game/hud/EUIIngame.h"

#include "game/hud/EUIIngameMenu.h"
#include "game/hud/HelpPanel.h"
#include "game/hud/MainOption.h"

namespace game {
namespace {

const auto s_type = ComponentType<EUIIngame>("EUIIngame")
                        .Field("Menu", &EUIIngame::Menu)
                        .Field("MainOptions", &EUIIngame::MainOptions)
                        .Field("Help", &EUIIngame::Help);

}  // namespace

EUIIngame* EUIIngame::Instance() {
    EUIIngame* root = s_Instance.Get();
    // A root awaiting destruction already counts as gone, before its OnDestroy clears the
    // reference.
    return root != nullptr && !root->Owner().IsDestroyRequested() ? root : nullptr;
}

void EUIIngame::Awake() {
    if (Instance() == nullptr) s_Instance = this;
    if (MainOption* options = MainOptions.Get()) options->optionType = MainOption::OptionType::IngameOption;
}

void EUIIngame::OnDestroy() {
    // A later root that never took the place must not clear it for the one that holds it.
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

void EUIIngame::ClosePanels() {
    // An inactive panel is left alone, so the options are not stored without having been open.
    if (MainOption* options = MainOptions.Get(); options != nullptr && options->Owner().ActiveSelf())
        options->Close();
    if (HelpPanel* help = Help.Get()) help->SetActive(false);
}

}  // namespace game

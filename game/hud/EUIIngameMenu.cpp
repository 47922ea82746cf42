/*
 * Connects the four pause menu buttons to their actions and opens the panels that lie over the
 * menu. The caller supplies exit and resume, while help and options lead back to this component's
 * own methods. Those find their panel through EUIIngame at the moment of the press, so the root
 * need not exist when the buttons are prepared. The bindings made by PrepareButtons are kept with
 * their tokens until the next call or destruction removes them.
 */
#include "game/hud/EUIIngameMenu.h"

#include <utility>

#include "engine/ui/Button.h"
#include "game/hud/EUIIngame.h"
#include "game/hud/HelpPanel.h"
#include "game/hud/MainOption.h"
#include "game/online/PavlixSdk.h"

namespace game {
namespace {

const auto s_type = ComponentType<EUIIngameMenu>("EUIIngameMenu")
                        .Field("ExitButton", &EUIIngameMenu::ExitButton)
                        .Field("HelpButton", &EUIIngameMenu::HelpButton)
                        .Field("OptionsButton", &EUIIngameMenu::OptionsButton)
                        .Field("ResumeButton", &EUIIngameMenu::ResumeButton)
                        .Method("OnHelp", &EUIIngameMenu::OnHelp)
                        .Method("OnOptionsButton", &EUIIngameMenu::OnOptionsButton)
                        .Method("Show", &EUIIngameMenu::Show)
                        .Method("Hide", &EUIIngameMenu::Hide);

}  // namespace

void EUIIngameMenu::OnDestroy() {
    Unbind();
}

// Empties each slot after removing its listener, so a second call finds nothing to remove and
// unused slots are passed over.
void EUIIngameMenu::Unbind() {
    for (auto& [button, token] : m_bindings) {
        if (engine::Button* live = button.Get()) live->onClick.RemoveListener(token);
        button = nullptr;
        token = {};
    }
}

void EUIIngameMenu::PrepareButtons(Action exit, Action resume) {
    // Must come before the new listeners are added: the slots are overwritten below, and the old
    // tokens would be lost with their listeners still on the buttons.
    Unbind();
    // The button may outlive the menu, so the two actions hold a reference and check it at the
    // press.
    const Ref<EUIIngameMenu> self = this;
    Action help = [self] {
        if (EUIIngameMenu* menu = self.Get()) menu->OnHelp();
    };
    Action options = [self] {
        if (EUIIngameMenu* menu = self.Get()) menu->OnOptionsButton();
    };
    std::pair<Ref<engine::Button>*, Action> actions[] = {{&ExitButton, std::move(exit)},
                                                         {&ResumeButton, std::move(resume)},
                                                         {&HelpButton, std::move(help)},
                                                         {&OptionsButton, std::move(options)}};
    size_t slot = 0;
    for (auto& [button, action] : actions) {
        engine::Button* live = button->Get();
        // An unset button or an empty action gets no listener and uses no slot. Without a resume
        // button, exit, help and options take slots 0, 1 and 2, and slot 3 stays empty. Four
        // actions can never overrun the four slots.
        if (live == nullptr || !action) continue;
        m_bindings[slot++] = {*button, live->onClick.AddListener(std::move(action))};
    }
}

void EUIIngameMenu::Show() {
    Owner().SetActive(true);
}

void EUIIngameMenu::Hide() {
    Owner().SetActive(false);
}

bool EUIIngameMenu::IsShown() const {
    // Reads the object's own active flag, the one Show and Hide set.
    return Owner().ActiveSelf();
}

void EUIIngameMenu::OnHelp() {
    EUIIngame* root = EUIIngame::Instance();
    HelpPanel* help = root != nullptr ? root->Help.Get() : nullptr;
    if (help == nullptr) {
        PlatformLog::Warning(
            "EUIIngameMenu::OnHelp() ... the in-mission root has no help panel; nothing opens");
        return;
    }
    help->SetActive(true);
}

void EUIIngameMenu::OnOptionsButton() {
    PlatformLog::Info("++++++++++++++++++++++++++++++ AD Settings !!!!");
    // The request comes before the panel is looked up, so it is made even when there is no options
    // panel to open. Without the SDK instance the options still open.
    if (PavlixSdk* ads = PavlixSdk::Instance()) ads->ShowInterstitial();
    EUIIngame* root = EUIIngame::Instance();
    MainOption* options = root != nullptr ? root->MainOptions.Get() : nullptr;
    if (options == nullptr) {
        PlatformLog::Warning(
            "EUIIngameMenu::OnOptionsButton() ... the in-mission root has no options panel; nothing opens");
        return;
    }
    options->Owner().SetActive(true);
}

}  // namespace game

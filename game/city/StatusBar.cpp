#include "game/city/StatusBar.h"

#include "engine/ui/Button.h"
#include "game/gui/EUIManager.h"
#include "game/gui/ExitDialog.h"

namespace game {
namespace {

const auto s_type = ComponentType<StatusBar>("StatusBar")
                        .Field("OptionButton", &StatusBar::OptionButton)
                        .Field("BackButton", &StatusBar::BackButton)
                        .Method("Enable", &StatusBar::Enable);

void ShowExitDialog() {
    if (EUIManager* root = EUIManager::Instance())
        if (ExitDialog* dialog = root->ExitDialog.Get()) dialog->Show();
}

}  // namespace

StatusBar* StatusBar::Instance() { return s_Instance.Get(); }

void StatusBar::Awake() {
    s_Instance = this;
    if (engine::Button* back = BackButton.Get()) back->onClick.AddListener(&ShowExitDialog);
}

void StatusBar::OnDestroy() {
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

void StatusBar::Show() {
    Owner().SetActive(true);
}

void StatusBar::Enable() {
    if (engine::Button* options = OptionButton.Get()) options->SetInteractable(true);
}

void StatusBar::ShowBackButton(bool show, std::function<void()> action) {
    engine::Button* back = BackButton.Get();
    if (back == nullptr) return;
    back->Owner().SetActive(show);
    back->onClick.RemoveAllListeners();
    if (action) back->onClick.AddListener(std::move(action));
}

}  // namespace game

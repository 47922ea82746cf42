/*
 * Hooks the back button's click to closing the panel: OnEnable adds the listener unless a token is
 * already held, and OnDestroy gives the token back.
 */
#include "game/hud/HelpPanel.h"

#include "engine/ui/Button.h"

namespace game {
namespace {

const auto s_type = ComponentType<HelpPanel>("HelpPanel").Field("BackButton", &HelpPanel::BackButton);

}  // namespace

void HelpPanel::OnEnable() {
    engine::Button* back = BackButton.Get();
    if (m_backToken || back == nullptr) return;
    // The Ref is checked again at each click.
    const Ref<HelpPanel> self = this;
    m_backToken = back->onClick.AddListener([self] {
        if (HelpPanel* panel = self.Get()) panel->SetActive(false);
    });
}

void HelpPanel::OnDestroy() {
    if (engine::Button* back = BackButton.Get()) back->onClick.RemoveListener(m_backToken);
}

void HelpPanel::SetActive(bool active) {
    Owner().SetActive(active);
}

}  // namespace game

/*
 * Shows and hides the quit panel and carries out its button actions. Awake registers one instance,
 * which PavlixSdk::OnQuitGame uses to open the panel; Start then connects four buttons to methods
 * of this class. The rate and more-games actions go on to PavlixSdk, and quitting goes to
 * Application.
 */
#include "game/online/QuitGameNormal.h"

#include "engine/ui/Button.h"
#include "game/online/PavlixSdk.h"

namespace game {
namespace {

const auto s_type = ComponentType<QuitGameNormal>("QuitGameNormal")
                        .Field("quitgameObj", &QuitGameNormal::quitgameObj)
                        .Field("chapingObj", &QuitGameNormal::chapingObj)
                        .Field("videoObj", &QuitGameNormal::videoObj)
                        .Field("rateButton", &QuitGameNormal::rateButton)
                        .Field("moreGamesButton", &QuitGameNormal::moreGamesButton)
                        .Field("quitButton", &QuitGameNormal::quitButton)
                        .Field("closeButton", &QuitGameNormal::closeButton)
                        .Method("ShowUI", &QuitGameNormal::ShowUI)
                        .Method("UnShowUI", &QuitGameNormal::UnShowUI)
                        .Method("RateApp", &QuitGameNormal::RateApp)
                        .Method("MoreGame", &QuitGameNormal::MoreGame)
                        .Method("QuitGame", &QuitGameNormal::QuitGame)
                        .Method("ShowInterAd", &QuitGameNormal::ShowInterAd)
                        .Method("CloseInterAd", &QuitGameNormal::CloseInterAd)
                        .Method("ShowVideAd", &QuitGameNormal::ShowVideAd)
                        .Method("CloseVideAd", &QuitGameNormal::CloseVideAd);

}  // namespace

void QuitGameNormal::Awake() {
    // A second copy destroys its own object; Start tests the registration again, so a rejected
    // copy does not connect its buttons.
    if (!s_instance.IsNull() && s_instance.Get() != this) {
        Destroy(Owner());
        return;
    }
    s_instance = this;
}

void QuitGameNormal::Start() {
    if (s_instance.Get() != this) return;
    // The listeners hold this reference instead of a raw pointer, so a click after the component
    // is destroyed finds null and does nothing. A button that is not set is skipped.
    const Ref<QuitGameNormal> self = this;
    auto wire = [&](const Ref<engine::Button>& button, void (QuitGameNormal::*action)()) {
        if (engine::Button* b = button.Get())
            b->onClick.AddListener([self, action] {
                if (QuitGameNormal* panel = self.Get()) (panel->*action)();
            });
    };
    wire(rateButton, &QuitGameNormal::RateApp);
    wire(moreGamesButton, &QuitGameNormal::MoreGame);
    wire(quitButton, &QuitGameNormal::QuitGame);
    wire(closeButton, &QuitGameNormal::UnShowUI);
}

void QuitGameNormal::OnDestroy() {
    // A rejected copy must not clear the registration of the one still in use.
    if (s_instance.Get() == this) s_instance = nullptr;
}

void QuitGameNormal::ShowUI() { SetActive(quitgameObj, true); }
void QuitGameNormal::UnShowUI() { SetActive(quitgameObj, false); }

void QuitGameNormal::RateApp() {
    // Without a PavlixSdk in the loaded scenes the click does nothing.
    if (PavlixSdk* sdk = PavlixSdk::Instance()) sdk->RateApp();
}

void QuitGameNormal::MoreGame() {
    if (PavlixSdk* sdk = PavlixSdk::Instance()) sdk->OpenMoreGame();
}

void QuitGameNormal::QuitGame() { Application::Quit(); }

}  // namespace game

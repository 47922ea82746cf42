#pragma once
// The publisher's quit panel with its rate, more-games and quit buttons, and two in-house panels
// (an interstitial and a video). One instance for the run; a later copy destroys its own object.

#include "game/foundation/Engine.h"

namespace engine {
class Button;
}

namespace game {

class QuitGameNormal : public Component {
public:
    static QuitGameNormal* Instance() { return s_instance.Get(); }

    void Awake() override;
    void Start() override;  // wires the panel's buttons
    void OnDestroy() override;

    void ShowUI();
    void UnShowUI();
    void RateApp();
    void MoreGame();
    void QuitGame();
    void ShowInterAd() { SetActive(chapingObj, true); }
    void CloseInterAd() { SetActive(chapingObj, false); }
    void ShowVideAd() { SetActive(videoObj, true); }
    void CloseVideAd() { SetActive(videoObj, false); }

    Ref<SceneObject> quitgameObj;  // the quit panel
    Ref<SceneObject> chapingObj;   // in-house interstitial panel
    Ref<SceneObject> videoObj;     // in-house video panel
    Ref<engine::Button> rateButton, moreGamesButton, quitButton, closeButton;

private:
    static void SetActive(const Ref<SceneObject>& object, bool active) {
        if (SceneObject* o = object.Get()) o->SetActive(active);
    }
    static inline Ref<QuitGameNormal> s_instance;
};

}  // namespace game

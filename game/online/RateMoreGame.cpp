/*
 * Sends the panel's rate, more-games and quit requests on to PavlixSdk and QuitGameNormal, and
 * does nothing when the one needed has no instance.
 */
#include "game/online/RateMoreGame.h"

#include "engine/input/BackKey.h"
#include "engine/input/Input.h"
#include "game/online/PavlixSdk.h"
#include "game/online/QuitGameNormal.h"

namespace game {
namespace {

const auto s_type = ComponentType<RateMoreGame>("RateMoreGame")
                        .Method("RateUs", &RateMoreGame::RateUs)
                        .Method("OpenMoreGame", &RateMoreGame::OpenMoreGame)
                        .Method("OnQuit", &RateMoreGame::OnQuit);

}  // namespace

void RateMoreGame::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) StartRoutine(QuitUnlessTaken());
}

Routine RateMoreGame::QuitUnlessTaken() {
    // The wait lets a screen that handles Escape later in this frame take the press first,
    // whatever the update order; only then is it tested.
    co_await engine::EndOfFrame();
    if (!engine::BackKey::TakenThisFrame()) OnQuit();
}

void RateMoreGame::RateUs() {
    if (PavlixSdk* sdk = PavlixSdk::Instance()) sdk->RateApp();
}

void RateMoreGame::OpenMoreGame() {
    if (PavlixSdk* sdk = PavlixSdk::Instance()) sdk->OpenMoreGame();
}

void RateMoreGame::OnQuit() {
    if (QuitGameNormal* panels = QuitGameNormal::Instance()) panels->ShowUI();
}

}  // namespace game

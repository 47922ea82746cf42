#pragma once
// Watches the back key for the publisher's panels: a press that no game screen took this frame
// (engine::BackKey) opens the quit panel, at the end of the frame, once every screen has had its
// turn.

#include "game/foundation/Engine.h"

namespace game {

class RateMoreGame : public Component {
public:
    void Update() override;

    void RateUs();
    void OpenMoreGame();
    void OnQuit();

private:
    Routine QuitUnlessTaken();
};

}  // namespace game

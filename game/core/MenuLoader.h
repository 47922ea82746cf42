#pragma once
// Sends its scene straight to the city: on its first frame it loads Game::MainMenuLevelName()
// ("City") without the loading scene.

#include "game/foundation/Engine.h"

namespace game {

class MenuLoader : public Component {
public:
    void Start() override;
};

}  // namespace game

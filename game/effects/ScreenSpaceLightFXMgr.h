#pragma once
// The level's switch of the screen-space light pass: every frame after all updates, when the pass
// exists, it runs the pass's glow selection and keeps the pass enabled exactly while a glow is
// selected or a flash-bang lives.

#include "game/foundation/Engine.h"

namespace game {

class ScreenSpaceLightFXMgr : public Component {
public:
    void LateUpdate() override;
};

}  // namespace game

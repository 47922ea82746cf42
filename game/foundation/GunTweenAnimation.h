#pragma once
// A test of the value-tweening animation on a weapon model: pressing A puts the object at the
// local position (5, 0, 0) and replays the object's tween from its start; StartLocalPosition (an
// animation event) puts it there too.

#include "game/foundation/Engine.h"

namespace game {

class GunTweenAnimation : public Component {
public:
    static constexpr Vector3 kStart{5.f, 0.f, 0.f};  // local position

    void Update() override;
    void StartLocalPosition();
};

}  // namespace game

#pragma once
// A marker placed in levels for the level editor (which draws an arrow ahead of it, a line to its
// parent and an icon in Col). Nothing at run time looks for entry points.

#include "game/foundation/Engine.h"

namespace game {

class EntryPoint : public Component {
public:
    static constexpr Color Col = Color(1.f, 0.5f, 0.f, 1.f);

    // Takes the object's transform.
    void Awake() override;

    Ref<engine::Transform> Transform;
};

}  // namespace game

/*
 * On the frame in which A goes down, Update moves the object to kStart, then rewinds and plays the
 * TweenAnimation found on it.
 */
#include "game/foundation/GunTweenAnimation.h"

#include "engine/ui/TweenAnimation.h"

namespace game {
namespace {

const auto s_type = ComponentType<GunTweenAnimation>("GunTweenAnimation")
                        .Method("StartLocalPosition", &GunTweenAnimation::StartLocalPosition);

}  // namespace

void GunTweenAnimation::Update() {
    if (!Input::GetKeyDown(KeyCode::A)) return;
    StartLocalPosition();
    // Without a tween the object is still moved and simply stays there.
    if (engine::TweenAnimation* tween = GetComponent<engine::TweenAnimation>()) {
        tween->Rewind();
        tween->Play();
    }
}

void GunTweenAnimation::StartLocalPosition() {
    GetTransform().SetLocalPosition(kStart);
}

}  // namespace game

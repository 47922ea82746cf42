/*
 * Keeps the picture's tween and restarts it from the beginning on request; taking a null picture
 * drops it.
 */
#include "game/gui/Content.h"

#include "engine/ui/Image.h"
#include "engine/ui/TweenAnimation.h"

namespace game {

// Pure virtual, but derived destructors still call it, so it needs a body.
Content::~Content() = default;

void Content::AutoPlayGunAnim() {
    engine::TweenAnimation* tween = imageTweenAnimation.Get();
    if (tween == nullptr) return;
    tween->Rewind();
    tween->Play();
}

void Content::TakePictureAnimation(const engine::Image* picture) {
    imageTweenAnimation = picture != nullptr ? picture->GetComponent<engine::TweenAnimation>() : nullptr;
}

}  // namespace game

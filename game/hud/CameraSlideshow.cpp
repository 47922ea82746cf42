/*
 * Runs an object's animation clips in a loop behind a fading overlay. Awake collects the clip
 * names, and Start launches the Slideshow routine if there are any. The routine decides when a
 * fade begins through FadeIn and FadeOut, which only set the direction and end time; LateUpdate
 * then moves the overlay's alpha each frame until that time is reached.
 */
#include "game/hud/CameraSlideshow.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "game/gui/GUIBase_Widget.h"

namespace game {
namespace {

const auto s_type = ComponentType<CameraSlideshow>("CameraSlideshow")
                        .Field("fadeWIdget", &CameraSlideshow::fadeWIdget)
                        .Field("fadeTime", &CameraSlideshow::fadeTime);

constexpr float kFirstDelay = 0.1f;  // seconds before the first clip

}  // namespace

void CameraSlideshow::Awake() {
    animName.clear();
    if (const engine::Animation* animation = GetComponent<engine::Animation>())
        for (const engine::AnimationState* state : animation->States()) animName.push_back(state->Name());
}

void CameraSlideshow::Start() {
    if (!animName.empty()) StartRoutine(Slideshow(), "Slideshow");
}

void CameraSlideshow::OnDisable() {
    // The name has to match the one given to StartRoutine in Start.
    StopRoutine("Slideshow");
}

void CameraSlideshow::OnDestroy() {
    StopRoutine("Slideshow");
}

void CameraSlideshow::FadeIn() {
    if (GUIBase_Widget* overlay = fadeWIdget.Get()) {
        overlay->m_FadeAlpha = 1.f;
        overlay->Show(true, true);
    }
    fade = -1;
    targetFadeTime = Time::CurrentTime() + fadeTime;
}

void CameraSlideshow::FadeOut() {
    if (GUIBase_Widget* overlay = fadeWIdget.Get()) {
        overlay->m_FadeAlpha = 0.f;
        overlay->Show(true, true);
    }
    fade = 1;
    targetFadeTime = Time::CurrentTime() + fadeTime;
}

void CameraSlideshow::LateUpdate() {
    if (fade == 0) return;
    GUIBase_Widget* overlay = fadeWIdget.Get();
    const float left = targetFadeTime - Time::CurrentTime();
    // A fade of no length is over at once (its ratio would divide by zero).
    if (left > 0.f && fadeTime > 0.f) {
        // With fadeTime 2 and 0.5 seconds left, r is 0.25: a fade-in shows alpha 0.25 and a
        // fade-out 0.75.
        const float r = std::clamp(left / fadeTime, 0.f, 1.f);
        if (overlay != nullptr) overlay->m_FadeAlpha = fade < 0 ? r : 1.f - r;
        return;
    }
    if (overlay != nullptr) {
        if (fade < 0) {
            overlay->m_FadeAlpha = 0.f;
            overlay->Show(false, true);
        } else {
            // The overlay stays shown and opaque, so it hides the jump to the next clip until
            // FadeIn starts; only a finished fade-in hides it.
            overlay->m_FadeAlpha = 1.f;
        }
    }
    fade = 0;
}

Routine CameraSlideshow::Slideshow() {
    co_await WaitSeconds(kFirstDelay);
    if (GUIBase_Widget* overlay = fadeWIdget.Get()) {
        overlay->m_FadeAlpha = 1.f;
        overlay->Show(true, true);
    }
    for (;;) {
        // Looked up again on each round, since the component may have gone during the waits.
        engine::Animation* animation = GetComponent<engine::Animation>();
        if (animation == nullptr || animName.empty()) co_return;
        currentAnim = std::clamp(currentAnim, 0, static_cast<int>(animName.size()) - 1);
        const std::string& name = animName[static_cast<size_t>(currentAnim)];
        FadeIn();
        animation->Play(name);
        const engine::AnimationState* state = animation->State(name);
        const float length = state != nullptr ? state->Length() : 0.f;
        // The two waits add up to the clip: 5 seconds with a fade of 1 gives 4 here and 1 after
        // FadeOut.
        co_await WaitSeconds(length - fadeTime);
        FadeOut();
        co_await WaitSeconds(fadeTime);
        if (engine::Animation* live = GetComponent<engine::Animation>()) live->Stop();
        // Wraps to the first clip after the last: with three clips, index 2 is followed by 0.
        currentAnim = (currentAnim + 1) % static_cast<int>(animName.size());
    }
}

}  // namespace game

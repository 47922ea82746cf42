#pragma once
// Plays the animation clips of its object (a camera's fly-throughs behind a menu) one after the
// other in an endless loop, fading a full-screen own-GUI widget to black between two clips:
// the overlay fades out to transparent while a clip begins and back to opaque over the last
// `fadeTime` seconds of it. A clip shorter than the fade starts its fade-out at once; a fade time
// of 0 (or less) ends each fade at once.
//
// Level data: {"type": "CameraSlideshow", "fields": {"fadeWIdget": {"ref": ..., "component":
// "GUIBase_Widget"}, "fadeTime": 1}} on an object with an Animation.

#include <string>
#include <vector>

#include "game/foundation/Engine.h"

namespace game {

class GUIBase_Widget;

class CameraSlideshow : public Component {
public:
    // ----- Set on the component -----
    Ref<GUIBase_Widget> fadeWIdget;  // the full-screen overlay
    float fadeTime = 1.f;            // seconds per fade

    // ----- State -----
    std::vector<std::string> animName;  // the clips of the object's Animation, in its order
    int currentAnim = 0;
    int fade = 0;                // -1 fading in (overlay to transparent), 1 fading out, 0 none
    float targetFadeTime = 0.f;  // game time (seconds since start) at which the fade ends

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    void FadeIn();
    void FadeOut();

private:
    Routine Slideshow();
};

}  // namespace game

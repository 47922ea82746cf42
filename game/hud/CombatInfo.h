#pragma once
// The combat info on the HUD's engine-UI layer: the icons of torn-off body parts and the counter of
// consecutive hits (its "Hits" picture and its number, one image per digit). Every field is set in
// the scene; HudCombatInfo drives it. Every operation does nothing for a field that is not set.

#include <vector>

#include "game/foundation/Engine.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class CombatInfo : public Component {
public:
    // ----- Data (set in the scene) -----
    Ref<engine::Image> Arm;
    Ref<engine::Image> Leg;
    Ref<engine::Image> Head;
    Ref<engine::Image> Body;
    Ref<engine::Image> Hits;
    Ref<SceneObject> HitsNumber;            // the digits' parent
    std::vector<Ref<engine::Image>> num;    // the digits, most significant first (at least three)

    static void ShowCombatInfo(engine::Image* image, bool show);
    void ShowHitsNumber(bool show);
    void ShowHits(bool show);
    // The image's alpha (clamped to 0..1), its colour kept.
    static void FadeAlpha(engine::Image* image, float alpha);
    // min(|count|, max) in decimal: digit i takes the HUD sprite "Digit<c>" of its character and is
    // activated; the remaining digit images are deactivated. Nothing is allocated.
    void SetNumber(int count, int max);
    // The digits shown (the tests).
    int ShownDigits() const;
};

}  // namespace game

#pragma once
// The player's state on the HUD's engine-UI layer: the health segments (a background `bg` and a
// filling `full` per segment; the parent of a filling is its segment's slot), the critical-health
// overlay, the mission's money (the parent of `Money` is the money group), the four mission-type
// icons, the objective counter (its parent is the counter group), the two protected objects'
// shields (each an object holding an image and a text), the repair icon and the carry-object icon.
// Every field is set in
// the scene; the HUD's indicator controller (HudIndicators) drives it. Every operation does nothing
// for a field that is not set or an index outside the segments.

#include <vector>

#include "game/city/E_MissionType.h"
#include "game/foundation/Engine.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class Indicators : public Component {
public:
    // ----- Data (set in the scene) -----
    std::vector<Ref<engine::Image>> full;  // segment fillings, by segment
    std::vector<Ref<engine::Image>> bg;    // segment backgrounds, by segment
    Ref<engine::Text> Money;
    Ref<engine::Image> HealthCritical;
    Ref<engine::Image> KillAllZombies;
    Ref<engine::Image> TimeDefense;
    Ref<engine::Image> ProtectObjects;
    Ref<engine::Image> CarryObjects;
    Ref<engine::Text> counter;
    Ref<SceneObject> Shield1;
    Ref<SceneObject> Shield2;
    Ref<engine::Image> Repair;
    Ref<engine::Image> CarryObject;  // the carry-object icon

    // The segment's slot (the parent of its filling) on or off.
    void ShowHealth(int index, bool show);
    void ShowHealthFull(int index, bool show);
    // The filling's colour becomes white x ratio on all four channels.
    void FadeHealthFull(int index, float ratio);
    // The overlay's alpha; its colour stays.
    void FadeHealthCritical(float alpha);
    void ShowHealthCritical(bool show);
    void SetMoney(int value);
    void ShowMoney(bool show);
    // Only the icon of that type on; a type without an icon (None) changes nothing.
    void ShowMissionType(E_MissionType type);
    void HideAllMissionType();
    void ShowCounterParent(bool show);
    void SetCounter(const std::string& text);
    // Turns the counter text on when it is not shown; never turns it off.
    void ShowCounter(bool show);

    engine::Image* FullImage(int index) const;
    engine::Image* BgImage(int index) const;
    int SegmentSlots() const { return static_cast<int>(full.size()); }
};

}  // namespace game

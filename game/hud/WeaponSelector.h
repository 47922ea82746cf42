#pragma once
// The weapon selector on the HUD's engine-UI layer: the held weapon's panel (picture, name and
// ammunition) and up to four slots, each a slot object holding its picture and its selected mark.
// Every field is set in the scene; HudWeaponSelector drives it. When created it puts a button on
// each slot (the parent of a selected mark) whose click selects that slot. Every operation does
// nothing for a field that is not set or an index outside the slots.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "game/foundation/Engine.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class WeaponSelector : public Component {
public:
    // ----- Data (set in the scene) -----
    Ref<SceneObject> WeaponInfo;  // the held weapon's panel
    Ref<engine::Text> WeaponName;
    Ref<engine::Text> BulletCount;
    Ref<engine::Image> WeaponImage;
    std::vector<Ref<SceneObject>> WeaponSelections;    // per slot: the selected mark (its parent is the slot)
    std::vector<Ref<engine::Image>> WeaponSlotImages;  // per slot: the weapon's picture

    // Binds a click on each slot to HudWeaponSelector::SelectWeapon(slot).
    void Awake() override;
    void OnDestroy() override;

    void SetWeaponInSlotImage(int index, const std::string& ImageName);
    // The panel's picture takes the HUD sprite `ImageName`, its name the text of id `WeaponName`.
    void SetWeaponInfo(const std::string& ImageName, int WeaponName);
    // The slot on when `show`, its mark on when `select`.
    void ShowWeapon(int index, bool show, bool select);
    void SetBulletCount(std::string_view count);
    void ShowWeaponInfo(bool show);

    // What is shown (the tests).
    SceneObject* Slot(int index) const;
    bool SlotShown(int index) const;
    bool SlotSelected(int index) const;
    engine::Image* SlotImage(int index) const;
    int SlotCount() const { return static_cast<int>(WeaponSelections.size()); }

private:
    std::vector<std::pair<Ref<engine::Button>, engine::EventToken>> m_Bindings;
};

}  // namespace game

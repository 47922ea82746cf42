#pragma once
// One slot of the loadout screen: what it holds (picture, name and, for items, the held count), or
// its empty or locked state, and a frame while it is the selected slot. Its button selects it.

#include "engine/ui/Guid.h"
#include "game/gui/EquipContent.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class EquipSlot : public Component {
public:
    // ----- Data (set in the scene) -----
    Ref<engine::Image> ItemImage;
    Ref<engine::Text> ItemText;
    Ref<SceneObject> Empty;        // shown while the slot is empty
    Ref<SceneObject> LockIcon;     // shown while the slot is locked
    Ref<SceneObject> Highlight;    // shown while the slot is the selected slot
    Ref<engine::Text> ownedCount;  // optional: the held count of an item

    // ----- State -----
    int slot = 0;  // 0..3, set by the panel
    EquipContent::SlotType SlotType = EquipContent::SlotType::WEAPON;
    ShopItemId shopItemId = ShopItemId::EmptyId();
    bool isEmpty = false;
    bool isLocked = false;
    engine::Guid Id = engine::Guid::NewGuid();  // two slots are the same slot when these are equal

    // The panel found among the parents; the slot's button bound to OnClick.
    void Awake() override;
    // The highlight follows the panel's selected slot.
    void Update() override;

    // Shows `itemid`; the empty key empties the slot. A name missing from the texts shows the
    // article's identifier instead.
    void SetSlot(const ShopItemId& itemid);
    // Nothing held: the empty mark shown, picture, name and count hidden.
    void EmptySlot();
    // The lock from the record's slot upgrades; a locked slot shows only its lock.
    void SetLocked(bool locked);
    // Only the lock icon, or only the empty mark; name and picture hidden.
    void SetSlotLocked();
    void SetSlotEmpty();
    void OnClick();

    EquipContent* Panel() const { return m_Panel.Get(); }

private:
    void ShowContents(bool show);
    Ref<EquipContent> m_Panel;
};

}  // namespace game

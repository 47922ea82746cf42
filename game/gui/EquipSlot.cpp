/*
 * Draws one loadout slot and passes touches on it to the panel. The panel first calls SetLocked,
 * then SetSlot if the slot is open; SetSlot hands an empty key on to EmptySlot. These set
 * shopItemId and the flags along with the picture, and the panel reads them when it equips or
 * clears articles. The highlight is not pushed by the panel but polled in Update.
 */
#include "game/gui/EquipSlot.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gui/ShopViews.h"
#include "game/gui/TextDatabase.h"
#include "game/playerdata/EnumText.h"
#include "game/playerdata/ShopDataBridge.h"

namespace game {
namespace {

const auto s_type = ComponentType<EquipSlot>("EquipSlot")
                        .Field("ItemImage", &EquipSlot::ItemImage)
                        .Field("ItemText", &EquipSlot::ItemText)
                        .Field("Empty", &EquipSlot::Empty)
                        .Field("LockIcon", &EquipSlot::LockIcon)
                        .Field("Highlight", &EquipSlot::Highlight)
                        .Field("ownedCount", &EquipSlot::ownedCount);

// The identifier's name of a weapon or an item ("Colt1911"), shown where its name text is missing.
std::string FallbackName(const ShopItemId& id) {
    // The kind decides which enum the number is cast to, so it has to be tested before Id() is
    // used.
    if (id.ItemType() == GuiShop::E_ItemType::Weapon) return EnumText::Name(static_cast<E_WeaponID>(id.Id()));
    if (id.ItemType() == GuiShop::E_ItemType::Item) return EnumText::Name(static_cast<E_ItemID>(id.Id()));
    return id.ToString();
}

void SetActive(const Ref<SceneObject>& object, bool active) {
    // Update calls this every frame, so an object already in the wanted state is left alone.
    if (SceneObject* o = object.Get(); o != nullptr && o->ActiveSelf() != active) o->SetActive(active);
}

}  // namespace

void EquipSlot::Awake() {
    m_Panel = GetComponentInParent<EquipContent>();
    Ref<EquipSlot> self = this;
    if (engine::Button* button = GetComponent<engine::Button>())
        button->onClick.AddListener([self] {
            if (EquipSlot* s = self.Get()) s->OnClick();
        });
}

void EquipSlot::Update() {
    const EquipContent* panel = m_Panel.Get();
    // Comparing each frame means SelectSlot need not tell the previous slot that it lost the
    // selection; with no panel the highlight stays off.
    SetActive(Highlight, panel != nullptr && panel->currentSlots.Get() == this);
}

void EquipSlot::ShowContents(bool show) {
    views::Show(ItemText, show);
    views::Show(ItemImage, show);
}

void EquipSlot::SetSlot(const ShopItemId& itemid) {
    shopItemId = itemid;
    if (itemid.IsEmpty()) {
        EmptySlot();
        return;
    }
    const ShopItemInfo info = ShopDataBridge::Instance().GetItemInfo(itemid);
    SetActive(LockIcon, false);
    SetActive(Empty, false);
    isLocked = false;
    isEmpty = false;
    ShowContents(true);
    std::string name = views::GameText(info.NameTextId);
    if (name.empty() || name == TextDatabase::UnknownText) name = FallbackName(itemid);
    views::SetText(ItemText, std::move(name));
    views::SetPicture(ItemImage, itemid.ItemType() == GuiShop::E_ItemType::Weapon, info.ImageName);
    if (ownedCount.Get() != nullptr) {
        // Weapons and negative counts show no figure: an item with 0 held shows "0", one with -1
        // shows nothing.
        const bool counted = itemid.ItemType() == GuiShop::E_ItemType::Item && info.OwnedCount >= 0;
        views::Show(ownedCount, counted);
        views::SetText(ownedCount, std::to_string(info.OwnedCount));
    }
}

void EquipSlot::EmptySlot() {
    shopItemId = ShopItemId::EmptyId();
    isEmpty = true;
    SetActive(Empty, true);
    isLocked = false;
    SetActive(LockIcon, false);
    ShowContents(false);
    views::Show(ownedCount, false);
}

void EquipSlot::SetLocked(bool locked) {
    isLocked = locked;
    SetActive(LockIcon, locked);
    // Unlocking removes only the lock icon; the contents are left to the SetSlot call that follows
    // in UpdateSlots.
    if (!locked) return;
    shopItemId = ShopItemId::EmptyId();
    SetActive(Empty, false);
    ShowContents(false);
    views::Show(ownedCount, false);
}

// Changes only what is drawn; isLocked and shopItemId keep their values, unlike with SetLocked.
void EquipSlot::SetSlotLocked() {
    SetActive(LockIcon, true);
    SetActive(Empty, false);
    ShowContents(false);
}

void EquipSlot::SetSlotEmpty() {
    SetActive(LockIcon, false);
    SetActive(Empty, true);
    ShowContents(false);
}

void EquipSlot::OnClick() {
    // Locked slots can be selected too; OnEquipButton then refuses them.
    if (EquipContent* panel = m_Panel.Get()) panel->SelectSlot(*this);
}

}  // namespace game

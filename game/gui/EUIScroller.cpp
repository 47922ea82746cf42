/*
 * Fills a strip with tiles for one shop category and keeps one of them selected. A fill stores
 * category and mode, fetches and sorts the ids, builds the tiles with their slots and then writes
 * each tile's marks, picture and id. From then on Update works from the strip's position alone:
 * taps and TurnToSlotByItemId only move the strip, and the next Update finds the tile in the
 * window and tells the panel. Clearing a tile's selected flag is therefore enough to have the
 * panel told again.
 */
#include "game/gui/EUIScroller.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/Game.h"
#include "game/foundation/Log.h"
#include "game/gui/Content.h"
#include "game/gui/EUIScrollItem.h"
#include "game/gui/EUISpriteManager.h"
#include "game/gui/GameTexts.h"
#include "game/gui/ScrollSelection.h"
#include "game/gui/ShopViews.h"
#include "game/gui/TextDatabase.h"
#include "game/playerdata/EnumText.h"
#include "game/playerdata/PlayerPersistantInfo.h"
#include "game/playerdata/ShopDataBridge.h"

namespace game {
namespace {

const auto s_type = ComponentType<EUIScroller>("EUIScroller")
                        .Field("ScrollerContent", &EUIScroller::ScrollerContent)
                        .Field("ItemOriginal", &EUIScroller::ItemOriginal);

using views::GameText;
using views::SetChildText;
using views::SetPicture;
using views::SetText;
using views::Show;
using views::ShowBadge;

// A weapon or an item in the player's loadout; other kinds never are.
bool IsEquiped(const ShopItemId& id) {
    // Without a game there is no loadout to ask, so nothing counts as equipped.
    const Game* game = Game::Instance();
    if (game == nullptr) return false;
    const PPIEquipList& equip = game->PlayerPersistentInfo().EquipList;
    // The number in an id has a meaning only together with its type, so the type picks the enum it
    // is cast to and the list that is searched.
    switch (id.ItemType()) {
        case GuiShop::E_ItemType::Weapon:
            return equip.ContainsWeapon(static_cast<E_WeaponID>(id.Id()));
        case GuiShop::E_ItemType::Item:
            return equip.ContainsItem(static_cast<E_ItemID>(id.Id()));
        default:
            return false;
    }
}

}  // namespace

void EUIScroller::Awake() {
    FindParts();
}

void EUIScroller::FindParts() {
    selection = GetComponentInChildren<ScrollSelection>(true);
    content = Owner().GetComponentInParent<game::Content>(true);
    scrollRect = GetComponent<engine::ScrollRect>();
}

void EUIScroller::PushItemsIntoCategory(E_ShopCategory cat) {
    Fill(cat, ScreenType::SHOP);
}

void EUIScroller::PushOwnedItemsIntoCateGory(E_ShopCategory cat) {
    Fill(cat, ScreenType::EQUIP);
}

void EUIScroller::Fill(E_ShopCategory cat, ScreenType type) {
    // Both are stored before any tile is touched, because SetInfoToItem takes its category and
    // mode from these fields and not from arguments.
    shopCategory = cat;
    screenType = type;
    ShopDataBridge& shop = ShopDataBridge::Instance();
    const bool owned = type == ScreenType::EQUIP;
    // In loadout mode only weapons and items have an owned list; Upgrade and Funds are accepted in
    // shop mode alone and otherwise reach the error branch.
    if (cat == E_ShopCategory::Weapons) {
        ItemIds = owned ? shop.GetOwnedWeapons() : shop.GetWeapons();
    } else if (cat == E_ShopCategory::Items) {
        ItemIds = owned ? shop.GetOwnedItems() : shop.GetItems();
    } else if (!owned && cat == E_ShopCategory::Upgrade) {
        ItemIds = shop.GetUpgrades();
    } else if (!owned && cat == E_ShopCategory::Funds) {
        ItemIds = shop.GetFunds();
    } else {
        Log::Error(E_LogGroup::Quill, "TODO: support type " + EnumText::Name(cat));
        ItemIds.clear();
        return;
    }
    // Sorting comes before the tiles are made: tile i shows ItemIds[i], so this order is also the
    // order of the slots.
    std::sort(ItemIds.begin(), ItemIds.end());
    // A strip filled while its object has never been active has not looked for its window yet;
    // without it every tile would get the same slot and the strip could not scroll.
    if (selection.IsNull() || content.IsNull()) FindParts();
    MakeTiles(static_cast<int>(ItemIds.size()));
    // The loop counts tiles, not ids: without a template MakeTiles leaves no tiles even when there
    // are ids.
    for (size_t i = 0; i < items.size(); ++i) SetInfoToItem(*items[i], ItemIds[i]);
}

void EUIScroller::UpdateItems() {
    for (const Ref<EUIScrollItem>& ref : items) {
        EUIScrollItem* tile = ref.Get();
        if (tile == nullptr) continue;
        tile->SetSelected(false);
        // Each tile keeps the id it already shows; only its marks, counts and texts are read
        // afresh. The set of tiles and their slots do not change here.
        SetInfoToItem(*tile, tile->ItemId());
    }
}

void EUIScroller::UpdateNewOwnedItems() {
    if (screenType != ScreenType::EQUIP) return;
    ShopDataBridge& shop = ShopDataBridge::Instance();
    size_t count = 0;
    if (shopCategory == E_ShopCategory::Items)
        count = shop.GetOwnedItems().size();
    else if (shopCategory == E_ShopCategory::Weapons)
        count = shop.GetOwnedWeapons().size();
    // Only a longer list causes a rebuild: with 5 tiles shown and 6 weapons owned the strip is
    // filled again, with 5 owned it is left alone. For a category other than these two the count
    // stays 0 and nothing happens.
    if (count > ItemIds.size()) PushOwnedItemsIntoCateGory(shopCategory);
}

void EUIScroller::TurnToSlotByItemId(const ShopItemId& itemid) {
    // The search does not stop at a match, so if an id were shown twice the strip would end at the
    // last such tile's slot.
    for (const Ref<EUIScrollItem>& ref : items)
        if (const EUIScrollItem* tile = ref.Get(); tile != nullptr && tile->ItemId() == itemid)
            TurnToSlot(tile->SlotPosition);
}

void EUIScroller::SetInfoToItem(EUIScrollItem& item, const ShopItemId& itemid) {
    const bool shop = screenType == ScreenType::SHOP;
    ShopItemInfo info = ShopDataBridge::Instance().GetItemInfo(itemid);
    switch (shopCategory) {
        case E_ShopCategory::Weapons: {
            SetText(item.ItemText, GameText(info.NameTextId));
            // The equipped mark belongs to shop mode; in the loadout a weapon tile shows just its
            // name, picture and upgrade level.
            const bool equiped = shop && IsEquiped(itemid);
            Show(item.GoldIcon, shop && info.GoldCurrency);
            Show(item.Equiped, equiped);
            // Equipped takes the place of owned: a weapon that is both shows only the equipped
            // mark, so the two never appear together.
            Show(item.Owned, shop && info.Owned && !equiped);
            Show(item.NewIcon, shop && info.NewInShop);
            SetText(item.RequestRank, std::to_string(info.RequiredLevel));
            ShowBadge(item.RequestRank, shop && info.Locked);
            Show(item.UpgradeLevel, info.Upgrade > 0);
            SetChildText(item.UpgradeLevel, std::to_string(info.Upgrade));
            Show(item.AddCount, false);
            SetPicture(item.ItemImage, true, info.ImageName);
            break;
        }
        case E_ShopCategory::Items: {
            SetText(item.ItemText, GameText(info.NameTextId));
            if (shop) {
                const bool equiped = IsEquiped(itemid);
                Show(item.NewIcon, info.NewInShop);
                Show(item.GoldIcon, info.GoldCurrency);
                Show(item.Equiped, equiped);
                Show(item.UpgradeLevel, false);
                SetText(item.RequestRank, std::to_string(info.RequiredLevel));
                ShowBadge(item.RequestRank, info.Locked);
                Show(item.Owned, info.Owned && !equiped);
                // The amount is shown only when a purchase gives more than one: 1 hides the label,
                // 3 shows "+3".
                Show(item.AddCount, info.ShopCount > 1);
                SetText(item.AddCount, "+" + std::to_string(info.ShopCount));
            } else {
                Show(item.NewIcon, false);
                Show(item.GoldIcon, false);
                Show(item.Equiped, false);
                Show(item.UpgradeLevel, false);
                ShowBadge(item.RequestRank, false);
                Show(item.Owned, false);
                // An owned count of 0 is still shown as "0"; only a negative count hides the
                // label.
                Show(item.AddCount, info.OwnedCount >= 0);
                SetText(item.AddCount, std::to_string(info.OwnedCount));
            }
            SetPicture(item.ItemImage, false, info.ImageName);
            break;
        }
        case E_ShopCategory::Upgrade: {
            const bool equiped = IsEquiped(itemid);
            Show(item.GoldIcon, info.GoldCurrency);
            SetText(item.ItemText, GameText(info.NameTextId));
            SetPicture(item.ItemImage, false, info.ImageName);
            // An upgrade counts as new only until it is bought: once owned, the mark goes even if
            // it was just unlocked.
            Show(item.NewIcon, info.JustUnlocked && !info.Owned);
            SetChildText(item.NewIcon, GameText(GameTexts::ShopNew));
            SetText(item.RequestRank, std::to_string(info.RequiredLevel));
            ShowBadge(item.RequestRank, info.Locked);
            Show(item.Equiped, equiped);
            Show(item.Owned, info.Owned && !equiped);
            break;
        }
        default:
            return;  // the tile stays unfilled
    }
    // Linking the tile to this scroller makes it take part in selection: Update passes over a tile
    // that has no scroller, and IsInPointer answers false for it.
    item.SetScroller(this);
    item.SetItemId(itemid);
}

float EUIScroller::StripX() const {
    const Transform* strip = ScrollerContent.Get();
    return strip != nullptr ? strip->LocalPosition().x : 0.f;
}

void EUIScroller::SetStripX(float x) {
    Transform* strip = ScrollerContent.Get();
    if (strip == nullptr) return;
    const Vector3 at = strip->LocalPosition();
    // Only x is chosen here: y is kept and z is put back to 0 on each move.
    strip->SetLocalPosition({x, at.y, 0.f});
}

void EUIScroller::TurnToSlot(float slot) {
    SetStripX(slot);
}

void EUIScroller::Active(bool flag) {
    Owner().SetActive(flag);
}

void EUIScroller::DeselectAll() {
    for (const Ref<EUIScrollItem>& ref : items)
        if (EUIScrollItem* tile = ref.Get()) tile->SetSelected(false);
}

void EUIScroller::OnDrag(engine::PointerEventData&) {
    // While this is set Update neither clamps nor snaps, so the strip can follow the finger; tiles
    // passing the window are still selected and shown in the panel.
    dontMove = true;
}

void EUIScroller::OnEndDrag(engine::PointerEventData&) {
    dontMove = false;
}

void EUIScroller::Update() {
    if (items.empty()) return;
    if (!dontMove) {
        const float x = StripX();
        // Slots fall from left to right, so x holds the upper limit and y the lower. With slots 0,
        // -200 and -400, a strip at 30 goes back to 0 and one at -450 to -400.
        if (x > ScrollderContentXRange.x)
            SetStripX(ScrollderContentXRange.x);
        else if (x < ScrollderContentXRange.y)
            SetStripX(ScrollderContentXRange.y);
    }
    // The window stands still in the viewport while the strip moves: its range is read once.
    const ScrollSelection* window = selection.Get();
    const Vector2 range = window != nullptr ? window->XRange() : Vector2();
    for (const Ref<EUIScrollItem>& ref : items) {
        EUIScrollItem* tile = ref.Get();
        if (tile == nullptr || tile->Scroller() == nullptr) continue;
        const bool inWindow =
            tile->Scroller() == this ? window != nullptr && tile->IsInPointer(range) : tile->IsInPointer();
        if (!inWindow) {
            // Leaving the window clears the flag, so a tile that comes back counts as newly
            // selected and the panel is told again.
            tile->SetSelected(false);
            continue;
        }
        // This runs on every frame without a drag, not just when the selection changes, so the
        // strip is held on the slot.
        if (!dontMove) SetStripX(tile->SlotPosition);
        // The flag limits the panel's update and the gun animation to the frame in which the tile
        // becomes selected; otherwise both would start again each frame.
        if (!tile->isSelected()) {
            currentItem = tile;
            tile->SetSelected(true);
            if (game::Content* panel = content.Get()) {
                panel->ShowCurrentInfo(tile->ItemId());
                panel->AutoPlayGunAnim();
            }
        }
    }
}

void EUIScroller::MakeTiles(int count) {
    // Destruction starts at 1 because items[0] is the template itself, which the next fill needs
    // as its first tile and as the source of the clones.
    for (size_t i = 1; i < items.size(); ++i)
        if (EUIScrollItem* tile = items[i].Get()) Destroy(tile->Owner());
    items.clear();
    currentItem = nullptr;
    EUIScrollItem* original = ItemOriginal.Get();
    // Returning here leaves the list empty, which makes Update do nothing, and guarantees at least
    // one tile for front() and back() below.
    if (original == nullptr || count <= 0) return;

    Transform* parent = original->GetTransform().Parent();
    for (int i = 0; i < count; ++i) {
        EUIScrollItem* tile = original;
        if (i > 0) {
            SceneObject& copy = Instantiate(original->Owner(), parent);
            copy.SetName(original->Owner().Name() + " " + std::to_string(i));
            tile = copy.GetComponent<EUIScrollItem>();
        }
        tile->SetSelected(false);
        items.emplace_back(tile);
    }

    // Recorded only once, since a later fill may find the strip scrolled. If it first stood at 0
    // and now stands at -400, recording again would move tile 0's slot to -400 and shift all the
    // others with it.
    if (DefaultScrollerContentX == kUnrecordedContentX) DefaultScrollerContentX = StripX();
    const float width = selection.Get() != nullptr ? selection->Width() : 0.f;
    Ref<EUIScroller> self = this;
    for (size_t i = 0; i < items.size(); ++i) {
        EUIScrollItem* tile = items[i].Get();
        // A later tile needs the strip further left: from a start of 0 and a window 200 wide,
        // tiles 0, 1 and 2 get 0, -200 and -400.
        const float slot = DefaultScrollerContentX - static_cast<float>(i) * width;
        tile->SlotPosition = slot;
        engine::Button* button = tile->GetComponent<engine::Button>();
        if (button == nullptr) button = &tile->Owner().AddComponent<engine::Button>();
        // The template's button lives on from fill to fill and would otherwise gather one listener
        // per fill, with slots of earlier lists among them.
        button->onClick.RemoveAllListeners();
        // The slot is captured by value and the scroller through a Ref that is checked at the tap,
        // so the listener does not rely on a bare pointer to the scroller.
        button->onClick.AddListener([self, slot] {
            if (EUIScroller* scroller = self.Get()) scroller->TurnToSlot(slot);
        });
    }
    ScrollderContentXRange = {items.front()->SlotPosition, items.back()->SlotPosition};
    // The strip's layout places the new tiles now: until the frame's layout pass they would all
    // stand where the template stands, each in the window in turn, and the first frame would
    // select and snap to the wrong one.
    engine::Canvas::ForceUpdateCanvases();
}

}  // namespace game

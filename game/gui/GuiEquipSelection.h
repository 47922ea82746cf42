#pragma once
// The loadout screen's list of owned weapons or items on the own GUI (one per city GUI scene,
// reached through Instance()): the tile strip filled for the slot the player touched, and the
// "Equip_Button" with its "Equip_Label" in "Main_Layout" of pivot "EquipMenu". The button equips
// the centred article into that slot, unequips it when the slot holds it already, and leads to
// the shop when the article is an item the player holds none of. The slot table that opened the
// list receives the choice through m_OnEquipDelegate.
//
// Level data: {"type": "GuiEquipSelection", "fields": {"ScrollBarPrefab": {"ref": <tile template>}}}.

#include <functional>
#include <memory>

#include "game/foundation/Engine.h"
#include "game/gui/GuiShopItemScroller.h"
#include "game/playerdata/E_Team.h"
#include "game/playerdata/ShopItemId.h"

namespace game {

class GUIBase_Button;
class GUIBase_Label;
class GUIBase_Layout;

class GuiEquipSelection : public Component {
public:
    // The chosen article (EmptyId: unequip) and whether the choice was cancelled.
    using HideDelegate = std::function<void(const ShopItemId& id, bool cancel)>;

    static GuiEquipSelection* Instance();

    Ref<SceneObject> ScrollBarPrefab;  // the strip's tile template
    HideDelegate m_OnEquipDelegate;
    ShopItemId m_EquipedItem = ShopItemId::EmptyId();  // what the opened slot holds
    bool IsShown = false;
    ShopItemId LastSelectedItem = ShopItemId::EmptyId();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // A shown and initialised list moves its strip.
    void Update() override;

    // Binds the button, its label and the strip; false (logged) when the layout is missing.
    bool InitGui();
    bool IsInitialized() const { return m_IsInitialized; }
    // Fills the strip with the owned articles of `type` (weapons or items; another kind is logged
    // and gives an empty strip), shows it with the button and centres `slotItem`. The team is not
    // used.
    void Show(GuiShop::E_ItemType type, const ShopItemId& slotItem, E_Team team);
    void Hide();
    void SetEquipedItem(const ShopItemId& id);
    // The button's state and text for the centred article (only while shown).
    void UpdateItemButtons();
    // The equip button's action (a release inside it).
    void OnEquipButton();

    GuiShopItemScroller* ItemScroller() const { return m_ItemScroller.get(); }
    GUIBase_Button* EquipButton() const;
    GUIBase_Label* EquipLabel() const;

private:
    void MakeScroller();
    void OnSelectionChange();

    static inline Ref<GuiEquipSelection> s_Instance;
    Ref<GUIBase_Button> m_Equip_Button;
    Ref<GUIBase_Label> m_Equip_Label;
    bool m_IsInitialized = false;
    std::unique_ptr<GuiShopItemScroller> m_ItemScroller;
    Ref<GUIBase_Layout> m_Layout;
};

}  // namespace game

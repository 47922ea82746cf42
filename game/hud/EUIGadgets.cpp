/*
 * Draws the gadget buttons and passes their clicks on. An item sets its picture, count, brightness
 * and pressable state when told to, and keeps no gadget data itself. EUIGadgets adds one click
 * listener per usable item in Awake, sending the item's index to HudGadgets, and removes them in
 * OnDestroy. Its own gadget list serves UseGadget and takes no part in those clicks.
 */
#include "game/hud/EUIGadgets.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"
#include "game/gui/EUISpriteManager.h"
#include "game/hud/HudGadgets.h"

namespace game {
namespace {

const auto s_itemType = ComponentType<GadgetItem>("GadgetItem")
                            .Field("GadgetImg", &GadgetItem::GadgetImg)
                            .Field("Count", &GadgetItem::Count);
const auto s_type = ComponentType<EUIGadgets>("EUIGadgets").Field("GadgetItems", &EUIGadgets::GadgetItems);

}  // namespace

// ----- GadgetItem -----

void GadgetItem::Awake() {
    button = GetComponent<engine::Button>();
}

void GadgetItem::SetCount(int count) {
    if (engine::Text* text = Count.Get()) text->SetText(std::to_string(count));
}

void GadgetItem::SetImage(const std::string& ImageName) {
    const EUISpriteManager* sprites = EUISpriteManager::Instance();
    if (engine::Image* image = GadgetImg.Get(); image != nullptr && sprites != nullptr)
        image->SetSprite(sprites->GetHudSprite(ImageName));
}

// Picture and count are handled separately, so either may be missing. The exact float comparison
// is enough because the callers pass the same two constants again and again; a repeated call then
// sets no colour.
void GadgetItem::SetAlpha(float alpha) {
    if (engine::Image* image = GadgetImg.Get()) {
        Color c = image->GetColor();
        if (c.a != alpha) {
            c.a = alpha;
            image->SetColor(c);
        }
    }
    if (engine::Text* text = Count.Get()) {
        Color c = text->GetColor();
        if (c.a != alpha) {
            c.a = alpha;
            text->SetColor(c);
        }
    }
}

// An item without a picture reports 0, the same as a fully transparent one.
float GadgetItem::Alpha() const {
    const engine::Image* image = GadgetImg.Get();
    return image != nullptr ? image->GetColor().a : 0.f;
}

void GadgetItem::HightLightButton() {
    SetAlpha(HIGHTLIGHT_R);
}

void GadgetItem::FadeLightButton() {
    SetAlpha(FADE_R);
}

void GadgetItem::ActiveButton() {
    HightLightButton();
    // The state is set only when it differs, so calling this repeatedly while the gadget stays
    // usable does nothing more to the button.
    if (engine::Button* b = button.Get(); b != nullptr && !b->Enabled()) b->SetEnabled(true);
}

void GadgetItem::DeactiveButton() {
    FadeLightButton();
    if (engine::Button* b = button.Get(); b != nullptr && b->Enabled()) b->SetEnabled(false);
}

// ----- EUIGadgets -----

EUIGadgets* EUIGadgets::Instance() {
    return s_Instance.Get();
}

void EUIGadgets::Awake() {
    s_Instance = this;
    for (size_t i = 0; i < GadgetItems.size(); ++i) {
        GadgetItem* item = GadgetItems[i].Get();
        // Skipped entries keep their place in the numbering: if entry 1 is unset, entry 2 still
        // sends index 2.
        if (item == nullptr) continue;
        // Looked up on the item's object rather than through GetButton, so the binding does not
        // depend on the item's Awake having run first.
        engine::Button* button = item->Owner().GetComponent<engine::Button>();
        if (button == nullptr) continue;
        const int index = static_cast<int>(i);
        m_Bindings.emplace_back(button, button->onClick.AddListener([index] {
            // The HUD is looked up at the click, so it need not exist yet when the buttons are
            // bound.
            if (HudGadgets* hud = HudGadgets::Instance()) hud->UseGadget(index);
        }));
    }
}

void EUIGadgets::OnDestroy() {
    // The listeners capture just an index and would outlive this view on a button that stays
    // alive, so each is removed by its token.
    for (auto& [button, token] : m_Bindings)
        if (engine::Button* live = button.Get()) live->onClick.RemoveListener(token);
    m_Bindings.clear();
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

GadgetItem* EUIGadgets::Item(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= GadgetItems.size()) return nullptr;
    return GadgetItems[static_cast<size_t>(index)].Get();
}

// The index counts in the list given to SetGadgets, not in GadgetItems: with two gadgets set, 0
// and 1 are passed on and 2 does nothing, even if four items exist.
void EUIGadgets::UseGadget(int gadgetIdx) {
    if (gadgetIdx < 0 || static_cast<size_t>(gadgetIdx) >= gadgets.size()) return;
    if (ComponentPlayer* player = Player::Instance())
        player->Controls.UseGadgetDelegate(gadgets[static_cast<size_t>(gadgetIdx)]);
}

}  // namespace game

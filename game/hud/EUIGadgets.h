#pragma once
// The gadget buttons on the HUD's engine-UI layer: one GadgetItem per button (the HUD shows the
// first four), each a picture with the gadget's count, bright while it can be used and dimmed
// while it cannot. When created it binds each item's click to HudGadgets::UseGadget(item index).

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "game/foundation/Engine.h"
#include "game/playerdata/E_ItemID.h"

namespace engine {

class Image;
class Text;
}  // namespace engine

namespace game {

class GadgetItem : public Component {
public:
    static constexpr float HIGHTLIGHT_R = 1.f;      // alpha of a bright button
    static constexpr float FADE_R = 100.f / 256.f;  // alpha of a dimmed button (0.390625)

    // ----- Data (set in the scene) -----
    Ref<engine::Image> GadgetImg;
    Ref<engine::Text> Count;

    // Finds the button on the item's own object.
    void Awake() override;

    void SetCount(int count);
    void SetImage(const std::string& ImageName);
    void HightLightButton();
    void FadeLightButton();
    // Bright and pressable.
    void ActiveButton();
    // Dimmed and not pressable.
    void DeactiveButton();

    engine::Button* GetButton() const { return button.Get(); }
    // The alpha the picture shows (the tests).
    float Alpha() const;

private:
    void SetAlpha(float alpha);

    Ref<engine::Button> button;
};

class EUIGadgets : public Component {
public:
    static constexpr int kShownItems = 4;  // the HUD shows the first four items

    // ----- Data (set in the scene) -----
    std::vector<Ref<GadgetItem>> GadgetItems;

    static EUIGadgets* Instance();

    // Binds the items' clicks, sets Instance.
    void Awake() override;
    void OnDestroy() override;

    // The player's use-gadget control with the gadget at that index of this view's list (no code
    // calls it; a button of the scene may). Nothing outside the list.
    void UseGadget(int gadgetIdx);

    const std::vector<E_ItemID>& Gadgets() const { return gadgets; }
    void SetGadgets(const std::vector<E_ItemID>& list) { gadgets = list; }
    // The item of that index, null outside the list or for an unset entry.
    GadgetItem* Item(int index) const;
    int ItemCount() const { return static_cast<int>(GadgetItems.size()); }

private:
    static inline Ref<EUIGadgets> s_Instance;
    std::vector<E_ItemID> gadgets;
    std::vector<std::pair<Ref<engine::Button>, engine::EventToken>> m_Bindings;
};

}  // namespace game

#pragma once
// The HUD's gadget buttons (slot 9 of the hub): one button per gadget the player carries in the
// mission, with its picture and count. A gadget used by pressing is bright and pressable while it
// is ready and dimmed and locked while it is not (recharging, used up, or a healing gadget at full
// health); a passive gadget is never pressable and is bright while it is available.
//
// The player sees and touches the engine-UI view EUIGadgets (its first four GadgetItems). The
// own-GUI buttons "Gadget1".."Gadget5" of "HUD_Layout" carry the saved control positions and take
// touches too.

#include <array>
#include <vector>

#include "game/foundation/Engine.h"
#include "game/hud/HudComponent.h"
#include "game/playerdata/E_ItemID.h"

namespace game {

class EUIGadgets;
class GUIBase_Button;
class GUIBase_Label;
class GUIBase_Widget;
class Item;

class HudGadgets : public HudComponent {
public:
    static constexpr int kButtons = 5;

    class GadgetInfo {
    public:
        Ref<GUIBase_Button> m_GadgetButton;
        Ref<GUIBase_Widget> m_GadgetImage;  // "Gadget_Image"
        Ref<GUIBase_Label> m_GadgetCount;   // "Gadget_Text"
        Vector2 m_OrigPos;
        int m_Instances = -1;  // the count last written to the view
    };

    HudGadgets();
    ~HudGadgets() override;
    static HudGadgets* Instance() { return s_Instance; }

    void Init() override;
    void LateUpdate(float deltaTime) override;
    void Reset() override {}
    void ShowWidgets(bool on) override;
    void StoreControlsOrigPositions() override;
    void UpdateControlsPosition() override;
    bool VisibleOnStart() override { return true; }

    // The player's gadgets in button order (the gadget component's list whenever it changes).
    void SetGadgets(const std::vector<E_ItemID>& gadgets);
    // A gadget button was pressed: the player's use-gadget control with that gadget. Nothing for an
    // index outside the list.
    void UseGadget(int index);
    // The gadget of button `index`, None outside the list.
    E_ItemID GetGadgetID(int index) const;

    // Whether the player can use the gadget now: held, a count left (or used without end), its
    // recharge done, and for a healing gadget the player not at full health.
    static bool IsAvailable(const Item& item);

    const std::vector<E_ItemID>& Gadgets() const { return m_Gadgets; }
    const GadgetInfo& Info(int index) const { return m_GadgetInfos[static_cast<size_t>(index)]; }
    EUIGadgets* View() const;

private:
    // The view's first four items on (index within the list and a gadget there) or off.
    void ShowItems(bool show);

    static inline HudGadgets* s_Instance = nullptr;
    std::vector<E_ItemID> m_Gadgets;
    std::array<GadgetInfo, kButtons> m_GadgetInfos;
};

}  // namespace game

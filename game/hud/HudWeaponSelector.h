#pragma once
// The HUD's weapon selector (slot 2 of the hub): up to four weapon slots with their pictures and
// the selected one marked, the held weapon's picture, name and ammunition (fuel weapons in
// hundreds, two decimals), a touch on a slot changing the weapon, and the slots locked while a
// weapon change runs. A slot whose weapon has no ammunition left turns red, and the held weapon's
// picture and ammunition blink red while its magazine is nearly empty.
//
// The player sees and touches the engine-UI view WeaponSelector (Hud::WeaponSelector). The
// own-GUI buttons "Weapon" and "Weapon1".."Weapon4" of "HUD_Layout" stay hidden, carry the saved
// control positions, take the tint and the blink and are locked during a change.

#include <array>
#include <string>
#include <vector>

#include "game/characters/AgentAction.h"
#include "game/combat/E_WeaponID.h"
#include "game/foundation/Engine.h"
#include "game/hud/HudComponent.h"

namespace game {

class GUIBase_Button;
class GUIBase_Label;
class GUIBase_Layout;
class GUIBase_Widget;
class WeaponSelector;
class WeaponSettings;

class HudWeaponSelector : public HudComponent {
public:
    static constexpr int kSlots = 4;
    static constexpr float kBlinkHalfPeriod = 0.25f;  // seconds red, then seconds white

    class WeaponWidgets {
    public:
        Ref<GUIBase_Widget> m_Weapon;           // the picture
        Ref<GUIBase_Label> m_WeaponName;        // the panel only
        Ref<GUIBase_Label> m_WeaponAmmo;        // the panel only
        Ref<GUIBase_Widget> m_ActiveWeaponBck;  // the slots only: the selected background
        bool m_WeaponBlink = false;
    };

    static constexpr const char* s_ActiveWeaponBck = "Background";
    static constexpr const char* s_WeaponAmmo = "Weapon_Ammo";
    static constexpr const char* s_WeaponButtonName = "Weapon";
    static constexpr const char* s_WeaponImage = "Weapon_Image";
    static constexpr std::array<const char*, kSlots> s_WeaponSelectionButtonName{"Weapon1", "Weapon2",
                                                                                 "Weapon3", "Weapon4"};
    static constexpr const char* s_WeaponSelectionImageName = "Weapon_Image";
    static constexpr const char* s_WeaponText = "Weapon_Text";

    HudWeaponSelector();
    ~HudWeaponSelector() override;
    // The controller of the running hub (set when constructed); the view reaches it through this.
    static HudWeaponSelector* Instance() { return s_Instance; }

    bool Enable(EnableLayer layer, bool enable) override;
    void HandleAction(AgentAction* action) override;
    void Init() override;
    void LateUpdate(float deltaTime) override;
    void Reset() override;
    void ShowWidgets(bool on) override;
    void StoreControlsOrigPositions() override;
    void UpdateControlsPosition() override;
    bool VisibleOnStart() override { return true; }

    // The player's weapons, into the slots in order (at most four; a fifth is an error and ends
    // the list). Slots beyond the list keep what they held.
    void SetWeapons(const std::vector<E_WeaponID>& weapons);
    // The held weapon changed: its slot becomes the selected one. A weapon in no slot keeps the
    // selection as it was.
    void OnCurrentWeaponChanged(E_WeaponID weapon);
    // A touch on slot `index`: unless the player cannot change weapon now, the slot is selected and
    // its weapon asked for; the slots are shown again in any case.
    void SelectWeapon(int index);
    E_WeaponID WeaponID(int index) const;
    // The first slot holding the weapon, -1 when none does.
    int WeaponIndex(E_WeaponID weapon) const;
    bool FingerIdInUse(int fingerId) const;

    // The held weapon's ammunition as the panel shows it: spare plus magazine, in hundreds with two
    // decimals for the fuel weapons (chainsaw, propeller).
    static std::string AmmoText(E_WeaponID weapon, int weaponAmmo, int clipAmmo);

    int SelectedIndex() const { return m_GuiSelectedWeaponIndex; }
    bool Locked() const { return m_WaitForEndOfWeaponChange.Get() != nullptr || m_Locked; }
    bool Blinking() const { return m_WeaponWidget.m_WeaponBlink; }
    WeaponSelector* View() const;
    // The own-GUI pictures of slot `index` (0 to 3) and of the held weapon's panel; null when the
    // HUD's layout lacks them.
    const GUIBase_Widget* SlotPicture(int index) const;
    const GUIBase_Widget* PanelPicture() const;

private:
    void HideSlots();
    void ShowSlots();
    void SetPanelWeapon(E_WeaponID weapon);
    // The own-GUI picture takes the weapon's HUD icon (its material and cell); nothing without either.
    static void ShowHudIcon(GUIBase_Widget* picture, const WeaponSettings* settings);
    void LockButtons(bool lock);
    void UpdateAmmo(E_WeaponID weapon, WeaponWidgets& widgets, int slot);
    void StopBlink();
    void SetBlinkColour(const Color& colour);

    static inline HudWeaponSelector* s_Instance = nullptr;

    int m_GuiSelectedWeaponIndex = 0;
    std::array<Vector2, kSlots> m_OrigSelectWeaponPos{};
    std::array<WeaponWidgets, kSlots> m_SelectionWidgets;
    std::array<Ref<GUIBase_Button>, kSlots> m_SelectWeapon;
    AgentActionRef<> m_WaitForEndOfWeaponChange;
    bool m_Locked = false;  // the buttons are disabled
    Ref<GUIBase_Button> m_WeaponButton;
    std::array<E_WeaponID, kSlots> m_WeaponInventory{E_WeaponID::None, E_WeaponID::None, E_WeaponID::None,
                                                     E_WeaponID::None};
    Ref<GUIBase_Layout> m_WeaponLayout;
    WeaponWidgets m_WeaponWidget;
    float m_BlinkTimer = 0.f;  // real seconds into the blink
    std::array<bool, kSlots> m_SlotRed{};
    char m_AmmoBuffer[24] = {};
};

}  // namespace game

#pragma once
// A buy station of a level: while the player stands in its trigger volume and looks at it, the
// HUD's buy panel (HudIngameBuy) offers to restore health, refill every weapon, grant a power-up or
// unlock an area of the level, paid from the mission money (the record's money covers the rest).
// A purchase disables the station and starts a cooldown counted in zombie kills (25 kills a wave).
//
// Facing: the gaze (camera forward and the way to the station, both flattened) must stay within
// 35 degrees; walking up while looking at the station opens the panel at once, but after looking
// away it reopens only 0.8 s (real time) after the gaze left the cone.
//
// Level data: {"type": "IngameBuy", "fields": {"m_Type": "RestoreHealth", "m_BaseCostInMoneyBags": 2,
// "m_WavesToEnableFirstTime": 0, "m_ColldownWaves": 2, "m_Enabled": true}} beside a trigger collider.
// The level script may call "EnableIngameBuy" (bool); an area station sends "AreaUnlocked".

#include <array>
#include <memory>
#include <vector>

#include "game/foundation/Engine.h"
#include "game/playerdata/E_ItemID.h"

namespace game {

class AgentHuman;
class GUIBase_Widget;
class NESController;

enum class IngameBuyType : int32_t { RestoreHealth = 0, RefillAmmo = 1, PowerUp = 2, UnlockArea = 3 };

enum class CanBuy : int32_t { Yes = 0, NotEnoughMoney = 1, HealthFull = 2, AmmoFull = 3, CoolDown = 4 };

class IngameBuy : public Component {
public:
    static constexpr int kKillsPerWave = 25;
    static constexpr float kFacingConeDegrees = 35.f;
    static constexpr float kFacingDelay = 0.8f;  // seconds of real time
    static constexpr int kPowerupKills = 25;     // a bought power-up lasts this many kills
    static constexpr std::array<int, 4> TextIds{3000400, 3000410, 3000415, 3000420};  // by type
    static constexpr const char* kIconFolder = "IngameBuy/";
    static constexpr const char* kBoughtSound = "Sounds/Gui/IngameBuyDone";  // a purchase went through

    // How the station looks (its colour where a level gives it a colour blender).
    enum class Look { Disabled, Busy, Ready };

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDestroy() override;

    // Level script: clears the zone and facing flags, sets the enabled flag and (de)activates the
    // station's object; the panel is not re-evaluated, but switching off closes this station's
    // open panel.
    void EnableIngameBuy(bool enable);
    // Sets the enabled flag and re-evaluates the panel.
    void Enable(bool on);
    // The arena director's wave calls; nothing to do.
    void WaveStart(int /*wave*/) {}
    void WaveFinished(int /*wave*/) {}
    // The panel's callback: buys when the buy button was pressed and the purchase is possible.
    void IngameBuyFinished(bool buyPressed);

    // ----- Read by the panel -----
    // The price in money: 0 without a player.
    int GetCost() const;
    CanBuy IsBuyPossible() const;
    // The record's money plus the money collected in this mission.
    int GetPPIMoney() const;
    // The icon of the offer: the current power-up's for a power-up station; null without icons.
    GUIBase_Widget* GetIcon() const;
    int Description() const { return m_Description; }
    // The name text id of the power-up on offer (the "%s" of the description), else 0.
    int GetAdditionalDescription() const;

    // ----- Cooldown -----
    // kills <= 0: that many (0 no cooldown, below 0 never again); else from now for `kills` kills.
    void SetCoolDown(float kills);
    bool IsBusy() const;
    float CoolDownProgress() const;
    // Price 0 for a health or ammo station.
    bool NothingToBuy() const;

    IngameBuyType Type() const { return m_Type; }
    bool PanelOpen() const { return m_Visible; }
    bool InZone() const { return m_TriggerActivated; }
    bool FacingAccepted() const { return m_AngleOK; }
    bool IsStationEnabled() const { return m_Enabled; }
    int CooldownKills() const { return m_CooldownKills; }
    const std::vector<E_ItemID>& Powerups() const { return m_Powerups; }
    int ActualPowerup() const { return m_ActualPowerup; }
    size_t IconCount() const { return m_Icons.size(); }
    Look StationLook() const;
    // 1 - cooldown progress: what the colour blender shows.
    float BlenderValue() const { return 1.f - CoolDownProgress(); }

    // Set in the scene.
    IngameBuyType m_Type = IngameBuyType::RestoreHealth;
    int m_BaseCostInMoneyBags = 1;
    int m_WavesToEnableFirstTime = 0;
    float m_ColldownWaves = 1.f;  // below 0: single use
    bool m_Enabled = false;

private:
    static AgentHuman* PlayerAgent();
    static int CurrentKills();
    void LoadIcons();
    void AddIcon(const char* name);
    // Opens or closes the panel through the hub as the zone, the facing and the enabled flag say.
    void DialogStateChanged();
    // The facing step of one frame of `realDelta` seconds.
    void UpdateFacing(float realDelta);

    int m_ActualPowerup = 0;
    bool m_Visible = false;
    bool m_TriggerActivated = false;
    float m_TimeAngleOK = 0.f;  // seconds
    int m_StartCooldownKills = 0;
    std::vector<E_ItemID> m_Powerups;
    int m_Description = TextIds[0];
    bool m_ImmediateAngleOK = false;
    std::vector<Ref<GUIBase_Widget>> m_Icons;
    std::vector<Ref<SceneObject>> m_IconObjects;  // the loaded icon templates, destroyed with the station
    int m_CooldownKills = 0;
    bool m_AngleOK = false;
    Ref<NESController> m_NESController;
    std::shared_ptr<AudioClip> m_BoughtSound;
};

}  // namespace game

#pragma once
// The briefing that opens when the player taps a mission offer on the city map, on the city's
// engine-UI canvas: the level's preview, the day and the caption, objective and description, the
// difficulty in its colour, the recommended weapon with a buy button or an owned/equipped mark, the
// special reward's marker, and a cover over the accept button while no weapon is equipped. Its
// buttons close it (the active site is cleared), open the equip screen, open the shop on the
// recommended weapon, or accept: the city controller saves and loads the mission, and the briefing
// stays on screen with its buttons locked until the level is loaded.
//
// One instance, under the city canvas, held by EUIManager::MissionStartDialog and registered with
// the screen stack as "MissionStart". Each time its object becomes active (shown again, or in front
// again after the equip screen or the shop closed) it fills itself again from its offer.

#include <string>

#include "game/gui/UIScreen.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class CityMissionInfo;

class MissionStartDialog : public UIScreen {
public:
    static constexpr const char* kScreenName = "MissionStart";
    // Texts of the briefing, by id.
    static constexpr int kDifficultyText = 1010010;    // followed by a blank and the difficulty's name
    static constexpr int kNoWeaponText = 1010055;      // the weapon line without a recommendation
    static constexpr int kOwnedText = 1010070;         // the mark: owned, not equipped
    static constexpr int kEquippedText = 1010080;      // the mark: equipped
    static constexpr int kDailyCaptionText = 1010095;  // the caption of a daily-reward offer
    // Each "%f" of the description becomes one number drawn from this range (inclusive).
    static constexpr int kDescriptionNumberMin = 10;
    static constexpr int kDescriptionNumberMax = 399;
    static constexpr const char* kPreviewPath = "MissionPreviews/";

    // ----- Data (set in the scene) -----
    Ref<engine::Text> Difficulty;
    Ref<engine::Image> PrevImg;
    Ref<SceneObject> ExtraReward;
    Ref<engine::Text> weaponName;
    Ref<engine::Image> weaponImage;
    Ref<SceneObject> EquipedOrOwned;
    Ref<engine::Button> BuyButton;
    Ref<engine::Text> Caption;
    Ref<engine::Button> CloseBtn;
    Ref<engine::Text> Content;
    Ref<engine::Text> Objective;
    Ref<engine::Button> EquipBtn;
    Ref<engine::Button> AcceptBtn;
    Ref<SceneObject> AcceptMask;

    // Binds the four buttons.
    void Awake() override;
    // The activation refresh: the accept cover, and the offer again when one is stored.
    void OnEnable() override;

    // Stores the offer and fills every element from it. Works while the dialog is hidden.
    void SetInfo(CityMissionInfo* missionInfo);
    // Background 1; registered under "MissionStart" the first time; shown through the screen stack.
    void Show() override;
    void Active() override;
    void Deactive() override;
    void Hide() override;
    // Background 1 off, the screen in front closed, the city's active site cleared.
    void Close() override;

    void OnEquipButton();
    // Hands over to the city controller, which locks the briefing's buttons: the first accept
    // starts the mission, a second tap before the level loads reaches nothing.
    void OnAcceptButton();
    // The shop on its guns tab, turned to the recommended weapon of the active site's offer.
    void OnBuy();

    // Locks (true) or unlocks the briefing's buttons. Shown again, the briefing starts unlocked.
    void LockControls(bool locked);
    bool controlsLocked() const { return m_ControlsLocked; }

    CityMissionInfo* missionInfo() const { return m_MissionInfo; }
    // The description as last shown (with its number in place of "%f").
    const std::string& description() const { return m_Description; }

    // "%f" in `text` replaced by `number`, each occurrence.
    static std::string FillDescription(std::string text, int number);

private:
    void UpdateAcceptMask();
    static bool WeaponEquipped();

    // The offer last given; the offer belongs to its site. Cleared when the site goes (the pointer
    // is checked against the city's active site before use).
    CityMissionInfo* m_MissionInfo = nullptr;
    std::string m_Description;
    bool m_ControlsLocked = false;
};

}  // namespace game

#pragma once
// The debriefing the city shows when the player comes back from a mission, on the city's engine-UI
// canvas (EUIManager::MissionResultDialog): the success or failure caption and text, the favourite
// weapon and gadget, the mission's time, kills, accuracy and health lost, the money it paid (reward,
// head shots, limbs, disintegrations, money found, money left behind), the experience and the total,
// and a rating of up to five stars revealed one at a time with an effect and a sound. Closing it
// hands the payout and the dialogs after it to the city controller.
//
// The controller opens it with Show() and then SetInfo(offer); the offer carries the run-wide
// mission result. The stars start after kStarsDelay seconds of game time, one every kStarStep, and
// stop at once when the dialog closes; the payout never depends on them.

#include <memory>
#include <string>
#include <vector>

#include "game/foundation/Engine.h"
#include "game/gui/UIScreen.h"

namespace engine {
class Button;
class Image;
class ParticleSystem;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class CityMissionInfo;
class MissionResult;

class MissionResultDialog : public UIScreen {
public:
    static constexpr int kSuccessCaption = 1010110;  // text id
    static constexpr int kFailCaption = 1010112;     // text id
    static constexpr float kStarsDelay = 3.f;        // seconds of game time before the first star
    static constexpr float kStarStep = 0.25f;        // seconds of game time from one star to the next
    static constexpr int kMaxStars = 5;              // the highest rating
    static constexpr const char* kStarFullPath = "images/starfull";  // an earned star
    static constexpr const char* kStarHalfPath = "images/starhalf";  // a star not earned

    // ----- Data (set in the scene) -----
    Ref<engine::Button> CloseButton;
    Ref<engine::Text> Caption;
    Ref<engine::Text> Description;
    std::vector<Ref<engine::Image>> Stars;                // in order; kMaxStars of them on a full layout
    std::vector<Ref<engine::ParticleSystem>> StarsEffect;  // one per star, same order
    std::shared_ptr<AudioClip> starSound;                 // played for each earned star
    Ref<engine::Image> WeaponImage;
    Ref<engine::Image> ItemImage;
    Ref<engine::Text> MissionTimeVal;
    Ref<engine::Text> KilledZombiesVal;
    Ref<engine::Text> FireAccuracyVal;
    Ref<engine::Text> HealthLostVal;
    Ref<engine::Text> MoneyNotFoundVal;
    Ref<engine::Text> ExperienceVal;
    Ref<engine::Text> MissionRewardVal;
    Ref<engine::Text> HeadsShotsVal;
    Ref<engine::Text> HeadshotsMoney;
    Ref<engine::Text> RemovedLimbsVal;
    Ref<engine::Text> RemovedLimbsMoney;
    Ref<engine::Text> DisintegrationsVal;
    Ref<engine::Text> DisintegraionsMoney;
    Ref<engine::Text> MoneyFoundVal;
    Ref<engine::Text> MoneyVal;

    // Binds the close button to Close and takes the sound player on the dialog's own object.
    void Awake() override;

    // Dialog background 2, then the plain show through the city's screen stack.
    void Show() override;
    // Dialog background 2, then the plain activation (the map locked, the back button closing this).
    void Active() override;
    // Background 2 off, then the plain hide.
    void Hide() override;
    // Only while the dialog is in front (so a second click, or the back button in the same frame,
    // pays nothing more): background 2 off, the screen closed, then CityManager::MissionResultClose.
    void Close() override;

    // Fills the dialog from the offer and its mission result and starts the stars. Call it after
    // Show, while the dialog is active (the stars run on the dialog).
    void SetInfo(const CityMissionInfo& missionInfo);
    // The values, the rating and the stars (SetInfo without the caption, text and pictures).
    void ShowMissionInfo(const CityMissionInfo& missionInfo);
    // The star routine for `num` earned stars (0..kMaxStars).
    Routine SetStars(int num);

    // The texts the value elements show.
    static std::string HealthLostText(float healthLost);  // percent, halves to the even neighbour, " %"
    static std::string MoneyText(int money);               // "<n>$"
    static std::string ExperienceText(int experience);     // "<n>xp"

    // The star pictures, loaded the first time they are needed; null while not loaded.
    const std::shared_ptr<engine::Sprite>& starFull() const { return m_starFull; }
    const std::shared_ptr<engine::Sprite>& starHalf() const { return m_starHalf; }
    AudioSource* audioSource() const { return m_audioSource.Get(); }

private:
    static void SetText(const Ref<engine::Text>& text, int id);
    static void SetText(const Ref<engine::Text>& text, const std::string& value);
    void LoadStarPictures();

    std::shared_ptr<engine::Sprite> m_starFull;
    std::shared_ptr<engine::Sprite> m_starHalf;
    Ref<AudioSource> m_audioSource;
};

}  // namespace game

/*
 * Fills and runs the mission debriefing. SetInfo picks the success or failure texts and the
 * favourite pictures, then ShowMissionInfo writes the figures, taken partly from the mission
 * result and partly from the offer's computed payout, and starts the SetStars routine. Close
 * passes control on to CityManager::MissionResultClose. Show, Active, Hide and Close switch one
 * shared dialog background around the UIScreen call of the same name. Scene references are tested
 * before use, so a layout may leave elements out.
 */
#include "game/city/MissionResultDialog.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/city/CityManager.h"
#include "game/city/CityMissionInfo.h"
#include "game/core/MissionResult.h"
#include "game/gui/EUIManager.h"
#include "game/gui/EUISpriteManager.h"
#include "game/gui/TextDatabase.h"
#include "game/playerdata/ShopDataBridge.h"

namespace game {
namespace {

const auto s_type = ComponentType<MissionResultDialog>("MissionResultDialog")
                        .Field("CloseButton", &MissionResultDialog::CloseButton)
                        .Field("Caption", &MissionResultDialog::Caption)
                        .Field("Description", &MissionResultDialog::Description)
                        .Field("Stars", &MissionResultDialog::Stars)
                        .Field("StarsEffect", &MissionResultDialog::StarsEffect)
                        .Field("starSound", &MissionResultDialog::starSound)
                        .Field("WeaponImage", &MissionResultDialog::WeaponImage)
                        .Field("ItemImage", &MissionResultDialog::ItemImage)
                        .Field("MissionTimeVal", &MissionResultDialog::MissionTimeVal)
                        .Field("KilledZombiesVal", &MissionResultDialog::KilledZombiesVal)
                        .Field("FireAccuracyVal", &MissionResultDialog::FireAccuracyVal)
                        .Field("HealthLostVal", &MissionResultDialog::HealthLostVal)
                        .Field("MoneyNotFoundVal", &MissionResultDialog::MoneyNotFoundVal)
                        .Field("ExperienceVal", &MissionResultDialog::ExperienceVal)
                        .Field("MissionRewardVal", &MissionResultDialog::MissionRewardVal)
                        .Field("HeadsShotsVal", &MissionResultDialog::HeadsShotsVal)
                        .Field("HeadshotsMoney", &MissionResultDialog::HeadshotsMoney)
                        .Field("RemovedLimbsVal", &MissionResultDialog::RemovedLimbsVal)
                        .Field("RemovedLimbsMoney", &MissionResultDialog::RemovedLimbsMoney)
                        .Field("DisintegrationsVal", &MissionResultDialog::DisintegrationsVal)
                        .Field("DisintegraionsMoney", &MissionResultDialog::DisintegraionsMoney)
                        .Field("MoneyFoundVal", &MissionResultDialog::MoneyFoundVal)
                        .Field("MoneyVal", &MissionResultDialog::MoneyVal)
                        .Method("Show", &MissionResultDialog::Show)
                        .Method("Close", &MissionResultDialog::Close);

constexpr int kDialogBackground = 2;  // the dialog background behind the debriefing

// Does nothing without an EUIManager, so the screen methods below can call it unconditionally.
void ShowBackground(bool show) {
    if (EUIManager* root = EUIManager::Instance()) root->ShowDialogBg(kDialogBackground, show);
}

// The favourite's picture, or the image hidden when there is no favourite. A name that matches no
// sprite leaves the image shown without a picture.
void ShowFavourite(const Ref<engine::Image>& image, bool any, const std::shared_ptr<engine::Sprite>& sprite) {
    engine::Image* shown = image.Get();
    if (shown == nullptr) return;
    shown->Owner().SetActive(any);
    // With no favourite the old sprite stays on the image, which does not show because its object
    // is inactive.
    if (any) shown->SetSprite(sprite);
}

}  // namespace

void MissionResultDialog::Awake() {
    m_audioSource = GetComponent<AudioSource>();
    if (engine::Button* close = CloseButton.Get()) {
        const Ref<MissionResultDialog> self(this);
        // The listener captures a Ref and tests it at the click instead of capturing this, so a
        // click that finds no dialog does nothing.
        close->onClick.AddListener([self] {
            if (MissionResultDialog* dialog = self.Get()) dialog->Close();
        });
    }
}

void MissionResultDialog::Show() {
    ShowBackground(true);
    UIScreen::Show();
}

// Hide switches the background off, so a dialog that comes back to the front through Active,
// without a new Show, has to switch it on again.
void MissionResultDialog::Active() {
    ShowBackground(true);
    UIScreen::Active();
}

void MissionResultDialog::Hide() {
    ShowBackground(false);
    UIScreen::Hide();
}

void MissionResultDialog::Close() {
    // The close button and the status bar's back button both lead here; only the dialog in front
    // closes, so the payout runs once.
    if (!isVisible()) return;
    // The background goes off and the screen closes before the controller is told. In the other
    // order, a dialog opened from MissionResultClose that uses the same background would lose it
    // again here.
    ShowBackground(false);
    UIScreen::Close();
    if (CityManager* city = CityManager::Instance()) city->MissionResultClose();
}

// An offer without a mission result is shown as a failure: fail caption and text, both favourite
// images hidden, and the figures of a default result.
void MissionResultDialog::SetInfo(const CityMissionInfo& missionInfo) {
    const MissionResult* result = missionInfo.missionResult();
    const bool success = result != nullptr && result->Result == MissionResult::Type::SUCCESS;
    SetText(Description, success ? missionInfo.successText() : missionInfo.failText());
    SetText(Caption, success ? kSuccessCaption : kFailCaption);

    const E_ItemID item = result != nullptr ? result->GetFavouriteItem() : E_ItemID::None;
    const E_WeaponID weapon = result != nullptr ? result->GetFavouriteWeapon() : E_WeaponID::None;
    const EUISpriteManager* sprites = EUISpriteManager::Instance();
    ShopDataBridge& shop = ShopDataBridge::Instance();
    std::shared_ptr<engine::Sprite> itemSprite, weaponSprite;
    // None is filtered out before the shop is asked for a sprite name. Without a sprite manager
    // the favourite's image is still shown, but with a null picture.
    if (sprites != nullptr && item != E_ItemID::None)
        itemSprite = sprites->GetItemSprite(shop.GetItemSpriteNameById(item));
    if (sprites != nullptr && weapon != E_WeaponID::None)
        weaponSprite = sprites->GetWeaponSprite(shop.GetWeaponSpriteNameById(weapon));
    ShowFavourite(ItemImage, item != E_ItemID::None, itemSprite);
    ShowFavourite(WeaponImage, weapon != E_WeaponID::None, weaponSprite);

    ShowMissionInfo(missionInfo);
}

void MissionResultDialog::ShowMissionInfo(const CityMissionInfo& missionInfo) {
    // Stands in for a missing result, so the reference below has an object to bind to. It is
    // static because one unchanging default serves all calls.
    static const MissionResult kNoResult;
    const MissionResult& result = missionInfo.missionResult() != nullptr ? *missionInfo.missionResult() : kNoResult;
    // Computed once, so that the single amounts and the totals shown below come from the same
    // payout.
    const CityMissionInfo::Payout payout = missionInfo.ComputePayout();
    // In the order of the layout's table, experience and the total last.
    SetText(MissionTimeVal, result.GetMissionTime());
    SetText(KilledZombiesVal, std::to_string(result.KilledZombies));
    SetText(FireAccuracyVal, std::to_string(result.FireAccuracy()) + "%");
    SetText(HealthLostVal, HealthLostText(result.HealthLost));
    SetText(MoneyNotFoundVal, std::to_string(payout.wastedMoney));
    SetText(MissionRewardVal, MoneyText(payout.bonusMoney));
    SetText(HeadsShotsVal, std::to_string(result.HeadShots));
    SetText(HeadshotsMoney, MoneyText(payout.headShotMoney));
    SetText(RemovedLimbsVal, std::to_string(result.RemovedLimbs));
    SetText(RemovedLimbsMoney, MoneyText(payout.limbMoney));
    SetText(DisintegrationsVal, std::to_string(result.Disintegrations));
    SetText(DisintegraionsMoney, MoneyText(payout.desintegrationMoney));
    SetText(MoneyFoundVal, MoneyText(payout.foundMoney));
    SetText(ExperienceVal, ExperienceText(payout.totalExperience));
    SetText(MoneyVal, MoneyText(payout.totalMoney));

    const int stars = missionInfo.MissionRating();
    // Has to come before the routine starts: SetStars reads both star pictures but does not load
    // them.
    LoadStarPictures();
    // A second call while stars are still being revealed would otherwise leave two routines
    // writing to the same images.
    StopRoutine("SetStars");
    StartRoutine(SetStars(stars), "SetStars");
}

// With num = 3 and five stars, the first effect and sound come at about 3 s and the first full
// star at 3.25 s. The third star fills at 3.75 s, and the last two get the unearned picture right
// after it.
Routine MissionResultDialog::SetStars(int num) {
    co_await WaitSeconds(kStarsDelay);
    // A layout with fewer stars or effects than the rating shows what it has.
    const size_t earned = static_cast<size_t>(std::max(num, 0));
    // The clamp above matters because a negative rating cast to size_t would become a huge count
    // and fill the whole row.
    for (size_t i = 0; i < earned && i < Stars.size(); ++i) {
        if (i < StarsEffect.size())
            if (engine::ParticleSystem* effect = StarsEffect[i].Get()) effect->Play();
        if (AudioSource* audio = m_audioSource.Get()) {
            audio->SetClip(starSound);
            audio->Play();
        }
        // The wait sits between the effect and the picture, so a star fills one step after its
        // effect starts, at the moment the next star's effect begins.
        co_await WaitSeconds(kStarStep);
        if (engine::Image* star = Stars[i].Get()) star->SetSprite(m_starFull);
    }
    // Does nothing when the rating reaches or exceeds the number of stars in the layout.
    for (size_t i = earned; i < Stars.size(); ++i)
        if (engine::Image* star = Stars[i].Get()) star->SetSprite(m_starHalf);
}

// Takes a fraction, not a percentage: 0.256 gives "26 %", and 0.125 is exactly 12.5, which gives
// "12 %". The value is not clamped.
std::string MissionResultDialog::HealthLostText(float healthLost) {
    return std::to_string(Mathf::RoundToInt(healthLost * 100.f)) + " %";
}

// Plain digits without grouping, the sign kept: 1500 gives "1500$" and -50 gives "-50$".
std::string MissionResultDialog::MoneyText(int money) {
    return std::to_string(money) + "$";
}

std::string MissionResultDialog::ExperienceText(int experience) {
    return std::to_string(experience) + "xp";
}

// Without a text database the element gets the unknown text, so it does not keep the text of an
// earlier debriefing.
void MissionResultDialog::SetText(const Ref<engine::Text>& text, int id) {
    const TextDatabase* texts = TextDatabase::GetInstance();
    SetText(text, texts != nullptr ? texts->Item(id) : std::string(TextDatabase::UnknownText));
}

void MissionResultDialog::SetText(const Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* shown = text.Get()) shown->SetText(value);
}

// The two pictures are tested separately, so one that was not found is looked for again the next
// time the figures are shown, while the other is kept.
void MissionResultDialog::LoadStarPictures() {
    if (!m_starFull) m_starFull = engine::Sprite::Find(kStarFullPath);
    if (!m_starHalf) m_starHalf = engine::Sprite::Find(kStarHalfPath);
}

}  // namespace game

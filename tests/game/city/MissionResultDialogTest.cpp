// The debriefing after a mission, on a small city built in the test: its caption and text by the
// result, the favourites' pictures, the figures, the stars revealed one at a time (and a layout with
// fewer stars than the rating), and its close, which pays out once and goes on with the chain.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CityControllerFixture.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/city/MissionResultDialog.h"
#include "game/core/GameSaveLoadUtl.h"
#include "game/core/MissionResult.h"
#include "game/gui/EUISpriteManager.h"
#include "game/gui/TextDatabase.h"

namespace {

using game::MissionResultDialog;
using ResultType = game::MissionResult::Type;

// Watch() steps the game by this amount, and the star timings are checked to within one and a half
// of these frames, about 25 ms.
constexpr float kFrame = 1.f / 60.f;  // seconds

// The preferences in memory, telling the test of every write of the player's record.
class WatchedPreferences final : public engine::PreferencesStore {
public:
    // Empty until a test sets it, so SetString() checks it before the call.
    std::function<void()> onRecordWritten;

    bool HasKey(const std::string& key) const override { return m_store.HasKey(key); }
    int GetInt(const std::string& key, int fallback) const override { return m_store.GetInt(key, fallback); }
    float GetFloat(const std::string& key, float fallback) const override { return m_store.GetFloat(key, fallback); }
    std::string GetString(const std::string& key, const std::string& fallback) const override {
        return m_store.GetString(key, fallback);
    }
    void SetInt(const std::string& key, int value) override { m_store.SetInt(key, value); }
    void SetFloat(const std::string& key, float value) override { m_store.SetFloat(key, value); }
    // The value goes into the store first, so the callback runs when the write is already done.
    // Only the one key is reported; writes of other strings, numbers and deletions pass through
    // silently.
    void SetString(const std::string& key, const std::string& value) override {
        m_store.SetString(key, value);
        if (key == "myPlayerData" && onRecordWritten) onRecordWritten();
    }
    void DeleteKey(const std::string& key) override { m_store.DeleteKey(key); }
    void DeleteAll() override { m_store.DeleteAll(); }
    bool Flush() override { return m_store.Flush(); }

private:
    engine::MemoryPreferences m_store;
};

// Each test builds the dialog, boots the city, shows a result and then reads the dialog, the save
// record or the log. BuildDialog() and ShowResult() do the setup, while Watch() turns the timed
// star sequence into numbers a test can compare.
class MissionResultDialogTest : public test::CityControllerTest {
protected:
    MissionResultDialogTest() {
        auto store = std::make_unique<WatchedPreferences>();
        // The raw pointer is taken before the move, because Install() takes over ownership and
        // leaves `store` empty. The flag below is set afterwards so that it lands in the new
        // store.
        prefs = store.get();
        engine::Preferences::Install(std::move(store));
        engine::Preferences::SetInt("intro_video", 1);
    }

    // The debriefing under the city canvas with `stars` star images and `effects` star effects,
    // every value a text of its own; set on the screen root.
    MissionResultDialog& BuildDialog(int stars = MissionResultDialog::kMaxStars,
                                     int effects = MissionResultDialog::kMaxStars) {
        engine::SceneObject& holder = engine::SceneObject::Create("MissionResultDialog");
        holder.SetActive(false);  // created hidden, as in the scene
        holder.GetTransform().SetParent(&root->Owner().GetTransform(), false);
        holder.AddComponent<engine::AudioSource>();
        MissionResultDialog& made = holder.AddComponent<MissionResultDialog>();
        // Everything made here hangs under the holder, so it shows and hides with the dialog.
        auto child = [&holder](const std::string& name) -> engine::SceneObject& {
            engine::SceneObject& object = engine::SceneObject::Create(name);
            object.GetTransform().SetParent(&holder.GetTransform(), false);
            return object;
        };
        auto textField = [&](const std::string& name) { return &child(name).AddComponent<engine::Text>(); };
        made.Caption = textField("Caption");
        made.Description = textField("Description");
        // Each field gets its own text object, so a figure written to the wrong field shows up as
        // a mismatch in the test that reads it. The table holds addresses of the dialog's fields,
        // which lets one loop fill them all.
        for (auto [name, field] : std::vector<std::pair<std::string, engine::Ref<engine::Text>*>>{
                 {"MissionTimeVal", &made.MissionTimeVal}, {"KilledZombiesVal", &made.KilledZombiesVal},
                 {"FireAccuracyVal", &made.FireAccuracyVal}, {"HealthLostVal", &made.HealthLostVal},
                 {"MoneyNotFoundVal", &made.MoneyNotFoundVal}, {"ExperienceVal", &made.ExperienceVal},
                 {"MissionRewardVal", &made.MissionRewardVal}, {"HeadsShotsVal", &made.HeadsShotsVal},
                 {"HeadshotsMoney", &made.HeadshotsMoney}, {"RemovedLimbsVal", &made.RemovedLimbsVal},
                 {"RemovedLimbsMoney", &made.RemovedLimbsMoney}, {"DisintegrationsVal", &made.DisintegrationsVal},
                 {"DisintegraionsMoney", &made.DisintegraionsMoney}, {"MoneyFoundVal", &made.MoneyFoundVal},
                 {"MoneyVal", &made.MoneyVal}})
            *field = textField(name);
        made.WeaponImage = &child("WeaponImage").AddComponent<engine::Image>();
        made.ItemImage = &child("ItemImage").AddComponent<engine::Image>();
        // Stars and effects are added in order, so index i in both lists belongs to the same star.
        // The two counts are separate so that a test can build a layout where one list is shorter
        // than the other.
        for (int i = 0; i < stars; ++i) {
            engine::Image& star = child("Star" + std::to_string(i)).AddComponent<engine::Image>();
            star.SetSprite(scenePicture);
            made.Stars.push_back(&star);
        }
        for (int i = 0; i < effects; ++i) {
            engine::ParticleSystem& effect = child("Effect" + std::to_string(i)).AddComponent<engine::ParticleSystem>();
            // With play on awake off, an effect seen playing was started by the dialog. Watch()
            // relies on that when it notes the start times.
            effect.SetPlayOnAwake(false);
            effect.SetLoop(false);
            made.StarsEffect.push_back(&effect);
        }
        made.CloseButton = &child("CloseButton").AddComponent<engine::Button>();
        // 4410 samples at 44100 a second last 0.1 s. That is shorter than the 0.25 s between
        // stars, so the sound falls silent before the next star and Watch() can tell the plays
        // apart.
        made.starSound = engine::AudioClip::Create("star", 4410, 1, 44100);
        root->MissionResultDialog = &made;
        // The favourites' pictures come from the sprite sheets.
        engine::SceneObject::Create("EUISpriteManager").AddComponent<game::EUISpriteManager>();
        DialogBg(2);
        return made;
    }
    // A dialog background under the canvas, set on the root as background `index`.
    void DialogBg(int index) {
        // The background starts inactive, so finding it active later proves that showing the
        // dialog turned it on.
        engine::SceneObject& bg = engine::SceneObject::Create("DialogBg" + std::to_string(index));
        bg.GetTransform().SetParent(&root->Owner().GetTransform(), false);
        bg.SetActive(false);
        (index == 1 ? root->DialogBg1 : root->DialogBg2) = &bg;
    }

    // The city booted with the debriefing; the first offer is made the active site and `result`
    // becomes the mission just played; then the result is shown.
    MissionResultDialog& ShowResult(const game::MissionResult& result, int stars = MissionResultDialog::kMaxStars,
                                    int effects = MissionResultDialog::kMaxStars) {
        // The order matters: the dialog must be on the screen root before the city boots, the
        // manager's offers are there to pick from only after the boot, and the site must be active
        // before ShowMissionResult(), which otherwise has no mission to debrief.
        MissionResultDialog& shown = BuildDialog(stars, effects);
        BootCity();
        site = manager->siteManager()->SpawnedIcons().front().Get();
        offer = site->missionInfo();
        manager->SetActiveIcon(site);
        // The result is copied into the game, so the caller's own object may change or go away
        // afterwards without affecting the debriefing.
        game->MissionResultData = result;
        manager->ShowMissionResult();
        return shown;
    }

    static game::MissionResult Result(ResultType type) {
        game::MissionResult result;
        result.Result = type;
        return result;
    }
    // Five stars: every kill a head shot, a limb and a disintegration, no damage, every shot a hit.
    static game::MissionResult FiveStars() {
        // All 12 shots hit, giving 100% accuracy, and each of the three kill bonuses matches the
        // 10 kills. The star tests rely on this rating 5, so a change to these numbers must keep
        // it there.
        game::MissionResult result = Result(ResultType::SUCCESS);
        result.KilledZombies = result.HeadShots = result.RemovedLimbs = result.Disintegrations = 10;
        result.MissionTime = 95.f;
        for (int shot = 0; shot < 12; ++shot) result.RegisterShot(true);
        return result;
    }

    // Steps `seconds` of game time, noting for each star effect and each star the time (since the
    // call) at which it first played or turned full; -1 for never.
    void Watch(MissionResultDialog& shown, float seconds) {
        // Both lists are sized to the layout and cleared on each call, so a second Watch() forgets
        // what the first one saw and its times start again from zero.
        effectAt.assign(shown.StarsEffect.size(), -1.f);
        fullAt.assign(shown.Stars.size(), -1.f);
        soundPlays = 0;
        bool wasPlaying = false;
        // Adding up 1/60 in floating point drifts a little, so the small margin keeps the last
        // frame from being lost. For 2.9 s that means 174 steps.
        for (float t = kFrame; t <= seconds + 1e-4f; t += kFrame) {
            Step(kFrame);
            for (size_t i = 0; i < effectAt.size(); ++i)
                if (effectAt[i] < 0.f && shown.StarsEffect[i]->IsPlaying()) effectAt[i] = t;
            // The check that the full picture exists keeps a star without a sprite from matching a
            // missing picture, since two null pointers compare equal.
            for (size_t i = 0; i < fullAt.size(); ++i)
                if (fullAt[i] < 0.f && shown.starFull() && shown.Stars[i]->GetSprite() == shown.starFull())
                    fullAt[i] = t;
            // A play is counted when the source goes from silent to playing between two frames.
            // Two sounds with no silent frame between them would count as one.
            const bool playing = shown.audioSource() != nullptr && shown.audioSource()->IsPlaying();
            soundPlays += playing && !wasPlaying ? 1 : 0;
            wasPlaying = playing;
        }
    }

    static const std::string& Text(int id) { return game::TextDatabase::GetInstance()->Item(id); }

    // Not owned: the installed preferences own the store, and this pointer is only for setting the
    // callback.
    WatchedPreferences* prefs = nullptr;
    // The picture the stars have in the scene before a debriefing turns them.
    std::shared_ptr<engine::Sprite> scenePicture = engine::Sprite::Find("images/gui_game#StarEmpty");
    // Plain pointers that ShowResult() sets. Closing a successful mission destroys the site, so a
    // test that looks at it afterwards must hold an engine::Ref instead.
    game::CitySiteIcon* site = nullptr;
    game::CityMissionInfo* offer = nullptr;
    // Seconds since the start of the latest Watch() call, one entry per effect and per star, with
    // -1 where nothing happened.
    std::vector<float> effectAt, fullAt;
    int soundPlays = 0;
};

TEST_F(MissionResultDialogTest, TheCaptionAndTextFollowTheResult) {
    struct Case {
        const char* name;
        ResultType result;
        bool success;
    };
    // NONE is included to pin down that anything other than SUCCESS gets the failure caption and
    // text.
    for (const Case& c : {Case{"success", ResultType::SUCCESS, true}, Case{"fail", ResultType::FAIL, false},
                          Case{"none", ResultType::NONE, false}}) {
        SCOPED_TRACE(c.name);
        MissionResultDialog& shown = BuildDialog();
        BootCity();
        offer = manager->siteManager()->SpawnedIcons().front()->missionInfo();
        game::MissionResult result = Result(c.result);
        offer->set_missionResult(&result);
        // The dialog is driven directly here, without the manager's ShowMissionResult(), so the
        // test covers Show() and SetInfo() alone.
        shown.Show();
        shown.SetInfo(*offer);
        EXPECT_EQ(shown.Caption->GetText(), Text(c.success ? MissionResultDialog::kSuccessCaption
                                                            : MissionResultDialog::kFailCaption));
        EXPECT_EQ(shown.Description->GetText(), Text(c.success ? offer->successText() : offer->failText()));
        // If the caption were missing from the database, both sides of the comparison above could
        // be the same placeholder and still match. This check rules that out.
        EXPECT_NE(shown.Caption->GetText(), std::string(game::TextDatabase::UnknownText));
        EXPECT_TRUE(shown.isVisible());
        EXPECT_TRUE(root->DialogBg2->ActiveSelf()) << "dialog background 2 behind it";
        // The mission was given the address of a local result, so the link is cut before that
        // object goes out of scope at the end of the pass.
        offer->set_missionResult(nullptr);
        // Each case needs a fresh city: the old scene is dropped, one step lets that settle, and
        // BuildCity() prepares the objects the next BuildDialog() attaches to. References into the
        // old scene must not be used after this.
        ASSERT_TRUE(engine::SceneLoader::LoadSceneNow("empty")) << log.Text();
        Step();
        BuildCity();
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(MissionResultDialogTest, TheFiguresShowTheResultAndThePayout) {
    game::MissionResult result = FiveStars();
    // 125 s is two minutes and five seconds, shown as 02:05 with both parts padded to two digits.
    result.MissionTime = 125.f;
    result.HealthLost = 0.375f;
    result.WastedMoneyBags = 2;
    result.CollectedMoney = 140;
    MissionResultDialog& shown = ShowResult(result);
    // The money and experience are compared with the mission's own payout, so this test checks
    // that each value reaches the right field in the right format, not the payout formulas
    // themselves.
    const game::CityMissionInfo::Payout payout = offer->ComputePayout();
    EXPECT_EQ(shown.MissionTimeVal->GetText(), "02:05");
    EXPECT_EQ(shown.KilledZombiesVal->GetText(), "10");
    EXPECT_EQ(shown.FireAccuracyVal->GetText(), "100%");
    EXPECT_EQ(shown.HealthLostVal->GetText(), "38 %");
    EXPECT_EQ(shown.MoneyNotFoundVal->GetText(), std::to_string(payout.wastedMoney));
    EXPECT_EQ(shown.MissionRewardVal->GetText(), std::to_string(payout.bonusMoney) + "$");
    EXPECT_EQ(shown.HeadsShotsVal->GetText(), "10");
    EXPECT_EQ(shown.HeadshotsMoney->GetText(), std::to_string(payout.headShotMoney) + "$");
    EXPECT_EQ(shown.RemovedLimbsVal->GetText(), "10");
    EXPECT_EQ(shown.RemovedLimbsMoney->GetText(), std::to_string(payout.limbMoney) + "$");
    EXPECT_EQ(shown.DisintegrationsVal->GetText(), "10");
    EXPECT_EQ(shown.DisintegraionsMoney->GetText(), std::to_string(payout.desintegrationMoney) + "$");
    EXPECT_EQ(shown.MoneyFoundVal->GetText(), "140$");
    EXPECT_EQ(shown.ExperienceVal->GetText(), std::to_string(payout.totalExperience) + "xp");
    EXPECT_EQ(shown.MoneyVal->GetText(), std::to_string(payout.totalMoney) + "$");
    // The total must exceed the 140 found, which shows that a reward was really added and that the
    // comparisons above are not all between zeros.
    EXPECT_GT(payout.totalMoney, 140);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(MissionResultDialogTest, HealthLostIsShownInPercentWithHalvesToTheEvenNeighbour) {
    // 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true ties and go to 12 and 38;
    // plain rounding up would give 13. The product 2.345 * 100 must be taken in float, where it
    // lands on exactly 234.5 and goes to 234; in double it is slightly above and would give 235.
    // Values over 1 are not capped at 100 %.
    const std::vector<std::pair<float, std::string>> cases = {
        {0.f, "0 %"}, {0.125f, "12 %"}, {0.375f, "38 %"}, {0.5f, "50 %"}, {1.f, "100 %"}, {2.345f, "234 %"}};
    for (const auto& [lost, shown] : cases) EXPECT_EQ(MissionResultDialog::HealthLostText(lost), shown) << lost;
}

TEST_F(MissionResultDialogTest, AFavouriteShowsItsPictureAndNoFavouriteHidesTheImage) {
    game::MissionResult result = Result(ResultType::SUCCESS);
    // One use is enough to make the weapon the favourite, as nothing else was used.
    result.WeaponUsed(game::E_WeaponID::Bren);
    MissionResultDialog& shown = ShowResult(result);
    EXPECT_TRUE(shown.WeaponImage->Owner().ActiveSelf());
    EXPECT_NE(shown.WeaponImage->GetSprite(), nullptr) << "the Bren's picture";
    EXPECT_FALSE(shown.ItemImage->Owner().ActiveSelf()) << "no gadget used";
    // The next debriefing without a favourite weapon does not keep the Bren's picture on screen.
    game::MissionResult next = Result(ResultType::FAIL);
    next.ItemUsed(game::E_ItemID::Bandage);
    // The same dialog is filled again without closing it, so whatever the first result left behind
    // would still be visible.
    offer->set_missionResult(&next);
    shown.SetInfo(*offer);
    EXPECT_FALSE(shown.WeaponImage->Owner().ActiveSelf());
    EXPECT_TRUE(shown.ItemImage->Owner().ActiveSelf());
    EXPECT_NE(shown.ItemImage->GetSprite(), nullptr) << "the bandage's picture";
    // `next` ends with the test body, before the fixture is torn down, so the mission is pointed
    // back at the result held by the game.
    offer->set_missionResult(&game->MissionResultData);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(MissionResultDialogTest, TheStarsTurnOneAtATimeAfterThreeSeconds) {
    struct Case {
        const char* name;
        game::MissionResult result;
        int rating;
    };
    game::MissionResult three = Result(ResultType::FAIL);  // a failure rated above 300 shows three
    three.KilledZombies = three.HeadShots = three.RemovedLimbs = three.Disintegrations = 10;
    for (int shot = 0; shot < 10; ++shot) three.RegisterShot(true);
    for (const Case& c : {Case{"rating 0", Result(ResultType::FAIL), 0}, Case{"rating 3", three, 3},
                          Case{"rating 5", FiveStars(), 5}}) {
        SCOPED_TRACE(c.name);
        MissionResultDialog& shown = ShowResult(c.result);
        // The rating is asserted first because the expected times, pictures and sound count below
        // all follow from it.
        ASSERT_EQ(offer->MissionRating(), c.rating);
        ASSERT_TRUE(shown.starFull() && shown.starHalf()) << "both pictures load from their images\n" << log.Text();
        // 2.9 s stops six frames short of the 3 s delay, leaving room for rounding while still
        // showing that nothing turns early.
        Watch(shown, 2.9f);
        for (const engine::Ref<engine::Image>& star : shown.Stars)
            EXPECT_EQ(star->GetSprite(), scenePicture) << "the scene's picture until the stars start";
        // This reaches 4.9 s after the start. The fifth star's effect begins at 3 + 4 * 0.25 = 4 s
        // and the star is full at 4.25 s, so even five stars are finished by then.
        Watch(shown, 2.f);
        for (int i = 0; i < MissionResultDialog::kMaxStars; ++i) {
            SCOPED_TRACE(i);
            const auto index = static_cast<size_t>(i);
            if (i < c.rating) {
                // Seen from 2.9 s on: the effect at 3 + 0.25 i s, the star full 0.25 s later.
                EXPECT_NEAR(effectAt[index] + 2.9f, MissionResultDialog::kStarsDelay + 0.25f * i, 1.5f * kFrame);
                EXPECT_NEAR(fullAt[index] - effectAt[index], MissionResultDialog::kStarStep, 1.5f * kFrame);
                EXPECT_EQ(shown.Stars[index]->GetSprite(), shown.starFull());
            } else {
                // Stars beyond the rating still change, from the scene's picture to the half one,
                // but without effect or sound. With rating 0 that goes for all five.
                EXPECT_LT(effectAt[index], 0.f) << "no effect for a star not earned";
                EXPECT_EQ(shown.Stars[index]->GetSprite(), shown.starHalf());
            }
        }
        EXPECT_EQ(soundPlays, c.rating) << "one sound per earned star";
        shown.Close();
        ASSERT_TRUE(engine::SceneLoader::LoadSceneNow("empty")) << log.Text();
        Step();
        BuildCity();
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(MissionResultDialogTest, ALayoutWithFewerStarsOrEffectsShowsWhatItHas) {
    struct Case {
        int stars, effects;
    };
    // The rating is five each time. With 3 stars and 5 effects the last two effects have no star;
    // with 5 stars and 2 effects the last three stars turn without one; with neither, the dialog
    // must still open and close.
    for (const Case& c : {Case{3, 5}, Case{5, 2}, Case{0, 0}}) {
        SCOPED_TRACE(std::to_string(c.stars) + " stars, " + std::to_string(c.effects) + " effects");
        MissionResultDialog& shown = ShowResult(FiveStars(), c.stars, c.effects);
        Watch(shown, 5.f);
        for (int i = 0; i < c.stars; ++i) EXPECT_EQ(shown.Stars[static_cast<size_t>(i)]->GetSprite(), shown.starFull());
        // An effect goes with its star: one whose star is missing stays still.
        for (int i = 0; i < c.effects; ++i) EXPECT_EQ(effectAt[static_cast<size_t>(i)] >= 0.f, i < c.stars) << i;
        // The sound goes with the star and not with its effect: 5 stars with 2 effects still give
        // five sounds.
        EXPECT_EQ(soundPlays, c.stars);
        shown.Close();
        EXPECT_EQ(game->MissionResultData.Result, ResultType::NONE) << "the chain went on";
        ASSERT_TRUE(engine::SceneLoader::LoadSceneNow("empty")) << log.Text();
        Step();
        BuildCity();
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(MissionResultDialogTest, ClosingDuringTheStarsStopsThemAndPaysOnce) {
    game::PlayerPersistantInfo& record = game->PlayerPersistentInfo();
    MissionResultDialog& shown = ShowResult(FiveStars());
    const int money = record.PlayerData.Params.Money;
    const int experience = record.PlayerData.Params.Experience;
    const game::CityMissionInfo::Payout payout = offer->ComputePayout();
    ASSERT_GT(payout.totalMoney, 0);
    EXPECT_TRUE(manager->Input()->m_Disabled) << "the map is locked under the debriefing";
    EXPECT_EQ(record.PlayerData.Params.Money, money) << "nothing paid before the close";
    // Unlike the plain `site` pointer, this reference turns false once the site is destroyed, so
    // it can be checked after the close.
    const engine::Ref<game::CitySiteIcon> played(site);
    // At 3.4 s the first star has been full since 3.25 s, and the second one's effect is running
    // with its star due to turn at 3.5 s. The close therefore falls in the middle of a step.
    Watch(shown, 3.4f);  // the first star turned, the second on its way
    shown.CloseButton->Press();
    shown.CloseButton->Press();  // a second click on the way out
    shown.Close();               // and the back button
    EXPECT_EQ(record.PlayerData.Params.Money, money + payout.totalMoney);
    // Only bonusXp is added at the close, not the totalExperience that the dialog displays.
    EXPECT_EQ(record.PlayerData.Params.Experience, experience + payout.bonusXp)
        << "the kills' experience came during the mission";
    EXPECT_FALSE(shown.Owner().ActiveSelf());
    EXPECT_FALSE(root->DialogBg2->ActiveSelf());
    EXPECT_EQ(game->MissionResultData.Result, ResultType::NONE);
    EXPECT_FALSE(manager->Input()->m_Disabled);
    // The pictures are noted right after the close and compared again 3 s later, well past the
    // time the remaining stars would have turned. A sequence still running would change the second
    // star.
    std::vector<engine::Sprite*> stars;
    for (const engine::Ref<engine::Image>& star : shown.Stars) stars.push_back(star->GetSprite().get());
    Watch(shown, 3.f);
    for (size_t i = 0; i < stars.size(); ++i) EXPECT_EQ(shown.Stars[i]->GetSprite().get(), stars[i]) << i;
    EXPECT_FALSE(played) << "the played site is gone";
    EXPECT_EQ(record.PlayerData.Params.Money, money + payout.totalMoney) << "paid once";
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(MissionResultDialogTest, AFailedMissionPaysTheMoneyFoundAndKeepsItsSite) {
    game::PlayerPersistantInfo& record = game->PlayerPersistentInfo();
    game::MissionResult result = Result(ResultType::FAIL);
    result.KilledZombies = 6;
    result.CollectedMoney = 77;
    MissionResultDialog& shown = ShowResult(result);
    const engine::Ref<game::CitySiteIcon> kept(site);
    // The offers are noted before the close so that a failure can be shown to leave the map as it
    // was.
    const std::vector<int> slots = OfferSlots();
    const int money = record.PlayerData.Params.Money;
    const int experience = record.PlayerData.Params.Experience;
    EXPECT_EQ(shown.MissionRewardVal->GetText(), "0$") << "no reward for a failure";
    shown.Close();
    Step();
    EXPECT_EQ(record.PlayerData.Params.Money, money + 77);
    EXPECT_EQ(record.PlayerData.Params.Experience, experience) << "no bonus experience";
    EXPECT_TRUE(kept) << "the site stays";
    EXPECT_EQ(OfferSlots(), slots) << "no new offers";
    EXPECT_EQ(manager->activeIcon(), nullptr);
    // A failed mission raises MissionCount, yet totalMissionsPlayed() remains 0, so the two
    // counters cannot stand in for each other.
    EXPECT_EQ(record.PlayerData.Params.MissionCount, 1);
    EXPECT_EQ(record.totalMissionsPlayed(), 0);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(MissionResultDialogTest, ThePayoutIsSavedBeforeTheMissionIsCounted) {
    game::PlayerPersistantInfo& record = game->PlayerPersistentInfo();
    std::vector<std::pair<int, int>> writes;  // money and missions counted at each write of the record
    // The record is captured by reference, so each entry holds the money and count as they stand
    // at the moment of that write.
    prefs->onRecordWritten = [&] {
        writes.emplace_back(record.PlayerData.Params.Money, record.PlayerData.Params.MissionCount);
    };
    MissionResultDialog& shown = ShowResult(FiveStars());
    const int money = record.PlayerData.Params.Money;
    const int missions = record.PlayerData.Params.MissionCount;
    const int paid = offer->ComputePayout().totalMoney;
    // Booting the city and showing the result may write the record too, so the list is emptied to
    // leave only the writes made by the close.
    writes.clear();
    shown.Close();
    // This must stop the test when it fails, since front() and back() are not allowed on an empty
    // list.
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ(writes.front(), std::make_pair(money + paid, missions))
        << "the first write holds the payout, before any later step of the chain";
    // The last write holds both the payout and the raised count, so nothing from the close is left
    // only in memory.
    EXPECT_EQ(writes.back(), std::make_pair(money + paid, missions + 1));
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(MissionResultDialogTest, AResultWithoutAnActiveSitePlacesOffersUnlocksAndClearsTheResult) {
    BuildDialog();
    BootCity();
    // The loop runs over a copy of the list, so destroying sites cannot upset the iteration if the
    // manager removes them from its own list.
    for (const engine::Ref<game::CitySiteIcon>& icon : std::vector(manager->siteManager()->SpawnedIcons()))
        manager->siteManager()->DestroySpawnedSite(icon.Get());
    Step();
    // The map is locked by hand here, so finding it unlocked at the end proves that
    // ShowMissionResult() released it even with no dialog to close.
    manager->DisableInput();
    game->MissionResultData = FiveStars();
    // FiveStars() would earn a payout if a mission were active, so unchanged money shows that
    // nothing is paid without a site.
    const int money = game->PlayerPersistentInfo().PlayerData.Params.Money;
    manager->ShowMissionResult();
    EXPECT_FALSE(root->MissionResultDialog->isVisible()) << "nothing to show";
    EXPECT_EQ(game->MissionResultData.Result, ResultType::NONE);
    EXPECT_FALSE(manager->Input()->m_Disabled);
    EXPECT_GT(manager->siteManager()->SpawnedIcons().size(), 0u) << "the map is filled again";
    EXPECT_EQ(game->PlayerPersistentInfo().PlayerData.Params.Money, money) << "nothing paid";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "CityManager::ShowMissionResult()"), 1) << log.Text();
}

TEST_F(MissionResultDialogTest, ADebriefingThatCannotBeShownLetsTheChainGoOn) {
    BuildDialog();
    BootCity();
    // Without the screen stack the dialog's Show() fails and logs one error, which the last check
    // counts. No close will ever come from the player, so the manager has to finish the chain
    // itself.
    engine::DestroyImmediate(*screens);  // a canvas without its screen stack
    site = manager->siteManager()->SpawnedIcons().front().Get();
    manager->SetActiveIcon(site);
    game->MissionResultData = Result(ResultType::FAIL);
    // A failure earns no reward, so the 40 collected is the whole payout and the expected sum can
    // be written as a plain number.
    game->MissionResultData.CollectedMoney = 40;
    const int money = game->PlayerPersistentInfo().PlayerData.Params.Money;
    manager->ShowMissionResult();
    EXPECT_EQ(game->PlayerPersistentInfo().PlayerData.Params.Money, money + 40) << "paid as its close would";
    EXPECT_EQ(game->MissionResultData.Result, ResultType::NONE);
    EXPECT_FALSE(manager->Input()->m_Disabled) << "the map is not left locked";
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "UIScreen::Show()"), 1) << log.Text();
}

}  // namespace

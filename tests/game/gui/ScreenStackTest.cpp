// The city's engine-UI screen stack: showing, covering, clearing and closing screens, the back
// button on the map asking whether to quit, the rewarded-video reward, the screen roots' instances
// across scene loads, and the sprites found by name in the shipped HUD sheet.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/data/DataPath.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/net/AdService.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/city/CityInput.h"
#include "game/city/CityManager.h"
#include "game/city/MainBottom.h"
#include "game/city/StatusBar.h"
#include "game/core/CoreFixture.h"
#include "game/core/Game.h"
#include "game/core/GameSaveLoadUtl.h"
#include "game/gui/AnimatedNumber.h"
#include "game/gui/EUIManager.h"
#include "game/gui/EUISpriteManager.h"
#include "game/gui/ExitDialog.h"
#include "game/gui/QuickButton.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/ScreenManager.h"
#include "game/gui/ScrollSelection.h"
#include "game/gui/UIScreen.h"
#include "game/online/PavlixSdk.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace {

using engine::Button;
using engine::SceneObject;
using game::CityManager;
using game::EUIManager;
using game::EUISpriteManager;
using game::ScreenManager;
using game::UIScreen;

// A screen that counts what the stack does to it.
class CountingScreen : public UIScreen {
public:
    // Each override counts first and then runs the base method, so the screen behaves as a plain
    // UIScreen while the tests can tell one showing from two.
    void Active() override {
        ++actives;
        UIScreen::Active();
    }
    void Deactive() override {
        ++deactives;
        UIScreen::Deactive();
    }
    void Hide() override {
        ++hides;
        UIScreen::Hide();
    }
    int actives = 0, deactives = 0, hides = 0;
};

// Makes the type known under this name before the tests run; the canvas built from data further
// down finds its shop screen by the component name CountingScreen.
const auto s_countingScreen = engine::ComponentType<CountingScreen>("CountingScreen");

// Stands in for the ad service: a request only stores the reward callback, and calling it from a
// test means that the video was watched. Interstitials do nothing.
class RecordingAdBackend final : public engine::AdBackend {
public:
    void ShowInterstitial() override {}
    void ShowRewardedVideo(std::function<void()> onRewarded, std::function<void()> /*onRefused*/) override { videos.push_back(std::move(onRewarded)); }
    std::vector<std::function<void()>> videos;
};

// The city's engine-UI root built in code, as the city scene holds it: the city object with its
// controller and input, the canvas root with the screen stack, the status and bottom bars, the
// exit question, two screens standing for the shop and a dialog, two fires and the video button.
struct CityRig {
    // Plain pointers into the running scene: the rig owns none of the objects, and a scene load
    // takes them away, so they must not be used after one.
    SceneObject* city = nullptr;
    game::CityInput* input = nullptr;
    EUIManager* root = nullptr;
    ScreenManager* stack = nullptr;
    game::StatusBar* statusBar = nullptr;
    game::MainBottom* bottom = nullptr;
    game::ExitDialog* exit = nullptr;
    CountingScreen* shop = nullptr;
    CountingScreen* equip = nullptr;
    CountingScreen* dialog = nullptr;
    Button* back = nullptr;
    Button* ok = nullptr;
    Button* cancel = nullptr;
    Button* adButton = nullptr;
    Button* quickShop = nullptr;
    engine::ParticleSystem* fire = nullptr;
    engine::ParticleSystem* splash = nullptr;

    static SceneObject& Child(const std::string& name, SceneObject& parent) {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetParent(&parent.GetTransform(), false);
        return object;
    }

    // Sets up the controller first, then an inactive canvas with its children and references, and
    // switches the canvas on last. A component that looks for its references when it wakes
    // therefore finds them.
    CityRig() {
        city = &SceneObject::Create("City");
        input = &city->AddComponent<game::CityInput>();
        // The screen stack needs only the controller's input lock, not the map it starts up.
        city->AddComponent<CityManager>().SetEnabled(false);

        SceneObject& canvas = SceneObject::Create("CityCanvas");
        canvas.SetActive(false);  // its fields are set before it wakes, as a scene file sets them
        root = &canvas.AddComponent<EUIManager>();
        stack = &canvas.AddComponent<ScreenManager>();

        SceneObject& bar = Child("StatusBar", canvas);
        statusBar = &bar.AddComponent<game::StatusBar>();
        statusBar->OptionButton = Child("OptionButton", bar).AddComponent<Button>();
        back = &Child("BackButton", bar).AddComponent<Button>();
        statusBar->BackButton = back;
        bottom = &Child("MainBottom", canvas).AddComponent<game::MainBottom>();

        SceneObject& exitObject = Child("ExitDialog", canvas);
        exit = &exitObject.AddComponent<game::ExitDialog>();
        ok = &Child("OkButton", exitObject).AddComponent<Button>();
        cancel = &Child("CancelButton", exitObject).AddComponent<Button>();
        exit->OkButton = ok;
        exit->CancelButton = cancel;
        // The exit question and the dialog start switched off by the rig, whereas the shop and
        // loadout screens are left on, so that the first test can see the root hide them.
        exitObject.SetActive(false);

        shop = &Child("Shop", canvas).AddComponent<CountingScreen>();
        equip = &Child("Equip", canvas).AddComponent<CountingScreen>();
        dialog = &Child("MissionStartDialog", canvas).AddComponent<CountingScreen>();
        dialog->Owner().SetActive(false);
        // Both effects go into the root's effectFire list and differ in nothing but their names,
        // yet a screen in front switches off only this one. The names are thus part of what is
        // tested and cannot be changed freely.
        fire = &Child("fireBig", canvas).AddComponent<engine::ParticleSystem>();
        splash = &Child("splashFountain", canvas).AddComponent<engine::ParticleSystem>();
        adButton = &Child("AdButton", canvas).AddComponent<Button>();
        SceneObject& quick = Child("QuickButtons", canvas);
        auto& quickButtons = quick.AddComponent<game::QuickButton>();
        quickShop = &Child("ShopButton", quick).AddComponent<Button>();
        quickButtons.ShopButton = quickShop;

        root->statusBar = statusBar;
        root->mainBottom = bottom;
        root->ExitDialog = exit;
        root->shop = shop;
        root->equip = equip;
        root->MissionStartDialog = dialog;
        root->effectFire = {fire, splash};
        root->AdButton = adButton;
        canvas.SetActive(true);
    }

    // Reads the lock flag itself; opening a screen sets it, and returning to the map clears it.
    bool InputOn() const { return !input->m_Disabled; }
    bool BottomShown() const { return bottom->Owner().ActiveInHierarchy(); }
};

class ScreenStackTest : public test::CoreTest {
protected:
    ScreenStackTest() {
        auto owned = std::make_unique<RecordingAdBackend>();
        // Ownership moves to the ad service on the next line, so the test keeps a plain pointer
        // for looking at the requests.
        ads = owned.get();
        engine::AdService::SetBackend(std::move(owned));
    }
    ~ScreenStackTest() override {
        // The runtime goes first, while the backend is still in place for objects that are torn
        // down with it. Left to the base destructor, that would happen after the backend has been
        // unset.
        runtime.reset();
        engine::AdService::SetBackend(nullptr);
    }
    RecordingAdBackend* ads = nullptr;
};

TEST_F(ScreenStackTest, TheRootStartsWithTheShopAndLoadoutHidden) {
    CityRig rig;
    Step();
    EXPECT_FALSE(rig.shop->Owner().ActiveSelf());
    EXPECT_FALSE(rig.equip->Owner().ActiveSelf());
    // Hiding the two screens at the start is not the same as showing and closing them: the stack
    // stays empty.
    EXPECT_EQ(rig.stack->screenStackDepth(), 0);
    EXPECT_EQ(rig.root->GetScreenManager(), rig.stack);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(ScreenStackTest, ShowingTheScreenInFrontDoesNothing) {
    CityRig rig;
    Step();
    rig.shop->Show();
    ASSERT_EQ(rig.stack->screenStackDepth(), 1);
    // The rig never names the screen, so the name was filled in by the code under test.
    EXPECT_FALSE(rig.shop->screenName.empty());
    EXPECT_EQ(rig.stack->activeScreenName(), rig.shop->screenName);
    EXPECT_TRUE(rig.shop->Owner().ActiveSelf());
    EXPECT_TRUE(rig.shop->isEnabled());
    EXPECT_TRUE(rig.shop->isVisible());

    rig.shop->Show();
    EXPECT_EQ(rig.stack->screenStackDepth(), 1);
    // Still 1: the second Show() finds the shop in front and does not cover and activate it again.
    EXPECT_EQ(rig.shop->actives, 1);
    EXPECT_EQ(rig.shop->deactives, 0);
    EXPECT_EQ(rig.shop->hides, 0);
}

TEST_F(ScreenStackTest, ShopThenDialogThenShopLeavesOnlyTheShop) {
    CityRig rig;
    Step();
    rig.shop->Show();
    rig.dialog->Show();
    ASSERT_EQ(rig.stack->screenStackDepth(), 2);
    EXPECT_EQ(rig.stack->activeScreen(), rig.dialog);
    // Covered: still on the stack, not shown.
    EXPECT_FALSE(rig.shop->Owner().ActiveSelf());
    EXPECT_TRUE(rig.shop->isEnabled());
    EXPECT_FALSE(rig.shop->isVisible());

    // The shop is already on the stack below the dialog. Showing it again does not push a second
    // entry but takes away what lies above it, so the depth falls from 2 to 1.
    rig.shop->Show();
    ASSERT_EQ(rig.stack->screenStackDepth(), 1);
    EXPECT_EQ(rig.stack->activeScreen(), rig.shop);
    EXPECT_EQ(rig.stack->activeScreenName(), rig.shop->screenName);
    EXPECT_TRUE(rig.shop->Owner().ActiveSelf());
    EXPECT_FALSE(rig.dialog->Owner().ActiveSelf());
    EXPECT_FALSE(rig.dialog->isEnabled());
    EXPECT_FALSE(rig.InputOn());  // still over the map

    // And the shop now in front is not shown again.
    const int actives = rig.shop->actives;
    rig.shop->Show();
    EXPECT_EQ(rig.shop->actives, actives);
    EXPECT_EQ(rig.stack->screenStackDepth(), 1);
}

TEST_F(ScreenStackTest, BackClosesTheFrontScreenAndOnTheMapAsksWhetherToQuit) {
    CityRig rig;
    Step();
    // Both are asserted before a screen opens, since the later checks that input and fires go off
    // would mean nothing if they had been off already.
    ASSERT_TRUE(rig.InputOn());
    ASSERT_TRUE(rig.fire->IsPlaying());

    rig.shop->Show();
    EXPECT_FALSE(rig.InputOn());
    EXPECT_FALSE(rig.BottomShown());
    EXPECT_FALSE(rig.fire->Owner().ActiveSelf());   // the city's fires stop behind a screen
    EXPECT_TRUE(rig.splash->Owner().ActiveSelf());  // but not the splashes
    rig.dialog->Show();

    // One press takes away one screen. The shop was covered, not closed, so it comes back into
    // view, and input stays locked because the stack is not empty.
    rig.back->Press();  // closes the dialog, uncovers the shop
    EXPECT_EQ(rig.stack->screenStackDepth(), 1);
    EXPECT_TRUE(rig.shop->Owner().ActiveSelf());
    EXPECT_EQ(rig.stack->activeScreenName(), rig.shop->screenName);
    EXPECT_FALSE(rig.InputOn());

    rig.back->Press();  // closes the shop: back on the map
    EXPECT_EQ(rig.stack->screenStackDepth(), 0);
    EXPECT_TRUE(rig.stack->activeScreenName().empty());
    EXPECT_TRUE(rig.InputOn());
    EXPECT_TRUE(rig.BottomShown());
    EXPECT_TRUE(rig.fire->Owner().ActiveSelf());
    EXPECT_TRUE(rig.back->Owner().ActiveSelf());

    // With an empty stack the same button opens the exit question, which is an ordinary entry on
    // the stack and locks input like the other screens.
    rig.back->Press();  // on the map: the exit question
    EXPECT_EQ(rig.stack->activeScreen(), rig.exit);
    EXPECT_TRUE(rig.exit->Owner().ActiveSelf());
    EXPECT_FALSE(rig.InputOn());

    rig.cancel->Press();  // Cancel: back to the map, input on
    EXPECT_EQ(rig.stack->screenStackDepth(), 0);
    EXPECT_FALSE(rig.exit->Owner().ActiveSelf());
    EXPECT_TRUE(rig.InputOn());
    EXPECT_TRUE(rig.BottomShown());
    EXPECT_FALSE(engine::Application::IsQuitting());

    // The question must be askable more than once, so cancelling may not leave it marked as open.
    // The application is asked to quit by OK, not by opening the question.
    rig.back->Press();  // asks again
    EXPECT_EQ(rig.stack->activeScreen(), rig.exit);
    rig.ok->Press();
    EXPECT_TRUE(engine::Application::IsQuitting());
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(ScreenStackTest, ClosingOrHidingWithAnEmptyStackDoesNothing) {
    CityRig rig;
    Step();
    rig.bottom->Show(false);  // whatever the map shows stays as it is
    // Input locked and bar hidden is the opposite of what closing the last screen brings. If a
    // call below ran that path on an empty stack, one of the two would flip and be noticed.
    rig.input->m_Disabled = true;
    rig.stack->CloseScreen();
    rig.stack->HideTopScreen();
    rig.stack->ClearStack();
    EXPECT_EQ(rig.stack->screenStackDepth(), 0);
    EXPECT_EQ(rig.stack->activeScreen(), nullptr);
    EXPECT_FALSE(rig.BottomShown());
    EXPECT_FALSE(rig.InputOn());
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(ScreenStackTest, AnUnregisteredNameIsReportedAndTheStackStays) {
    CityRig rig;
    Step();
    rig.shop->Show();
    // An unknown name leaves the stack untouched: the shop stays in front and shown, and the
    // failure is told by one logged error.
    rig.stack->ShowScreen("Casino");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Screen with name [ Casino ] doesn't exist !!!"), 1) << log.Text();
    EXPECT_EQ(rig.stack->screenStackDepth(), 1);
    EXPECT_EQ(rig.stack->activeScreen(), rig.shop);
    EXPECT_TRUE(rig.shop->Owner().ActiveSelf());
}

TEST_F(ScreenStackTest, RegisteringAgainOverwritesBothWays) {
    CityRig rig;
    Step();
    // Names and screens are kept in two directions. After these three calls the name Shop leads to
    // the dialog, while the shop screen still has Shop as its name; the dialog was first Shop and
    // then Briefing, the later name replacing the earlier.
    rig.stack->RegisterScreen("Shop", *rig.shop);
    rig.stack->RegisterScreen("Shop", *rig.dialog);  // the name again: now the dialog's
    EXPECT_EQ(rig.stack->GetScreen("Shop"), rig.dialog);
    rig.stack->RegisterScreen("Briefing", *rig.dialog);  // the screen again: its new name
    EXPECT_EQ(rig.stack->NameOf(*rig.dialog), "Briefing");
    EXPECT_EQ(rig.stack->NameOf(*rig.shop), "Shop");
    rig.stack->ShowScreen("Briefing");
    EXPECT_EQ(rig.stack->activeScreen(), rig.dialog);
}

TEST_F(ScreenStackTest, TheQuickButtonOpensTheShop) {
    CityRig rig;
    Step();
    // The rig gives QuickButton no reference to the root or the stack, so the press must find the
    // way to the shop by itself.
    rig.quickShop->Press();
    EXPECT_EQ(rig.stack->activeScreen(), rig.shop);
    EXPECT_TRUE(rig.shop->Owner().ActiveSelf());
}

TEST_F(ScreenStackTest, DialogBackgroundsFollowTheIndex) {
    CityRig rig;
    SceneObject& bg1 = SceneObject::Create("DialogBg1");
    SceneObject& bg2 = SceneObject::Create("DialogBg2");
    rig.root->DialogBg1 = bg1;
    rig.root->DialogBg2 = bg2;
    struct Case {
        int index;
        bool show, first, second;
    };
    // The cases run in this order on the same two objects, so each starts from what the last one
    // left. The third hides with index 1 although background 2 is the one shown, which proves that
    // false switches both off; index 3 belongs to neither and shows nothing.
    for (const Case& c : {Case{1, true, true, false}, Case{2, true, false, true}, Case{1, false, false, false},
                          Case{3, true, false, false}, Case{2, false, false, false}}) {
        rig.root->ShowDialogBg(c.index, c.show);
        EXPECT_EQ(bg1.ActiveSelf(), c.first) << c.index << " " << c.show;
        EXPECT_EQ(bg2.ActiveSelf(), c.second) << c.index << " " << c.show;
    }
}

TEST_F(ScreenStackTest, AWatchedRewardedVideoPays5000MoneyAnd40GoldAndSaves) {
    // The reward is paid into this object's player record, so it is made before the button is
    // pressed; the next test leaves it out and gets an error instead.
    game::Game& theGame = SceneObject::Create("Game").AddComponent<game::Game>();
    CityRig rig;
    Step();
    game::PlayerPersistantInfo& record = theGame.PlayerPersistentInfo();
    const int money = record.money(), gold = record.gold();

    rig.adButton->Press();
    ASSERT_EQ(ads->videos.size(), 1u);
    EXPECT_EQ(record.money(), money);  // nothing before the video is watched
    ads->videos[0]();
    EXPECT_EQ(record.money(), money + 5000);
    EXPECT_EQ(record.gold(), gold + 40);

    // Read back through a second, fresh record, because the one in memory would show the reward
    // even if nothing had been saved. It is initialised before the load.
    const auto saved = game::GameSaveLoadUtl::OpenReadPlayerData();
    ASSERT_NE(saved, nullptr);
    game::PlayerPersistantInfo loaded;
    loaded.Initialize();
    loaded.Load(*saved);
    EXPECT_EQ(loaded.money(), money + 5000);
    EXPECT_EQ(loaded.gold(), gold + 40);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(ScreenStackTest, AVideoWatchedWithoutAGameIsReportedNotCounted) {
    CityRig rig;
    Step();
    rig.adButton->Press();
    ASSERT_EQ(ads->videos.size(), 1u);
    // There is no Game object and so no record to pay into; the callback logs one error instead.
    ads->videos[0]();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "EUIManager::GiveAdReward()"), 1) << log.Text();
}

TEST_F(ScreenStackTest, TheRootsInstancesGoWithTheirSceneAndComeWithTheNext) {
    // Two rounds, because the first shows that the instances are cleared with their scene and the
    // second that new objects can take their places. An instance left over from round 0 would make
    // the second round's comparisons fail.
    for (int load = 0; load < 2; ++load) {
        CityRig rig;
        EUISpriteManager& sprites = SceneObject::Create("Sprites").AddComponent<EUISpriteManager>();
        Step();
        EXPECT_EQ(EUIManager::Instance(), rig.root) << load;
        EXPECT_EQ(EUISpriteManager::Instance(), &sprites) << load;
        EXPECT_EQ(CityManager::Instance(), rig.city->GetComponent<CityManager>()) << load;
        EXPECT_EQ(game::StatusBar::Instance(), rig.statusBar) << load;
        EXPECT_EQ(game::MainBottom::Instance(), rig.bottom) << load;
        // Leaves a screen open, so that the scene goes while the stack is not empty.
        rig.shop->Show();

        // Takes away what the rig pointed to; from here only the static instances are looked at.
        ASSERT_TRUE(engine::SceneLoader::LoadSceneNow("empty")) << log.Text();
        Step();
        EXPECT_EQ(EUIManager::Instance(), nullptr) << load;
        EXPECT_EQ(EUISpriteManager::Instance(), nullptr) << load;
        EXPECT_EQ(CityManager::Instance(), nullptr) << load;
        EXPECT_EQ(game::StatusBar::Instance(), nullptr) << load;
        EXPECT_EQ(game::MainBottom::Instance(), nullptr) << load;
    }
}

TEST_F(ScreenStackTest, TheRootIsWiredFromData) {
    // References are written as a path from the root object plus the component's type. The root
    // names children that come later in the text, so they can be resolved only once those children
    // exist. Several fields the rig sets, such as equip, mainBottom and AdButton, are absent, and
    // the error count at the end shows that the root copes with that.
    const auto prefab = engine::Prefab::FromText(R"({
      "name": "CityCanvas",
      "components": [
        {"type": "EUIManager", "fields": {
          "statusBar": {"ref": "CityCanvas/StatusBar", "component": "StatusBar"},
          "shop": {"ref": "CityCanvas/Shop", "component": "CountingScreen"},
          "ExitDialog": {"ref": "CityCanvas/ExitDialog", "component": "ExitDialog"},
          "effectFire": [{"ref": "CityCanvas/fire", "component": "ParticleSystem"}]}},
        {"type": "ScreenManager"}
      ],
      "children": [
        {"name": "StatusBar", "components": [{"type": "StatusBar", "fields": {
           "BackButton": {"ref": "CityCanvas/StatusBar/BackButton", "component": "Button"}}}],
         "children": [{"name": "BackButton", "components": [{"type": "Button"}]}]},
        {"name": "Shop", "components": [{"type": "CountingScreen"}]},
        {"name": "ExitDialog", "active": false, "components": [{"type": "ExitDialog", "fields": {
           "CancelButton": {"ref": "CityCanvas/ExitDialog/Cancel", "component": "Button"}}}],
         "children": [{"name": "Cancel", "components": [{"type": "Button"}]}]},
        {"name": "fire", "components": [{"type": "ParticleSystem"}]}
      ]
    })", "CityCanvasTest");
    ASSERT_NE(prefab, nullptr) << log.Text();
    SceneObject& canvas = engine::Instantiate(*prefab);
    Step();
    EUIManager* root = canvas.GetComponent<EUIManager>();
    ASSERT_EQ(EUIManager::Instance(), root);
    ASSERT_NE(root->shop.Get(), nullptr);
    EXPECT_FALSE(root->shop->Owner().ActiveSelf());
    ASSERT_EQ(root->effectFire.size(), 1u);

    root->shop->Show();
    EXPECT_FALSE(root->effectFire[0]->Owner().ActiveSelf());
    Button* back = root->statusBar->BackButton.Get();
    ASSERT_NE(back, nullptr);
    back->Press();  // closes the shop
    EXPECT_EQ(root->GetScreenManager()->screenStackDepth(), 0);
    back->Press();  // asks whether to quit
    EXPECT_EQ(root->GetScreenManager()->activeScreen(), root->ExitDialog.Get());
    root->ExitDialog->CancelButton->Press();
    EXPECT_EQ(root->GetScreenManager()->screenStackDepth(), 0);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

// ----- Strip helpers -----

TEST_F(ScreenStackTest, TheSelectionWindowMeasuresItselfInTheViewportsSpace) {
    SceneObject& viewport = SceneObject::Create("Viewport");
    viewport.GetTransform().SetPosition({100.f, 50.f, 0.f});
    viewport.GetTransform().SetLocalScale({2.f, 2.f, 1.f});
    SceneObject& window = SceneObject::Create("Selection");
    auto& rect = window.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({80.f, 40.f});
    window.GetTransform().SetPosition({130.f, 60.f, 0.f});
    auto& selection = window.AddComponent<game::ScrollSelection>();
    selection.Viewport = viewport;

    EXPECT_FLOAT_EQ(selection.Width(), 80.f);
    // The viewport's position and scale are undone: (130 - 100) / 2 = 15 and (60 - 50) / 2 = 5.
    const engine::Vector3 local = selection.InverseToViewportPosition(window.GetTransform());
    EXPECT_FLOAT_EQ(local.x, 15.f);
    EXPECT_FLOAT_EQ(local.y, 5.f);
    // Starts at the local x and adds the width as it is, not divided by the scale: 15 + 80 = 95.
    const engine::Vector2 range = selection.XRange();
    EXPECT_FLOAT_EQ(range.x, 15.f);
    EXPECT_FLOAT_EQ(range.y, 95.f);

    selection.Viewport = nullptr;  // no viewport: world space
    EXPECT_FLOAT_EQ(selection.XRange().x, 130.f);
}

TEST_F(ScreenStackTest, AnAnimatedNumberPutsBackTheScaleItWasWrappedWith) {
    SceneObject& object = SceneObject::Create("Gold");
    object.GetTransform().SetLocalScale({1.5f, 1.5f, 1.f});
    auto& label = object.AddComponent<game::GUIBase_Label>();
    // Takes the scale at this moment, 1.5, as the one to go back to; later changes to the
    // transform do not alter it.
    const game::AnimatedNumber number(&label);
    EXPECT_EQ(number.Label(), &label);
    object.GetTransform().SetLocalScale({2.4f, 2.4f, 1.f});  // pulsed while counting
    number.RestoreOrigScale();
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 1.5f);
    EXPECT_FLOAT_EQ(number.OrigScale().y, 1.5f);

    const game::AnimatedNumber none(nullptr);
    none.RestoreOrigScale();
    EXPECT_EQ(none.Label(), nullptr);
}

// ----- Sprites -----

// Every "ImageName" under the records of a settings template.
void CollectImageNames(const nlohmann::json& node, std::vector<std::string>& out) {
    if (node.is_object()) {
        // A name that is not a string is passed over. The search then goes on into all values of
        // the object, since records can lie inside records; plain values end it.
        if (auto it = node.find("ImageName"); it != node.end() && it->is_string()) out.push_back(it->get<std::string>());
        for (const auto& [key, value] : node.items()) CollectImageNames(value, out);
    } else if (node.is_array()) {
        for (const auto& value : node) CollectImageNames(value, out);
    }
}

std::vector<std::string> ImageNames(const std::string& settings) {
    const std::optional<std::string> text = engine::DataPath::ReadText("Resources/_Settings/" + settings + ".json");
    EXPECT_TRUE(text.has_value()) << settings;
    std::vector<std::string> names;
    // The arguments after the text are no callback, exceptions on and comments ignored, so the
    // settings may hold comments, while broken JSON throws and fails the test. A missing file
    // gives an empty list, and the counts expected by the caller then fail too.
    if (text) CollectImageNames(nlohmann::json::parse(*text, nullptr, true, true), names);
    return names;
}

TEST_F(ScreenStackTest, TheHudSheetHoldsEveryNamedSprite) {
    EUISpriteManager& sprites = SceneObject::Create("Sprites").AddComponent<EUISpriteManager>();
    // The list and the sheet must agree in both directions: the loop below finds each name in the
    // sheet, and the final count leaves no sprite over. A sprite added to the sheet therefore
    // needs its name here, unless the settings already bring it.
    std::vector<std::string> names = {
        "CrosshairArmLeft", "CrosshairArmRight", "CrosshairArmUp", "CrosshairArmDown", "CrosshairCenter",
        "HitMarkTL", "HitMarkTR", "HitMarkBL", "HitMarkBR",
        "RadarFace", "RadarFaceLow", "RadarPulse", "RadarBlip", "RadarCenter", "RadarTarget", "RadarCarrySource",
        "RadarCarryTarget", "RadarProtect", "ZombiesBehind", "ZombiesBehindBck",
        "HealthSegment", "HealthSegmentEmpty", "HealthCritical", "MoneyIcon", "MissionIconKill", "MissionIconTime",
        "MissionIconProtect", "MissionIconCarry", "ShieldIcon", "CarryIcon", "RepairIcon",
        "Dpad", "DpadJoy", "ButtonFire", "ButtonReload", "ButtonAim", "ButtonPause", "White",
        // The city map's: difficulty stars, offer and bonus marks, plates, panels and bar buttons.
        "Star", "StarEmpty", "MarkStory", "MarkMission", "MarkBonus", "IconBg", "LabelPlate", "DialogPanel",
        "CityButton", "ButtonBack", "ButtonOptions",
        // The contest buttons: the disc, its ring and the success and fail marks.
        "ContestButton", "ContestRing", "ContestSuccess", "ContestFail",
        // The combat info's torn-off parts and its hit series.
        "CombatHead", "CombatArm", "CombatLeg", "CombatBody", "CombatHits",
        // The city's top bar: the gold, money, chips and rank marks.
        "BarGold", "BarMoney", "BarChips", "BarRank"};
    for (int d = 0; d < 10; ++d) names.push_back("Digit" + std::to_string(d));
    const std::vector<std::string> weapons = ImageNames("_WeaponSettings");
    const std::vector<std::string> items = ImageNames("_ItemSettings");
    // Both numbers change with the settings: a weapon or item image added there needs a sprite in
    // the sheet and a new count here.
    EXPECT_EQ(weapons.size(), 20u);
    EXPECT_EQ(items.size(), 19u);
    names.insert(names.end(), weapons.begin(), weapons.end());
    names.insert(names.end(), items.begin(), items.end());

    std::set<std::string> distinct;
    for (const auto& sprite : sprites.hudSprites) {
        EXPECT_TRUE(distinct.insert(sprite->SpriteName()).second) << "twice: " << sprite->SpriteName();
        EXPECT_NE(sprite->GetTexture(), nullptr) << sprite->SpriteName();
    }
    for (const std::string& name : names) {
        const auto sprite = sprites.GetHudSprite(name);
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_EQ(sprite->SpriteName(), name);
        EXPECT_GT(sprite->PixelRect().width, 0.f) << name;
    }
    // With distinct sprites and each name found, equal counts mean that nothing in the sheet is
    // unlisted, provided the list itself has no repeats.
    EXPECT_EQ(sprites.hudSprites.size(), names.size());
}

TEST_F(ScreenStackTest, MissingSheetsAreReportedOnceAndTheirLookUpsGiveNothing) {
    {
        // A data folder with no sheets at all: each list's sheets and the single portrait are
        // reported once, when loading, and every look-up gives nothing.
        const std::filesystem::path empty = std::filesystem::temp_directory_path() / ("korvanth_no_sheets_" + std::to_string(::getpid()));
        // The process id in the name keeps test runs at the same time from sharing, and deleting,
        // one folder.
        std::filesystem::create_directories(empty / "Resources");
        const std::filesystem::path shipped = engine::DataPath::Root();
        // Anything still cached from the shipped data would hide that the folder is empty.
        engine::Resources::Clear();
        engine::DataPath::SetRoot(empty);
        // The sheets are loaded as the component is added, since the warnings are counted without
        // a step.
        EUISpriteManager& bare = SceneObject::Create("Bare").AddComponent<EUISpriteManager>();
        for (std::string_view path : {EUISpriteManager::kLevelPreviewSheet, EUISpriteManager::kHudSheet,
                                      EUISpriteManager::kWeaponsSheet, EUISpriteManager::kItemsSheet,
                                      EUISpriteManager::kItems2Sheet, EUISpriteManager::kPortraitsSheet,
                                      EUISpriteManager::kFisherSprite})
            EXPECT_EQ(log.Count(engine::LogLevel::Warning, "'" + std::string(path) + "'"), 1) << path << "\n" << log.Text();
        // Seven paths with one warning each and seven in total: no other warning is hidden among
        // them.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 7) << log.Text();
        EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
        EXPECT_EQ(bare.GetHudSprite("Dpad"), nullptr);
        EXPECT_EQ(bare.GetPortraitsSprite("Commander"), nullptr);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 7) << "look-ups log nothing\n" << log.Text();
        // Removed at once, before the root is put back, so that the second manager below does not
        // meet this one.
        engine::DestroyImmediate(bare.Owner());
        engine::DataPath::SetRoot(shipped);
        // Drops what was remembered under the empty root, so that the shipped sheets are looked
        // for again.
        engine::Resources::Clear();
        std::filesystem::remove_all(empty);
        log.Clear();
    }
    // Every sheet and the single portrait are shipped: nothing to report.
    EUISpriteManager& sprites = SceneObject::Create("Sprites").AddComponent<EUISpriteManager>();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << log.Text();
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
    ASSERT_FALSE(sprites.portraitsSprites.empty());
    EXPECT_EQ(sprites.portraitsSprites.back()->SpriteName(), "fisher") << "the single portrait comes last";
    EXPECT_EQ(sprites.GetPortraitsSprite("fisher"), sprites.portraitsSprites.back());

    struct Case {
        const char* what;
        std::function<std::shared_ptr<engine::Sprite>()> lookUp;
    };
    // Near misses as well as unknown names: a weapon's name asked of the items shows that the
    // lists are searched apart, and dpad against Dpad that case matters.
    const std::vector<Case> cases = {
        {"weapon, unknown name", [&] { return sprites.GetWeaponSprite("Weapon_Musket"); }},
        {"item, a weapon's name", [&] { return sprites.GetItemSprite("Weapon_AK47"); }},
        {"level preview, unknown name", [&] { return sprites.GetLevelPreviewSprite("City"); }},
        {"portrait, unknown name", [&] { return sprites.GetPortraitsSprite("Fisherman"); }},
        {"HUD, unknown name", [&] { return sprites.GetHudSprite("NoSuchSprite"); }},
        {"HUD, other case", [&] { return sprites.GetHudSprite("dpad"); }},
        {"HUD, empty name", [&] { return sprites.GetHudSprite(""); }},
    };
    // Asked twice, since a miss must not leave something behind that a second look-up would return
    // or report.
    for (const Case& c : cases) {
        EXPECT_EQ(c.lookUp(), nullptr) << c.what;
        EXPECT_EQ(c.lookUp(), nullptr) << c.what;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << "look-ups log nothing\n" << log.Text();
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
    // The counterpart to dpad above: the right spelling does find it, so the nulls do not come
    // from an empty list.
    EXPECT_NE(sprites.GetHudSprite("Dpad"), nullptr);
    // The city's sheets are shipped: a level preview and a story portrait by name.
    EXPECT_NE(sprites.GetLevelPreviewSprite("Underpass1"), nullptr);
    EXPECT_NE(sprites.GetPortraitsSprite("Commander"), nullptr);
    // The shop's sheets: a weapon, an item of the first item sheet and a pack of the second.
    EXPECT_NE(sprites.GetWeaponSprite("Weapon_AK47"), nullptr);
    EXPECT_NE(sprites.GetItemSprite("Item_MedKit"), nullptr);
    EXPECT_NE(sprites.GetItemSprite("Fund_Gold099"), nullptr);
}

}  // namespace

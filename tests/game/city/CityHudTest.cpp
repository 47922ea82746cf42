// The city HUD's own-GUI layout "CityHud" on the shipped city and the routines the city's dialogs
// share: the layout shown with its thirteen buttons hidden and following the input lock, the
// notification line placed by its text, a number counted on a label, and a dialog layout shown and
// hidden back to where it was.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CityFixture.h"
#include "engine/data/SceneLoader.h"
#include "game/city/CityGUIResources.h"
#include "game/city/CityManager.h"
#include "game/gui/AnimatedNumber.h"
#include "game/gui/GUIBase_Button.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Widget.h"

namespace {

using game::CityGUIResources;

// LoadStartedCity returns after a single step with the city's late initialisation still due; these
// frames let it run before the HUD is looked up.
constexpr int kSettleFrames = 20;

// The constructor leaves city and hud null when the city or its GUI resources do not come up, so
// each test asserts hud before using it. A failed load then shows as a failed assertion, not as a
// crash.
class CityHudTest : public test::CityTest {
protected:
    CityHudTest() {
        MakeGame(1, 0);
        engine::Preferences::SetInt("intro_video", 1);
        EXPECT_TRUE(LoadStartedCity()) << log.Text();
        StepFrames(kSettleFrames);
        city = game::CityManager::Instance();
        if (city != nullptr && city->guiResources() != nullptr) hud = &city->guiResources()->cityHud();
    }

    // Reads hud unchecked, so the caller asserts it first. Whatever Get returns is passed on, null
    // included; the layout test looks for nulls itself.
    std::vector<game::GUIBase_Button*> Buttons() const {
        std::vector<game::GUIBase_Button*> buttons;
        for (const auto& button : hud->m_Indicator) buttons.push_back(button.Get());
        for (const auto* button : {&hud->m_Hideout, &hud->m_Shop, &hud->m_Equip}) buttons.push_back(button->Get());
        return buttons;
    }

    // The texts a count shows, one per change, and the frames it ran.
    struct Count {
        std::vector<std::string> shown;
        int frames = 0;
    };
    // Runs one count on the notification label and steps frames until the routine clears the flag.
    // The label is seeded with "start", a text no count produces, so the first number is also seen
    // as a change: 10 to 10 records its single "10$".
    Count RunCount(int from, int to) {
        game::GUIBase_Label* label = hud->m_NotificationText.Get();
        label->SetNewText("start");
        Count count;
        bool running = true;
        const engine::Ref<game::GUIBase_Layout> layout = hud->m_Dialog;
        // The lambda captures nothing and takes its values as parameters, because a coroutine
        // keeps its parameters in its own frame, while captures would die with the temporary
        // lambda at the end of this statement. The flag refers to the local above, so the loop
        // below waits for the routine.
        layout->StartRoutine([](int a, int b, game::AnimatedNumber number, bool& flag) -> engine::Routine {
            co_await CityGUIResources::AnimateNumber(a, b, number, "$");
            flag = false;
        }(from, to, game::AnimatedNumber(label), running));
        std::string last = label->GetText();
        // The routine may write its first number while it is being started. The loop compares
        // texts only after a step and would miss that one.
        if (last != "start") count.shown.push_back(last);
        // The limit, ten seconds at 60 frames a second, keeps a count that never ends from hanging
        // the test.
        while (running && count.frames < 600) {
            Step();
            ++count.frames;
            if (label->GetText() != last) count.shown.push_back(last = label->GetText());
        }
        return count;
    }

    game::CityManager* city = nullptr;
    CityGUIResources::CityHud* hud = nullptr;
};

TEST_F(CityHudTest, TheLayoutShowsWithItsButtonsHiddenAndTheButtonsFollowTheInputLock) {
    ASSERT_NE(hud, nullptr) << log.Text();
    ASSERT_NE(hud->m_Dialog, nullptr) << log.Text();
    EXPECT_TRUE(hud->m_Dialog->IsVisible());
    for (game::GUIBase_Button* button : Buttons()) {
        // Stops the test at a null button, so the two loops further down can dereference without a
        // check.
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->GetComponent<game::GUIBase_Widget>()->IsVisible()) << button->Owner().Name();
    }
    EXPECT_NE(hud->m_ObjectiveText, nullptr);
    EXPECT_NE(hud->m_NotificationBck, nullptr);
    city->DisableInput();
    for (game::GUIBase_Button* button : Buttons()) EXPECT_TRUE(button->IsDisabled());
    city->EnableInput();
    for (game::GUIBase_Button* button : Buttons()) EXPECT_FALSE(button->IsDisabled());
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

// Ten characters 200 wide give w = 200 - 34 - 54 = 112, so the offset is 56 - 15 = 41 and the
// scale 2.12. Two characters 20 wide give w = -24.8, which is not clamped: the offset becomes
// -12.4 - 3 = -15.4 and the scale drops below 1.
TEST_F(CityHudTest, TheNotificationBackgroundFollowsItsText) {
    struct Case {
        int characters;
        float width;
        float offset, scale;
    };
    // w = width - 34 - 5.4 n; offset w / 2 - 1.5 n; scale 1 + w / 100.
    const std::vector<Case> cases = {{10, 200.f, 41.f, 2.12f}, {2, 20.f, -15.4f, 0.752f}, {0, 34.f, 0.f, 1.f}};
    for (const Case& c : cases) {
        const CityGUIResources::LinePlacement place = CityGUIResources::LinePlace(c.characters, c.width);
        EXPECT_NEAR(place.offsetX, c.offset, 1e-4f) << c.characters;
        EXPECT_NEAR(place.scaleX, c.scale, 1e-4f) << c.characters;
    }
    ASSERT_NE(hud, nullptr);
    hud->ShowNotification("Helicopter!");
    game::GUIBase_Label* label = hud->m_NotificationText.Get();
    // 11 is the length of "Helicopter!" and has to change with it. The width is measured after
    // ShowNotification, when the label already holds that text.
    const CityGUIResources::LinePlacement place = CityGUIResources::LinePlace(11, label->MeasureText().x);
    Step();
    EXPECT_NEAR(hud->m_NotificationBck->GetTransform().LocalPosition().x, hud->m_NotificationOrigPos.x + place.offsetX,
                1e-3f);
    EXPECT_NEAR(hud->m_NotificationBck->GetTransform().LocalScale().x, place.scaleX, 1e-4f);
    EXPECT_TRUE(hud->m_NotificationBck->IsVisible());
    EXPECT_EQ(label->GetText(), "Helicopter!");
}

TEST_F(CityHudTest, ANumberCountsInAtMostFifteenStepsAndEqualValuesShowOnce) {
    ASSERT_NE(hud, nullptr);
    struct Case {
        int from, to;
        size_t steps;
        std::string second, last;
    };
    // The step is the distance divided by 15, rounded up, and the last one stops at the target. 0
    // to 1000 steps by 67: 67, 134 and so on to 938, then 1000. 30 to 4 steps down by 2, which
    // makes 13 texts.
    const std::vector<Case> cases = {
        {0, 15, 15, "2$", "15$"}, {0, 16, 8, "4$", "16$"}, {0, 1000, 15, "134$", "1000$"}, {10, 10, 1, "", "10$"},
        {30, 4, 13, "26$", "4$"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        const Count count = RunCount(c.from, c.to);
        // Must be an ASSERT: the lines below index the list and take its last element.
        ASSERT_EQ(count.shown.size(), c.steps);
        if (c.steps > 1) {
            EXPECT_EQ(count.shown[1], c.second);
        }
        EXPECT_EQ(count.shown.back(), c.last);
        // 0.15 s after the last step, at 60 frames a second.
        EXPECT_GE(count.frames, 9);
    }
    EXPECT_EQ(hud->m_NotificationText->GetTransform().LocalScale(),
              game::AnimatedNumber(hud->m_NotificationText.Get()).OrigScale())
        << "the label ends at its own scale";
}

// The hide runs on the state the show left, so the order of the two matters. Both must end at full
// alpha, unit scale and the starting position; after a hide it is visibility alone that keeps the
// layout off the screen.
TEST_F(CityHudTest, ADialogShownAndHiddenEndsWhereItWas) {
    ASSERT_NE(hud, nullptr);
    const engine::Ref<game::GUIBase_Layout> layout = hud->m_Dialog;
    const engine::Vector3 origPos = layout->GetTransform().Position();
    for (const bool show : {true, false}) {
        SCOPED_TRACE(show ? "show" : "hide");
        layout->StartRoutine(show ? CityGUIResources::ShowDialog(layout, origPos)
                                  : CityGUIResources::HideDialog(layout, origPos));
        float highest = 0.f;
        for (int frame = 0; frame < 30; ++frame) {
            Step();
            // Sampled after each frame, so an alpha that overshoots 1 midway is caught even if it
            // ends at 1.
            highest = std::max(highest, layout->m_FadeAlpha);
        }
        EXPECT_LE(highest, 1.f);
        EXPECT_EQ(layout->GetTransform().Position(), origPos);
        EXPECT_EQ(layout->GetTransform().LocalScale(), engine::Vector3(1.f, 1.f, 1.f));
        EXPECT_EQ(layout->m_FadeAlpha, 1.f);
        // Visibility is read one frame later than position, scale and alpha, so a change that
        // arrives in that frame still counts.
        Step();
        EXPECT_EQ(layout->IsVisible(), show);
    }
}

}  // namespace

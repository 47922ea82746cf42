// The underpass level in a window, played through SDL's own events as a desktop player plays it:
// the mouse is the finger, W walks the player forward, a click held on the HUD's fire button fires
// the weapon (and turns no view). The picture (desktop-controls.png) shows the HUD over the street:
// the health segments, the kill counter, the money, the move pad and the buttons, each checked by
// drawing the same frame without the HUD's canvas. Skipped without a display; CTest's
// desktop_controls_window runs it under Xvfb and keeps the pictures in the folder
// KORVANTH_DESKTOP_CONTROLS_SCREENSHOTS names.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/input/SdlInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/characters/PlayerControlsTouch.h"
#include "game/core/UnderpassFixture.h"
#include "game/foundation/GuiOptions.h"
#include "game/hud/GuiHUD.h"
#include "game/hud/Hud.h"
#include "game/hud/HudMoveControl.h"
#include "game/hud/Indicators.h"
#include "support/ScreenshotSupport.h"

namespace {

using engine::Color32;
using engine::Vector2;
using engine::Vector3;

constexpr char kPictures[] = "KORVANTH_DESKTOP_CONTROLS_SCREENSHOTS";

class DesktopControlsWindowTest : public test::ScreenshotTest<test::UnderpassTest, kPictures> {
protected:
    // The player's real touch scheme over SDL's input, the mouse as the finger.
    void UseDesktopInput() {
        auto sdl = std::make_unique<engine::SdlInput>();
        sdl->SetMouseAsTouch(true);
        sdl->SetScreenSize({static_cast<float>(kWidth), static_cast<float>(kHeight)});
        engine::Input::SetBackend(std::move(sdl));
        game::GuiOptions::m_ControlScheme = game::GuiOptions::DefaultControlScheme();
        auto touch = std::make_unique<game::PlayerControlsTouch>(player->Controls);
        touch->Start();
        player->Controls.TouchControls = std::move(touch);
    }
    static void Key(SDL_Keycode key, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }
    // `at` in screen pixels from the bottom left, as the game reads them.
    static void MouseButton(Vector2 at, bool down) {
        SDL_Event move{};
        move.type = SDL_MOUSEMOTION;
        move.motion.x = static_cast<int>(at.x);
        move.motion.y = static_cast<int>(kHeight - 1 - at.y);
        SDL_PushEvent(&move);
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = move.motion.x;
        e.button.y = move.motion.y;
        SDL_PushEvent(&e);
    }
    static Vector2 ScreenOf(const engine::Component& c) {
        const Vector3 p = c.GetTransform().Position();  // an overlay canvas: screen pixels
        return {p.x, p.y};
    }
    static int Changed(const std::vector<Color32>& a, const std::vector<Color32>& b, Vector2 centre, float half) {
        int n = 0;
        for (int y = static_cast<int>(centre.y - half); y < static_cast<int>(centre.y + half); ++y)
            for (int x = static_cast<int>(centre.x - half); x < static_cast<int>(centre.x + half); ++x) {
                if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) continue;
                const Color32 p = a[static_cast<size_t>(y * kWidth + x)], q = b[static_cast<size_t>(y * kWidth + x)];
                n += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 30 ? 1 : 0;
            }
        return n;
    }
};

TEST_F(DesktopControlsWindowTest, WWalksAClickOnTheFireButtonFiresAndTheHudShows) {
    Boot();
    ASSERT_FALSE(HasFatalFailure());
    game::Game::Instance()->PlayerInvincible = true;
    UseDesktopInput();
    game::GuiHUD::Instance()->Hide();  // shown again with the scheme of this pointer
    game::GuiHUD::Instance()->Show();
    StepFrames(5, test::kUnderpassFrame);
    EXPECT_EQ(game::GuiOptions::m_ControlScheme, game::GuiOptions::E_ControlScheme::Scheme1);

    // W walks the player along its view.
    const Vector3 start = agent->Position();
    const Vector3 forward = agent->GetTransform().Forward();
    Key(SDLK_w, true);
    StepFrames(45, test::kUnderpassFrame);
    Key(SDLK_w, false);
    StepFrames(10, test::kUnderpassFrame);
    EXPECT_GT(Vector3::Dot(agent->Position() - start, forward), 1.f) << "W did not walk the player forward";

    // A click held on the fire button fires; the view does not turn with it.
    game::Hud* hud = game::Hud::Instance();
    ASSERT_NE(hud, nullptr);
    const engine::Button* fire = hud->FireButton.Get();
    ASSERT_NE(fire, nullptr);
    ASSERT_TRUE(fire->Owner().ActiveInHierarchy());
    game::WeaponBase* weapon = agent->WeaponComponent()->GetCurrentWeapon();
    ASSERT_NE(weapon, nullptr);
    const int clip = weapon->ClipAmmo();
    const float yaw = agent->GetTransform().EulerAngles().y;
    const Vector2 button = ScreenOf(*fire);
    MouseButton(button, true);
    StepFrames(12, test::kUnderpassFrame);
    EXPECT_LT(weapon->ClipAmmo(), clip) << "no shot from the click on the fire button";
    EXPECT_NEAR(agent->GetTransform().EulerAngles().y, yaw, 0.01f) << "the click turned the view";
    EXPECT_FALSE(static_cast<game::PlayerControlsTouch&>(*player->Controls.TouchControls).MoveJoystick()->On());

    MouseButton(button, false);
    StepFrames(2, test::kUnderpassFrame);

    // A drag on the left half raises the floating pad under the pointer.
    const game::HudMoveControl* move = game::GuiHUD::hudMoveControl();
    ASSERT_NE(move, nullptr);
    EXPECT_FALSE(move->PadShown());
    const Vector2 drag{300.f, 250.f};
    MouseButton(drag, true);
    StepFrames(2, test::kUnderpassFrame);
    EXPECT_TRUE(move->PadShown());
    EXPECT_NEAR(move->PadScreenPosition().x, drag.x, 2.f);
    EXPECT_NEAR(move->PadScreenPosition().y, drag.y, 2.f);

    // The HUD over the street, and the same frame without its canvas.
    engine::Time::SetTimeScale(0.f);
    Step(test::kUnderpassFrame);
    const std::vector<Color32> shown = Shoot("desktop-controls.png");
    engine::Canvas* canvas = hud->GetComponentInParent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    canvas->SetEnabled(false);
    Step(test::kUnderpassFrame);
    const std::vector<Color32> bare = Shoot("desktop-controls-without-hud.png");
    canvas->SetEnabled(true);
    engine::Time::SetTimeScale(1.f);
    MouseButton(drag, false);
    StepFrames(2, test::kUnderpassFrame);
    EXPECT_FALSE(move->PadShown()) << "the pad goes with the finger";

    const game::Indicators* indicators = hud->Indicators.Get();
    ASSERT_NE(indicators, nullptr);
    struct Part {
        const char* name;
        const engine::Component* component;
        float half;  // pixels
    };
    for (const Part& part : std::vector<Part>{{"fire button", fire, 30.f},
                                              {"move pad", hud->Dpad->GetComponent<engine::Image>(), 30.f},
                                              {"pause button", hud->PauseButton.Get(), 12.f},
                                              {"first health segment", indicators->FullImage(0), 6.f},
                                              {"kill counter", indicators->counter.Get(), 40.f},  // left-aligned
                                              {"money", indicators->Money.Get(), 40.f}}) {
        SCOPED_TRACE(part.name);
        ASSERT_NE(part.component, nullptr);
        EXPECT_GT(Changed(shown, bare, ScreenOf(*part.component), part.half), 10);
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace

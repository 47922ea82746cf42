// The alley "ulicka_01" drawn by the OpenGL renderer: the player stands in the alley before the
// west yard's barricade, looking at it, while the barricade shows each of its looks (intact, split,
// broken: each picture differs from the one before where the barricade stands, and the broken one
// shows the yard through it); then a barrel is shot to pieces and its debris lies about, fading
// through its material's "_Alpha"; and the gate's cutscene, the terminal's screen after it and the
// gate swung open, against the gate closed again. Skipped without a display; CTest's ulicka_screenshot runs it
// under Xvfb and keeps the pictures (KORVANTH_ULICKA_SCREENSHOTS names the folder).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UnderpassFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "game/characters/GameCamera.h"
#include "game/ai/SpawnZone.h"
#include "game/combat/HitZone.h"
#include "game/core/DestructibleObject.h"
#include "game/core/Door.h"
#include "game/core/ExplodableObject.h"
#include "game/core/Mission.h"
#include "game/hud/EUIComputer.h"
#include "game/hud/Hud.h"
#include "support/ScreenshotSupport.h"

namespace {

using engine::Color32;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

constexpr char kPictures[] = "KORVANTH_ULICKA_SCREENSHOTS";
constexpr char kZone[] = "Level/_GameZone/";
constexpr int kDebrisParts = 4;  // of a barrel

class UlickaScreenshotTest : public test::ScreenshotTest<test::UnderpassTest, kPictures> {
protected:
    engine::Camera& MainCamera() const { return *game::GameCamera::Instance()->CameraWorld.Get(); }
    // The screen box (pixels from the bottom left) around a world box, from its eight corners.
    void ScreenBox(const Vector3& lo, const Vector3& hi, int& x0, int& y0, int& x1, int& y1) const {
        float minX = 1.f, minY = 1.f, maxX = 0.f, maxY = 0.f;
        for (int i = 0; i < 8; ++i) {
            const Vector3 corner(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
            const Vector3 at = MainCamera().WorldToViewportPoint(corner);
            minX = std::min(minX, at.x), maxX = std::max(maxX, at.x);
            minY = std::min(minY, at.y), maxY = std::max(maxY, at.y);
        }
        x0 = static_cast<int>(minX * kWidth), x1 = static_cast<int>(maxX * kWidth);
        y0 = static_cast<int>(minY * kHeight), y1 = static_cast<int>(maxY * kHeight);
    }
    // Stands the player at `at` looking at `target` and draws a frame with time stopped.
    void LookFrom(const Vector3& at, const Vector3& target) {
        Vector3 to = target - at;
        to.y = 0.f;
        agent->Teleport(at, Quaternion::LookRotation(to.Normalized()));
        engine::Time::SetTimeScale(1.f);
        Step(test::kUnderpassFrame);
        Step(test::kUnderpassFrame);
        engine::Time::SetTimeScale(0.f);
        Step(test::kUnderpassFrame);
    }
};

TEST_F(UlickaScreenshotTest, TheBarricadeAtEachLookAndABarrelsDebris) {
    Boot("ulicka_01");
    ASSERT_FALSE(HasFatalFailure());
    game::Game::Instance()->PlayerInvincible = true;
    // No zombies in the pictures: the spawn zones close before the first one comes.
    engine::Transform& level = SceneObject::Find("Level/_GameZone")->GetTransform();
    for (const char* zone : {"SpawnZoneYards", "SpawnZoneCourt"}) {
        engine::Transform* found = level.Find(zone);
        ASSERT_NE(found, nullptr) << zone;
        found->Owner().GetComponent<game::SpawnZone>()->Disable();
    }
    // The mission's fade from black is over after some 3.5 s.
    for (int i = 0; i < 150; ++i) Step(test::kUnderpassFrame);
    auto* barricade = SceneObject::Find(std::string(kZone) + "BarricadeWest")->GetComponent<game::DestructibleObject>();
    ASSERT_NE(barricade, nullptr);
    const Vector3 base = barricade->Owner().GetTransform().Position();  // on the wall line, x = -3

    // The barricade: intact, split and broken, each against the one before.
    const Vector3 standAt(0.8f, 0.f, base.z - 0.5f);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::vector<Color32> before;
    const struct {
        float coef;
        int version;
        const char* picture;
    } looks[] = {{1.f, 0, "ulicka-barricade-intact.png"}, {0.5f, 1, "ulicka-barricade-split.png"},
                 {0.f, 2, "ulicka-barricade-broken.png"}};
    for (const auto& look : looks) {
        SCOPED_TRACE(look.picture);
        barricade->SetState(look.coef);
        LookFrom(standAt, base);
        ASSERT_EQ(barricade->CurrentVersion(), look.version);
        ScreenBox(base + Vector3(-0.3f, 0.f, -2.8f), base + Vector3(0.3f, 1.5f, 2.8f), x0, y0, x1, y1);
        const std::vector<Color32> picture = Shoot(look.picture);
        ASSERT_GT(x1 - x0, kWidth / 4) << "the barricade fills a good part of the picture";
        if (!before.empty()) {
            EXPECT_GT(Changed(before, picture, x0, y0, x1, y1), (x1 - x0) * (y1 - y0) / 20)
                << "the look changed where the barricade stands";
        }
        before = picture;
    }

    // A barrel shot to pieces: its debris flies and lies about, then fades.
    auto* barrel = SceneObject::Find(std::string(kZone) + "Props/Barrel1")->GetComponent<game::ExplodableObject>();
    ASSERT_NE(barrel, nullptr);
    const Vector3 at = barrel->Owner().GetTransform().Position();
    LookFrom(Vector3(2.f, 0.f, at.z - 3.5f), at + Vector3(1.f, 0.f, 0.5f));
    const std::vector<Color32> whole = Shoot("ulicka-barrel.png");
    engine::Time::SetTimeScale(1.f);
    auto* shell = SceneObject::Find(std::string(kZone) + "Props/Barrel1/Intact")->GetComponent<game::HitZone>();
    ASSERT_NE(shell, nullptr);
    barrel->OnHitZoneRangeDamage(*shell, nullptr, 1000.f, Vector3::Zero(), game::E_WeaponID::None,
                                 game::E_WeaponType::Unknown);
    std::vector<engine::Renderer*> debris;
    for (int k = 0; k < kDebrisParts; ++k) {
        engine::Transform* part = barrel->Owner().GetTransform().Find("Debris" + std::to_string(k));
        ASSERT_NE(part, nullptr);
        EXPECT_TRUE(part->Owner().ActiveSelf());
        debris.push_back(part->Owner().GetComponent<engine::Renderer>());
        ASSERT_NE(debris.back(), nullptr);
    }
    EXPECT_FALSE(shell->Owner().ActiveSelf());
    for (int i = 0; i < 30; ++i) Step(test::kUnderpassFrame);  // a second: the parts fly and land
    engine::Time::SetTimeScale(0.f);
    Step(test::kUnderpassFrame);
    const std::vector<Color32> flying = Shoot("ulicka-barrel-debris.png");
    EXPECT_GT(Changed(whole, flying, 0, 0, kWidth, kHeight), kWidth * kHeight / 200) << "the barrel is gone, its debris lies";
    // Once they lie still they fade through "_Alpha" and switch off.
    engine::Time::SetTimeScale(1.f);
    float lowest = 1.f;
    bool fadedPicture = false;
    for (int i = 0; i < 30 * 8; ++i) {
        Step(test::kUnderpassFrame);
        for (engine::Renderer* renderer : debris) {
            if (!renderer->Owner().ActiveSelf()) continue;
            const float alpha = renderer->GetMaterial()->GetFloat("_Alpha");
            lowest = std::min(lowest, alpha);
            if (!fadedPicture && alpha < 0.6f && alpha > 0.2f) {
                engine::Time::SetTimeScale(0.f);
                Step(test::kUnderpassFrame);
                Shoot("ulicka-barrel-debris-fading.png");
                engine::Time::SetTimeScale(1.f);
                fadedPicture = true;
            }
        }
    }
    EXPECT_TRUE(fadedPicture);
    EXPECT_LT(lowest, 0.5f);
    engine::Time::SetTimeScale(1.f);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(UlickaScreenshotTest, TheGateCutsceneTheTerminalsScreenAndTheOpenGate) {
    Boot("ulicka_01");
    ASSERT_FALSE(HasFatalFailure());
    game::Game::Instance()->PlayerInvincible = true;
    engine::Transform& level = SceneObject::Find("Level/_GameZone")->GetTransform();
    for (const char* zone : {"SpawnZoneYards", "SpawnZoneCourt"})
        level.Find(zone)->Owner().GetComponent<game::SpawnZone>()->Disable();
    for (int i = 0; i < 150; ++i) Step(test::kUnderpassFrame);  // the mission's fade from black
    auto* door = level.Find("Gate")->Owner().GetComponent<game::Door>();
    SceneObject* gateCamera = level.Find("GateCamera") != nullptr ? &level.Find("GateCamera")->Owner() : nullptr;
    game::EUIComputer* screen = game::Hud::Instance()->Computer.Get();
    ASSERT_TRUE(door && gateCamera && screen);

    // The terminal's flag, as its use posts it: the gate's cutscene shows the padlocked gate.
    mission->SendGameEvent("GateTerminalUsed", game::GameEvents::E_State::True, 0.f);
    ASSERT_TRUE(StepUntil([&] { return gateCamera->ActiveSelf(); }, 3.f));
    for (int i = 0; i < 45; ++i) Step(test::kUnderpassFrame);  // past the fade, into the camera clip
    ASSERT_TRUE(gateCamera->ActiveSelf());
    const std::vector<Color32> cutscene = Shoot("ulicka-gate-cutscene.png");

    // The terminal's screen over the alley once the cutscene is over.
    ASSERT_TRUE(StepUntil([&] { return screen->Message->ActiveSelf(); }, 6.f)) << log.Text();
    for (int i = 0; i < 10; ++i) Step(test::kUnderpassFrame);
    const std::vector<Color32> message = Shoot("ulicka-terminal-screen.png");
    EXPECT_GT(Changed(cutscene, message, 0, 0, kWidth, kHeight), kWidth * kHeight / 10) << "the player's view again";

    // Closed: the padlock springs open and the gate swings.
    screen->FullScreenButton->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return door->ActualState() == game::Door::E_State::Open; }, 6.f));
    const Vector3 gate = door->Owner().GetTransform().Position();
    LookFrom(Vector3(0.f, 0.f, gate.z - 7.f), gate);
    const std::vector<Color32> open = Shoot("ulicka-gate-open.png");
    door->Close();
    engine::Time::SetTimeScale(1.f);
    ASSERT_TRUE(StepUntil([&] { return door->ActualState() == game::Door::E_State::Close; }, 6.f));
    LookFrom(Vector3(0.f, 0.f, gate.z - 7.f), gate);
    const std::vector<Color32> closed = Shoot("ulicka-gate-closed.png");
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    ScreenBox(gate + Vector3(-3.f, 0.f, -0.2f), gate + Vector3(3.f, 3.f, 0.2f), x0, y0, x1, y1);
    EXPECT_GT(Changed(open, closed, x0, y0, x1, y1), (x1 - x0) * (y1 - y0) / 20) << "the leaf swung back across";
    engine::Time::SetTimeScale(1.f);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace

// The city map's touch input: presses that become drags past the threshold, presses that stay taps,
// the lock that drops a press in progress, a second finger, the mouse as the finger, a press that
// begins on the engine UI, and the off-screen indicators' screen rectangle.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/city/CityHudUtility.h"
#include "game/city/CityInput.h"
#include "game/core/CoreFixture.h"

namespace {

using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

// Drives CityInput with scripted touches and mouse events and checks what its two listeners hear.
// A tap is reported with the collider under the pointer, hence the camera and the ground box.
class CityInputTest : public test::CoreTest {
protected:
    // The screen centre of the 1280 x 720 desktop screen, where the ground under the camera lies.
    static constexpr Vector2 kCentre{640.f, 360.f};

    // The ground is 40 units square and centred under the camera, so a press at the screen centre
    // hits it. No test passes a camera to CityInput; this one carries the MainCamera tag.
    CityInputTest() {
        engine::SceneObject& eye = engine::SceneObject::Create("CityCamera");
        eye.SetTag("MainCamera");
        eye.GetTransform().SetPosition(Vector3(0.f, 5.7f, 0.f));
        eye.GetTransform().SetRotation(engine::Quaternion::Euler(90.f, 0.f, 0.f));  // looking down
        eye.AddComponent<engine::Camera>();
        ground = &engine::SceneObject::Create("Ground");
        ground->AddComponent<engine::BoxCollider>().SetSize(Vector3(40.f, 0.2f, 40.f));
    }

    // A fresh city object with its input and listeners that record what they hear.
    game::CityInput& MakeInput() {
        // The lists belong to the fixture and outlive each city object, so what an earlier case
        // recorded is dropped here.
        taps.clear();
        drags.clear();
        engine::SceneObject& city = engine::SceneObject::Create("City");
        game::CityInput& made = city.AddComponent<game::CityInput>();
        made.RegisterTouchEvent([this](engine::Collider* collider) { taps.push_back(collider); });
        made.RegisterDragEvent([this](Vector3 v, bool finished) { drags.push_back({v, finished}); });
        return made;
    }

    // v is the press point minus the pointer, in pixels: a finger that went 24 to the right gives
    // -24, a mouse that went 50 to the left gives 50. finished is true on the notification sent at
    // the release.
    struct Drag {
        Vector3 v;
        bool finished;
    };
    engine::SceneObject* ground = nullptr;
    std::vector<engine::Collider*> taps;
    std::vector<Drag> drags;
};

// One frame of a script: what the pointer does before the frame is stepped.
struct Act {
    // Hold changes nothing and just lets frames pass. Lock and Unlock act on the CityInput
    // component, the others on the simulated devices.
    enum Kind { Down, Move, Up, Hold, Lock, Unlock, MouseDown, MouseUp } kind;
    Vector2 at{};
    // Any negative value makes a Move drive the mouse. The mouse acts ignore this field.
    int finger = 0;
    // Frames stepped after the act. With at least one for each act, a press, a move and a release
    // are never merged into the same frame.
    int frames = 1;
};

// 23 pixels squared is 529, under the limit of 542.1, and 24 squared is 576, over it; the two
// cases around the threshold sit on either side. Once a drag has begun, each frame sends a
// notification even if the pointer rests: out, back, hold and release make four.
TEST_F(CityInputTest, PressesBecomeTapsOrDragsByHowFarThePointerWent) {
    // 1280 x 720: a press becomes a drag past sqrt(921600 / 1700) = 23.28 pixels.
    ASSERT_NEAR(game::CityInput::DragThresholdSqr(), 1280.f * 720.f / 1700.f, 1e-3f);
    const Vector2 c = kCentre;
    const struct {
        const char* name;
        std::vector<Act> script;
        int taps;
        // Counts the notifications, the finishing one included, so a drag of one move and a
        // release gives 2. A lock in the middle leaves just those sent before it, and unlocking
        // with the finger still down does not resume the drag.
        int drags;
        // Not looked at when no drag is expected; the zeros in those rows are fillers.
        float firstDragX;    // of the first drag notification
        bool lastFinished;  // of the last one
    } cases[] = {
        {"a long still press is a tap", {{Act::Down, c}, {Act::Hold, {}, 0, 300}, {Act::Up, c}}, 1, 0, 0, false},
        {"a press moved under the threshold is a tap",
         {{Act::Down, c}, {Act::Move, {c.x + 23.f, c.y}}, {Act::Up, {c.x + 23.f, c.y}}}, 1, 0, 0, false},
        {"past the threshold is a drag from the press point",
         {{Act::Down, c}, {Act::Move, {c.x + 24.f, c.y}}, {Act::Up, {c.x + 24.f, c.y}}}, 0, 2, -24.f, true},
        {"past the threshold and back is still a drag",
         {{Act::Down, c}, {Act::Move, {c.x + 30.f, c.y}}, {Act::Move, c}, {Act::Hold}, {Act::Up, c}}, 0, 4, -30.f,
         true},
        {"a lock mid-press gives neither tap nor drag",
         {{Act::Down, c}, {Act::Lock}, {Act::Unlock}, {Act::Up, c}}, 0, 0, 0, false},
        {"a lock mid-drag ends it without its last step",
         {{Act::Down, c}, {Act::Move, {c.x + 40.f, c.y}}, {Act::Lock}, {Act::Move, {c.x + 80.f, c.y}}, {Act::Unlock},
          {Act::Up, {c.x + 80.f, c.y}}},
         0, 1, -40.f, false},
        {"a second finger is ignored",
         {{Act::Down, c}, {Act::Down, {c.x + 200.f, c.y}, 1}, {Act::Up, {c.x + 200.f, c.y}, 1}, {Act::Up, c}}, 1, 0, 0,
         false},
        {"the mouse is the finger where none is down",
         {{Act::MouseDown, c}, {Act::Hold, {}, 0, 10}, {Act::MouseUp, c}}, 1, 0, 0, false},
        {"a mouse drag", {{Act::MouseDown, c}, {Act::Move, {c.x - 50.f, c.y}, -1}, {Act::MouseUp, {c.x - 50.f, c.y}}}, 0,
         2, 50.f, true},
    };
    for (const auto& k : cases) {
        game::CityInput& cityInput = MakeInput();
        Step();  // the component's first frame
        for (const Act& act : k.script) {
            switch (act.kind) {
                case Act::Down: input->Touch(act.finger, act.at, TouchPhase::Began); break;
                case Act::Move:
                    if (act.finger < 0) input->MouseMove(act.at);
                    else input->Touch(act.finger, act.at, TouchPhase::Moved);
                    break;
                case Act::Up: input->Touch(act.finger, act.at, TouchPhase::Ended); break;
                case Act::Hold: break;
                case Act::Lock: cityInput.Disable(); break;
                case Act::Unlock: cityInput.Enable(); break;
                case Act::MouseDown:
                    // The pointer is placed before the button goes down, so the press starts at
                    // the scripted point and not where the mouse was left by an earlier case.
                    input->MouseMove(act.at);
                    input->KeyDown(engine::KeyCode::Mouse0);
                    break;
                case Act::MouseUp:
                    input->MouseMove(act.at);
                    input->KeyUp(engine::KeyCode::Mouse0);
                    break;
            }
            StepFrames(act.frames);
        }
        EXPECT_EQ(static_cast<int>(taps.size()), k.taps) << k.name;
        for (engine::Collider* tapped : taps) EXPECT_EQ(&tapped->Owner(), ground) << k.name;
        // Asserted, not just expected, so that a wrong count ends the test before the first and
        // last entries are compared.
        ASSERT_EQ(static_cast<int>(drags.size()), k.drags) << k.name;
        if (!drags.empty()) {
            EXPECT_EQ(drags.front().v, Vector3(k.firstDragX, 0.f, 0.f)) << k.name;
            EXPECT_EQ(drags.back().finished, k.lastFinished) << k.name;
        }
        // Whatever way the press ended, the input must be ready for a new one.
        EXPECT_FALSE(cityInput.m_Touching) << k.name;
        EXPECT_FALSE(cityInput.m_IsDragging) << k.name;
        // Two live inputs would both hear the same finger and write to the same lists, so the old
        // city goes, and a frame passes, before the next case makes its own.
        engine::Destroy(cityInput.Owner());
        Step();
    }
}

// The first press lands on the button in the middle of the canvas and must not reach the map. The
// second, 300 pixels to the right, misses it and gives a tap, which also shows that a press taken
// by the UI does not block the next one.
TEST_F(CityInputTest, APressThatBeginsOnTheEngineUiIsTheUis) {
    engine::SceneObject& events = engine::SceneObject::Create("EventSystem");
    events.AddComponent<engine::EventSystem>();
    engine::SceneObject& canvas = engine::SceneObject::Create("Canvas");
    canvas.SetLayer(5);  // the UI layer
    canvas.AddComponent<engine::Canvas>();
    engine::SceneObject& button = engine::SceneObject::Create("Button");
    button.SetLayer(5);
    button.GetTransform().SetParent(&canvas.GetTransform(), false);
    auto& rect = button.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(Vector2(200.f, 100.f));
    // The image is what a UI raycast can hit; without a raycast target the button would not claim
    // the press.
    button.AddComponent<engine::Image>().raycastTarget = true;
    MakeInput();
    StepFrames(2);  // a layout pass, so raycasts meet the button
    const struct {
        Vector2 at;
        int taps;
    } presses[] = {{kCentre, 0}, {{kCentre.x + 300.f, kCentre.y}, 1}};
    for (const auto& p : presses) {
        taps.clear();
        input->Touch(0, p.at, TouchPhase::Began);
        Step();
        input->Touch(0, p.at, TouchPhase::Ended);
        StepFrames(2);
        EXPECT_EQ(static_cast<int>(taps.size()), p.taps) << p.at.x;
    }
}

// On 1280 x 720 the rectangle runs from 8 to 1264 across and from 8 to 652 up, measured from the
// bottom. The wide gap is at the top.
TEST_F(CityInputTest, TheIndicatorRectangleKeepsClearOfTheBars) {
    game::CityHudUtility hud;
    hud.InitResolution();
    EXPECT_EQ(hud.xLeft, 8.f);
    EXPECT_EQ(hud.xRight, 1280.f - 16.f);
    EXPECT_EQ(hud.yBottom, 8.f);
    EXPECT_EQ(hud.yTop, 720.f - 68.f);
    EXPECT_EQ(hud.screenCamPos, Vector3(640.f, 360.f, 0.f));
    EXPECT_EQ(hud.screenUp.y1, hud.yTop);
    EXPECT_EQ(hud.screenRight.x1, hud.xRight);
    // A site on screen has no indicator; one off screen gets a point inside the rectangle, y from
    // the top.
    Vector3 at;
    EXPECT_FALSE(hud.FindIntersectionWithScreen(Vector3(700.f, 300.f, 0.f), at));
    // One site beyond each of several edges, and one, at (-900, 1500), that is outside in both
    // directions.
    const Vector3 offScreen[] = {{640.f, -400.f, 0.f}, {3000.f, 360.f, 0.f}, {-900.f, 1500.f, 0.f}, {640.f, 2000.f, 0.f}};
    for (const Vector3& site : offScreen) {
        // Asserted because the point is reused between sites; after a false return the checks
        // below would read an older value.
        ASSERT_TRUE(hud.FindIntersectionWithScreen(site, at)) << site.x << "," << site.y;
        EXPECT_GE(at.x, hud.xLeft + 12.f) << site.x;
        EXPECT_LE(at.x, hud.xRight - 12.f) << site.x;
        // The returned y counts from the top and the rectangle from the bottom, so it is turned
        // over first. The margin of 14 leaves 22 to 638 from the bottom, which is 82 to 698 from
        // the top.
        const float fromBottom = 720.f - at.y;
        EXPECT_GE(fromBottom, hud.yBottom + 14.f) << site.y;
        EXPECT_LE(fromBottom, hud.yTop - 14.f) << site.y;
    }
}

}  // namespace

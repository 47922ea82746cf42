// Pointer routing: the top-most raycast target takes the pointer; handlers up its hierarchy hear it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/render/Mesh.h"
#include "engine/ui/RectMask2D.h"

using namespace engine;

namespace {

class EventRoutingTest : public test::UiTest {
protected:
    Button& MakeButton(Component& parent, std::string name, Vector2 position, Vector2 size, std::vector<std::string>& clicks) {
        Image& image = MakeGraphic<Image>(parent, name, position, size);
        Button& button = image.Owner().AddComponent<Button>();
        button.onClick.AddListener([&clicks, name] { clicks.push_back(name); });
        return button;
    }
};

// Records what it hears, for the drag and release order.
class Recorder final : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler,
                       public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    std::vector<std::string> heard;
    void OnPointerDown(PointerEventData&) override { heard.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { heard.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { heard.push_back("click"); }
    void OnBeginDrag(PointerEventData&) override { heard.push_back("begin drag"); }
    void OnDrag(PointerEventData& data) override { heard.push_back("drag " + std::to_string(static_cast<int>(data.delta.x))); }
    void OnEndDrag(PointerEventData&) override { heard.push_back("end drag"); }
};

TEST_F(EventRoutingTest, AClickGoesToTheTopMostButtonAndNotToTheOneBelow) {
    std::vector<std::string> clicks;
    Canvas& canvas = MakeCanvas();
    MakeButton(canvas, "Below", {0, 0}, {200, 100}, clicks);
    MakeButton(canvas, "Above", {50, 0}, {100, 100}, clicks);  // drawn later, overlapping the right half
    Step();

    Tap(Screen({80, 0}));     // both under the finger: the later one is on top
    Tap(Screen({-80, 0}));    // only the lower one
    Tap(Screen({300, 200}));  // nothing
    EXPECT_EQ(clicks, (std::vector<std::string>{"Above", "Below"}));
}

TEST_F(EventRoutingTest, AButtonDestroyedSinceTheLastLayoutNeitherClicksNorBlocks) {
    std::vector<std::string> clicks;
    Canvas& canvas = MakeCanvas();
    MakeButton(canvas, "Below", {100, 0}, {200, 100}, clicks);
    Button& above = MakeButton(canvas, "Above", {100, 0}, {100, 100}, clicks);
    Button& closer = MakeButton(canvas, "Closer", {-200, 0}, {100, 100}, clicks);
    closer.onClick.AddListener([&above] { DestroyImmediate(above.Owner()); });
    Step();

    // In one frame the first finger's click destroys "Above" and a second finger comes down where
    // it was: the rectangles of that frame's layout still held it.
    input->Touch(0, Screen({-200, 0}), TouchPhase::Began);
    Step();
    input->Touch(0, Screen({-200, 0}), TouchPhase::Ended);
    input->Touch(1, Screen({100, 0}), TouchPhase::Began);
    Step();
    input->Touch(1, Screen({100, 0}), TouchPhase::Ended);
    Step();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Closer", "Below"}));
}

TEST_F(EventRoutingTest, AHigherCanvasAndAPlainImageBlockWhatLiesBelow) {
    std::vector<std::string> clicks;
    Canvas& low = MakeCanvas("Low", 0);
    Canvas& high = MakeCanvas("High", 5);
    MakeButton(low, "LowButton", {0, 0}, {200, 200}, clicks);
    MakeGraphic<Image>(high, "Panel", {0, 0}, {100, 100});  // no handler, but a raycast target
    Image& seeThrough = MakeGraphic<Image>(high, "Decal", {30, 0}, {40, 40});
    seeThrough.raycastTarget = false;
    Step();

    Tap(Screen({0, 0}));   // the panel takes it
    Tap(Screen({30, 0}));  // the panel still (the decal lets it through to the panel below it)
    Tap(Screen({95, 80}));  // outside the panel: the button
    EXPECT_EQ(clicks, (std::vector<std::string>{"LowButton"}));
    EXPECT_TRUE(log.ErrorCount() == 0) << log.Text();
}

TEST_F(EventRoutingTest, ButtonsThatAreNotInteractableBlockButDoNotClick) {
    std::vector<std::string> clicks;
    Canvas& canvas = MakeCanvas();
    MakeButton(canvas, "Below", {0, 0}, {200, 100}, clicks);
    Button& off = MakeButton(canvas, "Off", {0, 0}, {100, 100}, clicks);
    off.SetInteractable(false);
    Step();
    Tap(Screen({0, 0}));
    EXPECT_TRUE(clicks.empty());
    EXPECT_FLOAT_EQ(off.GetComponent<Image>()->ShownColor().a, off.disabledColor.a);

    off.SetInteractable(true);
    Tap(Screen({0, 0}));
    off.onClick.RemoveAllListeners();
    Tap(Screen({0, 0}));
    off.SetEnabled(false);  // a disabled button component: its image still blocks
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Off"}));
}

TEST_F(EventRoutingTest, AReleaseElsewhereOrADragIsNoClickAndHandlersUpTheHierarchyHear) {
    Canvas& canvas = MakeCanvas();
    RectTransform& panel = MakeRect(canvas, "Panel", {0, 0}, {300, 300});
    Recorder& recorder = panel.Owner().AddComponent<Recorder>();
    MakeGraphic<Image>(panel, "Picture", {0, 0}, {100, 100});  // the raycast target, without handlers
    Step();

    input->Touch(0, Screen({0, 0}), TouchPhase::Began);
    Step();
    input->Touch(0, Screen({4, 0}), TouchPhase::Moved);  // below the drag threshold
    Step();
    input->Touch(0, Screen({30, 0}), TouchPhase::Moved);
    Step();
    input->Touch(0, Screen({40, 0}), TouchPhase::Moved);
    Step();
    input->Touch(0, Screen({40, 0}), TouchPhase::Ended);
    Step();
    EXPECT_EQ(recorder.heard,
              (std::vector<std::string>{"down", "begin drag", "drag 26", "drag 10", "up", "end drag"}));

    recorder.heard.clear();
    input->Touch(1, Screen({0, 0}), TouchPhase::Began);
    Step();
    input->Touch(1, Screen({200, 200}), TouchPhase::Moved);
    Step();
    input->Touch(1, Screen({200, 200}), TouchPhase::Ended);  // released outside the picture
    Step();
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"down", "begin drag", "drag 200", "up", "end drag"}));
}

TEST_F(EventRoutingTest, TheMouseClicksWhileNoFingerIsDown) {
    std::vector<std::string> clicks;
    Canvas& canvas = MakeCanvas();
    MakeButton(canvas, "Button", {0, 0}, {100, 100}, clicks);
    Step();
    input->MouseMove(Screen({10, 10}));
    input->KeyDown(KeyCode::Mouse0);
    Step();
    input->KeyUp(KeyCode::Mouse0);
    Step();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Button"}));
}

TEST_F(EventRoutingTest, AMaskHidesAndUnblocksWhatLiesOutsideIt) {
    std::vector<std::string> clicks;
    Canvas& canvas = MakeCanvas();
    MakeButton(canvas, "Below", {0, 0}, {400, 100}, clicks);
    RectTransform& viewport = MakeRect(canvas, "Viewport", {0, 0}, {100, 100});
    viewport.Owner().AddComponent<RectMask2D>();
    MakeButton(viewport, "Tile", {0, 0}, {300, 100}, clicks);  // wider than its viewport
    Step();
    Tap(Screen({0, 0}));
    Tap(Screen({120, 0}));  // inside the tile, outside the mask
    EXPECT_EQ(clicks, (std::vector<std::string>{"Tile", "Below"}));
    // What the canvas draws of the tile is cut to the viewport: 100 wide, not 300.
    const auto& vertices = canvas.GetMesh()->Vertices();
    float widest = 0.f;
    for (size_t i = 4; i + 3 < vertices.size(); i += 4) widest = std::max(widest, vertices[i + 2].x - vertices[i].x);
    EXPECT_FLOAT_EQ(widest, 100.f);
}

// A popup as a nested canvas over a button of its root canvas: whether it is enabled, where it
// sits in the tree and its sorting order decide what draws on top and what the tap reaches.
TEST_F(EventRoutingTest, ANestedCanvasSortsByItsOwnOrderAndDrawsAndTakesNothingWhileDisabled) {
    struct PopupCase {
        const char* what;
        bool enabled;
        bool firstInTree;  // the popup before the button among the canvas's children
        int order;         // the popup canvas's sortingOrder; the root's is 0
        const char* clicked;
        int graphics;
    };
    const PopupCase cases[] = {
        {"disabled, after the button", false, false, 0, "Button", 1},
        {"disabled, higher order", false, false, 3, "Button", 1},
        {"same order, after the button", true, false, 0, "Popup", 2},
        {"same order, before the button", true, true, 0, "Button", 2},
        {"higher order, before the button", true, true, 3, "Popup", 2},
        {"lower order, after the button", true, false, -2, "Button", 2},
    };
    for (const PopupCase& c : cases) {
        std::vector<std::string> clicks;
        Canvas& canvas = MakeCanvas();
        RectTransform& popupRoot = MakeRect(canvas, "PopupCanvas", {0, 0}, {200, 200});
        Canvas& popup = popupRoot.Owner().AddComponent<Canvas>();
        popup.sortingOrder = c.order;
        MakeButton(popupRoot, "Popup", {0, 0}, {200, 100}, clicks);
        MakeButton(canvas, "Button", {0, 0}, {100, 100}, clicks);
        if (c.firstInTree) popupRoot.GetTransform().SetAsFirstSibling();
        else popupRoot.GetTransform().SetAsLastSibling();
        popup.SetEnabled(c.enabled);
        Step();
        EXPECT_EQ(canvas.LastStats().graphics, c.graphics) << c.what;
        // The last quad drawn is the one on top: the popup is 200 wide, the button 100.
        const auto& v = canvas.GetMesh()->Vertices();
        ASSERT_GE(v.size(), 4u) << c.what;
        const float topWidth = v[v.size() - 2].x - v[v.size() - 4].x;
        EXPECT_FLOAT_EQ(topWidth, std::string(c.clicked) == "Popup" ? 200.f : 100.f) << c.what;
        Tap(Screen({0, 0}));
        EXPECT_EQ(clicks, (std::vector<std::string>{c.clicked})) << c.what;
        DestroyImmediate(canvas.Owner());
    }
}

// A press hits what the player saw: the layout of the last pass, not a layout of changes made
// since and not yet drawn.
TEST_F(EventRoutingTest, APressHitsWhatTheLastPassLaidOut) {
    Canvas& canvas = MakeCanvas();
    Image& picture = MakeGraphic<Image>(canvas, "Picture", {-200, 0}, {100, 100});
    Recorder& recorder = picture.Owner().AddComponent<Recorder>();
    Step();
    // Between frames the picture moves away; the finger comes down where it was drawn.
    picture.GetRectTransform().SetAnchoredPosition({200, 0});
    input->Touch(0, Screen({-200, 0}), TouchPhase::Began);
    Step();
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"down"}));
    EXPECT_TRUE(canvas.LastStats().meshChanged) << "the frame's pass draws it where it went";
    input->Touch(0, Screen({-200, 0}), TouchPhase::Ended);
    Step();
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"down", "up"})) << "no click: it moved away";
}

}  // namespace

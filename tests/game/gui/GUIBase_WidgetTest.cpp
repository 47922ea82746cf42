/*
 * Drives game::GUIBase_Widget through the GuiTest fixture: hit testing, drawn colour, mesh writes,
 * show and hide, sprite slots, touches and materials. Tests add widgets and callbacks to a
 * ready-made tree, set their fields, and then call Step so the GUI sets them up; ShowLayout makes
 * the layout visible when quads must be drawn. Later changes go straight into widget fields or
 * transforms, and another Step carries them to the quads and the mesh. Expected positions are in
 * GUI space, where y grows downward, at twice the design units of the tree.
 */
#include "GuiFixture.h"

#include "engine/core/PlatformLog.h"
#include "engine/render/Mesh.h"
#include "engine/math/Quaternion.h"

namespace test {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using game::GUIBase_Callback;
using game::GUIBase_Widget;
using game::QVGuiRenderer;
using game::QVGuiSprite;

// A platform of 480 x 320 on the 960 x 640 screen (scale 2) with one pivot and one layout of layer 2.
class WidgetTest : public GuiTest {
protected:
    // Parents are made before children, because each Make method takes the owner above it. No Step
    // runs here, so a test can still add widgets and set fields before the tree is first
    // processed. The scale is 960 / 480 = 640 / 320 = 2, so a local position of 100 lands at GUI
    // 200.
    WidgetTest() {
        manager = &MakeManager();
        platform = &MakePlatform("Platform", 480, 320);
        pivot = &MakePivot("Pivot", platform->Owner());
        layout = &MakeLayout("Layout", pivot->Owner(), 2);
    }
    // GUI-space centre of a quad drawn by an UpperLeft renderer.
    static Vector2 GuiCentre(const QVGuiSprite& quad) {
        // The matrix position is in the renderer's space, where y grows upward, so x only loses
        // the offset while y is subtracted from it: a quad 10 below YOffset has GUI y 10. The quad
        // must already belong to a renderer, since the pointer is dereferenced unchecked.
        const QVGuiRenderer& r = *quad.GuiRenderer();
        const Vector3 t = quad.matrix.GetPosition();
        return Vector2(t.x - r.XOffset(), r.YOffset() - t.y);
    }
    // The manager takes the request and the Step that follows carries it out, so callers can look
    // at visibility and quads as soon as this returns.
    void ShowLayout() {
        manager->ShowLayout(layout, true);
        Step();
    }

    // Plain pointers to components made by the fixture's Make methods; the test class does not
    // delete them.
    game::QVGuiManager* manager = nullptr;
    game::GUIBase_Platform* platform = nullptr;
    game::GUIBase_Pivot* pivot = nullptr;
    game::GUIBase_Layout* layout = nullptr;
};

// The widget's position is its centre: (50, 25) at scale 2 is (100, 50), and 40 x 20 becomes 80 x
// 40, so the rectangle starts at (100 - 40, 50 - 20) = (60, 30).
TEST_F(WidgetTest, HitRectangleScalesWithTheTreeAndTheTouchArea) {
    GUIBase_Widget& widget = MakeWidget("W", layout->Owner(), Vector2(50.f, 25.f), 40.f, 20.f, 0);
    TestCallback& callback = AddCallback(widget);
    Step();
    int x = 0, y = 0, w = 0, h = 0;
    widget.GetScreenCoords(x, y, w, h);
    EXPECT_EQ((std::vector<int>{x, y, w, h}), (std::vector<int>{60, 30, 80, 40}));
    EXPECT_EQ(widget.GetRectInScreenCoords(), engine::Rect(60.f, 30.f, 80.f, 40.f));
    EXPECT_TRUE(widget.IsMouseOver(Vector2(60.f, 30.f)));
    EXPECT_FALSE(widget.IsMouseOver(Vector2(140.f, 50.f)));

    // Touch-area scale 1.5: the hit rectangle is (40, 20, 120, 60).
    callback.m_AreaScale = 1.5f;
    // The left and top edges belong to the rectangle, the right and bottom ones do not: x = 40
    // hits, while x = 40 + 120 = 160 and y = 20 + 60 = 80 miss. No Step follows the change of
    // m_AreaScale, so IsMouseOver has to use the new scale at the call.
    const struct {
        Vector2 point;
        bool inside;
    } cases[] = {{{159.f, 79.f}, true},
                 {{160.f, 50.f}, false},
                 {{40.f, 20.f}, true},
                 {{39.f, 50.f}, false},
                 {{100.f, 80.f}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(widget.IsMouseOver(c.point), c.inside) << c.point.x << ", " << c.point.y;
}

TEST_F(WidgetTest, DrawnColourTakesTintRgbAndTheFadeChain) {
    GUIBase_Widget& red = MakeWidget("Red", layout->Owner(), Vector2(100.f, 100.f), 10.f, 10.f, 0);
    GUIBase_Widget& faded = MakeWidget("Faded", layout->Owner(), Vector2(200.f, 100.f), 10.f, 10.f, 0);
    // Pure red does not survive: after the frames below, the widget's own m_Color holds a
    // different tint, and the sprite is compared with that replaced value.
    red.m_Color = Color::Red();
    faded.m_Color = Color(0.2f, 0.4f, 0.6f, 0.5f);
    Step();
    ShowLayout();
    EXPECT_EQ(red.m_Color, Color(162.f / 255.f, 235.f / 255.f, 239.f / 255.f, 1.f));
    EXPECT_EQ(red.GetSprite(0)->m_Color, red.m_Color);
    // The tint's own alpha is not used: 0.5 with fades of 1 draws at 1.
    EXPECT_EQ(faded.GetSprite(0)->m_Color, Color(0.2f, 0.4f, 0.6f, 1.f));

    // Fades multiply up the tree. The widget gives 0.5 * 0.5 * 0.5 = 0.125 with layout and pivot,
    // and the layout gives 0.5 * 0.5 = 0.25 with the pivot. The drawn alpha must equal the
    // widget's chained value.
    faded.m_FadeAlpha = 0.5f;
    layout->m_FadeAlpha = 0.5f;
    pivot->m_FadeAlpha = 0.5f;
    Step();
    EXPECT_FLOAT_EQ(faded.GetSprite(0)->m_Color.a, 0.125f);
    EXPECT_FLOAT_EQ(faded.GetFadeAlpha(true), 0.125f);
    EXPECT_FLOAT_EQ(layout->GetFadeAlpha(true), 0.25f);
}

// A still frame writes nothing; a moved widget writes its own vertices and leaves the colours; a
// moved parent lays out every widget under it; a new tint reaches the colours.
TEST_F(WidgetTest, AFrameWritesOnlyWhatChanged) {
    GUIBase_Widget& a = MakeWidget("A", layout->Owner(), Vector2(100.f, 100.f), 10.f, 10.f, 0);
    GUIBase_Widget& b = MakeWidget("B", layout->Owner(), Vector2(200.f, 100.f), 10.f, 10.f, 0);
    Step();
    ShowLayout();
    // One more frame after the show lets pending writes finish, so the version read below is a
    // settled baseline.
    Step();
    const engine::Mesh& mesh = *a.GetGuiRenderer()->GetMesh();
    // Gives the vertex range written after the given version, with the end exclusive. It also
    // fails the test if nothing was written, so it suits only steps that are expected to change
    // the mesh.
    const auto written = [&](uint64_t since) {
        int first = -1, end = -1;
        EXPECT_TRUE(mesh.WrittenSince(since, first, end));
        return std::pair{first, end};
    };
    // A quad owns four consecutive vertices, so its block index times four is its first vertex.
    const int quadA = a.GetSprite(0)->Index() * 4;
    const int quadB = b.GetSprite(0)->Index() * 4;

    uint64_t version = mesh.Version();
    Step();
    EXPECT_EQ(mesh.Version(), version);

    const std::vector<engine::Color32> colours = mesh.Colors32();
    a.GetTransform().SetLocalPosition(Vector3(120.f, 100.f, 0.f));
    Step();
    // One version step means one write. Had the colours been written as well, the version would
    // have moved further even with equal colour values.
    EXPECT_EQ(mesh.Version(), version + 1);  // the vertices alone
    EXPECT_EQ(written(version), (std::pair{quadA, quadA + 4}));
    EXPECT_EQ(mesh.Colors32(), colours);
    EXPECT_FLOAT_EQ(GuiCentre(*a.GetSprite(0)).x, 240.f);

    version = mesh.Version();
    pivot->GetTransform().SetLocalPosition(Vector3(10.f, 0.f, 0.f));
    Step();
    // The mesh reports a single span, so with both quads rewritten it runs from the lower quad's
    // first vertex to the end of the higher one. Taking min and max avoids relying on which widget
    // got the lower index.
    EXPECT_EQ(written(version), (std::pair{std::min(quadA, quadB), std::max(quadA, quadB) + 4}));
    // The pivot's shift adds to the local positions before scaling: (120 + 10) * 2 = 260 for A and
    // (200 + 10) * 2 = 420 for B.
    EXPECT_FLOAT_EQ(GuiCentre(*a.GetSprite(0)).x, 260.f);
    EXPECT_FLOAT_EQ(GuiCentre(*b.GetSprite(0)).x, 420.f);

    version = mesh.Version();
    b.m_Color = Color(0.2f, 0.4f, 0.6f, 1.f);
    Step();
    EXPECT_EQ(written(version), (std::pair{quadB, quadB + 4}));
    EXPECT_EQ(mesh.Colors32()[static_cast<size_t>(quadB)], Color(0.2f, 0.4f, 0.6f, 1.f).ToColor32());
}

TEST_F(WidgetTest, ShowingAVisibleWidgetAgainOnlyRepeatsTheCallback) {
    GUIBase_Widget& widget = MakeWidget("W", layout->Owner(), Vector2(100.f, 100.f), 10.f, 10.f, 0);
    TestCallback& callback = AddCallback(widget);
    // TestCallback passes these flags to the widget from Start, so they must be set before the
    // Step below.
    callback.m_RegisterFlags =
        GUIBase_Callback::E_CT_SHOW | GUIBase_Callback::E_CT_HIDE | GUIBase_Callback::E_CT_INIT;
    Step();
    EXPECT_EQ(callback.Count(GUIBase_Callback::E_CT_INIT), 1);
    QVGuiSprite* quad = widget.GetSprite(0);
    ASSERT_NE(quad, nullptr);
    EXPECT_TRUE(quad->Hidden());  // made hidden: the widget starts invisible

    ShowLayout();  // shows the widget, which is laid out in the same pass
    EXPECT_FALSE(quad->Hidden());
    EXPECT_FALSE(widget.IsModified());
    const Vector3 placed = quad->matrix.GetPosition();
    // Called on a widget that is already visible: the second SHOW is this call's, the first came
    // from the layout. The widget must not be marked modified, and the quad must keep its place
    // through the next frame.
    widget.ShowImmediate(true, false);
    EXPECT_EQ(callback.Count(GUIBase_Callback::E_CT_SHOW), 2);
    EXPECT_FALSE(widget.IsModified());
    Step();
    EXPECT_EQ(quad->matrix.GetPosition(), placed);

    // Unlike ShowImmediate, Show takes effect in the next Step, so the widget still reports itself
    // visible straight after the call.
    widget.Show(false, false);  // queued
    EXPECT_TRUE(widget.IsVisible());
    Step();
    EXPECT_FALSE(widget.IsVisible());
    EXPECT_TRUE(quad->Hidden());
    EXPECT_EQ(callback.Count(GUIBase_Callback::E_CT_HIDE), 1);
}

// A callback that, on its widget's show, shows another tree at once.
class ShowsAnotherTree : public TestCallback {
public:
    // When null, the component only records, like its base class.
    GUIBase_Widget* m_Other = nullptr;
    // The call is recorded before the other tree is shown, so Count includes it. ShowImmediate
    // then runs inside the show that is still walking the first tree, which is the nesting the
    // test below needs.
    bool Callback(E_CallbackType type) override {
        TestCallback::Callback(type);
        if (m_Other != nullptr && type == E_CT_SHOW) m_Other->ShowImmediate(true, true);
        return true;
    }
};

TEST_F(WidgetTest, RecursiveShowReachesEveryWidgetWhenACallbackShowsAnotherTree) {
    // Builds five widgets on three levels: 0 and 1 hang under the root, 2 and 3 under widget 0,
    // which is widgets[1]. A hook on widgets[1] therefore fires while its own children and its
    // sibling may still be waiting for their show.
    const auto tree = [&](const std::string& name, float y) {
        std::vector<GUIBase_Widget*> widgets{&MakeWidget(name, layout->Owner(), Vector2(50.f, y), 10.f, 10.f, 0)};
        for (int i = 0; i < 4; ++i)
            widgets.push_back(&MakeWidget(name + std::to_string(i), widgets[i > 1 ? 1 : 0]->Owner(),
                                          Vector2(12.f * static_cast<float>(i), 0.f), 10.f, 10.f, 0));
        return widgets;
    };
    const std::vector<GUIBase_Widget*> outer = tree("Outer", 50.f);
    const std::vector<GUIBase_Widget*> inner = tree("Inner", 150.f);
    const std::vector<GUIBase_Widget*> innermost = tree("Innermost", 250.f);
    // The outer tree's second widget shows the inner tree from its callback, and the inner tree's
    // second widget the innermost one: three recursive shows nested.
    auto& outerHook = outer[1]->Owner().AddComponent<ShowsAnotherTree>();
    // Only SHOW is registered, so the hide at the end of the test does not reach the other trees
    // through the hooks.
    outerHook.m_RegisterFlags = GUIBase_Callback::E_CT_SHOW;
    outerHook.m_Other = inner[0];
    auto& innerHook = inner[1]->Owner().AddComponent<ShowsAnotherTree>();
    innerHook.m_RegisterFlags = GUIBase_Callback::E_CT_SHOW;
    innerHook.m_Other = innermost[0];
    Step();

    // One call has to show all fifteen widgets. Each hook must fire exactly once, so the nested
    // walks may neither cut an outer one short nor repeat part of it.
    outer[0]->ShowImmediate(true, true);
    for (const auto* widgets : {&outer, &inner, &innermost})
        for (const GUIBase_Widget* widget : *widgets) EXPECT_TRUE(widget->IsVisible()) << widget->Name();
    EXPECT_EQ(outerHook.Count(GUIBase_Callback::E_CT_SHOW), 1);
    EXPECT_EQ(innerHook.Count(GUIBase_Callback::E_CT_SHOW), 1);

    outer[0]->ShowImmediate(false, true);  // hides its own tree only
    for (const GUIBase_Widget* widget : outer) EXPECT_FALSE(widget->IsVisible()) << widget->Name();
    for (const GUIBase_Widget* widget : inner) EXPECT_TRUE(widget->IsVisible()) << widget->Name();
}

TEST_F(WidgetTest, ProxySlotStaysHiddenAndInPlaceUntilReleased) {
    GUIBase_Widget& widget = MakeWidget("W", layout->Owner(), Vector2(100.f, 100.f), 10.f, 10.f, 0);
    Step();
    // AddSprite takes its centre in GUI space, hence the offset from GetOrigPos. Slot 0 is the
    // widget's own image, so the added sprite gets slot 1.
    const Vector3 origin = widget.GetOrigPos();
    const int slot =
        widget.AddSprite(Vector2(origin.x + 30.f, origin.y), 8.f, 8.f, 2.f, 2.f, 0.f, 0, 16, 16, 16);
    ASSERT_EQ(slot, 1);
    widget.SetSpriteProxyFlag(slot);
    widget.SetSpriteProxyFlag(7);  // out of range: ignored
    ShowLayout();
    QVGuiSprite* proxy = widget.GetSprite(slot);
    EXPECT_FALSE(widget.GetSprite(0)->Hidden());
    EXPECT_TRUE(proxy->Hidden());
    const Vector3 kept = proxy->matrix.GetPosition();

    // Moves the widget while the slot is still a proxy; the quad must keep the position it had
    // before, even though the widget is laid out anew.
    widget.GetTransform().SetLocalPosition(Vector3(150.f, 100.f, 0.f));
    Step();
    EXPECT_TRUE(proxy->Hidden());
    EXPECT_EQ(proxy->matrix.GetPosition(), kept);

    // Clearing the flag comes first, then the slot is switched on. The widget has not moved since
    // the last Step, so SetModify asks for the layout that brings the quad to the current place.
    widget.ClearSpriteProxyFlag(slot);
    widget.ShowSprite(slot, true);
    widget.SetModify();
    Step();
    EXPECT_FALSE(proxy->Hidden());
    // Slots move rigidly with the widget: 30 GUI units right of its new origin (300, 200).
    EXPECT_EQ(GuiCentre(*proxy), Vector2(330.f, 200.f));
}

TEST_F(WidgetTest, RotatedWidgetTurnsItsSlotsAboutItsOrigin) {
    GUIBase_Widget& widget = MakeWidget("W", layout->Owner(), Vector2(100.f, 100.f), 10.f, 10.f, 0);
    Step();
    const Vector3 origin = widget.GetOrigPos();
    const int slot =
        widget.AddSprite(Vector2(origin.x + 10.f, origin.y), 4.f, 4.f, 1.f, 1.f, 0.f, 0, 16, 16, 16);
    ShowLayout();
    // GUI y grows downward, so a quarter turn takes the slot from 10 right of the origin to 10
    // below it. The tolerances allow for rounding in the rotation.
    widget.GetTransform().SetLocalRotation(engine::Quaternion::Euler(0.f, 0.f, 90.f));
    Step();
    const QVGuiSprite& quad = *widget.GetSprite(slot);
    const Vector2 centre = GuiCentre(quad);
    EXPECT_NEAR(centre.x, origin.x, 1e-3f);
    EXPECT_NEAR(centre.y, origin.y + 10.f, 1e-3f);
    // The quad turns the same way on screen (clockwise): its upper-left corner ends upper right.
    const Vector3 corner = quad.GuiRenderer()->GetVertices()[static_cast<size_t>(4 * quad.Index())];
    const Vector3 middle = quad.matrix.GetPosition();
    // A 4 x 4 slot at scale 2 is 8 x 8, so its corners lie 4 from the middle on each axis. With y
    // upward here, the upper-left corner (-4, 4) turned clockwise becomes (4, 4).
    EXPECT_NEAR(corner.x - middle.x, 4.f, 1e-3f);  // 4 design units at scale 2
    EXPECT_NEAR(corner.y - middle.y, 4.f, 1e-3f);
}

TEST_F(WidgetTest, ReleaseOutsideSendsTheOutsideEndWhateverTheFlags) {
    GUIBase_Widget& widget = MakeWidget("W", layout->Owner(), Vector2(100.f, 100.f), 40.f, 40.f, 0);
    TestCallback& callback = AddCallback(widget);
    Step();
    ShowLayout();
    EXPECT_TRUE(widget.IsTouchSensitive());
    Touch(0, Vector2(200.f, 200.f), engine::TouchPhase::Began);
    Step();
    // The widget covers 160 to 240 on both axes, so the touch begins on its centre and ends well
    // outside.
    Touch(0, Vector2(400.f, 400.f), engine::TouchPhase::Ended);
    Step();
    EXPECT_EQ(callback.received,
              (std::vector<GUIBase_Callback::E_CallbackType>{GUIBase_Callback::E_CT_ON_TOUCH_BEGIN,
                                                             GUIBase_Callback::E_CT_ON_TOUCH_END_OUTSIDE}));
    // The phase table: unknown phases call nothing.
    EXPECT_FALSE(widget.HandleTouchEvent(GUIBase_Widget::E_TP_NONE, true));
    EXPECT_TRUE(widget.HandleTouchEvent(GUIBase_Widget::E_TP_CLICK_RELEASE_KEYBOARD, false));
    EXPECT_EQ(callback.received.back(), GUIBase_Callback::E_CT_ON_TOUCH_END_KEYBOARD);
}

TEST_F(WidgetTest, MaterialProblemsAreReportedAndChangeNothing) {
    GUIBase_Widget& bare = MakeWidget("Bare", layout->Owner(), Vector2(100.f, 100.f), 10.f, 10.f, 0);
    // MakeWidget assigns the shared atlas, so the material is cleared before the Step in which the
    // widget sets itself up. Without one it reserves no sprites and sends no INIT, even to a
    // callback that registered for it.
    bare.m_Material = nullptr;
    TestCallback& callback = AddCallback(bare);
    callback.m_RegisterFlags = GUIBase_Callback::E_CT_INIT;
    GUIBase_Widget& plain = MakeWidget("Plain", layout->Owner(), Vector2(200.f, 100.f), 10.f, 10.f, 0);
    Step();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Material renderer for widget ' Bare' is missing"), 1)
        << log.Text();
    EXPECT_EQ(bare.ReservedSpritesSize(), 0);
    EXPECT_EQ(callback.Count(GUIBase_Callback::E_CT_INIT), 0);

    QVGuiRenderer* before = plain.GetGuiRenderer();
    plain.ChangeMaterial(nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "New Material for widget ' Plain' is invalid"), 1);
    EXPECT_EQ(plain.GetGuiRenderer(), before);

    // The same pair is tried both ways: the widget without a material is refused as source and as
    // target, each with its own warning.
    plain.CopyMaterialSettings(&bare);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "CopyMaterialSettings - Invalid source widget !!! --- "),
              1);
    bare.CopyMaterialSettings(&plain);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning,
                        "CopyMaterialSettings - Invalid target widget !!! --- Platform/Pivot/Layout/Bare"),
              1)
        << log.Text();
}

TEST_F(WidgetTest, CopiedImageRebuildsEverySlotInTheOtherRenderer) {
    GUIBase_Widget& target = MakeWidget("Target", layout->Owner(), Vector2(100.f, 100.f), 10.f, 10.f, 0);
    GUIBase_Widget& source = MakeWidget("Source", layout->Owner(), Vector2(200.f, 100.f), 10.f, 10.f, 0);
    auto otherTexture = engine::Texture2D::Create(128, 64);
    source.m_Material = engine::Material::Create("Sprites/Default");
    source.m_Material->SetMainTexture(otherTexture);
    source.m_InTexPos = Vector2(0.5f, 0.25f);
    source.m_InTexSize = Vector2(0.25f, 0.5f);
    Step();
    ShowLayout();
    QVGuiRenderer* oldRenderer = target.GetGuiRenderer();
    // Taken as a baseline so that the check below measures only the target's quad leaving; the
    // source draws through another material.
    const int oldShown = oldRenderer->ShownBlockCount();

    target.CopyMaterialSettings(&source);
    // The source's material is its renderer's copy, which keys a renderer of its own.
    QVGuiRenderer* newRenderer = target.GetGuiRenderer();
    ASSERT_NE(newRenderer, nullptr);
    EXPECT_NE(newRenderer, oldRenderer);
    EXPECT_EQ(newRenderer->GetMaterial()->MainTexture(), otherTexture);
    EXPECT_EQ(oldRenderer->ShownBlockCount(), oldShown - 1);
    EXPECT_EQ(target.m_InTexPos, source.m_InTexPos);
    QVGuiSprite* quad = target.GetSprite(0);
    EXPECT_EQ(quad->GuiRenderer(), newRenderer);
    EXPECT_FALSE(quad->Hidden());
    // Pixel rectangle left 64, bottom 16 + 32, 32 x 32 of the 128 x 64 texture.
    EXPECT_EQ(quad->LowerLeftUV(), Vector2(0.5f, 0.25f));
    // The size is 32 / 128 = 0.25 by 32 / 64 = 0.5. For the corner, a bottom edge at 48 from the
    // top is 16 above the texture's lower edge, and 16 / 64 = 0.25.
    EXPECT_EQ(quad->UvDimensions(), Vector2(0.25f, 0.5f));
}

TEST_F(WidgetTest, DestroyedWidgetReturnsItsQuads) {
    GUIBase_Widget& widget = MakeWidget("W", layout->Owner(), Vector2(100.f, 100.f), 10.f, 10.f, 0);
    MakeWidget("Other", layout->Owner(), Vector2(200.f, 100.f), 10.f, 10.f, 0);
    Step();
    ShowLayout();
    // Fetched while the widget still exists, since the widget must not be used after Destroy. The
    // second widget keeps drawing through the same renderer.
    QVGuiRenderer* renderer = widget.GetGuiRenderer();
    EXPECT_EQ(renderer->ShownBlockCount(), 2);
    engine::Destroy(widget.Owner());
    Step();
    EXPECT_EQ(renderer->ShownBlockCount(), 1);
    // The destroyed widget's block is free again: one block in use and nine free make ten.
    EXPECT_EQ(renderer->FreeBlockCount(), 9);
}

}  // namespace
}  // namespace test

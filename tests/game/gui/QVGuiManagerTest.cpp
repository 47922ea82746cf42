/*
 * Drives the GUI manager frame by frame and checks what it leaves behind: renderers, visibility,
 * the layout list, screen fades and look-ups. Build() makes one platform, pivot and layout; a test
 * then adds widgets and steps frames before it reads the results. Show and hide calls only queue a
 * request, and a step applies the queue in order. Widgets are grouped into renderers by material,
 * queue index and layout, and a renderer goes when its last widget leaves. Fades run on real time,
 * and their level shows both in the manager and in the alpha of one quad.
 */
#include <stdexcept>

#include "GuiFixture.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace test {
namespace {

using engine::Vector2;
using game::GUIBase_Callback;
using game::GUIBase_Layout;
using game::GUIBase_Widget;
using game::QVGuiManager;
using game::QVGuiRenderer;
using Fading = game::QVGuiManager::E_Fading;

// The pointers stay null until Build() has run; they only observe objects that live in the scene.
class GuiManagerTest : public GuiTest {
protected:
    // Works from the top down, since each part is created under its parent's object. The layout
    // gets layer 2, which adds 20 to the queue index of its widgets. The test calls it, not the
    // fixture's set-up, so a test can change the data root first or ask for a black start.
    void Build(bool fadeOnStart = false) {
        manager = &MakeManager(fadeOnStart);
        platform = &MakePlatform("Platform", 960, 640);
        pivot = &MakePivot("Pivot", platform->Owner());
        layout = &MakeLayout("Layout", pivot->Owner(), 2);
    }
    // Reads the alpha the mesh really holds: a quad owns four consecutive vertices, so quad n
    // starts at 4 x n, and its first corner stands for all four. The byte is scaled back to 0..1,
    // for example 128 / 255 = 0.502. It needs an existing fade sprite and a mesh that has already
    // been updated.
    float FadeAlphaInMesh() const {
        const QVGuiRenderer& r = *manager->GetFadeRenderer();
        return static_cast<float>(
                   r.GetMesh()->Colors32()[static_cast<size_t>(4 * manager->GetFadeSprite()->Index())].a) /
               255.f;
    }

    QVGuiManager* manager = nullptr;
    game::GUIBase_Platform* platform = nullptr;
    game::GUIBase_Pivot* pivot = nullptr;
    GUIBase_Layout* layout = nullptr;
};

TEST_F(GuiManagerTest, CreatesTheUiCameraAndTheFadeQuad) {
    Build();
    engine::Camera* camera = manager->GetUiCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->Owner().Name(), "UI Camera");
    EXPECT_TRUE(camera->Orthographic());
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 320.f);
    EXPECT_EQ(camera->ClearFlags(), engine::CameraClearFlags::Depth);
    EXPECT_EQ(camera->CullingMask(), kGuiLayerMask);
    EXPECT_FLOAT_EQ(camera->Depth(), 10.f);
    EXPECT_EQ(camera->GetTransform().Position(), engine::Vector3(0.f, 0.f, -100.f));

    QVGuiRenderer* fade = manager->GetFadeRenderer();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->Owner().Name(), "QV Gui Renderer - PrepareFadeSprite");
    EXPECT_EQ(fade->Owner().Layer(), 26);
    EXPECT_EQ(fade->GetMaterial()->RenderQueue(), 4000);
    EXPECT_TRUE(manager->GetFadeSprite()->Hidden());
    EXPECT_EQ(manager->FadeState(), Fading::None);
    EXPECT_EQ(QVGuiManager::Instance(), manager);

    // A second manager removes itself.
    engine::SceneObject& second = engine::SceneObject::Create("Second");
    second.AddComponent<QVGuiManager>();
    // The object is looked up by name after the step, not through the reference, because it is
    // expected to be gone by then.
    Step();
    EXPECT_EQ(QVGuiManager::Instance(), manager);
    EXPECT_EQ(engine::SceneObject::Find("Second"), nullptr);
}

TEST_F(GuiManagerTest, MissingFadeResourcesAreReported) {
    // Set before Build(), because the manager looks for its fade material while it is being made.
    engine::DataPath::SetRoot(std::string(KORVANTH_TEST_DATA_DIR) + "/gui/Nothing");
    Build();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "V Resourcech chybi material 'FadeMaterial'"), 1)
        << log.Text();
    EXPECT_EQ(manager->GetFadeSprite(), nullptr);
    manager->SetFadeOut(1.f);  // goes on without a quad
    // The state follows the level, not the quad: level 1 means Black even with a null sprite.
    EXPECT_EQ(manager->FadeState(), Fading::Black);
}

TEST_F(GuiManagerTest, RenderersPerMaterialQueueAndLayout) {
    Build();
    GUIBase_Layout& other = MakeLayout("Other", pivot->Owner(), 2);
    GUIBase_Widget& a = MakeWidget("A", layout->Owner(), Vector2(100.f, 100.f), 10.f, 10.f, 3);
    GUIBase_Widget& b = MakeWidget("B", layout->Owner(), Vector2(200.f, 100.f), 10.f, 10.f, 3);
    GUIBase_Widget& c = MakeWidget("C", other.Owner(), Vector2(300.f, 100.f), 10.f, 10.f, 3);
    GUIBase_Widget& d = MakeWidget("D", layout->Owner(), Vector2(400.f, 100.f), 10.f, 10.f, 4);
    Step();
    QVGuiRenderer* ra = a.GetGuiRenderer();
    ASSERT_NE(ra, nullptr);
    EXPECT_EQ(b.GetGuiRenderer(), ra);
    EXPECT_NE(c.GetGuiRenderer(), ra);
    EXPECT_NE(d.GetGuiRenderer(), ra);
    // A and B share one renderer, C differs by layout and D by widget layer, which makes three;
    // the fade quad's renderer is not counted.
    EXPECT_EQ(manager->RendererCount(), 3);
    EXPECT_EQ(ra->m_RegisterdWidgetsCount, 2);
    // Queue index = widget layer + layout layer x 10, on the renderer's own copy of the material.
    EXPECT_EQ(ra->GetMaterial()->RenderQueue(), 23);
    EXPECT_EQ(d.GetGuiRenderer()->GetMaterial()->RenderQueue(), 24);
    EXPECT_NE(ra->GetMaterial(), atlas);
    EXPECT_EQ(a.m_Material, ra->GetMaterial());
    EXPECT_EQ(ra->ZeroLocation, QVGuiRenderer::ZeroLocationEnum::UpperLeft);
    EXPECT_EQ(ra->Owner().Layer(), 26);
    EXPECT_EQ(ra->Owner().Name().rfind("QV Gui Rend-", 0), 0u);
    EXPECT_NE(ra->Owner().Name().find("-23-A"), std::string::npos) << ra->Owner().Name();

    // By that formula both pairs pass 65535 whichever number is the layout's: at least 65536 for
    // the first and 65535 + 1 x 10 = 65545 for the second.
    EXPECT_THROW(QVGuiManager::CalcRendererKey(0, 65536, atlas.get()), std::exception);
    EXPECT_THROW(QVGuiManager::CalcRendererKey(65535, 1, atlas.get()), std::exception);
    EXPECT_EQ(manager->RegisterWidget(a, nullptr, 3), nullptr);

    // Renderers without shown quads are switched off; they come on with their content.
    EXPECT_FALSE(ra->Owner().ActiveSelf());
    manager->ShowLayout(layout, true);
    Step();
    EXPECT_TRUE(ra->Owner().ActiveSelf());
    EXPECT_FALSE(c.GetGuiRenderer()->Owner().ActiveSelf());
}

TEST_F(GuiManagerTest, ARendererGoesWithItsLastWidget) {
    Build();
    GUIBase_Widget& a = MakeWidget("A", layout->Owner(), Vector2(100.f, 100.f), 10.f, 10.f, 0);
    GUIBase_Widget& b = MakeWidget("B", layout->Owner(), Vector2(200.f, 100.f), 10.f, 10.f, 0);
    Step();
    QVGuiRenderer* shared = a.GetGuiRenderer();
    auto second = engine::Material::Create("Sprites/Default");
    second->SetMainTexture(atlasTexture);
    // The quad belongs to the old renderer, so it is given back before the widget moves to the new
    // material.
    a.HACK_Label_RemoveSprite();
    a.ChangeMaterial(second);
    EXPECT_NE(a.GetGuiRenderer(), shared);
    EXPECT_EQ(a.ReservedSpritesSize(), 1);
    EXPECT_EQ(shared->m_RegisterdWidgetsCount, 1);
    b.HACK_Label_RemoveSprite();
    b.ChangeMaterial(second);
    EXPECT_EQ(b.GetGuiRenderer(), a.GetGuiRenderer());
    EXPECT_EQ(manager->RendererCount(), 1);
    // No step lies between, so the object can still be asked whether its destruction was
    // requested.
    engine::SceneObject* gone = &shared->Owner();
    EXPECT_TRUE(gone->IsDestroyRequested());
    EXPECT_FALSE(manager->UnRegisterWidget(nullptr, b.GetGuiRenderer()));
}

TEST_F(GuiManagerTest, LayoutListGrowsInSteps) {
    Build();
    for (int i = 1; i < 16; ++i) MakeLayout("L" + std::to_string(i), pivot->Owner(), 0);
    Step();
    // One layout from Build() plus fifteen from the loop fill the first 16 places; the next one
    // brings 16 more.
    EXPECT_EQ(manager->LayoutCount(), 16);
    EXPECT_EQ(manager->LayoutsAllocated(), 16);
    GUIBase_Layout& seventeenth = MakeLayout("L16", pivot->Owner(), 0);
    Step();
    EXPECT_EQ(manager->LayoutCount(), 17);
    EXPECT_EQ(manager->LayoutsAllocated(), 32);

    // A destroyed layout leaves a hole that the pass fills with the last entry.
    engine::Destroy(layout->Owner());
    // Two steps leave room for the destruction and for the manager's pass over the list, whichever
    // comes first in a frame.
    Step();
    Step();
    EXPECT_EQ(manager->LayoutCount(), 16);
    EXPECT_EQ(manager->GetLayout("Layout"), nullptr);
    EXPECT_EQ(manager->GetLayout("L16"), &seventeenth);
}

TEST_F(GuiManagerTest, FadeOutReachesOpaqueOnRealTime) {
    Build();
    Step();
    // With scaled time stopped, the fade can only advance if it counts real time.
    engine::Time::SetTimeScale(0.f);
    manager->FadeOut(2.f);
    EXPECT_FALSE(manager->GetFadeSprite()->Hidden());
    Step(1.f);
    EXPECT_NEAR(manager->CurrentFade(), 0.5f, 1e-5f);
    // Alpha is kept as a byte, so 0.5 becomes 127 or 128; one step of 1 / 255 is allowed.
    EXPECT_NEAR(FadeAlphaInMesh(), 0.5f, 1.f / 255.f);
    EXPECT_EQ(manager->FadeState(), Fading::OutToBlack);
    EXPECT_NEAR(manager->FadeRemainingTime(), 1.f, 1e-4f);
    Step(1.1f);
    EXPECT_FLOAT_EQ(manager->CurrentFade(), 1.f);
    EXPECT_EQ(manager->FadeState(), Fading::Black);
    EXPECT_FALSE(manager->GetFadeSprite()->Hidden());
    EXPECT_FLOAT_EQ(FadeAlphaInMesh(), 1.f);
    EXPECT_LT(manager->FadeRemainingTime(), 0.01f);
}

TEST_F(GuiManagerTest, FadeInStartsAtTheEndOfTheFrameAndHidesTheQuad) {
    Build(true);
    Step();
    EXPECT_EQ(manager->FadeState(), Fading::Black);
    manager->FadeIn(2.f);
    EXPECT_FALSE(manager->FadeInProgress());  // not before the end of the frame
    Step(0.5f);
    EXPECT_TRUE(manager->FadeInProgress());
    EXPECT_FLOAT_EQ(manager->CurrentFade(), 1.f);
    EXPECT_EQ(manager->FadeState(), Fading::IntoTransparent);
    // Only this second counts: 1 - 1 / 2 = 0.5. Had the 0.5 s step counted too, the level would be
    // 0.25.
    Step(1.f);
    EXPECT_NEAR(manager->CurrentFade(), 0.5f, 1e-5f);
    EXPECT_EQ(manager->FadeState(), Fading::IntoTransparent);
    Step(1.1f);
    EXPECT_FLOAT_EQ(manager->CurrentFade(), 0.f);
    EXPECT_TRUE(manager->GetFadeSprite()->Hidden());
    EXPECT_EQ(manager->FadeState(), Fading::None);

    // Levels set at once: at or below 0.01 the quad goes.
    manager->SetFadeOut(0.005f);
    EXPECT_TRUE(manager->GetFadeSprite()->Hidden());
    manager->SetFadeOut(0.02f);
    EXPECT_FALSE(manager->GetFadeSprite()->Hidden());
    // A fade of no length jumps to its target.
    manager->FadeOut(0.f);
    Step();
    EXPECT_FLOAT_EQ(manager->CurrentFade(), 1.f);
    EXPECT_FALSE(manager->FadeInProgress());
}

// On its show, queues the hide of another widget.
class HideOnShow : public GUIBase_Callback {
public:
    // Must be set before the trigger shows; a null target would queue nothing.
    GUIBase_Widget* target = nullptr;
    bool Callback(E_CallbackType type) override {
        if (type == E_CT_SHOW) QVGuiManager::Instance()->ShowWidget(target, false, false);
        return true;
    }
};

TEST_F(GuiManagerTest, VisibilityRequestsApplyInOrder) {
    Build();
    GUIBase_Widget& w = MakeWidget("W", layout->Owner(), Vector2(100.f, 100.f), 10.f, 10.f, 0);
    TestCallback& cb = AddCallback(w);
    cb.m_RegisterFlags = GUIBase_Callback::E_CT_SHOW;
    Step();
    manager->ShowLayout(layout, true);
    manager->ShowLayout(layout, false);
    EXPECT_EQ(manager->PendingVisibilityChanges(), 2);
    Step();
    EXPECT_FALSE(layout->IsVisible());
    EXPECT_FALSE(w.IsVisible());
    // Both requests run instead of cancelling out, so the widget was shown once although it ends
    // hidden.
    EXPECT_EQ(cb.Count(GUIBase_Callback::E_CT_SHOW), 1);
    EXPECT_EQ(manager->PendingVisibilityChanges(), 0);

    manager->ShowWidget(&w, true, false);
    manager->ShowWidget(&w, false, false);
    manager->ShowWidget(&w, true, false);
    Step();
    EXPECT_TRUE(w.IsVisible());
    // One show from the layout and two from the three requests above.
    EXPECT_EQ(cb.Count(GUIBase_Callback::E_CT_SHOW), 3);

    // A request made by a callback while the queue is applied is applied in the same pass.
    GUIBase_Widget& trigger = MakeWidget("Trigger", layout->Owner(), Vector2(10.f, 10.f), 4.f, 4.f, 0);
    auto& chain = trigger.Owner().AddComponent<HideOnShow>();
    chain.target = &w;
    trigger.RegisterCallback(&chain, GUIBase_Callback::E_CT_SHOW);
    manager->ShowWidget(&trigger, true, false);
    // W was visible until now, and one step is enough for the trigger's show and the hide it
    // queues.
    Step();
    EXPECT_TRUE(trigger.IsVisible());
    EXPECT_FALSE(w.IsVisible());
    EXPECT_EQ(manager->PendingVisibilityChanges(), 0);

    manager->ShowLayout(nullptr, true);
    manager->ShowWidget(nullptr, true, true);
    manager->ShowPivot(nullptr, true);
    EXPECT_EQ(manager->PendingVisibilityChanges(), 0);
    manager->ShowLayout(layout, true);
    Step();
    manager->HideAllLayouts();
    Step();
    EXPECT_FALSE(layout->IsVisible());
}

TEST_F(GuiManagerTest, PivotLookups) {
    Build();
    Step();
    EXPECT_EQ(manager->GetPivot("Pivot"), pivot);
    EXPECT_EQ(manager->GetPivot("Nowhere"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Can't find PIVOT 'Nowhere'"), 1) << log.Text();
    // An object of that name exists but is not a pivot, which gives a different message.
    EXPECT_EQ(manager->GetPivot("Layout"), nullptr);
    EXPECT_TRUE(
        log.Contains("Can't find PIVOT 'Layout'. There is object with that name in the scene, but it is not "
                     "GUIBase_Pivot."));
    EXPECT_EQ(manager->GetPlatform(*pivot), platform);
    EXPECT_EQ(manager->GetPlatform(*layout), platform);
}

}  // namespace
}  // namespace test

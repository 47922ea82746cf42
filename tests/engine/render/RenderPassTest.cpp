/*
 * Builds small scenes, steps frames and compares the calls recorded by the null backend with the
 * order, culling, targets and counts expected of the render pass. The image effect tests also
 * note, from inside their callbacks, which source and destination each effect was handed, and
 * match these with the camera's recorded destination and the blits. A null destination stands for
 * the screen. A new frame replaces the record of the one before, so each check has to follow the
 * step it concerns.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/core/ComponentType.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"

using namespace engine;

namespace {

// Counts the visibility messages its object gets.
class VisibilityProbe final : public Component {
public:
    void OnBecameVisible() { ++visible; }
    void OnBecameInvisible() { ++invisible; }
    int visible = 0;
    int invisible = 0;
};
// Initialised at start-up, so the type and its two handlers are known by name before a test adds
// the component.
const auto s_probeType = ComponentType<VisibilityProbe>("VisibilityProbe")
                             .Method("OnBecameVisible", &VisibilityProbe::OnBecameVisible)
                             .Method("OnBecameInvisible", &VisibilityProbe::OnBecameInvisible);

class RenderPassTest : public test::RenderTest {};

TEST_F(RenderPassTest, OpaqueFrontToBackThenTransparentBackToFrontByQueue) {
    Camera& camera = MakeCamera("Eye", {0.f, 0.f, -10.f});
    // Created out of order on purpose.
    MakeQuad("OpaqueFar", {0.f, 0.f, 5.f}, Opaque("Rock"));
    MakeQuad("GlassNear", {0.5f, 0.f, 2.f}, Transparent("Glass"));
    MakeQuad("OpaqueNear", {0.f, 0.f, 1.f}, Opaque("Rock"));
    MakeQuad("GlassFar", {0.f, 0.5f, 6.f}, Transparent("Glass"));
    MakeQuad("OpaqueMid", {0.f, 0.f, 3.f}, Opaque("Rock"));
    MakeQuad("Sky", {0.f, 0.f, 50.f}, Opaque("Sky", Shader::kBackgroundQueue));
    // Farther from the camera than all the glass (19 units against 16 for GlassFar), so back to
    // front alone would draw it first among the transparent quads. Its higher queue puts it last.
    MakeQuad("Hud", {0.f, 0.f, 9.f}, Transparent("Hud", Shader::kOverlayQueue));
    MakeQuad("GlassMid", {0.f, -0.5f, 4.f}, Transparent("Glass"));
    Step();

    // The camera stands at z = -10, so the opaque quads lie 11, 13 and 15 units away and are drawn
    // in that order, while the glass goes 16, 14, 12. Sky is the farthest opaque quad, yet its
    // lower queue brings it to the front of the list.
    EXPECT_EQ(null->DrawnObjects(&camera), (std::vector<std::string>{"Sky", "OpaqueNear", "OpaqueMid", "OpaqueFar",
                                                                      "GlassFar", "GlassMid", "GlassNear", "Hud"}));
    const auto draws = null->Of(RenderCallType::DrawMesh);
    ASSERT_EQ(draws.size(), 8u);
    EXPECT_EQ(draws[0]->queue, 1000);
    EXPECT_EQ(draws[1]->materialName, "Rock");
    EXPECT_EQ(draws[1]->shaderName, "Diffuse");
    EXPECT_EQ(draws[4]->shaderName, "Transparent/Diffuse");
    EXPECT_EQ(draws[4]->queue, 3000);
    EXPECT_EQ(draws[7]->queue, 4000);
    EXPECT_EQ(draws[1]->cameraName, "Eye");
    EXPECT_EQ(draws[1]->meshName, "OpaqueNearMesh");
    EXPECT_EQ(draws[1]->matrix.GetPosition(), Vector3(0.f, 0.f, 1.f));

    // The frame's shape: begin, the camera's draws inside BeginCamera/EndCamera, present last.
    const auto& calls = null->Calls();
    // Eight draws plus BeginFrame, BeginCamera, EndCamera and Present make 12, which also keeps
    // the indexing below in range.
    ASSERT_GE(calls.size(), 12u);
    EXPECT_EQ(calls.front().type, RenderCallType::BeginFrame);
    EXPECT_EQ(calls[1].type, RenderCallType::BeginCamera);
    EXPECT_EQ(calls[calls.size() - 2].type, RenderCallType::EndCamera);
    EXPECT_EQ(calls.back().type, RenderCallType::Present);
    EXPECT_EQ(render->LastFrame().draws, 8);

    // Sorting order leads within a transparent queue.
    MeshRenderer* near = SceneObject::Find("GlassNear")->GetComponent<MeshRenderer>();
    // Lower than the order the other glass quads were left with, so the nearest quad now goes
    // before the farther ones although distance would put it last of the three.
    near->SetSortingOrder(-1);
    Step();
    // Index 4 is the first transparent slot, after Sky and the three opaque quads.
    EXPECT_EQ(null->DrawnObjects()[4], "GlassNear");
}

TEST_F(RenderPassTest, CullingMaskAndCamerasByDepth) {
    constexpr int kEnemy = 9, kGui = 27;
    Camera& world = MakeCamera("World", {0.f, 0.f, -10.f}, 0.f);
    Camera& gui = MakeCamera("GuiCamera", {0.f, 0.f, -10.f}, 5.f, false);
    // The masks complement each other: World takes every layer but 27, the GUI camera layer 27
    // alone. Each quad is therefore drawn once, by one camera.
    world.SetCullingMask(~(1u << kGui));
    gui.SetCullingMask(1u << kGui);
    gui.SetClearFlags(CameraClearFlags::Depth);
    MakeQuad("Zombie", {}, Opaque("Skin"), kEnemy);
    MakeQuad("Button", {}, Transparent("Gui"), kGui);
    Step();

    EXPECT_EQ(null->DrawnObjects(&world), std::vector<std::string>{"Zombie"});
    EXPECT_EQ(null->DrawnObjects(&gui), std::vector<std::string>{"Button"});
    const auto cameras = null->Of(RenderCallType::BeginCamera);
    ASSERT_EQ(cameras.size(), 2u);
    EXPECT_EQ(cameras[0]->cameraName, "World");
    EXPECT_EQ(cameras[1]->cameraName, "GuiCamera");
    // Index 1 is the button because World has the lower depth (0 against 5) and finishes its draws
    // before the GUI camera begins.
    EXPECT_EQ(null->Of(RenderCallType::DrawMesh)[1]->layer, kGui);

    // An empty mask leaves World with nothing to draw. The GUI camera does not take layer 9
    // either, so no camera sees the zombie and it stops being visible.
    world.SetCullingMask(0);
    Step();
    EXPECT_TRUE(null->DrawnObjects(&world).empty());
    EXPECT_FALSE(SceneObject::Find("Zombie")->GetComponent<MeshRenderer>()->IsVisible());
}

TEST_F(RenderPassTest, FrustumCullingAndVisibility) {
    Camera& camera = MakeCamera("Eye", {0.f, 0.f, 0.f});
    camera.SetFarClipPlane(100.f);
    MeshRenderer& ahead = MakeQuad("Ahead", {0.f, 0.f, 10.f}, Opaque("M"));
    MeshRenderer& behind = MakeQuad("Behind", {0.f, 0.f, -10.f}, Opaque("M"));
    MeshRenderer& beyond = MakeQuad("Beyond", {0.f, 0.f, 150.f}, Opaque("M"));
    // 50 units sideways at a depth of 10 is about 79 degrees off the view axis, so this quad is
    // culled by the side of the frustum, Behind by its near side and Beyond by the far plane at
    // 100. That makes the three culled renderers expected below.
    MeshRenderer& aside = MakeQuad("Aside", {50.f, 0.f, 10.f}, Opaque("M"));
    auto& probe = ahead.Owner().AddComponent<VisibilityProbe>();
    auto& asideProbe = aside.Owner().AddComponent<VisibilityProbe>();
    // Visibility is the outcome of a rendered frame, so before the first step even a quad in plain
    // view reports false.
    EXPECT_FALSE(ahead.IsVisible());
    Step();

    EXPECT_EQ(null->DrawnObjects(), std::vector<std::string>{"Ahead"});
    EXPECT_EQ(render->LastFrame().culled, 3);
    EXPECT_TRUE(ahead.IsVisible());
    EXPECT_FALSE(behind.IsVisible());
    EXPECT_FALSE(beyond.IsVisible());
    EXPECT_EQ(probe.visible, 1);

    // Bounds include scale and rotation: a wide object whose centre is off screen still shows.
    aside.GetTransform().SetLocalScale({120.f, 1.f, 1.f});
    camera.GetTransform().SetRotation(Quaternion::Euler(0.f, 180.f, 0.f));  // now facing -Z
    Step();
    EXPECT_EQ(null->DrawnObjects(), std::vector<std::string>{"Behind"});
    EXPECT_EQ(probe.invisible, 1);
    EXPECT_TRUE(behind.IsVisible());
    camera.GetTransform().SetRotation(Quaternion::Identity());
    Step();
    EXPECT_TRUE(aside.IsVisible());
    EXPECT_EQ(asideProbe.visible, 1);

    // Disabled renderers and inactive objects are neither drawn nor visible.
    ahead.SetEnabled(false);
    aside.Owner().SetActive(false);
    Step();
    EXPECT_TRUE(null->DrawnObjects().empty());
    EXPECT_FALSE(ahead.IsVisible());
    // The first message came when the camera turned away, the second now that the renderer is
    // disabled. In between the quad was seen again, so each message marks a change and not a frame
    // spent out of view.
    EXPECT_EQ(probe.invisible, 2);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(RenderPassTest, GuiBatchesOnAnOrthographicCameraKeepVertexColoursAndQueueOrder) {
    constexpr int kGui = 27;
    Camera& gui = MakeCamera("GuiCamera", {0.f, 0.f, -1.f}, 10.f, false);
    gui.SetOrthographic(true);
    // The size is half the view height: 2 x 300 units cover the 600 pixels of the fixture's
    // screen, and its 800 pixel width makes the view reach 400 units to either side.
    gui.SetOrthographicSize(300.f);  // one unit per pixel, origin at the screen centre
    gui.SetNearClipPlane(0.1f);
    gui.SetFarClipPlane(10.f);
    gui.SetCullingMask(1u << kGui);
    gui.SetClearFlags(CameraClearFlags::Depth);

    // Three batches at the world origin, one per widget layer: queue 3000 + layer.
    std::vector<MeshRenderer*> batches;
    // Created out of order, so that the expected Batch0, Batch1, Batch2 can come from the queues
    // 3000 to 3002 and not from creation order.
    for (int layer : {2, 0, 1}) {
        auto material = Material::Create("Sprites/Default");
        material->SetName("GuiLayer" + std::to_string(layer));
        material->SetRenderQueue(Shader::kTransparentQueue + layer);
        SceneObject& object = SceneObject::Create("Batch" + std::to_string(layer));
        object.SetLayer(kGui);
        auto& filter = object.AddComponent<MeshFilter>();
        // No mesh was given to the filter, so GetMesh supplies one of its own, filled in below.
        // Each batch thus has a separate mesh and a separate version.
        const std::shared_ptr<Mesh>& mesh = filter.GetMesh();
        mesh->MarkDynamic();
        // The batches start at x = 0, 100 and 200 and are 80 wide, so the rightmost ends at 280,
        // inside the view's 400.
        const float x = 100.f * static_cast<float>(layer);
        mesh->SetVertices({{x, 0, 0}, {x, 50, 0}, {x + 80, 50, 0}, {x + 80, 0, 0}});
        mesh->SetUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        mesh->SetColors32(std::vector<Color32>(4, Color32(255, 128, 0, 200)));
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(material);
        batches.push_back(&renderer);
    }
    Step();
    EXPECT_EQ(null->DrawnObjects(&gui), (std::vector<std::string>{"Batch0", "Batch1", "Batch2"}));
    const auto draws = null->Of(RenderCallType::DrawMesh);
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0]->queue, 3000);
    EXPECT_EQ(draws[2]->queue, 3002);
    ASSERT_NE(draws[0]->mesh, nullptr);
    EXPECT_EQ(draws[0]->mesh->Colors32().front(), Color32(255, 128, 0, 200));

    // A batch whose arrays changed comes with a new version; hidden quads at the origin keep it drawn.
    const uint64_t before = draws[1]->meshVersion;
    // The vector keeps creation order (2, 0, 1), so index 2 is layer 1. The draws are sorted by
    // queue, where the same batch sits at index 1.
    MeshFilter* filter = batches[2]->GetComponent<MeshFilter>();  // Batch1
    // Four vertices again, so the triangle indices 0 to 3 stay valid. All of them at the origin
    // shrink the bounds to a point, which is still in front of the camera and within its clip
    // planes, so the batch isn't culled.
    filter->GetMesh()->SetVertices(std::vector<Vector3>(4, Vector3::Zero()));
    Step();
    const auto again = null->Of(RenderCallType::DrawMesh);
    ASSERT_EQ(again.size(), 3u);
    EXPECT_GT(again[1]->meshVersion, before);
    EXPECT_EQ(again[1]->objectName, "Batch1");
}

TEST_F(RenderPassTest, ImageEffectsChainThroughTemporaryTextures) {
    Camera& camera = MakeCamera("Eye", {0.f, 0.f, -10.f});
    MakeQuad("Thing", {}, Opaque("M"));
    auto wave = Material::Create("Hidden/BlitCopy");
    wave->SetName("Wave");
    std::vector<std::pair<RenderTexture*, RenderTexture*>> seen;
    // The first effect blits with a named material and pass, the second with neither, so the
    // recorded blits can be told apart: one carries "Wave", the other falls back to the plain copy
    // shader.
    camera.AddImageEffect([&](RenderTexture* source, RenderTexture* destination) {
        seen.emplace_back(source, destination);
        Graphics::Blit(source, destination, wave.get(), 0);
    });
    const EventToken second = camera.AddImageEffect([&](RenderTexture* source, RenderTexture* destination) {
        seen.emplace_back(source, destination);
        Graphics::Blit(source, destination);
    });
    Step();

    ASSERT_EQ(seen.size(), 2u);
    const auto begin = null->Of(RenderCallType::BeginCamera);
    ASSERT_EQ(begin.size(), 1u);
    ASSERT_NE(begin[0]->destination, nullptr);  // the camera drew into a temporary texture
    // The chain runs camera to texture A, first effect A to B, second effect B to the screen. Each
    // source has to be the destination before it, or an effect would read an image nobody wrote.
    EXPECT_EQ(seen[0].first, begin[0]->destination);
    ASSERT_NE(seen[0].second, nullptr);
    EXPECT_EQ(seen[1].first, seen[0].second);
    EXPECT_EQ(seen[1].second, nullptr);  // the last one writes the screen
    EXPECT_EQ(seen[0].first->Width(), 800);

    const auto blits = null->Of(RenderCallType::Blit);
    ASSERT_EQ(blits.size(), 2u);
    EXPECT_EQ(blits[0]->materialName, "Wave");
    EXPECT_EQ(blits[0]->pass, 0);
    EXPECT_EQ(blits[1]->shaderName, "Hidden/BlitCopy");
    EXPECT_EQ(blits[1]->destination, nullptr);
    // Both textures were handed back once the chain ended; one kept per frame would add up.
    EXPECT_EQ(RenderTexture::TemporaryInUseCount(), 0);

    // One effect left: it reads the camera's image and writes the camera's target texture.
    camera.RemoveImageEffect(second);
    auto target = RenderTexture::Create(64, 64, 0);
    camera.SetTargetTexture(target);
    seen.clear();
    Step();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].second, target.get());
    // The temporary image follows the size of the camera's target, 64, and no longer the screen's
    // 800.
    EXPECT_EQ(seen[0].first->Width(), 64);
}

// The pass walks the camera's own list: effects that remove themselves or others while it runs,
// and effects added by one, as a table of what each effect does when it runs.
TEST_F(RenderPassTest, ImageEffectsChangedDuringTheWalk) {
    struct Case {
        const char* name;
        int removedByFirst;  // index removed by the first effect as it runs; -1: none
        bool addsOne;        // the first effect adds an effect
        std::vector<int> ran;     // effects that ran this frame (index 3 is the added one)
        std::vector<int> ranNext;  // on the next frame
    };
    // Removing an effect that hasn't run yet skips it in the same frame, while an added one waits
    // for the next frame. In "the last one" effect 1 turns into the final effect during the walk,
    // so it has to be the one that gets the screen as destination.
    const std::vector<Case> cases = {
        {"itself", 0, false, {0, 1, 2}, {1, 2}},
        {"the next one", 1, false, {0, 2}, {0, 2}},
        {"the last one", 2, false, {0, 1}, {0, 1}},
        {"adds one", -1, true, {0, 1, 2}, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& object = SceneObject::Create("Eye");
        object.SetTag("MainCamera");
        Camera& camera = object.AddComponent<Camera>();
        std::vector<int> ran;
        std::vector<EventToken> tokens(3);
        bool added = false;
        // A value that is neither null nor a real texture and is never dereferenced. It makes the
        // null check after the first step fail unless an effect ran and stored its destination.
        RenderTexture* lastDestination = reinterpret_cast<RenderTexture*>(1);
        auto effect = [&](int index) {
            // index is captured by value because the parameter is gone once the outer lambda
            // returns. The rest is captured by reference, so each callback sees the tokens filled
            // in after it was made.
            return [&, index](RenderTexture* source, RenderTexture* destination) {
                ran.push_back(index);
                // The removal comes before this effect's own blit, so an effect that removes
                // itself still has to finish with the source and destination it was handed.
                if (index == 0 && c.removedByFirst >= 0) camera.RemoveImageEffect(tokens[static_cast<size_t>(c.removedByFirst)]);
                // The flag keeps the first effect from adding another one in the second frame,
                // which would make the final count 5 instead of 4.
                if (index == 0 && c.addsOne && !added) {
                    added = true;
                    camera.AddImageEffect([&](RenderTexture* s, RenderTexture* d) {
                        ran.push_back(3);
                        lastDestination = d;
                        Graphics::Blit(s, d);
                    });
                }
                lastDestination = destination;
                Graphics::Blit(source, destination);
            };
        };
        for (int i = 0; i < 3; ++i) tokens[static_cast<size_t>(i)] = camera.AddImageEffect(effect(i));
        Step();
        EXPECT_EQ(ran, c.ran);
        EXPECT_EQ(lastDestination, nullptr) << "the last effect that ran writes the screen";
        ran.clear();
        Step();
        EXPECT_EQ(ran, c.ranNext);
        EXPECT_EQ(lastDestination, nullptr);
        // The count covers the effects still registered, the slots also the gaps left by removals
        // during a walk. With "the next one" both must be 2 after the frames.
        EXPECT_EQ(camera.ImageEffectCount(), static_cast<int>(c.ranNext.size()));
        EXPECT_EQ(camera.ImageEffectSlots(), c.ranNext.size()) << "gaps are gone once the walk ended";
        EXPECT_EQ(RenderTexture::TemporaryInUseCount(), 0);
        // The camera's effects refer to locals of this round, so it must go before they do. It
        // also leaves the next case with a single camera.
        DestroyImmediate(object);
    }
}

// An effect that removes every effect, itself included, before writing anything: the image still
// reaches the screen.
TEST_F(RenderPassTest, AnImageReachesTheScreenWhenEveryEffectWent) {
    Camera& camera = MakeCamera("Eye", {0.f, 0.f, -10.f});
    // Declared ahead of the lambdas and captured by reference: the first effect needs both tokens,
    // and they are assigned only after it has been created.
    EventToken first, second;
    first = camera.AddImageEffect([&](RenderTexture* source, RenderTexture* destination) {
        camera.RemoveImageEffect(first);
        camera.RemoveImageEffect(second);
        Graphics::Blit(source, destination);
    });
    second = camera.AddImageEffect([&](RenderTexture*, RenderTexture*) { ADD_FAILURE() << "removed before it ran"; });
    Step();
    const auto blits = null->Of(RenderCallType::Blit);
    // The first effect was handed a temporary texture because another effect was to follow. With
    // that one gone, the render system adds the second blit itself, from the texture to the
    // screen.
    ASSERT_EQ(blits.size(), 2u);
    EXPECT_NE(blits[0]->destination, nullptr);
    EXPECT_EQ(blits[1]->destination, nullptr);
    EXPECT_FALSE(camera.HasImageEffects());
    EXPECT_EQ(RenderTexture::TemporaryInUseCount(), 0);
}

// An effect that is not the last may pass its image on unchanged: the next one reads the same
// source, and sees which component the following effect belongs to. The last one cannot.
TEST_F(RenderPassTest, AnEffectPassesItsImageOnToTheNext) {
    struct Case {
        const char* name;
        std::vector<bool> passesOn;  // per effect, whether it asks to pass its image on
        std::vector<int> readsCameraImage;  // effects whose source is the camera's image
        int blits;                          // blits drawn (each effect that did not pass on)
    };
    const std::vector<Case> cases = {
        {"the first passes on", {true, false}, {0, 1}, 1},
        {"two in a row pass on", {true, true, false}, {0, 1, 2}, 1},
        {"the last cannot pass on", {false, true}, {0}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& object = SceneObject::Create("Eye");
        object.SetTag("MainCamera");
        Camera& camera = object.AddComponent<Camera>();
        std::vector<RenderTexture*> sources;
        std::vector<Component*> nextSeen;
        for (size_t i = 0; i < c.passesOn.size(); ++i) {
            // The first effect is registered without an owner, the later ones with the camera. So
            // what an effect sees as the next owner is the camera, and null can only mean that no
            // effect follows.
            camera.AddImageEffect(
                [&, i](RenderTexture* source, RenderTexture* destination) {
                    sources.push_back(source);
                    nextSeen.push_back(RenderSystem::Current()->NextImageEffectOwner());
                    if (c.passesOn[i]) RenderSystem::Current()->PassImageOn();
                    // An effect that passes on must leave its destination unwritten, since the
                    // next one reads the source again. The final effect blits whatever it asked
                    // for, or the screen would stay empty.
                    if (!c.passesOn[i] || i + 1 == c.passesOn.size()) Graphics::Blit(source, destination);
                },
                i == 0 ? nullptr : &camera);
        }
        null->Clear();
        Step();
        ASSERT_EQ(sources.size(), c.passesOn.size());
        const RenderTexture* cameraImage = null->Of(RenderCallType::BeginCamera)[0]->destination;
        for (int index : c.readsCameraImage) EXPECT_EQ(sources[static_cast<size_t>(index)], cameraImage) << index;
        for (size_t i = 0; i + 1 < nextSeen.size(); ++i) EXPECT_EQ(nextSeen[i], &camera) << i;
        EXPECT_EQ(nextSeen.back(), nullptr) << "nothing follows the last";
        const auto blits = null->Of(RenderCallType::Blit);
        ASSERT_EQ(static_cast<int>(blits.size()), c.blits);
        EXPECT_EQ(blits.back()->destination, nullptr) << "the screen is written";
        EXPECT_EQ(RenderTexture::TemporaryInUseCount(), 0);
        DestroyImmediate(object);
    }
}

// An effect drawing over the image in place, when it is the camera's last, is handed the camera's
// target as both source and destination, and what comes before it (the effect before, or the scene
// itself) writes that target; anywhere else, or on a camera drawing part of its target, the flag
// changes nothing. A part copy reaches the backend as one.
TEST_F(RenderPassTest, ALastEffectDrawingOverGetsTheTargetItself) {
    struct Case {
        const char* name;
        std::vector<bool> drawsOver;  // per effect
        bool partOfTarget;            // the camera draws the left half of its target
        bool sceneIntoTarget;         // the camera's image goes straight into the target
        std::vector<bool> writesTarget;  // per effect, whether its destination is the target
        bool lastInPlace;                // the last one's source is its destination
    };
    // The target is the screen here, so a null source and destination mean working in place. In
    // "after another" the scene goes to a temporary texture, effect 0 writes the screen, and
    // effect 1 is handed the screen twice, hence two true entries in writesTarget.
    const std::vector<Case> cases = {
        {"alone", {true}, false, true, {true}, true},
        {"after another", {false, true}, false, false, {true, true}, true},
        {"not the last", {true, false}, false, false, {false, true}, false},
        {"part of the target", {true}, true, false, {true}, false},
        {"none", {false, false}, false, false, {false, true}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& object = SceneObject::Create("Eye");
        object.SetTag("MainCamera");
        Camera& camera = object.AddComponent<Camera>();
        if (c.partOfTarget) camera.SetRect(Rect(0.f, 0.f, 0.5f, 1.f));
        std::vector<std::pair<RenderTexture*, RenderTexture*>> seen;
        for (size_t i = 0; i < c.drawsOver.size(); ++i) {
            const EventToken token = camera.AddImageEffect([&](RenderTexture* source, RenderTexture* destination) {
                seen.emplace_back(source, destination);
                // With equal pointers the image is already in the target, so there is nothing to
                // copy.
                if (source != destination) Graphics::Blit(source, destination);
            });
            EXPECT_TRUE(camera.SetImageEffectDrawsOver(token, c.drawsOver[i]));
        }
        null->Clear();
        Step();
        ASSERT_EQ(seen.size(), c.drawsOver.size());
        const RenderTexture* cameraImage = null->Of(RenderCallType::BeginCamera)[0]->destination;
        EXPECT_EQ(cameraImage == nullptr, c.sceneIntoTarget);
        for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i].second == nullptr, c.writesTarget[i]) << i;
        EXPECT_EQ(seen.back().first == seen.back().second, c.lastInPlace);
        EXPECT_EQ(RenderTexture::TemporaryInUseCount(), 0);
        DestroyImmediate(object);
    }
    // Holds in two ways: no main camera is left after the cases, or there is one and it refuses a
    // token it doesn't know.
    EXPECT_FALSE(Camera::Main() != nullptr && Camera::Main()->SetImageEffectDrawsOver(EventToken{12345}, true));

    auto from = RenderTexture::Create(64, 32, 0), to = RenderTexture::Create(64, 32, 0);
    null->Clear();
    // The arguments are x, y, width and height. The part ends at x = 24 and y = 14, inside the 64
    // by 32 textures.
    Graphics::CopyPart(from.get(), to.get(), 8, 4, 16, 10);
    Graphics::CopyPart(from.get(), to.get(), 8, 4, 0, 10);  // empty: nothing
    const auto blits = null->Of(RenderCallType::Blit);
    ASSERT_EQ(blits.size(), 1u);
    EXPECT_TRUE(blits[0]->part);
    EXPECT_EQ(blits[0]->source, from.get());
    EXPECT_EQ(blits[0]->destination, to.get());
    EXPECT_EQ((std::vector<int>{blits[0]->x, blits[0]->y, blits[0]->width, blits[0]->height}),
              (std::vector<int>{8, 4, 16, 10}));
}

// A render texture is made only in a size the backend can make; the null backend can be told to
// refuse sizes.
TEST_F(RenderPassTest, RenderTexturesTheBackendCannotMakeAreRefused) {
    struct Case {
        int width, height, limit;
        bool made;
    };
    // A limit of -1 means no limit and 0 refuses every size. The limit itself is still allowed
    // (1024 by 1024), and one side beyond it is enough for a refusal: 4096 by 64 fails at 2048.
    const Case cases[] = {{1152, 648, -1, true}, {1152, 648, 1024, false}, {1024, 1024, 1024, true},
                          {64, 64, 0, false},    {4096, 64, 2048, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " limit " + std::to_string(c.limit));
        null->SetMaxRenderTextureSize(c.limit);
        // The static Create only describes the texture. The member Create below asks the backend
        // for it, so the limit has to be set before that call.
        auto texture = RenderTexture::Create(c.width, c.height, 16, RenderTextureFormat::RGB565);
        log.Clear();
        EXPECT_EQ(texture->Create(), c.made);
        EXPECT_EQ(texture->IsCreated(), c.made);
        EXPECT_EQ(log.Count(LogLevel::Error, "RenderTexture::Create() ..."), c.made ? 0 : 1);
    }
    null->SetMaxRenderTextureSize(-1);
}

TEST_F(RenderPassTest, ImmediateDrawsAndManualCameraRenders) {
    Camera& main = MakeCamera("Eye", {0.f, 0.f, -10.f});
    Camera& mirror = MakeCamera("Mirror", {0.f, 0.f, 10.f}, 0.f, false);
    mirror.SetEnabled(false);
    auto mirrorTexture = RenderTexture::Create(128, 128, 16);
    mirror.SetTargetTexture(mirrorTexture);
    MakeQuad("Thing", {}, Opaque("M"));

    auto mesh = Quad("Grid");
    auto material = Material::Create("Hidden/BlitCopy");
    // A manual render works on a disabled camera and is recorded at once, without a step. That is
    // why the only BeginCamera checked below is the mirror's.
    mirror.Render();
    Graphics::DrawMeshNow(*mesh, Matrix4x4::Translate({1.f, 2.f, 3.f}), *material, 0);
    Graphics::DrawMeshNow(*mesh, Matrix4x4::Identity());  // no pass chosen yet
    EXPECT_EQ(log.Count(LogLevel::Error, "no material pass is set"), 1);
    log.Clear();
    EXPECT_TRUE(material->SetPass(0));
    // The failed call leaves pass 0 in force, so the draw after it still uses this material.
    EXPECT_FALSE(material->SetPass(3));
    log.Clear();
    Graphics::DrawMeshNow(*mesh, Matrix4x4::Identity());

    const auto now = null->Of(RenderCallType::DrawMeshNow);
    // Three draws were asked for, but the one without a pass was refused with an error and left no
    // record.
    ASSERT_EQ(now.size(), 2u);
    EXPECT_EQ(now[0]->meshName, "Grid");
    EXPECT_EQ(now[0]->matrix.GetPosition(), Vector3(1.f, 2.f, 3.f));
    EXPECT_EQ(now[1]->materialName, "Hidden/BlitCopy");
    const auto cameras = null->Of(RenderCallType::BeginCamera);
    ASSERT_EQ(cameras.size(), 1u);
    EXPECT_EQ(cameras[0]->cameraName, "Mirror");
    EXPECT_EQ(cameras[0]->destination, mirrorTexture.get());

    // The frame: the disabled mirror is left out; the main camera draws.
    Step();
    EXPECT_EQ(null->Of(RenderCallType::BeginCamera).size(), 1u);
    EXPECT_EQ(null->Of(RenderCallType::BeginCamera)[0]->camera, &main);
}

TEST_F(RenderPassTest, ParticlesLinesAndSkinnedMeshesReachTheBackend) {
    MakeCamera("Eye", {0.f, 0.f, -10.f});
    SceneObject& sparks = SceneObject::Create("Sparks");
    auto& particles = sparks.AddComponent<ParticleSystem>();
    particles.SetSharedMaterial(Material::Create("Particles/Additive"));
    particles.SetStartSpeed(0.f);
    particles.Emit(7);

    SceneObject& beam = SceneObject::Create("Beam");
    auto& line = beam.AddComponent<LineRenderer>();
    line.SetPositions({{0, 0, 0}, {1, 0, 0}, {2, 1, 0}});
    line.SetSharedMaterial(Material::Create("Particles/Alpha Blended"));

    SceneObject& body = SceneObject::Create("Body");
    auto& skin = body.AddComponent<SkinnedMeshRenderer>();
    skin.SetSharedMesh(Quad("BodyMesh"));
    // The object's own transform serves as the single bone, which gives the one skinning matrix
    // counted below.
    skin.SetBones({Ref<Transform>(body.GetTransform())});
    skin.SetSharedMaterial(Opaque("Flesh"));
    Step();

    const auto particleDraws = null->Of(RenderCallType::DrawParticles);
    ASSERT_EQ(particleDraws.size(), 1u);
    EXPECT_EQ(particleDraws[0]->objectName, "Sparks");
    // What count means depends on the call: live particles here, points for lines, skinning
    // matrices for a skinned mesh.
    EXPECT_EQ(particleDraws[0]->count, 7);
    EXPECT_EQ(particleDraws[0]->shaderName, "Particles/Additive");
    const auto lineDraws = null->Of(RenderCallType::DrawLines);
    ASSERT_EQ(lineDraws.size(), 1u);
    EXPECT_EQ(lineDraws[0]->count, 3);
    EXPECT_EQ(lineDraws[0]->objectName, "Beam");
    const auto meshes = null->Of(RenderCallType::DrawMesh);
    ASSERT_EQ(meshes.size(), 1u);
    EXPECT_EQ(meshes[0]->objectName, "Body");
    EXPECT_EQ(meshes[0]->count, 1);  // one skinning matrix

    // Without a material, particles are simulated but not drawn.
    particles.SetSharedMaterial(nullptr);
    Step();
    EXPECT_EQ(null->Count(RenderCallType::DrawParticles), 0);
}

}  // namespace

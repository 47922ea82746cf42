// Blood on the floor and the scale pulse: splashes and growing splatters on the sprite batch, the
// limit that drops the oldest sprite with its anchor, and the pulse over visible time.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteManager.h"
#include "game/effects/ScaleAnimationOnObject.h"
#include "game/effects/SpriteEffectsManager.h"
#include "support/EngineFixture.h"

using engine::SceneObject;
using engine::Vector3;
using game::ScaleAnimationOnObject;
using game::SpriteEffectsManager;

namespace {

// One eighth of a second adds up without rounding, so a duration divided by it gives a whole
// number of frames: 1.5 / 0.125 = 12.
constexpr float kFrame = 0.125f;  // seconds; exact in binary
constexpr float kEps = 1e-4f;

class SpriteEffectsTest : public test::EngineTest {
protected:
    // The screen size and the render globals are static, so they are reset after each test, even
    // one that stopped at a failed ASSERT.
    ~SpriteEffectsTest() override {
        engine::RenderSystem::ResetGlobals();
        engine::Screen::Reset();
    }
    // The sprite batch and its material are put on the object before the effects manager, which
    // awakes as soon as it is added.
    SpriteEffectsManager& MakeManager() {
        SceneObject& object = SceneObject::Create("SpriteEffects");
        auto& sprites = object.AddComponent<engine::SpriteManager>();
        sprites.SetSharedMaterial(engine::Material::Create("Transparent/Diffuse"));
        return object.AddComponent<SpriteEffectsManager>();
    }
    // Anchors already marked for destruction are skipped, since they can still be found until they
    // are really removed.
    static int Anchors(const char* name) {
        int n = 0;
        for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>())
            if (t->Owner().Name() == name && !t->Owner().IsDestroyRequested()) ++n;
        return n;
    }
};

TEST_F(SpriteEffectsTest, SplashesLieFlatJustAboveThePointWithOneOfTwoPictures) {
    SpriteEffectsManager& manager = MakeManager();
    EXPECT_EQ(SpriteEffectsManager::Instance(), &manager);
    // Size and turn vary from splash to splash, so twenty are made and each is checked against the
    // allowed range.
    for (int i = 0; i < 20; ++i) manager.CreateBlood({1.f, 2.f, 3.f});
    ASSERT_EQ(manager.Sprites.size(), 20u);
    for (const auto& sprite : manager.Sprites) {
        const SceneObject* anchor = sprite.m_Anchor.Get();
        ASSERT_NE(anchor, nullptr);
        EXPECT_EQ(anchor->Name(), "splash");
        const Vector3 p = anchor->GetTransform().Position();
        // The sprite lies 0.01 above the given point, which keeps it off the floor's own plane.
        EXPECT_NEAR(p.y, 2.01f, kEps);
        const engine::Vector2 size = manager.Manager()->SpriteSize(sprite.m_Sprite);
        EXPECT_EQ(size.x, size.y);
        EXPECT_GE(size.x, 0.5f);
        EXPECT_LE(size.x, 0.8f);
        const float yaw = anchor->GetTransform().EulerAngles().y;
        EXPECT_NEAR(yaw, std::round(yaw), 1e-2f) << "turned by whole degrees";
    }
}

TEST_F(SpriteEffectsTest, TheThirtyFirstSpriteDropsTheOldestWithItsAnchorOnTheNextPhysicsStep) {
    SpriteEffectsManager& manager = MakeManager();
    for (int i = 0; i < 30; ++i) manager.CreateBlood({static_cast<float>(i), 0.f, 0.f});
    Step(kFrame);
    EXPECT_EQ(manager.Sprites.size(), 30u) << "at the limit nothing goes";
    // Both entries are copied, because the step below removes the front of the list and a
    // reference would no longer name the same sprite.
    const auto oldest = manager.Sprites.front();
    const auto second = manager.Sprites[1];
    manager.CreateBlood({99.f, 0.f, 0.f});
    // Creating a sprite does not enforce the limit; the list may hold more than 30 until the next
    // step trims it.
    EXPECT_EQ(manager.Sprites.size(), 31u);

    Step(kFrame);
    ASSERT_EQ(manager.Sprites.size(), 30u);
    EXPECT_EQ(manager.Sprites.front().m_Sprite, second.m_Sprite);
    EXPECT_FALSE(manager.Manager()->Contains(oldest.m_Sprite));
    EXPECT_TRUE(oldest.m_Anchor.IsNull()) << "the anchor went with its sprite";
    // The list, the sprite batch and the anchors must agree after a drop, so all three are
    // counted.
    EXPECT_EQ(manager.Manager()->SpriteCount(), 30);
    EXPECT_EQ(Anchors("splash"), 30);

    manager.ReleaseBloodSprites();
    Step(kFrame);
    EXPECT_TRUE(manager.Sprites.empty());
    EXPECT_EQ(manager.Manager()->SpriteCount(), 0);
    EXPECT_EQ(Anchors("splash"), 0);
}

TEST_F(SpriteEffectsTest, ASplatterGrowsAtItsRateAndCountsOnlyOnceGrown) {
    SpriteEffectsManager& manager = MakeManager();
    for (int i = 0; i < 30; ++i) manager.CreateBlood({0.f, 0.f, 0.f});
    SceneObject& at = SceneObject::Create("Hit");
    at.GetTransform().SetPosition({4.f, 0.f, 4.f});
    manager.CreateBloodSlatter(at.GetTransform(), 0.9f, 0.9f);  // 0.5 m to 0.9 m at 0.8 m/s: 0.5 s
    // The batch already draws the new splatter, which makes 31, while the list that the limit
    // looks at still has 30.
    EXPECT_EQ(manager.Manager()->SpriteCount(), 31);
    EXPECT_EQ(manager.Sprites.size(), 30u) << "not listed while it grows";

    const auto oldest = manager.Sprites.front();
    // Three frames are 0.375 s, so the splatter has reached 0.5 + 0.8 * 0.375 = 0.8 m and is still
    // short of 0.9 m.
    for (int frame = 0; frame < 3; ++frame) {
        Step(kFrame);
        EXPECT_EQ(manager.Sprites.size(), 30u) << "frame " << frame;
        EXPECT_EQ(manager.Sprites.front().m_Sprite, oldest.m_Sprite) << "the growing one is not counted yet";
        EXPECT_EQ(manager.Sprites.back().m_Anchor.Get()->Name(), "splash");
    }
    // Growth ends at 0.5 s, the fourth frame. The two frames after it leave time for the splatter
    // to be listed and the oldest sprite to be dropped.
    for (int frame = 0; frame < 3; ++frame) Step(kFrame);
    EXPECT_FALSE(manager.Manager()->Contains(oldest.m_Sprite)) << "once listed, it pushed the oldest out";
    ASSERT_EQ(manager.Sprites.size(), 30u) << "listed once grown, then the oldest went";
    const auto& grown = manager.Sprites.back();
    ASSERT_NE(grown.m_Anchor.Get(), nullptr);
    EXPECT_EQ(grown.m_Anchor.Get()->Name(), "splatter");
    EXPECT_NEAR(manager.Manager()->SpriteSize(grown.m_Sprite).x, 0.9f, kEps);

    // At or under the growth's start the splatter keeps its first size and is listed at once.
    manager.CreateBloodSlatter(at.GetTransform(), 0.4f, 0.4f);
    // The requested 0.4 m is below the 0.5 m at which growth starts, so the sprite stays at 0.2 m.
    // It is read from the back of the list with no step in between, which shows it was listed at
    // once.
    EXPECT_NEAR(manager.Manager()->SpriteSize(manager.Sprites.back().m_Sprite).x, 0.2f, kEps);
}

TEST_F(SpriteEffectsTest, ScalePulseFollowsSineOrCosineOfVisibleTime) {
    struct Case {
        ScaleAnimationOnObject::Scaletype type;
        float seconds;
        float scale;
    };
    using T = ScaleAnimationOnObject::Scaletype;
    // The expected scales follow 1 + 2 * sin(pi * t) and 1 + 2 * cos(pi * t). For the sine at 1.5
    // s that is 1 + 2 * (-1) = -1, so the scale does go negative.
    const Case cases[] = {{T::Sinerp, 0.5f, 3.f}, {T::Sinerp, 1.f, 1.f}, {T::Sinerp, 1.5f, -1.f},
                          {T::Coserp, 0.5f, 1.f}, {T::Coserp, 1.f, -1.f}, {T::Coserp, 2.f, 3.f}};
    for (const Case& c : cases) {
        SceneObject& object = SceneObject::Create("Neon");
        // Kept inactive until Type is set, so the pulse starts with the right curve.
        object.SetActive(false);
        auto& pulse = object.AddComponent<ScaleAnimationOnObject>();
        pulse.Type = c.type;
        object.SetActive(true);
        const int frames = static_cast<int>(c.seconds / kFrame);
        for (int i = 0; i < frames; ++i) Step(kFrame);
        EXPECT_NEAR(object.GetTransform().LocalScale().x, c.scale, kEps) << static_cast<int>(c.type) << " " << c.seconds;
        EXPECT_NEAR(pulse.ScaleTime, c.seconds, kEps) << "an object without a renderer pulses all the time";
        engine::DestroyImmediate(object);
    }
}

TEST_F(SpriteEffectsTest, ScalePulseWaitsWhileItsRendererIsUnseen) {
    engine::RenderSystem::ResetGlobals();
    engine::Screen::SetResolution(800, 600);
    // Visibility comes from rendering, so a render system has to exist, here with a backend that
    // draws nothing.
    engine::RenderSystem render(std::make_unique<engine::NullRenderBackend>());
    SceneObject& object = SceneObject::Create("Neon");
    object.AddComponent<engine::MeshFilter>().SetSharedMesh([] {
        auto mesh = engine::Mesh::Create("quad");
        mesh->SetVertices({{-0.5f, -0.5f, 0.f}, {-0.5f, 0.5f, 0.f}, {0.5f, 0.5f, 0.f}});
        mesh->SetTriangles({0, 1, 2});
        return mesh;
    }());
    object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(engine::Material::Create("Diffuse"));
    auto& pulse = object.AddComponent<ScaleAnimationOnObject>();
    // Four frames pass with a renderer but no camera, so neither the pulse's clock nor the scale
    // may move.
    StepFrames(4, kFrame);  // no camera: never seen
    EXPECT_EQ(pulse.ScaleTime, 0.f);
    EXPECT_EQ(object.GetTransform().LocalScale(), Vector3(1, 1, 1));

    SceneObject& eye = SceneObject::Create("Eye");
    // The object sits at the origin, so an unturned camera at z = -5 looks along +z straight at
    // it.
    eye.GetTransform().SetPosition({0.f, 0.f, -5.f});
    eye.AddComponent<engine::Camera>();
    StepFrames(5, kFrame);  // seen from the first frame's render on, so four frames pulse
    // The first of the five frames only makes the object seen, which leaves 4 * 0.125 = 0.5 s of
    // pulse time.
    EXPECT_NEAR(pulse.ScaleTime, 4 * kFrame, kEps);
}

}  // namespace

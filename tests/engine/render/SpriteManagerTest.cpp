// The batched sprite drawer: sprites by handle (added, resized, removed, their slots reused under
// new handles), room grown in steps, and the one draw of the batch, with flat quads lying in their
// anchor's ground plane, camera-facing ones across the view, atlas rectangles in pixels, and
// removed sprites or sprites of destroyed anchors drawing nothing.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/SpriteManager.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

// Tolerance for corner positions, which pass through rotations and so pick up rounding errors.
constexpr float kEps = 1e-4f;

class SpriteManagerTest : public test::RenderTest {
protected:
    // The 512 x 512 texture is what pixel rectangles are divided by: 128 pixels become 0.25 in
    // texture coordinates. The step is the number of sprites by which room grows.
    SpriteManager& MakeManager(int step = 4) {
        SceneObject& object = SceneObject::Create("Sprites");
        auto& sprites = object.AddComponent<SpriteManager>();
        sprites.SetCapacityStep(step);
        auto material = Material::Create("Transparent/Diffuse");
        material->SetMainTexture(Texture2D::Create(512, 512));
        sprites.SetSharedMaterial(material);
        return sprites;
    }
    // Yaw is in degrees about the up axis, so the anchor's ground plane stays level whatever the
    // angle.
    SceneObject& Anchor(const char* name, Vector3 position, float yaw = 0.f) {
        SceneObject& anchor = SceneObject::Create(name);
        anchor.GetTransform().SetPosition(position);
        anchor.GetTransform().SetRotation(Quaternion::Euler(0.f, yaw, 0.f));
        return anchor;
    }
    static void ExpectNear(Vector3 a, Vector3 b) {
        EXPECT_NEAR(a.x, b.x, kEps);
        EXPECT_NEAR(a.y, b.y, kEps);
        EXPECT_NEAR(a.z, b.z, kEps);
    }
};

// Handles must survive the packing of sprites. Removing the second of three moves another sprite
// into the gap, yet the third handle still finds its own sprite.
TEST_F(SpriteManagerTest, HandlesNameTheirSpriteUntilRemovedAndSlotsComeBackUnderNewHandles) {
    SpriteManager& sprites = MakeManager();
    SceneObject& a = Anchor("a", {0, 0, 0});
    const SpriteHandle first = sprites.AddSprite(a, 1.f, 1.f, Rect(0, 0, 128, 128));
    const SpriteHandle second = sprites.AddSprite(a, 2.f, 3.f, Rect(0, 0, 128, 128));
    const SpriteHandle third = sprites.AddSprite(a, 4.f, 4.f, Rect(0, 0, 128, 128));
    EXPECT_EQ(sprites.SpriteCount(), 3);

    EXPECT_TRUE(sprites.RemoveSprite(second));
    EXPECT_FALSE(sprites.RemoveSprite(second)) << "a handle names its sprite once";
    EXPECT_FALSE(sprites.Contains(second));
    // A stale handle is harmless: setters return false and the size reads as zero.
    EXPECT_FALSE(sprites.SetSpriteSize(second, 1.f, 1.f));
    EXPECT_EQ(sprites.SpriteSize(second), Vector2::Zero());
    EXPECT_TRUE(sprites.Contains(first));
    EXPECT_EQ(sprites.SpriteSize(third), Vector2(4.f, 4.f)) << "the sprite moved into the gap keeps its handle";

    const SpriteHandle reused = sprites.AddSprite(a, 5.f, 6.f, Rect(0, 0, 128, 128));
    // The slot number alone cannot tell old from new, so the handle must differ in something else
    // too, or the old handle would reach the new sprite.
    EXPECT_EQ(reused.slot, second.slot);
    EXPECT_NE(reused, second);
    EXPECT_FALSE(sprites.Contains(second)) << "the old handle does not name the new sprite";
    EXPECT_TRUE(sprites.SetSpriteSize(reused, -1.f, 2.f));
    EXPECT_EQ(sprites.SpriteSize(reused), Vector2(0.f, 2.f)) << "negative sizes count as 0";
    EXPECT_FALSE(sprites.Contains(SpriteHandle{})) << "a default handle names nothing";

    sprites.RemoveAll();
    EXPECT_EQ(sprites.SpriteCount(), 0);
    EXPECT_FALSE(sprites.Contains(first));
}

TEST_F(SpriteManagerTest, RoomGrowsInStepsAndTheMeshKeepsItsLayout) {
    struct Case {
        int step;
        int sprites;
        int capacity;
    };
    // Capacity is the sprite count rounded up to a whole number of steps: 4 sprites at step 4 fit
    // in 4, the fifth makes it 8, and 33 at step 32 need 64.
    const Case cases[] = {{4, 1, 4}, {4, 4, 4}, {4, 5, 8}, {32, 31, 32}, {32, 33, 64}};
    for (const Case& c : cases) {
        SpriteManager& sprites = MakeManager(c.step);
        SceneObject& a = Anchor("a", {0, 0, 0});
        for (int i = 0; i < c.sprites; ++i) sprites.AddSprite(a, 1.f, 1.f, Rect(0, 0, 1, 1));
        EXPECT_EQ(sprites.Capacity(), c.capacity) << c.step << " / " << c.sprites;
        // Mesh size follows capacity and not the sprite count, at four vertices and six indices
        // per place. Five sprites at step 4 give 8 places, so 32 vertices and 48 indices.
        EXPECT_EQ(sprites.SpriteMesh()->VertexCount(), 4 * c.capacity);
        EXPECT_EQ(sprites.SpriteMesh()->GetIndices(0).size(), static_cast<size_t>(6 * c.capacity));
        // The managers of earlier cases stay in the scene, so each is switched off when its case
        // is done.
        sprites.SetEnabled(false);
    }
}

TEST_F(SpriteManagerTest, OneDrawLaysFlatAndCameraFacingQuadsWithTheirAtlasRectangles) {
    Camera& camera = MakeCamera("Eye", {0.f, 5.f, -10.f});
    // The tilt makes the camera's up differ from the world's, so a quad that merely stood upright
    // would fail the camera-facing checks.
    camera.GetTransform().SetRotation(Quaternion::Euler(20.f, 0.f, 0.f));
    SpriteManager& sprites = MakeManager();
    // Flat, turned a quarter about the up axis: width along world -z... along the anchor's right.
    SceneObject& floor = Anchor("floor", {1.f, 0.f, 0.f}, 90.f);
    sprites.AddSprite(floor, 2.f, 1.f, Rect(0, 256, 128, 128));
    SceneObject& glint = Anchor("glint", {0.f, 2.f, 0.f});
    sprites.AddSprite(glint, 1.f, 0.5f, Rect(128, 128, 128, 128), SpriteFacing::Camera);
    // The step has to run before the vertices are read, since the corners depend on where the
    // anchors and the camera are at drawing time.
    Step();

    const auto draws = null->Of(RenderCallType::DrawMesh);
    ASSERT_EQ(draws.size(), 1u) << "the whole batch is one draw";
    EXPECT_EQ(draws[0]->mesh, sprites.SpriteMesh().get());
    const Mesh& mesh = *sprites.SpriteMesh();
    const auto& v = mesh.Vertices();
    const auto& uv = mesh.Uv();

    // Half of the 2 x 1 size, because the anchor sits in the middle of the quad.
    const Vector3 right = floor.GetTransform().Right() * 1.f, forward = floor.GetTransform().Forward() * 0.5f;
    // Vertices 0 and 2 are opposite corners, so together they fix both size and direction.
    ExpectNear(v[0], Vector3(1, 0, 0) - right - forward);
    ExpectNear(v[2], Vector3(1, 0, 0) + right + forward);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(v[static_cast<size_t>(i)].y, 0.f, kEps) << "flat on the floor";
    // The rectangle starts at pixel (0, 256): 0/512 is 0 and 256/512 is 0.5. Adding 128 pixels
    // each way gives 0.25 and 0.75 for the opposite corner.
    EXPECT_EQ(uv[0], Vector2(0.f, 0.5f));
    EXPECT_EQ(uv[2], Vector2(0.25f, 0.75f));

    const Vector3 camForward = camera.GetTransform().Forward();
    // The second sprite owns vertices 4 to 7. A zero dot product with the view direction puts each
    // corner in the plane through the anchor that faces the camera.
    for (int i = 4; i < 8; ++i)
        EXPECT_NEAR(Vector3::Dot(v[static_cast<size_t>(i)] - Vector3(0, 2, 0), camForward), 0.f, kEps)
            << "across the view";
    // The diagonal spans the full width of 1 along the camera's right and the full height of 0.5
    // along its up.
    ExpectNear(v[6] - v[4], camera.GetTransform().Right() * 1.f + camera.GetTransform().Up() * 0.5f);
    EXPECT_EQ(uv[4], Vector2(0.25f, 0.25f));
    EXPECT_EQ(uv[6], Vector2(0.5f, 0.5f));
}

TEST_F(SpriteManagerTest, RemovedSpritesAndSpritesOfDestroyedAnchorsDrawNothing) {
    MakeCamera("Eye", {0.f, 5.f, -10.f});
    SpriteManager& sprites = MakeManager();
    SceneObject& a = Anchor("a", {1, 0, 0});
    SceneObject& b = Anchor("b", {2, 0, 0});
    const SpriteHandle first = sprites.AddSprite(a, 1.f, 1.f, Rect(0, 0, 64, 64));
    sprites.AddSprite(b, 1.f, 1.f, Rect(0, 0, 64, 64));
    Step();
    sprites.RemoveSprite(first);  // b's sprite moves into slot 0; slot 1 must collapse
    Step();
    // Bound once and read again after later steps, so the checks below rely on it still showing
    // the mesh's current vertices.
    const auto& v = sprites.SpriteMesh()->Vertices();
    // The midpoint of two opposite corners is the sprite's centre, here the position of b.
    ExpectNear((v[0] + v[2]) * 0.5f, Vector3(2, 0, 0));
    EXPECT_EQ(v[4], v[6]) << "the freed room is collapsed";

    // The sprite itself is not removed first; the manager has to notice on its own that the anchor
    // is gone.
    DestroyImmediate(b);
    Step();
    EXPECT_EQ(v[0], v[2]) << "a sprite whose anchor is gone is collapsed";

    sprites.RemoveAll();
    Step();
    // Earlier steps had sprites to draw, so this relies on the recorded calls being those of the
    // latest step.
    EXPECT_EQ(null->Count(RenderCallType::DrawMesh), 0) << "an empty batch is not drawn";
}

}  // namespace

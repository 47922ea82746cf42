/*
 * Checks pixel access on Texture2D and the pooling and activation of render textures. Pixel writes
 * change the texture at once but reach the renderer only through Apply(), which raises the
 * version. Temporary render textures are borrowed and given back by plain pointer and stay owned
 * by the pool, whereas created ones belong to the caller.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

class TextureTest : public test::RenderTest {};

TEST_F(TextureTest, PixelsWrapAndApply) {
    auto t = Texture2D::Create(4, 2);
    EXPECT_EQ(t->GetPixel(3, 1), Color::White());
    const uint64_t version = t->Version();
    t->SetPixel(0, 0, Color::Red());
    t->SetPixel(3, 1, Color::Blue());
    // Writes do not wrap as reads do: wrapped, this would have hit pixel (1, 1).
    t->SetPixel(9, 9, Color::Green());  // outside: ignored
    EXPECT_TRUE(t->HasPendingChanges());
    EXPECT_EQ(t->Version(), version);  // the renderer sees it at Apply
    t->Apply();
    EXPECT_GT(t->Version(), version);
    EXPECT_FALSE(t->HasPendingChanges());

    // Repeat wraps, clamp holds the edge.
    EXPECT_EQ(t->GetPixel(4, 0), Color::Red());
    // On a 4 x 2 texture, -1 wraps to 3 across and 1 up, the blue pixel.
    EXPECT_EQ(t->GetPixel(-1, -1), Color::Blue());
    t->SetWrapMode(TextureWrapMode::Clamp);
    EXPECT_EQ(t->GetPixel(-5, 0), Color::Red());
    // Clamping turns 10 into 3 across and 1 up.
    EXPECT_EQ(t->GetPixel(10, 10), Color::Blue());

    // Between pixel centres.
    auto g = Texture2D::Create(2, 1);
    g->SetWrapMode(TextureWrapMode::Clamp);
    g->SetPixels({Color::Black(), Color::White()});
    // Pixel centres lie at 0.25 and 0.75 of the width, so 0.5 is halfway between black and white.
    const Color mid = g->GetPixelBilinear(0.5f, 0.5f);
    EXPECT_NEAR(mid.r, 0.5f, 1e-5f);
    // Left of the first centre, clamping keeps the edge colour; with repeat, white would blend in
    // from the other side.
    EXPECT_EQ(g->GetPixelBilinear(0.f, 0.5f), Color::Black());

    EXPECT_FALSE(g->SetPixels32({Color32(1, 2, 3, 4)}));
    EXPECT_EQ(log.Count(LogLevel::Error, "is 2 x 1 and needs 2 pixels, got 1"), 1) << log.Text();
    EXPECT_FALSE(g->LoadImage("not an image", "a test blob"));
    EXPECT_EQ(log.Count(LogLevel::Error, "Texture2D::LoadImage() ... a test blob"), 1) << log.Text();
    EXPECT_EQ(g->Width(), 2);  // unchanged
    log.Clear();

    g->Resize(3, 3);
    EXPECT_EQ(g->GetPixels32().size(), 9u);
    EXPECT_EQ(Texture2D::BuiltIn("grey"), Texture2D::BuiltIn("gray"));
    // Half of 255 is not a whole byte, so the expected colour takes the same trip through bytes as
    // the stored one.
    EXPECT_EQ(Texture2D::BuiltIn("bump")->GetPixel(0, 0), Color(0.5f, 0.5f, 1.f, 1.f).ToColor32().ToColor());
    EXPECT_EQ(Texture2D::BuiltIn("plaid"), nullptr);
}

TEST_F(TextureTest, TemporaryRenderTexturesArePooled) {
    RenderTexture* a = RenderTexture::GetTemporary(128, 64, 24);
    RenderTexture* b = RenderTexture::GetTemporary(128, 64, 24);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->IsCreated());
    EXPECT_TRUE(a->IsTemporary());
    EXPECT_EQ(a->DepthBits(), 24);
    EXPECT_EQ(RenderTexture::TemporaryInUseCount(), 2);
    RenderTexture::ReleaseTemporary(a);
    // b is still in use, so the released a is the only free match for this size and depth.
    EXPECT_EQ(RenderTexture::GetTemporary(128, 64, 24), a);                  // reused
    // The result is not kept and so never released, which makes it the one texture still in use at
    // the end.
    EXPECT_NE(RenderTexture::GetTemporary(128, 64, 0), a);                   // other depth: another
    RenderTexture::ReleaseTemporary(a);
    RenderTexture::ReleaseTemporary(b);
    // Released textures still count, as they wait in the pool: a, b and the one without depth.
    EXPECT_EQ(RenderTexture::TemporaryCount(), 3);

    // Free ones nobody asks for go after a few frames.
    StepFrames(20);
    // From here on a and b point to textures the pool has dropped and must not be used.
    EXPECT_EQ(RenderTexture::TemporaryCount(), 1);  // the one still in use stays
    EXPECT_EQ(RenderTexture::TemporaryInUseCount(), 1);

    auto target = RenderTexture::Create(32, 32, 16);
    EXPECT_FALSE(target->IsCreated());
    // Activating creates the target on demand; from then on its size is fixed until it is
    // released.
    RenderTexture::SetActive(target.get());
    EXPECT_TRUE(target->IsCreated());
    EXPECT_EQ(RenderTexture::Active(), target.get());
    target->SetSize(64, 64);
    EXPECT_EQ(log.Count(LogLevel::Error, "Release() it before changing its size"), 1);
    log.Clear();
    target.reset();
    EXPECT_EQ(RenderTexture::Active(), nullptr);  // a destroyed target is not kept
}

}  // namespace

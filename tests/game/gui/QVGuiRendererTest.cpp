/*
 * Checks how a renderer packs its quads into shared vertex, UV, colour and triangle arrays and
 * carries them into a mesh. Quads take numbered blocks of four vertices and six triangle indices
 * from a first-in, first-out list of free blocks, which grows when it runs dry. Moving or hiding a
 * quad changes the renderer's arrays at once, but the mesh follows only in UpdateMeshIfNeeded(),
 * so tests call it before they compare mesh versions. GUI coordinates have their point (480, 320)
 * at the world origin, and texture rectangles are given in pixels of a 256-pixel atlas.
 */
#include "GuiFixture.h"

#include <deque>
#include <random>

#include "engine/render/Mesh.h"

namespace test {
namespace {

using engine::Vector2;
using engine::Vector3;
using game::QVGuiRenderer;
using game::QVGuiSprite;

class QVGuiRendererTest : public GuiTest {
protected:
    // The origin corner and the material are set before a quad is added, because the conversion to
    // world and UV coordinates depends on them.
    QVGuiRenderer& MakeRenderer(
        QVGuiRenderer::ZeroLocationEnum zero = QVGuiRenderer::ZeroLocationEnum::UpperLeft) {
        auto& renderer = engine::SceneObject::Create("Renderer").AddComponent<QVGuiRenderer>();
        renderer.ZeroLocation = zero;
        renderer.SetMaterial(atlas);
        return renderer;
    }
    // One and the same quad each time, for tests that care about blocks and not about places.
    static std::shared_ptr<QVGuiSprite> Add(QVGuiRenderer& renderer) {
        return renderer.AddElement(Vector2(10.f, 10.f), 20.f, 20.f, 0.f, 0.f, 0, 0, 16, 16);
    }
};

TEST_F(QVGuiRendererTest, PoolStartsWithTenBlocksAndGrowsByTen) {
    QVGuiRenderer& renderer = MakeRenderer();
    EXPECT_EQ(renderer.BlockCount(), 10);
    EXPECT_EQ(renderer.FreeBlockCount(), 10);
    EXPECT_EQ(renderer.GetVertices().size(), 40u);
    EXPECT_EQ(renderer.GetTriIndices().size(), 60u);

    std::vector<std::shared_ptr<QVGuiSprite>> quads;
    for (int i = 0; i < 11; ++i) quads.push_back(Add(renderer));
    EXPECT_EQ(quads.back()->Index(), 10);
    EXPECT_EQ(renderer.BlockCount(), 20);
    EXPECT_EQ(renderer.GetVertices().size(), 80u);
    EXPECT_EQ(renderer.GetTriIndices().size(), 120u);
    // The eleventh quad brought ten blocks and took the first of them, so 20 - 11 = 9 stay free.
    EXPECT_EQ(renderer.FreeBlockCount(), 9);
    // Block 10's triangles: (c, c + 3, c + 1) and (c + 3, c + 2, c + 1) with c = 40.
    const std::vector<int> expected{40, 43, 41, 43, 42, 41};
    EXPECT_EQ(std::vector<int>(renderer.GetTriIndices().begin() + 60, renderer.GetTriIndices().begin() + 66),
              expected);

    renderer.UpdateMeshIfNeeded();
    EXPECT_EQ(renderer.GetMesh()->VertexCount(), 80);
    EXPECT_EQ(renderer.GetMesh()->GetIndices(0).size(), 120u);
}

TEST_F(QVGuiRendererTest, ReturnedBlocksComeBackAfterTheNeverUsedOnes) {
    QVGuiRenderer& renderer = MakeRenderer();
    std::vector<std::shared_ptr<QVGuiSprite>> quads;
    for (int i = 0; i < 5; ++i) quads.push_back(Add(renderer));
    renderer.RemoveSprite(quads[3].get());
    EXPECT_FALSE(quads[3]->Client());
    EXPECT_EQ(quads[3]->matrix, engine::Matrix4x4::Identity());
    // Block 3 owns vertices 12 to 15; collapsed to a point they draw nothing.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(renderer.GetVertices()[12 + k], Vector3::Zero());
    // A second return of the same block is ignored (it would be handed out twice).
    renderer.RemoveSprite(quads[3].get());
    // 10 - 5 + 1 = 6, not 7 as a doubled entry would give.
    EXPECT_EQ(renderer.FreeBlockCount(), 6);

    std::vector<int> order;
    for (int i = 0; i < 6; ++i) order.push_back(Add(renderer)->Index());
    // The never used blocks 5 to 9 were queued before block 3 came back.
    EXPECT_EQ(order, (std::vector<int>{5, 6, 7, 8, 9, 3}));
    EXPECT_EQ(renderer.BlockCount(), 10);
}

// The free blocks are handed out in the order they came back, also after the pool's list has
// wrapped round many times and grown with the pool while wrapped (checked against a plain queue).
TEST_F(QVGuiRendererTest, FreeBlocksKeepTheirOrderOverManyReturnsAndGrowth) {
    QVGuiRenderer& renderer = MakeRenderer();
    std::deque<int> expectedFree;
    for (int i = 0; i < renderer.BlockCount(); ++i) expectedFree.push_back(i);
    std::vector<std::shared_ptr<QVGuiSprite>> held;
    std::mt19937 random(7);  // a fixed seed: the same steps every run
    for (int step = 0; step < 600; ++step) {
        SCOPED_TRACE(step);
        // Rolls 0 to 4 add a quad, 5 to 8 return one and 9 enlarges the pool; with no quad held, a
        // roll always adds. The plain remainder keeps the steps the same with other standard
        // libraries, which a distribution class would not promise.
        const unsigned roll = random() % 10;
        if (roll < 5 || held.empty()) {
            // Done before Add(), while BlockCount() is still the old count: with 20 blocks this
            // queues 20 to 29.
            if (expectedFree.empty())  // the pool grows by ten, the new blocks last
                for (int i = renderer.BlockCount(); i < renderer.BlockCount() + 10; ++i) expectedFree.push_back(i);
            held.push_back(Add(renderer));
            // An assert, since after one mismatch the model and the pool have parted and later
            // steps would say nothing.
            ASSERT_EQ(held.back()->Index(), expectedFree.front());
            expectedFree.pop_front();
        } else if (roll < 9) {
            const size_t pick = random() % held.size();
            expectedFree.push_back(held[pick]->Index());
            renderer.RemoveSprite(held[pick].get());
            held.erase(held.begin() + static_cast<std::ptrdiff_t>(pick));
        } else {
            // Returns the index of the first new block; the three new ones queue behind those
            // already free.
            const int first = renderer.EnlargeArrays(3);
            for (int i = first; i < first + 3; ++i) expectedFree.push_back(i);
        }
        ASSERT_EQ(renderer.FreeBlockCount(), static_cast<int>(expectedFree.size()));
        ASSERT_EQ(renderer.ShownBlockCount(), static_cast<int>(held.size()));
    }
    // One growth by ten would stop at 20, so passing this means that the pool grew more than once.
    EXPECT_GT(renderer.BlockCount(), 20);
}

TEST_F(QVGuiRendererTest, AddElementPutsTheQuadCentreInTheWorldFrame) {
    QVGuiRenderer& upper = MakeRenderer();
    auto quad = upper.AddElement(Vector2(100.f, 50.f), 40.f, 20.f, 0.f, 0.f, 0, 0, 16, 16);
    // AddElement() takes the quad's corner, here the upper left: 100 - 480 = -380 is the left edge
    // and 320 - 50 = 270 the top. Half of 40 x 20 leads on to the centre (-360, 260).
    EXPECT_EQ(quad->matrix.GetPosition(), Vector3(-360.f, 260.f, 0.f));
    const int c = 4 * quad->Index();
    EXPECT_EQ(upper.GetVertices()[c], Vector3(-380.f, 270.f, 0.f));      // upper left
    EXPECT_EQ(upper.GetVertices()[c + 1], Vector3(-380.f, 250.f, 0.f));  // lower left
    EXPECT_EQ(upper.GetVertices()[c + 2], Vector3(-340.f, 250.f, 0.f));  // lower right
    EXPECT_EQ(upper.GetVertices()[c + 3], Vector3(-340.f, 270.f, 0.f));  // upper right

    QVGuiRenderer& lower = MakeRenderer(QVGuiRenderer::ZeroLocationEnum::LowerLeft);
    auto flipped = lower.AddElement(Vector2(100.f, 50.f), 40.f, 20.f, 0.f, 0.f, 0, 0, 16, 16);
    // Counted from the bottom, y is 50 - 320 + 10 = -260.
    EXPECT_EQ(flipped->matrix.GetPosition(), Vector3(-360.f, -260.f, 0.f));

    // Moving the centre to GUI point (480, 320) puts it at the world origin.
    upper.UpdateSpritePosSize(quad.get(), 480.f, 320.f, 10.f, 10.f, 0.f, 0.f);
    // Unlike AddElement(), UpdateSpritePosSize() takes the centre, so a 10 x 10 quad reaches 5 to
    // each side.
    EXPECT_EQ(upper.GetVertices()[c], Vector3(-5.f, 5.f, 0.f));
    EXPECT_EQ(upper.GetVertices()[c + 2], Vector3(5.f, -5.f, 0.f));
}

TEST_F(QVGuiRendererTest, PixelRectanglesCountRowsFromTheTop) {
    QVGuiRenderer& renderer = MakeRenderer();
    // A point is flipped in y: 64 / 256 = 0.25 and 1 - 192 / 256 = 0.25. A size, as on the next
    // line, is only scaled.
    EXPECT_EQ(renderer.PixelCoordToUVCoord(64, 192), Vector2(0.25f, 0.25f));
    EXPECT_EQ(renderer.PixelSpaceToUVSpace(64, 64), Vector2(0.25f, 0.25f));

    auto quad = renderer.AddElement(Vector2::Zero(), 8.f, 8.f, 0.f, 0.f, 64, 192, 64, 64);
    EXPECT_EQ(quad->LowerLeftUV(), Vector2(0.25f, 0.25f));
    EXPECT_EQ(quad->UvDimensions(), Vector2(0.25f, 0.25f));
    const int c = 4 * quad->Index();
    // Row 192 from the top is the lower edge of the rectangle, and the upper edge lies 64 rows
    // above it, at v = 0.5. The corners run in the same order as the vertices.
    EXPECT_EQ(renderer.GetUVs()[c], Vector2(0.25f, 0.5f));
    EXPECT_EQ(renderer.GetUVs()[c + 1], Vector2(0.25f, 0.25f));
    EXPECT_EQ(renderer.GetUVs()[c + 2], Vector2(0.5f, 0.25f));
    EXPECT_EQ(renderer.GetUVs()[c + 3], Vector2(0.5f, 0.5f));
}

TEST_F(QVGuiRendererTest, HiddenQuadsCollapseAndComeBackUnchanged) {
    QVGuiRenderer& renderer = MakeRenderer();
    auto quad = renderer.AddElement(Vector2(100.f, 50.f), 40.f, 20.f, 30.f, 0.f, 0, 0, 16, 16);
    const int c = 4 * quad->Index();
    const std::vector<Vector3> shown(renderer.GetVertices().begin() + c,
                                     renderer.GetVertices().begin() + c + 4);
    EXPECT_TRUE(renderer.IsAnySpriteActive());

    quad->SetHidden(true);
    EXPECT_TRUE(quad->Hidden());
    EXPECT_FALSE(renderer.IsAnySpriteActive());
    for (int k = 0; k < 4; ++k) EXPECT_EQ(renderer.GetVertices()[c + k], Vector3::Zero());
    // Moving a hidden quad keeps it collapsed; showing it rebuilds the stored place.
    renderer.UpdateSpritePosSize(quad.get(), 120.f, 60.f, 40.f, 20.f, 30.f, 0.f);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(renderer.GetVertices()[c + k], Vector3::Zero());
    // (120, 60) is the corner (100, 50) plus half of 40 x 20, the place the quad already had, so
    // the snapshot must come back.
    renderer.UpdateSpritePosSize(quad.get(), 120.f, 60.f, 40.f, 20.f, 30.f, 0.f);
    renderer.ShowSprite(quad.get());
    EXPECT_FALSE(quad->Hidden());
    EXPECT_EQ(renderer.ShownBlockCount(), 1);
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(Vector3::Distance(renderer.GetVertices()[c + k], shown[k]) < 1e-3f) << k;

    // Showing a quad that is shown changes nothing.
    renderer.UpdateMeshIfNeeded();
    // Read after an update, so that only a change made by the next ShowSprite() could move it.
    const uint64_t version = renderer.GetMesh()->Version();
    renderer.ShowSprite(quad.get());
    renderer.UpdateMeshIfNeeded();
    EXPECT_EQ(renderer.GetMesh()->Version(), version);
    EXPECT_EQ(renderer.ShownBlockCount(), 1);
}

TEST_F(QVGuiRendererTest, OnlyChangedArraysReachTheMesh) {
    QVGuiRenderer& renderer = MakeRenderer();
    auto quad = Add(renderer);
    renderer.UpdateMeshIfNeeded();
    const std::shared_ptr<engine::Mesh>& mesh = renderer.GetMesh();
    ASSERT_EQ(mesh->VertexCount(), 40);
    const std::vector<Vector3> vertices = mesh->Vertices();
    const std::vector<Vector2> uvs = mesh->Uv();

    // Each array setter moves the version by one: a colour-only frame moves it once.
    uint64_t version = mesh->Version();
    quad->SetColor(engine::Color(1.f, 0.f, 0.f, 0.5f));
    renderer.UpdateMeshIfNeeded();
    EXPECT_EQ(mesh->Version(), version + 1);
    EXPECT_EQ(mesh->Colors32()[4 * quad->Index()], engine::Color(1.f, 0.f, 0.f, 0.5f).ToColor32());
    EXPECT_EQ(mesh->Vertices(), vertices);
    EXPECT_EQ(mesh->Uv(), uvs);

    version = mesh->Version();
    renderer.UpdateMeshIfNeeded();
    EXPECT_EQ(mesh->Version(), version);

    const std::vector<engine::Color32> colours = mesh->Colors32();
    renderer.UpdateSpritePosSize(quad.get(), 300.f, 200.f, 20.f, 20.f, 0.f, 0.f);
    renderer.UpdateMeshIfNeeded();
    EXPECT_GT(mesh->Version(), version);
    EXPECT_NE(mesh->Vertices(), vertices);
    EXPECT_EQ(mesh->Colors32(), colours);
    EXPECT_EQ(mesh->Uv(), uvs);
}

// A frame writes into the mesh only the span of quads that changed, array by array.
TEST_F(QVGuiRendererTest, OnlyTheChangedQuadsAreWritten) {
    QVGuiRenderer& renderer = MakeRenderer();
    std::vector<std::shared_ptr<QVGuiSprite>> quads;
    for (int i = 0; i < 8; ++i) quads.push_back(Add(renderer));
    // Uploads the eight quads first, so that the spans below come from the moves alone.
    renderer.UpdateMeshIfNeeded();
    const std::shared_ptr<engine::Mesh>& mesh = renderer.GetMesh();
    // Quad n covers vertices 4n to 4n + 4, end excluded: quad 3 gives 12 to 16, and quads 1 and 5
    // give 4 to 24. The untouched quads between those two are part of the span.
    const struct {
        std::vector<int> moved;
        int first, end;  // vertices
    } cases[] = {
        {{3}, 12, 16},
        {{1, 5}, 4, 24},  // from the lowest to the highest
        {{}, 0, 0},
    };
    for (const auto& c : cases) {
        const uint64_t version = mesh->Version();
        for (int i : c.moved)
            renderer.UpdateSpritePosSize(quads[static_cast<size_t>(i)].get(), 100.f + i, 50.f, 20.f, 20.f, 0.f, 0.f);
        renderer.UpdateMeshIfNeeded();
        int first = -1, end = -1;
        // True with an empty span means nothing was written; false, as after the growth below,
        // means no span can describe the change.
        ASSERT_TRUE(mesh->WrittenSince(version, first, end));
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((std::pair{first, end}), (std::pair{c.first, c.end}));
        EXPECT_EQ(mesh->Version(), version + (c.moved.empty() ? 0 : 1));  // vertices only
        EXPECT_EQ(mesh->Vertices(), renderer.GetVertices());
    }
    // A new block count rebuilds the mesh as a whole.
    for (int i = 0; i < 3; ++i) quads.push_back(Add(renderer));
    const uint64_t version = mesh->Version();
    renderer.UpdateMeshIfNeeded();
    int first = 0, end = 0;
    EXPECT_FALSE(mesh->WrittenSince(version, first, end));
    EXPECT_EQ(mesh->VertexCount(), 80);
    EXPECT_EQ(mesh->Vertices(), renderer.GetVertices());
}

TEST_F(QVGuiRendererTest, QuadsSurviveTheirRendererDetached) {
    QVGuiRenderer& renderer = MakeRenderer();
    auto quad = Add(renderer);
    engine::DestroyImmediate(renderer.Owner());
    // The shared pointer keeps the quad alive; the renderer's end clears its link, and the setters
    // below must work without one.
    EXPECT_EQ(quad->GuiRenderer(), nullptr);
    quad->SetColor(engine::Color::Red());
    quad->SetSizeXY(5.f, 5.f, 0.f);
    quad->SetHidden(true);
    EXPECT_TRUE(quad->Hidden());
}

}  // namespace
}  // namespace test

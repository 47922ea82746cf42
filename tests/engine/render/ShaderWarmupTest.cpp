// Shader warm-up: the render backend is asked once for every registered shader; without a render
// system nothing happens.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/Shader.h"

using namespace engine;

namespace {

// Stands in for a real backend: the drawing calls do nothing, and only the warm-up request is
// recorded.
class WarmupRecorder final : public RenderBackend {
public:
    void BeginCamera(const CameraDraw&) override {}
    void DrawMesh(const MeshDraw&) override {}
    void DrawParticles(const ParticleDraw&) override {}
    void DrawLines(const LineDraw&) override {}
    void DrawDebugLines(const std::vector<DebugLineSegment>&) override {}
    void EndCamera(const CameraDraw&) override {}
    void DrawMeshNow(const MeshDraw&) override {}
    void Blit(const BlitDraw&) override {}
    void Present() override {}

    void WarmupShaders(const std::vector<std::shared_ptr<Shader>>& shaders) override {
        ++calls;
        // The names are those of the latest call alone, while the call counter keeps adding up.
        names.clear();
        for (const auto& shader : shaders) names.push_back(shader->ShaderName());
    }
    int calls = 0;
    std::vector<std::string> names;
};

class ShaderWarmupTest : public test::EngineTest {
protected:
    // The render system goes first, explicitly, since the member would otherwise outlive this
    // body. The shader registry is static, so the test shaders have to be removed by name.
    ~ShaderWarmupTest() override {
        render.reset();
        Shader::Unregister("Test/Warmup");
        Shader::Unregister("Test/WarmupAlias");
        RenderSystem::ResetGlobals();
    }
    // Empty until a test fills it, which lets one test run with no render system at all.
    std::optional<RenderSystem> render;
};

TEST_F(ShaderWarmupTest, EveryRegisteredShaderIsHandedToTheBackendOnce) {
    auto owned = std::make_unique<WarmupRecorder>();
    // The render system takes over ownership on the next line, so this plain pointer is valid only
    // as long as that system exists.
    WarmupRecorder* backend = owned.get();
    render.emplace(std::move(owned));
    auto shader = Shader::Create("Test/Warmup");
    Shader::Register(shader);
    auto alias = Shader::Create("Test/WarmupAlias");
    Shader::Register(alias);

    Shader::WarmupAllShaders();

    // Fatal, because the names mean nothing unless exactly one call was made.
    ASSERT_EQ(backend->calls, 1);
    // Counting by name rather than comparing the whole list keeps the test independent of registry
    // order and of other registered shaders.
    auto count = [&](const std::string& name) { return std::count(backend->names.begin(), backend->names.end(), name); };
    EXPECT_EQ(count("Test/Warmup"), 1);
    EXPECT_EQ(count("Test/WarmupAlias"), 1);
    EXPECT_EQ(count("Diffuse"), 1) << "built-in shaders are warmed up too";
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(ShaderWarmupTest, WithoutARenderSystemNothingHappens) {
    Shader::WarmupAllShaders();
    // Stricter than an error count: not even a warning or a plain message may be logged.
    EXPECT_TRUE(log.Entries().empty()) << log.Text();
}

TEST_F(ShaderWarmupTest, TheNullBackendNeedsNoWarmup) {
    render.emplace(std::make_unique<NullRenderBackend>());
    Shader::WarmupAllShaders();
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace

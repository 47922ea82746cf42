// Cost of the render pass over the null backend: culling, sorting and handing over the draws of
// a level-sized scene (goal: under a millisecond for 2,000 renderers, half of them off screen; the
// null backend's record of each draw is part of the cost).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "CountingAllocator.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteManager.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

void RenderPass(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Runtime runtime;
    RenderSystem render(std::make_unique<NullRenderBackend>());
    SceneObject& eye = SceneObject::Create("Eye");
    eye.SetTag("MainCamera");
    eye.AddComponent<Camera>();
    auto mesh = Mesh::Create("Quad");
    mesh->SetVertices({{-0.5f, -0.5f, 0.f}, {-0.5f, 0.5f, 0.f}, {0.5f, 0.5f, 0.f}, {0.5f, -0.5f, 0.f}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    auto opaque = Material::Create("Diffuse");
    auto glass = Material::Create("Transparent/Diffuse");
    for (int i = 0; i < count; ++i) {
        SceneObject& o = SceneObject::Create("R");
        // Every other one behind the camera.
        const float z = (i % 2 == 0 ? 1.f : -1.f) * (5.f + static_cast<float>(i % 97));
        o.GetTransform().SetPosition({static_cast<float>(i % 13) - 6.f, static_cast<float>(i % 7) - 3.f, z});
        o.AddComponent<MeshFilter>().SetSharedMesh(mesh);
        o.AddComponent<MeshRenderer>().SetSharedMaterial(i % 4 == 0 ? glass : opaque);
    }
    runtime.Step(0.016f);
    // A whole frame: the pass dominates (the objects have no per-frame entry points).
    const bench::AllocationCount allocations(state);
    for (auto _ : state) runtime.Step(0.016f);
    allocations.Report();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(RenderPass)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The batched sprites of one manager, half flat and half facing the camera, laid out and handed
// over in one draw each frame while one sprite is removed and another added (goal: no allocation
// per frame once the batch has its room).
void SpriteBatch(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Runtime runtime;
    RenderSystem render(std::make_unique<NullRenderBackend>());
    SceneObject& eye = SceneObject::Create("Eye");
    eye.SetTag("MainCamera");
    eye.GetTransform().SetPosition({0.f, 3.f, -10.f});
    eye.AddComponent<Camera>();
    SceneObject& holder = SceneObject::Create("Sprites");
    SpriteManager& sprites = holder.AddComponent<SpriteManager>();
    auto material = Material::Create("Transparent/Diffuse");
    material->SetMainTexture(Texture2D::Create(512, 512));
    sprites.SetSharedMaterial(material);
    std::vector<SceneObject*> anchors;
    std::vector<SpriteHandle> handles;
    for (int i = 0; i < count; ++i) {
        SceneObject& anchor = SceneObject::Create("splash");
        anchor.GetTransform().SetPosition({static_cast<float>(i % 20) - 10.f, 0.f, static_cast<float>(i / 20)});
        anchors.push_back(&anchor);
        handles.push_back(sprites.AddSprite(anchor, 0.6f, 0.6f, Rect(0, 256, 128, 128),
                                            i % 2 == 0 ? SpriteFacing::Flat : SpriteFacing::Camera));
    }
    runtime.Step(0.016f);
    size_t next = 0;
    const bench::AllocationCount allocations(state);
    for (auto _ : state) {
        sprites.RemoveSprite(handles[next]);
        handles[next] = sprites.AddSprite(*anchors[next], 0.7f, 0.7f, Rect(128, 128, 128, 128));
        next = (next + 1) % handles.size();
        runtime.Step(0.016f);
    }
    allocations.Report();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(SpriteBatch)->Arg(30)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace

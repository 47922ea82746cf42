// Cost of the engine UI layer: laying out a canvas of 300 elements (100 panels, 100 icons, 100
// captions, as a shop's tile grid) and building its batched mesh, per frame (goal: under 0.3 ms,
// and no allocation per frame in steady state). "Still": nothing changes between frames; "Moving":
// one panel moves every frame, so the mesh is rebuilt and handed over each time.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "CountingAllocator.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/DataPath.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"


using namespace engine;

namespace {

RectTransform& Child(Component& parent, const char* name, Vector2 position, Vector2 size) {
    SceneObject& object = SceneObject::Create(name);
    object.GetTransform().SetParent(&parent.GetTransform(), false);
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

void UiCanvas(benchmark::State& state, bool moving) {
    DataPath::SetRoot(KORVANTH_BENCH_DATA_DIR);
    Runtime runtime;
    RenderSystem render(std::make_unique<NullRenderBackend>());
    Screen::SetResolution(1280, 720);
    SceneObject& root = SceneObject::Create("Canvas");
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.referenceResolution = {1280, 720};
    auto panel = Sprite::FromTexture(Texture2D::Create(16, 16));
    auto icon = Sprite::FromTexture(Texture2D::Create(16, 16));
    Image* first = nullptr;
    for (int i = 0; i < 100; ++i) {
        const Vector2 at{-570.f + 126.f * static_cast<float>(i % 10), -300.f + 66.f * static_cast<float>(i / 10)};
        Image& back = Child(canvas, "Panel", at, {120, 60}).Owner().AddComponent<Image>();
        back.SetSprite(panel);
        if (!first) first = &back;
        Child(back, "Icon", {-35, 0}, {40, 40}).Owner().AddComponent<Image>().SetSprite(icon);
        Text& caption = Child(back, "Caption", {20, 0}, {70, 40}).Owner().AddComponent<Text>();
        caption.SetText("Item " + std::to_string(i));
        caption.SetFontSize(16);
    }
    runtime.Step(0.016f);
    runtime.Step(0.016f);
    float x = first->GetTransform().LocalPosition().x;
    long long allocations = 0;
    for (auto _ : state) {
        if (moving) {
            x += 0.25f;
            if (x > -566.f) x = -570.f;  // a few units, clear of its neighbours
            first->GetTransform().SetLocalPosition({x, -300.f, 0.f});
        }
        const long long before = static_cast<long long>(bench::AllocationsSoFar());
        Canvas::ForceUpdateCanvases();
        allocations += static_cast<long long>(bench::AllocationsSoFar()) - before;
    }
    state.counters["allocations/frame"] = bench::AllocationsPer(allocations, static_cast<long long>(state.iterations()));
    state.counters["batches"] = canvas.LastStats().batches;
    state.counters["elements"] = canvas.LastStats().graphics;
}

void UiCanvasStill(benchmark::State& state) { UiCanvas(state, false); }
void UiCanvasMoving(benchmark::State& state) { UiCanvas(state, true); }
BENCHMARK(UiCanvasStill)->Unit(benchmark::kMicrosecond);
BENCHMARK(UiCanvasMoving)->Unit(benchmark::kMicrosecond);

}  // namespace

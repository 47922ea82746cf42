// Cost of the engine UI layer: laying out a canvas of 300 elements (100 panels, 100 icons, 100
// captions, as a shop's tile grid) and building its batched mesh, per frame, with no allocation per
// frame in steady state. "Still": nothing changes between frames (goal: under 30 us); "Moving": one
// panel moves every frame, so the mesh is rebuilt and handed over each time; "TenPercent": a tenth
// of the elements change each frame (panels move, icons fill and empty, captions change their text;
// goal: under 80 us). "DeepSetter": one setter and one width read on a rectangle 4, 8 or 12 levels
// deep (goal at 12: under 2 us).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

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

enum class Change { None, OnePanel, TenPercent };

void UiCanvas(benchmark::State& state, Change change) {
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
    std::vector<Image*> panels, icons;
    std::vector<Vector2> homes;
    std::vector<Text*> captions;
    for (int i = 0; i < 100; ++i) {
        const Vector2 at{-570.f + 126.f * static_cast<float>(i % 10), -300.f + 66.f * static_cast<float>(i / 10)};
        Image& back = Child(canvas, "Panel", at, {120, 60}).Owner().AddComponent<Image>();
        back.SetSprite(panel);
        if (!first) first = &back;
        // 2 units clear of its caption: the two never overlap, so the batches stay as they are.
        Image& mark = Child(back, "Icon", {-37, 0}, {40, 40}).Owner().AddComponent<Image>();
        mark.SetSprite(icon);
        mark.type = ImageType::Filled;
        mark.fillMethod = FillMethod::Radial360;
        Text& caption = Child(back, "Caption", {20, 0}, {70, 40}).Owner().AddComponent<Text>();
        caption.SetText("Item " + std::to_string(i));
        caption.SetFontSize(16);
        panels.push_back(&back);
        homes.push_back(at);
        icons.push_back(&mark);
        captions.push_back(&caption);
    }
    // The texts the changing captions cycle through, made before the loop.
    const std::string texts[4] = {"Item", "Sold", "New", "Gone"};
    runtime.Step(0.016f);
    runtime.Step(0.016f);
    float x = first->GetTransform().LocalPosition().x;
    int frame = 0;
    auto changeOnce = [&] {
        if (change == Change::OnePanel) {
            x += 0.25f;
            if (x > -566.f) x = -570.f;  // a few units, clear of its neighbours
            first->GetTransform().SetLocalPosition({x, -300.f, 0.f});
        } else if (change == Change::TenPercent) {
            // Ten of each kind, a different ten each frame: 30 of the 300 elements.
            const int phase = frame % 4;
            for (int k = 0; k < 10; ++k) {
                const size_t i = static_cast<size_t>((frame * 10 + k * 10 + frame / 10) % 100);
                // Half a unit up or back to its place: clear of its neighbours whatever the order.
                const Vector2 home = homes[i];
                panels[i]->GetRectTransform().SetAnchoredPosition({home.x, home.y + (phase % 2 == 0 ? 0.5f : 0.f)});
                icons[i]->SetFillAmount(phase == 3 ? 0.f : 0.25f * static_cast<float>(phase + 1));
                captions[i]->text = texts[phase];
            }
        }
        ++frame;
    };
    // Steady state: a few frames of the same changes before counting, so the mesh's arrays (handed
    // back and forth with the mesh each build) have grown to what the changes need.
    for (int i = 0; i < 50; ++i) {
        changeOnce();
        Canvas::ForceUpdateCanvases();
    }
    const bench::AllocationCount count(state);
    for (auto _ : state) {
        changeOnce();
        Canvas::ForceUpdateCanvases();
    }
    count.Report();
    state.counters["batches"] = canvas.LastStats().batches;
    state.counters["elements"] = canvas.LastStats().graphics;
}

void UiCanvasStill(benchmark::State& state) { UiCanvas(state, Change::None); }
void UiCanvasMoving(benchmark::State& state) { UiCanvas(state, Change::OnePanel); }
void UiCanvasTenPercent(benchmark::State& state) { UiCanvas(state, Change::TenPercent); }
BENCHMARK(UiCanvasStill)->Unit(benchmark::kMicrosecond);
BENCHMARK(UiCanvasMoving)->Unit(benchmark::kMicrosecond);
BENCHMARK(UiCanvasTenPercent)->Unit(benchmark::kMicrosecond);

// A chain of stretched rectangles state.range(0) deep under a canvas; each iteration moves the
// deepest one and reads its width, as a menu's code does between frames.
void UiDeepSetter(benchmark::State& state) {
    DataPath::SetRoot(KORVANTH_BENCH_DATA_DIR);
    Runtime runtime;
    RenderSystem render(std::make_unique<NullRenderBackend>());
    Screen::SetResolution(1280, 720);
    SceneObject& root = SceneObject::Create("Canvas");
    Canvas& canvas = root.AddComponent<Canvas>();
    Component* parent = &canvas;
    RectTransform* deepest = nullptr;
    for (int64_t i = 0; i < state.range(0); ++i) {
        RectTransform& rect = Child(*parent, "Level", {0, 0}, {-4, -4});
        rect.SetAnchors({0, 0}, {1, 1});
        parent = deepest = &rect;
    }
    runtime.Step(0.016f);
    float x = 0.f, width = 0.f;
    const bench::AllocationCount count(state);
    for (auto _ : state) {
        x = x > 10.f ? 0.f : x + 0.5f;
        deepest->SetAnchoredPosition({x, 0.f});
        width += deepest->Width();
    }
    count.Report();
    benchmark::DoNotOptimize(width);
}
BENCHMARK(UiDeepSetter)->Arg(4)->Arg(8)->Arg(12)->Unit(benchmark::kMicrosecond);

}  // namespace

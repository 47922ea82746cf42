// Cost of models: reading one glTF file into a model (Assimp and the conversion), and making 100
// instances of the cached model, directly and through a prefab that holds it as a child. The goal
// for instances is under 0.2 ms each. The model is a generated zombie (data/Resources/Models/Zombies/
// Walker1_1.glb), or KORVANTH_BENCH_MODEL when set (another resource name in data/, e.g.
// "Models/Player/PlayerArms").
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/PlatformLog.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/data/DataPath.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Model.h"
#include "engine/data/ModelImporter.h"
#include "engine/data/Prefab.h"
#include "engine/data/Resources.h"

using namespace engine;

namespace {

constexpr int kInstances = 100;

// Points the data folder at data/; returns the model's resource name.
std::string UseBenchData() {
    PlatformLog::SetStderrEnabled(false);
    DataPath::SetRoot(KORVANTH_DATA_DIR);
    const char* chosen = std::getenv("KORVANTH_BENCH_MODEL");
    return chosen != nullptr && *chosen != '\0' ? chosen : "Models/Zombies/Walker1_1";
}

// The file of a model resource name: the first of .glb and .gltf that exists.
std::optional<std::pair<std::string, std::string>> ModelFile(const std::string& name) {
    for (const char* suffix : {".glb", ".gltf"}) {
        const std::string file = "Resources/" + name + suffix;
        if (!DataPath::Exists(file)) continue;
        if (auto bytes = DataPath::ReadText(file)) return std::make_pair(file, *bytes);
    }
    return std::nullopt;
}

// Times `make` called 100 times per iteration; the instances are destroyed outside the timing.
// Items per second: instances per second.
template <class Make>
void Make100(benchmark::State& state, Make make) {
    std::vector<SceneObject*> instances;
    instances.reserve(kInstances);
    for (auto _ : state) {
        for (int i = 0; i < kInstances; ++i) instances.push_back(&make());
        state.PauseTiming();
        for (SceneObject* instance : instances) DestroyImmediate(*instance);
        instances.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kInstances);
}

void LoadModel(benchmark::State& state) {
    Runtime runtime;
    const auto file = ModelFile(UseBenchData());
    if (!file) {
        state.SkipWithError("the benchmark model file is missing");
        return;
    }
    for (auto _ : state) {
        std::shared_ptr<Model> model = ModelImporter::FromGltf(file->first, file->second);
        if (!model) {
            state.SkipWithError("the benchmark model did not load");
            return;
        }
        benchmark::DoNotOptimize(model.get());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(file->second.size()));
}
BENCHMARK(LoadModel)->Unit(benchmark::kMillisecond);

void InstantiateModel100(benchmark::State& state) {
    Runtime runtime;
    const std::string name = UseBenchData();
    Resources::Clear();
    std::shared_ptr<Model> model = Resources::Load<Model>(name);
    if (!model) {
        state.SkipWithError("the benchmark model did not load");
        return;
    }
    Make100(state, [&]() -> SceneObject& { return model->Instantiate(); });
    state.counters["nodes"] = static_cast<double>(model->Nodes().size());
    Resources::Clear();
}
BENCHMARK(InstantiateModel100)->Unit(benchmark::kMillisecond);

void InstantiatePrefabWithModel100(benchmark::State& state) {
    Runtime runtime;
    const std::string name = UseBenchData();
    Resources::Clear();
    std::shared_ptr<Prefab> prefab = Prefab::FromText(
        R"({"name": "Character", "children": [{"name": "Model", "model": {"resource": ")" + name + R"("}}]})",
        "Bench/Character.json");
    if (!prefab) {
        state.SkipWithError("the benchmark prefab did not parse");
        return;
    }
    Make100(state, [&]() -> SceneObject& { return Instantiate(*prefab); });
    Resources::Clear();
}
BENCHMARK(InstantiatePrefabWithModel100)->Unit(benchmark::kMillisecond);

}  // namespace

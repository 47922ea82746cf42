// Cost of instantiating a prefab of 1,000 objects (each with a component of six fields, two of
// them references inside the prefab), and of copying the live result, measured per object tree.
// Parsing and validation happen once, outside the timed loop, as for a prefab loaded once.
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"

using namespace engine;

namespace {

class BenchPart : public Component {
public:
    float m_Speed = 0.f;
    int m_Hits = 0;
    std::string m_Label;
    Vector3 m_Offset;
    Ref<SceneObject> m_Root;
    Ref<BenchPart> m_Next;
};
// The type name and field names here must match the strings MakePrefab writes into its JSON.
const auto s_part = ComponentType<BenchPart>("BenchPart")
                        .Field("m_Speed", &BenchPart::m_Speed)
                        .Field("m_Hits", &BenchPart::m_Hits)
                        .Field("m_Label", &BenchPart::m_Label)
                        .Field("m_Offset", &BenchPart::m_Offset)
                        .Field("m_Root", &BenchPart::m_Root)
                        .Field("m_Next", &BenchPart::m_Next);

// A root with 999 descendants: 9 groups of 111 (a group object, 10 rows of 10 leaves and a row
// object), ids 0..999 in file order.
std::shared_ptr<Prefab> MakePrefab() {
    using nlohmann::json;
    int next = 0;
    // Every call takes the next id, so the order of calls fixes the numbering. Id 12 gets x
    // position 1.2, speed 6 and a m_Next reference to 13; the last id, 999, refers back to 0,
    // which closes the chain without pointing past the last object.
    auto object = [&next](const std::string& name) {
        const int id = next++;
        return json{{"name", name},
                    {"id", id},
                    {"position", {id * 0.1, 0, 0}},
                    {"components",
                     {{{"type", "BenchPart"},
                       {"fields",
                        {{"m_Speed", id * 0.5},
                         {"m_Hits", id},
                         {"m_Label", "part " + std::to_string(id)},
                         {"m_Offset", {1, 2, 3}},
                         {"m_Root", {{"ref", 0}}},
                         {"m_Next", {{"ref", id == 999 ? 0 : id + 1}, {"component", "BenchPart"}}}}}}}}};
    };
    // Must be the first call, as every m_Root refers to id 0.
    json root = object("Root");
    root["children"] = json::array();
    for (int g = 0; g < 9; ++g) {
        json group = object("Group" + std::to_string(g));
        group["children"] = json::array();
        for (int r = 0; r < 10; ++r) {
            // The row is made before its leaves, so parents are numbered ahead of their children:
            // Group0 is 1, its Row0 is 2 with leaves 3 to 12, and Row1 is 13. A group uses 1 + 10
            // * 11 = 111 ids, which puts Group1 at 112.
            json row = object("Row" + std::to_string(r));
            row["children"] = json::array();
            for (int l = 0; l < 10; ++l) row["children"].push_back(object("Leaf" + std::to_string(l)));
            // Moved because a copy would duplicate the whole subtree; the next pass builds a fresh
            // row.
            group["children"].push_back(std::move(row));
        }
        root["children"].push_back(std::move(group));
    }
    return Prefab::FromText(root.dump(), "Bench/Thousand.json");
}

void InstantiatePrefab1000(benchmark::State& state) {
    PlatformLog::SetStderrEnabled(false);
    Runtime runtime;
    // Declared after the runtime, so this hold on the prefab is released before the runtime is
    // destroyed.
    std::shared_ptr<Prefab> prefab = MakePrefab();
    // The exact count matters because the rate reported at the end multiplies by a fixed 1000.
    if (!prefab || prefab->Document().ObjectCount() != 1000) {
        state.SkipWithError("the benchmark prefab did not parse");
        return;
    }
    for (auto _ : state) {
        SceneObject& instance = Instantiate(*prefab);
        // Destruction stays out of the measured time, yet has to happen in every pass, or the
        // runtime would gather another 1000 objects per iteration and later passes would run in a
        // fuller scene.
        state.PauseTiming();
        DestroyImmediate(instance);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 1000);  // items/s: objects created per second
}
BENCHMARK(InstantiatePrefab1000)->Unit(benchmark::kMillisecond);

void CopyLiveObject1000(benchmark::State& state) {
    PlatformLog::SetStderrEnabled(false);
    Runtime runtime;
    std::shared_ptr<Prefab> prefab = MakePrefab();
    if (!prefab) {
        state.SkipWithError("the benchmark prefab did not parse");
        return;
    }
    // Built once before timing and kept through the loop, so each pass copies the same live tree
    // and the prefab is no longer involved.
    SceneObject& original = Instantiate(*prefab);
    for (auto _ : state) {
        SceneObject& copy = Instantiate(original);
        // As above, only the copy is timed; removing it leaves just the original for the next
        // pass.
        state.PauseTiming();
        DestroyImmediate(copy);
        state.ResumeTiming();
    }
    // One copy counts as 1000 items, the root and its 999 descendants, so the rate compares
    // directly with InstantiatePrefab1000.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(CopyLiveObject1000)->Unit(benchmark::kMillisecond);

}  // namespace

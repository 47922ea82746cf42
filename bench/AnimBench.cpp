// Cost of one Animation update on a character: a 30-bone rig under a cross-fade between two
// looping clips plus an upper-body layer (goal: under 50 us per character per frame in an optimised
// build).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "CountingAllocator.h"
#include "engine/anim/Animation.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {

void CharacterUpdate(benchmark::State& state) {
    Runtime runtime;
    SceneObject& actor = SceneObject::Create("Actor");
    std::vector<std::string> paths;
    Transform* parent = &actor.GetTransform();
    for (int i = 0; i < 30; ++i) {  // a chain: "B0", "B0/B1", ...
        SceneObject& bone = SceneObject::Create("B" + std::to_string(i));
        bone.GetTransform().SetParent(parent, false);
        parent = &bone.GetTransform();
        paths.push_back(paths.empty() ? bone.Name() : paths.back() + "/" + bone.Name());
    }
    Animation& anim = actor.AddComponent<Animation>();
    for (const char* name : {"Walk", "Run", "Wave"}) {
        auto clip = AnimationClip::Create(name, 1.f, WrapMode::Loop);
        for (const std::string& path : paths) {
            for (int k = 0; k <= 10; ++k) {
                clip->AddPositionKey(path, k * 0.1f, Vector3(0.f, k * 0.01f, 0.f));
                clip->AddRotationKey(path, k * 0.1f, Quaternion::Euler(k * 3.f, 0.f, 0.f));
            }
        }
        anim.AddClip(clip);
    }
    anim["Wave"]->SetLayer(1);
    anim["Wave"]->AddMixingTransform(*actor.GetTransform().Find(paths[15]));
    anim.Play("Walk");
    anim.CrossFade("Run", 1000.f);
    anim.Blend("Wave", 0.5f, 0.f);
    anim.Advance(1.f / 60.f);
    const bench::AllocationCount allocations(state);
    for (auto _ : state) anim.Advance(1.f / 60.f);
    allocations.Report();
}
BENCHMARK(CharacterUpdate);

}  // namespace

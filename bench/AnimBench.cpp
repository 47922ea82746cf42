// Cost of Animation updates on characters, with the allocations each update makes:
//  - CharacterUpdate: one rig whose bones form a chain (the deepest hierarchy for its size) under a
//    cross-fade between two looping clips plus an upper-body layer;
//  - Characters100: 100 characters of as many bones as the argument, shaped like a body (a short
//    spine with limbs), each under the same mix, all sharing three clips as loaded clips are
//    shared (goal: under 2 us per character per frame at 30 bones, no allocation; the time grows
//    with the bone count, no faster).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "CountingAllocator.h"
#include "engine/anim/Animation.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.f / 60.f;

// Three looping clips keying position and rotation of every path, 11 keys each.
std::vector<std::shared_ptr<AnimationClip>> MakeClips(const std::vector<std::string>& paths) {
    std::vector<std::shared_ptr<AnimationClip>> clips;
    for (const char* name : {"Walk", "Run", "Wave"}) {
        auto clip = AnimationClip::Create(name, 1.f, WrapMode::Loop);
        for (const std::string& path : paths) {
            for (int k = 0; k <= 10; ++k) {
                clip->AddPositionKey(path, k * 0.1f, Vector3(0.f, k * 0.01f, 0.f));
                clip->AddRotationKey(path, k * 0.1f, Quaternion::Euler(k * 3.f, 0.f, 0.f));
            }
        }
        clips.push_back(std::move(clip));
    }
    return clips;
}

// Walk cross-fading (slowly) into Run, Wave at half weight on layer 1 for the bones under
// `upperBody`, a frame played.
Animation& Animate(SceneObject& actor, const std::vector<std::shared_ptr<AnimationClip>>& clips,
                   const std::string& upperBody, float startTime) {
    Animation& anim = actor.AddComponent<Animation>();
    for (const auto& clip : clips) anim.AddClip(clip);
    anim["Wave"]->SetLayer(1);
    anim["Wave"]->AddMixingTransform(*actor.GetTransform().Find(upperBody));
    anim.Play("Walk");
    anim.CrossFade("Run", 1000.f);
    anim.Blend("Wave", 0.5f, 0.f);
    for (AnimationState* s : anim.States()) s->SetTime(startTime);
    anim.Advance(kFrame);
    return anim;
}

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
    Animation& anim = Animate(actor, MakeClips(paths), paths[15], 0.f);
    const bench::AllocationCount allocations(state);
    for (auto _ : state) anim.Advance(kFrame);
    allocations.Report();
}
BENCHMARK(CharacterUpdate);

// A body of `bones` bones under "Hips": a spine of a sixth of them, then four limbs sharing the
// rest as chains off the spine's top and bottom. Paths of every bone, in creation order; the
// spine's top is the upper body.
struct Body {
    std::vector<std::string> paths;
    std::string upperBody;
};

Body BodyPaths(int bones) {
    Body body;
    body.paths.push_back("Hips");
    const int spine = std::max(1, bones / 6);
    std::string at = "Hips";
    for (int i = 0; i < spine && static_cast<int>(body.paths.size()) < bones; ++i) {
        at += "/S" + std::to_string(i);
        body.paths.push_back(at);
    }
    body.upperBody = at;
    const std::string limbRoots[4] = {at, at, "Hips", "Hips"};
    const int left = bones - static_cast<int>(body.paths.size());
    for (int limb = 0; limb < 4; ++limb) {
        std::string path = limbRoots[limb];
        const int length = left / 4 + (limb < left % 4 ? 1 : 0);
        for (int i = 0; i < length; ++i) {
            path += "/L" + std::to_string(limb) + "_" + std::to_string(i);
            body.paths.push_back(path);
        }
    }
    return body;
}

void Characters100(benchmark::State& state) {
    constexpr int kCharacters = 100;
    Runtime runtime;
    const Body body = BodyPaths(static_cast<int>(state.range(0)));
    const auto clips = MakeClips(body.paths);
    std::vector<Animation*> anims;
    for (int c = 0; c < kCharacters; ++c) {
        SceneObject& actor = SceneObject::Create("Actor");
        for (const std::string& path : body.paths) {
            const size_t slash = path.rfind('/');
            Transform* parent = slash == std::string::npos ? &actor.GetTransform()
                                                           : actor.GetTransform().Find(path.substr(0, slash));
            SceneObject& bone = SceneObject::Create(path.substr(slash == std::string::npos ? 0 : slash + 1));
            bone.GetTransform().SetParent(parent, false);
        }
        anims.push_back(&Animate(actor, clips, body.upperBody, 0.01f * c));
    }
    const bench::AllocationCount allocations(state);
    for (auto _ : state)
        for (Animation* anim : anims) anim->Advance(kFrame);
    allocations.Report();  // goal: 0
    state.counters["per character"] =
        benchmark::Counter(kCharacters, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(Characters100)->Arg(15)->Arg(30)->Arg(60)->Unit(benchmark::kMicrosecond);

}  // namespace

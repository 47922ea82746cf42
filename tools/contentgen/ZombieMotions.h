#pragma once
// Every clip a zombie model carries: the walk and run groups keyed by speed, idles and looks, turns,
// hits and losses of each body part, deaths by body part, crawling, melee, bite and vomit attacks,
// attacks on barricades, the grab contest, the bosses' own clips and the eye glows.

#include <vector>

#include "tools/contentgen/Clip.h"
#include "tools/contentgen/Skeleton.h"

namespace contentgen {

// How a kind carries itself; every clip of the kind is shaped by it.
struct KindMotion {
    float hunch = 0.f;      // degrees of extra forward lean of the spine
    float heaviness = 0.f;  // 0..1: slower idles, wider stance, heavier steps (the bosses)
    float twitch = 0.f;     // 0..1: jerky head and arm twitches (fast kinds)
};

// The bones a zombie body clip keys (every body clip keys all of them).
const std::vector<const char*>& ZombieBodyBones();

// `p` gives the leg length that the strides are fitted to.
std::vector<Clip> ZombieClips(const Proportions& p, const KindMotion& kind);

// Eye clips "eye_red", "eye_orange", "eye_green" and each with "_off": scale keys of the glow joints.
std::vector<Clip> EyeClips();

}  // namespace contentgen

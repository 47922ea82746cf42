#pragma once
// Models and templates of the thrown gadgets, low-poly boxes: the frag grenade (an olive egg with
// its lever and pin), the sticky grenade (the same with a red adhesive pad at its nose), the bait
// grenade (the frag in yellow), the cluster grenade's bomblet (four of them make the cluster) and
// the bait (a small grey canister with a red light on top), and a
// homing rocket (grey, with a red nose and four fins). Model space: +Y up, +Z forward, the
// centre of the body at the origin; each model's root is named as its file.

#include <cstdint>
#include <vector>

#include "tools/contentgen/ZombieTemplates.h"

namespace contentgen {

std::vector<uint8_t> BuildGrenadeFragGlb();
std::vector<uint8_t> BuildGrenadeStickyGlb();
std::vector<uint8_t> BuildGrenadeBaitGlb();
std::vector<uint8_t> BuildGrenadeClusterChildGlb();
std::vector<uint8_t> BuildBaitGlb();
std::vector<uint8_t> BuildRocketGlb();

// The templates that use them, under data/Resources/Items.
std::vector<TemplateFile> ItemTemplates();

}  // namespace contentgen

#pragma once
// Models and templates of the two placed cutters, low-poly boxes. The laser cutter: a dark tripod
// base with a post, and a head on top that spins its three red beams at chest height. The blade
// cutter: a low steel drum with a hub that spins four long blades just above the ground. Model
// space: +Y up, the base on the ground at the origin; each model's root is named as its file.

#include <cstdint>
#include <vector>

#include "tools/contentgen/ZombieTemplates.h"

namespace contentgen {

std::vector<uint8_t> BuildCutterLaserGlb();      // base and post
std::vector<uint8_t> BuildCutterLaserHeadGlb();  // the spinning head, centred on its axis
std::vector<uint8_t> BuildCutterMechanicalGlb(); // the drum
std::vector<uint8_t> BuildCutterHubGlb();        // the spinning hub
std::vector<uint8_t> BuildCutterBladeGlb();      // one blade, from its root at the origin along +Z

// The templates and their materials, under data/Resources (Items/ and Items/Materials/).
std::vector<TemplateFile> CutterTemplates();

}  // namespace contentgen

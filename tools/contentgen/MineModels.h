#pragma once
// Models and templates of the placed mine and the mini mortar, low-poly boxes. The mine: a squat
// olive disc with a steel pressure plate and a red light, its count-down clip, and a scorch mark
// on the ground below it that shows after the blast. The mini mortar: a small base ("Body") with a rack of
// three tubes, each holding a shell, that unfolds from lying flat ("Deploy") and folds back
// ("Fold"); and its shell. Model space: +Y up, +Z forward, the ground at y = 0.

#include <cstdint>
#include <vector>

#include "tools/contentgen/ZombieTemplates.h"

namespace contentgen {

std::vector<uint8_t> BuildMineGlb();
std::vector<uint8_t> BuildMiniMortarGlb();
std::vector<uint8_t> BuildMiniMortarShellGlb();

// Their templates and the rings' materials, under data/Resources/Items.
std::vector<TemplateFile> MineTemplates();

}  // namespace contentgen

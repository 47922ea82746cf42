#pragma once
// The placed sentry guns: "Turret", an olive machine gun on a tripod, and "LaserTurret", a white
// and blue twin-barrelled one. Model space: +Y up, +Z the way the gun faces at rest, the feet on
// the ground at the origin. Nodes: the root (named as the file), `Base` (the tripod, fixed),
// `Base/Neck` (the turning head), `Base/Neck/Barrel` and `Base/Neck/Barrel/Muzzle` (the flash at
// the barrel's end, shown only as it fires).

#include <cstdint>
#include <vector>

#include "tools/contentgen/ZombieTemplates.h"

namespace contentgen {

std::vector<uint8_t> BuildTurretGlb();
std::vector<uint8_t> BuildLaserTurretGlb();

// "Items/Turret.json", "Items/LaserTurret.json" and their ammunition bar's material.
std::vector<TemplateFile> TurretTemplates();

}  // namespace contentgen

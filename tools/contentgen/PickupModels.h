#pragma once
// The pickups a zombie drops: an ammunition box and a money bag. Each model's root node carries a
// node "Body" with the mesh, which the three one-shot clips scale: "Appear" (it grows from nothing
// as it drops), "Collect" (a short swell, then it shrinks away) and "Expire" (it shrinks away
// slowly). Model space: +Y up, the model's centre at the origin (the pickup floats at its place).

#include <cstdint>
#include <vector>

namespace contentgen {

std::vector<uint8_t> BuildAmmoBoxGlb();
std::vector<uint8_t> BuildCoinBagGlb();

}  // namespace contentgen

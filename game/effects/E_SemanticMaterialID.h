#pragma once
// The kinds of surface that impacts tell apart. Data files name them ("Concrete") or give the number.

#include <cstdint>

namespace game {

enum class E_SemanticMaterialID : int32_t {
    Default = 0,  // any surface no other kind claims
    Body = 1,
    Ceramic = 2,
    Concrete = 3,
    Fabric = 4,
    Glass = 5,
    Metal = 6,
    Paper = 7,
    Water = 8,
    Wood = 9,
};

constexpr int kSemanticMaterialCount = 10;

}  // namespace game

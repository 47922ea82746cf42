#pragma once
// Puts a skinned character together: a root node named after the model, the skeleton's nodes below
// it, one skinned mesh of the boxes (node "<root>_Mesh"), one material, and the clips.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/contentgen/Clip.h"
#include "tools/contentgen/MeshBuilder.h"
#include "tools/contentgen/Skeleton.h"

namespace contentgen {

struct CharacterModelDef {
    std::string rootName;                // "ZombieSlow1_1"
    const Skeleton* skeleton = nullptr;  // its first bone is the top bone clips move
    std::vector<Box> boxes;
    std::vector<Clip> clips;
    std::vector<const char*> bodyBones;  // the bones every body clip keys
    float scale = 1.f;                   // multiplies the clips' top-bone offsets
};

// The model as binary glTF. Throws std::invalid_argument on an inconsistent definition.
std::vector<uint8_t> BuildCharacterGlb(const CharacterModelDef& def);

}  // namespace contentgen

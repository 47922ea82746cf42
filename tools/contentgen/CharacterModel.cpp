/*
 * Turns a character definition into binary glTF by feeding one GltfBuilder in dependency order:
 * the bone nodes, then the mesh, the skin that ties both together, and last the clips. The tables
 * filled while walking the skeleton translate bone indices into node and joint indices for the
 * later steps. The skeleton is borrowed through a pointer and must stay alive during the call.
 */
#include "tools/contentgen/CharacterModel.h"

#include <stdexcept>

#include "tools/contentgen/GltfBuilder.h"

namespace contentgen {

std::vector<uint8_t> BuildCharacterGlb(const CharacterModelDef& def) {
    const Skeleton& sk = *def.skeleton;
    GltfBuilder gltf;
    const int root = gltf.AddNode(def.rootName, -1);
    std::vector<int> nodeOf;
    std::vector<int> jointOf;
    std::vector<int> jointNodes;
    std::vector<Vec3> restPositions;
    for (int i = 0; i < sk.Count(); ++i) {
        const Bone& bone = sk.At(i);
        // Bones must be ordered parent first, because nodeOf holds only the bones already walked.
        const int parent = bone.parent < 0 ? root : nodeOf[static_cast<size_t>(bone.parent)];
        nodeOf.push_back(gltf.AddNode(bone.name, parent, bone.offset, bone.scale));
        // Joints are numbered without gaps: the bones joint, plain, joint give 0, -1, 1.
        // jointNodes and restPositions share that numbering.
        jointOf.push_back(bone.joint ? static_cast<int>(jointNodes.size()) : -1);
        if (bone.joint) {
            jointNodes.push_back(nodeOf.back());
            restPositions.push_back(sk.RestPosition(i));
        }
    }
    MeshBuilder mesh(sk, jointOf);
    for (const Box& box : def.boxes) mesh.Add(box);
    const int material = gltf.AddMaterial(def.rootName + "_Material");
    const int meshIndex = gltf.AddMesh(def.rootName + "_Mesh", mesh.Data(), material, true);
    const int skin = gltf.AddSkin(def.rootName + "_Skin", jointNodes, restPositions, nodeOf.front());
    const int meshNode = gltf.AddNode(def.rootName + "_Mesh", root);
    gltf.SetMesh(meshNode, meshIndex, skin);

    std::vector<int> bodyNodes;
    for (const char* name : def.bodyBones) {
        const int bone = sk.Find(name);
        if (bone < 0)
            throw std::invalid_argument(std::string("BuildCharacterGlb(): no body bone '") + name + "'");
        bodyNodes.push_back(nodeOf[static_cast<size_t>(bone)]);
    }
    for (const Clip& clip : def.clips) gltf.AddAnimation(clip, bodyNodes, nodeOf.front(), def.scale);
    return gltf.ToGlb();
}

}  // namespace contentgen

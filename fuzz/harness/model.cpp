// glTF 2.0 models (binary ".glb" or text ".gltf": the content, not the name, picks the reader),
// then every index of the model that was made checked against what it indexes, as instancing and
// skinning will use them.
#include <cmath>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/data/Model.h"
#include "engine/data/ModelImporter.h"
#include "engine/render/Mesh.h"
#include "fuzz/FuzzSupport.h"

namespace {

// Stops the program at the first index or value that breaks the model's rules, so that the fuzzer
// records the input.
void Check(const engine::Model& model) {
    const auto& nodes = model.Nodes();
    const int nodeCount = static_cast<int>(nodes.size());
    const int meshCount = static_cast<int>(model.Meshes().size());
    for (int i = 0; i < nodeCount; ++i) {
        const engine::Model::Node& node = nodes[static_cast<size_t>(i)];
        // A parent must come before its child, so node 3 may have parent 0, 1, 2 or -1 for none.
        // This rules out cycles and lets one forward pass meet parents first.
        if (node.parent < -1 || node.parent >= i || node.name.empty() || node.name.find('/') != std::string::npos ||
            node.mesh < -1 || node.mesh >= meshCount)
            __builtin_trap();  // the model's own contract (Model.h)
    }
    for (const engine::Model::MeshPart& part : model.Meshes()) {
        if (!part.mesh) __builtin_trap();
        const engine::Mesh& mesh = *part.mesh;
        const int vertices = mesh.VertexCount();
        // With 4 vertices the valid indices are 0 to 3; an index of 4 traps.
        for (int s = 0; s < mesh.SubMeshCount(); ++s)
            for (int index : mesh.GetIndices(s))
                if (index < 0 || index >= vertices) __builtin_trap();
        if (part.Skinned()) {
            // Bones and bind poses are paired by position, so the two lists must be equally long.
            if (part.boneNodes.size() != mesh.Bindposes().size()) __builtin_trap();
            for (int bone : part.boneNodes)
                if (bone < 0 || bone >= nodeCount) __builtin_trap();
            // A weight's bone is a position in the part's boneNodes, not a node number. With 2
            // bones only 0 and 1 are valid, however many nodes the model has.
            for (const engine::BoneWeight& weight : mesh.BoneWeights())
                for (int bone : weight.boneIndex)
                    if (bone < 0 || static_cast<size_t>(bone) >= part.boneNodes.size()) __builtin_trap();
        }
    }
    for (const auto& clip : model.Clips()) {
        // The length must be finite because the sample times are computed from it.
        if (!clip || !std::isfinite(clip->Length())) __builtin_trap();
        for (const engine::TransformCurve& curve : clip->Curves())
            for (float time : {0.f, clip->Length() * 0.5f, clip->Length()}) {
                (void)engine::TransformCurve::Evaluate(curve.position, time);
                (void)engine::TransformCurve::Evaluate(curve.rotation, time);
                (void)engine::TransformCurve::Evaluate(curve.scale, time);
            }
    }
}

}  // namespace

FUZZ_TARGET(model) {
    fuzz::FuzzSetUp();
    if (size > fuzz::kMaxInputBytes) return 0;
    const std::string bytes(fuzz::AsText(data, size));
    std::string error;
    // The importer may refuse the input, but then it has to fill in the error text.
    const auto model = engine::ModelImporter::FromGltf("Resources/Models/Fuzz.glb", bytes, &error);
    if (model) {
        Check(*model);
    } else if (error.empty()) {
        __builtin_trap();  // a refusal always says why
    }
    return 0;
}

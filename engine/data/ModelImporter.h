#pragma once
// glTF 2.0 files (".gltf" with embedded or neighbouring buffers, or binary ".glb") to Model, read
// through Assimp. Registered with Resources for both suffixes, so Resources::Load<Model>("Models/X")
// finds "Resources/Models/X.gltf" or "Resources/Models/X.glb".
//
// What is taken from the file:
// - The default scene's node tree (every scene's when the file names none): each node keeps its
//   name ('/' becomes '_', an unnamed node is "Node") and local pose. A scene whose one root node
//   is a plain object (no mesh, no pose of its own, not a skin joint, not animated) has that node
//   stand for the model: its children are the top nodes, as exporters write a character's object. glTF is right-handed and the
//   engine left-handed; the file's +Z (the front of a glTF model) stays the engine's forward and +X
//   is mirrored, so a model made facing +Z faces Transform::Forward(). Texture coordinates are
//   turned so that v counts from the lower edge.
// - Meshes: a node's primitives become submeshes of one mesh: positions, normals (made flat where
//   the file has none), the first two texture coordinate sets, COLOR_0, and for skinned meshes up
//   to four joints per vertex with the skin's inverse bind matrices as bind poses. Primitives that
//   are not triangles are left out. A skinned vertex without weights follows the skin's first joint.
// - Materials: one per glTF material, drawn with kModelShader: "_Color" = baseColorFactor, "_MainTex"
//   = the baseColorTexture (embedded, a data URI, or a file next to the model), multiplied by the
//   vertex colours. Colours are taken as they stand (the renderer draws in gamma space). Alpha modes
//   and double-sidedness are not read: models draw opaque, back faces culled.
// - Animations: each becomes an AnimationClip under the animation's name (an unnamed one is
//   "Take<index>"), keying only the channels the file animates. Times are seconds, values linear
//   between keys. The animation's "extras" may carry:
//     "wrapMode": "Loop"                       Default | Once | Loop | PingPong | ClampForever
//     "events": [ { "time": 0.25, "function": "Footstep",
//                   one of "float": 1.0 | "int": 2 | "string": "left" | "object": "Lantern" } ]
//   (the event form of AnimationClip files; "param": 2 is read as "int", as tools/contentgen writes
//   it). Damaged entries are logged and skipped.
// Cameras, lights, morph targets and extensions are not read; a file that requires an extension
// (extensionsRequired) other than KHR_materials_unlit is refused.
//
// Bad files (not glTF, a glTF version other than 2.x, invalid JSON, a truncated or damaged binary,
// a missing or broken buffer, bad accessors) give one error naming the file and what is wrong, and
// no model.

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Model;

class ModelImporter {
public:
    // The shader of the materials made from a file (data/Shaders/Mannequin/Lit.glsl).
    static constexpr const char* kModelShader = "Mannequin/Lit";

    // `file` is the data-relative file ("Resources/Models/Zombie.glb"): it names the file in
    // messages and anchors the relative buffer and image names of a ".gltf". Null with the error
    // logged (or, when `error` is given, put there instead) on a bad file.
    static std::shared_ptr<Model> FromGltf(std::string_view file, const std::string& bytes,
                                           std::string* error = nullptr);
};

}  // namespace engine

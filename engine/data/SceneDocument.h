#pragma once
// The parsed and validated form of a scene or prefab file, ready to be instantiated any number of
// times. Scenes and prefabs share one object form:
//
//   {
//     "name": "Door",                 default "SceneObject" (a prefab root: the file's name)
//     "active": true,                 default true
//     "layer": 8 | "Player",          a number 0..31 or a layer name of ProjectSettings; default 0
//     "tag": "Untagged",              a tag of ProjectSettings; default "Untagged"
//     "position": [x, y, z],          local to the parent; default [0, 0, 0]
//     "rotation": [x, y, z, w] | {"euler": [x, y, z]},   degrees; default identity
//     "scale": [x, y, z],             default [1, 1, 1]
//     "id": 12,                       optional, unique in the file: the target of {"ref": 12}
//     "components": [{"type": "Door", "enabled": true, "fields": {"m_Speed": 2.5}}],
//     "model": {"resource": "Models/Zombie", "clip": "walk",    optional; "clip", "nodes" optional
//               "nodes": {"pelvis/Spine01": {"components": [...], "children": [ <objects> ]}}},
//     "children": [ <objects> ]
//   }
//
// An object with "model" holds an instance of that model (engine/data/Model.h): the model's top
// nodes become its first children (before those of "children") with the components the model
// gives them, and its clips join the object's Animation component (one is added when the object's
// components have none); "clip" names the clip it plays on start. References may point into the
// model by path ("Zombie/pelvis/Head", or with "component" to a renderer of it). "nodes" puts data
// on the model's nodes, by node path below the model's root: components join that node's object
// (after those the model gives it) and children go below it, so a collider or a marker can sit on
// a bone; an unknown path is an error.
//
// A scene file is {"objects": [<objects>]} (its root objects, in order). A prefab file is one
// object, its root. Field values take the forms of engine/data/ValueType.h; a reference names an
// object of the same file by "id" or by path "Root/Child/Leaf" (names from a root object of the
// file; a path must name exactly one object). Comments (// and /* */) are allowed. Unknown keys,
// classes and fields are errors, so typing mistakes never pass silently.
//
// Parsing checks everything (each field value is read into a scratch value, each reference is
// resolved against the file, each resource is loaded) and stops at the first error with one
// message naming the file, the object path, the component and the field:
//   "Scenes/Level1.json: object 'Root/Door' component 'Door' field 'm_Speed': expected a number, got a string"
// Resources named by fields are loaded while parsing and held by the document.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Scene;
class SceneObject;
class Transform;

class SceneDocument {
public:
    enum class Form { Scene, Prefab };

    struct InstantiateOptions {
        // The root objects become its children, keeping their local pose from the file.
        Transform* parent = nullptr;
        // When set, the world position / rotation of every root object.
        const Vector3* position = nullptr;
        const Quaternion* rotation = nullptr;
        // Root names get "(Clone)" appended (prefab instances).
        bool cloneSuffix = false;
    };

    // Null with `error` set when anything is wrong. `sourceName` names the file in messages
    // ("Scenes/Level1.json").
    static std::unique_ptr<SceneDocument> Parse(std::string_view text, std::string_view sourceName, Form form,
                                                std::string& error);
    ~SceneDocument();
    SceneDocument(const SceneDocument&) = delete;
    SceneDocument& operator=(const SceneDocument&) = delete;

    const std::string& SourceName() const;
    int ObjectCount() const;
    int RootCount() const;

    // Creates the objects in `scene` (inactive while being built), sets every field, resolves the
    // references once the whole file exists, and then lets the creation steps (Awake, OnEnable) run
    // in file order for the objects whose active flags say so. Returns the root objects in order.
    // With a parent, `scene` must be the parent's scene.
    std::vector<SceneObject*> Instantiate(Scene& scene, const InstantiateOptions& options) const;

private:
    struct Impl;
    explicit SceneDocument(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
};

}  // namespace engine

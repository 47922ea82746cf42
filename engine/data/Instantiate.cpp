/*
 * Makes new scene objects from a prefab or a live object, through overloads that end in two
 * helpers. FromPrefab leaves the work to the prefab's document, while Clone runs in passes:
 * collect the subtree, create inactive objects with their components, copy the registered fields,
 * then activate. Field values pass through JSON from CloneWriter to CloneReader, which resolves
 * them with the map of originals to copies and the writer's resource table. Activation comes last
 * because it can run component code, which may even destroy the new root.
 */
#include "engine/data/Instantiate.h"

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Prefab.h"
#include "engine/data/ValueType.h"

namespace engine {

using nlohmann::json;

namespace {

Scene& TargetScene(Transform* parent) { return parent ? parent->Owner().GetScene() : SceneManager::ActiveScene(); }

SceneObject& FromPrefab(const Prefab& prefab, Transform* parent, const Vector3* position, const Quaternion* rotation) {
    SceneDocument::InstantiateOptions options;
    options.parent = parent;
    options.position = position;
    options.rotation = rotation;
    options.cloneSuffix = true;
    Scene& scene = TargetScene(parent);
    std::vector<SceneObject*> roots = prefab.Document().Instantiate(scene, options);
    if (roots.empty()) {
        // Only when the root's own Awake destroyed it at once; the caller still gets an object.
        PlatformLog::Error("Instantiate() ... the root of '" + prefab.Document().SourceName() +
                           "' was destroyed while it was created");
        return SceneObject::Create(prefab.Name() + "(Clone)", &scene);
    }
    return *roots.front();
}

// Copying writes each field to JSON and reads it into the copy. References travel as handles of
// the originals' targets and resources as slots in a side table, so nothing is looked up by name.
class CloneWriter final : public ValueWriter {
public:
    void WriteReference(const Object& target, json& out) override {
        // Index and generation together identify the target, so index 5 of generation 2 becomes
        // {"ref": [5, 2]}.
        out = {{"ref", {target.HandleIndex(), target.HandleGeneration()}}};
    }
    void WriteResource(const std::shared_ptr<Resource>& resource, json& out) override {
        resources.push_back(resource);
        // The slot is the position just filled: the third resource written gives {"resource": 2}.
        // Slots are never removed or reordered, so earlier numbers stay valid while more fields
        // are written.
        out = {{"resource", resources.size() - 1}};
    }
    std::vector<std::shared_ptr<Resource>> resources;
};

// Holds references to the map and the writer, so both must outlive the reader.
class CloneReader final : public ValueReader {
public:
    CloneReader(const std::unordered_map<const Object*, Object*>& copies, const CloneWriter& writer)
        : m_copies(copies), m_writer(writer) {}

    bool ResolveReference(const ReferenceQuery& query, Object*& target) override {
        const json& key = *query.key;
        Object* original = Object::Resolve(key.at(0).get<uint32_t>(), key.at(1).get<uint32_t>());
        auto it = m_copies.find(original);
        // A target outside the copied tree is not in the map and passes through unchanged, as does
        // a null result.
        target = it != m_copies.end() ? it->second : original;
        return true;
    }
    bool ResolveResource(const json& key, std::type_index, ResourceLoadFunction,
                         std::shared_ptr<Resource>& out) override {
        // The copy shares the original's resource through the same pointer. Type and load function
        // are ignored because nothing is loaded here.
        out = m_writer.resources.at(key.get<size_t>());
        return true;
    }

private:
    const std::unordered_map<const Object*, Object*>& m_copies;
    const CloneWriter& m_writer;
};

// Objects and components are all created before any field is copied, since a field on the root may
// refer to a component on a child further down the list.
SceneObject& Clone(const SceneObject& original, Transform* parent, const Vector3* position, const Quaternion* rotation) {
    Scene& scene = TargetScene(parent);

    // The original's subtree, depth first, with each object's parent slot.
    struct Node {
        const SceneObject* original = nullptr;
        int parent = -1;
        SceneObject* copy = nullptr;
        // Original and copied component, paired in the first pass so the field pass knows where to
        // read and write.
        std::vector<std::pair<const Component*, Component*>> components;
    };
    std::vector<Node> nodes;
    // Parents are stored before their children. For A with children B and D, and C under B, the
    // order is A, B, C, D with parent slots -1, 0, 1, 0. The list is complete before the first
    // copy is created, so cloning an object under a parent inside its own subtree does not pick up
    // the new objects.
    const auto collect = [&nodes](const auto& self, const SceneObject& object, int parentSlot) -> void {
        const int slot = static_cast<int>(nodes.size());
        Node node;
        node.original = &object;
        node.parent = parentSlot;
        nodes.push_back(std::move(node));
        // A child already marked for destruction is left out together with everything below it.
        for (Transform* child : object.GetTransform().Children())
            if (!child->Owner().IsDestroyRequested()) self(self, child->Owner(), slot);
    };
    collect(collect, original, -1);

    std::unordered_map<const Object*, Object*> copies;
    // Class names already reported, so a class used on many objects is logged once per call.
    std::set<std::string> warned;
    for (size_t i = 0; i < nodes.size(); ++i) {
        Node& node = nodes[i];
        const SceneObject& from = *node.original;
        SceneObject& copy = SceneObject::Create(i == 0 ? from.Name() + "(Clone)" : from.Name(), &scene);
        // Must come before components are added: their creation steps have to wait until fields
        // and references are set.
        copy.SetActive(false);
        node.copy = &copy;
        Transform& t = copy.GetTransform();
        const Transform& ft = from.GetTransform();
        // The parent's slot is lower than this one, so its copy already exists.
        Transform* copyParent = node.parent >= 0 ? &nodes[static_cast<size_t>(node.parent)].copy->GetTransform() : parent;
        if (copyParent != nullptr) t.SetParent(copyParent, false);
        // A root without a parent has local pose equal to world pose, so the original's world
        // position and rotation can be set as local values.
        if (i == 0 && parent == nullptr) {
            t.SetLocalPosition(ft.Position());
            t.SetLocalRotation(ft.Rotation());
        } else {
            t.SetLocalPosition(ft.LocalPosition());
            t.SetLocalRotation(ft.LocalRotation());
        }
        t.SetLocalScale(ft.LocalScale());
        copy.SetLayer(from.Layer());
        copy.SetTag(from.Tag());
        copies[&from] = &copy;
        // The Transform is entered too, so fields that refer to a Transform in the tree are
        // redirected like those that refer to a component.
        copies[&ft] = &t;

        for (const auto& owned : from.Components()) {
            const Component& c = *owned;
            // The Transform came with the new object and its values were copied above; adding
            // another would duplicate it.
            if (&c == &ft || c.IsDestroyRequested()) continue;
            const ComponentTypeInfo* type = ComponentRegistry::Of(c);
            // The registered type must be the component's exact class. Creating from the entry of
            // a different class would give an object whose fields do not match the original's.
            if (type == nullptr || type->Type() != std::type_index(typeid(c)) || !type->CanCreate()) {
                const std::string name = ComponentRegistry::TypeName(c);
                if (warned.insert(name).second)
                    PlatformLog::Warning("Instantiate() ... component class '" + name + "' on '" + from.FullName() +
                                         "' is not registered for creation from data; the copy leaves it out");
                continue;
            }
            Component& added = copy.AddComponent(type->Create());
            if (!c.Enabled()) added.SetEnabled(false);
            node.components.emplace_back(&c, &added);
            copies[&c] = &added;
        }
    }

    CloneWriter writer;
    // The map is complete now, so references can be resolved in whatever direction they point.
    // Of() needs no null check here because components without a usable type were never paired.
    for (const Node& node : nodes) {
        for (const auto& [from, to] : node.components) {
            const ComponentTypeInfo* type = ComponentRegistry::Of(*from);
            for (const FieldInfo* field : ComponentRegistry::Fields(*type)) {
                json value;
                field->type->Write(field->In(*from), value, writer);
                CloneReader reader(copies, writer);
                ValueReader::Scope scope(reader, field->name);
                // A field that fails to read is logged and the remaining fields are still copied.
                // The reader is new for each field, so its error belongs to this one.
                if (!field->type->Read(value, field->In(*to), reader))
                    PlatformLog::Warning("Instantiate() ... copying " + from->FullName() + ": " + reader.Error());
            }
        }
    }

    SceneObject& root = *nodes.front().copy;
    // Applied while the root is still inactive, so component code that runs on activation sees the
    // final pose.
    if (position) root.GetTransform().SetPosition(*position);
    if (rotation) root.GetTransform().SetRotation(*rotation);
    // Children get their flags first, while the inactive root still holds them back; switching on
    // the root then starts the finished tree. Children whose original is inactive stay inactive.
    for (size_t i = 1; i < nodes.size(); ++i)
        if (nodes[i].original->ActiveSelf()) nodes[i].copy->SetActive(true);
    // The handle tells whether the root survived its own activation; the plain reference could not
    // be tested.
    Ref<SceneObject> alive(root);
    if (original.ActiveSelf()) root.SetActive(true);
    if (!alive) {
        PlatformLog::Error("Instantiate() ... the copy of '" + original.FullName() + "' was destroyed while it was created");
        return SceneObject::Create(original.Name() + "(Clone)", &scene);
    }
    return root;
}

}  // namespace

SceneObject& Instantiate(const Prefab& prefab, Transform* parent) { return FromPrefab(prefab, parent, nullptr, nullptr); }

SceneObject& Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    return FromPrefab(prefab, parent, &position, &rotation);
}

SceneObject& Instantiate(const SceneObject& original, Transform* parent) { return Clone(original, parent, nullptr, nullptr); }

// Clone reads the two addresses only during the call, so temporaries passed as arguments are fine.
SceneObject& Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent) {
    return Clone(original, parent, &position, &rotation);
}

}  // namespace engine

/*
 * Turns a scene or prefab file into a flat list of checked object entries, from which live objects
 * can be created any number of times. Parser fills DocumentData depth first, with parents ahead of
 * their children, and checks the field values once all ids and paths are known. Entries refer to
 * one another by index, because the list grows while it is read. DocumentReader resolves
 * references in both phases: against the entries alone while parsing, and to live objects while
 * instantiating. Instantiate works in stages (create inactive, set fields, apply models, place the
 * roots, activate), and the order of these stages matters.
 */
#include "engine/data/SceneDocument.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/JsonFile.h"
#include "engine/data/Model.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/Resources.h"
#include "engine/data/ValueType.h"

namespace engine {

using nlohmann::json;

namespace {

// An object's path in messages: its last characters when it is long (names come from the file).
std::string ShownPath(std::string_view path) {
    if (path.size() <= JsonFile::kExcerptLength) return JsonFile::Excerpt(path);
    // The length is counted in bytes, so the cut may land inside a UTF-8 character. Bytes of the
    // form 10xxxxxx continue a character and are skipped: with "é" (C3 A9) cut at A9, the text
    // starts at the character after it.
    std::size_t start = path.size() - JsonFile::kExcerptLength;
    while (start < path.size() && (static_cast<unsigned char>(path[start]) & 0xC0) == 0x80) ++start;
    return "..." + JsonFile::Excerpt(path.substr(start));
}

struct ComponentEntry {
    const ComponentTypeInfo* type = nullptr;
    bool enabled = true;
    // The values are copies, since the parsed JSON tree is local to Parse while the entries live
    // as long as the document.
    std::vector<std::pair<const FieldInfo*, json>> fields;  // in file order
};

struct ObjectEntry {
    std::string name;
    std::string path;  // "Root/Child", for references and messages
    bool active = true;
    int layer = 0;
    std::string tag = "Untagged";
    Vector3 position;
    Quaternion rotation = Quaternion::Identity();
    Vector3 scale = Vector3::One();
    // Index into DocumentData::objects, -1 for a root. A parent is stored before its children, so
    // this is smaller than the object's own index and one forward pass can create parents first.
    int parent = -1;
    std::vector<ComponentEntry> components;
    // An object holding a model: the model, the clip it plays on start, and the entries of the
    // model's nodes (in the model's node order).
    std::shared_ptr<const Model> model;
    std::string modelClip;
    // Indices into DocumentData::objects: element n is the object made for node n of the model.
    std::vector<int> modelNodes;
    // Borrowed from the JSON tree that is local to Parse; ReadModelNodeEntries sets it back to
    // null before that tree goes away.
    const nlohmann::json* modelNodeEntries = nullptr;  // "nodes" of "model", while parsing
};

// What an instantiation created, per file object.
struct LiveObject {
    SceneObject* object = nullptr;
    // Parallel to ObjectEntry::components: position k here is the live form of entry k there. Both
    // the field pass and the references rely on it.
    std::vector<Component*> components;
};

std::string JsonKind(const json& j) {
    switch (j.type()) {
        case json::value_t::null: return "null";
        case json::value_t::boolean: return "a boolean";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
        case json::value_t::number_float: return "a number";
        case json::value_t::string: return "a string";
        case json::value_t::array: return "an array";
        case json::value_t::object: return "an object";
        default: return "an unreadable value";
    }
}

struct DocumentData {
    std::string source;
    std::vector<ObjectEntry> objects;  // depth first, in file order
    std::vector<int> roots;
    // From the "id" given in the file to an index in `objects`. Objects without an id are
    // reachable by path alone.
    std::unordered_map<int64_t, int> ids;
    // Siblings may share a name, so one path can stand for several objects. That is allowed until
    // a reference uses such a path.
    std::unordered_map<std::string, std::vector<int>> paths;
    // The class is part of the key because one name can lead to different files for different
    // classes. The document's hold also keeps these resources from being dropped by
    // Resources::UnloadUnusedAssets while the document lives.
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<Resource>> resources;
};

using Impl = DocumentData;

// Resolves references against the file's objects: while parsing (`live` null: only checks) and
// while instantiating (`live`: the created objects). Resources come from the document, loaded once
// while parsing.
class DocumentReader final : public ValueReader {
public:
    DocumentReader(Impl& doc, const std::vector<LiveObject>* live) : m_doc(doc), m_live(live) {}

    // Finds the entry by id or path, then picks the object, its Transform or one of its
    // components. Without live objects the same checks run and a good reference gives true with a
    // null target, so null here does not mean failure.
    bool ResolveReference(const ReferenceQuery& query, Object*& target) override {
        const json& key = *query.key;
        int index = -1;
        if (key.is_number_integer()) {
            auto it = m_doc.ids.find(key.get<int64_t>());
            if (it == m_doc.ids.end()) return Fail("no object with id " + key.dump() + " in this file");
            index = it->second;
        } else if (key.is_string()) {
            const std::string& path = key.get_ref<const std::string&>();
            auto it = m_doc.paths.find(path);
            if (it == m_doc.paths.end())
                return Fail("no object at path '" + ShownPath(path) +
                            "' in this file (paths start at a root object of the file)");
            // Two objects "Arm" below "Body" both have the path "Body/Arm". Picking one would
            // depend on file order, so the reference is refused.
            if (it->second.size() > 1)
                return Fail("the path '" + ShownPath(path) + "' names " + std::to_string(it->second.size()) +
                            " objects; give the one meant an \"id\" and refer to that");
            index = it->second.front();
        } else {
            return Fail("expected an object id (integer) or path (string) in \"ref\", got " + JsonKind(key));
        }
        const LiveObject* live = m_live ? &(*m_live)[static_cast<size_t>(index)] : nullptr;
        if (!query.wantsComponent) {
            target = live ? live->object : nullptr;
            return true;
        }
        // Handled apart from the other components, because ReadComponents refuses a "Transform"
        // entry and the search below would not find one.
        if (query.wantsTransform) {
            target = live ? &live->object->GetTransform() : nullptr;
            return true;
        }
        if (query.componentType == nullptr)
            return Fail("name the component class of the reference with \"component\"");
        const ObjectEntry& entry = m_doc.objects[static_cast<size_t>(index)];
        for (size_t k = 0; k < entry.components.size(); ++k) {
            // The first component that is of the class or derives from it wins, so a reference to
            // a base class depends on the order of the object's components.
            if (entry.components[k].type->DerivesFrom(*query.componentType)) {
                target = live ? live->components[k] : nullptr;
                return true;
            }
        }
        return Fail("object '" + ShownPath(entry.path) + "' has no component '" +
                    query.componentType->Name() + "'");
    }

    bool ResolveResource(const json& key, std::type_index type, ResourceLoadFunction load,
                         std::shared_ptr<Resource>& out) override {
        if (!key.is_string() || key.get_ref<const std::string&>().empty())
            return Fail("expected {\"resource\": \"<path>\"}, got \"resource\": " + JsonKind(key));
        const auto slot = std::make_pair(key.get<std::string>(), type);
        if (auto it = m_doc.resources.find(slot); it != m_doc.resources.end()) {
            out = it->second;
            return true;
        }
        // The qualified call runs the base class version, which does the loading; an unqualified
        // one would come back to this override without end. A failed load is not stored.
        if (!ValueReader::ResolveResource(key, type, load, out)) return false;
        m_doc.resources.emplace(slot, out);
        return true;
    }

private:
    Impl& m_doc;
    const std::vector<LiveObject>* m_live;
};

// Reads the JSON tree into the document and stops at the first error. The reading methods return
// false once Fail has set m_error, and their callers pass that up at once, so the message of the
// first error stays. The document may then be half filled; Parse throws it away.
class Parser {
public:
    Parser(Impl& doc, SceneDocument::Form form) : m_doc(doc), m_form(form) {}

    bool Run(const json& root) {
        if (m_form == SceneDocument::Form::Scene) {
            if (!root.is_object() || !root.contains("objects"))
                return Fail("", "a scene file is {\"objects\": [<objects>]}, got " + JsonKind(root));
            for (const auto& [key, value] : root.items())
                if (key != "objects")
                    return Fail("", "unknown key '" + JsonFile::Excerpt(std::string_view(key)) +
                                        "' (a scene file has only \"objects\")");
            // Indexing a const json needs the key to exist, which the contains() test above has
            // made sure of.
            const json& objects = root["objects"];
            if (!objects.is_array()) return Fail("", "\"objects\" must be an array, got " + JsonKind(objects));
            for (const json& object : objects)
                if (!ReadObject(object, -1)) return false;
        } else {
            if (!root.is_object()) return Fail("", "a prefab file is one object (its root), got " + JsonKind(root));
            if (root.contains("objects"))
                return Fail("", "a prefab file is one object (its root), not {\"objects\": [...]}");
            if (!ReadObject(root, -1)) return false;
        }
        return CheckFields();
    }

    const std::string& Error() const { return m_error; }

private:
    bool Fail(const std::string& where, const std::string& message) {
        m_error = m_doc.source + ": " + (where.empty() ? "" : where + ": ") + message;
        return false;
    }
    static std::string ObjectWhere(const ObjectEntry& o) { return "object '" + ShownPath(o.path) + "'"; }
    static std::string KeyWhere(const ObjectEntry& o, std::string_view key) {
        return ObjectWhere(o) + " key '" + JsonFile::Excerpt(key) + "'";
    }

    // The name for an object without "name". For the root of a prefab it is the file name up to
    // its first dot: "Prefabs/Enemy.boss.json" gives "Enemy". Inner objects, scene objects and an
    // empty stem get "SceneObject".
    std::string DefaultName(int parent) const {
        if (parent >= 0 || m_form == SceneDocument::Form::Scene) return "SceneObject";
        std::string stem = m_doc.source;
        if (const size_t slash = stem.rfind('/'); slash != std::string::npos) stem = stem.substr(slash + 1);
        if (const size_t dot = stem.find('.'); dot != std::string::npos) stem = stem.substr(0, dot);
        return stem.empty() ? "SceneObject" : stem;
    }

    // Reads one object and, through recursion, all that lies below it. `parent` is an index into
    // the document's objects, or -1 for a root. The entry is built locally and appended before its
    // model nodes and children, which need its index and path.
    bool ReadObject(const json& in, int parent) {
        const std::string parentPath = parent >= 0 ? m_doc.objects[static_cast<size_t>(parent)].path : "";
        if (!in.is_object()) {
            return Fail(parent >= 0 ? "object '" + ShownPath(parentPath) + "' key 'children'" : "",
                        "expected an object, got " + JsonKind(in));
        }
        ObjectEntry entry;
        entry.parent = parent;
        entry.name = DefaultName(parent);
        // Read ahead of the other keys, because the path is made from the name and the messages
        // for the other keys show that path.
        if (auto it = in.find("name"); it != in.end()) {
            if (!it->is_string() || it->get_ref<const std::string&>().empty())
                return Fail(parentPath.empty() ? "" : "object '" + ShownPath(parentPath) + "'",
                            "an object's \"name\" must be a non-empty string, got " + JsonKind(*it));
            entry.name = it->get<std::string>();
        }
        entry.path = parentPath.empty() ? entry.name : parentPath + "/" + entry.name;
        if (entry.name.find('/') != std::string::npos)
            return Fail(ObjectWhere(entry), "a name may not hold '/' (it separates the parts of a path)");

        // Only remembered in the loop and read after it. The JSON object hands out its keys in
        // sorted order, so "components" and "model" come before "tag", and "children" before
        // "layer", wherever they stand in the file. The model's nodes copy the layer, which must
        // be known by then.
        const json* components = nullptr;
        const json* children = nullptr;
        const json* model = nullptr;
        std::optional<int64_t> id;
        for (const auto& [key, value] : in.items()) {
            if (key == "name") continue;
            ValueReader reader;
            bool ok = true;
            if (key == "active") {
                ok = ValueTypeOf<bool>().Read(value, &entry.active, reader);
            } else if (key == "layer") {
                if (value.is_string()) {
                    // Looked up in the current ProjectSettings and stored as an index, so the
                    // settings must be loaded before a file that names layers is parsed. An empty
                    // name gives -1 as well and is refused.
                    entry.layer = ProjectSettings::NameToLayer(value.get_ref<const std::string&>());
                    if (entry.layer < 0)
                        return Fail(
                            KeyWhere(entry, key),
                            "unknown layer '" +
                                JsonFile::Excerpt(std::string_view(value.get_ref<const std::string&>())) +
                                "' (layer names come from ProjectSettings.json)");
                } else {
                    ok = ValueTypeOf<int>().Read(value, &entry.layer, reader);
                    if (ok && (entry.layer < 0 || entry.layer >= ProjectSettings::kLayerCount))
                        return Fail(KeyWhere(entry, key), "layer " + std::to_string(entry.layer) + " is outside 0..31");
                }
            } else if (key == "tag") {
                ok = ValueTypeOf<std::string>().Read(value, &entry.tag, reader);
                // Checked against the settings in force at parse time. An object without the key
                // keeps "Untagged" and does not come through here.
                if (ok && !ProjectSettings::Current().HasTag(entry.tag))
                    return Fail(KeyWhere(entry, key), "unknown tag '" +
                                                          JsonFile::Excerpt(std::string_view(entry.tag)) +
                                                          "' (tags are listed in ProjectSettings.json)");
            } else if (key == "position") {
                ok = ValueTypeOf<Vector3>().Read(value, &entry.position, reader);
            } else if (key == "rotation") {
                ok = ValueTypeOf<Quaternion>().Read(value, &entry.rotation, reader);
            } else if (key == "scale") {
                ok = ValueTypeOf<Vector3>().Read(value, &entry.scale, reader);
            } else if (key == "id") {
                // The test is on the JSON number kind, so 3 passes and 3.0 does not.
                if (!value.is_number_integer())
                    return Fail(KeyWhere(entry, key), "expected an integer, got " + JsonKind(value));
                id = value.get<int64_t>();
            } else if (key == "components") {
                components = &value;
            } else if (key == "children") {
                children = &value;
            } else if (key == "model") {
                model = &value;
            } else {
                return Fail(ObjectWhere(entry),
                            "unknown key '" + JsonFile::Excerpt(std::string_view(key)) +
                                "' (an object has name, active, layer, tag, position, rotation, scale, id, "
                                "components, model, children)");
            }
            if (!ok) return Fail(KeyWhere(entry, key), reader.ErrorMessage());
        }

        // The position the entry will get. It stays right up to the push_back below, because
        // ReadComponents and ReadModel add no objects to the document.
        const int index = static_cast<int>(m_doc.objects.size());
        if (id) {
            // emplace leaves an existing id alone, so `it` then points to the object that had it
            // first, and the message can name that one.
            auto [it, inserted] = m_doc.ids.emplace(*id, index);
            if (!inserted)
                return Fail(KeyWhere(entry, "id"),
                            "id " + std::to_string(*id) + " is also given to '" +
                                ShownPath(m_doc.objects[static_cast<size_t>(it->second)].path) + "'");
        }
        // Components come before the model, because ReadModel leaves out a holder class that the
        // object already has.
        if (components != nullptr && !ReadComponents(*components, entry)) return false;
        if (model != nullptr && !ReadModel(*model, entry)) return false;
        m_doc.paths[entry.path].push_back(index);
        // From here on the entry is reached by its index: the local one has been moved from, and
        // the calls below can grow the vector and so invalidate references into it.
        m_doc.objects.push_back(std::move(entry));
        if (parent < 0) m_doc.roots.push_back(index);
        // The model's nodes follow the holder directly, then the children that "nodes" adds, then
        // the object's own children. A holder at 4 with three nodes, one added child and one own
        // child gives 5 to 7, 8 and 9.
        if (model != nullptr && !AddModelNodes(index)) return false;
        if (model != nullptr && !ReadModelNodeEntries(index)) return false;

        if (children != nullptr) {
            if (!children->is_array())
                return Fail(KeyWhere(m_doc.objects[static_cast<size_t>(index)], "children"),
                            "expected an array of objects, got " + JsonKind(*children));
            for (const json& child : *children)
                if (!ReadObject(child, index)) return false;
        }
        return true;
    }

    // Appends to the components `entry` already has. It serves both an object under construction
    // and the stored object of a model node, and it adds no objects, so a reference into the
    // document's list stays valid during the call.
    bool ReadComponents(const json& in, ObjectEntry& entry) {
        if (!in.is_array()) return Fail(KeyWhere(entry, "components"), "expected an array, got " + JsonKind(in));
        for (size_t i = 0; i < in.size(); ++i) {
            const json& c = in[i];
            // Counted from 1 for the reader of the message. It is used until the class name is
            // known.
            const std::string numbered = ObjectWhere(entry) + " component #" + std::to_string(i + 1);
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                return Fail(numbered, "expected {\"type\": \"<class>\", \"enabled\": true, \"fields\": {...}}");
            const std::string typeName = c["type"].get<std::string>();
            const std::string where =
                ObjectWhere(entry) + " component '" + JsonFile::Excerpt(std::string_view(typeName)) + "'";
            ComponentEntry component;
            component.type = ComponentRegistry::FindByName(typeName);
            // Tested ahead of the null check, so this message appears whether or not a class of
            // that name is registered.
            if (typeName == "Transform")
                return Fail(where, "the Transform is set by the object's position, rotation and scale");
            if (component.type == nullptr) return Fail(where, "no component class of that name is registered");
            // Instantiate calls Create() without a further test, so a class that cannot be created
            // has to be refused here.
            if (!component.type->CanCreate())
                return Fail(where, "the class cannot be created from data (abstract, or no default constructor)");
            const json* fields = nullptr;
            for (const auto& [key, value] : c.items()) {
                if (key == "type") continue;
                if (key == "enabled") {
                    if (!value.is_boolean())
                        return Fail(where + " key 'enabled'", "expected true or false, got " + JsonKind(value));
                    component.enabled = value.get<bool>();
                } else if (key == "fields") {
                    if (!value.is_object())
                        return Fail(where + " key 'fields'", "expected an object, got " + JsonKind(value));
                    fields = &value;
                } else {
                    return Fail(where, "unknown key '" + JsonFile::Excerpt(std::string_view(key)) +
                                           "' (a component has type, enabled, fields)");
                }
            }
            if (fields != nullptr) {
                for (const auto& [name, value] : fields->items()) {
                    const FieldInfo* field = ComponentRegistry::FindField(*component.type, name);
                    if (field == nullptr) {
                        std::string known;
                        for (const FieldInfo* f : ComponentRegistry::Fields(*component.type))
                            known += (known.empty() ? "" : ", ") + f->name;
                        return Fail(
                            where + " field '" + JsonFile::Excerpt(std::string_view(name)) + "'",
                            "the class has no such field (" +
                                (known.empty() ? std::string("it registers none") : "fields: " + known) +
                                ")");
                    }
                    // Just the name is settled here. The value waits for CheckFields, because a
                    // reference may point to an object further down the file.
                    component.fields.emplace_back(field, value);
                }
            }
            entry.components.push_back(std::move(component));
        }
        return true;
    }

    // "model": {"resource": "<path>", "clip": "<name>", "nodes": {...}}. The model's holder
    // components join the object's own (a class it already has is not added twice).
    bool ReadModel(const json& in, ObjectEntry& entry) {
        const std::string where = KeyWhere(entry, "model");
        if (!in.is_object() || !in.contains("resource") || !in["resource"].is_string() ||
            in["resource"].get_ref<const std::string&>().empty())
            return Fail(where, "expected {\"resource\": \"<model path>\", \"clip\": \"<name>\"}, got " + JsonKind(in));
        for (const auto& [key, value] : in.items()) {
            if (key == "resource") continue;
            if (key == "nodes") {
                if (!value.is_object())
                    return Fail(where + " 'nodes'",
                                "expected {\"<node path>\": {\"components\": [...], \"children\": [...]}}, got " +
                                    JsonKind(value));
                // Kept for ReadModelNodeEntries: the objects of the nodes do not exist until the
                // holder has been stored and AddModelNodes has run.
                entry.modelNodeEntries = &value;
                continue;
            }
            if (key != "clip") return Fail(where, "unknown key '" + key + "' (a model has resource, clip, nodes)");
            if (!value.is_string()) return Fail(where + " 'clip'", "expected a clip name, got " + JsonKind(value));
            entry.modelClip = value.get<std::string>();
        }
        const std::string path = in["resource"].get<std::string>();
        std::shared_ptr<Model> model = Resources::Load<Model>(path);
        if (!model) return Fail(where, "the model '" + path + "' could not be loaded (see the error before)");
        // An absent or empty "clip" skips this test and reaches Model::Apply as an empty name.
        if (!entry.modelClip.empty() && !model->FindClip(entry.modelClip))
            return Fail(where + " 'clip'", "the model '" + path + "' has no clip '" + entry.modelClip + "'");
        for (const std::string& typeName : model->HolderComponents()) {
            const ComponentTypeInfo* type = ComponentRegistry::FindByName(typeName);
            if (type == nullptr) return Fail(where, "the component class '" + typeName + "' is not registered");
            // A derived class counts as present, so an object that lists its own variant of a
            // holder class does not get the base class next to it.
            const bool present = std::any_of(entry.components.begin(), entry.components.end(),
                                             [&](const ComponentEntry& c) { return c.type->DerivesFrom(*type); });
            if (!present) entry.components.push_back(ComponentEntry{type, true, {}});
        }
        entry.model = std::move(model);
        return true;
    }

    // The model's nodes as objects of the file, right after the holder (so before its "children").
    bool AddModelNodes(int holder) {
        // A shared copy of the pointer, since the push_back below may move the holder's entry
        // while the loop still uses the model.
        const std::shared_ptr<const Model> model = m_doc.objects[static_cast<size_t>(holder)].model;
        std::vector<int> entries;
        for (size_t n = 0; n < model->Nodes().size(); ++n) {
            const Model::Node& node = model->Nodes()[n];
            ObjectEntry entry;
            entry.name = node.name;
            // Maps the model's node numbers to object indices. With the holder at 4, node 0
            // without a parent hangs below 4 and becomes object 5; node 1 with parent 0 hangs
            // below entries[0] = 5. A node's parent therefore has to come earlier in Nodes().
            entry.parent = node.parent >= 0 ? entries[static_cast<size_t>(node.parent)] : holder;
            entry.path = m_doc.objects[static_cast<size_t>(entry.parent)].path + "/" + node.name;
            entry.position = node.position;
            entry.rotation = node.rotation;
            entry.scale = node.scale;
            // Nodes take the holder's layer, while the tag and the active flag keep their
            // defaults.
            entry.layer = m_doc.objects[static_cast<size_t>(holder)].layer;
            for (const std::string& typeName : model->NodeComponents(static_cast<int>(n))) {
                const ComponentTypeInfo* type = ComponentRegistry::FindByName(typeName);
                if (type == nullptr)
                    return Fail(KeyWhere(m_doc.objects[static_cast<size_t>(holder)], "model"),
                                "the component class '" + typeName + "' is not registered");
                entry.components.push_back(ComponentEntry{type, true, {}});
            }
            const int index = static_cast<int>(m_doc.objects.size());
            m_doc.paths[entry.path].push_back(index);
            m_doc.objects.push_back(std::move(entry));
            entries.push_back(index);
        }
        m_doc.objects[static_cast<size_t>(holder)].modelNodes = std::move(entries);
        return true;
    }

    // "nodes" of "model": per node path, components added to that node's object (after those the
    // model gives it) and children placed below it, so data can sit on a bone.
    bool ReadModelNodeEntries(int holder) {
        const json* nodes = m_doc.objects[static_cast<size_t>(holder)].modelNodeEntries;
        m_doc.objects[static_cast<size_t>(holder)].modelNodeEntries = nullptr;
        if (nodes == nullptr) return true;
        const std::shared_ptr<const Model> model = m_doc.objects[static_cast<size_t>(holder)].model;
        for (const auto& [path, value] : nodes->items()) {
            const std::string where = KeyWhere(m_doc.objects[static_cast<size_t>(holder)], "model") + " node '" +
                                      JsonFile::Excerpt(std::string_view(path)) + "'";
            const int node = model->FindNode(path);
            if (node < 0) return Fail(where, "the model has no node at that path (paths start below the model's root)");
            if (!value.is_object())
                return Fail(where, "expected {\"components\": [...], \"children\": [...]}, got " + JsonKind(value));
            // From the model's node number to the index of the object made for it. The index stays
            // good when ReadObject below grows the list.
            const int index = m_doc.objects[static_cast<size_t>(holder)].modelNodes[static_cast<size_t>(node)];
            const json* children = nullptr;
            for (const auto& [key, part] : value.items()) {
                if (key == "components") {
                    if (!ReadComponents(part, m_doc.objects[static_cast<size_t>(index)])) return false;
                } else if (key == "children") {
                    if (!part.is_array()) return Fail(where + " 'children'", "expected an array of objects, got " + JsonKind(part));
                    // Put off until the loop is over, because "children" sorts before "components"
                    // and reading a child can append many objects. The node's own components are
                    // thus complete before anything is placed below it.
                    children = &part;
                } else {
                    return Fail(where, "unknown key '" + JsonFile::Excerpt(std::string_view(key)) +
                                           "' (a node entry has components, children)");
                }
            }
            if (children != nullptr)
                for (const json& child : *children)
                    if (!ReadObject(child, index)) return false;
        }
        return true;
    }

    // Once every object (and so every id and path) is known.
    bool CheckFields() {
        for (const ObjectEntry& object : m_doc.objects) {
            for (const ComponentEntry& component : object.components) {
                for (const auto& [field, value] : component.fields) {
                    // No live objects are passed, so references are only checked. Resources that
                    // resolve here are kept in the document for the later instantiations.
                    DocumentReader reader(m_doc, nullptr);
                    ValueReader::Scope scope(reader, field->name);
                    if (!field->type->Check(value, reader))
                        return Fail(ObjectWhere(object) + " component '" + component.type->Name() + "' field '" +
                                        reader.ErrorLocation() + "'",
                                    reader.ErrorMessage());
                }
            }
        }
        return true;
    }

    Impl& m_doc;
    SceneDocument::Form m_form;
    std::string m_error;
};

}  // namespace

// Inside the class, Impl means this nested type; the helpers above use the same name for its base,
// DocumentData, so they do not depend on the nested type.
struct SceneDocument::Impl : DocumentData {};

SceneDocument::SceneDocument(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}
// Defined here because destroying the unique_ptr needs the complete Impl.
SceneDocument::~SceneDocument() = default;

// Returns null with `error` set when the JSON is malformed or the content is refused, and
// otherwise a document with `error` emptied. The text may hold comments. Nothing in the result
// points into `text`.
std::unique_ptr<SceneDocument> SceneDocument::Parse(std::string_view text, std::string_view sourceName, Form form,
                                                    std::string& error) {
    auto impl = std::make_unique<Impl>();
    impl->source = std::string(sourceName);
    json root;
    std::string parseError;
    if (!JsonFile::Parse(text, root, parseError, {.allowComments = true})) {
        error = impl->source + ": invalid JSON: " + parseError;
        return nullptr;
    }
    Parser parser(*impl, form);
    if (!parser.Run(root)) {
        error = parser.Error();
        return nullptr;
    }
    error.clear();
    return std::unique_ptr<SceneDocument>(new SceneDocument(std::move(impl)));
}

const std::string& SceneDocument::SourceName() const { return m_impl->source; }
// Includes the objects made for model nodes, so it can exceed the number of objects written in the
// file.
int SceneDocument::ObjectCount() const { return static_cast<int>(m_impl->objects.size()); }
int SceneDocument::RootCount() const { return static_cast<int>(m_impl->roots.size()); }

// Creates a new set of live objects from the entries and returns the roots that are still alive at
// the end. It can be called repeatedly, as the entries themselves are not changed.
std::vector<SceneObject*> SceneDocument::Instantiate(Scene& scene, const InstantiateOptions& options) const {
    // The unique_ptr does not pass constness on, so this const method gets a mutable document.
    // DocumentReader needs that to add to the resource table; the rest is only read.
    Impl& doc = *m_impl;
    // Element i belongs to entry i. The size is fixed from the start, so the reader can keep a
    // pointer to the vector, and a parent's element is already filled when its children look it
    // up.
    std::vector<LiveObject> live(doc.objects.size());

    // Build everything inactive: the staged objects are switched off before any component exists,
    // so no entry point runs until the whole file is in place.
    for (size_t i = 0; i < doc.objects.size(); ++i) {
        const ObjectEntry& entry = doc.objects[i];
        // The suffix goes to roots alone. References are not affected by it, as they are resolved
        // through the paths of the file and not through live names.
        SceneObject& object =
            SceneObject::Create(entry.parent < 0 && options.cloneSuffix ? entry.name + "(Clone)" : entry.name, &scene);
        object.SetActive(false);
        Transform& transform = object.GetTransform();
        // Roots go below the caller's parent, which may be null; they then stay without one.
        Transform* parent = entry.parent >= 0 ? &live[static_cast<size_t>(entry.parent)].object->GetTransform()
                                              : options.parent;
        if (parent != nullptr) transform.SetParent(parent, false);
        transform.SetLocalPosition(entry.position);
        transform.SetLocalRotation(entry.rotation);
        transform.SetLocalScale(entry.scale);
        object.SetLayer(entry.layer);
        object.SetTag(entry.tag);
        live[i].object = &object;
        live[i].components.reserve(entry.components.size());
        for (const ComponentEntry& component : entry.components) {
            Component& added = object.AddComponent(component.type->Create());
            // Switched off while the object is still inactive, so a component disabled in the file
            // is already disabled when its object wakes.
            if (!component.enabled) added.SetEnabled(false);
            live[i].components.push_back(&added);
        }
    }

    // Fields, references included: every target exists by now.
    for (size_t i = 0; i < doc.objects.size(); ++i) {
        const ObjectEntry& entry = doc.objects[i];
        for (size_t k = 0; k < entry.components.size(); ++k) {
            Component& component = *live[i].components[k];
            for (const auto& [field, value] : entry.components[k].fields) {
                DocumentReader reader(doc, &live);
                ValueReader::Scope scope(reader, field->name);
                // A value that cannot be read is logged and the loop goes on with the next field,
                // so one bad value does not cost the caller the remaining objects.
                if (!field->type->Read(value, field->In(component), reader))
                    PlatformLog::Error(doc.source + ": object '" + ShownPath(entry.path) + "' component '" +
                                       entry.components[k].type->Name() + "' " + reader.Error());
            }
        }
    }

    // Models fill in the components made for their nodes and give the holder their clips.
    for (size_t i = 0; i < doc.objects.size(); ++i) {
        const ObjectEntry& entry = doc.objects[i];
        if (!entry.model) continue;
        std::vector<SceneObject*> nodes;
        nodes.reserve(entry.modelNodes.size());
        // Collected in the model's node order, so position n in the list is node n for Apply.
        for (int node : entry.modelNodes) nodes.push_back(live[static_cast<size_t>(node)].object);
        // Runs after the field pass, so where Apply writes to the same member as the file, the
        // value from Apply stays. The objects are still inactive at this point.
        entry.model->Apply(*live[i].object, nodes, entry.modelClip);
    }

    std::vector<SceneObject*> roots;
    roots.reserve(doc.roots.size());
    for (int index : doc.roots) {
        SceneObject& root = *live[static_cast<size_t>(index)].object;
        // Replaces the position from the file, for each root alike, so several roots end up at the
        // same place. It happens before activation, so an Awake already finds the root where the
        // caller wants it.
        if (options.position) root.GetTransform().SetPosition(*options.position);
        if (options.rotation) root.GetTransform().SetRotation(*options.rotation);
        roots.push_back(&root);
    }

    // Creation steps: inner objects get their own flags first (nothing runs under a staged root),
    // then each root in file order wakes its subtree depth first, which is file order.
    for (size_t i = 0; i < doc.objects.size(); ++i)
        if (doc.objects[i].parent >= 0 && doc.objects[i].active) live[i].object->SetActive(true);
    // Waking one root runs component code that may destroy another, after which a raw pointer
    // would dangle. These handles give null instead, and so the pointers in `roots` and `live` are
    // not followed after this line.
    std::vector<Ref<SceneObject>> alive(roots.begin(), roots.end());
    for (size_t r = 0; r < roots.size(); ++r) {
        SceneObject* root = alive[r].Get();
        // alive[r] and doc.roots[r] describe the same root. A root marked inactive in the file is
        // left asleep, with its subtree, but is still returned.
        if (root != nullptr && doc.objects[static_cast<size_t>(doc.roots[r])].active) root->SetActive(true);
    }
    // An Awake may have destroyed a root at once; report only what still lives.
    std::vector<SceneObject*> out;
    // The result keeps the file order but can be shorter than RootCount(), even empty, so a caller
    // cannot take position r for root r of the file.
    for (const Ref<SceneObject>& root : alive)
        if (SceneObject* o = root.Get()) out.push_back(o);
    return out;
}

}  // namespace engine

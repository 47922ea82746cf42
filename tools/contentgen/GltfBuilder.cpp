/*
 * Assembles a binary glTF 2.0 file in memory. The Add calls append entries to JSON lists and raw
 * bytes to one shared binary buffer, and return the index by which later calls refer to the new
 * entry. Nodes are kept apart as plain structs until ToGlb writes them out, so SetMesh can still
 * change them. A node must exist before SetMesh or AddAnimation uses it, because the first indexes
 * it and the second looks it up by name. ToGlb only reads this state and joins JSON and bytes into
 * the final file.
 */
#include "tools/contentgen/GltfBuilder.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace contentgen {

namespace {

// Component type and buffer target codes fixed by the glTF standard. Each must match the C++
// element type of the array it is used with.
constexpr int kFloat = 5126;
constexpr int kUnsignedByte = 5121;
constexpr int kUnsignedShort = 5123;
constexpr int kArrayBuffer = 34962;
constexpr int kElementArrayBuffer = 34963;
constexpr uint32_t kGlbMagic = 0x46546C67;  // "glTF"
constexpr uint32_t kGlbVersion = 2;
// Append32 writes the low byte first, so this comes out as 4A 53 4F 4E, the letters JSON.
constexpr uint32_t kChunkJson = 0x4E4F534A;
constexpr uint32_t kChunkBin = 0x004E4942;

// Node transforms pass through the same Quantise as animation keys, so a track that holds the rest
// value gives the same numbers as the node itself.
nlohmann::json Vec3Json(const Vec3& v) {
    return {Quantise(v.x), Quantise(v.y), Quantise(v.z)};
}

// Min and max of each component of tightly packed float tuples.
std::pair<nlohmann::json, nlohmann::json> Bounds(const std::vector<float>& values, int width) {
    std::vector<float> lo(static_cast<size_t>(width), std::numeric_limits<float>::max());
    std::vector<float> hi(static_cast<size_t>(width), std::numeric_limits<float>::lowest());
    for (size_t i = 0; i < values.size(); ++i) {
        const size_t c = i % static_cast<size_t>(width);
        lo[c] = std::min(lo[c], values[i]);
        hi[c] = std::max(hi[c], values[i]);
    }
    return {lo, hi};
}

// Little-endian whatever the machine's own byte order, as GLB requires.
void Append32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

}  // namespace

// The JSON lists live behind a pointer. Each starts as an empty array, not null, and an entry's
// position in its list is its glTF index, so entries must not be removed or reordered.
struct GltfBuilder::Arrays {
    nlohmann::json meshes = nlohmann::json::array();
    nlohmann::json materials = nlohmann::json::array();
    nlohmann::json skins = nlohmann::json::array();
    nlohmann::json accessors = nlohmann::json::array();
    nlohmann::json views = nlohmann::json::array();
    nlohmann::json animations = nlohmann::json::array();
};

GltfBuilder::GltfBuilder() : m_json(std::make_unique<Arrays>()) {}
// Defined here, after Arrays, because unique_ptr needs the complete type to delete it.
GltfBuilder::~GltfBuilder() = default;

// A negative parent makes a root. The index returned is also the final glTF node index, since
// ToGlb writes nodes in this order. The parent index is stored as given, without a check.
int GltfBuilder::AddNode(const std::string& name, int parent, const Vec3& translation, const Vec3& scale) {
    // Names must be unique because animation tracks find their nodes by name. The check comes
    // before any change, so a throw leaves the builder as it was.
    if (m_nodeByName.count(name))
        throw std::invalid_argument("GltfBuilder::AddNode(): '" + name + "' exists");
    Node node;
    node.name = name;
    node.parent = parent;
    node.translation = translation;
    node.scale = scale;
    m_nodes.push_back(node);
    const int index = static_cast<int>(m_nodes.size()) - 1;
    m_nodeByName[name] = index;
    return index;
}

int GltfBuilder::FindNode(const std::string& name) const {
    const auto it = m_nodeByName.find(name);
    return it == m_nodeByName.end() ? -1 : it->second;
}

// glTF multiplies the base colour by the vertex colour, so white lets COLOR_0 through unchanged.
int GltfBuilder::AddMaterial(const std::string& name, float roughness, float metallic) {
    m_json->materials.push_back({{"name", name},
                                 {"pbrMetallicRoughness",
                                  {{"baseColorFactor", {1.0, 1.0, 1.0, 1.0}},
                                   {"metallicFactor", metallic},
                                   {"roughnessFactor", roughness}}}});
    return static_cast<int>(m_json->materials.size()) - 1;
}

// The padding goes in after the data, so each view starts at a multiple of 4, as float accessors
// need. Nine 16-bit indices take 18 bytes, for example, and the buffer grows by 20, while
// byteLength stays 18.
int GltfBuilder::AddView(const void* data, size_t bytes, int target) {
    const size_t offset = m_binary.size();
    m_binary.resize(offset + bytes);
    // An empty vector may give a null pointer, which memcpy must not receive even for zero bytes.
    if (bytes) std::memcpy(m_binary.data() + offset, data, bytes);
    while (m_binary.size() % 4) m_binary.push_back(0);
    nlohmann::json view = {{"buffer", 0}, {"byteOffset", offset}, {"byteLength", bytes}};
    // Zero means no target: skin matrices and animation data are neither vertex nor index buffers.
    if (target) view["target"] = target;
    m_json->views.push_back(view);
    return static_cast<int>(m_json->views.size()) - 1;
}

// The offset counts from the start of the view, not of the whole buffer. Zero is the glTF default
// and is left out.
int GltfBuilder::AddAccessor(int view, size_t byteOffset, int componentType, size_t count, const char* type) {
    nlohmann::json accessor = {
        {"bufferView", view}, {"componentType", componentType}, {"count", count}, {"type", type}};
    if (byteOffset) accessor["byteOffset"] = byteOffset;
    m_json->accessors.push_back(accessor);
    return static_cast<int>(m_json->accessors.size()) - 1;
}

// Each attribute gets its own view, but all share the vertex count n. Normals, colours and, if
// skinned, joints and weights must therefore hold exactly n tuples, or their accessors describe
// more or less data than was stored.
int GltfBuilder::AddMesh(const std::string& name, const MeshData& mesh, int material, bool skinned) {
    const size_t n = mesh.VertexCount();
    auto floats = [&](const std::vector<float>& v, const char* type, int width, bool bounds) {
        const int view = AddView(v.data(), v.size() * sizeof(float), kArrayBuffer);
        const int accessor = AddAccessor(view, 0, kFloat, n, type);
        // glTF requires min and max for POSITION, so only that attribute asks for them.
        if (bounds) {
            auto [lo, hi] = Bounds(v, width);
            m_json->accessors[static_cast<size_t>(accessor)]["min"] = lo;
            m_json->accessors[static_cast<size_t>(accessor)]["max"] = hi;
        }
        return accessor;
    };
    nlohmann::json attributes;
    attributes["POSITION"] = floats(mesh.positions, "VEC3", 3, true);
    attributes["NORMAL"] = floats(mesh.normals, "VEC3", 3, false);
    attributes["COLOR_0"] = floats(mesh.colours, "VEC4", 4, false);
    if (skinned) {
        // Four joint numbers of one byte each per vertex, paired in order with the four weights.
        // They index the skin's joint list, not the node list.
        const int jointView = AddView(mesh.joints.data(), mesh.joints.size(), kArrayBuffer);
        attributes["JOINTS_0"] = AddAccessor(jointView, 0, kUnsignedByte, n, "VEC4");
        attributes["WEIGHTS_0"] = floats(mesh.weights, "VEC4", 4, false);
    }
    // Indices are 16-bit, which limits how many vertices one mesh can address.
    const int indexView =
        AddView(mesh.indices.data(), mesh.indices.size() * sizeof(uint16_t), kElementArrayBuffer);
    const int indices = AddAccessor(indexView, 0, kUnsignedShort, mesh.indices.size(), "SCALAR");
    // The extra pair of braces makes "primitives" a list with one primitive in it.
    m_json->meshes.push_back(
        {{"name", name},
         {"primitives", {{{"attributes", attributes}, {"indices", indices}, {"material", material}}}}});
    return static_cast<int>(m_json->meshes.size()) - 1;
}

// The node index must come from AddNode, as it is not checked. ToGlb leaves out a negative mesh or
// skin.
void GltfBuilder::SetMesh(int node, int mesh, int skin) {
    m_nodes[static_cast<size_t>(node)].mesh = mesh;
    m_nodes[static_cast<size_t>(node)].skin = skin;
}

// restPositions must follow the order of jointNodes, one for each. The matrices only undo a
// translation, so positions are in model space and joints are taken to have no rotation or scale
// at rest. A joint at height 1.25 gets -1.25 as its matrix's y translation.
int GltfBuilder::AddSkin(const std::string& name, const std::vector<int>& jointNodes,
                         const std::vector<Vec3>& restPositions, int skeletonRoot) {
    std::vector<float> matrices;
    for (const Vec3& p : restPositions) {
        // Column-major translation by -p.
        const float m[16] = {
            1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -Quantise(p.x), -Quantise(p.y), -Quantise(p.z), 1};
        matrices.insert(matrices.end(), std::begin(m), std::end(m));
    }
    const int view = AddView(matrices.data(), matrices.size() * sizeof(float), 0);
    const int accessor = AddAccessor(view, 0, kFloat, restPositions.size(), "MAT4");
    m_json->skins.push_back({{"name", name},
                             {"joints", jointNodes},
                             {"inverseBindMatrices", accessor},
                             {"skeleton", skeletonRoot}});
    return static_cast<int>(m_json->skins.size()) - 1;
}

// Works in two passes: it writes every track in full to data, then copies them to packed with
// constant tracks cut to one key. The clip needs at least one time, and as many poses as times,
// because the key count comes from times while the values come from the poses.
void GltfBuilder::AddAnimation(const Clip& clip, const std::vector<int>& bodyNodes, int rootNode,
                               float scale) {
    // Which nodes get which tracks.
    std::vector<int> rotated = clip.body ? bodyNodes : std::vector<int>{};
    // Sets drop repeats over the poses and sort the names, so these tracks come out in the same
    // order on every run.
    std::set<std::string> named;
    std::set<std::string> scaled;
    std::set<std::string> moved;
    for (const Pose& pose : clip.keys) {
        for (const auto& entry : pose.rotation) named.insert(entry.first);
        for (const auto& entry : pose.orientation) named.insert(entry.first);
        for (const auto& entry : pose.scale) scaled.insert(entry.first);
        for (const auto& entry : pose.offset) moved.insert(entry.first);
    }
    for (const std::string& bone : named) {
        const int node = FindNode(bone);
        if (node < 0)
            throw std::invalid_argument("GltfBuilder::AddAnimation(): clip '" + clip.name +
                                        "' keys unknown node '" + bone + "'");
        // A body bone is already in the list. A new node is accepted only outside body clips.
        if (std::find(rotated.begin(), rotated.end(), node) == rotated.end()) {
            if (clip.body)
                throw std::invalid_argument("GltfBuilder::AddAnimation(): clip '" + clip.name + "' keys '" +
                                            bone + "', which is no body bone");
            rotated.push_back(node);
        }
    }

    // The times go first, so track offsets start behind them. Offsets are in bytes throughout and
    // are divided by sizeof(float) to index the vector.
    std::vector<float> data(clip.times.begin(), clip.times.end());
    const size_t keys = clip.times.size();
    struct Track {
        size_t offset;
        int node;
        const char* path;
        const char* type;
    };
    std::vector<Track> tracks;
    for (int node : rotated) {
        tracks.push_back({data.size() * sizeof(float), node, "rotation", "VEC4"});
        Quat previous;
        for (const Pose& pose : clip.keys) {
            const std::string& name = m_nodes[static_cast<size_t>(node)].name;
            const auto it = pose.rotation.find(name);
            const auto exact = pose.orientation.find(name);
            // An orientation is used as it is and wins over Euler angles in rotation. A node with
            // neither in this pose gets the default Quat.
            Quat q = exact != pose.orientation.end() ? exact->second
                     : it == pose.rotation.end()     ? Quat{}
                                                     : FromEuler(it->second);
            // Keep neighbouring keys on one hemisphere so interpolation takes the short way.
            if (q.x * previous.x + q.y * previous.y + q.z * previous.z + q.w * previous.w < 0.f)
                q = {-q.x, -q.y, -q.z, -q.w};
            previous = q;
            data.insert(data.end(), {Quantise(q.x), Quantise(q.y), Quantise(q.z), Quantise(q.w)});
        }
    }
    if (clip.body && rootNode >= 0) {
        tracks.push_back({data.size() * sizeof(float), rootNode, "translation", "VEC3"});
        const Vec3 rest = m_nodes[static_cast<size_t>(rootNode)].translation;
        for (const Pose& pose : clip.keys) {
            // Only the clip's offset is scaled, not the rest position: with rest y 1, offset -0.2
            // and scale 0.5 the key is 0.9.
            const Vec3 p = rest + pose.rootOffset * scale;
            data.insert(data.end(), {Quantise(p.x), Quantise(p.y), Quantise(p.z)});
        }
    }
    for (const std::string& name : moved) {
        const int node = FindNode(name);
        // The top bone moves through rootOffset. A second translation track for it would clash, as
        // glTF allows one channel for each node and property.
        if (node < 0 || node == rootNode)
            throw std::invalid_argument("GltfBuilder::AddAnimation(): clip '" + clip.name + "' moves node '" +
                                        name + "', which is unknown or the top bone");
        tracks.push_back({data.size() * sizeof(float), node, "translation", "VEC3"});
        const Vec3 rest = m_nodes[static_cast<size_t>(node)].translation;
        for (const Pose& pose : clip.keys) {
            const auto it = pose.offset.find(name);
            // A pose that does not mention the node puts it back at rest; it does not hold the
            // last key.
            const Vec3 p = it == pose.offset.end() ? rest : rest + it->second * scale;
            data.insert(data.end(), {Quantise(p.x), Quantise(p.y), Quantise(p.z)});
        }
    }
    for (const std::string& name : scaled) {
        const int node = FindNode(name);
        if (node < 0)
            throw std::invalid_argument("GltfBuilder::AddAnimation(): clip '" + clip.name +
                                        "' scales unknown node '" + name + "'");
        tracks.push_back({data.size() * sizeof(float), node, "scale", "VEC3"});
        for (const Pose& pose : clip.keys) {
            const auto it = pose.scale.find(name);
            // A keyed scale replaces the node's own, unlike an offset, which is added to the rest
            // position.
            const Vec3 s = it == pose.scale.end() ? m_nodes[static_cast<size_t>(node)].scale : it->second;
            data.insert(data.end(), {Quantise(s.x), Quantise(s.y), Quantise(s.z)});
        }
    }

    // A track whose keys are all equal is written as one key on a one-key input (a curve holds its
    // nearest key outside its range), which saves about half the clips' data. One track keeps every
    // key so the clip keeps its length.
    auto widthOf = [](const Track& t) -> size_t { return std::strcmp(t.type, "VEC4") == 0 ? 4 : 3; };
    // The layout is all the times, then the first time once more, then the tracks. With three
    // keys, the times fill bytes 0 to 11, the single time is at 12 and the first track starts at
    // 16.
    std::vector<float> packed(clip.times.begin(), clip.times.end());
    const size_t constantInputOffset = packed.size() * sizeof(float);
    packed.push_back(clip.times.front());
    std::vector<size_t> counts;
    bool fullTrackKept = false;
    for (Track& track : tracks) {
        const size_t width = widthOf(track);
        const size_t first = track.offset / sizeof(float);
        bool constant = true;
        // Exact comparison is enough here, because the values were quantised when they were
        // stored.
        for (size_t k = 1; k < keys && constant; ++k)
            for (size_t c = 0; c < width; ++c)
                if (data[first + k * width + c] != data[first + c]) constant = false;
        if (!constant) fullTrackKept = true;
        counts.push_back(constant ? 1 : keys);
    }
    // If nothing in the clip changes, the first track is written with all its equal keys, so that
    // some channel still reaches the last time.
    if (!fullTrackKept && !counts.empty()) counts.front() = keys;
    for (size_t i = 0; i < tracks.size(); ++i) {
        // The old offset, into data, has to be read before the next line replaces it with the one
        // into packed. A constant rotation over 30 keys copies 4 floats instead of 120.
        const size_t first = tracks[i].offset / sizeof(float);
        tracks[i].offset = packed.size() * sizeof(float);
        packed.insert(packed.end(), data.begin() + static_cast<std::ptrdiff_t>(first),
                      data.begin() + static_cast<std::ptrdiff_t>(first + counts[i] * widthOf(tracks[i])));
    }

    const int view = AddView(packed.data(), packed.size() * sizeof(float), 0);
    // Every track with full keys shares this input. glTF requires min and max on animation inputs,
    // and the times must be ascending for front and back to be those.
    const int input = AddAccessor(view, 0, kFloat, keys, "SCALAR");
    m_json->accessors[static_cast<size_t>(input)]["min"] = {clip.times.front()};
    m_json->accessors[static_cast<size_t>(input)]["max"] = {clip.times.back()};
    int constantInput = -1;
    nlohmann::json samplers = nlohmann::json::array();
    nlohmann::json channels = nlohmann::json::array();
    for (size_t i = 0; i < tracks.size(); ++i) {
        const Track& track = tracks[i];
        int trackInput = input;
        // A clip with a single key needs no second input, as the normal one already has one key.
        // The extra accessor is made when the first constant track asks for it and is then shared.
        if (counts[i] == 1 && keys > 1) {
            if (constantInput < 0) {
                constantInput = AddAccessor(view, constantInputOffset, kFloat, 1, "SCALAR");
                m_json->accessors[static_cast<size_t>(constantInput)]["min"] = {clip.times.front()};
                m_json->accessors[static_cast<size_t>(constantInput)]["max"] = {clip.times.front()};
            }
            trackInput = constantInput;
        }
        const int output = AddAccessor(view, track.offset, kFloat, counts[i], track.type);
        samplers.push_back({{"input", trackInput}, {"output", output}});
        // The sampler was pushed just above, so its index is the size less one.
        channels.push_back(
            {{"sampler", samplers.size() - 1}, {"target", {{"node", track.node}, {"path", track.path}}}});
    }
    nlohmann::json events = nlohmann::json::array();
    for (const ClipEvent& e : clip.events)
        events.push_back({{"time", e.time}, {"function", e.function}, {"param", e.param}});
    // Looping wins if both flags are set. Wrap mode and events go into extras because core glTF
    // has no place for them, so a reader has to look for them there.
    nlohmann::json extras = {{"wrapMode", clip.loop ? "Loop" : (clip.clamp ? "ClampForever" : "Once")}};
    if (!events.empty()) extras["events"] = events;
    m_json->animations.push_back(
        {{"name", clip.name}, {"samplers", samplers}, {"channels", channels}, {"extras", extras}});
}

std::vector<uint8_t> GltfBuilder::ToGlb() const {
    nlohmann::json doc;
    doc["asset"] = {{"version", "2.0"}, {"generator", "korvanth_contentgen"}};
    nlohmann::json nodes = nlohmann::json::array();
    std::vector<int> roots;
    for (size_t i = 0; i < m_nodes.size(); ++i) {
        const Node& n = m_nodes[i];
        nlohmann::json node = {{"name", n.name}};
        // Translation and scale are written only where they differ from glTF's defaults of zero
        // and one.
        if (n.translation.x != 0.f || n.translation.y != 0.f || n.translation.z != 0.f)
            node["translation"] = Vec3Json(n.translation);
        if (n.scale.x != 1.f || n.scale.y != 1.f || n.scale.z != 1.f) node["scale"] = Vec3Json(n.scale);
        if (n.mesh >= 0) node["mesh"] = n.mesh;
        if (n.skin >= 0) node["skin"] = n.skin;
        nlohmann::json children = nlohmann::json::array();
        // Nodes store their parent but glTF wants children, so each node scans the whole list for
        // those that name it. Children come out in the order they were added.
        for (size_t c = 0; c < m_nodes.size(); ++c)
            if (m_nodes[c].parent == static_cast<int>(i)) children.push_back(c);
        if (!children.empty()) node["children"] = children;
        nodes.push_back(node);
        if (n.parent < 0) roots.push_back(static_cast<int>(i));
    }
    doc["nodes"] = nodes;
    doc["scenes"] = {{{"nodes", roots}}};
    doc["scene"] = 0;
    // These lists are written only when filled, as a static model has no skins or animations.
    if (!m_json->meshes.empty()) doc["meshes"] = m_json->meshes;
    if (!m_json->materials.empty()) doc["materials"] = m_json->materials;
    if (!m_json->skins.empty()) doc["skins"] = m_json->skins;
    if (!m_json->animations.empty()) doc["animations"] = m_json->animations;
    doc["accessors"] = m_json->accessors;
    doc["bufferViews"] = m_json->views;
    doc["buffers"] = {{{"byteLength", m_binary.size()}}};

    // GLB chunks must be a multiple of 4 bytes long, and trailing spaces do not change the JSON.
    // The padding has to be done before the lengths below are taken.
    std::string text = doc.dump();
    while (text.size() % 4) text.push_back(' ');
    std::vector<uint8_t> out;
    Append32(out, kGlbMagic);
    Append32(out, kGlbVersion);
    // The total is a 12-byte header plus an 8-byte header for each chunk and the contents: 1000
    // bytes of JSON and 240 of data give 1268.
    Append32(out, static_cast<uint32_t>(12 + 8 + text.size() + 8 + m_binary.size()));
    Append32(out, static_cast<uint32_t>(text.size()));
    Append32(out, kChunkJson);
    out.insert(out.end(), text.begin(), text.end());
    // No padding is needed here, since AddView has already kept the buffer at a multiple of 4. The
    // length therefore equals the buffer's byteLength in the JSON.
    Append32(out, static_cast<uint32_t>(m_binary.size()));
    Append32(out, kChunkBin);
    out.insert(out.end(), m_binary.begin(), m_binary.end());
    return out;
}

}  // namespace contentgen

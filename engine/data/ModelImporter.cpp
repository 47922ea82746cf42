/*
 * Turns the bytes of a glTF or GLB file into an engine Model and registers that conversion as the
 * resource loader for both suffixes. The JSON is parsed and checked first, so that a file Assimp
 * handles badly is refused with one message; Assimp then reads the same bytes through an I/O
 * system that serves the main file from memory and companion files from the data folder. The
 * resulting scene is walked in a fixed order: nodes with their meshes and materials, then the
 * joints of skins, then animations, because the later steps look up nodes made by the earlier
 * ones. Animation extras and scene roots come from the parsed JSON, which has to outlive the
 * conversion. Failures travel as exceptions and end in FromGltf() as a null result plus a message.
 */
#include "engine/data/ModelImporter.h"

#include <assimp/IOStream.hpp>
#include <assimp/IOSystem.hpp>
#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <map>
#include <optional>
#include <nlohmann/json.hpp>
#include <set>
#include <unordered_map>

#include "engine/anim/AnimationClip.h"
#include "engine/core/PlatformLog.h"
#include "engine/data/DataPath.h"
#include "engine/data/JsonFile.h"
#include "engine/data/Model.h"
#include "engine/data/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

namespace engine {

using nlohmann::json;

namespace {

constexpr uint32_t kGlbMagic = 0x46546C67;      // "glTF"
constexpr uint32_t kGlbJsonChunk = 0x4E4F534A;  // "JSON"
// The file header is followed directly by the head of the first chunk, so the JSON text of a
// binary file starts at byte 12 + 8 = 20.
constexpr size_t kGlbHeaderBytes = 12;
constexpr size_t kGlbChunkHeaderBytes = 8;
// Bounds the writes into the four index and weight slots of a BoneWeight in BuildPart().
constexpr int kMaxBonesPerVertex = 4;
constexpr float kSecondsPerTickFallback = 1.f / 1000.f;  // Assimp keys glTF times in milliseconds

// Thrown inside the importer, caught at its edge and turned into the one error message.
struct BadFile {
    // A predicate that FromGltf() puts between the quoted file name and "; the model is not
    // loaded", so it starts with a verb and ends without a full stop: "'a.glb' is truncated: ...;
    // the model is not loaded".
    std::string what;
};

// Does no range check: the caller makes sure that at + 4 lies within the bytes. The copy through
// memcpy works at an offset that is not aligned for a uint32_t.
uint32_t ReadU32(const std::string& bytes, size_t at) {
    uint32_t v = 0;
    std::memcpy(&v, bytes.data() + at, sizeof v);
    return v;  // little-endian files on little-endian machines
}

// Keeps the trailing slash so that a relative name can simply be appended:
// "Resources/Models/a.gltf" gives "Resources/Models/", and a name without a slash gives "".
std::string FolderOf(std::string_view file) {
    const size_t slash = file.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(file.substr(0, slash + 1));
}

// ----- Assimp reads the main file from memory and every other file through DataPath -----

class MemoryStream final : public Assimp::IOStream {
public:
    // The stream owns its bytes, so it stays valid whatever happens to the string it was made
    // from.
    explicit MemoryStream(std::string bytes) : m_bytes(std::move(bytes)) {}
    // Follows fread: the result counts whole items, not bytes, and a partial item at the end is
    // left unread. With 10 bytes left, size 4 and count 5, it copies 8 bytes and returns 2. The
    // test for size 0 also keeps the division below defined.
    size_t Read(void* buffer, size_t size, size_t count) override {
        if (size == 0 || m_at >= m_bytes.size()) return 0;
        const size_t items = std::min(count, (m_bytes.size() - m_at) / size);
        std::memcpy(buffer, m_bytes.data() + m_at, items * size);
        m_at += items * size;
        return items;
    }
    size_t Write(const void*, size_t, size_t) override { return 0; }
    aiReturn Seek(size_t offset, aiOrigin origin) override {
        size_t target = 0;
        switch (origin) {
            case aiOrigin_SET: target = offset; break;
            case aiOrigin_CUR: target = m_at + offset; break;
            // The offset is unsigned and counts back from the end: 4 in a stream of 10 bytes gives
            // position 6. An offset larger than the stream stops at 0 and does not wrap round.
            case aiOrigin_END: target = m_bytes.size() - std::min(offset, m_bytes.size()); break;
            default: return aiReturn_FAILURE;
        }
        // The position just past the last byte is allowed, and Read() then returns 0. A refused
        // seek leaves m_at where it was, so m_at never exceeds the size and the subtraction in
        // Read() cannot wrap.
        if (target > m_bytes.size()) return aiReturn_FAILURE;
        m_at = target;
        return aiReturn_SUCCESS;
    }
    size_t Tell() const override { return m_at; }
    size_t FileSize() const override { return m_bytes.size(); }
    void Flush() override {}

private:
    std::string m_bytes;
    size_t m_at = 0;
};

class DataFolderIO final : public Assimp::IOSystem {
public:
    // Keeps a reference to mainBytes, not a copy; the string must live as long as this object,
    // which Import() ensures by holding it through the whole read. mainName has to be in the form
    // Normal() produces, because it is compared with names cleaned that way.
    DataFolderIO(std::string mainName, const std::string& mainBytes) : m_mainName(std::move(mainName)), m_mainBytes(mainBytes) {}

    bool Exists(const char* file) const override {
        const std::string name = Normal(file);
        return name == m_mainName || (!name.empty() && DataPath::Exists(name));
    }
    char getOsSeparator() const override { return '/'; }
    // The main name is answered from memory before the data folder is asked, since Import() makes
    // that name up and no such file needs to exist. Each call returns a new stream with its own
    // copy of the bytes and its own position. A null result is how Assimp learns that a file
    // cannot be opened.
    Assimp::IOStream* Open(const char* file, const char* mode) override {
        if (mode == nullptr || std::strchr(mode, 'w') != nullptr || std::strchr(mode, 'a') != nullptr) return nullptr;
        const std::string name = Normal(file);
        if (name == m_mainName) return new MemoryStream(m_mainBytes);
        if (name.empty() || !DataPath::Exists(name)) return nullptr;
        std::optional<std::string> bytes = DataPath::ReadText(name);  // refuses names outside the data folder
        if (!bytes) return nullptr;
        return new MemoryStream(std::move(*bytes));
    }
    // Pairs with the new in Open(); Assimp hands every stream it has finished with back through
    // here.
    void Close(Assimp::IOStream* stream) override { delete stream; }

private:
    // "Resources/Models/./a.bin" -> "Resources/Models/a.bin"; "" for names that are not plain.
    static std::string Normal(const char* file) {
        if (file == nullptr) return {};
        std::string name(file);
        std::replace(name.begin(), name.end(), '\\', '/');
        std::string out;
        size_t start = 0;
        // The condition is <= so that the last part is handled too: there end becomes name.size(),
        // start becomes one more, and the loop stops. "a//b/./c" yields the parts "a", "", "b",
        // ".", "c" and becomes "a/b/c".
        while (start <= name.size()) {
            size_t end = name.find('/', start);
            if (end == std::string::npos) end = name.size();
            const std::string part = name.substr(start, end - start);
            // One ".." rejects the whole name and does not step up a folder, so "a/../b" gives ""
            // and Exists() and Open() treat it as absent.
            if (part == "..") return {};
            if (!part.empty() && part != ".") out += (out.empty() ? "" : "/") + part;
            start = end + 1;
        }
        return out;
    }

    std::string m_mainName;
    const std::string& m_mainBytes;
};

// ----- what is read from the file's JSON itself (Assimp does not pass it on) -----

struct AnimationInfo {
    std::string name;
    // Points into FileInfo::document, or is null when the animation has no extras. Moving a
    // FileInfo keeps the pointer good, because the JSON's contents stay where they are on the
    // heap; a copy would still point into the document it was copied from.
    const json* extras = nullptr;
    // The properties the file really animates for a node; AddAnimation() uses it to drop keys that
    // Assimp supplies for the others.
    std::set<std::pair<std::string, std::string>> targets;  // (node name, "translation" | "rotation" | "scale")
};

// Must stay alive and unchanged while an Importer runs, since Importer keeps a reference to it and
// the animations point into the document.
struct FileInfo {
    json document;
    // Number of root nodes in the chosen scene, 0 when the file lists no scenes. Run() needs it
    // because one root and several roots give Assimp trees of different shape.
    int sceneRoots = 0;
    std::vector<AnimationInfo> animations;
};

// Text that does not begin with the binary magic is returned whole and judged later by the JSON
// parser. For a binary file the fields are read at bytes 0, 4, 8, 12 and 16, and the JSON is cut
// out from byte 20.
std::string JsonTextOf(const std::string& bytes) {
    if (bytes.size() < 4 || ReadU32(bytes, 0) != kGlbMagic) return bytes;
    // Has to come before the reads below: the last of them takes bytes 16 to 19, so 20 bytes must
    // be there.
    if (bytes.size() < kGlbHeaderBytes + kGlbChunkHeaderBytes)
        throw BadFile{"is truncated: a binary glTF file needs at least " +
                      std::to_string(kGlbHeaderBytes + kGlbChunkHeaderBytes) + " bytes, it has " + std::to_string(bytes.size())};
    const uint32_t version = ReadU32(bytes, 4);
    if (version != 2)
        throw BadFile{"is a binary glTF file of container version " + std::to_string(version) + "; only version 2 is read"};
    const uint32_t length = ReadU32(bytes, 8);
    if (length > bytes.size())
        throw BadFile{"is truncated: its header gives " + std::to_string(length) + " bytes, the file has " +
                      std::to_string(bytes.size())};
    // The stated length must match the file exactly, so bytes appended after the end are refused
    // as well.
    if (length < bytes.size())
        throw BadFile{"is damaged: its header gives " + std::to_string(length) + " bytes, the file has " +
                      std::to_string(bytes.size())};
    const uint32_t jsonLength = ReadU32(bytes, kGlbHeaderBytes);
    const uint32_t jsonType = ReadU32(bytes, kGlbHeaderBytes + 4);
    if (jsonType != kGlbJsonChunk) throw BadFile{"is damaged: its first chunk is not the JSON chunk"};
    // Written as a subtraction so that a huge jsonLength cannot overflow a sum. Length equals the
    // file size here, which is at least 20, so the right side does not go below zero.
    if (jsonLength > length - kGlbHeaderBytes - kGlbChunkHeaderBytes)
        throw BadFile{"is damaged: its JSON chunk of " + std::to_string(jsonLength) + " bytes runs past the end of the file"};
    return bytes.substr(kGlbHeaderBytes + kGlbChunkHeaderBytes, jsonLength);
}

// An extension named in the file's "extensionsRequired" but not in this list refuses the file. Add
// a name here once the conversion copes with what that extension changes.
const char* const kReadExtensions[] = {"KHR_materials_unlit"};

// Every accessor must lie inside its buffer view. Assimp finds this too, but leaks what it read
// of the file before it stops; refused here first, with one error. Fields of the wrong
// kind are left for Assimp to refuse.
void CheckAccessorsFitTheirViews(const json& doc) {
    // Both lookups may fail. Without accessors there is nothing to check; missing views matter
    // only once an accessor refers to one, so that case is handled inside the loop.
    const auto accessors = doc.find("accessors");
    const auto views = doc.find("bufferViews");
    if (accessors == doc.end() || !accessors->is_array()) return;
    // With every value below 2^32, stride * (count - 1) + offset + element still fits in 64 bits,
    // so a crafted count cannot wrap round to a small end.
    constexpr uint64_t kLimit = uint64_t{1} << 32;  // keeps the sums below in range
    // Has three outcomes: a missing key gives the fallback, a usable number gives itself, and a
    // wrong kind or a number from 2^32 up gives nullopt. Callers must keep the last two apart,
    // since a missing byteOffset means 0 while an unreadable one makes the check step aside.
    const auto field = [](const json& object, const char* key, uint64_t fallback) -> std::optional<uint64_t> {
        const auto it = object.find(key);
        if (it == object.end()) return fallback;
        if (!it->is_number_unsigned() || it->get<uint64_t>() >= kLimit) return std::nullopt;
        return it->get<uint64_t>();
    };
    for (size_t i = 0; i < accessors->size(); ++i) {
        const json& accessor = (*accessors)[i];
        if (!accessor.is_object()) continue;
        // All zeros by the format; Assimp does not read them (and leaks when it stops there).
        if (!accessor.contains("bufferView") && !accessor.contains("sparse"))
            throw BadFile{"gives accessor " + std::to_string(i) + " no buffer view (all zeros), which is not supported"};
        // A sparse accessor without a view has no base data to measure, so it is passed over.
        if (!accessor.contains("bufferView")) continue;
        // The fallback is not used here, as the key is known to exist. Unlike the other fields, a
        // view index of the wrong kind is refused on the next lines and not passed over.
        const std::optional<uint64_t> viewIndex = field(accessor, "bufferView", 0);
        if (!viewIndex || views == doc.end() || !views->is_array() || *viewIndex >= views->size())
            throw BadFile{"gives accessor " + std::to_string(i) + " a buffer view it does not hold: out of range"};
        const json& view = (*views)[*viewIndex];
        if (!view.is_object()) continue;
        const std::optional<uint64_t> count = field(accessor, "count", 0), offset = field(accessor, "byteOffset", 0);
        const std::optional<uint64_t> length = field(view, "byteLength", 0);
        const auto type = accessor.find("type");
        const auto component = accessor.find("componentType");
        if (!count || !offset || !length || *count == 0 || type == accessor.end() || !type->is_string() ||
            component == accessor.end() || !component->is_number_unsigned())
            continue;
        static const std::map<std::string, uint64_t> kComponents = {{"SCALAR", 1}, {"VEC2", 2}, {"VEC3", 3}, {"VEC4", 4},
                                                                    {"MAT2", 4},   {"MAT3", 9}, {"MAT4", 16}};
        static const std::map<uint64_t, uint64_t> kBytes = {{5120, 1}, {5121, 1}, {5122, 2}, {5123, 2}, {5125, 4}, {5126, 4}};
        const auto components = kComponents.find(type->get<std::string>());
        const auto bytes = kBytes.find(component->get<uint64_t>());
        if (components == kComponents.end() || bytes == kBytes.end()) continue;
        // Size in bytes of one element: a VEC3 of 5126 is 3 * 4 = 12.
        const uint64_t element = components->second * bytes->second;
        // Without a byteStride the elements are packed, so the stride is the element size.
        const std::optional<uint64_t> stride = field(view, "byteStride", element);
        if (!stride) continue;
        // The last element needs its own size, not a full stride. Four VEC2 elements of 8 bytes
        // with stride 20 and offset 0 reach byte 20 * 3 + 8 = 68. A stride smaller than the
        // element counts as the element size. The count is not 0 here, so count - 1 does not wrap.
        const uint64_t end = *offset + std::max(*stride, element) * (*count - 1) + element;
        if (end > *length)
            throw BadFile{"gives accessor " + std::to_string(i) + " " + std::to_string(*count) + " elements reaching byte " +
                          std::to_string(end) + " of buffer view " + std::to_string(*viewIndex) + ", which holds " +
                          std::to_string(*length) + " bytes: out of range"};
    }
}

// The type each use of an accessor needs ("VEC3" for a translation, ...). Assimp reads an accessor
// of another type with the wrong element size and leaks what it read before it gives up; refused
// here first. References out of range and fields of the wrong kind are left for Assimp to refuse.
void CheckAccessorTypes(const json& doc) {
    const auto accessors = doc.find("accessors");
    if (accessors == doc.end() || !accessors->is_array()) return;
    // Returns without a word when the reference is unusable or the type is one of those needed,
    // and throws otherwise. An accessor with no type, or a type that is not a string, counts as ""
    // and is therefore refused with "(none)" in the message.
    const auto check = [&](const json& reference, std::initializer_list<const char*> needed, const std::string& use) {
        if (!reference.is_number_unsigned() || reference.get<uint64_t>() >= accessors->size()) return;
        const size_t index = reference.get<size_t>();
        const json& accessor = (*accessors)[index];
        if (!accessor.is_object()) return;
        const auto type = accessor.find("type");
        const std::string given = type != accessor.end() && type->is_string() ? type->get<std::string>() : std::string();
        for (const char* one : needed)
            if (given == one) return;
        std::string wanted;
        for (const char* one : needed) wanted += (wanted.empty() ? "" : " or ") + std::string(one);
        throw BadFile{"gives accessor " + std::to_string(index) + " the type " +
                      (given.empty() ? std::string("(none)") : JsonFile::Excerpt(std::string_view(given))) + " where " + use +
                      " needs " + wanted};
    };
    // Null stands for both a missing key and a value that is not an array, so the callers need a
    // single test before they loop.
    const auto array = [&](const json& object, const char* key) -> const json* {
        const auto it = object.find(key);
        return it != object.end() && it->is_array() ? &*it : nullptr;
    };
    if (const json* meshes = array(doc, "meshes")) {
        for (size_t m = 0; m < meshes->size(); ++m) {
            // A mesh that is not an object has no primitives to look at; the null pointer then
            // ends the inner loop before its first pass.
            const json* primitives = (*meshes)[m].is_object() ? array((*meshes)[m], "primitives") : nullptr;
            for (size_t p = 0; primitives != nullptr && p < primitives->size(); ++p) {
                const json& primitive = (*primitives)[p];
                if (!primitive.is_object()) continue;
                const std::string where = "mesh " + std::to_string(m) + " primitive " + std::to_string(p);
                if (const auto indices = primitive.find("indices"); indices != primitive.end())
                    check(*indices, {"SCALAR"}, where + " indices");
                const auto attributes = primitive.find("attributes");
                if (attributes == primitive.end() || !attributes->is_object()) continue;
                // Names are matched by prefix, so JOINTS_0 and JOINTS_1 fall under the same rule.
                // An attribute that matches no branch is not checked.
                for (const auto& [name, reference] : attributes->items()) {
                    const std::string use = where + " attribute " + JsonFile::Excerpt(std::string_view(name));
                    if (name == "POSITION" || name == "NORMAL") {
                        check(reference, {"VEC3"}, use);
                    } else if (name == "TANGENT" || name.rfind("JOINTS_", 0) == 0 || name.rfind("WEIGHTS_", 0) == 0) {
                        check(reference, {"VEC4"}, use);
                    } else if (name.rfind("TEXCOORD_", 0) == 0) {
                        check(reference, {"VEC2"}, use);
                    } else if (name.rfind("COLOR_", 0) == 0) {
                        check(reference, {"VEC3", "VEC4"}, use);
                    }
                }
            }
        }
    }
    if (const json* skins = array(doc, "skins")) {
        for (size_t k = 0; k < skins->size(); ++k) {
            if (!(*skins)[k].is_object()) continue;
            if (const auto matrices = (*skins)[k].find("inverseBindMatrices"); matrices != (*skins)[k].end())
                check(*matrices, {"MAT4"}, "skin " + std::to_string(k) + " inverseBindMatrices");
        }
    }
    if (const json* animations = array(doc, "animations")) {
        for (size_t a = 0; a < animations->size(); ++a) {
            const json& animation = (*animations)[a];
            if (!animation.is_object()) continue;
            const json* samplers = array(animation, "samplers");
            const json* channels = array(animation, "channels");
            for (size_t i = 0; samplers != nullptr && i < samplers->size(); ++i) {
                const json& sampler = (*samplers)[i];
                if (!sampler.is_object()) continue;
                // The input holds key times, one number per key, whatever the sampler drives. The
                // output's type depends on the animated property, which only a channel tells, so
                // outputs are checked in the next loop.
                if (const auto input = sampler.find("input"); input != sampler.end())
                    check(*input, {"SCALAR"}, "animation " + std::to_string(a) + " sampler " + std::to_string(i) + " input");
            }
            // Goes from channel to sampler to output accessor. A sampler used by two channels is
            // checked once for each, so one shared by a translation and a rotation is refused: its
            // output cannot be both VEC3 and VEC4.
            for (size_t c = 0; samplers != nullptr && channels != nullptr && c < channels->size(); ++c) {
                const json& channel = (*channels)[c];
                if (!channel.is_object()) continue;
                const auto sampler = channel.find("sampler");
                const auto target = channel.find("target");
                if (sampler == channel.end() || !sampler->is_number_unsigned() || sampler->get<uint64_t>() >= samplers->size() ||
                    target == channel.end() || !target->is_object())
                    continue;
                const json& samplerObject = (*samplers)[sampler->get<size_t>()];
                const auto path = target->find("path");
                if (!samplerObject.is_object() || path == target->end() || !path->is_string()) continue;
                const auto output = samplerObject.find("output");
                if (output == samplerObject.end()) continue;
                const std::string& pathName = path->get_ref<const std::string&>();
                const std::string use = "animation " + std::to_string(a) + " channel " + std::to_string(c) + " (" +
                                        JsonFile::Excerpt(std::string_view(pathName)) + ") output";
                if (pathName == "translation" || pathName == "scale") {
                    check(*output, {"VEC3"}, use);
                } else if (pathName == "rotation") {
                    check(*output, {"VEC4"}, use);
                } else if (pathName == "weights") {
                    check(*output, {"SCALAR"}, use);
                }
            }
        }
    }
}

// A data address ("data:image/png;base64,...") of a buffer or an image must name a plain media type
// ("type/subtype", token characters) in a short head. The glTF reader leaks what it decoded of an
// address whose media type is long; real ones ("image/png", "application/octet-stream") are short.
void CheckDataAddresses(const json& doc) {
    constexpr size_t kMaxHead = 64;  // characters between "data:" and the comma
    // The cast to unsigned char is required, because isalnum is undefined for negative values and
    // a char above 127 may be negative.
    const auto token = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || std::strchr("!#$&^_.+-", c) != nullptr;
    };
    for (const char* list : {"buffers", "images"}) {
        const auto entries = doc.find(list);
        if (entries == doc.end() || !entries->is_array()) continue;
        for (size_t i = 0; i < entries->size(); ++i) {
            const json& entry = (*entries)[i];
            if (!entry.is_object()) continue;
            const auto uri = entry.find("uri");
            if (uri == entry.end() || !uri->is_string()) continue;
            const std::string& text = uri->get_ref<const std::string&>();
            if (text.rfind("data:", 0) != 0) continue;
            const size_t comma = text.find(',');
            // For "data:image/png;base64,AAAA" the head is "image/png;base64", 16 characters, and
            // the type is "image/png" with its slash at 5. Without a comma the head runs to the
            // end of the text, and the comma test below then refuses the address.
            const std::string head = text.substr(5, comma == std::string::npos ? std::string::npos : comma - 5);
            const std::string type = head.substr(0, head.find(';'));
            const size_t slash = type.find('/');
            // An empty type passes, as in "data:;base64,...". Otherwise something must stand on
            // both sides of the slash: "image/" has its slash at 5 and size 6, so slash + 1 < 6
            // fails.
            bool plain = comma != std::string::npos && head.size() <= kMaxHead &&
                         (type.empty() || (slash != std::string::npos && slash > 0 && slash + 1 < type.size()));
            // Stops at the first bad character. Only the first slash is exempt from the token
            // test, so a second one, as in "a/b/c", makes the type not plain.
            for (size_t k = 0; plain && k < type.size(); ++k) plain = k == slash || token(type[k]);
            if (!plain)
                throw BadFile{"gives " + std::string(list == std::string("buffers") ? "buffer " : "image ") + std::to_string(i) +
                              " the data address " + JsonFile::Excerpt(std::string_view(text)) +
                              ", which does not start with a plain media type (at most " + std::to_string(kMaxHead) +
                              " characters before its comma)"};
        }
    }
}

// Works from the outside in: text, JSON, version, required extensions, then the detailed checks,
// and last the facts the conversion needs. Every problem found here throws BadFile, so no Assimp
// object exists yet when a file is refused.
FileInfo ReadFileInfo(const std::string& bytes) {
    FileInfo info;
    const std::string text = JsonTextOf(bytes);
    // Nesting and numbers are bounded here, before the tree is walked or printed and before Assimp reads the text.
    if (std::string why; !JsonFile::Parse(text, info.document, why)) throw BadFile{"is not valid glTF JSON: " + why};
    const json& doc = info.document;
    if (!doc.is_object()) throw BadFile{"is not a glTF document (its JSON is not an object)"};
    const auto asset = doc.find("asset");
    if (asset == doc.end() || !asset->is_object() || !asset->contains("version") || !(*asset)["version"].is_string())
        throw BadFile{"is not a glTF document (no \"asset\": {\"version\": ...})"};
    const std::string version = (*asset)["version"].get<std::string>();
    // Tests for the prefix "2." with its dot, so "2.0" and "2.1" pass while "2" and "20.0" do not.
    if (version.rfind("2.", 0) != 0) throw BadFile{"is glTF version " + JsonFile::Excerpt(std::string_view(version)) + "; only glTF 2.0 is read"};
    // Extensions the file merely uses are not looked at, since a reader may ignore those.
    if (auto it = doc.find("extensionsRequired"); it != doc.end() && it->is_array()) {
        for (const json& ext : *it) {
            const std::string* name = ext.is_string() ? &ext.get_ref<const std::string&>() : nullptr;
            if (name == nullptr ||
                std::find(std::begin(kReadExtensions), std::end(kReadExtensions), *name) == std::end(kReadExtensions))
                throw BadFile{"requires the glTF extension " +
                              (name ? JsonFile::Excerpt(std::string_view(*name)) : JsonFile::Excerpt(ext)) +
                              ", which is not supported"};
        }
    }

    // These checks walk fields with find() and so rely on doc being an object, which is
    // established above. They must all come before Import() gives the bytes to Assimp, or the
    // inputs they refuse would reach it.
    CheckDataAddresses(doc);
    CheckAccessorTypes(doc);
    CheckAccessorsFitTheirViews(doc);

    // The document is const, and operator[] on a const object must not be used with a missing key;
    // contains() therefore comes first here and in the lookups below.
    const json* nodes = doc.contains("nodes") && doc["nodes"].is_array() ? &doc["nodes"] : nullptr;
    const auto nodeName = [&](const json& index) -> std::string {
        if (!nodes || !index.is_number_unsigned() || index.get<size_t>() >= nodes->size()) return {};
        const json& node = (*nodes)[index.get<size_t>()];
        return node.is_object() && node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>()
                                                                                      : std::string();
    };
    if (auto scenes = doc.find("scenes"); scenes != doc.end() && scenes->is_array() && !scenes->empty()) {
        size_t scene = 0;
        // Without a usable "scene" entry the first scene is taken.
        if (auto s = doc.find("scene"); s != doc.end() && s->is_number_unsigned()) scene = s->get<size_t>();
        if (scene >= scenes->size()) throw BadFile{"names scene " + std::to_string(scene) + ", which it does not hold"};
        const json& sceneObject = (*scenes)[scene];
        if (sceneObject.is_object() && sceneObject.contains("nodes") && sceneObject["nodes"].is_array())
            info.sceneRoots = static_cast<int>(sceneObject["nodes"].size());
    }
    if (auto animations = doc.find("animations"); animations != doc.end() && animations->is_array()) {
        for (const json& animation : *animations) {
            AnimationInfo a;
            if (animation.is_object()) {
                if (animation.contains("name") && animation["name"].is_string()) a.name = animation["name"].get<std::string>();
                if (animation.contains("extras")) a.extras = &animation["extras"];
                const json* channels = animation.contains("channels") ? &animation["channels"] : nullptr;
                if (channels && channels->is_array()) {
                    for (const json& channel : *channels) {
                        if (!channel.is_object() || !channel.contains("target") || !channel["target"].is_object()) continue;
                        const json& target = channel["target"];
                        if (!target.contains("node") || !target.contains("path") || !target["path"].is_string()) continue;
                        // Keyed by the node's name and not its index, because the name is what an
                        // Assimp animation channel carries. Repeated targets fall together in the
                        // set.
                        a.targets.emplace(nodeName(target["node"]), target["path"].get<std::string>());
                    }
                }
            }
            // An entry is added even for an animation that is not an object, so that positions in
            // this list stay equal to positions in the file; AddAnimation() looks up by index
            // first.
            info.animations.push_back(std::move(a));
        }
    }
    return info;
}

// ----- conversion: glTF is right-handed, the engine left-handed; +X is mirrored -----

Vector3 Position(const aiVector3D& v) { return {-v.x, v.y, v.z}; }
// Mirroring x keeps the rotation's x part and flips y and z: a quarter turn about y, (0, 0.707, 0,
// 0.707), becomes (0, -0.707, 0, 0.707), the same turn the other way. The result is scaled to unit
// length. The test is written as !(length > 0) so that NaN also ends in the identity.
Quaternion Rotation(const aiQuaternion& q) {
    Quaternion r(q.x, -q.y, -q.z, q.w);
    const float length = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
    if (!(length > 0.f) || !std::isfinite(length)) return Quaternion::Identity();
    return Quaternion(r.x / length, r.y / length, r.z / length, r.w / length);
}
// Scale keeps its signs: mirroring applies to both sides of the scale matrix, and the two minus
// signs on its x entry cancel.
Vector3 Scale(const aiVector3D& v) { return {v.x, v.y, v.z}; }

// S * m * S with S = diag(-1, 1, 1, 1).
Matrix4x4 Mirrored(const aiMatrix4x4& a) {
    // Entries are negated when exactly one of row and column is 0. The x translation in row 0,
    // column 3 changes sign, as in Position(), while entry (0, 0) is negated twice and stays.
    const float rows[4][4] = {{a.a1, a.a2, a.a3, a.a4}, {a.b1, a.b2, a.b3, a.b4}, {a.c1, a.c2, a.c3, a.c4}, {a.d1, a.d2, a.d3, a.d4}};
    Matrix4x4 m;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) m(r, c) = ((r == 0) != (c == 0)) ? -rows[r][c] : rows[r][c];
    return m;
}

// A slash separates node names in paths such as "pelvis/Rthigh", so one inside a name would read
// as two levels; "L/R" becomes "L_R". The fallback is used only for an empty name.
std::string CleanName(const aiString& name, const char* fallback) {
    std::string text(name.C_Str());
    std::replace(text.begin(), text.end(), '/', '_');
    return text.empty() ? std::string(fallback) : text;
}

bool Finite(const aiVector3D& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Converts one scene and is used for one Run(). It holds references to the scene and the file
// info, so both must outlive it; the Model it returns is shared and built up in m_model along the
// way.
class Importer {
public:
    Importer(std::string file, const aiScene& scene, const FileInfo& info)
        : m_file(std::move(file)), m_scene(scene), m_info(info), m_model(std::make_shared<Model>()) {}

    std::shared_ptr<Model> Run() {
        const aiNode* root = m_scene.mRootNode;
        if (root == nullptr) throw BadFile{"has no scene"};
        // With one root node Assimp's root is that node; with several it adds a root of its own.
        if (m_info.sceneRoots == 1 && StandsForTheModel(*root)) {
            for (unsigned i = 0; i < root->mNumChildren; ++i) AddNode(*root->mChildren[i], -1);
        } else if (m_info.sceneRoots == 1) {
            AddNode(*root, -1);
        } else {
            for (unsigned i = 0; i < root->mNumChildren; ++i) AddNode(*root->mChildren[i], -1);
            // Meshes on the root of a scene with several roots, or with no scene list, have no
            // node of their own to hang on, so they get a plain one.
            if (root->mNumMeshes > 0) AddMeshes(*root, AddPlainNode("Node", -1));
        }
        if (m_model->Nodes().empty()) throw BadFile{"has no nodes in its scene"};
        // Must follow the whole node walk, since a joint may sit anywhere in the tree, also after
        // the mesh it deforms. Animations need the finished tree too, for the paths of their
        // curves.
        ResolveBones();
        for (unsigned i = 0; i < m_scene.mNumAnimations; ++i) AddAnimation(i);
        return m_model;
    }

private:
    // The one root node of a scene is the model itself (the character's or the weapon's object),
    // not a part of it, when nothing makes it more than that: no mesh, no pose of its own, no skin
    // binds to it and no animation moves it. Its children then hang from the holder, so that paths
    // such as "pelvis/Rthigh" start at the object that holds the model.
    bool StandsForTheModel(const aiNode& root) const {
        if (root.mNumMeshes > 0 || !root.mTransformation.IsIdentity()) return false;
        const std::string name(root.mName.C_Str());
        for (unsigned m = 0; m < m_scene.mNumMeshes; ++m) {
            const aiMesh* mesh = m_scene.mMeshes[m];
            if (mesh == nullptr) continue;
            for (unsigned b = 0; b < mesh->mNumBones; ++b)
                if (mesh->mBones[b] != nullptr && name == mesh->mBones[b]->mName.C_Str()) return false;
        }
        for (unsigned a = 0; a < m_scene.mNumAnimations; ++a) {
            const aiAnimation* animation = m_scene.mAnimations[a];
            if (animation == nullptr) continue;
            for (unsigned c = 0; c < animation->mNumChannels; ++c)
                if (animation->mChannels[c] != nullptr && name == animation->mChannels[c]->mNodeName.C_Str()) return false;
        }
        // A root without children is kept as a node, otherwise the model would end up with none.
        return root.mNumChildren > 0;
    }

    // Uses the pose a Model::Node starts with; parent -1 marks a top-level node here and in
    // AddNode().
    int AddPlainNode(std::string name, int parent) {
        Model::Node node;
        node.name = std::move(name);
        node.parent = parent;
        return m_model->AddNode(std::move(node));
    }

    // Adds the node before its children, since they need its index as their parent, and records it
    // in m_nodeOf, through which joints and animation channels are later matched.
    void AddNode(const aiNode& source, int parent) {
        aiVector3D scale, position;
        aiQuaternion rotation;
        source.mTransformation.Decompose(scale, rotation, position);
        // The rotation is left out of this test because Rotation() replaces one that is not finite
        // by the identity.
        if (!Finite(scale) || !Finite(position))
            throw BadFile{"gives node '" + std::string(source.mName.C_Str()) + "' a pose that is not finite"};
        Model::Node node;
        node.name = CleanName(source.mName, "Node");
        node.parent = parent;
        node.position = Position(position);
        node.rotation = Rotation(rotation);
        node.scale = Scale(scale);
        const int index = m_model->AddNode(std::move(node));
        m_nodeOf[&source] = index;
        if (source.mNumMeshes > 0) AddMeshes(source, index);
        for (unsigned i = 0; i < source.mNumChildren; ++i) AddNode(*source.mChildren[i], index);
    }

    // Nodes that list the same meshes in the same order share one part. The key is entered with -1
    // first and then overwritten; -1 stays for a list without triangles, so that is found out once
    // and such nodes get no mesh.
    void AddMeshes(const aiNode& source, int node) {
        std::vector<unsigned> meshes(source.mMeshes, source.mMeshes + source.mNumMeshes);
        auto [it, added] = m_partOf.emplace(meshes, -1);
        if (added) it->second = BuildPart(meshes, source);
        if (it->second >= 0) m_model->SetNodeMesh(node, it->second);
    }

    // Joins the meshes into a single engine mesh with one submesh and one material per source
    // mesh. Their vertices are laid end to end: if the first mesh has 4 vertices, the second
    // starts at base 4 and its index 2 becomes 6. Returns the part's index, or -1 when none of
    // them has triangles.
    int BuildPart(const std::vector<unsigned>& meshIndices, const aiNode& owner) {
        std::vector<const aiMesh*> meshes;
        for (unsigned index : meshIndices) {
            if (index >= m_scene.mNumMeshes || m_scene.mMeshes[index] == nullptr)
                throw BadFile{"gives node '" + std::string(owner.mName.C_Str()) + "' a mesh it does not hold"};
            const aiMesh* mesh = m_scene.mMeshes[index];
            if (mesh->mPrimitiveTypes & aiPrimitiveType_TRIANGLE) meshes.push_back(mesh);
        }
        if (meshes.empty()) return -1;

        // Decides for the joined mesh as a whole, because a vertex array must cover all its
        // vertices. Texture coordinates are kept only if each mesh has them; colours and weights
        // are kept if one mesh has them, and the others are filled up with white or with the first
        // joint.
        bool uv = true, uv2 = true, colors = false, skinned = false;
        for (const aiMesh* mesh : meshes) {
            uv = uv && mesh->HasTextureCoords(0);
            uv2 = uv2 && mesh->HasTextureCoords(1);
            colors = colors || mesh->HasVertexColors(0);
            skinned = skinned || mesh->HasBones();
        }
        std::vector<Vector3> positions, normals;
        std::vector<Vector2> uvs, uvs2;
        std::vector<Color32> colours;
        std::vector<BoneWeight> weights;
        std::vector<std::string> boneNames;
        std::vector<Matrix4x4> bindposes;
        std::vector<int> boneCount;  // weights set per vertex
        std::vector<std::vector<int>> submeshes;
        Model::MeshPart part;
        for (const aiMesh* mesh : meshes) {
            const size_t base = positions.size();
            for (unsigned v = 0; v < mesh->mNumVertices; ++v) {
                if (!Finite(mesh->mVertices[v]))
                    throw BadFile{"gives mesh '" + std::string(mesh->mName.C_Str()) + "' a vertex position that is not a finite number"};
                positions.push_back(Position(mesh->mVertices[v]));
                // A missing normal is filled with straight up so that the normals stay as many as
                // the positions. Normals are mirrored like positions.
                normals.push_back(mesh->HasNormals() ? Position(mesh->mNormals[v]) : Vector3(0.f, 1.f, 0.f));
                // Assimp has already turned the file's texture coordinates to count v from the bottom.
                if (uv) uvs.emplace_back(mesh->mTextureCoords[0][v].x, mesh->mTextureCoords[0][v].y);
                if (uv2) uvs2.emplace_back(mesh->mTextureCoords[1][v].x, mesh->mTextureCoords[1][v].y);
                if (colors) {
                    Color c = Color::White();
                    if (mesh->HasVertexColors(0)) {
                        const aiColor4D& s = mesh->mColors[0][v];
                        // A colour channel that is not finite counts as 1.
                        const auto channel = [](float x) { return std::isfinite(x) ? x : 1.f; };
                        c = Color(channel(s.r), channel(s.g), channel(s.b), channel(s.a));
                    }
                    colours.push_back(c.ToColor32());
                }
            }
            if (skinned) {
                // Runs for each mesh, also one without bones, so the arrays keep pace with the
                // positions. Vertices that receive no weight keep a total of 0 and are dealt with
                // after the loop.
                weights.resize(positions.size(), BoneWeight{{0, 0, 0, 0}, {0.f, 0.f, 0.f, 0.f}});
                boneCount.resize(positions.size(), 0);
                for (unsigned b = 0; b < mesh->mNumBones; ++b) {
                    const aiBone& bone = *mesh->mBones[b];
                    const std::string name(bone.mName.C_Str());
                    // Bones are merged by name across the meshes. The position in boneNames is the
                    // slot used by the weights and by the bind poses, so the two lists must grow
                    // together. A bone met again keeps the bind pose of its first appearance.
                    int slot = static_cast<int>(std::find(boneNames.begin(), boneNames.end(), name) - boneNames.begin());
                    if (slot == static_cast<int>(boneNames.size())) {
                        boneNames.push_back(name);
                        bindposes.push_back(Mirrored(bone.mOffsetMatrix));
                    }
                    for (unsigned w = 0; w < bone.mNumWeights; ++w) {
                        const aiVertexWeight& vw = bone.mWeights[w];
                        if (vw.mVertexId >= mesh->mNumVertices)
                            throw BadFile{"weights a vertex that mesh '" + std::string(mesh->mName.C_Str()) + "' does not have"};
                        // Skips zero, negative and NaN weights before they can take one of the
                        // four slots.
                        if (!(vw.mWeight > 0.f)) continue;
                        const size_t vertex = base + vw.mVertexId;
                        int& count = boneCount[vertex];
                        // Further weights of a full vertex are dropped in the order they arrive,
                        // not by size; the scaling below makes up for what is lost.
                        if (count >= kMaxBonesPerVertex) continue;
                        weights[vertex].boneIndex[static_cast<size_t>(count)] = slot;
                        weights[vertex].weight[static_cast<size_t>(count)] = vw.mWeight;
                        ++count;
                    }
                }
            }
            std::vector<int> indices;
            indices.reserve(static_cast<size_t>(mesh->mNumFaces) * 3);
            for (unsigned f = 0; f < mesh->mNumFaces; ++f) {
                const aiFace& face = mesh->mFaces[f];
                // Points and lines can share a mesh with triangles; their faces are passed over.
                if (face.mNumIndices != 3) continue;
                // The mirrored model looks as it did in the file, fronts counter-clockwise; the
                // engine's fronts are clockwise, so each triangle is turned round.
                for (unsigned k : {0u, 2u, 1u}) {
                    if (face.mIndices[k] >= mesh->mNumVertices)
                        throw BadFile{"has a triangle outside the vertices of mesh '" + std::string(mesh->mName.C_Str()) + "'"};
                    indices.push_back(static_cast<int>(base + face.mIndices[k]));
                }
            }
            submeshes.push_back(std::move(indices));
            // Pushed together with the submesh, so that materials[i] belongs to submesh i.
            part.materials.push_back(MaterialFor(mesh->mMaterialIndex));
        }
        // Scales the weights of a vertex to a sum of 1: 0.5 and 0.3 add up to 0.8 and become 0.625
        // and 0.375.
        if (skinned) {
            for (size_t v = 0; v < weights.size(); ++v) {
                float total = 0.f;
                for (float w : weights[v].weight) total += w;
                if (total > 0.f) {
                    for (float& w : weights[v].weight) w /= total;
                } else {
                    weights[v] = BoneWeight{};  // the skin's first joint
                }
            }
        }

        // Named after the first triangle mesh, else after the node that first used the list, else
        // "Mesh".
        auto mesh = Mesh::Create(CleanName(meshes.front()->mName, CleanName(owner.mName, "Mesh").c_str()));
        mesh->SetVertices(std::move(positions));
        mesh->SetNormals(std::move(normals));
        if (uv) mesh->SetUv(std::move(uvs));
        if (uv2) mesh->SetUv2(std::move(uvs2));
        if (colors) mesh->SetColors32(std::move(colours));
        if (skinned) {
            mesh->SetBoneWeights(std::move(weights));
            mesh->SetBindposes(std::move(bindposes));
        }
        mesh->SetSubMeshCount(static_cast<int>(submeshes.size()));
        for (size_t s = 0; s < submeshes.size(); ++s)
            if (!mesh->SetIndices(std::move(submeshes[s]), MeshTopology::Triangles, static_cast<int>(s), false))
                throw BadFile{"has a mesh whose triangles cannot be used"};
        // Comes after the vertices and all submeshes are set, so the bounds cover the finished
        // mesh.
        mesh->RecalculateBounds();
        part.mesh = std::move(mesh);
        const int index = m_model->AddMesh(std::move(part));
        // The names wait here because the nodes they refer to may not have been added yet;
        // ResolveBones() turns them into node indices.
        if (skinned) m_boneNames[index] = std::move(boneNames);
        return index;
    }

    // Joints are nodes; found by name in the file's tree once every node is known.
    void ResolveBones() {
        // The node indices are pushed in the order of the names, so that slot i of the weights and
        // bind poses still means the same joint.
        for (auto& [partIndex, names] : m_boneNames) {
            std::vector<int> bones;
            for (const std::string& name : names) {
                const aiNode* node = m_scene.mRootNode->FindNode(name.c_str());
                // A node can exist in Assimp's tree and still have no entry here; both cases count
                // as a joint outside the scene and refuse the file, since the skin could not be
                // posed.
                auto it = node ? m_nodeOf.find(node) : m_nodeOf.end();
                if (it == m_nodeOf.end())
                    throw BadFile{"skins mesh '" + m_model->Meshes()[static_cast<size_t>(partIndex)].mesh->MeshName() +
                                  "' to joint '" + name + "', which is not a node of its scene"};
                bones.push_back(it->second);
            }
            m_model->SetBoneNodes(partIndex, std::move(bones));
        }
    }

    // Makes one material per index, so submeshes with the same index share one object and a change
    // to it shows on them all. An index without a material in the scene gets one with the shader's
    // defaults.
    std::shared_ptr<Material> MaterialFor(unsigned index) {
        if (auto it = m_materials.find(index); it != m_materials.end()) return it->second;
        auto material = Material::Create(ModelImporter::kModelShader);
        if (index < m_scene.mNumMaterials && m_scene.mMaterials[index] != nullptr) {
            const aiMaterial& source = *m_scene.mMaterials[index];
            aiString name;
            if (source.Get(AI_MATKEY_NAME, name) == aiReturn_SUCCESS && name.length > 0) material->SetName(name.C_Str());
            aiColor4D color(1.f, 1.f, 1.f, 1.f);
            // A failed lookup leaves the colour untouched, so a material with neither colour ends
            // up white.
            if (source.Get(AI_MATKEY_BASE_COLOR, color) != aiReturn_SUCCESS) source.Get(AI_MATKEY_COLOR_DIFFUSE, color);
            material->SetColor(Color(color.r, color.g, color.b, color.a));
            aiString texture;
            // The diffuse slot is asked only when there is no base colour texture, as || stops at
            // the first success.
            if (source.GetTexture(aiTextureType_BASE_COLOR, 0, &texture) == aiReturn_SUCCESS ||
                source.GetTexture(aiTextureType_DIFFUSE, 0, &texture) == aiReturn_SUCCESS)
                if (auto image = TextureFor(texture.C_Str())) material->SetMainTexture(std::move(image));
        }
        m_materials[index] = material;
        return material;
    }

    // Looks for an embedded image first and then for a file beside the model. Null results are
    // remembered too, so an image shared by several materials is tried, and warned about, once. A
    // missing image does not fail the import.
    std::shared_ptr<Texture2D> TextureFor(const std::string& name) {
        if (auto it = m_textures.find(name); it != m_textures.end()) return it->second;
        std::shared_ptr<Texture2D> texture;
        const std::string where = m_file + ": image '" + name + "'";
        if (const aiTexture* embedded = m_scene.GetEmbeddedTexture(name.c_str())) {
            texture = Texture2D::Create(1, 1);
            // Height 0 is Assimp's mark for an image still in its compressed form; mWidth is then
            // the number of bytes, not of pixels.
            if (embedded->mHeight == 0) {
                if (!texture->LoadImage(std::string(reinterpret_cast<const char*>(embedded->pcData), embedded->mWidth), where))
                    texture.reset();
            } else {
                texture = Texture2D::Create(static_cast<int>(embedded->mWidth), static_cast<int>(embedded->mHeight));
                std::vector<Color32> pixels;
                pixels.reserve(static_cast<size_t>(embedded->mWidth) * embedded->mHeight);
                // Writes the last row first, which gives the engine rows counted from the bottom.
                // The condition tests y and then lowers it, so height 2 visits rows 1 and 0 and
                // the unsigned counter ends cleanly.
                for (unsigned y = embedded->mHeight; y-- > 0;)
                    for (unsigned x = 0; x < embedded->mWidth; ++x) {
                        const aiTexel& t = embedded->pcData[y * embedded->mWidth + x];
                        pixels.emplace_back(t.r, t.g, t.b, t.a);
                    }
                texture->SetPixels32(std::move(pixels));
            }
        } else {
            // The name is taken relative to the model's folder: "skin.png" in
            // "Resources/Models/a.gltf" is looked for as "Resources/Models/skin.png".
            const std::string file = FolderOf(m_file) + name;
            if (DataPath::Exists(file)) {
                if (auto bytes = DataPath::ReadText(file)) {
                    texture = Texture2D::Create(1, 1);
                    if (!texture->LoadImage(*bytes, file)) texture.reset();
                }
            } else {
                PlatformLog::Warning("ModelImporter::FromGltf() ... " + where + " is not in the data folder (looked for '" +
                                     file + "'); the material draws untextured");
            }
        }
        // Runs once for whichever way filled the texture, after its pixels are in place.
        if (texture) texture->Apply();
        m_textures[name] = texture;
        return texture;
    }

    // Takes the keys from Assimp and the name, the animated properties and the extras from the
    // JSON entry that belongs to them.
    void AddAnimation(unsigned index) {
        const aiAnimation& source = *m_scene.mAnimations[index];
        // Assimp keeps the file's order; a name match guards against a reader that skips one.
        const AnimationInfo* info = index < m_info.animations.size() ? &m_info.animations[index] : nullptr;
        // The index decides as long as the names agree or Assimp gives no name. When no other
        // entry matches by name, the one found by index stays in use.
        if (info == nullptr || (source.mName.length > 0 && info->name != source.mName.C_Str())) {
            for (const AnimationInfo& candidate : m_info.animations)
                if (!candidate.name.empty() && candidate.name == source.mName.C_Str()) info = &candidate;
        }
        std::string name = info && !info->name.empty() ? info->name : std::string(source.mName.C_Str());
        std::replace(name.begin(), name.end(), '/', '_');
        // An animation without a name is called by its index, such as "Take2" for the third one.
        if (name.empty()) name = "Take" + std::to_string(index);
        const std::string where = m_file + ": animation '" + name + "'";
        // Checked after the name is cleaned, so "a/b" and "a_b" count as the same name. The first
        // clip keeps it.
        if (m_model->FindClip(name)) {
            PlatformLog::Warning("ModelImporter::FromGltf() ... " + where + " has the name of an earlier one; it is left out");
            return;
        }
        // At 1000 ticks per second a key at tick 500 lies at 0.5 s. A rate of 0 means that Assimp
        // gives none.
        const double secondsPerTick = source.mTicksPerSecond > 0.0 ? 1.0 / source.mTicksPerSecond : kSecondsPerTickFallback;
        auto clip = AnimationClip::Create(name, 0.f);
        float last = 0.f;
        for (unsigned c = 0; c < source.mNumChannels; ++c) {
            const aiNodeAnim& channel = *source.mChannels[c];
            const std::string nodeName(channel.mNodeName.C_Str());
            const aiNode* node = m_scene.mRootNode->FindNode(channel.mNodeName);
            auto it = node ? m_nodeOf.find(node) : m_nodeOf.end();
            if (it == m_nodeOf.end()) continue;  // a node outside the scene
            // Assimp can give a channel keys for a property the file does not animate. Without
            // this filter the clip would hold that property still and override whatever else moves
            // it. With no JSON entry to ask, all keys are taken.
            const auto animates = [&](const char* path) { return !info || info->targets.count({nodeName, path}) > 0; };
            TransformCurve curve;
            curve.path = m_model->NodePath(it->second);
            // Converts a time and, as a side effect, raises last to the latest key used so far;
            // the clip's length depends on every key passing through here.
            const auto seconds = [&](double ticks) {
                const float t = static_cast<float>(ticks * secondsPerTick);
                last = std::max(last, t);
                return t;
            };
            if (animates("translation"))
                for (unsigned k = 0; k < channel.mNumPositionKeys; ++k)
                    curve.position.push_back({seconds(channel.mPositionKeys[k].mTime), Position(channel.mPositionKeys[k].mValue)});
            if (animates("rotation"))
                for (unsigned k = 0; k < channel.mNumRotationKeys; ++k)
                    curve.rotation.push_back({seconds(channel.mRotationKeys[k].mTime), Rotation(channel.mRotationKeys[k].mValue)});
            if (animates("scale"))
                for (unsigned k = 0; k < channel.mNumScalingKeys; ++k)
                    curve.scale.push_back({seconds(channel.mScalingKeys[k].mTime), Scale(channel.mScalingKeys[k].mValue)});
            if (!curve.position.empty() || !curve.rotation.empty() || !curve.scale.empty()) clip->AddCurve(std::move(curve));
        }
        const float duration = static_cast<float>(source.mDuration * secondsPerTick);
        // The later of the last key and the stated duration, so no key lies beyond the end. This
        // must be set before ReadExtras(), which measures event times against the clip's length.
        clip->SetLength(std::max(last, std::isfinite(duration) ? duration : 0.f));
        if (info && info->extras) ReadExtras(*info->extras, *clip, where);
        m_model->AddClip(std::move(clip));
    }

    // Nothing in the extras can fail the import: an entry that cannot be used is warned about or
    // ignored, and the clip stays usable.
    static void ReadExtras(const json& extras, AnimationClip& clip, const std::string& where) {
        if (!extras.is_object()) return;
        if (auto it = extras.find("wrapMode"); it != extras.end()) {
            const std::optional<WrapMode> mode = it->is_string() ? ParseWrapMode(it->get<std::string>()) : std::nullopt;
            if (mode) {
                clip.SetWrapMode(*mode);
            } else {
                PlatformLog::Warning("ModelImporter::FromGltf() ... " + where + ": extras \"wrapMode\" " + JsonFile::Excerpt(*it) +
                                     " is not Default, Once, Loop, PingPong or ClampForever; the clip keeps Default");
            }
        }
        auto events = extras.find("events");
        if (events == extras.end()) return;
        if (!events->is_array()) {
            PlatformLog::Warning("ModelImporter::FromGltf() ... " + where + ": extras \"events\" is not an array; no events");
            return;
        }
        for (size_t i = 0; i < events->size(); ++i) {
            const json& e = (*events)[i];
            const std::string at = where + " event " + std::to_string(i);
            if (!e.is_object() || !e.contains("function") || !e["function"].is_string() ||
                e["function"].get<std::string>().empty() || !e.contains("time") || !e["time"].is_number()) {
                PlatformLog::Warning("ModelImporter::FromGltf() ... " + at +
                                     " needs a \"time\" (seconds) and a non-empty \"function\"; skipped");
                continue;
            }
            AnimationEvent event;
            event.functionName = e["function"].get<std::string>();
            // Checked as the file's double: a time beyond float range must not be narrowed first.
            const double time = e["time"].get<double>();
            // Written as a negated range so that a NaN would be refused too. Both ends are
            // allowed: in a clip of 2 s an event at 2.0 is kept and one at 2.1 is skipped.
            if (!(time >= 0.0 && time <= clip.Length())) {
                PlatformLog::Warning("ModelImporter::FromGltf() ... " + at + " ('" +
                                     JsonFile::Excerpt(std::string_view(event.functionName)) + "') lies at " +
                                     JsonFile::Excerpt(e["time"]) + " s, outside the clip's 0.." + std::to_string(clip.Length()) +
                                     " s; skipped");
                continue;
            }
            event.time = static_cast<float>(time);
            // Counts the arguments the event gives, since it can carry one. A value of the wrong
            // kind is not counted, so an event whose "int" is a string is added without an
            // argument.
            int arguments = 0;
            if (auto f = e.find("float"); f != e.end() && f->is_number()) {
                const double value = f->get<double>();
                // A larger value would not fit when narrowed to float, so the event is dropped
                // before the cast.
                if (!(std::fabs(value) <= std::numeric_limits<float>::max())) {
                    PlatformLog::Warning("ModelImporter::FromGltf() ... " + at + " ('" +
                                         JsonFile::Excerpt(std::string_view(event.functionName)) + "') has \"float\" " +
                                         JsonFile::Excerpt(*f) + ", beyond float range; skipped");
                    continue;
                }
                event.argument = AnimationEventArgument::Float;
                event.floatParameter = static_cast<float>(value);
                ++arguments;
            }
            // "param" is the content generator's name for the integer parameter.
            for (const char* key : {"int", "param"})
                if (auto n = e.find(key); n != e.end() && n->is_number_integer()) {
                    event.argument = AnimationEventArgument::Int;
                    event.intParameter = n->get<int>();
                    ++arguments;
                }
            if (auto s = e.find("string"); s != e.end() && s->is_string()) {
                event.argument = AnimationEventArgument::String;
                event.stringParameter = s->get<std::string>();
                ++arguments;
            }
            if (auto o = e.find("object"); o != e.end() && o->is_string()) {
                // Shares stringParameter with "string"; the argument kind tells a receiver which
                // of the two was meant.
                event.argument = AnimationEventArgument::ObjectName;
                event.stringParameter = o->get<std::string>();
                ++arguments;
            }
            // With "float": 1 and "int": 2 the count is 2. The event has been partly filled by
            // then, but it is local and is simply dropped.
            if (arguments > 1) {
                PlatformLog::Warning("ModelImporter::FromGltf() ... " + at + " ('" + JsonFile::Excerpt(std::string_view(event.functionName)) +
                                     "') gives more than one of float, int (or param), string, object; skipped");
                continue;
            }
            clip.AddEvent(std::move(event));
        }
    }

    // The name as the caller gave it, used in warnings and to find images beside the model.
    std::string m_file;
    // Owned by the Assimp importer in Import(), which must not be destroyed or read another file
    // while this object is in use.
    const aiScene& m_scene;
    const FileInfo& m_info;
    std::shared_ptr<Model> m_model;
    // Leads from an Assimp node to its index in the model; a node missing here was not taken into
    // the model.
    std::unordered_map<const aiNode*, int> m_nodeOf;
    std::map<std::vector<unsigned>, int> m_partOf;
    // Keyed by part index and filled for skinned parts; each list is in slot order.
    std::map<int, std::vector<std::string>> m_boneNames;
    std::map<unsigned, std::shared_ptr<Material>> m_materials;
    std::map<std::string, std::shared_ptr<Texture2D>> m_textures;
};

// Checks the JSON, lets Assimp build the scene and converts it. Throws BadFile, or whatever
// exception passes through, and leaves the reporting to FromGltf().
std::shared_ptr<Model> Import(const std::string& file, const std::string& bytes) {
    const FileInfo info = ReadFileInfo(bytes);
    const bool binary = bytes.size() >= 4 && ReadU32(bytes, 0) == kGlbMagic;
    // Assimp picks its reader by the name's suffix; the content decides which one is right.
    std::string virtualName = file;
    // Cuts a suffix only in the last part of the path and never the whole of it: "Models/.glb"
    // keeps its name. With no slash, rfind() + 1 wraps to 0, so the dot just must not come first.
    // Binary content named "Models/a.gltf" becomes "Models/a.glb"; the folder stays, so relative
    // names still resolve.
    if (const size_t dot = virtualName.rfind('.'); dot != std::string::npos && dot > virtualName.rfind('/') + 1)
        virtualName.erase(dot);
    virtualName += binary ? ".glb" : ".gltf";

    Assimp::Importer importer;
    importer.SetIOHandler(new DataFolderIO(virtualName, bytes));  // the importer owns it
    // The conversion relies on these: BuildPart() skips faces that are not triangles and keeps
    // four weights per vertex. Normals are generated where a mesh has none.
    const unsigned flags = aiProcess_Triangulate | aiProcess_LimitBoneWeights | aiProcess_GenNormals |
                           aiProcess_ValidateDataStructure;
    const aiScene* scene = nullptr;
    try {
        scene = importer.ReadFile(virtualName, flags);
    } catch (const std::exception& e) {
        throw BadFile{std::string("could not be read: ") + e.what()};
    }
    if (scene == nullptr) {
        std::string why = importer.GetErrorString();
        // Drops the reader's own prefix, which is 6 characters long, because the message already
        // names the file.
        if (why.rfind("GLTF: ", 0) == 0) why = why.substr(6);
        throw BadFile{"could not be read: " + (why.empty() ? std::string("the glTF reader gave no reason") : why)};
    }
    if (scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE) throw BadFile{"is incomplete (the glTF reader could not build its scene)"};
    // The scene lives inside the local importer and goes away on return, so the conversion has to
    // be finished here; the Model keeps no pointer to it.
    return Importer(file, *scene, info).Run();
}

// The variable exists so that the lambda runs during static initialisation and registers both
// suffixes before main().
const bool s_registered = [] {
    for (const char* suffix : {".gltf", ".glb"}) {
        const std::string ending = suffix;
        Resources::RegisterLoader(ResourceLoader{
            ending, [ending](std::string_view path, const std::string& bytes) -> std::shared_ptr<Resource> {
                return ModelImporter::FromGltf("Resources/" + std::string(path) + ending, bytes);
            }});
    }
    return true;
}();

}  // namespace

// Returns null on failure and puts the message in error if one is given, otherwise in the log. On
// success error is cleared, so an old message does not remain. Warnings about textures and events
// are logged in either case.
std::shared_ptr<Model> ModelImporter::FromGltf(std::string_view file, const std::string& bytes, std::string* error) {
    const std::string name(file);
    std::string message;
    try {
        std::shared_ptr<Model> model = Import(name, bytes);
        // The resource name: "Resources/Models/Zombie.glb" -> "Models/Zombie".
        std::string resource = name.rfind("Resources/", 0) == 0 ? name.substr(10) : name;
        // The dot must come after the last slash, so that "Models.v2/Zombie" is not cut inside its
        // folder name.
        if (const size_t dot = resource.rfind('.'); dot != std::string::npos && (resource.rfind('/') == std::string::npos ||
                                                                                  dot > resource.rfind('/')))
            resource.erase(dot);
        model->SetPath(resource);
        if (error) error->clear();
        return model;
    } catch (const BadFile& bad) {
        // BadFile is not derived from std::exception, so it needs this handler of its own; the
        // next one takes errors from the libraries, such as a failed allocation.
        message = "ModelImporter::FromGltf(): '" + name + "' " + bad.what + "; the model is not loaded";
    } catch (const std::exception& e) {
        message = "ModelImporter::FromGltf(): '" + name + "' could not be read: " + e.what() + "; the model is not loaded";
    }
    if (error) {
        *error = message;
    } else {
        PlatformLog::Error(message);
    }
    return nullptr;
}

}  // namespace engine

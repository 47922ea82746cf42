#include "tools/contentgen/PickupModels.h"

#include <string>

#include "tools/contentgen/Clip.h"
#include "tools/contentgen/GltfBuilder.h"
#include "tools/contentgen/MeshBuilder.h"

namespace contentgen {

namespace {

constexpr Colour kOlive{0.30f, 0.36f, 0.16f};
constexpr Colour kDarkOlive{0.20f, 0.25f, 0.10f};
constexpr Colour kStencil{0.92f, 0.80f, 0.20f};
constexpr Colour kBrass{0.80f, 0.62f, 0.22f};
constexpr Colour kCloth{0.55f, 0.40f, 0.22f};
constexpr Colour kCord{0.30f, 0.20f, 0.10f};
constexpr Colour kGold{1.00f, 0.80f, 0.15f};
constexpr Colour kDarkGold{0.80f, 0.58f, 0.08f};

constexpr float kAppearTime = 0.3f;   // seconds
constexpr float kCollectTime = 0.3f;  // seconds
constexpr float kExpireTime = 0.6f;   // seconds

Box B(Vec3 centre, Vec3 size, Colour colour, float top = 1.f) {
    return {"", centre, size, colour, top, 1.f};
}

Pose Scaled(float s) {
    Pose p;
    p.scale["Body"] = {s, s, s};
    return p;
}

// The model: root `name`, its mesh on the child "Body", and the three clips that scale the body.
std::vector<uint8_t> BuildPickupGlb(const std::string& name, const std::vector<Box>& boxes) {
    GltfBuilder gltf;
    const int root = gltf.AddNode(name, -1);
    const int body = gltf.AddNode("Body", root);
    const int material = gltf.AddMaterial(name + "_Material", 0.6f, 0.1f);
    MeshBuilder mesh;
    for (const Box& box : boxes) mesh.Add(box);
    gltf.SetMesh(body, gltf.AddMesh(name + "_Body", mesh.Data(), material, false));

    auto add = [&](const char* clipName, float length, int keys, const std::vector<Stage>& stages) {
        Clip clip = SampleClip(clipName, length, keys, false, [&](float t) { return Sequence(stages, t); });
        clip.body = false;
        gltf.AddAnimation(clip, {}, -1, 1.f);
    };
    add("Appear", kAppearTime, 7, {{0.f, Scaled(0.f)}, {0.7f, Scaled(1.15f)}, {1.f, Scaled(1.f)}});
    add("Collect", kCollectTime, 7, {{0.f, Scaled(1.f)}, {0.35f, Scaled(1.3f)}, {1.f, Scaled(0.f)}});
    add("Expire", kExpireTime, 7, {{0.f, Scaled(1.f)}, {1.f, Scaled(0.f)}});
    return gltf.ToGlb();
}

}  // namespace

std::vector<uint8_t> BuildAmmoBoxGlb() {
    // A military ammunition can: olive body, a darker lid with a carrying handle, a yellow stencil
    // band on both long sides and a few brass rounds strapped to one end.
    std::vector<Box> boxes = {
        B({0.f, -0.02f, 0.f}, {0.36f, 0.18f, 0.20f}, kOlive),
        B({0.f, 0.085f, 0.f}, {0.37f, 0.03f, 0.21f}, kDarkOlive),
        B({0.f, 0.115f, 0.f}, {0.14f, 0.02f, 0.03f}, kDarkOlive),
        B({-0.08f, 0.105f, 0.f}, {0.02f, 0.03f, 0.03f}, kDarkOlive),
        B({0.08f, 0.105f, 0.f}, {0.02f, 0.03f, 0.03f}, kDarkOlive),
        B({0.f, -0.01f, 0.101f}, {0.26f, 0.05f, 0.004f}, kStencil),
        B({0.f, -0.01f, -0.101f}, {0.26f, 0.05f, 0.004f}, kStencil),
    };
    for (int i = 0; i < 3; ++i) {
        const float z = -0.05f + 0.05f * static_cast<float>(i);
        boxes.push_back(B({0.19f, -0.02f, z}, {0.02f, 0.12f, 0.025f}, kBrass, 0.6f));
    }
    return BuildPickupGlb("AmmoBox", boxes);
}

std::vector<uint8_t> BuildCoinBagGlb() {
    // A tied cloth money bag with a gold coin stamped on front and back, and a short stack of gold
    // coins leaning on it.
    std::vector<Box> boxes = {
        B({0.f, -0.06f, 0.f}, {0.24f, 0.08f, 0.22f}, kCloth, 1.05f),
        B({0.f, 0.03f, 0.f}, {0.25f, 0.10f, 0.23f}, kCloth, 0.55f),
        B({0.f, 0.10f, 0.f}, {0.08f, 0.04f, 0.07f}, kCord),
        B({0.f, 0.14f, 0.f}, {0.14f, 0.05f, 0.12f}, kCloth, 1.3f),
        B({0.f, -0.01f, 0.113f}, {0.10f, 0.10f, 0.01f}, kGold),
        B({0.f, -0.01f, 0.119f}, {0.04f, 0.06f, 0.004f}, kDarkGold),
        B({0.f, -0.01f, -0.113f}, {0.10f, 0.10f, 0.01f}, kGold),
        B({0.f, -0.01f, -0.119f}, {0.04f, 0.06f, 0.004f}, kDarkGold),
    };
    for (int i = 0; i < 3; ++i) {
        const float y = -0.09f + 0.022f * static_cast<float>(i);
        boxes.push_back(B({0.17f, y, 0.06f}, {0.08f, 0.018f, 0.08f}, i % 2 == 0 ? kGold : kDarkGold));
    }
    return BuildPickupGlb("CoinBag", boxes);
}

}  // namespace contentgen

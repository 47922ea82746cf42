/*
 * Builds small box models in memory as binary glTF and, separately, the JSON templates that point
 * at those models by resource path. A model goes from a list of boxes through one shared builder,
 * which makes a root node with a mesh node under it. A template goes from a few numbers to an
 * array of components, then to text with a path. The two halves share no state and may run in
 * either order. They meet in their names alone, so a renamed model must be renamed in its template
 * too.
 */
#include "tools/contentgen/ItemModels.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/contentgen/GltfBuilder.h"
#include "tools/contentgen/MeshBuilder.h"

namespace contentgen {
namespace {

constexpr Colour kOlive{0.28f, 0.34f, 0.15f};
constexpr Colour kDarkOlive{0.18f, 0.22f, 0.09f};
constexpr Colour kSteel{0.55f, 0.56f, 0.58f};
// Used for the rocket's nose as well as the sticky pad, so a change shows on both.
constexpr Colour kPad{0.75f, 0.12f, 0.10f};
constexpr Colour kYellow{0.90f, 0.75f, 0.15f};
constexpr Colour kGrey{0.42f, 0.43f, 0.45f};
constexpr Colour kRedLight{1.00f, 0.20f, 0.15f};

// The bone stays empty because no skeleton is used, and the front scale is fixed at 1. A box that
// narrows towards +Z is written out in full, as the rocket's nose is.
Box B(Vec3 centre, Vec3 size, Colour colour, float top = 1.f) {
    return {"", centre, size, colour, top, 1.f};
}

// An egg of stacked, tapered boxes with the fuse head, lever and ring on top.
std::vector<Box> Egg(Colour body, Colour band) {
    // The stacked boxes touch without gaps: y runs from -0.035 to -0.015, to 0.015, to 0.035 and,
    // for the fuse head, to 0.051. If one height changes, its neighbours must move. The lowest box
    // widens to 0.05 × 1.25 = 0.0625, almost the band's 0.064.
    return {
        B({0.f, -0.025f, 0.f}, {0.05f, 0.02f, 0.05f}, body, 1.25f),
        B({0.f, 0.f, 0.f}, {0.064f, 0.03f, 0.064f}, band),
        B({0.f, 0.025f, 0.f}, {0.06f, 0.02f, 0.06f}, body, 0.75f),
        B({0.f, 0.043f, 0.f}, {0.022f, 0.016f, 0.022f}, kSteel),
        B({0.f, 0.02f, 0.028f}, {0.012f, 0.05f, 0.006f}, kSteel),
        B({0.02f, 0.047f, 0.f}, {0.004f, 0.018f, 0.018f}, kSteel),
    };
}

// Parts are linked by the indices that the Add calls return, so each part is added before the one
// that uses it. Box centres are relative to the Body node, which sits at the root's origin.
std::vector<uint8_t> Build(const std::string& name, const std::vector<Box>& boxes) {
    GltfBuilder gltf;
    const int root = gltf.AddNode(name, -1);
    const int body = gltf.AddNode("Body", root);
    const int material = gltf.AddMaterial(name + "_Material", 0.55f, 0.2f);
    MeshBuilder mesh;
    for (const Box& box : boxes) mesh.Add(box);
    gltf.SetMesh(body, gltf.AddMesh(name + "_Body", mesh.Data(), material, false));
    return gltf.ToGlb();
}

}  // namespace

// The body ends at z 0.25, where the nose begins; its tip narrows to 0.08 × 0.3 = 0.024. Two
// crossed plates 0.24 long pass through the 0.08 body and stand out 0.08 on each side, which makes
// the four fins.
std::vector<uint8_t> BuildRocketGlb() {
    // Nose along +Z: a grey body, a red tapered nose, four dark fins and the nozzle.
    return Build("Rocket", {B({0.f, 0.f, 0.f}, {0.08f, 0.08f, 0.5f}, kGrey),
                            {"", {0.f, 0.f, 0.32f}, {0.08f, 0.08f, 0.14f}, kPad, 1.f, 0.3f},
                            B({0.f, 0.f, -0.22f}, {0.24f, 0.01f, 0.1f}, kDarkOlive),
                            B({0.f, 0.f, -0.22f}, {0.01f, 0.24f, 0.1f}, kDarkOlive),
                            B({0.f, 0.f, -0.27f}, {0.05f, 0.05f, 0.04f}, kSteel)});
}

std::vector<uint8_t> BuildGrenadeFragGlb() {
    return Build("GrenadeFrag", Egg(kOlive, kDarkOlive));
}

// The frag's two colours are swapped. The pad spans z 0.030 to 0.038, so its back is sunk 2 mm
// into the band, whose front is at 0.032.
std::vector<uint8_t> BuildGrenadeStickyGlb() {
    std::vector<Box> boxes = Egg(kDarkOlive, kOlive);
    boxes.push_back(B({0.f, 0.f, 0.034f}, {0.05f, 0.05f, 0.008f}, kPad));
    return Build("GrenadeSticky", boxes);
}

std::vector<uint8_t> BuildGrenadeBaitGlb() {
    return Build("GrenadeBait", Egg(kYellow, kDarkOlive));
}

// This model is used twice, by the bomblet's own template and by the four children of the cluster,
// so a new size shows in both.
std::vector<uint8_t> BuildGrenadeClusterChildGlb() {
    return Build("GrenadeClusterChild", {B({0.f, 0.f, 0.f}, {0.03f, 0.05f, 0.03f}, kYellow),
                                         B({0.f, 0.03f, 0.f}, {0.012f, 0.01f, 0.012f}, kSteel)});
}

// The template gives this canister a collider 0.06 wide and 0.1 high, so keep the two in step.
std::vector<uint8_t> BuildBaitGlb() {
    return Build("Bait", {B({0.f, -0.01f, 0.f}, {0.06f, 0.08f, 0.06f}, kGrey),
                          B({0.f, 0.037f, 0.f}, {0.064f, 0.014f, 0.064f}, kDarkOlive),
                          B({0.f, 0.05f, 0.f}, {0.02f, 0.014f, 0.02f}, kRedLight)});
}

}  // namespace contentgen

// ----- The gadget templates -----

namespace contentgen {
namespace {

using nlohmann::json;

// Stick to walls, floors and zombies' bodies: "Default", "Floor" and "EnemyBox".
constexpr int kStickToLayers = (1 << 0) | (1 << 14) | (1 << 15);

// Held in the hand until thrown: the body kinematic and the collider off (the throw turns both on).
// A round body (radius > 0) rolls to rest on its drag; a canister (size given) lies where it falls.
json Body(float mass, float radius, float height = 0.f) {
    // A height of 0 with a positive radius picks the sphere; otherwise the box is 2 × radius wide.
    // The bait's radius 0.03 and height 0.1 give 0.06 × 0.1 × 0.06.
    json collider = radius > 0.f && height == 0.f
                        ? json{{"type", "SphereCollider"},
                               {"enabled", false},
                               {"fields", {{"m_Radius", radius}, {"m_Material", {{"resource", "PhysicMaterials/Metal"}}}}}}
                        : json{{"type", "BoxCollider"},
                               {"enabled", false},
                               {"fields",
                                {{"m_Size", json::array({2.f * radius, height, 2.f * radius})},
                                 {"m_Material", {{"resource", "PhysicMaterials/Metal"}}}}}};
    return json::array({
        {{"type", "Rigidbody"},
         {"fields", {{"m_Mass", mass}, {"m_Drag", 0.3f}, {"m_AngularDrag", 2.f}, {"m_IsKinematic", true}}}},
        collider,
    });
}

// The clip loops, so one recording can cover fuses from 1 s to 5 s and the bait's 12 s.
json Audio(const std::string& clip, float volume) {
    return {{"type", "AudioSource"},
            {"fields",
             {{"m_Clip", {{"resource", "Sounds/Items/" + clip}}},
              {"m_Loop", true},
              {"m_PlayOnAwake", false},
              {"m_SpatialBlend", 1.0f},
              {"m_Volume", volume},
              {"m_MaxDistance", 30.0f}}}};
}

// Rows are filled by position, so two swapped floats, such as delay and radius, would still
// compile. The pointers own nothing; they refer to string literals.
struct Frag {
    const char* name;
    const char* comment;
    const char* component;
    const char* type;  // E_ImportantObjectType
    float speed, damageCoef, delay, radius;
    const char* explosion;
};

// The comment must hold no line break, since only its first line gets a marker, and whatever reads
// the file must accept // lines. The JSON library sorts object keys by name, while arrays keep
// their order.
TemplateFile Text(const std::string& path, const std::string& comment, const json& doc) {
    return {path, "// " + comment +
                      "\n// Written by tools/contentgen (ItemModels.cpp): change the generator, not this file.\n" +
                      doc.dump(2) + "\n"};
}

// One name gives the path, the object's name and the model, so "GrenadeFrag" needs a model at
// Models/Items/GrenadeFrag.
TemplateFile FragTemplate(const Frag& f) {
    json components = Body(0.4f, f.radius);
    components.push_back(Audio("GrenadeFuse", 0.4f));
    json fields = {{"Speed", f.speed},
                   {"DamageCoef", f.damageCoef},
                   {"m_ImportantObjectType", f.type},
                   {"m_Explosion", {{"resource", std::string("Items/Explosions/") + f.explosion}}},
                   {"m_ExplosionDelay", f.delay}};
    // Compared through std::string because == on two char pointers would compare addresses instead
    // of text.
    if (std::string(f.component) == "ProjectileGrenadeSticky") fields["m_StickToLayers"] = kStickToLayers;
    components.push_back({{"type", f.component}, {"fields", fields}});
    return Text(std::string("Items/") + f.name + ".json", f.comment,
                {{"name", f.name}, {"model", {{"resource", std::string("Models/Items/") + f.name}}},
                 {"components", components}});
}

// The puff of smoke the cluster gives as it bursts open.
json Puff() {
    // With a rate of 0, the smoke comes from the single burst, whose 12 equals m_MaxParticles;
    // raise both together. The keys fade the start colour's alpha to 0, and the fixed seed repeats
    // the same puff.
    return {{"type", "ParticleSystem"},
            {"fields",
             {{"m_Duration", 0.1f},
              {"m_Loop", false},
              {"m_StartLifetime", {{"min", 0.5f}, {"max", 0.9f}}},
              {"m_StartSpeed", {{"min", 0.5f}, {"max", 1.5f}}},
              {"m_StartSize", {{"min", 0.2f}, {"max", 0.35f}}},
              {"m_StartColor", json::array({0.7f, 0.68f, 0.62f, 0.8f})},
              {"m_GravityModifier", -0.05f},
              {"m_MaxParticles", 12},
              {"m_EmissionRate", 0},
              {"m_Bursts", json::array({{{"time", 0}, {"count", 12}}})},
              {"m_SimulationSpace", "World"},
              {"m_PlayOnAwake", false},
              {"m_Shape", "Sphere"},
              {"m_ShapeRadius", 0.05f},
              {"m_ColorOverLifetime",
               {{"keys", json::array({{{"time", 0}, {"color", json::array({1, 1, 1, 1})}},
                                      {{"time", 1}, {"color", json::array({1, 1, 1, 0})}}})}}},
              {"m_AutoRandomSeed", false},
              {"m_RandomSeed", 4101},
              {"m_Material", {{"resource", "Effects/ParticleAlpha"}}}}}};
}

}  // namespace

std::vector<TemplateFile> ItemTemplates() {
    // The seconds in the descriptions are typed by hand, not taken from the delay column, so
    // change both together.
    static const Frag kFrags[] = {
        {"GrenadeFrag", "The frag grenade: bounces, and bursts 3 s after the throw or on striking a zombie.",
         "ProjectileGrenadeFrag", "Grenade", 12.f, 1.5f, 3.f, 0.04f, "Grenade"},
        {"GrenadeSticky", "The sticky grenade: holds to the first wall, floor or zombie it flies into, bursts 3 s after the throw.",
         "ProjectileGrenadeSticky", "Grenade", 12.f, 1.5f, 3.f, 0.04f, "Grenade"},
        {"GrenadeBait", "The bait grenade: a frag the zombies take for bait; it bursts 5 s after the throw.",
         "ProjectileGrenadeFrag", "GrenadeBait", 11.f, 1.5f, 5.f, 0.04f, "Grenade"},
        {"GrenadeClusterChild", "A cluster grenade's bomblet: a small frag with a short fuse.",
         "ProjectileGrenadeFrag", "Grenade", 4.f, 0.6f, 1.f, 0.025f, "GrenadeSmall"},
    };
    std::vector<TemplateFile> files;
    for (const Frag& f : kFrags) files.push_back(FragTemplate(f));

    // The cluster names no model of its own; its visible shape comes from the children added
    // below.
    json cluster = Body(0.6f, 0.06f);
    cluster.push_back(Audio("GrenadeFuse", 0.4f));
    cluster.push_back(Puff());
    // The ref names this template's own root, which holds the particle system pushed just above.
    cluster.push_back({{"type", "ProjectileGrenadeCluster"},
                       {"fields",
                        {{"m_ChildPrefab", {{"resource", "Items/GrenadeClusterChild"}}},
                         {"m_ActivationEffect", json::array({{{"ref", "GrenadeCluster"}, {"component", "ParticleSystem"}}})},
                         {"m_ActivationDelay", 2.f},
                         {"Speed", 11.f}}}});
    // Four bomblets strapped together, each on a node of its own that faces up and out: the nodes
    // the cluster throws its bomblets from, along their forward axes.
    json bomblets = json::array();
    // Kept in degrees for the euler field; sin and cos need the radians worked out in the loop.
    // The loop's 4 must match this list.
    const float yaws[] = {0.f, 90.f, 180.f, 270.f};
    for (int i = 0; i < 4; ++i) {
        const float yaw = yaws[i] * 3.14159265f / 180.f;
        // Yaw 0 gives (0, 0, 0.03) and yaw 90 gives (0.03, 0, 0) up to rounding, so each bomblet
        // lies on the side it faces. With the 35 degree tilt, its forward axis points about 0.82
        // outwards and 0.57 up.
        bomblets.push_back({{"name", "Bomblet" + std::to_string(i + 1)},
                            {"position", json::array({0.03f * std::sin(yaw), 0.f, 0.03f * std::cos(yaw)})},
                            {"rotation", {{"euler", json::array({-35.f, yaws[i], 0.f})}}},
                            {"model", {{"resource", "Models/Items/GrenadeClusterChild"}}}});
    }
    files.push_back(Text("Items/GrenadeCluster.json",
                         "The cluster grenade: 2 s after the throw or on striking a zombie it bursts into four bomblets.",
                         {{"name", "GrenadeCluster"}, {"components", cluster}, {"children", bomblets}}));

    // Passing a height selects the box collider, so the canister does not roll like the round
    // grenades.
    json bait = Body(0.3f, 0.03f, 0.1f);
    bait.push_back(Audio("BaitCall", 0.8f));
    bait.push_back({{"type", "ProjectileBait"}, {"fields", {{"m_Speed", 9.f}, {"m_Timer", 12.f}, {"m_ImportantObjectType", "Bait"}}}});
    files.push_back(Text("Items/Bait.json", "The bait: calls out and draws zombies for 12 s after the throw, then goes.",
                         {{"name", "Bait"}, {"model", {{"resource", "Models/Items/Bait"}}}, {"components", bait}}));
    // Unlike the grenades, the rocket gets no Rigidbody, collider or sound here. It shares its
    // explosion with three of the grenades, so a change to that effect reaches it too.
    files.push_back(Text("Items/Rocket.json",
                         "A homing rocket: flies at its shot's speed, turns towards its target and bursts on what it strikes.",
                         {{"name", "Rocket"},
                          {"model", {{"resource", "Models/Items/Rocket"}}},
                          {"components", json::array({{{"type", "ProjectileRocket"},
                                                       {"fields",
                                                        {{"m_Explosion", {{"resource", "Items/Explosions/Grenade"}}},
                                                         {"m_AngularSpeed", 90.f}}}}})}}));
    return files;
}

}  // namespace contentgen

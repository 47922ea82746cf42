/*
 * Produces the two placed sentry guns as data: a glTF model put together from coloured boxes, and
 * the JSON template that gives that model its components. Both guns run through the same two
 * builders and differ by a constant look and by the aim and weapon settings passed in. The
 * builders are linked by names alone: the template points at model nodes by paths such as
 * Turret/Base/Neck/Barrel/Muzzle, so a node renamed or moved on one side must be changed on the
 * other. Results go back to the caller as bytes and as path-and-text pairs.
 */
#include "tools/contentgen/TurretModels.h"

#include <string>

#include <nlohmann/json.hpp>

#include "tools/contentgen/GltfBuilder.h"
#include "tools/contentgen/MeshBuilder.h"

namespace contentgen {
namespace {

using nlohmann::json;

// Heights and lengths of both guns, metres.
constexpr float kNeckHeight = 0.45f;   // the neck's pivot above the ground
constexpr float kBarrelLift = 0.05f;   // the barrel's axis above the pivot
constexpr float kBarrelStart = 0.08f;  // the receiver's front, ahead of the pivot
constexpr float kMuzzleAhead = 0.62f;  // the muzzle, ahead of the barrel node

// What differs between the two models. The name serves as the root node, as the prefix of mesh and
// material names, and again in the template's paths and resource names, so one change here reaches
// all of them.
struct Look {
    const char* name;
    Colour body, dark, metal, flash, flashCore;
    bool twin;  // two thin barrels instead of one heavy one
};

constexpr Look kTurret{"Turret", {0.30f, 0.35f, 0.17f}, {0.17f, 0.20f, 0.10f}, {0.22f, 0.22f, 0.24f},
                       {1.00f, 0.55f, 0.10f}, {1.00f, 0.92f, 0.55f}, false};
constexpr Look kLaserTurret{"LaserTurret", {0.85f, 0.87f, 0.90f}, {0.20f, 0.35f, 0.70f}, {0.35f, 0.37f, 0.42f},
                            {0.20f, 0.70f, 1.00f}, {0.85f, 0.97f, 1.00f}, true};

// Shorthand for a box literal. Both taper factors default to 1, so a plain block gives just
// centre, size and colour. The centre is in the space of the node that carries the mesh.
Box B(Vec3 centre, Vec3 size, Colour colour, float top = 1.f, float front = 1.f) {
    return {"", centre, size, colour, top, front};
}

// Merges the boxes into one mesh and hangs it on the node, so the whole part moves with that node.
// Model and part make the mesh name, for example Turret_Neck.
void AddPart(GltfBuilder& gltf, const std::string& model, int node, const std::string& part,
             const std::vector<Box>& boxes, int material) {
    MeshBuilder mesh;
    for (const Box& box : boxes) mesh.Add(box);
    gltf.SetMesh(node, gltf.AddMesh(model + "_" + part, mesh.Data(), material, false));
}

// Each node's offset is relative to its parent, so the barrel and the flash follow the head as it
// turns while the tripod stays. At rest the muzzle is at y = 0.45 + 0.05 = 0.50 and z = 0.08 +
// 0.62 = 0.70 in model space.
std::vector<uint8_t> BuildGun(const Look& look) {
    GltfBuilder gltf;
    const std::string name = look.name;
    const int root = gltf.AddNode(name, -1);
    const int base = gltf.AddNode("Base", root);
    const int neck = gltf.AddNode("Neck", base, {0.f, kNeckHeight, 0.f});
    const int barrel = gltf.AddNode("Barrel", neck, {0.f, kBarrelLift, kBarrelStart});
    const int muzzle = gltf.AddNode("Muzzle", barrel, {0.f, 0.f, kMuzzleAhead});
    // One material serves all the parts, because the colours belong to the boxes.
    const int material = gltf.AddMaterial(name + "_Material", 0.6f, 0.3f);

    // The tripod: three feet, their legs up to a plate, and the post up to the neck's pivot.
    std::vector<Box> tripod = {
        B({0.f, 0.27f, 0.f}, {0.36f, 0.04f, 0.36f}, look.dark),
        B({0.f, 0.35f, 0.f}, {0.07f, 0.14f, 0.07f}, look.metal),
        B({0.f, 0.02f, 0.24f}, {0.08f, 0.04f, 0.12f}, look.dark),
        B({0.21f, 0.02f, -0.12f}, {0.12f, 0.04f, 0.08f}, look.dark),
        B({-0.21f, 0.02f, -0.12f}, {0.12f, 0.04f, 0.08f}, look.dark),
        B({0.f, 0.135f, 0.16f}, {0.04f, 0.23f, 0.04f}, look.metal),
        B({0.14f, 0.135f, -0.08f}, {0.04f, 0.23f, 0.04f}, look.metal),
        B({-0.14f, 0.135f, -0.08f}, {0.04f, 0.23f, 0.04f}, look.metal),
    };
    // The feet stand about 0.24 from the centre at steps of 120 degrees: one at z = 0.24, two at z
    // = -0.12 and x = 0.21 to either side. The legs repeat this at 0.16 and run from y = 0.02 to
    // 0.25, the underside of the plate.
    AddPart(gltf, name, base, "Base", tripod, material);

    // The head: the cradle, the ammunition box on its left and a sight on top.
    std::vector<Box> head = {
        B({0.f, 0.f, 0.f}, {0.16f, 0.08f, 0.14f}, look.dark),
        B({0.14f, 0.03f, 0.f}, {0.12f, 0.12f, 0.16f}, look.body),
        B({0.f, 0.13f, 0.02f}, {0.03f, 0.04f, 0.08f}, look.metal),
    };
    // These boxes are relative to the pivot. The cradle reaches x = 0.08, just where the
    // ammunition box (0.08 to 0.20) begins.
    AddPart(gltf, name, neck, "Neck", head, material);

    // The receiver and the barrel (or two) along +Z.
    std::vector<Box> gun = {B({0.f, 0.f, 0.08f}, {0.12f, 0.11f, 0.30f}, look.body, 1.f, 0.9f)};
    // Both forms fill z = 0.22 to 0.62: they start inside the receiver, which ends at 0.23, and
    // stop at kMuzzleAhead. Keep that end in step with the constant, or the flash parts from the
    // barrel.
    if (look.twin) {
        gun.push_back(B({0.035f, 0.f, 0.42f}, {0.03f, 0.03f, 0.40f}, look.metal));
        gun.push_back(B({-0.035f, 0.f, 0.42f}, {0.03f, 0.03f, 0.40f}, look.metal));
        // Wide enough (0.11) to cover both barrels, whose outer edges lie 0.05 to either side.
        gun.push_back(B({0.f, 0.f, 0.60f}, {0.11f, 0.05f, 0.04f}, look.dark));
    } else {
        gun.push_back(B({0.f, 0.f, 0.42f}, {0.04f, 0.04f, 0.40f}, look.metal));
        gun.push_back(B({0.f, 0.f, 0.33f}, {0.06f, 0.06f, 0.12f}, look.dark));
        gun.push_back(B({0.f, 0.f, 0.60f}, {0.055f, 0.055f, 0.04f}, look.dark));
    }
    AddPart(gltf, name, barrel, "Barrel", gun, material);

    // The flash: a bright core and four tapering flames, opening forward.
    std::vector<Box> flash = {
        B({0.f, 0.f, 0.06f}, {0.12f, 0.12f, 0.12f}, look.flashCore, 1.f, 1.5f),
        B({0.f, 0.f, 0.20f}, {0.34f, 0.04f, 0.26f}, look.flash, 1.f, 0.2f),
        B({0.f, 0.f, 0.20f}, {0.04f, 0.34f, 0.26f}, look.flash, 1.f, 0.2f),
        B({0.f, 0.f, 0.28f}, {0.09f, 0.09f, 0.32f}, look.flashCore, 1.f, 0.1f),
    };
    // The core starts at z = 0 of the Muzzle node, right at the barrel's end. A node of its own
    // lets the flash be shown and hidden apart from the gun.
    AddPart(gltf, name, muzzle, "Muzzle", flash, material);
    return gltf.ToGlb();
}

// The two header lines are not plain JSON, so a reader of the template has to accept // comments.
// Pass the comment as a single line: only its start gets the slashes, and text after a line break
// would land in the JSON.
TemplateFile Text(const std::string& path, const std::string& comment, const json& doc) {
    return {path, "// " + comment +
                      "\n// Written by tools/contentgen (TurretModels.cpp): change the generator, not this file.\n" +
                      doc.dump(2) + "\n"};
}

// The double braces make nlohmann build an object; single ones would give a two-element array.
json Sound(const std::string& name) { return {{"resource", "Sounds/Items/" + name}}; }

// The settings shared by a gun's two sources; just the volume differs, 0.5 on the root and 0.9 on
// the FireAudio child.
json AudioSource(float volume) {
    return {{"type", "AudioSource"},
            {"fields",
             {{"m_PlayOnAwake", false}, {"m_SpatialBlend", 1.0f}, {"m_Volume", volume}, {"m_MaxDistance", 30.0f}}}};
}


// aim and wpn are inserted unchanged, so they must be JSON objects.
TemplateFile GunTemplate(const Look& look, const std::string& comment, const json& aim, const json& wpn) {
    const std::string name = look.name;
    const std::string neck = name + "/Base/Neck";
    // Each ref is a path that starts with the root's own name. FireAudio is not a node of the
    // model but the child added below, so the two names must agree. m_Destroy refers to the root,
    // and so to the whole gun.
    json turret = {
        {"type", "Turret"},
        {"fields",
         {{"m_PartsSettings",
           {{"m_Base", {{"ref", name + "/Base"}}},
            {"m_Neck", {{"ref", neck}}},
            {"m_Muzzle", {{"ref", neck + "/Barrel/Muzzle"}}}}},
          {"m_AimSettings", aim},
          {"m_WpnSettings", wpn},
          {"m_SndSettings",
           {{"m_SpecFireAudioSrc", {{"ref", name + "/FireAudio"}, {"component", "AudioSource"}}},
            {"m_Fire", Sound("TurretFire")},
            {"m_AimingStart", Sound("TurretAimStart")},
            {"m_AimingLoop", Sound("TurretAimLoop")},
            {"m_AimingStop", Sound("TurretAimStop")}}},
          {"m_Deactivation",
           {{"m_Delay", 1.0f},
            {"m_Destroy", {{"ref", name}}},
            {"m_Explosion", {{"resource", "Items/Explosions/Turret"}}},
            {"m_ExplosionOrigin", {{"ref", neck}}},
            {"m_ExplosionDamageCoef", 1.0f},
            {"m_ExplosionRadius", 1.0f},
            {"m_ExplosionRadiusMax", 4.0f}}}}}};
    // The tripod's box: zombies and shots meet it; the sight and the shots start above it.
    json collider = {{"type", "BoxCollider"},
                     {"fields",
                      {{"m_Size", json::array({0.5f, 0.42f, 0.5f})},
                       {"m_Center", json::array({0.f, 0.21f, 0.f})},
                       {"m_Material", {{"resource", "PhysicMaterials/Metal"}}}}}};
    // The ammunition bar behind the head, facing back towards whoever placed it (a quad faces its
    // local -z): full at value 1 (the strip's full half across the quad), empty at 0.
    json bar = {{"name", "AmmoBar"},
                {"layer", 2},
                {"position", json::array({0.f, 0.75f, -0.12f})},
                {"components",
                 json::array({{{"type", "PrimitiveMesh"},
                               {"fields",
                                {{"m_Shape", "Quad"},
                                 {"m_Size", json::array({0.36f, 0.05f, 0.f})},
                                 {"m_Color", json::array({1, 1, 1, 1})}}}},
                              {{"type", "MeshRenderer"},
                               {"fields", {{"m_Materials", json::array({{{"resource", "Items/TurretBar"}}})}}}},
                              {{"type", "MappingChange"},
                               {"fields",
                                {{"Value", 1},
                                 {"Tiling1", json::array({0.5f, 1.f})},
                                 {"Offset1", json::array({0.f, 0.f})},
                                 {"Tiling2", json::array({0.5f, 1.f})},
                                 {"Offset2", json::array({0.5f, 0.f})},
                                 {"TextureColor", json::array({1.f, 0.75f, 0.1f, 1.f})}}}}})}};
    // json::array is spelled out because a bare brace list round one json value can become a copy
    // of that value instead of a one-element array.
    json fire = {{"name", "FireAudio"}, {"components", json::array({AudioSource(0.9f)})}};
    return Text("Items/" + name + ".json", comment,
                {{"name", name},
                 {"model", {{"resource", "Models/Items/" + name}}},
                 {"components", json::array({AudioSource(0.5f), collider, turret})},
                 {"children", json::array({fire, bar})}});
}

}  // namespace

// The template asks for this model under the resource name Models/Items/Turret.
std::vector<uint8_t> BuildTurretGlb() { return BuildGun(kTurret); }
std::vector<uint8_t> BuildLaserTurretGlb() { return BuildGun(kLaserTurret); }

std::vector<TemplateFile> TurretTemplates() {
    std::vector<TemplateFile> files;
    // json::object() writes {} for both settings, so this gun sets no values of its own; a default
    // json value would write null.
    files.push_back(GunTemplate(kTurret,
                                "The sentry gun: turns to the best zombie in view, fires its stock in clips of 20, "
                                "then lowers its barrel and blows up.",
                                json::object(), json::object()));
    // The laser turret turns faster and holds more, in larger clips; its shots are the rifle's.
    files.push_back(GunTemplate(kLaserTurret,
                                "The laser turret: a quicker sentry gun with a larger stock, in clips of 28.",
                                {{"m_HSpeed", 60.f}, {"m_VSpeed", 45.f}, {"m_FOV", 70.f}},
                                {{"m_AmmoClip", 28},
                                 {"m_AverageKilledNum", 14.f},
                                 {"m_ReloadDelay", 1.5f},
                                 {"m_ProjType", "AR"}}));
    // Both guns' bars name this material as Items/TurretBar. Its colour repeats the bar's
    // TextureColor in GunTemplate, so change the two together. It does not go through Text and so
    // has no comment header.
    files.push_back({"Items/TurretBar.material.json",
                     json{{"shader", "Gadgets/Bar"}, {"name", "TurretBar"}, {"properties", {{"_Color", json::array({1.f, 0.75f, 0.1f, 1.f})}}}}
                             .dump() +
                         "\n"});
    return files;
}

}  // namespace contentgen

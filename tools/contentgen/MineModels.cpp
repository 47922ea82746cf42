/*
 * Builds the models of a mine, a folding mortar and the mortar's shell, with their short clips,
 * and then the JSON templates and ring materials that go with them. Each moving part is a node
 * with its own mesh, so that clips can scale or turn it and templates can refer to it by path.
 * Clips are sampled from lists of timed poses. Node names tie everything together: the poses, the
 * clips and the templates' refs repeat them as plain strings, and the compiler cannot notice a
 * mismatch.
 */
#include "tools/contentgen/MineModels.h"

#include <string>

#include <nlohmann/json.hpp>

#include "tools/contentgen/Clip.h"
#include "tools/contentgen/GltfBuilder.h"
#include "tools/contentgen/MeshBuilder.h"

namespace contentgen {
namespace {

using nlohmann::json;

constexpr Colour kOlive{0.30f, 0.35f, 0.17f};
constexpr Colour kDarkOlive{0.17f, 0.21f, 0.09f};
constexpr Colour kSteel{0.55f, 0.56f, 0.58f};
constexpr Colour kDarkSteel{0.28f, 0.29f, 0.31f};
constexpr Colour kRedLight{1.00f, 0.15f, 0.10f};
constexpr Colour kBrass{0.80f, 0.62f, 0.22f};
constexpr Colour kScorch{0.05f, 0.045f, 0.04f};
constexpr Colour kSoot{0.12f, 0.11f, 0.10f};

constexpr float kCountDownTime = 1.f;  // seconds: the mine's count-down clip (its beeps last as long)
constexpr float kUnfoldTime = 0.7f;    // seconds: the mortar's Deploy and Fold clips
constexpr float kFoldedPitch = 90.f;   // degrees: the rack lies flat when folded
// Changing this is not enough to add a tube: the tubes are centred with i - 1, which suits three,
// and the list of renderers to hide names the shells one by one.
constexpr int kShells = 3;
constexpr float kTubeSpacing = 0.1f;  // metres between the tubes
constexpr float kTubeHeight = 0.3f;   // metres
constexpr float kRackHeight = 0.1f;   // metres: the rack's pivot above the ground

// A layer index, not a bit mask.
constexpr int kIgnoreRaycastLayer = 2;

Box B(Vec3 centre, Vec3 size, Colour colour, float top = 1.f) {
    return {"", centre, size, colour, top, 1.f};
}

// Box positions are relative to the new node, so `at` is also the pivot about which a clip turns
// or scales the part. The returned index lets callers hang further parts under it.
int MeshNode(GltfBuilder& gltf, const std::string& name, int parent, Vec3 at, int material,
             const std::vector<Box>& boxes) {
    const int node = gltf.AddNode(name, parent, at);
    MeshBuilder mesh;
    for (const Box& box : boxes) mesh.Add(box);
    gltf.SetMesh(node, gltf.AddMesh(name + "_Mesh", mesh.Data(), material, false));
    return node;
}

// The stage lists used here run from 0 to 1, for the 0.7 s clips as well as for the 1 s one.
void AddClip(GltfBuilder& gltf, const char* name, float length, const std::vector<Stage>& stages) {
    Clip clip = SampleClip(name, length, 9, false, [&](float t) { return Sequence(stages, t); });
    // Must be set before the clip is added: a clip that is not a body clip keys just the rotations
    // and scales its poses name, which is why no body nodes and no root node are passed.
    clip.body = false;
    gltf.AddAnimation(clip, {}, -1, 1.f);
}

// The keys must match the mine's node names, Body and Light.
Pose BodyScale(float s) {
    Pose p;
    p.scale["Body"] = {s, s, s};
    // At s = 1.12 the light gets 1 + 4 × 0.12 = 1.48. As a child of the body it also inherits the
    // body's scale, so it swells to about 1.12 × 1.48 = 1.66 in all. At s = 1 both are at rest.
    const float light = 1.f + 4.f * (s - 1.f);  // the light swells more than the body
    p.scale["Light"] = {light, light, light};
    return p;
}

// Turns the rack about its x axis, in degrees: 0 is upright.
Pose Rack(float pitch) {
    Pose p;
    p["Rack"] = {pitch, 0.f, 0.f};
    return p;
}

}  // namespace

// The scorch hangs from the root and not from the body, so the count-down does not scale it. Its
// slab tops lie at 6, 7 and 8 mm, which keeps the darker layers clear of the soot below; the two
// soot slabs share one height, but also one colour. The count-down peaks at 0.15, 0.5, 0.76 and
// 0.92, with gaps shrinking from 0.35 to 0.26 to 0.16, and ends at the scale it began with.
std::vector<uint8_t> BuildMineGlb() {
    GltfBuilder gltf;
    const int root = gltf.AddNode("MineModel", -1);
    const int material = gltf.AddMaterial("Mine_Material", 0.6f, 0.2f);
    // The base stands on y = 0 and the layers above touch at 0.04 and 0.06, so the mine rests on
    // the ground without an offset and swells upwards from there.
    const int body = MeshNode(gltf, "Body", root, {0.f, 0.f, 0.f}, material,
                              {B({0.f, 0.02f, 0.f}, {0.24f, 0.04f, 0.24f}, kDarkOlive, 0.9f),
                               B({0.f, 0.05f, 0.f}, {0.21f, 0.02f, 0.21f}, kOlive, 0.8f),
                               B({0.f, 0.068f, 0.f}, {0.08f, 0.016f, 0.08f}, kSteel, 0.85f),
                               B({0.f, 0.02f, 0.122f}, {0.05f, 0.012f, 0.006f}, kDarkSteel)});
    // The box is centred on its own node, so the light swells about its middle and not about the
    // mine's.
    MeshNode(gltf, "Light", body, {0.07f, 0.066f, 0.f}, material,
             {B({0.f, 0.f, 0.f}, {0.022f, 0.014f, 0.022f}, kRedLight)});
    // A scorch of overlapping flat slabs, a little above the ground so that it is not lost in it.
    MeshNode(
        gltf, "BlastMark", root, {0.f, 0.004f, 0.f}, material,
        {B({0.f, 0.f, 0.f}, {1.5f, 0.004f, 0.8f}, kSoot), B({0.f, 0.f, 0.f}, {0.8f, 0.004f, 1.5f}, kSoot),
         B({0.f, 0.001f, 0.f}, {1.15f, 0.004f, 1.15f}, kScorch),
         B({0.2f, 0.002f, -0.1f}, {0.5f, 0.004f, 0.4f}, kScorch)});
    // The count-down: the mine jumps a little four times, faster and faster.
    AddClip(gltf, "CountDown", kCountDownTime,
            {{0.f, BodyScale(1.f)},
             {0.15f, BodyScale(1.12f)},
             {0.3f, BodyScale(1.f)},
             {0.5f, BodyScale(1.12f)},
             {0.62f, BodyScale(1.f)},
             {0.76f, BodyScale(1.12f)},
             {0.84f, BodyScale(1.f)},
             {0.92f, BodyScale(1.12f)},
             {1.f, BodyScale(1.f)}});
    return gltf.ToGlb();
}

std::vector<uint8_t> BuildMiniMortarGlb() {
    GltfBuilder gltf;
    const int root = gltf.AddNode("MiniMortarModel", -1);
    const int material = gltf.AddMaterial("MiniMortar_Material", 0.6f, 0.3f);
    // The post in the middle ends at y 0.08 + 0.02 = 0.1, exactly the rack's pivot height; move
    // both together.
    MeshNode(gltf, "Body", root, {0.f, 0.f, 0.f}, material,
             {B({0.f, 0.03f, 0.f}, {0.42f, 0.06f, 0.3f}, kDarkOlive, 0.9f),
              B({0.f, 0.08f, 0.f}, {0.12f, 0.04f, 0.12f}, kDarkSteel),
              B({-0.19f, 0.01f, 0.13f}, {0.06f, 0.02f, 0.06f}, kDarkSteel),
              B({0.19f, 0.01f, 0.13f}, {0.06f, 0.02f, 0.06f}, kDarkSteel),
              B({-0.19f, 0.01f, -0.13f}, {0.06f, 0.02f, 0.06f}, kDarkSteel),
              B({0.19f, 0.01f, -0.13f}, {0.06f, 0.02f, 0.06f}, kDarkSteel)});
    std::vector<Box> tubes;
    for (int i = 0; i < kShells; ++i) {
        // Gives x = -0.1, 0 and 0.1 for the three tubes.
        const float x = kTubeSpacing * static_cast<float>(i - 1);
        // Centred at half its height, so the tube starts at the pivot and swings about its foot.
        tubes.push_back(B({x, kTubeHeight / 2.f, 0.f}, {0.07f, kTubeHeight, 0.07f}, kOlive));
        // The rim's top is level with the tube's at 0.3, and it is 8 mm wider so that it shows
        // around the mouth.
        tubes.push_back(B({x, kTubeHeight - 0.01f, 0.f}, {0.078f, 0.02f, 0.078f}, kDarkSteel));
    }
    // The bar is 0.3 wide and the tubes together 0.27, so it sticks out 15 mm at each end.
    tubes.push_back(B({0.f, 0.08f, 0.f}, {0.3f, 0.03f, 0.09f}, kDarkSteel));
    const int rack = MeshNode(gltf, "Rack", root, {0.f, kRackHeight, 0.f}, material, tubes);
    for (int i = 0; i < kShells; ++i) {
        const float x = kTubeSpacing * static_cast<float>(i - 1);
        // Shells are children of the rack, so they tilt with it, and separate nodes, so the
        // template can refer to each one. Their numbers start at 1, as in the refs. The node sits
        // at the tube's mouth, and just the brass tip is modelled.
        MeshNode(gltf, "Shell" + std::to_string(i + 1), rack, {x, kTubeHeight, 0.f}, material,
                 {B({0.f, 0.015f, 0.f}, {0.05f, 0.03f, 0.05f}, kBrass, 0.5f)});
    }
    // Swings 6 degrees past upright before it settles at 0. The model's rest pose is upright, so
    // the first stage is what lays the rack flat.
    AddClip(gltf, "Deploy", kUnfoldTime, {{0.f, Rack(kFoldedPitch)}, {0.85f, Rack(-6.f)}, {1.f, Rack(0.f)}});
    // Starts where Deploy ends and ends where Deploy starts, so the two clips join without a jump.
    AddClip(gltf, "Fold", kUnfoldTime, {{0.f, Rack(0.f)}, {1.f, Rack(kFoldedPitch)}});
    return gltf.ToGlb();
}

// The shell points along +Y and is centred on the origin. The body spans y -0.045 to 0.045, with
// the nose above it and the crossed fins below, both touching it. The fins are 0.08 across, twice
// the collider radius in the shell's template.
std::vector<uint8_t> BuildMiniMortarShellGlb() {
    GltfBuilder gltf;
    const int root = gltf.AddNode("MiniMortarShell", -1);
    const int material = gltf.AddMaterial("MiniMortarShell_Material", 0.5f, 0.4f);
    MeshNode(gltf, "Body", root, {0.f, 0.f, 0.f}, material,
             {B({0.f, 0.f, 0.f}, {0.05f, 0.09f, 0.05f}, kDarkOlive),
              B({0.f, 0.06f, 0.f}, {0.05f, 0.03f, 0.05f}, kBrass, 0.4f),
              B({0.f, -0.06f, 0.f}, {0.08f, 0.03f, 0.01f}, kDarkSteel),
              B({0.f, -0.06f, 0.f}, {0.01f, 0.03f, 0.08f}, kDarkSteel)});
    return gltf.ToGlb();
}

// ----- Templates -----

namespace {

// The double braces make an object with one key; single braces would make an array of two strings.
json Resource(const std::string& path) {
    return {{"resource", path}};
}

// The comment has to be a single line, since only its start is marked as one. Numbers given as
// float are widened to double, so 0.2f is written with its rounding digits.
TemplateFile Text(const std::string& path, const std::string& comment, const json& doc) {
    return {path,
            "// " + comment +
                "\n// Written by tools/contentgen (MineModels.cpp): change the generator, not this file.\n" +
                doc.dump(2) + "\n"};
}

json Audio(const std::string& clip) {
    json fields = {
        {"m_Loop", false}, {"m_PlayOnAwake", false}, {"m_SpatialBlend", 1.f}, {"m_MaxDistance", 40.f}};
    // An empty name leaves the clip out altogether. The mortar uses this, since its sounds are
    // given as fields of its own component.
    if (!clip.empty()) fields["m_Clip"] = Resource("Sounds/Items/" + clip);
    return {{"type", "AudioSource"}, {"fields", fields}};
}

// The flat quad of the detection ring, lying on the ground and facing up.
json Detector(const std::string& material) {
    // The name is part of the refs Mine/Detector and MiniMortar/Detector. The ring lies 15 mm up,
    // above the scorch mark's highest slab at 8 mm.
    return {
        {"name", "Detector"},
        {"layer", kIgnoreRaycastLayer},
        {"position", json::array({0.f, 0.015f, 0.f})},
        {"rotation", {{"euler", json::array({90.f, 0.f, 0.f})}}},
        {"components", json::array({{{"type", "PrimitiveMesh"},
                                     {"fields",
                                      {{"m_Shape", "Quad"},
                                       {"m_Size", json::array({1, 1, 0})},
                                       {"m_Color", json::array({1, 1, 1, 1})}}}},
                                    {{"type", "MeshRenderer"},
                                     {"fields", {{"m_Materials", json::array({Resource(material)})}}}}})}};
}

// Dust and smoke the folded mortar leaves as it goes.
json Smoke() {
    // One burst supplies the smoke, so its count and m_MaxParticles, both 14, must rise together.
    // It does not play on awake; the mortar's deactivation lists it among its particles.
    return {{"type", "ParticleSystem"},
            {"fields",
             {{"m_Duration", 0.2f},
              {"m_Loop", false},
              {"m_StartLifetime", {{"min", 0.6f}, {"max", 1.1f}}},
              {"m_StartSpeed", {{"min", 0.3f}, {"max", 1.f}}},
              {"m_StartSize", {{"min", 0.25f}, {"max", 0.45f}}},
              {"m_StartColor", json::array({0.6f, 0.58f, 0.52f, 0.8f})},
              {"m_GravityModifier", -0.04f},
              {"m_MaxParticles", 14},
              {"m_EmissionRate", 0},
              {"m_Bursts", json::array({{{"time", 0}, {"count", 14}}})},
              {"m_SimulationSpace", "World"},
              {"m_PlayOnAwake", false},
              {"m_Shape", "Sphere"},
              {"m_ShapeRadius", 0.15f},
              {"m_ColorOverLifetime",
               {{"keys", json::array({{{"time", 0}, {"color", json::array({1, 1, 1, 1})}},
                                      {{"time", 1}, {"color", json::array({1, 1, 1, 0})}}})}}},
              {"m_AutoRandomSeed", false},
              {"m_RandomSeed", 5201},
              {"m_Material", Resource("Effects/ParticleAlpha")}}}};
}

// Plain compact JSON, without the comment lines the other templates get. Resources refer to it by
// its path without .material.json, as in Items/Materials/MineRing.
TemplateFile Material(const std::string& path, const std::string& name, const json& colour) {
    json doc = {{"name", name}, {"shader", "Gadgets/Ring"}, {"properties", {{"_Color", colour}}}};
    return {path, doc.dump() + "\n"};
}

}  // namespace

// Returns five files: two ring materials, then the mine, the mortar and the mortar's shell. The
// distances and times in the descriptions are typed by hand, so a changed field needs its sentence
// changed too.
std::vector<TemplateFile> MineTemplates() {
    std::vector<TemplateFile> files;
    files.push_back(Material("Items/Materials/MineRing.material.json", "MineRing",
                             json::array({1.f, 0.25f, 0.12f, 0.85f})));
    files.push_back(Material("Items/Materials/MortarRing.material.json", "MortarRing",
                             json::array({1.f, 0.7f, 0.15f, 0.75f})));

    // The refs start at the template's name, Mine, and go straight to the part, leaving out the
    // model's root node, MineModel. The clip named in the model entry below is the one built with
    // the mine.
    json mine = json::array({{{"type", "Animation"}, {"fields", {{"m_PlayAutomatically", false}}}},
                             Audio("MineCountDown"),
                             {{"type", "Mine"},
                              {"fields",
                               {{"m_ActivationDelay", 1.f},
                                {"m_DetectionDistance", 4.f},
                                {"m_DetectionDuration", 1.5f},
                                {"m_DetectionPause", 1.f},
                                {"m_DetectionSound", Resource("Sounds/Items/MinePing")},
                                {"m_Detector", {{"ref", "Mine/Detector"}}},
                                {"m_DetectorMaxScale", 2.f},
                                {"m_Explosion", Resource("Items/Explosions/Mine")},
                                {"m_ExplosionDamageCoef", 2.f},
                                {"m_BlastMark", {{"ref", "Mine/BlastMark"}}}}}}});
    files.push_back(
        Text("Items/Mine.json",
             "The mine: its ring pulses out to 4 m; the first zombie it reaches starts the count-down, "
             "then it blows up and leaves a scorch mark.",
             {{"name", "Mine"},
              {"model", {{"resource", "Models/Items/Mine"}, {"clip", "CountDown"}}},
              {"components", mine},
              {"children", json::array({Detector("Items/Materials/MineRing")})}}));

    // The paths follow the model's tree, where the shells sit under the rack, and the numbering
    // follows the names given there.
    json slots = json::array();
    for (int i = 1; i <= kShells; ++i)
        slots.push_back({{"ref", "MiniMortar/Rack/Shell" + std::to_string(i)}});
    // Covers each node of the mortar's model that has a mesh, since every one has its own renderer
    // and hiding the rack's would leave the shells visible. The smoke is not listed, so it can
    // still be seen once the mortar is hidden.
    json hide = json::array();
    for (const char* part : {"Body", "Rack", "Rack/Shell1", "Rack/Shell2", "Rack/Shell3"})
        hide.push_back({{"ref", std::string("MiniMortar/") + part}, {"component", "MeshRenderer"}});
    // Deploy and Fold must match the clip names in the model, and the projectile must match the
    // shell template's path below. The empty sound name gives an audio source without a clip.
    json mortar = json::array(
        {{{"type", "Animation"}, {"fields", {{"m_PlayAutomatically", false}}}},
         Audio(""),
         {{"type", "MiniMortar"},
          {"fields",
           {{"m_Activation",
             {{"m_Delay", 0.2f}, {"m_Anim", "Deploy"}, {"m_Sound", Resource("Sounds/Items/MortarDeploy")}}},
            {"m_Deactivation",
             {{"m_Delay", 0.5f},
              {"m_Anim", "Fold"},
              {"m_Sound", Resource("Sounds/Items/MortarFold")},
              {"m_Particles",
               json::array({{{"ref", "MiniMortar/FoldSmoke"}, {"component", "ParticleSystem"}}})},
              {"m_ObjectsToHide", hide}}},
            {"m_PauseDuration", 4.f},
            {"m_DetectionDistance", 10.f},
            {"m_DetectionDuration", 1.5f},
            {"m_DetectionPause", 1.f},
            {"m_DetectionSound", Resource("Sounds/Items/MortarPing")},
            {"m_Detector", {{"ref", "MiniMortar/Detector"}}},
            {"m_DetectorMaxScale", 2.f},
            {"m_ProjPrefab", Resource("Items/MiniMortarShell")},
            {"m_ProjList", slots},
            {"m_EjectionSound", Resource("Sounds/Items/MortarFire")}}}}});
    files.push_back(
        Text("Items/MiniMortar.json",
             "The mini mortar: unfolds, then lobs its three shells one by one at zombies its ring reaches "
             "out to 10 m (4 s apart at least), folds and goes.",
             {{"name", "MiniMortar"},
              {"model", {{"resource", "Models/Items/MiniMortar"}}},
              {"components", mortar},
              {"children", json::array({Detector("Items/Materials/MortarRing"),
                                        {{"name", "FoldSmoke"},
                                         {"position", json::array({0.f, 0.15f, 0.f})},
                                         {"components", json::array({Smoke()})}}})}}));

    // Starts like the grenades, kinematic and with its collider off, and uses the same projectile
    // component as the frag, with its own speed, fuse and explosion.
    json shell = json::array(
        {{{"type", "Rigidbody"},
          {"fields", {{"m_Mass", 0.5f}, {"m_Drag", 0.f}, {"m_AngularDrag", 2.f}, {"m_IsKinematic", true}}}},
         {{"type", "SphereCollider"},
          {"enabled", false},
          {"fields", {{"m_Radius", 0.04f}, {"m_Material", Resource("PhysicMaterials/Metal")}}}},
         {{"type", "ProjectileGrenadeFrag"},
          {"fields",
           {{"Speed", 10.f},
            {"DamageCoef", 1.5f},
            {"m_ImportantObjectType", "Grenade"},
            {"m_Explosion", Resource("Items/Explosions/MortarShell")},
            {"m_ExplosionDelay", 1.5f}}}}});
    files.push_back(Text(
        "Items/MiniMortarShell.json",
        "The mini mortar's shell: a frag flying at its launch velocity (speed 10 times the mortar's Dir), "
        "bursting on a zombie or 1.5 s after the launch.",
        {{"name", "MiniMortarShell"},
         {"model", Resource("Models/Items/MiniMortarShell")},
         {"components", shell}}));
    return files;
}

}  // namespace contentgen

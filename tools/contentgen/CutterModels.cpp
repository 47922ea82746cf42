/*
 * Builds five small GLB models out of coloured boxes, and the two item templates and two material
 * files that put those models together. The model functions each hand a list of boxes to Build,
 * which drives a fresh GltfBuilder from nodes to finished bytes. CutterTemplates returns paths
 * with their text and writes nothing to disk itself. The two halves meet only through shared
 * constants, repeated numbers and resource or node names given as strings, so a change to a
 * model's size, pivot or name has to be carried over to the templates by hand.
 */
#include "tools/contentgen/CutterModels.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/contentgen/GltfBuilder.h"
#include "tools/contentgen/MeshBuilder.h"

namespace contentgen {
namespace {

using nlohmann::json;

// The palette reaches the GLB as vertex colours: the single material AddMaterial writes has a
// white base colour, so it leaves these tints as they are.
constexpr Colour kDark{0.16f, 0.17f, 0.19f};
constexpr Colour kSteel{0.58f, 0.6f, 0.63f};
constexpr Colour kHazard{0.92f, 0.68f, 0.1f};
constexpr Colour kLens{0.95f, 0.15f, 0.1f};
constexpr Colour kEdge{0.82f, 0.84f, 0.87f};

// Heights, metres.
constexpr float kLaserHeadHeight = 1.25f;  // the laser head's axis centre: a zombie's chest
// Beam i sits at (i - 1) times this from the head's centre, both for its lens in the head model
// and for its node in the template.
constexpr float kBeamSpacing = 0.1f;       // between the three beams
constexpr float kHubHeight = 0.3f;         // the blades: a zombie's shins
constexpr float kBladeLength = 0.6f;
// Must stay above 0.13, half the hub's 0.26 m width, or the blades' roots sink into the hub's
// sides. With kBladeLength added, the tips sweep a circle of 0.74 m radius.
constexpr float kBladeRoot = 0.14f;        // from the axis to a blade's root

// Computed placements rounded to a multiple of 2^-16, so every build writes the same text.
float R(float v) {
    // Sine and cosine can differ in their last bits between maths libraries. For example 0.13 *
    // sin(120 degrees) is about 0.11258, times 65536 is about 7378.3, which becomes 7378 / 65536.
    // The same step turns the tiny remainder of cos(90 degrees) into zero. Dividing by a power of
    // two adds no rounding error of its own.
    return std::round(v * 65536.f) / 65536.f;
}

// Shorthand for a box whose last value is 1. The blade's edge needs 0.4 there, so it is written
// out in full instead.
Box B(Vec3 centre, Vec3 size, Colour colour, float top = 1.f) {
    return {"", centre, size, colour, top, 1.f};
}

// All the boxes are merged into one unskinned mesh with one material, hung on a Body node under
// the root. Each Add call returns the index the next one needs, so the order is fixed: nodes and
// material first, then the mesh, then SetMesh. A model called "Body" would make AddNode throw,
// because node names are unique within a builder.
std::vector<uint8_t> Build(const std::string& name, const std::vector<Box>& boxes) {
    GltfBuilder gltf;
    const int root = gltf.AddNode(name, -1);
    const int body = gltf.AddNode("Body", root);
    const int material = gltf.AddMaterial(name + "_Material", 0.5f, 0.4f);
    MeshBuilder mesh;
    for (const Box& box : boxes) mesh.Add(box);
    gltf.SetMesh(body, gltf.AddMesh(name + "_Body", mesh.Data(), material, false));
    return gltf.ToGlb();
}

// The comment must be a single line, since only its start gets the slashes. The result is JSON
// with comments, so a strict JSON parser would reject it.
TemplateFile Text(const std::string& path, const std::string& comment, const json& doc) {
    return {path, "// " + comment +
                      "\n// Written by tools/contentgen (CutterModels.cpp): change the generator, not this file.\n" +
                      doc.dump(2) + "\n"};
}

// No heading comment here, so this text is plain JSON. Templates name the material by its path
// without the ".material.json" ending, as in "Items/Materials/CutterBeam".
TemplateFile Material(const std::string& name, const std::string& shader, const json& properties) {
    return {"Items/Materials/" + name + ".material.json",
            json{{"name", name}, {"shader", shader}, {"properties", properties}}.dump(2) + "\n"};
}

json Sound(const std::string& clip) {
    return {{"resource", "Sounds/Items/" + clip}};
}

json AudioSource() {
    return {{"type", "AudioSource"},
            {"fields", {{"m_PlayOnAwake", false}, {"m_SpatialBlend", 1.f}, {"m_Volume", 0.7f}, {"m_MaxDistance", 30.f}}}};
}

// The budget bar: a thin quad of the sliding-bar shader, full at 1 and empty at 0, facing the
// placing player (the template's -Z side).
json Bar(float height) {
    // The bar hangs from the template's root beside the Spinner, not under it, so its height is
    // measured from the ground and it does not turn with the head or hub.
    return {{"name", "LifeBar"},
            {"layer", 2},
            {"position", json::array({0.f, height, -0.2f})},
            {"components",
             json::array({{{"type", "PrimitiveMesh"},
                           {"fields", {{"m_Shape", "Quad"}, {"m_Size", json::array({0.4f, 0.05f, 0.f})}, {"m_Color", json::array({1, 1, 1, 1})}}}},
                          {{"type", "MeshRenderer"}, {"fields", {{"m_Materials", json::array({{{"resource", "Items/Materials/CutterBar"}}})}}}},
                          {{"type", "MappingChange"},
                           {"fields",
                            {{"Value", 1},
                             {"Tiling1", json::array({0.5f, 1.f})},
                             {"Offset1", json::array({0.f, 0.f})},
                             {"Tiling2", json::array({0.5f, 1.f})},
                             {"Offset2", json::array({0.5f, 0.f})},
                             {"TextureColor", json::array({1.f, 0.55f, 0.1f, 1.f})}}}}})}};
}

// The root is given by name and must equal the template's own top "name", since m_Destroy refers
// to the whole object and not to a part of it.
json Deactivation(const std::string& root) {
    return {{"m_Delay", 0.3f},
            {"m_Destroy", {{"ref", root}}},
            {"m_Explosion", {{"resource", "Items/Explosions/Cutter"}}},
            {"m_ExplosionDamageCoef", 1.5f},
            {"m_ExplosionRadius", 1.f},
            {"m_ExplosionRadiusMax", 4.f}};
}

}  // namespace

std::vector<uint8_t> BuildCutterLaserGlb() {
    // The boxes stack without gaps: 0 to 0.06, 0.06 to 0.12, the post from 0.12 to 1.12 and the
    // cap from 1.12 to 1.16. The head's underside is at 1.25 - 0.15 = 1.1 m, so it hides the top
    // of the post and the cap while it spins.
    return Build("CutterLaser", {B({0.f, 0.03f, 0.f}, {0.5f, 0.06f, 0.5f}, kDark),
                                 B({0.f, 0.09f, 0.f}, {0.3f, 0.06f, 0.3f}, kHazard, 0.8f),
                                 B({0.f, 0.62f, 0.f}, {0.07f, 1.f, 0.07f}, kSteel, 0.8f),
                                 B({0.f, 1.14f, 0.f}, {0.14f, 0.04f, 0.14f}, kDark)});
}

std::vector<uint8_t> BuildCutterLaserHeadGlb() {
    // Centred on the origin in all axes, because the template puts this origin at kLaserHeadHeight
    // and turns the node about it.
    std::vector<Box> boxes{B({0.f, 0.f, 0.f}, {0.2f, 0.3f, 0.2f}, kDark),
                           B({0.f, 0.17f, 0.f}, {0.12f, 0.04f, 0.12f}, kHazard)};
    // A red lens where each beam leaves.
    const float yaws[] = {0.f, 120.f, 240.f};
    // These angles and the (i - 1) heights repeat those of the beams in CutterTemplates. Change
    // both together, or the beams no longer leave from the lenses.
    for (int i = 0; i < 3; ++i) {
        const float a = yaws[i] * 3.14159265f / 180.f;
        // Yaw 0 points along +Z, hence sine for x and cosine for z. At 0.105 m out, the first lens
        // spans 0.08 to 0.13 along z: partly sunk in the head, whose side is at 0.1, with its
        // outer face where the beam node starts.
        boxes.push_back(B({0.105f * std::sin(a), (static_cast<float>(i) - 1.f) * kBeamSpacing, 0.105f * std::cos(a)},
                          {0.05f, 0.05f, 0.05f}, kLens));
    }
    return Build("CutterLaserHead", boxes);
}

std::vector<uint8_t> BuildCutterMechanicalGlb() {
    // The spindle, the last box, ends at 0.24 + 0.03 = 0.27 m, exactly the underside of the hub,
    // which is 0.06 m thick and centred at kHubHeight. Moving the hub means changing this box too.
    return Build("CutterMechanical", {B({0.f, 0.04f, 0.f}, {0.42f, 0.08f, 0.42f}, kDark),
                                      B({0.f, 0.15f, 0.f}, {0.3f, 0.14f, 0.3f}, kHazard, 0.85f),
                                      B({0.f, 0.24f, 0.f}, {0.06f, 0.06f, 0.06f}, kSteel)});
}

std::vector<uint8_t> BuildCutterHubGlb() {
    return Build("CutterHub", {B({0.f, 0.f, 0.f}, {0.26f, 0.06f, 0.26f}, kSteel),
                               B({0.f, 0.04f, 0.f}, {0.1f, 0.03f, 0.1f}, kDark)});
}

std::vector<uint8_t> BuildCutterBladeGlb() {
    // The root block covers z from 0 to 0.08 and the edge the rest: its length is 0.6 - 0.08 =
    // 0.52 and its centre 0.08 + 0.26 = 0.34, so it ends at kBladeLength. The origin must stay at
    // the root, since that is the point the blade folds about.
    return Build("CutterBlade", {B({0.f, 0.f, 0.04f}, {0.08f, 0.03f, 0.08f}, kDark),
                                 {"", {0.f, 0.f, 0.08f + 0.5f * (kBladeLength - 0.08f)}, {0.07f, 0.012f, kBladeLength - 0.08f}, kEdge, 1.f, 0.4f}});
}

std::vector<TemplateFile> CutterTemplates() {
    std::vector<TemplateFile> files;
    files.push_back(Material("CutterBeam", "Gadgets/Beam", {{"_Color", json::array({1.f, 0.12f, 0.08f, 1.f})}}));
    files.push_back(Material("CutterBar", "Gadgets/Bar", {{"_Color", json::array({1.f, 0.55f, 0.1f, 1.f})}}));

    // The laser cutter: three beams on the spinning head, a third of a turn apart, at 1.15, 1.25
    // and 1.35 m, each a thin box that the beam shader stretches to what it touches.
    json beams = json::array();
    const float yaws[] = {0.f, 120.f, 240.f};
    for (int i = 0; i < 3; ++i) {
        const float a = yaws[i] * 3.14159265f / 180.f;
        // Positions are relative to the Spinner, so the beams turn with the head. The box's long
        // axis is z, and the yaw in "rotation" points it outwards along the same direction the
        // position was moved in. The sensor's 3 m limit equals m_Radius below, but they are
        // separate numbers: changing one leaves the other.
        beams.push_back(
            {{"name", "Beam" + std::to_string(i + 1)},
             {"layer", 2},
             {"position", json::array({R(0.13f * std::sin(a)), R((static_cast<float>(i) - 1.f) * kBeamSpacing), R(0.13f * std::cos(a))})},
             {"rotation", {{"euler", json::array({0.f, yaws[i], 0.f})}}},
             {"components",
              json::array({{{"type", "PrimitiveMesh"},
                            {"fields", {{"m_Shape", "Cube"}, {"m_Size", json::array({0.02f, 0.02f, 1.f})}, {"m_Color", json::array({1, 1, 1, 1})}}}},
                           {{"type", "MeshRenderer"},
                            {"fields", {{"m_Materials", json::array({{{"resource", "Items/Materials/CutterBeam"}}})}}}},
                           {{"type", "DirectionalMeshSensor"}, {"fields", {{"m_MaxLength", 3.f}}}}})}});
    }
    // References are paths of node names from the root, so renaming the template or its Spinner
    // means changing these strings as well.
    json laser = json::array({AudioSource(),
                              {{"type", "CutterLaser"},
                               {"fields",
                                {{"m_SpinningPart", {{"ref", "CutterLaser/Spinner"}, {"component", "Transform"}}},
                                 {"m_SpinDuration", 1.5f},
                                 {"m_Radius", 3.f},
                                 {"m_AverageKilledSec", 2.f},
                                 {"m_AverageKilledNum", 10.f},
                                 {"m_SndActivating", Sound("CutterSpinUp")},
                                 {"m_SndActive", Sound("CutterLaserHum")},
                                 {"m_SndDeactivating", Sound("CutterSpinDown")},
                                 {"m_Deactivation", Deactivation("CutterLaser")}}}}});
    // Only what hangs under Spinner turns: the head model and the beams. Base and the bar stay
    // still.
    files.push_back(Text("Items/CutterLaser.json",
                         "The laser cutter: placed on the ground, it sweeps three beams round it at chest height and "
                         "burns what they touch until its budget is spent, then blows up.",
                         {{"name", "CutterLaser"},
                          {"components", laser},
                          {"children",
                           json::array({{{"name", "Base"}, {"model", {{"resource", "Models/Items/CutterLaser"}}}},
                                        {{"name", "Spinner"},
                                         {"position", json::array({0.f, kLaserHeadHeight, 0.f})},
                                         {"model", {{"resource", "Models/Items/CutterLaserHead"}}},
                                         {"children", beams}},
                                        Bar(0.35f)})}}));

    // The blade cutter: four blades on the hub, a quarter turn apart. Each blade node is rolled
    // over (its right axis points against the turn), so folding it about its right axis raises it.
    json blades = json::array();
    // Filled in step with the blade nodes, so entry i of m_Blades refers to blade i + 1.
    json bladeRefs = json::array();
    for (int i = 0; i < 4; ++i) {
        const float yaw = 90.f * static_cast<float>(i);
        const float a = yaw * 3.14159265f / 180.f;
        const std::string name = "Blade" + std::to_string(i + 1);
        // For i = 1 the yaw is 90, so the root lands at about (0.14, 0, 0) and the blade points
        // along +X. The roll of 180 degrees does not show, because the blade's boxes are
        // symmetrical about its long axis.
        blades.push_back({{"name", name},
                          {"position", json::array({R(kBladeRoot * std::sin(a)), 0.f, R(kBladeRoot * std::cos(a))})},
                          {"rotation", {{"euler", json::array({0.f, yaw, 180.f})}}},
                          {"model", {{"resource", "Models/Items/CutterBlade"}}}});
        bladeRefs.push_back({{"ref", "CutterMechanical/Spinner/" + name}, {"component", "Transform"}});
    }
    // m_BladesLength comes from the same constant as the blade model, so the two agree. The hit
    // limit of 10 is also spelled out as "ten legs" in the template's heading below, which does
    // not follow it.
    json mechanical = json::array({AudioSource(),
                                   {{"type", "CutterMechanical"},
                                    {"fields",
                                     {{"m_SpinningPart", {{"ref", "CutterMechanical/Spinner"}, {"component", "Transform"}}},
                                      {"m_SpinDuration", 0.6f},
                                      {"m_HitsLimit", 10},
                                      {"m_AfterHitHealth", 0.5f},
                                      {"m_Blades", bladeRefs},
                                      {"m_BladesLength", kBladeLength},
                                      {"m_SndActivating", Sound("CutterSpinUp")},
                                      {"m_SndActive", Sound("CutterBladesWhir")},
                                      {"m_SndDeactivating", Sound("CutterSpinDown")},
                                      {"m_Deactivation", Deactivation("CutterMechanical")}}}}});
    files.push_back(Text("Items/CutterMechanical.json",
                         "The blade cutter: placed on the ground, it spins four blades just above it and chops a leg "
                         "off each zombie they strike, ten legs in all, then blows up.",
                         {{"name", "CutterMechanical"},
                          {"components", mechanical},
                          {"children",
                           json::array({{{"name", "Base"}, {"model", {{"resource", "Models/Items/CutterMechanical"}}}},
                                        {{"name", "Spinner"},
                                         {"position", json::array({0.f, kHubHeight, 0.f})},
                                         {"model", {{"resource", "Models/Items/CutterHub"}}},
                                         {"children", blades}},
                                        Bar(0.5f)})}}));
    return files;
}

}  // namespace contentgen

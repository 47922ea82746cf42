// korvanth_effectgen: writes the hit and impact particle templates, their particle texture and
// materials, the physics materials of the surfaces, and the two level prefabs that wire them
// (the surface materials with their sounds, and the combat effect pools) under data/Resources.
// Deterministic: the same code writes the same bytes. With --check it writes nothing and reports
// every file that differs from what it would write.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "tools/common/GeneratedFiles.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

using nlohmann::json;
using Files = toolsupport::GeneratedFiles;  // path under data/Resources -> bytes

struct Rgba {
    float r, g, b, a;
};

json Color(Rgba c) {
    return json::array({c.r, c.g, c.b, c.a});
}
json Range(float lo, float hi) {
    return {{"min", lo}, {"max", hi}};
}

// One burst of particles thrown out of the struck surface (the effect's forward axis is the
// surface normal).
struct Burst {
    int count = 8;
    float lifeMin = 0.3f, lifeMax = 0.6f;   // seconds
    float speedMin = 1.f, speedMax = 2.5f;  // metres per second
    float sizeMin = 0.05f, sizeMax = 0.1f;  // metres
    float sizeEnd = 1.f;                    // size at the end of a life, times the start
    float gravity = 0.3f;                   // times the project's gravity
    float cone = 35.f;                      // degrees
    Rgba start{1, 1, 1, 1};
    Rgba end{1, 1, 1, 0};  // colour at the end of a life (times the start)
    bool additive = false;
};

json ParticleSystem(const Burst& b, uint32_t seed) {
    return {{"type", "ParticleSystem"},
            {"fields",
             {{"m_Duration", 0.1f},
              {"m_Loop", false},
              {"m_StartLifetime", Range(b.lifeMin, b.lifeMax)},
              {"m_StartSpeed", Range(b.speedMin, b.speedMax)},
              {"m_StartSize", Range(b.sizeMin, b.sizeMax)},
              {"m_StartColor", Color(b.start)},
              {"m_GravityModifier", b.gravity},
              {"m_MaxParticles", b.count},
              {"m_EmissionRate", 0},
              {"m_Bursts", json::array({{{"time", 0}, {"count", b.count}}})},
              {"m_SimulationSpace", "World"},
              {"m_PlayOnAwake", false},
              {"m_Shape", "Cone"},
              {"m_ShapeRadius", 0.02f},
              {"m_ConeAngle", b.cone},
              {"m_ColorOverLifetime",
               {{"keys", json::array({{{"time", 0}, {"color", Color({1, 1, 1, 1})}},
                                      {{"time", 1}, {"color", Color(b.end)}}})}}},
              {"m_SizeOverLifetime",
               {{"keys", json::array({{{"time", 0}, {"value", 1}}, {{"time", 1}, {"value", b.sizeEnd}}})}}},
              {"m_AutoRandomSeed", false},
              {"m_RandomSeed", seed},
              {"m_Material",
               {{"resource", b.additive ? "Effects/ParticleAdditive" : "Effects/ParticleAlpha"}}}}}};
}

// A template: the first burst on the root, any further one on a child.
std::vector<uint8_t> Template(const std::string& name, const std::vector<Burst>& bursts, uint32_t seed) {
    json root = {{"name", name}, {"components", json::array({ParticleSystem(bursts.front(), seed)})}};
    json children = json::array();
    for (size_t i = 1; i < bursts.size(); ++i)
        children.push_back(
            {{"name", name + "_" + std::to_string(i)},
             {"components", json::array({ParticleSystem(bursts[i], seed + static_cast<uint32_t>(i))})}});
    if (!children.empty()) root["children"] = children;
    const std::string text = root.dump(2) + "\n";
    return {text.begin(), text.end()};
}

std::vector<uint8_t> Text(const json& doc) {
    const std::string text = doc.dump(2) + "\n";
    return {text.begin(), text.end()};
}

// Looks of the surfaces and hits, by name.
Burst Dust(Rgba colour) {
    Burst b;
    b.count = 8;
    b.lifeMin = 0.4f, b.lifeMax = 0.8f;
    b.speedMin = 0.4f, b.speedMax = 1.4f;
    b.sizeMin = 0.08f, b.sizeMax = 0.18f;
    b.sizeEnd = 2.2f;
    b.gravity = 0.05f;
    b.cone = 40.f;
    b.start = colour;
    return b;
}
Burst Chips(Rgba colour, int count = 6) {
    Burst b;
    b.count = count;
    b.lifeMin = 0.35f, b.lifeMax = 0.6f;
    b.speedMin = 2.f, b.speedMax = 4.f;
    b.sizeMin = 0.025f, b.sizeMax = 0.05f;
    b.gravity = 1.f;
    b.cone = 45.f;
    b.start = colour;
    b.end = {1, 1, 1, 0.6f};
    return b;
}
Burst Sparks(Rgba colour = {1.f, 0.85f, 0.4f, 1.f}) {
    Burst b;
    b.count = 14;
    b.lifeMin = 0.15f, b.lifeMax = 0.35f;
    b.speedMin = 2.5f, b.speedMax = 5.f;
    b.sizeMin = 0.05f, b.sizeMax = 0.09f;
    b.sizeEnd = 0.4f;
    b.gravity = 0.8f;
    b.cone = 50.f;
    b.start = colour;
    b.end = {1.f, 0.45f, 0.15f, 0.f};
    b.additive = true;
    return b;
}
Burst Splash() {
    Burst b;
    b.count = 14;
    b.lifeMin = 0.4f, b.lifeMax = 0.7f;
    b.speedMin = 2.f, b.speedMax = 4.f;
    b.sizeMin = 0.05f, b.sizeMax = 0.1f;
    b.gravity = 1.5f;
    b.cone = 20.f;
    b.start = {0.75f, 0.85f, 0.95f, 0.8f};
    return b;
}
Burst Blood(int count = 10) {
    Burst b;
    b.count = count;
    b.lifeMin = 0.3f, b.lifeMax = 0.6f;
    b.speedMin = 1.f, b.speedMax = 3.f;
    b.sizeMin = 0.04f, b.sizeMax = 0.1f;
    b.sizeEnd = 1.5f;
    b.gravity = 1.f;
    b.cone = 40.f;
    b.start = {0.55f, 0.03f, 0.03f, 1.f};
    b.end = {0.6f, 0.6f, 0.6f, 0.f};
    return b;
}
Burst Flash(Rgba colour) {
    Burst b = Sparks(colour);
    b.count = 16;
    b.sizeMin = 0.05f, b.sizeMax = 0.1f;
    b.end = {colour.r * 0.5f, colour.g * 0.5f, colour.b * 0.5f, 0.f};
    return b;
}

struct Look {
    const char* name;
    std::vector<Burst> bursts;
};

// The surfaces of the surface materials, in identifier order.
std::vector<Look> Surfaces() {
    const Rgba grey{0.6f, 0.6f, 0.58f, 0.8f};
    Burst fibres = Dust({0.85f, 0.8f, 0.7f, 0.7f});
    fibres.count = 6;
    fibres.gravity = -0.05f;  // drifts up
    Burst flakes = Chips({0.95f, 0.95f, 0.92f, 1.f}, 8);
    flakes.speedMin = 0.8f, flakes.speedMax = 1.8f;
    flakes.lifeMin = 0.6f, flakes.lifeMax = 1.f;
    flakes.gravity = 0.2f;
    Burst shards = Chips({0.75f, 0.9f, 0.95f, 0.8f}, 10);
    shards.gravity = 1.2f;
    return {
        {"Default", {Dust(grey)}},
        {"Body", {Blood()}},
        {"Ceramic", {Chips({0.95f, 0.95f, 0.95f, 1.f}, 8), Dust({0.9f, 0.9f, 0.88f, 0.6f})}},
        {"Concrete", {Dust({0.65f, 0.63f, 0.58f, 0.8f}), Chips({0.35f, 0.35f, 0.33f, 1.f})}},
        {"Fabric", {fibres}},
        {"Glass", {shards, Sparks({0.9f, 0.95f, 1.f, 1.f})}},
        {"Metal", {Sparks()}},
        {"Paper", {flakes}},
        {"Water", {Splash()}},
        {"Wood", {Chips({0.45f, 0.3f, 0.15f, 1.f}, 8), Dust({0.6f, 0.48f, 0.32f, 0.6f})}},
    };
}

// The combat effect pools.
std::vector<Look> Hits() {
    return {
        {"PlayerHit", {Blood(6)}},
        {"HumanHit", {Blood()}},
        {"DefaultHit", {Dust({0.6f, 0.6f, 0.58f, 0.8f})}},
        {"MetalHit", {Sparks()}},
        {"WaterHit", {Splash()}},
        {"PlasmaGunHit", {Flash({0.4f, 1.f, 0.5f, 1.f})}},
        {"MongoGunHit", {Flash({0.8f, 0.4f, 1.f, 1.f})}},
    };
}

// Friction and bounciness of the surfaces that have a physics material (all but Default).
struct Surface {
    const char* name;
    float friction, bounciness;
};
constexpr Surface kPhysics[] = {
    {"Body", 0.8f, 0.05f}, {"Ceramic", 0.4f, 0.2f}, {"Concrete", 0.7f, 0.1f},
    {"Fabric", 0.9f, 0.f}, {"Glass", 0.3f, 0.25f},  {"Metal", 0.45f, 0.3f},
    {"Paper", 0.6f, 0.f},  {"Water", 0.1f, 0.f},    {"Wood", 0.6f, 0.2f},
};

// A soft round particle, white: the colour comes from the particles.
std::vector<uint8_t> ParticleTexture() {
    constexpr int kSize = 32;
    std::vector<uint8_t> rgba(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.f - 1.f;
            const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.f - 1.f;
            const float d = std::sqrt(dx * dx + dy * dy);
            const float a = std::clamp(1.f - d, 0.f, 1.f);
            uint8_t* p = &rgba[static_cast<size_t>((y * kSize + x) * 4)];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(std::lround(a * a * (3.f - 2.f * a) * 255.f));
        }
    }
    std::vector<uint8_t> png;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            auto* out = static_cast<std::vector<uint8_t>*>(context);
            const auto* bytes = static_cast<const uint8_t*>(data);
            out->insert(out->end(), bytes, bytes + size);
        },
        &png, kSize, kSize, 4, rgba.data(), kSize * 4);
    return png;
}

json Sound(const std::string& path) {
    return {{"resource", "Sounds/" + path}};
}

std::vector<uint8_t> SurfaceMaterials() {
    json materials = json::array();
    for (const Look& look : Surfaces()) {
        const std::string name = look.name;
        const json impacts = json::array({Sound("Impacts/" + name + "1"), Sound("Impacts/" + name + "2")});
        json footsteps = json::array();
        for (int i = 1; i <= 4; ++i) footsteps.push_back(Sound("Player/Step" + std::to_string(i)));
        materials.push_back(
            {{"m_ID", name},
             {"m_PhyMaterial",
              name == "Default" ? json(nullptr) : json({{"resource", "PhysicMaterials/" + name}})},
             {"m_ProjectileImpact",
              {{"m_Sfx", impacts},
               {"m_Gfx", {{"resource", "Effects/Impacts/" + name}}},
               {"m_ExpectedNum", 8}}},
             {"m_GrenadeImpacts", impacts},
             {"m_GadgetsSticking", Sound("Impacts/" + name + "1")},
             {"m_PlayerFootsteps", footsteps}});
    }
    return Text({{"name", "SurfaceMaterials"},
                 {"components", json::array({{{"type", "SemanticMaterialManager"},
                                              {"fields", {{"m_Materials", materials}}}}})}});
}

std::vector<uint8_t> CombatEffects() {
    json fields = json::object();
    for (const Look& look : Hits())
        fields[look.name] = {{"Template", {{"resource", std::string("Effects/Hits/") + look.name}}}};
    return Text({{"name", "CombatEffects"},
                 {"components", json::array({{{"type", "CombatEffectsManager"}, {"fields", fields}}})}});
}

// ----- The gadgets' blasts -----

json SphereBurst(const Burst& b, uint32_t seed) {
    json system = ParticleSystem(b, seed);
    system["fields"]["m_Shape"] = "Sphere";
    system["fields"]["m_ShapeRadius"] = 0.15f;
    return system;
}

// A blast: the Explosion with its sound on the root, with the flash of light, and the fireball,
// smoke and flying debris on children. `size` scales the look; radii and damage are the template
// values of the Explosion (the thrower sets the damage).
std::vector<uint8_t> BlastTemplate(const std::string& name, float size, float damageRadius, float maxRadius,
                                   const std::string& sound, uint32_t seed) {
    Burst flash;  // the light of the blast: one big, short additive glow
    flash.count = 3;
    flash.lifeMin = 0.12f, flash.lifeMax = 0.2f;
    flash.speedMin = 0.f, flash.speedMax = 0.1f;
    flash.sizeMin = 3.f * size, flash.sizeMax = 3.6f * size;
    flash.sizeEnd = 1.6f;
    flash.gravity = 0.f;
    flash.start = {1.f, 0.85f, 0.55f, 1.f};
    flash.end = {1.f, 0.6f, 0.3f, 0.f};
    flash.additive = true;
    Burst fire;
    fire.count = 18;
    fire.lifeMin = 0.3f, fire.lifeMax = 0.6f;
    fire.speedMin = 1.5f * size, fire.speedMax = 4.f * size;
    fire.sizeMin = 0.5f * size, fire.sizeMax = 0.9f * size;
    fire.sizeEnd = 1.8f;
    fire.gravity = -0.1f;
    fire.start = {1.f, 0.55f, 0.15f, 1.f};
    fire.end = {0.6f, 0.2f, 0.05f, 0.f};
    fire.additive = true;
    Burst smoke;
    smoke.count = 16;
    smoke.lifeMin = 1.2f, smoke.lifeMax = 2.f;
    smoke.speedMin = 0.8f * size, smoke.speedMax = 2.f * size;
    smoke.sizeMin = 0.7f * size, smoke.sizeMax = 1.2f * size;
    smoke.sizeEnd = 2.5f;
    smoke.gravity = -0.06f;
    smoke.start = {0.25f, 0.23f, 0.21f, 0.85f};
    smoke.end = {1.f, 1.f, 1.f, 0.f};
    Burst debris = Chips({0.2f, 0.18f, 0.15f, 1.f}, 16);
    debris.speedMin = 4.f * size, debris.speedMax = 9.f * size;
    debris.sizeMin = 0.04f, debris.sizeMax = 0.08f;
    debris.lifeMin = 0.6f, debris.lifeMax = 1.1f;
    Burst sparks = Sparks();
    sparks.count = 24;
    sparks.speedMin = 5.f * size, sparks.speedMax = 10.f * size;
    sparks.lifeMin = 0.3f, sparks.lifeMax = 0.6f;

    json components = json::array(
        {{{"type", "Explosion"},
          {"fields",
           {{"m_DamageRadius", damageRadius},
            {"m_MaxDamageRadius", maxRadius},
            {"m_MaxDamage", 100.f},
            {"m_GenerateWaveFX", true},
            {"m_WaveFXAmplitudeMin", 0.2f * size},
            {"m_WaveFXAmplitudeMax", 1.f * size},
            {"m_ParticleCriticalDistance", -1.f}}}},
         {{"type", "AudioSource"},
          {"fields",
           {{"m_Clip", {{"resource", "Sounds/Items/" + sound}}},
            {"m_PlayOnAwake", false},
            {"m_SpatialBlend", 1.f},
            {"m_MaxDistance", 60.f}}}},
         SphereBurst(flash, seed)});
    struct Part {
        Burst burst;
        bool upward;  // a cone thrown up and out; else a sphere all round
    };
    json children = json::array();
    int index = 1;
    for (const Part& part : {Part{fire, false}, Part{smoke, false}, Part{debris, true}, Part{sparks, true}}) {
        json child = {{"name", name + "_" + std::to_string(index)}};
        if (part.upward) {
            json system = ParticleSystem(part.burst, seed + static_cast<uint32_t>(index));
            system["fields"]["m_ConeAngle"] = 70.f;
            child["components"] = json::array({system});
            child["rotation"] = {{"euler", json::array({-90.f, 0.f, 0.f})}};
        } else {
            json system = SphereBurst(part.burst, seed + static_cast<uint32_t>(index));
            // The smoke thickens once the fireball has burnt out, so it does not hide the fire.
            if (index == 2)
                system["fields"]["m_ColorOverLifetime"] = {
                    {"keys", json::array({{{"time", 0}, {"color", Color({1, 1, 1, 0})}},
                                          {{"time", 0.3f}, {"color", Color({1, 1, 1, 1})}},
                                          {{"time", 1}, {"color", Color(smoke.end)}}})}};
            child["components"] = json::array({system});
        }
        children.push_back(child);
        ++index;
    }
    return Text({{"name", name}, {"layer", 2}, {"components", components}, {"children", children}});
}

// The placed cutters' end: a blast a little smaller than a grenade's, with its sound. Its own seed,
// so the templates above keep theirs whatever is added after them.
void AddCutterBlast(Files& files) {
    files["Items/Explosions/Cutter.json"] = BlastTemplate("ExplosionCutter", 0.8f, 4.f, 1.f, "GrenadeBlast", 7100);
}

// The blasts of the placed mine and of the mini mortar's shells, with seeds of their own.
void AddMineBlasts(Files& files) {
    files["Items/Explosions/Mine.json"] = BlastTemplate("ExplosionMine", 0.9f, 5.f, 1.5f, "MineBlast", 5101);
    files["Items/Explosions/MortarShell.json"] =
        BlastTemplate("ExplosionMortarShell", 0.75f, 4.f, 1.f, "GrenadeSmallBlast", 5111);
}

Files Generate() {
    Files files;
    files["Effects/Particle.png"] = ParticleTexture();
    files["Effects/ParticleAlpha.material.json"] =
        Text({{"name", "ParticleAlpha"},
              {"shader", "Particles/Alpha Blended"},
              {"properties",
               {{"_MainTex", "Effects/Particle"}, {"_TintColor", Color({0.5f, 0.5f, 0.5f, 0.5f})}}}});
    files["Effects/ParticleAdditive.material.json"] =
        Text({{"name", "ParticleAdditive"},
              {"shader", "Particles/Additive"},
              {"properties",
               {{"_MainTex", "Effects/Particle"}, {"_TintColor", Color({0.5f, 0.5f, 0.5f, 0.5f})}}}});
    uint32_t seed = 100;
    for (const Look& look : Surfaces())
        files[std::string("Effects/Impacts/") + look.name + ".json"] =
            Template(std::string("Impact") + look.name, look.bursts, seed += 10);
    for (const Look& look : Hits())
        files[std::string("Effects/Hits/") + look.name + ".json"] =
            Template(look.name, look.bursts, seed += 10);
    for (const Surface& s : kPhysics)
        files[std::string("PhysicMaterials/") + s.name + ".physicsmaterial.json"] =
            Text({{"friction", s.friction}, {"bounciness", s.bounciness}});
    files["Effects/SurfaceMaterials.json"] = SurfaceMaterials();
    files["Effects/CombatEffects.json"] = CombatEffects();
    files["Items/Explosions/Grenade.json"] =
        BlastTemplate("ExplosionGrenade", 1.f, 6.f, 1.5f, "GrenadeBlast", seed += 10);
    files["Items/Explosions/GrenadeSmall.json"] =
        BlastTemplate("ExplosionGrenadeSmall", 0.55f, 3.f, 0.75f, "GrenadeSmallBlast", seed += 10);
    AddCutterBlast(files);
    // The spent sentry guns' blast (the turret sets its damage and radii).
    files["Items/Explosions/Turret.json"] = BlastTemplate("ExplosionTurret", 0.8f, 4.f, 1.f, "GrenadeBlast", 9001);
    AddMineBlasts(files);
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Writes the hit and impact particle templates of KORVANTH and the surface materials."};
    std::string out = "data/Resources";
    bool check = false;
    app.add_option("--out", out, "output folder (the repository's data/Resources)");
    app.add_flag("--check", check,
                 "compare with the files in --out instead of writing; exit 1 on a difference");
    CLI11_PARSE(app, argc, argv);

    return toolsupport::WriteOrCheck(Generate(), out, check, "korvanth_effectgen");
}

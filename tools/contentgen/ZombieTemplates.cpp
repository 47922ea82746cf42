#include "tools/contentgen/ZombieTemplates.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "tools/contentgen/Skeleton.h"

namespace contentgen {

namespace {

using Json = nlohmann::ordered_json;

// "Ignore Raycast": the agent's root with its character controller, which combat casts pass, so
// that shots reach the coarse box and the shapes on the bones instead of the walking capsule.
constexpr int kIgnoreRaycastLayer = 2;
constexpr int kEnemyBoxLayer = 15;  // "EnemyBox": the coarse box that shots strike first
constexpr size_t kInlineWidth = 116;  // characters: a value shorter than this stays on one line
// The burst of blood where a part comes off: the impact particles of a body.
constexpr const char* kDestroyParticle = "Effects/Impacts/Body";
// The surface of every collider of a zombie's body, so that shots into it play the impacts of a
// body, not those of a surface without a material.
constexpr const char* kBodyMaterial = "PhysicMaterials/Body";

// What differs between the kinds beside the model: the agent's capsule, its animation machine and
// set, and a line for the file's comment.
struct KindData {
    const char* description;
    float radius;  // metres
    float height;  // metres
    const char* machine;
    const char* animSet;
};

const std::map<std::string, KindData>& Kinds() {
    static const std::map<std::string, KindData> kinds = {
        {"ZombieSlow1", {"the slow shambler", 0.35f, 1.8f, "ZombieNormal", "AnimSetZombieSlow1"}},
        {"ZombieFast1", {"the fast runner", 0.35f, 1.8f, "ZombieNormal", "AnimSetZombieFast1"}},
        {"Berserker1", {"the berserker", 0.35f, 1.8f, "ZombieNormal", "AnimSetZombieBerserk1"}},
        {"Walker1", {"the walker", 0.35f, 1.8f, "ZombieNormal", "AnimSetZombie"}},
        {"Vomitter1", {"the vomiting zombie", 0.4f, 1.8f, "ZombieVomit", "AnimSetZombieSlow1"}},
        {"Boss1", {"the boss", 0.6f, 2.7f, "ZombieBoss1", "AnimSetZombieBoss1"}},
        {"Swat", {"the armoured zombie", 0.4f, 1.8f, "ZombieNormal", "AnimSetZombieSwat"}},
        {"Boss1_small", {"the small boss", 0.5f, 2.2f, "ZombieBoss1", "AnimSetZombieBoss1"}},
        {"Athlete", {"the athlete", 0.35f, 1.9f, "ZombieNormal", "AnimSetZombieAthlete"}},
    };
    return kinds;
}

// Values in the files are rounded to 0.1 mm, so the text does not depend on float noise.
double Round(float v) {
    const double r = std::round(static_cast<double>(v) * 10000.0) / 10000.0;
    return r == 0.0 ? 0.0 : r;  // no "-0.0"
}
Json Vec(const Vec3& v) { return Json::array({Round(v.x), Round(v.y), Round(v.z)}); }

// An axis-aligned box in a bone's rest frame.
struct Aabb {
    Vec3 lo{1e9f, 1e9f, 1e9f};
    Vec3 hi{-1e9f, -1e9f, -1e9f};
    bool Empty() const { return lo.x > hi.x; }
    void Add(const Vec3& p) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    Vec3 Centre() const { return (lo + hi) * 0.5f; }
    Vec3 Size() const { return hi - lo; }
};

// The body boxes of `bones`, in the rest frame of `frameBone` (every rest rotation is the identity,
// so frames differ only by their rest positions).
Aabb Cover(const Skeleton& skeleton, const std::vector<Box>& body, const std::string& frameBone,
           const std::vector<const char*>& bones) {
    const int frame = skeleton.Find(frameBone);
    if (frame < 0) throw std::runtime_error("ZombieTemplates: no bone '" + frameBone + "'");
    const Vec3 origin = skeleton.RestPosition(frame);
    Aabb box;
    for (const Box& part : body) {
        if (std::find_if(bones.begin(), bones.end(), [&](const char* b) { return part.bone == b; }) == bones.end())
            continue;
        const int bone = skeleton.Find(part.bone);
        const Vec3 centre = skeleton.RestPosition(bone) - origin + part.centre;
        const Vec3 half = part.size * 0.5f;
        box.Add(centre - half);
        box.Add(centre + half);
    }
    if (box.Empty()) throw std::runtime_error("ZombieTemplates: no body boxes on '" + frameBone + "'");
    return box;
}

Json Component(const char* type, Json fields = Json()) {
    Json c = {{"type", type}};
    if (!fields.is_null()) c["fields"] = std::move(fields);
    return c;
}

// The text form: a value that fits stays on one line, larger objects and arrays open one line per
// entry.
void Write(const Json& value, int indent, std::string& out) {
    const std::string inline_ = value.dump(-1, ' ', false);
    std::string flat;
    // nlohmann writes {"a":1}; the files read {"a": 1} (no other string holds ':' or ',').
    for (size_t i = 0; i < inline_.size(); ++i) {
        flat += inline_[i];
        if ((inline_[i] == ':' || inline_[i] == ',') && i + 1 < inline_.size() && inline_[i + 1] != ' ') flat += ' ';
    }
    if (!value.is_structured() || value.empty() || flat.size() + static_cast<size_t>(indent) <= kInlineWidth) {
        out += flat;
        return;
    }
    const std::string pad(static_cast<size_t>(indent + 2), ' ');
    const bool object = value.is_object();
    out += object ? "{\n" : "[\n";
    size_t i = 0;
    for (auto it = value.begin(); it != value.end(); ++it, ++i) {
        out += pad;
        if (object) out += Json(it.key()).dump() + ": ";
        Write(*it, indent + 2, out);
        out += i + 1 < value.size() ? ",\n" : "\n";
    }
    out += std::string(static_cast<size_t>(indent), ' ') + (object ? "}" : "]");
}

std::string EyeClipName(const EyeGlow& glow, bool on) { return std::string("eye_") + glow.colour + (on ? "" : "_off"); }

Json HitZoneNodes(const Skeleton& skeleton, const std::vector<Box>& body) {
    Json nodes = Json::object();
    // The eyes' own clip player, which the agent switches the glow with.
    Json eyeClips = Json::array();
    for (const EyeGlow& glow : kEyeGlows)
        for (const bool on : {true, false}) eyeClips.push_back({{"resource", "Zombies/Eyes/" + EyeClipName(glow, on)}});
    nodes[skeleton.Path(skeleton.Find("Eyes"))]["components"] =
        Json::array({Component("Animation", {{"m_Animations", eyeClips}, {"m_PlayAutomatically", false}})});
    // The arms hang beside the chest and overlap its body boxes: the torso's zone stops at the arms'
    // inner faces, so a shot at an arm strikes the arm.
    float armsInside = 1e9f;
    for (const char* arm : {"Larm", "Lforearm", "Rarm", "Rforearm"}) {
        const Aabb cover = Cover(skeleton, body, arm, {arm});
        const float x = std::fabs(skeleton.RestPosition(skeleton.Find(arm)).x);
        armsInside = std::min(armsInside, x - cover.Size().x * 0.5f);
    }
    for (const HitPart& part : HitParts()) {
        Aabb cover = Cover(skeleton, body, part.bone, part.covers);
        if (std::string(part.bone) == "Spine01") {
            cover.lo.x = std::max(cover.lo.x, -armsInside);
            cover.hi.x = std::min(cover.hi.x, armsInside);
        }
        Json shape;
        if (part.sphere) {
            const Vec3 size = cover.Size();
            const float radius = (size.x + size.y + size.z) / 6.f * 1.1f;  // a little over the mean half size
            shape = Component("DummyColliderSphere", {{"Center", Vec(cover.Centre())}, {"Radius", Round(radius)}});
        } else {
            shape = Component("DummyColliderBox", {{"Center", Vec(cover.Centre())}, {"Size", Vec(cover.Size())}});
        }
        nodes[skeleton.Path(skeleton.Find(part.bone))]["components"] =
            Json::array({Component("HitZoneEffects", {{"DamageModifier", Round(part.damageModifier)},
                                                      {"MustDieToDestroy", part.mustDieToDestroy},
                                                      {"DestroyCumulativePercentage", Round(part.destroyCumulative)},
                                                      {"DestroyBashPercentage", Round(part.destroyBash)},
                                                      {"DestroyParticle", {{"resource", kDestroyParticle}}}}),
                         shape});
    }
    return nodes;
}

// Rigid bodies, colliders and joints: kinematic and without gravity until the agent turns its
// ragdoll on; each joint is connected to the body of the nearest bone above with one.
void AddRagdoll(Json& nodes, const Skeleton& skeleton, const std::vector<Box>& body, const std::string& rootName) {
    std::map<int, std::string> bodies;  // bone index -> path of its object in the file
    for (const RagdollPart& part : RagdollParts()) {
        const int bone = skeleton.Find(part.bone);
        const std::string path = skeleton.Path(bone);
        const Aabb cover = Cover(skeleton, body, part.bone, part.covers);
        const Vec3 size = cover.Size();
        Json collider;
        switch (part.shape) {
            case RagdollPart::Shape::Box:
                collider = Component("BoxCollider", {{"m_Center", Vec(cover.Centre())}, {"m_Size", Vec(size * 0.85f)},
                                                     {"m_Material", {{"resource", kBodyMaterial}}}});
                break;
            case RagdollPart::Shape::Sphere:
                collider = Component("SphereCollider", {{"m_Center", Vec(cover.Centre())},
                                                        {"m_Radius", Round((size.x + size.z) * 0.25f)},
                                                        {"m_Material", {{"resource", kBodyMaterial}}}});
                break;
            case RagdollPart::Shape::Capsule: {
                // Thinner than the limb, so neighbouring parts that no joint joins do not touch.
                const float radius = std::min(size.x, size.z) * 0.5f * 0.8f;
                collider = Component("CapsuleCollider", {{"m_Center", Vec(cover.Centre())},
                                                         {"m_Radius", Round(radius)},
                                                         {"m_Height", Round(size.y)},
                                                         {"m_Direction", 1},
                                                         {"m_Material", {{"resource", kBodyMaterial}}}});
                break;
            }
        }
        Json& components = nodes[path]["components"];
        // A body with no hit part of its own still passes what strikes its collider to the agent.
        if (components.is_null()) components = Json::array({Component("HitZone", {{"DamageModifier", 1.0}})});
        components.push_back(Component("Rigidbody", {{"m_Mass", Round(part.mass)},
                                                     {"m_IsKinematic", true},
                                                     {"m_UseGravity", false}}));
        components.push_back(collider);
        int above = skeleton.At(bone).parent;
        while (above >= 0 && bodies.count(above) == 0) above = skeleton.At(above).parent;
        if (above >= 0) {
            components.push_back(Component(
                "CharacterJoint", {{"m_ConnectedBody", {{"ref", rootName + "/" + bodies[above]}, {"component", "Rigidbody"}}},
                                   {"m_Axis", Vec({0.f, 1.f, 0.f})},
                                   {"m_SwingAxis", Vec({1.f, 0.f, 0.f})},
                                   {"m_LowTwistLimit", Round(part.lowTwist)},
                                   {"m_HighTwistLimit", Round(part.highTwist)},
                                   {"m_Swing1Limit", Round(part.swing1)},
                                   {"m_Swing2Limit", Round(part.swing2)}}));
        }
        bodies[bone] = path;
    }
}

Json Sounds(const char* folder, const char* stem, int count) {
    Json clips = Json::array();
    for (int i = 1; i <= count; ++i)
        clips.push_back({{"resource", std::string("Sounds/") + folder + "/" + stem + std::to_string(i)}});
    return clips;
}

// The kinds whose animation machine throws vomit.
bool Vomits(const std::string& kind) { return kind == "Vomitter1" || kind == "Boss1" || kind == "Boss1_small"; }

TemplateFile Template(const ZombieVariant& variant, bool ragdoll) {
    const auto kind = Kinds().find(variant.kind);
    if (kind == Kinds().end()) throw std::runtime_error("ZombieTemplates: no kind data for '" + variant.kind + "'");
    const KindData& k = kind->second;
    const Skeleton skeleton = BuildHumanoid(variant.proportions);
    const std::vector<Box> body = ZombieBody(variant);
    const std::string name = variant.ModelName() + (ragdoll ? "_R" : "");

    Json nodes = HitZoneNodes(skeleton, body);
    if (ragdoll) AddRagdoll(nodes, skeleton, body, name);

    // The coarse box: the whole body at rest with room for the arms' reach and the stagger.
    const Aabb whole = Cover(skeleton, body, "pelvis", [&] {
        std::vector<const char*> all;
        for (int i = 0; i < skeleton.Count(); ++i) all.push_back(skeleton.At(i).name.c_str());
        return all;
    }());
    const Vec3 pelvis = skeleton.RestPosition(skeleton.Find("pelvis"));
    const Vec3 boxCentre = pelvis + whole.Centre() + Vec3{0.f, 0.f, 0.1f};
    const Vec3 boxSize = whole.Size() + Vec3{0.3f, 0.1f, 0.5f};

    // The agent's sounds, looks and anchors: steps, injuries and deaths; the model's own look and
    // the dissolve; the eyes and the chest others aim at; with a ragdoll its root and the body the
    // death's push goes to.
    const std::string bones = name + "/pelvis/Spine01/Spine02";
    Json agent = {{"AgentType", variant.kind},
                  {"BlackBoard",
                   {{"BaseSetup", {{"MaxHealth", 100.0}}}, {"CombatSetup", {{"RageMin", 100.0}, {"RageMax", 100.0}}}}},
                  {"SoundSetup",
                   {{"Steps", Sounds("Zombies", "Step", 4)},
                    {"StepsMetal", Sounds("Zombies", "Step", 4)},
                    {"Injuries", Sounds("Zombies", "Injury", 3)},
                    {"InjuryCritical", Sounds("Zombies", "InjuryCrit", 2)},
                    {"Deaths", Sounds("Zombies", "Death", 3)},
                    {"DeathsAlien", Sounds("Zombies", "DeathAlien", 1)}}},
                  {"DiffuseMaterial", {{"resource", "Materials/AgentDiffuse"}}},
                  {"FadeoutMaterial", {{"resource", "Materials/AgentFadeout"}}},
                  {"TransformEye", {{"ref", bones + "/Neck/Head/Eyes"}}},
                  {"TransformTarget", {{"ref", bones}}}};
    if (ragdoll) {
        agent["RagdollRoot"] = {{"ref", name + "/pelvis"}};
        agent["RigidBodyForce"] = {{"ref", bones}, {"component", "Rigidbody"}};
    }
    Json voice = {{"SeeEnemy", Sounds("Zombies", "Shout", 3)},
                  {"Idles", Sounds("Zombies", "Groan", 4)},
                  {"Attacks", Sounds("Zombies", "Attack", 3)}};
    if (Vomits(variant.kind)) voice["Spits"] = Sounds("Zombies", "Vomit", 1);

    Json root;
    root["name"] = name;
    root["layer"] = kIgnoreRaycastLayer;
    root["model"] = {{"resource", "Models/Zombies/" + variant.ModelName()}, {"nodes", nodes}};
    root["components"] = Json::array({
        Component("Animation", {{"m_PlayAutomatically", false}}),
        Component("CharacterController", {{"m_Center", Vec({0.f, k.height * 0.5f, 0.f})},
                                          {"m_Height", Round(k.height)},
                                          {"m_Radius", Round(k.radius)}}),
        Component("NavMeshAgent", {{"m_Radius", Round(k.radius)}, {"m_Height", Round(k.height)}, {"m_UpdateRotation", false}}),
        Component("AudioSource", {{"m_PlayOnAwake", false}, {"m_SpatialBlend", 1.0}}),
        Component("AgentHuman", agent),
        Component("ComponentEnemy", {{"SoundSetup", voice}}),
        Component("ComponentSensors"),
        Component("AnimComponent", {{"TypeOfFSM", k.machine}}),
        Component(k.animSet),
    });
    root["children"] = Json::array({{
        {"name", "_Box"},
        {"layer", kEnemyBoxLayer},
        {"components",
         Json::array({Component("BoxCollider", {{"m_Center", Vec(boxCentre)},
                                                {"m_Size", Vec(boxSize)},
                                                {"m_Material", {{"resource", kBodyMaterial}}}}),
                      Component("DummyColliderCollection", {{"m_Root", {{"ref", name + "/pelvis"}}}})})},
    }});

    std::string text = "// Zombie template " + name + ": " + k.description + ", model variant " +
                       std::to_string(variant.number) + (ragdoll ? ", as a ragdoll" : "") +
                       ". The agent with its sensors, its\n// animation machine and set (its configuration "
                       "replaces set and machine at each spawn), the hit zones\n// and their shapes on the bones" +
                       (ragdoll ? std::string(" and a jointed body on each part") : std::string()) +
                       ". Written by tools/contentgen (ZombieTemplates.cpp):\n// change the generator, not this file.\n";
    Write(root, 0, text);
    text += "\n";
    return {"Zombies/" + name + ".json", text};
}

}  // namespace

const std::vector<HitPart>& HitParts() {
    // Zones by the names the enemy component maps to body parts; hands and feet go with the
    // forearms and calves, the hips, neck and shoulders with the torso.
    static const std::vector<HitPart> parts = {
        // The head comes off only with the killing blow; the body is blown apart only by a killing
        // blow of most of the health at once (never by the sum); limbs by the usual shares.
        {"Head", {"Head", "Eyes"}, true, 2.f, true, 0.4f, 0.3f},
        {"Spine01", {"pelvis", "Spine01", "Spine02", "Neck", "Lclavicle", "Rclavicle"}, false, 1.f, true, 100.f, 0.9f},
        {"Larm", {"Larm"}, false, 1.f, false, 0.4f, 0.3f},
        {"Lforearm", {"Lforearm", "Lhand"}, false, 1.f, false, 0.4f, 0.3f},
        {"Rarm", {"Rarm"}, false, 1.f, false, 0.4f, 0.3f},
        {"Rforearm", {"Rforearm", "Rhand"}, false, 1.f, false, 0.4f, 0.3f},
        {"Lthigh", {"Lthigh"}, false, 1.f, false, 0.4f, 0.3f},
        {"Lcalf", {"Lcalf", "Lfoot"}, false, 1.f, false, 0.4f, 0.3f},
        {"Rthigh", {"Rthigh"}, false, 1.f, false, 0.4f, 0.3f},
        {"Rcalf", {"Rcalf", "Rfoot"}, false, 1.f, false, 0.4f, 0.3f},
    };
    return parts;
}

const std::vector<RagdollPart>& RagdollParts() {
    using S = RagdollPart::Shape;
    // Parents before children, so every joint finds the body above it.
    static const std::vector<RagdollPart> parts = {
        {"pelvis", {"pelvis", "Spine01"}, S::Box, 15.f, 0.f, 0.f, 0.f, 0.f},
        {"Spine02", {"Spine02"}, S::Box, 15.f, -20.f, 20.f, 25.f, 25.f},
        {"Head", {"Head"}, S::Sphere, 5.f, -40.f, 40.f, 30.f, 30.f},
        {"Larm", {"Larm"}, S::Capsule, 2.5f, -40.f, 40.f, 70.f, 70.f},
        {"Lforearm", {"Lforearm"}, S::Capsule, 2.f, -10.f, 10.f, 80.f, 10.f},
        {"Rarm", {"Rarm"}, S::Capsule, 2.5f, -40.f, 40.f, 70.f, 70.f},
        {"Rforearm", {"Rforearm"}, S::Capsule, 2.f, -10.f, 10.f, 80.f, 10.f},
        {"Lthigh", {"Lthigh"}, S::Capsule, 7.f, -20.f, 20.f, 60.f, 30.f},
        {"Lcalf", {"Lcalf"}, S::Capsule, 4.f, -5.f, 5.f, 70.f, 5.f},
        {"Rthigh", {"Rthigh"}, S::Capsule, 7.f, -20.f, 20.f, 60.f, 30.f},
        {"Rcalf", {"Rcalf"}, S::Capsule, 4.f, -5.f, 5.f, 70.f, 5.f},
    };
    return parts;
}

std::vector<TemplateFile> ZombieTemplates() {
    std::vector<TemplateFile> files;
    // The eye clips for the clip player on the eyes' node: each shows one glow colour (scale 1) and
    // hides the others, or with "_off" hides all three; they hold their pose.
    for (const EyeGlow& lit : kEyeGlows) {
        for (const bool on : {true, false}) {
            Json curves = Json::array();
            for (const EyeGlow& glow : kEyeGlows) {
                const double scale = on && std::string(glow.joint) == lit.joint ? 1.0 : 0.0;
                curves.push_back({{"path", glow.joint}, {"scale", Json::array({Json::array({0.0, scale, scale, scale})})}});
            }
            const Json clip = {{"length", 0.1}, {"wrapMode", "ClampForever"}, {"curves", curves}};
            std::string text;
            Write(clip, 0, text);
            files.push_back({std::string("Zombies/Eyes/") + EyeClipName(lit, on) + ".anim.json", text + "\n"});
        }
    }
    for (const ZombieVariant& variant : ZombieVariants()) {
        files.push_back(Template(variant, false));
        files.push_back(Template(variant, true));
    }
    return files;
}

}  // namespace contentgen

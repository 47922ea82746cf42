#pragma once
// A model's node tree at rest: bones (skin joints), anchors (plain named nodes the game looks up)
// and the proportions of the humanoid the zombies and the player's arms are built from. Every rest
// rotation is the identity, so a clip's rotations are the bones' whole local rotations.

#include <string>
#include <vector>

#include "tools/contentgen/Vec3.h"

namespace contentgen {

struct Bone {
    std::string name;
    int parent = -1;            // index into the skeleton, -1 under the model's root node
    Vec3 offset;                // metres, rest translation from the parent
    Vec3 scale{1.f, 1.f, 1.f};  // rest scale (the eye glows of other colours start at 0)
    bool joint = true;          // a skin joint; anchors are plain nodes
};

class Skeleton {
public:
    int Add(const std::string& name, const std::string& parent, const Vec3& offset, bool joint = true);
    // -1 when no bone has that name.
    int Find(const std::string& name) const;
    const Bone& At(int index) const { return m_bones[static_cast<size_t>(index)]; }
    Bone& At(int index) { return m_bones[static_cast<size_t>(index)]; }
    int Count() const { return static_cast<int>(m_bones.size()); }
    // Model-space rest position of a bone's origin.
    Vec3 RestPosition(int index) const;
    // "pelvis/Rthigh/Rcalf/Rfoot": the names from the top bone down to this one.
    std::string Path(int index) const;

private:
    std::vector<Bone> m_bones;
};

// Lengths of the humanoid, metres. The defaults make an adult of about 1.8 m.
struct Proportions {
    float scale = 1.f;  // multiplies everything below (bosses are larger)
    float thigh = 0.45f;
    float calf = 0.43f;
    float ankle = 0.08f;       // ankle above the floor
    float hipWidth = 0.20f;    // between the hip joints
    float spineLower = 0.22f;  // pelvis top to chest bottom
    float spineUpper = 0.28f;  // chest bottom to the neck
    float neck = 0.10f;
    float head = 0.24f;           // head height
    float shoulderWidth = 0.40f;  // between the shoulder joints
    float upperArm = 0.30f;
    float forearm = 0.27f;
    float hand = 0.17f;
};

// The zombie skeleton: "pelvis" with "Lthigh/Lcalf/Lfoot" and "Rthigh/Rcalf/Rfoot" below it, and
// "Spine01/Spine02/Neck/Head" with the arms "Lclavicle/Larm/Lforearm/Lhand" (and R) on "Spine02";
// "Eyes" on the head with one glow joint per eye colour; anchors "ContestHit0".."ContestHit4".
Skeleton BuildHumanoid(const Proportions& p);

// The names of the three eye glow joints, and the clip colour each stands for.
struct EyeGlow {
    const char* joint;   // "EyeGlowRed"
    const char* colour;  // "red", as in the clip "eye_red"
};
inline constexpr EyeGlow kEyeGlows[] = {
    {"EyeGlowRed", "red"}, {"EyeGlowOrange", "orange"}, {"EyeGlowGreen", "green"}};

}  // namespace contentgen

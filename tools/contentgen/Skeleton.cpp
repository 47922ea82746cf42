/*
 * Stores a bone hierarchy as a flat list in which each bone holds its parent's index and its
 * offset from that parent, and builds a humanoid on it. Bones are added parent first, and names
 * must be unique because parents are looked up by name. Rest positions and node paths are then
 * derived by walking the parent links up to the root.
 */
#include "tools/contentgen/Skeleton.h"

#include <stdexcept>

namespace contentgen {

int Skeleton::Add(const std::string& name, const std::string& parent, const Vec3& offset, bool joint) {
    if (Find(name) >= 0) throw std::invalid_argument("Skeleton::Add(): bone '" + name + "' exists");
    Bone bone;
    bone.name = name;
    // An empty parent name makes a root, stored as -1, the value that ends the upward walks in
    // RestPosition and Path.
    bone.parent = parent.empty() ? -1 : Find(parent);
    if (!parent.empty() && bone.parent < 0)
        throw std::invalid_argument("Skeleton::Add(): no parent '" + parent + "' for '" + name + "'");
    bone.offset = offset;
    bone.joint = joint;
    m_bones.push_back(bone);
    return Count() - 1;
}

int Skeleton::Find(const std::string& name) const {
    for (int i = 0; i < Count(); ++i)
        if (m_bones[static_cast<size_t>(i)].name == name) return i;
    return -1;
}

Vec3 Skeleton::RestPosition(int index) const {
    Vec3 position;
    // Plain addition is enough because bones carry no rest rotation, so every offset is along the
    // model's axes.
    for (int i = index; i >= 0; i = At(i).parent) position += At(i).offset;
    return position;
}

std::string Skeleton::Path(int index) const {
    std::string path = At(index).name;
    // Ancestors are prepended, so the root comes first: "Lcalf" of the humanoid gives
    // "pelvis/Lthigh/Lcalf".
    for (int i = At(index).parent; i >= 0; i = At(i).parent) path = At(i).name + "/" + path;
    return path;
}

Skeleton BuildHumanoid(const Proportions& p) {
    const float s = p.scale;
    Skeleton sk;
    // The extra 0.05 cancels the drop to the thighs below, which leaves each foot bone exactly
    // ankle * scale above the origin.
    sk.Add("pelvis", "", {0.f, (p.ankle + p.calf + p.thigh + 0.05f) * s, 0.f});
    for (int side = 0; side < 2; ++side) {
        const std::string n = side == 0 ? "L" : "R";
        const float x = side == 0 ? 1.f : -1.f;  // the left side is +X
        sk.Add(n + "thigh", "pelvis", {x * p.hipWidth * 0.5f * s, -0.05f * s, 0.f});
        sk.Add(n + "calf", n + "thigh", {0.f, -p.thigh * s, 0.f});
        sk.Add(n + "foot", n + "calf", {0.f, -p.calf * s, 0.f});
    }
    sk.Add("Spine01", "pelvis", {0.f, 0.04f * s, 0.f});
    sk.Add("Spine02", "Spine01", {0.f, p.spineLower * s, 0.f});
    sk.Add("Neck", "Spine02", {0.f, p.spineUpper * s, 0.f});
    sk.Add("Head", "Neck", {0.f, p.neck * s, 0.f});
    for (int side = 0; side < 2; ++side) {
        const std::string n = side == 0 ? "L" : "R";
        const float x = side == 0 ? 1.f : -1.f;
        sk.Add(n + "clavicle", "Spine02", {x * 0.04f * s, (p.spineUpper - 0.05f) * s, 0.f});
        // The clavicle's 0.04 is taken off again, so the arm starts at half the shoulder width
        // from the centre line.
        sk.Add(n + "arm", n + "clavicle", {x * (p.shoulderWidth * 0.5f - 0.04f) * s, 0.f, 0.f});
        sk.Add(n + "forearm", n + "arm", {0.f, -p.upperArm * s, 0.f});
        sk.Add(n + "hand", n + "forearm", {0.f, -p.forearm * s, 0.f});
    }
    sk.Add("Eyes", "Head", {0.f, p.head * 0.5f * s, p.head * 0.42f * s});
    for (const EyeGlow& glow : kEyeGlows) sk.Add(glow.joint, "Eyes", {});

    // Anchors of the grab contest's on-screen buttons: head, chest, both forearms, belly.
    sk.Add("ContestHit0", "Head", {0.f, p.head * 0.5f * s, p.head * 0.5f * s}, false);
    sk.Add("ContestHit1", "Spine02", {0.f, p.spineUpper * 0.5f * s, 0.14f * s}, false);
    sk.Add("ContestHit2", "Lforearm", {0.f, -p.forearm * 0.5f * s, 0.06f * s}, false);
    sk.Add("ContestHit3", "Rforearm", {0.f, -p.forearm * 0.5f * s, 0.06f * s}, false);
    sk.Add("ContestHit4", "Spine01", {0.f, p.spineLower * 0.5f * s, 0.14f * s}, false);
    return sk;
}

}  // namespace contentgen
